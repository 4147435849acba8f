/*
 * Holds the formats of one INI file in a collection keyed by format name, and works on records
 * through them. Loading fills the collection and remembers the file name only on success; saving a
 * single field depends on that name. Format and field numbers come from their positions and choose
 * the sections, so GenerarDatosCalculados must run after a change and before such a save. Reading
 * a record identifies its format, takes the values and checks them if asked; building one lays
 * each field's output text over a line of spaces. Importing adds converted formats to the same
 * collection.
 */
#include "clsFPFichero.h"

#include "B_FORMATOS_INI.h"
#include "B_GENERALES.h"
#include "ClsCampo.h"
#include "ClsElementoFormato.h"
#include "ClsFormato.h"
#include "Texto.h"
#include "clsProcesadorFicheros.h"

#include <vector>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strTITULO_CARGAR = QStringLiteral("Cargar Formato");
const QString strTITULO_GUARDAR = QStringLiteral("Guardar Formato");
const QString strTITULO_IMPORTAR = QStringLiteral("Importar Formato");

QString strNoEsFormato(int32_t lngPosicion) {
    return ErrorEjecucion::strTIPOS + QStringLiteral(": el elemento %1 no es un formato").arg(lngPosicion);
}

} // namespace

// Gives null both for an unknown name and for an item that is not a format, so callers need a
// single test.
clsFPFormato* clsFPFichero::pFormato(const QString& p_strFormato) const {
    const Variante* p = m_colFormatos.pItem(p_strFormato);
    return p != nullptr ? pObjetoComo<clsFPFormato>(*p) : nullptr;
}

// ---------------------------------------------------------------- Loading and saving

bool clsFPFichero::booCargar(const QString& p_strFichero) {
    // The old formats go before the file is opened, so a failed opening leaves an empty collection
    // and no file name.
    m_colFormatos = Coleccion();
    clsLecturaFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_CARGAR)) {
        m_strFichero.clear();
        return false;
    }
    const QString strGeneral = QStringLiteral("General");
    bool booBien = true;
    m_strDescripcionCAS = ini.strLeer(strGeneral, QStringLiteral("DES_CAS"), QString());
    m_strDescripcionEUS = ini.strLeer(strGeneral, QStringLiteral("DES_EUS"), QString());
    const QString strNumero = ini.strLeer(strGeneral, QStringLiteral("NUM_FORMATOS"), QString());
    int32_t lngFormatos = 0;
    QString strError;
    // The outcome is kept apart from booBien because the next check must run only on a number that
    // was really read; otherwise an unreadable count, taken as 0, would be reported twice.
    const bool booNumeroLeido = booEnteroEstricto(strNumero, lngFormatos, strError);
    if (!booNumeroLeido) {
        MostrarInformacion(strTITULO_CARGAR, strError + QStringLiteral(": '") + strNumero +
                                                 QStringLiteral("' (NUM_FORMATOS, [General] ") +
                                                 p_strFichero + u')');
        lngFormatos = 0;
        booBien = false;
    }
    // A negative count, or none in a file that holds formats, would load nothing and say nothing.
    if (booNumeroLeido &&
        (lngFormatos < 0 || (lngFormatos == 0 && ini.booExisteSeccion(QStringLiteral("Formato01"))))) {
        MostrarInformacion(strTITULO_CARGAR,
                           QStringLiteral("El número de formatos NUM_FORMATOS '%1' de [General] %2 no cuenta "
                                          "los formatos del fichero.")
                               .arg(strNumero, p_strFichero));
        lngFormatos = 0;
        booBien = false;
    }
    // A format needs at least a section of its own, so a count above the number of sections cannot
    // be met. Cutting it down also bounds the loop: a count of 1000000 in a file of 12 sections
    // makes 12 attempts, not a million.
    if (lngFormatos > ini.lngSecciones()) {
        MostrarInformacion(strTITULO_CARGAR, strFaltanSecciones(strGeneral, QStringLiteral("NUM_FORMATOS"),
                                                                lngFormatos, p_strFichero));
        lngFormatos = ini.lngSecciones();
        booBien = false;
    }
    for (int32_t i = 1; i <= lngFormatos; ++i) {
        auto formato = std::make_shared<clsFPFormato>();
        // A format that fails does not end the loop, so one load reports the faults of the other
        // formats as well.
        if (!formato->booCargar(ini, i)) {
            booBien = false;
            continue;
        }
        // The name becomes the key in the collection, so a format without one could not be found
        // again.
        if (formato->strNombre().isEmpty()) {
            MostrarInformacion(strTITULO_CARGAR,
                               ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": el formato [") +
                                   formato->strClaveFormatoINI() + QStringLiteral("] no tiene nombre"));
            booBien = false;
            continue;
        }
        // With two formats of the same name, the one read first stays and the load counts as
        // failed.
        if (!m_colFormatos.booAgregar(Variante(formato), formato->strNombre())) {
            MostrarInformacion(strTITULO_CARGAR, ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") +
                                                     formato->strNombre());
            booBien = false;
        }
    }
    // The formats that were read stay in the collection after a failure, but without a file name
    // booGuardarCampo refuses to write them back over a file that was only partly understood.
    if (!booBien) {
        m_strFichero.clear();
        return false;
    }
    // Run once the collection is complete, since the numbers come from the positions in it.
    GenerarDatosCalculados();
    m_strFichero = p_strFichero;
    return true;
}

// Saving does not change m_strFichero: after a save under another name, single fields still go to
// the file that was loaded.
bool clsFPFichero::booGuardar(const QString& p_strFichero) {
    clsEscrituraFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_GUARDAR)) return false;
    const QString strGeneral = QStringLiteral("General");
    bool booBien = ini.booEscribir(strGeneral, QStringLiteral("DES_CAS"), m_strDescripcionCAS);
    // The write stands to the left of the && so that it is made even when an earlier one was
    // refused.
    booBien = ini.booEscribir(strGeneral, QStringLiteral("DES_EUS"), m_strDescripcionEUS) && booBien;
    booBien =
        ini.booEscribir(strGeneral, QStringLiteral("NUM_FORMATOS"), QString::number(m_colFormatos.Count())) &&
        booBien;
    int32_t i = 0;
    for (const Variante& v : m_colFormatos) {
        ++i;
        clsFPFormato* pFmt = pObjetoComo<clsFPFormato>(v);
        if (pFmt == nullptr) {
            MostrarInformacion(strTITULO_GUARDAR, strNoEsFormato(i));
            booBien = false;
            continue;
        }
        // The position is passed as the format's number, counted from 1 in the same way as
        // booCargar asks for the formats.
        if (!pFmt->booGuardar(ini, i)) booBien = false;
    }
    // Written only when every key was accepted: a failed save leaves the file as it was.
    return booBien && ini.booGuardar();
}

bool clsFPFichero::booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo) {
    const QString strTitulo = QStringLiteral("Guadar Campo: '") + p_strCampo +
                              QStringLiteral("' del Formato '") + p_strFormato + QStringLiteral("'.");
    if (m_strFichero.isEmpty()) {
        MostrarInformacion(
            strTitulo, QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."));
        return false;
    }
    // The field's number chooses its section, so it is worked out afresh: if a field had been put
    // in or taken out before this one, an old number would write over the section of a neighbour.
    GenerarDatosCalculados();
    const clsFPFormato* pFmt = pFormato(p_strFormato);
    // A missing format, a missing field and an item of another kind all end as a null pCampo, and
    // the message names the format or the field according to which lookup failed.
    const Variante* pv = pFmt != nullptr ? pFmt->colCampos().pItem(p_strCampo) : nullptr;
    const clsFPCampo* pCampo = pv != nullptr ? pObjetoComo<clsFPCampo>(*pv) : nullptr;
    if (pCampo == nullptr) {
        MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") +
                                          (pFmt == nullptr ? p_strFormato : p_strCampo));
        return false;
    }
    return pCampo->booGuardar(m_strFichero, pFmt->strClaveFormatoINI(), pCampo->lngNumero());
}

bool clsFPFichero::booModificarCampo(const QString& p_strFormato,
                                     const std::shared_ptr<clsFPCampo>& p_objCampo) {
    const QString strTitulo = QStringLiteral("Modificar Campo");
    clsFPFormato* pFmt = pFormato(p_strFormato);
    if (pFmt == nullptr) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + p_strFormato);
        MostrarMensaje(QStringLiteral("No se pudo hallar el formato '") + p_strFormato +
                       QStringLiteral("'."));
        return false;
    }
    if (!p_objCampo) {
        MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    // The field is found by the name it now carries, so a renamed field is refused here unless the
    // format already holds that name, in which case it replaces that one.
    const QString strNombre = p_objCampo->strNombre();
    // In place: the new object takes the old one's position and key.
    if (!pFmt->colCampos().booExiste(strNombre) ||
        !pFmt->colCampos().booAsignar(strNombre, Variante(p_objCampo))) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + strNombre);
        MostrarMensaje(QStringLiteral("No se pudo encontrar el campo '") + strNombre +
                       QStringLiteral("' del formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    // The new object still has whatever number it came with, so the format's data are worked out
    // again before anything is saved.
    pFmt->GenerarDatosCalculados();
    // Without a loaded file the change is made in memory only. If the save fails the result is
    // false, yet the new field stays in the format.
    if (!m_strFichero.isEmpty() && !pFmt->booGuardarCampo(m_strFichero, *p_objCampo)) return false;
    return true;
}

void clsFPFichero::GenerarDatosCalculados() {
    int32_t k = 0;
    for (const Variante& v : m_colFormatos) {
        // Items that are not formats are counted too, so a format's number equals its position in
        // the collection.
        ++k;
        clsFPFormato* pFmt = pObjetoComo<clsFPFormato>(v);
        if (pFmt == nullptr) {
            MostrarInformacion(QStringLiteral("Crear Indice Formatos"), strNoEsFormato(k));
            continue;
        }
        pFmt->lngNumero(k);
        pFmt->GenerarDatosCalculados();
    }
}

// ---------------------------------------------------------------- Records

bool clsFPFichero::booFTO_MAC(const QString& p_strRegistro, Coleccion& p_colValores, QString& p_strFormato,
                              bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                              Coleccion* p_colErrores) {
    // Same reading as booRecuperarValoresRegistro, with the last argument asking for values keyed
    // by counter instead of by field name.
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

bool clsFPFichero::booRecuperarValoresRegistro(const QString& p_strRegistro, Coleccion& p_colValores,
                                               QString& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables,
                                               Coleccion* p_colErrores, bool p_booPorContador) {
    const QString strTitulo = QStringLiteral("Validar Registro");
    Coleccion colErroresPropia;
    // A caller that passes no collection still gets the verdict; the error texts then go to a
    // local one and are dropped.
    Coleccion& colErrores = p_colErrores != nullptr ? *p_colErrores : colErroresPropia;

    // p_strFormato works both ways: a name chooses the format directly, while an empty text asks
    // for a search and receives the name found.
    if (p_strFormato.isEmpty()) {
        int32_t k = 0;
        for (const Variante& v : m_colFormatos) {
            ++k;
            const clsFPFormato* pFmt = pObjetoComo<clsFPFormato>(v);
            if (pFmt == nullptr) {
                MostrarInformacion(strTitulo, strNoEsFormato(k));
                continue;
            }
            // The first format that accepts the record wins, so the order of the collection
            // decides when several would.
            if (pFmt->booIdentificarRegistro(p_strRegistro)) {
                p_strFormato = pFmt->strNombre();
                break;
            }
        }
        if (p_strFormato.isEmpty()) {
            colErrores.booAgregar(
                Variante(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles")));
            return false;
        }
    }
    const clsFPFormato* pFmt = pFormato(p_strFormato);
    if (pFmt == nullptr) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + p_strFormato);
        return false;
    }
    // The values are handed over before any check, so the caller has them even when the validation
    // then returns false.
    pFmt->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
    if (!p_booValidar) return true;
    if (!p_booPorContador) return pFmt->booValidar(p_colValores, colErrores, false, true);
    // Values keyed by counter carry no field names: validate the same values read by name.
    Coleccion colPorNombre;
    pFmt->ObtenerValores(p_strRegistro, colPorNombre, p_booRecuperarValoresNoImportables, true);
    return pFmt->booValidar(colPorNombre, colErrores, false, true);
}

QString clsFPFichero::strGenerarRegistro(const QString& p_strFormato, const Coleccion& p_colValores) {
    const QString strTitulo = QStringLiteral("Generar Registro");
    // The name is trimmed and put in capitals before the lookup, so " abc " is searched as "ABC".
    const clsFPFormato* pFmt = pFormato(T::UCase(T::Trim(p_strFormato)));
    if (pFmt == nullptr) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + p_strFormato);
        return {};
    }
    // Tested before the line is built, so that a huge length does not ask for that much memory.
    if (pFmt->lnglongitud() > kLongitudMaximaRegistro) {
        MostrarInformacion(strTitulo, strERROR_MEMORIA);
        return {};
    }
    // Starting from spaces leaves the gaps between fields blank and lets the fields come in any
    // order; where two overlap, the later one in the collection overwrites the earlier.
    QString strRegistro = T::Space(pFmt->lnglongitud());
    int32_t k = 0;
    for (const Variante& v : pFmt->colCampos()) {
        ++k;
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        // An item that is not a field gets start 0, and the message then gives its position k in
        // place of a name.
        const int32_t lngInicio = pCampo != nullptr ? pCampo->lngPosicionInicial() : 0;
        const int32_t lngLongitud = pCampo != nullptr ? pCampo->lnglongitud() : 0;
        // The field must start inside the record, as replacing characters of a text asks.
        if (pCampo == nullptr || lngInicio < 1 || lngInicio > strRegistro.size() || lngLongitud < 0) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") +
                                              (pCampo != nullptr ? pCampo->strNombre() : QString::number(k)));
            return {};
        }
        const QString strValor = pCampo->strObtenerValorSalida(p_colValores);
        // The smallest of the field length, the value length and the room left is copied. In a
        // record of 10 characters, a field with start 8 and length 5 has room for 10 - 8 + 1 = 3,
        // so only the first 3 characters go in.
        const qsizetype n = std::min<qsizetype>(
            {qsizetype(lngLongitud), strValor.size(), strRegistro.size() - qsizetype(lngInicio) + 1});
        // As many characters come out as go in, so the record keeps its length and the later
        // positions stay valid. The start counts from 1 and replace counts from 0, hence the - 1.
        strRegistro.replace(lngInicio - 1, n, strValor.left(n));
    }
    return strRegistro;
}

void clsFPFichero::ObtenerDatosFormato(const QString& p_strFormato, Coleccion& p_colDatos) {
    const clsFPFormato* pFmt = pFormato(p_strFormato);
    if (pFmt == nullptr) {
        MostrarInformacion(QStringLiteral("Obtener datos Formato"),
                           ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + p_strFormato);
        return;
    }
    pFmt->ObtenerDatosFormato(p_colDatos);
}

// ---------------------------------------------------------------- Import

bool clsFPFichero::booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                                      const Coleccion* p_colFormatos) {
    const Coleccion& colOrigen = p_ProcesadorFicheros.colFormatos();
    std::vector<Variante> vecTrabajo;
    if (p_colFormatos == nullptr) {
        // No selection means all formats, taken from the last position to the first: three formats
        // are visited as 3, 2, 1 and added in that order.
        for (int32_t i = colOrigen.Count(); i >= 1; --i)
            vecTrabajo.emplace_back(i);
    } else {
        for (const Variante& v : *p_colFormatos)
            vecTrabajo.push_back(v);
    }

    bool booBien = true;
    for (const Variante& entrada : vecTrabajo) {
        // A text names a format; a number is its position.
        const Variante* pv = nullptr;
        int32_t lngPosicion = 0;
        // Text is tried first, so an entry holding the text "3" is looked up as a name and not as
        // position 3.
        if (const QString* pNombre = entrada.pTexto())
            pv = colOrigen.pItem(*pNombre);
        else if (entrada.booCLng(lngPosicion))
            pv = colOrigen.pItem(lngPosicion);
        const ClsFormato* pOrigen = pv != nullptr ? pObjetoComo<ClsFormato>(*pv) : nullptr;
        if (pOrigen == nullptr) {
            QString strEntrada;
            entrada.booCStr(strEntrada);
            MostrarInformacion(strTITULO_IMPORTAR,
                               ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") + strEntrada);
            // An unknown entry makes the result false, but the remaining entries are still
            // imported.
            booBien = false;
            continue;
        }
        // The fields imported here have one fixed position each, so a format with tables is passed
        // over with a message; this does not make the result false.
        if (pOrigen->booTieneTabla()) {
            MostrarMensaje(QStringLiteral("No se puede importar el formato '") + pOrigen->strNombre() +
                           QStringLiteral("' ya que contiene tablas."));
            continue;
        }

        auto formato = std::make_shared<clsFPFormato>();
        formato->strNombre(pOrigen->strNombre());
        for (const Variante& vCampo : pOrigen->colCampos()) {
            const ClsCampo* pC = pObjetoComo<ClsCampo>(vCampo);
            if (pC == nullptr) continue; // a format without groups holds fields only
            auto campo = std::make_shared<clsFPCampo>();
            campo->strNombre(pC->strNombreCampo());
            campo->booClave(pC->booDefineTipo());
            campo->booObligatorio(pC->booObligatorio());
            campo->lnglongitud(pC->lngLongRealCampo());
            campo->lngPosicionInicial(pC->lngPosicionInicial(0));
            campo->strDescripcionCAS(pC->strCampoDescripcion());
            campo->strDescripcionEUS(QStringLiteral("@"));
            // A field that defines the type becomes a key field, whose default value identifies
            // the format, so it is marked as not modifiable.
            campo->booModificable(!pC->booDefineTipo());
            campo->booImportable(pC->booImportable());
            campo->strValorDefecto(pC->strCampoCiego());
            campo->strTag(QString());
            const QString& strTipo = pC->strTipoCampo();
            // The unsigned amounts hold digits only, as "NUM" asks; a signed one begins with its
            // sign, which "NUM" would refuse in every record, so it stays text.
            if (strTipo == u"NUM" || strTipo == u"CENT" || strTipo == u"CENT3") {
                campo->strTipo(QStringLiteral("NUM"));
            } else {
                // A type that cannot be converted is announced and taken as text, without making
                // the import fail.
                if (strTipo != u"TXT")
                    MostrarMensaje(QStringLiteral("Campo de tipo no convertible '") + strTipo +
                                   QStringLiteral("' , se asume TEXTO.\r\n Formato: ") +
                                   formato->strNombre() + QStringLiteral("\r\n Campo: ") +
                                   campo->strNombre());
                campo->strTipo(QStringLiteral("TXT"));
            }
            // The counter is carried over because values collections keyed by counter find the
            // field through it.
            campo->lngContador(pC->lngContador());
            // A second field of the same name is reported and left out, while the rest of the
            // format is still imported.
            if (!formato->colCampos().booAgregar(Variante(campo), campo->strNombre())) {
                MostrarInformacion(strTITULO_IMPORTAR, ErrorEjecucion::strCLAVE_DUPLICADA +
                                                           QStringLiteral(": ") + campo->strNombre());
                booBien = false;
            }
        }
        // Done once the fields are in, as their numbers depend on their positions.
        formato->GenerarDatosCalculados();
        // A format already held under that name is kept, not replaced. The import changes the
        // collection in memory; writing it to a file is left to booGuardar.
        if (!m_colFormatos.booAgregar(Variante(formato), formato->strNombre())) {
            MostrarInformacion(strTITULO_IMPORTAR, ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") +
                                                       formato->strNombre());
            booBien = false;
        }
    }
    return booBien;
}

} // namespace ZJ05_VOZIDO
