#pragma once
// The data-file texts of a print run's records to the values of a value record, by the memory
// type of the property that receives them:
//
//   CUR  curFIC_MEM_Currency("-0012.345")   -12.35   ("." before the decimals, 2 decimals)
//   LNG  lngFIC_MEM_Long(" 42abc")          42       (the number the text begins with)
//   STR  strFIC_MEM_String("  ACME  ")      "ACME"
//   BOO  booFIC_MEM_Boolean(" x ")          true     ("S" or "X", any case)
//
// Common's FuncConversionYColecciones holds the conversions between the other layers.
#include "Moneda.h"

#include <QString>
#include <cstdint>

namespace ZJM05_GESMI::FuncConversionYColecciones {

// Trimmed; empty gives 0; a leading "-" or "+" is the sign, the digits before the first "." the
// units and those after it the decimals (the first four count), anything else is skipped; rounded
// half away from zero to 2 decimals. An amount beyond the type is told and gives 0.
Plataforma::Moneda curFIC_MEM_Currency(const QString& p_strValor);
// The text without its leading and trailing blanks.
QString strFIC_MEM_String(const QString& p_strValor);
// The number at the start of the text (blanks skipped, "." as decimal point), halves to the even
// neighbour; no number gives 0; a number beyond 32 bits is told in a box titled "PAN->MEM (long)"
// and gives 0.
int32_t lngFIC_MEM_Long(const QString& p_strValor);
// True exactly when the trimmed, upper-cased text is "S" or "X".
bool booFIC_MEM_Boolean(const QString& p_strValor);

} // namespace ZJM05_GESMI::FuncConversionYColecciones
