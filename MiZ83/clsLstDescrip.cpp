/*
 * Loads a delimited text file into a collection keyed by code and answers look-ups by that code.
 * The two field positions must be set before loading, since their default of 0 ends the load at
 * the first line that holds text.
 */
#include "clsLstDescrip.h"

#include "Dialogos.h"
#include "LineasTexto.h"
#include "Texto.h"

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace ZJMZ8305 {

bool clsLstDescrip::booCargar_FicDescripciones(const QString& p_strFichero) {
    auto informar = [&](const QString& strError) {
        Plataforma::MsgBox(strError + u": "_s + p_strFichero, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, u"Cargar Fichero Descripciones"_s);
        return false;
    };
    // Emptied before the file is opened, so an unreadable file leaves no entries of a former load.
    m_colLista.Vaciar();
    QStringList lineas;
    QString strError;
    if (!ZJM05_GESMI::booLeerLineasAnsi(p_strFichero, lineas, strError))
        return informar(u"No se puede leer el fichero"_s);
    for (int i = 0; i < lineas.size(); ++i) {
        if (T::Trim(lineas.at(i)).isEmpty()) continue;
        Coleccion campos;
        if (!ZJM05_GESMI::booDescomponerLinea(lineas.at(i), campos, strSeparador, intNumeroCampos))
            return false;
        // Blank lines count in i too, so the number matches the file: i = 4 gives "línea 5".
        const QString strLinea = u"línea "_s + QString::number(i + 1);
        // Positions count from 1: with two fields, 1 and 2 pass while 0 and 3 are refused.
        if (intPosicionClave < 1 || intPosicionClave > campos.Count() || intPosicionDescripcion < 1 ||
            intPosicionDescripcion > campos.Count())
            return informar(u"La "_s + strLinea + u" no tiene el campo del código o el de la descripción"_s);
        const QString strClave = campos.Item(intPosicionClave).strCStr();
        // The code is stored as it was read; only the description is trimmed.
        if (m_colLista.booExiste(strClave) ||
            !m_colLista.booAgregar(Variante(T::Trim(campos.Item(intPosicionDescripcion).strCStr())),
                                   strClave))
            return informar(u"El código '"_s + strClave + u"' de la "_s + strLinea + u" está repetido"_s);
    }
    return true;
}

bool clsLstDescrip::booObtenerDescripcion(const QString& p_strClave, QString& p_strDescripcion) const {
    const Variante* p = m_colLista.pItem(p_strClave);
    if (p == nullptr) return false;
    p_strDescripcion = p->strCStr();
    return true;
}

} // namespace ZJMZ8305
