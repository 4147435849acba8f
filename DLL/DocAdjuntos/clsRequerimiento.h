#pragma once
// The reply to a tax-office request for information (document CONTESTACION, table REQUERIMIENTO).
#include "clsDocumentoDA.h"

namespace DAZJ05 {

class clsRequerimiento : public clsDocumentoDA {
public:
    clsRequerimiento();

    // One library run: the document's main window, modal, until the user closes it.
    void MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

protected:
    std::unique_ptr<F_DOCUMENTO> NuevaVentana(clsEjecucion& p_Ejecucion) override;
};

} // namespace DAZJ05
