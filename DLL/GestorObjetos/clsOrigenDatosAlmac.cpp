/*
 * Hands both kinds of dictionary query to the storage object held by reference, arguments
 * unchanged and in the same order; the bool result and the rows in p_Datos are whatever that
 * object gives, with no check or message added here.
 */
#include "clsOrigenDatosAlmac.h"

namespace ZJ05_GESOBJ {

bool clsOrigenDatosAlmac::booRecuperarDatos(const Plataforma::Coleccion& p_Campos,
                                            const Plataforma::Coleccion& p_Tablas,
                                            const Plataforma::Coleccion& p_Opciones,
                                            const Plataforma::Coleccion& p_CamposOrdenacion,
                                            Plataforma::Coleccion& p_Datos) {
    return m_almac.booRecuperarDatos(p_Campos, p_Tablas, p_Opciones, p_CamposOrdenacion, p_Datos);
}

bool clsOrigenDatosAlmac::booRecuperarDatosSQL(const QString& p_strSQL, Plataforma::Coleccion& p_Datos,
                                               bool p_booIndexar) {
    return m_almac.booRecuperarDatosSQL(p_strSQL, p_Datos, p_booIndexar);
}

} // namespace ZJ05_GESOBJ
