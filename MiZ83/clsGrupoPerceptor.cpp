/*
 * Checks the records "2" of a declaration one at a time and keeps their count and two running
 * sums. booValidar splits the line into colMAO, applies the limits, then the field checks and last
 * the rules that relate fields to each other; a record that passes goes on to
 * booAcumularDatosPerceptor. objDeclaracion must be set beforehand, as the year, the reference and
 * the withholder's NIF come from it. The count and sums are what the declaration compares with its
 * record "8" at the close, so they have to cover the same records that were read.
 */
#include "clsGrupoPerceptor.h"
#include "NombresObjetos.h"

#include "Principal.h"
#include "Variante.h"
#include "clsDeclaracion.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using Principal::booPaso;
using Principal::curSumar;

const QString kTIPO = QStringLiteral("2");

} // namespace

// False when the property cannot be retrieved or its value does not convert; the conversion is not
// tried after a failed retrieval.
bool clsGrupoPerceptor::booLeerImporte(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                                       const Coleccion& p_colPerceptor, const QString& p_strPropiedad,
                                       Moneda& p_curImporte) {
    Variante v{Moneda()};
    return p_objGestor.RecuperarValor(kPERCEPTOR, p_strPropiedad, v, p_colPerceptor) &&
           v.booCCur(p_curImporte);
}

// Failures add up in booError while the checks go on in stages, so one pass reports as many errors
// of the record as it can. A stage that depends on an earlier one is skipped when that one failed.
bool clsGrupoPerceptor::booValidar(const QString& p_strRegistro, Coleccion& p_colErrores) {
    bool booError = false;
    // Hands its argument back, so a result can be recorded and tested in the same expression.
    const auto Fallo = [&](bool booBien) {
        if (!booBien) booError = true;
        return booBien;
    };
    // Null when there is no declaration or no presentation. The first step then fails, but the
    // method goes on so that the record is still counted, which is why the split tests the pointer
    // again.
    clsPresentacion* pres = objDeclaracion ? objDeclaracion->objPresentacion : nullptr;
    Fallo(booPaso(QStringLiteral("Validar Registro de Perceptor"), [&] {
        if (!pres) throw std::runtime_error("El perceptor no tiene declaración.");
        pres->objValidaciones.strReferencia = objDeclaracion->strReferencia();
        return true;
    }));

    const QString strTitulo = QStringLiteral("Validar Registro Perceptor");
    Coleccion colMAO;
    // Filled by booFTO_MAO with the format it recognises. It starts empty, so a line that could
    // not be split never matches kTIPO below.
    QString strFormato;
    const bool booDescompuesto = Fallo(booPaso(strTitulo, [&] {
        if (!pres || !pres->clsProcesadorFicheros) throw std::runtime_error("Sin procesador de registros.");
        return pres->clsProcesadorFicheros->booFTO_MAO(p_strRegistro, colMAO, strFormato);
    }));
    if (booDescompuesto) {
        clsValidacionesZ83& val = pres->objValidaciones;
        // A line of another format has no recipient field: an empty entry stands for them.
        if (!colMAO.booExiste(kPERCEPTOR)) colMAO.booAgregar(Variante(Coleccion::Nueva()), kPERCEPTOR);
        const bool booTopes = Fallo(booPaso(
            strTitulo, [&] { return val.booValidarTopesImportes(kPERCEPTOR, colMAO, kTIPO, p_colErrores); }));
        // The checks from here to the recipient's data are independent: a record with a missing
        // mandatory value and a wrong NIF gets both errors. booError is tested too because the
        // reference step may have failed before the split.
        if (booTopes && !booError && strFormato == kTIPO) {
            Fallo(booPaso(strTitulo, [&] {
                const Variante* v = colMAO.pItem(kPERCEPTOR);
                if (!v || !v->colValor())
                    throw std::runtime_error("El registro no tiene datos del perceptor.");
                return val.booValidarDatosObligatorios(*v->colValor(), p_colErrores, kPERCEPTOR, kTIPO);
            }));
            Fallo(booPaso(strTitulo, [&] {
                return val.booValidar_CodigoProvincia(colMAO, p_colErrores, kPERCEPTOR, kTIPO);
            }));
            Fallo(booPaso(QString(), [&] {
                return val.booValidarModeloEjercicio(objDeclaracion->lngEjercicio(), colMAO, p_colErrores,
                                                     kPERCEPTOR, kTIPO);
            }));
            // The record's NIF_RET_2 must equal the NIF_RET_1 of the withholder's record "1". An
            // absent field gives error 814, the same as a different NIF.
            Fallo(booPaso(QString(), [&] {
                const Variante* v = colMAO.pItem(kPERCEPTOR);
                const Variante* nif =
                    v && v->colValor() ? v->colValor()->pItem(QStringLiteral("NIF_RET_") + kTIPO) : nullptr;
                // Exact: a NIF written with another case or other blanks is another withholder's.
                if (nif && nif->strCStr() == objDeclaracion->strNIFDeclarante()) return true;
                Principal::ColeccionarErrorGrave(*pres, QStringLiteral("814"),
                                                 objDeclaracion->strReferencia(), p_colErrores, QString());
                return false;
            }));
            Fallo(booPaso(QString(),
                          [&] { return val.booValidarDatosPerceptor(colMAO, p_colErrores, kTIPO); }));
            // These rules compare fields with one another, so they wait until the checks above
            // have all passed.
            if (!booError) {
                // All five whatever each gives.
                bool booReglas = true;
                booReglas &=
                    booPaso(QString(), [&] { return val.booValidarSubclaves(colMAO, p_colErrores); });
                booReglas &=
                    booPaso(QString(), [&] { return val.booValidarDiscapacidad(colMAO, p_colErrores); });
                booReglas &=
                    booPaso(QString(), [&] { return val.booValidarClavePercepcion(colMAO, p_colErrores); });
                booReglas &=
                    booPaso(QString(), [&] { return val.booValidarEjDevengo(colMAO, p_colErrores); });
                booReglas &=
                    booPaso(QString(), [&] { return val.booValidar_Importes(colMAO, p_colErrores); });
                Fallo(booReglas);
            }
        }
    }

    // Outside the blocks above, so a rejected record counts as well. With three records of which
    // one fails, the count is 3 and the sums hold the amounts of two.
    ++lngTotalPerceptores;
    // Runs after the rules because they may have written values back into colMAO. If an amount
    // cannot be read here, the record fails although it met the rules, and the sums stay as they
    // were.
    if (!booError && strFormato == kTIPO)
        Fallo(booPaso(QStringLiteral("Acumular Datos del Perceptor"),
                      [&] { return booAcumularDatosPerceptor(colMAO); }));
    return !booError;
}

// Adds the four amounts of an accepted record to the two sums. It uses objDeclaracion and its
// presentation without testing them, because booValidar gets here only when its first step found
// both; a new caller would have to ensure the same.
bool clsGrupoPerceptor::booAcumularDatosPerceptor(const Coleccion& p_colMAO) {
    const clsPresentacion* pres = objDeclaracion->objPresentacion;
    if (!pres->clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
    const Variante* v = p_colMAO.pItem(kPERCEPTOR);
    if (!v || !v->colValor()) throw std::runtime_error("El registro no tiene datos del perceptor.");
    const Coleccion& col = *v->colValor();
    Moneda curPerc, curEsp, curRet, curCuenta;
    const auto& g = *pres->clsGestorObjetos;
    // All four amounts are read before any sum is touched; one unreadable amount ends the step by
    // exception.
    if (!booLeerImporte(g, col, QStringLiteral("IMP_PERC_INT"), curPerc) ||
        !booLeerImporte(g, col, QStringLiteral("VAL_PER_ESP"), curEsp) ||
        !booLeerImporte(g, col, QStringLiteral("RET_PRACT"), curRet) ||
        !booLeerImporte(g, col, QStringLiteral("ING_CUEN_EFECT"), curCuenta))
        throw std::runtime_error("Un importe del perceptor no se puede leer.");
    // Both sums made before either is stored, so a record is summed whole or not at all.
    const Moneda curNuevaPerc = curSumar(curSumar(curTotal_Percepciones, curPerc), curEsp);
    // For example, a total of 100.00 with RET_PRACT 30.00 and ING_CUEN_EFECT 5.00 becomes 135.00.
    const Moneda curNuevaRet = curSumar(curSumar(curTotal_Retenciones, curRet), curCuenta);
    curTotal_Percepciones = curNuevaPerc;
    curTotal_Retenciones = curNuevaRet;
    return true;
}

} // namespace ZJMZ8305
