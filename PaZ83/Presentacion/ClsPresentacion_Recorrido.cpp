// The validation walk of a run: the submitter (several declarations), each selected withholder
// with its declaration and recipients, their totals; every problem into a group of the error
// tree, and, while all is valid, each record's lines into the data file.
#include "ClsPresentacion.h"

#include "B_GENERALES.h"
#include "F_AVANCE.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsArbolErrores.h"
#include "clsDeclaracion.h"
#include "clsGesPresentacion.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsPerceptor.h"
#include "clsPresentador.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace PAZ83 {

using ApoyoRegistro::Informar;
using ApoyoRegistro::strLeer;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strOTROS = QStringLiteral("OTROS");
const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strDECLARACION = QStringLiteral("DEC_Z83");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
// Unlike the constants above, this is no object name: it is a group type, handed to AgregarGrupo
// as p_strTipo.
const QString strINFORMATIVO = QStringLiteral("INFORMATIVO");
// ConvertirImportesNegativos compares EJ_DEVENGO with this year and writes 0 when they match.
constexpr int32_t lngEJERCICIO_PROGRAMA = 2005;

// Key of a group in the error tree: group 7 is "K_7". Groups and their entries must both use it,
// or the entries would not find their group.
QString strClave(int32_t lngGrupo) {
    return QStringLiteral("K_") + QString::number(lngGrupo);
}

bool booAsignar(const QString& strObjeto, const char* szPropiedad, const Variante& valor, Coleccion& rec) {
    return ApoyoRegistro::booAsignar(strObjeto, QString::fromLatin1(szPropiedad), valor, rec);
}

// Reads an amount. Whether the read succeeded is not passed on, so callers learn only of failures
// in the sums they make with it.
Moneda curLeer(const QString& strObjeto, const char* szPropiedad, const Coleccion& rec) {
    Moneda cur;
    if (goGestorObjetos)
        goGestorObjetos->RecuperarValor(strObjeto, QString::fromLatin1(szPropiedad), cur, rec);
    return cur;
}

} // namespace

// Only notes the group as open; ArbolParaEntradas puts it in the tree once it has an entry to
// hold. The open groups form a path from the outermost to the current one, so a group must be
// opened after its parent and while that parent is still open.
void ClsPresentacion::AgregarGrupo(Ejecucion& e, int32_t p_lngMensaje, std::optional<QString> p_strNombre,
                                   int32_t p_lngGrupo, int32_t p_lngPadre, const QString& p_strTipo) {
    auto& abiertos = e.gruposAbiertos;
    // Closes groups until the parent is on top. With 1, 2 and 3 open, a new group 4 under parent 2
    // drops 3 and leaves 1, 2, 4. Parent 0 matches no group, since numbering starts at 1, and so
    // empties the path for a top-level group.
    while (!abiertos.empty() && abiertos.back().lngGrupo != p_lngPadre)
        abiertos.pop_back();
    abiertos.push_back({p_lngGrupo, p_lngPadre, p_lngMensaje, std::move(p_strNombre), p_strTipo, false});
}

// To be called before entries are added to a group, with the number of entries to come: it adds
// the group and its open ancestors to the tree if they are not there yet. It can return null when
// there is no tree, so callers check the result.
ZJ05_GESPRE::clsArbolErrores* ClsPresentacion::ArbolParaEntradas(Ejecucion& e, int32_t p_lngGrupo,
                                                                 int32_t p_lngEntradas) {
    auto* arbol = e.gp->objArbolErrores();
    // A full tree drops the entries: the group would stay empty, and the window would not show it.
    if (!arbol || p_lngEntradas <= 0 || arbol->lngNumErrores() >= arbol->lngNumeroMaximoErrores())
        return arbol;
    auto& abiertos = e.gruposAbiertos;
    // Looks for the group anywhere on the path, not just at its end: a withholder can get an entry
    // while its recipients' groups are still open, and those deeper groups are then left out.
    const auto hasta = std::find_if(abiertos.begin(), abiertos.end(), [&](const Ejecucion::GrupoAbierto& g) {
        return g.lngGrupo == p_lngGrupo;
    });
    if (hasta == abiertos.end()) return arbol;
    // Parents first: the tree lays its groups out in the order they were added.
    for (auto it = abiertos.begin(); it != std::next(hasta); ++it) {
        // A parent shared by several failing children is added once. If recipients 3 and 4 both
        // have errors, groups 1 and 2 go in with recipient 3, and recipient 4 adds only itself.
        if (it->booEnArbol) continue;
        QString strTexto = strMensaje(QStringLiteral("GRP"), it->lngMensaje);
        if (it->strNombre) strTexto += QStringLiteral(": ") + *it->strNombre;
        arbol->AgregarGrupo(strTexto, strClave(it->lngGrupo),
                            it->lngPadre > 0 ? strClave(it->lngPadre) : QString(), true, it->strTipo);
        it->booEnArbol = true;
    }
    return arbol;
}

// Files the entries of a refused check under the group and marks the run as having errors.
// booError means invalid data: checking goes on, but no more lines are written. booFallo means
// that the run itself cannot continue.
void ClsPresentacion::ErroresAlGrupo(Ejecucion& e, ZJ05_GESERR::clsListaErrores& p_Lista,
                                     int32_t p_lngGrupo) {
    Coleccion errores;
    if (!booObtenerColeccion(p_Lista, strIdioma, errores)) e.booFallo = true;
    if (auto* arbol = ArbolParaEntradas(e, p_lngGrupo, errores.Count()))
        arbol->AgregarColeccionErrores(strClave(p_lngGrupo), errores);
    // Set even when the tree is full or missing and shows nothing, because the data is invalid all
    // the same and must not reach the file.
    e.booError = true;
}

// For contact type "P" the name and telephone are taken from the first PRESENTADOR row. Another
// type, or an empty table, leaves the record as it was and counts as success; only a failed query
// or assignment returns false.
bool ClsPresentacion::booCalcularPersonaContacto(Coleccion& p_Retenedor) {
    if (T::UCase(strLeer(strRETENEDOR, QStringLiteral("TIPO_CONTACTO"), p_Retenedor)) != u"P") return true;
    std::vector<QStringList> filas;
    if (!SentenciasRegistro::booConsultar(
            QStringLiteral("SELECT NOM_CONTACTO, TEL_CONTACTO FROM PRESENTADOR"), {}, filas,
            QStringLiteral("Calcular Persona de Contacto")))
        return false;
    if (filas.empty()) return true;
    return booAsignar(strRETENEDOR, "NOM_CONTACTO", Variante(T::Trim(filas.front().value(0))), p_Retenedor) &&
           booAsignar(strRETENEDOR, "TEL_CONTACTO", Variante(T::Trim(filas.front().value(1))), p_Retenedor);
}

// The province code is the first two characters of the postal code: "28013" gives "28".
bool ClsPresentacion::booCalcularRetenedor(Coleccion& p_Retenedor) {
    return booAsignar(strRETENEDOR, "PROVINCIA_COD",
                      Variante(T::Left(strLeer(strRETENEDOR, QStringLiteral("CP"), p_Retenedor), 2)),
                      p_Retenedor);
}

// Adds one recipient to a running total and returns false if a sum does not fit. It needs the
// signed amounts, so it must run before ConvertirImportesNegativos: an amount of -30 would
// otherwise raise the total by 30 instead of lowering it.
bool ClsPresentacion::AcumularCalculo(const Coleccion& p_Perceptor, const QString& p_strCalculo,
                                      Moneda& p_curTotal) {
    Moneda curSuma;
    if (p_strCalculo == u"CALCULO1") {
        if (!curLeer(strPERCEPTOR, "IMP_PERC_INT", p_Perceptor)
                 .booSumar(curLeer(strPERCEPTOR, "VAL_PERC_ESP", p_Perceptor), curSuma))
            return false;
    } else if (p_strCalculo == u"CALCULO2") {
        if (!curLeer(strPERCEPTOR, "RETEN_PRACT", p_Perceptor)
                 .booSumar(curLeer(strPERCEPTOR, "ING_CUEN_EFEC", p_Perceptor), curSuma))
            return false;
    }
    return p_curTotal.booAcumular(curSuma);
}

// Splits each signed amount into an absolute value and a sign field: -120.50 becomes 120.50 with
// "N", while zero or a positive amount gets an empty sign. This changes the recipient's record in
// place, so validation and the totals have to come first.
bool ClsPresentacion::ConvertirImportesNegativos(Coleccion& p_Perceptor) {
    bool booBien = true;
    for (const auto& [szImporte, szSigno] :
         {std::pair{"IMP_PERC_INT", "SIGNO_PERC_INT"}, std::pair{"VAL_PERC_ESP", "SIGNO_PERC_ESP"}}) {
        const Moneda cur = curLeer(strPERCEPTOR, szImporte, p_Perceptor);
        if (cur.booEsNegativo()) {
            Moneda curAbsoluto;
            // The earlier result stands last in the chain, so the second amount is still converted
            // after a failure in the first, and that failure is not lost.
            booBien = cur.booAbsoluto(curAbsoluto) &&
                      booAsignar(strPERCEPTOR, szImporte, Variante(curAbsoluto), p_Perceptor) &&
                      booAsignar(strPERCEPTOR, szSigno, Variante(QStringLiteral("N")), p_Perceptor) &&
                      booBien;
        } else {
            booBien = booAsignar(strPERCEPTOR, szSigno, Variante(QString()), p_Perceptor) && booBien;
        }
    }
    if (ApoyoRegistro::lngLeer(strPERCEPTOR, QStringLiteral("EJ_DEVENGO"), p_Perceptor) ==
        lngEJERCICIO_PROGRAMA)
        booBien = booAsignar(strPERCEPTOR, "EJ_DEVENGO", Variante(int32_t{0}), p_Perceptor) && booBien;
    if (!booBien)
        Informar(ZJ05_VOZIDO::ErrorEjecucion::strDESBORDAMIENTO, QStringLiteral("Importes Negativas"));
    return booBien;
}

// The result is left in e: booFallo, booError, the error tree and the data file. The submitter
// goes first because its lines must stand at the start of the file, and its record is kept until
// the end to build those lines again.
void ClsPresentacion::RecorrerDeclaraciones(Ejecucion& e) {
    // C1. An empty tree; a progress window that moves by itself, since the walk's share of the
    // work done cannot be known beforehand.
    if (auto* arbol = e.gp->objArbolErrores()) arbol->Inicializar();
    // Numbering starts at 1 because 0 as a parent means a top-level group.
    e.lngGrupo = 1;
    if (ZJ05_GESPRE::F_AVANCE* avance = e.gp->frmAvance()) {
        avance->lngIncremento = 1;
        avance->lngMaximo = 10000;
        avance->lngMinimo = 1;
        avance->booAutoReverse = true;
        avance->booAutoIncremento = true;
    }
    e.gp->MostrarFormularioAvance();

    // C2. The submitter of a collective submission.
    Coleccion presentador;
    if (e.strTipo == u"C" && !booRecorrerPresentador(e, presentador)) e.booFallo = true;

    // C3. The withholders, in the order of the selection.
    int32_t lngTotalPerceptores = 0;
    for (const Variante& v : *e.colDatos) {
        const auto fila = v.colValor();
        // Called for every selected row, also after a failure; the method then skips its reads and
        // checks but still counts no recipients and moves the group number on.
        RecorrerRetenedor(e, fila ? fila->Item(QStringLiteral("NIF")).strCStr() : QString(),
                          lngTotalPerceptores);
    }

    // C5. The window closed; the submitter's lines written again with the run's totals, over
    // the placeholders at the start of the file (the same widths).
    if (ZJ05_GESPRE::F_AVANCE* avance = e.gp->frmAvance()) avance->Descargar(true);
    if (e.strTipo != u"C" || e.booFallo) return;
    if (!booAsignar(strOTROS, "TOT_RETENEDORES", Variante(e.colDatos->Count()), e.otros) ||
        !booAsignar(strOTROS, "TOT_PERCEPTORES", Variante(lngTotalPerceptores), e.otros)) {
        e.booFallo = true;
        return;
    }
    if (e.booError) return;
    Coleccion lineas;
    // Rewinding replaces bytes from position 0 and shifts nothing, so a block longer than the
    // first one would overwrite the start of the first withholder's records.
    if (!clsPresentador().booObtenerRegistros(presentador, e.otros, lineas) ||
        !booGuardarRegistros(lineas, e.strFicheroDatos(), true))
        e.booFallo = true;
}

// Returns false only when the run cannot go on. A submitter that fails validation returns true
// with booError set, so that the withholders are still checked and the user sees all the problems
// together.
bool ClsPresentacion::booRecorrerPresentador(Ejecucion& e, Coleccion& p_Presentador) {
    clsPresentador objPresentador;
    if (!objPresentador.booBAS_MEM(p_Presentador)) return false;
    if (!booAsignar(strOTROS, "REF_6",
                    Variante(strLeer(strPRESENTADOR, QStringLiteral("NIF"), p_Presentador)), e.otros))
        return false;
    e.eventos.Procesar();
    const int32_t lngGrupo = e.lngGrupo;
    AgregarGrupo(e, 1, strLeer(strPRESENTADOR, QStringLiteral("NOMBRE"), p_Presentador), lngGrupo, 0,
                 strINFORMATIVO);
    if (const auto lista = goGestorErrores ? goGestorErrores->objCrearListaErrores() : nullptr;
        lista && goValidaciones) {
        if (!goValidaciones->booValidarPresentador(p_Presentador, strIdioma, *lista))
            ErroresAlGrupo(e, *lista, lngGrupo);
    } else {
        return false;
    }
    // The submitter used group 1, so the first withholder of a collective run gets 2.
    ++e.lngGrupo;
    if (e.booFallo || e.booError) return !e.booFallo;
    Coleccion lineas;
    return objPresentador.booObtenerRegistros(p_Presentador, e.otros, lineas) &&
           booGuardarRegistros(lineas, e.strFicheroDatos(), false);
}

void ClsPresentacion::RecorrerRetenedor(Ejecucion& e, const QString& p_strNif,
                                        int32_t& p_lngTotalPerceptores) {
    // Runs one check with a fresh error list and files its errors under the given group. False
    // covers both a refused check and a missing error or validation manager; only the second sets
    // booFallo.
    const auto validacion = [&](auto&& validar, int32_t lngGrupo) {
        const auto lista = goGestorErrores ? goGestorErrores->objCrearListaErrores() : nullptr;
        if (!lista || !goValidaciones) {
            e.booFallo = true;
            return false;
        }
        if (validar(*lista)) return true;
        ErroresAlGrupo(e, *lista, lngGrupo);
        return false;
    };

    // C3.1-3.3
    if (!e.booFallo && !booAsignar(strOTROS, "REF_1", Variante(p_strNif), e.otros)) e.booFallo = true;
    Coleccion retenedor, declaracion, fila, lineas;
    // The recipients' rows are read one at a time: the run holds one recipient, not the list.
    std::optional<clsDeclaracion::PerceptoresPorFilas> filas;
    bool booHayFila = false;
    // The recipients' lines wait in memory: the withholder's own records come before them in the
    // file but need totals known only after the last recipient.
    QByteArray bytPerceptores;
    Moneda curCalculo1, curCalculo2;
    int32_t lngPerceptores = 0;

    // C3.4-3.6: the withholder, its contact, its validation and its province.
    if (!e.booFallo && !clsRetenedor().booBAS_MEM(retenedor, p_strNif)) e.booFallo = true;
    // Done before validation, so that the contact checked is the one filled in from the submitter.
    if (!e.booFallo && !booCalcularPersonaContacto(retenedor)) e.booFallo = true;
    // Kept apart because e.lngGrupo moves on with each recipient, while the checks of the totals
    // still belong to this group.
    const int32_t lngGrupoRetenedor = e.lngGrupo;
    // A withholder that could not be read has no name to ask for (that would be a second, false box).
    const QString strNombre =
        e.booFallo ? QString() : strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), retenedor);
    // Stored under the trimmed, upper-case NIF, so a lookup has to form its key the same way.
    if (!e.booFallo) e.nombresRetenedores.insert(T::UCase(T::Trim(p_strNif)), T::Trim(strNombre));
    if (!e.booFallo) AgregarGrupo(e, 2, strNombre, lngGrupoRetenedor, 0, strINFORMATIVO);
    if (!e.booFallo && validacion(
                           [&](ZJ05_GESERR::clsListaErrores& l) {
                               return goValidaciones->booValidarRetenedor(retenedor, strIdioma, l);
                           },
                           lngGrupoRetenedor)) {
        if (!booCalcularRetenedor(retenedor)) e.booFallo = true;
    }

    // C3.7: the declaration, saved in its window, and the recipient rows.
    if (!e.booFallo) {
        if (!clsDeclaracion().booBAS_MEM(declaracion, retenedor)) e.booFallo = true;
        if (!e.booFallo) {
            // Without "S" the declaration gets this single error and its own validation is
            // skipped, but its recipients are still read and checked.
            if (T::UCase(T::Trim(strLeer(strDECLARACION, QStringLiteral("ACCESO"), declaracion))) != u"S") {
                if (auto* arbol = ArbolParaEntradas(e, lngGrupoRetenedor, 1))
                    arbol->booAgregarError(strClave(lngGrupoRetenedor), strMensaje(QStringLiteral("PAN"), 24),
                                           QString(), QString());
                e.booError = true;
            } else {
                const auto meses = ApoyoRegistro::Lista(QStringLiteral("MESES"));
                if (!meses)
                    e.booFallo = true;
                else
                    validacion(
                        [&](ZJ05_GESERR::clsListaErrores& l) {
                            return goValidaciones->booValidarDeclaracion(declaracion, *meses, strIdioma, l);
                        },
                        lngGrupoRetenedor);
            }
        }
        if (ZJ05_GESPRE::F_AVANCE* avance = e.gp->frmAvance()) avance->Avanzar(strNombre);
        e.eventos.Procesar();
        // A failed read counts as no rows.
        if (!e.booFallo) {
            filas.emplace(p_strNif);
            booHayFila = filas->booSiguiente(fila);
        }
    }

    // C3.8: complementary or substitute.
    if (!e.booFallo) {
        // The comparison ignores case, yet the value is stored as typed. Both fields are written
        // every time, one of them empty, because e.otros is shared by the whole run and would keep
        // the previous withholder's type.
        const QString strTipoDeclaracion = strLeer(strRETENEDOR, QStringLiteral("TIPO"), retenedor);
        const QString strTipo = T::UCase(strTipoDeclaracion);
        if (!booAsignar(strOTROS, "COMPLEMENTARIA",
                        Variante(strTipo == u"C" ? strTipoDeclaracion : QString()), e.otros) ||
            !booAsignar(strOTROS, "SUSTITUTIVA", Variante(strTipo == u"S" ? strTipoDeclaracion : QString()),
                        e.otros))
            e.booFallo = true;
    }

    // C3.9 and C4: the recipients, one at a time.
    if (booHayFila) {
        // With the withholder at 1, this group is 2 and its recipients are 3, 4 and so on.
        const int32_t lngGrupoPerceptores = ++e.lngGrupo;
        if (!e.booFallo)
            AgregarGrupo(e, 3, std::nullopt, lngGrupoPerceptores, lngGrupoRetenedor, QStringLiteral("GRUPO"));
        clsPerceptor objPerceptor;
        // Counted as they are read; after a failure the rest are only counted.
        const bool booContar = !e.booFallo;
        int32_t lngFilas = 0;
        do {
            ++lngFilas;
            // In a do-while loop, continue goes to the condition, so the next row is still read
            // and counted.
            if (e.booFallo) continue;
            const Coleccion* f = &fila;
            // Columns are taken by position, so the order of the row query matters: 2 is the
            // representative's code, 3 the recipient's number, which must convert to a whole
            // number or the run fails.
            const QString strCodRep = f->Item(2).strCStr();
            int32_t lngCodPer = 0;
            Coleccion perceptor;
            if (!f->Item(3).booCLng(lngCodPer) ||
                !objPerceptor.booBAS_MEM(perceptor, retenedor, f->Item(1).strCStr(), strCodRep, lngCodPer))
                e.booFallo = true;
            const int32_t lngGrupoPerceptor = ++e.lngGrupo;
            // Code "0" means no representative: NOMBRE is shown and NOMBRE_REP cleared. With any
            // other code it is the other way round, so the validation below sees only the name
            // that applies.
            const bool booSinRepresentante = strCodRep == u"0";
            const QString strPropNombre =
                booSinRepresentante ? QStringLiteral("NOMBRE") : QStringLiteral("NOMBRE_REP");
            const QString strNombrePerceptor = strLeer(strPERCEPTOR, strPropNombre, perceptor);
            if (ZJ05_GESPRE::F_AVANCE* avance = e.gp->frmAvance()) avance->Avanzar(strNombrePerceptor);
            e.eventos.Procesar();
            if (!e.booFallo)
                AgregarGrupo(e, 4, strNombrePerceptor, lngGrupoPerceptor, lngGrupoPerceptores,
                             strINFORMATIVO);
            booAsignar(strPERCEPTOR, booSinRepresentante ? "NOMBRE_REP" : "NOMBRE", Variante(QString()),
                       perceptor);
            if (!e.booFallo)
                validacion(
                    [&](ZJ05_GESERR::clsListaErrores& l) {
                        return goValidaciones->booValidarPerceptor(perceptor, retenedor, strIdioma, l);
                    },
                    lngGrupoPerceptor);
            if (!e.booFallo) {
                // Totals go on adding up after validation errors, since they are checked too.
                // Amounts of 100 and -30 give 70.
                if (!AcumularCalculo(perceptor, QStringLiteral("CALCULO1"), curCalculo1) ||
                    !AcumularCalculo(perceptor, QStringLiteral("CALCULO2"), curCalculo2))
                    FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strDESBORDAMIENTO);
                else if (!ConvertirImportesNegativos(perceptor))
                    e.booFallo = true;
            }
            // booError covers the whole run: after one invalid record, no later recipient of this
            // or any other withholder produces lines.
            if (!e.booFallo && !e.booError) {
                Coleccion linea;
                if (!objPerceptor.booObtenerRegistroPerceptor(retenedor, perceptor, e.otros, linea) ||
                    !booLineasABytes(linea, bytPerceptores))
                    e.booFallo = true;
            }
        } while (filas->booSiguiente(fila));
        // A read that fails after some rows fails the run (the box has said why).
        if (filas->booFallo()) e.booFallo = true;
        // Rows read after a failure inside the loop still count; if the run had failed before it,
        // the total stays at 0.
        if (booContar) lngPerceptores = lngFilas;
    } else if (!e.booFallo) {
        if (auto* arbol = ArbolParaEntradas(e, lngGrupoRetenedor, 1))
            arbol->booAgregarError(strClave(lngGrupoRetenedor), strMensaje(QStringLiteral("PAN"), 25),
                                   QString(), QString());
        e.booError = true;
    }

    // C3.10-3.12: the totals of the withholder, and their check.
    p_lngTotalPerceptores += lngPerceptores;
    if (!e.booFallo) {
        // The first total is stored like the recipients' amounts: -70 becomes 70 with the sign
        // "N". The second is stored as it is, with no sign field.
        Moneda curImporte = curCalculo1;
        const bool booNegativo = curCalculo1.booEsNegativo();
        if ((booNegativo && !curCalculo1.booAbsoluto(curImporte)) ||
            !booAsignar(strOTROS, "IMP_TOT_PER_SIGNO",
                        Variante(booNegativo ? QStringLiteral("N") : QString()), e.otros) ||
            !booAsignar(strOTROS, "IMP_TOT_PER_IMPORTE", Variante(curImporte), e.otros) ||
            !booAsignar(strOTROS, "IMP_TOT_RET_ING_CUENTA", Variante(curCalculo2), e.otros) ||
            !booAsignar(strOTROS, "TOT_PER", Variante(lngPerceptores), e.otros))
            e.booFallo = true;
    }
    if (!e.booFallo)
        validacion(
            [&](ZJ05_GESERR::clsListaErrores& l) {
                return goValidaciones->booValidarTotCalculados(e.otros, strIdioma, l);
            },
            lngGrupoRetenedor);

    // C3.13-3.14: records "1" and "8", then the recipients' "2".
    if (!e.booFallo && !e.booError) {
        // Both writes append, and their order sets the order in the file. Each is reached only if
        // the one before succeeded.
        if (!clsRetenedor().booObtenerRegistros(retenedor, declaracion, e.otros, lineas) ||
            !booGuardarRegistros(lineas, e.strFicheroDatos(), false) ||
            !booGuardarBytes(bytPerceptores, e.strFicheroDatos(), false))
            e.booFallo = true;
    }
    // Leaves an unused number for the next withholder: after groups 1 to 4 it starts at 5.
    ++e.lngGrupo;
}

} // namespace PAZ83
