/*
 * Splits a number typed as text into sign, leading zeros, integer digits, decimal separator and
 * decimal digits, and works out its numeric value. Assigning a value resets the parts and runs
 * Analizar, which reads the text once from left to right and raises both verdicts only at the end.
 * Run-time errors, overflow included, end in ErrorInterno with code 100. strEntero_con_miles works
 * from the integer digits left by the last analysis.
 */
#include "clsValNumero.h"

#include "Texto.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZJ05_ZERARUVI40 {

namespace {

bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A counter of the 16-bit fields; past its range the platform raised an overflow.
void Sumar1(int16_t& p_intContador) {
    // Checked before adding, so the counter stops at 32767 instead of wrapping; Analizar catches
    // the error and the value ends with code 100.
    if (p_intContador == std::numeric_limits<int16_t>::max()) throw ErrorEjecucion::Desbordamiento();
    ++p_intContador;
}

// The value of a text of digits, 0 for an empty (or blank) text. Read digit by digit, so no
// locale takes part; a value beyond a double overflows as the platform's conversion did.
double dblValorDigitos(const QString& p_strDigitos) {
    if (Plataforma::Texto::Trim(p_strDigitos).isEmpty()) return 0;
    bool booBien = false;
    const double dblValor = p_strDigitos.toDouble(&booBien); // QString::toDouble is locale-free
    if (!booBien || !std::isfinite(dblValor)) throw ErrorEjecucion::Desbordamiento();
    return dblValor;
}

} // namespace

clsValNumero::clsValNumero() {
    Iniciar_Propiedades();
}

void clsValNumero::ErrorInterno(const QString& p_strTitulo) {
    clsValidacion::MostrarErrorInterno(p_strTitulo);
    AsignarError(100);
}

// A blank in the sign and separator texts stands for none found.
void clsValNumero::Iniciar_Propiedades() {
    m_booTiene_Signo = false;
    m_strSigno = QStringLiteral(" ");
    m_booPositivo = false;
    m_booNegativo = false;
    m_intNum_Ceros_Izquierda = 0;
    m_intNum_Enteros = 0;
    m_dblValor_Entero = 0;
    m_strValor_Entero.clear();
    m_booEs_Decimal = false;
    m_strSeparador_Decimal = QStringLiteral(" ");
    m_intNum_Decimales = 0;
    m_dblValor_Decimal = 0;
    m_strValor_Decimal.clear();
    m_booEs_Cero = false;
    m_dblValor_Numerico = 0;
}

void clsValNumero::strValor(const QString& p_strValor) {
    try {
        m_objValidacion.strValor(p_strValor);
        if (m_objValidacion.booValor_Cambiado() && m_objValidacion.booValor_Iniciado()) {
            Iniciar_Propiedades();
            Analizar();
            m_objValidacion.booValor_Cambiado(false);
        }
    } catch (...) {
        ErrorInterno(QStringLiteral("Let_strValor"));
    }
}

void clsValNumero::strSeparadores_Decimales_Validos(const QString& p_strSeparadores) {
    if (p_strSeparadores == m_strSeparadores_Decimales_Validos) return;
    // The list must be stored before the value is assigned again, because Analizar reads it; the
    // raised flag makes the unchanged text be analysed.
    m_strSeparadores_Decimales_Validos = p_strSeparadores;
    if (booValor_Iniciado()) {
        m_objValidacion.booValor_Cambiado(true);
        strValor(m_objValidacion.strValor());
    }
}

// A rejected text leaves the parts read so far in the members: 12a keeps the integer digits 12 but
// gets code 2 and no correct verdict.
bool clsValNumero::Analizar() {
    try {
        if (!booValor_Iniciado()) return false;
        const QString strTexto = m_objValidacion.strValor();
        const qsizetype lngLongitud = strTexto.size();
        m_booPositivo = true;
        m_booNegativo = false;

        qsizetype i = 0;
        const QChar chrPrimero = strTexto.front();
        if (!booEsDigito(chrPrimero)) {
            // A leading blank counts as a sign and leaves the number positive. A separator cannot
            // come first, so ",5" gets code 1, while "-,5" passes when the comma is accepted.
            if (chrPrimero != u'+' && chrPrimero != u'-' && chrPrimero != u' ') {
                AsignarError(1);
                return false;
            }
            m_booTiene_Signo = true;
            m_strSigno = chrPrimero;
            if (chrPrimero == u'-') {
                m_booPositivo = false;
                m_booNegativo = true;
            }
            i = 1;
        }

        for (; i < lngLongitud; ++i) {
            const QChar c = strTexto.at(i);
            if (booEsDigito(c)) {
                // Zeros are leading only until the first other digit: 007 counts two zeros and
                // keeps "7", while 100 keeps all its digits.
                if (c == u'0' && m_intNum_Enteros == 0) {
                    Sumar1(m_intNum_Ceros_Izquierda);
                } else {
                    Sumar1(m_intNum_Enteros);
                    m_strValor_Entero += c;
                }
                continue;
            }
            // Digits were dealt with above, so even an empty list, which accepts any separator,
            // cannot take a digit for one.
            if (m_strSeparadores_Decimales_Validos.isEmpty() ||
                m_strSeparadores_Decimales_Validos.contains(c)) {
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = c;
                ++i;
                break;
            }
            AsignarError(2);
            return false;
        }

        // With zeros alone, one of them becomes the integer part: "00" ends as "0" with one
        // integer digit and one leading zero.
        if (m_intNum_Ceros_Izquierda > 0 && m_intNum_Enteros == 0) {
            m_strValor_Entero = QStringLiteral("0");
            m_intNum_Enteros = 1;
            --m_intNum_Ceros_Izquierda;
        }
        m_dblValor_Entero = dblValorDigitos(m_strValor_Entero);

        for (; i < lngLongitud; ++i) {
            const QChar c = strTexto.at(i);
            // A second separator also ends here with code 3, since only digits may follow the
            // first.
            if (!booEsDigito(c)) {
                AsignarError(3);
                return false;
            }
            Sumar1(m_intNum_Decimales);
            m_strValor_Decimal += c;
        }
        m_dblValor_Decimal = dblValorDigitos(m_strValor_Decimal);

        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        const double dblEscala = std::pow(10.0, m_intNum_Decimales);
        // Needed besides the check in dblValorDigitos: 309 decimal zeros convert to 0, yet 10 to
        // the 309th is beyond a double.
        if (!std::isfinite(dblEscala)) throw ErrorEjecucion::Desbordamiento();
        // The count of decimals sets the scale, so zeros after the separator matter: "05" gives 5
        // / 100 = 0.05. For "-007,50" with the comma accepted, 50 / 100 + 7 = 7.5, negated
        // afterwards.
        m_dblValor_Numerico = m_dblValor_Decimal / dblEscala + m_dblValor_Entero;
        if (m_booNegativo) m_dblValor_Numerico = -m_dblValor_Numerico;

        m_objValidacion.booFormato_Correcto(true);
        m_objValidacion.booValor_Correcto(true);
        return true;
    } catch (...) {
        ErrorInterno(QStringLiteral("Analizar"));
        return false;
    }
}

// Returns the integer digits alone, without sign, leading zeros or decimals, and an empty text
// unless the last value was well formed.
QString clsValNumero::strEntero_con_miles(const Plataforma::Variante& p_strSeparador_de_miles) {
    try {
        if (!booFmt_Correcto()) return {};
        QString strSeparador = QStringLiteral(".");
        if (!p_strSeparador_de_miles.booEsVacio()) {
            QString strTexto;
            p_strSeparador_de_miles.booCStr(strTexto);
            // Cut to one character because the whole result is reversed at the end, which would
            // turn a longer separator round. An empty text gives no grouping.
            strSeparador = strTexto.left(1);
        }
        QString strResultado;
        const qsizetype lngDigitos = m_strValor_Entero.size();
        strResultado.reserve(lngDigitos + lngDigitos / 3 * strSeparador.size());
        // Built from the right: the separator goes before the 4th, 7th, 10th... digit.
        for (qsizetype n = 1; n <= lngDigitos; ++n) {
            // For 1234567 the separator is added before the 4th and 7th digits from the right,
            // giving 1.234.567 once reversed.
            if (n > 1 && (n - 1) % 3 == 0) strResultado.append(strSeparador);
            strResultado.append(m_strValor_Entero.at(lngDigitos - n));
        }
        std::reverse(strResultado.begin(), strResultado.end());
        if (!strSeparador.isEmpty() && strResultado.startsWith(strSeparador)) strResultado.remove(0, 1);
        return strResultado;
    } catch (...) {
        ErrorInterno(QStringLiteral("[ValNumero]strEntero_con_miles"));
        return {};
    }
}

} // namespace ZJ05_ZERARUVI40
