#include "clsPresentacion.h"

namespace ZJMZ8305 {

// Not built yet: no diskette file is made, and the run fails.
bool clsPresentacion::booSeleccionarUnidad(bool& p_booCancelado) {
    p_booCancelado = true;
    return false;
}

bool clsPresentacion::booObtenerFicheroDisco() { return false; }

} // namespace ZJMZ8305
