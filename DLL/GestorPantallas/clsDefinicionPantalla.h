#pragma once
// The captions of one screen (rows of DEFINICIONES_PAN), applied to a window in the user's
// language: labels, buttons, frames, check boxes, option buttons, menu entries and the window
// title take their text from the rows, "E" selecting Basque and anything else Spanish.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace ZJ05_GESPAN {

// Positions of the cells of a caption row.
enum ColumnaDefinicion : int32_t {
    defPANTALLA = 1,
    defCONTROL,
    defINDICE,
    defDES_CAS,
    defDES_EUS,
    defTIPOCONTROL,
};

class clsDefinicionPantalla : public Plataforma::ObjetoVariante {
public:
    QString strPantalla;
    // The caption rows (six texts by position, see ColumnaDefinicion) in the order read.
    Plataforma::Coleccion Controles;

    QString strKey() const { return strPantalla; }

    // Centres the window when asked, then captions every listed control. A row that fails is
    // shown and the next row still runs. Always false: callers use it for its effect.
    bool booInicializarPantalla(QWidget& p_Form, const QString& p_strIdioma, bool p_booCentrar);

    // The index of a row: the whole number its text begins with, 0 when it begins with none.
    static int32_t lngIndiceFila(const QString& p_strIndice);
};

} // namespace ZJ05_GESPAN
