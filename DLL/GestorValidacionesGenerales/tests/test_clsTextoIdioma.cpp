// Texts per language.
#include "clsTextoIdioma.h"

#include <gtest/gtest.h>

using ZJ05_ZERARUVI40::clsTextoIdioma;

// Pins the lookup rules: an unknown language gives an empty text rather than an error, the case of
// the code does not matter, and Add trims blanks around the text but keeps those inside it.
TEST(clsTextoIdioma, OneTextPerLanguage) {
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_TRUE(t.strTexto(QStringLiteral("ES")).isEmpty());
    t.Add(QStringLiteral("ES"), QStringLiteral("  Año de la declaración  "));
    EXPECT_EQ(t.intCount(), 1);
    EXPECT_EQ(t.strTexto(QStringLiteral("ES")), QStringLiteral("Año de la declaración"));
    EXPECT_EQ(t.strTexto(QStringLiteral("es")), QStringLiteral("Año de la declaración"));
    t.Add(QStringLiteral("EU"), QStringLiteral("Aitorpenaren urtea"));
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto(QStringLiteral("EU")), QStringLiteral("Aitorpenaren urtea"));
    EXPECT_TRUE(t.strTexto(QStringLiteral("FR")).isEmpty());
}

// A second Add whose code differs only in case is dropped without a sign: the count stays at 1 and
// "primero" is kept.
TEST(clsTextoIdioma, TheFirstTextOfALanguageStays) {
    clsTextoIdioma t;
    t.Add(QStringLiteral("ES"), QStringLiteral("primero"));
    t.Add(QStringLiteral("es"), QStringLiteral("segundo"));
    EXPECT_EQ(t.intCount(), 1);
    EXPECT_EQ(t.strTexto(QStringLiteral("ES")), QStringLiteral("primero"));
    // Codes are kept as given: blanks are part of the code; an empty code is ignored.
    t.Add(QStringLiteral(" ES"), QStringLiteral("tercero"));
    EXPECT_EQ(t.strTexto(QStringLiteral(" es")), QStringLiteral("tercero"));
    t.Add(QString(), QStringLiteral("nada"));
    // The two are "ES" and " ES" with its blank; the null code added nothing.
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_TRUE(t.strTexto(QString()).isEmpty());
}
