/*
 * Settles the mark by elimination: without p_booQVS the other two values are not looked at;
 * otherwise the origin picks the pair and p_booImportado the letter.
 */
#include "clsMarcasEspeciales.h"

#include "Texto.h"

using namespace Qt::Literals::StringLiterals;

namespace ZJM05_GESMI {

QString clsMarcasEspeciales::strMarcaEstadistica(bool p_booQVS, const QString& p_strTipoOrigen,
                                                 bool p_booImportado) const {
    if (!p_booQVS) return u"M"_s;
    if (Plataforma::Texto::UCase(Plataforma::Texto::Trim(p_strTipoOrigen)) == u"C")
        return p_booImportado ? u"U"_s : u"V"_s;
    return p_booImportado ? u"W"_s : u"X"_s;
}

} // namespace ZJM05_GESMI
