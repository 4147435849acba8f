// The declaration record: kept in its withholder's row; its total and summary mark; the list of
// the withholder's recipients.
#include "ApoyoRegistros.h"
#include "clsDeclaracion.h"
#include "clsRetenedor.h"

using namespace ApoyoRegistros;
using PAZ83::clsDeclaracion;

namespace {

// Field names of DEC_Z83 for the twelve months, so that a test can fill the whole year in one
// loop.
const char* const kMeses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                              "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

// Fixture that stores a withholder before the test body runs, since the declaration is read from
// and written to that withholder's row. The tests pass `retenedor` on as the key.
class Declaracion : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        // A fatal failure inside the base SetUp returns from that function only, so it is checked
        // here before the database is used.
        if (HasFatalFailure()) return;
        // This fills `retenedor`, which the tests dereference. A fatal failure in SetUp keeps the
        // test body from running with a null pointer.
        ASSERT_TRUE(booRetenedorGrabado(retenedor, "A48000001", "EMPRESA SA"));
    }
    std::shared_ptr<Coleccion> retenedor;
    clsDeclaracion dec;
};

TEST_F(Declaracion, SeGrabaEnLaFilaDelRetenedorYSeCarga) {
    Coleccion d;
    ASSERT_TRUE(dec.booBAS_MEM(d, *retenedor)) << "the row the withholder's save made";
    // Nothing has been saved through `dec` yet, so the year and the zero total come from what
    // saving the withholder left in the row.
    EXPECT_EQ(Entero(d, "DEC_Z83", "EJERCICIO"), 2005);
    EXPECT_EQ(Importe(d, "DEC_Z83", "TOTAL"), Moneda());

    auto nueva = Compartido(d);
    Poner(*nueva, "DEC_Z83", "ENERO", Variante(M("1234.5678")));
    Poner(*nueva, "DEC_Z83", "DICIEMBRE", Variante(M("-0.01")));
    Poner(*nueva, "DEC_Z83", "ACCESO", Variante(U("S")));
    // TOTAL and TIPO_RESUMEN are not set by hand: Calcular derives them before the save. 1234.5678
    // - 0.01 gives the 1234.5578 read back below, with four decimals kept, and a total that is not
    // zero brings the mark "S".
    dec.Calcular(*nueva, false);
    // The save needs both records: DEC_Z83 holds the values, and RETENEDOR says whose row takes
    // them.
    Coleccion set = Conjunto({{"DEC_Z83", nueva}, {"RETENEDOR", retenedor}});
    ASSERT_TRUE(dec.booMEM_BAS(set, false, U("C")));
    Coleccion cargada;
    ASSERT_TRUE(dec.booBAS_MEM(cargada, *retenedor));
    EXPECT_EQ(Importe(cargada, "DEC_Z83", "ENERO"), M("1234.5678"));
    EXPECT_EQ(Importe(cargada, "DEC_Z83", "DICIEMBRE"), M("-0.01"));
    EXPECT_EQ(Importe(cargada, "DEC_Z83", "TOTAL"), M("1234.5578"));
    EXPECT_EQ(Texto(cargada, "DEC_Z83", "TIPO_RESUMEN"), U("S"));
    EXPECT_EQ(Texto(cargada, "DEC_Z83", "ACCESO"), U("S"));
    // Still one row: the save changed the withholder's row and did not add another.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("1"));

    // Checked before the failing saves, so that a message found later can only come from them.
    EXPECT_TRUE(Cajas().isEmpty());

    // A withholder that is not stored: nothing found, nothing written, and the save says so in
    // the user's language instead of answering as if it had been saved.
    Coleccion otro = Registro("RETENEDOR", {{"NIF", Variante(U("B'4800002"))}});
    // The NIF holds an apostrophe, so the failed load and saves also run with a quote inside the
    // key.
    Coleccion d2;
    EXPECT_FALSE(dec.booBAS_MEM(d2, otro));
    EXPECT_EQ(Texto(d2, "DEC_Z83", "TIPO_RESUMEN"), QString());
    Coleccion set2 = Conjunto({{"DEC_Z83", Compartido(d2)}, {"RETENEDOR", Compartido(otro)}});
    // The expected wording is read from the definitions database over a connection of its own, so
    // the test keeps no copy of the texts.
    const ConexionPrueba definiciones(RutaDefiniciones());
    for (const char* idioma : {"C", "E"}) {
        EXPECT_FALSE(dec.booMEM_BAS(set2, false, U(idioma)));
        EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("1"));
        // "E" selects the TXT_EUS column and the other language, "C", selects TXT_CAS.
        const QString strEsperado = definiciones.Valor(
            QStringLiteral("SELECT %1 FROM MENSAJES WHERE OBJETO='CLS' AND CODIGO=20")
                .arg(*idioma == 'E' ? QStringLiteral("TXT_EUS") : QStringLiteral("TXT_CAS")));
        // Without this check a missing message would make the expected text just the title and a
        // colon.
        ASSERT_FALSE(strEsperado.isEmpty());
        // The whole list is compared, so the save must show exactly one message. Reading the list
        // must also empty it, or the second language would find two.
        EXPECT_EQ(Cajas(), QStringList{PAZ83::gstrTITULO + QStringLiteral(": ") + strEsperado}) << idioma;
    }
}

// Calcular works on the record in memory alone; these cases need no load or save. They fix when
// the summary mark is set, kept or left empty.
TEST_F(Declaracion, TotalYMarcaDelResumen) {
    struct Caso {
        const char* nombre;
        const char* importe; // in January
        const char* tipo;
        // Passed as the second argument of Calcular: true leaves an empty mark empty even when
        // there is an amount.
        bool booSinMarca;
        const char* tipoFinal;
        const char* total;
    } const casos[] = {
        {"all zero", "0", "", false, "", "0"},       {"a cent and blanks", "0.01", "   ", false, "S", "0.01"},
        {"kept N", "0.01", "N", false, "N", "0.01"}, {"without mark", "0.01", "", true, "", "0.01"},
        {"negative", "-5", "", false, "S", "-5"},
    };
    // A mark of blanks counts as none, so 0.01 turns "   " into "S", while an "N" already there is
    // kept. The -5 case shows that the condition is a total other than zero, not one above zero.
    for (const auto& c : casos) {
        Coleccion d =
            Registro("DEC_Z83", {{"ENERO", Variante(M(c.importe))}, {"TIPO_RESUMEN", Variante(U(c.tipo))}});
        dec.Calcular(d, c.booSinMarca);
        EXPECT_EQ(Texto(d, "DEC_Z83", "TIPO_RESUMEN").trimmed(), U(c.tipoFinal)) << c.nombre;
        EXPECT_EQ(Importe(d, "DEC_Z83", "TOTAL"), M(c.total)) << c.nombre;
    }
    // Eleven months at 0.0001 and February at -0.0001 give 0.0011 - 0.0001 = 0.001. This checks
    // that all twelve months are added and that the fourth decimal is not rounded away on the way.
    Coleccion d = Registro("DEC_Z83", {});
    for (const char* m : kMeses)
        Poner(d, "DEC_Z83", m, Variante(M("0.0001")));
    Poner(d, "DEC_Z83", "FEBRERO", Variante(M("-0.0001")));
    dec.Calcular(d, true);
    EXPECT_EQ(Importe(d, "DEC_Z83", "TOTAL"), M("0.001"));
}

TEST_F(Declaracion, PerceptoresDelRetenedorPorNombre) {
    Coleccion filas;
    // A leftover row in the output proves that the call empties the list first, even when it has
    // nothing to put in. Finding no recipients still counts as success.
    filas.booAgregar(Variante(U("de una llamada anterior")));
    ASSERT_TRUE(dec.booObtenerPerceptores(U("A48000001"), filas));
    EXPECT_EQ(filas.Count(), 0);

    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ZUBIRI ANE'), "
                                  "('22222222J', 'ARANA JON'), ('B48000002', 'OTRA')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES ('B48000002')")));
    // Row 2 has a representative and the others have none. Row 4 belongs to another withholder and
    // shares its NIF with rows 2 and 3, so the list must filter by NIF_RET.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, CLAVE_PER, "
                          "SUBCLAVE) VALUES ('A48000001', '11111111H', '0', 1, NULL, 'A', NULL), "
                          "('A48000001', '22222222J', '1', 2, 'BARRIO LUR', 'B', 1), "
                          "('A48000001', '22222222J', '0', 3, NULL, 'L', 12), "
                          "('B48000002', '22222222J', '0', 4, NULL, 'A', NULL)")));
    ASSERT_TRUE(dec.booObtenerPerceptores(U("A48000001"), filas));
    ASSERT_EQ(filas.Count(), 3);
    QStringList r;
    // A row is itself a collection, joined here in the order NIF, COD_REP, COD_PER, name,
    // CLAVE_PER and SUBCLAVE.
    for (const Variante& v : filas) {
        QStringList campos;
        for (const Variante& c : *v.colValor())
            campos << c.strCStr();
        r << campos.join(u'|');
    }
    // The name shown, which also decides the order, is NOMBRE_REP for the row with a
    // representative and the person's name for the others: ARANA, BARRIO, ZUBIRI. SUBCLAVE comes
    // out with two digits, 1 as "01", and as empty text when null.
    EXPECT_EQ(r, QStringList({U("22222222J|0|3|ARANA JON|L|12"), U("22222222J|1|2|BARRIO LUR|B|01"),
                              U("11111111H|0|1|ZUBIRI ANE|A|")}));
    // The whole text is compared as one NIF and matches nobody. Spliced into the statement, its OR
    // would have matched all the rows.
    ASSERT_TRUE(dec.booObtenerPerceptores(U("A48000001' OR '1'='1"), filas));
    EXPECT_EQ(filas.Count(), 0);
    EXPECT_TRUE(Cajas().isEmpty());
}

// Read one row at a time, with the program's other statements (the same list, a recipient's
// load, a write) run between two rows: the same rows as the whole list (a name without a value
// first, equal names by row number), and nothing held after.
TEST_F(Declaracion, PerceptoresFilaAFilaComoLaLista) {
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ZUBIRI ANE'), "
                                  "('22222222J', 'ARANA JON'), ('33333333P', 'BENGOA MIREN'), "
                                  "('44444444A', NULL), ('55555555K', 'ARANA JON')")));
    // The rows go in with 7 before 6 before 4, so insertion order cannot pass for the expected
    // sort.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, CLAVE_PER, "
                          "SUBCLAVE) VALUES ('A48000001', '11111111H', '0', 1, NULL, 'A', NULL), "
                          "('A48000001', '22222222J', '1', 2, 'BARRIO LUR', 'B', 1), "
                          "('A48000001', '33333333P', '0', 3, NULL, 'L', 12), "
                          "('A48000001', '55555555K', '0', 7, NULL, 'A', NULL), "
                          "('A48000001', '44444444A', '0', 6, NULL, 'A', NULL), "
                          "('A48000001', '55555555K', '0', 4, NULL, 'C', NULL)")));
    Coleccion lista;
    ASSERT_TRUE(dec.booObtenerPerceptores(U("A48000001"), lista));
    ASSERT_EQ(lista.Count(), 6);
    QStringList orden;
    for (const Variante& v : lista)
        orden << v.colValor()->Item(3).strCStr();
    // Row 6 has no name and leads. Rows 4 and 7 are both ARANA JON and follow by number, then come
    // BARRIO (2), BENGOA (3) and ZUBIRI (1).
    EXPECT_EQ(orden, QStringList({U("6"), U("4"), U("7"), U("2"), U("3"), U("1")}));
    clsDeclaracion::PerceptoresPorFilas filas(U("A48000001"));
    Coleccion fila;
    int32_t n = 0;
    while (filas.booSiguiente(fila)) {
        ++n;
        // Stops the test before it asks the list for a row past its end, should the reader return
        // too many.
        ASSERT_LE(n, lista.Count());
        // Collections count from 1, so `n`, already increased, is the position of the same row in
        // the list.
        const auto esperada = lista.Item(n).colValor();
        ASSERT_EQ(fila.Count(), esperada->Count());
        for (int32_t i = 1; i <= fila.Count(); ++i)
            EXPECT_EQ(fila.Item(i).strCStr(), esperada->Item(i).strCStr()) << n << ' ' << i;
        Coleccion otra;
        ASSERT_TRUE(dec.booObtenerPerceptores(U("A48000001"), otra));
        EXPECT_EQ(otra.Count(), 6);
        PAZ83::SentenciasRegistro::Ejecucion e;
        // The write names a NIF that this test did not insert, so it runs between two reads
        // without altering the names being sorted.
        ASSERT_TRUE(PAZ83::SentenciasRegistro::booEjecutarSQL(U("UPDATE PERSONAS SET SIGLAS = ? WHERE NIF = ?"),
                                                              {Variante(U("CL")), Variante(U("B99999999"))},
                                                              true, true, e));
    }
    // A false from booSiguiente ends the loop without giving a reason, so the row count and
    // booFallo tell a complete read from one cut short.
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(filas.booFallo());
    EXPECT_EQ(fila.Count(), 0) << "nothing held after the last row";
    // Asking again after the end is allowed and gives false once more.
    EXPECT_FALSE(filas.booSiguiente(fila));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Declaracion, LasConsultasDeLasListas) {
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ZUBIRI ANE')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                                  "('A48000001', '11111111H', '0', 1)")));
    // The recipient's person is in PERSONAS too, yet LST01 lists the withholder alone.
    EXPECT_EQ(bd->Filas(U("SELECT C010_NIF, C020_NOMBRE FROM LST01")),
              (QList<QStringList>{{U("A48000001"), U("EMPRESA SA")}}));
    // The filter is written in lower case while the NIF was stored in upper case, so the
    // comparison on NIF_RET must ignore case. MARCA starts as one space, not as empty text.
    EXPECT_EQ(
        bd->Filas(U("SELECT MARCA, NIF, NOMBRE, COD_REP, COD_PER FROM LST02 WHERE NIF_RET = 'a48000001'")),
        (QList<QStringList>{{U(" "), U("11111111H"), U("ZUBIRI ANE"), U("0"), U("1")}}));
}

} // namespace
