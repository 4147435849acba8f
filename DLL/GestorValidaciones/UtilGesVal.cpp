#include "UtilGesVal.h"

#include "Texto.h"

namespace ZJ05_GesVal::Util {

namespace T = Plataforma::Texto;

QString strMayusRecortado(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    const QStringView v = s.sliced(a, b - a);
    // Keys, marks and NIFs are plain ASCII: their capitals need no Unicode tables.
    QString r(v.size(), Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (c >= 0x80) return T::UCase(v);
        d[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
    }
    return r;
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
