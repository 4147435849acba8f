/*
 * Computes reference digests as upper-case hex text. Estado keeps the running four-word state and
 * takes in whole 64-byte blocks; Rfc and Sistema each build their own closing bytes, feed
 * everything through Bloques and read the result with Hex. Sistema closes some lengths differently
 * from Rfc, and booComoRfc tells which ones agree. Each digest starts from a fresh Estado, so
 * nothing carries over between calls.
 */
#pragma once
// An MD5 of the tests' own, to check the digest class against: the compression written again
// from RFC 1321's description (checked itself against QCryptographicHash), and the system's
// closing written from its table of last blocks, not from its padding steps.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cstdint>

namespace ReferenciaMD5 {

// Each bit of x chooses: a 1 takes the bit of y, a 0 the bit of z. G makes the same kind of choice
// with z as the selector.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) {
    return (x & y) | (~x & z);
}
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) {
    return (x & z) | (y & ~z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) {
    return x ^ y ^ z;
}
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) {
    return y ^ (x | ~z);
}
// n must lie between 1 and 31, as a shift by 32 is undefined; the steps below pass 4 to 23.
// Rot(0x80000001, 4) gives 0x00000018.
inline uint32_t Rot(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// Needs an array named x where it is used. Here s is the rotation count, not the member of Estado.
// Sums wrap modulo 2^32, as the algorithm requires.
#define ZJ_PASO(f, a, b, c, d, k, s, t) a = b + Rot(a + f(b, c, d) + x[k] + (t), s)

// One object serves one stream: neither Bloques nor Hex puts the state back to its starting words.
class Estado {
public:
    void Bloque(const unsigned char* p) {
        uint32_t x[16];
        // Words are built low byte first whatever the host's order: bytes 01 02 03 04 give
        // 0x04030201. Widening before the shift keeps a high byte out of an int's sign bit.
        for (int i = 0; i < 16; ++i)
            x[i] = uint32_t(p[i * 4]) | uint32_t(p[i * 4 + 1]) << 8 | uint32_t(p[i * 4 + 2]) << 16 |
                   uint32_t(p[i * 4 + 3]) << 24;
        uint32_t a = s[0], b = s[1], c = s[2], d = s[3];
        // The variables change places from step to step instead of having their values moved. Each
        // step reads what the one before wrote, so the order cannot change.
        ZJ_PASO(F, a, b, c, d, 0, 7, 0xd76aa478);
        ZJ_PASO(F, d, a, b, c, 1, 12, 0xe8c7b756);
        ZJ_PASO(F, c, d, a, b, 2, 17, 0x242070db);
        ZJ_PASO(F, b, c, d, a, 3, 22, 0xc1bdceee);
        ZJ_PASO(F, a, b, c, d, 4, 7, 0xf57c0faf);
        ZJ_PASO(F, d, a, b, c, 5, 12, 0x4787c62a);
        ZJ_PASO(F, c, d, a, b, 6, 17, 0xa8304613);
        ZJ_PASO(F, b, c, d, a, 7, 22, 0xfd469501);
        ZJ_PASO(F, a, b, c, d, 8, 7, 0x698098d8);
        ZJ_PASO(F, d, a, b, c, 9, 12, 0x8b44f7af);
        ZJ_PASO(F, c, d, a, b, 10, 17, 0xffff5bb1);
        ZJ_PASO(F, b, c, d, a, 11, 22, 0x895cd7be);
        ZJ_PASO(F, a, b, c, d, 12, 7, 0x6b901122);
        ZJ_PASO(F, d, a, b, c, 13, 12, 0xfd987193);
        ZJ_PASO(F, c, d, a, b, 14, 17, 0xa679438e);
        ZJ_PASO(F, b, c, d, a, 15, 22, 0x49b40821);
        ZJ_PASO(G, a, b, c, d, 1, 5, 0xf61e2562);
        ZJ_PASO(G, d, a, b, c, 6, 9, 0xc040b340);
        ZJ_PASO(G, c, d, a, b, 11, 14, 0x265e5a51);
        ZJ_PASO(G, b, c, d, a, 0, 20, 0xe9b6c7aa);
        ZJ_PASO(G, a, b, c, d, 5, 5, 0xd62f105d);
        ZJ_PASO(G, d, a, b, c, 10, 9, 0x02441453);
        ZJ_PASO(G, c, d, a, b, 15, 14, 0xd8a1e681);
        ZJ_PASO(G, b, c, d, a, 4, 20, 0xe7d3fbc8);
        ZJ_PASO(G, a, b, c, d, 9, 5, 0x21e1cde6);
        ZJ_PASO(G, d, a, b, c, 14, 9, 0xc33707d6);
        ZJ_PASO(G, c, d, a, b, 3, 14, 0xf4d50d87);
        ZJ_PASO(G, b, c, d, a, 8, 20, 0x455a14ed);
        ZJ_PASO(G, a, b, c, d, 13, 5, 0xa9e3e905);
        ZJ_PASO(G, d, a, b, c, 2, 9, 0xfcefa3f8);
        ZJ_PASO(G, c, d, a, b, 7, 14, 0x676f02d9);
        ZJ_PASO(G, b, c, d, a, 12, 20, 0x8d2a4c8a);
        ZJ_PASO(H, a, b, c, d, 5, 4, 0xfffa3942);
        ZJ_PASO(H, d, a, b, c, 8, 11, 0x8771f681);
        ZJ_PASO(H, c, d, a, b, 11, 16, 0x6d9d6122);
        ZJ_PASO(H, b, c, d, a, 14, 23, 0xfde5380c);
        ZJ_PASO(H, a, b, c, d, 1, 4, 0xa4beea44);
        ZJ_PASO(H, d, a, b, c, 4, 11, 0x4bdecfa9);
        ZJ_PASO(H, c, d, a, b, 7, 16, 0xf6bb4b60);
        ZJ_PASO(H, b, c, d, a, 10, 23, 0xbebfbc70);
        ZJ_PASO(H, a, b, c, d, 13, 4, 0x289b7ec6);
        ZJ_PASO(H, d, a, b, c, 0, 11, 0xeaa127fa);
        ZJ_PASO(H, c, d, a, b, 3, 16, 0xd4ef3085);
        ZJ_PASO(H, b, c, d, a, 6, 23, 0x04881d05);
        ZJ_PASO(H, a, b, c, d, 9, 4, 0xd9d4d039);
        ZJ_PASO(H, d, a, b, c, 12, 11, 0xe6db99e5);
        ZJ_PASO(H, c, d, a, b, 15, 16, 0x1fa27cf8);
        ZJ_PASO(H, b, c, d, a, 2, 23, 0xc4ac5665);
        ZJ_PASO(I, a, b, c, d, 0, 6, 0xf4292244);
        ZJ_PASO(I, d, a, b, c, 7, 10, 0x432aff97);
        ZJ_PASO(I, c, d, a, b, 14, 15, 0xab9423a7);
        ZJ_PASO(I, b, c, d, a, 5, 21, 0xfc93a039);
        ZJ_PASO(I, a, b, c, d, 12, 6, 0x655b59c3);
        ZJ_PASO(I, d, a, b, c, 3, 10, 0x8f0ccc92);
        ZJ_PASO(I, c, d, a, b, 10, 15, 0xffeff47d);
        ZJ_PASO(I, b, c, d, a, 1, 21, 0x85845dd1);
        ZJ_PASO(I, a, b, c, d, 8, 6, 0x6fa87e4f);
        ZJ_PASO(I, d, a, b, c, 15, 10, 0xfe2ce6e0);
        ZJ_PASO(I, c, d, a, b, 6, 15, 0xa3014314);
        ZJ_PASO(I, b, c, d, a, 13, 21, 0x4e0811a1);
        ZJ_PASO(I, a, b, c, d, 4, 6, 0xf7537e82);
        ZJ_PASO(I, d, a, b, c, 11, 10, 0xbd3af235);
        ZJ_PASO(I, c, d, a, b, 2, 15, 0x2ad7d2bb);
        ZJ_PASO(I, b, c, d, a, 9, 21, 0xeb86d391);
        // Added, not assigned, so that the digest depends on the earlier blocks as well.
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
    }
    // Blocks only: the caller hands whole blocks.
    void Bloques(const QByteArray& bytes) {
        // A tail shorter than 64 bytes is dropped silently: 100 bytes compress one block.
        for (qsizetype i = 0; i + 64 <= bytes.size(); i += 64)
            Bloque(reinterpret_cast<const unsigned char*>(bytes.constData() + i));
    }
    QString Hex() const {
        QByteArray b;
        // Low byte first, so 0x67452301 prints as 01234567.
        for (uint32_t w : s)
            for (int i = 0; i < 4; ++i)
                b.append(static_cast<char>((w >> (8 * i)) & 0xFF));
        return QString::fromLatin1(b.toHex().toUpper());
    }

private:
    uint32_t s[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

#undef ZJ_PASO

// The length in bits, as eight bytes, low byte first: 64 bytes are 512 bits, stored as 00 02 and
// six zeros.
inline QByteArray CampoLongitud(qint64 lngTotal) {
    QByteArray b(8, '\0');
    const uint64_t bits = uint64_t(lngTotal) * 8;
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return b;
}

// Standard MD5 through the tests' compression (to check that compression against Qt's MD5).
inline QString Rfc(const QByteArray& flujo) {
    QByteArray m = flujo;
    m.append(char(0x80));
    // Stopping at 56 leaves room for the eight length bytes. A 56-byte stream is 57 with its
    // marker, so it pads to 120 and takes two blocks.
    while (m.size() % 64 != 56)
        m.append('\0');
    m += CampoLongitud(flujo.size());
    Estado e;
    e.Bloques(m);
    return e.Hex();
}

inline QString DeQt(const QByteArray& flujo) {
    return QString::fromLatin1(QCryptographicHash::hash(flujo, QCryptographicHash::Md5).toHex().toUpper());
}

// The system's digest of a stream (key block included). For a file digest, bytDatos is the data
// part, whose last whole 64-byte piece is never compressed.
inline QString Sistema(const QByteArray& flujo, qint64 lngDatosFichero = -1) {
    const qint64 T = flujo.size();
    const qint64 c = T % 64;
    Estado e;
    // The test looks at the data part, not at T. An empty file, or the default -1, takes the
    // ordinary closings below.
    if (lngDatosFichero > 0 && lngDatosFichero % 64 == 0) {
        // The last piece is overwritten by the closing block of a stream with c = 0.
        e.Bloques(flujo.left(T - 64));
        QByteArray ultimo(1, char(0x80));
        ultimo += QByteArray(55, '\0');
        // The length still counts the piece left out: with T = 192, 128 bytes are compressed and
        // the field says 1536 bits.
        e.Bloques(ultimo + CampoLongitud(T));
        return e.Hex();
    }
    e.Bloques(flujo.left(T - c));
    const QByteArray resto = flujo.right(c);
    QByteArray cierre;
    if (c <= 55) {
        // c + 1 + (55 - c) + 8 is always 64, one block; c = 0 gives a closing block without data.
        cierre = resto + char(0x80) + QByteArray(55 - c, '\0') + CampoLongitud(T);
    } else if (c == 56) {
        // 56 + 8 already fill the block, so the 0x80 marker does not appear.
        cierre = resto + CampoLongitud(T);
    } else if (T < 64) {
        // Two blocks, as in the standard: c = 60 gives 60 + 1 + 3 + 56 + 8 = 128.
        cierre = resto + char(0x80) + QByteArray(63 - c, '\0') + QByteArray(56, '\0') + CampoLongitud(T);
    } else {
        // The length takes the place of the tail's bytes from 56 on. With T = 124 the last four
        // bytes do not affect the digest.
        cierre = resto.left(56) + CampoLongitud(T);
    }
    e.Bloques(cierre);
    return e.Hex();
}

// True when the system's closing gives the standard digest for a stream of T bytes.
inline bool booComoRfc(qint64 T, qint64 lngDatosFichero = -1) {
    // These conditions mirror the branches of Sistema and must change with them.
    if (lngDatosFichero > 0 && lngDatosFichero % 64 == 0) return false;
    const qint64 c = T % 64;
    if (c == 56) return false;
    // T = 60 passes, having its two-block closing; T = 124 does not.
    if (c >= 57 && T > 64) return false;
    return true;
}

// The key block: the low 8 bits of each character, blanks after the key.
inline QByteArray BloqueClave(const QString& strClave) {
    // Characters past the 64th are ignored, and an empty key gives 64 blanks. Keeping the low byte
    // turns U+20AC into 0xAC.
    QByteArray b(64, ' ');
    for (int i = 0; i < 64 && i < strClave.size(); ++i)
        b[i] = static_cast<char>(strClave.at(i).unicode() & 0xFF);
    return b;
}

} // namespace ReferenciaMD5
