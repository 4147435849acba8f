/*
 * Converts the field texts of a print run's records to amounts, whole numbers, texts and flags;
 * amounts and whole numbers are handed on to the screen conversions, which decide their rounding
 * and overflow.
 */
#include "FuncConversionYColeccionesFIC.h"

#include "FuncConversionYColecciones.h"
#include "FuncConversionYColeccionesPan.h"
#include "Texto.h"

namespace ZJM05_GESMI::FuncConversionYColecciones {

namespace T = Plataforma::Texto;

Plataforma::Moneda curFIC_MEM_Currency(const QString& p_strValor) {
    // The screen reading takes "," before the decimals.
    QString strTexto = p_strValor;
    // "-0012.345" is therefore handed on as "-0012,345".
    strTexto.replace(u'.', u',');
    return ::FuncConversionYColecciones::curPAN_MEM_Currency(strTexto, 2);
}

QString strFIC_MEM_String(const QString& p_strValor) {
    return T::Trim(p_strValor);
}

int32_t lngFIC_MEM_Long(const QString& p_strValor) {
    return ZJ05_GESPAN::FuncConversionYColecciones::lngPAN_MEM_Long(p_strValor);
}

bool booFIC_MEM_Boolean(const QString& p_strValor) {
    const QString strTexto = T::UCase(T::Trim(p_strValor));
    return strTexto == u"S" || strTexto == u"X";
}

} // namespace ZJM05_GESMI::FuncConversionYColecciones
