/*
 * Turns an amount into screen or database text and a screen text back into an amount. On the way
 * in, a text is split into sign, integer digits and decimal digits, joined into a count of
 * ten-thousandths and rounded; on the way out, the amount is rounded first and then written, so
 * the digits shown are the rounded ones. Limits are checked on an unsigned magnitude with the sign
 * held apart, which lets the lowest amount pass without overflow. No state is kept between calls.
 * A failure shows a box and gives 0 as the result.
 */
#include "FuncConversionYColecciones.h"

#include "Dialogos.h"
#include "Texto.h"

#include <algorithm>
#include <limits>

namespace FuncConversionYColecciones {

using Plataforma::Moneda;

namespace {

namespace T = Plataforma::Texto;

const QString strERROR_DESBORDAMIENTO = QStringLiteral("Desbordamiento");
const QString strERROR_TIPOS = QStringLiteral("No coinciden los tipos");

// The largest whole number of units an amount holds (922337203685477).
constexpr int64_t lngMAX_UNIDADES = std::numeric_limits<int64_t>::max() / Moneda::ESCALA;

void MostrarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, strTitulo);
}

void AvisarDesbordamiento(AvisoImporte aviso) {
    if (aviso == AvisoImporte::ImporteDemasiadoGrande)
        MostrarError(strMSG_IMPORTE_DEMASIADO_GRANDE, QString());
    else
        MostrarError(strERROR_DESBORDAMIENTO, QStringLiteral("Formar Currency"));
}

// ASCII digits only, because LeerUnidades takes a digit's value by subtracting "0"; QChar::isDigit
// would also let in digits of other scripts.
bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The clamp comes before the narrowing: 65536 gives 4, where a cast first would wrap it to 0.
int16_t intDecimalesValidos(int32_t lngDecimales) {
    return static_cast<int16_t>(std::clamp(lngDecimales, 0, 4));
}

enum class Lectura { Bien, NoNumero, Desborde };

// A digit text read as a whole number of units that an amount can hold.
Lectura LeerUnidades(QStringView s, int64_t& lngUnidades) {
    lngUnidades = 0;
    if (s.isEmpty()) return Lectura::NoNumero;
    for (QChar c : s)
        if (!booEsDigito(c)) return Lectura::NoNumero;
    // Leading zeros do not count toward the length limit, and the last digit is kept, so "000"
    // reads as 0.
    qsizetype i = 0;
    while (i < s.size() - 1 && s[i] == u'0')
        ++i;
    // The limit has fifteen digits, so a sixteenth settles it, and fifteen digits cannot overflow
    // the accumulation below.
    if (s.size() - i > 15) return Lectura::Desborde;
    int64_t n = 0;
    for (; i < s.size(); ++i)
        n = n * 10 + (s[i].unicode() - u'0');
    // 999999999999999 passes the length test but not this one; beyond the limit the product with
    // ESCALA in curFormarCurrency would overflow.
    if (n > lngMAX_UNIDADES) return Lectura::Desborde;
    lngUnidades = n;
    return Lectura::Bien;
}

// Magnitude of an amount in ten-thousandths; the minimum's magnitude (2^63) fits unsigned.
uint64_t Magnitud(int64_t v) {
    // Negating the lowest value as a signed number would overflow; the unsigned subtraction wraps
    // to 2^63.
    return v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// The amount written "#0.0000" with "," as its decimal mark.
QString strEscribirCuatroDecimales(Moneda cur) {
    const int64_t v = cur.lngDiezmilesimas();
    const uint64_t m = Magnitud(v);
    QString s;
    if (v < 0) s += u'-';
    s += QString::number(m / 10000u);
    s += u',';
    // Padding to four digits keeps the place value: 10005 becomes "1,0005", not "1,5".
    s += QStringLiteral("%1").arg(static_cast<qulonglong>(m % 10000u), 4, 10, QChar(u'0'));
    return s;
}

} // namespace

QString strSeparadorDecimal() {
    // Nothing in the system assigns another separator, so its first reading always gives ",".
    return QStringLiteral(",");
}

QString strSeparadorMiles() {
    return strSeparadorDecimal() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

void SepararNumeroEnPartes(const QString& strNumero, const QString& strSeparador, QString& strSigno,
                           QString& strEnteros, QString& strDecimales, int16_t intMaxDecimales) {
    QString strTexto = T::Trim(strNumero);
    QString strS, strE, strD;
    bool booDecimales = false;
    if (!strTexto.isEmpty() && (strTexto.front() == u'-' || strTexto.front() == u'+')) {
        strS = strTexto.front();
        strTexto[0] = u' ';
    }
    // A separator that is empty or longer than one character never starts the decimals: all digits
    // then go to the integer part.
    const bool booSeparadorSimple = strSeparador.size() == 1;
    // "-1.234,5" with "," gives "-", "1234" and "5"; a second separator changes nothing, so
    // "1,2,3" gives "1" and "23".
    for (QChar c : std::as_const(strTexto)) {
        if (booEsDigito(c))
            (booDecimales ? strD : strE) += c;
        else if (booSeparadorSimple && c == strSeparador.front())
            booDecimales = true;
    }
    if (strS == QLatin1String("+")) strS.clear();
    if (strE.isEmpty()) strE = QStringLiteral("0");
    if (strD.isEmpty()) strD = QStringLiteral("0");
    if (intMaxDecimales > 0 && strD.size() > intMaxDecimales) strD.truncate(intMaxDecimales);
    strSigno = strS;
    strEnteros = strE;
    strDecimales = strD;
}

QString strPonerSeparadoresMiles(const QString& strTexto) {
    QString strDigitos = T::Trim(strTexto);
    bool booNegativo = false;
    if (strDigitos.startsWith(u'+')) {
        strDigitos.remove(0, 1);
    } else if (strDigitos.startsWith(u'-')) {
        strDigitos.remove(0, 1);
        booNegativo = true;
    }
    strDigitos = T::Trim(strDigitos);
    if (strDigitos.isEmpty()) return {};

    const QString strMiles = strSeparadorMiles();
    const qsizetype n = strDigitos.size();
    QString strResultado;
    strResultado.reserve(n + n / 3 + 1);
    // The first group takes what the groups of three from the right leave over.
    const qsizetype lngPrimero = n % 3 == 0 ? 3 : n % 3;
    strResultado += QStringView(strDigitos).first(lngPrimero);
    // What remains is a multiple of three, so each slice is whole: "1234567" gives "1", then "234"
    // and "567".
    for (qsizetype i = lngPrimero; i < n; i += 3) {
        strResultado += strMiles;
        strResultado += QStringView(strDigitos).sliced(i, 3);
    }
    // The sign goes in front: a "-" behind the digits would read back as a positive amount.
    if (booNegativo) strResultado.prepend(u'-');
    return strResultado;
}

Moneda curFormarCurrency(const QString& strSigno, const QString& strEnteros, const QString& strDecimales,
                         AvisoImporte aviso) {
    const QString strS = T::Trim(strSigno);
    const QString strE = T::Trim(strEnteros);
    const QString strD = T::Trim(strDecimales);
    const QString strTitulo = QStringLiteral("Formar Currency");

    int64_t lngEntero = 0;
    if (!strE.isEmpty()) {
        int64_t lngUnidades = 0;
        switch (LeerUnidades(strE, lngUnidades)) {
        case Lectura::Bien:
            lngEntero = lngUnidades * Moneda::ESCALA;
            break;
        case Lectura::NoNumero:
            MostrarError(strERROR_TIPOS, strTitulo);
            return Moneda();
        // A part that does not fit leaves the whole amount at 0: never a plausible wrong value.
        case Lectura::Desborde:
            AvisarDesbordamiento(aviso);
            return Moneda();
        }
    }

    int64_t lngFraccion = 0;
    if (!strD.isEmpty()) {
        int64_t lngUnidades = 0;
        switch (LeerUnidades(strD, lngUnidades)) {
        case Lectura::Bien:
            break;
        case Lectura::NoNumero:
            MostrarError(strERROR_TIPOS, strTitulo);
            return Moneda();
        case Lectura::Desborde:
            AvisarDesbordamiento(aviso);
            return Moneda();
        }
        // Divided by ten once per digit, each quotient to the nearest ten-thousandth (exact for
        // up to four digits, the only case the system produces).
        lngFraccion = lngUnidades * Moneda::ESCALA;
        // Counting the characters of strD, leading zeros included, sets the place value: "05" goes
        // 50000, 5000, 500, which is 0.05, while "5" stops at 5000, which is 0.5.
        for (qsizetype i = 0; i < strD.size() && lngFraccion != 0; ++i)
            lngFraccion = (lngFraccion + 5) / 10;
    }

    // The sum is a magnitude: a negative amount reaches one ten-thousandth further (the minimum).
    const bool booNegativo = strS == QLatin1String("-");
    // Added unsigned, since the sum can pass the signed maximum: "922337203685477" with "5807" is
    // exactly the maximum, and with "5808" it fits as a negative amount alone.
    const uint64_t lngSuma = static_cast<uint64_t>(lngEntero) + static_cast<uint64_t>(lngFraccion);
    const uint64_t lngLimite =
        booNegativo ? uint64_t(1) << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (lngSuma > lngLimite) {
        AvisarDesbordamiento(aviso);
        return Moneda();
    }
    return Moneda::DesdeDiezmilesimas(booNegativo ? static_cast<int64_t>(uint64_t(0) - lngSuma)
                                                  : static_cast<int64_t>(lngSuma));
}

Moneda curRedondear(Moneda curImporte, int16_t intDecimales) {
    const int64_t v = curImporte.lngDiezmilesimas();
    if (v == 0) return Moneda();
    const bool booNegativo = v < 0;
    uint64_t m = Magnitud(v);
    const int n = std::clamp<int>(intDecimales, 0, 4);
    // Four decimals drop nothing, and the unit would be 1, making lngUnidad / 10 a division by
    // zero.
    if (n < 4) {
        uint64_t lngUnidad = 1;
        for (int i = n; i < 4; ++i)
            lngUnidad *= 10;
        // The first dropped digit decides: half away from zero on the magnitude.
        const uint64_t lngCociente = m / lngUnidad;
        // For 12350 and two decimals the unit is 100, the quotient 123 and this digit 5, so the
        // result is 12400 (1.24); 12349 gives 12300.
        const uint64_t lngDigito = (m % lngUnidad) / (lngUnidad / 10);
        m = (lngCociente + (lngDigito >= 5 ? 1 : 0)) * lngUnidad;
    }
    const uint64_t lngLimite =
        booNegativo ? uint64_t(1) << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Rounding up can pass the limit: 922337203685477.5807 to 0 decimals would be 922337203685478,
    // which does not fit.
    if (m > lngLimite) {
        MostrarError(strERROR_DESBORDAMIENTO, QStringLiteral("Redondear"));
        return Moneda();
    }
    return Moneda::DesdeDiezmilesimas(booNegativo ? static_cast<int64_t>(uint64_t(0) - m)
                                                  : static_cast<int64_t>(m));
}

QString strMEM_PAN_Currency(Moneda curImporte, bool booSeparadoresMiles, int16_t intDecimales,
                            bool booMostrarCero) {
    const int16_t n = intDecimalesValidos(intDecimales);
    // Tested before rounding: 0.004 with two decimals is not zero here and shows as "0,00".
    if (curImporte.booEsCero() && !booMostrarCero) return {};
    const Moneda curRedondeado = curRedondear(curImporte, n);
    QString strSigno, strEnteros, strDecimales;
    SepararNumeroEnPartes(strEscribirCuatroDecimales(curRedondeado), QStringLiteral(","), strSigno,
                          strEnteros, strDecimales, 4);
    if (booSeparadoresMiles) strEnteros = strPonerSeparadoresMiles(strEnteros);
    // The amount is already rounded, so the digits cut here are zeros; with no decimals the
    // separator is left out too.
    strDecimales = n > 0 ? strDecimales.left(n) : QString();
    QString strResultado = strSigno + strEnteros;
    if (!strDecimales.isEmpty()) strResultado += strSeparadorDecimal() + strDecimales;
    return strResultado;
}

QString strMEM_BAS_Currency(Moneda curImporte, int32_t lngDecimales) {
    // The screen text without thousands separators and with "." for the decimal separator.
    const int16_t n = intDecimalesValidos(lngDecimales);
    if (curImporte.booEsCero()) return {};
    return curRedondear(curImporte, n).strTextoFijo(n);
}

Moneda curPAN_MEM_Currency(const QString& strTexto, int32_t lngDecimales, AvisoImporte aviso) {
    const QString strLimpio = T::Trim(strTexto);
    if (strLimpio.isEmpty()) return Moneda();
    QString strSigno, strEnteros, strDecimales;
    // Cutting to four digits comes before rounding: "0,12345" to four decimals gives 0.1234, not
    // 0.1235.
    SepararNumeroEnPartes(strLimpio, strSeparadorDecimal(), strSigno, strEnteros, strDecimales, 4);
    const Moneda curImporte = curFormarCurrency(strSigno, strEnteros, strDecimales, aviso);
    return curRedondear(curImporte, intDecimalesValidos(lngDecimales));
}

} // namespace FuncConversionYColecciones
