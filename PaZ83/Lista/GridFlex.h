#pragma once
// The grid of the list control: a table of text cells addressed by grid row and column
// (row 0 is the header row, columns from 0), shown by a QTableView. The control decides which
// grid rows the view shows (MostrarFilas); the other rows keep their texts without being
// shown. Sizes are in twips, alignments are the grid's codes (1 left, 4 centre, 7 right, all
// vertically centred; 0 to 8 top/centre/bottom by left/centre/right; 9 general).
#include <QColor>
#include <QTableView>
#include <cstdint>
#include <vector>

namespace PAZ83 {

class ModeloGridFlex;

class GridFlex : public QTableView {
    Q_OBJECT
public:
    explicit GridFlex(QWidget* parent = nullptr);
    ~GridFlex() override;

    // Pixels of a length in twips on the screen, and back.
    static int lngPixeles(int32_t lngTwips);
    static int32_t lngTwips(int lngPixeles);

    int32_t Rows() const { return m_lngFilas; }
    void setRows(int32_t lngFilas);
    int32_t Cols() const { return m_lngColumnas; }
    void setCols(int32_t lngColumnas);
    int32_t FixedRows() const { return m_lngFijas; }
    void setFixedRows(int32_t lngFijas);
    int32_t FixedCols() const { return m_lngColumnasFijas; }
    void setFixedCols(int32_t lngFijas) { m_lngColumnasFijas = std::max(0, lngFijas); }

    QString TextMatrix(int32_t lngFila, int32_t lngColumna) const;
    void setTextMatrix(int32_t lngFila, int32_t lngColumna, const QString& strTexto);
    // The texts of every cell, header included, become empty.
    void Clear();

    int32_t ColWidth(int32_t lngColumna) const;
    void setColWidth(int32_t lngColumna, int32_t lngAncho);
    int16_t ColAlignment(int32_t lngColumna) const;
    void setColAlignment(int32_t lngColumna, int16_t intAlineacion);
    int32_t RowHeight(int32_t lngFila) const;
    // lngFila -1: every row.
    void setRowHeight(int32_t lngFila, int32_t lngAlto);

    int32_t Row() const { return m_lngFila; }
    void setRow(int32_t lngFila);
    int32_t Col() const { return m_lngColumna; }
    void setCol(int32_t lngColumna);
    int32_t RowSel() const { return m_lngFilaSel; }
    void setRowSel(int32_t lngFila);
    int32_t ColSel() const { return m_lngColumnaSel; }
    void setColSel(int32_t lngColumna);
    int32_t TopRow() const { return m_lngFilaSuperior; }
    void setTopRow(int32_t lngFila) { m_lngFilaSuperior = lngFila; }
    // First scrolled column shown at the left.
    int32_t LeftCol() const;
    void setLeftCol(int32_t lngColumna);

    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int32_t ScrollBars() const { return m_lngScrollBars; }
    void setScrollBars(int32_t lngScrollBars);
    // 0 free, 1 by row, 2 by column.
    int32_t SelectionMode() const { return m_lngModoSeleccion; }
    void setSelectionMode(int32_t lngModo);
    // 0 never, 1 always, 2 while the grid has the focus.
    int32_t HighLight() const { return m_lngResalte; }
    void setHighLight(int32_t lngResalte);
    int32_t FocusRect() const { return m_lngMarcoFoco; }
    void setFocusRect(int32_t lngMarco);

    void setColores(const QColor& texto, const QColor& fondo, const QColor& textoSel, const QColor& fondoSel,
                    const QColor& textoFijo, const QColor& fondoFijo);

    // The grid rows the view shows, below the header (none when lngHasta < lngDesde).
    void MostrarFilas(int32_t lngDesde, int32_t lngHasta);
    int32_t lngPrimeraMostrada() const { return m_lngDesde; }
    int32_t lngUltimaMostrada() const { return m_lngHasta; }
    // The grid row at a point of the view's viewport; 0 on the header, -1 outside the rows.
    int32_t lngFilaEn(const QPoint& punto) const;
    // Repaints the shown cells.
    void Refresh();
    // Whether the selection is shown at all (the cursor keeps its place either way); the
    // user's moves show it again.
    void setSeleccionVisible(bool booVisible);
    bool booSeleccionVisible() const { return m_booSeleccionVisible; }

signals:
    // The user moved the current cell (keys, mouse).
    void RowColChange();
    void SelChange();

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    friend class ModeloGridFlex;
    void AplicarCursor();
    void AplicarColumnas();
    void AplicarFilas();
    void AplicarAlturas();
    bool booResaltado() const;

    ModeloGridFlex* m_modelo = nullptr; // owned by the view
    int32_t m_lngFilas = 0;
    int32_t m_lngColumnas = 0;
    int32_t m_lngFijas = 0;
    int32_t m_lngColumnasFijas = 0;
    std::vector<std::vector<QString>> m_celdas;
    std::vector<int32_t> m_anchos;
    std::vector<int16_t> m_alineaciones;
    std::vector<int32_t> m_altos;
    int32_t m_lngFila = 0;
    int32_t m_lngColumna = 0;
    int32_t m_lngFilaSel = 0;
    int32_t m_lngColumnaSel = 0;
    int32_t m_lngFilaSuperior = 0;
    int32_t m_lngScrollBars = 0;
    int32_t m_lngModoSeleccion = 0;
    int32_t m_lngResalte = 1;
    int32_t m_lngMarcoFoco = 1;
    int32_t m_lngDesde = 1;
    int32_t m_lngHasta = 0;
    bool m_booProgramatico = false;
    bool m_booSeleccionVisible = true;
    QColor m_colTextoSel;
    QColor m_colFondoSel;
};

} // namespace PAZ83
