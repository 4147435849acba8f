/*
 * Runs the staged program from start to finish on generated declarations and reads back what it
 * printed. Declaracion makes data lines whose totals agree, Correr writes them with a parameter
 * file, runs the program and collects its status and error entries, and PDFs lists the documents
 * produced. bytCodigo then takes a page of such a document back to the bytes held in its barcodes.
 * SetUp must have made the folders before Correr is called.
 */
#pragma once
// The staged module by the printed route, headless: a module folder of the test's own, its data file
// written from valid lines, the "PDF" printer, the diskette folder and the temporary folder the
// test's own, and what a run leaves (its exit status and the entries of its errors file).
#include "ApoyoModulo.h"
#include "ApoyoRegistros.h"
#include "../../DLL/GestorImpresion/tests/ApoyoPdf.h"

#include "TestSupport.h"
#include "clsCompresorPkware.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QProcess>

#include <map>

namespace ZJTestRutaImpresa {

using ZJTestModulo::Modulo;
using ZJTestRegistros::Campos;
using ZJTestRegistros::Registros;

struct Corrida {
    Plataforma::ResultadoProceso r;
    QStringList codigos;
    std::vector<ZJTestModulo::Entrada> entradas;
};

struct ZJMZ8305RutaImpresa : ::testing::Test {
    Registros r;
    Modulo m;
    // These initialisers use m.dir, so m has to stay declared above them: members are initialised
    // in order of declaration.
    QString strPdf = m.dir.filePath("pdf"), strUnidad = m.dir.filePath("UNIDAD"),
            strTmp = m.dir.filePath("tmp");

    void SetUp() override {
        for (const QString& c : {strPdf, strUnidad, strTmp, m.strModulo + "/_WMF"})
            ASSERT_TRUE(QDir().mkpath(c));
        // Modulo copies only the program and _PRN, so the _WMF files are added here.
        for (const QFileInfo& fi : QDir(ZJTestModulo::kEtapa + "/_WMF").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName());
    }

    // A declaration of n recipients of their own, its record "8" declaring them.
    QStringList Declaracion(int n) {
        QStringList l = {r.Linea("1")};
        // Running totals for record "8", in the same units as the amounts in the "2" lines.
        int64_t lngPer = 0, lngRet = 0;
        QStringList l2;
        for (int i = 0; i < n; ++i) {
            // Steps of 7 keep the numbers distinct. The letter is picked by the remainder on
            // division by 23: 20000001 leaves 6, giving 20000001Y, and 20000008 leaves 13, giving
            // 20000008J.
            const int32_t lngNum = 20000000 + i * 7 + 1;
            const QString strNif = QStringLiteral("%1").arg(lngNum, 8, 10, QLatin1Char('0')) +
                                   QChar("TRWAGMYFPDXBNJZSQVHLCKE"[lngNum % 23]);
            QString strNombre = QStringLiteral("PEREZ ");
            // Every eighth character is a blank, giving three groups of seven letters after "PEREZ
            // "; the last blank is trimmed off later. The letters are computed from the number, so
            // they are the same in every run.
            for (int j = 0; j < 24; ++j)
                strNombre += j % 8 == 7 ? QChar(u' ') : QChar(u'A' + (lngNum * 31 + j * j * 7) % 26);
            const int64_t lngImp = 100000 + i;
            l2 << r.Linea("2", {{"NIF_PER_2", strNif},
                                {"NOM_PER_2", strNombre.trimmed()},
                                {"IMP_PERC_INT", QString::number(lngImp)},
                                {"VAL_PER_ESP", "20000"},
                                {"RET_PRACT", "15000"},
                                {"ING_CUEN_EFECT", "2000"}});
            // Adds up what the "2" line just declared: lngImp plus 20000 in kind, and 15000 + 2000
            // = 17000 withheld. With n = 2 the totals are 240001 and 34000. A change to the
            // amounts above must be made here too.
            lngPer += lngImp + 20000;
            lngRet += 17000;
        }
        // The totals are known only after the loop, yet this record goes before the recipients;
        // that is why the "2" lines wait in l2.
        l << r.Linea("8", {{"TOT_PER", QString::number(n)},
                           {"IMP_TOT_PER_IMPORTE", QString::number(lngPer)},
                           {"IMP_TOT_RET_ING_CUENTA", QString::number(lngRet)}});
        return l + l2;
    }

    // strMas replaces the printer line, so it must bring its own CR LF; an empty one keeps the PDF
    // printer. An empty strCarpetaPdf means the fixture's own folder, the one PDFs looks in.
    Corrida Correr(const QStringList& lineas, const QString& strUnidadParametro,
                   const QString& strCopias = "1", const QString& strCopiasInteresado = "0",
                   const QString& strCarpetaPdf = QString(), const QString& strMas = QString()) {
        QByteArray b;
        for (const QString& s : lineas)
            b += Plataforma::bytAAnsi(s) + "\r\n";
        Modulo::Escribir(m.strDatos, b);
        m.EscribirParametros(m.strDatos, m.strErrores, "C",
                             "UNIDAD=" + strUnidadParametro + "\r\nCOPIASADMINISTRACION=" + strCopias +
                                 "\r\nCOPIASINTERESADO=" + strCopiasInteresado + "\r\n");
        if (!strMas.isEmpty()) {
            // In place of the parameter file's own printer.
            QByteArray bytPar = Modulo::Leer(m.strParametros);
            // Matches the exact bytes EscribirParametros writes; if that line changes there,
            // nothing is replaced here and the PDF printer stays.
            bytPar.replace("IMPRESORA=PDF\r\n", Plataforma::bytAAnsi(strMas));
            Modulo::Escribir(m.strParametros, bytPar);
        }
        // Named locals, so that both settings are still in place while Ejecutar runs the program
        // below.
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF",
                                  (strCarpetaPdf.isEmpty() ? strPdf : strCarpetaPdf).toUtf8());
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
        Corrida c;
        c.r = m.Ejecutar();
        // Read only once the program has ended. If it left no errors file, both lists are empty.
        c.entradas = ZJTestModulo::Entradas(Modulo::Leer(m.strErrores));
        c.codigos = ZJTestModulo::Codigos(c.entradas);
        return c;
    }
    QStringList PDFs() const { return QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
};

// The blocks of a barcode page read by an independent decoder at 300 dots an inch, joined by their
// Macro index (a single block has none) and expanded.
inline QByteArray bytCodigo(const QString& strPdf, int intPagina, const QString& strCarpeta) {
    // With -singlefile the tool writes pagina.png with no page number in the name. Files left in
    // strCarpeta by an earlier call are overwritten, so calls running at once need different
    // folders.
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", QString::number(intPagina), "-l",
                         QString::number(intPagina), strPdf, strCarpeta + "/pagina"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    const QImage img = QImage(strCarpeta + "/pagina.png").convertToFormat(QImage::Format_Grayscale8);
    // The view points into img's pixels without copying them, so img must outlive the decoding.
    // The row length is passed because QImage pads rows to a multiple of four bytes, which can
    // exceed the width.
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    // The map is ordered by index, so the blocks join correctly in whatever order the decoder
    // finds them. A block outside a sequence reports a negative index, which is raised to 0.
    std::map<int, QByteArray> bloques;
    for (const ZXing::Result& res : ZXing::ReadBarcodes(
             vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true)))
        if (res.isValid())
            bloques[std::max(res.sequenceIndex(), 0)] =
                QByteArray(reinterpret_cast<const char*>(res.bytes().data()),
                           static_cast<qsizetype>(res.bytes().size()));
    QByteArray b;
    for (const auto& [i, x] : bloques)
        b += x;
    ZJTestRegistros::booEscribir(strCarpeta + "/leido.pk", b);
    // An empty result stands for a failed rendering as well as a failed expansion, so a test
    // should compare the content and not just call this.
    if (!clsCompresorPkware().bPKWExtract(strCarpeta + "/leido.pk", strCarpeta + "/leido.txt")) return {};
    return ZJTestRegistros::bytLeer(strCarpeta + "/leido.txt");
}

} // namespace ZJTestRutaImpresa
