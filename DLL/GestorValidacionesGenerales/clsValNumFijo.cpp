/*
 * Checks a fixed number made of an optional type character, seven digits and a control letter.
 * Asignar_Valor normalises and stores the text, Analizar checks the layout and computes the
 * letter, and Validar compares it with the last character. Validar runs only after a successful
 * Analizar, because it needs the letter left in m_strLetraControl. The verdicts and the error code
 * are kept in m_objValidacion.
 */
#include "clsValNumFijo.h"

#include "FuncionesBasicas.h"
#include "Texto.h"

namespace ZJ05_ZERARUVI40 {

namespace {

constexpr QStringView kLetras = u"ABCDEFGHYJKLMNXPQRSTUVW";

bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void clsValNumFijo::InicializarResultado() {
    m_strLetraControl.clear();
    m_strTipo.clear();
}

void clsValNumFijo::Asignar_Valor(const QString& p_strValor) {
    try {
        QString strValor = Plataforma::Texto::UCase(Plataforma::Texto::Trim(p_strValor));
        const qsizetype lngLong = strValor.size();
        if (m_booAutoFormato && lngLong >= 1 && lngLong <= 7) {
            const bool booPrimeroDigito = booEsDigito(strValor.front());
            const bool booUltimoDigito = booEsDigito(strValor.back());
            if (booPrimeroDigito && booUltimoDigito) {
                // Seven digits without a letter remain one character short, so 12345 becomes
                // 0012345 and ends with code 2.
                strValor = QString(7 - lngLong, u'0') + strValor;
            } else if (booPrimeroDigito) {
                strValor = QString(8 - lngLong, u'0') + strValor;
            } else {
                // Nine characters in all: the type character, seven digits and the control letter,
                // with the zeros behind the type.
                strValor = strValor.front() + QString(9 - lngLong, u'0') + strValor.mid(1);
            }
        }
        m_objValidacion.strValor(strValor);
        if (m_objValidacion.booValor_Cambiado() && m_objValidacion.booValor_Iniciado()) {
            InicializarResultado();
            if (Analizar()) Validar();
            m_objValidacion.booValor_Cambiado(false);
        }
    } catch (...) {
        // Silent by design: the member ends with what it had.
    }
}

bool clsValNumFijo::Analizar() {
    try {
        const QString strValor = m_objValidacion.strValor();
        if (strValor.isEmpty()) return false;
        // Any first character other than a digit is taken as the type; there is no list of
        // accepted ones.
        const qsizetype lngInicio = booEsDigito(strValor.front()) ? 0 : 1;
        const qsizetype lngResto = strValor.size() - lngInicio;
        if (lngResto >= 9) {
            m_objValidacion.intError(1);
            return false;
        }
        if (lngResto <= 7) {
            m_objValidacion.intError(2);
            return false;
        }
        const QString strNumero = strValor.mid(lngInicio, 7);
        for (QChar c : strNumero) {
            if (!booEsDigito(c)) {
                m_objValidacion.intError(5);
                return false;
            }
        }
        // Eleven digits in all, so the loop below adds six at odd places and five at even ones.
        const QString strTexto = QStringLiteral("10") + QString::fromUtf16(strCodigoProvincia) + strNumero;
        int intImpares = 0;
        int intPares = 0;
        for (qsizetype i = 0; i < strTexto.size(); ++i) {
            const int intDigito = strTexto.at(i).unicode() - u'0';
            if (i % 2 == 0)
                intImpares += intDigito; // 1st, 3rd ... 11th
            else
                intPares += intDigito;
        }
        // The sums cannot pass 39 and 27, so two places hold each. For 1234567 the text is
        // 10201234567, the sums are 19 and 12, and 1912 % 23 = 3 gives D.
        const QString strN = FuncionesBasicas::strAlinNumeroDer(QString::number(intImpares), 2) +
                             FuncionesBasicas::strAlinNumeroDer(QString::number(intPares), 2);
        const int intN = strN.toInt();
        m_strLetraControl = kLetras.at(intN % 23);
        // Set only once every check has passed, so a rejected value leaves the type empty.
        m_strTipo = lngInicio == 0 ? QString() : QString(strValor.front());
        m_objValidacion.booFormato_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsValNumFijo::Validar() {
    try {
        if (!(m_objValidacion.booValor_Iniciado() && m_objValidacion.booFormato_Correcto())) return false;
        if (m_objValidacion.strValor().right(1) == m_strLetraControl) m_objValidacion.booValor_Correcto(true);
        return m_objValidacion.booValor_Correcto();
    } catch (...) {
        return false;
    }
}

} // namespace ZJ05_ZERARUVI40
