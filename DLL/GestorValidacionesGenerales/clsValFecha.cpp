/*
 * Splits a typed date into day, month and year, completes the year and checks the result against
 * the calendar. strValor drives it: Analizar reads the parts in the order set by Formato,
 * Asignar_Siglo_Ano adds the century, and booComprobarValor tests the date. The parts live in this
 * object, while text, error code and the layout and value flags live in m_objValidacion, which the
 * getters ask before they answer. A changed setting sends the held text down the same path again.
 */
#include "clsValFecha.h"

namespace ZJ05_ZERARUVI40 {

namespace {
bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

// An empty function is replaced here because Asignar_Siglo_Ano calls it, and calling an empty
// std::function throws std::bad_function_call.
clsValFecha::clsValFecha(FuncionHoy p_fnHoy) : m_fnHoy(std::move(p_fnHoy)) {
    if (!m_fnHoy) m_fnHoy = [] { return QDate::currentDate(); };
    Iniciar_Propiedades();
}

void clsValFecha::ErrorInterno(const QString& p_strTitulo) {
    clsValidacion::MostrarErrorInterno(p_strTitulo);
    AsignarError(100);
}

// Analizar may stop after the first part, so the old month and year have to go before a new text
// is read. The settings stay. The separator restarts as "0", which strSeparador returns for a
// correct date typed without one.
void clsValFecha::Iniciar_Propiedades() {
    m_booError = false;
    m_Dia = Parte();
    m_Mes = Parte();
    m_Ano = Parte();
    m_booHay_Separador = false;
    m_strSeparador = QStringLiteral("0");
    m_intAno_con_siglo = 0;
    m_strAno_con_Siglo.clear();
}

void clsValFecha::strValor(const QString& p_strValor) {
    try {
        m_objValidacion.strValor(p_strValor);
        if (m_objValidacion.booValor_Cambiado() && m_objValidacion.booValor_Iniciado()) {
            Iniciar_Propiedades();
            // The calendar check needs all three parts and the completed year, so it waits for a
            // correct layout. Its result is not used here: the outcome is kept in m_objValidacion.
            if (Analizar()) booComprobarValor();
            m_objValidacion.booValor_Cambiado(false);
        }
    } catch (...) {
        ErrorInterno(QStringLiteral("Let_strValor"));
    }
}

// A setting changed: the held date is read again under it.
void clsValFecha::AnalizarDeNuevo() {
    if (!booValor_Iniciado()) return;
    // strValor analyses only while this flag is set, and the text itself has not changed.
    m_objValidacion.booValor_Cambiado(true);
    strValor(m_objValidacion.strValor());
}

void clsValFecha::strSeparadores_Validos(const QString& p_strSeparadores) {
    if (p_strSeparadores == m_strSeparadores_Validos) return;
    m_strSeparadores_Validos = p_strSeparadores;
    AnalizarDeNuevo();
}

void clsValFecha::Formato(tipFormatoFecha p_Formato) {
    if (p_Formato == m_Formato) return;
    m_Formato = p_Formato;
    AnalizarDeNuevo();
}

// The two bounds never meet, so the order matters when both move: from 1900-1950 to 2000-2050 the
// upper bound goes first, because a lower bound of 2000 is ignored while the upper one is still
// 1950.
void clsValFecha::intAno_Mayor_Valido(int16_t p_intAno) {
    if (p_intAno < 1500 || p_intAno > 2500 || p_intAno == m_intAno_Mayor_Valido ||
        p_intAno <= m_intAno_Menor_Valido)
        return;
    m_intAno_Mayor_Valido = p_intAno;
    AnalizarDeNuevo();
}

// To move the range down, from 2000-2050 to 1900-1950, this bound goes first.
void clsValFecha::intAno_Menor_Valido(int16_t p_intAno) {
    if (p_intAno < 1500 || p_intAno > 2500 || p_intAno == m_intAno_Menor_Valido ||
        p_intAno >= m_intAno_Mayor_Valido)
        return;
    m_intAno_Menor_Valido = p_intAno;
    AnalizarDeNuevo();
}

// Each part starts where the last one stopped. "31122024" gives day 31 and position 3, month 12
// and position 5, year 2024 and position 9, one past the end. Parts take as many digits as they
// may, so "1122024" reads as day 11 and month 22, which booComprobarValor refuses.
bool clsValFecha::Analizar() {
    try {
        if (!booValor_Iniciado()) return false;
        const int32_t lngLongitud = static_cast<int32_t>(m_objValidacion.strValor().size());
        int32_t p = 0;
        // Positions count from 1, so 0 is free to mean that a part failed.
        auto booSigue = [&] { return p != 0 && m_objValidacion.intError() <= 0; };
        if (m_Formato == tipffDDMMAAAA) {
            p = Analizar_Parte(TipoParte::Dia, 1, true);
            if (booSigue()) p = Analizar_Parte(TipoParte::Mes, p, false);
            if (booSigue()) p = Analizar_Parte(TipoParte::Ano, p, false);
        } else if (m_Formato == tipffaaaammdd) {
            p = Analizar_Parte(TipoParte::Ano, 1, true);
            if (booSigue()) p = Analizar_Parte(TipoParte::Mes, p, false);
            if (booSigue()) p = Analizar_Parte(TipoParte::Dia, p, false);
        } else {
            return false;
        }
        if (!booSigue()) return false;
        // A position still inside the text means something follows the last part: "311220245"
        // stops at 9 and has 9 characters.
        if (p <= lngLongitud) {
            AsignarError(4);
            return false;
        }
        // Set before the next call, because Asignar_Siglo_Ano does nothing until the layout is
        // marked correct.
        m_objValidacion.booFormato_Correcto(true);
        Asignar_Siglo_Ano();
        return true;
    } catch (...) {
        ErrorInterno(QStringLiteral("[ValFecha]Analizar"));
        return false;
    }
}

// Returns the position after the digits and after one separator, if there is one. In "31/12/2024"
// the day returns 4 and the month 7. The second separator may be absent even when the first is
// there: "31/122024" reads the same.
int32_t clsValFecha::Analizar_Parte(TipoParte p_tipo, int32_t p_lngPosicion, bool p_booSeparadorPermitido) {
    const char16_t* szTitulo = p_tipo == TipoParte::Dia   ? u"[ValFecha]Analizar_Dia"
                               : p_tipo == TipoParte::Mes ? u"[ValFecha]Analizar_Mes"
                                                          : u"[ValFecha]Analizar_Ano";
    try {
        Parte& parte = p_tipo == TipoParte::Dia ? m_Dia : p_tipo == TipoParte::Mes ? m_Mes : m_Ano;
        const int16_t intMaximo = p_tipo == TipoParte::Ano ? 4 : 2;
        const int16_t intCodigo = p_tipo == TipoParte::Dia ? 1 : p_tipo == TipoParte::Mes ? 2 : 3;
        const QString strValor = m_objValidacion.strValor();
        int32_t p = p_lngPosicion;
        m_booError = false;
        parte = Parte();
        while (p <= strValor.size()) {
            const QChar c = strValor.at(p - 1);
            if (booEsDigito(c)) {
                if (parte.intNum_Digitos >= intMaximo) break; // the digit begins the next part
                parte.strDigitos += c;
                ++parte.intNum_Digitos;
                ++p;
                continue;
            }
            bool booAceptado = false;
            // The month is the middle part in both layouts, and what follows it must repeat the
            // first separator. "31/12-2024" gives error 2, and so does "3112/2024", where the day
            // had none.
            if (p_tipo == TipoParte::Mes) {
                booAceptado = m_booHay_Separador && QString(c) == m_strSeparador;
            } else if (p_booSeparadorPermitido) {
                // The list is a set of single characters; when it is empty, a letter or a blank
                // passes too.
                booAceptado = m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c);
                if (booAceptado) {
                    m_booHay_Separador = true;
                    m_strSeparador = c;
                }
            }
            if (booAceptado) {
                ++p;
            } else {
                // The last part comes here for a non-digit, so a closing separator, as in
                // "31/12/2024/", is error 3.
                m_booError = true;
            }
            break;
        }
        // This also catches a text that ends early, such as "31/12", where the year finds nothing
        // to read.
        if (parte.intNum_Digitos == 0) m_booError = true;
        if (m_booError) {
            AsignarError(intCodigo);
            return 0;
        }
        // One to four digits are held at this point, so the largest value, 9999, fits int16_t.
        parte.intValor = static_cast<int16_t>(parte.strDigitos.toInt());
        return p;
    } catch (...) {
        ErrorInterno(QString::fromUtf16(szTitulo));
        return 0;
    }
}

// Builds the year as number and as text side by side; the two must agree, and the text has four
// characters in each case.
void clsValFecha::Asignar_Siglo_Ano() {
    try {
        if (!(booValor_Iniciado() && m_objValidacion.booFormato_Correcto())) return;
        int32_t lngReferencia = m_fnHoy().year();
        // This also covers an invalid QDate, whose year is 0. A clock at 1999 would otherwise give
        // a pivot of 1999 and put all two-digit years in the 2000s.
        if (lngReferencia <= 2000) lngReferencia = 2020;
        const int32_t lngPivote = lngReferencia % 2000;
        const int16_t intAno = m_Ano.intValor;
        switch (m_Ano.intNum_Digitos) {
        case 1:
            m_intAno_con_siglo = static_cast<int16_t>(intAno + 2000);
            m_strAno_con_Siglo = QStringLiteral("200") + m_Ano.strDigitos;
            break;
        case 2:
            // With today in 2025 the pivot is 25: "25" becomes 2025 and "26" becomes 1926.
            if (intAno > lngPivote) {
                m_intAno_con_siglo = static_cast<int16_t>(intAno + 1900);
                m_strAno_con_Siglo = QStringLiteral("19") + m_Ano.strDigitos;
            } else {
                m_intAno_con_siglo = static_cast<int16_t>(intAno + 2000);
                m_strAno_con_Siglo = QStringLiteral("20") + m_Ano.strDigitos;
            }
            break;
        case 3:
            // The thousands figure is what is lacking: "985" becomes 1985 and "024" becomes 2024.
            if (intAno >= 500) {
                m_intAno_con_siglo = static_cast<int16_t>(intAno + 1000);
                m_strAno_con_Siglo = QStringLiteral("1") + m_Ano.strDigitos;
            } else {
                m_intAno_con_siglo = static_cast<int16_t>(intAno + 2000);
                m_strAno_con_Siglo = QStringLiteral("2") + m_Ano.strDigitos;
            }
            break;
        default:
            m_intAno_con_siglo = intAno;
            m_strAno_con_Siglo = m_Ano.strDigitos;
            break;
        }
    } catch (...) {
        ErrorInterno(QStringLiteral("Asignar_Siglo_Ano"));
    }
}

// Stops at the first broken rule, so under the default range 31/04/2600 gives 12 and not 14. The
// layout flag stays set, which lets the getters still show a refused date.
bool clsValFecha::booComprobarValor() {
    // One letter per month from January, S for 31 days. The month test has to come before the
    // lookup, which needs an index from 0 to 11.
    static constexpr QStringView kMeses31 = u"SNSNSNSSNSNS";
    const int16_t intDia = m_Dia.intValor;
    const int16_t intMes = m_Mes.intValor;
    if (intDia < 1 || intDia > 31) {
        AsignarError(10);
        return false;
    }
    if (intMes < 1 || intMes > 12) {
        AsignarError(11);
        return false;
    }
    if (m_intAno_con_siglo > m_intAno_Mayor_Valido) {
        AsignarError(12);
        return false;
    }
    if (m_intAno_con_siglo < m_intAno_Menor_Valido) {
        AsignarError(13);
        return false;
    }
    if (intDia == 31 && kMeses31.at(intMes - 1) != u'S') {
        AsignarError(14);
        return false;
    }
    // 31 February has already left with code 14, so 29 and 30 are the days to tell apart.
    if (intMes == 2 && intDia > 28) {
        if (intDia == 30) {
            AsignarError(15);
            return false;
        }
        if (intDia == 29 && !booBisiesto(m_intAno_con_siglo)) {
            AsignarError(16);
            return false;
        }
    }
    m_objValidacion.booValor_Correcto(true);
    return true;
}

// A century year is a leap year when its hundreds divide by 4: 2000 is one (20), 1900 is not (19).
bool clsValFecha::booBisiesto(int32_t p_lngAno) {
    if (p_lngAno == 0) return false;
    if (p_lngAno % 100 != 0) return p_lngAno % 4 == 0;
    return (p_lngAno / 100) % 4 == 0;
}

// ---- Getters -------------------------------------------------------------------------------

int16_t clsValFecha::intDia() const {
    // Parts read before a failure stay in the members, so the flag decides: after "31-x" the day
    // holds 31 but 0 is returned.
    return booFmt_Correcto() ? m_Dia.intValor : 0;
}
int16_t clsValFecha::intMes() const {
    return booFmt_Correcto() ? m_Mes.intValor : 0;
}
int16_t clsValFecha::intAno() const {
    return booFmt_Correcto() ? m_Ano.intValor : 0;
}
int16_t clsValFecha::intAno_con_siglo() const {
    return booFmt_Correcto() ? m_intAno_con_siglo : 0;
}
int16_t clsValFecha::intNum_Digitos_Dia() const {
    return booFmt_Correcto() ? m_Dia.intNum_Digitos : 0;
}
int16_t clsValFecha::intNum_Digitos_Mes() const {
    return booFmt_Correcto() ? m_Mes.intNum_Digitos : 0;
}
int16_t clsValFecha::intNum_Digitos_Ano() const {
    return booFmt_Correcto() ? m_Ano.intNum_Digitos : 0;
}
QString clsValFecha::strDia() const {
    return booFmt_Correcto() ? m_Dia.strDigitos : QString();
}
QString clsValFecha::strMes() const {
    return booFmt_Correcto() ? m_Mes.strDigitos : QString();
}
QString clsValFecha::strAno() const {
    return booFmt_Correcto() ? m_Ano.strDigitos : QString();
}
bool clsValFecha::booHay_Separador() const {
    return booFmt_Correcto() && m_booHay_Separador;
}
QString clsValFecha::strSeparador() const {
    return booFmt_Correcto() ? m_strSeparador : QString();
}
QString clsValFecha::strAno_con_Siglo() const {
    return booFmt_Correcto() ? m_strAno_con_Siglo : QString();
}
QString clsValFecha::strAno_aaaa() const {
    return strAno_con_Siglo();
}

// Cut from the completed year, not from the typed digits: "7" gives "07" and "985" gives "85".
QString clsValFecha::strAno_aa() const {
    const QString strAno = strAno_con_Siglo();
    return strAno.isEmpty() ? QString() : strAno.right(2);
}

QString clsValFecha::strMes_mm() const {
    if (!booFmt_Correcto()) return {};
    return m_Mes.intNum_Digitos == 1 ? QStringLiteral("0") + m_Mes.strDigitos : m_Mes.strDigitos;
}

QString clsValFecha::strDia_dd() const {
    if (!booFmt_Correcto()) return {};
    return m_Dia.intNum_Digitos == 1 ? QStringLiteral("0") + m_Dia.strDigitos : m_Dia.strDigitos;
}

QString clsValFecha::strSeparadorDe(const Plataforma::Variante& p_strSeparador) const {
    QString strTexto;
    if (!p_strSeparador.booEsVacio()) p_strSeparador.booCStr(strTexto);
    // The flag is asked because m_strSeparador holds "0", not an empty text, when the date had no
    // separator.
    if (strTexto.isEmpty() || strTexto.front() == u' ')
        return m_booHay_Separador ? m_strSeparador : QStringLiteral("/");
    return strTexto.left(1);
}

// Without the layout test a wrong date would come out as two bare separators.
QString clsValFecha::strFechaS_ddmmaa(const Plataforma::Variante& p_strSeparador) const {
    if (!booFmt_Correcto()) return {};
    const QString s = strSeparadorDe(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aa();
}

QString clsValFecha::strFechaS_ddmmaaaa(const Plataforma::Variante& p_strSeparador) const {
    if (!booFmt_Correcto()) return {};
    const QString s = strSeparadorDe(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aaaa();
}

QString clsValFecha::strFechaS_aammdd(const Plataforma::Variante& p_strSeparador) const {
    if (!booFmt_Correcto()) return {};
    const QString s = strSeparadorDe(p_strSeparador);
    return strAno_aa() + s + strMes_mm() + s + strDia_dd();
}

QString clsValFecha::strFechaS_aaaammdd(const Plataforma::Variante& p_strSeparador) const {
    if (!booFmt_Correcto()) return {};
    const QString s = strSeparadorDe(p_strSeparador);
    return strAno_aaaa() + s + strMes_mm() + s + strDia_dd();
}

QString clsValFecha::strFecha_ddmmaa() const {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aa() : QString();
}
QString clsValFecha::strFecha_ddmmaaaa() const {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aaaa() : QString();
}
// Year first and fixed widths, so these texts sort in date order: "3/4/2025" gives "20250403".
QString clsValFecha::strFecha_aaaammdd() const {
    return booFmt_Correcto() ? strAno_aaaa() + strMes_mm() + strDia_dd() : QString();
}

// The century is lost here: 1925 and 2025 give the same text.
Plataforma::Variante clsValFecha::strFecha_aammdd() const {
    if (!booFmt_Correcto()) return {};
    return Plataforma::Variante(strAno_aa() + strMes_mm() + strDia_dd());
}

// A date with a correct layout but refused by the calendar, such as 31/04/2025, is still rendered.
QString clsValFecha::strFecha() const {
    if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
    if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
    return {};
}

QString clsValFecha::strFechaS() const {
    if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
    if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
    return {};
}

} // namespace ZJ05_ZERARUVI40
