// The declaration's months and summary type, and the recipient check as a whole.
#include "ApoyoPerceptor.h"

#include <vector>

using namespace ApoyoGesVal;

class Declaracion : public PruebaPerceptor {
protected:
    // Takes an initializer list, which a vector cannot be turned into, so the table test below
    // starts from Dec({}) and sets its fields one by one with Poner.
    Coleccion Dec(std::initializer_list<std::pair<const char*, Variante>> valores) {
        return Registro(QStringLiteral("DEC_Z83"), valores);
    }
    // Empties the error list first, so that a test can call it for many records without seeing
    // earlier entries. The result comes back through booResultado, and the returned list holds
    // only the entries filed under DEC_Z83.
    QStringList Validar(const Coleccion& r, bool& booResultado) {
        lista->colErrores().Vaciar();
        booResultado = val->booValidarDeclaracion(r, ListaDelSistema("MESES"), QStringLiteral("C"), *lista);
        // True must mean neither an error entry nor a box. Errores() covers all objects, so an
        // entry filed under another one shows up here although the returned list leaves it out.
        // Boxes are not cleared in this method: one left by an earlier call would make a later
        // true result fail.
        EXPECT_EQ(booResultado, Errores().isEmpty() && guion->cajas.empty());
        return ErroresDe(QStringLiteral("DEC_Z83"));
    }
};

// With every month at zero, S gives 102 and a blank type 104; with a month other than zero, N
// gives 103. The total does not count as a month: TOTAL 5 with S is still 102. The limit of
// 999999999.99 is inclusive and applies upwards only, so 999999999.9901 gives 66 while -2000000000
// passes. The type is compared without regard to case but not trimmed.
TEST_F(Declaracion, TipoDeResumenYLimites) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, Variante>> valores;
        QStringList esperado;
    } const casos[] = {
        {"all zero, S", {{"TIPO_RESUMEN", T("S")}}, {"102 $GENERAL"}},
        {"all zero, s", {{"TIPO_RESUMEN", T("s")}}, {"102 $GENERAL"}},
        {"all zero, blank", {{"TIPO_RESUMEN", T(" ")}}, {"104 TIPO_RESUMEN"}},
        {"all zero, N", {{"TIPO_RESUMEN", T("N")}}, {}},
        // Neither S nor blank: nothing to say; " S" is not S but not blank either.
        {"all zero, X", {{"TIPO_RESUMEN", T("X")}}, {}},
        {"all zero, ' S'", {{"TIPO_RESUMEN", T(" S")}}, {}},
        {"a month, X", {{"AGOSTO", C("5")}, {"TIPO_RESUMEN", T("X")}}, {}},
        {"total only, S", {{"TOTAL", C("5")}, {"TIPO_RESUMEN", T("S")}}, {"102 $GENERAL"}},
        {"a month -10, N", {{"MARZO", C("-10")}, {"TIPO_RESUMEN", T("n")}}, {"103 TIPO_RESUMEN"}},
        {"a month -10, S", {{"MARZO", C("-10")}, {"TIPO_RESUMEN", T("S")}}, {}},
        // Not trimmed: " N" is not N.
        {"a month, ' N'", {{"DICIEMBRE", C("1")}, {"TIPO_RESUMEN", T(" N")}}, {}},
        {"a month, blank", {{"ENERO", C("0.0001")}, {"TIPO_RESUMEN", T("")}}, {}},
        {"month at the limit", {{"JUNIO", C("999999999.99")}, {"TIPO_RESUMEN", T("S")}}, {}},
        // Above the limit the summary type is not looked at.
        {"month a cent above", {{"JUNIO", C("1000000000.00")}, {"TIPO_RESUMEN", T("N")}}, {"66 JUNIO"}},
        {"two months above", {{"ENERO", C("999999999.9901")}, {"DICIEMBRE", C("2000000000")}},
         {"66 ENERO", "66 DICIEMBRE"}},
        {"month and total above, in order", {{"TOTAL", C("1000000000")}, {"FEBRERO", C("1000000000")}},
         {"66 FEBRERO", "67 TOTAL"}},
        {"negative month far below", {{"MAYO", C("-2000000000")}, {"TIPO_RESUMEN", T("S")}}, {}},
        {"total above", {{"TOTAL", C("1000000000")}, {"TIPO_RESUMEN", T("S")}}, {"67 TOTAL"}},
        {"total at the limit, not the months' sum", {{"TOTAL", C("999999999.99")}, {"TIPO_RESUMEN", T("N")}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh record for each case, so that a field set by one case cannot reach the next.
        Coleccion r = Dec({});
        for (const auto& [campo, valor] : c.valores)
            Poner(QStringLiteral("DEC_Z83"), r, campo, valor);
        bool booResultado = false;
        EXPECT_EQ(Validar(r, booResultado), c.esperado);
        EXPECT_EQ(booResultado, c.esperado.isEmpty());
    }
}

// A month whose entry is gone from the list cannot be checked. That is reported in a box and makes
// the result false, but it adds no error entry for the month.
TEST_F(Declaracion, UnMesQueFaltaEnLaListaEsUnFalloDeEjecucion) {
    Coleccion meses = ListaDelSistema("MESES");
    // Asserted because, with the entry still in the list, the rest of the test would prove
    // nothing.
    ASSERT_TRUE(meses.booQuitar(QStringLiteral("K_04")));
    // Both months are far above the limit, so the entries tell which one was skipped: ABRIL leaves
    // no 66, MAYO does.
    Coleccion r = Dec({{"TIPO_RESUMEN", T("N")}, {"ABRIL", C("5000000000")}, {"MAYO", C("5000000000")}});
    // Called directly because Validar passes the complete list of months.
    EXPECT_FALSE(val->booValidarDeclaracion(r, meses, QStringLiteral("C"), *lista));
    // The other months are still checked.
    EXPECT_EQ(ErroresDe(QStringLiteral("DEC_Z83")), QStringList({"66 MAYO"}));
    // Has to stop the test on a mismatch, since the next lines read element 0.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Validar Declaracion"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(U("K_04")));
}

// Checks whole recipient records against a withholder. The class has the same name as the
// inherited record builder, and inside it the plain name means the class, so the tests must write
// PruebaPerceptor::Perceptor to reach the builder.
class Perceptor : public PruebaPerceptor {
protected:
    // Besides returning the entries it checks two rules on every call: the result is true exactly
    // when there are no entries, and each entry belongs to PERCEPTOR. A failure shown only in a
    // box would therefore break the first expectation.
    QStringList Validar(const Coleccion& r, const Coleccion& ret) {
        lista->colErrores().Vaciar();
        const bool b = val->booValidarPerceptor(r, ret, QStringLiteral("C"), *lista);
        EXPECT_EQ(b, Errores().isEmpty());
        EXPECT_EQ(Errores().size(), ErroresDe(QStringLiteral("PERCEPTOR")).size());
        return ErroresDe(QStringLiteral("PERCEPTOR"));
    }
};

// Each case alters a few fields of a valid recipient and chooses the withholder. The lists are
// compared position by position, so they also fix the order of the rules: a blank CLAVE_PER must
// give 1, then 64, then 98.
TEST_F(Perceptor, IdentidadNombreYProvincia) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, Variante>> cambios;
        // NIF of the withholder. It decides two rules: an equal NIF in the recipient gives 89, and
        // key C gives 61 unless it belongs to a public body, as Organismo() does.
        QString retenedor;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"valid", {}, Empresa(), {}},
        {"same NIF as the withholder, case and blanks",
         {{"NIF", Variante(U(" ") + Empresa().toLower() + U(" "))}, {"NOMBRE", T("EMPRESA")}}, Empresa(),
         {"89 NIF"}},
        {"company NIF", {{"NIF", Variante(Empresa())}, {"NOMBRE", T("EMPRESA SA")}}, Organismo(), {"70 NIF"}},
        {"invalid NIF", {{"NIF", T("12345678A")}}, Empresa(), {"2 NIF"}},
        // A mandatory property missing: rule 4 does not run.
        {"no key and company NIF", {{"NIF", Variante(Empresa())}, {"NOMBRE", T("EMPRESA SA")}, {"CLAVE_PER", T("")}},
         Organismo(), {"1 CLAVE_PER", "64 CLAVE_PER", "98 GAS_SEG_SOC"}},
        {"blank name", {{"NOMBRE", T("  ")}}, Empresa(), {"1 NOMBRE"}},
        {"representative's name", {{"COD_REP", T("3")}}, Empresa(), {"1 NOMBRE_REP"}},
        {"blank COD_REP", {{"COD_REP", T("")}, {"NOMBRE_REP", T("PEREZ RUIZ ANA")}}, Empresa(), {}},
        {"one word", {{"NOMBRE", T("GARCIA")}}, Empresa(), {"4 NOMBRE"}},
        {"province code", {{"PROVINCIA_COD", T("48")}}, Empresa(), {}},
        {"province code 00", {{"PROVINCIA_COD", T("00")}}, Empresa(), {}},
        {"bad province code", {{"PROVINCIA_COD", T("60")}}, Empresa(), {"91 PROVINCIA_COD"}},
        {"bad province", {{"PROVINCIA", T("ATLANTIDA")}}, Empresa(), {"64 PROVINCIA"}},
        {"signs", {{"SIGNO_PERC_ESP", T(" n ")}, {"SIGNO_PERC_INT", T("")}}, Empresa(), {}},
        {"bad signs", {{"SIGNO_PERC_ESP", T("X")}, {"SIGNO_PERC_INT", T("-")}}, Empresa(),
         {"107 SIGNO_PERC_ESP", "107 SIGNO_PERC_INT"}},
        // The entity flag reaches the additional data: E is a community; C needs a public body.
        {"community under A", {{"NIF", Variante(Comunidad())}, {"NOMBRE", T("COMUNIDAD")}}, Empresa(),
         {"60 CLAVE_PER"}},
        {"community under F", {{"NIF", Variante(Comunidad())}, {"NOMBRE", T("COMUNIDAD")}, {"CLAVE_PER", T("F")},
                               {"SUBCLAVE", N(1)}, {"GAS_SEG_SOC", C("0")}}, Empresa(), {}},
        {"key C, company withholder", {{"CLAVE_PER", T("C")}}, Empresa(), {"61 CLAVE_PER"}},
        {"key C, public body", {{"CLAVE_PER", T("C")}}, Organismo(), {}},
        // An invalid NIF equal to the withholder's: 89 only.
        {"same invalid NIF", {{"NIF", T("12345678A")}}, U("12345678a"), {"89 NIF"}},
        // Rule 4 does not run after a failure: the community flag stays false, so no 60 under a
        // key outside F to L; the withholder's public-body flag is still worked out (no 61).
        {"community, no key", {{"NIF", Variante(Comunidad())}, {"NOMBRE", T("COMUNIDAD")}, {"CLAVE_PER", T("")}},
         Empresa(), {"1 CLAVE_PER", "64 CLAVE_PER", "98 GAS_SEG_SOC"}},
        {"invalid NIF, key C, public body", {{"NIF", T("12345678A")}, {"CLAVE_PER", T("C")}}, Organismo(), {"2 NIF"}},
        {"invalid NIF, key C, company withholder", {{"NIF", T("12345678A")}, {"CLAVE_PER", T("C")}}, Empresa(),
         {"2 NIF", "61 CLAVE_PER"}},
        // The province by its description in the language, whatever the case and blanks.
        {"province", {{"PROVINCIA", T(" vizcaya ")}}, Empresa(), {}},
        {"province in Basque, language C", {{"PROVINCIA", T("BIZKAIA")}}, Empresa(), {}},
        {"province and its code", {{"PROVINCIA", T("BIZKAIA")}, {"PROVINCIA_COD", T("48")}}, Empresa(), {}},
        {"province of another code", {{"PROVINCIA", T("VIZCAYA")}, {"PROVINCIA_COD", T("20")}}, Empresa(),
         {"64 PROVINCIA"}},
        {"province and an unknown code", {{"PROVINCIA", T("VIZCAYA")}, {"PROVINCIA_COD", T("60")}}, Empresa(),
         {"91 PROVINCIA_COD"}},
        {"blank province code", {{"PROVINCIA_COD", T("")}}, Empresa(), {}},
        {"province code 98", {{"PROVINCIA_COD", T("98")}}, Empresa(), {}},
        {"province code 53", {{"PROVINCIA_COD", T("53")}}, Empresa(), {"91 PROVINCIA_COD"}},
        // Rule 2 leaves both flags false: C then always gets 61.
        {"same NIF, key C", {{"NIF", Variante(Organismo())}, {"NOMBRE", T("AYUNTAMIENTO")}, {"CLAVE_PER", T("C")}},
         Organismo(), {"89 NIF", "61 CLAVE_PER"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coleccion r = PruebaPerceptor::Perceptor({});
        for (const auto& [campo, valor] : c.cambios)
            Poner(QStringLiteral("PERCEPTOR"), r, campo, valor);
        EXPECT_EQ(Validar(r, Retenedor(c.retenedor)), c.esperado);
    }
    // The loop never clears the boxes, so one check at the end covers all the cases; the texts are
    // printed if it fails.
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join(u'\n').toStdString();
}

// Subkey 3 and disability 9 are both wrong, yet under key Z neither is reported, while the accrual
// year, the amount in kind and its sign still are.
TEST_F(Perceptor, LaClaveDesconocidaSaltaSubclaveYDiscapacidadPeroNoLoDemas) {
    const Coleccion r = PruebaPerceptor::Perceptor({{"CLAVE_PER", T("Z")},
                                                    {"SUBCLAVE", N(3)},
                                                    {"DISCAPACIDAD", T("9")},
                                                    {"EJ_DEVENGO", N(2006)},
                                                    {"IMP_PERC_INT", C("-1")},
                                                    {"SIGNO_PERC_INT", T("S")}});
    EXPECT_EQ(Validar(r, Retenedor()),
              QStringList({"64 CLAVE_PER", "35 EJ_DEVENGO", "36 IMP_PERC_INT", "98 GAS_SEG_SOC",
                           "107 SIGNO_PERC_INT"}));
    // A known key: the subkey and the disability are examined, in that order.
    Coleccion r2 = PruebaPerceptor::Perceptor({{"SUBCLAVE", N(3)}, {"DISCAPACIDAD", T("9")}});
    // The same 3 and 9 under the builder's own key give two entries, which shows that their
    // absence above comes from the key and not from the values.
    EXPECT_EQ(Validar(r2, Retenedor()), QStringList({"64 SUBCLAVE", "64 DISCAPACIDAD"}));
    // A mark the key refuses fails the key check too: subkey and disability are skipped.
    Poner(QStringLiteral("PERCEPTOR"), r2, "CEUTAMELILLA", N(2));
    // r2 still holds subkey 3 and disability 9; only the mark was added, and both 64 entries give
    // way to the single 106.
    EXPECT_EQ(Validar(r2, Retenedor()), QStringList({"106 CEUTAMELILLA"}));
}

// Both names keep at least three words, so the rule on the number of words adds nothing and 108
// stands alone.
TEST_F(Perceptor, TextoQueElFicheroNoPuedeGuardar) {
    const Coleccion ret = Retenedor();
    EXPECT_EQ(Validar(PruebaPerceptor::Perceptor({{"NOMBRE", T("GARCIA LOPEZ 😀 JUAN")}}), ret),
              QStringList{"108 NOMBRE"});
    // A line feed can be encoded, unlike the emoji, so this covers the other ground for refusal:
    // control characters.
    EXPECT_EQ(Validar(PruebaPerceptor::Perceptor({{"NOMBRE", T("GARCIA LOPEZ\n JUAN")}}), ret),
              QStringList{"108 NOMBRE"});
}
