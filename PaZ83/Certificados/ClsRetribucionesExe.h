#pragma once
// Exempt pay and contributions of a certificate: allowances and travel ("MK4R_DIET", subkey 1),
// compensation for dismissal ("MK4R_INDEM", subkey 5) and other exempt pay ("MK4R_RESTO") from
// the lines of key "L" (those of an earlier year always as other exempt pay), and the
// social-security contributions of every line of the year ("MK4R_COTIZ").
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsRetribucionesExe : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;
};

} // namespace PAZ83
