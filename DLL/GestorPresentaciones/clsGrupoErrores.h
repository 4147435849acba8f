#pragma once
// One group of the error tree: a line of the tree (a record, a withholder, a heading) with the
// keys of its child groups and its error entries. Child groups are referred to by key; the tree
// holds them.
#include "ListaClaves.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ZJ05_GESPRE {

// One error entry: the three texts the tree stores, each trimmed.
struct EntradaError {
    QString strMensaje;
    QString strCampo;
    QString strValor;
};

class clsGrupoErrores;
// The groups of a tree, in the order they were added, each filed under its key.
using ColeccionGrupos = ListaClaves<clsGrupoErrores>;
// The keys of a group's child groups, in the order they were added: each item is the child's key.
using ClavesHijos = ListaClaves<QString>;

class clsGrupoErrores {
public:
    // The tree stores both keys trimmed and upper-cased.
    const QString& strClave() const { return m_strClave; }
    void strClave(const QString& v) { m_strClave = v; }
    // Empty for a top-level group.
    const QString& strClavePadre() const { return m_strClavePadre; }
    void strClavePadre(const QString& v) { m_strClavePadre = v; }
    // The line's text, exactly as received.
    const QString& strDescripcion() const { return m_strDescripcion; }
    void strDescripcion(const QString& v) { m_strDescripcion = v; }
    bool booDesplegado() const { return m_booDesplegado; }
    void booDesplegado(bool v) { m_booDesplegado = v; }
    const QString& strTipoGrupo() const { return m_strTipoGrupo; }
    void strTipoGrupo(const QString& v) { m_strTipoGrupo = v; }

    ClavesHijos& colHijos() { return m_colHijos; }
    const ClavesHijos& colHijos() const { return m_colHijos; }
    void colHijos(ClavesHijos v) { m_colHijos = std::move(v); }
    std::vector<EntradaError>& colErrores() { return m_colErrores; }
    const std::vector<EntradaError>& colErrores() const { return m_colErrores; }
    void colErrores(std::vector<EntradaError> v) { m_colErrores = std::move(v); }

    // The picture of the group's line by its type, trimmed and upper-cased: "INFORMATIVO" 3,
    // "GRUPO" 2, "ERROR" 1, any other 0 (none).
    int16_t intImagen() const;

    // Appends the entry, each text trimmed.
    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // The entries of the group and of all its descendants, found in p_colErrores (the tree's
    // groups). A child key that names no group is shown in a box titled "lngNumeroErrores" and
    // gives 0.
    int32_t lngNumeroErrores(const ColeccionGrupos& p_colErrores) const;
    // Removes the key, trimmed and upper-cased, from the child list; a key that is not there is
    // shown in a box titled "Eliminar Hijo".
    void EliminarHijo(const QString& p_strClave);

private:
    QString m_strClave;
    QString m_strClavePadre;
    QString m_strDescripcion;
    bool m_booDesplegado = false;
    QString m_strTipoGrupo;
    ClavesHijos m_colHijos;
    std::vector<EntradaError> m_colErrores;
};

} // namespace ZJ05_GESPRE
