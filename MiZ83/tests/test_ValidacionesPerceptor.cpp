// The re-validation of recipient records, over MAO collections cut from data-file lines: mandatory
// data, tax year, amount caps, identity, codes, accrual year and the amount rules.
#include "test_Validaciones_Apoyo.h"

#include <QFile>

using namespace ZJTestValidaciones;
using ZJMZ8305::clsPresentacion;
using ZJMZ8305::clsValidacionesZ83;

namespace {

// Amounts cut from a line are whole units holding hundredths: "123456" reads as Unidades(123456),
// meaning 1234.56, until booValidar_Importes converts it.
Moneda Unidades(int64_t p_lngUnidades) {
    return Moneda::DesdeDiezmilesimas(p_lngUnidades * Moneda::ESCALA);
}

// cambios holds raw field texts, laid over the valid recipient or handed to MAO directly. codigos
// lists the expected entries in order, and an empty list also means that the rule must return
// true.
struct Caso {
    const char* szNombre;
    std::map<QString, QString> cambios;
    QStringList codigos;
};

// Each test gets a fresh fixture, so no list has been read and no box recorded when it starts.
// Inside a test both counts add up over its calls, while errores has to be emptied by hand between
// cases.
struct ValidacionesPerceptor : ::testing::Test {
    Plataforma::GuionDialogosActivo guion;
    Entorno e;
    clsPresentacion pres;
    Coleccion errores;

    void SetUp() override {
        e.Conectar(pres);
        pres.objValidaciones.strReferencia = QStringLiteral("REF-0001");
    }
    clsValidacionesZ83& v() { return pres.objValidaciones; }

    // A recipient that passes every rule: a natural person under key A with 1000.00 in money.
    Coleccion Perceptor(const std::map<QString, QString>& p_cambios = {}) {
        // Values are texts, as on a data-file line, and amounts are hundredths: "100000" is
        // 1000.00. The representative's NIF, the signs and the other amounts are not given, so a
        // case adds just what it needs.
        std::map<QString, QString> campos = {
            {"MODELO_2", "Z83"},
            {"EJERCICIO_2", "2005"},
            {"NIF_RET_2", Nif::SA},
            {"NIF_PER_2", Nif::PF},
            {"NOM_PER_2", "GARCIA LOPEZ JUAN"},
            {"COD_PRO", "48"},
            {"CLAVE_PER", "A"},
            {"SUBCLAVE", "0"},
            {"DISCAPACIDAD", "0"},
            {"CEUTA_MELILLA", "0"},
            {"EJER_DEVEN", "0"},
            {"IMP_PERC_INT", "100000"},
        };
        for (const auto& [k, val] : p_cambios)
            campos[k] = val;
        return e.MAO("2", campos);
    }
    std::vector<Entrada> Entradas() const { return ZJTestValidaciones::Entradas(errores); }
};

} // namespace

// The rule takes the values of one object, not the whole collection, and goes through the
// properties defined for the record type given. Each empty mandatory one gives 095 with the
// property's description as detail.
TEST_F(ValidacionesPerceptor, DatosObligatoriosPorTipoDeRegistroEnElOrdenDeLaDefinicion) {
    // Two empty mandatory properties: two entries in definition order; the mandatory amount of
    // record 8 is not on a recipient line and is never judged.
    Coleccion mao = Perceptor({{"NOM_PER_2", ""}, {"CLAVE_PER", ""}});
    EXPECT_FALSE(
        v().booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2"));
    const auto en = Entradas();
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0].strDescripcion, e.strMensaje("095") + ": Des NOM_PER_2");
    EXPECT_EQ(en[1].strDescripcion, e.strMensaje("095") + ": Des CLAVE_PER");
    for (const Entrada& x : en) {
        EXPECT_EQ(x.strCodigo, "095");
        EXPECT_EQ(x.strTipo, "GRV");
        EXPECT_EQ(x.strReferencia, "REF-0001");
    }
    // A field of zeros is an empty integer, judged by the property's memory type.
    errores.Vaciar();
    // The temporary collection lives until the end of the full expression, so the values taken
    // from it stay valid during the call.
    EXPECT_FALSE(v().booValidarDatosObligatorios(
        *Perceptor({{"EJERCICIO_2", "0"}}).Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2"));
    ASSERT_EQ(errores.Count(), 1);
    EXPECT_EQ(Entradas()[0].strDescripcion, e.strMensaje("095") + ": Des EJERCICIO_2");
    // Filled, nothing; and the record type chooses: none of these belongs to record 8.
    errores.Vaciar();
    EXPECT_TRUE(v().booValidarDatosObligatorios(*Perceptor().Item("PERCEPTOR").colValor(), errores,
                                                "PERCEPTOR", "2"));
    EXPECT_TRUE(
        v().booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "6"));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ValidacionesPerceptor, DescripcionesEnElIdiomaDeLaEjecucion) {
    // E selects Basque both for the message and for the property description inside it: "Azal"
    // where the Spanish text has "Des".
    e.par.strParametro("IDIOMA", "E");
    Coleccion mao = Perceptor({{"NOM_PER_2", ""}});
    v().booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2");
    // The amount is one hundredth above the cap of 9999999999999, the least that brings 862.
    v().booValidarTopesImportes("DEC_Z83", e.MAO("8", {{"IMP_TOT_PER_IMPORTE", "10000000000000"}}), "8",
                                errores);
    // Here 2004 is the year asked for and the record says 2005, so the difference gives 834.
    v().booValidarModeloEjercicio(2004, mao, errores, "PERCEPTOR", "2");
    const auto en = Entradas();
    ASSERT_EQ(en.size(), 3u);
    EXPECT_EQ(en[0].strDescripcion, "Derrigorrezko datu bat falta da: Azal NOM_PER_2");
    EXPECT_EQ(en[1].strDescripcion,
              "Zenbatekoak onartutako gehienekoa gainditzen du: Azal IMP_TOT_PER_IMPORTE");
    EXPECT_EQ(en[2].strDescripcion, "Ekitaldia ez da aitorpenarena (2005)");
    // Any other language is Spanish.
    e.par.strParametro("IDIOMA", "X");
    // The same object answers in Spanish once the parameter changes, so the language must be
    // looked up again and not kept from the earlier calls.
    errores.Vaciar();
    v().booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2");
    ASSERT_EQ(errores.Count(), 1);
    EXPECT_EQ(Entradas()[0].strDescripcion, "Falta un dato obligatorio: Des NOM_PER_2");
}

TEST_F(ValidacionesPerceptor, EjercicioDelModelo) {
    EXPECT_TRUE(v().booValidarModeloEjercicio(2005, Perceptor(), errores, "PERCEPTOR", "2"));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_FALSE(
        v().booValidarModeloEjercicio(2005, Perceptor({{"EJERCICIO_2", "2004"}}), errores, "PERCEPTOR", "2"));
    const auto en = Entradas();
    ASSERT_EQ(en.size(), 1u);
    EXPECT_EQ(en[0].strCodigo, "834");
    // No detail: the bare message, no ": ".
    EXPECT_EQ(en[0].strDescripcion, e.strMensaje("834"));
}

// The cap follows from the defined length, not from the width of the field on the line: 13
// characters with two decimals allow 9999999999999 hundredths, though the field has room for more.
// The sign is left out of the comparison, so -9999999999999 passes and -10000000000000 does not.
TEST_F(ValidacionesPerceptor, TopesDeLosImportesPorValorAbsoluto) {
    // The declaration's totals are defined with 13 characters (cap 99999999999.99) on fields of 15.
    const Caso casos[] = {
        {"en el tope", {{"IMP_TOT_PER_IMPORTE", "9999999999999"}}, {}},
        {"negativo en el tope", {{"IMP_TOT_RET_ING_CUENTA", "-9999999999999"}}, {}},
        {"un céntimo más", {{"IMP_TOT_PER_IMPORTE", "10000000000000"}}, {"862"}},
        {"negativo un céntimo más", {{"IMP_TOT_RET_ING_CUENTA", "-10000000000000"}}, {"862"}},
        {"los dos",
         {{"IMP_TOT_PER_IMPORTE", "99999999999999"}, {"IMP_TOT_RET_ING_CUENTA", "10000000000000"}},
         {"862", "862"}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        const Coleccion mao = e.MAO("8", c.cambios);
        EXPECT_EQ(v().booValidarTopesImportes("DEC_Z83", mao, "8", errores), c.codigos.isEmpty())
            << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
    }
    // These are the entries of "los dos", left over from the last pass; a case added after it
    // would change what is checked here.
    const auto en = Entradas();
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0].strDescripcion, e.strMensaje("862") + ": Des IMP_TOT_PER_IMPORTE");
    EXPECT_EQ(en[1].strDescripcion, e.strMensaje("862") + ": Des IMP_TOT_RET_ING_CUENTA");
    // Properties of another record type are never judged, however large.
    errores.Vaciar();
    EXPECT_TRUE(v().booValidarTopesImportes(
        "DEC_Z83", e.MAO("8", {{"IMP_TOT_PER_IMPORTE", "99999999999999"}}), "1", errores));
    // A recipient's 13-character amounts at their cap pass.
    EXPECT_TRUE(v().booValidarTopesImportes(
        "PERCEPTOR", Perceptor({{"IMP_PERC_INT", "9999999999999"}, {"RET_PRACT", "-9999999999999"}}), "2",
        errores));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_TRUE(guion->cajas.empty());
}

// Exactly one of NIF_PER_2 and NIF_REP_2 must be filled, or 941 is the only entry. The filled one
// is compared with the withholder's (995) and validated (810, or 944 for an entity under a key not
// open to it). A NIF refused with 810 keeps the name from being judged: Nif::SA with the name "X"
// gives 995 and 810 but no 012.
TEST_F(ValidacionesPerceptor, IdentidadDelPerceptor) {
    // A natural person's name needs three words, a NIE's two (013 if fewer). Commas and blanks
    // separate words, and a run of them counts once: "GARCIA,LOPEZ JUAN" has three words, ", ,"
    // has none. Keys C and B/01 require a public body as withholder, else 943, but that is asked
    // only when nothing failed before, and an invalid withholder NIF does not bring it.
    const Caso casos[] = {
        {"persona física", {}, {}},
        {"los dos NIF", {{"NIF_REP_2", Nif::PF2}}, {"941"}},
        {"ningún NIF", {{"NIF_PER_2", ""}}, {"941"}},
        {"solo representante", {{"NIF_PER_2", ""}, {"NIF_REP_2", Nif::PF2}}, {}},
        {"representante igual al retenedor",
         {{"NIF_PER_2", ""}, {"NIF_REP_2", Nif::PF2}, {"NIF_RET_2", Nif::PF2}},
         {"995"}},
        {"representante con nombre corto",
         {{"NIF_PER_2", ""}, {"NIF_REP_2", Nif::PF2}, {"NOM_PER_2", "GARCIA"}},
         {"012"}},
        {"NIF no válido", {{"NIF_PER_2", Nif::MALO}}, {"810"}},
        {"dos palabras", {{"NOM_PER_2", "GARCIA JUAN"}}, {"012"}},
        {"coma y blanco", {{"NOM_PER_2", "GARCIA,LOPEZ JUAN"}}, {}},
        {"dos blancos", {{"NOM_PER_2", "GARCIA  LOPEZ"}}, {"012"}},
        {"comas y blancos", {{"NOM_PER_2", ", ,"}}, {"012"}},
        {"NIE con dos palabras", {{"NIF_PER_2", Nif::NIE}, {"NOM_PER_2", "SMITH JOHN"}}, {}},
        {"NIE con una", {{"NIF_PER_2", Nif::NIE}, {"NOM_PER_2", "SMITH"}}, {"013"}},
        {"sociedad limitada", {{"NIF_PER_2", Nif::SL}, {"CLAVE_PER", "F"}}, {"810"}},
        {"comunidad de propietarios, clave H", {{"NIF_PER_2", Nif::CP}, {"CLAVE_PER", "H"}}, {}},
        {"comunidad de propietarios, clave A", {{"NIF_PER_2", Nif::CP}, {"CLAVE_PER", "A"}}, {"944"}},
        {"comunidad de bienes, clave en minúscula", {{"NIF_PER_2", Nif::CB}, {"CLAVE_PER", "g"}}, {"944"}},
        {"igual al retenedor y nombre corto", {{"NIF_PER_2", Nif::SA}, {"NOM_PER_2", "X"}}, {"995", "810"}},
        {"clave C, retenedor sin organismo", {{"CLAVE_PER", "C"}}, {"943"}},
        {"clave B/01, retenedor sin organismo", {{"CLAVE_PER", "B"}, {"SUBCLAVE", "1"}}, {"943"}},
        {"clave B/02", {{"CLAVE_PER", "B"}, {"SUBCLAVE", "2"}}, {}},
        {"clave C, organismo", {{"CLAVE_PER", "C"}, {"NIF_RET_2", Nif::ORG}}, {}},
        {"clave C, retenedor no válido", {{"CLAVE_PER", "C"}, {"NIF_RET_2", Nif::MALO}}, {}},
        {"943 no tras otro fallo", {{"CLAVE_PER", "C"}, {"NOM_PER_2", "JUAN"}}, {"012"}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion mao = Perceptor(c.cambios);
        const bool booBien = v().booValidarDatosPerceptor(mao, errores, "2");
        EXPECT_EQ(booBien, c.codigos.isEmpty()) << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ValidacionesPerceptor, DetallesDeLaIdentidad) {
    struct Detalle {
        std::map<QString, QString> cambios;
        QString strDetalle;
    };
    // Each case raises exactly one entry, so the detail belongs to a known rule: 012, 941, 941 and
    // 943 in turn.
    const Detalle casos[] = {
        // The NIF as the validator normalises it.
        {{{"NIF_PER_2", "12345678z"}, {"NOM_PER_2", "JUAN"}}, "NIF: 12345678Z"},
        // 941 quotes the recipient's own NIF as read (the field's blanks kept).
        {{{"NIF_REP_2", Nif::PF2}}, "NIF: " + Nif::PF},
        {{{"NIF_PER_2", ""}}, "NIF:          "},
        // The public-body rule quotes the withholder's NIF as read.
        {{{"CLAVE_PER", "C"}}, "NIF: " + Nif::SA},
    };
    for (const Detalle& c : casos) {
        errores.Vaciar();
        Coleccion mao = Perceptor(c.cambios);
        v().booValidarDatosPerceptor(mao, errores, "2");
        ASSERT_EQ(errores.Count(), 1);
        const QString strDescripcion = Entradas()[0].strDescripcion;
        EXPECT_TRUE(strDescripcion.endsWith(": " + c.strDetalle)) << strDescripcion.toStdString();
    }
}

// A recipient's province is mandatory: 0 is refused like an unlisted code, whereas the
// withholder's type 8 lets 0 pass. Being listed is not enough either, since 33, with its blank
// description, is refused. "8" is accepted without its leading zero.
TEST_F(ValidacionesPerceptor, ProvinciaDelPerceptor) {
    const Caso casos[] = {
        {"en la lista", {}, {}},
        {"sin provincia", {{"COD_PRO", "0"}}, {"829"}},
        {"fuera de la lista", {{"COD_PRO", "99"}}, {"829"}},
        {"descripción en blanco", {{"COD_PRO", "33"}}, {"829"}},
        {"con cero delante", {{"COD_PRO", "8"}}, {}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion mao = Perceptor(c.cambios);
        EXPECT_EQ(v().booValidar_CodigoProvincia(mao, errores, "PERCEPTOR", "2"), c.codigos.isEmpty())
            << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
    }
    // The loop leaves no entry behind, its last case being a good one, so a failure is provoked
    // again to compare the text: 829 is the bare message, without a NIF.
    errores.Vaciar();
    Coleccion mao = Perceptor({{"COD_PRO", "0"}});
    v().booValidar_CodigoProvincia(mao, errores, "PERCEPTOR", "2");
    ASSERT_EQ(errores.Count(), 1);
    EXPECT_EQ(Entradas()[0].strDescripcion, e.strMensaje("829"));
}

TEST_F(ValidacionesPerceptor, SubclaveDiscapacidadYClave) {
    struct CasoCodigos {
        const char* szNombre;
        std::map<QString, QString> cambios;
        // One expected result per rule, since a record can pass one and fail another: A with
        // subkey 1 fails only the subkey rule, A with disability 4 only the disability rule.
        bool booSubclave, booDiscapacidad, booClave;
    };
    // Key A admits no subkey, while B requires one. Disability 3 is accepted under A and 4 is not;
    // under E even 1 is refused. A lower-case key passes the three rules. D, J and an empty key
    // fail them all, even with subkey and disability 0, because both codes are judged together
    // with the key.
    const CasoCodigos casos[] = {
        {"A sin subclave", {}, true, true, true},
        {"A con subclave", {{"SUBCLAVE", "1"}}, false, true, true},
        {"B01", {{"CLAVE_PER", "B"}, {"SUBCLAVE", "1"}}, true, true, true},
        {"B sin subclave", {{"CLAVE_PER", "B"}}, false, true, true},
        {"A3", {{"DISCAPACIDAD", "3"}}, true, true, true},
        {"A4", {{"DISCAPACIDAD", "4"}}, true, false, true},
        {"E1", {{"CLAVE_PER", "E"}, {"DISCAPACIDAD", "1"}}, true, false, true},
        {"clave en minúscula", {{"CLAVE_PER", "a"}}, true, true, true},
        {"clave D", {{"CLAVE_PER", "D"}}, false, false, false},
        {"clave J", {{"CLAVE_PER", "J"}}, false, false, false},
        {"sin clave", {{"CLAVE_PER", ""}}, false, false, false},
    };
    // Eleven records here and one more below go through three rules, yet the reading count at the
    // end is 2: one for subkeys, one for disabilities and none for the key rule.
    for (const CasoCodigos& c : casos) {
        Coleccion mao = Perceptor(c.cambios);
        errores.Vaciar();
        EXPECT_EQ(v().booValidarSubclaves(mao, errores), c.booSubclave) << c.szNombre;
        EXPECT_EQ(v().booValidarDiscapacidad(mao, errores), c.booDiscapacidad) << c.szNombre;
        EXPECT_EQ(v().booValidarClavePercepcion(mao, errores), c.booClave) << c.szNombre;
        // Built in the order of the three calls above: 945, 999, 818. The comparison depends on
        // that order, so calls and expectations must be moved together.
        QStringList esperados;
        if (!c.booSubclave) esperados << "945";
        if (!c.booDiscapacidad) esperados << "999";
        if (!c.booClave) esperados << "818";
        EXPECT_EQ(Codigos(errores), Codigos(esperados)) << c.szNombre;
    }
    // Without an own NIF the representative's is quoted.
    errores.Vaciar();
    Coleccion mao = Perceptor({{"NIF_PER_2", ""}, {"NIF_REP_2", Nif::PF2}, {"CLAVE_PER", "D"}});
    v().booValidarSubclaves(mao, errores);
    v().booValidarDiscapacidad(mao, errores);
    v().booValidarClavePercepcion(mao, errores);
    ASSERT_EQ(errores.Count(), 3);
    for (const Entrada& x : Entradas())
        EXPECT_TRUE(x.strDescripcion.endsWith(": NIF: " + Nif::PF2)) << x.strDescripcion.toStdString();
    // Each list was read once for all these records.
    EXPECT_EQ(v().lngLecturasListas(), 2);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ValidacionesPerceptor, ListasLeidasUnaVezPorEjecucion) {
    Coleccion mao = Perceptor();
    // These two calls load one list each. They have to come before the files are removed, because
    // a list first asked for afterwards would be found absent.
    EXPECT_TRUE(v().booValidarSubclaves(mao, errores));
    EXPECT_TRUE(v().booValidarDiscapacidad(mao, errores));
    // Gone after the first record: the lists already read still answer.
    ASSERT_TRUE(QFile::remove(e.strPrn + "/SUBCLAVE.TXT"));
    ASSERT_TRUE(QFile::remove(e.strPrn + "/DISCAPACIDAD.TXT"));
    // Fifty more rounds with no file on disk: another attempt to read would either fail the rule
    // or raise the count above 2.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(v().booValidarSubclaves(mao, errores));
        EXPECT_TRUE(v().booValidarDiscapacidad(mao, errores));
    }
    EXPECT_EQ(v().lngLecturasListas(), 2);
    EXPECT_TRUE(errores.booVacia());
}

// Without its list the rule cannot accept a subkey, so each recipient fails with a 945 of its own,
// even under key A with subkey 0. The box is not repeated, because the failure to read is
// remembered from the first recipient.
TEST_F(ValidacionesPerceptor, SinListaDeSubclavesFallaCadaPerceptorTrasUnaSolaCaja) {
    ASSERT_TRUE(QFile::remove(e.strPrn + "/SUBCLAVE.TXT"));
    // Three different NIFs let the entries be told apart; the last one, a NIE, must be quoted in
    // the third.
    for (const QString& strNif : {Nif::PF, Nif::PF2, Nif::NIE}) {
        Coleccion mao = Perceptor({{"NIF_PER_2", strNif}});
        EXPECT_FALSE(v().booValidarSubclaves(mao, errores));
        // The other lists are not touched by it.
        EXPECT_TRUE(v().booValidarDiscapacidad(mao, errores));
    }
    EXPECT_EQ(Codigos(errores), Codigos(QStringList({"945", "945", "945"})));
    EXPECT_EQ(Entradas()[2].strDescripcion, e.strMensaje("945") + ": NIF: " + Nif::NIE);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("SUBCLAVE.TXT"));
}

// The same contract as for subkeys with the roles exchanged: 999 for each recipient, one box
// naming the file, and the subkey list still answering.
TEST_F(ValidacionesPerceptor, SinListaDeDiscapacidadFallaCadaPerceptorTrasUnaSolaCaja) {
    ASSERT_TRUE(QFile::remove(e.strPrn + "/DISCAPACIDAD.TXT"));
    for (const QString& strNif : {Nif::PF, Nif::NIE}) {
        Coleccion mao = Perceptor({{"NIF_PER_2", strNif}});
        EXPECT_FALSE(v().booValidarDiscapacidad(mao, errores));
        EXPECT_TRUE(v().booValidarSubclaves(mao, errores));
    }
    EXPECT_EQ(Codigos(errores), Codigos(QStringList({"999", "999"})));
    EXPECT_EQ(Entradas()[1].strDescripcion, e.strMensaje("999") + ": NIF: " + Nif::NIE);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("DISCAPACIDAD.TXT"));
}

TEST_F(ValidacionesPerceptor, EjercicioDeDevengo) {
    struct CasoAnio {
        const char* szAnio;
        QStringList codigos;
        int32_t lngEscrito; // what the record holds afterwards
    };
    // The year must lie between 1995 and the tax year, 2005 in these records: 1994 gives 926 and
    // 2006 gives 946, while 1995 and 2004 pass unchanged. The tax year itself is accepted but
    // rewritten as 0, the value that the amount rules take as the current year. Refused years stay
    // in the record as they were.
    const CasoAnio casos[] = {
        {"2005", {}, 0},         {"2006", {"946"}, 2006}, {"1994", {"926"}, 1994},
        {"1995", {}, 1995},      {"2004", {}, 2004},      {"0", {}, 0},
        {"9999", {"946"}, 9999},
    };
    for (const CasoAnio& c : casos) {
        errores.Vaciar();
        Coleccion mao = Perceptor({{"EJER_DEVEN", c.szAnio}});
        EXPECT_EQ(v().booValidarEjDevengo(mao, errores), c.codigos.isEmpty()) << c.szAnio;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szAnio;
        // -1 is none of the expected years, so a read that left the variable alone could not pass
        // by chance.
        int32_t lngAnio = -1;
        EXPECT_TRUE(
            e.gestor.RecuperarValor("PERCEPTOR", "EJER_DEVEN", lngAnio, *mao.Item("PERCEPTOR").colValor()));
        EXPECT_EQ(lngAnio, c.lngEscrito) << c.szAnio;
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// The numbered rules run in order and a finding can cut the later ones short. A negative sign in
// the current year (947, 948) or no amount at all (950) ends the check before the amounts are
// converted. Under key L a withholding hides the limit: 952 comes without 956. And 964 skips rules
// 10 to 12. A sign is judged even without its amount: "ambas en su ejercicio" has nothing in kind
// and still gives 948.
TEST_F(ValidacionesPerceptor, ReglasDeImportes) {
    // Amounts are hundredths. L/12 allows up to 30050.61 and L/15 up to 60101.21, for money and
    // for kind. On 1000.00, key M admits 650.00 not integrated and key A 750.00; the A case splits
    // the base into 600.00 and 400.00 to show that both kinds add up. In "más retenido que
    // percibido" 900.00 + 200.00 exceeds 1000.00. "gastos con D negativo" has expenses of -2000.00
    // against payments of -1000.00, smaller and still refused with 972.
    const Caso casos[] = {
        {"correcto", {}, {}},
        // 1. Negative in its own accrual year (0 counts as the current one).
        {"dineraria negativa", {{"SIGNO_PERC_INT", "N"}}, {"947"}},
        {"especie negativa", {{"SIGNO_PERC_ESP", "N"}, {"VAL_PER_ESP", "500"}}, {"948"}},
        {"ambas en su ejercicio",
         {{"EJER_DEVEN", "2005"}, {"SIGNO_PERC_INT", "N"}, {"SIGNO_PERC_ESP", "N"}},
         {"947", "948"}},
        {"ambas de otro año",
         {{"EJER_DEVEN", "2004"}, {"SIGNO_PERC_INT", "N"}, {"SIGNO_PERC_ESP", "N"}, {"VAL_PER_ESP", "100"}},
         {}},
        // 2 and 3.
        {"sin importes", {{"IMP_PERC_INT", "0"}}, {"950"}},
        {"signo sin especie", {{"EJER_DEVEN", "2004"}, {"SIGNO_PERC_INT", "N"}}, {}},
        {"signos incoherentes",
         {{"EJER_DEVEN", "2004"}, {"SIGNO_PERC_INT", "N"}, {"VAL_PER_ESP", "100"}},
         {"951"}},
        {"especie negativa con dineraria positiva",
         {{"EJER_DEVEN", "2004"}, {"SIGNO_PERC_ESP", "N"}},
         {"951"}},
        // 5. Key L.
        {"L12 en el límite", {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"IMP_PERC_INT", "3005061"}}, {}},
        {"L12 un céntimo más",
         {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"IMP_PERC_INT", "3005062"}},
         {"956"}},
        {"L12 especie", {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"VAL_PER_ESP", "3005062"}}, {"957"}},
        {"L12 especie en el límite",
         {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"VAL_PER_ESP", "3005061"}},
         {}},
        {"L15 en el límite", {{"CLAVE_PER", "L"}, {"SUBCLAVE", "15"}, {"IMP_PERC_INT", "6010121"}}, {}},
        {"L15 un céntimo más",
         {{"CLAVE_PER", "L"}, {"SUBCLAVE", "15"}, {"IMP_PERC_INT", "6010122"}},
         {"958"}},
        {"L15 especie", {{"CLAVE_PER", "L"}, {"SUBCLAVE", "15"}, {"VAL_PER_ESP", "6010122"}}, {"959"}},
        {"L con retención",
         {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"IMP_PERC_INT", "3005062"}, {"RET_PRACT", "100"}},
         {"952"}},
        {"L sin nada que retener",
         {{"CLAVE_PER", "L"},
          {"RET_PRACT", "1"},
          {"ING_CUEN_EFECT", "1"},
          {"ING_CUEN_REP", "1"},
          {"CANT_NO_INTEG", "1"}},
         {"952", "953", "954", "955"}},
        {"L04 especie", {{"CLAVE_PER", "L"}, {"SUBCLAVE", "4"}, {"VAL_PER_ESP", "100"}}, {"960"}},
        // 6. B/01 and C.
        {"B02 especie", {{"CLAVE_PER", "B"}, {"SUBCLAVE", "2"}, {"VAL_PER_ESP", "100"}}, {}},
        {"B01 especie", {{"CLAVE_PER", "B"}, {"SUBCLAVE", "1"}, {"VAL_PER_ESP", "100"}}, {"960"}},
        {"C ingresos a cuenta", {{"CLAVE_PER", "C"}, {"ING_CUEN_EFECT", "100"}}, {"953"}},
        {"C repercutidos",
         {{"CLAVE_PER", "C"}, {"ING_CUEN_EFECT", "100"}, {"ING_CUEN_REP", "100"}},
         {"953", "954"}},
        // 7 and 8.
        {"Ceuta con H", {{"CLAVE_PER", "H"}, {"CEUTA_MELILLA", "1"}}, {"961"}},
        {"Ceuta con A", {{"CEUTA_MELILLA", "1"}}, {}},
        {"40 descendientes", {{"TOT_DESCEN", "40"}}, {}},
        {"41 descendientes", {{"TOT_DESCEN", "41"}}, {"962"}},
        {"descendientes con H", {{"CLAVE_PER", "H"}, {"TOT_DESCEN", "1"}}, {"963"}},
        // 9, and what it skips.
        {"retención igual", {{"RET_PRACT", "100000"}}, {"964"}},
        {"retención un céntimo menos", {{"RET_PRACT", "99999"}}, {}},
        {"9 salta 10 a 12",
         {{"RET_PRACT", "100000"}, {"ING_CUEN_REP", "100"}, {"GASTOS_SEG_SOC", "999999"}},
         {"964"}},
        // 10.
        {"repercutido mayor",
         {{"VAL_PER_ESP", "1000"}, {"ING_CUEN_EFECT", "50"}, {"ING_CUEN_REP", "100"}},
         {"965"}},
        {"efectuado igual a especie", {{"VAL_PER_ESP", "1000"}, {"ING_CUEN_EFECT", "1000"}}, {"966"}},
        // 11.
        {"M al 65 %", {{"CLAVE_PER", "M"}, {"CANT_NO_INTEG", "65000"}}, {}},
        {"M un céntimo más", {{"CLAVE_PER", "M"}, {"CANT_NO_INTEG", "65001"}}, {"973"}},
        {"A al 75 % de IMP + VAL",
         {{"IMP_PERC_INT", "60000"}, {"VAL_PER_ESP", "40000"}, {"CANT_NO_INTEG", "75000"}},
         {}},
        {"A un céntimo más",
         {{"IMP_PERC_INT", "60000"}, {"VAL_PER_ESP", "40000"}, {"CANT_NO_INTEG", "75001"}},
         {"969"}},
        {"H con no integrado", {{"CLAVE_PER", "H"}, {"CANT_NO_INTEG", "100"}}, {"968"}},
        {"H por encima del 75 %", {{"CLAVE_PER", "H"}, {"CANT_NO_INTEG", "75001"}}, {"968", "969"}},
        {"H con gastos y pensión",
         {{"CLAVE_PER", "H"}, {"GASTOS_SEG_SOC", "100"}, {"PENSION_COMP_CONY", "100"}},
         {"967", "970"}},
        // 12.
        {"más retenido que percibido", {{"RET_PRACT", "90000"}, {"CANT_NO_INTEG", "20000"}}, {"971"}},
        {"gastos por encima", {{"IMP_PERC_INT", "500"}, {"GASTOS_SEG_SOC", "1000"}}, {"972"}},
        {"gastos iguales a D", {{"IMP_PERC_INT", "1000"}, {"GASTOS_SEG_SOC", "1000"}}, {}},
        // Net payments below 0 admit no expenses, not even expenses below them.
        {"gastos con D negativo",
         {{"EJER_DEVEN", "2004"}, {"SIGNO_PERC_INT", "N"}, {"GASTOS_SEG_SOC", "-200000"}},
         {"972"}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        // A new record for each case, because the rule converts the amounts in place.
        Coleccion mao = Perceptor(c.cambios);
        EXPECT_EQ(v().booValidar_Importes(mao, errores), c.codigos.isEmpty()) << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
        // No case changes NIF_PER_2, so Nif::PF fits every entry. A case with a representative
        // would need another expected NIF.
        for (const Entrada& x : Entradas()) {
            EXPECT_EQ(x.strDescripcion,
                      e.strMensaje(x.strCodigo.toLatin1().constData()) + ": NIF: " + Nif::PF)
                << c.szNombre;
            EXPECT_EQ(x.strTipo, "GRV");
        }
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ValidacionesPerceptor, ImportesConvertidosYSignosAplicados) {
    // Both signs are N in an earlier year, so rules 1 and 3 let them through and the conversion is
    // reached. A RET_PRACT of 0 does not bring 964, although 0 is above the negative payment, and
    // the equal 7 and 7 avoid 965.
    Coleccion mao = Perceptor({{"EJER_DEVEN", "2004"},
                               {"SIGNO_PERC_INT", "N"},
                               {"SIGNO_PERC_ESP", "N"},
                               {"IMP_PERC_INT", "123456"},
                               {"VAL_PER_ESP", "5001"},
                               {"RET_PRACT", "0"},
                               {"ING_CUEN_REP", "7"},
                               {"ING_CUEN_EFECT", "7"}});
    EXPECT_FALSE(v().booValidar_Importes(mao, errores)); // 966: in kind is negative
    EXPECT_EQ(Codigos(errores), Codigos(QStringList({"966"})));
    // 123456 hundredths become 1234.56, take the minus and read -12345600 in ten-thousandths. In
    // the same way 5001 gives -50.01, and 7 gives 0.07, that is 700.
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "IMP_PERC_INT"), Moneda::DesdeDiezmilesimas(-12345600));
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "VAL_PER_ESP"), Moneda::DesdeDiezmilesimas(-500100));
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "ING_CUEN_REP"), Moneda::DesdeDiezmilesimas(700));
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "GASTOS_SEG_SOC"), Moneda());

    // A record that failed before the conversion keeps its hundredths.
    errores.Vaciar();
    // Year 0 counts as the current one, so the N sign brings 947 and the rule returns early: the
    // amount stays undivided and without its minus.
    Coleccion mao947 = Perceptor({{"SIGNO_PERC_INT", "N"}, {"IMP_PERC_INT", "123456"}});
    EXPECT_FALSE(v().booValidar_Importes(mao947, errores));
    EXPECT_EQ(e.curValor(mao947, "PERCEPTOR", "IMP_PERC_INT"), Unidades(123456));
    // 950 also comes before the conversion, so 300 stays 300 and does not become 3.00.
    Coleccion mao950 = Perceptor({{"IMP_PERC_INT", "0"}, {"RET_PRACT", "300"}});
    EXPECT_FALSE(v().booValidar_Importes(mao950, errores));
    EXPECT_EQ(e.curValor(mao950, "PERCEPTOR", "RET_PRACT"), Unidades(300));
}

TEST_F(ValidacionesPerceptor, TodasLasReglasDeUnPerceptorEnOrden) {
    // What the recipient group runs, one after the other, on one record: each rule adds its own.
    Coleccion mao = Perceptor({{"NIF_PER_2", ""},
                               {"NIF_REP_2", Nif::PF2},
                               {"COD_PRO", "0"},
                               {"CLAVE_PER", "D"},
                               {"EJER_DEVEN", "2005"},
                               {"IMP_PERC_INT", "0"}});
    // The results are dropped, since a failed rule does not keep the next from running. One order
    // matters for the values: the caps are compared with hundredths, so they must be judged before
    // booValidar_Importes divides the amounts.
    v().booValidarTopesImportes("PERCEPTOR", mao, "2", errores);
    v().booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2");
    v().booValidar_CodigoProvincia(mao, errores, "PERCEPTOR", "2");
    v().booValidarModeloEjercicio(2005, mao, errores, "PERCEPTOR", "2");
    v().booValidarDatosPerceptor(mao, errores, "2");
    v().booValidarSubclaves(mao, errores);
    v().booValidarDiscapacidad(mao, errores);
    v().booValidarClavePercepcion(mao, errores);
    v().booValidarEjDevengo(mao, errores);
    v().booValidar_Importes(mao, errores);
    // The representative's NIF is enough for the identity rule and 2005 is the year asked for, so
    // those rules add nothing. Province 0 gives 829, key D gives 945, 999 and 818, and a record
    // without amounts gives 950.
    EXPECT_EQ(Codigos(errores), Codigos(QStringList({"829", "945", "999", "818", "950"})));
    for (const Entrada& x : Entradas()) {
        EXPECT_EQ(x.strReferencia, "REF-0001");
        EXPECT_EQ(x.intCorrelativo, 0);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// The same rules over the shipped object definitions: the names, types and tags they read agree
// with the module's own files.
TEST(ValidacionesInstaladas, ReglasConLasDefinicionesDelModulo) {
    Plataforma::GuionDialogosActivo guion;
    // The flag makes the environment use the module's own definitions, so this test builds its
    // objects itself and does not share the fixture.
    Entorno e(true);
    clsPresentacion pres;
    e.Conectar(pres);
    auto& v = pres.objValidaciones;
    // Same order as in the test before. The last rule converts amounts in place, so a record
    // should go through here once; another run would start from amounts already divided by 100.
    const auto Todas = [&](Coleccion& mao, Coleccion& errores) {
        v.booValidarTopesImportes("PERCEPTOR", mao, "2", errores);
        v.booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2");
        v.booValidar_CodigoProvincia(mao, errores, "PERCEPTOR", "2");
        v.booValidarModeloEjercicio(2005, mao, errores, "PERCEPTOR", "2");
        v.booValidarDatosPerceptor(mao, errores, "2");
        v.booValidarSubclaves(mao, errores);
        v.booValidarDiscapacidad(mao, errores);
        v.booValidarClavePercepcion(mao, errores);
        v.booValidarEjDevengo(mao, errores);
        v.booValidar_Importes(mao, errores);
    };
    std::map<QString, QString> campos = {
        {"MODELO_2", "Z83"},
        {"EJERCICIO_2", "2005"},
        {"NIF_RET_2", Nif::SA},
        {"NIF_PER_2", Nif::PF},
        {"NOM_PER_2", "GARCIA LOPEZ JUAN"},
        {"COD_PRO", "48"},
        {"CLAVE_PER", "A"},
        {"EJER_DEVEN", "2005"},
        {"IMP_PERC_INT", "123456"},
        {"RET_PRACT", "20000"},
    };
    // errores serves both runs and is not emptied between them. The first run has to leave it
    // empty, or its codes would appear in front of those expected from the second.
    Coleccion mao = e.MAO("2", campos), errores;
    Todas(mao, errores);
    EXPECT_EQ(Codigos(errores), "");
    // 123456 hundredths are 1234.56 and 20000 are 200.00, written here in ten-thousandths.
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "IMP_PERC_INT"), Moneda::DesdeDiezmilesimas(12345600));
    EXPECT_EQ(e.curValor(mao, "PERCEPTOR", "RET_PRACT"), Moneda::DesdeDiezmilesimas(2000000));

    campos["NOM_PER_2"] = "";
    campos["CLAVE_PER"] = "D";
    // Cut anew from the texts, because the first record already holds converted amounts.
    mao = e.MAO("2", campos);
    Todas(mao, errores);
    // The empty name is told twice, as absent mandatory data (095) and as a name with too few
    // words (012). Key D then fails the subkey, disability and key rules, while the amount rules
    // add nothing for it.
    EXPECT_EQ(Codigos(errores), "095,012,945,999,818");
    EXPECT_EQ(ZJTestValidaciones::Entradas(errores)[0].strDescripcion,
              e.strMensaje("095") + ": " + e.gestor.strDescripcion("PERCEPTOR", "NOM_PER_2", "C"));

    // A withholder and its declaration as value records of the shipped definitions.
    errores.Vaciar();
    Coleccion datos;
    e.Registro(datos, "RETENEDOR",
               {{"NIF_RET_1", Variante(Nif::SA)},
                {"NIF_RET_8", Variante(Nif::SA)},
                {"NOMBRE_RET_1", Variante("TALLERES DEL NORTE SA")},
                {"NOMBRE_RET_8", Variante("TALLERES DEL NORTE SA")},
                {"PROVINCIA_COD", Variante(int32_t{48})},
                {"NOM_CONTACTO", Variante("ANA RUIZ")},
                {"TEL_RET_8", Variante("944000000")}});
    // ENERO and TOTAL hold 100 whole units, that is 100 hundredths or 1.00, which reads 10000 in
    // ten-thousandths after the conversion. The eleven months not given count as zero, so the sum
    // still agrees with the total.
    e.Registro(datos, "DEC_Z83",
               {{"FIRMA_LOC_8", Variante("Bilbao")},
                {"FIRMA_DIA_8", Variante(int32_t{3})},
                {"FIRMA_MES_8", Variante("MARZO")},
                {"FIRMA_ANO_8", Variante(int32_t{2006})},
                {"ENERO", Variante(Moneda::DesdeDiezmilesimas(1000000))},
                {"TOTAL", Variante(Moneda::DesdeDiezmilesimas(1000000))}});
    // The four rules work on the same collection and two of them leave results checked below: this
    // one writes IMP_FIRMA, and booValidarDatosAuxiliares divides the monthly amounts.
    EXPECT_TRUE(v.booValidarDatosDeclarante(datos, errores));
    EXPECT_TRUE(v.booValidarDatosDeclaracion(datos, errores));
    EXPECT_TRUE(v.booValidarDatosAuxiliares(datos, errores));
    EXPECT_TRUE(v.booValidarImportesDeclarante(datos, errores));
    EXPECT_EQ(Codigos(errores), "");
    EXPECT_EQ(e.strValor(datos, "DEC_Z83", "IMP_FIRMA"), "Bilbao, 03 MARZO 2006");
    EXPECT_EQ(e.curValor(datos, "DEC_Z83", "ENERO"), Moneda::DesdeDiezmilesimas(10000));
    EXPECT_TRUE(guion->cajas.empty());
}
