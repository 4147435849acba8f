#include "VARGLOBAL.h"

namespace DAZJ05 {

namespace {
// The one run of the process: the guard, not a holder of anything.
bool s_booAbierta = false;
} // namespace

std::unique_ptr<clsEjecucion> clsEjecucion::Nueva() {
    if (s_booAbierta) return nullptr;
    s_booAbierta = true;
    return std::make_unique<clsEjecucion>(Llave());
}

bool clsEjecucion::booAbierta() {
    return s_booAbierta;
}

clsEjecucion::~clsEjecucion() {
    Finalizar();
    s_booAbierta = false;
}

void clsEjecucion::Finalizar() {
    goGestorPantallas.reset();
    goGestorObjetos.reset();
    goGestorConexSQL.reset();
    goInterfazAlmac.reset();
    goProcesadorImpresion.reset();
    goGestorMensajes.reset();
}

} // namespace DAZJ05
