#pragma once
// The keyed collection of the system: items (Variante) in insertion order, addressed by
// 1-based position or by an optional text key. Keys are unique and compared without
// regard to case ("Ñ" equals "ñ", "Á" equals "á"); an empty key means "no key".
// A failed addition (a key already present, a reference that does not exist) returns
// false and leaves the collection as it was.
//
// Costs: lookup by key and by position O(1); adding at the end or the front, removing
// the first or the last item O(1); adding or removing in the middle O(n). Passing items to the
// end (booPasarAlFinal) defers the positions of those after them to the next look-up of a
// position by key, which works them out once: a const look-up may write that bookkeeping, so
// a collection is read by one thread at a time, as it is written.
//
// Copying a Coleccion copies its items; items that are nested collections or objects are
// shared, not copied. Share a whole collection by holding it in std::shared_ptr (as a
// Variante does).
#include "Variante.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace Plataforma {

class Coleccion {
    struct Nodo {
        QString strClave;       // as given; empty: no key
        QString strNormalizada; // empty: the key is its own normal form (or there is none)
        Variante valor;
        int64_t lngIndice = 0; // absolute index; position = lngIndice - m_lngBase + 1
        uint32_t lngHash = 0;  // of the key's normal form
        QStringView Normalizada() const { return strNormalizada.isEmpty() ? QStringView(strClave) : strNormalizada; }
    };

    // The keys' index: open addressing over the nodes, by the hash of the normal form of their
    // keys, kept beside each node; a look-up hashes the text once and compares it only with nodes
    // of the same hash.
    class IndiceClaves {
    public:
        static uint32_t lngHash(QStringView strNormalizada);
        Nodo* pBuscar(QStringView strNormalizada, uint32_t lngHash) const;
        // The node's key is not in the index yet.
        void Insertar(Nodo* pNodo);
        void Quitar(const Nodo* pNodo);
        void Vaciar();
        void Reservar(size_t lngClaves);

    private:
        struct Ranura {
            Nodo* pNodo = nullptr;
            uint32_t lngHash = 0;
        };
        void Colocar(Nodo* pNodo, uint32_t lngHash);
        std::vector<Ranura> m_ranuras; // empty, or a power of two of them, at most half full
        size_t m_lngClaves = 0;
    };

    // The items in order: a vector of nodes with room kept before the first, so that adding and
    // removing at either end cost O(1); an empty collection holds no memory. A node never moves,
    // so a pointer to an item stays valid while the item is in the collection.
    using Nodos = std::vector<std::unique_ptr<Nodo>>;

public:
    Coleccion();
    ~Coleccion();
    Coleccion(const Coleccion& otra);
    Coleccion& operator=(const Coleccion& otra);
    Coleccion(Coleccion&& otra) noexcept;
    Coleccion& operator=(Coleccion&& otra) noexcept;

    static std::shared_ptr<Coleccion> Nueva() { return std::make_shared<Coleccion>(); }

    int32_t Count() const { return static_cast<int32_t>(m_nodos.size() - m_lngInicio); }
    bool booVacia() const { return m_nodos.size() == m_lngInicio; }

    // Add at the end, under strClave when it is not empty.
    bool booAgregar(const Variante& valor, const QString& strClave = QString());
    bool booAgregar(Variante&& valor, const QString& strClave = QString());
    // Add before / after an existing item, given by position (1..Count) or by key.
    bool booAgregarAntes(const Variante& valor, const QString& strClave, int32_t lngPosicion);
    bool booAgregarAntes(const Variante& valor, const QString& strClave, const QString& strClaveReferencia);
    bool booAgregarDespues(const Variante& valor, const QString& strClave, int32_t lngPosicion);
    bool booAgregarDespues(const Variante& valor, const QString& strClave, const QString& strClaveReferencia);

    // Item by position (1..Count) or key: nullptr when absent. The pointer stays valid until
    // that item is removed or the collection is emptied.
    const Variante* pItem(int32_t lngPosicion) const;
    const Variante* pItem(const QString& strClave) const;
    Variante* pItem(int32_t lngPosicion);
    Variante* pItem(const QString& strClave);
    // The same by key, looked for first at the position of the hint (1..Count, any other number
    // is no hint), where it is taken when that item's key is the very text asked for (the same
    // buffer: a record made from a definition, read by the definition's names); the hint then
    // holds where the item was found (0 when absent). A caller keeps one hint for each name it
    // reads records of one shape by, and pays no hashing while the shape holds.
    const Variante* pItem(const QString& strClave, int32_t& lngPista) const {
        if (const Nodo* p = pNodoPista(strClave, lngPista)) return &p->valor;
        return pItemSinPista(strClave, lngPista);
    }
    int32_t lngPosicion(const QString& strClave, int32_t& lngPista) const {
        return pNodoPista(strClave, lngPista) ? lngPista : lngPosicionSinPista(strClave, lngPista);
    }
    // The same, copying the item; false when absent.
    bool booItem(int32_t lngPosicion, Variante& resultado) const;
    bool booItem(const QString& strClave, Variante& resultado) const;
    // The same, giving an Empty value when absent.
    Variante Item(int32_t lngPosicion) const;
    Variante Item(const QString& strClave) const;

    // Replaces the value of an existing item in place (keeps its key and position).
    bool booAsignar(int32_t lngPosicion, const Variante& valor);
    bool booAsignar(const QString& strClave, const Variante& valor);

    // The item at that position takes the value and goes to the end under its key: as removing it
    // and adding it again, without making its node and key entry again and without visiting the
    // items after it (their positions are worked out when a position is next asked for by key:
    // a record's items passed to the end one after another are numbered once). False when there
    // is none.
    bool booPasarAlFinal(int32_t lngPosicion, const Variante& valor);

    bool booQuitar(int32_t lngPosicion);
    bool booQuitar(const QString& strClave);
    void Vaciar();

    // Room in the keys' index for that many keys, so that a collection filled with a known number
    // of keyed items does not grow its index step by step. Changes nothing else.
    void Reservar(int32_t lngClaves);

    bool booExiste(const QString& strClave) const;
    // Position of a key (1..Count), 0 when absent. O(1).
    int32_t lngPosicion(const QString& strClave) const;
    // The key of an item as it was given ("" for an item without key or a bad position).
    QString strClave(int32_t lngPosicion) const;

    // What a memo of the items is checked against. It differs from every earlier one of this
    // collection after anything that may have changed its items (an addition, a removal, an
    // assignment, emptying, a writable item or iteration handed out) and from that of any other
    // collection, also one that lives later at the same address.
    struct Sello {
        uint64_t lngObjeto = 0;
        uint64_t lngCambios = 0;
        bool operator==(const Sello&) const = default;
    };
    Sello sello() const { return {m_lngObjeto, m_lngCambios}; }

    // The form in which keys are compared.
    static QString strClaveNormalizada(QStringView strClave);
    static QString strClaveNormalizada(const QString& strClave);

    // Iteration in order over the items.
    template <bool Const> class IteradorBase {
        using Base = std::conditional_t<Const, Nodos::const_iterator, Nodos::iterator>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Variante;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const Variante&, Variante&>;
        using pointer = std::conditional_t<Const, const Variante*, Variante*>;
        IteradorBase() = default;
        explicit IteradorBase(Base it) : m_it(it) {}
        reference operator*() const;
        pointer operator->() const { return &**this; }
        IteradorBase& operator++() {
            ++m_it;
            return *this;
        }
        IteradorBase operator++(int) {
            IteradorBase copia = *this;
            ++m_it;
            return copia;
        }
        // The key of the current item ("" when it has none).
        const QString& strClave() const;
        bool operator==(const IteradorBase& otro) const { return m_it == otro.m_it; }

    private:
        Base m_it{};
    };
    using iterator = IteradorBase<false>;
    using const_iterator = IteradorBase<true>;
    iterator begin() {
        ++m_lngCambios;
        return iterator(m_nodos.begin() + static_cast<std::ptrdiff_t>(m_lngInicio));
    }
    iterator end() { return iterator(m_nodos.end()); }
    const_iterator begin() const {
        return const_iterator(m_nodos.cbegin() + static_cast<std::ptrdiff_t>(m_lngInicio));
    }
    const_iterator end() const { return const_iterator(m_nodos.cend()); }

private:
    template <class V> bool booInsertar(V&& valor, const QString& strClave, int32_t lngPosicionNueva);
    // The node at a position from 0.
    Nodo& NodoEn(size_t i) const { return *m_nodos[m_lngInicio + i]; }
    // The items from that position (from 0) on have moved: their absolute indexes are set again
    // before any is read (Numerar).
    void Renumerar(size_t desde) { m_lngSinNumerar = std::min(m_lngSinNumerar, desde); }
    void Numerar() const {
        if (m_lngSinNumerar != SIZE_MAX) NumerarDesdeSinNumerar();
    }
    void NumerarDesdeSinNumerar() const;
    // The node at that position (from 1) when its key is that very text.
    const Nodo* pNodoPista(const QString& strClave, int32_t lngPista) const {
        if (lngPista < 1 || lngPista > Count()) return nullptr;
        const Nodo& n = NodoEn(static_cast<size_t>(lngPista - 1));
        return n.strClave.constData() == strClave.constData() && n.strClave.size() == strClave.size() &&
                       !strClave.isEmpty()
                   ? &n
                   : nullptr;
    }
    const Variante* pItemSinPista(const QString& strClave, int32_t& lngPista) const;
    int32_t lngPosicionSinPista(const QString& strClave, int32_t& lngPista) const;
    // Room before the first node, for an addition in front.
    void HuecoDelante();
    int32_t lngPosicionDe(const Nodo& nodo) const {
        Numerar();
        return static_cast<int32_t>(nodo.lngIndice - m_lngBase + 1);
    }

    static uint64_t lngNuevoObjeto();
    // The normal form and hash of a key (the form empty when the key is its own); kept until the
    // next key's form is worked out.
    struct FormaClave {
        QString strNormalizada;
        uint32_t lngHash = 0;
    };
    static const FormaClave& Forma(const QString& strClave);

    Nodos m_nodos;
    size_t m_lngInicio = 0; // nodes before it are empty room
    // The node of a key (in any form), or null.
    Nodo* pNodo(const QString& strClave) const;

    IndiceClaves m_claves;
    int64_t m_lngBase = 0;
    // The first position (from 0) whose node's absolute index may be out of date; none beyond Count.
    mutable size_t m_lngSinNumerar = SIZE_MAX;
    uint64_t m_lngObjeto = lngNuevoObjeto();
    uint64_t m_lngCambios = 0;
};

template <bool Const>
typename Coleccion::IteradorBase<Const>::reference Coleccion::IteradorBase<Const>::operator*() const {
    return (*m_it)->valor;
}
template <bool Const> const QString& Coleccion::IteradorBase<Const>::strClave() const {
    return (*m_it)->strClave;
}

} // namespace Plataforma
