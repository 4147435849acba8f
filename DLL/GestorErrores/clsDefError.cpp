/*
 * Checks a severity text against the three accepted words and gives its normalised form back.
 */
#include "clsDefError.h"

#include "UtilErrores.h"

namespace ZJ05_GESERR {

bool clsDefError::booValidarTipoError(Plataforma::Variante& p_strTipo) const {
    QString strTipo;
    if (!p_strTipo.booCStr(strTipo)) {
        Util::Informar(QStringLiteral("Uso no válido de Null"), QStringLiteral("Validar Tipo Error"));
        return false;
    }
    strTipo = Util::strNormalizar(strTipo);
    // The caller's value is replaced even when the type is then refused.
    p_strTipo = Plataforma::Variante(strTipo);
    return strTipo == QLatin1String("GRAVE") || strTipo == QLatin1String("AVISO") ||
           strTipo == QLatin1String("MENSAJE");
}

} // namespace ZJ05_GESERR
