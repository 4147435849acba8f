#include "BFG_COL.h"

#include "Texto.h"

namespace BFG_COL {

namespace T = Plataforma::Texto;

bool booContieneTexto(const QString& strTexto, const QString& strParte) {
    return T::InStr(1, strTexto, strParte) > 0;
}

void VaciarColeccion(Plataforma::Coleccion& col) {
    while (col.Count() > 0)
        col.booQuitar(1);
}

bool booExisteClave(const QString& strClave, const Plataforma::Coleccion& col) {
    // The probe by addition that this test used to be comes down to a lookup: an empty key
    // is no key, so it is never taken.
    const QString strNormal = T::UCase(T::Trim(strClave));
    if (strNormal.isEmpty()) return false;
    return col.booExiste(strNormal);
}

} // namespace BFG_COL
