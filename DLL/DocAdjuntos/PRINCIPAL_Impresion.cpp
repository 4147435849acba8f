#include "PRINCIPAL.h"

namespace DAZJ05::PRINCIPAL {

// Not built yet: the print options are never taken, so nothing is printed.
bool booRecuperarDatosImpresion(const QString&, QString&, QString&, QString&, int16_t&) { return false; }

} // namespace DAZJ05::PRINCIPAL
