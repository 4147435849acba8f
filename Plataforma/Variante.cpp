/*
 * Tells the kind of a held value and converts it between text, number, amount, boolean and date
 * without regard to locale. Tipo() turns the position in the variant into a kind, and each
 * conversion switches on it, then reads the value through the exact-kind accessors. Text takes a
 * short path for plain whole numbers where the target is a 32-bit integer or an amount, and
 * otherwise goes to the number reader in Texto. Dates pass through a day serial in both
 * directions, so booCLng and booCCur reach them by way of booCDbl. A conversion reports failure by
 * returning false, and the convenience forms turn that into a default.
 */
#include "Variante.h"

#include "Coleccion.h"
#include "Texto.h"

#include <charconv>
#include <cmath>

namespace Plataforma {

namespace {

// A text of blanks, a sign perhaps, at most p_intCifras ASCII digits and blanks, nothing else: the
// whole number the number reader reads from it, without its decimal pass (most field texts of a
// record are such). False for any other text, which goes to the reader.
bool booEnteroSencillo(QStringView s, qsizetype p_intCifras, int64_t& p_lngValor) {
    // a and b close in on the text from both ends, so "  -42 " leaves the sign and two digits. A
    // blank between sign and digits is not skipped and fails the digit test below.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    bool booNegativo = false;
    if (a < b && (s[a] == u'+' || s[a] == u'-')) {
        booNegativo = s[a] == u'-';
        ++a;
    }
    // Rejects an empty text and a lone sign. Leading zeros count towards the limit, so with a
    // limit of 9 "0000000001" is left to the number reader. The limit is also what keeps v from
    // overflowing in the loop.
    if (a == b || b - a > p_intCifras) return false;
    int64_t v = 0;
    for (qsizetype i = a; i < b; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
    }
    // Written on success alone: callers go on to the number reader after a false and rely on
    // p_lngValor being as it was.
    p_lngValor = booNegativo ? -v : v;
    return true;
}

// Day serials count from 30/12/1899, as the platform's dates did.
const QDate FECHA_CERO(1899, 12, 30);

// Rounds to a whole number, ties to even (2.5 gives 2, 3.5 gives 4), and accepts it if it lies
// within both limits. r is left alone on failure.
bool booDoubleAEntero(double d, int64_t lngMin, int64_t lngMax, int64_t& r) {
    // NaN would pass both range comparisons below, as each is false for it, and the cast to an
    // integer would then be undefined.
    if (!std::isfinite(d)) return false;
    const double e = std::nearbyint(d); // the default mode is to nearest, ties to even
    // The limits are tested after rounding: for 32 bits, 2147483647.4 becomes 2147483647 and fits,
    // while 2147483647.5 goes to the even 2147483648 and fails.
    if (e < static_cast<double>(lngMin) || e > static_cast<double>(lngMax)) return false;
    r = static_cast<int64_t>(e);
    return true;
}

// Day serial with the time as a fraction of 86400000 milliseconds. 01/01/1900 06:00 is 2.25, and
// 29/12/1899 06:00 is -1.25, not -0.75. An invalid time counts as midnight. booDesdeSerial undoes
// this, so the sign rule must stay the same in both.
double SerialDe(QDate fecha, QTime hora) {
    const double dblDias = static_cast<double>(FECHA_CERO.daysTo(fecha));
    const double dblFraccion = hora.isValid() ? hora.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    // Before the zero day the fraction still counts forward within the day.
    return dblDias < 0 ? dblDias - dblFraccion : dblDias + dblFraccion;
}

// The whole part gives the day and the size of the fraction gives the time, whatever the sign:
// -1.25 is day -1 at 06:00, matching SerialDe.
bool booDesdeSerial(double d, QDateTime& r) {
    if (!std::isfinite(d) || d < -657434.0 || d > 2958465.99999999) return false; // years 100..9999
    const double dblDias = std::trunc(d);
    double dblFraccion = std::fabs(d - dblDias);
    qint64 ms = static_cast<qint64>(std::llround(dblFraccion * 86400000.0));
    qint64 dias = static_cast<qint64>(dblDias);
    if (ms >= 86400000) {
        ms -= 86400000;
        dias += d < 0 ? -1 : 1;
    }
    // Whole seconds, as the platform held them.
    ms = (ms + 500) / 1000 * 1000;
    // Rounding to seconds can reach midnight: a fraction of 0.999999 is 86399914 ms, which rounds
    // to 86400000, outside what a QTime can hold. It is held at 23:59:59 of the same day instead
    // of moving to the next.
    if (ms >= 86400000) ms = 86399000;
    r = QDateTime(FECHA_CERO.addDays(dias), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    return r.isValid();
}

// The general format drops trailing zeros and changes to an exponent when the number needs more
// than fifteen digits before the point: 0.1 + 0.2 gives "0.3", and 123456789012345678 gives
// "1.23456789012346E+17".
QString TextoDouble(double d) {
    // Fifteen significant digits, as the platform printed doubles; exponent as "1E+20".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    if (res.ec != std::errc()) return QString();
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    s.replace(u'e', u'E');
    // Negative zero would otherwise show its sign.
    if (s == u"-0") s = QStringLiteral("0");
    return s;
}

// Splits the text at its first blank into date and time, then checks each part strictly. r is set
// at the very end, so a false leaves it untouched.
bool booLeerFechaTexto(const QString& strTexto, QDateTime& r) {
    const QString s = strTexto.trimmed();
    if (s.isEmpty()) return false;
    QString strFecha = s, strHora;
    const qsizetype espacio = s.indexOf(u' ');
    if (espacio >= 0) {
        strFecha = s.left(espacio);
        strHora = s.mid(espacio + 1).trimmed();
    } else if (s.contains(u':')) {
        // A colon and no blank means a time alone. It falls on the zero day, so "10:30" becomes
        // 30/12/1899 10:30.
        strFecha.clear();
        strHora = s;
    }
    QDate fecha = FECHA_CERO;
    if (!strFecha.isEmpty()) {
        // Accepts ASCII digits alone, which keeps signs and inner blanks away from toInt.
        auto todoDigitos = [](QStringView t) {
            if (t.isEmpty()) return false;
            for (QChar c : t)
                if (c < u'0' || c > u'9') return false;
            return true;
        };
        // Made invalid first, so that a text matching none of the layouts below fails the isValid
        // test instead of keeping the zero day.
        fecha = QDate();
        if (strFecha.size() == 8 && todoDigitos(strFecha)) {
            fecha = QDate(strFecha.left(4).toInt(), strFecha.mid(4, 2).toInt(), strFecha.mid(6, 2).toInt());
        } else {
            // One separator serves the whole date: "05/03-2024" splits into two parts and fails.
            // The four-digit part decides the order, year first being accepted with "-" alone. A
            // two-digit year such as "05/03/24" matches neither order and is refused.
            const QChar sep = strFecha.contains(u'/') ? u'/' : u'-';
            const QStringList partes = strFecha.split(sep);
            if (partes.size() != 3) return false;
            for (const QString& p : partes)
                if (!todoDigitos(p)) return false;
            if (partes[0].size() == 4 && sep == u'-')
                fecha = QDate(partes[0].toInt(), partes[1].toInt(), partes[2].toInt());
            else if (partes[2].size() == 4)
                fecha = QDate(partes[2].toInt(), partes[1].toInt(), partes[0].toInt());
        }
        if (!fecha.isValid()) return false;
    }
    QTime hora(0, 0);
    if (!strHora.isEmpty()) {
        const QStringList partes = strHora.split(u':');
        if (partes.size() < 2 || partes.size() > 3) return false;
        // Seconds stay 0 when the text gives hours and minutes alone.
        int v[3] = {0, 0, 0};
        for (qsizetype i = 0; i < partes.size(); ++i) {
            bool ok = false;
            if (partes[i].isEmpty() || partes[i].size() > 2) return false;
            v[i] = partes[i].toInt(&ok);
            // toInt accepts a sign, so "+5" would otherwise pass as an hour.
            if (!ok || partes[i][0] == u'+' || partes[i][0] == u'-') return false;
        }
        hora = QTime(v[0], v[1], v[2]);
        if (!hora.isValid()) return false;
    }
    r = QDateTime(fecha, hora);
    return true;
}

} // namespace

// Defined here because the header knows Coleccion by a forward declaration alone.
Variante Variante::NuevaColeccion() {
    return Variante(Coleccion::Nueva());
}

// The case numbers are positions in the list of types of m_valor, not the codes of TipoVariante: a
// double is at position 4 but has code 5. Adding or moving a type in that list means changing this
// switch too.
TipoVariante Variante::Tipo() const {
    switch (m_valor.index()) {
    case 0:
        return TipoVariante::Vacio;
    case 1:
        return TipoVariante::Nulo;
    case 2:
        return TipoVariante::Entero;
    case 3:
        return TipoVariante::Long;
    case 4:
        return TipoVariante::Doble;
    case 5:
        return TipoVariante::Moneda;
    case 6:
        return TipoVariante::Fecha;
    case 7:
        return TipoVariante::Texto;
    case 8:
        return TipoVariante::Booleano;
    case 9:
        return TipoVariante::Coleccion;
    default:
        return TipoVariante::Objeto;
    }
}

// A collection has its own code, 109, inside the program and is reported as 9, like any other
// object.
int Variante::intVarType() const {
    const TipoVariante t = Tipo();
    return t == TipoVariante::Coleccion ? static_cast<int>(TipoVariante::Objeto) : static_cast<int>(t);
}

QString Variante::strTypeName() const {
    switch (Tipo()) {
    case TipoVariante::Vacio:
        return QStringLiteral("Empty");
    case TipoVariante::Nulo:
        return QStringLiteral("Null");
    case TipoVariante::Entero:
        return QStringLiteral("Integer");
    case TipoVariante::Long:
        return QStringLiteral("Long");
    case TipoVariante::Doble:
        return QStringLiteral("Double");
    case TipoVariante::Moneda:
        return QStringLiteral("Currency");
    case TipoVariante::Fecha:
        return QStringLiteral("Date");
    case TipoVariante::Texto:
        return QStringLiteral("String");
    case TipoVariante::Booleano:
        return QStringLiteral("Boolean");
    case TipoVariante::Coleccion:
        return QStringLiteral("Collection");
    case TipoVariante::Objeto:
        break;
    }
    return QStringLiteral("Object");
}

bool Variante::booEsNumero() const {
    const TipoVariante t = Tipo();
    return t == TipoVariante::Entero || t == TipoVariante::Long || t == TipoVariante::Doble ||
           t == TipoVariante::Moneda;
}

// This accessor and those after it do not convert: lngValor() on a 16-bit integer gives 0, not its
// value. Check Tipo() first where a default could be taken for a real value.
QString Variante::strValor() const {
    const QString* p = std::get_if<QString>(&m_valor);
    return p ? *p : QString();
}
int32_t Variante::lngValor() const {
    const int32_t* p = std::get_if<int32_t>(&m_valor);
    return p ? *p : 0;
}
int16_t Variante::intValor() const {
    const int16_t* p = std::get_if<int16_t>(&m_valor);
    return p ? *p : int16_t(0);
}
double Variante::dblValor() const {
    const double* p = std::get_if<double>(&m_valor);
    return p ? *p : 0.0;
}
Moneda Variante::curValor() const {
    const Moneda* p = std::get_if<Moneda>(&m_valor);
    return p ? *p : Moneda();
}
bool Variante::booValor() const {
    const bool* p = std::get_if<bool>(&m_valor);
    return p ? *p : false;
}
QDate Variante::datValor() const {
    const FechaHora* p = std::get_if<FechaHora>(&m_valor);
    return p ? p->fecha : QDate();
}
QTime Variante::timValor() const {
    const FechaHora* p = std::get_if<FechaHora>(&m_valor);
    return p ? p->hora : QTime();
}
QDateTime Variante::dtmValor() const {
    const FechaHora* p = std::get_if<FechaHora>(&m_valor);
    return p ? QDateTime(p->fecha, p->hora) : QDateTime();
}
// The pointer returned shares the held collection, so changes made through it are seen by each
// Variante holding the same one.
std::shared_ptr<Coleccion> Variante::colValor() const {
    const auto* p = std::get_if<std::shared_ptr<Coleccion>>(&m_valor);
    return p ? *p : nullptr;
}
std::shared_ptr<ObjetoVariante> Variante::objValor() const {
    const auto* p = std::get_if<std::shared_ptr<ObjetoVariante>>(&m_valor);
    return p ? *p : nullptr;
}

// Null, collections and objects fall to the default and fail, as does an invalid date. Empty
// succeeds with an empty text, so a caller cannot tell it from a held "".
bool Variante::booCStr(QString& strResultado) const {
    switch (Tipo()) {
    case TipoVariante::Vacio:
        strResultado.clear();
        return true;
    case TipoVariante::Texto:
        strResultado = *pTexto();
        return true;
    case TipoVariante::Entero:
        strResultado = QString::number(intValor());
        return true;
    case TipoVariante::Long:
        strResultado = QString::number(lngValor());
        return true;
    case TipoVariante::Doble:
        strResultado = TextoDouble(dblValor());
        return true;
    case TipoVariante::Moneda:
        strResultado = curValor().strTexto();
        return true;
    case TipoVariante::Booleano:
        strResultado = booValor() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case TipoVariante::Fecha: {
        const FechaHora& f = std::get<FechaHora>(m_valor);
        if (!f.fecha.isValid()) return false;
        strResultado = Texto::FormatoFecha(f.fecha, u"dd/mm/yyyy");
        // Midnight is left out, so a date without a time and one at 00:00:00 give the same text.
        if (f.hora.isValid() && f.hora != QTime(0, 0))
            strResultado += u' ' + Texto::FormatoHora(f.hora, u"hh:nn:ss");
        return true;
    }
    default:
        return false;
    }
}

bool Variante::booCCur(Moneda& curResultado) const {
    switch (Tipo()) {
    case TipoVariante::Vacio:
        curResultado = Moneda();
        return true;
    case TipoVariante::Entero:
        curResultado = Moneda::DesdeEntero(intValor());
        return true;
    case TipoVariante::Long:
        curResultado = Moneda::DesdeEntero(lngValor());
        return true;
    case TipoVariante::Moneda:
        curResultado = curValor();
        return true;
    case TipoVariante::Booleano:
        // True is -1 in the numeric conversions, not 1.
        curResultado = Moneda::DesdeEntero(booValor() ? -1 : 0);
        return true;
    case TipoVariante::Doble:
        return Moneda::booDesdeDouble(dblValor(), curResultado, Redondeo::MitadPar);
    case TipoVariante::Texto: {
        // Fourteen digits and the four decimals of an amount stay below 2^63.
        if (int64_t v = 0; booEnteroSencillo(*pTexto(), 14, v)) return Moneda::booDesdeEntero(v, curResultado);
        NumeroDecimal n;
        if (!Texto::booLeerNumero(*pTexto(), n)) return false;
        return n.booAMoneda(curResultado, Redondeo::MitadPar);
    }
    case TipoVariante::Fecha: {
        double d = 0;
        // Four decimals of a day are steps of 8.64 seconds, so the time of day survives only
        // roughly in an amount.
        return booCDbl(d) && Moneda::booDesdeDouble(d, curResultado, Redondeo::MitadPar);
    }
    default:
        return false;
    }
}

// Each case leaves its number in v, or returns by itself; the result is written once, after the
// switch, so a failure leaves lngResultado untouched.
bool Variante::booCLng(int32_t& lngResultado) const {
    int64_t v = 0;
    switch (Tipo()) {
    case TipoVariante::Vacio:
        v = 0;
        break;
    case TipoVariante::Entero:
        v = intValor();
        break;
    case TipoVariante::Long:
        v = lngValor();
        break;
    case TipoVariante::Booleano:
        v = booValor() ? -1 : 0;
        break;
    case TipoVariante::Moneda:
        return curValor().booALong(lngResultado);
    case TipoVariante::Doble:
        if (!booDoubleAEntero(dblValor(), INT32_MIN, INT32_MAX, v)) return false;
        break;
    case TipoVariante::Fecha: {
        double d = 0;
        // The time takes part in the rounding: noon on day 2 is 2.5 and gives 2, while noon on day
        // 3 is 3.5 and gives 4.
        if (!booCDbl(d) || !booDoubleAEntero(d, INT32_MIN, INT32_MAX, v)) return false;
        break;
    }
    case TipoVariante::Texto: {
        // Nine digits stay within 32 bits.
        if (booEnteroSencillo(*pTexto(), 9, v)) break;
        NumeroDecimal n;
        if (!Texto::booLeerNumero(*pTexto(), n) || !n.booEscalar(0, Redondeo::MitadPar, v)) return false;
        // The reader works in 64 bits, so "2147483648", with ten digits and past the short path,
        // is read correctly and refused here.
        if (v < INT32_MIN || v > INT32_MAX) return false;
        break;
    }
    default:
        return false;
    }
    lngResultado = static_cast<int32_t>(v);
    return true;
}

bool Variante::booCInt(int16_t& intResultado) const {
    int32_t v = 0;
    if (Tipo() == TipoVariante::Moneda) return curValor().booAEntero(intResultado);
    if (Tipo() == TipoVariante::Doble) {
        int64_t w = 0;
        if (!booDoubleAEntero(dblValor(), INT16_MIN, INT16_MAX, w)) return false;
        intResultado = static_cast<int16_t>(w);
        return true;
    }
    // The kinds not handled above go through booCLng and are then narrowed: the text "40000"
    // converts to 32 bits but fails here.
    if (!booCLng(v) || v < INT16_MIN || v > INT16_MAX) return false;
    intResultado = static_cast<int16_t>(v);
    return true;
}

bool Variante::booCDbl(double& dblResultado) const {
    switch (Tipo()) {
    case TipoVariante::Vacio:
        dblResultado = 0;
        return true;
    case TipoVariante::Entero:
        dblResultado = intValor();
        return true;
    case TipoVariante::Long:
        dblResultado = lngValor();
        return true;
    case TipoVariante::Doble:
        dblResultado = dblValor();
        return true;
    case TipoVariante::Moneda:
        dblResultado = curValor().dblAproximado();
        return true;
    case TipoVariante::Booleano:
        dblResultado = booValor() ? -1.0 : 0.0;
        return true;
    case TipoVariante::Fecha: {
        const FechaHora& f = std::get<FechaHora>(m_valor);
        if (!f.fecha.isValid()) return false;
        dblResultado = SerialDe(f.fecha, f.hora);
        return true;
    }
    case TipoVariante::Texto: {
        NumeroDecimal n;
        return Texto::booLeerNumero(*pTexto(), n) && n.booADouble(dblResultado);
    }
    default:
        return false;
    }
}

// The words are tried before the number reader, in both languages and in any case. Dates fall to
// the default and fail, although they have a serial.
bool Variante::booCBool(bool& booResultado) const {
    switch (Tipo()) {
    case TipoVariante::Vacio:
        booResultado = false;
        return true;
    case TipoVariante::Booleano:
        booResultado = booValor();
        return true;
    case TipoVariante::Entero:
        booResultado = intValor() != 0;
        return true;
    case TipoVariante::Long:
        booResultado = lngValor() != 0;
        return true;
    case TipoVariante::Doble:
        booResultado = dblValor() != 0.0;
        return true;
    case TipoVariante::Moneda:
        booResultado = !curValor().booEsCero();
        return true;
    case TipoVariante::Texto: {
        const QString s = Texto::Trim(*pTexto());
        if (s.compare(u"True", Qt::CaseInsensitive) == 0 ||
            s.compare(u"Verdadero", Qt::CaseInsensitive) == 0) {
            booResultado = true;
            return true;
        }
        if (s.compare(u"False", Qt::CaseInsensitive) == 0 || s.compare(u"Falso", Qt::CaseInsensitive) == 0) {
            booResultado = false;
            return true;
        }
        NumeroDecimal n;
        if (!Texto::booLeerNumero(s, n)) return false;
        booResultado = !n.booEsCero();
        return true;
    }
    default:
        return false;
    }
}

// Numbers and booleans are read as day serials through booCDbl: 2 gives 01/01/1900 and True, as
// -1, gives 29/12/1899. Empty fails here, even though booCDbl would turn it into 0.
bool Variante::booCDate(QDateTime& dtmResultado) const {
    switch (Tipo()) {
    case TipoVariante::Fecha: {
        const FechaHora& f = std::get<FechaHora>(m_valor);
        if (!f.fecha.isValid()) return false;
        dtmResultado = QDateTime(f.fecha, f.hora.isValid() ? f.hora : QTime(0, 0));
        return true;
    }
    case TipoVariante::Texto:
        return booLeerFechaTexto(*pTexto(), dtmResultado);
    case TipoVariante::Entero:
    case TipoVariante::Long:
    case TipoVariante::Doble:
    case TipoVariante::Moneda:
    case TipoVariante::Booleano: {
        double d = 0;
        return booCDbl(d) && booDesdeSerial(d, dtmResultado);
    }
    default:
        return false;
    }
}

// Drops the time of day without rounding, so 23:59 stays on its own day. A text holding a time
// alone gives 30/12/1899.
bool Variante::booCDate(QDate& datResultado) const {
    QDateTime d;
    if (!booCDate(d)) return false;
    datResultado = d.date();
    return true;
}

// The default stands in for a failed conversion, not for an empty result: Null gives strDefecto,
// but Empty gives "".
QString Variante::strCStr(const QString& strDefecto) const {
    QString s;
    return booCStr(s) ? s : strDefecto;
}

// Null, "abc" and a number too large all give the default, so it cannot show which of them
// occurred. Empty converts to 0 and does not take the default.
int32_t Variante::lngCLng(int32_t lngDefecto) const {
    int32_t v = 0;
    return booCLng(v) ? v : lngDefecto;
}

Moneda Variante::curCCur(Moneda curDefecto) const {
    Moneda v;
    return booCCur(v) ? v : curDefecto;
}

bool Variante::booIdentico(const Variante& otro) const {
    // Shared pointers compare by identity, the rest by value (NaN is never identical).
    return m_valor == otro.m_valor;
}

} // namespace Plataforma
