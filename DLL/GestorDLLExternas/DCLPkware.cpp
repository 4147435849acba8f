#include "DCLPkware.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

namespace DCLPkware {

namespace {

// Anything shorter than this is either the compressed form of no data or not valid.
constexpr qint64 intMIN_EXPANDIBLE = 5;

struct Flujos {
    QIODevice* origen = nullptr;
    QIODevice* destino = nullptr;
    bool booFallo = false;
    // Bytes already taken from origen, handed out first.
    QByteArray bytPendiente;
};

unsigned int Leer(char* buf, unsigned int* size, void* param) {
    auto* f = static_cast<Flujos*>(param);
    if (f->booFallo || *size == 0) return 0;
    if (!f->bytPendiente.isEmpty()) {
        const qsizetype n = std::min<qsizetype>(*size, f->bytPendiente.size());
        std::memcpy(buf, f->bytPendiente.constData(), static_cast<size_t>(n));
        f->bytPendiente.remove(0, n);
        return static_cast<unsigned int>(n);
    }
    const qint64 n = f->origen->read(buf, *size);
    if (n < 0) {
        f->booFallo = true;
        return 0;
    }
    return static_cast<unsigned int>(n);
}

void Escribir(char* buf, unsigned int* size, void* param) {
    auto* f = static_cast<Flujos*>(param);
    if (f->booFallo || *size == 0) return;
    if (f->destino->write(buf, *size) != static_cast<qint64>(*size)) f->booFallo = true;
}

} // namespace

unsigned int intComprimir(QIODevice& origen, QIODevice& destino, unsigned int intModo,
                          unsigned int intDiccionario) {
    return intComprimir(QByteArray(), origen, destino, intModo, intDiccionario);
}

unsigned int intComprimir(const QByteArray& bytDelante, QIODevice& origen, QIODevice& destino,
                          unsigned int intModo, unsigned int intDiccionario) {
    std::vector<char> area(TAM_AREA_IMPLODE);
    // The library fills its window whatever the sizes of the reads: the bytes in front and the
    // stream behind them compress as one.
    Flujos f{&origen, &destino, false, bytDelante};
    unsigned int intTipo = intModo;
    unsigned int intTam = intDiccionario;
    const unsigned int r = implode(Leer, Escribir, area.data(), &f, &intTipo, &intTam);
    if (r != CMP_NO_ERROR) return r;
    return f.booFallo ? CMP_ERROR_ES : CMP_NO_ERROR;
}

unsigned int intExpandir(QIODevice& origen, QIODevice& destino) {
    // The library refuses to expand what it makes of no data at all (a header and the end
    // mark): such input is recognised here by compressing nothing with the same header.
    const QByteArray bytInicio = origen.read(intMIN_EXPANDIBLE);
    if (bytInicio.size() < intMIN_EXPANDIBLE) {
        if (bytInicio.size() < 2) return CMP_BAD_DATA;
        const unsigned int intModo = static_cast<unsigned char>(bytInicio[0]);
        const unsigned int intBits = static_cast<unsigned char>(bytInicio[1]);
        if (intBits < 4 || intBits > 6) return CMP_BAD_DATA;
        QBuffer vacio;
        vacio.open(QIODevice::ReadOnly);
        QBuffer nada;
        nada.open(QIODevice::WriteOnly);
        if (intComprimir(vacio, nada, intModo, 64u << intBits) != CMP_NO_ERROR) return CMP_BAD_DATA;
        return nada.data() == bytInicio ? CMP_NO_ERROR : CMP_BAD_DATA;
    }
    std::vector<char> area(TAM_AREA_EXPLODE);
    Flujos f{&origen, &destino, false, bytInicio};
    const unsigned int r = explode(Leer, Escribir, area.data(), &f);
    if (r != CMP_NO_ERROR) return r;
    return f.booFallo ? CMP_ERROR_ES : CMP_NO_ERROR;
}

} // namespace DCLPkware
