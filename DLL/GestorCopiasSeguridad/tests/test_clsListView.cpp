// The report's list: columns and rows from collections, the number detection of the fixed
// Spanish rule, the widths kept in the INI file, the selection, the control's sort state and the
// printed listing read back by pdftotext.
#include "clsListView.h"

#include "ApoyoCopias.h"
#include "Carpetas.h"
#include "ctrlGridFlex.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QTreeView>

using namespace ApoyoCopias;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESCS::clsListView;

namespace {

// A row: the values in order.
Coleccion Fila(const QStringList& valores) {
    return ApoyoBD::Nombres(valores);
}

// Each test gets its own temporary folder, a real tree view and a connected list. The message
// boxes raised meanwhile are gathered in guion->cajas, so a test can prove that a call was silent
// by finding it empty.
class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside SetUp makes the test framework skip the test body, so no test
        // runs with an INI path in a folder that was not created.
        ASSERT_TRUE(dir.isValid());
        control.setObjectName(QStringLiteral("LtCS"));
        control.resize(600, 300);
        // The name becomes the prefix of the INI sections, as in "[LtCS - Columna1]". A list
        // without a name writes plain "[Columna1]".
        lista.strNombre = QStringLiteral("LtCS");
        lista.strFicheroConfiguracion = Ini();
        lista.Conectar(&control, true, false);
    }
    QString Ini() const { return dir.filePath(QStringLiteral("PAZ83_2005.INI")); }
    // The file is opened without text translation and each byte becomes one character, so the
    // tests can match the exact "\r\n" line ends. A file that cannot be opened gives an empty
    // text.
    QString TextoIni() const {
        QFile f(Ini());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Three visible columns, with widths in twips that differ from one another, so a width saved
    // or loaded in the wrong column shows up. A fatal check here leaves only this helper; the
    // calling test goes on.
    void Columnas() {
        ASSERT_TRUE(lista.booAgregarColumna("NIF", 1100, 1, true, 0));
        ASSERT_TRUE(lista.booAgregarColumna("Nombre", 2300, 0, true, 0));
        ASSERT_TRUE(lista.booAgregarColumna("Importe", 1150, 1, true, 0));
    }
    // Row i holds "i", "Ni" and "1,5". The rows have no key, so the helper can add many without a
    // clash, and number detection is off, so the cells keep these texts.
    void Filas(int n) {
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(
                lista.booAgregarFila(Fila({QStringLiteral("%1").arg(i), QStringLiteral("N%1").arg(i), "1,5"}),
                                     QString(), -1, false, QString(), false));
    }

    QTemporaryDir dir;
    QTreeView control;
    // Declared after control, so it is destroyed before the view it is connected to.
    clsListView lista;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

// Periods are dropped as thousands marks and the comma is the decimal mark, with two decimals in
// the result. "1234.5,5" is read as 12345,5 and gives "12.345,50"; "999,999" rounds up to
// "1.000,00". The cases 0, 0,50 and ,5 count as not numeric and so keep their own text.
TEST(clsListViewFormato, DeteccionNumericaConLaReglaEspañolaFija) {
    struct Caso {
        const char* valor;
        const char* formateado; // null: shown as it is
    };
    const Caso casos[] = {
        {"1234,56", "1.234,56"},  {"2005", "2.005,00"},      {"-5", "-5,00"},
        {"1.234,56", "1.234,56"}, {"999,999", "1.000,00"},   {"0,50", nullptr},
        {"0", nullptr},           {"abc", nullptr},          {" ", nullptr},
        {"12abc", nullptr},       {"1234.5,5", "12.345,50"}, {",5", nullptr},
    };
    for (const Caso& c : casos) {
        // Names the value in a failure message, since every case goes through the same two checks.
        SCOPED_TRACE(c.valor);
        QString s;
        const bool booNumero = clsListView::booFormatoNumerico(QString::fromUtf8(c.valor), s);
        EXPECT_EQ(booNumero, c.formateado != nullptr);
        if (c.formateado) {
            EXPECT_EQ(s, QString::fromUtf8(c.formateado));
        }
    }
}

// Positions in the list count only visible columns, while a row's values are matched against every
// column added, hidden ones included. The checks below keep the two counts apart.
TEST_F(ListView, FilasConBlancosColumnasOcultasYPrimeraCabeceraIzquierda) {
    ASSERT_TRUE(lista.booAgregarColumna("NIF", 1100, 1, true, 0));    // asks right: stays left
    ASSERT_TRUE(lista.booAgregarColumna("Oculta", 900, 0, false, 0)); // a record, no heading
    ASSERT_TRUE(lista.booAgregarColumna("Importe", -1, 1, true, 0));  // default width
    ASSERT_TRUE(lista.booAgregarColumna("Centro", 600, 2, true, 0));
    ASSERT_EQ(lista.lngCabeceras(), 3);
    // The key number counts all added columns from zero. The hidden one took K_1, so the second
    // heading is K_2 and its position can't be worked out from the key.
    EXPECT_EQ(lista.strClaveCabecera(1), "K_0");
    EXPECT_EQ(lista.strClaveCabecera(2), "K_2");
    EXPECT_EQ(lista.strClaveCabecera(3), "K_3");
    EXPECT_EQ(lista.colColumnas().Count(), 4);
    EXPECT_TRUE(lista.colColumnas().booExiste("K_1"));
    EXPECT_FALSE(lista.colColumnas().Item("K_1").colValor()->Item("VISIBLE").booValor());
    // The alignment codes are 0 for left, 1 for right and 2 for centre. The first column asked for
    // 1 and reads 0.
    EXPECT_EQ(lista.lngAlineacionColumna(1), 0);
    EXPECT_EQ(lista.lngAlineacionColumna(2), 1);
    EXPECT_EQ(lista.lngAlineacionColumna(3), 2);
    EXPECT_EQ(lista.lngAnchoColumna(1), 1100);
    // The list counts columns from 1 and measures in twips, the header counts from 0 and measures
    // in pixels, so both index and unit are converted.
    EXPECT_EQ(control.header()->sectionSize(0), ZJ05_GESPAN::ctrlGridFlex::lngPixeles(1100));
    EXPECT_EQ(lista.lngAnchoColumna(2),
              ZJ05_GESPAN::ctrlGridFlex::lngTwips(control.header()->defaultSectionSize()));

    // The hidden column uses up "secreto", so "2005" lands in cell 2 and the last empty value in
    // cell 3. Empty values are shown as one blank, and detection turns "2005" into "2.005,00".
    ASSERT_TRUE(lista.booAgregarFila(Fila({"", "secreto", "2005", ""}), "A", -1, true, "etiqueta", true));
    ASSERT_TRUE(lista.booAgregarFila(Fila({"B1", "x", "0,50", "abc"}), "", -1, false, "", true));
    ASSERT_TRUE(lista.booAgregarFila(Fila({"C1", "y", "2005", "1234,56"}), "", -1, false, "", false));
    ASSERT_EQ(lista.lngElementos(), 3);
    EXPECT_EQ(lista.strCelda(1, 1), " ");
    EXPECT_EQ(lista.strCelda(1, 2), "2.005,00");
    EXPECT_EQ(lista.strCelda(1, 3), " ");
    EXPECT_EQ(lista.strCelda(2, 2), "0,50");
    EXPECT_EQ(lista.strCelda(2, 3), "abc");
    EXPECT_EQ(lista.strCelda(3, 2), "2005"); // detection off
    EXPECT_EQ(lista.strCelda(3, 3), "1234,56");
    EXPECT_EQ(lista.strTagFila(1), "etiqueta");
    EXPECT_TRUE(lista.booFilaNegrita(1));
    EXPECT_FALSE(lista.booFilaNegrita(2));
    EXPECT_TRUE(guion->cajas.empty());
    // A key already used and values beyond the columns are refused.
    EXPECT_FALSE(lista.booAgregarFila(Fila({"D1"}), "a", -1, false, "", false));
    EXPECT_FALSE(lista.booAgregarFila(Fila({"E1", "", "", "", "sobra", "sobra"}), "", -1, false, "", false));
    // One box comes from the repeated key and two from the second call, whose six values exceed
    // the four columns by two.
    EXPECT_EQ(guion->cajas.size(), 3u);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, "Agregar Fila");
    // The row with too many values stays in the list although its call gave false; a caller can't
    // take false to mean that nothing was added.
    EXPECT_EQ(lista.strCelda(lista.lngElementos(), 1), "E1");

    // Clear removes the rows and leaves the three headings, so the list can be filled again
    // without adding its columns.
    lista.Clear();
    EXPECT_EQ(lista.lngElementos(), 0);
    EXPECT_EQ(lista.lngCabeceras(), 3);
    EXPECT_TRUE(lista.booAgregarFila(Fila({"A"}), "A", -1, false, "", false)); // keys go with the rows
}

// An empty file name passed to GuardarConfiguracion is filled in with the list's own INI path,
// which the caller can read back from the same variable.
TEST_F(ListView, AnchosEnElFicheroConYSinNombre) {
    Columnas();
    lista.AnchoColumna(2, 2000);
    QString strFichero;
    lista.GuardarConfiguracion(strFichero);
    EXPECT_EQ(strFichero, Ini());
    const QString t = TextoIni();
    EXPECT_TRUE(t.contains("[LtCS - Configuracion]\r\nColumnas=3\r\n")) << t.toStdString();
    EXPECT_TRUE(t.contains("[LtCS - Columna1]\r\nAncho=1100\r\n")) << t.toStdString();
    EXPECT_TRUE(t.contains("[LtCS - Columna2]\r\nAncho=2000\r\n")) << t.toStdString();
    EXPECT_TRUE(t.contains("[LtCS - Columna3]\r\nAncho=1150\r\n")) << t.toStdString();

    // A width the user drags is saved in whole twips.
    control.header()->resizeSection(0, 100);
    // The expected 1500 is the dragged width of 100 pixels at 15 twips each.
    lista.GuardarConfiguracion(strFichero);
    EXPECT_TRUE(TextoIni().contains("[LtCS - Columna1]\r\nAncho=1500\r\n")) << TextoIni().toStdString();

    // A second list without a name shares the INI file. The opening bracket in the expected
    // "[Configuracion]" matters, because it keeps the text from matching "[LtCS - Configuracion]",
    // which is already there.
    clsListView sinNombre;
    QTreeView otro;
    sinNombre.strFicheroConfiguracion = Ini();
    sinNombre.Conectar(&otro, true, false);
    sinNombre.booAgregarColumna("A", 700, 0, true, 0);
    QString vacio;
    sinNombre.GuardarConfiguracion(vacio);
    EXPECT_TRUE(TextoIni().contains("[Configuracion]\r\nColumnas=1\r\n")) << TextoIni().toStdString();
    EXPECT_TRUE(TextoIni().contains("[Columna1]\r\nAncho=700\r\n")) << TextoIni().toStdString();
    EXPECT_TRUE(guion->cajas.empty());
}

// The INI text is written by hand to cover three inputs at once: a width with decimals, a zero,
// and a column 3 that has no section although the count says 3.
TEST_F(ListView, CargarAnchosGuardados) {
    Columnas();
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[LtCS - Configuracion]\r\nColumnas=3\r\n[LtCS - Columna1]\r\nAncho=1234,5\r\n"
            "[LtCS - Columna2]\r\nAncho=0\r\n");
    // Closing writes the buffered text to disk; the list reads the file by its path and could
    // otherwise find it empty.
    f.close();
    QString strFichero;
    lista.CargarConfiguracion(strFichero);
    // "1234,5" is read with the comma as decimal mark and gives the whole width 1234.
    EXPECT_EQ(lista.lngAnchoColumna(1), 1234);
    EXPECT_EQ(lista.lngAnchoColumna(2), 2300); // 0 keeps the width
    EXPECT_EQ(lista.lngAnchoColumna(3), 1150); // a missing key too
    // Saved again, the width is the same whole number.
    lista.GuardarConfiguracion(strFichero);
    EXPECT_TRUE(TextoIni().contains("[LtCS - Columna1]\r\nAncho=1234\r\n")) << TextoIni().toStdString();

    // A missing file and an empty one keep the widths.
    lista.AnchoColumna(1, 900);
    QString otro = dir.filePath("NO_ESTA.INI");
    lista.CargarConfiguracion(otro);
    EXPECT_EQ(lista.lngAnchoColumna(1), 900);
    QFile vacio(dir.filePath("VACIO.INI"));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    QString strVacio = vacio.fileName();
    lista.CargarConfiguracion(strVacio);
    EXPECT_EQ(lista.lngAnchoColumna(1), 900);
    EXPECT_TRUE(guion->cajas.empty());
}

// Row numbers count from 1 and 0 means that nothing is selected. The collection starts with an
// item of its own to show that booElementosSeleccionados appends and does not empty it first.
TEST_F(ListView, SeleccionEnUnaListaVaciaYConLasFilasDosYCinco) {
    Columnas();
    Coleccion sel;
    sel.booAgregar(Variante(QStringLiteral("previa")));
    EXPECT_EQ(lista.lngElementos(), 0);
    EXPECT_EQ(lista.lngElementoSeleccionado(), 0);
    // An empty selection is a success that adds nothing, so the count stays at 1.
    EXPECT_TRUE(lista.booElementosSeleccionados(sel));
    EXPECT_EQ(sel.Count(), 1);
    // None of these calls has a row to act on, and none of them may raise a box.
    lista.SeleccionarTodos();
    lista.SeleccionarFila(1);
    lista.Clear();
    EXPECT_TRUE(guion->cajas.empty());

    Filas(6);
    EXPECT_EQ(lista.lngElementoSeleccionado(), 0); // added rows are not selected
    // Selections add up: choosing 2 after 5 keeps both. The reported single row is the lower one,
    // 2, and the collection receives 2 and then 5 behind its earlier item, in row order and not in
    // the order chosen.
    lista.SeleccionarFila(5);
    lista.SeleccionarFila(2);
    lista.SeleccionarFila(9); // beyond the rows: nothing
    EXPECT_EQ(lista.lngElementoSeleccionado(), 2);
    ASSERT_TRUE(lista.booElementosSeleccionados(sel));
    ASSERT_EQ(sel.Count(), 3);
    EXPECT_EQ(sel.Item(2).lngValor(), 2);
    EXPECT_EQ(sel.Item(3).lngValor(), 5);
    lista.SeleccionarTodos();
    Coleccion todas;
    lista.booElementosSeleccionados(todas);
    EXPECT_EQ(todas.Count(), 6);
    EXPECT_TRUE(guion->cajas.empty());
}

// Clicks and positions count columns from 1, while lngColumnaOrden counts from 0, so a click on
// column 2 reads back as 1.
TEST_F(ListView, OrdenDelControl) {
    Columnas();
    ASSERT_TRUE(lista.booAgregarFila(Fila({"b", "2", ""}), "", -1, false, "", false));
    ASSERT_TRUE(lista.booAgregarFila(Fila({"a", "1", ""}), "", -1, false, "", false));
    // Not sorting itself: the state changes and nothing else.
    lista.OrdenarPorColumna(1, false);
    EXPECT_EQ(lista.lngColumnaOrden(), 0);
    EXPECT_FALSE(lista.booOrdenDescendente());
    // A click on the current sort column reverses the direction; the later click on another column
    // moves the state there and keeps the direction.
    lista.ColumnClick(1);
    EXPECT_TRUE(lista.booOrdenDescendente());
    lista.ColumnClick(2);
    EXPECT_EQ(lista.lngColumnaOrden(), 1);
    EXPECT_TRUE(lista.booOrdenDescendente());
    // The rows stay as they were added and the heading has no mark, even though the state already
    // says column 2, descending.
    EXPECT_EQ(lista.strCelda(1, 1), "b");
    EXPECT_EQ(lista.strCabecera(2), "Nombre");

    // Sorting itself: the rows follow and the sorted heading says how.
    lista.booPermitirOrdenar(true);
    // Column 2 holds "2" for row b and "1" for row a, so ascending order puts a first. Only the
    // sorted heading gets the " +" mark.
    lista.OrdenarPorColumna(2, true);
    EXPECT_FALSE(lista.booOrdenDescendente());
    EXPECT_EQ(lista.strCelda(1, 1), "a");
    EXPECT_EQ(lista.strCabecera(2), "Nombre +");
    EXPECT_EQ(lista.strCabecera(1), "NIF");
    lista.ColumnClick(2);
    EXPECT_EQ(lista.strCelda(1, 1), "b");
    EXPECT_EQ(lista.strCabecera(2), "Nombre -");
}

// A plain widget is no list view, so Conectar raises a box. Later calls on the unconnected list
// still have to answer: adding a column gives false but keeps its record, and the element count is
// 0.
TEST_F(ListView, SinControlDeListaLoDice) {
    clsListView otra;
    QWidget noLista;
    otra.Conectar(&noLista, true, false);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Conectar");
    EXPECT_FALSE(otra.booAgregarColumna("A", 100, 0, true, 0));
    EXPECT_EQ(otra.colColumnas().Count(), 1); // the record is kept
    EXPECT_EQ(otra.lngElementos(), 0);
}

namespace {

// Runs the external pdftotext, which must be installed. "-layout" keeps the columns side by side
// as on the page and the final "-" sends the text to standard output. The checks here are not
// fatal, so a failed run gives whatever text was read, perhaps none.
QString TextoPdf(const QString& strRuta) {
    const QString strPrograma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(strPrograma.isEmpty()) << "pdftotext no está instalado";
    QProcess p;
    p.start(strPrograma, {"-layout", "-enc", "UTF-8", strRuta, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(ListView, ImprimirEnLaImpresoraPDF) {
    const QString strPdf = dir.filePath("PDF");
    // These variables select the PDF printer and its output folder, so they are set before the
    // first call to Imprimir.
    qputenv("ZJ_IMPRESORA", "PDF");
    qputenv("ZJ_CARPETA_PDF", strPdf.toUtf8());
    ASSERT_TRUE(lista.booAgregarColumna("NIF", 1100, 0, true, 0));
    ASSERT_TRUE(lista.booAgregarColumna("OCULTA", 900, 0, true, 0));
    ASSERT_TRUE(lista.booAgregarColumna("Importe", 1150, 1, true, 0));
    ASSERT_TRUE(lista.booAgregarFila(Fila({"12345678Z", "NOSEVE", "1.234,50"}), "", -1, false, "", false));
    ASSERT_TRUE(lista.booAgregarFila(Fila({"B2", "NOSEVE", "5"}), "", -1, false, "", false));
    // One width in characters per column. Zero leaves a column out of the print, which is why
    // OCULTA is visible in the list yet must not appear on paper.
    Coleccion anchos;
    for (int w : {12, 0, 10})
        anchos.booAgregar(Variante(static_cast<int32_t>(w)));

    lista.Imprimir(U("Declarantes de la copia"), anchos, 1, "Courier New", 9);
    // An empty list prints the heading block straight before the closing rule.
    lista.Clear();
    lista.Imprimir(U("Vacía"), anchos, 2, "Courier New", 9);
    // The variables belong to the whole process. They are cleared before the checks, because a
    // fatal check would return and leave them set for later tests.
    qunsetenv("ZJ_IMPRESORA");
    qunsetenv("ZJ_CARPETA_PDF");
    EXPECT_TRUE(guion->cajas.empty());

    // Sorted by name, so the loop below relies on the names following the order of printing: index
    // 0 is the full listing and index 1 the empty one.
    const QStringList pdfs = QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2) << pdfs.join(',').toStdString();
    // The heading line: 5 blanks, each printed heading and a blank, 5 blanks; the rule as long.
    const int lngCabecera = 5 + (12 + 1) + (10 + 1) + 5;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(pdfs[i].toStdString());
        const QString t = TextoPdf(QDir(strPdf).filePath(pdfs[i]));
        QStringList lineas;
        // Blank lines are dropped and the margins trimmed, so the checks index only printed lines
        // and the patterns can start at the first character.
        for (const QString& l : t.split('\n'))
            if (!l.trimmed().isEmpty()) lineas << l.trimmed();
        ASSERT_GE(lineas.size(), 7) << t.toStdString();
        const QString regla(lngCabecera, u'-');
        EXPECT_EQ(lineas[0], regla);
        EXPECT_EQ(lineas[1], U(i == 0 ? "Listado: Declarantes de la copia" : "Listado: Vacía"));
        EXPECT_TRUE(QRegularExpression(R"(^Fecha\s+: \d\d/\d\d/\d{4}$)").match(lineas[2]).hasMatch())
            << lineas[2].toStdString();
        EXPECT_TRUE(QRegularExpression(R"(^Hora\s+: \d\d:\d\d:\d\d$)").match(lineas[3]).hasMatch())
            << lineas[3].toStdString();
        EXPECT_EQ(lineas[4], regla);
        EXPECT_TRUE(QRegularExpression(R"(^NIF\s+Importe$)").match(lineas[5]).hasMatch())
            << lineas[5].toStdString();
        EXPECT_EQ(lineas[6], regla);
        EXPECT_FALSE(t.contains("OCULTA"));
        EXPECT_FALSE(t.contains("NOSEVE"));
        if (i == 0) {
            // Seven lines of heading block, two rows and the closing rule make 10; the empty
            // listing has 7 + 1 = 8.
            ASSERT_EQ(lineas.size(), 10) << t.toStdString();
            // Right-aligned amounts end where their column ends.
            EXPECT_TRUE(QRegularExpression(R"(^12345678Z\s+1\.234,50$)").match(lineas[7]).hasMatch())
                << lineas[7].toStdString();
            EXPECT_TRUE(QRegularExpression(R"(^B2\s+5$)").match(lineas[8]).hasMatch())
                << lineas[8].toStdString();
            // Both lines start in the same column once trimmed, so equal lengths mean that
            // "1.234,50" and "5" end at the same right edge.
            EXPECT_EQ(lineas[7].size(), lineas[8].size());
            EXPECT_EQ(lineas[9], regla);
        } else {
            ASSERT_EQ(lineas.size(), 8) << t.toStdString();
            EXPECT_EQ(lineas[7], regla);
        }
    }
}
