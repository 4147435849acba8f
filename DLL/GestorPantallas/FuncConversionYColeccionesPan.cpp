/*
 * Converts between typed values and the text of screen fields, in both directions. Going out, the
 * kind stored in the value picks the formatter; coming in, a type name passed by the caller picks
 * the parser, since text carries no type. The inward path first decides whether points are
 * thousands separators or a decimal point, and only then parses. Nothing is kept between calls;
 * results depend on the arguments and on the thousands separator supplied elsewhere.
 */
#include "FuncConversionYColeccionesPan.h"
#include "InformarPan.h"

#include "Dialogos.h"
#include "Moneda.h"
#include "Texto.h"

#include <algorithm>
#include <cstdlib>

namespace ZJ05_GESPAN::FuncConversionYColecciones {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;

using Interno::Informar;

// The text of a whole number grouped by thousands exactly as the screen writes it ("-1.234.567"),
// without its separators; the empty text for any other text.
QString strSinSeparadoresMiles(const QString& strTexto) {
    // The check is strict because callers fall back to normal parsing on an empty result. "-1.234"
    // gives "-1234", while "1.23" and "1234.567" fail on group length.
    const QString strMiles = strSeparadorMiles();
    if (strMiles.size() != 1) return {};
    const QChar chMiles = strMiles.at(0);
    qsizetype i = 0;
    QString strSigno;
    if (!strTexto.isEmpty() && (strTexto.at(0) == u'-' || strTexto.at(0) == u'+')) {
        strSigno = strTexto.at(0);
        i = 1;
    }
    const QStringList grupos = strTexto.mid(i).split(chMiles);
    // A single group means no separator was found, so "1234" also gives the empty text and the
    // caller uses its own copy.
    if (grupos.size() < 2) return {};
    QString strDigitos;
    for (qsizetype g = 0; g < grupos.size(); ++g) {
        const QString& s = grupos.at(g);
        // The length test also rejects empty groups, as in "1..234", which booSoloDigitos alone
        // would accept.
        const bool booLongitud = g == 0 ? (s.size() >= 1 && s.size() <= 3) : s.size() == 3;
        if (!booLongitud || !booSoloDigitos(s)) return {};
        strDigitos += s;
    }
    return strSigno + strDigitos;
}

} // namespace

// The two zero-fill flags arrive here left first, but the integer and text formatters take them
// right first. All are bool, so a swapped pair would compile unnoticed.
QString strMEM_PAN(const Variante& p_varValor, int32_t p_lngLongitud, int32_t p_lngDecimales,
                   bool p_booMostrarCero, bool p_booEsCodigo, bool p_booSeparadoresMiles,
                   const QString& p_strFormatoGenerico, bool p_booCerosIzquierda, bool p_booCerosDerecha) {
    switch (p_varValor.Tipo()) {
    case TipoVariante::Long:
        return strLNG_PAN_Long(p_varValor.lngValor(), p_lngLongitud, p_booMostrarCero, p_booSeparadoresMiles,
                               p_booEsCodigo, p_booCerosDerecha, p_booCerosIzquierda);
    // The clamp comes before the narrowing to 16 bits: 65538 arrives as 5 instead of wrapping to
    // 2.
    case TipoVariante::Moneda:
        // Decimals outside 0..4 count as the nearest end.
        return strMEM_PAN_Currency(p_varValor.curValor(), p_booSeparadoresMiles,
                                   static_cast<int16_t>(std::clamp(p_lngDecimales, -1, 5)), p_booMostrarCero);
    case TipoVariante::Texto:
        return strMEM_PAN_String(p_varValor.strValor(), p_lngLongitud, p_strFormatoGenerico, p_booEsCodigo,
                                 p_booCerosDerecha, p_booCerosIzquierda);
    case TipoVariante::Booleano:
        return strMEM_PAN_Boolean(p_varValor.booValor());
    default:
        Plataforma::MsgBox(QStringLiteral("Variable de tipo no tratable '") +
                           QString::number(p_varValor.intVarType()) + QLatin1Char('\''));
        return {};
    }
}

Variante varPAN_MEM(QString& p_strValor, const QString& p_strTipoMemoria, int32_t p_lngLongitud,
                    int32_t p_lngDecimales, const QString& p_strFormatoGenerico, bool p_booPuntoComa,
                    bool p_booSigno) {
    p_strValor = T::Trim(p_strValor);
    const QString strTipo = T::UCase(T::Trim(p_strTipoMemoria));
    if (strTipo == QLatin1String("CUR")) {
        // With no decimals, a text grouped as the screen writes it ("1.234") is the same whole
        // amount, not 1,234 rounded away.
        const QString strAgrupado = p_lngDecimales <= 0 ? strSinSeparadoresMiles(p_strValor) : QString();
        // The grouped reading must win over the point rule: with no decimals "1.234" becomes
        // "1234", where strPuntoAComa would make it "1,234". With two decimals the grouped reading
        // is not tried.
        const QString strTexto = !strAgrupado.isEmpty() ? strAgrupado
                                 : p_booPuntoComa       ? strPuntoAComa(p_strValor)
                                                        : p_strValor;
        Moneda cur = curPAN_MEM_Currency(strTexto, p_lngDecimales);
        // The sign is judged on the converted amount, not on the text.
        if (!p_booSigno && cur.booEsNegativo()) cur = Moneda();
        return Variante(cur);
    }
    if (strTipo == QLatin1String("LNG")) {
        // A number shown with thousands separators reads back as the same number, not as a
        // decimal fraction of it.
        const QString strAgrupado = strSinSeparadoresMiles(p_strValor);
        // lngPAN_MEM_Long takes "." as a decimal point, so "1.234" passed as it stands would give
        // 1; ungrouped it gives 1234. "12.7" is not grouped and goes through unchanged, giving 13.
        int32_t lng = lngPAN_MEM_Long(strAgrupado.isEmpty() ? p_strValor : strAgrupado);
        if (!p_booSigno && lng < 0) lng = 0;
        return Variante(lng);
    }
    if (strTipo == QLatin1String("STR"))
        return Variante(strPAN_MEM_String(p_strValor, p_lngLongitud, p_strFormatoGenerico));
    if (strTipo == QLatin1String("BOO")) return Variante(booPAN_MEM_Boolean(p_strValor));
    Plataforma::MsgBox(QStringLiteral("Variable de tipo no tratable '") + p_strTipoMemoria +
                       QLatin1Char('\''));
    return Variante(p_strValor);
}

QString strLNG_PAN_Long(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadoresMiles, bool p_booEsCodigo, bool p_booCerosDerecha,
                        bool p_booCerosIzquierda) {
    const int32_t lngLongitud = std::max(p_lngLongitud, 0);
    // This test precedes the code filling, so a hidden zero stays blank even for a code. When
    // zeros are shown, 0 as a code of length 5 with left fill gives "00000".
    if (p_lngValor == 0 && !p_booMostrarCero) return {};
    QString strTexto = QString::number(p_lngValor);
    // Widening to 64 bits before taking the absolute value matters for -2147483648, whose positive
    // does not fit in 32 bits. Without a positive length a code keeps its sign and is not fitted.
    if (p_booEsCodigo && lngLongitud > 0) {
        // A code has no sign.
        strTexto = QString::number(std::llabs(static_cast<long long>(p_lngValor)));
        if (strTexto.size() > lngLongitud) {
            // The leading digits are kept: 123456 at length 5 gives "12345".
            strTexto = strTexto.left(lngLongitud);
        } else if (strTexto.size() < lngLongitud) {
            // Left fill goes first and completes the length, so with both flags set the right fill
            // adds nothing. 42 at length 5 gives "00042", or "42000" with right fill alone.
            if (p_booCerosIzquierda)
                strTexto = T::String(lngLongitud - int32_t(strTexto.size()), u'0') + strTexto;
            if (p_booCerosDerecha) strTexto += T::String(lngLongitud - int32_t(strTexto.size()), u'0');
        }
    }
    // Grouping comes last, so the length counts digits and not separators.
    if (p_booSeparadoresMiles) strTexto = strPonerSeparadoresMiles(strTexto);
    return strTexto;
}

QString strMEM_PAN_String(const QString& p_strValor, int32_t p_lngLongitud,
                          const QString& p_strFormatoGenerico, bool p_booEsCodigo, bool p_booCerosDerecha,
                          bool p_booCerosIzquierda) {
    const QString strTexto = T::Trim(p_strValor);
    // Without a positive length the format is not looked at either: a "FECHA" text is trimmed but
    // not validated.
    if (p_lngLongitud <= 0) return strTexto;
    const QString strFormato = T::UCase(T::Trim(p_strFormatoGenerico));
    // Dates and times return here, so neither the cut nor the zero fill touches them.
    if (strFormato == QLatin1String("FECHA")) return strValidarFecha(strTexto);
    if (strFormato == QLatin1String("HORA")) return strValidarHora(strTexto);
    // The second trim removes a blank left at the cut: "AB CD" at length 3 gives "AB".
    if (strTexto.size() > p_lngLongitud) return T::Trim(T::Left(strTexto, p_lngLongitud));
    // The empty text needs its own test because booSoloDigitos accepts it; otherwise a blank code
    // would show as zeros. A code with letters, such as "A12", is not filled.
    if (strTexto.size() < p_lngLongitud && p_booEsCodigo && !strTexto.isEmpty() && booSoloDigitos(strTexto)) {
        const QString strRelleno = T::String(p_lngLongitud - int32_t(strTexto.size()), u'0');
        QString strResultado = strTexto;
        if (p_booCerosIzquierda) strResultado = strRelleno + strResultado;
        if (p_booCerosDerecha) strResultado += strRelleno;
        return strResultado;
    }
    return strTexto;
}

int32_t lngPAN_MEM_Long(const QString& p_strValor) {
    int32_t lng = 0;
    if (!T::booValLong(p_strValor, lng)) {
        Informar(QStringLiteral("Desbordamiento: '") + T::Trim(p_strValor) +
                     QStringLiteral("' no cabe en un entero de 32 bits."),
                 QStringLiteral("PAN->MEM (long)"));
        // The caller gets the same 0 as for a typed zero; only the message tells them apart.
        return 0;
    }
    return lng;
}

// Follows the same steps as strMEM_PAN_String except the zero fill: "42" typed in a code of length
// 5 stays "42".
QString strPAN_MEM_String(const QString& p_strValor, int32_t p_lngLongitud,
                          const QString& p_strFormatoGenerico) {
    const QString strTexto = T::Trim(p_strValor);
    if (p_lngLongitud <= 0) return strTexto;
    const QString strFormato = T::UCase(T::Trim(p_strFormatoGenerico));
    if (strFormato == QLatin1String("FECHA")) return strValidarFecha(strTexto);
    if (strFormato == QLatin1String("HORA")) return strValidarHora(strTexto);
    if (strTexto.size() > p_lngLongitud) return T::Trim(T::Left(strTexto, p_lngLongitud));
    return strTexto;
}

bool booPAN_MEM_Boolean(const QString& p_strValor) {
    return T::UCase(T::Trim(p_strValor)) == QLatin1String("S");
}

bool booSoloDigitos(const QString& p_strValor) {
    // Compares with the ASCII digits; digits of other scripts, which QChar::isDigit would accept,
    // are refused.
    return std::all_of(p_strValor.cbegin(), p_strValor.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString strPuntoAComa(const QString& p_strValor) {
    // With a comma present, as in "1.234,50", the point cannot be the decimal mark and must stay.
    if (p_strValor.contains(u',')) return p_strValor;
    // Several points cannot all be decimal marks, so "1.234.567" is left alone, while "12.5"
    // becomes "12,5".
    if (p_strValor.count(u'.') != 1) return p_strValor;
    QString s = p_strValor;
    s.replace(u'.', u',');
    return s;
}

} // namespace ZJ05_GESPAN::FuncConversionYColecciones
