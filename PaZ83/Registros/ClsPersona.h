#pragma once
// The personal data recorded under a NIF (by the submitter, a withholder or a recipient), and
// their copy into the record that a window is filling. The person record is made with the
// layout of "PRESENTADOR" and read and written as object "PERSONA".
#include "Coleccion.h"

#include <QString>

namespace PAZ83 {

class ClsPersona {
public:
    // The collection becomes a new record of "PRESENTADOR" at its defaults.
    bool booNUEVO(Plataforma::Coleccion& p_Datos);
    // The person stored under the NIF, used as given; false without a message when none.
    bool booBAS_MEM(Plataforma::Coleccion& p_Datos, const QString& p_strNif);
    // Copies into the record held under p_strObjeto in the set every text or whole-number
    // property of "PERSONA" that the target object also has.
    void TraspasarDatosPersonales(const Plataforma::Coleccion& p_colPersona,
                                  Plataforma::Coleccion& p_colDatosPantalla, const QString& p_strObjeto);

private:
    // The list holds the name, compared trimmed and without regard to case.
    bool booExistePropiedad(const QString& p_strPropiedad, const Plataforma::Coleccion& p_colLista) const;
};

} // namespace PAZ83
