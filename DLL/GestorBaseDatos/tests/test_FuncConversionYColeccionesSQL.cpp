/*
 * Tests conversions of dates, times, texts, whole numbers and amounts between database text,
 * program values and screen text. Tables pin the odd inputs one by one, while loops compare dates,
 * times and rounding with rules written out here, so most expected values do not come from the
 * functions tested. An unusable date or time has to give an empty text; a number out of range has
 * to give zero and one dialog box. The boxes are read from a GuionDialogosActivo created before
 * the calls it watches, so its scope decides which calls are counted.
 */
#include "Impresion.h"
#include "FuncConversionYColeccionesSQL.h"

#include "Dialogos.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace ZJ05_GESBAS::FuncConversionYColecciones;
using Plataforma::Moneda;
using Plataforma::Variante;


namespace {

// Reads UTF-8, since this source has literals such as Ñandú whose letters take two bytes. An empty
// literal equals a null QString under ==, so these tests do not tell the two apart.
QString L(const char* s) {
    return QString::fromUtf8(s);
}

// A mistyped literal is reported by EXPECT_TRUE and the test goes on; ASSERT_TRUE cannot be used
// in a function that returns a value.
Moneda Importe(const char* texto) {
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(texto), m)) << texto;
    return m;
}

// The calendar, written out: Gregorian leap years and month lengths.
bool Bisiesto(int a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}
int DiasDelMes(int m, int a) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Bisiesto(a) ? 29 : dias[m - 1];
}
// The month is tested before DiasDelMes is called: the calendar loop passes months 0 and 13, which
// would index outside its table.
bool FechaValida(int d, int m, int a) {
    return a >= 1 && a <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DiasDelMes(m, a);
}
// The century that two-digit years take.
int Ventana(int a) {
    // 50 gives 2050, 51 gives 1951, and 0, which also stands for a missing year, gives 2000. From
    // 100 on the year is kept.
    return a <= 50 ? a + 2000 : a <= 99 ? a + 1900 : a;
}
QString Dig(int n, int w) {
    return QStringLiteral("%1").arg(n, w, 10, QChar(u'0'));
}

} // namespace

TEST(FuncConversionSQL, ValidarFechaTabla) {
    // A text without separators is split by position, as in 050399; with them, day and month may
    // have one digit. A missing year counts as 0 and becomes 2000, but a missing day or month
    // makes the date invalid. Numbers too large for a part give an empty text instead of wrapping
    // round to some valid date.
    const std::pair<const char*, const char*> casos[] = {
        {"5/3/05", "05-03-2005"},
        {"05032005", "05-03-2005"},
        {"050399", "05-03-1999"},
        {"5.3.2051", "05-03-2051"},
        {"5-3", "05-03-2000"},
        {"32/01/2005", ""},
        {"0/1/2005", ""},
        {"1/13/2005", ""},
        {"31-12-9999", "31-12-9999"},
        {"29-02-2000", "29-02-2000"},
        {"29-02-1900", ""},
        {"31-04-2005", ""},
        {"29-02-2004", "29-02-2004"},
        {"29-02-2005", ""},
        {"29/2/00", "29-02-2000"},
        {"29-02-2100", ""},
        {"01-01-0100", "01-01-0100"},
        {"01-01-10000", ""},
        {"  05-03-2005  ", "05-03-2005"},
        {"", ""},
        {"   ", ""},
        {"05-03-2005 10:00", ""}, // the time digits join the year
        {"5 de 3 de 2005", ""},   // no separator: every digit is the day
        {"5/3/2005/7", ""},       // a later separator changes nothing: "20057"
        {"99999999999/1/2005", ""},
        {"1/1/99999999999", ""},
        {"1/1/", "01-01-2000"},
        {"1/1/1", "01-01-2001"},
        {"abc", ""},
        {"1/1/99", "01-01-1999"},
        {"1/1/51", "01-01-1951"},
        {"1/1/50", "01-01-2050"},
    };
    for (const auto& [texto, resultado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(strValidarFecha(L(texto)), L(resultado));
    }
}

// Every day of every month for years 1..9999 (the days near the end of each month, where the
// calendar decides) against the calendar written out.
TEST(FuncConversionSQL, OraculoDeCalendario) {
    int validas = 0;
    for (int a = 0; a <= 9999; ++a) {
        // Four digits do not prevent the window: 29-02-0004 is judged as 2004 and comes back as
        // 29-02-2004.
        const int real = Ventana(a);
        for (int m = 0; m <= 13; ++m) {
            // These years are tried from day 0. The others start at 28, the last day that every
            // month has.
            const bool todoElMes = a == 2000 || a == 1900 || a == 2005 || a == 1 || a == 9999 || a == 2004;
            for (int d = todoElMes ? 0 : 28; d <= 32; ++d) {
                const QString texto = Dig(d, 2) + u'-' + Dig(m, 2) + u'-' + Dig(a, 4);
                const bool valida = FechaValida(d, m, real);
                const QString esperado =
                    valida ? Dig(d, 2) + u'-' + Dig(m, 2) + u'-' + Dig(real, 4) : QString();
                ASSERT_EQ(strValidarFecha(texto), esperado) << texto.toStdString();
                if (!valida) continue;
                ++validas;
                const QString bas = Dig(real, 4) + u'-' + Dig(m, 2) + u'-' + Dig(d, 2);
                ASSERT_EQ(strFechaMEM_BAS(texto), bas);
                ASSERT_EQ(strFechaBAS_MEM(bas), esperado);
                ASSERT_EQ(strBAS_MEM_String(bas, 0, L("FEC")), esperado);
            }
        }
    }
    // Guards against a loop that checks almost nothing. A common year adds at least 41 valid dates
    // (seven months with 4, four with 3, February with 1), against the 24 a year asked for here.
    EXPECT_GT(validas, 9999 * 12 * 2);
}

TEST(FuncConversionSQL, FechasEntreCapas) {
    EXPECT_EQ(strFechaMEM_BAS(L("5/3/2005")), L("2005-03-05"));
    EXPECT_EQ(strFechaMEM_BAS(L("31/13/2005")), QString());
    EXPECT_EQ(strFechaMEM_BAS(QString()), QString());
    EXPECT_EQ(strFechaBAS_MEM(L("2005-03-05")), L("05-03-2005"));
    EXPECT_EQ(strFechaBAS_MEM(L(" 2005-03-05 ")), L("05-03-2005"));
    // The parts are taken from fixed positions, so month and day need their leading zero.
    EXPECT_EQ(strFechaBAS_MEM(L("2005-3-5")), QString());
    EXPECT_EQ(strFechaBAS_MEM(L("2005/03/05")), L("05-03-2005")); // positions 5 and 8 are not looked at
    EXPECT_EQ(strFechaBAS_MEM(L("2005-02-29")), QString());
    EXPECT_EQ(strFormatoFecha(L("05/03/2005")), L("05-03-2005"));
    EXPECT_EQ(strFormatoFecha(L("31/04/2005")), QString());
    EXPECT_EQ(strFormatoFecha(L("29/02/1900")), QString());
    EXPECT_EQ(strFormatoFecha(L("hoy")), QString());

    // Starting at -1 shows any part that the call leaves unset.
    int32_t d = -1, m = -1, a = -1;
    DescomponerFecha(QString(), d, m, a);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(a, 2000);
    DescomponerFecha(L("050305"), d, m, a);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(a, 2005);
    // Digits after the second separator join, so 3 and 4 make 34, and the window turns it into
    // 2034.
    DescomponerFecha(L("1/2/3/4"), d, m, a);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(a, 2034);
    // A month too large to hold becomes 0, which strValidarFecha then refuses; the other parts are
    // not disturbed.
    DescomponerFecha(L("7/99999999999/1999"), d, m, a);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(a, 1999);
}

TEST(FuncConversionSQL, ValidarHora) {
    // Unlike a date, a time without separators is not split: 093000 is all hour, and out of range.
    // Missing parts count as 0, so "::" is midnight, yet an empty text stays empty.
    const std::pair<const char*, const char*> casos[] = {
        {"9:5", "09:05:00"},    {"23:59:59", "23:59:59"}, {"0:0:59", "00:00:59"}, {"24:00", ""},
        {"12:60", ""},          {"093000", ""},           {"12h30", ""},          {"", ""},
        {"  7  ", "07:00:00"},  {"1:2:3:4", "01:02:34"},  {"::", "00:00:00"},     {"99999999999:00", ""},
        {"12:99999999999", ""}, {":30", "00:30:00"},
    };
    for (const auto& [texto, resultado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(strValidarHora(L(texto)), L(resultado));
    }
    for (int h = 0; h <= 25; ++h)
        for (int m = 0; m <= 61; ++m)
            for (int s = 0; s <= 61; ++s) {
                const QString esperado = h <= 23 && m <= 59 && s <= 59
                                             ? Dig(h, 2) + u':' + Dig(m, 2) + u':' + Dig(s, 2)
                                             : QString();
                ASSERT_EQ(strValidarHora(QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s)), esperado);
            }
}

TEST(FuncConversionSQL, TextosDeBaseDeDatos) {
    // Blanks go before the cut; cutting first would leave only "A". Length 0 means no cut.
    EXPECT_EQ(strBAS_MEM_String(L("  ABCDEF  "), 3, L("TXT")), L("ABC"));
    EXPECT_EQ(strBAS_MEM_String(L("  ABCDEF  "), 0, L("TXT")), L("ABCDEF"));
    // The cut leaves "AB " and the blank at its end goes too.
    EXPECT_EQ(strBAS_MEM_String(L("AB CDEF"), 3, L("TXT")), L("AB"));
    // For a date the length is ignored, and the type is matched without case or outer blanks.
    EXPECT_EQ(strBAS_MEM_String(L("2005-03-05"), 3, L(" fec ")), L("05-03-2005"));
    EXPECT_EQ(strBAS_MEM_String(L("20050305"), 0, L("FEC")), QString());
    EXPECT_EQ(strBAS_MEM_String(L("Ñandú"), 2, L("NUM")), L("Ña"));

    EXPECT_TRUE(booBAS_MEM_Boolean(L(" s ")));
    EXPECT_TRUE(booBAS_MEM_Boolean(L("S")));
    EXPECT_FALSE(booBAS_MEM_Boolean(L("SI")));
    EXPECT_FALSE(booBAS_MEM_Boolean(L("N")));
    EXPECT_FALSE(booBAS_MEM_Boolean(QString()));
    EXPECT_FALSE(booBAS_MEM_Boolean(L("1")));
}

TEST(FuncConversionSQL, EnterosDeBaseDeDatos) {
    // The length cuts the text before it is read, so twenty nines cut to 5 fit. Inner blanks are
    // dropped and a comma or letter ends the number. Halves go to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4, and -2147483648.5 still fits.
    const std::tuple<const char*, int32_t, int32_t> casos[] = {
        {"123456", 3, 123},
        {"-42", 0, -42},
        {"", 0, 0},
        {"12abc", 0, 12},
        {"1 2", 0, 12},
        {"1,5", 0, 1},
        {"abc", 0, 0},
        {"2.5", 0, 2},
        {"3.5", 0, 4},
        {"-2.5", 0, -2},
        {"-3.5", 0, -4},
        {"2.5000001", 0, 3},
        {"1e3", 0, 1000},
        {" 7 ", 0, 7},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, INT32_MIN},
        {"-2147483648.5", 0, INT32_MIN},
        {"99999999999999999999", 5, 99999},
    };
    for (const auto& [texto, largo, valor] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(lngBAS_MEM_Long(L(texto), largo), valor);
    }
    // Halves to the even neighbour, for every half from -1000 to 1000.
    for (int k = -2000; k <= 2000; ++k) {
        const int entero = k / 2; // toward zero
        const QString texto = QString::number(entero) + (k % 2 ? QStringLiteral(".5") : QString());
        // Only -0.5 needs this: dividing -1 by 2 gives 0, which has lost the sign.
        const QString conSigno = (k < 0 && entero == 0) ? u'-' + texto : texto;
        int esperado = entero;
        if (k % 2 != 0) {
            const int lejos = k < 0 ? entero - 1 : entero + 1;
            esperado = entero % 2 == 0 ? entero : lejos;
        }
        ASSERT_EQ(lngBAS_MEM_Long(conSigno, 0), esperado) << conSigno.toStdString();
    }
    // 2147483647.5 is here because its even neighbour is 2147483648, one past the maximum.
    for (const char* t : {"2147483648", "2147483647.5", "-2147483649", "1e400"}) {
        SCOPED_TRACE(t);
        Plataforma::GuionDialogosActivo guion;
        EXPECT_EQ(lngBAS_MEM_Long(L(t), 0), 0);
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, L("(long) BAS -> MEM"));
    }
}

TEST(FuncConversionSQL, ImportesDeBaseDeDatos) {
    EXPECT_EQ(curBAS_MEM_Currency(L("1234.5678"), 2), Importe("1234.57"));
    EXPECT_EQ(curBAS_MEM_Currency(L("1.234.5"), 4), Importe("1234.5"));
    EXPECT_EQ(curBAS_MEM_Currency(L("1234,56"), 2), Importe("1234.56"));
    EXPECT_EQ(curBAS_MEM_Currency(L("-1234.50"), 2), Importe("-1234.5"));
    EXPECT_EQ(curBAS_MEM_Currency(L(" "), 2), Importe("0"));
    EXPECT_EQ(curBAS_MEM_Currency(L("12"), 2), Importe("12"));
    // Amounts round halves away from zero, unlike the whole numbers above.
    EXPECT_EQ(curBAS_MEM_Currency(L("-0.005"), 2), Importe("-0.01"));
    // Spaces around and small letters read as without them.
    EXPECT_EQ(curBAS_MEM_Currency(L("  77.25 "), 2), Importe("77.25"));
    EXPECT_EQ(curBAS_MEM_Currency(L(" 1.5e2 "), 2), curBAS_MEM_Currency(L("1.5E2"), 2));

    // Every database text that the data layer writes reads back as the amount.
    QRandomGenerator gen(2005);
    for (int i = 0; i < 20000; ++i) {
        // The fixed seed repeats the same amounts on each run. Shifting by 0 to 63 bits spreads
        // them from the full 64-bit range down to 0 and -1, keeping the sign.
        const int64_t v = static_cast<int64_t>(gen.generate64()) >> gen.bounded(64);
        const Moneda cur = Moneda::DesdeDiezmilesimas(v);
        ASSERT_EQ(curBAS_MEM_Currency(strMEM_BAS_Currency(cur, 4), 4), cur) << v;
    }
    for (int64_t v = -20000; v <= 20000; ++v) {
        const Moneda cur = Moneda::DesdeDiezmilesimas(v);
        // Zero is written as an empty text, which has to read back as zero.
        ASSERT_EQ(curBAS_MEM_Currency(strMEM_BAS(Variante(cur), 4), 4), cur) << v;
        ASSERT_EQ(curBAS_MEM_Currency(strMEM_BAS_Currency(cur, 4), 2), curRedondear(cur, 2)) << v;
    }

    // Too large: this build reports the overflow under "Formar Currency".
    for (const char* t : {"9999999999999999.5", "922337203685477.5808", "922337203685478"}) {
        SCOPED_TRACE(t);
        Plataforma::GuionDialogosActivo guion;
        // The range is checked before rounding: 922337203685477.5808 is refused although its
        // two-decimal value, ending in .58, would fit.
        EXPECT_EQ(curBAS_MEM_Currency(L(t), 2), Moneda());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, L("Formar Currency"));
        EXPECT_EQ(guion->cajas[0].strTexto, L("Desbordamiento"));
    }
    // Watches both calls below, so the single box counted also proves that reading the maximum
    // raised none.
    Plataforma::GuionDialogosActivo guion;
    EXPECT_EQ(curPAN_MEM_Currency(L("922.337.203.685.477,5807"), 4), Moneda::Maximo());
    EXPECT_EQ(curFormarCurrency(QString(), L("922337203685478"), QString()), Moneda());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, L("Formar Currency"));
}

TEST(FuncConversionSQL, MEM_BAS) {
    Plataforma::GuionDialogosActivo guion;
    EXPECT_EQ(strMEM_BAS(Variante(int32_t(0)), 5), QString());
    EXPECT_EQ(strMEM_BAS(Variante(int32_t(-5)), 5), L("-5"));
    // The second argument depends on the type: ignored for a whole number, decimals for an amount,
    // longest length for a text.
    EXPECT_EQ(strMEM_BAS(Variante(int32_t(123456)), 3), L("123456"));
    EXPECT_EQ(strMEM_BAS(Variante(Importe("12.5")), 2), L("12.50"));
    EXPECT_EQ(strMEM_BAS(Variante(Importe("-1234567.891")), 2), L("-1234567.89"));
    EXPECT_EQ(strMEM_BAS(Variante(Importe("0")), 2), QString());
    EXPECT_EQ(strMEM_BAS(Variante(L("  abc  ")), 2), L("ab"));
    EXPECT_EQ(strMEM_BAS(Variante(L("  abc  ")), 0), L("abc"));
    EXPECT_EQ(strMEM_BAS(Variante(true), 0), L("S"));
    EXPECT_EQ(strMEM_BAS(Variante(false), 0), L("N"));
    EXPECT_TRUE(guion->cajas.empty());

    // Each type here gives an empty text and one box with the number beside it. A 16-bit integer
    // is refused too, so callers have to pass int32_t.
    const std::pair<Variante, const char*> otros[] = {
        {Variante(QDate(2005, 3, 5)), "7"}, {Variante(), "0"},    {Variante::Nulo(), "1"},
        {Variante(int16_t(5)), "2"},        {Variante(1.5), "5"},
    };
    for (const auto& [valor, numero] : otros) {
        EXPECT_EQ(strMEM_BAS(valor, 4), QString());
    }
    ASSERT_EQ(guion->cajas.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(guion->cajas[i].strTexto, L("Variable de tipo no tratable '") + L(otros[i].second) + u'\'');
        EXPECT_EQ(guion->cajas[i].strTitulo, QString());
        EXPECT_EQ(guion->cajas[i].icono, Plataforma::IconoDialogo::Informacion);
    }
}

TEST(FuncConversionSQL, TextosDePantalla) {
    EXPECT_EQ(strMEM_PAN_Boolean(true), L("S"));
    EXPECT_EQ(strMEM_PAN_Boolean(false), L("N"));

    EXPECT_EQ(strMEM_PAN_String(L("05/03/05"), 10, L(" fecha ")), L("05-03-2005"));
    EXPECT_EQ(strMEM_PAN_String(L("05/03/05"), 0, L("FECHA")), L("05/03/05"));
    EXPECT_EQ(strMEM_PAN_String(L("31/02/05"), 10, L("FECHA")), QString());
    EXPECT_EQ(strMEM_PAN_String(L("9:5"), 8, L("hora")), L("09:05:00"));
    EXPECT_EQ(strMEM_PAN_String(L("  abcdef "), 3, QString()), L("abc"));
    EXPECT_EQ(strMEM_PAN_String(L("ab cd"), 3, L("OTRO")), L("ab"));
    EXPECT_EQ(strMEM_PAN_String(L("  ab  "), -1, QString()), L("ab"));

    struct Caso {
        int32_t valor, largo;
        bool cero, miles, relleno;
        const char* texto;
    };
    // Filling with zeros up to a positive length drops the sign (-42 gives 00042); with length 0
    // or -1 it is kept. The digits of INT32_MIN do not fit in 32 bits once positive. Zero is empty
    // unless cero is set, even with filling. Points go in after the filling, so 42 becomes 00.042,
    // longer than the 5 asked for.
    const Caso casos[] = {
        {42, 5, false, false, true, "00042"},
        {-42, 5, false, false, true, "00042"},
        {0, 3, true, false, true, "000"},
        {0, 3, false, false, true, ""},
        {0, 0, true, false, false, "0"},
        {1234567, 0, false, true, false, "1.234.567"},
        {-1234, 0, false, true, false, "-1.234"}, // the sign in front
        {12345, 3, false, false, true, "123"},
        {INT32_MIN, 12, false, false, true, "002147483648"},
        {INT32_MIN, 0, false, false, false, "-2147483648"},
        {-5, -1, false, false, true, "-5"},
        {42, 5, false, true, true, "00.042"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(strMEM_PAN_Long(c.valor, c.largo, c.cero, c.miles, c.relleno), L(c.texto));
    }
}
