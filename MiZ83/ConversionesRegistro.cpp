/*
 * Fits a path to a width through a chain of early returns, each leaving the later lines a width at
 * which their result fits.
 */
#include "ConversionesRegistro.h"

#include <algorithm>

namespace ZJMZ8305::ConversionesRegistro {

QString strAcortarRuta(const QString& p_strRuta, int p_intAncho) {
    const int w = std::max(0, p_intAncho);
    const QChar chSeparador = p_strRuta.contains(u'\\') ? u'\\' : u'/';
    const qsizetype lngPrimero = p_strRuta.indexOf(chSeparador);
    const qsizetype lngUltimo = p_strRuta.lastIndexOf(chSeparador);
    const QString strPrimero = lngPrimero < 0 ? p_strRuta : p_strRuta.left(lngPrimero);
    const QString strNombre = lngUltimo < 0 ? p_strRuta : p_strRuta.mid(lngUltimo + 1);
    if (w < strNombre.size()) return QString(w, u'#');
    if (p_strRuta.size() < w) return p_strRuta;
    // A path without a separator is both first piece and name; at exactly the width it leaves here
    // whole.
    if (w < strPrimero.size() + 4 + strNombre.size()) return strNombre;
    return strPrimero + chSeparador + QStringLiteral("...") + p_strRuta.right(w - (strPrimero.size() + 4));
}

} // namespace ZJMZ8305::ConversionesRegistro
