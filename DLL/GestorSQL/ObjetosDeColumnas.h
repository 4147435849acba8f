#pragma once
// The record and the definition of the object of the columns seen last: a table's columns come
// object after object, so a statement (or a row read back) finds each object's record among the
// values and its definition once, not once per column. A missing record is not kept, so that each
// column asks (and shows its box) as it would alone.
//
//   ObjetosDeColumnas objetos(valores, gestor);
//   if (const auto& registro = objetos.Registro(campo.strObjeto())) ... objetos.pDefinicion() ...
#include "Coleccion.h"
#include "Variante.h"
#include "clsDefinicionObjeto.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <memory>

namespace ZJ05_GesSQL {

class ObjetosDeColumnas {
public:
    ObjetosDeColumnas(const Plataforma::Coleccion& valores, const ZJ05_GESOBJ::clsgestorObjetos& objetos)
        : m_valores(valores), m_pObjetos(&objetos) {}
    // Records only: no definition is looked for.
    explicit ObjetosDeColumnas(const Plataforma::Coleccion& valores) : m_valores(valores) {}

    // The record of strObjeto among the values; null, without a box, where there is none.
    const std::shared_ptr<Plataforma::Coleccion>& Registro(const QString& strObjeto) {
        if (m_registro && strObjeto == m_strObjeto) return m_registro;
        m_registro.reset();
        const Plataforma::Variante* pRegistro = m_valores.pItem(strObjeto);
        auto registro = pRegistro ? pRegistro->colValor() : nullptr;
        if (!registro) return m_registro;
        m_registro = std::move(registro);
        m_strObjeto = strObjeto;
        m_pDefinicion = m_pObjetos ? m_pObjetos->pDefinicion(strObjeto) : nullptr;
        return m_registro;
    }

    // The definition of the object whose record Registro found last; null where it has none.
    const ZJ05_GESOBJ::clsDefinicionObjeto* pDefinicion() const { return m_pDefinicion; }

private:
    const Plataforma::Coleccion& m_valores;
    const ZJ05_GESOBJ::clsgestorObjetos* m_pObjetos = nullptr;
    std::shared_ptr<Plataforma::Coleccion> m_registro;
    QString m_strObjeto;
    const ZJ05_GESOBJ::clsDefinicionObjeto* m_pDefinicion = nullptr;
};

} // namespace ZJ05_GesSQL
