/*
 * Puts names into the trimmed, upper-cased form in which they are compared, and wraps the
 * information box that the library shows.
 */
#include "UtilErrores.h"

#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_GESERR::Util {

QString strNormalizar(QStringView s) {
    return Plataforma::Texto::UCase(Plataforma::Texto::Trim(s));
}

QString strNormalizar(const QString& s) {
    const QStringView v = Plataforma::Texto::TrimVista(s);
    // A different length means blanks were cut, so a new string is needed in any case.
    if (v.size() != s.size()) return Plataforma::Texto::UCase(v);
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        // Small letters beyond ASCII are not told apart here, so one such character sends the
        // whole text to UCase.
        if (u >= 0x80 || (u >= u'a' && u <= u'z')) return Plataforma::Texto::UCase(v);
    }
    return s;
}

bool booEnBlanco(QStringView s) {
    return Plataforma::Texto::TrimVista(s).isEmpty();
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

QString strErrorObjetoNoEstablecido() {
    return QStringLiteral("Variable de objeto o bloque With no establecido");
}

bool booPseudoCampo(QStringView strCampo) {
    const QString s = strNormalizar(strCampo);
    return s == strGENERAL || s == strAVISO;
}

} // namespace ZJ05_GESERR::Util
