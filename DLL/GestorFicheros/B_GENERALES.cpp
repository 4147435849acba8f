/*
 * Lays out texts and numbers in fixed columns, follows the order of record types in a data file
 * and shows message boxes through the platform's MsgBox. The functions keep no state of their own:
 * the caller owns the state text that booSecuenciaRegistro reads and rewrites from record to
 * record.
 */
#include "B_GENERALES.h"

#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;

QString strAjustarTexto(int32_t intAncho, const QString& strTexto, bool booCortar) {
    const int32_t lngLong = strTexto.size();
    if (lngLong == intAncho) return strTexto;
    // A negative width reaches this branch too, so the cut is held at 0: left with a negative
    // count would return the whole text.
    if (lngLong > intAncho) return booCortar ? strTexto.left(qMax(intAncho, 0)) : strTexto;
    return strTexto + T::Space(intAncho - lngLong);
}

QString strAjustarNumero(int32_t lngNumero, int32_t intAncho) {
    // A number wider than its column widens it: cut, a saved definition would read back
    // another value (1000 rows as 100).
    const QString strNumero = lngNumero == 0 ? QString() : QString::number(lngNumero);
    if (strNumero.size() >= intAncho) return strNumero;
    return T::Space(intAncho - strNumero.size()) + strNumero;
}

// True means that strEstado changed, not that the type is allowed: from " " the types INI, DET,
// DET, FIR give I, D, D and " ", and the second DET returns false. FIR directly after INI is
// refused, with the state left at I.
bool booSecuenciaRegistro(const QString& strTipoRegistro, QString& strEstado) {
    if (strEstado == u" ") {
        if (strTipoRegistro == u"INI") {
            strEstado = QStringLiteral("I");
            return true;
        }
        return false;
    }
    if (strEstado == u"I") {
        if (strTipoRegistro == u"INI" || strTipoRegistro == u"FIR") return false;
        strEstado = QStringLiteral("D");
        return true;
    }
    if (strEstado == u"D") {
        if (strTipoRegistro == u"INI") {
            strEstado = QStringLiteral("I");
            return true;
        }
        if (strTipoRegistro == u"FIR") {
            strEstado = QStringLiteral(" ");
            return true;
        }
        return false;
    }
    return false;
}

void MostrarInformacion(const QString& strTitulo, const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

QString strFormatoNoEncontrado(const QString& strFormato) {
    return QStringLiteral("No se encuentra el formato '") + strFormato + QStringLiteral("'.");
}

void MostrarMensaje(const QString& strTexto) {
    Plataforma::MsgBox(strTexto);
}

bool booTextoDe(const Plataforma::Variante* pValor, QString& strTexto) {
    if (pValor == nullptr) return false;
    if (const QString* p = pValor->pTexto()) {
        strTexto = *p;
        return true;
    }
    return pValor->booCStr(strTexto);
}

} // namespace ZJ05_VOZIDO
