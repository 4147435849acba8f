/*
 * Loads a declaration's records "1" and "8" into colValores and checks them. A record is stored,
 * split into field texts in colMAO, checked against the amount limits, converted into "RETENEDOR"
 * and "DEC_Z83", marked, and then validated from the converted values. The record "1" has to come
 * first because it creates the two value objects that the "8" goes on filling. The rules on the
 * whole declaration wait for the "8", when the values of both records are there. The steps share
 * the presentation's objValidaciones, whose strReferencia is set before the rules run.
 */
#include "clsDeclarante.h"
#include "NombresObjetos.h"

#include "FuncionesEspecialesObjetos.h"
#include "Principal.h"
#include "Variante.h"
#include "clsDeclaracion.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorParametros.h"
#include "clsMarcasEspeciales.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace FEO = FuncionesEspecialesObjetos;

namespace {

using FuncionesEspecialesObjetos::colRegistroExigido;

using Principal::booPaso;

const QString kTITULO = QStringLiteral("Cargar Registro");

// Checks the presentation and the two services that the loading needs before handing out the
// reference. It throws when one is missing, so it is called from inside a booPaso step. The
// parameter manager is not covered: booEstablecerMarca tests that one itself.
clsPresentacion& Presentacion(const clsDeclaracion& p_Declaracion) {
    if (!p_Declaracion.objPresentacion || !p_Declaracion.objPresentacion->clsGestorObjetos ||
        !p_Declaracion.objPresentacion->clsProcesadorFicheros)
        throw std::runtime_error("La declaración no tiene los servicios de la presentación.");
    return *p_Declaracion.objPresentacion;
}

} // namespace

// Runs the loading as a chain of steps over one error flag. The two count checks both run, so 805
// and 804 can come out together; from the storing of the line to the conversion, a failed step
// skips what follows. Any type other than "1" takes the path of the additional record.
bool clsDeclarante::booCargarRegistro(clsDeclaracion& p_Declaracion, const QString& p_strRegistro,
                                      Coleccion& p_colErrores, const QString& p_strTipo,
                                      bool& p_booDatosObligatoriosOK) {
    bool booError = false;
    // The flag is set here and never cleared, so a later success cannot hide an earlier failure.
    const auto Paso = [&](const QString& strTitulo, const std::function<bool()>& fn) {
        if (!booPaso(strTitulo, fn)) booError = true;
    };
    const bool booUno = p_strTipo == u"1";
    // Lines that must already be stored: none for a "1", one for the others. A second "1" finds 1
    // instead of 0, and an "8" with no "1" before it finds 0 instead of 1; both give error 804.
    int intEsperados = 1;
    if (booUno) {
        intEsperados = 0;
        // A failure has told its own box; the conversions below then fail.
        booPaso(kTITULO, [&] {
            const auto& g = *Presentacion(p_Declaracion).clsGestorObjetos;
            FEO::booAgregarObjeto(g, kRETENEDOR, colValores);
            FEO::booAgregarObjeto(g, kDEC_Z83, colValores);
            return true;
        });
    }
    Paso(kTITULO, [&] {
        clsPresentacion& pres = Presentacion(p_Declaracion);
        // The presenter's records are accepted when there are none or both; a count of 1, for
        // example, gives 805.
        const int32_t n = pres.objPresentador.colRegistros.Count();
        if (n == 0 || n == 2) return true;
        Principal::ColeccionarErrorGrave(pres, QStringLiteral("805"), p_Declaracion.strReferencia(),
                                         p_colErrores, QString());
        return false;
    });
    Paso(kTITULO, [&] {
        if (colRegistros.Count() == intEsperados) return true;
        Principal::ColeccionarErrorGrave(Presentacion(p_Declaracion), QStringLiteral("804"),
                                         p_Declaracion.strReferencia(), p_colErrores, QString());
        return false;
    });
    // Stored before it is split and checked, so a line that fails further down still counts in
    // colRegistros for the next record's 804 check.
    if (!booError) Paso(kTITULO, [&] { return colRegistros.booAgregar(Variante(p_strRegistro)); });

    Coleccion colMAO;
    if (!booError)
        Paso(kTITULO, [&] {
            // booFTO_MAO can write to this argument, as the recipients' code relies on, so it gets
            // a copy of the type.
            QString strFormato = p_strTipo;
            return Presentacion(p_Declaracion)
                .clsProcesadorFicheros->booFTO_MAO(p_strRegistro, colMAO, strFormato);
        });
    if (!booError)
        Paso(kTITULO, [&] {
            clsPresentacion& pres = Presentacion(p_Declaracion);
            // The reference the limit errors will carry: the presentation's for a "1", and for the
            // others the record's own REF_8, taken from the split fields because the conversion
            // comes later. It is empty when the field is absent.
            QString strRef = pres.strReferencia();
            if (!booUno) {
                const Variante* ret = colMAO.pItem(kRETENEDOR);
                const Variante* ref =
                    ret && ret->colValor() ? ret->colValor()->pItem(QStringLiteral("REF_8")) : nullptr;
                strRef = ref ? ref->strCStr() : QString();
            }
            pres.objValidaciones.strReferencia = strRef;
            // A record "1" has no field of the summary: an empty entry stands for them.
            if (!colMAO.booExiste(kDEC_Z83)) colMAO.booAgregar(Variante(Coleccion::Nueva()), kDEC_Z83);
            // Limits are checked on the field texts, before the conversion: a record that exceeds
            // them leaves colValores as it was.
            return pres.objValidaciones.booValidarTopesImportes(kDEC_Z83, colMAO, p_strTipo, p_colErrores);
        });
    if (!booError) {
        Paso(kTITULO, [&] {
            const auto& g = *Presentacion(p_Declaracion).clsGestorObjetos;
            // Both results are taken before they are combined, so a failure in "RETENEDOR" does
            // not keep "DEC_Z83" from being converted.
            const bool booRet = FEO::booMAO_MEM(g, colMAO, colValores, kRETENEDOR);
            const bool booDec = FEO::booMAO_MEM(g, colMAO, colValores, kDEC_Z83);
            return booRet && booDec;
        });
        // The mark whatever the conversions gave.
        Paso(kTITULO, [&] { return booEstablecerMarca(p_Declaracion); });
    }
    colMAO.Vaciar();

    if (!booError) {
        ValidarObligatorios(p_Declaracion, p_colErrores, p_strTipo, p_booDatosObligatoriosOK);
        Paso(kTITULO, [&] {
            return Presentacion(p_Declaracion)
                .objValidaciones.booValidarModeloEjercicio(p_Declaracion.lngEjercicio(), colValores,
                                                           p_colErrores, kRETENEDOR, p_strTipo);
        });
        // These rules need the values of both records. A failure in the first does not stop
        // booValidarDeclarante, so the user gets the errors of both groups in one pass.
        if (!booUno) {
            Paso(QStringLiteral("Validar Declarante"), [&] {
                clsPresentacion& pres = Presentacion(p_Declaracion);
                pres.objValidaciones.strReferencia = p_Declaracion.strReferencia();
                return pres.objValidaciones.booValidarDatosDeclarante(colValores, p_colErrores);
            });
            if (!booValidarDeclarante(p_Declaracion, p_colErrores)) booError = true;
        }
    }

    // Assigned on each load, so a "1" puts it back to false. An "8" that merely lacks a mandatory
    // value still sets it to true, since that is told through p_booDatosObligatoriosOK.
    booAdicionalCargado = !booError && p_strTipo == u"8";
    return !booError;
}

// Works out the statistical mark from the withholder's NIF, the parameters and the import marks,
// and writes it into "RETENEDOR". It must follow the conversion, which puts NIF_RET_1 there.
// Without a list of import marks the NIF counts as unmarked.
bool clsDeclarante::booEstablecerMarca(clsDeclaracion& p_Declaracion) {
    clsPresentacion& pres = Presentacion(p_Declaracion);
    if (!pres.clsGestorParametros) throw std::runtime_error("Sin gestor de parámetros.");
    const auto& g = *pres.clsGestorObjetos;
    const auto col = colRegistroExigido(colValores, kRETENEDOR);
    QString strNif;
    g.RecuperarValor(kRETENEDOR, QStringLiteral("NIF_RET_1"), strNif, *col);
    const clsGestorMarImpMI* marcas = Principal::MarcasImportacion();
    const bool booMarcado = marcas && marcas->booMarcado(strNif);
    const QString strMarca = ZJM05_GESMI::clsMarcasEspeciales().strMarcaEstadistica(
        pres.clsGestorParametros->BooQvs(),
        pres.clsGestorParametros->strParametro(QStringLiteral("TIPO_ORIGEN")), booMarcado);
    return g.AsignarValor(kRETENEDOR, QStringLiteral("MARCA_ESTADISTICA"), Variante(strMarca), *col);
}

// Checks the mandatory values of both objects, the second even when the first fails, so that all
// the missing ones are reported together.
void clsDeclarante::ValidarObligatorios(clsDeclaracion& p_Declaracion, Coleccion& p_colErrores,
                                        const QString& p_strTipo, bool& p_booDatosObligatoriosOK) {
    // Its outcome stops the reading through the flag, not through the loading's result.
    const bool booBien = booPaso(QStringLiteral("Validar Obligatorios"), [&] {
        clsValidacionesZ83& val = Presentacion(p_Declaracion).objValidaciones;
        const bool booRet = val.booValidarDatosObligatorios(*colRegistroExigido(colValores, kRETENEDOR),
                                                            p_colErrores, kRETENEDOR, p_strTipo);
        const bool booDec =
            val.booValidarDatosObligatorios(*colRegistroExigido(colValores, kDEC_Z83), p_colErrores, kDEC_Z83, p_strTipo);
        return booRet && booDec;
    });
    if (!booBien) p_booDatosObligatoriosOK = false;
}

// Runs the rules on the declaration's data, the auxiliary data and the withholder's amounts. The
// first step obtains the validator, and without it the method returns at once because the others
// would use a null pointer.
bool clsDeclarante::booValidarDeclarante(clsDeclaracion& p_Declaracion, Coleccion& p_colErrores) {
    const QString strTitulo = QStringLiteral("Validar Declarante");
    clsValidacionesZ83* val = nullptr;
    if (!booPaso(strTitulo, [&] {
            clsPresentacion& pres = Presentacion(p_Declaracion);
            pres.objValidaciones.strReferencia = p_Declaracion.strReferencia();
            val = &pres.objValidaciones;
            return true;
        }))
        return false;
    // With &= the right side is evaluated even after a false, so the three groups all report; &&
    // would stop at the first failure.
    bool booBien = true;
    booBien &= booPaso(strTitulo, [&] { return val->booValidarDatosDeclaracion(colValores, p_colErrores); });
    booBien &= booPaso(strTitulo, [&] { return val->booValidarDatosAuxiliares(colValores, p_colErrores); });
    booBien &=
        booPaso(strTitulo, [&] { return val->booValidarImportesDeclarante(colValores, p_colErrores); });
    return booBien;
}

} // namespace ZJMZ8305
