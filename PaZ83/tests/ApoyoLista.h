#pragma once
// Helpers of the list control's tests: databases made by the sqlite3 tool (an independent
// writer and reader of the files) and opened through the storage layer.
#include "BaseDatos.h"
#include "MotorBD.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace ApoyoLista {

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Runs an SQL script with the sqlite3 tool on a database file (created when missing); its
// standard output, one line a row, fields separated by "|".
inline QString strSqlite3(const QString& strBD, const QString& strGuion) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {QStringLiteral("-batch"), QStringLiteral("-bail"), strBD});
    p.write(strGuion.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString()
                               << " in: " << strGuion.left(400).toStdString();
    return salida;
}

inline QStringList Lineas(const QString& salida) {
    QStringList l = salida.split(u'\n');
    while (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

inline std::shared_ptr<ZJ05_GESBAS::BaseDatos> Abrir(const QString& strRuta, bool booSoloLectura = false) {
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strRuta, false, booSoloLectura, error);
    EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
    return dtb;
}

// The definition table of the tests' lists (same layout as the program's).
inline const char* szDEFGLISTAS = R"(
CREATE TABLE DefGListas (
  dgNombre TEXT NOT NULL COLLATE NOCASE, dgPosicion INTEGER NOT NULL, dgAlineacion TEXT, dgMaxLong INTEGER,
  dgAncho INTEGER, dgOrigenDato TEXT, dgTipoDato TEXT, dgTabla TEXT, dgClave TEXT, dgTextoCAS TEXT, dgTextoEUS TEXT);
)";

// A recipient-like table of n rows: NIF "00000001X" ..., COD (the row number), NOMBRE, an
// amount, a percentage, a date; and a view over it.
inline QString strTablaPrueba(int n) {
    return QStringLiteral(R"(
CREATE TABLE T (
  NIF TEXT NOT NULL COLLATE NOCASE, COD INTEGER NOT NULL, NOMBRE TEXT, IMPORTE REAL, PORC REAL, FECHA TEXT,
  PRIMARY KEY (NIF, COD));
WITH RECURSIVE c(i) AS (SELECT 1 WHERE )") +
           QString::number(n) + QStringLiteral(R"( >= 1 UNION ALL SELECT i + 1 FROM c WHERE i < )") +
           QString::number(n) + QStringLiteral(R"()
INSERT INTO T SELECT printf('%08dX', i), i, printf('NOMBRE %06d', i), i * 1.5, i % 100 + 0.25,
  printf('2005-%02d-%02d', i % 12 + 1, i % 28 + 1) FROM c;
)");
}

} // namespace ApoyoLista
