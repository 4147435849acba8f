#pragma once
// The withholder of one declaration: its records "1" and "8", the value records "RETENEDOR" and
// "DEC_Z83" filled from both, the statistical mark, and the rules on the withholder and on the
// declaration as a whole (run once the record "8" is in).
//
//   bool booObligatoriosOK = true;       // set by the reading at the start of a declaration
//   dec.objDeclarante.booCargarRegistro(dec, strLinea, colErrores, "1", booObligatoriosOK);
#include "Coleccion.h"

#include <QString>

namespace ZJMZ8305 {

class clsDeclaracion;

class clsDeclarante {
public:
    // "RETENEDOR" and then "DEC_Z83", from the first record on.
    Plataforma::Coleccion colValores;
    // The lines accepted so far: the "1", then the "8".
    Plataforma::Coleccion colRegistros;
    // True once a record "8" was loaded without any error.
    bool booAdicionalCargado = false;

    // True when no step reported an error. p_booDatosObligatoriosOK is only ever cleared, when a
    // mandatory value is missing; that alone does not make the loading fail.
    bool booCargarRegistro(clsDeclaracion& p_Declaracion, const QString& p_strRegistro,
                           Plataforma::Coleccion& p_colErrores, const QString& p_strTipo,
                           bool& p_booDatosObligatoriosOK);

private:
    bool booEstablecerMarca(clsDeclaracion& p_Declaracion);
    void ValidarObligatorios(clsDeclaracion& p_Declaracion, Plataforma::Coleccion& p_colErrores,
                             const QString& p_strTipo, bool& p_booDatosObligatoriosOK);
    bool booValidarDeclarante(clsDeclaracion& p_Declaracion, Plataforma::Coleccion& p_colErrores);
};

} // namespace ZJMZ8305
