#pragma once
// One print run of the annual summary: the services the run driver hands it, the submitter, the
// declarations read from the data file, the run's seal and the temporary diskette file.
//
//   clsPresentacion pres;
//   pres.clsGestorParametros = &par; pres.clsGestorMensajes = &msg; pres.clsGestorErrores = &err; ...
//   Principal::ColeccionarErrorGrave(pres, "050", strRef, colErrores, "");
//   pres.Terminar();
//
// The services belong to the run driver; the record objects belong to this object.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {
class clsProcesadorFicheros;
}
namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}
namespace ZJM05_GESIMP {
class ClsProcesadorImpresion;
}
namespace ZJM05_GESMI {
class clsGestorParametros;
class ClsGestorErrores;
class clsGestorMensajes;
} // namespace ZJM05_GESMI
namespace ZJM05_GESPROG {
class clsGestorProgreso;
}
namespace ZJM05_GESXML {
class clsGestor_XML;
}

namespace ZJMZ8305 {

class clsLstDescrip;

class clsPresentacion {
public:
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    ZJM05_GESIMP::ClsProcesadorImpresion* clsProcesadorImpresion = nullptr;
    ZJM05_GESMI::clsGestorParametros* clsGestorParametros = nullptr;
    ZJM05_GESMI::ClsGestorErrores* clsGestorErrores = nullptr;
    ZJ05_GESOBJ::clsgestorObjetos* clsGestorObjetos = nullptr;
    ZJM05_GESMI::clsGestorMensajes* clsGestorMensajes = nullptr;
    ZJM05_GESPROG::clsGestorProgreso* clsGestorProgreso = nullptr;
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    clsLstDescrip* clsProvincias = nullptr;
    ZJM05_GESXML::clsGestor_XML* clsGestorXML = nullptr;

    Plataforma::Coleccion colDeclaraciones;
    QString strSelloDigital;

    // The declarations held so far.
    int16_t intNumeroDeclaracionProceso() const { return static_cast<int16_t>(colDeclaraciones.Count()); }
};

} // namespace ZJMZ8305
