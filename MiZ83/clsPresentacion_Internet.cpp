#include "clsPresentacion.h"

namespace ZJMZ8305 {

// Not built yet: no Internet file is made, and the run fails.
bool clsPresentacion::booObtenerInternet(Plataforma::Coleccion&) { return false; }

} // namespace ZJMZ8305
