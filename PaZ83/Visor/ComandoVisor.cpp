/*
 * Configures a viewer with paths in the program folder, the main window's language and the file
 * masks, then initialises and shows it. All settings are made before booInicializar, and the main
 * window is disabled only once that succeeds.
 */
#include "ComandoVisor.h"

#include "BFG_FIC.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "clsVisor.h"

namespace PAZ83 {

void ComandoVisor(Mdi& mdi) {
    const QString strCarpeta = strCarpetaPrograma();
    ZJ05_VISOR::clsVisor visor;
    visor.strFicheroConfiguracion(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("Visor.ini")));
    visor.strIdioma(mdi.strIdioma());
    // The listing's lines are long: a small print.
    visor.lngTamaño(5);
    visor.strBDL(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("Visor.MDB")));
    visor.strFicFormatoEntrada(
        BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("MODIMP\\_PRN\\F_ENT.TXT")));
    visor.strMascaraFicDisquete(QStringLiteral("*.*"));
    visor.strMascaraFicInternet(QStringLiteral("*.Z83"));
    // A failed load has said why.
    if (!visor.booInicializar()) return;
    const clsOcupado ocupado;
    mdi.booOcupado = true;
    mdi.setEnabled(false);
    visor.Mostrar();
    // Re-enabled before activation, since a disabled window cannot take the focus.
    mdi.setEnabled(true);
    mdi.activateWindow();
    mdi.setFocus();
    mdi.showMaximized();
    mdi.booOcupado = false;
}

} // namespace PAZ83
