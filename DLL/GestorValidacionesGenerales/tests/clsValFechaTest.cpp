/*
 * Checks the date validator: how it splits a text into day, month and year, which error code it
 * reports, how it completes short years and how it writes the date back in several layouts. The
 * current date is passed in as a function, so the completion of years does not depend on the day
 * the tests run. Several tests change the separators, the layout or the year limits while a text
 * is held and expect a new verdict without storing the text again.
 */
#include "clsValFecha.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace ZJ05_ZERARUVI40;
using Plataforma::Variante;

namespace {

// Only the year varies; the day is fixed at 15 June. The lambda copies the year, so it stays valid
// after this function returns.
clsValFecha::FuncionHoy Hoy(int ano) {
    return [ano] { return QDate(ano, 6, 15); };
}

} // namespace

TEST(clsValFecha, NuevoYVacio) {
    clsValFecha f(Hoy(2005));
    EXPECT_EQ(f.strSeparadores_Validos(), "/-.");
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500);
    EXPECT_EQ(f.Formato(), tipffDDMMAAAA);
    // The first pass looks at the untouched object. The second text is just a marker: it makes the
    // pass store a date and then an empty text, which must leave no trace of that date.
    for (const char* valor : {"", "01/02/2005|"}) {
        if (*valor) {
            f.strValor("01/02/2005");
            f.strValor("");
        }
        EXPECT_FALSE(f.booFmt_Correcto());
        EXPECT_FALSE(f.booVal_Correcto());
        EXPECT_EQ(f.intError(), 0);
        EXPECT_EQ(f.strValor(), "");
        EXPECT_EQ(f.intDia(), 0);
        EXPECT_EQ(f.intMes(), 0);
        EXPECT_EQ(f.intAno_con_siglo(), 0);
        EXPECT_EQ(f.strDia(), "");
        EXPECT_EQ(f.strSeparador(), "");
        EXPECT_FALSE(f.booHay_Separador());
        EXPECT_EQ(f.strFecha(), "");
        EXPECT_EQ(f.strFechaS_ddmmaaaa(), "");
        EXPECT_TRUE(f.strFecha_aammdd().booEsVacio());
        EXPECT_EQ(f.strAno_aa(), "");
    }
}

TEST(clsValFecha, CodigosDeError) {
    // The two verdicts are separate: codes 1 to 4 mean that the text could not be split, while
    // codes 10 to 16 keep the format correct and fail only the value.
    struct Caso {
        const char* texto;
        tipFormatoFecha formato;
        int error;
        bool formatoBien;
        bool valido;
    };
    const auto D = tipffDDMMAAAA;
    const auto A = tipffaaaammdd;
    // In the table below, a leftover digit gives 4, but a leftover non-digit gives the code of the
    // last part, 3 for the year or 1 for the day. A separator after the month needs the same one
    // after the day, so "0102/2005" fails while "1/0205" passes. Read year first, "050102" is year
    // 0501 and month 02 with no day left, hence 1.
    const std::vector<Caso> casos = {
        {"01/02/2005", D, 0, true, true},    {"1/2/2005", D, 0, true, true},
        {"01-02-2005", D, 0, true, true},    {"01.02.2005", D, 0, true, true},
        {"01022005", D, 0, true, true},      {"1/0205", D, 0, true, true},
        {"1/2/5", D, 0, true, true},         {"29/02/2000", D, 0, true, true},
        {"29/02/2004", D, 0, true, true},    {"31/12/2500", D, 0, true, true},
        {"01/01/1500", D, 0, true, true},    {"31/01/2005", D, 0, true, true},
        {"0102/2005", D, 2, false, false},   {"01/02-2005", D, 2, false, false},
        {"01/02/2005x", D, 3, false, false}, {"01/02/20051", D, 4, false, false},
        {"29/02/1900", D, 16, true, false},  {"29/02/2005", D, 16, true, false},
        {"30/02/2004", D, 15, true, false},  {"31/02/2004", D, 14, true, false},
        {"31/04/2005", D, 14, true, false},  {"31/06/2005", D, 14, true, false},
        {"31/09/2005", D, 14, true, false},  {"31/11/2005", D, 14, true, false},
        {"00/01/2005", D, 10, true, false},  {"32/01/2005", D, 10, true, false},
        {"01/13/2005", D, 11, true, false},  {"01/00/2005", D, 11, true, false},
        {"01/01/1499", D, 13, true, false},  {"01/01/2501", D, 12, true, false},
        {"01/01/0005", D, 13, true, false},  {"/01/2005", D, 1, false, false},
        {"01/01/", D, 3, false, false},      {"01 01 2005", D, 1, false, false},
        {" 01/01/2005", D, 1, false, false}, {"01/01/2005 ", D, 3, false, false},
        {"a1/01/2005", D, 1, false, false},  {"01/a1/2005", D, 2, false, false},
        {"01//2005", D, 2, false, false},    {"012/01/2005", D, 2, false, false},
        {"2005/1/2", A, 0, true, true},      {"2005-01-02", A, 0, true, true},
        {"20050102", A, 0, true, true},      {"05/01/02", A, 0, true, true},
        {"050102", A, 1, false, false},      {"2005/01/02/", A, 1, false, false},
        {"2005/01/021", A, 4, false, false}, {"/01/02", A, 3, false, false},
        {"2005/13/01", A, 11, true, false},  {"2005/02/29", A, 16, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " formato " + std::to_string(c.formato));
        clsValFecha f(Hoy(2005));
        f.Formato(c.formato);
        f.strValor(c.texto);
        EXPECT_EQ(f.intError(), c.error);
        EXPECT_EQ(f.booFmt_Correcto(), c.formatoBien);
        EXPECT_EQ(f.booVal_Correcto(), c.valido);
        EXPECT_EQ(f.strValor(), c.texto);
    }
}

TEST(clsValFecha, PartesLeidas) {
    clsValFecha f(Hoy(2005));
    // The separator after the month may be missing: the month takes its two digits, 02, and the
    // remaining 05 is the year. Each part keeps its text as typed beside its number.
    f.strValor("1/0205");
    EXPECT_EQ(f.intDia(), 1);
    EXPECT_EQ(f.strDia(), "1");
    EXPECT_EQ(f.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(f.intMes(), 2);
    EXPECT_EQ(f.strMes(), "02");
    EXPECT_EQ(f.intNum_Digitos_Mes(), 2);
    EXPECT_EQ(f.intAno(), 5);
    EXPECT_EQ(f.strAno(), "05");
    EXPECT_EQ(f.intNum_Digitos_Ano(), 2);
    EXPECT_EQ(f.intAno_con_siglo(), 2005);
    EXPECT_EQ(f.strAno_con_Siglo(), "2005");
    EXPECT_TRUE(f.booHay_Separador());
    EXPECT_EQ(f.strSeparador(), "/");

    f.strValor("01022005");
    EXPECT_FALSE(f.booHay_Separador());
    // Without a separator this still answers a digit of the date, so the result means something
    // only when booHay_Separador is true.
    EXPECT_EQ(f.strSeparador(), "0");
    EXPECT_EQ(f.intNum_Digitos_Ano(), 4);

    // Out-of-range values still answer their parts and layouts.
    f.strValor("31/04/2005");
    EXPECT_EQ(f.intError(), 14);
    EXPECT_EQ(f.strFecha_ddmmaaaa(), "31042005");
    EXPECT_EQ(f.intDia(), 31);

    // The print modules' check of day and year: day, "01", four-digit year.
    f.strValor("31012005");
    EXPECT_TRUE(f.booVal_Correcto());
    f.strValor("00012005");
    EXPECT_EQ(f.intError(), 10);
}

TEST(clsValFecha, SigloDeLosAnos) {
    struct Caso {
        int hoy;
        const char* ano;
        int conSiglo;
        const char* texto;
    };
    // With today in 2005, two digits up to 05 fall in the 2000s and 06 goes back to 1906; in 1999
    // and 2000 the limit is 20 instead. Three digits below 500 add 2000 and the rest add 1000, so
    // "499" is 2499 and "500" is 1500. Four digits are taken as they stand, so "0005" is the year
    // 5.
    const std::vector<Caso> casos = {
        {2005, "5", 2005, "2005"},   {2005, "05", 2005, "2005"},   {2005, "06", 1906, "1906"},
        {2005, "00", 2000, "2000"},  {2005, "99", 1999, "1999"},   {2005, "499", 2499, "2499"},
        {2005, "500", 1500, "1500"}, {2005, "999", 1999, "1999"},  {2005, "005", 2005, "2005"},
        {2005, "0005", 5, "0005"},   {2005, "1987", 1987, "1987"}, {2026, "26", 2026, "2026"},
        {2026, "27", 1927, "1927"},  {1999, "20", 2020, "2020"},   {1999, "21", 1921, "1921"},
        {2000, "20", 2020, "2020"},  {2001, "01", 2001, "2001"},   {2001, "02", 1902, "1902"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.hoy) + " " + c.ano);
        clsValFecha f(Hoy(c.hoy));
        f.strValor(QString("01/01/") + c.ano);
        EXPECT_TRUE(f.booFmt_Correcto());
        EXPECT_EQ(f.intAno_con_siglo(), c.conSiglo);
        EXPECT_EQ(f.strAno_con_Siglo(), c.texto);
        EXPECT_EQ(f.strAno_aaaa(), c.texto);
        EXPECT_EQ(f.strAno_aa(), QString(c.texto).right(2));
        EXPECT_EQ(f.intAno(), QString(c.ano).toInt());
    }
}

// Every 27th to 31st of every month from 1500 to 2500 against the standard calendar.
TEST(clsValFecha, CalendarioContraLaBibliotecaEstandar) {
    // These years are the validator's default limits, so a refusal can come only from the
    // calendar. Both libraries apply the Gregorian rules to the whole range, including the years
    // before 1582, and they must first agree with each other on leap years.
    for (int ano = 1500; ano <= 2500; ++ano) {
        const bool bisiesto = std::chrono::year(ano).is_leap();
        ASSERT_EQ(bisiesto, QDate::isLeapYear(ano));
        clsValFecha f(Hoy(2005));
        f.strValor(QString("29/02/%1").arg(ano));
        ASSERT_EQ(f.booVal_Correcto(), bisiesto) << ano;
        ASSERT_EQ(f.intError(), bisiesto ? 0 : 16) << ano;
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 27; dia <= 31; ++dia) {
                // A year_month_day can hold a date that does not exist, such as 31 April, and ok()
                // tells whether it does.
                const std::chrono::year_month_day ymd{std::chrono::year(ano), std::chrono::month(mes),
                                                      std::chrono::day(dia)};
                // Day and month are padded to two digits because the text has no separators: 27
                // February 2005 is written "27022005".
                f.strValor(
                    QString("%1%2%3").arg(dia, 2, 10, QChar('0')).arg(mes, 2, 10, QChar('0')).arg(ano));
                ASSERT_EQ(f.booVal_Correcto(), ymd.ok()) << dia << "/" << mes << "/" << ano;
                ASSERT_EQ(f.booVal_Correcto(), QDate(ano, mes, dia).isValid());
            }
        }
    }
}

TEST(clsValFecha, Representaciones) {
    clsValFecha f(Hoy(2005));
    f.strValor("1/2/5");
    EXPECT_EQ(f.strDia_dd(), "01");
    EXPECT_EQ(f.strMes_mm(), "02");
    EXPECT_EQ(f.strFecha_ddmmaaaa(), "01022005");
    EXPECT_EQ(f.strFecha_ddmmaa(), "010205");
    EXPECT_EQ(f.strFecha_aaaammdd(), "20050201");
    EXPECT_EQ(f.strFecha_aammdd().strValor(), "050201");
    // This layout answers a Variante, empty when there is no date, so its type is checked as well
    // as its text.
    EXPECT_TRUE(f.strFecha_aammdd().booEs(Plataforma::TipoVariante::Texto));
    EXPECT_EQ(f.strFechaS_ddmmaa(), "01/02/05");
    EXPECT_EQ(f.strFechaS_ddmmaa(Variante("-")), "01-02-05");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), "01/02/2005");
    EXPECT_EQ(f.strFechaS_aammdd(), "05/02/01");
    EXPECT_EQ(f.strFechaS_aaaammdd(), "2005/02/01");
    // strFecha and strFechaS follow the layout in use, day first here and year first after the
    // change of Formato below; the methods that name a layout keep their own order.
    EXPECT_EQ(f.strFecha(), "01022005");
    EXPECT_EQ(f.strFechaS(), "01/02/2005");

    f.strValor("01022005");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), "01/02/2005") << "no separator of its own: /";

    f.strValor("01-02-2005");
    // A blank or empty argument counts as no choice and falls back to the separator of the stored
    // text.
    EXPECT_EQ(f.strFechaS_ddmmaaaa(Variante(" ")), "01-02-2005");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(Variante("")), "01-02-2005");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), "01-02-2005");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(Variante(".")), "01.02.2005");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(Variante("*-")), "01*02*2005") << "only the first character";
    // The number 7 becomes the text "7" and is placed between the parts: 2005, 7, 02, 7, 01.
    EXPECT_EQ(f.strFechaS_aaaammdd(Variante(int16_t(7))), "2005702701") << "a number's text";

    f.Formato(tipffaaaammdd);
    f.strValor("2005.1.2");
    EXPECT_TRUE(f.booVal_Correcto());
    EXPECT_EQ(f.strFecha(), "20050102");
    EXPECT_EQ(f.strFechaS(), "2005.01.02");
    EXPECT_EQ(f.strFechaS_ddmmaa(), "02.01.05");
}

TEST(clsValFecha, CambiosDeAjustesAnalizanDeNuevo) {
    clsValFecha f(Hoy(2005));
    f.strValor("01x02x2005");
    EXPECT_EQ(f.intError(), 1);
    // An empty list accepts any non-digit, so the "x" that failed after the day now passes, with
    // the held text analysed again by the setter itself.
    f.strSeparadores_Validos("");
    EXPECT_TRUE(f.booVal_Correcto());
    EXPECT_EQ(f.strSeparador(), "x");
    f.strSeparadores_Validos("-");
    EXPECT_EQ(f.intError(), 1);
    f.strValor("01/02/2005");
    EXPECT_EQ(f.intError(), 1);
    f.strSeparadores_Validos("/");
    EXPECT_TRUE(f.booVal_Correcto());

    // The layout is a setting as well; a value other than the two layouts reads nothing.
    f.Formato(tipffaaaammdd);
    EXPECT_EQ(f.Formato(), tipffaaaammdd);
    EXPECT_EQ(f.intError(), 4) << "year 01, month 02, day 20 and 05 left over";
    // An unknown layout leaves the format incorrect without an error code, so code 0 alone does
    // not prove a good date. The text is kept, and restoring the layout validates it again.
    f.Formato(static_cast<tipFormatoFecha>(2));
    EXPECT_EQ(f.Formato(), 2);
    EXPECT_FALSE(f.booFmt_Correcto());
    EXPECT_EQ(f.intError(), 0);
    EXPECT_EQ(f.strFecha(), "");
    f.Formato(tipffDDMMAAAA);
    EXPECT_TRUE(f.booVal_Correcto());
}

TEST(clsValFecha, RangoDeAnos) {
    clsValFecha f(Hoy(2005));
    // A limit that breaks 1500 <= minimum < maximum <= 2500 is ignored and the old one stays: 2600
    // is too high, 2500 equals the maximum and 1499 is too low.
    f.intAno_Mayor_Valido(2600);
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500);
    f.intAno_Menor_Valido(2500);
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);
    f.intAno_Menor_Valido(1499);
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);

    f.strValor("01/01/1999");
    EXPECT_TRUE(f.booVal_Correcto());
    // An accepted limit judges the held date again, so 1999 turns from valid to error 13.
    f.intAno_Menor_Valido(2000);
    EXPECT_EQ(f.intAno_Menor_Valido(), 2000);
    EXPECT_EQ(f.intError(), 13);
    f.intAno_Mayor_Valido(2000);
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500) << "not above the minimum";
    f.intAno_Mayor_Valido(2001);
    f.strValor("01/01/2002");
    EXPECT_EQ(f.intError(), 12);
    // The minimum goes down first, then the maximum moves to 2002, which is inclusive and lets the
    // held date pass; back at 2001 it fails with 12.
    f.intAno_Menor_Valido(1500);
    f.intAno_Mayor_Valido(2002);
    EXPECT_TRUE(f.booVal_Correcto());
    f.intAno_Mayor_Valido(2001);
    EXPECT_EQ(f.intError(), 12);
}

TEST(clsValFecha, ElMismoTextoSeAnalizaUnaVez) {
    // Counts how often the validator asks for the current date, as a sign that an analysis took
    // place. The lambda refers to this variable, so it must be declared before the validator and
    // outlive it.
    int lecturas = 0;
    clsValFecha f([&lecturas] {
        ++lecturas;
        return QDate(2005, 1, 1);
    });
    f.strValor("01/01/05");
    f.strValor("01/01/05");
    // The second, identical text must not reach the clock again; the different year below does.
    EXPECT_EQ(lecturas, 1);
    f.strValor("01/01/06");
    EXPECT_EQ(lecturas, 2);
    EXPECT_EQ(f.intAno_con_siglo(), 1906);
}
