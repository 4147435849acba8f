/*
 * Checks the conversions between values in memory and the texts of the screen, in both directions.
 * Values become text according to their variant type, and text becomes a value according to a type
 * code such as CUR, LNG, STR or BOO, with length, decimals and a generic kind such as FECHA
 * steering the format. Most tests walk a table of cases. Where a conversion may complain, a dialog
 * script is active while the test runs and collects the message boxes, so the tests can require
 * either none or exact texts. The last tests chain both directions and require the starting value
 * back.
 */
#include "ApoyoPantallas.h"
#include "FuncConversionYColeccionesPan.h"

#include <QDate>
#include <QLocale>

#include <cstdint>
#include <random>
#include <string>

using namespace ApoyoPantallas;
namespace F = ZJ05_GESPAN::FuncConversionYColecciones;
using Plataforma::TipoVariante;

TEST(ConversionPantalla, EnterosATexto) {
    // The fields follow the parameter order of strLNG_PAN_Long. The five flags are all bool, so
    // swapping two of them in a row would still compile and test something else.
    struct Caso {
        int32_t lng;
        int32_t lngLongitud;
        bool booCero, booMiles, booCodigo, booDer, booIzq;
        const char* sz;
    };
    // Zero is blank unless booCero is set, even for a code. Filling and cutting need booCodigo and
    // a positive length; a code also loses its sign, so -42 in 5 places gives "00042". Cutting
    // keeps the leading digits: 1234567 becomes "12345". INT32_MIN as a code must give 2147483648,
    // which does not fit in an int32_t, so the sign cannot be removed by negating in 32 bits.
    const Caso casos[] = {
        {0, 5, false, false, false, false, false, ""},
        {0, 5, true, false, false, false, false, "0"},
        {0, 5, true, false, true, false, true, "00000"},
        {0, 5, false, false, true, false, true, ""},
        {42, 5, false, false, true, false, true, "00042"},
        {-42, 5, false, false, true, false, true, "00042"},
        {42, 5, false, false, true, true, false, "42000"},
        // With both fills the left one fills the field.
        {42, 5, false, false, true, true, true, "00042"},
        {42, 5, false, false, true, false, false, "42"},
        {1234567, 5, false, false, true, false, true, "12345"},
        {-42, 5, false, false, false, false, true, "-42"},
        {42, 0, false, false, true, false, true, "42"},
        {42, -3, false, false, true, false, true, "42"},
        {1234567, 0, false, true, false, false, false, "1.234.567"},
        {-1234567, 0, false, true, false, false, false, "-1.234.567"},
        {999, 0, false, true, false, false, false, "999"},
        {1000, 0, false, true, false, false, false, "1.000"},
        {INT32_MIN, 0, false, false, false, false, false, "-2147483648"},
        {INT32_MIN, 12, false, false, true, false, true, "002147483648"},
        {INT32_MAX, 0, false, true, false, false, false, "2.147.483.647"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            F::strLNG_PAN_Long(c.lng, c.lngLongitud, c.booCero, c.booMiles, c.booCodigo, c.booDer, c.booIzq),
            U(c.sz))
            << c.lng << " L" << c.lngLongitud;
}

TEST(ConversionPantalla, TextosFechasYHorasEnAmbosSentidos) {
    // One input serves both directions. The three flags concern filling and are passed only
    // towards the screen.
    struct Caso {
        const char* szTexto;
        int32_t lngLongitud;
        const char* szGenerico;
        bool booCodigo, booDer, booIzq;
        const char* szPantalla; // strMEM_PAN_String
        const char* szMemoria;  // strPAN_MEM_String
    };
    // Text is trimmed again after cutting: "ab  cdef" at 4 is "ab  " and ends as "ab". With both
    // fills a text gets the missing count on each side, so "123" at 6 becomes "000123000", unlike
    // an integer, where the left fill leaves nothing to add. Texts with a non-digit are not
    // filled. Dates and times come out normalised, "5/3/5" as "05-03-2005" and "9:5" as
    // "09:05:00", and impossible ones such as 29-02-2005 become empty.
    const Caso casos[] = {
        {"  Ana  ", 10, "TEXTO", false, false, false, "Ana", "Ana"},
        {"abcdefghij", 4, "", false, false, false, "abcd", "abcd"},
        {"ab  cdef", 4, "", false, false, false, "ab", "ab"},
        {"abcdefghij", 0, "", false, false, false, "abcdefghij", "abcdefghij"},
        {"123", 6, "CODIGO", true, true, true, "000123000", "123"},
        {"123", 6, "CODIGO", true, false, true, "000123", "123"},
        {"123", 6, "CODIGO", true, true, false, "123000", "123"},
        {"12A", 6, "CODIGO", true, false, true, "12A", "12A"},
        {"", 6, "CODIGO", true, false, true, "", ""},
        {"123", 6, "CODIGO", false, false, true, "123", "123"},
        {"1234567", 6, "CODIGO", true, false, true, "123456", "123456"},
        {"5/3/5", 10, "FECHA", false, false, false, "05-03-2005", "05-03-2005"},
        {"050399", 10, " fecha ", false, false, false, "05-03-1999", "05-03-1999"},
        {"29-02-2005", 10, "FECHA", false, false, false, "", ""},
        {"31.12.2004", 10, "FECHA", false, false, false, "31-12-2004", "31-12-2004"},
        {"", 10, "FECHA", false, false, false, "", ""},
        // Without a length, dates are not checked.
        {"29-02-2005", 0, "FECHA", false, false, false, "29-02-2005", "29-02-2005"},
        {"9:5", 8, "HORA", false, false, false, "09:05:00", "09:05:00"},
        {"24:00:00", 8, "HORA", false, false, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTexto);
        EXPECT_EQ(F::strMEM_PAN_String(U(c.szTexto), c.lngLongitud, U(c.szGenerico), c.booCodigo, c.booDer,
                                       c.booIzq),
                  U(c.szPantalla));
        // The way back to memory adds no zeros, so "123" stays "123" even in the rows where the
        // screen shows "000123".
        EXPECT_EQ(F::strPAN_MEM_String(U(c.szTexto), c.lngLongitud, U(c.szGenerico)), U(c.szMemoria));
    }
}

TEST(ConversionPantalla, ValoresATextoPorSuTipo) {
    // While this object lives, message boxes are recorded in cajas, which lets the test check that
    // supported types raise none.
    Plataforma::GuionDialogosActivo dialogos;
    struct Caso {
        Variante valor;
        int32_t lngLongitud, lngDecimales;
        bool booCero, booCodigo, booMiles;
        const char* szGenerico;
        bool booIzq, booDer;
        const char* sz;
    };
    // Amounts round halves away from zero: -1234.555 gives "-1.234,56". The decimals are a fixed
    // two for IMPORTE, but for NUMERO nine places show just the digits that exist, "12,3456". A
    // zero amount or integer is blank without booCero, whereas false shows "N". A string code is
    // trimmed before it is filled, so " 7 " gives "00007".
    const Caso casos[] = {
        {Variante(M("1234.5")), 21, 2, false, false, true, "IMPORTE", false, false, "1.234,50"},
        {Variante(M("-1234.555")), 21, 2, false, false, true, "IMPORTE", false, false, "-1.234,56"},
        {Variante(M("1234.5")), 21, 2, false, false, false, "IMPORTE", false, false, "1234,50"},
        {Variante(M("0")), 21, 2, false, false, true, "IMPORTE", false, false, ""},
        {Variante(M("0")), 21, 2, true, false, true, "IMPORTE", false, false, "0,00"},
        {Variante(M("0.004")), 21, 2, true, false, true, "IMPORTE", false, false, "0,00"},
        {Variante(M("12.3456")), 9, 0, false, false, false, "NUMERO", false, false, "12"},
        {Variante(M("12.3456")), 9, 9, false, false, false, "NUMERO", false, false, "12,3456"},
        {Variante(int32_t{42}), 5, 0, false, true, false, "CODIGO", true, false, "00042"},
        {Variante(int32_t{0}), 8, 0, false, false, true, "NUMERO", false, false, ""},
        {Variante(int32_t{0}), 8, 0, true, false, true, "NUMERO", false, false, "0"},
        {Variante(int32_t{-7654321}), 8, 0, false, false, true, "NUMERO", false, false, "-7.654.321"},
        {Variante(QString(" 7 ")), 5, 0, false, true, false, "CODIGO", true, false, "00007"},
        {Variante(QString("31122005")), 10, 0, false, false, false, "FECHA", false, false, "31-12-2005"},
        {Variante(QString()), 10, 0, true, false, false, "TEXTO", false, false, ""},
        {Variante(true), 1, 0, false, false, false, "", false, false, "S"},
        {Variante(false), 1, 0, true, false, false, "", false, false, "N"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(F::strMEM_PAN(c.valor, c.lngLongitud, c.lngDecimales, c.booCero, c.booCodigo, c.booMiles,
                                U(c.szGenerico), c.booIzq, c.booDer),
                  U(c.sz))
            << c.sz;
    EXPECT_TRUE(dialogos->cajas.empty());

    // Other kinds are named by their type code and give no text.
    const std::pair<Variante, const char*> otros[] = {{Variante(), "0"},
                                                      {Variante::Nulo(), "1"},
                                                      {Variante(int16_t{3}), "2"},
                                                      {Variante(2.5), "5"},
                                                      {Variante(QDate(2005, 12, 31)), "7"}};
    for (const auto& [v, sz] : otros)
        EXPECT_EQ(F::strMEM_PAN(v, 10, 2, true, false, false, "TEXTO", false, false), "");
    // Stops the test unless there is exactly one box per value, since the loop below indexes both
    // lists together and relies on the boxes having the order of the calls.
    ASSERT_EQ(dialogos->cajas.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(dialogos->cajas[i].strTexto,
                  U("Variable de tipo no tratable '") + U(otros[i].second) + "'");
        EXPECT_EQ(dialogos->cajas[i].strTitulo, "");
    }
}

TEST(ConversionPantalla, TextoAValorPorTipoDeMemoria) {
    Plataforma::GuionDialogosActivo dialogos;
    // The expected variant carries its own type, so a row states both the value and the type that
    // its code must produce: Moneda for CUR, int32_t for LNG, text for STR and bool for BOO.
    struct Caso {
        const char* szTexto;
        const char* szTipo;
        int32_t lngLongitud, lngDecimales;
        const char* szGenerico;
        bool booPuntoComa, booSigno;
        Variante esperado;
    };
    // For CUR, booPuntoComa decides what a lone point means: "12.5" is 12.5 with it and 125
    // without, where points are dropped as thousands separators. Without booSigno a negative
    // number becomes 0. Rounding differs by type: CUR takes halves away from zero (7,5 gives 8,
    // -3,005 gives -3.01), LNG takes them to the even number (2.5 gives 2, 3.5 gives 4). For LNG a
    // point followed by three digits groups thousands, but "1.23" is a decimal and gives 1.
    const Caso casos[] = {
        {"12.5", "CUR", 21, 2, "IMPORTE", true, true, Variante(M("12.5"))},
        {"12.5", "CUR", 21, 2, "IMPORTE", false, true, Variante(M("125"))},
        {"1.234,567", "CUR", 21, 2, "IMPORTE", true, true, Variante(M("1234.57"))},
        {"-3,00", "CUR", 21, 2, "IMPORTE", false, false, Variante(M("0"))},
        {"-3,005", "CUR", 21, 2, "IMPORTE", false, true, Variante(M("-3.01"))},
        {"", "CUR", 21, 2, "IMPORTE", true, true, Variante(M("0"))},
        {"0", "CUR", 21, 2, "IMPORTE", true, true, Variante(M("0"))},
        {"  7,5 ", " cur ", 21, 0, "NUMERO", false, true, Variante(M("8"))},
        {"-7", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{-7})},
        {"-7", "LNG", 8, 0, "NUMERO", false, false, Variante(int32_t{0})},
        {"", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{0})},
        {"0", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{0})},
        {"2.5", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{2})},
        {"3.5", "lng", 8, 0, "NUMERO", false, true, Variante(int32_t{4})},
        {"12abc", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{12})},
        // What the screen shows with thousands separators reads back as the same number.
        {"1.234.567", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{1234567})},
        {"-1.234", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{-1234})},
        {"1.23", "LNG", 8, 0, "NUMERO", false, true, Variante(int32_t{1})},
        {"00042", "LNG", 5, 0, "CODIGO", false, true, Variante(int32_t{42})},
        {"  Ana  ", "STR", 40, 0, "TEXTO", false, true, Variante(QString("Ana"))},
        {"abcdefghij", "STR", 4, 0, "", false, true, Variante(QString("abcd"))},
        {"", "STR", 4, 0, "", false, true, Variante(QString())},
        {"5-3-05", "STR", 10, 0, "FECHA", false, true, Variante(QString("05-03-2005"))},
        {"32-1-2005", "STR", 10, 0, "FECHA", false, true, Variante(QString())},
        {" s ", "BOO", 1, 0, "", false, true, Variante(true)},
        {"S", "BOO", 1, 0, "", false, true, Variante(true)},
        {"N", "BOO", 1, 0, "", false, true, Variante(false)},
        {"", "BOO", 1, 0, "", false, true, Variante(false)},
        {"SI", "BOO", 1, 0, "", false, true, Variante(false)},
    };
    for (const Caso& c : casos) {
        // varPAN_MEM takes the text by reference and changes it, so each case needs its own
        // modifiable copy.
        QString strTexto = U(c.szTexto);
        const Variante v = F::varPAN_MEM(strTexto, U(c.szTipo), c.lngLongitud, c.lngDecimales,
                                         U(c.szGenerico), c.booPuntoComa, c.booSigno);
        EXPECT_TRUE(v.booIdentico(c.esperado))
            << c.szTexto << " " << c.szTipo << ": " << ::testing::PrintToString(v);
        // The caller's text comes back trimmed.
        EXPECT_EQ(strTexto, Plataforma::Texto::Trim(U(c.szTexto)));
    }
    EXPECT_TRUE(dialogos->cajas.empty());

    QString strTexto = "  fecha rara ";
    // An unknown type code is not fatal: the trimmed text comes back as a string and one box names
    // the code. Cajas joins title and text with "|", so the leading bar stands for an empty title.
    const Variante v = F::varPAN_MEM(strTexto, "DAT", 10, 0, "", false, true);
    EXPECT_TRUE(v.booIdentico(Variante(QString("fecha rara"))));
    EXPECT_EQ(Cajas(dialogos.guion()), QStringList({"|Variable de tipo no tratable 'DAT'"}));
}

TEST(ConversionPantalla, EnterosDeLaPantalla) {
    Plataforma::GuionDialogosActivo dialogos;
    // Blanks are dropped even inside the number, so " - 4 2 " is -42. The point is the decimal
    // mark and halves go to the even number (0.5 gives 0, 1.5 gives 2), while reading stops at a
    // comma, so "1,5" gives 1 and not 2. An exponent is accepted, and text without a number gives
    // 0.
    const std::pair<const char*, int32_t> casos[] = {
        {"", 0},     {"abc", 0}, {"42", 42},   {" - 4 2 ", -42},          {"1,5", 1},
        {"0.5", 0},  {"1.5", 2}, {"-2.5", -2}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"7e2", 700}};
    for (const auto& [sz, n] : casos)
        EXPECT_EQ(F::lngPAN_MEM_Long(U(sz)), n) << sz;
    // Checked before the overflow cases so that the exact limits of int32_t, both in the table,
    // are shown to raise no box.
    EXPECT_TRUE(dialogos->cajas.empty());
    // One above INT32_MAX: the result is 0 and the overflow is reported in a box, so a caller
    // cannot tell this 0 from a typed zero by the value alone.
    EXPECT_EQ(F::lngPAN_MEM_Long("2147483648"), 0);
    EXPECT_EQ(F::lngPAN_MEM_Long("1e300"), 0);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "PAN->MEM (long)");
    EXPECT_TRUE(dialogos->cajas[0].strTexto.startsWith("Desbordamiento"));
}

TEST(ConversionPantalla, PuntoComaDigitosYSiNo) {
    // The point changes to a comma when it is the single point and there is no comma yet. With
    // several points, or with a comma present, the points are left as they are.
    const std::pair<const char*, const char*> puntos[] = {
        {"1.234.567", "1.234.567"}, {"3.5", "3,5"}, {"3,5.1", "3,5.1"}, {"35", "35"}, {".", ","}, {"", ""}};
    for (const auto& [sz, r] : puntos)
        EXPECT_EQ(F::strPuntoAComa(U(sz)), U(r)) << sz;
    // An empty text counts as all digits, so callers that need a number must check for emptiness
    // themselves. Only 0 to 9 pass: the Arabic-Indic digits in the last row are rejected, though a
    // Unicode digit test would take them.
    const std::pair<const char*, bool> digitos[] = {{"", true},     {"0123456789", true}, {"12a", false},
                                                    {" 12", false}, {"-1", false},        {"1.5", false},
                                                    {"١٢", false}};
    for (const auto& [sz, b] : digitos)
        EXPECT_EQ(F::booSoloDigitos(U(sz)), b) << sz;
    // Only a lone S, in either case and with blanks around it, is true; the full word "SI" is
    // false.
    const std::pair<const char*, bool> sino[] = {
        {"S", true}, {" s ", true}, {"N", false}, {"", false}, {"SI", false}};
    for (const auto& [sz, b] : sino)
        EXPECT_EQ(F::booPAN_MEM_Boolean(U(sz)), b) << sz;
}

namespace {

// The screen text of an amount in hundredths, written independently: "-", the units grouped by
// three with ".", "," and two decimals.
QString TextoImporte(int64_t lngCentimos, bool booMiles) {
    // The sign is kept apart because the units may be 0: -5 hundredths has to give "-0,05", and a
    // zero cannot carry the minus.
    const bool booNegativo = lngCentimos < 0;
    // Adding 1 before negating and again afterwards keeps the lowest int64_t from overflowing: -5
    // goes to -4, then 4, then 5.
    const uint64_t u = booNegativo ? uint64_t(-(lngCentimos + 1)) + 1 : uint64_t(lngCentimos);
    std::string unidades = std::to_string(u / 100);
    // Works from the right so that earlier positions stay valid after an insertion: "1234567" gets
    // a point at 4 and then at 1, giving "1.234.567". Stopping at 0 keeps "123" from starting with
    // a point.
    if (booMiles)
        for (int i = int(unidades.size()) - 3; i > 0; i -= 3)
            unidades.insert(size_t(i), ".");
    // Adding 100 preserves the leading zero: 5 becomes "105", and dropping the first character
    // leaves "05".
    const std::string decimales = std::to_string(100 + u % 100).substr(1);
    return QString::fromStdString((booNegativo ? "-" : "") + unidades + "," + decimales);
}

} // namespace

TEST(ConversionPantalla, IdaYVueltaDeCadaTipoSinDependerDelIdiomaDelSistema) {
    Plataforma::GuionDialogosActivo dialogos;
    // The machine's language changes nothing of the screen texts.
    const QLocale anterior;
    // In this locale the comma groups thousands and the point marks decimals, the reverse of the
    // screen texts, so a conversion that used the default locale would fail here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The fixed seed makes each run use the same values, so a failure can be repeated.
    std::mt19937_64 azar(20051231);
    for (int i = 0; i < 2000; ++i) {
        const int64_t lngCentimos = int64_t(azar() % 2000000000000ULL) - 1000000000000LL;
        const bool booMiles = (i % 2) == 0;
        // Hundredths times 100 are ten-thousandths: 12345 becomes 1234500, that is 123.45. No
        // amount has more than two decimals, so rounding to two loses nothing and the round trip
        // can be exact.
        const Moneda cur = Moneda::DesdeDiezmilesimas(lngCentimos * 100);
        const QString strPantalla =
            F::strMEM_PAN(Variante(cur), 21, 2, true, false, booMiles, "IMPORTE", false, false);
        ASSERT_EQ(strPantalla, TextoImporte(lngCentimos, booMiles));
        QString strTexto = strPantalla;
        ASSERT_TRUE(F::varPAN_MEM(strTexto, "CUR", 21, 2, "IMPORTE", true, true).booIdentico(Variante(cur)))
            << strPantalla.toStdString();

        // Keeps the low 32 bits of the random number, so the values cover the whole int32_t range,
        // negatives included.
        const int32_t lng = int32_t(azar());
        const QString strEntero =
            F::strMEM_PAN(Variante(lng), 12, 0, true, false, booMiles, "NUMERO", false, false);
        strTexto = strEntero;
        ASSERT_TRUE(F::varPAN_MEM(strTexto, "LNG", 12, 0, "NUMERO", false, true).booIdentico(Variante(lng)))
            << strEntero.toStdString();
    }
    for (const bool boo : {true, false}) {
        QString strTexto = F::strMEM_PAN(Variante(boo), 1, 0, false, false, false, "", false, false);
        EXPECT_TRUE(F::varPAN_MEM(strTexto, "BOO", 1, 0, "", false, true).booIdentico(Variante(boo)));
    }
    QString strFecha =
        F::strMEM_PAN(Variante(QString("1-2-3")), 10, 0, false, false, false, "FECHA", false, false);
    EXPECT_EQ(strFecha, "01-02-2003");
    EXPECT_TRUE(F::varPAN_MEM(strFecha, "STR", 10, 0, "FECHA", false, true)
                    .booIdentico(Variante(QString("01-02-2003"))));
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    QLocale::setDefault(anterior);
    EXPECT_TRUE(dialogos->cajas.empty());
}

// An amount of no decimals shown with thousands separators reads back whole, with point-as-comma on.
TEST(ConversionPantalla, ImporteSinDecimalesConMilesIdaYVuelta) {
    Plataforma::GuionDialogosActivo dialogos;
    const Moneda cur = Moneda::DesdeEntero(1234);
    const QString strPantalla = F::strMEM_PAN(Variante(cur), 10, 0, true, false, true, "NUMERO", false, false);
    ASSERT_EQ(strPantalla, QStringLiteral("1.234"));
    QString strTexto = strPantalla;
    // Reading the point of "1.234" as a comma would give 1.234, rounded to 1. The three digits
    // after it mark it as a thousands separator, so 1234 comes back.
    EXPECT_TRUE(F::varPAN_MEM(strTexto, "CUR", 10, 0, "NUMERO", true, true).booIdentico(Variante(cur)));
    // A real decimal point typed still rounds as before.
    QString strDecimal = QStringLiteral("3.5");
    // A single digit follows the point here, so it is a decimal mark: 3.5 with no decimals allowed
    // rounds up to 4.
    EXPECT_TRUE(F::varPAN_MEM(strDecimal, "CUR", 10, 0, "NUMERO", true, true)
                    .booIdentico(Variante(Moneda::DesdeEntero(4))));
}
