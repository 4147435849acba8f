#pragma once
// The screen manager's only access to a window's controls on behalf of its tables: find a control
// by name, index and control type code, caption it, read its value as screen text, write screen
// text into it, and prepare it from a working format.
//
// Control type codes (column TIPOCONTROL) and what each uses:
//
//   code            value read / written                     caption   initialised
//   TEXTBOX         Text (read trimmed)                      -         MaxLength, ToolTipText, Alignment
//   CUSTOM_TEXTBOX  Text (read trimmed)                      -         every format option (IControlTextBox)
//   CUSTOM_SINO     Text (read trimmed)                      -         strToolTipText (IControlSiNo)
//   COMBO           the selected item's code (ItemData)      -         ToolTipText
//   LABEL           Caption (read trimmed)                   Caption   ToolTipText
//   CHECK           "S" when ticked, else "N"                Caption   ToolTipText
//   OPTION          "S" when selected, else "N"              Caption   ToolTipText
//   FORM            -  (the control is the window itself)    Caption   ToolTipText
//   BOTON, FRAME, MENU  -                                    Caption   ToolTipText
//
// Captions, reads and writes compare the code upper-cased and trimmed; the search and the
// initialisation compare it exactly. Every procedure shows its own failures in an information box
// under its title and goes on with its next step.
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

namespace ZJ05_GESPAN {

class clsControlesVentana;

namespace B_Controles {

// The window itself for the code "FORM"; otherwise the control of that name (p_lngIndice < 0) or
// that member of the control array. False, shown under "Asignar control", when there is none.
bool booAsignarControl(QWidget& p_Form, const QString& p_strControl, int32_t p_lngIndice,
                       const QString& p_strTipoControl, QObject*& p_Control);
// The same over the window's controls indexed once for many look-ups.
bool booAsignarControl(const clsControlesVentana& p_Controles, const QString& p_strControl,
                       int32_t p_lngIndice, const QString& p_strTipoControl, QObject*& p_Control);

void AsignarDescripcionControl(QObject& p_Control, const QString& p_strTipoControl,
                               const QString& p_strDescripcion);

// The control's value as screen text in p_strValor (empty when nothing was read).
void strRecuperarValorControl(QObject& p_Control, const QString& p_strTipoControl, QString& p_strValor);

void AsignarValorControl(QObject& p_Control, const QString& p_strTipoControl, const QString& p_strValor);

void InicializarControl(QObject& p_Control, const QString& p_strTipoControl, const QString& p_strAlineacion,
                        const QString& p_strFormato, bool p_booSigno, bool p_booMayusculas,
                        int32_t p_lngLongitud, const QString& p_strToolTipText, int32_t p_lngDecimales,
                        int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos);

// The alignment text of a binding as a code: 1 for "DER", 2 for "CEN", 0 (left) for anything else.
int16_t intCodigoAlineacion(const QString& p_strAlineacion);

} // namespace B_Controles
} // namespace ZJ05_GESPAN
