#pragma once
// The submitter record: the one submitter of the working database (key COD_PRESENTADOR, always
// "PRESENTADOR"), stored as its row ("DATOS_PRESENTADOR") and its person part
// ("DATOS_PERSONA_PRESENTADOR"), and its two lines (records "0" and "6") of the data file.
// Stateless; each save is one transaction.
#include "Coleccion.h"

#include <QString>

namespace PAZ83 {

class clsPresentador {
public:
    bool booNUEVO(Plataforma::Coleccion& p_Datos);
    // False, with the defaults and COD_PRESENTADOR set, when no submitter is stored.
    bool booBAS_MEM(Plataforma::Coleccion& p_Datos);
    // Saves the set's "PRESENTADOR" record. As new, an existing submitter row is rewritten (a
    // changed NIF thus moves the submitter to the new person).
    bool booMEM_BAS(Plataforma::Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion = false);
    // Appends the lines of records "0" and "6"; nothing when either cannot be built.
    bool booObtenerRegistros(const Plataforma::Coleccion& p_Presentador, const Plataforma::Coleccion& p_Otros,
                             Plataforma::Coleccion& p_Registros);
    bool booValidar(Plataforma::Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // With TIPO_CONTACTO "P" the contact name is the submitter's name.
    void Calcular(Plataforma::Coleccion& p_Datos);
};

} // namespace PAZ83
