#include "clsCompresorPkware.h"

#include "DCLPkware.h"
#include "FicherosDLLExt.h"

#include <QFile>
#include <QFileInfo>

namespace {

enum class Operacion { Comprimir, Expandir };

bool booProcesar(Operacion op, const QString& strOrigen, const QString& strDestino) {
    // The destination comes first, as the library created it before opening the source.
    QString strError;
    DLLExt::clsFicheroAtomico destino;
    if (!destino.booAbrir(strDestino, strError)) return false;
    QFile origen(strOrigen);
    if (strOrigen.isEmpty() || QFileInfo(strOrigen).isDir() || !origen.open(QIODevice::ReadOnly))
        return false;

    const unsigned int r =
        op == Operacion::Comprimir
            ? DCLPkware::intComprimir(origen, destino.dispositivo(), clsCompresorPkware::intMODO,
                                      clsCompresorPkware::intDICCIONARIO)
            : DCLPkware::intExpandir(origen, destino.dispositivo());
    if (r != DCLPkware::CMP_NO_ERROR) return false;
    return destino.booConfirmar(strError);
}

} // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) const {
    return booProcesar(Operacion::Expandir, sSource, sDestiny);
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) const {
    return booProcesar(Operacion::Comprimir, sSource, sDestiny);
}
