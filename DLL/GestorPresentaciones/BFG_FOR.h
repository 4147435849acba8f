#pragma once
// Funciones generales de conversión de formatos of this library: the common number-text helpers,
// and the three forms of an amount that the selection list and the viewer show.
//
//   database text  "-1234.5"     "-", integer digits, "." and the decimals only when not zero
//   amount         Moneda        four decimals
//   screen text    "-1.234,50"   "." between thousands, "," and the decimals shown; zero is ""
//
// The currency code: "E" rounds to 2 decimals, any other code to whole units; on screen "P" shows
// no decimals and every other code 2. No text depends on the machine's locale.
// The common header of the same name, by its path (a plain include would find this file).
#include "../../Common/BFG_FOR.h"
#include "Moneda.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESPRE::BFG_FOR {

using namespace ::BFG_FOR;

// The database text of the amount rounded (half up on its magnitude) for the currency.
QString strCurrencyVAL_BAS(Plataforma::Moneda p_curValor, const QString& p_strMoneda);
// The screen text of the amount rounded for the currency.
QString strCurrencyVAL_PAN(Plataforma::Moneda p_curValor, const QString& p_strMoneda);
// The screen text of any number text (the last non-digit taken as its decimal separator).
QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda);
// A screen text from its parts: the sign kept only when "-", the integer digits without leading
// zeros (grouped by threes with "." when p_booMiles), and with p_intDecimales > 0 "," and the
// decimals cut or padded with "0" to that count (never rounded). Empty when the value is 0.
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         int16_t p_intDecimales, bool p_booMiles);
// The text trimmed, or "0" when that is empty.
QString strCeroSiVacio(const QString& p_strTexto);
// The trimmed text with p_strSeparador between groups of three characters from the right.
QString strIncorporarSeparadoresDeMiles(const QString& p_strTexto, const QString& p_strSeparador);

} // namespace ZJ05_GESPRE::BFG_FOR
