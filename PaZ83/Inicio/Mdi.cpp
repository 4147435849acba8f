/*
 * Builds the main frame: a menu bar that starts the commands, an MDI area that holds lists and
 * record windows, and a caption composed from both. The constructor creates area and menus and
 * installs the frame as an event filter on the whole application; the captions wait for the first
 * show, when Cargar uses the language set by then. Title changes, activations and access keys
 * arrive through eventFilter and changeEvent, which put the follow-up work on zero-delay timers,
 * each guarded by a pending flag. Closing is refused while a child window or long command exists,
 * and the first accepted close releases the managers.
 */
#include "Mdi.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "ComandosMdi.h"
#include "Dialogos.h"
#include "F_ATTCON.h"
#include "F_ESCUDO.h"
#include "F_PERCEPTOR_LISTA.h"
#include "F_RETENEDOR_LISTA.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "VentanaPrincipal.h"
#include "clsDefinicionPantalla.h"
#include "clsRetenedor.h"
#include "clsGestorAyuda.h"
#include "clsGestorPantallas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace PAZ83 {

using ApoyoVentanas::Informar;
namespace T = Plataforma::Texto;

namespace {

// Both the object name of the window and the key under which Capturar asks for its screen
// definition.
const QString strPANTALLA = QStringLiteral("MDI");

} // namespace

// The filter goes on the application object rather than on this window, because keys and title
// changes of widgets inside the child windows have to be seen as well. The title set here stands
// until Capturar replaces it.
Mdi::Mdi(QWidget* parent) : QMainWindow(parent) {
    setObjectName(strPANTALLA);
    setWindowTitle(QStringLiteral("Darizido Tavru Pernosta - Modelo Z83 2003 -2004_"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    // Another active child can change the bracketed part of the caption. The caption is requested,
    // not set, so that the area finishes its own switch first.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { PedirTitulo(); });
    CrearMenus();
    resize(1024, 700);
    // Key presses reach the focused control first: the access keys are looked at on their way.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    // The owner of the windows the commands open outside the area.
    Plataforma::EstablecerVentanaPrincipal(this);
}

// Takes back what the constructor registered outside the object. The owner is cleared only if it
// is still this window, so another window registered in the meantime keeps its place.
Mdi::~Mdi() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    if (Plataforma::pVentanaPrincipal() == this) {
        Plataforma::EstablecerVentanaPrincipal(nullptr);
        Plataforma::EstablecerTituloPrograma(QString());
    }
}

// Builds the key sequence Alt plus the pressed key and compares it with each button's mnemonic:
// Alt+A finds a visible, enabled button whose text holds "&A". Both key branches of eventFilter
// depend on this answer, so it must have no side effects.
QAbstractButton* Mdi::BotonDeTeclaAcceso(const QKeyEvent& tecla) const {
    // Shift and the keypad flag are dropped, so Alt+Shift+A counts as Alt+A and a keypad digit as
    // a plain one. Ctrl or Meta stay in m and fail the test below.
    const Qt::KeyboardModifiers m = tecla.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int intTecla = tecla.key();
    const bool booLetraODigito =
        (intTecla >= Qt::Key_A && intTecla <= Qt::Key_Z) || (intTecla >= Qt::Key_0 && intTecla <= Qt::Key_9);
    // The filter sees keys of the whole application, so those meant for another window, an open
    // menu or a modal box are turned away here.
    if (m != Qt::AltModifier || !booLetraODigito || !isActiveWindow() || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return nullptr;
    const QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
    // The area may call a child active while it is hidden or covered; its buttons must not react
    // then. Passing this test also proves that sub->widget() is not null, which the loop below
    // relies on.
    if (!sub || sub != pHijaAlFrente()) return nullptr;
    const QKeySequence secuencia(QKeyCombination(Qt::AltModifier, Qt::Key(intTecla)));
    QAbstractButton* encontrado = nullptr;
    for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != secuencia) continue;
        // Two buttons of one key: the user chooses by focus, as the window system does.
        if (encontrado) return nullptr;
        encontrado = b;
    }
    return encontrado;
}

// StackingOrder lists the topmost window last, hence the walk from the end. The first window that
// is not hidden, minimised or shaded decides: if its content is not visible the answer is null,
// not a window further down.
QMdiSubWindow* Mdi::pHijaAlFrente() const {
    const QList<QMdiSubWindow*> hijas = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = hijas.crbegin(); it != hijas.crend(); ++it) {
        QMdiSubWindow* sub = *it;
        // A window hidden, or shrunk to its title, is behind whatever the user sees.
        if (!sub->isVisible() || sub->isMinimized() || sub->isShaded()) continue;
        return sub->widget() && sub->widget()->isVisible() ? sub : nullptr;
    }
    return nullptr;
}

// With the base title "A" and a maximised active child captioned "B" the result is "A - [B]"; in
// the other cases it is "A".
QString Mdi::strTituloCompuesto() const {
    const QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
    if (!sub || !sub->isVisible() || !sub->isMaximized() || sub->windowTitle().isEmpty())
        return m_strTituloBase;
    return m_strTituloBase + QStringLiteral(" - [") + sub->windowTitle() + QStringLiteral("]");
}

// Setting the title raises WindowTitleChange, which eventFilter answers with a new request. The
// comparison ends that circle: the second run finds the title already equal and sets nothing. The
// flag is cleared first so that this new request is accepted.
void Mdi::PonerTitulo() {
    m_booTituloPedido = false;
    // Empty until Capturar has run; the constructor's title is left alone until then.
    if (m_strTituloBase.isEmpty()) return;
    const QString strTitulo = strTituloCompuesto();
    if (windowTitle() != strTitulo) setWindowTitle(strTitulo);
}

// Merges requests: however many arrive before the event loop turns, one timer is queued. With this
// as the timer's context, the call is dropped if the window is destroyed first.
void Mdi::PedirTitulo() {
    if (m_booTituloPedido) return;
    m_booTituloPedido = true;
    QTimer::singleShot(0, this, [this] { PonerTitulo(); });
}

// Runs before the receiving object gets the event. The title and activation branches just take
// note and pass the event on; returning true, as the access key branches do, ends its delivery.
bool Mdi::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::WindowTitleChange) {
        // The area writes its own caption into this window when a child window is maximised,
        // restored or closed, from the caption it saw first: ours is put back.
        if (objeto == this ||
            (objeto->isWidgetType() && m_mdiArea->isAncestorOf(static_cast<QWidget*>(objeto))))
            PedirTitulo();
        return QMainWindow::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::WindowActivate) {
        // Which of the windows in front of this one the user worked in last.
        if (objeto != this && objeto->isWidgetType()) {
            auto* ventana = static_cast<QWidget*>(objeto);
            // Top-level windows parented to this one are candidates for pVentanaAlFrente, which
            // prefers the last one activated. The QPointer turns null by itself when that window
            // is deleted.
            if (ventana->isWindow() && ventana->parentWidget() == this) m_ultimaPropiaActiva = ventana;
        }
        return QMainWindow::eventFilter(objeto, evento);
    }
    // Qt sends ShortcutOverride before it tries the shortcuts and, if that is accepted, delivers
    // the key as a KeyPress. Both have to be handled: the first keeps the menu bar off the key,
    // the second does the click.
    if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    QAbstractButton* boton = BotonDeTeclaAcceso(*tecla);
    if (!boton) return QMainWindow::eventFilter(objeto, evento);
    if (evento->type() == QEvent::ShortcutOverride) {
        // Taken as a key press, so that no shortcut (the menu bar's) acts on it.
        tecla->accept();
        return true;
    }
    if (!tecla->isAutoRepeat()) {
        // As a click: the box being left has its checks first.
        if (boton->focusPolicy() != Qt::NoFocus) boton->setFocus(Qt::ShortcutFocusReason);
        // click() does nothing on a disabled button, so a check that disables it when the focus
        // moves also stops the command.
        boton->click();
    }
    // Auto-repeats are swallowed too: holding the key down clicks once, and the repeats do not
    // reach the focused control.
    return true;
}

// Reduces the text to one of two values: " e " gives "E", while an empty text or "X" gives "C".
// Captions are not redone here; Cargar picks the language up on the first show, and CambiarIdioma
// is the way once the window is loaded.
void Mdi::strIdioma(const QString& p_strIdioma) {
    m_strIdioma =
        T::UCase(T::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    Plataforma::EstablecerIdiomaDialogos(m_strIdioma);
}

// A null menu hangs the entry straight from the menu bar. The property "Index" is set for numbers
// from 0 up, and its absence is meaningful: Menu uses it to recognise entries that have no element
// number.
QAction* Mdi::NuevaAccion(QMenu* menu, const QString& strNombre, const QString& strCaption, int intIndice) {
    QAction* accion = menu ? new QAction(strCaption, menu) : new QAction(strCaption, this);
    accion->setObjectName(strNombre);
    if (intIndice >= 0) accion->setProperty("Index", intIndice);
    if (strCaption == QLatin1String("-")) {
        accion->setSeparator(true);
        accion->setText(QString());
    }
    if (menu)
        menu->addAction(accion);
    else
        menuBar()->addAction(accion);
    return accion;
}

QMenu* Mdi::NuevoMenu(QMenu* padre, const QString& strNombre, const QString& strCaption) {
    QMenu* menu = padre ? padre->addMenu(strCaption) : menuBar()->addMenu(strCaption);
    // The name goes on the QMenu and not on its action, which is why Menu needs a second search
    // for submenus.
    menu->setObjectName(strNombre);
    return menu;
}

// The captions written here are the ones that remain if Capturar finds no screen definition.
// Object names must stay unique apart from the numbered "MnuRet" entries, since Menu returns the
// first match.
void Mdi::CrearMenus() {
    QMenu* mnuRetenedor = NuevoMenu(nullptr, QStringLiteral("MnuRetenedor"), QStringLiteral("&Declarante_"));
    connect(NuevaAccion(mnuRetenedor, QStringLiteral("MnuRet"), QStringLiteral("&Abrir_"), 1),
            &QAction::triggered, this, [this] { AbrirRetenedores(); });
    NuevaAccion(mnuRetenedor, QStringLiteral("MnuRet"), QStringLiteral("-"), 2);
    connect(NuevaAccion(mnuRetenedor, QStringLiteral("MnuRet"), QStringLiteral("&Salir_"), 3),
            &QAction::triggered, this, [this] { close(); });

    // Returns when the query screen closes.
    connect(NuevaAccion(nullptr, QStringLiteral("mnuConsultas"), QStringLiteral("&Consultas")),
            &QAction::triggered, this, [this] { MnuConsultas(*this); });

    QMenu* mnuUtil = NuevoMenu(nullptr, QStringLiteral("mnuUtil"), QStringLiteral("&Utilidades_"));
    connect(NuevaAccion(mnuUtil, QStringLiteral("MnuHacerCopia"), QStringLiteral("Hacer Copias de Seguridad_")),
            &QAction::triggered, this, [this] { MnuHacerCopia(*this); });
    connect(NuevaAccion(mnuUtil, QStringLiteral("MnuRecuperarCopia"),
                        QStringLiteral("Recuperar Copia de Seguridad_")),
            &QAction::triggered, this, [this] { MnuRecuperarCopia(*this); });
    connect(NuevaAccion(mnuUtil, QStringLiteral("MnuImportacion"), QStringLiteral("Importar Datos_")),
            &QAction::triggered, this, [this] { MnuImportacion(*this); });
    QMenu* mnuIdioma = NuevoMenu(mnuUtil, QStringLiteral("mnuIdioma"), QStringLiteral("Idioma_"));
    QAction* mnuIdCas = NuevaAccion(mnuIdioma, QStringLiteral("mnuIdCas"), QStringLiteral("Castellano_"));
    QAction* mnuIdEus = NuevaAccion(mnuIdioma, QStringLiteral("mnuIdEus"), QStringLiteral("Euskera_"));
    // A checkable entry toggles its own mark when clicked, before triggered is emitted.
    // CambiarIdioma therefore sets both marks again even if the language stays the same.
    mnuIdCas->setCheckable(true);
    mnuIdEus->setCheckable(true);
    mnuIdCas->setChecked(true);
    connect(mnuIdCas, &QAction::triggered, this, [this] { CambiarIdioma(QStringLiteral("C")); });
    connect(mnuIdEus, &QAction::triggered, this, [this] { CambiarIdioma(QStringLiteral("E")); });
    NuevaAccion(mnuUtil, QStringLiteral("mnuGuion"), QStringLiteral("-"));
    connect(NuevaAccion(mnuUtil, QStringLiteral("MnuVisor"),
                        QString::fromUtf8(
                            "Examinar el contenido del fichero de Internet ó disquete para presentar_")),
            &QAction::triggered, this, [this] { MnuVisor(*this); });

    connect(NuevaAccion(nullptr, QStringLiteral("mnuImpresion"), QStringLiteral("D&isquetes-Impresos/Internet_")),
            &QAction::triggered, this, [this] { MnuImpresion(*this); });
    // Returns when the submitter window closes.
    connect(NuevaAccion(nullptr, QStringLiteral("MnuPresentador"), QStringLiteral("&Presentador_")),
            &QAction::triggered, this, [this] { DatosPresentador(m_strIdioma); });

    QMenu* mnuOtras =
        NuevoMenu(nullptr, QStringLiteral("mnuOtrasOpciones"), QStringLiteral("&Otras Opciones_"));
    QAction* mnuEscrito =
        NuevaAccion(mnuOtras, QStringLiteral("mnuEscrito"), QStringLiteral("&Escrito Rectificacion_"));
    mnuEscrito->setVisible(false);
    connect(mnuEscrito, &QAction::triggered, this, [this] { MnuEscrito(*this); });
    connect(NuevaAccion(mnuOtras, QStringLiteral("mnuContestacion"),
                        QString::fromUtf8("&Contestación a Requerimineto_")),
            &QAction::triggered, this, [this] { MnuContestacion(*this); });
    connect(NuevaAccion(mnuOtras, QStringLiteral("mnuRecurso"), QString::fromUtf8("&Recurso de Reposición_")),
            &QAction::triggered, this, [this] { MnuRecurso(*this); });

    QMenu* mnuAyuda = NuevoMenu(nullptr, QStringLiteral("mnuAyuda"), QStringLiteral("&Ayuda_"));
    connect(NuevaAccion(mnuAyuda, QStringLiteral("mnuAyInd"), QStringLiteral("Instrucciones_")),
            &QAction::triggered, this, [this] { Instrucciones(); });
    connect(NuevaAccion(mnuAyuda, QStringLiteral("mnuAyCons"), QString::fromUtf8("Atención a consultas_")),
            &QAction::triggered, this, [this] { AtencionConsultas(); });
}

// Menu("MnuRet", 3) gives the exit entry, whereas Menu("MnuRet") gives null: the entries of that
// name carry numbers and no submenu is called so.
QAction* Mdi::Menu(const QString& strNombre, int intIndice) const {
    for (QAction* a : findChildren<QAction*>(strNombre)) {
        const QVariant v = a->property("Index");
        if (intIndice < 0 ? !v.isValid() : (v.isValid() && v.toInt() == intIndice)) return a;
    }
    // A submenu answers through its own entry in the menu above.
    if (intIndice < 0)
        if (QMenu* m = findChild<QMenu*>(strNombre)) return m->menuAction();
    return nullptr;
}

// Loading waits for the first show so that the language can be set after construction. The flag
// goes up before Cargar, so a show event raised during the load does not start it again.
void Mdi::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
}

void Mdi::Cargar() {
    // Makes the legal notice due; changeEvent queues it when the window is activated.
    m_booAvisoMostrado = false;
    Capturar();
    PonerMarcasIdioma();
}

// Captions from the screen definition in the current language, then the version.
void Mdi::Capturar() {
    // Title of the boxes for a missing screen manager or definition. Neither stops the method: the
    // window keeps the captions it has and the base title is still worked out.
    const QString strTitulo = QStringLiteral("MDI:Load");
    std::shared_ptr<ZJ05_GESPAN::clsDefinicionPantalla> definicion;
    if (!goGestorPantallas)
        Informar(QStringLiteral("Variable de tipo Object o de bloque With no establecida"), strTitulo);
    else if (!(definicion = goGestorPantallas->Definicion(strPANTALLA)))
        Informar(QStringLiteral("No existe la definición de la pantalla '") + strPANTALLA +
                     QStringLiteral("'."),
                 strTitulo);
    if (definicion) definicion->booInicializarPantalla(*this, m_strIdioma, false);
    // A separator's caption "-" only says what it is; the menu would print it beside the line.
    for (QAction* a : findChildren<QAction*>())
        if (a->isSeparator() && !a->text().isEmpty()) a->setText(QString());
    // The order matters: the version goes onto the fresh caption, the result is kept as the base,
    // and only then may PonerTitulo add the child's caption. Read after that, the base would
    // include the brackets.
    B_Utilidades_Comun::PonerVersionTitulo(*this);
    m_strTituloBase = windowTitle();
    Plataforma::EstablecerTituloPrograma(m_strTituloBase);
    PonerTitulo();
}

// setChecked emits toggled but not triggered, so putting the marks does not call CambiarIdioma
// again.
void Mdi::PonerMarcasIdioma() {
    const bool booCastellano = m_strIdioma == QLatin1String("C");
    if (QAction* a = Menu(QStringLiteral("mnuIdCas"))) a->setChecked(booCastellano);
    if (QAction* a = Menu(QStringLiteral("mnuIdEus"))) a->setChecked(!booCastellano);
}

// Becoming active can have two consequences: handing the keyboard back while a command waits, and
// showing the notice. Each has its own pending flag, because several activations may come before
// the timers run.
void Mdi::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_booEnEspera &&
        !m_booDevolucionPedida) {
        // A click on this window while a command waits on a window in front of it: the window
        // manager keeps that one in front, the keyboard goes back to it. Once the activation is over.
        m_booDevolucionPedida = true;
        QTimer::singleShot(0, this, [this] { DevolverTecladoAlFrente(); });
    }
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !m_booAvisoMostrado &&
        !m_booAvisoPendiente) {
        // Not from inside the activation: the notice runs its own event loop.
        m_booAvisoPendiente = true;
        QTimer::singleShot(0, this, [this] { MostrarAviso(); });
    }
}

// Disabling the bar and the area does not keep a click from activating the window; m_booEnEspera
// lets changeEvent answer that. Disabled child buttons also fall out of the access key search.
void Mdi::PonerEnEspera(bool p_booEnEspera) {
    m_booEnEspera = p_booEnEspera;
    menuBar()->setEnabled(!p_booEnEspera);
    m_mdiArea->setEnabled(!p_booEnEspera);
}

QWidget* Mdi::pVentanaAlFrente() const {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) return modal;
    // Popups and tooltips are windows for Qt as well, but they vanish by themselves and are no
    // place to leave the keyboard. The null test covers a remembered window that has been deleted.
    const auto booAlFrente = [this](const QWidget* w) {
        if (!w || w == this || !w->isWindow() || w->parentWidget() != this) return false;
        const Qt::WindowType tipo = w->windowType();
        return w->isVisible() && !w->isMinimized() && tipo != Qt::Popup && tipo != Qt::ToolTip;
    };
    if (booAlFrente(m_ultimaPropiaActiva)) return m_ultimaPropiaActiva;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (booAlFrente(w)) return w;
    return nullptr;
}

void Mdi::DevolverTecladoAlFrente() {
    m_booDevolucionPedida = false;
    // Checked again because the timer runs later: by now the command may have ended or another
    // window become active.
    if (!m_booEnEspera || !isActiveWindow()) return;
    if (QWidget* frente = pVentanaAlFrente()) {
        frente->raise();
        frente->activateWindow();
    }
}

// booMostrarAvisoLegal sets m_booAvisoMostrado through the reference, so the activation that
// follows the closing of the notice does not queue another.
void Mdi::MostrarAviso() {
    m_booAvisoPendiente = false;
    booMostrarAvisoLegal(m_booAvisoMostrado, this);
}

// Unlike strIdioma, the text is compared as it comes, so "e" would count as Spanish. Captions are
// redone just on a change; the marks and the INI entry are written on each call.
void Mdi::CambiarIdioma(const QString& p_strIdioma) {
    const QString strNuevo = p_strIdioma == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    if (m_strIdioma != strNuevo) {
        m_strIdioma = strNuevo;
        Plataforma::EstablecerIdiomaDialogos(m_strIdioma);
        Capturar();
    }
    PonerMarcasIdioma();
    B_Utilidades_Comun::EscribirINI(strCarpetaPrograma(), gstrFICHERO_INI, QStringLiteral("Opciones"),
                                    QStringLiteral("Idioma"), m_strIdioma);
}

// A false result is what lets AbrirRetenedores go on to open a list; each branch that brings a
// window forward returns true.
bool Mdi::booTraerListaAbierta() {
    const QList<QMdiSubWindow*> hijas = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    if (hijas.isEmpty()) return false;
    for (QMdiSubWindow* sub : hijas)
        if (qobject_cast<F_RETENEDOR_LISTA*>(sub->widget())) {
            sub->showMaximized();
            m_mdiArea->setActiveSubWindow(sub);
            return true;
        }
    // The recipient list, when it waits for nothing, goes back to its withholders as its exit does.
    for (QMdiSubWindow* sub : hijas)
        if (auto* lista = qobject_cast<F_PERCEPTOR_LISTA*>(sub->widget());
            lista && lista->isEnabled() && sub == pHijaAlFrente()) {
            // The request counts as handled even if the button is not there, so no second list
            // opens.
            if (QPushButton* salir = lista->Cmd(4)) salir->click();
            return true;
        }
    // Otherwise the window the user works in (a record window over its list, the certificates' log).
    QMdiSubWindow* delante = pHijaAlFrente();
    // Every child may be hidden or minimised; the topmost in stacking order is then restored. The
    // list is not empty, as tested at the start.
    if (!delante) delante = hijas.last();
    delante->showMaximized();
    m_mdiArea->setActiveSubWindow(delante);
    return true;
}

// Without a submitter the command ends after the submitter window: the user has to choose it again
// to reach the list.
void Mdi::AbrirRetenedores() {
    if (booTraerListaAbierta()) return;
    // The withholders hang from the submitter: it comes first.
    if (!ExistePresentador()) {
        Informar(ObtenerMensaje(QStringLiteral("PAN"), 22, m_strIdioma), gstrTITULO);
        DatosPresentador(m_strIdioma);
        return;
    }
    Plataforma::Coleccion retenedor;
    clsRetenedor().booNUEVO(retenedor);
    bool booSeleccionar = false;
    ListaRetenedores(retenedor, booSeleccionar);
}

void Mdi::Instrucciones() {
    ZJ05_GESAYUDA::clsGestorAyuda ayuda;
    ayuda.strRuta(strCarpetaPrograma() + QStringLiteral("/_html"));
    ayuda.MostrarAyuda(QStringLiteral("Normativa"), m_strIdioma, QString());
}

void Mdi::AtencionConsultas() {
    F_ATTCON dlg(this);
    dlg.strIdioma = m_strIdioma;
    dlg.exec();
}

bool Mdi::booPuedeCerrarse() const {
    // Any child window open (a list, a record window, the certificate process window) keeps the
    // frame open, and so does any long command: a submission, backup or restore must not lose
    // the managers under its feet.
    if (!m_mdiArea->subWindowList().isEmpty()) return false;
    // booOcupado belongs to this window, while booProgramaOcupado counts the clsOcupado objects
    // alive anywhere in the program.
    return !booOcupado && !booProgramaOcupado();
}

// The exit entry ends here too, through close(). A refusal gives no message of its own.
void Mdi::closeEvent(QCloseEvent* evento) {
    if (!booPuedeCerrarse()) {
        evento->ignore();
        return;
    }
    evento->accept();
    // A window already closed can receive a further close event; the flag keeps the release from
    // running twice.
    if (!m_booLiberado) {
        m_booLiberado = true;
        LiberarObjetos();
    }
}

} // namespace PAZ83
