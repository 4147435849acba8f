#include "UtilErrores.h"

#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_GESERR::Util {

QString strNormalizar(QStringView s) {
    return Plataforma::Texto::UCase(Plataforma::Texto::Trim(s));
}

bool booEnBlanco(QStringView s) {
    return Plataforma::Texto::Trim(s).isEmpty();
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
