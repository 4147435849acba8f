#pragma once
// Fixtures of the backup library's tests: the definitions and working databases built from the
// scripts of data/ by the sqlite3 tool, rows put in and read back by that tool, and the contents
// report answered from a timer while MostrarFormularioInforme waits.
// The storage tests' helpers, by their path.
#include "../../GestorBaseDatos/tests/ApoyoBD.h"
#include "Dialogos.h"
#include "F_INFORME_CS.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "MotorBD.h"
#include "PlantillaBD.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>

namespace ApoyoCopias {

using ApoyoBD::U;

// The sqlite3 tool on a database with the statements on its input: its output. A failure of the
// tool fails the test, unless booFallaSiError is false (a check of a damaged file).
inline QString Sqlite3(const QString& strBD, const QString& strEntrada, bool booFallaSiError = true) {
    if (booFallaSiError) return ApoyoBD::strSqlite3(strBD, strEntrada);
    QProcess p;
    p.start(ApoyoBD::strSqlite3(), {QStringLiteral("-batch"), strBD});
    p.write(strEntrada.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Every script of a data folder, in name order, applied by the tool into a new database.
inline void ConstruirDesde(const QString& strCarpeta, const QString& strBD) {
    QString strEntrada = QStringLiteral("PRAGMA journal_mode=DELETE;\nBEGIN;\n");
    for (const QString& g : QDir(strCarpeta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        strEntrada += QStringLiteral(".read '") + QDir(strCarpeta).filePath(g) + QStringLiteral("'\n");
    strEntrada += QStringLiteral("COMMIT;\n");
    Sqlite3(strBD, strEntrada);
}

inline QString CarpetaDatos(const char* szBase) {
    return QStringLiteral(ZJ_SOURCE_DIR "/data/") + QLatin1StringView(szBase);
}

// The definitions database and the working database's template, built into a folder of their own
// (once for a suite of tests).
inline std::unique_ptr<QTemporaryDir> BasesDeDatos() {
    auto dir = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(dir->isValid());
    ConstruirDesde(CarpetaDatos("PAZ83R05"), dir->filePath("PAZ83R05.MDB"));
    ConstruirDesde(CarpetaDatos("PAZ83W05"), dir->filePath("PAZ83W05.MDB"));
    return dir;
}

// The stored queries of a database (the working database's template), as the program defines them.
inline std::vector<ZJ05_GESBAS::DefinicionVista> Consultas(const QString& strBD) {
    ZJ05_GESBAS::ErrorBD error;
    const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, false, true, error);
    EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
    ZJ05_GESBAS::PlantillaBD diseño;
    EXPECT_TRUE(dtb && dtb->booLeerDiseño(diseño, error)) << error.strDescripcion.toStdString();
    if (dtb) dtb->Cerrar();
    return diseño.Vistas();
}

inline QByteArray Huella(const QString& strFichero) {
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

using ZJTest::Control;

// Acts on the report once it is shown, from the event loop MostrarFormularioInforme waits in.
// The action should close it; a report still open after 15 s fails the test and is closed.
class GuionInforme {
public:
    using Accion = std::function<void(ZJ05_GESCS::F_INFORME_CS&)>;

    explicit GuionInforme(Accion accion) : m_accion(std::move(accion)) {
        m_reloj.start();
        m_temporizador.setInterval(5);
        QObject::connect(&m_temporizador, &QTimer::timeout, [this] { Revisar(); });
        m_temporizador.start();
    }
    ~GuionInforme() { EXPECT_TRUE(booVisto) << "the report did not open"; }
    GuionInforme(const GuionInforme&) = delete;
    GuionInforme& operator=(const GuionInforme&) = delete;

    bool booVisto = false;

private:
    void Revisar() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* frm = qobject_cast<ZJ05_GESCS::F_INFORME_CS*>(w);
            if (!frm || !frm->isVisible()) continue;
            if (!booVisto) {
                booVisto = true;
                Accion accion = std::move(m_accion);
                if (accion) accion(*frm);
                return;
            }
            if (m_reloj.elapsed() > 15000) {
                ADD_FAILURE() << "the report stayed open";
                frm->close();
            }
        }
    }

    Accion m_accion;
    QTimer m_temporizador;
    QElapsedTimer m_reloj;
};

} // namespace ApoyoCopias
