/*
 * Checks the validator of intra-community tax numbers, which judges a number by its country code,
 * its length and whether letters are allowed. A helper builds a fresh validator for each pair, so
 * those cases cannot affect one another; tests of defaults and stored values hold their own
 * object.
 */
#include "ClsValNifIntra.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using ZJ05_ZERARUVI40::ClsValNifIntra;

namespace {
bool Validar(const QString& pais, const QString& numero) {
    ClsValNifIntra v;
    v.strCodPais(pais);
    v.strNifIntraComunitario(numero);
    return v.booValidarNifIntracomunitario();
}
} // namespace

// A new object already holds the code DK, so storing a number is enough to validate. The same
// object is reused, so each verdict must follow the latest number.
TEST(ClsValNifIntra, NuevoCompruebaContraDinamarca) {
    ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    EXPECT_EQ(v.strNifIntraComunitario(), "");
    EXPECT_FALSE(v.booValidarNifIntracomunitario());
    v.strNifIntraComunitario("12345678");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
    for (const char* mal : {"1234567", "123456789", "1234567A"}) {
        v.strNifIntraComunitario(mal);
        EXPECT_FALSE(v.booValidarNifIntracomunitario()) << mal;
    }
}

// Every country of the table at every length from 0 to 14, with digits and with a letter.
TEST(ClsValNifIntra, TablaDePaisesYLongitudes) {
    struct Regla {
        std::set<int> longitudes;
        bool soloDigitos;
    };
    // Each entry gives the accepted lengths and whether letters are refused: GB takes 5, 9 or 12
    // characters, letters included.
    const std::map<std::string, Regla> tabla = {
        {"DK", {{8}, true}},        {"FI", {{8}, true}},     {"LU", {{8}, true}},
        {"SI", {{8}, true}},        {"HU", {{8}, true}},     {"MT", {{8}, true}},
        {"CZ", {{8, 9, 10}, true}}, {"IE", {{8}, false}},    {"AT", {{9}, false}},
        {"CY", {{9}, false}},       {"DE", {{9}, true}},     {"EL", {{9}, true}},
        {"PT", {{9}, true}},        {"EE", {{9}, true}},     {"SK", {{9, 10}, true}},
        {"BE", {{9, 10}, true}},    {"LT", {{9, 12}, true}}, {"PL", {{10}, true}},
        {"FR", {{11}, false}},      {"IT", {{11}, true}},    {"LV", {{11}, true}},
        {"NL", {{12}, false}},      {"SE", {{12}, true}},    {"GB", {{5, 9, 12}, false}},
    };
    for (const auto& [pais, regla] : tabla) {
        for (int n = 0; n <= 14; ++n) {
            // The source text has 14 characters, the loop's upper limit; a higher limit needs a
            // longer text, or left(n) would return fewer than n.
            const QString digitos = QString("98765432109876").left(n);
            const bool longitudBuena = regla.longitudes.count(n) > 0;
            EXPECT_EQ(Validar(QString::fromStdString(pais), digitos), longitudBuena) << pais << " " << n;
            if (n > 0) {
                // The letter replaces the first digit and keeps the length at n, so any different
                // verdict comes from the letter alone.
                const QString conLetra = "B" + digitos.mid(1);
                EXPECT_EQ(Validar(QString::fromStdString(pais), conLetra),
                          longitudBuena && !regla.soloDigitos)
                    << pais << " " << n;
            }
        }
    }
}

TEST(ClsValNifIntra, CodigosYBlancos) {
    // Each number fits some country of the table, so the code must cause the refusal: codes are
    // case-sensitive, and Greece is EL, not GR.
    for (const char* pais : {"ES", "GR", "dk", "Dk", "", "XX", "DKK"})
        for (const char* numero : {"12345678", "123456789", "12345678901", "ABCDE"})
            EXPECT_FALSE(Validar(pais, numero)) << pais << " " << numero;
    EXPECT_TRUE(Validar("  DK ", "12345678"));
    EXPECT_TRUE(Validar("DK", " 12345678  "));
    EXPECT_FALSE(Validar("DK", "1234 5678")) << "inner blanks count and are not digits";
    EXPECT_TRUE(Validar("GB", "AB 12"));
    EXPECT_TRUE(Validar("FR", "X1 -?Z/.ab9"));
    EXPECT_TRUE(Validar("IE", "1234567A"));
    EXPECT_TRUE(Validar("NL", "123456789B01"));
    // The stored code and number are given back as they were stored.
    ClsValNifIntra v;
    v.strCodPais(" fr ");
    v.strNifIntraComunitario(" x ");
    EXPECT_EQ(v.strCodPais(), " fr ");
    EXPECT_EQ(v.strNifIntraComunitario(), " x ");
}
