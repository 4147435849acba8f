#pragma once
// The request of an appeal to suspend the execution of the act: the kinds of guarantee given and
// the amount guaranteed, bound to the appeal's record by the screen definition "F_SOL_SUSPENSION";
// stored through "RECURSO_SOLICITUD" on accept.
#include "Coleccion.h"
#include "VentanaDA.h"

namespace DAZJ05 {

class clsDocumentoDA;

class F_SOL_SUSPENSION : public VentanaDA {
    Q_OBJECT
public:
    explicit F_SOL_SUSPENSION(clsEjecucion& p_Ejecucion, QWidget* parent = nullptr);

    bool booAlta = false;
    void PasarClase(clsDocumentoDA& objRecurso);

protected:
    void Form_Load() override;

private:
    void PAN_MEM(Plataforma::Coleccion& colValores);
    void MEM_PAN(Plataforma::Coleccion& colValores);
    void cmd_Click(int intIndice);

    clsDocumentoDA* m_objRecurso = nullptr;
    const QString m_strPantalla = QStringLiteral("F_SOL_SUSPENSION");
};

} // namespace DAZJ05
