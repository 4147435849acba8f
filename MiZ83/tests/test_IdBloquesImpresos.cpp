// The barcode blocks of a printed run read back by an independent decoder from the pages as they
// print: every block of one declaration carries the same Macro PDF417 File ID and each declaration
// of the run an id of its own, so that a reader that meets the whole pile of pages joins each
// declaration's blocks, and only its blocks, back to its data.
#include "ApoyoSalida.h"

#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <ZXing/ReadBarcode.h>

#include <QProcess>

#include <map>
#include <set>

using namespace ZJTestSalida;

namespace {

struct Bloque {
    int intIndice = -1, intTotal = -1;
    QByteArray bytDatos;
};

// Every block of every page of a PDF, rendered at 300 dots an inch, by its File ID.
std::map<std::string, std::vector<Bloque>> BloquesPorId(const QString& strPdf, const QString& strCarpeta) {
    std::map<std::string, std::vector<Bloque>> porId;
    for (int p = 1; p <= ApoyoPdf::intPaginas(strPdf); ++p) {
        const QString strBase = strCarpeta + "/pagina";
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", QString::number(p),
                                    "-l", QString::number(p), strPdf, strBase});
        EXPECT_TRUE(pdftoppm.waitForFinished(120000) && pdftoppm.exitCode() == 0);
        const QImage img = QImage(strBase + ".png").convertToFormat(QImage::Format_Grayscale8);
        QFile::remove(strBase + ".png");
        const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                     static_cast<int>(img.bytesPerLine()));
        for (const ZXing::Result& r : ZXing::ReadBarcodes(
                 vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true))) {
            if (!r.isValid()) continue;
            porId[r.sequenceId()].push_back({r.sequenceIndex(), r.sequenceSize(),
                                             QByteArray(reinterpret_cast<const char*>(r.bytes().data()),
                                                        static_cast<qsizetype>(r.bytes().size()))});
        }
    }
    return porId;
}

} // namespace

TEST(ZJMZ8305Impresos, CadaDeclaracionDeLaTiradaLlevaSuIdEnTodosSusBloques) {
    Salida s;
    s.CargarPresentador();
    s.Declaracion(Perceptores(40));
    s.Declaracion(Perceptores(60, 11));
    bool booCancelado = true;
    ASSERT_TRUE(s.booDisco(booCancelado));
    ASSERT_TRUE(s.booImpresos(true)) << s.Cajas().join('\n').toStdString();
    EXPECT_TRUE(s.guion->cajas.empty()) << s.Cajas().join('\n').toStdString();
    // The administration copy: the submitter's page, then each declaration's page and barcode page.
    const auto porId = BloquesPorId(s.Pdf(0), s.dirSalida.path());
    ASSERT_EQ(porId.size(), 2u) << "one id for each declaration";
    std::set<QString> retenedores;
    for (const auto& [strId, bloques] : porId) {
        SCOPED_TRACE(strId);
        EXPECT_FALSE(strId.empty()) << "a Macro sequence names its file";
        ASSERT_GE(bloques.size(), 2u);
        // One sequence, whole: every index of its count once.
        std::map<int, QByteArray> porIndice;
        for (const Bloque& b : bloques) {
            EXPECT_EQ(b.intTotal, static_cast<int>(bloques.size()));
            EXPECT_TRUE(porIndice.emplace(b.intIndice, b.bytDatos).second)
                << "index repeated " << b.intIndice;
        }
        ASSERT_EQ(porIndice.size(), bloques.size());
        EXPECT_EQ(porIndice.begin()->first, 0);
        EXPECT_EQ(porIndice.rbegin()->first, static_cast<int>(bloques.size()) - 1);
        QByteArray bytComprimido;
        for (const auto& [i, b] : porIndice)
            bytComprimido += b;
        const QString strComprimido = s.dirSalida.filePath("leido.pk"),
                      strLeido = s.dirSalida.filePath("leido.txt");
        ASSERT_TRUE(ZJTestRegistros::booEscribir(strComprimido, bytComprimido));
        ASSERT_TRUE(clsCompresorPkware().bPKWExtract(strComprimido, strLeido));
        // Its control record matches the data behind it: the blocks are those of one data.
        clsPDF pdf;
        QString strSinRC, strCodigo = "x";
        EXPECT_TRUE(pdf.booExtraerRC(strLeido, strSinRC, strCodigo));
        EXPECT_EQ(strCodigo, "");
        const QByteArray bytDatos = ZJTestRegistros::bytLeer(strSinRC);
        QFile::remove(strSinRC);
        QStringList lstDe;
        for (const QString& strRetenedor : {QStringLiteral("A48000004"), strNif(9000002)})
            if (bytDatos.contains(strRetenedor.toLatin1())) lstDe << strRetenedor;
        EXPECT_EQ(lstDe.size(), 1) << lstDe.join(',').toStdString();
        retenedores.insert(lstDe.value(0));
    }
    EXPECT_EQ(retenedores.size(), 2u) << "each declaration's data, one each";
    EXPECT_EQ(s.Temporales(), QStringList());
}
