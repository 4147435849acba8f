#include "FuncConversionYColeccionesObj.h"

#include "Texto.h"

namespace ZJ05_GESOBJ::FuncConversionYColecciones {

using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

QString strMEM_FIC_Currency(Moneda curImporte, int16_t intDecimales) {
    // strMEM_BAS_Currency works in wider arithmetic and cannot fail.
    return strMEM_BAS_Currency(curImporte, intDecimales);
}

QString strQuitarPuntoDecimal(const QString& strTexto) {
    const qsizetype p = strTexto.indexOf(u'.');
    if (p < 0) return {};
    QString strResultado = strTexto;
    strResultado.remove(p, 1);
    return strResultado;
}

QString strFechaAAAAMMDD(const QString& strTexto) {
    const QString s = T::Trim(strTexto);
    if (s.size() != 8) return {};
    return s.mid(4, 4) + s.mid(2, 2) + s.mid(0, 2);
}

bool booTextoPlano(const Variante& varValor, QString& strTexto) {
    switch (varValor.Tipo()) {
    case TipoVariante::Texto:
        strTexto = varValor.strValor();
        return true;
    case TipoVariante::Long:
        strTexto = QString::number(varValor.lngValor());
        return true;
    case TipoVariante::Entero:
        strTexto = QString::number(varValor.intValor());
        return true;
    case TipoVariante::Moneda:
        strTexto = varValor.curValor().strTexto();
        strTexto.replace(u'.', strSeparadorDecimal());
        return true;
    case TipoVariante::Booleano:
        strTexto = varValor.booValor() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case TipoVariante::Doble: {
        QString s;
        if (!varValor.booCStr(s)) return false;
        strTexto = s.replace(u'.', strSeparadorDecimal());
        return true;
    }
    case TipoVariante::Vacio:
        strTexto.clear();
        return true;
    default:
        return varValor.booCStr(strTexto);
    }
}

} // namespace ZJ05_GESOBJ::FuncConversionYColecciones
