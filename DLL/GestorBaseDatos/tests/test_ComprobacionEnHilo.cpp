// The full check that a large file's first write waits for: made on a connection of its own in another
// thread while the write tells the program's observer that it waits, or ahead of the write in the
// background, whose result the write then finds; stopped, the check is given back and the next
// write makes it. Damage is told by the sqlite3 tool first, and nothing is written into a damaged file.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "ComprobacionEnHilo.h"
#include "DanosBD.h"
#include "EsperaComprobacion.h"
#include "IntegridadFicheros.h"
#include "MotorBD.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace ApoyoBD;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ComprobacionEnHilo;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::EsperaComprobacion;
using ZJ05_GESBAS::IdFichero;
using ZJ05_GESBAS::IntegridadFicheros;
using ZJ05_GESBAS::MotorBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;
using EstadoFichero = IntegridadFicheros::Estado;
using Resultado = ComprobacionEnHilo::Resultado;

namespace {

// Persons and their lines, each table with an index of its own beside its key: several pages of each.
QString strGuion() {
    QString s = QStringLiteral(
        "CREATE TABLE PERSONAS (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
        "CREATE INDEX PERSONAS_NOMBRE ON PERSONAS (NOMBRE);"
        "CREATE TABLE LINEAS (NIF TEXT NOT NULL, NUMERO INTEGER NOT NULL, IMPORTE NUMERIC, "
        "PRIMARY KEY (NIF, NUMERO));"
        "CREATE INDEX LINEAS_IMPORTE ON LINEAS (IMPORTE);"
        // Small enough for one page of its key's index.
        "CREATE TABLE CLAVES (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
        "INSERT INTO CLAVES VALUES ('22222222J', 'ZUBIA'), ('33333333P', 'ARANA');"
        "INSERT INTO PERSONAS VALUES ('22222222J', 'ZUBIA');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "INSERT INTO PERSONAS SELECT printf('%08dX', i), printf('PERSONA %d %.60c', i, 'a') FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO LINEAS SELECT '22222222J', i, i * 1.25 FROM n;");
    return s;
}

QByteArray Huella(const QString& strFichero) {
    QFile f(strFichero);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// What the program's observer is told, in order: 'E' (with the file), 'S' (with the time waited), 'T'.
class EsperaAnotada : public EsperaComprobacion {
public:
    struct Aviso {
        char tipo;
        int64_t lngMs;
        QString strRuta;
    };
    std::vector<Aviso> avisos;
    std::function<void(int64_t)> alSeguir;

    void Empezar(const QString& strRuta) override { avisos.push_back({'E', 0, strRuta}); }
    void Seguir(int64_t lngMs) override {
        avisos.push_back({'S', lngMs, QString()});
        if (alSeguir) alSeguir(lngMs);
    }
    void Terminar() override { avisos.push_back({'T', 0, QString()}); }

    // "E", then "S" as many times as told (one "S" standing for them all), then "T".
    std::string strForma() const {
        std::string s;
        for (const Aviso& a : avisos)
            if (s.empty() || a.tipo != 'S' || s.back() != 'S') s += a.tipo;
        return s;
    }
    // The times told, in order, grow.
    bool booTiemposCrecientes() const {
        int64_t lngAntes = -1;
        for (const Aviso& a : avisos) {
            if (a.tipo != 'S') continue;
            if (a.lngMs < lngAntes) return false;
            lngAntes = a.lngMs;
        }
        return true;
    }
    int64_t lngUltimo() const {
        for (auto it = avisos.rbegin(); it != avisos.rend(); ++it)
            if (it->tipo == 'S') return it->lngMs;
        return -1;
    }
};

class Comprobacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strBD = dir.filePath(QStringLiteral("BD.MDB"));
        // Every file is large here: none is checked at its open, every first write waits.
        lngLimite = BaseDatos::lngTamañoComprobacionCompleta();
        BaseDatos::EstablecerTamañoComprobacionCompleta(0);
        EsperaComprobacion::Establecer(&espera);
    }
    void TearDown() override {
        EsperaComprobacion::Establecer(nullptr);
        BaseDatos::EstablecerTamañoComprobacionCompleta(lngLimite);
    }
    void Nueva() {
        QFile::remove(strBD);
        strSqlite3(strBD, strGuion());
    }
    std::shared_ptr<BaseDatos> Abrir() {
        ErrorBD error;
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
        return dtb;
    }
    EstadoFichero Estado() const {
        QString strProblemas;
        return IntegridadFicheros::EstadoDe(IdFichero::De(strBD), strProblemas);
    }

    QTemporaryDir dir;
    QString strBD;
    qint64 lngLimite = 0;
    EsperaAnotada espera;
};

// A sound file, and damage the quick check does not see as well as damage it does.
struct Caso {
    const char* nombre;
    std::function<void(const QString&)> danar;
};
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"sana", nullptr},
        {"índices intercambiados",
         [](const QString& bd) {
             DanosBD::IntercambiarIndices(bd, "PERSONAS_NOMBRE", "sqlite_autoindex_PERSONAS_1");
         }},
        {"una clave cambiada en un índice",
         [](const QString& bd) {
             DanosBD::CambiarBytes(bd, "sqlite_autoindex_CLAVES_1", "22222222J", "22222222K");
         }},
        {"una página sobrescrita", [](const QString& bd) { DanosBD::SobrescribirPagina(bd, "LINEAS"); }},
    };
    return casos;
}

// The first write of a connection makes the file's check, told from before it begins to its end;
// a damaged file is refused with nothing written; the next write of any connection finds it known,
// makes no check and waits for nothing.
TEST_F(Comprobacion, LaPrimeraEscrituraHaceLaComprobacionYDiceQueEspera) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        Nueva();
        if (c.danar) c.danar(strBD);
        const bool booSana = !c.danar;
        ASSERT_EQ(DanosBD::Comprobacion(strBD, true) == QStringLiteral("ok"), booSana);
        const QByteArray bytAntes = Huella(strBD);
        auto a = Abrir();
        auto b = Abrir();
        ASSERT_TRUE(a && b);
        espera.avisos.clear();
        const int64_t lngAntes = IntegridadFicheros::lngTomadas();
        ErrorBD error;
        EXPECT_EQ(
            a->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A' WHERE NIF = '22222222J'"), error),
            booSana)
            << error.strDescripcion.toStdString();
        EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes + 1);
        EXPECT_EQ(espera.strForma().front(), 'E');
        EXPECT_EQ(espera.strForma().back(), 'T');
        EXPECT_TRUE(espera.strForma() == "ET" || espera.strForma() == "EST") << espera.strForma();
        EXPECT_EQ(espera.avisos.front().strRuta, strBD);
        EXPECT_TRUE(espera.booTiemposCrecientes());
        EXPECT_EQ(Estado(), booSana ? EstadoFichero::Sana : EstadoFichero::Dañada);
        if (!booSana) {
            EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
            EXPECT_TRUE(error.strDescripcion.contains(strBD)) << error.strDescripcion.toStdString();
        }
        espera.avisos.clear();
        EXPECT_EQ(
            b->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'B' WHERE NIF = '22222222J'"), error),
            booSana);
        EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes + 1) << "checked once";
        EXPECT_TRUE(espera.avisos.empty()) << espera.strForma();
        a->Cerrar();
        b->Cerrar();
        if (booSana)
            EXPECT_EQ(
                strSqlite3(strBD, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J';"))
                    .trimmed(),
                QStringLiteral("B"));
        else
            EXPECT_EQ(Huella(strBD), bytAntes) << "nothing is written into a damaged file";
    }
}

// A write that finds the file's check being made by another thread waits for its end, telling the
// observer again and again how long it has waited, and takes what that check found.
TEST_F(Comprobacion, UnaEscrituraEsperaLaComprobacionDeOtroHilo) {
    for (const bool booSana : {true, false}) {
        SCOPED_TRACE(booSana ? "sana" : "dañada");
        Nueva();
        auto dtb = Abrir();
        ASSERT_TRUE(dtb);
        const IdFichero id = IdFichero::De(strBD);
        bool booTomada = false;
        std::thread([&] {
            EstadoFichero e = EstadoFichero::SinComprobar;
            QString p;
            booTomada = IntegridadFicheros::booTomar(id, e, p);
        }).join();
        ASSERT_TRUE(booTomada);
        const int64_t lngAntes = IntegridadFicheros::lngTomadas();
        espera.avisos.clear();
        // The other check ends once the write has waited a while.
        espera.alSeguir = [&](int64_t lngMs) {
            if (lngMs >= 300 && Estado() == EstadoFichero::Comprobando)
                IntegridadFicheros::Anotar(id, booSana,
                                           booSana ? QString() : QStringLiteral("row 9 missing"));
        };
        ErrorBD error;
        EXPECT_EQ(dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A'"), error), booSana);
        espera.alSeguir = nullptr;
        EXPECT_EQ(espera.strForma(), "EST");
        EXPECT_TRUE(espera.booTiemposCrecientes());
        EXPECT_GE(espera.lngUltimo(), 300);
        EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes) << "the write took no check of its own";
        if (!booSana) {
            EXPECT_TRUE(error.strDescripcion.contains(QStringLiteral("row 9 missing")));
        }
        dtb->Cerrar();
    }
}

// A check ahead of the first write records what it found for every connection: the write then
// makes no check and waits for nothing, and a damaged file is refused with nothing written. A check
// ahead of a file already known is not made.
TEST_F(Comprobacion, LaComprobacionDeFondoValeParaLaPrimeraEscritura) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        Nueva();
        if (c.danar) c.danar(strBD);
        const bool booSana = !c.danar;
        const QByteArray bytAntes = Huella(strBD);
        auto dtb = Abrir();
        ASSERT_TRUE(dtb);
        const int64_t lngAntes = IntegridadFicheros::lngTomadas();
        {
            ComprobacionEnHilo fondo(strBD, IdFichero::De(strBD), ComprobacionEnHilo::Modo::DeFondo);
            while (!fondo.booEsperar(1000)) {
            }
            EXPECT_EQ(fondo.resultado(), booSana ? Resultado::Sana : Resultado::Dañada);
        }
        EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes + 1);
        EXPECT_EQ(Estado(), booSana ? EstadoFichero::Sana : EstadoFichero::Dañada);
        {
            ComprobacionEnHilo otra(strBD, IdFichero::De(strBD), ComprobacionEnHilo::Modo::DeFondo);
            while (!otra.booEsperar(1000)) {
            }
            EXPECT_EQ(otra.resultado(), Resultado::SinHacer);
        }
        espera.avisos.clear();
        ErrorBD error;
        EXPECT_EQ(dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A'"), error), booSana);
        EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes + 1) << "the first write did not pay it again";
        EXPECT_TRUE(espera.avisos.empty()) << espera.strForma();
        if (!booSana) {
            EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
        }
        dtb->Cerrar();
        if (!booSana) {
            EXPECT_EQ(Huella(strBD), bytAntes);
        }
    }
}

// Another connection holds the file locked, so that the check ahead of the first write waits for the
// lock (here for as long as it is held). Meanwhile it is a connection like any other: an exclusive
// open is refused. Stopped, it lets the file go at once and gives the check back, and the next write
// makes it; a write that comes while it waits waits for it instead.
TEST_F(Comprobacion, LaComprobacionDeFondoSeDetieneYLaHaceLaEscritura) {
    Nueva();
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(strBD.toUtf8().constData(), &otra), SQLITE_OK);
    const auto Ejecutar = [otra](const char* sql) {
        return sqlite3_exec(otra, sql, nullptr, nullptr, nullptr);
    };
    const auto Bloquear = [&] {
        ASSERT_EQ(Ejecutar("BEGIN EXCLUSIVE; UPDATE PERSONAS SET NOMBRE = 'OTRA' WHERE NIF = '22222222J';"),
                  SQLITE_OK);
    };
    const IdFichero id = IdFichero::De(strBD);
    // Started, and waiting for the lock with the file's check taken.
    const auto Fondo = [&] {
        auto fondo = std::make_unique<ComprobacionEnHilo>(strBD, id, ComprobacionEnHilo::Modo::DeFondo, -1);
        for (int i = 0; i < 6000 && Estado() != EstadoFichero::Comprobando; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Estado(), EstadoFichero::Comprobando);
        EXPECT_FALSE(fondo->booEsperar(100)) << "it waits for the lock";
        return fondo;
    };
    ErrorBD error;

    // No other connection of the process: its presence lock is the one that refuses.
    Bloquear();
    auto fondo = Fondo();
    EXPECT_FALSE(MotorBD().AbrirBaseDatos(strBD, true, false, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngFICHERO_EN_USO);
    fondo->Detener();
    EXPECT_TRUE(fondo->booTerminada());
    EXPECT_EQ(fondo->resultado(), Resultado::SinHacer);
    fondo.reset();
    ASSERT_EQ(Ejecutar("COMMIT;"), SQLITE_OK);
    {
        auto exclusiva = MotorBD().AbrirBaseDatos(strBD, true, false, error);
        EXPECT_TRUE(exclusiva) << error.strDescripcion.toStdString();
    }

    // A connection that holds the file: the check given back, the write makes it.
    auto dtb = Abrir();
    ASSERT_TRUE(dtb);
    Bloquear();
    fondo = Fondo();
    fondo->Detener();
    EXPECT_EQ(fondo->resultado(), Resultado::SinHacer);
    EXPECT_EQ(Estado(), EstadoFichero::SinComprobar) << "given back";
    fondo.reset();
    ASSERT_EQ(Ejecutar("COMMIT;"), SQLITE_OK);
    int64_t lngAntes = IntegridadFicheros::lngTomadas();
    espera.avisos.clear();
    EXPECT_TRUE(
        dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A' WHERE NIF = '22222222J'"), error))
        << error.strDescripcion.toStdString();
    EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes + 1) << "the write made it";
    EXPECT_EQ(espera.strForma().front(), 'E');
    EXPECT_EQ(Estado(), EstadoFichero::Sana);
    dtb->Cerrar();

    // A write while the check ahead of it waits for the lock, which goes while the write waits.
    dtb = Abrir();
    ASSERT_TRUE(dtb);
    EXPECT_EQ(Estado(), EstadoFichero::SinComprobar);
    Bloquear();
    fondo = Fondo();
    lngAntes = IntegridadFicheros::lngTomadas();
    espera.avisos.clear();
    espera.alSeguir = [&](int64_t lngMs) {
        if (lngMs >= 200 && !sqlite3_get_autocommit(otra)) Ejecutar("COMMIT;");
    };
    EXPECT_TRUE(
        dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'B' WHERE NIF = '22222222J'"), error))
        << error.strDescripcion.toStdString();
    espera.alSeguir = nullptr;
    EXPECT_EQ(espera.strForma(), "EST");
    EXPECT_TRUE(fondo->booEsperar(0));
    EXPECT_EQ(fondo->resultado(), Resultado::Sana);
    EXPECT_EQ(IntegridadFicheros::lngTomadas(), lngAntes) << "the check ahead of it was the one";
    fondo.reset();
    dtb->Cerrar();
    sqlite3_close(otra);
    EXPECT_EQ(
        strSqlite3(strBD, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J';")).trimmed(),
        QStringLiteral("B"));
}

} // namespace
