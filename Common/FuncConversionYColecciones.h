#pragma once
// Amount conversions between layers: an amount in memory (MEM) to its database text (BAS) and
// its screen text (PAN), and a screen text back to an amount; with the pieces they share.
//
//   screen    "-1.234.567,89"  "-" first, "." between thousands when asked, "," before decimals
//   database  "-1234567.89"    no separators, "." before decimals
// Zero gives an empty text unless a screen asks to show it. Rounding is half away from zero
// to 0..4 decimals. Every step is exact integer arithmetic on the amount's ten-thousandths.
#include "Moneda.h"

#include <QString>
#include <cstdint>

namespace FuncConversionYColecciones {

// How curFormarCurrency reports an amount that does not fit: its own box "Importe demasiado
// grande" (the common build), or the overflow under "Formar Currency" (the data layer's build).
enum class AvisoImporte { ImporteDemasiadoGrande, FormarCurrency };

inline const QString strMSG_IMPORTE_DEMASIADO_GRANDE = QStringLiteral("Importe demasiado grande");

// Database text: no separators, "." and exactly the decimals (clamped to 0..4); zero gives "".
QString strMEM_BAS_Currency(Plataforma::Moneda curImporte, int32_t lngDecimales);

// A screen text to an amount rounded to lngDecimales (clamped to 0..4): "." between thousands,
// blanks and letters are skipped, decimals after the fourth are cut off; "" gives 0.
Plataforma::Moneda curPAN_MEM_Currency(const QString& strTexto, int32_t lngDecimales,
                                       AvisoImporte aviso = AvisoImporte::ImporteDemasiadoGrande);

// Screen text: "-", the integer digits (with "." between thousands when asked), "," and
// exactly the decimals (clamped to 0..4). Zero gives "" unless booMostrarCero; an amount that
// rounds to zero shows no sign.
QString strMEM_PAN_Currency(Plataforma::Moneda curImporte, bool booSeparadoresMiles, int16_t intDecimales,
                            bool booMostrarCero);

// Groups the characters of a digit text by three from the right with the thousands separator;
// a leading "+" is dropped and a leading "-" stays in front: "-1234567" gives "-1.234.567".
QString strPonerSeparadoresMiles(const QString& strTexto);

// Sign ("" or "-"), integer digits and decimal digits (each at least "0") of a number text, the
// decimal phase starting at strSeparador; any other character is skipped. With
// intMaxDecimales > 0 the decimal digits are cut (not rounded) to that count.
void SepararNumeroEnPartes(const QString& strNumero, const QString& strSeparador, QString& strSigno,
                           QString& strEnteros, QString& strDecimales, int16_t intMaxDecimales);

// Half away from zero to 0..4 decimals. A carry beyond the range of the type is reported under
// "Redondear" and gives 0.
Plataforma::Moneda curRedondear(Plataforma::Moneda curImporte, int16_t intDecimales);

// An amount from sign, integer digits and decimal digits ("05" is 0.05). A value that does not
// fit is reported (see AvisoImporte) and gives 0.
Plataforma::Moneda curFormarCurrency(const QString& strSigno, const QString& strEnteros,
                                     const QString& strDecimales,
                                     AvisoImporte aviso = AvisoImporte::ImporteDemasiadoGrande);

// "," before the decimals and "." between thousands (nothing in the system sets another).
QString strSeparadorDecimal();
QString strSeparadorMiles();

} // namespace FuncConversionYColecciones
