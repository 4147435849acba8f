#pragma once
// One column of a list of the list control, loaded from a row of the list definition table
// (DefGListas). Other components read it; only the list control fills it while it loads a
// definition.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace PAZ83 {

class clsControlLista : public Plataforma::ObjetoVariante {
public:
    // The raw definition row (field values keyed by field name); used only while loading.
    void setColPropiedades(std::shared_ptr<Plataforma::Coleccion> colPropiedades) {
        m_colPropiedades = std::move(colPropiedades);
    }

    // A field of the raw row converted; "" or 0 when the field is absent, Empty or Null (or
    // does not convert).
    QString strPropiedad(const QString& strCampo) const;
    int32_t lngPropiedad(const QString& strCampo) const;
    int16_t intPropiedad(const QString& strCampo) const;
    // The field is present (its value copied out when asked).
    bool booExiste(const QString& strCampo, Plataforma::Variante* pValor = nullptr) const;
    // The field is present and neither Empty nor Null.
    bool booTieneValor(const QString& strCampo, Plataforma::Variante* pValor = nullptr) const;

    int16_t intIndex = 0;    // 1-based position in the definition; also its grid column
    QString strTabla;        // table the value comes from
    QString strOrigenDato;   // field of that table; the column's key in the definition
    int32_t lngAncho = 0;    // twips: 0 hides the column, negative leaves the grid's width
    QString strEtiqueta;     // caption in the control's language
    QString strAlineacion;   // "I" left, "D" right, "C" centre; blank: by type
    int16_t intMaxLong = 0;  // printed length; 0 when not given
    QString strTipoDato;     // type code
    bool booEsClave = false; // part of the key that identifies a row

    // Type predicates; codes are compared exactly.
    bool booTexto() const;
    bool booNumerico() const;
    bool booNumericoEntero() const;
    bool booNumericoNum() const;
    bool booNumericoLng() const;
    bool booNumericoCur() const;
    bool booNumericoDecimal() const;
    bool booNumericoDoble() const;
    bool booImporte() const;
    bool booPorcentaje() const;
    bool booFecha() const;

    // Appends a sort item ("CAMPO", "TIPO_ORDEN") to an order; false when there is no order.
    bool booEstablecerOrden(const QString& p_strCampo,
                            const std::shared_ptr<Plataforma::Coleccion>& p_colOrden,
                            const QString& p_strTipoOrden) const;

private:
    const Plataforma::Variante* pCampo(const QString& strCampo) const;

    std::shared_ptr<Plataforma::Coleccion> m_colPropiedades;
};

} // namespace PAZ83
