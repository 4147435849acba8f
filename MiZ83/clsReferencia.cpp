/*
 * Builds the print seal by turning the parts of the current time into single characters, with
 * random draws choosing between a letter and a digit. Prefix and length are state kept between
 * calls, while strValor reads the clock once so that its six parts belong to the same instant.
 * Every draw passes through dblAleatorio, whatever function is plugged in.
 */
#include "clsReferencia.h"

#include "B_Impresion.h"

#include <chrono>

namespace ZJMZ8305 {

clsReferencia::clsReferencia()
    : fnAhora([] { return QDateTime::currentDateTime(); }),
      m_generador(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
    fnAleatorio = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(m_generador); };
}

void clsReferencia::strPrefijo(const QString& p_strPrefijo) {
    if (p_strPrefijo.isEmpty()) return;
    m_strPrefijo = ZJM05_GESIMP::B_Impresion::strRellenarTexto(p_strPrefijo, 4);
}

void clsReferencia::intLongitud(int16_t p_intLongitud) {
    if (p_intLongitud > 10) m_intLongitud = p_intLongitud;
}

// With no function plugged in the draw counts as 0; a NaN fails both comparisons and also becomes
// 0.
double clsReferencia::dblAleatorio() {
    const double d = fnAleatorio ? fnAleatorio() : 0.0;
    // A draw outside [0, 1) would code outside the letters and digits.
    return d >= 0.0 && d < 1.0 ? d : 0.0;
}

// An odd draw gives a letter from A to V, an even one a digit. The year 2005 becomes "D" (2005 mod
// 22 is 3) or "4" (9 - 5); the double modulo keeps a negative n in range.
QChar clsReferencia::chCodificarNumero(int32_t n) {
    const int32_t d = static_cast<int32_t>(dblAleatorio() * 10);
    const int32_t m = ((n % 22) + 22) % 22;
    if (d % 2 == 1) return QChar(u'A' + m);
    return QChar(u'9' - (((n % 10) + 10) % 10));
}

QChar clsReferencia::chCaracterAleatorio() {
    const int32_t r1 = static_cast<int32_t>(dblAleatorio() * 1000);
    const int32_t r2 = static_cast<int32_t>(dblAleatorio() * 100) % 10;
    if (r2 <= 6) return chCodificarNumero(r1);
    return QChar(u'0' + r1 % 10);
}

QString clsReferencia::strValor() {
    const QDateTime ahora = fnAhora ? fnAhora() : QDateTime::currentDateTime();
    const QDate dat = ahora.date();
    const QTime tim = ahora.time();
    const QChar chAno = chCodificarNumero(dat.year());
    const QChar chMes = chCodificarNumero(dat.month());
    const QChar chDia = chCodificarNumero(dat.day());
    const QChar chHora = chCodificarNumero(tim.hour());
    const QChar chMinuto = chCodificarNumero(tim.minute());
    const QChar chSegundo = chCodificarNumero(tim.second());
    QString s = m_strPrefijo;
    s += chSegundo;
    s += chHora;
    s += chDia;
    s += chMes;
    s += chMinuto;
    s += chAno;
    // Prefix and coded parts fill ten characters, so position 11 is the first random one.
    for (int i = 11; i <= m_intLongitud; ++i)
        s += chCaracterAleatorio();
    return s;
}

} // namespace ZJMZ8305
