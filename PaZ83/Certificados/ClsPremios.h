#pragma once
// Prizes of a certificate (key "K", blanks around it allowed): monetary prizes ("MK4R_PR_DIN_IMP"
// and "MK4R_PR_DIN_RET") and prizes in kind ("MK4R_PR_ESP_IMP" and "MK4R_PR_ESP_RET").
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsPremios : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;
};

} // namespace PAZ83
