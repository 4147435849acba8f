// The paged list's query over 100,000 records: opened in its order with its keys (the keys copied
// into a temporary table) and five windows of 17 records read at scattered places. Floor: sqlite3
// making the same copy of the keys and reading the same windows through it.
#include "Banco.h"
#include "MotorBD.h"
#include "clsConsultaLista.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The SQL in booDatos repeats this number as a literal, so both have to change together.
constexpr int kRegistros = 100000;
// First record of each window, counted from 1. The jumps back and forth keep the reads from being
// one sequential pass, and 99985 leaves a last window cut short by the end of the list.
const int kVentanas[] = {1, 50000, 99985, 77777, 2};

// Builds the tables and the view the list reads. P gets exactly one row for each NIF of T, so the
// LEFT JOIN neither repeats nor loses records and V has as many as T. NOMBRE counts down while NIF
// counts up: record 1 is 00000001X with NOMBRE 99999.
bool booDatos(const QString& strRuta) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const bool ok =
        sqlite3_exec(
            db,
            "CREATE TABLE T (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, COD INTEGER, NOMBRE TEXT, "
            "IMPORTE NUMERIC);"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
            "INSERT INTO T SELECT printf('%08dX', I), I, 'NOMBRE ' || (100000 - I), I * 1.5 FROM N;"
            "CREATE TABLE P (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, APODO TEXT);"
            "INSERT INTO P SELECT NIF, 'APODO ' || COD FROM T;"
            "CREATE VIEW V AS SELECT T.NIF, T.COD, T.NOMBRE, T.IMPORTE, P.APODO FROM T LEFT JOIN P ON "
            "P.NIF = T.NIF;",
            nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A new query object on each call, so that opening it is paid in every run; the database itself is
// opened once, outside the measure.
bool booLista(const std::shared_ptr<ZJ05_GESBAS::BaseDatos>& dtb, int& lngLeidos) {
    PAZ83::clsConsultaLista c;
    ZJ05_GESBAS::ErrorBD error;
    if (!c.booAbrir(dtb, QStringLiteral("SELECT NIF, COD, NOMBRE, IMPORTE, APODO FROM V"), QString(),
                    {"NIF", "COD"}, error) ||
        c.lngNumRegistros() != kRegistros)
        return false;
    lngLeidos = 0;
    std::vector<PAZ83::RegistroLista> regs;
    for (int desde : kVentanas) {
        // Both ends are included, so desde to desde + 16 is 17 records.
        if (!c.booLeer(desde, desde + 16, regs, error)) return false;
        lngLeidos += static_cast<int>(regs.size());
    }
    return true;
}

bool booSuelo(const QString& strRuta, int& lngLeidos) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strRuta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    // A temporary table can be made on a read-only connection because it lives in a database of
    // its own. Its rowids go from 1 in the order of insertion, so a window is just a range of
    // rowids.
    bool ok =
        sqlite3_exec(db,
                     "CREATE TEMP TABLE K AS SELECT NIF, COD FROM (SELECT NIF, COD, NOMBRE, IMPORTE, APODO "
                     "FROM V)",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    // In sqlite CROSS JOIN fixes the order of the tables: the few keys of the window come first
    // and each one looks up its record in the view. IS, unlike =, would also match a null key.
    ok = ok && sqlite3_prepare_v2(
                   db,
                   "SELECT s.rowid, q.* FROM temp.K AS s CROSS JOIN (SELECT NIF, COD, NOMBRE, IMPORTE, "
                   "APODO FROM V) AS q ON q.NIF IS s.NIF AND q.COD IS s.COD WHERE s.rowid BETWEEN ? AND ? "
                   "ORDER BY s.rowid",
                   -1, &st, nullptr) == SQLITE_OK;
    lngLeidos = 0;
    for (int desde : kVentanas) {
        if (!ok) break;
        sqlite3_bind_int(st, 1, desde);
        sqlite3_bind_int(st, 2, desde + 16);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The texts are dropped, but asking for them makes sqlite fetch and convert every
            // column, as a reader of the list would need.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sqlite3_column_text(st, c);
            ++lngLeidos;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // Closing drops the temporary table, so the next run can create K again.
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(1);
    QTemporaryDir dir;
    const QString strRuta = dir.filePath(QStringLiteral("W.MDB"));
    if (!booDatos(strRuta)) return 1;
    // Declared before dtb, and so destroyed after main lets go of its database.
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strRuta, false, false, error);
    if (!dtb) return 1;
    int n = 0, nSuelo = 0;
    bool ok = true, okSuelo = true;
    const double dblSeg = Banco::dblMejorDe(5, [&] { ok = booLista(dtb, n) && ok; });
    const double dblSuelo = Banco::dblMejorDe(5, [&] { okSuelo = booSuelo(strRuta, nSuelo) && okSuelo; });
    // The windows that fit give 17 each and the one at 99985 gives 100000 - 99985 + 1 = 16, so 84
    // records are expected from the five.
    int lngEsperados = 0;
    for (int desde : kVentanas)
        lngEsperados += std::min(17, kRegistros - desde + 1);
    // Both sides must have read that same number of records, or no row is printed.
    if (!ok || !okSuelo || n != lngEsperados || nSuelo != n) {
        std::fprintf(stderr, "list %d (%d), floor %d (%d)\n", ok, n, okSuelo, nSuelo);
        return 1;
    }
    Banco::Fila("lista paginada: abrir y leer 5 ventanas", std::to_string(kRegistros) + " reg.", dblSeg,
                dblSuelo, 3.0);
    return 0;
}
