/*
 * Stores a tax identifier and decides, at assignment, whether it reads as a person's or an
 * entity's number and whether its control character matches. The setters enter through
 * Asignar_Valor with a mode: 0 tries person, then entity; 1 person only; 2 entity only.
 * Asignar_Valor normalises the text, Analizar picks the class and computes the control characters,
 * and Validar compares the last character with them. Verdicts and error code live in
 * m_objValidacion, while class flags and control characters are members that must be cleared
 * before each analysis.
 */
#include "clsValNIF.h"

#include "Texto.h"

namespace ZJ05_ZERARUVI40 {

namespace {

// Ordered for remainders 1 to 23, so the T of remainder 0 stands last: 12345678 % 23 = 14 takes
// index 13, Z.
constexpr QStringView kLetrasNif = u"RWAGMYFPDXBNJZSQVHLCKET";
// Indexed by the control digit itself: 0 gives J, 1 gives A, 9 gives I.
constexpr QStringView kLetrasCif = u"JABCDEFGHI";

bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Trimmed and in capitals; the text itself, not a copy, when it already is so (as a stored NIF
// mostly is): plain ASCII without small letters is its own capitals.
QString strRecortadoMayusculas(const QString& s) {
    const QStringView v = Plataforma::Texto::TrimVista(s);
    bool booIgual = v.size() == s.size();
    for (qsizetype i = 0; booIgual && i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        booIgual = c < 0x80 && !(c >= u'a' && c <= u'z');
    }
    return booIgual ? s : Plataforma::Texto::UCase(v);
}

} // namespace

clsValNIF::clsValNIF() {
    InicializarResultado();
}

QStringView clsValNIF::strCaracteresClase(Clase p_clase) {
    return p_clase == Clase::PF ? QStringView(u"0KLXTMW") : QStringView(u"ABCDEFGHNPQSW");
}

// The place is 1-based so that 0 can mean that the character does not belong to the class.
int16_t clsValNIF::intPosicionEnClase(Clase p_clase, QChar p_chr) {
    const QStringView s = strCaracteresClase(p_clase);
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == p_chr) return static_cast<int16_t>(i + 1);
    return 0;
}

bool clsValNIF::booEsTipo(Clase p_clase, QChar p_chrLetra) const {
    // A value accepted as a class was last marked in that class (an accepted person's value is
    // never analysed as an entity's), so the kind is the character marked.
    if (m_intMarcaTipo <= 0 || m_claseMarca != p_clase || m_chrMarca != p_chrLetra) return false;
    // The class flag discards a mark left by a rejected value: K12A45678 assigned as a person only
    // marks K, then fails with code 5.
    return p_clase == Clase::PF ? booPF() : booPJ();
}

// Replaces the previous mark even when the character does not fit; callers take the 0 as a
// refusal.
int16_t clsValNIF::intMarcarTipo(Clase p_clase, QChar p_chr) {
    m_claseMarca = p_clase;
    m_chrMarca = p_chr;
    m_intMarcaTipo = intPosicionEnClase(p_clase, p_chr);
    return m_intMarcaTipo;
}

// Leaves the kind mark alone, since booEsTipo accepts it only beside m_booPF or m_booPJ, both
// cleared here.
void clsValNIF::InicializarResultado() {
    m_booPJ = false;
    m_booPF = false;
    m_chrLetra_Control = QChar();
    m_chrDigito_Control = QChar();
}

void clsValNIF::ErrorInterno(const char16_t* p_szRutina) {
    const int32_t lngNumero =
        clsValidacion::MostrarErrorInterno(QStringLiteral("[ValNif]") + QString::fromUtf16(p_szRutina));
    m_objValidacion.intError(static_cast<int16_t>(lngNumero));
}

void clsValNIF::booDesconocido(bool p_booDesconocido) {
    if (p_booDesconocido == m_booDesconocido) return;
    m_booDesconocido = p_booDesconocido;
    if (m_objValidacion.booValor_Iniciado()) {
        // The text is the same, so the flag is raised by hand to get past the check in
        // Asignar_Valor. m_booDesconocido has to be set before this call, because zero fill,
        // Analizar and Validar read it.
        m_objValidacion.booValor_Cambiado(true);
        Asignar_Valor(m_objValidacion.strValor(), 0);
    }
}

bool clsValNIF::Asignar_Valor(const QString& p_strValor, int16_t p_intModo) {
    try {
        QString strValor = strRecortadoMayusculas(p_strValor);
        const qsizetype lngLong = strValor.size();
        if (!m_booDesconocido && m_booAutoFormato && lngLong >= 1 && lngLong <= 8) {
            const bool booPrimeroDigito = booEsDigito(strValor.front());
            const bool booUltimoDigito = booEsDigito(strValor.back());
            if (booPrimeroDigito && booUltimoDigito) {
                // Digits alone are filled to eight, a number without its letter, so 12345 becomes
                // 00012345 and the analysis still ends with code 2.
                strValor = QString(8 - lngLong, u'0') + strValor;
            } else if (booPrimeroDigito) {
                strValor = QString(9 - lngLong, u'0') + strValor;
            } else {
                // The zeros go behind the leading letter, which must stay first because it marks
                // the kind: X123L becomes X0000123L.
                strValor = strValor.front() + QString(9 - lngLong, u'0') + strValor.mid(1);
            }
        }
        m_objValidacion.strValor(strValor);
        if (m_objValidacion.booValor_Cambiado() && m_objValidacion.booValor_Iniciado()) {
            InicializarResultado();
            if (Analizar(p_intModo)) Validar(p_intModo);
            m_objValidacion.booValor_Cambiado(false);
        }
        return true;
    } catch (...) {
        ErrorInterno(u" Asignar_Valor");
        return false;
    }
}

bool clsValNIF::Analizar(int16_t p_intModo) {
    try {
        if (!m_objValidacion.booValor_Iniciado()) return false;
        if (p_intModo == 0 || p_intModo == 1) {
            // W is in both classes and the person is tried first, so in mode 0 a W with seven
            // digits counts as a person; only mode 2 reads it as an entity.
            if (AnalizarComoNif()) {
                m_objValidacion.booFormato_Correcto(true);
                m_booPF = true;
            } else if (p_intModo == 0 && AnalizarComoCif()) {
                m_objValidacion.booFormato_Correcto(true);
                m_booPJ = true;
            }
        } else if (p_intModo == 2) {
            if (AnalizarComoCif()) {
                m_objValidacion.booFormato_Correcto(true);
                m_booPJ = true;
            }
        }
        // Comes after the attempts, so an unknown identifier that fits a layout still gets its
        // class flag and control characters.
        if (m_booDesconocido) m_objValidacion.booFormato_Correcto(true);
        return m_objValidacion.booFormato_Correcto();
    } catch (...) {
        ErrorInterno(u" Analizar");
        return false;
    }
}

bool clsValNIF::AnalizarComoNif() {
    try {
        const QString strValor = m_objValidacion.strValor();
        if (strValor.size() >= 10) {
            m_objValidacion.intError(1);
            return false;
        }
        if (strValor.size() <= 8) {
            m_objValidacion.intError(2);
            return false;
        }
        const bool booPrimeroDigito = booEsDigito(strValor.front());
        // The class list holds a single 0 for all ten digits, so any leading digit is marked as 0.
        if (intMarcarTipo(Clase::PF, booPrimeroDigito ? QChar(u'0') : strValor.front()) == 0) {
            m_objValidacion.intError(4);
            return false;
        }
        const qsizetype lngInicio = booPrimeroDigito ? 0 : 1;
        int32_t lngNumero = 0;
        // Reads eight digits, or seven after a kind letter; both fit in 32 bits. The ninth
        // character is not looked at, so a value can be well formed and still fail in Validar.
        for (qsizetype i = lngInicio; i < 8; ++i) {
            const QChar c = strValor.at(i);
            if (!booEsDigito(c)) {
                m_objValidacion.intError(5);
                return false;
            }
            lngNumero = lngNumero * 10 + (c.unicode() - u'0');
        }
        // The public rule gives every number its letter, 1 included (00000001R).
        int32_t lngResto = lngNumero % 23;
        if (lngResto == 0) lngResto = 23;
        m_chrLetra_Control = kLetrasNif.at(lngResto - 1);
        return true;
    } catch (...) {
        ErrorInterno(u" AnalizarComoNif");
        return false;
    }
}

bool clsValNIF::AnalizarComoCif() {
    try {
        const QString strValor = m_objValidacion.strValor();
        if (strValor.size() >= 10) {
            m_objValidacion.intError(1);
            return false;
        }
        if (strValor.size() <= 8) {
            m_objValidacion.intError(2);
            return false;
        }
        if (booEsDigito(strValor.front())) {
            m_objValidacion.intError(3);
            return false;
        }
        if (intMarcarTipo(Clase::PJ, strValor.front()) == 0) {
            m_objValidacion.intError(4);
            return false;
        }
        int32_t lngSuma = 0;
        for (qsizetype i = 1; i < 8; ++i) {
            const QChar c = strValor.at(i);
            if (!booEsDigito(c)) {
                m_objValidacion.intError(5);
                return false;
            }
            // Odd positions are doubled and the digits of the result added. For 1234567:
            // 2+2+6+4+1+6+5 = 26, so the control is 10 - 6 = 4, or the letter D.
            const int intDigito = c.unicode() - u'0';
            if (i % 2 == 0) {
                lngSuma += intDigito; // even position among the seven digits
            } else {
                const int intDoble = intDigito * 2;
                lngSuma += intDoble / 10 + intDoble % 10;
            }
        }
        int32_t lngControl = 10 - lngSuma % 10;
        if (lngControl == 10) lngControl = 0;
        // For N the digit stays null, which leaves the letter as the only control character that
        // Validar can match.
        if (strValor.front() != u'N') m_chrDigito_Control = QChar(static_cast<char16_t>(u'0' + lngControl));
        m_chrLetra_Control = kLetrasCif.at(lngControl);
        return true;
    } catch (...) {
        ErrorInterno(u" AnalizarComoCif");
        return false;
    }
}

bool clsValNIF::Validar(int16_t p_intModo) {
    try {
        if (!(m_objValidacion.booValor_Iniciado() && m_objValidacion.booFormato_Correcto())) return false;
        // The last character against a control character that was worked out (a value is never
        // empty here).
        const QString strValor = m_objValidacion.strValor();
        const QChar chrUltimo = strValor.back();
        // A null control character means that none was worked out, so it must not match anything.
        auto booEs = [chrUltimo](QChar chrControl) { return !chrControl.isNull() && chrUltimo == chrControl; };
        if ((p_intModo == 0 || p_intModo == 1) && m_booPF) {
            if (booEs(m_chrLetra_Control)) m_objValidacion.booValor_Correcto(true);
        }
        if ((p_intModo == 0 || p_intModo == 2) && m_booPJ) {
            // P, Q and S do get a control digit from the analysis, but it is refused here and only
            // their letter counts.
            if ((booEs(m_chrDigito_Control) && !booPJOrganismoEstatalLocal()) || booEs(m_chrLetra_Control))
                m_objValidacion.booValor_Correcto(true);
        }
        if (m_booDesconocido) m_objValidacion.booValor_Correcto(true);
        return m_objValidacion.booValor_Correcto();
    } catch (...) {
        ErrorInterno(u" Validar");
        return false;
    }
}

} // namespace ZJ05_ZERARUVI40
