// The presence lock when the database file is replaced (a fresh copy moved over it) while this
// process holds it open: no connection is granted on the new file beside the ones on the old.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "BloqueoPresencia.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;

namespace {

const char* ESQUEMA = "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"
                      "INSERT INTO PERSONAS VALUES ('A1', 'ANTES');";

class Sustitucion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ruta = strCrearBD(dir, QStringLiteral("PAZ83W05.MDB"), QString::fromLatin1(ESQUEMA));
        nueva = strCrearBD(dir, QStringLiteral("nueva.tmp"),
                           QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"
                                          "INSERT INTO PERSONAS VALUES ('A1', 'NUEVA');"));
    }
    void TearDown() override { Plataforma::EstablecerIdiomaDialogos(QStringLiteral("C")); }

    void Sustituir() {
        ASSERT_EQ(::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(ruta).constData()), 0);
    }

    QTemporaryDir dir;
    QString ruta, nueva;
    MotorBD motor;
};

TEST_F(Sustitucion, OtraConexionSeRehusaMientrasSigueAbiertaLaDelFicheroAnterior) {
    ErrorBD error;
    auto abierta = motor.AbrirBaseDatos(ruta, false, false, error);
    ASSERT_TRUE(abierta) << error.strDescripcion.toStdString();
    Sustituir();
    EXPECT_TRUE(BloqueoPresencia::booSustituida(ruta));

    const struct {
        const char* nombre;
        bool booExclusiva, booSoloLectura;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {"compartida", false, false, "C", "ha sido sustituida por otro archivo"},
        {"exclusiva", true, false, "C", "ha sido sustituida por otro archivo"},
        {"de lectura", false, true, "E", "beste fitxategi batekin ordezkatu da"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Plataforma::EstablecerIdiomaDialogos(QString::fromLatin1(c.idioma));
        ErrorBD e;
        EXPECT_FALSE(motor.AbrirBaseDatos(ruta, c.booExclusiva, c.booSoloLectura, e));
        EXPECT_TRUE(e.strDescripcion.contains(QString::fromUtf8(c.texto))) << e.strDescripcion.toStdString();
        EXPECT_TRUE(e.strDescripcion.contains(ruta)) << e.strDescripcion.toStdString();
    }
    Plataforma::EstablecerIdiomaDialogos(QStringLiteral("C"));
    // The open one still reads the file it locked.
    auto r = abierta->AbrirResultado(QStringLiteral("SELECT NOMBRE FROM PERSONAS"), error);
    ASSERT_TRUE(r) << error.strDescripcion.toStdString();
    EXPECT_EQ(r->strTexto(0), QStringLiteral("ANTES"));
    r.reset();
    // A save into it is refused (the engine writes no file that has been moved), with that cause.
    EXPECT_FALSE(abierta->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'PERDIDO'"), error));
    EXPECT_TRUE(error.strDescripcion.contains(QStringLiteral("sustituida")))
        << error.strDescripcion.toStdString();
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT NOMBRE FROM PERSONAS;")).trimmed(),
              QStringLiteral("NUEVA"));

    // Once closed, the file the path names is opened, shared or exclusive.
    abierta->Cerrar();
    EXPECT_FALSE(BloqueoPresencia::booSustituida(ruta));
    auto otra = motor.AbrirBaseDatos(ruta, true, false, error);
    ASSERT_TRUE(otra) << error.strDescripcion.toStdString();
    r = otra->AbrirResultado(QStringLiteral("SELECT NOMBRE FROM PERSONAS"), error);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->strTexto(0), QStringLiteral("NUEVA"));
}

// A file removed, not replaced, is said as missing, as before.
TEST_F(Sustitucion, FicheroBorradoNoEsSustituido) {
    ErrorBD error;
    auto abierta = motor.AbrirBaseDatos(ruta, false, false, error);
    ASSERT_TRUE(abierta);
    ASSERT_TRUE(QFile::remove(ruta));
    EXPECT_FALSE(BloqueoPresencia::booSustituida(ruta));
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, false, false, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngFICHERO_NO_ENCONTRADO);
}

} // namespace
