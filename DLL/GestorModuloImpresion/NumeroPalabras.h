#pragma once
// The word count of the print modules' name rules: a word is a maximal run of characters other
// than the blank and the comma ("DE LA CRUZ,JUAN" has four).
#include <QString>
#include <cstdint>

namespace ZJM05_GESMI {

// 0 for an empty text. A count beyond 16 bits is told in a box titled "Obtener Número de
// Palabras" and gives the largest 16-bit count.
int16_t ObtenerNumeroPalabras(const QString& p_strTexto);

} // namespace ZJM05_GESMI
