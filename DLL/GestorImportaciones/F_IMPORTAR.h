#pragma once
// The import wizard, opened by clsGesImportacion::MostrarVentana, which waits while booActivo()
// is true. Four steps, one frame each, shown one at a time in the central frame:
//
//   0  the data file, its import format and its character set ("ANSI" or "ASCII")
//   1  the analysis (ProcesarFichero): every line converted, identified, corrected, verified,
//      matched to its import entity and offered to the application's import object; one block
//      of counters and one grid per entity, and the others row of the lines refused
//   2  what to do with the records that depend on records already in the program
//   3  the import (RealizarImportacion): the accepted records handed to the application's
//      import object in file order, and the texts it gives back
//
// The window's texts come from the manager's message table by codes beginning "M_": every
// control with a "Tag" takes the text of its code at the load. Controls carry the names of the
// design and, in a control array, their index in the property "Index". Settings are kept in
// section "Importacion" of the manager's settings file ("Fichero", "Juego Caracteres",
// "Formato Importacion"). The refused lines are written to "Importacion.Log" in the program's
// folder, for the user alone.
#include "AlmacenDatosImp.h"
#include "Coleccion.h"
#include "IntervaloEventos.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace ZJ05_GESPRE {
class F_AVANCE;
}

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ZJ05_GESPAN {
class ctrlGridFlex;
}
namespace ZJ05_VOZIDO {
class ClsFormato;
class clsProcesadorFicheros;
} // namespace ZJ05_VOZIDO

namespace ZJ05_GESIMPORTACION {

class clsDatoImp;
class clsEntidad;
class clsGesImportacion;

class F_IMPORTAR : public QDialog {
public:
    // The element of the entity blocks' control arrays that makes the others row.
    static constexpr int intOTROS = 99;
    // What is shown of what grows with the file: records in a grid, refused lines in the log,
    // texts in the import's list.
    static constexpr int32_t lngMAXIMO_FILAS_GRID = 500;
    static constexpr int32_t lngMAXIMO_LOG = 500;
    static constexpr int32_t lngMAXIMO_LISTA = 500;
    // The name of the log of refused lines, in the program's folder.
    static inline const QString strNOMBRE_LOG = QStringLiteral("Importacion.Log");

    explicit F_IMPORTAR(QWidget* parent = nullptr);
    ~F_IMPORTAR() override;

    QString strIdioma = QStringLiteral("C");
    // The manager that opened the window; it outlives the window.
    clsGesImportacion* objGesImportacion = nullptr;

    // True from creation until the window unloads.
    bool booActivo() const { return m_booActivo; }

    // p_strMensaje in a question box with Yes and No, titled with the window's caption: 6 for
    // yes, 7 for no.
    int32_t MensajeSiNo(const QString& p_strMensaje);
    // A box with the system's button-and-icon style number (buttons 0 to 5 plus icon 16, 32, 48 or
    // 64) and its answer's number (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
    int32_t lngMsgBox(const QString& p_strCaption, int32_t p_lngParametros, const QString& p_strTitulo);
    // Every counter of the entity area, the others row included, back to 0.
    void InicializarContadores();

    // ---- State that the passes leave ----
    int32_t lngPaso() const { return m_lngPaso; }
    // The accepted records in file order (kept on disk while the window lives).
    const AlmacenDatosImp& colDatosImportados() const { return *m_colDatosImportados; }
    bool booHayExistentes() const { return m_booHayExistentes; }
    bool booHayAceptados() const { return m_booHayAceptados; }
    const QString& strFicheroLog() const { return m_strFicheroLog; }

    // ---- Controls ----
    QStackedWidget& fraCentral() const { return *m_fraCentral; }
    QFrame& Fra(int i) const { return *m_fra.at(size_t(i)); }
    QLabel& lbl(int i) const { return *m_lbl.at(size_t(i)); }
    QLineEdit& txt(int i) const;
    QPushButton& cmd(int i) const { return *m_cmd.at(size_t(i)); }
    QPushButton& cmdBuscar() const { return *m_cmdBuscar; }
    QComboBox& cboFormato() const { return *m_cboFormato; }
    QComboBox& cboJuego() const { return *m_cboJuego; }
    QLabel& lblMensajePasoTitulo() const { return *m_lblTitulo; }
    QLabel& lblMensajePasoExplicacion() const { return *m_lblExplicacion; }
    QLabel& lblFichero() const { return *m_lblFichero; }
    QLabel& lblTama() const { return *m_lblTama; }
    QLabel& lblProgreso() const { return *m_lblProgreso; }
    QLabel& lblFrase(int i) const { return *m_lblFrase.at(size_t(i)); }
    QRadioButton& opt(int i) const { return *m_opt.at(size_t(i)); }
    QLabel& lblNotaPaso2() const { return *m_lblNotaPaso2; }
    QListWidget& lstErrores() const { return *m_lstErrores; }
    // Element i of a block's controls; null where the block has none.
    QLabel* lblEntidad(int i) const;
    QLabel* lblProcesados(int i) const;
    QLabel* lblCorrectos(int i) const;
    QLabel* lblErroneos(int i) const;
    QLabel* lblRechazados(int i) const;
    QFrame* shaRectangulo(int i) const;
    ZJ05_GESPAN::ctrlGridFlex* GrdEntidad(int i) const;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // One block of the entity area: element k of each control array, and its counters.
    struct Bloque {
        QLabel* lblEntidad = nullptr;
        QLabel* lblProcesados = nullptr;
        QLabel* lblCorrectos = nullptr;
        QLabel* lblErroneos = nullptr;
        QLabel* lblRechazados = nullptr;
        QFrame* shaRectangulo = nullptr;
        ZJ05_GESPAN::ctrlGridFlex* GrdEntidad = nullptr;
        int32_t lngProcesados = 0;
        int32_t lngCorrectos = 0;
        int32_t lngErroneos = 0;
        int32_t lngRechazados = 0;
        // The empty row that ConfigurarGrid leaves is still there.
        bool booFilaVacia = true;
    };
    // What the analysis keeps while it reads.
    struct Analisis;
    // Element i of one of the blocks' control arrays.
    template <class W> W* pElemento(int i, W* Bloque::*pMiembro) const;

    void CrearControles();
    // The focus where the user goes on from on the step shown.
    void EnfocarPaso();
    void Form_Load();
    void CargarCombos();
    void MostrarPaso();
    void cmd_Click(int intIndice);
    void CambiarPaso(bool booSiguiente);
    bool booValidarPaso();
    void cmdBuscar_Click();
    void cboJuego_Click();
    void LimpiarOpciones();
    void CargarDatosImportar();
    Bloque& CargarBloque(int k);
    void QuitarBloques();
    void EscribirContadores();
    void MostrarFicheroLog();
    QString strTexto(const QString& p_strCodigo) const;

    // The analysis pass and its routines.
    void ProcesarFichero();
    void ProcesarLinea(Analisis& a, QString& strLinea);
    // A line of its format's length goes on; one short only by trailing blanks is padded with
    // them; any other is refused, its reason (too short, too long) in colMensajes.
    bool booLongitudDelFormato(const Analisis& a, QString& strLinea, const ZJ05_VOZIDO::ClsFormato* formato,
                               Plataforma::Coleccion& colMensajes) const;
    void ProcesarRegistro(Analisis& a, int k, const clsEntidad& entidad, const QString& strLinea,
                          const QString& strFormato, Plataforma::Coleccion& colMensajes,
                          Plataforma::Coleccion& colModificaciones);
    void ConfigurarGrid(ZJ05_GESPAN::ctrlGridFlex& p_Grid, const clsEntidad& p_Entidad);
    bool booCampoMostrable(const Plataforma::Coleccion& p_colCampo) const;
    void AgregarFilaGrid(const QString& p_strLinea, const QString& p_strFormato, Bloque& p_Bloque);
    // False, with the reason, when the record could not be stored; p_booSeguir false when no
    // record can be any more (the reading then ends).
    bool booAlmacenarDato(const std::shared_ptr<Plataforma::Coleccion>& p_colMac, const clsEntidad& p_Entidad,
                          const QString& p_strClave, const QString& p_strClavePadre, bool p_booErroneo,
                          QString& p_strError, bool& p_booSeguir);
    bool booAsociarDatos(Plataforma::Coleccion& p_Datos, const clsEntidad& p_Entidad,
                         const std::shared_ptr<Plataforma::Coleccion>& p_colMac,
                         const QString& p_strClavePadre);
    bool booObtenerDato(std::shared_ptr<const clsDatoImp>& p_Dato, const QString& p_strClave) const;
    void GrabarLog(int32_t p_lngNumero, const QString& p_strLinea,
                   const Plataforma::Coleccion& p_colMensajes);
    // Lines of the data file, as the analysis reads them.
    qint64 lngLineasFichero() const;

    // The import pass and its routines.
    void RealizarImportacion();
    void ObtenerDatosImportacion(Plataforma::Coleccion& p_Datos, const clsDatoImp& p_Dato) const;
    void LlamarAntesDeImportar();

    // ---- State ----
    bool m_booActivo = true;
    bool m_booCargado = false;
    bool m_booCargando = false;
    int32_t m_lngPaso = 0;
    QString m_strFicheroLog;
    int32_t m_lngAltoGrid = 0;
    int32_t m_lngAltoRectangulo = 0;
    bool m_booHayExistentes = false;
    bool m_booProcesando = false;
    std::unique_ptr<AlmacenDatosImp> m_colDatosImportados;
    bool m_booHayAceptados = false;
    bool m_booPrimeraActivacion = false;
    // The last analysis read the whole file; and the lines it read.
    bool m_booAnalisisCompleto = false;
    qint64 m_lngLineasAnalizadas = 0;
    int32_t m_lngOtros = 0;
    std::map<int, Bloque> m_bloques;
    ZJ05_GESPRE::IntervaloEventos m_eventos;
    QElapsedTimer m_relojContadores;
    // The progress window of a pass: it stays on top, so it is put aside while a question is asked.
    QPointer<ZJ05_GESPRE::F_AVANCE> m_frmAvance;

    // ---- Controls ----
    QFrame* m_fraFondoFijo = nullptr;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblExplicacion = nullptr;
    QStackedWidget* m_fraCentral = nullptr;
    std::array<QFrame*, 4> m_fra{};
    std::array<QLabel*, 10> m_lbl{};
    QLineEdit* m_txt = nullptr;
    QPushButton* m_cmdBuscar = nullptr;
    QComboBox* m_cboFormato = nullptr;
    QComboBox* m_cboJuego = nullptr;
    QLabel* m_lblFichero = nullptr;
    QLabel* m_lblTama = nullptr;
    QLabel* m_lblProgreso = nullptr;
    std::array<QLabel*, 4> m_lblFrase{};
    // The first sentence of step 2 as the entity says it: shown only when some record exists.
    QString m_strFraseExistentes;
    std::array<QRadioButton*, 2> m_opt{};
    QButtonGroup* m_grpOpciones = nullptr;
    QLabel* m_lblNotaPaso2 = nullptr;
    QListWidget* m_lstErrores = nullptr;
    std::array<QPushButton*, 5> m_cmd{};
};

} // namespace ZJ05_GESIMPORTACION
