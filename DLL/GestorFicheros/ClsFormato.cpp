/*
 * Keeps the items of a record format in one ordered, keyed collection and runs record work by
 * walking that collection and delegating to each field or group. Building adds items and then lays
 * out their positions; reading, writing, identifying and converting records rely on that layout.
 * Two caches serve the record walks: Elementos() holds the items already cast to their type, and
 * DatosDerivados(), built on top of it, holds lengths, type-defining fields and counts per object.
 * Both are checked against the collection's stamp on every call and rebuilt when it differs. Const
 * methods write these caches, so threads sharing one format need a lock even for reading.
 */
#include "ClsFormato.h"

#include "B_GENERALES.h"
#include "Texto.h"

#include <algorithm>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// The name is kept trimmed and in capitals, so " abc " is stored as "ABC"; booExiste_Si_No_Tabla
// uses this form as a key.
void ClsFormato::strNombre(const QString& p_strValor) {
    m_strNombre = T::UCase(T::Trim(p_strValor));
}

// The pointers in the list are not owners: the collection keeps the objects alive, and a changed
// stamp is what tells that the list may point to removed ones. The returned reference is to the
// member itself, so its contents are replaced by the next rebuild; do not hold it across a change
// of the items.
const std::vector<ClsFormato::Elemento>& ClsFormato::Elementos() const {
    if (m_booElementos && m_selloElementos == m_colCampos.sello()) return m_elementos;
    m_elementos.clear();
    m_elementos.reserve(static_cast<size_t>(m_colCampos.Count()));
    for (const Variante& v : m_colCampos) {
        const ClsCampo* c = pObjetoComo<ClsCampo>(v);
        // The group cast is tried only when the item is not a field. An item that is neither stays
        // in the list with both pointers null, which keeps the indexes equal to the positions in
        // the collection.
        m_elementos.push_back({c, c != nullptr ? nullptr : pObjetoComo<clsTabla>(v)});
    }
    m_selloElementos = m_colCampos.sello();
    m_booElementos = true;
    return m_elementos;
}

int32_t ClsFormato::lnglongitud() const {
    // Asked of every line read: kept while no field changes.
    if (const Derivados& d = DatosDerivados(); d.booSoloCampos) return d.lngLongitud;
    // Reached when some item is not a field. The cached length does not cover groups, so their
    // lengths are asked for again on each call.
    int64_t lng = 0;
    for (const Elemento& e : Elementos()) {
        if (e.pCampo != nullptr)
            lng += e.pCampo->lngLongRealCampo();
        else if (e.pTabla != nullptr)
            lng += e.pTabla->lngLongRealTabla();
    }
    // The sum is made in 64 bits and limited here, because a total beyond the int32_t range would
    // otherwise change its value when narrowed.
    return static_cast<int32_t>(std::clamp<int64_t>(lng, INT32_MIN, INT32_MAX));
}

// Gives nullptr both for a name that is absent and for one that belongs to a group, so callers
// need a single test.
ClsCampo* ClsFormato::pCampo(const QString& p_strCampo) const {
    const Variante* p = m_colCampos.pItem(p_strCampo);
    return p != nullptr ? pObjetoComo<ClsCampo>(*p) : nullptr;
}

clsTabla* ClsFormato::pTabla(const QString& p_strTabla) const {
    const Variante* p = m_colCampos.pItem(p_strTabla);
    return p != nullptr ? pObjetoComo<clsTabla>(*p) : nullptr;
}

// ---------------------------------------------------------------- Building

bool ClsFormato::booAgregarCampo(const Coleccion& p_Datos, bool p_booConClave,
                                 const QString& p_strCampoPosterior) {
    auto campo = std::make_shared<ClsCampo>();
    campo->AsignarPropiedades(p_Datos, p_booConClave);
    // A field without a name could not be found again by any lookup.
    if (campo->strNombreCampo().isEmpty()) {
        MostrarInformacion(QStringLiteral("Agregar Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    // With no following item named, the field goes to the end; otherwise it goes in front of that
    // item. Order matters, since it is the record order used by every walk.
    const bool booAgregado =
        p_strCampoPosterior.isEmpty()
            ? m_colCampos.booAgregar(Variante(campo), campo->strNombreCampo())
            : m_colCampos.booAgregarAntes(Variante(campo), campo->strNombreCampo(), p_strCampoPosterior);
    if (!booAgregado) {
        // The add has failed, so finding the key in the collection means another item already had
        // it. Otherwise the message falls back to an invalid argument.
        const bool booDuplicado = m_colCampos.booExiste(campo->strNombreCampo());
        MostrarInformacion(QStringLiteral("Agregar Campo"),
                           booDuplicado ? ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") +
                                              campo->strNombreCampo()
                                        : ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    }
    return booAgregado;
}

// A null group or one without a name is refused silently; only a failed insertion shows a message.
bool ClsFormato::AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla) {
    if (!p_Tabla || p_Tabla->strNombre().isEmpty()) return false;
    if (!m_colCampos.booAgregar(Variante(p_Tabla), p_Tabla->strNombre())) {
        MostrarInformacion(QStringLiteral("Agregar Tabla"),
                           ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") + p_Tabla->strNombre());
        return false;
    }
    return true;
}

bool ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const Coleccion& p_Datos,
                                   int32_t& p_intRestantes) {
    clsTabla* t = pTabla(p_strTabla);
    if (t == nullptr) {
        MostrarInformacion(QStringLiteral("Agregar Tabla_Campo "), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    // The remaining count is handed back even when the group refuses the field. When the group is
    // not found, p_intRestantes keeps the caller's value.
    const bool booAgregado = t->AgregarCampo(p_Datos, false);
    p_intRestantes = t->intCamposEsperados;
    return booAgregado;
}

// One position counter, starting at 1, is passed through the items in collection order, so the
// pass has to be repeated after items are added, removed or moved. A failure stops it at once, and
// the items before that point have already been processed.
bool ClsFormato::booAgregar_LngIni_Campos() {
    int32_t P = 1;
    for (const Variante& v : m_colCampos) {
        if (ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            if (!c->booAgregar_LngIni_Campos(false, P, 0)) return false;
        } else if (clsTabla* t = pObjetoComo<clsTabla>(v)) {
            if (!t->booAgregar_LngIni_Campos(P)) return false;
        } else {
            MostrarInformacion(QStringLiteral("Longitud Inicial Campo"), ErrorEjecucion::strTIPOS);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- Records

const ClsFormato::Derivados& ClsFormato::DatosDerivados() const {
    const std::vector<Elemento>& elementos = Elementos();
    const uint64_t lngRevision = ClsCampo::lngRevision();
    // Two keys guard the cache: the stamp notices a change in the collection, and the revision
    // notices a field edited in place, which leaves the stamp as it was. The revision is read from
    // the class rather than from one object, so it cannot tell which format the edited field
    // belongs to.
    if (m_booDerivados && m_selloDerivados == m_colCampos.sello() && m_lngRevisionDerivados == lngRevision)
        return m_derivados;
    Derivados d;
    int64_t lngLongitud = 0;
    for (const Elemento& e : elementos) {
        const ClsCampo* c = e.pCampo;
        if (c != nullptr)
            lngLongitud += c->lngLongRealCampo();
        else
            d.booSoloCampos = false;
        // Counts the fields that share this field's object, itself included: objects A, B, A give
        // 2, 1, 2. A group gets 0.
        int32_t lngCampos = 0;
        if (c != nullptr)
            for (const Elemento& o : elementos)
                if (o.pCampo != nullptr && o.pCampo->strObjeto() == c->strObjeto()) ++lngCampos;
        // Stored before the jump below, so there is one count for each item and booCargar_Maestro
        // can use the same index for both lists.
        d.camposObjeto.push_back(lngCampos);
        if (c == nullptr || !c->booDefineTipo()) continue;
        if (c->booEnTabla()) d.booTipoEnTabla = true;
        // A field lying in a group gets start 0 as a filler. It is not read, because
        // booTipoEnTabla then sends identification through strExtraerValor.
        d.camposTipo.push_back({c, c->booEnTabla() ? 0 : c->lngPosicionInicial(0), c->lngLongRealCampo(),
                                T::UCase(T::Trim(c->strCampoCiego()))});
    }
    d.lngLongitud = static_cast<int32_t>(std::clamp<int64_t>(lngLongitud, INT32_MIN, INT32_MAX));
    // The new data replaces the old only once complete, and the keys are updated after it.
    m_derivados = std::move(d);
    m_selloDerivados = m_colCampos.sello();
    m_lngRevisionDerivados = lngRevision;
    m_booDerivados = true;
    return m_derivados;
}

namespace {

// The field's text as ClsCampo::strExtraerValor cuts it, trimmed.
QStringView TextoCampo(QStringView p_strRegistro, int32_t p_lngInicio, int32_t p_lngLongitud) {
    // Positions count from 1. A start beyond the record gives empty text, while a field that runs
    // past the end is cut short: start 3 and length 10 on "AB123" give "123". The result is a view
    // into the record and must not outlive it.
    if (p_lngInicio < 1 || p_lngLongitud <= 0 || p_lngInicio > p_strRegistro.size()) return {};
    return T::TrimVista(p_strRegistro.mid(p_lngInicio - 1, p_lngLongitud));
}

// UCase(p_strTexto) == p_strMayusculas without making the capitals where the text is ASCII.
bool booIgualEnMayusculas(QStringView p_strTexto, const QString& p_strMayusculas) {
    // The second text must already be in capitals, as DatosDerivados stores it.
    if (p_strTexto.size() != p_strMayusculas.size()) return false;
    for (qsizetype i = 0; i < p_strTexto.size(); ++i) {
        const char16_t u = p_strTexto[i].unicode();
        // Beyond ASCII the bit change below is no longer a valid way to make capitals, so the
        // whole text is compared through UCase instead.
        if (u >= 0x80) return T::UCase(p_strTexto) == p_strMayusculas;
        // ASCII small and capital letters differ only in bit 0x20: 'a' is 0x61 and 'A' is 0x41.
        // The range test keeps digits and signs unchanged.
        if ((u >= u'a' && u <= u'z' ? static_cast<char16_t>(u ^ 0x20) : u) != p_strMayusculas[i].unicode())
            return false;
    }
    return true;
}

} // namespace

// Every type-defining field must match its blind value, and the first mismatch ends the test. A
// format without such fields therefore accepts any record. One type field in a group switches all
// of them to the slower comparison.
bool ClsFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    const Derivados& d = DatosDerivados();
    for (const CampoTipo& t : d.camposTipo) {
        if (d.booTipoEnTabla) {
            // As the field itself cuts and tells it.
            if (T::UCase(T::Trim(t.pCampo->strExtraerValor(p_strRegistro, 0))) != t.strCiego) return false;
        } else if (!booIgualEnMayusculas(TextoCampo(p_strRegistro, t.lngInicio, t.lngLongitud), t.strCiego)) {
            return false;
        }
    }
    return true;
}

const ClsCampo* ClsFormato::pCampoDe(const QString& p_strCampo, const QString& p_strTabla) const {
    // A group name made only of blanks counts as no group, so the field is looked up in the format
    // itself.
    if (T::Trim(p_strTabla).isEmpty()) return pCampo(p_strCampo);
    const clsTabla* t = pTabla(p_strTabla);
    return t != nullptr ? t->pCampo(p_strCampo) : nullptr;
}

bool ClsFormato::booExisteCampo(const QString& p_strCampo, const QString& p_strTabla) const {
    if (pCampoDe(p_strCampo, p_strTabla) != nullptr) return true;
    // The message is shown here, so callers just return their failure value.
    MostrarInformacion(QStringLiteral("Identificar Campo"),
                       QStringLiteral("El Nombre del Campo ") + p_strCampo +
                           QStringLiteral(" no existe en el Formato ") + m_strNombre);
    return false;
}

QString ClsFormato::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo,
                                    const QString& p_strTabla, int32_t p_intFila) const {
    // Empty text is returned for an error as well as for an empty value; the messages are the only
    // difference the caller gets.
    if (p_strCampo.isEmpty()) {
        MostrarInformacion(QStringLiteral("Extraer Campo"), QStringLiteral("Nombre de Campo vacío"));
        return QString();
    }
    if (!booExisteCampo(p_strCampo, p_strTabla)) return QString();
    // Cannot be null: booExisteCampo has just found the field through this same lookup.
    const ClsCampo* c = pCampoDe(p_strCampo, p_strTabla);
    if (T::Trim(p_strTabla).isEmpty()) {
        // The record is read when its length is at least the end position less one: for an end
        // position of 20, 19 characters are enough and 18 give empty text. The 64-bit cast keeps
        // the subtraction from overflowing.
        if (p_strRegistro.size() >= static_cast<int64_t>(c->lngPosicionFinal(0)) - 1)
            return c->strExtraerValor(p_strRegistro, 0);
        return QString();
    }
    return c->strExtraerValor(p_strRegistro, p_intFila);
}

bool ClsFormato::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                                 const QString& p_strTabla, int32_t p_intFila) const {
    if (p_strCampo.isEmpty()) {
        MostrarInformacion(QStringLiteral("Asignar Valor"), QStringLiteral("Nombre de Campo vacío"));
        return false;
    }
    if (!booExisteCampo(p_strCampo, p_strTabla)) return false;
    const ClsCampo* c = pCampoDe(p_strCampo, p_strTabla);
    // Outside a group the row has no meaning, so 0 is passed whatever the caller gave. The record
    // is handed on by reference and the field edits it in place.
    return c->BooAsignarValor(p_strRegistro, p_strValor, T::Trim(p_strTabla).isEmpty() ? 0 : p_intFila);
}

// ---------------------------------------------------------------- Lookups

int32_t ClsFormato::lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const {
    // With a group name the search stays inside that group; it does not fall back to a field of
    // the format with the same name.
    if (!p_strTabla.isEmpty()) {
        const clsTabla* t = pTabla(p_strTabla);
        if (t == nullptr) {
            MostrarInformacion(QStringLiteral("Longitud Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            return 0;
        }
        return t->lngLongitudCampo(p_strCampo);
    }
    if (const ClsCampo* c = pCampo(p_strCampo)) return c->intLongCampo();
    MostrarInformacion(QStringLiteral("Longitud Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    return 0;
}

int32_t ClsFormato::lngContadorCampo(const QString& p_strCampo) const {
    // Only fields of the format itself are searched, so the name of a field inside a group ends in
    // the message and 0.
    if (const ClsCampo* c = pCampo(p_strCampo)) return c->lngContador();
    MostrarInformacion(QStringLiteral("Contador Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    return 0;
}

int32_t ClsFormato::lngNumFilasTabla(const QString& p_strTabla) const {
    if (p_strTabla.isEmpty()) {
        MostrarInformacion(QStringLiteral("Número de Filas Tabla"), QStringLiteral("Nombre de Tabla vácio"));
        return 0;
    }
    // The name of a field also fails here, because pTabla returns only groups.
    if (const clsTabla* t = pTabla(p_strTabla)) return t->lngFilas();
    MostrarInformacion(QStringLiteral("Número filas Tabla"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    return 0;
}

// Any item that is not a field counts as a group.
bool ClsFormato::booTieneTabla() const {
    for (const Variante& v : m_colCampos)
        if (pObjetoComo<ClsCampo>(v) == nullptr) return true;
    return false;
}

bool ClsFormato::booExiste_Si_No_Tabla(Coleccion& p_Datos) const {
    // A format without items adds nothing and returns false without a message.
    if (m_colCampos.Count() == 0) return false;
    auto e = Coleccion::Nueva();
    e->booAgregar(Variante(m_strNombre), m_strNombre);
    // The "TAB" entry is present in both cases; its text is "TAB" when there is a group and empty
    // when there is none.
    e->booAgregar(Variante(booTieneTabla() ? QStringLiteral("TAB") : QString()), QStringLiteral("TAB"));
    if (!p_Datos.booAgregar(Variante(e), m_strNombre)) {
        MostrarInformacion(QStringLiteral("Formato-Tabla"), ErrorEjecucion::strCLAVE_DUPLICADA);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- Record values

QString ClsFormato::strConstruirRegistro(const Coleccion& p_Datos, const QString& p_strMa,
                                         bool& p_booValido) const {
    p_booValido = true;
    // The mode is compared exactly, capitals included, and an unknown one is refused before any
    // item is asked for a value.
    const bool booMAC = p_strMa == u"MAC";
    const bool booCOL = p_strMa == u"COL";
    const bool booVAC = p_strMa == u"VAC";
    const bool booMAO = p_strMa == u"MAO";
    if (!booMAC && !booCOL && !booVAC && !booMAO) {
        MostrarInformacion(QStringLiteral("Construir Registro"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        p_booValido = false;
        return QString();
    }
    QString strRegistro;
    // Room for a record as long as the last one built (summing the fields' lengths again costs a
    // walk over the format for every line).
    strRegistro.reserve(m_lngUltimaLongitud);
    // Position of the item from 1, used by mode "COL" to pick its value. Groups advance it too: in
    // a format of field, group, field, the last field gets 3.
    int32_t i = 0;
    for (const Elemento& e : Elementos()) {
        ++i;
        bool booValido = true;
        // Mode "MAC" appends to the record itself, while the other modes return a piece that is
        // appended here. Mode "VAC" takes default values, so p_Datos is not passed to the fields.
        if (const ClsCampo* c = e.pCampo) {
            if (booMAC)
                c->AnadirValorFichero_PorContador(p_Datos, strRegistro, booValido);
            else if (booCOL)
                strRegistro += c->strValorFichero_Col(p_Datos, i, booValido);
            else if (booVAC)
                strRegistro += c->strValorFichero_ValDefect(booValido);
            else
                strRegistro += c->strValorFichero_PorObjetoyPropiedad(p_Datos, booValido);
        } else if (const clsTabla* t = e.pTabla) {
            strRegistro += t->strValorFichero(p_Datos, p_strMa, booValido);
        }
        // A refused value names its field in its message; the record is not built.
        if (!booValido) {
            p_booValido = false;
            return QString();
        }
    }
    // Updated only after a complete record, so a refused one does not shrink the room reserved
    // next time. The figure affects reservation only, not the result.
    m_lngUltimaLongitud = strRegistro.size();
    return strRegistro;
}

bool ClsFormato::booObtenerValorCampoTabla(const QString& p_strRegistro, Coleccion& p_Datos) const {
    // Earlier contents are dropped first, so p_Datos ends up with the values of this record alone.
    p_Datos.Vaciar();
    bool booRes = true;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            // A failure is remembered but the walk goes on, so the remaining items are still
            // loaded and the caller may receive a partial collection with false.
            if (!c->booLlenarColeccion(p_strRegistro, 0, p_Datos)) booRes = false;
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            if (!t->booObtenerValorCampo(p_strRegistro, p_Datos)) booRes = false;
        }
    }
    return booRes;
}

// Works like booObtenerValorCampoTabla, but p_Datos is not emptied: values are added to what the
// caller already has there.
bool ClsFormato::booFTO_CamposValoresCOL(const QString& p_strRegistro, Coleccion& p_Datos) const {
    bool booRes = true;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            if (!c->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)) booRes = false;
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            if (!t->booFTO_CamposValoresCOL(p_strRegistro, p_Datos)) booRes = false;
        }
    }
    return booRes;
}

bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, Coleccion& p_Maestro,
                                   const QString& p_strTipoMaestro) const {
    const ClsCampo::ModoMaestro modo = ClsCampo::Modo(p_strTipoMaestro);
    const bool booMAO = modo == ClsCampo::ModoMaestro::MAO;
    // The counts are needed only in mode "MAO". This call also refreshes Elementos(), so the list
    // fetched next is the one the counts were made from.
    const std::vector<int32_t>* pCamposObjeto = booMAO ? &DatosDerivados().camposObjeto : nullptr;
    const std::vector<Elemento>& elementos = Elementos();
    // One object serves the whole walk, so what a field leaves in it is there for the fields after
    // it. Declaring it inside the loop would lose that.
    ClsCampo::ObjetoMAO objeto;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = elementos[i];
        if (const ClsCampo* c = e.pCampo) {
            if (booMAO) {
                objeto.lngCampos = (*pCamposObjeto)[i];
                // The first failure ends the walk, unlike in the two methods above, and entries
                // already loaded into p_Maestro are not taken out here.
                if (!c->booCargar_MAO(p_strRegistro, p_Maestro, objeto)) return false;
            } else if (!c->booCargar_Maestro(p_strRegistro, 0, p_Maestro, modo)) {
                return false;
            }
        } else if (const clsTabla* t = e.pTabla) {
            // Groups are loaded only in mode "MAO"; in the other modes they are skipped without
            // counting as a failure.
            if (booMAO && !t->booCargar_Maestro(p_strRegistro, p_Maestro, p_strTipoMaestro)) return false;
        }
    }
    return true;
}

} // namespace ZJ05_VOZIDO
