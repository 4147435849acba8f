#pragma once
// The screen layer's conversions: a value of a value record (MEM) to the text its control shows
// (PAN), and the text read from a control back to a value of the property's memory type, under the
// options of a working format.
//
//   memory type  value             screen text
//   CUR          amount            "-1.234,50" ("," before decimals, "." between thousands when asked)
//   LNG          32-bit integer    "42", "00042" as a code, "1.234.567" with separators
//   STR          text              trimmed and cut to the length; dates "DD-MM-YYYY", times "HH:MM:SS"
//   BOO          Boolean           "S" / "N"
//
// An invalid date or time becomes the empty text in both directions. Each procedure shows its own
// failures in an information box under its title and goes on.
#include "FuncConversionYColeccionesSQL.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESPAN::FuncConversionYColecciones {

// What this layer uses of the common and data-layer conversions.
using ::FuncConversionYColecciones::curPAN_MEM_Currency;
using ::FuncConversionYColecciones::strMEM_PAN_Currency;
using ::FuncConversionYColecciones::strPonerSeparadoresMiles;
using ::FuncConversionYColecciones::strSeparadorDecimal;
using ::FuncConversionYColecciones::strSeparadorMiles;
using ZJ05_GESBAS::FuncConversionYColecciones::strMEM_PAN_Boolean;
using ZJ05_GESBAS::FuncConversionYColecciones::strValidarFecha;
using ZJ05_GESBAS::FuncConversionYColecciones::strValidarHora;

// A value to its screen text, by the value's own kind (32-bit integer, amount, text, Boolean);
// another kind is reported ("Variable de tipo no tratable '<type code>'") and gives "".
QString strMEM_PAN(const Plataforma::Variante& p_varValor, int32_t p_lngLongitud, int32_t p_lngDecimales,
                   bool p_booMostrarCero, bool p_booEsCodigo, bool p_booSeparadoresMiles,
                   const QString& p_strFormatoGenerico, bool p_booCerosIzquierda, bool p_booCerosDerecha);

// A screen text (trimmed in place) to a value of the memory type "CUR", "LNG", "STR" or "BOO";
// another type is reported and gives the trimmed text. Without signs a negative number becomes 0.
Plataforma::Variante varPAN_MEM(QString& p_strValor, const QString& p_strTipoMemoria, int32_t p_lngLongitud,
                                int32_t p_lngDecimales, const QString& p_strFormatoGenerico,
                                bool p_booPuntoComa, bool p_booSigno);

QString strLNG_PAN_Long(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadoresMiles, bool p_booEsCodigo, bool p_booCerosDerecha,
                        bool p_booCerosIzquierda);

QString strMEM_PAN_String(const QString& p_strValor, int32_t p_lngLongitud,
                          const QString& p_strFormatoGenerico, bool p_booEsCodigo, bool p_booCerosDerecha,
                          bool p_booCerosIzquierda);

// The number at the start of the text ("." as decimal point), to the nearest integer, halves to
// even; no number gives 0; a number beyond 32 bits is reported and gives 0.
int32_t lngPAN_MEM_Long(const QString& p_strValor);

QString strPAN_MEM_String(const QString& p_strValor, int32_t p_lngLongitud,
                          const QString& p_strFormatoGenerico);

// True only for "S" (any case, blanks ignored).
bool booPAN_MEM_Boolean(const QString& p_strValor);

// True when every character is a decimal digit; true for "".
bool booSoloDigitos(const QString& p_strValor);

// A single "." becomes the decimal "," when the text holds no comma (the keypad's point).
QString strPuntoAComa(const QString& p_strValor);

} // namespace ZJ05_GESPAN::FuncConversionYColecciones
