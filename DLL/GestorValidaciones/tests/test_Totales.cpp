// Amount limits, negative amounts, the province prefix of codes and the expenses-only record.
#include "ApoyoGesVal.h"

#include <array>

using namespace ApoyoGesVal;
using ZJ05_GesVal::clsGesValZ83;

// Most tests reach the separate checks through Acceso. They start on the inherited set-up, and
// those that need properties of special lengths or types call SobreObjetosDePrueba first.
class Totales : public PruebaGesVal {
protected:
    // A validator on the test objects: "PRUEBA_OTROS" as its run-totals object.
    void SobreObjetosDePrueba() {
        // If this assertion fails it leaves only this method; the calling test is marked as failed
        // but carries on.
        ASSERT_TRUE(val->booInicializar(Var().objetos, Var().listas, "PRESENTADOR", "RETENEDOR", "DEC_Z83",
                                        "PERCEPTOR", "DEC_K4R", "PRUEBA_OTROS", "Titulo"));
        // The list is replaced along with the objects, so that it comes from the same set, Var(),
        // as the objects its entries refer to.
        lista = Var().errores->objCrearListaErrores();
    }
};

// The limit is 999999999.99 whatever the property, and there is none downwards. The code and the
// property name passed in are the ones that appear in the entry. The last amount is the largest
// that a 64-bit currency with four decimals can hold.
TEST_F(Totales, ResumenConLimiteFijo) {
    struct Caso {
        const char* importe;
        bool pasa;
    } const casos[] = {{"999999999.99", true}, {"999999999.9901", false},
                       {"1000000000", false},  {"0", true},
                       {"-5000000000", true},  {"922337203685477.5807", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        lista->colErrores().Vaciar();
        EXPECT_EQ(Acceso::ResumenRIC(*val, M(c.importe), 66, QStringLiteral("MARZO"), *lista), c.pasa);
        EXPECT_EQ(Errores(), c.pasa ? QStringList() : QStringList({"66 DEC_Z83.MARZO"}));
    }
    lista->colErrores().Vaciar();
    EXPECT_FALSE(Acceso::ResumenRIC(*val, M("1000000000"), 67, QStringLiteral("TOTAL"), *lista));
    EXPECT_EQ(Errores(), QStringList({"67 DEC_Z83.TOTAL"}));
    EXPECT_TRUE(guion->cajas.empty());
}

// A property of length n allows n - 2 nines and .99. Sixteen gives fourteen nines,
// 99999999999999.99. Seventeen would need fifteen, 999999999999999.99, which is more than the
// 922337203685477.5807 a currency value can hold, so no limit is formed. Length two leaves no
// whole digits.
TEST_F(Totales, TotalConLimiteDeLaLongitudDeSuPropiedad) {
    SobreObjetosDePrueba();
    struct Caso {
        const char* campo;
        const char* importe;
        bool pasa;
        // Kept apart from pasa because a false result has two causes: IMP_DOS with 0 fails through
        // the box alone, as 0 is not above the limit 0.
        bool error68;
        bool caja;
    } const casos[] = {
        {"IMP_DOCE", "9999999999.99", true, false, false}, // length 12: ten nines and .99
        {"IMP_DOCE", "9999999999.9901", false, true, false},
        {"IMP_DOCE", "10000000000", false, true, false},
        {"IMP_DOCE", "-99999999999", true, false, false},
        {"IMP_DIECISEIS", "99999999999999.99", true, false, false},
        {"IMP_DIECISEIS", "100000000000000", false, true, false},
        // No limit can be formed: the box, and any positive amount is above the limit 0.
        {"IMP_DOS", "0.01", false, true, true},
        {"IMP_DOS", "0", false, false, true},
        {"IMP_DIECISIETE", "1", false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.importe);
        lista->colErrores().Vaciar();
        guion->cajas.clear();
        EXPECT_EQ(Acceso::Total(*val, M(c.importe), U(c.campo), *lista), c.pasa);
        EXPECT_EQ(Errores(), c.error68 ? QStringList({"68 PRUEBA_OTROS." + U(c.campo)}) : QStringList());
        ASSERT_EQ(guion->cajas.size(), c.caja ? 1u : 0u);
        if (c.caja) {
            EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Validar Total"));
        }
    }
}

// Both totals are checked even if the first fails, perceptions before withholdings. In the second
// case the withholdings are as far below zero as the perceptions are above it, and only the latter
// are refused.
TEST_F(Totales, TotalesCalculadosDelRetenedor) {
    // The shipped run totals are 15 long: thirteen nines and .99, the most their boxes hold.
    struct Caso {
        const char* percepciones;
        const char* retenciones;
        QStringList esperados;
    } const casos[] = {
        {"9999999999999.99", "9999999999999.99", {}},
        {"10000000000000", "-10000000000000", {"68 OTROS.IMP_TOT_PER_IMPORTE"}},
        {"9999999999999.9901",
         "10000000000000",
         {"68 OTROS.IMP_TOT_PER_IMPORTE", "68 OTROS.IMP_TOT_RET_ING_CUENTA"}},
        {"0", "10000000000000", {"68 OTROS.IMP_TOT_RET_ING_CUENTA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.percepciones) + " " + c.retenciones);
        lista->colErrores().Vaciar();
        const Coleccion otros =
            Registro(QStringLiteral("OTROS"), {{"IMP_TOT_PER_IMPORTE", Variante(M(c.percepciones))},
                                               {"IMP_TOT_RET_ING_CUENTA", Variante(M(c.retenciones))}});
        EXPECT_EQ(val->booValidarTotCalculados(otros, QStringLiteral("C"), *lista), c.esperados.isEmpty());
        EXPECT_EQ(Errores(), c.esperados);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// The check stops at the first negative: with -1 in B_POSITIVO1 and -2 in F_POSITIVO3 only the
// former is reported. The smallest step below zero, -0.0001, is enough.
TEST_F(Totales, SoloElPrimerNegativoDeLosImportesPositivos) {
    SobreObjetosDePrueba();
    struct Caso {
        std::vector<std::pair<const char*, const char*>> importes;
        QStringList esperados;
    } const casos[] = {
        {{{"B_POSITIVO1", "-1"}, {"F_POSITIVO3", "-2"}}, {"100 PRUEBA_NEG.B_POSITIVO1"}},
        {{{"F_POSITIVO3", "-0.0001"}}, {"100 PRUEBA_NEG.F_POSITIVO3"}},
        // A property of another data type, or one that admits negatives, is not examined.
        {{{"C_IMPORTE", "-1"}, {"D_ADMITE", "-1"}}, {}},
        // The data type is compared trimmed.
        {{{"E_POSITIVO2", "-5"}, {"F_POSITIVO3", "-5"}}, {"100 PRUEBA_NEG.E_POSITIVO2"}},
        {{{"B_POSITIVO1", "0"}, {"E_POSITIVO2", "3"}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperados.join(u' ').toStdString());
        lista->colErrores().Vaciar();
        Coleccion r = Registro(QStringLiteral("PRUEBA_NEG"), {}, Var());
        for (const auto& [campo, importe] : c.importes)
            ASSERT_TRUE(
                Var().objetos->AsignarValor(QStringLiteral("PRUEBA_NEG"), U(campo), Variante(M(importe)), r));
        EXPECT_EQ(Acceso::Negativos(*val, r, QStringLiteral("PRUEBA_NEG"), *lista), c.esperados.isEmpty());
        EXPECT_EQ(Errores(), c.esperados);
    }
    EXPECT_TRUE(guion->cajas.empty());
    // An object that does not exist is a failure of execution: false, with a box.
    EXPECT_FALSE(Acceso::Negativos(*val, Coleccion(), QStringLiteral("NO_EXISTE"), *lista));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Validar Negativos"));
}

TEST_F(Totales, CodigoPostalPorSuPrefijoDeProvincia) {
    const Coleccion& provincias = ListaDelSistema("PROVINCIAS");
    // The codes 1 to 52 and 98 make up the 53, which is why 53001 and 99 find nothing below.
    ASSERT_EQ(provincias.Count(), 53);
    struct Caso {
        const char* codigo;
        bool resultado;
        int32_t lngCod; // 7 when left as given
    } const casos[] = {
        {"01001", true, 1}, {"48001", true, 48}, {"48", true, 48}, {"98765", true, 98}, {"5", true, 5},
        {"5A", true, 5},    {" 5", true, 5},     {"52", true, 52}, {"53001", false, 7}, {"00123", false, 7},
        {"", false, 7},     {"A4", false, 7},    {"-4", false, 7}, {"99", false, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Starts as the opposite of what is expected, so the comparison holds only if the call has
        // written it.
        bool booCorrecta = !c.resultado;
        // 7 stands for untouched. No case expects it as a result, so a 7 afterwards means that the
        // code was not written; a new case for province 07 would need another value here.
        int32_t lngCod = 7;
        EXPECT_EQ(val->booValidarCodigoPostal(provincias, U(c.codigo), booCorrecta, lngCod), c.resultado);
        EXPECT_EQ(booCorrecta, c.resultado);
        EXPECT_EQ(lngCod, c.lngCod);
    }
    bool booCorrecta = true;
    int32_t lngCod = 7;
    // An empty list is simply a code not found, without a box, unlike a list with a gap.
    EXPECT_FALSE(val->booValidarCodigoPostal(Coleccion(), QStringLiteral("48001"), booCorrecta, lngCod));
    EXPECT_FALSE(booCorrecta);
    EXPECT_EQ(lngCod, 7);
    EXPECT_TRUE(guion->cajas.empty());
}

// A record counts as expenses only while at most five of its values are filled. Every record here
// starts with five that do not count: blanks, a boolean, two zeros and an empty text. With n at 5
// it holds ten values and still passes; with 6 it does not.
TEST_F(Totales, RegistroDeGastosHastaCincoValores) {
    const Variante texto(QStringLiteral("A"));
    auto Rellenar = [&](int n) {
        Coleccion r;
        // Values that never count.
        r.booAgregar(Variante(QStringLiteral("   ")));
        r.booAgregar(Variante(true));
        r.booAgregar(Variante(int32_t{0}));
        r.booAgregar(Variante(Moneda()));
        r.booAgregar(Variante(QString()));
        // Each of these counts as filled, negatives included, and so does text with a leading
        // blank. There are six, so n must not go above 6 or the loop would read past the end.
        const std::array<Variante, 6> rellenos = {
            Variante(int32_t{-3}),   Variante(M("-0.01")), texto,
            Variante(int32_t{2005}), Variante(M("12.5")),  Variante(QStringLiteral(" x"))};
        for (int i = 0; i < n; ++i)
            r.booAgregar(rellenos[i]);
        return r;
    };
    EXPECT_TRUE(val->booEsRegistroGastos(Rellenar(0)));
    EXPECT_TRUE(val->booEsRegistroGastos(Rellenar(5)));
    EXPECT_FALSE(val->booEsRegistroGastos(Rellenar(6)));
}
