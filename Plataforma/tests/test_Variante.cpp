/*
 * Checks a value that remembers the exact kind it was built with. Two ways of reading it are
 * tested: readers of one kind, which give a default when the kind differs, and conversions, which
 * report success and write through a reference. Wherever these tests look at the output after a
 * failed conversion, it still holds its old value. For numeric texts, one test takes the decimal
 * number reader as the reference.
 */
#include "Coleccion.h"
#include "Variante.h"
#include "Texto.h"
#include "Moneda.h"

#include <gtest/gtest.h>

#include <limits>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;

namespace {

struct Cosa : Plataforma::ObjetoVariante {
    int n = 7;
};

// Builds an amount from ten-thousandths, so D(12345678) is exactly 1234.5678 with no double in
// between.
Moneda D(int64_t v) {
    return Moneda::DesdeDiezmilesimas(v);
}

} // namespace

TEST(Variante, TiposExactos) {
    EXPECT_EQ(Variante().Tipo(), TipoVariante::Vacio);
    EXPECT_EQ(Variante::Nulo().Tipo(), TipoVariante::Nulo);
    EXPECT_EQ(Variante(int16_t{1}).Tipo(), TipoVariante::Entero);
    EXPECT_EQ(Variante(1).Tipo(), TipoVariante::Long);
    EXPECT_EQ(Variante(1.0).Tipo(), TipoVariante::Doble);
    EXPECT_EQ(Variante(D(1)).Tipo(), TipoVariante::Moneda);
    EXPECT_EQ(Variante(true).Tipo(), TipoVariante::Booleano);
    // A pointer converts to bool by a standard conversion, which overload resolution prefers to
    // building a QString, so a literal could easily end up as a Boolean.
    EXPECT_EQ(Variante("a").Tipo(), TipoVariante::Texto); // not a Boolean
    EXPECT_EQ(Variante(QDate(2005, 1, 1)).Tipo(), TipoVariante::Fecha);
    EXPECT_EQ(Variante::NuevaColeccion().Tipo(), TipoVariante::Coleccion);
    EXPECT_EQ(Variante(std::make_shared<Cosa>()).Tipo(), TipoVariante::Objeto);
    EXPECT_EQ(Variante(1).intVarType(), 3);
    EXPECT_EQ(Variante(D(1)).strTypeName(), "Currency");

    // Exact-kind reads never convert.
    EXPECT_EQ(Variante(int16_t{5}).lngValor(), 0);
    EXPECT_EQ(Variante(5).intValor(), 0);
    EXPECT_EQ(Variante(5.0).curValor(), Moneda());
    EXPECT_EQ(Variante(QStringLiteral("5")).lngValor(), 0);
    EXPECT_EQ(Variante(5).strValor(), "");
    // Equality takes the kind into account, so a 5 of 16 bits differs from one of 32.
    EXPECT_FALSE(Variante(int16_t{5}) == Variante(5));
    EXPECT_TRUE(Variante(QStringLiteral("ñ")) == Variante("ñ"));
    EXPECT_TRUE(Variante() == Variante());
    EXPECT_FALSE(Variante() == Variante::Nulo());
    EXPECT_TRUE(Variante(5).booEsNumero());
    EXPECT_FALSE(Variante(true).booEsNumero());

    auto cosa = std::make_shared<Cosa>();
    Variante v(cosa);
    // Copying the value copies the shared pointer, not the object: the 9 written through the copy
    // is seen in the original.
    Variante copia = v;
    ASSERT_EQ(copia.objComo<Cosa>(), cosa);
    copia.objComo<Cosa>()->n = 9;
    EXPECT_EQ(cosa->n, 9);
    EXPECT_EQ(copia.colValor(), nullptr);
}

TEST(Variante, CStr) {
    // The empty value converts to an empty text, but Null fails. Amounts drop trailing zeros,
    // D(-12345000) giving -1234.5; exponents are padded to two digits; and a date without a time
    // shows none.
    struct Caso {
        Variante v;
        bool ok;
        const char* texto;
    } casos[] = {
        {Variante(), true, ""},
        {Variante::Nulo(), false, ""},
        {Variante(-12), true, "-12"},
        {Variante(int16_t{-32768}), true, "-32768"},
        {Variante(12.5), true, "12.5"},
        {Variante(0.1 + 0.2), true, "0.3"}, // fifteen digits
        {Variante(1e20), true, "1E+20"},
        {Variante(-1.5e-7), true, "-1.5E-07"},
        {Variante(D(-12345000)), true, "-1234.5"},
        {Variante(true), true, "True"},
        {Variante(false), true, "False"},
        {Variante(QDate(2005, 3, 7)), true, "07/03/2005"},
        {Variante(QDateTime(QDate(2005, 3, 7), QTime(9, 5, 1))), true, "07/03/2005 09:05:01"},
        {Variante::NuevaColeccion(), false, ""},
    };
    for (const Caso& c : casos) {
        QString s = QStringLiteral("sin tocar");
        EXPECT_EQ(c.v.booCStr(s), c.ok) << c.texto;
        EXPECT_EQ(s, c.ok ? QString::fromUtf8(c.texto) : QStringLiteral("sin tocar")) << c.texto;
    }
    EXPECT_EQ(Variante::Nulo().strCStr(QStringLiteral("def")), "def");
}

TEST(Variante, CLngYCIntMitadParConDesbordamiento) {
    // Halves go to the even neighbour first and the range is checked afterwards: 2147483647.5
    // would be 2147483648 and fails, -2147483648.5 becomes INT32_MIN and fits. The long decimal
    // text just above 2.5 would be exactly 2.5 as a double and give 2, so it has to be rounded
    // from its digits. True is -1, and dates count days from 30/12/1899, which makes 1/1/1900 day
    // 2.
    struct Caso {
        Variante v;
        bool ok;
        int32_t r;
    } casos[] = {
        {Variante(2.5), true, 2},
        {Variante(3.5), true, 4},
        {Variante(-2.5), true, -2},
        {Variante(2147483647.4), true, INT32_MAX},
        {Variante(2147483647.5), false, 0},
        {Variante(-2147483648.5), true, INT32_MIN},
        {Variante(std::numeric_limits<double>::quiet_NaN()), false, 0},
        {Variante(D(25000)), true, 2},
        {Variante(D(35000)), true, 4},
        {Variante(D(21474836475000LL)), false, 0},
        {Variante(QStringLiteral(" 2.5 ")), true, 2},
        {Variante(QStringLiteral("3.5")), true, 4},
        {Variante(QStringLiteral("-1e3")), true, -1000},
        {Variante(QStringLiteral("2.50000000000000000001")), true, 3}, // no double rounding
        {Variante(QStringLiteral("2147483648")), false, 0},
        {Variante(QStringLiteral("12abc")), false, 0},
        {Variante(QStringLiteral("")), false, 0},
        {Variante(QStringLiteral("1,5")), false, 0},
        {Variante(true), true, -1},
        {Variante(), true, 0},
        {Variante::Nulo(), false, 0},
        {Variante(QDate(1900, 1, 1)), true, 2},
        {Variante(QDate(2005, 12, 31)), true, 38717},
        {Variante::NuevaColeccion(), false, 0},
    };
    int i = 0;
    for (const Caso& c : casos) {
        int32_t r = 77;
        EXPECT_EQ(c.v.booCLng(r), c.ok) << "caso " << i;
        EXPECT_EQ(r, c.ok ? c.r : 77) << "caso " << i;
        ++i;
    }
    int16_t n = 5;
    // 32767.5 lies between 32767 and the even 32768, so it rounds out of range; -32768.5 rounds to
    // -32768 and fits.
    EXPECT_FALSE(Variante(32767.5).booCInt(n));
    EXPECT_FALSE(Variante(40000).booCInt(n));
    EXPECT_FALSE(Variante(QStringLiteral("32768")).booCInt(n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(Variante(-32768.5).booCInt(n));
    EXPECT_EQ(n, -32768);
    EXPECT_TRUE(Variante(QStringLiteral("-7")).booCInt(n));
    EXPECT_EQ(n, -7);
}

TEST(Variante, CCurCDblCBool) {
    Moneda m;
    ASSERT_TRUE(Variante(QStringLiteral("1234.56785")).booCCur(m));
    EXPECT_EQ(m, D(12345678)); // half to even at four decimals
    // 12345679.5 ten-thousandths lie halfway and go up to the even 12345680, where the case before
    // went down.
    ASSERT_TRUE(Variante(QStringLiteral("1234.56795")).booCCur(m));
    EXPECT_EQ(m, D(12345680));
    ASSERT_TRUE(Variante(0.1).booCCur(m));
    EXPECT_EQ(m, D(1000));
    ASSERT_TRUE(Variante(int32_t{-7}).booCCur(m));
    EXPECT_EQ(m, D(-70000));
    EXPECT_FALSE(Variante(1e16).booCCur(m));
    // In ten-thousandths this is 2^63, one more than an int64_t holds.
    EXPECT_FALSE(Variante(QStringLiteral("922337203685477.5808")).booCCur(m));
    EXPECT_FALSE(Variante(QStringLiteral("abc")).booCCur(m));
    EXPECT_FALSE(Variante::Nulo().booCCur(m));
    // The four failures above leave the last amount, -7, in place.
    EXPECT_EQ(m, D(-70000));
    EXPECT_EQ(Variante(QStringLiteral("x")).curCCur(D(3)), D(3));

    double d = 0;
    ASSERT_TRUE(Variante(D(12345678)).booCDbl(d));
    EXPECT_EQ(d, 1234.5678);
    ASSERT_TRUE(Variante(QStringLiteral(" -1.5E3 ")).booCDbl(d));
    EXPECT_EQ(d, -1500.0);
    ASSERT_TRUE(Variante(QDateTime(QDate(1899, 12, 31), QTime(6, 0))).booCDbl(d));
    EXPECT_EQ(d, 1.25);
    // Before day 0 the time of day still adds to the size of the number: day -1 at 06:00 is -1.25,
    // not -0.75.
    ASSERT_TRUE(Variante(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).booCDbl(d));
    EXPECT_EQ(d, -1.25);
    EXPECT_FALSE(Variante(QStringLiteral("1e400")).booCDbl(d));
    EXPECT_FALSE(Variante(QStringLiteral("1.5x")).booCDbl(d));

    // Both "true" and "FALSO" are understood as words. Other text has to be a number, where a
    // value other than zero is true, so "-0.5" is true and "S" fails.
    struct CasoB {
        Variante v;
        bool ok;
        bool r;
    } casos[] = {
        {Variante(QStringLiteral("true")), true, true},
        {Variante(QStringLiteral("FALSO")), true, false},
        {Variante(QStringLiteral(" 0 ")), true, false},
        {Variante(QStringLiteral("-0.5")), true, true},
        {Variante(QStringLiteral("S")), false, false},
        {Variante(2), true, true},
        {Variante(D(0)), true, false},
        {Variante(), true, false},
        {Variante::Nulo(), false, false},
        {Variante(0.0), true, false},
    };
    for (const CasoB& c : casos) {
        // Starting from the opposite of the expected value catches a success that writes nothing.
        bool b = !c.r;
        EXPECT_EQ(c.v.booCBool(b), c.ok) << c.v.strCStr().toStdString();
        if (c.ok) {
            EXPECT_EQ(b, c.r) << c.v.strCStr().toStdString();
        }
    }
}

// A text read as an amount or a whole number gives what the number reader gives for it, whichever
// way it is read: field texts of digits (with signs, blanks, leading zeros, at and past the widths
// the short way takes) and every other kind.
TEST(Variante, TextosComoElLectorDeNumeros) {
    const char* const textos[] = {
        "0", "7", "-0", "+0", "0000000120000", "-0000000120000", "+0000000120000", "  42  ", " -3", "12 ",
        "99999999999999", "-99999999999999", "999999999999999", "100000000000000", "9223372036854775807",
        "000000000000000000012", "999999999", "-999999999", "2147483647", "2147483648", "-2147483648",
        "-2147483649", "0002147483647", "", " ", "+", "-", "- 5", "+ 5", "1 2", "12a", "a12", "1.5", "2.5",
        "-2.5", "1e3", "1E2", ".5", "5.", "١٢", "\t5", "5\t", "--5", "+-5", "0x10", "1,5"};
    for (const char* sz : textos) {
        const QString t = QString::fromUtf8(sz);
        SCOPED_TRACE(sz);
        Plataforma::NumeroDecimal n;
        // The expected results are worked out here from the number reader, so the list needs no
        // values, and both conversions have to agree with it on failure as well as on success.
        const bool booNumero = Plataforma::Texto::booLeerNumero(t, n);
        Moneda curLector, cur;
        const bool booCur = booNumero && n.booAMoneda(curLector, Plataforma::Redondeo::MitadPar);
        ASSERT_EQ(Variante(t).booCCur(cur), booCur);
        if (booCur) {
            EXPECT_EQ(cur, curLector);
        }
        int64_t v = 0;
        // Scale 0 asks for a whole number, "2.5" giving 2. It arrives in 64 bits, so "2147483648"
        // is read well and only the range test makes the expected result a failure.
        const bool booLng = booNumero && n.booEscalar(0, Plataforma::Redondeo::MitadPar, v) &&
                            v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        int32_t lng = 0;
        ASSERT_EQ(Variante(t).booCLng(lng), booLng);
        if (booLng) {
            EXPECT_EQ(lng, v);
        }
    }
}

TEST(Variante, CDate) {
    // The day comes before the month, and the year may lead with dashes or without separators, but
    // "2005/12/31" fails. A time alone falls on day 0, 30/12/1899. An impossible day or hour
    // rejects the whole text.
    struct Caso {
        const char* texto;
        bool ok;
        QDateTime r;
    } casos[] = {
        {"31/12/2005", true, QDateTime(QDate(2005, 12, 31), QTime(0, 0))},
        {"31-12-2005", true, QDateTime(QDate(2005, 12, 31), QTime(0, 0))},
        {"2005-12-31", true, QDateTime(QDate(2005, 12, 31), QTime(0, 0))},
        {"20051231", true, QDateTime(QDate(2005, 12, 31), QTime(0, 0))},
        {"31/12/2005 23:59:58", true, QDateTime(QDate(2005, 12, 31), QTime(23, 59, 58))},
        {"08:30", true, QDateTime(QDate(1899, 12, 30), QTime(8, 30))},
        {"29/02/2005", false, {}},
        {"32/01/2005", false, {}},
        {"2005/12/31", false, {}},
        {"31/12/2005 25:00", false, {}},
        {"", false, {}},
        {"abc", false, {}},
    };
    for (const Caso& c : casos) {
        QDateTime r;
        EXPECT_EQ(Variante(c.texto).booCDate(r), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(r, c.r) << c.texto;
        }
    }
    QDateTime r;
    ASSERT_TRUE(Variante(38717.5).booCDate(r));
    EXPECT_EQ(r, QDateTime(QDate(2005, 12, 31), QTime(12, 0)));
    // This reverses the conversion to double: the fraction of -1.25 is 06:00 of day -1, not a
    // quarter of a day further back.
    ASSERT_TRUE(Variante(-1.25).booCDate(r));
    EXPECT_EQ(r, QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_FALSE(Variante(1e12).booCDate(r));
    QDate f;
    ASSERT_TRUE(Variante(QDateTime(QDate(2005, 6, 1), QTime(10, 0))).booCDate(f));
    EXPECT_EQ(f, QDate(2005, 6, 1));
    EXPECT_FALSE(Variante::Nulo().booCDate(f));
}
