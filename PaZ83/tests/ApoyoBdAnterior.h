#pragma once
// Fixture databases of the previous-year search and recovery: last year's working database and
// this year's, with the tables of the recovery in a different column order and with a column
// more and a column less on each side.
#include "BDPrueba.h"

#include <QString>
#include <QStringList>

namespace ApoyoBdAnterior {

// Last year's: columns in another order, PERSONAS without CP and with a column this year
// dropped, RETENEDOR with its old submission stamp, PERCEPTOR with amounts.
inline QStringList EsquemaAnterior() {
    return {
        QStringLiteral("CREATE TABLE PERSONAS (VIA TEXT, ANTIGUA TEXT, NOMBRE TEXT, "
                       "NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY)"),
        QStringLiteral("CREATE TABLE PRESENTADOR (TIPO_CONTACTO TEXT, TEL_CONTACTO TEXT, NOM_CONTACTO TEXT, "
                       "NIF TEXT NOT NULL COLLATE NOCASE, COD_PRESENTADOR TEXT NOT NULL PRIMARY KEY)"),
        QStringLiteral(
            "CREATE TABLE RETENEDOR (ACCESO TEXT, DESTINO TEXT, HORA TEXT, FECHA TEXT, EJERCICIO INTEGER, "
            "NIFREPRESENTK4R TEXT, TEL_CONTACTO TEXT, NOM_CONTACTO TEXT, TIPO_CONTACTO TEXT, TIPO TEXT, "
            "NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY)"),
        QStringLiteral(
            "CREATE TABLE PERCEPTOR (IMPORTE INTEGER, MARCAGASTOS TEXT, CLAVE TEXT, PRO_DES_REP TEXT, "
            "PRO_COD_REP TEXT, NOMBRE_REP TEXT, COD_PER TEXT, COD_REP TEXT, ANTIGUA TEXT, "
            "NIF TEXT NOT NULL, NIF_RET TEXT NOT NULL, PRIMARY KEY (NIF_RET, NIF))"),
    };
}

inline QStringList DatosAnterior() {
    return {
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, ANTIGUA) VALUES "
                       "('11111111H', 'PRESENTADORA SL', 'KALE NAGUSIA', 'x'), "
                       "('22222222J', 'RETENEDOR SA', 'PLAZA BERRIA', 'y'), "
                       "('33333333P', 'PERCEPTOR UNO', 'ERREKA', 'z')"),
        QStringLiteral(
            "INSERT INTO PRESENTADOR VALUES ('T', '944000000', 'ANE', '11111111H', 'PRESENTADOR')"),
        QStringLiteral("INSERT INTO RETENEDOR VALUES ('S', 'I', '10:00:00', '20-02-2005', 2004, '99999999R', "
                       "'943111111', 'MIKEL', 'F', 'C', '22222222J')"),
        QStringLiteral(
            "INSERT INTO PERCEPTOR VALUES (123456, 'S', 'A', 'BIZKAIA', '48', 'REP', '7', '2', 'w', "
            "'33333333P', '22222222J')"),
    };
}

// This year's: the design the copy writes into, other column order, defaults for what last
// year did not have.
inline QStringList EsquemaActual() {
    return {
        QStringLiteral(
            "CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT, VIA TEXT, "
            "CP TEXT DEFAULT '00000')"),
        QStringLiteral(
            "CREATE TABLE PRESENTADOR (COD_PRESENTADOR TEXT NOT NULL PRIMARY KEY, NIF TEXT NOT NULL, "
            "NOM_CONTACTO TEXT, TEL_CONTACTO TEXT, TIPO_CONTACTO TEXT)"),
        QStringLiteral(
            "CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, TIPO TEXT DEFAULT 'N', "
            "TIPO_CONTACTO TEXT, NOM_CONTACTO TEXT, TEL_CONTACTO TEXT, NIFREPRESENTK4R TEXT, "
            "EJERCICIO INTEGER DEFAULT 2005, FECHA TEXT, HORA TEXT, DESTINO TEXT DEFAULT '-', ACCESO TEXT)"),
        QStringLiteral(
            "CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL, NIF TEXT NOT NULL, COD_REP TEXT, COD_PER TEXT, "
            "NOMBRE_REP TEXT, PRO_COD_REP TEXT, PRO_DES_REP TEXT, MARCAGASTOS TEXT DEFAULT 'S', "
            "CLAVE TEXT, IMPORTE INTEGER DEFAULT 0, NUEVA TEXT DEFAULT 'n', PRIMARY KEY (NIF_RET, NIF))"),
    };
}

inline void CrearAnterior(const QString& strRuta, const QStringList& extra = {}) {
    PruebaBD::Ejecutar(strRuta, EsquemaAnterior() + DatosAnterior() + extra);
}

inline void CrearActual(const QString& strRuta, const QStringList& extra = {}) {
    PruebaBD::Ejecutar(strRuta, EsquemaActual() + extra);
}

} // namespace ApoyoBdAnterior
