// The collection wrapper: keys and positions of its items.
#include "clsColeccion.h"

#include <gtest/gtest.h>

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_ZERARUVI40::clsColeccion;

namespace {

// Exercises clsColeccion as an ordered list whose items may also carry a key. Most cases start
// from the three items of Llenar, where the middle one has no key, so that positions and keys
// cannot be confused. Items walks the collection with a range loop and returns the texts in order,
// which lets a test compare the whole content after additions and removals. Lookups that find
// nothing give 0, an empty text or an empty Variante.
QStringList Items(const clsColeccion& col) {
    QStringList lst;
    for (const Variante& v : col)
        lst << v.strValor();
    return lst;
}

// A, B and C under the keys a, none and c.
void Llenar(clsColeccion& col) {
    col.Add(Variante(QStringLiteral("A")), QStringLiteral("a"));
    col.Add(Variante(QStringLiteral("B")));
    col.Add(Variante(QStringLiteral("C")), QStringLiteral("c"));
}

} // namespace

TEST(clsColeccion, NewCollectionIsEmpty) {
    clsColeccion col;
    EXPECT_EQ(col.lngCount(), 0);
    EXPECT_TRUE(col.strClave(1).isEmpty());
    EXPECT_EQ(col.lngIndice(QStringLiteral("x")), 0);
    EXPECT_TRUE(col.Item(QStringLiteral("x")).booEsVacio());
    EXPECT_TRUE(col.Item(int32_t(1)).booEsVacio());
    EXPECT_TRUE(Items(col).isEmpty());
}

TEST(clsColeccion, KeysAndPositions) {
    clsColeccion col;
    Llenar(col);
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(col.strClave(1), QStringLiteral("a"));
    // An item without key gives the same empty text as positions 0 and 4 below, so only lngCount
    // tells whether a position is in use.
    EXPECT_EQ(col.strClave(2), QString());
    EXPECT_EQ(col.strClave(3), QStringLiteral("c"));
    EXPECT_EQ(col.strClave(0), QString());
    EXPECT_EQ(col.strClave(4), QString());
    EXPECT_EQ(col.lngIndice(QStringLiteral("c")), 3);
    // The stored key is c, so this match shows that the search ignores case.
    EXPECT_EQ(col.lngIndice(QStringLiteral("C")), 3);
    // An empty key finds nothing, even though B at position 2 was added without one.
    EXPECT_EQ(col.lngIndice(QString()), 0);
    EXPECT_EQ(col.Item(QStringLiteral("c")).strValor(), QStringLiteral("C"));
    EXPECT_EQ(col[int32_t(3)].strValor(), QStringLiteral("C"));
    EXPECT_EQ(col[int16_t(2)].strValor(), QStringLiteral("B"));
    // A floating-point index is accepted too and names the same item as the integer 2.
    EXPECT_EQ(col[2.0].strValor(), QStringLiteral("B"));
    EXPECT_EQ(Items(col), (QStringList{"A", "B", "C"}));
}

TEST(clsColeccion, DuplicateAndBlankKeys) {
    clsColeccion col;
    Llenar(col);
    // The key A equals the existing a when case is ignored, so Add drops the new item silently:
    // the count stays 3 and the old value remains.
    col.Add(Variante(QStringLiteral("otra")), QStringLiteral("A"));
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(col.Item(QStringLiteral("a")).strValor(), QStringLiteral("A"));
    // A key made only of blanks counts as no key, so the item is still added, as number 4.
    col.Add(Variante(QStringLiteral("D")), QStringLiteral("   "));
    EXPECT_EQ(col.lngCount(), 4);
    EXPECT_EQ(col.strClave(4), QString());
    // A key is stored as given, not trimmed.
    col.Add(Variante(QStringLiteral("E")), QStringLiteral(" e "));
    EXPECT_EQ(col.strClave(5), QStringLiteral(" e "));
    // Case is ignored but blanks are not: " E " finds " e ", while "e" does not.
    EXPECT_EQ(col.lngIndice(QStringLiteral(" E ")), 5);
    EXPECT_EQ(col.lngIndice(QStringLiteral("e")), 0);
}

TEST(clsColeccion, ObjectsAreShared) {
    clsColeccion col;
    auto colInterna = Coleccion::Nueva();
    col.Add(Variante(colInterna), QStringLiteral("interna"));
    // The inner collection grows after it was stored, and the item sees the change because both
    // point to the same object.
    colInterna->booAgregar(Variante(int32_t(7)));
    EXPECT_EQ(col.Item(QStringLiteral("interna")).colValor(), colInterna);
    EXPECT_EQ(col.Item(QStringLiteral("interna")).colValor()->Count(), 1);
}

TEST(clsColeccion, RemoveKeepsKeysAndPositionsTogether) {
    clsColeccion col;
    Llenar(col);
    col.Remove(QStringLiteral("zz")); // not there
    // Position 9 is out of range; like the unknown key above, it leaves the three items alone.
    col.Remove(int32_t(9));
    EXPECT_EQ(col.lngCount(), 3);
    col.Remove(QStringLiteral("C")); // the last item added with a key
    EXPECT_EQ(col.lngCount(), 2);
    EXPECT_EQ(col.lngIndice(QStringLiteral("c")), 0);
    EXPECT_TRUE(col.strClave(3).isEmpty());
    EXPECT_TRUE(col.Item(QStringLiteral("c")).booEsVacio());
    EXPECT_EQ(Items(col), (QStringList{"A", "B"}));

    // An earlier removal moves the later items down with their keys.
    clsColeccion otra;
    Llenar(otra);
    // Taking out position 1 moves B from 2 to 1 and C from 3 to 2, so the index kept for key c has
    // to move as well.
    otra.Remove(QStringLiteral("a"));
    EXPECT_EQ(otra.lngIndice(QStringLiteral("c")), 2);
    EXPECT_EQ(otra.strClave(2), QStringLiteral("c"));
    EXPECT_EQ(otra.strClave(1), QString());
    // An item without key is removed by its position.
    otra.Remove(int32_t(1));
    EXPECT_EQ(Items(otra), QStringList{"C"});
    // C has moved down once more, from 2 to 1, after the removal of B.
    EXPECT_EQ(otra.lngIndice(QStringLiteral("c")), 1);
    otra.Remove(QStringLiteral("c"));
    EXPECT_EQ(otra.lngCount(), 0);
}

TEST(clsColeccion, ClearStartsAgainFromOne) {
    clsColeccion col;
    Llenar(col);
    col.Clear();
    EXPECT_EQ(col.lngCount(), 0);
    EXPECT_EQ(col.lngIndice(QStringLiteral("a")), 0);
    // Add would refuse this item as a duplicate if Clear left the old keys behind.
    col.Add(Variante(QStringLiteral("X")), QStringLiteral("a")); // the key is free again
    EXPECT_EQ(col.lngIndice(QStringLiteral("a")), 1);
    EXPECT_EQ(col.strClave(1), QStringLiteral("a"));
}
