// The listing printer on the "PDF" printer: lines of a listing of so many records, beside the
// floor of the same lines drawn by a bare QPainter on a bare PDF QPrinter.
#include "Banco.h"
#include "BFG_IMP.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>

namespace {

QString strLinea(int i) {
    return QStringLiteral("%1. 00%2X NOMBRE %2 %3 %4,50 02/02/2005")
        .arg(i, 6)
        .arg(i, 7, 10, QChar(u'0'))
        .arg(QString(20, u' '))
        .arg(i % 1000, 8);
}

void Suelo(const QString& strRuta, int lngLineas) {
    QPrinter imp(QPrinter::HighResolution);
    imp.setOutputFormat(QPrinter::PdfFormat);
    imp.setOutputFileName(strRuta);
    QPainter p(&imp);
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPixelSize(7 * imp.resolution() / 72);
    p.setFont(f);
    const QFontMetricsF m(f);
    const double dblAlto = imp.pageLayout().paintRectPixels(imp.resolution()).height();
    double y = 0;
    for (int i = 1; i <= lngLineas; ++i) {
        if (y > 0 && y + m.height() > dblAlto) {
            imp.newPage();
            y = 0;
        }
        p.drawText(QPointF(0, y + m.ascent()), strLinea(i));
        y += m.height();
    }
}

void Listado(const QString& strCarpeta, int lngLineas) {
    BFG_IMP::clsImpresora imp;
    QString strError;
    if (!imp.booComenzar(QStringLiteral("Banco"), false, strCarpeta, strError, QStringLiteral("PDF"))) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return;
    }
    for (int i = 1; i <= lngLineas; ++i)
        imp.booImprimirLinea(false, strLinea(i), 7);
    if (!imp.booTerminar(strError)) std::fprintf(stderr, "%s\n", qPrintable(strError));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Banco::Filas(2);
    QTemporaryDir dir;
    // Fonts and the PDF engine warmed up once, for neither side to pay it.
    Suelo(dir.filePath(QStringLiteral("suelo.pdf")), 100);
    Listado(dir.path(), 100);
    for (const int n : {10000, 50000}) {
        const double dblSuelo =
            Banco::dblMejorDe(3, [&] { Suelo(dir.filePath(QStringLiteral("suelo.pdf")), n); });
        const double dblListado = Banco::dblMejorDe(3, [&] { Listado(dir.path(), n); });
        Banco::Fila("listing printer: lines to a PDF", std::to_string(n) + " lines", dblListado, dblSuelo,
                    2.0);
    }
    return 0;
}
