/*
 * Keeps the payment lines that count as economic activity for one certificate, then adds them into
 * its fields by key. ClsMK4R calls booAñadirRegistro for each line that belongs to the certificate
 * and booObtenerDatosK4R afterwards; the rows wait in Registros between the two. Neither method
 * empties Registros, so the caller clears it before and after each composition.
 */
#include "ClsActividadesEc.h"

#include "Texto.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using namespace ApartadosK4R;

namespace {

const QString strTITULO = QStringLiteral("ClsActividadEc");

} // namespace

bool ClsActividadesEc::booAñadirRegistro(const Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) {
    const Linea l(p_Datos, strTITULO + QStringLiteral(":AñadirRegistro"));
    if (!l.booValida()) return false;
    // A line of another year or kind is skipped with true, because a false makes ClsMK4R give up
    // the whole calculation.
    if (!l.booDelEjercicio(p_lngEjercicioMK4R)) return true;
    const QString strClave = l.strClave();
    const bool booActividad = strClave == u"G" || strClave == u"H" || strClave == u"I" ||
                              (strClave == u"F" && l.lngSubclave() == 2);
    if (!booActividad) return true;
    FilaApartadoK4R f;
    f.curIMP_PERC_INT = l.cur(QStringLiteral("IMP_PERC_INT"));
    f.curRETEN_PRACT = l.cur(QStringLiteral("RETEN_PRACT"));
    f.curVAL_PERC_ESP = l.cur(QStringLiteral("VAL_PERC_ESP"));
    f.curING_CUEN_EFEC = l.cur(QStringLiteral("ING_CUEN_EFEC"));
    f.strCLAVE_PER = l.str(QStringLiteral("CLAVE_PER"));
    Registros.push_back(std::move(f));
    return true;
}

bool ClsActividadesEc::booObtenerDatosK4R(Coleccion& p_MK4R) {
    Suma s(p_MK4R, strTITULO + QStringLiteral(":ObtenerDatosK4R"));
    if (s.booFallo()) return false;
    for (const FilaApartadoK4R& f : Registros) {
        const QString strClave = Plataforma::Texto::UCase(f.strCLAVE_PER);
        QString strPrefijo;
        // The subkey is not copied into the row; F needs no second check because booAñadirRegistro
        // let it through only with subkey 2.
        if (strClave == u"G" || strClave == u"F")
            strPrefijo = QStringLiteral("MK4R_PROF_");
        else if (strClave == u"H")
            strPrefijo = QStringLiteral("MK4R_AGRIC_");
        else if (strClave == u"I")
            strPrefijo = QStringLiteral("MK4R_OTRAS_");
        else
            continue;
        s.Sumar(strPrefijo + QStringLiteral("IMP"), {f.curIMP_PERC_INT, f.curVAL_PERC_ESP});
        s.Sumar(strPrefijo + QStringLiteral("RET"), {f.curRETEN_PRACT, f.curING_CUEN_EFEC});
    }
    return !s.booFallo();
}

} // namespace PAZ83
