/*
 * Lets the user build a sort order by moving column captions between a list of available fields
 * and a list of chosen ones, each chosen entry marked ascending (1) or descending (2). Cargar runs
 * at the first show and fills both lists from the public fields, which must be set by then; it
 * also records, by caption, which database field each caption stands for. Buttons, drags, double
 * clicks and a direction menu then change only the lists, where an entry is known by its text.
 * Orden is rewritten when the user accepts, through that record, and cancelling leaves it alone.
 */
#include "frmListaOrdenar.h"

#include "Twips.h"
#include "Recursos.h"
#include "clsControlLista.h"

#include "Dialogos.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// The mark is kept as item data beside the icon; the code reads the direction from here and the
// icon only shows it.
constexpr int intROL_MARCA = Qt::UserRole + 1;

void Colocar(QWidget* w, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    w->setGeometry(Plataforma::Px(x), Plataforma::Px(y), Plataforma::Px(ancho), Plataforma::Px(alto));
}

} // namespace

namespace ImagenesOrden {

// Draws 1 as a green up arrow, 2 as a red down arrow, 3 as a triangle pointing down and any other
// number as one pointing up. The sign of d turns the arrow head: for 1 the tip is at y 2.5 and the
// barbs end at 6.5, for 2 the tip is at 13.5 and they end at 9.5.
QIcon Marca(int intMarca) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (intMarca == 1 || intMarca == 2) {
        const bool booArriba = intMarca == 1;
        p.setPen(QPen(booArriba ? QColor(0, 110, 0) : QColor(160, 0, 0), 2));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        const double y = booArriba ? 2.5 : 13.5, d = booArriba ? 4 : -4;
        p.drawLine(QPointF(8, y), QPointF(4, y + d));
        p.drawLine(QPointF(8, y), QPointF(12, y + d));
    } else {
        QPainterPath t;
        if (intMarca == 3) {
            t.moveTo(4, 6);
            t.lineTo(12, 6);
            t.lineTo(8, 11);
        } else {
            t.moveTo(4, 11);
            t.lineTo(12, 11);
            t.lineTo(8, 6);
        }
        t.closeSubpath();
        p.fillPath(t, QColor(64, 64, 64));
    }
    return QIcon(pm);
}

// The numbers match cmdOrden_Click: 0 and 1 point right, towards the chosen list, 2 and 3 point
// left, and the "all" buttons 0 and 3 get two heads. Two heads start at x 3.5 and 8.5, a single
// one at 6.
QIcon Flecha(int intIndex) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool booDerecha = intIndex <= 1;
    const int n = intIndex == 0 || intIndex == 3 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        const double x = (n == 2 ? 3.5 + 5 * i : 6);
        QPainterPath t;
        if (booDerecha) {
            t.moveTo(x, 3);
            t.lineTo(x + 5, 8);
            t.lineTo(x, 13);
        } else {
            t.moveTo(x + 5, 3);
            t.lineTo(x, 8);
            t.lineTo(x + 5, 13);
        }
        t.closeSubpath();
        p.fillPath(t, QColor(0, 0, 128));
    }
    return QIcon(pm);
}

} // namespace ImagenesOrden

namespace {

using ImagenesOrden::Flecha;
using ImagenesOrden::Marca;

} // namespace

// ----------------------------------------------------------------------------------------------
// The list views

VistaListaOrdenar::VistaListaOrdenar(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // The dialog places the rows itself, by insertion or by the user's order, so the widget must
    // not sort them.
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt's own dragging stays off because the mouse handlers below carry the item themselves.
    setDragEnabled(false);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
}

void VistaListaOrdenar::mousePressEvent(QMouseEvent* evento) {
    // The base class goes first so that the selection is up to date when Pulsado is emitted;
    // PulsadoEnOrden acts on that selection. Only the text of the pressed item is kept, not a
    // pointer, so the item may be deleted meanwhile.
    QTreeWidget::mousePressEvent(evento);
    m_booPulsado = false;
    if (evento->button() == Qt::LeftButton) {
        if (const QTreeWidgetItem* item = itemAt(evento->position().toPoint())) {
            m_strArrastrado = item->text(0);
            m_ptInicio = evento->position().toPoint();
            m_booPulsado = true;
        }
    }
    emit Pulsado(evento->button() == Qt::RightButton ? 2 : evento->button() == Qt::MiddleButton ? 4 : 1);
}

void VistaListaOrdenar::mouseMoveEvent(QMouseEvent* evento) {
    if (m_booPulsado && (evento->buttons() & Qt::LeftButton)) {
        // Below the platform's drag distance the press still counts as a click. The test on
        // m_booArrastrando lets the override cursor be set once per drag, to match the single
        // restore in TerminarArrastre.
        if (!m_booArrastrando && (evento->position().toPoint() - m_ptInicio).manhattanLength() >=
                                     QApplication::startDragDistance()) {
            m_booArrastrando = true;
            QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
        }
        // While an item is carried the selection stays as it was.
        if (m_booArrastrando) return;
    }
    QTreeWidget::mouseMoveEvent(evento);
}

void VistaListaOrdenar::TerminarArrastre() {
    if (m_booArrastrando) QGuiApplication::restoreOverrideCursor();
    m_booArrastrando = false;
    m_booPulsado = false;
}

void VistaListaOrdenar::mouseReleaseEvent(QMouseEvent* evento) {
    if (m_booArrastrando && evento->button() == Qt::LeftButton) {
        const QString strTexto = m_strArrastrado;
        // The view that got the press also gets the release, even with the pointer over the other
        // list, so the point is sent in global coordinates for the dialog to find the target.
        const QPoint ptGlobal = viewport()->mapToGlobal(evento->position().toPoint());
        TerminarArrastre();
        // The base class does not see this release, so the state its press handling may have left
        // is cleared by hand. The drag is closed before the signal because the slot can rebuild
        // this very list.
        setState(NoState);
        emit Soltado(strTexto, ptGlobal);
        return;
    }
    m_booPulsado = false;
    QTreeWidget::mouseReleaseEvent(evento);
}

void VistaListaOrdenar::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTreeWidget::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) emit DobleClic();
}

// ----------------------------------------------------------------------------------------------
// The dialog

frmListaOrdenar::frmListaOrdenar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      CamposOrdenables(Coleccion::Nueva()), Orden(Coleccion::Nueva()) {
    setObjectName(u"frmListaOrdenar"_s);
    setModal(true);
    setFixedSize(Plataforma::Px(7575), Plataforma::Px(3735));
    // Used by AgregarCampo to keep the available fields in Spanish alphabetical order, without
    // regard to case.
    m_collator = QCollator(QLocale(QLocale::Spanish, QLocale::Spain));
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int i = 1; i <= 4; ++i)
        m_imgLst[i] = Marca(i);

    m_fra = new QFrame(this);
    m_fra->setObjectName(u"fra"_s);
    m_fra->setProperty("Index", 0);
    m_fra->setFrameShape(QFrame::StyledPanel);
    Colocar(m_fra, 45, -15, 6240, 3630);
    QFont negrita = font();
    negrita.setBold(true);
    const int32_t lblLeft[] = {150, 3390}, lblAncho[] = {2685, 2730};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(m_fra);
        l->setObjectName(u"lblOrdenar"_s);
        l->setProperty("Index", i);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(negrita);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 128));
        pal.setColor(QPalette::WindowText, QColor(192, 255, 255));
        l->setPalette(pal);
        Colocar(l, lblLeft[i], 225, lblAncho[i], 375);
        m_lblOrdenar[i] = l;
    }
    m_lvCampos = new VistaListaOrdenar(m_fra);
    m_lvCampos->setObjectName(u"lvCampos"_s);
    Colocar(m_lvCampos, 150, 615, 2685, 2880);
    m_lvOrden = new VistaListaOrdenar(m_fra);
    m_lvOrden->setObjectName(u"lvOrden"_s);
    Colocar(m_lvOrden, 3390, 615, 2730, 2880);
    const int32_t cmdTop[] = {1245, 1650, 2055, 2460};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(m_fra);
        b->setObjectName(u"cmdOrden"_s);
        b->setProperty("Index", i);
        b->setIcon(Flecha(i));
        Colocar(b, 2910, cmdTop[i], 405, 330);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdOrden_Click(i); });
        m_cmdOrden[i] = b;
    }
    const int32_t aceptarTop[] = {120, 555};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(u"cmdOrdenar"_s);
        b->setProperty("Index", i);
        b->setAutoDefault(false);
        Colocar(b, 6360, aceptarTop[i], 1155, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOrdenar_Click(i); });
        m_cmdOrdenar[i] = b;
    }
    m_mnuOrden = new QMenu(this);
    m_mnuOrden->setObjectName(u"mnuOrden"_s);
    for (int i = 0; i < 3; ++i) {
        // The separator takes index 1, so the two choices are 0 and 2, the indices
        // MostrarMenuDireccion compares with.
        m_mnuAscDesc[i] = i == 1 ? m_mnuOrden->addSeparator() : m_mnuOrden->addAction(QString());
        m_mnuAscDesc[i]->setObjectName(u"mnuAscDesc"_s);
        m_mnuAscDesc[i]->setProperty("Index", i);
    }
    m_mnuAscDesc[0]->setIcon(m_imgLst[1]);
    m_mnuAscDesc[2]->setIcon(m_imgLst[2]);

    connect(m_lvCampos, &VistaListaOrdenar::Pulsado, this, &frmListaOrdenar::PulsadoEnCampos);
    connect(m_lvOrden, &VistaListaOrdenar::Pulsado, this, &frmListaOrdenar::PulsadoEnOrden);
    connect(m_lvOrden, &VistaListaOrdenar::DobleClic, this, &frmListaOrdenar::DobleClicEnOrden);
    connect(m_lvCampos, &VistaListaOrdenar::Soltado, this, &frmListaOrdenar::Soltado);
    connect(m_lvOrden, &VistaListaOrdenar::Soltado, this, &frmListaOrdenar::Soltado);
    // The header emits sectionClicked only while its sections are clickable.
    m_lvCampos->header()->setSectionsClickable(true);
    connect(m_lvCampos->header(), &QHeaderView::sectionClicked, this, [this] { ClicCabeceraCampos(); });
}

frmListaOrdenar::~frmListaOrdenar() = default;

void frmListaOrdenar::showEvent(QShowEvent* evento) {
    if (!m_booCargado) Cargar();
    QDialog::showEvent(evento);
}

void frmListaOrdenar::AjustarCabeceras() {
    // A heading that needs more lines than its band holds (the Basque ones do) makes the band
    // taller; the lists, their buttons and the window move down with it.
    int intAlto = m_lblOrdenar[0]->height();
    for (QLabel* l : m_lblOrdenar)
        intAlto = std::max(intAlto, l->heightForWidth(l->width()) + 4);
    // Both bands take the height of the taller one, so the two lists stay level. If a band is 25
    // pixels high and a heading needs 40 + 4, intMas is 19, and the lists, arrow buttons, frame
    // and window all take up those 19 pixels.
    const int intMas = intAlto - m_lblOrdenar[0]->height();
    if (intMas <= 0) return;
    for (QLabel* l : m_lblOrdenar)
        l->resize(l->width(), intAlto);
    for (QWidget* w : {static_cast<QWidget*>(m_lvCampos), static_cast<QWidget*>(m_lvOrden)})
        w->move(w->x(), w->y() + intMas);
    for (QToolButton* b : m_cmdOrden)
        b->move(b->x(), b->y() + intMas);
    m_fra->resize(m_fra->width(), m_fra->height() + intMas);
    setFixedSize(width(), height() + intMas);
}

int16_t frmListaOrdenar::intMarca(const QTreeWidgetItem* item) {
    // An item without the data gives 0 as well, which means no direction.
    return item ? static_cast<int16_t>(item->data(0, intROL_MARCA).toInt()) : 0;
}

QStringList frmListaOrdenar::lstTextos(const QTreeWidget& lista) {
    // Returns a copy, so callers can clear or refill the list while going through the texts.
    QStringList l;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        l << lista.topLevelItem(i)->text(0);
    return l;
}

void frmListaOrdenar::Cargar() {
    m_booCargado = true;
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.left() + (r.width() - width()) / 2,
             r.top() + (r.height() - height()) / 2 + Plataforma::Px(150));
    }
    const int16_t d = intIdioma;
    m_cmdOrdenar[0]->setText(strCargarRecurso(108 + d));
    m_cmdOrdenar[1]->setText(strCargarRecurso(109 + d));
    setWindowTitle(strCargarRecurso(110 + d));
    m_lblOrdenar[0]->setText(strCargarRecurso(111 + d));
    m_lblOrdenar[1]->setText(strCargarRecurso(112 + d));
    m_mnuAscDesc[0]->setText(strCargarRecurso(114 + d));
    m_mnuAscDesc[2]->setText(strCargarRecurso(115 + d));
    for (VistaListaOrdenar* v : {m_lvCampos, m_lvOrden}) {
        v->setHeaderLabels({strCargarRecurso(113 + d)});
        v->setColumnWidth(0, Plataforma::Px(4080));
    }
    AjustarCabeceras();
    // The direction must be set before the first AgregarCampo, which uses it to find each
    // caption's place; icon 4 is the matching up triangle.
    m_booCamposAscendente = true;
    m_lvCampos->headerItem()->setIcon(0, m_imgLst[4]);

    if (colDefinicion) {
        for (const Variante& v : *colDefinicion) {
            auto col = v.objComo<clsControlLista>();
            if (!col) continue;
            const QString strEtiqueta = col->strEtiqueta;
            if (!booCampoOrdenable(strEtiqueta)) continue;
            // A caption that repeats another's (the keys ignore case) is offered once.
            if (m_colDatosCampos.booExiste(strEtiqueta)) {
                Plataforma::MsgBox(
                    QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"),
                    Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                    u"Carga de Pantalla"_s);
                continue;
            }
            // Without a saved order the caption is available at once. With one, its list depends
            // on Orden, so it is only recorded here and placed by the loops further down.
            if (!booOrdenEstablecido && !strEtiqueta.isEmpty()) AgregarCampo(strEtiqueta);
            auto item = Coleccion::Nueva();
            item->booAgregar(Variante(strEtiqueta), u"DESCRIPCION"_s);
            item->booAgregar(Variante(col->strOrigenDato), u"CAMPO_BD"_s);
            m_colDatosCampos.booAgregar(Variante(item), strEtiqueta);
        }
    }
    // Saved entries name database fields, so each is matched to a caption through CAMPO_BD. With
    // captions A, B and C recorded and Orden holding C's field as DESC and then A's as ASC, the
    // chosen list becomes C with mark 2 and A with mark 1, and the next loop makes B available. A
    // type other than exactly ASC or DESC gives mark 0, and a field with no recorded caption is
    // passed over.
    if (booOrdenEstablecido && Orden) {
        for (const Variante& v : *Orden) {
            auto oi = v.colValor();
            if (!oi) continue;
            const QString strCampo = oi->Item(u"CAMPO"_s).strCStr().trimmed();
            const QString strTipo = oi->Item(u"TIPO_ORDEN"_s).strCStr();
            for (const Variante& dc : m_colDatosCampos) {
                auto datos = dc.colValor();
                if (!datos ||
                    datos->Item(u"CAMPO_BD"_s).strCStr().compare(strCampo, Qt::CaseInsensitive) != 0)
                    continue;
                const QString strEtiqueta = datos->Item(u"DESCRIPCION"_s).strCStr();
                // A field saved twice is one key, at its first place.
                if (!strEtiqueta.isEmpty() && lngBuscar(*m_lvOrden, strEtiqueta) < 0)
                    AgregarOrden(strEtiqueta, strTipo == u"ASC"_s ? 1 : strTipo == u"DESC"_s ? 2 : 0);
                // Only the first caption for a field is taken; another column on the same field
                // ends up among the available ones.
                break;
            }
        }
        for (const Variante& dc : m_colDatosCampos) {
            auto datos = dc.colValor();
            const QString strEtiqueta = datos ? datos->Item(u"DESCRIPCION"_s).strCStr() : QString();
            if (!strEtiqueta.isEmpty() && lngBuscar(*m_lvOrden, strEtiqueta) < 0) AgregarCampo(strEtiqueta);
        }
    }
}

bool frmListaOrdenar::booCampoOrdenable(const QString& strEtiqueta) {
    // With no collection, or the empty one the constructor creates, no column is offered. The
    // comparison is exact, case included.
    if (!CamposOrdenables) return false;
    for (const Variante& v : *CamposOrdenables)
        if (v.strCStr() == strEtiqueta) return true;
    return false;
}

bool frmListaOrdenar::booHaySeleccion(const QTreeWidget& lista) {
    return !lista.selectedItems().isEmpty();
}

void frmListaOrdenar::EliminarSeleccion(QTreeWidget& lista) {
    lista.clearSelection();
}

int frmListaOrdenar::lngBuscar(const QTreeWidget& lista, const QString& strTexto) {
    // The text is enough to identify a row because Cargar lets each caption in once and later
    // moves take it out of one list as it enters the other.
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        if (lista.topLevelItem(i)->text(0) == strTexto) return i;
    return -1;
}

void frmListaOrdenar::AgregarCampo(const QString& strTexto) {
    // In the list's order, ascending or descending.
    int i = 0;
    // Relies on the list being sorted already in the current direction and stops at the first row
    // that belongs after the new text. Adding "Nombre" to "Fecha", "Zona" in ascending order
    // passes "Fecha", stops at "Zona" and inserts at 1. Texts that compare equal go after those
    // present.
    const int n = m_lvCampos->topLevelItemCount();
    while (i < n) {
        const int c = m_collator.compare(m_lvCampos->topLevelItem(i)->text(0), strTexto);
        if (m_booCamposAscendente ? c > 0 : c < 0) break;
        ++i;
    }
    auto* item = new QTreeWidgetItem(QStringList{strTexto});
    m_lvCampos->insertTopLevelItem(i, item);
}

void frmListaOrdenar::PonerMarca(QTreeWidgetItem* item, int16_t intMarcaOrden) const {
    // Data and icon are set together here so that they cannot disagree; a mark of 0 removes the
    // icon.
    item->setData(0, intROL_MARCA, int{intMarcaOrden});
    item->setIcon(0, intMarcaOrden == 1 || intMarcaOrden == 2 ? m_imgLst[intMarcaOrden] : QIcon());
}

void frmListaOrdenar::AgregarOrden(const QString& strTexto, int16_t intMarcaOrden) {
    auto* item = new QTreeWidgetItem(QStringList{strTexto});
    PonerMarca(item, intMarcaOrden);
    m_lvOrden->addTopLevelItem(item);
}

void frmListaOrdenar::OrdenarCampos() {
    // clear() deletes the items, so the texts are taken out first and then inserted one by one in
    // the new direction.
    const QStringList textos = lstTextos(*m_lvCampos);
    m_lvCampos->clear();
    for (const QString& s : textos)
        AgregarCampo(s);
}

void frmListaOrdenar::ClicCabeceraCampos() {
    m_booCamposAscendente = !m_booCamposAscendente;
    m_lvCampos->headerItem()->setIcon(0, m_imgLst[m_booCamposAscendente ? 4 : 3]);
    OrdenarCampos();
}

void frmListaOrdenar::MostrarMenuDireccion() {
    // exec waits until the menu closes and returns null if nothing was picked. In that case
    // m_intIconoOrden is left as it was, and the callers go by its value.
    const QAction* elegida = m_mnuOrden->exec(QCursor::pos());
    if (elegida == m_mnuAscDesc[0])
        m_intIconoOrden = 1;
    else if (elegida == m_mnuAscDesc[2])
        m_intIconoOrden = 2;
}

void frmListaOrdenar::cmdOrden_Click(int intIndex) {
    switch (intIndex) {
    case 0:
        if (m_lvCampos->topLevelItemCount() > 0) MostrarMenuDireccion();
        if (m_intIconoOrden != 0) {
            // Rows move in the order shown, so the direction of the available list decides the
            // order in which they are appended.
            for (const QString& s : lstTextos(*m_lvCampos))
                AgregarOrden(s, m_intIconoOrden);
            m_lvCampos->clear();
        }
        break;
    case 1:
        if (m_lvCampos->topLevelItemCount() > 0 && booHaySeleccion(*m_lvCampos)) MostrarMenuDireccion();
        if (m_intIconoOrden != 0) {
            // Taking a row out shifts the following ones up, so i advances only when the row
            // stays. takeTopLevelItem gives up ownership, hence the delete, and the text is copied
            // to the other list before it.
            for (int i = 0; i < m_lvCampos->topLevelItemCount();) {
                QTreeWidgetItem* item = m_lvCampos->topLevelItem(i);
                if (item->isSelected()) {
                    AgregarOrden(item->text(0), m_intIconoOrden);
                    delete m_lvCampos->takeTopLevelItem(i);
                } else {
                    ++i;
                }
            }
        }
        break;
    case 2:
        if (m_lvOrden->topLevelItemCount() > 0 && booHaySeleccion(*m_lvOrden)) {
            for (int i = 0; i < m_lvOrden->topLevelItemCount();) {
                QTreeWidgetItem* item = m_lvOrden->topLevelItem(i);
                if (item->isSelected()) {
                    // The caption returns to its sorted place and its direction is lost; only the
                    // text goes back.
                    AgregarCampo(item->text(0));
                    delete m_lvOrden->takeTopLevelItem(i);
                } else {
                    ++i;
                }
            }
        }
        break;
    case 3:
        for (const QString& s : lstTextos(*m_lvOrden))
            AgregarCampo(s);
        m_lvOrden->clear();
        break;
    default:
        break;
    }
    EliminarSeleccion(*m_lvCampos);
    EliminarSeleccion(*m_lvOrden);
}

void frmListaOrdenar::PulsadoEnCampos(int intBoton) {
    (void)intBoton;
    // Only one of the lists keeps a selection at a time; PulsadoEnOrden does the same the other
    // way round.
    if (booHaySeleccion(*m_lvOrden)) EliminarSeleccion(*m_lvOrden);
}

void frmListaOrdenar::PulsadoEnOrden(int intBoton) {
    if (booHaySeleccion(*m_lvCampos)) EliminarSeleccion(*m_lvCampos);
    // Button code 2 is the right button. The direction picked goes to every selected row, not just
    // the one under the pointer.
    if (intBoton != 2 || !booHaySeleccion(*m_lvOrden)) return;
    MostrarMenuDireccion();
    if (m_intIconoOrden <= 0) return;
    for (QTreeWidgetItem* item : m_lvOrden->selectedItems())
        PonerMarca(item, m_intIconoOrden);
}

void frmListaOrdenar::DobleClicEnOrden() {
    for (QTreeWidgetItem* item : m_lvOrden->selectedItems()) {
        // Turns 1 into 2 and 2 into 1; a row without a mark keeps none.
        const int16_t m = intMarca(item);
        if (m == 1)
            PonerMarca(item, 2);
        else if (m == 2)
            PonerMarca(item, 1);
    }
}

bool frmListaOrdenar::booEnVista(const VistaListaOrdenar& vista, const QPoint& ptGlobal,
                                 QPoint& ptLocal) const {
    if (!vista.isVisible()) return false;
    // The viewport leaves out the header and the scroll bars, so a drop on those does not count as
    // inside the list.
    ptLocal = vista.viewport()->mapFromGlobal(ptGlobal);
    return vista.viewport()->rect().contains(ptLocal);
}

void frmListaOrdenar::Soltado(const QString& strTexto, const QPoint& ptGlobal) {
    QPoint pt;
    if (booEnVista(*m_lvCampos, ptGlobal, pt))
        SoltarEn(*m_lvCampos, strTexto, pt);
    else if (booEnVista(*m_lvOrden, ptGlobal, pt))
        SoltarEn(*m_lvOrden, strTexto, pt);
}

void frmListaOrdenar::SoltarEn(VistaListaOrdenar& destino, const QString& strTexto, const QPoint& ptLocal) {
    // Where the item came from is worked out from the list that holds its text now. A field
    // dropped back on the available list stays put, and a chosen one dropped there goes to its
    // sorted place. An available one dropped on the chosen list is added at the end, ascending,
    // wherever it falls.
    const int lngEnOrden = lngBuscar(*m_lvOrden, strTexto);
    if (&destino == m_lvCampos) {
        if (lngEnOrden < 0) return;
        AgregarCampo(strTexto);
        delete m_lvOrden->takeTopLevelItem(lngEnOrden);
        return;
    }
    if (lngEnOrden < 0) {
        const int lngEnCampos = lngBuscar(*m_lvCampos, strTexto);
        if (lngEnCampos < 0) return;
        AgregarOrden(strTexto, 1);
        delete m_lvCampos->takeTopLevelItem(lngEnCampos);
        return;
    }
    QTreeWidgetItem* bajo = m_lvOrden->itemAt(ptLocal);
    // Within the chosen list a drop below the last row has no target, so the order stays as it is.
    if (!bajo) return;
    ReordenarLista(lngEnOrden + 1, m_lvOrden->indexOfTopLevelItem(bajo) + 1, *m_lvOrden);
}

// Positions are 1-based, and the moved row ends up exactly at lngHasta. With A, B, C, D, moving 1
// to 3 leaves B, C, D after the erase and inserts A at index 2, giving B, C, A, D; moving 4 to 2
// gives A, D, B, C. After the erase lngHasta - 1 is at most the new size, so inserting at the end
// is valid.
void frmListaOrdenar::ReordenarLista(int lngDesde, int lngHasta, QTreeWidget& lista) {
    const int n = lista.topLevelItemCount();
    if (lngDesde < 1 || lngDesde > n || lngHasta < 1 || lngHasta > n) {
        Plataforma::MsgBox(QStringLiteral("Subíndice fuera del intervalo"),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           u"Reordenar Lista"_s);
        return;
    }
    std::vector<std::pair<QString, int16_t>> entradas;
    // Texts and marks are copied out first because clear() deletes the items that hold them.
    for (int i = 0; i < n; ++i)
        entradas.emplace_back(lista.topLevelItem(i)->text(0), intMarca(lista.topLevelItem(i)));
    auto movida = entradas[static_cast<size_t>(lngDesde - 1)];
    entradas.erase(entradas.begin() + (lngDesde - 1));
    entradas.insert(entradas.begin() + (lngHasta - 1), movida);
    lista.clear();
    for (const auto& [strTexto, intMarcaOrden] : entradas) {
        auto* item = new QTreeWidgetItem(QStringList{strTexto});
        PonerMarca(item, intMarcaOrden);
        lista.addTopLevelItem(item);
    }
}

void frmListaOrdenar::cmdOrdenar_Click(int intIndex) {
    if (intIndex != 0) {
        reject();
        return;
    }
    QCoreApplication::processEvents();
    // Stays false on each early return below, which also leaves the dialog open and Orden
    // untouched.
    booAceptar = false;
    if (!Orden) Orden = Coleccion::Nueva();
    // The order is built aside, so that a failure leaves the one shown as it was.
    auto nueva = Coleccion::Nueva();
    // A default column object, needed only to call booEstablecerOrden, which is given the field,
    // the new collection and the direction for each row.
    const clsControlLista columna;
    for (int i = 0; i < m_lvOrden->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_lvOrden->topLevelItem(i);
        const Variante* v = m_colDatosCampos.pItem(item->text(0));
        auto datos = v ? v->colValor() : nullptr;
        if (!datos) {
            Plataforma::MsgBox(u"No se encuentra el campo de '"_s + item->text(0) + u"'."_s,
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               u"Acción"_s);
            return;
        }
        // An entry without a mark sorts ascending, as the query would sort it.
        const QString strTipo = intMarca(item) == 2 ? u"DESC"_s : u"ASC"_s;
        if (!columna.booEstablecerOrden(datos->Item(u"CAMPO_BD"_s).strCStr(), nueva, strTipo)) return;
    }
    // The existing collection is refilled instead of being replaced, so code that holds the same
    // object gets the new order. This starts only once each row has been converted.
    if (booOrdenEstablecido) Orden->Vaciar();
    for (const Variante& v : *nueva)
        Orden->booAgregar(v);
    // Set before accept() so that it can already be read when the dialog finishes.
    booAceptar = true;
    accept();
}

} // namespace PAZ83
