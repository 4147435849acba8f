/*
 * Sorts monetary pay into up to three certificate lines by kind of row. Accepted payment lines are
 * kept in Registros, and line numbers are given only when summing, because they depend on which
 * kinds occur among all the rows.
 */
#include "ClsRetribucionesDin.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsRetribucionesDin");

// The values index the arrays below and set the order in which lines are numbered.
enum Clase { ConImportes = 0, Normal = 1, SoloNoIntegrado = 2 };

Clase ClaseDe(const FilaApartadoK4R& f) {
    if (f.curCANT_NO_INTEG.booEsCero()) return Normal;
    if (f.curIMP_PERC_INT.booEsCero() && f.curRETEN_PRACT.booEsCero()) return SoloNoIntegrado;
    return ConImportes;
}

} // namespace

bool ClsRetribucionesDin::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const Linea l(p_Datos, strTITULO + QStringLiteral(":AñadirRegistro"));
    if (!l.booValida()) return false;
    if (!l.booDelEjercicio(p_lngEjercicioMK4R)) return true;
    const Moneda curNoIntegrado = l.cur(QStringLiteral("CANT_NO_INTEG"));
    FilaApartadoK4R f;
    // Tested before the pay and the key, since such a line counts even when those would exclude
    // it.
    if (booSoloNoIntegradoPorEspecie(l.cur(QStringLiteral("VAL_PERC_ESP")), curNoIntegrado)) {
        f.curCANT_NO_INTEG = curNoIntegrado;
        Registros.push_back(std::move(f));
        return true;
    }
    const Moneda curIntegro = l.cur(QStringLiteral("IMP_PERC_INT"));
    if (curIntegro.booEsCero() || !l.booRendimientoTrabajo()) return true;
    f.curIMP_PERC_INT = curIntegro;
    f.curRETEN_PRACT = l.cur(QStringLiteral("RETEN_PRACT"));
    f.curCANT_NO_INTEG = curNoIntegrado;
    Registros.push_back(std::move(f));
    return true;
}

bool ClsRetribucionesDin::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    bool booHay[3] = {false, false, false};
    for (const FilaApartadoK4R& f : Registros)
        booHay[ClaseDe(f)] = true;
    int32_t lngLinea[3] = {0, 0, 0};
    int32_t lngSiguiente = 1;
    for (int i = 0; i < 3; ++i)
        if (booHay[i]) lngLinea[i] = lngSiguiente++;
    for (const FilaApartadoK4R& f : Registros) {
        const int32_t n = lngLinea[ClaseDe(f)];
        const QString strRI = strLinea("MK4R_RI", n);
        const QString strCNI = strLinea("MK4R_CNI", n);
        s.Sumar(strRI, {f.curIMP_PERC_INT});
        s.Sumar(strCNI, {f.curCANT_NO_INTEG});
        // The pay to integrate follows the running totals and never goes below 0.
        Moneda curAIntegrar;
        // Recomputed from the totals after each row, so the floor of 0 applies to the line and not
        // to each row: 100 less 150 gives 0, then a row of 200 less 20 gives 300 - 170 = 130, not
        // 180.
        if (!s.Leer(strRI).booRestar(s.Leer(strCNI), curAIntegrar))
            s.Fallo(strDESBORDAMIENTO);
        else
            s.Poner(strLinea("MK4R_RAI", n),
                    Plataforma::Variante(curAIntegrar.booEsNegativo() ? Moneda() : curAIntegrar));
        s.Sumar(strLinea("MK4R_RET", n), {f.curRETEN_PRACT});
    }
    return !s.booFallo();
}

} // namespace PAZ83
