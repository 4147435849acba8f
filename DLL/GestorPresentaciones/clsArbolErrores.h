#pragma once
// The error tree: the problems a run finds while it checks records, in groups (a record, a
// withholder, a heading), shown in the error window with its printing.
//
//   arbol.Inicializar();
//   arbol.AgregarGrupo("Retenedor: ACME", "K_1", "", true, "INFORMATIVO");
//   arbol.AgregarGrupo("Perceptores", "K_2", "K_1", true, "GRUPO");
//   arbol.AgregarColeccionErrores("K_1", errores);   // each item a collection of texts
//   arbol.MostrarVentana(mensajes, true);            // empty groups pruned first
//
// Groups are kept in the order they were added, each filed under its key (trimmed, upper-cased,
// compared without regard to case); a group refers to its children by key. Adding, finding and
// removing a group cost O(1), so pruning a run of 100,000 groups is linear. At most
// lngNumeroMaximoErrores entries are stored; later ones only set booDemasiadosErrores.
#include "clsGrupoErrores.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Plataforma {
class Coleccion;
}

namespace ZJ05_GESPRE {

class clsGesMSG;

class clsArbolErrores {
public:
    static constexpr int32_t lngMAXIMO_DEFECTO = 500;

    clsArbolErrores();

    int32_t lngNumErrores() const { return m_lngNumErrores; }
    void lngNumErrores(int32_t v) { m_lngNumErrores = v; }
    int32_t lngNumeroMaximoErrores() const { return m_lngMaximo; }
    void lngNumeroMaximoErrores(int32_t v) { m_lngMaximo = v; }
    // The groups, shared with the error window while it is open.
    const std::shared_ptr<ColeccionGrupos>& colErrores() const { return m_colErrores; }
    void colErrores(std::shared_ptr<ColeccionGrupos> v);
    bool booDemasiadosErrores() const { return m_booDemasiadosErrores; }
    void booDemasiadosErrores(bool v) { m_booDemasiadosErrores = v; }
    // The form number of the window's printed header.
    void strModelo(const QString& v) { m_strModelo = v; }
    const QString& strModelo() const { return m_strModelo; }

    // No group, no entry counted, booDemasiadosErrores cleared; the maximum and the form stay.
    void Inicializar();
    // A group filed under p_strClave, trimmed and upper-cased, as a child of p_strClavePadre
    // (empty: a top-level group). A key already there, or a parent that is not, is told in a box;
    // the latter leaves the group in the tree without a parent that lists it.
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Each item of p_colErrores is an entry: a collection of texts (message, field, value), filled
    // up to three in place. Stops at the first entry that cannot be added.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, Plataforma::Coleccion& p_colErrores);
    // False only for a group that is not there (told in a box). A full tree drops the entry,
    // sets booDemasiadosErrores and gives true.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                         const QString& p_strCampo, const QString& p_strValor);
    // Nothing when the tree has no group; otherwise the empty groups are removed first when asked
    // (the mouse pointer busy meanwhile) and the error window is shown modally.
    void MostrarVentana(const clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios);
    // Removes every group without children and entries, pass after pass, until none is left;
    // shows a progress window meanwhile.
    void EliminarNodosVacios(const clsGesMSG& p_objGesMensajes);

private:
    int32_t m_lngNumErrores = 0;
    int32_t m_lngMaximo = lngMAXIMO_DEFECTO;
    std::shared_ptr<ColeccionGrupos> m_colErrores;
    bool m_booDemasiadosErrores = false;
    QString m_strModelo;
};

} // namespace ZJ05_GESPRE
