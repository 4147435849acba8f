#pragma once
// The certificate's barcode read back by tools nobody here wrote: an independent decoder on the
// picture, the page of a printed PDF turned into a picture by the PDF tools.
#include "ApoyoK4R.h"

#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QProcess>

namespace ZJTestK4R {

// The bytes an independent reader takes from one barcode picture; empty when it reads none.
inline QByteArray bytLeerCodigo(const QImage& p_img) {
    const QImage img = p_img.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(
        vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true));
    if (!r.isValid()) return {};
    return QByteArray(reinterpret_cast<const char*>(r.bytes().data()),
                      static_cast<qsizetype>(r.bytes().size()));
}

// The decoded bytes expanded: the control record and the data behind it.
inline QByteArray bytExpandir(const QByteArray& p_bytComprimido, const QTemporaryDir& p_dir) {
    Escribir(p_dir.filePath("leido.pk"), p_bytComprimido);
    if (!clsCompresorPkware().bPKWExtract(p_dir.filePath("leido.pk"), p_dir.filePath("leido.txt"))) return {};
    return Leer(p_dir.filePath("leido.txt"));
}

// The control record a reader expects in front of those data.
inline QByteArray bytRegistroControl(const QByteArray& p_bytDatos, const QTemporaryDir& p_dir) {
    Escribir(p_dir.filePath("datos.txt"), p_bytDatos);
    return clsPDF().strRegistroControl("A1", p_dir.filePath("datos.txt")).toLatin1();
}

inline QString strHerramienta(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << p_strPrograma.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The barcode of the first page of a printed PDF, decoded and expanded; empty when none is read.
inline QByteArray bytCodigoImpreso(const QString& p_strPdf, const QTemporaryDir& p_dir) {
    const QString strPng = p_dir.filePath("pagina");
    strHerramienta("pdftoppm",
                   {"-r", "300", "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", p_strPdf, strPng});
    const QByteArray bytLeido = bytLeerCodigo(QImage(strPng + ".png"));
    QFile::remove(strPng + ".png");
    return bytLeido.isEmpty() ? QByteArray() : bytExpandir(bytLeido, p_dir);
}

} // namespace ZJTestK4R
