/*
 * Runs the query screen as if it were modal: the main window is disabled, the screen is shown, and
 * a wait for its closing holds this function until then.
 */
#include "ComandoConsultas.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "Dialogos.h"
#include "F_CONSULTA_PER.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"

#include <exception>

namespace PAZ83 {

void ComandoConsultas(Mdi& mdi) {
    if (ContarRetenedores() <= 0) {
        Plataforma::MsgBox(ObtenerMensaje(QStringLiteral("PAN"), 47, mdi.strIdioma()),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           mdi.windowTitle());
        return;
    }
    try {
        F_CONSULTA_PER frm;
        const clsOcupado ocupado;
        mdi.booOcupado = true;
        mdi.setEnabled(false);
        // Language and paths must be set before show(), whose first show event runs the load that
        // reads them.
        frm.strIdioma = mdi.strIdioma();
        frm.booDesarrollo(false);
        frm.strBDLectura = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA);
        frm.strBDEscritura = BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
        frm.CentrarSobre(mdi);
        frm.show();
        frm.EsperarCierre();
    } catch (const std::exception& e) {
        ApoyoVentanas::Informar(ApoyoVentanas::strDescripcion(e), QStringLiteral("Consultas"));
    }
    // Placed after the catch so that a failed screen also gives the main window back.
    mdi.setEnabled(true);
    mdi.activateWindow();
    mdi.setFocus();
    mdi.showMaximized();
    mdi.booOcupado = false;
}

} // namespace PAZ83
