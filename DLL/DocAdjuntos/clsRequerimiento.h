#pragma once
// The reply to a tax-office request for information (document CONTESTACION, table REQUERIMIENTO).
#include "clsDocumentoDA.h"

namespace DAZJ05 {

class clsRequerimiento : public clsDocumentoDA {
public:
    clsRequerimiento();
};

} // namespace DAZJ05
