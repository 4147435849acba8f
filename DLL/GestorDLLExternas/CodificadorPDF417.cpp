#include "CodificadorPDF417.h"

#include <zint.h>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>

namespace DLLExt {

namespace {

// A symbol holds at most 928 codewords, in at most 90 rows of at most 30 columns.
constexpr int intMAX_CODEWORDS = 928;
constexpr int intMIN_FILAS = 3;
constexpr int intMAX_FILAS = 90;
constexpr int intMAX_COLUMNAS = 30;
// The quiet zone around each symbol, in modules.
constexpr int intMARGEN = 2;
// A File ID is codewords of base 900 written as three digits each, ten of them at most.
constexpr qsizetype intMAX_CIFRAS_ID = 30;
constexpr int intMAX_TRIPLETE_ID = 899;

// Eight dots of zint's intermediate buffer (one character a dot, '0' paper, any other ink; all
// below 0x80) as one byte of a 1-bit row, the first dot in the most significant bit. Each byte
// becomes its top bit (set when the byte is not '0'), and one product gathers the eight top bits.
uchar uchByteTinta(const unsigned char* p) {
    const quint64 v = qFromLittleEndian<quint64>(p) ^ 0x3030303030303030ULL;
    const quint64 tinta = ((v + 0x7f7f7f7f7f7f7f7fULL) & 0x8080808080808080ULL) >> 7;
    return static_cast<uchar>((tinta * 0x8040201008040201ULL) >> 56);
}

} // namespace

void clsCodificadorPDF417::BorrarSimbolo::operator()(zint_symbol* s) const {
    ZBarcode_Delete(s);
}

clsCodificadorPDF417::Simbolo clsCodificadorPDF417::NuevoSimbolo(int intIndice, int intTotal) const {
    Simbolo s(ZBarcode_Create());
    if (!s) return s;
    s->symbology = BARCODE_PDF417;
    s->input_mode = DATA_MODE;
    s->option_1 = intNivelCorreccion();
    s->option_2 = 0;
    s->option_3 = m_intFilas;
    s->whitespace_width = intMARGEN;
    s->whitespace_height = intMARGEN;
    if (intTotal >= 2) {
        s->structapp.index = intIndice;
        s->structapp.count = intTotal;
        std::memcpy(s->structapp.id, m_bytIdFichero.constData(),
                    std::min<size_t>(static_cast<size_t>(m_bytIdFichero.size()), sizeof s->structapp.id));
    }
    return s;
}

bool clsCodificadorPDF417::booIdFicheroValido(const QString& strId) {
    if (strId.size() % 3 != 0 || strId.size() > intMAX_CIFRAS_ID) return false;
    for (qsizetype i = 0; i < strId.size(); i += 3) {
        for (qsizetype j = i; j < i + 3; ++j)
            if (strId[j] < u'0' || strId[j] > u'9') return false;
        if (strId.mid(i, 3).toInt() > intMAX_TRIPLETE_ID) return false;
    }
    return true;
}

bool clsCodificadorPDF417::booFijarIdFichero(const QString& strId) {
    if (!booIdFicheroValido(strId)) return false;
    m_bytIdFichero = strId.toLatin1();
    return true;
}

bool clsCodificadorPDF417::booFijarFormato(int intFilas) {
    if (intFilas < intMIN_FILAS || intFilas > intMAX_FILAS) return false;
    m_intFilas = intFilas;
    return true;
}

bool clsCodificadorPDF417::booFijarPorcentajeCorreccion(int intPorcentaje) {
    if (intPorcentaje < 0 || intPorcentaje > 100) return false;
    m_intPorcentaje = intPorcentaje;
    return true;
}

int clsCodificadorPDF417::intNivelCorreccion() const {
    // Level L adds 2^(L+1) codewords: the lowest level that reaches the percentage of the
    // largest symbol of the chosen rows.
    const int intColumnas = std::min(intMAX_COLUMNAS, intMAX_CODEWORDS / std::max(m_intFilas, intMIN_FILAS));
    const int intNecesarios = (m_intPorcentaje * m_intFilas * intColumnas + 99) / 100;
    int intNivel = 0;
    while (intNivel < 8 && (2 << intNivel) < intNecesarios)
        ++intNivel;
    return intNivel;
}

bool clsCodificadorPDF417::booCabe(const char* pDatos, qsizetype lngLongitud, int intIndice,
                                   int intTotal) const {
    if (lngLongitud <= 0 || m_intFilas == 0) return false;
    Simbolo s = NuevoSimbolo(intIndice, intTotal);
    if (!s) return false;
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(pDatos),
                        static_cast<int>(lngLongitud)) != 0)
        return false;
    m_ultimo = std::move(s);
    m_bytUltimo = QByteArray(pDatos, lngLongitud);
    m_intIndiceUltimo = intIndice;
    m_intTotalUltimo = intTotal;
    m_intFilasUltimo = m_intFilas;
    m_intNivelUltimo = intNivelCorreccion();
    m_bytIdUltimo = m_bytIdFichero;
    return true;
}

qsizetype clsCodificadorPDF417::lngMayorTramo(const QByteArray& bytDatos, qsizetype lngInicio, int intIndice,
                                              int intTotal) const {
    const char* p = bytDatos.constData() + lngInicio;
    qsizetype lngCabe = 0;
    qsizetype lngNoCabe = std::min(bytDatos.size() - lngInicio, lngMAX_BYTES_SIMBOLO);
    if (booCabe(p, lngNoCabe, intIndice, intTotal)) return lngNoCabe;
    while (lngNoCabe - lngCabe > 1) {
        const qsizetype lngMedio = lngCabe + (lngNoCabe - lngCabe) / 2;
        if (booCabe(p, lngMedio, intIndice, intTotal))
            lngCabe = lngMedio;
        else
            lngNoCabe = lngMedio;
    }
    return lngCabe;
}

std::vector<clsCodificadorPDF417::Tramo> clsCodificadorPDF417::TrocearMacro(const QByteArray& bytDatos,
                                                                            int intTotal, int intTope) const {
    std::vector<Tramo> tramos;
    qsizetype lngInicio = 0;
    while (lngInicio < bytDatos.size()) {
        if (static_cast<int>(tramos.size()) >= intTope) {
            tramos.push_back(Tramo{lngInicio, 0});
            return tramos;
        }
        // Every block is measured as the last one (which carries the end mark), so that the
        // cuts do not depend on which block ends the sequence.
        const qsizetype lngLongitud = lngMayorTramo(bytDatos, lngInicio, intTotal, intTotal);
        if (lngLongitud <= 0) return {};
        tramos.push_back(Tramo{lngInicio, lngLongitud});
        lngInicio += lngLongitud;
    }
    return tramos;
}

std::vector<clsCodificadorPDF417::Tramo> clsCodificadorPDF417::Trocear(const QByteArray& bytDatos,
                                                                       int intMaximo) const {
    if (bytDatos.isEmpty() || m_intFilas == 0) return {};
    const int intTope = std::max(intMaximo, 0);
    const auto Demasiados = [intTope]() { return std::vector<Tramo>(static_cast<size_t>(intTope) + 1); };
    if (bytDatos.size() > static_cast<qsizetype>(intTope) * lngMAX_BYTES_SIMBOLO) return Demasiados();
    if (bytDatos.size() <= lngMAX_BYTES_SIMBOLO && booCabe(bytDatos.constData(), bytDatos.size(), 1, 1))
        return {Tramo{0, bytDatos.size()}};
    if (intTope < 2) return Demasiados();

    // The block count is written in every block: cut for a guessed count until the cuts give
    // that count.
    int intTotal = 2;
    std::vector<Tramo> tramos;
    for (int intVuelta = 0; intVuelta < 8; ++intVuelta) {
        tramos = TrocearMacro(bytDatos, intTotal, intTope);
        if (tramos.empty()) return {};
        if (tramos.back().longitud == 0) return Demasiados();
        const int intObtenidos = static_cast<int>(tramos.size());
        if (intObtenidos == intTotal) return tramos;
        intTotal = std::max(intObtenidos, 2);
    }
    return tramos;
}

QImage clsCodificadorPDF417::imgBloque(const QByteArray& bytDatos, const Tramo& tramo, int intIndice,
                                       int intTotal) const {
    if (tramo.longitud <= 0 || tramo.inicio < 0 || tramo.inicio + tramo.longitud > bytDatos.size()) return {};
    const char* p = bytDatos.constData() + tramo.inicio;
    Simbolo s;
    if (m_ultimo && m_intIndiceUltimo == intIndice && m_intTotalUltimo == intTotal &&
        m_intFilasUltimo == m_intFilas && m_intNivelUltimo == intNivelCorreccion() &&
        m_bytIdUltimo == m_bytIdFichero && m_bytUltimo.size() == tramo.longitud &&
        std::memcmp(m_bytUltimo.constData(), p, static_cast<size_t>(tramo.longitud)) == 0) {
        s = std::move(m_ultimo);
        m_bytUltimo.clear();
        // One byte a dot, '0' paper and '1' ink, in place of three of colour.
        s->output_options |= OUT_BUFFER_INTERMEDIATE;
        if (ZBarcode_Buffer(s.get(), 0) != 0 || !s->bitmap) return {};
    } else {
        s = NuevoSimbolo(intIndice, intTotal);
        if (!s) return {};
        s->output_options |= OUT_BUFFER_INTERMEDIATE;
        if (ZBarcode_Encode_and_Buffer(s.get(), reinterpret_cast<const unsigned char*>(p),
                                       static_cast<int>(tramo.longitud), 0) != 0 ||
            !s->bitmap)
            return {};
    }

    const int w = s->bitmap_width;
    const int h = s->bitmap_height;
    QImage img(w, h, QImage::Format_Mono);
    if (img.isNull()) return {};
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    // The whole buffer, not just the pixels: the bytes that pad each row to 32 bits are written
    // to the file too, and must not carry whatever the memory held.
    std::memset(img.bits(), 0, static_cast<size_t>(img.sizeInBytes()));
    const auto lngFila = static_cast<size_t>(img.bytesPerLine());
    const unsigned char* pix = s->bitmap;
    for (int y = 0; y < h; ++y, pix += w) {
        uchar* linea = img.scanLine(y);
        // A row of modules is several dots high: a row of dots like the one above is copied whole.
        if (y > 0 && std::memcmp(pix, pix - w, static_cast<size_t>(w)) == 0) {
            std::memcpy(linea, linea - lngFila, lngFila);
            continue;
        }
        // Ink is bit 1, most significant first; eight dots at a time.
        int x = 0;
        for (; x + 8 <= w; x += 8)
            linea[x >> 3] = uchByteTinta(pix + x);
        for (; x < w; ++x)
            if (pix[x] != '0') linea[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return img;
}

} // namespace DLLExt
