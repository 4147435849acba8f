// The engine: opening modes and the presence lock (with real second processes), errors,
// transactions and batches, results, the connection registry.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "BloqueoPresencia.h"
#include "ConsultaBD.h"
#include "MotorBD.h"
#include "RegistroConexiones.h"
#include "ResultadoBD.h"
#include "SentenciaBD.h"
#include "TransaccionBD.h"

#include <QCoreApplication>
#include <QDir>
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <iostream>
#include <string>

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// The foreign keys form a chain from PAGOS to RETENEDOR to PERSONAS. A1 has a payment, B2 is in
// RETENEDOR without payments, and C3 is only in PERSONAS, which lets the tests break each link
// separately. The NOCASE keys make 'a1' equal to 'A1'. The columns of VALORES have no declared
// type, so SQLite keeps each value in the type it was given. Several tests count on these exact
// rows.
const char* ESQUEMA = R"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT NOT NULL);
CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS(NIF),
                        CODIGO TEXT UNIQUE, EJERCICIO INTEGER);
CREATE TABLE PAGOS (ID INTEGER PRIMARY KEY, NIF_RET TEXT NOT NULL REFERENCES RETENEDOR(NIF), IMPORTE TEXT);
CREATE TABLE VALORES (ID INTEGER PRIMARY KEY, A, B, C);
INSERT INTO PERSONAS VALUES ('A1', 'ANA'), ('B2', 'BEGOÑA'), ('C3', 'CARLOS');
INSERT INTO RETENEDOR VALUES ('A1', 'X', 2005), ('B2', 'Y', 2005);
INSERT INTO PAGOS VALUES (1, 'A1', '10.50');
INSERT INTO VALORES VALUES (1, 5, 2.5, 'texto'), (2, NULL, 1e20, '  blancos  '), (3, -42, 0.1, '');
CREATE VIEW V_RETENEDORES AS SELECT R.NIF, P.NOMBRE, R.EJERCICIO FROM RETENEDOR R JOIN PERSONAS P ON P.NIF = R.NIF;
)";

// Each test gets its own file in a temporary folder, made by the sqlite3 tool and not by the
// engine under test, so a fault of the engine cannot hide in its own input.
class BaseDatosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(strSqlite3().isEmpty()) << "the sqlite3 tool is needed";
        ruta = strCrearBD(dir, QStringLiteral("PAZ83W05.MDB"), QString::fromUtf8(ESQUEMA));
    }
    // A failed open marks the test as failed but still returns the null pointer, so callers that
    // go on need an open that must succeed.
    std::shared_ptr<BaseDatos> Abrir(bool booExclusiva = false, bool booSoloLectura = false) {
        ErrorBD error;
        auto dtb = motor.AbrirBaseDatos(ruta, booExclusiva, booSoloLectura, error);
        EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
        return dtb;
    }
    // First column of the first row. "<nada>" tells a missing row, or a failed query, from a value
    // that reads as empty text.
    QString Uno(BaseDatos& dtb, const QString& sql) {
        ErrorBD error;
        auto r = dtb.AbrirResultado(sql, error);
        EXPECT_TRUE(r) << error.strDescripcion.toStdString();
        return r && !r->booEOF() ? r->strTexto(0) : QStringLiteral("<nada>");
    }

    QTemporaryDir dir;
    QString ruta;
    MotorBD motor;
};

// A second process: this test program run again with only the helper test below, which opens
// the database given in the environment and keeps it open until its standard input closes.
class OtroProceso {
public:
    // Returns only once the helper has said that it holds the database, because a test that went
    // on sooner would race with the helper's open. Both settings travel in the environment, since
    // the command line carries just the test filter.
    bool booAbrir(const QString& strBD, bool booExclusiva) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZJ_AUX_BD"), strBD);
        env.insert(QStringLiteral("ZJ_AUX_EXCLUSIVA"),
                   booExclusiva ? QStringLiteral("1") : QStringLiteral("0"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProcesoAuxiliar.MantenerBaseDatosAbierta")});
        if (!p.waitForStarted(10000)) return false;
        QByteArray salida;
        QElapsedTimer t;
        t.start();
        // Output can arrive in pieces and is gathered until a whole word is found. It is searched
        // before the process state is looked at, so that a last message from an ended helper is
        // not lost. The wait is limited to 30 seconds.
        while (t.elapsed() < 30000) {
            p.waitForReadyRead(200);
            salida += p.readAllStandardOutput();
            if (salida.contains("ABIERTA\n")) return true;
            if (salida.contains("FALLO\n") || p.state() == QProcess::NotRunning) break;
        }
        ADD_FAILURE() << "the helper process did not open the database: " << salida.toStdString();
        return false;
    }
    // End of input is the helper's signal to close its database and finish. Waiting for its end
    // guarantees that its lock is gone before the test tries the next open, and exit code 0 means
    // that the helper's own checks passed.
    void Cerrar() {
        if (p.state() == QProcess::NotRunning) return;
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
    }
    // Reached with the helper still running when a test leaves early or does not call Cerrar.
    // Killing it frees the file, and the system drops its locks with it.
    ~OtroProceso() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

private:
    QProcess p;
};

// An independent holder of a lock: Python's fcntl on one byte of a file.
class CerrojoPython {
public:
    // "R" read lock, "W" write lock on byte lngByte; false when the lock was refused.
    bool booTomar(const QString& strFichero, const char* tipo, qint64 lngByte) {
        // The packed structure is Linux's flock: type, start measured from the beginning of the
        // file, offset, length of one byte, and process 0 as this kind of lock requires.
        // F_OFD_SETLK does not wait, so a conflict is answered at once. The final read keeps the
        // descriptor, and with it the lock, until the input closes.
        const QString guion = QStringLiteral(
            "import fcntl, os, struct, sys\n"
            "fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o666)\n"
            "t = fcntl.F_RDLCK if sys.argv[2] == 'R' else fcntl.F_WRLCK\n"
            "try:\n"
            "    fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack('hhqqi', t, 0, int(sys.argv[3]), 1, 0))\n"
            "except OSError:\n"
            "    print('REHUSADO', flush=True); sys.exit(0)\n"
            "print('TOMADO', flush=True)\n"
            "sys.stdin.read()\n");
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), guion, strFichero,
                                                     QString::fromLatin1(tipo), QString::number(lngByte)});
        if (!p.waitForStarted(10000)) return false;
        QByteArray salida;
        // Waits for a complete line, and gives up when the script ends or 10 seconds pass without
        // output; a missing answer then counts as not taken.
        while (!salida.contains('\n') && p.waitForReadyRead(10000))
            salida += p.readAllStandardOutput();
        return salida.startsWith("TOMADO");
    }
    // Closing the input ends the script and so releases its byte; the wait makes sure of that
    // before the next step of the test.
    ~CerrojoPython() {
        p.closeWriteChannel();
        if (!p.waitForFinished(10000)) p.kill();
    }

private:
    QProcess p;
};

} // namespace

// In a normal run the variable is not set and the test is skipped. OtroProceso sets it and filters
// for this test alone.
TEST(ProcesoAuxiliar, MantenerBaseDatosAbierta) {
    const QString strBD = qEnvironmentVariable("ZJ_AUX_BD");
    if (strBD.isEmpty()) GTEST_SKIP() << "only as the second process of another test";
    MotorBD motor;
    ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strBD, qEnvironmentVariable("ZJ_AUX_EXCLUSIVA") == QLatin1String("1"),
                                    false, error);
    // The parent waits for this word on a pipe, where output is buffered, so without the flush it
    // would not arrive while the helper sits in the loop below.
    std::cout << (dtb ? "ABIERTA\n" : "FALLO\n") << std::flush;
    ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
    std::string linea;
    // Blocks until the parent closes the pipe; what is read does not matter.
    while (std::getline(std::cin, linea)) {
    }
    dtb->Cerrar();
}

// The refusal must come from the presence of the other connection alone: the helper runs no
// statement, so it holds no read or write lock of an SQL operation.
TEST_F(BaseDatosTest, ExclusivaRehusadaMientrasOtroProcesoLaTieneAbierta) {
    OtroProceso otro;
    ASSERT_TRUE(otro.booAbrir(ruta, false));
    ErrorBD error;
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error));
    EXPECT_EQ(error.lngNumero, 3045);
    EXPECT_EQ(error.strDescripcion,
              QStringLiteral("No se puede utilizar '%1'; el archivo ya está en uso.").arg(ruta));
    // Shared opens stay possible beside the other process.
    auto compartida = motor.AbrirBaseDatos(ruta, false, false, error);
    ASSERT_TRUE(compartida);
    // Closed by hand because this process's own shared connection would refuse the exclusive open
    // below just as the helper's did.
    compartida->Cerrar();

    otro.Cerrar();
    auto exclusiva = motor.AbrirBaseDatos(ruta, true, false, error);
    ASSERT_TRUE(exclusiva) << error.strDescripcion.toStdString();
    EXPECT_TRUE(exclusiva->booEjecutar(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = 2006"), error));
}

// The reverse case: an exclusive holder keeps out both writers and readers, and its end lets them
// in again.
TEST_F(BaseDatosTest, CompartidaRehusadaMientrasOtroProcesoLaTieneEnExclusiva) {
    OtroProceso otro;
    ASSERT_TRUE(otro.booAbrir(ruta, true));
    ErrorBD error;
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, false, false, error));
    EXPECT_EQ(error.lngNumero, 3045);
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, false, true, error)) << "read-only opens are kept out too";
    otro.Cerrar();
    EXPECT_TRUE(motor.AbrirBaseDatos(ruta, false, true, error));
}

// The presence lock is one byte of the database file itself, as another program sees it.
TEST_F(BaseDatosTest, ElCerrojoEsUnByteDelPropioFichero) {
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) GTEST_SKIP() << "no python3";
    // The offset comes from the engine's own constant, so the outside program tests the byte the
    // engine really uses.
    const qint64 lngByte = BloqueoPresencia::lngBYTE_PRESENCIA;
    {
        // With a shared connection open, a foreign write lock must fail and a foreign read lock
        // must succeed: read locks go together, which is what lets several shared connections
        // coexist.
        auto dtb = Abrir();
        CerrojoPython escritor;
        EXPECT_FALSE(escritor.booTomar(ruta, "W", lngByte)) << "a shared connection holds a read lock";
        CerrojoPython lector;
        EXPECT_TRUE(lector.booTomar(ruta, "R", lngByte));
        // The bytes of the engine's own locks are left to it: a connection can still write.
        ErrorBD error;
        EXPECT_TRUE(dtb->booEjecutar(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = 2004"), error))
            << error.strDescripcion.toStdString();
    }
    {
        // Now only the foreign program holds the byte. That is enough to refuse an exclusive open
        // with 3045, while a shared open still gets its read lock.
        CerrojoPython lector;
        ASSERT_TRUE(lector.booTomar(ruta, "R", lngByte));
        ErrorBD error;
        EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error));
        EXPECT_EQ(error.lngNumero, 3045);
        EXPECT_TRUE(motor.AbrirBaseDatos(ruta, false, false, error));
    }
    // Both earlier blocks have ended and given back their locks, otherwise this open would fail.
    // Against a write lock even a read lock is refused.
    auto exclusiva = Abrir(true);
    CerrojoPython lector;
    EXPECT_FALSE(lector.booTomar(ruta, "R", lngByte)) << "an exclusive connection holds a write lock";
}

// No file beside the database can be removed to fool the lock: with the other process connected,
// an exclusive open stays refused whatever "*.lck" files are deleted.
TEST_F(BaseDatosTest, ExclusivaRehusadaAunqueSeBorreElFicheroLck) {
    OtroProceso otro;
    ASSERT_TRUE(otro.booAbrir(ruta, false));
    // The loop may find nothing to delete; what counts is that no such file is left when the
    // exclusive open is tried.
    for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("*.lck")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(dir.filePath(f)));
    ErrorBD error;
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error));
    EXPECT_EQ(error.lngNumero, 3045);
    otro.Cerrar();
    EXPECT_TRUE(motor.AbrirBaseDatos(ruta, true, false, error)) << error.strDescripcion.toStdString();
}

// Traditional POSIX record locks belong to the process, so two connections in one program would
// not stop each other, and closing one would drop the lock of both. This test demands the
// opposite: each connection counts by itself.
TEST_F(BaseDatosTest, DosConexionesDelMismoProcesoSeExcluyenComoDosProcesos) {
    auto a = Abrir();
    auto b = Abrir(); // shared beside shared
    ErrorBD error;
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error));
    EXPECT_EQ(error.lngNumero, 3045);
    a->Cerrar();
    // Closing the first connection must leave the second one's lock standing.
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error)) << "b is still open";
    b.reset(); // releasing the object closes it
    auto exclusiva = Abrir(true);
    ASSERT_TRUE(exclusiva);
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, false, false, error));
    EXPECT_EQ(error.lngNumero, 3045);
    exclusiva->Cerrar();
    // The pointer returned here is a temporary, so this connection closes again at the end of the
    // statement.
    EXPECT_TRUE(motor.AbrirBaseDatos(ruta, false, false, error));
}

// SQLite by default creates a file that is missing. Here each of the four combinations of modes
// must report 3024 instead, with the path in the text, and leave neither a database nor a lock
// file behind.
TEST_F(BaseDatosTest, UnFicheroQueNoExisteNoSeAbreNiSeCrea) {
    const QString falta = dir.filePath(QStringLiteral("NOEXISTE.MDB"));
    for (bool booExclusiva : {false, true})
        for (bool booSoloLectura : {false, true}) {
            ErrorBD error;
            EXPECT_FALSE(motor.AbrirBaseDatos(falta, booExclusiva, booSoloLectura, error));
            EXPECT_EQ(error.lngNumero, 3024);
            EXPECT_EQ(error.strDescripcion, QStringLiteral("No se encuentra el archivo '%1'.").arg(falta));
        }
    EXPECT_FALSE(QFileInfo::exists(falta));
    EXPECT_FALSE(QFileInfo::exists(falta + QStringLiteral(".lck")));
    ErrorBD error;
    // A path that exists but is a folder gets the same number as a missing file.
    EXPECT_FALSE(motor.AbrirBaseDatos(dir.path(), false, false, error)) << "a folder is no database";
    EXPECT_EQ(error.lngNumero, 3024);
}

TEST_F(BaseDatosTest, UnFicheroQueNoEsUnaBaseDeDatosSeRehusa) {
    const QString texto = dir.filePath(QStringLiteral("TEXTO.MDB"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file needs content: SQLite takes an empty file for a new, empty database, while 4096
    // letters cannot pass for its header.
    f.write(QByteArray(4096, 'x'));
    f.close();
    ErrorBD error;
    EXPECT_FALSE(motor.AbrirBaseDatos(texto, false, false, error));
    EXPECT_EQ(error.lngNumero, 3343);
    EXPECT_EQ(error.strDescripcion, U("Formato de base de datos no reconocido '%1'.").arg(texto));
    // The lock it took was given back: an exclusive attempt meets the same error, not 3045.
    EXPECT_FALSE(motor.AbrirBaseDatos(texto, true, false, error));
    EXPECT_EQ(error.lngNumero, 3343);
}

// Reads work, and the lower-case 'a1' finds A1 through the NOCASE key. Changes to data and to the
// structure are both refused, and the outside tool confirms that the file kept its value.
TEST_F(BaseDatosTest, SoloLecturaNoPermiteCambios) {
    auto dtb = Abrir(false, true);
    ErrorBD error;
    EXPECT_EQ(Uno(*dtb, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'a1'")),
              QStringLiteral("ANA"));
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'X'"), error));
    EXPECT_EQ(error.lngNumero, 3027);
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("CREATE TABLE T (A)"), error));
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF='A1';")).trimmed(),
              QStringLiteral("ANA"));
    // Shared read-only beside a writer.
    auto escritora = Abrir();
    EXPECT_TRUE(
        escritora->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'ANE' WHERE NIF = 'A1'"), error));
    // The read-only connection was opened before the change and must still see it, so it works on
    // the live file and not on a copy of its first state.
    EXPECT_EQ(Uno(*dtb, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A1'")),
              QStringLiteral("ANE"));
}

// Qt warns through its message handler when a connection name is removed while queries still use
// it. The test collects those messages to prove that closing releases results and statements
// first.
TEST_F(BaseDatosTest, CadaConexionTieneSuNombreQtYSeRetiraAlCerrar) {
    // Static because the handler is a plain function pointer, so its lambda cannot capture a local
    // variable. It is cleared in case the test runs more than once in one process.
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
    const QStringList antes = QSqlDatabase::connectionNames();
    {
        auto a = Abrir();
        auto b = Abrir();
        ErrorBD error;
        // This result and the statement below are deliberately kept across the close of their
        // connections, which is the case that could leave a query behind.
        auto resultado = a->AbrirResultado(QStringLiteral("SELECT * FROM PERSONAS"), error); // left open
        auto sentencia = b->Preparar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = ? WHERE NIF = ?"), error);
        const QStringList durante = QSqlDatabase::connectionNames();
        // Two connections to the same file need two names, because Qt would replace a connection
        // whose name is used again.
        EXPECT_EQ(durante.size(), antes.size() + 2);
        a->Cerrar();
        // The objects outlive their database without dangling: the result reads as finished, and
        // moving on gives 3420. The statement does the same after its connection is released.
        EXPECT_TRUE(resultado->booEOF());
        EXPECT_FALSE(resultado->booMoverSiguiente(error));
        EXPECT_EQ(error.lngNumero, 3420);
        b.reset();
        EXPECT_FALSE(sentencia->booEjecutar({Variante("X"), Variante("A1")}, error));
        EXPECT_EQ(error.lngNumero, 3420);
    }
    // Compared with the list taken at the start, not with an empty one, since other connections
    // may exist in the process.
    EXPECT_EQ(QSqlDatabase::connectionNames(), antes);
    // Restored before the last check, so that later tests report their messages in the usual way.
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
}

// Each statement breaks one rule, and the engine must report the number and, where given, the
// exact text. The two relation errors depend on the side: 3201 when the row lacks its parent, 3200
// when the row is a parent that still has children.
TEST_F(BaseDatosTest, ErroresConLosNumerosYTextosDelMotor) {
    auto dtb = Abrir();
    struct Caso {
        const char* sql;
        int32_t lngNumero;
        const char* descripcion; // nullptr: not checked
    };
    // Two cases rest on C3 being in PERSONAS only. As NIF_RET of a payment it lacks a parent in
    // RETENEDOR, hence 3201. As the new key of A1 it does have its parent in PERSONAS, so the one
    // broken link is the payment of A1, hence 3200.
    const Caso casos[] = {
        {"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('a1', 'OTRA')", 3022, nullptr}, // primary key, any case
        {"UPDATE RETENEDOR SET CODIGO = 'X' WHERE NIF = 'B2'", 3022, nullptr},       // unique
        {"INSERT INTO RETENEDOR (NIF) VALUES ('Z9')", 3201,
         "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en la tabla "
         "'PERSONAS'."},
        {"UPDATE PAGOS SET NIF_RET = 'C3'", 3201,
         "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en la tabla "
         "'RETENEDOR'."},
        {"DELETE FROM RETENEDOR WHERE NIF = 'A1'", 3200,
         "No se puede eliminar o cambiar el registro porque la tabla 'PAGOS' contiene registros "
         "relacionados."},
        {"UPDATE [RETENEDOR] SET [NIF] = 'C3' WHERE [NIF] = 'A1'", 3200, nullptr}, // A1 has payments
        {"INSERT INTO PERSONAS (NIF) VALUES ('D4')", 3314, nullptr},
        {"SELEC * FROM PERSONAS", 3075, nullptr},
        {"DELETE FROM NO_HAY", 3078, nullptr},
        {"UPDATE PERSONAS SET NO_HAY = 1", 3061, nullptr},
    };
    for (const Caso& c : casos) {
        // A new object for each case, so that a number left by the previous statement cannot pass
        // for this one's.
        ErrorBD error;
        EXPECT_FALSE(dtb->booEjecutar(QString::fromUtf8(c.sql), error)) << c.sql;
        EXPECT_EQ(error.lngNumero, c.lngNumero) << c.sql << ": " << error.strDescripcion.toStdString();
        if (c.descripcion) {
            EXPECT_EQ(error.strDescripcion, QString::fromUtf8(c.descripcion)) << c.sql;
        }
    }
    EXPECT_EQ(
        ErroresBD::strTextoError(3022),
        U("Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
          "duplicados en el índice, clave principal o relación. Cambie los datos en el campo o los campos "
          "que contienen datos duplicados, quite el índice o vuelva a definir el índice para permitir "
          "entradas duplicadas e inténtelo de nuevo."));
    // The text made from the number alone cannot name a table and says "otra tabla", where the
    // errors above name PERSONAS or RETENEDOR.
    EXPECT_EQ(
        ErroresBD::strTextoError(3201),
        U("No se puede agregar o cambiar el registro porque se necesita un registro relacionado en otra "
          "tabla."));
    // Nothing of the failed statements stayed, and the diagnosis undid its own run.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT NIF, CODIGO FROM RETENEDOR ORDER BY NIF;")),
              QStringLiteral("A1|X\nB2|Y\n"));
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*) FROM PERSONAS;")).trimmed(),
              QStringLiteral("3"));
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT NIF_RET FROM PAGOS;")).trimmed(), QStringLiteral("A1"));
    ComprobarIntegridad(ruta);
}

// CODIGO is unique, so the first row could take 'Z' but the second could not. The outside tool
// must still find X and Y.
TEST_F(BaseDatosTest, UnaSentenciaSeAplicaEnteraONoSeAplica) {
    auto dtb = Abrir();
    ErrorBD error;
    // The second row would collide with the first: neither changes.
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("UPDATE RETENEDOR SET CODIGO = 'Z'"), error));
    EXPECT_EQ(error.lngNumero, 3022);
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT CODIGO FROM RETENEDOR ORDER BY NIF;")),
              QStringLiteral("X\nY\n"));
    EXPECT_TRUE(dtb->booEjecutar(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = EJERCICIO + 1"), error));
    // Both rows of RETENEDOR changed. The count belongs to the last statement run on this
    // connection.
    EXPECT_EQ(dtb->lngFilasAfectadas(), 2);
    // One statement at a time: a second one in the same text is refused, not run.
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("DELETE FROM PAGOS; DELETE FROM PERSONAS"), error));
    // The payment is still there, so not even the first of the two statements was run.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*) FROM PAGOS;")).trimmed(), QStringLiteral("1"));
}

// One prepared statement is run again and again with other values, and each run must start clean,
// whether the one before was read to its end, left halfway or never gave a row.
TEST_F(BaseDatosTest, UnaConsultaPreparadaSeLeeMuchasVecesConOtrosValores) {
    auto dtb = Abrir();
    ErrorBD error;
    auto s =
        dtb->Preparar(QStringLiteral("SELECT [A], [C] FROM [VALORES] WHERE [ID] >= ? ORDER BY [ID]"), error);
    ASSERT_TRUE(s) << error.strDescripcion.toStdString();
    // Runs the statement from a given ID and gathers its rows. booSiguiente has two answers: its
    // return value says whether the step worked, and booFila whether there is a row. The loop ends
    // on either, so the error number is checked afterwards to tell the normal end from a failure.
    const auto Leer = [&](int32_t desde) {
        QList<QStringList> filas;
        EXPECT_TRUE(s->booAbrir({Variante(desde)}, error)) << error.strDescripcion.toStdString();
        EXPECT_EQ(s->lngCampos(), 2);
        bool booFila = false;
        while (s->booSiguiente(booFila, error) && booFila)
            filas << QStringList{s->strTexto(0), s->strTexto(1)};
        EXPECT_EQ(error.lngNumero, 0);
        EXPECT_EQ(s->strTexto(0), QString()) << "no row after the end";
        return filas;
    };
    // Row 2 has NULL in A, read as empty text, and its blanks in C are kept.
    EXPECT_EQ(Leer(2), (QList<QStringList>{{"", "  blancos  "}, {"-42", ""}}));
    EXPECT_EQ(Leer(1).size(), 3);
    EXPECT_EQ(Leer(9), QList<QStringList>{});
    // A read left halfway ends at the next run, and holds no lock once done: a write goes on.
    ASSERT_TRUE(s->booAbrir({Variante(int32_t{1})}, error));
    bool booFila = false;
    // One row of three has been read here and the statement is left open on purpose.
    ASSERT_TRUE(s->booSiguiente(booFila, error) && booFila);
    // An integer column value comes back as Long, not as text.
    EXPECT_TRUE(s->Valor(0).booEs(Plataforma::TipoVariante::Long));
    EXPECT_EQ(Leer(3), (QList<QStringList>{{"-42", ""}}));
    // A second connection does the writing, because a read lock still held by the finished
    // statement would get in its way.
    auto otra = Abrir();
    EXPECT_TRUE(otra->booEjecutar(QStringLiteral("UPDATE VALORES SET C = 'otro' WHERE ID = 3"), error))
        << error.strDescripcion.toStdString();
    EXPECT_EQ(Leer(3), (QList<QStringList>{{"-42", "otro"}})) << "the same statement sees the change";
    // Wrong values and a closed database are errors, not rows.
    EXPECT_FALSE(s->booAbrir({}, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngPOCOS_PARAMETROS);
    dtb->Cerrar();
    EXPECT_FALSE(s->booAbrir({Variante(int32_t{1})}, error));
    EXPECT_EQ(error.lngNumero, 3420);
    EXPECT_FALSE(s->booSiguiente(booFila, error));
    // The flag was last set to true by the halfway read, so this checks that a failed step resets
    // it as well.
    EXPECT_FALSE(booFila);
}

// Numbers are turned into text with a decimal point and a capital exponent: 1e20 reads as "1E+20".
// NULL and empty text look the same as text, so booEsNulo is what tells them apart.
TEST_F(BaseDatosTest, ValoresDeLasColumnasEnTexto) {
    auto dtb = Abrir();
    ErrorBD error;
    auto r = dtb->AbrirResultado(QStringLiteral("SELECT A, B, C FROM VALORES ORDER BY ID"), error);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->booHayFilas());
    EXPECT_EQ(r->Campos(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    QList<QStringList> filas;
    QList<bool> nulos;
    while (!r->booEOF()) {
        filas << QStringList{r->strTexto(0), r->strTexto(1), r->strTexto(2)};
        nulos << r->booEsNulo(0);
        ASSERT_TRUE(r->booMoverSiguiente(error));
    }
    EXPECT_EQ(filas,
              (QList<QStringList>{{"5", "2.5", "texto"}, {"", "1E+20", "  blancos  "}, {"-42", "0.1", ""}}));
    EXPECT_EQ(nulos, (QList<bool>{false, true, false}));
    r = dtb->AbrirResultado(QStringLiteral("SELECT A, B, C FROM VALORES WHERE ID = 1"), error);
    Variante v;
    // Column names are matched without regard to case, and the value keeps its type where strTexto
    // would give "5".
    ASSERT_TRUE(r->booValor(QStringLiteral("a"), v, error));
    EXPECT_TRUE(v.booEs(Plataforma::TipoVariante::Long));
    EXPECT_EQ(v.lngValor(), 5);
    EXPECT_FALSE(r->booValor(QStringLiteral("NO_HAY"), v, error));
    EXPECT_EQ(error.lngNumero, 3265);
    // A query without rows still opens a result. A null pointer would mean an error, and booEOF at
    // once means that nothing matched.
    r = dtb->AbrirResultado(QStringLiteral("SELECT * FROM VALORES WHERE ID = 99"), error);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->booEOF());
    EXPECT_FALSE(r->booHayFilas());
}

// Values given apart from the SQL are stored as data: the text with a quote and a semicolon
// arrives unchanged, and PERSONAS is still there to be read afterwards.
TEST_F(BaseDatosTest, ValoresEnlazados) {
    auto dtb = Abrir();
    ErrorBD error;
    // Moneda counts in ten-thousandths, so -12345000 is -1234.5 and is stored in that form.
    ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("INSERT INTO VALORES (ID, A, B, C) VALUES (?, ?, ?, ?)"),
                                 {Variante(int32_t(10)), Variante(U("O'NEIL; DROP TABLE PERSONAS")),
                                  Variante(Moneda::DesdeDiezmilesimas(-12345000)), Variante::Nulo()},
                                 error))
        << error.strDescripcion.toStdString();
    // True is stored as the letter S and a date as year-month-day. An empty Variante ends up as
    // NULL, as the explicit null above does.
    ASSERT_TRUE(dtb->booEjecutar(
        QStringLiteral("INSERT INTO VALORES (ID, A, B, C) VALUES (?, ?, ?, ?)"),
        {Variante(int32_t(11)), Variante(true), Variante(QDate(2005, 3, 5)), Variante()}, error));
    EXPECT_EQ(strSqlite3(
                  ruta, QStringLiteral("SELECT ID, A, B, quote(C) FROM VALORES WHERE ID >= 10 ORDER BY ID;")),
              U("10|O'NEIL; DROP TABLE PERSONAS|-1234.5|NULL\n11|S|2005-03-05|NULL\n"));
    auto r = dtb->AbrirResultado(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?"),
                                 {Variante("b2")}, error);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->strTexto(0), U("BEGOÑA"));
    // Too few values are reported as 3061; a value that has no stored form, such as a collection,
    // as 3464.
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("DELETE FROM VALORES WHERE ID = ?"), {}, error));
    EXPECT_EQ(error.lngNumero, 3061);
    EXPECT_FALSE(dtb->booEjecutar(QStringLiteral("DELETE FROM VALORES WHERE ID = ?"),
                                  {Variante::NuevaColeccion()}, error));
    EXPECT_EQ(error.lngNumero, 3464);
}

// A prepared statement binds and reads values as a one-off statement does: the same stored
// value and type (checked by the sqlite3 tool), the same value read back.
TEST_F(BaseDatosTest, UnaSentenciaPreparadaEnlazaYLeeComoUnaSentenciaSuelta) {
    auto dtb = Abrir();
    ErrorBD error;
    // The list takes in the limits of each type. The first two entries look alike but differ: a
    // null QString becomes NULL and an empty one stays text. The lowest 32-bit integer is written
    // as a subtraction because 2147483648 does not fit an int before the minus sign is applied.
    const Variante valores[] = {Variante(QString()),
                                Variante(U("")),
                                Variante(U("  ÑOÑO € 漢字 ")),
                                Variante(int32_t(-2147483647 - 1)),
                                Variante(int16_t(7)),
                                Variante(0.1),
                                Variante(1e300),
                                Variante(Moneda::DesdeDiezmilesimas(-12345678)),
                                Variante(false),
                                Variante(QDate(2005, 12, 31)),
                                Variante(QDateTime(QDate(2005, 1, 2), QTime(3, 4, 5))),
                                Variante::Nulo(),
                                Variante()};
    auto s = dtb->Preparar(QStringLiteral("INSERT INTO VALORES (ID, A) VALUES (?, ?)"), error);
    ASSERT_TRUE(s) << error.strDescripcion.toStdString();
    // Each value is written twice, under an even ID by the prepared statement and under the next
    // odd ID by a one-off one. The 13 values fill IDs 100 to 125, and id ends at 126.
    int32_t id = 100;
    for (const Variante& v : valores) {
        ASSERT_TRUE(s->booEjecutar({Variante(id), v}, error))
            << id << ": " << error.strDescripcion.toStdString();
        EXPECT_EQ(s->lngFilasAfectadas(), 1);
        ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("INSERT INTO VALORES (ID, A) VALUES (?, ?)"),
                                     {Variante(id + 1), v}, error))
            << error.strDescripcion.toStdString();
        id += 2;
    }
    const QStringList filas =
        strSqlite3(ruta,
                   QStringLiteral("SELECT ID, typeof(A), quote(A) FROM VALORES WHERE ID >= 100 ORDER BY ID;"))
            .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 2 * static_cast<int>(std::size(valores)));
    // Neighbouring lines hold the same value written both ways. The section from the first
    // separator on leaves out the ID, the one part that must differ, and compares type and
    // content.
    for (int i = 0; i < filas.size(); i += 2)
        EXPECT_EQ(filas[i].section(u'|', 1), filas[i + 1].section(u'|', 1)) << filas[i].toStdString();
    EXPECT_TRUE(filas[0].endsWith(U("|null|NULL"))) << "a null text is stored as Null";
    EXPECT_TRUE(filas[2].endsWith(U("|text|''"))) << "an empty text is stored as empty text";

    auto leer = dtb->Preparar(QStringLiteral("SELECT A FROM VALORES WHERE ID = ?"), error);
    ASSERT_TRUE(leer) << error.strDescripcion.toStdString();
    // Reading is compared in the same manner over the 26 rows: type, text and nullness must agree
    // between the one-off result and the prepared statement.
    for (int32_t n = 100; n < id; ++n) {
        auto r =
            dtb->AbrirResultado(QStringLiteral("SELECT A FROM VALORES WHERE ID = ?"), {Variante(n)}, error);
        ASSERT_TRUE(r && !r->booEOF()) << n;
        bool booFila = false;
        ASSERT_TRUE(leer->booAbrir({Variante(n)}, error) && leer->booSiguiente(booFila, error) && booFila)
            << n;
        Variante esperado;
        ASSERT_TRUE(r->booValor(QStringLiteral("A"), esperado, error));
        const Variante leido = leer->Valor(0);
        EXPECT_EQ(leido.Tipo(), esperado.Tipo()) << n;
        EXPECT_EQ(leer->strTexto(0), r->strTexto(0)) << n;
        EXPECT_EQ(leido.booEsNulo(), esperado.booEsNulo()) << n;
        // Steps past the single row, which ends the read before the statement is opened again for
        // the next ID.
        ASSERT_TRUE(leer->booSiguiente(booFila, error));
        EXPECT_FALSE(booFila);
    }
}

// A TransaccionBD that goes out of scope without booConfirmar undoes its changes. Within another
// one, it undoes only its own part.
TEST_F(BaseDatosTest, TransaccionesAnidadasYDeshechasAlSalirDeAmbito) {
    auto dtb = Abrir();
    ErrorBD error;
    {
        TransaccionBD exterior(*dtb, error);
        ASSERT_TRUE(exterior.booActiva());
        ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("INSERT INTO PERSONAS VALUES ('E5', 'EVA')"), error));
        {
            // The inner object raises the level to 2 without starting a second real transaction,
            // which SQLite does not allow; nested levels rest on savepoints.
            TransaccionBD interior(*dtb, error);
            ASSERT_TRUE(interior.booActiva());
            EXPECT_EQ(dtb->lngNivelTransaccion(), 2);
            ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("INSERT INTO PERSONAS VALUES ('F6', 'FE')"), error));
        } // undone: F6 goes
        {
            TransaccionBD interior(*dtb, error);
            ASSERT_TRUE(
                dtb->booEjecutar(QStringLiteral("INSERT INTO PERSONAS VALUES ('G7', 'GORKA')"), error));
            // A failed statement inside a transaction leaves the transaction as it was.
            EXPECT_FALSE(
                dtb->booEjecutar(QStringLiteral("INSERT INTO PERSONAS VALUES ('G7', 'OTRO')"), error));
            EXPECT_EQ(error.lngNumero, 3022);
            // Confirming the inner level hands its changes to the outer one. They reach the file
            // only when the outer level is confirmed, which the count from outside shows next.
            EXPECT_TRUE(interior.booConfirmar(error));
        }
        EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*) FROM PERSONAS;")).trimmed(),
                  QStringLiteral("3"))
            << "nothing visible to other connections before the commit";
        EXPECT_TRUE(exterior.booConfirmar(error));
    }
    // E5 came from the outer level and G7 from the confirmed inner one; F6 went with the level
    // that was not confirmed.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF;")),
              QStringLiteral("A1\nB2\nC3\nE5\nG7\n"));
    {
        TransaccionBD t(*dtb, error);
        ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("DELETE FROM PAGOS"), error));
    } // not confirmed
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*) FROM PAGOS;")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(dtb->lngNivelTransaccion(), 0);
    // With no transaction open, there is nothing to confirm and the call reports 3034.
    EXPECT_FALSE(dtb->booConfirmarTransaccion(error));
    EXPECT_EQ(error.lngNumero, 3034);
    // Closed, the connection lets go of the file: nothing it prepared for its savepoints keeps
    // the engine's handle open.
    const auto Abiertos = [&] {
        int n = 0;
        const QString strFichero = QFileInfo(ruta).canonicalFilePath();
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == strFichero) ++n;
        return n;
    };
    // Shows that the counter does find the file while it is open; without this, the zero below
    // would prove nothing.
    EXPECT_GT(Abiertos(), 0);
    dtb->Cerrar();
    EXPECT_EQ(Abiertos(), 0);
}

// Savepoints whose journals outgrow the memory kept for them (every page of a large table
// changed) are undone or kept exactly, and so are the small ones after them in the same batch.
TEST_F(BaseDatosTest, PuntosDeGuardadoGrandesYPequenosEnUnLote) {
    // 3000 rows with A equal to ID, B holding 200 letters 'a' and C empty. The long text spreads
    // the table over many pages, so that an update of the whole table has much to keep for
    // undoing.
    ASSERT_TRUE(strSqlite3(ruta, QStringLiteral("CREATE TABLE GRANDE (ID INTEGER PRIMARY KEY, A, B, C); "
                                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                                "FROM n WHERE i < 3000) INSERT INTO GRANDE SELECT i, i, "
                                                "printf('%.200c', 'a'), NULL FROM n;"))
                    .isEmpty());
    auto dtb = Abrir();
    ErrorBD error;
    // A failed ASSERT inside a lambda leaves only the lambda: the test is marked as failed but
    // goes on with its next line.
    const auto Ejecutar = [&](const QString& sql) {
        ASSERT_TRUE(dtb->booEjecutar(sql, error)) << sql.toStdString() << error.strDescripcion.toStdString();
    };
    {
        // The outer batch holds the large and the small savepoints together, so an error in
        // undoing one would show in the final state of the others.
        TransaccionBD lote(*dtb, error);
        ASSERT_TRUE(lote.booActiva());
        {
            TransaccionBD grande(*dtb, error);
            Ejecutar(QStringLiteral("UPDATE GRANDE SET B = printf('%.200c', 'b')"));
        } // undone
        {
            TransaccionBD grande(*dtb, error);
            Ejecutar(QStringLiteral("UPDATE GRANDE SET C = A * 2"));
            ASSERT_TRUE(grande.booConfirmar(error));
        }
        // Each of the 20 small savepoints adds a person and negates A in one row. Only the even
        // ones are confirmed, which keeps N0, N2 and so on to N18, and negates the rows with ID 1,
        // 3 and so on to 19.
        for (int i = 0; i < 20; ++i) {
            TransaccionBD registro(*dtb, error);
            Ejecutar(QStringLiteral("INSERT INTO PERSONAS VALUES ('N%1', 'N')").arg(i));
            Ejecutar(QStringLiteral("UPDATE GRANDE SET A = -A WHERE ID = %1").arg(i + 1));
            if (i % 2 == 0) {
                ASSERT_TRUE(registro.booConfirmar(error));
            }
        }
        ASSERT_TRUE(lote.booConfirmar(error)) << error.strDescripcion.toStdString();
    }
    dtb->Cerrar();
    // The expected figures: 3000 rows, B still 'a' in each, C twice the size of A in each, 10
    // negated values, and 1 + 3 + ... + 19 = 100 as the sum of their sizes.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*), sum(B = printf('%.200c', 'a')), "
                                              "sum(C = abs(A) * 2), sum(A < 0), "
                                              "sum(CASE WHEN A < 0 THEN -A END) FROM GRANDE;"))
                  .trimmed(),
              QStringLiteral("3000|3000|3000|10|100"))
        << "the first savepoint undone, the second kept, of the small ones the even ones";
    // The order is that of text, so N10 to N18 come before N2.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT group_concat(NIF) FROM (SELECT NIF FROM PERSONAS "
                                              "WHERE NIF LIKE 'N%' ORDER BY NIF);"))
                  .trimmed(),
              QStringLiteral("N0,N10,N12,N14,N16,N18,N2,N4,N6,N8"));
    ComprobarIntegridad(ruta);
}

TEST_F(BaseDatosTest, CienMilFilasEnUnLoteSinCosteCuadratico) {
    ASSERT_TRUE(
        strSqlite3(ruta, QStringLiteral("CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL COLLATE NOCASE, "
                                        "COD_PER INTEGER NOT NULL, NIF TEXT, NOMBRE TEXT, IMPORTE TEXT, "
                                        "PRIMARY KEY (NIF_RET, COD_PER));"))
            .isEmpty());
    auto dtb = Abrir();
    ErrorBD error;
    // Written in one batch and read back in one streamed pass: 10,000 rows, then 100,000.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int32_t N) {
        // The second, larger run must not meet the keys left by the first, as NIF_RET is the same
        // in each row and COD_PER starts at 1 again.
        ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("DELETE FROM PERCEPTOR"), error));
        {
            TransaccionBD lote(*dtb, error);
            ASSERT_TRUE(lote.booActiva());
            // Prepared once outside the loop, so that each row costs only binding and running, not
            // another parse of the SQL.
            auto s = dtb->Preparar(
                QStringLiteral("INSERT INTO [PERCEPTOR] ([NIF_RET],[COD_PER],[NIF],[NOMBRE],[IMPORTE]) "
                               "VALUES (?,?,?,?,?)"),
                error);
            ASSERT_TRUE(s) << error.strDescripcion.toStdString();
            // Amounts grow by 125 ten-thousandths a row: row 8 has 1000 of them, which is 0.1, the
            // value looked for at the end. The tax number is padded to eight digits, so row 8 has
            // 00000008X.
            for (int32_t i = 1; i <= N; ++i)
                ASSERT_TRUE(s->booEjecutar({Variante("A1"), Variante(i),
                                            Variante(QStringLiteral("%1X").arg(i, 8, 10, QChar(u'0'))),
                                            Variante(QStringLiteral("PERCEPTOR %1").arg(i)),
                                            Variante(Moneda::DesdeDiezmilesimas(int64_t(i) * 125))},
                                           error))
                    << i << ": " << error.strDescripcion.toStdString();
            ASSERT_TRUE(lote.booConfirmar(error)) << error.strDescripcion.toStdString();
        }
        auto r = dtb->AbrirResultado(
            QStringLiteral("SELECT COD_PER, IMPORTE FROM PERCEPTOR ORDER BY COD_PER"), error);
        ASSERT_TRUE(r);
        // For 100,000 rows the sum is 5,000,050,000, which does not fit 32 bits.
        int64_t lngSuma = 0;
        int32_t lngFilas = 0;
        while (!r->booEOF()) {
            ++lngFilas;
            lngSuma += r->strTexto(0).toLongLong();
            ASSERT_TRUE(r->booMoverSiguiente(error));
        }
        EXPECT_EQ(lngFilas, N);
        // The sum of 1 to N together with the count shows that no row was lost or read twice.
        EXPECT_EQ(lngSuma, int64_t(N) * (N + 1) / 2);
    }));
    dtb->Cerrar();
    // The rows of the last and largest run are the ones left in the table.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*), max(COD_PER) FROM PERCEPTOR;")).trimmed(),
              QStringLiteral("100000|100000"));
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT IMPORTE FROM PERCEPTOR WHERE COD_PER = 8;")).trimmed(),
              QStringLiteral("0.1"));
    // Write-ahead logging is recorded in the database file and would show here to another program;
    // "delete" says that the engine left the file in the ordinary mode.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("PRAGMA journal_mode;")).trimmed(), QStringLiteral("delete"));
    ComprobarIntegridad(ruta);
}

TEST_F(BaseDatosTest, UnaEscrituraEsperaAQueOtroProcesoSuelteSuBloqueo) {
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) GTEST_SKIP() << "no python3";
    auto dtb = Abrir();
    QProcess otro;
    // The script turns off Python's own transaction handling, so its BEGIN IMMEDIATE takes the
    // write lock at once. It reports that and keeps the lock for 1.5 seconds before the commit.
    otro.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sqlite3, sys, time\n"
                               "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                               "c.execute('BEGIN IMMEDIATE')\n"
                               "c.execute(\"UPDATE PERSONAS SET NOMBRE = 'OTRO' WHERE NIF = 'C3'\")\n"
                               "print('BLOQUEADA', flush=True)\n"
                               "time.sleep(1.5)\n"
                               "c.execute('COMMIT')\n"),
                ruta});
    ASSERT_TRUE(otro.waitForStarted());
    QByteArray salida;
    // The write below must start while the lock is held, so the test first waits for the script's
    // word.
    while (!salida.contains("BLOQUEADA") && otro.waitForReadyRead(10000))
        salida += otro.readAllStandardOutput();
    ASSERT_TRUE(salida.contains("BLOQUEADA"));
    QElapsedTimer reloj;
    reloj.start();
    ErrorBD error;
    EXPECT_TRUE(
        dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'ANA' WHERE NIF = 'A1'"), error))
        << error.strDescripcion.toStdString();
    // The limit is well below 1.5 seconds because the clock starts only after the script's message
    // has arrived, when part of its pause may be over.
    EXPECT_GT(reloj.elapsed(), 500) << "it waited for the other writer";
    EXPECT_TRUE(otro.waitForFinished(10000));
    // Both writes must survive: the one that waited must not have replaced the other's change.
    EXPECT_EQ(Uno(*dtb, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'C3'")),
              QStringLiteral("OTRO"));
}

// Two kinds of query share one interface: a view stored in the database, and an SQL text with
// named parameters supplied by the program.
TEST_F(BaseDatosTest, ConsultasAlmacenadasYTextosConParametros) {
    auto dtb = Abrir();
    ErrorBD error;
    auto vista = dtb->AbrirConsulta(QStringLiteral("[V_RETENEDORES]"), error);
    ASSERT_TRUE(vista) << error.strDescripcion.toStdString();
    // The view's SQL has no parameters of its own. Giving a value to its column NIF, in whatever
    // case, restricts the rows to B2, whereas P1 is not one of its columns and is refused with
    // 3265.
    ASSERT_TRUE(vista->booAsignarParametro(QStringLiteral("nif"), Variante("B2"), error));
    auto r = vista->AbrirResultado(error);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->strTexto(1), U("BEGOÑA"));
    EXPECT_FALSE(vista->booAsignarParametro(QStringLiteral("P1"), Variante("B2"), error));
    EXPECT_EQ(error.lngNumero, 3265);
    EXPECT_FALSE(dtb->AbrirConsulta(QStringLiteral("PERSONAS"), error)) << "a table is no stored query";
    EXPECT_EQ(error.lngNumero, 3265);

    // The marker inside the quoted text is part of a value, so only P1 counts as a parameter.
    auto texto =
        dtb->ConsultaSQL(QStringLiteral("LISTA"), QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF <> :P1 "
                                                                 "AND NOMBRE <> ':P2' ORDER BY NIF"));
    EXPECT_EQ(texto->Parametros(), QStringList{QStringLiteral("P1")});
    // Opening before P1 has a value fails and tells how many values were missing.
    EXPECT_FALSE(texto->AbrirResultado(error));
    EXPECT_EQ(error.lngNumero, 3061);
    EXPECT_EQ(error.strDescripcion, U("Pocos parámetros. Se esperaba 1."));
    ASSERT_TRUE(texto->booAsignarParametro(QStringLiteral("p1"), Variante("A1"), error));
    r = texto->AbrirResultado(error);
    ASSERT_TRUE(r);
    QStringList nifs;
    while (!r->booEOF()) {
        nifs << r->strTexto(0);
        r->booMoverSiguiente(error);
    }
    // A1 is left out by the parameter, and the other two pass the comparison with the literal
    // ':P2'.
    EXPECT_EQ(nifs, QStringList({QStringLiteral("B2"), QStringLiteral("C3")}));
}

// Names are accepted in brackets and in any case. An unknown name is not an error: the search
// succeeds and answers Ninguno, so callers must look at the type and not just at the return value.
TEST_F(BaseDatosTest, DefinicionesDeTablasYConsultas) {
    auto dtb = Abrir();
    ErrorBD error;
    BaseDatos::TipoObjeto tipo;
    ASSERT_TRUE(dtb->booBuscarObjeto(QStringLiteral("[retenedor]"), tipo, error));
    EXPECT_EQ(tipo, BaseDatos::TipoObjeto::Tabla);
    ASSERT_TRUE(dtb->booBuscarObjeto(QStringLiteral("V_RETENEDORES"), tipo, error));
    EXPECT_EQ(tipo, BaseDatos::TipoObjeto::Consulta);
    ASSERT_TRUE(dtb->booBuscarObjeto(QStringLiteral("NO_HAY"), tipo, error));
    EXPECT_EQ(tipo, BaseDatos::TipoObjeto::Ninguno);
    QStringList campos;
    ASSERT_TRUE(dtb->booCamposDe(QStringLiteral("V_RETENEDORES"), campos, error));
    // The columns follow the order of the view's own SELECT list.
    EXPECT_EQ(campos,
              QStringList({QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("EJERCICIO")}));
}

// The registry lets a program release a file completely, for instance to replace it, and then
// bring the same connection objects back to life in the modes they had.
TEST_F(BaseDatosTest, ElRegistroCierraYReabreTodasLasConexionesDeUnFichero) {
    auto a = Abrir();
    auto b = Abrir(false, true);
    const QString otraRuta =
        strCrearBD(dir, QStringLiteral("OTRA.MDB"), QStringLiteral("CREATE TABLE T (A);"));
    ErrorBD error;
    auto otra = motor.AbrirBaseDatos(otraRuta, false, false, error);
    EXPECT_EQ(RegistroConexiones::lngConexiones(ruta), 2);
    // The same file written with an extra "./" in its path finds the same two connections, so they
    // are matched by file and not by spelling.
    EXPECT_EQ(RegistroConexiones::lngConexiones(dir.path() + QStringLiteral("/./PAZ83W05.MDB")), 2);

    {
        // An open transaction blocks the closing as a whole: neither connection may be closed, not
        // even the one without a transaction.
        TransaccionBD t(*a, error);
        int32_t n = -1;
        EXPECT_FALSE(RegistroConexiones::booCerrarConexiones(ruta, n, error))
            << "a transaction is in progress";
        EXPECT_TRUE(a->booAbierta());
        EXPECT_TRUE(b->booAbierta());
    }
    auto resultado = b->AbrirResultado(QStringLiteral("SELECT * FROM PERSONAS"), error);
    int32_t lngCerradas = 0;
    ASSERT_TRUE(RegistroConexiones::booCerrarConexiones(ruta, lngCerradas, error));
    EXPECT_EQ(lngCerradas, 2);
    EXPECT_EQ(RegistroConexiones::lngConexiones(ruta), 0);
    // The objects stay valid while closed and answer 3420, so code that holds them needs no new
    // pointer after the reopening.
    EXPECT_FALSE(a->booEjecutar(QStringLiteral("DELETE FROM PAGOS"), error));
    EXPECT_EQ(error.lngNumero, 3420);
    EXPECT_TRUE(resultado->booEOF());
    EXPECT_TRUE(otra->booAbierta()) << "other files are not touched";

    // Meanwhile the file is free: a restore may replace it exclusively.
    {
        // The block ends this exclusive connection, whose lock would otherwise refuse the shared
        // reopening below.
        auto exclusiva = Abrir(true);
        ASSERT_TRUE(exclusiva);
        ASSERT_TRUE(exclusiva->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'REPUESTA'"), error));
    }
    ASSERT_TRUE(RegistroConexiones::booReabrirConexiones(ruta, error)) << error.strDescripcion.toStdString();
    EXPECT_EQ(RegistroConexiones::lngConexiones(ruta), 2);
    // Read through the old objects, the new content shows that both are connected to the file as
    // it is now.
    EXPECT_EQ(Uno(*a, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A1'")),
              QStringLiteral("REPUESTA"));
    EXPECT_EQ(Uno(*b, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'B2'")),
              QStringLiteral("REPUESTA"));
    EXPECT_FALSE(b->booEjecutar(QStringLiteral("DELETE FROM PAGOS"), error))
        << "reopened read-only as it was";
    EXPECT_FALSE(motor.AbrirBaseDatos(ruta, true, false, error)) << "and holding its presence lock again";

    // A file that cannot be reopened leaves its connection closed.
    ASSERT_TRUE(RegistroConexiones::booCerrarConexiones(ruta, lngCerradas, error));
    // The file is removed only after the connections are closed, since on Linux an open connection
    // would go on using the deleted file.
    ASSERT_TRUE(QFile::remove(ruta));
    EXPECT_FALSE(RegistroConexiones::booReabrirConexiones(ruta, error));
    // The reopening reports the same 3024 as a first open of a missing file.
    EXPECT_EQ(error.lngNumero, 3024);
    EXPECT_FALSE(a->booAbierta());
}
