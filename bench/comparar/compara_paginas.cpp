// Not a benchmark: the folders two builds' compara_impresos wrote, compared file by file:
//   compara_paginas DIR_A DIR_B
// - a PDF file: its page count, its text (pdftotext -layout), every page rendered at 300 dots an
//   inch in grey levels (pdftoppm -r 300 -gray) and compared dot by dot, and the PDF417 symbols
//   of every page read by an independent decoder (ZXing) from that render, byte for byte;
// - an errors file: byte for byte but its first line (the run's date);
// - any other file (diskette volumes, the barcode data, the exit status and output): byte for byte.
// The tolerance of the renders: a dot differs when its grey level differs by more than 32 of 255.
// Anti-aliasing is what a picture drawn with or without it changes: the dots at a shape's edge,
// grey in one render and black or white in the other. A differing dot is counted as anti-aliasing
// when either render has a grey dot (level 33 to 222) within 3 dots (one dot of a 100 dots an inch
// picture) of it; any other differing dot is a real difference, and fails the comparison.
// Prints one line a PDF (pages, dots differing at all, beyond the tolerance, real differences,
// symbols read) and a summary; exit status 1 when anything differs beyond the tolerance.
#include <ZXing/ReadBarcode.h>

#include "../Banco.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTolerancia = 32;
constexpr int kRadio = 3;

QByteArray bytSalida(const QString& strPrograma, const QStringList& argumentos) {
    QProcess p;
    p.start(strPrograma, argumentos);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return QByteArray();
    return p.readAllStandardOutput();
}

int intPaginas(const QString& strPdf) {
    for (const QByteArray& l : bytSalida(QStringLiteral("pdfinfo"), {strPdf}).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return 0;
}

QImage imgPagina(const QString& strPdf, int intPagina, const QString& strBase) {
    const QString n = QString::number(intPagina);
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {"-r", "300", "-gray", "-f", n, "-l", n, "-singlefile", strPdf, strBase}) != 0)
        return {};
    QImage img(strBase + ".pgm");
    QFile::remove(strBase + ".pgm");
    return img.convertToFormat(QImage::Format_Grayscale8);
}

// The symbols of a render: sequence index (-1 for a plain symbol) and the bytes, in index order.
QByteArray bytSimbolos(const QImage& img, int& intSimbolos) {
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    std::map<int, QByteArray> m;
    intSimbolos = 0;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(
             vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true))) {
        if (!r.isValid()) continue;
        ++intSimbolos;
        m[r.sequenceIndex()] += QByteArray(reinterpret_cast<const char*>(r.bytes().data()),
                                           static_cast<qsizetype>(r.bytes().size()));
    }
    QByteArray b;
    for (const auto& [i, x] : m)
        b += QByteArray::number(i) + ":" + QByteArray::number(x.size()) + ":" + x;
    return b;
}

struct Diferencias {
    qint64 lngPuntos = 0, lngDistintos = 0, lngFueraTolerancia = 0, lngReales = 0;
};

bool booGris(uchar v) {
    return v > kTolerancia && v < 255 - kTolerancia;
}

// Dot by dot; a size that differs is a real difference of every dot.
Diferencias Comparar(const QImage& a, const QImage& b) {
    Diferencias d;
    if (a.size() != b.size() || a.isNull()) {
        d.lngReales = d.lngFueraTolerancia = d.lngPuntos =
            std::max<qint64>(1, qint64(a.width()) * a.height());
        return d;
    }
    const int w = a.width(), h = a.height();
    d.lngPuntos = qint64(w) * h;
    const auto gris = [&](int x, int y) {
        for (int yy = std::max(0, y - kRadio); yy <= std::min(h - 1, y + kRadio); ++yy) {
            const uchar* pa = a.constScanLine(yy);
            const uchar* pb = b.constScanLine(yy);
            for (int xx = std::max(0, x - kRadio); xx <= std::min(w - 1, x + kRadio); ++xx)
                if (booGris(pa[xx]) || booGris(pb[xx])) return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (pa[x] == pb[x]) continue;
            ++d.lngDistintos;
            if (std::abs(pa[x] - pb[x]) <= kTolerancia) continue;
            ++d.lngFueraTolerancia;
            if (!gris(x, y)) ++d.lngReales;
        }
    }
    return d;
}

// The text with the run's date and time lines aside.
QByteArray bytTexto(const QString& strPdf) {
    QByteArray t;
    for (const QByteArray& l : bytSalida(QStringLiteral("pdftotext"), {"-layout", strPdf, "-"}).split('\n')) {
        static const QRegularExpression reFecha(QStringLiteral("\\d\\d:\\d\\d|\\d\\d/\\d\\d/\\d{4}"));
        if (!reFecha.match(QString::fromUtf8(l)).hasMatch()) t += l + '\n';
    }
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "compara_paginas DIR_A DIR_B\n");
        return 2;
    }
    const QDir a(QString::fromLocal8Bit(argv[1])), b(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir tmp;
    int rc = 0, intPdfs = 0, intFicheros = 0, intTotalPaginas = 0, intTotalSimbolos = 0;
    Diferencias total;
    QStringList lstA, lstB;
    for (QDirIterator it(a.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        lstA << a.relativeFilePath(it.next());
    for (QDirIterator it(b.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        lstB << b.relativeFilePath(it.next());
    lstA.sort();
    lstB.sort();
    if (lstA != lstB) {
        std::printf("DIFF file list\n  A: %s\n  B: %s\n", qPrintable(lstA.join(' ')),
                    qPrintable(lstB.join(' ')));
        rc = 1;
    }
    for (const QString& f : lstA) {
        const QString fa = a.filePath(f), fb = b.filePath(f);
        if (!QFile::exists(fb)) continue;
        if (!f.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            QByteArray ba = Banco::Leer(fa), bb = Banco::Leer(fb);
            if (QFileInfo(f).fileName().startsWith(QStringLiteral("ERRORES"), Qt::CaseInsensitive)) {
                ba = ba.mid(ba.indexOf('\n') + 1);
                bb = bb.mid(bb.indexOf('\n') + 1);
            }
            ++intFicheros;
            if (ba != bb) {
                std::printf("DIFF %s\n", qPrintable(f));
                rc = 1;
            }
            continue;
        }
        ++intPdfs;
        const int n = intPaginas(fa);
        bool booDistinto = n == 0 || n != intPaginas(fb);
        if (bytTexto(fa) != bytTexto(fb)) {
            std::printf("DIFF %s: text\n", qPrintable(f));
            booDistinto = true;
        }
        Diferencias d;
        int intSimbolos = 0;
        for (int p = 1; p <= n && !booDistinto; ++p) {
            const QImage ia = imgPagina(fa, p, tmp.filePath(QStringLiteral("a")));
            const QImage ib = imgPagina(fb, p, tmp.filePath(QStringLiteral("b")));
            const Diferencias dp = Comparar(ia, ib);
            d.lngPuntos += dp.lngPuntos;
            d.lngDistintos += dp.lngDistintos;
            d.lngFueraTolerancia += dp.lngFueraTolerancia;
            d.lngReales += dp.lngReales;
            int sa = 0, sb = 0;
            const QByteArray ca = bytSimbolos(ia, sa), cb = bytSimbolos(ib, sb);
            if (ca != cb || sa != sb) {
                std::printf("DIFF %s page %d: symbols read %d / %d, data differ\n", qPrintable(f), p, sa, sb);
                booDistinto = true;
            }
            intSimbolos += sa;
        }
        booDistinto = booDistinto || d.lngReales > 0;
        std::printf("%s %s: %d pages, %lld dots, %lld differ, %lld beyond %d levels, %lld not anti-aliasing; "
                    "%d symbols read alike\n",
                    booDistinto ? "DIFF" : "same", qPrintable(f), n, d.lngPuntos, d.lngDistintos,
                    d.lngFueraTolerancia, kTolerancia, d.lngReales, intSimbolos);
        rc |= booDistinto ? 1 : 0;
        intTotalPaginas += n;
        intTotalSimbolos += intSimbolos;
        total.lngPuntos += d.lngPuntos;
        total.lngDistintos += d.lngDistintos;
        total.lngFueraTolerancia += d.lngFueraTolerancia;
        total.lngReales += d.lngReales;
    }
    std::printf("compared %d PDF files (%d pages, %d symbols) and %d other files: %lld of %lld dots differ, "
                "%lld beyond %d levels, %lld not anti-aliasing; rc=%d\n",
                intPdfs, intTotalPaginas, intTotalSimbolos, intFicheros, total.lngDistintos, total.lngPuntos,
                total.lngFueraTolerancia, kTolerancia, total.lngReales, rc);
    return rc;
}
