// The digest of a 24 MB data file (clsMD5::DigestFileToHexStr) and its seal on a temporary copy
// (clsQvsMD5::booCodificarFichero). Floor: Qt's MD5 over the same bytes, and a plain copy of the
// file with its digest appended.
#include "Banco.h"
#include "clsMD5.h"
#include "clsQvsMD5.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// Reads the file through the device rather than loading it whole. Gives 32 upper-case hex digits,
// or an empty array if the file can't be opened.
QByteArray bytDigestoQt(const QString& f) {
    QFile q(f);
    if (!q.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&q);
    return h.result().toHex().toUpper();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    QTemporaryDir dir;
    qputenv("QVS_WINDIR", dir.path().toLocal8Bit());
    const QString strDatos = dir.filePath(QStringLiteral("QVSDAT.TXT"));
    {
        QFile f(strDatos);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        // Each line written is 8 characters of prefix, 240 of this buffer and CR LF: 250 bytes, so
        // 100,000 lines make 25,000,000 bytes, about 24 MB.
        QByteArray linea(248, ' ');
        for (int i = 0; i < 100000; ++i) {
            const QByteArray n = QByteArray::number(i);
            // Old digits needn't be cleared: the numbers never get shorter, so 10 fully covers 9.
            std::memcpy(linea.data() + 7, n.constData(), static_cast<size_t>(n.size()));
            f.write("2Z832005" + linea.left(240) + "\r\n");
        }
    }
    QString strDigesto;
    const double dblSeg = Banco::dblMejorDe(3, [&] { strDigesto = clsMD5().DigestFileToHexStr(strDatos); });
    QByteArray bytQt;
    const double dblSuelo = Banco::dblMejorDe(3, [&] { bytQt = bytDigestoQt(strDatos); });
    if (strDigesto.size() != 32) return 1;
    Banco::Fila("MD5 de un fichero (clsMD5)", "24 MB", dblSeg, dblSuelo, 3.0);

    bool ok = true;
    const double dblSello = Banco::dblMejorDe(3, [&] {
        clsQvsMD5 sello;
        // The call stands before ok so that every pass does the work, even after a failure.
        ok = sello.booCodificarFichero(strDatos) && ok;
        sello.DestruirFicheroTemporal();
    });
    const QString strCopia = dir.filePath(QStringLiteral("COPIA.TXT"));
    const double dblSueloSello = Banco::dblMejorDe(3, [&] {
        // QFile::copy won't overwrite, so from the second pass on the old copy has to go first.
        QFile::remove(strCopia);
        QFile::copy(strDatos, strCopia);
        // Digested before the append, so the digest covers the data without the seal line.
        const QByteArray d = bytDigestoQt(strCopia);
        QFile c(strCopia);
        c.open(QIODevice::Append);
        c.write("Z" + d + "\r\n");
    });
    if (!ok) return 1;
    Banco::Fila("sello MD5 de un fichero (clsQvsMD5)", "24 MB", dblSello, dblSueloSello, 3.0);
    return 0;
}
