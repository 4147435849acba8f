#include "F_IMPRESORA.h"
#include "PRINCIPAL.h"
#include "Texto.h"
#include "VentanaDA.h"

#include <algorithm>

namespace DAZJ05::PRINCIPAL {

bool booRecuperarDatosImpresion(const QString& strIdioma, QString& strLocalidad, QString& strFecha,
                                QString& strImpresora, int16_t& intCopias) {
    F_IMPRESORA f(VentanaDA::Propietaria());
    f.strIdioma = strIdioma;
    f.booAdministracion = false;
    f.exec();
    if (!f.booAceptarPulsado) return false;
    strLocalidad = f.strValorParametro(QStringLiteral("LOC"));
    strFecha = f.strValorParametro(QStringLiteral("FEC"));
    strImpresora = f.strValorParametro(QStringLiteral("IMP"));
    // The box holds two digits: the count always fits.
    intCopias = static_cast<int16_t>(
        std::clamp(Plataforma::Texto::Val(f.strValorParametro(QStringLiteral("INT"))), 0.0, 32767.0));
    return true;
}

} // namespace DAZJ05::PRINCIPAL
