#pragma once
// Whole numbers between database text ("BAS"), screen or print text ("PAN") and a value ("VAL").
// Texts are read by the program's fixed Spanish rule: "," decimals, "." thousands, an optional
// sign, blanks around ignored; a fraction is rounded to the even neighbour. A text that is not
// such a number gives 0; a number beyond 32 bits shows an overflow box and gives 0.
//
//   FuncionesConversion::lngBAS_VAL(" 42 ")       42
//   FuncionesConversion::strLongBAS_PAN("0")      ""   (0 prints as an empty field)
#include <QString>
#include <cstdint>

namespace DAZJ05::FuncionesConversion {

int32_t lngBAS_VAL(const QString& p_strTexto);
double lngPAN_VAL(const QString& p_strTexto);
QString strLongVAL_PAN(int32_t p_lngValor);
QString strLongBAS_PAN(const QString& p_strTexto);

} // namespace DAZJ05::FuncionesConversion
