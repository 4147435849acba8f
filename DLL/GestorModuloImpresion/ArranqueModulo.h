#pragma once
// The start of a print module's process, the same for every module:
//
//   const auto args = Arranque::AnalizarArgumentos(argc, argv);   // before the QApplication
//   Arranque::ElegirPlataforma();
//   QApplication app(argc, argv);
//   Arranque::EstablecerUsuario(args.booSinUsuario);
//   Arranque::VigiaTerminacion vigia([&] { progreso.Cancelar(); });   // SIGTERM: a confirmed cancel
//   ... return booBien && !vigia.booTerminado() ? 0 : 1;
//
// The files a run writes for the main program (the errors file) are emptied in place with
// booVaciarFichero: that file, for the user alone, never one a link points to.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace ZJM05_GESMI {
class ClsGestorErrores;
}

namespace ZJM05_GESMI::Arranque {

struct Argumentos {
    // The path of the print parameter file: the text after an optional leading "--headless",
    // one path whatever blanks it holds; empty without one.
    QString strLineaComandos;
    bool booSinUsuario = false;
};

Argumentos AnalizarArgumentos(int argc, char** argv);
// Before the application object: the offscreen platform when none is chosen and no display is there.
void ElegirPlataforma();
// After it: boxes go to standard error with --headless, on the offscreen platform or without a
// display; never because a parameter file was given.
void EstablecerUsuario(bool p_booSinUsuario);

// Watches SIGTERM from its creation: once one arrived, p_fnCancelar runs in the program's thread
// (at its next events) and booTerminado stays true; from then on no box waits for a user, and a
// box or dialog already waiting gets the user's Escape (and is rejected when it stays open).
class VigiaTerminacion {
public:
    explicit VigiaTerminacion(std::function<void()> p_fnCancelar);
    ~VigiaTerminacion();
    VigiaTerminacion(const VigiaTerminacion&) = delete;
    VigiaTerminacion& operator=(const VigiaTerminacion&) = delete;
    bool booTerminado() const;

private:
    QTimer m_reloj;
    std::function<void()> m_fnCancelar;
    bool m_booAvisado = false;
    QPointer<QObject> m_ultimaModal;
};

// The title of a print module's boxes: "Darizido Tavru Pernosta K4R -2005 (Test V.1.1)", the
// revision after the minor version only when it is above 0.
QString strTituloAplicacion(const QString& p_strModelo);

// One step of a module's initialisation: the text it shows while it runs, and its work.
struct PasoArranque {
    QString strTexto;
    std::function<bool()> fn;
    bool booTrasDialogo = false; // runs only while the parameters dialog was not cancelled
};

// The steps in order, each text in p_strPasoActual while it runs. The first that fails (or throws:
// a box titled "Inicializando Aplicación" with the step's text and the error) ends them with false,
// its text without " ..." handed to p_fnFallo. A step marked booTrasDialogo ends them with true
// when p_fnCancelado says the dialog was cancelled.
bool booEjecutarPasos(const std::vector<PasoArranque>& p_Pasos, QString& p_strPasoActual,
                      const std::function<void(const QString&)>& p_fnFallo,
                      const std::function<bool()>& p_fnCancelado = {});

// The errors file of this run: p_Errores names it and takes p_strCodigo for the run's own serious
// records; the file a previous run left under that name is emptied in place (a box titled
// "Inicializando Aplicación" when it cannot be) and the record format is loaded from p_strFormato.
bool booEmpezarFicheroErrores(ClsGestorErrores& p_Errores, const QString& p_strFichero,
                              const QString& p_strFormato, const QString& p_strCodigo);
// The run's data file ("F_DATOS"): true when the name is that of a file. Otherwise false, with
// p_strSufijo empty for a blank name or "-", and " (" + name + ")" for a file that is not there.
bool booFicheroDatosExiste(const QString& p_strDatos, QString& p_strSufijo);

// True when the two names reach one file (through links too), or are one path when either is
// missing; false when either is empty.
bool booMismoFichero(const QString& p_strUno, const QString& p_strOtro);

// The file emptied in place, or created for the user alone; a link in its place is not followed.
bool booVaciarFichero(const QString& p_strFichero);
// The file made the user's alone, its contents kept (created empty when missing); false for a link.
bool booSoloParaUsuario(const QString& p_strFichero);

} // namespace ZJM05_GESMI::Arranque
