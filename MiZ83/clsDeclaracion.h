#pragma once
// One declaration of a run, as the submission object reads it: its withholder (value records in
// colValores, the "RETENEDOR" record first), the totals of its recipients and its reference.
// The reading fills it; Terminar lets go of what it holds.
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJMZ8305 {

class clsDeclarante {
public:
    Plataforma::Coleccion colValores;
    Plataforma::Coleccion colRegistros;
};

class clsGrupoPerceptor {
public:
    int32_t lngTotalPerceptores = 0;
    Plataforma::Moneda curTotal_Percepciones;
    Plataforma::Moneda curTotal_Retenciones;
};

class clsDeclaracion : public Plataforma::ObjetoVariante {
public:
    clsDeclarante objDeclarante;
    clsGrupoPerceptor objGrupoPerceptor;
    QString strReferencia;

    virtual void Terminar() {
        objDeclarante.colValores.Vaciar();
        objDeclarante.colRegistros.Vaciar();
    }
};

} // namespace ZJMZ8305
