/*
 * Hands the settings and query names of a backup's contents report to its window and waits in a
 * local event loop until that goes inactive. Fill the public fields and register the queries
 * before MostrarFormularioInforme, which ends by taking the window's two outcome flags.
 */
#include "ClsLLamarInforme.h"

#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_INFORME_CS.h"

#include <QEventLoop>

namespace ZJ05_GESCS {

ClsLLamarInforme::ClsLLamarInforme() : m_colConsultas(Plataforma::Coleccion::Nueva()) {}

ClsLLamarInforme::~ClsLLamarInforme() = default;

bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas) {
    // The name is both value and key, so the collection's refusal of a repeated key is the
    // duplicate check.
    if (m_colConsultas->booAgregar(Plataforma::Variante(p_strNombreConsultas), p_strNombreConsultas))
        return true;
    Plataforma::MsgBox(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, QStringLiteral("Agregar Consultas"));
    return false;
}

void ClsLLamarInforme::MostrarFormularioInforme() {
    auto frm = std::make_unique<F_INFORME_CS>();
    frm->strBDE = strBDE;
    frm->strBDL = strBDL;
    frm->strConfiguracion = strConfiguracion;
    frm->strRutaCs = strRutaCs;
    frm->setstrIdioma(strIdioma);
    frm->colConsultas = m_colConsultas;
    frm->colDefiniciones = colDefiniciones;
    frm->lngLimiteMs = lngLimiteMs;
    frm->setstrTituloListaElementos(strTituloListaElementos);
    frm->setstrTituloNumElementos(strTituloNumElementos);

    // The window's buttons, resizing and column clicks run inside this wait.
    QEventLoop bucle;
    QObject::connect(frm.get(), &F_INFORME_CS::Inactivo, &bucle, &QEventLoop::quit);
    frm->show();
    // A quit sent before exec starts is lost, so waiting on a window already inactive would never
    // return.
    if (frm->BooActivo) bucle.exec();

    booAceptar = frm->booAceptar;
    booTiempoAgotado = frm->booTiempoAgotado;
}

} // namespace ZJ05_GESCS
