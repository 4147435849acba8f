// The texts of a record as the data file can hold them.
#include "CodePage.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::TipoVariante;

namespace {

// One byte of the file's code page per character, and no control character: a line of the
// fixed-width file keeps its length and its place.
bool booTextoDeFichero(const QString& s) {
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f)) return false;
    }
    return Plataforma::booRepresentableAnsi(s);
}

} // namespace

bool clsGesValZ83::booValidarTextosFichero(const QString& p_strObjeto, const Coleccion& p_Registro,
                                           ZJ05_GESERR::clsListaErrores& p_objListaErrores) const {
    bool booBien = true;
    for (auto it = p_Registro.begin(); it != p_Registro.end(); ++it) {
        if (it->Tipo() != TipoVariante::Texto || it.strClave().isEmpty()) continue;
        if (booTextoDeFichero(it->strValor())) continue;
        AgregarError(p_objListaErrores, 108, p_strObjeto, it.strClave());
        booBien = false;
    }
    return booBien;
}

} // namespace ZJ05_GesVal
