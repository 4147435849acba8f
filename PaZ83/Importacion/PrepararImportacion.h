#pragma once
// The import manager and the program's import object as the main window's import command sets
// them up: the manager over the definitions database of the program folder, with the named list
// "LST_RETENEDORES" (the withholders of the working database) and the one import format
// "OGZ2004" (the print module's record formats of the data file, not editable).
//
//   std::shared_ptr<clsImportador> importador;
//   auto ges = CrearGestorImportacion(strIdioma, importador);
//   if (ges) ges->MostrarVentana();                 // returns when the wizard closes
//   ges.reset(); importador.reset();                // the manager first, then the import object
//
// The caller holds exclusive access to the shared data for as long as both live.
#include <QString>
#include <memory>

namespace ZJ05_GESIMPORTACION {
class clsGesImportacion;
}

namespace PAZ83 {

class clsImportador;

// The import format of the data file and the named list of the withholders.
inline const QString gstrFORMATO_IMPORTACION = QStringLiteral("OGZ2004");
inline const QString gstrLISTA_RETENEDORES = QStringLiteral("LST_RETENEDORES");

// Null when the manager could not load its texts or entities (it has said why); p_Importador
// is the new import object in either case.
std::unique_ptr<ZJ05_GESIMPORTACION::clsGesImportacion>
CrearGestorImportacion(const QString& p_strIdioma, std::shared_ptr<clsImportador>& p_Importador);

} // namespace PAZ83
