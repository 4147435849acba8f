/*
 * Looks up named values in a collection shared with the caller and converts them to the type asked
 * for. Lookups go through clsColeccion::pElemento: pValor narrows the result to plain values,
 * booTieneValor also drops Empty and Null, and the typed getters pass through booTieneValor before
 * Convertir runs their conversion. Propiedad bypasses pValor, so it can also hand back objects and
 * nested collections. Until colPropiedades has supplied a collection, each read finds nothing.
 */
#include "clsColPropiedades.h"

#include "clsColeccion.h"

namespace ZJ05_ZERARUVI40 {

using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;

namespace {

void Marcar(bool* p_booCorrecto, bool booValor) {
    if (p_booCorrecto) *p_booCorrecto = booValor;
}

// A typed getter: the default for an absent or empty value, the conversion otherwise.
template <class T, class Conversion>
T Convertir(const clsColPropiedades& col, const Variante& p_varClave, bool* p_booCorrecto,
            Conversion conversion) {
    Variante varValor;
    T resultado{};
    // Set before the lookup, so an absent or empty value still counts as correct; only a failed
    // conversion turns the flag to false.
    Marcar(p_booCorrecto, true);
    if (!col.booTieneValor(p_varClave, &varValor)) return resultado;
    // The conversion writes into its own variable, so whatever a failed one leaves there is
    // dropped and the caller gets T{}.
    T convertido{};
    if (conversion(varValor, convertido))
        resultado = convertido;
    else
        Marcar(p_booCorrecto, false);
    return resultado;
}

} // namespace

const Variante* clsColPropiedades::pValor(const Variante& p_varClave) const {
    if (!m_colPropiedades) return nullptr;
    const Variante* p = clsColeccion::pElemento(*m_colPropiedades, p_varClave);
    if (p == nullptr || p->booEs(TipoVariante::Objeto) || p->booEs(TipoVariante::Coleccion)) return nullptr;
    return p;
}

Variante clsColPropiedades::Propiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    // A missing key is a failure here, unlike in the typed getters; an item that holds Empty is a
    // success.
    const Variante* p = m_colPropiedades ? clsColeccion::pElemento(*m_colPropiedades, p_varClave) : nullptr;
    Marcar(p_booCorrecto, p != nullptr);
    return p ? *p : Variante();
}

QString clsColPropiedades::strPropiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<QString>(*this, p_varClave, p_booCorrecto,
                              [](const Variante& v, QString& r) { return v.booCStr(r); });
}

int32_t clsColPropiedades::lngPropiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<int32_t>(*this, p_varClave, p_booCorrecto,
                              [](const Variante& v, int32_t& r) { return v.booCLng(r); });
}

int16_t clsColPropiedades::intPropiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<int16_t>(*this, p_varClave, p_booCorrecto,
                              [](const Variante& v, int16_t& r) { return v.booCInt(r); });
}

Moneda clsColPropiedades::curPropiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<Moneda>(*this, p_varClave, p_booCorrecto,
                             [](const Variante& v, Moneda& r) { return v.booCCur(r); });
}

double clsColPropiedades::dblPropiedad(const Variante& p_varClave, bool* p_booCorrecto) const {
    return Convertir<double>(*this, p_varClave, p_booCorrecto,
                             [](const Variante& v, double& r) { return v.booCDbl(r); });
}

bool clsColPropiedades::booExiste(const Variante& p_varClave, Variante* p_varValor) const {
    const Variante* p = pValor(p_varClave);
    if (p == nullptr) return false;
    if (p_varValor) *p_varValor = *p;
    return true;
}

bool clsColPropiedades::booTieneValor(const Variante& p_varClave, Variante* p_varValor) const {
    const Variante* p = pValor(p_varClave);
    // An item holding Null passes booExiste but stops here, so lngPropiedad gives 0 for it with
    // the flag still true.
    if (p == nullptr || p->booEsVacio() || p->booEsNulo()) return false;
    if (p_varValor) *p_varValor = *p;
    return true;
}

} // namespace ZJ05_ZERARUVI40
