/*
 * Describes the reply to a request to clsDocumentoDA, which does the work: the constructor passes
 * one Definicion of names and titles, and NuevaVentana supplies the F_REQUER window.
 */
#include "clsRequerimiento.h"

#include "F_DOCUMENTO.h"

namespace DAZJ05 {

// The object is CONTESTACION although the table is REQUERIMIENTO; clsValidaciones::NombresDe looks
// names up by the object, and its CONT_ names must agree with these.
clsRequerimiento::clsRequerimiento()
    : clsDocumentoDA(Definicion{
          QStringLiteral("CONTESTACION"),
          QStringLiteral("CONT_"),
          QStringLiteral("REQUERIMIENTO"),
          {QStringLiteral("CABECERA_REQUERIMIENTO"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
           QStringLiteral("REQ_ALEGACION"), QStringLiteral("REQ_DOCUMENTACION"),
           QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), QStringLiteral("PERSONA_REPRESENTANTE_REQ")},
          QStringLiteral("F_REQ_PERSONAS"),
          QStringLiteral("CONT_CON_NIF"),
          QStringLiteral("CONT_CON_NOM"),
          QStringLiteral("CONT_REP_NIF"),
          QString::fromUtf8("Contestación a Requerimiento"),
          QStringLiteral("Agindei erantzuna"),
          {QStringLiteral("CONT_CON_ALEG"), QStringLiteral("CONT_CON_DOC")}}) {}

std::unique_ptr<F_DOCUMENTO> clsRequerimiento::NuevaVentana(clsEjecucion& p_Ejecucion) {
    return std::make_unique<F_REQUER>(p_Ejecucion, *this);
}

} // namespace DAZJ05
