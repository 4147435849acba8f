// The data file read back: each of the 100,000 recipients' lines of a data file taken apart into
// its values by counter (booFTO_MAC, the record identified by its type), read line by line as
// the viewer and the print modules read it. Floor: the same lines read and cut at the same
// positions into plain texts.
#include "Programa.h"
#include "CodePage.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Programa;

namespace {

// 100,000 unless told otherwise (a smaller run for a profiler: `EscrituraFichero 10000`).
int kPerceptores = 100000;

bool booDatos(const QString& strFichero) {
    QFile f(strFichero);
    if (!f.open(QIODevice::WriteOnly)) return false;
    char linea[300];
    for (int i = 0; i < kPerceptores; ++i) {
        const int n = lngLineaPlana(i, linea, sizeof linea);
        f.write(linea, n);
        f.write("\r\n", 2);
    }
    return f.error() == QFileDevice::NoError;
}

QString strLinea(const QByteArray& l) {
    qsizetype n = l.size();
    while (n > 0 && (l[n - 1] == '\n' || l[n - 1] == '\r'))
        --n;
    return Plataforma::strDesdeAnsi(l.left(n));
}

int lngLeer(const QString& strFichero, int& lngCampos) {
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    Coleccion mac;
    int n = 0;
    lngCampos = 0;
    while (!f.atEnd()) {
        const QString l = strLinea(f.readLine());
        QString strFormato;
        if (!PAZ83::goFicherosZ83->booFTO_MAC(l, mac, strFormato)) return -1;
        lngCampos += mac.Count();
        ++n;
    }
    return n;
}

int lngSuelo(const QString& strFichero, int& lngCampos) {
    static const int longitudes[] = {1, 3,  4, 9,  9,  9,  40, 2, 1,  2,  1,  1, 4,
                                     1, 13, 1, 13, 14, 14, 14, 2, 14, 14, 14, 1, 49};
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    std::vector<QString> campos;
    int n = 0;
    lngCampos = 0;
    while (!f.atEnd()) {
        const QString l = strLinea(f.readLine());
        campos.clear();
        int p = 0;
        for (int lon : longitudes) {
            campos.push_back(l.mid(p, lon));
            p += lon;
        }
        lngCampos += static_cast<int>(campos.size()) - 2; // the record type and the filler are no values
        ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) kPerceptores = std::max(1, std::atoi(argv[1]));
    QApplication app(argc, argv);
    Banco::Filas(1);
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    const QString strDatos = e.dir.filePath(QStringLiteral("QVSDAT.TXT"));
    if (!booDatos(strDatos)) return 1;
    int n = 0, lngCampos = 0, nSuelo = 0, lngCamposSuelo = 0;
    const double dblSeg = Banco::dblMejorDe(3, [&] { n = lngLeer(strDatos, lngCampos); });
    const double dblSuelo = Banco::dblMejorDe(3, [&] { nSuelo = lngSuelo(strDatos, lngCamposSuelo); });
    if (n != kPerceptores || nSuelo != kPerceptores || lngCampos != lngCamposSuelo || !guion->cajas.empty()) {
        std::fprintf(stderr, "lines %d (%d values), floor %d (%d values), boxes %zu\n", n, lngCampos, nSuelo,
                     lngCamposSuelo, guion->cajas.size());
        return 1;
    }
    Banco::Fila("leer registros (FTO_MAC)",
                std::to_string(kPerceptores) + " lin., " + std::to_string(QFileInfo(strDatos).size() / 1024) +
                    " KB",
                dblSeg, dblSuelo, 5.0);
    return 0;
}
