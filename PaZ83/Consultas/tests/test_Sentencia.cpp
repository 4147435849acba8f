// The statement of the criteria: its SQL with placeholders and its bound values, which must open
// on the working database and select the rows the criteria mean; and the checks of the
// definitions, each warning on its own.
#include "PruebaConsultas.h"

#include "ResultadoBD.h"

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using PAZ83::AccesoPruebasConsultas;

namespace {

// Writes each bound value as its type name and its text, joined by a comma and a blank, so one
// comparison checks type, value and order together: an amount typed "1.500,25" must come out as
// "Double(1500.25)". With no values the result is empty.
QString strValores(const std::vector<Variante>& valores) {
    QStringList r;
    for (const Variante& v : valores)
        r << v.strTypeName() + u'(' + v.strCStr() + u')';
    return r.join(QStringLiteral(", "));
}

// The fixed start of every expected statement; a case only adds what follows. The hidden column
// OCULTO is selected like the others.
const QString strSELECT = QStringLiteral(
    "SELECT [ID], [NOMBRE], [FECHA], [NUMERO], [IMPORTE], [IMPORTE4], [OCULTO] FROM [PRUEBA_DATOS]");

// One screen as the user would leave it, and the statement it must give.
struct CasoSentencia {
    const char* nombre;
    // Index of a text box and what is typed in it; boxes not named here stay empty.
    std::vector<std::pair<int, const char*>> cajas;
    std::vector<std::pair<const char*, const char*>> orden; // saved sort order
    // Compared character by character, so it begins with its blank; empty when no criterion and no
    // sort order applies.
    const char* condiciones;                                // what follows the FROM
    const char* valores;
    int filas; // rows it selects
};

class SentenciaConsulta : public PruebaConsultas::PruebaConsultas {};

// The amount cases bracket the fixture's values: from 7 up there are 3 rows, from 0 up 4, from
// -99,99 up 5. The sixth row's amount is null and no comparison selects it. A typed % must arrive
// escaped between the two wildcards, and "12abc" is read as 12, "abc" as 0. In a sort order the
// saved fields go first, spelled as the column is, and the remaining output columns follow in
// their own order.
TEST_F(SentenciaConsulta, CadaCasoDaSuSQLYSusValoresYSeAbre) {
    const std::vector<CasoSentencia> casos = {
        {"text with an apostrophe", {{0, "O'NEILL"}}, {}, " WHERE [NOMBRE] = ?", "String(O'NEILL)", 1},
        {"date", {{1, "01/02/2005"}}, {}, " WHERE [FECHA] = ?", "Date(01/02/2005)", 2},
        {"amount with thousands", {{2, "1.500,25"}}, {}, " WHERE [IMPORTE] >= ?", "Double(1500.25)", 1},
        {"amount with zero decimals", {{2, "7,00"}}, {}, " WHERE [IMPORTE] >= ?", "Double(7)", 3},
        {"zero amount", {{2, "0,00"}}, {}, " WHERE [IMPORTE] >= ?", "Double(0)", 4},
        {"negative amount", {{2, "-99,99"}}, {}, " WHERE [IMPORTE] >= ?", "Double(-99.99)", 5},
        {"amount of four decimals", {{3, "1.234,5678"}}, {}, " WHERE [IMPORTE4] = ?", "Double(1234.5678)", 1},
        {"number", {{4, "2005"}}, {}, " WHERE [NUMERO] = ?", "Long(2005)", 1},
        {"number then letters", {{4, "12abc"}}, {}, " WHERE [NUMERO] = ?", "Long(12)", 0},
        {"letters", {{4, "abc"}}, {}, " WHERE [NUMERO] = ?", "Long(0)", 1},
        {"like", {{5, "GARCIA"}}, {}, " WHERE [NOMBRE] LIKE ? ESCAPE '\\'", "String(%GARCIA%)", 1},
        {"like a typed %", {{5, "%"}}, {}, " WHERE [NOMBRE] LIKE ? ESCAPE '\\'", "String(%\\%%)", 1},
        {"like a typed _", {{5, "_"}}, {}, " WHERE [NOMBRE] LIKE ? ESCAPE '\\'", "String(%\\_%)", 1},
        {"a box of blanks", {{0, "   "}}, {}, "", "", 6},
        {"a box without definition", {{9, "GARCIA"}}, {}, "", "", 6},
        {"two criteria in control order",
         {{2, "1.000,00"}, {5, "GARCIA"}},
         {},
         " WHERE [NOMBRE] LIKE ? ESCAPE '\\' AND [IMPORTE] >= ?",
         "String(%GARCIA%), Double(1000)",
         1},
        {"two sort entries",
         {},
         {{"NOMBRE", "ASC"}, {"importe", "desc"}},
         " ORDER BY [NOMBRE] ASC, [IMPORTE] DESC, [ID], [FECHA], [NUMERO], [IMPORTE4], [OCULTO]",
         "",
         6},
        {"stale sort entries dropped",
         {},
         {{"0", "0"},
          {"NO_EXISTE", "ASC"},
          {"OCULTO", "ASC"},
          {"NOMBRE", "ASC; DROP TABLE PRUEBA_DATOS"},
          {"id", ""}},
         " ORDER BY [ID], [NOMBRE], [FECHA], [NUMERO], [IMPORTE], [IMPORTE4], [OCULTO]",
         "",
         6},
    };
    // One engine and one window serve all the cases, so the loop has to clear both the boxes and
    // the sort order before filling them again.
    auto motor = Motor(QStringLiteral("PRUEBA_DATOS"));
    auto v = Ventana();
    ASSERT_TRUE(motor->booInicializar(*v, *v->lista)) << Cajas().join(u'\n').toStdString();
    for (const CasoSentencia& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        v->Vaciar();
        for (const auto& [i, s] : caso.cajas)
            v->Poner(i, U(s));
        // A reference to the engine's own collection: what is changed here is what the next
        // booGenerar reads.
        Coleccion& orden = AccesoPruebasConsultas::colOrdenConsulta(*motor);
        orden.Vaciar();
        for (const auto& [campo, sentido] : caso.orden) {
            // Each saved sort entry is a collection of its own with the keys CAMPO and TIPO_ORDEN;
            // the outer collection holds the entries without a key, in order of precedence.
            auto e = Coleccion::Nueva();
            e->booAgregar(Variante(U(campo)), QStringLiteral("CAMPO"));
            e->booAgregar(Variante(U(sentido)), QStringLiteral("TIPO_ORDEN"));
            orden.booAgregar(Variante(e));
        }
        QString strSQL, strRecuento;
        std::vector<Variante> valores;
        ASSERT_TRUE(AccesoPruebasConsultas::booGenerar(*motor, *v, strSQL, strRecuento, valores));
        EXPECT_EQ(strSQL, strSELECT + U(caso.condiciones));
        EXPECT_EQ(strValores(valores), U(caso.valores));

        // The count statement takes the same bound values as the listing, so both must agree on
        // the number of rows.
        ZJ05_GESBAS::ErrorBD error;
        auto rst = motor->DtbEscritura->AbrirResultado(strRecuento, valores, error);
        ASSERT_TRUE(rst) << error.strDescripcion.toStdString();
        EXPECT_EQ(rst->Valor(0).lngCLng(), caso.filas);
        // The count's result is let go before the listing is opened.
        rst.reset();
        rst = motor->DtbEscritura->AbrirResultado(strSQL, valores, error);
        ASSERT_TRUE(rst) << error.strDescripcion.toStdString();
        // Walks to the end instead of trusting the count, so a failure while reading a later row
        // shows too.
        int n = 0;
        for (; !rst->booEOF(); ++n)
            ASSERT_TRUE(rst->booMoverSiguiente(error)) << error.strDescripcion.toStdString();
        EXPECT_EQ(n, caso.filas);
    }
    // The table still has its six rows after every case, including the sort entry whose direction
    // carries a DROP TABLE.
    EXPECT_EQ(bd->Valor(QStringLiteral("SELECT COUNT(*) FROM PRUEBA_DATOS")), QStringLiteral("6"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// February has no day 31, so the text has the form of a date but is none. The statement is refused
// with one warning in the engine's language, and a load with the same box leaves the list empty.
TEST_F(SentenciaConsulta, UnaFechaQueNoEsFechaSeDiceYNoSeLee) {
    const std::pair<const char*, const char*> idiomas[] = {
        {"C", "Generar Consulta: La fecha '31/02/2005' no es válida."},
        {"E", "Generar Consulta: '31/02/2005' data ez da zuzena."}};
    for (const auto& [idioma, aviso] : idiomas) {
        SCOPED_TRACE(idioma);
        auto motor = Motor(QStringLiteral("PRUEBA_DATOS"), QString::fromUtf8(idioma));
        auto v = Ventana();
        ASSERT_TRUE(motor->booInicializar(*v, *v->lista));
        v->Poner(1, QStringLiteral("31/02/2005"));
        QString strSQL, strRecuento;
        std::vector<Variante> valores;
        EXPECT_FALSE(AccesoPruebasConsultas::booGenerar(*motor, *v, strSQL, strRecuento, valores));
        EXPECT_EQ(Cajas(), QStringList{QString::fromUtf8(aviso)});
        EXPECT_FALSE(motor->booCargarListView(*v, *v->lista, -1, false));
        EXPECT_EQ(v->lista->model()->rowCount(), 0);
        Cajas(); // forget the load's own report
    }
}

// Each fault of the definitions shows its own warning and no other.
TEST_F(SentenciaConsulta, CadaAvisoDeLaComprobacionSaleSolo) {
    const QString strSel = QString::fromUtf8(
        "Comprobar Campos: Error en la definición de los Campos de Selección o de Acceso a la Base de Datos");
    const QString strSal = QString::fromUtf8(
        "Comprobar Campos: Error en la definición de los Campos de Salida o de Acceso a la Base de Datos");
    struct Caso {
        const char* nombre;
        const char* fuente;
        // Spoils fresh copies of the fixture's definitions before they are stored; left empty when
        // the fault lies in the data source alone.
        std::function<void(std::vector<Seleccion>&, std::vector<Salida>&)> cambio;
        QStringList cajas; // "*" stands for the storage object's own box
    };
    const std::vector<Caso> casos = {
        {"data source missing",
         "NO_EXISTE",
         {},
         {u"*"_s,
          QString::fromUtf8("Existe Tabla: No existe la tabla NO_EXISTE en la Base de Datos de escritura")}},
        {"selection column missing",
         "PRUEBA_DATOS",
         [](auto& sel, auto&) {
             // Box 7 does not exist either, yet only the column is reported: the check of the
             // boxes is not reached once a field has failed.
             sel.push_back({7, "NO_COLUMNA", "TXT", "="});
         },
         {u"*"_s, strSel}},
        {"unknown criterion type", "PRUEBA_DATOS", [](auto& sel, auto&) { sel[0].tipo = "TEXTO"; }, {strSel}},
        {"unknown comparison", "PRUEBA_DATOS", [](auto& sel, auto&) { sel[0].operador = "=="; }, {strSel}},
        {"comparison that is SQL",
         "PRUEBA_DATOS",
         [](auto& sel, auto&) { sel[0].operador = "= 1 OR 1 ="; },
         {strSel}},
        {"output column missing",
         "PRUEBA_DATOS",
         [](auto&, auto& sal) {
             sal.push_back({"NO_COLUMNA", "TXT"});
         },
         {u"*"_s, strSal}},
        {"unknown output type", "PRUEBA_DATOS", [](auto&, auto& sal) { sal[1].tipo = "XX"; }, {strSal}},
        {"two boxes missing",
         "PRUEBA_DATOS",
         [](auto& sel, auto&) {
             // The column is a real one, so only the boxes are at fault, and both are named
             // instead of stopping at the first.
             sel.push_back({7, "NOMBRE", "TXT", "="});
             sel.push_back({8, "NOMBRE", "TXT", "="});
         },
         {QString::fromUtf8("Comprobar Campos: No existe el TextBox de índice 7"),
          QString::fromUtf8("Comprobar Campos: No existe el TextBox de índice 8")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // New copies for each case, so that one case's fault does not reach the next.
        auto sel = SeleccionPrueba();
        auto sal = SalidaPrueba();
        // Calling an empty std::function would throw.
        if (caso.cambio) caso.cambio(sel, sal);
        DefinirPantalla(QStringLiteral("F_PRUEBA"), sel, sal);
        auto motor = Motor(U(caso.fuente));
        auto v = Ventana();
        EXPECT_FALSE(motor->booInicializar(*v, *v->lista));
        QStringList cajas = Cajas();
        // The storage object's own box: whatever it says, it comes first and once.
        if (caso.cajas.value(0) == u"*" && !cajas.isEmpty() && !cajas.first().startsWith(u"Comprobar"_s) &&
            !cajas.first().startsWith(u"Existe"_s))
            cajas[0] = u"*"_s;
        // Compares the whole list, so an extra warning, a missing one or another order fails as
        // well. Where "*" is expected but the first box is one of the engine's own, it was not
        // replaced and the comparison fails.
        EXPECT_EQ(cajas, caso.cajas);
        // Not set up: the list has no columns.
        EXPECT_EQ(v->lista->model() ? v->lista->model()->columnCount() : 0, 0);
    }
}

} // namespace
