/*
 * Does the exact arithmetic behind the amount type and its conversions. Texts and doubles are
 * first scanned into a NumeroDecimal, whose digits are then scaled and rounded once into a 64-bit
 * count. Products, quotients and rounding to fewer decimals widen to 128 bits, go through one
 * shared rounding division and are checked against the target range before being narrowed. Texts
 * going out are built from the integer count, and the approximate double is read back from such a
 * text. Results are written only after the checks have passed, so a refused operation leaves the
 * caller's value as it was.
 */
#include "Moneda.h"

#include <charconv>
#include <cmath>

namespace Plataforma {

namespace {

// Wide enough for the product of two 64-bit counts, whose magnitude is at most 2^126. The
// __extension__ mark keeps pedantic builds from warning about the non-standard type.
__extension__ typedef __int128 i128;

constexpr i128 MAX64 = INT64_MAX;
constexpr i128 MIN64 = INT64_MIN;

// Tested before narrowing, since a cast of a wider value to int64_t would silently wrap.
bool booCabe(i128 v) {
    return v >= MIN64 && v <= MAX64;
}

// Callers pass 4 minus a clamped number of decimals, so n is 0 to 4 here; 0 gives 1, which leaves
// the count as it is.
i128 Potencia10(int n) {
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// n / d rounded to a whole number by modo; d != 0.
i128 DividirRedondeando(i128 n, i128 d, Redondeo modo) {
    // With d positive, the sign of n is the sign of the result, and the comparisons with r2 below
    // need no sign handling.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // The division cuts toward zero and r takes the sign of n. For -25 / 10, q is -2 and r is -5;
    // twice 5 equals 10, a tie: half to even keeps -2, half away from zero gives -3.
    i128 q = n / d;
    const i128 r = n % d;
    if (r == 0) return q;
    const i128 r2 = (r < 0 ? -r : r) * 2;
    // Taken from n and not from q, because q may be 0: -7 / 10 has q 0 and must still round to -1.
    const int signo = n < 0 ? -1 : 1;
    if (r2 > d) {
        q += signo;
    } else if (r2 == d) {
        // In a tie an odd q moves away from zero to its even neighbour. The test is "!= 0" because
        // q % 2 is -1 for a negative odd q.
        if (modo == Redondeo::MitadLejosDeCero || q % 2 != 0) q += signo;
    }
    return q;
}

int Acotar(int intDecimales) {
    return intDecimales < 0 ? 0 : (intDecimales > 4 ? 4 : intDecimales);
}

// ASCII digits only; QChar::isDigit would also accept digits of other scripts, for which
// subtracting '0' gives no value from 0 to 9.
bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whole number i128 as decimal text with intDecimales digits after a ".".
QString TextoEscalado(i128 v, int intDecimales) {
    const bool booNegativo = v < 0;
    // Magnitude as unsigned, so that the minimum of 64 bits (and beyond) is safe.
    unsigned __int128 u =
        booNegativo ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    char buf[64];
    // Digits come out lowest first, and the do loop gives one even for 0.
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + static_cast<int>(u % 10));
        u /= 10;
    } while (u != 0);
    // Pads with zeros until one digit stands before the point. With v 5 and four decimals the
    // buffer grows to five digits and the text is "0.0005".
    while (n < intDecimales + 1)
        buf[n++] = '0';
    QString s;
    s.reserve(n + 2);
    if (booNegativo) s += u'-';
    for (int i = n - 1; i >= 0; --i) {
        s += QLatin1Char(buf[i]);
        if (i == intDecimales && intDecimales > 0) s += u'.';
    }
    return s;
}

} // namespace

// ---- NumeroDecimal -------------------------------------------------------------------

bool NumeroDecimal::booEsCero() const {
    for (QChar c : strDigitos)
        if (c != u'0') return false;
    return true;
}

// Example: "12.345" to two decimals has digits "12345" and exponent 2, so four digits are whole: v
// is 1234 and the first dropped digit is 5 with nothing after it. That tie stays 1234 under half
// to even and becomes 1235 away from zero.
bool NumeroDecimal::booEscalar(int intDecimales, Redondeo modo, int64_t& lngResultado) const {
    if (intDecimales < 0) intDecimales = 0;
    if (intDecimales > 18) intDecimales = 18;
    // Drop leading zeros; they do not move the point.
    qsizetype inicio = 0;
    while (inicio < strDigitos.size() && strDigitos[inicio] == u'0')
        ++inicio;
    const qsizetype lngSignificativos = strDigitos.size() - inicio;
    // Zero leaves before the exponent is looked at, so a zero with a huge exponent is still 0, and
    // its sign is lost.
    if (lngSignificativos == 0) {
        lngResultado = 0;
        return true;
    }
    for (qsizetype i = inicio; i < strDigitos.size(); ++i)
        if (!booEsDigito(strDigitos[i])) return false;
    // After scaling by 10^intDecimales, the first lngEnteros significant digits are the whole
    // part (the number is 0.digits x 10^lngExponente, leading zeros gone).
    const int64_t lngExp = lngExponente - static_cast<int64_t>(inicio);
    const int64_t lngEnteros = lngExp + intDecimales;
    if (lngEnteros > 20) return false; // at least 10^19: beyond 64 bits
    i128 v = 0;
    qsizetype i = 0;
    for (; i < lngSignificativos && i < lngEnteros; ++i)
        v = v * 10 + (strDigitos[inicio + i].unicode() - u'0');
    // Fills the places the digits do not reach: "5" with exponent 1 and four decimals needs five
    // whole digits, so 5 becomes 50000.
    for (int64_t k = lngSignificativos; k < lngEnteros; ++k)
        v *= 10;
    // The rest decides the rounding: first dropped digit and whether anything follows.
    int intPrimero = 0;
    bool booMasDespues = false;
    if (lngEnteros < 0) {
        // Every digit lies below the first dropped place: less than half.
        intPrimero = 0;
        booMasDespues = true;
    } else if (i < lngSignificativos) {
        intPrimero = strDigitos[inicio + i].unicode() - u'0';
        for (qsizetype j = i + 1; j < lngSignificativos; ++j)
            if (strDigitos[inicio + j] != u'0') {
                booMasDespues = true;
                break;
            }
    }
    bool booSubir = false;
    // v is still a magnitude here, so adding 1 moves away from zero for either sign.
    if (intPrimero > 5 || (intPrimero == 5 && booMasDespues)) {
        booSubir = true;
    } else if (intPrimero == 5) {
        booSubir = modo == Redondeo::MitadLejosDeCero || (v % 2 != 0);
    }
    if (booSubir) v += 1;
    // The sign goes on before the range test: the magnitude 2^63 fits only as a negative, and
    // "-922337203685477.5808" must be accepted.
    if (booNegativo) v = -v;
    if (!booCabe(v)) return false;
    lngResultado = static_cast<int64_t>(v);
    return true;
}

bool NumeroDecimal::booAMoneda(Moneda& curResultado, Redondeo modo) const {
    int64_t v = 0;
    if (!booEscalar(4, modo, v)) return false;
    curResultado = Moneda::DesdeDiezmilesimas(v);
    return true;
}

// Rebuilds the number as "0.digits" with an exponent and lets from_chars round it once to the
// nearest double. A negative zero, or a negative value too small for a double, gives -0.0.
bool NumeroDecimal::booADouble(double& dblResultado) const {
    qsizetype inicio = 0;
    while (inicio < strDigitos.size() && strDigitos[inicio] == u'0')
        ++inicio;
    if (inicio == strDigitos.size()) {
        dblResultado = booNegativo ? -0.0 : 0.0;
        return true;
    }
    const int64_t lngExp = lngExponente - static_cast<int64_t>(inicio);
    // The first digit left is not zero, so beyond 400 the value is at least 10^400, past the
    // largest double; below -400 it is smaller than the least one.
    if (lngExp > 400) return false;
    if (lngExp < -400) {
        dblResultado = booNegativo ? -0.0 : 0.0;
        return true;
    }
    QByteArray texto;
    texto.reserve(strDigitos.size() - inicio + 16);
    if (booNegativo) texto += '-';
    texto += "0.";
    for (qsizetype i = inicio; i < strDigitos.size(); ++i) {
        const QChar c = strDigitos[i];
        // from_chars would stop at a foreign character and report success for the part before it,
        // so each digit is checked here.
        if (!booEsDigito(c)) return false;
        texto += static_cast<char>(c.unicode());
    }
    texto += 'e';
    texto += QByteArray::number(static_cast<qlonglong>(lngExp));
    double d = 0;
    const auto res = std::from_chars(texto.constData(), texto.constData() + texto.size(), d);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way: tell them apart by the exponent.
        if (lngExp < 0) {
            dblResultado = booNegativo ? -0.0 : 0.0;
            return true;
        }
        return false;
    }
    if (res.ec != std::errc() || !std::isfinite(d)) return false;
    dblResultado = d;
    return true;
}

// Scans into a local number and hands it over only at the end. The exponent is counted along the
// way: "0.05" gives digits "5" and exponent -1, while "1200" gives "1200" and 4.
bool booLeerNumeroDecimal(QStringView s, const OpcionesLecturaNumero& op, NumeroDecimal& numero) {
    const qsizetype fin = s.size();
    qsizetype p = 0;
    auto saltarBlancos = [&](qsizetype& q) {
        if (op.booBlancosInteriores) {
            while (q < fin && (s[q] == u' ' || s[q] == u'\t' || s[q] == u'\n'))
                ++q;
        } else {
            while (q < fin && s[q] == u' ')
                ++q;
        }
    };
    auto saltarInteriores = [&](qsizetype& q) {
        if (op.booBlancosInteriores) saltarBlancos(q);
    };

    NumeroDecimal n;
    saltarBlancos(p);
    if (p < fin && (s[p] == u'+' || s[p] == u'-')) {
        n.booNegativo = s[p] == u'-';
        ++p;
    }
    // Leading zeros are dropped; a zero right after the point before any other digit
    // moves the point instead.
    int64_t lngEnteros = 0;
    qsizetype lngDecimales = 0;
    bool booPunto = false, booDigitos = false;
    for (;;) {
        // Without interior blanks nothing is skipped here, so "- 5" ends the loop at the blank
        // with no digit read and is refused.
        saltarInteriores(p);
        if (p >= fin) break;
        const QChar c = s[p];
        if (booEsDigito(c)) {
            booDigitos = true;
            if (!(n.strDigitos.isEmpty() && c == u'0')) n.strDigitos += c;
            if (booPunto) {
                // Counts the digits written, trailing zeros too: with a limit of four, "1.00000"
                // is refused.
                ++lngDecimales;
                if (n.strDigitos.isEmpty()) --lngEnteros;
            } else if (!n.strDigitos.isEmpty()) {
                ++lngEnteros;
            }
        } else if (c == u'.' && !booPunto) {
            // A second point ends the number: "1.2.3" reads as 1.2 when only the start is wanted
            // and is refused otherwise.
            booPunto = true;
        } else {
            break;
        }
        ++p;
    }
    if (!booDigitos) return false;
    if (op.intMaxDecimales >= 0 && lngDecimales > op.intMaxDecimales) return false;

    const bool booMarca = p < fin && op.exponente != ExponenteNumero::Ninguno &&
                          (s[p] == u'e' || s[p] == u'E' ||
                           (op.exponente == ExponenteNumero::EoD && (s[p] == u'd' || s[p] == u'D')));
    if (booMarca) {
        // Looks ahead with its own position. If no digit follows, p stays on the marker, which
        // then counts as text after the number.
        qsizetype q = p + 1;
        saltarInteriores(q);
        bool booNegExp = false;
        if (q < fin && (s[q] == u'+' || s[q] == u'-')) {
            booNegExp = s[q] == u'-';
            ++q;
        }
        int64_t lngExp = 0;
        bool booHay = false;
        for (;;) {
            saltarInteriores(q);
            if (q >= fin || !booEsDigito(s[q])) break;
            booHay = true;
            // Far beyond any exponent that can give a value: no overflow.
            if (lngExp < 100000) lngExp = lngExp * 10 + (s[q].unicode() - u'0');
            ++q;
        }
        if (booHay) {
            lngEnteros += booNegExp ? -lngExp : lngExp;
            p = q;
        }
    }
    if (!op.booSoloInicio) {
        saltarBlancos(p);
        if (p != fin) return false;
    }
    n.lngExponente = lngEnteros;
    numero = std::move(n);
    return true;
}

// ---- Moneda ---------------------------------------------------------------------------

bool Moneda::booDesdeEntero(int64_t lngUnidades, Moneda& curResultado) {
    // Widened before multiplying, so the product cannot overflow; beyond 922337203685477 units the
    // range test refuses it.
    const i128 v = static_cast<i128>(lngUnidades) * ESCALA;
    if (!booCabe(v)) return false;
    curResultado = DesdeDiezmilesimas(static_cast<int64_t>(v));
    return true;
}

bool Moneda::booDesdeDouble(double dblValor, Moneda& curResultado, Redondeo modo) {
    if (!std::isfinite(dblValor)) return false;
    // Shortest text that reads back as the same double: the value the user saw.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, dblValor);
    if (res.ec != std::errc()) return false;
    // The text may take the exponent form ("1e+20", "5e-05").
    OpcionesLecturaNumero op;
    // Without this the scan would stop at the "e" and refuse the whole text. "5e-05" becomes
    // digits "5" with exponent -4, exactly half a ten-thousandth: 0 under half to even, 0.0001
    // away from zero.
    op.exponente = ExponenteNumero::E;
    NumeroDecimal n;
    Moneda m;
    if (!booLeerNumeroDecimal(QString::fromLatin1(buf, res.ptr - buf), op, n) || !n.booAMoneda(m, modo))
        return false;
    curResultado = m;
    return true;
}

// The builtin stores the wrapped sum even on overflow, so it goes to a local first. This also lets
// booAcumular pass *this as the result.
bool Moneda::booSumar(Moneda curOtro, Moneda& curResultado) const {
    int64_t r = 0;
    if (__builtin_add_overflow(m_valor, curOtro.m_valor, &r)) return false;
    curResultado = DesdeDiezmilesimas(r);
    return true;
}

bool Moneda::booRestar(Moneda curOtro, Moneda& curResultado) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(m_valor, curOtro.m_valor, &r)) return false;
    curResultado = DesdeDiezmilesimas(r);
    return true;
}

bool Moneda::booNegar(Moneda& curResultado) const {
    // The minimum's magnitude is one more than the maximum, so negating it would overflow.
    // booAbsoluto fails for the same single value.
    if (m_valor == MINIMO_DIEZMILESIMAS) return false;
    curResultado = DesdeDiezmilesimas(-m_valor);
    return true;
}

bool Moneda::booAbsoluto(Moneda& curResultado) const {
    if (m_valor >= 0) {
        curResultado = *this;
        return true;
    }
    return booNegar(curResultado);
}

bool Moneda::booAcumular(Moneda curOtro) {
    return booSumar(curOtro, *this);
}

bool Moneda::booDescontar(Moneda curOtro) {
    return booRestar(curOtro, *this);
}

// The factor is a plain number, so the count keeps its scale and no rounding is needed.
bool Moneda::booMultiplicar(int64_t lngFactor, Moneda& curResultado) const {
    int64_t r = 0;
    if (__builtin_mul_overflow(m_valor, lngFactor, &r)) return false;
    curResultado = DesdeDiezmilesimas(r);
    return true;
}

bool Moneda::booMultiplicar(Moneda curFactor, Moneda& curResultado, Redondeo modo) const {
    // Both counts carry the scale, so the product carries it twice and one is divided out. 1.5 by
    // 0.0001 is 15000 * 1 / 10000, a tie at 1.5 that rounds to 2, or 0.0002.
    const i128 v = DividirRedondeando(static_cast<i128>(m_valor) * curFactor.m_valor, ESCALA, modo);
    if (!booCabe(v)) return false;
    curResultado = DesdeDiezmilesimas(static_cast<int64_t>(v));
    return true;
}

bool Moneda::booDividir(int64_t lngDivisor, Moneda& curResultado, Redondeo modo) const {
    if (lngDivisor == 0) return false;
    // The range test below matters even for a division: Minimo() by -1 gives 2^63, one too many.
    const i128 v = DividirRedondeando(m_valor, lngDivisor, modo);
    if (!booCabe(v)) return false;
    curResultado = DesdeDiezmilesimas(static_cast<int64_t>(v));
    return true;
}

bool Moneda::booDividir(Moneda curDivisor, Moneda& curResultado, Redondeo modo) const {
    if (curDivisor.m_valor == 0) return false;
    // The scales of the two counts cancel, so one is multiplied in first to keep four decimals: 1
    // / 3 is 10000 * 10000 / 30000, which gives 3333, or 0.3333.
    const i128 v = DividirRedondeando(static_cast<i128>(m_valor) * ESCALA, curDivisor.m_valor, modo);
    if (!booCabe(v)) return false;
    curResultado = DesdeDiezmilesimas(static_cast<int64_t>(v));
    return true;
}

// Divides by the size of the last place kept and multiplies back. For 2.5 to 0 decimals, 25000 /
// 10000 is a tie, giving 20000 or 30000 by modo. The multiplication runs in 128 bits, as the carry
// may pass the maximum.
bool Moneda::booRedondearModo(int intDecimales, Redondeo modo, Moneda& curResultado) const {
    const i128 f = Potencia10(4 - Acotar(intDecimales));
    const i128 v = DividirRedondeando(m_valor, f, modo) * f;
    if (!booCabe(v)) return false;
    curResultado = DesdeDiezmilesimas(static_cast<int64_t>(v));
    return true;
}

bool Moneda::booRedondear(int intDecimales, Moneda& curResultado) const {
    return booRedondearModo(intDecimales, Redondeo::MitadLejosDeCero, curResultado);
}

bool Moneda::booRedondearPar(int intDecimales, Moneda& curResultado) const {
    return booRedondearModo(intDecimales, Redondeo::MitadPar, curResultado);
}

Moneda Moneda::Truncar(int intDecimales) const {
    const int64_t f = static_cast<int64_t>(Potencia10(4 - Acotar(intDecimales)));
    // Integer division cuts toward zero, so the magnitude never grows: -1.2399 to two decimals is
    // -12399 / 100 * 100 = -12300, or -1.23.
    return DesdeDiezmilesimas(m_valor / f * f);
}

bool Moneda::booALong(int32_t& lngResultado) const {
    const i128 v = DividirRedondeando(m_valor, ESCALA, Redondeo::MitadPar);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    lngResultado = static_cast<int32_t>(v);
    return true;
}

// The range is tested after rounding: 32767.4999 gives 32767, but 32767.5 rounds to 32768 and is
// refused, while -32768.5 rounds to -32768 and fits.
bool Moneda::booAEntero(int16_t& intResultado) const {
    const i128 v = DividirRedondeando(m_valor, ESCALA, Redondeo::MitadPar);
    if (v < INT16_MIN || v > INT16_MAX) return false;
    intResultado = static_cast<int16_t>(v);
    return true;
}

void Moneda::AEntero64(int64_t& lngResultado) const {
    lngResultado = static_cast<int64_t>(DividirRedondeando(m_valor, ESCALA, Redondeo::MitadPar));
}

// Going through the text rounds once. Turning the count into a double and dividing by 10000 could
// round twice for counts above 2^53.
double Moneda::dblAproximado() const {
    const QByteArray texto = TextoEscalado(m_valor, 4).toLatin1();
    double d = 0;
    std::from_chars(texto.constData(), texto.constData() + texto.size(), d);
    return d;
}

QString Moneda::strTexto() const {
    int intDecimales = 4;
    int64_t v = m_valor;
    // Stops at the first nonzero decimal, or once all four are dropped: 12345000 becomes 12345
    // with one decimal, "1234.5", and 0 ends as "0".
    while (intDecimales > 0 && v % 10 == 0) {
        v /= 10;
        --intDecimales;
    }
    return TextoEscalado(v, intDecimales);
}

QString Moneda::strTextoFijo(int intDecimales) const {
    const int d = Acotar(intDecimales);
    // The rounded value stays in 128 bits up to the text, so Maximo() to 0 decimals gives
    // "922337203685478", which no amount could hold. A negative that rounds to zero loses its "-".
    return TextoEscalado(DividirRedondeando(m_valor, Potencia10(4 - d), Redondeo::MitadLejosDeCero), d);
}

namespace {

// The options left at their defaults refuse an exponent, interior blanks and text after the
// number.
bool booLeerCanonico(QStringView s, NumeroDecimal& n, int intMaxDecimales) {
    OpcionesLecturaNumero op;
    op.intMaxDecimales = intMaxDecimales;
    return booLeerNumeroDecimal(s, op, n);
}

} // namespace

bool Moneda::booDesdeTexto(QStringView strTexto, Moneda& curResultado) {
    NumeroDecimal n;
    if (!booLeerCanonico(strTexto, n, 4)) return false;
    // With at most four decimals read nothing is left to round, so the mode has no effect here.
    return n.booAMoneda(curResultado, Redondeo::MitadPar);
}

bool Moneda::booDesdeTextoRedondeado(QStringView strTexto, Moneda& curResultado, Redondeo modo) {
    NumeroDecimal n;
    if (!booLeerCanonico(strTexto, n, -1)) return false;
    return n.booAMoneda(curResultado, modo);
}

bool Moneda::booDesdePartes(bool booNegativo, QStringView strEnteros, QStringView strDecimales,
                            Moneda& curResultado, Redondeo modo) {
    NumeroDecimal n;
    n.booNegativo = booNegativo;
    for (QChar c : strEnteros)
        if (!booEsDigito(c)) return false;
    for (QChar c : strDecimales)
        if (!booEsDigito(c)) return false;
    n.strDigitos = strEnteros.toString() + strDecimales.toString();
    // Counts leading zeros too; booEscalar takes them off again. "007" and "5" give digits "0075"
    // and exponent 3, which becomes "75" with exponent 1, or 7.5.
    n.lngExponente = strEnteros.size();
    return n.booAMoneda(curResultado, modo);
}

} // namespace Plataforma
