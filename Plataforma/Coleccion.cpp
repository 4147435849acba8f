#include "Coleccion.h"

#include <algorithm>

namespace Plataforma {

Coleccion::Coleccion() = default;
Coleccion::~Coleccion() = default;

Coleccion::Coleccion(const Coleccion& otra) {
    *this = otra;
}

Coleccion& Coleccion::operator=(const Coleccion& otra) {
    if (this == &otra) return *this;
    std::deque<std::unique_ptr<Nodo>> nodos;
    QHash<QString, Nodo*> claves;
    claves.reserve(otra.m_claves.size());
    int64_t i = 0;
    for (const auto& n : otra.m_nodos) {
        auto copia = std::make_unique<Nodo>(*n);
        copia->lngIndice = i++;
        if (!copia->strNormalizada.isEmpty()) claves.insert(copia->strNormalizada, copia.get());
        nodos.push_back(std::move(copia));
    }
    m_nodos = std::move(nodos);
    m_claves = std::move(claves);
    m_lngBase = 0;
    return *this;
}

Coleccion::Coleccion(Coleccion&& otra) noexcept
    : m_nodos(std::move(otra.m_nodos)), m_claves(std::move(otra.m_claves)), m_lngBase(otra.m_lngBase) {
    otra.m_nodos.clear();
    otra.m_claves.clear();
    otra.m_lngBase = 0;
}

Coleccion& Coleccion::operator=(Coleccion&& otra) noexcept {
    if (this == &otra) return *this;
    m_nodos = std::move(otra.m_nodos);
    m_claves = std::move(otra.m_claves);
    m_lngBase = otra.m_lngBase;
    otra.m_nodos.clear();
    otra.m_claves.clear();
    otra.m_lngBase = 0;
    return *this;
}

namespace {

// Folded, then in capitals, piece by piece: Qt's conversion maps each character on its own, so
// pieces give the same text as the whole; but it grows a text one insertion at a time for each
// character that becomes two ("ß" to "SS"), so a whole long text would cost the square of its
// length. Pieces never split a surrogate pair.
QString strNormalizarPorPiezas(QStringView s) {
    constexpr qsizetype lngPieza = 256;
    if (s.size() <= lngPieza) return s.toString().toCaseFolded().toUpper();
    QString r;
    r.reserve(s.size() + s.size() / 8);
    qsizetype i = 0;
    while (i < s.size()) {
        qsizetype n = std::min(lngPieza, s.size() - i);
        if (i + n < s.size() && s.at(i + n - 1).isHighSurrogate()) --n;
        r += s.mid(i, n).toString().toCaseFolded().toUpper();
        i += n;
    }
    return r;
}

} // namespace

QString Coleccion::strClaveNormalizada(QStringView strClave) {
    return strNormalizarPorPiezas(strClave);
}

QString Coleccion::strClaveNormalizada(const QString& strClave) {
    // Most keys are ASCII capitals already ("K_201", "NIF"): they are their own normal form and
    // need no copy. The general form folds case first, so both paths give the same text.
    for (const QChar c : strClave) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z')) return strNormalizarPorPiezas(strClave);
    }
    return strClave;
}

void Coleccion::Renumerar(size_t desde) {
    for (size_t i = desde; i < m_nodos.size(); ++i)
        m_nodos[i]->lngIndice = m_lngBase + static_cast<int64_t>(i);
}

bool Coleccion::booInsertar(const Variante& valor, const QString& strClave, int32_t lngPosicionNueva) {
    const int32_t lngCuenta = Count();
    if (lngPosicionNueva < 1 || lngPosicionNueva > lngCuenta + 1) return false;
    if (lngCuenta == INT32_MAX) return false;
    auto nodo = std::make_unique<Nodo>();
    if (!strClave.isEmpty()) {
        nodo->strNormalizada = strClaveNormalizada(strClave);
        if (m_claves.contains(nodo->strNormalizada)) return false;
        nodo->strClave = strClave;
    }
    nodo->valor = valor;
    Nodo* p = nodo.get();
    if (lngPosicionNueva == lngCuenta + 1) {
        nodo->lngIndice = m_lngBase + lngCuenta;
        m_nodos.push_back(std::move(nodo));
    } else if (lngPosicionNueva == 1) {
        --m_lngBase;
        nodo->lngIndice = m_lngBase;
        m_nodos.push_front(std::move(nodo));
    } else {
        const size_t i = static_cast<size_t>(lngPosicionNueva - 1);
        m_nodos.insert(m_nodos.begin() + static_cast<std::ptrdiff_t>(i), std::move(nodo));
        Renumerar(i);
    }
    if (!p->strNormalizada.isEmpty()) m_claves.insert(p->strNormalizada, p);
    return true;
}

bool Coleccion::booAgregar(const Variante& valor, const QString& strClave) {
    return booInsertar(valor, strClave, Count() + 1);
}

bool Coleccion::booAgregarAntes(const Variante& valor, const QString& strClave, int32_t lngPosicion) {
    if (lngPosicion < 1 || lngPosicion > Count()) return false;
    return booInsertar(valor, strClave, lngPosicion);
}

bool Coleccion::booAgregarAntes(const Variante& valor, const QString& strClave,
                                const QString& strClaveReferencia) {
    const int32_t p = lngPosicion(strClaveReferencia);
    return p > 0 && booInsertar(valor, strClave, p);
}

bool Coleccion::booAgregarDespues(const Variante& valor, const QString& strClave, int32_t lngPosicion) {
    if (lngPosicion < 1 || lngPosicion > Count()) return false;
    return booInsertar(valor, strClave, lngPosicion + 1);
}

bool Coleccion::booAgregarDespues(const Variante& valor, const QString& strClave,
                                  const QString& strClaveReferencia) {
    const int32_t p = lngPosicion(strClaveReferencia);
    return p > 0 && booInsertar(valor, strClave, p + 1);
}

const Variante* Coleccion::pItem(int32_t lngPosicion) const {
    if (lngPosicion < 1 || lngPosicion > Count()) return nullptr;
    return &m_nodos[static_cast<size_t>(lngPosicion - 1)]->valor;
}

const Variante* Coleccion::pItem(const QString& strClave) const {
    if (strClave.isEmpty()) return nullptr;
    const auto it = m_claves.constFind(strClaveNormalizada(strClave));
    return it == m_claves.constEnd() ? nullptr : &it.value()->valor;
}

Variante* Coleccion::pItem(int32_t lngPosicion) {
    return const_cast<Variante*>(static_cast<const Coleccion*>(this)->pItem(lngPosicion));
}

Variante* Coleccion::pItem(const QString& strClave) {
    return const_cast<Variante*>(static_cast<const Coleccion*>(this)->pItem(strClave));
}

bool Coleccion::booItem(int32_t lngPosicion, Variante& resultado) const {
    const Variante* p = pItem(lngPosicion);
    if (!p) return false;
    resultado = *p;
    return true;
}

bool Coleccion::booItem(const QString& strClave, Variante& resultado) const {
    const Variante* p = pItem(strClave);
    if (!p) return false;
    resultado = *p;
    return true;
}

Variante Coleccion::Item(int32_t lngPosicion) const {
    const Variante* p = pItem(lngPosicion);
    return p ? *p : Variante();
}

Variante Coleccion::Item(const QString& strClave) const {
    const Variante* p = pItem(strClave);
    return p ? *p : Variante();
}

bool Coleccion::booAsignar(int32_t lngPosicion, const Variante& valor) {
    Variante* p = pItem(lngPosicion);
    if (!p) return false;
    *p = valor;
    return true;
}

bool Coleccion::booAsignar(const QString& strClave, const Variante& valor) {
    Variante* p = pItem(strClave);
    if (!p) return false;
    *p = valor;
    return true;
}

bool Coleccion::booQuitar(int32_t lngPosicion) {
    if (lngPosicion < 1 || lngPosicion > Count()) return false;
    const size_t i = static_cast<size_t>(lngPosicion - 1);
    const QString& strNorm = m_nodos[i]->strNormalizada;
    if (!strNorm.isEmpty()) m_claves.remove(strNorm);
    if (i == 0) {
        m_nodos.pop_front();
        ++m_lngBase;
    } else if (i + 1 == m_nodos.size()) {
        m_nodos.pop_back();
    } else {
        m_nodos.erase(m_nodos.begin() + static_cast<std::ptrdiff_t>(i));
        Renumerar(i);
    }
    if (m_nodos.empty()) m_lngBase = 0;
    return true;
}

bool Coleccion::booQuitar(const QString& strClave) {
    const int32_t p = lngPosicion(strClave);
    return p > 0 && booQuitar(p);
}

void Coleccion::Vaciar() {
    m_claves.clear();
    m_nodos.clear();
    m_lngBase = 0;
}

bool Coleccion::booExiste(const QString& strClave) const {
    return !strClave.isEmpty() && m_claves.contains(strClaveNormalizada(strClave));
}

int32_t Coleccion::lngPosicion(const QString& strClave) const {
    if (strClave.isEmpty()) return 0;
    const auto it = m_claves.constFind(strClaveNormalizada(strClave));
    return it == m_claves.constEnd() ? 0 : lngPosicionDe(*it.value());
}

QString Coleccion::strClave(int32_t lngPosicion) const {
    if (lngPosicion < 1 || lngPosicion > Count()) return QString();
    return m_nodos[static_cast<size_t>(lngPosicion - 1)]->strClave;
}

} // namespace Plataforma
