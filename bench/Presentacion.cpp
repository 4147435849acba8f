// The selection window of a working database of 5,000 withholders (and of 500, for the growth):
// the manager's load with the window's first list, a filter picked in a combo, "select all", and
// the selected rows collected as the window hands them to the submission object. Beside each, the
// floor: sqlite3's C API stepping the same statement of LST03 (every column read as text).
#include "Banco.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "F_SELECCION.h"
#include "clsGesPresentacion.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace ZJ05_GESPRE;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Works on private copies, so the staged originals stay untouched. QFile::copy refuses to
// overwrite, hence the removal first; its result is ignored because the target is normally absent.
bool booCopiar(const QString& strOrigen, const QString& strDestino) {
    QFile::remove(strDestino);
    // QFile::copy carries the source's permissions over, so a read-only original would give a copy
    // that refuses the inserts of booLlenar.
    return QFile::copy(strOrigen, strDestino) &&
           QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
}

// n withholders with their persons: three destinations, two years, a stamp on those submitted.
bool booLlenar(const QString& strRuta, int n) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return false;
    // One transaction holds all the inserts; without it SQLite would commit each row on its own.
    // From here booBien chains the steps: after a failure the remaining prepares are skipped and
    // their statements stay null, which sqlite3_finalize accepts.
    bool booBien = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* ret = nullptr;
    booBien = booBien && sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)", -1, &per,
                                            nullptr) == SQLITE_OK;
    booBien =
        booBien && sqlite3_prepare_v2(db,
                                      "INSERT INTO RETENEDOR (NIF, EJERCICIO, FECHA, HORA, DESTINO, TOTAL) "
                                      "VALUES (?, ?, ?, ?, ?, ?)",
                                      -1, &ret, nullptr) == SQLITE_OK;
    const char* destinos[3] = {"-", "P", "I"};
    for (int i = 0; booBien && i < n; ++i) {
        char nif[16];
        char nombre[48];
        char total[32];
        // 7919 shares no factor with 100000000, so the NIFs don't repeat: row 1 gets A00007919,
        // row 2 A00015838. The products must fit an int; the one for the name is the tightest and
        // overflows from i = 20506.
        std::snprintf(nif, sizeof nif, "A%08d", (i * 7919) % 100000000);
        std::snprintf(nombre, sizeof nombre, "RETENEDOR DE PRUEBA %05d", (i * 104729) % 99991);
        std::snprintf(total, sizeof total, "%d.%02d", (i * 37) % 1000000, i % 100);
        const char* destino = destinos[i % 3];
        sqlite3_bind_text(per, 1, nif, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 2, nombre, -1, SQLITE_TRANSIENT);
        booBien = sqlite3_step(per) == SQLITE_DONE;
        sqlite3_reset(per);
        sqlite3_bind_text(ret, 1, nif, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(ret, 2, i % 4 == 0 ? 2004 : 2005);
        // sqlite3_reset keeps the bindings, so the nulls must be bound explicitly: row 3
        // (destination "-") would otherwise inherit the date and hour of row 2 ("I").
        if (destino[0] == '-') {
            sqlite3_bind_null(ret, 3);
            sqlite3_bind_null(ret, 4);
        } else {
            sqlite3_bind_text(ret, 3, "15/03/2006", -1, SQLITE_STATIC);
            sqlite3_bind_text(ret, 4, "10:30:00", -1, SQLITE_STATIC);
        }
        sqlite3_bind_text(ret, 5, destino, -1, SQLITE_STATIC);
        sqlite3_bind_text(ret, 6, total, -1, SQLITE_TRANSIENT);
        // A failed person insert leaves booBien false, so the withholder isn't stepped and the
        // loop ends.
        booBien = booBien && sqlite3_step(ret) == SQLITE_DONE;
        sqlite3_reset(ret);
    }
    sqlite3_finalize(per);
    sqlite3_finalize(ret);
    // After a failure nothing is committed, and closing the connection rolls the open transaction
    // back. The statements are finalized first because sqlite3_close refuses a connection that
    // still has some.
    booBien = booBien && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return booBien;
}

// The floor: the statement stepped to its end, every column read as text.
double dblSuelo(const QString& strRuta, const QString& strSQL, const std::vector<Variante>& valores,
                int& filas) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strRuta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 0;
    // Each run prepares, binds, steps and finalizes afresh, so the preparation counts in the floor
    // too; only opening the database stays outside.
    const double d = Banco::dblMejorDe(5, [&] {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, strSQL.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) return;
        for (size_t i = 0; i < valores.size(); ++i) {
            const QByteArray t = valores[i].strCStr().toUtf8();
            // A number is bound as an integer and anything else as text, so SQLite compares it
            // with its own type. Its parameters count from 1, the vector from 0.
            if (valores[i].booEsNumero())
                sqlite3_bind_int(s, static_cast<int>(i) + 1, valores[i].lngCLng());
            else
                sqlite3_bind_text(s, static_cast<int>(i) + 1, t.constData(), -1, SQLITE_TRANSIENT);
        }
        // Set to zero in each run, so the caller receives the rows of one run, not the sum of
        // five.
        filas = 0;
        size_t bytes = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++filas;
            // A NULL column gives a null pointer and adds nothing. The lengths are summed and
            // tested below so that the text of each column is really read.
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                if (const unsigned char* v = sqlite3_column_text(s, c))
                    bytes += std::char_traits<char>::length(reinterpret_cast<const char*>(v));
        }
        sqlite3_finalize(s);
        if (bytes == 0) std::fprintf(stderr, "floor read nothing\n");
    });
    sqlite3_close(db);
    return d;
}

struct Medidas {
    double dblCarga = 0, dblSueloCarga = 0;
    double dblFiltro = 0, dblSueloFiltro = 0;
    double dblTodas = 0;
    double dblRecoger = 0;
    int intFilas = 0;
};

// Returns false only when the databases can't be prepared; a failed load or a wrong row count is
// printed and the measuring goes on. The folder is declared first, so it outlives the managers and
// windows that use its files.
bool booMedir(int n, Medidas& m) {
    QTemporaryDir dir;
    const QString strR = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    const QString strW = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    if (!booCopiar(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), strR) ||
        !booCopiar(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strW) || !booLlenar(strW, n)) {
        std::fprintf(stderr, "could not prepare the databases\n");
        return false;
    }
    // Each call gives a separate manager, not yet loaded, so every run of the load starts from
    // nothing.
    auto nuevo = [&] {
        auto gp = std::make_unique<clsGesPresentacion>();
        gp->strBD(strW);
        gp->strConsulta(QStringLiteral("LST03"));
        gp->strModelo(QStringLiteral("Z83"));
        gp->strFicConfiguracion(dir.filePath(QStringLiteral("PAZ83_2005.INI")));
        return gp;
    };
    // The load: definition, working database, combos, and the window's first list.
    m.dblCarga = Banco::dblMejorDe(3, [&] {
        auto gp = nuevo();
        if (!gp->booCargarConfiguracion(strR)) std::fprintf(stderr, "load failed\n");
        F_SELECCION frm;
        // The window gets a plain pointer and gp keeps ownership; the link is cut before the
        // window is destroyed.
        frm.objGesPresentacion = gp.get();
        frm.show();
        m.intFilas = gp->colDeclaraciones().Count();
        frm.objGesPresentacion = nullptr;
    });
    // This manager and the window below are made outside the timings and shared by the remaining
    // measures, each of which starts from the state the previous one left.
    auto gp = nuevo();
    gp->booCargarConfiguracion(strR);
    std::vector<Variante> valores;
    int intFilasSuelo = 0;
    m.dblSueloCarga = dblSuelo(strW, gp->strSQL_SELECT(valores), valores, intFilasSuelo);
    // No filter is set yet, so both the window's list and the bare statement must give all n rows.
    if (intFilasSuelo != n || m.intFilas != n)
        std::fprintf(stderr, "rows: %d, floor %d, of %d\n", m.intFilas, intFilasSuelo, n);

    F_SELECCION frm;
    frm.objGesPresentacion = gp.get();
    frm.show();
    QComboBox* destino = frm.cboSeleccion(0);
    // A pick in the destination combo: "(TODOS)" and "not presented" in turn, so each pick filters.
    m.dblFiltro = Banco::dblMejorDe(3,
                                    [&] {
                                        // setCurrentIndex doesn't emit activated, which Qt keeps
                                        // for a user's choice, so the signal is emitted by hand.
                                        // Ending on index 0 leaves the full list that the
                                        // collecting step counts on.
                                        destino->setCurrentIndex(1);
                                        emit destino->activated(1);
                                        destino->setCurrentIndex(0);
                                        emit destino->activated(0);
                                    }) /
                  2;
    // The floor of the filter is the statement with destination "-", which matches every third
    // row: 1667 of 5000. The measured side is the mean of two picks, this filter and the
    // unfiltered list.
    gp->colCampos().Item(QStringLiteral("DESTINO"))->strValorSeleccion = QStringLiteral("-");
    m.dblSueloFiltro = dblSuelo(strW, gp->strSQL_SELECT(valores), valores, intFilasSuelo);
    gp->colCampos().Item(QStringLiteral("DESTINO"))->strValorSeleccion.clear();

    m.dblTodas = Banco::dblMejorDe(3, [&] {
        // Without this, the second and third runs would select rows that are already selected.
        frm.lstPresentacion().clearSelection();
        frm.cmdSelAll().click();
    });
    // Relies on the selection left by the last "select all". Positions are turned into
    // declarations one by one; a position without an item is skipped and shows up as a short
    // count.
    m.dblRecoger = Banco::dblMejorDe(3, [&] {
        Coleccion posiciones;
        frm.objListView().booElementosSeleccionados(posiciones);
        Coleccion filas;
        for (const Variante& v : posiciones)
            if (const Variante* f = gp->colDeclaraciones().pItem(v.lngValor())) filas.booAgregar(*f);
        if (filas.Count() != n) std::fprintf(stderr, "collected %d of %d\n", filas.Count(), n);
    });
    frm.objGesPresentacion = nullptr;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform plugin when constructed; with
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The 8 matches the eight Fila calls below: four against a floor and four of growth.
    Banco::Filas(8);
    Plataforma::GuionDialogosActivo guion;

    Medidas m500;
    Medidas m5000;
    if (!booMedir(500, m500) || !booMedir(5000, m5000)) return 1;
    // A dialog box raised while measuring ends the program with 1 before any row is given.
    if (!guion->cajas.empty()) {
        std::fprintf(stderr, "unexpected box: %s\n", guion->cajas.front().strTexto.toUtf8().constData());
        return 1;
    }
    const std::string n = "5000 declaraciones";
    Banco::Fila("seleccion: cargar gestor y lista", n, m5000.dblCarga, m5000.dblSueloCarga);
    Banco::Fila("seleccion: cambiar un filtro", n, m5000.dblFiltro, m5000.dblSueloFiltro);
    // Selecting and collecting run no statement of their own, so both are set against the floor of
    // the load.
    Banco::Fila("seleccion: seleccionar todas", n, m5000.dblTodas, m5000.dblSueloCarga);
    Banco::Fila("seleccion: recoger las seleccionadas", n, m5000.dblRecoger, m5000.dblSueloCarga);
    // Growth: ten times the declarations, at most about twenty times the time.
    const std::string c = "500->5000";
    // Here the time for 500 takes the floor's place, with 20 as the limit: 2 units growing to 20
    // is a ratio of 10 and fits, while quadratic growth would reach 200, a ratio of 100.
    Banco::Fila("seleccion: cargar, crecimiento x10", c, m5000.dblCarga, m500.dblCarga, 20.0);
    Banco::Fila("seleccion: filtro, crecimiento x10", c, m5000.dblFiltro, m500.dblFiltro, 20.0);
    Banco::Fila("seleccion: todas, crecimiento x10", c, m5000.dblTodas, m500.dblTodas, 20.0);
    Banco::Fila("seleccion: recoger, crecimiento x10", c, m5000.dblRecoger, m500.dblRecoger, 20.0);
    return 0;
}
