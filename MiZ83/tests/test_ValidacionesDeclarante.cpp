// The re-validation of the withholder, its declaration and the submitter, over value records:
// identity, provinces, telephone, signature, declaration marks, monthly amounts and totals.
#include "test_Validaciones_Apoyo.h"

#include <QFile>

using namespace ZJTestValidaciones;
using ZJMZ8305::clsPresentacion;
using ZJMZ8305::clsValidacionesZ83;

namespace {

using Valores = std::map<QString, Variante>;

// Makes an amount of whole units. The records under test carry hundredths written as whole units,
// so Unidades(123456) stands for 1234.56 until a rule divides it by 100.
Moneda Unidades(int64_t p_lngUnidades) {
    return Moneda::DesdeDiezmilesimas(p_lngUnidades * Moneda::ESCALA);
}

// These names serve both as property names of DEC_Z83 and as the month names of MESES.TXT, so they
// must match both. The order counts too: MesQueFaltaEnLaLista takes index 6 to be JULIO.
const char* const kMeses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                              "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

// googletest builds a new fixture for each test, so boxes, list readings and entries start from
// nothing. Within one test they pile up, which is why the loops empty errores themselves.
struct ValidacionesDeclarante : ::testing::Test {
    Plataforma::GuionDialogosActivo guion;
    Entorno e;
    clsPresentacion pres;
    Coleccion errores;

    // Entries are expected to carry this reference; the 940 warning, checked below, has an empty
    // one.
    void SetUp() override {
        e.Conectar(pres);
        pres.objValidaciones.strReferencia = QStringLiteral("REF-0002");
    }
    clsValidacionesZ83& v() { return pres.objValidaciones; }

    // A withholder and its declaration that pass every rule.
    Coleccion Retenedor(const Valores& p_ret = {}, const Valores& p_dec = {}) {
        // NIF and name appear twice because the rule compares the _1 pair with the _8 pair: a
        // different NIF gives 833, a different name 832. A case that changes the NIF for another
        // purpose must change both.
        Valores ret = {{"NIF_RET_1", Variante(Nif::SA)},
                       {"NIF_RET_8", Variante(Nif::SA)},
                       {"NOMBRE_RET_1", Variante("TALLERES DEL NORTE SA")},
                       {"NOMBRE_RET_8", Variante("TALLERES DEL NORTE SA")},
                       {"PROVINCIA_COD", Variante(int32_t{48})},
                       {"NOM_CONTACTO", Variante("ANA RUIZ")},
                       {"TEL_RET_8", Variante("944000000")}};
        Valores dec = {{"FIRMA_LOC_8", Variante("Bilbao")},
                       {"FIRMA_DIA_8", Variante(int32_t{3})},
                       {"FIRMA_MES_8", Variante("MARZO")},
                       {"FIRMA_ANO_8", Variante(int32_t{2006})}};
        // Assignment through [] replaces a default and also adds properties the base lacks, such
        // as ENERO; insert would leave the default standing.
        for (const auto& [k, val] : p_ret)
            ret[k] = val;
        for (const auto& [k, val] : p_dec)
            dec[k] = val;
        Coleccion datos;
        e.Registro(datos, "RETENEDOR", ret);
        e.Registro(datos, "DEC_Z83", dec);
        return datos;
    }
    // A submitter that passes every rule.
    Coleccion Presentador(const Valores& p_cambios = {}) {
        // The two NIFs must agree, and TOT_RETENEDORES is 2 because 1 already brings 847. The
        // place is left empty, so the signature text has no place in front.
        Valores pre = {{"NIF_PRE_0", Variante(Nif::PF)},
                       {"NIF_PRE_6", Variante(Nif::PF)},
                       {"NOMBRE_PRE", Variante("GARCIA LOPEZ JUAN")},
                       {"NOM_CONTACTO", Variante("ANA RUIZ")},
                       {"TEL_PRE_6", Variante("944000000")},
                       {"FIRMA_LOC_6", Variante("")},
                       {"FIRMA_DIA_6", Variante(int32_t{31})},
                       {"FIRMA_MES_6", Variante("DICIEMBRE")},
                       {"FIRMA_ANO_6", Variante(int32_t{2005})},
                       {"TOT_RETENEDORES", Variante(int32_t{2})},
                       {"COD_MUN_6", Variante(int32_t{48020})}};
        for (const auto& [k, val] : p_cambios)
            pre[k] = val;
        Coleccion datos;
        e.Registro(datos, "PRESENTADOR", pre);
        return datos;
    }
    std::vector<Entrada> Entradas() const { return ZJTestValidaciones::Entradas(errores); }
};

} // namespace

// After an identity failure the rule still goes on to the later checks and adds its entries in a
// fixed order. An error turns the result false; warnings 998 (telephone) and 997 (signature) leave
// it true.
TEST_F(ValidacionesDeclarante, DatosDelDeclaranteYSuOrden) {
    struct Caso {
        const char* szNombre;
        Valores ret, dec;
        QStringList codigos;
    };
    // In "segundo NIF mal" the second NIF is invalid, yet the only entry is 833, for differing
    // from the first. Province 0 means none was given and passes, while 99 gives 830. Two words
    // are too few for a natural person's name (012), one too few for a contact (014).
    const Caso casos[] = {
        {"correcto", {}, {}, {}},
        // The second NIF check is skipped; province, telephone and signature still run.
        {"primer NIF mal",
         {{"NIF_RET_1", Variante(Nif::MALO)},
          {"NIF_RET_8", Variante(Nif::MALO)},
          {"PROVINCIA_COD", Variante(int32_t{99})},
          {"TEL_RET_8", Variante("12")}},
         {{"FIRMA_ANO_8", Variante(int32_t{2004})}},
         {"802", "830", "998", "997"}},
        {"NIF y nombre distintos",
         {{"NIF_RET_8", Variante(Nif::ORG)}, {"NOMBRE_RET_8", Variante("OTRO")}},
         {},
         {"833", "832"}},
        {"segundo NIF mal", {{"NIF_RET_8", Variante(Nif::MALO)}}, {}, {"833"}},
        {"contacto de una palabra", {{"NOM_CONTACTO", Variante("ANA")}}, {}, {"014"}},
        {"persona física de dos palabras",
         {{"NIF_RET_1", Variante(Nif::PF)},
          {"NIF_RET_8", Variante(Nif::PF)},
          {"NOMBRE_RET_1", Variante("RUIZ ANA")},
          {"NOMBRE_RET_8", Variante("RUIZ ANA")}},
         {},
         {"012"}},
        {"sin provincia", {{"PROVINCIA_COD", Variante(int32_t{0})}}, {}, {}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion datos = Retenedor(c.ret, c.dec);
        // True is expected with no codes or with a lone warning. Both warnings together are not in
        // this table; the call after the loop covers them.
        EXPECT_EQ(v().booValidarDatosDeclarante(datos, errores), c.codigos.isEmpty() ||
                                                                     c.codigos == QStringList({"998"}) ||
                                                                     c.codigos == QStringList({"997"}))
            << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
    }
    // The warnings quote the NIF after the message and carry the reference.
    errores.Vaciar();
    Coleccion datos = Retenedor({{"TEL_RET_8", Variante("12")}}, {{"FIRMA_MES_8", Variante("")}});
    EXPECT_TRUE(v().booValidarDatosDeclarante(datos, errores));
    const auto avisos = Entradas();
    // ASSERT ends the test here, because the indexing below would run past the end of a shorter
    // vector.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].strTipo, "AVI");
    EXPECT_EQ(avisos[0].strDescripcion, e.strMensaje("998", "AVI") + ": NIF: " + Nif::SA);
    EXPECT_EQ(avisos[1].strDescripcion, e.strMensaje("997", "AVI") + ": NIF: " + Nif::SA);
    EXPECT_EQ(avisos[1].strReferencia, "REF-0002");
    EXPECT_TRUE(guion->cajas.empty());
}

// 839, for both marks at once, is raised only when each mark is valid in itself: C with S gives
// 839, but X with S just 837. Marks are compared exactly, so a single blank or a lower-case c is
// refused, while an empty text means no mark.
TEST_F(ValidacionesDeclarante, MarcasDeLaDeclaracion) {
    struct Caso {
        const char *szComplementaria, *szSustitutiva;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"", "", {}},
        {"C", "", {}},
        {"", "S", {}},
        {"C", "S", {"839"}},
        {"X", "S", {"837"}},
        {"C", "Y", {"838"}},
        {"X", "Y", {"837", "838"}},
        {" ", "", {"837"}},
        {"c", "", {"837"}},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        // The marks belong to RETENEDOR, not to DEC_Z83, hence the first argument.
        Coleccion datos = Retenedor(
            {{"COMPLEMENTARIA", Variante(c.szComplementaria)}, {"SUSTITUTIVA", Variante(c.szSustitutiva)}});
        EXPECT_EQ(v().booValidarDatosDeclaracion(datos, errores), c.codigos.isEmpty())
            << c.szComplementaria << "/" << c.szSustitutiva;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szComplementaria << "/" << c.szSustitutiva;
        for (const Entrada& x : Entradas())
            EXPECT_TRUE(x.strDescripcion.endsWith(": NIF: " + Nif::SA));
    }
}

// The rule rewrites the totals in place, dividing by 100 and giving the perceptions their sign.
// With N, 123456 becomes -1234.56, which is -12345600 ten-thousandths.
TEST_F(ValidacionesDeclarante, TotalesDeLaDeclaracionConvertidos) {
    struct Caso {
        const char* szSigno;
        int64_t lngPercepciones; // hundredths, with the sign applied
    };
    for (const Caso& c : {Caso{"N", -123456}, Caso{"n", -123456}, Caso{"", 123456}, Caso{"P", 123456}}) {
        // The withholding total carries its own minus: -2001 becomes -20.01 whatever
        // IMP_TOT_PER_SIGNO says.
        Coleccion datos = Retenedor({}, {{"IMP_TOT_PER_SIGNO", Variante(c.szSigno)},
                                         {"IMP_TOT_PER_IMPORTE", Variante(Unidades(123456))},
                                         {"IMP_TOT_RET_ING_CUENTA", Variante(Unidades(-2001))}});
        EXPECT_TRUE(v().booValidarImportesDeclarante(datos, errores));
        EXPECT_EQ(e.curValor(datos, "DEC_Z83", "IMP_TOT_PER_IMPORTE"),
                  Moneda::DesdeDiezmilesimas(c.lngPercepciones * 100))
            << c.szSigno;
        EXPECT_EQ(e.curValor(datos, "DEC_Z83", "IMP_TOT_RET_ING_CUENTA"),
                  Moneda::DesdeDiezmilesimas(-200100));
    }
    // errores is not emptied between passes, so this one check covers the four signs.
    EXPECT_TRUE(errores.booVacia());
}

// The rule converts the twelve months and TOTAL from hundredths and compares the sum with the
// total. 12 x 10000 is 120000, that is 1200.00, so 120000 agrees and 120001 is 0.01 off.
TEST_F(ValidacionesDeclarante, ImportesMensualesContraSuTotal) {
    const auto Declaracion = [&](int64_t lngTotal) {
        Valores dec;
        for (const char* sz : kMeses)
            dec[sz] = Variante(Unidades(10000));
        dec["TOTAL"] = Variante(Unidades(lngTotal));
        return Retenedor({}, dec);
    };
    Coleccion datos = Declaracion(120000);
    EXPECT_TRUE(v().booValidarDatosAuxiliares(datos, errores));
    EXPECT_TRUE(errores.booVacia());
    for (const char* sz : kMeses)
        EXPECT_EQ(e.curValor(datos, "DEC_Z83", sz), Unidades(100)) << sz;
    EXPECT_EQ(e.curValor(datos, "DEC_Z83", "TOTAL"), Unidades(1200));

    // One cent off: a warning of the run as a whole, and the result stays true.
    datos = Declaracion(120001);
    EXPECT_TRUE(v().booValidarDatosAuxiliares(datos, errores));
    const auto en = Entradas();
    ASSERT_EQ(en.size(), 1u);
    EXPECT_EQ(en[0].strCodigo, "940");
    EXPECT_EQ(en[0].strTipo, "AVI");
    EXPECT_EQ(en[0].intCorrelativo, 0);
    EXPECT_EQ(en[0].strReferencia, "");
    EXPECT_EQ(en[0].strDescripcion, e.strMensaje("940", "AVI") + ": NIF: " + Nif::SA);
    // The difference does not hold back the conversion: 120001 becomes 1200.01.
    EXPECT_EQ(e.curValor(datos, "DEC_Z83", "TOTAL"), Moneda::DesdeDiezmilesimas(12000100));
    EXPECT_EQ(v().lngLecturasListas(), 1);
    EXPECT_TRUE(guion->cajas.empty());
}

// A month that the list lacks makes the rule return false without adding an entry, so the result
// is what tells the caller.
TEST_F(ValidacionesDeclarante, MesQueFaltaEnLaLista) {
    // The file is replaced before the first call, since the list is read once and a later change
    // would go unseen. The line for 07 JULIO is left out.
    ZJTest::EscribirBytes(
        e.strPrn + "/MESES.TXT",
        "01|ENERO\r\n02|FEBRERO\r\n03|MARZO\r\n04|ABRIL\r\n05|MAYO\r\n06|JUNIO\r\n08|AGOSTO\r\n"
        "09|SEPTIEMBRE\r\n10|OCTUBRE\r\n11|NOVIEMBRE\r\n12|DICIEMBRE\r\n");
    Valores dec;
    for (const char* sz : kMeses)
        dec[sz] = Variante(Unidades(10000));
    dec["TOTAL"] = Variante(Unidades(120000));
    Coleccion datos = Retenedor({}, dec);
    EXPECT_FALSE(v().booValidarDatosAuxiliares(datos, errores));
    EXPECT_TRUE(errores.booVacia());
    // Conversion stops at the gap: ENERO to JUNIO (i from 0 to 5) go from 10000 to 100, while
    // JULIO, the later months and TOTAL keep their hundredths. After a false result the record can
    // thus be partly converted.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(e.curValor(datos, "DEC_Z83", kMeses[i]), Unidades(i < 6 ? 100 : 10000)) << kMeses[i];
    EXPECT_EQ(e.curValor(datos, "DEC_Z83", "TOTAL"), Unidades(120000));
}

// The absent list is told once in a box and remembered: the later declarations fail without a
// second box or another attempt at reading.
TEST_F(ValidacionesDeclarante, SinListaDeMesesFallaCadaDeclaracionTrasUnaSolaCaja) {
    ASSERT_TRUE(QFile::remove(e.strPrn + "/MESES.TXT"));
    for (int i = 0; i < 3; ++i) {
        Coleccion datos = Retenedor({}, {{"ENERO", Variante(Unidades(500))}});
        EXPECT_FALSE(v().booValidarDatosAuxiliares(datos, errores));
        EXPECT_EQ(e.curValor(datos, "DEC_Z83", "ENERO"), Unidades(500));
    }
    EXPECT_TRUE(errores.booVacia());
    EXPECT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(v().lngLecturasListas(), 1);
}

// The rule joins place, two-digit day, month and year into IMP_FIRMA, or empties it and adds 997
// when a part is not acceptable.
TEST_F(ValidacionesDeclarante, FirmaDelRetenedor) {
    struct Caso {
        const char* szLugar;
        int32_t lngDia;
        const char* szMes;
        int32_t lngAno;
        const char* szFirma; // empty: warning 997
    };
    // Day 31 passes, 0 and 32 do not; years 2005 and 2500 pass, 2004 and 2501 do not. A place made
    // of blanks counts as none, so no comma is written, whereas a blank month refuses the
    // signature even with a place given.
    const Caso casos[] = {
        {"Toledo", 3, "MARZO", 2006, "Toledo, 03 MARZO 2006"},
        {"", 3, "MARZO", 2006, "03 MARZO 2006"},
        {"   ", 15, "ENERO", 2005, "15 ENERO 2005"},
        // Only day and year reach the date check; the month is checked where it is typed.
        {"", 31, "FEBRERO", 2006, "31 FEBRERO 2006"},
        {"", 32, "MARZO", 2006, ""},
        {"", 0, "MARZO", 2006, ""},
        {"", 3, "MARZO", 2004, ""},
        {"", 3, "MARZO", 0, ""},
        {"", 3, "MARZO", 2501, ""},
        {"", 3, "MARZO", 2500, "03 MARZO 2500"},
        {"Toledo", 3, "  ", 2006, ""},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        // IMP_FIRMA starts with an old text, so that an empty result proves the rule cleared it
        // and did not just leave the field alone.
        Coleccion datos = Retenedor({}, {{"FIRMA_LOC_8", Variante(c.szLugar)},
                                         {"FIRMA_DIA_8", Variante(c.lngDia)},
                                         {"FIRMA_MES_8", Variante(c.szMes)},
                                         {"FIRMA_ANO_8", Variante(c.lngAno)},
                                         {"IMP_FIRMA", Variante("ANTERIOR")}});
        // Only the signature warning is wanted here: a declarant that passes everything else.
        EXPECT_TRUE(v().booValidarDatosDeclarante(datos, errores)) << c.lngDia << " " << c.lngAno;
        EXPECT_EQ(e.strValor(datos, "DEC_Z83", "IMP_FIRMA"), c.szFirma) << c.lngDia << " " << c.lngAno;
        EXPECT_EQ(Codigos(errores), Codigos(*c.szFirma ? QStringList() : QStringList({"997"})))
            << c.lngDia << " " << c.lngAno;
    }
}

TEST_F(ValidacionesDeclarante, TelefonoDelRetenedorYDelPresentador) {
    struct Caso {
        const char* szTelefono;
        bool booAviso;
    };
    // A telephone is exactly nine digits: eight or ten, an inner blank or a letter bring 998.
    // Empty or all blanks means none given and passes.
    const Caso casos[] = {{"944000000", false}, {"94400000", true},  {"9440 0000", true}, {"", false},
                          {"   ", false},       {"94400000A", true}, {"9440000001", true}};
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion ret = Retenedor({{"TEL_RET_8", Variante(c.szTelefono)}});
        // The object name selects both the telephone property and the NIF to quote. The result is
        // true even when the warning is added.
        EXPECT_TRUE(v().booValidarTelefono("RETENEDOR", ret, errores));
        Coleccion pre = Presentador({{"TEL_PRE_6", Variante(c.szTelefono)}});
        EXPECT_TRUE(v().booValidarTelefono("PRESENTADOR", pre, errores));
        EXPECT_EQ(Codigos(errores), Codigos(c.booAviso ? QStringList({"998", "998"}) : QStringList()))
            << c.szTelefono;
        if (c.booAviso) {
            EXPECT_TRUE(Entradas()[0].strDescripcion.endsWith("NIF: " + Nif::SA));
            EXPECT_TRUE(Entradas()[1].strDescripcion.endsWith("NIF: " + Nif::PF));
        }
    }
}

// Identity is a chain that stops at its first failure: a short name (012) hides differing NIFs
// (811), and 811 hides a one-word contact (014). Telephone, signature and number of withholders
// are judged regardless.
TEST_F(ValidacionesDeclarante, DatosDelPresentador) {
    struct Caso {
        const char* szNombre;
        Valores cambios;
        QStringList codigos;
        bool booResultado;
    };
    // A submitter needs at least two withholders: 1 and 0 give 847, the default 2 passes. An
    // invalid NIF_PRE_0 also differs from NIF_PRE_6, yet gives a single 811.
    const Caso casos[] = {
        {"correcto", {}, {}, true},
        {"NIF distintos",
         {{"NIF_PRE_6", Variante(Nif::PF2)}, {"NOM_CONTACTO", Variante("ANA")}},
         {"811"},
         false},
        {"NIF no válido y distintos", {{"NIF_PRE_0", Variante(Nif::MALO)}}, {"811"}, false},
        {"nombre corto y distintos",
         {{"NIF_PRE_6", Variante(Nif::PF2)}, {"NOMBRE_PRE", Variante("GARCIA")}},
         {"012"},
         false},
        {"contacto de una palabra", {{"NOM_CONTACTO", Variante("ANA")}}, {"014"}, false},
        {"un retenedor", {{"TOT_RETENEDORES", Variante(int32_t{1})}}, {"847"}, false},
        {"todo mal",
         {{"NIF_PRE_0", Variante(Nif::MALO)},
          {"TEL_PRE_6", Variante("1")},
          {"FIRMA_ANO_6", Variante(int32_t{2004})},
          {"TOT_RETENEDORES", Variante(int32_t{0})}},
         {"811", "998", "997", "847"},
         false},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion datos = Presentador(c.cambios);
        EXPECT_EQ(v().booValidarDatosPresentador(datos, errores), c.booResultado) << c.szNombre;
        EXPECT_EQ(Codigos(errores), Codigos(c.codigos)) << c.szNombre;
    }
    // 847 is the bare message; the signature text was written without a place.
    errores.Vaciar();
    Coleccion datos = Presentador({{"TOT_RETENEDORES", Variante(int32_t{1})}});
    v().booValidarDatosPresentador(datos, errores);
    ASSERT_EQ(errores.Count(), 1);
    EXPECT_EQ(Entradas()[0].strDescripcion, e.strMensaje("847"));
    // The signature is written before the number of withholders is judged, so it is there although
    // the rule failed.
    EXPECT_EQ(e.strValor(datos, "PRESENTADOR", "IMP_FIRMA"), "31 DICIEMBRE 2005");
    EXPECT_TRUE(guion->cajas.empty());
}

// The type picks the properties: "0" reads PROVINCIA_COD and CP of the submitter, "6" reads
// COD_PRO_6, "8" reads PROVINCIA_COD of the withholder. Only type 6 insists on a province; for 0
// and 8 an absent one passes.
TEST_F(ValidacionesDeclarante, ProvinciasDelPresentadorYDelRetenedor) {
    struct Caso {
        const char* szNombre;
        const char* szObjeto;
        const char* szTipo;
        Valores valores;
        bool booBien;
    };
    // A post code is judged by its thousands: 46001 gives 46, 8001 gives 8, and 9001 gives 9,
    // which is refused. Province 28 with 46001 passes, so the two are not compared with each
    // other. When both are wrong there is still one entry. A listed province with a blank
    // description, 33, is refused.
    const Caso casos[] = {
        {"0 sin provincia ni CP", "PRESENTADOR", "0", {}, true},
        {"0 provincia y CP distintos",
         "PRESENTADOR",
         "0",
         {{"PROVINCIA_COD", Variante(int32_t{28})}, {"CP", Variante(int32_t{46001})}},
         true},
        {"0 CP con cero delante", "PRESENTADOR", "0", {{"CP", Variante(int32_t{8001})}}, true},
        {"0 CP fuera de la lista", "PRESENTADOR", "0", {{"CP", Variante(int32_t{9001})}}, false},
        {"0 los dos mal",
         "PRESENTADOR",
         "0",
         {{"PROVINCIA_COD", Variante(int32_t{99})}, {"CP", Variante(int32_t{99001})}},
         false},
        {"0 descripción en blanco", "PRESENTADOR", "0", {{"PROVINCIA_COD", Variante(int32_t{33})}}, false},
        {"6 sin provincia", "PRESENTADOR", "6", {}, false},
        {"6 con provincia", "PRESENTADOR", "6", {{"COD_PRO_6", Variante(int32_t{20})}}, true},
        {"8 sin provincia", "RETENEDOR", "8", {}, true},
        {"8 fuera de la lista", "RETENEDOR", "8", {{"PROVINCIA_COD", Variante(int32_t{53})}}, false},
    };
    for (const Caso& c : casos) {
        errores.Vaciar();
        Coleccion datos;
        e.Registro(datos, c.szObjeto, c.valores);
        EXPECT_EQ(v().booValidar_CodigoProvincia(datos, errores, c.szObjeto, c.szTipo), c.booBien)
            << c.szNombre;
        const QString strCodigo = QString(c.szTipo) == "8" ? "830" : "831";
        EXPECT_EQ(Codigos(errores), Codigos(c.booBien ? QStringList() : QStringList({strCodigo})))
            << c.szNombre;
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ValidacionesDeclarante, ErrorDeEjecucionEnUnaCajaConElTituloDeLaRegla) {
    // A data collection without the withholder: each rule tells it under its own title and fails.
    Coleccion datos;
    EXPECT_FALSE(v().booValidarDatosDeclaracion(datos, errores));
    EXPECT_FALSE(v().booValidarTelefono("RETENEDOR", datos, errores));
    // An execution error leaves no entry in errores; the caller has just the false result and the
    // box.
    EXPECT_TRUE(errores.booVacia());
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Validar Datos del Declarante");
    EXPECT_EQ(guion->cajas[1].strTitulo, "Validar Telefono");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("RETENEDOR"));
}
