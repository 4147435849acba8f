/*
 * Checks the conversion of Moneda amounts to and from text in two forms: screen text, with a comma
 * for decimals and dots for thousands, and plain text with a dot for decimals and no grouping.
 * Tables of written cases settle the odd inputs; two sweeps then compare the functions with the
 * Oraculo reference, one over a small interval in full, the other over the whole 64-bit range by
 * sampling. Amounts are handled as whole counts of ten-thousandths, so results compare exactly.
 * Conversions that fail answer zero and show a dialog, which GuionDialogosActivo records in cajas
 * for the tests to inspect.
 */
#include "FuncConversionYColecciones.h"

#include "Dialogos.h"
#include "OraculoDecimal.h"

#include <QRandomGenerator>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace FuncConversionYColecciones;
using Plataforma::Moneda;

namespace {

// Goes straight from the stored count to an amount, so the sweeps do not depend on text parsing:
// M(-20000) is -2.0000.
Moneda M(int64_t diezmilesimas) {
    return Moneda::DesdeDiezmilesimas(diezmilesimas);
}

// 1234567.891 and the like, written as in the examples.
Moneda Importe(const char* texto) {
    // The check has to be an EXPECT, since a gtest ASSERT cannot be used in a function that
    // returns a value. A literal that does not parse marks the test as failed and m is returned
    // all the same.
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(texto), m)) << texto;
    return m;
}

} // namespace

TEST(FuncConversionYColecciones, Separadores) {
    EXPECT_EQ(strSeparadorDecimal(), QStringLiteral(","));
    EXPECT_EQ(strSeparadorMiles(), QStringLiteral("."));
}

// Halves round away from zero, so "-0.5" at 0 decimals gives "-1", and a carry can add a group:
// 999.995 becomes "1.000,00". The mostrarCero flag matters only for an amount that is exactly
// zero; 0.004 rounds to zero but still prints "0,00" with the flag off.
TEST(FuncConversionYColecciones, MEM_PAN_Tabla) {
    struct Caso {
        const char* importe;
        bool miles;
        int16_t decimales;
        bool mostrarCero;
        const char* texto;
    };
    const Caso casos[] = {
        {"1234567.891", true, 2, false, "1.234.567,89"},
        {"1234567.891", true, 0, false, "1.234.568"},
        {"1234567.891", false, 2, false, "1234567,89"},
        {"-1234567.891", true, 2, false, "-1.234.567,89"},
        {"-0.5", false, 0, false, "-1"},
        {"0", false, 2, false, ""},
        {"0", false, 2, true, "0,00"},
        {"0", true, 0, true, "0"},
        {"0", false, 1, true, "0,0"},
        {"0.004", false, 2, false, "0,00"},
        {"-0.004", false, 2, false, "0,00"}, // rounds to zero: no sign
        {"-0.005", false, 2, false, "-0,01"},
        {"1234.5", true, -3, false, "1.235"},        // -3 behaves as 0
        {"1234.5678", true, 9, false, "1.234,5678"}, // 9 behaves as 4
        {"123", true, 2, false, "123,00"},
        {"999.995", true, 2, false, "1.000,00"},
        {"100000", true, 0, false, "100.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.importe);
        // In Qt a null QString equals an empty one, so the expected "" accepts either for a hidden
        // zero.
        EXPECT_EQ(strMEM_PAN_Currency(Importe(c.importe), c.miles, c.decimales, c.mostrarCero),
                  QString::fromLatin1(c.texto));
    }
}

// There is no flag for zero here: an exact zero always gives empty text, while -0.0049 at 2
// decimals is not zero before rounding and so gives "0.00", without its sign.
TEST(FuncConversionYColecciones, MEM_BAS_Tabla) {
    EXPECT_EQ(strMEM_BAS_Currency(Importe("1234.5"), 2), QStringLiteral("1234.50"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("-1234.5"), 2), QStringLiteral("-1234.50"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("0"), 2), QString());
    EXPECT_EQ(strMEM_BAS_Currency(Importe("1234567.891"), 2), QStringLiteral("1234567.89"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("1234567.891"), 0), QStringLiteral("1234568"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("-0.0001"), 4), QStringLiteral("-0.0001"));
    // The decimals are limited to 0 to 4 at full width. Cut to 16 bits first, 100000 would turn
    // into -31072 and count as 0, giving "0"; in the same way -100000 would turn into 31072 and
    // the next case would give "2.5000".
    EXPECT_EQ(strMEM_BAS_Currency(Importe("0.0001"), 100000), QStringLiteral("0.0001"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("2.5"), -100000), QStringLiteral("3"));
    EXPECT_EQ(strMEM_BAS_Currency(Importe("-0.0049"), 2), QStringLiteral("0.00"));
}

// Reading happens in two steps: the text is cut to four decimals, then rounded to the decimals
// asked for. So "1,23456" at 4 gives 1.2345 and not 1.2346, while "+12,345" at 2 rounds to 12.35.
// Letters, blanks and any comma after the first are skipped, and text without digits is zero, with
// no error.
TEST(FuncConversionYColecciones, PAN_MEM_Tabla) {
    struct Caso {
        const char* texto;
        int32_t decimales;
        const char* importe;
    };
    const Caso casos[] = {
        {"1.234,5678", 2, "1234.57"},
        {"-12,5", 0, "-13"},
        {"abc", 4, "0"},
        {"1,23456", 4, "1.2345"}, // decimals after the fourth are cut
        {"   ", 4, "0"},
        {"", 4, "0"},
        {"12a3,4", 4, "123.4"},
        {"1,2,3", 4, "1.23"},
        {"+12,345", 2, "12.35"},
        {"-1.234.567,89", 2, "-1234567.89"},
        {"1.234", 4, "1234"}, // "." is a thousands separator on the screen
        {"-,5", 0, "-1"},
        {"- 3", 0, "-3"},
        {"3-", 0, "3"}, // a later sign is skipped
        {"0,00005", 4, "0"},
        {"-0,00005", 4, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(curPAN_MEM_Currency(QString::fromLatin1(c.texto), c.decimales), Importe(c.importe));
    }
}

// A part with no digits comes back as "0", but a plus sign or no sign comes back as empty text. A
// max of 0 means no limit on the decimals, not none of them: "1,234567" then keeps all six digits.
TEST(FuncConversionYColecciones, SepararNumeroEnPartes) {
    struct Caso {
        const char* texto;
        const char* sep;
        int16_t max;
        const char *signo, *enteros, *decimales;
    };
    const Caso casos[] = {
        {"-1.234,5", ",", 4, "-", "1234", "5"},
        {"", ",", 4, "", "0", "0"},
        {"+", ",", 4, "", "0", "0"},
        {"+12,5", ",", 4, "", "12", "5"},
        {"1,234567", ",", 4, "", "1", "2345"},
        {"1,234567", ",", 0, "", "1", "234567"},
        {"1,2,3", ",", 4, "", "1", "23"},
        {"12.5", ",", 4, "", "125", "0"},
        {"12.5", ".", 4, "", "12", "5"},
        {"12,5", ",;", 4, "", "125", "0"}, // a separator of two characters never matches
        {"  - 7 ", ",", 4, "-", "7", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The outputs start with "x" so that a part the function failed to write would show, above
        // all the sign, which is often expected to be empty.
        QString s = "x", e = "x", d = "x";
        SepararNumeroEnPartes(QString::fromLatin1(c.texto), QString::fromLatin1(c.sep), s, e, d, c.max);
        EXPECT_EQ(s, QString::fromLatin1(c.signo));
        EXPECT_EQ(e, QString::fromLatin1(c.enteros));
        EXPECT_EQ(d, QString::fromLatin1(c.decimales));
    }
}

// Groups of three are counted from the right once the sign and blanks are set aside; the text is
// not checked to be a number.
TEST(FuncConversionYColecciones, PonerSeparadoresMiles) {
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("1234")), QStringLiteral("1.234"));
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("123456")), QStringLiteral("123.456"));
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("1234567")), QStringLiteral("1.234.567"));
    // The sign stays in front, so that the text reads back negative.
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("-1234567")), QStringLiteral("-1.234.567"));
    EXPECT_EQ(curPAN_MEM_Currency(strPonerSeparadoresMiles(QStringLiteral("-1234567")), 0),
              Importe("-1234567"));
    // Only a minus is kept. A plus is dropped, blanks around the sign go, and a sign with nothing
    // after it gives empty text.
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("+1234")), QStringLiteral("1.234"));
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral(" - 12 ")), QStringLiteral("-12"));
    EXPECT_EQ(strPonerSeparadoresMiles(QString()), QString());
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("-")), QString());
    EXPECT_EQ(strPonerSeparadoresMiles(QStringLiteral("1a234")),
              QStringLiteral("1a.234")); // every character counts
}

// The carry may reach the whole part (1.9999 at 3 decimals is 2), and negative amounts mirror
// positive ones: -1.0005 at 3 gives -1.001. Decimals outside 0 to 4 are brought to the nearest
// limit.
TEST(FuncConversionYColecciones, RedondearYFormarTabla) {
    EXPECT_EQ(curRedondear(Importe("2.345"), 2), Importe("2.35"));
    EXPECT_EQ(curRedondear(Importe("-2.345"), 2), Importe("-2.35"));
    EXPECT_EQ(curRedondear(Importe("2.3449"), 2), Importe("2.34"));
    EXPECT_EQ(curRedondear(Importe("0.5"), 0), Importe("1"));
    EXPECT_EQ(curRedondear(Importe("-0.5"), 0), Importe("-1"));
    EXPECT_EQ(curRedondear(Importe("1.9999"), 3), Importe("2"));
    EXPECT_EQ(curRedondear(Importe("-1.0005"), 3), Importe("-1.001"));
    EXPECT_EQ(curRedondear(Importe("1.2345"), 9), Importe("1.2345"));
    EXPECT_EQ(curRedondear(Importe("1.5"), -1), Importe("2"));

    // The length of the decimal text sets its scale, so its zeros count: "25" is 0.25, "05" is
    // 0.05 and "5000" is 0.5.
    EXPECT_EQ(curFormarCurrency(QStringLiteral("-"), QString(), QStringLiteral("25")), Importe("-0.25"));
    EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("12"), QStringLiteral("05")), Importe("12.05"));
    EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("0"), QStringLiteral("5000")), Importe("0.5"));
    EXPECT_EQ(curFormarCurrency(QStringLiteral(" - "), QStringLiteral(" 7 "), QString()), Importe("-7"));
    EXPECT_EQ(curFormarCurrency(QStringLiteral("+"), QStringLiteral("7"), QString()), Importe("7"));
    // Only a single "-", blanks aside, makes the amount negative; two of them are read as no sign.
    EXPECT_EQ(curFormarCurrency(QStringLiteral("--"), QStringLiteral("7"), QString()), Importe("7"));
    // Leading zeros do not count against the size: a whole part longer than any amount is accepted
    // because its value is 12.
    EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("000000000000000000000012"), QStringLiteral("3")),
              Importe("12.3"));
    // More than four decimals: each tenth to the nearest ten-thousandth.
    EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("0"), QStringLiteral("00005")), Importe("0.0001"));
    // Here 0.00005 rounds up to 0.0001 in the case above, whereas curPAN_MEM_Currency gives 0 for
    // "0,00005" because it cuts the fifth decimal first.
    EXPECT_EQ(
        curFormarCurrency(QString(), QStringLiteral("0"), QStringLiteral("000000000000000000000000001")),
        Importe("0"));
}

// Every amount from -2.0000 to 2.0000, at 0 to 4 decimals, against the reference.
TEST(FuncConversionYColecciones, OraculoDeRedondeoYTextos) {
    // One recorder serves the whole sweep, as no amount this small can overflow; the check after
    // the loops confirms that no box was shown.
    Plataforma::GuionDialogosActivo guion;
    for (int64_t v = -20000; v <= 20000; ++v) {
        const Moneda cur = M(v);
        for (int d = 0; d <= 4; ++d) {
            const Oraculo::i128 r = Oraculo::Redondear(v, d);
            const Moneda esperado = M(static_cast<int64_t>(r));
            // ASSERT stops at the first mismatch, which keeps a fault from being reported for up
            // to 200005 combinations. The message gives the count of ten-thousandths and the
            // decimals.
            ASSERT_EQ(curRedondear(cur, d), esperado) << v << " " << d;
            const QString pan = Oraculo::Texto(r, d, u',', true);
            ASSERT_EQ(strMEM_PAN_Currency(cur, true, d, true), pan) << v << " " << d;
            // Emptiness depends on v, not on the rounded r: v = -4 at 2 decimals rounds to zero
            // yet prints "0,00". The grouped text in pan also serves without grouping, as nothing
            // here reaches 1000.
            ASSERT_EQ(strMEM_PAN_Currency(cur, false, d, false), v == 0 ? QString() : pan) << v << " " << d;
            ASSERT_EQ(strMEM_BAS_Currency(cur, d), v == 0 ? QString() : Oraculo::Texto(r, d, u'.', false))
                << v << " " << d;
            // The screen text at four decimals reads back and rounds as the amount does.
            ASSERT_EQ(curPAN_MEM_Currency(strMEM_PAN_Currency(cur, true, 4, true), d), esperado)
                << v << " " << d;
        }
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// Amounts of every size, up to the limits of the type.
TEST(FuncConversionYColecciones, OraculoEnTodoElIntervalo) {
    // A fixed seed gives the same amounts on each run, so a failure can be repeated.
    QRandomGenerator gen(20050101);
    std::vector<int64_t> valores = {INT64_MAX,
                                    INT64_MIN,
                                    INT64_MAX - 1,
                                    INT64_MIN + 1,
                                    INT64_MAX - 4999,
                                    INT64_MIN + 4999,
                                    9223372036854770000,
                                    -9223372036854770000,
                                    1,
                                    -1};
    for (int i = 0; i < 20000; ++i) {
        const int64_t x = static_cast<int64_t>(gen.generate64());
        // The shift by 0 to 63 bits spreads the amounts over all sizes and keeps the sign;
        // unshifted 64-bit values would nearly all be huge.
        valores.push_back(x >> gen.bounded(64));
    }
    for (int64_t v : valores) {
        const Moneda cur = M(v);
        for (int d = 0; d <= 4; ++d) {
            // A new recorder for each combination, so that the count of boxes belongs to this call
            // alone.
            Plataforma::GuionDialogosActivo guion;
            const Oraculo::i128 r = Oraculo::Redondear(v, d);
            // INT64_MAX ends in 5807: at 0 decimals it would round up to 9223372036854780000, past
            // the limit, while at 2 decimals the final 07 rounds down and the result fits.
            if (!Oraculo::Cabe(r)) {
                // A carry beyond the range: reported, never a wrapped value.
                EXPECT_EQ(curRedondear(cur, d), Moneda()) << v;
                ASSERT_EQ(guion->cajas.size(), 1u);
                EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Redondear"));
                continue;
            }
            ASSERT_EQ(curRedondear(cur, d), M(static_cast<int64_t>(r))) << v << " " << d;
            ASSERT_EQ(strMEM_PAN_Currency(cur, true, d, false),
                      v == 0 ? QString() : Oraculo::Texto(r, d, u',', true))
                << v << " " << d;
            ASSERT_EQ(strMEM_BAS_Currency(cur, d), v == 0 ? QString() : Oraculo::Texto(r, d, u'.', false))
                << v;
            // The text comes from the reference, so the reader is checked apart from
            // strMEM_PAN_Currency.
            ASSERT_EQ(curPAN_MEM_Currency(Oraculo::Texto(v, 4, u',', true), d), M(static_cast<int64_t>(r)))
                << v;
            EXPECT_TRUE(guion->cajas.empty()) << v;
        }
    }
}

TEST(FuncConversionYColecciones, LimitesDelImporte) {
    {
        Plataforma::GuionDialogosActivo guion;
        // The negative side reaches one ten-thousandth further than the positive one, so 5808 is
        // accepted only with a minus.
        EXPECT_EQ(curPAN_MEM_Currency(QStringLiteral("922.337.203.685.477,5807"), 4), Moneda::Maximo());
        EXPECT_EQ(curPAN_MEM_Currency(QStringLiteral("-922.337.203.685.477,5808"), 4), Moneda::Minimo());
        EXPECT_EQ(strMEM_PAN_Currency(Moneda::Maximo(), true, 4, false),
                  QStringLiteral("922.337.203.685.477,5807"));
        EXPECT_EQ(strMEM_PAN_Currency(Moneda::Minimo(), false, 4, false),
                  QStringLiteral("-922337203685477,5808"));
        EXPECT_EQ(strMEM_BAS_Currency(Moneda::Minimo(), 2), QStringLiteral("-922337203685477.58"));
        EXPECT_TRUE(guion->cajas.empty());
    }
    const char* demasiado[] = {"922337203685477,5808", "922337203685478", "9999999999999999,5",
                               "-922337203685477,5809", "99999999999999999999999999"};
    for (const char* t : demasiado) {
        SCOPED_TRACE(t);
        Plataforma::GuionDialogosActivo guion;
        // The range is checked before rounding: "922337203685477,5808" would fit once rounded to 2
        // decimals, as ...477,58, but is refused.
        EXPECT_EQ(curPAN_MEM_Currency(QString::fromLatin1(t), 2), Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto, QStringLiteral("Importe demasiado grande"));
        EXPECT_EQ(guion->cajas[0].strTitulo, QString());
        EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    }
    {
        // Decimal digits too many to read as a whole number.
        Plataforma::GuionDialogosActivo guion;
        EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("1"), QStringLiteral("99999999999999999")),
                  Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto, QStringLiteral("Importe demasiado grande"));
    }
    {
        // The data layer's build reports the overflow under its own title.
        Plataforma::GuionDialogosActivo guion;
        EXPECT_EQ(curPAN_MEM_Currency(QStringLiteral("9999999999999999,5"), 2, AvisoImporte::FormarCurrency),
                  Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Formar Currency"));
    }
    {
        Plataforma::GuionDialogosActivo guion;
        // Letters are an error here, unlike in curPAN_MEM_Currency, where "12a3,4" reads as 123.4.
        EXPECT_EQ(curFormarCurrency(QString(), QStringLiteral("12x"), QString()), Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Formar Currency"));
    }
}
