#pragma once
// Funciones generales de conversión de formatos: number texts typed by a user, held in a
// database or cut from a fixed-width file, split into sign, integer digits and decimal digits,
// cleaned of digits that carry no value, and read as amounts.
//
// The decimals code of an amount: "E" keeps two decimals, any other text none.
#include "Moneda.h"

#include <QString>
#include <cstdint>

namespace BFG_FOR {

inline const QString strTITULO_MODULO = QStringLiteral("Funciones generales de conversión de formatos");

// Sign "+" or "-", integer digits and decimal digits (each at least "0", without the zeros
// that carry no value); the last occurrence of strSeparador splits the two digit texts.
void voidTrocearNumero(const QString& strNumero, QString& strSigno, QString& strEnteros,
                       QString& strDecimales, const QString& strSeparador);

// What a user typed: the sign as typed ("" when none), the digits before and after the
// decimal separator ("," when the text holds one, "." when it holds exactly one "."), every
// other character dropped; no zeros stripped, digit texts may be empty. False for an empty text.
bool booTrocearNumero(const QString& strNumero, QString& strSigno, QString& strEnteros,
                      QString& strDecimales);

// Trailing / leading "0" dropped while more than one character is left.
QString strEliminarCerosDerecha(const QString& strTexto);
QString strEliminarCerosIzquierda(const QString& strTexto);

// The amount of the three parts: decimals rounded half up (on the magnitude) to two places for
// "E", to none otherwise. An amount that does not fit is reported and gives 0.
Plataforma::Moneda curCrearCurrency(const QString& strSigno, const QString& strEnteros,
                                    const QString& strDecimales, const QString& strCodigoDecimales);

// The decimal digits rounded half up to intDecimales places, as the text of a number between 0
// and 1 with "." as its decimal mark: ("125", 2) "0.13", ("995", 2) "1", ("5", 0) "1".
QString strRedondearDecimales(const QString& strDecimales, int16_t intDecimales);

// lngBase to the power intExponente in floating point; 0 for a negative exponent, and 0 (with a
// message) beyond the floating-point range.
double lngPotencia(int32_t lngBase, int16_t intExponente);

// A number text in the plain form of an SQL literal: "-", the integer digits without leading
// zeros and, when the decimals are not all zeros, "." and the decimals without trailing zeros.
// The last non-digit is the decimal separator, whatever it is.
QString strFormalizarValorBaseDatos(const QString& strNumero);

// The digits of the text, in order; "0" when there is none.
QString strEliminarCaracteresNoNumericos(const QString& strTexto);

// A database or screen number text as an amount (decimals code as above); "" gives 0.
Plataforma::Moneda curBAS_VAL(const QString& strNumero, const QString& strCodigoDecimales);

// Puts strSeparador intDecimales characters from the end of the trimmed text, filling with
// zeros in front when the text is shorter: ("12345", ".", 2) "123.45", ("5", ".", 2) "0.05". A
// leading sign stays in front: ("-5", ".", 2) "-0.05".
QString insertarseparadordecimales(const QString& strTexto, const QString& strSeparador,
                                   int16_t intDecimales);

// A fixed-width file field as an amount: with the code "E" its last two characters are its
// decimals ("000012345" is 123.45); with any other code the trimmed text is read as it is.
Plataforma::Moneda curFic_VAL(const QString& strCampo, const QString& strCodigoDecimales);

} // namespace BFG_FOR
