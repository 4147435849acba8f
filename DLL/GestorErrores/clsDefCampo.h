#pragma once
// One field of an object of the error catalogue.
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESERR {

struct clsDefCampo : public Plataforma::ObjetoVariante {
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    int32_t lngOrden = 0;
};

} // namespace ZJ05_GESERR
