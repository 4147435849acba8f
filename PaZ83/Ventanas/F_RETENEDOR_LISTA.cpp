/*
 * Shows the withholders in a list control beside a column of command buttons, and runs each
 * command on the selected row. A click or double-click enters Cmd_Click, which checks the
 * selection, takes the record lock where one is needed, runs the command's method and then
 * restores the window, the locks and the focus. The record windows hand back a saved record set
 * and an accepted flag, which Refrescar turns into a reload and a new position. The first show
 * loads the list, and the first activation after it selects the opener's NIF. The flag
 * m_booEnComando, shared by the commands and closeEvent, keeps commands from overlapping.
 */
#include "F_RETENEDOR_LISTA.h"

#include "ApoyoVentanas.h"
#include "ComandosMdi.h"
#include "BFG_FIC.h"
#include "B_Ventanas.h"
#include "DialectoSQL.h"
#include "Dialogos.h"
#include "F_DECLARACIONZ83.h"
#include "F_NIF.h"
#include "F_RETENEDOR.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "Sistema.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsPerceptor.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"
#include "ctrlLista.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace PAZ83 {

using ApoyoVentanas::BotonComando;
using ApoyoVentanas::CentrarMarco;
using ApoyoVentanas::CrearMarcoLista;
using ApoyoVentanas::CrearTituloLista;
using ApoyoVentanas::Informar;
using ApoyoVentanas::PonerFuente;
using ApoyoVentanas::Px;
using ApoyoVentanas::RcPx;
using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;

namespace {

const QString strPANTALLA = QStringLiteral("F_RETENEDOR_LISTA");
const QString strLISTA = QStringLiteral("LST01_ITEM");
// One name with several uses: the key in the Datos collections, the object name given to
// goGestorObjetos, the lock name given to the network manager and the table name given to F_NIF.
// Changing it for one use changes the others.
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
// The NIF's name as a column of the list and of its selection collections. Loaded records hold the
// same value under the property "NIF", so the two names are not interchangeable.
const QString strCAMPO_NIF = QStringLiteral("C010_NIF");

// Releases this workstation's withholder locks.
void Desbloquear() {
    // Without a network manager Cmd_Click takes no lock either, so there is nothing to release.
    if (goGestorRed) goGestorRed->Desbloquear(strRETENEDOR, QString());
}

} // namespace

F_RETENEDOR_LISTA::F_RETENEDOR_LISTA(QWidget* parent)
    : QWidget(parent), m_Retenedor(std::make_unique<clsRetenedor>()),
      m_Declaracion(std::make_unique<clsDeclaracion>()), m_Perceptor(std::make_unique<clsPerceptor>()) {
    setObjectName(strPANTALLA);
    setWindowTitle(QStringLiteral("Lista de Declarantes_"));
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    resize(Px(8550), Px(5730));
    CrearControles();
    // Enter on a focused button presses it, as in the record windows.
    ZJ05_GESPRE::B_Ventanas::IntroPulsaBotones(*this);
}

// Both calls need child widgets that still exist here: Qt deletes the children later, in the base
// class destructor. The main window gets its menus back first, then the list control is told to
// finish.
F_RETENEDOR_LISTA::~F_RETENEDOR_LISTA() {
    MenuPropio(false);
    if (m_grdRetenedores) m_grdRetenedores->Terminar();
}

void F_RETENEDOR_LISTA::MenuPropio(bool p_booActivo) {
    if (m_MnuVacip) m_MenuPropio.Poner(*this, *m_MnuVacip, p_booActivo);
}

void F_RETENEDOR_LISTA::CrearControles() {
    m_Fra = CrearMarcoLista(*this, QRect(45, 90, 8415, 5565));
    m_lblTitulo = CrearTituloLista(*m_Fra, QStringLiteral("Lista de Declarantes_"), 7935, m_imgEscudo);

    m_lblDat = new QLabel(m_Fra);
    m_lblDat->setObjectName(QStringLiteral("lblDat"));
    m_lblDat->setProperty("Index", 0);
    m_lblDat->move(Px(210), Px(675));
    PonerFuente(*m_lblDat, 9.75, true);

    m_grdRetenedores = new ctrlLista(m_Fra);
    m_grdRetenedores->setObjectName(QStringLiteral("grdRetenedores"));
    m_grdRetenedores->move(Px(135), Px(690));
    // The size is passed as it stands, while the position goes through Px. In these units the list
    // spans 135 to 6885 across, which leaves 105 before the buttons at 6990, and ends at 5460
    // inside the frame's height of 5565.
    m_grdRetenedores->EstablecerTamaño(6750, 4770);
    {
        // What the window stores of the control: the size of its list area.
        Coleccion bolsa;
        bolsa.booAgregar(Variante(int32_t{6435}), QStringLiteral("WidthLista"));
        bolsa.booAgregar(Variante(int32_t{3670}), QStringLiteral("HeightLista"));
        m_grdRetenedores->LeerPropiedades(bolsa);
    }
    // A double-click on the list runs the change command through Cmd_Click, so it meets the same
    // selection and lock checks as the button.
    connect(m_grdRetenedores, &ctrlLista::DblClick, this, [this] { Cmd_Click(1); });
    connect(m_grdRetenedores, &ctrlLista::BeforePrint, this, [this] { grdRetenedores_BeforePrint(); });

    struct Boton {
        int indice;
        int y;
        int alto;
        const char* texto;
    };
    // Rows stand in screen order, while the first number is the command index that Cmd_Click
    // switches on. A plain button is 405 high on a step of 450, leaving a gap of 45; the summary
    // button is 885 high, so it ends at 3780 and the next starts at 3825. A new command also needs
    // room in m_Cmd, a case in booComandoDisponible and a place in the tab order below.
    const Boton botones[] = {{0, 1020, 405, "&Nuevo_"},
                             {1, 1470, 405, "&Modificar_"},
                             {5, 1920, 405, "Modificar &Nif_"},
                             {2, 2370, 405, "&Borrar_"},
                             {3, 2895, 885, "&Resumen retenciones e ingresos a cuenta_"},
                             {6, 3825, 405, "&Perceptores_"},
                             {7, 4290, 405, "&Otras Opciones_"},
                             {4, 4950, 405, "&Salir_"}};
    for (const Boton& b : botones) {
        auto* cmd = new BotonComando(QString::fromUtf8(b.texto), m_Fra);
        cmd->setObjectName(QStringLiteral("Cmd"));
        cmd->setProperty("Index", b.indice);
        cmd->setGeometry(RcPx(6990, b.y, 1275, b.alto));
        // The list control disables the commands that need a row while it has none.
        cmd->setEnabled(booComandoDisponible(b.indice));
        // The handler captures a copy of the index, because b refers to an element of a local
        // array that is gone once this method returns.
        const int indice = b.indice;
        connect(cmd, &QPushButton::clicked, this, [this, indice] { Cmd_Click(indice); });
        m_Cmd[static_cast<size_t>(b.indice)] = cmd;
    }
    // The list (its picture buttons, then its rows), then the commands from top to bottom.
    setTabOrder(m_grdRetenedores, m_Cmd[0]);
    QWidget* anterior = m_Cmd[0];
    // Follows the order of the buttons on screen, not their indexes; button 0 is already linked
    // behind the list.
    for (int i : {1, 5, 2, 3, 6, 7, 4}) {
        setTabOrder(anterior, m_Cmd[static_cast<size_t>(i)]);
        anterior = m_Cmd[static_cast<size_t>(i)];
    }

    // The window's menus: an empty entry in place of the main window's menu bar, and the hidden
    // menu of attached documents that the command "Otras Opciones" shows as a pop-up.
    m_MnuVacip = new QMenu(this);
    m_MnuVacip->setObjectName(QStringLiteral("MnuVacip"));
    m_mnuOtrasOpciones = new QMenu(QStringLiteral("&Otras Opciones_"), this);
    m_mnuOtrasOpciones->setObjectName(QStringLiteral("mnuOtrasOpciones"));
    // The entries count from 1, so element 0 of the array stays null. The index travels to
    // mnuDAdjuntos_Click, which turns it into the document to open. Entry 1 is created but hidden.
    for (int i = 1; i <= 3; ++i) {
        auto* accion = m_mnuOtrasOpciones->addAction(QString());
        accion->setObjectName(QStringLiteral("mnuDAdjuntos"));
        accion->setProperty("Index", i);
        accion->setVisible(i != 1);
        connect(accion, &QAction::triggered, this, [this, i] { mnuDAdjuntos_Click(i); });
        m_mnuDAdjuntos[static_cast<size_t>(i)] = accion;
    }
}

// Returns null for an index outside 0 to 7, so a caller that passes a variable index must check
// the result.
QPushButton* F_RETENEDOR_LISTA::Cmd(int p_intIndex) const {
    return p_intIndex >= 0 && p_intIndex < 8 ? m_Cmd[static_cast<size_t>(p_intIndex)] : nullptr;
}

// Consulted when the buttons are created, when they are tied to the list and again in Cmd_Click,
// so an unknown index is refused there before any lock is taken.
bool F_RETENEDOR_LISTA::booComandoDisponible(int p_intIndex) {
    switch (p_intIndex) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

// Climbs the parent chain until it meets an MDI area. The result is null when the window is shown
// on its own; Modificar then passes null on, and Perceptores gives up.
QMdiArea* F_RETENEDOR_LISTA::Area() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w)) return area;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Load, activation, resize

void F_RETENEDOR_LISTA::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // A window can be shown many times, but loading and the signal connections below must happen
    // once. The flag is set before Form_Load so that activations arriving from then on are
    // accepted by event().
    if (m_booCargado) return;
    m_booCargado = true;
    Form_Load();
    // Inside the main window the child window's activation is its sub-window's.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates nuevo) {
                    if (nuevo & Qt::WindowActive) Form_Activate();
                });
        if (QMdiArea* area = Area()) {
            // The signal carries the newly active sub-window, or null when none is active. Both
            // another window and null differ from sub, so in either case the main window's menus
            // come back.
            connect(area, &QMdiArea::subWindowActivated, this,
                    [this, sub](QMdiSubWindow* activa) { MenuPropio(activa == sub); });
            // Sets the starting state, since this sub-window may have become active before the
            // connection above existed.
            MenuPropio(area->activeSubWindow() == sub);
        }
    }
    // The first activation, once the window is up.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool F_RETENEDOR_LISTA::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate && m_booCargado) Form_Activate();
    return QWidget::event(evento);
}

// Prepares the list in a fixed order: settings, databases and display options first, then its
// definition, then its rows. The opener must have set strIdioma before showing the window, because
// the captions and the list take their language here.
void F_RETENEDOR_LISTA::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga Formulario");
    // 1. Captions in the window's language; not centred.
    ApoyoVentanas::booPonerPantalla(*this, strPANTALLA, strIdioma, strTitulo);
    m_lblDat->adjustSize();

    // 2. The list.
    ctrlLista& lista = *m_grdRetenedores;
    lista.setFicheroINI(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI));
    lista.setObjFormulario(this);
    lista.setIdioma(strIdioma);
    // The commands that act on a row are tied to the list. New (0) and exit (4) are left out, so
    // they stay usable when the list is empty.
    for (int16_t n : {1, 2, 5, 3, 6, 7})
        if (booComandoDisponible(n)) lista.AddControlDependiente(QStringLiteral("Cmd"), n);
    if (goInterfazAlmacLectura) lista.setBDRead(goInterfazAlmacLectura->Dtb());
    if (goInterfazAlmacEscritura) lista.setBDWrite(goInterfazAlmacEscritura->Dtb());
    if (!lista.BDRead() || !lista.BDWrite())
        Informar(QStringLiteral("No hay conexión con las bases de datos."), strTitulo);
    lista.setRows(18);
    lista.setVisibleNReg(true);
    lista.setVisibleSel(false);
    lista.ConfigurarLista(strLISTA);
    lista.CargarDatos();

    // 3.
    m_booPrimeraActivacion = true;
    Form_Resize();
}

// Can be called by the sub-window's state change, by the window's own activation event and by the
// timer set at the first show. The record count caption is renewed on each call; the opener's
// selection is applied only once.
void F_RETENEDOR_LISTA::Form_Activate() {
    QCoreApplication::processEvents();
    m_grdRetenedores->setStrNumRegistros(
        Plataforma::Texto::Trim(ObtenerMensaje(QStringLiteral("GRP"), 8, strIdioma)));
    // The flag is cleared before events are processed again below, so an activation nested in that
    // processing returns here and does not position the list a second time.
    if (!m_booPrimeraActivacion) return;
    m_booPrimeraActivacion = false;
    if (!booSeleccionar) return;
    QCoreApplication::processEvents();
    Plataforma::Sleep(100);
    auto sel = Coleccion::Nueva();
    // The selection collection is prepared by the list control first, then its NIF column is
    // filled in, and only then is it used to position the list.
    m_grdRetenedores->InicializarColeccionSeleccion(*sel);
    ctrlLista::ModificarCampoElementoSel(*sel, strCAMPO_NIF, strNif);
    m_grdRetenedores->Posicionar(sel);
}

void F_RETENEDOR_LISTA::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void F_RETENEDOR_LISTA::Form_Resize() {
    // The pointers start null and are filled by CrearControles, so a resize handled before that
    // has nothing to centre.
    if (!m_Fra || !m_Cmd[0]) return;
    // Centred, a button's height above the middle; never pushed out of the window.
    CentrarMarco(*this, *m_Fra, m_Cmd[0]->height());
}

void F_RETENEDOR_LISTA::closeEvent(QCloseEvent* evento) {
    // A command in progress still needs this window.
    if (m_booEnComando) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

// Runs just before the list prints. The title and subtitle are read from the labels at that
// moment, so the printout carries the captions the window shows in its current language.
void F_RETENEDOR_LISTA::grdRetenedores_BeforePrint() {
    ctrlLista& lista = *m_grdRetenedores;
    lista.setTipoImpresion(1);
    lista.setStrTituloImpresion(m_lblTitulo->text());
    lista.setStrTituloModelo(QStringLiteral("Z83"));
    lista.setStrSubTituloImpresion(m_lblDat->text());
    lista.setIntTamañoFuenteImpresion(9);
}

// ---------------------------------------------------------------------------------------------
// Commands

bool F_RETENEDOR_LISTA::booNifSeleccionado(QString& strNifSel) const {
    // Cleared first, so a false result leaves an empty NIF and never an earlier one.
    strNifSel.clear();
    const ctrlLista& lista = *m_grdRetenedores;
    if (lista.Rows() < 1 || lista.lngNumRegistros() < 1) return false;
    const std::shared_ptr<Coleccion> sel = lista.colElementoSeleccionado();
    if (!sel || sel->booVacia()) return false;
    strNifSel = sel->Item(strCAMPO_NIF).strCStr();
    return true;
}

void F_RETENEDOR_LISTA::Mensaje(const QString& strGrupo, int32_t lngNumero) const {
    Informar(ObtenerMensaje(strGrupo, lngNumero, strIdioma), m_lblTitulo->text());
}

void F_RETENEDOR_LISTA::Cmd_Click(int p_intIndex) {
    // Commands run their own event loops, so a click or double-click can arrive while another
    // command waits; the flag drops it.
    if (m_booEnComando || !booComandoDisponible(p_intIndex)) return;
    if (p_intIndex == 4) {
        // Inside the main window the child window goes with it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // The menus are given back only when the close was accepted; closeEvent can refuse it.
            // Deletion on close is deferred to the event loop, so the members can still be used
            // here.
            if (sub->close()) MenuPropio(false);
        } else {
            close();
        }
        return;
    }
    QString strNifSel;
    // New is the one command that reaches this point and needs no row; it goes on with an empty
    // NIF.
    if (p_intIndex != 0 && !booNifSeleccionado(strNifSel)) return;
    // Change, delete, summary and recipients lock the record by its NIF. A NIF change is guarded
    // by exclusive access inside ModificarNif instead. A refusal returns before the busy flag is
    // set, so there is nothing to undo.
    if (p_intIndex == 1 || p_intIndex == 2 || p_intIndex == 3 || p_intIndex == 6) {
        if (goGestorRed && !goGestorRed->booBloquear(strRETENEDOR, strNifSel)) {
            // Another workstation holds it, or the lock could not be written (the cause said).
            Informar(goGestorRed->strMotivoRechazo(ObtenerMensaje(QStringLiteral("PAN"), 8, strIdioma)),
                     m_lblTitulo->text());
            return;
        }
    }

    // No second command, and no closing, until this one has ended. A modal window keeps the
    // input away by itself (and would be born disabled under a disabled parent).
    m_booEnComando = true;
    const bool booDeshabilitar = p_intIndex != 3 && p_intIndex != 7;
    if (booDeshabilitar) setEnabled(false);
    try {
        switch (p_intIndex) {
        case 0:
        case 1:
            Modificar(p_intIndex, strNifSel);
            break;
        case 2:
            Borrar(strNifSel);
            break;
        case 3:
            ResumenAnual(strNifSel);
            break;
        case 5:
            ModificarNif(strNifSel);
            break;
        case 7:
            // The attached documents' pop-up; a choice runs mnuDAdjuntos_Click.
            m_mnuOtrasOpciones->exec(Cmd(7)->mapToGlobal(QPoint(0, Cmd(7)->height())));
            break;
        case 6:
            // The recipient list works on the withholder under this lock; the withholder list
            // frees it when it is opened again.
            if (Perceptores(strNifSel)) return;
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        // The locks are released and the window given back all the same.
        Informar(QString::fromUtf8(e.what()), QStringLiteral("Lista de Retenedores"));
    }
    // Commands that finished, were cancelled or threw all end here. The window is enabled before
    // the focus goes back to the list, because a disabled widget cannot take the focus.
    if (booDeshabilitar) setEnabled(true);
    m_booEnComando = false;
    Desbloquear();
    ApoyoVentanas::DevolverFocoALista(*this, *m_grdRetenedores);
}

// Has its own try block, since it runs as a Qt signal handler inside the pop-up's event loop, and
// exceptions must not travel through Qt's signal delivery.
void F_RETENEDOR_LISTA::mnuDAdjuntos_Click(int p_intIndex) {
    try {
        if (p_intIndex < 1 || p_intIndex > 3 || !goGestorObjetos) return;
        // This local hides the member strNif, which holds the opener's first selection and not the
        // current row.
        QString strNif;
        if (!booNifSeleccionado(strNif)) return;
        Coleccion registro;
        m_Retenedor->booBAS_MEM(registro, strNif);
        auto Texto = [&](const char* p) {
            QString s;
            goGestorObjetos->RecuperarValor(strRETENEDOR, QString::fromLatin1(p), s, registro);
            return s;
        };
        int32_t lngNumero = 0;
        goGestorObjetos->RecuperarValor(strRETENEDOR, QStringLiteral("NUMERO"), lngNumero, registro);
        IdentificacionAdjunto i;
        i.strNif = strNif;
        i.strNombre = Texto("NOMBRE");
        i.strCP = Texto("CP");
        // The trim removes the joining space when either part is empty: "CL" and "MAYOR" give "CL
        // MAYOR", while an empty first part gives just "MAYOR".
        i.strDomicilio = Plataforma::Texto::Trim(Texto("SIGLAS") + QLatin1Char(' ') + Texto("VIA"));
        i.strMunicipio = Texto("MUNICIPIO");
        // A number of 0 is passed on as empty text, so the document gets no house number; 12
        // becomes "12".
        i.strNumero = lngNumero == 0 ? QString() : QString::number(lngNumero);
        i.strPiso = Texto("PISO");
        i.strEscalera = Texto("ESCALERA");
        i.strPuerta = Texto("MANO");
        i.strProvincia = Texto("PROVINCIA");
        i.strNifRepresentante = Texto("NIFREPRESENTK4R");
        i.strNombreRepresentante = Texto("NOMBREREPRESENTK4R");
        // The menu index is cast straight to the enumeration, so the values of DocumentoAdjunto
        // must keep matching the entries 1 to 3.
        AbrirDocumentoAdjunto(static_cast<DocumentoAdjunto>(p_intIndex), strIdioma, &i,
                              QStringLiteral("mnuDAdjuntos"));
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), QStringLiteral("mnuDAdjuntos"));
    }
}

// When a window was accepted, the rows are read again first and the list is then placed on the
// saved NIF, so a new or changed withholder is already among them. If nothing was accepted, the
// list keeps its rows and position.
void F_RETENEDOR_LISTA::Refrescar(const std::shared_ptr<Coleccion>& p_DatosGrabados, bool p_booAceptar) {
    auto sel = Coleccion::Nueva();
    if (p_DatosGrabados) {
        m_grdRetenedores->InicializarColeccionSeleccion(*sel);
        QString strNifGrabado;
        if (const std::shared_ptr<Coleccion> grabado = p_DatosGrabados->Item(strRETENEDOR).colValor();
            grabado && goGestorObjetos)
            goGestorObjetos->RecuperarValor(strRETENEDOR, QStringLiteral("NIF"), strNifGrabado, *grabado);
        ctrlLista::ModificarCampoElementoSel(*sel, strCAMPO_NIF, strNifGrabado);
    }
    if (p_booAceptar) {
        m_grdRetenedores->CargarDatos();
        m_grdRetenedores->Posicionar(sel);
    }
}

// Serves both new (0) and change (1). Only a change loads the stored record and hands it over; the
// absence of "RETENEDOR" in Datos is what tells the record window that the withholder is new.
void F_RETENEDOR_LISTA::Modificar(int intIndice, const QString& strNifSel) {
    auto registro = Coleccion::Nueva();
    if (intIndice == 1) m_Retenedor->booBAS_MEM(*registro, strNifSel);

    auto frm = std::make_unique<F_RETENEDOR>();
    frm->strIdioma = strIdioma;
    if (intIndice == 1) frm->Datos.booAgregar(Variante(registro), strRETENEDOR);
    frm->MostrarEnArea(Area());
    // Blocks in a local event loop until the record window unloads. This window cannot close
    // meanwhile, because closeEvent refuses while a command is running.
    frm->EsperarCierre();

    // The results are copied out before the record window is destroyed, and the list is refreshed
    // only once that window is gone.
    const std::shared_ptr<Coleccion> grabados = frm->DatosGrabados;
    const bool booAceptar = frm->booAceptar;
    frm.reset();
    Refrescar(grabados, booAceptar);
}

void F_RETENEDOR_LISTA::ResumenAnual(const QString& strNifSel) {
    auto registro = Coleccion::Nueva();
    m_Retenedor->booBAS_MEM(*registro, strNifSel);
    auto declaracion = Coleccion::Nueva();
    // The declaration is looked up from the withholder record, so that record has to be loaded
    // first.
    m_Declaracion->booBAS_MEM(*declaracion, *registro);

    std::shared_ptr<Coleccion> grabados;
    bool booAceptar = false;
    {
        // A modal dialog on the stack. The inner block destroys it before pending events are
        // processed and the list is refreshed, so its results are copied out inside the block.
        F_DECLARACIONZ83 frm(this);
        frm.strIdioma = strIdioma;
        frm.Datos.booAgregar(Variante(registro), strRETENEDOR);
        frm.Datos.booAgregar(Variante(declaracion), QStringLiteral("DEC_Z83"));
        frm.exec();
        grabados = frm.DatosGrabados;
        booAceptar = frm.booAceptar;
    }
    QCoreApplication::processEvents();
    Refrescar(grabados, booAceptar);
}

bool F_RETENEDOR_LISTA::Perceptores(const QString& strNifSel) {
    // Without a main window there is nobody to open the recipient list; false sends Cmd_Click
    // through its normal ending, which releases the lock.
    auto* mdi = Area() ? qobject_cast<Mdi*>(Area()->window()) : nullptr;
    if (!mdi) return false;
    Coleccion registro;
    m_Retenedor->booBAS_MEM(registro, strNifSel);
    Coleccion declaracion;
    m_Declaracion->booBAS_MEM(declaracion, registro);
    Coleccion perceptor;
    m_Perceptor->booNUEVO(perceptor);
    mdi->ListaPerceptores(registro, perceptor, declaracion);
    // The busy flag must be cleared before the exit command runs, or both Cmd_Click and closeEvent
    // would refuse it. The caller returns at once on true, so its ending, with the release of the
    // lock, is skipped.
    m_booEnComando = false;
    setEnabled(true);
    Cmd_Click(4);
    return true;
}

void F_RETENEDOR_LISTA::Borrar(const QString& strNifSel) {
    // The question says whether recipients go with it; the NIF is bound, never pasted into SQL.
    const bool booConPerceptores = ExistePerceptor(strNifSel);
    // Message 4 asks the question when the withholder has recipients, message 1 when there are
    // none. Any answer but yes leaves before the record is loaded, and Cmd_Click still releases
    // the lock.
    const QString strPregunta =
        ObtenerMensaje(QStringLiteral("PAN"), booConPerceptores ? 4 : 1, strIdioma);
    if (Plataforma::MsgBox(strPregunta, BotonesDialogo::SiNo, IconoDialogo::Pregunta,
                           ObtenerMensaje(QStringLiteral("PAN"), 5, strIdioma)) != RespuestaDialogo::Si)
        return;
    Coleccion registro;
    m_Retenedor->booBAS_MEM(registro, strNifSel);
    m_Retenedor->booELIMINAR(registro, strIdioma);
    m_grdRetenedores->CargarDatos();
    // Asks the control for its selection after the reload, not before it, so the deleted row's
    // earlier selection is not carried over.
    m_grdRetenedores->Posicionar(m_grdRetenedores->colElementoSeleccionado());
}

// Changes the NIF itself under exclusive access to the lock database and goes back to shared
// access afterwards. The list is read again unless the NIF window ended without a change.
void F_RETENEDOR_LISTA::ModificarNif(const QString& strNifSel) {
    auto sel = Coleccion::Nueva();
    bool booSinCambios = false;
    if (goGestorRed && !goGestorRed->booConectarAccesoExclusivo()) {
        Mensaje(QStringLiteral("PAN"), 19);
    } else {
        {
            clsModNifPrivada mod;
            F_NIF& frm = *mod.frmNif;
            frm.strNif = strNifSel;
            frm.strIdioma = strIdioma;
            frm.strMensajeDup = ObtenerMensaje(QStringLiteral("CLS"), 1, strIdioma);
            frm.strTabla = strRETENEDOR;
            frm.strCampo = QStringLiteral("NIF");
            frm.strMensajeProhibido = ObtenerMensaje(QStringLiteral("CLS"), 7, strIdioma);
            // The new NIF may not be one of the withholder's own recipients'.
            Coleccion perceptores;
            m_Declaracion->booObtenerPerceptores(strNifSel, perceptores);
            // Each recipient row holds its NIF in the first item, counted from 1; empty rows are
            // skipped. The list must be complete before ModificarNif runs the window below.
            for (const Variante& v : perceptores)
                if (const std::shared_ptr<Coleccion> fila = v.colValor(); fila && fila->Count() > 0)
                    frm.booAgregarNif(fila->Item(1).strCStr());
            mod.ModificarNif();
            if (frm.booModificado) {
                m_grdRetenedores->InicializarColeccionSeleccion(*sel);
                // The window's strNif went in as the old NIF and is read here as the new one, so
                // the list can be placed on the renamed withholder.
                ctrlLista::ModificarCampoElementoSel(*sel, strCAMPO_NIF, frm.strNif);
            } else {
                booSinCambios = true;
            }
        }
        // Reached after the inner block has destroyed the NIF window, so shared access returns
        // only once that window is gone.
        if (goGestorRed) goGestorRed->booConectarAccesoCompartido();
    }
    QCoreApplication::processEvents();
    if (!booSinCambios) {
        m_grdRetenedores->CargarDatos();
        m_grdRetenedores->Posicionar(sel);
    }
}

// ---------------------------------------------------------------------------------------------
// The main window opens the list

void Mdi::ListaRetenedores(Coleccion& p_Retenedor, bool& p_booSeleccionar) {
    // Frees the lock that the recipients command leaves in place when it hands over to the
    // recipient list.
    Desbloquear();
    auto* frm = new F_RETENEDOR_LISTA;
    // The window owns itself from here: closing it deletes it, so no pointer to it is kept.
    // Language, NIF and selection flag are set before it is shown, because loading and the first
    // activation read them.
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(p_Retenedor)), strRETENEDOR);
    frm->strIdioma = strIdioma();
    QString strNifRetenedor;
    if (goGestorObjetos)
        goGestorObjetos->RecuperarValor(strRETENEDOR, QStringLiteral("NIF"), strNifRetenedor, p_Retenedor);
    frm->strNif = strNifRetenedor;
    frm->booSeleccionar = p_booSeleccionar;
    // Maximised, without a control box: it closes by its exit command.
    QMdiSubWindow* sub =
        mdiArea()->addSubWindow(frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->showMaximized();
}

} // namespace PAZ83
