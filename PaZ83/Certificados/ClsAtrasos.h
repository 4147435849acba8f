#pragma once
// Arrears of a certificate: work income of earlier years, one row per accrual year, on lines 1
// and 2 with their year ("MK4R_AAD_n"), amount ("MK4R_AIMP_n") and withholding ("MK4R_ARET_n");
// arrears of more than two years all go on line 1, without a year.
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsAtrasos : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;
};

} // namespace PAZ83
