#pragma once
// The rectification letter (document RECTIFICACION, table RECTIFICACION).
#include "clsDocumentoDA.h"

namespace DAZJ05 {

class clsRectificacion : public clsDocumentoDA {
public:
    clsRectificacion();

    // One library run: the document's main window, modal, until the user closes it.
    void MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

protected:
    std::unique_ptr<F_DOCUMENTO> NuevaVentana(clsEjecucion& p_Ejecucion) override;
};

} // namespace DAZJ05
