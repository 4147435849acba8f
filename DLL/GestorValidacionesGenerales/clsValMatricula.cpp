/*
 * Splits a vehicle plate into a letter prefix, a number and a letter suffix, then decides whether
 * they form a known format. strValor drives it: Analizar walks the text once through three steps,
 * Validar picks the format code, and ValidarProvincia checks a two-character prefix against the
 * list filled by the constructor. Layout and value are judged apart, so a text can split correctly
 * and still match no format. The getters below depend on the layout alone.
 */
#include "clsValMatricula.h"

#include "General.h"
#include "Texto.h"

namespace ZJ05_ZERARUVI40 {

namespace {

// A to Z only (65 to 90 in the ANSI code page): no lower case, no accented letters.
bool booEsMayuscula(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}
// An empty text counts as blank too, which Analizar_Prefijo and strMatriculaS rely on for a plate
// without prefix.
bool booSoloBlancos(const QString& s) {
    return Plataforma::Texto::Trim(s).isEmpty();
}

} // namespace

// The province list is filled once and Iniciar_Propiedades leaves it alone, so it serves all later
// plates; ValidarProvincia searches it by key.
clsValMatricula::clsValMatricula() {
    Iniciar_Propiedades();
    General::booDescomponerCadena(
        QStringLiteral(
            "VI|AB|A |AL|O |AV|BA|B |BU|CC|CA|S |CS|CR|CO|CU|GI|GR|GU|SS|H |HU|IB|J |LE|L |LU|M |MA|MU|"
            "NA|OU|P |GC|PO|LO|SA|TF|SG|SE|SO|T |TE|TO|V |VA|BI|ZA|Z |CE|ML|C "),
        m_colProvincias, QStringLiteral("|"), true, true);
}

void clsValMatricula::ErrorInterno(const QString& p_strTitulo) {
    clsValidacion::MostrarErrorInterno(p_strTitulo);
    m_objValidacion.intError(100);
}

// The three steps of Analizar append to these members and share m_booError without clearing them,
// so this has to run before an analysis, or a new plate would be added to the last one.
void clsValMatricula::Iniciar_Propiedades() {
    m_booError = false;
    m_booHay_Espacio_Prefijo = false;
    m_booHay_Espacio_Sufijo = false;
    m_booHay_Separador = false;
    m_intNum_Car_Prefijo = 0;
    m_intNum_Digitos = 0;
    m_intNum_Car_Sufijo = 0;
    m_strPrefijo.clear();
    m_strDigitos.clear();
    m_strSufijo.clear();
    m_strFormato.clear();
    m_strProvincia.clear();
    m_strSeparador = QStringLiteral("0");
}

void clsValMatricula::strValor(const QString& p_strValor) {
    try {
        m_objValidacion.strValor(p_strValor);
        if (m_objValidacion.booValor_Cambiado() && m_objValidacion.booValor_Iniciado()) {
            Iniciar_Propiedades();
            if (Analizar()) Validar();
        } else if (!m_objValidacion.booValor_Iniciado()) {
            // No value: nothing of the last plate is left to read.
            Iniciar_Propiedades();
        }
        m_objValidacion.booValor_Cambiado(false);
    } catch (...) {
        ErrorInterno(QStringLiteral("Let_strValor"));
    }
}

void clsValMatricula::strSeparadores_Validos(const QString& p_strSeparadores) {
    if (p_strSeparadores == m_strSeparadores_Validos) return;
    m_strSeparadores_Validos = p_strSeparadores;
    if (m_objValidacion.booValor_Iniciado()) {
        // The text is the same as before, so the flag has to be raised for strValor to read it
        // again under the new list.
        m_objValidacion.booValor_Cambiado(true);
        strValor(m_objValidacion.strValor());
    }
}

// Each step returns the position, counted from 1, where the next one begins, or 0 on failure.
// "VI-1234-AB" goes through 4, 9 and 11, and 11 is past its 10 characters, so the layout is
// correct.
bool clsValMatricula::Analizar() {
    try {
        if (!m_objValidacion.booValor_Iniciado()) return false;
        const int32_t p1 = Analizar_Prefijo(1);
        int32_t p2 = 0;
        int32_t p3 = 0;
        if (m_objValidacion.intError() <= 0 && p1 != 0) p2 = Analizar_Digitos(p1);
        if (m_objValidacion.intError() <= 0 && p2 != 0) p3 = Analizar_Sufijo(p2);
        if (m_objValidacion.intError() <= 0 && p3 != 0) {
            if (p3 > m_objValidacion.strValor().size()) {
                m_objValidacion.booFormato_Correcto(true);
                return true;
            }
            // Something is left after the suffix, as the fourth letter of "1234BCDF".
            m_objValidacion.intError(4);
        }
        return false;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]Analizar"));
        return false;
    }
}

// The prefix may be empty: "1234BCD" leaves at once with position 1.
int32_t clsValMatricula::Analizar_Prefijo(int32_t p_lngPosicion) {
    try {
        const QString strValor = m_objValidacion.strValor();
        int32_t p = p_lngPosicion;
        while (p <= strValor.size()) {
            const QChar c = strValor.at(p - 1);
            if (booEsMayuscula(c) || c == u' ') {
                // A third letter is no error yet; Analizar_Digitos finds no digit there and sets
                // error 2.
                if (m_intNum_Car_Prefijo >= 2) break;
                m_strPrefijo += c;
                ++m_intNum_Car_Prefijo;
                if (c == u' ') m_booHay_Espacio_Prefijo = true;
                ++p;
                continue;
            }
            if (booEsDigito(c)) break;
            // Blanks do not reach this test, as they count as prefix characters. With an empty
            // list other characters pass, even a lower-case letter.
            if (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c)) {
                m_booHay_Separador = true;
                m_strSeparador = c;
                ++p;
            } else {
                m_booError = true;
            }
            break;
        }
        // A separator needs a prefix before it, so "-1234-BCD" is error 1.
        if (m_booHay_Separador && booSoloBlancos(m_strPrefijo)) m_booError = true;
        if (m_booError) {
            m_objValidacion.intError(1);
            return 0;
        }
        return p;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]Analizar_Prefijo"));
        return 0;
    }
}

int32_t clsValMatricula::Analizar_Digitos(int32_t p_lngPosicion) {
    try {
        const QString strValor = m_objValidacion.strValor();
        int32_t p = p_lngPosicion;
        while (p <= strValor.size()) {
            const QChar c = strValor.at(p - 1);
            if (booEsDigito(c)) {
                // A seventh digit is left to Analizar_Sufijo, which refuses it with error 3.
                if (m_intNum_Digitos >= 6) break;
                m_strDigitos += c;
                ++m_intNum_Digitos;
                ++p;
                continue;
            }
            // Between number and suffix only the separator that followed the prefix.
            if (m_booHay_Separador && QString(c) == m_strSeparador) ++p;
            // Other characters are left to the suffix: "VI1234AB" works, but the hyphen of
            // "1234-BCD" gives error 3, as no prefix brought a separator in.
            break;
        }
        if (m_intNum_Digitos == 0) m_booError = true;
        if (m_booError) {
            m_objValidacion.intError(2);
            return 0;
        }
        return p;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]Analizar_Digitos"));
        return 0;
    }
}

// An empty suffix passes, which "VI-123456" needs.
int32_t clsValMatricula::Analizar_Sufijo(int32_t p_lngPosicion) {
    try {
        const QString strValor = m_objValidacion.strValor();
        int32_t p = p_lngPosicion;
        while (p <= strValor.size()) {
            const QChar c = strValor.at(p - 1);
            // Tested before the length, so a wrong character after three letters is error 3 and
            // not error 4.
            if (!booEsMayuscula(c) && c != u' ') {
                m_booError = true;
                break;
            }
            if (m_intNum_Car_Sufijo >= 3) break;
            m_strSufijo += c;
            ++m_intNum_Car_Sufijo;
            if (c == u' ') m_booHay_Espacio_Sufijo = true;
            ++p;
        }
        if (m_booError) {
            m_objValidacion.intError(3);
            return 0;
        }
        return p;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]Analizar_Sufijo"));
        return 0;
    }
}

// A refusal here sets no error code: booValor_Correcto is not set, and intError stays as Analizar
// left it.
bool clsValMatricula::Validar() {
    try {
        if (!(m_objValidacion.booValor_Iniciado() && m_objValidacion.booFormato_Correcto())) return false;
        // Three suffix letters need four digits and a prefix that is exactly E, R, C or nothing,
        // so "1234BCD" gives 2N. A two-character prefix matches none of these.
        if (m_intNum_Car_Sufijo == 3) {
            if (!m_booHay_Espacio_Sufijo && m_intNum_Digitos == 4) {
                if (m_strPrefijo == u"E")
                    m_strFormato = QStringLiteral("2E");
                else if (m_strPrefijo == u"R")
                    m_strFormato = QStringLiteral("2R");
                else if (m_strPrefijo == u"C")
                    m_strFormato = QStringLiteral("2C");
                else if (m_strPrefijo.isEmpty())
                    m_strFormato = QStringLiteral("2N");
            }
        } else if (m_intNum_Car_Prefijo == 2) {
            // Blanks count as characters: "M -1234-AB" gives 11, while "M-1234-AB" has a prefix of
            // one and gets no format. The test for R (15) must stand before the one for a single
            // character (12), which would otherwise take it.
            if (m_intNum_Digitos == 4 && m_intNum_Car_Sufijo == 2)
                m_strFormato = QStringLiteral("11");
            else if (m_intNum_Digitos == 5 && m_strSufijo == u"VE")
                m_strFormato = QStringLiteral("14");
            else if (m_intNum_Digitos == 5 && m_strSufijo == u"R")
                m_strFormato = QStringLiteral("15");
            else if (m_intNum_Digitos == 5 && m_intNum_Car_Sufijo == 1)
                m_strFormato = QStringLiteral("12");
            else if (m_intNum_Digitos == 6 && m_intNum_Car_Sufijo == 0)
                m_strFormato = QStringLiteral("13");
            // When the province is unknown, m_strFormato keeps its code although the plate is
            // refused.
            if (!m_strFormato.isEmpty() && !ValidarProvincia()) return false;
        }
        if (m_strFormato.isEmpty()) return false;
        m_objValidacion.booValor_Correcto(true);
        return true;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]Validar"));
        return false;
    }
}

bool clsValMatricula::ValidarProvincia() {
    try {
        if (!(m_objValidacion.booValor_Iniciado() && m_objValidacion.booFormato_Correcto())) return false;
        if (m_intNum_Car_Sufijo != 3 && m_intNum_Car_Prefijo == 2) {
            // A one-letter code fills its second place with a blank, so "M " is looked up as "M".
            // Two blanks leave nothing to look up.
            const QString strCodigo = Plataforma::Texto::Trim(m_strPrefijo);
            if (!strCodigo.isEmpty() && General::booExisteClave(&m_colProvincias, strCodigo))
                m_strProvincia = strCodigo;
        }
        if (m_strProvincia.isEmpty()) return false;
        m_objValidacion.booProvincia_Correcto(true);
        return true;
    } catch (...) {
        ErrorInterno(QStringLiteral("[VALMAT01]ValidarProvincia"));
        return false;
    }
}

// ---- Getters -------------------------------------------------------------------------------

QString clsValMatricula::strMatriculaS() const {
    // An empty or blank part gets no separator: "1234BCD" gives "1234-BCD" and "VI123456" gives
    // "VI-123456". A separator accepted in the typed text is used again in place of the hyphen.
    if (!booFmt_Correcto()) return {};
    const QString strSep = m_booHay_Separador ? m_strSeparador : QStringLiteral("-");
    QString s = m_strPrefijo;
    if (!booSoloBlancos(m_strPrefijo)) s += strSep;
    s += m_strDigitos;
    if (!booSoloBlancos(m_strSufijo)) s += strSep;
    s += m_strSufijo;
    return s;
}

// Drops the separators but keeps the blanks: "M -1234-AB" gives "M 1234AB".
QString clsValMatricula::strMatricula() const {
    return booFmt_Correcto() ? m_strPrefijo + m_strDigitos + m_strSufijo : QString();
}
int16_t clsValMatricula::intNum_Car_Prefijo() const {
    return booFmt_Correcto() ? m_intNum_Car_Prefijo : 0;
}
int16_t clsValMatricula::intNum_Digitos() const {
    return booFmt_Correcto() ? m_intNum_Digitos : 0;
}
int16_t clsValMatricula::intNum_Car_Sufijo() const {
    return booFmt_Correcto() ? m_intNum_Car_Sufijo : 0;
}
// Letters read before a failure stay in the member, so the flag decides: "VI-" has stored VI but
// answers with an empty text.
QString clsValMatricula::strPrefijo() const {
    return booFmt_Correcto() ? m_strPrefijo : QString();
}
bool clsValMatricula::booHay_Separador() const {
    return booFmt_Correcto() && m_booHay_Separador;
}
bool clsValMatricula::booHay_Espacio_Sufijo() const {
    return booFmt_Correcto() && m_booHay_Espacio_Sufijo;
}
bool clsValMatricula::booHay_Espacio_Prefijo() const {
    return booFmt_Correcto() && m_booHay_Espacio_Prefijo;
}
QString clsValMatricula::strDigitos() const {
    return booFmt_Correcto() ? m_strDigitos : QString();
}
// A correct plate typed without separator answers "0", the reset value, so booHay_Separador tells
// whether there was one.
QString clsValMatricula::strSeparador() const {
    return booFmt_Correcto() ? m_strSeparador : QString();
}
QString clsValMatricula::strSufijo() const {
    return booFmt_Correcto() ? m_strSufijo : QString();
}

} // namespace ZJ05_ZERARUVI40
