/*
 * Obtains temporary file paths from the platform layer and turns a failed reservation into an
 * empty path.
 */
#include "clsFicTemporal.h"

#include "Carpetas.h"

QString clsFicTemporal::strGetTempPath() const {
    return Plataforma::strCarpetaTemporal();
}

QString clsFicTemporal::strCrear() const {
    QString strRuta;
    if (!Plataforma::booCrearFicheroTemporal(strGetTempPath(), QStringLiteral("QVS"), strRuta)) return {};
    return strRuta;
}
