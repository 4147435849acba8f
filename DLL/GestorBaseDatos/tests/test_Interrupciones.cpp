// A program killed in the middle of a transaction (a power cut, a crash): the database is sound
// afterwards and holds the state before the transaction or after it, never a mix. The saves, the
// NIF change and the withholder delete of the program as the storage layer runs them, in a
// second process that is killed while it writes (DISABLED_ProcesoInterrumpido.Ejecutar).
#include "ApoyoBD.h"
#include "MotorBD.h"
#include "SentenciaBD.h"
#include "TransaccionBD.h"
#include "clsModNifPublica.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <functional>

#include <iostream>

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::Variante;

namespace {

constexpr int kPerceptores = 20000;

QString strEsquema() {
    return QStringLiteral(R"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT NOT NULL);
CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS(NIF), EJERCICIO INTEGER);
CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL COLLATE NOCASE REFERENCES RETENEDOR(NIF) ON UPDATE CASCADE,
  COD_PER INTEGER NOT NULL, IMPORTE NUMERIC, PRIMARY KEY (NIF_RET, COD_PER));
INSERT INTO PERSONAS VALUES ('R1', 'V0');
INSERT INTO RETENEDOR VALUES ('R1', 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
  INSERT INTO PERCEPTOR SELECT 'R1', i, 0 FROM n;
)")
        .arg(kPerceptores);
}

// The whole state, as one line the checks compare.
QString strEstado(const QString& strBD) {
    return strSqlite3(strBD,
                      QStringLiteral(
                          "SELECT IFNULL((SELECT group_concat(x, ',') FROM (SELECT NIF || '=' || NOMBRE AS x "
                          "FROM PERSONAS ORDER BY NIF)), '') || '|' || "
                          "IFNULL((SELECT group_concat(NIF || '=' || EJERCICIO, ',') FROM RETENEDOR), '') || "
                          "'|' || (SELECT COUNT(*) || ' ' || COUNT(DISTINCT NIF_RET) || ' ' || "
                          "COUNT(DISTINCT IMPORTE) || ' ' || IFNULL(MIN(NIF_RET), '-') || ' ' || "
                          "IFNULL(MIN(IMPORTE), '-') FROM PERCEPTOR);"))
        .trimmed();
}

// Starts the second process on the database for the operation; it writes "LISTO" and then one
// line "RONDA n" before each transaction, and goes on until it is killed.
bool booIniciar(QProcess& p, const QString& strBD, const char* operacion) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZJ_INT_BD"), strBD);
    env.insert(QStringLiteral("ZJ_INT_OPERACION"), QString::fromLatin1(operacion));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=DISABLED_ProcesoInterrumpido.Ejecutar")});
    return p.waitForStarted(20000);
}

// Waits for the line "RONDA n" of the process.
bool booEsperarRonda(QProcess& p, QByteArray& salida, int n) {
    const QByteArray marca = "RONDA " + QByteArray::number(n) + '\n';
    QElapsedTimer t;
    t.start();
    while (!salida.contains(marca) && t.elapsed() < 120000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        salida += p.readAllStandardOutput();
    }
    return salida.contains(marca);
}

} // namespace

// One row per operation: what each state after a kill may be.
TEST(Interrupciones, UnProcesoMatadoAMitadDeTransaccionDejaElEstadoAnteriorOElNuevo) {
    struct Caso {
        const char* operacion;
        // true when the state is one the operation leaves between two of its transactions
        std::function<bool(const QString&)> booEntero;
    };
    const QString n = QString::number(kPerceptores);
    const Caso casos[] = {
        // A save of a withholder, its person and its recipients' amounts: all of round i, or of i-1.
        {"GRABAR",
         [n](const QString& e) {
             // "R1=Vi|R1=i|N 1 1 R1 i"
             const QStringList partes = e.split(u'|');
             if (partes.size() != 3) return false;
             const QString i = partes[1].section(u'=', 1);
             return partes[0] == QStringLiteral("R1=V") + i && partes[1] == QStringLiteral("R1=") + i &&
                    partes[2] == n + QStringLiteral(" 1 1 R1 ") + i;
         }},
        // The NIF change, its person copied and its recipients carried: all under R1, or all under R9.
        {"NIF",
         [n](const QString& e) {
             return e == QStringLiteral("R1=V0|R1=0|") + n + QStringLiteral(" 1 1 R1 0") ||
                    e == QStringLiteral("R1=V0,R9=V0|R9=0|") + n + QStringLiteral(" 1 1 R9 0") ||
                    e == QStringLiteral("R1=V0,R9=V0|R1=0|") + n + QStringLiteral(" 1 1 R1 0");
         }},
        // The withholder deleted with its recipients, and made again: all of it, or nothing.
        {"BORRAR",
         [n](const QString& e) {
             return e == QStringLiteral("R1=V0|R1=0|") + n + QStringLiteral(" 1 1 R1 0") ||
                    e == QStringLiteral("R1=V0||0 0 0 - -");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacion);
        QTemporaryDir dir;
        const QString strBD = strCrearBD(dir, QStringLiteral("PAZ83W05.MDB"), strEsquema());
        ASSERT_TRUE(c.booEntero(strEstado(strBD))) << strEstado(strBD).toStdString();
        for (int intVez = 0; intVez < 4; ++intVez) {
            SCOPED_TRACE(intVez);
            QProcess p;
            ASSERT_TRUE(booIniciar(p, strBD, c.operacion));
            QByteArray salida;
            // Killed a moment after some transaction has begun.
            ASSERT_TRUE(booEsperarRonda(p, salida, 2 + intVez)) << salida.toStdString();
            QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
            p.kill();
            ASSERT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
            // The next program to open it recovers it; then it is sound and whole.
            {
                MotorBD motor;
                ErrorBD error;
                auto dtb = motor.AbrirBaseDatos(strBD, false, false, error);
                ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
                EXPECT_TRUE(dtb->booComprobarIntegridad(error)) << error.strDescripcion.toStdString();
            }
            ComprobarIntegridad(strBD);
            const QString strDespues = strEstado(strBD);
            EXPECT_TRUE(c.booEntero(strDespues)) << strDespues.toStdString();
        }
    }
}

// The killed program's side. Runs only when started by the test above.
TEST(DISABLED_ProcesoInterrumpido, Ejecutar) {
    const QString strBD = qEnvironmentVariable("ZJ_INT_BD");
    const QString strOperacion = qEnvironmentVariable("ZJ_INT_OPERACION");
    if (strBD.isEmpty()) GTEST_SKIP() << "started by the interruption test only";
    Plataforma::GuionDialogosActivo guion;
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    MotorBD motor;
    ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strBD, false, false, error);
    ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
    clsModNifPublica nif;
    nif.strTablaPersonas = QStringLiteral("PERSONAS");
    nif.strCampoNifPersonas = QStringLiteral("NIF");
    nif.strCampoNombrePersonas = QStringLiteral("NOMBRE");
    ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("RETENEDOR"), QStringLiteral("NIF")));
    // Where the last round stopped.
    QString strNif =
        strSqlite3(strBD, QStringLiteral("SELECT IFNULL(MAX(NIF), '-') FROM RETENEDOR;")).trimmed();
    const int lngInicio =
        strSqlite3(strBD, QStringLiteral("SELECT IFNULL(MAX(EJERCICIO), 0) FROM RETENEDOR;"))
            .trimmed()
            .toInt();
    std::cout << "LISTO" << std::endl;
    for (int i = 1;; ++i) {
        std::cout << "RONDA " << i << std::endl;
        if (strOperacion == QLatin1String("GRABAR")) {
            const int v = lngInicio + i;
            TransaccionBD t(*dtb, error);
            ASSERT_TRUE(t.booActiva()) << error.strDescripcion.toStdString();
            ASSERT_TRUE(dtb->booEjecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = ? WHERE NIF = 'R1'"),
                                         {Variante(QStringLiteral("V%1").arg(v))}, error));
            ASSERT_TRUE(
                dtb->booEjecutar(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = ? WHERE NIF = 'R1'"),
                                 {Variante(int32_t(v))}, error));
            auto s = dtb->Preparar(
                QStringLiteral("UPDATE PERCEPTOR SET IMPORTE = ? WHERE NIF_RET = 'R1' AND COD_PER = ?"),
                error);
            ASSERT_TRUE(s);
            for (int j = 1; j <= kPerceptores; ++j)
                ASSERT_TRUE(s->booEjecutar({Variante(int32_t(v)), Variante(int32_t(j))}, error));
            ASSERT_TRUE(t.booConfirmar(error)) << error.strDescripcion.toStdString();
        } else if (strOperacion == QLatin1String("NIF")) {
            // Back and forth between R1 and R9; the person of the new NIF is made by the change.
            const QString strNuevo =
                strNif == QLatin1String("R1") ? QStringLiteral("R9") : QStringLiteral("R1");
            QString strMensaje;
            bool booExistente = false;
            guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
            ASSERT_TRUE(nif.booModificacionNif(
                QStringLiteral("RETENEDOR"), QStringLiteral("NIF"), QStringLiteral("DUPLICADO"), strNif,
                strNuevo, *dtb, strMensaje, false, false, false, QString(), Variante(), booExistente))
                << strMensaje.toStdString();
            strNif = strNuevo;
        } else {
            TransaccionBD t(*dtb, error);
            ASSERT_TRUE(t.booActiva());
            if (strNif == QLatin1String("R1")) {
                ASSERT_TRUE(
                    dtb->booEjecutar(QStringLiteral("DELETE FROM PERCEPTOR WHERE NIF_RET = 'R1'"), error));
                ASSERT_TRUE(
                    dtb->booEjecutar(QStringLiteral("DELETE FROM RETENEDOR WHERE NIF = 'R1'"), error));
                strNif = QStringLiteral("-");
            } else {
                ASSERT_TRUE(
                    dtb->booEjecutar(QStringLiteral("INSERT INTO RETENEDOR VALUES ('R1', 0)"), error));
                ASSERT_TRUE(dtb->booEjecutar(
                    QStringLiteral(
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO PERCEPTOR SELECT 'R1', i, 0 FROM n")
                        .arg(kPerceptores),
                    error));
                strNif = QStringLiteral("R1");
            }
            ASSERT_TRUE(t.booConfirmar(error)) << error.strDescripcion.toStdString();
        }
    }
}
