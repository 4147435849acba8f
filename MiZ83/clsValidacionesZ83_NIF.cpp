// The identity rules: each party's NIF, the copies of a NIF or a name on two records, the
// recipient against its withholder and its payment key, and the words of the names.
#include "AnalisisNif.h"
#include "NombresObjetos.h"
#include "NumeroPalabras.h"
#include "Texto.h"
#include "clsValidacionesZ83_Comun.h"

namespace ZJMZ8305 {

using Plataforma::Coleccion;
namespace T = Plataforma::Texto;
using namespace Validaciones;

namespace {


// The only payment keys under which one of the four accepted legal persons may be a recipient,
// compared as stored.
bool booClaveDeEntidad(const QString& p_strClave) {
    // Built at the first call and reused by the later ones.
    static const QStringList claves = {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"),
                                       QStringLiteral("I"), QStringLiteral("K"), QStringLiteral("L")};
    return claves.contains(p_strClave);
}

} // namespace

// Requires exactly one of the recipient's two NIF fields, then passes that recipient to the
// general NIF rule. The record type given here is only the suffix of the two field names.
bool clsValidacionesZ83::booValidarDatosPerceptor(Coleccion& p_colDatos, Coleccion& p_colErrores,
                                                  const QString& p_strTipoRegistro) {
    return booRegla(QStringLiteral("Validar Datos del Perceptor"), [&] {
        const QString strRep =
            strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("NIF_REP_") + p_strTipoRegistro);
        const QString strPer =
            strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("NIF_PER_") + p_strTipoRegistro);
        // Equal answers mean that both fields are filled or both are blank, and either case is
        // 941. The detail shows strPer, so it has no NIF when both are blank.
        if (T::Trim(strRep).isEmpty() == T::Trim(strPer).isEmpty()) {
            Grave(QStringLiteral("941"), p_colErrores, strDetalleNif(strPer));
            return false;
        }
        return booValidarNIF(p_colDatos, p_colErrores, 2);
    });
}

// Judges one party in steps: loads its fields by record type, tests the NIF, tests the name and
// the recipient's own conditions, and last compares with other fields. An invalid NIF ends the
// rule at once, and a failure in the middle step prevents the comparisons.
bool clsValidacionesZ83::booValidarNIF(Coleccion& p_colDatos, Coleccion& p_colErrores,
                                       int16_t p_intTipoRegistro) {
    return booRegla(QStringLiteral("Validar NIF"), [&] {
        QString strObjeto, strNif, strNombre, strCodigoNoValido;
        switch (p_intTipoRegistro) {
        case 0:
            strObjeto = kPRESENTADOR;
            strNif = strLeer(p_colDatos, strObjeto, QStringLiteral("NIF_PRE_0"));
            strNombre = strLeer(p_colDatos, strObjeto, QStringLiteral("NOMBRE_PRE"));
            strCodigoNoValido = QStringLiteral("811");
            break;
        case 1:
            strObjeto = kRETENEDOR;
            strNif = strLeer(p_colDatos, strObjeto, QStringLiteral("NIF_RET_1"));
            strNombre = strLeer(p_colDatos, strObjeto, QStringLiteral("NOMBRE_RET_1"));
            strCodigoNoValido = QStringLiteral("802");
            break;
        case 8:
            strObjeto = kRETENEDOR;
            strNif = strLeer(p_colDatos, strObjeto, QStringLiteral("NIF_RET_8"));
            strNombre = strLeer(p_colDatos, strObjeto, QStringLiteral("NOMBRE_RET_8"));
            strCodigoNoValido = QStringLiteral("833");
            break;
        case 2:
            strObjeto = kPERCEPTOR;
            // The recipient has no single fixed field here; strNifPerceptor supplies the NIF, as
            // it does for the details of the amounts rule.
            strNif = strNifPerceptor(p_colDatos);
            strNombre = strLeer(p_colDatos, strObjeto, QStringLiteral("NOM_PER_2"));
            strCodigoNoValido = QStringLiteral("810");
            break;
        default:
            // booRegla shows this text and returns false, with no entry in p_colErrores.
            throw ErrorRegla(QStringLiteral("Tipo de registro desconocido: ") +
                             QString::number(p_intTipoRegistro));
        }

        // Validity: a valid NIF of a natural or a legal person; nothing else is judged without one.
        const ZJ05_GesVal::ResumenNif nif = ZJ05_GesVal::AnalizarNif(strNif);
        const QString strDetalle = strDetalleNif(nif.strNormalizado);
        if (!nif.booCorrecto || !(nif.booPF || nif.booPJ)) {
            Grave(strCodigoNoValido, p_colErrores, strDetalle);
            return false;
        }
        bool booBien = true;
        // Records the error without leaving the rule, so several can be gathered, such as 995 and
        // 012 for one recipient.
        const auto Fallo = [&](const char* szCodigo, const QString& p_strDetalle) {
            Grave(QLatin1String(szCodigo), p_colErrores, p_strDetalle);
            booBien = false;
        };

        // Filled for record type 2 alone; declared out here because the key and the withholder's
        // NIF are needed again in the comparisons.
        QString strClave, strNifRetenedor;
        if (p_intTipoRegistro == 2) {
            strClave = strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("CLAVE_PER"));
            strNifRetenedor = strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("NIF_RET_2"));
            // Nobody may be the recipient of its own withholding. The stored texts are compared
            // without outer blanks, not in normalized form.
            if (T::Trim(strNif) == T::Trim(strNifRetenedor)) Fallo("995", strDetalle);
        }
        if (nif.booPF) {
            // A name of two words is enough for a foreigner's NIF and gives 012 for any other
            // natural person, who needs three. The names of legal persons are not counted.
            const int16_t intPalabras = ZJM05_GESMI::ObtenerNumeroPalabras(strNombre);
            if (nif.booExtranjero) {
                if (intPalabras < 2) Fallo("013", strDetalle);
            } else if (intPalabras < 3) {
                Fallo("012", strDetalle);
            }
        } else if (p_intTipoRegistro == 2) {
            // A legal person can be a recipient only if it is one of the accepted entities, and
            // then only under certain keys. The key is tested second, so a single one of the two
            // codes appears.
            if (!nif.booEntidad)
                Fallo("810", strDetalle);
            else if (!booClaveDeEntidad(strClave))
                Fallo("944", strDetalle);
        }
        if (!booBien) return false;

        // The cross-checks, only for a NIF that passed everything above.
        switch (p_intTipoRegistro) {
        case 0: {
            // The submitter's two records must carry the same NIF. If they differ, the break
            // leaves the switch and the contact's name is not examined.
            const QString strNif0 = strLeer(p_colDatos, kPRESENTADOR, QStringLiteral("NIF_PRE_0"));
            if (strNif0 != strLeer(p_colDatos, kPRESENTADOR, QStringLiteral("NIF_PRE_6"))) {
                Fallo("811", strDetalleNif(strNif0));
                break;
            }
            if (ZJM05_GESMI::ObtenerNumeroPalabras(
                    strLeer(p_colDatos, kPRESENTADOR, QStringLiteral("NOM_CONTACTO"))) < 2)
                Fallo("014", strDetalleNif(strNif0));
            break;
        }
        case 1: {
            // Here both comparisons are made, so a different NIF and a different name are reported
            // together as 833 and 832.
            const QString strNif1 = strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NIF_RET_1"));
            if (strNif1 != strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NIF_RET_8")))
                Fallo("833", strDetalleNif(strNif1));
            if (strNombre != strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NOMBRE_RET_8")))
                Fallo("832", strDetalleNif(strNif1));
            break;
        }
        case 2: {
            const QString strClaveRecortada = T::Trim(strClave);
            // Key C, or key B with subkey 1, requires a public body as withholder. SUBCLAVE is
            // read only when the key is B.
            const bool booOrganismoExigido =
                strClaveRecortada == u"C" ||
                (strClaveRecortada == u"B" &&
                 lngLeer(p_colDatos, kPERCEPTOR, QStringLiteral("SUBCLAVE")) == 1);
            if (booOrganismoExigido) {
                const ZJ05_GesVal::ResumenNif retenedor = ZJ05_GesVal::AnalizarNif(strNifRetenedor);
                // An incorrect withholder's NIF gives no 943, since nothing can be told of its
                // kind; record type 1 reports it as 802.
                if (retenedor.booCorrecto && !retenedor.booOrganismo)
                    Fallo("943", strDetalleNif(strNifRetenedor));
            }
            break;
        }
        case 8:
            // The withholder's contact is read with record type 8, which booValidarDatosDeclarante
            // requests only after type 1 has passed.
            if (ZJM05_GESMI::ObtenerNumeroPalabras(
                    strLeer(p_colDatos, kRETENEDOR, QStringLiteral("NOM_CONTACTO"))) < 2)
                Fallo("014", strDetalleNif(strNif));
            break;
        }
        return booBien;
    });
}

} // namespace ZJMZ8305
