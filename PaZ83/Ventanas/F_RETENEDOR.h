#pragma once
// The withholder window: a new withholder (declarant) or a change to one, with its address, type
// of declaration, contact person and the representative named on the certificates. Captions come
// from the screen definition "F_RETENEDOR", the boxes are bound to the "RETENEDOR" record by the
// screen interface of the same name; the window adds the option buttons, the derived fields, the
// checks made when a box is left, the code-list buttons and the save.
//
// Shown modeless as a child window of the main window while its opener waits:
//
//   auto frm = std::make_unique<F_RETENEDOR>();
//   frm->strIdioma = strIdioma;
//   // new withholder: Datos left empty; change: the loaded record (clsRetenedor::booBAS_MEM)
//   frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(retenedor)), "RETENEDOR");
//   frm->MostrarEnArea(mdi->mdiArea());   // maximised child window; Load has run on return
//   frm->EsperarCierre();                 // local event loop while booActivo
//   if (frm->DatosGrabados) ... NIF of (*frm->DatosGrabados)["RETENEDOR"]; booAceptar: reload
//
// The window is only closed by Accept (after a successful save) or Cancel. A change starts from
// the record handed in: properties that no box shows keep their stored values.
#include "ApoyoVentanas.h"
#include "Coleccion.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace PAZ83 {

class ctlTextBox;
class clsRetenedor;
class clsPresentador;

class F_RETENEDOR : public QWidget {
    Q_OBJECT
public:
    explicit F_RETENEDOR(QWidget* parent = nullptr);
    ~F_RETENEDOR() override;

    // ---- Data window convention ----
    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_RETENEDOR");
    // Value records keyed by object name: "RETENEDOR" handed in (none for a new withholder);
    // the window adds "PRESENTADOR" at Load.
    Plataforma::Coleccion Datos;
    // The value record set just saved ("RETENEDOR"), null when nothing was saved.
    std::shared_ptr<Plataforma::Coleccion> DatosGrabados;
    // True only when the window closed after a successful save.
    bool booAceptar = false;
    // True from Load until Unload.
    bool booActivo = false;

    // Adds the window to the area as a maximised child window without a close button and shows
    // it (Load runs before it returns). Without an area the window is shown on its own.
    void MostrarEnArea(QMdiArea* p_Area);
    // Runs a local event loop until the window turns inactive (returns at once when it is not).
    void EsperarCierre();

    // The first activation's focus (NIF for a new withholder, name for an existing one). Also
    // run from the first show; exposed for openers that activate the window themselves.
    void Activar();

signals:
    // The window has unloaded: booActivo is false, DatosGrabados and booAceptar readable.
    void Descargada();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CrearControles();
    // fraGeneral in the middle of the window, raised by a button's height.
    void Centrar();
    // The focus to the box bound to that property of "RETENEDOR"; false when there is none.
    bool Enfocar(const QString& p_strPropiedad);
    void Form_Load();
    void Form_Unload();
    void Cmd_Click(int intIndice);
    void cmdL_Click(int intIndice);
    void optPersona_Click(int intIndice);
    void Txt_Change(int intIndice);
    void Txt_LostFocus(int intIndice);

    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    // A value record set holding the withholder as the screen shows it, with every derived field.
    // A change starts from the record handed in; a new withholder from the defaults.
    void PAN_MEM(Plataforma::Coleccion& p_Datos);
    void Calcular(const Plataforma::Coleccion& p_Presentador, Plataforma::Coleccion& p_Retenedor);
    bool booRecuperarDatosPersonaExistente(const QString& p_strNif);
    // True when the working database holds a withholder with that NIF.
    bool booExisteNifRetenedor(const QString& p_strNif, bool& p_booExiste);
    QString strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const;
    // While active, the main window's menus give way to this window's empty one.
    void MenuPropio(bool p_booActivo);

    ctlTextBox* Txt(int intIndice) const;

    std::unique_ptr<clsRetenedor> m_Retenedor;
    std::unique_ptr<clsPresentador> m_Presentador;

    bool booCargando = true;
    bool booRegistroNuevo = false;
    bool booCambiado = false;
    bool booNifCambiado = false;
    bool booActivado = false;
    bool m_booCargado = false;
    bool m_booCerrando = false;

    QFrame* fraGeneral = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* imgEscudo = nullptr;
    std::array<ctlTextBox*, 18> m_Txt{};
    std::array<QLabel*, 18> m_Lbl{};
    std::array<QPushButton*, 2> m_cmdL{};
    std::array<QPushButton*, 2> m_Cmd{};
    std::array<QRadioButton*, 3> m_optDeclaracion{};
    std::array<QRadioButton*, 3> m_optPersona{};
    std::array<QGroupBox*, 4> m_Fra{};
    QMenu* MNUVACIO = nullptr;
    ApoyoVentanas::MenuPrincipalPropio m_MenuPropio;
};

} // namespace PAZ83
