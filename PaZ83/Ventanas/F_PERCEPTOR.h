#pragma once
// The recipient window: one payment line of a withholder's recipients (identity, minor with a
// legal representative, province, payment key and subkey, accrual year, amounts, additional data
// and the Ceuta-or-Melilla and expenses marks). Captions come from the screen definition
// "F_PERCEPTOR", the boxes are bound to the "PERCEPTOR" record by the screen interface of the
// same name; the window adds the minor box, the two marks, the checks made while a box is
// changed and left, the code-list buttons and the save.
//
// Shown modeless as a maximised child of the main window while its opener waits:
//
//   auto frm = std::make_unique<F_PERCEPTOR>();
//   frm->strIdioma = strIdioma;
//   frm->booAlta = true;                                   // new recipient; false: existing
//   frm->Datos.booAgregar(Variante(retenedor), "RETENEDOR");  // shared value records
//   frm->Datos.booAgregar(Variante(declaracion), "DEC_Z83");
//   frm->Datos.booAgregar(Variante(perceptor), "PERCEPTOR");  // defaults (booNUEVO) or loaded
//   frm->MostrarEnArea(mdi->mdiArea());                    // Load has run on return
//   frm->EsperarCierre();                                  // local event loop while booActivo
//   if (frm->DatosGrabados) ... (*frm->DatosGrabados)["PERCEPTOR"]: NIF, COD_REP, COD_PER
//   frm->booAceptar                                        // a save succeeded: reload the list
//
// The window closes itself on Accept (after a successful save) and on Cancel; Descargada() is
// emitted then. A later accept in the same window updates the recipient saved first.
#include "Coleccion.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;

namespace PAZ83 {

class ClsMK4R;
class ctlTextBox;
class clsPerceptor;

class F_PERCEPTOR : public QWidget {
    Q_OBJECT
public:
    explicit F_PERCEPTOR(QWidget* parent = nullptr);
    ~F_PERCEPTOR() override;

    // ---- Data window convention ----
    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_PERCEPTOR");
    // "RETENEDOR", "DEC_Z83" and "PERCEPTOR" value records handed in.
    Plataforma::Coleccion Datos;
    // The set as last saved by this window (same three keys); null until a save succeeded.
    std::shared_ptr<Plataforma::Coleccion> DatosGrabados;
    // True once a save has succeeded in this window.
    bool booAceptar = false;
    // True while the recipient is new: the next save inserts.
    bool booAlta = false;
    // True from Load until Unload.
    bool booActivo = false;

    // Adds the window to the area as a maximised child window without a control box and shows it
    // (Load has run when it returns). Without an area the window is shown on its own.
    void MostrarEnArea(QMdiArea* p_Area);
    // Runs a local event loop until the window turns inactive (returns at once when it is not).
    void EsperarCierre();

signals:
    // The window has unloaded: booActivo is false, DatosGrabados and booAceptar readable.
    void Descargada();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    static constexpr int intCAJAS = 17;
    // Boxes and check boxes the window and its rules reach by index.
    static constexpr int intNIF = 0;
    static constexpr int intNOMBRE = 1;
    static constexpr int intNOMBRE_REP = 2;
    static constexpr int intDISCAPACIDAD = 3;
    static constexpr int intPROVINCIA = 4;
    static constexpr int intCLAVE = 5;
    static constexpr int intSUBCLAVE = 6;
    static constexpr int intEJ_DEVENGO = 7;
    static constexpr int intCHK_MENOR = 0;
    static constexpr int intCHK_GASTOS = 1;
    static constexpr int intCHK_CEUTA = 2;

    void CrearControles();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cmd_Click(int intIndice);
    void chk_Click(int intIndice);
    void mnuEjer_Click(int intIndice);

    // Field rules: change and focus loss of a box, the code-list buttons.
    void txt_Change(int intIndice);
    void txt_LostFocus(int intIndice);
    void cmdL_Click(int intIndice);

    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    // Fills an empty set with a recipient built from the screen, plus "RETENEDOR" and "DEC_Z83".
    void PAN_MEM(Plataforma::Coleccion& p_Datos);
    void Calcular(Plataforma::Coleccion& p_Datos);
    void HabilitarCampo(const QString& p_strObjeto, const QString& p_strPropiedad, bool p_booHabilitar);
    void MostrarMenuEjercicios(const Plataforma::Coleccion& p_colEjercicios);
    bool booExisteEjercicio(int32_t p_lngEjercicio, const Plataforma::Coleccion& p_colEjercicios) const;
    // The certificate window of the recipient for that accrual year, modal over this one.
    void ModificarK4R(int32_t p_lngEjercicio);

    // Person lookup of a changed NIF; the rule of leaving the NIF box.
    void NifPerdidaFoco(ctlTextBox& p_Caja);
    QString strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const;
    // Minor box: which of the two name boxes is shown.
    void MostrarNombres();
    ctlTextBox* CajaPropiedad(const QString& p_strPropiedad);

    std::unique_ptr<clsPerceptor> m_Perceptor;
    std::unique_ptr<ClsMK4R> m_MK4R;

    QString strNifRetenedor;
    bool booCargando = true;
    bool booModificado = false;
    bool booNifModificado = false;
    bool booActivado = false;
    bool m_booCargado = false;
    bool m_booDescargado = false;
    bool m_booEnArea = false;
    // A button's steps are running: a second click waits its turn.
    bool m_booEnAccion = false;

    std::array<QWidget*, 2> fra{};
    QLabel* lblTitulo = nullptr;
    QLabel* imgEscudo = nullptr;
    QLabel* lblDat = nullptr;
    std::array<ctlTextBox*, intCAJAS> txt{};
    std::array<QLabel*, intCAJAS> lbl{};
    std::array<QCheckBox*, 3> chk{};
    std::array<QPushButton*, 3> cmd{};
    std::array<QPushButton*, 4> cmdL{};
    QMenu* mnuEjercicios = nullptr;
    std::array<QAction*, 11> mnuEjer{};
};

} // namespace PAZ83
