#pragma once
// Pay in kind of a certificate: valuation ("MK4R_VAL_n"), payment on account passed on
// ("MK4R_IACR_n") and not passed on ("MK4R_IACNR_n"), lines 1 and 2; more than two rows all go on
// line 1.
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsRetribucionesEsp : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;
};

} // namespace PAZ83
