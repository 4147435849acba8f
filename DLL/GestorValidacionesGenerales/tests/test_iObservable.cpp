// The observer interfaces: the library's own objects do nothing; derived classes fill them in.
#include "iObservable.h"

#include <gtest/gtest.h>

using Plataforma::Variante;
using ZJ05_ZERARUVI40::iObservable;
using ZJ05_ZERARUVI40::iObserver;

namespace {
class Observador : public iObserver {
public:
    void obsUpdate(const Variante& p_varDatos) override { lngRecibido = p_varDatos.lngValor(); }
    int32_t lngRecibido = -1;
};
} // namespace

TEST(iObservable, OwnObjectsHaveNoEffect) {
    iObservable obs;
    Observador o;
    obs.addObserver(o, QStringLiteral("uno"));
    obs.setChanged();
    EXPECT_EQ(obs.countObserver(), 0);
    EXPECT_FALSE(obs.hasChanged());
    obs.notifyObservers(Variante(int32_t(3)));
    EXPECT_EQ(o.lngRecibido, -1);
    iObserver base;
    base.obsUpdate(); // the default argument is 0 and is not read
}

TEST(iObservable, DerivedObserverGetsTheDefaultZero) {
    Observador o;
    iObserver& ref = o;
    ref.obsUpdate();
    EXPECT_EQ(o.lngRecibido, 0);
}
