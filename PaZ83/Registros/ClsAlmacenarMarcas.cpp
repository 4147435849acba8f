/*
 * Stores texts by key in a Coleccion; a refused add ends in a message box and not in a result for
 * the caller, while a lookup returns a found flag beside the text.
 */
#include "ClsAlmacenarMarcas.h"

#include "Dialogos.h"
#include "ErroresBD.h"

namespace PAZ83 {

void ClsAlmacenarMarcas::Vaciar() {
    m_colMarcas.Vaciar();
}

void ClsAlmacenarMarcas::AsignarMarca(const QString& p_strClave, const QString& p_strMarca) {
    if (!m_colMarcas.booAgregar(Plataforma::Variante(p_strMarca), p_strClave))
        Plataforma::MsgBox(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Asignar Marca"));
}

bool ClsAlmacenarMarcas::booRecuperarMarca(const QString& p_strClave, QString& p_strMarca) const {
    // Set before the lookup, so a miss leaves one blank in the caller's variable and not its
    // earlier text.
    p_strMarca = QStringLiteral(" ");
    const Plataforma::Variante* marca = m_colMarcas.pItem(p_strClave);
    if (!marca) return false;
    p_strMarca = marca->strCStr();
    return true;
}

} // namespace PAZ83
