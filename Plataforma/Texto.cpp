/*
 * Stateless text functions that turn 1-based positions into Qt's 0-based ones on the way in and
 * back again on the way out. The boo... forms check their arguments and then call the plain form,
 * so both share one calculation. The numeric readers all go through booLeerNumeroDecimal with
 * different options and convert its exact decimal afterwards, which keeps rounding to a single
 * step. The date and time functions hand their parts to one pattern walker, Formatear.
 */
#include "Texto.h"

#include <cmath>

namespace Plataforma::Texto {

namespace {

Qt::CaseSensitivity Sensibilidad(Comparacion comp) {
    return comp == Comparacion::Textual ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

QString Rellenar(int32_t n, QChar c) {
    // The test keeps a negative count away from the QString constructor.
    return n > 0 ? QString(n, c) : QString();
}

} // namespace

// The result points into the caller's text, which must outlive it. In a text of blanks only, the
// first loop brings a up to b, so the second stops at once and the view is empty.
QStringView TrimVista(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.sliced(a, b - a);
}

QString Trim(QStringView s) {
    return TrimVista(s).toString();
}

QString LTrim(QStringView s) {
    qsizetype a = 0;
    while (a < s.size() && s[a] == u' ')
        ++a;
    return s.mid(a).toString();
}

QString RTrim(QStringView s) {
    qsizetype b = s.size();
    while (b > 0 && s[b - 1] == u' ')
        --b;
    return s.left(b).toString();
}

int32_t Len(QStringView s) {
    return static_cast<int32_t>(s.size());
}

QString Left(QStringView s, int32_t lngLongitud) {
    // QStringView::left and right return the whole text for a negative length, so that case has to
    // be caught first.
    if (lngLongitud <= 0) return QString();
    return s.left(lngLongitud).toString();
}

QString Right(QStringView s, int32_t lngLongitud) {
    if (lngLongitud <= 0) return QString();
    return s.right(lngLongitud).toString();
}

bool booLeft(QStringView s, int32_t lngLongitud, QString& strResultado) {
    // On false strResultado keeps its earlier value; the same holds for booRight and both forms of
    // booMid.
    if (lngLongitud < 0) return false;
    strResultado = Left(s, lngLongitud);
    return true;
}

bool booRight(QStringView s, int32_t lngLongitud, QString& strResultado) {
    if (lngLongitud < 0) return false;
    strResultado = Right(s, lngLongitud);
    return true;
}

QString Mid(QStringView s, int32_t lngInicio, int32_t lngLongitud) {
    if (lngInicio < 1 || lngInicio > s.size()) return QString();
    // Mid("abcdef", 3, 2) starts at index 2 and gives "cd".
    const qsizetype desde = lngInicio - 1;
    if (lngLongitud < 0) return s.mid(desde).toString();
    // mid() clamps a length past the end.
    return s.mid(desde, lngLongitud).toString();
}

bool booMid(QStringView s, int32_t lngInicio, QString& strResultado) {
    if (lngInicio < 1) return false;
    // A start past the end is still a valid call here: it returns true with an empty text.
    strResultado = Mid(s, lngInicio, -1);
    return true;
}

bool booMid(QStringView s, int32_t lngInicio, int32_t lngLongitud, QString& strResultado) {
    if (lngInicio < 1 || lngLongitud < 0) return false;
    strResultado = Mid(s, lngInicio, lngLongitud);
    return true;
}

int32_t InStr(QStringView s, QStringView strBuscado, Comparacion comp) {
    return InStr(1, s, strBuscado, comp);
}

int32_t InStr(int32_t lngInicio, QStringView s, QStringView strBuscado, Comparacion comp) {
    if (lngInicio < 1 || s.isEmpty() || lngInicio > s.size()) return 0;
    if (strBuscado.isEmpty()) return lngInicio;
    // The result counts from the start of s, not from lngInicio: InStr(3, "abcabc", "b") searches
    // from index 2, finds index 4 and returns 5.
    const qsizetype p = s.indexOf(strBuscado, lngInicio - 1, Sensibilidad(comp));
    return p < 0 ? 0 : static_cast<int32_t>(p + 1);
}

int32_t InStrRev(QStringView s, QStringView strBuscado, int32_t lngInicio, Comparacion comp) {
    if (s.isEmpty()) return 0;
    // -1 has to be replaced before the range test below, which would otherwise answer 0.
    if (lngInicio == -1) lngInicio = static_cast<int32_t>(s.size());
    if (lngInicio < 1 || lngInicio > s.size()) return 0;
    if (strBuscado.isEmpty()) return lngInicio;
    // The match must end at or before lngInicio.
    const qsizetype desde = lngInicio - strBuscado.size();
    // A search text longer than the part allowed cannot match. lastIndexOf would take a negative
    // start as counted from the end, so it must not get one. In InStrRev("abcabc", "bc", 5) desde
    // is 3, the "bc" at index 4 is passed over because it ends at 6, and the answer is 2.
    if (desde < 0) return 0;
    const qsizetype p = s.lastIndexOf(strBuscado, desde, Sensibilidad(comp));
    return p < 0 ? 0 : static_cast<int32_t>(p + 1);
}

// Works on the text from lngInicio onwards and copies it piece by piece: Replace("aXbXc", "X",
// "--", 2, 1) gives "--bXc". A start outside the text gives an empty result, even if nothing would
// be replaced.
QString Replace(QStringView s, QStringView strBuscado, QStringView strNuevo, int32_t lngInicio,
                int32_t lngVeces, Comparacion comp) {
    if (lngInicio < 1 || lngInicio > s.size()) return QString();
    QStringView resto = s.mid(lngInicio - 1);
    if (strBuscado.isEmpty() || lngVeces == 0) return resto.toString();
    QString r;
    r.reserve(resto.size());
    qsizetype p = 0;
    int32_t lngHechas = 0;
    while (lngVeces < 0 || lngHechas < lngVeces) {
        const qsizetype q = resto.indexOf(strBuscado, p, Sensibilidad(comp));
        if (q < 0) break;
        r += resto.mid(p, q - p);
        r += strNuevo;
        // The search goes on behind the match in the source text, so inserted text is never
        // searched again and matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
        p = q + strBuscado.size();
        ++lngHechas;
    }
    r += resto.mid(p);
    return r;
}

namespace {

// Character by character (the simple case mapping), so that a text keeps its length:
// "ß" stays "ß" rather than growing to "SS", and a fixed-width field stays fixed.
template <char32_t (*Mapear)(char32_t), bool booMayusculas> QString CambiarCaja(QStringView s) {
    if (s.isEmpty()) {
        QString r;
        r.reserve(0);
        return r;
    }
    // Written in place: the text keeps its length. ASCII, most of what a record holds, is mapped
    // here; the rest by Qt.
    QString r(s.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(r.data());
    const char16_t* o = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = o[i];
        if (u < 0x80) {
            const bool booCambia = booMayusculas ? (u >= u'a' && u <= u'z') : (u >= u'A' && u <= u'Z');
            // ASCII capitals and small letters differ only in bit 0x20, so flipping it works both
            // ways: 0x61 "a" becomes 0x41 "A".
            d[i] = booCambia ? static_cast<char16_t>(u ^ 0x20) : u;
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(o[i + 1])) {
            const char32_t cp = QChar::surrogateToUcs4(u, o[i + 1]);
            const char32_t m = Mapear(cp);
            // A pair must be replaced by another pair to keep the length, so a mapping that would
            // fit in one unit is dropped and the character stays as it was.
            const char32_t cpFinal = QChar::requiresSurrogates(m) ? m : cp;
            d[i] = QChar::highSurrogate(cpFinal);
            d[i + 1] = QChar::lowSurrogate(cpFinal);
            ++i;
        } else {
            const char32_t m = Mapear(u);
            // The reverse case: a mapping that would need two units leaves the single unit
            // unchanged. A surrogate without its partner also comes this way.
            d[i] = QChar::requiresSurrogates(m) ? u : static_cast<char16_t>(m);
        }
    }
    return r;
}

} // namespace

QString UCase(QStringView s) {
    return CambiarCaja<QChar::toUpper, true>(s);
}

QString LCase(QStringView s) {
    return CambiarCaja<QChar::toLower, false>(s);
}

int StrComp(QStringView a, QStringView b, Comparacion comp) {
    const int r = a.compare(b, Sensibilidad(comp));
    // compare() promises only the sign of its result, which is reduced here to -1, 0 or 1.
    return (r > 0) - (r < 0);
}

bool booIgualesTextual(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Space(int32_t n) {
    return Rellenar(n, u' ');
}

QString String(int32_t n, QChar c) {
    return Rellenar(n, c);
}

QString LSet(QStringView s, int32_t lngAncho, QChar chRelleno) {
    if (lngAncho <= 0) return QString();
    if (s.size() >= lngAncho) return s.left(lngAncho).toString();
    // The size is below lngAncho at this point, so the narrowing cast cannot lose anything.
    return s.toString() + Rellenar(lngAncho - static_cast<int32_t>(s.size()), chRelleno);
}

QString RSet(QStringView s, int32_t lngAncho, QChar chRelleno) {
    if (lngAncho <= 0) return QString();
    // A text that is too long loses its end here, though it loses its start in RellenarIzquierda:
    // "123" in width 2 gives "12" here and "23" there.
    if (s.size() >= lngAncho) return s.left(lngAncho).toString();
    return Rellenar(lngAncho - static_cast<int32_t>(s.size()), chRelleno) + s.toString();
}

QString RellenarIzquierda(QStringView s, int32_t lngAncho, QChar chRelleno) {
    if (lngAncho <= 0) return QString();
    if (s.size() >= lngAncho) return s.right(lngAncho).toString();
    return Rellenar(lngAncho - static_cast<int32_t>(s.size()), chRelleno) + s.toString();
}

// ---- numbers --------------------------------------------------------------------------

bool booLeerNumeroInicial(QStringView s, NumeroDecimal& numero) {
    OpcionesLecturaNumero op;
    op.booBlancosInteriores = true;
    op.booSoloInicio = true;
    op.exponente = ExponenteNumero::EoD;
    if (booLeerNumeroDecimal(s, op, numero)) return true;
    // The value is cleared so that nothing from a partial reading reaches a caller that ignores
    // the result.
    numero = NumeroDecimal{};
    return false;
}

bool booLeerNumero(QStringView s, NumeroDecimal& numero) {
    OpcionesLecturaNumero op;
    op.exponente = ExponenteNumero::E;
    return booLeerNumeroDecimal(s, op, numero);
}

bool booIsNumeric(QStringView s) {
    NumeroDecimal n;
    return booLeerNumero(s, n);
}

bool booVal(QStringView s, double& dblResultado) {
    NumeroDecimal n;
    if (!booLeerNumeroInicial(s, n)) {
        // A text without a leading number counts as zero and not as an error, here and in
        // booValLong and booValMoneda.
        dblResultado = 0;
        return true;
    }
    return n.booADouble(dblResultado);
}

double Val(QStringView s) {
    double d = 0;
    // An overflow also gives 0 here; booVal is the form that tells it from a real zero.
    return booVal(s, d) ? d : 0.0;
}

bool booValLong(QStringView s, int32_t& lngResultado) {
    NumeroDecimal n;
    if (!booLeerNumeroInicial(s, n)) {
        lngResultado = 0;
        return true;
    }
    int64_t v = 0;
    // Rounding comes before the range test: "2.5" gives 2, "3.5" gives 4, and "2147483647.5"
    // rounds up to 2147483648 and is refused. lngResultado is not touched on failure.
    if (!n.booEscalar(0, Redondeo::MitadPar, v) || v < INT32_MIN || v > INT32_MAX) return false;
    lngResultado = static_cast<int32_t>(v);
    return true;
}

bool booValEntero(QStringView s, int16_t& intResultado) {
    int32_t v = 0;
    // The value arrives already rounded, so only the narrower range is left to test: "32767.5"
    // becomes 32768 and fails.
    if (!booValLong(s, v) || v < INT16_MIN || v > INT16_MAX) return false;
    intResultado = static_cast<int16_t>(v);
    return true;
}

bool booValMoneda(QStringView s, Moneda& curResultado, Redondeo modo) {
    NumeroDecimal n;
    if (!booLeerNumeroInicial(s, n)) {
        curResultado = Moneda();
        return true;
    }
    return n.booAMoneda(curResultado, modo);
}

QString CerosIzquierda(int64_t lngNumero, int intDigitos) {
    const bool booNegativo = lngNumero < 0;
    // The sign is removed in unsigned arithmetic because the lowest int64_t has no positive
    // counterpart; its magnitude, 9223372036854775808, fits in uint64_t.
    const uint64_t u = booNegativo ? 0 - static_cast<uint64_t>(lngNumero) : static_cast<uint64_t>(lngNumero);
    QString s = QString::number(u);
    // Only digits count towards intDigitos; the minus sign is added afterwards and makes the text
    // one longer.
    if (s.size() < intDigitos) s = QString(intDigitos - s.size(), u'0') + s;
    return booNegativo ? u'-' + s : s;
}

// ---- dates ----------------------------------------------------------------------------

namespace {

QString DosCifras(int n) {
    return CerosIzquierda(n, 2);
}

// Dates and times by pattern; either part may be null when the pattern does not use it.
QString Formatear(QDate dat, QTime tim, QStringView strPatron) {
    QString r;
    bool booTrasHora = false; // the last field was an hour: "m" means minutes
    const qsizetype fin = strPatron.size();
    // The next field letter at or after desde, with other characters skipped, or a null QChar at
    // the end. It lets "mm:ss" be read as minutes although no hour stands before it.
    auto siguienteLetra = [&](qsizetype desde) -> QChar {
        for (qsizetype k = desde; k < fin; ++k) {
            const QChar c = strPatron[k].toLower();
            if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's') return c;
        }
        return QChar();
    };
    bool booValido = true;
    for (qsizetype p = 0; p < fin;) {
        const QChar c = strPatron[p].toLower();
        qsizetype q = p;
        while (q < fin && strPatron[q].toLower() == c)
            ++q;
        const qsizetype n = q - p;
        // One or two digits by the field's length; a field of a missing part voids the text.
        auto campo = [&](bool booParte, int intValor) {
            // The walk continues after a missing part, but the whole text is discarded at the end,
            // so no half-filled result gets out.
            if (!booParte) booValido = false;
            r += n >= 2 ? DosCifras(intValor) : QString::number(intValor);
        };
        const bool booHoraAntes = booTrasHora;
        // Cleared for every run, so an hour affects only the next field; the hour case sets it
        // again and the default case restores it.
        booTrasHora = false;
        switch (c.unicode()) {
        case u'd':
            campo(dat.isValid(), dat.day());
            break;
        case u'm':
            if (booHoraAntes || siguienteLetra(q) == u's')
                campo(tim.isValid(), tim.minute());
            else
                campo(dat.isValid(), dat.month());
            break;
        case u'y':
            if (!dat.isValid()) booValido = false;
            // Three or more letters give the year in four digits and fewer give its last two: for
            // 2005, "yyyy" is "2005" and both "yy" and "y" are "05".
            r += n >= 3 ? CerosIzquierda(dat.year(), 4) : DosCifras(dat.year() % 100);
            break;
        case u'h':
            campo(tim.isValid(), tim.hour());
            booTrasHora = true;
            break;
        case u'n':
            campo(tim.isValid(), tim.minute());
            break;
        case u's':
            campo(tim.isValid(), tim.second());
            break;
        default: // other characters as they stand, between an hour and its minutes too
            // Taken from the pattern itself and not from c, which is in lower case, so literal
            // letters keep their case.
            r += strPatron.mid(p, n);
            booTrasHora = booHoraAntes;
            break;
        }
        p = q;
    }
    return booValido ? r : QString();
}

} // namespace

QString FormatoFecha(const QDateTime& dtm, QStringView strPatron) {
    if (!dtm.isValid()) return QString();
    return Formatear(dtm.date(), dtm.time(), strPatron);
}

QString FormatoFecha(QDate dat, QStringView strPatron) {
    if (!dat.isValid()) return QString();
    // Midnight is passed as a valid time, so hour, minute and second fields in the pattern come
    // out as zeros and do not void the text.
    return Formatear(dat, QTime(0, 0), strPatron);
}

QString FormatoHora(QTime tim, QStringView strPatron) {
    if (!tim.isValid()) return QString();
    // The null date makes a pattern with a day, month or year field give an empty text.
    return Formatear(QDate(), tim, strPatron);
}

} // namespace Plataforma::Texto
