/*
 * Loads the submitter's records: each one is checked for its turn, stored, split into values and
 * validated. booCargarRegistro leads the way and uses booGuardarRegistro, which stamps a type "0"
 * record before storing it, so the values are read from the stamped text. Both work with the
 * services of the presentation they are given, and they turn exceptions into a message and false.
 */
#include "clsPresentador.h"
#include "NombresObjetos.h"

#include "FuncionesEspecialesObjetos.h"
#include "Principal.h"
#include "Variante.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"

#include <exception>
#include <stdexcept>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {


// Called first by both methods, which then use the two services without looking at them again.
void Servicios(const clsPresentacion& p_Presentacion) {
    if (!p_Presentacion.clsProcesadorFicheros || !p_Presentacion.clsGestorObjetos)
        throw std::runtime_error("La presentación no tiene sus servicios.");
}

} // namespace

bool clsPresentador::booCargarRegistro(clsPresentacion& p_Presentacion, const QString& p_strRegistro,
                                       Coleccion& p_colErrores, const QString& p_strTipo,
                                       bool& p_booDatosObligatoriosOK) {
    bool booError = false;
    try {
        Servicios(p_Presentacion);
        // A type "6" record must find exactly one stored before it, and any other type none. A
        // repeated or misplaced record gets error 805 and is neither stored nor read.
        const int32_t lngEsperados = p_strTipo == u"6" ? 1 : 0;
        if (colRegistros.Count() != lngEsperados) {
            booError = true;
            Principal::ColeccionarErrorGrave(p_Presentacion, QStringLiteral("805"),
                                             p_Presentacion.strReferencia(), p_colErrores, QString());
        }
        // A copy, because the stamping changes the text and the caller's record is const.
        QString strRegistro = p_strRegistro;
        // A stamp that failed does not refuse the record: the submitter's values are still read.
        if (!booError) booGuardarRegistro(p_Presentacion, strRegistro, p_strTipo);
        Coleccion colMAO;
        if (!booError) {
            QString strFormato = p_strTipo;
            if (!p_Presentacion.clsProcesadorFicheros->booFTO_MAO(strRegistro, colMAO, strFormato))
                booError = true;
        }
        if (!booError && !FuncionesEspecialesObjetos::booMAO_MEM(*p_Presentacion.clsGestorObjetos, colMAO,
                                                                 colValores, kPRESENTADOR))
            booError = true;
        if (!booError) {
            clsValidacionesZ83& val = p_Presentacion.objValidaciones;
            // The errors that the validations collect need the reference, so it is set before the
            // first of them.
            val.strReferencia = p_Presentacion.strReferencia();
            try {
                // Missing mandatory data lowers the caller's flag but does not make the load fail.
                // The flag is never set to true here, so the caller must start it at true.
                if (!val.booValidarDatosObligatorios(
                        *FuncionesEspecialesObjetos::colRegistroExigido(colValores, kPRESENTADOR), p_colErrores,
                        kPRESENTADOR, p_strTipo))
                    p_booDatosObligatoriosOK = false;
            } catch (const std::exception& e) {
                Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Cargar Registro"));
                p_booDatosObligatoriosOK = false;
            }
            // This check and the next ones all run even if one fails, so the user gets all their
            // errors at once.
            if (!val.booValidarModeloEjercicio(p_Presentacion.lngEjercicio(), colValores, p_colErrores,
                                               kPRESENTADOR, p_strTipo))
                booError = true;
            if (!val.booValidar_CodigoProvincia(colValores, p_colErrores, kPRESENTADOR, p_strTipo))
                booError = true;
            if (p_strTipo == u"6" && !val.booValidarDatosPresentador(colValores, p_colErrores))
                booError = true;
        }
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Cargar Registro"));
        booError = true;
    }
    return !booError;
}

// Changes p_strRegistro in place, so the caller goes on with the stamped text.
bool clsPresentador::booGuardarRegistro(clsPresentacion& p_Presentacion, QString& p_strRegistro,
                                        const QString& p_strTipo) {
    bool booError = false;
    try {
        Servicios(p_Presentacion);
        if (p_strTipo == u"0") {
            const auto& proc = *p_Presentacion.clsProcesadorFicheros;
            if (!proc.booFTO_AsignarValor(p_strRegistro, QStringLiteral("D"), QStringLiteral("SOPORTE"),
                                          QString(), 0))
                booError = true;
            if (!proc.booFTO_AsignarValor(p_strRegistro, p_Presentacion.strSelloDigital,
                                          QStringLiteral("SELLO"), QString(), 0))
                booError = true;
        }
        // Reached even when a stamp failed: the record is stored anyway and the result is false.
        colRegistros.booAgregar(Variante(p_strRegistro));
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Guardar registro"));
        booError = true;
    }
    return !booError;
}

} // namespace ZJMZ8305
