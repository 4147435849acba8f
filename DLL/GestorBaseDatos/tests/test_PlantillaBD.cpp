// The design check of a database against its template: what it refuses and what it mends, on files
// made and read back by the sqlite3 tool; the full check of a file's indexes before its first write;
// the rule of the values a save stores; the time limit of a connection.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "IntegridadFicheros.h"
#include "MotorBD.h"
#include "PlantillaBD.h"
#include "RegistroConexiones.h"
#include "ResultadoBD.h"
#include "SentenciaBD.h"
#include "TransaccionBD.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

using namespace ApoyoBD;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ClaseObjetoBD;
using ZJ05_GESBAS::DiferenciaDiseño;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::MotorBD;
using ZJ05_GESBAS::PlantillaBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;
namespace ValoresBD = ZJ05_GESBAS::ValoresBD;

namespace {

// A template of the program's kind: tables with keys, references and a trigger, an index, a view.
const char* const PLANTILLA = R"sql(
CREATE TABLE PERSONAS (
  NIF    TEXT(9) NOT NULL COLLATE NOCASE PRIMARY KEY,
  NOMBRE TEXT(40),
  CP     TEXT(5)
);
CREATE TABLE LINEAS (
  NIF     TEXT(9) NOT NULL REFERENCES PERSONAS (NIF) ON DELETE CASCADE,
  NUMERO  INTEGER NOT NULL,
  IMPORTE NUMERIC,
  PRIMARY KEY (NIF, NUMERO)
);
-- Lines by amount.
CREATE INDEX LINEAS_IMPORTE ON LINEAS (IMPORTE);
CREATE TRIGGER LINEAS_NIF AFTER UPDATE OF NIF ON PERSONAS BEGIN
  UPDATE LINEAS SET NIF = NEW.NIF WHERE NIF = OLD.NIF;
END;
CREATE VIEW RESUMEN AS SELECT P.NIF, COUNT(L.NUMERO) AS N FROM PERSONAS P LEFT JOIN LINEAS L ON L.NIF = P.NIF
  GROUP BY P.NIF;
)sql";

QByteArray Huella(const QString& strFichero) {
    QFile f(strFichero);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

class Plantilla : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ErrorBD error;
        ASSERT_TRUE(plantilla.booCargar(U(PLANTILLA), error)) << error.strDescripcion.toStdString();
        strBD = dir.filePath("BD.MDB");
    }
    // A database from the template's script, then the changes given, by the sqlite3 tool.
    void Nueva(const char* cambios) {
        QFile::remove(strBD);
        strSqlite3(strBD, U(PLANTILLA) +
                              "INSERT INTO PERSONAS VALUES ('11111111H', 'ARRIBA', '48001');\n"
                              "INSERT INTO LINEAS VALUES ('11111111H', 1, 10.5);\n" +
                              U(cambios));
    }
    std::vector<DiferenciaDiseño> Diferencias() {
        ErrorBD error;
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, true, error);
        EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
        PlantillaBD real;
        EXPECT_TRUE(dtb && dtb->booLeerDiseño(real, error)) << error.strDescripcion.toStdString();
        return plantilla.Diferencias(real);
    }

    QTemporaryDir dir;
    PlantillaBD plantilla;
    QString strBD;
};

using C = DiferenciaDiseño::Clase;

TEST_F(Plantilla, LasDiferenciasDeUnaBaseConSuPlantilla) {
    struct Caso {
        const char* nombre;
        const char* cambios;
        C clase;
        const char* objeto;        // its name
        const char* columna;       // or empty
        const char* texto;         // part of its description in Spanish
        size_t lngDiferencias = 1; // with the first, what went with it
    };
    const Caso casos[] = {
        {"tabla de más", "CREATE TABLE OTRA (A);", C::Sobra, "OTRA", "",
         "la tabla 'OTRA' no es del programa"},
        {"consulta de más", "CREATE VIEW V AS SELECT 1;", C::Sobra, "V", "",
         "la consulta 'V' no es del programa"},
        {"índice de más", "CREATE INDEX I ON PERSONAS (NOMBRE);", C::Sobra, "I", "", "el índice 'I'"},
        {"disparador de más", "CREATE TRIGGER zz AFTER INSERT ON PERSONAS BEGIN DELETE FROM LINEAS; END;",
         C::Sobra, "zz", "", "el disparador 'zz' no es del programa"},
        // Its index goes with it.
        {"falta una tabla", "DROP TABLE LINEAS;", C::Falta, "LINEAS", "", "falta la tabla 'LINEAS'", 2},
        {"una consulta en lugar de una tabla",
         "PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE VIEW LINEAS AS SELECT 1 AS NIF;", C::OtraClase,
         "LINEAS", "", "'LINEAS' es una consulta y en el programa es una tabla", 2},
        {"falta una columna", "ALTER TABLE PERSONAS DROP COLUMN CP;", C::FaltaColumna, "PERSONAS", "CP",
         "a la tabla 'PERSONAS' le falta la columna 'CP'"},
        {"columna de más", "ALTER TABLE PERSONAS ADD COLUMN OTRA TEXT;", C::SobraColumna, "PERSONAS", "OTRA",
         "la columna 'OTRA' de la tabla 'PERSONAS' no es del programa"},
        {"columna de otro tipo",
         "PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE TABLE LINEAS (NIF TEXT(9) NOT NULL REFERENCES "
         "PERSONAS (NIF) ON DELETE CASCADE, NUMERO INTEGER NOT NULL, IMPORTE TEXT, PRIMARY KEY (NIF, "
         "NUMERO));"
         "CREATE INDEX LINEAS_IMPORTE ON LINEAS (IMPORTE);",
         C::TipoColumna, "LINEAS", "IMPORTE", "es de tipo TEXT y en el programa de tipo NUMERIC"},
        {"otra clave",
         "PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE TABLE LINEAS (NIF TEXT(9) NOT NULL REFERENCES "
         "PERSONAS (NIF) ON DELETE CASCADE, NUMERO INTEGER NOT NULL, IMPORTE NUMERIC, PRIMARY KEY (NUMERO));"
         "CREATE INDEX LINEAS_IMPORTE ON LINEAS (IMPORTE);",
         C::Clave, "LINEAS", "", "la clave principal de la tabla 'LINEAS'"},
        {"sin su referencia",
         "PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE TABLE LINEAS (NIF TEXT(9) NOT NULL, NUMERO "
         "INTEGER "
         "NOT NULL, IMPORTE NUMERIC, PRIMARY KEY (NIF, NUMERO));"
         "CREATE INDEX LINEAS_IMPORTE ON LINEAS (IMPORTE);",
         C::Referencias, "LINEAS", "", "las referencias de la tabla 'LINEAS'"},
        {"otro índice del mismo nombre",
         "DROP INDEX LINEAS_IMPORTE; CREATE INDEX LINEAS_IMPORTE ON LINEAS (NUMERO);", C::Texto,
         "LINEAS_IMPORTE", "", "la definición del índice 'LINEAS_IMPORTE'"},
        {"el disparador cambiado",
         "DROP TRIGGER LINEAS_NIF; CREATE TRIGGER LINEAS_NIF AFTER UPDATE OF NIF ON PERSONAS BEGIN DELETE "
         "FROM "
         "LINEAS; END;",
         C::Texto, "LINEAS_NIF", "", "el disparador 'LINEAS_NIF'"},
        {"falta la consulta", "DROP VIEW RESUMEN;", C::Falta, "RESUMEN", "", "falta la consulta 'RESUMEN'"},
        // A module the sqlite3 tool has and the program does not: the table cannot be described.
        {"una tabla virtual en lugar de una tabla",
         "PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE VIRTUAL TABLE LINEAS USING zipfile('x.zip');",
         C::Texto, "LINEAS", "", "la definición de la tabla 'LINEAS' no es la del programa", 2},
        {"otra forma de la consulta",
         "DROP VIEW RESUMEN; CREATE VIEW RESUMEN AS SELECT NIF, 0 AS N FROM PERSONAS;", C::Texto, "RESUMEN",
         "", "la consulta 'RESUMEN'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Nueva(c.cambios);
        const auto d = Diferencias();
        ASSERT_EQ(d.size(), c.lngDiferencias)
            << (d.size() > 1 ? PlantillaBD::strDescribir(d[1], "C").toStdString() : "");
        EXPECT_EQ(d[0].clase, c.clase);
        EXPECT_EQ(d[0].strNombre, U(c.objeto));
        EXPECT_EQ(d[0].strColumna, U(c.columna));
        EXPECT_TRUE(PlantillaBD::strDescribir(d[0], "C").contains(U(c.texto)))
            << PlantillaBD::strDescribir(d[0], "C").toStdString();
        // Every description has a Basque form of its own, naming the same object.
        const QString strEus = PlantillaBD::strDescribir(d[0], " e ");
        EXPECT_NE(strEus, PlantillaBD::strDescribir(d[0], "C"));
        EXPECT_TRUE(strEus.contains(U(c.objeto))) << strEus.toStdString();
    }
}

// The additions a later build may make without changing what the program's statements do or return
// are let be where the caller admits them (the working database); whatever else the database holds
// of its own stays refused, and without the admission every addition is.
TEST_F(Plantilla, LosAnadidosInocuosYLosQueNo) {
    struct Caso {
        const char* nombre;
        const char* cambios;
        QStringList rehusados; // admitted, what is still refused
    };
    const Caso casos[] = {
        {"índice de dos columnas", "CREATE INDEX I ON LINEAS (IMPORTE, NUMERO);", {}},
        {"índice con las intercalaciones del motor, en orden inverso",
         "CREATE INDEX I ON PERSONAS (NOMBRE COLLATE NOCASE DESC, CP COLLATE RTRIM, NIF COLLATE BINARY);",
         {}},
        {"tabla propia con su índice",
         "CREATE TABLE OTRA (A TEXT, B INTEGER); CREATE INDEX OTRA_B ON OTRA (B);",
         {}},
        {"un texto con el nombre de la tabla no la nombra",
         "CREATE TABLE OTRA (A); CREATE VIEW V AS SELECT 'OTRA' AS X;",
         {"V"}},
        {"índice único", "CREATE UNIQUE INDEX I ON PERSONAS (NOMBRE);", {"I"}},
        {"índice sobre una expresión",
         "DELETE FROM LINEAS; DELETE FROM PERSONAS; CREATE INDEX I ON PERSONAS (json(NOMBRE));",
         {"I"}},
        {"índice con condición", "CREATE INDEX I ON LINEAS (IMPORTE) WHERE IMPORTE > 0;", {"I"}},
        {"consulta", "CREATE VIEW V AS SELECT 1;", {"V"}},
        {"disparador", "CREATE TRIGGER zz AFTER INSERT ON PERSONAS BEGIN DELETE FROM LINEAS; END;", {"zz"}},
        {"tabla que apunta a una del programa",
         "CREATE TABLE OTRA (NIF TEXT REFERENCES PERSONAS (NIF));",
         {"OTRA"}},
        {"tabla a la que apunta otra",
         "CREATE TABLE OTRA (A PRIMARY KEY); CREATE TABLE MAS (B REFERENCES OTRA (A));",
         {"OTRA", "MAS"}},
        {"tabla que lee una consulta, por su nombre entre corchetes",
         "CREATE TABLE \"Otra Mas\" (A); CREATE VIEW V AS SELECT A FROM [OTRA MAS];",
         {"Otra Mas", "V"}},
        {"tabla con un disparador",
         "CREATE TABLE OTRA (A); CREATE TRIGGER T AFTER INSERT ON OTRA BEGIN DELETE FROM LINEAS; END;",
         {"OTRA", "T"}},
        {"índice de una tabla que no se admite",
         "CREATE TABLE OTRA (N REFERENCES PERSONAS (NIF)); CREATE INDEX OTRA_N ON OTRA (N);",
         {"OTRA", "OTRA_N"}},
        {"tabla virtual", "CREATE VIRTUAL TABLE OTRA USING zipfile('x.zip');", {"OTRA"}},
        // Names as the engine tells them apart: a blank is part of a name, and it folds only A-Z.
        {"tabla con el nombre de una del programa y un blanco", "CREATE TABLE \"PERSONAS \" (A);", {}},
        {"consulta cuyo nombre solo Unicode toma por el de una tabla",
         "CREATE VIEW \"PERſONAS\" AS SELECT 1 AS A;",
         {"PERſONAS"}},
    };
    const auto Nombres = [](const std::vector<DiferenciaDiseño>& d) {
        QStringList l;
        for (const DiferenciaDiseño& x : d) {
            EXPECT_EQ(x.clase, C::Sobra) << PlantillaBD::strDescribir(x, "C").toStdString();
            l << x.strNombre;
        }
        l.sort();
        return l;
    };
    const auto Leer = [this](PlantillaBD& real) {
        ErrorBD error;
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, true, error);
        ASSERT_TRUE(dtb && dtb->booLeerDiseño(real, error)) << error.strDescripcion.toStdString();
        dtb->Cerrar();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Nueva(c.cambios);
        PlantillaBD real;
        Leer(real);
        QStringList rehusados = c.rehusados;
        rehusados.sort();
        EXPECT_EQ(Nombres(plantilla.Diferencias(real, {}, true)), rehusados);
        // Without the admission, everything the database has of its own.
        QStringList propios;
        for (const ZJ05_GESBAS::ObjetoBD& o : real.Objetos())
            if (!plantilla.pObjeto(o.strNombre) && !o.strNombre.startsWith(U("sqlite_")))
                propios << o.strNombre;
        propios.sort();
        EXPECT_FALSE(propios.isEmpty());
        EXPECT_EQ(Nombres(plantilla.Diferencias(real)), propios);
    }
    // An index with a collation of its maker's, which the engine here does not have.
    Nueva("");
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(strBD).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_create_collation(h, "ZJ_PROPIA", SQLITE_UTF8, nullptr,
                                       [](void*, int a, const void* pa, int b, const void* pb) {
                                           return std::memcmp(pa, pb, static_cast<size_t>(std::min(a, b)));
                                       }),
              SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(h, "CREATE INDEX I ON PERSONAS (NOMBRE COLLATE ZJ_PROPIA)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(h);
    PlantillaBD real;
    Leer(real);
    EXPECT_EQ(Nombres(plantilla.Diferencias(real, {}, true)), QStringList{U("I")});
    // What is let be is let be by the check itself, nothing written; what is not is refused.
    for (const auto& [szCambios, booAdmitida] :
         {std::pair{"CREATE INDEX I ON LINEAS (IMPORTE, NUMERO); CREATE TABLE OTRA (A);", true},
          std::pair{"CREATE INDEX I ON LINEAS (IMPORTE, NUMERO); CREATE UNIQUE INDEX J ON PERSONAS (NOMBRE);",
                    false}}) {
        SCOPED_TRACE(szCambios);
        Nueva(szCambios);
        const QByteArray antes = Huella(strBD);
        ErrorBD error;
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        ASSERT_TRUE(dtb);
        int32_t lngCambios = -1;
        EXPECT_EQ(dtb->booComprobarDiseño(plantilla, {}, "C", lngCambios, error, true), booAdmitida)
            << error.strDescripcion.toStdString();
        EXPECT_FALSE(dtb->booComprobarDiseño(plantilla, {}, "C", lngCambios, error));
        EXPECT_TRUE(error.strDescripcion.contains(U("el índice 'I' no es del programa")))
            << error.strDescripcion.toStdString();
        if (!booAdmitida) {
            EXPECT_FALSE(dtb->booComprobarDiseño(plantilla, {}, "C", lngCambios, error, true));
        }
        dtb->Cerrar();
        EXPECT_EQ(Huella(strBD), antes);
    }
}

// What does not make a design another: the engine's own objects, blanks, comments and letter case
// of an index or trigger, and the columns of a table in another order (as columns added to an
// older file stand).
TEST_F(Plantilla, LoQueNoCambiaElDiseno) {
    const char* const casos[] = {
        "ANALYZE;",
        "DROP INDEX LINEAS_IMPORTE; create index lineas_importe\n  on LINEAS(  IMPORTE ) /* again */;",
        "PRAGMA foreign_keys=OFF; DROP TABLE PERSONAS; CREATE TABLE PERSONAS (NOMBRE TEXT(40), "
        "NIF TEXT(9) NOT NULL PRIMARY KEY); ALTER TABLE PERSONAS ADD COLUMN CP TEXT(5);"
        "CREATE TRIGGER LINEAS_NIF AFTER UPDATE OF NIF ON PERSONAS BEGIN\n"
        "  UPDATE LINEAS SET NIF = NEW.NIF WHERE NIF = OLD.NIF;\nEND;",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        Nueva(c);
        const auto d = Diferencias();
        EXPECT_TRUE(d.empty()) << PlantillaBD::strDescribir(d.front(), "C").toStdString();
    }
    // The folding that tells one definition from another leaves the quoted text as it is.
    EXPECT_EQ(ZJ05_GESBAS::strSQLPlegado("create  index i -- x\n on t ( a , \"B c\" ) where a = 'x  Y'"),
              "CREATE INDEX I ON T(A,\"B c\")WHERE A='x  Y'");
    EXPECT_NE(ZJ05_GESBAS::strSQLPlegado("WHERE a = 'x'"), ZJ05_GESBAS::strSQLPlegado("WHERE a = 'X'"));
}

// A database the program writes: refused without a byte changed, or mended in one transaction
// (stored queries put back or made, indexes and triggers made), its data untouched.
TEST_F(Plantilla, ComprobarRehusaOSubsanaEnUnaTransaccion) {
    struct Caso {
        const char* nombre;
        const char* cambios;
        bool booRehusada;
        int32_t lngCambios;
    };
    const Caso casos[] = {
        {"igual", "", false, 0},
        {"consulta de otra forma y sin índice",
         "DROP VIEW RESUMEN; CREATE VIEW RESUMEN AS SELECT NIF, 0 AS N FROM PERSONAS; DROP INDEX "
         "LINEAS_IMPORTE;",
         false, 2},
        {"sin disparador", "DROP TRIGGER LINEAS_NIF;", false, 1},
        {"disparador plantado y consulta que falta",
         "DROP VIEW RESUMEN; CREATE TRIGGER zz AFTER INSERT ON PERSONAS BEGIN DELETE FROM LINEAS; END;", true,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Nueva(c.cambios);
        const QByteArray antes = Huella(strBD);
        const QString strDatos = strSqlite3(strBD, "SELECT * FROM PERSONAS; SELECT * FROM LINEAS;");
        ErrorBD error;
        int32_t lngCambios = -1;
        {
            auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
            ASSERT_TRUE(dtb);
            EXPECT_EQ(dtb->booComprobarDiseño(plantilla, {}, "C", lngCambios, error), !c.booRehusada);
            dtb->Cerrar();
        }
        EXPECT_EQ(lngCambios, c.lngCambios);
        if (c.booRehusada) {
            EXPECT_EQ(Huella(strBD), antes);
            EXPECT_TRUE(error.strDescripcion.contains(strBD)) << error.strDescripcion.toStdString();
            EXPECT_TRUE(error.strDescripcion.contains("'zz'")) << error.strDescripcion.toStdString();
            // Only what is refused is named: the missing query would have been made.
            EXPECT_FALSE(error.strDescripcion.contains("RESUMEN")) << error.strDescripcion.toStdString();
        } else {
            EXPECT_TRUE(Diferencias().empty());
            EXPECT_EQ(strSqlite3(strBD, "SELECT * FROM PERSONAS; SELECT * FROM LINEAS;"), strDatos);
            if (c.lngCambios == 0) {
                EXPECT_EQ(Huella(strBD), antes);
            }
        }
        ComprobarIntegridad(strBD);
    }
    // Opened only to read, a database is never mended: what could be is let be, the rest refused.
    Nueva("DROP INDEX LINEAS_IMPORTE;");
    const QByteArray antes = Huella(strBD);
    ErrorBD error;
    int32_t lngCambios = -1;
    auto dtb = MotorBD().AbrirBaseDatos(strBD, false, true, error);
    ASSERT_TRUE(dtb);
    EXPECT_TRUE(dtb->booComprobarDiseño(plantilla, {}, "C", lngCambios, error));
    EXPECT_EQ(lngCambios, 0);
    dtb->Cerrar();
    EXPECT_EQ(Huella(strBD), antes);
    // Tables left to their keeper count neither missing nor different.
    Nueva("PRAGMA foreign_keys=OFF; DROP TABLE LINEAS; CREATE TABLE LINEAS (A);");
    dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
    ASSERT_TRUE(dtb);
    EXPECT_TRUE(dtb->booComprobarDiseño(plantilla, {" lineas"}, "C", lngCambios, error))
        << error.strDescripcion.toStdString();
    EXPECT_FALSE(dtb->booComprobarDiseño(plantilla, {}, "E", lngCambios, error));
    EXPECT_TRUE(error.strDescripcion.contains(U("datu-baseak ez du programaren diseinua")))
        << error.strDescripcion.toStdString();
    dtb->Cerrar();
}

// Damage that the quick check does not see (indexes and their table that disagree), and a page
// overwritten, are refused by the full check: at the open for a small file, before the first write
// for a large one. Nothing is written into a damaged file; reading what is sound of it goes on.
TEST_F(Plantilla, LaComprobacionCompletaAntesDeEscribir) {
    const std::vector<DanosBD::Dano> danos = {
        {"índices intercambiados",
         [](const QString& bd) {
             DanosBD::IntercambiarIndices(bd, "LINEAS_IMPORTE", "sqlite_autoindex_LINEAS_1");
         },
         false},
        {"una clave cambiada en el índice",
         [](const QString& bd) {
             DanosBD::CambiarBytes(bd, "sqlite_autoindex_PERSONAS_1", "22222222J", "22222222K");
         },
         false},
        {"un valor cambiado en la tabla",
         [](const QString& bd) { DanosBD::CambiarBytes(bd, "PERSONAS", "22222222J", "22222222K"); }, false},
        {"una página sobrescrita", [](const QString& bd) { DanosBD::SobrescribirPagina(bd, "LINEAS"); },
         true},
    };
    const qint64 lngAntes = BaseDatos::lngTamañoComprobacionCompleta();
    for (const auto& d : danos) {
        for (const bool booGrande : {false, true}) {
            SCOPED_TRACE(std::string(d.nombre) + (booGrande ? ", grande" : ", pequeña"));
            Nueva("INSERT INTO PERSONAS VALUES ('22222222J', 'ZUBIA', NULL);");
            d.danar(strBD);
            // The independent tool agrees on what each check sees.
            EXPECT_EQ(DanosBD::Comprobacion(strBD, false) == "ok", !d.booLoVeLaRapida);
            EXPECT_NE(DanosBD::Comprobacion(strBD, true), "ok");
            const QByteArray antes = Huella(strBD);
            BaseDatos::EstablecerTamañoComprobacionCompleta(booGrande ? 0 : lngAntes);
            ErrorBD error;
            auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
            ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
            const bool booAbierta = dtb->booComprobarIntegridad(error);
            if (!booGrande) {
                EXPECT_FALSE(booAbierta);
            } else {
                // Nothing checked at the open; every kind of write is refused, naming the file.
                ASSERT_TRUE(booAbierta) << error.strDescripcion.toStdString();
                if (!d.booLoVeLaRapida) {
                    EXPECT_TRUE(dtb->AbrirResultado("SELECT COUNT(*) FROM PERSONAS", error))
                        << error.strDescripcion.toStdString();
                }
                EXPECT_FALSE(dtb->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'X'", error));
                auto s = dtb->Preparar("INSERT INTO PERSONAS (NIF) VALUES (?)", error);
                ASSERT_TRUE(s);
                EXPECT_FALSE(s->booEjecutar({Plataforma::Variante(QStringLiteral("33333333P"))}, error));
                ZJ05_GESBAS::TransaccionBD trans(*dtb, error);
                EXPECT_FALSE(trans.booActiva());
            }
            EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
            EXPECT_TRUE(error.strDescripcion.contains(strBD)) << error.strDescripcion.toStdString();
            dtb->Cerrar();
            EXPECT_EQ(Huella(strBD), antes);
        }
    }
    // A sound large file is checked once, at its first write, and then written.
    Nueva("");
    BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    ErrorBD error;
    auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
    ASSERT_TRUE(dtb && dtb->booComprobarIntegridad(error));
    EXPECT_TRUE(dtb->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'X'", error))
        << error.strDescripcion.toStdString();
    EXPECT_TRUE(dtb->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'Y'", error));
    dtb->Cerrar();
    BaseDatos::EstablecerTamañoComprobacionCompleta(lngAntes);
    EXPECT_EQ(strSqlite3(strBD, "SELECT NOMBRE FROM PERSONAS;").trimmed(), "Y");
}

// The full check belongs to the file: whichever connection of the process writes first makes it,
// whoever opened that connection and whether its opener asked for the check or not, and what it
// found holds for every connection to the file (a damaged file refuses them all, in the user's
// language, naming the file, with nothing written). A file the connections let go of is forgotten;
// one put in its place while they were closed (a restore) is checked again.
TEST_F(Plantilla, LaComprobacionEsDelFichero) {
    using ZJ05_GESBAS::IdFichero;
    using ZJ05_GESBAS::IntegridadFicheros;
    const qint64 lngAntes = BaseDatos::lngTamañoComprobacionCompleta();
    BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    const auto Estado = [this] {
        QString strProblemas;
        return IntegridadFicheros::EstadoDe(IdFichero::De(strBD), strProblemas);
    };
    Nueva("INSERT INTO PERSONAS VALUES ('22222222J', 'ZUBIA', NULL);");
    DanosBD::CambiarBytes(strBD, "sqlite_autoindex_PERSONAS_1", "22222222J", "22222222K");
    const QByteArray bytDanada = Huella(strBD);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Plataforma::EstablecerIdiomaDialogos(U(idioma));
        ErrorBD error;
        // The start's connection, which waits for its first write, and one of a window's own.
        auto inicio = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        ASSERT_TRUE(inicio && inicio->booComprobarIntegridad(error));
        auto propia = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        ASSERT_TRUE(propia);
        EXPECT_EQ(Estado(), IntegridadFicheros::Estado::SinComprobar);
        EXPECT_FALSE(propia->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'X'", error));
        EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
        const bool booE = QLatin1String(idioma) == QLatin1String("E");
        for (const QString& s :
             {strBD, booE ? U("hondatuta dago: ez da ezer grabatu") : U("está dañada: no se ha grabado nada"),
              booE ? U("Tresnak → Segurtasun-kopia berreskuratu")
                   : U("Utilidades → Recuperar Copia de Seguridad")})
            EXPECT_TRUE(error.strDescripcion.contains(s)) << error.strDescripcion.toStdString();
        EXPECT_EQ(Estado(), IntegridadFicheros::Estado::Dañada);
        const QString strPrimera = error.strDescripcion;
        ZJ05_GESBAS::TransaccionBD trans(*inicio, error);
        EXPECT_FALSE(trans.booActiva());
        EXPECT_EQ(error.strDescripcion, strPrimera);
        auto s = inicio->Preparar("INSERT INTO PERSONAS (NIF) VALUES (?)", error);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->booEjecutar({Plataforma::Variante(QStringLiteral("33333333P"))}, error));
        EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
        // What reads only reads on.
        EXPECT_TRUE(inicio->AbrirResultado("SELECT COUNT(*) FROM LINEAS", error))
            << error.strDescripcion.toStdString();
        s.reset();
        inicio->Cerrar();
        propia->Cerrar();
        EXPECT_EQ(Estado(), IntegridadFicheros::Estado::SinComprobar);
        EXPECT_EQ(Huella(strBD), bytDanada);
    }
    Plataforma::EstablecerIdiomaDialogos(U("C"));

    // A sound file: checked once, by the first that writes; then the restore puts a damaged one in
    // its place while every connection is closed.
    Nueva("INSERT INTO PERSONAS VALUES ('22222222J', 'ZUBIA', NULL);");
    ErrorBD error;
    auto a = MotorBD().AbrirBaseDatos(strBD, false, false, error);
    auto b = MotorBD().AbrirBaseDatos(strBD, false, false, error);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(b->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'B'", error))
        << error.strDescripcion.toStdString();
    EXPECT_EQ(Estado(), IntegridadFicheros::Estado::Sana);
    EXPECT_TRUE(a->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'A'", error))
        << error.strDescripcion.toStdString();
    const QString strOtra = dir.filePath("OTRA.MDB");
    ASSERT_TRUE(QFile::copy(strBD, strOtra));
    DanosBD::CambiarBytes(strOtra, "sqlite_autoindex_PERSONAS_1", "22222222J", "22222222K");
    int32_t lngCerradas = 0;
    ASSERT_TRUE(ZJ05_GESBAS::RegistroConexiones::booCerrarConexiones(strBD, lngCerradas, error));
    EXPECT_EQ(lngCerradas, 2);
    ASSERT_EQ(::rename(QFile::encodeName(strOtra).constData(), QFile::encodeName(strBD).constData()), 0);
    const QByteArray bytRepuesta = Huella(strBD);
    ASSERT_TRUE(ZJ05_GESBAS::RegistroConexiones::booReabrirConexiones(strBD, error));
    EXPECT_EQ(Estado(), IntegridadFicheros::Estado::SinComprobar);
    EXPECT_FALSE(a->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'C'", error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
    EXPECT_FALSE(b->booEjecutar("UPDATE PERSONAS SET NOMBRE = 'C'", error));
    a->Cerrar();
    b->Cerrar();
    EXPECT_EQ(Huella(strBD), bytRepuesta);
    BaseDatos::EstablecerTamañoComprobacionCompleta(lngAntes);
}

// The values a save stores, by the column's declared type.
TEST(ReglaValor, LoQueUnaGrabacionGuarda) {
    using M = ValoresBD::MotivoValor;
    struct Caso {
        const char* tipo;
        int clase;
        QByteArray texto;
        int64_t entero;
        double real;
        M motivo;
    };
    const QByteArray largo(41, 'A');
    const Caso casos[] = {
        {"TEXT(9)", SQLITE_TEXT, "11111111H", 0, 0, M::Ninguno},
        {"TEXT(9)", SQLITE_TEXT, "1234567890123", 0, 0, M::Longitud},
        {"TEXT (40)", SQLITE_TEXT, largo, 0, 0, M::Longitud},
        {"TEXT(40)", SQLITE_TEXT, "Álava ñ € Œ", 0, 0, M::Ninguno},
        {"TEXT(40)", SQLITE_TEXT, QByteArray("AB\0CD", 5), 0, 0, M::Caracter},
        {"TEXT(40)", SQLITE_TEXT, "A\tB", 0, 0, M::Caracter},
        {"TEXT(40)", SQLITE_TEXT,
         "A\xc2\x85"
         "B",
         0, 0, M::Caracter},                                          // U+0085, a C1 control
        {"TEXT(40)", SQLITE_TEXT, "\xe4\xb8\xad", 0, 0, M::Caracter}, // outside the code page
        {"TEXT(40)", SQLITE_TEXT, "\xff\xfe", 0, 0, M::Caracter},     // no UTF-8
        {"TEXT", SQLITE_INTEGER, "", 5, 0, M::Tipo},
        {"TEXT", SQLITE_BLOB, "", 0, 0, M::Tipo},
        {"TEXT(9)", SQLITE_NULL, "", 0, 0, M::Ninguno},
        {"INTEGER", SQLITE_INTEGER, "", 2147483647, 0, M::Ninguno},
        {"INTEGER", SQLITE_INTEGER, "", 2147483648LL, 0, M::Tipo},
        {"INTEGER", SQLITE_TEXT, "x", 0, 0, M::Tipo},
        {"INTEGER", SQLITE_FLOAT, "", 0, 1.5, M::Tipo},
        {"NUMERIC", SQLITE_FLOAT, "", 0, 1000.5, M::Ninguno},
        {"NUMERIC", SQLITE_FLOAT, "", 0, 0.1234, M::Ninguno},
        {"NUMERIC", SQLITE_INTEGER, "", 922337203685477LL, 0, M::Ninguno},
        {"NUMERIC", SQLITE_INTEGER, "", 922337203685478LL, 0, M::Importe},
        {"NUMERIC", SQLITE_FLOAT, "", 0, 0.12345, M::Importe},
        {"NUMERIC", SQLITE_FLOAT, "", 0, 1e300, M::Importe},
        {"NUMERIC", SQLITE_FLOAT, "", 0, 0.00001, M::Importe},
        {"NUMERIC", SQLITE_TEXT, "lots", 0, 0, M::Tipo},
        {"NUMERIC", SQLITE_BLOB, "", 0, 0, M::Tipo},
        {"BLOB", SQLITE_BLOB, "", 0, 0, M::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.texto.toStdString() + " " + std::to_string(c.entero) +
                     " " + std::to_string(c.real));
        EXPECT_EQ(ValoresBD::MotivoDe(ValoresBD::ReglaValor::De(U(c.tipo)), c.clase,
                                      reinterpret_cast<const unsigned char*>(c.texto.constData()),
                                      static_cast<int>(c.texto.size()), c.entero, c.real),
                  c.motivo);
    }
}

// A statement that would never end stops at the time limit; the connection goes on afterwards.
TEST_F(Plantilla, ElLimiteDeTiempoDetieneUnaConsultaSinFin) {
    Nueva("");
    ErrorBD error;
    auto dtb = MotorBD().AbrirBaseDatos(strBD, false, true, error);
    ASSERT_TRUE(dtb);
    dtb->EstablecerLimiteTiempo(200);
    EXPECT_FALSE(dtb->booLimiteAgotado());
    EXPECT_FALSE(dtb->AbrirResultado("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                                     "SELECT count(*) FROM c",
                                     error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngTIEMPO_AGOTADO) << error.strDescripcion.toStdString();
    EXPECT_TRUE(dtb->booLimiteAgotado());
    dtb->EstablecerLimiteTiempo(0);
    auto r = dtb->AbrirResultado("SELECT COUNT(*) FROM PERSONAS", error);
    ASSERT_TRUE(r) << error.strDescripcion.toStdString();
    EXPECT_EQ(r->strTexto(0), "1");
}

} // namespace
