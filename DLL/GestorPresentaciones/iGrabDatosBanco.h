#pragma once
// The caller's bank-data object: what the payment-form change dialog hands a declaration's new
// payment form to. The caller decides where and how it is stored.
#include <QString>

namespace ZJ05_GESPRE {

class iGrabDatosBanco {
public:
    virtual ~iGrabDatosBanco() = default;
    virtual void strNif(const QString& p_strNif) = 0;
    virtual void strCuenta(const QString& p_strCuenta) = 0;
    virtual void strDC(const QString& p_strDC) = 0;
    virtual void strEntidad(const QString& p_strEntidad) = 0;
    virtual void strSucursal(const QString& p_strSucursal) = 0;
    virtual void strIdioma(const QString& p_strIdioma) = 0;
    // Stores what was set; true when it succeeded. Empty account texts mean a payment letter.
    virtual bool boomem_bas() = 0;
};

} // namespace ZJ05_GESPRE
