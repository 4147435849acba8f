// The text conventions of the checks against the general routines they stand for.
#include "ApoyoGesVal.h"
#include "BFG_STR.h"
#include "Texto.h"
#include "UtilGesVal.h"

using namespace ApoyoGesVal;

namespace {

// Samples on which two routines could easily disagree: tabs beside blanks, letters such as ß and ﬁ
// whose full upper case is longer, and a character outside the basic plane.
const char* const textos[] = {
    "",
    " ",
    "   ",
    "a",
    " a ",
    "A",
    "ab  cd",
    "  garcía  lópez juan ",
    "ÑANDÚ ñandú",
    "straße",
    "\tb\t",
    "x y\tz",
    "  1 2  3 ",
    "ǆemal",
    "\xF0\x9D\x90\x80 a",
    "ÿ",
    "µ",
    "ﬁ",
    "K_01",
    "mark s",
};

} // namespace

// The expected text is computed by the general routines, so the shortcut is held to them and not
// to fixed literals.
TEST(TextoGesVal, MayusculasRecortadasComoUCaseDeTrim) {
    for (const char* t : textos) {
        const QString s = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        EXPECT_EQ(ZJ05_GesVal::Util::strMayusRecortado(s),
                  Plataforma::Texto::UCase(Plataforma::Texto::Trim(s)));
    }
}

TEST(TextoGesVal, PalabrasComoLaDescomposicionDelNombreRecortado) {
    for (const char* t : textos) {
        const QString s = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        Plataforma::Coleccion partes;
        BFG_STR::DescomponerCadena(Plataforma::Texto::Trim(s), QStringLiteral(" "), partes, 0, true, false);
        EXPECT_EQ(Acceso::Palabras(s), partes.Count());
    }
    // Only blanks separate words, and a run of them counts once; a tab does not, so the next name
    // is a single word.
    EXPECT_EQ(Acceso::Palabras(QStringLiteral("  GARCIA   LOPEZ JUAN ")), 3);
    EXPECT_EQ(Acceso::Palabras(QStringLiteral("GARCIA\tLOPEZ")), 1);
}
