/*
 * Ties a database transaction to an object's life. The constructor notes the database's generation
 * and nesting level, and later calls act on it only while Propia finds both unchanged.
 */
#include "TransaccionBD.h"

namespace ZJ05_GESBAS {

TransaccionBD::TransaccionBD(BaseDatos& dtb, ErrorBD& error) : m_dtb(dtb.weak_from_this()) {
    error.Limpiar();
    if (!dtb.booIniciarTransaccion(error)) return;
    m_lngGeneracion = dtb.lngGeneracion();
    m_lngNivel = dtb.lngNivelTransaccion();
    m_booActiva = true;
}

TransaccionBD::~TransaccionBD() {
    Deshacer();
}

std::shared_ptr<BaseDatos> TransaccionBD::Propia() const {
    if (!m_booActiva) return nullptr;
    std::shared_ptr<BaseDatos> dtb = m_dtb.lock();
    // The level also differs while a nested transaction is still open, so an outer object does not
    // end an inner one by mistake.
    if (!dtb || dtb->lngGeneracion() != m_lngGeneracion || dtb->lngNivelTransaccion() != m_lngNivel)
        return nullptr;
    return dtb;
}

bool TransaccionBD::booConfirmar(ErrorBD& error) {
    error.Limpiar();
    const std::shared_ptr<BaseDatos> dtb = Propia();
    if (!dtb) {
        const bool booEraActiva = m_booActiva;
        m_booActiva = false;
        error =
            ErroresBD::Error(booEraActiva ? ErroresBD::lngOBJETO_NO_VALIDO : ErroresBD::lngSIN_TRANSACCION);
        return false;
    }
    if (dtb->booConfirmarTransaccion(error)) {
        m_booActiva = false;
        return true;
    }
    // m_booActiva is still true here, which Deshacer needs for Propia to find the transaction.
    Deshacer();
    return false;
}

void TransaccionBD::Deshacer() {
    if (const std::shared_ptr<BaseDatos> dtb = Propia()) dtb->DeshacerTransaccion();
    m_booActiva = false;
}

} // namespace ZJ05_GESBAS
