#pragma once
// The flex grid of the system's lists: a table of text cells addressed by grid row and column
// (rows and columns from 0; the fixed rows on top, row 0 shown as the header), shown by a
// QTableView over a model of its own. Sizes are in twips, alignments are the grid's codes
// (0 to 2 left, 3 to 5 centre, 6 to 8 right, each top/centre/bottom; 9 general, shown left),
// for the header as for the cells.
//
// The view shows every row below the fixed ones, or, once its owner pages through records
// itself (MostrarFilas, the list control), a window of rows: the other rows keep their texts
// without being shown, and the grid does not scroll vertically on its own.
//
// The cursor is Row/Col; the selection runs from it to RowSel/ColSel. Setting Row or Col
// collapses the selection onto the cursor, as the grid always did, so a whole row is
// selected with Col, Row, then ColSel and RowSel.
//
// With Redraw off, changes are kept and nothing is shown; turning it on again shows them in
// one reset of the model, so that a list of any length is filled in one pass.
#include "Twips.h"

#include <QColor>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace ZJ05_GESPAN {

class ModeloGridFlex;

class ctrlGridFlex : public QTableView {
    Q_OBJECT
public:
    explicit ctrlGridFlex(QWidget* parent = nullptr);
    ~ctrlGridFlex() override;

    // Pixels of a length in twips on the screen, and back (Twips.h; a length is never negative).
    static int lngPixeles(int32_t lngTwips) { return std::max(0, Plataforma::Px(lngTwips)); }
    static int32_t lngTwips(int lngPixeles) { return Plataforma::lngTwips(std::max(0, lngPixeles)); }

    // The setters of positions return false, changing nothing, for a row or column the grid
    // does not have.
    int32_t Rows() const { return static_cast<int32_t>(m_filas.size()); }
    void setRows(int32_t lngFilas);
    int32_t Cols() const { return m_lngColumnas; }
    void setCols(int32_t lngColumnas);
    int32_t FixedRows() const { return m_lngFijas; }
    // Never more than the rows the grid has.
    void setFixedRows(int32_t lngFijas);
    int32_t FixedCols() const { return m_lngColumnasFijas; }
    void setFixedCols(int32_t lngFijas) { m_lngColumnasFijas = std::max(0, lngFijas); }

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
    // The texts of every cell, header included, become empty.
    void Clear();

    // Twips; 0 hides the column. A column the grid does not have reads as 0.
    int32_t ColWidth(int32_t lngColumna) const;
    bool setColWidth(int32_t lngColumna, int32_t lngAncho);
    // A column the grid does not have reads as -1.
    int16_t ColAlignment(int32_t lngColumna) const;
    bool setColAlignment(int32_t lngColumna, int16_t intAlineacion);
    // Twips; 0 hides the row. Rows the grid adds take the height rows have in common (240 twips
    // until one is set for every row); a row the grid does not have reads as 0.
    int32_t RowHeight(int32_t lngFila) const;
    // lngFila -1: every row.
    void setRowHeight(int32_t lngFila, int32_t lngAlto);

    // The first scrollable row shown at the top.
    int32_t TopRow() const;
    bool setTopRow(int32_t lngFila);
    // Whether the row is inside the shown part of the grid (fixed rows always are).
    bool RowIsVisible(int32_t lngFila) const;
    // First scrolled column shown at the left.
    int32_t LeftCol() const;
    void setLeftCol(int32_t lngColumna);

    // Inserts a row before lngIndice (Rows: at the end), its cells from the text split at
    // TAB characters; cells beyond Cols are dropped.
    bool AddItem(const QString& strElemento, int32_t lngIndice);
    bool AddItem(const QString& strElemento) { return AddItem(strElemento, Rows()); }
    // A fixed row and the last non-fixed row cannot be removed.
    bool RemoveItem(int32_t lngIndice);

    bool Redraw() const { return m_booRedraw; }
    void setRedraw(bool booRedraw);

    // 0 none, 1 horizontal, 2 vertical, 3 both (as needed).
    int32_t ScrollBars() const { return m_lngScrollBars; }
    void setScrollBars(int32_t lngScrollBars);
    // 0 free, 1 by row, 2 by column.
    int32_t SelectionMode() const { return m_lngModoSeleccion; }
    void setSelectionMode(int32_t lngModo);
    // 0 never, 1 always, 2 while the grid has the focus.
    int32_t HighLight() const { return m_lngResalte; }
    void setHighLight(int32_t lngResalte);
    // 0: no focus frame on the current cell.
    int32_t FocusRect() const { return m_lngMarcoFoco; }
    void setFocusRect(int32_t lngMarco);
    void setColores(const QColor& texto, const QColor& fondo, const QColor& textoSel, const QColor& fondoSel,
                    const QColor& textoFijo, const QColor& fondoFijo);

    // Shows only the grid rows lngDesde to lngHasta below the header (none when lngHasta <
    // lngDesde), kept until the next call; the rows the grid loses leave the window too.
    void MostrarFilas(int32_t lngDesde, int32_t lngHasta);
    // The grid row at a point of the view's viewport; -1 outside the rows.
    int32_t lngFilaEn(const QPoint& punto) const;
    // Repaints the shown cells.
    void Refresh();
    // Whether the selection is shown at all (the cursor keeps its place either way); the
    // user's moves show it again.
    void setSeleccionVisible(bool booVisible);
    bool booSeleccionVisible() const { return m_booSeleccionVisible; }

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
    // The grid rows the view shows.
    int32_t lngDesde() const;
    int32_t lngHasta() const;
    bool booResaltado() const;
    void Reiniciar();
    void TodoCambiado();
    void AplicarColumnas();
    void AplicarAlturas();
    void AplicarBarras();
    void AplicarSeleccion();
    void Cambiado();

    ModeloGridFlex* m_modelo = nullptr; // owned by the view
    std::vector<QStringList> m_filas;   // a row may hold fewer cells than Cols: the rest are empty
    int32_t m_lngColumnas = 0;
    int32_t m_lngFijas = 0;
    int32_t m_lngColumnasFijas = 0;
    std::vector<int32_t> m_anchos;
    std::vector<int16_t> m_alineaciones;
    int32_t m_lngAltoComun;
    std::map<int32_t, int32_t> m_altos; // rows whose height is not the common one
    std::vector<int> m_filasAjustadas;  // view rows hidden or sized apart from the others
    int32_t m_lngFila = 0;
    int32_t m_lngColumna = 0;
    int32_t m_lngFilaSel = 0;
    int32_t m_lngColumnaSel = 0;
    bool m_booVentana = false; // MostrarFilas is in force
    int32_t m_lngDesdeVentana = 1;
    int32_t m_lngHastaVentana = 0;
    int32_t m_lngScrollBars = 3;
    int32_t m_lngModoSeleccion = 0;
    int32_t m_lngResalte = 1;
    int32_t m_lngMarcoFoco = 1;
    bool m_booSeleccionVisible = true;
    bool m_booRedraw = true;
    bool m_booProgramatico = false;
};

} // namespace ZJ05_GESPAN
