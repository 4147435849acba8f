/*
 * Holds a table of texts, column widths, row heights and a cursor in grid coordinates, and lays it
 * onto a QTableView through a model that reads the grid's cells directly. Setters change the
 * stored state first, then bring the view into line: Cambiado clamps the cursor and reapplies
 * columns, heights and selection. Grid rows and view rows differ by lngDesde, the first shown row,
 * so code crossing between the two adds or subtracts it. While m_booRedraw is false a model reset
 * is left open and the view must not be touched; setRedraw(true) closes it and applies what has
 * piled up. Moves made by the user come back through currentChanged, which a flag keeps apart from
 * moves the program makes.
 */
#include "ctrlGridFlex.h"

#include "Twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ZJ05_GESPAN {

namespace {

constexpr int32_t lngANCHO_DEFECTO = 960; // twips, a column the grid adds by itself
constexpr int32_t lngALTO_DEFECTO = 240;  // twips, a row the grid adds by itself
constexpr int16_t intALINEACION_GENERAL = 9;

// The quotient by 3 picks the horizontal side and the remainder the vertical one: code 7 gives 7 /
// 3 = 2, right, and 7 % 3 = 1, centred vertically. A code outside 0 to 8, the general 9 among
// them, must not reach the tables and reads as left, vertically centred.
Qt::Alignment Alineacion(int16_t intCodigo) {
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (intCodigo < 0 || intCodigo > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[intCodigo / 3] | vertical[intCodigo % 3];
}

// Paints the selection only while the grid highlights it, and no focus frame when the grid
// has none.
class DelegadoGridFlex : public QStyledItemDelegate {
public:
    // The highlight test comes in as a function because booResaltado is private to the grid: the
    // lambda written in the grid's constructor may call it, this class may not.
    DelegadoGridFlex(ctrlGridFlex* grid, bool (*resaltado)(const ctrlGridFlex*))
        : QStyledItemDelegate(grid), m_grid(grid), m_resaltado(resaltado) {}

protected:
    // Runs for each cell painted, so a change of HighLight or FocusRect needs only a repaint. The
    // selection itself stays in the selection model; just its drawing state is taken off.
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        if (!m_resaltado(m_grid)) opcion->state &= ~QStyle::State_Selected;
        if (m_grid->FocusRect() == 0) opcion->state &= ~QStyle::State_HasFocus;
    }

private:
    ctrlGridFlex* m_grid;
    bool (*m_resaltado)(const ctrlGridFlex*);
};

} // namespace

// The shown rows of the grid as the view's rows; row 0 as the horizontal header.
class ModeloGridFlex : public QAbstractTableModel {
public:
    explicit ModeloGridFlex(ctrlGridFlex* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& padre) const override {
        // An empty range gives 0 and not a negative count. A grid of 10 rows with 1 fixed shows 9
        // - 1 + 1 = 9; a window from 1 to 0 shows none.
        return padre.isValid() ? 0 : std::max(0, m_grid->lngHasta() - m_grid->lngDesde() + 1);
    }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : m_grid->Cols(); }
    QVariant data(const QModelIndex& indice, int rol) const override {
        if (!indice.isValid()) return {};
        // View row to grid row: in a window starting at grid row 11, view row 0 reads row 11.
        const int32_t f = m_grid->lngDesde() + indice.row();
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(f, indice.column());
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alineacion(m_grid->ColAlignment(indice.column())));
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override {
        // Without a fixed row, row 0 is an ordinary row of the view and must not appear as the
        // header too.
        if (orientacion != Qt::Horizontal || m_grid->m_lngFijas < 1) return {};
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(0, seccion);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alineacion(m_grid->ColAlignment(seccion)));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The base class keeps these calls protected; the wrappers let the grid bracket its own
    // changes. The cells must change between the opening and the closing call, never outside the
    // pair, or the view works with stale counts.
    void ComenzarReinicio() { beginResetModel(); }
    void TerminarReinicio() { endResetModel(); }
    void ComenzarInsercion(int fila) { beginInsertRows({}, fila, fila); }
    void TerminarInsercion() { endInsertRows(); }
    void ComenzarBorrado(int fila) { beginRemoveRows({}, fila, fila); }
    void TerminarBorrado() { endRemoveRows(); }
    // A cell of the grid, wherever it is: only a shown one is repainted.
    void CeldaCambiada(int32_t lngFila, int32_t lngColumna) {
        // Row 0 is the header only while at least one row is fixed; otherwise it goes through the
        // range test below like the rest. Further fixed rows lie above lngDesde, so a change in
        // them signals nothing.
        if (lngFila == 0 && m_grid->m_lngFijas > 0) {
            emit headerDataChanged(Qt::Horizontal, lngColumna, lngColumna);
            return;
        }
        if (lngFila < m_grid->lngDesde() || lngFila > m_grid->lngHasta()) return;
        const QModelIndex i = index(lngFila - m_grid->lngDesde(), lngColumna);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
    void TodoCambiado() {
        const int f = rowCount({}), c = columnCount({});
        // The guards keep index(f - 1, c - 1) from being asked for a negative row or column when
        // the grid is empty.
        if (f > 0 && c > 0) emit dataChanged(index(0, 0), index(f - 1, c - 1));
        if (c > 0) emit headerDataChanged(Qt::Horizontal, 0, c - 1);
    }

private:
    ctrlGridFlex* m_grid;
};

ctrlGridFlex::ctrlGridFlex(QWidget* parent) : QTableView(parent), m_lngAltoComun(lngALTO_DEFECTO) {
    m_modelo = new ModeloGridFlex(this);
    setModel(m_modelo);
    setItemDelegate(new DelegadoGridFlex(this, [](const ctrlGridFlex* g) { return g->booResaltado(); }));
    // Qualified because the grid's own setSelectionMode, which takes the codes 0 to 2, hides the
    // view's.
    QTableView::setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The grid's default shape: two rows, the first fixed, two columns.
    m_filas.resize(2);
    m_lngFijas = 1;
    m_lngFila = m_lngFilaSel = 1;
    AplicarBarras();
    // Last on purpose: it resets the model and runs Cambiado, which read the rows, the fixed count
    // and the cursor set above. It also gives the two columns their default width and alignment.
    setCols(2);
}

// The model reads this grid's cells: it is let go before they are.
ctrlGridFlex::~ctrlGridFlex() {
    // The model is a child of the grid, so QObject's destructor deletes it, after m_filas and the
    // other members are already gone.
    setModel(nullptr);
}

int32_t ctrlGridFlex::lngDesde() const {
    return m_booVentana ? m_lngDesdeVentana : m_lngFijas;
}

int32_t ctrlGridFlex::lngHasta() const {
    return m_booVentana ? m_lngHastaVentana : Rows() - 1;
}

void ctrlGridFlex::Reiniciar() {
    if (!m_booRedraw) return;
    m_modelo->ComenzarReinicio();
    m_modelo->TerminarReinicio();
}

void ctrlGridFlex::TodoCambiado() {
    if (m_booRedraw) m_modelo->TodoCambiado();
}

// Closing step of the changes of shape. The clamping is done even with Redraw off, so Row and Col
// stay within the grid meanwhile; the work on the view is left for setRedraw(true).
void ctrlGridFlex::Cambiado() {
    // The cursor stays inside the grid.
    const int32_t lngUltima = std::max(0, Rows() - 1);
    const int32_t lngUltimaCol = std::max(0, m_lngColumnas - 1);
    m_lngFila = std::clamp(m_lngFila, 0, lngUltima);
    m_lngFilaSel = std::clamp(m_lngFilaSel, 0, lngUltima);
    m_lngColumna = std::clamp(m_lngColumna, 0, lngUltimaCol);
    m_lngColumnaSel = std::clamp(m_lngColumnaSel, 0, lngUltimaCol);
    if (!m_booRedraw) return;
    horizontalHeader()->setVisible(m_lngFijas > 0);
    // Columns go before the selection because AplicarSeleccion asks which columns are hidden.
    AplicarColumnas();
    AplicarAlturas();
    AplicarSeleccion();
}

void ctrlGridFlex::setRows(int32_t lngFilas) {
    lngFilas = std::max(0, lngFilas);
    if (lngFilas == Rows()) return;
    // With Redraw off a reset is already open, and a second one must not be begun inside it. The
    // same test guards the other changes of shape.
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_filas.resize(static_cast<size_t>(lngFilas));
    m_lngFijas = std::min(m_lngFijas, lngFilas);
    m_lngHastaVentana = std::min(m_lngHastaVentana, lngFilas - 1);
    // Forgets the heights of the rows that go: shrinking to 5 drops entries 5 and up, so rows
    // added later start at the common height. The entry of row 0 survives even with no rows, since
    // the header takes its height from it.
    m_altos.erase(m_altos.lower_bound(std::max(lngFilas, 1)), m_altos.end());
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::setCols(int32_t lngColumnas) {
    lngColumnas = std::max(0, lngColumnas);
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_lngColumnas = lngColumnas;
    m_anchos.resize(static_cast<size_t>(lngColumnas), lngANCHO_DEFECTO);
    m_alineaciones.resize(static_cast<size_t>(lngColumnas), intALINEACION_GENERAL);
    // Texts beyond the new last column are cut, so they do not come back if the grid is widened
    // again. Shorter rows are not padded: TextMatrix reads the lacking cells as empty.
    for (QStringList& fila : m_filas)
        if (fila.size() > lngColumnas) fila.resize(lngColumnas);
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::setFixedRows(int32_t lngFijas) {
    lngFijas = std::clamp(lngFijas, 0, Rows());
    if (lngFijas == m_lngFijas) return;
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    // Without a window this moves lngDesde, so each view row stands for another grid row and a
    // full reset is needed: 10 rows with 1 fixed show 9, with 2 fixed they show 8.
    m_lngFijas = lngFijas;
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

// Accepts fixed rows and rows outside the window too. The position is kept, but the view has no
// cell for it and AplicarSeleccion leaves it without cursor or selection.
bool ctrlGridFlex::setRow(int32_t lngFila) {
    if (!booFilaValida(lngFila)) return false;
    m_lngFila = m_lngFilaSel = lngFila;
    m_lngColumnaSel = m_lngColumna;
    AplicarSeleccion();
    return true;
}

bool ctrlGridFlex::setCol(int32_t lngColumna) {
    if (!booColumnaValida(lngColumna)) return false;
    m_lngColumna = m_lngColumnaSel = lngColumna;
    m_lngFilaSel = m_lngFila;
    AplicarSeleccion();
    return true;
}

// Moves only the far end of the selection. It must come after setRow and setCol, which would bring
// that end back to the cursor.
bool ctrlGridFlex::setRowSel(int32_t lngFila) {
    if (!booFilaValida(lngFila)) return false;
    m_lngFilaSel = lngFila;
    AplicarSeleccion();
    return true;
}

bool ctrlGridFlex::setColSel(int32_t lngColumna) {
    if (!booColumnaValida(lngColumna)) return false;
    m_lngColumnaSel = lngColumna;
    AplicarSeleccion();
    return true;
}

QString ctrlGridFlex::TextMatrix(int32_t lngFila, int32_t lngColumna) const {
    if (!booFilaValida(lngFila) || !booColumnaValida(lngColumna)) return {};
    // value() gives an empty string past the end of a short row, where operator[] would not be
    // allowed.
    return m_filas[static_cast<size_t>(lngFila)].value(lngColumna);
}

// False means only that the cell does not exist; writing the text already there counts as success
// and signals nothing.
bool ctrlGridFlex::setTextMatrix(int32_t lngFila, int32_t lngColumna, const QString& strTexto) {
    if (!booFilaValida(lngFila) || !booColumnaValida(lngColumna)) return false;
    QStringList& fila = m_filas[static_cast<size_t>(lngFila)];
    if (fila.size() <= lngColumna) {
        // A lacking cell already reads as empty, so the row is not lengthened to store nothing.
        if (strTexto.isEmpty()) return true;
        fila.resize(lngColumna + 1);
    }
    if (fila[lngColumna] == strTexto) return true;
    fila[lngColumna] = strTexto;
    if (m_booRedraw) m_modelo->CeldaCambiada(lngFila, lngColumna);
    return true;
}

void ctrlGridFlex::Clear() {
    for (QStringList& fila : m_filas)
        fila.clear();
    TodoCambiado();
}

int32_t ctrlGridFlex::ColWidth(int32_t lngColumna) const {
    return booColumnaValida(lngColumna) ? m_anchos[static_cast<size_t>(lngColumna)] : 0;
}

// A negative width is refused, unlike a negative row height, which setRowHeight raises to 0.
bool ctrlGridFlex::setColWidth(int32_t lngColumna, int32_t lngAncho) {
    if (!booColumnaValida(lngColumna) || lngAncho < 0) return false;
    m_anchos[static_cast<size_t>(lngColumna)] = lngAncho;
    if (m_booRedraw) AplicarColumnas();
    return true;
}

int16_t ctrlGridFlex::ColAlignment(int32_t lngColumna) const {
    return booColumnaValida(lngColumna) ? m_alineaciones[static_cast<size_t>(lngColumna)] : int16_t(-1);
}

bool ctrlGridFlex::setColAlignment(int32_t lngColumna, int16_t intAlineacion) {
    if (!booColumnaValida(lngColumna) || intAlineacion < 0 || intAlineacion > 9) return false;
    m_alineaciones[static_cast<size_t>(lngColumna)] = intAlineacion;
    if (m_booRedraw) {
        const int32_t lngFilas = m_modelo->rowCount({});
        if (lngFilas > 0)
            emit m_modelo->dataChanged(m_modelo->index(0, lngColumna),
                                       m_modelo->index(lngFilas - 1, lngColumna));
        if (m_lngFijas > 0) emit m_modelo->headerDataChanged(Qt::Horizontal, lngColumna, lngColumna);
    }
    return true;
}

int32_t ctrlGridFlex::RowHeight(int32_t lngFila) const {
    // Row 0 has a height even in a grid without rows, because AplicarAlturas sizes the header with
    // it.
    if (lngFila < 0 || lngFila >= std::max(Rows(), 1)) return 0;
    const auto it = m_altos.find(lngFila);
    return it == m_altos.end() ? m_lngAltoComun : it->second;
}

void ctrlGridFlex::setRowHeight(int32_t lngFila, int32_t lngAlto) {
    lngAlto = std::max(0, lngAlto);
    // Any negative row stands for the whole grid. The individual heights go as well, so the map
    // never holds an entry equal to the new common height.
    if (lngFila < 0) {
        m_altos.clear();
        m_lngAltoComun = lngAlto;
    } else if (lngFila < std::max(Rows(), 1)) {
        // Keeps m_altos to real exceptions: with 240 in common, giving row 3 a height of 480
        // stores it and giving it 240 again erases it. AddItem and RemoveItem depend on this, as
        // they signal a single row only when the map is empty.
        if (lngAlto == m_lngAltoComun)
            m_altos.erase(lngFila);
        else
            m_altos[lngFila] = lngAlto;
    } else {
        return;
    }
    if (m_booRedraw) AplicarAlturas();
}

int32_t ctrlGridFlex::TopRow() const {
    // Brings the scroll bars into line with the present rows before the position is read; it
    // alters the view's layout, not the grid's data, hence the cast in a const method.
    const_cast<ctrlGridFlex*>(this)->updateGeometries();
    // No row at the top edge, as in an empty view, gives -1, and the first shown row is returned.
    const int m = rowAt(0);
    return m < 0 ? lngDesde() : m + lngDesde();
}

bool ctrlGridFlex::setTopRow(int32_t lngFila) {
    if (!booFilaValida(lngFila) || lngFila < m_lngFijas) return false;
    if (lngFila < lngDesde() || lngFila > lngHasta()) return false;
    // With Redraw off the call succeeds without scrolling, and the request is not remembered for
    // later.
    if (!m_booRedraw) return true;
    // The scroll range as the rows now are, not as the last layout left it; the columns stay
    // as they were scrolled.
    updateGeometries();
    // scrollTo ignores a cell in a hidden column, so the first visible column is looked for. If
    // they are all hidden the search stops at the last one.
    int c = 0;
    while (c < m_lngColumnas - 1 && isColumnHidden(c))
        ++c;
    // scrollTo also scrolls sideways to bring column c into view; the saved value undoes that.
    const int lngIzquierda = horizontalScrollBar()->value();
    scrollTo(m_modelo->index(lngFila - lngDesde(), c), QAbstractItemView::PositionAtTop);
    horizontalScrollBar()->setValue(lngIzquierda);
    return true;
}

bool ctrlGridFlex::RowIsVisible(int32_t lngFila) const {
    if (!booFilaValida(lngFila)) return false;
    if (lngFila < m_lngFijas) return true;
    if (lngFila < lngDesde() || lngFila > lngHasta()) return false;
    const_cast<ctrlGridFlex*>(this)->updateGeometries();
    const int f = lngFila - lngDesde();
    const int y = rowViewportPosition(f);
    // The top edge of the row decides: a row cut off at the bottom counts as visible, one cut off
    // at the top does not. With a viewport 100 pixels high, a row starting at 90 is visible and
    // one starting at 100 is not.
    return y >= 0 && y < viewport()->height() && y + rowHeight(f) > 0;
}

int32_t ctrlGridFlex::LeftCol() const {
    const int lngLogica = horizontalHeader()->logicalIndexAt(0);
    return lngLogica < 0 ? 0 : lngLogica;
}

void ctrlGridFlex::setLeftCol(int32_t lngColumna) {
    if (!booColumnaValida(lngColumna)) return;
    // The bar's value is a pixel offset only because the constructor chose ScrollPerPixel. The bar
    // limits it to its maximum, so one of the last columns may stop short of the left edge.
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(lngColumna));
}

bool ctrlGridFlex::AddItem(const QString& strElemento, int32_t lngIndice) {
    if (lngIndice < 0 || lngIndice > Rows()) return false;
    QStringList celdas = strElemento.split(u'\t');
    if (celdas.size() > m_lngColumnas) celdas.resize(m_lngColumnas);
    // A row among the shown ones is inserted; anything else (a window, rows of other heights)
    // shows in a reset.
    const bool booSeñal = m_booRedraw && !m_booVentana && m_altos.empty() && lngIndice >= m_lngFijas;
    if (booSeñal) m_modelo->ComenzarInsercion(lngIndice - m_lngFijas);
    if (m_booRedraw && !booSeñal) m_modelo->ComenzarReinicio();
    m_filas.insert(m_filas.begin() + lngIndice, std::move(celdas));
    std::map<int32_t, int32_t> altos;
    // Heights travel with their rows: inserting at 2 moves the entry of row 4 to row 5. The new
    // row has no entry and takes the common height.
    for (const auto& [f, alto] : m_altos)
        altos[f >= lngIndice ? f + 1 : f] = alto;
    m_altos = std::move(altos);
    if (booSeñal) m_modelo->TerminarInsercion();
    if (m_booRedraw && !booSeñal) m_modelo->TerminarReinicio();
    Cambiado();
    return true;
}

bool ctrlGridFlex::RemoveItem(int32_t lngIndice) {
    if (!booFilaValida(lngIndice) || lngIndice < m_lngFijas || Rows() - m_lngFijas <= 1) return false;
    const bool booSeñal = m_booRedraw && !m_booVentana && m_altos.empty();
    if (booSeñal) m_modelo->ComenzarBorrado(lngIndice - m_lngFijas);
    if (m_booRedraw && !booSeñal) m_modelo->ComenzarReinicio();
    m_filas.erase(m_filas.begin() + lngIndice);
    // The window end must not point past the last row, or the model would report rows that m_filas
    // no longer has.
    m_lngHastaVentana = std::min(m_lngHastaVentana, Rows() - 1);
    std::map<int32_t, int32_t> altos;
    // The removed row's entry is dropped and the later ones move up by one, so an entry at 5
    // becomes 4 after row 2 goes.
    for (const auto& [f, alto] : m_altos)
        if (f != lngIndice) altos[f > lngIndice ? f - 1 : f] = alto;
    m_altos = std::move(altos);
    if (booSeñal) m_modelo->TerminarBorrado();
    if (m_booRedraw && !booSeñal) m_modelo->TerminarReinicio();
    Cambiado();
    return true;
}

void ctrlGridFlex::setRedraw(bool booRedraw) {
    if (booRedraw == m_booRedraw) return;
    m_booRedraw = booRedraw;
    if (!booRedraw) {
        // This reset stays open until Redraw is turned on again. The early return for an unchanged
        // value keeps begin and end paired, however often a caller repeats the same setting.
        m_modelo->ComenzarReinicio();
        return;
    }
    // The reset must close before Cambiado runs, since that makes indexes into the model. Closing
    // it drops the view's current cell and selection, which Cambiado then puts back from the
    // stored cursor.
    m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::setScrollBars(int32_t lngScrollBars) {
    m_lngScrollBars = lngScrollBars;
    AplicarBarras();
}

void ctrlGridFlex::AplicarBarras() {
    const bool booHorizontal = m_lngScrollBars == 1 || m_lngScrollBars == 3;
    // A window of rows is scrolled by its owner.
    const bool booVertical = !m_booVentana && (m_lngScrollBars == 2 || m_lngScrollBars == 3);
    setHorizontalScrollBarPolicy(booHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(booVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ctrlGridFlex::setSelectionMode(int32_t lngModo) {
    m_lngModoSeleccion = lngModo;
    setSelectionBehavior(lngModo == 1   ? QAbstractItemView::SelectRows
                         : lngModo == 2 ? QAbstractItemView::SelectColumns
                                        : QAbstractItemView::SelectItems);
    AplicarSeleccion();
}

void ctrlGridFlex::setHighLight(int32_t lngResalte) {
    // The delegate asks booResaltado as it paints, so the selection itself needs no change.
    m_lngResalte = lngResalte;
    viewport()->update();
}

void ctrlGridFlex::setFocusRect(int32_t lngMarco) {
    m_lngMarcoFoco = lngMarco;
    viewport()->update();
}

bool ctrlGridFlex::booResaltado() const {
    return m_lngResalte == 1 || (m_lngResalte == 2 && hasFocus());
}

void ctrlGridFlex::setColores(const QColor& texto, const QColor& fondo, const QColor& textoSel,
                              const QColor& fondoSel, const QColor& textoFijo, const QColor& fondoFijo) {
    QPalette p = palette();
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::HighlightedText, textoSel);
    p.setColor(QPalette::Highlight, fondoSel);
    setPalette(p);
    // The fixed row is drawn by the header, which needs its own palette. Styles differ in the
    // roles they paint a header with, so both pairs get the same colours.
    QPalette ph = horizontalHeader()->palette();
    ph.setColor(QPalette::ButtonText, textoFijo);
    ph.setColor(QPalette::Button, fondoFijo);
    ph.setColor(QPalette::WindowText, textoFijo);
    ph.setColor(QPalette::Window, fondoFijo);
    horizontalHeader()->setPalette(ph);
}

void ctrlGridFlex::MostrarFilas(int32_t lngDesde, int32_t lngHasta) {
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_booVentana = true;
    // The range is cut to what exists below the fixed rows: with 20 rows and 1 fixed, asking for 0
    // to 50 shows 1 to 19. The flag is not cleared again, so the grid stays in window mode from
    // the first call on.
    m_lngDesdeVentana = std::max(lngDesde, m_lngFijas);
    m_lngHastaVentana = std::min(lngHasta, Rows() - 1);
    if (m_booRedraw) m_modelo->TerminarReinicio();
    AplicarBarras();
    Cambiado();
}

int32_t ctrlGridFlex::lngFilaEn(const QPoint& punto) const {
    const int f = rowAt(punto.y());
    return f < 0 ? -1 : lngDesde() + f;
}

void ctrlGridFlex::setSeleccionVisible(bool booVisible) {
    if (booVisible == m_booSeleccionVisible) return;
    m_booSeleccionVisible = booVisible;
    AplicarSeleccion();
}

void ctrlGridFlex::Refresh() {
    TodoCambiado();
    viewport()->update();
}

void ctrlGridFlex::AplicarColumnas() {
    QHeaderView* h = horizontalHeader();
    for (int32_t c = 0; c < m_lngColumnas; ++c) {
        const int32_t lngAncho = m_anchos[static_cast<size_t>(c)];
        setColumnHidden(c, lngAncho == 0);
        // At least one pixel, so that a small width which converts to 0 pixels does not make the
        // column vanish; only a stored 0 hides it.
        if (lngAncho > 0) h->resizeSection(c, std::max(1, Plataforma::Px(lngAncho)));
    }
}

void ctrlGridFlex::AplicarAlturas() {
    horizontalHeader()->setFixedHeight(std::max(1, Plataforma::Px(RowHeight(0))));
    // The common height as the view's default; the rows of another height one by one.
    const int lngComun = Plataforma::Px(m_lngAltoComun);
    QHeaderView* v = verticalHeader();
    if (v->defaultSectionSize() != std::max(1, lngComun)) v->setDefaultSectionSize(std::max(1, lngComun));
    const int32_t d = lngDesde(), lngVistas = m_modelo->rowCount({});
    // Rows set apart last time go back to the common height first, since after an insertion, a
    // removal or a new window the same view row may stand for another grid row. Rows the view no
    // longer has are skipped.
    for (int f : m_filasAjustadas)
        if (f < lngVistas) {
            setRowHidden(f, false);
            QTableView::setRowHeight(f, std::max(1, lngComun));
        }
    m_filasAjustadas.clear();
    auto Poner = [&](int lngFilaVista, int32_t lngAlto) {
        const int px = Plataforma::Px(lngAlto);
        // Compared in pixels, not twips: two heights that convert to the same pixels need no
        // adjustment.
        if (px == lngComun) return;
        m_filasAjustadas.push_back(lngFilaVista);
        setRowHidden(lngFilaVista, px == 0);
        if (px > 0) QTableView::setRowHeight(lngFilaVista, px);
    };
    if (lngComun == 0) {
        for (int f = 0; f < lngVistas; ++f)
            Poner(f, 0);
        return;
    }
    // The map is ordered by grid row, so the walk covers only the shown ones: in a window from 11
    // to 20 it starts at the first entry from 11 on and stops before 21, and row 14 becomes view
    // row 3.
    for (auto it = m_altos.lower_bound(d); it != m_altos.end() && it->first < d + lngVistas; ++it)
        Poner(it->first - d, it->second);
}

void ctrlGridFlex::AplicarSeleccion() {
    if (!m_booRedraw || selectionModel() == nullptr) return;
    // Tells currentChanged that the move comes from here; without it the stored cursor would be
    // overwritten and the user's signals sent.
    m_booProgramatico = true;
    // Moving the cursor from the program does not scroll the grid; TopRow does.
    const bool booAutoScroll = hasAutoScroll();
    setAutoScroll(false);
    QItemSelectionModel* sel = selectionModel();
    const int32_t d = lngDesde(), h = lngHasta();
    if (m_lngFila >= d && m_lngFila <= h && m_lngColumnas > 0) {
        // The view's cursor stands on a shown column (a hidden one would not let it move).
        int32_t lngColumnaVista = m_lngColumna;
        // Tries the columns to the right and wraps round: with 4 columns and a hidden cursor
        // column 3 it goes on to 0, then 1. If they are all hidden it ends where it began. Only
        // the view's cell moves; m_lngColumna keeps its value.
        for (int32_t c = 0; c < m_lngColumnas && isColumnHidden(lngColumnaVista); ++c)
            lngColumnaVista = (m_lngColumna + c + 1) % m_lngColumnas;
        const QModelIndex actual = m_modelo->index(m_lngFila - d, lngColumnaVista);
        // The far end may lie outside the shown rows and is brought to the nearest one: in a
        // window from 11 to 20 with RowSel at 25, the selection ends at view row 9.
        const int lngFilaFin = std::clamp(m_lngFilaSel, d, h) - d;
        const QItemSelection seleccion(
            m_modelo->index(std::min(actual.row(), lngFilaFin), std::min(m_lngColumna, m_lngColumnaSel)),
            m_modelo->index(std::max(actual.row(), lngFilaFin), std::max(m_lngColumna, m_lngColumnaSel)));
        // NoUpdate moves the current cell without selecting it, so the range selected next is the
        // whole selection.
        sel->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
        if (m_booSeleccionVisible)
            sel->select(seleccion, QItemSelectionModel::ClearAndSelect);
        else
            sel->clearSelection();
    } else {
        // The cursor is on a row that is not shown: the view loses both current cell and
        // selection, while Row and Col keep their values.
        sel->clear();
    }
    setAutoScroll(booAutoScroll);
    m_booProgramatico = false;
}

void ctrlGridFlex::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    // Goes on only for moves that do not come from AplicarSeleccion and that end on a real cell; a
    // reset or a clear brings an invalid index.
    if (m_booProgramatico || !actual.isValid()) return;
    m_booSeleccionVisible = true;
    m_lngFila = m_lngFilaSel = lngDesde() + actual.row();
    m_lngColumna = actual.column();
    // By row, the selection reaches the last column: in a grid of 7 columns with 1 fixed row, a
    // click on view row 2, column 3 leaves Row 3, Col 3 and ColSel 6.
    m_lngColumnaSel = m_lngModoSeleccion == 1 ? m_lngColumnas - 1 : m_lngColumna;
    // Sent once all the fields are set, so a handler reading Row, Col, RowSel or ColSel finds the
    // new position.
    emit RowColChange();
    emit SelChange();
}

} // namespace ZJ05_GESPAN
