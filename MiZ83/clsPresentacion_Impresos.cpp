#include "clsPresentacion.h"

namespace ZJMZ8305 {

// Not built yet: nothing is printed, and the run fails.
bool clsPresentacion::booObtenerSalidas(bool) { return false; }

} // namespace ZJMZ8305
