/*
 * Stores and looks up key/value texts, normalising both before use, so " ab " and "AB" are one
 * key. The normalised texts are written back into the caller's variables even when the call fails.
 */
#include "clsIdentificacion.h"

#include "BFG_COL.h"
#include "UtilErrores.h"

namespace ZJ05_GESERR {

bool clsIdentificacion::booAgregarClave(QString& p_strCampo, QString& p_strValorCampo) {
    p_strCampo = Util::strNormalizar(p_strCampo);
    p_strValorCampo = Util::strNormalizar(p_strValorCampo);
    if (BFG_COL::booExisteClave(p_strCampo, m_colClaves)) {
        Util::Informar(QStringLiteral("La clave ") + p_strCampo +
                           QStringLiteral(" ya existe en la lista de claves"),
                       QStringLiteral("Agregar Clave"));
        return false;
    }
    // A key of spaces only also ends here, since normalising has already trimmed it to nothing.
    if (p_strCampo.isEmpty()) {
        // A value must be found again by its key.
        Util::Informar(QStringLiteral("Argumento o llamada a procedimiento no válida"),
                       QStringLiteral("Agregar Clave"));
        return false;
    }
    m_colClaves.booAgregar(Plataforma::Variante(p_strValorCampo), p_strCampo);
    return true;
}

QString clsIdentificacion::strValorClave(QString& p_strCampo) const {
    p_strCampo = Util::strNormalizar(p_strCampo);
    if (!BFG_COL::booExisteClave(p_strCampo, m_colClaves)) {
        Util::Informar(QStringLiteral("La clave ") + p_strCampo +
                           QStringLiteral(" no existe en la lista de claves"),
                       QStringLiteral("Valor Clave"));
        // A stored blank value comes back as the same empty text, so only the box tells a missing
        // key from an empty value.
        return QString();
    }
    return m_colClaves.Item(p_strCampo).strValor();
}

} // namespace ZJ05_GESERR
