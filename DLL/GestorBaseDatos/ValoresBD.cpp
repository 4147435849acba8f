/*
 * Turns values between the program's Variante, the QVariant used with SQLite and their text, and
 * checks whether stored values fit their column's rule. Reading and writing are not mirror images:
 * booValorSQL turns amounts, booleans and dates into text, and Valor gives text back as text. For
 * the check, ReglaValor::De makes a rule from a declared type, MotivoDe tests one stored value
 * against a rule, and booBuscarValorNoGrabable applies MotivoDe across a table until a value
 * breaks its rule.
 */
#include "ValoresBD.h"

#include "BaseDatos.h"
#include "CodePage.h"
#include "Moneda.h"
#include "Texto.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <limits>

#include <sqlite3.h>

namespace ZJ05_GESBAS::ValoresBD {

using Plataforma::TipoVariante;
using Plataforma::Variante;

// An invalid or null value gives a null QString. Doubles take their text from Variante::strCStr
// and bytes are taken as UTF-8. The amount checks below read doubles through this same text, so a
// change here also changes which amounts they accept.
QString strTexto(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QString();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QString::number(valor.toLongLong());
    case QMetaType::Double:
        return Variante(valor.toDouble()).strCStr();
    case QMetaType::QByteArray:
        return QString::fromUtf8(valor.toByteArray());
    case QMetaType::QString:
        return valor.toString();
    default:
        return valor.toString();
    }
}

Variante Valor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return Variante::Nulo();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        const qlonglong n = valor.toLongLong();
        // SQLite integers have 64 bits: 2147483647 still fits an int32_t, while 2147483648 becomes
        // a double.
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return Variante(static_cast<int32_t>(n));
        return Variante(static_cast<double>(n));
    }
    case QMetaType::Double:
        return Variante(valor.toDouble());
    case QMetaType::QByteArray:
        return Variante(QString::fromUtf8(valor.toByteArray()));
    default:
        return Variante(valor.toString());
    }
}

// False means the value has no stored form: an invalid date or a type not listed. resultado is
// then left as it was.
bool booValorSQL(const Variante& valor, QVariant& resultado) {
    switch (valor.Tipo()) {
    case TipoVariante::Vacio:
    case TipoVariante::Nulo:
        resultado = QVariant(QMetaType::fromType<QString>());
        return true;
    case TipoVariante::Texto:
        resultado = valor.strValor();
        return true;
    case TipoVariante::Entero:
        resultado = static_cast<int>(valor.intValor());
        return true;
    case TipoVariante::Long:
        resultado = static_cast<int>(valor.lngValor());
        return true;
    case TipoVariante::Doble:
        resultado = valor.dblValor();
        return true;
    case TipoVariante::Moneda:
        resultado = valor.curValor().strTexto();
        return true;
    case TipoVariante::Booleano:
        resultado = valor.booValor() ? QStringLiteral("S") : QStringLiteral("N");
        return true;
    case TipoVariante::Fecha: {
        const QDate fecha = valor.datValor();
        if (!fecha.isValid()) return false;
        QString s = Plataforma::Texto::FormatoFecha(fecha, u"yyyy-mm-dd");
        const QTime hora = valor.timValor();
        // Midnight counts as no time: 5 March 2024 gives 2024-03-05, and the same day at 14:30
        // gives 2024-03-05 14:30:00.
        if (hora.isValid() && hora != QTime(0, 0))
            s += u' ' + Plataforma::Texto::FormatoHora(hora, u"hh:nn:ss");
        resultado = s;
        return true;
    }
    default:
        return false;
    }
}

// Tells whether an amount keeps its value after going through a double and being read again. Text
// that Moneda cannot read fails; an amount with no point passes straight away.
bool booImporteSeLeeIgual(const QString& strNumero) {
    const QString s = strNumero.trimmed();
    Plataforma::Moneda curOriginal;
    if (!Plataforma::Moneda::booDesdeTexto(s, curOriginal)) return false;
    if (!s.contains(u'.')) return true;
    // Up to 15 significant digits a decimal number survives the way through a double and back.
    qsizetype lngPrimera = -1, lngUltima = -1, lngDigitos = 0;
    // Positions count digits only, skipping sign and point, and the span runs from the first to
    // the last nonzero digit. In 0.050 both ends are at 2, the place of the 5. 123456789012.3456
    // runs from 0 to 15, which is 16 digits, so it has to be tried through the double.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!s.at(i).isDigit()) continue;
        if (s.at(i) != u'0') {
            if (lngPrimera < 0) lngPrimera = lngDigitos;
            lngUltima = lngDigitos;
        }
        ++lngDigitos;
    }
    if (lngPrimera < 0 || lngUltima - lngPrimera < 15) return true;
    bool booNumero = false;
    const double dbl = s.toDouble(&booNumero);
    if (!booNumero) return false;
    Plataforma::Moneda curLeido;
    return Plataforma::Moneda::booDesdeTexto(strTexto(QVariant(dbl)), curLeido) && curLeido == curOriginal;
}

} // namespace ZJ05_GESBAS::ValoresBD

namespace ZJ05_GESBAS::ValoresBD {

// Spaces and case do not matter: "text ( 40 )" is read as TEXT(40). An unrecognised type, or a
// length that is not a positive number, as in TEXT(0), leaves the rule as ReglaValor starts it.
ReglaValor ReglaValor::De(const QString& strTipoDeclarado) {
    QString t;
    for (QChar c : strTipoDeclarado)
        if (!c.isSpace()) t += c.toUpper();
    ReglaValor r;
    if (t == QLatin1StringView("INTEGER")) {
        r.tipo = Tipo::Entero;
    } else if (t == QLatin1StringView("NUMERIC")) {
        r.tipo = Tipo::Importe;
    } else if (t == QLatin1StringView("TEXT")) {
        r.tipo = Tipo::Texto;
    } else if (t.startsWith(QLatin1StringView("TEXT(")) && t.endsWith(u')')) {
        bool booNumero = false;
        // Drops the 5 characters of "TEXT(" and the closing bracket: TEXT(40) is 8 long, so 2
        // characters are taken from position 5.
        const int n = t.mid(5, t.size() - 6).toInt(&booNumero);
        if (booNumero && n > 0) {
            r.tipo = Tipo::Texto;
            r.lngLongitud = n;
        }
    }
    return r;
}

// Gives the first reason found, so the order of the checks matters: a text that is too long and
// also holds a control character gives Caracter, not Longitud. A NULL passes under any rule.
// pBytes is read only for a text, lngEntero for an integer and dblReal for a float, so the caller
// may pass zeros for the rest.
MotivoValor MotivoDe(const ReglaValor& regla, int lngClase, const unsigned char* pBytes, int lngBytes,
                     int64_t lngEntero, double dblReal) {
    if (lngClase == SQLITE_NULL || regla.tipo == ReglaValor::Tipo::Libre) return MotivoValor::Ninguno;
    const auto booControl = [](char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); };
    switch (regla.tipo) {
    case ReglaValor::Tipo::Texto: {
        if (lngClase != SQLITE_TEXT) return MotivoValor::Tipo;
        // Nearly every text is plain ASCII: its bytes are its characters. A NUL inside is a
        // control character too (the engine's length stops at it, its bytes do not).
        bool booAscii = true;
        for (int i = 0; i < lngBytes && booAscii; ++i) {
            if (pBytes[i] >= 0x80)
                booAscii = false;
            else if (booControl(pBytes[i]))
                return MotivoValor::Caracter;
        }
        if (booAscii)
            return regla.lngLongitud > 0 && lngBytes > regla.lngLongitud ? MotivoValor::Longitud
                                                                         : MotivoValor::Ninguno;
        // Bytes that are no UTF-8 come out as U+FFFD, which the code page does not hold.
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(pBytes), lngBytes);
        // Scanned again because the first loop stops at the first byte of 0x80 or more, and
        // because U+0080 to U+009F can be recognised only once decoded.
        for (QChar c : s)
            if (booControl(c.unicode())) return MotivoValor::Caracter;
        if (!Plataforma::booRepresentableAnsi(s)) return MotivoValor::Caracter;
        // The length counts UTF-16 units, not bytes: AÑO has 4 bytes but passes a limit of 3.
        return regla.lngLongitud > 0 && s.size() > regla.lngLongitud ? MotivoValor::Longitud
                                                                     : MotivoValor::Ninguno;
    }
    case ReglaValor::Tipo::Entero:
        if (lngClase != SQLITE_INTEGER || lngEntero < std::numeric_limits<int32_t>::min() ||
            lngEntero > std::numeric_limits<int32_t>::max())
            return MotivoValor::Tipo;
        // Three digits give a limit of 1000, so -999 to 999 pass and 1000 gives Cifras. From 10
        // digits on, the 32-bit range already checked is the narrower limit.
        if (regla.lngCifras > 0 && regla.lngCifras < 10) {
            int64_t lngTope = 1;
            for (int32_t i = 0; i < regla.lngCifras; ++i)
                lngTope *= 10;
            if (lngEntero >= lngTope || lngEntero <= -lngTope) return MotivoValor::Cifras;
        }
        return MotivoValor::Ninguno;
    case ReglaValor::Tipo::Importe: {
        Plataforma::Moneda cur;
        if (lngClase == SQLITE_INTEGER)
            return Plataforma::Moneda::booDesdeTexto(QString::number(lngEntero), cur) ? MotivoValor::Ninguno
                                                                                      : MotivoValor::Importe;
        // Only floats go on from here. 12.34 becomes 123400 and divides back to itself, so it
        // passes; 1.23456 becomes 12346, comes back as 1.2346 and gives Importe.
        if (lngClase != SQLITE_FLOAT) return MotivoValor::Tipo;
        // Below ten thousand million a double reads as an amount of at most four decimals exactly
        // when the nearest double to its ten-thousandths is itself (each within 2^53, the division
        // rounded once); such an amount has fewer than 15 significant digits. The texts are made
        // only for the others.
        if (std::fabs(dblReal) < 1e10)
            return static_cast<double>(std::llround(dblReal * 10000.0)) / 10000.0 == dblReal
                       ? MotivoValor::Ninguno
                       : MotivoValor::Importe;
        // As the program reads it, and as a save would write it again.
        if (!Plataforma::Moneda::booDesdeTexto(strTexto(QVariant(dblReal)), cur) ||
            !booImporteSeLeeIgual(cur.strTexto()))
            return MotivoValor::Importe;
        return MotivoValor::Ninguno;
    }
    case ReglaValor::Tipo::Libre:
        break;
    }
    return MotivoValor::Ninguno;
}

namespace {

// A value as a message may show it: at most 30 characters, control characters as "?".
QString strMostrable(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(st, i), 'g', 17);
    case SQLITE_BLOB:
        return QStringLiteral("(%1 bytes)").arg(sqlite3_column_bytes(st, i));
    default:
        break;
    }
    constexpr qsizetype lngMAXIMO = 30;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    const int n = sqlite3_column_bytes(st, i);
    // A UTF-8 character takes at most 4 bytes, so 120 bytes are enough for 30 characters and a
    // huge text is not decoded whole. A sequence cut at the end falls after the 30th character and
    // is truncated away.
    QString s = QString::fromUtf8(p, std::min(n, 4 * static_cast<int>(lngMAXIMO)));
    const bool booCorto = s.size() > lngMAXIMO || n > 4 * lngMAXIMO;
    s.truncate(lngMAXIMO);
    for (QChar& c : s)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) c = u'?';
    return booCorto ? s + QString::fromUtf8("…") : s;
}

// Doubles the quotes inside, so a name such as a"b stays one identifier: "a""b".
QString strIdentificador(const QString& s) {
    QString r = s;
    r.replace(u'"', QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

} // namespace

} // namespace ZJ05_GESBAS::ValoresBD

namespace ZJ05_GESBAS {

// Reads row by row and stops at the first value that MotivoDe objects to; valor is written only
// then. Finding nothing returns true with booEncontrado false, as does an empty column list.
bool BaseDatos::booBuscarValorNoGrabable(
    const QString& strEsquema, const QString& strTabla,
    const std::vector<std::pair<QString, ValoresBD::ReglaValor>>& columnas, const QString& strColumnaClave,
    bool& booEncontrado, ValoresBD::ValorNoGrabable& valor, ErrorBD& error) {
    error.Limpiar();
    booEncontrado = false;
    if (!booDisponible(error)) return false;
    if (columnas.empty()) return true;
    QString strSQL = QStringLiteral("SELECT ") + ValoresBD::strIdentificador(strColumnaClave);
    for (const auto& c : columnas)
        strSQL += QStringLiteral(", ") + ValoresBD::strIdentificador(c.first);
    strSQL += QStringLiteral(" FROM ") + ValoresBD::strIdentificador(strEsquema) + u'.' +
              ValoresBD::strIdentificador(strTabla);
    sqlite3_stmt* st = nullptr;
    const QByteArray bytSQL = strSQL.toUtf8();
    if (sqlite3_prepare_v2(m_h, bytSQL.constData(), static_cast<int>(bytSQL.size()), &st, nullptr) !=
        SQLITE_OK) {
        error = ErrorDe(sqlite3_extended_errcode(m_h), QString::fromUtf8(sqlite3_errmsg(m_h)), strSQL, {});
        sqlite3_finalize(st);
        return false;
    }
    int r;
    // booEncontrado is tested first, so after a find no further row is stepped and r is not looked
    // at again.
    while (!booEncontrado && (r = sqlite3_step(st)) == SQLITE_ROW) {
        for (size_t i = 0; i < columnas.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            // The type is read before the value, since a conversion could change it, and the text
            // pointer before its byte count. Column 0 is the key, so checked column i sits at i +
            // 1.
            const int lngClase = sqlite3_column_type(st, k);
            const auto* p = lngClase == SQLITE_TEXT ? sqlite3_column_text(st, k) : nullptr;
            const ValoresBD::MotivoValor m =
                ValoresBD::MotivoDe(columnas[i].second, lngClase, p, p ? sqlite3_column_bytes(st, k) : 0,
                                    lngClase == SQLITE_INTEGER ? sqlite3_column_int64(st, k) : 0,
                                    lngClase == SQLITE_FLOAT ? sqlite3_column_double(st, k) : 0.0);
            if (m == ValoresBD::MotivoValor::Ninguno) continue;
            booEncontrado = true;
            valor.strColumna = columnas[i].first;
            valor.regla = columnas[i].second;
            valor.motivo = m;
            valor.strClave = ValoresBD::strMostrable(st, 0);
            valor.strValor = ValoresBD::strMostrable(st, k);
            break;
        }
    }
    if (!booEncontrado && r != SQLITE_DONE) {
        // The error is read before sqlite3_finalize, which may change what the connection reports.
        error = ErrorDe(sqlite3_extended_errcode(m_h), QString::fromUtf8(sqlite3_errmsg(m_h)), strSQL, {});
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    return true;
}

} // namespace ZJ05_GESBAS
