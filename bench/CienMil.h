/*
 * Fills a database that already has its tables with made-up withholders and recipients, through
 * three prepared inserts inside a single transaction. For each withholder it writes the person and
 * then the withholder, and for each recipient the person and then the recipient line, so a row
 * comes after those it refers to. Every value is worked out from the loop counters, so the same
 * sizes give the same data. The first failure stops the loops and nothing is committed.
 */
#pragma once
// The working database of the benchmarks of whole runs: 100,000 recipients (1,000 withholders of
// 100 each, every recipient with its person), written with the bare sqlite3 API into a copy of the
// staged template.
#include "BancoSqlite.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace CienMil {

constexpr int kRetenedores = 1000;
constexpr int kPorRetenedor = 100;

using Banco::booEjecutar;

// Eight digits and a letter: Nif(42, 'P') gives 10000042P. The letter keeps withholders and
// recipients apart, since both count from 0 and share the digits; it is not computed from the
// number.
inline QByteArray Nif(int i, char letra) {
    return QByteArray::number(10000000 + i).rightJustified(8, '0') + letra;
}

// lngRetenedores withholders of lngPorRetenedor recipients each (by default, the 100,000).
inline bool booDatos(const QString& strBD, int lngRetenedores = kRetenedores,
                     int lngPorRetenedor = kPorRetenedor) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    bool ok = booEjecutar(db, "PRAGMA foreign_keys=ON") && booEjecutar(db, "BEGIN");
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* ret = nullptr;
    sqlite3_stmt* lin = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(
             db, "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, PRO_COD, CP) VALUES (?, ?, ?, ?, '48', ?)",
             -1, &per, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "INSERT INTO RETENEDOR (NIF) VALUES (?)", -1, &ret, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, IMP_PERC_INT, "
                            "RETEN_PRACT, GAS_SEG_SOC) VALUES (?, ?, '0', ?, 'A', ?, ?, ?)",
                            -1, &lin, nullptr) == SQLITE_OK;
    // Writes one person. SQLITE_TRANSIENT has sqlite copy the texts, which are locals that end
    // with this call. For i = 1234 the street is KALE 234, the number 34 and the postcode 48034.
    auto persona = [&](const QByteArray& nif, int i) {
        const QByteArray nombre = "PERSONA NUMERO " + QByteArray::number(i);
        const QByteArray via = "KALE " + QByteArray::number(i % 500);
        const QByteArray cp = QByteArray::number(48000 + i % 100);
        sqlite3_bind_text(per, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 3, via.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(per, 4, i % 200);
        sqlite3_bind_text(per, 5, cp.constData(), -1, SQLITE_TRANSIENT);
        const bool b = sqlite3_step(per) == SQLITE_DONE;
        sqlite3_reset(per);
        return b;
    };
    // Runs on from one withholder to the next: with 100 recipients each, the second withholder's
    // first code is 101.
    int lngCodPer = 0;
    for (int r = 0; ok && r < lngRetenedores; ++r) {
        const QByteArray nifRet = Nif(r, 'R');
        ok = persona(nifRet, r);
        sqlite3_bind_text(ret, 1, nifRet.constData(), -1, SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(ret) == SQLITE_DONE;
        sqlite3_reset(ret);
        for (int p = 0; ok && p < lngPorRetenedor; ++p) {
            // A recipient's number over the whole database, so its NIF does not repeat: with 100
            // each, r = 2 and p = 5 give 205.
            const int i = r * lngPorRetenedor + p;
            const QByteArray nif = Nif(i, 'P');
            ok = persona(nif, i);
            sqlite3_bind_text(lin, 1, nifRet.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(lin, 2, nif.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(lin, 3, ++lngCodPer);
            // The amounts vary with i: for i = 1000 they are 1003.5, 162 and 46.
            sqlite3_bind_double(lin, 4, 1000.0 + i % 997 + 0.5);
            sqlite3_bind_double(lin, 5, 150.0 + i % 13);
            sqlite3_bind_double(lin, 6, 40.0 + i % 7);
            ok = ok && sqlite3_step(lin) == SQLITE_DONE;
            sqlite3_reset(lin);
        }
    }
    sqlite3_finalize(per);
    sqlite3_finalize(ret);
    sqlite3_finalize(lin);
    // After a failure the transaction is still open here, and closing the connection rolls it
    // back.
    ok = ok && booEjecutar(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

} // namespace CienMil
