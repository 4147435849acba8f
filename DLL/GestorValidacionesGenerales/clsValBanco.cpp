#include "clsValBanco.h"

#include "Texto.h"

#include <array>

namespace ZJ05_ZERARUVI40 {

namespace {

constexpr std::array<int, 10> kPesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The digits of a whole number, at least p_intAncho of them; the text as it is when it is not
// one. Works on the digits, so any length is kept exactly.
QString strConCeros(const QString& p_strTexto, int p_intAncho) {
    const QString strDigitos = Plataforma::Texto::Trim(p_strTexto);
    if (strDigitos.isEmpty()) return p_strTexto;
    for (QChar c : strDigitos)
        if (c < u'0' || c > u'9') return p_strTexto;
    qsizetype lngInicio = 0;
    while (lngInicio < strDigitos.size() - 1 && strDigitos.at(lngInicio) == u'0')
        ++lngInicio;
    const QString strNumero = strDigitos.mid(lngInicio);
    if (strNumero.size() >= p_intAncho) return strNumero;
    return QString(p_intAncho - strNumero.size(), u'0') + strNumero;
}

int intValorCaracter(const QString& p_strTexto, qsizetype p_lngPosicion) {
    if (p_lngPosicion >= p_strTexto.size()) return 0;
    const QChar c = p_strTexto.at(p_lngPosicion);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

bool booSoloDigitos(const QString& p_strTexto, qsizetype p_lngAncho) {
    if (p_strTexto.size() != p_lngAncho) return false;
    for (QChar c : p_strTexto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QChar chrDigitoControl(int p_lngSuma) {
    int intDigito = 11 - p_lngSuma % 11;
    if (intDigito == 10) intDigito = 1;
    if (intDigito == 11) intDigito = 0;
    return QChar(u'0' + intDigito);
}

} // namespace

void clsValBanco::strEntidad(const QString& p_strEntidad) {
    m_strEntidad = strConCeros(p_strEntidad, 4);
}
void clsValBanco::strSucursal(const QString& p_strSucursal) {
    m_strSucursal = strConCeros(p_strSucursal, 4);
}
void clsValBanco::strDC(const QString& p_strDC) {
    m_strDC = strConCeros(p_strDC, 2);
}
void clsValBanco::strCuenta(const QString& p_strCuenta) {
    m_strCuenta = strConCeros(p_strCuenta, 10);
}

bool clsValBanco::booCalcularDC(QString& p_strDC) const {
    const QString strEntidadSucursal = m_strEntidad + m_strSucursal;
    int lngSuma1 = 0;
    for (qsizetype i = 0; i < 8; ++i)
        lngSuma1 += intValorCaracter(strEntidadSucursal, i) * kPesos[i + 2];
    int lngSuma2 = 0;
    for (qsizetype j = 0; j < 10; ++j)
        lngSuma2 += intValorCaracter(m_strCuenta, j) * kPesos[j];
    p_strDC = QString(chrDigitoControl(lngSuma1)) + chrDigitoControl(lngSuma2);
    return true;
}

bool clsValBanco::booValidar() const {
    if (Plataforma::Texto::Val(m_strEntidad) == 0 || Plataforma::Texto::Val(m_strCuenta) == 0) return false;
    // The sums read a letter as 0 and look at the first digits only; a part that is not its
    // width of digits must not pass for an account on that account.
    if (!booSoloDigitos(m_strEntidad, 4) || !booSoloDigitos(m_strSucursal, 4) ||
        !booSoloDigitos(m_strDC, 2) || !booSoloDigitos(m_strCuenta, 10))
        return false;
    QString strCalculado;
    if (!booCalcularDC(strCalculado)) return false;
    return strCalculado == m_strDC;
}

} // namespace ZJ05_ZERARUVI40
