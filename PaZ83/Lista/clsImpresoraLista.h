#pragma once
// The printer of the list control's listings: the shared listing printer, with the list
// control's way of printing a line (one that cannot be printed is left out, as listings allow).
#include "BFG_IMP.h"

namespace PAZ83 {

class clsImpresoraLista : public BFG_IMP::clsImpresora {
public:
    void ImprimirCadena(bool booNegrita, const QString& strTexto, int16_t intTamaño) {
        (void)booImprimirLinea(booNegrita, strTexto, intTamaño);
    }
};

} // namespace PAZ83
