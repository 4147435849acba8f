/*
 * Turns number texts written by the Spanish rule into 32-bit values and back. Each reading goes
 * through strNormalizado, which recasts the text for booValLong, and lngBAS_VAL settles what a bad
 * text gives. lngPAN_VAL and strLongBAS_PAN build on lngBAS_VAL, so they share its overflow box
 * and its 0.
 */
#include "FuncionesConversion.h"

#include "PRINCIPAL.h"
#include "Texto.h"

#include <QRegularExpression>

namespace DAZJ05::FuncionesConversion {

namespace T = Plataforma::Texto;

namespace {

const QString strMODULO = QStringLiteral("Funciones generales de conversión de formatos");

// The text in the form Val reads ("." decimals, no thousands); empty when it is not a number
// by the Spanish rule.
QString strNormalizado(const QString& p_strTexto) {
    // Thousands groups must be complete: "1.234,5" becomes "1234.5" and ",5" becomes "0.5", while
    // "12.34" does not match and gives an empty text.
    static const QRegularExpression re(
        QStringLiteral(R"(^([+-]?)(\d{1,3}(?:\.\d{3})+|\d*)(?:,(\d*))?$)"));
    const QString strTexto = T::Trim(p_strTexto);
    const QRegularExpressionMatch m = re.match(strTexto);
    if (!m.hasMatch()) return {};
    QString strEntero = m.captured(2);
    const QString strDecimal = m.captured(3);
    // A lone sign or comma still matches the pattern, since each part may be empty, and is refused
    // here.
    if (strEntero.isEmpty() && strDecimal.isEmpty()) return {};
    strEntero.remove(QLatin1Char('.'));
    return m.captured(1) + (strEntero.isEmpty() ? QStringLiteral("0") : strEntero) +
           (strDecimal.isEmpty() ? QString() : QLatin1Char('.') + strDecimal);
}

} // namespace

int32_t lngBAS_VAL(const QString& p_strTexto) {
    const QString strNumero = strNormalizado(p_strTexto);
    if (strNumero.isEmpty()) return 0;
    int32_t lngValor = 0;
    if (!T::booValLong(strNumero, lngValor)) {
        PRINCIPAL::Informar(QStringLiteral("Desbordamiento"), strMODULO + QStringLiteral(":lngBAS_VAL"));
        return 0;
    }
    return lngValor;
}

double lngPAN_VAL(const QString& p_strTexto) {
    return static_cast<double>(lngBAS_VAL(p_strTexto));
}

QString strLongVAL_PAN(int32_t p_lngValor) {
    return p_lngValor == 0 ? QString() : QString::number(p_lngValor);
}

QString strLongBAS_PAN(const QString& p_strTexto) {
    return strLongVAL_PAN(lngBAS_VAL(p_strTexto));
}

} // namespace DAZJ05::FuncionesConversion
