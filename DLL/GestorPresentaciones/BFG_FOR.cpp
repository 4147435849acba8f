/*
 * Turns amounts into database text and screen text. strCurrencyVAL_BAS rounds for the currency and
 * writes the canonical text; strCurrencyVAL_PAN splits that text into its parts for
 * StrValorPantalla, so both forms show the same rounded figure. strCurrencyBAS_PAN joins the same
 * path from a text.
 */
#include "BFG_FOR.h"

#include "Texto.h"

namespace ZJ05_GESPRE::BFG_FOR {

namespace {

namespace T = Plataforma::Texto;

const QString strPUNTO = QStringLiteral(".");

} // namespace

QString strCurrencyVAL_BAS(Plataforma::Moneda p_curValor, const QString& p_strMoneda) {
    // The amount's own text has "." before its decimals, which is the last non-digit the
    // canonical form takes as the separator, whatever the machine's locale.
    const Plataforma::Moneda curRedondeado = curBAS_VAL(T::Trim(p_curValor.strTexto()), p_strMoneda);
    return strFormalizarValorBaseDatos(T::Trim(curRedondeado.strTexto()));
}

QString strCurrencyVAL_PAN(Plataforma::Moneda p_curValor, const QString& p_strMoneda) {
    QString strSigno, strEntero, strDecimal;
    voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strMoneda), strSigno, strEntero, strDecimal, strPUNTO);
    return StrValorPantalla(strSigno, strEntero, strDecimal, p_strMoneda == QLatin1String("P") ? 0 : 2, true);
}

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda) {
    return strCurrencyVAL_PAN(curBAS_VAL(p_strValor, p_strMoneda), p_strMoneda);
}

QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         int16_t p_intDecimales, bool p_booMiles) {
    const QString strSigno = p_strSigno == QLatin1String("-") ? p_strSigno : QString();
    QString strEntero = strEliminarCerosIzquierda(strCeroSiVacio(p_strEntero));
    // Tested before the separators go in, while the text is still plain digits.
    const bool booEnteroCero = T::Val(strEntero) == 0;
    if (p_booMiles) strEntero = strIncorporarSeparadoresDeMiles(strEntero, strPUNTO);
    // With no decimals shown, an integer part of 0 gives the empty text whatever the decimals
    // hold.
    if (p_intDecimales <= 0) return booEnteroCero ? QString() : strSigno + strEntero;

    QString strDecimal = strEliminarCerosDerecha(strCeroSiVacio(p_strDecimal));
    if (booEnteroCero && T::Val(strDecimal) == 0) return {};
    // Cut, not rounded: the caller has rounded already.
    strDecimal = T::LSet(strDecimal, p_intDecimales, u'0');
    return strSigno + strEntero + QLatin1Char(',') + strDecimal;
}

QString strCeroSiVacio(const QString& p_strTexto) {
    const QString strTexto = T::Trim(p_strTexto);
    return strTexto.isEmpty() ? QStringLiteral("0") : strTexto;
}

QString strIncorporarSeparadoresDeMiles(const QString& p_strTexto, const QString& p_strSeparador) {
    const QString strTexto = T::Trim(p_strTexto);
    const qsizetype n = strTexto.size();
    QString strResultado;
    strResultado.reserve(n + (n / 3) * p_strSeparador.size());
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes where the characters still to come are a multiple of three, but not
        // before the first: in "1234567" that is at i = 1 and i = 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) strResultado += p_strSeparador;
        strResultado += strTexto.at(i);
    }
    return strResultado;
}

} // namespace ZJ05_GESPRE::BFG_FOR
