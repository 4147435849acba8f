#pragma once
// The services a print run is made of, named for the headers that only hold them by pointer.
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
class clsInterfazAlmac;
} // namespace ZJM05_GESMI
namespace ZJM05_GESPROG {
class clsGestorProgreso;
}
