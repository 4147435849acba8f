/*
 * Runs the pending events and restarts the clock afterwards, so the interval counts from the end
 * of one run to the next.
 */
#include "IntervaloEventos.h"

#include <QCoreApplication>

namespace ZJ05_GESPRE {

void IntervaloEventos::Procesar() {
    if (m_reloj.isValid() && m_reloj.elapsed() < intMS_INTERVALO) return;
    ProcesarYa();
}

void IntervaloEventos::ProcesarYa() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    m_reloj.start();
}

} // namespace ZJ05_GESPRE
