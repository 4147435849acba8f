#include "Coleccion.h"

#include "MemoIdentidad.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>

namespace Plataforma {

uint64_t Coleccion::lngNuevoObjeto() {
    static std::atomic<uint64_t> lngUltimo{0};
    return lngUltimo.fetch_add(1, std::memory_order_relaxed) + 1;
}

Coleccion::Coleccion() = default;
Coleccion::~Coleccion() {
    // A large index's slots go back to be used again (a small one's are freed).
    if (Count() > 32) m_claves.Vaciar();
}

Coleccion::Coleccion(const Coleccion& otra) {
    *this = otra;
}

Coleccion& Coleccion::operator=(const Coleccion& otra) {
    if (this == &otra) return *this;
    ++m_lngCambios;
    // A record made again from its model (every record of a list is) keeps its nodes: the items
    // are copied into them, no node is allocated again. Not when an item here holds a collection
    // or an object: the other may live in it, and must outlive the copy.
    const size_t n = static_cast<size_t>(otra.Count());
    for (size_t i = m_lngInicio; i < m_nodos.size(); ++i) {
        const TipoVariante t = m_nodos[i]->valor.Tipo();
        if (t == TipoVariante::Coleccion || t == TipoVariante::Objeto) {
            Coleccion copia(otra);
            return *this = std::move(copia);
        }
    }
    if (m_lngInicio > 0)
        m_nodos.erase(m_nodos.begin(), m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio));
    m_lngInicio = 0;
    if (m_nodos.size() > n) m_nodos.resize(n);
    m_nodos.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Nodo& o = otra.NodoEn(i);
        if (i < m_nodos.size())
            *m_nodos[i] = o;
        else
            m_nodos.push_back(std::make_unique<Nodo>(o));
        m_nodos[i]->lngIndice = static_cast<int64_t>(i);
    }
    m_lngBase = 0;
    m_lngSinNumerar = SIZE_MAX;
    m_claves.Vaciar();
    m_claves.Reservar(n);
    for (const auto& p : m_nodos)
        if (!p->strClave.isEmpty()) m_claves.Insertar(p.get());
    return *this;
}

Coleccion::Coleccion(Coleccion&& otra) noexcept
    : m_nodos(std::move(otra.m_nodos)), m_lngInicio(otra.m_lngInicio), m_claves(std::move(otra.m_claves)),
      m_lngBase(otra.m_lngBase), m_lngSinNumerar(otra.m_lngSinNumerar) {
    otra.m_nodos.clear();
    otra.m_lngInicio = 0;
    otra.m_claves.Vaciar();
    otra.m_lngBase = 0;
    otra.m_lngSinNumerar = SIZE_MAX;
    ++otra.m_lngCambios;
}

Coleccion& Coleccion::operator=(Coleccion&& otra) noexcept {
    if (this == &otra) return *this;
    ++m_lngCambios;
    ++otra.m_lngCambios;
    m_nodos = std::move(otra.m_nodos);
    m_lngInicio = otra.m_lngInicio;
    m_claves = std::move(otra.m_claves);
    m_lngBase = otra.m_lngBase;
    m_lngSinNumerar = otra.m_lngSinNumerar;
    otra.m_nodos.clear();
    otra.m_lngInicio = 0;
    otra.m_claves.Vaciar();
    otra.m_lngBase = 0;
    otra.m_lngSinNumerar = SIZE_MAX;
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

// FNV-1a over the code units: keys are short, and a look-up must cost little more than reading
// them. One definition for the index and for the normal-form pass, which must agree.
constexpr uint32_t kHashInicial = 2166136261u;
inline uint32_t lngHashPaso(uint32_t h, char16_t u) {
    return (h ^ u) * 16777619u;
}
inline uint32_t lngHashFinal(uint32_t h) {
    return h ^ (h >> 15);
}

// Most keys are ASCII capitals already ("K_201", "NIF"): they are their own normal form. Their
// hash is taken in the same pass.
bool booNormal(QStringView strClave, uint32_t& lngHash) {
    uint32_t h = kHashInicial;
    for (const QChar c : strClave) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z')) return false;
        h = lngHashPaso(h, u);
    }
    lngHash = lngHashFinal(h);
    return true;
}

bool booNormal(QStringView strClave) {
    uint32_t h;
    return booNormal(strClave, h);
}

} // namespace

uint32_t Coleccion::IndiceClaves::lngHash(QStringView s) {
    uint32_t h = kHashInicial;
    for (const QChar c : s)
        h = lngHashPaso(h, c.unicode());
    return lngHashFinal(h);
}

// Kept for a key given again by the same text: the names records are made and read by are few,
// and each comes back for every record.
namespace {
template <typename F> MemoIdentidad<F, 512>& MemoFormas() {
    thread_local MemoIdentidad<F, 512> memo;
    return memo;
}
} // namespace

const Coleccion::FormaClave& Coleccion::Forma(const QString& strClave) {
    auto& memo = MemoFormas<FormaClave>();
    if (const FormaClave* f = memo.pBuscar(strClave)) return *f;
    FormaClave f;
    if (!booNormal(strClave, f.lngHash)) {
        f.strNormalizada = strNormalizarPorPiezas(strClave);
        f.lngHash = IndiceClaves::lngHash(f.strNormalizada);
    }
    return memo.Poner(strClave, std::move(f));
}

Coleccion::Nodo* Coleccion::IndiceClaves::pBuscar(QStringView strNormalizada, uint32_t lngHash) const {
    if (m_ranuras.empty()) return nullptr;
    const size_t lngMascara = m_ranuras.size() - 1;
    for (size_t i = lngHash & lngMascara;; i = (i + 1) & lngMascara) {
        const Ranura& r = m_ranuras[i];
        if (!r.pNodo) return nullptr;
        if (r.lngHash != lngHash) continue;
        // A key asked for by the text it was added with (a record made from its definition is
        // read by the definition's names) needs no comparison.
        const QStringView n = r.pNodo->Normalizada();
        if (n.size() == strNormalizada.size() && (n.data() == strNormalizada.data() || n == strNormalizada))
            return r.pNodo;
    }
}

void Coleccion::IndiceClaves::Colocar(Nodo* pNodo, uint32_t lngHash) {
    const size_t lngMascara = m_ranuras.size() - 1;
    size_t i = lngHash & lngMascara;
    while (m_ranuras[i].pNodo)
        i = (i + 1) & lngMascara;
    m_ranuras[i] = {pNodo, lngHash};
}

namespace {

// Slots of indexes that went, by size, to be used again by the next index of that size: a record
// of a data file is a collection of some hundred keys, made and dropped for every line, and each
// growth of its index would otherwise ask for a new block and give one back.
template <typename R> class RanurasLibres {
public:
    static constexpr size_t lngMinimo = 128, lngMaximo = 1024, lngPorTamano = 2;
    std::vector<R> Tomar(size_t lngRanuras) {
        auto& l = m_libres[lngClase(lngRanuras)];
        if (lngRanuras < lngMinimo || lngRanuras > lngMaximo || l.empty()) return std::vector<R>(lngRanuras);
        std::vector<R> v = std::move(l.back());
        l.pop_back();
        std::fill(v.begin(), v.end(), R{});
        return v;
    }
    void Devolver(std::vector<R>& v) {
        const size_t n = v.size();
        if (n < lngMinimo || n > lngMaximo || (n & (n - 1)) != 0) return;
        auto& l = m_libres[lngClase(n)];
        if (l.size() < lngPorTamano) l.push_back(std::move(v));
    }

private:
    static size_t lngClase(size_t n) {
        return n < lngMinimo || n > lngMaximo ? 0 : static_cast<size_t>(std::countr_zero(n));
    }
    std::array<std::vector<std::vector<R>>, 11> m_libres;
};

// Set when the thread's free slots are gone: a collection that outlives them (a static one) frees
// its own. Plain data, valid for the whole thread.
thread_local bool tbooSinLibres = false;

template <typename R> RanurasLibres<R>* pLibres() {
    if (tbooSinLibres) return nullptr;
    struct Vida {
        RanurasLibres<R> libres;
        ~Vida() { tbooSinLibres = true; }
    };
    thread_local Vida vida;
    return &vida.libres;
}

} // namespace

void Coleccion::IndiceClaves::Reservar(size_t lngClaves) {
    size_t lngRanuras = 8;
    while (lngRanuras < 2 * lngClaves)
        lngRanuras *= 2;
    if (lngRanuras <= m_ranuras.size()) return;
    RanurasLibres<Ranura>* pLibre = pLibres<Ranura>();
    std::vector<Ranura> anteriores = pLibre ? pLibre->Tomar(lngRanuras) : std::vector<Ranura>(lngRanuras);
    anteriores.swap(m_ranuras);
    for (const Ranura& r : anteriores)
        if (r.pNodo) Colocar(r.pNodo, r.lngHash);
    if (pLibre) pLibre->Devolver(anteriores);
}

void Coleccion::IndiceClaves::Insertar(Nodo* pNodo) {
    Reservar(m_lngClaves + 1);
    Colocar(pNodo, pNodo->lngHash);
    ++m_lngClaves;
}

void Coleccion::IndiceClaves::Quitar(const Nodo* pNodo) {
    if (m_ranuras.empty()) return;
    const size_t lngMascara = m_ranuras.size() - 1;
    size_t i = pNodo->lngHash & lngMascara;
    while (m_ranuras[i].pNodo && m_ranuras[i].pNodo != pNodo)
        i = (i + 1) & lngMascara;
    if (!m_ranuras[i].pNodo) return;
    m_ranuras[i] = {};
    --m_lngClaves;
    // The nodes after it in its run move back where a look-up still reaches them.
    for (size_t j = (i + 1) & lngMascara; m_ranuras[j].pNodo; j = (j + 1) & lngMascara) {
        const size_t k = m_ranuras[j].lngHash & lngMascara;
        const bool booAlcanzable = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (booAlcanzable) continue;
        m_ranuras[i] = m_ranuras[j];
        m_ranuras[j] = {};
        i = j;
    }
}

void Coleccion::IndiceClaves::Vaciar() {
    // A record's few slots are kept for the keys it is filled with again; a large index goes.
    if (m_ranuras.size() <= 64) {
        std::fill(m_ranuras.begin(), m_ranuras.end(), Ranura{});
    } else {
        if (RanurasLibres<Ranura>* pLibre = pLibres<Ranura>()) pLibre->Devolver(m_ranuras);
        std::vector<Ranura>().swap(m_ranuras);
    }
    m_lngClaves = 0;
}

Coleccion::Nodo* Coleccion::pNodo(const QString& strClave) const {
    const FormaClave& f = Forma(strClave);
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

void Coleccion::NumerarDesdeSinNumerar() const {
    for (size_t i = m_lngSinNumerar; i < static_cast<size_t>(Count()); ++i)
        NodoEn(i).lngIndice = m_lngBase + static_cast<int64_t>(i);
    m_lngSinNumerar = SIZE_MAX;
}

void Coleccion::HuecoDelante() {
    // As much room again as there are nodes: n additions in front cost O(n) in all.
    const size_t lngHueco = std::max<size_t>(8, m_nodos.size());
    Nodos nuevos;
    nuevos.reserve(lngHueco + m_nodos.size());
    nuevos.resize(lngHueco);
    for (auto& p : m_nodos)
        nuevos.push_back(std::move(p));
    m_nodos.swap(nuevos);
    m_lngInicio += lngHueco;
}

template <class V> bool Coleccion::booInsertar(V&& valor, const QString& strClave, int32_t lngPosicionNueva) {
    const int32_t lngCuenta = Count();
    if (lngPosicionNueva < 1 || lngPosicionNueva > lngCuenta + 1) return false;
    if (lngCuenta == INT32_MAX) return false;
    ++m_lngCambios;
    auto nodo = std::make_unique<Nodo>();
    if (!strClave.isEmpty()) {
        const FormaClave& f = Forma(strClave);
        if (m_claves.pBuscar(f.strNormalizada.isEmpty() ? QStringView(strClave) : f.strNormalizada,
                             f.lngHash))
            return false;
        nodo->strNormalizada = f.strNormalizada;
        nodo->lngHash = f.lngHash;
        nodo->strClave = strClave;
    }
    nodo->valor = std::forward<V>(valor);
    Nodo* p = nodo.get();
    if (lngPosicionNueva == lngCuenta + 1) {
        nodo->lngIndice = m_lngBase + lngCuenta;
        // The first nodes of a collection: room for a record's worth at once.
        if (m_nodos.size() == m_nodos.capacity()) m_nodos.reserve(std::max<size_t>(8, 2 * m_nodos.size()));
        m_nodos.push_back(std::move(nodo));
    } else if (lngPosicionNueva == 1) {
        Numerar();
        if (m_lngInicio == 0) HuecoDelante();
        --m_lngBase;
        nodo->lngIndice = m_lngBase;
        m_nodos[--m_lngInicio] = std::move(nodo);
    } else {
        const size_t i = static_cast<size_t>(lngPosicionNueva - 1);
        m_nodos.insert(m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio + i), std::move(nodo));
        Renumerar(i);
    }
    if (!p->strClave.isEmpty()) m_claves.Insertar(p);
    return true;
}

bool Coleccion::booAgregar(const Variante& valor, const QString& strClave) {
    return booInsertar(valor, strClave, Count() + 1);
}

bool Coleccion::booAgregar(Variante&& valor, const QString& strClave) {
    return booInsertar(std::move(valor), strClave, Count() + 1);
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
    return &NodoEn(static_cast<size_t>(lngPosicion - 1)).valor;
}

const Variante* Coleccion::pItem(const QString& strClave) const {
    if (strClave.isEmpty()) return nullptr;
    const Nodo* p = pNodo(strClave);
    return p ? &p->valor : nullptr;
}

const Variante* Coleccion::pItemSinPista(const QString& strClave, int32_t& lngPista) const {
    if (strClave.isEmpty()) return nullptr;
    const Nodo* p = pNodo(strClave);
    lngPista = p ? lngPosicionDe(*p) : 0;
    return p ? &p->valor : nullptr;
}

int32_t Coleccion::lngPosicionSinPista(const QString& strClave, int32_t& lngPista) const {
    if (strClave.isEmpty()) return 0;
    const Nodo* p = pNodo(strClave);
    lngPista = p ? lngPosicionDe(*p) : 0;
    return lngPista;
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

bool Coleccion::booPasarAlFinal(int32_t lngPosicion, const Variante& valor) {
    if (lngPosicion < 1 || lngPosicion > Count()) return false;
    ++m_lngCambios;
    const size_t i = static_cast<size_t>(lngPosicion - 1);
    if (i + 1 < static_cast<size_t>(Count())) {
        // Its key entry points at the node, which keeps its key: only the order changes.
        std::unique_ptr<Nodo> nodo = std::move(m_nodos[m_lngInicio + i]);
        m_nodos.erase(m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio + i));
        Renumerar(i);
        nodo->lngIndice = m_lngBase + Count();
        m_nodos.push_back(std::move(nodo));
    }
    NodoEn(static_cast<size_t>(Count()) - 1).valor = valor;
    return true;
}

bool Coleccion::booQuitar(int32_t lngPosicion) {
    if (lngPosicion < 1 || lngPosicion > Count()) return false;
    ++m_lngCambios;
    const size_t i = static_cast<size_t>(lngPosicion - 1);
    Nodo& nodo = NodoEn(i);
    if (!nodo.strClave.isEmpty()) m_claves.Quitar(&nodo);
    if (i == 0) {
        Numerar();
        m_nodos[m_lngInicio++].reset();
        ++m_lngBase;
        // The room left in front is given back once it is most of the vector: draining a long
        // collection from the front costs O(1) a removal, and holds no more than twice its nodes.
        if (m_lngInicio == m_nodos.size()) {
            m_nodos.clear();
            m_lngInicio = 0;
        } else if (m_lngInicio >= 64 && 2 * m_lngInicio >= m_nodos.size()) {
            m_nodos.erase(m_nodos.begin(), m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio));
            m_lngInicio = 0;
        }
    } else if (i + 1 == static_cast<size_t>(Count())) {
        m_nodos.pop_back();
    } else {
        m_nodos.erase(m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio + i));
        Renumerar(i);
    }
    if (booVacia()) {
        m_nodos.clear();
        m_lngInicio = 0;
        m_lngBase = 0;
        m_lngSinNumerar = SIZE_MAX;
    }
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
    m_lngInicio = 0;
    m_lngBase = 0;
    m_lngSinNumerar = SIZE_MAX;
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
    return NodoEn(static_cast<size_t>(lngPosicion - 1)).strClave;
}

} // namespace Plataforma
