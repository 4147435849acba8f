#pragma once
// The entries of an error list, in the order in which they were added, addressed by 1-based
// position; entries are removed by position or by identity. Removing any entry, counting,
// and reading by position cost O(log n), so a list of 100,000 entries can be drained one
// entry at a time in catalogue order.
//
// The container also keeps the list's ordering index (the catalogue's orders of each entry's
// object, field and error), so that the first error of a list is found without a scan.
#include "clsRegError.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ZJ05_GESERR {

class clsListaErrores;

class clsColErrores {
    struct Ranura;

public:
    int32_t Count() const { return m_lngVivos; }
    bool booVacia() const { return m_lngVivos == 0; }
    // The entry at a position (1..Count), or nothing.
    std::shared_ptr<clsRegError> Item(int32_t lngPosicion) const;
    // The position of an entry (1..Count), 0 when it is not in the container.
    int32_t lngPosicion(const clsRegError* pRegError) const;
    int32_t lngPosicion(const std::shared_ptr<clsRegError>& objRegError) const {
        return lngPosicion(objRegError.get());
    }
    bool booQuitar(int32_t lngPosicion);
    bool booQuitar(const clsRegError* pRegError);
    bool booQuitar(const std::shared_ptr<clsRegError>& objRegError) { return booQuitar(objRegError.get()); }
    void Vaciar();

    // Iteration in order over the entries.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<clsRegError>;
        using difference_type = std::ptrdiff_t;
        using reference = const std::shared_ptr<clsRegError>&;
        using pointer = const std::shared_ptr<clsRegError>*;
        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator copia = *this;
            ++*this;
            return copia;
        }
        bool operator==(const const_iterator& otro) const { return m_i == otro.m_i; }

    private:
        friend class clsColErrores;
        const_iterator(const std::vector<Ranura>* pRanuras, size_t i) : m_pRanuras(pRanuras), m_i(i) {
            Saltar();
        }
        void Saltar();
        const std::vector<Ranura>* m_pRanuras = nullptr;
        size_t m_i = 0;
    };
    const_iterator begin() const { return const_iterator(&m_ranuras, 0); }
    const_iterator end() const { return const_iterator(&m_ranuras, m_ranuras.size()); }

private:
    friend class clsListaErrores;

    // The catalogue's orders of an entry, taken when it is indexed.
    struct Orden {
        int32_t lngObjeto = 0;
        int32_t lngCampo = 0;
        int32_t lngError = 0;
        bool booGrave = false;
        bool booAviso = false;
    };
    struct Ranura {
        std::shared_ptr<clsRegError> obj; // empty once removed
        int64_t lngSecuencia = 0;
        QString strObjeto; // object and field as indexed
        QString strCampo;
        Orden orden;
    };
    using Claves = std::set<std::pair<int32_t, int64_t>>; // (order, sequence)
    struct Grupo {
        Claves errores;
        Claves graves; // the serious ones among them
        int32_t lngAvisos = 0;
    };

    // Appends an entry; with its orders when they are known, else the index is left to be
    // rebuilt. Entries whose orders are known enter the index when it is next read or an entry
    // is removed: a list that is made, filled and dropped (one per record of a run) never builds it.
    void Agregar(std::shared_ptr<clsRegError> obj, const Orden* pOrden);
    bool booIndexado() const { return m_booIndexado; }
    void InvalidarIndice();
    // Puts the entries added since the index was last brought up to date into it (before reading
    // it: pPrimeraDe, pPrimerGrupo, pPrimeraGrave).
    void IndexarPendientes();
    // Rebuilds the index with the orders that fOrden gives for each entry (false stops it).
    template <class F> bool booIndexar(F fOrden);

    // The first entries of the index: object, then field of that object, then the group.
    const Ranura* pPrimeraDe(const Claves& claves) const;
    const Grupo* pPrimerGrupo() const;
    // The same three steps over the serious entries alone: the serious entry of lowest error
    // order in the first group that holds one.
    const Ranura* pPrimeraGrave() const;
    const Grupo* pPrimerGrupoDe(const Claves& porObjeto, const QHash<QString, Claves>& porCampo) const;

    void Indexar(Ranura& r);
    void Desindexar(const Ranura& r);
    size_t lngRanura(int64_t lngSecuencia) const;
    size_t lngRanuraDePosicion(int32_t lngPosicion) const;
    int32_t lngPosicionDeRanura(size_t lngRanura) const;
    void QuitarRanura(size_t lngRanura);
    void Compactar();
    void ReconstruirFenwick();
    static QString strClaveGrupo(const QString& strObjeto, const QString& strCampo) {
        return strObjeto + QChar(0x1F) + strCampo;
    }

    std::vector<Ranura> m_ranuras;  // in order of addition, removed ones included
    std::vector<int32_t> m_fenwick; // living entries per range of slots, 1-based
    QHash<const clsRegError*, int64_t> m_secuencias;
    int64_t m_lngSiguiente = 0;
    int32_t m_lngVivos = 0;
    bool m_booIndexado = true;
    size_t m_lngSinIndexar = 0; // with m_booIndexado, the slots from here on are not yet in the index
    Claves m_porObjeto;
    QHash<QString, Claves> m_porCampo; // by object
    Claves m_porObjetoGrave;           // the same two for the serious entries
    QHash<QString, Claves> m_porCampoGrave;
    QHash<QString, Grupo> m_grupos;    // by object and field
};

template <class F> bool clsColErrores::booIndexar(F fOrden) {
    InvalidarIndice();
    for (Ranura& r : m_ranuras) {
        if (!r.obj) continue;
        if (!fOrden(*r.obj, r.orden)) {
            InvalidarIndice();
            return false;
        }
        r.strObjeto = r.obj->strObjeto;
        r.strCampo = r.obj->objCampo.strNombre;
        Indexar(r);
    }
    m_booIndexado = true;
    m_lngSinIndexar = m_ranuras.size();
    return true;
}

} // namespace ZJ05_GESERR
