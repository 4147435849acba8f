/*
 * Converts texts read from rows into typed values and back, and checks dates and times on the way.
 * Dates have two forms, year first in the row (2024-03-15) and day first in the program
 * (15-03-2024), and both directions pass through strValidarFecha. Amounts go to the shared
 * functions of Comun. Input that cannot be read as a date, time or integer gives an empty text or
 * zero; for an integer, and for a variant of an unhandled type, a message box tells the user too.
 * No state is kept between calls.
 */
#include "FuncConversionYColeccionesSQL.h"

#include "Dialogos.h"
#include "Texto.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ZJ05_GESBAS::FuncConversionYColecciones {

using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
namespace Comun = ::FuncConversionYColecciones;

namespace {

namespace T = Plataforma::Texto;

const QString strERROR_DESBORDAMIENTO = QStringLiteral("Desbordamiento");

// Only informs: the caller still has to return a value of its own.
void MostrarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, strTitulo);
}

// Trim of a text read from a row (nearly always without spaces around): the text itself when it
// has none, with no copy.
QString strSinEspacios(const QString& s) {
    // The view only narrows the ends, so equal sizes prove that nothing was cut and s itself can
    // be returned, sharing its data.
    const QStringView v = T::TrimVista(s);
    return v.size() == s.size() ? s : v.toString();
}

// UCase of the text; the text itself when UCase would leave it as it is (plain ASCII without a
// small letter).
QString strMayusculas(const QString& s) {
    // A character outside ASCII may have a capital, so it is left to T::UCase to decide; "12.50"
    // comes back as it is.
    for (QChar c : s)
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z')) return T::UCase(s);
    return s;
}

// The column's type is a date's ("FEC" in any case, spaces around).
bool booTipoFecha(QStringView strTipo) {
    strTipo = T::TrimVista(strTipo);
    // The size goes first to keep the indexes in range. Setting bit 0x20 turns both 'F' (0x46) and
    // 'f' (0x66) into 'f', a comparison blind to case that builds no string.
    return strTipo.size() == 3 && (strTipo[0].unicode() | 0x20) == u'f' && (strTipo[1].unicode() | 0x20) == u'e' &&
           (strTipo[2].unicode() | 0x20) == u'c';
}

bool booEsDigito(QChar c) {
    // ASCII digits only: QChar::isDigit also accepts those of other scripts, which the subtraction
    // of '0' in lngParte would turn into wrong numbers.
    return c >= u'0' && c <= u'9';
}

// A digit text read as a 32-bit integer; empty, or too large to read, gives 0 (and clears
// booLegible for the latter).
int32_t lngParte(QStringView s, bool& booLegible) {
    // In 64 bits the test can follow the sum: n is at most 2147483647 before a digit is added, and
    // ten times that plus 9 still fits.
    int64_t n = 0;
    for (QChar c : s) {
        n = n * 10 + (c.unicode() - u'0');
        if (n > std::numeric_limits<int32_t>::max()) {
            // The flag is only cleared here, never set, so one variable gathers the outcome of
            // several parts; the caller sets it to true beforehand.
            booLegible = false;
            return 0;
        }
    }
    return static_cast<int32_t>(n);
}
int32_t lngParte(QStringView s) {
    // Without the flag a part too large looks like 0, so this form suits digits whose count is
    // already limited, as in strFormatoFecha, where a part has four at most.
    bool booLegible = true;
    return lngParte(s, booLegible);
}

// The parts of a date text; booLegible false when one of them was too long to read.
void PartesFecha(const QString& strFecha, int32_t& lngDia, int32_t& lngMes, int32_t& lngAno,
                 bool& booLegible) {
    QString strTexto = strFecha;
    // Six or eight digits alone are split as day, month and year: "150324" becomes "15-03-24" and
    // "15032024" becomes "15-03-2024". With any other count they all stay in the day.
    if ((strTexto.size() == 6 || strTexto.size() == 8) &&
        std::all_of(strTexto.begin(), strTexto.end(), booEsDigito))
        strTexto = strTexto.left(2) + u'-' + strTexto.mid(2, 2) + u'-' + strTexto.mid(4);

    QString strPartes[3];
    int intParte = 0;
    // A tolerant reading: other characters are skipped, and so are separators after the second, so
    // "1/2/3/4" leaves "34" as the year. The limit on intParte keeps the index inside strPartes.
    for (QChar c : std::as_const(strTexto)) {
        if (booEsDigito(c))
            strPartes[intParte] += c;
        else if ((c == u'-' || c == u'/' || c == u'.') && intParte < 2)
            ++intParte;
    }
    booLegible = true;
    lngDia = lngParte(strPartes[0], booLegible);
    lngMes = lngParte(strPartes[1], booLegible);
    lngAno = lngParte(strPartes[2], booLegible);
    // 24 gives 2024 and 75 gives 1975. A missing year was read as 0 and becomes 2000.
    if (lngAno >= 0 && lngAno <= 50)
        lngAno += 2000;
    else if (lngAno >= 51 && lngAno <= 99)
        lngAno += 1900;
}

// Reads like PartesFecha, but splits only at ":" and knows no form without separators: "0930" is
// 930 hours, which strValidarHora rejects. A missing part is 0.
void PartesHora(const QString& strHora, int32_t& lngHoras, int32_t& lngMinutos, int32_t& lngSegundos,
                bool& booLegible) {
    QString strPartes[3];
    int intParte = 0;
    for (QChar c : strHora) {
        if (booEsDigito(c))
            strPartes[intParte] += c;
        else if (c == u':' && intParte < 2)
            ++intParte;
    }
    booLegible = true;
    lngHoras = lngParte(strPartes[0], booLegible);
    lngMinutos = lngParte(strPartes[1], booLegible);
    lngSegundos = lngParte(strPartes[2], booLegible);
}

QString strDosDigitos(int32_t n) {
    return T::CerosIzquierda(n, 2);
}

} // namespace

// Comun is the global namespace with the same name as this one. Both amount wrappers pass it the
// same AvisoImporte, so callers here need not choose one.
Moneda curFormarCurrency(const QString& strSigno, const QString& strEnteros, const QString& strDecimales) {
    return Comun::curFormarCurrency(strSigno, strEnteros, strDecimales, Comun::AvisoImporte::FormarCurrency);
}

Moneda curPAN_MEM_Currency(const QString& strTexto, int32_t lngDecimales) {
    return Comun::curPAN_MEM_Currency(strTexto, lngDecimales, Comun::AvisoImporte::FormarCurrency);
}

QString strBAS_MEM_String(const QString& strTexto, int32_t lngLongitud, const QString& strTipoBas) {
    const QString strLimpio = strSinEspacios(strTexto);
    // lngLongitud plays no part in a date: strFechaBAS_MEM needs its ten characters, and a cut
    // would make it give an empty text.
    if (booTipoFecha(strTipoBas)) return strFechaBAS_MEM(strLimpio);
    // The cut may leave a space at the end, hence the second Trim: "AB CD" cut to 3 is "AB " and
    // then "AB".
    if (lngLongitud > 0 && strLimpio.size() > lngLongitud) return T::Trim(T::Left(strLimpio, lngLongitud));
    return strLimpio;
}

int32_t lngBAS_MEM_Long(const QString& strTexto, int32_t lngLongitud) {
    // The cut comes before the reading, so "12345" with length 3 gives 123. "TXT" keeps the text
    // away from the date branch.
    const QString strLimpio = strBAS_MEM_String(strTexto, lngLongitud, QStringLiteral("TXT"));
    if (strLimpio.isEmpty()) return 0;
    int32_t lngValor = 0;
    if (!T::booValLong(strLimpio, lngValor)) {
        MostrarError(strERROR_DESBORDAMIENTO, QStringLiteral("(long) BAS -> MEM"));
        return 0;
    }
    return lngValor;
}

// "S" or "s", spaces aside, is true; an empty text or any other is false. Reads back what
// strMEM_PAN_Boolean writes.
bool booBAS_MEM_Boolean(const QString& strTexto) {
    return T::UCase(T::Trim(strBAS_MEM_String(strTexto, 0, QStringLiteral("TXT")))) == QLatin1String("S");
}

Moneda curBAS_MEM_Currency(const QString& strTexto, int32_t lngDecimales) {
    QString strNumero = strMayusculas(strSinEspacios(strTexto));
    if (strNumero.isEmpty()) return Moneda();
    const QString strDecimal = strSeparadorDecimal();
    // With "," as separator, "1234.5" becomes "1234,5" and "1.234.56" becomes "1.234,56"; a text
    // without "." goes on unchanged.
    if (strDecimal != QLatin1String(".")) {
        // The last "." is the decimal point; earlier ones are skipped as thousands.
        const qsizetype p = strNumero.lastIndexOf(u'.');
        if (p >= 0) strNumero.replace(p, 1, strDecimal);
    }
    return curPAN_MEM_Currency(strNumero, lngDecimales);
}

namespace {

// T::Trim, without a new copy of a text that has no space at either end.
QString strRecortado(const QString& s) {
    // The empty text is tested first because front() and back() require at least one character.
    if (!s.isEmpty() && s.front() != u' ' && s.back() != u' ') return s;
    return T::Trim(s);
}

} // namespace

QString strMEM_BAS(const Variante& varValor, int32_t lngLongitud) {
    QString strResultado;
    switch (varValor.Tipo()) {
    case TipoVariante::Long:
        // With booMostrarCero false a zero is written as an empty text, which lngBAS_MEM_Long
        // reads back as 0. The length has no effect here, since it counts only when filling with
        // zeros.
        strResultado = strMEM_PAN_Long(varValor.lngValor(), lngLongitud, false, false, false);
        break;
    case TipoVariante::Moneda:
        strResultado = strMEM_BAS_Currency(varValor.curValor(), lngLongitud);
        break;
    case TipoVariante::Texto:
        // The empty format asks for trimming and cutting only: a date in the text is neither
        // checked nor put year first, which is the work of strFechaMEM_BAS.
        strResultado = strMEM_PAN_String(varValor.strValor(), lngLongitud, QString());
        break;
    case TipoVariante::Booleano:
        strResultado = strMEM_PAN_Boolean(varValor.booValor());
        break;
    default:
        // The result stays empty, so the caller sees no difference from an empty value.
        Plataforma::MsgBox(QStringLiteral("Variable de tipo no tratable '") +
                               QString::number(varValor.intVarType()) + QLatin1Char('\''),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion);
        break;
    }
    return strRecortado(strResultado);
}

QString strMEM_PAN_Boolean(bool booValor) {
    return booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString strMEM_PAN_String(const QString& strTexto, int32_t lngLongitud, const QString& strFormato) {
    const QString strLimpio = strRecortado(strTexto);
    // Returns before strFormato is looked at: a date or time is checked only with a positive
    // length.
    if (lngLongitud <= 0) return strLimpio;
    if (strFormato.isEmpty()) return strLimpio.size() > lngLongitud ? T::Trim(T::Left(strLimpio, lngLongitud)) : strLimpio;
    const QString strFmt = T::UCase(T::Trim(strFormato));
    // Not cut to lngLongitud: the result is the full DD-MM-YYYY, or empty when the text is no
    // valid date.
    if (strFmt == QLatin1String("FECHA")) return strValidarFecha(strLimpio);
    if (strFmt == QLatin1String("HORA")) return strValidarHora(strLimpio);
    if (strLimpio.size() > lngLongitud) return T::Trim(T::Left(strLimpio, lngLongitud));
    return strLimpio;
}

QString strMEM_PAN_Long(int32_t lngValor, int32_t lngLongitud, bool booMostrarCero, bool booSeparadoresMiles,
                        bool booRellenarCeros) {
    const int32_t lngAncho = std::max(lngLongitud, 0);
    // Comes before the filling, so a zero that is not to be shown gives an empty text even in a
    // zero-filled field.
    if (lngValor == 0 && !booMostrarCero) return {};
    QString strTexto = QString::number(lngValor);
    if (booRellenarCeros && lngAncho > 0) {
        // A fixed-width field of digits: the sign has no place in it.
        strTexto = QString::number(std::abs(static_cast<int64_t>(lngValor)));
        if (strTexto.size() > lngAncho)
            strTexto = T::Left(strTexto, lngAncho);
        else
            strTexto = T::String(lngAncho - static_cast<int32_t>(strTexto.size()), u'0') + strTexto;
    }
    if (booSeparadoresMiles) strTexto = strPonerSeparadoresMiles(strTexto);
    return strTexto;
}

// Drops the flag, so a part too long to read looks like a missing one; strValidarFecha needs the
// difference and calls PartesFecha itself.
void DescomponerFecha(const QString& strFecha, int32_t& lngDia, int32_t& lngMes, int32_t& lngAno) {
    bool booLegible = true;
    PartesFecha(strFecha, lngDia, lngMes, lngAno, booLegible);
}

QString strFormatoFecha(const QString& strFecha) {
    // Day, month and year as digits apart by one "/", "-" or "."; a year of one or two digits
    // takes the century of DescomponerFecha. A day the calendar lacks is no date.
    const QString strTexto = T::Trim(strFecha);
    QString strPartes[3];
    int intParte = 0;
    for (QChar c : strTexto) {
        if (booEsDigito(c)) {
            strPartes[intParte] += c;
        } else if (c == u'-' || c == u'/' || c == u'.') {
            // Stricter than PartesFecha: a third separator, or any other character, rejects the
            // text instead of being skipped.
            if (++intParte > 2) return {};
        } else {
            return {};
        }
    }
    // Digits alone, such as "150324", are no date here, since they hold no separator.
    if (intParte != 2) return {};
    const QString& strAno = strPartes[2];
    if (strPartes[0].isEmpty() || strPartes[0].size() > 2 || strPartes[1].isEmpty() ||
        strPartes[1].size() > 2 || strAno.isEmpty() || strAno.size() > 4)
        return {};
    const int32_t lngDia = lngParte(strPartes[0]);
    const int32_t lngMes = lngParte(strPartes[1]);
    int32_t lngAno = lngParte(strAno);
    if (strAno.size() <= 2) lngAno += lngAno <= 50 ? 2000 : 1900;
    // isValid takes year, month and day in that order and knows leap years: 29/2/2024 passes,
    // 29/2/2023 does not.
    if (lngAno < 1 || lngAno > 9999 || !QDate::isValid(lngAno, lngMes, lngDia)) return {};
    return strDosDigitos(lngDia) + u'-' + strDosDigitos(lngMes) + u'-' + T::CerosIzquierda(lngAno, 4);
}

QString strValidarFecha(const QString& strFecha) {
    const QString strTexto = T::Trim(strFecha);
    if (strTexto.isEmpty()) return {};
    int32_t lngDia = 0, lngMes = 0, lngAno = 0;
    bool booLegible = true;
    PartesFecha(strTexto, lngDia, lngMes, lngAno, booLegible);
    // A part too long to read is no 0 of a date: "1/1/99999999999" is not 01-01-2000.
    if (!booLegible) return {};
    if (lngDia < 1 || lngDia > 31 || lngMes < 1 || lngMes > 12 || lngAno < 1 || lngAno > 9999) return {};
    // Finds days that the month lacks: 31/2/24 passes the ranges above, strFormatoFecha gives an
    // empty text, DescomponerFecha reads that as 0, 0 and 2000, and 0 against 31 rejects it.
    const QString strNormal = strFormatoFecha(strDosDigitos(lngDia) + u'/' + strDosDigitos(lngMes) + u'/' +
                                              T::CerosIzquierda(lngAno, 4));
    int32_t lngDia2 = 0, lngMes2 = 0, lngAno2 = 0;
    DescomponerFecha(strNormal, lngDia2, lngMes2, lngAno2);
    if (lngDia2 != lngDia || lngMes2 != lngMes || lngAno2 != lngAno) return {};
    return strNormal;
}

QString strFechaMEM_BAS(const QString& strFecha) {
    const QString strNormal = strValidarFecha(strFecha);
    if (strNormal.isEmpty()) return {};
    // Positions count from 1 and rest on the fixed DD-MM-YYYY of strValidarFecha: "15-03-2024"
    // becomes "2024-03-15", a form whose text order is the order of the dates.
    return T::Mid(strNormal, 7, 4) + u'-' + T::Mid(strNormal, 4, 2) + u'-' + T::Mid(strNormal, 1, 2);
}

QString strFechaBAS_MEM(const QString& strFecha) {
    const QString strTexto = T::Trim(strFecha);
    // The parts are taken by position, so a text of another length is rejected; "2024-03-15" gives
    // "15-03-2024".
    if (strTexto.size() != 10) return {};
    return strValidarFecha(T::Mid(strTexto, 9, 2) + u'-' + T::Mid(strTexto, 6, 2) + u'-' +
                           T::Mid(strTexto, 1, 4));
}

void DescomponerHora(const QString& strHora, int32_t& lngHoras, int32_t& lngMinutos, int32_t& lngSegundos) {
    bool booLegible = true;
    PartesHora(strHora, lngHoras, lngMinutos, lngSegundos, booLegible);
}

// Gives hours, minutes and seconds with two digits each, filling in what is missing: "9:5" becomes
// "09:05:00", while "24:00" is out of range and gives an empty text.
QString strValidarHora(const QString& strHora) {
    const QString strTexto = T::Trim(strHora);
    if (strTexto.isEmpty()) return {};
    int32_t lngHoras = 0, lngMinutos = 0, lngSegundos = 0;
    bool booLegible = true;
    PartesHora(strTexto, lngHoras, lngMinutos, lngSegundos, booLegible);
    // A part too long to read is no midnight.
    if (!booLegible) return {};
    if (lngHoras < 0 || lngHoras > 23 || lngMinutos < 0 || lngMinutos > 59 || lngSegundos < 0 ||
        lngSegundos > 59)
        return {};
    return strDosDigitos(lngHoras) + u':' + strDosDigitos(lngMinutos) + u':' + strDosDigitos(lngSegundos);
}

} // namespace ZJ05_GESBAS::FuncConversionYColecciones
