#pragma once
// Compression of one file into another, and its expansion, in the format of the PKWARE data
// compression library (dictionary of 4,096 bytes, ASCII mode), which the barcode readers and
// the backup copies expect.
#include <QString>

class clsCompresorPkware {
public:
    // Expands the compressed file sSource into sDestiny. True when the library reports success;
    // sDestiny is written only then (never left half-written).
    bool bPKWExtract(const QString& sSource, const QString& sDestiny) const;
    // Compresses sSource into sDestiny. False when sDestiny cannot be created (its folder
    // missing, say), sSource cannot be read or the library reports a failure; sDestiny is
    // written only on success, and sSource is never touched.
    bool bPKWCompress(const QString& sSource, const QString& sDestiny) const;

    static constexpr unsigned int intDICCIONARIO = 4096;
    static constexpr unsigned int intMODO = 1; // ASCII
};
