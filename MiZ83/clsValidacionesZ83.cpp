#include "clsValidacionesZ83.h"

// Placeholder bodies until the rules are written: every rule finds nothing. No run passes for
// done meanwhile, since step 5 of the run driver still records "printing not yet available".
namespace ZJMZ8305 {

using Plataforma::Coleccion;

bool clsValidacionesZ83::booValidarDatosObligatorios(const Coleccion&, Coleccion&, const QString&, const QString&) { return true; }
bool clsValidacionesZ83::booValidarModeloEjercicio(int32_t, const Coleccion&, Coleccion&, const QString&, const QString&) { return true; }
bool clsValidacionesZ83::booValidarDatosPerceptor(Coleccion&, Coleccion&, const QString&) { return true; }
bool clsValidacionesZ83::booValidarTopesImportes(const QString&, const Coleccion&, const QString&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidar_CodigoProvincia(Coleccion&, Coleccion&, const QString&, const QString&) { return true; }
bool clsValidacionesZ83::booValidarSubclaves(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarDiscapacidad(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarClavePercepcion(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarEjDevengo(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidar_Importes(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarDatosDeclarante(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarDatosDeclaracion(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarImportesDeclarante(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarDatosAuxiliares(Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarTelefono(const QString&, Coleccion&, Coleccion&) { return true; }
bool clsValidacionesZ83::booValidarDatosPresentador(Coleccion&, Coleccion&) { return true; }

} // namespace ZJMZ8305
