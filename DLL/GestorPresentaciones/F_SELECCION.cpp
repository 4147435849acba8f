/*
 * Shows the declarations in a table, filtered by a row of combos and sorted by the chosen fields,
 * and starts printing, submission or a change of payment form for the selected rows. The first
 * show runs Cargar, which builds columns and combos from objGesPresentacion and then fills the
 * table, so the owner must be set before that. Later changes of filter or order come back through
 * CargarLista. m_booCargando keeps combo handling quiet while code fills the controls, and
 * m_booEnProceso refuses an unforced close during a run. Closing hides the window and ends the
 * local event loop in which EsperarDescarga waits.
 */
#include "F_SELECCION.h"

#include "BFG_BAS.h"
#include "BFG_FIC.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "F_ORDEN.h"
#include "Texto.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <exception>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using B_Ventanas::Colocar;
using B_Ventanas::MostrarInformacion;
using B_Ventanas::Px;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

constexpr double dblPUNTOS_PEQUEÑA = 6.75;
constexpr int32_t lngPUNTOS_LISTADO = 8;
const QString strSIN_OBJETO = QStringLiteral("No se ha establecido el objeto presentacion");

// An empty strTag leaves the Tag property unset instead of storing an empty one. The label belongs
// to padre, which deletes it.
QLabel* NuevaEtiqueta(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTag,
                      const QString& strTexto) {
    auto* l = new QLabel(strTexto, padre);
    l->setObjectName(strNombre);
    l->setProperty("Index", intIndice);
    if (!strTag.isEmpty()) l->setProperty("Tag", strTag);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A negative intIndice is for a button outside any numbered group: it gets no Index property. The
// button belongs to padre.
QPushButton* NuevoBoton(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTag,
                        const QString& strTexto) {
    auto* b = new QPushButton(strTexto, padre);
    b->setObjectName(strNombre);
    if (intIndice >= 0) b->setProperty("Index", intIndice);
    if (!strTag.isEmpty()) b->setProperty("Tag", strTag);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the controls at their design positions, given in twips. What depends on the owner (texts,
// columns, further combos, optional buttons) waits for InicializarSeleccion, because
// objGesPresentacion is not yet set here.
F_SELECCION::F_SELECCION(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_SELECCION"));
    resize(Px(lngANCHO), Px(lngALTO));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogListView));

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra"));
    Colocar(*m_fra, 30, 90, 11205, 7155);

    m_lstPresentacion = new QTableView(m_fra);
    m_lstPresentacion->setObjectName(QStringLiteral("lstPresentacion"));
    Colocar(*m_lstPresentacion, 150, 900, 10815, 5235);

    const QFont pequeña = B_Ventanas::FuenteProporcional(dblPUNTOS_PEQUEÑA);
    const QFont pequeñaNegrita = B_Ventanas::FuenteProporcional(dblPUNTOS_PEQUEÑA, true);

    // The first label and combo are created here and InicializarSeleccion reuses them for the
    // first filter; it adds a further pair for each of the others.
    m_lblCombo.push_back(
        NuevaEtiqueta(m_fra, QStringLiteral("lblCombo"), 0, QString(), QStringLiteral("...")));
    Colocar(*m_lblCombo[0], lngETIQUETA_IZQUIERDA, lngETIQUETA_ARRIBA, lngETIQUETA_ANCHO, 225);
    auto* cbo = new QComboBox(m_fra);
    cbo->setObjectName(QStringLiteral("cboSeleccion"));
    cbo->setProperty("Index", 0);
    cbo->setEditable(false);
    Colocar(*cbo, lngCOMBO_IZQUIERDA, lngCOMBO_ARRIBA, lngCOMBO_ANCHO, lngCOMBO_ALTO);
    // The activated signal comes from a choice by the user, not from an index set by code, so
    // filling the box does not reload the list through it.
    connect(cbo, &QComboBox::activated, this, [this] { cboSeleccion_Click(0); });
    m_cboSeleccion.push_back(cbo);

    m_cmdSelAll = NuevoBoton(m_fra, QStringLiteral("cmdSelAll"), -1, QStringLiteral("M_SEL_TODAS"),
                             QStringLiteral("Seleccionar Todas _"));
    m_cmdSelAll->setFont(pequeña);
    Colocar(*m_cmdSelAll, 8880, 270, 1035, 555);
    connect(m_cmdSelAll, &QPushButton::clicked, this, [this] { m_objListView.SeleccionarTodos(); });

    m_cmdImprimirLista = NuevoBoton(m_fra, QStringLiteral("cmdImprimirLista"), -1, QStringLiteral("M_LISTA"),
                                    QStringLiteral("Imprimir Lista_"));
    m_cmdImprimirLista->setFont(pequeña);
    Colocar(*m_cmdImprimirLista, 9930, 270, 1005, 555);
    connect(m_cmdImprimirLista, &QPushButton::clicked, this, [this] { ImprimirLista(); });

    const QString strLbl = QStringLiteral("lbl");
    const QString strCmd = QStringLiteral("cmd");
    m_lbl[4] = NuevaEtiqueta(m_fra, strLbl, 4, QStringLiteral("M_TECLAS"), QStringLiteral("..."));
    QFont subrayada = pequeña;
    subrayada.setUnderline(true);
    m_lbl[4]->setFont(subrayada);
    Colocar(*m_lbl[4], 150, 6150, 10800, 270);

    m_cmd[0] = NuevoBoton(m_fra, strCmd, 0, QStringLiteral("M_ORDENAR"), QStringLiteral("Ordenar por ... _"));
    Colocar(*m_cmd[0], 150, 6480, 1695, 465);
    m_lbl[0] = NuevaEtiqueta(m_fra, strLbl, 0, QString(), QStringLiteral("..."));
    m_lbl[0]->setFont(pequeña);
    QPalette azul = m_lbl[0]->palette();
    azul.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    m_lbl[0]->setPalette(azul);
    Colocar(*m_lbl[0], 1920, 6435, 1800, 660);

    // The payment form's button: a symbol of its own, hidden unless the option is enabled.
    m_cmd[3] = NuevoBoton(m_fra, strCmd, 3, QString(), QString::fromUtf8("€"));
    m_cmd[3]->setFont(B_Ventanas::FuenteProporcional(14.25, true));
    Colocar(*m_cmd[3], 3735, 6480, 495, 465);
    m_lbl[3] = NuevaEtiqueta(m_fra, strLbl, 3, QStringLiteral("M_FORMA_PAGO"),
                             QStringLiteral("Modificar Forma de Pago_"));
    m_lbl[3]->setFont(pequeñaNegrita);
    Colocar(*m_lbl[3], 4275, 6495, 1095, 495);
    m_cmd[3]->hide();
    m_lbl[3]->hide();

    m_cmd[1] = NuevoBoton(m_fra, strCmd, 1, QString(), QString());
    m_cmd[1]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Colocar(*m_cmd[1], 5400, 6480, 495, 465);
    m_lbl[1] = NuevaEtiqueta(m_fra, strLbl, 1, QStringLiteral("M_IMPRIMIR"),
                             QStringLiteral("IMPRIMIR declaraciones _"));
    m_lbl[1]->setFont(pequeñaNegrita);
    Colocar(*m_lbl[1], 5970, 6540, 1215, 525);

    m_cmd[2] = NuevoBoton(m_fra, strCmd, 2, QString(), QString());
    m_cmd[2]->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    Colocar(*m_cmd[2], 7260, 6480, 495, 465);
    m_lbl[2] = NuevaEtiqueta(m_fra, strLbl, 2, QStringLiteral("M_INTERNET"),
                             QStringLiteral("Obtener fichero para presentar por INTERNET _"));
    m_lbl[2]->setFont(pequeñaNegrita);
    Colocar(*m_lbl[2], 7800, 6540, 1905, 525);

    m_cmd[4] = NuevoBoton(m_fra, strCmd, 4, QStringLiteral("M_SALIR"), QStringLiteral("&Salir_"));
    Colocar(*m_cmd[4], 9810, 6480, 1125, 465);

    // The position in m_cmd is the action number that cmd_Click switches on: 0 sort order, 1
    // print, 2 Internet file, 3 payment form, 4 exit. It is not the order on screen, where button
    // 3 stands between 0 and 1.
    for (int i = 0; i < static_cast<int>(m_cmd.size()); ++i)
        connect(m_cmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    B_Ventanas::IntroPulsaBotones(*this);
}

// A caller may still be waiting in EsperarDescarga when the window is destroyed. Its loop lives on
// that caller's stack and has to be told to end here, or the wait would go on with no window left
// to close.
F_SELECCION::~F_SELECCION() {
    if (m_espera != nullptr) m_espera->quit();
}

// This and the three accessors below return null for an index out of range. The sign is tested
// before the cast, since a negative int turned into size_t becomes a huge number.
QComboBox* F_SELECCION::cboSeleccion(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_cboSeleccion.size() ? m_cboSeleccion[static_cast<size_t>(i)]
                                                                    : nullptr;
}

QLabel* F_SELECCION::lblCombo(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_lblCombo.size() ? m_lblCombo[static_cast<size_t>(i)]
                                                                : nullptr;
}

QPushButton* F_SELECCION::cmd(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_cmd.size() ? m_cmd[static_cast<size_t>(i)] : nullptr;
}

QLabel* F_SELECCION::lbl(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_lbl.size() ? m_lbl[static_cast<size_t>(i)] : nullptr;
}

// Gives an empty text when there is no owner or the owner has no message manager, so callers can
// use the result without testing either pointer.
QString F_SELECCION::strMensaje(const QString& strCodigo) const {
    const clsGesMSG* msg = objGesPresentacion != nullptr ? objGesPresentacion->objGestorMensajes() : nullptr;
    return msg != nullptr ? msg->strMensaje(strCodigo) : QString();
}

// Loading happens once, on the first show asked for by the program; restoring a minimised window
// sends a spontaneous event and must not build the combos and columns again.
void F_SELECCION::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous() && !m_booCargado) Cargar();
}

// Sizes set before loading, such as the one from the constructor, are not passed on: the controls
// have not been registered with m_objManejadorControles by then.
void F_SELECCION::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_booCargado) m_objManejadorControles.Resize(*this);
}

// The controls are registered first, while they still have their design size, because
// AnchoParaLasColumnas may widen the window at the end and that resize goes through
// m_objManejadorControles. Columns and combos have to exist before CargarLista adds rows, and the
// column widths are fitted once the rows are in.
void F_SELECCION::Cargar() {
    m_booCargado = true;
    m_objManejadorControles.InicializarFormularioNormal(*this);
    m_objManejadorControles.AsignarControlAdaptable(*m_fra, true, true, false, false, 1, 1);
    m_objManejadorControles.AsignarControlAdaptable(*m_lstPresentacion, true, true, false, false, 1, 1);
    for (size_t i = 0; i < m_cmd.size(); ++i) {
        m_objManejadorControles.AsignarControlAdaptable(*m_cmd[i], false, false, false, true, 1, 1);
        m_objManejadorControles.AsignarControlAdaptable(*m_lbl[i], false, false, false, true, 1, 1);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_cmdImprimirLista), static_cast<QWidget*>(m_cmdSelAll),
                       static_cast<QWidget*>(m_cmd[4])})
        m_objManejadorControles.AsignarControlAdaptable(*w, false, false, true, false, 1, 1);
    m_booCargando = true;
    InicializarSeleccion();
    CargarLista();
    m_booCargando = false;
    // Columns the user never sized fit their titles and values, and room for a value as long as its
    // field (a stamp still to come); the window grows to show them.
    QList<int> minimos;
    if (const clsGesPresentacion* gp = objGesPresentacion) {
        const QFontMetrics fm(m_lstPresentacion->font());
        // Room on both sides of the text. With a focus margin of 2 pixels this gives 2 * (2 + 1) +
        // 2 = 8.
        const int intMargen =
            2 * (m_lstPresentacion->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
        // Hidden fields add no entry, so minimos has one width for each visible field, in field
        // order. The length is measured in zeros and held between 0 and 60: a field of 200
        // characters asks for 60, and a negative length for the margin alone.
        for (const auto& c : gp->colCampos())
            if (c->booVisible)
                minimos << fm.horizontalAdvance(QString(std::clamp<int32_t>(c->lngLongitud, 0, 60), u'0')) +
                               intMargen;
    }
    m_objListView.AjustarColumnasSinAncho(minimos);
    AnchoParaLasColumnas();
    // Centred last, when the width is final.
    B_Ventanas::Centrar(*this, false);
}

// Prepares the window for its owner and is meant to run once: a second call would add the columns
// again and create more combos. Without an owner it leaves the controls as the constructor made
// them.
void F_SELECCION::InicializarSeleccion() {
    clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr) return;
    setWindowTitle(gp->strCaption());
    // The texts go in before the buttons are fitted below, as the fit depends on the final
    // caption.
    if (const clsGesMSG* msg = gp->objGestorMensajes()) msg->CargarMensajes(*this, QString());
    // Captions that do not fit their buttons (the two small ones at the top right, the sort
    // button in Basque) go on two lines.
    for (QPushButton* b : {m_cmdSelAll, m_cmdImprimirLista, m_cmd[0]})
        B_Ventanas::AjustarTextoBoton(*b);
    // An option that is off both hides and disables its button and label. For the payment form,
    // HabilitarSegunFilas tests the option again before it touches the pair.
    for (QWidget* w : {static_cast<QWidget*>(m_cmd[3]), static_cast<QWidget*>(m_lbl[3])}) {
        w->setEnabled(gp->booHabilitarFormaPago());
        w->setVisible(gp->booHabilitarFormaPago());
    }
    for (QWidget* w : {static_cast<QWidget*>(m_cmd[2]), static_cast<QWidget*>(m_lbl[2])}) {
        w->setEnabled(gp->booHabilitarInternet());
        w->setVisible(gp->booHabilitarInternet());
    }
    m_cmdImprimirLista->setToolTip(strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
    m_cmdSelAll->setToolTip(strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));

    // The file name is set and the columns are added before CargarConfiguracion, so that it finds
    // them in place. Hidden fields get a column too, which keeps the columns in step with
    // colCampos.
    m_objListView.strFicheroConfiguracion(gp->strFicConfiguracion());
    m_objListView.Conectar(m_lstPresentacion, true, false);
    for (const auto& c : gp->colCampos())
        m_objListView.booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), c->booVisible);
    QString strFichero;
    m_objListView.CargarConfiguracion(strFichero);

    // The combos in one row, 100 twips apart, each with its label above it; kept in twips so that
    // rounding to pixels does not add up.
    int32_t lngIzquierda = lngCOMBO_IZQUIERDA;
    int32_t lngAnchoAnterior = 0;
    int i = 0;
    for (const auto& combo : gp->colCombos()) {
        QComboBox* cbo = nullptr;
        QLabel* etiqueta = nullptr;
        if (i == 0) {
            cbo = m_cboSeleccion[0];
            etiqueta = m_lblCombo[0];
        } else {
            // The step is the width of the previous combo plus the gap. If the first is 2000 twips
            // wide and the second 1500, the second starts 2100 to the right of the first and the
            // third 1600 beyond that.
            lngIzquierda += lngAnchoAnterior + lngSEPARACION_COMBOS;
            cbo = new QComboBox(m_fra);
            cbo->setObjectName(QStringLiteral("cboSeleccion"));
            cbo->setProperty("Index", i);
            cbo->setEditable(false);
            QWidget::setTabOrder(m_cboSeleccion.back(), cbo);
            // The index is captured by value: i goes on changing in this loop and is gone when the
            // signal arrives.
            connect(cbo, &QComboBox::activated, this, [this, i] { cboSeleccion_Click(i); });
            m_cboSeleccion.push_back(cbo);
            etiqueta = NuevaEtiqueta(m_fra, QStringLiteral("lblCombo"), i, QString(), QString());
            etiqueta->setFont(m_lblCombo[0]->font());
            m_lblCombo.push_back(etiqueta);
        }
        // A width of zero or less means the default, which is a separate one for the combo and for
        // its label; a positive width serves both.
        const int32_t lngAnchoCombo = combo->lngAnchura > 0 ? combo->lngAnchura : lngCOMBO_ANCHO;
        const int32_t lngAnchoEtiqueta = combo->lngAnchura > 0 ? combo->lngAnchura : lngETIQUETA_ANCHO;
        Colocar(*cbo, lngIzquierda, lngCOMBO_ARRIBA, lngAnchoCombo, lngCOMBO_ALTO);
        Colocar(*etiqueta, i == 0 ? lngETIQUETA_IZQUIERDA : lngIzquierda, lngETIQUETA_ARRIBA,
                lngAnchoEtiqueta, 225);
        // A child created after its parent is already on screen stays hidden until it is shown
        // explicitly.
        cbo->show();
        etiqueta->show();
        etiqueta->setText(combo->strDescripcion);
        combo->CargarComboBox(*cbo);
        lngAnchoAnterior = lngAnchoCombo;
        ++i;
    }
    // Tab in reading order: the filters, the two buttons beside them, the list, the buttons below.
    QList<QWidget*> orden(m_cboSeleccion.begin(), m_cboSeleccion.end());
    // Button 3 comes before 1 because it stands to its left on screen.
    orden << m_cmdSelAll << m_cmdImprimirLista << m_lstPresentacion << m_cmd[0] << m_cmd[3] << m_cmd[1]
          << m_cmd[2] << m_cmd[4];
    for (qsizetype k = 1; k < orden.size(); ++k)
        QWidget::setTabOrder(orden[k - 1], orden[k]);
    m_lstPresentacion->setFocus();
}

// Empties the table, has the owner read the declarations again with the current filters and order,
// and adds a row for each one that holds a collection. The text beside the sort button and the
// state of the row buttons are then brought into line with the new data.
void F_SELECCION::CargarLista() {
    clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr) return;
    // The earlier value is put back at the end instead of plain false, so a call made while Cargar
    // is still filling the window does not lift the guard too early.
    const bool booAntes = m_booCargando;
    m_booCargando = true;
    const B_Ventanas::RelojDeArena reloj;
    m_objListView.Clear();
    gp->booCargarDeclaraciones();
    for (const Variante& v : gp->colDeclaraciones())
        if (const std::shared_ptr<Coleccion> fila = v.colValor())
            m_objListView.booAgregarFila(*fila, QString());
    m_lbl[0]->setText(gp->strListaOrdenacion());
    HabilitarSegunFilas();
    m_booCargando = booAntes;
}

// Printing, submission and payment form need rows, so their buttons and labels are greyed when the
// list is empty. Where the payment option is off, its pair keeps the disabled state set by
// InicializarSeleccion.
void F_SELECCION::HabilitarSegunFilas() {
    const clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr) return;
    const bool booFilas = !gp->colDeclaraciones().booVacia();
    m_cmd[1]->setEnabled(booFilas);
    m_lbl[1]->setEnabled(booFilas);
    m_cmd[2]->setEnabled(booFilas);
    m_lbl[2]->setEnabled(booFilas);
    if (gp->booHabilitarFormaPago()) {
        m_cmd[3]->setEnabled(booFilas);
        m_lbl[3]->setEnabled(booFilas);
    }
}

// Widens the window by what the visible columns lack, and does not narrow it. With columns of 900
// pixels in all, a frame of 1, a scroll bar of 17 and a table 800 wide, the shortfall is 900 + 2 +
// 17 - 800 = 119. The scroll bar's size hint is used because the bar may not be showing yet.
void F_SELECCION::AnchoParaLasColumnas() {
    const QHeaderView* cabecera = m_lstPresentacion->horizontalHeader();
    int intColumnas = 0;
    for (int i = 0; i < cabecera->count(); ++i)
        if (!cabecera->isSectionHidden(i)) intColumnas += cabecera->sectionSize(i);
    const int intFalta = intColumnas + 2 * m_lstPresentacion->frameWidth() +
                         m_lstPresentacion->verticalScrollBar()->sizeHint().width() -
                         m_lstPresentacion->width();
    if (intFalta <= 0) return;
    int intAncho = width() + intFalta;
    // The limit is the screen's usable width less the window's own borders: 1280 pixels with 16 of
    // borders allow 1264. The last test drops the resize when the limit leaves nothing to gain.
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        intAncho =
            std::min(intAncho, pantalla->availableGeometry().width() - (frameGeometry().width() - width()));
    if (intAncho > width()) resize(intAncho, height());
}

// Has each combo read its values again and refills its box, if there is one. The list itself is
// not reloaded: Presentar calls CargarLista straight afterwards.
void F_SELECCION::RecargarCombos() {
    clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr) return;
    const bool booAntes = m_booCargando;
    m_booCargando = true;
    size_t i = 0;
    for (const auto& combo : gp->colCombos()) {
        combo->CargarValores();
        if (i < m_cboSeleccion.size()) combo->CargarComboBox(*m_cboSeleccion[i]);
        ++i;
    }
    m_booCargando = booAntes;
}

void F_SELECCION::cboSeleccion_Click(int i) {
    if (m_booCargando || objGesPresentacion == nullptr) return;
    // Boxes count from 0 and the collection from 1, so box 0 belongs to item 1. What the combo is
    // given is the row in the box, which counts from 0.
    const std::shared_ptr<clsComboConsulta> combo = objGesPresentacion->colCombos().Item(i + 1);
    QComboBox* cbo = cboSeleccion(i);
    if (!combo || cbo == nullptr) return;
    combo->lngValorSeleccionado(cbo->currentIndex());
    CargarLista();
}

// The selected positions are collected anew at each click, before the action is chosen, because
// Presentar and ModificarFormaPago read them from m_colSeleccion. Emptying it first keeps rows of
// an earlier click out.
void F_SELECCION::cmd_Click(int i) {
    m_colSeleccion.Vaciar();
    m_objListView.booElementosSeleccionados(m_colSeleccion);
    switch (i) {
    case 0: {
        F_ORDEN dlg(this);
        // The dialog edits the owner's colOrden directly, so however it is closed the changes
        // stand and the list needs nothing more than a reload.
        dlg.objGesPresentacion = objGesPresentacion;
        dlg.exec();
        if (dlg.booDatosModificados) CargarLista();
        break;
    }
    case 1:
        Presentar(QStringLiteral("P"));
        break;
    case 2:
        Presentar(QStringLiteral("I"));
        break;
    case 3:
        ModificarFormaPago();
        break;
    case 4:
        booDescargar();
        break;
    default:
        break;
    }
}

// Submits the selected rows, with "P" for print or "I" for Internet. The submission object first
// validates the selection and then does the run, and booFallo stops the later steps once one has
// failed. The state of the controls is saved before and restored after, whichever way the steps
// end.
void F_SELECCION::Presentar(const QString& strOpcionPulsada) {
    clsGesPresentacion* gp = objGesPresentacion;
    // Only an empty list stops here. With rows but none selected, booValidarSeleccion receives an
    // empty collection and decides.
    if (gp == nullptr || gp->colDeclaraciones().booVacia()) return;
    QString strOpcion = strOpcionPulsada;
    // The rows themselves, not copies: the submission object reads and stamps them.
    Coleccion colSeleccionadas;
    // m_colSeleccion holds positions, not rows; a position that finds no row is passed over.
    for (const Variante& v : m_colSeleccion)
        if (const Variante* fila = gp->colDeclaraciones().pItem(v.lngValor()))
            colSeleccionadas.booAgregar(*fila);
    bool booFallo = false;
    bool booRecargada = false;
    // Disabling the controls takes the focus away; the keyboard gets it back at the end.
    const QPointer<QWidget> foco = focusWidget();
    iAppPresentacion* obj = gp->objPresentacion();
    if (obj == nullptr) {
        Plataforma::MsgBox(strSIN_OBJETO, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, windowTitle());
        booFallo = true;
    }
    // From here until the flag is cleared, booDescargar refuses to close the window unless it is
    // forced.
    m_booEnProceso = true;
    Coleccion colEstados;
    BFG_BAS::GuardarEstadoFormulario(*this, colEstados, true);
    // A failure inside the submission object counts as a refusal; the window is given back all the same.
    try {
        if (!booFallo) {
            Coleccion colMensajes;
            if (!obj->booValidarSeleccion(colSeleccionadas, strOpcion, colMensajes)) {
                // Just the first message of a refusal is shown; a refusal without messages ends
                // the action silently.
                if (!colMensajes.booVacia())
                    Plataforma::MsgBox(colMensajes.Item(1).strCStr(), Plataforma::BotonesDialogo::Aceptar,
                                       Plataforma::IconoDialogo::Informacion, windowTitle());
                booFallo = true;
            }
        }
        if (!booFallo) {
            bool booRefrescar = false;
            // booRefrescar is looked at even when the run reports failure, so whatever it changed
            // before failing still reaches the list.
            if (!obj->booRealizarPresentacion(colSeleccionadas, strOpcion, booRefrescar, *gp))
                booFallo = true;
            // The owner may have been closed by the run: then there is nothing to reload.
            if (booRefrescar && objGesPresentacion != nullptr) {
                RecargarCombos();
                CargarLista();
                booRecargada = true;
            }
        }
        // Offered after a successful Internet run, and not for printing.
        if (!booFallo && strOpcion == u"I" && objGesPresentacion != nullptr)
            gp->booMostrarConexionDariziDom();
    } catch (const std::exception& e) {
        MostrarInformacion(QString::fromLocal8Bit(e.what()), QStringLiteral("cmd Click"));
    } catch (...) {
        MostrarInformacion(T::UCase(T::Trim(gp->strIdioma())) == u"C"
                               ? QStringLiteral("Error inesperado durante la presentación.")
                               : QStringLiteral("Ustekabeko errorea aurkezpenean."),
                           QStringLiteral("cmd Click"));
    }
    // Placed after the handlers, so an exception also leads through here and the controls do not
    // stay disabled.
    BFG_BAS::RecuperarEstadoFormulario(*this, colEstados);
    // A list the run reloaded may have lost its rows (a filter no stamped row matches): the
    // buttons that act on rows follow the rows, not the state from before the click.
    if (booRecargada && objGesPresentacion != nullptr) HabilitarSegunFilas();
    m_booEnProceso = false;
    // A forced close during the run leaves the window hidden, and then no focus is set. The
    // QPointer turns null if the control that had the focus was destroyed; in that case, or if it
    // is now disabled or hidden, the table takes the focus.
    if (isVisible()) {
        if (foco && foco->isEnabled() && foco->isVisible())
            foco->setFocus();
        else
            m_lstPresentacion->setFocus();
    }
}

// Works on exactly one row: with none selected it does nothing, with two or more it asks for a
// single one.
void F_SELECCION::ModificarFormaPago() {
    clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr || gp->colDeclaraciones().booVacia() || m_colSeleccion.booVacia()) return;
    if (m_colSeleccion.Count() >= 2) {
        MostrarInformacion(strMensaje(QStringLiteral("M_FP_SELUNA")),
                           gp->strIdioma() == u"C" ? QStringLiteral("Cambiar Forma de Pago")
                                                   : QStringLiteral("Aldatu Ordainera"));
        return;
    }
    const int32_t lngPosicion = m_colSeleccion.Item(1).lngValor();
    const Variante* pFila = gp->colDeclaraciones().pItem(lngPosicion);
    // This shared pointer keeps the row alive during the call below, even if the owner's
    // collection lets go of it meanwhile.
    const std::shared_ptr<Coleccion> fila = pFila != nullptr ? pFila->colValor() : nullptr;
    if (!fila) return;
    iAppPresentacion* obj = gp->objPresentacion();
    if (obj == nullptr) {
        MostrarInformacion(strSIN_OBJETO, windowTitle());
        return;
    }
    // The reload clears the table and with it the selection, which is put back by the position
    // noted beforehand.
    if (obj->booModificarFormaPago(*gp, *fila) && objGesPresentacion != nullptr) {
        CargarLista();
        m_objListView.SeleccionarFila(lngPosicion);
    }
}

// Returns false just when a run is in progress and the close is not forced. A window already
// closed returns true with nothing done, so the configuration is not saved twice. The window is
// hidden, not destroyed, and a caller waiting in EsperarDescarga is released.
bool F_SELECCION::booDescargar(bool booForzar) {
    if (m_booEnProceso && !booForzar) return false;
    if (!booActivo) return true;
    // A window that was never shown has no columns loaded, so there is no configuration of its own
    // to save.
    if (m_booCargado) {
        QString strFichero;
        m_objListView.GuardarConfiguracion(strFichero);
    }
    booActivo = false;
    hide();
    if (m_espera != nullptr) m_espera->quit();
    return true;
}

// The close button of the frame follows the same rule as the exit button: during a run the event
// is ignored and the window stays.
void F_SELECCION::closeEvent(QCloseEvent* e) {
    if (booDescargar())
        e->accept();
    else
        e->ignore();
}

// Blocks the caller while events go on being handled, until booDescargar or the destructor ends
// the loop. It returns at once if the window is not active. m_espera points to a local object, so
// it must be cleared before this returns; if the window has been destroyed, the QPointer is null
// and the member is not touched.
void F_SELECCION::EsperarDescarga() {
    if (!booActivo) return;
    const QPointer<F_SELECCION> yo(this);
    QEventLoop espera;
    m_espera = &espera;
    espera.exec();
    // The window may have gone meanwhile (its owner closed from inside a run).
    if (yo) m_espera = nullptr;
}

// Each title goes through its field's own strValorFormateado, as the values do in
// strLineaImpresion, so both are laid out by the same rule. Titles formatted as "AB" and "CD" give
// " AB CD".
QString F_SELECCION::strCabeceraImpresion() const {
    QString s;
    if (objGesPresentacion == nullptr) return s;
    for (const auto& c : objGesPresentacion->colCampos())
        if (c->booVisible) s += u' ' + c->strValorFormateado(c->strTitulo);
    return s;
}

QString F_SELECCION::strLineaImpresion(const Coleccion& fila) const {
    QString s;
    if (objGesPresentacion == nullptr) return s;
    for (const auto& c : objGesPresentacion->colCampos()) {
        if (!c->booVisible) continue;
        // Looked up by the field's table name. A row without that value still prints a formatted
        // empty text, so the later columns keep their place.
        const Variante* v = fila.pItem(c->strCampoTabla());
        s += u' ' + c->strValorFormateado(v != nullptr ? v->strCStr() : QString());
    }
    return s;
}

// Prints the whole list, not just the selected rows: heading, one line for each declaration, then
// a footer with the count. Any failure ends in a message in the owner's language, and the notice
// of where the list went is reached only after booTerminar has succeeded.
void F_SELECCION::ImprimirLista() {
    const QString strTitulo = QStringLiteral("Imprimir Lista");
    clsGesPresentacion* gp = objGesPresentacion;
    if (gp == nullptr) return;
    const B_Ventanas::RelojDeArena reloj;
    const QString strMargen = T::Space(5);
    const QString strCabecera = strMargen + strCabeceraImpresion() + strMargen;
    // The rule is as long as the heading with its margins: 70 characters of titles and 5 spaces on
    // each side give 80 dashes.
    const QString strRaya = T::String(static_cast<int32_t>(strCabecera.size()), u'-');
    QString strTrabajo = strMensaje(QStringLiteral("M_IMPRESO_TITULO"));
    const QStringList lineasCabecera = {strRaya,  strMargen + strTrabajo, strRaya, strCabecera, strRaya,
                                        QString()};
    // Replaces an empty title for the job name alone; the heading lines above were already built
    // with the text as it came.
    if (T::Trim(strTrabajo).isEmpty()) strTrabajo = QStringLiteral("Lista");
    // A job on the "PDF" printer goes to the folder "PDF" of the work folder.
    const QString strCarpetaTrabajo = BFG_FIC::strExtraerRuta(gp->strBD());
    // Without a folder in the database path, the program folder takes its place.
    const QString strCarpetaPDF = BFG_FIC::strComponerRuta(
        strCarpetaTrabajo.isEmpty() ? Plataforma::strCarpetaPrograma() : strCarpetaTrabajo,
        QStringLiteral("PDF"));
    const bool booEuskera = T::UCase(T::Trim(gp->strIdioma())) != u"C";
    const QString strNoImpresa = booEuskera ? QStringLiteral("Ezin izan da zerrenda inprimatu. ")
                                            : QStringLiteral("No se ha podido imprimir la lista. ");
    // Where the list went, once it is printed whole.
    BFG_IMP::AvisoPDF aviso(strCarpetaPDF, false, gp->strIdioma());
    BFG_IMP::clsImpresora impresora;
    QString strError;
    if (!impresora.booComenzar(strTrabajo, true, strCarpetaPDF, strError)) {
        MostrarInformacion(strNoImpresa + strError, strTitulo);
        return;
    }
    auto imprimir = [&](const QString& strLinea) {
        return impresora.booImprimirLinea(false, strLinea, lngPUNTOS_LISTADO);
    };
    bool booBien = true;
    // booBien stands before the call, so after the first line that fails no further one is sent to
    // the printer. The footer below works the same way.
    for (const QString& l : lineasCabecera)
        booBien = booBien && imprimir(l);
    for (const Variante& v : gp->colDeclaraciones()) {
        if (!booBien) break;
        if (const std::shared_ptr<Coleccion> fila = v.colValor())
            booBien = imprimir(strMargen + strLineaImpresion(*fila));
    }
    const QStringList lineasPie = {QString(), strRaya,
                                   strMargen + strMensaje(QStringLiteral("M_IMPRESO_NUMERO")) +
                                       QStringLiteral(": ") + QString::number(gp->colDeclaraciones().Count()),
                                   strRaya};
    for (const QString& l : lineasPie)
        booBien = booBien && imprimir(l);
    // A listing that could not be printed whole is given up: no half list under a file's name.
    if (!booBien) {
        impresora.Abandonar();
        MostrarInformacion(strNoImpresa +
                               (booEuskera ? QStringLiteral("Inprimagailuak ez du orri gehiagorik onartzen.")
                                           : QStringLiteral("La impresora no admite más páginas.")),
                           strTitulo);
        return;
    }
    if (!impresora.booTerminar(strError)) {
        MostrarInformacion(strNoImpresa + strError, strTitulo);
        return;
    }
    aviso.Avisar(true);
}

} // namespace ZJ05_GESPRE
