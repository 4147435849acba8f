// The heap sort of the report's rows: the order of amounts and texts, both directions, the
// exchange of equal keys, and keys that cannot be read.
#include "clsOrdenacion.h"

#include "Dialogos.h"
#include "Impresion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESCS::clsOrdenacion;

namespace {

// Rows of two values: the key at position 2, the row's name at position 1 (and as its key).
Coleccion Filas(const QStringList& claves) {
    Coleccion col;
    int n = 0;
    for (const QString& c : claves) {
        auto fila = Coleccion::Nueva();
        fila->booAgregar(Variante(QStringLiteral("f%1").arg(++n)));
        fila->booAgregar(Variante(c));
        // The keys K1, K2 and so on let the tests see whether a sort kept the collection's keys or
        // lost them.
        col.booAgregar(Variante(fila), QStringLiteral("K%1").arg(n));
    }
    return col;
}

// Reads one position from each row in the current order: by default the sort key, or with 1 the
// row's name.
QStringList Claves(const Coleccion& col, int i = 2) {
    QStringList l;
    for (const Variante& v : col)
        l << v.colValor()->Item(i).strCStr();
    return l;
}

// Ordenar works in place, so each call builds a fresh collection and one direction never starts
// from the result of the other.
QStringList Sorted(const QString& tipo, const QStringList& claves, bool booDescendente) {
    Coleccion col = Filas(claves);
    clsOrdenacion().Ordenar(col, tipo, 2, booDescendente);
    return Claves(col);
}

struct Caso {
    const char* nombre;
    QString tipo;
    QStringList entrada;
    QStringList ascendente; // descending is its mirror
};

} // namespace

// The types IMP, IMPORTE and IM compare as amounts; STR, lower-case im and the empty type compare
// as text. For amounts the comma becomes a decimal point and reading stops at a second one, so
// "1.234,56" is 1.234 and falls between 1 and 2. Texts go by character code, which puts "10"
// before "9", "Z" before "a" and an accented capital after "z".
TEST(clsOrdenacion, OrdenDeImportesYDeTextosEnLosDosSentidos) {
    const std::vector<Caso> casos = {
        {"importes: 999,9 antes que 1234,56", "IMP", {"1234,56", "999,9"}, {"999,9", "1234,56"}},
        {"importes: -5 antes que 0", "IMP", {"0", "-5"}, {"-5", "0"}},
        {"importes: 1.234,56 lee 1.234", "IMP", {"2", "1.234,56", "1"}, {"1", "1.234,56", "2"}},
        {"importes: vacio y no numero leen 0", "IMPORTE", {"1", "", "-1"}, {"-1", "", "1"}},
        {"importes: texto no numerico lee 0", "IM", {"0,5", "abc", "-0,5"}, {"-0,5", "abc", "0,5"}},
        {"importes: punto decimal", "IM", {"10.5", "10.25", "9"}, {"9", "10.25", "10.5"}},
        {"textos: 10 antes que 9", "STR", {"9", "10"}, {"10", "9"}},
        {"textos: mayusculas antes", "STR", {"arriba", "Zubia"}, {"Zubia", "arriba"}},
        {"textos: acento tras z", "STR", {"\xc3\x81", "z", "a"}, {"a", "z", "\xc3\x81"}},
        {"textos: prefijo y vacio primero", "STR", {"abc", "", "ab"}, {"", "ab", "abc"}},
        {"im en minusculas no es importe", "im", {"9", "10"}, {"10", "9"}},
        {"tipo vacio es texto", "", {"9", "10"}, {"10", "9"}},
    };
    Plataforma::GuionDialogosActivo guion;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Sorted(c.tipo, c.entrada, false), c.ascendente);
        // The mirror holds only because no case has two equal keys; equal rows need not come out
        // in reversed order.
        QStringList desc = c.ascendente;
        std::reverse(desc.begin(), desc.end());
        EXPECT_EQ(Sorted(c.tipo, c.entrada, true), desc);
    }
    // Amounts that are empty or not numeric count as 0 without a message.
    EXPECT_TRUE(guion->cajas.empty());
}

// With fewer than two rows there is nothing to compare, so the collection is left alone: the same
// row object and its key K1 are still there, unlike after a real sort.
TEST(clsOrdenacion, VacioYUnoQuedanIntactosConSuClave) {
    Plataforma::GuionDialogosActivo guion;
    Coleccion vacia;
    clsOrdenacion().Ordenar(vacia, "IMP", 2, false);
    EXPECT_EQ(vacia.Count(), 0);
    Coleccion una = Filas({"x"});
    const auto fila = una.Item(1).colValor();
    clsOrdenacion().Ordenar(una, "STR", 2, true);
    ASSERT_EQ(una.Count(), 1);
    EXPECT_EQ(una.Item(1).colValor(), fila);
    EXPECT_EQ(una.strClave(1), QStringLiteral("K1"));
    // Not even a bad column is looked at.
    clsOrdenacion().Ordenar(una, "STR", 9, false);
    EXPECT_TRUE(guion->cajas.empty());
}

// The two rows hold equal keys, so only the row objects can tell them apart. Their exchange is a
// fixed result in both directions, as when a heap sort moves its first element to the end. The
// sorted collection also has no keys, so callers must not look rows up by key after sorting.
TEST(clsOrdenacion, DosFilasIgualesSalenIntercambiadasYSinClave) {
    for (bool booDesc : {false, true}) {
        Coleccion col = Filas({"igual", "igual"});
        const auto f1 = col.Item(1).colValor();
        const auto f2 = col.Item(2).colValor();
        clsOrdenacion().Ordenar(col, "STR", 2, booDesc);
        ASSERT_EQ(col.Count(), 2);
        EXPECT_EQ(col.Item(1).colValor(), f2);
        EXPECT_EQ(col.Item(2).colValor(), f1);
        EXPECT_TRUE(col.strClave(1).isEmpty());
        EXPECT_TRUE(col.strClave(2).isEmpty());
        EXPECT_FALSE(col.booExiste(QStringLiteral("K1")));
    }
}

TEST(clsOrdenacion, MuchasFilasQuedanOrdenadasComoConOtroAlgoritmo) {
    // The fixed seed gives the same amounts on each run, so a failure can be repeated.
    std::mt19937 azar(20051231);
    std::uniform_int_distribution<int> importe(-50000, 50000);
    QStringList claves;
    for (int i = 0; i < 500; ++i) {
        const int c = importe(azar);
        // The amount is built from hundredths with two padded digits: 1234 gives "12,34" and 5
        // gives "0,05".
        claves << QStringLiteral("%1,%2").arg(c / 100).arg(std::abs(c % 100), 2, 10, QLatin1Char('0'));
    }
    // The oracle: the values as the C library reads them, sorted by the standard library.
    std::vector<double> esperado;
    // The loop takes a copy of each text because replace changes it in place, and claves is still
    // needed for the sorts.
    for (QString s : claves)
        esperado.push_back(s.replace(u',', u'.').toDouble());
    std::sort(esperado.begin(), esperado.end());
    for (bool booDesc : {false, true}) {
        Coleccion col = Filas(claves);
        clsOrdenacion().Ordenar(col, "IMP", 2, booDesc);
        std::vector<double> obtenido;
        for (QString s : Claves(col))
            obtenido.push_back(s.replace(u',', u'.').toDouble());
        std::vector<double> e = esperado;
        if (booDesc) std::reverse(e.begin(), e.end());
        // Values are compared, not rows, since two equal amounts may come out in either order.
        EXPECT_EQ(obtenido, e);
        // The names travel with their keys.
        QStringList pares;
        for (const Variante& v : col)
            pares << v.colValor()->Item(1).strCStr() + u'=' + v.colValor()->Item(2).strCStr();
        QStringList originales;
        for (int i = 0; i < claves.size(); ++i)
            originales << QStringLiteral("f%1=").arg(i + 1) + claves[i];
        // Order no longer matters here. Both lists are sorted to show that each name still goes
        // with its own key and that no row was lost or repeated.
        pares.sort();
        originales.sort();
        EXPECT_EQ(pares, originales);
    }
}

TEST(clsOrdenacion, UnaClaveIlegibleFallaCadaComparacionConSuCajaYElOrdenTermina) {
    Plataforma::GuionDialogosActivo guion;
    // A column beyond the rows: every comparison fails and is shown; the sort still ends.
    Coleccion col = Filas({"c", "a", "b"});
    clsOrdenacion().Ordenar(col, "STR", 3, false);
    EXPECT_EQ(col.Count(), 3);
    ASSERT_FALSE(guion->cajas.empty());
    for (const auto& c : guion->cajas) {
        EXPECT_EQ(c.strTitulo, QString::fromUtf8("Método de ordenación del montículo:Criba"));
        EXPECT_EQ(c.strTexto, QString::fromUtf8("Subíndice fuera del intervalo"));
    }
    // With no readable key the final order means nothing, so only the set of rows is checked.
    QStringList nombres = Claves(col, 1);
    nombres.sort();
    EXPECT_EQ(nombres, QStringList({"f1", "f2", "f3"}));

    // A row that is no collection and a Null key: the others still sort around them.
    guion->cajas.clear();
    Coleccion mixta = Filas({"b", "a"});
    mixta.booAgregar(Variante(QStringLiteral("no es una fila")));
    auto nula = Coleccion::Nueva();
    nula->booAgregar(Variante(QStringLiteral("n")));
    nula->booAgregar(Variante::Nulo());
    mixta.booAgregar(Variante(nula));
    clsOrdenacion().Ordenar(mixta, "STR", 2, false);
    EXPECT_EQ(mixta.Count(), 4);
    QStringList textos;
    // How many comparisons meet a bad row depends on the path of the sort, so the test looks for
    // each message and not for a number of boxes.
    for (const auto& c : guion->cajas)
        textos << c.strTexto;
    EXPECT_TRUE(textos.contains(QString::fromUtf8("El objeto no admite esta propiedad o método")));
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Uso no válido de Null")));
}
