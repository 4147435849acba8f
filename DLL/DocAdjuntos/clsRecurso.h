#pragma once
// The appeal for reconsideration with its optional request to suspend execution (document
// RECURSO, table RECURSO): besides the persons and the two texts, the appealed act and the
// guarantee, checked on their screens and printed as marks.
#include "clsDocumentoDA.h"

namespace DAZJ05 {

class clsRecurso : public clsDocumentoDA {
public:
    clsRecurso();

    // One library run: the document's main window, modal, until the user closes it.
    void MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

    // The kinds of appealed act and of guarantee, in the order they are printed.
    static const QStringList& lstMarcas();

    // One kind property of a RECURSO record turned into its print mark: "X" when it reads "S"
    // (trimmed, any case), else "".
    void BooleanToCheck(clsEjecucion& p_Ejecucion, const QString& strPropiedad,
                        Plataforma::Coleccion& colRegistro);
    // The print marks of the eleven kinds, then the period's description.
    void Tratar(clsEjecucion& p_Ejecucion, Plataforma::Coleccion& colValores,
                const QString& strIdioma) override;

protected:
    std::unique_ptr<F_DOCUMENTO> NuevaVentana(clsEjecucion& p_Ejecucion) override;
    bool booValidarPropios(clsValidaciones& val, const Plataforma::Coleccion& colRegistro,
                           const QString& strPantalla, Plataforma::Coleccion& colErrores,
                           bool& booEnfocar) override;
};

} // namespace DAZJ05
