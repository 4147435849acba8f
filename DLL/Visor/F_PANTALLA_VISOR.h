#pragma once
// The viewer's main window: the user picks a diskette file or an Internet submission file, the
// window reads it line by line and shows its records as a tree (each under the latest record of
// its parent type), opens the fields of the selected record (F_DatoFormat) and prints every
// record as a listing. It remembers the last file in the viewer's settings file and loads it
// again when it opens.
//
// An Internet file is a zip archive: only its first entry is unpacked, into a private
// temporary folder (for the user alone), never larger than lngMaximoDescomprimido once
// expanded; the folder goes when another file is loaded and when the window closes. Encrypted
// entries are opened with the zip password of the settings file (key "ClaveZip" of section
// "Visor"; the built-in value when absent), which is never shown. A first entry that is a link
// or a folder is not unpacked, and one that is empty or another archive is not read: a box says
// which. A file read whole without a record says so too (naming the entry read and how many
// the archive holds), and keeps nothing unpacked.
//
// The window is modeless: clsVisor::Mostrar shows it and waits in EsperarCierre.
#include "Coleccion.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QTemporaryDir;
class QTreeView;

namespace ZJ05_VISOR {

class clsVisor;
class LectorLineas;
class ModeloArbolVisor;

class F_PANTALLA_VISOR : public QWidget {
public:
    // The zip password when the settings file names none.
    static inline const QString strCLAVE_ZIP_DEFECTO = QStringLiteral("Tamerlin Vosk Hubranea");
    static inline const QString strSECCION = QStringLiteral("Visor");

    explicit F_PANTALLA_VISOR(QWidget* parent = nullptr);
    ~F_PANTALLA_VISOR() override;

    // Set before the window is shown; not owned.
    clsVisor* objVisor() const { return m_objVisor; }
    void objVisor(clsVisor* v) { m_objVisor = v; }
    // True from creation until the window has closed.
    bool booActivo = true;
    // The most bytes the entry of an Internet file may expand to.
    qint64 lngMaximoDescomprimido = qint64{512} * 1024 * 1024;

    // The printed width of a field: an amount (a viewer type holding "IMPORTE") takes room for its
    // thousands separators and decimal comma.
    int32_t lngLongitudCampo(const QString& p_strTipo, int32_t p_lngLongitud) const;
    // Runs the events until the window has closed.
    void EsperarCierre();

    // The four commands: 0 Browse, 1 Show, 2 Print, 3 Exit.
    void cmd_Click(int intIndice);

    // One printed line of a record (its values shaped by the fields' viewer types), or the
    // header line of the descriptions when the values are empty; no indent. Empty after a fault.
    QString strComponerRegistro(const Plataforma::Coleccion& p_Valores,
                                const Plataforma::Coleccion& p_Descripciones) const;
    // The header cell of field p_lngIndice (from 1).
    QString strFormateoValor(const Plataforma::Coleccion& p_Descripciones, int32_t p_lngIndice) const;
    // The record text of a "<SUBREG ...>text</SUBREG>" line: after the opening tag, up to the
    // closing one (the text itself may hold "<"). Empty, with booValido false, for a line that is
    // no complete record.
    static QString strRegistroXML(const QString& p_strLinea, bool& p_booValido);

    bool booCargando() const { return m_booCargando; }
    bool booFicheroInternet() const { return m_booFicheroInternet; }
    // The unpacked entry of the Internet file loaded; empty when there is none.
    const QString& strFicheroDescomprimido() const { return m_strFicheroDescomprimido; }
    // The private folder it lives in; empty when there is none.
    QString strCarpetaZip() const;
    // The file the Show and Print commands read.
    QString strFicheroLectura() const;

    QTreeView& Arbol() const { return *m_Arbol; }
    ModeloArbolVisor& Modelo() const { return *m_modelo; }
    QLabel& lblFichero() const { return *m_lblFichero; }
    QPushButton& cmd(int i) const { return *m_cmd[i]; }
    QLabel& Lbl(int i) const { return *m_Lbl[i]; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Cargar();
    // The caption beside a picture button in the selection's colours while the button has the
    // focus: a picture alone shows it too faintly.
    void MarcarFoco(int intBoton, bool booFoco);
    void PrimeraActivacion();
    void CargarElegido(const QString& strRuta);
    QString BuscarArchivo(const QString& p_strRutaActual);
    void CargarArbol(const QString& p_strRuta);
    // The lines of the opened file into the tree, until its end, Cancel or a fault; true when it
    // reached the end.
    bool LeerLineas(LectorLineas& lector);
    void LimpiarArbol();
    void BorrarFicheroDescomprimido();
    bool booDescomprimir(const QString& strRuta);
    void MostrarRegistro();
    void Imprimir();
    // The record of a line of the file read (an Internet file's without its tags; empty for any
    // other line of it) and its record type, empty for a line that is no shown record. False for a
    // SUBREG line without its closing tag, which ends the reading: told here, the end of the
    // sentence saying what is kept.
    bool booRegistroDeLinea(const QByteArray& bytLinea, qint64 lngPosicion, QString& strRegistro,
                            QString& strTipo, const QString& strCasFin, const QString& strEusFin) const;
    int32_t lngSangria(const QString& strFormato) const;
    QString strClaveZip() const;
    bool booEuskera() const;
    void Aviso(const QString& strCas, const QString& strEus, const QString& strTitulo) const;

    clsVisor* m_objVisor = nullptr;
    bool m_booFicheroInternet = false;
    QString m_strFicheroDescomprimido;
    // The entries of the Internet file loaded (its first one is read).
    qint64 m_lngEntradasZip = 0;
    std::unique_ptr<QTemporaryDir> m_carpetaZip;
    // Boxes the window has shown: a load that said nothing of why it found no record says so.
    mutable uint64_t m_lngAvisos = 0;
    bool m_booCargando = false;
    bool m_booActivado = false;
    bool m_booCargado = false;
    QEventLoop* m_espera = nullptr;

    // Sizes in pixels when loaded, for the resize.
    struct Geometria {
        QSize ventana, fra, arbol, botones;
        int intArribaFichero = 0;
        int intIzquierdaBotones = 0;
    } m_inicial;

    QFrame* m_Fra;
    QWidget* m_fraBotones;
    QPushButton* m_cmd[4];
    QLabel* m_Lbl[4];
    // The caption of each button, by the button's index.
    QLabel* m_LblDeBoton[4];
    QTreeView* m_Arbol;
    ModeloArbolVisor* m_modelo;
    QLabel* m_lblFichero;
};

} // namespace ZJ05_VISOR
