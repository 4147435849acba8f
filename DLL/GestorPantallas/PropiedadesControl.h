#pragma once
// The properties of a window's controls by the names the bindings use (Text, Caption,
// ToolTipText, MaxLength, Alignment, Value, ListIndex, ItemData, Enabled, TabStop, BackColor),
// mapped onto Qt's widgets:
//
//   text box      QLineEdit; a multi-line one QPlainTextEdit or QTextEdit (Text, MaxLength, Alignment)
//   formatted box a QWidget deriving from IControlTextBox; yes/no box from IControlSiNo
//   combo box     QComboBox; ItemData is the item's Qt::UserRole data as a whole number
//   label         QLabel                check box   QCheckBox (Value 0, 1, 2 greyed)
//   option button QRadioButton          button      QAbstractButton
//   frame         QGroupBox             menu entry  QAction or QMenu
//   window        the window (its Caption is the window title)
//
// Each operation returns false, with a description of the failure in strError, when the control
// does not have that property (as the system reported a property an object does not support).
#include <QString>
#include <cstdint>

class QLineEdit;
class QObject;

namespace ZJ05_GESPAN::PropiedadesControl {

// "El control 'txt' no admite la propiedad 'Caption'."
QString strNoAdmite(const QObject& control, const QString& strPropiedad);

bool booLeerText(const QObject& control, QString& strTexto, QString& strError);
// A combo box that is not editable takes only the text of one of its items (any case) or the empty
// text (no selection).
bool booEscribirText(QObject& control, const QString& strTexto, QString& strError);

bool booLeerCaption(const QObject& control, QString& strTexto, QString& strError);
bool booEscribirCaption(QObject& control, const QString& strTexto, QString& strError);

// Not on a window nor on a menu entry, which have no tool tip of their own.
bool booEscribirToolTipText(QObject& control, const QString& strTexto, QString& strError);
// 0 means no limit, as it did for the system's text boxes.
bool booEscribirMaxLength(QObject& control, int32_t lngMaxLength, QString& strError);
// 0 left, 1 right, 2 centre.
bool booEscribirAlignment(QObject& control, int16_t intAlineacion, QString& strError);

// Check box: 0 clear, 1 ticked, 2 greyed.
bool booLeerValorCasilla(const QObject& control, int32_t& lngValor, QString& strError);
bool booEscribirValorCasilla(QObject& control, int32_t lngValor, QString& strError);
// Option button: selected or not. Clearing the selected button of a group leaves none selected.
bool booLeerValorOpcion(const QObject& control, bool& booValor, QString& strError);
bool booEscribirValorOpcion(QObject& control, bool booValor, QString& strError);

// Combo box: the selected position (-1 none), the number of items and an item's code.
bool booLeerListIndex(const QObject& control, int32_t& lngIndice, QString& strError);
bool booEscribirListIndex(QObject& control, int32_t lngIndice, QString& strError);
bool booLeerListCount(const QObject& control, int32_t& lngCuenta, QString& strError);
bool booLeerItemData(const QObject& control, int32_t lngIndice, int32_t& lngCodigo, QString& strError);

bool booLeerEnabled(const QObject& control, bool& booValor, QString& strError);
bool booEscribirEnabled(QObject& control, bool booValor, QString& strError);
// Whether Tab reaches the control; labels, frames and menu entries have no tab stop.
bool booEscribirTabStop(QObject& control, bool booValor, QString& strError);
// Only the formatted text box has a background colour of its own (0x00BBGGRR).
bool booEscribirBackColor(QObject& control, int32_t lngColor, QString& strError);

// The maximum length of a line edit as the system's text boxes had it: it limits what the user
// types (0: no limit), never a text the program puts in the box. Qt's own maximum length cuts
// such a text, so the box's limit is raised to the length of a longer text while it holds it.
void FijarLongitudMaxima(QLineEdit& caja, int32_t lngMaxLength);
void EscribirTextoSinCortar(QLineEdit& caja, const QString& strTexto);

// The control's class name as the system named its controls, in capitals: "CTLTEXTBOX",
// "TEXTBOX", "LABEL", "COMBOBOX", "CHECKBOX", "OPTIONBUTTON", "COMMANDBUTTON", "FRAME", "MENU",
// or Qt's class name in capitals for any other.
QString strNombreClase(const QObject& control);

} // namespace ZJ05_GESPAN::PropiedadesControl
