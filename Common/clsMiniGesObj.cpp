/*
 * Keeps a catalogue of object definitions, each a collection holding a name, a description, a
 * table and a nested collection of typed properties, and uses it to build and check value lists
 * that the caller owns. The calls have an order: an object is defined before its properties, and
 * its properties before a value list is created from their defaults. Typed reads and writes then
 * go through one check of the requested type against the definition, and only after it touch the
 * value list. The catalogue is the state shared by these methods. Failures they detect are shown
 * in message boxes and come back as false, an empty text, zero or an empty collection.
 */
#include "clsMiniGesObj.h"

#include "Dialogos.h"
#include "Texto.h"

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// The run-time errors these operations trap, with the descriptions the user sees.
const QString strERR_ARGUMENTO = QStringLiteral("Llamada a procedimiento o argumento no válidos");
const QString strERR_CLAVE_REPETIDA =
    QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
const QString strERR_TIPOS = QStringLiteral("No coinciden los tipos");
// Kept apart from the type mismatch so that a text such as "3000000000", numeric but beyond a
// 32-bit Long, is told from one such as "abc".
const QString strERR_DESBORDAMIENTO = QStringLiteral("Desbordamiento");

// Object, property and type names take this form before they are stored as keys or compared, so "
// edad " and "EDAD" are the same property.
QString strNombre(const QString& s) {
    return T::UCase(T::Trim(s));
}

QString strComillas(const QString& s) {
    return QStringLiteral("'") + s + QStringLiteral("'");
}

// The trapped error: its description under the operation's title.
void MostrarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, strTitulo);
}

// The operation's own messages carry no title of their own.
void MostrarMensaje(const QString& strTexto, bool booIcono) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar,
                       booIcono ? Plataforma::IconoDialogo::Informacion : Plataforma::IconoDialogo::Ninguno);
}

// A collection held in an item of another collection; null when absent or of another kind.
std::shared_ptr<Coleccion> colEn(const Coleccion& col, const QString& strClave) {
    // An empty key never reaches the collection and counts as absent, so callers can pass a blank
    // name and need only test the result for null.
    const Variante* p = strClave.isEmpty() ? nullptr : col.pItem(strClave);
    return p != nullptr ? p->colValor() : nullptr;
}

QString strNoSeEncuentraPropiedad(const QString& strPropiedad, const QString& strObjeto) {
    return QStringLiteral("No se encuentra la propiedad ") + strComillas(strPropiedad) +
           QStringLiteral(" del objeto ") + strComillas(strObjeto) + QStringLiteral(".");
}

// The error a failed numeric conversion of a text raises.
QString strErrorConversion(const QString& strTexto) {
    // Call it only after a conversion has failed: a text that is numeric can then only have been
    // out of range, and one that is not was of the wrong type.
    return T::booIsNumeric(strTexto) ? strERR_DESBORDAMIENTO : strERR_TIPOS;
}

} // namespace

// The catalogue starts empty but not null, because the methods dereference it without a test.
clsMiniGesObj::clsMiniGesObj() : m_colObjetos(Coleccion::Nueva()) {}

// Replaces the whole catalogue with the caller's collection, which is then shared and not copied.
// A null pointer gives a new empty catalogue, which keeps the rule that the pointer is never null.
void clsMiniGesObj::colObjetos(std::shared_ptr<Coleccion> col) {
    m_colObjetos = col ? std::move(col) : Coleccion::Nueva();
}

// Registers an object with an empty property collection under its normalised name. An empty name
// or one already in the catalogue shows a box and returns false, and the existing definition stays
// as it was. The description and the table are stored exactly as given.
bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla) {
    const QString strObjeto = strNombre(p_strNombre);
    auto colDefinicion = Coleccion::Nueva();
    colDefinicion->booAgregar(Variante(strObjeto), QStringLiteral("OBJ_NOMBRE"));
    colDefinicion->booAgregar(Variante(p_strDescripcion), QStringLiteral("OBJ_DESCRIPCION"));
    colDefinicion->booAgregar(Variante(p_strTabla), QStringLiteral("OBJ_TABLA"));
    // The nested collection must exist from the start: booAgregarPropiedad and booCrearObjeto take
    // its absence to mean that the object is not defined.
    colDefinicion->booAgregar(Variante(Coleccion::Nueva()), QStringLiteral("OBJ_PROPIEDADES"));
    if (strObjeto.isEmpty()) {
        MostrarError(strERR_ARGUMENTO, QStringLiteral("Agregar Objeto"));
        return false;
    }
    // The collection refuses a repeated key, and that refusal is the only test for duplicates.
    if (!m_colObjetos->booAgregar(Variante(colDefinicion), strObjeto)) {
        MostrarError(strERR_CLAVE_REPETIDA, QStringLiteral("Agregar Objeto"));
        return false;
    }
    return true;
}

// Adds a property to an object already defined, converting the default text to the property's type
// once, here, so that booCrearObjeto can hand it out ready to use. For example, name " edad ",
// type "long" and blank default, field and separator give the key "EDAD", the number 0, the field
// "EDAD" and a single quote as separator. The last two parameters are both input and output: the
// caller sees the values filled in.
bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        QString& p_strCampoBD, QString& p_strSeparadorBD) {
    const QString strTitulo = QStringLiteral("Agregar Propiedad");
    const QString strObjeto = strNombre(p_strObjeto);
    const QString strPropiedad = strNombre(p_strPropiedad);
    const QString strDescripcion = T::Trim(p_strDescripcion);

    // The object and its property collection are looked up in two steps, and a failure in either
    // leaves a null pointer, so one test covers both.
    const auto colDefinicion = colEn(*m_colObjetos, strObjeto);
    const auto colPropiedades =
        colDefinicion ? colEn(*colDefinicion, QStringLiteral("OBJ_PROPIEDADES")) : nullptr;
    if (!colPropiedades) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        MostrarMensaje(QStringLiteral("Antes de agregar la propiedad ") + strComillas(strPropiedad) +
                           QStringLiteral(", debe crear el objeto ") + strComillas(strObjeto) +
                           QStringLiteral("."),
                       true);
        return false;
    }

    // The stored type is the normalised one and must equal one of the four known names, which lets
    // booTipoCorrecto compare types with plain equality later.
    const QString strTipo = strNombre(p_strTipo);
    Variante vDefecto;
    if (strTipo == strTipoString()) {
        // A text default is kept untouched, with its spaces, whereas the description is trimmed.
        vDefecto = Variante(p_strValorDefecto);
    } else if (strTipo == strTipoCurrency() || strTipo == strTipoLong()) {
        // A blank default counts as zero, since a blank text is not a number to convert. The
        // original text, not a trimmed one, goes to the conversion when there is something in it.
        const QString strTexto =
            T::Trim(p_strValorDefecto).isEmpty() ? QStringLiteral("0") : p_strValorDefecto;
        bool booBien;
        if (strTipo == strTipoCurrency()) {
            Plataforma::Moneda cur;
            booBien = Variante(strTexto).booCCur(cur);
            if (booBien) vDefecto = Variante(cur);
        } else {
            int32_t lng = 0;
            booBien = Variante(strTexto).booCLng(lng);
            if (booBien) vDefecto = Variante(lng);
        }
        // Nothing has been stored yet, so a default that cannot be converted leaves the object and
        // the caller's two output texts unchanged.
        if (!booBien) {
            MostrarError(strErrorConversion(strTexto), strTitulo);
            return false;
        }
    } else if (strTipo == strTipoBoolean()) {
        // A blank default means False. Anything else must convert to a Boolean, and a failure is
        // reported as a type mismatch because overflow does not arise here.
        const QString strTexto =
            T::Trim(p_strValorDefecto).isEmpty() ? QStringLiteral("False") : p_strValorDefecto;
        bool boo = false;
        if (!Variante(strTexto).booCBool(boo)) {
            MostrarError(strERR_TIPOS, strTitulo);
            return false;
        }
        vDefecto = Variante(boo);
    } else {
        MostrarMensaje(QStringLiteral("La propiedad ") + strComillas(strPropiedad) +
                           QStringLiteral(" tiene un tipo desconocido: ") + strComillas(strTipo) +
                           QStringLiteral("."),
                       true);
        return false;
    }

    // The caller's variables are changed from this point on, so they keep the filled values even
    // if the property is then refused for an empty or repeated name.
    if (p_strCampoBD.isEmpty()) p_strCampoBD = strPropiedad;
    if (p_strSeparadorBD.isEmpty()) p_strSeparadorBD = QStringLiteral("'");

    auto colPropiedad = Coleccion::Nueva();
    colPropiedad->booAgregar(Variante(strPropiedad), QStringLiteral("PR_NOMBRE"));
    colPropiedad->booAgregar(Variante(strDescripcion), QStringLiteral("PR_DESCRIPCION"));
    colPropiedad->booAgregar(Variante(strTipo), QStringLiteral("PR_TIPO"));
    colPropiedad->booAgregar(vDefecto, QStringLiteral("PR_VDEF"));
    colPropiedad->booAgregar(Variante(p_booObligatorio), QStringLiteral("PR_OBLIGATORIO"));
    colPropiedad->booAgregar(Variante(p_strCampoBD), QStringLiteral("PR_CAMPO_BD"));
    colPropiedad->booAgregar(Variante(p_strSeparadorBD), QStringLiteral("PR_SEPARADOR_BD"));
    colPropiedad->booAgregar(Variante(Coleccion::Nueva()), QStringLiteral("PR_VALORES_POSIBLES"));

    if (strPropiedad.isEmpty()) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        return false;
    }
    // As with objects, a repeated name is refused by the collection itself and the first
    // definition of the property stays.
    if (!colPropiedades->booAgregar(Variante(colPropiedad), strPropiedad)) {
        MostrarError(strERR_CLAVE_REPETIDA, strTitulo);
        return false;
    }
    return true;
}

// Fills the caller's list with one entry per property of the object, keyed by property name and
// holding its typed default. This list is what the typed accessors later receive.
bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, Coleccion& p_colValores) {
    const QString strObjeto = strNombre(p_strObjeto);
    // Emptied before the definition is looked up, so an unknown object leaves an empty list and
    // not the earlier values.
    p_colValores.Vaciar();

    const auto colDefinicion = colEn(*m_colObjetos, strObjeto);
    const auto colPropiedades =
        colDefinicion ? colEn(*colDefinicion, QStringLiteral("OBJ_PROPIEDADES")) : nullptr;
    if (!colPropiedades) {
        MostrarError(strERR_ARGUMENTO, QStringLiteral("Crear Objeto"));
        MostrarMensaje(QStringLiteral("No se encuentra la definición del objeto ") + strComillas(strObjeto),
                       true);
        return false;
    }
    bool booBien = true;
    for (const Variante& v : *colPropiedades) {
        const auto colPropiedad = v.colValor();
        // A property that cannot be added is reported and the loop goes on, so a false result may
        // come with a partly filled list.
        if (!colPropiedad ||
            !p_colValores.booAgregar(colPropiedad->Item(QStringLiteral("PR_VDEF")),
                                     colPropiedad->Item(QStringLiteral("PR_NOMBRE")).strValor())) {
            MostrarError(strERR_CLAVE_REPETIDA, QStringLiteral("Crear Objeto"));
            booBien = false;
        }
    }
    return booBien;
}

// Checks that the property exists and has exactly the requested type; there is no widening, so a
// Long property cannot be read as Currency. Both names must arrive already normalised, as
// AsignarValor and booLeerValor pass them. An undefined object or property shows two boxes, the
// error and its explanation, while a different type shows only the explanation.
bool clsMiniGesObj::booTipoCorrecto(const QString& strObjeto, const QString& strPropiedad,
                                    const QString& strTipo) {
    const QString strTitulo = QStringLiteral("Tipo Correcto");
    const auto colDefinicion = colEn(*m_colObjetos, strObjeto);
    if (!colDefinicion) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        MostrarMensaje(QStringLiteral("El objeto ") + strComillas(strObjeto) +
                           QStringLiteral(" no se encuentra definido."),
                       false);
        return false;
    }
    const auto colPropiedades = colEn(*colDefinicion, QStringLiteral("OBJ_PROPIEDADES"));
    const auto colPropiedad = colPropiedades ? colEn(*colPropiedades, strPropiedad) : nullptr;
    if (!colPropiedad) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        MostrarMensaje(QStringLiteral("La propiedad ") + strComillas(strPropiedad) +
                           QStringLiteral(" del objeto ") + strComillas(strObjeto) +
                           QStringLiteral(" no se encuentra definida."),
                       false);
        return false;
    }
    const QString strSuyo = colPropiedad->Item(QStringLiteral("PR_TIPO")).strValor();
    if (strSuyo != strTipo) {
        MostrarMensaje(QStringLiteral("El tipo de la propiedad ") + strComillas(strPropiedad) +
                           QStringLiteral(" del objeto ") + strComillas(strObjeto) + QStringLiteral(" es ") +
                           strComillas(strSuyo) + QStringLiteral(" pretende utilizarla como ") +
                           strComillas(strTipo),
                       false);
        return false;
    }
    return true;
}

// Common path of the four typed setters: normalise the names, check the type in the catalogue,
// then replace the entry in the list. It returns nothing, so on failure the boxes are the only
// sign that the value was not assigned.
void clsMiniGesObj::AsignarValor(Coleccion& colValores, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& strTipo, const Variante& valor,
                                 const QString& strTitulo) {
    const QString strObjeto = strNombre(p_strObjeto);
    const QString strPropiedad = strNombre(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, strTipo)) return;
    // A key in use cannot be added again, so the old entry has to go first. The removal doubles as
    // the test that the list holds the property; it fails, for instance, when the property was
    // defined after the list was created, and then nothing is added.
    if (!colValores.booQuitar(strPropiedad)) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        MostrarMensaje(strNoSeEncuentraPropiedad(strPropiedad, strObjeto), false);
        return;
    }
    colValores.booAgregar(valor, strPropiedad);
}

// Reading counterpart of AsignarValor, with the same checks in the same order. The output value is
// meaningful only when the result is true; converting it is left to the typed getter.
bool clsMiniGesObj::booLeerValor(const Coleccion& colValores, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& strTipo,
                                 const QString& strTitulo, Variante& valor) {
    const QString strObjeto = strNombre(p_strObjeto);
    const QString strPropiedad = strNombre(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, strTipo)) return false;
    if (!colValores.booItem(strPropiedad, valor)) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        MostrarMensaje(strNoSeEncuentraPropiedad(strPropiedad, strObjeto), false);
        return false;
    }
    return true;
}

// The four-argument overloads write and the three-argument ones read; the box titles, "Property
// Let" and "Property get", tell the user which one failed.
void clsMiniGesObj::booValor(Coleccion& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, bool p_boovalor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), Variante(p_boovalor),
                 QStringLiteral("Property Let booValor"));
}

void clsMiniGesObj::strValor(Coleccion& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, const QString& p_strValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), Variante(p_strValor),
                 QStringLiteral("Property Let strValor"));
}

void clsMiniGesObj::curValor(Coleccion& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, Plataforma::Moneda p_curValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), Variante(p_curValor),
                 QStringLiteral("Property Let curValor"));
}

void clsMiniGesObj::lngValor(Coleccion& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, int32_t p_lngValor) {
    AsignarValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), Variante(p_lngValor),
                 QStringLiteral("Property Let lngValor"));
}

// False is returned both for a stored False and for a failure, so only the box tells them apart.
// The other typed getters do the same with an empty text or zero.
bool clsMiniGesObj::booValor(const Coleccion& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad) {
    const QString strTitulo = QStringLiteral("Property get booValor");
    Variante v;
    bool boo = false;
    if (!booLeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), strTitulo, v))
        return false;
    // Entries placed by booCrearObjeto or by the setters already have the property's type; the
    // conversion matters for a list filled in some other way.
    if (!v.booCBool(boo)) {
        MostrarError(strERR_TIPOS, strTitulo);
        return false;
    }
    return boo;
}

QString clsMiniGesObj::strValor(const Coleccion& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) {
    const QString strTitulo = QStringLiteral("Property get strValor");
    Variante v;
    QString str;
    if (!booLeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), strTitulo, v)) return {};
    if (!v.booCStr(str)) {
        MostrarError(strERR_TIPOS, strTitulo);
        return {};
    }
    return str;
}

Plataforma::Moneda clsMiniGesObj::curValor(const Coleccion& p_colValores, const QString& p_strObjeto,
                                           const QString& p_strPropiedad) {
    const QString strTitulo = QStringLiteral("Property get curValor");
    Variante v;
    Plataforma::Moneda cur;
    if (!booLeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), strTitulo, v)) return {};
    if (!v.booCCur(cur)) {
        // A text is examined to choose between overflow and type mismatch; a value that is not a
        // text is reported as a mismatch.
        MostrarError(v.pTexto() != nullptr ? strErrorConversion(*v.pTexto()) : strERR_TIPOS, strTitulo);
        return {};
    }
    return cur;
}

int32_t clsMiniGesObj::lngValor(const Coleccion& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) {
    const QString strTitulo = QStringLiteral("Property get lngValor");
    Variante v;
    int32_t lng = 0;
    if (!booLeerValor(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), strTitulo, v)) return 0;
    if (!v.booCLng(lng)) {
        // Unlike curValor, a value that is not a text is reported here as an overflow.
        MostrarError(v.pTexto() != nullptr ? strErrorConversion(*v.pTexto()) : strERR_DESBORDAMIENTO,
                     strTitulo);
        return 0;
    }
    return lng;
}

// Common lookup of the property getters below: object, then its properties, then the property,
// then one field of its definition by key. A miss at any step gives the same single box under the
// caller's title. The names are used as given, without the normalising done by the value
// accessors.
bool clsMiniGesObj::booDescriptor(const QString& strObjeto, const QString& strPropiedad,
                                  const QString& strClave, const QString& strTitulo, Variante& valor) {
    const auto colDefinicion = colEn(*m_colObjetos, strObjeto);
    const auto colPropiedades =
        colDefinicion ? colEn(*colDefinicion, QStringLiteral("OBJ_PROPIEDADES")) : nullptr;
    const auto colPropiedad = colPropiedades ? colEn(*colPropiedades, strPropiedad) : nullptr;
    if (!colPropiedad || !colPropiedad->booItem(strClave, valor)) {
        MostrarError(strERR_ARGUMENTO, strTitulo);
        return false;
    }
    return true;
}

// Takes the object name as given, without trimming or upper-casing it. An empty result with no box
// means that the object was defined with an empty table.
QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto) {
    const auto colDefinicion = colEn(*m_colObjetos, p_strObjeto);
    if (!colDefinicion) {
        MostrarError(strERR_ARGUMENTO, QStringLiteral("Tabla del objeto"));
        return {};
    }
    return colDefinicion->Item(QStringLiteral("OBJ_TABLA")).strValor();
}

// Returns a new list of property names that the caller can change without touching the catalogue.
// It is never null: an unknown object gives an empty list after a box, and an object without
// properties gives an empty list in silence.
std::shared_ptr<Coleccion> clsMiniGesObj::colPropiedades(const QString& p_strObjeto) {
    auto colNombres = Coleccion::Nueva();
    const auto colDefinicion = colEn(*m_colObjetos, p_strObjeto);
    const auto colProps = colDefinicion ? colEn(*colDefinicion, QStringLiteral("OBJ_PROPIEDADES")) : nullptr;
    if (!colProps) {
        MostrarError(strERR_ARGUMENTO, QStringLiteral("Obtener colPropiedades"));
        return colNombres;
    }
    // The names are added without a key, so the list is meant to be walked and not searched by
    // name. An entry that is not a collection is passed over without a message, whereas
    // booCrearObjeto reports it.
    for (const Variante& v : *colProps)
        if (const auto colPropiedad = v.colValor())
            colNombres->booAgregar(colPropiedad->Item(QStringLiteral("PR_NOMBRE")));
    return colNombres;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad) {
    Variante v;
    if (!booDescriptor(p_strObjeto, p_strPropiedad, QStringLiteral("PR_DESCRIPCION"),
                       QStringLiteral("Descripción de Propiedad"), v))
        return {};
    return v.strValor();
}

// The result is the normalised property name when no field was given at definition, so it is not
// empty for a property added by booAgregarPropiedad.
QString clsMiniGesObj::strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) {
    Variante v;
    if (!booDescriptor(p_strObjeto, p_strPropiedad, QStringLiteral("PR_CAMPO_BD"),
                       QStringLiteral("Campo BD de Propiedad"), v))
        return {};
    return v.strValor();
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad) {
    Variante v;
    if (!booDescriptor(p_strObjeto, p_strPropiedad, QStringLiteral("PR_SEPARADOR_BD"),
                       QStringLiteral("Separador BD de Propiedad"), v))
        return {};
    return v.strValor();
}

// False means either that the property is optional or that it was not found; in the second case a
// box has been shown.
bool clsMiniGesObj::booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad) {
    Variante v;
    if (!booDescriptor(p_strObjeto, p_strPropiedad, QStringLiteral("PR_OBLIGATORIO"),
                       QStringLiteral("Obligatoriedad de la propiedad"), v))
        return false;
    return v.booValor();
}

// Gives the normalised type name, the same text that booTipoCorrecto compares, so it can be
// matched directly against the strTipo functions.
QString clsMiniGesObj::strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) {
    Variante v;
    if (!booDescriptor(p_strObjeto, p_strPropiedad, QStringLiteral("PR_TIPO"),
                       QStringLiteral("Tipo de Propiedad"), v))
        return {};
    return v.strValor();
}
