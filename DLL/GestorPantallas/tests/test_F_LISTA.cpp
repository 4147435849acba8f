// The code-list dialog: language, option captions, sorting, accepting by button, double click and
// Enter, cancelling by Escape, an empty list, and sizing.
#include "ApoyoPantallas.h"
#include "F_LISTA.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <array>

using namespace ApoyoPantallas;
using ZJ05_GESPAN::F_LISTA;

namespace {

// Builds the list in the shape the dialog reads: a collection of rows, with the fields of a row
// found by the keys CODIGO, DES_CAS and DES_EUS. Rows keep the order given here, so tests can pass
// them unsorted and see the dialog sort them.
std::shared_ptr<Coleccion> Lista(const std::vector<std::array<const char*, 3>>& filas) {
    auto l = Coleccion::Nueva();
    for (const auto& f : filas) {
        auto r = Coleccion::Nueva();
        r->booAgregar(Variante(U(f[0])), "CODIGO");
        r->booAgregar(Variante(U(f[1])), "DES_CAS");
        r->booAgregar(Variante(U(f[2])), "DES_EUS");
        l->booAgregar(Variante(r));
    }
    return l;
}

// Holds a dialog with its list and language set but not yet shown, so a test can still change
// other properties before calling show(). The pointers refer to child widgets owned by dlg and
// must not outlive it.
struct Dialogo {
    F_LISTA dlg;
    QTableWidget* grd = nullptr;
    QRadioButton* opt[2] = {};
    QPushButton* cmd[2] = {};
    explicit Dialogo(std::shared_ptr<Coleccion> lista, const char* idioma = "C") {
        dlg.Lista = std::move(lista);
        dlg.strIdioma = U(idioma);
        grd = dlg.findChild<QTableWidget*>("grdLista");
        // Both option buttons share the object name "opt", so the Index property tells them apart
        // and gives the place in the array; the "cmd" buttons work the same way. Index has to be 0
        // or 1 to fit the arrays.
        for (auto* o : dlg.findChildren<QRadioButton*>("opt"))
            opt[o->property("Index").toInt()] = o;
        for (auto* c : dlg.findChildren<QPushButton*>("cmd"))
            cmd[c->property("Index").toInt()] = c;
    }
    // Reads a column in the order displayed. A cell without an item gives an empty string, so the
    // result keeps one entry per row and positions still match the grid.
    QStringList Columna(int c) const {
        QStringList r;
        for (int f = 0; f < grd->rowCount(); ++f)
            r << (grd->item(f, c) ? grd->item(f, c)->text() : QString());
        return r;
    }
};

} // namespace

// Two numbers compare by value, so 2 comes before 10; otherwise the comparison is by text without
// regard to case, which is why "araba" precedes "Bizkaia" and neither of "A" and "a" is less than
// the other.
TEST(F_LISTA, GenericOrderNumbersAsNumbers) {
    EXPECT_TRUE(F_LISTA::booMenorGenerico("2", "10"));
    EXPECT_FALSE(F_LISTA::booMenorGenerico("10", "2"));
    EXPECT_TRUE(F_LISTA::booMenorGenerico("araba", "Bizkaia"));
    EXPECT_TRUE(F_LISTA::booMenorGenerico("9", "A"));
    EXPECT_FALSE(F_LISTA::booMenorGenerico("A", "a"));
    // texts that a number parser would take as not-a-number or infinite stay texts
    EXPECT_TRUE(F_LISTA::booMenorGenerico("1", "nan"));
    EXPECT_TRUE(F_LISTA::booMenorGenerico("99", "inf"));
    // Any numeric comparison with a NaN is false, so a true result here can come only from
    // comparing the texts, "i" before "n".
    EXPECT_TRUE(F_LISTA::booMenorGenerico("inf", "nan"));
}

TEST(F_LISTA, LanguageCaptionsAndSorting) {
    // The codes arrive as 10, 2, 1 and must open as 1, 2, 10; a plain text order would give 1, 10,
    // 2. Language "E" takes the descriptions from DES_EUS.
    Dialogo d(Lista({{"10", "Diez", "Hamar"}, {"2", "Dos", "Bi"}, {"1", "Uno", "Bat"}}), "E");
    d.dlg.strTitulo = "Zenbakiak";
    // A caption with text is used exactly as given, leading spaces included, while one made of
    // blanks falls back to the default caption in the dialog's language.
    d.dlg.strDescripcionOption2 = "  Por nombre";
    d.dlg.strDescripcionOption1 = "   ";
    d.dlg.show();
    EXPECT_EQ(d.dlg.windowTitle(), " Zenbakiak");
    EXPECT_EQ(d.cmd[0]->text(), "&Onartu");
    EXPECT_EQ(d.cmd[1]->text(), "&Utzi");
    EXPECT_EQ(d.opt[0]->text(), "Ordenatu kodearen arabera");
    EXPECT_EQ(d.opt[1]->text(), "  Por nombre");
    EXPECT_EQ(d.Columna(0), QStringList({"1", "2", "10"}));
    EXPECT_EQ(d.Columna(1), QStringList({"Bat", "Bi", "Hamar"}));
    EXPECT_EQ(d.grd->currentRow(), 0);
    d.opt[1]->click();
    EXPECT_EQ(d.Columna(1), QStringList({"Bat", "Bi", "Hamar"}));
    // Leaves the selection on the last row so that the next click shows that sorting again goes
    // back to the first row, with a single row selected.
    d.grd->setCurrentCell(2, 1);
    d.opt[0]->click();
    EXPECT_EQ(d.grd->currentRow(), 0);
    EXPECT_EQ(d.grd->selectionModel()->selectedRows().size(), 1);

    // The language code is case sensitive: a lower-case "e" gets the Spanish captions and the
    // DES_CAS descriptions.
    Dialogo c(Lista({{"B", "Beta", "-"}, {"A", "Alfa", "-"}}), "e");
    // Turning sorting off hides the options but does not keep the order received: B, A still opens
    // as A, B.
    c.dlg.booOrdenable = false;
    c.dlg.show();
    EXPECT_EQ(c.cmd[0]->text(), "&Aceptar");
    EXPECT_EQ(c.opt[1]->text(), U("Ordenar por descripción"));
    EXPECT_FALSE(c.opt[0]->isVisible());
    EXPECT_EQ(c.Columna(0), QStringList({"A", "B"}));
    EXPECT_EQ(c.Columna(1), QStringList({"Alfa", "Beta"}));
}

TEST(F_LISTA, AcceptByDoubleClickEnterAndButtonCancelByEscape) {
    const auto lista = Lista({{"3", " Tres ", "Hiru"}, {"1", "Uno", "Bat"}, {"2", "Dos", "Bi"}});
    {
        Dialogo d(lista);
        d.dlg.show();
        // The rows open sorted by code, so row 2 is code "3". The rectangle is in viewport
        // coordinates, hence the mouse events go to the viewport and not to the grid itself.
        const QRect r = d.grd->visualItemRect(d.grd->item(2, 1));
        // The item view reports a double click only on the item that was pressed before, so
        // without this press the double click would be handled as a first press and nothing would
        // be accepted.
        QTest::mousePress(d.grd->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(d.grd->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        EXPECT_TRUE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, "3");
        EXPECT_EQ(d.dlg.strDescripcion, " Tres "); // as stored
        EXPECT_FALSE(d.dlg.isVisible());
    }
    {
        Dialogo d(lista);
        d.dlg.show();
        d.grd->setFocus();
        // Row 1 of the sorted rows is code "2", not the second row passed to the constructor.
        d.grd->setCurrentCell(1, 0);
        QTest::keyClick(d.grd, Qt::Key_Enter);
        EXPECT_TRUE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, "2");
        EXPECT_EQ(d.dlg.result(), QDialog::Accepted);
    }
    {
        Dialogo d(lista);
        d.dlg.show();
        // No row is chosen first: the dialog opens on its first sorted row, code "1", and the
        // button accepts that one.
        d.cmd[0]->click();
        EXPECT_TRUE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, "1");
        EXPECT_EQ(d.dlg.strDescripcion, "Uno");
    }
    {
        Dialogo d(lista);
        d.dlg.show();
        QTest::keyClick(d.grd, Qt::Key_Escape);
        EXPECT_FALSE(d.dlg.isVisible());
        EXPECT_FALSE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, "");
    }
    {
        // the close box after choosing a row: not accepted
        Dialogo d(lista);
        d.dlg.show();
        // Moving through the rows must not fill strCodigo or strDescripcion; they stay empty
        // unless the dialog is accepted.
        d.grd->setCurrentCell(2, 1);
        EXPECT_TRUE(d.dlg.close());
        EXPECT_FALSE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, "");
        EXPECT_EQ(d.dlg.strDescripcion, "");
    }
}

// The list opens on the value its box holds, a code or a description in either language, so that
// Enter keeps it ("VIZCAYA" stays "VIZCAYA"); an unknown value or none opens on the first entry.
TEST(F_LISTA, OpensOnTheValueOfItsBox) {
    const auto lista = Lista({{"1", "ALAVA", "ARABA"}, {"20", "GUIPUZCOA", "GIPUZKOA"}, {"48", "VIZCAYA", "BIZKAIA"}});
    struct Caso {
        const char* szValor;
        const char* szIdioma;
        const char* szCodigo;       // accepted with Enter at once
        const char* szDescripcion;
    };
    // The match ignores case and outer blanks ("vizcaya "), and a code matches with leading zeros
    // ("01" finds "1"). The search covers both languages whatever the dialog's own, so "VIZCAYA"
    // under "E" finds code 48 but returns the description in that language, "BIZKAIA".
    const Caso casos[] = {
        {"VIZCAYA", "C", "48", "VIZCAYA"},   {"vizcaya ", "C", "48", "VIZCAYA"},
        {"VIZCAYA", "E", "48", "BIZKAIA"},   {"GIPUZKOA", "C", "20", "GUIPUZCOA"},
        {"48", "C", "48", "VIZCAYA"},        {"01", "E", "1", "ARABA"},
        {"SALAMANCA", "C", "1", "ALAVA"},    {"", "C", "1", "ALAVA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szValor) + " " + c.szIdioma);
        Dialogo d(lista, c.szIdioma);
        d.dlg.strValorInicial = U(c.szValor);
        d.dlg.show();
        EXPECT_EQ(d.grd->selectionModel()->selectedRows().size(), 1);
        QTest::keyClick(d.grd, Qt::Key_Return);
        EXPECT_TRUE(d.dlg.booAceptar);
        EXPECT_EQ(d.dlg.strCodigo, U(c.szCodigo));
        EXPECT_EQ(d.dlg.strDescripcion, U(c.szDescripcion));
    }
}

TEST(F_LISTA, EmptyListAllowsOnlyCancel) {
    Dialogo d(Coleccion::Nueva());
    d.dlg.show();
    EXPECT_FALSE(d.cmd[0]->isEnabled());
    EXPECT_FALSE(d.grd->isEnabled());
    // An empty list still leaves one row in the grid, so the row count cannot be used to tell that
    // there are no entries; the disabled grid and button can.
    EXPECT_EQ(d.grd->rowCount(), 1);
    EXPECT_TRUE(d.grd->selectedItems().isEmpty());
    // The key goes to the dialog itself, to check that Return cannot accept through the disabled
    // button.
    QTest::keyClick(&d.dlg, Qt::Key_Return);
    EXPECT_FALSE(d.dlg.booAceptar);
    d.cmd[1]->click();
    EXPECT_FALSE(d.dlg.booAceptar);
    EXPECT_FALSE(d.dlg.isVisible());
}

TEST(F_LISTA, DescriptionColumnWidensForLongTextsInCapitalsAndControlsFollowTheSize) {
    Dialogo corto(Lista({{"1", "a", "a"}}));
    corto.dlg.show();
    const int lngMinimo = corto.grd->columnWidth(1);
    // The dialog's measures are in units of which 15 make a pixel, so the minimum width is 3500 /
    // 15 = 233 pixels after integer division.
    EXPECT_EQ(lngMinimo, 3500 / 15);

    const QString largo = "una descripcion bastante larga que no cabe en la columna";
    Dialogo d(Lista({{"1", "x", "x"}, {"2", largo.toUtf8().constData(), "y"}}));
    // The extra width is 5460 / 15 = 364 pixels and the extra height 1500 / 15 = 100. The grid
    // grows by both (351 + 364 = 715 wide), the cancel button moves right by 364, and the options
    // move down by 100 while keeping their x of 8.
    d.dlg.lngAncho = 5460 * 2;
    d.dlg.lngAlto = 3540 + 1500;
    d.dlg.show();
    // The text is stored in small letters but measured in capitals, which usually need more room.
    EXPECT_GE(d.grd->columnWidth(1), QFontMetrics(d.grd->font()).horizontalAdvance(largo.toUpper()));
    EXPECT_EQ(d.dlg.width(), 5460 * 2 / 15);
    EXPECT_EQ(d.dlg.height(), (3540 + 1500) / 15);
    EXPECT_EQ(d.grd->width(), 5265 / 15 + 5460 / 15);
    EXPECT_EQ(d.grd->height(), 2805 / 15 + 100);
    EXPECT_EQ(d.cmd[1]->x(), 4185 / 15 + 5460 / 15);
    EXPECT_EQ(d.opt[0]->x(), 120 / 15);
    EXPECT_EQ(d.opt[0]->y(), 2910 / 15 - 2 + 100);
}

// A description wider than the designed list widens the window (and the list with it) so that it
// is shown whole, without scrolling sideways.
TEST(F_LISTA, LongDescriptionsWidenTheWindowAndShowWhole) {
    const QString largo =
        "Kapital higigarriaren etekinak: edozein erakundetan partaidetzeagatik lortutakoak eta beste batzuk";
    Dialogo d(Lista({{"1", "x", "x"}, {"2", "y", largo.toUtf8().constData()}}), "E");
    d.dlg.show();
    // Lets pending layout and resize events run before the viewport and scroll bar are read.
    QCoreApplication::processEvents();
    const int intTexto = QFontMetrics(d.grd->font()).horizontalAdvance(largo.toUpper());
    EXPECT_GE(d.grd->columnWidth(1), intTexto);
    EXPECT_GE(d.grd->viewport()->width(), d.grd->columnWidth(0) + d.grd->columnWidth(1));
    EXPECT_FALSE(d.grd->horizontalScrollBar()->isVisible());
    EXPECT_GT(d.dlg.width(), 5460 / 15);
    // The subtraction comes to 30 / 15 = 2 pixels: the button's right edge, 4185 + 1155 = 5340,
    // against the grid's, 105 + 5265 = 5370. This gap has to survive the widening.
    EXPECT_EQ(d.cmd[1]->geometry().right(), d.grd->geometry().right() - (5265 + 105 - 4185 - 1155) / 15)
        << "the buttons keep their place at the right";
}
