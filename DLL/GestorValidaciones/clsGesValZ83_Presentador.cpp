// The submitter's and the withholder's records.
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
namespace T = Plataforma::Texto;

namespace {

// The shared rules take one of these titles as a parameter, so that a failure to get a list names
// the record being checked.
const QString strTIT_PRESENTADOR = QStringLiteral("Validar Presentador");
const QString strTIT_RETENEDOR = QStringLiteral("Validar Retenedor");

const QString strNIF = QStringLiteral("NIF");
const QString strNOMBRE = QStringLiteral("NOMBRE");
const QString strSIGLAS = QStringLiteral("SIGLAS");
const QString strVIA = QStringLiteral("VIA");
const QString strNUMERO = QStringLiteral("NUMERO");
const QString strLETRA = QStringLiteral("LETRA");
const QString strESCALERA = QStringLiteral("ESCALERA");
const QString strPISO = QStringLiteral("PISO");
const QString strMANO = QStringLiteral("MANO");
const QString strPROVINCIA = QStringLiteral("PROVINCIA");
const QString strMUNICIPIO = QStringLiteral("MUNICIPIO");
const QString strPROVINCIA_COD = QStringLiteral("PROVINCIA_COD");
const QString strCAMPO_CP = QStringLiteral("CP");
const QString strNOM_CONTACTO = QStringLiteral("NOM_CONTACTO");
const QString strTEL_CONTACTO = QStringLiteral("TEL_CONTACTO");
const QString strNIFREPRESENTK4R = QStringLiteral("NIFREPRESENTK4R");
const QString strNOMBREREPRESENTK4R = QStringLiteral("NOMBREREPRESENTK4R");
// The name of the list asked of colLista, not of a field: the record's field is PROVINCIA, in the
// singular.
const QString strPROVINCIAS = QStringLiteral("PROVINCIAS");

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules shared by both records

bool clsGesValZ83::booValidarSiglasDireccion(const QString& p_strObjeto, const QString& p_strSiglas,
                                             const QString& p_strTitulo,
                                             ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // A blank passes here. Whether the street type may be missing depends on the rest of the
    // address, which the two callers judge by different rules.
    if (Util::booEnBlanco(p_strSiglas)) return true;
    const auto colSiglas = colLista(QStringLiteral("SIGLAS"), p_strTitulo);
    // Without the list the text cannot be judged. The record fails, but no error is put on the
    // field.
    if (!colSiglas) return false;
    if (booValidarSiglas(*colSiglas, p_strSiglas)) return true;
    AgregarError(p_objListaErrores, 64, p_strObjeto, strSIGLAS);
    return false;
}

// Looks the description up in the province list, which gives its code, and then compares that code
// with the one in the record. Either mismatch ends in a single error 64 on PROVINCIA.
bool clsGesValZ83::booValidarProvinciaDireccion(const QString& p_strObjeto, const QString& p_strProvincia,
                                                const QString& p_strProvinciaCod, const QString& p_strIdioma,
                                                const QString& p_strTitulo,
                                                ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    if (Util::booEnBlanco(p_strProvincia)) return true;
    const auto colProvincias = colLista(strPROVINCIAS, p_strTitulo);
    if (!colProvincias) return false;
    // A copy: the record keeps the text as the user typed it.
    QString strProvincia = p_strProvincia;
    bool booCorrecta = false;
    int32_t lngCodigo = 0;
    // With false as the last argument the search goes by the description, and lngCodigo receives
    // the code found.
    bool booBien =
        booValidarProvincia(*colProvincias, strProvincia, booCorrecta, p_strIdioma, lngCodigo, false);
    // The file carries the code: a description of another province than the code's is wrong. No
    // code, or one the list lacks (its own error on PROVINCIA_COD), leaves the description alone.
    const double dblCodigo = Util::dblValorNumerico(p_strProvinciaCod);
    // Take a description whose code is 28 beside a record code of 08: 8 lies between 0 and 100 and
    // differs from 28, so 8 is looked up in turn. If the list knows it, the two contradict each
    // other and the description is refused. With 28 in both places the block is skipped.
    if (booBien && dblCodigo > 0 && dblCodigo < 100 && dblCodigo != lngCodigo) {
        QString strOtra;
        bool booConocido = false;
        int32_t lngCodigoDado = static_cast<int32_t>(dblCodigo);
        // The range test above keeps the cast within int32_t. A value with decimals, such as 8.5,
        // becomes 8 and no longer equals itself, so it is not looked up. The true argument makes
        // the search go by code.
        if (static_cast<double>(lngCodigoDado) == dblCodigo &&
            booValidarProvincia(*colProvincias, strOtra, booConocido, p_strIdioma, lngCodigoDado, true))
            booBien = false;
    }
    if (booBien) return true;
    AgregarError(p_objListaErrores, 64, p_strObjeto, strPROVINCIA);
    return false;
}

// Accepts a code whose province is in the list, and answers an unknown one with 91. The
// description check relies on this error, since it passes over codes that the list lacks.
bool clsGesValZ83::booValidarProvinciaCod(const QString& p_strObjeto, const QString& p_strProvinciaCod,
                                          const QString& p_strTitulo,
                                          ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // 00 and blank stand for no province.
    if (Util::dblValorNumerico(p_strProvinciaCod) == 0) return true;
    const auto colProvincias = colLista(strPROVINCIAS, p_strTitulo);
    if (!colProvincias) return false;
    bool booCorrecta = false;
    // Must start at 0: booValidarCodigoPostal writes it just when the province is found, and reads
    // it again for its result.
    int32_t lngCodigo = 0;
    if (booValidarCodigoPostal(*colProvincias, p_strProvinciaCod, booCorrecta, lngCodigo)) return true;
    AgregarError(p_objListaErrores, 91, p_strObjeto, strPROVINCIA_COD);
    return false;
}

// Brings the postal code to five characters, demands digits and then looks up the province of the
// first two. Errors differ by step: 88 for the form, 87 for the province.
bool clsGesValZ83::booValidarCPDireccion(const QString& p_strObjeto, const QString& p_strCP,
                                         bool p_booRechazar98, const QString& p_strTitulo,
                                         ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    QString strCP = T::Trim(p_strCP);
    if (strCP.isEmpty()) return true;
    // Restores leading zeros lost when the code was kept as a number: 8001 becomes 08001, province
    // 8. Without the padding its first two characters would read as province 80. A lone 1 becomes
    // 00001, whose prefix 0 is refused with 87.
    if (strCP.size() < 5) strCP = T::String(5 - static_cast<int32_t>(strCP.size()), u'0') + strCP;
    // Digits only: a sign, a decimal point or an exponent make a number but no postal code.
    if (!Util::booSoloDigitos(strCP)) {
        AgregarError(p_objListaErrores, 88, p_strObjeto, strCAMPO_CP);
        return false;
    }
    const auto colProvincias = colLista(strPROVINCIAS, p_strTitulo);
    if (!colProvincias) return false;
    bool booCorrecta = false;
    int32_t lngCodigo = 0;
    // Province 98 has to be found first, and is then refused if the caller asks for it. The
    // submitter passes true and the withholder false.
    if (!booValidarCodigoPostal(*colProvincias, strCP, booCorrecta, lngCodigo) ||
        (p_booRechazar98 && lngCodigo == 98)) {
        AgregarError(p_objListaErrores, 87, p_strObjeto, strCAMPO_CP);
        return false;
    }
    return true;
}

bool clsGesValZ83::booValidarTelefonoContacto(const QString& p_strObjeto, const QString& p_strTelefono,
                                              ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    QString strTelefono = p_strTelefono;
    if (!booValidarTelefono(strTelefono)) {
        AgregarError(p_objListaErrores, 64, p_strObjeto, strTEL_CONTACTO);
        return false;
    }
    // Nine zeros get their own code, 62. The test comes after the form check and that one returns
    // on failure, so a telephone gives at most one error.
    if (strTelefono == QLatin1String("000000000")) {
        AgregarError(p_objListaErrores, 62, p_strObjeto, strTEL_CONTACTO);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Submitter

bool clsGesValZ83::booValidarPresentador(const Coleccion& p_Presentador, const QString& p_strIdioma,
                                         ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const QString& o = m_strOBJ_PRESENTADOR;
    const Coleccion& r = p_Presentador;
    // The fields are read up front because several rules combine them: street type, street and
    // number, or the two province fields.
    const QString strNif = strLeer(o, strNIF, r);
    const QString strNombre = strLeer(o, strNOMBRE, r);
    const QString strSiglas = strLeer(o, strSIGLAS, r);
    const QString strVia = strLeer(o, strVIA, r);
    const int32_t lngNumero = lngLeer(o, strNUMERO, r);
    const QString strProvincia = strLeer(o, strPROVINCIA, r);
    const QString strProvinciaCod = strLeer(o, strPROVINCIA_COD, r);
    const QString strCP = strLeer(o, strCAMPO_CP, r);
    const QString strNomContacto = strLeer(o, strNOM_CONTACTO, r);
    const QString strTelContacto = strLeer(o, strTEL_CONTACTO, r);

    bool booFallo = false;
    // For the checks that answer just yes or no: it adds the error and marks the failure in one
    // step. Checks that receive p_objListaErrores add their own errors, so their callers set
    // booFallo alone.
    auto Agregar = [&](int32_t lngCodigo, const QString& strCampo) {
        AgregarError(p_objListaErrores, lngCodigo, o, strCampo);
        booFallo = true;
    };

    if (!booValidarCamposObligatorios(o, r, p_objListaErrores)) booFallo = true;
    if (!booValidarTextosFichero(o, r, p_objListaErrores)) booFallo = true;
    if (!booValidarNif(strNif)) Agregar(2, strNIF);
    if (!booValidarNombre(strNif, strNombre, o, strNOMBRE, p_objListaErrores)) booFallo = true;
    if (!booValidarSiglasDireccion(o, strSiglas, strTIT_PRESENTADOR, p_objListaErrores)) booFallo = true;

    // Street type and street go together, and a number needs both.
    const bool booSinSiglas = Util::booEnBlanco(strSiglas);
    const bool booSinVia = Util::booEnBlanco(strVia);
    // A street without its type puts 86 on SIGLAS, and a type without its street puts it on VIA.
    // When both are blank neither line acts, and the submitter may leave the street out.
    if (!booSinVia && booSinSiglas) Agregar(86, strSIGLAS);
    if (!booSinSiglas && booSinVia) Agregar(86, strVIA);
    // Zero stands for no number. With number 12 and both texts blank, the two lines above stay
    // silent and this block puts 86 on VIA.
    if (lngNumero != 0) {
        if (booSinVia)
            Agregar(86, strVIA);
        else if (booSinSiglas)
            Agregar(86, strSIGLAS);
    }

    // The description check receives the code as well, to detect a contradiction; the code's own
    // validity is judged by the next call.
    if (!booValidarProvinciaDireccion(o, strProvincia, strProvinciaCod, p_strIdioma, strTIT_PRESENTADOR,
                                      p_objListaErrores))
        booFallo = true;
    if (!booValidarProvinciaCod(o, strProvinciaCod, strTIT_PRESENTADOR, p_objListaErrores)) booFallo = true;
    // The submitter files from Spain: a postal code of province 98 (abroad) is refused.
    if (!booValidarCPDireccion(o, strCP, true, strTIT_PRESENTADOR, p_objListaErrores)) booFallo = true;

    // The contact's name is checked once its type is accepted, so a wrong type gives 7 without a
    // second error from the name. P is the submitter's value; the withholder's check passes R and
    // uses 8.
    if (!booValidarTipoContacto(r, QStringLiteral("P"), o))
        Agregar(7, strNOM_CONTACTO);
    else if (!booValidarNombreContacto(strNomContacto, o, p_objListaErrores))
        booFallo = true;

    if (!booValidarTelefonoContacto(o, strTelContacto, p_objListaErrores)) booFallo = true;
    // No check above returns early, so false may stand for several errors, or for a failure that
    // left nothing in the list.
    return !booFallo;
}

// ---------------------------------------------------------------------------------------------
// Withholder

bool clsGesValZ83::booValidarRetenedor(const Coleccion& p_Retenedor, const QString& p_strIdioma,
                                       ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // Follows the order of the submitter's check, with three differences: the address is required
    // as a whole or not at all, province 98 is accepted in the postal code, and a representative
    // is checked at the end.
    const QString& o = m_strOBJ_RETENEDOR;
    const Coleccion& r = p_Retenedor;
    const QString strNif = strLeer(o, strNIF, r);
    const QString strNombre = strLeer(o, strNOMBRE, r);
    const QString strSiglas = strLeer(o, strSIGLAS, r);
    const QString strVia = strLeer(o, strVIA, r);
    const int32_t lngNumero = lngLeer(o, strNUMERO, r);
    const QString strLetra = strLeer(o, strLETRA, r);
    const QString strEscalera = strLeer(o, strESCALERA, r);
    const QString strPiso = strLeer(o, strPISO, r);
    const QString strMano = strLeer(o, strMANO, r);
    const QString strProvincia = strLeer(o, strPROVINCIA, r);
    const QString strMunicipio = strLeer(o, strMUNICIPIO, r);
    const QString strProvinciaCod = strLeer(o, strPROVINCIA_COD, r);
    const QString strCP = strLeer(o, strCAMPO_CP, r);
    const QString strNomContacto = strLeer(o, strNOM_CONTACTO, r);
    const QString strTelContacto = strLeer(o, strTEL_CONTACTO, r);

    bool booFallo = false;
    // Used where the check leaves the error to its caller. Adding the error without setting
    // booFallo would let a refused record return true.
    auto Agregar = [&](int32_t lngCodigo, const QString& strCampo) {
        AgregarError(p_objListaErrores, lngCodigo, o, strCampo);
        booFallo = true;
    };

    if (!booValidarCamposObligatorios(o, r, p_objListaErrores)) booFallo = true;
    if (!booValidarTextosFichero(o, r, p_objListaErrores)) booFallo = true;
    if (!booValidarNif(strNif)) Agregar(2, strNIF);
    if (!booValidarNombre(strNif, strNombre, o, strNOMBRE, p_objListaErrores)) booFallo = true;
    if (!booValidarSiglasDireccion(o, strSiglas, strTIT_RETENEDOR, p_objListaErrores)) booFallo = true;

    // No address at all is accepted; once any part is filled, the whole address is required.
    bool booDireccion = lngNumero != 0;
    // The pointers refer to the locals read above, so no text is copied. PROVINCIA_COD is not
    // among them: a province code alone does not count as an address.
    for (const QString* p : {&strSiglas, &strVia, &strLetra, &strEscalera, &strPiso, &strMano, &strProvincia,
                             &strCP, &strMunicipio})
        if (!Util::booEnBlanco(*p)) booDireccion = true;
    if (booDireccion) {
        // Pairs the value with the name of its field for the error. Number, letter, staircase,
        // floor and hand can start an address but are not required. With just PISO filled, five
        // errors 86 follow, on SIGLAS, VIA, PROVINCIA, MUNICIPIO and CP.
        const std::pair<const QString*, const QString*> requeridos[] = {{&strSiglas, &strSIGLAS},
                                                                        {&strVia, &strVIA},
                                                                        {&strProvincia, &strPROVINCIA},
                                                                        {&strMunicipio, &strMUNICIPIO},
                                                                        {&strCP, &strCAMPO_CP}};
        for (const auto& [pValor, pCampo] : requeridos)
            if (Util::booEnBlanco(*pValor)) Agregar(86, *pCampo);
    }

    // Blank texts pass these address checks, so a part already reported as missing does not get a
    // second error from them.
    if (!booValidarProvinciaDireccion(o, strProvincia, strProvinciaCod, p_strIdioma, strTIT_RETENEDOR,
                                      p_objListaErrores))
        booFallo = true;
    if (!booValidarProvinciaCod(o, strProvinciaCod, strTIT_RETENEDOR, p_objListaErrores)) booFallo = true;
    // False lets province 98 through, unlike in the submitter's check.
    if (!booValidarCPDireccion(o, strCP, false, strTIT_RETENEDOR, p_objListaErrores)) booFallo = true;

    // A type that is not accepted for R gives 8 on the name field and skips the check of the name
    // itself.
    if (!booValidarTipoContacto(r, QStringLiteral("R"), o))
        Agregar(8, strNOM_CONTACTO);
    else if (!booValidarNombreContacto(strNomContacto, o, p_objListaErrores))
        booFallo = true;

    if (!booValidarTelefonoContacto(o, strTelContacto, p_objListaErrores)) booFallo = true;
    // Runs even if the withholder's own data failed, so the representative's errors appear in the
    // same pass.
    if (!booValidarRepresentanteK4R(r, p_objListaErrores)) booFallo = true;
    return !booFallo;
}

// The representative is optional, but NIF and name go together. The NIF must be correct, belong to
// a natural person and not to a minor. These tests stop at the first that fails, while the name is
// checked in either case.
bool clsGesValZ83::booValidarRepresentanteK4R(const Coleccion& p_Retenedor,
                                              ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const QString& o = m_strOBJ_RETENEDOR;
    const QString strNifRep = strLeer(o, strNIFREPRESENTK4R, p_Retenedor);
    const QString strNombreRep = strLeer(o, strNOMBREREPRESENTK4R, p_Retenedor);
    // Only two empty texts mean no representative: blanks count as filled.
    if (strNifRep.isEmpty() && strNombreRep.isEmpty()) return true;

    bool booFallo = false;
    // Reached with a name but no NIF, since two empty texts have already returned.
    if (strNifRep.isEmpty()) {
        AgregarError(p_objListaErrores, 86, o, strNIFREPRESENTK4R);
        booFallo = true;
    } else {
        bool booFisica = false;
        // Holds the one error the NIF deserves, 0 meaning none: 2 for an incorrect NIF, 96 for one
        // that is not a natural person's, 92 for a minor's.
        int32_t lngCodigo = 0;
        // The result tells whether the NIF is correct, and booFisica whether it is a natural
        // person's. The second has a meaning once the first is true, hence the order of the
        // branches.
        if (!booValidarNifPersonaFisica(strNifRep, booFisica)) {
            lngCodigo = 2;
        } else if (!booFisica) {
            lngCodigo = 96;
        } else {
            bool booMenor = false;
            // If the age query itself fails, the record is refused but lngCodigo stays 0, so no
            // error is put on the NIF here.
            if (!booNifMenorEdad(strNifRep, booMenor))
                booFallo = true;
            else if (booMenor)
                lngCodigo = 92;
        }
        if (lngCodigo != 0) {
            AgregarError(p_objListaErrores, lngCodigo, o, strNIFREPRESENTK4R);
            booFallo = true;
        }
    }
    // Outside the NIF's branches on purpose of order: an empty or blank name beside a filled NIF
    // has to reach this check too.
    if (!booValidarNombre(strNifRep, strNombreRep, o, strNOMBREREPRESENTK4R, p_objListaErrores))
        booFallo = true;
    return !booFallo;
}

} // namespace ZJ05_GesVal
