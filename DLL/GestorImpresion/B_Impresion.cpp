/*
 * Resets a printer's text state and fits texts to a width counted in characters. strAlinear picks
 * one of the three width helpers by letter. They keep no state, and a text that is too wide is cut
 * without a message.
 */
#include "B_Impresion.h"

#include "ImpresoraPaginas.h"
#include "Texto.h"

#include <cmath>

namespace T = Plataforma::Texto;

namespace ZJM05_GESIMP::B_Impresion {

void PrepararImpresora(ImpresoraPaginas& p_Impresora) {
    // Twips are the painter's one unit: nothing to set for them.
    p_Impresora.FuenteTransparente(true);
    p_Impresora.Negrita(false);
}

void NuevaPagina(ImpresoraPaginas& p_Impresora) {
    // The printer just notes the break and starts the sheet at the next output, so a break after
    // the last page adds no blank one.
    p_Impresora.NuevaPagina();
    PrepararImpresora(p_Impresora);
}

QString strCentrarTexto(const QString& p_strTexto, int16_t p_intAncho) {
    if (p_intAncho < 0) return p_strTexto;
    const int32_t d = p_intAncho - T::Len(p_strTexto);
    if (d <= 0) return T::Left(p_strTexto, p_intAncho);
    // "ABC" in width 8 gives d = 5: 2.5 rounds to 2, so 3 blanks go left and 2 right. With d = 3,
    // 1.5 also rounds to 2, so 1 goes left.
    const auto r = static_cast<int32_t>(std::nearbyint(d / 2.0));
    return T::Space(d - r) + p_strTexto + T::Space(r);
}

QString strRellenarTextoDerecha(const QString& p_strTexto, int16_t p_intAncho) {
    if (p_intAncho < 0) return p_strTexto;
    if (T::Len(p_strTexto) >= p_intAncho) return T::Right(p_strTexto, p_intAncho);
    return T::Space(p_intAncho - T::Len(p_strTexto)) + p_strTexto;
}

QString strRellenarTexto(const QString& p_strTexto, int16_t p_intAncho) {
    if (p_intAncho < 0) return p_strTexto;
    if (T::Len(p_strTexto) >= p_intAncho) return T::Left(p_strTexto, p_intAncho);
    return p_strTexto + T::Space(p_intAncho - T::Len(p_strTexto));
}

QString strAlinear(const QString& p_strLetra, const QString& p_strTexto, int16_t p_intAncho) {
    const QString strLetra = T::UCase(T::Trim(p_strLetra));
    if (strLetra == u"D") return strRellenarTextoDerecha(p_strTexto, p_intAncho);
    if (strLetra == u"C") return strCentrarTexto(p_strTexto, p_intAncho);
    if (strLetra == u"I") return strRellenarTexto(p_strTexto, p_intAncho);
    return p_strTexto;
}

} // namespace ZJM05_GESIMP::B_Impresion
