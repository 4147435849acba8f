#pragma once
// Typed, forgiving reads of a caller's keyed collection of named values (a property name as
// key, its value as item). The object keeps a reference to the collection and never changes it.
//
// A value is absent when the key (or 1-based position) is not there or its item is an object
// or a nested collection; it is empty when it is Empty or Null. The typed getters give their
// default ("" or 0) for an absent or empty value. Where the system raised a run-time error to
// the caller (a missing key in Propiedad, a value that cannot be converted or does not fit),
// the result is the default and *p_booCorrecto, when given, is set to false.
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_ZERARUVI40 {

class clsColPropiedades {
public:
    void colPropiedades(std::shared_ptr<Plataforma::Coleccion> p_col) { m_colPropiedades = std::move(p_col); }

    // The item unconverted; Empty and a failure for a key or position that is not there.
    Plataforma::Variante Propiedad(const Plataforma::Variante& p_varClave,
                                   bool* p_booCorrecto = nullptr) const;
    QString strPropiedad(const Plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    int32_t lngPropiedad(const Plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    int16_t intPropiedad(const Plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    Plataforma::Moneda curPropiedad(const Plataforma::Variante& p_varClave,
                                    bool* p_booCorrecto = nullptr) const;
    double dblPropiedad(const Plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;

    // True when the item can be read as a value; it then goes into *p_varValor when given.
    bool booExiste(const Plataforma::Variante& p_varClave, Plataforma::Variante* p_varValor = nullptr) const;
    // True when booExiste and the value is neither Empty nor Null; only then is *p_varValor set.
    bool booTieneValor(const Plataforma::Variante& p_varClave,
                       Plataforma::Variante* p_varValor = nullptr) const;

private:
    const Plataforma::Variante* pValor(const Plataforma::Variante& p_varClave) const;

    std::shared_ptr<Plataforma::Coleccion> m_colPropiedades;
};

} // namespace ZJ05_ZERARUVI40
