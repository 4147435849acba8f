/*
 * Records the enabled state of a form's controls in the caller's list and later applies that list,
 * leaving the recording and the applying to clsManejadorControles.
 */
#include "BFG_BAS.h"

#include "../../Common/clsManejadorControles.h"

namespace ZJ05_GESPRE::BFG_BAS {

void GuardarEstadoFormulario(QWidget& p_Form, Plataforma::Coleccion& p_colEstados, bool p_booDeshabilitar) {
    ::clsManejadorControles::GuardarEstados(p_Form, p_colEstados);
    // Recorded before anything is disabled; in the other order every control would be noted as
    // disabled.
    if (p_booDeshabilitar) AplicarEstadoFormulario(p_Form, p_colEstados, intDESHABILITAR);
}

void RecuperarEstadoFormulario(QWidget& p_Form, const Plataforma::Coleccion& p_colEstados) {
    AplicarEstadoFormulario(p_Form, p_colEstados, intRESTAURAR);
}

void AplicarEstadoFormulario(QWidget& p_Form, const Plataforma::Coleccion& p_colEstados,
                             int16_t p_intAccion) {
    using Accion = ::clsManejadorControles::AccionEstado;
    if (p_intAccion != intDESHABILITAR && p_intAccion != intRESTAURAR) return;
    ::clsManejadorControles::AplicarEstados(
        p_Form, p_colEstados, p_intAccion == intDESHABILITAR ? Accion::Deshabilitar : Accion::Restaurar,
        false);
}

} // namespace ZJ05_GESPRE::BFG_BAS
