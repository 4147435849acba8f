/*
 * Gathers the prize rows of one certificate and sums them into its monetary and in-kind boxes.
 * Payment lines are offered first, one call each, and the accepted ones wait in Registros; the
 * sums are taken afterwards from those rows alone. A line of another year or key is passed over
 * with true, so false means only that the line could not be read.
 */
#include "ClsPremios.h"

#include "Texto.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsPremios");

} // namespace

bool ClsPremios::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const Linea l(p_Datos, strTITULO + QStringLiteral(":AñadirRegistro"));
    if (!l.booValida()) return false;
    if (!l.booDelEjercicio(p_lngEjercicioMK4R)) return true;
    // Only this section takes the key without its blanks.
    if (Plataforma::Texto::Trim(l.strClave()) != u"K") return true;
    FilaApartadoK4R f;
    f.curIMP_PERC_INT = l.cur(QStringLiteral("IMP_PERC_INT"));
    f.curRETEN_PRACT = l.cur(QStringLiteral("RETEN_PRACT"));
    f.curVAL_PERC_ESP = l.cur(QStringLiteral("VAL_PERC_ESP"));
    f.curING_CUEN_EFEC = l.cur(QStringLiteral("ING_CUEN_EFEC"));
    Registros.push_back(std::move(f));
    return true;
}

// Amounts are added to what p_MK4R already holds, so a second call on the same record would count
// the rows twice.
bool ClsPremios::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    for (const FilaApartadoK4R& f : Registros) {
        s.Sumar(QStringLiteral("MK4R_PR_DIN_IMP"), {f.curIMP_PERC_INT});
        s.Sumar(QStringLiteral("MK4R_PR_DIN_RET"), {f.curRETEN_PRACT});
        s.Sumar(QStringLiteral("MK4R_PR_ESP_IMP"), {f.curVAL_PERC_ESP});
        s.Sumar(QStringLiteral("MK4R_PR_ESP_RET"), {f.curING_CUEN_EFEC});
    }
    return !s.booFallo();
}

} // namespace PAZ83
