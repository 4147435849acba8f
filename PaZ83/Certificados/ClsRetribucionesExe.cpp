/*
 * Splits each certificate line into contribution and exempt-pay rows as it comes, and adds the
 * rows up only when the totals are asked for. booAñadirRegistro must have seen the lines first,
 * since booObtenerDatosK4R reads nothing but Registros, the list both share. The subkey stored in
 * a row is what later picks its total.
 */
#include "ClsRetribucionesExe.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsRetribucionesExe");

} // namespace

bool ClsRetribucionesExe::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const Linea l(p_Datos, strTITULO + QStringLiteral(":AñadirRegistro"));
    if (!l.booValida()) return false;
    const bool booDelEjercicio = l.booDelEjercicio(p_lngEjercicioMK4R);
    // Comes before the key test, so a line of the year counts its contributions whatever its key,
    // and a line of key L can leave two rows.
    if (booDelEjercicio) {
        FilaApartadoK4R cotizacion;
        cotizacion.curGAS_SEG_SOC = l.cur(QStringLiteral("GAS_SEG_SOC"));
        Registros.push_back(std::move(cotizacion));
    }
    if (l.strClave() != u"L") return true;
    const int32_t lngDevengo = l.lngEjDevengo();
    FilaApartadoK4R f;
    // With exercise 2020, a line accrued in 2018 with subkey 5 enters here and its subkey isn't
    // stored, so it misses MK4R_INDEM.
    if (lngDevengo > 0 && lngDevengo < p_lngEjercicioMK4R) {
        // Of an earlier year: other exempt pay, whatever its subkey.
        f.curIMP_PERC_INT = l.cur(QStringLiteral("IMP_PERC_INT"));
        f.curVAL_PERC_ESP = l.cur(QStringLiteral("VAL_PERC_ESP"));
    } else if (booDelEjercicio) {
        f.curIMP_PERC_INT = l.cur(QStringLiteral("IMP_PERC_INT"));
        f.curVAL_PERC_ESP = l.cur(QStringLiteral("VAL_PERC_ESP"));
        f.lngSUBCLAVE = l.lngSubclave();
    } else {
        return true;
    }
    Registros.push_back(std::move(f));
    return true;
}

bool ClsRetribucionesExe::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    for (const FilaApartadoK4R& f : Registros) {
        s.Sumar(QStringLiteral("MK4R_COTIZ"), {f.curGAS_SEG_SOC});
        const QString strDestino = f.lngSUBCLAVE == 1   ? QStringLiteral("MK4R_DIET")
                                   : f.lngSUBCLAVE == 5 ? QStringLiteral("MK4R_INDEM")
                                                        : QStringLiteral("MK4R_RESTO");
        s.Sumar(strDestino, {f.curIMP_PERC_INT, f.curVAL_PERC_ESP});
    }
    return !s.booFallo();
}

} // namespace PAZ83
