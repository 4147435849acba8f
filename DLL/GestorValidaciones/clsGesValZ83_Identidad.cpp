// Identity rules: NIF by person type, names, contact person and telephone.
#include "AnalisisNif.h"
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGesValZ83.h"
#include "clsValNIF.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
namespace T = Plataforma::Texto;

namespace {

// The NIF as the caller passes it: trimmed, never zero-filled (the validator's auto format stays off).
struct NifAnalizado {
    explicit NifAnalizado(const QString& strNif) { nif.strValor(Util::strRecortado(strNif)); }
    ZJ05_ZERARUVI40::clsValNIF nif;
};

} // namespace

// Gathers in one pass what the rules need to know about a NIF, so that they can share the summary
// instead of analysing the text again. The type flags are filled in even when booCorrecto is
// false, so a rule that needs a valid NIF must test booCorrecto itself.
ResumenNif AnalizarNif(const QString& p_strNif) {
    ResumenNif r;
    r.strNif = Util::strRecortado(p_strNif);
    const NifAnalizado a(r.strNif);
    const auto& v = a.nif;
    r.strNormalizado = v.strValor();
    r.booCorrecto = v.booVal_Correcto();
    r.booPF = v.booPF();
    r.booPJ = v.booPJ();
    // Four kinds of legal person count as one group here; booComunidadAsociacionEntidad relies on
    // this single flag.
    r.booEntidad = v.booPJAsociacion() || v.booPJComunidadDeBienes() || v.booPJComunidadDePropietarios() ||
                   v.booPJEntidadNoResidente();
    r.booOrganismo = v.booPJOrganismoEstatalLocal();
    r.booExtranjero =
        v.booPFExtranjeroConNie() || v.booPFExtranjeroConNieNoResidente() || v.booPFExtranjeroSinNie();
    return r;
}

ResumenNif clsGesValZ83::AnalizarNif(const QString& p_strNif) {
    // The namespace qualification is needed: the bare name would find this same member first and
    // the call would recurse without end.
    return ZJ05_GesVal::AnalizarNif(p_strNif);
}

// Keeps the last withholder's analysis and repeats it only when the trimmed NIF changes. The
// reference returned points to the member, so a later call with another NIF changes what an
// earlier caller still holds; copy the summary if it must outlive that.
const clsGesValZ83::ResumenNif& clsGesValZ83::ResumenNifRetenedor(const QString& p_strNif) {
    // The flag covers the first call: an empty NIF would otherwise equal the empty text of a
    // summary that was never filled in.
    if (!m_booNifRetenedorAnalizado || m_NifRetenedor.strNif != T::TrimVista(p_strNif)) {
        m_NifRetenedor = AnalizarNif(p_strNif);
        m_booNifRetenedorAnalizado = true;
    }
    return m_NifRetenedor;
}

bool clsGesValZ83::booValidarNif(const QString& p_strNif) {
    return NifAnalizado(p_strNif).nif.booVal_Correcto();
}

// True means a correct NIF of a natural person or of one of the grouped entities, and the output
// flag tells the two apart. Any other legal person gives false even with a correct NIF.
bool clsGesValZ83::booComunidadAsociacionEntidad(const ResumenNif& p_Nif,
                                                 bool& p_booComunidadAsociacionEntidad) {
    p_booComunidadAsociacionEntidad = false;
    if (!p_Nif.booCorrecto) return false;
    p_booComunidadAsociacionEntidad = p_Nif.booEntidad;
    return p_Nif.booPF || p_booComunidadAsociacionEntidad;
}

bool clsGesValZ83::booValidarNifComunidadAsociacionEntidad(const QString& p_strNif,
                                                           bool& p_booComunidadAsociacionEntidad) {
    return booComunidadAsociacionEntidad(AnalizarNif(p_strNif), p_booComunidadAsociacionEntidad);
}

bool clsGesValZ83::booValidarNifOrganismoEstatal(const QString& p_strNif) {
    const NifAnalizado a(p_strNif);
    return a.nif.booVal_Correcto() && a.nif.booPJOrganismoEstatalLocal();
}

// False means that the NIF is incorrect, not that it belongs to a legal person; that answer is in
// p_booPersonaFisica and counts only when the result is true.
bool clsGesValZ83::booValidarNifPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica) {
    p_booPersonaFisica = false;
    const NifAnalizado a(p_strNif);
    if (!a.nif.booVal_Correcto()) return false;
    p_booPersonaFisica = a.nif.booPF();
    return true;
}

// Unlike booValidarNifPersonaFisica, this does not ask whether the NIF is correct: the type is
// reported as the validator sees it and the result is always true.
bool clsGesValZ83::booPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica) {
    p_booPersonaFisica = NifAnalizado(p_strNif).nif.booPF();
    return true;
}

bool clsGesValZ83::booNifExtranjero(const QString& p_strNif, bool& p_booExtranjero) {
    const NifAnalizado a(p_strNif);
    p_booExtranjero = a.nif.booPFExtranjeroConNie() || a.nif.booPFExtranjeroConNieNoResidente() ||
                      a.nif.booPFExtranjeroSinNie();
    return true;
}

bool clsGesValZ83::booNifMenorEdad(const QString& p_strNif, bool& p_booMenor) {
    p_booMenor = false;
    const NifAnalizado a(p_strNif);
    if (!a.nif.booVal_Correcto()) return false;
    p_booMenor = a.nif.booPFMenorDeEdad();
    return true;
}

// Only the space separates words, so a tab counts as part of one. "  AB  CD " gives 2, and an
// empty or all-blank name gives 0.
int32_t clsGesValZ83::lngNumeroPalabras(const QString& p_strNombre) {
    // What splitting the trimmed name at blanks, each part trimmed, gives: one word per run of
    // characters other than the blank.
    int32_t lngPalabras = 0;
    bool booEnPalabra = false;
    for (const QChar c : p_strNombre) {
        const bool booBlanco = c == u' ';
        if (!booBlanco && !booEnPalabra) ++lngPalabras;
        booEnPalabra = !booBlanco;
    }
    return lngPalabras;
}

bool clsGesValZ83::booValidarNombre(const QString& p_strNif, const QString& p_strNombre,
                                    const QString& p_strObjeto, const QString& p_strCampo,
                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarNombre(AnalizarNif(p_strNif), p_strNombre, p_strObjeto, p_strCampo, p_objListaErrores);
}

// A foreign natural person needs two words, another natural person three, and anyone else one. "AB
// CD" therefore passes for a foreigner and gives error 4 for a national. A NIF not recognised as a
// natural person falls in the last case.
bool clsGesValZ83::booValidarNombre(const ResumenNif& p_Nif, const QString& p_strNombre,
                                    const QString& p_strObjeto, const QString& p_strCampo,
                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const int32_t lngPalabras = lngNumeroPalabras(p_strNombre);
    // The person type comes from the NIF's structure alone: a wrong control letter still makes a
    // natural person, held to the natural person's word counts.
    int32_t lngCodigo = 0;
    if (p_Nif.booPF) {
        if (p_Nif.booExtranjero) {
            if (lngPalabras < 2) lngCodigo = 3;
        } else if (lngPalabras < 3) {
            lngCodigo = 4;
        }
    } else if (lngPalabras < 1) {
        lngCodigo = 5;
    }
    if (lngCodigo == 0) return true;
    AgregarError(p_objListaErrores, lngCodigo, p_strObjeto, p_strCampo);
    return false;
}

bool clsGesValZ83::booValidarNombreContacto(const QString& p_strNombreContacto, const QString& p_strObjeto,
                                            ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    if (lngNumeroPalabras(p_strNombreContacto) >= 2) return true;
    AgregarError(p_objListaErrores, 6, p_strObjeto, QStringLiteral("NOM_CONTACTO"));
    return false;
}

// Only a contact type equal to p_strCodigo requires a natural person; with other types the NIF
// does not matter. The stored type is trimmed and put in capitals but p_strCodigo is not, so it
// must be passed in that form. Nothing is added to an error list here: reporting is up to the
// caller.
bool clsGesValZ83::booValidarTipoContacto(const Coleccion& p_Registro, const QString& p_strCodigo,
                                          const QString& p_strObjeto) {
    bool booFallo = false;
    const QString strNif = strLeer(p_strObjeto, QStringLiteral("NIF"), p_Registro);
    bool booFisica = false;
    if (!booPersonaFisica(strNif, booFisica)) booFallo = true;
    const QString strTipo = strLeer(p_strObjeto, QStringLiteral("TIPO_CONTACTO"), p_Registro);
    if (Util::strMayusRecortado(strTipo) == p_strCodigo && !booFisica) booFallo = true;
    return !booFallo;
}

// The trimmed number is written back to the caller's text, even when the result is false. An empty
// telephone is accepted; otherwise exactly nine digits are required, counted after trimming.
bool clsGesValZ83::booValidarTelefono(QString& p_strTelefono) {
    p_strTelefono = T::Trim(p_strTelefono);
    if (p_strTelefono.isEmpty()) return true;
    if (p_strTelefono.size() != 9) return false;
    return Util::booSoloDigitos(p_strTelefono);
}

} // namespace ZJ05_GesVal
