#include "UtilGesVal.h"

#include "Texto.h"

namespace ZJ05_GesVal::Util {

namespace T = Plataforma::Texto;

QString strMayusRecortado(QStringView s) {
    return T::UCase(T::Trim(s));
}

bool booEnBlanco(QStringView s) {
    return T::Trim(s).isEmpty();
}

double dblValorNumerico(QStringView s) {
    return T::Val(s);
}

bool booSoloDigitos(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

std::shared_ptr<Plataforma::Coleccion> colEntrada(const Plataforma::Coleccion& lista,
                                                  const QString& strClave) {
    const Plataforma::Variante* v = lista.pItem(strClave);
    return v ? v->colValor() : nullptr;
}

bool booTextoEntrada(const Plataforma::Coleccion& entrada, const QString& strItem, QString& strValor) {
    const Plataforma::Variante* v = entrada.pItem(strItem);
    return v && v->booCStr(strValor);
}

QString strListaNoEncontrada(const QString& strLista) {
    return QStringLiteral("No se encuentra la lista de códigos '") + strLista + QStringLiteral("'.");
}

QString strEntradaNoEncontrada(const QString& strClave) {
    return QStringLiteral("La lista de códigos no tiene la entrada '") + strClave + QStringLiteral("'.");
}

QString strEntradaIncorrecta(const QString& strClave) {
    return QStringLiteral("La entrada '") + strClave +
           QStringLiteral("' de la lista de códigos no tiene código o descripciones.");
}

QString strObjetoNoDefinido(const QString& strObjeto) {
    return QStringLiteral("No se encuentra el objeto '") + strObjeto +
           QStringLiteral("' en el diccionario de objetos.");
}

} // namespace ZJ05_GesVal::Util
