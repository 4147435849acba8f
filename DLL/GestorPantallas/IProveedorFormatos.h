#pragma once
// What a screen interface needs of the screen manager that owns it: a copy of a loaded field format
// to work on. The screen manager implements it; the interface holds it without owning it.
#include <QString>

namespace ZJ05_GESPAN {

class clsFormato;

class IProveedorFormatos {
public:
    virtual ~IProveedorFormatos() = default;

    // Copies the loaded format named p_strFto (looked up as passed) into p_Fto, every property
    // but lngNumeroMaximoDigitos (clsFormato::CopiarPropiedades). A name that is not loaded is
    // reported and leaves p_Fto as it was.
    virtual void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) = 0;
};

} // namespace ZJ05_GESPAN
