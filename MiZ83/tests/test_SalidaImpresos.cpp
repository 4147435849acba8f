// The printed forms of a run, read back from the "PDF" printer's files by independent tools: the
// jobs and pages of each copy, the boxes and postal codes where the form prints them, the labels,
// and the barcode page decoded from its rendering into the declaration's barcode data.
#include "ApoyoSalida.h"

#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <ZXing/ReadBarcode.h>

#include <QProcess>

#include <cmath>
#include <map>

using namespace ZJTestSalida;
using ZJMZ8305::clsDeclaracion;

namespace {

const QString kADMINISTRACION = QStringLiteral("Modelo Z83. Ejemplar Administración");
const QString kINTERESADO = QStringLiteral("Modelo Z83. Ejemplar Interesado");
const QString kETIQUETAS = QStringLiteral("Etiquetas Modelo Z83");

// The PDF files a run should leave: each job's title and pages, numbered as the printer names them.
struct Trabajo {
    QString strTitulo;
    int intPaginas;
};

void ComprobarTrabajos(const Salida& s, const std::vector<Trabajo>& trabajos) {
    QStringList esperados;
    for (size_t i = 0; i < trabajos.size(); ++i)
        esperados
            << QStringLiteral("%1 %2.pdf").arg(i + 1, 4, 10, QLatin1Char('0')).arg(trabajos[i].strTitulo);
    ASSERT_EQ(s.PDFs(), esperados);
    for (size_t i = 0; i < trabajos.size(); ++i) {
        EXPECT_EQ(ApoyoPdf::intPaginas(s.Pdf(static_cast<int>(i))), trabajos[i].intPaginas)
            << esperados[i].toStdString();
        EXPECT_EQ(ApoyoPdf::strCampoInfo(s.Pdf(static_cast<int>(i)), "Title"), trabajos[i].strTitulo);
    }
}

// The top of a field's line in points for its Y in twips, in the 8-point face the forms print in.
double dblArriba(int lngY) {
    return (lngY + 10 + std::nearbyint(161 - 8 * 20 * 2320.0 / 2048.0)) / 20.0;
}

// The word printed at a field's place (Y, X in twips) of a page; empty when none.
QString strEn(const std::vector<ApoyoPdf::Palabra>& palabras, int intPagina, int lngY, int lngX) {
    for (const ApoyoPdf::Palabra& p : palabras)
        if (p.intPagina == intPagina && std::abs(p.yMin - dblArriba(lngY)) < 1.5 &&
            p.xMin > lngX / 20.0 - 1.5 && p.xMin < lngX / 20.0 + 60)
            return p.strTexto;
    return QString();
}

// The barcode blocks of a page, rendered at 300 dots an inch and read by an independent decoder,
// joined by their Macro index and expanded.
QByteArray bytCodigoDePagina(const QString& strPdf, int intPagina, const QString& strCarpeta,
                             int& intBloques) {
    intBloques = 0;
    const QString strBase = strCarpeta + "/pagina";
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", QString::number(intPagina), "-l",
                         QString::number(intPagina), strPdf, strBase});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    const QImage img = QImage(strBase + ".png").convertToFormat(QImage::Format_Grayscale8);
    QFile::remove(strBase + ".png");
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    std::map<int, QByteArray> bloques;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(
             vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true))) {
        if (!r.isValid()) continue;
        bloques[std::max(r.sequenceIndex(), 0)] = QByteArray(reinterpret_cast<const char*>(r.bytes().data()),
                                                             static_cast<qsizetype>(r.bytes().size()));
    }
    intBloques = static_cast<int>(bloques.size());
    QByteArray bytComprimido;
    for (const auto& [i, b] : bloques)
        bytComprimido += b;
    ZJTestRegistros::booEscribir(strCarpeta + "/leido.pk", bytComprimido);
    if (!clsCompresorPkware().bPKWExtract(strCarpeta + "/leido.pk", strCarpeta + "/leido.txt")) return {};
    const QByteArray b = ZJTestRegistros::bytLeer(strCarpeta + "/leido.txt");
    QFile::remove(strCarpeta + "/leido.pk");
    QFile::remove(strCarpeta + "/leido.txt");
    return b;
}

constexpr QFileDevice::Permissions kAjenos =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

} // namespace

TEST(ZJMZ8305Impresos, UnaDeclaracionSinPresentadorYUnDisquete) {
    Salida s;
    s.Declaracion(Perceptores(40));
    bool booCancelado = true;
    ASSERT_TRUE(s.booDisco(booCancelado));
    ASSERT_FALSE(booCancelado);
    const auto lineas = ZJTestRegistros::LineasFichero(s.strUnidad + "/RT2005");
    ASSERT_EQ(lineas.size(), 41);

    ASSERT_TRUE(s.booImpresos(false)) << s.Cajas().join('\n').toStdString();
    EXPECT_TRUE(s.colErrores.booVacia());
    EXPECT_TRUE(s.guion->cajas.empty()) << s.Cajas().join('\n').toStdString();
    ComprobarTrabajos(s, {{kADMINISTRACION, 2}, {kETIQUETAS, 1}});
    const auto palabras = ApoyoPdf::Palabras(s.Pdf(0));
    // The declaration's page, then its barcode page; no submitter page.
    EXPECT_EQ(strEn(palabras, 1, 3600, 1200), "A48000004");
    EXPECT_EQ(strEn(palabras, 1, 2100, 6600), "DECL000000001");
    EXPECT_EQ(strEn(palabras, 1, 2700, 1200), "X") << "individual";
    EXPECT_EQ(strEn(palabras, 1, 1500, 8200), "X") << "administration copy";
    EXPECT_EQ(strEn(palabras, 1, 1500, 10400), "");
    EXPECT_EQ(strEn(palabras, 2, 1500, 1200), "A48000004");
    EXPECT_TRUE(s.strTextoPagina(s.Pdf(0), 2).contains("QVS A1B2C3D4E"));

    // The label: one diskette, the records the diskette holds.
    const auto etiqueta = ApoyoPdf::Palabras(s.Pdf(1));
    EXPECT_EQ(strEn(etiqueta, 1, 2100, 4400), "1/1");
    EXPECT_EQ(strEn(etiqueta, 1, 2100, 1400).toInt(), lineas.size());
    EXPECT_EQ(strEn(etiqueta, 1, 1200, 1400), "A48000004");
    EXPECT_TRUE(s.strTextoPagina(s.Pdf(1), 1).contains("QVS A1B2C3D4E"));

    // The barcode page read back: the control record and then the copy left in the module folder.
    const QString strCopia = s.strModulo + "/QVSPDF.txt";
    const QByteArray bytCopia = ZJTestRegistros::bytLeer(strCopia);
    ASSERT_FALSE(bytCopia.isEmpty());
    EXPECT_EQ(QFileInfo(strCopia).permissions() & kAjenos, QFileDevice::Permissions());
    EXPECT_EQ(bytCopia.count("\r\n"), 41) << "S01 and one S02 per recipient";
    ZJTestRegistros::booEscribir(s.dirSalida.filePath("datos.txt"), bytCopia);
    const QByteArray bytRC = clsPDF().strRegistroControl("A1", s.dirSalida.filePath("datos.txt")).toLatin1();
    int intBloques = 0;
    const QByteArray bytLeido = bytCodigoDePagina(s.Pdf(0), 2, s.dirSalida.path(), intBloques);
    EXPECT_GT(intBloques, 1) << "a Macro sequence";
    EXPECT_LE(intBloques, 8);
    EXPECT_TRUE(bytLeido == bytRC + bytCopia) << bytLeido.left(200).toStdString();

    EXPECT_EQ(s.Temporales(), QStringList()) << "no barcode picture left";
}

TEST(ZJMZ8305Impresos, EjemplaresSegunLasCopias) {
    struct Caso {
        const char *szAdministracion, *szInteresado;
        bool booPresentador;
        std::vector<Trabajo> trabajos;
    };
    const std::vector<Caso> casos = {
        // One administration copy at most.
        {"3", "0", false, {{kADMINISTRACION, 2}, {kETIQUETAS, 1}}},
        {"0", "2", false, {{kINTERESADO, 1}, {kINTERESADO, 1}}},
        {"0", "0", false, {}},
        // Submitter page, and per declaration its page and barcode page; the interested copy
        // without barcodes.
        {"1", "1", true, {{kADMINISTRACION, 5}, {kETIQUETAS, 1}, {kINTERESADO, 3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szAdministracion) + "/" + c.szInteresado);
        Salida s;
        s.Copias(c.szAdministracion, c.szInteresado, s.strUnidad);
        if (c.booPresentador) s.CargarPresentador();
        s.Declaracion(Perceptores(1));
        if (c.booPresentador) s.Declaracion(Perceptores(2, 11));
        bool booCancelado = true;
        ASSERT_TRUE(s.booDisco(booCancelado));
        ASSERT_TRUE(s.booImpresos(c.booPresentador)) << s.Cajas().join('\n').toStdString();
        EXPECT_TRUE(s.guion->cajas.empty()) << s.Cajas().join('\n').toStdString();
        ComprobarTrabajos(s, c.trabajos);
        for (int i = 0; i < static_cast<int>(c.trabajos.size()); ++i) {
            const auto imagenes = ApoyoPdf::Imagenes(s.Pdf(i));
            const auto palabras = ApoyoPdf::Palabras(s.Pdf(i));
            for (int p = 1; p <= c.trabajos[i].intPaginas; ++p) {
                if (c.trabajos[i].strTitulo == kINTERESADO) {
                    EXPECT_EQ(ApoyoPdf::intImagenesPagina(imagenes, p), 1)
                        << "only the background, page " << p;
                    EXPECT_EQ(strEn(palabras, p, 1500, 10400), "X") << "interested party's copy";
                    EXPECT_EQ(strEn(palabras, p, 1500, 8200), "");
                }
            }
        }
        if (c.booPresentador) {
            const auto palabras = ApoyoPdf::Palabras(s.Pdf(0));
            EXPECT_EQ(strEn(palabras, 1, 3300, 1200), "12345678Z") << "the submitter's page first";
            EXPECT_EQ(strEn(palabras, 1, 2700, 1200), "X") << "collective: submitter";
            EXPECT_EQ(strEn(palabras, 2, 2700, 4200), "X") << "collective: withholder";
            EXPECT_EQ(strEn(palabras, 2, 2700, 1200), "") << "not individual";
            EXPECT_EQ(strEn(palabras, 1, 4500, 6600), "VIZCAYA") << "the province's name";
            // The submitter's totals are the declarations' sums.
            EXPECT_FALSE(strEn(palabras, 1, 7500, 8000).isEmpty());
            const auto etiqueta = ApoyoPdf::Palabras(s.Pdf(1));
            EXPECT_EQ(strEn(etiqueta, 1, 1200, 1400), "12345678Z");
            EXPECT_EQ(strEn(etiqueta, 1, 2100, 1400).toInt(),
                      ZJTestRegistros::LineasFichero(s.strUnidad + "/RT2005").size());
        }
        EXPECT_EQ(s.Temporales(), QStringList());
    }
}

TEST(ZJMZ8305Impresos, CancelarAhorraLosEjemplaresDelInteresado) {
    // Cancelled in the progress window: the submission still made whole, the further copies spared.
    Salida s;
    s.Copias("1", "3", s.strUnidad);
    s.Declaracion(Perceptores(1));
    bool booCancelado = true;
    ASSERT_TRUE(s.booDisco(booCancelado));
    s.prog.Cancelar();
    ASSERT_TRUE(s.booImpresos(false)) << s.Cajas().join('\n').toStdString();
    ComprobarTrabajos(s, {{kADMINISTRACION, 2}, {kETIQUETAS, 1}});
    EXPECT_EQ(s.Temporales(), QStringList());
}

TEST(ZJMZ8305Impresos, CasillasDeComplementariaYSustitutiva) {
    struct Caso {
        const char *szComplementaria, *szSustitutiva;
        QString strComp, strSust;
    };
    const Caso casos[] = {
        {"c", " ", "X", ""},
        {"C", "S", "", "X"},
        {" ", "s", "", "X"},
        {" ", " ", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szComplementaria) + "/" + c.szSustitutiva);
        Salida s;
        s.Copias("0", "1", s.strUnidad);
        const auto dec = s.Declaracion(Perceptores(1));
        s.Poner(s.Registro(*dec, "RETENEDOR"), "RETENEDOR", "COMPLEMENTARIA", QString(c.szComplementaria));
        s.Poner(s.Registro(*dec, "RETENEDOR"), "RETENEDOR", "SUSTITUTIVA", QString(c.szSustitutiva));
        ASSERT_TRUE(s.booImpresos(false));
        const auto palabras = ApoyoPdf::Palabras(s.Pdf(0));
        EXPECT_EQ(strEn(palabras, 1, 3000, 1200), c.strComp);
        EXPECT_EQ(strEn(palabras, 1, 3000, 4200), c.strSust);
    }
}

TEST(ZJMZ8305Impresos, CodigosPostalesImpresos) {
    struct Caso {
        int32_t lngProvincia, lngMunicipio, lngCPPresentador;
        QString strRetenedor, strPresentador;
    };
    const Caso casos[] = {
        {7, 40, 1001, "07040", "01001"},
        {48, 20, 48001, "48020", "48001"},
        {0, 20, 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strRetenedor.toStdString());
        {
            // The forms' "CP_IMP": the submitter's postal code, the withholder's province and town.
            Salida s;
            s.Copias("0", "1", s.strUnidad);
            s.CargarPresentador();
            const auto dec = s.Declaracion(Perceptores(1));
            const auto ret = s.Registro(*dec, "RETENEDOR");
            s.Poner(ret, "RETENEDOR", "PROVINCIA_COD", c.lngProvincia);
            s.Poner(ret, "RETENEDOR", "MUNICIPIO_COD", c.lngMunicipio);
            s.Poner(s.Presentador(), "PRESENTADOR", "CP", c.lngCPPresentador);
            ASSERT_TRUE(s.booImpresos(true));
            const auto palabras = ApoyoPdf::Palabras(s.Pdf(0));
            EXPECT_EQ(strEn(palabras, 1, 4500, 10200), c.strPresentador);
            EXPECT_EQ(strEn(palabras, 2, 4800, 10200), c.strRetenedor);
        }
        {
            // The label of a run without a submitter, printed after the forms: the withholder's
            // own postal code (48005), never the form's province and town.
            Salida s;
            const auto dec = s.Declaracion(Perceptores(1));
            const auto ret = s.Registro(*dec, "RETENEDOR");
            s.Poner(ret, "RETENEDOR", "PROVINCIA_COD", c.lngProvincia);
            s.Poner(ret, "RETENEDOR", "MUNICIPIO_COD", c.lngMunicipio);
            bool booCancelado = true;
            ASSERT_TRUE(s.booDisco(booCancelado));
            ASSERT_TRUE(s.booImpresos(false)) << s.Cajas().join('\n').toStdString();
            ComprobarTrabajos(s, {{kADMINISTRACION, 2}, {kETIQUETAS, 1}});
            EXPECT_EQ(strEn(ApoyoPdf::Palabras(s.Pdf(0)), 1, 4800, 10200), c.strRetenedor);
            const QString strEtiqueta = Salida::strTextoPagina(s.Pdf(1), 1);
            EXPECT_TRUE(strEtiqueta.contains(",48005,")) << strEtiqueta.toStdString();
            if (!c.strRetenedor.isEmpty()) {
                EXPECT_FALSE(strEtiqueta.contains(c.strRetenedor)) << strEtiqueta.toStdString();
            }
        }
    }
}

TEST(ZJMZ8305Impresos, SinDisquetesNoHayEtiquetas) {
    Salida s;
    s.Declaracion(Perceptores(1));
    ASSERT_TRUE(s.booImpresos(false));
    ComprobarTrabajos(s, {{kADMINISTRACION, 2}});
}

TEST(ZJMZ8305Impresos, UnaDeclaracionDemasiadoGrandeParaSusCodigos) {
    Salida s;
    s.Declaracion(Perceptores(1));
    // Hundreds of recipients with names of their own compress to far more than eight blocks hold.
    s.Declaracion(Perceptores(700));
    // Refused before any output: the diskette step never starts, nothing prints.
    QString strMotivo;
    EXPECT_FALSE(s.booPreparar(strMotivo));
    EXPECT_TRUE(strMotivo.isEmpty()) << "the entry says it";
    ASSERT_EQ(ZJTestRegistros::Codigos(s.colErrores), QStringList{"993"});
    const auto e = s.colErrores.Item(1).colValor();
    EXPECT_EQ(e->Item("TIPO").strValor(), "GRV");
    EXPECT_EQ(e->Item("REFERENCIA").strValor(), "DECL000000002");
    EXPECT_EQ(e->Item("CORRELATIVO").intValor(), 2);
    EXPECT_EQ(e->Item("DESCRIPCION").strValor(),
              "La declaración es demasiado grande para sus códigos de barras: preséntela en un fichero de "
              "Internet");
    EXPECT_FALSE(s.booImpresos(false));
    EXPECT_EQ(s.PDFs(), QStringList());
    EXPECT_EQ(s.Temporales(), QStringList()) << "the pictures of the declaration that fitted go too";
}
