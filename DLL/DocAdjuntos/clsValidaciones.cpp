/*
 * Checks the values of one document record and reports what is wrong as items in the caller's
 * error collection. The checks read properties through the object manager by way of strTexto and
 * lngEntero, and NombresDe translates the object into the property names that differ between
 * documents. A check stops at its first fault, so a call adds at most one item. On success the
 * collection and p_strProp are left as they were, so the caller must go by the returned value and
 * not by p_strProp.
 */
#include "clsValidaciones.h"

#include "Moneda.h"
#include "Texto.h"
#include "clsValBanco.h"
#include "clsValNIF.h"

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {
const QString strRECURSO = QStringLiteral("RECURSO");
const QString strGRV = QStringLiteral("GRV");

// The first name is also the one booActoRecurrido reports as the property at fault, so the order
// matters.
const QStringList lstACTOS = {QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("RECU_PROV_APRE"),
                              QStringLiteral("RECU_EMBARGOS"),    QStringLiteral("RECU_VALORACION"),
                              QStringLiteral("RECU_COMPENSA"),    QStringLiteral("RECU_SANCION"),
                              QStringLiteral("RECU_OTROS")};
const QStringList lstGARANTIAS = {QStringLiteral("RECU_DEPOSITO"), QStringLiteral("RECU_AVAL"),
                                  QStringLiteral("RECU_FIANZA"), QStringLiteral("RECU_SEGURO")};

// A second occurrence of the mark after the first one (case is told apart).
bool booDosVeces(const QString& strTexto, QChar chMarca) {
    // Searching on from i + 1 keeps the first mark from being found again: "SS" gives 0 and then
    // 1, so true; "S" finds nothing from 1 on, so false.
    const qsizetype i = strTexto.indexOf(chMarca);
    return i >= 0 && strTexto.indexOf(chMarca, i + 1) >= 0;
}
} // namespace

// The representative's entry is a prefix that callers complete: "RECU_REP_" with "NIF" gives
// RECU_REP_NIF. The object name is compared trimmed and in upper case, so " recurso " is found
// too.
clsValidaciones::Nombres clsValidaciones::NombresDe(const QString& p_strObjeto) {
    const QString o = T::UCase(T::Trim(p_strObjeto));
    if (o == QLatin1String("CONTESTACION"))
        return {QStringLiteral("CONT_CON_NIF"), QStringLiteral("CONT_REP_"), QStringLiteral("CONT_CON_ALEG"),
                QStringLiteral("CONT_CON_DOC")};
    if (o == QLatin1String("RECTIFICACION"))
        return {QStringLiteral("RECT_CON_NIF"), QStringLiteral("RECT_REP_"), QStringLiteral("RECT_CON_ALEG"),
                QStringLiteral("RECT_CON_DOC")};
    if (o == strRECURSO)
        return {QStringLiteral("RECU_REC_NIF"), QStringLiteral("RECU_REP_"), QStringLiteral("RECU_ALEGACION"),
                QStringLiteral("RECU_DOC")};
    return {};
}

// A code has its meaning only together with the type: 1 is used with GRV for a missing field and
// with AVI for missing allegations and documentation. Each call makes a new item, so errors of
// successive checks stand in the order they were found.
void clsValidaciones::AnadirError(int32_t lngCodigo, const QString& strObjeto, const QString& strTipo,
                                  Coleccion& colErrores, const QString& strCampo1, const QString& strCampo2) {
    auto item = Coleccion::Nueva();
    item->booAgregar(Variante(lngCodigo), QStringLiteral("COD"));
    item->booAgregar(Variante(strObjeto), QStringLiteral("OBJ"));
    item->booAgregar(Variante(strCampo1), QStringLiteral("CMP1"));
    item->booAgregar(Variante(strCampo2), QStringLiteral("CMP2"));
    item->booAgregar(Variante(strTipo), QStringLiteral("TIP"));
    colErrores.booAgregar(Variante(item));
}

// No failure is reported from here: a property that RecuperarValor leaves unfilled reads as empty
// text, which the checks treat as not filled in.
QString clsValidaciones::strTexto(const QString& strObjeto, const QString& strPropiedad,
                                  const Coleccion& col) const {
    QString s;
    m_objetos.RecuperarValor(strObjeto, strPropiedad, s, col);
    return s;
}

// As strTexto, with 0 standing for a value that is not filled in.
int32_t clsValidaciones::lngEntero(const QString& strObjeto, const QString& strPropiedad,
                                   const Coleccion& col) const {
    int32_t lng = 0;
    m_objetos.RecuperarValor(strObjeto, strPropiedad, lng, col);
    return lng;
}

bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp,
                                            const QString& p_strForm, const Coleccion& p_colDatos,
                                            Coleccion& p_colErrores) {
    Coleccion propiedades;
    m_objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    const QString strForm = T::UCase(T::Trim(p_strForm));
    for (const Variante& v : propiedades) {
        const QString strPropiedad = v.strCStr();
        // Properties of other screens are passed over; an empty form name leaves every property in
        // scope.
        if (!strForm.isEmpty() && T::UCase(T::Trim(m_objetos.strTag(p_strObjeto, strPropiedad))) != strForm)
            continue;
        if (!m_objetos.booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_colDatos)) continue;
        AnadirError(1, p_strObjeto, strGRV, p_colErrores, strPropiedad);
        // Returning at once makes the first missing field in definition order the one reported;
        // later ones show up when the check is run again.
        p_strProp = strPropiedad;
        return false;
    }
    return true;
}

bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                                          const Coleccion& p_colDatos, Coleccion& p_colErrores) {
    if (!m_objetos.booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos)) return true;
    AnadirError(1, p_strObjeto, strGRV, p_colErrores, p_strProp);
    return false;
}

// The two parties differ on an empty NIF: the representative's is accepted here, while the
// taxpayer's goes on to the validator. Whether an empty representative NIF is allowed given the
// other data is decided in booDatosRepresentanteCorrectos.
bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp,
                                      const Coleccion& p_colDatos, Coleccion& p_colErrores,
                                      bool p_booContribuyente) {
    const Nombres n = NombresDe(p_strObjeto);
    const QString strPropiedad =
        p_booContribuyente ? n.strNifContribuyente : n.strPrefijoRepresentante + QStringLiteral("NIF");
    const QString strNif = strTexto(p_strObjeto, strPropiedad, p_colDatos);
    // No representative NIF is no representative.
    if (!p_booContribuyente && T::Trim(strNif).isEmpty()) return true;
    ZJ05_ZERARUVI40::clsValNIF val;
    val.booAutoFormato(false);
    // The validator gets the NIF as stored; the trimmed copy above serves just to see whether it
    // is blank.
    val.strValor(strNif);
    if (val.booVal_Correcto()) return true;
    AnadirError(2, p_strObjeto, strGRV, p_colErrores, strPropiedad);
    p_strProp = strPropiedad;
    return false;
}

// The property names are fixed to the appeal's RECU_REC_ fields, whatever object is passed, so
// this check suits RECURSO alone.
bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const Coleccion& p_colDatos, Coleccion& p_colErrores) {
    const QString strEntidad = strTexto(p_strObjeto, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
    const QString strSucursal = strTexto(p_strObjeto, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
    const QString strDC = strTexto(p_strObjeto, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
    const QString strCuenta = strTexto(p_strObjeto, QStringLiteral("RECU_REC_NUMCTA"), p_colDatos);
    // No bank data, or only zeros: nothing to check.
    const double dblSuma = T::Val(T::Trim(strEntidad)) + T::Val(T::Trim(strSucursal)) +
                           T::Val(T::Trim(strDC)) + T::Val(T::Trim(strCuenta));
    // The sum only tells whether anything was entered. "0000", "0000", "00" and "0000000000" give
    // 0 and pass; "0012" with the other parts blank gives 12, so all four go to the validator.
    if (!(dblSuma > 0)) return true;
    ZJ05_ZERARUVI40::clsValBanco banco;
    banco.strEntidad(strEntidad);
    banco.strSucursal(strSucursal);
    banco.strDC(strDC);
    banco.strCuenta(strCuenta);
    if (banco.booValidar()) return true;
    // The fault is reported on the account number, whichever of the four parts is wrong.
    const QString strPropiedad = QStringLiteral("RECU_REC_NUMCTA");
    AnadirError(3, p_strObjeto, strGRV, p_colErrores, strPropiedad);
    p_strProp = strPropiedad;
    return false;
}

// One of the two texts is enough, and blanks alone do not count as text. The warning's item names
// no property, but p_strProp still points to the allegations.
bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                                         const Coleccion& p_colDatos, Coleccion& p_colErrores) {
    const Nombres n = NombresDe(p_strObjeto);
    if (!T::Trim(strTexto(p_strObjeto, n.strAlegaciones, p_colDatos)).isEmpty() ||
        !T::Trim(strTexto(p_strObjeto, n.strDocumentacion, p_colDatos)).isEmpty())
        return true;
    AnadirError(1, p_strObjeto, QStringLiteral("AVI"), p_colErrores);
    p_strProp = n.strAlegaciones;
    return false;
}

// The NIF decides the course. Without it, other data make it missing, as a name alone would; with
// it, it must differ from the taxpayer's and the name and address must be complete.
bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const Coleccion& p_colDatos, Coleccion& p_colErrores) {
    const Nombres n = NombresDe(p_strObjeto);
    const QString strPropNif = n.strPrefijoRepresentante + QStringLiteral("NIF");
    const QString strNifRep = T::UCase(T::Trim(strTexto(p_strObjeto, strPropNif, p_colDatos)));
    if (strNifRep.isEmpty()) {
        if (!booExisteDatoRepresentante(p_strObjeto, n.strPrefijoRepresentante, p_colDatos)) return true;
        AnadirError(1, p_strObjeto, strGRV, p_colErrores, strPropNif);
        p_strProp = strPropNif;
        return false;
    }
    const QString strNifCon = T::UCase(T::Trim(strTexto(p_strObjeto, n.strNifContribuyente, p_colDatos)));
    // Both sides are trimmed and in upper case, so "12345678z " and "12345678Z" count as the same
    // person.
    if (strNifRep == strNifCon) {
        AnadirError(6, p_strObjeto, strGRV, p_colErrores, strPropNif);
        p_strProp = strPropNif;
        return false;
    }
    // These are fewer fields than booExisteDatoRepresentante looks at: NUM, PISO, TEL and EMAIL
    // count as data there but are not required here.
    for (const char* k : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
        const QString strPropiedad = n.strPrefijoRepresentante + QLatin1String(k);
        // True means missing here, and the error item has already been added by the call, so only
        // p_strProp remains to be set.
        if (booCampoRepresentante(strPropiedad, p_strObjeto, p_colDatos, p_colErrores)) {
            p_strProp = strPropiedad;
            return false;
        }
    }
    return true;
}

bool clsValidaciones::booCampoRepresentante(const QString& strPropiedad, const QString& strObjeto,
                                            const Coleccion& colDatos, Coleccion& colErrores) const {
    // The declared type chooses the test for empty: blank for TEXTO, 0 for ENTERO. A property of
    // another type is never reported as missing.
    const QString strTipo = T::UCase(T::Trim(m_objetos.strTipoDato(strObjeto, strPropiedad)));
    bool booFalta = false;
    if (strTipo == QLatin1String("TEXTO"))
        booFalta = T::Trim(strTexto(strObjeto, strPropiedad, colDatos)).isEmpty();
    else if (strTipo == QLatin1String("ENTERO"))
        booFalta = lngEntero(strObjeto, strPropiedad, colDatos) == 0;
    if (booFalta) AnadirError(1, strObjeto, strGRV, colErrores, strPropiedad);
    return booFalta;
}

// Tells an absent representative from one whose NIF was forgotten; a single filled field is
// enough.
bool clsValidaciones::booExisteDatoRepresentante(const QString& strObjeto, const QString& strPrefijo,
                                                 const Coleccion& colDatos) const {
    for (const char* k : {"NOM", "VIA", "NUM", "PISO"})
        if (!T::Trim(strTexto(strObjeto, strPrefijo + QLatin1String(k), colDatos)).isEmpty()) return true;
    // The CPO field is read as a number, so 0 means not filled in; as text, a stored "0" would
    // look like data.
    if (lngEntero(strObjeto, strPrefijo + QStringLiteral("CPO"), colDatos) != 0) return true;
    for (const char* k : {"MUN", "PRO", "TEL", "EMAIL"})
        if (!T::Trim(strTexto(strObjeto, strPrefijo + QLatin1String(k), colDatos)).isEmpty()) return true;
    return false;
}

// Joins the seven flags into one text and counts marks in it. A lone "S" passes, "SS" fails, and
// "XS" passes because the single "S" decides. No mark at all fails. Flags are taken as stored, so
// a lower-case "s" is not counted.
bool clsValidaciones::booActoRecurrido(QString& p_strProp, const Coleccion& p_colDatos,
                                       Coleccion& p_colErrores) {
    QString strMarcas;
    for (const QString& p : lstACTOS)
        strMarcas += strTexto(strRECURSO, p, p_colDatos);
    bool booFallo;
    if (strMarcas.contains(u'S'))
        booFallo = booDosVeces(strMarcas, u'S');
    else if (strMarcas.contains(u'X'))
        booFallo = booDosVeces(strMarcas, u'X');
    else
        booFallo = true;
    if (!booFallo) return true;
    // No single property is to blame, so the item carries none; p_strProp gets the first kind of
    // act.
    AnadirError(4, strRECURSO, strGRV, p_colErrores);
    p_strProp = lstACTOS.front();
    return false;
}

// Unlike the acts, several kinds of guarantee may be marked together, and an amount without a mark
// is accepted. With RECU_AVAL at "S", an amount of 0 fails and 1500 passes.
bool clsValidaciones::booGarantia(QString& p_strProp, const Coleccion& p_colDatos, Coleccion& p_colErrores) {
    QString strMarcas;
    for (const QString& p : lstGARANTIAS)
        strMarcas += strTexto(strRECURSO, p, p_colDatos);
    Plataforma::Moneda curImporte;
    m_objetos.RecuperarValor(strRECURSO, QStringLiteral("RECU_IMP_GARAN"), curImporte, p_colDatos);
    // "X" counts as well as "S", since clsRecurso::BooleanToCheck leaves "X" in a record prepared
    // for printing.
    const bool booMarcada = strMarcas.contains(u'S') || strMarcas.contains(u'X');
    if (!booMarcada || !curImporte.booEsCero()) return true;
    const QString strPropiedad = QStringLiteral("RECU_IMP_GARAN");
    AnadirError(5, strRECURSO, strGRV, p_colErrores, strPropiedad);
    p_strProp = strPropiedad;
    return false;
}

} // namespace DAZJ05
