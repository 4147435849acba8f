#pragma once
// An ordered collection whose every item is filed under a unique text key, compared as the
// system's collections compare keys (without regard to case). Unlike Coleccion it unlinks an
// item from the middle in constant time, which the error tree needs: a run may leave 100,000
// empty groups to be removed one by one, and a withholder's recipients group may hold as many
// child keys.
//
// Adding at the end, looking up and removing by key cost O(1); iteration follows the order of
// addition. An item's address stays valid until that item is removed or the list is emptied.
#include "Coleccion.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <list>
#include <utility>

namespace ZJ05_GESPRE {

template <class T> class ListaClaves {
public:
    struct Elemento {
        QString strClave; // as given
        T valor;
    };
    using iterator = typename std::list<Elemento>::iterator;
    using const_iterator = typename std::list<Elemento>::const_iterator;

    ListaClaves() = default;
    // A copy has an index of its own, into its own items.
    ListaClaves(const ListaClaves& otra) {
        for (const Elemento& e : otra.m_lista)
            booAgregar(e.strClave, e.valor);
    }
    ListaClaves& operator=(const ListaClaves& otra) {
        if (this != &otra) {
            ListaClaves copia(otra);
            *this = std::move(copia);
        }
        return *this;
    }
    // Moving keeps the items where they are, so the index stays right.
    ListaClaves(ListaClaves&&) noexcept = default;
    ListaClaves& operator=(ListaClaves&&) noexcept = default;

    int32_t Count() const { return static_cast<int32_t>(m_lista.size()); }
    bool booVacia() const { return m_lista.empty(); }

    // Adds at the end; false, and nothing changed, when the key is already there.
    bool booAgregar(const QString& strClave, T valor) {
        const QString strNormal = Plataforma::Coleccion::strClaveNormalizada(strClave);
        if (m_indice.contains(strNormal)) return false;
        m_lista.push_back(Elemento{strClave, std::move(valor)});
        m_indice.insert(strNormal, std::prev(m_lista.end()));
        return true;
    }
    bool booExiste(const QString& strClave) const {
        return m_indice.contains(Plataforma::Coleccion::strClaveNormalizada(strClave));
    }
    // The item filed under the key; nullptr when absent.
    T* pItem(const QString& strClave) {
        const auto it = m_indice.constFind(Plataforma::Coleccion::strClaveNormalizada(strClave));
        return it == m_indice.cend() ? nullptr : &it.value()->valor;
    }
    const T* pItem(const QString& strClave) const {
        const auto it = m_indice.constFind(Plataforma::Coleccion::strClaveNormalizada(strClave));
        return it == m_indice.cend() ? nullptr : &it.value()->valor;
    }
    // False when the key is not there.
    bool booQuitar(const QString& strClave) {
        const auto it = m_indice.find(Plataforma::Coleccion::strClaveNormalizada(strClave));
        if (it == m_indice.end()) return false;
        m_lista.erase(it.value());
        m_indice.erase(it);
        return true;
    }
    void Vaciar() {
        m_indice.clear();
        m_lista.clear();
    }

    iterator begin() { return m_lista.begin(); }
    iterator end() { return m_lista.end(); }
    const_iterator begin() const { return m_lista.cbegin(); }
    const_iterator end() const { return m_lista.cend(); }

private:
    std::list<Elemento> m_lista;
    QHash<QString, iterator> m_indice;
};

} // namespace ZJ05_GESPRE
