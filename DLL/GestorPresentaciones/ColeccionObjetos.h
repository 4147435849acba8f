#pragma once
// A keyed collection of objects of one class: the system's collection (positions from 1, keys
// compared without regard to case, a key added twice refused) holding shared objects, read back
// in their own type. An object may be held by several collections at once (a field of the list
// is also a sort key).
#include "Coleccion.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace ZJ05_GESPRE {

template <class T> class ColeccionObjetos {
    static_assert(std::is_base_of_v<Plataforma::ObjetoVariante, T>);

public:
    int32_t Count() const { return m_col.Count(); }
    bool booVacia() const { return m_col.booVacia(); }

    // False, and nothing added, when the key is taken (or the object is null).
    bool booAgregar(std::shared_ptr<T> obj, const QString& strClave) {
        if (!obj) return false;
        return m_col.booAgregar(Plataforma::Variante(std::move(obj)), strClave);
    }
    // Null for a position or key that is not there.
    std::shared_ptr<T> Item(int32_t lngPosicion) const {
        const Plataforma::Variante* v = m_col.pItem(lngPosicion);
        return v ? v->objComo<T>() : nullptr;
    }
    std::shared_ptr<T> Item(const QString& strClave) const {
        const Plataforma::Variante* v = m_col.pItem(strClave);
        return v ? v->objComo<T>() : nullptr;
    }
    bool booExiste(const QString& strClave) const { return m_col.booExiste(strClave); }
    // Position (from 1) of the key, 0 when absent.
    int32_t lngPosicion(const QString& strClave) const { return m_col.lngPosicion(strClave); }
    bool booQuitar(int32_t lngPosicion) { return m_col.booQuitar(lngPosicion); }
    void Vaciar() { m_col.Vaciar(); }

    // for (const auto& obj : col) ...
    class const_iterator {
    public:
        explicit const_iterator(Plataforma::Coleccion::const_iterator it) : m_it(it) {}
        std::shared_ptr<T> operator*() const { return m_it->template objComo<T>(); }
        const_iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& otro) const { return m_it == otro.m_it; }

    private:
        Plataforma::Coleccion::const_iterator m_it;
    };
    const_iterator begin() const { return const_iterator(m_col.begin()); }
    const_iterator end() const { return const_iterator(m_col.end()); }

private:
    Plataforma::Coleccion m_col;
};

} // namespace ZJ05_GESPRE
