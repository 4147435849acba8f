/*
 * Keeps a table of texts with its sizes, alignments and cursor in grid coordinates, and shows a
 * window of its rows through a QTableView. The model holds no data of its own: it reads the grid's
 * cells, turning a view row into a grid row by adding m_lngDesde, and serves grid row 0 as the
 * horizontal header. Setters change the grid's state first, then tell the model or run the Aplicar
 * methods that lay that state over the view. A model reset drops the view's cursor and selection,
 * so AplicarCursor comes after it. Moves made by the user return through currentChanged, which a
 * flag keeps silent while the grid itself moves the cursor.
 */
#include "GridFlex.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

namespace {

constexpr int32_t lngANCHO_DEFECTO = 960; // twips, a column the grid adds by itself
constexpr int32_t lngALTO_DEFECTO = 240;  // twips, a row the grid adds by itself
constexpr double dblTWIPS_POR_PIXEL = 15.0;

// Codes 0 to 8 run by column: code / 3 gives left, centre or right and code % 3 gives top, centre
// or bottom. Code 7 is 7 / 3 = 2, right, and 7 % 3 = 1, vertically centred. Other codes, such as
// the 9 given to new columns, fall to left and vertically centred.
Qt::Alignment Alineacion(int16_t intCodigo) {
    switch (intCodigo) {
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignLeft | Qt::AlignBottom;
    case 3:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 4:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 6:
        return Qt::AlignRight | Qt::AlignTop;
    case 7:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 8:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Paints the selection only while the grid highlights it, and no focus frame when the grid
// has none.
class DelegadoGridFlex : public QStyledItemDelegate {
public:
    // The test arrives as a function pointer because booResaltado is private to the grid and this
    // class is not its friend. The grid is also the QObject parent, which deletes the delegate.
    DelegadoGridFlex(GridFlex* grid, bool (*resaltado)(const GridFlex*))
        : QStyledItemDelegate(grid), m_grid(grid), m_resaltado(resaltado) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // Only the style option for this paint loses the flag; the selection model keeps its
        // selection, so the highlight can come back with a plain repaint.
        if (!m_resaltado(m_grid)) opcion->state &= ~QStyle::State_Selected;
        if (m_grid->FocusRect() == 0) opcion->state &= ~QStyle::State_HasFocus;
    }

private:
    GridFlex* m_grid;
    bool (*m_resaltado)(const GridFlex*);
};

} // namespace

class ModeloGridFlex : public QAbstractTableModel {
public:
    explicit ModeloGridFlex(GridFlex* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& padre) const override {
        if (padre.isValid()) return 0;
        // Both ends of the window count, so rows 5 to 9 give 5. An end before the start gives 0 or
        // less, which max turns into an empty table.
        return std::max(0, m_grid->m_lngHasta - m_grid->m_lngDesde + 1);
    }
    int columnCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : m_grid->m_lngColumnas;
    }
    QVariant data(const QModelIndex& indice, int rol) const override {
        if (!indice.isValid()) return {};
        const int32_t f = m_grid->m_lngDesde + indice.row();
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(f, indice.column());
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alineacion(m_grid->ColAlignment(indice.column())));
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override {
        // Without fixed rows the header has no texts. The vertical header gets none either.
        if (orientacion != Qt::Horizontal || m_grid->m_lngFijas < 1) return {};
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(0, seccion);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alineacion(m_grid->ColAlignment(seccion)));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Views read the counts again at endResetModel, so the grid's counts and vectors must already
    // agree with each other when this is called.
    void Reiniciar() {
        beginResetModel();
        endResetModel();
    }
    void CeldaCambiada(int32_t lngFila, int32_t lngColumna) {
        if (lngFila == 0) {
            emit headerDataChanged(Qt::Horizontal, lngColumna, lngColumna);
            return;
        }
        // A row outside the window has no model index and needs no signal: its text is already
        // stored and is read when MostrarFilas brings the row in. With a window from 5 to 9, grid
        // row 7 becomes model row 2.
        if (lngFila < m_grid->m_lngDesde || lngFila > m_grid->m_lngHasta) return;
        const QModelIndex i = index(lngFila - m_grid->m_lngDesde, lngColumna);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
    // Announces new contents without a reset, so the view keeps its cursor and selection. The
    // guards avoid sending invalid indexes or a last section of -1 for an empty table.
    void TodoCambiado() {
        if (rowCount({}) > 0 && columnCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
        if (columnCount({}) > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount({}) - 1);
    }

private:
    GridFlex* m_grid;
};

GridFlex::GridFlex(QWidget* parent) : QTableView(parent) {
    // The model must exist before the setters below, which use m_modelo, and setModel also creates
    // the selection model that AplicarCursor needs. Model and delegate are children of the grid,
    // so Qt deletes them with it.
    m_modelo = new ModeloGridFlex(this);
    setModel(m_modelo);
    // The lambda is written inside a member of GridFlex, which lets it call the private
    // booResaltado; having no captures, it converts to the plain pointer the delegate takes.
    setItemDelegate(new DelegadoGridFlex(this, [](const GridFlex* g) { return g->booResaltado(); }));
    verticalHeader()->hide();
    // Fixed sections cannot be dragged by the user; sizes change only through the grid's own
    // calls.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(0);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    m_altos.assign(1, lngALTO_DEFECTO);
    setRows(2);
    setCols(2);
    // Has to follow setRows: the value is clamped to the row count, and with no rows yet it would
    // end as 0.
    setFixedRows(1);
}

GridFlex::~GridFlex() = default;

// Rounds to the nearest pixel: 960 twips give 64 and 240 give 16. 7 twips give 0, which callers
// take as hidden, while 8 give 1. Zero and negative lengths give 0.
int GridFlex::lngPixeles(int32_t lngTwips) {
    if (lngTwips <= 0) return 0;
    return static_cast<int>(std::lround(lngTwips / dblTWIPS_POR_PIXEL));
}

int32_t GridFlex::lngTwips(int lngPixeles) {
    return static_cast<int32_t>(std::lround(lngPixeles * dblTWIPS_POR_PIXEL));
}

// Rows kept hold their texts; rows cut off lose them. Added rows start with empty cells, one for
// each column.
void GridFlex::setRows(int32_t lngFilas) {
    lngFilas = std::max(0, lngFilas);
    m_lngFilas = lngFilas;
    m_celdas.resize(static_cast<size_t>(lngFilas), std::vector<QString>(static_cast<size_t>(m_lngColumnas)));
    // New rows take the present height of row 0. At least one height stays even with no rows,
    // because the header takes its height from entry 0.
    const int32_t lngAltoComun = m_altos.empty() ? lngALTO_DEFECTO : m_altos.front();
    m_altos.resize(static_cast<size_t>(std::max(lngFilas, 1)), lngAltoComun);
    if (m_lngFijas > lngFilas) m_lngFijas = lngFilas;
    m_lngFila = std::min(m_lngFila, std::max(0, lngFilas - 1));
    m_lngFilaSel = std::min(m_lngFilaSel, std::max(0, lngFilas - 1));
    // The window can shrink here but not grow: showing rows 1 to 9, setRows(5) leaves 1 to 4, and
    // a later setRows(10) still shows 1 to 4 until MostrarFilas is called.
    m_lngHasta = std::min(m_lngHasta, lngFilas - 1);
    AplicarFilas();
}

void GridFlex::setCols(int32_t lngColumnas) {
    lngColumnas = std::max(0, lngColumnas);
    m_lngColumnas = lngColumnas;
    // Every row must keep exactly m_lngColumnas cells, since TextMatrix checks its column against
    // that count alone.
    for (auto& fila : m_celdas)
        fila.resize(static_cast<size_t>(lngColumnas));
    m_anchos.resize(static_cast<size_t>(lngColumnas), lngANCHO_DEFECTO);
    m_alineaciones.resize(static_cast<size_t>(lngColumnas), 9);
    m_lngColumna = std::min(m_lngColumna, std::max(0, lngColumnas - 1));
    m_lngColumnaSel = std::min(m_lngColumnaSel, std::max(0, lngColumnas - 1));
    // Same steps as AplicarFilas, in the same order: the column vectors have their new size before
    // the views ask for them, and hidden columns are settled before AplicarCursor looks for a
    // shown one.
    m_modelo->Reiniciar();
    AplicarColumnas();
    AplicarAlturas();
    AplicarCursor();
}

void GridFlex::setFixedRows(int32_t lngFijas) {
    // The start of the window stays as it is; the new count becomes its lower limit at the next
    // MostrarFilas.
    m_lngFijas = std::clamp(lngFijas, 0, m_lngFilas);
    horizontalHeader()->setVisible(m_lngFijas >= 1);
    m_modelo->TodoCambiado();
}

QString GridFlex::TextMatrix(int32_t lngFila, int32_t lngColumna) const {
    if (lngFila < 0 || lngFila >= m_lngFilas || lngColumna < 0 || lngColumna >= m_lngColumnas) return {};
    return m_celdas[static_cast<size_t>(lngFila)][static_cast<size_t>(lngColumna)];
}

void GridFlex::setTextMatrix(int32_t lngFila, int32_t lngColumna, const QString& strTexto) {
    if (lngFila < 0 || lngFila >= m_lngFilas || lngColumna < 0 || lngColumna >= m_lngColumnas) return;
    QString& celda = m_celdas[static_cast<size_t>(lngFila)][static_cast<size_t>(lngColumna)];
    // An unchanged text sends no signal and so causes no repaint. QString compares null and empty
    // as equal.
    if (celda == strTexto) return;
    celda = strTexto;
    m_modelo->CeldaCambiada(lngFila, lngColumna);
}

// Counts, sizes, window and cursor stay, so a contents signal is enough and no reset is made.
void GridFlex::Clear() {
    for (auto& fila : m_celdas)
        for (auto& celda : fila)
            celda.clear();
    m_modelo->TodoCambiado();
}

int32_t GridFlex::ColWidth(int32_t lngColumna) const {
    if (lngColumna < 0 || lngColumna >= m_lngColumnas) return 0;
    return m_anchos[static_cast<size_t>(lngColumna)];
}

void GridFlex::setColWidth(int32_t lngColumna, int32_t lngAncho) {
    if (lngColumna < 0 || lngColumna >= m_lngColumnas) return;
    // The twips are stored as given, apart from negatives, so ColWidth returns 7 for a column that
    // rounds to 0 pixels and is hidden.
    m_anchos[static_cast<size_t>(lngColumna)] = std::max(0, lngAncho);
    const int px = lngPixeles(m_anchos[static_cast<size_t>(lngColumna)]);
    setColumnHidden(lngColumna, px == 0);
    if (px > 0) horizontalHeader()->resizeSection(lngColumna, px);
}

int16_t GridFlex::ColAlignment(int32_t lngColumna) const {
    if (lngColumna < 0 || lngColumna >= m_lngColumnas) return 0;
    return m_alineaciones[static_cast<size_t>(lngColumna)];
}

// The code is stored unchecked; Alineacion decides how values outside 0 to 8 are drawn.
void GridFlex::setColAlignment(int32_t lngColumna, int16_t intAlineacion) {
    if (lngColumna < 0 || lngColumna >= m_lngColumnas) return;
    m_alineaciones[static_cast<size_t>(lngColumna)] = intAlineacion;
    m_modelo->TodoCambiado();
}

int32_t GridFlex::RowHeight(int32_t lngFila) const {
    // The limit is the number of heights, not of rows, so row 0 answers even when the grid is
    // empty.
    if (lngFila < 0 || lngFila >= static_cast<int32_t>(m_altos.size())) return 0;
    return m_altos[static_cast<size_t>(lngFila)];
}

void GridFlex::setRowHeight(int32_t lngFila, int32_t lngAlto) {
    lngAlto = std::max(0, lngAlto);
    // A negative row sets every height, the header's included. A row past the end changes nothing.
    if (lngFila < 0) {
        std::fill(m_altos.begin(), m_altos.end(), lngAlto);
    } else if (lngFila < static_cast<int32_t>(m_altos.size())) {
        m_altos[static_cast<size_t>(lngFila)] = lngAlto;
    }
    AplicarAlturas();
}

// Leaves RowSel alone: going from row 1 to row 3 with RowSel still 1 selects rows 1 to 3 until
// setRowSel is called. A row outside the window is kept too, though the view then has no cursor.
void GridFlex::setRow(int32_t lngFila) {
    m_lngFila = std::clamp(lngFila, 0, std::max(0, m_lngFilas - 1));
    AplicarCursor();
}

void GridFlex::setCol(int32_t lngColumna) {
    m_lngColumna = std::clamp(lngColumna, 0, std::max(0, m_lngColumnas - 1));
    AplicarCursor();
}

void GridFlex::setRowSel(int32_t lngFila) {
    m_lngFilaSel = std::clamp(lngFila, 0, std::max(0, m_lngFilas - 1));
    AplicarCursor();
}

void GridFlex::setColSel(int32_t lngColumna) {
    m_lngColumnaSel = std::clamp(lngColumna, 0, std::max(0, m_lngColumnas - 1));
    AplicarCursor();
}

int32_t GridFlex::LeftCol() const {
    // Position 0 is the left edge of the visible area, so this follows the scrolling; -1, for no
    // section there, becomes 0.
    const int lngLogica = horizontalHeader()->logicalIndexAt(0);
    return lngLogica < 0 ? 0 : lngLogica;
}

void GridFlex::setLeftCol(int32_t lngColumna) {
    if (lngColumna < 0 || lngColumna >= m_lngColumnas) return;
    // Works because the horizontal scroll mode is per pixel, which makes the bar's value a pixel
    // offset: with three columns of 64 pixels, column 2 starts at 128. The bar limits the value to
    // its range, so a late column may not reach the left edge.
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(lngColumna));
}

void GridFlex::setScrollBars(int32_t lngScrollBars) {
    m_lngScrollBars = lngScrollBars;
    // Only the horizontal part acts on the view. The vertical bar stays off, as MostrarFilas
    // chooses the rows shown.
    const bool booHorizontal = lngScrollBars == 1 || lngScrollBars == 3;
    setHorizontalScrollBarPolicy(booHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void GridFlex::setSelectionMode(int32_t lngModo) {
    m_lngModoSeleccion = lngModo;
    // The class name is needed: the grid's own setSelectionMode hides the base one, and the enum
    // would convert to int32_t and call this method again without end.
    QTableView::setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(lngModo == 1   ? QAbstractItemView::SelectRows
                         : lngModo == 2 ? QAbstractItemView::SelectColumns
                                        : QAbstractItemView::SelectItems);
    AplicarCursor();
}

void GridFlex::setHighLight(int32_t lngResalte) {
    m_lngResalte = lngResalte;
    viewport()->update();
}

void GridFlex::setFocusRect(int32_t lngMarco) {
    m_lngMarcoFoco = lngMarco;
    viewport()->update();
}

bool GridFlex::booResaltado() const {
    return m_lngResalte == 1 || (m_lngResalte == 2 && hasFocus());
}

void GridFlex::setColores(const QColor& texto, const QColor& fondo, const QColor& textoSel,
                          const QColor& fondoSel, const QColor& textoFijo, const QColor& fondoFijo) {
    // setColor without a group sets the active, inactive and disabled colours alike, so the grid
    // looks the same when its window is not active.
    QPalette p = palette();
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::HighlightedText, textoSel);
    p.setColor(QPalette::Highlight, fondoSel);
    setPalette(p);
    QPalette ph = horizontalHeader()->palette();
    ph.setColor(QPalette::ButtonText, textoFijo);
    ph.setColor(QPalette::Button, fondoFijo);
    ph.setColor(QPalette::WindowText, textoFijo);
    ph.setColor(QPalette::Window, fondoFijo);
    horizontalHeader()->setPalette(ph);
}

void GridFlex::MostrarFilas(int32_t lngDesde, int32_t lngHasta) {
    // Limits the window to existing rows below the fixed ones: with 10 rows and 1 fixed,
    // MostrarFilas(0, 20) shows 1 to 9. An empty window is allowed and clears the view's cursor,
    // while Row keeps its value.
    m_lngDesde = std::max(lngDesde, m_lngFijas);
    m_lngHasta = std::min(lngHasta, m_lngFilas - 1);
    AplicarFilas();
}

int32_t GridFlex::lngFilaEn(const QPoint& punto) const {
    const int f = rowAt(punto.y());
    // Turns the view's row into a grid row: view row 2 of a window starting at 5 is grid row 7.
    return f < 0 ? -1 : m_lngDesde + f;
}

void GridFlex::setSeleccionVisible(bool booVisible) {
    if (booVisible == m_booSeleccionVisible) return;
    m_booSeleccionVisible = booVisible;
    AplicarCursor();
}

void GridFlex::Refresh() {
    m_modelo->TodoCambiado();
    viewport()->update();
}

// View rows may now stand for other grid rows, so heights and hidden marks are laid again after
// the reset. The cursor goes last because the reset cleared it and because it depends on which
// columns are hidden.
void GridFlex::AplicarFilas() {
    m_modelo->Reiniciar();
    AplicarColumnas();
    AplicarAlturas();
    AplicarCursor();
}

void GridFlex::AplicarColumnas() {
    for (int32_t c = 0; c < m_lngColumnas; ++c) {
        const int px = lngPixeles(m_anchos[static_cast<size_t>(c)]);
        setColumnHidden(c, px == 0);
        if (px > 0) horizontalHeader()->resizeSection(c, px);
    }
}

void GridFlex::AplicarAlturas() {
    // The header keeps at least one pixel here; setFixedRows is what hides it.
    const int lngCabecera = std::max(1, lngPixeles(RowHeight(0)));
    horizontalHeader()->setFixedHeight(lngCabecera);
    for (int32_t f = m_lngDesde; f <= m_lngHasta; ++f) {
        const int px = lngPixeles(RowHeight(f));
        const int lngFilaVista = f - m_lngDesde;
        setRowHidden(lngFilaVista, px == 0);
        // Qualified to reach the base method in pixels; the grid's own setRowHeight takes twips
        // and calls AplicarAlturas, which would recurse.
        if (px > 0) QTableView::setRowHeight(lngFilaVista, px);
    }
}

// Lays Row, Col, RowSel and ColSel over the view without changing them. The flag stays up
// throughout, because the selection model calls currentChanged at once and that would overwrite
// RowSel and ColSel and emit the user's signals.
void GridFlex::AplicarCursor() {
    if (!selectionModel()) return;
    m_booProgramatico = true;
    if (m_lngFila >= m_lngDesde && m_lngFila <= m_lngHasta && m_lngColumnas > 0) {
        // The view's cursor stands on a shown column (a hidden one would not let it move).
        int32_t lngColumnaVista = m_lngColumna;
        // Tries the columns to the right, wrapping round: with 4 columns, Col 2 and columns 2 and
        // 3 hidden, it goes 2, 3, 0 and stops at 0. With all hidden it ends back at Col.
        for (int32_t c = 0; c < m_lngColumnas && isColumnHidden(lngColumnaVista); ++c)
            lngColumnaVista = (m_lngColumna + c + 1) % m_lngColumnas;
        const QModelIndex actual = m_modelo->index(m_lngFila - m_lngDesde, lngColumnaVista);
        // The clamp is valid because the test above proves the window is not empty. In a window
        // from 5 to 9, RowSel 12 ends at 9, view row 4.
        const int32_t lngFilaFin = std::clamp(m_lngFilaSel, m_lngDesde, m_lngHasta) - m_lngDesde;
        // The range needs its top left corner first, hence min and max, as RowSel or ColSel may
        // lie before the cursor. Its columns come from Col and ColSel, not from the substitute
        // column.
        QItemSelection seleccion(
            m_modelo->index(std::min(actual.row(), lngFilaFin), std::min(m_lngColumna, m_lngColumnaSel)),
            m_modelo->index(std::max(actual.row(), lngFilaFin), std::max(m_lngColumna, m_lngColumnaSel)));
        // NoUpdate moves the cursor alone; the selection is then set or cleared separately, so the
        // cursor keeps its place when the selection is not shown.
        selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
        if (m_booSeleccionVisible)
            selectionModel()->select(seleccion, QItemSelectionModel::ClearAndSelect);
        else
            selectionModel()->clearSelection();
    } else {
        selectionModel()->clear();
    }
    m_booProgramatico = false;
}

void GridFlex::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    // The base class runs for the grid's own moves too, so the view can update itself; only the
    // steps after the test are for the user's moves.
    QTableView::currentChanged(actual, anterior);
    if (m_booProgramatico || !actual.isValid()) return;
    m_booSeleccionVisible = true;
    m_lngFila = m_lngDesde + actual.row();
    m_lngColumna = actual.column();
    m_lngFilaSel = m_lngFila;
    // A user's move reduces the selection to one row, and by row it runs from the column reached
    // to the last: column 2 of 5 gives Col 2 and ColSel 4.
    m_lngColumnaSel = m_lngModoSeleccion == 1 ? m_lngColumnas - 1 : m_lngColumna;
    // Emitted once all four positions are set, so a slot reads the new ones.
    emit RowColChange();
    emit SelChange();
}

} // namespace PAZ83
