/*
 * Provides number comparison and an error box for the list control; on equal numbers both
 * comparisons return the first argument, and the box offers only an accept button.
 */
#include "basLista.h"

#include "Dialogos.h"

using namespace Qt::Literals::StringLiterals;

namespace PAZ83::basLista {

int32_t lngMax(int32_t a, int32_t b) {
    return b > a ? b : a;
}

int32_t lngMin(int32_t a, int32_t b) {
    return b < a ? b : a;
}

void MostrarError(const QString& strDescripcion, const QString& strRutina) {
    Plataforma::MsgBox(strDescripcion + u"\nen "_s + strRutina + u".\n"_s,
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Error"));
}

} // namespace PAZ83::basLista
