#include "Coleccion.h"

#include "MemoIdentidad.h"

#include <algorithm>
#include <atomic>

namespace Plataforma {

uint64_t Coleccion::lngNuevoObjeto() {
    static std::atomic<uint64_t> lngUltimo{0};
    return lngUltimo.fetch_add(1, std::memory_order_relaxed) + 1;
}

Coleccion::Coleccion() = default;
Coleccion::~Coleccion() = default;

Coleccion::Coleccion(const Coleccion& otra) {
    *this = otra;
}

Coleccion& Coleccion::operator=(const Coleccion& otra) {
    if (this == &otra) return *this;
    ++m_lngCambios;
    // A record made again from its model (every record of a list is) keeps its nodes: the items
    // are copied into them, no node is allocated again. Not when an item here holds a collection
    // or an object: the other may live in it, and must outlive the copy.
    const size_t n = otra.m_nodos.size();
    for (const auto& p : m_nodos) {
        const TipoVariante t = p->valor.Tipo();
        if (t == TipoVariante::Coleccion || t == TipoVariante::Objeto) {
            Coleccion copia(otra);
            return *this = std::move(copia);
        }
    }
    while (m_nodos.size() > n)
        m_nodos.pop_back();
    for (size_t i = 0; i < n; ++i) {
        if (i < m_nodos.size())
            *m_nodos[i] = *otra.m_nodos[i];
        else
            m_nodos.push_back(std::make_unique<Nodo>(*otra.m_nodos[i]));
        m_nodos[i]->lngIndice = static_cast<int64_t>(i);
    }
    m_lngBase = 0;
    m_claves.Vaciar();
    m_claves.Reservar(n);
    for (const auto& p : m_nodos)
        if (!p->strNormalizada.isEmpty()) m_claves.Insertar(p.get());
    return *this;
}

Coleccion::Coleccion(Coleccion&& otra) noexcept
    : m_nodos(std::move(otra.m_nodos)), m_claves(std::move(otra.m_claves)), m_lngBase(otra.m_lngBase) {
    otra.m_nodos.clear();
    otra.m_claves.Vaciar();
    otra.m_lngBase = 0;
    ++otra.m_lngCambios;
}

Coleccion& Coleccion::operator=(Coleccion&& otra) noexcept {
    if (this == &otra) return *this;
    ++m_lngCambios;
    ++otra.m_lngCambios;
    m_nodos = std::move(otra.m_nodos);
    m_claves = std::move(otra.m_claves);
    m_lngBase = otra.m_lngBase;
    otra.m_nodos.clear();
    otra.m_claves.Vaciar();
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

// Most keys are ASCII capitals already ("K_201", "NIF"): they are their own normal form.
bool booNormal(QStringView strClave) {
    for (const QChar c : strClave) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z')) return false;
    }
    return true;
}

} // namespace

uint32_t Coleccion::IndiceClaves::lngHash(QStringView s) {
    // FNV-1a over the code units: keys are short, and a look-up must cost little more than
    // reading them.
    uint32_t h = 2166136261u;
    for (const QChar c : s) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h ^ (h >> 15);
}

// Kept for a key given again by the same text: the names records are made and read by are few,
// and each comes back for every record.
namespace {
template <typename F> MemoIdentidad<F, 512>& MemoFormas() {
    thread_local MemoIdentidad<F, 512> memo;
    return memo;
}
} // namespace

Coleccion::FormaClave Coleccion::Forma(const QString& strClave) {
    auto& memo = MemoFormas<FormaClave>();
    if (const FormaClave* f = memo.pBuscar(strClave)) return *f;
    FormaClave f;
    if (!booNormal(strClave)) f.strNormalizada = strNormalizarPorPiezas(strClave);
    f.lngHash = IndiceClaves::lngHash(f.strNormalizada.isEmpty() ? QStringView(strClave) : f.strNormalizada);
    memo.Poner(strClave, f);
    return f;
}

Coleccion::Nodo* Coleccion::IndiceClaves::pBuscar(QStringView strNormalizada, uint32_t lngHash) const {
    if (m_ranuras.empty()) return nullptr;
    const size_t lngMascara = m_ranuras.size() - 1;
    for (size_t i = lngHash & lngMascara;; i = (i + 1) & lngMascara) {
        Nodo* p = m_ranuras[i];
        if (!p) return nullptr;
        if (p->lngHash == lngHash && QStringView(p->strNormalizada) == strNormalizada) return p;
    }
}

void Coleccion::IndiceClaves::Colocar(Nodo* pNodo) {
    const size_t lngMascara = m_ranuras.size() - 1;
    size_t i = pNodo->lngHash & lngMascara;
    while (m_ranuras[i])
        i = (i + 1) & lngMascara;
    m_ranuras[i] = pNodo;
}

void Coleccion::IndiceClaves::Reservar(size_t lngClaves) {
    size_t lngRanuras = 8;
    while (lngRanuras < 2 * lngClaves)
        lngRanuras *= 2;
    if (lngRanuras <= m_ranuras.size()) return;
    std::vector<Nodo*> anteriores(lngRanuras, nullptr);
    anteriores.swap(m_ranuras);
    for (Nodo* p : anteriores)
        if (p) Colocar(p);
}

void Coleccion::IndiceClaves::Insertar(Nodo* pNodo) {
    Reservar(m_lngClaves + 1);
    Colocar(pNodo);
    ++m_lngClaves;
}

void Coleccion::IndiceClaves::Quitar(const Nodo* pNodo) {
    if (m_ranuras.empty()) return;
    const size_t lngMascara = m_ranuras.size() - 1;
    size_t i = pNodo->lngHash & lngMascara;
    while (m_ranuras[i] && m_ranuras[i] != pNodo)
        i = (i + 1) & lngMascara;
    if (!m_ranuras[i]) return;
    m_ranuras[i] = nullptr;
    --m_lngClaves;
    // The nodes after it in its run move back where a look-up still reaches them.
    for (size_t j = (i + 1) & lngMascara; m_ranuras[j]; j = (j + 1) & lngMascara) {
        const size_t k = m_ranuras[j]->lngHash & lngMascara;
        const bool booAlcanzable = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (booAlcanzable) continue;
        m_ranuras[i] = m_ranuras[j];
        m_ranuras[j] = nullptr;
        i = j;
    }
}

void Coleccion::IndiceClaves::Vaciar() {
    // A record's few slots are kept for the keys it is filled with again; a large index goes.
    if (m_ranuras.size() <= 64)
        std::fill(m_ranuras.begin(), m_ranuras.end(), nullptr);
    else
        std::vector<Nodo*>().swap(m_ranuras);
    m_lngClaves = 0;
}

Coleccion::Nodo* Coleccion::pNodo(const QString& strClave) const {
    // A remembered form is read where it is kept (nothing between puts another).
    if (const FormaClave* g = MemoFormas<FormaClave>().pBuscar(strClave))
        return m_claves.pBuscar(g->strNormalizada.isEmpty() ? QStringView(strClave) : g->strNormalizada,
                                g->lngHash);
    const FormaClave f = Forma(strClave);
    return m_claves.pBuscar(f.strNormalizada.isEmpty() ? QStringView(strClave) : f.strNormalizada, f.lngHash);
}

QString Coleccion::strClaveNormalizada(QStringView strClave) {
    return strNormalizarPorPiezas(strClave);
}

QString Coleccion::strClaveNormalizada(const QString& strClave) {
    // A key in its normal form needs no copy. The general form folds case first, so both paths
    // give the same text.
    return booNormal(strClave) ? strClave : strNormalizarPorPiezas(strClave);
}

void Coleccion::Reservar(int32_t lngClaves) {
    if (lngClaves > 0) m_claves.Reservar(static_cast<size_t>(lngClaves));
}

void Coleccion::Renumerar(size_t desde) {
    for (size_t i = desde; i < m_nodos.size(); ++i)
        m_nodos[i]->lngIndice = m_lngBase + static_cast<int64_t>(i);
}

bool Coleccion::booInsertar(const Variante& valor, const QString& strClave, int32_t lngPosicionNueva) {
    const int32_t lngCuenta = Count();
    if (lngPosicionNueva < 1 || lngPosicionNueva > lngCuenta + 1) return false;
    if (lngCuenta == INT32_MAX) return false;
    ++m_lngCambios;
    auto nodo = std::make_unique<Nodo>();
    if (!strClave.isEmpty()) {
        FormaClave f = Forma(strClave);
        nodo->strNormalizada = f.strNormalizada.isEmpty() ? strClave : std::move(f.strNormalizada);
        nodo->lngHash = f.lngHash;
        if (m_claves.pBuscar(nodo->strNormalizada, nodo->lngHash)) return false;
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
    if (!p->strNormalizada.isEmpty()) m_claves.Insertar(p);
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
    const Nodo* p = pNodo(strClave);
    return p ? &p->valor : nullptr;
}

Variante* Coleccion::pItem(int32_t lngPosicion) {
    ++m_lngCambios;
    return const_cast<Variante*>(static_cast<const Coleccion*>(this)->pItem(lngPosicion));
}

Variante* Coleccion::pItem(const QString& strClave) {
    ++m_lngCambios;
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
    ++m_lngCambios;
    const size_t i = static_cast<size_t>(lngPosicion - 1);
    if (!m_nodos[i]->strNormalizada.isEmpty()) m_claves.Quitar(m_nodos[i].get());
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
    ++m_lngCambios;
    m_claves.Vaciar();
    m_nodos.clear();
    m_lngBase = 0;
}

bool Coleccion::booExiste(const QString& strClave) const {
    return !strClave.isEmpty() && pNodo(strClave);
}

int32_t Coleccion::lngPosicion(const QString& strClave) const {
    if (strClave.isEmpty()) return 0;
    const Nodo* p = pNodo(strClave);
    return p ? lngPosicionDe(*p) : 0;
}

QString Coleccion::strClave(int32_t lngPosicion) const {
    if (lngPosicion < 1 || lngPosicion > Count()) return QString();
    return m_nodos[static_cast<size_t>(lngPosicion - 1)]->strClave;
}

} // namespace Plataforma
