#pragma once
// The rectification letter (document RECTIFICACION, table RECTIFICACION).
#include "clsDocumentoDA.h"

namespace DAZJ05 {

class clsRectificacion : public clsDocumentoDA {
public:
    clsRectificacion();
};

} // namespace DAZJ05
