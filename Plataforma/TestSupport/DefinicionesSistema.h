#pragma once
// The system's definitions database built afresh from the scripts of data/PAZ83R05, as the build
// stages it (sqlite3, name order, one transaction), in a temporary folder; or any other database
// of data/ from its folder of scripts.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace PruebaDefiniciones {

inline QString CarpetaGuiones() {
    return QStringLiteral(ZJ_SOURCE_DIR "/data/PAZ83R05");
}

// Builds the database into strRuta; fails the test when a script does not apply.
inline void Construir(const QString& strRuta, const QString& strCarpeta = CarpetaGuiones()) {
    const QString strSqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(strSqlite.isEmpty()) << "sqlite3 no está instalado";
    const QStringList guiones =
        QDir(strCarpeta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(guiones.isEmpty()) << strCarpeta.toStdString();
    QByteArray entrada = "PRAGMA journal_mode=DELETE;\nBEGIN;\n";
    for (const QString& g : guiones)
        entrada += ".read '" + QDir(strCarpeta).filePath(g).toUtf8() + "'\n";
    entrada += "COMMIT;\n";
    QProcess p;
    p.start(strSqlite, {QStringLiteral("-bail"), QStringLiteral("-batch"), strRuta});
    ASSERT_TRUE(p.waitForStarted());
    p.write(entrada);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace PruebaDefiniciones
