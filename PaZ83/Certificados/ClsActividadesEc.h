#pragma once
// Income from economic activities of a certificate: professional ("MK4R_PROF_", keys "G" and "F"
// with subkey 2), agricultural ("MK4R_AGRIC_", key "H") and other ("MK4R_OTRAS_", key "I"), each
// an amount or valuation ("IMP") and a withholding or payment on account ("RET").
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsActividadesEc : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;
};

} // namespace PAZ83
