/*
 * Google Test cases for clsValNumFijo, which checks a number made of an optional type character,
 * seven digits and a control letter. The province code built into the class enters the letter, so
 * the helpers read it from there and compute the expected letter by a separate route. One test
 * fixes that code and letters worked out by hand, which in turn backs the helper used by the
 * others. The rest cover the zero fill, the error codes and what remains in an object between
 * values.
 */
#include "clsValNumFijo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using ZJ05_ZERARUVI40::clsValNumFijo;

namespace {

// The control letter by its definition: A the sum of the digits at odd places of
// "10" + province + number, B at even places, N = 100 A + B, letter N mod 23.
QChar Oraculo(const std::string& provincia, const std::string& siete) {
    // With a two-digit province the text has 11 digits, six for a and five for b. Neither sum can
    // then reach 100, so 100 * a + b is the same as writing both with two digits side by side.
    const std::string texto = "10" + provincia + siete;
    int a = 0, b = 0;
    for (size_t i = 0; i < texto.size(); ++i)
        ((i % 2 == 0) ? a : b) += texto[i] - '0';
    return QChar(QLatin1Char("ABCDEFGHYJKLMNXPQRSTUVW"[(100 * a + b) % 23]));
}

const std::string kProvincia = QString::fromUtf16(clsValNumFijo::strCodigoProvincia).toStdString();

// The type is put in front but not passed to Oraculo, because it does not count for the letter:
// "1234567" and "U1234567" end alike.
QString Completo(const std::string& tipo, const std::string& siete) {
    return QString::fromStdString(tipo + siete) + Oraculo(kProvincia, siete);
}

} // namespace

// Letters worked out by hand for this build's province code 20 ("10" + "20" + the number):
// 1234567 gives A = 1+2+1+3+5+7 = 19, B = 0+0+2+4+6 = 12, N = 1912, 1912 mod 23 = 3, "D";
// 0000000 gives A = 3, B = 0, the digits 0300, N = 300, 300 mod 23 = 1, "B" (a sum below 10
// written with its leading zero); 9999999 gives A = 39, B = 27, N = 3927, 3927 mod 23 = 17, "R".
// The oracle the other cases use gives the published ones for the code 00.
TEST(clsValNumFijo, LetrasDeControlCalculadasAMano) {
    // The letters below hold for this province only, so with another code the test stops here.
    ASSERT_EQ(kProvincia, "20");
    const std::pair<const char*, const char*> casos[] = {
        {"1234567", "D"}, {"0000000", "B"}, {"9999999", "R"}, {"U1234567", "D"}};
    for (const auto& [numero, letra] : casos) {
        SCOPED_TRACE(numero);
        clsValNumFijo v;
        v.strValor(QString::fromLatin1(numero) + QLatin1String(letra));
        EXPECT_TRUE(v.booFmtCorrecto());
        EXPECT_EQ(v.strLetraControl(), QLatin1String(letra));
        EXPECT_TRUE(v.booValCorrecto());
        EXPECT_EQ(v.intError(), 0);
        // Any other letter is refused, with no error code.
        clsValNumFijo otra;
        otra.strValor(QString::fromLatin1(numero) + (QLatin1String(letra) == u"A" ? u'B' : u'A'));
        EXPECT_FALSE(otra.booValCorrecto());
        EXPECT_EQ(otra.strLetraControl(), QLatin1String(letra));
    }
    // With code 00 the sums for 1234567 are 17 and 12; 1712 mod 23 is 10, which is "K".
    EXPECT_EQ(Oraculo("00", "1234567"), QChar('K'));
    EXPECT_EQ(Oraculo("00", "0000000"), QChar('Y'));
}

TEST(clsValNumFijo, ConYSinTipo) {
    clsValNumFijo sin;
    sin.strValor(Completo("", "1234567"));
    EXPECT_TRUE(sin.booValCorrecto());
    EXPECT_TRUE(sin.booFmtCorrecto());
    EXPECT_EQ(sin.strTipo().strValor(), "");
    // Without a type the variant still holds text, an empty one.
    EXPECT_TRUE(sin.strTipo().booEs(Plataforma::TipoVariante::Texto));
    clsValNumFijo con;
    con.strValor(Completo("U", "1234567"));
    EXPECT_TRUE(con.booValCorrecto());
    EXPECT_EQ(con.strTipo().strValor(), "U");
    EXPECT_EQ(con.strLetraControl(), sin.strLetraControl());
    // Any non-digit is a type.
    clsValNumFijo raro;
    raro.strValor(Completo("-", "1234567"));
    EXPECT_TRUE(raro.booValCorrecto());
    EXPECT_EQ(raro.strTipo().strValor(), "-");
}

TEST(clsValNumFijo, SumasDeUnaCifraLlevanCero) {
    // With the number 0000000 a sum below 10 must be written as two digits before reading N.
    clsValNumFijo v;
    v.strValor("0000000A");
    // For province 20 the sums are 3 and 0. Without the zeros they would read as 30, which gives 7
    // and "H" in place of "B".
    EXPECT_EQ(v.strLetraControl(), QString(Oraculo(kProvincia, "0000000")));
}

TEST(clsValNumFijo, CodigosYRelleno) {
    struct Caso {
        const char* valor;
        bool autoFormato;
        const char* guardado;
        int error;
        bool formato;
    };
    // Code 1 is a text too long, 2 one too short and 5 a character that is not a digit among the
    // seven. "12345678" passes the format although its last character is a digit: the format does
    // not ask for a letter there.
    const std::vector<Caso> casos = {
        {"123X", true, "0000123X", 0, true},         {"123", true, "0000123", 2, false},
        {"u123x", true, "U0000123X", 0, true},       {"123X", false, "123X", 2, false},
        {"123456789", false, "123456789", 1, false}, {"A123456789", false, "A123456789", 1, false},
        {"A1234567", false, "A1234567", 2, false},   {"1234567", false, "1234567", 2, false},
        {"12A4567B", false, "12A4567B", 5, false},   {"X12A4567B", false, "X12A4567B", 5, false},
        {"X123456BB", false, "X123456BB", 5, false}, {"  x1234567b ", false, "X1234567B", 0, true},
        {"12345678", false, "12345678", 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        clsValNumFijo v;
        v.booAutoFormato(c.autoFormato);
        v.strValor(c.valor);
        EXPECT_EQ(v.strValor(), c.guardado);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.booFmtCorrecto(), c.formato);
        if (!c.formato) {
            EXPECT_EQ(v.strLetraControl(), "");
            EXPECT_FALSE(v.booValCorrecto());
        }
    }
}

TEST(clsValNumFijo, LetraEquivocada) {
    const QString bueno = Completo("", "7654321");
    // The swap makes sure that the letter is wrong whatever province the class is built for.
    const QChar mala = bueno.back() == u'A' ? u'B' : u'A';
    clsValNumFijo v;
    v.strValor(bueno.left(7) + mala);
    EXPECT_TRUE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), QString(bueno.back()));
    EXPECT_EQ(v.intError(), 0);
}

TEST(clsValNumFijo, ValorVacioYMismoValor) {
    clsValNumFijo v;
    v.strValor(Completo("U", "1234567"));
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.strLetraControl(), "");
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strTipo().strValor(), "U") << "the type stays until the next analysis";

    v.strValor("123");
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), "123") << "changing the setting analyses nothing";
    EXPECT_EQ(v.intError(), 2);
    // "123" is too short to be valid, yet its analysis has already replaced the "U" left by the
    // earlier value.
    EXPECT_EQ(v.strTipo().strValor(), "");
}

TEST(clsValNumFijo, ContraLaDefinicion) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> dig(0, 9);
    const QString letras = "ABCDEFGHYJKLMNXPQRSTUVW";
    for (int i = 0; i < 2000; ++i) {
        std::string siete;
        for (int k = 0; k < 7; ++k)
            siete += char('0' + dig(rng));
        const QChar esperada = Oraculo(kProvincia, siete);
        int aceptadas = 0;
        for (QChar l : letras) {
            clsValNumFijo v;
            v.strValor(QString::fromStdString(siete) + l);
            // The letter depends on the digits alone, so it must come out the same for each of the
            // 23 letters typed.
            ASSERT_EQ(v.strLetraControl(), QString(esperada)) << siete;
            aceptadas += v.booValCorrecto();
            ASSERT_EQ(v.booValCorrecto(), l == esperada);
        }
        ASSERT_EQ(aceptadas, 1);
    }
}
