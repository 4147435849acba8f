/*
 * Shows the query screen and links its criteria boxes, result list and buttons to a query engine
 * that is set up on the first show. Each box reports its changes and its loss of focus by index. A
 * change checks codes against their lists, may open a list, and marks the shown result as out of
 * date; a loss of focus passes the boxes through a record and back to format them. booCargando
 * holds back the code checks while the program writes the boxes, and m_booMotorListo keeps engine
 * commands idle until the engine has started. The window must be shown before EsperarCierre is
 * called.
 */
#include "F_CONSULTA_PER.h"

#include "ApoyoVentanas.h"
#include "BFG_IMP.h"
#include "B_Utilidades_Comun.h"
#include "B_Ventanas.h"
#include "BaseDatos.h"
#include "Dialogos.h"
#include "FuncConversionYColecciones.h"
#include "MotorBD.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsConsultas.h"
#include "clsDefinicionPantalla.h"
#include "clsGesValZ83.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include <exception>

namespace PAZ83 {

using ApoyoRegistro::Lista;
using ApoyoVentanas::Informar;
using ApoyoVentanas::RcPx;
using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// One name serves both for filing the record in PAN_MEM and for asking the screen manager for the
// box of a property.
const QString strOBJETO = QStringLiteral("CONSULTA_PER");
const QString strPROVINCIAS = QStringLiteral("PROVINCIAS");
const QString strCLAVES = QStringLiteral("CLAVEPERCEPCION");
const QString strDISCAPACIDAD = QStringLiteral("DISCAPACIDAD");
const QString strSUBCLAVE = QStringLiteral("SUBCLAVE");
const QString strCLAVE_PER = QStringLiteral("CLAVE_PER");
const QString strPRO_COD = QStringLiteral("PRO_COD");

// Buttons.
constexpr int intCMD_BUSCAR = 0;
constexpr int intCMD_IMPRIMIR = 1;
constexpr int intCMD_SALIR = 2;
constexpr int intCMD_VACIAR = 3;

// The list's background tells whether its rows answer the criteria on screen: white after a
// search, pale yellow before one, after clearing, or once a criterion changes.
constexpr QRgb rgbBLANCO = 0xFFFFFF;
constexpr QRgb rgbAMARILLO_CLARO = 0xFFFFC0;

// The boxes of the amounts (from, to), row by row.
constexpr int IMPORTES[8][2] = {{8, 9}, {10, 11}, {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}};

// The key texts of the enabling rule.
bool booEn(const QString& s, std::initializer_list<const char16_t*> lista) {
    // The match is exact and minds the case: "a" is not found in a list that holds "A".
    for (const char16_t* c : lista)
        if (s == QStringView(c)) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation and layout

F_CONSULTA_PER::F_CONSULTA_PER(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      objConsultas(std::make_unique<clsConsultas>()) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Consulta-Listado de Declarados_"));
    // The window can be a local variable, as in ComandoConsultas, so closing it must not delete
    // it; its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(ZJ05_GESPRE::B_Ventanas::FuenteProporcional(8));
    CrearControles();
    resize(ApoyoVentanas::Px(9465), ApoyoVentanas::Px(7725));
    // Enter in a box moves to the next one, as a Tab would.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

// The engine is released by hand while the other members and the child controls, some of which it
// was given, still exist.
F_CONSULTA_PER::~F_CONSULTA_PER() {
    // The engine closes both databases as it ends.
    objConsultas.reset();
}

// Builds the controls from design units that RcPx and Px turn into pixels. Controls of one family
// share an object name and differ by their "Index" property, which is also their place in the
// member array; an index used twice would overwrite the earlier pointer. Form_Load relies on the
// shared name "lbl" to find the captions.
void F_CONSULTA_PER::CrearControles() {
    auto Nombrar = [](QWidget* w, const char* nombre, int i) {
        w->setObjectName(QLatin1String(nombre));
        w->setProperty("Index", i);
    };
    auto Etiqueta = [&](QWidget* padre, int i, const char* texto, const QRect& rc) {
        auto* l = new QLabel(QString::fromUtf8(texto), padre);
        Nombrar(l, "lbl", i);
        l->setGeometry(rc);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl[static_cast<size_t>(i)] = l;
        return l;
    };
    auto Caja = [&](QWidget* padre, int i, const QRect& rc) {
        auto* c = new ctlTextBox(padre);
        Nombrar(c, "Txt", i);
        c->setGeometry(rc);
        c->setFocusPolicy(Qt::StrongFocus);
        // The index is captured by value because the helper's parameter no longer exists when the
        // signal fires.
        connect(c, &ctlTextBox::Change, this, [this, i] { Txt_Change(i); });
        connect(c, &ctlTextBox::LostFocus, this, [this, i] { Txt_LostFocus(i); });
        Txt[static_cast<size_t>(i)] = c;
        return c;
    };
    auto BotonLista = [&](QWidget* padre, int i, const QRect& rc) {
        auto* b = new QPushButton(QStringLiteral("..."), padre);
        Nombrar(b, "cmdL", i);
        b->setGeometry(rc);
        b->setAutoDefault(false);
        // Focus comes by Tab only, so a click on the button leaves the focus in the current box
        // and does not by itself set off Txt_LostFocus.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdL_Click(i); });
        cmdL[static_cast<size_t>(i)] = b;
    };

    // The withholder.
    Etiqueta(this, 0, "Retenedor_", RcPx(120, 150, 1000, 285));
    Cbo = new QComboBox(this);
    Nombrar(Cbo, "Cbo", 0);
    Cbo->setGeometry(RcPx(1150, 120, 5000, 330));
    Caja(this, 0, RcPx(6250, 120, 1300, 330));
    connect(Cbo, &QComboBox::currentIndexChanged, this, [this] { Cbo_Click(); });

    // The buttons, at the right edge.
    const char* botones[4] = {"Buscar Ahora_", "Imprimir_", "Salir_", "Vaciar Campos_"};
    // Both arrays go by button number, not by screen order: exit is number 2 at height 1425, below
    // clear, number 3, at 990. The loop below creates them from top to bottom.
    const int alturas[4] = {120, 555, 1425, 990};
    for (int i : {intCMD_BUSCAR, intCMD_IMPRIMIR, intCMD_VACIAR, intCMD_SALIR}) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
        Nombrar(b, "cmd", i);
        b->setGeometry(RcPx(7860, alturas[i], 1485, 375));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd[static_cast<size_t>(i)] = b;
    }
    // Until a search has run there is nothing to print.
    cmd[intCMD_IMPRIMIR]->setEnabled(false);

    // The criteria: identification on the left, the amount ranges on the right.
    picFijo = new QFrame(this);
    Nombrar(picFijo, "picFijo", 0);
    picFijo->setGeometry(RcPx(60, 540, 7740, 3660));

    fra[0] = new QGroupBox(picFijo);
    Nombrar(fra[0], "fra", 0);
    fra[0]->setGeometry(RcPx(0, 0, 3900, 3660));
    QLabel* cabecera = Etiqueta(fra[0], 21, "Datos de la consulta_", RcPx(90, 90, 3700, 285));
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);

    // Left edge of the captions, their width, and left edge of the boxes. In a row with a list, a
    // box 450 wide ends at 1950, its button starts at 1965 and ends at 2265, and the province's
    // name starts at 2280.
    constexpr int x0 = 90, wl = 1380, xc = 1500;
    // Three lines of room beside its box, between the heading and the next row.
    Etiqueta(fra[0], 2, "Apellidos y Nombre o Razón Social_", RcPx(x0, 390, wl, 480));
    Caja(fra[0], 2, RcPx(xc, 465, 2310, 330));
    Etiqueta(fra[0], 1, "Provincia_", RcPx(x0, 900, wl, 285));
    Caja(fra[0], 1, RcPx(xc, 870, 450, 330));
    BotonLista(fra[0], 0, RcPx(xc + 465, 870, 300, 330));
    // Shows the name that goes with the province code. It is disabled because only the code writes
    // it.
    TxtD = new QLineEdit(fra[0]);
    Nombrar(TxtD, "TxtD", 0);
    TxtD->setGeometry(RcPx(xc + 780, 870, 1530, 330));
    TxtD->setEnabled(false);
    Etiqueta(fra[0], 4, "Clave_", RcPx(x0, 1275, wl, 285));
    Caja(fra[0], 4, RcPx(xc, 1245, 450, 330));
    BotonLista(fra[0], 1, RcPx(xc + 465, 1245, 300, 330));
    Etiqueta(fra[0], 5, "Subclave_", RcPx(x0, 1650, wl, 285));
    Caja(fra[0], 5, RcPx(xc, 1620, 450, 330));
    BotonLista(fra[0], 2, RcPx(xc + 465, 1620, 300, 330));
    // Caption and box numbers do not always agree: this row has caption 22 and box 12, because
    // caption 12 heads the "to" column of the amounts.
    Etiqueta(fra[0], 22, "Discapacidad_", RcPx(x0, 2025, wl, 285));
    Caja(fra[0], 12, RcPx(xc, 1995, 450, 330));
    BotonLista(fra[0], 3, RcPx(xc + 465, 1995, 300, 330));
    Etiqueta(fra[0], 7, "Ejercicio Devengo_", RcPx(x0, 2400, wl, 285));
    Caja(fra[0], 7, RcPx(xc, 2370, 650, 330));

    // The yes/no/all groups: a column each, headed; the box beside shows the word chosen.
    const char* columnas[3] = {"Si_", "No_", "Todos_"};
    // Column n gets caption 8 + n and starts 480 units after the one before: for n = 2, caption 10
    // at 1500 + 960 = 2460.
    for (int n = 0; n < 3; ++n) {
        QLabel* l = Etiqueta(fra[0], 8 + n, columnas[n], RcPx(xc + 480 * n, 2760, 480, 255));
        l->setAlignment(Qt::AlignCenter);
    }
    const char* grupos[2] = {"Representante_", "Ceuta o Melilla_"};
    const int cajasGrupo[2] = {3, 6};
    for (int g = 0; g < 2; ++g) {
        const int y = 3030 + 330 * g;
        Etiqueta(fra[0], g == 0 ? 3 : 6, grupos[g], RcPx(x0, y, wl, 285));
        // All six radio buttons have the same parent, so without a button group for each row Qt
        // would treat them as one exclusive set and a choice in one row would clear the other.
        grpOpt[static_cast<size_t>(g)] = new QButtonGroup(this);
        for (int n = 0; n < 3; ++n) {
            auto* o = new QRadioButton(fra[0]);
            Nombrar(o, g == 0 ? "Opt0" : "Opt1", n);
            o->setGeometry(RcPx(xc + 480 * n + 150, y, 300, 285));
            grpOpt[static_cast<size_t>(g)]->addButton(o, n);
            // toggled fires for the button switched off as well as for the one switched on; only
            // the latter is handled, so a change writes the word once. It also fires on
            // setChecked, which Form_Load and Txt_Change rely on to bring the box into line.
            connect(o, &QRadioButton::toggled, this, [this, g, n](bool booMarcado) {
                if (booMarcado) Opt_Click(g, n);
            });
            Opt[static_cast<size_t>(g)][static_cast<size_t>(n)] = o;
        }
        Caja(fra[0], cajasGrupo[g], RcPx(xc + 1500, y, 700, 300));
    }
    Opt[0][0]->setAccessibleName(QStringLiteral("Si"));

    fra[2] = new QGroupBox(picFijo);
    Nombrar(fra[2], "fra", 2);
    fra[2]->setGeometry(RcPx(3960, 0, 3780, 3660));
    Etiqueta(fra[2], 11, "Desde_", RcPx(1620, 120, 1020, 255))->setAlignment(Qt::AlignCenter);
    Etiqueta(fra[2], 12, "Hasta_", RcPx(2700, 120, 1020, 255))->setAlignment(Qt::AlignCenter);
    const char* importes[8] = {
        "Percepcion dineraria_",     "Retención practicada_",    "Valoración_",
        "Ingreso a cta. efectuado_", "Ingr a cta. repercutido_", "Cantidad a no integrar_",
        "Pensión compensatoria_",    "Seguridad social y _"};
    // Row k stands at 420 + 390 * k with caption 13 + k. For k = 2 that is height 1200, caption 15
    // and boxes 13 and 14; the table jumps from 11 to 13 because box 12 is the disability code.
    for (int k = 0; k < 8; ++k) {
        const int y = 420 + 390 * k;
        Etiqueta(fra[2], 13 + k, importes[k], RcPx(60, y - 30, 1530, 390));
        Caja(fra[2], IMPORTES[k][0], RcPx(1620, y, 1020, 330));
        Caja(fra[2], IMPORTES[k][1], RcPx(2700, y, 1020, 330));
    }

    // The result list and its status line.
    Lis = new QTableView(this);
    Nombrar(Lis, "Lis", 0);
    Lis->setGeometry(RcPx(60, 4260, 9345, 3000));
    Lis->horizontalHeader()->setSectionsClickable(true);
    connect(Lis->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int intSeccion) { Lis_ColumnClick(intSeccion); });
    pic = new QFrame(this);
    Nombrar(pic, "pic", 1);
    pic->setGeometry(RcPx(60, 7320, 9345, 345));
    pic->setFrameShape(QFrame::StyledPanel);
    lblEstado = new QLabel(pic);
    Nombrar(lblEstado, "lblEstado", 0);
    lblEstado->setGeometry(RcPx(60, 30, 9225, 285));
    // The count and every total: in as many lines as the bar's width asks for.
    lblEstado->setWordWrap(true);
    lblEstado->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The bar is a plain frame without a class of its own, so its resize and layout events are
    // caught through eventFilter.
    pic->installEventFilter(this);

    // The tab order follows the criteria as they read.
    QList<QWidget*> orden = {Cbo,     Txt[0], Txt[2],  Txt[1],  cmdL[0], Txt[4],
                             cmdL[1], Txt[5], cmdL[2], Txt[12], cmdL[3], Txt[7]};
    // Boxes 3 and 6 and the province's name are not in the chain, since they are disabled and take
    // no focus.
    for (int g = 0; g < 2; ++g)
        for (int n = 0; n < 3; ++n)
            orden << Opt[static_cast<size_t>(g)][static_cast<size_t>(n)];
    for (const auto& par : IMPORTES)
        orden << Txt[static_cast<size_t>(par[0])] << Txt[static_cast<size_t>(par[1])];
    orden << cmd[intCMD_BUSCAR] << cmd[intCMD_IMPRIMIR] << cmd[intCMD_VACIAR] << cmd[intCMD_SALIR] << Lis;
    // Each control is linked to the one before it, hence the start at 1.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

// Centres the window over its owner and then keeps it within the owner's screen. The inner min
// holds back the right and bottom edges and the outer max is applied last, so a window larger than
// the screen keeps its top left corner visible. With a screen from 0 to 1919 and a window 1000
// wide, a left edge of 1200 becomes 919.
void F_CONSULTA_PER::CentrarSobre(const QWidget& p_Propietario) {
    const QRect rcPropietario = p_Propietario.frameGeometry();
    QRect rc = frameGeometry();
    rc.moveCenter(rcPropietario.center());
    if (const QScreen* pantalla = p_Propietario.screen()) {
        const QRect disponible = pantalla->availableGeometry();
        rc.moveLeft(std::max(disponible.left(), std::min(rc.left(), disponible.right() - rc.width())));
        rc.moveTop(std::max(disponible.top(), std::min(rc.top(), disponible.bottom() - rc.height())));
    }
    move(rc.topLeft());
}

// ---------------------------------------------------------------------------------------------
// Load, unload

void F_CONSULTA_PER::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. They must not load again, and neither must a second show() from the program.
    if (!evento->spontaneous() && !m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
}

QString F_CONSULTA_PER::strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const {
    return ObtenerMensaje(p_strGrupo, p_lngNumero, strIdioma);
}

// Runs once, inside the first show event. Each step handles its own exceptions, so trouble with
// captions or databases does not keep the later steps from running. Only a failed engine start
// ends the load early.
void F_CONSULTA_PER::Form_Load() {
    // 1.
    booActivo = true;
    booResultadoMostrado = false;
    // 2, 3. Captions, then the format of every bound box.
    try {
        // Without the screen manager the captions given in CrearControles stay as they are.
        if (goGestorPantallas) {
            if (const auto def = goGestorPantallas->Definicion(strNombre))
                def->booInicializarPantalla(*this, strIdioma, false);
            if (goGestorObjetos)
                goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
        }
    } catch (const std::exception&) {
    }
    // The criteria's captions whole in the window's language: a long one in a smaller type.
    for (QGroupBox* marco : {fra[0], fra[2]})
        for (QLabel* l : marco->findChildren<QLabel*>(QStringLiteral("lbl")))
            ApoyoVentanas::AjustarFuente(*l, l->font().pointSizeF());
    // The yes/no boxes are written by their groups only.
    Txt[intREPRESENTANTE]->setEnabled(false);
    Txt[intCEUTA]->setEnabled(false);

    // 4, 5.
    CargarCombos();
    // From here on a change in a box goes through the code checks of Txt_Change.
    booCargando = false;
    TxtD->setEnabled(false);

    // 6. The engine, over both databases opened shared and read-only.
    try {
        clsConsultas& c = *objConsultas;
        c.strIdioma = strIdioma;
        c.booApaisado = true;
        // Any language other than "C" takes the second query. Opt_Click makes the same split for
        // its words.
        c.strConsultaDatos =
            strIdioma == u"C" ? QStringLiteral("CONSULTA_PER_CAS") : QStringLiteral("CONSULTA_PER_EUS");
        c.StrFicheroINI = gstrFICHERO_INI;
        c.strTituloImpreso = strMensaje(QStringLiteral("LIS"), 1);
        c.strTituloNumRegs = strMensaje(QStringLiteral("LIS"), 2);
        c.strTituloModelo = strMensaje(QStringLiteral("LIS"), 3);
        ZJ05_GESBAS::MotorBD motor;
        ZJ05_GESBAS::ErrorBD error;
        c.DtbEscritura = motor.AbrirBaseDatos(strBDEscritura, false, true, error);
        // A database that does not open is reported and the load goes on, so the user can learn of
        // trouble with both in one go. Whether the screen can work is decided by booInicializar
        // below.
        if (!c.DtbEscritura) Informar(error.strDescripcion, strBDEscritura);
        c.DtbLectura = motor.AbrirBaseDatos(strBDLectura, false, true, error);
        if (!c.DtbLectura) Informar(error.strDescripcion, strBDLectura);
    } catch (const std::exception&) {
    }

    // 7.
    bool booIniciado = false;
    // An exception here counts as a failed start, because booIniciado is still false.
    try {
        booIniciado = objConsultas->booInicializar(*this, *Lis);
    } catch (const std::exception&) {
    }
    if (!booIniciado) {
        Plataforma::MsgBox(QStringLiteral("Error en la inicialización de la pantalla de consultas"),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico,
                           windowTitle());
        // The window stays open, but with m_booMotorListo unset the search, print, clear and sort
        // commands return at once. The exit button still works.
        return;
    }
    // Set only after a successful start, and from now on resizes and commands are passed to the
    // engine.
    m_booMotorListo = true;
    // 8. Both groups on "all"; with no key, no subkey.
    Opt[0][2]->setChecked(true);
    Opt[1][2]->setChecked(true);
    HabilitarSubclaveDiscapacidad(QString());
    FondoLista(false);
}

void F_CONSULTA_PER::CargarCombos() {
    try {
        // The combo and this collection must keep the same order, since Cbo_Click pairs them by
        // position. Filling the combo can already signal a new index while the collection is still
        // short; the range check in Cbo_Click covers that moment.
        colNifRetenedores.Vaciar();
        objConsultas->booCargarCombo(*Cbo, QStringLiteral("SELECT C020_NOMBRE, C010_NIF FROM LST01"),
                                     &colNifRetenedores);
        // The first entry is selected even when it was so before the list was filled.
        Cbo_Click();
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Cargar Combos"));
    }
}

void F_CONSULTA_PER::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    QWidget::closeEvent(evento);
}

// Does its work once, however many close events arrive. booActivo falls before the signal goes
// out, so whoever reacts to Descargada already finds the window inactive.
void F_CONSULTA_PER::Form_Unload() {
    if (m_booDescargado) return;
    m_booDescargado = true;
    booActivo = false;
    emit Descargada();
}

// Holds the caller in a local event loop while the window goes on taking input, until Form_Unload
// emits Descargada. If the window has already closed, that signal will not come again, so the
// method must return without entering the loop.
void F_CONSULTA_PER::EsperarCierre() {
    if (!booActivo) return;
    QEventLoop bucle;
    connect(this, &F_CONSULTA_PER::Descargada, &bucle, &QEventLoop::quit);
    if (booActivo) bucle.exec();
}

void F_CONSULTA_PER::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Earlier resizes, such as the one in the constructor, come before the engine has been given
    // the window and its list.
    if (!m_booMotorListo) return;
    try {
        objConsultas->Resize(*this);
    } catch (const std::exception&) {
    }
}

void F_CONSULTA_PER::keyPressEvent(QKeyEvent* evento) {
    // Enter that no control took (clsEnterComoTab takes those of the controls) moves on too.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        int16_t intTecla = 13;
        B_Utilidades_Comun::EnviarTecla_Tab(intTecla);
        evento->accept();
        return;
    }
    // Escape leaves the screen as its exit button does (an open list or box has taken its own).
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        cmd_Click(intCMD_SALIR);
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool F_CONSULTA_PER::eventFilter(QObject* objeto, QEvent* evento) {
    // The status bar widened by the layout, or its text changed (a label asks its parent for a
    // new layout then).
    if (objeto == pic && (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest))
        AjustarLineaEstado();
    // The base filter does not consume the event, so the bar still handles it itself.
    return QWidget::eventFilter(objeto, evento);
}

// Fits the status bar to its text: joins the words of each total, measures the height needed at
// the present width, then moves the border between list and bar.
void F_CONSULTA_PER::AjustarLineaEstado() {
    // Changing the bar's geometry below can send a resize event that leads back here through
    // eventFilter; the flag stops that inner call. A layout request that arrives later finds the
    // text already joined and no height left to change, so the process settles.
    if (m_booAjustandoEstado || !pic || !lblEstado || !Lis) return;
    m_booAjustandoEstado = true;
    // Two blanks part the count and the totals: the line breaks there only, never inside a total.
    const QString strTexto = lblEstado->text();
    QString strUnido = strTexto;
    // A lone blank becomes a no-break space, while blanks next to another blank stay as they are.
    // In "5 filas  Total 12" the blanks after "5" and "Total" are replaced and the pair in the
    // middle is still a place to break. A second pass over the result changes nothing.
    for (qsizetype i = 0; i < strUnido.size(); ++i)
        if (strUnido[i] == u' ' && (i == 0 || strUnido[i - 1] != u' ') &&
            (i + 1 == strUnido.size() || strUnido[i + 1] != u' '))
            strUnido[i] = QChar(0x00A0);
    if (strUnido != strTexto) lblEstado->setText(strUnido);
    const int intIzquierda = ApoyoVentanas::Px(60);
    const int intArriba = ApoyoVentanas::Px(30);
    const int intAltoDiseno = ApoyoVentanas::Px(285);
    const int intAncho = std::max(1, pic->width() - 2 * intIzquierda);
    // The bar never goes below its design height, and an empty text is not measured at all.
    const int intAlto = lblEstado->text().isEmpty()
                            ? intAltoDiseno
                            : std::max(intAltoDiseno, lblEstado->heightForWidth(intAncho));
    const int intExtra = intAlto - intAltoDiseno;
    // Only the difference from the extra height already applied is moved. If a second line needs
    // 15 pixels, d is 15: the bar starts 15 higher and grows by 15, so its bottom edge stays put,
    // and the list loses 15. When the text fits one line again, d is -15 and everything goes back.
    if (const int d = intExtra - m_intAltoEstadoExtra; d != 0) {
        pic->setGeometry(pic->x(), pic->y() - d, pic->width(), pic->height() + d);
        Lis->resize(Lis->width(), Lis->height() - d);
        m_intAltoEstadoExtra = intExtra;
    }
    lblEstado->setGeometry(intIzquierda, intArriba, intAncho, intAlto);
    m_booAjustandoEstado = false;
}

// ---------------------------------------------------------------------------------------------
// Buttons, combo, groups, list

void F_CONSULTA_PER::FondoLista(bool p_booResultado) {
    QPalette paleta = Lis->palette();
    paleta.setColor(QPalette::Base, QColor(p_booResultado ? rgbBLANCO : rgbAMARILLO_CLARO));
    Lis->setPalette(paleta);
}

void F_CONSULTA_PER::cmd_Click(int intIndice) {
    // The focus-loss rule of the box being left finishes first (it may open a list).
    QCoreApplication::processEvents();
    try {
        switch (intIndice) {
        case intCMD_BUSCAR:
            if (!m_booMotorListo) return;
            booResultadoMostrado = true;
            // Printing replaces this title with a text of its own, so each search has to set it
            // again.
            objConsultas->strTituloNumRegs = strMensaje(QStringLiteral("LIS"), 2);
            objConsultas->booCargarListView(*this, *Lis, -1, false);
            // Called directly so that the bar fits the new text without waiting for the queued
            // layout event.
            AjustarLineaEstado();
            // Back from the progress window (not every platform gives the activation back).
            activateWindow();
            FondoLista(true);
            break;
        case intCMD_IMPRIMIR:
            if (!m_booMotorListo) return;
            // The heading joins message 50, the number in the withholder's box and the name in the
            // combo, with one blank between them.
            objConsultas->strTituloImpreso = T::Trim(strMensaje(QStringLiteral("PAN"), 50)) + u' ' +
                                             T::Trim(Txt[intNIF]->Text()) + u' ' + Cbo->currentText();
            objConsultas->strTituloNumRegs = T::Trim(strMensaje(QStringLiteral("PAN"), 51));
            // Where its file went, once the listing is printed.
            BFG_IMP::booImprimirConAvisoPDF([this] { return objConsultas->booImprimirListView(*this, *Lis); },
                                            clsConsultas::strCarpetaPDFDefecto(), false, strIdioma);
            break;
        case intCMD_SALIR:
            // Leads through closeEvent to Form_Unload, which ends the wait in EsperarCierre.
            close();
            break;
        case intCMD_VACIAR:
            if (!m_booMotorListo) return;
            objConsultas->VaciarCampos(*this, *Lis);
            cmd[intCMD_IMPRIMIR]->setEnabled(false);
            FondoLista(false);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
    }
}

void F_CONSULTA_PER::Cbo_Click() {
    const int n = Cbo->currentIndex();
    // The index is -1 when nothing is selected, and it can run ahead of the collection while the
    // combo is being filled.
    if (n < 0 || n >= colNifRetenedores.Count()) return;
    // The combo counts from 0 and the collection from 1: the third name has index 2 and its number
    // is Item(3).
    const QString strNif = colNifRetenedores.Item(n + 1).strCStr();
    // With the same number already in the box, the shown result still holds and must not be marked
    // as out of date.
    if (strNif == Txt[intNIF]->Text()) return;
    Txt[intNIF]->setText(strNif);
    cmd[intCMD_IMPRIMIR]->setEnabled(false);
}

void F_CONSULTA_PER::Opt_Click(int intGrupo, int intIndice) {
    static const QString palabras[2][2] = {{QStringLiteral("Si"), QStringLiteral("No")},
                                           {QStringLiteral("Bai"), QStringLiteral("Ez")}};
    // Index 2, "all", gives an empty box, which means no criterion. It is tested first because the
    // table has columns for 0 and 1 only. With language "E" and index 1 the word is "Ez".
    const QString strPalabra = intIndice >= 2 ? QString() : palabras[strIdioma == u"C" ? 0 : 1][intIndice];
    Txt[intGrupo == 0 ? intREPRESENTANTE : intCEUTA]->setText(strPalabra);
}

void F_CONSULTA_PER::Lis_ColumnClick(int intColumna) {
    if (!m_booMotorListo) return;
    try {
        // Header sections count from 0, the engine's columns from 1: a click on the first header
        // sorts by column 1.
        objConsultas->OrdenarList(*this, *Lis, static_cast<int16_t>(intColumna + 1));
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------------------------
// Code lists

bool F_CONSULTA_PER::booListaBoton(int intIndice, QString& p_strLista, QString& p_strPropiedad,
                                   int32_t& p_lngTitulo, int32_t& p_lngAncho) const {
    // Gives the list behind each "..." button, the property whose box receives the code, the
    // number of the title message and the width. The output values count only when the result is
    // true.
    switch (intIndice) {
    case 0:
        p_strLista = strPROVINCIAS;
        p_strPropiedad = strPRO_COD;
        p_lngTitulo = 29;
        p_lngAncho = 0;
        return true;
    case 1:
        p_strLista = strCLAVES;
        p_strPropiedad = strCLAVE_PER;
        p_lngTitulo = 31;
        p_lngAncho = 8250;
        return true;
    case 2: {
        // The subkey's list depends on what the key box holds at this moment, so the same button
        // can give different lists. False means that the key has no subkeys; Txt_Change asks with
        // index 2 for that reason.
        ApoyoVentanas::ListaSubclave l;
        if (ApoyoVentanas::booListaSubclave(Txt[intCLAVE]->Text(), l)) {
            p_strLista = l.strLista;
            p_strPropiedad = strSUBCLAVE;
            p_lngTitulo = l.lngTitulo;
            p_lngAncho = l.lngAncho;
            return true;
        }
        return false;
    }
    case 3:
        p_strLista = strDISCAPACIDAD;
        p_strPropiedad = strDISCAPACIDAD;
        p_lngTitulo = 52;
        p_lngAncho = 7100;
        return true;
    default:
        return false;
    }
}

// Gives 1 for a code in the list, 0 for one that is not, and -1 when the check could not run.
// Callers treat -1 differently: for a key it changes nothing, while the subkey and disability
// boxes open their list for anything but 1.
int F_CONSULTA_PER::intComprobar(const QString& p_strLista, const QString& p_strCodigo) const {
    const auto lista = Lista(p_strLista);
    if (!goValidaciones || !lista) return -1;
    bool booEsta = false;
    const bool booCorrio = p_strLista == strCLAVES
                               ? goValidaciones->booValidarCodClavePercepcion(*lista, p_strCodigo, booEsta)
                               : goValidaciones->booValidarCodSubclave(*lista, p_strCodigo, booEsta);
    if (!booCorrio) return -1;
    return booEsta ? 1 : 0;
}

ctlTextBox* F_CONSULTA_PER::CajaPropiedad(const QString& p_strPropiedad) {
    // The result is null without a screen manager, when the property has no control, or when that
    // control is not a ctlTextBox, so callers must test it.
    QObject* control = nullptr;
    if (!goGestorPantallas ||
        !goGestorPantallas->booObtenerReferenciaControl(*this, strNombre, strOBJETO, p_strPropiedad, control))
        return nullptr;
    return qobject_cast<ctlTextBox*>(control);
}

// Opens a code list and writes the chosen code into its box. Besides the buttons, Txt_Change and
// Txt_LostFocus call it when a typed code is not accepted. Writing the box raises its change
// signal, so the choice passes through Txt_Change in turn; that is how a key picked here resets
// and enables the subkey.
void F_CONSULTA_PER::cmdL_Click(int intIndice) {
    const QString strTitulo = QStringLiteral("Cmdl_click");
    try {
        if (!goGestorPantallas) {
            Informar(strERR_SIN_OBJETO, strTitulo);
            return;
        }
        // 1, 2. A subkey list needs a key, and a valid one when a subkey is filled.
        if (intIndice == 2) {
            const QString strClave = T::Trim(Txt[intCLAVE]->Text());
            if (strClave.isEmpty()) {
                Plataforma::MsgBox(strMensaje(QStringLiteral("VAL"), 3), Plataforma::BotonesDialogo::Aceptar,
                                   Plataforma::IconoDialogo::Informacion, gstrTITULO);
                goGestorPantallas->Enfocar(strOBJETO, strCLAVE_PER, *this, strNombre);
                return;
            }
            // Only a definite "not in the list" stops here; a check that could not run lets the
            // subkey list open.
            if (!T::Trim(Txt[intSUBCLAVE]->Text()).isEmpty() && intComprobar(strCLAVES, strClave) == 0) {
                Plataforma::MsgBox(strMensaje(QStringLiteral("VAL"), 6), Plataforma::BotonesDialogo::Aceptar,
                                   Plataforma::IconoDialogo::Informacion, gstrTITULO);
                goGestorPantallas->Enfocar(strOBJETO, strCLAVE_PER, *this, strNombre);
                return;
            }
        }
        QString strLista, strPropiedad;
        int32_t lngTitulo = 0, lngAncho = 0;
        // A key without subkeys has no list to show.
        if (!booListaBoton(intIndice, strLista, strPropiedad, lngTitulo, lngAncho)) return;
        const auto lista = Lista(strLista);
        if (!lista) return;

        // 3.
        // Opened on the box's value.
        const ctlTextBox* cajaLista = CajaPropiedad(strPropiedad);
        QString strCodigo = cajaLista ? cajaLista->Text() : QString(), strDescripcion;
        // strCodigo works both ways: it goes in with the box's present value and comes back with
        // the chosen code.
        const bool booAceptado = goGestorPantallas->booDesplegarListaDescripciones(
            lista, strIdioma, strCodigo, strDescripcion, strMensaje(QStringLiteral("PAN"), lngTitulo),
            lngAncho, 0, true, QString(), QString());
        activateWindow();
        // After a cancelled list the box keeps its text and gets the focus back.
        if (!booAceptado) {
            goGestorPantallas->Enfocar(strOBJETO, strPropiedad, *this, strNombre);
            return;
        }
        // 4, 5.
        ctlTextBox* caja = CajaPropiedad(strPropiedad);
        if (!caja) return;
        // Only the province has a second box for the description.
        if (intIndice == 0) TxtD->setText(strDescripcion);
        caja->setText(strCodigo);
        caja->setstrCodigo(strCodigo);
        // 6.
        if (!booNoEnfocar) caja->Enfocar();
        // The request to leave the focus alone lasts for one choice. Txt_LostFocus makes it
        // because focusing the province box again would pull the user back to the box just left.
        booNoEnfocar = false;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
}

// ---------------------------------------------------------------------------------------------
// Criteria boxes

bool F_CONSULTA_PER::booBuscarProvincia(const QString& p_strTexto, QString& p_strDescripcion) {
    int32_t lngCodigo = 0;
    if (!Variante(T::Trim(p_strTexto)).booCLng(lngCodigo)) lngCodigo = 0;
    // Cleared before the search because an empty description is what tells the caller that nothing
    // was found.
    p_strDescripcion.clear();
    BuscarCampo(p_strDescripcion, strPROVINCIAS, strIdioma, lngCodigo, true);
    return !p_strDescripcion.isEmpty();
}

// Marks the present result as out of date without touching its rows. Emptying the status text also
// makes the label ask for a new layout, which brings a bar of several lines back to its design
// height.
void F_CONSULTA_PER::CriterioCambiado() {
    if (booResultadoMostrado) {
        booResultadoMostrado = false;
        FondoLista(false);
    }
    lblEstado->setText(QString());
    cmd[intCMD_IMPRIMIR]->setEnabled(false);
}

void F_CONSULTA_PER::Txt_Change(int intIndice) {
    if (intIndice < 0 || intIndice >= intCAJAS) return;
    // While the program itself writes the boxes, the code checks are skipped and no list can open.
    // CriterioCambiado at the end runs in both cases.
    if (!booCargando) {
        booCriterioCambiado = true;
        try {
            const QString strTexto = T::Trim(Txt[static_cast<size_t>(intIndice)]->Text());
            switch (intIndice) {
            case intPROVINCIA:
                if (!strTexto.isEmpty()) {
                    QString strDescripcion;
                    if (booBuscarProvincia(strTexto, strDescripcion)) {
                        TxtD->setText(strDescripcion);
                    } else {
                        // The rejected code is removed before the list opens, so the list starts
                        // from an empty box. Emptying it raises a nested change that takes the
                        // empty branch below.
                        Txt[intPROVINCIA]->setText(QString());
                        TxtD->setText(QString());
                        cmdL_Click(0);
                    }
                } else {
                    TxtD->setText(QString());
                }
                break;
            case intCLAVE:
                if (strTexto.isEmpty()) {
                    Txt[intSUBCLAVE]->setText(QString());
                    Txt[intDISCAPACIDAD]->setText(QString());
                    HabilitarSubclaveDiscapacidad(QString());
                } else {
                    // A new key: Ceuta or Melilla back to "all", box and buttons alike.
                    if (!T::Trim(Txt[intCEUTA]->Text()).isEmpty() || !Opt[1][2]->isChecked())
                        Opt[1][2]->setChecked(true);
                    // A result of -1, where the check could not run, falls through both branches
                    // and leaves subkey and disability as they were.
                    const int intEsta = intComprobar(strCLAVES, strTexto);
                    if (intEsta == 0) {
                        // The list gives a valid key, whose change does the rest.
                        cmdL_Click(1);
                    } else if (intEsta == 1) {
                        // Subkeys belong to their key's list, so the old values are dropped before
                        // the new key decides which boxes are enabled.
                        Txt[intSUBCLAVE]->setText(QString());
                        Txt[intDISCAPACIDAD]->setText(QString());
                        HabilitarSubclaveDiscapacidad(strTexto);
                    }
                }
                break;
            case intSUBCLAVE:
                // An empty subkey is not checked; otherwise emptying it from the key's branch
                // could open its list.
                if (!strTexto.isEmpty()) {
                    QString strLista, strPropiedad;
                    int32_t lngTitulo = 0, lngAncho = 0;
                    // Checked against its key's list; a key without subkeys has none to check.
                    if (booListaBoton(2, strLista, strPropiedad, lngTitulo, lngAncho) &&
                        intComprobar(strLista, strTexto) != 1)
                        cmdL_Click(2);
                }
                break;
            case intDISCAPACIDAD:
                if (intComprobar(strDISCAPACIDAD, strTexto) != 1) cmdL_Click(3);
                break;
            default:
                break;
            }
        } catch (const std::exception&) {
        }
    }
    CriterioCambiado();
}

// Completes the province code when its box is left, then reformats all the bound boxes, whichever
// one lost the focus.
void F_CONSULTA_PER::Txt_LostFocus(int intIndice) {
    try {
        // 1. The province's code, looked up again and written with two digits.
        if (intIndice == intPROVINCIA) {
            const QString strTexto = T::Trim(Txt[intPROVINCIA]->Text());
            if (strTexto.isEmpty()) {
                TxtD->setText(QString());
            } else {
                int32_t lngCodigo = 0;
                if (!Variante(strTexto).booCLng(lngCodigo)) lngCodigo = 0;
                // Zero stands for a text that is no number as well as for a typed 0. The list
                // opens at once, with the request not to take the focus back.
                if (lngCodigo == 0) {
                    booNoEnfocar = true;
                    cmdL_Click(0);
                }
                QString strDescripcion;
                // Read again, because the list may just have put a code in the box.
                const QString strCodigo = T::Trim(Txt[intPROVINCIA]->Text());
                if (!strCodigo.isEmpty() && booBuscarProvincia(strCodigo, strDescripcion)) {
                    int32_t lngHallado = 0;
                    Variante(strCodigo).booCLng(lngHallado);
                    // A typed 4 is written back as "04".
                    Txt[intPROVINCIA]->setText(T::CerosIzquierda(lngHallado, 2));
                    TxtD->setText(strDescripcion);
                } else {
                    Txt[intPROVINCIA]->setText(QString());
                    TxtD->setText(QString());
                    // Only once: a list just cancelled is not shown again.
                    if (lngCodigo != 0) cmdL_Click(0);
                }
                booNoEnfocar = false;
            }
        }
    } catch (const std::exception&) {
    }
    // 2. Every box shows its value in its field format.
    if (!booCriterioCambiado) return;
    Coleccion datos;
    PAN_MEM(datos);
    MEM_PAN(datos);
}

void F_CONSULTA_PER::PAN_MEM(Coleccion& p_Datos) {
    try {
        if (!goGestorPantallas || !goGestorObjetos) {
            Informar(strERR_SIN_OBJETO, QStringLiteral("PAN->MEM"));
            return;
        }
        auto rec = std::make_shared<Coleccion>();
        // The engine prepares a new record, which is filed in p_Datos under the object's name.
        // That must happen before booPAN_MEM, which receives only p_Datos and reads the boxes into
        // it.
        objConsultas->booNUEVO(strOBJETO, *rec);
        p_Datos.Vaciar();
        p_Datos.booAgregar(Variante(rec), strOBJETO);
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("PAN->MEM"));
    }
}

void F_CONSULTA_PER::MEM_PAN(const Coleccion& p_Datos) {
    // Keeps the writes below from being taken for typing, which would check codes and open lists
    // in the middle of a reformat.
    booCargando = true;
    try {
        // An amount of zero typed is a criterion: the record shows it as an empty box, which is
        // none, so those boxes show the zero amount instead.
        std::vector<int> ceros;
        // The zeros must be noted before booMEM_PAN overwrites the boxes. If box 8 holds "0",
        // index 8 is kept, the record empties the box, and the last loop writes the zero amount
        // into it. A box that was empty is not noted and stays empty.
        for (const auto& par : IMPORTES)
            for (int i : par)
                if (const QString s = T::Trim(Txt[static_cast<size_t>(i)]->Text());
                    !s.isEmpty() && FuncConversionYColecciones::curPAN_MEM_Currency(s, 2).booEsCero())
                    ceros.push_back(i);
        if (goGestorPantallas && goGestorObjetos) {
            if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
                interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
        }
        for (int i : ceros)
            Txt[static_cast<size_t>(i)]->setText(
                FuncConversionYColecciones::strMEM_PAN_Currency(Plataforma::Moneda(), true, 2, true));
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("MEM->PAN"));
    }
    // Reached after a caught error too. If the flag stayed set, later typing would go unchecked.
    booCargando = false;
}

void F_CONSULTA_PER::HabilitarCampo(const QString& p_strPropiedad, bool p_booHabilitar) {
    try {
        // Without a screen manager the field keeps the state it has.
        if (!goGestorPantallas) return;
        if (p_booHabilitar)
            goGestorPantallas->Habilitar(strOBJETO, p_strPropiedad, *this, strNombre);
        else
            goGestorPantallas->DesHabilitar(strOBJETO, p_strPropiedad, *this, strNombre);
    } catch (const std::exception&) {
    }
}

void F_CONSULTA_PER::HabilitarSubclaveDiscapacidad(const QString& p_strClave) {
    try {
        const QString k = T::Trim(p_strClave);
        // An empty key turns the subkey off and leaves disability on. "A" gives the same, "B"
        // turns both on, "E" turns both off, and "F", found in neither list, turns on only the
        // subkey.
        const bool booSubclave = !k.isEmpty() && !booEn(k, {u"A", u"C", u"E", u"J", u"K", u"M"});
        const bool booDiscapacidad = k.isEmpty() || booEn(k, {u"A", u"B", u"C", u"M"});
        HabilitarCampo(strSUBCLAVE, booSubclave);
        // The list button is hidden rather than disabled, so a field that does not apply offers no
        // list to open.
        cmdL[2]->setVisible(booSubclave);
        HabilitarCampo(strDISCAPACIDAD, booDiscapacidad);
        cmdL[3]->setVisible(booDiscapacidad);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("DesHabilitacion Subclave discapacidad"));
    }
}

} // namespace PAZ83
