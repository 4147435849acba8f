#include "UtilGesVal.h"

#include "Texto.h"

namespace ZJ05_GesVal::Util {

namespace T = Plataforma::Texto;

QString strMayusRecortado(QStringView s) {
    const QStringView v = T::TrimVista(s);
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
    // Codes are mostly a few plain digits: their value needs no general reading.
    if (s.size() > 0 && s.size() <= 9) {
        int32_t n = 0;
        qsizetype i = 0;
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
            n = n * 10 + (s[i].unicode() - u'0');
        if (i == s.size()) return n;
    }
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

namespace {

const QString& strColumna(IndiceProvincias::Columna c) {
    static const QString columnas[] = {QStringLiteral("CODIGO"), QStringLiteral("DES_CAS"),
                                       QStringLiteral("DES_EUS")};
    return columnas[static_cast<int>(c)];
}

// -0 and 0 are one value.
double dblNormal(double d) {
    return d + 0.0;
}

} // namespace

QString IndiceProvincias::strClave(int32_t lngPosicion) const {
    const int32_t n = static_cast<int32_t>(m_entradas.size());
    return QStringLiteral("K_") + QString::number(lngPosicion == n ? 98 : lngPosicion);
}

const std::shared_ptr<Plataforma::Coleccion>& IndiceProvincias::Entrada(int32_t lngPosicion) const {
    return m_entradas[static_cast<size_t>(lngPosicion - 1)].first;
}

void IndiceProvincias::Actualizar(const Plataforma::Coleccion& lista) {
    bool booVigente = m_pLista == &lista && m_sello == lista.sello();
    for (size_t i = 0; booVigente && i < m_entradas.size(); ++i)
        booVigente = !m_entradas[i].first || m_entradas[i].first->sello() == m_entradas[i].second;
    if (booVigente) return;
    m_pLista = &lista;
    m_sello = lista.sello();
    m_entradas.clear();
    for (Columnas& c : m_columnas)
        c = Columnas();
    const int32_t n = lista.Count();
    m_entradas.reserve(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        m_entradas.emplace_back(nullptr, Plataforma::Coleccion::Sello());
        const auto entrada = colEntrada(lista, QStringLiteral("K_") + QString::number(i == n ? 98 : i));
        if (entrada) m_entradas.back() = {entrada, entrada->sello()};
        for (int k = 0; k < 3; ++k) {
            Columnas& c = m_columnas[k];
            if (c.lngFallo != 0) continue;
            QString strValor;
            if (!entrada || !booTextoEntrada(*entrada, strColumna(static_cast<Columna>(k)), strValor)) {
                c.lngFallo = i;
                c.booFaltaEntrada = !entrada;
                continue;
            }
            // The first entry of a value keeps its place.
            if (k == 0) {
                const double d = dblNormal(dblValorNumerico(strValor));
                if (!c.porNumero.contains(d)) c.porNumero.insert(d, i);
            } else {
                const QString strMayus = T::UCase(strValor);
                if (!c.porTexto.contains(strMayus)) c.porTexto.insert(strMayus, i);
            }
        }
    }
}

IndiceProvincias::Resultado IndiceProvincias::Resolver(const Columnas& c, int32_t lngCoincide) const {
    Resultado r;
    if (c.lngFallo != 0 && (lngCoincide == 0 || c.lngFallo < lngCoincide)) {
        r.lngPosicion = c.lngFallo;
        r.booFallo = true;
        r.booFaltaEntrada = c.booFaltaEntrada;
    } else {
        r.lngPosicion = lngCoincide;
    }
    return r;
}

IndiceProvincias::Resultado IndiceProvincias::Buscar(Columna c, double dblCodigo) const {
    const Columnas& col = m_columnas[static_cast<int>(c)];
    return Resolver(col, col.porNumero.value(dblNormal(dblCodigo), 0));
}

IndiceProvincias::Resultado IndiceProvincias::Buscar(Columna c, const QString& strMayusculas) const {
    const Columnas& col = m_columnas[static_cast<int>(c)];
    return Resolver(col, col.porTexto.value(strMayusculas, 0));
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
