/*
 * Validates new entries against the catalogue and finds the first error or warning of the list. An
 * addition looks up its definitions, copies their orders and severity into an Orden and hands it
 * to m_colErrores together with the entry. A search first rebuilds the index through OrdenDe if it
 * was invalidated, then adds the pending entries, and only then asks for a group or an entry.
 * Replacing the entries or the catalogue invalidates the index, because the orders held there
 * belong to the earlier pair.
 */
#include "clsListaErrores.h"

#include "Dialogos.h"
#include "UtilErrores.h"
#include "clsGestorErrores.h"

namespace ZJ05_GESERR {

namespace {

// Pseudo-fields come after every field ordered below this and before every one above it.
constexpr int32_t lngORDEN_PSEUDOCAMPO = 9999;

// The catalogue's type text is normalised first, so " grave " counts as GRAVE. A type that is
// neither GRAVE nor AVISO leaves both flags of the entry false.
bool booEsTipo(const QString& strTipo, QLatin1String strBuscado) {
    return Util::strNormalizar(strTipo) == strBuscado;
}

} // namespace

clsListaErrores::clsListaErrores() : m_objGestorErrores(clsGestorErrores::Nuevo()) {}
// The catalogue pointer is never left null: the other methods dereference it without a test.
clsListaErrores::clsListaErrores(std::shared_ptr<clsGestorErrores> p_objGestorErrores)
    : m_objGestorErrores(p_objGestorErrores ? std::move(p_objGestorErrores) : clsGestorErrores::Nuevo()) {}
clsListaErrores::~clsListaErrores() = default;

// The entries may come from a list bound to another catalogue, so orders copied along with them
// cannot be relied on; the next search takes them again from this one.
void clsListaErrores::colErrores(const clsColErrores& col) {
    m_colErrores = col;
    m_colErrores.InvalidarIndice();
}

void clsListaErrores::objGestorErrores(std::shared_ptr<clsGestorErrores> obj) {
    if (!obj) obj = clsGestorErrores::Nuevo();
    // Setting the same catalogue again keeps the index, so orders already taken are not refreshed
    // by it.
    if (obj == m_objGestorErrores) return;
    m_objGestorErrores = std::move(obj);
    m_colErrores.InvalidarIndice();
}

bool clsListaErrores::booAgregarError(int32_t p_lngCodigo, const QString& p_strObjeto, int32_t p_lngObjetoNdx,
                                      const QString& p_strCampo, const QString& p_strCampoAdicional,
                                      int32_t p_lngNdxCampo, int32_t p_lngNdxCampoAdicional,
                                      const QString& p_strValorCampo, const QString& p_strValorCampoAdicional,
                                      const QString& p_strTextoComplementario) {
    // The working copies must stay non-const: that is what selects the overload taking references.
    // With const copies the call below would resolve to this same overload and recurse without
    // end.
    QString strObjeto = p_strObjeto;
    QString strCampo = p_strCampo;
    QString strCampoAdicional = p_strCampoAdicional;
    QString strValorCampo = p_strValorCampo;
    QString strValorCampoAdicional = p_strValorCampoAdicional;
    QString strTextoComplementario = p_strTextoComplementario;
    return booAgregarError(p_lngCodigo, strObjeto, p_lngObjetoNdx, strCampo, strCampoAdicional, p_lngNdxCampo,
                           p_lngNdxCampoAdicional, strValorCampo, strValorCampoAdicional,
                           strTextoComplementario);
}

// Runs every check before touching the list: code, object, field, then extra field. The first one
// that fails ends the call, so at most one definition is reported per addition, and the names
// normalised up to then stay changed in the caller's variables.
bool clsListaErrores::booAgregarError(int32_t p_lngCodigo, QString& p_strObjeto, int32_t p_lngObjetoNdx,
                                      QString& p_strCampo, QString& p_strCampoAdicional,
                                      int32_t p_lngNdxCampo, int32_t p_lngNdxCampoAdicional,
                                      QString& p_strValorCampo, QString& p_strValorCampoAdicional,
                                      QString& p_strTextoComplementario) {
    p_strObjeto = Util::strNormalizar(p_strObjeto);
    p_strCampo = Util::strNormalizar(p_strCampo);
    // Blank optional texts are left exactly as given for now; they are normalised only once all
    // the checks have passed.
    for (QString* p :
         {&p_strCampoAdicional, &p_strValorCampo, &p_strValorCampoAdicional, &p_strTextoComplementario})
        if (!Util::booEnBlanco(*p)) *p = Util::strNormalizar(*p);

    const clsGestorErrores& gestor = *m_objGestorErrores;
    const std::shared_ptr<clsDefError> objError = gestor.objDefError(p_lngCodigo);
    if (!objError) return false;
    const std::shared_ptr<clsDefObjeto> objObjeto = gestor.objDefObjeto(p_strObjeto);
    if (!objObjeto) return false;

    clsColErrores::Orden orden;
    orden.lngObjeto = objObjeto->lngOrden;
    orden.lngError = objError->lngOrden();
    orden.booGrave = booEsTipo(objError->strTipo(), QLatin1String("GRAVE"));
    orden.booAviso = booEsTipo(objError->strTipo(), QLatin1String("AVISO"));
    if (p_strCampo == Util::strGENERAL || p_strCampo == Util::strAVISO) {
        // Pseudo-fields have no definition in the catalogue, so they take a fixed order: a field
        // of order 120 sorts before them, one of order 12000 after.
        orden.lngCampo = lngORDEN_PSEUDOCAMPO;
    } else {
        // The lookup writes the object's name back through its parameter, so it is given a copy.
        QString strObjeto = p_strObjeto;
        const std::shared_ptr<clsDefCampo> objCampo = gestor.objDefCampo(strObjeto, p_strCampo);
        if (!objCampo) return false;
        orden.lngCampo = objCampo->lngOrden;
    }
    const bool booHayAdicional = !Util::booEnBlanco(p_strCampoAdicional);
    // The extra field only has to exist; its order is not used, and the entry is sorted by its
    // main field alone.
    if (booHayAdicional) {
        QString strObjeto = p_strObjeto;
        if (!gestor.objDefCampo(strObjeto, p_strCampoAdicional)) return false;
    }

    for (QString* p :
         {&p_strCampoAdicional, &p_strValorCampo, &p_strValorCampoAdicional, &p_strTextoComplementario})
        *p = Util::strNormalizar(*p);
    auto objReg = std::make_shared<clsRegError>();
    objReg->lngCodigo = p_lngCodigo;
    objReg->strObjeto = p_strObjeto;
    objReg->lngObjetoNdx = p_lngObjetoNdx;
    objReg->strTextoComplementario = p_strTextoComplementario;
    objReg->objCampo = clsCampoRegError{p_strCampo, p_lngNdxCampo, p_strValorCampo};
    if (booHayAdicional)
        objReg->objCampoAdicional =
            clsCampoRegError{p_strCampoAdicional, p_lngNdxCampoAdicional, p_strValorCampoAdicional};
    // The orders travel with the entry, which spares the next search a second round of catalogue
    // lookups for it.
    m_colErrores.Agregar(std::move(objReg), &orden);
    return true;
}

// Repeats the lookups of an addition for an entry already in the list, in the order object, field,
// error. The result tells the caller which box to show; a missing field is reported as
// Fallo::Objeto, just like a missing object. The names are copied because the lookups write to
// them and the entry is const.
clsListaErrores::Fallo clsListaErrores::OrdenDe(const clsRegError& reg, clsColErrores::Orden& orden) const {
    const clsGestorErrores& gestor = *m_objGestorErrores;
    QString strObjeto = reg.strObjeto;
    const std::shared_ptr<clsDefObjeto> objObjeto = gestor.objDefObjeto(strObjeto);
    if (!objObjeto) return Fallo::Objeto;
    orden.lngObjeto = objObjeto->lngOrden;
    if (Util::booPseudoCampo(reg.objCampo.strNombre)) {
        orden.lngCampo = lngORDEN_PSEUDOCAMPO;
    } else {
        strObjeto = reg.strObjeto;
        QString strCampo = reg.objCampo.strNombre;
        const std::shared_ptr<clsDefCampo> objCampo = gestor.objDefCampo(strObjeto, strCampo);
        if (!objCampo) return Fallo::Objeto;
        orden.lngCampo = objCampo->lngOrden;
    }
    const std::shared_ptr<clsDefError> objError = gestor.objDefError(reg.lngCodigo);
    if (!objError) return Fallo::Error;
    orden.lngError = objError->lngOrden();
    orden.booGrave = booEsTipo(objError->strTipo(), QLatin1String("GRAVE"));
    orden.booAviso = booEsTipo(objError->strTipo(), QLatin1String("AVISO"));
    return Fallo::Ninguno;
}

// Shared search behind both public methods; booGrave chooses between the first serious error of
// the whole list and the warning test on the first group.
std::shared_ptr<clsRegError> clsListaErrores::objPrimero(bool booGrave) {
    if (!m_colErrores.booIndexado()) {
        Fallo fallo = Fallo::Ninguno;
        const bool booBien =
            m_colErrores.booIndexar([&](const clsRegError& reg, clsColErrores::Orden& orden) {
                // The outcome is kept outside the lambda because booIndexar only reports success
                // or failure, while the boxes below depend on the kind of failure.
                fallo = OrdenDe(reg, orden);
                return fallo == Fallo::Ninguno;
            });
        if (!booBien) {
            // An entry whose definitions are gone: the search stops as it would on the
            // missing definition, and finds nothing.
            Util::Informar(Util::strErrorObjetoNoEstablecido(),
                           fallo == Fallo::Error ? QStringLiteral("Primer Error")
                                                 : QStringLiteral("Primer Objeto Erróneo"));
            // A serious search that fails on an object or field also says that there is no serious
            // error; one that fails on the error code does not.
            if (booGrave && fallo == Fallo::Objeto)
                Plataforma::MsgBox(QStringLiteral("No existe ningún error Grave en la lista de errores"));
            return nullptr;
        }
    }
    // Entries added since the last search are not in the index yet; without this step they would
    // not be found.
    m_colErrores.IndexarPendientes();
    if (booGrave) {
        // Warnings in front of a serious error must not hide it: the search skips the groups
        // that hold none, and says "none" only for a list without any.
        const clsColErrores::Ranura* pRanura = m_colErrores.pPrimeraGrave();
        if (!pRanura)
            Plataforma::MsgBox(QStringLiteral("No existe ningún error Grave en la lista de errores"));
        return pRanura ? pRanura->obj : nullptr;
    }
    // Only the first group is examined: if it has no warnings the answer is nothing, even when the
    // second group has two. The warning count just decides whether to answer; the entry returned
    // is the first of the group's errores.
    const clsColErrores::Grupo* pGrupo = m_colErrores.pPrimerGrupo();
    if (!pGrupo || pGrupo->lngAvisos <= 0) return nullptr;
    const clsColErrores::Ranura* pRanura = m_colErrores.pPrimeraDe(pGrupo->errores);
    return pRanura ? pRanura->obj : nullptr;
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerError() {
    return objPrimero(true);
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso() {
    return objPrimero(false);
}

} // namespace ZJ05_GESERR
