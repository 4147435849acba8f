/*
 * Keeps the entries in a vector of slots in which a removal leaves an empty slot, so the sequence
 * numbers stay ascending and can be searched by halves. A Fenwick tree turns positions into slots
 * and back, and a hash leads from an entry's address to its sequence number. Ordered sets of
 * (order, sequence) pairs form the index. Entries added with their orders wait outside it until
 * IndexarPendientes runs, which has to happen before the first group or serious entry is asked
 * for. A removal updates slot, tree, hash and index together.
 */
#include "clsColErrores.h"

#include <algorithm>

namespace ZJ05_GESERR {

// ---- iteration

clsColErrores::const_iterator::reference clsColErrores::const_iterator::operator*() const {
    return (*m_pRanuras)[m_i].obj;
}

clsColErrores::const_iterator& clsColErrores::const_iterator::operator++() {
    ++m_i;
    Saltar();
    return *this;
}

void clsColErrores::const_iterator::Saltar() {
    // A default-made iterator has no vector. Otherwise the walk stops at a living slot or at the
    // vector's size, the index that end() holds, so empty slots at the tail still compare equal to
    // the end.
    if (!m_pRanuras) return;
    while (m_i < m_pRanuras->size() && !(*m_pRanuras)[m_i].obj)
        ++m_i;
}

// ---- positions: a Fenwick tree over the slots counts the living entries

void clsColErrores::ReconstruirFenwick() {
    const size_t n = m_ranuras.size();
    m_fenwick.assign(n + 1, 0);
    // Linear build: the nodes below i have lower numbers, so node i is complete when reached and
    // passes its sum to its parent, i plus its lowest set bit. Node 6 has lowest bit 2 and adds
    // itself to node 8.
    for (size_t i = 1; i <= n; ++i) {
        m_fenwick[i] += m_ranuras[i - 1].obj ? 1 : 0;
        const size_t padre = i + (i & (~i + 1));
        if (padre <= n) m_fenwick[padre] += m_fenwick[i];
    }
}

size_t clsColErrores::lngRanuraDePosicion(int32_t lngPosicion) const {
    // The position must be within 1..m_lngVivos. With no empty slot, position and slot differ just
    // by one and the tree is not needed.
    if (m_lngVivos == static_cast<int32_t>(m_ranuras.size())) return static_cast<size_t>(lngPosicion - 1);
    // The smallest slot whose prefix count reaches the position.
    const size_t n = m_ranuras.size();
    size_t paso = 1;
    while (paso * 2 <= n)
        paso *= 2;
    size_t i = 0;
    int32_t lngResto = lngPosicion;
    // A block is skipped while it holds fewer living entries than are still wanted. With slots
    // living, empty, living and position 2, step 2 skips two slots (count 1), step 1 finds the one
    // still wanted, and slot 2 is returned.
    for (; paso > 0; paso /= 2) {
        if (i + paso <= n && m_fenwick[i + paso] < lngResto) {
            i += paso;
            lngResto -= m_fenwick[i];
        }
    }
    return i; // 0-based slot
}

int32_t clsColErrores::lngPosicionDeRanura(size_t lngRanura) const {
    if (m_lngVivos == static_cast<int32_t>(m_ranuras.size())) return static_cast<int32_t>(lngRanura + 1);
    int32_t lngSuma = 0;
    // Adds the living entries up to and including the slot by dropping the lowest set bit each
    // time: slot 2 reads nodes 3 and 2.
    for (size_t i = lngRanura + 1; i > 0; i -= i & (~i + 1))
        lngSuma += m_fenwick[i];
    return lngSuma;
}

size_t clsColErrores::lngRanura(int64_t lngSecuencia) const {
    // Works across removed entries because an emptied slot keeps its sequence number. For a number
    // no longer present it gives the next higher slot, or the size.
    const auto it = std::lower_bound(m_ranuras.begin(), m_ranuras.end(), lngSecuencia,
                                     [](const Ranura& r, int64_t s) { return r.lngSecuencia < s; });
    return static_cast<size_t>(it - m_ranuras.begin());
}

std::shared_ptr<clsRegError> clsColErrores::Item(int32_t lngPosicion) const {
    if (lngPosicion < 1 || lngPosicion > m_lngVivos) return nullptr;
    return m_ranuras[lngRanuraDePosicion(lngPosicion)].obj;
}

int32_t clsColErrores::lngPosicion(const clsRegError* pRegError) const {
    const auto it = m_secuencias.constFind(pRegError);
    if (it == m_secuencias.constEnd()) return 0;
    return lngPosicionDeRanura(lngRanura(it.value()));
}

// ---- adding and removing

void clsColErrores::Agregar(std::shared_ptr<clsRegError> obj, const Orden* pOrden) {
    // A null pointer, an entry already held or a full 32-bit count is ignored without notice.
    if (!obj || m_secuencias.contains(obj.get()) || m_lngVivos == INT32_MAX) return;
    Ranura r;
    r.lngSecuencia = m_lngSiguiente++;
    // The slot has its own copy of the names, so Desindexar finds the keys that Indexar used even
    // if the entry is renamed meanwhile.
    r.strObjeto = obj->strObjeto;
    r.strCampo = obj->objCampo.strNombre;
    if (pOrden) r.orden = *pOrden;
    // Has to come before the move below, which leaves obj empty.
    m_secuencias.insert(obj.get(), r.lngSecuencia);
    r.obj = std::move(obj);
    m_ranuras.push_back(std::move(r));
    ++m_lngVivos;
    // The new node of the tree covers its own slot and the nodes just below it.
    const size_t i = m_ranuras.size();
    // For the eighth slot the lowest bit is 8, so nodes 7, 6 and 4 are added to the new entry's 1;
    // an odd slot adds none.
    int32_t lngCuenta = 1;
    for (size_t k = 1; k < (i & (~i + 1)); k *= 2)
        lngCuenta += m_fenwick[i - k];
    if (m_fenwick.empty()) m_fenwick.push_back(0);
    m_fenwick.push_back(lngCuenta);
    // With its orders known the entry waits for the index to be read (IndexarPendientes).
    if (m_booIndexado && !pOrden) InvalidarIndice();
}

void clsColErrores::IndexarPendientes() {
    if (!m_booIndexado) return;
    for (; m_lngSinIndexar < m_ranuras.size(); ++m_lngSinIndexar)
        if (m_ranuras[m_lngSinIndexar].obj) Indexar(m_ranuras[m_lngSinIndexar]);
}

void clsColErrores::QuitarRanura(size_t lngRanura) {
    // Pending entries go in first: Desindexar could otherwise lower the notice count of a group
    // that never counted this entry, and Compactar marks all slots as indexed.
    IndexarPendientes();
    Ranura& r = m_ranuras[lngRanura];
    if (m_booIndexado) Desindexar(r);
    m_secuencias.remove(r.obj.get());
    r.obj.reset();
    r.strObjeto.clear();
    r.strCampo.clear();
    --m_lngVivos;
    for (size_t i = lngRanura + 1; i < m_fenwick.size(); i += i & (~i + 1))
        --m_fenwick[i];
    // Packing waits until the empty slots exceed both 64 and the living entries, which spreads its
    // linear cost over many removals. With 100 living entries it happens at the 101st empty slot.
    const size_t lngMuertas = m_ranuras.size() - static_cast<size_t>(m_lngVivos);
    if (m_lngVivos == 0)
        Vaciar();
    else if (lngMuertas > 64 && lngMuertas > static_cast<size_t>(m_lngVivos))
        Compactar();
}

bool clsColErrores::booQuitar(int32_t lngPosicion) {
    if (lngPosicion < 1 || lngPosicion > m_lngVivos) return false;
    QuitarRanura(lngRanuraDePosicion(lngPosicion));
    return true;
}

bool clsColErrores::booQuitar(const clsRegError* pRegError) {
    const auto it = m_secuencias.constFind(pRegError);
    if (it == m_secuencias.constEnd()) return false;
    QuitarRanura(lngRanura(it.value()));
    return true;
}

// The sequence counter is left running, so a number is not used twice in the same container.
void clsColErrores::Vaciar() {
    m_ranuras.clear();
    m_fenwick.clear();
    m_secuencias.clear();
    m_lngVivos = 0;
    m_porObjeto.clear();
    m_porCampo.clear();
    m_porObjetoGrave.clear();
    m_porCampoGrave.clear();
    m_grupos.clear();
    m_booIndexado = true; // nothing left to order
    m_lngSinIndexar = 0;
}

void clsColErrores::Compactar() {
    // Called on a removal, when every slot is in the index (or the index is to be rebuilt).
    std::erase_if(m_ranuras, [](const Ranura& r) { return !r.obj; });
    // The hash and the index hold sequence numbers, not slots, so they survive the packing; only
    // the tree depends on slot places.
    m_lngSinIndexar = m_ranuras.size();
    ReconstruirFenwick();
}

// ---- the ordering index

void clsColErrores::InvalidarIndice() {
    m_porObjeto.clear();
    m_porCampo.clear();
    m_porObjetoGrave.clear();
    m_porCampoGrave.clear();
    m_grupos.clear();
    // An empty container counts as indexed, so entries added with their orders can simply wait
    // their turn.
    m_booIndexado = m_lngVivos == 0;
    m_lngSinIndexar = 0;
}

void clsColErrores::Indexar(Ranura& r) {
    // The sequence number makes each pair unique and settles equal orders in favour of the entry
    // added first.
    m_porObjeto.emplace(r.orden.lngObjeto, r.lngSecuencia);
    m_porCampo[r.strObjeto].emplace(r.orden.lngCampo, r.lngSecuencia);
    Grupo& grupo = m_grupos[strClaveGrupo(r.strObjeto, r.strCampo)];
    grupo.errores.emplace(r.orden.lngError, r.lngSecuencia);
    if (r.orden.booGrave) {
        grupo.graves.emplace(r.orden.lngError, r.lngSecuencia);
        m_porObjetoGrave.emplace(r.orden.lngObjeto, r.lngSecuencia);
        m_porCampoGrave[r.strObjeto].emplace(r.orden.lngCampo, r.lngSecuencia);
    }
    if (r.orden.booAviso) ++grupo.lngAvisos;
}

namespace {

void QuitarDe(QHash<QString, std::set<std::pair<int32_t, int64_t>>>& porCampo, const QString& strObjeto,
              std::pair<int32_t, int64_t> clave) {
    const auto it = porCampo.find(strObjeto);
    if (it == porCampo.end()) return;
    it->erase(clave);
    // Empty sets are dropped, so a key that is present has at least one entry.
    if (it->empty()) porCampo.erase(it);
}

} // namespace

void clsColErrores::Desindexar(const Ranura& r) {
    // The slot's names and orders must still be those used by Indexar; QuitarRanura therefore
    // clears the names afterwards.
    m_porObjeto.erase({r.orden.lngObjeto, r.lngSecuencia});
    QuitarDe(m_porCampo, r.strObjeto, {r.orden.lngCampo, r.lngSecuencia});
    if (r.orden.booGrave) {
        m_porObjetoGrave.erase({r.orden.lngObjeto, r.lngSecuencia});
        QuitarDe(m_porCampoGrave, r.strObjeto, {r.orden.lngCampo, r.lngSecuencia});
    }
    const auto itGrupo = m_grupos.find(strClaveGrupo(r.strObjeto, r.strCampo));
    if (itGrupo != m_grupos.end()) {
        itGrupo->errores.erase({r.orden.lngError, r.lngSecuencia});
        if (r.orden.booGrave) itGrupo->graves.erase({r.orden.lngError, r.lngSecuencia});
        if (r.orden.booAviso) --itGrupo->lngAvisos;
        if (itGrupo->errores.empty()) m_grupos.erase(itGrupo);
    }
}

const clsColErrores::Ranura* clsColErrores::pPrimeraDe(const Claves& claves) const {
    if (claves.empty()) return nullptr;
    const size_t i = lngRanura(claves.begin()->second);
    return i < m_ranuras.size() ? &m_ranuras[i] : nullptr;
}

const clsColErrores::Grupo* clsColErrores::pPrimerGrupoDe(const Claves& porObjeto,
                                                          const QHash<QString, Claves>& porCampo) const {
    // The lowest object is chosen first and the field only among that object's own, so a lower
    // field order in a later object does not count.
    const Ranura* pObjeto = pPrimeraDe(porObjeto);
    if (!pObjeto) return nullptr;
    const auto itCampo = porCampo.constFind(pObjeto->strObjeto);
    if (itCampo == porCampo.constEnd()) return nullptr;
    const Ranura* pCampo = pPrimeraDe(*itCampo);
    if (!pCampo) return nullptr;
    const auto itGrupo = m_grupos.constFind(strClaveGrupo(pObjeto->strObjeto, pCampo->strCampo));
    return itGrupo == m_grupos.constEnd() ? nullptr : &*itGrupo;
}

const clsColErrores::Grupo* clsColErrores::pPrimerGrupo() const {
    return pPrimerGrupoDe(m_porObjeto, m_porCampo);
}

const clsColErrores::Ranura* clsColErrores::pPrimeraGrave() const {
    // The serious sets choose a group that has a serious entry, even when the first group overall
    // has none.
    const Grupo* pGrupo = pPrimerGrupoDe(m_porObjetoGrave, m_porCampoGrave);
    return pGrupo ? pPrimeraDe(pGrupo->graves) : nullptr;
}

} // namespace ZJ05_GESERR
