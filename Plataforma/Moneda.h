#pragma once
// The amount type: a signed 64-bit count of ten-thousandths (four fixed decimals).
// Never a double: every operation is exact integer arithmetic, and every operation that
// could leave the range of the type is a bool-returning `boo...` that refuses the
// overflow and leaves its result untouched.
//
// Rounding rules:
//  - Arithmetic whose exact result has more than four decimals (products, quotients,
//    conversions from doubles and long texts) rounds half to even by default, as the
//    platform's own currency arithmetic did; a caller may ask for half away from zero.
//  - booRedondear rounds to 0..4 decimals half away from zero (the amount rule of the
//    system); booRedondearPar rounds half to even (the rule of integer conversions).
//  - Conversions to integers (booALong, booAEntero, booAEntero64) round half to even.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>

namespace Plataforma {

enum class Redondeo {
    MitadPar,         // half to even (2.5 -> 2, 3.5 -> 4)
    MitadLejosDeCero, // half away from zero (2.5 -> 3, -2.5 -> -3)
};

class Moneda;

// A decimal number read from a text, exactly: the value is 0.strDigitos x 10^lngExponente
// with the sign of booNegativo ("-12.5" is digits "125", exponent 2). strDigitos holds
// ASCII digits only; leading zeros may be present; an empty strDigitos is zero.
struct NumeroDecimal {
    bool booNegativo = false;
    QString strDigitos;
    int64_t lngExponente = 0;

    bool booEsCero() const;
    // The value rounded to intDecimales (0..18) decimals by modo and scaled by
    // 10^intDecimales; false when it does not fit in 64 bits.
    bool booEscalar(int intDecimales, Redondeo modo, int64_t& lngResultado) const;
    // As an amount (four decimals); false when it does not fit.
    bool booAMoneda(Moneda& curResultado, Redondeo modo = Redondeo::MitadPar) const;
    // The nearest double; false on overflow (underflow gives 0).
    bool booADouble(double& dblResultado) const;
};

// How booLeerNumeroDecimal reads a number.
enum class ExponenteNumero {
    Ninguno, // no exponent
    E,       // "E" or "e", optional sign, digits
    EoD,     // also "D" or "d" (the platform's Val)
};
struct OpcionesLecturaNumero {
    // False: only blanks (U+0020) before and after the number, none inside it.
    // True: blanks, tabs and line feeds are skipped wherever they stand ("- 1 2.5" is -12.5).
    bool booBlancosInteriores = false;
    // False: the whole text must be the number. True: the number formed by the text's
    // leading characters; reading stops at the first other one ("12abc" is 12), and an
    // exponent marker without digits is not part of the number ("1e" is 1).
    bool booSoloInicio = false;
    ExponenteNumero exponente = ExponenteNumero::Ninguno;
    // Most digits allowed after the "."; below 0: any number.
    int intMaxDecimales = -1;
};

// The one scanner of decimal texts: an optional "+" or "-", digits with at most one "."
// (at least one digit, on either side of it), an optional exponent as the options say.
// The result has no leading zeros in strDigitos. False, with numero untouched, when the
// text holds no number as the options ask.
bool booLeerNumeroDecimal(QStringView strTexto, const OpcionesLecturaNumero& opciones, NumeroDecimal& numero);

class Moneda {
public:
    static constexpr int64_t ESCALA = 10000;
    static constexpr int64_t MAXIMO_DIEZMILESIMAS = INT64_MAX; //  922337203685477.5807
    static constexpr int64_t MINIMO_DIEZMILESIMAS = INT64_MIN; // -922337203685477.5808

    constexpr Moneda() = default;

    // From a raw count of ten-thousandths: 12345 is 1.2345.
    static constexpr Moneda DesdeDiezmilesimas(int64_t lngDiezmilesimas) {
        Moneda m;
        m.m_valor = lngDiezmilesimas;
        return m;
    }
    // From a whole number of units; a 32-bit integer always fits.
    static constexpr Moneda DesdeEntero(int32_t lngUnidades) {
        return DesdeDiezmilesimas(static_cast<int64_t>(lngUnidades) * ESCALA);
    }
    // From a 64-bit whole number of units; false when it does not fit.
    static bool booDesdeEntero(int64_t lngUnidades, Moneda& curResultado);
    // From a double, rounded to four decimals by the given rule. The double is read by its
    // shortest round-trip decimal text, so 0.1 is 0.1000 and not 0.09999...; false for NaN,
    // infinities and values beyond the range.
    static bool booDesdeDouble(double dblValor, Moneda& curResultado, Redondeo modo = Redondeo::MitadPar);

    static constexpr Moneda Maximo() { return DesdeDiezmilesimas(MAXIMO_DIEZMILESIMAS); }
    static constexpr Moneda Minimo() { return DesdeDiezmilesimas(MINIMO_DIEZMILESIMAS); }
    static constexpr Moneda Cero() { return Moneda(); }

    constexpr int64_t lngDiezmilesimas() const { return m_valor; }
    constexpr bool booEsCero() const { return m_valor == 0; }
    constexpr bool booEsNegativo() const { return m_valor < 0; }
    // -1, 0 or 1.
    constexpr int intSigno() const { return (m_valor > 0) - (m_valor < 0); }

    constexpr friend bool operator==(Moneda a, Moneda b) = default;
    constexpr friend std::strong_ordering operator<=>(Moneda a, Moneda b) = default;

    // Checked arithmetic: false on overflow (or division by zero); the result is then untouched.
    bool booSumar(Moneda curOtro, Moneda& curResultado) const;
    bool booRestar(Moneda curOtro, Moneda& curResultado) const;
    bool booNegar(Moneda& curResultado) const;
    bool booAbsoluto(Moneda& curResultado) const;
    // In place: *this += / -= curOtro; unchanged and false on overflow.
    bool booAcumular(Moneda curOtro);
    bool booDescontar(Moneda curOtro);
    bool booMultiplicar(int64_t lngFactor, Moneda& curResultado) const;
    bool booMultiplicar(Moneda curFactor, Moneda& curResultado, Redondeo modo = Redondeo::MitadPar) const;
    bool booDividir(int64_t lngDivisor, Moneda& curResultado, Redondeo modo = Redondeo::MitadPar) const;
    bool booDividir(Moneda curDivisor, Moneda& curResultado, Redondeo modo = Redondeo::MitadPar) const;

    // Rounding to 0..4 decimals (values outside are clamped to 0..4). Rounding can carry
    // beyond the maximum (Maximo() to 0 decimals), so these can fail.
    bool booRedondear(int intDecimales, Moneda& curResultado) const;    // half away from zero
    bool booRedondearPar(int intDecimales, Moneda& curResultado) const; // half to even
    bool booRedondearModo(int intDecimales, Redondeo modo, Moneda& curResultado) const;
    // Cuts the decimals beyond intDecimales (toward zero); never overflows.
    Moneda Truncar(int intDecimales = 0) const;

    // Whole units, half to even; false when the result does not fit the target.
    bool booALong(int32_t& lngResultado) const;
    bool booAEntero(int16_t& intResultado) const;
    void AEntero64(int64_t& lngResultado) const; // always fits
    // Whole units toward zero, and the four decimal digits as a count 0..9999.
    int64_t lngParteEntera() const { return m_valor / ESCALA; }
    int32_t lngParteDecimal() const {
        return static_cast<int32_t>((m_valor < 0 ? -(m_valor % ESCALA) : m_valor % ESCALA));
    }
    // The nearest double; only for a caller that itself needs a double (a ratio, a scale).
    double dblAproximado() const;

    // Locale-free texts: "-" for negatives, "." before the decimals, no separators.
    // strTexto: shortest form, trailing zero decimals dropped: "1234.5", "-0.0001", "0".
    QString strTexto() const;
    // strTextoFijo: exactly intDecimales decimals (clamped 0..4), rounded half away from
    // zero; never fails (the rounding is done in wider arithmetic): "1234.50", "-3".
    QString strTextoFijo(int intDecimales = 4) const;

    // Canonical parse: optional blanks around, optional "+" or "-", digits (any number of
    // leading zeros), optionally "." and up to four decimal digits; at least one digit.
    // False for anything else or a value out of range.
    static bool booDesdeTexto(QStringView strTexto, Moneda& curResultado);
    // As booDesdeTexto, but any number of decimals is accepted and rounded to four by modo.
    static bool booDesdeTextoRedondeado(QStringView strTexto, Moneda& curResultado,
                                        Redondeo modo = Redondeo::MitadPar);
    // From decimal digit texts already split: sign, integer digits, decimal digits. Empty
    // digit texts count as 0; only ASCII digits accepted; decimals beyond four are rounded by modo.
    static bool booDesdePartes(bool booNegativo, QStringView strEnteros, QStringView strDecimales,
                               Moneda& curResultado, Redondeo modo = Redondeo::MitadPar);

private:
    int64_t m_valor = 0;
};

} // namespace Plataforma
