// The print processor on the "PDF" printer: 1,000 pages of one form with a background picture and
// 60 fields, beside the floor of the same 60 texts a page drawn without background by a bare
// QPainter on a bare PDF QPrinter. Also the pages a second, the bytes of each file, and the
// background's objects in the file, which must be one: a picture is decoded once and drawn from
// that one copy on every page.
#include "Banco.h"
#include "ClsProcesadorImpresion.h"
#include "Coleccion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr int intCAMPOS = 60;

QString strValor(int intPagina, int intCampo) {
    return QStringLiteral("%1-%2").arg(intPagina).arg(intCampo, 3, 10, QChar(u'0'));
}

// 60 fields in three columns of twenty, 600 twips apart.
int lngX(int c) {
    return 800 + (c % 3) * 3600;
}
int lngY(int c) {
    return 1200 + (c / 3) * 600;
}

void Suelo(const QString& strRuta, int intPaginas) {
    QPrinter imp(QPrinter::HighResolution);
    imp.setOutputFormat(QPrinter::PdfFormat);
    imp.setOutputFileName(strRuta);
    imp.setFullPage(true);
    QPainter p(&imp);
    const double dblEscala = imp.resolution() / 1440.0;
    p.scale(dblEscala, dblEscala);
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPixelSize(160);
    p.setFont(f);
    const double dblAscenso = QFontMetricsF(f).ascent();
    for (int i = 1; i <= intPaginas; ++i) {
        if (i > 1) imp.newPage();
        for (int c = 0; c < intCAMPOS; ++c)
            p.drawText(QPointF(lngX(c), lngY(c) - 10 + dblAscenso), strValor(i, c).rightJustified(12));
    }
}

QString strDefinicion(const QString& strCarpeta) {
    QString s = QStringLiteral("P@F@Formulario@FONDO.PNG@S@\r\n");
    for (int c = 0; c < intCAMPOS; ++c)
        s += QStringLiteral("C@F@%1@%2@@%3@@@T@D@N@@@12@Campo@\r\n").arg(lngY(c)).arg(lngX(c)).arg(c + 1);
    const QString strRuta = QDir(strCarpeta).filePath(QStringLiteral("DEF.TXT"));
    QFile f(strRuta);
    if (f.open(QIODevice::WriteOnly)) f.write(s.toLatin1());
    return strRuta;
}

QString Formularios(ZJM05_GESIMP::ClsProcesadorImpresion& proc, int intPaginas) {
    proc.booInicializarImpresora();
    Plataforma::Coleccion mac;
    for (int c = 0; c < intCAMPOS; ++c)
        mac.booAgregar(Plataforma::Variante(QString()), QStringLiteral("K_%1").arg(c + 1));
    for (int i = 1; i <= intPaginas; ++i) {
        for (int c = 0; c < intCAMPOS; ++c)
            mac.booAsignar(c + 1, Plataforma::Variante(strValor(i, c)));
        proc.ImprimirPagina(mac, QStringLiteral("F"), QStringLiteral("Banco"));
    }
    proc.FinalizarDocumento();
    return proc.Impresora().strFicheroPDF();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Banco::Filas(1);
    QTemporaryDir dir;
    qputenv("ZJ_CARPETA_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    // A form's background: an A4 page at 150 dots an inch.
    QImage fondo(1240, 1754, QImage::Format_RGB32);
    fondo.fill(QColor(230, 240, 250));
    QPainter(&fondo).drawRect(40, 40, 1160, 1674);
    fondo.setDotsPerMeterX(5906);
    fondo.setDotsPerMeterY(5906);
    fondo.save(dir.filePath(QStringLiteral("FONDO.PNG")), "PNG");

    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    proc.booCargar(strDefinicion(dir.path()));
    proc.strRutaArchivo(dir.path());
    proc.strImpresora(QStringLiteral("PDF"));
    const QString strSuelo = dir.filePath(QStringLiteral("suelo.pdf"));
    // Fonts and the PDF engine warmed up once, for neither side to pay it.
    Suelo(strSuelo, 10);
    Formularios(proc, 10);

    const int intPaginas = 1000;
    QString strPdf;
    const double dblSuelo = Banco::dblMejorDe(3, [&] { Suelo(strSuelo, intPaginas); });
    const double dblFormularios = Banco::dblMejorDe(3, [&] { strPdf = Formularios(proc, intPaginas); });
    QFile f(strPdf);
    const QByteArray bytPdf = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qsizetype lngImagenes = bytPdf.count("/Subtype /Image");
    const std::string strTamaño = std::to_string(intPaginas) + " pages x " + std::to_string(intCAMPOS) +
                                  " fields, " +
                                  std::to_string(static_cast<long>(intPaginas / dblFormularios)) +
                                  " pages/s, " + std::to_string(bytPdf.size() / 1024) + " KB (floor " +
                                  std::to_string(QFileInfo(strSuelo).size() / 1024) + " KB), " +
                                  std::to_string(lngImagenes) + " background object";
    Banco::Fila("print processor: forms with background", strTamaño, dblFormularios, dblSuelo, 3.0);
    if (lngImagenes != 1) {
        std::fprintf(stderr, "the PDF holds %lld picture objects, not one\n",
                     static_cast<long long>(lngImagenes));
        return 1;
    }
    return 0;
}
