#pragma once
// Funciones generales de base de datos of this library: the data layer's routines, and the locking
// of a window while a long operation runs in one of its handlers. The window records the enabled
// state of every control in a list of its own, disables them all, and afterwards gives each its
// recorded state back, so that a control that was disabled before stays disabled:
//
//   Plataforma::Coleccion colEstados;
//   BFG_BAS::GuardarEstadoFormulario(*this, colEstados, true);
//   ... the operation ...
//   BFG_BAS::RecuperarEstadoFormulario(*this, colEstados);   // also when it failed
//
// Controls are found by objectName and, in a control array, the property "Index". The three
// routines are silent: a control gone since the save is skipped.
// The data layer's header of the same name, by its path (a plain include would find this file).
#include "../GestorBaseDatos/BFG_BAS.h"
#include "Coleccion.h"

#include <cstdint>

class QWidget;

namespace ZJ05_GESPRE::BFG_BAS {

using namespace ::BFG_BAS;

// Actions of AplicarEstadoFormulario.
inline constexpr int16_t intDESHABILITAR = 2;
inline constexpr int16_t intRESTAURAR = 3;

// Replaces what p_colEstados held with one entry per control ("NAME", "INDEX" -1 outside a
// control array, "ENABLED"); with p_booDeshabilitar, then disables every recorded control.
void GuardarEstadoFormulario(QWidget& p_Form, Plataforma::Coleccion& p_colEstados, bool p_booDeshabilitar);
// Gives every control of the list its recorded state back.
void RecuperarEstadoFormulario(QWidget& p_Form, const Plataforma::Coleccion& p_colEstados);
// intDESHABILITAR disables each listed control, intRESTAURAR restores its recorded state; any
// other action does nothing.
void AplicarEstadoFormulario(QWidget& p_Form, const Plataforma::Coleccion& p_colEstados, int16_t p_intAccion);

} // namespace ZJ05_GESPRE::BFG_BAS
