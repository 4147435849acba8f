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
        // A file that could not be built is a failure that says why, not a cancel.
        if (!booObtenerFicheroDisco()) {
            p_booCancelado = false;
            return false;
        }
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
    const QString strTitulo = QStringLiteral("Obtener fichero disquette");
    bool booBien = true;
    QString strMotivo;
    const auto Fallo = [&](const Principal::FalloFichero& p_fallo) {
        booBien = false;
        if (strMotivo.isEmpty()) strMotivo = Principal::strMotivoFallo(*this, p_fallo);
    };
    try {
        Principal::FalloFichero fallo;
        if (!objPresentador.colRegistros.booVacia() &&
            !Principal::booAgregarRegistro(strFicheroDisco, objPresentador.colRegistros.Item(1).strCStr(),
                                           fallo))
            Fallo(fallo);
        if (booBien) {
            for (const Variante& v : colDeclaraciones) {
                const auto dec = v.objComo<clsDeclaracion>();
                if (!dec) {
                    booBien = false;
                    if (strMotivo.isEmpty()) strMotivo = QStringLiteral("Declaración sin sus servicios.");
                } else if (!Principal::booAgregarFichero(dec->strFicheroDisco, strFicheroDisco, fallo)) {
                    Fallo(fallo);
                }
            }
        }
        // Told once, with the file and the system's words (a full temporary folder says so).
        if (!booBien) Principal::Informar(strMotivo, strTitulo);
    } catch (const std::exception& e) {
        strMotivo = QString::fromUtf8(e.what());
        Principal::Informar(strMotivo, strTitulo);
        booBien = false;
    }
    if (!booBien && m_strErrorImpresion.isEmpty()) m_strErrorImpresion = strMotivo;
    return booBien;
}

} // namespace ZJMZ8305
