#pragma once
// The caller's submission object, which the selection window hands the declarations the user
// selected: it checks the selection and then carries out the printing or the Internet file with
// the presentation manager's services.
//
// The selected rows are the rows of the manager's list, the same collections (not copies), in
// list order; each is keyed by column name ("NIF", "EJERCICIO", ...). The choice is "P" (print)
// or "I" (Internet file).
#include "Coleccion.h"

#include <QString>

namespace ZJ05_GESPRE {

class clsGesPresentacion;

class iAppPresentacion {
public:
    virtual ~iAppPresentacion() = default;

    // False refuses the selection; p_colMensajes (empty on entry) then holds the texts that say
    // why, the first of which the window shows.
    virtual bool booValidarSeleccion(Plataforma::Coleccion& p_colSeleccion, QString& p_strOpcion,
                                     Plataforma::Coleccion& p_colMensajes) = 0;
    // The whole run; true only when it went through. p_booRefrescar (false on entry) comes back
    // true when the rows have changed and the window must load its list again, whatever the
    // result.
    virtual bool booRealizarPresentacion(Plataforma::Coleccion& p_colSeleccion, QString& p_strOpcion,
                                         bool& p_booRefrescar, clsGesPresentacion& p_objGesPresentacion) = 0;
    // Changes the payment form of one declaration; true when it changed (the list is then loaded
    // again). Called only when the manager enables that option; an object without it changes
    // nothing.
    virtual bool booModificarFormaPago(clsGesPresentacion& p_objGesPresentacion,
                                       Plataforma::Coleccion& p_colDeclaracion) {
        (void)p_objGesPresentacion;
        (void)p_colDeclaracion;
        return false;
    }
};

} // namespace ZJ05_GESPRE
