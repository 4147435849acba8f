/*
 * Pins how BFG_FOR turns text into amounts, from the digit cleaners and number splitters up to
 * curBAS_VAL and curFic_VAL, which return Moneda values. Most tests are tables of input and
 * expected output; one sweeps a range of amounts and compares the readings with an independent
 * rounding oracle. The code "E" asks for two decimals and the other codes tried here for none.
 * Where a calculation can overflow, a dialog script records the message box so that its title and
 * text can be checked.
 */
#include "BFG_FOR.h"

#include "Dialogos.h"
#include "FuncConversionYColecciones.h"
#include "Impresion.h"
#include "OraculoDecimal.h"

#include <gtest/gtest.h>

using namespace BFG_FOR;
using Plataforma::Moneda;

namespace {

// EXPECT is used because ASSERT needs a function returning void. A mistyped amount is thus
// reported with its text, and the test goes on.
Moneda Importe(const char* texto) {
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(texto), m)) << texto;
    return m;
}

QString L(const char* s) {
    return QString::fromUtf8(s);
}

const QString strTitulo = QStringLiteral("Funciones generales de conversión de formatos");

} // namespace

TEST(BFG_FOR, LimpiezaDeDigitos) {
    EXPECT_EQ(strEliminarCaracteresNoNumericos(L("a1b2,3")), L("123"));
    // When no digit is left the result is "0", so the text can still be read as a number.
    EXPECT_EQ(strEliminarCaracteresNoNumericos(L("abc")), L("0"));
    EXPECT_EQ(strEliminarCaracteresNoNumericos(QString()), L("0"));
    // The first character is an Arabic-Indic digit. QChar::isDigit accepts it, so a filter built
    // on that function would wrongly let it through.
    EXPECT_EQ(strEliminarCaracteresNoNumericos(L("٣4")), L("4")); // only "0" to "9"

    // Zeros go from the left until something else appears, letter or digit, and one zero stays
    // when there is nothing else. Empty input stays empty here, unlike in
    // strEliminarCaracteresNoNumericos.
    EXPECT_EQ(strEliminarCerosIzquierda(L("0012")), L("12"));
    EXPECT_EQ(strEliminarCerosIzquierda(L("000")), L("0"));
    EXPECT_EQ(strEliminarCerosIzquierda(L("0")), L("0"));
    EXPECT_EQ(strEliminarCerosIzquierda(QString()), QString());
    EXPECT_EQ(strEliminarCerosIzquierda(L("0a0")), L("a0"));

    EXPECT_EQ(strEliminarCerosDerecha(L("5600")), L("56"));
    EXPECT_EQ(strEliminarCerosDerecha(L("000")), L("0"));
    EXPECT_EQ(strEliminarCerosDerecha(L("0505")), L("0505"));
    EXPECT_EQ(strEliminarCerosDerecha(QString()), QString());
}

TEST(BFG_FOR, TrocearNumero) {
    struct Caso {
        const char *texto, *sep, *signo, *enteros, *decimales;
    };
    // The last separator splits the number, and other characters that are not digits are dropped:
    // "1,2,3" gives "12" and "3". In "-1.234,50" the parts are "1234" and "50", and the decimals
    // lose their final zero to become "5". Missing parts come back as "0" and a missing sign as
    // "+".
    const Caso casos[] = {
        {"-1.234,50", ",", "-", "1234", "5"}, {",5", ",", "+", "0", "5"},
        {"abc", ",", "+", "0", "0"},          {"", ",", "+", "0", "0"},
        {"   ", ",", "+", "0", "0"},          {"12,", ",", "+", "12", "0"},
        {"1,2,3", ",", "+", "12", "3"},       {"+007.500", ".", "+", "7", "5"},
        {"- 12.5", ".", "-", "12", "5"},      {"12.5", ",", "+", "125", "0"},
        {"1::5", "::", "+", "1", "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The outputs start as "x" so that one left unwritten shows up as a failure.
        QString s = "x", e = "x", d = "x";
        voidTrocearNumero(L(c.texto), s, e, d, L(c.sep));
        EXPECT_EQ(s, L(c.signo));
        EXPECT_EQ(e, L(c.enteros));
        EXPECT_EQ(d, L(c.decimales));
    }
    // The same text as input and output.
    QString t = L("-0012,50"), e, d;
    // The text and the sign share one variable, so the function must finish reading its input
    // before it stores the sign; otherwise the digits would be lost.
    voidTrocearNumero(t, t, e, d, L(","));
    EXPECT_EQ(t, L("-"));
    EXPECT_EQ(e, L("12"));
    EXPECT_EQ(d, L("5"));
}

TEST(BFG_FOR, TrocearNumeroTecleado) {
    struct Caso {
        const char *texto, *signo, *enteros, *decimales;
        bool resultado;
    };
    // The first comma marks the decimals. Without a comma a single dot does, while several dots
    // group thousands: "1.234" gives "1" and "234", but "1.234.567" is one whole number. Zeros are
    // kept and missing parts stay empty, unlike in voidTrocearNumero. Of these rows only the empty
    // text returns false; "abc" returns true with three empty parts.
    const Caso casos[] = {
        {"1,234.5", "", "1", "2345", true},
        {"12", "", "12", "", true},
        {"1.234", "", "1", "234", true},
        {"1.234.567", "", "1234567", "", true},
        {"1.234.567,5", "", "1234567", "5", true},
        {"-,5", "-", "", "5", true},
        {"+5", "+", "5", "", true},
        {"  -007,50  ", "-", "007", "50", true},
        {"1,2,3", "", "1", "23", true},
        {"abc", "", "", "", true},
        {"", "", "", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        QString s = "x", e = "x", d = "x";
        EXPECT_EQ(booTrocearNumero(L(c.texto), s, e, d), c.resultado);
        EXPECT_EQ(s, L(c.signo));
        EXPECT_EQ(e, L(c.enteros));
        EXPECT_EQ(d, L(c.decimales));
    }
}

TEST(BFG_FOR, FormalizarValorBaseDatos) {
    // The last character that is not a digit separates the decimals, whatever it is: "12 345"
    // gives "12.345" and "1e5" gives "1.5". So "1.000.000" splits into "1.000" and "000" and ends
    // as "1000", while booTrocearNumero reads repeated dots as thousands. Zero loses its sign.
    const std::pair<const char*, const char*> casos[] = {
        {"1.234,50", "1234.5"},
        {"-0012", "-12"},
        {"-0,00", "0"},
        {"1.234", "1.234"},
        {"+0", "0"},
        {"12 345", "12.345"},
        {"", "0"},
        {"  ", "0"},
        {"-", "0"},
        {"+ ", "0"},
        {"  - 5 ", "-5"},
        {"0,50", "0.5"},
        {"-,5", "-0.5"},
        {"abc", "0"},
        {"1.000.000", "1000"},
        {"007", "7"},
        {"12a", "12"},
        {"1e5", "1.5"},
        {"-1.234.567,890", "-1234567.89"},
    };
    for (const auto& [texto, resultado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(strFormalizarValorBaseDatos(L(texto)), L(resultado));
    }
}

TEST(BFG_FOR, RedondearDecimales) {
    struct Caso {
        const char* decimales;
        int16_t n;
        const char* texto;
    };
    // The input is the digits after the decimal point, and the result is their value rounded to n
    // places. For "125" and 2, "12" is kept and the dropped 5 raises it to "0.13". With "995" the
    // carry reaches the units and the result is "1", which the caller has to add to the whole
    // part. A negative n works like 0.
    const Caso casos[] = {
        {"995", 2, "1"},
        {"125", 2, "0.13"},
        {"124", 2, "0.12"},
        {"5", 0, "1"},
        {"49", 0, "0"},
        {"5", 2, "0.5"},
        {"05", 2, "0.05"},
        {"", 2, "0"},
        {"", 0, "0"},
        {"12", 2, "0.12"},
        {"00", 2, "0"},
        {"994", 2, "0.99"},
        {"0049999", 2, "0"},
        {"005", 2, "0.01"},
        {"5", -1, "1"},
        // Dropped digits of any length: only the first of them decides.
        {"12500000000000000000000000001", 2, "0.13"},
        {"12499999999999999999999999999", 2, "0.12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.decimales);
        EXPECT_EQ(strRedondearDecimales(L(c.decimales), c.n), L(c.texto));
    }
}

TEST(BFG_FOR, Potencia) {
    // A negative exponent gives 0, not the fraction 0.1.
    EXPECT_EQ(lngPotencia(10, -1), 0.0);
    EXPECT_EQ(lngPotencia(10, 0), 1.0);
    EXPECT_EQ(lngPotencia(2, 10), 1024.0);
    EXPECT_EQ(lngPotencia(-2, 3), -8.0);
    EXPECT_EQ(lngPotencia(0, 5), 0.0);
    EXPECT_EQ(lngPotencia(1, 32767), 1.0);
    // A power that passes through 1 on the way is not the end of it.
    EXPECT_EQ(lngPotencia(-1, 3), -1.0);
    EXPECT_EQ(lngPotencia(-1, 4), 1.0);
    EXPECT_EQ(lngPotencia(-1, 32767), -1.0);
    EXPECT_EQ(lngPotencia(10, 15), 1e15);
    Plataforma::GuionDialogosActivo guion;
    // 10 to the 400th is beyond the range of a double, about 1.8e308. The function reports it in
    // one box and returns 0 instead of infinity.
    EXPECT_EQ(lngPotencia(10, 400), 0.0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, strTitulo + L(":lngPotencia"));
}

TEST(BFG_FOR, CrearCurrency) {
    // The decimals are rounded on their own and then added: .995 becomes 1 and 3 + 1 gives 4. With
    // a code other than "E" they round to whole units, so 12 and .345 give 12, and 12 and .5 give
    // 13.
    EXPECT_EQ(curCrearCurrency(L("+"), L("3"), L("995"), L("E")), Importe("4"));
    EXPECT_EQ(curCrearCurrency(L("-"), L("12"), L("345"), L("E")), Importe("-12.35"));
    EXPECT_EQ(curCrearCurrency(L("+"), L("12"), L("345"), L("")), Importe("12"));
    EXPECT_EQ(curCrearCurrency(L("+"), L("12"), L("5"), L("X")), Importe("13"));
    EXPECT_EQ(curCrearCurrency(L("-"), L("0"), L("5"), L("e")), Importe("-1")); // only "E" means two
    EXPECT_EQ(curCrearCurrency(L("-"), L("0"), L("5"), L("E")), Importe("-0.5"));
    EXPECT_EQ(curCrearCurrency(L(""), L(""), L(""), L("E")), Importe("0"));
    EXPECT_EQ(curCrearCurrency(L(" - "), L(" 12 "), L("1"), L("E")),
              Importe("12.1")); // the sign must be exactly "-"
    EXPECT_EQ(curCrearCurrency(L("-"), L(" 12 "), L("1"), L("E")), Importe("-12.1"));
}

TEST(BFG_FOR, LeerImportes) {
    EXPECT_EQ(curBAS_VAL(L("1.234,567"), L("E")), Importe("1234.57"));
    EXPECT_EQ(curBAS_VAL(L(""), L("E")), Importe("0"));
    EXPECT_EQ(curBAS_VAL(L("0,5"), L("")), Importe("1"));
    EXPECT_EQ(curBAS_VAL(L("0,5"), L("E")), Importe("0.5"));
    // Halves round away from zero on both sides: -12.345 becomes -12.35, not -12.34.
    EXPECT_EQ(curBAS_VAL(L("-12.345"), L("E")), Importe("-12.35"));
    EXPECT_EQ(curBAS_VAL(L("-0.005"), L("E")), Importe("-0.01"));
    EXPECT_EQ(curBAS_VAL(L("-0.0049"), L("E")), Importe("0"));
    EXPECT_EQ(curBAS_VAL(L("1234.5"), L("E")), Importe("1234.5"));
    EXPECT_EQ(curBAS_VAL(L("-1.234.567,89"), L("E")), Importe("-1234567.89"));
    EXPECT_EQ(curBAS_VAL(L("abc"), L("E")), Importe("0"));
}

TEST(BFG_FOR, InsertarSeparadorDecimales) {
    struct Caso {
        const char *texto, *sep;
        int16_t n;
        const char* resultado;
    };
    // A text shorter than n is filled with zeros, and "5" with 2 gives "0.05". One of exactly n
    // digits gets no zero in front, so "45" gives ".45". Longer texts keep their leading zeros.
    // With n at 0 or below, the trimmed text comes back without a separator.
    const Caso casos[] = {
        {"12345", ".", 2, "123.45"},
        {"5", ".", 2, "0.05"},
        {"45", ".", 2, ".45"},
        {"0000012345", ".", 2, "00000123.45"},
        {"123", ".", 0, "123"},
        {" 123 ", ".", -2, "123"},
        {"  12  ", ",", 1, "1,2"},
        {"", ".", 2, "0.00"},
        {"7", ".", 4, "0.0007"},
        // A sign stays in front of the digits.
        {"-5", ".", 2, "-0.05"},
        {"-12345", ".", 2, "-123.45"},
        {"+5", ".", 2, "+0.05"},
        {"- 5", ".", 2, "-0.05"},
        {"-", ".", 2, "-0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(insertarseparadordecimales(L(c.texto), L(c.sep), c.n), L(c.resultado));
    }
}

TEST(BFG_FOR, LeerCamposDeFichero) {
    // With "E" the last two digits of the field are decimals although no separator is stored, so
    // "000012345" is 123.45. With "X" the same kind of field is a whole number.
    EXPECT_EQ(curFic_VAL(L("000012345"), L("E")), Importe("123.45"));
    EXPECT_EQ(curFic_VAL(L("12345"), L("X")), Importe("12345"));
    EXPECT_EQ(curFic_VAL(L("5"), L("E")), Importe("0.05"));
    EXPECT_EQ(curFic_VAL(L("   "), L("E")), Importe("0"));
    // Signed fields read with their sign.
    EXPECT_EQ(curFic_VAL(L("-5"), L("E")), Importe("-0.05"));
    EXPECT_EQ(curFic_VAL(L("-000012345"), L("E")), Importe("-123.45"));
    EXPECT_EQ(curFic_VAL(L(" 000000000000100 "), L("E")), Importe("1"));
    // Fields that are not a plain run of digits, and runs too long for a plain reading, read by
    // the general rules: the same values as always.
    const struct {
        const char* szCampo;
        const char* szCodigo;
        const char* szImporte;
    } casos[] = {
        {"+000012345", "E", "123.45"},    {"-0000", "E", "0"},
        {"-", "E", "0"},                  {"+", "", "0"},
        {"- 12345", "E", "-123.45"},      {"12 34", "E", "12.34"},
        {"1.5", "E", "1.5"},              {"12A45", "E", "12.45"},
        {"999999999999999", "E", "9999999999999.99"},
        {"9999999999999999", "E", "99999999999999.99"},
        {"-99999999999999", "", "-99999999999999"},
        {"922337203685477", "", "922337203685477"},
        {"00000000000000000012345", "E", "123.45"},
        {"  -000000000012345 ", "", "-12345"},
    };
    // In the rows above, a separator already in the field keeps its place, "1.5" staying 1.5,
    // while "12A45" drops the letter and still takes its last two digits as decimals. None of them
    // may open a box.
    Plataforma::GuionDialogosActivo guion;
    for (const auto& c : casos)
        EXPECT_EQ(curFic_VAL(L(c.szCampo), L(c.szCodigo)), Importe(c.szImporte)) << c.szCampo << ' ' << c.szCodigo;
    EXPECT_TRUE(guion->cajas.empty());
}

// Database texts of every amount from -2 to 2 read back rounded half away from zero, and
// fixed-width fields of every number of cents read back exactly.
TEST(BFG_FOR, OraculoDeLectura) {
    Plataforma::GuionDialogosActivo guion;
    // v counts ten-thousandths, so the loop covers -2.0000 to 2.0000 in steps of 0.0001, which
    // includes each half that rounding can meet in that range.
    for (int64_t v = -20000; v <= 20000; ++v) {
        const Moneda cur = Moneda::DesdeDiezmilesimas(v);
        const QString bas = FuncConversionYColecciones::strMEM_BAS_Currency(cur, 4);
        const QString pan = FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, 4, true);
        // The oracle returns ten-thousandths as well: for v = -50, that is -0.0050, two decimals
        // give -100, or -0.01.
        const auto e2 = Moneda::DesdeDiezmilesimas(static_cast<int64_t>(Oraculo::Redondear(v, 2)));
        const auto e0 = Moneda::DesdeDiezmilesimas(static_cast<int64_t>(Oraculo::Redondear(v, 0)));
        // ASSERT stops at the first mismatch and prints its v, instead of repeating a failure
        // through 40001 values.
        ASSERT_EQ(curBAS_VAL(bas, L("E")), e2) << v;
        ASSERT_EQ(curBAS_VAL(bas, L("")), e0) << v;
        ASSERT_EQ(curBAS_VAL(pan, L("E")), e2) << v;
        // Here v is taken as cents. The sign goes in front of twelve zero-filled digits: -5
        // becomes "-000000000005", which must read as -0.05. That is -500 ten-thousandths, hence v
        // * 100 in the check.
        const QString campo =
            (v < 0 ? L("-") : QString()) + QStringLiteral("%1").arg(std::abs(v), 12, 10, QChar(u'0'));
        ASSERT_EQ(curFic_VAL(campo, L("E")), Moneda::DesdeDiezmilesimas(v * 100)) << v;
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(BFG_FOR, ImportesDemasiadoGrandes) {
    {
        Plataforma::GuionDialogosActivo guion;
        // Moneda holds ten-thousandths in 64 bits, so its top is 922337203685477.5807. An ending
        // of .58 still fits, while .59 does not, and .995 overflows because it rounds up to the
        // next unit.
        EXPECT_EQ(curBAS_VAL(L("922337203685477.58"), L("E")), Importe("922337203685477.58"));
        EXPECT_EQ(curBAS_VAL(L("-922337203685477.58"), L("E")), Importe("-922337203685477.58"));
        EXPECT_TRUE(guion->cajas.empty());
    }
    const char* textos[] = {"922337203685478", "922337203685477.59", "922337203685477.995",
                            "99999999999999999999,5", "-922337203685478"};
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        // A new script for each text starts the count of boxes at zero.
        Plataforma::GuionDialogosActivo guion;
        EXPECT_EQ(curBAS_VAL(L(t), L("E")), Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        // The title names curCrearCurrency although the test calls curBAS_VAL: the overflow is
        // reported where the amount is put together, and the caller gets a default Moneda.
        EXPECT_EQ(guion->cajas[0].strTitulo, strTitulo + L(":curCrearCurrency"));
        EXPECT_EQ(guion->cajas[0].strTexto, L("Desbordamiento"));
        EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    }
}
