/*
 * Builds a person record, loads it by NIF through the statement DATOS_PERSONA, and copies its
 * values into another object's record. The load works on a fresh record placed in a set under
 * PERSONA. The copy is driven by the property lists and types that goGestorObjetos gives, so
 * matching goes by property name and not by position.
 */
#include "ClsPersona.h"

#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {
const QString strPERSONA = QStringLiteral("PERSONA");
} // namespace

bool ClsPersona::booNUEVO(Coleccion& p_Datos) {
    return booNuevoRegistro(QStringLiteral("PRESENTADOR"), QStringLiteral("Nuevo Persona"), p_Datos);
}

bool ClsPersona::booBAS_MEM(Coleccion& p_Datos, const QString& p_strNif) {
    const QString strTitulo = QStringLiteral("(Persona) BAS->MEM");
    if (!booGestores(strTitulo)) return false;
    booNUEVO(p_Datos);
    // The set takes the record through a shared pointer, so it is moved there and not copied.
    // Until it is moved back below, p_Datos must not be read, and an early return would lose the
    // record.
    auto rec = std::make_shared<Coleccion>(std::move(p_Datos));
    booAsignar(strPERSONA, QStringLiteral("NIF"), Variante(p_strNif), *rec);
    Coleccion set;
    Poner(set, strPERSONA, rec);
    const bool booBien =
        SentenciasRegistro::booCargarConexion(QStringLiteral("DATOS_PERSONA"), set, strTitulo);
    // Done whatever the load returned, so the caller gets the record back on failure too.
    p_Datos = std::move(*rec);
    return booBien;
}

void ClsPersona::TraspasarDatosPersonales(const Coleccion& p_colPersona, Coleccion& p_colDatosPantalla,
                                          const QString& p_strObjeto) {
    const QString strTitulo = QStringLiteral("Traspasar Datos Personales");
    const auto destino = Registro(p_colDatosPantalla, p_strObjeto);
    if (!goGestorObjetos || !destino) {
        Plataforma::MsgBox(QStringLiteral("No hay registro del objeto '") + p_strObjeto +
                               QStringLiteral("' entre los valores."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           strTitulo);
        return;
    }
    Coleccion colDestino, colPersona;
    goGestorObjetos->ObtenerListaPropiedades(p_strObjeto, colDestino);
    goGestorObjetos->ObtenerListaPropiedades(strPERSONA, colPersona);
    // Walks the list of PERSONA, so target properties without a counterpart there keep their
    // values.
    for (const Variante& v : colPersona) {
        const QString strPropiedad = v.strCStr();
        if (!booExistePropiedad(strPropiedad, colDestino)) continue;
        // The type comes from PERSONA, not from the target object; trimming and upper case let "
        // Texto" match TEXTO.
        const QString strTipo = T::UCase(T::Trim(goGestorObjetos->strTipoDato(strPERSONA, strPropiedad)));
        if (strTipo == u"TEXTO") {
            QString s;
            // When the value cannot be recovered, nothing is assigned and the target keeps what it
            // had.
            if (goGestorObjetos->RecuperarValor(strPERSONA, strPropiedad, s, p_colPersona))
                goGestorObjetos->AsignarValor(p_strObjeto, strPropiedad, Variante(s), *destino);
        } else if (strTipo == u"ENTERO") {
            int32_t n = 0;
            if (goGestorObjetos->RecuperarValor(strPERSONA, strPropiedad, n, p_colPersona))
                goGestorObjetos->AsignarValor(p_strObjeto, strPropiedad, Variante(n), *destino);
        } else {
            // Another type shows its name and the loop goes on, so one box appears per such
            // property.
            Plataforma::MsgBox(strTipo, Plataforma::BotonesDialogo::Aceptar,
                               Plataforma::IconoDialogo::Ninguno, QCoreApplication::applicationName());
        }
    }
}

bool ClsPersona::booExistePropiedad(const QString& p_strPropiedad, const Coleccion& p_colLista) const {
    // Normalised once here, and each entry in the loop, so " nif " finds "NIF"; an empty list
    // gives false.
    const QString strBuscada = T::UCase(T::Trim(p_strPropiedad));
    for (const Variante& v : p_colLista)
        if (T::UCase(T::Trim(v.strCStr())) == strBuscada) return true;
    return false;
}

} // namespace PAZ83
