/*
 * Wraps a keyed collection so that one Variante can address an item by key or by position.
 * pElemento makes that choice for Item and, being static, for collections held elsewhere; Remove
 * repeats the same choice because it needs the key or position itself, not the item.
 */
#include "clsColeccion.h"

#include "FuncionesBasicas.h"

namespace ZJ05_ZERARUVI40 {

using Plataforma::Coleccion;
using Plataforma::TipoVariante;
using Plataforma::Variante;

namespace {
// The position a number stands for; false for anything that is not a number.
bool booPosicion(const Variante& p_varClave, int32_t& lngPosicion) {
    switch (p_varClave.Tipo()) {
    case TipoVariante::Entero:
    case TipoVariante::Long:
    case TipoVariante::Doble:
    case TipoVariante::Moneda:
    case TipoVariante::Booleano:
        // False as well when the number cannot be converted to a 32-bit position.
        return p_varClave.booCLng(lngPosicion);
    default:
        return false;
    }
}
} // namespace

const Variante* clsColeccion::pElemento(const Coleccion& p_col, const Variante& p_varClave) {
    // Text is tested first and is always a key: "3" looks for the key 3, while the number 3 takes
    // the third item.
    if (const QString* pClave = p_varClave.pTexto())
        return pClave->isEmpty() ? nullptr : p_col.pItem(*pClave);
    int32_t lngPosicion = 0;
    return booPosicion(p_varClave, lngPosicion) ? p_col.pItem(lngPosicion) : nullptr;
}

void clsColeccion::Add(const Variante& p_varItem, const QString& p_strClave) {
    // A blank key, which may be more than an empty one, is passed as the empty text.
    m_colElementos.booAgregar(p_varItem, FuncionesBasicas::booStrVacio(p_strClave) ? QString() : p_strClave);
}

void clsColeccion::Remove(const Variante& p_varClave) {
    if (const QString* pClave = p_varClave.pTexto()) {
        if (!pClave->isEmpty()) m_colElementos.booQuitar(*pClave);
        return;
    }
    int32_t lngPosicion = 0;
    if (booPosicion(p_varClave, lngPosicion)) m_colElementos.booQuitar(lngPosicion);
}

Variante clsColeccion::Item(const Variante& p_varClave) const {
    const Variante* p = pElemento(m_colElementos, p_varClave);
    return p ? *p : Variante();
}

QString clsColeccion::strClave(int32_t p_lngIndice) const {
    return m_colElementos.strClave(p_lngIndice);
}

int32_t clsColeccion::lngIndice(const QString& p_strClave) const {
    return p_strClave.isEmpty() ? 0 : m_colElementos.lngPosicion(p_strClave);
}

void clsColeccion::Clear() {
    m_colElementos.Vaciar();
}

} // namespace ZJ05_ZERARUVI40
