#pragma once
// Compression of one file into another, and its expansion, in the format of the PKWARE data
// compression library. The barcode blocks use its ASCII mode with a dictionary of 4,096 bytes, as
// the readers expect; a caller may ask for the binary mode, which compresses a database better
// and which every decoder of the format reads. The expansion reads the mode from the data.
#include <QString>

class QByteArray;
class QIODevice;

class clsCompresorPkware {
public:
    // Expands the compressed file sSource into sDestiny. True when the library reports success;
    // sDestiny is written only then (never left half-written).
    bool bPKWExtract(const QString& sSource, const QString& sDestiny) const;
    // Compresses sSource into sDestiny with the mode given (intMODO, ASCII, unless the caller asks
    // for intMODO_BINARIO). False when sDestiny cannot be created (its folder missing, say),
    // sSource cannot be read or the library reports a failure; sDestiny is written only on
    // success, and sSource is never touched.
    bool bPKWCompress(const QString& sSource, const QString& sDestiny, unsigned int intModo = intMODO) const;
    // Compresses bytDelante followed by what origen holds into destino, in the mode given. False
    // when a read or write fails or the library reports a failure.
    bool bPKWCompress(const QByteArray& bytDelante, QIODevice& origen, QIODevice& destino,
                      unsigned int intModo = intMODO) const;
    // Expands what origen holds into destino, at most lngMaximo bytes: data that would expand to
    // more stop as soon as the limit is passed, and fail. False also on damaged data or a failed
    // read or write; destino then holds what was written before the failure.
    bool bPKWExtract(QIODevice& origen, QIODevice& destino, qint64 lngMaximo) const;

    static constexpr unsigned int intDICCIONARIO = 4096;
    static constexpr unsigned int intMODO = 1;         // ASCII
    static constexpr unsigned int intMODO_BINARIO = 0; // binary
};
