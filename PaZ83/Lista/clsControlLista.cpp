/*
 * Answers questions about one list column from its property collection and its type code. The
 * property readers all go through pCampo and turn a missing or unusable value into a plain
 * default, while the type tests compare strTipoDato with fixed codes. booEstablecerOrden is apart
 * from both: it writes an order entry into a collection supplied by the caller.
 */
#include "clsControlLista.h"

#include "Dialogos.h"

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Variante;

const Variante* clsControlLista::pCampo(const QString& strCampo) const {
    // Without a property collection, every property counts as missing.
    return m_colPropiedades ? m_colPropiedades->pItem(strCampo) : nullptr;
}

bool clsControlLista::booExiste(const QString& strCampo, Variante* pValor) const {
    const Variante* v = pCampo(strCampo);
    // A property that is present but empty or Null still exists here; booTieneValor rejects it. On
    // false, both leave *pValor untouched.
    if (!v) return false;
    if (pValor) *pValor = *v;
    return true;
}

bool clsControlLista::booTieneValor(const QString& strCampo, Variante* pValor) const {
    const Variante* v = pCampo(strCampo);
    if (!v || v->booEsVacio() || v->booEsNulo()) return false;
    if (pValor) *pValor = *v;
    return true;
}

QString clsControlLista::strPropiedad(const QString& strCampo) const {
    Variante v;
    QString s;
    // A missing, Null or unconvertible property gives an empty text, and 0 in the numeric readers,
    // so a caller that must tell a stored 0 from none needs booTieneValor.
    if (booTieneValor(strCampo, &v) && v.booCStr(s)) return s;
    return {};
}

int32_t clsControlLista::lngPropiedad(const QString& strCampo) const {
    Variante v;
    int32_t n = 0;
    if (booTieneValor(strCampo, &v) && v.booCLng(n)) return n;
    return 0;
}

int16_t clsControlLista::intPropiedad(const QString& strCampo) const {
    Variante v;
    int16_t n = 0;
    if (booTieneValor(strCampo, &v) && v.booCInt(n)) return n;
    return 0;
}

bool clsControlLista::booTexto() const {
    // Codes are compared exactly, including case, so "str" is not a text type.
    return strTipoDato == u"STR"_s || strTipoDato == u"TXT"_s || strTipoDato == u"TX"_s;
}
bool clsControlLista::booNumericoEntero() const {
    return strTipoDato == u"NE"_s;
}
bool clsControlLista::booNumericoNum() const {
    return strTipoDato == u"NUM"_s;
}
bool clsControlLista::booNumericoLng() const {
    return strTipoDato == u"LNG"_s;
}
bool clsControlLista::booNumericoCur() const {
    return strTipoDato == u"CUR"_s;
}
bool clsControlLista::booNumericoDecimal() const {
    return strTipoDato == u"ND"_s;
}
bool clsControlLista::booNumericoDoble() const {
    return strTipoDato == u"NB"_s;
}
bool clsControlLista::booImporte() const {
    return strTipoDato == u"IMP"_s || strTipoDato == u"IM"_s;
}
bool clsControlLista::booNumerico() const {
    // Percentages are not included; callers must ask booPorcentaje as well.
    return booNumericoEntero() || booNumericoNum() || booNumericoLng() || booNumericoCur() ||
           booNumericoDecimal() || booNumericoDoble() || booImporte();
}
bool clsControlLista::booPorcentaje() const {
    // Any third character is accepted: "PR2" passes, "PR" alone does not.
    return strTipoDato.size() == 3 && strTipoDato.startsWith(u"PR"_s);
}
bool clsControlLista::booFecha() const {
    return strTipoDato == u"FE"_s;
}

bool clsControlLista::booEstablecerOrden(const QString& p_strCampo,
                                         const std::shared_ptr<Plataforma::Coleccion>& p_colOrden,
                                         const QString& p_strTipoOrden) const {
    if (!p_colOrden) {
        Plataforma::MsgBox(QStringLiteral("Variable de objeto o bloque With no establecida"),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Establecer Orden"));
        return false;
    }
    // Each call adds a collection of its own with the field under CAMPO and the direction under
    // TIPO_ORDEN; the result tells whether that entry was added.
    auto item = Plataforma::Coleccion::Nueva();
    item->booAgregar(Variante(p_strCampo), QStringLiteral("CAMPO"));
    item->booAgregar(Variante(p_strTipoOrden), QStringLiteral("TIPO_ORDEN"));
    return p_colOrden->booAgregar(Variante(item));
}

} // namespace PAZ83
