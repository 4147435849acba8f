#pragma once
// Small helpers of the SQL manager's own messages.
#include "Dialogos.h"

#include <QString>

namespace ZJ05_GesSQL::Util {

inline void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace ZJ05_GesSQL::Util
