// The staged module by the printed route, headless, the "PDF" printer writing into a folder of the
// test: one declaration without a submitter from its data file to its two jobs, its diskette
// volume and its barcode read back; a drive left to a dialog nobody answers; a declaration too
// large for its barcodes.
#include "ApoyoModulo.h"
#include "ApoyoRegistros.h"
#include "../../Common/tests/ColaCups.h"
#include "../../DLL/GestorImpresion/tests/ApoyoPdf.h"

#include "TestSupport.h"
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QProcess>

#include <map>

using ZJTestModulo::Modulo;
using ZJTestRegistros::Campos;
using ZJTestRegistros::Registros;

namespace {

struct Corrida {
    Plataforma::ResultadoProceso r;
    QStringList codigos;
    std::vector<ZJTestModulo::Entrada> entradas;
};

struct ZJMZ8305RutaImpresa : ::testing::Test {
    Registros r;
    Modulo m;
    QString strPdf = m.dir.filePath("pdf"), strUnidad = m.dir.filePath("UNIDAD"),
            strTmp = m.dir.filePath("tmp");

    void SetUp() override {
        for (const QString& c : {strPdf, strUnidad, strTmp, m.strModulo + "/_WMF"})
            ASSERT_TRUE(QDir().mkpath(c));
        for (const QFileInfo& fi : QDir(ZJTestModulo::kEtapa + "/_WMF").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName());
    }

    // A declaration of n recipients of their own, its record "8" declaring them.
    QStringList Declaracion(int n) {
        QStringList l = {r.Linea("1")};
        int64_t lngPer = 0, lngRet = 0;
        QStringList l2;
        for (int i = 0; i < n; ++i) {
            const int32_t lngNum = 20000000 + i * 7 + 1;
            const QString strNif = QStringLiteral("%1").arg(lngNum, 8, 10, QLatin1Char('0')) +
                                   QChar("TRWAGMYFPDXBNJZSQVHLCKE"[lngNum % 23]);
            QString strNombre = QStringLiteral("PEREZ ");
            for (int j = 0; j < 24; ++j)
                strNombre += j % 8 == 7 ? QChar(u' ') : QChar(u'A' + (lngNum * 31 + j * j * 7) % 26);
            const int64_t lngImp = 100000 + i;
            l2 << r.Linea("2", {{"NIF_PER_2", strNif},
                                {"NOM_PER_2", strNombre.trimmed()},
                                {"IMP_PERC_INT", QString::number(lngImp)},
                                {"VAL_PER_ESP", "20000"},
                                {"RET_PRACT", "15000"},
                                {"ING_CUEN_EFECT", "2000"}});
            lngPer += lngImp + 20000;
            lngRet += 17000;
        }
        l << r.Linea("8", {{"TOT_PER", QString::number(n)},
                           {"IMP_TOT_PER_IMPORTE", QString::number(lngPer)},
                           {"IMP_TOT_RET_ING_CUENTA", QString::number(lngRet)}});
        return l + l2;
    }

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
            bytPar.replace("IMPRESORA=PDF\r\n", Plataforma::bytAAnsi(strMas));
            Modulo::Escribir(m.strParametros, bytPar);
        }
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", (strCarpetaPdf.isEmpty() ? strPdf : strCarpetaPdf).toUtf8());
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
        Corrida c;
        c.r = m.Ejecutar();
        c.entradas = ZJTestModulo::Entradas(Modulo::Leer(m.strErrores));
        c.codigos = ZJTestModulo::Codigos(c.entradas);
        return c;
    }
    QStringList PDFs() const { return QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
};

// The blocks of a barcode page read by an independent decoder at 300 dots an inch, joined by their
// Macro index (a single block has none) and expanded.
QByteArray bytCodigo(const QString& strPdf, int intPagina, const QString& strCarpeta) {
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", QString::number(intPagina), "-l",
                         QString::number(intPagina), strPdf, strCarpeta + "/pagina"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    const QImage img = QImage(strCarpeta + "/pagina.png").convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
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
    if (!clsCompresorPkware().bPKWExtract(strCarpeta + "/leido.pk", strCarpeta + "/leido.txt")) return {};
    return ZJTestRegistros::bytLeer(strCarpeta + "/leido.txt");
}

} // namespace

TEST_F(ZJMZ8305RutaImpresa, UnaDeclaracionSinPresentadorHastaSusDosTrabajos) {
    const Corrida c = Correr(Declaracion(3), strUnidad);
    EXPECT_EQ(c.r.intCodigoSalida, 0) << c.r.baErrores.toStdString();
    ASSERT_FALSE(c.codigos.isEmpty());
    EXPECT_EQ(c.codigos.back(), "102") << c.codigos.join(',').toStdString();
    EXPECT_FALSE(c.codigos.contains("992"));

    // The diskette volume: the records "1" and "2" only.
    const auto lineas = ZJTestRegistros::LineasFichero(strUnidad + "/RT2005");
    QString strTipos;
    for (const QByteArray& l : lineas)
        strTipos += QChar(l.isEmpty() ? '?' : l[0]);
    EXPECT_EQ(strTipos, "1222");

    ASSERT_EQ(PDFs(),
              (QStringList{"0001 Modelo Z83. Ejemplar Administración.pdf", "0002 Etiquetas Modelo Z83.pdf"}));
    const QString strAdm = strPdf + "/" + PDFs()[0], strEtiqueta = strPdf + "/" + PDFs()[1];
    EXPECT_EQ(ApoyoPdf::intPaginas(strAdm), 2);
    EXPECT_EQ(ApoyoPdf::intPaginas(strEtiqueta), 1);
    const QStringList etiqueta = ApoyoPdf::TextosPagina(ApoyoPdf::Palabras(strEtiqueta), 1);
    EXPECT_TRUE(etiqueta.contains("1/1")) << etiqueta.join(' ').toStdString();
    EXPECT_TRUE(etiqueta.contains(QString::number(lineas.size()))) << "the records of the diskette";

    const QByteArray bytCopia = Modulo::Leer(m.strModulo + "/QVSPDF.txt");
    ASSERT_EQ(bytCopia.count("\r\n"), 4) << "S01 and three S02";
    ZJTestRegistros::booEscribir(m.dir.filePath("datos.txt"), bytCopia);
    const QByteArray bytRC = clsPDF().strRegistroControl("A1", m.dir.filePath("datos.txt")).toLatin1();
    EXPECT_TRUE(bytCodigo(strAdm, 2, m.dir.path()) == bytRC + bytCopia);
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList()) << "no barcode picture left";
}

TEST_F(ZJMZ8305RutaImpresa, UnaUnidadQueNadieEligeCancelaSinImprimir) {
    const Corrida c = Correr(Declaracion(1), QString());
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    ASSERT_GE(c.codigos.size(), 3);
    EXPECT_EQ(c.codigos.mid(c.codigos.size() - 3), (QStringList{"304", "103", "992"}));
    EXPECT_EQ(c.entradas[static_cast<size_t>(c.codigos.indexOf("304"))].strTipo, "AVI");
    EXPECT_EQ(PDFs(), QStringList());
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList()) << "the barcodes made before go too";
}

TEST_F(ZJMZ8305RutaImpresa, UnaDeclaracionDemasiadoGrandeFallaConSuEntrada) {
    const Corrida c = Correr(Declaracion(700), strUnidad);
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    const qsizetype i = c.codigos.indexOf("993");
    ASSERT_GE(i, 0) << c.codigos.join(',').toStdString();
    EXPECT_EQ(c.entradas[static_cast<size_t>(i)].strTipo, "GRV");
    EXPECT_EQ(c.entradas[static_cast<size_t>(i)].strReferencia, "DECL000000001");
    EXPECT_TRUE(c.entradas[static_cast<size_t>(i)].strTexto.contains("fichero de Internet"));
    EXPECT_EQ(c.codigos.mid(i + 1), (QStringList{"103", "992"}));
    // Refused before its outputs: no volume, no page, no label, no picture.
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList());
    EXPECT_EQ(PDFs(), QStringList());
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
}

// A print job that cannot be made fails the run: "103", one serious "992" that names the
// system's reason, exit status 1, no half PDF, no barcode picture and no diskette volume left. The
// PDF folder that cannot be made (a file stands where it would go), a queue that is not installed,
// which is never swapped for another printer, and a queue that refuses the job: known only once
// the volume is written, which the failed run then takes back.
TEST_F(ZJMZ8305RutaImpresa, UnTrabajoDeImpresionQueFallaFallaLaEjecucion) {
    const QString strOcupado = m.dir.filePath("ocupado");
    ASSERT_TRUE(ZJTestRegistros::booEscribir(strOcupado, "x"));
    struct Caso {
        const char* szCaso;
        QString strCarpetaPdf, strImpresora, strMotivo;
    };
    const Caso casos[] = {
        {"carpeta", strOcupado + "/pdf", "PDF", strOcupado + "/pdf"},
        {"cola", QString(), "Cola que no existe", "'Cola que no existe'"},
    };
    // And a real queue that refuses jobs: its refusal, in the printing system's words.
    ZJTest::ColaCups cola("ColaCerrada");
    ASSERT_TRUE(cola.booLista());
    ASSERT_TRUE(cola.booRechazar());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    todos.push_back({"cola que rechaza", QString(), "ColaCerrada", "not accepting jobs"});
    for (const Caso& k : todos) {
        SCOPED_TRACE(k.szCaso);
        const Corrida c = Correr(Declaracion(2), strUnidad, "1", "1", k.strCarpetaPdf, "IMPRESORA=" + k.strImpresora + "\r\n");
        EXPECT_EQ(c.r.intCodigoSalida, 1) << c.r.baErrores.toStdString();
        ASSERT_GE(c.codigos.size(), 2);
        EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"})) << c.codigos.join(',').toStdString();
        EXPECT_FALSE(c.codigos.contains("102"));
        EXPECT_EQ(c.codigos.count("992"), 1);
        const ZJTestModulo::Entrada& e = c.entradas.back();
        EXPECT_EQ(e.strTipo, "GRV");
        EXPECT_TRUE(e.strTexto.contains(k.strMotivo)) << e.strTexto.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(QDir(strPdf).entryList(QDir::Files), QStringList()) << "no half file";
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList()) << "no volume beside the 103";
        EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    }
}

// Copy counts are whole numbers from 0 to 99: anything else refuses the run before its first
// output, with the reason in its serious entry; above 1 the administration copy is still one.
TEST_F(ZJMZ8305RutaImpresa, CopiasQueNoSonUnNumeroEnteroNoImprimenNada) {
    struct Caso {
        QString strAdministracion, strInteresado, strParametro;
    };
    const Caso casos[] = {
        {".5", "0", "COP_ADM"}, {"-1", "0", "COP_ADM"}, {"1", ".5", "COP_INT"},
        {"100", "0", "COP_ADM"}, {"1", "1e1", "COP_INT"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE((k.strAdministracion + "/" + k.strInteresado).toStdString());
        const Corrida c = Correr(Declaracion(1), strUnidad, k.strAdministracion, k.strInteresado);
        EXPECT_EQ(c.r.intCodigoSalida, 1);
        ASSERT_GE(c.codigos.size(), 2);
        EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}));
        EXPECT_TRUE(c.entradas.back().strTexto.contains(k.strParametro)) << c.entradas.back().strTexto.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList()) << "no volume either";
    }
    // 3 administration copies print one, with its labels.
    const Corrida c = Correr(Declaracion(1), strUnidad, "3", "0");
    EXPECT_EQ(c.r.intCodigoSalida, 0);
    EXPECT_EQ(PDFs(),
              (QStringList{"0001 Modelo Z83. Ejemplar Administración.pdf", "0002 Etiquetas Modelo Z83.pdf"}));
}
