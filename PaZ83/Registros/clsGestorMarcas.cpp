/*
 * Keeps marks in a collection under text keys made from their codes; adding and looking up both
 * use strClave, so code 2 is stored and found as "K_2".
 */
#include "clsGestorMarcas.h"

#include "Dialogos.h"
#include "ErroresBD.h"

namespace PAZ83 {

void clsGestorMarcas::AgregarMarca(int32_t p_lngCodigo, const QString& p_strMarca) {
    if (!m_colMarcas.booAgregar(Plataforma::Variante(p_strMarca), strClave(p_lngCodigo)))
        Plataforma::MsgBox(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QString());
}

QString clsGestorMarcas::strObtenerMarca(int32_t p_lngCodigo) const {
    // Null means the code has no entry.
    const Plataforma::Variante* marca = m_colMarcas.pItem(strClave(p_lngCodigo));
    return marca ? marca->strCStr() : strMarcaDefecto;
}

} // namespace PAZ83
