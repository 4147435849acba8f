// What the engine does on the screen besides the query: the column sort of the loaded rows, the
// clearing of the criteria, the empty value record of the criteria and the layout that follows
// the screen's size.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "IControlTextBox.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "Twips.h"
#include "basLista.h"
#include "clsControlesVentana.h"
#include "clsModeloConsulta.h"
#include "clsgestorObjetos.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace ApoyoConsultas;

namespace {

// QColor built from a QRgb ignores the alpha byte, so these values without one still give opaque
// colours.
constexpr QRgb rgbBLANCO = 0xFFFFFF;
constexpr QRgb rgbAMARILLO_CLARO = 0xFFFFC0;

// Only the Base role changes, on a copy of the list's own palette, so its text and selection
// colours stay as they were.
void Fondo(QAbstractItemView& lista, QRgb rgb) {
    QPalette paleta = lista.palette();
    paleta.setColor(QPalette::Base, QColor(rgb));
    lista.setPalette(paleta);
}

// The heading of a list no longer marks a sorted column.
void QuitarIndicadorOrden(QAbstractItemView& lista) {
    // A view that is not a QTableView has no horizontal header to change and is left as it is.
    if (auto* tabla = qobject_cast<QTableView*>(&lista))
        tabla->horizontalHeader()->setSortIndicatorShown(false);
}

} // namespace

// Sorts the rows already loaded, without a new query. p_intColumna counts from 1, as strCOL_LIS
// does in the output definitions; the data type found there picks the key the model compares by.
// The list stays as it is when the column has no definition, its type has no key here or the list
// shows another model.
void clsConsultas::OrdenarList(iFormularioConsulta& p_Form, QTableView& p_objList, int16_t p_intColumna) {
    const QString strTitulo = QStringLiteral("Ordenar Lista");
    basLista::RelojArena reloj;
    p_Form.Formulario().repaint();
    // Paint, but no click or key that could start a second sort meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QString strTipo;
    bool booDefinida = false;
    for (const Variante& v : colCamposSalida) {
        const auto def = v.colValor();
        if (def && def->Item(strCOL_LIS).intValor() == p_intColumna) {
            strTipo = strCampo(v, intSAL_TIPO_DATO);
            booDefinida = true;
            break;
        }
    }
    // Without a definition there is no type to choose a key from, so the user is told and the
    // order stays.
    if (!booDefinida) {
        Informar(QStringLiteral("La columna %1 de la lista no tiene definición de salida.").arg(p_intColumna),
                 strTitulo);
        return;
    }
    clsModeloConsulta::ClaveOrden clave{};
    if (strTipo == strTIPO_IMP)
        clave = clsModeloConsulta::ClaveOrden::Importe;
    else if (strTipo == strTIPO_NUM)
        clave = clsModeloConsulta::ClaveOrden::Numero;
    else if (strTipo == strTIPO_FEC)
        clave = clsModeloConsulta::ClaveOrden::Fecha;
    else if (strTipo == strTIPO_TXT)
        clave = clsModeloConsulta::ClaveOrden::Texto;
    else
        return;
    // The sort belongs to the engine's own model; a list that shows another one is left alone.
    if (p_objList.model() != m_modelo.get()) return;

    clsModeloConsulta& modelo = Modelo();
    // The model and the header count columns from 0: column 3 of the definitions is section 2
    // here.
    const int32_t lngColumna = p_intColumna - 1;
    // The direction is the opposite of the one the model reports, whichever column that was for:
    // after a descending sort of column 2, a call for column 3 sorts ascending.
    const bool booDescendente = !modelo.booOrdenDescendente();
    modelo.Ordenar(lngColumna, clave, booDescendente);
    QHeaderView* cabecera = p_objList.horizontalHeader();
    cabecera->setSortIndicatorShown(true);
    cabecera->setSortIndicator(lngColumna, booDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Walks the form's controls and resets each according to its kind. Only members of a control array
// count: one without an index is reported and skipped, and the walk goes on.
void clsConsultas::VaciarCampos(iFormularioConsulta& p_Form, QTableView& p_objListView) {
    const QString strTitulo = QStringLiteral("VaciarCampos");
    QWidget& form = p_Form.Formulario();
    // The highest index of each option group so far, by the group's name.
    QHash<QString, int32_t> opciones;
    const ZJ05_GESPAN::clsControlesVentana controles(form);
    for (QObject* obj : controles.Lista()) {
        // Inner pieces of a composite control are passed over; the control that owns them is
        // handled as a whole.
        if (booParteDeControl(*obj, form)) continue;
        QString strNombre;
        int32_t lngIndice = -1;
        ZJ05_GESPAN::clsControlesVentana::ObtenerNombreIndice(*obj, strNombre, lngIndice);
        if (lngIndice < 0) {
            Informar(
                QStringLiteral("El control '%1' no forma parte de una matriz de controles.").arg(strNombre),
                strTitulo);
            continue;
        }
        switch (Tipo(*obj)) {
        case TipoControl::Lista: {
            auto& lista = static_cast<QAbstractItemView&>(*static_cast<QWidget*>(obj));
            // The engine's model is emptied by its own method, which also drops rows not yet
            // published. Another model is asked through removeRows, which in Qt does nothing
            // unless that model implements it.
            if (lista.model() == m_modelo.get())
                Modelo().Vaciar();
            else if (QAbstractItemModel* m = lista.model())
                m->removeRows(0, m->rowCount());
            QuitarIndicadorOrden(lista);
            Fondo(lista, rgbBLANCO);
            break;
        }
        case TipoControl::CajaFormateada: {
            // A box whose definition fills intSEL_ESPECIAL keeps its text; a box with no
            // definition is cleared. The existence check has to come first, as it guards the Item
            // lookup.
            const bool booEspecial =
                booExisteCampoSeleccion(lngIndice) &&
                !strCampo(colCamposSeleccion.Item(strClaveSeleccion(lngIndice)), intSEL_ESPECIAL).isEmpty();
            // The cast is to a reference, so a control classed as CajaFormateada must implement
            // IControlTextBox; otherwise std::bad_cast is thrown.
            if (!booEspecial) dynamic_cast<ZJ05_GESPAN::IControlTextBox&>(*obj).setText(QString());
            break;
        }
        case TipoControl::Etiqueta:
            // Labels are captions, except the status one, which loses its text.
            if (T::UCase(strNombre) == u"LBLESTADO") static_cast<QLabel*>(obj)->setText(QString());
            break;
        case TipoControl::CajaTexto:
            static_cast<QLineEdit*>(obj)->setText(QString());
            break;
        case TipoControl::Opcion: {
            // Buttons come in control order: in every group the last of highest index stays selected.
            const QString strGrupo = strNombre.toCaseFolded();
            // With indexes 0, 2, 1 in control order, 0 and then 2 are checked and 1 is passed
            // over, so 2 stays. Nothing is unchecked here: that is left to the buttons' own
            // exclusivity.
            if (lngIndice >= opciones.value(strGrupo, 0)) {
                opciones.insert(strGrupo, lngIndice);
                static_cast<QRadioButton*>(obj)->setChecked(true);
            }
            break;
        }
        case TipoControl::Casilla:
            static_cast<QCheckBox*>(obj)->setCheckState(Qt::Unchecked);
            break;
        default:
            break;
        }
    }
    // Has to follow the loop, which paints the lists it meets white, this one too if it is among
    // them.
    Fondo(p_objListView, rgbAMARILLO_CLARO);
}

// p_Objeto is emptied first, so it holds nothing old even when the result is false. True means
// that the object manager was there and was asked.
bool clsConsultas::booNUEVO(const QString& p_strOBJConsulta, Coleccion& p_Objeto) {
    p_Objeto.Vaciar();
    if (!goGestorObjetos) {
        Informar(strERR_SIN_OBJETO, QStringLiteral("Perceptor NUEVO"));
        return false;
    }
    goGestorObjetos->booCrearObjeto(p_strOBJConsulta, p_Objeto);
    return true;
}

// Moves and stretches the controls by the change since the last size taken, each axis on its own.
// Below its minimum an axis stands still and keeps its old reference, so the next size above it
// brings the whole difference. With a minimum of 9000 twips and 12000 as the last width, 8000
// changes nothing and a later 12300 adds 300.
void clsConsultas::Resize(iFormularioConsulta& p_Form) {
    QWidget& form = p_Form.Formulario();
    const int32_t w = Plataforma::lngTwips(form.width());
    const int32_t h = Plataforma::lngTwips(form.height());
    if (w < intAnchoMinimo && h < intAltoMinimo) return;
    const bool booAnchos = w >= intAnchoMinimo;
    const bool booAltos = h >= intAltoMinimo;
    const int dW = booAnchos ? Plataforma::Px(w - intAnchoAnterior) : 0;
    const int dH = booAltos ? Plataforma::Px(h - intAltoAnterior) : 0;

    auto Ensanchar = [dW](QWidget& c) {
        // A step that would leave no width is not applied.
        if (dW != 0 && c.width() + dW > 0) c.resize(c.width() + dW, c.height());
    };
    const ZJ05_GESPAN::clsControlesVentana controles(form);
    for (QObject* obj : controles.Lista()) {
        auto* c = qobject_cast<QWidget*>(obj);
        if (!c || booParteDeControl(*obj, form)) continue;
        const QString strNombre = T::UCase(c->objectName());
        switch (Tipo(*obj)) {
        case TipoControl::Boton:
            // These buttons keep their width and follow the right edge.
            if (strNombre == u"CMD") c->move(c->x() + dW, c->y());
            break;
        case TipoControl::Imagen:
            Ensanchar(*c);
            // Every image widens, but only those with this name also follow the bottom edge.
            if (strNombre == u"PIC") c->move(c->x(), c->y() + dH);
            break;
        case TipoControl::Marco:
        case TipoControl::Combo:
            Ensanchar(*c);
            break;
        case TipoControl::Opcion:
            // Option buttons keep their width unless their Tag property asks for stretching.
            if (T::UCase(c->property("Tag").toString()) == u"E") Ensanchar(*c);
            break;
        case TipoControl::Lista:
            Ensanchar(*c);
            // Lists alone take up the change in height.
            if (dH != 0 && c->height() + dH > 0) c->resize(c->width(), c->height() + dH);
            break;
        default:
            break;
        }
    }
    // Only an axis that was applied moves its reference; updating the other would lose the
    // difference still owed to the controls.
    if (booAnchos) intAnchoAnterior = w;
    if (booAltos) intAltoAnterior = h;
}

} // namespace PAZ83
