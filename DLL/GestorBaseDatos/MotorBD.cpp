/*
 * Opens databases in three ways that share one path: build a BaseDatos, set its flags, call
 * booAbrir, and enter it in RegistroConexiones. The flags are set before booAbrir so that they
 * already hold while the file is being opened. A connection that fails to open is not registered:
 * its shared pointer ends there and the caller gets null, with the reason in error.
 */
#include "MotorBD.h"

#include "RegistroConexiones.h"

namespace ZJ05_GESBAS {

std::shared_ptr<BaseDatos> MotorBD::AbrirBaseDatos(const QString& strRuta, bool booExclusiva,
                                                   bool booSoloLectura, ErrorBD& error) {
    error.Limpiar();
    auto dtb = std::make_shared<BaseDatos>(BaseDatos::Llave{}, strRuta, booExclusiva, booSoloLectura);
    if (!dtb->booAbrir(error)) return nullptr;
    RegistroConexiones::Registrar(dtb.get());
    return dtb;
}

std::shared_ptr<BaseDatos> MotorBD::AbrirBaseDatosEnPreparacion(const QString& strRuta, ErrorBD& error) {
    error.Limpiar();
    auto dtb = std::make_shared<BaseDatos>(BaseDatos::Llave{}, strRuta, true, false);
    dtb->m_booEnPreparacion = true;
    if (!dtb->booAbrir(error)) return nullptr;
    RegistroConexiones::Registrar(dtb.get());
    return dtb;
}

std::shared_ptr<BaseDatos> MotorBD::AbrirBaseDatosAjena(const QString& strRuta, bool booExclusiva,
                                                        ErrorBD& error, bool booComprobacionCompleta) {
    error.Limpiar();
    auto dtb = std::make_shared<BaseDatos>(BaseDatos::Llave{}, strRuta, booExclusiva, true);
    dtb->m_booAjena = true;
    dtb->m_booComprobacionCompleta = booComprobacionCompleta;
    if (!dtb->booAbrir(error)) return nullptr;
    RegistroConexiones::Registrar(dtb.get());
    return dtb;
}

} // namespace ZJ05_GESBAS
