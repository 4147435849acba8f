// The grid controller over the system's definitions database (with a list object, its
// mapping, its grid interface and a format added) and a table of rows, driven through the real
// object manager, SQL manager and screen manager: loads, reselection, headers in both
// languages, filters, column settings and dependent controls; and the grid itself.
#include "ApoyoControladorGrid.h"

#include <QApplication>
#include <QElapsedTimer>

using namespace ApoyoGrid;

TEST_F(ControladorGrid, EmptyListShowsHeaderAndOneBlankSelectedRowAndDisablesDependents) {
    Cargar();
    Dependientes();
    Inicializar();
    ventana.grdLista->setRows(6); // what an earlier load left
    ventana.grdLista->setTextMatrix(5, 1, "resto");
    ctl.CargarGrid(orden);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
    EXPECT_EQ(ctl.Datos.Count(), 0);
    EXPECT_EQ(ctl.lngFilas(), 0);
    // An empty list still takes two grid rows, the header in row 0 and one blank row in row 1, so
    // Rows() cannot tell an empty list from a list of one record; lngFilas() can.
    ASSERT_EQ(ventana.grdLista->Rows(), 2);
    EXPECT_EQ(ventana.grdLista->Cols(), 7);
    EXPECT_EQ(FilaGrid(1), QStringList(7, QString()));
    EXPECT_EQ(FilaGrid(0).first(), "NIF del perceptor");
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 1);
    EXPECT_FALSE(ventana.cmdModificar->isEnabled());
    // Of the two cmd buttons only index 1 follows the list, so index 0 staying enabled shows that
    // a dependency reaches one element and not the whole array.
    EXPECT_FALSE(ventana.cmd[1]->isEnabled());
    EXPECT_TRUE(ventana.cmd[0]->isEnabled());
}

TEST_F(ControladorGrid, ThreeRowsFillTheGridInQueryOrderWithTypedRecordsAndEnableDependents) {
    CargarTres();
    Dependientes();
    Inicializar();
    // Disabled by hand first, so that finding them enabled at the end can only be the work of the
    // load.
    ventana.cmdModificar->setEnabled(false);
    ventana.cmd[1]->setEnabled(false);
    Coleccion descendente;
    // An order is a collection with one entry for each column, and each entry is itself a
    // collection keyed by CAMPO and TIPO_ORDEN. Descending by NIF puts 33333333P in row 1 and
    // 11111111H in row 3.
    auto o = Coleccion::Nueva();
    o->booAgregar(Variante("C1_NIF"), "CAMPO");
    o->booAgregar(Variante("DESC"), "TIPO_ORDEN");
    descendente.booAgregar(Variante(o));
    ctl.CargarGrid(descendente);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
    ASSERT_EQ(ctl.lngFilas(), 3);
    EXPECT_EQ(strNif(1), "33333333P");
    EXPECT_EQ(strNif(3), "11111111H");
    // Datos counts from 1, so item n is the record shown in grid row n, below the header.
    const auto rec = ctl.Datos.Item(3).colValor();
    // The amount is held in ten-thousandths: 1234567895000 / 10000 = 123456789.50, which the grid
    // shows as "123.456.789,50". The record keeps the typed value, not the cell's text.
    EXPECT_EQ(rec->Item("IMPORTE"), Variante(Moneda::DesdeDiezmilesimas(1234567895000)));
    EXPECT_EQ(rec->Item("CODIGO"), Variante(int32_t{7}));
    // Header and three rows, no trailing empty row; cells as the interface formats them.
    ASSERT_EQ(ventana.grdLista->Rows(), 4);
    EXPECT_EQ(FilaGrid(3),
              (QStringList{"11111111H", "ARANA LOPEZ, IKER", "A", "123.456.789,50", "185,18", "2005", "7"}));
    EXPECT_EQ(FilaGrid(2)[4], "0,00");
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 1);
    EXPECT_EQ(ventana.grdLista->Row(), 1);
    // Column 6 is the last of seven: the selection runs over the whole row, not just the cell
    // under the cursor.
    EXPECT_EQ(ventana.grdLista->ColSel(), 6);
    EXPECT_TRUE(booDependientesHabilitados());
    // The view shows what the grid holds.
    const QAbstractItemModel* m = ventana.grdLista->model();
    // The model leaves the fixed row out, so grid row n is model row n - 1: four grid rows give
    // three model rows, and grid row 3 is read below as model row 2.
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), U("Importe íntegro"));
    EXPECT_EQ(m->data(m->index(2, 3)).toString(), "123.456.789,50");

    // A second load of an emptied table disables them again.
    PruebaBD::Ejecutar(bd, {"DELETE FROM PERCEPTORES_LISTA"});
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 0);
    EXPECT_EQ(ventana.grdLista->Rows(), 2);
    EXPECT_FALSE(booDependientesHabilitados());
}

TEST_F(ControladorGrid, HeadersComeFromTheObjectDescriptionsInEitherLanguage) {
    CargarTres();
    Inicializar();
    ctl.CargarGrid(orden);
    EXPECT_EQ(FilaGrid(0), (QStringList{"NIF del perceptor", "Apellidos y nombre", U("Clave de percepción"),
                                        U("Importe íntegro"), "Retenciones", "Ejercicio", U("Código")}));
    // The language is read at each load, so changing it needs a new CargarGrid but no second
    // Inicializar.
    ctl.strIdioma = "E";
    ctl.CargarGrid(orden);
    EXPECT_EQ(FilaGrid(0), (QStringList{"Hartzailearen IFZ", "Abizenak eta izena", "Hartzearen gakoa",
                                        "Osoko zenbatekoa", "Atxikipenak", "Ekitaldia", "Kodea"}));
    EXPECT_EQ(ventana.grdLista->model()->headerData(0, Qt::Horizontal).toString(), "Hartzailearen IFZ");
}

TEST_F(ControladorGrid, TheRecordAskedForIsSelectedAgainAfterAReload) {
    CargarTres();
    Inicializar();
    // Fields are given by their position in the record, counted from 1. They can be added after
    // Inicializar, as here, or before it, as the table of cases further down does.
    ctl.AddCampoSeleccion(1); // the NIF, first value of a loaded record
    ctl.ValoresSeleccion_RESET();
    ctl.ValoresSeleccion_ADD(Variante("22222222J"));
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 2);
    EXPECT_EQ(strNif(ctl.lngFilaSeleccionada()), "22222222J");

    // A row added in front moves the record down; the reload finds it there.
    PruebaBD::Ejecutar(bd, {strInsertar({"00000001R", "ABAD, ANA", "A", "1", "0", 2005, 1})});
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 4);
    // The search goes by value and not by remembered row number: the new row sorts ahead of the
    // others and pushes 22222222J from row 2 to row 3.
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 3);
    EXPECT_EQ(strNif(3), "22222222J");
    EXPECT_EQ(ventana.grdLista->Row(), 3);
    EXPECT_EQ(ventana.grdLista->Col(), 0);
    EXPECT_EQ(ventana.grdLista->ColSel(), 6);

    // Gone from the list: the first row.
    PruebaBD::Ejecutar(bd, {"DELETE FROM PERCEPTORES_LISTA WHERE C1_NIF = '22222222J'"});
    ctl.CargarGrid(orden);
    // A value that is not found is no error: the selection falls back to row 1 and nothing is
    // reported.
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 1);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
}

TEST_F(ControladorGrid, SelectionValuesCompareAsValues) {
    CargarTres();
    Inicializar();
    struct Caso {
        const char* nombre;
        // Positions in the record, counted from 1; each one pairs with the value at the same index
        // in valores.
        std::vector<int16_t> campos;
        std::vector<Variante> valores;
        int32_t lngEsperada;
    };
    // The records in order hold code 7, year 2005; code 12, year 2005; code 12, year 2004. Code 12
    // alone stops at the first match, row 2, and adding year 2004 moves it to row 3. An integer
    // equals an amount of the same value but not the text '12', text is compared with its case,
    // and a different number of fields and values matches nothing. Row 1 is the fallback in those
    // cases.
    const Caso casos[] = {
        {"sin columnas", {}, {}, 1},
        {"dos columnas, un valor", {1, 3}, {Variante("33333333P")}, 1},
        {"codigo 12 (numero)", {7}, {Variante(int32_t{12})}, 2},
        {"codigo '12' (texto)", {7}, {Variante("12")}, 1},
        {"codigo 12 como importe", {7}, {Variante(Moneda::DesdeEntero(12))}, 2},
        {"dos columnas", {7, 6}, {Variante(int32_t{12}), Variante(int32_t{2004})}, 3},
        {"texto con otra caja", {1}, {Variante("33333333p")}, 1},
        {"sin coincidencia", {7}, {Variante(int32_t{99})}, 1},
    };
    for (const Caso& c : casos) {
        // A new controller for each case, because fields and values accumulate in the one they are
        // added to.
        clsControladorGrid otro;
        for (int16_t n : c.campos)
            otro.AddCampoSeleccion(n);
        for (const Variante& v : c.valores)
            otro.ValoresSeleccion_ADD(v);
        otro.Inicializar(gp, sql, *origen, objetos, ventana, kConexion, kObjeto, "C", *ventana.grdLista);
        otro.CargarGrid(orden);
        EXPECT_EQ(otro.lngFilaSeleccionada(), c.lngEsperada) << c.nombre;
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
}

TEST_F(ControladorGrid, FoundRowBelowTheVisiblePartBecomesTheTopRow) {
    QStringList s;
    // The NIF is padded with zeros to nine digits so that text order equals numeric order; row n
    // then holds code n, and the code searched for is also the expected row.
    for (int i = 1; i <= 200; ++i)
        s << QStringLiteral("INSERT INTO PERCEPTORES_LISTA VALUES ('%1', 'N', 'A', 1, 0, 2005, %2)")
                 .arg(i, 9, 10, QChar('0'))
                 .arg(i);
    Cargar(s);
    // Which rows are visible depends on the real size of the grid, so the window has to be sized,
    // shown and laid out before the load.
    ventana.resize(600, 300);
    ventana.show();
    QApplication::processEvents();
    Inicializar();
    ctl.AddCampoSeleccion(7);
    ctl.ValoresSeleccion_ADD(Variante(int32_t{150}));
    ctl.CargarGrid(orden, true);
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 150);
    EXPECT_TRUE(ventana.grdLista->RowIsVisible(150));
    EXPECT_EQ(ventana.grdLista->TopRow(), 150);
    // Visible already: no scrolling.
    ventana.grdLista->setTopRow(1);
    ctl.ValoresSeleccion_RESET();
    ctl.ValoresSeleccion_ADD(Variante(int32_t{2}));
    ctl.CargarGrid(orden, true);
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 2);
    EXPECT_EQ(ventana.grdLista->TopRow(), 1);
    // Without the flag the grid does not scroll to it.
    ctl.ValoresSeleccion_RESET();
    ctl.ValoresSeleccion_ADD(Variante(int32_t{180}));
    ctl.CargarGrid(orden, false);
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 180);
    // Row 180 is selected but out of sight: selecting a row does not scroll by itself, only the
    // flag does.
    EXPECT_FALSE(ventana.grdLista->RowIsVisible(180));
}

TEST_F(ControladorGrid, ConditionsFilterTheListAndAnEmptyValueFiltersNothing) {
    CargarTres();
    // No column is given here: Inicializar fills it in from the property. It does so once, so a
    // condition added later has to bring its own.
    ctl.AddCondicionConsulta("CLAVE", "=", Variante("A"));
    Inicializar();
    ctl.CargarGrid(orden);
    ASSERT_EQ(ctl.lngFilas(), 2);
    EXPECT_EQ(strNif(2), "33333333P");
    // Conditions added from now on name their column themselves.
    ctl.AddCondicionConsulta("EJERCICIO", ">=", Variante(int32_t{2005}), "C6_EJERCICIO");
    // Conditions are joined with AND: of the two records with key A, 33333333P is from 2004 and
    // drops out.
    ctl.CargarGrid(orden);
    ASSERT_EQ(ctl.lngFilas(), 1);
    EXPECT_EQ(strNif(1), "11111111H");
    // Lower case does not remove the upper-case property's condition.
    ctl.RemoveCondicionConsulta("clave");
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 1);
    ctl.RemoveCondicionConsulta("CLAVE");
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 2);
    ctl.RemoveCondicionConsulta("EJERCICIO");
    // No record has an empty name, so a literal comparison would return nothing; three rows show
    // that the condition was left out of the query.
    ctl.AddCondicionConsulta("NOMBRE", "=", Variante(QString()), "C2_NOMBRE");
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 3);
    // A quote in a value stays inside its literal.
    ctl.RemoveCondicionConsulta("NOMBRE");
    // If the quote closed the literal, the OR would hold for every record and the list would show
    // three rows instead of none.
    ctl.AddCondicionConsulta("NOMBRE", "=", Variante("X' OR '1'='1"), "C2_NOMBRE");
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 0);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
}

TEST_F(ControladorGrid, ConditionFaultsAreReportedAndLeaveAnEmptyList) {
    CargarTres();
    Dependientes();
    // Naming the column before Inicializar is reported, since that step would fill it in, but the
    // condition stays in force.
    ctl.AddCondicionConsulta("CLAVE", "=", Variante("B"), "C3_CLAVE");
    Inicializar();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Inicialización del Grid ..."));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("'C3_CLAVE'"));
    ctl.CargarGrid(orden);
    ASSERT_EQ(ctl.lngFilas(), 1); // the condition kept its own column
    EXPECT_EQ(strNif(1), "22222222J");
    // Emptied so that the first box checked below belongs to the next load.
    guion->cajas.clear();

    // Without a column after Inicializar the query cannot be built.
    ctl.AddCondicionConsulta("NIF", "=", Variante("11111111H"));
    ctl.CargarGrid(orden);
    EXPECT_EQ(ctl.lngFilas(), 0);
    EXPECT_EQ(ventana.grdLista->Rows(), 2);
    // A query that cannot be built ends like an empty list, with the blank row and the dependents
    // disabled, so no records of the earlier load stay on show.
    EXPECT_FALSE(booDependientesHabilitados());
    ASSERT_FALSE(guion->cajas.empty());
    EXPECT_EQ(guion->cajas[0].strTitulo, "Generar CONSULTA");
}

TEST_F(ControladorGrid, ColumnSettingsHideAndAlignAndAnUnknownColumnIsReported) {
    CargarTres();
    // AddColumna takes the column counted from 1, then the width and the alignment; the grid
    // counts from 0, so column 3 here is column 2 below. Width 0 hides it.
    ctl.AddColumna(3, 0, 1);
    ctl.AddColumna(4, 1500, 7);
    // The list has seven columns. The ninth gives one report and does not stop the other two
    // settings from being applied.
    ctl.AddColumna(9, 1000, 0);
    Inicializar();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Columnas del grid");
    ctrlGridFlex& g = *ventana.grdLista;
    EXPECT_EQ(g.ColWidth(2), 0);
    EXPECT_EQ(g.ColAlignment(2), 1);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.ColWidth(3), 1500);
    EXPECT_EQ(g.ColAlignment(3), 7);
    // The grid gives back the width as it was set, while the view works in pixels: 1500 / 15 =
    // 100.
    EXPECT_EQ(g.columnWidth(3), 100);
    // Settings added afterwards are never applied.
    ctl.AddColumna(1, 0, 0);
    ctl.CargarGrid(orden);
    // Column 1 was given width 0 after Inicializar, yet it keeps its width, because a load does
    // not read the settings again.
    EXPECT_GT(g.ColWidth(0), 0);
    // The view keeps the settings across the load's reset.
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.columnWidth(3), 100);
    EXPECT_EQ(g.model()->data(g.model()->index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
}

namespace {

// The real SQL manager, except that the rows of some NIFs do not convert.
struct SQLQueFalla {
    // Held by reference, so the real manager has to outlive this object.
    const ZJ05_GesSQL::clsGestorConexSQL& real;
    QStringList nifs;
    // Mutable because booBAS_MEM is const and still has to count its failures.
    mutable int lngFallos = 0;
    // There is no base class: the controller takes this object for the methods it has, so their
    // names and parameters must keep matching the calls the controller makes.
    QString strNombreCampoBas(const QString& c, const QString& o, const QString& p) const {
        return real.strNombreCampoBas(c, o, p);
    }
    bool booGenerarCONSULTA(const QString& c, const Coleccion& v, const Coleccion& o, const Coleccion& w,
                            const ZJ05_GESOBJ::clsgestorObjetos& g, QString& sql) const {
        return real.booGenerarCONSULTA(c, v, o, w, g, sql);
    }
    bool booBAS_MEM(const QString& c, const Coleccion& fila, Coleccion& mem,
                    const ZJ05_GESOBJ::clsgestorObjetos& g) const {
        // Item 1 is the first column of the row, the NIF. On a failure mem is left untouched.
        if (nifs.contains(fila.Item(1).strCStr())) {
            ++lngFallos;
            return false;
        }
        return real.booBAS_MEM(c, fila, mem, g);
    }
};

} // namespace

TEST_F(ControladorGrid, ARowThatDoesNotConvertStopsTheLoadWithOneReport) {
    QStringList s;
    for (const auto& p : kTres)
        s << strInsertar(p);
    s << strInsertar({"44444444A", "X", "A", "1", "0", 2005, 1})
      << strInsertar({"55555555K", "Y", "A", "1", "0", 2005, 1});
    Cargar(s);
    Dependientes();
    // Every such row would fail the same way: one report, not one per row.
    SQLQueFalla falla{sql, {"22222222J", "44444444A", "55555555K"}};
    ctl.Inicializar(gp, falla, *origen, objetos, ventana, kConexion, kObjeto, "C", *ventana.grdLista);
    ctl.CargarGrid(orden);
    // Three of the five rows would fail; a count of one shows that the load stopped at the first.
    // 33333333P comes after it and is not loaded either, although it would convert.
    EXPECT_EQ(falla.lngFallos, 1);
    ASSERT_EQ(guion->cajas.size(), 1u) << Cajas().join('\n').toStdString();
    EXPECT_EQ(guion->cajas[0].strTitulo, "Carga de una lista");
    EXPECT_EQ(guion->cajas[0].strTexto,
              U("La fila 2 de 5 no se ha podido leer; la lista se queda en las filas anteriores."));
    EXPECT_EQ(ctl.lngFilas(), 1);
    // Here the two rows are the header and one real record, not the header and the blank row of an
    // empty list.
    EXPECT_EQ(ventana.grdLista->Rows(), 2);
    EXPECT_EQ(strNif(1), "11111111H");
}

TEST_F(ControladorGrid, ALoadAskedForWhileOneRunsIsIgnored) {
    CargarTres();
    Inicializar();
    int lngLlamadas = 0;
    // A handler of the grid's own signals that reloads.
    QObject::connect(ventana.grdLista->model(), &QAbstractItemModel::modelReset, [&] {
        ++lngLlamadas;
        // Runs inside the outer load, while the model is being reset. If it were not ignored, it
        // would reset the model again and call this handler without end.
        ctl.CargarGrid(orden);
    });
    ctl.CargarGrid(orden);
    EXPECT_EQ(lngLlamadas, 1);
    EXPECT_EQ(ctl.lngFilas(), 3);
    EXPECT_EQ(ventana.grdLista->Rows(), 4);
}

TEST_F(ControladorGrid, LoadWithoutInicializarIsReportedNotCrashed) {
    Cargar();
    ctl.CargarGrid(orden);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Grid");
    EXPECT_EQ(ctl.lngFilas(), 0);
    // Zero means that no row was ever selected; an empty list loaded after Inicializar gives 1,
    // its blank row.
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 0);
}

// More rows than a 16-bit row number reaches, loaded in one pass.
TEST_F(ControladorGrid, FortyThousandRowsLoadInOnePass) {
    Cargar({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
            "INSERT INTO PERCEPTORES_LISTA SELECT printf('%09d', i), 'PERCEPTOR ' || i, 'A', i * 1.25, i * "
            "0.15, "
            "2005, i FROM n"});
    ventana.resize(800, 400);
    ventana.show();
    QApplication::processEvents();
    Inicializar();
    ctl.AddCampoSeleccion(7);
    // 33000 lies beyond 32767, the largest signed 16-bit number, so a narrower row number anywhere
    // in the search or the scrolling would show up here.
    ctl.ValoresSeleccion_ADD(Variante(int32_t{33000}));
    ctl.CargarGrid(orden, true);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
    ASSERT_EQ(ctl.lngFilas(), 40000);
    EXPECT_EQ(ventana.grdLista->Rows(), 40001);
    EXPECT_EQ(ventana.grdLista->model()->rowCount(), 40000);
    EXPECT_EQ(ventana.grdLista->TextMatrix(40000, 0), "000040000");
    // 40000 x 1.25 = 50000, so the last record is checked by its amount as well as by its NIF.
    EXPECT_EQ(ventana.grdLista->TextMatrix(40000, 3), "50.000,00");
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 33000);
    EXPECT_EQ(strNif(33000), "000033000");
    EXPECT_EQ(ventana.grdLista->TopRow(), 33000);
}

// ---------------------------------------------------------------------------------------------
// The grid

TEST(ctrlGridFlex, AddItemRemoveItemAndTheCursorBehaveAsTheGridDid) {
    ctrlGridFlex g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    g.setCols(3);
    EXPECT_TRUE(g.AddItem("a\tb\tc\td", 1)); // the fourth cell has no column
    // After the first insertion the rows are the header, "a" and the blank one. Index 3 equals the
    // row count, which is allowed and appends; index 9 below is past it and is refused.
    EXPECT_TRUE(g.AddItem("x", 3));
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 2), "c");
    EXPECT_EQ(g.TextMatrix(3, 0), "x");
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    EXPECT_FALSE(g.AddItem("y", 9));
    EXPECT_FALSE(g.RemoveItem(0)); // fixed
    EXPECT_TRUE(g.RemoveItem(1));
    // The first removal took "a" and this one takes the blank row that moved up to 1, which leaves
    // "x" as the only row that is not fixed.
    EXPECT_TRUE(g.RemoveItem(1));
    EXPECT_FALSE(g.RemoveItem(1)); // the last non-fixed row stays
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "x");
    // Row and Col collapse the selection onto the cursor.
    g.setRows(5);
    EXPECT_TRUE(g.setRow(2));
    EXPECT_TRUE(g.setRowSel(4));
    EXPECT_TRUE(g.setColSel(2));
    // Setting the column alone also brings RowSel back from 4 to the cursor's row, 2.
    EXPECT_TRUE(g.setCol(1));
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);
    // With five rows the last index is 4. Setters refuse an index out of range and return false,
    // while the getters below answer with a fixed value, 0 for the width and -1 for the alignment.
    EXPECT_FALSE(g.setRow(5));
    EXPECT_FALSE(g.setColWidth(3, 100));
    EXPECT_EQ(g.ColWidth(3), 0);
    EXPECT_EQ(g.ColAlignment(3), -1);
    // Text is the cell under the cursor; row 0 is the header.
    g.setRow(0);
    g.setCol(2);
    g.setText("Cabecera");
    EXPECT_EQ(g.model()->headerData(2, Qt::Horizontal).toString(), "Cabecera");
    // Without redraw nothing shows until it is on again.
    g.setRedraw(false);
    g.AddItem("nueva", 1);
    g.setRedraw(true);
    // Five rows and the inserted one make six, less the fixed row.
    EXPECT_EQ(g.model()->rowCount(), 5);
    EXPECT_EQ(g.model()->data(g.model()->index(0, 0)).toString(), "nueva");
}

TEST(ctrlGridFlex, UserMovesReportTheNewCursor) {
    ctrlGridFlex g;
    g.setCols(2);
    g.AddItem("a\tb", 1);
    g.AddItem("c\td", 2);
    int cambios = 0;
    QObject::connect(&g, &ctrlGridFlex::SelChange, [&] { ++cambios; });
    // Moves the view's own current cell, as a click or a key would. Model row 1 is grid row 2,
    // since the model has no header row.
    g.setCurrentIndex(g.model()->index(1, 1));
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.RowSel(), 2);
    clsControladorGrid::SeleccionarFilaGrid(g, 1);
    EXPECT_EQ(cambios, 1); // the program's own moves are not the user's
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.ColSel(), 1);
    // Both cells of the row are selected in the view too, so what the user sees agrees with Row
    // and ColSel.
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 2);
}
