/*
 * Checks the text search, the emptying and the key lookup of BFG_COL, the last two against real
 * Plataforma collections. Each test fills its own collection, so no state passes from one to the
 * next. The lookup test asks for keys first and rereads the items afterwards, which shows that a
 * query leaves the contents alone.
 */
#include "BFG_COL.h"

#include "Impresion.h"

#include <gtest/gtest.h>

using namespace BFG_COL;
using Plataforma::Coleccion;
using Plataforma::Variante;

TEST(BFG_COL, ContieneTexto) {
    EXPECT_TRUE(booContieneTexto(QStringLiteral("abcdef"), QStringLiteral("cd")));
    EXPECT_FALSE(booContieneTexto(QStringLiteral("abcdef"), QStringLiteral("CD"))); // exact
    EXPECT_TRUE(booContieneTexto(QStringLiteral("abc"), QString()));
    // An empty text contains nothing, not even another empty text, whereas "abc" on the line above
    // does contain it.
    EXPECT_FALSE(booContieneTexto(QString(), QString()));
    EXPECT_FALSE(booContieneTexto(QString(), QStringLiteral("a")));
    EXPECT_FALSE(booContieneTexto(QStringLiteral("ab"), QStringLiteral("abc")));
    EXPECT_TRUE(booContieneTexto(QStringLiteral("año"), QStringLiteral("ñ")));
}

TEST(BFG_COL, VaciarColeccion) {
    Coleccion col;
    for (int i = 0; i < 1000; ++i)
        col.booAgregar(Variante(int32_t(i)), QStringLiteral("K_%1").arg(i));
    VaciarColeccion(col);
    EXPECT_EQ(col.Count(), 0);
    EXPECT_FALSE(col.booExiste(QStringLiteral("K_1")));
    // The keys are free again.
    EXPECT_TRUE(col.booAgregar(Variante(int32_t(1)), QStringLiteral("K_1")));
    VaciarColeccion(col);
    // The second call gets a collection that is already empty and must leave the count at 0.
    VaciarColeccion(col);
    EXPECT_EQ(col.Count(), 0);
}

TEST(BFG_COL, ExisteClaveNoCambiaLaColeccion) {
    Coleccion col;
    col.booAgregar(Variante(QStringLiteral("uno")), QStringLiteral("K_1"));
    col.booAgregar(Variante(QStringLiteral("sin clave")));
    col.booAgregar(Variante(QStringLiteral("eñe")), QStringLiteral("ÑANDÚ"));

    // Lookup trims the key and ignores case, accented letters included: " k_1 " finds "K_1" and
    // "ñandú" finds "ÑANDÚ".
    EXPECT_TRUE(booExisteClave(QStringLiteral(" k_1 "), col));
    EXPECT_TRUE(booExisteClave(QStringLiteral("K_1"), col));
    EXPECT_TRUE(booExisteClave(QStringLiteral("ñandú"), col));
    EXPECT_FALSE(booExisteClave(QStringLiteral("K_2"), col));
    EXPECT_FALSE(booExisteClave(QString(), col));
    EXPECT_FALSE(booExisteClave(QStringLiteral("   "), col));

    ASSERT_EQ(col.Count(), 3);
    EXPECT_EQ(col.Item(1).strValor(), QStringLiteral("uno"));
    EXPECT_EQ(col.Item(2).strValor(), QStringLiteral("sin clave"));
    EXPECT_EQ(col.Item(3).strValor(), QStringLiteral("eñe"));
    EXPECT_EQ(col.strClave(1), QStringLiteral("K_1"));
}
