#pragma once
// The withholder record: a blank one, its load by NIF, its save as new or existing, its delete,
// its validation, its contact person and its two lines (records "1" and "8") of the data file.
// Stateless: every call works on value records that the caller owns.
//
// The withholder is stored in two parts keyed by its NIF: the person part (connection
// "DATOS_PERSONA_RETENEDOR", shared with every record of that NIF) and the withholder part
// ("DATOS_RETENEDOR"). Each save and each delete is one transaction of the working database.
#include "Coleccion.h"

#include <QString>

namespace PAZ83 {

class clsRetenedor {
public:
    // The collection becomes a new "RETENEDOR" record at the definition's defaults.
    bool booNUEVO(Plataforma::Coleccion& p_Datos);
    // The stored withholder of the NIF (trimmed, upper-cased); an empty NIF gives a blank record
    // and true. False when a part is not found (the record keeps what was found).
    bool booBAS_MEM(Plataforma::Coleccion& p_Datos, const QString& p_strNif);
    // Saves the "RETENEDOR" record of the value record set, as new or as existing. Nothing of a
    // failed save stays stored.
    bool booMEM_BAS(Plataforma::Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion = false);
    // Deletes the withholder part, the withholder's recipients and its import mark; the person
    // part stays.
    bool booELIMINAR(Plataforma::Coleccion& p_Datos, const QString& p_strIdioma);
    // Appends the lines of records "1" and "8"; nothing when either cannot be built.
    bool booObtenerRegistros(const Plataforma::Coleccion& p_Retenedor,
                             const Plataforma::Coleccion& p_Declaracion, const Plataforma::Coleccion& p_Otros,
                             Plataforma::Coleccion& p_Registros);
    // True when the record passes the validation library; otherwise the first serious error is
    // shown and its field name left in p_strProp.
    bool booValidar(Plataforma::Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The contact person: the submitter's ("P") or the withholder itself ("R").
    void Calcular(const Plataforma::Coleccion& p_Presentador, Plataforma::Coleccion& p_Retenedor);
};

} // namespace PAZ83
