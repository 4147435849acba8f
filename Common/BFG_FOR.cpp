#include "BFG_FOR.h"

#include "Dialogos.h"
#include "Texto.h"

#include <cmath>
#include <limits>

namespace BFG_FOR {

using Plataforma::Moneda;

namespace {

namespace T = Plataforma::Texto;

const QString strERROR_DESBORDAMIENTO = QStringLiteral("Desbordamiento");
const QString strERROR_TIPOS = QStringLiteral("No coinciden los tipos");

void MostrarError(const QString& strDescripcion, const char* szRutina) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion,
                       strTITULO_MODULO + QLatin1Char(':') + QLatin1String(szRutina));
}

bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString strSoloDigitos(QStringView s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (booEsDigito(c)) r += c;
    return r;
}

// Adds one to a digit text ("" counts as 0): "99" gives "100".
QString strMasUno(QString s) {
    qsizetype i = s.size() - 1;
    for (; i >= 0; --i) {
        if (s[i] == u'9') {
            s[i] = u'0';
        } else {
            s[i] = QChar(s[i].unicode() + 1);
            return s;
        }
    }
    return QLatin1Char('1') + s;
}

// Cut at position q (0-based) of a separator of lngLargo characters, a "0" added at both ends
// so that neither side is empty.
void Cortar(const QString& strTexto, qsizetype q, qsizetype lngLargo, QString& strEnteros,
            QString& strDecimales) {
    strEnteros = QLatin1Char('0') + strTexto.left(q);
    strDecimales = strTexto.mid(q + lngLargo) + QLatin1Char('0');
}

} // namespace

QString strEliminarCaracteresNoNumericos(const QString& strTexto) {
    QString r = strSoloDigitos(strTexto);
    return r.isEmpty() ? QStringLiteral("0") : r;
}

QString strEliminarCerosIzquierda(const QString& strTexto) {
    qsizetype i = 0;
    while (strTexto.size() - i > 1 && strTexto.at(i) == u'0')
        ++i;
    return strTexto.mid(i);
}

QString strEliminarCerosDerecha(const QString& strTexto) {
    qsizetype n = strTexto.size();
    while (n > 1 && strTexto.at(n - 1) == u'0')
        --n;
    return strTexto.left(n);
}

void voidTrocearNumero(const QString& strNumero, QString& strSigno, QString& strEnteros,
                       QString& strDecimales, const QString& strSeparador) {
    // Copied first: a caller may pass the same text as number and as a part.
    QString strTexto = T::Trim(strNumero);
    const QString strSep = strSeparador;
    strSigno = QStringLiteral("+");
    strEnteros = QStringLiteral("0");
    strDecimales = QStringLiteral("0");
    if (strTexto.isEmpty()) return;
    if (strTexto.front() == u'+' || strTexto.front() == u'-') {
        strSigno = strTexto.front();
        strTexto = T::Trim(T::Mid(strTexto, 2));
    }
    QString strE, strD;
    const qsizetype q = strSep.isEmpty() ? -1 : strTexto.lastIndexOf(strSep);
    if (q >= 0) {
        Cortar(strTexto, q, strSep.size(), strE, strD);
    } else {
        strE = strTexto;
        strD = QStringLiteral("0");
    }
    strEnteros = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strE));
    strDecimales = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strD));
}

bool booTrocearNumero(const QString& strNumero, QString& strSigno, QString& strEnteros,
                      QString& strDecimales) {
    const QString strTexto = T::Trim(strNumero);
    strSigno.clear();
    strEnteros.clear();
    strDecimales.clear();
    if (strTexto.isEmpty()) return false;

    QChar chSeparador = u',';
    if (!strTexto.contains(u',') && strTexto.count(u'.') == 1) chSeparador = u'.';
    if (strTexto.front() == u'+' || strTexto.front() == u'-') strSigno = strTexto.front();

    bool booDecimales = false;
    for (QChar c : strTexto) {
        if (booEsDigito(c))
            (booDecimales ? strDecimales : strEnteros) += c;
        else if (c == chSeparador)
            booDecimales = true;
    }
    return true;
}

QString strRedondearDecimales(const QString& strDecimales, int16_t intDecimales) {
    const QString d = strSoloDigitos(strDecimales);
    const qsizetype n = intDecimales > 0 ? intDecimales : 0;
    const qsizetype L = d.size();

    // k: the kept digits, a whole number of units of the last place kept. The dropped digits
    // reach half a unit exactly when the first of them is 5 or more, whatever their count.
    QString k;
    if (L == n) {
        k = d;
    } else if (L < n) {
        k = d + QString(n - L, u'0');
    } else {
        k = d.left(n);
        if (d.at(n) >= u'5') k = strMasUno(k);
    }

    // k / 10^n as a plain number text: at most 1, so no digit is ever lost.
    if (k.size() < n) k.prepend(QString(n - k.size(), u'0'));
    QString strEnteros = strEliminarCerosIzquierda(k.left(k.size() - n));
    if (strEnteros.isEmpty()) strEnteros = QStringLiteral("0");
    QString strFraccion = k.right(n);
    while (strFraccion.endsWith(u'0'))
        strFraccion.chop(1);
    return strFraccion.isEmpty() ? strEnteros : strEnteros + QLatin1Char('.') + strFraccion;
}

double lngPotencia(int32_t lngBase, int16_t intExponente) {
    if (intExponente < 0) return 0;
    double dblResultado = 1;
    for (int i = 0; i < intExponente; ++i) {
        dblResultado *= lngBase;
        if (!std::isfinite(dblResultado)) {
            MostrarError(strERROR_DESBORDAMIENTO, "lngPotencia");
            return 0;
        }
        if (lngBase == 0 || lngBase == 1) break; // a base of 0 or 1 stays so
    }
    return dblResultado;
}

Moneda curCrearCurrency(const QString& strSigno, const QString& strEnteros, const QString& strDecimales,
                        const QString& strCodigoDecimales) {
    const int16_t intDecimales = strCodigoDecimales == QLatin1String("E") ? 2 : 0;
    Moneda curImporte;
    const QString strE = T::Trim(strEnteros);
    if (!strE.isEmpty()) {
        for (QChar c : strE) {
            if (!booEsDigito(c)) {
                MostrarError(strERROR_TIPOS, "curCrearCurrency");
                return Moneda();
            }
        }
        if (!Moneda::booDesdePartes(false, strE, QStringView(), curImporte)) {
            // Too large for an amount: the whole value is refused, never a part of it.
            MostrarError(strERROR_DESBORDAMIENTO, "curCrearCurrency");
            return Moneda();
        }
    }
    Moneda curDecimales;
    // The rounded decimals are a number from 0 to 1, so they always read back.
    Moneda::booDesdeTextoRedondeado(strRedondearDecimales(strDecimales, intDecimales), curDecimales);
    if (!curImporte.booAcumular(curDecimales)) {
        MostrarError(strERROR_DESBORDAMIENTO, "curCrearCurrency");
        return Moneda();
    }
    if (strSigno == QLatin1String("-")) {
        Moneda curNegado;
        curImporte.booNegar(curNegado); // a positive amount always negates
        curImporte = curNegado;
    }
    return curImporte;
}

QString strFormalizarValorBaseDatos(const QString& strNumero) {
    QString strTexto = T::Trim(strNumero);
    if (strTexto.isEmpty()) return QStringLiteral("0");
    QString strSigno;
    if (strTexto.front() == u'-' || strTexto.front() == u'+') {
        if (strTexto.front() == u'-') strSigno = QStringLiteral("-");
        strTexto = T::Trim(T::Mid(strTexto, 2));
        if (strTexto.isEmpty()) return QStringLiteral("0");
    }
    qsizetype q = strTexto.size() - 1;
    while (q >= 0 && booEsDigito(strTexto.at(q)))
        --q;
    QString strE, strD;
    if (q >= 0) {
        Cortar(strTexto, q, 1, strE, strD);
    } else {
        strE = strTexto;
        strD = QStringLiteral("0");
    }
    strE = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strE));
    strD = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strD));
    if (strD != QLatin1String("0")) return strSigno + strE + QLatin1Char('.') + strD;
    if (strE != QLatin1String("0")) return strSigno + strE;
    return QStringLiteral("0");
}

Moneda curBAS_VAL(const QString& strNumero, const QString& strCodigoDecimales) {
    QString strSigno, strEnteros, strDecimales;
    voidTrocearNumero(strFormalizarValorBaseDatos(strNumero), strSigno, strEnteros, strDecimales,
                      QStringLiteral("."));
    return curCrearCurrency(strSigno, strEnteros, strDecimales, strCodigoDecimales);
}

QString insertarseparadordecimales(const QString& strTexto, const QString& strSeparador,
                                   int16_t intDecimales) {
    QString strCuerpo = T::Trim(strTexto);
    if (intDecimales <= 0) return strCuerpo;
    // A sign is no digit: it stays in front, so "-5" reads back as -0.05 and not as ".-5".
    QString strSigno;
    if (!strCuerpo.isEmpty() && (strCuerpo.front() == u'-' || strCuerpo.front() == u'+')) {
        strSigno = strCuerpo.front();
        strCuerpo = T::Trim(T::Mid(strCuerpo, 2));
    }
    const qsizetype n = intDecimales;
    if (strCuerpo.size() >= n)
        return strSigno + strCuerpo.left(strCuerpo.size() - n) + strSeparador + strCuerpo.right(n);
    return strSigno + QLatin1Char('0') + strSeparador + QString(n - strCuerpo.size(), u'0') + strCuerpo;
}

namespace {

// A field as the data files write amounts: blanks around at most, an optional sign, then digits
// only, few enough for the amount type. Read here as the whole number of units (of hundredths
// with intDecimales 2) that the general reading below gives it; false for any other text.
bool booCampoDeDigitos(QStringView strCampo, int intDecimales, Moneda& curImporte) {
    QStringView v = T::TrimVista(strCampo);
    if (v.isEmpty()) {
        curImporte = Moneda();
        return true;
    }
    const bool booNegativo = v.front() == u'-';
    if (booNegativo || v.front() == u'+') v = v.mid(1);
    if (v.isEmpty() || v.size() > (intDecimales > 0 ? 15 : 14)) return false;
    int64_t lngValor = 0;
    for (QChar c : v) {
        if (!booEsDigito(c)) return false;
        lngValor = lngValor * 10 + (c.unicode() - u'0');
    }
    lngValor *= intDecimales > 0 ? Moneda::ESCALA / 100 : Moneda::ESCALA;
    curImporte = Moneda::DesdeDiezmilesimas(booNegativo ? -lngValor : lngValor);
    return true;
}

} // namespace

Moneda curFic_VAL(const QString& strCampo, const QString& strCodigoDecimales) {
    Moneda curImporte;
    if (booCampoDeDigitos(strCampo, strCodigoDecimales == QLatin1String("E") ? 2 : 0, curImporte))
        return curImporte;
    const QString strTexto = strCodigoDecimales == QLatin1String("E")
                                 ? insertarseparadordecimales(strCampo, QStringLiteral("."), 2)
                                 : T::Trim(strCampo);
    return curBAS_VAL(strTexto, strCodigoDecimales);
}

} // namespace BFG_FOR
