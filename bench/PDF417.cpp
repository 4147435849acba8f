// The PDF417 barcode of one certificate: its data-file lines (records R01, R04, R05 and its box
// lines) given to clsPDF::booGenerar, which makes the control record, compresses the whole and
// draws the symbol into a picture file; 1,000 certificates (the median of five runs after one
// not counted: one run is a fraction of a second, and a passing load would swing it) and 10,000
// (one run), so that a cost growing with the count shows. Floor: the same control record, the
// compression library's implode in memory, zint called directly and its 1-bit picture written by
// hand.
#include "DCLPkware.h"
#include "Programa.h"
#include "SueloPDF417.h"
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <zint.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Programa;

namespace {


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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    Entorno e;
    if (!e.booListo()) return 1;
    qputenv("QVS_WINDIR", e.dir.path().toLocal8Bit());
    Plataforma::GuionDialogosActivo guion;
    const QString strBmp = e.dir.filePath(QStringLiteral("SUELO.BMP"));
    // The data files in a folder of their own: the settings folder (QVS_WINDIR) holds no more files
    // than it would on a user's machine.
    const QString strDatos = e.dir.filePath(QStringLiteral("datos"));
    if (!QDir().mkpath(strDatos)) return 1;
    bool ok = true, okSuelo = true;
    for (const int n : {1000, 10000}) {
        std::vector<QByteArray> datos;
        std::vector<QString> ficheros;
        for (int i = 0; i < n; ++i) {
            datos.push_back(bytCertificado(i));
            ficheros.push_back(strDatos + QStringLiteral("/K4R%1.TXT").arg(i));
            QFile f(ficheros.back());
            if (!f.open(QIODevice::WriteOnly) || f.write(datos.back()) != datos.back().size()) return 1;
        }
        const int intVeces = n > 1000 ? 1 : 5;
        const auto Medir = [&](const std::function<void()>& fn) {
            return intVeces > 1 ? Banco::dblMedianaDe(intVeces, fn) : Banco::dblSegundos(fn);
        };
        qint64 lngBytes = 0, lngBytesSuelo = 0;
        const double dblSeg = Medir([&] {
            lngBytes = 0;
            for (const QString& f : ficheros)
                ok = booBarras(f, lngBytes) && ok;
        });
        const double dblSuelo = Medir([&] {
            lngBytesSuelo = 0;
            for (const QByteArray& d : datos)
                // Level 6: 10 % of a symbol of 58 rows.
                okSuelo = SueloPDF417::booSuelo(d, strBmp, 6, 58, lngBytesSuelo) && okSuelo;
        });
        if (!ok || !okSuelo || !guion->cajas.empty()) {
            std::fprintf(stderr, "barcodes %d, floor %d, boxes %zu\n", ok, okSuelo, guion->cajas.size());
            return 1;
        }
        Banco::Fila("PDF417 de un certificado (clsPDF::booGenerar)",
                    std::to_string(n) + " cert., " + std::to_string(datos.front().size()) + " B", dblSeg, dblSuelo,
                    1.5);
        for (const QString& f : ficheros)
            QFile::remove(f);
    }
    return 0;
}
