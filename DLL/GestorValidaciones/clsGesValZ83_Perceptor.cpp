// The declaration's months and summary type, and one recipient of a withholder.
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;
namespace T = Plataforma::Texto;

namespace {

// The titles go with MostrarErrorEjecucion, which reports broken support tables. Wrong data in the
// record goes to p_objListaErrores instead.
const QString strTIT_DECLARACION = QStringLiteral("Validar Declaracion");
const QString strTIT_PERCEPTOR = QStringLiteral("Validar Perceptor");
// Stands in the field's place when an error concerns the declaration as a whole, as code 102 does.
const QString strGENERAL = QStringLiteral("$GENERAL");
const QString strTIPO_RESUMEN = QStringLiteral("TIPO_RESUMEN");
const QString strNIF = QStringLiteral("NIF");

} // namespace

// Checks the twelve months, then the total, then the summary type against the months. A bad month
// does not stop the loop, so one pass lists the errors of the whole year. The type is left for a
// later call if an amount failed.
bool clsGesValZ83::booValidarDeclaracion(const Coleccion& p_Declaracion, const Coleccion& p_colMeses,
                                         const QString& p_strIdioma,
                                         ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    (void)p_strIdioma;
    const QString& o = m_strOBJ_DECLARACION;
    bool booFallo = false;
    bool booConImportes = false;
    for (int32_t i = 1; i <= 12; ++i) {
        // The keys of the month table run from K_01 to K_12: the padding turns 3 into K_03 and
        // leaves 12 as K_12.
        const QString strClave = QStringLiteral("K_") + QString::number(i).rightJustified(2, u'0');
        const auto entrada = Util::colEntrada(p_colMeses, strClave);
        QString strMes;
        if (!entrada || !Util::booTextoEntrada(*entrada, QStringLiteral("DES_CAS"), strMes)) {
            MostrarErrorEjecucion(entrada ? Util::strEntradaIncorrecta(strClave)
                                          : Util::strEntradaNoEncontrada(strClave),
                                  strTIT_DECLARACION);
            // A month that the table lacks, or whose DES_CAS is no text, fails the declaration but
            // adds nothing to the error list. The loop goes on with the next month.
            booFallo = true;
            continue;
        }
        // The name of the amount's field is not fixed here: it is the DES_CAS text of the month's
        // entry, trimmed and in upper case. Changing those texts changes which fields are read.
        const Moneda curMes = curLeer(o, Util::strMayusRecortado(strMes), p_Declaracion);
        // Code 66 marks a month over the limit and 67 the total. The check has no lower bound, so
        // a negative month passes it.
        if (!booValidarResumenRIC(curMes, 66, Util::strMayusRecortado(strMes), p_objListaErrores))
            booFallo = true;
        // A negative month counts as an amount too. The total read further down does not take part
        // in this flag.
        if (!curMes.booEsCero()) booConImportes = true;
    }
    const QString strTOTAL = QStringLiteral("TOTAL");
    if (!booValidarResumenRIC(curLeer(o, strTOTAL, p_Declaracion), 67, strTOTAL, p_objListaErrores))
        booFallo = true;
    // A skipped month could leave booConImportes false although the year has amounts, so the type
    // is not judged after a failure.
    if (booFallo) return false;

    // Compared as stored, not trimmed.
    const QString strTipo = strLeer(o, strTIPO_RESUMEN, p_Declaracion);
    const QString strTipoMayus = T::UCase(strTipo);
    // Without amounts, S is refused with 102 and a blank with 104, while N passes. With amounts, N
    // is refused with 103 and a blank passes this check.
    if (!booConImportes) {
        if (strTipoMayus == u"S") {
            AgregarError(p_objListaErrores, 102, o, strGENERAL);
            return false;
        }
        if (Util::booEnBlanco(strTipo)) {
            AgregarError(p_objListaErrores, 104, o, strTIPO_RESUMEN);
            return false;
        }
    } else if (strTipoMayus == u"N") {
        AgregarError(p_objListaErrores, 103, o, strTIPO_RESUMEN);
        return false;
    }
    return true;
}

// Runs the checks of one recipient and gathers the outcome in booFallo instead of returning at the
// first error, so the list shows the problems together. The order matters: the NIF block sets
// booEntidad and booOrganismo, which the additional data check takes near the end.
bool clsGesValZ83::booValidarPerceptor(const Coleccion& p_Perceptor, const Coleccion& p_Retenedor,
                                       const QString& p_strIdioma,
                                       ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const QString& o = m_strOBJ_PERCEPTOR;
    bool booFallo = false;
    bool booEntidad = false;   // community, association or non-resident entity
    bool booOrganismo = false; // the withholder is a public body

    if (!booValidarCamposObligatorios(o, p_Perceptor, p_objListaErrores)) booFallo = true;
    if (!booValidarTextosFichero(o, p_Perceptor, p_objListaErrores)) booFallo = true;

    const QString strNif = strLeer(o, strNIF, p_Perceptor);
    const QString strNifRetenedor = strLeer(m_strOBJ_RETENEDOR, strNIF, p_Retenedor);
    // The recipient's NIF is analysed once for the identity rules and the name.
    const ResumenNif nif = AnalizarNif(strNif);
    // The comparison ignores case and outer blanks, so " 1a" equals "1A". Two blank NIFs are equal
    // as well and give 89. On this branch the validity of the NIF is not tested and both flags
    // stay false.
    if (Util::strMayusRecortado(strNif) == Util::strMayusRecortado(strNifRetenedor)) {
        AgregarError(p_objListaErrores, 89, o, strNIF);
        booFallo = true;
    } else {
        if (!nif.booCorrecto) {
            AgregarError(p_objListaErrores, 2, o, strNIF);
            booFallo = true;
        }
        // booFallo also holds the result of the required fields and the texts, so an earlier
        // failure skips this call and leaves booEntidad false.
        if (!booFallo && !booComunidadAsociacionEntidad(nif, booEntidad)) {
            AgregarError(p_objListaErrores, 70, o, strNIF);
            booFallo = true;
        }
        // An incorrect NIF of the withholder adds no error to the recipient: it just leaves
        // booOrganismo false.
        const ResumenNif& nifRetenedor = ResumenNifRetenedor(strNifRetenedor);
        booOrganismo = nifRetenedor.booCorrecto && nifRetenedor.booOrganismo;
    }

    // COD_REP 0 takes the recipient's own name; another value, a blank included, takes the
    // representative's. The chosen field is used both to read the text and to place the error.
    const QString strCampoNombre = T::TrimVista(strLeer(o, QStringLiteral("COD_REP"), p_Perceptor)) == u"0"
                                       ? QStringLiteral("NOMBRE")
                                       : QStringLiteral("NOMBRE_REP");
    const QString strNombre = strLeer(o, strCampoNombre, p_Perceptor);
    if (Util::booEnBlanco(strNombre)) {
        AgregarError(p_objListaErrores, 1, o, strCampoNombre);
        booFallo = true;
    } else if (!booValidarNombre(nif, strNombre, o, strCampoNombre, p_objListaErrores)) {
        booFallo = true;
    }

    // The code is read before the description is checked, because the description is compared with
    // it.
    const QString strProvinciaCod = strLeer(o, QStringLiteral("PROVINCIA_COD"), p_Perceptor);
    if (!booValidarProvinciaCod(o, strProvinciaCod, strTIT_PERCEPTOR, p_objListaErrores)) booFallo = true;
    if (!booValidarProvinciaDireccion(o, strLeer(o, QStringLiteral("PROVINCIA"), p_Perceptor),
                                      strProvinciaCod, p_strIdioma, strTIT_PERCEPTOR, p_objListaErrores))
        booFallo = true;

    // The key, its subkey and the accrual year are read once for the checks that share them.
    const QString strClave = strLeer(o, QStringLiteral("CLAVE_PER"), p_Perceptor);
    const int32_t lngSubclave = lngLeer(o, QStringLiteral("SUBCLAVE"), p_Perceptor);
    const int32_t lngEjercicio = lngLeer(o, QStringLiteral("EJ_DEVENGO"), p_Perceptor);
    // Subkey and disability depend on a known key.
    if (!booValidarClaveLeida(strClave, lngLeer(o, QStringLiteral("CEUTAMELILLA"), p_Perceptor),
                              p_objListaErrores)) {
        // Subkey and disability are skipped after a wrong key, which avoids errors that merely
        // follow from it. The checks of year, amounts and additional data below still run with
        // that key.
        booFallo = true;
    } else {
        if (!booValidarSubclaveLeida(strClave, lngSubclave, p_objListaErrores)) booFallo = true;
        if (!booValidarDiscapacidadLeida(strClave, strLeer(o, QStringLiteral("DISCAPACIDAD"), p_Perceptor),
                                         p_objListaErrores))
            booFallo = true;
    }
    if (!booValidarEjDevengoLeido(lngEjercicio, p_objListaErrores)) booFallo = true;
    if (!booValidarImportesLeidos(p_Perceptor, strClave, lngSubclave, lngEjercicio, p_objListaErrores))
        booFallo = true;
    if (!booValidarDatosAdicionalesLeidos(strClave, lngSubclave, booEntidad, booOrganismo, p_objListaErrores))
        booFallo = true;

    // Neither sign may say that the amount is negative: blank or N passes, in either case and with
    // outer blanks. So " n " is accepted and S gives 107 on the field concerned.
    for (const QString& strSigno : {QStringLiteral("SIGNO_PERC_ESP"), QStringLiteral("SIGNO_PERC_INT")}) {
        const QString s = Util::strMayusRecortado(strLeer(o, strSigno, p_Perceptor));
        if (!s.isEmpty() && s != u"N") {
            AgregarError(p_objListaErrores, 107, o, strSigno);
            booFallo = true;
        }
    }
    return !booFallo;
}

} // namespace ZJ05_GesVal
