/*
 * Edits the field collection of a format and writes the format out into a collection of items.
 * Fields are kept in m_colCampos under their names, and a blank field goes under one fixed key. A
 * change of name runs through the other methods: the new field is added before the old one, then
 * booBorrarCampo takes the old one out.
 */
#include "B_GENERALES.h"
#include "ClsFormato.h"
#include "Texto.h"

#include <limits>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strCLAVE_CAMPO_VACIO = QStringLiteral("CPO_KKK");

} // namespace

bool ClsFormato::booBorrarCampo(const QString& p_strNombre) {
    QString strNombre = p_strNombre;
    // An empty name stands for the blank field, but only while intCamposVacios counts one;
    // otherwise the empty text itself goes to the collection.
    if (strNombre.isEmpty() && intCamposVacios > 0) strNombre = strCLAVE_CAMPO_VACIO;
    if (!m_colCampos.booQuitar(strNombre)) {
        MostrarInformacion(QStringLiteral("Error del Campo"),
                           QStringLiteral("No existe ' ") + strNombre +
                               QStringLiteral("' en la Colección de Formato"));
        return false;
    }
    return true;
}

void ClsFormato::AgregarCampoVacio(const QString& p_strCampoPosterior) {
    auto campo = std::make_shared<ClsCampo>();
    // Blank fields share one key, so the collection can hold one at a time.
    if (!m_colCampos.booAgregarAntes(Variante(campo), strCLAVE_CAMPO_VACIO, p_strCampoPosterior))
        MostrarInformacion(QStringLiteral("Agregar Vacío"),
                           QStringLiteral("No puede insertar dos Campos vacíos a la vez"));
    if (intCamposVacios < std::numeric_limits<int16_t>::max()) ++intCamposVacios;
}

bool ClsFormato::booModificarCampo(const QString& p_strCampo, const Coleccion& p_Datos) {
    const QString strTitulo = QStringLiteral("Modificar Campo");
    QString strNuevo;
    if (!booTextoDe(p_Datos.pItem(QStringLiteral("CPO_NOM")), strNuevo)) {
        MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    // Capitals and outer spaces do not make a new name: " nom " against "NOM" is a change of the
    // same field, which keeps its object and its place.
    if (T::UCase(T::Trim(p_strCampo)) == T::UCase(T::Trim(strNuevo))) {
        ClsCampo* c = pCampo(p_strCampo);
        if (c == nullptr) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            return false;
        }
        c->AsignarPropiedades(p_Datos, true);
        return true;
    }
    // A new name: the new field takes the old one's place, and the old one goes only when the
    // new one was taken.
    if (!booAgregarCampo(p_Datos, true, p_strCampo)) return false;
    return booBorrarCampo(p_strCampo);
}

bool ClsFormato::booFicheroFormato(const QString& p_strSeparador, Coleccion& p_Datos) const {
    // The output opens with an item of one space, and whatever was appended before a failing item
    // stays in p_Datos.
    p_Datos.booAgregar(Variante(QStringLiteral(" ")));
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            if (!c->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            if (!t->booFicheroFormato(m_strNombre, p_strSeparador, p_Datos)) return false;
        } else {
            MostrarInformacion(QStringLiteral("Fichero Formato"), ErrorEjecucion::strTIPOS);
            return false;
        }
    }
    return true;
}

} // namespace ZJ05_VOZIDO
