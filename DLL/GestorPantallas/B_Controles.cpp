/*
 * Handles a form's controls through texts and a type code such as "COMBO" or "TEXTBOX". A caller
 * gets the control's object from booAsignarControl and passes it with its code to the functions
 * that set it up, describe it, fill it or read it. These branch on the code and act through
 * PropiedadesControl, or through IControlTextBox and IControlSiNo when setting up custom controls.
 * Failures are shown in a box; booAsignarControl also answers false, but the other operations on a
 * control return nothing, so their callers cannot tell that one failed.
 */
#include "B_Controles.h"
#include "InformarPan.h"

#include "Dialogos.h"
#include "IControlSiNo.h"
#include "IControlTextBox.h"
#include "PropiedadesControl.h"
#include "Texto.h"
#include "Variante.h"
#include "clsControlesVentana.h"

#include <QObject>
#include <QWidget>

namespace ZJ05_GESPAN::B_Controles {

namespace {

namespace T = Plataforma::Texto;
namespace P = PropiedadesControl;

// Titles for failed lookups and property accesses. Unknown type codes are shown under slightly
// different titles written where they are used, so the title tells the two cases apart.
const QString strTIT_ASIGNAR_CONTROL = QStringLiteral("Asignar control");
const QString strTIT_ASIGNAR_DESCRIPCION = QStringLiteral("Control: Asignar Descripción");
const QString strTIT_RECUPERAR_VALOR = QStringLiteral("Control: Recuperar valor");
const QString strTIT_ASIGNAR_VALOR = QStringLiteral("Control: Asignar Valor");
const QString strTIT_INICIALIZAR = QStringLiteral("Inicializar Control");

using Interno::Informar;

// Runs one step; its failure is shown under the procedure's title and the next step follows.
template <class F> void Paso(const QString& strTitulo, F&& paso) {
    // The step has to fill strError whenever it returns false, since that text is all the box
    // shows besides the title.
    QString strError;
    if (!paso(strError)) Informar(strError, strTitulo);
}

// Brings a type code to the form the comparisons expect: " combo " becomes "COMBO". Functions that
// do not call it need the exact code from their caller.
QString strCodigo(const QString& strTipoControl) {
    return T::UCase(T::Trim(strTipoControl));
}

// Quotes the code as the caller gave it, not the trimmed capitals used for comparing, so stray
// blanks can be seen in the box.
void NoTratable(const QString& strTipoControl, const QString& strTitulo) {
    Informar(QStringLiteral("Tipo de control no tratable: '") + strTipoControl + QLatin1Char('\''),
             strTitulo);
}

// Casts across from QObject to the interface, which works when the control's class implements
// both. The result is the same object, not a new one, and szPropiedad serves for the error text
// alone.
IControlTextBox* pTextBox(QObject& control, const char* szPropiedad, QString& strError) {
    auto* p = dynamic_cast<IControlTextBox*>(&control);
    if (p == nullptr) strError = P::strNoAdmite(control, QString::fromLatin1(szPropiedad));
    return p;
}

// Sets one option of a formatted text box; false with the description when the control is none.
template <class F>
bool booOpcionTextBox(QObject& control, const char* szPropiedad, QString& strError, F&& f) {
    IControlTextBox* p = pTextBox(control, szPropiedad, strError);
    if (p == nullptr) return false;
    // f may set several options at once, but a failed cast is reported once, under the single name
    // in szPropiedad.
    f(*p);
    return true;
}

} // namespace

// Looks a control up by name and index, building the form's control list for this one call; code
// that already has a list uses the other overload. "FORM" needs no list, so it is answered first,
// and it must be written exactly so. p_Control is null whenever the result is false.
bool booAsignarControl(QWidget& p_Form, const QString& p_strControl, int32_t p_lngIndice,
                       const QString& p_strTipoControl, QObject*& p_Control) {
    p_Control = nullptr;
    if (p_strTipoControl == QLatin1String("FORM")) {
        p_Control = &p_Form;
        return true;
    }
    const clsControlesVentana controles(p_Form);
    return booAsignarControl(controles, p_strControl, p_lngIndice, p_strTipoControl, p_Control);
}

bool booAsignarControl(const clsControlesVentana& p_Controles, const QString& p_strControl,
                       int32_t p_lngIndice, const QString& p_strTipoControl, QObject*& p_Control) {
    p_Control = nullptr;
    if (p_strTipoControl == QLatin1String("FORM")) {
        p_Control = &p_Controles.Form();
        return true;
    }
    // A null result is the sign for not found. The box then names the control, its index and the
    // form's objectName, and p_Control stays null.
    p_Control = p_Controles.pControl(p_strControl, p_lngIndice);
    if (p_Control != nullptr) return true;
    Informar(QStringLiteral("No se encuentra ") +
                 clsControlesVentana::strDescribir(p_strControl, p_lngIndice) +
                 QStringLiteral(" en la ventana '") + p_Controles.Form().objectName() + QStringLiteral("'."),
             strTIT_ASIGNAR_CONTROL);
    return false;
}

// Writes the description where the type has a place for one: the window title of a form, the
// caption of labels, checks, options, buttons, frames and menus. The types that hold a value of
// their own are skipped silently, and any other code is shown as unknown.
void AsignarDescripcionControl(QObject& p_Control, const QString& p_strTipoControl,
                               const QString& p_strDescripcion) {
    const QString strTipo = strCodigo(p_strTipoControl);
    if (strTipo == QLatin1String("TEXTBOX") || strTipo == QLatin1String("CUSTOM_TEXTBOX") ||
        strTipo == QLatin1String("CUSTOM_SINO") || strTipo == QLatin1String("COMBO"))
        return;
    if (strTipo == QLatin1String("FORM")) {
        Paso(strTIT_ASIGNAR_DESCRIPCION, [&](QString& strError) {
            auto* w = qobject_cast<QWidget*>(&p_Control);
            // A form that is no QWidget still gets the description, through its caption property.
            if (w == nullptr) return P::booEscribirCaption(p_Control, p_strDescripcion, strError);
            w->setWindowTitle(p_strDescripcion);
            return true;
        });
        return;
    }
    if (strTipo == QLatin1String("LABEL") || strTipo == QLatin1String("CHECK") ||
        strTipo == QLatin1String("OPTION") || strTipo == QLatin1String("BOTON") ||
        strTipo == QLatin1String("FRAME") || strTipo == QLatin1String("MENU")) {
        Paso(strTIT_ASIGNAR_DESCRIPCION,
             [&](QString& strError) { return P::booEscribirCaption(p_Control, p_strDescripcion, strError); });
        return;
    }
    Informar(QStringLiteral("No se encuentra el tipo de control '") + p_strTipoControl +
                 QStringLiteral("' del control '") + p_Control.objectName() + QLatin1Char('\''),
             QStringLiteral("Asignar Descripcion"));
}

// Returns the control's value as text. It is cleared first, so a failed read, an unknown type and
// a list without selection leave it empty; the last of these shows no box.
void strRecuperarValorControl(QObject& p_Control, const QString& p_strTipoControl, QString& p_strValor) {
    p_strValor.clear();
    const QString strTipo = strCodigo(p_strTipoControl);
    QString strError;
    bool booBien = true;
    if (strTipo == QLatin1String("COMBO")) {
        int32_t lngIndice = -1;
        booBien = P::booLeerListIndex(p_Control, lngIndice, strError);
        // An index of -1 means nothing is selected. Otherwise the value is the number attached to
        // the item, not the text on screen: an item with data 12 gives "12".
        if (booBien && lngIndice > -1) {
            int32_t lngCodigo = 0;
            booBien = P::booLeerItemData(p_Control, lngIndice, lngCodigo, strError);
            if (booBien) p_strValor = QString::number(lngCodigo);
        }
    } else if (strTipo == QLatin1String("TEXTBOX") || strTipo == QLatin1String("CUSTOM_TEXTBOX") ||
               strTipo == QLatin1String("CUSTOM_SINO")) {
        QString strTexto;
        booBien = P::booLeerText(p_Control, strTexto, strError);
        if (booBien) p_strValor = T::Trim(strTexto);
    } else if (strTipo == QLatin1String("CHECK")) {
        int32_t lngValor = 0;
        booBien = P::booLeerValorCasilla(p_Control, lngValor, strError);
        // 1 alone counts as checked; any other state, such as 2, gives "N".
        if (booBien) p_strValor = lngValor == 1 ? QStringLiteral("S") : QStringLiteral("N");
    } else if (strTipo == QLatin1String("OPTION")) {
        bool booValor = false;
        booBien = P::booLeerValorOpcion(p_Control, booValor, strError);
        if (booBien) p_strValor = booValor ? QStringLiteral("S") : QStringLiteral("N");
    } else if (strTipo == QLatin1String("LABEL")) {
        QString strTexto;
        booBien = P::booLeerCaption(p_Control, strTexto, strError);
        if (booBien) p_strValor = T::Trim(strTexto);
    } else {
        // booBien stays true here, so the unknown type is shown once and the check at the end adds
        // no second box.
        NoTratable(p_strTipoControl, QStringLiteral("Recuperar Valor"));
    }
    if (!booBien) Informar(strError, strTIT_RECUPERAR_VALOR);
}

// Writes a text into the control by its type. For a list it selects an item by the number attached
// to it, so the code that strRecuperarValorControl returned selects an item with that number
// again.
void AsignarValorControl(QObject& p_Control, const QString& p_strTipoControl, const QString& p_strValor) {
    const QString strTipo = strCodigo(p_strTipoControl);
    QString strError;
    bool booBien = true;
    if (strTipo == QLatin1String("COMBO")) {
        const QString strTexto = T::Trim(p_strValor);
        // Only a number selects: an empty or other text leaves the selection as it was.
        if (strTexto.isEmpty() || !T::booIsNumeric(strTexto)) return;
        int16_t intCodigo = 0;
        // Being numeric does not mean fitting: "40000" passes the test above but exceeds 32767, so
        // it is shown as an overflow and the selection stays.
        if (!Plataforma::Variante(strTexto).booCInt(intCodigo)) {
            Informar(QStringLiteral("Desbordamiento: el código '") + strTexto +
                         QStringLiteral("' no cabe en un entero de 16 bits (lista '") +
                         p_Control.objectName() + QStringLiteral("')."),
                     strTIT_ASIGNAR_VALOR);
            return;
        }
        int32_t lngCuenta = 0;
        booBien = P::booLeerListCount(p_Control, lngCuenta, strError);
        // Stops at the first match, so the earlier of two items with the same number wins, and at
        // the first failed read, whose error is shown below. Without a match the selection stays
        // as it was and no box appears.
        for (int32_t i = 0; booBien && i < lngCuenta; ++i) {
            int32_t lngCodigo = 0;
            booBien = P::booLeerItemData(p_Control, i, lngCodigo, strError);
            if (booBien && lngCodigo == intCodigo) {
                booBien = P::booEscribirListIndex(p_Control, i, strError);
                break;
            }
        }
    } else if (strTipo == QLatin1String("TEXTBOX") || strTipo == QLatin1String("CUSTOM_TEXTBOX") ||
               strTipo == QLatin1String("CUSTOM_SINO")) {
        // The text is written as given, blanks included, although reading it back trims it.
        booBien = P::booEscribirText(p_Control, p_strValor, strError);
    } else if (strTipo == QLatin1String("CHECK")) {
        // "S" in any case, with or without outer blanks, checks the box; everything else, the
        // empty text included, unchecks it.
        booBien = P::booEscribirValorCasilla(
            p_Control, T::UCase(T::Trim(p_strValor)) == QLatin1String("S") ? 1 : 0, strError);
    } else if (strTipo == QLatin1String("OPTION")) {
        // The reverse of a check box: everything but "N" turns the option on, so an empty text
        // turns it on too.
        booBien = P::booEscribirValorOpcion(p_Control, T::UCase(T::Trim(p_strValor)) != QLatin1String("N"),
                                            strError);
    } else if (strTipo == QLatin1String("LABEL")) {
        booBien = P::booEscribirCaption(p_Control, p_strValor, strError);
    } else {
        NoTratable(p_strTipoControl, QStringLiteral("Asignar Valor"));
    }
    if (!booBien) Informar(strError, strTIT_ASIGNAR_VALOR);
}

// Sets up a control in separate steps, so one that fails is shown and the rest still run. An
// object coded CUSTOM_TEXTBOX that implements neither interface therefore leads to five messages,
// from steps 1, 3, 4, 5 and 6.
void InicializarControl(QObject& p_Control, const QString& p_strTipoControl, const QString& p_strAlineacion,
                        const QString& p_strFormato, bool p_booSigno, bool p_booMayusculas,
                        int32_t p_lngLongitud, const QString& p_strToolTipText, int32_t p_lngDecimales,
                        int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos) {
    // The code is compared as it comes, without trimming or capitals. One that matches none of the
    // three still gets its tool tip in step 4 and nothing else.
    const bool booTextBox = p_strTipoControl == QLatin1String("TEXTBOX");
    const bool booCustom = p_strTipoControl == QLatin1String("CUSTOM_TEXTBOX");
    const bool booSiNo = p_strTipoControl == QLatin1String("CUSTOM_SINO");

    // 1. Length.
    if (booTextBox)
        Paso(strTIT_INICIALIZAR,
             [&](QString& strError) { return P::booEscribirMaxLength(p_Control, p_lngLongitud, strError); });
    else if (booCustom)
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            return booOpcionTextBox(p_Control, "lngMaxLength", strError,
                                    [&](IControlTextBox& c) { c.setlngMaxLength(p_lngLongitud); });
        });

    // 2. Alignment code.
    const int16_t intAlineacion = intCodigoAlineacion(p_strAlineacion);

    // 3. What typing accepts, by the generic format.
    if (booCustom)
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            return booOpcionTextBox(p_Control, "strFormato", strError, [&](IControlTextBox& c) {
                c.setstrFormato(p_strFormato);
                c.setbooSigno(p_booSigno);
                c.setbooMayusculas(p_booMayusculas);
                c.setlngDecimales(p_lngDecimales);
                c.setlngNumeroMaximoDigitos(p_lngNumeroMaximoDigitos);
            });
        });

    // 4. Tool tip.
    if (booCustom || booSiNo)
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            // Both custom kinds share this step, so the object's own interface decides and not its
            // code. Neither interface means an error naming strToolTipText.
            if (auto* p = dynamic_cast<IControlTextBox*>(&p_Control)) {
                p->setstrToolTipText(p_strToolTipText);
                return true;
            }
            if (auto* p = dynamic_cast<IControlSiNo*>(&p_Control)) {
                p->setstrToolTipText(p_strToolTipText);
                return true;
            }
            strError = P::strNoAdmite(p_Control, QStringLiteral("strToolTipText"));
            return false;
        });
    else
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            return P::booEscribirToolTipText(p_Control, p_strToolTipText, strError);
        });

    // 5. Alignment.
    if (booCustom)
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            return booOpcionTextBox(p_Control, "intAlineacion", strError,
                                    [&](IControlTextBox& c) { c.setintAlineacion(intAlineacion); });
        });
    else if (booTextBox)
        Paso(strTIT_INICIALIZAR,
             [&](QString& strError) { return P::booEscribirAlignment(p_Control, intAlineacion, strError); });

    // 6. Accepted characters of a text.
    if (booCustom)
        Paso(strTIT_INICIALIZAR, [&](QString& strError) {
            // These six belong together and are set in one step, so an object of the wrong class
            // gives one message here and not six.
            return booOpcionTextBox(p_Control, "booCualquierCaracter", strError, [&](IControlTextBox& c) {
                c.setbooCualquierCaracter(p_booCualquierCaracter);
                c.setbooAlfabeticos(p_booAlfabeticos);
                c.setbooDigitos(p_booDigitos);
                c.setbooEspacios(p_booEspacios);
                c.setstrOtrosCaracteres(p_strOtrosCaracteres);
                c.setstrProhibidos(p_strProhibidos);
            });
        });
}

// Turns the alignment text into its number, ignoring case and outer blanks: " der " gives 1 and
// "CEN" gives 2. Anything else, the empty text included, gives 0 without a message.
int16_t intCodigoAlineacion(const QString& p_strAlineacion) {
    const QString s = T::UCase(T::Trim(p_strAlineacion));
    if (s == QLatin1String("DER")) return 1;
    if (s == QLatin1String("CEN")) return 2;
    return 0;
}

} // namespace ZJ05_GESPAN::B_Controles
