/*
 * Moves the single submitter between a value record in memory and its two stored parts, has its
 * lines of the data file built and its fields checked. A load starts from a blank record, sets its
 * fixed key and reads the submitter row before the person part. A save runs in one transaction
 * that lasts only if the final booConfirmar is reached, so an early return gives up what was
 * written before it. The methods keep nothing between calls; they rely on global managers that
 * must be set up first.
 */
#include "clsPresentador.h"

#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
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

const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
const QString strCON_PRESENTADOR = QStringLiteral("DATOS_PRESENTADOR");
const QString strCON_PERSONA = QStringLiteral("DATOS_PERSONA_PRESENTADOR");

} // namespace

bool clsPresentador::booNUEVO(Coleccion& p_Datos) {
    return booNuevoRegistro(strPRESENTADOR, QStringLiteral("Nuevo Presentador"), p_Datos);
}

bool clsPresentador::booBAS_MEM(Coleccion& p_Datos) {
    const QString strTitulo = QStringLiteral("(Presentador) BAS->MEM");
    if (!booGestores(strTitulo)) return false;
    booNUEVO(p_Datos);
    // The value set holds records by shared pointer, so the record is moved into one. From here
    // until it is moved back below, p_Datos has no usable content; a return added in between would
    // hand the caller an emptied record.
    auto rec = std::make_shared<Coleccion>(std::move(p_Datos));
    // The key has to be in the record before the load, which looks the submitter row up by it.
    booAsignar(strPRESENTADOR, QStringLiteral("COD_PRESENTADOR"), Variante(strPRESENTADOR), *rec);
    Coleccion set;
    Poner(set, strPRESENTADOR, rec);
    // The person part is found by the NIF that the submitter row gives: one after the other.
    const bool booBien = SentenciasRegistro::booCargarConexion(strCON_PRESENTADOR, set, strTitulo) &&
                         SentenciasRegistro::booCargarConexion(strCON_PERSONA, set, strTitulo);
    // Runs after a failed load too, so the caller gets back the defaults and whatever part was
    // found.
    p_Datos = std::move(*rec);
    return booBien;
}

bool clsPresentador::booMEM_BAS(Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                                bool p_booImportacion) {
    (void)p_booImportacion;
    const QString strTitulo = QStringLiteral("(Presentador) MEM->BAS");
    if (!booGestores(strTitulo)) return false;
    if (!Registro(p_Datos, strPRESENTADOR)) {
        Informar(QStringLiteral("No hay registro del objeto 'PRESENTADOR' entre los valores."), strTitulo);
        return false;
    }
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    bool booPersonaExistia = false;
    if (p_booAlta) {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Insertar, p_Datos, true,
                                                     false, e, p_strIdioma)) {
            // Only a duplicate is tolerated: the NIF is already a person's. A new submitter whose
            // NIF is known as a recipient's thus goes: person insert refused, submitter row
            // inserted, person rewritten at the end.
            if (!e.booDuplicada) return false;
            booPersonaExistia = true;
        }
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PRESENTADOR, Sentencia::Insertar, p_Datos, true,
                                                     false, e, p_strIdioma)) {
            // A submitter row exists already: it takes these data. A refused rewrite takes the
            // person inserted above with it.
            if (!e.booDuplicada) return false;
            if (!SentenciasRegistro::booEjecutarConexion(strCON_PRESENTADOR, Sentencia::Actualizar, p_Datos,
                                                         true, false, e, p_strIdioma))
                return false;
        }
    } else {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PRESENTADOR, Sentencia::Actualizar, p_Datos, true,
                                                     false, e, p_strIdioma))
            return false;
        // An update that matches no row does not count as an execution error, so the row count is
        // what reveals that no submitter is stored.
        if (e.lngFilas == 0) {
            Informar(ObtenerMensaje(QStringLiteral("CLS"), 20, p_strIdioma), gstrTITULO);
            return false;
        }
    }
    // A person inserted just above already holds these data; the rewrite is for one that was there
    // before.
    if (!p_booAlta || booPersonaExistia) {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Actualizar, p_Datos, true,
                                                     true, e, p_strIdioma))
            return false;
    }
    return trans.booConfirmar();
}

bool clsPresentador::booObtenerRegistros(const Coleccion& p_Presentador, const Coleccion& p_Otros,
                                         Coleccion& p_Registros) {
    return booRegistrosFichero(
        {{p_Presentador, strPRESENTADOR, false}, {p_Otros, QStringLiteral("OTROS"), false}},
        {QStringLiteral("0"), QStringLiteral("6")}, QStringLiteral("(Presentador) ObtenerRegistros"),
        p_Registros);
}

bool clsPresentador::booValidar(Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Presentador) Validar");
    const auto rec = Registro(p_Datos, strPRESENTADOR);
    if (!goValidaciones || !goGestorErrores || !rec) {
        Informar(QStringLiteral("No se puede validar el presentador."), strTitulo);
        return false;
    }
    return booMostrarValidacion(
        [&](ZJ05_GESERR::clsListaErrores& lista) {
            return goValidaciones->booValidarPresentador(*rec, p_strIdioma, lista);
        },
        p_strIdioma, p_strProp);
}

void clsPresentador::Calcular(Coleccion& p_Datos) {
    if (!goGestorObjetos) return;
    // Compared in upper case, so "p" counts as "P". Any other type leaves the contact name as it
    // was typed.
    if (T::UCase(strLeer(strPRESENTADOR, QStringLiteral("TIPO_CONTACTO"), p_Datos)) != u"P") return;
    booAsignar(strPRESENTADOR, QStringLiteral("NOM_CONTACTO"),
               Variante(strLeer(strPRESENTADOR, QStringLiteral("NOMBRE"), p_Datos)), p_Datos);
}

} // namespace PAZ83
