// The memory of a validation of a withholder's recipients as a run makes it: the rows of the
// withholder's recipients read one at a time, each recipient loaded by its keys and checked, first
// for a withholder of 100,000 recipients and then for one of 1,000,000 in the same database. The peak after the
// large one may exceed the peak after the small one by a margin only: the run holds one record
// at a time, not the file. Floor: sqlite3 stepping the same rows with every column read.
#include "Programa.h"
#include "TransaccionBD.h"
#include "clsDeclaracion.h"
#include "clsListaErrores.h"
#include "clsPerceptor.h"

#include <QApplication>

#include <string>

using namespace Programa;

namespace {

// Loads and checks every recipient of the withholder; the number of valid ones.
int lngValidar(const QString& strRet) {
    ZJ05_GESBAS::ErrorBD error;
    ZJ05_GESBAS::TransaccionBD lectura(*PAZ83::SentenciasRegistro::Dtb(), error);
    if (!lectura.booActiva()) return -1;
    const Coleccion ret = Entorno::Registro(QStringLiteral("RETENEDOR"), {{"NIF", Variante(strRet)}});
    PAZ83::clsPerceptor per;
    Coleccion r;
    int n = 0;
    PAZ83::clsDeclaracion::PerceptoresPorFilas filas(strRet);
    Coleccion fila;
    while (filas.booSiguiente(fila)) {
        if (!per.booBAS_MEM(r, ret, fila.Item(1).strCStr(), fila.Item(2).strCStr(), fila.Item(3).strCStr().toInt()))
            return -1;
        auto l = PAZ83::goGestorErrores->objCrearListaErrores();
        if (PAZ83::goValidaciones->booValidarPerceptor(r, ret, QStringLiteral("C"), *l)) ++n;
    }
    return filas.booFallo() ? -1 : n;
}

int lngSuelo(const QString& strBD, const QString& strRet) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(
            db,
            "SELECT P.NIF, P.NOMBRE, P.PRO_DES, P.PRO_COD, C.* FROM PERCEPTOR C JOIN PERSONAS P ON "
            "P.NIF = C.NIF WHERE C.NIF_RET = ? ORDER BY C.COD_PER",
            -1, &st, nullptr) != SQLITE_OK)
        return -1;
    const QByteArray ret = strRet.toLatin1();
    sqlite3_bind_text(st, 1, ret.constData(), -1, SQLITE_STATIC);
    int n = 0;
    std::vector<std::string> valores;
    while (sqlite3_step(st) == SQLITE_ROW) {
        valores.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            valores.emplace_back(t ? t : "");
        }
        if (valores[7] == "A" || valores[11] == "A") ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    Entorno e;
    constexpr int kPequeno = 100000, kGrande = 1000000;
    const QString strGrande = strCif('B', 4800001);
    if (!e.booListo() || !e.booLlenar(kPequeno) || !e.booLlenar(kGrande, strGrande, kPequeno)) return 1;
    Plataforma::GuionDialogosActivo guion;
    int n = 0;
    const double dblPequeno = Banco::dblSegundos([&] { n = lngValidar(strNifRetenedor()); });
    const double dblPicoPequeno = Banco::dblPicoMB();
    if (n != kPequeno) return 1;
    Banco::Fila("validar perceptores de la base: memoria", std::to_string(kPequeno) + " perc.", dblPequeno,
                0);
    const double dblGrande = Banco::dblSegundos([&] { n = lngValidar(strGrande); });
    const double dblPicoGrande = Banco::dblPicoMB();
    int nSuelo = 0;
    const double dblSuelo = Banco::dblSegundos([&] { nSuelo = lngSuelo(e.strEscritura, strGrande); });
    if (n != kGrande || nSuelo != kGrande || !guion->cajas.empty()) {
        std::fprintf(stderr, "valid %d, floor %d of %d; boxes %zu\n", n, nSuelo, kGrande,
                     guion->cajas.size());
        return 1;
    }
    Banco::Fila("validar perceptores de la base: memoria", std::to_string(kGrande) + " perc.", dblGrande,
                dblSuelo, 0, dblPicoGrande, Banco::dblPicoSinCrecer(dblPicoPequeno));
    return 0;
}
