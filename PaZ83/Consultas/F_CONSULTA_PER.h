#pragma once
// The recipients query screen: the recipients of one withholder (chosen in the combo) that meet
// the criteria typed or chosen in its boxes (name, province, payment key and subkey, disability,
// representative, Ceuta or Melilla, accrual year, ranges of eight amounts), listed with their
// number and column totals, sorted by a heading click, printed as a listing, and the criteria
// cleared. A window of its own (not a child of the main window), over the query engine
// clsConsultas with the definitions of "F_CONSULTA_PER": it opens both databases itself, shared
// and read-only, and its engine closes them.
//
//   F_CONSULTA_PER frm;
//   frm.strIdioma = "E";
//   frm.booDesarrollo(false);           // the special criteria boxes (the NIF's) hidden
//   frm.strBDLectura = ".../PAZ83R05.MDB";
//   frm.strBDEscritura = ".../PAZ83W05.MDB";
//   frm.show();                         // loads
//   frm.EsperarCierre();                // a local event loop while booActivo
//
// The criteria boxes are the formatted text boxes "Txt" 0 to 24, bound by the screen binding
// "F_CONSULTA_PER" to the properties of the value record "CONSULTA_PER"; every box left after a
// change shows its value in its field format.
#include "Coleccion.h"
#include "iFormularioConsulta.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace PAZ83 {

class clsConsultas;
class ctlTextBox;

class F_CONSULTA_PER : public QWidget, public iFormularioConsulta {
    Q_OBJECT
public:
    explicit F_CONSULTA_PER(QWidget* parent = nullptr);
    ~F_CONSULTA_PER() override;

    const QString strNombre = QStringLiteral("F_CONSULTA_PER");
    // "C" Spanish or "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // True from the load until the unload: the opener waits on it.
    bool booActivo = false;
    // The definitions database and the working database.
    QString strBDLectura;
    QString strBDEscritura;
    // Development mode: the special criteria boxes stay in sight. True at creation.
    void booDesarrollo(bool p_booDesarrollo) { m_booDesarrollo = p_booDesarrollo; }
    bool booDesarrollo() const override { return m_booDesarrollo; }
    QWidget& Formulario() override { return *this; }

    // Runs a local event loop until the window has unloaded (returns at once when it is not active).
    void EsperarCierre();
    // The window over the middle of another one (its opener), kept on the screen.
    void CentrarSobre(const QWidget& p_Propietario);
    // The engine, for those who look at what the screen did.
    clsConsultas& Consultas() { return *objConsultas; }

signals:
    // The window has unloaded: booActivo is false.
    void Descargada();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static constexpr int intCAJAS = 25;
    static constexpr int intNIF = 0;
    static constexpr int intPROVINCIA = 1;
    static constexpr int intNOMBRE = 2;
    static constexpr int intREPRESENTANTE = 3;
    static constexpr int intCLAVE = 4;
    static constexpr int intSUBCLAVE = 5;
    static constexpr int intCEUTA = 6;
    static constexpr int intEJERCICIO = 7;
    static constexpr int intDISCAPACIDAD = 12;

    void CrearControles();
    void Form_Load();
    void Form_Unload();
    void CargarCombos();
    void cmd_Click(int intIndice);
    void cmdL_Click(int intIndice);
    void Cbo_Click();
    void Opt_Click(int intGrupo, int intIndice);
    void Txt_Change(int intIndice);
    void Txt_LostFocus(int intIndice);
    void Lis_ColumnClick(int intColumna);

    // The province box looked up by its code: the description in TxtD 0; false when the code
    // finds none.
    bool booBuscarProvincia(const QString& p_strTexto, QString& p_strDescripcion);
    void HabilitarSubclaveDiscapacidad(const QString& p_strClave);
    void HabilitarCampo(const QString& p_strPropiedad, bool p_booHabilitar);
    // The criteria through a new value record and back: every box shows its value in its format.
    void PAN_MEM(Plataforma::Coleccion& p_Datos);
    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    // A code list for a list button: its name, the property of its box, its title and width; false
    // when the button has no list now (a subkey for a key without subkeys).
    bool booListaBoton(int intIndice, QString& p_strLista, QString& p_strPropiedad, int32_t& p_lngTitulo,
                       int32_t& p_lngAncho) const;
    // A code checked against a list through the validation library: 1 in the list, 0 not in it,
    // -1 when the check could not run.
    int intComprobar(const QString& p_strLista, const QString& p_strCodigo) const;
    ctlTextBox* CajaPropiedad(const QString& p_strPropiedad);
    QString strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const;
    // Light yellow: the list does not show the result of the criteria on the screen.
    void FondoLista(bool p_booResultado);
    // What every change of a criterion does besides its own rule: the list no longer shows the
    // result of the boxes, the status line is emptied and printing waits for the next search.
    void CriterioCambiado();
    // The status line as wide as its bar and as many lines high as its count and totals take, each
    // total whole on a line: the bar grows upwards over the list, which gives the height back when
    // the line is shorter again.
    void AjustarLineaEstado();

    bool m_booDesarrollo = true;
    // The NIF of every withholder of the combo, in the combo's order.
    Plataforma::Coleccion colNifRetenedores;
    std::unique_ptr<clsConsultas> objConsultas;
    bool booCargando = true;
    bool booCriterioCambiado = false;
    bool booResultadoMostrado = false;
    bool booNoEnfocar = false;
    bool m_booCargado = false;
    bool m_booDescargado = false;
    bool m_booMotorListo = false;
    // What the status bar has taken from the list's height, in pixels.
    int m_intAltoEstadoExtra = 0;
    bool m_booAjustandoEstado = false;

    QFrame* picFijo = nullptr;
    std::array<QGroupBox*, 3> fra{}; // 0 and 2
    std::array<QLabel*, 23> lbl{};
    QComboBox* Cbo = nullptr;
    std::array<ctlTextBox*, intCAJAS> Txt{};
    QLineEdit* TxtD = nullptr;
    std::array<QPushButton*, 4> cmd{};
    std::array<QPushButton*, 4> cmdL{};
    std::array<std::array<QRadioButton*, 3>, 2> Opt{};
    std::array<QButtonGroup*, 2> grpOpt{};
    QTableView* Lis = nullptr;
    QFrame* pic = nullptr;
    QLabel* lblEstado = nullptr;
};

} // namespace PAZ83
