#pragma once
// The services a print run is made of, named for the headers that only hold them by pointer.
#include "ServiciosModuloImpresion.h"

namespace ZJM05_GESXML {
class clsGestor_XML;
}
