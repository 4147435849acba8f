/*
 * Judges whether a value bound to a column would be kept as it is, and holds the per-table rules
 * used for that. A value enters through booComprobar, which finds the table's rules (read from the
 * database once, then kept), picks the column's and passes both to MotivoEnlazado. That works out
 * what SQLite's affinity would make of the value and, shortcuts aside, leaves the verdict on
 * numbers and blobs to ValoresBD::MotivoDe. Digit limits are copied into the rules as these are
 * built, so CifrasColumnas must be loaded first, and EstablecerCifras drops the rules already
 * kept. strMotivo puts a refusal into words.
 */
#include "ValoresGrabables.h"

#include "BaseDatos.h"
#include "CodePage.h"
#include "MotorBD.h"
#include "ResultadoBD.h"

#include <QMetaType>

#include <cmath>
#include <limits>

#include <sqlite3.h>

namespace ZJ05_GESBAS {

using Plataforma::Variante;
using ValoresBD::MotivoValor;
using ValoresBD::ReglaValor;

namespace ValoresGrabables {

namespace {

// The blanks SQLite passes over around a number.
bool booBlanco(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool booDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// What a whole-number or amount column keeps of a text bound to it: the number it reads as, or the
// text itself (booNumero false). Whole numbers written without point or exponent that fit in 64
// bits stay whole; any other number is a double, whole again when it has no fraction and fits.
struct Numero {
    bool booNumero = false;
    bool booEntero = false;
    int64_t lngEntero = 0;
    // Left at 0 for a literal whole number such as "5", so lngEntero is the one to read whenever
    // booEntero is true.
    double dblReal = 0;
};

// Walks the text once by SQLite's number grammar and converts only if the walk ends exactly at the
// last non-blank character. " 12.50 " gives the double 12.5, "1e3" the whole number 1000, while
// "12 3" and "12a" stay texts.
Numero NumeroDeTexto(const QString& s) {
    Numero r;
    qsizetype i = 0, n = s.size();
    while (i < n && booBlanco(s.at(i)))
        ++i;
    while (n > i && booBlanco(s.at(n - 1)))
        --n;
    const qsizetype lngInicio = i;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) ++i;
    qsizetype lngDigitos = 0;
    while (i < n && booDigito(s.at(i))) {
        ++i;
        ++lngDigitos;
    }
    bool booLiteralEntero = true;
    if (i < n && s.at(i) == u'.') {
        booLiteralEntero = false;
        ++i;
        while (i < n && booDigito(s.at(i))) {
            ++i;
            ++lngDigitos;
        }
    }
    // Digits on both sides of the point count together, so ".5" is a number but "-" and "." are
    // not.
    if (lngDigitos == 0) return r;
    if (i < n && (s.at(i) == u'e' || s.at(i) == u'E')) {
        booLiteralEntero = false;
        ++i;
        if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) ++i;
        qsizetype lngExponente = 0;
        while (i < n && booDigito(s.at(i))) {
            ++i;
            ++lngExponente;
        }
        // An exponent mark without digits, as in "5e", makes the whole text no number; the 5 alone
        // is not taken.
        if (lngExponente == 0) return r;
    }
    if (i != n) return r;
    const QString strNumero = s.mid(lngInicio, n - lngInicio);
    r.booNumero = true;
    bool booBien = false;
    // A literal too long for 64 bits falls through to the double below: "9223372036854775808"
    // becomes 2^63, which the range test then keeps as a double.
    if (booLiteralEntero) {
        const qlonglong v = strNumero.toLongLong(&booBien);
        if (booBien) {
            r.booEntero = true;
            r.lngEntero = v;
            return r;
        }
    }
    r.dblReal = strNumero.toDouble(&booBien);
    if (!booBien) // beyond a double's range: infinite, as the engine reads it
        r.dblReal = strNumero.startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity();
    // Whole, within the 64 bits (both ends left out, as the engine does).
    if (std::isfinite(r.dblReal) && r.dblReal == std::trunc(r.dblReal) &&
        r.dblReal > -9.2233720368547748e18 && r.dblReal < 9.2233720368547748e18) {
        // The limit in the test above is the largest double under 2^63, so this cast cannot
        // overflow. "12.0" ends here as the whole number 12.
        r.booEntero = true;
        r.lngEntero = static_cast<int64_t>(r.dblReal);
    }
    return r;
}

// A plain amount as the program writes them ("-1234.5678": at most ten whole digits and four
// decimals): it reads as a number, is stored as one and reads back as itself.
bool booImporteLlano(const QString& s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && s.at(i) == u'-') ++i;
    const qsizetype lngEnteros = i;
    while (i < n && booDigito(s.at(i)))
        ++i;
    if (i == lngEnteros || i - lngEnteros > 10) return false;
    if (i == n) return true;
    if (s.at(i) != u'.') return false;
    const qsizetype lngDecimales = ++i;
    while (i < n && booDigito(s.at(i)))
        ++i;
    return i == n && i > lngDecimales && i - lngDecimales <= 4;
}

// A text as ValoresBD::MotivoDe judges a stored one, read as it stands (no copy for the many that
// are plain ASCII).
MotivoValor MotivoTexto(const ReglaValor& regla, const QString& s) {
    if (regla.tipo != ReglaValor::Tipo::Texto) return MotivoValor::Tipo;
    bool booAscii = true;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) return MotivoValor::Caracter;
        if (u >= 0x80) booAscii = false;
    }
    // Asked only when something from 0xA0 up was seen, since plain ASCII is representable in any
    // case.
    if (!booAscii && !Plataforma::booRepresentableAnsi(s)) return MotivoValor::Caracter;
    return regla.lngLongitud > 0 && s.size() > regla.lngLongitud ? MotivoValor::Longitud
                                                                 : MotivoValor::Ninguno;
}

// The number goes through the same function that judges stored values, so the 32-bit and digit
// limits are not repeated here.
MotivoValor MotivoEntero(const ReglaValor& regla, int64_t n) {
    return ValoresBD::MotivoDe(regla, SQLITE_INTEGER, nullptr, 0, n, 0.0);
}

// 5.0 is thus judged as the whole number 5, and a whole-number column can take it; 2.5 goes on as
// a floating-point value.
MotivoValor MotivoReal(const ReglaValor& regla, double d) {
    // A column of numeric affinity keeps a double without fraction as a whole number.
    if (std::isfinite(d) && d == std::trunc(d) && d > -9.2233720368547748e18 && d < 9.2233720368547748e18)
        return MotivoEntero(regla, static_cast<int64_t>(d));
    return ValoresBD::MotivoDe(regla, SQLITE_FLOAT, nullptr, 0, 0, d);
}

// A double as a text column keeps it: its 15 significant digits, ".0" after a whole one.
QString strTextoReal(double d) {
    QString s = QString::number(d, 'g', 15);
    if (std::isfinite(d) && !s.contains(u'.') && !s.contains(u'e')) s += QStringLiteral(".0");
    return s;
}

} // namespace

// Sorts the value by its Qt type into the storage class SQLite would receive, then judges what the
// column's affinity makes of it. For a text column, a number is first written out and its text
// measured: -42 needs three characters.
MotivoValor MotivoEnlazado(const ReglaValor& regla, const QVariant& valor) {
    if (!valor.isValid() || valor.isNull() || regla.tipo == ReglaValor::Tipo::Libre)
        return MotivoValor::Ninguno;
    const bool booTexto = regla.tipo == ReglaValor::Tipo::Texto;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qlonglong n = valor.toLongLong();
        return booTexto ? MotivoTexto(regla, QString::number(n)) : MotivoEntero(regla, n);
    }
    // Kept apart from the other integers because a value above the signed 64-bit maximum would not
    // survive toLongLong; for a numeric column it is judged as a double instead.
    case QMetaType::ULongLong: {
        const qulonglong n = valor.toULongLong();
        if (n > static_cast<qulonglong>(std::numeric_limits<qlonglong>::max()))
            return booTexto ? MotivoTexto(regla, QString::number(n))
                            : MotivoReal(regla, static_cast<double>(n));
        return booTexto ? MotivoTexto(regla, QString::number(n))
                        : MotivoEntero(regla, static_cast<qlonglong>(n));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        return booTexto ? MotivoTexto(regla, strTextoReal(d)) : MotivoReal(regla, d);
    }
    // Affinity never converts a blob, so its bytes are judged as they are. The pointer refers to b
    // and holds only during the call.
    case QMetaType::QByteArray: {
        const QByteArray b = valor.toByteArray();
        return ValoresBD::MotivoDe(regla, SQLITE_BLOB, reinterpret_cast<const unsigned char*>(b.constData()),
                                   static_cast<int>(b.size()), 0, 0.0);
    }
    default:
        break;
    }
    // The QString argument selects the text overload, so this does not call itself again.
    return MotivoEnlazado(regla, valor.toString());
}

// The order matters: free and text columns are settled without parsing, plain amounts by the
// shortcut, and only the rest is read as a number. "12.0" for a whole-number column is judged as
// 12.
MotivoValor MotivoEnlazado(const ReglaValor& regla, const QString& s) {
    if (regla.tipo == ReglaValor::Tipo::Libre) return MotivoValor::Ninguno;
    if (regla.tipo == ReglaValor::Tipo::Texto) return MotivoTexto(regla, s);
    if (regla.tipo == ReglaValor::Tipo::Importe && booImporteLlano(s)) return MotivoValor::Ninguno;
    const Numero n = NumeroDeTexto(s);
    // Affinity leaves such a text a text, and since the column is not of text here, MotivoTexto
    // answers Tipo.
    if (!n.booNumero) return MotivoTexto(regla, s);
    const MotivoValor m = n.booEntero ? MotivoEntero(regla, n.lngEntero) : MotivoReal(regla, n.dblReal);
    // An amount given with decimals must come back as the very amount given.
    if (m == MotivoValor::Ninguno && regla.tipo == ReglaValor::Tipo::Importe && !n.booEntero &&
        !ValoresBD::booImporteSeLeeIgual(s))
        return MotivoValor::Importe;
    return m;
}

// Other types are first turned into what would really be bound. A boolean becomes "S" or "N", so a
// whole-number column refuses it with Tipo while a one-character text column takes it.
MotivoValor MotivoEnlazado(const ReglaValor& regla, const Variante& valor) {
    // Texts, nearly every value bound, as they stand.
    if (valor.Tipo() == Plataforma::TipoVariante::Texto) return MotivoEnlazado(regla, valor.strValor());
    QVariant q;
    // What cannot be bound at all is refused with Tipo, except by a free column, which refuses
    // nothing.
    if (!ValoresBD::booValorSQL(valor, q))
        return regla.tipo == ReglaValor::Tipo::Libre ? MotivoValor::Ninguno : MotivoValor::Tipo;
    return MotivoEnlazado(regla, q);
}

// Cuts first and masks after, so only the characters shown are looked at. A text of 31 characters
// gives its first 30 and the ellipsis.
QString strMostrable(const QString& strValor) {
    constexpr qsizetype lngMAXIMO = 30;
    QString s = strValor.left(lngMAXIMO);
    for (QChar& c : s)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) c = u'?';
    return strValor.size() > lngMAXIMO ? s + QString::fromUtf8("…") : s;
}

// The exact name is sought through the whole list before any partial one, so a column "NIF" wins
// even behind an earlier one that merely contains it. An empty list gives an empty name.
QString strColumnaNif(const QStringList& columnas) {
    for (const QString& c : columnas)
        if (c.compare(QLatin1StringView("NIF"), Qt::CaseInsensitive) == 0) return c;
    for (const QString& c : columnas)
        if (c.contains(QLatin1StringView("NIF"), Qt::CaseInsensitive)) return c;
    return columnas.isEmpty() ? QString() : columnas.front();
}

QString strSustituir(const QString& strTexto, const QStringList& partes) {
    QString r;
    r.reserve(strTexto.size());
    for (qsizetype i = 0; i < strTexto.size(); ++i) {
        const QChar c = strTexto.at(i);
        // One digit is read after the sign, and -1 stands for no digit or the end of the text.
        // "%12" with one part gives that part followed by "2"; "%3" with two parts is copied
        // unchanged.
        const int n = i + 1 < strTexto.size() ? strTexto.at(i + 1).digitValue() : -1;
        if (c == u'%' && n >= 1 && n <= partes.size()) {
            r += partes.at(n - 1);
            ++i;
        } else {
            r += c;
        }
    }
    return r;
}

// Picks the message code, the Spanish fallback and the parts together, because their order must
// match the placeholders: for Longitud and Cifras the limit is %1 and the value %2, for the others
// the value is %1. Tipo and Ninguno keep the initial settings.
QString strMotivo(const ValoresBD::ValorNoGrabable& v, const FnTextoMensaje& fnTexto) {
    int32_t lngCodigo = lngMSG_TIPO;
    QString strDefecto = QStringLiteral("no tiene un dato de su tipo (%1)");
    QStringList partes{v.strValor};
    switch (v.motivo) {
    case MotivoValor::Longitud:
        lngCodigo = lngMSG_LONGITUD;
        strDefecto = QString::fromUtf8("tiene un texto de más de %1 caracteres (%2)");
        partes = QStringList{QString::number(v.regla.lngLongitud), v.strValor};
        break;
    case MotivoValor::Caracter:
        lngCodigo = lngMSG_CARACTER;
        strDefecto = QStringLiteral("tiene caracteres que el programa no admite (%1)");
        break;
    case MotivoValor::Importe:
        lngCodigo = lngMSG_IMPORTE;
        strDefecto = QStringLiteral("tiene un importe que no se guarda con exactitud (%1)");
        break;
    case MotivoValor::Cifras:
        lngCodigo = lngMSG_CIFRAS;
        strDefecto = QStringLiteral("tiene un número de más de %1 cifras (%2)");
        partes = QStringList{QString::number(v.regla.lngCifras), v.strValor};
        break;
    case MotivoValor::Tipo:
    case MotivoValor::Ninguno:
        break;
    }
    QString strTexto = fnTexto ? fnTexto(lngCodigo).trimmed() : QString();
    // Covers a missing function as well as one that returns nothing or only blanks.
    if (strTexto.isEmpty()) strTexto = strDefecto;
    return strSustituir(strTexto, partes);
}

} // namespace ValoresGrabables

// The pointer leads into columnas and is good only while that vector is left unchanged. Column
// "Nombre" is indexed as "Nombre" and "NOMBRE", so "nombre" is found on the second try.
const ReglaValor* ReglasTabla::pRegla(const QString& strColumna) const {
    // Nearly always asked for as it is written: then no upper-cased copy is made.
    auto it = indices.constFind(strColumna);
    if (it == indices.constEnd()) it = indices.constFind(strColumna.toUpper());
    return it == indices.constEnd() ? nullptr : &columnas[static_cast<size_t>(*it)].second;
}

// The query gives one row per column with the largest and smallest NUM of its properties, a
// missing NUM counting as 0 in the smallest.
bool CifrasColumnas::booLeer(BaseDatos& dtbDefiniciones, ErrorBD& error) {
    m_cifras.clear();
    // The definitions' names ignore case (their columns are NOCASE), so the join does too.
    auto r = dtbDefiniciones.AbrirResultado(
        QStringLiteral("SELECT upper(trim(i.TABLA)), upper(trim(i.CAMPO)), MAX(o.NUM), "
                       "MIN(COALESCE(o.NUM, 0)) FROM INTERFACES_BAS i JOIN OBJETOS o ON "
                       "o.OBJETO = i.OBJETO AND o.CAMPO = i.PROPIEDAD WHERE upper(trim(o.TIPO)) = 'LNG' "
                       "GROUP BY 1, 2"),
        error);
    if (!r) return false;
    while (!r->booEOF()) {
        const int32_t lngMinimo = r->strTexto(3).toInt();
        const int32_t lngMaximo = r->strTexto(2).toInt();
        // A smallest value of 0 means that some property sets no limit, so the column gets none.
        // NUM 4 and 6 give 6 digits; 4 and null give no entry.
        if (lngMinimo > 0 && lngMaximo > 0)
            m_cifras.insert(r->strTexto(0) + u'.' + r->strTexto(1), lngMaximo);
        if (!r->booMoverSiguiente(error)) {
            // A read that breaks off leaves no limits at all, rather than those of some columns
            // only.
            m_cifras.clear();
            return false;
        }
    }
    r->Cerrar();
    return true;
}

bool CifrasColumnas::booLeer(const QString& strBDDefiniciones, ErrorBD& error) {
    m_cifras.clear();
    // No definitions is a valid state and not an error: lngCifras then answers 0 for every column.
    if (strBDDefiniciones.trimmed().isEmpty()) return true;
    const auto dtb = MotorBD().AbrirBaseDatos(strBDDefiniciones, false, true, error);
    if (!dtb) return false;
    const bool booBien = booLeer(*dtb, error);
    dtb->Cerrar();
    return booBien;
}

// The key is trimmed and upper-cased like those built by the query in booLeer; change both
// together. The 0 given for an unknown column is also what ReglaValor takes as no digit limit.
int32_t CifrasColumnas::lngCifras(const QString& strTabla, const QString& strColumna) const {
    if (m_cifras.isEmpty()) return 0;
    return m_cifras.value(strTabla.trimmed().toUpper() + u'.' + strColumna.trimmed().toUpper(), 0);
}

// Each column is indexed by its position, taken before it is appended. Positions, unlike pointers,
// stay right when the vector grows or the structure is copied. Digits are looked up for
// whole-number columns only, so the others keep 0.
ReglasTabla ReglasValores::ReglasDe(const QString& strTabla,
                                    const std::vector<std::pair<QString, QString>>& columnasYTipos,
                                    const CifrasColumnas& cifras) {
    ReglasTabla r;
    r.strTabla = strTabla;
    QStringList nombres;
    for (const auto& [strColumna, strTipo] : columnasYTipos) {
        r.indices.insert(strColumna.toUpper(), static_cast<int32_t>(r.columnas.size()));
        r.indices.insert(strColumna, static_cast<int32_t>(r.columnas.size()));
        ReglaValor regla = ReglaValor::De(strTipo);
        if (regla.tipo == ReglaValor::Tipo::Entero) regla.lngCifras = cifras.lngCifras(strTabla, strColumna);
        r.columnas.emplace_back(strColumna, regla);
        nombres << strColumna;
    }
    r.strColumnaNif = ValoresGrabables::strColumnaNif(nombres);
    return r;
}

// The kept tables carry the old digits inside their rules, so they are dropped and read again on
// demand. Pointers obtained from pTabla before this call are no longer valid.
void ReglasValores::EstablecerCifras(const CifrasColumnas& cifras) {
    m_cifras = cifras;
    m_tablas.clear();
}

ReglasValores::ReglasValores(const PlantillaBD& diseño, const CifrasColumnas& cifras) : m_cifras(cifras) {
    for (const ObjetoBD& o : diseño.Objetos()) {
        if (o.clase != ClaseObjetoBD::Tabla) continue;
        std::vector<std::pair<QString, QString>> columnas;
        for (const ColumnaBD& c : o.columnas)
            columnas.emplace_back(c.strNombre, c.strTipo);
        m_tablas.insert_or_assign(o.strNombre.toUpper(), ReglasDe(o.strNombre, columnas, m_cifras));
    }
}

// Looks only among the tables already kept and never goes to the database.
const ReglasTabla* ReglasValores::pTabla(const QString& strTabla) const {
    const auto it = m_tablas.find(strTabla.toUpper());
    return it == m_tablas.end() ? nullptr : &it->second;
}

// Rules are stored only after all the columns were read, so a failed read leaves nothing behind
// and the next call tries again. A table without columns in the database is remembered too, until
// Olvidar or EstablecerCifras. The pointer survives later insertions because a std::map does not
// move its elements.
const ReglasTabla* ReglasValores::pTabla(BaseDatos& dtb, const QString& strTabla, ErrorBD& error) {
    if (const ReglasTabla* p = pTabla(strTabla)) return p;
    auto r =
        dtb.AbrirResultado(QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main') ORDER BY cid"),
                           {Variante(strTabla)}, error);
    if (!r) return nullptr;
    std::vector<std::pair<QString, QString>> columnas;
    while (!r->booEOF()) {
        columnas.emplace_back(r->strTexto(0), r->strTexto(1));
        if (!r->booMoverSiguiente(error)) return nullptr;
    }
    r->Cerrar();
    return &m_tablas.insert_or_assign(strTabla.toUpper(), ReglasDe(strTabla, columnas, m_cifras))
                .first->second;
}

// The return value tells whether a verdict was reached, not whether the value is good: a refused
// value also returns true, with v.motivo set.
bool ReglasValores::booComprobar(BaseDatos& dtb, const QString& strTabla, const QString& strColumna,
                                 const Variante& valor, ValoresBD::ValorNoGrabable& v, ErrorBD& error) {
    v = {};
    const ReglasTabla* t = pTabla(dtb, strTabla, error);
    if (!t) return false;
    const ReglaValor* regla = t->pRegla(strColumna);
    if (!regla) return true;
    v.motivo = ValoresGrabables::MotivoEnlazado(*regla, valor);
    if (v.motivo == MotivoValor::Ninguno) return true;
    v.regla = *regla;
    // Matches by address to recover the name as the table declares it, since the caller may have
    // written it in another case. The bindings must stay references, as copies would never match.
    for (const auto& [strNombre, r] : t->columnas)
        if (&r == regla) v.strColumna = strNombre;
    v.strValor =
        valor.booEsNulo() || valor.booEsVacio() ? QString() : ValoresGrabables::strMostrable(valor.strCStr());
    return true;
}

// A table without rules ends at once with nothing found and v untouched, so v is to be read only
// when booEncontrado is true.
bool ReglasValores::booBuscar(BaseDatos& dtb, const QString& strEsquema, const QString& strObjeto,
                              const ReglasTabla& reglas, bool& booEncontrado, ValoresBD::ValorNoGrabable& v,
                              ErrorBD& error) {
    booEncontrado = false;
    if (reglas.columnas.empty()) return true;
    return dtb.booBuscarValorNoGrabable(strEsquema, strObjeto, reglas.columnas, reglas.strColumnaNif,
                                        booEncontrado, v, error);
}

} // namespace ZJ05_GESBAS
