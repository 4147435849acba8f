// Implode and explode of a 24 MB data file through clsCompresorPkware (file to file). Floor: the
// compression library's implode and explode called directly over the bytes in memory, the
// result written with one write.
#include "Banco.h"
#include "DCLPkware.h"
#include "clsCompresorPkware.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The state that the library hands back to both callbacks through param. origen is borrowed and
// must outlive the call, lngLeido is the position of the next byte to read, and destino grows with
// each block written.
struct Memoria {
    const QByteArray* origen;
    qsizetype lngLeido;
    QByteArray destino;
};
// Gives the library at most the bytes it asks for, and 0 once the source is used up, which it
// takes as the end. With 10,000 bytes and requests of 4,096 it returns 4,096, 4,096, 1,808 and 0.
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

QByteArray bytLeer(const QString& f) {
    QFile q(f);
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
}
bool booEscribir(const QString& f, const QByteArray& b) {
    QFile q(f);
    // A short write counts as a failure too.
    return q.open(QIODevice::WriteOnly) && q.write(b) == b.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    QTemporaryDir dir;
    const QString strDatos = dir.filePath(QStringLiteral("QVSDAT.TXT"));
    {
        // Each record has 229 fixed bytes and a number of 1 to 7 digits, which makes about 23.6 MB
        // in all. The block frees the text before anything is measured.
        QByteArray todo;
        for (int i = 0; i < 100000; ++i)
            todo += "2Z832005A4800000410" + QByteArray::number(10000000 + i) + QByteArray(200, ' ') +
                    QByteArray::number(i * 37) + "\r\n";
        if (!booEscribir(strDatos, todo)) return 1;
    }
    const QString strComprimido = dir.filePath(QStringLiteral("QVSDAT.PKW"));
    const QString strExpandido = dir.filePath(QStringLiteral("QVSDAT.EXP"));
    clsCompresorPkware c;
    bool ok = true;
    // Compression must be measured first, as the expansion below reads the file it leaves.
    const double dblComprimir =
        Banco::dblMejorDe(3, [&] { ok = c.bPKWCompress(strDatos, strComprimido) && ok; });
    const double dblExpandir =
        Banco::dblMejorDe(3, [&] { ok = c.bPKWExtract(strComprimido, strExpandido) && ok; });
    if (!ok || bytLeer(strExpandido) != bytLeer(strDatos)) return 1;

    // Allocated once, outside the timed calls, and used by both implode and explode.
    std::vector<char> area(DCLPkware::TAM_AREA_IMPLODE);
    QByteArray comprimido;
    const double dblSueloComprimir = Banco::dblMejorDe(3, [&] {
        // The file is read inside the timed call because the wrapper also works from file to file.
        const QByteArray datos = bytLeer(strDatos);
        Memoria m{&datos, 0, {}};
        // The wrapper's own mode and dictionary; with others the comparison of the compressed
        // bytes below would fail.
        unsigned int tipo = clsCompresorPkware::intMODO, dic = clsCompresorPkware::intDICCIONARIO;
        ok = implode(Leer, Escribir, area.data(), &m, &tipo, &dic) == 0 && ok;
        ok = booEscribir(strComprimido + QStringLiteral(".suelo"), m.destino) && ok;
        comprimido = m.destino;
    });
    const double dblSueloExpandir = Banco::dblMejorDe(3, [&] {
        const QByteArray datos = bytLeer(strComprimido);
        Memoria m{&datos, 0, {}};
        ok = explode(Leer, Escribir, area.data(), &m) == 0 && ok;
        ok = booEscribir(strExpandido + QStringLiteral(".suelo"), m.destino) && ok;
    });
    // Equal bytes show that the floor did the same compression as the wrapper, so the ratio
    // compares like with like.
    if (!ok || comprimido != bytLeer(strComprimido)) {
        std::fprintf(stderr, "the floor does not compress as the wrapper\n");
        return 1;
    }
    Banco::Fila("implode de un fichero (clsCompresorPkware)", "24 MB", dblComprimir, dblSueloComprimir, 3.0);
    Banco::Fila("explode de un fichero (clsCompresorPkware)", "24 MB", dblExpandir, dblSueloExpandir, 3.0);
    return 0;
}
