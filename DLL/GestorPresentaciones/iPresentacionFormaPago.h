#pragma once
// What the payment-form dialogs ask of their presentation manager: the language of their texts
// and the caller's bank-data object. The manager outlives the dialogs it is given to.
#include "iGrabDatosBanco.h"

#include <QString>

namespace ZJ05_GESPRE {

class iPresentacionFormaPago {
public:
    virtual ~iPresentacionFormaPago() = default;
    // "C" Spanish; any other value Basque.
    virtual QString strIdioma() const = 0;
    // Null until a caller has set one.
    virtual iGrabDatosBanco* objGrabDatosBanco() const = 0;
};

} // namespace ZJ05_GESPRE
