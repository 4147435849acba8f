// The list control: its parts and their layout, its language and its columns. Its properties,
// data window, selection, scrolling, find, sort order and printing have files of their own
// (ctrlLista_*.cpp).
#include "ctrlLista.h"

#include "Recursos.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "Twips.h"
#include "basLista.h"
#include "ctrlGridFlex.h"

#include "Dialogos.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

namespace {

// The small pictures of the three buttons.
QIcon IconoBoton(int intTipo) {
    QPixmap pm(16, 16);
    // A new pixmap has undefined contents, so it is cleared before painting; the strokes then
    // stand on the button's own background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    if (intTipo == 0) { // find: a magnifying glass
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
    } else if (intTipo == 1) { // sort: lines of falling length and an arrow
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(2, 3 + 3.5 * i), QPointF(9 - 1.5 * i, 3 + 3.5 * i));
        p.drawLine(QPointF(12.5, 2), QPointF(12.5, 14));
        p.drawLine(QPointF(10.5, 11.5), QPointF(12.5, 14));
        p.drawLine(QPointF(14.5, 11.5), QPointF(12.5, 14));
    } else { // print: a printer with its sheet
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.drawRect(QRectF(1.5, 6.5, 13, 5));
        p.drawRect(QRectF(4, 10, 8, 4.5));
    }
    return QIcon(pm);
}

} // namespace

// ----------------------------------------------------------------------------------------------
// Creation and layout

ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent) {
    // The buttons take focus from the Tab key but not from a click, so clicking one does not take
    // the focus away from the grid.
    auto boton = [this](const char* szNombre, int intIcono) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(szNombre));
        b->setIcon(IconoBoton(intIcono));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_cmdBuscar = boton("cmdBuscar", 0);
    m_cmdOrden = boton("cmdOrden", 1);
    m_cmdImprimirLista = boton("cmdImprimirLista", 2);
    m_grdLista = new ZJ05_GESPAN::ctrlGridFlex(this);
    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_scbLista = new QScrollBar(Qt::Vertical, this);
    m_scbLista->setObjectName(QStringLiteral("scbLista"));
    m_scbLista->setFocusPolicy(Qt::NoFocus);
    m_grdSelec = new ZJ05_GESPAN::ctrlGridFlex(this);
    m_grdSelec->setObjectName(QStringLiteral("grdSelec"));
    // This grid has no header row: its single row, row 0, holds the selected record.
    m_grdSelec->setFixedRows(0);
    m_grdSelec->setRows(1);
    m_grdSelec->MostrarFilas(0, 0);
    m_grdSelec->setFocusPolicy(Qt::NoFocus);
    // The qualified name reaches Qt's own selection mode setter instead of one the grid class may
    // declare. The user cannot select anything in this row.
    m_grdSelec->QTableView::setSelectionMode(QAbstractItemView::NoSelection);
    m_grdSelec->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fraNumReg = new QFrame(this);
    m_fraNumReg->setObjectName(QStringLiteral("fraNumReg"));
    m_fraNumReg->setFrameShape(QFrame::StyledPanel);
    QFont negrita = font();
    negrita.setBold(true);
    m_lblNReg0 = new QLabel(m_fraNumReg);
    m_lblNReg0->setObjectName(QStringLiteral("lblNReg"));
    m_lblNReg0->setProperty("Index", 0);
    m_lblNReg0->setFont(negrita);
    m_lblNReg0->setText(strCargarRecurso(101));
    m_lblNReg1 = new QLabel(m_fraNumReg);
    m_lblNReg1->setObjectName(QStringLiteral("lblNReg"));
    m_lblNReg1->setProperty("Index", 1);
    m_lblNReg1->setFont(negrita);

    // The design rectangles are kept in twips beside each widget, and all layout arithmetic works
    // on them, never on pixel geometry read back from the widgets.
    m_pBuscar = {m_cmdBuscar, QRect(4080, 15, 405, 315)};
    m_pOrden = {m_cmdOrden, QRect(4597, 15, 405, 315)};
    m_pImprimir = {m_cmdImprimirLista, QRect(5115, 15, 405, 315)};
    m_pLista = {m_grdLista, QRect(45, 330, 5535, 1725)};
    m_pScroll = {m_scbLista, QRect(5570, 315, 240, 1725)};
    m_pSelec = {m_grdSelec, QRect(45, 2085, 5535, 405)};
    m_pNumReg = {m_fraNumReg, QRect(60, 2505, 5535, 400)};
    // The two labels are children of the frame, so their rectangles are relative to it and they
    // move with it without being moved themselves.
    m_pNReg0 = {m_lblNReg0, QRect(75, 165, 1365, 195)};
    m_pNReg1 = {m_lblNReg1, QRect(1605, 165, 1155, 195)};
    for (Parte* p : {&m_pBuscar, &m_pOrden, &m_pImprimir, &m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg,
                     &m_pNReg0, &m_pNReg1})
        Colocar(*p);
    // These values are set before the signals are connected below, so they do not run
    // scbLista_Change.
    m_scbLista->setRange(0, 10);
    m_scbLista->setPageStep(5);
    m_scbLista->setValue(10);
    m_booCambiandoTamaño = true;
    resize(Plataforma::Px(m_lngAncho), Plataforma::Px(m_lngAlto));
    m_booCambiandoTamaño = false;

    // This must come after the design rectangles are assigned, because it records the buttons'
    // left edges, and before LeerPropiedades, which works on the collections created here.
    Inicializar();

    // In a Qt scroll area key events go to the widget and mouse events to its viewport, so the
    // list grid is filtered in both places. The selection grid takes no focus and needs only its
    // viewport.
    m_grdLista->installEventFilter(this);
    m_grdLista->viewport()->installEventFilter(this);
    m_grdSelec->viewport()->installEventFilter(this);
    connect(m_cmdBuscar, &QToolButton::clicked, this, &ctrlLista::cmdBuscar_Click);
    connect(m_cmdOrden, &QToolButton::clicked, this, &ctrlLista::cmdOrden_Click);
    connect(m_cmdImprimirLista, &QToolButton::clicked, this, &ctrlLista::cmdImprimirLista_Click);
    connect(m_scbLista, &QScrollBar::valueChanged, this, &ctrlLista::scbLista_Change);
    connect(m_scbLista, &QScrollBar::actionTriggered, this, &ctrlLista::scbLista_Accion);
    connect(m_grdLista, &ZJ05_GESPAN::ctrlGridFlex::SelChange, this, &ctrlLista::grdLista_SelChange);
    // The selected record's row has no horizontal bar of its own; it follows the list's bar so
    // that its columns stay under those of the list.
    connect(m_grdLista->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int lngValor) {
        m_grdSelec->horizontalScrollBar()->setValue(lngValor);
        emit HScroll();
    });

    // An empty collection makes every stored property take its default until the host applies its
    // own values.
    LeerPropiedades(Coleccion());
}

ctrlLista::~ctrlLista() {
    // A control destroyed while m_booTerminado is still false, with no earlier closing by its
    // host, is closed here.
    if (!m_booTerminado) Terminar();
}

void ctrlLista::Inicializar() {
    m_strIdioma = QStringLiteral("CAS");
    m_strSufijoIdioma = QStringLiteral("CAS");
    m_intDesplazamientoIdioma = 0;
    m_booVisibleSel = true;
    m_booVisibleNReg = true;
    m_lngFirstRow = 2;
    m_booPaginado = true;
    m_booRedimensionar = true;
    m_booBotonesOcultos = false;
    m_colClaves = Coleccion::Nueva();
    m_colElementoSeleccionado = Coleccion::Nueva();
    m_colElementoSiguiente = Coleccion::Nueva();
    m_colElementoAnterior = Coleccion::Nueva();
    m_colControlesDependientes = Coleccion::Nueva();
    // Stores the design positions 4080, 4597 and 5115 as the three button slots that
    // ColocarBotones hands out later.
    ActualizarPosicionBotones(true, 0);
}

void ctrlLista::Colocar(Parte& parte) {
    // Each edge rounded on its own: a part that ends where the control ends (the record counter)
    // is not pushed a pixel past it and cut.
    using Plataforma::Px;
    const QRect& rc = parte.rc;
    const int x = Px(rc.left()), y = Px(rc.top());
    // The width is the rounded right edge minus the rounded left edge. The right edge is left +
    // width because QRect::right() gives one less than that.
    parte.widget->setGeometry(x, y, Px(rc.left() + rc.width()) - x, Px(rc.top() + rc.height()) - y);
}

void ctrlLista::MoverParte(Parte& parte, int32_t dx, int32_t dy) {
    // The move is applied to the twips and the pixels are derived again, so repeated moves do not
    // pile up rounding errors.
    parte.rc.translate(dx, dy);
    Colocar(parte);
}

QRect ctrlLista::rcTwips(const QWidget* parte) const {
    for (const Parte* p : {&m_pBuscar, &m_pOrden, &m_pImprimir, &m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg,
                           &m_pNReg0, &m_pNReg1})
        if (p->widget == parte) return p->rc;
    // A widget that is not one of the nine parts gives a null rectangle.
    return {};
}

// Changes only the height and lays the parts out again. Callers that must keep the list's width
// clear m_booRedimensionar around the call, since RedimensionarLista would otherwise recompute it.
void ctrlLista::CambiarAltoControl(int32_t lngAlto) {
    if (lngAlto < 0) lngAlto = 0;
    if (lngAlto == m_lngAlto) return; // no resize: nothing is laid out again
    // The new height is stored before resize() so that a resize event delivered later finds the
    // same size and is ignored.
    m_lngAlto = lngAlto;
    m_booCambiandoTamaño = true;
    resize(Plataforma::Px(m_lngAncho), Plataforma::Px(m_lngAlto));
    m_booCambiandoTamaño = false;
    RedimensionarLista(true);
}

// Unlike CambiarAltoControl, this lays out again even when the size is unchanged;
// RedimensionarLista itself skips the height part if that height has already been laid out.
void ctrlLista::EstablecerTamaño(int32_t lngAncho, int32_t lngAlto) {
    m_lngAncho = std::max(0, lngAncho);
    m_lngAlto = std::max(0, lngAlto);
    m_booCambiandoTamaño = true;
    resize(Plataforma::Px(m_lngAncho), Plataforma::Px(m_lngAlto));
    m_booCambiandoTamaño = false;
    RedimensionarLista(true);
}

void ctrlLista::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (m_booCambiandoTamaño) return;
    // A size we set ourselves (laid out when it was set) keeps its exact twips; a size the
    // host gives in pixels is laid out now.
    const bool booAncho = evento->size().width() != Plataforma::Px(m_lngAncho);
    // Qt delays the resize event of a hidden widget until it is shown, when m_booCambiandoTamaño
    // is already false. Comparing in pixels recognises that late event as our own size.
    const bool booAlto = evento->size().height() != Plataforma::Px(m_lngAlto);
    if (!booAncho && !booAlto) return;
    // Only the side that differs is converted from pixels; the other keeps its exact twips.
    if (booAncho) m_lngAncho = Plataforma::lngTwips(evento->size().width());
    if (booAlto) m_lngAlto = Plataforma::lngTwips(evento->size().height());
    RedimensionarLista(true);
}

// Keeps the three button slots, as text keyed by name. With booRegistrar it records where the
// buttons stand now; otherwise it shifts the recorded slots. A slot is not always where the button
// of that name stands, because ColocarBotones may put a button in another one's slot.
void ctrlLista::ActualizarPosicionBotones(bool booRegistrar, int32_t lngDesplazamiento) {
    static const char* const claves[] = {"BUSCAR", "ORDENAR", "IMPRIMIR"};
    if (booRegistrar) {
        m_colPosicionBotones.Vaciar();
        const int32_t lefts[] = {m_pBuscar.rc.left(), m_pOrden.rc.left(), m_pImprimir.rc.left()};
        for (int i = 0; i < 3; ++i)
            m_colPosicionBotones.booAgregar(Variante(QString::number(lefts[i])),
                                            QString::fromLatin1(claves[i]));
        return;
    }
    // The shifted values are worked out before the old entries are removed, since they are read
    // from those entries.
    int32_t nuevas[3];
    for (int i = 0; i < 3; ++i)
        nuevas[i] = lngPosicionBoton(QString::fromLatin1(claves[i])) + lngDesplazamiento;
    // The old entries go first because a collection refuses a key it already holds.
    for (const char* c : claves)
        m_colPosicionBotones.booQuitar(QString::fromLatin1(c));
    for (int i = 0; i < 3; ++i)
        m_colPosicionBotones.booAgregar(Variante(QString::number(nuevas[i])), QString::fromLatin1(claves[i]));
}

int32_t ctrlLista::lngPosicionBoton(const QString& strClave) const {
    return m_colPosicionBotones.Item(strClave).lngCLng(0);
}

// Packs the buttons to the right, so that hiding sort or print leaves no gap. With the design
// slots and print hidden, find moves to 4597 and sort to 5115; with both hidden, find takes 5115.
// Find is placed even while it is hidden, ready to be shown.
void ctrlLista::ColocarBotones() {
    auto poner = [this](Parte& p, const char* szClave) {
        p.rc.moveLeft(lngPosicionBoton(QString::fromLatin1(szClave)));
        Colocar(p);
    };
    if (m_booVisibleOrdenar && m_booVisibleImprimir) {
        poner(m_pBuscar, "BUSCAR");
        poner(m_pOrden, "ORDENAR");
        poner(m_pImprimir, "IMPRIMIR");
    } else if (m_booVisibleOrdenar) {
        poner(m_pBuscar, "ORDENAR");
        poner(m_pOrden, "IMPRIMIR");
    } else if (m_booVisibleImprimir) {
        poner(m_pBuscar, "ORDENAR");
        poner(m_pImprimir, "IMPRIMIR");
    } else {
        poner(m_pBuscar, "IMPRIMIR");
    }
}

void ctrlLista::setVisibleBuscar(bool p_booVisibleBuscar) {
    m_booVisibleBuscar = p_booVisibleBuscar;
    m_cmdBuscar->setVisible(p_booVisibleBuscar);
    // Find is always the leftmost button, so hiding it opens no gap and the other buttons are not
    // placed again.
    EncuadrarControlLista();
}

void ctrlLista::setVisibleOrdenar(bool p_booVisibleOrdenar) {
    m_booVisibleOrdenar = p_booVisibleOrdenar;
    m_cmdOrden->setVisible(p_booVisibleOrdenar);
    ColocarBotones();
    EncuadrarControlLista();
}

void ctrlLista::setVisibleImprimir(bool p_booVisibleImprimir) {
    m_booVisibleImprimir = p_booVisibleImprimir;
    m_cmdImprimirLista->setVisible(p_booVisibleImprimir);
    ColocarBotones();
    EncuadrarControlLista();
}

// Gives up or restores the button row, and acts only when the last visible button goes or the
// first one comes back. At design size, hiding the row moves the parts below it up by 315 and
// shrinks the control by 415, from 2970 to 2555.
void ctrlLista::EncuadrarControlLista() {
    const int32_t h = m_pBuscar.rc.height();
    m_booRedimensionar = false;
    const bool booAlguno = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir;
    if (booAlguno && m_booBotonesOcultos) {
        for (Parte* p : {&m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg})
            MoverParte(*p, 0, h);
        // Clearing the last laid-out height forces RedimensionarLista to work out the list's
        // height again.
        m_lngAlturaAnterior = 0;
        m_booBotonesOcultos = false;
        CambiarAltoControl(m_lngAlto + h + 100);
    } else if (!booAlguno && !m_booBotonesOcultos) {
        // This must be set before CambiarAltoControl, because RedimensionarLista reads it to
        // decide whether to reserve the button row.
        m_booBotonesOcultos = true;
        for (Parte* p : {&m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg})
            MoverParte(*p, 0, -h);
        m_lngAlturaAnterior = 0;
        if (m_lngAlto - h - 100 > 0) CambiarAltoControl(m_lngAlto - h - 100);
    }
    m_booRedimensionar = true;
}

void ctrlLista::setWidthLista(int32_t New_WidthLista) {
    m_lngWidthLista = New_WidthLista;
    // The shift is measured against the grid's present width, so it must be taken before that
    // width changes below. From 5535 to 5000 it is -535, and the scroll bar and the buttons move
    // left by that much.
    const int32_t lngDesplazamiento = New_WidthLista - m_pLista.rc.width();
    for (Parte* p : {&m_pScroll, &m_pOrden, &m_pImprimir, &m_pBuscar})
        MoverParte(*p, lngDesplazamiento, 0);
    // The slots move with the buttons; otherwise the next ColocarBotones would send the buttons
    // back to their old places.
    ActualizarPosicionBotones(false, lngDesplazamiento);
    m_pNumReg.rc.setWidth(std::max(0, New_WidthLista - 40));
    Colocar(m_pNumReg);
    m_pLista.rc.setWidth(std::max(0, New_WidthLista));
    Colocar(m_pLista);
    m_pSelec.rc.setWidth(std::max(0, New_WidthLista));
    Colocar(m_pSelec);
}

void ctrlLista::setHeightLista(int32_t New_HeightLista) {
    if (New_HeightLista != m_lngHeightLista) {
        m_lngHeightLista = New_HeightLista;
        m_pScroll.rc.setHeight(std::max(0, New_HeightLista));
        Colocar(m_pScroll);
        // The selection row and the counter frame follow the list's bottom edge. The difference is
        // taken from the grid's rectangle, which gets its new height only at the end.
        const int32_t dy = New_HeightLista - m_pLista.rc.height();
        MoverParte(m_pSelec, 0, dy);
        MoverParte(m_pNumReg, 0, dy);
    }
    // The grid is sized even when the height equals the stored one, since its rectangle may still
    // hold a different value.
    m_pLista.rc.setHeight(std::max(0, New_HeightLista));
    Colocar(m_pLista);
}

void ctrlLista::setVisibleSel(bool New_VisibleSel) {
    // While this flag is false the height changes below leave the list's width alone; every way
    // out sets it again.
    m_booRedimensionar = false;
    if (New_VisibleSel == m_booVisibleSel) {
        m_booRedimensionar = true;
        return;
    }
    // Set before the height changes, because RedimensionarLista uses it to decide whether to
    // reserve the selection row.
    m_booVisibleSel = New_VisibleSel;
    const int32_t lngAltoSel = m_pSelec.rc.height();
    if (New_VisibleSel) {
        m_pNumReg.rc.moveTop(m_pSelec.rc.top() + lngAltoSel + 10);
        Colocar(m_pNumReg);
        CambiarAltoControl(m_lngAlto + lngAltoSel);
    } else {
        // The control loses 405 twips but the layout stops reserving 435, so the list grows by 30,
        // for example from 1790 to 1820. setHeightLista then moves the frame back down by those
        // 30, and it ends up 405 higher.
        MoverParte(m_pNumReg, 0, -(lngAltoSel + 30));
        CambiarAltoControl(m_lngAlto - lngAltoSel);
    }
    m_grdSelec->setVisible(New_VisibleSel);
    RedimensionarLista(true);
    m_booRedimensionar = true;
}

void ctrlLista::setVisibleNReg(bool New_VisibleNReg) {
    m_booRedimensionar = false;
    if (New_VisibleNReg == m_booVisibleNReg) {
        m_booRedimensionar = true;
        return;
    }
    m_booVisibleNReg = New_VisibleNReg;
    // The 30 matches the gap that RedimensionarLista reserves for the frame, so the list's height
    // does not change: 2970 - 435 - 430 - 315 is 1790, and without the frame 2540 - 435 - 315 is
    // 1790 too.
    const int32_t lngAltoNReg = m_pNumReg.rc.height() + 30;
    CambiarAltoControl(New_VisibleNReg ? m_lngAlto + lngAltoNReg : m_lngAlto - lngAltoNReg);
    m_fraNumReg->setVisible(New_VisibleNReg);
    RedimensionarLista(true);
    m_booRedimensionar = true;
}

// Shares the control's size among the parts: the list takes whatever height the selection row, the
// counter frame and the button row leave. Each of the first two counts 30 twips more than its own
// height.
void ctrlLista::RedimensionarLista(bool booAltura) {
    const int32_t s = m_booVisibleSel ? m_pSelec.rc.height() + 30 : 0;
    const int32_t r = m_booVisibleNReg ? m_pNumReg.rc.height() + 30 : 0;
    // A paged list leaves room for the scroll bar and 75 twips of margin: 5835 - 240 - 75 gives
    // 5520.
    if (m_booRedimensionar)
        setWidthLista(m_booPaginado ? m_lngAncho - m_pScroll.rc.width() - 75 : m_lngAncho);
    // m_lngAlturaAnterior is the height last laid out; while it is unchanged the vertical layout
    // is left as it is. Setting it to 0 forces a new layout.
    if (booAltura && m_lngAlto != m_lngAlturaAnterior) {
        m_lngAlturaAnterior = m_lngAlto;
        const bool booBotones =
            m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir || !m_booBotonesOcultos;
        setHeightLista(m_lngAlto - s - r - (booBotones ? m_pBuscar.rc.height() : 0));
    }
}

// Shows the grid's horizontal bar when the columns are wider than the list and removes it when
// they fit. The control grows or shrinks by 200 twips with it, so the bar does not take the space
// of the rows. In the grid's codes 1 is horizontal only, 2 vertical only and 3 both, so the
// vertical bar stays as it was.
void ctrlLista::AjustarBarraHorizontal() {
    const int32_t lngBarras = m_grdLista->ScrollBars();
    const bool booConBarra = lngBarras == 1 || lngBarras == 3;
    if (m_lngWidthLista < m_lngAnchoTotal) {
        if (!booConBarra) {
            m_booRedimensionar = false;
            CambiarAltoControl(m_lngAlto + 200);
            m_booRedimensionar = true;
            m_grdLista->setScrollBars(lngBarras == 0 ? 1 : 3);
        }
    } else if (booConBarra) {
        if (m_lngAlto - 200 > 0) {
            m_booRedimensionar = false;
            CambiarAltoControl(m_lngAlto - 200);
            m_booRedimensionar = true;
        }
        m_grdLista->setScrollBars(lngBarras == 1 ? 0 : 2);
    }
}

// ----------------------------------------------------------------------------------------------
// Language and columns

void ctrlLista::setIdioma(const QString& New_Idioma) {
    // The code is kept as given, but one other than E, EUS, C or CAS leaves the offset and suffix
    // of the previous language. Column captions are read with the suffix while a definition loads,
    // so a list already configured keeps its captions until ConfigurarLista runs again.
    m_strIdioma = New_Idioma;
    const QString s = New_Idioma.toUpper();
    if (s == u"E"_s || s == u"EUS"_s) {
        m_intDesplazamientoIdioma = 100;
        m_strSufijoIdioma = QStringLiteral("EUS");
    } else if (s == u"C"_s || s == u"CAS"_s) {
        m_intDesplazamientoIdioma = 0;
        m_strSufijoIdioma = QStringLiteral("CAS");
    }
    // The caption is text 101, or 201 in the EUS language. It replaces any text set through
    // setStrNumRegistros, so a host's own caption has to be set after the language.
    m_lblNReg0->setText(strCargarRecurso(101 + m_intDesplazamientoIdioma));
    m_pNReg0.rc.setWidth(Plataforma::lngTwips(m_lblNReg0->sizeHint().width()));
    Colocar(m_pNReg0);
}

QString ctrlLista::strNumRegistros() const {
    return m_lblNReg0->text();
}

void ctrlLista::setStrNumRegistros(const QString& New_strNumRegistros) {
    m_lblNReg0->setText(New_strNumRegistros);
    m_pNReg0.rc.setWidth(Plataforma::lngTwips(m_lblNReg0->sizeHint().width()));
    Colocar(m_pNReg0);
    // The count starts 50 twips after the caption, whatever the caption's length.
    m_pNReg1.rc.moveLeft(m_pNReg0.rc.left() + m_pNReg0.rc.width() + 50);
    Colocar(m_pNReg1);
}

std::shared_ptr<clsControlLista> ctrlLista::Columna(int32_t lngPosicion) const {
    // Positions count from 1, like intIndex; the result is null without a definition or without an
    // item at that position.
    if (!m_colDefinicion) return nullptr;
    const Variante* v = m_colDefinicion->pItem(lngPosicion);
    return v ? v->objComo<clsControlLista>() : nullptr;
}

// Reads the list's rows, then builds one clsControlLista per row and the list of key fields. Every
// failure shows its reason and returns null with colClaves unset, so the caller never gets half a
// definition.
std::shared_ptr<Coleccion> ctrlLista::colObtenerDefinicion(const QString& strNombre, const QString& strTabla,
                                                           std::shared_ptr<Coleccion>& colClaves) {
    colClaves.reset();
    auto fallo = [](const QString& strDescripcion) {
        Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar);
        return std::shared_ptr<Coleccion>();
    };
    if (!m_BDRead) return fallo(QStringLiteral("No se ha establecido la base de datos de definiciones."));
    const QString strT = strTabla.trimmed();
    // A table name cannot be a bound parameter and has to go into the statement's text, so only
    // letters, digits and underscores are accepted. The list's name is bound as a value.
    bool booNombre = !strT.isEmpty();
    for (QChar c : strT)
        if (!(c.isLetterOrNumber() || c == u'_')) booNombre = false;
    if (!booNombre) return fallo(u"La tabla de definición de listas no es válida: "_s + strTabla);

    ErrorBD error;
    auto r =
        m_BDRead->AbrirResultado(u"SELECT * FROM ["_s + strT + u"] WHERE dgNombre = ? ORDER BY dgPosicion"_s,
                                 {Variante(strNombre)}, error);
    if (!r) return fallo(error.strDescripcion);
    std::vector<std::shared_ptr<Coleccion>> filas;
    while (!r->booEOF()) {
        // Each row is copied into a collection keyed by field name, so the result can be released
        // before the columns are built.
        auto fila = Coleccion::Nueva();
        for (int32_t i = 0; i < r->lngCampos(); ++i)
            fila->booAgregar(r->Valor(i), r->strNombreCampo(i));
        filas.push_back(std::move(fila));
        if (!r->booMoverSiguiente(error)) return fallo(error.strDescripcion);
    }
    r.reset();
    if (filas.empty()) return fallo(u"No hay ninguna columna definida para la lista "_s + strNombre + u'.');

    auto resultado = Coleccion::Nueva();
    auto claves = Coleccion::Nueva();
    // One reader serves all the rows, so the finished columns do not keep the raw rows alive.
    clsControlLista lector;
    int16_t intPosicion = 0;
    for (const auto& fila : filas) {
        lector.setColPropiedades(fila);
        auto col = std::make_shared<clsControlLista>();
        // The index is the order of reading, not the stored position: rows with dgPosicion 10, 20
        // and 30 become columns 1, 2 and 3.
        col->intIndex = ++intPosicion;
        col->strAlineacion = lector.strPropiedad(QStringLiteral("dgAlineacion"));
        // A negative length counts as not given. The explicit type is needed because the literal 0
        // is an int and std::max wants both arguments alike.
        col->intMaxLong = std::max<int16_t>(0, lector.intPropiedad(QStringLiteral("dgMaxLong")));
        col->lngAncho = lector.lngPropiedad(QStringLiteral("dgAncho"));
        col->strOrigenDato = lector.strPropiedad(QStringLiteral("dgOrigenDato"));
        col->strTipoDato = lector.strPropiedad(QStringLiteral("dgTipoDato"));
        col->strTabla = lector.strPropiedad(QStringLiteral("dgTabla"));
        col->booEsClave = lector.strPropiedad(QStringLiteral("dgClave")).toUpper() == u"X"_s;
        if (col->booEsClave) claves->booAgregar(Variante(col->strOrigenDato));
        // The suffix picks the caption's field, dgTextoCAS or dgTextoEUS.
        col->strEtiqueta = lector.strPropiedad(u"dgTexto"_s + m_strSufijoIdioma);
        // The source field is the column's key, which is how booTipo finds a column by name. Two
        // columns with the same field are refused and make the whole definition fail.
        const QString strClave = col->strOrigenDato.trimmed().isEmpty() ? QString() : col->strOrigenDato;
        if (!resultado->booAgregar(Variante(col), strClave))
            return fallo(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida());
    }
    colClaves = std::move(claves);
    return resultado;
}

// Turns the letter into the grid's alignment code: 1 left, 7 right, 4 centre. Letters are compared
// exactly, and anything other than "I" or "D" is centred.
QString ctrlLista::AlinearColumna(const QString& strAlineacion) {
    if (strAlineacion == u"I"_s) return QStringLiteral("1");
    if (strAlineacion == u"D"_s) return QStringLiteral("7");
    return QStringLiteral("4");
}

void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla) {
    std::shared_ptr<Coleccion> claves;
    auto definicion = colObtenerDefinicion(p_strNombre, p_strDefGListasTabla, claves);
    m_strNombreLista = p_strNombre;
    if (!definicion) {
        // colObtenerDefinicion has already shown the reason; this message adds which list failed.
        // The columns, definition and keys in force are left untouched.
        Plataforma::MsgBox(u"Error en la configuración de la lista: "_s + p_strNombre,
                           Plataforma::BotonesDialogo::Aceptar);
        return;
    }
    const int32_t n = definicion->Count();
    setCols(n);
    // The grid has one column more than the definition. Column 0 gets width 0, so definition
    // position i is also grid column i.
    setCols(n + 1);
    m_grdLista->setColWidth(0, 0);
    m_grdSelec->setColWidth(0, 0);
    m_lngAnchoTotal = 0;
    for (int32_t i = 1; i <= n; ++i) {
        auto col = definicion->Item(i).objComo<clsControlLista>();
        if (!col) continue;
        // A negative width leaves the grid's own width, and such a column is not counted in the
        // total that AjustarBarraHorizontal compares with the list's width.
        if (col->lngAncho >= 0) {
            if (m_grdLista->ColWidth(i) != col->lngAncho) {
                m_grdLista->setColWidth(i, col->lngAncho);
                m_grdSelec->setColWidth(i, col->lngAncho);
            }
            m_lngAnchoTotal += m_grdLista->ColWidth(i);
        }
        if (col->lngAncho > 0) {
            // Without a letter the type decides: text left, dates centred, numbers right. A column
            // of another type keeps the alignment the grid already has.
            if (col->strAlineacion.trimmed().isEmpty()) {
                if (col->booTexto())
                    m_grdLista->setColAlignment(i, 1);
                else if (col->booFecha())
                    m_grdLista->setColAlignment(i, 4);
                else if (col->booNumerico())
                    m_grdLista->setColAlignment(i, 7);
            } else {
                m_grdLista->setColAlignment(i,
                                            static_cast<int16_t>(AlinearColumna(col->strAlineacion).toInt()));
            }
        }
    }
    // The keys go with the definition they come from.
    m_colDefinicion = definicion;
    m_colClaves = std::move(claves);
    // The header is written from m_colDefinicion, so this must come after the new definition is in
    // place.
    CargarCabecera();
}

void ctrlLista::CargarCabecera() {
    auto falta = [] {
        Plataforma::MsgBox(QString::fromUtf8("Falta establecer la propiedad Definición del Grid."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Ninguno,
                           QString::fromUtf8("Atención"));
    };
    // A host can replace or unset the definition through setDefinicion, so both the collection and
    // each of its items are checked before use.
    if (!m_colDefinicion) return falta();
    for (const Variante& v : *m_colDefinicion) {
        auto col = v.objComo<clsControlLista>();
        if (!col) return falta();
        m_grdLista->setTextMatrix(0, col->intIndex, col->strEtiqueta);
    }
}

bool ctrlLista::booObtenerCamposVisibles(ZJ05_GESPAN::ctrlGridFlex& grid, Coleccion& colCampos) {
    m_booPosicionando = true;
    for (int32_t c = 0; c < grid.Cols(); ++c) {
        // Hidden columns are skipped, among them column 0, which ConfigurarLista gives width 0.
        if (grid.ColWidth(c) <= 0) continue;
        const QString s = grid.TextMatrix(0, c);
        if (!s.isEmpty()) colCampos.booAgregar(Variante(s));
    }
    m_booPosicionando = false;
    return true;
}

int16_t ctrlLista::booTipo(const QString& strCampo) const {
    if (!m_colDefinicion || strCampo.trimmed().isEmpty()) return 0;
    // Columns are looked up by source field, the key given to them in colObtenerDefinicion, not by
    // caption.
    const Variante* v = m_colDefinicion->pItem(strCampo);
    auto col = v ? v->objComo<clsControlLista>() : nullptr;
    if (!col) return 0;
    if (col->booFecha()) return 2;
    if (col->booImporte()) return 3;
    if (col->booPorcentaje()) return 4;
    // The general numeric test comes last, so a type that is also a date, an amount or a
    // percentage gets the narrower class.
    if (col->booNumerico()) return 1;
    return 0;
}

} // namespace PAZ83
