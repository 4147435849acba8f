#pragma once
// INI files named by folder and file name, the composition of such paths, the start of other
// programs, Enter as a move to the next field, and the version in a window's caption.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QWidget;

namespace B_Utilidades_Comun {

// Folder and file name, trimmed, joined by one "/". The folder "($WINDIR)" (any case, blanks
// around) stands for the Windows folder; an empty folder for the current one. "\" in the folder
// is taken as "/".
QString strRutaFichero(const QString& strCarpeta, const QString& strFichero);
// The Windows folder, where "QVS.INI" lives.
QString strCarpetaWindows();
// The first lngCuenta characters; the empty text for a count of 0 or less.
QString strIzquierdaBuffer(const QString& strTexto, int32_t lngCuenta);

// The value of the key as stored (not trimmed further), whole; the default
// when the file, section or key is missing.
QString strLeerINI(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                   const QString& strClave, const QString& strDefecto);
// Writes the key; on failure shows why (box "Leer INI") and returns false, the file unchanged.
bool EscribirINI(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                 const QString& strClave, const QString& strValor);
bool EscribirINIFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const QString& strValor);
// What writing a value that was never set does: the key is removed (true also when it was not
// there), so that a reader gets its default. On failure shows why (box "Leer INI") and returns false.
bool BorrarClaveINIFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave);

// Starts the program of a command line (the program's path, one blank and its arguments, unquoted;
// the path may hold blanks) without a shell; the rest of the line reaches it as one argument.
// An empty line starts nothing and gives true. With booEsperar the call returns when the program
// has ended, its windows and ours kept painting meanwhile (input to ours stays queued), and it is
// true only when the program ended by itself with exit status 0; without it, true once started.
// Every failure is shown in a box titled "booLanzarProceso".
bool booLanzarProceso(const QString& strLineaComandos, bool booEsperar);
// The same; lngCodigoSalida receives the program's exit status when it was waited for and ended
// normally, else -1. The boxes speak strIdioma ("C" Spanish, "E" Basque). With pstrMotivo, a
// program that started but did not end well is not told: why comes back there, for a caller that
// has its own account of the end (a print module's errors file) and tells this one only without it.
bool booLanzarProceso(const QString& strLineaComandos, bool booEsperar, int32_t& lngCodigoSalida,
                      const QString& strIdioma = QStringLiteral("C"), QString* pstrMotivo = nullptr);

// Moves the focus to the next control in tab order, as a Tab key would, and sets the character
// code to 0 so that the Enter that called it is discarded. Controls left out of the Enter order
// (FueraDelOrdenIntro) are passed over.
void EnviarTecla_Tab(int16_t& intKeyAscii);

// Leaves a control out of the order Enter goes through (a code list's "..." button beside its
// box): Tab and the mouse still reach it.
void FueraDelOrdenIntro(QWidget& control);

// Appends the version to the window's caption: " (v1.1)", or " (Test v1.1.2)" for a revision
// other than 0.
void PonerVersionTitulo(QWidget& ventana);

// What a data-entry window's key-press handler does with Enter: installed on a window (and owned
// by it), turns Enter in any of its controls into EnviarTecla_Tab and keeps it from the control;
// on a command button that has the focus, Enter presses it (whatever its default-button settings).
class clsEnterComoTab : public QObject {
    Q_OBJECT
public:
    explicit clsEnterComoTab(QWidget& ventana);
    ~clsEnterComoTab() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_ventana;
};

} // namespace B_Utilidades_Comun
