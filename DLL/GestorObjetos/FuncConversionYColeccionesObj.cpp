/*
 * Converts values to the texts used in data files and messages: amounts, dates and variants of any
 * type. The functions keep no state and do not call one another. An input that does not fit gives
 * an empty text, except in booTextoPlano, which reports failure by its result.
 */
#include "FuncConversionYColeccionesObj.h"

#include "Texto.h"

#include <algorithm>

namespace ZJ05_GESOBJ::FuncConversionYColecciones {

using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

QString strMEM_FIC_Currency(Moneda curImporte, int16_t intDecimales) {
    // strMEM_BAS_Currency's text made here in 64 bits (a data file's every amount passes here);
    // an amount whose rounding leaves the range goes there, to be said as it says it.
    const int64_t v = curImporte.lngDiezmilesimas();
    // Zero gives an empty text, whereas an amount that only rounds to zero gives "0.00".
    if (v == 0) return {};
    const int n = std::clamp<int>(intDecimales, 0, 4);
    const bool booNegativo = v < 0;
    // Negating as unsigned also gives the magnitude of the lowest int64_t, which has no positive
    // counterpart.
    const uint64_t m = booNegativo ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // The weight of the last decimal kept, in ten-thousandths. With two decimals it is 100: 1.2350
    // is 12350, q is 123 with 50 left over, and rounds to 124, "1.24".
    uint64_t lngUnidad = 1;
    for (int i = n; i < 4; ++i)
        lngUnidad *= 10;
    // Half away from zero, on the magnitude.
    uint64_t q = m / lngUnidad;
    if ((m % lngUnidad) * 2 >= lngUnidad) ++q;
    const uint64_t lngLimite = booNegativo ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    if (q * lngUnidad > lngLimite) return strMEM_BAS_Currency(curImporte, intDecimales);
    // A rounding to zero writes its zeros without a sign.
    const bool booSigno = booNegativo && q != 0;
    char buf[32];
    int k = sizeof buf;
    // Writes from the right, at least n + 1 digits: q = 5 with two decimals gives "0.05".
    for (int d = 0; d < n + 1 || q != 0; ++d) {
        if (d == n && n > 0) buf[--k] = '.';
        buf[--k] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    if (booSigno) buf[--k] = '-';
    return QString::fromLatin1(buf + k, static_cast<qsizetype>(sizeof buf) - k);
}

// Removes the first point only, "12.34" to "1234"; a text without one gives an empty result.
QString strQuitarPuntoDecimal(const QString& strTexto) {
    const qsizetype p = strTexto.indexOf(u'.');
    if (p < 0) return {};
    QString strResultado = strTexto;
    strResultado.remove(p, 1);
    return strResultado;
}

QString strFechaAAAAMMDD(const QString& strTexto) {
    const QString s = T::Trim(strTexto);
    if (s.size() != 8) return {};
    // "31122024" gives "20241231". Only the length is checked, not that these are digits.
    return s.mid(4, 4) + s.mid(2, 2) + s.mid(0, 2);
}

bool booTextoPlano(const Variante& varValor, QString& strTexto) {
    switch (varValor.Tipo()) {
    case TipoVariante::Texto:
        strTexto = varValor.strValor();
        return true;
    case TipoVariante::Long:
        strTexto = QString::number(varValor.lngValor());
        return true;
    case TipoVariante::Entero:
        strTexto = QString::number(varValor.intValor());
        return true;
    case TipoVariante::Moneda:
        strTexto = varValor.curValor().strTexto();
        // The amount's text has a point, which gives way to the configured separator.
        strTexto.replace(u'.', strSeparadorDecimal());
        return true;
    case TipoVariante::Booleano:
        strTexto = varValor.booValor() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case TipoVariante::Doble: {
        QString s;
        if (!varValor.booCStr(s)) return false;
        strTexto = s.replace(u'.', strSeparadorDecimal());
        return true;
    }
    case TipoVariante::Vacio:
        strTexto.clear();
        return true;
    default:
        return varValor.booCStr(strTexto);
    }
}

} // namespace ZJ05_GESOBJ::FuncConversionYColecciones
