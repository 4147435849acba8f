/*
 * Runs the print options window and hands its answers to the caller through the out parameters.
 */
#include "F_IMPRESORA.h"
#include "PRINCIPAL.h"
#include "VentanaDA.h"

namespace DAZJ05::PRINCIPAL {

bool booRecuperarDatosImpresion(const QString& strIdioma, QString& strLocalidad, QString& strFecha,
                                QString& strImpresora, int16_t& intCopias) {
    F_IMPRESORA f(VentanaDA::Propietaria());
    f.strIdioma = strIdioma;
    f.booAdministracion = false;
    f.exec();
    // Leaving before the first assignment is what keeps the caller's four values as they were when
    // the window ends without Accept.
    if (!f.booAceptarPulsado) return false;
    strLocalidad = f.strValorParametro(QStringLiteral("LOC"));
    strFecha = f.strValorParametro(QStringLiteral("FEC"));
    strImpresora = f.strValorParametro(QStringLiteral("IMP"));
    // The window accepted a whole count from 1 to 99.
    intCopias = 0;
    return ZJ05_GESPRE::booNumeroCopias(f.strValorParametro(QStringLiteral("INT")), intCopias);
}

} // namespace DAZJ05::PRINCIPAL
