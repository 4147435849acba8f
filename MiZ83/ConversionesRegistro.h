#pragma once
// The texts the print run prepares for its records and forms. The HOST conversions, the barcode
// (OEM) form and the version text are the print modules' shared ones; the extension and the
// deletion the common file routines'. Shortening a path to a field's width is this module's:
//
//   strAcortarRuta("C:\\DATOS\\ENVIOS\\2005\\FICHERO.Z83", 25)   "C:\\...OS\\2005\\FICHERO.Z83"
//   strAcortarRuta("/home/ana/envios/FICHERO.Z83", 20)          "/...vios/FICHERO.Z83"
#include "BFG_FIC.h"
#include "BFG_FIC_DLLExt.h"
#include "FuncionesBasicasMI.h"
#include "VersionImpreso.h"

#include <QString>

namespace ZJMZ8305::ConversionesRegistro {

using ZJM05_GESMI::booConvertir_Cadena_HOST;
using ZJM05_GESMI::strVersionImpreso;
using ZJM05_GESMI::FuncionesBasicas::booConvertirHOSTBasico;
using ZJM05_GESMI::FuncionesBasicas::booConvertirHOSTCompleto;
using ZJM05_GESMI::FuncionesBasicas::strCadenaHOST_OEM;

// The suffix the forms and the Internet file give the version text.
inline const QString strSUFIJO_VERSION = QStringLiteral("2003");

// The path cut to p_intAncho characters: unchanged when shorter; else the first piece (the drive,
// or nothing before a leading "/"), the separator and "..." and the path's last characters; the
// file name alone when that does not fit; as many "#" as the width when not even the name fits.
// Pieces are split at "\" when the path has one, else at "/". A negative width is 0.
QString strAcortarRuta(const QString& p_strRuta, int p_intAncho);
// The text after the last "." of the file name (only the name is searched).
inline QString strExtraerExtension(const QString& p_strRuta) {
    return BFG_FIC::strExtraerExtension(p_strRuta);
}
// Deleted even when read-only; false, silently, when it cannot be.
inline bool booBorrarFichero(const QString& p_strRuta) {
    return BFG_FIC::booBorrarFichero(p_strRuta);
}

} // namespace ZJMZ8305::ConversionesRegistro
