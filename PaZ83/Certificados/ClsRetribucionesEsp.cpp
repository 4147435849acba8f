/*
 * Collects the work income paid in kind for one year and sums it over at most two certificate
 * lines. Rows are held in Registros until all payment lines have been offered, since their final
 * number decides the line each one goes to.
 */
#include "ClsRetribucionesEsp.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsRetribucionsEsp");

} // namespace

bool ClsRetribucionesEsp::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const Linea l(p_Datos, strTITULO + QStringLiteral(":AñadirRegistro"));
    if (!l.booValida()) return false;
    if (!l.booDelEjercicio(p_lngEjercicioMK4R)) return true;
    const Moneda curValoracion = l.cur(QStringLiteral("VAL_PERC_ESP"));
    // A line without a valuation, or that is not work income, is skipped as a success.
    if (curValoracion.booEsCero() || !l.booRendimientoTrabajo()) return true;
    FilaApartadoK4R f;
    f.curVAL_PERC_ESP = curValoracion;
    f.curING_CUEN_EFEC = l.cur(QStringLiteral("ING_CUEN_EFEC"));
    f.curING_CUEN_REP = l.cur(QStringLiteral("ING_CUEN_REP"));
    Registros.push_back(std::move(f));
    return true;
}

bool ClsRetribucionesEsp::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    for (size_t i = 0; i < Registros.size(); ++i) {
        const FilaApartadoK4R& f = Registros[i];
        const int32_t n = lngLineaDeDos(Registros.size(), i);
        s.Sumar(strLinea("MK4R_VAL", n), {f.curVAL_PERC_ESP});
        s.Sumar(strLinea("MK4R_IACR", n), {f.curING_CUEN_REP});
        // What was paid in less what was passed on: 100 and 40 put 40 in MK4R_IACR and 60 here.
        s.Sumar(strLinea("MK4R_IACNR", n), {f.curING_CUEN_EFEC}, {f.curING_CUEN_REP});
    }
    return !s.booFallo();
}

} // namespace PAZ83
