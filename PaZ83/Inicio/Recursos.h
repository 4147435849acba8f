#pragma once
// The program's string resources, loaded by number: the texts of the list control and its
// dialogs, in Spanish (101 to 122) and in Basque (201 to 222).
#include <QString>
#include <cstdint>

namespace PAZ83 {

// The string with that number; empty for a number that has none.
QString strCargarRecurso(int32_t lngNumero);

} // namespace PAZ83
