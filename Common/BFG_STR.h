#pragma once
// Funciones generales de cadenas de caracteres: splitting texts at a separator, fitting a
// text to a fixed width for column listings, and finding the last occurrence of a character.
// Character comparisons are exact (case counts).
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace BFG_STR {

inline const QString strTITULO_MODULO = QStringLiteral("Funciones generales de cadenas de caracteres");

// Kinds and alignments of strJustificar.
constexpr int16_t intJUSTIFICAR_TEXTO = 31;
constexpr int16_t intJUSTIFICAR_NUMERICO = 33;
constexpr int16_t intALINEAR_DERECHA = 10;
constexpr int16_t intALINEAR_IZQUIERDA = 11;
constexpr int16_t intALINEAR_CENTRO = 12;

// Splits strTexto at the first occurrence of the separator (an empty separator is "|"; of a
// longer one only its first character counts). Without the separator the whole text is the
// head. False only for an empty text (head and tail empty).
bool DividirCadena(const QString& strTexto, const QString& strSeparador, QString& strCabeza, QString& strCola,
                   bool booTrim = false);

// Empties the collection and adds every part of the text between separators; a separator at
// the very end adds no part. Then empty parts are added until the collection holds
// intMinimo items. With booClave each part goes under its own text as key (an empty part has
// no key); a part whose key is taken is reported and skipped.
void DescomponerCadena(const QString& strTexto, const QString& strSeparador, Plataforma::Coleccion& col,
                       int16_t intMinimo, bool booTrim, bool booClave);

// Fits the trimmed text to lngAncho characters: kind 33 is numeric (a leading sign dropped,
// a long text keeps its rightmost characters, fill "0"); any other kind is text (a long text
// keeps its leftmost characters, fill blank). Alignment 10 fills in front, 11 behind, 12 on
// both sides (the smaller half in front); any other value adds no fill.
QString strJustificar(const QString& strTexto, int16_t intTipo, int16_t intAlineacion, int32_t lngAncho);

// 1-based position of the last occurrence of the first character of strCaracter; 0 when it
// does not occur or strCaracter is empty.
int32_t strBurcarCaracterDesdeElFinal(const QString& strTexto, const QString& strCaracter);

} // namespace BFG_STR
