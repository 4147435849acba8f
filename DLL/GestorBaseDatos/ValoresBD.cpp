#include "ValoresBD.h"

#include "Moneda.h"
#include "Texto.h"

#include <QMetaType>
#include <limits>

namespace ZJ05_GESBAS::ValoresBD {

using Plataforma::TipoVariante;
using Plataforma::Variante;

QString strTexto(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QString();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QString::number(valor.toLongLong());
    case QMetaType::Double:
        return Variante(valor.toDouble()).strCStr();
    case QMetaType::QByteArray:
        return QString::fromUtf8(valor.toByteArray());
    case QMetaType::QString:
        return valor.toString();
    default:
        return valor.toString();
    }
}

Variante Valor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return Variante::Nulo();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        const qlonglong n = valor.toLongLong();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return Variante(static_cast<int32_t>(n));
        return Variante(static_cast<double>(n));
    }
    case QMetaType::Double:
        return Variante(valor.toDouble());
    case QMetaType::QByteArray:
        return Variante(QString::fromUtf8(valor.toByteArray()));
    default:
        return Variante(valor.toString());
    }
}

bool booValorSQL(const Variante& valor, QVariant& resultado) {
    switch (valor.Tipo()) {
    case TipoVariante::Vacio:
    case TipoVariante::Nulo:
        resultado = QVariant(QMetaType::fromType<QString>());
        return true;
    case TipoVariante::Texto:
        resultado = valor.strValor();
        return true;
    case TipoVariante::Entero:
        resultado = static_cast<int>(valor.intValor());
        return true;
    case TipoVariante::Long:
        resultado = static_cast<int>(valor.lngValor());
        return true;
    case TipoVariante::Doble:
        resultado = valor.dblValor();
        return true;
    case TipoVariante::Moneda:
        resultado = valor.curValor().strTexto();
        return true;
    case TipoVariante::Booleano:
        resultado = valor.booValor() ? QStringLiteral("S") : QStringLiteral("N");
        return true;
    case TipoVariante::Fecha: {
        const QDate fecha = valor.datValor();
        if (!fecha.isValid()) return false;
        QString s = Plataforma::Texto::FormatoFecha(fecha, u"yyyy-mm-dd");
        const QTime hora = valor.timValor();
        if (hora.isValid() && hora != QTime(0, 0))
            s += u' ' + Plataforma::Texto::FormatoHora(hora, u"hh:nn:ss");
        resultado = s;
        return true;
    }
    default:
        return false;
    }
}

bool booImporteSeLeeIgual(const QString& strNumero) {
    const QString s = strNumero.trimmed();
    Plataforma::Moneda curOriginal;
    if (!Plataforma::Moneda::booDesdeTexto(s, curOriginal)) return false;
    if (!s.contains(u'.')) return true;
    // Up to 15 significant digits a decimal number survives the way through a double and back.
    qsizetype lngPrimera = -1, lngUltima = -1, lngDigitos = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!s.at(i).isDigit()) continue;
        if (s.at(i) != u'0') {
            if (lngPrimera < 0) lngPrimera = lngDigitos;
            lngUltima = lngDigitos;
        }
        ++lngDigitos;
    }
    if (lngPrimera < 0 || lngUltima - lngPrimera < 15) return true;
    bool booNumero = false;
    const double dbl = s.toDouble(&booNumero);
    if (!booNumero) return false;
    Plataforma::Moneda curLeido;
    return Plataforma::Moneda::booDesdeTexto(strTexto(QVariant(dbl)), curLeido) && curLeido == curOriginal;
}

} // namespace ZJ05_GESBAS::ValoresBD
