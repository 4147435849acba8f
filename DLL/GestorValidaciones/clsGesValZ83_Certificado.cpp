// The withholding certificate: each section's amounts against one another.
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;

// Sections run in the order written and each opens only while booFallo is false, so the first
// section with an error keeps the later ones from running. Inside a section the loop goes on after
// an error, so one call can report several errors of that section.
bool clsGesValZ83::booValidarMK4R(const Coleccion& p_MK4R, const QString& p_strIdioma,
                                  ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    (void)p_strIdioma;
    const QString& o = m_strOBJ_MK4R;
    const Moneda cero;
    bool booFallo = !booValidarNegativos(p_MK4R, o, p_objListaErrores);
    auto Cur = [&](const QString& strCampo) { return curLeer(o, strCampo, p_MK4R); };
    // Builds the name of a numbered field: "MK4R_RI" and 2 give "MK4R_RI_2".
    auto Linea = [](const char* prefijo, int32_t n) {
        return QString::fromLatin1(prefijo) + u'_' + QString::number(n);
    };
    auto Error = [&](int32_t lngCodigo, const QString& strCampo) {
        AgregarError(p_objListaErrores, lngCodigo, o, strCampo);
        booFallo = true;
    };

    // Monetary pay.
    if (!booFallo) {
        for (int32_t n = 1; n <= 3; ++n) {
            const Moneda curRI = Cur(Linea("MK4R_RI", n));
            const Moneda curCNI = Cur(Linea("MK4R_CNI", n));
            // Equal amounts pass: with RI at 100, a CNI of 100 is accepted and 100.01 gives error
            // 27.
            if (curRI > cero && curCNI > curRI) Error(27, Linea("MK4R_CNI", n));
            if (Cur(Linea("MK4R_RET", n)) > Cur(Linea("MK4R_RAI", n))) Error(26, Linea("MK4R_RET", n));
        }
    }
    // Pay in kind: both payments on account together must stay below the valuation.
    if (!booFallo) {
        for (int32_t n = 1; n <= 4; ++n) {
            const Moneda curVal = Cur(Linea("MK4R_VAL", n));
            // An empty line must be left out here: with everything at zero, the >= below would
            // compare 0 with 0 and report error 25.
            if (curVal == cero) continue;
            // The first operand is widened before the addition, so the sum itself is formed in 128
            // bits and cannot overflow.
            const __int128 suma = static_cast<__int128>(Cur(Linea("MK4R_IACR", n)).lngDiezmilesimas()) +
                                  Cur(Linea("MK4R_IACNR", n)).lngDiezmilesimas();
            if (suma >= curVal.lngDiezmilesimas()) Error(25, Linea("MK4R_IACR", n));
        }
    }
    // Arrears belong to years before the tax year.
    if (!booFallo) {
        for (int32_t n = 1; n <= 2; ++n) {
            const int32_t lngAnio = lngLeer(o, Linea("MK4R_AAD", n), p_MK4R);
            if (lngAnio > 0 && lngAnio >= 2005) Error(24, Linea("MK4R_AAD", n));
            const Moneda curRet = Cur(Linea("MK4R_ARET", n));
            if (curRet != cero && curRet > Cur(Linea("MK4R_AIMP", n))) Error(23, Linea("MK4R_ARET", n));
        }
    }
    // Economic activities, then prizes.
    const char* const grupos[2][3] = {{"MK4R_PROF_", "MK4R_AGRIC_", "MK4R_OTRAS_"},
                                      {"MK4R_PR_DIN_", "MK4R_PR_ESP_", nullptr}};
    for (const auto& grupo : grupos) {
        if (booFallo) break;
        for (const char* prefijo : grupo) {
            // The second group has only two prefixes. Without this skip the null entry would
            // produce the bare field names RET and IMP.
            if (!prefijo) continue;
            const QString p = QString::fromLatin1(prefijo);
            if (Cur(p + QStringLiteral("RET")) > Cur(p + QStringLiteral("IMP")))
                Error(21, p + QStringLiteral("RET"));
        }
    }
    return !booFallo;
}

} // namespace ZJ05_GesVal
