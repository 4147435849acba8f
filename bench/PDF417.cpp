// The PDF417 barcode of one certificate: its data-file lines (records R01, R04, R05 and its box
// lines) given to clsPDF::booGenerar, which makes the control record, compresses the whole and
// draws the symbol into a picture file; 200 certificates. Floor: the same control record, the
// compression library's implode in memory, zint called directly and the picture written by hand.
#include "DCLPkware.h"
#include "Programa.h"
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <zint.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Programa;

namespace {

constexpr int kCertificados = 200;

// The lines of certificate i, as the certificate run writes them.
QByteArray bytCertificado(int i) {
    const auto& fic = *PAZ83::goFicherosK4R;
    Coleccion mac;
    const std::pair<const char*, QString> valores[] = {{"K_1", QStringLiteral("K4R")},
                                                       {"K_2", QStringLiteral("2005")},
                                                       {"K_3", QStringLiteral("C")},
                                                       {"K_4", QStringLiteral("BILBAO")},
                                                       {"K_5", QStringLiteral("5")},
                                                       {"K_6", QStringLiteral("MARZO")},
                                                       {"K_7", QStringLiteral("2006")},
                                                       {"K_24", QString()},
                                                       {"K_201", strNifRetenedor()},
                                                       {"K_202", QStringLiteral("EMPRESA SA")},
                                                       {"K_216", QString()},
                                                       {"K_217", QString()},
                                                       {"K_401", strNif(i)},
                                                       {"K_404", strNombre(i)},
                                                       {"K_408", QString()}};
    for (const auto& [k, v] : valores)
        mac.booAgregar(Variante(v), QString::fromLatin1(k));
    QByteArray b;
    for (const char* f : {"R01", "R04", "R05"})
        b += fic.strGenerarRegistro(QString::fromLatin1(f), mac).toLatin1() + "\r\n";
    for (int partida : {1, 3, 4}) {
        Coleccion col;
        col.booAgregar(Variante(QStringLiteral("P00IM")));
        col.booAgregar(Variante(QString::number(partida)));
        col.booAgregar(Variante(QStringLiteral("+")));
        col.booAgregar(Variante(QString::number(100000 + 37 * i + partida)));
        b += fic.strCOL_FTO(QStringLiteral("P00IM"), col).toLatin1() + "\r\n";
    }
    return b;
}

bool booBarras(const QString& strDatos, qint64& lngBytes) {
    clsPDF pdf;
    pdf.setStrNF_Origen(strDatos);
    if (!pdf.booGenerar() || pdf.intNum_Bloques() != 1) return false;
    lngBytes += QFileInfo(pdf.strNF_Bloque(1)).size();
    return true;
}

// ---- The floor

struct Memoria {
    const QByteArray* origen;
    qsizetype lngLeido = 0;
    QByteArray destino;
};
unsigned int Leer(char* buf, unsigned int* size, void* param) {
    auto* m = static_cast<Memoria*>(param);
    const auto n = std::min<qsizetype>(*size, m->origen->size() - m->lngLeido);
    std::memcpy(buf, m->origen->constData() + m->lngLeido, static_cast<size_t>(n));
    m->lngLeido += n;
    return static_cast<unsigned int>(n);
}
void Escribir(char* buf, unsigned int* size, void* param) {
    static_cast<Memoria*>(param)->destino.append(buf, *size);
}

QByteArray bytRegistroControl(const QByteArray& datos) {
    long long v = 0, d = 0, b = 0;
    for (char c : datos) {
        if (std::strchr("AEIOUaeiou", c) && c)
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

bool booSuelo(const QByteArray& datos, const QString& strBmp, qint64& lngBytes) {
    const QByteArray entrada = bytRegistroControl(datos) + datos;
    Memoria m{&entrada, 0, {}};
    std::vector<char> area(DCLPkware::TAM_AREA_IMPLODE);
    unsigned int tipo = clsCompresorPkware::intMODO, dic = clsCompresorPkware::intDICCIONARIO;
    if (implode(Leer, Escribir, area.data(), &m, &tipo, &dic) != 0) return false;
    zint_symbol* s = ZBarcode_Create();
    s->symbology = BARCODE_PDF417;
    s->input_mode = DATA_MODE;
    s->option_1 = 6; // the level of 10 % of a symbol of 58 rows
    s->option_3 = 58;
    s->whitespace_width = 2;
    s->whitespace_height = 2;
    bool ok = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(m.destino.constData()),
                                         static_cast<int>(m.destino.size()), 0) == 0;
    if (ok) {
        // A 1-bit BMP, rows bottom up, each padded to four bytes.
        const int w = s->bitmap_width, h = s->bitmap_height, fila = ((w + 31) / 32) * 4;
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
        for (int y = 0; y < h; ++y) {
            const unsigned char* p = s->bitmap + static_cast<size_t>(y) * w * 3;
            unsigned char* q = &bmp[62 + static_cast<size_t>(h - 1 - y) * fila];
            for (int x = 0; x < w; ++x, p += 3)
                if (p[0] + p[1] + p[2] < 3 * 128) q[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        QFile f(strBmp);
        ok = f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(bmp.data()), bmp.size()) ==
                                                 static_cast<qint64>(bmp.size());
        lngBytes += static_cast<qint64>(bmp.size());
    }
    ZBarcode_Delete(s);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Entorno e;
    if (!e.booListo()) return 1;
    qputenv("QVS_WINDIR", e.dir.path().toLocal8Bit());
    Plataforma::GuionDialogosActivo guion;
    std::vector<QByteArray> datos;
    std::vector<QString> ficheros;
    for (int i = 0; i < kCertificados; ++i) {
        datos.push_back(bytCertificado(i));
        ficheros.push_back(e.dir.filePath(QStringLiteral("K4R%1.TXT").arg(i)));
        QFile f(ficheros.back());
        if (!f.open(QIODevice::WriteOnly) || f.write(datos.back()) != datos.back().size()) return 1;
    }
    bool ok = true, okSuelo = true;
    qint64 lngBytes = 0, lngBytesSuelo = 0;
    const double dblSeg = Banco::dblMejorDe(3, [&] {
        lngBytes = 0;
        for (const QString& f : ficheros)
            ok = booBarras(f, lngBytes) && ok;
    });
    const QString strBmp = e.dir.filePath(QStringLiteral("SUELO.BMP"));
    const double dblSuelo = Banco::dblMejorDe(3, [&] {
        lngBytesSuelo = 0;
        for (const QByteArray& d : datos)
            okSuelo = booSuelo(d, strBmp, lngBytesSuelo) && okSuelo;
    });
    if (!ok || !okSuelo || !guion->cajas.empty()) {
        std::fprintf(stderr, "barcodes %d, floor %d, boxes %zu\n", ok, okSuelo, guion->cajas.size());
        return 1;
    }
    Banco::Fila("PDF417 de un certificado (clsPDF::booGenerar)",
                std::to_string(kCertificados) + " cert., " + std::to_string(datos.front().size()) + " B",
                dblSeg, dblSuelo, 3.0);
    return 0;
}
