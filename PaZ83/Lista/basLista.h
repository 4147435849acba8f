#pragma once
// Small helpers of the list control.
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace PAZ83::basLista {

// The larger and the smaller of two numbers.
int32_t lngMax(int32_t a, int32_t b);
int32_t lngMin(int32_t a, int32_t b);

// The list control's error box: titled "Error", the description, a line break, "en " and the
// routine's place ("ctrlLista.CargarElementos") with a full stop, and a line break.
void MostrarError(const QString& strDescripcion, const QString& strRutina);

// A text fitted to a length by the rule of BFG_STR::strJustificar (kind 31 text, 33 number;
// alignment 10 right, 11 left, 12 centre); a negative length is reported as this module's error
// and gives the text trimmed.
QString strAjustar(const QString& strTexto, int16_t intTipo, int16_t intAlineacion, int32_t lngLongitud);

// A value held as "yyyy-mm-dd" text read back as a date when the column's type class is 2
// (date), so that a date column keeps its type; any other value as it is.
Plataforma::Variante ValorDeColumna(const Plataforma::Variante& valor, int16_t intClase);

// The hourglass for as long as the object lives.
class RelojArena {
public:
    RelojArena();
    ~RelojArena();
    RelojArena(const RelojArena&) = delete;
    RelojArena& operator=(const RelojArena&) = delete;
};

} // namespace PAZ83::basLista
