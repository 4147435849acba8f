/*
 * Feeds texts to a clsValNumero through its strValor setter and checks the verdicts, error code,
 * parts and numeric values that the getters then give. A text is read in full when it is assigned,
 * so one object can be reused, and changing the list of decimal separators reads the held text
 * again. The tables build a new object for each row, so no state passes between rows. The overflow
 * test creates a GuionDialogosActivo before it assigns a text, because that object records the
 * message boxes it then counts and inspects.
 */
#include "clsValNumero.h"

#include "Dialogos.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

using Plataforma::Variante;
using ZJ05_ZERARUVI40::clsValNumero;

TEST(clsValNumero, NuevoYVacio) {
    clsValNumero n;
    EXPECT_EQ(n.strSeparadores_Decimales_Validos(), ".,");
    // The same checks run twice: on a new object, and after a valid number followed by an empty
    // text. The second pass shows that no sign, part or error of "-12,5" is left behind.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (vuelta == 1) {
            n.strValor("-12,5");
            n.strValor("");
        }
        EXPECT_FALSE(n.booFmt_Correcto());
        EXPECT_FALSE(n.booVal_Correcto());
        EXPECT_EQ(n.intError(), 0);
        EXPECT_EQ(n.strValor(), "");
        EXPECT_EQ(n.strValor_Entero(), "");
        EXPECT_EQ(n.strSigno(), "");
        // With no value the separator is "", while a whole number such as "12" gives " ", so the
        // two states can be told apart.
        EXPECT_EQ(n.strSeparador_Decimal(), "");
        // False with no value, so booPositivo is not simply the opposite of booNegativo: it also
        // needs a correct number.
        EXPECT_FALSE(n.booPositivo());
        EXPECT_FALSE(n.booEs_Cero());
        EXPECT_EQ(n.dblValor_Numerico(), 0);
        EXPECT_EQ(n.strEntero_con_miles(), "");
    }
}

TEST(clsValNumero, TablaDeNumeros) {
    struct Caso {
        const char* texto;
        int error;
        const char* signo;
        bool negativo;
        // Zeros dropped from the front of the integer part. The last zero of a run stays as the
        // integer, so "000" counts 2 and "0" counts 0.
        int ceros;
        const char* entero;
        int enteros;
        const char* separador;
        const char* decimal;
        int decimales;
        // The decimal digits read as a whole number: "05" gives 5 and "50" gives 50. The count of
        // decimals supplies the scale.
        double valorDecimal;
        double valor;
        bool cero;
    };
    // For "-0001234,50" the sign is "-", three zeros are dropped, the integer is "1234", the
    // decimals are "50", and the value is -(1234 + 50/100) = -1234.5. A sign alone is accepted as
    // zero, and a leading blank takes the place of the sign. "+.5" is accepted because the
    // separator is not its first character.
    const std::vector<Caso> casos = {
        {"0007", 0, "", false, 3, "7", 1, " ", "", 0, 0, 7, false},
        {"000", 0, "", false, 2, "0", 1, " ", "", 0, 0, 0, true},
        {"0", 0, "", false, 0, "0", 1, " ", "", 0, 0, 0, true},
        {"-12,50", 0, "-", true, 0, "12", 2, ",", "50", 2, 50, -12.5, false},
        {"12", 0, "", false, 0, "12", 2, " ", "", 0, 0, 12, false},
        {"1002003", 0, "", false, 0, "1002003", 7, " ", "", 0, 0, 1002003, false},
        {"+", 0, "+", false, 0, "", 0, " ", "", 0, 0, 0, true},
        {"-", 0, "-", true, 0, "", 0, " ", "", 0, 0, -0.0, true},
        {"+.5", 0, "+", false, 0, "", 0, ".", "5", 1, 5, 0.5, false},
        {"5,", 0, "", false, 0, "5", 1, ",", "", 0, 0, 5, false},
        {" 12", 0, " ", false, 0, "12", 2, " ", "", 0, 0, 12, false},
        {"-0001234,50", 0, "-", true, 3, "1234", 4, ",", "50", 2, 50, -1234.5, false},
        {"0,000", 0, "", false, 0, "0", 1, ",", "000", 3, 0, 0, true},
        {"-0.05", 0, "-", true, 0, "0", 1, ".", "05", 2, 5, -0.05, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        clsValNumero n;
        n.strValor(QString::fromUtf8(c.texto));
        EXPECT_EQ(n.intError(), c.error);
        EXPECT_EQ(n.strValor(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(n.booFmt_Correcto());
        EXPECT_TRUE(n.booVal_Correcto());
        EXPECT_EQ(n.strSigno(), c.signo);
        // Tests the first character of the expected sign: it is the terminator only when the text
        // is empty, so a blank also counts as a sign.
        EXPECT_EQ(n.booTiene_Signo(), *c.signo != 0);
        EXPECT_EQ(n.booNegativo(), c.negativo);
        EXPECT_EQ(n.booPositivo(), !c.negativo);
        EXPECT_EQ(n.intNum_Ceros_Izquierda(), c.ceros);
        EXPECT_EQ(n.strValor_Entero(), c.entero);
        EXPECT_EQ(n.intNum_Enteros(), c.enteros);
        EXPECT_EQ(n.strSeparador_Decimal(), c.separador);
        // The conversion to std::string makes this compare the characters; two plain const char
        // pointers would compare addresses.
        EXPECT_EQ(n.booEs_Decimal(), std::string(c.separador) != " ");
        EXPECT_EQ(n.strValor_Decimal(), c.decimal);
        EXPECT_EQ(n.intNum_Decimales(), c.decimales);
        EXPECT_DOUBLE_EQ(n.dblValor_Decimal(), c.valorDecimal);
        // The integer value carries no sign: "-12,50" gives 12 here and -12.5 in
        // dblValor_Numerico. An empty integer converts to 0, which is what "+" and "-" expect.
        EXPECT_DOUBLE_EQ(n.dblValor_Entero(), QString(c.entero).toDouble());
        // This comparison takes -0.0 and 0.0 as equal, so the row for "-" does not pin the sign of
        // its zero.
        EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), c.valor);
        EXPECT_EQ(n.booEs_Cero(), c.cero);
    }
}

TEST(clsValNumero, CodigosDeError) {
    struct Caso {
        const char* texto;
        int error;
    };
    // The code tells where the reading stopped: 1 at the first character, 2 later but before a
    // decimal separator, 3 after one. So "12a" gives 2 and "1,2a" gives 3, and in "1.234,5" the
    // point is already the decimal separator, which makes the comma an error 3. Digits of other
    // scripts are not accepted.
    const std::vector<Caso> casos = {
        {"1.234,5", 3}, {".5", 1},  {"a1", 1},  {"12a", 2}, {"12 ", 2},   {"1,2,3", 3},
        {"1,2a", 3},    {"--1", 2}, {"1e5", 2}, {"١٢", 1},  {"1 000", 2}, {"-1-", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        clsValNumero n;
        n.strValor(QString::fromUtf8(c.texto));
        EXPECT_EQ(n.intError(), c.error);
        EXPECT_FALSE(n.booFmt_Correcto());
        EXPECT_FALSE(n.booVal_Correcto());
        // The digits read before the failure are not kept: "12a" reports no integer part, not
        // "12".
        EXPECT_EQ(n.strValor_Entero(), "");
        EXPECT_EQ(n.intNum_Enteros(), 0);
        EXPECT_FALSE(n.booPositivo());
        EXPECT_FALSE(n.booTiene_Signo());
        EXPECT_EQ(n.dblValor_Numerico(), 0);
    }
}

TEST(clsValNumero, ListaDeSeparadoresDecimales) {
    clsValNumero n;
    n.strValor("12x5");
    EXPECT_EQ(n.intError(), 2);
    n.strSeparadores_Decimales_Validos("");
    // No new strValor call is made: changing the list alone reads the held "12x5" again and turns
    // error 2 into 12.5.
    EXPECT_TRUE(n.booFmt_Correcto());
    EXPECT_EQ(n.strSeparador_Decimal(), "x");
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 12.5);
    n.strSeparadores_Decimales_Validos(",");
    EXPECT_EQ(n.intError(), 2);
    // Setting the list replaces it and adds nothing to the earlier one, so the point, valid in a
    // new object, is now refused.
    n.strValor("12.5");
    EXPECT_EQ(n.intError(), 2);
    n.strValor("12,5");
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 12.5);
    n.strSeparadores_Decimales_Validos(".");
    EXPECT_EQ(n.intError(), 2) << "the held value is read again under the new list";
}

TEST(clsValNumero, SeparadorDeMiles) {
    struct Caso {
        const char* texto;
        // An empty Variante stands for no separator given and yields a point. For a given text
        // only the first character is used, so "'x" groups with an apostrophe.
        Variante separador;
        const char* esperado;
    };
    // Groups of three are counted from the right: "12345" splits into 12 and 345. Only the cleaned
    // integer part is grouped, so "-0001234,50" loses its sign, zeros and decimals and gives
    // "1.234".
    const std::vector<Caso> casos = {
        {"1234567", Variante(), "1.234.567"},
        {"1234567", Variante(","), "1,234,567"},
        {"1234567", Variante(" "), "1 234 567"},
        {"1234567", Variante(""), "1234567"},
        {"1234567", Variante("'x"), "1'234'567"},
        {"123456", Variante(), "123.456"},
        {"12345", Variante(), "12.345"},
        {"123", Variante(), "123"},
        {"000", Variante(), "0"},
        {"-0001234,50", Variante(), "1.234"},
        {"+", Variante(), ""},
        {"1234567890123", Variante(), "1.234.567.890.123"},
    };
    for (const Caso& c : casos) {
        clsValNumero n;
        n.strValor(c.texto);
        EXPECT_EQ(n.strEntero_con_miles(c.separador), c.esperado) << c.texto;
    }
    clsValNumero mal;
    mal.strValor("12a");
    EXPECT_EQ(mal.strEntero_con_miles(), "");
}

TEST(clsValNumero, NoDependeDeLaConfiguracionRegional) {
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    // Copied before the next setlocale call, which may overwrite the text that the returned
    // pointer refers to.
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; the result must not change either way
    clsValNumero n;
    // Both separators are tried because a conversion bound to the German locale expects a comma
    // and would stop at 1234 in "1234.75".
    n.strValor("1234,75");
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 1234.75);
    n.strValor("1234.75");
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 1234.75);
    // The locale belongs to the whole process, so it is put back for the other tests. The checks
    // above are EXPECT, which let the function reach this line even when they fail.
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(clsValNumero, DesbordamientoMuestraLaCajaYDa100) {
    Plataforma::GuionDialogosActivo guion;
    clsValNumero n;
    // 400 nines are far above the largest double, about 1.8e308.
    n.strValor(QString(400, u'9'));
    EXPECT_EQ(n.intError(), 100);
    EXPECT_FALSE(n.booFmt_Correcto());
    // ASSERT stops the test here when there is no box, since the next lines index the first one.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Analizar");
    EXPECT_EQ(guion->cajas[0].strTexto, "[6]:Desbordamiento");

    // More digits than the 16-bit counters hold.
    n.strValor(QString(40000, u'0'));
    EXPECT_EQ(n.intError(), 100);
    EXPECT_EQ(guion->cajas.size(), 2u);

    // Many decimal zeros: the digits read 0 but ten to their count overflows.
    n.strValor("1," + QString(400, u'0'));
    EXPECT_EQ(n.intError(), 100);

    // A large number that fits is read normally.
    n.strValor(QString(300, u'9'));
    // The same object reads a good text after three overflows, so error 100 does not stick.
    EXPECT_EQ(n.intError(), 0);
    EXPECT_TRUE(n.booFmt_Correcto());
    EXPECT_GT(n.dblValor_Numerico(), 1e299);
}
