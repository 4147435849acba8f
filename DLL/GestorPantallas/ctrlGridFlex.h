#pragma once
// The flex grid of the list windows: a table of text cells addressed by grid row and column
// (rows and columns from 0; the fixed rows on top, row 0 shown as the header), shown by a
// QTableView over a model of its own. Sizes are in twips, alignments are the grid's codes
// (0 to 2 left, 3 to 5 centre, 6 to 8 right, each top/centre/bottom; 9 general, shown left).
//
// The cursor is Row/Col; the selection runs from it to RowSel/ColSel. Setting Row or Col
// collapses the selection onto the cursor, as the grid always did, so a whole row is
// selected with Col, Row, then ColSel and RowSel.
//
// With Redraw off, changes are kept and nothing is shown; turning it on again shows them in
// one reset of the model, so that a list of any length is filled in one pass.
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <vector>

namespace ZJ05_GESPAN {

class ModeloGridFlex;

class ctrlGridFlex : public QTableView {
    Q_OBJECT
public:
    explicit ctrlGridFlex(QWidget* parent = nullptr);
    ~ctrlGridFlex() override;

    // Pixels of a length in twips on the screen (15 twips a pixel).
    static int lngPixeles(int32_t lngTwips);
    // Twips of a length in pixels on the screen.
    static int32_t lngTwips(int lngPixeles);

    // The setters of positions return false, changing nothing, for a row or column the grid
    // does not have.
    int32_t Rows() const { return static_cast<int32_t>(m_filas.size()); }
    void setRows(int32_t lngFilas);
    int32_t Cols() const { return m_lngColumnas; }
    void setCols(int32_t lngColumnas);
    int32_t FixedRows() const { return m_lngFijas; }
    // Never more than the rows the grid has.
    void setFixedRows(int32_t lngFijas);

    int32_t Row() const { return m_lngFila; }
    bool setRow(int32_t lngFila);
    int32_t Col() const { return m_lngColumna; }
    bool setCol(int32_t lngColumna);
    int32_t RowSel() const { return m_lngFilaSel; }
    bool setRowSel(int32_t lngFila);
    int32_t ColSel() const { return m_lngColumnaSel; }
    bool setColSel(int32_t lngColumna);

    // The cell at Row, Col.
    QString Text() const { return TextMatrix(m_lngFila, m_lngColumna); }
    bool setText(const QString& strTexto) { return setTextMatrix(m_lngFila, m_lngColumna, strTexto); }
    QString TextMatrix(int32_t lngFila, int32_t lngColumna) const;
    bool setTextMatrix(int32_t lngFila, int32_t lngColumna, const QString& strTexto);

    // Twips; 0 hides the column. A column the grid does not have reads as 0.
    int32_t ColWidth(int32_t lngColumna) const;
    bool setColWidth(int32_t lngColumna, int32_t lngAncho);
    // A column the grid does not have reads as -1.
    int16_t ColAlignment(int32_t lngColumna) const;
    bool setColAlignment(int32_t lngColumna, int16_t intAlineacion);

    // The first scrollable row shown at the top.
    int32_t TopRow() const;
    bool setTopRow(int32_t lngFila);
    // Whether the row is inside the shown part of the grid (fixed rows always are).
    bool RowIsVisible(int32_t lngFila) const;

    // Inserts a row before lngIndice (Rows: at the end), its cells from the text split at
    // TAB characters; cells beyond Cols are dropped.
    bool AddItem(const QString& strElemento, int32_t lngIndice);
    bool AddItem(const QString& strElemento) { return AddItem(strElemento, Rows()); }
    // A fixed row and the last non-fixed row cannot be removed.
    bool RemoveItem(int32_t lngIndice);

    bool Redraw() const { return m_booRedraw; }
    void setRedraw(bool booRedraw);

signals:
    // The user moved the cursor (keys, mouse).
    void RowColChange();
    void SelChange();

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    friend class ModeloGridFlex;
    bool booFilaValida(int32_t f) const { return f >= 0 && f < Rows(); }
    bool booColumnaValida(int32_t c) const { return c >= 0 && c < m_lngColumnas; }
    void AplicarColumnas();
    void AplicarSeleccion();
    void Cambiado();

    ModeloGridFlex* m_modelo = nullptr; // owned by the view
    std::vector<QStringList> m_filas;   // a row may hold fewer cells than Cols: the rest are empty
    int32_t m_lngColumnas = 0;
    int32_t m_lngFijas = 0;
    std::vector<int32_t> m_anchos;
    std::vector<int16_t> m_alineaciones;
    int32_t m_lngFila = 0;
    int32_t m_lngColumna = 0;
    int32_t m_lngFilaSel = 0;
    int32_t m_lngColumnaSel = 0;
    bool m_booRedraw = true;
    bool m_booReinicioPendiente = false;
    bool m_booProgramatico = false;
};

} // namespace ZJ05_GESPAN
