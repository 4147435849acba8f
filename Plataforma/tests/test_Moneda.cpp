/*
 * Checks a signed 64-bit amount counted in ten-thousandths, and the decimal reader beside it, at
 * their limits, in rounding and in conversions to and from texts, integers and doubles. Operations
 * that can fail return a bool and write through an out argument, so many checks preload that
 * argument with a marker and look for it after a refusal. Expected values come from rows written
 * by hand, from exact products worked out elsewhere and from a separate rounding oracle, which is
 * itself checked against the hand rows before the sweep relies on it.
 */
#include "Moneda.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Plataforma::Moneda;
using Plataforma::NumeroDecimal;
using Plataforma::Redondeo;

namespace {

// Takes the raw count with no scaling: D(12345) is 1.2345, and three whole units are D(30000).
Moneda D(int64_t v) {
    return Moneda::DesdeDiezmilesimas(v);
}

// Independent oracle for rounding a count of ten-thousandths to d decimals: works on the
// magnitude in unsigned arithmetic with floor division, comparing the remainder with half.
int64_t OraculoRedondeo(int64_t v, int d, bool booPar) {
    // The rounding step as a count, 10^(4-d): 10000 for d = 0, 100 for d = 2. At d = 4 it stays 1,
    // the remainder is 0 and the value comes back unchanged.
    uint64_t f = 1;
    for (int i = d; i < 4; ++i)
        f *= 10;
    const bool neg = v < 0;
    // Negating in unsigned arithmetic gives the right magnitude even for INT64_MIN, where plain -v
    // would overflow.
    const uint64_t m = neg ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    uint64_t q = m / f;
    const uint64_t r = m - q * f;
    // For 125000 at 0 decimals q is 12 and r is 5000, exactly half of f. Half to even keeps 12 and
    // gives 120000; half away from zero goes to 13 and gives 130000. Since r is below f, which is
    // at most 10000 for d in 0..4, doubling it cannot overflow.
    if (2 * r > f || (2 * r == f && (!booPar || q % 2 == 1))) ++q;
    const uint64_t res = q * f;
    return neg ? static_cast<int64_t>(0 - res) : static_cast<int64_t>(res);
}

} // namespace

TEST(Moneda, LimitesDelTipo) {
    EXPECT_EQ(Moneda::Maximo().strTexto(), "922337203685477.5807");
    EXPECT_EQ(Moneda::Minimo().strTexto(), "-922337203685477.5808");
    const Moneda uno = D(1);
    // One marker serves the whole run of refusals, so a partial write by any of them shows up in
    // the comparison with 42 at the end.
    Moneda r = D(42);
    EXPECT_FALSE(Moneda::Maximo().booSumar(uno, r));
    EXPECT_FALSE(Moneda::Minimo().booRestar(uno, r));
    // The range has one more negative value than positive ones, so the minimum has no opposite.
    // Negation, absolute value and multiplying or dividing by -1 must each refuse it.
    EXPECT_FALSE(Moneda::Minimo().booNegar(r));
    EXPECT_FALSE(Moneda::Minimo().booAbsoluto(r));
    EXPECT_FALSE(Moneda::Maximo().booMultiplicar(int64_t{2}, r));
    EXPECT_FALSE(Moneda::Minimo().booMultiplicar(int64_t{-1}, r));
    EXPECT_FALSE(Moneda::Minimo().booDividir(int64_t{-1}, r));
    EXPECT_FALSE(Moneda::Maximo().booMultiplicar(Moneda::DesdeEntero(2), r));
    // The counts are 10^13 and 10^10, whose product 10^23 is already beyond 64 bits before being
    // divided by 10000. The scaled result, 10^19, still exceeds the largest count, about 9.22 *
    // 10^18.
    EXPECT_FALSE(Moneda::DesdeEntero(1000000000).booMultiplicar(Moneda::DesdeEntero(1000000), r));
    EXPECT_FALSE(Moneda::Maximo().booDividir(Moneda::DesdeDiezmilesimas(5000), r)); // x 2
    EXPECT_FALSE(Moneda::DesdeEntero(5).booDividir(Moneda(), r));
    EXPECT_FALSE(Moneda::DesdeEntero(5).booDividir(int64_t{0}, r));
    // Rounding that carries beyond the maximum.
    EXPECT_FALSE(Moneda::Maximo().booRedondear(0, r));
    EXPECT_FALSE(Moneda::Minimo().booRedondear(3, r)); // ...477.581
    EXPECT_FALSE(Moneda::Minimo().booRedondearPar(0, r));
    EXPECT_EQ(r, D(42)); // every refusal above left the result untouched

    EXPECT_TRUE(Moneda::Maximo().booRestar(uno, r));
    EXPECT_EQ(r.lngDiezmilesimas(), INT64_MAX - 1);
    EXPECT_TRUE(Moneda::Maximo().booNegar(r));
    EXPECT_EQ(r.lngDiezmilesimas(), -INT64_MAX);
    // The same object is operand and destination here, so the sum must be right even when the
    // result overwrites its own input.
    EXPECT_TRUE(r.booSumar(D(-1), r));
    EXPECT_EQ(r, Moneda::Minimo());

    // The in-place forms have no separate result: a refused addition must leave the running total
    // at its former value.
    Moneda acum = Moneda::Maximo();
    EXPECT_FALSE(acum.booAcumular(uno));
    EXPECT_EQ(acum, Moneda::Maximo());
    EXPECT_TRUE(acum.booDescontar(uno));
    EXPECT_EQ(acum.lngDiezmilesimas(), INT64_MAX - 1);

    // The last whole unit that fits is 922337203685477, whose count ends in 4770000. One more unit
    // gives a count ending in 4780000, beyond INT64_MAX, which ends in 4775807.
    EXPECT_FALSE(Moneda::booDesdeEntero(922337203685478LL, r));
    EXPECT_TRUE(Moneda::booDesdeEntero(922337203685477LL, r));
    EXPECT_EQ(r.strTexto(), "922337203685477");
    EXPECT_TRUE(Moneda::booDesdeEntero(-922337203685477LL, r));
}

TEST(Moneda, RedondeoContraOraculo) {
    // Hand-checked rows: value, decimals, half away from zero, half to even.
    struct Caso {
        int64_t v;
        int d;
        int64_t lejos;
        int64_t par;
    } casos[] = {
        {125000, 1, 125000, 125000}, // 12.5 at 1 decimal is exact
        {125000, 0, 130000, 120000}, // 12.5
        {135000, 0, 140000, 140000}, // 13.5
        {-125000, 0, -130000, -120000},
        {123450, 3, 123450, 123450}, // 12.345 at 3 decimals is exact
        {123450, 2, 123500, 123400}, // 12.345 -> 12.35 / 12.34
        {123451, 2, 123500, 123500},
        {-123450, 2, -123500, -123400},
        {5, 3, 10, 0}, // 0.0005
        {15, 3, 20, 20},
        {-5, 3, -10, 0},
        {4999, 0, 0, 0},
        {5000, 0, 10000, 0},
        {12345, 4, 12345, 12345},
    };
    // Each row tests the type and the oracle separately, so a mistake common to both would still
    // differ from the hand-written figures.
    for (const Caso& c : casos) {
        Moneda r;
        ASSERT_TRUE(D(c.v).booRedondear(c.d, r)) << c.v;
        EXPECT_EQ(r.lngDiezmilesimas(), c.lejos) << c.v << " " << c.d;
        ASSERT_TRUE(D(c.v).booRedondearPar(c.d, r));
        EXPECT_EQ(r.lngDiezmilesimas(), c.par) << c.v << " " << c.d;
        EXPECT_EQ(c.lejos, OraculoRedondeo(c.v, c.d, false));
        EXPECT_EQ(c.par, OraculoRedondeo(c.v, c.d, true));
    }
    // A sweep across every remainder, both signs, and a band near the limits.
    std::vector<int64_t> valores;
    for (int64_t v = -30000; v <= 30000; v += 7)
        valores.push_back(v);
    // Rounding moves a count by at most 5000, so starting 100000 inside each limit keeps every
    // result in range and lets the sweep demand success. As 13 shares no factor with 10000, the
    // 20000 steps meet each remainder modulo 10000 twice at either end.
    for (int64_t k = 0; k < 20000; ++k) {
        valores.push_back(INT64_MAX - 100000 - k * 13);
        valores.push_back(INT64_MIN + 100000 + k * 13);
    }
    for (int64_t v : valores)
        for (int d = 0; d <= 4; ++d) {
            Moneda r;
            ASSERT_TRUE(D(v).booRedondear(d, r));
            ASSERT_EQ(r.lngDiezmilesimas(), OraculoRedondeo(v, d, false)) << v << " " << d;
            ASSERT_TRUE(D(v).booRedondearPar(d, r));
            ASSERT_EQ(r.lngDiezmilesimas(), OraculoRedondeo(v, d, true)) << v << " " << d;
        }
    // Decimals outside 0..4 are clamped.
    Moneda r;
    // -3 acts as 0, turning 12.3456 into 12, and 9 acts as 4, which changes nothing.
    ASSERT_TRUE(D(123456).booRedondear(-3, r));
    EXPECT_EQ(r, D(120000));
    ASSERT_TRUE(D(123456).booRedondear(9, r));
    EXPECT_EQ(r, D(123456));
    // Truncation goes towards zero, so -12.9999 becomes -12 and not -13. It can only shrink the
    // magnitude, which is why even the minimum gives a result without a success flag.
    EXPECT_EQ(D(-129999).Truncar(0), D(-120000));
    EXPECT_EQ(D(129999).Truncar(2), D(129900));
    EXPECT_EQ(Moneda::Minimo().Truncar(0).strTexto(), "-922337203685477");
}

TEST(Moneda, ProductosYCocientesContraDecimalExacto) {
    // a, b (ten-thousandths), a*b half even, half away, a/b half even, half away:
    // computed with exact decimal arithmetic outside this code.
    const int64_t tabla[][6] = {
        {12345LL, 6789LL, 8381LL, 8381LL, 18184LL, 18184LL},
        {-5LL, 5000LL, -2LL, -3LL, -10LL, -10LL},
        {5LL, 5000LL, 2LL, 3LL, 10LL, 10LL},
        {15LL, 5000LL, 8LL, 8LL, 30LL, 30LL},
        {25LL, 5000LL, 12LL, 13LL, 50LL, 50LL},
        {-25LL, 5000LL, -12LL, -13LL, -50LL, -50LL},
        {123456789012LL, 987654LL, 12193259149486LL, 12193259149486LL, 1250000395LL, 1250000395LL},
        {922337203685477LL, 10000LL, 922337203685477LL, 922337203685477LL, 922337203685477LL,
         922337203685477LL},
        {3LL, 3LL, 0LL, 0LL, 10000LL, 10000LL},
        {-7LL, -3LL, 0LL, 0LL, 23333LL, 23333LL},
        {-131768713929LL, 74733893LL, -984758896751750LL, -984758896751750LL, -17631721LL, -17631721LL},
        {-840878821424LL, 43849730LL, -3687230928216062LL, -3687230928216062LL, -191763740LL, -191763740LL},
        {-196436830191LL, 56440965LL, -1108708425752117LL, -1108708425752117LL, -34803946LL, -34803946LL},
        {997408896117LL, 36213743LL, 3611990942989474LL, 3611990942989474LL, 275422758LL, 275422758LL},
        {-917473499700LL, -76928715LL, 7058005737847389LL, 7058005737847389LL, 119262814LL, 119262814LL},
        {-79014504614LL, -81248328LL, 641979638763579LL, 641979638763579LL, 9725062LL, 9725062LL},
    };
    // A product of two counts carries the scale twice and is divided by 10000; a quotient needs
    // the dividend multiplied by 10000 first. For 5 and 5000 the product is 25000 / 10000 = 2.5,
    // hence 2 or 3 by mode, and the quotient is 50000 / 5000 = 10. Calls without a mode must round
    // half to even.
    for (const auto& f : tabla) {
        Moneda r;
        ASSERT_TRUE(D(f[0]).booMultiplicar(D(f[1]), r));
        EXPECT_EQ(r.lngDiezmilesimas(), f[2]) << f[0] << "*" << f[1];
        ASSERT_TRUE(D(f[0]).booMultiplicar(D(f[1]), r, Redondeo::MitadLejosDeCero));
        EXPECT_EQ(r.lngDiezmilesimas(), f[3]);
        ASSERT_TRUE(D(f[0]).booDividir(D(f[1]), r));
        EXPECT_EQ(r.lngDiezmilesimas(), f[4]) << f[0] << "/" << f[1];
        ASSERT_TRUE(D(f[0]).booDividir(D(f[1]), r, Redondeo::MitadLejosDeCero));
        EXPECT_EQ(r.lngDiezmilesimas(), f[5]);
    }
    // Integer divisors: ties between ten-thousandths.
    const int64_t div[][4] = {{1, 2, 0, 1}, {3, 2, 2, 2},   {-1, 2, 0, -1},
                              {5, 2, 2, 3}, {-5, -2, 2, 3}, {7, 3, 2, 2}};
    // A plain integer divisor carries no scale, so the count is divided directly: 5 / 2 = 2.5
    // gives 2 to even and 3 away from zero, while 7 / 3 is no tie and gives 2 in both modes.
    for (const auto& f : div) {
        Moneda r;
        ASSERT_TRUE(D(f[0]).booDividir(f[1], r));
        EXPECT_EQ(r.lngDiezmilesimas(), f[2]) << f[0] << "/" << f[1];
        ASSERT_TRUE(D(f[0]).booDividir(f[1], r, Redondeo::MitadLejosDeCero));
        EXPECT_EQ(r.lngDiezmilesimas(), f[3]);
    }
    Moneda r;
    ASSERT_TRUE(Moneda::DesdeEntero(-12).booMultiplicar(int64_t{100000}, r));
    EXPECT_EQ(r.strTexto(), "-1200000");
}

// The range is judged on the rounded value, not on the original: 2147483647.4999 lies above
// INT32_MAX yet is accepted because it rounds down to it.
TEST(Moneda, ConversionAEnterosMitadPar) {
    struct Caso {
        int64_t v;
        bool ok;
        int32_t lng;
    } casos[] = {
        {25000, true, 2},
        {35000, true, 4},
        {-25000, true, -2},
        {-35000, true, -4},
        {25001, true, 3},
        {24999, true, 2},
        {0, true, 0},
        {21474836470000LL, true, INT32_MAX},
        {21474836474999LL, true, INT32_MAX},
        {21474836475000LL, false, 0},         // 2147483647.5 rounds to 2147483648
        {-21474836485000LL, true, INT32_MIN}, // -2147483648.5 rounds to even -2147483648
        {-21474836485001LL, false, 0},
    };
    for (const Caso& c : casos) {
        // The marker 77 must survive a refusal; the 0 in the failing rows is only a filler and is
        // not compared.
        int32_t v = 77;
        EXPECT_EQ(D(c.v).booALong(v), c.ok) << c.v;
        EXPECT_EQ(v, c.ok ? c.lng : 77) << c.v;
    }
    int16_t i = 5;
    EXPECT_TRUE(D(327675000).booAEntero(i) == false); // 32767.5 -> 32768
    EXPECT_EQ(i, 5);
    EXPECT_TRUE(D(327674999).booAEntero(i));
    EXPECT_EQ(i, 32767);
    EXPECT_TRUE(D(-327685000).booAEntero(i));
    EXPECT_EQ(i, -32768);
    int64_t l = 0;
    // Dividing by 10000 brings any amount well inside 64 bits, so no success flag is checked here.
    // The fraction .5808 is above half, which takes the result to ...478.
    Moneda::Minimo().AEntero64(l);
    EXPECT_EQ(l, -922337203685478LL);
}

TEST(Moneda, TextosSinLocale) {
    EXPECT_EQ(D(12345678).strTexto(), "1234.5678");
    EXPECT_EQ(D(-12345000).strTexto(), "-1234.5");
    EXPECT_EQ(D(-1).strTexto(), "-0.0001");
    EXPECT_EQ(Moneda().strTexto(), "0");
    EXPECT_EQ(D(12345678).strTextoFijo(2), "1234.57");
    // Fixed texts round half away from zero: -1234.5 gives -1235, where half to even would give
    // -1234. Code that compares them with results of the default arithmetic mode must allow for
    // this.
    EXPECT_EQ(D(-12345000).strTextoFijo(0), "-1235");
    EXPECT_EQ(D(-4000).strTextoFijo(0), "0"); // -0.4 rounds to zero: no sign
    EXPECT_EQ(D(5).strTextoFijo(4), "0.0005");
    EXPECT_EQ(D(5).strTextoFijo(3), "0.001");
    EXPECT_EQ(Moneda::Maximo().strTextoFijo(0), "922337203685478"); // wider than the type: still exact
    EXPECT_EQ(Moneda::Minimo().strTextoFijo(2), "-922337203685477.58");

    struct Caso {
        const char* texto;
        bool ok;
        int64_t v;
    } casos[] = {
        {"1234.5678", true, 12345678},
        {" -1234.5 ", true, -12345000},
        {"+0.0001", true, 1},
        {"0000000000000000000000012", true, 120000},
        {".5", true, 5000},
        {"5.", true, 50000},
        {"922337203685477.5807", true, INT64_MAX},
        {"-922337203685477.5808", true, INT64_MIN},
        {"922337203685477.5808", false, 0},
        {"-922337203685477.5809", false, 0},
        {"99999999999999999999999", false, 0},
        {"1.23456", false, 0}, // five decimals: not canonical
        {"1,5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e3", false, 0},
        {"1 2", false, 0},
        {"1.2.3", false, 0},
        {"\t1", false, 0},
    };
    // The strict reader accepts outer spaces, a sign, extra leading zeros and a point with digits
    // on just one side. It refuses tabs, commas, exponents and a fifth decimal, and a refusal must
    // leave the 99 in place.
    for (const Caso& c : casos) {
        Moneda m = D(99);
        EXPECT_EQ(Moneda::booDesdeTexto(QString::fromUtf8(c.texto), m), c.ok) << c.texto;
        EXPECT_EQ(m.lngDiezmilesimas(), c.ok ? c.v : 99) << c.texto;
    }
    Moneda m;
    ASSERT_TRUE(Moneda::booDesdeTextoRedondeado(u"1.23455", m));
    EXPECT_EQ(m, D(12346)); // half to even: ...5 after an odd digit goes up
    ASSERT_TRUE(Moneda::booDesdeTextoRedondeado(u"1.23445", m));
    EXPECT_EQ(m, D(12344));
    // The count would be 12344.50001, just over half, so it goes up. Digits after the fifth
    // decimal must still be looked at, or this would pass for a tie and stay at 12344.
    ASSERT_TRUE(Moneda::booDesdeTextoRedondeado(u"1.234450001", m));
    EXPECT_EQ(m, D(12345));
    ASSERT_TRUE(Moneda::booDesdeTextoRedondeado(u"-1.23445", m, Redondeo::MitadLejosDeCero));
    EXPECT_EQ(m, D(-12345));
    // The limit applies after rounding: ...5807.5 goes up to 5808 and no longer fits, while
    // ...5807.4 in the next call goes down to the maximum and is accepted.
    EXPECT_FALSE(Moneda::booDesdeTextoRedondeado(u"922337203685477.58075", m, Redondeo::MitadLejosDeCero));
    ASSERT_TRUE(Moneda::booDesdeTextoRedondeado(u"922337203685477.58074", m));
    EXPECT_EQ(m, Moneda::Maximo());

    ASSERT_TRUE(Moneda::booDesdePartes(true, u"0012", u"345", m, Redondeo::MitadLejosDeCero));
    EXPECT_EQ(m, D(-123450));
    // Two empty parts count as zero, unlike the whole-text reader, which refuses both "" and ".".
    ASSERT_TRUE(Moneda::booDesdePartes(false, u"", u"", m));
    EXPECT_EQ(m, Moneda());
    EXPECT_FALSE(Moneda::booDesdePartes(false, u"1a", u"", m));
}

TEST(Moneda, DesdeDoubleYDecimal) {
    struct Caso {
        double d;
        bool ok;
        int64_t v;
    } casos[] = {
        {0.1, true, 1000},
        {1234.5678, true, 12345678},
        {-0.00005, true, 0}, // a tie read from the shortest text: to even
        {0.00015, true, 2},
        {1e20, false, 0},
        {5e-05, true, 0},
        {1e14, true, 1000000000000000000LL},
        {-2.5e-3, true, -25},
        {922337203685477.0, true, 9223372036854770000LL},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Caso& c : casos) {
        Moneda m = D(99);
        EXPECT_EQ(Moneda::booDesdeDouble(c.d, m), c.ok) << c.d;
        EXPECT_EQ(m.lngDiezmilesimas(), c.ok ? c.v : 99) << c.d;
    }
    // Both comparisons are exact, so the conversion must land on the very double the compiler
    // picks for the literal. Near the minimum, doubles lie 0.125 apart, so four decimals cannot
    // survive there.
    EXPECT_EQ(D(12345678).dblAproximado(), 1234.5678);
    EXPECT_EQ(Moneda::Minimo().dblAproximado(), -922337203685477.5808);

    // The digits stand after an implied point and the exponent moves it. Scaling multiplies by
    // 10^n and rounds to an integer: 12.5 gives 12 or 13 with n = 0, and exactly 1250 with n = 2.
    NumeroDecimal n{false, QStringLiteral("000125"), 5}; // 0.000125e5 = 12.5
    int64_t v = 0;
    ASSERT_TRUE(n.booEscalar(0, Redondeo::MitadPar, v));
    EXPECT_EQ(v, 12);
    ASSERT_TRUE(n.booEscalar(0, Redondeo::MitadLejosDeCero, v));
    EXPECT_EQ(v, 13);
    ASSERT_TRUE(n.booEscalar(2, Redondeo::MitadPar, v));
    EXPECT_EQ(v, 1250);
    // Too small is not an error: the value rounds to 0 and succeeds. Too large is refused, and the
    // conversion to double below follows the same rule.
    NumeroDecimal pequeno{true, QStringLiteral("9"), -30};
    ASSERT_TRUE(pequeno.booEscalar(4, Redondeo::MitadLejosDeCero, v));
    EXPECT_EQ(v, 0);
    NumeroDecimal grande{false, QStringLiteral("1"), 40};
    EXPECT_FALSE(grande.booEscalar(0, Redondeo::MitadPar, v));
    double d = 0;
    EXPECT_FALSE(NumeroDecimal({false, QStringLiteral("1"), 400}).booADouble(d));
    ASSERT_TRUE(NumeroDecimal({false, QStringLiteral("1"), -400}).booADouble(d));
    EXPECT_EQ(d, 0.0);
}

// The one scanner behind the amount texts, Val and the numeric test: each option
// against the cases that tell it apart. A result is shown as sign, digits and exponent.
TEST(NumeroDecimal, LecturaConOpciones) {
    using Plataforma::booLeerNumeroDecimal;
    using Plataforma::ExponenteNumero;
    using Plataforma::OpcionesLecturaNumero;
    // The three option sets differ in few fields: canonica limits decimals and takes no exponent,
    // numerica takes E with no such limit, and val also takes D, skips inner blanks and stops at
    // the first character it cannot use.
    OpcionesLecturaNumero canonica;
    canonica.intMaxDecimales = 4;
    OpcionesLecturaNumero numerica;
    numerica.exponente = ExponenteNumero::E;
    OpcionesLecturaNumero val;
    val.booBlancosInteriores = true;
    val.booSoloInicio = true;
    val.exponente = ExponenteNumero::EoD;
    struct Caso {
        const char* texto;
        // Held by reference, so the option sets must be declared before the table and outlive it.
        const OpcionesLecturaNumero& op;
        const char* resultado; // "" when nothing is read
    } casos[] = {
        // Leading zeros go; zeros right after the point move it.
        {"007.50", canonica, "+750e1"},
        {"0.00125", numerica, "+125e-2"},
        {"-0.0", canonica, "-e-1"},
        {" +.5 ", canonica, "+5e0"},
        // Decimals are counted with their zeros.
        {"1.0000", canonica, "+10000e1"},
        {"1.00000", canonica, ""},
        {"1.00000", numerica, "+100000e1"},
        // Blanks: around only, or anywhere (with tabs and line feeds) for Val.
        {"- 5", canonica, ""},
        {"- 5", val, "-5e1"},
        {"\t5", numerica, ""},
        {" \t1 2\n.5x", val, "+125e2"},
        {"1 E - 2", val, "+1e-1"},
        {"1 E - 2", numerica, ""},
        // Exponent markers by option; a marker without digits.
        {"1e3", canonica, ""},
        {"1e3", numerica, "+1e4"},
        {"1d3", numerica, ""},
        {"1d3", val, "+1e4"},
        {"1e", numerica, ""},
        {"1e", val, "+1e1"},
        {"1e+x", val, "+1e1"},
        {"2.5E-1 ", numerica, "+25e0"},
        // The whole text, or its leading part.
        {"12abc", numerica, ""},
        {"12abc", val, "+12e2"},
        {"1.2.3", canonica, ""},
        {"1.2.3", val, "+12e1"},
        {".", val, ""},
        {"+", numerica, ""},
    };
    for (const Caso& c : casos) {
        // Starting from a negative number with other digits also proves that a successful read
        // replaces all three fields, the sign included.
        NumeroDecimal n{true, QStringLiteral("99"), 7};
        const bool booLeido = booLeerNumeroDecimal(QString::fromUtf8(c.texto), c.op, n);
        // Digits follow an implied point, so "007.50" shows as +750e1, that is 0.750 * 10. A zero
        // has no digits left: "-0.0" keeps its sign and shows as -e-1. A failed read gives a null
        // string, which compares equal to the empty expectation.
        const QString obtenido = booLeido ? QString(n.booNegativo ? u'-' : u'+') + n.strDigitos + u'e' +
                                                QString::number(n.lngExponente)
                                          : QString();
        EXPECT_EQ(obtenido, QString::fromUtf8(c.resultado)) << c.texto;
        if (!booLeido) {
            EXPECT_EQ(n.strDigitos, "99") << "untouched on failure: " << c.texto;
            EXPECT_EQ(n.lngExponente, 7) << c.texto;
        }
    }
    // An exponent far beyond any value is capped, not overflowed.
    NumeroDecimal n;
    // Twenty nines do not fit in 64 bits. The reading still succeeds, and the range is judged
    // later by the conversion to double, which refuses the huge value and turns the tiny one into
    // 0.
    ASSERT_TRUE(booLeerNumeroDecimal(u"1e99999999999999999999", numerica, n));
    double d = 0;
    EXPECT_FALSE(n.booADouble(d));
    ASSERT_TRUE(booLeerNumeroDecimal(u"1e-99999999999999999999", numerica, n));
    ASSERT_TRUE(n.booADouble(d));
    EXPECT_EQ(d, 0.0);
}

TEST(Moneda, Comparaciones) {
    EXPECT_LT(Moneda::Minimo(), D(-1));
    EXPECT_LT(D(-1), Moneda());
    EXPECT_GT(Moneda::Maximo(), Moneda::DesdeEntero(INT32_MAX));
    EXPECT_EQ(Moneda::DesdeEntero(3), D(30000));
    EXPECT_EQ(D(-5).intSigno(), -1);
    EXPECT_EQ(D(0).intSigno(), 0);
    // The whole part keeps the sign and the decimal part is a bare magnitude: -12.3456 splits into
    // -12 and 3456. Adding them as they stand would give -11.6544, so the sign has to be applied
    // to both.
    EXPECT_EQ(D(-123456).lngParteEntera(), -12);
    EXPECT_EQ(D(-123456).lngParteDecimal(), 3456);
}
