#pragma once
// An item of a record format: a field (ClsCampo) or a repeated group (clsTabla). The format
// keeps both kinds in one keyed collection and tells them apart by strTipoObjeto.
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class ClsElementoFormato : public Plataforma::ObjetoVariante {
public:
    // "CAMPO" for a field, "TABLA" for a repeated group.
    virtual QString strTipoObjeto() const = 0;
    virtual bool booEsCampo() const = 0;
};

// The object an item of a collection holds, as T; nullptr for anything else. The collection
// keeps the object alive.
template <class T> T* pObjetoComo(const Plataforma::Variante& v) {
    return dynamic_cast<T*>(v.objValor().get());
}

} // namespace ZJ05_VOZIDO
