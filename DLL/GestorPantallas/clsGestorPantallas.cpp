/*
 * Loads three tables through a storage object into keyed collections and then uses them to reach
 * the controls of open windows by object and property. The constructor fills the column, table and
 * sort lists that each load passes to the storage object, so it fixes both what is read and where
 * each cell sits in a row. Rows of bindings and captions arrive sorted by screen, and consecutive
 * rows of one screen are gathered into one object. The calls that act on a control resolve the
 * screen, then the binding, then the control, and write its properties through PropiedadesControl.
 * Until booCargarGestorPantallas has run the collections are empty, so those calls report an
 * unknown screen and change nothing.
 */
#include "clsGestorPantallas.h"
#include "InformarPan.h"

#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_INICIO.h"
#include "F_LISTA.h"
#include "PropiedadesControl.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsFormato.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"

#include <QWidget>
#include <initializer_list>

namespace ZJ05_GESPAN {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
namespace P = PropiedadesControl;

namespace {

using Interno::Informar;

// Adds the names in list order and does not empty the collection first, so it is meant for a fresh
// one: a second call on the same collection would append the names again.
void Llenar(Coleccion& col, std::initializer_list<const char*> nombres) {
    for (const char* sz : nombres)
        col.booAgregar(Variante(QString::fromLatin1(sz)));
}

// Reads a cell by its position, counted from 1. A position with no cell gives an empty string, so
// callers need no null check.
QString strCelda(const Coleccion& fila, int32_t lngPos) {
    QString s;
    if (const Variante* v = fila.pItem(lngPos)) v->booCStr(s);
    return s;
}

// Takes the rows of one table, in the order asked for. The row set is released on return.
bool booLeerTabla(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac, const Coleccion& campos, const Coleccion& tablas,
                  const Coleccion& opciones, const Coleccion& orden, Coleccion& filas) {
    filas.Vaciar();
    return almac.booRecuperarDatos(campos, tablas, opciones, orden, filas);
}

} // namespace

// The order of names here is a contract. Cells are later read by position, through constants such
// as colPANTALLA and defPANTALLA or by pairing cell i with name i, so inserting or moving a name
// shifts every cell after it.
clsGestorPantallas::clsGestorPantallas() {
    Llenar(Interfaces_Campos, {"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
                               "ALINEACION"});
    // PANTALLA has to stay first in this sort, because booCargarInterfaces starts a new screen
    // whenever the name differs from that of the previous row.
    Llenar(Interfaces_CamposOrdenacion, {"PANTALLA", "CONTROL", "INDICE"});
    Llenar(Interfaces_Tablas, {"INTERFACES_PAN"});
    Llenar(Definiciones_Campos, {"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"});
    Llenar(Definiciones_CamposOrdenacion, {"PANTALLA", "CONTROL", "INDICE"});
    Llenar(Definiciones_Tablas, {"DEFINICIONES_PAN"});
    // booCargarFormatos pairs these names with the cells by position: FORMATO labels cell 1,
    // LONGITUD cell 5 and DECIMALES cell 6.
    Llenar(Formatos_Campos, {"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES",
                             "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
                             "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES",
                             "PROHIBIDOS"});
    Llenar(Formatos_CamposOrdenacion, {"FORMATO"});
    Llenar(Formatos_Tablas, {"INTERFACES_PAN_FORMATOS"});
}

clsGestorPantallas::~clsGestorPantallas() = default;

// Formats go first because booCargarInterfaces checks the format name of each binding against
// them; in the other order a first load would report each named format as undefined. Each step
// empties just its own collection when it starts. If the bindings fail, the formats are therefore
// already the new ones, Interfaces holds the screens read up to the bad row, and Definiciones
// still has its earlier content.
bool clsGestorPantallas::booCargarGestorPantallas(ZJ05_GESBAS::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento) {
    if (!booCargarFormatos(p_InterfazAlmacenamiento)) return false;
    if (!booCargarInterfaces(p_InterfazAlmacenamiento)) return false;
    return booCargarDefiniciones(p_InterfazAlmacenamiento);
}

// Turns each row into a collection keyed by column name, lets a clsFormato load itself from that,
// and stores it under its own name. A row that is no collection, or a repeated format name, is
// reported and ends the load.
bool clsGestorPantallas::booCargarFormatos(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac) {
    Formatos.Vaciar();
    Coleccion filas;
    if (!booLeerTabla(almac, Formatos_Campos, Formatos_Tablas, m_Opciones, Formatos_CamposOrdenacion, filas))
        return false;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(), QStringLiteral("Cargar Formatos"));
            return false;
        }
        Coleccion valores;
        // Positions start at 1 in both collections, so cell i of the row belongs to name i of
        // Formatos_Campos.
        for (int32_t i = 1; i <= Formatos_Campos.Count(); ++i)
            valores.booAgregar(Variante(strCelda(*fila, i)), Formatos_Campos.Item(i).strCStr());
        auto fto = std::make_shared<clsFormato>();
        fto->booCargar(valores);
        if (!Formatos.booAgregar(Variante(fto), fto->strFormato)) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() + QStringLiteral(" (formato '") +
                         fto->strFormato + QStringLiteral("')"),
                     QStringLiteral("Cargar Formatos"));
            return false;
        }
    }
    return true;
}

// An empty key adds the element without one, so it takes no part in the check for repeated keys.
// Otherwise a refused key is reported here, and callers just pass the failure on.
bool clsGestorPantallas::booAgregarElemento(Coleccion& p_Col, const Variante& p_Elemento, const QString& p_strKey) {
    const bool booBien = p_strKey.isEmpty() ? p_Col.booAgregar(p_Elemento) : p_Col.booAgregar(p_Elemento, p_strKey);
    if (!booBien)
        Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() + QStringLiteral(" (pantalla '") + p_strKey +
                     QStringLiteral("')"),
                 QStringLiteral("Agregar elemento"));
    return booBien;
}

// Builds one clsInterfazPantalla per run of rows with the same screen name and hangs the rows on
// it as bindings. Rows for F_A, F_A, F_B give two screens, the first with two bindings.
bool clsGestorPantallas::booCargarInterfaces(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac) {
    Interfaces.Vaciar();
    Coleccion filas;
    if (!booLeerTabla(almac, Interfaces_Campos, Interfaces_Tablas, m_Opciones, Interfaces_CamposOrdenacion, filas))
        return false;
    std::shared_ptr<clsInterfazPantalla> ultima;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(), QStringLiteral("Cargar Interfaces"));
            return false;
        }
        bool booFallo = false;
        const QString strPantalla = strCelda(*fila, colPANTALLA);
        // The comparison looks at the previous row alone, which is enough because the rows come
        // sorted by screen. Unsorted rows F_A, F_B, F_A would open a second object for F_A.
        if (!ultima || strPantalla != ultima->strPantalla) {
            ultima = std::make_shared<clsInterfazPantalla>();
            // The screen copies its formats from this manager during transfers. It does not own
            // the manager, so a screen pointer kept by a caller must not be used for transfers
            // after the manager is gone.
            ultima->GestorPantallas = this;
            ultima->strPantalla = strPantalla;
            // The failure is noted instead of returned at once, so the format and the property key
            // of the same row are still checked and reported before the load stops.
            if (!booAgregarElemento(Interfaces, Variante(ultima), ultima->strKey())) booFallo = true;
        }
        const QString strFormato = strCelda(*fila, colFORMATO);
        // An undefined format is reported but does not end the load: the binding is kept with the
        // name it has. A blank format passes this test.
        if (!booExisteFormato(strFormato))
            Informar(QStringLiteral("Error en el control '") + strCelda(*fila, colCONTROL) + QLatin1Char('(') +
                         strCelda(*fila, colINDICE) + QStringLiteral(") de la pantalla '") + strPantalla +
                         QStringLiteral(": Su formato '") + strFormato +
                         QString::fromUtf8("' no está definido en la tabla INTERFACES_PAN_FORMATOS."),
                     QStringLiteral("Cargar Interfaces"));
        const QString strClave = strClaveCampoInterfaz(strCelda(*fila, colOBJETO), strCelda(*fila, colPROPIEDAD));
        // The key is made of object and property, so within one screen a property can be bound to
        // one control. A second row for the same pair is refused and ends the load.
        if (!ultima->Controles.booAgregar(Variante(fila), strClave)) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() + QStringLiteral(" (pantalla '") + strPantalla +
                         QStringLiteral("', ") + strClave + QLatin1Char(')'),
                     QStringLiteral("Cargar Interfaces"));
            booFallo = true;
        }
        if (booFallo) return false;
    }
    return true;
}

// Groups rows by screen as booCargarInterfaces does, with the same need for sorted rows, but
// checks no formats and gives the object no link back to the manager.
bool clsGestorPantallas::booCargarDefiniciones(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac) {
    Definiciones.Vaciar();
    Coleccion filas;
    if (!booLeerTabla(almac, Definiciones_Campos, Definiciones_Tablas, m_Opciones, Definiciones_CamposOrdenacion,
                      filas))
        return false;
    std::shared_ptr<clsDefinicionPantalla> ultima;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(), QStringLiteral("Cargar Definiciones"));
            return false;
        }
        bool booFallo = false;
        const QString strPantalla = strCelda(*fila, defPANTALLA);
        if (!ultima || strPantalla != ultima->strPantalla) {
            ultima = std::make_shared<clsDefinicionPantalla>();
            ultima->strPantalla = strPantalla;
            if (!booAgregarElemento(Definiciones, Variante(ultima), ultima->strKey())) booFallo = true;
        }
        // The row goes in without a key, so the captions of a screen stay in the order of control
        // and index in which they were read.
        ultima->Controles.booAgregar(Variante(fila));
        if (booFallo) return false;
    }
    return true;
}

// Any window that p_Form already held is destroyed when the new one takes its place.
void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) {
    p_Form = std::make_unique<F_INICIO>();
}

// p_strCodigo works in both directions: it selects the opening entry and then receives the chosen
// code. Cancelling empties it, so a caller that wants to keep the earlier code has to save it
// before the call.
bool clsGestorPantallas::booDesplegarListaDescripciones(const std::shared_ptr<Coleccion>& p_Lista,
                                                        const QString& p_strIdioma, QString& p_strCodigo,
                                                        QString& p_strDescripcion, const QString& p_strTitulo,
                                                        int32_t p_lngAncho, int32_t p_lngAlto, bool p_booOrdenable,
                                                        const QString& p_strCaptionOption1,
                                                        const QString& p_strCaptionOption2) {
    F_LISTA dlg;
    dlg.strIdioma = p_strIdioma;
    dlg.strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Darizido Tavru Pernosta") : p_strTitulo;
    dlg.lngAlto = p_lngAlto;
    dlg.lngAncho = p_lngAncho;
    dlg.strDescripcionOption1 = p_strCaptionOption1;
    dlg.strDescripcionOption2 = p_strCaptionOption2;
    dlg.booOrdenable = p_booOrdenable;
    dlg.Lista = p_Lista;
    dlg.strValorInicial = p_strCodigo;
    // Blocks until the dialog closes, so all its fields must be set above this point. The outcome
    // is taken from booAceptar, not from the value exec returns.
    dlg.exec();
    if (dlg.booAceptar) {
        p_strDescripcion = dlg.strDescripcion;
        p_strCodigo = dlg.strCodigo;
        return true;
    }
    p_strCodigo.clear();
    p_strDescripcion.clear();
    return false;
}

// An unknown screen is reported here, an unknown binding by the screen itself. Callers can simply
// return on false without a message of their own.
bool clsGestorPantallas::booObtenerReferenciaControl(QWidget& p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     QObject*& p_Control) {
    p_Control = nullptr;
    const std::shared_ptr<clsInterfazPantalla> interfaz = Interfaz(p_strInterfaz);
    if (!interfaz) {
        Informar(QStringLiteral("No se encuentra la pantalla '") + p_strInterfaz + QStringLiteral("'."),
                 QStringLiteral("Obtener Referencia de Control"));
        return false;
    }
    // The last test makes true mean a pointer that is not null, and the callers below dereference
    // it on that promise.
    return interfaz->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, p_Control) && p_Control;
}

// Does nothing when the control is not a widget, is disabled, or would not accept the focus.
void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                                 const QString& p_strInterfaz) {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    auto* w = qobject_cast<QWidget*>(control);
    if (!w || !w->isEnabled()) return;
    // A composite control (the formatted text box) takes the focus through its inner box.
    const QWidget* objetivo = w;
    while (objetivo->focusProxy()) objetivo = objetivo->focusProxy();
    // The policy is tested on the last widget of the proxy chain, the one that would really
    // receive the focus. The call is made on the outer widget because Qt forwards setFocus to the
    // proxy.
    if (objetivo->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

// Enables the control and puts it back in the tab order. The results of both writes are ignored,
// so one that fails does not hold up the other.
void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                                   const QString& p_strInterfaz) {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    QString strError;
    P::booEscribirEnabled(*control, true, strError);
    P::booEscribirTabStop(*control, true, strError);
}

// Three independent writes whose results are ignored: a control on which the colour cannot be set
// is still disabled and still leaves the tab order.
void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                                      const QString& p_strInterfaz) {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    QString strError;
    P::booEscribirEnabled(*control, false, strError);
    P::booEscribirBackColor(*control, lngCOLOR_DESHABILITADO, strError);
    P::booEscribirTabStop(*control, false, strError);
}

void clsGestorPantallas::Escribir(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const QString& p_strValor, QWidget& p_Form, const QString& p_strInterfaz) {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    QString strError;
    // A label shows its text through Caption, other controls through Text. The comparison is
    // exact, so it relies on strNombreClase giving the class name in capitals.
    if (P::strNombreClase(*control) == QLatin1String("LABEL"))
        P::booEscribirCaption(*control, p_strValor, strError);
    else
        P::booEscribirText(*control, p_strValor, strError); // no Text: left unchanged
}

// Goes through Escribir with an empty string, so a label loses its caption and a text control its
// text.
void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                                const QString& p_strInterfaz) {
    Escribir(p_strObjeto, p_strPropiedad, QString(), p_Form, p_strInterfaz);
}

// Sends the text as received: no format is looked up on this path, unlike a transfer with
// booMEM_PAN, so the caller passes the value as it should appear.
void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const QString& p_strValor, QWidget& p_Form, const QString& p_strInterfaz) {
    Escribir(p_strObjeto, p_strPropiedad, p_strValor, p_Form, p_strInterfaz);
}

// The result of the pass is dropped. A caller that must know whether a binding failed can take the
// screen from Interfaz and call booPAN_INI itself.
void clsGestorPantallas::InicializarInterfaz(QWidget& p_Form, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma) {
    const std::shared_ptr<clsInterfazPantalla> interfaz = Interfaz(p_strInterfaz);
    if (!interfaz) {
        Informar(QStringLiteral("No se encuentra la pantalla '") + p_strInterfaz + QStringLiteral("'."),
                 QStringLiteral("Inicializar Interfaz"));
        return;
    }
    interfaz->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
}

QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // The namespace is needed: without it the name would resolve to this member, which would call
    // itself without end.
    return ZJ05_GESPAN::strClaveCampoInterfaz(p_strObjeto, p_strPropiedad);
}

// A blank name counts as valid because a binding may go without a format; ObtenerFormatoTrabajo
// then takes length and decimals from the object manager.
bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const {
    const QString s = T::Trim(p_strFormato);
    return s.isEmpty() || Formatos.booExiste(s);
}

// Gives the caller its own copy, since ObtenerFormatoTrabajo goes on to fill in lengths and
// decimals that must not reach the loaded format shared by other bindings. When the name is
// unknown, p_Fto stays as it came in.
void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) {
    const std::shared_ptr<clsFormato> origen = Formato(p_strFto);
    if (!origen) {
        Informar(QStringLiteral("No se encuentra el formato '") + p_strFto + QStringLiteral("'."), QString());
        return;
    }
    p_Fto.CopiarPropiedades(*origen);
}

// Shows no message for an unknown name, so the caller decides whether that is an error. A pointer
// kept across a reload still refers to the old screen, because loading creates new objects.
std::shared_ptr<clsInterfazPantalla> clsGestorPantallas::Interfaz(const QString& p_strPantalla) const {
    const Variante* v = Interfaces.pItem(p_strPantalla);
    return v ? v->objComo<clsInterfazPantalla>() : nullptr;
}

// Independent of Interfaz: the two tables are grouped separately, so a screen may have captions
// and no bindings, or the reverse. Test for null before use.
std::shared_ptr<clsDefinicionPantalla> clsGestorPantallas::Definicion(const QString& p_strPantalla) const {
    const Variante* v = Definiciones.pItem(p_strPantalla);
    return v ? v->objComo<clsDefinicionPantalla>() : nullptr;
}

// Hands out the loaded format itself, not a copy, so a change made through the pointer affects
// every binding that names it. Use CopiarFormato for a version that can be altered.
std::shared_ptr<clsFormato> clsGestorPantallas::Formato(const QString& p_strFormato) const {
    const Variante* v = Formatos.pItem(p_strFormato);
    return v ? v->objComo<clsFormato>() : nullptr;
}

} // namespace ZJ05_GESPAN
