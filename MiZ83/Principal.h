#pragma once
// The small file and error helpers every part of the print run calls.
//
//   Principal::booAgregarRegistro(strFichero, "linea");        // appended with CR LF
//   Principal::ColeccionarErrorGrave(pres, "050", strRef, colErrores, "");
#include "Coleccion.h"
#include "PrincipalMI.h"

#include <QString>

class clsGestorMarImpMI;

namespace ZJMZ8305 {

class clsPresentacion;

namespace Principal {

// The copy of the print modules: nothing when the paths are the same text, else a whole copy for
// the user alone; the real result.
using ZJM05_GESMI::Principal::booRealizarCopia;

// Copies the source over the target (written whole or not at all); false on any failure, no box.
bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino);
// Appends the text and CR LF to the file (created for the user alone when missing; a link is not
// followed). The text is written in the ANSI code page.
bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto);
// Every line of the source appended to the target, through one opening of it; stops at the first
// line that cannot be written. An empty source appends nothing and gives true.
bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino);
// One serious print error record (number: the declarations held so far) with the message of the
// code in the run's language, and ": " and the detail when the detail is not blank.
void ColeccionarErrorGrave(clsPresentacion& p_objPresentacion, const QString& p_strCodigo,
                           const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores,
                           const QString& p_strDetalle);

// The import marks of the run, for the withholder records (null outside a run).
clsGestorMarImpMI* MarcasImportacion();
void EstablecerMarcasImportacion(clsGestorMarImpMI* p_objMarcas);

} // namespace Principal

} // namespace ZJMZ8305
