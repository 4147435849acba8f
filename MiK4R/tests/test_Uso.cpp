// The module is a program of its own: run the staged binary.
#include "Proceso.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

namespace {
// The adjacent string literals are joined at compile time, so ZJ_STAGE_DIR has to be defined as a
// literal by the build.
const QString kPrograma = QStringLiteral(ZJ_STAGE_DIR "/MK4R/ZJMK4R05");
}

TEST(ZJMK4R05Uso, SinParametrosMuestraElUsoYFalla) {
    auto r = Plataforma::EjecutarProceso(kPrograma, {});
    // Stops here if the process could not start, since its exit code would then say nothing about
    // the program.
    ASSERT_TRUE(r.booIniciado);
    EXPECT_TRUE(r.booTerminado);
    EXPECT_EQ(r.intCodigoSalida, 1);
}

TEST(ZJMK4R05Uso, FicheroDeParametrosInexistenteFalla) {
    auto r = Plataforma::EjecutarProceso(kPrograma, {QStringLiteral("/no/existe/PAR.TXT")});
    ASSERT_TRUE(r.booIniciado);
    EXPECT_TRUE(r.booTerminado);
    EXPECT_EQ(r.intCodigoSalida, 1);
}
