#pragma once
// The file copy of the print runs: the copies a run leaves of its parameter, data and errors
// files ("QVSPAR.TXT" ...), kept for whoever looks into a run afterwards.
#include <QString>

namespace ZJM05_GESMI::Principal {

// Nothing when the two paths are the same text (compared exactly); otherwise the source is copied
// over the target, written whole or not at all (a new target for the user alone). A failed copy
// is told in an information box titled "Realizar Copia" and gives false.
bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino);

} // namespace ZJM05_GESMI::Principal
