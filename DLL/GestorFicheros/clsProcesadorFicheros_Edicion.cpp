/*
 * Lists, edits and saves the format definitions held in m_colFormatos. Most methods find a
 * ClsFormato by name with pFormato or walk the whole collection, report a miss through
 * MostrarInformacion and leave the real work to the format. Edits are made on the collection in
 * memory and reach the disk when a save method gathers the lines of every format and passes them
 * to booGenerarFichero. A format is found by its key in the collection, so the key and the
 * format's own name have to change together.
 */
#include "B_GENERALES.h"
#include "Texto.h"
#include "clsProcesadorFicheros.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// ---------------------------------------------------------------- Lists

void clsProcesadorFicheros::ColeccionFormato(Coleccion& p_Datos) const {
    p_Datos.Vaciar();
    for (const Variante& v : m_colFormatos) {
        // An entry that is no format is reported and skipped, so the list can be shorter than the
        // collection.
        if (const ClsFormato* f = pObjetoComo<ClsFormato>(v))
            p_Datos.booAgregar(Variante(f->strNombre()));
        else
            MostrarInformacion(QStringLiteral("Formatos"), ErrorEjecucion::strTIPOS);
    }
}

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(Coleccion& p_Datos) const {
    p_Datos.Vaciar();
    bool booRes = true;
    for (const Variante& v : m_colFormatos) {
        const ClsFormato* f = pObjetoComo<ClsFormato>(v);
        if (f == nullptr) {
            MostrarInformacion(QStringLiteral("Formatos"), ErrorEjecucion::strTIPOS);
            return false;
        }
        // A format that fails only marks the result; the ones after it still add to p_Datos. An
        // entry of another type, by contrast, ends the walk at once and leaves in p_Datos what was
        // gathered so far.
        if (!f->booExiste_Si_No_Tabla(p_Datos)) booRes = false;
    }
    return booRes;
}

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& p_strFormato, Coleccion& p_Lista) const {
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Grid Campos"), strFormatoNoEncontrado(p_strFormato));
        return false;
    }
    // p_Lista is not emptied here, unlike in ResumenFormatos, so a caller that reuses a list must
    // think of what it already holds.
    return f->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::ResumenFormatos(Coleccion& p_Lista) const {
    // Emptied once, before the loop, because all the formats put their rows into this same list.
    // The result of each format is ignored, and an entry of another type is passed over without a
    // message.
    p_Lista.Vaciar();
    for (const Variante& v : m_colFormatos)
        if (const ClsFormato* f = pObjetoComo<ClsFormato>(v)) f->booGridCampos(p_Lista);
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& p_strFor, Coleccion& p_Maestro,
                                                  Coleccion& p_colList) const {
    const ClsFormato* f = pFormato(p_strFor);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Listbox_MAO"), strFormatoNoEncontrado(p_strFor));
        return false;
    }
    return f->booLstbox_Maestro_For(p_Maestro, p_colList);
}

Variante clsProcesadorFicheros::ObtenerDatosFormato(const QString& p_strFormato, Coleccion& p_Datos) const {
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr)
        MostrarInformacion(QStringLiteral("Obtener Datos Formato"), strFormatoNoEncontrado(p_strFormato));
    else
        f->ObtenerDatosFormato(p_Datos);
    // The result is an empty Variante whether or not the format was found; the data leaves through
    // p_Datos.
    return Variante();
}

void clsProcesadorFicheros::ListaTiposDeCampo(Coleccion& p_Col) const {
    ClsCampo::ObtenerListaTipos(p_Col);
}

// ---------------------------------------------------------------- Changes to fields

void clsProcesadorFicheros::InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo) {
    ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Insertar Campo Vacio"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        MostrarMensaje(QStringLiteral("No se encuentra el formato '") + p_strFormato + u'\'');
        return;
    }
    f->AgregarCampoVacio(p_strCampo);
}

bool clsProcesadorFicheros::booABM_Campo(const QString& p_strFormato, const QString& p_strCampo,
                                         const Coleccion& p_Datos, bool p_booBorrar) {
    ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarMensaje(QStringLiteral("No se encuentra el formato '") + p_strFormato + u'\'');
        return false;
    }
    // The arguments choose the operation, and their order matters: the delete flag wins over
    // everything and leaves p_Datos unused, then a field name means change that field, and an
    // empty name means add a new one.
    if (p_booBorrar) return f->booBorrarCampo(p_strCampo);
    if (!p_strCampo.isEmpty()) return f->booModificarCampo(p_strCampo, p_Datos);
    return f->booAgregarCampo(p_Datos, true);
}

// ---------------------------------------------------------------- Changes to formats

bool clsProcesadorFicheros::booBorrarFormato(const QString& p_strFormato) {
    if (!m_colFormatos.booQuitar(p_strFormato)) {
        MostrarInformacion(QStringLiteral("Error del Formato"),
                           QStringLiteral("No existe ") + p_strFormato +
                               QStringLiteral("' en la Colección de Formatos"));
        return false;
    }
    return true;
}

// Renames a format by setting its name, entering it again under the new key and then removing the
// old key. Each failure after the name was set puts the old name back, so name and key still agree
// when false is returned.
bool clsProcesadorFicheros::booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo) {
    // Gives the particular cause first and the general message after it, and returns false so that
    // each failing exit is a single statement.
    auto fallo = [&](const QString& strDescripcion) {
        MostrarInformacion(QStringLiteral("Modificar Formato"), strDescripcion);
        MostrarInformacion(QStringLiteral("Error del Formato"),
                           QStringLiteral("El Formato ") + p_strNuevo + QStringLiteral(" definido existe"));
        return false;
    };
    const Variante* pEntrada = m_colFormatos.pItem(p_strViejo);
    ClsFormato* f = pEntrada != nullptr ? pObjetoComo<ClsFormato>(*pEntrada) : nullptr;
    if (f == nullptr) return fallo(strFormatoNoEncontrado(p_strViejo));
    // pEntrada points into the collection that is about to change, so the entry is copied before
    // anything is inserted.
    const Variante entrada = *pEntrada;
    const QString strAnterior = f->strNombre();
    // The name is read back after it is set, so the emptiness check and the new key use what the
    // format stored, not the text that was passed in.
    f->strNombre(p_strNuevo);
    // A format without a name could not be found again; under a name already taken it would
    // hide the other one. Either way the format keeps its old name.
    if (f->strNombre().isEmpty()) {
        f->strNombre(strAnterior);
        return fallo(ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    }
    // Inserting before the old entry keeps the format's place. With A, B, C and B renamed to X,
    // the collection becomes A, X, B, C and, once the old key is removed, A, X, C. Giving the
    // format its present name fails here too, because the old key is still in the collection.
    if (!m_colFormatos.booAgregarAntes(entrada, f->strNombre(), p_strViejo)) {
        f->strNombre(strAnterior);
        return fallo(ErrorEjecucion::strCLAVE_DUPLICADA);
    }
    m_colFormatos.booQuitar(p_strViejo);
    return true;
}

// ---------------------------------------------------------------- Saving

bool clsProcesadorFicheros::booFormatos_Guardar(const QString& p_strFichero) const {
    // Lines are gathered in the order of the collection, which is therefore the order of the
    // formats in the file.
    Coleccion colLineas;
    for (const Variante& v : m_colFormatos) {
        const ClsFormato* f = pObjetoComo<ClsFormato>(v);
        if (f == nullptr) {
            MostrarInformacion(QStringLiteral("Guardar Formatos"), ErrorEjecucion::strTIPOS);
            return false;
        }
        // A format that cannot write its lines stops the save before anything is written.
        if (!f->booFicheroFormato(m_strSeparador, colLineas)) return false;
    }
    return booGenerarFichero(p_strFichero, colLineas);
}

bool clsProcesadorFicheros::booFicheroFor_Guardar(const QString& p_strFichero) const {
    // An empty name is refused before any format is asked for its lines.
    if (p_strFichero.isEmpty()) {
        MostrarInformacion(QStringLiteral("Guardar Cambios"),
                           QStringLiteral("No se pueden abrir el fichero '") + p_strFichero +
                               QStringLiteral(" ' nombre Vacío"));
        return false;
    }
    return booFormatos_Guardar(p_strFichero);
}

bool clsProcesadorFicheros::booFicheroFor_GuardarCambios() const {
    if (m_strFicheroCargado.isEmpty()) {
        MostrarInformacion(
            QStringLiteral("Guardar Cambios"),
            QStringLiteral("No se pueden guardar los cambios si no se ha cargado previamente el formato"));
        return false;
    }
    // Writes over the file the formats were loaded from; an empty m_strFicheroCargado means there
    // is none to write back to.
    return booFicheroFor_Guardar(m_strFicheroCargado);
}

} // namespace ZJ05_VOZIDO
