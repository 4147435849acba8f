#pragma once
// What the parts of the query engine share: the positions of the definitions' values, the keys
// of its records, and small readers of definitions and controls.
#include "ApoyoVentanas.h"
#include "Coleccion.h"

#include <QString>
#include <cstdint>

class QObject;

namespace PAZ83::ApoyoConsultas {

using ApoyoRegistro::Informar;
using ApoyoVentanas::strERR_SIN_OBJETO;

// Values of a selection field definition, by position.
constexpr int32_t intSEL_NOMBRE_BD = 1;
constexpr int32_t intSEL_TIPO_DATO_BD = 3;
constexpr int32_t intSEL_INDICE = 4;
constexpr int32_t intSEL_ESPECIAL = 5;
constexpr int32_t intSEL_OPERADOR = 6;

// Values of an output column definition, by position.
constexpr int32_t intSAL_NOMBRE_BD = 1;
constexpr int32_t intSAL_DES_CAS = 2;
constexpr int32_t intSAL_DES_CAS_ABR = 3;
constexpr int32_t intSAL_DES_EUS = 4;
constexpr int32_t intSAL_DES_EUS_ABR = 5;
constexpr int32_t intSAL_ALINEACION = 6;
constexpr int32_t intSAL_TIPO_DATO = 8;
constexpr int32_t intSAL_ANCHURA_PAN = 9;
constexpr int32_t intSAL_ANCHURA_IMP = 10;
constexpr int32_t intSAL_TOTALIZAR = 11;
constexpr int32_t intSAL_INVISIBLE = 12;

inline const QString strCOL_LIS = QStringLiteral("COL_LIS");
inline const QString strCAMPO = QStringLiteral("CAMPO");
inline const QString strTIPO_ORDEN = QStringLiteral("TIPO_ORDEN");
inline const QString strDESCRIPCION = QStringLiteral("DESCRIPCION");
inline const QString strVALOR = QStringLiteral("VALOR");
inline const QString strTIPO = QStringLiteral("TIPO");
inline const QString strTXT = QStringLiteral("Txt");

// The five value types of criteria and columns.
inline const QString strTIPO_TXT = QStringLiteral("TXT");
inline const QString strTIPO_FEC = QStringLiteral("FEC");
inline const QString strTIPO_NUM = QStringLiteral("NUM");
inline const QString strTIPO_IMP = QStringLiteral("IMP");
inline const QString strTIPO_CUR4 = QStringLiteral("CUR4");
bool booTipoDatoValido(const QString& strTipo);
// The comparisons a criterion may use: =, <>, <, <=, >, >= and LIKE (any case).
bool booOperadorValido(const QString& strOperador);

// The value at a position of a definition row (a collection held by the item), trimmed.
QString strCampo(const Plataforma::Variante& fila, int32_t lngPosicion);
// "K_" and the criteria box's index.
QString strClaveSeleccion(int32_t lngIndice);
// A whole number of a definition ("" and a text that is no number give 0).
int32_t lngEntero(const QString& strTexto);

// The text of a criteria box (a formatted text box or a plain one); empty for anything else.
QString strTextoControl(const QObject& control);

// The kinds of control that clearing and layout tell apart. A picture box is a plain frame or
// container widget (QFrame or QWidget itself, not a label or any other kind built on them).
enum class TipoControl {
    Lista,          // a list view
    CajaFormateada, // the formatted text box
    Etiqueta,
    CajaTexto, // a plain text box
    Opcion,
    Casilla,
    Boton,
    Imagen,
    Marco,
    Combo,
    Otro,
};
TipoControl Tipo(const QObject& control);
// True for a widget inside a control that is made of widgets (a formatted text box's inner box,
// a list's headers, a combo's editor): a part of that control, not a control of the window.
bool booParteDeControl(const QObject& control, const QWidget& form);

} // namespace PAZ83::ApoyoConsultas
