#pragma once
// The recipients of one declaration: each record "2" checked against the rules, counted, and its
// amounts summed when it passed. No record is kept here; the declaration stores the lines.
//
//   grupo.objDeclaracion = &dec;          // before every record
//   bool ok = grupo.booValidar(strLinea, colErrores);
//   grupo.lngTotalPerceptores, grupo.curTotal_Percepciones, grupo.curTotal_Retenciones
#include "Coleccion.h"
#include "Moneda.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJMZ8305 {

class clsDeclaracion;

class clsGrupoPerceptor {
public:
    // The declaration the next record belongs to (not owned).
    clsDeclaracion* objDeclaracion = nullptr;
    // Every record handed in, whatever its outcome.
    int32_t lngTotalPerceptores = 0;
    // IMP_PERC_INT + VAL_PER_ESP of the records that passed.
    Plataforma::Moneda curTotal_Percepciones;
    // RET_PRACT + ING_CUEN_EFECT of the records that passed.
    Plataforma::Moneda curTotal_Retenciones;

    // True when the record passed every check; a failed record is counted and nothing of it summed.
    bool booValidar(const QString& p_strRegistro, Plataforma::Coleccion& p_colErrores);

    // An amount of a recipient's field texts (or of values the rules wrote back), read through the
    // object manager and turned into an amount by the variant conversion: the same value that the
    // declaration's totals get from curFIC_MEM_Currency for texts of digits with an optional sign.
    static bool booLeerImporte(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                               const Plataforma::Coleccion& p_colPerceptor, const QString& p_strPropiedad,
                               Plataforma::Moneda& p_curImporte);

private:
    bool booAcumularDatosPerceptor(const Plataforma::Coleccion& p_colMAO);
};

} // namespace ZJMZ8305
