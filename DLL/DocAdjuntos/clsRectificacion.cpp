/*
 * Describes the rectification letter to clsDocumentoDA, which does the work: the constructor
 * passes one Definicion of names and titles, and NuevaVentana supplies the F_RECTIF window.
 */
#include "clsRectificacion.h"

#include "F_DOCUMENTO.h"

namespace DAZJ05 {

// The strings are matched to Definicion by position, so two swapped ones still compile. The RECT_
// names must agree with those clsValidaciones::NombresDe gives for RECTIFICACION.
clsRectificacion::clsRectificacion()
    : clsDocumentoDA(Definicion{
          QStringLiteral("RECTIFICACION"),
          QStringLiteral("RECT_"),
          QStringLiteral("RECTIFICACION"),
          {QStringLiteral("CABECERA_RECTIFICACION"), QStringLiteral("ESCRITO_RECTIFICACION"),
           QStringLiteral("REC_ALEGACION"), QStringLiteral("REC_DOCUMENTACION"),
           QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), QStringLiteral("PERSONA_REPRESENTANTE_REC")},
          QStringLiteral("F_REC_PERSONAS"),
          QStringLiteral("RECT_CON_NIF"),
          QStringLiteral("RECT_CON_NOM"),
          QStringLiteral("RECT_REP_NIF"),
          QString::fromUtf8("Escrito de Rectificación"),
          QStringLiteral("Zuzentze idazkia"),
          {QStringLiteral("RECT_CON_ALEG"), QStringLiteral("RECT_CON_DOC")}}) {}

std::unique_ptr<F_DOCUMENTO> clsRectificacion::NuevaVentana(clsEjecucion& p_Ejecucion) {
    return std::make_unique<F_RECTIF>(p_Ejecucion, *this);
}

} // namespace DAZJ05
