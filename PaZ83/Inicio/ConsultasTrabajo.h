#pragma once
// The design of the program's own databases as their templates hold them: the CREATE statements
// of the working database's template (data/PAZ83W05), of the definitions database (data/PAZ83R05)
// and of the lock database (data/PAZ83N05), which the build makes from the same scripts as the
// staged files and builds into the program. The staged template cannot serve at run time: in a
// local installation the working database is that very file, with the user's data and whatever
// else was put into it.
//
// Start-up checks each database it opens against its template (PlantillaBD.h): a database that
// holds an object the template does not (in the working database, one that could change what the
// program's statements do: its harmless additions are let be), or a table of another design, is
// refused; a working
// database made by an older version gets the stored queries, indexes and triggers it lacks, and
// the template's text of a stored query that differs. A later feature that needs a stored query
// adds a script under data/PAZ83W05; no code changes.
#include "BaseDatos.h"
#include "PlantillaBD.h"

#include <QString>

namespace PAZ83 {

enum class BaseDatosPrograma { Trabajo, Lectura, Bloqueos };

// The template's design; loaded once. A design that cannot be read (a build without it) is
// empty after a box, and every check against it then refuses.
const ZJ05_GESBAS::PlantillaBD& Plantilla(BaseDatosPrograma bd);

// The design check of one of the program's databases, in the user's language: a refusal is shown
// in a box titled "Comprobación del diseño de la Base de Datos" and gives false, the database as
// it was. The working database's import-marks table is left to its own check.
bool booComprobarDiseñoPrograma(ZJ05_GESBAS::BaseDatos& dtb, BaseDatosPrograma bd, const QString& strIdioma);

// The working database's check, in the language of the boxes: for a database just restored.
bool booAsegurarConsultasTrabajo(ZJ05_GESBAS::BaseDatos& dtb);

} // namespace PAZ83
