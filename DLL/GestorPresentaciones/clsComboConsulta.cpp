/*
 * Loads a filter combo, fetches its entries from the list source and carries the user's pick back
 * to the code field. booCargar links the combo to fields that the manager already holds, so those
 * must be loaded first; CargarValores then needs the manager's working database. CargarComboBox
 * shows the rows of colValores in their order, and lngValorSeleccionado turns the control's index
 * back into a row. The chosen value is not kept in the combo but in strValorSeleccion of the code
 * field, where the manager's statement picks it up.
 */
#include "clsComboConsulta.h"

#include "BFG_BAS.h"
#include "B_Ventanas.h"
#include "Texto.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include <QComboBox>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// A row without the column gives the empty text, so callers need no test of their own.
QString strTexto(const Coleccion& fila, const QString& strClave) {
    const Variante* v = fila.pItem(strClave);
    return v != nullptr ? v->strCStr() : QString();
}

} // namespace

bool clsComboConsulta::booCargar(const Coleccion& p_Valores) {
    const QString strTitulo = QStringLiteral("Cargar Valores de Combo");
    bool booBien = true;
    auto leer = [&](const char* szColumna, QString& strValor) {
        const bool booLeida = clsCampoConsulta::booLeerColumna(
            p_Valores, szColumna, strValor, QStringLiteral("del combo '%1'").arg(strNombre), strTitulo);
        booBien = booBien && booLeida;
        return booLeida;
    };
    // Hands out the manager's own field object, not a copy: a filter set through the combo is
    // therefore seen by strSQL_SELECT. The result is null for a name the manager does not know.
    auto campo = [&](const QString& strCampo) -> std::shared_ptr<clsCampoConsulta> {
        std::shared_ptr<clsCampoConsulta> c =
            objGesPresentacion != nullptr ? objGesPresentacion->colCampos().Item(T::Trim(strCampo)) : nullptr;
        if (!c) {
            B_Ventanas::MostrarInformacion(
                QStringLiteral("El combo '%1' nombra el campo '%2', que no es un campo de la lista.")
                    .arg(strNombre, T::Trim(strCampo)),
                strTitulo);
            booBien = false;
        }
        return c;
    };
    const bool booCastellano = objGesPresentacion == nullptr || objGesPresentacion->strIdioma() == u"C";
    QString s;
    if (leer("NOMBRE", s)) strNombre = T::UCase(T::Trim(s));
    if (leer(booCastellano ? "DES_CAS" : "DES_EUS", s)) strDescripcion = s;
    if (leer("CAMPO_CODIGO", s)) objCampoCodigo = campo(s);
    if (leer("CAMPO_DESCRIPCION", s)) objCampoDescripcion = campo(s);
    if (leer("OPCION_TODOS", s)) booOpcionTodos = T::UCase(T::Trim(s)) == u"S";
    if (leer("ANCHURA", s)) {
        int32_t lng = 0;
        lngAnchura = T::booValLong(s, lng) ? lng : 0;
    }
    return booBien;
}

void clsComboConsulta::CargarValores() {
    // Emptied first, so that a second call replaces the entries instead of adding to them.
    colValores.Vaciar();
    ZJ05_GESBAS::BaseDatos* dtb = objGesPresentacion != nullptr ? objGesPresentacion->dtbW() : nullptr;
    // Without a working database (its opening has told why) there is nothing to read.
    if (dtb != nullptr && objCampoCodigo && objCampoDescripcion) {
        const QString strCodigo = objCampoCodigo->strCampoTabla();
        const QString strDes = objCampoDescripcion->strCampoTabla();
        const QString strConsulta = objGesPresentacion->strConsulta();
        // The column names were checked when their fields were loaded; the source name is checked
        // here, before it goes into the statement.
        if (!clsGesMSG::booNombreSQLValido(strConsulta)) {
            B_Ventanas::MostrarInformacion(
                QStringLiteral(
                    "El origen de la lista '%1' no es un nombre válido (sólo admite letras, cifras "
                    "y '_').")
                    .arg(strConsulta),
                QStringLiteral("Cargar"));
        } else {
            // One column when the code describes itself (a row cannot hold one name twice).
            const QString strColumnas =
                strCodigo.compare(strDes, Qt::CaseInsensitive) == 0 ? strCodigo : strCodigo + u',' + strDes;
            // For the columns COD and DES this reads "SELECT DISTINCT COD,DES FROM" the source,
            // "ORDER BY COD". DISTINCT compares the pair, so a code with two descriptions gives
            // two entries.
            BFG_BAS::booBAS_CargarColeccion(*dtb, colValores,
                                            QStringLiteral("SELECT DISTINCT ") + strColumnas +
                                                QStringLiteral(" FROM ") + strConsulta +
                                                QStringLiteral(" ORDER BY ") + strCodigo,
                                            0);
        }
    }
    if (booOpcionTodos) {
        // An empty collection has no first element to insert before, so there the row is simply
        // appended.
        if (colValores.booVacia())
            colValores.booAgregar(Variante(Coleccion::Nueva()));
        else
            colValores.booAgregarAntes(Variante(Coleccion::Nueva()), QString(), 1);
    }
}

void clsComboConsulta::CargarComboBox(QComboBox& p_Control) const {
    p_Control.setToolTip(objCampoDescripcion ? objCampoDescripcion->strDescripcion : QString());
    p_Control.clear();
    if (!objCampoCodigo || !objCampoDescripcion) return;
    const QString strCodigo = objCampoCodigo->strCampoTabla();
    const QString strDes = objCampoDescripcion->strCampoTabla();
    const QString strElegido = T::UCase(T::Trim(objCampoCodigo->strValorSeleccion));
    const clsGesMSG* msg = objGesPresentacion != nullptr ? objGesPresentacion->objGestorMensajes() : nullptr;
    int intActual = -1;
    // lngValorSeleccionado takes entry i of the control for element i + 1 of colValores, so the
    // entries go in unsorted and must stay in this order.
    for (const Variante& v : colValores) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) continue;
        if (fila->booVacia()) {
            p_Control.addItem(msg != nullptr ? msg->strMensaje(QStringLiteral("(TODOS)")) : QString());
            if (strElegido.isEmpty()) intActual = p_Control.count() - 1;
        } else {
            p_Control.addItem(strTexto(*fila, strDes));
            if (T::UCase(T::Trim(strTexto(*fila, strCodigo))) == strElegido)
                intActual = p_Control.count() - 1;
        }
    }
    // Set even when it is -1, because a QComboBox may make the first entry added to it current by
    // itself.
    p_Control.setCurrentIndex(intActual);
}

void clsComboConsulta::lngValorSeleccionado(int32_t p_lngIndice) {
    if (!objCampoCodigo) return;
    if (p_lngIndice < 0) {
        objCampoCodigo->strValorSeleccion.clear();
        return;
    }
    // The control counts from 0 and the collection from 1: index 2 is element 3. When no row is
    // found there, the filter stays as it was.
    const Variante* v = colValores.pItem(p_lngIndice + 1);
    const std::shared_ptr<Coleccion> fila = v != nullptr ? v->colValor() : nullptr;
    if (!fila) return;
    objCampoCodigo->strValorSeleccion =
        fila->booVacia() ? QString() : strTexto(*fila, objCampoCodigo->strCampoTabla());
}

} // namespace ZJ05_GESPRE
