#pragma once
// The submitter of a run: its value record "PRESENTADOR" (in colValores under that name, put there
// by the submission object's defaults) and its records "0" and "6", in that order, as stamped.
//
//   bool booObligatoriosOK = true;
//   pres.objPresentador.booCargarRegistro(pres, strLinea, colErrores, "0", booObligatoriosOK);
#include "Coleccion.h"

#include <QString>

namespace ZJMZ8305 {

class clsPresentacion;

class clsPresentador {
public:
    Plataforma::Coleccion colValores;
    // At most the record "0" and then the record "6".
    Plataforma::Coleccion colRegistros;

    // True when the record was accepted: in order (serious error 805 otherwise, nothing stored),
    // decomposed, converted and through the rules. A missing mandatory value clears
    // p_booDatosObligatoriosOK and does not make the loading fail.
    bool booCargarRegistro(clsPresentacion& p_Presentacion, const QString& p_strRegistro,
                           Plataforma::Coleccion& p_colErrores, const QString& p_strTipo,
                           bool& p_booDatosObligatoriosOK);
    // A record "0" gets "D" in SOPORTE and the run's seal in SELLO (both tried); every record is
    // then added to colRegistros. False when a stamp failed.
    bool booGuardarRegistro(clsPresentacion& p_Presentacion, QString& p_strRegistro,
                            const QString& p_strTipo);
};

} // namespace ZJMZ8305
