/*
 * Holds the dictionary of object definitions and answers, by object and property name, for their
 * metadata and for the values of records built from them. Loading registers the object names
 * first, then gives each property row to its definition and files its box number; later calls rely
 * on those indexes. A metadata or rendering call finds the definition and passes the work on to
 * it, while reads and writes of a record also check the value's kind against the property's memory
 * type. Name look-ups are remembered in two memos that hold bare pointers to definitions, so they
 * are emptied whenever an object is indexed. Failures are mostly shown as a message and answered
 * with false, zero, null or an empty text.
 */
#include "clsgestorObjetos.h"

#include "Carpetas.h"
#include "CodePage.h"
#include "FicheroEntero.h"
#include "FuncConversionYColeccionesObj.h"
#include "Texto.h"
#include "UtilObjetos.h"

#include <memory>

namespace ZJ05_GESOBJ {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
using Util::Informar;
namespace T = Plataforma::Texto;
namespace Conv = ZJ05_GESOBJ::FuncConversionYColecciones;

namespace {

// Titles of the message windows. Most metadata getters write theirs at the call instead.
const QString strTIT_RECUPERAR = QStringLiteral("Recuperar Valor");
const QString strTIT_ASIGNAR = QStringLiteral("Asignar Valor");
const QString strTIT_CREAR = QStringLiteral("Crear Objeto");
const QString strTIT_VACIO = QStringLiteral("Comprobar campo vacío");
const QString strTIT_COPIAR = QStringLiteral("Copiar Objeto");
const QString strTIT_AGREGAR = QStringLiteral("Agregar Objeto");
const QString strTIT_CARGAR = QStringLiteral("Cargar Gestor Objetos");
const QString strTIT_CREAR_DEFINICION = QStringLiteral("Crear Definicion Objeto");

// The kind a value of the memory type must have; Vacio for a type outside the four.
TipoVariante TipoDeMemoria(const QString& strTipo) {
    // The comparison is exact, so "cur" or "CUR " gives Vacio. The callers take Vacio as "no kind
    // to check", not as an error, except booVacio, which reports the type.
    if (strTipo == QLatin1String("CUR")) return TipoVariante::Moneda;
    if (strTipo == QLatin1String("BOO")) return TipoVariante::Booleano;
    if (strTipo == QLatin1String("STR")) return TipoVariante::Texto;
    if (strTipo == QLatin1String("LNG")) return TipoVariante::Long;
    return TipoVariante::Vacio;
}

// A field text kept where a value of the property's kind is read (the field texts of a data-file
// record keyed by property) converted by the standard conversion of typed values; a text that is
// no value of the kind is shown and nothing is read.
template <class T>
bool booLeerTexto(const Variante& p_valor, T& p_resultado, bool (Variante::*p_convertir)(T&) const,
                  const QString& p_strObjeto, const QString& p_strPropiedad, const char* p_szTipo) {
    // Inside this template T is the number type asked for, not the namespace alias T declared
    // above. A value that is neither of the wanted kind nor a text is refused here without a
    // message.
    if (p_valor.Tipo() != TipoVariante::Texto) return false;
    // The conversion works on a local, so p_resultado keeps the caller's value when the text does
    // not convert: "25" read as "LNG" gives 25, while "abc" is shown and changes nothing.
    T resultado{};
    if (!(p_valor.*p_convertir)(resultado)) {
        Informar(QStringLiteral("El valor '") + p_valor.strValor() + QStringLiteral("' de la propiedad '") +
                     p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto +
                     QStringLiteral("' no se puede leer como '") + QLatin1String(p_szTipo) +
                     QLatin1Char('\''),
                 strTIT_RECUPERAR);
        return false;
    }
    p_resultado = resultado;
    return true;
}

// Shown when the kind asked for is not the property's own; the record has not been looked at by
// then.
void InformarTipoRecuperado(const QString& p_strObjeto, const QString& p_strPropiedad,
                            const QString& p_strTipo) {
    Informar(QStringLiteral("Intenta recuperar la propiedad '") + p_strPropiedad + QStringLiteral("' ") +
                 QStringLiteral("del objeto '") + p_strObjeto + QStringLiteral("' ") +
                 QStringLiteral("una variable que no es del tipo '") + p_strTipo + QLatin1Char('\''),
             strTIT_RECUPERAR);
}

// The counterpart for writing: the value offered is of another kind than the property, and the
// record stays as it was.
void InformarTipoAsignado(const QString& p_strObjeto, const QString& p_strPropiedad,
                          const QString& p_strTipo) {
    Informar(QStringLiteral("Intenta asignar a la propiedad '") + p_strPropiedad + QStringLiteral("' ") +
                 QStringLiteral("del objeto '") + p_strObjeto + QStringLiteral("' ") +
                 QStringLiteral("una variable que no es del tipo '") + p_strTipo + QLatin1Char('\''),
             strTIT_ASIGNAR);
}

// Positions count from 1, as in ColumnaObjetos: position 3 is "CAMPO". An item that holds no
// collection gives an empty text instead of a failure.
QString strFila(const Variante& fila, int32_t lngPosicion) {
    const auto c = fila.colValor();
    return c ? c->Item(lngPosicion).strCStr() : QString();
}

// The texts go in without keys, so they can only be reached by position and their order matters.
Coleccion Lista(std::initializer_list<const char*> textos) {
    Coleccion c;
    for (const char* s : textos)
        c.booAgregar(Variante(QString::fromUtf8(s)));
    return c;
}

} // namespace

// These 22 names must stay in the order of ColumnaObjetos: the rows are asked for with this list
// and then read by position, as Item(1) for "OBJETO" and Item(3) for "CAMPO". A name added or
// moved here needs the same change in the enumeration.
clsgestorObjetos::clsgestorObjetos()
    : m_colCampos(Lista(
          {"OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
           "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
           "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
           "MODALIDAD"})),
      m_colCamposOrigen(Lista({"OBJETOS"})), m_colCamposOrden(Lista({"OBJETO", "ORDEN"})) {}

// Finds a definition by the name as given and, failing that, by its normalized form, so a name in
// other letter case still matches. The answer is remembered under the caller's own text. A name
// not found is not remembered and shows no message; that is left to pBuscar.
clsDefinicionObjeto* clsgestorObjetos::pDefinicionCargada(const QString& strObjeto) const {
    if (clsDefinicionObjeto* const* pDefinicion = m_memoObjetos.pBuscar(strObjeto)) return *pDefinicion;
    auto it = m_indiceObjetos.constFind(strObjeto);
    if (it == m_indiceObjetos.constEnd()) {
        it = m_indiceObjetos.constFind(Coleccion::strClaveNormalizada(strObjeto));
        if (it == m_indiceObjetos.constEnd()) return nullptr;
    }
    m_memoObjetos.Poner(strObjeto, *it);
    return *it;
}

const clsDefinicionObjeto* clsgestorObjetos::pDefinicion(const QString& strObjeto) const {
    return pDefinicionCargada(strObjeto);
}

// Works out once where a pair of object and property names leads and keeps it in the memo. Null,
// without a message, when either name is unknown: the callers then take their longer path, which
// does the reporting.
clsgestorObjetos::Acceso* clsgestorObjetos::pAccesoNuevo(const QString& p_strObjeto,
                                                         const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* d = pDefinicion(p_strObjeto);
    const clsDefinicionObjeto::Propiedad* p = d ? d->pBuscar(p_strPropiedad) : nullptr;
    if (!p) return nullptr;
    Acceso a;
    a.pDefinicion = d;
    // The distance between the two addresses is the property's index: the third property gives 2.
    // An index still holds if the definition's vector grows and its elements move, which a kept
    // address would not.
    a.lngPropiedad = static_cast<size_t>(p - d->m_propiedades.data());
    a.strCampo = p->strCampo;
    // The address of the characters held by strCampo. It stays good when the Acceso is moved into
    // the memo, since moving a QString hands over its character block without copying it.
    a.pCampo = a.strCampo.constData();
    return &m_memoAccesos.Poner(p_strObjeto, p_strPropiedad, std::move(a));
}

// The common entry of the calls by object name: it finds the definition or reports its absence
// under the caller's title. With booDosVeces a second message follows, saying that there is no
// definition. Callers must test for null and choose their own neutral answer.
const clsDefinicionObjeto* clsgestorObjetos::pBuscar(const QString& strObjeto, const QString& strTitulo,
                                                     bool booDosVeces) const {
    const clsDefinicionObjeto* d = pDefinicion(strObjeto);
    if (!d) {
        Informar(Util::strObjetoNoEncontrado(strObjeto), strTitulo);
        if (booDosVeces) Informar(Util::strSinDefinicion(strObjeto), strTitulo);
    }
    return d;
}

// The program's folder; the loaded dictionary plays no part in it.
QString clsgestorObjetos::VersionPath() const {
    return Plataforma::strCarpetaPrograma();
}

// ---------------------------------------------------------------------------------------------
// Loading

bool clsgestorObjetos::booCargarGestorObjetos(IOrigenDatos& p_InterfazAlmacenamiento) {
    // 1-2: the object names alone.
    Coleccion colCampoObjeto;
    // Position 1 of the column list is "OBJETO". This one-item list serves as both the column to
    // fetch and the sort order of the first query.
    colCampoObjeto.booAgregar(m_colCampos.Item(1));
    Coleccion colNombres;
    // The loading below counts on each name coming once: a second row with the same name is
    // refused as already defined and stops the load.
    if (!p_InterfazAlmacenamiento.booRecuperarDatos(colCampoObjeto, m_colCamposOrigen, m_colCondiciones,
                                                    colCampoObjeto, colNombres))
        return false;

    // 3: one definition per name.
    for (const Variante& fila : colNombres) {
        // The only column fetched, hence position 1.
        const QString strNombre = strFila(fila, 1);
        auto definicion = std::make_shared<clsDefinicionObjeto>();
        definicion->strNombre = strNombre;
        // The empty name is tested first, so such a definition never reaches the collection.
        // booAgregar then refuses a key already taken, and the message tells the two cases apart.
        // Definitions added before the stop remain, still without their property rows.
        if (strNombre.isEmpty() || !m_colObjetos.booAgregar(Variante(definicion), strNombre)) {
            Informar(strNombre.isEmpty()
                         ? QStringLiteral("Hay un objeto sin nombre en el diccionario.")
                         : QStringLiteral("El objeto '") + strNombre + QStringLiteral("' ya está definido."),
                     strTIT_CREAR_DEFINICION);
            return false;
        }
        // Indexed only once m_colObjetos has taken it: the index keeps a bare pointer, and the
        // shared pointer in the collection is what keeps the definition alive after this loop
        // turn.
        IndexarObjeto(strNombre, definicion.get());
    }

    // 4-5: every property row, in order of object and position.
    Coleccion colFilas;
    // The full rows come sorted by "OBJETO" and "ORDEN", and each definition keeps its properties
    // in the order they arrive. That order shows later in property lists and new records.
    if (!p_InterfazAlmacenamiento.booRecuperarDatos(m_colCampos, m_colCamposOrigen, m_colCondiciones,
                                                    m_colCamposOrden, colFilas))
        return false;
    for (const Variante& v : colFilas) {
        const auto fila = v.colValor();
        // An item that is no row gives an empty object name. Empty names are not indexed, so the
        // look-up below fails and the null row is never used further down.
        const QString strObjeto = fila ? fila->Item(1).strCStr() : QString();
        clsDefinicionObjeto* definicion = pDefinicionCargada(strObjeto);
        if (!definicion) {
            Informar(QStringLiteral("La propiedad '") + strFila(v, 3) +
                         QStringLiteral("' es de un objeto '") + strObjeto +
                         QStringLiteral("' que no está en la lista de objetos."),
                     strTIT_CARGAR);
            return false;
        }
        // The row has to be in the definition before its box is filed, because booIndexarPartida
        // asks the definition for the box number by property name. Either failure ends the load,
        // leaving what was loaded so far.
        if (!definicion->booCargarPropiedad(fila)) return false;
        if (!booIndexarPartida(*definicion, fila->Item(3).strCStr())) return false;
    }
    return true;
}

// Files the definition under the name as read and under its normalized form, the two texts
// pDefinicionCargada tries. The memos go first: they may hold a pointer for a name that is about
// to lead to another definition.
void clsgestorObjetos::IndexarObjeto(const QString& strNombre, clsDefinicionObjeto* definicion) {
    m_memoObjetos.Vaciar();
    m_memoAccesos.Vaciar();
    m_indiceObjetos.insert(strNombre, definicion);
    m_indiceObjetos.insert(Coleccion::strClaveNormalizada(strNombre), definicion);
}

// Files the way back from a box number to its property, read by
// booObtenerObjetoyPropiedadPorPartida. Box numbers are unique across all objects, not just within
// one: a second property with the same number is shown and refused.
bool clsgestorObjetos::booIndexarPartida(const clsDefinicionObjeto& definicion, const QString& strPropiedad) {
    const int32_t lngPartida = definicion.lngPartida(strPropiedad);
    // Zero means that the property has no box, which is not an error.
    if (lngPartida == 0) return true;
    // The record's keys and the "K_" prefix must match what the reading side asks for: box 15 is
    // filed under "K_15" with its object, property and number.
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(definicion.strNombre), QStringLiteral("OBJETO"));
    registro->booAgregar(Variante(strPropiedad), QStringLiteral("PROPIEDAD"));
    registro->booAgregar(Variante(lngPartida), QStringLiteral("PARTIDA"));
    if (m_colIndicePartidas.booAgregar(Variante(registro),
                                       QStringLiteral("K_") + QString::number(lngPartida)))
        return true;
    Informar(QStringLiteral("Hay dos propiedades con el mismo número de partida '") +
                 QString::number(lngPartida) + QLatin1Char('\''),
             QStringLiteral("Agregar Indice"));
    return false;
}

void clsgestorObjetos::EstablecerObjetos(const Coleccion& p_colObjetos) {
    // The indexes point into the dictionary: they are built again from the new one, whose
    // definitions the copy shares, before the old one goes.
    Coleccion colNuevo = p_colObjetos;
    // Everything that points at the old definitions or describes them is emptied together, while
    // m_colObjetos still holds them; a memo left filled could answer with a definition that is
    // gone once the collection is replaced.
    m_indiceObjetos.clear();
    m_memoObjetos.Vaciar();
    m_memoAccesos.Vaciar();
    m_colIndicePartidas = Coleccion();
    const Coleccion& colLectura = colNuevo;
    for (auto it = colLectura.begin(); it != colLectura.end(); ++it) {
        const std::shared_ptr<clsDefinicionObjeto> definicion = it->objComo<clsDefinicionObjeto>();
        // An item that is no definition, or has no key, stays in the collection but is not
        // indexed, so no call by name finds it.
        if (!definicion || it.strClave().isEmpty()) continue;
        IndexarObjeto(it.strClave(), definicion.get());
        // A box already filed keeps its first property; the rest of the index still serves.
        const Coleccion& colPropiedades = definicion->Propiedades();
        // The keys of the property collection are the "CAMPO" texts as read, the same text the
        // loader passes. The result is not used here: unlike in the loader, a repeated box number
        // is shown but does not stop the work.
        for (auto p = colPropiedades.begin(); p != colPropiedades.end(); ++p)
            booIndexarPartida(*definicion, p.strClave());
    }
    // Moving the collection does not move the definitions, which are held through shared pointers,
    // so the bare pointers just indexed stay good.
    m_colObjetos = std::move(colNuevo);
}

// ---------------------------------------------------------------------------------------------
// Metadata

bool clsgestorObjetos::booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // False stands both for a property that admits no negatives and for an unknown object; only
    // the message tells them apart. The other yes-or-no and numeric getters below share this
    // trait, with 0 as the numeric answer.
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"));
    return d && d->booAdmiteNegativo(p_strPropiedad);
}

int32_t clsgestorObjetos::lngContadorAlternativo(const QString& p_strObjeto,
                                                 const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"));
    return d ? d->lngContadorAlternativo(p_strPropiedad) : 0;
}

// The true passed to pBuscar asks for the second message when the object is unknown. This getter
// also serves booVacio as its reporting path when no Acceso is found.
QString clsgestorObjetos::strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Tipo"), true);
    return d ? d->strTipoMemoria(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Tipo externo"), true);
    return d ? d->strTipoExterno(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Tipo salida"), true);
    return d ? d->strTipoSalida(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Modalidad"), true);
    return d ? d->strModalidad(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("TAG"));
    return d ? d->strTag(p_strPropiedad) : QString();
}

bool clsgestorObjetos::booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("SubPartida"));
    return d && d->booSubPartida(p_strPropiedad);
}

int32_t clsgestorObjetos::lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Contador"));
    return d ? d->lngContador(p_strPropiedad) : 0;
}

// 0 is the answer for a property without a box and also for an unknown object, which has been
// shown by then.
int32_t clsgestorObjetos::lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Partida"));
    return d ? d->lngPartida(p_strPropiedad) : 0;
}

int16_t clsgestorObjetos::intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Partida"), true);
    return d ? d->intDecimales(p_strPropiedad) : int16_t{0};
}

QString clsgestorObjetos::strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Partida"));
    return d ? d->strTipoDato(p_strPropiedad) : QString();
}

int32_t clsgestorObjetos::lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Numero"));
    return d ? d->lngNumero(p_strPropiedad) : 0;
}

int32_t clsgestorObjetos::lngLongitudExterna(const QString& p_strObjeto,
                                             const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Longitud externa"));
    return d ? d->lngLongitudExterna(p_strPropiedad) : 0;
}

int32_t clsgestorObjetos::lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Longitud salida"));
    return d ? d->lngLongitudSalida(p_strPropiedad) : 0;
}

// The language is judged by the definition, not here: "E" picks "DES_EUS" and any other text
// "DES_CAS".
QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Obtener Descripción"));
    return d ? d->strDescripcion(p_strPropiedad, p_strIdioma) : QString();
}

// With an unknown object p_Lista keeps what it held; otherwise the definition empties it before
// filling it. MostrarValoresObjeto relies on passing a new, empty list.
void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, Coleccion& p_Lista) const {
    if (const auto* d = pBuscar(p_strObjeto, QStringLiteral("Obtener Lista Propiedades")))
        d->ObtenerListaPropiedades(p_Lista);
}

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, QString& p_strObjeto,
                                                            QString& p_strPropiedad) const {
    // Cleared before the search, so a box that is not filed leaves two empty names and not those
    // of an earlier call. A miss gives false without a message.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const Variante* v = m_colIndicePartidas.pItem(QStringLiteral("K_") + QString::number(p_lngPartida));
    if (!v) return false;
    // Used without a null test because only booIndexarPartida fills this index, always with a
    // record that has these keys.
    const auto registro = v->colValor();
    p_strObjeto = registro->Item(QStringLiteral("OBJETO")).strValor();
    p_strPropiedad = registro->Item(QStringLiteral("PROPIEDAD")).strValor();
    return true;
}

// Asks by the same "K_" key that booIndexarPartida files under, and shows nothing on a miss.
bool clsgestorObjetos::booExisteNumeroPartida(int32_t p_lngPartida) const {
    return m_colIndicePartidas.booExiste(QStringLiteral("K_") + QString::number(p_lngPartida));
}

// ---------------------------------------------------------------------------------------------
// Value records

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, Coleccion& p_Objeto) const {
    // The definition empties and fills p_Objeto; with an unknown object the collection is left
    // untouched.
    const auto* d = pBuscar(p_strObjeto, strTIT_CREAR);
    return d && d->booCrearObjeto(p_Objeto);
}

// Checks the kind asked for against the property's memory type, then finds the item. The item's
// own kind is not checked, so an "LNG" property whose item holds a text passes and the typed
// readers deal with it. The pointer returned leads into p_Objeto and must not be kept past a
// change to that record.
const Variante* clsgestorObjetos::pValorRecuperadoLargo(const QString& p_strObjeto,
                                                        const QString& p_strPropiedad,
                                                        TipoVariante p_tipoPedido,
                                                        const Coleccion& p_Objeto) const {
    // The object and the property known: the checks below, with the item found by its hint.
    if (Acceso* a = pAcceso(p_strObjeto, p_strPropiedad)) {
        const auto& p = Propiedad(*a);
        const TipoVariante tipo = TipoDe(p.tipoMemoria);
        // Asking for a Moneda from an "LNG" property ends here with a message. A memory type
        // outside the four gives Vacio and lets any kind through.
        if (tipo != TipoVariante::Vacio && p_tipoPedido != tipo) {
            InformarTipoRecuperado(p_strObjeto, p_strPropiedad, p.strTipoMemoria);
            return nullptr;
        }
        // Reading and writing keep a hint each: a read leaves the item in its place, while
        // AsignarValor sends it to the end of the record.
        const Variante* pValor = p_Objeto.pItem(p.strCampo, a->lngPistaLeer);
        if (!pValor) Informar(Util::strValorNoEncontrado(p_strPropiedad, p_strObjeto), strTIT_RECUPERAR);
        return pValor;
    }
    // Reached when there is no Acceso, which pAccesoNuevo denies in silence for an unknown object
    // or property; the messages for those cases come from here.
    const auto* d = pBuscar(p_strObjeto, strTIT_RECUPERAR, true);
    if (!d) return nullptr;
    const auto* p = d->pBuscar(p_strPropiedad);
    // A property the definition lacks is shown once (by strTipoMemoria) and checks no type.
    const QString strSinPropiedad = p ? QString() : d->strTipoMemoria(p_strPropiedad);
    const TipoVariante tipo = p ? TipoDe(p->tipoMemoria) : TipoDeMemoria(strSinPropiedad);
    if (tipo != TipoVariante::Vacio && p_tipoPedido != tipo) {
        InformarTipoRecuperado(p_strObjeto, p_strPropiedad, p ? p->strTipoMemoria : strSinPropiedad);
        return nullptr;
    }
    // By the definition's own name, which finds the same item: a record made from the definition
    // holds that very text as its key.
    const Variante* pValor = p_Objeto.pItem(p ? p->strCampo : p_strPropiedad);
    if (!pValor) Informar(Util::strValorNoEncontrado(p_strPropiedad, p_strObjeto), strTIT_RECUPERAR);
    return pValor;
}

// The kind p_valor has on entry is the kind asked for, so the caller must set it first: a Variante
// holding int32_t 0 asks for an "LNG" property. On success p_valor becomes a copy of the item,
// whatever kind that is; on failure it keeps its value.
bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      Variante& p_valor, const Coleccion& p_Objeto) const {
    const Variante* pValor = pValorRecuperado(p_strObjeto, p_strPropiedad, p_valor.Tipo(), p_Objeto);
    if (!pValor) return false;
    p_valor = *pValor;
    return true;
}

bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      QString& p_valor, const Coleccion& p_Objeto) const {
    const Variante* pValor = pValorRecuperado(p_strObjeto, p_strPropiedad, TipoVariante::Texto, p_Objeto);
    // The second test catches an item of another kind in the record. That case gives false without
    // a message and leaves p_valor alone.
    if (!pValor || pValor->Tipo() != TipoVariante::Texto) return false;
    p_valor = pValor->strValor();
    return true;
}

bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      int32_t& p_valor, const Coleccion& p_Objeto) const {
    const Variante* pValor = pValorRecuperado(p_strObjeto, p_strPropiedad, TipoVariante::Long, p_Objeto);
    if (!pValor) return false;
    // A record of field texts may hold the number as text; it is converted here, and a text that
    // is no whole number is shown and refused.
    if (pValor->Tipo() != TipoVariante::Long)
        return booLeerTexto(*pValor, p_valor, &Variante::booCLng, p_strObjeto, p_strPropiedad, "LNG");
    p_valor = pValor->lngValor();
    return true;
}

bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      Moneda& p_valor, const Coleccion& p_Objeto) const {
    const Variante* pValor = pValorRecuperado(p_strObjeto, p_strPropiedad, TipoVariante::Moneda, p_Objeto);
    if (!pValor) return false;
    // The same allowance as for Long: a text is converted to Moneda, any other kind is refused.
    if (pValor->Tipo() != TipoVariante::Moneda)
        return booLeerTexto(*pValor, p_valor, &Variante::booCCur, p_strObjeto, p_strPropiedad, "CUR");
    p_valor = pValor->curValor();
    return true;
}

bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      bool& p_valor, const Coleccion& p_Objeto) const {
    const Variante* pValor = pValorRecuperado(p_strObjeto, p_strPropiedad, TipoVariante::Booleano, p_Objeto);
    // Unlike the two numeric readers, this one does not convert texts: a text in a "BOO" property
    // gives false, which here means that nothing was read, not that the value is false.
    if (!pValor || pValor->Tipo() != TipoVariante::Booleano) return false;
    p_valor = pValor->booValor();
    return true;
}

bool clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const Variante& p_valor, Coleccion& p_Objeto) const {
    // The object and the property known: the checks below, with the item found by its hint.
    if (Acceso* a = pAcceso(p_strObjeto, p_strPropiedad)) {
        // Positions count from 1, so 0 says that the record lacks the item. A write never adds
        // one: the record must have been made with it, as booCrearObjeto does.
        const int32_t lngPosicion = p_Objeto.lngPosicion(p_strPropiedad, a->lngPistaEscribir);
        if (lngPosicion == 0) {
            Informar(Util::strValorNoEncontrado(p_strPropiedad, p_strObjeto), strTIT_ASIGNAR);
            return false;
        }
        const auto& p = Propiedad(*a);
        const TipoVariante tipo = TipoDe(p.tipoMemoria);
        // The kinds must match exactly and nothing is converted: the text "5" is refused for an
        // "LNG" property, although a reader would accept it from the record. The test comes before
        // the write, so a refusal leaves the item's value and place unchanged.
        if (tipo != TipoVariante::Vacio && p_valor.Tipo() != tipo) {
            InformarTipoAsignado(p_strObjeto, p_strPropiedad, p.strTipoMemoria);
            return false;
        }
        // The next record of this shape has the item where this one had it.
        return p_Objeto.booPasarAlFinal(lngPosicion, p_valor);
    }
    // The longer path, with the same rules. The record is searched before the definition, so when
    // both the item and the object are missing only the missing item is reported.
    const int32_t lngPosicion = p_Objeto.lngPosicion(p_strPropiedad);
    if (lngPosicion == 0) {
        Informar(Util::strValorNoEncontrado(p_strPropiedad, p_strObjeto), strTIT_ASIGNAR);
        return false;
    }
    const auto* d = pBuscar(p_strObjeto, strTIT_ASIGNAR, true);
    if (!d) return false;
    const auto* p = d->pBuscar(p_strPropiedad);
    // For a property the definition lacks, asking it for the type is what shows the message.
    const QString strTipo = p ? p->strTipoMemoria : d->strTipoMemoria(p_strPropiedad);
    const TipoVariante tipo = TipoDeMemoria(strTipo);
    if (tipo != TipoVariante::Vacio && p_valor.Tipo() != tipo) {
        InformarTipoAsignado(p_strObjeto, p_strPropiedad, strTipo);
        return false;
    }
    // The written item goes to the end of the record, under the key it had.
    return p_Objeto.booPasarAlFinal(lngPosicion, p_valor);
}

// Empty means zero for "CUR" and "LNG", and nothing but blanks for "STR". A "BOO" is never empty,
// since both of its values are answers. A memory type outside the four is shown and counts as not
// empty.
bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const Coleccion& p_Objeto) const {
    const Acceso* a = pAcceso(p_strObjeto, p_strPropiedad);
    const QString strTipo = a ? Propiedad(*a).strTipoMemoria : strTipoMemoria(p_strObjeto, p_strPropiedad);
    switch (a ? TipoDe(Propiedad(*a).tipoMemoria) : TipoDeMemoria(strTipo)) {
    case TipoVariante::Moneda: {
        Moneda cur;
        // The result is not looked at: cur starts at zero and a failed read leaves it so, which
        // makes an unreadable value count as empty. The Long and text cases work the same way.
        RecuperarValor(p_strObjeto, p_strPropiedad, cur, p_Objeto);
        return cur.booEsCero();
    }
    case TipoVariante::Long: {
        int32_t lng = 0;
        RecuperarValor(p_strObjeto, p_strPropiedad, lng, p_Objeto);
        return lng == 0;
    }
    case TipoVariante::Texto: {
        QString str;
        RecuperarValor(p_strObjeto, p_strPropiedad, str, p_Objeto);
        // The text is trimmed for the test only, so "   " counts as empty while the record keeps
        // its blanks.
        return T::TrimVista(str).isEmpty();
    }
    case TipoVariante::Booleano:
        return false;
    default:
        break;
    }
    Informar(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                 p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + strTipo + QLatin1Char('\''),
             QStringLiteral("Gestor de Objetos"));
    return false;
}

// True means that a required value is missing. The record is only read when the property is
// required, so an optional one raises no message about its value.
bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const Coleccion& p_Objeto) const {
    if (const Acceso* a = pAcceso(p_strObjeto, p_strPropiedad))
        return Propiedad(*a).booObligatorio && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    // Without an Acceso the definition is asked by name, which reports the unknown object or
    // property; both then count as no error.
    const auto* d = pBuscar(p_strObjeto, strTIT_VACIO);
    if (!d || !d->booObligatorio(p_strPropiedad)) return false;
    return booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
}

bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const Coleccion& p_Objeto, QString& p_strKey) const {
    (void)p_Objeto;
    // A counter of 7 gives the key "K_7". Zero means that the property has no counter: the answer
    // is false and p_strKey keeps its earlier text. The record itself plays no part.
    const int32_t lngCont = lngContador(p_strObjeto, p_strPropiedad);
    if (lngCont == 0) return false;
    p_strKey = QStringLiteral("K_") + QString::number(lngCont);
    return true;
}

// An unknown object gives an empty text rather than an empty Variante, so a caller can still take
// it as a text.
Variante clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const auto* d = pBuscar(p_strObjeto, QStringLiteral("Valor Por defecto de una Propiedad"), true);
    return d ? d->varValorDefecto(p_strPropiedad) : Variante(QString());
}

Variante clsgestorObjetos::ListaValores(const QString& p_strObjeto, const Coleccion& p_Valores,
                                        Coleccion& p_Lista, const QString& p_strIdioma) const {
    static const QString strTitulo = QStringLiteral("Lista Valores");
    // Emptied before the object is looked up, so an unknown object leaves an empty list and not
    // the rows of an earlier call.
    p_Lista.Vaciar();
    const auto* d = pBuscar(p_strObjeto, strTitulo);
    if (!d) return {};
    for (const auto& p : d->m_propiedades) {
        // Starts empty for each property. A value that is missing or has no text form is shown,
        // yet the property still gets its row with an empty "VALOR", so the list has one row per
        // property in the definition's order.
        QString strValor;
        const Variante* v = p_Valores.pItem(p.strCampo);
        if (!v)
            Informar(Util::strValorNoEncontrado(p.strCampoMayus, p_strObjeto), strTitulo);
        else if (!Conv::booTextoPlano(*v, strValor))
            Informar(QStringLiteral("El valor de la propiedad '") + p.strCampoMayus +
                         QStringLiteral("' no tiene forma de texto."),
                     strTitulo);
        auto elemento = Coleccion::Nueva();
        elemento->booAgregar(Variante(p.strCampoMayus), QStringLiteral("PROPIEDAD"));
        elemento->booAgregar(Variante(d->strDescripcion(p.strCampo, p_strIdioma)),
                             QStringLiteral("DESCRIPCION"));
        elemento->booAgregar(Variante(T::Trim(strValor)), QStringLiteral("VALOR"));
        p_Lista.booAgregar(Variante(elemento));
    }
    // The Variante returned is empty in every case; the result is in p_Lista.
    return {};
}

void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const Coleccion& p_Valores,
                                            const QString& p_strObjeto) const {
    // For the folder "C:\Temp" and the object "X" the path is "C:\Temp\QVS_X.TXT", before
    // strRutaNativa adapts it to the platform.
    const QString strFichero = Plataforma::strRutaNativa(p_strRuta + QStringLiteral("\\QVS_") + p_strObjeto +
                                                         QStringLiteral(".TXT"));
    Coleccion colNombres;
    // An unknown object is shown here and leaves no names; the file is then written from an empty
    // text.
    ObtenerListaPropiedades(p_strObjeto, colNombres);
    QString strTexto;
    for (const Variante& nombre : colNombres) {
        const QString strNombre = nombre.strValor();
        const Variante* v = p_Valores.pItem(strNombre);
        QString strValor;
        // The first property that the record lacks, or that has no text form, ends the listing.
        // The file then holds the lines before it, without a message.
        if (!v || !Conv::booTextoPlano(*v, strValor)) break;
        strTexto += strNombre + u'=' + strValor + QStringLiteral("\r\n");
    }
    // Whole or not at all, for the user alone: the dump holds the user's data.
    Plataforma::booEscribirFicheroEntero(strFichero, Plataforma::bytAAnsi(strTexto));
}

// ---------------------------------------------------------------------------------------------
// Rendering

bool clsgestorObjetos::booObtenerMAC_IMP(const Coleccion& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         Coleccion& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const QString& p_strIdioma) const {
    // The texts are appended by the definition to what p_MAC_IMP holds. An unknown object gives
    // false and leaves the collection as it was, as in the two calls below.
    const auto* d = pBuscar(p_strNombreObjeto, QStringLiteral("Obtener MAC_IMP"));
    return d &&
           d->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
}

bool clsgestorObjetos::booObtenerMAC_FIC(const Coleccion& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         Coleccion& p_MAC_FIC, bool p_booUtilizarContadorAlternativo) const {
    const auto* d = pBuscar(p_strNombreObjeto, QStringLiteral("Obtener MAC_FIC"));
    return d && d->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const Coleccion& p_ValoresObjeto,
                                               const QString& p_strNombreObjeto, Coleccion& p_TablaPartidas,
                                               bool p_booTexto) const {
    const auto* d = pBuscar(p_strNombreObjeto, QStringLiteral("Obtener Tabla de Partidas"));
    return d && d->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
}

// ---------------------------------------------------------------------------------------------
// Copies

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const Coleccion& p_ObjOrigen,
                                       Coleccion& p_objDestino) const {
    // The source may be the destination itself: copy from a snapshot of it.
    std::unique_ptr<Coleccion> copia;
    const Coleccion* origen = &p_ObjOrigen;
    if (origen == &p_objDestino) {
        copia = std::make_unique<Coleccion>(p_ObjOrigen);
        origen = copia.get();
    }
    // Emptied before the object is looked up, so with an unknown object the destination ends up
    // empty, not with its old values.
    p_objDestino.Vaciar();
    const auto* d = pBuscar(p_strObjeto, strTIT_COPIAR);
    if (!d) {
        Plataforma::MsgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                           QStringLiteral("' en la lista de objetos."));
        return false;
    }
    // The new record gives every property of the four types an item, which AsignarValor needs
    // because it only writes over items that exist.
    if (!d->booCrearObjeto(p_objDestino)) return false;
    // Each write sends its item to the end, and going through all properties in order restores the
    // definition's order: A, B, C becomes B, C, A, then C, A, B, then A, B, C again. Skipping a
    // copied property would leave its item in front of the others.
    for (const auto& p : d->m_propiedades) {
        // The zero values below are there for their kind: RecuperarValor asks the source for the
        // kind v already has. A source item that holds a text in a numeric property is read as
        // that text and then refused by AsignarValor, which ends the copy.
        Variante v;
        switch (p.tipoMemoria) {
        case TipoMemoria::LNG:
            v = Variante(int32_t{0});
            break;
        case TipoMemoria::CUR:
            v = Variante(Moneda());
            break;
        case TipoMemoria::BOO:
            v = Variante(false);
            break;
        case TipoMemoria::STR:
            v = Variante(QString());
            break;
        // booCrearObjeto makes no item for such a property, so there is nowhere to write. It is
        // shown and passed over, and the copy can still end with true.
        case TipoMemoria::Otro:
            Informar(QStringLiteral("La propiedad '") + p.strCampo + QStringLiteral("' del objeto '") +
                         p_strObjeto + QStringLiteral("' tiene un tipo no tratable '") + p.strTipoMemoria +
                         QStringLiteral("'."),
                     strTIT_COPIAR);
            continue;
        }
        // The first value that cannot be read or written ends the copy (both say why): a copy
        // that went on would answer for values it never copied.
        if (!RecuperarValor(p_strObjeto, p.strCampo, v, *origen) ||
            !AsignarValor(p_strObjeto, p.strCampo, v, p_objDestino))
            return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto, const Coleccion& p_colObjetosOrigen,
                                            Coleccion& p_colObjetosDestino) const {
    // The source collection must hold each record under its object's name; the same text is the
    // key in the destination.
    const Variante* v = p_colObjetosOrigen.pItem(p_strObjeto);
    // An item that holds no collection is treated like a missing one, with the same messages.
    const auto origen = v ? v->colValor() : nullptr;
    if (!origen) {
        Informar(QStringLiteral("No hay un registro con la clave '") + p_strObjeto +
                     QStringLiteral("' en la colección origen."),
                 strTIT_AGREGAR);
        Informar(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                     QStringLiteral("' en la colección origen de objetos.") + QStringLiteral("\r\n") +
                     QStringLiteral("Compruebe que lo ha insertado con la clave correspondiente: '") +
                     p_strObjeto + QLatin1Char('\''),
                 strTIT_AGREGAR);
        return false;
    }
    // The copy is made in a record of its own and added only when complete, so a copy that fails
    // leaves the destination collection unchanged.
    auto nuevo = Coleccion::Nueva();
    if (!booCopiarObjeto(p_strObjeto, *origen, *nuevo)) return false;
    // A key already taken is refused: the record there stays, and the new copy is dropped.
    if (!p_colObjetosDestino.booAgregar(Variante(nuevo), p_strObjeto)) {
        Informar(QStringLiteral("Ya hay un registro con la clave '") + p_strObjeto +
                     QStringLiteral("' en la colección destino."),
                 strTIT_AGREGAR);
        Informar(QStringLiteral("No se puedo agregar el objeto '") + p_strObjeto +
                     QStringLiteral("' a la colección destino de objetos.") + QStringLiteral("\r\n") +
                     QStringLiteral("Compruebe que no le ha agregado antes."),
                 strTIT_AGREGAR);
        return false;
    }
    return true;
}

} // namespace ZJ05_GESOBJ
