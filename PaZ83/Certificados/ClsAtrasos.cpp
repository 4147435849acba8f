/*
 * Gathers work income accrued before the certificate's year into one row per accrual year, then
 * writes the rows to the arrears lines of the certificate. ClsMK4R passes the payment lines in one
 * by one, calls booObtenerDatosK4R after the last and clears Registros itself. Merging happens on
 * entry, so at output the number of rows equals the number of distinct years, and that number
 * decides the layout.
 */
#include "ClsAtrasos.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsAtraso");

} // namespace

bool ClsAtrasos::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const QString strTitulo = strTITULO + QStringLiteral(":AñadirRegistro");
    const Linea l(p_Datos, strTitulo);
    if (!l.booValida()) return false;
    const int32_t lngDevengo = l.lngEjDevengo();
    // For the 2005 certificate, work income accrued in 2003 is kept, while a line of 2005, of a
    // later year or with year 0 is passed over with true, as that is no failure.
    if (lngDevengo == 0 || lngDevengo >= p_lngEjercicioMK4R || !l.booRendimientoTrabajo()) return true;
    FilaApartadoK4R linea;
    linea.curIMP_PERC_INT = l.cur(QStringLiteral("IMP_PERC_INT"));
    linea.curRETEN_PRACT = l.cur(QStringLiteral("RETEN_PRACT"));
    linea.curVAL_PERC_ESP = l.cur(QStringLiteral("VAL_PERC_ESP"));
    linea.curING_CUEN_EFEC = l.cur(QStringLiteral("ING_CUEN_EFEC"));
    linea.curCANT_NO_INTEG = l.cur(QStringLiteral("CANT_NO_INTEG"));
    linea.lngEJ_DEVENGO = lngDevengo;
    for (FilaApartadoK4R& f : Registros) {
        if (f.lngEJ_DEVENGO != lngDevengo) continue;
        // One row per year: the line adds into it, or changes nothing when a sum overflows.
        FilaApartadoK4R suma = f;
        if (!f.curIMP_PERC_INT.booSumar(linea.curIMP_PERC_INT, suma.curIMP_PERC_INT) ||
            !f.curRETEN_PRACT.booSumar(linea.curRETEN_PRACT, suma.curRETEN_PRACT) ||
            !f.curVAL_PERC_ESP.booSumar(linea.curVAL_PERC_ESP, suma.curVAL_PERC_ESP) ||
            !f.curING_CUEN_EFEC.booSumar(linea.curING_CUEN_EFEC, suma.curING_CUEN_EFEC) ||
            !f.curCANT_NO_INTEG.booSumar(linea.curCANT_NO_INTEG, suma.curCANT_NO_INTEG)) {
            // The false that follows leaves the certificate not computed, so the cause is reported
            // here, where it is known.
            InformarDesbordamiento(strTitulo);
            return false;
        }
        f = std::move(suma);
        return true;
    }
    Registros.push_back(std::move(linea));
    return true;
}

bool ClsAtrasos::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    for (size_t i = 0; i < Registros.size(); ++i) {
        const FilaApartadoK4R& f = Registros[i];
        // Rows for 2003 and 2004 get a line each; a further one for 2002 makes three, and then n
        // is 1 for all.
        const int32_t n = lngLineaDeDos(Registros.size(), i);
        // All years on one line leave it without a year.
        if (Registros.size() <= 2) s.Poner(strLinea("MK4R_AAD", n), Variante(f.lngEJ_DEVENGO));
        s.Sumar(strLinea("MK4R_AIMP", n), {f.curIMP_PERC_INT, f.curVAL_PERC_ESP}, {f.curCANT_NO_INTEG});
        s.Sumar(strLinea("MK4R_ARET", n), {f.curRETEN_PRACT, f.curING_CUEN_EFEC});
    }
    return !s.booFallo();
}

} // namespace PAZ83
