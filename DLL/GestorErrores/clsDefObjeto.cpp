/*
 * Finds a field of a catalogue object by its normalised name and tells the user when there is
 * none.
 */
#include "clsDefObjeto.h"

#include "UtilErrores.h"

namespace ZJ05_GESERR {

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampo(QString& p_strNombreCampo) const {
    // Written back through the reference, so the caller, the search and the box use the same text.
    p_strNombreCampo = Util::strNormalizar(p_strNombreCampo);
    std::shared_ptr<clsDefCampo> objCampo;
    if (const Plataforma::Variante* pItem = colCampos.pItem(p_strNombreCampo))
        objCampo = pItem->objComo<clsDefCampo>();
    if (!objCampo)
        Util::Informar(QStringLiteral("No existe el campo ") + p_strNombreCampo +
                           QStringLiteral(" en el objeto ") + Util::strNormalizar(strNombre),
                       QStringLiteral("Propiedad Obtener Campo"));
    return objCampo;
}

} // namespace ZJ05_GESERR
