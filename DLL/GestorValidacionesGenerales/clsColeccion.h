#pragma once
// An ordered collection of items, each optionally under a text key, that also answers which key
// the item at a position has and at which position the item with a key stands. Keys compare
// without regard to case and are stored as given; a blank key means no key. Positions count
// from 1 and always describe the collection as it is now: removing an item (with or without a
// key) moves the later ones down, their positions and keys with them.
//
// No member reports an error: adding under a key already present, removing what is not there,
// reading what is not there change nothing and give Empty, "" or 0.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsColeccion {
public:
    // Appends the item, under p_strClave when it is not blank.
    void Add(const Plataforma::Variante& p_varItem, const QString& p_strClave = QString());
    // Iteration over the items in order (the enumerator).
    Plataforma::Coleccion::const_iterator begin() const { return m_colElementos.begin(); }
    Plataforma::Coleccion::const_iterator end() const { return m_colElementos.end(); }
    const Plataforma::Coleccion& NewEnum() const { return m_colElementos; }
    // p_varClave: a key text, or a number for a 1-based position.
    void Remove(const Plataforma::Variante& p_varClave);
    // The item (a collection or object shared, not copied), or Empty when it is not there.
    Plataforma::Variante Item(const Plataforma::Variante& p_varClave) const;
    Plataforma::Variante operator[](const Plataforma::Variante& p_varClave) const { return Item(p_varClave); }
    // The key the item at that position was added with; "" for none or no such position.
    QString strClave(int32_t p_lngIndice) const;
    // The position of the item with that key; 0 when there is none.
    int32_t lngIndice(const QString& p_strClave) const;
    int32_t lngCount() const { return m_colElementos.Count(); }
    void Clear();

    // The item of a collection by key text or by position, as the system's collections address
    // them; nullptr when absent or when p_varClave is neither a text nor a number.
    static const Plataforma::Variante* pElemento(const Plataforma::Coleccion& p_col,
                                                 const Plataforma::Variante& p_varClave);

private:
    Plataforma::Coleccion m_colElementos;
};

} // namespace ZJ05_ZERARUVI40
