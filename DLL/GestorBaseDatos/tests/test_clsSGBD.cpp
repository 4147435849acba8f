// The SELECT texts that the engine wrapper composes.
#include "ApoyoBD.h"
#include "clsSGBD.h"

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::Coleccion;

// Compares whole texts, blanks included, so a change in how the pieces are joined shows up here.
TEST(clsSGBD, TextosDeLaSELECTCompuesta) {
    struct Caso {
        QStringList campos, tablas;
        const char* where;
        QStringList orden;
        const char* esperado;
    };
    // With no filter its place still leaves a blank, hence the two blanks before ORDER BY in the
    // first case; with no order either, the text ends at the table. A filter of blanks counts as
    // none. Names are bracketed, but the filter goes in as written.
    const Caso casos[] = {
        {{"OBJETO", "ORDEN"},
         {"OBJETOS"},
         "",
         {"OBJETO", "ORDEN"},
         "SELECT DISTINCT [OBJETO],[ORDEN] FROM [OBJETOS]  ORDER BY [OBJETO],[ORDEN]"},
        {{"A", "B"}, {"T"}, "", {}, "SELECT DISTINCT [A],[B] FROM [T]"},
        {{"A"}, {"T"}, "   ", {}, "SELECT DISTINCT [A] FROM [T]"},
        {{"A"},
         {"T", "U"},
         "[A]='x' AND [B]=5",
         {},
         "SELECT DISTINCT [A] FROM [T],[U] WHERE [A]='x' AND [B]=5"},
        {{"A"}, {"T"}, "[A]='x'", {"B"}, "SELECT DISTINCT [A] FROM [T] WHERE [A]='x' ORDER BY [B]"},
        {{"Nombre con blanco"}, {"Tabla"}, "", {}, "SELECT DISTINCT [Nombre con blanco] FROM [Tabla]"},
    };
    Plataforma::GuionDialogosActivo guion;
    clsSGBD sgbd;
    for (const Caso& c : casos) {
        // Starts false in each case, so the true expected below must have been set by the call.
        bool booCorrecto = false;
        EXPECT_EQ(sgbd.strConstruirSELECT(Nombres(c.campos), Nombres(c.tablas), U(c.where), Nombres(c.orden),
                                          booCorrecto),
                  U(c.esperado));
        EXPECT_TRUE(booCorrecto);
    }
    bool booCorrecto = false;
    // An empty collection gives an empty list and is not an error: no box appears.
    EXPECT_EQ(sgbd.strListaCampos(Coleccion(), booCorrecto), QString());
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(clsSGBD, UnNombreQueCerrariaLosCorchetesSeRehusa) {
    Plataforma::GuionDialogosActivo guion;
    clsSGBD sgbd;
    bool booCorrecto = true;
    // The ] in the table name would end its brackets early. The whole SELECT is withheld, not just
    // that name, and the flag, true beforehand, must turn false.
    EXPECT_EQ(sgbd.strConstruirSELECT(Nombres({"A"}), Nombres({"T] ; DROP TABLE [X"}), QString(), Coleccion(),
                                      booCorrecto),
              QString());
    EXPECT_FALSE(booCorrecto);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Lista Campos"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
}
