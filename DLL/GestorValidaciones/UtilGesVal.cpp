/*
 * Gives the validations their text helpers and two cached indexes over code lists held as
 * collections. Trimming, capitals and number reading take a short route for plain ASCII or plain
 * digits and leave the rest to Texto. Each index must be brought up to date with Actualizar before
 * it is queried: it rebuilds only when the list's address, its stamp or the stamp of an entry
 * already seen has changed. A malformed entry does not abort the province index; its position is
 * recorded, and Buscar reports it when no earlier entry matches.
 */
#include "UtilGesVal.h"

#include "Texto.h"

namespace ZJ05_GesVal::Util {

namespace T = Plataforma::Texto;

// When nothing was trimmed the original string is returned, which shares its data instead of
// building a new one.
QString strRecortado(const QString& s) {
    const QStringView v = T::TrimVista(s);
    return v.size() == s.size() ? s : v.toString();
}

namespace {

// Keys, marks and NIFs are plain ASCII: their capitals need no Unicode tables. 0: some character
// is not plain ASCII; 1: plain, with small letters; 2: plain, already in capitals.
int lngFormaAscii(QStringView v) {
    bool booMinusculas = false;
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        if (u >= 0x80) return 0;
        booMinusculas = booMinusculas || (u >= u'a' && u <= u'z');
    }
    return booMinusculas ? 1 : 2;
}

QString strMayusAscii(QStringView v) {
    QString r(v.size(), Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        // Subtracting 32 turns a small letter into its capital: 'x' (120) becomes 'X' (88). Digits
        // and signs pass unchanged.
        d[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
    }
    return r;
}

} // namespace

QString strMayusRecortado(QStringView s) {
    const QStringView v = T::TrimVista(s);
    return lngFormaAscii(v) == 0 ? T::UCase(v) : strMayusAscii(v);
}

// Unlike the view overload, this one can hand back the argument itself when it is already trimmed
// and in capitals, so the common case copies no characters.
QString strMayusRecortado(const QString& s) {
    const QStringView v = T::TrimVista(s);
    switch (lngFormaAscii(v)) {
    case 0: return T::UCase(v);
    case 1: return strMayusAscii(v);
    default: return v.size() == s.size() ? s : v.toString();
    }
}

QString strMayusculas(const QString& s) {
    switch (lngFormaAscii(s)) {
    case 0: return T::UCase(s);
    case 1: return strMayusAscii(s);
    default: return s;
    }
}

bool booEnBlanco(QStringView s) {
    return T::TrimVista(s).isEmpty();
}

// The short route takes 1 to 9 characters, all digits, because 999999999 still fits an int32_t and
// a tenth digit might not. Thus "048" gives 48 directly, while "", "4,5" or " 7" go to T::Val.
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

// Null when the list lacks the key, so callers must test the result before using it.
std::shared_ptr<Plataforma::Coleccion> colEntrada(const Plataforma::Coleccion& lista,
                                                  const QString& strClave) {
    const Plataforma::Variante* v = lista.pItem(strClave);
    return v ? v->colValor() : nullptr;
}

// Returns false if the item is missing or cannot be read as text; a missing item leaves strValor
// untouched.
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
    // Adding +0.0 turns -0.0 into +0.0 and leaves other numbers as they are. Both the insertion
    // and the search go through here, so their keys agree.
    return d + 0.0;
}

} // namespace

// The last position is keyed K_98 whatever the size of the list: with 53 entries, position 52 is
// K_52 and position 53 is K_98. Actualizar reads the list by the same rule, so the two must change
// together.
QString IndiceProvincias::strClave(int32_t lngPosicion) const {
    const int32_t n = static_cast<int32_t>(m_entradas.Count());
    return QStringLiteral("K_") + QString::number(lngPosicion == n ? 98 : lngPosicion);
}

// Positions count from 1, so 0, the "not found" of Buscar, must not be passed here. The pointer
// may be null where the list had no such entry.
const std::shared_ptr<Plataforma::Coleccion>& IndiceProvincias::Entrada(int32_t lngPosicion) const {
    return m_entradas.Entrada(static_cast<size_t>(lngPosicion - 1));
}

const IndiceProvincias::Datos& IndiceProvincias::DatosEntrada(int32_t lngPosicion) const {
    return m_datos[static_cast<size_t>(lngPosicion - 1)];
}

void EntradasVistas::Vaciar() {
    m_entradas.clear();
    m_vistas.clear();
}

// A null entry still takes a place, which keeps positions aligned with the list, but has no stamp
// to watch. The raw pointer in m_vistas stays valid because m_entradas shares ownership of the
// entry; the stamp is taken before the move empties the parameter.
void EntradasVistas::Agregar(std::shared_ptr<Plataforma::Coleccion> entrada) {
    if (entrada) m_vistas.push_back({entrada.get(), entrada->sello()});
    m_entradas.push_back(std::move(entrada));
}

// Entries are compared one by one because the callers check the list's own stamp separately.
bool EntradasVistas::booVigentes() const {
    for (const Vista& v : m_vistas)
        if (v.p->sello() != v.sello) return false;
    return true;
}

void IndiceProvincias::Actualizar(const Plataforma::Coleccion& lista) {
    if (m_pLista == &lista && m_sello == lista.sello() && m_entradas.booVigentes()) return;
    m_pLista = &lista;
    m_sello = lista.sello();
    m_entradas.Vaciar();
    m_datos.clear();
    for (Columnas& c : m_columnas)
        c = Columnas();
    const int32_t n = lista.Count();
    m_datos.resize(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        const auto entrada = colEntrada(lista, QStringLiteral("K_") + QString::number(i == n ? 98 : i));
        m_entradas.Agregar(entrada);
        if (entrada) {
            Datos& d = m_datos[static_cast<size_t>(i - 1)];
            QString strCodigo;
            d.booCodigo = booTextoEntrada(*entrada, strColumna(Columna::Codigo), strCodigo) &&
                          Plataforma::Variante(strCodigo).booCLng(d.lngCodigo);
            for (int k = 0; k < 2; ++k)
                d.booDescripcion[k] =
                    booTextoEntrada(*entrada, strColumna(static_cast<Columna>(k + 1)), d.strDescripcion[k]);
        }
        // Each column stops being indexed at its own first unreadable entry, so a missing DES_EUS
        // at position 5 leaves CODIGO searchable to the end. A missing entry stops every column
        // still open.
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
                // Codes are indexed by value, not by spelling: "01" at position 1 and "1" at
                // position 4 share the key 1, and position 1 is the one found.
                const double d = dblNormal(dblValorNumerico(strValor));
                if (!c.porNumero.contains(d)) c.porNumero.insert(d, i);
            } else {
                const QString strMayus = T::UCase(strValor);
                if (!c.porTexto.contains(strMayus)) c.porTexto.insert(strMayus, i);
            }
        }
    }
}

// Fills m_codigos and m_valores in step, so one index serves both, and stops at the first entry
// without a readable CODIGO. What came before it stays available, with m_booMalformada set.
void IndiceCodigos::Actualizar(const Plataforma::Coleccion& lista) {
    if (m_pLista == &lista && m_sello == lista.sello() && m_entradas.booVigentes()) return;
    m_pLista = &lista;
    m_sello = lista.sello();
    m_entradas.Vaciar();
    m_codigos.clear();
    m_valores.clear();
    m_booMalformada = false;
    static const QString strCODIGO = QStringLiteral("CODIGO");
    for (const Plataforma::Variante& v : lista) {
        auto entrada = v.colValor();
        QString strCodigo;
        const bool booBien = entrada && booTextoEntrada(*entrada, strCODIGO, strCodigo);
        // The entry that ends the visit is watched too: mended, it lets the visit go on.
        m_entradas.Agregar(std::move(entrada));
        if (!booBien) {
            m_booMalformada = true;
            break;
        }
        // The value is read before the next line moves the text away.
        m_valores.push_back(dblValorNumerico(strCodigo));
        m_codigos.push_back(std::move(strCodigo));
    }
}

// Mimics a visit in list order that ends at a match or at the first bad entry. With a failure at
// 5, a match at 3 returns 3; no match returns 5 with booFallo set. Position 0 without booFallo
// means the whole column was read and nothing matched.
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

// The text must already be in capitals as T::UCase gives them, since that is how the descriptions
// were stored; it is not converted here.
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
