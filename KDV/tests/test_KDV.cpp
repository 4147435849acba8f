/*
 * Runs the staged KDV program as a real child process and checks its exit code and error output.
 * The fixture prepares a temporary program folder, with blanks in its name, holding an INI file.
 * The tests launch through EjecutarProceso with the options of Captura and compare the result it
 * returns; one first splits a whole command line into program and arguments.
 */
#include "Proceso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Plataforma;

namespace {

const QString kKDV = QStringLiteral(ZJ_STAGE_DIR "/KDV");

// Without captured output the tests could not compare baErrores; the limit of 30 seconds keeps a
// hung program from blocking the run.
OpcionesProceso Captura() {
    OpcionesProceso o;
    o.booCapturarSalida = true;
    o.intLimiteMs = 30000;
    return o;
}

class KDVTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without the
    // program or the INI file.
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(kKDV).isExecutable()) << "the build stages KDV first";
        ASSERT_TRUE(tmp.isValid());
        carpetaPrograma = tmp.filePath("Carpeta de programa");
        ASSERT_TRUE(QDir().mkpath(carpetaPrograma));
        ini = carpetaPrograma + "/PAZ83_2005.INI";
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // KDV checks only that the file exists and is readable, so this content does not affect
        // its result.
        f.write("[KDV]\r\nArchivoKDV=" + (carpetaPrograma + "/PAZ83_2005.KDV").toUtf8() + "\r\n");
    }
    QTemporaryDir tmp;
    QString carpetaPrograma, ini;
};

TEST_F(KDVTest, TerminaBienConElFicheroINI) {
    const ResultadoProceso r = EjecutarProceso(kKDV, {ini}, Captura());
    EXPECT_TRUE(r.booCorrecto()) << r.strError.toStdString() << r.baErrores.toStdString();
    EXPECT_TRUE(r.baErrores.isEmpty());
}

TEST_F(KDVTest, LineaDeOrdenesDelArranqueConBlancos) {
    // As the start-up builds it: program folder + KDV, one blank, the INI path.
    const QString kdv = carpetaPrograma + "/KDV";
    // The copy puts blanks in the program path as well as in the argument, and the line has no
    // quotes, so cutting at the first blank would break it.
    ASSERT_TRUE(QFile::copy(kKDV, kdv));
    QString programa, error;
    QStringList args;
    ASSERT_TRUE(booPartirLineaComandos(kdv + " " + ini, programa, args, error)) << error.toStdString();
    EXPECT_EQ(programa, kdv);
    EXPECT_EQ(args, QStringList{ini});
    OpcionesProceso o = Captura();
    o.espera = EsperaProceso::ConEventos;
    const ResultadoProceso r = EjecutarProceso(programa, args, o);
    EXPECT_TRUE(r.booCorrecto()) << r.strError.toStdString() << r.baErrores.toStdString();
}

// A folder counts as a missing file because KDV asks isFile, and an empty argument gets the usage
// text, just like none or two.
TEST_F(KDVTest, FallaConUnMensajeSiElFicheroNoVale) {
    struct Caso {
        QStringList args;
        QByteArray mensaje;
    } casos[] = {
        {{carpetaPrograma + "/NOEXISTE.INI"},
         "KDV: no existe el fichero '" + (carpetaPrograma + "/NOEXISTE.INI").toUtf8() + "'\n"},
        {{carpetaPrograma}, "KDV: no existe el fichero '" + carpetaPrograma.toUtf8() + "'\n"},
        {{}, "Uso: KDV <fichero INI>\n"},
        {{""}, "Uso: KDV <fichero INI>\n"},
        {{ini, ini}, "Uso: KDV <fichero INI>\n"},
    };
    for (const auto& c : casos) {
        const ResultadoProceso r = EjecutarProceso(kKDV, c.args, Captura());
        // A refusal is still a normal run: the program starts, ends by itself and returns 1.
        EXPECT_TRUE(r.booIniciado);
        EXPECT_TRUE(r.booTerminado);
        EXPECT_FALSE(r.booAbortado);
        EXPECT_EQ(r.intCodigoSalida, 1) << c.args.join('|').toStdString();
        EXPECT_EQ(r.baErrores, c.mensaje);
    }
}

// Nothing was copied to the folder, so the error comes from the launcher in strError, not from
// KDV's own output.
TEST_F(KDVTest, ProgramaAusenteNoSeInicia) {
    const ResultadoProceso r = EjecutarProceso(carpetaPrograma + "/KDV", {ini}, Captura());
    EXPECT_FALSE(r.booIniciado);
    EXPECT_EQ(r.strError, "No se encuentra el programa '" + carpetaPrograma + "/KDV'.");
}

} // namespace
