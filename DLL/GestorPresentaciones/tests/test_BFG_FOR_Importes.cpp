// The three forms of an amount: database text, amount and screen text, with the rounding by
// currency, the cut (never rounded) decimals of a screen text and the thousands grouping.
#include "BFG_FOR.h"
#include "Dialogos.h"
#include "Impresion.h"
#include "Moneda.h"
#include "Texto.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

namespace F = ZJ05_GESPRE::BFG_FOR;
using Plataforma::Moneda;

Moneda M(const char* sz) {
    Moneda m;
    EXPECT_TRUE(Plataforma::Texto::booValMoneda(QString::fromLatin1(sz), m)) << sz;
    return m;
}

struct CasoBAS_PAN {
    const char* szBAS;
    const char* szMoneda;
    const char* szPantalla;
};

} // namespace

TEST(BFG_FOR_Importes, DatabaseTextToScreenText) {
    Plataforma::GuionDialogosActivo dialogos;
    const CasoBAS_PAN casos[] = {
        {"1234.5", "E", "1.234,50"},
        {"-0.004", "E", ""}, // rounds to zero: no sign, no text
        {"0.005", "E", "0,01"},
        {"-0.005", "E", "-0,01"}, // half up on the magnitude
        {"999.995", "E", "1.000,00"},
        {"1234.5", "P", "1.235"},
        {"1234.4", "P", "1.234"},
        {"1234.5", "X", "1.235,00"}, // any other code: whole units, two decimals shown
        {"1234567.891", "E", "1.234.567,89"},
        {"-1234567", "E", "-1.234.567,00"},
        {"0", "E", ""},
        {"", "E", ""},
        {"abc", "E", ""},
        {" - ", "P", ""},
        {"0012,30", "E", "12,30"}, // the last non-digit is the separator, whatever it is
        {"+7", "E", "7,00"},
        {"100", "E", "100,00"},
        {"999", "P", "999"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(F::strCurrencyBAS_PAN(QString::fromLatin1(c.szBAS), QString::fromLatin1(c.szMoneda)),
                  QString::fromUtf8(c.szPantalla))
            << c.szBAS << " " << c.szMoneda;
    EXPECT_TRUE(dialogos->cajas.empty()) << "a text without digits is no error";
}

TEST(BFG_FOR_Importes, AmountToDatabaseAndScreenWhateverTheLocale) {
    // A locale with "," as decimal mark changes nothing.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(F::strCurrencyVAL_BAS(M("1234.5678"), "E"), "1234.57");
    EXPECT_EQ(F::strCurrencyVAL_BAS(M("1234.5"), "P"), "1235");
    EXPECT_EQ(F::strCurrencyVAL_BAS(M("-0.25"), "E"), "-0.25");
    EXPECT_EQ(F::strCurrencyVAL_BAS(M("-0.004"), "E"), "0");
    EXPECT_EQ(F::strCurrencyVAL_BAS(M("10"), "E"), "10");
    EXPECT_EQ(F::strCurrencyVAL_PAN(M("-0.25"), "E"), "-0,25");
    EXPECT_EQ(F::strCurrencyVAL_PAN(M("922337203685476.5"), "P"), "922.337.203.685.477");
    QLocale::setDefault(anterior);
}

TEST(BFG_FOR_Importes, ScreenTextFromParts) {
    struct Caso {
        const char *s, *e, *d;
        int16_t n;
        bool miles;
        const char* r;
    } casos[] = {
        {"+", "0012", "3", 2, true, "12,30"},
        {"+", "0012", "456", 2, true, "12,45"}, // cut, not rounded
        {"-", "1234", "5", 2, true, "-1.234,50"},
        {"-", "1234", "5", 2, false, "-1234,50"},
        {"x", "1234", "5", 2, true, "1.234,50"}, // a sign other than "-" is dropped
        {"-", "0", "0", 2, true, ""},
        {"-", "", "", 2, true, ""},
        {"+", "0", "5", 2, true, "0,50"},
        {"+", "0", "001", 2, true, "0,00"}, // not zero, cut to two places
        {"+", "1234", "99", 0, true, "1.234"},
        {"+", "000", "99", 0, true, ""},
        {"+", "5", "120", 3, true, "5,120"},
        {"+", " 5 ", " ", 1, true, "5,0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(F::StrValorPantalla(c.s, c.e, c.d, c.n, c.miles), QString::fromLatin1(c.r))
            << c.s << "|" << c.e << "|" << c.d << "|" << c.n;
}

TEST(BFG_FOR_Importes, ThousandsAndEmptyTexts) {
    struct Caso {
        const char *t, *sep, *r;
    } casos[] = {
        {"1000", ".", "1.000"},
        {"1234567", ".", "1.234.567"},
        {"123", ".", "123"},
        {"", ".", ""},
        {" 123456 ", ".", "123.456"},
        {"12345", "'", "12'345"},
        {"1234567", "--", "1--234--567"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(F::strIncorporarSeparadoresDeMiles(c.t, c.sep), QString::fromLatin1(c.r)) << c.t;
    EXPECT_EQ(F::strCeroSiVacio("  "), "0");
    EXPECT_EQ(F::strCeroSiVacio(" 12 "), "12");
    // The common helpers are reached through this library's module too.
    EXPECT_EQ(F::strFormalizarValorBaseDatos("1.234,50"), "1234.5");
}
