#pragma once
// A typed value, as the collections of the system hold them. The kind is a tag that is
// compared exactly: a 16-bit integer is no 32-bit integer, a double is no amount.
// Conversions are explicit (booCStr, booCLng, ...) and follow the platform's conversion
// rules, locale-free; they return false where the platform raised an error (Null, a
// text that is not a number, a value that does not fit). No QVariant anywhere.
//
// A nested collection and an object are held by shared pointer: copying the Variante
// shares the same collection or object, as object references did.
#include "Moneda.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>

namespace Plataforma {

class Coleccion;

// Base of objects that a Variante may carry by reference. Callers cast back with
// Variante::objComo<T>().
class ObjetoVariante {
public:
    virtual ~ObjetoVariante() = default;
};

// The values are the platform's VarType codes; Coleccion is an object to VarType (9).
enum class TipoVariante : int {
    Vacio = 0,
    Nulo = 1,
    Entero = 2, // 16-bit integer
    Long = 3,   // 32-bit integer
    Doble = 5,  // double
    Moneda = 6, // amount
    Fecha = 7,  // date and time of day
    Texto = 8,
    Objeto = 9,
    Booleano = 11,
    Coleccion = 109, // a nested collection; intVarType() gives 9
};

class Variante {
public:
    // Empty.
    Variante() = default;
    // Constructors by kind. Anything else (long, unsigned, char, float ...) does not compile,
    // so a value never takes a kind by accident.
    Variante(const QString& strValor) : m_valor(strValor) {}
    Variante(QString&& strValor) : m_valor(std::move(strValor)) {}
    Variante(const char* szValorUtf8) : m_valor(QString::fromUtf8(szValorUtf8)) {}
    Variante(QLatin1StringView strValor) : m_valor(QString(strValor)) {}
    Variante(QStringView strValor) : m_valor(strValor.toString()) {}
    Variante(int32_t lngValor) : m_valor(lngValor) {}
    Variante(int16_t intValor) : m_valor(intValor) {}
    Variante(bool booValor) : m_valor(booValor) {}
    Variante(double dblValor) : m_valor(dblValor) {}
    Variante(Moneda curValor) : m_valor(curValor) {}
    Variante(QDate datValor) : m_valor(FechaHora{datValor, QTime(0, 0)}) {}
    Variante(const QDateTime& datValor) : m_valor(FechaHora{datValor.date(), datValor.time()}) {}
    Variante(std::shared_ptr<Coleccion> colValor) : m_valor(std::move(colValor)) {}
    template <class T>
    requires std::derived_from<T, ObjetoVariante> Variante(std::shared_ptr<T> objValor)
        : m_valor(std::shared_ptr<ObjetoVariante>(std::move(objValor))) {}
    template <class T> Variante(T) = delete;

    static Variante Nulo() {
        Variante v;
        v.m_valor = NuloTag{};
        return v;
    }
    // A date with a time of day.
    static Variante FechaConHora(QDate datFecha, QTime timHora) {
        Variante v;
        v.m_valor = FechaHora{datFecha, timHora.isValid() ? timHora : QTime(0, 0)};
        return v;
    }
    // A fresh, empty nested collection.
    static Variante NuevaColeccion();

    TipoVariante Tipo() const;
    // The platform's VarType code (9 for a collection).
    int intVarType() const;
    // The platform's type name: "Empty", "Null", "Integer", "Long", "Double", "Currency",
    // "Date", "String", "Object", "Boolean", "Collection".
    QString strTypeName() const;
    bool booEs(TipoVariante tipo) const { return Tipo() == tipo; }
    bool booEsVacio() const { return std::holds_alternative<std::monostate>(m_valor); }
    bool booEsNulo() const { return std::holds_alternative<NuloTag>(m_valor); }
    // Long, Entero, Doble, Moneda (not Booleano, not a numeric text).
    bool booEsNumero() const;

    // Exact-kind reads: the value when the kind matches, the type's default otherwise
    // (empty text, 0, false, a null date, a null pointer). Never a conversion.
    QString strValor() const;
    int32_t lngValor() const;
    int16_t intValor() const;
    double dblValor() const;
    Moneda curValor() const;
    bool booValor() const;
    QDate datValor() const;
    QTime timValor() const;
    QDateTime dtmValor() const;
    std::shared_ptr<Coleccion> colValor() const;
    std::shared_ptr<ObjetoVariante> objValor() const;
    template <class T> std::shared_ptr<T> objComo() const { return std::dynamic_pointer_cast<T>(objValor()); }
    // Direct access to a held text (nullptr for another kind); no copy.
    const QString* pTexto() const { return std::get_if<QString>(&m_valor); }

    // Conversions by the platform's rules, locale-free. False (result untouched) where the
    // platform raised an error.
    //  booCStr: Empty "", numbers in their shortest form with "." ("12.5", "1E+20"),
    //           Moneda as Moneda::strTexto, Booleano "True"/"False", a date "dd/mm/yyyy"
    //           with " HH:MM:SS" when it has a time of day; Null, objects: false.
    //  booCLng / booCInt: numbers rounded half to even, texts read as numbers by the rules of
    //           Texto::booIsNumeric ("." decimals, blanks around, sign, exponent),
    //           Booleano True -1, Empty 0, a date its day serial (days since 30/12/1899);
    //           false for Null, objects, non-numeric texts and values that do not fit.
    //  booCCur: as booCLng into an amount rounded to 4 decimals half to even.
    //  booCDbl: any number, a numeric text, Booleano, Empty 0, a date's serial with the
    //           time as fraction.
    //  booCBool: numbers not 0 -> True; texts "True"/"False"/"Verdadero"/"Falso" (any case)
    //           or numeric; Empty False; false for Null, objects, other texts.
    //  booCDate: dates; texts "dd/mm/yyyy", "dd-mm-yyyy", "yyyy-mm-dd", "yyyymmdd", each
    //           optionally followed by " HH:MM[:SS]", or "HH:MM[:SS]" alone; numbers as day
    //           serials; false for anything else or an invalid date.
    bool booCStr(QString& strResultado) const;
    bool booCLng(int32_t& lngResultado) const;
    bool booCInt(int16_t& intResultado) const;
    bool booCCur(Moneda& curResultado) const;
    bool booCDbl(double& dblResultado) const;
    bool booCBool(bool& booResultado) const;
    bool booCDate(QDateTime& dtmResultado) const;
    bool booCDate(QDate& datResultado) const;

    // Convenience forms that give a default where the conversion fails.
    QString strCStr(const QString& strDefecto = QString()) const;
    int32_t lngCLng(int32_t lngDefecto = 0) const;
    Moneda curCCur(Moneda curDefecto = Moneda()) const;

    // Same kind and equal value; a collection or object by identity. Empty == Empty, Null == Null.
    bool booIdentico(const Variante& otro) const;
    friend bool operator==(const Variante& a, const Variante& b) { return a.booIdentico(b); }

private:
    struct NuloTag {
        bool operator==(const NuloTag&) const = default;
    };
    struct FechaHora {
        QDate fecha;
        QTime hora;
        bool operator==(const FechaHora&) const = default;
    };
    std::variant<std::monostate, NuloTag, int16_t, int32_t, double, Moneda, FechaHora, QString, bool,
                 std::shared_ptr<Coleccion>, std::shared_ptr<ObjetoVariante>>
        m_valor;
};

} // namespace Plataforma
