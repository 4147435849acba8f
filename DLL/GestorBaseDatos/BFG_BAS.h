#pragma once
// Funciones generales de base de datos: reading rows from a database that is already open,
// without a storage object.
#include "BaseDatos.h"
#include "Coleccion.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace BFG_BAS {

// Loads every row of strSQL into colFilas (emptied first): rows in reading order, each a
// collection of the row's values as untrimmed texts (a Null gives the empty text) keyed by the
// column name trimmed and upper-cased. lngMaximo > 0 stops after that many rows. An error
// shows its description in a box titled "booBAS_CargarColeccion" and gives false; the rows
// read before it stay.
bool booBAS_CargarColeccion(ZJ05_GESBAS::BaseDatos& dtb, Plataforma::Coleccion& colFilas,
                            const QString& strSQL, int32_t lngMaximo);
// The same with values bound to the statement's "?" in order.
bool booBAS_CargarColeccion(ZJ05_GESBAS::BaseDatos& dtb, Plataforma::Coleccion& colFilas,
                            const QString& strSQL, const std::vector<Plataforma::Variante>& valores,
                            int32_t lngMaximo);

// The database has a table of that name (stored queries do not count). Errors give false,
// with no box.
bool booExisteTabla(ZJ05_GESBAS::BaseDatos& dtb, const QString& strTabla);

} // namespace BFG_BAS
