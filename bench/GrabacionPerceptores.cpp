// New recipients of a withholder saved in one batch, as an import saves them: one transaction
// around n saves of clsPerceptor::booMEM_BAS (each allocating its row number), for 5,000 and
// 50,000 recipients. Floor: sqlite3 with one prepared statement a table (person and row) in one
// transaction. With a count as its argument (GrabacionPerceptores 5000) it saves that many once, for
// a profiler.
#include "Programa.h"
#include "TransaccionBD.h"
#include "clsPerceptor.h"

#include <QApplication>

#include <cstdlib>
#include <string>

using namespace Programa;

namespace {

// The seconds of the saves and the commit; the records are built in batches outside the clock.
double dblGrabar(int n, bool& ok) {
    // Every early return leaves ok false and yields 0 seconds, so a 0 must not be read as a time;
    // only the commit at the end can make ok true.
    ok = false;
    ZJ05_GESBAS::ErrorBD error;
    auto trans = std::make_unique<ZJ05_GESBAS::TransaccionBD>(*PAZ83::SentenciasRegistro::Dtb(), error);
    if (!trans->booActiva()) return 0;
    // One withholder record serves all the sets: each holds the same shared pointer, while the
    // recipient's record is made anew for each.
    auto ret = std::make_shared<Coleccion>(Entorno::Retenedor());
    PAZ83::clsPerceptor per;
    std::vector<Coleccion> lote;
    double dblSeg = 0;
    // Batches bound the memory: at most 5,000 sets are held at once. With n = 12,000 the batches
    // are 0-4999, 5000-9999 and 10000-11999, all inside the one transaction.
    for (int i0 = 0; i0 < n; i0 += 5000) {
        lote.clear();
        for (int i = i0; i < std::min(n, i0 + 5000); ++i) {
            auto rec = std::make_shared<Coleccion>(Entorno::Perceptor(i));
            Coleccion set;
            set.booAgregar(Variante(rec), QStringLiteral("PERCEPTOR"));
            set.booAgregar(Variante(ret), QStringLiteral("RETENEDOR"));
            lote.push_back(std::move(set));
        }
        bool booLote = true;
        // Only the saves run on the clock. After a failed save the rest of the batch is skipped,
        // and the function returns before the commit.
        dblSeg += Banco::dblSegundos([&] {
            for (Coleccion& set : lote)
                if (booLote && !per.booMEM_BAS(set, true, QStringLiteral("C"))) booLote = false;
        });
        if (!booLote) return 0;
    }
    // The commit counts towards the time, as the floor's COMMIT does in its own.
    dblSeg += Banco::dblSegundos([&] { ok = trans->booConfirmar(error); });
    return dblSeg;
}

bool booSuelo(const QString& strBD, int n) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* linea = nullptr;
    // The chain stops at the first failure, leaving later statements null. The loop is then
    // skipped, and sqlite3_finalize does nothing on a null pointer.
    bool ok =
        sqlite3_exec(db, "PRAGMA foreign_keys=ON; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES (?, ?, ?, ?)", -1,
                           &persona, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(
            db,
            "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_DES_REP, "
            "PRO_COD_REP, CLAVE_PER, SUBCLAVE, DISCAPACIDAD, CEUTAMELILLA, EJ_DEVENGO, "
            "IMP_PERC_INT, SIGNO_PERC_INT, VAL_PERC_ESP, SIGNO_PERC_ESP, ING_CUEN_EFEC, "
            "ING_CUEN_REP, TOTAL_DESCEND, CANT_NO_INTEG, RETEN_PRACT, MARCAGASTOS, GAS_SEG_SOC, "
            "PENS_COMP_CONY) VALUES (?, ?, '0', ?, NULL, NULL, NULL, 'A', 0, '0', 0, 0, ?, NULL, "
            "0, NULL, 0, 0, 0, 0, ?, NULL, ?, 0)",
            -1, &linea, nullptr) == SQLITE_OK;
    // Bound below as SQLITE_STATIC, so this buffer must outlive the loop; nif and nombre die at
    // each turn and are bound as SQLITE_TRANSIENT, which makes sqlite copy them.
    const QByteArray ret = strNifRetenedor().toLatin1();
    for (int i = 0; ok && i < n; ++i) {
        const QByteArray nif = strNif(i).toLatin1();
        const QByteArray nombre = strNombre(i).toLatin1();
        sqlite3_bind_text(persona, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(persona, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(persona, 3, "VIZCAYA", -1, SQLITE_STATIC);
        sqlite3_bind_text(persona, 4, "48", -1, SQLITE_STATIC);
        ok = sqlite3_step(persona) == SQLITE_DONE;
        // A stepped statement must be reset before it is bound again, or the next bind fails with
        // SQLITE_MISUSE.
        sqlite3_reset(persona);
        sqlite3_bind_text(linea, 1, ret.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(linea, 2, nif.constData(), -1, SQLITE_TRANSIENT);
        // The floor numbers its rows itself, from 1 up, where booMEM_BAS has to allocate each
        // number.
        sqlite3_bind_int(linea, 3, i + 1);
        // The bytes belong to a temporary that is gone after this statement, so sqlite has to take
        // its own copy; the same holds for the two amounts below.
        sqlite3_bind_text(linea, 4, curImporte(i, 20000).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(linea, 5, curImporte(i, 3000).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(linea, 6, curImporte(i, 1200).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(linea) == SQLITE_DONE;
        sqlite3_reset(linea);
    }
    // Both statements are finalized before the close, since sqlite3_close refuses a connection
    // with live statements. If ok is false no COMMIT is sent, and closing rolls the transaction
    // back.
    sqlite3_finalize(persona);
    sqlite3_finalize(linea);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A working database with the withholder and no recipients.
bool booVaciar(const QString& strBD) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    // Recipients' rows go first, then the persons they refer to; persons who are withholders stay,
    // because the next pass needs them.
    const bool ok =
        sqlite3_exec(db,
                     "DELETE FROM PERCEPTOR; DELETE FROM PERSONAS WHERE NIF NOT IN (SELECT NIF FROM "
                     "RETENEDOR)",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    const QString strSuelo = e.dir.filePath(QStringLiteral("SUELO.MDB"));
    // The floor works on its own copy, so both sides start from the same tables and withholder
    // without touching each other's rows.
    if (!QFile::copy(e.strEscritura, strSuelo)) return 1;
    double dblCinco = 0;
    // A missing, non-numeric, zero or negative argument gives the full run of both sizes.
    const int lngSolo = argc > 1 ? std::atoi(argv[1]) : 0;
    Banco::Filas(lngSolo > 0 ? 1 : 3);
    for (int n : {5000, 50000}) {
        if (lngSolo > 0) n = lngSolo;
        double dblSeg = 1e300, dblPiso = 1e300;
        bool ok = true;
        // The best of three passes counts, or the single one when a count was given. Both
        // databases are emptied before each pass, outside the clock, so no pass meets rows of the
        // one before.
        for (int k = 0; k < (lngSolo > 0 ? 1 : 3) && ok; ++k) {
            PAZ83::SentenciasRegistro::LiberarSentencias();
            ok = booVaciar(e.strEscritura);
            if (ok) dblSeg = std::min(dblSeg, dblGrabar(n, ok));
            ok = ok && booVaciar(strSuelo);
            dblPiso = std::min(dblPiso, Banco::dblSegundos([&] { ok = ok && booSuelo(strSuelo, n); }));
        }
        // A message box raised during the saves counts as a failure too, even when ok is true.
        // This test also discards the meaningless times that a failed pass leaves in the minimums.
        if (!ok || !guion->cajas.empty()) {
            std::fprintf(stderr, "saves failed; boxes %zu%s\n", guion->cajas.size(),
                         guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
            return 1;
        }
        Banco::Fila("grabar perceptores en un lote (MEM_BAS)", std::to_string(n) + " perc.", dblSeg, dblPiso,
                    3.0);
        if (lngSolo > 0) break;
        // The 5,000 time is kept as the floor of the growth row. Linear cost gives a ratio near
        // 10: 0.5 s for 5,000 and 5 s for 50,000.
        if (n == 5000)
            dblCinco = dblSeg;
        else
            Banco::Fila("grabar perceptores: crecimiento x10", "5000->50000", dblSeg, dblCinco, 20.0);
    }
    return 0;
}
