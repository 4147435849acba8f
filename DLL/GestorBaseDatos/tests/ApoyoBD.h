#pragma once
// Helpers of the storage tests: databases made and read by the sqlite3 tool (an independent
// reader of the files), and row sets as plain lists.
#include "Impresion.h"
#include "Coleccion.h"
#include "Dialogos.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << ']';
}

namespace ApoyoBD {

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

inline QString strSqlite3() {
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Runs an SQL script with the sqlite3 tool; its standard output. Fails the test on an error.
inline QString strSqlite3(const QString& strBD, const QString& strGuion) {
    QProcess p;
    p.start(strSqlite3(), {QStringLiteral("-batch"), QStringLiteral("-bail"), strBD});
    p.write(strGuion.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString() << " in: " << strGuion.toStdString();
    return salida;
}

// A new database file made by the sqlite3 tool.
inline QString strCrearBD(const QTemporaryDir& dir, const QString& strNombre, const QString& strGuion) {
    const QString ruta = dir.filePath(strNombre);
    strSqlite3(ruta, strGuion);
    return ruta;
}

// PRAGMA integrity_check and foreign_key_check by the sqlite3 tool.
inline void ComprobarIntegridad(const QString& strBD) {
    EXPECT_EQ(strSqlite3(strBD, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
    EXPECT_EQ(strSqlite3(strBD, QStringLiteral("PRAGMA foreign_key_check;")).trimmed(), QString());
}

// A row set as lists of texts.
inline QList<QStringList> Filas(const Plataforma::Coleccion& datos) {
    QList<QStringList> r;
    for (const Plataforma::Variante& v : datos) {
        QStringList fila;
        if (const auto c = v.colValor())
            for (const Plataforma::Variante& x : *c)
                fila << x.strCStr();
        r << fila;
    }
    return r;
}

inline Plataforma::Variante Lista(const QStringList& elementos) {
    auto c = Plataforma::Coleccion::Nueva();
    for (const QString& e : elementos)
        c->booAgregar(Plataforma::Variante(e));
    return Plataforma::Variante(c);
}

inline Plataforma::Coleccion Nombres(const QStringList& elementos) {
    Plataforma::Coleccion c;
    for (const QString& e : elementos)
        c.booAgregar(Plataforma::Variante(e));
    return c;
}

// The titles of the boxes recorded by a script.
inline QStringList Titulos(const Plataforma::DialogosGuion& guion) {
    QStringList r;
    for (const auto& caja : guion.cajas)
        r << caja.strTitulo;
    return r;
}

} // namespace ApoyoBD
