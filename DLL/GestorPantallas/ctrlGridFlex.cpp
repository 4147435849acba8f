#include "ctrlGridFlex.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelection>

#include <algorithm>

namespace ZJ05_GESPAN {

namespace {

constexpr int32_t lngANCHO_DEFECTO = 960; // twips, a column the grid adds by itself
constexpr int32_t lngTWIPS_POR_PIXEL = 15;
constexpr int16_t intALINEACION_GENERAL = 9;

Qt::Alignment Alineacion(int16_t intCodigo) {
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (intCodigo < 0 || intCodigo > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[intCodigo / 3] | vertical[intCodigo % 3];
}

} // namespace

// The non-fixed rows of the grid as the view's rows; row 0 as the horizontal header.
class ModeloGridFlex : public QAbstractTableModel {
public:
    explicit ModeloGridFlex(ctrlGridFlex* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : std::max(0, m_grid->Rows() - m_grid->m_lngFijas);
    }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : m_grid->Cols(); }
    QVariant data(const QModelIndex& indice, int rol) const override {
        if (!indice.isValid()) return {};
        const int32_t f = indice.row() + m_grid->m_lngFijas;
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(f, indice.column());
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alineacion(m_grid->ColAlignment(indice.column())));
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override {
        if (orientacion != Qt::Horizontal || m_grid->m_lngFijas < 1) return {};
        if (rol == Qt::DisplayRole) return m_grid->TextMatrix(0, seccion);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void Reiniciar() {
        beginResetModel();
        endResetModel();
    }
    void ComenzarReinicio() { beginResetModel(); }
    void TerminarReinicio() { endResetModel(); }
    void ComenzarInsercion(int fila) { beginInsertRows({}, fila, fila); }
    void TerminarInsercion() { endInsertRows(); }
    void ComenzarBorrado(int fila) { beginRemoveRows({}, fila, fila); }
    void TerminarBorrado() { endRemoveRows(); }
    void CeldaCambiada(int fila, int columna) {
        const QModelIndex i = index(fila, columna);
        emit dataChanged(i, i);
    }
    void CabeceraCambiada(int columna) { emit headerDataChanged(Qt::Horizontal, columna, columna); }

private:
    ctrlGridFlex* m_grid;
};

ctrlGridFlex::ctrlGridFlex(QWidget* parent) : QTableView(parent) {
    m_modelo = new ModeloGridFlex(this);
    setModel(m_modelo);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // The grid's default shape: two rows, the first fixed, two columns.
    m_filas.resize(2);
    m_lngFijas = 1;
    m_lngFila = m_lngFilaSel = 1;
    setCols(2);
}

// The model reads this grid's cells: it is let go before they are.
ctrlGridFlex::~ctrlGridFlex() {
    setModel(nullptr);
}

int ctrlGridFlex::lngPixeles(int32_t lngTwips) {
    return std::max(0, (lngTwips + lngTWIPS_POR_PIXEL / 2) / lngTWIPS_POR_PIXEL);
}

int32_t ctrlGridFlex::lngTwips(int lngPixeles) {
    return std::max(0, lngPixeles) * lngTWIPS_POR_PIXEL;
}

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
    AplicarColumnas();
    AplicarSeleccion();
}

void ctrlGridFlex::setRows(int32_t lngFilas) {
    lngFilas = std::max(0, lngFilas);
    if (lngFilas == Rows()) return;
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_filas.resize(static_cast<size_t>(lngFilas));
    m_lngFijas = std::min(m_lngFijas, lngFilas);
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::setCols(int32_t lngColumnas) {
    lngColumnas = std::max(0, lngColumnas);
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_lngColumnas = lngColumnas;
    m_anchos.resize(static_cast<size_t>(lngColumnas), lngANCHO_DEFECTO);
    m_alineaciones.resize(static_cast<size_t>(lngColumnas), intALINEACION_GENERAL);
    for (QStringList& fila : m_filas)
        if (fila.size() > lngColumnas) fila.resize(lngColumnas);
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::setFixedRows(int32_t lngFijas) {
    lngFijas = std::clamp(lngFijas, 0, Rows());
    if (lngFijas == m_lngFijas) return;
    if (m_booRedraw) m_modelo->ComenzarReinicio();
    m_lngFijas = lngFijas;
    if (m_booRedraw) m_modelo->TerminarReinicio();
    Cambiado();
}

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
    return m_filas[static_cast<size_t>(lngFila)].value(lngColumna);
}

bool ctrlGridFlex::setTextMatrix(int32_t lngFila, int32_t lngColumna, const QString& strTexto) {
    if (!booFilaValida(lngFila) || !booColumnaValida(lngColumna)) return false;
    QStringList& fila = m_filas[static_cast<size_t>(lngFila)];
    if (fila.size() <= lngColumna) fila.resize(lngColumna + 1);
    fila[lngColumna] = strTexto;
    if (m_booRedraw) {
        if (lngFila >= m_lngFijas)
            m_modelo->CeldaCambiada(lngFila - m_lngFijas, lngColumna);
        else if (lngFila == 0)
            m_modelo->CabeceraCambiada(lngColumna);
    }
    return true;
}

int32_t ctrlGridFlex::ColWidth(int32_t lngColumna) const {
    return booColumnaValida(lngColumna) ? m_anchos[static_cast<size_t>(lngColumna)] : 0;
}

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
    if (m_booRedraw && Rows() > m_lngFijas)
        emit m_modelo->dataChanged(m_modelo->index(0, lngColumna),
                                   m_modelo->index(Rows() - m_lngFijas - 1, lngColumna));
    return true;
}

int32_t ctrlGridFlex::TopRow() const {
    const_cast<ctrlGridFlex*>(this)->updateGeometries();
    const int m = rowAt(0);
    return m < 0 ? m_lngFijas : m + m_lngFijas;
}

bool ctrlGridFlex::setTopRow(int32_t lngFila) {
    if (!booFilaValida(lngFila) || lngFila < m_lngFijas) return false;
    if (!m_booRedraw) return true;
    // The scroll range as the rows now are, not as the last layout left it.
    updateGeometries();
    int c = 0;
    while (c < m_lngColumnas - 1 && isColumnHidden(c))
        ++c;
    scrollTo(m_modelo->index(lngFila - m_lngFijas, c), QAbstractItemView::PositionAtTop);
    return true;
}

bool ctrlGridFlex::RowIsVisible(int32_t lngFila) const {
    if (!booFilaValida(lngFila)) return false;
    if (lngFila < m_lngFijas) return true;
    const_cast<ctrlGridFlex*>(this)->updateGeometries();
    const int y = rowViewportPosition(lngFila - m_lngFijas);
    return y >= 0 && y < viewport()->height() && y + rowHeight(lngFila - m_lngFijas) > 0;
}

bool ctrlGridFlex::AddItem(const QString& strElemento, int32_t lngIndice) {
    if (lngIndice < 0 || lngIndice > Rows()) return false;
    QStringList celdas = strElemento.split(u'\t');
    if (celdas.size() > m_lngColumnas) celdas.resize(m_lngColumnas);
    const bool booSeñal = m_booRedraw && lngIndice >= m_lngFijas;
    if (booSeñal) m_modelo->ComenzarInsercion(lngIndice - m_lngFijas);
    if (m_booRedraw && !booSeñal) m_modelo->ComenzarReinicio();
    m_filas.insert(m_filas.begin() + lngIndice, std::move(celdas));
    if (booSeñal) m_modelo->TerminarInsercion();
    if (m_booRedraw && !booSeñal) m_modelo->TerminarReinicio();
    Cambiado();
    return true;
}

bool ctrlGridFlex::RemoveItem(int32_t lngIndice) {
    if (!booFilaValida(lngIndice) || lngIndice < m_lngFijas || Rows() - m_lngFijas <= 1) return false;
    if (m_booRedraw) m_modelo->ComenzarBorrado(lngIndice - m_lngFijas);
    m_filas.erase(m_filas.begin() + lngIndice);
    if (m_booRedraw) m_modelo->TerminarBorrado();
    Cambiado();
    return true;
}

void ctrlGridFlex::setRedraw(bool booRedraw) {
    if (booRedraw == m_booRedraw) return;
    m_booRedraw = booRedraw;
    if (!booRedraw) {
        m_modelo->ComenzarReinicio();
        return;
    }
    m_modelo->TerminarReinicio();
    Cambiado();
}

void ctrlGridFlex::AplicarColumnas() {
    QHeaderView* h = horizontalHeader();
    for (int32_t c = 0; c < m_lngColumnas; ++c) {
        const int32_t lngAncho = m_anchos[static_cast<size_t>(c)];
        setColumnHidden(c, lngAncho == 0);
        if (lngAncho > 0) h->resizeSection(c, std::max(1, lngPixeles(lngAncho)));
    }
}

void ctrlGridFlex::AplicarSeleccion() {
    if (!m_booRedraw || selectionModel() == nullptr) return;
    m_booProgramatico = true;
    // Moving the cursor from the program does not scroll the grid; TopRow does.
    const bool booAutoScroll = hasAutoScroll();
    setAutoScroll(false);
    QItemSelectionModel* sel = selectionModel();
    const int32_t lngFilas = Rows() - m_lngFijas;
    if (lngFilas <= 0 || m_lngColumnas <= 0 || m_lngFila < m_lngFijas) {
        sel->clear();
    } else {
        const int f1 = std::max(std::min(m_lngFila, m_lngFilaSel), m_lngFijas) - m_lngFijas;
        const int f2 = std::max(m_lngFila, m_lngFilaSel) - m_lngFijas;
        const int c1 = std::min(m_lngColumna, m_lngColumnaSel);
        const int c2 = std::max(m_lngColumna, m_lngColumnaSel);
        sel->setCurrentIndex(m_modelo->index(m_lngFila - m_lngFijas, m_lngColumna),
                             QItemSelectionModel::NoUpdate);
        sel->select(QItemSelection(m_modelo->index(f1, c1), m_modelo->index(f2, c2)),
                    QItemSelectionModel::ClearAndSelect);
    }
    setAutoScroll(booAutoScroll);
    m_booProgramatico = false;
}

void ctrlGridFlex::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    if (m_booProgramatico || !actual.isValid()) return;
    m_lngFila = m_lngFilaSel = actual.row() + m_lngFijas;
    m_lngColumna = m_lngColumnaSel = actual.column();
    emit RowColChange();
    emit SelChange();
}

} // namespace ZJ05_GESPAN
