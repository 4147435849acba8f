#include "B_GENERALES.h"
#include "ClsFormato.h"
#include "clsInformeErrores.h"

namespace ZJ05_VOZIDO {

using Plataforma::Coleccion;
using Plataforma::Variante;

bool ClsFormato::booVerificarRegistro(const QString& p_strRegistro, Coleccion& p_Errores,
                                      clsInformeErrores* p_objInforme) const {
    bool booRes = true;
    // Every item is checked, so that one call collects every fault of the record.
    for (const Elemento& e : Elementos()) {
        if (const ClsCampo* c = e.pCampo) {
            if (!c->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) booRes = false;
        } else if (const clsTabla* t = e.pTabla) {
            if (!t->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) booRes = false;
        } else {
            MostrarInformacion(QStringLiteral("Verificar Registro"), ErrorEjecucion::strTIPOS);
            booRes = false;
        }
    }
    return booRes;
}

bool ClsFormato::booValidarCampo(const Coleccion& p_Datos, Coleccion& p_Errores,
                                 const QString& p_strCampo) const {
    // A name the format does not hold (a field still to be added) is checked with a new field.
    const ClsCampo* c = pCampo(p_strCampo);
    if (c != nullptr) return c->booValidarCampo(p_Datos, p_Errores);
    const ClsCampo nuevo;
    return nuevo.booValidarCampo(p_Datos, p_Errores);
}

void ClsFormato::EliminarErroresTipo(const QString& p_strRegistro,
                                     const Coleccion& p_colModificaciones) const {
    (void)p_strRegistro;
    (void)p_colModificaciones;
}

} // namespace ZJ05_VOZIDO
