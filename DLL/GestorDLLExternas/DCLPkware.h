#pragma once
// The data compression library's own entry points (implode / explode), as the storage-archive
// library exports them. The distribution ships no header for them, so they are declared here.
#include <cstddef>

extern "C" {

// Reads up to *size bytes into buf; returns the number read (0 at the end of the data).
using DCLLeer = unsigned int (*)(char* buf, unsigned int* size, void* param);
// Takes *size bytes from buf.
using DCLEscribir = void (*)(char* buf, unsigned int* size, void* param);

unsigned int implode(DCLLeer read_buf, DCLEscribir write_buf, char* work_buf, void* param, unsigned int* type,
                     unsigned int* dsize);
unsigned int explode(DCLLeer read_buf, DCLEscribir write_buf, char* work_buf, void* param);
}

namespace DCLPkware {

// Modes of implode.
inline constexpr unsigned int CMP_BINARY = 0;
inline constexpr unsigned int CMP_ASCII = 1;

// Results.
inline constexpr unsigned int CMP_NO_ERROR = 0;
inline constexpr unsigned int CMP_INVALID_DICTSIZE = 1;
inline constexpr unsigned int CMP_INVALID_MODE = 2;
inline constexpr unsigned int CMP_BAD_DATA = 3;
inline constexpr unsigned int CMP_ABORT = 4;

// The documented work-area sizes (36312 and 12596 bytes) are those of a 32-bit build; the
// library's state records hold pointers and outgrow them on 64 bits, so leave ample room.
inline constexpr std::size_t TAM_AREA_IMPLODE = 64 * 1024;
inline constexpr std::size_t TAM_AREA_EXPLODE = 32 * 1024;

} // namespace DCLPkware

class QByteArray;
class QIODevice;

namespace DCLPkware {

// Result given when reading the source or writing the destination failed.
inline constexpr unsigned int CMP_ERROR_ES = CMP_ABORT;

// Compresses everything read from origen into destino, in the library's format, with the mode
// (CMP_BINARY, CMP_ASCII) and dictionary size (1024, 2048, 4096) given. The library's result.
unsigned int intComprimir(QIODevice& origen, QIODevice& destino, unsigned int intModo,
                          unsigned int intDiccionario);
// The same for bytDelante followed by what origen holds, as if they were one stream.
unsigned int intComprimir(const QByteArray& bytDelante, QIODevice& origen, QIODevice& destino,
                          unsigned int intModo, unsigned int intDiccionario);
// Expands data in the library's format read from origen into destino. The library's result;
// data that end before their end mark are refused (CMP_ABORT).
unsigned int intExpandir(QIODevice& origen, QIODevice& destino);

} // namespace DCLPkware
