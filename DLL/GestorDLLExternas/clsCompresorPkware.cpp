/*
 * Compresses and expands through DCLPkware, either between two paths or between two open devices.
 * The path methods share booProcesar, which writes to a clsFicheroAtomico and confirms it only on
 * success. The device methods write straight into the caller's device, and the expansion puts a
 * DispositivoLimitado in between to hold it to a size.
 */
#include "clsCompresorPkware.h"

#include "DCLPkware.h"
#include "FicherosDLLExt.h"

#include <QFile>
#include <QFileInfo>

namespace {

enum class Operacion { Comprimir, Expandir };

// Each return before booConfirmar releases destino unconfirmed, so the target stays as it was. The
// reason in strError goes no further than this function, and intModo has no effect on an
// expansion.
bool booProcesar(Operacion op, const QString& strOrigen, const QString& strDestino, unsigned int intModo) {
    // The destination comes first, as the library created it before opening the source.
    QString strError;
    DLLExt::clsFicheroAtomico destino;
    if (!destino.booAbrir(strDestino, strError)) return false;
    QFile origen(strOrigen);
    if (strOrigen.isEmpty() || QFileInfo(strOrigen).isDir() || !origen.open(QIODevice::ReadOnly))
        return false;

    const unsigned int r = op == Operacion::Comprimir
                               ? DCLPkware::intComprimir(origen, destino.dispositivo(), intModo,
                                                         clsCompresorPkware::intDICCIONARIO)
                               : DCLPkware::intExpandir(origen, destino.dispositivo());
    if (r != DCLPkware::CMP_NO_ERROR) return false;
    return destino.booConfirmar(strError);
}

// Passes writes on to another device until a limit is passed; then refuses them, which makes the
// expansion stop.
class DispositivoLimitado : public QIODevice {
public:
    DispositivoLimitado(QIODevice& destino, qint64 lngMaximo) : m_destino(destino), m_lngMaximo(lngMaximo) {
        open(QIODevice::WriteOnly);
    }
    bool booExcedido() const { return m_booExcedido; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 lngLongitud) override {
        // Comparing with the room left avoids a sum that could overflow. With a limit of 100 and
        // 90 bytes written, a block of 10 passes and one of 11 is refused whole; after that every
        // write is refused, even a smaller one.
        if (m_booExcedido || lngLongitud > m_lngMaximo - m_lngEscritos) {
            m_booExcedido = true;
            return -1;
        }
        const qint64 n = m_destino.write(datos, lngLongitud);
        if (n != lngLongitud) return -1;
        m_lngEscritos += n;
        return n;
    }

private:
    QIODevice& m_destino;
    qint64 m_lngMaximo;
    qint64 m_lngEscritos = 0;
    bool m_booExcedido = false;
};

} // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) const {
    return booProcesar(Operacion::Expandir, sSource, sDestiny, intMODO);
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny,
                                      unsigned int intModo) const {
    return booProcesar(Operacion::Comprimir, sSource, sDestiny, intModo);
}

bool clsCompresorPkware::bPKWCompress(const QByteArray& bytDelante, QIODevice& origen, QIODevice& destino,
                                      unsigned int intModo) const {
    return DCLPkware::intComprimir(bytDelante, origen, destino, intModo, intDICCIONARIO) ==
           DCLPkware::CMP_NO_ERROR;
}

bool clsCompresorPkware::bPKWExtract(QIODevice& origen, QIODevice& destino, qint64 lngMaximo) const {
    // Zero is a valid limit, which lets through only data that expand to nothing.
    if (lngMaximo < 0) return false;
    DispositivoLimitado limitado(destino, lngMaximo);
    const unsigned int r = DCLPkware::intExpandir(origen, limitado);
    // Success needs both the library's code and a limit that was never passed.
    return r == DCLPkware::CMP_NO_ERROR && !limitado.booExcedido();
}
