#pragma once
// Shared by the test executables. Small SQLite fixture databases for the tests, written through a connection of their own.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <gtest/gtest.h>

namespace PruebaBD {

// Runs each statement on the database file (created when missing); fails the test on error.
inline void Ejecutar(const QString& strRuta, const QStringList& sentencias) {
    const QString strConexion =
        QStringLiteral("prueba_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConexion);
        db.setDatabaseName(strRuta);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        for (const QString& s : sentencias)
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(strConexion);
}

} // namespace PruebaBD
