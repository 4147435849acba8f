#pragma once
// Whether a database that came from outside the program (the one unpacked from a backup) holds
// a table (kind 1) or a stored query (kind 2) of that name. The file is opened read-only and
// exclusively (no other connection may have it open meanwhile) with the guards of a file from
// outside: a file that cannot be opened so, or that is damaged, is shown in a box titled
// "Comprobar Base de Datos" and gives false. Any other kind gives false.
#include <QString>
#include <cstdint>

namespace ZJ05_GESCS {

bool booComprobarBaseDatos(const QString& p_strBaseDatos, int16_t p_intTipo, const QString& p_strNombre);

} // namespace ZJ05_GESCS
