// The text, number and collection helpers of General.
#include "General.h"

#include "Dialogos.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>
#include <limits>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using ZJ05_ZERARUVI40::General;

namespace {

Moneda Mon(const char* sz) {
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(sz), m)) << sz;
    return m;
}

QStringList Textos(const Coleccion& col) {
    QStringList lst;
    for (const Variante& v : col)
        lst << v.strValor();
    return lst;
}

} // namespace

TEST(General, BlankTextCountsAsEmpty) {
    EXPECT_TRUE(General::booStrVacio(QString()));
    EXPECT_TRUE(General::booStrVacio(QStringLiteral("   ")));
    EXPECT_FALSE(General::booStrVacio(QStringLiteral(" a ")));
    // Only blanks are trimmed: a tab is text.
    EXPECT_FALSE(General::booStrVacio(QStringLiteral("\t")));
}

TEST(General, NumberAlignmentTable) {
    struct Caso {
        const char* numero;
        int16_t longitud;
        const char* relleno;
        const char* der;
        const char* izq;
    } casos[] = {
        {"-5", 4, "0", "-005", "-500"},
        {"123456", 4, "0", "3456", "1234"},
        {"12", 5, "0", "00012", "12000"},
        {"+12", 5, "0", "+0012", "+1200"},
        {"-12", 5, "0", "-0012", "-1200"},
        {"1234567", 5, "0", "34567", "12345"},
        {"", 3, "0", "000", "000"},
        {"-1234567", 5, "0", "-4567", "-1234"},
        {"7", 3, "*#", "**7", "7**"},      // first character of the fill
        {"1.5", 5, "0", "001.5", "1.500"}, // anything after the sign counts as a digit
        {" 9", 3, "0", "0 9", " 90"},
        {"-", 3, "0", "-00", "-00"},
        {"42", 0, "0", "", ""},
        {"42", 2, "0", "42", "42"},
        {"7", 3, "", "7", "7"}, // no fill: digits unpadded
        {"-7", 3, "", "-7", "-7"},
        {"123", -1, "0", "123", "123"}, // negative width: input unchanged
        {"+5", 0, "0", "+5", "+5"},     // width for the digits is -1
    };
    for (const Caso& c : casos) {
        const QString n = QString::fromUtf8(c.numero);
        const QString r = QString::fromUtf8(c.relleno);
        EXPECT_EQ(General::strAlinNumeroDer(n, c.longitud, r), QString::fromUtf8(c.der))
            << c.numero << " " << c.longitud;
        EXPECT_EQ(General::strAlinNumeroIzq(n, c.longitud, r), QString::fromUtf8(c.izq))
            << c.numero << " " << c.longitud;
    }
    EXPECT_EQ(General::strAlinNumeroDer(QStringLiteral("5"), 3), QStringLiteral("005")); // default fill "0"
}

TEST(General, TextAlignmentTable) {
    struct Caso {
        const char* texto;
        int16_t ancho;
        const char* relleno;
        const char* izq;
        const char* cen;
        const char* der;
    } casos[] = {
        {"ab", 3, " ", "ab ", " ab", " ab"},               // difference 1: fill on the left
        {"ab", 5, " ", "ab   ", " ab  ", "   ab"},         // 3: one left, two right
        {"ab", 7, "*", "ab*****", "***ab**", "*****ab"},   // 5: three left, two right
        {"a", 8, "-", "a-------", "---a----", "-------a"}, // 7: three left, four right
        {"ab", 6, ".", "ab....", "..ab..", "....ab"},
        {"abcdef", 3, " ", "abc", "abc", "def"},
        {"abc", 3, " ", "abc", "abc", "abc"},
        {"", 2, "x", "xx", "xx", "xx"},
        {"abc", 0, " ", "", "", ""},
        {"ab", 5, "", "ab", "ab", "ab"},   // no fill: unchanged
        {"ab", -2, " ", "ab", "ab", "ab"}, // negative width: unchanged
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        const QString r = QString::fromUtf8(c.relleno);
        EXPECT_EQ(General::strAlinCadenaIzq(t, c.ancho, r), QString::fromUtf8(c.izq))
            << c.texto << " " << c.ancho;
        EXPECT_EQ(General::strAlinCadenaCen(t, c.ancho, r), QString::fromUtf8(c.cen))
            << c.texto << " " << c.ancho;
        EXPECT_EQ(General::strAlinCadenaDer(t, c.ancho, r), QString::fromUtf8(c.der))
            << c.texto << " " << c.ancho;
    }
    EXPECT_EQ(General::strAlinCadenaDer(QStringLiteral("ab"), 4), QStringLiteral("  ab")); // default fill " "
}

TEST(General, MaxMinKeepFirstOnTie) {
    EXPECT_EQ(General::dblMax(1.5, 2.5), 2.5);
    EXPECT_EQ(General::dblMin(1.5, 2.5), 1.5);
    EXPECT_EQ(General::dblMax(-3, -4), -3);
    // -0.0 and 0.0 are equal: the first one is returned.
    EXPECT_TRUE(std::signbit(General::dblMax(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(General::dblMax(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(General::dblMin(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(General::dblMin(0.0, -0.0)));
}

TEST(General, DoubleRoundingTable) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double x;
        int16_t d;
        double esperado;
    } casos[] = {
        {2.25, 1, 2.3},
        {-2.25, 1, -2.2},
        {1250, -2, 1300},
        {1249, -2, 1200},
        {-1250, -2, -1200},
        {7, 2, 7},
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {-2.6, 0, -3},
        {0.125, 2, 0.13},
        {1.005, 2, 1.0}, // 1.005 * 100 is 100.49999...: the rule
                         // works on the computed product
        {123.456, 2, 123.46},
        {-0.4, 0, 0},
        {1.5, 300, 1.5},
        {0.5, 309, 0},  // 10^309 overflows
        {1.5, -400, 0}, // 10^-400 is 0: the division fails
        {inf, 0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(General::dblRound(c.x, c.d), c.esperado) << c.x << " " << c.d;
    EXPECT_EQ(General::dblRound(2.5), 3); // default 0 decimals
}

TEST(General, DoubleTruncationTable) {
    struct Caso {
        double x;
        int16_t d;
        double esperado;
    } casos[] = {
        {-1.25, 1, -1.3}, {1.29, 1, 1.2},     {1.99, 0, 1},    {-1.01, 0, -2},
        {5, 3, 5},        {1234.5, -2, 1200}, {1.5, 400, 1.5}, // overflow: the input
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(General::dblTruncar(c.x, c.d), c.esperado) << c.x << " " << c.d;
}

TEST(General, AmountRoundingTable) {
    struct Caso {
        const char* c;
        int16_t d;
        const char* esperado;
    } casos[] = {
        {"1.2345", 3, "1.235"},   {"-1.2345", 3, "-1.234"}, {"1.2345", 2, "1.23"},    {"1.235", 2, "1.24"},
        {"-1.235", 2, "-1.23"},   {"2.5", 0, "3"},          {"-2.5", 0, "-2"},        {"12", 2, "12"},
        {"1.2345", 4, "1.2345"},  {"1.2345", 6, "1.2345"},  {"15", -1, "20"},         {"14.9999", -1, "20"},
        {"14.9994", -1, "10"},    {"-15", -1, "-10"},       {"12345.5", -4, "10000"}, {"14999", -4, "10000"},
        {"15000.5", -4, "20000"}, {"1.5", -5, "0"}, // 10^-5 is no amount: the division fails
        {"0.0001", 0, "0"},       {"0.5", 0, "1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(General::curRound(Mon(c.c), c.d), Mon(c.esperado)) << c.c << " " << c.d;
    // The product leaves the amount's range: 0.
    EXPECT_EQ(General::curRound(Mon("900000000000000.5"), 2), Moneda());
    // Whole amounts are returned as they are, even the largest.
    EXPECT_EQ(General::curRound(Mon("900000000000000"), 2), Mon("900000000000000"));
}

TEST(General, BetweenIncludesBothEnds) {
    EXPECT_TRUE(General::booBetween(1, 1, 3));
    EXPECT_TRUE(General::booBetween(3, 1, 3));
    EXPECT_FALSE(General::booBetween(0, 1, 3));
    EXPECT_FALSE(General::booBetween(4, 1, 3));
    EXPECT_FALSE(General::booBetween(2, 3, 1));
}

TEST(General, SplittingTable) {
    struct Caso {
        const char* linea;
        const char* separador;
        QStringList partes;
    } casos[] = {
        {",a,,b,", ",", {"", "a", "", "b"}},
        {"a,b,", ",", {"a", "b"}},
        {"a,b", ",", {"a", "b"}},
        {"abc", ",", {"abc"}},
        {",", ",", {""}},
        {",,", ",", {"", ""}},
        {"a<>b<>c", "<>", {"a", "b", "c"}},
        {"aXbxc", "x", {"aXb", "c"}},     // case-sensitive
        {" a , b ", ",", {" a ", " b "}}, // parts are not trimmed
        {"a,b", "", {"a,b"}},             // no separator to find: one part
    };
    for (const Caso& c : casos) {
        QStringList lst{QStringLiteral("old"), QStringLiteral("stuff"), QStringLiteral("x"),
                        QStringLiteral("y"), QStringLiteral("z")};
        const int16_t n =
            General::intTrocear(QString::fromUtf8(c.linea), QString::fromUtf8(c.separador), lst);
        EXPECT_EQ(n, c.partes.size()) << c.linea;
        EXPECT_EQ(lst, c.partes) << c.linea;
    }
    QStringList lst{QStringLiteral("old")};
    EXPECT_EQ(General::intTrocear(QString(), QStringLiteral(","), lst), 0);
    EXPECT_EQ(lst, QStringList{QString()}); // one empty element
}

TEST(General, SplittingALongLine) {
    // More parts than a 16-bit count holds: every one of them, and their number.
    QStringList lstEsperada;
    for (int i = 0; i < 70000; ++i)
        lstEsperada << QString::number(i);
    QStringList lst;
    EXPECT_EQ(General::intTrocear(lstEsperada.join(u'|'), QStringLiteral("|"), lst), 70000);
    EXPECT_EQ(lst, lstEsperada);
}

TEST(General, ReplacementTable) {
    struct Caso {
        const char* donde;
        const char* origen;
        const char* destino;
        bool caso;
        int16_t veces;
        const char* esperado;
    } casos[] = {
        {"aXbXc", "x", "-", false, -1, "a-b-c"},
        {"aXbXc", "x", "-", true, -1, "aXbXc"},
        {"aaa", "a", "b", true, 1, "baa"},
        {"aaa", "a", "b", true, 2, "bba"},
        {"aaa", "a", "b", true, 5, "bbb"},
        {"aaa", "a", "b", true, 0, "aaa"},
        {"abc", "", "x", true, -1, "abc"},
        {"", "a", "x", true, -1, ""},
        {"abcabc", "bc", "", true, -1, "aa"},
        {"ÑANDÚ ñandú", "ñ", "n", false, -1, "nANDÚ nandú"},
        // The inserted text is searched again, from where it begins.
        {"a    b", "  ", " ", true, -1, "a b"},
        {"a      b", "  ", " ", true, 2, "a    b"},
        {"xAAAy", "aa", "a", false, -1, "xay"},
        {"aab", "ab", "b", true, -1, "ab"}, // never before it
        {"abcbc", "bc", "b", true, -1, "abb"},
        // The inserted text holds what is replaced: the search goes on after it.
        {"aXa", "a", "aa", true, -1, "aaXaa"},
        {"x", "x", "xx", false, -1, "xx"},
        {"ab", "b", "bb", true, 3, "abb"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(General::strSustituirString(QString::fromUtf8(c.donde), QString::fromUtf8(c.origen),
                                              QString::fromUtf8(c.destino), c.caso, c.veces),
                  QString::fromUtf8(c.esperado))
            << c.donde << " " << c.origen;
    EXPECT_EQ(General::strSustituirString(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("b")),
              QStringLiteral("bXa")); // defaults: case-sensitive, once
}

// Against the rule read literally: replace at k, search again from k (from after the inserted
// text when that holds the origin), on every short text of a small alphabet.
TEST(General, ReplacementAgreesWithTheRuleReadLiterally) {
    const auto Literal = [](QString s, const QString& o, const QString& d, bool cs, int veces) {
        const Qt::CaseSensitivity c = cs ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const bool booTrasLoInsertado = d.contains(o, c);
        qsizetype k = 0;
        while (veces != 0) {
            k = s.indexOf(o, k, c);
            if (k < 0) break;
            s = s.left(k) + d + s.mid(k + o.size());
            if (booTrasLoInsertado) k += d.size();
            if (veces > 0) --veces;
        }
        return s;
    };
    const QString alfabeto = QStringLiteral("aAb");
    const auto Textos = [&](int lngMax) {
        QStringList l{QString()};
        for (int n = 1; n <= lngMax; ++n)
            for (int i = 0, total = int(std::pow(alfabeto.size(), n)); i < total; ++i) {
                QString t;
                for (int j = 0, r = i; j < n; ++j, r /= int(alfabeto.size()))
                    t += alfabeto[r % alfabeto.size()];
                l << t;
            }
        return l;
    };
    const QStringList donde = Textos(5), origenes = Textos(3), destinos = Textos(2);
    for (const QString& o : origenes) {
        if (o.isEmpty()) continue;
        for (const QString& d : destinos)
            for (const bool cs : {true, false})
                for (const int16_t veces : {int16_t(-1), int16_t(1), int16_t(2)})
                    for (const QString& t : donde)
                        ASSERT_EQ(General::strSustituirString(t, o, d, cs, veces),
                                  Literal(t, o, d, cs, veces))
                            << "'" << t.toStdString() << "' '" << o.toStdString() << "' -> '"
                            << d.toStdString() << "' " << cs << " " << veces;
    }
}

TEST(General, ReplacingEveryOccurrenceOfALongText) {
    const QString strTexto = QStringLiteral("ab,").repeated(100000);
    EXPECT_EQ(General::strSustituirString(strTexto, QStringLiteral(","), QStringLiteral(";;"), true, -1),
              QString(strTexto).replace(u',', QStringLiteral(";;")));
    // Runs of blanks squeezed to one: every replacement is searched again, in one pass.
    const QString strBlancos = QStringLiteral("a") + QString(200000, u' ') + QStringLiteral("b");
    EXPECT_EQ(General::strSustituirString(strBlancos, QStringLiteral("  "), QStringLiteral(" "), true, -1),
              QStringLiteral("a b"));
}

TEST(General, KeyExistsWithoutRegardToCase) {
    auto col = Coleccion::Nueva();
    ASSERT_TRUE(col->booAgregar(Variante(QStringLiteral("v")), QStringLiteral("K_1")));
    EXPECT_TRUE(General::booExisteClave(col, QStringLiteral("k_1")));
    EXPECT_FALSE(General::booExisteClave(col, QStringLiteral("K_2")));
    EXPECT_FALSE(General::booExisteClave(col, QStringLiteral(" K_1"))); // keys are not trimmed
    EXPECT_EQ(col->Count(), 1);
    EXPECT_TRUE(
        General::booExisteClave(std::shared_ptr<Coleccion>(), QStringLiteral("K_1"))); // no collection
}

TEST(General, CollectionClearAndRelease) {
    auto col = Coleccion::Nueva();
    for (int32_t i = 0; i < 3; ++i)
        col->booAgregar(Variante(i), QStringLiteral("k%1").arg(i));
    auto colCompartida = col;
    EXPECT_EQ(General::lngClearColeccion(col), 3);
    EXPECT_EQ(col->Count(), 0);
    EXPECT_TRUE(col->booAgregar(Variante(int32_t(9)), QStringLiteral("k0"))); // keys are free again
    EXPECT_EQ(General::lngBorrarColeccion(col), 1);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(colCompartida->Count(), 0); // emptied, then released by the caller's variable only
    EXPECT_EQ(General::lngBorrarColeccion(col), 0);
    EXPECT_EQ(General::lngClearColeccion(static_cast<Coleccion*>(nullptr)), 0);
}

TEST(General, SplitIntoCollection) {
    Plataforma::GuionDialogosActivo guion;
    Coleccion col;
    col.booAgregar(Variante(QStringLiteral("old")));
    EXPECT_TRUE(
        General::booDescomponerCadena(QStringLiteral("a; b ;;c"), col, QStringLiteral(";"), false, false));
    EXPECT_EQ(Textos(col), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(
        General::booDescomponerCadena(QStringLiteral("a; b ;;c"), col, QStringLiteral(";"), true, false));
    EXPECT_EQ(Textos(col), (QStringList{"a", "b", "", "c"}));
    EXPECT_TRUE(General::booDescomponerCadena(QStringLiteral(";a;"), col, QStringLiteral(";"), true, false));
    EXPECT_EQ(Textos(col), (QStringList{"", "a", ""}));
    // Values as keys: never empty parts, and each part reachable by its text.
    EXPECT_TRUE(General::booDescomponerCadena(QStringLiteral("x;;y"), col, QStringLiteral(";"), true, true));
    EXPECT_EQ(Textos(col), (QStringList{"x", "y"}));
    EXPECT_EQ(col.Item(QStringLiteral("Y")).strValor(), QStringLiteral("y"));
    // Control characters become blanks before the comparison.
    EXPECT_TRUE(General::booDescomponerCadena(QString::fromUtf8("a\tb;c\r\n;\x1b"), col, QStringLiteral(";"),
                                              false, false));
    EXPECT_EQ(Textos(col), (QStringList{"a b", "c"}));
    EXPECT_TRUE(
        General::booDescomponerCadena(QStringLiteral("a\tb"), col, QStringLiteral("\t"), false, false));
    EXPECT_EQ(Textos(col), (QStringList{"a b"}));
    // A separator of two characters never matches.
    EXPECT_TRUE(
        General::booDescomponerCadena(QStringLiteral("a;;b"), col, QStringLiteral(";;"), false, false));
    EXPECT_EQ(Textos(col), (QStringList{"a;;b"}));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(General, SplitIntoCollectionRefusesDuplicateKeys) {
    Plataforma::GuionDialogosActivo guion;
    Coleccion col;
    EXPECT_FALSE(General::booDescomponerCadena(QStringLiteral("a;A"), col, QStringLiteral(";"), false, true));
    EXPECT_EQ(Textos(col), (QStringList{"a"}));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Agregar Parte"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::Aceptar);
    EXPECT_FALSE(guion->cajas[0].strTexto.isEmpty());
    // After a refused part the text goes on growing into the next part.
    EXPECT_FALSE(
        General::booDescomponerCadena(QStringLiteral("a;A;b"), col, QStringLiteral(";"), false, true));
    EXPECT_EQ(Textos(col), (QStringList{"a", "Ab"}));
    EXPECT_EQ(guion->cajas.size(), 2u);
}

// ---- OEM and ANSI code pages, against iconv ------------------------------------------------

namespace {

// The characters iconv gives for bytes of a code page (UTF-16LE out); empty on failure.
QString strIconv(const char* szPagina, const QByteArray& bytEntrada) {
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QString::fromLatin1(szPagina),
                                      QStringLiteral("-t"), QStringLiteral("UTF-16LE")});
    if (!p.waitForStarted(10000)) return {};
    p.write(bytEntrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    const QByteArray out = p.readAllStandardOutput();
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size() / 2);
}

struct Tablas {
    QString oem;  // character of each CP850 byte
    QString ansi; // character of each CP1252 byte; the five undefined bytes as their C1 controls
};

const Tablas& TablasIconv() {
    static const Tablas t = [] {
        Tablas r;
        QByteArray bytTodos;
        for (int i = 0; i < 256; ++i)
            bytTodos.append(char(i));
        r.oem = strIconv("CP850", bytTodos);
        const QByteArray bytIndefinidos("\x81\x8D\x8F\x90\x9D", 5);
        QByteArray bytDefinidos;
        for (int i = 0; i < 256; ++i)
            if (!bytIndefinidos.contains(char(i))) bytDefinidos.append(char(i));
        const QString strDefinidos = strIconv("CP1252", bytDefinidos);
        if (strDefinidos.size() == bytDefinidos.size()) {
            r.ansi.resize(256);
            for (int i = 0; i < 256; ++i)
                r.ansi[i] = QChar(char16_t(i));
            for (qsizetype i = 0; i < bytDefinidos.size(); ++i)
                r.ansi[uchar(bytDefinidos[i])] = strDefinidos[i];
        }
        return r;
    }();
    return t;
}

} // namespace

TEST(General, OemToAnsiMatchesIconvOnEveryByte) {
    const Tablas& t = TablasIconv();
    ASSERT_EQ(t.oem.size(), 256);
    ASSERT_EQ(t.ansi.size(), 256);
    // A text standing for ANSI bytes b is read as OEM bytes: character t.oem[b], kept when CP1252
    // has it, else "?".
    QString strEntrada, strEsperada;
    for (int b = 0; b < 256; ++b) {
        const QChar cOem = t.oem[b];
        strEntrada += t.ansi[b];
        strEsperada += t.ansi.contains(cOem) ? cOem : QChar(u'?');
    }
    const QString strResultado = General::strOemToAnsi(strEntrada);
    ASSERT_EQ(strResultado.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(strResultado[b], strEsperada[b]) << "byte " << b;
    // A few known ones: OEM 0x81 is ü, 0xA4 ñ, 0xA5 Ñ; box drawing has no ANSI code.
    EXPECT_EQ(General::strOemToAnsi(QString(QChar(char16_t(0x81)))), QStringLiteral("ü"));
    EXPECT_EQ(General::strOemToAnsi(QStringLiteral("\u00A4\u00A5")), QStringLiteral("ñÑ"));
}

TEST(General, AnsiToOemMatchesIconvOnEveryByte) {
    const Tablas& t = TablasIconv();
    ASSERT_EQ(t.oem.size(), 256);
    ASSERT_EQ(t.ansi.size(), 256);
    // Character t.ansi[b] goes to its CP850 byte o, given back as the ANSI character of o.
    QString strEntrada, strEsperada;
    for (int b = 0; b < 256; ++b) {
        const QChar c = t.ansi[b];
        strEntrada += c;
        const qsizetype o = b < 0x80 ? b : t.oem.indexOf(c, 0x80);
        strEsperada += o >= 0 ? t.ansi[o] : QChar(u'?');
    }
    const QString strResultado = General::strAnsiToOem(strEntrada);
    ASSERT_EQ(strResultado.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(strResultado[b], strEsperada[b]) << "byte " << b;
    // "€" has no code in CP850: "?".
    EXPECT_EQ(General::strAnsiToOem(QStringLiteral("€")), QStringLiteral("?"));
    EXPECT_EQ(General::strAnsiToOem(QStringLiteral("Año 5€")).size(), 6);
    // Round trip of the Spanish and Basque letters.
    const QString strTexto = QStringLiteral("ÁÉÍÓÚÜÑáéíóúüñ¿¡ç");
    EXPECT_EQ(General::strOemToAnsi(General::strAnsiToOem(strTexto)), strTexto);
}
