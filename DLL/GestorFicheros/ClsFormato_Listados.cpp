/*
 * Builds the listings of a format by walking m_colCampos in order and handing its items, fields or
 * tables, to their own listing methods, which receive the caller's collection. The report and the
 * data rows also keep a 16-bit field number along the walk, checked against its limit before it
 * can overflow. The report, the summary and the master list share one heading. An item of an
 * unexpected kind is reported, skipped or ends the walk, depending on the listing.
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

void Agregar(Coleccion& col, const QString& strLinea) {
    col.booAgregar(Variante(strLinea));
}

// The field number goes up by one; past the 16-bit range it would overflow.
bool booSiguienteNumero(int16_t& intNumero) {
    if (intNumero == std::numeric_limits<int16_t>::max()) return false;
    ++intNumero;
    return true;
}

} // namespace

void ClsFormato::AgregarCabeceraInforme(Coleccion& p_Lista) const {
    const QString strGuiones = T::String(100, u'-');
    Agregar(p_Lista, strGuiones);
    Agregar(p_Lista, T::Space(4) + QStringLiteral("Formato: ") + m_strNombre);
    Agregar(p_Lista, strGuiones);
}

void ClsFormato::AgregarPieInforme(Coleccion& p_Lista) const {
    Agregar(p_Lista, QString());
    Agregar(p_Lista, T::Space(4) + QStringLiteral("Formato: ") + m_strNombre + T::Space(2) +
                         QStringLiteral("tiene longitud de Registro ") + QString::number(lnglongitud()));
}

bool ClsFormato::booGridCampos(Coleccion& p_Lista) const {
    bool booRes = true;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            c->PropiedadesGrid(p_Lista);
        } else if (pObjetoComo<clsTabla>(v) != nullptr) {
            MostrarInformacion(QStringLiteral("Carga de Campos"),
                               QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"));
            // A table does not stop the walk: the fields after it are still loaded, and the result
            // tells the caller that something was left out.
            booRes = false;
        } else {
            MostrarInformacion(QStringLiteral("Grid Campos"), ErrorEjecucion::strTIPOS);
            booRes = false;
        }
    }
    return booRes;
}

bool ClsFormato::booLstbox_Maestro_For(Coleccion& p_Datos, Coleccion& p_colLst) const {
    // The list is emptied first, so a second call replaces the old content; the other listings
    // here do not empty theirs.
    p_colLst.Vaciar();
    AgregarCabeceraInforme(p_colLst);
    QString strObjeto;
    bool booRes = true;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            if (!c->booLstbox_Maestro(p_Datos, p_colLst, strObjeto)) booRes = false;
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            if (!t->booLstbox_Maestro(p_Datos, p_colLst, strObjeto)) booRes = false;
        } else {
            MostrarInformacion(QStringLiteral("Listbox Maestro"), ErrorEjecucion::strTIPOS);
            booRes = false;
        }
    }
    return booRes;
}

void ClsFormato::ObtenerInforme(Coleccion& p_Datos) const {
    AgregarCabeceraInforme(p_Datos);
    int16_t intNumCampo = 0;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            // Raised before use, so the first field is number 1. On overflow the walk ends, but
            // the footer is still written.
            if (!booSiguienteNumero(intNumCampo)) {
                MostrarInformacion(QStringLiteral("Obtener Informe"), ErrorEjecucion::strDESBORDAMIENTO);
                break;
            }
            c->ObtenerInforme(0, p_Datos, intNumCampo);
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            // The numbers a table needs are tested as a block before it is listed, in 64 bits so
            // that the product cannot wrap: after field 32000, a table of 100 rows by 10 fields
            // would reach 33000, above 32767, and is left out whole.
            const int64_t lngTras = int64_t{intNumCampo} + int64_t{t->lngFilas()} * t->lngCampos();
            if (lngTras > std::numeric_limits<int16_t>::max()) {
                MostrarInformacion(QStringLiteral("Obtener Informe"), ErrorEjecucion::strDESBORDAMIENTO);
                break;
            }
            t->ObtenerInforme(p_Datos, intNumCampo);
        }
    }
    AgregarPieInforme(p_Datos);
}

void ClsFormato::ObtenerDatosFormato(Coleccion& p_Datos) const {
    int16_t intNumCampo = 0;
    for (const Variante& v : m_colCampos) {
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
            // Each field gets a row of its own that begins with the format name. The number it
            // receives starts at 0, as it is raised only after the row is stored.
            auto colCampo = Coleccion::Nueva();
            colCampo->booAgregar(Variante(m_strNombre));
            c->ObtenerDatosCampo(intNumCampo, 0, *colCampo);
            p_Datos.booAgregar(Variante(colCampo));
            if (!booSiguienteNumero(intNumCampo)) {
                MostrarInformacion(QStringLiteral("Obtener Informe"), ErrorEjecucion::strDESBORDAMIENTO);
                break;
            }
        } else if (const clsTabla* t = pObjetoComo<clsTabla>(v)) {
            const int64_t lngTras = int64_t{intNumCampo} + int64_t{t->lngFilas()} * t->lngCampos();
            if (lngTras > std::numeric_limits<int16_t>::max()) {
                MostrarInformacion(QStringLiteral("Obtener Informe"), ErrorEjecucion::strDESBORDAMIENTO);
                break;
            }
            t->ObtenerDatosTabla(p_Datos, intNumCampo, m_strNombre);
        }
    }
}

void ClsFormato::ObtenerResumen(Coleccion& p_Lista) const {
    AgregarCabeceraInforme(p_Lista);
    for (const Variante& v : m_colCampos) {
        const ClsCampo* c = pObjetoComo<ClsCampo>(v);
        // The summary covers the fields up to the first item that is not a field; nothing after it
        // is listed.
        if (c == nullptr) break;
        Agregar(p_Lista, T::Space(4) + c->strResumenPropiedades());
    }
}

} // namespace ZJ05_VOZIDO
