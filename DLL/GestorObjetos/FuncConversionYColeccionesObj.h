#pragma once
// The object manager's conversions for the file and box texts of its rendering, with the
// plain text of a typed value used by its listings and dump.
//
//   strMEM_FIC_Currency(1234.5, 2)   "1234.50"   (zero: "")
//   strQuitarPuntoDecimal("1234.50") "123450"    (no "." : "")
//   strFechaAAAAMMDD("25122005")     "20051225"  (not 8 characters: "")
#include "FuncConversionYColecciones.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESOBJ::FuncConversionYColecciones {

using ::FuncConversionYColecciones::strMEM_BAS_Currency;
using ::FuncConversionYColecciones::strMEM_PAN_Currency;
using ::FuncConversionYColecciones::strSeparadorDecimal;

// The file text of an amount: strMEM_BAS_Currency ("-" first, no separators, "." and exactly
// the decimals, clamped to 0..4, rounded half away from zero); an exact zero gives "".
QString strMEM_FIC_Currency(Plataforma::Moneda curImporte, int16_t intDecimales);
// The text without its first "."; a text without "." gives "".
QString strQuitarPuntoDecimal(const QString& strTexto);
// A day-month-year text of 8 characters (after trimming) written year, month, day; "" otherwise.
QString strFechaAAAAMMDD(const QString& strTexto);

// The plain text of a typed value: a text as it is, an integer in digits ("-" first), an amount
// with the decimal separator and no trailing zero decimals ("1234,5"), a boolean "True" or
// "False", Empty "". False for a value that has no text (Null, a collection, an object).
bool booTextoPlano(const Plataforma::Variante& varValor, QString& strTexto);

} // namespace ZJ05_GESOBJ::FuncConversionYColecciones
