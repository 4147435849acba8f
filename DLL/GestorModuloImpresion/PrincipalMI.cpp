/*
 * Copies a file for a print run with the DLLExt copy that shows no message, and tells its error
 * text in a box here, so the caller gets just the result.
 */
#include "PrincipalMI.h"

#include "Dialogos.h"
#include "FicherosDLLExt.h"

namespace ZJM05_GESMI::Principal {

bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino) {
    if (p_strOrigen == p_strDestino) return true;
    QString strError;
    if (DLLExt::booCopiarFicheroSinMensaje(p_strOrigen, p_strDestino, strError)) return true;
    Plataforma::MsgBox(strError, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Realizar Copia"));
    return false;
}

} // namespace ZJM05_GESMI::Principal
