#include "ComandoPresentacion.h"

#include "BFG_FIC.h"
#include "ClsPresentacion.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "clsGesPresentacion.h"
#include "clsGestorRed.h"

#include <exception>
#include <memory>

namespace PAZ83 {

namespace {

using ApoyoRegistro::Informar;

// A run-time error of a step is shown under the command's title; the command goes on with its
// next step, so that closing and the return to shared access always run.
template <class F> void Protegido(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Informar(QString::fromLocal8Bit(e.what()), QStringLiteral("Menu Impresión/Internet"));
    } catch (...) {
        Informar(QStringLiteral("Error inesperado"), QStringLiteral("Menu Impresión/Internet"));
    }
}

} // namespace

void MnuImpresion(Mdi& p_Mdi) {
    const clsOcupado ocupado;
    const QString strIdioma = p_Mdi.strIdioma();

    // 1. Nobody else in the work folder while declarations are submitted and stamped.
    if (!goGestorRed || !goGestorRed->booConectarAccesoExclusivo()) {
        Informar(ObtenerMensaje(QStringLiteral("PAN"), 19, strIdioma), p_Mdi.windowTitle());
        return;
    }

    // 2. No submitter: its window instead.
    bool booPresentador = false;
    Protegido([&] { booPresentador = ExistePresentador(); });
    if (!booPresentador) {
        Informar(ObtenerMensaje(QStringLiteral("PAN"), 22, strIdioma), gstrTITULO);
        Protegido([&] { DatosPresentador(strIdioma); });
        goGestorRed->booConectarAccesoCompartido();
        return;
    }

    // 3. The manager and the submission object.
    auto gp = std::make_unique<ZJ05_GESPRE::clsGesPresentacion>();
    auto presentacion = std::make_shared<ClsPresentacion>();
    Protegido([&] {
        presentacion->strIdioma = strIdioma;
        gp->strIdioma(strIdioma);
        gp->strModelo(QStringLiteral("Z83"));
        gp->strBD(BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA));
        gp->strCaption(ObtenerMensaje(QStringLiteral("PAN"), 37, strIdioma));
        gp->strConsulta(QStringLiteral("LST03"));
        gp->strFicConfiguracion(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI));
        gp->booExclusivo(false);
        gp->objPresentacion(presentacion);
    });

    // 4. The selection window, the main window disabled meanwhile.
    Protegido([&] {
        if (!gp->booCargarConfiguracion(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA))) return;
        p_Mdi.setEnabled(false);
        gp->booMostrarPantallaSeleccion();
    });
    p_Mdi.setEnabled(true);
    p_Mdi.activateWindow();
    p_Mdi.setFocus();

    // 5. Closed and released in every case; shared access again.
    Protegido([&] { gp->Cerrar(); });
    presentacion.reset();
    gp.reset();
    goGestorRed->booConectarAccesoCompartido();
}

} // namespace PAZ83
