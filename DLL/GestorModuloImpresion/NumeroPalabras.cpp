/*
 * Counts the words of a text in one pass, adding one where a word begins, so separators in a row,
 * at the start or at the end add nothing.
 */
#include "NumeroPalabras.h"

#include "Dialogos.h"

#include <limits>

namespace ZJM05_GESMI {

int16_t ObtenerNumeroPalabras(const QString& p_strTexto) {
    int32_t lngPalabras = 0;
    bool booEnPalabra = false;
    for (const QChar c : p_strTexto) {
        const bool booSeparador = c == u' ' || c == u',';
        // " A,,B" counts at A and at B and gives 2.
        if (!booSeparador && !booEnPalabra) ++lngPalabras;
        booEnPalabra = !booSeparador;
    }
    if (lngPalabras > std::numeric_limits<int16_t>::max()) {
        Plataforma::MsgBox(QStringLiteral("Desbordamiento"), Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Obtener Número de Palabras"));
        return std::numeric_limits<int16_t>::max();
    }
    return static_cast<int16_t>(lngPalabras);
}

} // namespace ZJM05_GESMI
