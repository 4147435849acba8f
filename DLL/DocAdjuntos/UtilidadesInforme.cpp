/*
 * Writes values and texts for the fixed-width lines of a plain-text report and describes its
 * columns. strFormatearValor picks the pattern from the kind code, and strJustificar brings a text
 * to a width, using the same code only to tell whole numbers from the rest. Neither keeps state
 * between calls. Errors in adding a column or in a printing step end in a message box.
 */
#include "UtilidadesInforme.h"

#include "FuncConversionYColecciones.h"
#include "PRINCIPAL.h"
#include "Texto.h"

#include <cmath>
#include <exception>

namespace DAZJ05 {

namespace T = Plataforma::Texto;
using Plataforma::Variante;

// A whole number "-5" to width 4, aligned right, loses its sign and becomes "0005"; "1.234.567" to
// width 5 keeps its end, "4.567", while a text "ABCDEF" to width 4 keeps "ABCD".
QString strJustificar(const QString& strTexto, int32_t lngTipo, int32_t lngAlin, int32_t lngAncho) {
    const bool booEntero = lngTipo == lngTIPO_ENTERO;
    QString s = T::RTrim(strTexto);
    if (booEntero && (s.startsWith(u'+') || s.startsWith(u'-'))) s = T::Trim(QString(u' ') + s.mid(1));
    const int32_t lngLargo = T::Len(s);
    if (lngAncho < 0) lngAncho = 0;
    // The cut may leave a blank at an end; trimming it makes the text shorter than the width, so
    // it still goes through the fill below.
    if (lngLargo > lngAncho) s = T::Trim(booEntero ? T::Right(s, lngAncho) : T::Left(s, lngAncho));
    if (T::Len(s) >= lngAncho) return s;
    const QChar chRelleno = booEntero ? QChar(u'0') : QChar(u' ');
    const int32_t lngFalta = lngAncho - T::Len(s);
    switch (lngAlin) {
    case lngALIN_DERECHA:
        return T::String(lngFalta, chRelleno) + s;
    case lngALIN_IZQUIERDA:
        return s + T::String(lngFalta, chRelleno);
    // The odd blank goes behind: "AB" to width 7 lacks 5, so 2 go in front and the remaining 3
    // after it.
    case lngALIN_CENTRO: {
        s = T::String(lngFalta / 2, chRelleno) + s;
        return s + T::String(lngAncho - T::Len(s), chRelleno);
    }
    default:
        return s;
    }
}

namespace {

// The value's text as the numbers read it.
QString strTextoNumero(const Variante& valor) {
    if (valor.Tipo() == Plataforma::TipoVariante::Moneda) return valor.curValor().strTexto();
    QString s;
    return valor.booCStr(s) ? s : QString();
}

// "###,###,###,##0" with intDecimales decimals, by the system's separators.
QString strPatron(double dblValor, int intDecimales) {
    // Works on the absolute value so that the grouping never meets a sign: -1234.5 with two
    // decimals is "1234.50", then "1.234,50", and gets its minus at the end.
    const QString strNumero = QString::number(std::fabs(dblValor), 'f', intDecimales);
    const qsizetype p = strNumero.indexOf(u'.');
    QString strEnteros = p < 0 ? strNumero : strNumero.left(p);
    QString s = ::FuncConversionYColecciones::strPonerSeparadoresMiles(strEnteros);
    if (p >= 0) s += ::FuncConversionYColecciones::strSeparadorDecimal() + strNumero.mid(p + 1);
    // A value that rounds to zero shows no sign.
    const bool booCero = strNumero.count(u'0') + (p >= 0 ? 1 : 0) == strNumero.size();
    // For -0.004 with two decimals the text is "0.00": three zeros and the point fill its four
    // characters, so no minus is added.
    return dblValor < 0 && !booCero ? u'-' + s : s;
}

} // namespace

QString strFormatearValor(int32_t lngTipo, const Variante& valor, bool booMostrarCeros) {
    try {
        if (lngTipo == lngTIPO_FECHA) {
            const QString strTexto = strTextoNumero(valor);
            // Only the leading number is tested, so "05/03/2024" passes with 5 and an empty text
            // stops here. What passes but does not convert to a date is returned as it stands.
            if (!(T::Val(strTexto) > 0)) return {};
            QDateTime dtm;
            if (valor.booCDate(dtm)) return T::FormatoFecha(dtm.date(), u"dd/mm/yyyy");
            return strTexto;
        }
        int intDecimales = -1;
        switch (lngTipo) {
        case lngTIPO_ENTERO:
            intDecimales = 0;
            break;
        case lngTIPO_DEC1:
            intDecimales = 1;
            break;
        case lngTIPO_DEC2:
            intDecimales = 2;
            break;
        case lngTIPO_DEC3:
            intDecimales = 3;
            break;
        case lngTIPO_DEC4:
            intDecimales = 4;
            break;
        case lngTIPO_DEC5:
            intDecimales = 5;
            break;
        // Text and unknown kinds come out unformatted, and booMostrarCeros has no effect on them.
        default: {
            QString s;
            if (valor.Tipo() == Plataforma::TipoVariante::Moneda) return valor.curValor().strTexto();
            return valor.booCStr(s) ? s : QString();
        }
        }
        const double dblValor = T::Val(strTextoNumero(valor));
        if (lngTipo == lngTIPO_ENTERO) {
            int32_t lng = 0;
            // A text that booValLong refuses counts as 0: "0" when zeros are shown, empty
            // otherwise.
            if (!T::booValLong(strTextoNumero(valor), lng)) lng = 0;
            if (!booMostrarCeros && lng <= 0) return {};
            return strPatron(lng, 0);
        }
        // The two-decimal amounts show their negative values; the others hide them with the zeros.
        if (!booMostrarCeros && (lngTipo == lngTIPO_DEC2 ? dblValor == 0 : dblValor <= 0)) return {};
        return strPatron(dblValor, intDecimales);
    } catch (...) {
        return {};
    }
}

// A null e stands for an exception not derived from std::exception, which has no description to
// show.
void InformarErrorPaso(const QString& strTitulo, const std::exception* e) {
    PRINCIPAL::Informar(e ? QString::fromUtf8(e->what()) : QStringLiteral("Error inesperado."), strTitulo);
}

void AgregarColumna(const QString& strTitulo, int16_t intAncho, int32_t lngAlin, int32_t lngTipo,
                    int32_t lngAlinTit, bool booTotal, std::vector<ColumnaInforme>& colColumnas) {
    try {
        ColumnaInforme c;
        c.strTitulo = strTitulo;
        c.intAncho = intAncho;
        c.lngAlin = lngAlin;
        c.lngTipo = lngTipo;
        c.lngAlinTit = lngAlinTit != 0 ? lngAlinTit : lngAlin;
        c.booTotal = booTotal;
        colColumnas.push_back(std::move(c));
    } catch (const std::exception& e) {
        PRINCIPAL::Informar(QString::fromUtf8(e.what()), QString());
    }
}

} // namespace DAZJ05
