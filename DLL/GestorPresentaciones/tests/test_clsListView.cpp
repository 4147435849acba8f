// The list view wrapper over a real QTableView: columns by description, rows, sorting with its
// header marks, the selection, and the column widths in the INI file.
#include "ApoyoPresentaciones.h"
#include "Carpetas.h"
#include "Coleccion.h"
#include "Ini.h"
#include "clsListView.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace ZJ05_GESPRE;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// One value per declared column, hidden ones included, since a row is matched to the columns by
// position. The values go in without keys; the row's own key is a separate argument of
// booAgregarFila.
Coleccion Fila(const QStringList& valores) {
    Coleccion c;
    for (const QString& v : valores)
        c.booAgregar(Variante(v));
    return c;
}

// Read from the model and not from the drawn header, so the sort marks " +" and " -" show up as
// part of the text.
QStringList Cabeceras(const QTableView& t) {
    QStringList l;
    for (int i = 0; i < t.model()->columnCount(); ++i)
        l << t.model()->headerData(i, Qt::Horizontal).toString();
    return l;
}

// The column number is the model's: it starts at 0 and leaves hidden columns out, so with A, B
// (hidden) and C, column 1 is C. Rows come in the model's order, which is how the tests see a
// sort.
QStringList Columna(const QTableView& t, int c) {
    QStringList l;
    for (int r = 0; r < t.model()->rowCount(); ++r)
        l << t.model()->index(r, c).data().toString();
    return l;
}

// Needs at least one row, because it asks the cell in row 0. The mask drops the vertical bits, so
// the result compares directly with AlignLeft, AlignRight or AlignHCenter.
Qt::Alignment Alineacion(const QTableView& t, int c) {
    return Qt::Alignment(t.model()->index(0, c).data(Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
}

// The order of the fields matters at the end of a test: they are destroyed in reverse, so the
// wrapper goes before the table it is connected to, and the temporary folder goes last.
class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        tabla.setObjectName("lstPresentacion");
        // Set before any Conectar, so the default path in the program folder is not taken and the
        // widths stay in the temporary folder.
        lst.strFicheroConfiguracion(dir.filePath("LISTA.INI"));
    }
    // Three columns A, B (hidden) and C, and six rows.
    void Llenar(bool booOrdenar) {
        lst.Conectar(&tabla, true, booOrdenar);
        ASSERT_TRUE(lst.booAgregarColumna("A", 1500, 1, true));
        ASSERT_TRUE(lst.booAgregarColumna("B", 900, 1, false));
        ASSERT_TRUE(lst.booAgregarColumna("C", -1, 1, true));
        // Out of order and with one capital, so that a sort is visible and a case-sensitive one
        // would fail. Keys follow the order of loading: "a" is the second row and has K_2, "F" the
        // third and has K_3.
        const QStringList cs = {"d", "a", "F", "c", "b", "e"};
        for (int i = 0; i < cs.size(); ++i)
            ASSERT_TRUE(lst.booAgregarFila(Fila({QString::number(i + 1), "oculto", cs[i]}),
                                           "K_" + QString::number(i + 1)));
    }
    QTemporaryDir dir;
    QTableView tabla;
    clsListView lst;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(ListView, ColumnaOcultaNoSeVeYSusValoresSeSaltan) {
    lst.Conectar(&tabla, true, false);
    ASSERT_TRUE(lst.booAgregarColumna("A", -1, -1, true));
    ASSERT_TRUE(lst.booAgregarColumna("B", -1, -1, false));
    ASSERT_TRUE(lst.booAgregarColumna("C", -1, -1, true));
    ASSERT_TRUE(lst.booAgregarFila(Fila({"x", "y", "z"}), "K_1"));
    // An empty key is accepted and means a row without one; strClaveFila then gives an empty text.
    ASSERT_TRUE(lst.booAgregarFila(Fila({"u", "v", "w"}), QString()));
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A", "C"}));
    // The header's user data is "K_" and the column's place among the declared ones, from 0. C
    // therefore keeps K_2 although it is the second column shown.
    EXPECT_EQ(tabla.model()->headerData(0, Qt::Horizontal, Qt::UserRole).toString(), "K_0");
    EXPECT_EQ(tabla.model()->headerData(1, Qt::Horizontal, Qt::UserRole).toString(), "K_2");
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"x", "u"}));
    EXPECT_EQ(Columna(tabla, 1), (QStringList{"z", "w"}));
    EXPECT_EQ(lst.strClaveFila(1), "K_1");
    EXPECT_EQ(lst.strClaveFila(2), "");
    EXPECT_TRUE(tabla.selectionModel()->selectedRows().isEmpty()) << "rows come unselected";
    EXPECT_EQ(tabla.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(tabla.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tabla.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(tabla.showGrid());
    EXPECT_TRUE(guion->cajas.empty());

    // A repeated row key and a row short of values are told.
    EXPECT_FALSE(lst.booAgregarFila(Fila({"p", "q", "r"}), "K_1"));
    // The two failures differ: the repeated key adds no row, while the short one returns false but
    // leaves its row in. Hence 2 + 0 + 1 = 3 rows below, and one message for each failure.
    EXPECT_FALSE(lst.booAgregarFila(Fila({"s"}), "K_9"));
    EXPECT_EQ(tabla.model()->rowCount(), 3) << "the short row keeps its first text";
    EXPECT_EQ(guion->cajas.size(), 2u);
    // Empties the rows and their keys but keeps the columns, so rows can be added again without
    // declaring them.
    lst.Clear();
    EXPECT_EQ(tabla.model()->rowCount(), 0);
    EXPECT_EQ(tabla.model()->columnCount(), 2);
    EXPECT_TRUE(lst.booAgregarFila(Fila({"p", "q", "r"}), "K_1")) << "a cleared list forgets its keys";
}

TEST_F(ListView, AlineacionesAnchosYPrimeraColumnaALaIzquierda) {
    Llenar(false);
    // Column A was added with alignment 1, the same as C, yet only C comes out right-aligned.
    EXPECT_EQ(Alineacion(tabla, 0), Qt::AlignLeft) << "the first column stays left-aligned";
    EXPECT_EQ(Alineacion(tabla, 1), Qt::AlignRight);
    EXPECT_EQ(tabla.columnWidth(0), 100); // 1500 twips
    // Columns are counted here from 1 and without the hidden one, so 2 is C, the model's column 1.
    lst.AlineacionColumna(2, 2);
    EXPECT_EQ(Alineacion(tabla, 1), Qt::AlignHCenter);
    lst.AnchoColumna(2, 900);
    EXPECT_EQ(tabla.columnWidth(1), 60);

    // -1 leaves the list's own alignment and width.
    QTableView otra;
    clsListView l2;
    l2.Conectar(&otra, true, false);
    // Taken before any column is added, as the reference for a column given width -1.
    const int intAnchoDefecto = otra.horizontalHeader()->defaultSectionSize();
    l2.booAgregarColumna("A", -1, -1, true);
    l2.booAgregarColumna("B", -1, -1, true);
    l2.booAgregarFila(Fila({"1", "2"}), "");
    EXPECT_EQ(Alineacion(otra, 1), Qt::AlignLeft);
    EXPECT_EQ(otra.columnWidth(1), intAnchoDefecto);
}

TEST_F(ListView, OrdenarPorColumnaConSusMarcas) {
    Llenar(true);
    // lngColumnaOrden counts from 1, while ColumnClick takes the header's index from 0:
    // ColumnClick(1) sorts by column 2.
    EXPECT_EQ(lst.lngColumnaOrden(), 1);
    EXPECT_TRUE(lst.booOrdenAscendente());
    // First click on the first column, already the sorted one: reversed.
    lst.ColumnClick(0);
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A -", "C"}));
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"6", "5", "4", "3", "2", "1"}));
    // Another column keeps the direction; clicking it again reverses it.
    lst.ColumnClick(1);
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A", "C -"}));
    EXPECT_EQ(Columna(tabla, 1), (QStringList{"F", "e", "d", "c", "b", "a"})) << "text order, any case";
    lst.ColumnClick(1);
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A", "C +"}));
    EXPECT_EQ(Columna(tabla, 1), (QStringList{"a", "b", "c", "d", "e", "F"}));
    // The key moves with its row: "a" was loaded second and is now first, so row 1 answers K_2.
    EXPECT_EQ(lst.strClaveFila(1), "K_2");
    // Without reversing, the same column changes nothing.
    lst.OrdenarPorColumna(2, false);
    EXPECT_TRUE(lst.booOrdenAscendente());
    // A click on the list's header reaches the wrapper.
    QTest::mouseClick(tabla.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(tabla.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    // The last direction was ascending and the click is on another column, so the mark is "+" and
    // not "-".
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A +", "C"}));
}

TEST_F(ListView, SinOrdenarElClicCambiaLaColumnaPeroNoLasCabeceras) {
    Llenar(false);
    lst.ColumnClick(1);
    // The first click moves from column 1 to column 2 and keeps the direction; the second finds
    // the column unchanged and reverses it. Both are remembered while sorting is off.
    EXPECT_EQ(lst.lngColumnaOrden(), 2);
    EXPECT_TRUE(lst.booOrdenAscendente());
    lst.ColumnClick(1);
    EXPECT_FALSE(lst.booOrdenAscendente());
    EXPECT_EQ(Cabeceras(tabla), (QStringList{"A", "C"}));
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Switched on, the list takes the sort column and direction it has.
    lst.booPermitirOrdenar(true);
    EXPECT_EQ(Columna(tabla, 1), (QStringList{"F", "e", "d", "c", "b", "a"}));
}

TEST_F(ListView, SeleccionDeFilas) {
    Llenar(false);
    lst.SeleccionarFila(2);
    lst.SeleccionarFila(5);
    // Rows run from 1 to 6, so 0 and 7 select nothing and raise no error.
    lst.SeleccionarFila(0);
    lst.SeleccionarFila(7);
    Coleccion sel;
    sel.booAgregar(Variante("antes"));
    ASSERT_TRUE(lst.booElementosSeleccionados(sel));
    // The selected rows are appended to what the collection held: "antes" stays first, and rows 2
    // and 5 follow as items 2 and 3.
    ASSERT_EQ(sel.Count(), 3);
    EXPECT_EQ(sel.Item(2).lngValor(), 2);
    EXPECT_EQ(sel.Item(3).lngValor(), 5);
    lst.SeleccionarTodos();
    Coleccion todas;
    ASSERT_TRUE(lst.booElementosSeleccionados(todas));
    EXPECT_EQ(todas.Count(), 6);
}

TEST_F(ListView, AnchosDesdeYHaciaElFicheroINI) {
    Llenar(false);
    // C was added with width -1, so its width is whatever the view gives and has to be noted
    // before loading.
    const int intAncho2 = tabla.columnWidth(1);
    // No file: nothing changes.
    QString strFichero;
    lst.CargarConfiguracion(strFichero);
    EXPECT_EQ(strFichero, dir.filePath("LISTA.INI"));
    EXPECT_EQ(tabla.columnWidth(0), 100);
    // A stored 0 leaves the column; 900 twips are 60 pixels.
    QFile f(dir.filePath("LISTA.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sections are numbered from 1 over the visible columns, so Columna2 is C.
    f.write("[Columna1]\r\nAncho=900\r\n[Columna2]\r\nAncho=0\r\n");
    f.close();
    QString strOtro = dir.filePath("LISTA.INI");
    lst.CargarConfiguracion(strOtro);
    EXPECT_EQ(tabla.columnWidth(0), 60);
    EXPECT_EQ(tabla.columnWidth(1), intAncho2);

    // Saved with an empty name: into strFicheroConfiguracion, which the caller's variable gets.
    tabla.setColumnWidth(1, 75);
    QString strVacio;
    lst.GuardarConfiguracion(strVacio);
    EXPECT_EQ(strVacio, dir.filePath("LISTA.INI"));
    Plataforma::DocumentoIni ini;
    ASSERT_TRUE(ini.booCargar(strVacio));
    EXPECT_EQ(ini.strLeer("Configuracion", "Columnas"), "2");
    EXPECT_EQ(ini.strLeer("Columna1", "Ancho"), "900");
    // 75 pixels at 15 twips each are 1125; the 60 pixels of column A go back to the 900 they were
    // read from.
    EXPECT_EQ(ini.strLeer("Columna2", "Ancho"), "1125");
    EXPECT_FALSE(ini.booExisteSeccion("Columna3")) << "the hidden column is no column of the list";
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ListView, ConectarDaElFicheroDeLaCarpetaDelProgramaSiNoHayOtro) {
    QTemporaryDir carpeta;
    Plataforma::FijarCarpetaPrograma(carpeta.path());
    clsListView nueva;
    nueva.Conectar(&tabla, true, false);
    // The default name is the table's object name with ".INI", in the program folder.
    EXPECT_EQ(nueva.strFicheroConfiguracion(), carpeta.path() + "/lstPresentacion.INI");
    // A path set before stays.
    lst.Conectar(&tabla, true, false);
    EXPECT_EQ(lst.strFicheroConfiguracion(), dir.filePath("LISTA.INI"));
    // The program folder is not part of the wrapper and would outlive this test, pointing at a
    // temporary folder that is deleted on return.
    Plataforma::FijarCarpetaPrograma(QString());
}
