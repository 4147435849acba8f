#pragma once
// The bindings of one screen (rows of INTERFACES_PAN): which property of which business object
// each control shows, with its control type, field format and alignment; and the transfers over
// them that make the data-entry windows table-driven:
//
//   booPAN_INI   prepare every bound control (length, alignment, accepted characters, tool tip)
//   booMEM_PAN   value records -> controls
//   booPAN_MEM   controls -> value records (through the object manager's AsignarValor)
//   strMEM_GRID  value records -> one grid row, a TAB between the cells (one cell per binding)
//   MEM_LIST     value records -> one text per binding appended to a list
//
// Value records come in a collection keyed by object name. Every binding works on a fresh copy of
// its named format completed from the property's definition; a failure in one binding is shown
// (box "Transferencia", or the box of the step that failed) and the others still run.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

class QObject;
class QWidget;

namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJ05_GESPAN {

class IProveedorFormatos;
class clsFormato;
class clsControlesVentana;

// Positions of the cells of a binding row.
enum ColumnaInterfaz : int32_t {
    colPANTALLA = 1,
    colOBJETO,
    colPROPIEDAD,
    colCONTROL,
    colINDICE,
    colTIPOCONTROL,
    colFORMATO,
    colALINEACION,
};

// The binding key: object and property, each upper-cased and trimmed, joined by "_".
QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad);

class clsInterfazPantalla : public Plataforma::ObjetoVariante {
public:
    // The screen name.
    QString strPantalla;
    // The binding rows (eight texts by position, see ColumnaInterfaz) keyed by binding key.
    Plataforma::Coleccion Controles;
    // The owning screen manager (not owned): the source of the named formats.
    IProveedorFormatos* GestorPantallas = nullptr;

    QString strKey() const { return strPantalla; }

    bool booPAN_INI(QWidget& p_Form, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    bool booMEM_PAN(QWidget& p_Form, const Plataforma::Coleccion& p_Valores,
                    const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    bool booPAN_MEM(QWidget& p_Form, const Plataforma::Coleccion& p_Valores,
                    const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // A value that cannot be read leaves its cell empty.
    QString strMEM_GRID(const Plataforma::Coleccion& p_Valores,
                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                        const IProveedorFormatos* p_GestorPantallas, const QString& p_strIdioma);
    // Appends one text per binding to p_colValoresListado (nothing when it is null); a value that
    // cannot be read appends the empty text.
    void MEM_LIST(const Plataforma::Coleccion& p_Valores,
                  const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                  const IProveedorFormatos* p_GestorPantallas, const QString& p_strIdioma,
                  Plataforma::Coleccion* p_colValoresListado);

    // The control of p_Form bound to p_strObjeto.p_strPropiedad; false (shown under "Obtener
    // Control", or "Asignar control" for a control the window lacks) when there is none.
    bool booObtenerControl(QWidget& p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           QObject*& p_Control);

    // The working format of one binding: a fresh format, the named one copied into it when there is
    // one, completed with the property's decimals, length and maximum digits.
    void ObtenerFormatoTrabajo(const QString& p_strObjeto, const QString& p_strPropiedad,
                               const QString& p_strFormato,
                               const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, clsFormato& p_Fto);

private:
    enum class Modo { Inicializar = 0, MemPan = 1, PanMem = 2, Grid = 3, Lista = 4 };
    bool Transferencia(QWidget* p_Form, const Plataforma::Coleccion& p_Valores,
                       const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, Modo modo, QString& p_strFila,
                       const QString& p_strIdioma, Plataforma::Coleccion* p_colLista);
};

} // namespace ZJ05_GESPAN
