// A withholder's 100,000 recipients loaded as the list and the runs load them: the list of their
// keys (clsDeclaracion::booObtenerPerceptores), then each recipient's record by its keys
// (clsPerceptor::booBAS_MEM), in one read transaction. Floor: sqlite3 stepping the same list
// statement and, per row, one prepared statement over the same three tables, every column read.
#include "Programa.h"
#include "TransaccionBD.h"
#include "clsDeclaracion.h"
#include "clsPerceptor.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace Programa;

namespace {

// The measured path. It clears n and curTotal itself, once the list has been read, so dblMejorDe
// can call it again with the same variables; a false returned before that point leaves the figures
// of the previous run in them.
bool booCargar(int& n, Moneda& curTotal) {
    ZJ05_GESBAS::ErrorBD error;
    // lectura stays in scope until the function returns, so the list and the record of each
    // recipient are read while it is open.
    ZJ05_GESBAS::TransaccionBD lectura(*PAZ83::SentenciasRegistro::Dtb(), error);
    if (!lectura.booActiva()) return false;
    const Coleccion ret = Entorno::Retenedor();
    Coleccion filas;
    if (!PAZ83::clsDeclaracion().booObtenerPerceptores(strNifRetenedor(), filas)) return false;
    PAZ83::clsPerceptor per;
    Coleccion r;
    n = 0;
    curTotal = Moneda();
    for (const Variante& v : filas) {
        const auto fila = v.colValor();
        if (!per.booBAS_MEM(r, ret, fila->Item(1).strCStr(), fila->Item(2).strCStr(),
                            fila->Item(3).strCStr().toInt()))
            return false;
        Moneda m, suma;
        PAZ83::goGestorObjetos->RecuperarValor(QStringLiteral("PERCEPTOR"), QStringLiteral("IMP_PERC_INT"), m,
                                               r);
        // The sum goes to suma and not straight into curTotal, so the total is replaced only after
        // booSumar accepts the addition; a refusal ends the whole load with false.
        if (!curTotal.booSumar(m, suma)) return false;
        curTotal = suma;
        ++n;
    }
    return true;
}

// The floor opens, prepares and closes its own connection on each call, so those costs count in
// its time. n and dblTotal start again from zero, as in booCargar.
bool booSuelo(const QString& strBD, int& n, double& dblTotal) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* lista = nullptr;
    sqlite3_stmt* fila = nullptr;
    // The chain stops at the first failure and leaves the later statements null, which
    // sqlite3_finalize accepts. The explicit BEGIN keeps the list and the lookups in one read
    // transaction; without it a lookup could not be compared with the measured path, which also
    // reads under one.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db,
                                 "SELECT NIF, COD_REP, COD_PER, NOMBRE, CLAVE_PER, SUBCLAVE FROM LST02 "
                                 "WHERE NIF_RET=? ORDER BY NOMBRE, COD_PER",
                                 -1, &lista, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(
                  db,
                  "SELECT T1.NIF, T1.NOMBRE, T1.PRO_DES, T1.PRO_COD, T2.NIF_RET, T2.NIF, T2.COD_REP, "
                  "T2.COD_PER, T2.CLAVE_PER, T2.SUBCLAVE, T2.DISCAPACIDAD, T2.CEUTAMELILLA, "
                  "T2.EJ_DEVENGO, T2.IMP_PERC_INT, T2.SIGNO_PERC_INT, T2.VAL_PERC_ESP, "
                  "T2.SIGNO_PERC_ESP, T2.ING_CUEN_EFEC, T2.ING_CUEN_REP, T2.TOTAL_DESCEND, "
                  "T2.CANT_NO_INTEG, T2.RETEN_PRACT, T2.MARCAGASTOS, T2.GAS_SEG_SOC, T2.PENS_COMP_CONY "
                  "FROM PERSONAS AS T1, PERCEPTOR AS T2 WHERE T1.NIF=? AND T2.NIF_RET=? AND T2.NIF=? "
                  "AND T2.COD_REP=? AND T2.COD_PER=? LIMIT 1",
                  -1, &fila, nullptr) == SQLITE_OK;
    const QByteArray ret = strNifRetenedor().toLatin1();
    sqlite3_bind_text(lista, 1, ret.constData(), -1, SQLITE_STATIC);
    n = 0;
    dblTotal = 0;
    std::vector<std::string> claves;
    while (ok && sqlite3_step(lista) == SQLITE_ROW) {
        claves.clear();
        for (int c = 0; c < 6; ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(lista, c));
            claves.emplace_back(t ? t : "");
        }
        // SQLITE_STATIC makes sqlite keep the pointer and not copy the text, so claves must stay
        // untouched until this row has been stepped and read. The recipient's NIF is bound twice,
        // as parameter 1 for PERSONAS and as parameter 3 for PERCEPTOR.
        sqlite3_bind_text(fila, 1, claves[0].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(fila, 2, ret.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(fila, 3, claves[0].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(fila, 4, claves[1].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(fila, 5, std::atoi(claves[2].c_str()));
        // A listed key that finds no record ends the loop. That row is still counted in n below,
        // but the false result makes main refuse the run.
        ok = sqlite3_step(fila) == SQLITE_ROW;
        std::vector<std::string> valores;
        // Each column is fetched as text and copied, a null becoming an empty string, so that the
        // floor pays for reading the record and not just for finding it.
        for (int c = 0; ok && c < sqlite3_column_count(fila); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(fila, c));
            valores.emplace_back(t ? t : "");
        }
        // Index 13, counted from 0, is T2.IMP_PERC_INT in the SELECT, the same field booCargar
        // adds up; a column inserted before it would move the index.
        if (ok) dblTotal += std::atof(valores[13].c_str());
        // The statement must be reset before the next row can bind new keys to it.
        sqlite3_reset(fila);
        ++n;
    }
    // Both statements are finalized before the close, since sqlite3_close refuses a connection
    // that still has statements.
    sqlite3_finalize(lista);
    sqlite3_finalize(fila);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because Qt picks its platform plugin there; with offscreen
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(1);
    Entorno e;
    // A smaller size may be given (for a profile under valgrind).
    const int kPerceptores = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    if (!e.booListo() || !e.booLlenar(kPerceptores)) return 1;
    Plataforma::GuionDialogosActivo guion;
    int n = 0, nSuelo = 0;
    Moneda curTotal;
    double dblTotal = 0;
    bool ok = true, okSuelo = true;
    // The call stands before "&& ok", so the three runs are all made even after a failure, and one
    // failure is enough to leave ok false.
    const double dblSeg = Banco::dblMejorDe(3, [&] { ok = booCargar(n, curTotal) && ok; });
    const double dblSuelo =
        Banco::dblMejorDe(3, [&] { okSuelo = booSuelo(e.strEscritura, nSuelo, dblTotal) && okSuelo; });
    // A time counts only if both sides loaded the same data: each count equals the size asked for,
    // no dialog box was recorded and the totals agree within 1. curTotal is in ten-thousandths, so
    // 12345000 stands for 1234.5; the margin absorbs the rounding of adding doubles.
    if (!ok || !okSuelo || n != kPerceptores || nSuelo != kPerceptores || !guion->cajas.empty() ||
        std::abs(static_cast<double>(curTotal.lngDiezmilesimas()) / 10000.0 - dblTotal) > 1) {
        std::fprintf(stderr, "loaded %d (%s), floor %d (%.2f), boxes %zu\n", n,
                     qPrintable(curTotal.strTexto()), nSuelo, dblTotal, guion->cajas.size());
        return 1;
    }
    Banco::Fila("cargar perceptores (ObtenerPerceptores+BAS_MEM)", std::to_string(kPerceptores) + " perc.",
                dblSeg, dblSuelo, 3.0);
    return 0;
}
