/*
 * Opens a database from outside the program, looks up one name as a table or as a stored query,
 * and closes it again before answering.
 */
#include "ComprobarBaseDatos.h"

#include "BFG_BAS.h"
#include "Dialogos.h"
#include "MotorBD.h"

namespace ZJ05_GESCS {

bool booComprobarBaseDatos(const QString& p_strBaseDatos, int16_t p_intTipo, const QString& p_strNombre) {
    ZJ05_GESBAS::ErrorBD error;
    const std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatosAjena(p_strBaseDatos, true, error);
    if (!dtb) {
        Plataforma::MsgBox(error.strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, QStringLiteral("Comprobar Base de Datos"));
        return false;
    }
    bool booExiste = false;
    if (p_intTipo == 1) {
        booExiste = BFG_BAS::booExisteTabla(*dtb, p_strNombre);
    } else if (p_intTipo == 2) {
        auto tipo = ZJ05_GESBAS::BaseDatos::TipoObjeto::Ninguno;
        // The lookup also gives the kind of object found, so a name held by something other than a
        // query gives false; so does a failed lookup, without a box.
        booExiste = dtb->booBuscarObjeto(p_strNombre, tipo, error) &&
                    tipo == ZJ05_GESBAS::BaseDatos::TipoObjeto::Consulta;
    }
    dtb->Cerrar();
    return booExiste;
}

} // namespace ZJ05_GESCS
