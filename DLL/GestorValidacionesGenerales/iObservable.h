#pragma once
// The side of the observer arrangement that keeps observers and tells them of a change. The
// library's own object does nothing (countObserver 0, hasChanged false): a class that is
// observed derives from it and overrides the members.
#include "iObserver.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class iObservable {
public:
    virtual ~iObservable();
    virtual void addObserver(iObserver& p_obs, const QString& p_strClave);
    virtual void deleteObserver(iObserver& p_obj, const QString& p_strClave);
    virtual void deleteObservers();
    virtual int16_t countObserver();
    virtual void setChanged();
    virtual void clearChanged();
    virtual bool hasChanged();
    virtual void notifyObservers(const Plataforma::Variante& p_varDatos = Plataforma::Variante(int32_t(0)));
};

} // namespace ZJ05_ZERARUVI40
