// The Print command on the "PDF" printer, read back with pdftotext: cells shaped by the viewer
// types, header blocks with their indents for each run of one format, only the records of an
// Internet file, and a record wider than the page continued on the next lines, nothing lost and
// nothing past the page's edge. The lines are rebuilt from the places pdftotext gives each word
// (-bbox): the font is fixed-pitch, so a word's column is its left edge over one character's width.
#include "ApoyoVisor.h"
#include "BFG_IMP.h"
#include "VentanaPrincipal.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace ZJ05_VISOR;

namespace {

struct PaginaPDF {
    double ancho = 0;
    QStringList lineas; // columns counted from the leftmost word of the whole listing
    double xMaximo = 0; // right edge of the rightmost word
};

// Every page of a PDF, its words put back in their columns.
std::vector<PaginaPDF> LeerPDF(const QString& ruta) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", "-enc", "UTF-8", ruta, "-"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext no está instalado";
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    struct Palabra {
        int pagina;
        double x, y, xMax;
        QString texto;
    };
    std::vector<Palabra> palabras;
    std::vector<PaginaPDF> paginas;
    static const QRegularExpression rePagina("<page width=\"([\\d.]+)\"");
    static const QRegularExpression rePalabra(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>");
    for (auto m = rePagina.globalMatch(html); m.hasNext();) {
        const auto r = m.next();
        paginas.push_back({r.captured(1).toDouble(), {}, 0});
        const qsizetype fin = html.indexOf("</page>", r.capturedEnd());
        for (auto w = rePalabra.globalMatch(html.mid(r.capturedEnd(), fin - r.capturedEnd())); w.hasNext();) {
            const auto q = w.next();
            QString t = q.captured(4);
            t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
            palabras.push_back({int(paginas.size()) - 1, q.captured(1).toDouble(), q.captured(2).toDouble(),
                                q.captured(3).toDouble(), t});
        }
    }
    if (palabras.empty()) return paginas;
    // One character's width: the widest word over its length.
    double avance = 0;
    size_t largo = 0;
    double x0 = 1e9;
    for (const Palabra& w : palabras) {
        if (static_cast<size_t>(w.texto.size()) > largo) {
            largo = static_cast<size_t>(w.texto.size());
            avance = (w.xMax - w.x) / static_cast<double>(w.texto.size());
        }
        x0 = std::min(x0, w.x);
    }
    std::stable_sort(palabras.begin(), palabras.end(), [](const Palabra& a, const Palabra& b) {
        if (a.pagina != b.pagina) return a.pagina < b.pagina;
        if (std::abs(a.y - b.y) > 0.5) return a.y < b.y;
        return a.x < b.x;
    });
    double yLinea = -1;
    int paginaLinea = -1;
    for (const Palabra& w : palabras) {
        PaginaPDF& pg = paginas[static_cast<size_t>(w.pagina)];
        if (w.pagina != paginaLinea || std::abs(w.y - yLinea) > 0.5) {
            pg.lineas << QString();
            yLinea = w.y;
            paginaLinea = w.pagina;
        }
        QString& l = pg.lineas.last();
        const auto columna = static_cast<qsizetype>(std::lround((w.x - x0) / avance));
        if (l.size() < columna) l += QString(columna - l.size(), u' ');
        l += w.texto;
        pg.xMaximo = std::max(pg.xMaximo, w.xMax);
    }
    return paginas;
}

class Listado : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pdf.isValid());
        qputenv("ZJ_CARPETA_PDF", pdf.path().toUtf8());
        qputenv("ZJ_IMPRESORA", "PDF");
    }
    void TearDown() override {
        qunsetenv("ZJ_CARPETA_PDF");
        qunsetenv("ZJ_IMPRESORA");
    }
    // Loads the file and prints it; the pages of the one PDF made.
    std::vector<PaginaPDF> Imprimir(clsVisor& v, const QString& strRuta) {
        F_PANTALLA_VISOR frm;
        frm.objVisor(&v);
        frm.show();
        QCoreApplication::processEvents();
        guion->EncolarFichero(strRuta);
        frm.cmd_Click(0);
        EXPECT_GT(frm.Modelo().lngNodos(), 0);
        frm.cmd_Click(2);
        frm.close();
        const QStringList pdfs = QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1) << pdfs.join(',').toStdString();
        if (pdfs.size() != 1) return {};
        const QString ruta = QDir(pdf.path()).filePath(pdfs[0]);
        auto paginas = LeerPDF(ruta);
        QFile::remove(ruta);
        return paginas;
    }
    static QStringList Lineas(const std::vector<PaginaPDF>& paginas) {
        QStringList l;
        for (const PaginaPDF& p : paginas)
            l += p.lineas;
        return l;
    }
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir pdf;
};

} // namespace

TEST_F(Listado, CeldasPorTipoDeVisorYUnaCabeceraPorTandaDeFormato) {
    QTemporaryDir dir;
    QString bd, formatos;
    ApoyoVisor::FormatosPrueba(dir.path(), bd, formatos);
    ApoyoVisor::Carpeta c(bd, formatos);
    clsVisor v;
    c.Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    // Formats 1, 2, 2, 1: three header blocks.
    const QString uno =
        QString("1") + "123" + "0012" + "0012" + "0000" + "0000" + "abc" + "JUAN      " + "  ";
    const QString otro =
        QString("1") + "000" + "0012" + "0012" + "0007" + "0000" + "abc" + "ANE       " + "  ";
    const QStringList lineas = {uno, "2000000123456HOLA ", "2000000000000ADIOS", otro};
    const QStringList vistas = Lineas(Imprimir(v, c.Fichero("LISTA.TXT", lineas)));
    // Header of format 1: amounts right-aligned, the others left; hidden and filler fields take
    // one blank; a long description cut to its width.
    const QString cab1 = "T Impor Dere Izqu Nume Cero  Nombre lar";
    const QString cab2 = "T             Total Texto";
    // Format 1's lines stand 2 blanks in, format 2's 4: the leftmost is column 0 for pdftotext.
    const QStringList esperado = {
        cab1,
        QString(cab1.size(), u'-'),
        // IMPORTE "123" in width 3 + 3/3 + 1 = 5; CODIGO_DER "0012"; CODIGO_IZQ "1200"; NUMERO 0
        // blank; NUMERO_CERO 0.
        "1  1,23 0012 1200         0  JUAN",
        "  " + cab2,
        "  " + QString(cab2.size(), u'-'),
        // An amount whose first flag is no viewer type is shaped as the IMPORTE it lists.
        "  2          1.234,56 HOLA",
        "  2                   ADIOS",
        cab1,
        QString(cab1.size(), u'-'),
        // IMPORTE "000": blanks.
        "1       0012 1200    7    0  ANE",
    };
    EXPECT_EQ(vistas, esperado) << "\n" << vistas.join("|\n").toStdString();
    // Where the file is, once, titled by the program's caption.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.startsWith("El fichero PDF se ha guardado en:\n" +
                                                    QDir::toNativeSeparators(pdf.path() + "/")))
        << guion->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(guion->cajas[0].strTexto.endsWith(".pdf"));
    EXPECT_EQ(guion->cajas[0].strTitulo, Plataforma::strTituloPrograma());
}

TEST_F(Listado, UnRegistroMasAnchoQueLaPaginaSigueEnLasLineasSiguientes) {
    using namespace ApoyoVisor;
    Carpeta c;
    clsVisor v;
    c.Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    const QString r8 = R8(v, "ACEROS DEL NORTE SA", "8300000000001",
                          {{"TOTAL", "987654321"}, {"DICIEMBRE", "-12345"}, {"TIPO_RESUMEN", "S"}});
    // An Internet file: the tags and the control section print nothing.
    const QString zip = c.Ruta("ENVIO.Z83");
    ASSERT_TRUE(booEscribirZip(
        zip, {{"QVSNET.TXT", Plataforma::bytAAnsi(Texto(LineasInternet({R1(v, "ACEROS"), r8})))}}));
    const std::vector<PaginaPDF> paginas = Imprimir(v, zip);
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList pdf = paginas[0].lineas;
    // Nothing beyond the page's edge.
    EXPECT_LE(paginas[0].xMaximo, paginas[0].ancho);

    // The lines of record 8 (indent 16, 14 past record 1's), and how many characters a line of the
    // page takes at the viewer's size.
    F_PANTALLA_VISOR frm;
    frm.objVisor(&v);
    Plataforma::Coleccion datos, valores;
    v.VozIdoheros().ObtenerDatosFormato("8", datos);
    ASSERT_TRUE(v.VozIdoheros().booFTO_CamposValoresCOL(r8, valores, "8"));
    QString linea = QString(16, u' ') + frm.strComponerRegistro(valores, datos);
    QString cabecera = QString(16, u' ') + frm.strComponerRegistro(Plataforma::Coleccion(), datos);
    while (linea.endsWith(u' '))
        linea.chop(1);
    while (cabecera.endsWith(u' '))
        cabecera.chop(1);
    const QString rayas = QString(16, u' ') + QString(cabecera.trimmed().size(), u'-');
    EXPECT_TRUE(linea.contains("9.876.543,21"));
    EXPECT_TRUE(linea.contains("-123,45"));
    BFG_IMP::clsImpresora imp;
    QString error;
    ASSERT_TRUE(imp.booComenzar("ancho", true, QString(), error)) << error.toStdString();
    const int ancho = imp.lngCaracteresLinea(5);
    imp.Abandonar();
    ASSERT_GT(linea.size(), ancho) << "the record fits the page: nothing to continue";
    // Each wide line goes on under its indent: its pieces, in order, are the whole line.
    const auto Partes = [&](const QString& l) {
        QStringList p{l.left(ancho)};
        for (qsizetype i = ancho; i < l.size(); i += ancho - 16)
            p << QString(16, u' ') + l.mid(i, ancho - 16);
        for (QString& s : p)
            while (s.endsWith(u' '))
                s.chop(1);
        return p;
    };
    QStringList esperado;
    for (const QString& l : Partes(cabecera) + Partes(rayas) + Partes(linea))
        esperado << l.mid(2); // record 1's indent is the listing's leftmost column
    EXPECT_EQ(pdf.mid(3), esperado) << "\n" << pdf.join("|\n").toStdString();
    // No tag of the Internet file was printed.
    for (const QString& l : pdf)
        EXPECT_FALSE(l.contains("SUBREG") || l.contains("ENVIO")) << l.toStdString();
}
