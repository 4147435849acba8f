// The texts of a record as the data file can hold them.
#include "CodePage.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;

namespace {

// One byte of the file's code page per character, and no control character: a line of the
// fixed-width file keeps its length and its place.
bool booTextoDeFichero(const QString& s) {
    bool booAscii = true;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f)) return false;
        booAscii = booAscii && u < 0x80;
    }
    // Plain ASCII is its own byte in the code page.
    return booAscii || Plataforma::booRepresentableAnsi(s);
}

} // namespace

bool clsGesValZ83::booValidarTextosFichero(const QString& p_strObjeto, const Coleccion& p_Registro,
                                           ZJ05_GESERR::clsListaErrores& p_objListaErrores) const {
    bool booBien = true;
    for (auto it = p_Registro.begin(); it != p_Registro.end(); ++it) {
        const QString* pTexto = it->pTexto(); // texts only, read in place
        if (!pTexto || it.strClave().isEmpty()) continue;
        if (booTextoDeFichero(*pTexto)) continue;
        AgregarError(p_objListaErrores, 108, p_strObjeto, it.strClave());
        booBien = false;
    }
    return booBien;
}

} // namespace ZJ05_GesVal
