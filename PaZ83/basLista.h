#pragma once
// Small helpers of the list control.
#include <QString>
#include <cstdint>

namespace PAZ83::basLista {

// The larger and the smaller of two numbers.
int32_t lngMax(int32_t a, int32_t b);
int32_t lngMin(int32_t a, int32_t b);

// The list control's error box: titled "Error", the description, a line break, "en " and the
// routine's place ("ctrlLista.CargarElementos") with a full stop, and a line break.
void MostrarError(const QString& strDescripcion, const QString& strRutina);

} // namespace PAZ83::basLista
