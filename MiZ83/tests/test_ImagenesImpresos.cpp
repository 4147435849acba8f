// The staged form pictures of the module against its print definition: every page's picture is
// an A4 sheet at its own resolution, and every field prints inside a box drawn on it. Where a
// field prints is read back from a test print on the "PDF" printer (pdftotext -bbox), and the box
// is found on the picture's pixels: the white area around the printed field, bounded by ink, must
// hold the whole field and end close around it.
#include "ApoyoModulo.h"

#include "Carpetas.h"
#include "LaminaImpresa.h"
#include "ClsProcesadorImpresion.h"
#include "clsCampoImpresion.h"
#include "clsPDF.h"
#include "clsPagina.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

using ZJTestModulo::kEtapa;

namespace {

constexpr double dblTWIPS_PULGADA = 1440.0;
constexpr double dblA4_ANCHO = 11906.0, dblA4_ALTO = 16838.0;
// How far a box may reach beyond what prints in it: a field's box hugs it, a barcode block's
// cell leaves room for its caption.
constexpr double dblHOLGURA_TEXTO = 200.0, dblHOLGURA_BLOQUE = 600.0;

QString strSalida(const QString& p_strPrograma, const QStringList& p_lstArgumentos) {
    QProcess p;
    p.start(p_strPrograma, p_lstArgumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << p_strPrograma.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Definicion {
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    std::vector<const ZJM05_GESIMP::clsPagina*> paginas;
    Definicion() {
        EXPECT_TRUE(proc.booCargar(kEtapa + "/_PRN/DEF_IMP.TXT"));
        for (int16_t i = 1; i <= proc.lngNumPaginas(); ++i)
            paginas.push_back(proc.pPagina(proc.strCodigoPagina(i)));
    }
};

// The staged picture a page names, found as the module finds it (letter case aside).
QString strFondo(const ZJM05_GESIMP::clsPagina& p_Pagina) {
    return Plataforma::strResolverMayusculas(kEtapa + "/_WMF/" + p_Pagina.strFichero);
}

double dblPpp(const QImage& p_img) {
    return p_img.dotsPerMeterX() * 0.0254;
}

using Lamina = ZJTest::LaminaImpresa;

struct Palabra {
    QString strTexto;
    QRectF rcTwips;
};

// The words of a one-page PDF with their boxes, in twips from the sheet's corner.
std::vector<Palabra> Palabras(const QString& p_strPdf) {
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Palabra> v;
    for (auto it = re.globalMatch(strSalida("pdftotext", {"-bbox", p_strPdf, "-"})); it.hasNext();) {
        const auto m = it.next();
        // Points to twips.
        v.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20),
                                   QPointF(m.captured(3).toDouble() * 20, m.captured(4).toDouble() * 20))});
    }
    return v;
}

// The words a test print of the page gives (each field prints its counter and X's), and the
// pictures of the PDF (pdfimages -list, without its two heading lines).
struct PruebaImpresa {
    std::vector<Palabra> palabras;
    QStringList lstImagenes;
};

PruebaImpresa Imprimir(ZJM05_GESIMP::ClsProcesadorImpresion& p_proc, const QString& p_strPagina) {
    QTemporaryDir dirPdf;
    p_proc.strImpresora("PDF");
    p_proc.strRutaArchivo(kEtapa + "/_WMF");
    p_proc.Impresora().CarpetaPDF(dirPdf.path());
    EXPECT_TRUE(p_proc.booInicializarImpresora());
    p_proc.ImprimirDePrueba(p_strPagina);
    const QStringList pdfs = QDir(dirPdf.path()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 1) << p_strPagina.toStdString();
    if (pdfs.size() != 1) return {};
    const QString strPdf = dirPdf.filePath(pdfs.at(0));
    EXPECT_TRUE(strSalida("pdfinfo", {strPdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    return {Palabras(strPdf),
            strSalida("pdfimages", {"-list", strPdf}).split('\n', Qt::SkipEmptyParts).mid(2)};
}

// The largest picture the barcode builder makes for one block, in twips.
QSizeF szMayorBloque() {
    QTemporaryDir dir;
    QFile f(dir.filePath("datos.txt"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Letters that compress little: several blocks, the first ones full.
    QRandomGenerator azar(48);
    QByteArray bytDatos;
    for (int i = 0; i < 3000; ++i)
        bytDatos.append(static_cast<char>('A' + azar.bounded(26)));
    f.write(bytDatos);
    f.close();
    clsPDF pdf;
    pdf.setBooBorrarBMPsCreados(true);
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setIntFormato(58);
    pdf.setStrNF_Origen(f.fileName());
    bool booRC = true;
    EXPECT_TRUE(pdf.booGenerar(booRC));
    EXPECT_GE(pdf.intNum_Bloques(), 2);
    QSizeF sz;
    for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
        const QImage img(pdf.strNF_Bloque(i));
        EXPECT_FALSE(img.isNull());
        sz = sz.expandedTo(QSizeF(img.width(), img.height()) * dblTWIPS_PULGADA / dblPpp(img));
    }
    pdf.Borrar();
    return sz;
}

} // namespace

TEST(ImagenesImpresos, CadaPaginaTieneSuFondoA4ConSuResolucion) {
    Definicion d;
    ASSERT_FALSE(d.paginas.empty());
    for (const auto* p : d.paginas) {
        SCOPED_TRACE(p->strCodigo.toStdString());
        ASSERT_FALSE(p->strFichero.isEmpty());
        const QString strRuta = strFondo(*p);
        ASSERT_TRUE(QFileInfo(strRuta).isFile()) << strRuta.toStdString();
        QImageReader lector(strRuta);
        const QByteArray bytFormato = lector.format();
        EXPECT_TRUE(bytFormato == "png" || bytFormato == "bmp") << bytFormato.toStdString();
        const QImage img = lector.read();
        ASSERT_FALSE(img.isNull()) << lector.errorString().toStdString();
        const double ppp = dblPpp(img);
        ASSERT_GE(ppp, 96.0);
        EXPECT_NEAR(img.width() * dblTWIPS_PULGADA / ppp, dblA4_ANCHO, dblA4_ANCHO * 0.005);
        EXPECT_NEAR(img.height() * dblTWIPS_PULGADA / ppp, dblA4_ALTO, dblA4_ALTO * 0.005);
        EXPECT_NEAR(img.dotsPerMeterX(), img.dotsPerMeterY(), 1);
    }
}

// One test page of each form on the "PDF" printer: the background once, and every field's text
// inside a box of that background.
TEST(ImagenesImpresos, CadaCampoSeImprimeDentroDeUnaCajaDeSuFondo) {
    Definicion d;
    for (const auto* p : d.paginas) {
        SCOPED_TRACE(p->strCodigo.toStdString());
        const QImage img(strFondo(*p));
        ASSERT_FALSE(img.isNull());
        const Lamina lamina(img);
        const PruebaImpresa prueba = Imprimir(d.proc, p->strCodigo);
        ASSERT_EQ(prueba.lstImagenes.size(), 1) << prueba.lstImagenes.join('\n').toStdString();
        const QStringList c = prueba.lstImagenes.at(0).split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(c.size(), 5);
        EXPECT_EQ(c.at(3).toInt(), img.width());
        EXPECT_EQ(c.at(4).toInt(), img.height());
        int intTextos = 0;
        for (const auto& campo : p->Campos()) {
            if (campo->strTipo == u"BMP") continue;
            ++intTextos;
            SCOPED_TRACE(campo->strPropiedad.toStdString());
            // The word printed from the field's corner.
            const Palabra* pPalabra = nullptr;
            for (const Palabra& w : prueba.palabras)
                if (std::abs(w.rcTwips.left() - campo->lngPx) < 40 && w.rcTwips.top() > campo->lngPy - 100 &&
                    w.rcTwips.top() < campo->lngPy + 150)
                    pPalabra = &w;
            ASSERT_NE(pPalabra, nullptr) << "no text printed at " << campo->lngPx << "," << campo->lngPy;
            EXPECT_EQ(pPalabra->strTexto.size(), campo->lngLongitud) << pPalabra->strTexto.toStdString();
            QString strPorQue;
            EXPECT_FALSE(lamina.rcCaja(pPalabra->rcTwips, dblHOLGURA_TEXTO, strPorQue).isEmpty())
                << strPorQue.toStdString();
        }
        EXPECT_GT(intTextos, 0);
    }
}

TEST(ImagenesImpresos, CadaBloqueDeCodigoDeBarrasCabeEnSuCelda) {
    Definicion d;
    const QSizeF szBloque = szMayorBloque();
    ASSERT_GT(szBloque.width(), 0);
    int intBloques = 0;
    for (const auto* p : d.paginas) {
        const QImage img(strFondo(*p));
        const Lamina lamina(img);
        std::vector<QRect> celdas;
        for (const auto& campo : p->Campos()) {
            if (campo->strTipo != u"BMP") continue;
            SCOPED_TRACE((p->strCodigo + " " + campo->strPropiedad).toStdString());
            ++intBloques;
            // The picture hangs from the field's line: its corner within a few twips of it.
            const QRectF rc(campo->lngPx - 20, campo->lngPy - 20, szBloque.width() + 40,
                            szBloque.height() + 40);
            QString strPorQue;
            const QRect rcCelda = lamina.rcCaja(rc, dblHOLGURA_BLOQUE, strPorQue);
            EXPECT_FALSE(rcCelda.isEmpty()) << strPorQue.toStdString();
            for (const QRect& otra : celdas)
                EXPECT_FALSE(otra.intersects(rcCelda)) << "two blocks share a cell";
            celdas.push_back(rcCelda);
        }
    }
    EXPECT_EQ(intBloques, 8) << "room for eight blocks";
}

TEST(ImagenesImpresos, BorradorEIconoDelModulo) {
    QImageReader borrador(Plataforma::strResolverMayusculas(kEtapa + "/_WMF/QXZ83BOR.BMP"));
    EXPECT_EQ(borrador.format(), "bmp");
    const QImage imgBorrador = borrador.read();
    ASSERT_FALSE(imgBorrador.isNull()) << borrador.errorString().toStdString();
    const Lamina lamina(imgBorrador);
    int intTinta = 0, intMasOscuro = 255;
    for (int y = 0; y < lamina.gris.height(); ++y)
        for (int x = 0; x < lamina.gris.width(); ++x) {
            const int g = lamina.gris.constScanLine(y)[x];
            intTinta += g < 255;
            intMasOscuro = std::min(intMasOscuro, g);
        }
    EXPECT_GT(intTinta, 0) << "the stamp prints something";
    // The stamp is laid over the form's captions (its white lets them through): black text under its
    // darkest grey keeps the 7:1 contrast that the web accessibility guidelines ask of small text.
    const double c = intMasOscuro / 255.0;
    const double dblLuminancia = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    EXPECT_GE((dblLuminancia + 0.05) / 0.05, 7.0) << "darkest grey of the stamp " << intMasOscuro;
    // The printer ANDs the stamp with the form at the stamp's resolution: a coarser stamp would
    // resample the form under it and lose its thin lines and small captions.
    Definicion d;
    for (const auto* p : d.paginas)
        EXPECT_NEAR(dblPpp(imgBorrador), dblPpp(QImage(strFondo(*p))), 0.5) << p->strCodigo.toStdString();

    const QString strIcono = kEtapa + "/qvs.ico";
    QImageReader icono(strIcono);
    EXPECT_EQ(icono.format(), "ico");
    EXPECT_FALSE(icono.read().isNull()) << icono.errorString().toStdString();
    EXPECT_FALSE(QIcon(strIcono).availableSizes().isEmpty());
}
