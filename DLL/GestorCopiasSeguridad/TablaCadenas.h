#pragma once
// The library's string table: the texts of its windows by number, the Spanish ones from 101 and
// the Basque ones from 201 (a window adds its text base, 100 or 200, to the text's offset).
#include <QString>
#include <cstdint>

namespace ZJ05_GESCS {

// The text of that number; the empty text for a number the table lacks.
QString strCadena(int32_t lngNumero);

} // namespace ZJ05_GESCS
