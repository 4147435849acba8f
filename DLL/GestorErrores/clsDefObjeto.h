#pragma once
// One object of the error catalogue's object master, with its fields keyed by name.
#include "Coleccion.h"
#include "clsDefCampo.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESERR {

class clsDefObjeto : public Plataforma::ObjetoVariante {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    int32_t lngOrden = 0;
    // clsDefCampo items keyed by field name, in ascending field order.
    Plataforma::Coleccion colCampos;

    // The field named p_strNombreCampo (trimmed and upper-cased, also for the caller), or
    // nothing after the box "No existe el campo ...".
    std::shared_ptr<clsDefCampo> objCampo(QString& p_strNombreCampo) const;
};

} // namespace ZJ05_GESERR
