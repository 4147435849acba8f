#pragma once
// The data layer's conversions: database texts of a row (BAS) to the typed values of a value
// record (MEM) by memory type and back, typed values to screen texts (PAN), and the checks of
// date and time texts.
//
//   value     database (BAS)          memory (MEM)     screen (PAN)
//   text      trimmed, cut to length  the text         trimmed, cut to length
//   date      "2005-03-05" ("FEC")    "05-03-2005"     "05-03-2005" (format "FECHA")
//   time      the text                the text         "09:05:00" (format "HORA")
//   integer   "-42", zero ""          the number       digits (strMEM_PAN_Long)
//   amount    "-1234.50", zero ""     the amount       "-1.234,50"
//   boolean   "S" / "N"               the boolean      "S" / "N"
//
// The amount conversions are those of the common module, but for the report of an amount too
// large, which here is the overflow shown under "Formar Currency".
#include "FuncConversionYColecciones.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS::FuncConversionYColecciones {

// The amount conversions shared unchanged with the common module.
using ::FuncConversionYColecciones::curRedondear;
using ::FuncConversionYColecciones::SepararNumeroEnPartes;
using ::FuncConversionYColecciones::strMEM_BAS_Currency;
using ::FuncConversionYColecciones::strMEM_PAN_Currency;
using ::FuncConversionYColecciones::strPonerSeparadoresMiles;
using ::FuncConversionYColecciones::strSeparadorDecimal;
using ::FuncConversionYColecciones::strSeparadorMiles;

// This build's own: an amount too large shows the overflow under "Formar Currency".
Plataforma::Moneda curFormarCurrency(const QString& strSigno, const QString& strEnteros,
                                     const QString& strDecimales);
Plataforma::Moneda curPAN_MEM_Currency(const QString& strTexto, int32_t lngDecimales);

// Database text to memory text: trimmed and cut to lngLongitud (when above 0); a field of
// database type "FEC" holds a date "YYYY-MM-DD", given back as "DD-MM-YYYY" (or "").
QString strBAS_MEM_String(const QString& strTexto, int32_t lngLongitud, const QString& strTipoBas);
// The leading number of the text (cut to lngLongitud), to the nearest integer, ties to even;
// "" gives 0; a value beyond 32 bits is reported and gives 0.
int32_t lngBAS_MEM_Long(const QString& strTexto, int32_t lngLongitud);
// True only for "S" (trimmed, any case).
bool booBAS_MEM_Boolean(const QString& strTexto);
// A database amount ("." before the decimals; earlier "." are thousands) rounded to lngDecimales.
Plataforma::Moneda curBAS_MEM_Currency(const QString& strTexto, int32_t lngDecimales);

// Any typed value to its database text (trimmed): integers and amounts with "" for zero,
// texts cut to lngLongitud, booleans "S"/"N". Another kind is reported and gives "".
QString strMEM_BAS(const Plataforma::Variante& varValor, int32_t lngLongitud);

QString strMEM_PAN_Boolean(bool booValor);
// Trimmed; with lngLongitud > 0: format "FECHA" gives the checked date, "HORA" the checked
// time, any other the text cut to lngLongitud.
QString strMEM_PAN_String(const QString& strTexto, int32_t lngLongitud, const QString& strFormato);
// The decimal digits ("-" first); zero gives "" unless booMostrarCero. booRellenarCeros with
// lngLongitud > 0 gives exactly lngLongitud digits of the absolute value (cut on the right,
// zeros in front). booSeparadoresMiles groups by three.
QString strMEM_PAN_Long(int32_t lngValor, int32_t lngLongitud, bool booMostrarCero, bool booSeparadoresMiles,
                        bool booRellenarCeros);

// Memory date text ("D-M-Y" in any of its accepted forms) to "YYYY-MM-DD", or "".
QString strFechaMEM_BAS(const QString& strFecha);
// Database date text "YYYY-MM-DD" (exactly 10 characters) to "DD-MM-YYYY", or "".
QString strFechaBAS_MEM(const QString& strFecha);
// "DD-MM-YYYY" when the text holds a date of the calendar (day, month and year apart by "-",
// "/" or ".", or 6 or 8 digits; years 0..50 are 2000..2050, 51..99 are 1951..1999), else "".
QString strValidarFecha(const QString& strFecha);
// Day, month and year of a date text; a missing or unreadable part is 0; the year windowed.
void DescomponerFecha(const QString& strFecha, int32_t& lngDia, int32_t& lngMes, int32_t& lngAno);
// A "D/M/Y" text (also "-" or ".") of a calendar date as "DD-MM-YYYY"; "" when it is none.
QString strFormatoFecha(const QString& strFecha);
// Hours, minutes and seconds of a time text apart by ":"; a missing or unreadable part is 0.
void DescomponerHora(const QString& strHora, int32_t& lngHoras, int32_t& lngMinutos, int32_t& lngSegundos);
// "HH:MM:SS" when hours are 0..23 and minutes and seconds 0..59, else "".
QString strValidarHora(const QString& strHora);

} // namespace ZJ05_GESBAS::FuncConversionYColecciones
