#pragma once
// Monetary pay of a certificate: lines 1 to 3 of full pay ("MK4R_RI_n"), amount not integrated
// ("MK4R_CNI_n"), pay to integrate ("MK4R_RAI_n") and withholding ("MK4R_RET_n"). Each kind of row
// has a line of its own, numbered from 1 over the kinds that occur, in this order: rows with an
// amount not integrated and some pay or withholding, plain rows, rows of an amount not integrated
// alone.
#include "iApartadoK4R.h"

namespace PAZ83 {

class ClsRetribucionesDin : public iApartadoK4R {
public:
    bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) override;
    bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) override;

    // A line with both a valuation in kind and an amount not integrated, whatever its key, gives
    // this section a row of its amount not integrated alone: its full monetary pay and its
    // withholding reach no monetary line (the pay in kind takes the valuation). This is the
    // certificate's rule as the form gives it, kept on purpose; it must not be "mended" here.
    static bool booSoloNoIntegradoPorEspecie(Plataforma::Moneda p_curValEspecie,
                                             Plataforma::Moneda p_curNoIntegrado) {
        return !p_curValEspecie.booEsCero() && !p_curNoIntegrado.booEsCero();
    }
};

} // namespace PAZ83
