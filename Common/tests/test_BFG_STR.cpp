/*
 * Checks the text helpers of BFG_STR: splitting a text at its first separator, breaking it into a
 * collection of parts, fitting it to a width and finding a character's last place. Feeding the
 * tail of one split back in as the next text walks through the parts, until an empty text returns
 * false. Collections are flattened to string lists so that a whole result is compared at once.
 * Where a message box is expected, a dialog script records it and the test reads it back.
 */
#include "BFG_STR.h"

#include "BFG_COL.h"
#include "Texto.h"

#include "Dialogos.h"

#include "Impresion.h"

#include <gtest/gtest.h>

using namespace BFG_STR;
using Plataforma::Coleccion;

namespace {

struct CasoDividir {
    const char* texto;
    const char* separador;
    bool trim;
    bool resultado;
    const char* cabeza;
    const char* cola;
};

// Values in order, without their keys: one comparison covers count, order and contents.
QStringList Items(const Coleccion& col) {
    QStringList l;
    for (const auto& v : col)
        l << v.strValor();
    return l;
}

} // namespace

TEST(BFG_STR, DividirCadenaTabla) {
    // An empty separator stands for "|", as the first row shows. Only an empty text returns false:
    // where the separator is missing the whole text is the head, so "abc" and "abc;" give the same
    // result.
    const CasoDividir casos[] = {
        {"K_1|K_2", "", false, true, "K_1", "K_2"},
        {"abc", ";", false, true, "abc", ""},
        {"abc;", ";", false, true, "abc", ""},
        {";abc", ";", false, true, "", "abc"},
        {"", ";", false, false, "", ""},
        {"a;b,c", ";,", false, true, "a", "b,c"}, // only the first character counts
        {"a,b;c", ";,", false, true, "a,b", "c"},
        {" a ; b ", ";", true, true, "a", "b"},
        {" a ; b ", ";", false, true, " a ", " b "},
        {"a;b;c", ";", false, true, "a", "b;c"}, // the first occurrence
        {"   ", ";", true, true, "", ""},        // not empty before trimming
        {"A|b", "|", false, true, "A", "b"},
        {"aXb", "x", false, true, "aXb", ""}, // exact comparison
    };
    for (const auto& c : casos) {
        // Both outputs start with text in them, so the row for an empty text also proves that they
        // are cleared when the call returns false.
        QString cabeza = QStringLiteral("sucio"), cola = QStringLiteral("sucio");
        const bool r =
            DividirCadena(QString::fromUtf8(c.texto), QString::fromUtf8(c.separador), cabeza, cola, c.trim);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(cabeza, QString::fromUtf8(c.cabeza));
        EXPECT_EQ(cola, QString::fromUtf8(c.cola));
    }
}

TEST(BFG_STR, DividirCadenaSobreSuPropioTexto) {
    // The usual loop: the tail is the text itself.
    QString resto = QStringLiteral("uno|dos|tres"), parte;
    // The tail goes "dos|tres", "tres", then empty. The third call still returns true; the fourth
    // gets the empty text and ends the loop.
    QStringList partes;
    while (DividirCadena(resto, QString(), parte, resto)) partes << parte;
    EXPECT_EQ(partes, (QStringList{"uno", "dos", "tres"}));
    // Here the head is the source itself: both parts must be taken from " a ; b " before either
    // output is written, or the tail would be lost.
    QString texto = QStringLiteral(" a ; b ");
    QString cola;
    EXPECT_TRUE(DividirCadena(texto, QStringLiteral(";"), texto, cola, true));
    EXPECT_EQ(texto, QStringLiteral("a"));
    EXPECT_EQ(cola, QStringLiteral("b"));
}

TEST(BFG_STR, DescomponerCadenaPartes) {
    Coleccion col;
    // An item from before the call: it is missing from the first result, so the collection is
    // emptied, not appended to.
    col.booAgregar(Plataforma::Variante(QStringLiteral("viejo")));

    DescomponerCadena(QStringLiteral("a,,b"), QStringLiteral(","), col, 0, false, false);
    EXPECT_EQ(Items(col), (QStringList{"a", "", "b"}));
    // A separator at the end opens no further part, since the tail left after "a" is empty; one at
    // the start does give an empty first part.
    DescomponerCadena(QStringLiteral("a,"), QStringLiteral(","), col, 0, false, false);
    EXPECT_EQ(Items(col), (QStringList{"a"}));
    DescomponerCadena(QStringLiteral(",a"), QStringLiteral(","), col, 0, false, false);
    EXPECT_EQ(Items(col), (QStringList{"", "a"}));
    DescomponerCadena(QString(), QStringLiteral(","), col, 0, false, false);
    EXPECT_EQ(col.Count(), 0);
    DescomponerCadena(QStringLiteral("x, y ,z"), QStringLiteral(","), col, 0, true, false);
    EXPECT_EQ(Items(col), (QStringList{"x", "y", "z"}));
    DescomponerCadena(QStringLiteral("x, y ,z"), QStringLiteral(","), col, 0, false, false);
    EXPECT_EQ(Items(col), (QStringList{"x", " y ", "z"}));
    // The fourth argument is a minimum number of items: three parts and a minimum of 5 leave two
    // empty ones at the end.
    DescomponerCadena(QStringLiteral("x, y ,z"), QStringLiteral(","), col, 5, true, false);
    EXPECT_EQ(Items(col), (QStringList{"x", "y", "z", "", ""}));
    // More parts than the minimum: all of them stay.
    DescomponerCadena(QStringLiteral("a|b|c"), QString(), col, 2, false, false);
    EXPECT_EQ(Items(col), (QStringList{"a", "b", "c"}));
}

TEST(BFG_STR, DescomponerCadenaConClaves) {
    Plataforma::GuionDialogosActivo guion;
    Coleccion col;
    // With the last argument true, a part that is not empty is also its own key. "imp" meets the
    // key of "IMP" and is dropped, but "X" after it still gets in.
    DescomponerCadena(QStringLiteral("IMP,RET,imp,X"), QStringLiteral(","), col, 0, true, true);
    // The repeated key (keys compare without case) is reported once and skipped.
    EXPECT_EQ(Items(col), (QStringList{"IMP", "RET", "X"}));
    EXPECT_TRUE(col.booExiste(QStringLiteral("ret")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo,
              QStringLiteral("Funciones generales de cadenas de caracteres:DescomponerCadena"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);

    // Keyed with a fill of several empty items: it ends, with the minimum reached.
    DescomponerCadena(QStringLiteral("a"), QStringLiteral(","), col, 4, false, true);
    EXPECT_EQ(Items(col), (QStringList{"a", "", "", ""}));

    // An empty text is no key: empty parts are kept, unkeyed, however many there are, and only
    // a real repeated key is refused. booExisteClave agrees with what an addition would do.
    guion->cajas.clear();
    DescomponerCadena(QStringLiteral("a,,b, ,A"), QStringLiteral(","), col, 0, true, true);
    EXPECT_EQ(Items(col), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(guion->cajas.size(), 1u) << "only A, the repeated key";
    EXPECT_EQ(col.strClave(2), QString());
    for (const char* clave : {"", "  ", "a", " B ", "c"}) {
        SCOPED_TRACE(clave);
        // Each key is tried on a copy, so no addition changes the answer for the next one and the
        // count after the loop stays 4. " B " is trimmed and refused because "b" is there; "c" and
        // the blank ones get in.
        Coleccion copia = col;
        const bool booAgregado =
            copia.booAgregar(Plataforma::Variante(QString()),
                             Plataforma::Texto::UCase(Plataforma::Texto::Trim(QString::fromUtf8(clave))));
        EXPECT_EQ(BFG_COL::booExisteClave(QString::fromUtf8(clave), col), !booAgregado);
    }
    EXPECT_EQ(col.Count(), 4);
}

TEST(BFG_STR, DescomponerCadenaLargaEsLineal) {
    QString texto;
    // The text ends with a comma, so exactly n parts come out. Positions count from 1, which makes
    // item 200000 hold "p199999".
    const int n = 200000;
    for (int i = 0; i < n; ++i)
        texto += QStringLiteral("p%1,").arg(i);
    Coleccion col;
    DescomponerCadena(texto, QStringLiteral(","), col, 0, true, true);
    ASSERT_EQ(col.Count(), n);
    EXPECT_EQ(col.Item(n).strValor(), QStringLiteral("p%1").arg(n - 1));
}

TEST(BFG_STR, JustificarTabla) {
    struct Caso {
        const char* texto;
        int16_t tipo, alineacion;
        int32_t ancho;
        const char* resultado;
    };
    // Kind 33 is treated as a number: it loses its sign, is filled with zeros and keeps its last
    // characters when cut; text is filled with blanks and keeps its first. Alignment 10 fills on
    // the left, 11 on the right, and 12 on both sides with the odd one on the right: "ab" in 5
    // gets one before and two after. "12 345" cut to 4 is " 345", trimmed to "345", then filled to
    // "0345".
    const Caso casos[] = {
        {"abc", 31, 11, 6, "abc   "},    {"-42", 33, 10, 5, "00042"},   {"12345", 33, 10, 3, "345"},
        {"12345", 33, 11, 3, "345"},     {"ab", 31, 12, 5, " ab  "},    {"ab", 33, 12, 5, "0ab00"},
        {"abc", 31, 12, 6, " abc  "},    {"abc", 31, 11, 0, ""},        {"+7", 33, 11, 3, "700"},
        {"  +7  ", 33, 10, 3, "007"},    {"+7", 31, 10, 3, " +7"},      // the sign counts for text
        {"abcdef", 31, 10, 3, "abc"},    {"ab cdef", 31, 11, 3, "ab "}, // trimmed after the cut, then filled
        {"12 345", 33, 10, 4, "0345"},                                  // trimmed after the cut, then filled
        {"abc", 31, 99, 6, "abc"},                                      // any other alignment: no fill
        {"abc", 7, 10, 5, "  abc"},                                     // any other kind is text
        {"abcdef", 31, 11, 6, "abcdef"}, {"  x  ", 31, 11, 3, "x  "},   {"ÑANDÚ", 31, 10, 7, "  ÑANDÚ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strJustificar(QString::fromUtf8(c.texto), c.tipo, c.alineacion, c.ancho),
                  QString::fromUtf8(c.resultado));
    }
}

TEST(BFG_STR, JustificarAnchoNegativo) {
    Plataforma::GuionDialogosActivo guion;
    // A negative width neither cuts nor fills: the blanks and the sign still go, and one box
    // reports the call.
    EXPECT_EQ(strJustificar(QStringLiteral("  -42 "), 33, 10, -1), QStringLiteral("42"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo,
              QStringLiteral("Funciones generales de cadenas de caracteres:strJustificar"));
}

TEST(BFG_STR, BuscarCaracterDesdeElFinal) {
    // Positions count from 1 and 0 means not found. The backslashes here are at 3 and 5, so 5 is
    // returned; of a longer search text only the first character is used.
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("C:\\a\\b.txt"), QStringLiteral("\\")), 5);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("C:\\a\\b.txt"), QStringLiteral("\\x")), 5);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("C:\\a\\b.txt"), QString()), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("abc"), QStringLiteral("/")), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QString(), QStringLiteral("/")), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("aAa"), QStringLiteral("A")), 2);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal(QStringLiteral("/"), QStringLiteral("/")), 1);
}
