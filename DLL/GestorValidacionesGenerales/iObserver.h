#pragma once
// The side of the observer arrangement that is told of a change. The library's own object does
// nothing: a class that observes derives from it and overrides obsUpdate.
#include "Variante.h"

namespace ZJ05_ZERARUVI40 {

class iObserver {
public:
    virtual ~iObserver();
    virtual void obsUpdate(const Plataforma::Variante& p_varDatos = Plataforma::Variante(int32_t(0)));
};

} // namespace ZJ05_ZERARUVI40
