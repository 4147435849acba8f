/*
 * Converts between a collection of values and one line of braced text. Composing gives up at the
 * first value without a text form, while parsing reads the text once, character by character,
 * through three states.
 */
#include "B_FICHEROS_ESPECIALES.h"

#include "B_GENERALES.h"
#include "Texto.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Variante;

QString strComponerRegistroEspecial(const Plataforma::Coleccion& p_colValores) {
    QString strRegistro;
    bool booPrimero = true;
    for (const Variante& v : p_colValores) {
        QString strValor;
        if (!booTextoDe(&v, strValor)) {
            // One unconvertible value discards the whole record, so no line with missing columns
            // is returned.
            MostrarInformacion(QStringLiteral("Componer Registro"), ErrorEjecucion::strTIPOS);
            return {};
        }
        if (!booPrimero) strRegistro += u',';
        booPrimero = false;
        strRegistro += u'{' + T::Trim(strValor) + u'}';
    }
    return strRegistro;
}

bool booDescomponerRegistroEspecial(const QString& p_strRegistro, Plataforma::Coleccion& p_colValores) {
    enum class Estado { AntesDeValor, EnValor, TrasValor };
    p_colValores.Vaciar();
    Estado estado = Estado::AntesDeValor;
    QString strValor;
    for (const QChar c : p_strRegistro) {
        switch (estado) {
        case Estado::AntesDeValor:
            if (c == u'{') {
                strValor.clear();
                estado = Estado::EnValor;
            }
            break;
        case Estado::EnValor:
            if (c == u'}') {
                p_colValores.booAgregar(Variante(T::Trim(strValor)));
                estado = Estado::TrasValor;
            } else {
                // Commas and opening braces count as plain text here: "{a,{b}" gives the single
                // value "a,{b".
                strValor += c;
            }
            break;
        case Estado::TrasValor:
            // Only a comma allows another value to start, so "{a}{b}" yields just "a".
            if (c == u',') estado = Estado::AntesDeValor;
            break;
        }
    }
    return true;
}

} // namespace ZJ05_VOZIDO
