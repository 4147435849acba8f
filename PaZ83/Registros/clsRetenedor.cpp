/*
 * Keeps a withholder's stored parts in step with its value record and derives its contact person
 * and file lines from it. A load normalises the NIF and reads both parts by it; a save chooses its
 * order of inserts and updates by whether the withholder is new and whether its NIF already
 * belongs to a person. Saves and deletes open a transaction and end in booConfirmar, and a return
 * before that leaves nothing written. Validation and line building are passed on to shared
 * helpers, with the records supplied by the caller.
 */
#include "clsRetenedor.h"

#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsGestorMarImpPA.h"
#include "clsListaErrores.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using SentenciasRegistro::Ejecucion;
using SentenciasRegistro::Sentencia;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
const QString strCON_PERSONA = QStringLiteral("DATOS_PERSONA_RETENEDOR");
const QString strCON_RETENEDOR = QStringLiteral("DATOS_RETENEDOR");

} // namespace

bool clsRetenedor::booNUEVO(Coleccion& p_Datos) {
    return booNuevoRegistro(strRETENEDOR, QStringLiteral("NUEVO Retenedor"), p_Datos);
}

bool clsRetenedor::booBAS_MEM(Coleccion& p_Datos, const QString& p_strNif) {
    const QString strTitulo = QStringLiteral("(Retenedor) BAS->MEM");
    if (!booGestores(strTitulo)) return false;
    // The normalised NIF is both the search key and the value left in the record: " 12345678z " is
    // looked up and returned as "12345678Z".
    const QString strNif = T::UCase(T::Trim(p_strNif));
    booNUEVO(p_Datos);
    // Blanks alone also end here, since the NIF is trimmed first; the caller gets the defaults
    // without a search.
    if (strNif.isEmpty()) return true;
    auto rec = std::make_shared<Coleccion>(std::move(p_Datos));
    booAsignar(strRETENEDOR, QStringLiteral("NIF"), Variante(strNif), *rec);
    Coleccion set;
    Poner(set, strRETENEDOR, rec);
    // Both parts are keyed by the NIF already set in the record, so one call can load them
    // together; the submitter's person part, in contrast, has to wait for the NIF that its row
    // gives.
    const bool booBien =
        SentenciasRegistro::booCargarConexiones({strCON_PERSONA, strCON_RETENEDOR}, set, strTitulo);
    // The record goes back to the caller before the result is returned, because p_Datos was
    // emptied by the move above.
    p_Datos = std::move(*rec);
    return booBien;
}

bool clsRetenedor::booMEM_BAS(Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                              bool p_booImportacion) {
    (void)p_booImportacion;
    const QString strTitulo = QStringLiteral("(Retenedor) MEM->BAS");
    if (!booGestores(strTitulo)) return false;
    if (!Registro(p_Datos, strRETENEDOR)) {
        Informar(QStringLiteral("No hay registro del objeto 'RETENEDOR' entre los valores."), strTitulo);
        return false;
    }
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    if (!p_booAlta) {
        // The person part is shared by NIF, so this rewrite also changes the name and address seen
        // by other records of the same person. It is undone if the withholder part then fails or
        // matches no row.
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Actualizar, p_Datos, true,
                                                     true, e, p_strIdioma))
            return false;
        if (!SentenciasRegistro::booEjecutarConexion(strCON_RETENEDOR, Sentencia::Actualizar, p_Datos, true,
                                                     true, e, p_strIdioma))
            return false;
        // The count is that of the withholder update, the last statement run with e. It must be
        // read before e is used again.
        if (e.lngFilas == 0) {
            // Nothing was written: the withholder is no longer stored.
            Informar(ObtenerMensaje(QStringLiteral("CLS"), 20, p_strIdioma), gstrTITULO);
            return false;
        }
        return trans.booConfirmar();
    }
    // The insert doubles as the test for a known person: success means the NIF was free, a
    // duplicate leads to the second path below, and another error ends the save.
    if (SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Insertar, p_Datos, true, false, e,
                                                p_strIdioma)) {
        // A refused withholder part takes the person part just inserted with it.
        if (!SentenciasRegistro::booEjecutarConexion(strCON_RETENEDOR, Sentencia::Insertar, p_Datos, true,
                                                     true, e, p_strIdioma))
            return false;
        return trans.booConfirmar();
    }
    // A duplicate is the one refusal that can be worked around, because a person may exist without
    // being a withholder.
    if (!e.booDuplicada) return false;
    // The NIF is already a person's (the submitter, a recipient, another withholder).
    if (!SentenciasRegistro::booEjecutarConexion(strCON_RETENEDOR, Sentencia::Insertar, p_Datos, true, false,
                                                 e, p_strIdioma)) {
        // Here a duplicate means that the withholder itself is already stored. A save as new does
        // not overwrite it, unlike the submitter's, which rewrites the existing row.
        if (e.booDuplicada) Informar(ObtenerMensaje(QStringLiteral("CLS"), 1, p_strIdioma), gstrTITULO);
        return false;
    }
    // The existing person takes the new data only once the withholder part is in, so a withholder
    // refused as duplicate leaves the person as it was.
    if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Actualizar, p_Datos, true, true,
                                                 e, p_strIdioma))
        return false;
    return trans.booConfirmar();
}

bool clsRetenedor::booELIMINAR(Coleccion& p_Datos, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Retenedor) ELIMINAR");
    if (!booGestores(strTitulo)) return false;
    Coleccion set;
    // The set gets a copy, so the caller's record keeps its values after the delete.
    Poner(set, strRETENEDOR, std::make_shared<Coleccion>(p_Datos));
    const QString strNif = strLeer(strRETENEDOR, QStringLiteral("NIF"), p_Datos);
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    // The recipients go with their withholder, and so does its mark of an imported withholder
    // (the mark of exactly its NIF), all in the one transaction.
    if (!SentenciasRegistro::booEjecutarSQL(QStringLiteral("DELETE FROM [PERCEPTOR] WHERE [NIF_RET]=?"),
                                            {Variante(strNif)}, true, true, e))
        return false;
    if (!SentenciasRegistro::booEjecutarConexion(strCON_RETENEDOR, Sentencia::Eliminar, set, true, true, e))
        return false;
    // The mark is removed over the working database's connection, so that a failure here also
    // brings back the recipients and the withholder deleted above.
    if (!ZJ05_GESIMPORTACION::clsGestorMarImpPA().booDesMarcar(strNif, *SentenciasRegistro::Dtb(), false)) {
        Informar(ObtenerMensaje(QStringLiteral("CLS"), 30, p_strIdioma), gstrTITULO);
        return false;
    }
    return trans.booConfirmar();
}

bool clsRetenedor::booObtenerRegistros(const Coleccion& p_Retenedor, const Coleccion& p_Declaracion,
                                       const Coleccion& p_Otros, Coleccion& p_Registros) {
    // A record that cannot be built (the engine has said why) leaves no line at all.
    return booRegistrosFichero({{p_Retenedor, strRETENEDOR, true},
                                {p_Declaracion, QStringLiteral("DEC_Z83"), true},
                                {p_Otros, QStringLiteral("OTROS"), true}},
                               {QStringLiteral("1"), QStringLiteral("8")},
                               QStringLiteral("(Retenedor) ObtenerRegistros"), p_Registros);
}

bool clsRetenedor::booValidar(Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Retenedor) Validar");
    const auto rec = Registro(p_Datos, strRETENEDOR);
    // Without the managers or the record nothing is checked, and p_strProp keeps the value it came
    // with.
    if (!goValidaciones || !goGestorErrores || !rec) {
        Informar(QStringLiteral("No se puede validar el retenedor."), strTitulo);
        return false;
    }
    return booMostrarValidacion(
        [&](ZJ05_GESERR::clsListaErrores& lista) {
            return goValidaciones->booValidarRetenedor(*rec, p_strIdioma, lista);
        },
        p_strIdioma, p_strProp);
}

// Works on the submitter's contact name as it stands, so clsPresentador::Calcular has to run first
// if that name is to follow a change of the submitter's own.
void clsRetenedor::Calcular(const Coleccion& p_Presentador, Coleccion& p_Retenedor) {
    if (!goGestorObjetos) return;
    const QString strTipo = T::UCase(strLeer(strRETENEDOR, QStringLiteral("TIPO_CONTACTO"), p_Retenedor));
    QString strNombre;
    if (strTipo == u"P") {
        strNombre = strLeer(strPRESENTADOR, QStringLiteral("NOM_CONTACTO"), p_Presentador);
        const QString strTelefono = strLeer(strPRESENTADOR, QStringLiteral("TEL_CONTACTO"), p_Presentador);
        // Only type "P" replaces the telephone, even with an empty one; for "R" the number typed
        // for the withholder stays.
        booAsignar(strRETENEDOR, QStringLiteral("TEL_CONTACTO"), Variante(strTelefono), p_Retenedor);
    } else if (strTipo == u"R") {
        strNombre = strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), p_Retenedor);
    } else {
        // Another type, or none, leaves the contact name and telephone as they were typed.
        return;
    }
    // Always formatted as a natural person's name, whoever the withholder is.
    strNombre = strFormatearNombre(strNombre, QStringLiteral("00000001R"));
    booAsignar(strRETENEDOR, QStringLiteral("NOM_CONTACTO"), Variante(strNombre), p_Retenedor);
}

} // namespace PAZ83
