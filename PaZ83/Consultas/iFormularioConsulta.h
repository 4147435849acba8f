#pragma once
// What the query engine needs of the screen it runs, and of the optional hook that takes part in
// every load.
#include "Coleccion.h"

#include <memory>

class QWidget;

namespace PAZ83 {

// The screen: the window itself (its name keys the definitions and the saved sort order; its size
// in twips, its caption, its controls and its font) and its development mode.
class iFormularioConsulta {
public:
    virtual ~iFormularioConsulta() = default;
    virtual QWidget& Formulario() = 0;
    // True: the special criteria boxes stay visible.
    virtual bool booDesarrollo() const = 0;
};

// A hook object of a screen, called during every load.
class iControlConsultas {
public:
    virtual ~iControlConsultas() = default;
    // At the start of every load, before anything is read.
    virtual void IniciarConsulta() = 0;
    // Every row read, before it is listed: its texts keyed by field name; the collection handed
    // back is the one listed.
    virtual void ElementoListado(std::shared_ptr<Plataforma::Coleccion>& p_colFila) = 0;
    // After a load that found rows: the additional totals, records with "DESCRIPCION", "VALOR"
    // and optionally "TIPO" ("IMP" an amount, anything else a plain number).
    virtual void ObtenerTotalesAdicionales(std::shared_ptr<Plataforma::Coleccion>& p_colTotales) = 0;
};

} // namespace PAZ83
