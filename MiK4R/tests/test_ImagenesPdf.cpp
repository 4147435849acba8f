// The pictures of a printed certificate are the same bytes in its PDF from one run to the next:
// nothing but the picture's dots (the rows' filling bits white) goes into the file.
#include "ApoyoK4R.h"
#include "TestSupport.h"

#include <QProcess>

using namespace ZJTestK4R;

namespace {

// The pictures of a PDF as pdfimages writes them (PBM, filling bits and all), in page order.
std::vector<QByteArray> Imagenes(const QString& p_strPdf, const QString& p_strCarpeta) {
    QDir().mkpath(p_strCarpeta);
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {p_strPdf, p_strCarpeta + QStringLiteral("/img")});
    std::vector<QByteArray> v;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return v;
    for (const QString& s : QDir(p_strCarpeta).entryList(QDir::Files, QDir::Name))
        v.push_back(Leer(p_strCarpeta + "/" + s));
    return v;
}

} // namespace

TEST(ZJMK4R05ImagenesPdf, ElMismoCertificadoDaLasMismasImagenesEnCadaEjecucion) {
    Modulo m;
    m.Datos(Certificado());
    // The shipped backgrounds too.
    ASSERT_TRUE(QDir().mkpath(m.strModulo + "/_WMF"));
    for (const QFileInfo& fi : QDir(kEtapa + "/_WMF").entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName()));
    std::vector<QByteArray> anteriores;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString strPdf = m.dir.filePath(QStringLiteral("pdf%1").arg(i));
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(m.dir.path()));
        const auto r = m.Ejecutar();
        ASSERT_EQ(r.intCodigoSalida, 0);
        const QStringList pdfs = QDir(strPdf).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        const std::vector<QByteArray> imagenes =
            Imagenes(strPdf + "/" + pdfs.first(), m.dir.filePath(QStringLiteral("img%1").arg(i)));
        // The background (827 dots a row: not a whole number of bytes) and the barcode.
        ASSERT_EQ(imagenes.size(), size_t{2});
        if (i > 0) {
            for (size_t k = 0; k < imagenes.size(); ++k)
                EXPECT_TRUE(imagenes[k] == anteriores[k]) << "picture " << k;
        }
        anteriores = imagenes;
    }
}
