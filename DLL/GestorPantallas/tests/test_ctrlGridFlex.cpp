// The flex grid as the list control pages it: a window of its rows shown, the others kept,
// rows of their own height, the selection only where the window shows it.
#include "Impresion.h"
#include "Twips.h"
#include "ctrlGridFlex.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

using ZJ05_GESPAN::ctrlGridFlex;

namespace {

// A grid of n rows below its header, each cell "row,column".
void Llenar(ctrlGridFlex& g, int32_t lngFilas, int32_t lngColumnas) {
    g.setCols(lngColumnas);
    g.setRows(lngFilas + 1);
    for (int32_t f = 0; f <= lngFilas; ++f)
        for (int32_t c = 0; c < lngColumnas; ++c)
            g.setTextMatrix(f, c, QStringLiteral("%1,%2").arg(f).arg(c));
}

QString Celda(const ctrlGridFlex& g, int fila, int columna) {
    return g.model()->data(g.model()->index(fila, columna)).toString();
}

} // namespace

TEST(ctrlGridFlex, UnaVentanaDeFilasMuestraSoloEsasYGuardaLasDemas) {
    ctrlGridFlex g;
    Llenar(g, 9, 3);
    g.setScrollBars(3);
    EXPECT_EQ(g.model()->rowCount(), 9) << "without a window every row below the header";
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    g.MostrarFilas(3, 6);
    ASSERT_EQ(g.model()->rowCount(), 4);
    EXPECT_EQ(Celda(g, 0, 1), QStringLiteral("3,1"));
    EXPECT_EQ(Celda(g, 3, 2), QStringLiteral("6,2"));
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("0,1"));
    EXPECT_EQ(g.TextMatrix(8, 0), QStringLiteral("8,0")) << "rows off the window keep their texts";
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "its owner scrolls a window";
    g.setTextMatrix(5, 0, QStringLiteral("nuevo"));
    EXPECT_EQ(Celda(g, 2, 0), QStringLiteral("nuevo"));

    // A whole row selected inside the window; none when the cursor is off it.
    g.setCol(0);
    g.setRow(4);
    g.setColSel(2);
    g.setRowSel(4);
    const QModelIndexList sel = g.selectionModel()->selectedIndexes();
    ASSERT_EQ(sel.size(), 3);
    for (const QModelIndex& i : sel)
        EXPECT_EQ(i.row(), 1);
    g.setSeleccionVisible(false);
    EXPECT_FALSE(g.selectionModel()->hasSelection());
    EXPECT_EQ(g.selectionModel()->currentIndex().row(), 1) << "the cursor keeps its place";
    g.setSeleccionVisible(true);
    g.setRow(8);
    EXPECT_EQ(g.Row(), 8);
    EXPECT_FALSE(g.selectionModel()->currentIndex().isValid());

    // A point of the viewport is a grid row; the window follows the rows the grid keeps.
    g.resize(300, 200);
    EXPECT_EQ(g.lngFilaEn(g.visualRect(g.model()->index(2, 0)).center()), 5);
    EXPECT_EQ(g.lngFilaEn(QPoint(5, 10000)), -1);
    g.setRows(6);
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_TRUE(g.AddItem(QStringLiteral("a\tb"), 3));
    EXPECT_EQ(Celda(g, 0, 0), QStringLiteral("a"));
    g.MostrarFilas(1, 0);
    EXPECT_EQ(g.model()->rowCount(), 0);
}

TEST(ctrlGridFlex, AlturasDeFilaYCabeceraAlineada) {
    ctrlGridFlex g;
    Llenar(g, 5, 2);
    EXPECT_EQ(g.RowHeight(3), 240) << "the grid's own height";
    g.setRowHeight(-1, 300);
    EXPECT_EQ(g.RowHeight(5), 300);
    EXPECT_EQ(g.rowHeight(2), Plataforma::Px(300));
    EXPECT_EQ(g.horizontalHeader()->height(), Plataforma::Px(300)) << "row 0 is the header";
    g.setRowHeight(5, 0);
    EXPECT_TRUE(g.isRowHidden(4)) << "a row of height 0 is out of reach";
    g.setRowHeight(2, 450);
    EXPECT_EQ(g.rowHeight(1), Plataforma::Px(450));
    g.setRowHeight(-1, 225);
    EXPECT_FALSE(g.isRowHidden(4));
    EXPECT_EQ(g.rowHeight(1), Plataforma::Px(225));
    g.setRows(9);
    EXPECT_EQ(g.RowHeight(8), 225) << "rows added take the common height";
    EXPECT_EQ(g.RowHeight(9), 0);

    // Column alignments hold for the header too; a code the grid has not is refused.
    EXPECT_TRUE(g.setColAlignment(1, 7));
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.model()->data(g.model()->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(g.setColAlignment(1, 10));
    EXPECT_EQ(g.ColAlignment(1), 7);
}
