/*
 * Pins what the text functions return for ordinary, empty and out-of-range input, mostly through
 * tables of input and expected result. Positions count from 1, and 0 means not found. Several
 * operations come in two forms: one returns the value, the other returns success and writes
 * through a reference, which tells a bad argument apart from an empty result.
 */
#include "Texto.h"

#include <gtest/gtest.h>

using namespace Plataforma;
namespace T = Plataforma::Texto;

TEST(Texto, TrimQuitaSoloBlancos) {
    EXPECT_EQ(T::Trim(u"  a b  "), "a b");
    // Only the space is cut: a tab or line break stays and also stops the trimming, so the space
    // before "a" survives.
    EXPECT_EQ(T::Trim(u"\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(T::Trim(u" \ta\t "), "\ta\t");
    EXPECT_EQ(T::LTrim(u"  a  "), "a  ");
    EXPECT_EQ(T::RTrim(u"  a  "), "  a");
    EXPECT_EQ(T::Trim(u"    "), "");
    EXPECT_EQ(T::Trim(u""), "");
    EXPECT_EQ(T::Trim(u"\u00A0x\u00A0"), "\u00A0x\u00A0"); // no-break space is not a blank
}

TEST(Texto, LeftRightMidComoLaPlataforma) {
    const QString s = QStringLiteral("abcdef");
    // Length 100 from position 4 is cut to the three characters left. A start past the end
    // succeeds with an empty text, while a start below 1 or a negative length fails and leaves the
    // output alone. The INT32_MAX rows would overflow a 32-bit sum of start and length.
    struct Caso {
        int32_t inicio, longitud;
        const char* r;
        bool ok;
    } mids[] = {
        {1, 3, "abc", true},
        {4, 100, "def", true},
        {6, 1, "f", true},
        {7, 1, "", true},
        {100, 5, "", true},
        {3, 0, "", true},
        {0, 2, "", false},
        {-5, 2, "", false},
        {2, -1, "", false},
        {INT32_MAX, INT32_MAX, "", true},
        {1, INT32_MAX, "abcdef", true},
    };
    for (const Caso& c : mids) {
        QString r = QStringLiteral("x");
        EXPECT_EQ(T::booMid(s, c.inicio, c.longitud, r), c.ok) << c.inicio << "," << c.longitud;
        EXPECT_EQ(r, c.ok ? QString::fromUtf8(c.r) : QStringLiteral("x")) << c.inicio << "," << c.longitud;
        // The value form cannot report failure: for a start below 1 it gives an empty text.
        if (c.longitud >= 0) {
            EXPECT_EQ(T::Mid(s, c.inicio, c.longitud), QString::fromUtf8(c.r));
        }
    }
    EXPECT_EQ(T::Mid(s, 3), "cdef");
    EXPECT_EQ(T::Mid(s, 0), "");
    QString r;
    EXPECT_TRUE(T::booMid(s, 5, r));
    EXPECT_EQ(r, "ef");
    EXPECT_FALSE(T::booMid(s, 0, r));

    EXPECT_EQ(T::Left(s, 2), "ab");
    EXPECT_EQ(T::Left(s, 99), "abcdef");
    EXPECT_EQ(T::Left(s, -1), "");
    EXPECT_EQ(T::Right(s, 2), "ef");
    EXPECT_EQ(T::Right(s, 99), "abcdef");
    EXPECT_EQ(T::Right(s, 0), "");
    EXPECT_FALSE(T::booLeft(s, -1, r));
    EXPECT_FALSE(T::booRight(s, -1, r));
    EXPECT_TRUE(T::booRight(s, 0, r));
    EXPECT_EQ(r, "");
    EXPECT_EQ(T::Len(u"año"), 3);
}

TEST(Texto, BusquedaYReemplazo) {
    const QString s = QStringLiteral("C:\\a\\b.txt");
    EXPECT_EQ(T::InStr(s, u"\\"), 3);
    // The backslashes stand at 3 and 5, and the last character at 10. A forward search includes
    // its start position.
    EXPECT_EQ(T::InStr(4, s, u"\\"), 5);
    EXPECT_EQ(T::InStr(6, s, u"\\"), 0);
    EXPECT_EQ(T::InStr(s, u""), 1);
    EXPECT_EQ(T::InStr(u"", u""), 0);
    EXPECT_EQ(T::InStr(u"", u"a"), 0);
    EXPECT_EQ(T::InStr(0, s, u"a"), 0);
    // An empty search text matches at the start position, but only while that position lies inside
    // the text: 10 is found, 11 is not.
    EXPECT_EQ(T::InStr(11, s, u""), 0);
    EXPECT_EQ(T::InStr(10, s, u""), 10);
    EXPECT_EQ(T::InStr(u"AÑO año", u"año"), 5);
    EXPECT_EQ(T::InStr(u"AÑO año", u"año", T::Comparacion::Textual), 1);
    EXPECT_EQ(T::InStrRev(s, u"\\"), 5);
    EXPECT_EQ(T::InStrRev(s, u"\\", 4), 3);
    // The backward start bounds the whole match, not its first character: "txt" fills 8 to 10, so
    // it does not fit from 9 and is found from 10.
    EXPECT_EQ(T::InStrRev(s, u"txt", 9), 0);
    EXPECT_EQ(T::InStrRev(s, u"txt", 10), 8);
    EXPECT_EQ(T::InStrRev(s, u"x", 99), 0);

    // Inserted text is not searched again, otherwise doubling a quote would not end.
    EXPECT_EQ(T::Replace(u"a'b''c", u"'", u"''"), "a''b''''c");
    EXPECT_EQ(T::Replace(u"aaaa", u"aa", u"b"), "bb");
    EXPECT_EQ(T::Replace(u"abc", u"", u"x"), "abc");
    EXPECT_EQ(T::Replace(u"abcabc", u"b", u"", 2), "cac"); // the result starts at the start
    EXPECT_EQ(T::Replace(u"abab", u"b", u"X", 1, 1), "aXab");
    EXPECT_EQ(T::Replace(u"ÑañA", u"ñ", u"n", 1, -1, T::Comparacion::Textual), "nanA");
    EXPECT_EQ(T::Replace(u"abc", u"b", u"x", 9), "");

    EXPECT_EQ(T::UCase(u"camión ñandú"), "CAMIÓN ÑANDÚ");
    EXPECT_EQ(T::LCase(u"ÑANDÚ"), "ñandú");
    EXPECT_EQ(T::StrComp(u"a", u"B"), 1); // binary: "a" after "B"
    EXPECT_EQ(T::StrComp(u"a", u"B", T::Comparacion::Textual), -1);
    EXPECT_TRUE(T::booIgualesTextual(u"Año", u"AÑO"));
    EXPECT_FALSE(T::booIgualesTextual(u"Año", u"ANO"));
}

// A full Unicode mapping turns "ß" into "SS" and would lengthen the text; here such a character
// stays as it is.
TEST(Texto, MayusculasYMinusculasConservanLaLongitud) {
    // Character by character: a fixed-width field never grows or shrinks.
    struct Caso {
        const char16_t* texto;
        const char16_t* mayusculas;
        const char16_t* minusculas;
    } casos[] = {
        {u"Straße", u"STRAßE", u"straße"},
        {u"ﬁn", u"ﬁN", u"ﬁn"},                   // a ligature has no one-character capital
        {u"İSTANBUL", u"İSTANBUL", u"İstanbul"}, // its lower case takes two characters
        {u"ŉ", u"ŉ", u"ŉ"},
        {u"Ñandú ÀÉÎÕÜ", u"ÑANDÚ ÀÉÎÕÜ", u"ñandú àéîõü"},
        {u"\U00010428\U00010400", u"\U00010400\U00010400", u"\U00010428\U00010428"}, // outside the BMP
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        const QString mayusculas = T::UCase(texto);
        const QString minusculas = T::LCase(texto);
        EXPECT_EQ(mayusculas, QString::fromUtf16(c.mayusculas)) << texto.toStdString();
        EXPECT_EQ(minusculas, QString::fromUtf16(c.minusculas)) << texto.toStdString();
        EXPECT_EQ(mayusculas.size(), texto.size()) << texto.toStdString();
        EXPECT_EQ(minusculas.size(), texto.size()) << texto.toStdString();
    }
    // A field padded to its width keeps it after the change of case.
    EXPECT_EQ(T::Len(T::UCase(T::LSet(u"Weißbier", 10))), 10);
    // A lone surrogate is kept as it stands.
    const QString suelto(QChar(0xD801));
    EXPECT_EQ(T::UCase(suelto), suelto);
    // Every character of the basic plane, each as Qt maps it on its own (a mapping that would
    // take two units keeps the character).
    QString todos;
    // Surrogates are left out because the last high one and the first low one would stand side by
    // side and be read as a pair.
    for (char32_t u = 1; u < 0x10000; ++u)
        if (!QChar::isSurrogate(u)) todos += QChar(static_cast<char16_t>(u));
    const QString strMayus = T::UCase(todos), strMinus = T::LCase(todos);
    ASSERT_EQ(strMayus.size(), todos.size());
    ASSERT_EQ(strMinus.size(), todos.size());
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const char32_t u = todos[i].unicode(), M = QChar::toUpper(u), m = QChar::toLower(u);
        ASSERT_EQ(strMayus[i].unicode(), M < 0x10000 ? M : u) << std::hex << static_cast<uint32_t>(u);
        ASSERT_EQ(strMinus[i].unicode(), m < 0x10000 ? m : u) << std::hex << static_cast<uint32_t>(u);
    }
}

TEST(Texto, RellenoDeCamposFijos) {
    EXPECT_EQ(T::Space(3), "   ");
    EXPECT_EQ(T::Space(-2), "");
    EXPECT_EQ(T::String(4, u'*'), "****");
    EXPECT_EQ(T::String(0, u'*'), "");
    EXPECT_EQ(T::LSet(u"abc", 6), "abc   ");
    EXPECT_EQ(T::LSet(u"abcdef", 4), "abcd");
    EXPECT_EQ(T::RSet(u"abc", 6), "   abc");
    // A text that is too long keeps its left part here, as in LSet, while RellenarIzquierda keeps
    // the right part: "12345" in 3 gives "345".
    EXPECT_EQ(T::RSet(u"abcdef", 4), "abcd");
    EXPECT_EQ(T::RellenarIzquierda(u"42", 5), "00042");
    EXPECT_EQ(T::RellenarIzquierda(u"12345", 3), "345");
    EXPECT_EQ(T::RellenarIzquierda(u"7", 3, u' '), "  7");
    EXPECT_EQ(T::LSet(u"abc", 0), "");
    EXPECT_EQ(T::RSet(u"abc", -1), "");
    EXPECT_EQ(T::CerosIzquierda(7, 3), "007");
    // The width counts digits only, so the sign comes on top. A longer number is kept whole, and
    // INT64_MIN matters because its magnitude has no positive int64_t.
    EXPECT_EQ(T::CerosIzquierda(-7, 3), "-007");
    EXPECT_EQ(T::CerosIzquierda(12345, 3), "12345");
    EXPECT_EQ(T::CerosIzquierda(INT64_MIN, 1), "-9223372036854775808");
}

TEST(Texto, ValLeeElNumeroInicial) {
    // Blanks are skipped even between digits, and reading stops at the first character that cannot
    // continue the number: "1 2" is 12, "1,5" is 1. An exponent without digits is dropped, and D
    // works as E. A leading carriage return, unlike a tab or line feed, ends the reading.
    struct Caso {
        const char* texto;
        double v;
    } casos[] = {
        {"12abc", 12},       {"1 2", 12},     {"1,5", 1},       {"abc", 0},     {"", 0},
        {"  -3.25x", -3.25}, {" 1 . 5", 1.5}, {"\t\n7", 7},     {"1e3", 1000},  {"1D2", 100},
        {"1e", 1},           {"1e+", 1},      {"2.5e-1", 0.25}, {"04", 4},      {"A4", 0},
        {".5", 0.5},         {"-", 0},        {"+.", 0},        {"1.2.3", 1.2}, {"\r5", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(T::Val(QString::fromUtf8(c.texto)), c.v) << c.texto;
    double d = 0;
    // A number too large for a double fails, while one too small succeeds as 0.
    EXPECT_FALSE(T::booVal(u"1e400", d));
    EXPECT_TRUE(T::booVal(u"1e-400", d));
    EXPECT_EQ(d, 0.0);

    // Halves go to the even neighbour before the range is checked: 2147483647.5 becomes 2147483648
    // and fails, -2147483648.5 becomes -2147483648 and fits. Text without a number is a successful
    // 0.
    struct CasoL {
        const char* texto;
        bool ok;
        int32_t v;
    } longs[] = {
        {"2.5", true, 2},          {"3.5", true, 4},           {"-2.5", true, -2},
        {"12abc", true, 12},       {"abc", true, 0},           {"", true, 0},
        {"99999999999", false, 0}, {"2147483647.5", false, 0}, {"-2147483648.5", true, INT32_MIN},
        {"2.5000001", true, 3},
    };
    for (const CasoL& c : longs) {
        int32_t v = 77;
        EXPECT_EQ(T::booValLong(QString::fromUtf8(c.texto), v), c.ok) << c.texto;
        EXPECT_EQ(v, c.ok ? c.v : 77) << c.texto;
    }
    int16_t i = 0;
    EXPECT_FALSE(T::booValEntero(u"32768", i));
    EXPECT_TRUE(T::booValEntero(u"-32768", i));
    EXPECT_EQ(i, -32768);
    Moneda m;
    // Inner blanks and the trailing unit are ignored. 1234.56785 is 12345678.5 ten-thousandths,
    // and the half goes to the even 12345678.
    ASSERT_TRUE(T::booValMoneda(u" 1 234.56785 kg", m));
    EXPECT_EQ(m, Moneda::DesdeDiezmilesimas(12345678));
    EXPECT_FALSE(T::booValMoneda(u"1e20", m));
}

TEST(Texto, EsNumerico) {
    // Unlike with Val, the whole text has to be a number: spaces around it are allowed, but a
    // space inside, a tab, a comma or trailing letters reject it.
    const char* si[] = {"0", "12", " 12 ", "-5", "+5", "1.5", ".5", "5.", "1e5", "1E-5", "-0012.50"};
    const char* no[] = {"",   " ",  "abc", "12abc", "1,5", "1 2",  "1.2.3",
                        "e5", "1e", "--5", "\t5",   "5-",  "&H10", "."};
    for (const char* s : si)
        EXPECT_TRUE(T::booIsNumeric(QString::fromUtf8(s))) << s;
    for (const char* s : no)
        EXPECT_FALSE(T::booIsNumeric(QString::fromUtf8(s))) << s;
}

TEST(Texto, FechasConPatronFijo) {
    const QDateTime dtm(QDate(2005, 3, 7), QTime(9, 5, 1));
    EXPECT_EQ(T::FormatoFecha(dtm, u"dd/mm/yyyy"), "07/03/2005");
    EXPECT_EQ(T::FormatoFecha(dtm, u"yyyymmdd"), "20050307");
    EXPECT_EQ(T::FormatoFecha(dtm, u"DD-MM-YYYY"), "07-03-2005");
    EXPECT_EQ(T::FormatoFecha(dtm, u"HH:MM:SS"), "09:05:01");
    EXPECT_EQ(T::FormatoFecha(dtm, u"hh:nn:ss"), "09:05:01");
    // A single letter gives no leading zero. The first m is the month, and the one after h the
    // minutes.
    EXPECT_EQ(T::FormatoFecha(dtm, u"d/m/yy h:m"), "7/3/05 9:5");
    EXPECT_EQ(T::FormatoFecha(dtm, u"mm:ss"), "05:01"); // minutes before seconds
    EXPECT_EQ(T::FormatoFecha(QDate(905, 1, 2), u"yyyy"), "0905");
    EXPECT_EQ(T::FormatoFecha(QDate(2005, 12, 31), u"dd/mm/yyyy HH:MM:SS"), "31/12/2005 00:00:00");
    EXPECT_EQ(T::FormatoHora(QTime(23, 59, 7), u"HH:MM:SS"), "23:59:07");
    EXPECT_EQ(T::FormatoHora(QTime(23, 59, 7), u"dd"), "");
    EXPECT_EQ(T::FormatoFecha(QDate(), u"dd/mm/yyyy"), "");
    EXPECT_EQ(T::FormatoFecha(QDate(2005, 1, 1), u"[x]"), "[x]");
}
