#pragma once
// An error list: validators add one entry per problem found, each checked against the error
// catalogue; callers then take the first error in the catalogue's order (object, then field,
// then error), show it and remove it, until the list is empty.
//
// The catalogue's orders and severities of an entry are taken when it is added (and again,
// for every entry, after the catalogue or the entries are replaced) and put into the ordering
// index at the first search; objPrimerError and objPrimerAviso then cost O(log n), whatever the
// size of the list.
#include "Coleccion.h"
#include "clsColErrores.h"
#include "clsRegError.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace ZJ05_GESERR {

class clsGestorErrores;

class clsListaErrores {
public:
    // Bound to a new, empty catalogue of its own (every addition then fails) until
    // objGestorErrores is set; clsGestorErrores::objCrearListaErrores binds it at once.
    clsListaErrores();
    // Bound to the catalogue given (a new, empty one of its own when it is null), without making
    // one to throw away: a run makes a list per record.
    explicit clsListaErrores(std::shared_ptr<clsGestorErrores> p_objGestorErrores);
    ~clsListaErrores();

    // The entries, in the order in which they were added. Callers remove the entries they have
    // dealt with (booQuitar by position or by the entry itself).
    clsColErrores& colErrores() { return m_colErrores; }
    const clsColErrores& colErrores() const { return m_colErrores; }
    void colErrores(const clsColErrores& col);
    // Kept for the callers; the list never reads it (made at its first use: a run makes a list per
    // record).
    Plataforma::Coleccion& colIdentificadores() {
        if (!m_colIdentificadores) m_colIdentificadores.emplace();
        return *m_colIdentificadores;
    }
    void colIdentificadores(const Plataforma::Coleccion& col) { m_colIdentificadores = col; }
    const std::shared_ptr<clsGestorErrores>& objGestorErrores() const { return m_objGestorErrores; }
    void objGestorErrores(std::shared_ptr<clsGestorErrores> obj);

    // Adds an entry after checking the code, the object and the field ("$GENERAL" and "$AVISO"
    // need no check) and the extra field when it is not blank. The texts come back trimmed and
    // upper-cased (the four optional ones only when not blank, and all when the entry was
    // added). False, with the catalogue's box, when a check fails; the list is then unchanged.
    bool booAgregarError(int32_t p_lngCodigo, QString& p_strObjeto, int32_t p_lngObjetoNdx,
                         QString& p_strCampo, QString& p_strCampoAdicional, int32_t p_lngNdxCampo,
                         int32_t p_lngNdxCampoAdicional, QString& p_strValorCampo,
                         QString& p_strValorCampoAdicional, QString& p_strTextoComplementario);
    // The same for callers that do not need the texts back.
    bool booAgregarError(int32_t p_lngCodigo, const QString& p_strObjeto, int32_t p_lngObjetoNdx,
                         const QString& p_strCampo, const QString& p_strCampoAdicional = QString(),
                         int32_t p_lngNdxCampo = 0, int32_t p_lngNdxCampoAdicional = 0,
                         const QString& p_strValorCampo = QString(),
                         const QString& p_strValorCampoAdicional = QString(),
                         const QString& p_strTextoComplementario = QString());

    // The serious entry of lowest error order in the first group (object, then field, in the
    // catalogue's order) that holds a serious error; the box "No existe ningún error Grave en
    // la lista de errores" and nothing when no entry of the list is serious.
    std::shared_ptr<clsRegError> objPrimerError();
    // The same entry when the first group holds a warning; otherwise nothing, without a box.
    std::shared_ptr<clsRegError> objPrimerAviso();

private:
    enum class Fallo { Ninguno, Objeto, Error };
    std::shared_ptr<clsRegError> objPrimero(bool booGrave);
    // The catalogue's orders of an entry; the catalogue's box when a definition is missing.
    Fallo OrdenDe(const clsRegError& reg, clsColErrores::Orden& orden) const;

    clsColErrores m_colErrores;
    std::optional<Plataforma::Coleccion> m_colIdentificadores;
    std::shared_ptr<clsGestorErrores> m_objGestorErrores;
};

} // namespace ZJ05_GESERR
