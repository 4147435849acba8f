#pragma once
// The withholder list and the NIF change as the program runs them: the record fixture with the
// screen manager, a program folder whose settings switch the network management on, a work
// folder with the lock database, and this process's network manager connected shared. Another
// workstation is this test binary again (DISABLED_PuestoRemoto.Ejecutar of the network tests),
// driven through its standard input and output.
#include "ApoyoRegistros.h"
#include "Carpetas.h"
#include "GuionVentanas.h"
#include "TestSupport.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsRetenedor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace ApoyoListaRetenedores {

using namespace ApoyoRegistros;

inline QString strStage() {
    const QString s = ZJTest::CarpetaStage();
    return s.isEmpty() ? QStringLiteral(ZJ_STAGE_DIR) : s;
}

// The next answer line ("@@ " and the answer) of a helper process, the other lines it writes
// passed over; "<fin>" when it has ended, "<sin respuesta>" when it says nothing for 30 s.
inline QString strLeerRespuesta(QProcess& p, QByteArray& buffer) {
    for (;;) {
        const qsizetype n = buffer.indexOf('\n');
        if (n >= 0) {
            const QString linea = QString::fromUtf8(buffer.left(n)).trimmed();
            buffer.remove(0, n + 1);
            if (linea.startsWith(QStringLiteral("@@ "))) return linea.mid(3);
            continue;
        }
        if (p.state() == QProcess::NotRunning && p.bytesAvailable() == 0) return QStringLiteral("<fin>");
        if (!p.waitForReadyRead(30000) && p.bytesAvailable() == 0) {
            if (p.state() == QProcess::NotRunning) continue;
            return QStringLiteral("<sin respuesta>");
        }
        buffer += p.readAllStandardOutput();
    }
}

// Another workstation: starts, takes a user slot and connects shared; then takes orders
// ("BLOQUEAR obj valor", "EXCLUSIVO", "FIN"), each answered by one line.
class PuestoRemoto {
public:
    ~PuestoRemoto() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(10000);
        }
    }
    bool booIniciar(const QString& strPrograma, const QString& strTrabajo, QString& strRespuesta) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZJ_PUESTO_PROGRAMA"), strPrograma);
        env.insert(QStringLiteral("ZJ_PUESTO_TRABAJO"), strTrabajo);
        m_p.setProcessEnvironment(env);
        m_p.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=DISABLED_PuestoRemoto.Ejecutar")});
        if (!m_p.waitForStarted(20000)) return false;
        strRespuesta = strLeer();
        return strRespuesta.startsWith(QStringLiteral("LISTO"));
    }
    QString strOrden(const QString& strOrden) {
        m_p.write(strOrden.toUtf8() + '\n');
        m_p.waitForBytesWritten(10000);
        return strLeer();
    }
    bool booTerminar() {
        const QString r = strOrden(QStringLiteral("FIN"));
        m_p.closeWriteChannel();
        return r == QStringLiteral("FIN") && m_p.waitForFinished(30000) && m_p.exitCode() == 0;
    }

private:
    QString strLeer() { return strLeerRespuesta(m_p, m_buffer); }
    QProcess m_p;
    QByteArray m_buffer;
};

// The legal notice of a main window's first activation, closed as it opens, for as long as the
// timer runs.
inline void CerrarAvisoLegal(QTimer& t) {
    QObject::connect(&t, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            d && d->objectName() == QStringLiteral("F_ESCUDO"))
            d->done(QDialog::Accepted);
    });
    t.start(5);
}

class PruebaLista : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        using namespace PAZ83;
        goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(goGestorPantallas->booCargarGestorPantallas(*goInterfazAlmacLectura));

        strPrograma = dir.filePath(QStringLiteral("programa"));
        ASSERT_TRUE(QDir().mkpath(strPrograma));
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + QStringLiteral("/PAZ83_2005.INI"),
                                          "[Configuracion Red]\r\nHabilitado=SI\r\n"));
        Plataforma::FijarCarpetaPrograma(strPrograma);
        strTrabajo = dir.path();
        gstrCarpetaTrabajo = strTrabajo;
        strBDRed = strTrabajo + QStringLiteral("/PAZ83N05.MDB");
        ASSERT_TRUE(QFile::copy(strStage() + QStringLiteral("/PAZ83N05.MDB"), strBDRed));
        QFile::setPermissions(strBDRed, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        goGestorRed = std::make_unique<clsGestorRed>();
        ASSERT_TRUE(goGestorRed->booInicializar(strTrabajo + QStringLiteral("/_Usuarios")));
        goGestorRed->strBD_RED = strBDRed;
        ASSERT_TRUE(goGestorRed->booConectarAccesoCompartido());
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        using namespace PAZ83;
        goGestorRed.reset();
        goGestorPantallas.reset();
        gstrCarpetaTrabajo.clear();
        Plataforma::FijarCarpetaPrograma(QString());
        PruebaRegistros::TearDown();
    }

    // A complete withholder, saved.
    void GrabarRetenedor(const char* nif, const char* nombre) {
        Coleccion r = RetenedorCompleto(nif, nombre);
        Coleccion set = Conjunto({{"RETENEDOR", Compartido(r)}});
        PAZ83::clsRetenedor ret;
        ASSERT_TRUE(ret.booMEM_BAS(set, true, U("C"))) << Cajas().join(u'\n').toStdString();
    }
    // A recipient line of a withholder (its person row too).
    void GrabarPerceptor(const char* nifRet, const char* nif, const char* nombre, int codPer) {
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(U(nif), U(nombre))));
        ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER) "
                                      "VALUES ('%1', '%2', '0', %3, 'A')")
                                        .arg(U(nifRet), U(nif))
                                        .arg(codPer)));
    }

    // Rows of BLOQUEOS as "OBJETO|VALOR|USUARIO", sorted.
    QStringList Bloqueos() const {
        QProcess p;
        p.start(
            QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {QStringLiteral("-batch"), strBDRed,
             QStringLiteral("SELECT OBJETO || '|' || VALOR || '|' || USUARIO FROM BLOQUEOS ORDER BY 1;")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Runs the event loop until the condition holds (false after the time limit).
    static bool booEsperar(const std::function<bool()>& condicion, int intMs = 15000) {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (reloj.elapsed() > intMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    QString strPrograma, strTrabajo, strBDRed;
};

} // namespace ApoyoListaRetenedores
