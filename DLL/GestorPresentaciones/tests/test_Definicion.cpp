// The selection definition and the declarations query, on SQLite: the fields of a definition of the
// tests' own, their columns by language, alignments and the initial sort order, the list query with
// its bound filters and its order, the amounts in screen form, the printed cells, and the common
// value check.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "Impresion.h"
#include "clsGesPresentacion.h"

#include <QSqlDatabase>

#include <map>

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// The fields of the tests: a column that falls back to the field's name (NIF), a Basque column
// that falls back to the Spanish one (NOMBRE), one of each language (DESCR), a number (EJERCICIO,
// first sort key), an amount whose position 1 comes second and is ignored, and a field not shown
// that is right-aligned in its row and second sort key.
const QStringList kCampos = {
    "('nif ', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '0', '', '', 'NIF', 'IFZ', '', 1)",
    "('NOMBRE', 'STR', '12', 'i', 'Nombre', 'Izena', 's', 'S', '0', 'nombre', '', 'Nombre', 'Izena', '', 2)",
    "('DESCR', 'STR', '6', 'C', 'Descripción', 'Deskribapena', 'S', 'N', '0', 'DES_C', 'DES_E', 'Des', "
    "'Desk', '', 3)",
    "('EJERCICIO', 'LNG', '4', 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', '1', '', '', 'Ejer', 'Ekit', '', 4)",
    "('TOTAL', 'CUR', '12', 'D', 'Total', 'Guztira', 'S', 'S', '1', '', '', 'Total', 'Guztira', ' importe ', "
    "5)",
    "('OCULTO', 'STR', '3', 'D', 'Oculto', 'Ezkutua', 'N', 'S', '2', '', '', 'Oc', 'Ez', '', 6)",
};

// The OCULTO letters are out of step with the insertion order, so sorting by EJERCICIO and then
// OCULTO gives B2 (2004), C3 (w), A1 (x), D4 (z). The amounts are texts, and only the first is not
// zero once rounded to cents. The doubled apostrophes are SQL escapes: the stored name is O'Brien.
const QStringList kDecl = {
    "CREATE TABLE DECL (NIF TEXT, NOMBRE TEXT, DES_C TEXT, DES_E TEXT, EJERCICIO INTEGER, TOTAL TEXT, OCULTO "
    "TEXT)",
    "INSERT INTO DECL VALUES ('A1', 'Ana', 'uno', 'bat', 2005, '1234.5', 'x')",
    "INSERT INTO DECL VALUES ('B2', 'O''Brien', 'dos', 'bi', 2004, '0', 'y')",
    "INSERT INTO DECL VALUES ('C3', 'O''Brien Hijos', 'tres', 'hiru', 2005, '', 'w')",
    "INSERT INTO DECL VALUES ('D4', 'Zoe', 'cuatro', 'lau', 2005, '-0.004', 'z')",
};

// Sistema() is not called here, so the working database holds just the DECL table, and the
// definition has the six fields of kCampos and no combos.
class Definicion : public ::testing::Test {
protected:
    void SetUp() override {
        ApoyoSel::DefinicionPropia(esc.strBDL, kCampos, {});
        PruebaBD::Ejecutar(esc.strBDW, kDecl);
    }
    // DECL takes the place of the default list source. If the load fails, the recorded message
    // texts go into the test output, since no box is shown on screen.
    std::unique_ptr<clsGesPresentacion> Cargado(const QString& strIdioma = "C") {
        auto gp = esc.Gestor(strIdioma, "DECL");
        EXPECT_TRUE(gp->booCargarConfiguracion(esc.strBDL))
            << ApoyoPre::Textos(guion.guion()).join(" | ").toStdString();
        return gp;
    }
    Escenario esc;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

// Names are stored trimmed and in capitals ('nif ' becomes NIF), and the letters for alignment and
// visibility are accepted in either case.
TEST_F(Definicion, CamposColumnasPorIdiomaAlineacionYOrdenInicial) {
    struct Esperado {
        const char* campo;
        const char* columnaCas;
        const char* columnaEus;
        int32_t alineacion;
        bool visible;
    };
    // The alignment letters I, D and C come out as 0, 1 and 2. OCULTO is D in its row but must
    // report 0, because a field that is not shown does not keep its alignment.
    const Esperado esperados[] = {
        {"NIF", "NIF", "NIF", 0, true},       {"NOMBRE", "NOMBRE", "NOMBRE", 0, true},
        {"DESCR", "DES_C", "DES_E", 2, true}, {"EJERCICIO", "EJERCICIO", "EJERCICIO", 2, true},
        {"TOTAL", "TOTAL", "TOTAL", 1, true}, {"OCULTO", "OCULTO", "OCULTO", 0, false},
    };
    for (const QString strIdioma : {"C", "E"}) {
        // A new manager for each language: a second load on the same instance fails on the field
        // names it already holds.
        auto gp = Cargado(strIdioma);
        ASSERT_EQ(gp->colCampos().Count(), 6);
        int i = 0;
        for (const Esperado& e : esperados) {
            SCOPED_TRACE(e.campo);
            const auto c = gp->colCampos().Item(++i);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->strNombre, e.campo);
            EXPECT_EQ(c->strCampoTabla(), strIdioma == "C" ? e.columnaCas : e.columnaEus);
            EXPECT_EQ(c->lngColAlignment(), e.alineacion);
            EXPECT_EQ(c->booVisible, e.visible);
        }
        EXPECT_EQ(gp->colCampos().Item(3)->strDescripcion, strIdioma == "C" ? "Descripción" : "Deskribapena");
        EXPECT_EQ(gp->colCampos().Item(3)->strTitulo, strIdioma == "C" ? "Des" : "Desk");
        // Two fields ask for position 1: the first in definition order takes it.
        QStringList orden;
        for (const auto& c : gp->colOrden())
            orden << c->strNombre;
        // TOTAL also asked for position 1 and is left out altogether, not moved to a later place.
        // OCULTO is a sort key although it is not visible.
        EXPECT_EQ(orden, QStringList({"EJERCICIO", "OCULTO"}));
        // The text for the user is built from the descriptions in the chosen language, not from
        // the shorter column titles.
        EXPECT_EQ(gp->strListaOrdenacion(), strIdioma == "C" ? "Ejercicio, Oculto" : "Ekitaldia, Ezkutua");
    }
    EXPECT_TRUE(guion.guion().cajas.empty());
}

// Each case checks the statement's text first and then the rows it brings. A value that is not a
// number on a numeric field adds no condition, so all four rows return; a text value is compared
// whole, so one that matches no name returns none.
TEST_F(Definicion, ConsultaConFiltrosEnlazadosYOrden) {
    struct Caso {
        const char* nombre;
        std::map<QString, QString> filtros;
        bool booConOrden;
        QStringList nifs;
        bool booWhere;
    };
    // Exact equality is why O'Brien finds B2 but not C3, "O'Brien Hijos". Numbers are trimmed
    // before the check, so " 2004 " counts; decimals with a point are accepted and 2005.0 equals
    // the stored 2005, while a decimal comma or an exponent makes the filter disappear.
    const Caso casos[] = {
        {"sin filtros ni orden", {}, false, {"A1", "B2", "C3", "D4"}, false},
        {"orden inicial", {}, true, {"B2", "C3", "A1", "D4"}, false},
        {"apóstrofo exacto", {{"NOMBRE", "O'Brien"}}, false, {"B2"}, true},
        {"texto que intenta escapar", {{"NOMBRE", "x' OR '1'='1"}}, false, {}, true},
        {"coma decimal no es número", {{"EJERCICIO", "1,5"}}, false, {"A1", "B2", "C3", "D4"}, false},
        {"exponente no es número", {{"EJERCICIO", "1e3"}}, false, {"A1", "B2", "C3", "D4"}, false},
        {"texto no es número", {{"EJERCICIO", "2005 OR 1=1"}}, false, {"A1", "B2", "C3", "D4"}, false},
        {"número con blancos", {{"EJERCICIO", " 2004 "}}, false, {"B2"}, true},
        {"dos condiciones, una de un campo oculto",
         {{"EJERCICIO", "2005"}, {"OCULTO", "x"}},
         true,
         {"A1"},
         true},
        {"número con decimales", {{"EJERCICIO", "2005.0"}}, false, {"A1", "C3", "D4"}, true},
    };
    auto gp = Cargado();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // One manager serves all the cases, so every field is set each time, to empty when the
        // case does not name it; otherwise a filter would carry over into the next case.
        for (const auto& c : gp->colCampos())
            c->strValorSeleccion =
                caso.filtros.count(c->strNombre) ? caso.filtros.at(c->strNombre) : QString();
        // A case without order empties the list for those that follow, so an ordered case must
        // rebuild it. The second case already needs this, as the first one leaves the order empty.
        // The rebuilt order equals the initial one of the definition.
        if (!caso.booConOrden) {
            gp->colOrden().Vaciar();
        } else if (gp->colOrden().Count() == 0) {
            gp->colOrden().booAgregar(gp->colCampos().Item("EJERCICIO"), "EJERCICIO");
            gp->colOrden().booAgregar(gp->colCampos().Item("OCULTO"), "OCULTO");
        }
        std::vector<Variante> valores;
        // The statement is asked for separately only to look at its text; values to be bound come
        // back in the vector. booCargarDeclaraciones takes no statement from here and works from
        // the manager's own filters and order.
        const QString strSQL = gp->strSQL_SELECT(valores);
        EXPECT_EQ(strSQL.contains(" WHERE "), caso.booWhere) << strSQL.toStdString();
        EXPECT_EQ(strSQL.contains(" ORDER BY "), caso.booConOrden) << strSQL.toStdString();
        EXPECT_FALSE(strSQL.contains("Brien")) << "a filter value written into the statement";
        ASSERT_TRUE(gp->booCargarDeclaraciones());
        EXPECT_EQ(ApoyoSel::Nifs(*gp), caso.nifs);
    }
    EXPECT_TRUE(guion.guion().cajas.empty());
    // The table is still there: nothing the filters held reached the statement.
    gp->colOrden().Vaciar();
    for (const auto& c : gp->colCampos())
        c->strValorSeleccion.clear();
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    EXPECT_EQ(gp->colDeclaraciones().Count(), 4);
}

TEST_F(Definicion, FilasConImportesEnFormaDePantallaEnSuSitio) {
    auto gp = Cargado();
    // Without sort keys the rows are expected as inserted, so the lists below can be compared by
    // position.
    gp->colOrden().Vaciar();
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    // 1234.5 gains its grouping and two decimals. The other three are 0, an empty text and -0.004,
    // which rounds to zero, and all of them show as an empty text.
    EXPECT_EQ(ApoyoSel::Nifs(*gp, "TOTAL"), QStringList({"1.234,50", "", "", ""}));
    // The invisible field is fetched too; the amount keeps its key and its place.
    const auto fila = gp->colDeclaraciones().Item(1).colValor();
    ASSERT_TRUE(fila);
    QStringList claves;
    // A row is keyed by the table's column, not by the field's name: DESCR appears as DES_C here
    // and as DES_E in the Basque list. Code that reads a row must therefore ask for the column of
    // the current language.
    for (int i = 1; i <= fila->Count(); ++i)
        claves << fila->strClave(i);
    EXPECT_EQ(claves, QStringList({"NIF", "NOMBRE", "DES_C", "EJERCICIO", "TOTAL", "OCULTO"}));
    EXPECT_EQ(fila->Item("OCULTO").strCStr(), "x");
    // Values are not trimmed, and the Basque list reads the Basque column.
    auto gpEus = Cargado("E");
    gpEus->colOrden().Vaciar();
    ASSERT_TRUE(gpEus->booCargarDeclaraciones());
    EXPECT_EQ(ApoyoSel::Nifs(*gpEus, "DES_E"), QStringList({"bat", "bi", "hiru", "lau"}));
}

// A cell always has exactly the field's length. Longer values lose their end (abcdefg in 5 gives
// abcde) and shorter ones are filled with blanks. When centring, an odd blank goes to the right:
// ab in 5 has three to share, one before and two after. An empty value still fills its width, and
// length 0 gives an empty cell.
TEST_F(Definicion, CeldasDelListadoCortadasYRellenadas) {
    struct Caso {
        int32_t longitud;
        const char* alineacion;
        const char* valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {5, "I", "abcdefg", "abcde"}, {5, "D", " ab", "   ab"}, {5, "C", "ab", " ab  "},
        {4, "C", "ab", " ab "},       {0, "I", "abc", ""},      {3, "I", "", "   "},
    };
    clsCampoConsulta c;
    for (const Caso& caso : casos) {
        c.lngLongitud = caso.longitud;
        c.strAlinecion = caso.alineacion;
        EXPECT_EQ(c.strValorFormateado(caso.valor), caso.esperado) << caso.valor << " " << caso.alineacion;
    }
}

TEST_F(Definicion, ValorComunDeLasFilas) {
    auto gp = Cargado();
    // Builds a selection of one-column rows. The key is a parameter so that the last check can
    // pass rows that lack the field asked for.
    auto filas = [](const QStringList& valores, const QString& strClave = "NIF") {
        Coleccion c;
        for (const QString& v : valores) {
            auto f = Coleccion::Nueva();
            f->booAgregar(Variante(v), strClave);
            c.booAgregar(Variante(f));
        }
        return c;
    };
    // With no rows or a single one there is nothing to differ, so the value counts as common.
    EXPECT_TRUE(gp->booComprobarCampoComun("NIF", filas({})));
    EXPECT_TRUE(gp->booComprobarCampoComun("NIF", filas({"x"})));
    // Neither the field's name nor the values depend on case, and blanks around a value are
    // ignored: "a1", " A1 " and "A1" are one value.
    EXPECT_TRUE(gp->booComprobarCampoComun("nif", filas({"a1", " A1 ", "A1"})));
    EXPECT_FALSE(gp->booComprobarCampoComun("NIF", filas({"A1", "A1", "B2"})));
    EXPECT_TRUE(guion.guion().cajas.empty());
    // The two values are equal, but the rows have no NIF. That is an error with its own message,
    // unlike a plain difference, which returns false silently.
    EXPECT_FALSE(gp->booComprobarCampoComun("NIF", filas({"A1", "A1"}, "OTRO")));
    EXPECT_EQ(guion.guion().cajas.size(), 1u);
}

// Column and table names become part of the statement's text, as SQL cannot bind them like filter
// values, so each must be a plain name. A bad column drops its field when the definition loads; a
// bad list source is caught when the statement is built.
TEST_F(Definicion, NombresDeColumnaQueNoSonNombresSeRechazan) {
    ApoyoSel::DefinicionPropia(
        esc.strBDL,
        {"('NIF', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '0', 'NIF FROM DECL; DROP TABLE DECL; --', '', "
         "'NIF', "
         "'IFZ', '', 1)",
         "('NOMBRE', 'STR', '9', 'I', 'N', 'I', 'S', 'S', '0', '', '', 'N', 'I', '', 2)"},
        {});
    // The manager is taken directly from the scenario because Cargado() expects the load to
    // succeed.
    auto gp = esc.Gestor("C", "DECL");
    EXPECT_FALSE(gp->booCargarConfiguracion(esc.strBDL));
    ASSERT_FALSE(guion.guion().cajas.empty());
    EXPECT_EQ(guion.guion().cajas.front().strTitulo, "Cargar Valores de Campo");
    // The field left out, the others loaded.
    EXPECT_EQ(gp->colCampos().Count(), 1);
    // Nor may the list source be anything but a name.
    gp->strConsulta("DECL WHERE 1=1");
    std::vector<Variante> valores;
    // An empty statement is how strSQL_SELECT reports the refusal, along with its message.
    EXPECT_TRUE(gp->strSQL_SELECT(valores).isEmpty());
    EXPECT_EQ(guion.guion().cajas.back().strTitulo, "strSQL_SELECT");
    gp->strConsulta("DECL");
    // The same manager works again once the source is a name, using the one field that did load,
    // and the table still has its four rows.
    EXPECT_TRUE(gp->booCargarDeclaraciones());
    EXPECT_EQ(gp->colDeclaraciones().Count(), 4);
}

TEST_F(Definicion, CampoRepetidoOColumnaQueFaltaDejanFueraSuFila) {
    // The second name differs only in case and a leading blank, so once normalised it is NIF
    // again. The first row keeps the name and the second is left out.
    ApoyoSel::DefinicionPropia(
        esc.strBDL,
        {"('NIF', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '0', '', '', 'NIF', 'IFZ', '', 1)",
         "(' nif', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '0', '', '', 'NIF', 'IFZ', '', 2)"},
        {});
    auto gp = esc.Gestor("C", "DECL");
    // The load returns false even though one field was loaded: a false result does not mean that
    // the field list is empty.
    EXPECT_FALSE(gp->booCargarConfiguracion(esc.strBDL));
    EXPECT_EQ(gp->colCampos().Count(), 1);
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Campos");
    // A second load of the same instance fails on the names it already holds.
    EXPECT_FALSE(gp->booCargarConfiguracion(esc.strBDL));

    // A definition without one of its columns: every row says so, none loads.
    PruebaBD::Ejecutar(esc.strBDL, {"ALTER TABLE PRESENTACION_CAMPOS DROP COLUMN FORMATEO"});
    // The repeated load above may have left boxes of its own; they are cleared so that the count
    // below belongs to gp2 alone.
    guion.guion().cajas.clear();
    auto gp2 = esc.Gestor("C", "DECL");
    EXPECT_FALSE(gp2->booCargarConfiguracion(esc.strBDL));
    EXPECT_EQ(gp2->colCampos().Count(), 0);
    // One message for each of the two rows of the definition: a row that fails does not stop the
    // reading of the next.
    ASSERT_EQ(guion.guion().cajas.size(), 2u);
    for (const auto& caja : guion.guion().cajas) {
        EXPECT_EQ(caja.strTitulo, "Cargar Valores de Campo");
        EXPECT_TRUE(caja.strTexto.contains("'FORMATEO'")) << caja.strTexto.toStdString();
    }
}
