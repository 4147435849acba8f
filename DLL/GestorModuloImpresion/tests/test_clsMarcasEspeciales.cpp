/*
 * Checks the one-letter mark chosen from two flags and an origin text, through a table of cases.
 */
#include "clsMarcasEspeciales.h"

#include "Impresion.h"

#include <gtest/gtest.h>

using ZJM05_GESMI::clsMarcasEspeciales;

TEST(MarcaEstadistica, Tabla) {
    struct Caso {
        bool booQvs;
        const char* origen;
        bool booImportado;
        const char* marca;
    } casos[] = {
        {false, "C", true, "M"},   {false, "I", false, "M"}, {false, "", true, "M"}, {true, "C", true, "U"},
        {true, " c ", false, "V"}, {true, "I", true, "W"},   {true, "", false, "X"}, {true, "CC", false, "X"},
    };
    const clsMarcasEspeciales m;
    // With booQvs false each case gives M. With it true, " c " gives V, while CC gives X like an
    // empty origin.
    for (const Caso& c : casos)
        EXPECT_EQ(m.strMarcaEstadistica(c.booQvs, QString::fromUtf8(c.origen), c.booImportado), c.marca)
            << c.booQvs << " '" << c.origen << "' " << c.booImportado;
}
