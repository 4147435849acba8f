#pragma once
// The stored queries of the working database, kept once: the scripts "*_CONSULTAS*.sql" of the
// working database's template (data/PAZ83W05), which the build applies to the template and also
// builds into the program. Start-up gives them to the working database in use, so that one made
// by an older version holds them too (a backup carries them to the restore's checks and report).
// A later feature that needs a stored query adds a script there; no code changes.
#include "BaseDatos.h"

#include <QString>

namespace PAZ83 {

// The scripts, in name order, as one text.
QString strGuionConsultasTrabajo();

// Creates the stored queries the database lacks and replaces those that differ, in one
// transaction (nothing is written when all are there). A failure is shown in a box titled
// "Consultas de la base de datos" and gives false; the database is then as it was.
bool booAsegurarConsultasTrabajo(ZJ05_GESBAS::BaseDatos& dtb);

} // namespace PAZ83
