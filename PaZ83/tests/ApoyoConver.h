#pragma once
// Fixtures of the periodic-return program of the family: its database "PAV26W04.MDB" (table of
// the returns and the saved query "LST03" with NIF, PERIODO and PARTIDA39) and its installation
// as the family settings describe it: the key "QX04" of "QVS.INI" in the Windows folder and the
// program's own "PAV26_2004.INI" (local or network installation).
#include "BDPrueba.h"
#include "Carpetas.h"
#include "Ini.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace ApoyoConver {

// One periodic return: box 39 holds the withholdings paid. A null amount is written as NULL.
struct Declaracion {
    QString strNif;
    QString strPeriodo;
    const char* szImporte; // decimal point; nullptr for NULL
};

// Amounts are stored as the program stores them: NUMERIC, so SQLite keeps 2-decimal amounts as
// REAL values (their sum would not be exact in floating point).
// A file already there is replaced.
inline void CrearBdV26(const QString& strRuta, const std::vector<Declaracion>& declaraciones) {
    QFile::remove(strRuta);
    QStringList s = {
        QStringLiteral("CREATE TABLE DECLARACIONES (NUMERO INTEGER PRIMARY KEY, NIF TEXT NOT NULL, "
                       "EJERCICIO INTEGER NOT NULL DEFAULT 2004, MODELO TEXT NOT NULL DEFAULT 'V26', "
                       "PERIODO TEXT NOT NULL, PARTIDA01 NUMERIC, PARTIDA39 NUMERIC)"),
        QStringLiteral("CREATE VIEW LST03 AS SELECT NIF, PERIODO, PARTIDA39, EJERCICIO FROM DECLARACIONES"),
    };
    for (const Declaracion& d : declaraciones) {
        QString strNif = d.strNif;
        strNif.replace(QLatin1Char('\''), QStringLiteral("''"));
        s << QStringLiteral(
                 "INSERT INTO DECLARACIONES (NIF, PERIODO, PARTIDA01, PARTIDA39) VALUES ('%1', '%2', 1, %3)")
                 .arg(strNif, d.strPeriodo,
                      d.szImporte ? QString::fromLatin1(d.szImporte) : QStringLiteral("NULL"));
    }
    PruebaBD::Ejecutar(strRuta, s);
}

inline QString strQVS() {
    return QDir(Plataforma::strCarpetaWindows()).filePath(QStringLiteral("QVS.INI"));
}

// The program installed in strCarpeta: its key in "QVS.INI" names its executable there.
inline void Registrar(const QString& strCarpeta) {
    ASSERT_TRUE(QDir().mkpath(Plataforma::strCarpetaWindows()));
    ASSERT_TRUE(Plataforma::booEscribirIni(strQVS(), QStringLiteral("PROGRAMAS DE AYUDA"),
                                           QStringLiteral("QX04"),
                                           QDir(strCarpeta).filePath(QStringLiteral("PAV26_2004.EXE"))));
}

// A local installation: the data beside the program.
inline void InstalarLocal(const QString& strCarpeta) {
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    Registrar(strCarpeta);
    ASSERT_TRUE(Plataforma::booEscribirIni(QDir(strCarpeta).filePath(QStringLiteral("PAV26_2004.INI")),
                                           QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                                           QStringLiteral("LOCAL")));
}

// A network installation: the data in the shared folder its settings name.
inline void InstalarRed(const QString& strCarpeta, const QString& strCarpetaRed) {
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    ASSERT_TRUE(QDir().mkpath(strCarpetaRed));
    Registrar(strCarpeta);
    const QString strIni = QDir(strCarpeta).filePath(QStringLiteral("PAV26_2004.INI"));
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"),
                                           QStringLiteral("TipoInstalacion"), QStringLiteral(" Red ")));
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"),
                                           QStringLiteral("CarpetaRed"), strCarpetaRed));
}

// Forgets the family settings (the Windows folder is shared by the whole test run).
inline void Desinstalar() {
    QFile::remove(strQVS());
}

} // namespace ApoyoConver
