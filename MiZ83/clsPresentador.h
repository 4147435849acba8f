#pragma once
// The submitter of a run: its value record "PRESENTADOR" (in colValores under that name) and the
// lines of its records in the data file. The reading fills both.
#include "Coleccion.h"

namespace ZJMZ8305 {

class clsPresentador {
public:
    Plataforma::Coleccion colValores;
    Plataforma::Coleccion colRegistros;
};

} // namespace ZJMZ8305
