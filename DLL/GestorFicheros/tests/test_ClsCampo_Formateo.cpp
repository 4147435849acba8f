/*
 * Checks how strFormatearValorFichero turns a value into the fixed-width characters of a field,
 * and the static ClsCampo functions that split and judge numbers. Each field is built from a
 * definition line, the value goes in as text, and the result comes back with a flag set by
 * reference. A refused value still gives a text of the full real length, the type's zero or blank
 * form, and shows one box. The tests hold text, flag and box together, because a caller that
 * ignored the flag would write a well-formed but wrong field.
 */
#include "AyudasVozido.h"
#include "ClsCampo.h"
#include "CodePage.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::GuionDialogosActivo;

namespace {
// L is the declared length, without literals, while resultado is the whole text with prefix and
// suffix. The texts valor and resultado are UTF-8.
struct Render {
    const char* tipo;
    int L;
    const char* valor;
    const char* resultado;
    bool ok;
};
} // namespace

// Every type, signs, implied decimals, prefixed and suffixed forms, with the characters written.
TEST(CampoFormateo, TablaDeRepresentaciones) {
    // A sign takes one of the declared places: NUM+- of 5 holds four digits, so "12345" is
    // refused. CENT writes its decimals without a point: 1234.5 becomes 123450, filled with zeros
    // to "0000123450". Extra decimals pass when they are zeros, as in "1234.500", but "1234.567"
    // is refused rather than rounded. Blanks around a NUM value are dropped, whereas CENT refuses
    // " 12".
    const Render casos[] = {
        {"TXT", 5, "  x ", "x    ", true},
        {"TXT", 5, "abcdefg", "     ", false},
        {"TXT", 5, " abcde  ", "abcde", true},
        {"TXT", 5, "", "     ", true},
        {"TXT", 5, "añ\xc3\xa9", "añé  ", true},
        {"NUM", 5, "12", "00012", true},
        {"NUM", 5, "", "00000", true},
        {"NUM", 5, " 7 ", "00007", true},
        {"NUM", 5, "0000012", "00012", true},
        {"NUM", 5, "123456", "00000", false},
        {"NUM", 5, "-3", "00000", false},
        {"NUM", 5, "12.5", "00000", false},
        {"NUM+-", 5, "12", "+0012", true},
        {"NUM+-", 5, "-12", "-0012", true},
        {"NUM+-", 5, "", "+0000", true},
        {"NUM+-", 5, "-0", "-0000", true},
        {"NUM+-", 5, "+", "+0000", false},
        {"NUM+-", 5, "12345", "+0000", false},
        {"NUM+-", 5, "+1234", "+1234", true},
        {"DEC3", 8, "12.5", "0012.500", true},
        {"DEC3", 8, "", "0000.000", true},
        {"DEC3", 8, "+3", "0003.000", true},
        {"DEC3", 8, "-1", "0000.000", false},
        {"DEC3", 8, "12345.5", "0000.000", false},
        {"DEC3+-", 9, "-12.5", "-0012.500", true},
        {"DEC3+-", 9, "3", "+0003.000", true},
        {"DEC3+-", 9, "1.2345", "+0000.000", false},
        {"CENT", 10, "1234.5", "0000123450", true},
        {"CENT", 10, "1234.500", "0000123450", true},
        {"CENT", 10, "1234.567", "0000000000", false},
        {"CENT", 10, "1234,5", "0000000000", false},
        {"CENT", 10, " 12", "0000000000", false},
        {"CENT", 10, "-5", "0000000000", false},
        {"CENT", 10, "", "0000000000", true},
        {"CENT", 10, "99999999.99", "9999999999", true},
        {"CENT", 10, "100000000", "0000000000", false},
        {"CENT+-", 10, "-1234.5", "-000123450", true},
        {"CENT+-", 10, "5", "+000000500", true},
        {"CENT+-", 10, "1.2500", "+000000125", true},
        {"CENT3", 10, "1.5", "0000001500", true},
        {"CENT3", 10, "1.2345", "0000000000", false},
        {"CENT3+-", 10, "-1.5", "-000001500", true},
        {"NE+", 5, "12", "*@+00012#", true},
        {"NE+", 5, "x", "*@+00000#", false},
        {"NNE+", 5, "7", "*&+00007#", true},
        {"INE+", 3, "7", "*\\+007#", true},
        {"NE+-", 5, "-12", "*@-0012#", true},
        {"NNE+-", 5, "-7", "*&-0007#", true},
        {"NNE+-", 5, "", "*&+0000#", true},
    };
    for (const auto& k : casos) {
        // A new guion for each case makes the box count start at zero.
        GuionDialogosActivo g;
        auto c = CampoTipo(QString::fromLatin1(k.tipo), k.L);
        // Starts as the opposite of the expected flag, so a call that did not set it would fail
        // the check.
        bool ok = !k.ok;
        const QString s = c->strFormatearValorFichero(QString::fromUtf8(k.valor), ok);
        SCOPED_TRACE(std::string(k.tipo) + " [" + k.valor + "]");
        EXPECT_EQ(s, QString::fromUtf8(k.resultado));
        // The width holds for refused values too, so the fields after this one keep their
        // positions in the record.
        EXPECT_EQ(s.size(), c->lngLongRealCampo());
        EXPECT_EQ(ok, k.ok);
        // Positions count characters but the file holds bytes. "añé" takes 5 bytes in UTF-8 and 3
        // in CP1252, where each of these characters is one byte.
        EXPECT_EQ(Plataforma::bytAAnsi(s).size(), c->lngLongRealCampo());
        // A refused value always says so: a text too long for the field is never cut to fit.
        EXPECT_EQ(g->cajas.size(), k.ok ? 0u : 1u);
    }
}

// One field given values one after another, each twice and again after others (as a file's lines
// give them): every value is rendered as on its own, a refused one says so every time, and a field
// changed in place renders at its new width.
TEST(CampoFormateo, ValoresSeguidosEnUnMismoCampo) {
    // The steps form one sequence, so their order matters: a value comes twice in a row and
    // returns after a refused one. With length 10 there are nine digits after the sign, so the
    // eleven of "12345678901" do not fit.
    struct Paso {
        const char* valor;
        const char* resultado;
        bool ok;
    } pasos[] = {{"12", "+000000012", true},   {"12", "+000000012", true},  {"1a", "+000000000", false},
                 {"1a", "+000000000", false},  {"12", "+000000012", true},  {"-12", "-000000012", true},
                 {"", "+000000000", true},     {"12", "+000000012", true},  {"12345678901", "+000000000", false},
                 {"12345678901", "+000000000", false}, {" 7\t", "+000000007", true}, {" 7\t", "+000000007", true}};
    GuionDialogosActivo g;
    auto c = CampoTipo(QStringLiteral("NUM+-"), 10);
    // Running total of boxes expected from the one guion. It grows on each refusal, so a repeated
    // "1a" that was refused silently the second time would fail here.
    size_t lngCajas = 0;
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.valor);
        bool ok = !p.ok;
        EXPECT_EQ(c->strFormatearValorFichero(QString::fromLatin1(p.valor), ok), QString::fromLatin1(p.resultado));
        EXPECT_EQ(ok, p.ok);
        lngCajas += p.ok ? 0 : 1;
        EXPECT_EQ(g->cajas.size(), lngCajas);
    }
    // The same field object made a text field of 4 characters.
    c->AsignarPropiedades(Columnas(QStringLiteral("F|0|CAMPO|TXT|4")), false);
    bool ok = false;
    // The position pass is not run again after the change: the rendering follows the new type and
    // length, and nothing of the signed number remains.
    EXPECT_EQ(c->strFormatearValorFichero(QStringLiteral("12"), ok), QStringLiteral("12  "));
    EXPECT_TRUE(ok);
}

// The wording depends on the type: plain digits, signed, three decimals, or the general text of
// the CENT types. The name is given as "importe" and appears in upper case, as the field stores
// it.
TEST(CampoFormateo, MensajesDeValorRefusado) {
    struct Caso {
        const char* tipo;
        int L;
        const char* valor;
        const char* mensaje;
    } casos[] = {
        {"NUM", 3, "1a", "Intenta asignar un valor no numérico '1a' en un campo numérico 'IMPORTE'"},
        {"NE+", 3, "1a", "Intenta asignar un valor no numérico '1a' en un campo numérico 'IMPORTE'"},
        {"NUM+-", 3, "1a",
         "Intenta asignar un valor no numérico con signo '1a' en un campo numérico 'IMPORTE'"},
        {"DEC3", 8, "1a",
         "Intenta asignar un valor no numérico con 3 decimales '1a' en un campo numérico 'IMPORTE'"},
        {"DEC3+-", 9, "1a",
         "Intenta asignar un valor no numérico con 3 decimales '1a' en un campo numérico 'IMPORTE'"},
        {"CENT", 5, "1a", "Intenta asignar un valor incorrecto '1a' en el campo 'IMPORTE'"},
        {"CENT3+-", 5, "1a", "Intenta asignar un valor incorrecto '1a' en el campo 'IMPORTE'"},
    };
    for (const auto& k : casos) {
        GuionDialogosActivo g;
        auto c = CampoTipo(QString::fromLatin1(k.tipo), k.L, 1, QStringLiteral("importe"));
        bool ok = true;
        c->strFormatearValorFichero(QString::fromLatin1(k.valor), ok);
        EXPECT_FALSE(ok);
        // Stops the test here when no box was shown, since the lines below read the first one.
        ASSERT_EQ(g->cajas.size(), 1u) << k.tipo;
        EXPECT_EQ(g->cajas[0].strTexto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Formatear Valor Fichero"));
        EXPECT_EQ(g->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    }
}

TEST(CampoFormateo, ControlesQuitados) {
    GuionDialogosActivo g;
    auto c = CampoTipo(QStringLiteral("CENT"), 6);
    bool ok = false;
    // Carriage return, line feed and tab are taken out before the value is judged, also in its
    // middle: the text becomes 12.5, then 1250, then "001250".
    EXPECT_EQ(c->strFormatearValorFichero(QStringLiteral("1\r2.\t5\n"), ok), QStringLiteral("001250"));
    EXPECT_TRUE(ok);
    c->strFormatearValorFichero(QStringLiteral("1\r2x"), ok);
    EXPECT_FALSE(ok);
    // The accepted value above showed no box, so the only one is for "12x". Its text shows the
    // value after the control characters were removed, not as passed.
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTexto,
              QStringLiteral("Intenta asignar un valor incorrecto '12x' en el campo 'CAMPO'"));
    auto t = CampoTipo(QStringLiteral("TXT"), 6);
    EXPECT_EQ(t->strFormatearValorFichero(QStringLiteral("a\tb\r\nc"), ok), QStringLiteral("abc   "));
}

// The sixth column, the blind value, becomes the default in upper case, except for "filler", which
// gives way to the default of the type. The CENT types have an empty default and still render as
// zeros.
TEST(CampoFormateo, ValoresPorDefecto) {
    struct Caso {
        const char* linea;
        const char* defecto;
        const char* representado;
    } casos[] = {
        {"F|0|A|DEC3|8", "0.000", "0000.000"}, {"F|0|A|DEC3+-|9", "+0.000", "+0000.000"},
        {"F|0|A|NUM|4", "0", "0000"},          {"F|0|A|NUM+-|4", "+0", "+000"},
        {"F|0|A|NE+|4", "0", "*@+0000#"},      {"F|0|A|CENT|6", "", "000000"},
        {"F|0|A|CENT+-|6", "", "+00000"},      {"F|0|A|TXT|3", "", "   "},
        {"F|0|A|TXT|3|filler", "", "   "},     {"F|0|A|NUM|3|filler", "0", "000"},
        {"F|0|A|TXT|3| k ", "K", "K  "},       {"F|0|A|NUM|3|7", "7", "007"},
    };
    for (const auto& k : casos) {
        // Campo is used instead of CampoTipo because the blind value has to be part of the line.
        auto c = Campo(QString::fromLatin1(k.linea));
        bool ok = false;
        EXPECT_EQ(c->strValorDefecto(), QString::fromLatin1(k.defecto)) << k.linea;
        EXPECT_EQ(c->strValorFichero_ValDefect(ok), QString::fromLatin1(k.representado)) << k.linea;
        EXPECT_TRUE(ok);
    }
}

TEST(CampoFormateo, PiezasDeNumero) {
    QString s, e, d;
    // The pieces come back as sign, whole part and decimals, without the zeros that do not count:
    // "-0012.2500" gives "-", "12" and "25".
    EXPECT_TRUE(ClsCampo::booDescomponerNumero(QStringLiteral("-0012.2500"), u'.', s, e, d));
    EXPECT_EQ(s, QStringLiteral("-"));
    EXPECT_EQ(e, QStringLiteral("12"));
    EXPECT_EQ(d, QStringLiteral("25"));
    // A second point, a sign after a digit and a blank are each refused; the function does no
    // trimming of its own.
    EXPECT_FALSE(ClsCampo::booDescomponerNumero(QStringLiteral("1.2.3"), u'.', s, e, d));
    EXPECT_FALSE(ClsCampo::booDescomponerNumero(QStringLiteral("1-2"), u'.', s, e, d));
    EXPECT_FALSE(ClsCampo::booDescomponerNumero(QStringLiteral(" 1"), u'.', s, e, d));
    // An empty text is a valid number with three empty pieces. The same variables held values from
    // the first call, so what was in them must not remain.
    EXPECT_TRUE(ClsCampo::booDescomponerNumero(QString(), u'.', s, e, d));
    EXPECT_TRUE(s.isEmpty() && e.isEmpty() && d.isEmpty());
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("0012")), QStringLiteral("12"));
    // A text of zeros keeps one of them, so a zero does not turn into an empty text; an empty text
    // stays empty.
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QString()), QString());
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("500")), QStringLiteral("5"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("000")), QStringLiteral("0"));
    // Zeros at the start or inside stay; only those at the end are taken off.
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QStringLiteral("0105")), QStringLiteral("0105"));
}

TEST(CampoFormateo, ReglasDeContenido) {
    // An empty text passes here and in the decimal rules, so a caller that needs a value must test
    // for emptiness itself.
    EXPECT_TRUE(ClsCampo::booSoloDigitos(QString()));
    EXPECT_TRUE(ClsCampo::booSoloDigitos(QStringLiteral("0123")));
    EXPECT_FALSE(ClsCampo::booSoloDigitos(QStringLiteral("12 ")));
    EXPECT_FALSE(ClsCampo::booSoloDigitos(QStringLiteral("١٢"))); // other scripts' digits are no digits
    EXPECT_TRUE(ClsCampo::booEsNumericoConSigno(QStringLiteral("-0")));
    // A sign alone is not a number, and digits without a sign are refused as well: this rule needs
    // both.
    EXPECT_FALSE(ClsCampo::booEsNumericoConSigno(QStringLiteral("+")));
    EXPECT_FALSE(ClsCampo::booEsNumericoConSigno(QStringLiteral("12")));
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QString(), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QStringLiteral("+12"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalConSigno(QStringLiteral("+0012.500"), 3));
    // "+12" passes without a point but this text does not, so leaving out the point is not
    // accepted for just any run of digits.
    EXPECT_FALSE(ClsCampo::booEsDecimalConSigno(QStringLiteral("+00012500"), 3));
    EXPECT_FALSE(ClsCampo::booEsDecimalConSigno(QStringLiteral("12.500"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalSinSigno(QStringLiteral("12.345"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalSinSigno(QStringLiteral("12"), 3));
    // With a point there must be exactly three decimals. The rendering of a DEC3 value is more
    // lenient: it takes "12.5" and fills it up to "0012.500".
    EXPECT_FALSE(ClsCampo::booEsDecimalSinSigno(QStringLiteral("12.34"), 3));
    EXPECT_TRUE(ClsCampo::booEsDecimalSinSigno(QString(), 3));
}
