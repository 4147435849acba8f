#pragma once
// The floor of a certificate's barcode with the bare libraries: the control record, the
// compression library's implode in memory, zint called directly and a 1-bit BMP written by hand.
#include "DCLPkware.h"
#include "clsCompresorPkware.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zint.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace SueloPDF417 {

struct Memoria {
    const QByteArray* origen;
    qsizetype lngLeido = 0;
    QByteArray destino;
};
inline unsigned int Leer(char* buf, unsigned int* size, void* param) {
    auto* m = static_cast<Memoria*>(param);
    const auto n = std::min<qsizetype>(*size, m->origen->size() - m->lngLeido);
    std::memcpy(buf, m->origen->constData() + m->lngLeido, static_cast<size_t>(n));
    m->lngLeido += n;
    return static_cast<unsigned int>(n);
}
inline void Escribir(char* buf, unsigned int* size, void* param) {
    static_cast<Memoria*>(param)->destino.append(buf, *size);
}

inline QByteArray bytRegistroControl(const QByteArray& datos) {
    long long v = 0, d = 0, b = 0;
    for (char c : datos) {
        if (c && std::strchr("AEIOUaeiou", c))
            ++v;
        else if (c == ' ')
            ++b;
        else if (c >= '0' && c <= '9')
            ++d;
    }
    char rc[128];
    std::snprintf(rc, sizeof rc, "QVSDORVELA1%09lld%09lld%09lld%09lld", static_cast<long long>(datos.size()),
                  v, d, b);
    QByteArray r(rc);
    r += QByteArray(100 - 3 - r.size(), ' ') + "QVS";
    return r;
}

// The control record and the data, imploded in memory by the compression library; empty on failure.
inline QByteArray bytComprimido(const QByteArray& datos) {
    const QByteArray entrada = bytRegistroControl(datos) + datos;
    Memoria m{&entrada, 0, {}};
    std::vector<char> area(DCLPkware::TAM_AREA_IMPLODE);
    unsigned int tipo = clsCompresorPkware::intMODO, dic = clsCompresorPkware::intDICCIONARIO;
    if (implode(Leer, Escribir, area.data(), &m, &tipo, &dic) != 0) return {};
    return m.destino;
}

// The bytes as a symbol of p_intFilas rows at error level p_intNivel, by zint called directly:
// each row of zint's bitmap as bits, 1 for a dark dot, rows top down, each p_lngFila bytes (a
// multiple of p_intRelleno). False when zint refuses the data.
inline bool booSimbolo(const QByteArray& datos, int p_intNivel, int p_intFilas, int p_intRelleno,
                       std::vector<unsigned char>& bits, int& w, int& h, int& lngFila) {
    zint_symbol* s = ZBarcode_Create();
    s->symbology = BARCODE_PDF417;
    s->input_mode = DATA_MODE;
    s->option_1 = p_intNivel;
    s->option_3 = p_intFilas;
    s->whitespace_width = 2;
    s->whitespace_height = 2;
    const bool ok = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(datos.constData()),
                                               static_cast<int>(datos.size()), 0) == 0;
    if (ok) {
        w = s->bitmap_width;
        h = s->bitmap_height;
        lngFila = ((w + 8 * p_intRelleno - 1) / (8 * p_intRelleno)) * p_intRelleno;
        bits.assign(static_cast<size_t>(lngFila) * h, 0);
        for (int y = 0; y < h; ++y) {
            const unsigned char* p = s->bitmap + static_cast<size_t>(y) * w * 3;
            unsigned char* q = &bits[static_cast<size_t>(y) * lngFila];
            for (int x = 0; x < w; ++x, p += 3)
                if (p[0] + p[1] + p[2] < 3 * 128) q[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    ZBarcode_Delete(s);
    return ok;
}

// The control record and the data compressed and drawn as a symbol of p_intFilas rows at error
// level p_intNivel into the BMP p_strBmp; its size is added to p_lngBytes.
inline bool booSuelo(const QByteArray& datos, const QString& p_strBmp, int p_intNivel, int p_intFilas,
                     qint64& p_lngBytes) {
    const QByteArray comprimido = bytComprimido(datos);
    std::vector<unsigned char> bits;
    int w = 0, h = 0, fila = 0;
    if (comprimido.isEmpty() || !booSimbolo(comprimido, p_intNivel, p_intFilas, 4, bits, w, h, fila)) return false;
    // A 1-bit BMP, rows bottom up, each padded to four bytes.
    std::vector<unsigned char> bmp(62 + static_cast<size_t>(fila) * h, 0);
    auto u32 = [&](size_t p, uint32_t x) { std::memcpy(&bmp[p], &x, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    u32(2, static_cast<uint32_t>(bmp.size()));
    u32(10, 62);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(w));
    u32(22, static_cast<uint32_t>(h));
    bmp[26] = 1;
    bmp[28] = 1;
    u32(34, static_cast<uint32_t>(fila * h));
    bmp[54] = bmp[55] = bmp[56] = 0xff;
    // The palette gives 0 white and 1 black: the dark dots are the set bits.
    for (int y = 0; y < h; ++y)
        std::memcpy(&bmp[62 + static_cast<size_t>(h - 1 - y) * fila], &bits[static_cast<size_t>(y) * fila],
                    static_cast<size_t>(fila));
    // A new file each time, as the module makes one a certificate: rewriting one file in place
    // makes the file system flush it at every close, a cost of its own that swings with the load.
    QFile::remove(p_strBmp);
    QFile f(p_strBmp);
    const bool ok = f.open(QIODevice::WriteOnly) &&
                    f.write(reinterpret_cast<const char*>(bmp.data()), static_cast<qint64>(bmp.size())) ==
                        static_cast<qint64>(bmp.size());
    p_lngBytes += static_cast<qint64>(bmp.size());
    return ok;
}

} // namespace SueloPDF417
