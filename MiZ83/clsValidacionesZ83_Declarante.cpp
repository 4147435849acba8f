// The withholder, its declaration and the submitter: identity, province, telephone, signature,
// the declaration's marks, its monthly amounts and totals, and the submitter's withholders.
#include "FuncConversionYColeccionesPan.h"
#include "NombresObjetos.h"
#include "Texto.h"
#include "clsValFecha.h"
#include "clsValidacionesZ83_Comun.h"
#include "clsgestorObjetos.h"

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace Validaciones;

namespace {


// Divides by the integer 100, so an amount read as 120000 becomes 1200 units. It must be applied
// once per stored amount: a second pass would divide the converted value again.
Moneda Unidades(Moneda p_curCentimos) {
    Moneda r;
    p_curCentimos.booDividir(int64_t{100}, r);
    return r;
}

} // namespace

// Each check runs even when an earlier one failed, so one call gathers the errors of all of them.
// Every nested rule has its own trap in booRegla, so a run-time error in one comes back here as
// false and does not skip the rest.
bool clsValidacionesZ83::booValidarDatosDeclarante(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Datos del Declarante"), [&] {
        bool booBien = booValidarNIF(p_colDatos, p_colErrores, 1);
        // The additional record's own NIF only once the first record's passed.
        if (booBien && !booValidarNIF(p_colDatos, p_colErrores, 8)) booBien = false;
        if (!booValidar_CodigoProvincia(p_colDatos, p_colErrores, kRETENEDOR, QStringLiteral("8")))
            booBien = false;
        if (!booValidarTelefono(kRETENEDOR, p_colDatos, p_colErrores)) booBien = false;
        // This call also composes the signature line in IMP_FIRMA, so it has to run whatever the
        // checks before it returned. Its warning does not make it false; only a run-time error
        // does.
        if (!booValidarFirma(p_colDatos, p_colErrores, QStringLiteral("8"))) booBien = false;
        return booBien;
    });
}

// Accepts each mark either empty or with its one letter, and then refuses the two together.
// Nothing is written to p_colDatos.
bool clsValidacionesZ83::booValidarDatosDeclaracion(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Datos del Declarante"), [&] {
        const QString strComplementaria = strLeer(p_colDatos, kRETENEDOR, QStringLiteral("COMPLEMENTARIA"));
        const QString strSustitutiva = strLeer(p_colDatos, kRETENEDOR, QStringLiteral("SUSTITUTIVA"));
        const QString strDetalle =
            strDetalleNif(strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NIF_RET_1")));
        bool booBien = true;
        // The comparison is exact, so a lower-case "c" is refused just as "X" is.
        if (strComplementaria != u"C" && !strComplementaria.isEmpty()) {
            Grave(QStringLiteral("837"), p_colErrores, strDetalle);
            booBien = false;
        }
        if (strSustitutiva != u"S" && !strSustitutiva.isEmpty()) {
            Grave(QStringLiteral("838"), p_colErrores, strDetalle);
            booBien = false;
        }
        // The pair is judged only when each mark is right by itself: "C" with "S" gives 839, while
        // "X" with "S" gives 837 alone.
        if (booBien && !strComplementaria.isEmpty() && !strSustitutiva.isEmpty()) {
            Grave(QStringLiteral("839"), p_colErrores, strDetalle);
            booBien = false;
        }
        return booBien;
    });
}

// Replaces the two declared totals by their value in units, the payments with their sign applied.
// Run it once per reading of the data: with sign "N", 120000 becomes -1200, and a second run would
// negate and divide that again. The error collection is not used; the only way to false is a
// run-time error.
bool clsValidacionesZ83::booValidarImportesDeclarante(Coleccion& p_colDatos, Coleccion&) {
    return booRegla(QStringLiteral("Validar Datos del Declarante"), [&] {
        const QString strSigno = strLeer(p_colDatos, kDEC_Z83, QStringLiteral("IMP_TOT_PER_SIGNO"));
        Moneda curPercepciones = curLeer(p_colDatos, kDEC_Z83, QStringLiteral("IMP_TOT_PER_IMPORTE"));
        const Moneda curRetenciones = curLeer(p_colDatos, kDEC_Z83, QStringLiteral("IMP_TOT_RET_ING_CUENTA"));
        if (T::UCase(strSigno) == u"N" && !curPercepciones.booNegar(curPercepciones))
            throw ErrorRegla(QStringLiteral("Desbordamiento"));
        // Both amounts were read and the sign applied before this first write, so an error in
        // those steps leaves both fields as they were.
        Escribir(p_colDatos, kDEC_Z83, QStringLiteral("IMP_TOT_PER_IMPORTE"),
                 Variante(Unidades(curPercepciones)));
        Escribir(p_colDatos, kDEC_Z83, QStringLiteral("IMP_TOT_RET_ING_CUENTA"),
                 Variante(Unidades(curRetenciones)));
        return true;
    });
}

// Converts the twelve monthly amounts and TOTAL to units and compares their sum with that total.
// It changes p_colDatos as it goes, so it must run once per reading.
bool clsValidacionesZ83::booValidarDatosAuxiliares(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Datos del Declarante"), [&] {
        const clsLstDescrip* pMeses = pLista(m_Meses);
        // Without the list of months no property name can be formed: the loop is not entered and
        // no amount is changed.
        bool booFallo = pMeses == nullptr;
        Moneda curSuma;
        QString strMes;
        for (int32_t lngMes = 1; lngMes <= 12 && !booFallo; ++lngMes) {
            // A month the list lacks stops the conversion there: the months after it and the total
            // stay in hundredths.
            if (!pMeses->booObtenerDescripcion(strCeros(lngMes, 2), strMes)) booFallo = true;
            // The description in upper case is itself the name of the property read and written
            // below, so the texts of the list must match the property names of kDEC_Z83.
            strMes = T::UCase(strMes);
            if (T::Trim(strMes).isEmpty()) booFallo = true;
            if (booFallo) break;
            const Moneda curMes = Unidades(curLeer(p_colDatos, kDEC_Z83, strMes));
            // The sum is taken in units, the same scale as curTotal below. An overflow stops
            // before this month is written, with the earlier months already converted.
            if (!curSuma.booAcumular(curMes)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
            Escribir(p_colDatos, kDEC_Z83, strMes, Variante(curMes));
        }
        // This false comes without an entry in p_colErrores; the caller learns of it from the
        // return value alone.
        if (booFallo) return false;
        const QString strNif = strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NIF_RET_1"));
        // The declared total is converted from its own field and kept even when it differs from
        // the sum. Twelve months of 10000 add up to 1200, which agrees with a TOTAL of 120000.
        const Moneda curTotal = Unidades(curLeer(p_colDatos, kDEC_Z83, QStringLiteral("TOTAL")));
        Escribir(p_colDatos, kDEC_Z83, QStringLiteral("TOTAL"), Variante(curTotal));
        // A warning of the run as a whole; it does not fail the declaration.
        if (curTotal != curSuma) Aviso(QStringLiteral("940"), 0, QString(), strNif, p_colErrores);
        return true;
    });
}

// Builds the printed signature line from place, day, month and year and stores it in IMP_FIRMA.
// The record type selects the object and is also the suffix of the field names: "8" reads
// FIRMA_DIA_8 from kDEC_Z83, any other value reads from kPRESENTADOR. A bad date gives a warning
// and an empty line, not a failure.
bool clsValidacionesZ83::booValidarFirma(Coleccion& p_colDatos, Coleccion& p_colErrores,
                                         const QString& p_strTipoRegistro) {
    return booRegla(QStringLiteral("Validar Datos del Presentador"), [&] {
        const bool booRetenedor = p_strTipoRegistro == u"8";
        const QString strObjeto = booRetenedor ? kDEC_Z83 : kPRESENTADOR;
        const QString strLugar =
            strLeer(p_colDatos, strObjeto, QStringLiteral("FIRMA_LOC_") + p_strTipoRegistro);
        const int32_t lngDia =
            lngLeer(p_colDatos, strObjeto, QStringLiteral("FIRMA_DIA_") + p_strTipoRegistro);
        const QString strMes =
            strLeer(p_colDatos, strObjeto, QStringLiteral("FIRMA_MES_") + p_strTipoRegistro);
        const int32_t lngAno =
            lngLeer(p_colDatos, strObjeto, QStringLiteral("FIRMA_ANO_") + p_strTipoRegistro);
        // Needed only for the warning. The withholder's NIF lies in kRETENEDOR, although its
        // signature fields are in kDEC_Z83.
        const QString strNif = booRetenedor ? strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NIF_RET_8"))
                                            : strLeer(p_colDatos, kPRESENTADOR, QStringLiteral("NIF_PRE_0"));
        QString strFirma;
        bool booFechaValida = !T::Trim(strMes).isEmpty() && lngAno >= 2005;
        if (booFechaValida) {
            // Only the day and the year reach the validator; the month is checked where it is typed.
            ZJ05_ZERARUVI40::clsValFecha fecha;
            fecha.Formato(ZJ05_ZERARUVI40::tipffDDMMAAAA);
            // The text must follow the DDMMAAAA format set above, hence the leading zeros: day 7
            // of 2005 gives "07012005".
            fecha.strValor(strCeros(lngDia, 2) + QStringLiteral("01") + strCeros(lngAno, 4));
            booFechaValida = fecha.booVal_Correcto();
        }
        if (booFechaValida) {
            // Place "BILBAO", day 7, month "ENERO" and year 2005 give "BILBAO, 07 ENERO 2005"; a
            // blank place drops the comma too.
            strFirma = strCeros(lngDia, 2) + u' ' + strMes + u' ' + strCeros(lngAno, 4);
            if (!T::Trim(strLugar).isEmpty()) strFirma = strLugar + QStringLiteral(", ") + strFirma;
        } else {
            Aviso(QStringLiteral("997"), intNumeroDeclaracion(), strReferencia, strNif, p_colErrores);
        }
        // Written in both cases, so that after a bad date the field holds an empty text and not an
        // earlier line.
        Escribir(p_colDatos, strObjeto, QStringLiteral("IMP_FIRMA"), Variante(strFirma));
        return true;
    });
}

// A wrong number only warns and still returns true. An object other than the submitter or the
// withholder is a run-time error, which booRegla shows and turns into false.
bool clsValidacionesZ83::booValidarTelefono(const QString& p_strObjeto, Coleccion& p_colDatos,
                                            Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Telefono"), [&] {
        const bool booPresentador = p_strObjeto == kPRESENTADOR;
        if (!booPresentador && p_strObjeto != kRETENEDOR)
            throw ErrorRegla(QStringLiteral("Objeto sin teléfono: '") + p_strObjeto + u'\'');
        const QString strPropiedad =
            booPresentador ? QStringLiteral("TEL_PRE_6") : QStringLiteral("TEL_RET_8");
        const QString strTelefono = strLeer(p_colDatos, p_strObjeto, strPropiedad);
        const QString strNif =
            strLeer(p_colDatos, p_strObjeto,
                    booPresentador ? QStringLiteral("NIF_PRE_0") : QStringLiteral("NIF_RET_1"));
        // The required length comes from the object's definition, not from a constant here, so a
        // change of the field's size there changes this rule.
        const int32_t lngLongitud = Objetos().lngNumero(p_strObjeto, strPropiedad);
        if (T::Trim(strTelefono).isEmpty()) return true;
        // The text must fill the field exactly: eight digits in a field of nine give warning 998.
        // A blank telephone has already been accepted above.
        if (ZJ05_GESPAN::FuncConversionYColecciones::booSoloDigitos(strTelefono) &&
            strTelefono.size() == lngLongitud)
            return true;
        Aviso(QStringLiteral("998"), intNumeroDeclaracion(), strReferencia, strNif, p_colErrores);
        return true;
    });
}

// Runs all five checks whatever their results, as the withholder's rule does, and is true only if
// none failed.
bool clsValidacionesZ83::booValidarDatosPresentador(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Datos del Presentador"), [&] {
        bool booBien = booValidarNIF(p_colDatos, p_colErrores, 0);
        if (!booValidarTelefono(kPRESENTADOR, p_colDatos, p_colErrores)) booBien = false;
        if (!booValidarFirma(p_colDatos, p_colErrores, QStringLiteral("6"))) booBien = false;
        if (!booValidarMunicipio(p_colDatos, p_colErrores, kPRESENTADOR, QStringLiteral("6")))
            booBien = false;
        if (!booValidarTotalRetenedores(p_colDatos, p_colErrores)) booBien = false;
        return booBien;
    });
}

bool clsValidacionesZ83::booValidarTotalRetenedores(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Presentador"), [&] {
        // A submitter's record needs two withholders or more: a count of 1 or 0 gives 847, 2
        // passes.
        if (lngLeer(p_colDatos, kPRESENTADOR, QStringLiteral("TOT_RETENEDORES")) >= 2) return true;
        Grave(QStringLiteral("847"), p_colErrores);
        return false;
    });
}

} // namespace ZJMZ8305
