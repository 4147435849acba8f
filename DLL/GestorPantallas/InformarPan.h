#pragma once
// The information box (OK button) with which this library's classes report a failed step.
#include "Dialogos.h"

#include <QString>

namespace ZJ05_GESPAN::Interno {

inline void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace ZJ05_GESPAN::Interno
