#pragma once
// The one rule of the values a working database holds, whatever road they come in by: a save of
// the record classes (and so an import), a NIF change, last year's recovery, the restore of a
// backup and the check of a database before it is backed up. A column's rule is its declared type
// (ValoresBD::ReglaValor); a value is judged as the column will hold it: a value about to be bound
// as the column's affinity will store it, a stored value as it is stored. What one road refuses,
// every other road refuses too, so no value gets in that a later restore would turn away.
//
//   ReglasValores reglas;                           // the caller's own: one database's tables
//   ValoresBD::ValorNoGrabable v;
//   if (!reglas.booComprobar(dtb, "PERSONAS", "NOMBRE", Variante(strNombre), v, error)) ...; // error
//   if (v.motivo != ValoresBD::MotivoValor::Ninguno)
//       ... ValoresGrabables::strMotivo(v, fnTexto) ...; // "tiene un texto de más de 40 caracteres (…)"
//
// A whole-number column also holds no more digits than the program's field that fills it declares
// (CifrasColumnas, read from the definitions database: the windows and the import go by the same
// definitions); without them, any whole number of 32 bits.
//
// The texts of the reasons are the messages 3 to 6 and 10 of group "CS" of the definitions database; the
// caller hands them in the user's language (fnTexto), the program's Spanish standing in for any it
// cannot give.
#include "PlantillaBD.h"
#include "ValoresBD.h"
#include "Variante.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ZJ05_GESBAS {

class BaseDatos;

namespace ValoresGrabables {

// The messages of group "CS" that tell why a value is refused: %1 the value (for the length, %1
// the length allowed and %2 the value).
constexpr int32_t lngMSG_TIPO = 3;
constexpr int32_t lngMSG_LONGITUD = 4;
constexpr int32_t lngMSG_CARACTER = 5;
constexpr int32_t lngMSG_IMPORTE = 6;
constexpr int32_t lngMSG_CIFRAS = 10; // %1 the digits allowed, %2 the value

// Why a value bound to a column of that rule would not be kept as it is. It is judged as the
// column's affinity stores it: a text bound to a whole-number or amount column becomes a number
// when it reads as one (SQLite's rule: blanks around it, a sign, digits, a point, an exponent) and
// stays a text otherwise; a number bound to a text column becomes its text. An amount bound as a
// text must, besides, read back as that very amount. Null and Empty are always let through.
ValoresBD::MotivoValor MotivoEnlazado(const ValoresBD::ReglaValor& regla, const QVariant& valor);
// The same for a text bound as it stands.
ValoresBD::MotivoValor MotivoEnlazado(const ValoresBD::ReglaValor& regla, const QString& strTexto);
// The same for a typed value, bound as ValoresBD::booValorSQL binds it (a collection cannot be).
ValoresBD::MotivoValor MotivoEnlazado(const ValoresBD::ReglaValor& regla, const Plataforma::Variante& valor);

// A value as a message shows it: at most 30 characters, control characters as "?".
QString strMostrable(const QString& strValor);

// The column whose value names a row in the messages: "NIF", else the first whose name holds
// "NIF", else the first.
QString strColumnaNif(const QStringList& columnas);

// The text with "%1", "%2" ... replaced by the parts, in one pass (a part that holds "%2" stays as
// it is).
QString strSustituir(const QString& strTexto, const QStringList& partes);

// The text of a message of group "CS" in the user's language, "%n" not yet replaced; empty when it
// cannot be had.
using FnTextoMensaje = std::function<QString(int32_t lngCodigo)>;

// Why the value was refused, in words, to follow the column's name: "tiene un texto de más de 40
// caracteres (…)". Null fnTexto, or one that gives nothing, the program's Spanish.
QString strMotivo(const ValoresBD::ValorNoGrabable& v, const FnTextoMensaje& fnTexto);

} // namespace ValoresGrabables

// The digits of the working database's whole-number columns, as the program's own fields declare
// them: each column that a connection maps (INTERFACES_BAS) to a whole-number property ("LNG") of
// the object definitions (OBJETOS, its NUM), the largest where several properties share a column; a
// column one of whose properties declares none has none.
class CifrasColumnas {
public:
    // Read from a definitions database.
    bool booLeer(BaseDatos& dtbDefiniciones, ErrorBD& error);
    // Read from the definitions database of that path, opened to read and closed again; an empty
    // path gives none.
    bool booLeer(const QString& strBDDefiniciones, ErrorBD& error);
    // 0 when the column has none.
    int32_t lngCifras(const QString& strTabla, const QString& strColumna) const;
    bool booVacias() const { return m_cifras.isEmpty(); }

private:
    QHash<QString, int32_t> m_cifras; // by "TABLE.COLUMN" upper-cased
};

// The rules of one table's columns, by the declared types of the database that holds it.
struct ReglasTabla {
    QString strTabla;
    std::vector<std::pair<QString, ValoresBD::ReglaValor>> columnas; // in the table's order
    QString strColumnaNif;
    // The rule of a column (its name compared without regard to case); null when the table has no
    // such column.
    const ValoresBD::ReglaValor* pRegla(const QString& strColumna) const;

    QHash<QString, int32_t> indices; // each column by its name as written and upper-cased
};

// The rules of the tables of one database, read as they are asked for. No state but its own: each
// caller keeps its object for as long as the database it read stays the same.
class ReglasValores {
public:
    ReglasValores() = default;
    // Every table of a design (the program's template, or a database's as read), with the digits of
    // its whole-number columns.
    explicit ReglasValores(const PlantillaBD& diseño, const CifrasColumnas& cifras = {});
    // The digits of the whole-number columns of the tables read from now on.
    void EstablecerCifras(const CifrasColumnas& cifras);

    // The rules of a table of the database (schema "main"), read now when not known yet; a table
    // the database does not have gives rules without columns. Null, with the error, when the
    // database cannot be read.
    const ReglasTabla* pTabla(BaseDatos& dtb, const QString& strTabla, ErrorBD& error);
    // Those already known; null when not.
    const ReglasTabla* pTabla(const QString& strTabla) const;

    // The check of one value for one column of one table: true once decided, v.motivo Ninguno when
    // the column keeps the value as it is; otherwise v says why (column, value shown, reason, rule;
    // the row's key left to the caller). A column the table does not have takes anything (its
    // statement fails by itself). False with the error when the database cannot be read.
    bool booComprobar(BaseDatos& dtb, const QString& strTabla, const QString& strColumna,
                      const Plataforma::Variante& valor, ValoresBD::ValorNoGrabable& v, ErrorBD& error);

    // The first row of strObjeto (a table, or a view over it, in schema strEsquema of dtb) whose
    // columns hold a value the rules of the table refuse; booEncontrado tells whether there is one,
    // v describes it with the row's NIF. Reads only.
    static bool booBuscar(BaseDatos& dtb, const QString& strEsquema, const QString& strObjeto,
                          const ReglasTabla& reglas, bool& booEncontrado, ValoresBD::ValorNoGrabable& v,
                          ErrorBD& error);

    // Everything read is forgotten (the database was replaced or its design changed).
    void Olvidar() { m_tablas.clear(); }

    // The rules of a table's columns, as declared.
    static ReglasTabla ReglasDe(const QString& strTabla,
                                const std::vector<std::pair<QString, QString>>& columnasYTipos,
                                const CifrasColumnas& cifras = {});

private:
    CifrasColumnas m_cifras;
    std::map<QString, ReglasTabla> m_tablas; // by upper-cased name; what it hands out stays in place
};

} // namespace ZJ05_GESBAS
