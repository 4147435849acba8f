// The diskette output of a run: the submitter's first record and every declaration's lines in one
// file, copied by the volume writer to the volumes "RT2005" of the chosen destination.
#include "clsPresentacion.h"

#include "Dialogos.h"
#include "Principal.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsFicherosSalida.h"
#include "clsGestorParametros.h"

#include <exception>
#include <stdexcept>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;
using Plataforma::Variante;

bool clsPresentacion::booSeleccionarUnidad(bool& p_booCancelado) {
    p_booCancelado = true;
    bool booBien = true;
    try {
        if (!clsGestorParametros) throw std::runtime_error("Sin gestor de parámetros.");
        const QString strUnidad = T::Trim(clsGestorParametros->strParametro(QStringLiteral("UNIDAD")));
        if (!booObtenerFicheroDisco()) return false;
        ZJM05_GESSALIDA::clsFicherosSalida objSalida;
        objSalida.strFicheroDisco(strFicheroDisco);
        objSalida.strFicheroSalida(QStringLiteral("RT") + QString::number(lngEjercicio()));
        objSalida.strIdioma(clsGestorParametros->strParametro(QStringLiteral("IDIOMA")));
        objSalida.m_GestorProgreso(clsGestorProgreso);
        objSalida.m_GestorMensajes(clsGestorMensajes);
        // The writer counts the volumes its copy writes: the labels count the same.
        if (!objSalida.booMostrar(intTotalDiscos, strUnidad)) booBien = false;
        m_lstSalidas += objSalida.lstVolumenes();
        p_booCancelado = !objSalida.BooAceptar();
        // A copy that failed (a full disk...) says why in the run's serious entry, as a print job does.
        if (!booBien && !p_booCancelado && m_strErrorImpresion.isEmpty())
            m_strErrorImpresion = objSalida.strMotivoFallo();
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Seleccionar Unidad de Destino"));
        booBien = false;
    }
    return booBien;
}

bool clsPresentacion::booObtenerFicheroDisco() {
    bool booBien = true;
    try {
        if (!objPresentador.colRegistros.booVacia() &&
            !Principal::booAgregarRegistro(strFicheroDisco, objPresentador.colRegistros.Item(1).strCStr()))
            booBien = false;
        if (booBien) {
            for (const Variante& v : colDeclaraciones) {
                const auto dec = v.objComo<clsDeclaracion>();
                if (!dec || !Principal::booAgregarFichero(dec->strFicheroDisco, strFicheroDisco))
                    booBien = false;
            }
        }
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Obtener fichero disquette"));
        booBien = false;
    }
    return booBien;
}

} // namespace ZJMZ8305
