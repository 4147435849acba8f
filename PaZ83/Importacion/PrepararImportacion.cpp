/*
 * Builds the import object and the manager that drives it, and returns the manager ready to show
 * its wizard. The manager gets its import object, settings and language before it is initialised
 * on the definitions database, and the list and the format are added after that.
 */
#include "PrepararImportacion.h"

#include "BFG_FIC.h"
#include "PAZ83_MAIN.h"
#include "clsGesImportacion.h"
#include "clsImportador.h"

namespace PAZ83 {

std::unique_ptr<ZJ05_GESIMPORTACION::clsGesImportacion>
CrearGestorImportacion(const QString& p_strIdioma, std::shared_ptr<clsImportador>& p_Importador) {
    const QString strCarpeta = strCarpetaPrograma();
    p_Importador = std::make_shared<clsImportador>();
    auto ges = std::make_unique<ZJ05_GESIMPORTACION::clsGesImportacion>();
    p_Importador->strIdioma = p_strIdioma;
    ges->objAppImportacion(p_Importador);
    ges->StrFicheroINI(BFG_FIC::strComponerRuta(strCarpeta, gstrFICHERO_INI));
    ges->strIdioma(p_strIdioma);
    ges->strModelo(QStringLiteral("Z83"));
    // The new manager is destroyed on this return while p_Importador stays with the caller, so
    // only the returned pointer tells whether the setup worked.
    if (!ges->booInicializar(BFG_FIC::strComponerRuta(strCarpeta, gstrBD_LECTURA))) return nullptr;
    // Neither result is looked at: each failure has been told, and the wizard shows what loaded.
    ges->booAgregarListaSQL(QStringLiteral("SELECT * FROM LST01"),
                            BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA),
                            gstrLISTA_RETENEDORES);
    ges->booAgregarFormato(gstrFORMATO_IMPORTACION,
                           BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("MODIMP\\_PRN\\F_ENT.TXT")),
                           ObtenerMensaje(QStringLiteral("PAN"), 27, p_strIdioma), false, QString());
    return ges;
}

} // namespace PAZ83
