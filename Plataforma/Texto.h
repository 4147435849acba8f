#pragma once
// The platform's text functions, locale-free. Positions are 1-based and lengths count
// UTF-16 code units, as the platform's did. Where the platform raised "invalid procedure
// call" (a start below 1, a negative length) the plain form gives an empty result (or 0)
// and the boo... form returns false; nothing here throws or reads out of bounds.
#include "Moneda.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <cstdint>

namespace Plataforma::Texto {

enum class Comparacion {
    Binaria, // exact
    Textual, // without regard to case (Unicode case folding: "Ñ" equals "ñ")
};

// Only blanks (U+0020) are removed; tabs and line ends stay.
QString Trim(QStringView s);
// The same, as a view of the text given (nothing copied).
QStringView TrimVista(QStringView s);
QString LTrim(QStringView s);
QString RTrim(QStringView s);

int32_t Len(QStringView s);
// lngLongitud < 0: "" (bool form false). Beyond the length: the whole text.
QString Left(QStringView s, int32_t lngLongitud);
QString Right(QStringView s, int32_t lngLongitud);
bool booLeft(QStringView s, int32_t lngLongitud, QString& strResultado);
bool booRight(QStringView s, int32_t lngLongitud, QString& strResultado);
// From lngInicio (1-based) lngLongitud characters; lngLongitud < 0 in the plain form means
// "to the end" (the omitted length). A start beyond the end gives "". lngInicio < 1: ""
// (bool form false); bool form: lngLongitud < 0 is false too, use the two-argument form.
QString Mid(QStringView s, int32_t lngInicio, int32_t lngLongitud = -1);
bool booMid(QStringView s, int32_t lngInicio, QString& strResultado);
bool booMid(QStringView s, int32_t lngInicio, int32_t lngLongitud, QString& strResultado);

// Position (1-based) of strBuscado in s from lngInicio, 0 when absent. An empty s gives 0;
// an empty strBuscado gives lngInicio when lngInicio <= Len(s) (else 0); lngInicio < 1 gives 0.
int32_t InStr(QStringView s, QStringView strBuscado, Comparacion comp = Comparacion::Binaria);
int32_t InStr(int32_t lngInicio, QStringView s, QStringView strBuscado,
              Comparacion comp = Comparacion::Binaria);
// Last occurrence at or before lngInicio (-1: from the end); 0 when absent.
int32_t InStrRev(QStringView s, QStringView strBuscado, int32_t lngInicio = -1,
                 Comparacion comp = Comparacion::Binaria);

// Replaces occurrences of strBuscado; an empty strBuscado leaves the text as it is.
// As the platform's Replace, the result starts at lngInicio (the text before it is dropped)
// and at most lngVeces replacements are made (-1: all).
QString Replace(QStringView s, QStringView strBuscado, QStringView strNuevo, int32_t lngInicio = 1,
                int32_t lngVeces = -1, Comparacion comp = Comparacion::Binaria);

QString UCase(QStringView s);
QString LCase(QStringView s);
// -1, 0, 1.
int StrComp(QStringView a, QStringView b, Comparacion comp = Comparacion::Binaria);
// Equal without regard to case.
bool booIgualesTextual(QStringView a, QStringView b);

// n blanks / n copies of c; n <= 0 gives "".
QString Space(int32_t n);
QString String(int32_t n, QChar c);

// Fixed-width fields. Width <= 0 gives "".
// LSet: text left, fill behind, a longer text keeps its leftmost characters.
QString LSet(QStringView s, int32_t lngAncho, QChar chRelleno = u' ');
// RSet: text right, fill in front, a longer text keeps its leftmost characters.
QString RSet(QStringView s, int32_t lngAncho, QChar chRelleno = u' ');
// RellenarIzquierda: fill in front, a longer text keeps its rightmost characters (numbers).
QString RellenarIzquierda(QStringView s, int32_t lngAncho, QChar chRelleno = u'0');

// The platform's Val: the number formed by the text's leading characters. Blanks, tabs and
// line feeds are skipped wherever they stand; an optional sign, digits with an optional "."
// and fraction, an optional exponent ("E" or "D", with sign). Reading stops at the first other character:
// "12abc" 12, "1 2" 12, "1,5" 1, "abc" 0. booVal is false only when the number overflows a double.
double Val(QStringView s);
bool booVal(QStringView s, double& dblResultado);
// Val taken to a 32-bit integer, halves to the even neighbour; false when it does not fit.
bool booValLong(QStringView s, int32_t& lngResultado);
bool booValEntero(QStringView s, int16_t& intResultado);
// Val read exactly in decimal (no double) as an amount, rounded to 4 decimals by modo;
// false when it does not fit.
bool booValMoneda(QStringView s, Moneda& curResultado, Redondeo modo = Redondeo::MitadPar);
// The number that Val reads, exactly; false when the text does not begin with a number
// (the value is then 0).
bool booLeerNumeroInicial(QStringView s, NumeroDecimal& numero);
// The whole text as a number by the rules of booIsNumeric; false when it is not numeric.
bool booLeerNumero(QStringView s, NumeroDecimal& numero);

// Numeric text: blanks around ignored; an optional leading "+" or "-"; digits with at most
// one "." and at least one digit; an optional exponent "E"/"e" with optional sign and digits.
// Nothing else: an empty text, "1,5", "1 2", "12abc", thousands separators, currency signs
// and hexadecimal prefixes are not numeric.
bool booIsNumeric(QStringView s);

// A whole number in at least intDigitos digits, zeros in front: (7, 3) "007", (-7, 3) "-007",
// (12345, 3) "12345".
QString CerosIzquierda(int64_t lngNumero, int intDigitos);

// Dates and times by a pattern of the platform's Format: "d" "dd" day, "m" "mm" month
// (minutes when right after an hour, as in "HH:MM:SS"), "yy" "yyyy" year, "h" "hh" hour,
// "n" "nn" minutes, "s" "ss" seconds; letters in any case; other characters as they stand.
// A null or invalid date or time gives "".
// Examples: "dd/mm/yyyy" "31/12/2005", "yyyymmdd" "20051231", "HH:MM:SS" "23:59:07".
QString FormatoFecha(const QDateTime& dtm, QStringView strPatron);
QString FormatoFecha(QDate dat, QStringView strPatron);
QString FormatoHora(QTime tim, QStringView strPatron);

} // namespace Plataforma::Texto
