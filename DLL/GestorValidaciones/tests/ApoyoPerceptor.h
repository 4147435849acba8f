/*
 * Adds to PruebaGesVal a fixture whose code lists have fixed contents, so the recipient tests do
 * not depend on the codes the system ships. SetUp copies the system's lists, replaces the ones the
 * tests rely on and initialises the validator again with the copy. Tests build a valid recipient
 * with Perceptor, passing only the values they change, and a withholder with Retenedor.
 */
#pragma once
// Recipients of a withholder on code lists of known contents: every key letter A to M, subkey
// lists with a few codes, disabilities 0 to 3; a valid recipient to vary one value at a time.
#include "ApoyoGesVal.h"

#include <array>

namespace ApoyoGesVal {

// Builds a list in the shape the validator reads: an entry per code under the key "K_" plus the
// code, with the code and both descriptions inside. "01" becomes K_01 with "D 01" and "E 01".
inline std::shared_ptr<Coleccion> ListaCodigos(std::initializer_list<const char*> codigos) {
    auto l = std::make_shared<Coleccion>();
    for (const char* c : codigos) {
        auto e = std::make_shared<Coleccion>();
        e->booAgregar(Variante(U(c)), QStringLiteral("CODIGO"));
        e->booAgregar(Variante(U("D ") + U(c)), QStringLiteral("DES_CAS"));
        e->booAgregar(Variante(U("E ") + U(c)), QStringLiteral("DES_EUS"));
        EXPECT_TRUE(l->booAgregar(Variante(e), QStringLiteral("K_") + U(c)));
    }
    return l;
}

class PruebaPerceptor : public PruebaGesVal {
protected:
    void SetUp() override {
        PruebaGesVal::SetUp();
        // A copy, because the lists in Sis() serve every test of the suite and replacing entries
        // there would reach the following ones.
        listas = std::make_shared<Coleccion>(*Sis().listas);
        // Replaces a list that is already there and adds it otherwise. Inside SetUp this lambda
        // hides the Poner of the base class, which sets fields of a record.
        auto Poner = [&](const char* nombre, std::shared_ptr<Coleccion> l) {
            if (listas->booExiste(U(nombre))) listas->booAsignar(U(nombre), Variante(l));
            else listas->booAgregar(Variante(l), U(nombre));
        };
        Poner("CLAVEPERCEPCION", ListaCodigos({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"}));
        Poner("DISCAPACIDAD", ListaCodigos({"0", "1", "2", "3"}));
        Poner("SUBCLAVE_B", ListaCodigos({"01", "02", "03", "04"}));
        Poner("SUBCLAVE_F", ListaCodigos({"1", "2"}));
        Poner("SUBCLAVE_G", ListaCodigos({"1", "2", "3"}));
        Poner("SUBCLAVE_H", ListaCodigos({"1", "2", "3", "4"}));
        Poner("SUBCLAVE_I", ListaCodigos({"1", "2"}));
        Poner("SUBCLAVE_L", ListaCodigos({"1", "4", "6", "7", "12", "13", "15"}));
        // The base SetUp has already initialised val with the system's lists; this second call
        // makes it work on the copy.
        ASSERT_TRUE(val->booInicializar(Sis().objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_Z83", "PERCEPTOR",
                                        "DEC_K4R", "OTROS", "Titulo"));
    }

    // These four give one valid NIF of each kind: 12345678Z, A48000004, E48111116 and P4800002J.
    static QString Natural() { return NifConLetra(QStringLiteral("12345678")); }
    static QString Empresa() { return CifCorrecto(u'A', QStringLiteral("4800000"), false); }
    static QString Comunidad() { return CifCorrecto(u'E', QStringLiteral("4811111"), false); }
    static QString Organismo() { return CifCorrecto(u'P', QStringLiteral("4800002"), true); }

    // A recipient that passes every rule: a natural person, key A, a monetary payment with
    // expenses.
    Coleccion Perceptor(std::initializer_list<std::pair<const char*, Variante>> cambios) const {
        Coleccion r = Registro(QStringLiteral("PERCEPTOR"),
                               {{"NIF", Variante(Natural())},
                                {"COD_REP", Variante(U("0"))},
                                {"NOMBRE", Variante(U("GARCIA LOPEZ JUAN"))},
                                {"CLAVE_PER", Variante(U("A"))},
                                {"IMP_PERC_INT", Variante(M("1000"))},
                                {"GAS_SEG_SOC", Variante(M("50"))}});
        // Applied after the defaults, so a change to a field set above wins. With no changes the
        // valid recipient is returned as it stands.
        for (const auto& [campo, valor] : cambios)
            Poner(QStringLiteral("PERCEPTOR"), r, campo, valor);
        return r;
    }
    Coleccion Retenedor(const QString& strNif = Empresa()) const {
        return Registro(QStringLiteral("RETENEDOR"), {{"NIF", Variante(strNif)}});
    }

    // The validator holds this same collection, so a test may replace or remove a list after SetUp
    // and the next check sees it. It is new for each test.
    std::shared_ptr<Coleccion> listas;
};

// Short forms for text, whole-number and amount values, so that the case tables stay readable.
inline Variante T(const char* s) {
    return Variante(U(s));
}
inline Variante N(int32_t n) {
    return Variante(n);
}
inline Variante C(const char* s) {
    return Variante(M(s));
}

} // namespace ApoyoGesVal
