// The recipients' lines of the annual summary's data file: for each of 100,000 recipients its
// record "2" built from the withholder, the recipient and the run's values
// (clsPerceptor::booObtenerRegistroPerceptor), then the whole file written (booCOL_FTX). Floor:
// the same lines made by snprintf into one buffer and written with one write.
#include "Programa.h"
#include "clsPerceptor.h"

#include <QApplication>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Programa;

namespace {

// 100,000 unless told otherwise (a smaller run for a profiler: `EscrituraFichero 10000`).
int kPerceptores = 100000;

// The records built in batches outside the clock; the seconds of the lines and the write.
double dblEscribir(const QString& strFichero, bool& booBien) {
    const Coleccion ret = Entorno::Retenedor();
    const Coleccion otros = Entorno::Otros();
    PAZ83::clsPerceptor per;
    Coleccion registros;
    std::vector<Coleccion> lote;
    double dblSeg = 0;
    booBien = true;
    for (int i0 = 0; i0 < kPerceptores; i0 += 10000) {
        lote.clear();
        for (int i = i0; i < std::min(i0 + 10000, kPerceptores); ++i)
            lote.push_back(Entorno::Perceptor(i));
        dblSeg += Banco::dblSegundos([&] {
            for (const Coleccion& r : lote)
                if (!per.booObtenerRegistroPerceptor(ret, r, otros, registros)) booBien = false;
        });
    }
    dblSeg += Banco::dblSegundos(
        [&] { booBien = PAZ83::goFicherosZ83->booCOL_FTX(strFichero, registros) && booBien; });
    return dblSeg;
}

bool booSuelo(const QString& strFichero) {
    std::string buf;
    buf.reserve(static_cast<size_t>(kPerceptores) * 252);
    char linea[300];
    for (int i = 0; i < kPerceptores; ++i) {
        const int n = lngLineaPlana(i, linea, sizeof linea);
        buf.append(linea, static_cast<size_t>(n));
        buf.append("\r\n");
    }
    const int fd = ::open(QFile::encodeName(strFichero).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool ok = ::write(fd, buf.data(), buf.size()) == static_cast<ssize_t>(buf.size());
    return ::close(fd) == 0 && ok;
}

QByteArray bytLeer(const QString& f) {
    QFile q(f);
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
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
    const QString strSuelo = e.dir.filePath(QStringLiteral("SUELO.TXT"));
    double dblSeg = 1e300;
    bool booBien = true;
    for (int k = 0; k < 3 && booBien; ++k)
        dblSeg = std::min(dblSeg, dblEscribir(strDatos, booBien));
    bool booSueloBien = true;
    const double dblSuelo = Banco::dblMejorDe(3, [&] { booSueloBien = booSuelo(strSuelo) && booSueloBien; });
    if (!booBien || !booSueloBien || !guion->cajas.empty()) {
        std::fprintf(stderr, "lines %d, floor %d, boxes %zu%s\n", booBien, booSueloBien, guion->cajas.size(),
                     guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
        return 1;
    }
    if (bytLeer(strDatos) != bytLeer(strSuelo)) {
        std::fprintf(stderr, "the floor's file is not the engine's\n");
        return 1;
    }
    Banco::Fila("escribir registros (ObtenerRegistro+COL_FTX)",
                std::to_string(kPerceptores) + " lin., " + std::to_string(QFileInfo(strDatos).size() / 1024) +
                    " KB",
                dblSeg, dblSuelo, 5.0);
    return 0;
}
