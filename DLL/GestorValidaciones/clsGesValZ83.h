#pragma once
// The rules of the annual summary return (form Z83) and of the withholding certificate (form K4R)
// over the value records of the object manager.
//
//   auto val = std::make_unique<ZJ05_GesVal::clsGesValZ83>();
//   val->booInicializar(goGestorObjetos, gcolListas, "PRESENTADOR", "RETENEDOR", "DEC_Z83",
//                       "PERCEPTOR", "DEC_K4R", "OTROS", "Titulo");
//   auto lista = objGestorErrores->objCrearListaErrores();
//   if (!val->booValidarRetenedor(retenedor, "C", *lista)) ... // the problems are in the list
//
// Every record check reads the record through the object manager (it never changes it), adds one
// entry to the caller's error list for each rule that fails, and is true only when none failed.
// A problem that is not a rule of the form (a code list that is missing, a malformed list entry,
// a limit that cannot be formed) is shown in an information box titled with the check's title and
// fails the check. The instance keeps nothing between calls but memos of what a code list holds,
// checked against the list's stamps at every call; it reads the caller's object manager and code
// lists, so later changes to them are seen.
//
// Code lists (colListas, and the lists handed to the lookups): collections of entries keyed "K_"
// followed by the code, each a collection with the texts "CODIGO", "DES_CAS" and "DES_EUS"; the
// province list holds the codes 1 to n-1 and 98 as its last entry, keyed without leading zeros.
#include "AnalisisNif.h"
#include "Coleccion.h"
#include "Moneda.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ZJ05_GesVal {

namespace Util {
class IndiceProvincias;
class IndiceCodigos;
} // namespace Util

class clsGesValZ83 {
public:
    // An object manager of its own (empty), no code lists and no messages until booInicializar.
    clsGesValZ83();
    ~clsGesValZ83();
    clsGesValZ83(const clsGesValZ83&) = delete;
    clsGesValZ83& operator=(const clsGesValZ83&) = delete;

    // The object manager through which values are read; never null (a null one is refused with a
    // box and the current one kept).
    const std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos>& goGestorObjetos() const {
        return m_goGestorObjetos;
    }
    void goGestorObjetos(std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> p_GesObj);

    // Object names of the records, as the object manager knows their definitions.
    const QString& strOBJ_PRESENTADOR() const { return m_strOBJ_PRESENTADOR; }
    void strOBJ_PRESENTADOR(const QString& v) { m_strOBJ_PRESENTADOR = v; }
    const QString& strOBJ_RETENEDOR() const { return m_strOBJ_RETENEDOR; }
    void strOBJ_RETENEDOR(const QString& v) { m_strOBJ_RETENEDOR = v; }
    const QString& strOBJ_DECLARACION() const { return m_strOBJ_DECLARACION; }
    void strOBJ_DECLARACION(const QString& v) { m_strOBJ_DECLARACION = v; }
    const QString& strOBJ_PERCEPTOR() const { return m_strOBJ_PERCEPTOR; }
    void strOBJ_PERCEPTOR(const QString& v) { m_strOBJ_PERCEPTOR = v; }
    const QString& strOBJ_MK4R() const { return m_strOBJ_MK4R; }
    void strOBJ_MK4R(const QString& v) { m_strOBJ_MK4R = v; }
    const QString& strOBJ_OTROS() const { return m_strOBJ_OTROS; }
    void strOBJ_OTROS(const QString& v) { m_strOBJ_OTROS = v; }
    // Kept as given; no check reads it.
    const QString& strOBJ_TITULO() const { return m_strOBJ_TITULO; }
    void strOBJ_TITULO(const QString& v) { m_strOBJ_TITULO = v; }

    // The code lists keyed by list name in capitals; never null (as the object manager).
    const std::shared_ptr<Plataforma::Coleccion>& colListas() const { return m_colListas; }
    void colListas(std::shared_ptr<Plataforma::Coleccion> p_Listas);

    // Takes the caller's object manager and code lists (shared, not copied) and the seven object
    // names, in this order. A null manager or list collection is shown titled "Inicializar Gestor
    // Validaciones" and makes the result false; the remaining steps still run.
    bool booInicializar(std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> p_GesObj,
                        std::shared_ptr<Plataforma::Coleccion> p_Listas, const QString& p_strObjPresentador,
                        const QString& p_strObjRetenedor, const QString& p_strObjDeclaracion,
                        const QString& p_strObjPerceptor, const QString& p_strObjMK4R,
                        const QString& p_strObjOtros, const QString& p_strObjTitulo);

    // The submitter and the withholder. p_strIdioma ("C" or "E") chooses the description column of
    // the province lookup.
    bool booValidarPresentador(const Plataforma::Coleccion& p_Presentador, const QString& p_strIdioma,
                               ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarRetenedor(const Plataforma::Coleccion& p_Retenedor, const QString& p_strIdioma,
                             ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // The twelve months of the declaration, named by the month list's entries K_01 to K_12, their
    // total (66 and 67 above 999999999.99) and, when both pass, the summary type (102, 103, 104).
    bool booValidarDeclaracion(const Plataforma::Coleccion& p_Declaracion, const Plataforma::Coleccion& p_colMeses,
                               const QString& p_strIdioma, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // One recipient of the withholder: identity, name, province, then key, subkey, disability,
    // accrual year, amounts, additional data and the two signs.
    bool booValidarPerceptor(const Plataforma::Coleccion& p_Perceptor, const Plataforma::Coleccion& p_Retenedor,
                             const QString& p_strIdioma, ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // Street type: true when the list holds "K_" + the code (trimmed, upper-cased) with a Spanish
    // description that is not empty. No box.
    bool booValidarSiglas(const Plataforma::Coleccion& p_colSiglas, const QString& p_strCod);

    // Province, by description (the language's column first, "C" DES_CAS, "E" DES_EUS, then the
    // other language's) or, with p_BooCodProv, by the numeric value of p_lngCod. On a match
    // p_booCorrecta is true, p_lngCod takes the entry's code and p_strProv its description in the
    // language ("C" Spanish, any other Basque). False, without a box, when nothing matched, the
    // language is neither "C" nor "E" (by description), or the list is malformed.
    bool booValidarProvincia(const Plataforma::Coleccion& p_colProvincias, QString& p_strProv,
                             bool& p_booCorrecta, const QString& p_strIdioma, int32_t& p_lngCod,
                             bool p_BooCodProv = false);

    // Code in a list, visiting the entries in order: the result says that the search could be made
    // (false for a malformed list), p_booCorrecta that the code was found. A caller admits the
    // code only when both are true. Subkeys compare by numeric value ("01" is 1), disability codes
    // as trimmed text with case, payment keys trimmed and upper-cased. No box.
    bool booValidarCodSubclave(const Plataforma::Coleccion& p_colSubclave, const QString& p_strSubclave,
                               bool& p_booCorrecta);
    bool booValidarCodDiscapacidad(const Plataforma::Coleccion& p_colDiscapacidad,
                                   const QString& p_strDiscapacidad, bool& p_booCorrecta);
    bool booValidarCodClavePercepcion(const Plataforma::Coleccion& p_colClavePer,
                                      const QString& p_strClavePer, bool& p_booCorrecta);

    // A private collection of texts by key, read by no check. A key already present is shown
    // titled "Agregar mensaje al Gestor de Validaciones" and nothing is added.
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();

    // The certificate: negative amounts, then its sections in order (monetary pay, pay in kind,
    // arrears, activities, prizes); a section is not examined once anything has failed.
    bool booValidarMK4R(const Plataforma::Coleccion& p_MK4R, const QString& p_strIdioma,
                        ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // A numeric code among the rows of a country list by numeric value ("004" is 4). True unless a
    // row's code is not numeric (shown); a code that is not numeric is simply not found.
    bool booValidarCodigoPais(const Plataforma::Coleccion& p_colPaises, const QString& p_strCodigo,
                              const QString& p_strIdioma, bool& p_booCorrecta);
    // Payment key (64) and its Ceuta and Melilla mark (93, 106).
    bool booValidarClavePercepcion(const Plataforma::Coleccion& p_Perceptor,
                                   ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // Disability the key admits (64 not in the list, 98 not admitted).
    bool booValidarDiscapacidad(const Plataforma::Coleccion& p_Perceptor,
                                ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // Subkey the key requires (64).
    bool booValidarSubclave(const Plataforma::Coleccion& p_Perceptor,
                            ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // Accrual year 0 or 1995 to 2005 (35).
    bool booValidarEjDevengo(const Plataforma::Coleccion& p_Perceptor,
                             ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The amount rules of a payment line, in their order; p_Retenedor is not read.
    bool booValidarImportes(const Plataforma::Coleccion& p_Perceptor, const Plataforma::Coleccion& p_Retenedor,
                            ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The key against the person types: 60 for an entity kind outside F, G, H, I, K, L; 61 for B/1
    // and C when the withholder is no public body.
    bool booValidarDatosAdicionales(const Plataforma::Coleccion& p_Perceptor,
                                    bool p_booComunidadBComunidadPAsociacionEntExtranj,
                                    bool p_booOrganismoEstatal,
                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // The run totals IMP_TOT_PER_IMPORTE and IMP_TOT_RET_ING_CUENTA of the run record, each
    // against the limit its property's length allows (n-2 nines and .99): 68 for each above it.
    bool booValidarTotCalculados(const Plataforma::Coleccion& p_Otros, const QString& p_strIdioma,
                                 ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // The first two characters of the text (leading blanks skipped, digits only) as a province
    // code of the list. True when an entry matched with a code other than 0: p_booCorrecta true and
    // p_lngCod that code; otherwise p_lngCod is left as given. A malformed list is shown titled
    // "Validar Codigo Postal" and gives false.
    bool booValidarCodigoPostal(const Plataforma::Coleccion& p_colProvincias, const QString& x_strCodPostal,
                                bool& p_booCorrecta, int32_t& p_lngCod);

    // True when at most 5 values of the recipient record are filled (integers and amounts not 0,
    // texts not blank; booleans never count).
    bool booEsRegistroGastos(const Plataforma::Coleccion& p_Perceptor);

private:
    friend struct AccesoPruebasGesVal;

    // --- Shared by the record checks.
    // Adds one entry (object index 0, no extra field, no values). An entry that the catalogue
    // refuses for its field is filed under "$GENERAL" of the same object, so that a failed rule
    // always reaches the list when its code and object are known.
    void AgregarError(ZJ05_GESERR::clsListaErrores& p_objListaErrores, int32_t p_lngCodigo,
                      const QString& p_strObjeto, const QString& p_strCampo) const;
    // An information box with the description of a problem that is not a rule, under the title.
    static void MostrarErrorEjecucion(const QString& p_strDescripcion, const QString& p_strTitulo);
    // The code list of colListas; null after the box under p_strTitulo when it is missing.
    std::shared_ptr<Plataforma::Coleccion> colLista(const QString& p_strNombre,
                                                    const QString& p_strTitulo) const;
    // Values of a record through the object manager; the type's empty value when it cannot be read
    // (the object manager has shown why).
    QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                    const Plataforma::Coleccion& p_Registro) const;
    int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                    const Plataforma::Coleccion& p_Registro) const;
    Plataforma::Moneda curLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                               const Plataforma::Coleccion& p_Registro) const;

    // Error 108 on every text property whose value the data file cannot hold: a character outside
    // its code page (CP1252) or a control character (NUL, tab, line breaks ...).
    bool booValidarTextosFichero(const QString& p_strObjeto, const Plataforma::Coleccion& p_Registro,
                                 ZJ05_GESERR::clsListaErrores& p_objListaErrores) const;
    // At most one error 1: the first mandatory property, in definition order, that is empty.
    bool booValidarCamposObligatorios(const QString& p_strObjeto, const Plataforma::Coleccion& p_Registro,
                                      ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The postal-code rule of the submitter and the withholder: 88 when it is not five digits
    // (after left zero fill), 87 when it does not begin with a province code (and, with
    // p_booRechazar98, when it begins with 98). A blank code is not examined.
    bool booValidarCPDireccion(const QString& p_strObjeto, const QString& p_strCP, bool p_booRechazar98,
                               const QString& p_strTitulo, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The street type and the province of an address (rules 64 and 91), shared by both records.
    bool booValidarSiglasDireccion(const QString& p_strObjeto, const QString& p_strSiglas,
                                   const QString& p_strTitulo,
                                   ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // 64 on the province when its description names no province in either language or, with a
    // known code in PROVINCIA_COD, names another province than that code.
    bool booValidarProvinciaDireccion(const QString& p_strObjeto, const QString& p_strProvincia,
                                      const QString& p_strProvinciaCod, const QString& p_strIdioma,
                                      const QString& p_strTitulo,
                                      ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarProvinciaCod(const QString& p_strObjeto, const QString& p_strProvinciaCod,
                                const QString& p_strTitulo, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // Telephone: 64 when it is not blank or nine digits, 62 for nine zeros.
    bool booValidarTelefonoContacto(const QString& p_strObjeto, const QString& p_strTelefono,
                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The representative named on the withholder's certificates (86, 2, 96, 92 and the name rule).
    bool booValidarRepresentanteK4R(const Plataforma::Coleccion& p_Retenedor,
                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // --- Identity. Each NIF test analyses the trimmed text with a new NIF validator, never
    // zero-filled; out flags start false.
    // What the NIF tests ask of one NIF: the analysis depends on the text alone, so a recipient
    // check analyses each NIF once and answers all its tests from that.
    using ResumenNif = ZJ05_GesVal::ResumenNif;
    static ResumenNif AnalizarNif(const QString& p_strNif);
    // The withholder's NIF of the last recipient check: the same for every recipient of a run.
    const ResumenNif& ResumenNifRetenedor(const QString& p_strNif);
    static bool booComunidadAsociacionEntidad(const ResumenNif& p_Nif, bool& p_booComunidadAsociacionEntidad);
    bool booValidarNombre(const ResumenNif& p_Nif, const QString& p_strNombre, const QString& p_strObjeto,
                          const QString& p_strCampo, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarNif(const QString& p_strNif);
    // Valid and a natural person or an entity of kind E, G, H or N; the flag for the four kinds.
    bool booValidarNifComunidadAsociacionEntidad(const QString& p_strNif,
                                                 bool& p_booComunidadAsociacionEntidad);
    // Valid and of kind P, Q or S.
    bool booValidarNifOrganismoEstatal(const QString& p_strNif);
    // Valid; the flag says natural person.
    bool booValidarNifPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica);
    // Natural-person structure, whatever the control character.
    bool booPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica);
    // Foreign natural person (X, M or T), whatever the control character.
    bool booNifExtranjero(const QString& p_strNif, bool& p_booExtranjero);
    // Valid; the flag says minor (K).
    bool booNifMenorEdad(const QString& p_strNif, bool& p_booMenor);
    // Words of the name by the person type of the NIF: 3 (foreign natural person, 2 words), 4
    // (natural person, 3 words), 5 (anyone else, 1 word), added on the given object and field.
    bool booValidarNombre(const QString& p_strNif, const QString& p_strNombre, const QString& p_strObjeto,
                          const QString& p_strCampo, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // At least two words, else 6 on "NOM_CONTACTO".
    bool booValidarNombreContacto(const QString& p_strNombreContacto, const QString& p_strObjeto,
                                  ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // False when the record's contact type is p_strCodigo and its NIF is not a natural person's.
    bool booValidarTipoContacto(const Plataforma::Coleccion& p_Registro, const QString& p_strCodigo,
                                const QString& p_strObjeto);
    // Blank or nine decimal digits; the text is trimmed in place.
    bool booValidarTelefono(QString& p_strTelefono);
    // Words of a name: the trimmed name split at blanks, runs of blanks counting as one.
    static int32_t lngNumeroPalabras(const QString& p_strNombre);

    // --- Amount limits.
    // Declaration amounts: above 999999999.99 adds p_lngCodigo on the declaration object.
    bool booValidarResumenRIC(Plataforma::Moneda p_curImporte, int32_t p_lngCodigo, const QString& p_strCampo,
                              ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // Run totals: above the limit of the property's length adds 68 on the run-totals object.
    bool booValidarTotal(Plataforma::Moneda p_curImporte, const QString& p_strCampo,
                         ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    // The first negative amount, in definition order, among the properties of data type
    // "IMPORTE+" that do not admit negatives: 100 on it, and no further search.
    bool booValidarNegativos(const Plataforma::Coleccion& p_Registro, const QString& p_strObjeto,
                             ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    // --- The recipient's classification and amounts on values already read, so that the recipient
    // check reads the key, subkey and accrual year once for all the rules that share them.
    bool booValidarClaveLeida(const QString& strClave, int32_t lngMarca,
                              ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarSubclaveLeida(const QString& strClave, int32_t lngSubclave,
                                 ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarDiscapacidadLeida(const QString& strClave, QString strDiscapacidad,
                                     ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarEjDevengoLeido(int32_t lngEjercicio, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarImportesLeidos(const Plataforma::Coleccion& p_Perceptor, const QString& strGuardada,
                                  int32_t lngSub, int32_t lngAnio, ZJ05_GESERR::clsListaErrores& p_objListaErrores);
    bool booValidarDatosAdicionalesLeidos(const QString& strClave, int32_t lngSub,
                                          bool p_booComunidadBComunidadPAsociacionEntExtranj,
                                          bool p_booOrganismoEstatal,
                                          ZJ05_GESERR::clsListaErrores& p_objListaErrores);

    std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> m_goGestorObjetos;
    QString m_strOBJ_PRESENTADOR;
    QString m_strOBJ_RETENEDOR;
    QString m_strOBJ_DECLARACION;
    QString m_strOBJ_PERCEPTOR;
    QString m_strOBJ_MK4R;
    QString m_strOBJ_OTROS;
    QString m_strOBJ_TITULO;
    std::shared_ptr<Plataforma::Coleccion> m_colListas;
    Plataforma::Coleccion m_colMensajes;
    // Only a memo of the analysis of a text, never a result of a check.
    bool m_booNifRetenedorAnalizado = false;
    ResumenNif m_NifRetenedor;
    // The lookups of the province list last searched (see Util::IndiceProvincias).
    Util::IndiceProvincias& IndiceProvincias(const Plataforma::Coleccion& p_colProvincias);
    std::unique_ptr<Util::IndiceProvincias> m_pIndiceProvincias;
    // The visits of the code lists last searched by code (see Util::IndiceCodigos), a few at a time.
    Util::IndiceCodigos& IndiceCodigos(const Plataforma::Coleccion& p_colLista);
    std::vector<std::unique_ptr<Util::IndiceCodigos>> m_indicesCodigos;
    size_t m_lngSiguienteIndice = 0;
    // The lists colLista found, by the name asked, while colListas keeps its stamp.
    mutable const Plataforma::Coleccion* m_pListasHalladas = nullptr;
    mutable Plataforma::Coleccion::Sello m_selloListasHalladas;
    mutable std::vector<std::pair<QString, std::shared_ptr<Plataforma::Coleccion>>> m_listasHalladas;
};

} // namespace ZJ05_GesVal
