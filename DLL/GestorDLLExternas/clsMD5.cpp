/*
 * Computes MD5-style digests over a running state. MD5Init resets it, Actualizar gathers bytes
 * into 64-byte blocks and hands the full ones to Comprimir, MD5Final adds padding and length, and
 * GetValues writes the state as hexadecimal, which is a finished digest only after MD5Final. The
 * text and file digests run that whole sequence themselves. All of them share m_estado, m_lngBytes
 * and m_bytBloque, so one object can work on one digest at a time.
 */
#include "clsMD5.h"

#include "CodePage.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr quint32 kIniA = 0x67452301u;
constexpr quint32 kIniB = 0xEFCDAB89u;
constexpr quint32 kIniC = 0x98BADCFEu;
constexpr quint32 kIniD = 0x10325476u;

// The 64 constants: floor(abs(sin(i + 1)) * 2^32).
constexpr quint32 kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Left rotations, one row per round and one column per step modulo 4: step 18 is in round 1,
// column 2, and rotates by 14.
constexpr int kS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must lie between 1 and 31: with 0 the right shift would be by 32 bits, which is undefined for
// a 32-bit value.
inline quint32 Rotar(quint32 x, int n) {
    return (x << n) | (x >> (32 - n));
}

// Bytes in which the data part of a file is read; a multiple of 64.
constexpr qint64 kLECTURA = 64 * 1024;

} // namespace

clsMD5::clsMD5() {
    MD5Init();
}

// Mixes one 64-byte block into the state. The words are put together byte by byte, lowest first,
// so the result does not depend on the machine's byte order: 01 02 03 04 gives 0x04030201. The
// sums rely on unsigned arithmetic wrapping at 2^32.
void clsMD5::Comprimir(const unsigned char* p) {
    quint32 x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = quint32(p[4 * i]) | (quint32(p[4 * i + 1]) << 8) | (quint32(p[4 * i + 2]) << 16) |
               (quint32(p[4 * i + 3]) << 24);
    quint32 a = m_estado[0], b = m_estado[1], c = m_estado[2], d = m_estado[3];
    // The round chooses the function f and the order in which the 16 words are taken. Step 17, for
    // example, belongs to round 1, uses word (5 * 17 + 1) % 16 = 6 and rotates by 9.
    for (int i = 0; i < 64; ++i) {
        quint32 f;
        int g;
        const int ronda = i / 16;
        switch (ronda) {
        case 0:
            f = (b & c) | (~b & d);
            g = i;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
            break;
        }
        // The order matters: t keeps the old d, c takes b before b changes, and a is replaced only
        // after its old value has entered the sum.
        const quint32 t = d;
        d = c;
        c = b;
        b = b + Rotar(a + f + kT[i] + x[g], kS[ronda][i % 4]);
        a = t;
    }
    // The result is added to the state the block started from, which chains each block to those
    // before it.
    m_estado[0] += a;
    m_estado[1] += b;
    m_estado[2] += c;
    m_estado[3] += d;
}

// The block buffer needs no clearing: with the count at zero, new bytes overwrite it from the
// start before it is compressed.
void clsMD5::MD5Init() {
    m_estado = {kIniA, kIniB, kIniC, kIniD};
    m_lngBytes = 0;
}

void clsMD5::Actualizar(const unsigned char* pDatos, qint64 lngLongitud) {
    // The place in the block buffer follows from the byte count alone. The double modulo keeps it
    // within 0 to 63 even for a negative count: -1 gives 63.
    const qint64 lngPendiente = ((m_lngBytes % 64) + 64) % 64;
    const qint64 lngHueco = 64 - lngPendiente;
    m_lngBytes += lngLongitud;
    // With 10 bytes waiting and 130 arriving, 54 complete the first block, the next 64 are
    // compressed straight from the input and the last 12 stay in the buffer.
    if (lngLongitud >= lngHueco) {
        std::memcpy(m_bytBloque.data() + lngPendiente, pDatos, static_cast<size_t>(lngHueco));
        Comprimir(m_bytBloque.data());
        qint64 i = lngHueco;
        for (; i + 64 <= lngLongitud; i += 64)
            Comprimir(pDatos + i);
        std::memcpy(m_bytBloque.data(), pDatos + i, static_cast<size_t>(lngLongitud - i));
    } else if (lngLongitud > 0) {
        std::memcpy(m_bytBloque.data() + lngPendiente, pDatos, static_cast<size_t>(lngLongitud));
    }
}

void clsMD5::MD5Update(qint32 InputLen, const QByteArray& InputBuffer) {
    if (InputLen < 0) {
        m_lngBytes += InputLen;
        return;
    }
    const qint64 lngLongitud = std::min<qint64>(InputLen, InputBuffer.size());
    Actualizar(reinterpret_cast<const unsigned char*>(InputBuffer.constData()), lngLongitud);
}

bool clsMD5::MD5Final() {
    // Taken before the padding, because Actualizar raises the count and the length field must hold
    // the size of the data alone.
    const qint64 lngTotal = m_lngBytes;
    if (lngTotal < 0 || lngTotal >= lngMAX_BYTES) return false;
    const qint64 lngResto = lngTotal % 64;
    // Under 2^28 bytes the bit count is at most 2147483640, so it fits in four bytes and the upper
    // half of the length field is zero.
    const quint32 lngBits = static_cast<quint32>(lngTotal * 8);
    const unsigned char bytLongitud[8] = {static_cast<unsigned char>(lngBits),
                                          static_cast<unsigned char>(lngBits >> 8),
                                          static_cast<unsigned char>(lngBits >> 16),
                                          static_cast<unsigned char>(lngBits >> 24),
                                          0,
                                          0,
                                          0,
                                          0};
    // The initialiser sets the first byte and leaves the other 63 at zero. The longest padding
    // asked for is 63 bytes, for a stream of 57.
    static constexpr unsigned char bytRelleno[64] = {0x80};
    // Above 56 the padding is counted from the whole stream, not from the last block: past the
    // first block it turns negative, adds nothing and drops the count back to 120, so the length
    // field lands at once on the first 56 bytes of the last block.
    const qint64 lngRelleno = lngResto <= 56 ? 56 - lngResto : 120 - lngTotal;
    // For 10 bytes the padding is 46 and the count reaches 56; for 60 it is 60 and the count
    // reaches 120. For 124 it is -4: the count drops to 120 and the length field overwrites the
    // buffer from position 56.
    if (lngRelleno >= 0)
        Actualizar(bytRelleno, lngRelleno);
    else
        m_lngBytes += lngRelleno;
    // These eight bytes bring the count to a multiple of 64, so this call also compresses the last
    // block.
    Actualizar(bytLongitud, 8);
    return true;
}

// Each word is written lowest byte first, so 0x67452301 comes out as "01234567".
QString clsMD5::GetValues() const {
    static const char kHex[] = "0123456789ABCDEF";
    QString strHex;
    strHex.reserve(32);
    for (const quint32 w : m_estado) {
        for (int i = 0; i < 4; ++i) {
            const unsigned b = (w >> (8 * i)) & 0xFFu;
            strHex += QLatin1Char(kHex[b >> 4]);
            strHex += QLatin1Char(kHex[b & 0xF]);
        }
    }
    return strHex;
}

// The amount is taken modulo 32, so 33 rotates by 1; a zero or negative remainder returns the
// value unchanged. The unsigned conversion keeps the sign bit from spreading in the right shift.
qint32 clsMD5::LongLeftRotate(qint32 value, qint32 bits) {
    const qint32 n = bits % 32;
    if (n <= 0) return value;
    return static_cast<qint32>(Rotar(static_cast<quint32>(value), n));
}

QString clsMD5::DigestStrToHexStr(const QString& SourceString) {
    const QByteArray bytTexto = Plataforma::bytAAnsi(SourceString);
    // Checked before the state is touched, so MD5Final cannot refuse the length below and its
    // result needs no test.
    if (bytTexto.size() >= lngMAX_BYTES) return {};
    MD5Init();
    Actualizar(reinterpret_cast<const unsigned char*>(bytTexto.constData()), bytTexto.size());
    MD5Final();
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave) {
    m_intError = 0;
    m_strMarcaFichero.clear();
    // Failures leave through here, so an error number goes together with an empty result. The
    // checks run in order and the first that fails gives the number.
    auto fallo = [this](qint16 intNumero) {
        m_intError = intNumero;
        return QString();
    };
    if (p_lngLongitudMarca < 0) return fallo(intERR_ARGUMENTO);

    QFile fichero(FileName);
    if (FileName.isEmpty() || QFileInfo(FileName).isDir() || !fichero.open(QIODevice::ReadOnly))
        return fallo(intErrorLectura(FileName));

    MD5Init();
    qint64 lngClave = 0;
    // The key block takes the low byte of each of the first 64 characters and fills up with
    // blanks: U+20AC enters as 0xAC. Being a whole block, it is compressed at once and the file
    // data start at the beginning of the buffer.
    if (p_strClave) {
        unsigned char bytClave[64];
        for (int i = 0; i < 64; ++i)
            bytClave[i] = i < p_strClave->size()
                              ? static_cast<unsigned char>(p_strClave->at(i).unicode() & 0xFF)
                              : static_cast<unsigned char>(' ');
        Actualizar(bytClave, 64);
        lngClave = 64;
    }

    const qint64 lngDatos = fichero.size() - p_lngLongitudMarca;
    // The mark is read from behind the data part: a file shorter than the mark cannot place it.
    if (lngDatos < 0) return fallo(intERR_REGISTRO);
    if (p_lngLongitudMarca > lngMAX_MARCA) return fallo(intERR_SUBINDICE);
    // Known before a byte is read: the closing step would overflow.
    if (lngClave + lngDatos >= lngMAX_BYTES) return fallo(intERR_DESBORDAMIENTO);

    if (lngDatos > 0) {
        // Every piece but the last one is compressed; the last one waits in the block buffer.
        const qint64 lngUltima = lngDatos % 64 == 0 ? 64 : lngDatos % 64;
        qint64 lngPorLeer = lngDatos - lngUltima;
        // Both the buffer size and the amount to read are multiples of 64, so each pass of the
        // loop leaves nothing waiting in the block buffer.
        std::vector<unsigned char> bytLectura(
            static_cast<size_t>(std::min(kLECTURA, std::max<qint64>(lngPorLeer, 64))));
        while (lngPorLeer > 0) {
            const qint64 lngTrozo = std::min<qint64>(lngPorLeer, static_cast<qint64>(bytLectura.size()));
            const qint64 lngLeido = fichero.read(reinterpret_cast<char*>(bytLectura.data()), lngTrozo);
            if (lngLeido != lngTrozo)
                return fallo(lngLeido < 0 ? intErrorFichero(fichero) : intERR_FIN_ARCHIVO);
            Actualizar(bytLectura.data(), lngTrozo);
            lngPorLeer -= lngTrozo;
        }
        // Read straight to the start of the block buffer, which is free at this point. Since
        // Actualizar is bypassed, the byte count is raised by hand.
        const qint64 lngLeido = fichero.read(reinterpret_cast<char*>(m_bytBloque.data()), lngUltima);
        if (lngLeido != lngUltima) return fallo(lngLeido < 0 ? intErrorFichero(fichero) : intERR_FIN_ARCHIVO);
        m_lngBytes += lngUltima;
    }
    if (!MD5Final()) return fallo(intERR_DESBORDAMIENTO);

    if (p_lngLongitudMarca > 0) {
        if (!fichero.seek(lngDatos)) return fallo(intERR_REGISTRO);
        const QByteArray bytMarca = fichero.read(p_lngLongitudMarca);
        if (bytMarca.size() != p_lngLongitudMarca)
            return fallo(bytMarca.isEmpty() && fichero.error() != QFileDevice::NoError
                             ? intErrorFichero(fichero)
                             : intERR_FIN_ARCHIVO);
        const QString strMarca = Plataforma::strDesdeAnsi(bytMarca);
        // Drops the first character and the last two: a mark of 10 characters yields the 7 from
        // index 1 to 7. With three or fewer the text stays empty.
        if (strMarca.size() > 3) m_strMarcaFichero = strMarca.mid(1, strMarca.size() - 3);
    }
    return GetValues();
}

QString clsMD5::strDescripcionError(qint16 intNumero) {
    switch (intNumero) {
    case intERR_ARGUMENTO:
        return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case intERR_DESBORDAMIENTO:
        return QStringLiteral("Desbordamiento");
    case intERR_SUBINDICE:
        return QStringLiteral("El subíndice está fuera del intervalo");
    case intERR_NOMBRE_ARCHIVO:
        return QStringLiteral("Nombre o número de archivo incorrecto");
    case intERR_NO_ARCHIVO:
        return QStringLiteral("No se encontró el archivo");
    case intERR_ES:
        return QStringLiteral("Error de E/S en el dispositivo");
    case intERR_DISCO_LLENO:
        return QStringLiteral("Disco lleno");
    case intERR_FIN_ARCHIVO:
        return QStringLiteral("La entrada pasó del final del archivo");
    case intERR_REGISTRO:
        return QStringLiteral("Número de registro incorrecto");
    case intERR_PERMISO:
        return QStringLiteral("Permiso denegado");
    case intERR_ACCESO:
        return QStringLiteral("Error de acceso a la ruta o el archivo");
    case intERR_NO_RUTA:
        return QStringLiteral("No se encontró la ruta de acceso");
    default:
        return QStringLiteral("Error definido por la aplicación o el objeto");
    }
}

// Looks from the outside in (name, folder, file, kind, permission), so the number names the first
// obstacle. When none of them explains the failure it is an access error.
qint16 clsMD5::intErrorLectura(const QString& strRuta) {
    if (strRuta.trimmed().isEmpty()) return intERR_NOMBRE_ARCHIVO;
    const QFileInfo fi(strRuta);
    if (!QFileInfo(fi.absolutePath()).isDir()) return intERR_NO_RUTA;
    if (!fi.exists()) return intERR_NO_ARCHIVO;
    if (fi.isDir()) return intERR_ACCESO;
    if (!fi.isReadable()) return intERR_PERMISO;
    return intERR_ACCESO;
}

qint16 clsMD5::intErrorFichero(const QFileDevice& fichero) {
    switch (fichero.error()) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::ResourceError:
        return intERR_DISCO_LLENO;
    case QFileDevice::PermissionsError:
        return intERR_PERMISO;
    // An open error alone does not tell the cause, so the path is examined again.
    case QFileDevice::OpenError:
        return intErrorLectura(fichero.fileName());
    case QFileDevice::PositionError:
        return intERR_REGISTRO;
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return intERR_ACCESO;
    default:
        return intERR_ES;
    }
}
