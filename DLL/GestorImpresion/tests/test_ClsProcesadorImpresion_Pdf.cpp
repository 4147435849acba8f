// Printing on the "PDF" printer, read back with poppler's tools: where a field lands, its
// alignment and font, the job's title and pages, the vital rule, listings, annex and test pages,
// the draft stamp, pictures at their own size, unknown pages, missing values, a page that cannot
// be made and the choice of printer.
#include "ApoyoPdf.h"
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace ZJM05_GESIMP;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Liberation Mono, the face "Courier New" prints with: a line is 2320/2048 of the size (its
// ascent and descent), a character 1229/2048.
constexpr double dblLINEA_EM = 2320.0 / 2048.0;
constexpr double dblCARACTER_EM = 1229.0 / 2048.0;

// The top of a field's line in points, by the baseline rule: Y + 10 + (161 − the line's height
// in twips), rounded.
double dblArribaPuntos(int lngY, double dblPuntos) {
    const double dblAlto = dblPuntos * 20 * dblLINEA_EM;
    return (lngY + 10 + std::nearbyint(161 - dblAlto)) / 20.0;
}

Coleccion Mac(std::initializer_list<std::pair<int, const char*>> valores) {
    Coleccion c;
    for (const auto& [n, s] : valores)
        c.booAgregar(Variante(QString::fromUtf8(s)), QStringLiteral("K_%1").arg(n));
    return c;
}

void GuardarImagen(const QString& strRuta, int w, int h, const QColor& color, int intDpi,
                   const char* formato) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    const int dpm = static_cast<int>(std::lround(intDpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    ASSERT_TRUE(img.save(strRuta, formato));
}

class ImpresionPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Pruebas"));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("_WMF")));
        // On disk in small letters; the definition names it in capitals.
        GuardarImagen(dir.filePath(QStringLiteral("_WMF/fondo.png")), 400, 400, QColor(200, 100, 50), 96,
                      "PNG");
        ASSERT_TRUE(proc.booCargar(QStringLiteral(ZJ_TEST_DATA "/FORMULARIOS.TXT")));
        proc.strRutaArchivo(dir.filePath(QStringLiteral("_WMF")));
        proc.strImpresora(QStringLiteral("pdf"));
        ASSERT_TRUE(proc.booInicializarImpresora());
        ASSERT_EQ(proc.Impresora().strActual(), QStringLiteral("PDF"));
    }
    // Ends the job; the PDF it made.
    QString Terminar() {
        proc.FinalizarDocumento();
        return proc.Impresora().strFicheroPDF();
    }
    QStringList FicherosPdf() const { return QDir(strCarpetaPdf).entryList(QDir::Files); }
    Coleccion Formulario() const { return Mac({{5, "123456789"}, {6, "12,50"}, {7, "12,50"}, {8, "abcd"}}); }

    QTemporaryDir dir;
    QString strCarpetaPdf = dir.filePath(QStringLiteral("pdf"));
    ZJTest::Entorno carpeta{"ZJ_CARPETA_PDF", strCarpetaPdf.toUtf8()};
    ZJTest::Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    Plataforma::GuionDialogosActivo guion;
    ClsProcesadorImpresion proc;
};

} // namespace

// A program that never set its title gets none back after a page: a title once set, even to the
// program's name, would end every caption of its windows from then on.
TEST_F(ImpresionPdf, ElTituloNuncaPuestoVuelveSinPoner) {
    QGuiApplication::setApplicationDisplayName(QCoreApplication::applicationName());
    proc.ImprimirPagina(Formulario(), QStringLiteral("F1"), QStringLiteral("Modelo de prueba"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString());
    EXPECT_EQ(QFileInfo(Terminar()).fileName(), "0001 Modelo de prueba.pdf");
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ImpresionPdf, SitioAlineacionFuenteYTituloDelTrabajo) {
    proc.ImprimirPagina(Formulario(), QStringLiteral("F1"), QStringLiteral("Modelo de prueba"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Pruebas") << "the title is given back";
    proc.ImprimirPagina(Formulario(), QStringLiteral("F1"), QStringLiteral("Otro nombre"));
    const QString pdf = Terminar();
    EXPECT_TRUE(guion->cajas.empty()) << guion->cajas[0].strTexto.toStdString();
    EXPECT_EQ(FicherosPdf(), QStringList{"0001 Modelo de prueba.pdf"}) << "named by its first page";
    EXPECT_EQ(ApoyoPdf::strCampoInfo(pdf, "Title"), "Modelo de prueba");
    EXPECT_EQ(ApoyoPdf::intPaginas(pdf), 2) << "the break after the last page adds no sheet";
    EXPECT_EQ(proc.Impresora().lngPaginasUltimoTrabajo(), 2);
    EXPECT_TRUE(ApoyoPdf::strCampoInfo(pdf, "Page size").contains("(A4)"));

    const auto palabras = ApoyoPdf::Palabras(pdf);
    const double dblCaracter = 8 * dblCARACTER_EM;
    const ApoyoPdf::Palabra* p = ApoyoPdf::pPalabra(palabras, "123456789");
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->xMin, 40.0, 0.05) << "X 800 twips from the paper's corner";
    EXPECT_NEAR(p->yMin, dblArribaPuntos(1200, 8), 0.5);
    struct Caso {
        int y;
        const char* texto;
        int blancos;
    };
    // Right-aligned in 8, a letter the table lacks, centred in 10.
    for (const Caso& c : {Caso{2000, "12,50", 3}, Caso{2400, "12,50", 0}, Caso{2800, "abcd", 3}}) {
        const ApoyoPdf::Palabra* w = nullptr;
        for (const auto& x : palabras)
            if (x.intPagina == 1 && x.strTexto == c.texto && std::abs(x.yMin - dblArribaPuntos(c.y, 8)) < 0.5)
                w = &x;
        ASSERT_NE(w, nullptr) << c.y;
        EXPECT_NEAR(w->xMin, 40.0 + c.blancos * dblCaracter, 0.05) << c.y;
    }
    EXPECT_EQ(ApoyoPdf::Fuentes(pdf), QStringList{"LiberationMono"});
}

TEST_F(ImpresionPdf, TamañoConComaOPuntoYFuenteQueNoHay) {
    struct Caso {
        const char* fuente;
        const char* tamaño;
        const char* esperada;
        double puntos;
    };
    const Caso casos[] = {
        {"COURIER NEW", "8,5", "LiberationMono", 8.5},
        {"Courier New", "8.5", "LiberationMono", 8.5},
        {"FUENTE QUE NO EXISTE", "12", "LiberationMono", 12}, // "COURIER" at the size asked
        {"DejaVu Sans", "10", "DejaVuSans", 10},              // a font the system has prints as itself
    };
    for (const Caso& c : casos) {
        proc.TipoLetra(c.fuente);
        proc.TamañoLetra(c.tamaño);
        proc.ImprimirPagina(Formulario(), QStringLiteral("F1"), QString::fromUtf8(c.fuente));
        const QString pdf = Terminar();
        EXPECT_EQ(ApoyoPdf::Fuentes(pdf), QStringList{c.esperada}) << c.fuente;
        const ApoyoPdf::Palabra* p = ApoyoPdf::pPalabra(ApoyoPdf::Palabras(pdf), "123456789");
        ASSERT_NE(p, nullptr) << c.fuente;
        if (QString::fromUtf8(c.esperada) == "LiberationMono") {
            EXPECT_NEAR(p->yMax - p->yMin, c.puntos * dblLINEA_EM, 0.05) << c.fuente;
        }
    }
}

TEST_F(ImpresionPdf, LaReglaVitalDecideQuePaginasSalen) {
    const Coleccion vacia = Mac({{5, ""}, {6, ""}, {7, ""}, {8, ""}});
    proc.ImprimirPagina(vacia, "F1", "Vital");                                // a vital page, empty
    proc.ImprimirPagina(Mac({{1, ""}, {2, "OTRO"}}), "NV", "Vital");          // no vital value
    proc.ImprimirPagina(Mac({{1, "   "}, {2, "OTRO"}}), "NV", "Vital");       // blanks only
    proc.ImprimirPagina(Mac({{1, "VITAL"}, {2, "OTRO"}}), "NV", "Vital");     // a vital value
    proc.ImprimirPagina(Mac({{1, ""}, {2, "SIEMPRE"}}), "nv", "Vital", true); // always
    // The pages the job made, those left out not among them: the file's own count.
    EXPECT_EQ(proc.lngPaginasHechas(), 3);
    const QString pdf = Terminar();
    EXPECT_EQ(proc.lngPaginasHechas(), 0) << "a new job counts anew";
    EXPECT_TRUE(guion->cajas.empty());
    ASSERT_EQ(ApoyoPdf::intPaginas(pdf), 3);
    const auto palabras = ApoyoPdf::Palabras(pdf);
    EXPECT_TRUE(ApoyoPdf::TextosPagina(palabras, 1).isEmpty());
    EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, 2), QStringList({"VITAL", "OTRO"}));
    EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, 3), QStringList({"SIEMPRE"}));
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(ApoyoPdf::Imagenes(pdf), 1), 1) << "its background";
}

TEST_F(ImpresionPdf, ListadosDeFilasPorPagina) {
    auto filas = [](int n) {
        Coleccion lista;
        for (int i = 1; i <= n; ++i) {
            auto fila = Coleccion::Nueva();
            fila->booAgregar(Variante(QStringLiteral("FILA%1").arg(i, 2, 10, QChar(u'0'))), "K_2");
            lista.booAgregar(Variante(fila));
        }
        return lista;
    };
    const Coleccion cabecera = Mac({{1, "CABECERA"}, {2, "COMUN"}});
    struct Caso {
        int filas, maximo;
        std::vector<int> porPagina;
    };
    for (const Caso& c : {Caso{5, 2, {2, 2, 1}}, Caso{20, 15, {15, 5}}, Caso{4, 2, {2, 2}}}) {
        Coleccion lista = filas(c.filas);
        proc.MAC_ImprimirListado(cabecera, lista, "L", c.maximo, "Listado", 200);
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Pruebas");
        EXPECT_TRUE(lista.booVacia());
        const QString pdf = Terminar();
        ASSERT_EQ(ApoyoPdf::intPaginas(pdf), static_cast<int>(c.porPagina.size()))
            << c.filas << "/" << c.maximo;
        const auto palabras = ApoyoPdf::Palabras(pdf);
        int lngFila = 0;
        for (size_t pag = 1; pag <= c.porPagina.size(); ++pag) {
            QStringList esperado{"CABECERA"};
            for (int i = 0; i < c.porPagina[pag - 1]; ++i)
                esperado << QStringLiteral("FILA%1").arg(++lngFila, 2, 10, QChar(u'0'));
            EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, static_cast<int>(pag)), esperado)
                << c.filas << " page " << pag;
        }
        if (c.filas == 20) {
            // Row 3 stands 400 twips below row 1; on the next page the rows start again at the top.
            EXPECT_NEAR(ApoyoPdf::pPalabra(palabras, "FILA03", 1)->yMin, dblArribaPuntos(1600, 8), 0.5);
            EXPECT_NEAR(ApoyoPdf::pPalabra(palabras, "FILA16", 2)->yMin, dblArribaPuntos(1200, 8), 0.5);
        }
    }
    // Another row distance.
    Coleccion lista = filas(2);
    proc.MAC_ImprimirListado(cabecera, lista, "L", 18, "Listado", 300);
    EXPECT_NEAR(ApoyoPdf::pPalabra(ApoyoPdf::Palabras(Terminar()), "FILA02")->yMin, dblArribaPuntos(1500, 8),
                0.5);
    // No rows, no page: not even the page's own fields, and no file.
    const int lngAntes = FicherosPdf().size();
    Coleccion ninguna;
    proc.MAC_ImprimirListado(cabecera, ninguna, "L", 15, "Listado");
    proc.FinalizarDocumento();
    EXPECT_EQ(FicherosPdf().size(), lngAntes);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ImpresionPdf, AnexoYPaginaDePrueba) {
    auto item = [](int x, int y, const char* alin, const char* valor, int lon) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(x), "K_PX");
        c->booAgregar(Variante(y), "K_PY");
        c->booAgregar(Variante(alin), "K_ALIN");
        c->booAgregar(Variante(valor), "K_VALOR");
        c->booAgregar(Variante(lon), "K_LON");
        c->booAgregar(Variante("T"), "K_TIP");
        return Variante(c);
    };
    Coleccion anexo;
    anexo.booAgregar(item(800, 1000, "I", "ANEXO1", 10));
    anexo.booAgregar(item(800, 1400, "I", "ANEXO2", 10));
    anexo.booAgregar(item(3000, 1000, "D", "ANEXO3", 10));
    proc.COL_ImprimirAnexo(anexo, "A");
    EXPECT_TRUE(anexo.booVacia());
    Coleccion vacio;
    proc.COL_ImprimirAnexo(vacio, "A");
    const QString pdf = Terminar();
    ASSERT_EQ(ApoyoPdf::intPaginas(pdf), 2);
    const auto palabras = ApoyoPdf::Palabras(pdf);
    EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, 1).size(), 3);
    EXPECT_TRUE(ApoyoPdf::strTextoEnOrden(pdf).startsWith("ANEXO1 ANEXO2 ANEXO3"))
        << "in the collection's order";
    EXPECT_NEAR(ApoyoPdf::pPalabra(palabras, "ANEXO3")->xMin, 150 + 4 * 8 * dblCARACTER_EM, 0.05);
    EXPECT_TRUE(ApoyoPdf::TextosPagina(palabras, 2).isEmpty()) << "only the background";
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(ApoyoPdf::Imagenes(pdf), 2), 1);

    // The test page ends its own job.
    proc.ImprimirDePrueba("f1");
    EXPECT_FALSE(proc.Impresora().booTrabajoAbierto());
    const QString prueba = proc.Impresora().strFicheroPDF();
    ASSERT_NE(prueba, pdf);
    const auto textos = ApoyoPdf::Palabras(prueba);
    EXPECT_EQ(ApoyoPdf::TextosPagina(textos, 1),
              QStringList({"5XXXXXXXX", "6XXXXXXX", "7XXXXXXX", "8XXXXXXXXX"}));
    EXPECT_NEAR(ApoyoPdf::pPalabra(textos, "5XXXXXXXX")->xMin, 40, 0.05);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ImpresionPdf, SelloDeBorradorEnCadaClaseDePagina) {
    // Without a draft picture: no stamp, no text.
    proc.strBorradorWMF("   ");
    proc.ImprimirPagina(Formulario(), "F1", "Sin borrador");
    const QString sin = Terminar();
    EXPECT_EQ(ApoyoPdf::Imagenes(sin).size(), 1u);
    EXPECT_FALSE(ApoyoPdf::TextosPagina(ApoyoPdf::Palabras(sin), 1).contains("Ejemplar"));

    // The stamp: its top half black, its bottom half white, 1500 twips square.
    QImage sello(100, 100, QImage::Format_RGB32);
    sello.fill(Qt::white);
    QPainter(&sello).fillRect(0, 0, 100, 50, Qt::black);
    sello.setDotsPerMeterX(3780);
    sello.setDotsPerMeterY(3780);
    ASSERT_TRUE(sello.save(dir.filePath("_WMF/borrador.bmp"), "BMP"));
    proc.strBorradorWMF(dir.filePath("_WMF/BORRADOR.BMP"));
    proc.ImprimirPagina(Formulario(), "F1", "Borrador");
    Coleccion lista;
    auto fila = Coleccion::Nueva();
    fila->booAgregar(Variante("FILA"), "K_2");
    lista.booAgregar(Variante(fila));
    proc.MAC_ImprimirListado(Mac({{1, "CABECERA"}}), lista, "L", 5, "Borrador");
    Coleccion anexo;
    proc.COL_ImprimirAnexo(anexo, "A");
    const QString pdf = Terminar();
    proc.ImprimirDePrueba("F1");
    const QString prueba = proc.Impresora().strFicheroPDF();
    EXPECT_TRUE(guion->cajas.empty());

    const auto imagenes = ApoyoPdf::Imagenes(pdf);
    std::set<int> objetosPagina1, objetos;
    for (const auto& i : imagenes) {
        objetos.insert(i.intObjeto);
        if (i.intPagina == 1) objetosPagina1.insert(i.intObjeto);
    }
    EXPECT_EQ(objetos, objetosPagina1) << "every page draws the pictures of the first one";
    for (const QString& f : {pdf, prueba}) {
        const int lngPaginas = ApoyoPdf::intPaginas(f);
        const auto palabras = ApoyoPdf::Palabras(f);
        const auto imgs = ApoyoPdf::Imagenes(f);
        for (int pag = 1; pag <= lngPaginas; ++pag) {
            EXPECT_EQ(ApoyoPdf::intImagenesPagina(imgs, pag), 5)
                << "background and four stamps, page " << pag;
            const ApoyoPdf::Palabra* p = ApoyoPdf::pPalabra(palabras, "Ejemplar", pag);
            ASSERT_NE(p, nullptr) << pag;
            EXPECT_NEAR(p->xMin, 0, 0.05);
            EXPECT_LT(p->yMin, 1.0);
        }
    }
    EXPECT_EQ(ApoyoPdf::intPaginas(pdf), 3);

    // The AND: the stamp's white leaves the background as it is, its black darkens it.
    const QColor fondo = ApoyoPdf::ColorEn(pdf, 1, 10, 200);
    EXPECT_EQ(fondo, QColor(200, 100, 50));
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 10, 50), fondo) << "under the stamp's white half";
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 60, 20), QColor(0, 0, 0)) << "under its black half";
    EXPECT_EQ(ApoyoPdf::ColorEn(sin, 1, 60, 20), fondo);
}

TEST_F(ImpresionPdf, ImagenesASuTamañoYUnaVezEnElFichero) {
    GuardarImagen(dir.filePath("codigo.bmp"), 100, 50, Qt::black, 200, "BMP");
    proc.lngOrientacion(2);
    ASSERT_TRUE(proc.booInicializarImpresora());
    proc.ImprimirPagina(Mac({{1, dir.filePath("CODIGO.BMP").toUtf8().constData()}}), "B", "Imagenes");
    proc.ImprimirPagina(Formulario(), "F1", "Imagenes");
    const QString pdf = Terminar();
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_TRUE(ApoyoPdf::strCampoInfo(pdf, "Page size").startsWith("842 x 595")) << "landscape";
    const auto imgs = ApoyoPdf::Imagenes(pdf);
    ASSERT_EQ(imgs.size(), 3u);
    EXPECT_EQ(imgs[0].intPpiX, 96) << "the background at its own size";
    EXPECT_EQ(imgs[1].intAncho, 100);
    EXPECT_EQ(imgs[1].intPpiX, 200) << "the picture field at its own size";
    EXPECT_EQ(imgs[2].intObjeto, imgs[0].intObjeto) << "one background object for both pages";
    // The picture's corner at (X, Y + 10 + the baseline offset): 50 pt, 149.5 pt; 36 x 18 pt.
    const QColor fondo(200, 100, 50);
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 51, 151), QColor(0, 0, 0));
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 85, 166), QColor(0, 0, 0));
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 48, 151), fondo);
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 51, 148), fondo);
    EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 87, 151), fondo);
}

// A picture of black and white dots goes into the file at one bit a dot, whichever of its two
// colours the file numbers first (the barcode blocks number white first), and prints the same
// dots: its black half black, its white half white over the background.
TEST_F(ImpresionPdf, ImagenEnBlancoYNegroAUnBitPorPunto) {
    struct Caso {
        const char* szFichero;
        QRgb primero, segundo;
    };
    const Caso casos[] = {{"blanco_primero.bmp", qRgb(255, 255, 255), qRgb(0, 0, 0)},
                          {"negro_primero.png", qRgb(0, 0, 0), qRgb(255, 255, 255)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szFichero);
        // 100 x 50 dots at 200 dots an inch: the left half black.
        QImage img(100, 50, QImage::Format_Mono);
        img.setColorTable({c.primero, c.segundo});
        img.fill(c.primero == qRgb(0, 0, 0) ? 1 : 0);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                img.setPixel(x, y, c.primero == qRgb(0, 0, 0) ? 0 : 1);
        img.setDotsPerMeterX(7874);
        img.setDotsPerMeterY(7874);
        const QString strRuta = dir.filePath(QString::fromLatin1(c.szFichero));
        ASSERT_TRUE(img.save(strRuta));
        proc.ImprimirPagina(Mac({{1, strRuta.toUtf8().constData()}}), "B", "Blanco y negro");
        const QString pdf = Terminar();
        EXPECT_TRUE(guion->cajas.empty());
        const QString strLista =
            ApoyoPdf::strSalida(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        const auto imgs = ApoyoPdf::Imagenes(pdf);
        ASSERT_EQ(imgs.size(), 2u) << strLista.toStdString();
        EXPECT_EQ(imgs[1].intAncho, 100);
        const QStringList lineas = strLista.split(u'\n');
        ASSERT_GE(lineas.size(), 4);
        const QStringList col = lineas[3].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(col.size(), 8);
        EXPECT_EQ(col[5], "gray") << strLista.toStdString();
        EXPECT_EQ(col[7], "1") << "bits a component";
        // The picture's corner at 50 pt, 149.5 pt; 36 x 18 pt.
        EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 55, 158), QColor(0, 0, 0));
        // White at one bit renders a level short of 255 in colour.
        const QColor blanco = ApoyoPdf::ColorEn(pdf, 1, 80, 158);
        EXPECT_GE(std::min({blanco.red(), blanco.green(), blanco.blue()}), 254) << blanco.name().toStdString();
        EXPECT_EQ(ApoyoPdf::ColorEn(pdf, 1, 48, 158), QColor(200, 100, 50));
    }
}

TEST_F(ImpresionPdf, UnTrabajoQueNoPuedeEmpezarSeDiceUnaVez) {
    // The PDF folder cannot be made: a file stands in its place.
    const QString strFichero = dir.filePath("ocupado");
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "x"));
    ZJTest::Entorno otra("ZJ_CARPETA_PDF", (strFichero + "/pdf").toUtf8());
    proc.ImprimirPagina(Formulario(), "F1", "Uno");
    proc.ImprimirPagina(Formulario(), "F1", "Dos");
    // The end tells the caller that nothing was printed, and why.
    EXPECT_FALSE(proc.FinalizarDocumento());
    EXPECT_TRUE(proc.strErrorTrabajo().contains("ocupado/pdf")) << proc.strErrorTrabajo().toStdString();
    EXPECT_TRUE(proc.Impresora().strFicheroPDF().isEmpty());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Imprimir Documento");
    EXPECT_EQ(guion->cajas[0].strTexto, proc.strErrorTrabajo());
    // The next job tries again, and fails again on its own.
    proc.ImprimirPagina(Formulario(), "F1", "Tres");
    EXPECT_EQ(guion->cajas.size(), 2u);
    EXPECT_FALSE(proc.FinalizarDocumento());
    EXPECT_FALSE(proc.strErrorTrabajo().isEmpty());
    // A job with nothing to print is no failure; a job that printed is told as made.
    EXPECT_TRUE(proc.FinalizarDocumento());
    EXPECT_TRUE(proc.strErrorTrabajo().isEmpty());
    ZJTest::Entorno buena("ZJ_CARPETA_PDF", strCarpetaPdf.toUtf8());
    proc.ImprimirPagina(Formulario(), "F1", "Cuatro");
    EXPECT_TRUE(proc.FinalizarDocumento());
    EXPECT_TRUE(proc.strErrorTrabajo().isEmpty());
    EXPECT_EQ(FicherosPdf(), QStringList{"0001 Cuatro.pdf"});
}

// A printer named that is not installed is never swapped for another: its job fails, says which
// printer, and nothing is printed anywhere.
TEST_F(ImpresionPdf, UnaImpresoraQueNoEstaNoSeCambiaPorOtra) {
    proc.strImpresora("Cola que no existe");
    ASSERT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(proc.Impresora().strActual(), "Cola que no existe");
    proc.ImprimirPagina(Formulario(), "F1", "Uno");
    EXPECT_FALSE(proc.FinalizarDocumento());
    EXPECT_TRUE(proc.strErrorTrabajo().contains("'Cola que no existe'")) << proc.strErrorTrabajo().toStdString();
    EXPECT_TRUE(FicherosPdf().isEmpty());
    EXPECT_FALSE(proc.ImprimirDePrueba("F1")) << "a test page fails the same way";
    EXPECT_TRUE(FicherosPdf().isEmpty());
}

TEST_F(ImpresionPdf, FondoQueFaltaPaginaDesconocidaYValorQueFalta) {
    // A page code that is not loaded: both boxes, nothing printed, the title given back.
    proc.ImprimirPagina(Formulario(), "NADA", "Otro");
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Imprimir Documento");
    EXPECT_EQ(guion->cajas[1].strTitulo, "");
    EXPECT_EQ(guion->cajas[1].strTexto, QString::fromUtf8("No se encuentra la página cuyo código es 'NADA'"));
    EXPECT_EQ(guion->cajas[1].icono, Plataforma::IconoDialogo::Informacion);
    Coleccion lista;
    proc.MAC_ImprimirListado(Formulario(), lista, "NADA", 2, "Otro");
    EXPECT_EQ(guion->cajas.size(), 4u);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Pruebas");
    proc.FinalizarDocumento();
    EXPECT_TRUE(FicherosPdf().isEmpty());

    // A value missing from the collection: its box, and the page without it.
    guion->cajas.clear();
    proc.ImprimirPagina(Mac({{5, "123456789"}, {7, "SIETE"}, {8, "OCHO"}}), "F1", "Falta");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Valor Campo");
    // A background that is not there: said, and the page printed without it.
    proc.strRutaArchivo(dir.filePath("no_existe"));
    proc.ImprimirPagina(Formulario(), "F1", "Falta");
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTitulo, "Imprimir Preimpreso");
    const QString pdf = Terminar();
    const auto palabras = ApoyoPdf::Palabras(pdf);
    EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, 1), QStringList({"123456789", "SIETE", "OCHO"}));
    EXPECT_EQ(ApoyoPdf::TextosPagina(palabras, 2).size(), 4);
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(ApoyoPdf::Imagenes(pdf), 2), 0);
}

// A page asked for that cannot be made fails its whole job: its code not loaded, its picture
// missing or cut short (a bitmap cut short still decodes, its missing rows made up). Nothing of
// the job is left, the page printed before it neither; the reason is told once and comes back with
// the job's end; the next job prints. An empty picture value prints its page without a picture.
TEST_F(ImpresionPdf, UnaPaginaQueNoSeHaceHaceFallarSuTrabajo) {
    GuardarImagen(dir.filePath("codigo.bmp"), 100, 50, Qt::black, 200, "BMP");
    QFile entera(dir.filePath("codigo.bmp"));
    ASSERT_TRUE(entera.open(QIODevice::ReadOnly));
    const QByteArray bytEntera = entera.readAll();
    QFile cortada(dir.filePath("cortada.bmp"));
    ASSERT_TRUE(cortada.open(QIODevice::WriteOnly));
    ASSERT_EQ(cortada.write(bytEntera.left(bytEntera.size() - 600)), bytEntera.size() - 600);
    cortada.close();
    ASSERT_FALSE(QImage(cortada.fileName()).isNull()) << "the cut picture still decodes";
    const QString strNoExiste = dir.filePath("no_existe.bmp");
    const auto Anexo = [](const QString& strImagen) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(3000), "K_PX");
        c->booAgregar(Variante(1000), "K_PY");
        c->booAgregar(Variante(""), "K_ALIN");
        c->booAgregar(Variante(strImagen), "K_VALOR");
        c->booAgregar(Variante(0), "K_LON");
        c->booAgregar(Variante("B"), "K_TIP");
        Coleccion anexo;
        anexo.booAgregar(Variante(c));
        return anexo;
    };
    struct Caso {
        const char* szCaso;
        std::function<bool()> fnImprimir;
        size_t intCajas;
        QString strMotivo; // in the job's reason and in the last box
    };
    const Caso casos[] = {
        {"page not loaded", [&] { return proc.ImprimirPagina(Formulario(), "NADA", "Pagina"); }, 2,
         QString::fromUtf8("No se encuentra la página cuyo código es 'NADA'")},
        {"picture missing",
         [&] {
             return proc.ImprimirPagina(Mac({{1, strNoExiste.toUtf8().constData()}}), "B", "Pagina");
         },
         1, "'" + strNoExiste + "'"},
        {"picture cut short",
         [&] {
             return proc.ImprimirPagina(Mac({{1, cortada.fileName().toUtf8().constData()}}), "B", "Pagina");
         },
         1, QString::fromUtf8("La imagen no es válida")},
        {"annex picture missing",
         [&] {
             Coleccion anexo = Anexo(strNoExiste);
             return proc.COL_ImprimirAnexo(anexo, "A");
         },
         1, "'" + strNoExiste + "'"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szCaso);
        guion->cajas.clear();
        EXPECT_TRUE(proc.ImprimirPagina(Formulario(), "F1", "Antes"));
        EXPECT_FALSE(k.fnImprimir());
        EXPECT_TRUE(proc.booTrabajoFallido());
        EXPECT_FALSE(proc.ImprimirPagina(Formulario(), "F1", "Despues"))
            << "what the failed job prints is lost";
        EXPECT_FALSE(proc.FinalizarDocumento());
        EXPECT_TRUE(proc.strErrorTrabajo().contains(k.strMotivo)) << proc.strErrorTrabajo().toStdString();
        ASSERT_EQ(guion->cajas.size(), k.intCajas);
        EXPECT_TRUE(guion->cajas.back().strTexto.contains(k.strMotivo))
            << guion->cajas.back().strTexto.toStdString();
        EXPECT_EQ(FicherosPdf(), QStringList());
    }
    guion->cajas.clear();
    EXPECT_TRUE(
        proc.ImprimirPagina(Mac({{1, dir.filePath("codigo.bmp").toUtf8().constData()}}), "B", "Entera"));
    EXPECT_TRUE(proc.ImprimirPagina(Mac({{1, ""}}), "B", "Entera"));
    EXPECT_TRUE(proc.FinalizarDocumento()) << proc.strErrorTrabajo().toStdString();
    EXPECT_TRUE(guion->cajas.empty());
    ASSERT_EQ(FicherosPdf(), QStringList{"0001 Entera.pdf"});
    const auto imgs = ApoyoPdf::Imagenes(proc.Impresora().strFicheroPDF());
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(imgs, 1), 2) << "background and picture";
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(imgs, 2), 1) << "the background alone";
}

TEST_F(ImpresionPdf, EleccionDeImpresoraSobreUnaListaDada) {
    QStringList lista{"PDF", "Cola A", "cola b"};
    proc.Impresora().ImpresorasInstaladas([&lista] { return lista; });
    proc.strImpresora(" COLA B ");
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(proc.Impresora().strActual(), "cola b");
    proc.strImpresora("");
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(proc.Impresora().strActual(), "cola b") << "no name keeps the current printer";
    proc.strImpresora(" NO INSTALADA ");
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(proc.Impresora().strActual(), "NO INSTALADA") << "an unknown name is not swapped for another";

    lista.clear();
    proc.lngOrientacion(2);
    proc.strImpresora("PDF");
    EXPECT_FALSE(proc.booInicializarImpresora()) << "no printer installed";
    EXPECT_EQ(proc.Impresora().lngOrientacion(), 1) << "nothing else done";
    proc.lngOrientacion(7);
    lista << "PDF";
    EXPECT_TRUE(proc.booInicializarImpresora())
        << "an orientation the printer refuses is said, not a failure";
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Inicializar Impresora");
}
