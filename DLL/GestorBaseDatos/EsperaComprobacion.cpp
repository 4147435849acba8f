/*
 * Holds the process-wide observer in one atomic pointer, so waiting threads can read it without a
 * mutex.
 */
#include "EsperaComprobacion.h"

#include <atomic>

namespace ZJ05_GESBAS {

namespace {

std::atomic<EsperaComprobacion*> g_pEspera{nullptr};

} // namespace

void EsperaComprobacion::Establecer(EsperaComprobacion* pEspera) {
    g_pEspera.store(pEspera);
}

EsperaComprobacion* EsperaComprobacion::pActual() {
    return g_pEspera.load();
}

} // namespace ZJ05_GESBAS
