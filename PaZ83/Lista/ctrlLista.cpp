#include "ctrlLista.h"

#include "FuncConversionYColecciones.h"
#include "ctrlGridFlex.h"
#include "Twips.h"
#include "Recursos.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "basLista.h"
#include "frmListaBuscar.h"

#include "Dialogos.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::TipoVariante;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

namespace {

constexpr int32_t lngSISTEMA = static_cast<int32_t>(0x80000000u);
constexpr int32_t lngCOLOR_TEXTO_RESALTADO = lngSISTEMA | 14;
constexpr int32_t lngCOLOR_TEXTO_BOTON = lngSISTEMA | 18;
constexpr int32_t lngCOLOR_TEXTO_VENTANA = lngSISTEMA | 8;
constexpr int32_t lngCOLOR_RESALTADO = lngSISTEMA | 13;
constexpr int32_t lngCOLOR_CARA_BOTON = lngSISTEMA | 15;
constexpr int32_t lngCOLOR_FONDO_VENTANA = lngSISTEMA | 5;

// The window system's code of a key.
int16_t intCodigoTecla(int lngTecla) {
    if (lngTecla >= Qt::Key_A && lngTecla <= Qt::Key_Z)
        return static_cast<int16_t>('A' + (lngTecla - Qt::Key_A));
    if (lngTecla >= Qt::Key_0 && lngTecla <= Qt::Key_9)
        return static_cast<int16_t>('0' + (lngTecla - Qt::Key_0));
    if (lngTecla >= Qt::Key_F1 && lngTecla <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (lngTecla - Qt::Key_F1));
    switch (lngTecla) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int16_t intMayusculas(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int16_t intBoton(Qt::MouseButtons b) {
    int16_t n = 0;
    if (b & Qt::LeftButton) n |= 1;
    if (b & Qt::RightButton) n |= 2;
    if (b & Qt::MiddleButton) n |= 4;
    return n;
}

// The small pictures of the three buttons.
QIcon IconoBoton(int intTipo) {
    QPixmap pm(16, 16);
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

// A value held as "yyyy-mm-dd" text read back as a date, so that a date column keeps its type.
Variante ValorDeColumna(const Variante& valor, int16_t intClase) {
    if (intClase != 2 || !valor.booEs(TipoVariante::Texto)) return valor;
    const QString s = valor.strValor().trimmed();
    const QDate d = QDate::fromString(s.left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid()) return valor;
    const QTime t = s.size() > 10 ? QTime::fromString(s.mid(11), u"HH:mm:ss"_s) : QTime(0, 0);
    return Variante::FechaConHora(d, t.isValid() ? t : QTime(0, 0));
}

} // namespace

// ----------------------------------------------------------------------------------------------
// Creation and layout

ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent) {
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
    m_grdSelec->setFixedRows(0);
    m_grdSelec->setRows(1);
    m_grdSelec->MostrarFilas(0, 0);
    m_grdSelec->setFocusPolicy(Qt::NoFocus);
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

    m_pBuscar = {m_cmdBuscar, QRect(4080, 15, 405, 315)};
    m_pOrden = {m_cmdOrden, QRect(4597, 15, 405, 315)};
    m_pImprimir = {m_cmdImprimirLista, QRect(5115, 15, 405, 315)};
    m_pLista = {m_grdLista, QRect(45, 330, 5535, 1725)};
    m_pScroll = {m_scbLista, QRect(5570, 315, 240, 1725)};
    m_pSelec = {m_grdSelec, QRect(45, 2085, 5535, 405)};
    m_pNumReg = {m_fraNumReg, QRect(60, 2505, 5535, 400)};
    m_pNReg0 = {m_lblNReg0, QRect(75, 165, 1365, 195)};
    m_pNReg1 = {m_lblNReg1, QRect(1605, 165, 1155, 195)};
    for (Parte* p : {&m_pBuscar, &m_pOrden, &m_pImprimir, &m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg,
                     &m_pNReg0, &m_pNReg1})
        Colocar(*p);
    m_scbLista->setRange(0, 10);
    m_scbLista->setPageStep(5);
    m_scbLista->setValue(10);
    m_booCambiandoTamaño = true;
    resize(Plataforma::Px(m_lngAncho), Plataforma::Px(m_lngAlto));
    m_booCambiandoTamaño = false;

    Inicializar();

    m_grdLista->installEventFilter(this);
    m_grdLista->viewport()->installEventFilter(this);
    m_grdSelec->viewport()->installEventFilter(this);
    connect(m_cmdBuscar, &QToolButton::clicked, this, &ctrlLista::cmdBuscar_Click);
    connect(m_cmdOrden, &QToolButton::clicked, this, &ctrlLista::cmdOrden_Click);
    connect(m_cmdImprimirLista, &QToolButton::clicked, this, &ctrlLista::cmdImprimirLista_Click);
    connect(m_scbLista, &QScrollBar::valueChanged, this, &ctrlLista::scbLista_Change);
    connect(m_scbLista, &QScrollBar::actionTriggered, this, &ctrlLista::scbLista_Accion);
    connect(m_grdLista, &ZJ05_GESPAN::ctrlGridFlex::SelChange, this, &ctrlLista::grdLista_SelChange);
    connect(m_grdLista->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int lngValor) {
        m_grdSelec->horizontalScrollBar()->setValue(lngValor);
        emit HScroll();
    });

    LeerPropiedades(Coleccion());
}

ctrlLista::~ctrlLista() {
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
    ActualizarPosicionBotones(true, 0);
}

void ctrlLista::Colocar(Parte& parte) {
    parte.widget->setGeometry(Plataforma::Px(parte.rc.left()), Plataforma::Px(parte.rc.top()),
                              Plataforma::Px(parte.rc.width()), Plataforma::Px(parte.rc.height()));
}

void ctrlLista::MoverParte(Parte& parte, int32_t dx, int32_t dy) {
    parte.rc.translate(dx, dy);
    Colocar(parte);
}

QRect ctrlLista::rcTwips(const QWidget* parte) const {
    for (const Parte* p : {&m_pBuscar, &m_pOrden, &m_pImprimir, &m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg,
                           &m_pNReg0, &m_pNReg1})
        if (p->widget == parte) return p->rc;
    return {};
}

void ctrlLista::CambiarAltoControl(int32_t lngAlto) {
    if (lngAlto < 0) lngAlto = 0;
    if (lngAlto == m_lngAlto) return; // no resize: nothing is laid out again
    m_lngAlto = lngAlto;
    m_booCambiandoTamaño = true;
    resize(Plataforma::Px(m_lngAncho), Plataforma::Px(m_lngAlto));
    m_booCambiandoTamaño = false;
    RedimensionarLista(true);
}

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
    const bool booAlto = evento->size().height() != Plataforma::Px(m_lngAlto);
    if (!booAncho && !booAlto) return;
    if (booAncho) m_lngAncho = Plataforma::lngTwips(evento->size().width());
    if (booAlto) m_lngAlto = Plataforma::lngTwips(evento->size().height());
    RedimensionarLista(true);
}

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
    int32_t nuevas[3];
    for (int i = 0; i < 3; ++i)
        nuevas[i] = lngPosicionBoton(QString::fromLatin1(claves[i])) + lngDesplazamiento;
    for (const char* c : claves)
        m_colPosicionBotones.booQuitar(QString::fromLatin1(c));
    for (int i = 0; i < 3; ++i)
        m_colPosicionBotones.booAgregar(Variante(QString::number(nuevas[i])), QString::fromLatin1(claves[i]));
}

int32_t ctrlLista::lngPosicionBoton(const QString& strClave) const {
    return m_colPosicionBotones.Item(strClave).lngCLng(0);
}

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

void ctrlLista::EncuadrarControlLista() {
    const int32_t h = m_pBuscar.rc.height();
    m_booRedimensionar = false;
    const bool booAlguno = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir;
    if (booAlguno && m_booBotonesOcultos) {
        for (Parte* p : {&m_pLista, &m_pScroll, &m_pSelec, &m_pNumReg})
            MoverParte(*p, 0, h);
        m_lngAlturaAnterior = 0;
        m_booBotonesOcultos = false;
        CambiarAltoControl(m_lngAlto + h + 100);
    } else if (!booAlguno && !m_booBotonesOcultos) {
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
    const int32_t lngDesplazamiento = New_WidthLista - m_pLista.rc.width();
    for (Parte* p : {&m_pScroll, &m_pOrden, &m_pImprimir, &m_pBuscar})
        MoverParte(*p, lngDesplazamiento, 0);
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
        const int32_t dy = New_HeightLista - m_pLista.rc.height();
        MoverParte(m_pSelec, 0, dy);
        MoverParte(m_pNumReg, 0, dy);
    }
    m_pLista.rc.setHeight(std::max(0, New_HeightLista));
    Colocar(m_pLista);
}

void ctrlLista::setVisibleSel(bool New_VisibleSel) {
    m_booRedimensionar = false;
    if (New_VisibleSel == m_booVisibleSel) {
        m_booRedimensionar = true;
        return;
    }
    m_booVisibleSel = New_VisibleSel;
    const int32_t lngAltoSel = m_pSelec.rc.height();
    if (New_VisibleSel) {
        m_pNumReg.rc.moveTop(m_pSelec.rc.top() + lngAltoSel + 10);
        Colocar(m_pNumReg);
        CambiarAltoControl(m_lngAlto + lngAltoSel);
    } else {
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
    const int32_t lngAltoNReg = m_pNumReg.rc.height() + 30;
    CambiarAltoControl(New_VisibleNReg ? m_lngAlto + lngAltoNReg : m_lngAlto - lngAltoNReg);
    m_fraNumReg->setVisible(New_VisibleNReg);
    RedimensionarLista(true);
    m_booRedimensionar = true;
}

void ctrlLista::RedimensionarLista(bool booAltura) {
    const int32_t s = m_booVisibleSel ? m_pSelec.rc.height() + 30 : 0;
    const int32_t r = m_booVisibleNReg ? m_pNumReg.rc.height() + 30 : 0;
    if (m_booRedimensionar)
        setWidthLista(m_booPaginado ? m_lngAncho - m_pScroll.rc.width() - 75 : m_lngAncho);
    if (booAltura && m_lngAlto != m_lngAlturaAnterior) {
        m_lngAlturaAnterior = m_lngAlto;
        const bool booBotones =
            m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir || !m_booBotonesOcultos;
        setHeightLista(m_lngAlto - s - r - (booBotones ? m_pBuscar.rc.height() : 0));
    }
}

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
// Stored properties

void ctrlLista::LeerPropiedades(const Coleccion& bolsa) {
    auto leer = [&bolsa](const char* szNombre, const Variante& defecto) {
        Variante v;
        if (bolsa.booItem(QString::fromLatin1(szNombre), v) && !v.booEsVacio()) return v;
        return defecto;
    };
    auto lng = [&](const char* n, int32_t d) { return leer(n, Variante(d)).lngCLng(d); };
    auto ent = [&](const char* n, int16_t d) {
        return static_cast<int16_t>(leer(n, Variante(d)).lngCLng(d));
    };
    auto boo = [&](const char* n, bool d) {
        bool b = d;
        return leer(n, Variante(d)).booCBool(b) ? b : d;
    };
    setSmallChange(ent("SmallChange", 1));
    setSelectionMode(lng("SelectionMode", 0));
    setScrollBars(lng("ScrollBars", 0));
    setRowsHeight(lng("RowsHeight", 225));
    setMousePointer(ent("MousePointer", 0));
    setLargeChange(ent("LargeChange", 1));
    setIndex(ent("index", 0));
    setHighLight(lng("HighLight", 0));
    setForeColorSel(lng("ForeColorSel", lngCOLOR_TEXTO_RESALTADO));
    setForeColorFixed(lng("ForeColorFixed", lngCOLOR_TEXTO_BOTON));
    setForeColor(lng("ForeColor", lngCOLOR_TEXTO_VENTANA));
    setFixedRows(lng("FixedRows", 1));
    setFixedCols(lng("FixedCols", 0));
    setEnabledLista(boo("Enabled", true));
    setColsWidth(lng("ColsWidth", 750));
    setWidthLista(lng("WidthLista", 5000));
    setHeightLista(lng("HeightLista", 1700));
    m_lngAlturaInicial = m_lngHeightLista;
    setBackColorSel(lng("BackColorSel", lngCOLOR_RESALTADO));
    setBackColorFixed(lng("BackColorFixed", lngCOLOR_CARA_BOTON));
    setBackColor(lng("BackColor", lngCOLOR_FONDO_VENTANA));
    setDefinicion(leer("Definicion", Variante()).colValor());
    setBDRead(nullptr);
    setBDWrite(nullptr);
    setStrSQLSelect(leer("strSQLSelect", Variante(QString())).strCStr());
    setRow(lng("Row", 0));
    setCol(lng("Col", 0));
    setCols(lng("Cols", 7));
    setRows(lng("Rows", 7));
    setColSel(lng("ColSel", 0));
    setRowSel(lng("RowSel", 0));
    setVisibleSel(boo("VisibleSel", true));
    setVisibleNReg(boo("VisibleNReg", true));
    setVisibleBuscar(boo("VisibleBuscar", true));
    setVisibleOrdenar(boo("VisibleOrdenar", true));
    setVisibleImprimir(boo("VisibleImprimir", true));
    EncuadrarControlLista();
}

void ctrlLista::EscribirPropiedades(Coleccion& bolsa) const {
    auto escribir = [&bolsa](const char* szNombre, const Variante& valor, const Variante& defecto) {
        const QString n = QString::fromLatin1(szNombre);
        bolsa.booQuitar(n);
        if (!(valor == defecto)) bolsa.booAgregar(valor, n);
    };
    escribir("SmallChange", Variante(m_intSmallChange), Variante(int16_t{1}));
    escribir("SelectionMode", Variante(m_lngSelectionMode), Variante(int32_t{0}));
    escribir("ScrollBars", Variante(m_lngScrollBars), Variante(int32_t{0}));
    escribir("RowsHeight", Variante(m_lngRowsHeight), Variante(int32_t{225}));
    escribir("MousePointer", Variante(m_intMousePointer), Variante(int16_t{0}));
    escribir("LargeChange", Variante(m_intLargeChange), Variante(int16_t{1}));
    escribir("index", Variante(m_intIndex), Variante(int16_t{0}));
    escribir("HighLight", Variante(m_lngHighLight), Variante(int32_t{0}));
    escribir("ForeColorSel", Variante(m_lngForeColorSel), Variante(lngCOLOR_TEXTO_RESALTADO));
    escribir("ForeColorFixed", Variante(m_lngForeColorFixed), Variante(lngCOLOR_TEXTO_BOTON));
    escribir("ForeColor", Variante(m_lngForeColor), Variante(lngCOLOR_TEXTO_VENTANA));
    escribir("FixedRows", Variante(m_lngFixedRows), Variante(int32_t{1}));
    escribir("FixedCols", Variante(m_lngFixedCols), Variante(int32_t{0}));
    escribir("Enabled", Variante(m_booEnabled), Variante(true));
    escribir("ColsWidth", Variante(m_lngColsWidth), Variante(int32_t{750}));
    escribir("WidthLista", Variante(m_lngWidthLista), Variante(int32_t{5000}));
    escribir("HeightLista", Variante(m_lngHeightLista), Variante(int32_t{1700}));
    escribir("BackColorSel", Variante(m_lngBackColorSel), Variante(lngCOLOR_RESALTADO));
    escribir("BackColorFixed", Variante(m_lngBackColorFixed), Variante(lngCOLOR_CARA_BOTON));
    escribir("BackColor", Variante(m_lngBackColor), Variante(lngCOLOR_FONDO_VENTANA));
    if (m_colDefinicion) escribir("Definicion", Variante(m_colDefinicion), Variante());
    escribir("strSQLSelect", Variante(m_strSQLSelect), Variante(QString()));
    escribir("Row", Variante(m_lngRow), Variante(int32_t{0}));
    escribir("Col", Variante(m_lngCol), Variante(int32_t{0}));
    escribir("ColSel", Variante(m_lngColSel), Variante(int32_t{0}));
    escribir("RowSel", Variante(m_lngRowSel), Variante(int32_t{0}));
    escribir("Cols", Variante(m_lngCols), Variante(int32_t{7}));
    escribir("Rows", Variante(m_lngRows), Variante(int32_t{7}));
    escribir("VisibleSel", Variante(m_booVisibleSel), Variante(true));
    escribir("VisibleNReg", Variante(m_booVisibleNReg), Variante(true));
    escribir("VisibleBuscar", Variante(m_booVisibleBuscar), Variante(true));
    escribir("VisibleOrdenar", Variante(m_booVisibleOrdenar), Variante(true));
    escribir("VisibleImprimir", Variante(m_booVisibleImprimir), Variante(true));
}

void ctrlLista::InicializarPropiedades() {
    setSmallChange(1);
    setSelectionMode(0);
    setScrollBars(0);
    setRowsHeight(225);
    setMousePointer(0);
    setLargeChange(1);
    setIndex(0);
    setHighLight(0);
    setForeColorSel(lngCOLOR_TEXTO_RESALTADO);
    setForeColorFixed(lngCOLOR_TEXTO_BOTON);
    setForeColor(lngCOLOR_TEXTO_VENTANA);
    setFixedRows(1);
    setFixedCols(0);
    setEnabledLista(true);
    setColsWidth(750);
    setWidthLista(5000);
    setHeightLista(1700);
    setBackColorSel(lngCOLOR_RESALTADO);
    setBackColorFixed(lngCOLOR_CARA_BOTON);
    setBackColor(lngCOLOR_FONDO_VENTANA);
    setStrSQLSelect(QString());
    setRow(0);
    setCol(0);
    setColSel(0);
    setRowSel(0);
    setCols(7);
    setRows(7);
    setVisibleSel(true);
    setVisibleNReg(true);
    setVisibleBuscar(true);
    setVisibleOrdenar(true);
    setVisibleImprimir(true);
}

// ----------------------------------------------------------------------------------------------
// Design-time properties

void ctrlLista::setSmallChange(int16_t New_SmallChange) {
    m_intSmallChange = New_SmallChange;
    m_scbLista->setSingleStep(New_SmallChange);
}

void ctrlLista::setSelectionMode(int32_t New_SelectionMode) {
    m_lngSelectionMode = New_SelectionMode;
    m_grdLista->setSelectionMode(New_SelectionMode);
}

void ctrlLista::setScrollBars(int32_t New_ScrollBars) {
    m_lngScrollBars = New_ScrollBars;
    m_grdLista->setScrollBars(New_ScrollBars);
}

void ctrlLista::setRowsHeight(int32_t New_RowsHeight) {
    m_lngRowsHeight = New_RowsHeight;
    m_grdLista->setRowHeight(-1, New_RowsHeight);
    m_grdSelec->setRowHeight(0, New_RowsHeight);
    const int32_t d = New_RowsHeight + 100 - m_pSelec.rc.height();
    MoverParte(m_pNumReg, 0, d);
    m_booRedimensionar = false;
    CambiarAltoControl(m_lngAlto + d);
    m_booRedimensionar = true;
    m_pSelec.rc.setHeight(std::max(0, New_RowsHeight + 100));
    Colocar(m_pSelec);
}

void ctrlLista::setMousePointer(int16_t New_MousePointer) {
    m_intMousePointer = New_MousePointer;
    switch (New_MousePointer) {
    case 0:
        unsetCursor();
        break;
    case 1:
        setCursor(Qt::ArrowCursor);
        break;
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 3:
        setCursor(Qt::IBeamCursor);
        break;
    case 11:
        setCursor(Qt::WaitCursor);
        break;
    case 12:
        setCursor(Qt::ForbiddenCursor);
        break;
    case 13:
        setCursor(Qt::BusyCursor);
        break;
    case 14:
        setCursor(Qt::WhatsThisCursor);
        break;
    case 15:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void ctrlLista::setLargeChange(int16_t New_LargeChange) {
    m_intLargeChange = New_LargeChange;
    m_scbLista->setPageStep(std::max<int>(1, New_LargeChange));
}

void ctrlLista::setHighLight(int32_t New_HighLight) {
    m_lngHighLight = New_HighLight;
    m_grdLista->setHighLight(New_HighLight);
}

QColor ctrlLista::Color(int32_t lngColor) const {
    if (lngColor & lngSISTEMA) {
        const QPalette p = QApplication::palette();
        switch (lngColor & 0xFF) {
        case 0:
            return p.color(QPalette::Button);
        case 1:
        case 3:
        case 4:
            return p.color(QPalette::Window);
        case 2:
        case 13:
            return p.color(QPalette::Highlight);
        case 5:
            return p.color(QPalette::Base);
        case 6:
        case 7:
        case 8:
            return p.color(QPalette::Text);
        case 9:
        case 14:
            return p.color(QPalette::HighlightedText);
        case 10:
        case 11:
        case 12:
            return p.color(QPalette::Mid);
        case 15:
            return p.color(QPalette::Button);
        case 16:
            return p.color(QPalette::Dark);
        case 17:
            return p.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return p.color(QPalette::ButtonText);
        case 19:
            return p.color(QPalette::Disabled, QPalette::WindowText);
        case 20:
            return p.color(QPalette::Light);
        case 21:
            return p.color(QPalette::Shadow);
        case 22:
            return p.color(QPalette::Midlight);
        case 23:
            return p.color(QPalette::ToolTipText);
        case 24:
            return p.color(QPalette::ToolTipBase);
        default:
            return p.color(QPalette::Window);
        }
    }
    return QColor(lngColor & 0xFF, (lngColor >> 8) & 0xFF, (lngColor >> 16) & 0xFF);
}

void ctrlLista::AplicarColores() {
    m_grdLista->setColores(Color(m_lngForeColor), Color(m_lngBackColor), Color(m_lngForeColorSel),
                           Color(m_lngBackColorSel), Color(m_lngForeColorFixed), Color(m_lngBackColorFixed));
}

void ctrlLista::setForeColorSel(int32_t v) {
    m_lngForeColorSel = v;
    AplicarColores();
}
void ctrlLista::setForeColorFixed(int32_t v) {
    m_lngForeColorFixed = v;
    AplicarColores();
}
void ctrlLista::setForeColor(int32_t v) {
    m_lngForeColor = v;
    AplicarColores();
}
void ctrlLista::setBackColorSel(int32_t v) {
    m_lngBackColorSel = v;
    AplicarColores();
}
void ctrlLista::setBackColorFixed(int32_t v) {
    m_lngBackColorFixed = v;
    AplicarColores();
}
void ctrlLista::setBackColor(int32_t v) {
    m_lngBackColor = v;
    AplicarColores();
}

void ctrlLista::setFixedRows(int32_t New_FixedRows) {
    m_lngFixedRows = New_FixedRows;
    m_grdLista->setFixedRows(New_FixedRows);
    m_lngFirstRow = m_grdLista->FixedRows() + 1;
}

void ctrlLista::setFixedCols(int32_t New_FixedCols) {
    m_lngFixedCols = New_FixedCols;
    m_grdLista->setFixedCols(New_FixedCols);
}

void ctrlLista::setEnabledLista(bool New_Enabled) {
    m_booEnabled = New_Enabled;
    QWidget::setEnabled(New_Enabled);
}

void ctrlLista::setColsWidth(int32_t New_ColsWidth) {
    m_lngColsWidth = New_ColsWidth;
    m_grdLista->setColWidth(0, 0);
    m_grdSelec->setColWidth(0, 0);
    for (int32_t c = 1; c < m_grdLista->Cols(); ++c) {
        m_grdLista->setColWidth(c, New_ColsWidth);
        m_grdSelec->setColWidth(c, New_ColsWidth);
    }
}

int32_t ctrlLista::ColWidth(int32_t p_lngCol) const {
    return m_grdLista->ColWidth(p_lngCol);
}

void ctrlLista::setColWidth(int32_t p_lngCol, int32_t New_ColWidth) {
    if (m_grdLista->ColWidth(p_lngCol) == New_ColWidth) return;
    m_grdLista->setColWidth(p_lngCol, New_ColWidth);
    m_grdSelec->setColWidth(p_lngCol, New_ColWidth);
}

void ctrlLista::setRow(int32_t New_Row) {
    m_lngRow = New_Row;
    m_grdLista->setRow(New_Row);
}

void ctrlLista::setCol(int32_t New_Col) {
    m_lngCol = New_Col;
    m_grdLista->setCol(New_Col);
}

void ctrlLista::setColSel(int32_t New_ColSel) {
    m_lngColSel = New_ColSel;
    m_grdLista->setColSel(New_ColSel);
}

void ctrlLista::setRowSel(int32_t New_RowSel) {
    m_lngRowSel = New_RowSel;
    m_grdLista->setRowSel(New_RowSel);
}

void ctrlLista::setCols(int32_t New_Cols) {
    m_lngCols = New_Cols;
    m_grdLista->setCols(New_Cols);
    m_grdSelec->setCols(New_Cols);
    AjustarBarraHorizontal();
}

int32_t ctrlLista::lngFilasVisibles() const {
    return m_lngRowsHeight > 0 ? m_lngAlturaInicial / m_lngRowsHeight : 0;
}

void ctrlLista::setRows(int32_t New_Rows) {
    m_lngRows = New_Rows;
    if (m_booPaginado) {
        m_lngFilasGuardadas = New_Rows;
        m_grdLista->setRows(New_Rows + 2);
        m_lngLastRow = m_grdLista->Rows() - 2;
        m_lngFirstRow = m_grdLista->FixedRows() + 1;
        setHeightLista(lngFilasVisibles() * m_lngRowsHeight + (m_grdLista->ScrollBars() == 1 ? 300 : 100));
        RedimensionarLista(false);
    } else {
        m_grdLista->setRows(New_Rows);
        m_lngLastRow = m_grdLista->Rows() - 1;
        m_lngFirstRow = m_grdLista->FixedRows();
    }
    m_grdLista->MostrarFilas(m_lngFirstRow, m_lngLastRow);
    setRowsHeight(m_lngRowsHeight);
    m_scbLista->setPageStep(std::max(1, New_Rows - m_grdLista->FixedRows()));
    AjustarBarraHorizontal();
}

int32_t ctrlLista::LeftCol() const {
    return m_grdLista->LeftCol();
}

void ctrlLista::setLeftCol(int32_t p_New_LeftCol) {
    m_grdLista->setLeftCol(p_New_LeftCol);
    m_grdSelec->horizontalScrollBar()->setValue(m_grdLista->horizontalScrollBar()->value());
}

int16_t ctrlLista::ColAlignment(int32_t p_lngCol) const {
    return m_grdLista->ColAlignment(p_lngCol);
}

void ctrlLista::setColAlignment(int32_t p_lngCol, int16_t p_intAlign) {
    m_grdLista->setColAlignment(p_lngCol, p_intAlign);
}

// ----------------------------------------------------------------------------------------------
// Language and columns

void ctrlLista::setIdioma(const QString& New_Idioma) {
    m_strIdioma = New_Idioma;
    const QString s = New_Idioma.toUpper();
    if (s == u"E"_s || s == u"EUS"_s) {
        m_intDesplazamientoIdioma = 100;
        m_strSufijoIdioma = QStringLiteral("EUS");
    } else if (s == u"C"_s || s == u"CAS"_s) {
        m_intDesplazamientoIdioma = 0;
        m_strSufijoIdioma = QStringLiteral("CAS");
    }
    m_lblNReg0->setText(strCargarRecurso(101 + m_intDesplazamientoIdioma));
    m_pNReg0.rc.setWidth(
        Plataforma::lngTwips(m_lblNReg0->fontMetrics().horizontalAdvance(m_lblNReg0->text())));
    Colocar(m_pNReg0);
}

QString ctrlLista::strNumRegistros() const {
    return m_lblNReg0->text();
}

void ctrlLista::setStrNumRegistros(const QString& New_strNumRegistros) {
    m_lblNReg0->setText(New_strNumRegistros);
    m_pNReg0.rc.setWidth(
        Plataforma::lngTwips(m_lblNReg0->fontMetrics().horizontalAdvance(New_strNumRegistros)));
    Colocar(m_pNReg0);
    m_pNReg1.rc.moveLeft(m_pNReg0.rc.left() + m_pNReg0.rc.width() + 50);
    Colocar(m_pNReg1);
}

std::shared_ptr<clsControlLista> ctrlLista::Columna(int32_t lngPosicion) const {
    if (!m_colDefinicion) return nullptr;
    const Variante* v = m_colDefinicion->pItem(lngPosicion);
    return v ? v->objComo<clsControlLista>() : nullptr;
}

std::shared_ptr<Coleccion> ctrlLista::colObtenerDefinicion(const QString& strNombre, const QString& strTabla,
                                                           std::shared_ptr<Coleccion>& colClaves) {
    colClaves.reset();
    auto fallo = [](const QString& strDescripcion) {
        Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar);
        return std::shared_ptr<Coleccion>();
    };
    if (!m_BDRead) return fallo(QStringLiteral("No se ha establecido la base de datos de definiciones."));
    const QString strT = strTabla.trimmed();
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
    clsControlLista lector;
    int16_t intPosicion = 0;
    for (const auto& fila : filas) {
        lector.setColPropiedades(fila);
        auto col = std::make_shared<clsControlLista>();
        col->intIndex = ++intPosicion;
        col->strAlineacion = lector.strPropiedad(QStringLiteral("dgAlineacion"));
        col->intMaxLong = std::max<int16_t>(0, lector.intPropiedad(QStringLiteral("dgMaxLong")));
        col->lngAncho = lector.lngPropiedad(QStringLiteral("dgAncho"));
        col->strOrigenDato = lector.strPropiedad(QStringLiteral("dgOrigenDato"));
        col->strTipoDato = lector.strPropiedad(QStringLiteral("dgTipoDato"));
        col->strTabla = lector.strPropiedad(QStringLiteral("dgTabla"));
        col->booEsClave = lector.strPropiedad(QStringLiteral("dgClave")).toUpper() == u"X"_s;
        if (col->booEsClave) claves->booAgregar(Variante(col->strOrigenDato));
        col->strEtiqueta = lector.strPropiedad(u"dgTexto"_s + m_strSufijoIdioma);
        const QString strClave = col->strOrigenDato.trimmed().isEmpty() ? QString() : col->strOrigenDato;
        if (!resultado->booAgregar(Variante(col), strClave))
            return fallo(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida());
    }
    colClaves = std::move(claves);
    return resultado;
}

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
        Plataforma::MsgBox(u"Error en la configuración de la lista: "_s + p_strNombre,
                           Plataforma::BotonesDialogo::Aceptar);
        return;
    }
    const int32_t n = definicion->Count();
    setCols(n);
    setCols(n + 1);
    m_grdLista->setColWidth(0, 0);
    m_grdSelec->setColWidth(0, 0);
    m_lngAnchoTotal = 0;
    for (int32_t i = 1; i <= n; ++i) {
        auto col = definicion->Item(i).objComo<clsControlLista>();
        if (!col) continue;
        if (col->lngAncho >= 0) {
            if (m_grdLista->ColWidth(i) != col->lngAncho) {
                m_grdLista->setColWidth(i, col->lngAncho);
                m_grdSelec->setColWidth(i, col->lngAncho);
            }
            m_lngAnchoTotal += m_grdLista->ColWidth(i);
        }
        if (col->lngAncho > 0) {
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
    CargarCabecera();
}

void ctrlLista::CargarCabecera() {
    auto falta = [] {
        Plataforma::MsgBox(QString::fromUtf8("Falta establecer la propiedad Definición del Grid."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Ninguno,
                           QString::fromUtf8("Atención"));
    };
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
        if (grid.ColWidth(c) <= 0) continue;
        const QString s = grid.TextMatrix(0, c);
        if (!s.isEmpty()) colCampos.booAgregar(Variante(s));
    }
    m_booPosicionando = false;
    return true;
}

int16_t ctrlLista::booTipo(const QString& strCampo) const {
    if (!m_colDefinicion || strCampo.trimmed().isEmpty()) return 0;
    const Variante* v = m_colDefinicion->pItem(strCampo);
    auto col = v ? v->objComo<clsControlLista>() : nullptr;
    if (!col) return 0;
    if (col->booFecha()) return 2;
    if (col->booImporte()) return 3;
    if (col->booPorcentaje()) return 4;
    if (col->booNumerico()) return 1;
    return 0;
}

// ----------------------------------------------------------------------------------------------
// Loading and the data window

QString ctrlLista::strConstruirSelect() const {
    if (!m_colDefinicion) return {};
    QStringList campos;
    QStringList tablas;
    for (const Variante& v : *m_colDefinicion) {
        auto col = v.objComo<clsControlLista>();
        if (!col) continue;
        campos << (col->strTabla + u'.' + col->strOrigenDato);
        if (!tablas.contains(col->strTabla, Qt::CaseInsensitive)) tablas << col->strTabla;
    }
    return u"Select "_s + campos.join(u',') + u" from "_s + tablas.join(u',');
}

bool ctrlLista::booAbrirConsulta(const QString& strOrden, ErrorBD& error) {
    QString strSQL = m_strSQLSelect;
    if (!m_strSQLWhere.trimmed().isEmpty()) strSQL += u" where "_s + m_strSQLWhere;
    QStringList claves;
    if (m_colClaves)
        for (const Variante& v : *m_colClaves)
            claves << v.strCStr();
    m_bloque.clear();
    m_bloqueSuelto.clear();
    m_lngRegistroActual = 0;
    const bool booCorrecto = m_consulta.booAbrir(m_BDWrite, strSQL, strOrden, claves, error);
    if (booCorrecto) {
        m_lngRegistroActual = m_consulta.lngNumRegistros() > 0 ? 1 : 0;
        m_strOrdenConsulta = strOrden.trimmed();
    }
    return booCorrecto;
}

void ctrlLista::CargarDatos() {
    basLista::RelojArena reloj;
    m_grdLista->hide();
    if (m_strSQLSelect.trimmed().isEmpty()) m_strSQLSelect = strConstruirSelect();
    if (const auto orden = Orden()) {
        Ordenar(orden);
    } else {
        ErrorBD error;
        if (!booAbrirConsulta(QString(), error)) {
            // The list must not go on showing rows that the query can no longer give.
            m_consulta.Cerrar();
            basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.CargarDatos"));
        }
    }
    if (!m_consulta.booAbierta() || m_consulta.lngNumRegistros() == 0) {
        DeshabilitarControlLista();
        m_grdLista->show();
        return;
    }
    if (m_booRestaurarLista) {
        HabilitarControlLista();
        m_booRestaurarLista = false;
    }
    const int32_t N = m_consulta.lngNumRegistros();
    if (N <= lngFilasVisibles() - 1) {
        m_scbLista->hide();
        m_booPaginado = false;
        m_lngFilasGuardadas = m_lngRows;
        setRows(N + 1);
        m_grdLista->setTopRow(m_grdLista->FixedRows());
        m_booIgnorarScroll = true;
        m_booVisibleSelGuardado = m_booVisibleSel;
        m_booVisibleNRegGuardado = m_booVisibleNReg;
        m_booRestaurarLista = true;
    } else {
        setRows(lngFilasVisibles());
        FijarValorScrollSinEvento(0);
        m_grdLista->setTopRow(m_grdLista->FixedRows() + 1);
    }
    {
        const QSignalBlocker bloqueo(m_scbLista);
        m_scbLista->setMaximum(N);
    }
    m_lblNReg1->setText(QString::number(N));
    CargarElementos(true, nullptr);
    emit VScroll();
    ActivarResalte();
    if (m_lngPosicionSeleccionada == 0) m_lngPosicionSeleccionada = 1;
    RellenarElementos(m_lngPosicionSeleccionada);
    m_grdLista->show();
    m_grdLista->setFocus();
}

void ctrlLista::Clear() {
    m_grdLista->Clear();
}

int32_t ctrlLista::lngNumRegistros() const {
    return m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
}

void ctrlLista::FijarValorScroll(int32_t lngValor) {
    m_scbLista->setValue(lngValor);
}

void ctrlLista::FijarValorScrollSinEvento(int32_t lngValor) {
    const QSignalBlocker bloqueo(m_scbLista);
    m_scbLista->setValue(lngValor);
    m_lngUltimoValorScroll = m_scbLista->value();
}

void ctrlLista::CargarElementos(bool booMover, const std::shared_ptr<Coleccion>& colOrden) {
    DesactivarResalte();
    Ordenar(colOrden);
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    const int32_t v = m_scbLista->value();
    const int32_t f = m_grdLista->FixedRows();
    int32_t s = 0;
    int32_t e = 0;
    int32_t lngPrimero = 1;
    if (booMover) {
        if (N - v > m_lngRows - 2) {
            s = v;
            e = v + m_lngRows - 1;
            if (e == N) FijarValorScrollSinEvento(m_scbLista->maximum());
        } else if (N == v + 1) {
            s = std::max(N + f - m_lngRows - 1, 0);
            e = N - 1;
            FijarValorScrollSinEvento(s);
        } else {
            s = std::max(N + f - m_lngRows, 0);
            e = N;
        }
        lngPrimero = s + 1;
    } else {
        lngPrimero = std::max(1, m_lngRegistroActual);
    }
    RellenarGrid(lngPrimero);
    emit VScroll();

    if (m_lngPosicionSeleccionada < 1) {
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
    } else if (m_lngPosicionSeleccionada <= s || m_lngPosicionSeleccionada > e) {
        // The selected record is not on this window: no row is highlighted.
        m_grdLista->setSeleccionVisible(false);
    } else {
        ActivarResalte();
        const int32_t lngFila = s >= 1          ? m_lngPosicionSeleccionada - s + 1
                                : m_booPaginado ? m_lngPosicionSeleccionada + 1
                                                : m_lngPosicionSeleccionada;
        SeleccionarFilaGrid(*m_grdLista, lngFila);
        m_grdLista->Refresh();
    }
}

bool ctrlLista::booLeerBloque(int32_t lngDesde, int32_t lngHasta) {
    const int32_t N = m_consulta.lngNumRegistros();
    lngDesde = std::max(lngDesde, 1);
    lngHasta = std::min(lngHasta, N);
    if (lngHasta < lngDesde) return true;
    if (!m_bloque.empty() && m_bloque.front().lngNumero <= lngDesde && m_bloque.back().lngNumero >= lngHasta)
        return true;
    ErrorBD error;
    if (m_consulta.booLeer(lngDesde, lngHasta, m_bloque, error)) return true;
    m_bloque.clear();
    basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarGrid"));
    return false;
}

const RegistroLista* ctrlLista::pRegistro(int32_t lngNumero) {
    for (const auto* bloque : {&m_bloque, &m_bloqueSuelto}) {
        if (bloque->empty()) continue;
        const int32_t i = lngNumero - bloque->front().lngNumero;
        if (i >= 0 && i < static_cast<int32_t>(bloque->size()) &&
            (*bloque)[static_cast<size_t>(i)].lngNumero == lngNumero)
            return &(*bloque)[static_cast<size_t>(i)];
    }
    if (!m_consulta.booAbierta() || lngNumero < 1 || lngNumero > m_consulta.lngNumRegistros()) return nullptr;
    // A record off the window: it and its two neighbours, once.
    ErrorBD error;
    if (!m_consulta.booLeer(lngNumero - 1, lngNumero + 1, m_bloqueSuelto, error)) {
        m_bloqueSuelto.clear();
        basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarElemento"));
        return nullptr;
    }
    for (const auto& r : m_bloqueSuelto)
        if (r.lngNumero == lngNumero) return &r;
    return nullptr;
}

std::shared_ptr<Coleccion> ctrlLista::colDatos(const RegistroLista& reg) const {
    auto col = Coleccion::Nueva();
    const QStringList& campos = m_consulta.Campos();
    for (size_t i = 0; i < reg.valores.size(); ++i) {
        const QString strCampo =
            static_cast<int>(i) < campos.size() ? campos[static_cast<int>(i)] : QString();
        const Variante valor =
            reg.booPresente ? ValorDeColumna(reg.valores[i], booTipo(strCampo)) : Variante::Nulo();
        if (!col->booAgregar(valor, strCampo)) col->booAgregar(valor);
    }
    if (!col->booAgregar(Variante(reg.lngNumero), QStringLiteral("K_CLAVE")))
        col->booAgregar(Variante(reg.lngNumero));
    return col;
}

QString ctrlLista::strTextoComparado(const RegistroLista& reg, int32_t lngCampo, int16_t intClase) const {
    if (!reg.booPresente || lngCampo < 0 || lngCampo >= static_cast<int32_t>(reg.valores.size())) return {};
    const Variante valor = ValorDeColumna(reg.valores[static_cast<size_t>(lngCampo)], intClase);
    QString strTexto;
    if (!valor.booCStr(strTexto)) return {};
    // The plain form the grid shows for numbers (an amount without its grouping).
    if (valor.booEs(TipoVariante::Doble))
        strTexto.replace(u'.', FuncConversionYColecciones::strSeparadorDecimal());
    return strTexto;
}

QString ctrlLista::strTextoCelda(int32_t lngColumna, const Variante& valor) const {
    QString strTexto;
    if (!valor.booCStr(strTexto)) return {};
    if (strTexto.trimmed().isEmpty()) return {};
    auto col = Columna(lngColumna);
    const int16_t intClase = col ? booTipo(col->strOrigenDato) : 0;
    if (intClase == 3 || intClase == 4) {
        int16_t intDecimales = 2;
        if (intClase == 4) {
            const QChar c = col->strTipoDato.isEmpty() ? QChar(u'0') : col->strTipoDato.back();
            intDecimales = c.isDigit() ? static_cast<int16_t>(c.digitValue()) : 0;
        }
        Plataforma::Moneda cur;
        if (intDecimales <= 4 && valor.booCCur(cur)) {
            QString s = FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, intDecimales, true);
            if (intDecimales == 0) s += FuncConversionYColecciones::strSeparadorDecimal();
            return s;
        }
        double d = 0;
        if (valor.booCDbl(d)) {
            QString s = QString::number(d, 'f', intDecimales);
            const qsizetype punto = s.indexOf(u'.');
            const QString enteros = punto < 0 ? s : s.left(punto);
            const QString decimales = punto < 0 ? QString() : s.mid(punto + 1);
            return FuncConversionYColecciones::strPonerSeparadoresMiles(enteros) +
                   FuncConversionYColecciones::strSeparadorDecimal() + decimales;
        }
        return strTexto;
    }
    if (valor.booEs(TipoVariante::Doble))
        strTexto.replace(u'.', FuncConversionYColecciones::strSeparadorDecimal());
    return strTexto;
}

void ctrlLista::RellenarGrid(int32_t lngPrimero) {
    m_colPagina = Coleccion::Nueva();
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    const int32_t lngFilas = m_lngLastRow - m_lngFirstRow + 1;
    // The window and one record on each side of it, so that the neighbours of every row are at hand.
    const bool booLeido = booLeerBloque(lngPrimero - 1, lngPrimero + lngFilas);
    const int32_t lngCols = m_grdLista->Cols();
    int32_t n = lngPrimero;
    int32_t lngFila = m_lngFirstRow;
    for (; lngFila <= m_lngLastRow && booLeido && n <= N; ++lngFila, ++n) {
        const RegistroLista* reg = pRegistro(n);
        RegistroLista ausente;
        if (!reg) {
            ausente.lngNumero = n;
            ausente.booPresente = false;
            ausente.valores.assign(static_cast<size_t>(m_consulta.Campos().size()), Variante::Nulo());
            reg = &ausente;
        }
        auto fila = colDatos(*reg);
        m_colPagina->booAgregar(Variante(fila));
        emit BeforeShow(fila);
        const int32_t lngValores = fila ? fila->Count() - 1 : 0;
        for (int32_t c = 1; c < lngCols; ++c)
            m_grdLista->setTextMatrix(lngFila, c,
                                      c <= lngValores ? strTextoCelda(c, fila->Item(c)) : QString());
        m_grdLista->setTextMatrix(lngFila, 0, QString::number(n));
    }
    m_lngRegistroActual = n;
    for (; lngFila <= m_lngLastRow; ++lngFila)
        for (int32_t c = 0; c < lngCols; ++c)
            m_grdLista->setTextMatrix(lngFila, c, QString());
}

std::shared_ptr<Coleccion> ctrlLista::colCopiarRegistros(int32_t lngCuantos) {
    if (!m_consulta.booAbierta()) return nullptr;
    auto resultado = Coleccion::Nueva();
    if (lngCuantos == 0) return resultado;
    ErrorBD error;
    int32_t lngCopiados = 0;
    const bool booCorrecto = m_consulta.booRecorrer(
        1,
        [&](const RegistroLista& reg) {
            resultado->booAgregar(Variante(colDatos(reg)));
            return lngCuantos < 0 || ++lngCopiados < lngCuantos;
        },
        error);
    if (!booCorrecto) return nullptr;
    m_lngRegistroActual = m_consulta.lngNumRegistros() + 1;
    return resultado;
}

void ctrlLista::ActivarResalte() {
    m_grdLista->setSelectionMode(1);
    m_grdLista->setFocusRect(0);
    m_grdLista->setHighLight(1);
}

void ctrlLista::DesactivarResalte() {
    m_grdLista->setSelectionMode(0);
    m_grdLista->setFocusRect(0);
    m_grdLista->setHighLight(0);
}

void ctrlLista::DeshabilitarControlLista() {
    m_booRestaurarLista = true;
    m_grdLista->setRows(1);
    m_grdLista->MostrarFilas(1, 0);
    // Only on the way from enabled to disabled: a second disabling would save the hidden rows.
    if (m_grdLista->isEnabledTo(this)) {
        m_booVisibleSelGuardado = m_booVisibleSel;
        m_booVisibleNRegGuardado = m_booVisibleNReg;
    }
    m_grdLista->setEnabled(false);
    setVisibleSel(false);
    setVisibleNReg(false);
    m_booPaginado = false;
    m_cmdBuscar->setEnabled(false);
    m_cmdOrden->setEnabled(false);
    m_cmdImprimirLista->setEnabled(false);
    m_scbLista->hide();
    HabilitarControlesDependientes(false);
    DesactivarResalte();
}

void ctrlLista::HabilitarControlLista() {
    setRows(m_lngFilasGuardadas);
    setFixedRows(m_lngFixedRows);
    m_grdLista->setEnabled(true);
    setVisibleNReg(m_booVisibleNRegGuardado);
    setVisibleSel(m_booVisibleSelGuardado);
    m_cmdBuscar->setEnabled(true);
    m_cmdOrden->setEnabled(true);
    m_cmdImprimirLista->setEnabled(true);
    m_scbLista->show();
    m_booIgnorarScroll = false;
    m_booPaginado = true;
    HabilitarControlesDependientes(true);
    ActivarResalte();
}

void ctrlLista::ValidarUltimoRegistro() {
    if (!m_booPaginado) return;
    const int32_t v = m_scbLista->value();
    const int32_t m = m_scbLista->maximum();
    const int32_t d = v + m_lngRows - m - 1;
    if (v == m || (d >= 0 && d < m_grdLista->RowSel()))
        m_grdLista->setRowHeight(m_grdLista->Rows() - 1, 0);
    else
        m_grdLista->setRowHeight(-1, m_lngRowsHeight);
}

void ctrlLista::TeclaPaginacion(int16_t intTecla) {
    const int32_t v = m_scbLista->value();
    const int32_t lngPagina = m_scbLista->pageStep();
    switch (intTecla) {
    case 34:
    case 33:
    case 36:
        FijarValorScroll(intTecla == 34   ? basLista::lngMin(v + lngPagina - 1, m_scbLista->maximum())
                         : intTecla == 33 ? basLista::lngMax(v - lngPagina + 1, 0)
                                          : 0);
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
        break;
    case 35:
        FijarValorScroll(m_scbLista->maximum());
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngLastRow);
        ValidarUltimoRegistro();
        break;
    default:
        break;
    }
}

void ctrlLista::CursorFueraDePagina(bool booArriba) {
    if (m_booPosicionando) return;
    m_booPosicionando = true;
    if (booArriba) {
        if (m_scbLista->value() > m_scbLista->minimum()) {
            FijarValorScroll(m_scbLista->value() - 1);
            CargarElementos(true, nullptr);
        }
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
    } else if (m_scbLista->value() < m_scbLista->maximum()) {
        FijarValorScroll(m_scbLista->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        CargarElementos(true, nullptr);
        SeleccionarFilaGrid(*m_grdLista, m_lngLastRow);
    }
    ValidarUltimoRegistro();
    m_booPosicionando = false;
}

void ctrlLista::scbLista_Accion(int lngAccion) {
    m_booPaginaPorBarra = false;
    if (m_booIgnorarScroll || m_booPosicionando) return;
    // A click below the thumb pages as Page Down does.
    if (lngAccion == QAbstractSlider::SliderPageStepAdd) {
        m_booPaginaPorBarra = true;
        m_scbLista->setSliderPosition(
            basLista::lngMin(m_scbLista->value() + m_scbLista->pageStep() - 1, m_scbLista->maximum()));
    }
}

void ctrlLista::scbLista_Change(int lngValor) {
    if (m_booIgnorarScroll) return;
    m_booIgnorarScroll = true;
    if (!m_booPosicionando) {
        const bool booPagina = m_booPaginaPorBarra;
        m_booPaginaPorBarra = false;
        CargarElementos(true, nullptr);
        if (isVisible()) m_grdLista->setFocus();
        if (m_lngPosicionSeleccionada == 0) ActualizarGridSeleccion();
        if (booPagina) {
            ActivarResalte();
            SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
        }
        ValidarUltimoRegistro();
        m_lngUltimoValorScroll = m_scbLista->value();
    }
    (void)lngValor;
    m_booIgnorarScroll = false;
}

// ----------------------------------------------------------------------------------------------
// Selection and positioning

void ctrlLista::SeleccionarFilaGrid(ZJ05_GESPAN::ctrlGridFlex& p_Grid, int32_t p_lngNum) {
    const int32_t lngFila = p_lngNum + p_Grid.FixedRows() - 1;
    if (lngFila < p_Grid.FixedRows()) return;
    p_Grid.setSeleccionVisible(true);
    p_Grid.setCol(0);
    p_Grid.setRow(lngFila);
    p_Grid.setColSel(p_Grid.Cols() - 1);
    p_Grid.setRowSel(lngFila);
    ActualizarGridSeleccion();
}

void ctrlLista::ValidarRowSel() {
    if (m_grdLista->RowSel() == m_grdLista->FixedRows())
        m_grdLista->setRowSel(m_lngFirstRow);
    else if (m_grdLista->RowSel() == m_grdLista->Rows() - 1)
        m_grdLista->setRowSel(m_lngLastRow);
}

void ctrlLista::ActualizarGridSeleccion() {
    ValidarRowSel();
    const int32_t lngFila = m_grdLista->RowSel();
    for (int32_t c = 0; c < m_grdLista->Cols(); ++c)
        m_grdSelec->setTextMatrix(0, c, m_grdLista->TextMatrix(lngFila, c));
    int32_t n = 0;
    Plataforma::Texto::booValLong(m_grdLista->TextMatrix(lngFila, 0), n);
    m_lngPosicionSeleccionada = n;
    InicializarColecciones();
    if (n > 0) RellenarElementos(n);
}

void ctrlLista::InicializarColecciones() {
    m_colElementoSeleccionado = Coleccion::Nueva();
    m_colElementoSiguiente = Coleccion::Nueva();
    m_colElementoAnterior = Coleccion::Nueva();
}

void ctrlLista::RellenarElementos(int32_t lngPosicion) {
    InicializarColecciones();
    // A record off the window is read with its neighbours in one statement.
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    auto enBloque = [this](int32_t n) {
        return !m_bloque.empty() && m_bloque.front().lngNumero <= n && m_bloque.back().lngNumero >= n;
    };
    const int32_t lngDesde = std::max(1, lngPosicion - 1);
    const int32_t lngHasta = std::min(N, lngPosicion + 1);
    bool booFalta = false;
    for (int32_t n = lngDesde; n <= lngHasta; ++n)
        booFalta = booFalta || !enBloque(n);
    if (booFalta && lngDesde <= lngHasta) {
        ErrorBD error;
        if (!m_consulta.booLeer(lngDesde, lngHasta, m_bloqueSuelto, error)) {
            m_bloqueSuelto.clear();
            basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarElemento"));
        }
    }
    m_colElementoAnterior = RellenarElemento(lngPosicion - 1);
    m_colElementoSiguiente = RellenarElemento(lngPosicion + 1);
    m_colElementoSeleccionado = RellenarElemento(lngPosicion);
}

std::shared_ptr<Coleccion> ctrlLista::RellenarElemento(int32_t lngNumero) {
    if (!m_consulta.booAbierta() || lngNumero < 1 || lngNumero > m_consulta.lngNumRegistros()) return nullptr;
    const RegistroLista* reg = pRegistro(lngNumero);
    if (!reg) return nullptr;
    auto col = Coleccion::Nueva();
    const QStringList& campos = m_consulta.Campos();
    for (size_t i = 0; i < reg->valores.size(); ++i) {
        auto def = Columna(static_cast<int32_t>(i) + 1);
        const QString strCampo =
            def ? def->strOrigenDato
                : (static_cast<int>(i) < campos.size() ? campos[static_cast<int>(i)] : QString());
        const int16_t intClase = booTipo(strCampo);
        Variante valor = reg->booPresente ? reg->valores[i] : Variante::Nulo();
        if (valor.booEsNulo() || valor.booEsVacio())
            valor = (intClase == 0 || intClase == 2) ? Variante(QString()) : Variante(QStringLiteral("0"));
        else
            valor = ValorDeColumna(valor, intClase);
        const QString strClave = strCampo.trimmed().isEmpty() ? QString() : strCampo;
        if (!col->booAgregar(valor, strClave)) col->booAgregar(valor);
    }
    m_lngRegistroActual = lngNumero;
    return col;
}

void ctrlLista::grdLista_SelChange() {
    if (m_booEnSelChange || m_booPosicionando) return;
    m_booEnSelChange = true;
    // The user moved to a row of the window: that row's record becomes the selected one.
    ActivarResalte();
    ActualizarGridSeleccion();
    ValidarUltimoRegistro();
    m_booEnSelChange = false;
}

void ctrlLista::grdLista_Click(const QPoint& punto) {
    const int32_t lngFila = m_grdLista->lngFilaEn(punto);
    if (lngFila >= m_lngFirstRow && lngFila <= m_lngLastRow && m_grdLista->isEnabled()) {
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, lngFila);
    }
    emit Click();
}

std::shared_ptr<Coleccion> ctrlLista::colValoresPosicion(const std::shared_ptr<Coleccion>& p) const {
    if (p && !p->booVacia()) return p;
    for (const auto& c : {m_colElementoSeleccionado, m_colElementoSiguiente, m_colElementoAnterior})
        if (c && !c->booVacia()) return c;
    return nullptr;
}

void ctrlLista::Posicionar(const std::shared_ptr<Coleccion>& p_colValores) {
    const auto valores = colValoresPosicion(p_colValores);
    if (!valores) return;
    if (!m_colClaves || m_colClaves->booVacia()) return;
    std::vector<CondicionClave> criterio;
    for (const Variante& k : *m_colClaves) {
        const QString strCampo = k.strCStr();
        Variante valor;
        if (!valores->booItem(strCampo, valor)) {
            basLista::MostrarError(
                ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngELEMENTO_NO_ENCONTRADO),
                QStringLiteral("ctrlLista.Posicionar"));
            continue;
        }
        if (valor.booEsNulo()) continue;
        const int16_t intClase = booTipo(strCampo);
        criterio.push_back(
            {strCampo, valor,
             intClase == 0 || intClase == 2 ? ComparacionClave::Texto : ComparacionClave::Numero});
    }
    if (criterio.empty()) return;
    BuscarPosicion(criterio);
}

void ctrlLista::BuscarPosicion(const std::vector<CondicionClave>& criterio) {
    if (!m_consulta.booAbierta()) return;
    int32_t lngNumero = 0;
    ErrorBD error;
    if (!m_consulta.booBuscar(criterio, lngNumero, error)) {
        basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.BuscarPosicion"));
        return;
    }
    if (lngNumero < 1) return;
    const int32_t p = lngNumero - 1;
    const int32_t N = m_consulta.lngNumRegistros();
    m_lngPosicionEncontrada = p;
    m_booPosicionando = true;
    const int32_t r = m_grdLista->RowSel();
    FijarValorScroll(p + 1 == N ? m_scbLista->maximum() : p > r - 2 ? p - r + 2 : 0);
    m_lngUltimoValorScroll = m_scbLista->value();
    m_booPosicionando = false;
    m_lngPosicionSeleccionada = p + 1;
    CargarElementos(true, nullptr);
    ValidarUltimoRegistro();
}

void ctrlLista::InicializarColeccionSeleccion(Coleccion& p_colSeleccion) const {
    if (!m_colClaves) return;
    for (const Variante& k : *m_colClaves)
        p_colSeleccion.booAgregar(k);
}

void ctrlLista::ModificarCampoElementoSel(Coleccion& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor) {
    p_colSeleccion.booQuitar(p_strClave);
    p_colSeleccion.booAgregar(Variante(p_strValor), p_strClave);
}

QString ctrlLista::TextMatrix(int32_t p_lngRow, int32_t p_lngCol) const {
    return m_grdLista->TextMatrix(p_lngRow == -1 ? m_grdLista->Row() : p_lngRow,
                                  p_lngCol == -1 ? m_grdLista->Col() : p_lngCol);
}

void ctrlLista::setTextMatrix(int32_t p_lngRow, int32_t p_lngCol, const QString& p_strTexto) {
    m_grdLista->setTextMatrix(p_lngRow == -1 ? m_grdLista->Row() : p_lngRow,
                              p_lngCol == -1 ? m_grdLista->Col() : p_lngCol, p_strTexto);
}

int32_t ctrlLista::FilaSeleccionada() const {
    return m_booPaginado ? m_lngPosicionSeleccionada + 1 : m_lngPosicionSeleccionada;
}

void ctrlLista::AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex) {
    if (!m_colControlesDependientes) return;
    auto c = Coleccion::Nueva();
    c->booAgregar(Variante(p_strNombre), QStringLiteral("NOMBRE"));
    c->booAgregar(Variante(p_intIndex), QStringLiteral("INDEX"));
    m_colControlesDependientes->booAgregar(Variante(c));
}

void ctrlLista::HabilitarControlesDependientes(bool booHabilitar) {
    if (!m_objFormulario || !m_colControlesDependientes) return;
    for (const Variante& v : *m_colControlesDependientes) {
        auto c = v.colValor();
        if (!c) continue;
        const QString strNombre = c->Item(QStringLiteral("NOMBRE")).strCStr();
        const int32_t lngIndice = c->Item(QStringLiteral("INDEX")).lngCLng(-1);
        for (QWidget* w : m_objFormulario->findChildren<QWidget*>(strNombre)) {
            const QVariant indice = w->property("Index");
            if (indice.isValid() && indice.toInt() == lngIndice) {
                w->setEnabled(booHabilitar);
                break;
            }
        }
    }
}

void ctrlLista::Terminar() {
    m_booTerminado = true;
    // The find loop, waiting on the dialog, closes it at its next look.
    if (m_frmBusqueda) m_frmBusqueda->setEstado(frmListaBuscar::intCERRAR);
    m_colClaves.reset();
    m_colElementoSeleccionado.reset();
    m_colElementoSiguiente.reset();
    m_colElementoAnterior.reset();
    m_objFormulario = nullptr;
    m_colControlesDependientes.reset();
    m_colPosicionBotones.Vaciar();
    m_consulta.Cerrar();
    m_bloque.clear();
    m_bloqueSuelto.clear();
}

// ----------------------------------------------------------------------------------------------
// Keys and mouse

bool ctrlLista::booTeclaPulsada(QKeyEvent* evento) {
    const int16_t intTecla = intCodigoTecla(evento->key());
    int16_t KeyCode = intTecla;
    int16_t Shift = intMayusculas(evento->modifiers());
    emit KeyDown(KeyCode, Shift);
    if (intTecla != 0 && KeyCode == 0) return true;
    const QString strTexto = evento->text();
    if (!strTexto.isEmpty() && strTexto.at(0).unicode() < 256 &&
        (strTexto.at(0).isPrint() || strTexto.at(0) == u'\r' || strTexto.at(0) == u'\b' ||
         strTexto.at(0) == u'\x1b')) {
        int16_t KeyAscii = static_cast<int16_t>(strTexto.at(0).unicode());
        emit KeyPress(KeyAscii);
        if (KeyAscii == 0) return true;
    }
    switch (evento->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true; // paged when the key is released
    case Qt::Key_Up:
        if (m_booPaginado && m_grdLista->Row() == m_lngFirstRow) {
            CursorFueraDePagina(true);
            return true;
        }
        return false;
    case Qt::Key_Down:
        if (m_booPaginado && m_grdLista->Row() == m_lngLastRow) {
            // The row below the window is out of reach once the last record is shown.
            if (m_grdLista->RowHeight(m_grdLista->Rows() - 1) > 0 &&
                m_scbLista->value() < m_scbLista->maximum())
                CursorFueraDePagina(false);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ctrlLista::booTeclaSoltada(QKeyEvent* evento) {
    int16_t KeyCode = intCodigoTecla(evento->key());
    int16_t Shift = intMayusculas(evento->modifiers());
    DesactivarResalte();
    const bool booPaginacion = KeyCode >= 33 && KeyCode <= 36;
    if (booPaginacion) TeclaPaginacion(KeyCode);
    ActivarResalte();
    emit KeyUp(KeyCode, Shift);
    return booPaginacion;
}

void ctrlLista::EventoRaton(QEvent* evento) {
    auto* e = static_cast<QMouseEvent*>(evento);
    int16_t Button =
        intBoton(evento->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    int16_t Shift = intMayusculas(e->modifiers());
    float X = static_cast<float>(Plataforma::lngTwips(qRound(e->position().x())));
    float Y = static_cast<float>(Plataforma::lngTwips(qRound(e->position().y())));
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(Button, Shift, X, Y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(Button, Shift, X, Y);
        break;
    case QEvent::MouseMove:
        emit MouseMove(Button, Shift, X, Y);
        break;
    default:
        break;
    }
}

bool ctrlLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_grdLista) {
        switch (evento->type()) {
        case QEvent::KeyPress:
            return booTeclaPulsada(static_cast<QKeyEvent*>(evento));
        case QEvent::KeyRelease:
            return booTeclaSoltada(static_cast<QKeyEvent*>(evento));
        default:
            break;
        }
    } else if (objeto == m_grdLista->viewport()) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            EventoRaton(evento);
            break;
        case QEvent::MouseButtonRelease: {
            EventoRaton(evento);
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton) grdLista_Click(e->position().toPoint());
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) emit DblClick();
            break;
        case QEvent::Wheel:
            // The window of records moves with the list's own scroll bar.
            if (m_booPaginado && m_scbLista->isEnabled()) QCoreApplication::sendEvent(m_scbLista, evento);
            return true;
        default:
            break;
        }
    } else if (objeto == m_grdSelec->viewport() && evento->type() == QEvent::Wheel) {
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace PAZ83
