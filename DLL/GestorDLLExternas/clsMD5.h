#pragma once
// MD5 digests of a text or of a file, as 32 upper-case hexadecimal digits.
//
// The compression function is MD5's. The closing step and the handling of a file's last piece
// are the system's own, and stored seals and the HASH of submission files depend on them bit for
// bit, so they are kept exactly:
//  - a stream whose length modulo 64 is 56 gets no 0x80 byte: the length field follows at once;
//  - a stream of more than 64 bytes whose length modulo 64 is 57 to 63 is closed on its first 56
//    bytes of the last block (the rest and the 0x80 byte never enter the digest);
//  - in a file digest the last 64-byte piece is never compressed: a data part whose length is a
//    positive multiple of 64 loses its last 64 bytes (they count in the length field only).
// The length field holds the byte count times 8 in a signed 32-bit value: a stream of 2^28 bytes
// or more cannot be digested ("Desbordamiento").
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QFileDevice;

class clsMD5 {
public:
    // Run-time error numbers that the file digest and the seal report.
    static constexpr qint16 intERR_ARGUMENTO = 5;
    static constexpr qint16 intERR_DESBORDAMIENTO = 6;
    static constexpr qint16 intERR_SUBINDICE = 9;
    static constexpr qint16 intERR_NOMBRE_ARCHIVO = 52;
    static constexpr qint16 intERR_NO_ARCHIVO = 53;
    static constexpr qint16 intERR_ES = 57;
    static constexpr qint16 intERR_DISCO_LLENO = 61;
    static constexpr qint16 intERR_FIN_ARCHIVO = 62;
    static constexpr qint16 intERR_REGISTRO = 63;
    static constexpr qint16 intERR_PERMISO = 70;
    static constexpr qint16 intERR_ACCESO = 75;
    static constexpr qint16 intERR_NO_RUTA = 76;

    // Longest trailing mark that a file digest reads.
    static constexpr qint32 lngMAX_MARCA = 64;
    // From this byte count on the length field overflows.
    static constexpr qint64 lngMAX_BYTES = qint64(1) << 28;

    clsMD5();

    QString strMarcaFichero() const { return m_strMarcaFichero; }
    qint16 intError() const { return m_intError; }
    QString strError() const { return m_intError == 0 ? QString() : strDescripcionError(m_intError); }
    bool booProcesoOK() const { return m_intError == 0; }

    // The state words as signed 32-bit decimal texts.
    QString RegisterA() const { return QString::number(static_cast<qint32>(m_estado[0])); }
    QString RegisterB() const { return QString::number(static_cast<qint32>(m_estado[1])); }
    QString RegisterC() const { return QString::number(static_cast<qint32>(m_estado[2])); }
    QString RegisterD() const { return QString::number(static_cast<qint32>(m_estado[3])); }

    // Digest of the first (length - p_lngLongitudMarca) bytes of a file, behind a 64-byte key
    // block when p_strClave is given (an empty key given still makes a block of blanks). The
    // mark's text goes to strMarcaFichero. On failure intError holds the error and the result is
    // empty.
    QString DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca = 0,
                               const std::optional<QString>& p_strClave = std::nullopt);
    // Digest of a text, one CP1252 byte per character. Empty when the text is too long.
    QString DigestStrToHexStr(const QString& SourceString);

    QString GetValues() const;
    void MD5Init();
    // The closing step; false (nothing changed) when the byte count is out of range.
    bool MD5Final();
    // Adds InputLen bytes of InputBuffer from its start (never more than it holds). A negative
    // InputLen adds nothing and lowers the byte count by its size.
    void MD5Update(qint32 InputLen, const QByteArray& InputBuffer);

    static qint32 LongLeftRotate(qint32 value, qint32 bits);

    // The run-time library's description of an error number.
    static QString strDescripcionError(qint16 intNumero);
    // The error number for a path that could not be opened for reading.
    static qint16 intErrorLectura(const QString& strRuta);
    // The error number for a failed operation on an open file.
    static qint16 intErrorFichero(const QFileDevice& fichero);

private:
    void Actualizar(const unsigned char* pDatos, qint64 lngLongitud);
    void Comprimir(const unsigned char* pBloque);

    std::array<quint32, 4> m_estado{};
    qint64 m_lngBytes = 0;
    std::array<unsigned char, 64> m_bytBloque{};
    qint16 m_intError = 0;
    QString m_strMarcaFichero;
};
