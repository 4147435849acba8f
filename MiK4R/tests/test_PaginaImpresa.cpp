// The certificate's page against its picture, in both languages: a certificate with the longest
// value of every box printed by the staged module on the "PDF" printer, read back with poppler's
// tools (pdftotext -bbox), each printed word on the paper of the picture's box for it, whole;
// no caption of the picture touching a box; nothing within 5 mm of the sheet's edge.
#include "ApoyoK4R.h"
#include "../../DLL/GestorImpresion/tests/ApoyoPdf.h"

#include "Carpetas.h"
#include "ClsProcesadorImpresion.h"
#include "LaminaImpresa.h"
#include "TestSupport.h"
#include "clsPDF.h"

#include <QImage>

#include <map>

using namespace ZJTestK4R;
using ZJTest::LaminaImpresa;

namespace {

constexpr double dblMARGEN = 5 * 1440 / 25.4; // 5 mm, twips
constexpr double dblA4_ANCHO = 11906, dblA4_ALTO = 16838;
constexpr double dblCARACTER = 96; // Courier New at 8 points

QRectF rcTwips(const ApoyoPdf::Palabra& w) {
    return QRectF(QPointF(w.xMin * 20, w.yMin * 20), QPointF(w.xMax * 20, w.yMax * 20));
}

// A name of three words, as long as its box.
QString strNombre(const QString& p_strInicio, int p_intLargo) {
    return (p_strInicio + u' ').leftJustified(p_intLargo - 6, u'W') + QStringLiteral(" MIREN");
}

// A certificate with the longest value every box takes: the names and texts as long as their
// fields, every amount as long as a box admits, the years of arrears the year before.
QStringList CertificadoMasLargo(const QString& p_strIdioma) {
    const QString strR01 = "R01K4R2005" + QString("12345678Z") + strNombre("ARANA GOIKOA", 40) + "B48000004" +
                           strNombre("EMPRESA LARGA", 40) + "11111111H" + strNombre("ETXEBERRIA LOPEZ", 40) +
                           "48001" + QString(38, u' ');
    const QString strR04 = "R04" + QString("12345678Z").leftJustified(13) + QString(30, u'L') + "15" +
                           QString(p_strIdioma == "E" ? "IRAILA" : "SEPTIEMBRE").leftJustified(10) + "2006" +
                           QString(38, u' ');
    const QString strR05 = "R05" + p_strIdioma + QString(60, u'P') + QString(36, u' ');
    QStringList l{strR01, strR04, strR05};
    const QString strMaximo = "9999999999999";
    for (int n = 1; n <= 45; ++n) {
        if (n == 28 || n == 31) {
            l << P00FE(n, 2004);
            continue;
        }
        // Boxes 14, 15, 17, 18 ... of each line of pay in kind are under its valuation.
        // Boxes 14 and 15, 17 and 18 ... of each line of pay in kind add up to less than its
        // valuation.
        const bool booIngresoACuenta = n >= 13 && n <= 24 && (n - 13) % 3 != 0;
        l << P00IM(n, booIngresoACuenta ? "4999999999999" : strMaximo);
    }
    for (int n = 46; n <= 49; ++n)
        l << P00TX(n, QString::number(n).leftJustified(40, u'T'));
    return l;
}

// Whether ink touches a box from outside: beyond its line (the ink just around its paper, a few
// pixels thick at most) the paper must run on for two pixels all round.
bool booTocaLaCaja(const LaminaImpresa& p_lamina, const QRect& p_rcPapel, QPoint& p_pt) {
    constexpr int intLINEA = 3, intPAPEL = 2;
    const QRect rcHoja = p_lamina.gris.rect();
    // From a pixel of the box's paper outwards, one step at a time.
    auto booToca = [&](QPoint p, QPoint d) {
        int n = 0;
        p += d;
        while (n < intLINEA && rcHoja.contains(p) && p_lamina.booTinta(p.x(), p.y())) {
            p += d;
            ++n;
        }
        for (int i = 0; i < intPAPEL; ++i, p += d)
            if (rcHoja.contains(p) && p_lamina.booTinta(p.x(), p.y())) {
                p_pt = p;
                return true;
            }
        return false;
    };
    for (int x = p_rcPapel.left(); x <= p_rcPapel.right(); ++x)
        if (booToca({x, p_rcPapel.top()}, {0, -1}) || booToca({x, p_rcPapel.bottom()}, {0, 1})) return true;
    for (int y = p_rcPapel.top(); y <= p_rcPapel.bottom(); ++y)
        if (booToca({p_rcPapel.left(), y}, {-1, 0}) || booToca({p_rcPapel.right(), y}, {1, 0})) return true;
    return false;
}

struct PaginaK4R : ::testing::Test {
    Modulo m;
    QString strPdf = m.dir.filePath("pdf");
    ZJM05_GESIMP::ClsProcesadorImpresion proc;

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(strPdf));
        // The module's pictures beside its definitions, as the program folder holds them.
        ASSERT_TRUE(QDir().mkpath(m.strModulo + "/_WMF"));
        for (const QFileInfo& fi : QDir(kEtapa + "/_WMF").entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName()));
        ASSERT_TRUE(proc.booCargar(kEtapa + "/_PRN/DEF_IMP_K4R.TXT"));
    }
    const ZJM05_GESIMP::clsPagina& Pagina(const QString& p_strIdioma) const {
        return *proc.pPagina(p_strIdioma == "E" ? "1002" : "1001");
    }
    QImage Fondo(const QString& p_strIdioma) const {
        return QImage(Plataforma::strResolverMayusculas(kEtapa + "/_WMF/" + Pagina(p_strIdioma).strFichero));
    }
    // The PDF of the certificate printed by the staged module.
    QString Imprimir(const QString& p_strIdioma) {
        QDir(strPdf).removeRecursively();
        QDir().mkpath(strPdf);
        m.Datos(CertificadoMasLargo(p_strIdioma));
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
        const Plataforma::ResultadoProceso r = m.Ejecutar();
        EXPECT_EQ(r.intCodigoSalida, 0) << Resumen(m.Errores()).join(',').toStdString();
        const QStringList pdfs = QDir(strPdf).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1) << Resumen(m.Errores()).join(',').toStdString();
        return pdfs.isEmpty() ? QString() : QDir(strPdf).filePath(pdfs.first());
    }
};

} // namespace

// Every field's longest value prints whole on the paper of a box of its own that closes around it,
// at least 5 mm from the sheet's edge, and the barcode prints on paper within the same margins.
TEST_F(PaginaK4R, CadaValorSeImprimeEnteroDentroDeSuCaja) {
    for (const QString strIdioma : {"C", "E"}) {
        SCOPED_TRACE(strIdioma.toStdString());
        const QString strPdf = Imprimir(strIdioma);
        ASSERT_FALSE(strPdf.isEmpty());
        const auto palabras = ApoyoPdf::Palabras(strPdf);
        const QImage img = Fondo(strIdioma);
        ASSERT_FALSE(img.isNull());
        const LaminaImpresa lamina(img);
        std::vector<QRect> cajas;
        for (const auto& c : Pagina(strIdioma).Campos()) {
            if (c->strTipo == u"BMP") continue;
            SCOPED_TRACE(c->strDescripcion.toStdString());
            // The words printed within the field's width on its line.
            QRectF rc;
            QStringList textos;
            for (const auto& w : palabras) {
                const QRectF r = rcTwips(w);
                if (std::abs(r.top() - c->lngPy) < 80 && r.left() >= c->lngPx - 20 &&
                    r.left() < c->lngPx + c->lngLongitud * dblCARACTER) {
                    rc = rc.isNull() ? r : rc.united(r);
                    textos << w.strTexto;
                }
            }
            ASSERT_FALSE(textos.isEmpty()) << "every field of this certificate prints";
            EXPECT_GE(rc.left(), dblMARGEN);
            EXPECT_LE(rc.right(), dblA4_ANCHO - dblMARGEN);
            EXPECT_LE(rc.bottom(), dblA4_ALTO - dblMARGEN);
            // An amount prints whole: the largest, with every digit.
            if (c->strTipo == u"IMP") {
                EXPECT_TRUE(textos.join(u' ') == "99.999.999.999,99" ||
                            textos.join(u' ') == "49.999.999.999,99")
                    << textos.join(u' ').toStdString();
            }
            QString strPorQue;
            const QRect rcCaja = lamina.rcCajaCerrada(rc, strPorQue);
            EXPECT_FALSE(rcCaja.isEmpty())
                << textos.join(u' ').toStdString() << ": " << strPorQue.toStdString();
            for (const QRect& otra : cajas)
                EXPECT_FALSE(otra == rcCaja) << "two fields share a box";
            if (!rcCaja.isEmpty()) cajas.push_back(rcCaja);
        }
        EXPECT_EQ(cajas.size(), Pagina(strIdioma).Campos().size() - 1)
            << "a box for each field but the barcode";
        // The barcode, at its own size from its field's corner: on paper, inside the margins.
        const auto imagenes = ApoyoPdf::Imagenes(strPdf);
        ASSERT_EQ(imagenes.size(), 2u) << "the background and the barcode";
        const ApoyoPdf::ImagenPdf& codigo =
            imagenes[0].intAncho == img.width() && imagenes[0].intAlto == img.height() ? imagenes[1]
                                                                                       : imagenes[0];
        for (const auto& c : Pagina(strIdioma).Campos()) {
            if (c->strTipo != u"BMP") continue;
            const QRectF rc(c->lngPx - 20, c->lngPy - 40, codigo.intAncho * 1440.0 / codigo.intPpiX + 40,
                            codigo.intAlto * 1440.0 / codigo.intPpiY + 60);
            QPoint pt;
            EXPECT_FALSE(lamina.booTintaEn(rc, pt)) << "the barcode " << rc.width() << "x" << rc.height()
                                                    << " on ink at pixel " << pt.x() << "," << pt.y();
            EXPECT_GE(rc.left(), dblMARGEN);
            EXPECT_LE(rc.right(), dblA4_ANCHO - dblMARGEN);
            EXPECT_LE(rc.bottom(), dblA4_ALTO - dblMARGEN) << rc.height();
        }
    }
}

// The picture's captions keep clear of its boxes, and its ink keeps 5 mm from the sheet's edge.
TEST_F(PaginaK4R, NingunaEtiquetaTocaUnaCajaNiElBorde) {
    for (const QString strIdioma : {"C", "E"}) {
        SCOPED_TRACE(strIdioma.toStdString());
        const QImage img = Fondo(strIdioma);
        ASSERT_FALSE(img.isNull());
        const LaminaImpresa lamina(img);
        QPoint pt;
        EXPECT_FALSE(lamina.booTintaJuntoAlBorde(dblMARGEN, pt))
            << "ink at pixel " << pt.x() << "," << pt.y();
        for (const auto& c : Pagina(strIdioma).Campos()) {
            if (c->strTipo == u"BMP") continue;
            SCOPED_TRACE(c->strDescripcion.toStdString());
            QString strPorQue;
            const QRect rcCaja = lamina.rcCajaCerrada(
                QRectF(c->lngPx, c->lngPy + 20, c->lngLongitud * dblCARACTER, 140), strPorQue);
            ASSERT_FALSE(rcCaja.isEmpty()) << strPorQue.toStdString();
            QPoint ptToca;
            EXPECT_FALSE(booTocaLaCaja(lamina, rcCaja, ptToca))
                << "ink against the box at pixel " << ptToca.x() << "," << ptToca.y();
        }
    }
}
