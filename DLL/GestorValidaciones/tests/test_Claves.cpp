// Payment key with the Ceuta and Melilla mark, subkey, disability, accrual year, country code.
#include "ApoyoPerceptor.h"

using namespace ApoyoGesVal;

class Claves : public PruebaPerceptor {
protected:
    // The four checks in the recipient check's order, each on a fresh list.
    QStringList Todos(const Coleccion& r) {
        lista->colErrores().Vaciar();
        const bool a = val->booValidarClavePercepcion(r, *lista);
        const bool b = val->booValidarSubclave(r, *lista);
        const bool c = val->booValidarDiscapacidad(r, *lista);
        const bool d = val->booValidarEjDevengo(r, *lista);
        EXPECT_EQ(a && b && c && d, Errores().isEmpty());
        return ErroresDe(QStringLiteral("PERCEPTOR"));
    }
};

TEST_F(Claves, MatrizDeLetrasDeClave) {
    // Per key: a subkey of the list accepted (0 where none), disability 1 accepted, mark 1 accepted.
    struct Caso {
        const char* clave;
        int32_t subclave;     // a subkey the key admits
        bool discapacidad;    // disability 1 admitted
        bool ceutaMelilla;    // mark 1 admitted
    } const casos[] = {
        {"A", 0, true, true},  {"B", 1, true, true},   {"C", 0, true, true},   {"D", 0, false, true},
        {"E", 0, false, true}, {"F", 2, false, true},  {"G", 3, false, true},  {"H", 4, false, false},
        {"I", 2, false, false}, {"J", 0, false, true}, {"K", 0, false, false}, {"L", 12, false, false},
        {"M", 0, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        EXPECT_EQ(Todos(Perceptor({{"CLAVE_PER", T(c.clave)}, {"SUBCLAVE", N(c.subclave)}})), QStringList());
        // The wrong subkey: 0 where a list is asked, 3 where none is (3 is not in the F, I lists).
        const int32_t lngMala = c.subclave == 0 ? 3 : (QByteArray(c.clave) == "G" ? 9 : 0);
        EXPECT_EQ(Todos(Perceptor({{"CLAVE_PER", T(c.clave)}, {"SUBCLAVE", N(lngMala)}})),
                  QStringList({"64 SUBCLAVE"}));
        EXPECT_EQ(Todos(Perceptor({{"CLAVE_PER", T(c.clave)}, {"SUBCLAVE", N(c.subclave)},
                                   {"DISCAPACIDAD", T("1")}})),
                  c.discapacidad ? QStringList() : QStringList({"98 DISCAPACIDAD"}));
        EXPECT_EQ(Todos(Perceptor({{"CLAVE_PER", T(c.clave)}, {"SUBCLAVE", N(c.subclave)},
                                   {"CEUTAMELILLA", N(1)}})),
                  c.ceutaMelilla ? QStringList() : QStringList({"93 CLAVE_PER"}));
    }
}

TEST_F(Claves, ClaveGuardadaFrenteAClaveNormalizada) {
    struct Caso {
        const char* clave;
        int32_t subclave;
        const char* discapacidad;
        int32_t marca;
        QStringList esperado;
    } const casos[] = {
        // Lower case and blanks pass the key lookup and its mark rule.
        {"h", 1, "", 1, {"93 CLAVE_PER"}},
        {" h ", 0, "", 1, {"93 CLAVE_PER"}},
        {"h", 1, "", 0, {}},
        // Subkey and disability take the key upper-cased but not trimmed: " B" has no lists.
        {" B", 0, "", 0, {}},
        {" B", 1, "", 0, {"64 SUBCLAVE"}},
        {" B", 0, "1", 0, {"98 DISCAPACIDAD"}},
        {"b", 1, "1", 0, {}},
        {"Z", 0, "", 0, {"64 CLAVE_PER"}},
        // An unknown key: 64 whatever the mark.
        {"Z", 0, "", 2, {"64 CLAVE_PER"}},
        {"Z", 0, "", 1, {"64 CLAVE_PER"}},
        // The subkey and disability checks on their own treat any other letter as "none".
        {"Z", 3, "1", 0, {"64 CLAVE_PER", "64 SUBCLAVE", "98 DISCAPACIDAD"}},
        {" l ", 1, "", 1, {"93 CLAVE_PER", "64 SUBCLAVE"}},
        {" k", 0, "", 1, {"93 CLAVE_PER"}},
        {"i", 2, "", 1, {"93 CLAVE_PER"}},
        {"", 0, "", 0, {"64 CLAVE_PER"}},
        {"AB", 0, "", 0, {"64 CLAVE_PER"}},
        // The mark above 1 whatever the key; negative marks pass.
        {"A", 0, "", 2, {"106 CEUTAMELILLA"}},
        {"H", 1, "", 7, {"106 CEUTAMELILLA"}},
        {"H", 1, "", -1, {}},
        // A blank disability is "0"; the list compares text with its case.
        {"A", 0, "  ", 0, {}},
        {"A", 0, "5", 0, {"64 DISCAPACIDAD"}},
        {"D", 0, " ", 0, {}},
        {"D", 0, "0", 0, {}},
        {"D", 0, "1", 0, {"98 DISCAPACIDAD"}},
        // Subkeys compare by value: B holds "01".
        {"B", 1, "", 0, {}},
        {"B", 0, "", 0, {"64 SUBCLAVE"}},
        {"A", 3, "", 0, {"64 SUBCLAVE"}},
        {"D", 0, "", 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("[") + c.clave + "] " + std::to_string(c.subclave) + " [" + c.discapacidad + "] " +
                     std::to_string(c.marca));
        EXPECT_EQ(Todos(Perceptor({{"CLAVE_PER", T(c.clave)},
                                   {"SUBCLAVE", N(c.subclave)},
                                   {"DISCAPACIDAD", T(c.discapacidad)},
                                   {"CEUTAMELILLA", N(c.marca)}})),
                  c.esperado);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Claves, EjercicioDeDevengo) {
    for (const auto& [anio, pasa] : std::initializer_list<std::pair<int32_t, bool>>{
             {0, true}, {1995, true}, {2005, true}, {2000, true}, {1994, false}, {2006, false}, {-1, false}}) {
        SCOPED_TRACE(anio);
        lista->colErrores().Vaciar();
        EXPECT_EQ(val->booValidarEjDevengo(Perceptor({{"EJ_DEVENGO", N(anio)}}), *lista), pasa);
        EXPECT_EQ(ErroresDe("PERCEPTOR"), pasa ? QStringList() : QStringList({"35 EJ_DEVENGO"}));
    }
}

TEST_F(Claves, UnaListaQueNoSePuedeRecorrerNoAdmiteNingunCodigo) {
    // An entry without a code: the lookup cannot run, the check fails with its box and no entry.
    auto rota = ListaCodigos({"A"});
    rota->booAgregar(Variante(std::make_shared<Coleccion>()), QStringLiteral("K_X"));
    listas->booAsignar(QStringLiteral("CLAVEPERCEPCION"), Variante(rota));
    listas->booAsignar(QStringLiteral("SUBCLAVE_B"), Variante(rota));
    listas->booAsignar(QStringLiteral("DISCAPACIDAD"), Variante(rota));
    EXPECT_FALSE(val->booValidarClavePercepcion(Perceptor({{"CLAVE_PER", T("B")}}), *lista));
    EXPECT_FALSE(val->booValidarSubclave(Perceptor({{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(2)}}), *lista));
    EXPECT_FALSE(val->booValidarDiscapacidad(Perceptor({{"CLAVE_PER", T("B")}, {"DISCAPACIDAD", T("1")}}), *lista));
    EXPECT_TRUE(Errores().isEmpty());
    EXPECT_EQ(Cajas().size(), 3);
    EXPECT_TRUE(Cajas().at(0).startsWith(U("Validar Clave Percepción: "))) << Cajas().at(0).toStdString();
    EXPECT_TRUE(Cajas().at(1).startsWith(U("Validar Subclave: ")));
    EXPECT_TRUE(Cajas().at(2).startsWith(U("Validar Discapacidad: ")));
    // A found code still passes: the walk stops before the broken entry.
    guion->cajas.clear();
    EXPECT_TRUE(val->booValidarClavePercepcion(Perceptor({{"CLAVE_PER", T("a")}}), *lista));
    // A missing list: box, no entry.
    listas->booQuitar(QStringLiteral("CLAVEPERCEPCION"));
    EXPECT_FALSE(val->booValidarClavePercepcion(Perceptor({}), *lista));
    EXPECT_TRUE(Errores().isEmpty());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(U("CLAVEPERCEPCION")));
}

TEST_F(Claves, CodigoDePais) {
    auto paises = ListaCodigos({"4", "108", "724"});
    struct Caso {
        const char* codigo;
        bool encontrado;
    } const casos[] = {{"4", true},    {"004", true}, {" 724 ", true}, {"724.0", true},
                       {"5", false},   {"A4", false}, {"4A", false},   {"", false}, {"1,5", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        bool booCorrecta = !c.encontrado;
        const QString strCodigo = U(c.codigo);
        EXPECT_TRUE(val->booValidarCodigoPais(*paises, strCodigo, QStringLiteral("C"), booCorrecta));
        EXPECT_EQ(booCorrecta, c.encontrado);
    }
    EXPECT_TRUE(guion->cajas.empty());
    // A row whose code is not numeric is a fault of the list, shown.
    auto mala = ListaCodigos({"X1", "4"});
    bool booCorrecta = true;
    EXPECT_FALSE(val->booValidarCodigoPais(*mala, QStringLiteral("4"), QStringLiteral("C"), booCorrecta));
    EXPECT_FALSE(booCorrecta);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Validar Código País"));
}
