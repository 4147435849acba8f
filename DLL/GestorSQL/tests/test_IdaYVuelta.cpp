// Value records saved through the generated statements into a database, read back and turned
// into value records again: the system's own definitions, mapping and working database.
#include "ApoyoSQL.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"

using namespace ApoyoSQL;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using ZJ05_GESBAS::clsInterfazAlmacDAO36;
using ZJ05_GESOBJ::clsgestorObjetos;
using ZJ05_GesSQL::clsGestorConexSQL;

namespace {

// Sets up two databases in a temporary folder: one supplies the object definitions and the
// mapping, the other takes the generated statements. dir is declared first, so it is destroyed
// last, after the databases that live in it.
struct Sistema {
    QTemporaryDir dir;
    clsInterfazAlmacDAO36 definiciones, trabajo;
    clsgestorObjetos objetos;
    clsGestorConexSQL sql;

    Sistema() {
        const QString r = ConstruirBD(dir, CarpetaDatos() + "/PAZ83R05", "PAZ83R05.MDB");
        const QString w = ConstruirBD(dir, CarpetaDatos() + "/PAZ83W05", "PAZ83W05.MDB");
        EXPECT_TRUE(definiciones.booConectar(r, false, true));
        EXPECT_TRUE(trabajo.booConectar(w, false, false));
        // Both managers load from the definitions database through this one source; the working
        // database plays no part in the load.
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(definiciones);
        EXPECT_TRUE(objetos.booCargarGestorObjetos(origen));
        EXPECT_TRUE(sql.booCargarConexiones(origen));
    }
    ~Sistema() {
        // This body runs before the members are destroyed, so both files are closed by the time
        // QTemporaryDir removes the folder.
        trabajo.CerrarBD();
        definiciones.CerrarBD();
    }
    // Runs the statements in list order and stops at the first failure, with the earlier ones
    // already executed.
    bool booEjecutar(const Coleccion& sentencias) {
        for (const Variante& s : sentencias)
            if (!trabajo.booEjecutarSQL(s.strValor(), true, true)) return false;
        return true;
    }
    // SELECT of the connection by the keys the set holds, then its first row copied into the set.
    bool booLeer(const char* conexion, Coleccion& conjunto) {
        // Just the first statement is run and the first row copied, so this suits connections of
        // one table. The set must already hold the key, since the SELECT takes its condition from
        // there.
        Coleccion sentencias, filas;
        if (!sql.booGenerarSELECT(conexion, conjunto, objetos, sentencias)) return false;
        // Finding no row counts as a failure, so a true result means that a row was found and
        // copied.
        if (!trabajo.booRecuperarDatosSQL(sentencias.Item(1).strValor(), filas) || filas.Count() == 0)
            return false;
        // The set shares its records with the caller, so the values copied here show up in the
        // record the test put into the set.
        return sql.booBAS_MEM(conexion, *filas.Item(1).colValor(), conjunto, objetos);
    }
};

// Builds a filled withholder record that the test then saves, reads back and compares. Fields not
// listed here keep what booCrearObjeto gave them.
std::shared_ptr<Coleccion> Retenedor(clsgestorObjetos& o) {
    auto r = Coleccion::Nueva();
    o.booCrearObjeto("RETENEDOR", *r);
    // The values are picked to break careless SQL: apostrophes in the name and street, an Ñ, and
    // "04801", which would lose its zero if it were handled as a number. NUMERO and MUNICIPIO_COD
    // are integers among the texts.
    const std::pair<const char*, Variante> valores[] = {
        {"NIF", Variante("12345678Z")},
        {"NOMBRE", Variante(U("O'NEILL IBAÑEZ, MAITE"))},
        {"SIGLAS", Variante("CL")},
        {"VIA", Variante(U("Kale Nagusia 'Zaharra'"))},
        {"NUMERO", Variante(int32_t{12})},
        {"LETRA", Variante("B")},
        {"PISO", Variante("3")},
        {"MANO", Variante("IZ")},
        {"PROVINCIA", Variante("BIZKAIA")},
        {"PROVINCIA_COD", Variante("48")},
        {"MUNICIPIO", Variante("BILBAO")},
        {"MUNICIPIO_COD", Variante(int32_t{20})},
        {"CP", Variante("04801")},
        {"TIPO", Variante("C")},
        {"TIPO_CONTACTO", Variante("O")},
        {"NOM_CONTACTO", Variante("ANE ETXEBERRIA")},
        {"TEL_CONTACTO", Variante("944000000")},
        {"NIFREPRESENTK4R", Variante("00000001R")},
        {"NOMBREREPRESENTK4R", Variante("JON")},
    };
    for (const auto& [p, v] : valores)
        EXPECT_TRUE(o.AsignarValor("RETENEDOR", p, v, *r)) << p;
    return r;
}

// Fields are matched by key rather than position. Comparing the counts as well catches fields that
// b has and a lacks. EXPECT rather than ASSERT lets one run list every field that differs.
void EsperarIguales(const Coleccion& a, const Coleccion& b) {
    EXPECT_EQ(a.Count(), b.Count());
    for (auto it = a.begin(); it != a.end(); ++it)
        EXPECT_EQ(*it, b.Item(it.strClave())) << it.strClave().toStdString();
}

} // namespace

// Checks the shipped mapping against both sides it joins: the tables of the working database and
// the properties known to the object manager.
TEST(IdaYVuelta, ElDisenoDeLaBaseDeTrabajoCoincideConElMapeo) {
    GuionDialogosActivo g;
    Sistema s;
    Coleccion diseno;
    s.sql.DiseñoBaseDatos(diseno);
    EXPECT_EQ(diseno.Count(), 10); // one record per connection of the shipped mapping
    EXPECT_TRUE(s.trabajo.booValidarDiseñoBaseDatos(diseno));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    // Every mapped property is a property of its object.
    for (const char* c : {"DATOS_PRESENTADOR", "DATOS_PERSONA_PRESENTADOR", "DATOS_RETENEDOR",
                          "DATOS_PERSONA_RETENEDOR", "DATOS_PERSONA"}) {
        const auto* con = s.sql.pConexion(c);
        ASSERT_TRUE(con) << c;
        // The loop below looks at Tabla(0) alone, so a second table would go unchecked without
        // this.
        ASSERT_EQ(con->lngNumeroTablas(), 1) << c;
        const auto& t = con->Tabla(0);
        int claves = 0;
        for (int32_t j = 0; j < t.lngNumeroCampos(); ++j) {
            const auto& campo = t.Campo(j);
            // booClave adds 1 for a key column and 0 for another, so the total is the number of
            // key columns; the check after the loop wants exactly one.
            claves += campo.booClave();
            EXPECT_FALSE(s.objetos.strTipoMemoria(campo.strObjeto(), campo.strPropiedad()).isEmpty())
                << c << " " << campo.strPropiedad().toStdString();
        }
        EXPECT_EQ(claves, 1) << c;
    }
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}

// Follows one withholder through insert, read, update, repeated insert and delete. The steps build
// on each other: each one relies on the rows left by the one before.
TEST(IdaYVuelta, UnRetenedorSeGuardaSeLeeYVuelveIgual) {
    GuionDialogosActivo g;
    Sistema s;
    const auto original = Retenedor(s.objetos);
    // The set refers to the same record as original, so later changes to *original reach the
    // UPDATE without building the set again.
    Coleccion valores = Conjunto({{"RETENEDOR", original}});
    Coleccion sentencias;
    // The withholder is spread over two connections. Both inserts are appended to one list, so the
    // person row is written first.
    ASSERT_TRUE(s.sql.booGenerarINSERT("DATOS_PERSONA_RETENEDOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.sql.booGenerarINSERT("DATOS_RETENEDOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.booEjecutar(sentencias));

    // Read back into a new record with only the key, as the record classes load.
    auto leido = Coleccion::Nueva();
    s.objetos.booCrearObjeto("RETENEDOR", *leido);
    s.objetos.AsignarValor("RETENEDOR", "NIF", Variante("12345678z"),
                           *leido); // the key without regard to case
    Coleccion conjunto = Conjunto({{"RETENEDOR", leido}});
    // The two reads fill different fields of the same record, and both find their row by the NIF
    // assigned above. The full comparison holds only after both.
    ASSERT_TRUE(s.booLeer("DATOS_RETENEDOR", conjunto));
    ASSERT_TRUE(s.booLeer("DATOS_PERSONA_RETENEDOR", conjunto));
    EsperarIguales(*original, *leido);
    EXPECT_EQ(leido->Item("NOMBRE").strValor(), U("O'NEILL IBAÑEZ, MAITE"));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // The stored texts, seen by an independent reader.
    const QString w = s.dir.filePath("PAZ83W05.MDB");
    // The 04801 shows that the postal code kept its leading zero, and the single apostrophe that
    // the doubling in the literal did not reach the stored text.
    EXPECT_EQ(
        Sqlite3(w, "SELECT NOMBRE || '|' || NUMERO || '|' || CP || '|' || MUN_COD FROM PERSONAS;").trimmed(),
        U("O'NEILL IBAÑEZ, MAITE|12|04801|20"));
    // The C is the TIPO assigned in Retenedor; the other three columns were not assigned there.
    // quote() turns a NULL date into the text NULL, since in SQLite joining a bare NULL with ||
    // would make the whole result NULL.
    EXPECT_EQ(Sqlite3(w, "SELECT TIPO || EJERCICIO || DESTINO || quote(FECHA) FROM RETENEDOR;").trimmed(),
              "C2005-NULL");

    // Update: changed values come back; emptied ones come back empty.
    s.objetos.AsignarValor("RETENEDOR", "NOMBRE", Variante("D'ARTAGNAN"), *original);
    // Zero and the empty text are the edge values of an update: the record read back must hold 0
    // and not the old 12, and no telephone instead of 944000000.
    s.objetos.AsignarValor("RETENEDOR", "NUMERO", Variante(int32_t{0}), *original);
    s.objetos.AsignarValor("RETENEDOR", "TEL_CONTACTO", Variante(QString()), *original);
    sentencias.Vaciar();
    ASSERT_TRUE(s.sql.booGenerarUPDATE("DATOS_PERSONA_RETENEDOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.sql.booGenerarUPDATE("DATOS_RETENEDOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.booEjecutar(sentencias));
    // The record is laid out again and given just its key, so the comparison rests on what the
    // second read brings and not on values left from the first.
    s.objetos.booCrearObjeto("RETENEDOR", *leido);
    s.objetos.AsignarValor("RETENEDOR", "NIF", Variante("12345678Z"), *leido);
    ASSERT_TRUE(s.booLeer("DATOS_RETENEDOR", conjunto));
    ASSERT_TRUE(s.booLeer("DATOS_PERSONA_RETENEDOR", conjunto));
    EsperarIguales(*original, *leido);

    // A second insert of the same withholder is a duplicate key.
    sentencias.Vaciar();
    // The generator does not look at stored rows, so it can produce this insert; the refusal comes
    // from the database when it runs.
    s.sql.booGenerarINSERT("DATOS_RETENEDOR", valores, s.objetos, sentencias);
    // This failure is expected and is told through the return value and booClaveDuplicada. The
    // last check of the test also requires that it opened no message box.
    EXPECT_FALSE(s.trabajo.booEjecutarSQL(sentencias.Item(1).strValor(), false, false));
    EXPECT_TRUE(s.trabajo.booClaveDuplicada());

    // Delete: the withholder goes, the person stays.
    sentencias.Vaciar();
    ASSERT_TRUE(s.sql.booGenerarDELETE("DATOS_RETENEDOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.booEjecutar(sentencias));
    // The two counts come back on separate lines: no withholders, one person. Deleting through
    // DATOS_RETENEDOR therefore leaves the row written through DATOS_PERSONA_RETENEDOR.
    EXPECT_EQ(Sqlite3(w, "SELECT COUNT(*) FROM RETENEDOR; SELECT COUNT(*) FROM PERSONAS;").trimmed(), "0\n1");
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}

// Saves a submitter across its two tables, reads the person part back under another object name,
// and then tries to save with an empty key.
TEST(IdaYVuelta, ElPresentadorYSuPersona) {
    GuionDialogosActivo g;
    Sistema s;
    auto pre = Coleccion::Nueva();
    s.objetos.booCrearObjeto("PRESENTADOR", *pre);
    s.objetos.AsignarValor("PRESENTADOR", "NIF", Variante("B12345674"), *pre);
    s.objetos.AsignarValor("PRESENTADOR", "NOMBRE", Variante("GESTORIA 'LA BUENA' SL"), *pre);
    s.objetos.AsignarValor("PRESENTADOR", "NOM_CONTACTO", Variante("ANE"), *pre);
    Coleccion valores = Conjunto({{"PRESENTADOR", pre}});
    Coleccion sentencias;
    // The order of the submitter's save: person insert, submitter insert, submitter update, person update.
    ASSERT_TRUE(s.sql.booGenerarINSERT("DATOS_PERSONA_PRESENTADOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.sql.booGenerarINSERT("DATOS_PRESENTADOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.sql.booGenerarUPDATE("DATOS_PRESENTADOR", valores, s.objetos, sentencias));
    ASSERT_TRUE(s.sql.booGenerarUPDATE("DATOS_PERSONA_PRESENTADOR", valores, s.objetos, sentencias));
    // Item counts from 1, so this is the submitter's own insert. The test never assigned
    // COD_PRESENTADOR or TIPO_CONTACTO, so their values were in the record from its creation,
    // while the unassigned telephone becomes NULL. The columns stand in alphabetical order, as the
    // mapping is sorted by CAMPO.
    EXPECT_EQ(sentencias.Item(2).strValor(), "INSERT INTO [PRESENTADOR] ([COD_PRESENTADOR], [NIF], "
                                             "[NOM_CONTACTO], [TEL_CONTACTO], [TIPO_CONTACTO]) "
                                             "VALUES ('PRESENTADOR', 'B12345674', 'ANE', NULL, 'P')");
    ASSERT_TRUE(s.booEjecutar(sentencias));

    // The person record: a "PRESENTADOR" layout read as "PERSONA" through DATOS_PERSONA.
    auto persona = Coleccion::Nueva();
    s.objetos.booCrearObjeto("PRESENTADOR", *persona);
    s.objetos.AsignarValor("PERSONA", "NIF", Variante("B12345674"), *persona);
    // The key "PERSONA" in the set is what DATOS_PERSONA looks for; the layout underneath may come
    // from another object as long as it has the mapped properties.
    Coleccion conjunto = Conjunto({{"PERSONA", persona}});
    ASSERT_TRUE(s.booLeer("DATOS_PERSONA", conjunto));
    EXPECT_EQ(persona->Item("NOMBRE").strValor(), "GESTORIA 'LA BUENA' SL");
    // NUMERO was never assigned, and it must come back as the integer 0 rather than as an empty
    // value.
    EXPECT_EQ(persona->Item("NUMERO"), Variante(int32_t{0}));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // An empty key cannot be stored: the database refuses the insert, the generator the update.
    s.objetos.AsignarValor("PRESENTADOR", "NIF", Variante(QString()), *pre);
    sentencias.Vaciar();
    // The generator accepts an INSERT with an empty key and the database turns it down. An UPDATE
    // is different: it would run without touching a row, so the generator itself has to refuse it.
    ASSERT_TRUE(s.sql.booGenerarINSERT("DATOS_PERSONA_PRESENTADOR", valores, s.objetos, sentencias));
    EXPECT_FALSE(s.trabajo.booEjecutarSQL(sentencias.Item(1).strValor(), false, false));
    EXPECT_FALSE(s.sql.booGenerarUPDATE("DATOS_PERSONA_PRESENTADOR", valores, s.objetos, sentencias));
    // A single title is expected, so the refused insert just before it opened no box.
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Generar Update"}));
}

// Sends each kind of value through INSERT, SELECT and the row copy, using a small table, object
// and mapping made for this test alone.
TEST(IdaYVuelta, TodosLosTiposDeValorEnUnaTablaDePrueba) {
    GuionDialogosActivo g;
    QTemporaryDir dir;
    const QString bd = dir.filePath("PRUEBA.MDB");
    Sqlite3(bd,
            "CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B TEXT, C NUMERIC, D TEXT, E TEXT, F INTEGER);");
    clsgestorObjetos o;
    // Memory type and column type differ on purpose for two properties: D is BOO in memory and TXT
    // in the mapping, E is STR in memory and FEC in the mapping. Both therefore need converting in
    // each direction.
    Cargar(o, {Fila({{"OBJETO", "X"}, {"ORDEN", "1"}, {"CAMPO", "A"}, {"TIPO", "LNG"}}),
               Fila({{"OBJETO", "X"}, {"ORDEN", "2"}, {"CAMPO", "B"}, {"TIPO", "STR"}, {"NUM", "50"}}),
               Fila({{"OBJETO", "X"}, {"ORDEN", "3"}, {"CAMPO", "C"}, {"TIPO", "CUR"}, {"NUM", "4"}}),
               Fila({{"OBJETO", "X"}, {"ORDEN", "4"}, {"CAMPO", "D"}, {"TIPO", "BOO"}}),
               Fila({{"OBJETO", "X"}, {"ORDEN", "5"}, {"CAMPO", "E"}, {"TIPO", "STR"}, {"NUM", "10"}}),
               Fila({{"OBJETO", "X"}, {"ORDEN", "6"}, {"CAMPO", "F"}, {"TIPO", "LNG"}})});
    OrigenMapeo mapeo;
    // All six rows share connection C and table T, so they load as one connection with one table.
    // The S on column A makes it the sole key, and the SELECT finds its row by it.
    mapeo.filas = {{"C", "T", "A", "S", "X", "A", "NUM"}, {"C", "T", "B", "", "X", "B", "TXT"},
                   {"C", "T", "C", "", "X", "C", "NUM"},  {"C", "T", "D", "", "X", "D", "TXT"},
                   {"C", "T", "E", "", "X", "E", "FEC"},  {"C", "T", "F", "", "X", "F", "NUM"}};
    clsGestorConexSQL sql;
    ASSERT_TRUE(sql.booCargarConexiones(mapeo));
    clsInterfazAlmacDAO36 almac;
    ASSERT_TRUE(almac.booConectar(bd, false, false));

    // The cases cover quotes, a negative amount (-123456789 ten-thousandths is -12345.6789), a
    // leap day and integers at the edge of 32 bits. The middle case is all empty, zero or false,
    // where NULL and zero could be mixed up.
    const Variante casos[][5] = {
        {Variante(U("it's ''quoted'' ñ")), Variante(Moneda::DesdeDiezmilesimas(-123456789)), Variante(true),
         Variante("31-12-2005"), Variante(int32_t{-2147483647})},
        {Variante(QString()), Variante(Moneda()), Variante(false), Variante(QString()), Variante(int32_t{0})},
        {Variante("x"), Variante(Moneda::DesdeDiezmilesimas(99999999999999)), Variante(false),
         Variante("29-02-2004"), Variante(int32_t{2147483647})},
    };
    int32_t clave = 0;
    for (const auto& caso : casos) {
        auto rec = Coleccion::Nueva();
        o.booCrearObjeto("X", *rec);
        // The keys run 1, 2, 3, one for each case, because the table keeps the earlier rows.
        o.AsignarValor("X", "A", Variante(++clave), *rec);
        const char* props[] = {"B", "C", "D", "E", "F"};
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(o.AsignarValor("X", props[i], caso[i], *rec));
        Coleccion valores = Conjunto({{"X", rec}});
        Coleccion sentencias;
        ASSERT_TRUE(sql.booGenerarINSERT("C", valores, o, sentencias));
        ASSERT_TRUE(almac.booEjecutarSQL(sentencias.Item(1).strValor(), true, true));
        sentencias.Vaciar();
        ASSERT_TRUE(sql.booGenerarSELECT("C", valores, o, sentencias));
        Coleccion filas;
        ASSERT_TRUE(almac.booRecuperarDatosSQL(sentencias.Item(1).strValor(), filas));
        // From the second case on the table holds several rows, so a single result shows that the
        // key condition was applied.
        ASSERT_EQ(filas.Count(), 1);
        auto leido = Coleccion::Nueva();
        // This record gets no key: the SELECT has already run, so A too has to come back from the
        // row for the comparison to hold.
        o.booCrearObjeto("X", *leido);
        Coleccion destino = Conjunto({{"X", leido}});
        ASSERT_TRUE(sql.booBAS_MEM("C", *filas.Item(1).colValor(), destino, o));
        EsperarIguales(*rec, *leido);
    }
    EXPECT_EQ(Sqlite3(bd, "SELECT B FROM T WHERE A = 1;").trimmed(), U("it's ''quoted'' ñ"));
    // Dates go in as day-month-year and are stored as year-month-day: 31-12-2005 becomes
    // 2005-12-31. The blank line is the empty date of the second case.
    EXPECT_EQ(Sqlite3(bd, "SELECT E FROM T ORDER BY A;").trimmed(), "2005-12-31\n\n2004-02-29");
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    almac.CerrarBD();
}
