// The grid controller's listing printed on the "PDF" printer and read back with the poppler
// tools (pdftotext for the lines, pdffonts for the fixed-pitch font, pdfinfo for the page), and
// the failures of a print reported to the user.
#include "ApoyoControladorGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

using namespace ApoyoGrid;

namespace {

// Standard output of a poppler tool run on a file.
QString Poppler(const char* szHerramienta, const QStringList& argumentos) {
    const QString strPrograma = QStandardPaths::findExecutable(QString::fromLatin1(szHerramienta));
    EXPECT_FALSE(strPrograma.isEmpty()) << szHerramienta << " no está instalado";
    QProcess p;
    p.start(strPrograma, argumentos);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The listing's lines as the PDF places its words (pdftotext -bbox): each word at the character
// column of its left edge in the fixed-pitch font (the width of a character taken from the
// first line, the rule), empty lines from the gaps between lines, the blanks at the ends of the
// lines dropped. Pages follow one another.
QStringList Lineas(const QString& strPDF) {
    struct Palabra {
        double x, y, ancho;
        QString texto;
    };
    std::vector<std::vector<Palabra>> paginas;
    static const QRegularExpression rePalabra(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">(.*)</word>)re");
    for (const QString& l : Poppler("pdftotext", {"-bbox", "-enc", "UTF-8", strPDF, "-"}).split(u'\n')) {
        if (l.contains("<page ")) paginas.emplace_back();
        const auto m = rePalabra.match(l);
        if (!m.hasMatch() || paginas.empty()) continue;
        QString t = m.captured(4);
        t.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'")
            .replace("&amp;", "&");
        paginas.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                  m.captured(3).toDouble() - m.captured(1).toDouble(), t});
    }
    QStringList lineas;
    for (const auto& palabras : paginas) {
        if (palabras.empty()) continue;
        const double dblCaracter = palabras.front().ancho / palabras.front().texto.size();
        double x0 = palabras.front().x, dblAlto = 0;
        std::vector<double> ys;
        // pdftotext may give the words block by block: the lines are the distinct heights.
        for (const Palabra& p : palabras) {
            x0 = std::min(x0, p.x);
            ys.push_back(p.y);
        }
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) < 0.5; }),
                 ys.end());
        for (size_t i = 1; i < ys.size(); ++i)
            dblAlto = i == 1 ? ys[1] - ys[0] : std::min(dblAlto, ys[i] - ys[i - 1]);
        for (size_t i = 0; i < ys.size(); ++i) {
            if (i > 0)
                for (int n = qRound((ys[i] - ys[i - 1]) / dblAlto); n > 1; --n)
                    lineas << QString();
            QString linea;
            std::vector<const Palabra*> enLinea;
            for (const Palabra& p : palabras)
                if (std::abs(p.y - ys[i]) < 0.5) enLinea.push_back(&p);
            std::sort(enLinea.begin(), enLinea.end(),
                      [](const Palabra* a, const Palabra* b) { return a->x < b->x; });
            for (const Palabra* pp : enLinea) {
                const Palabra& p = *pp;
                const int c = qRound((p.x - x0) / dblCaracter);
                if (linea.size() < c) linea += QString(c - linea.size(), u' ');
                linea = linea.left(c) + p.texto;
            }
            lineas << linea;
        }
    }
    return lineas;
}

// Points a character of the first line takes on the page: 0.6 of the size in the fixed-pitch font.
double PuntosCaracter(const QString& strPDF) {
    static const QRegularExpression re(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">(.*)</word>)re");
    const auto m = re.match(Poppler("pdftotext", {"-bbox", "-enc", "UTF-8", strPDF, "-"}));
    return m.hasMatch() ? (m.captured(2).toDouble() - m.captured(1).toDouble()) / m.captured(3).size() : 0;
}

class ImpresionGrid : public ControladorGrid {
protected:
    Coleccion totales;
    QString CarpetaPDF() const { return dir.filePath("PDF"); }
    QStringList FicherosPDF() const { return QDir(CarpetaPDF()).entryList(QDir::Files, QDir::Name); }
    bool Imprimir(const QString& t1, const QString& t2, bool booHorizontal = false,
                  const QString& idioma = "C") {
        return ctl.ImprimirFlexGrid(t1, t2, *ventana.grdLista, ctl.Datos, objetos, kObjeto, idioma, totales,
                                    booHorizontal);
    }
    bool ImprimirTamaño(const QString& t1, int32_t lngTama) {
        return ctl.ImprimirFlexGrid(t1, "", *ventana.grdLista, ctl.Datos, objetos, kObjeto, "C", totales,
                                    false, lngTama);
    }
};

} // namespace

TEST_F(ImpresionGrid, ListingOfThreeRecordsReadsBackWithItsColumnsTitlesAndTotals) {
    CargarTres();
    ctl.AddColumna(3, 0, 1);    // the key is not printed
    ctl.AddColumna(4, 1500, 7); // amounts to the right
    ctl.AddColumna(5, 1500, 7);
    ctl.AddColumna(7, 600, 4); // the code centred
    Inicializar();
    ctl.CargarGrid(orden);
    totales.booAgregar(Variante(" importe "));
    totales.booAgregar(Variante("RETENCION"));
    totales.booAgregar(Variante("CLAVE")); // hidden: worked out, never printed
    // The program's title, never set, is given back as none (no caption gets it appended).
    QGuiApplication::setApplicationDisplayName(QCoreApplication::applicationName());
    ASSERT_TRUE(Imprimir("Lista de perceptores", "Ejercicio 2005"));
    EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ASSERT_EQ(FicherosPDF(), QStringList{"0001 Lista de perceptores.pdf"});
    const QString pdf = QDir(CarpetaPDF()).filePath("0001 Lista de perceptores.pdf");
    EXPECT_EQ(ctl.strFicheroImpreso(), pdf);
    // The listing holds personal data: the user's alone.
    const QFileDevice::Permissions permisos = QFileInfo(pdf).permissions();
    EXPECT_TRUE(permisos.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // Widths: NIF 9, name 20, the amount 14 (its longest text beyond its length 10, which the
    // header does not widen), the withholdings 10, year 4, code 5.
    const QString regla(9 + 20 + 14 + 10 + 4 + 5 + 6 + 10, u'-');
    const QStringList esperadas = {
        regla,
        "",
        QString(29, u' ') + "LISTA DE PERCEPTORES",
        "",
        QString(32, u' ') + "EJERCICIO 2005",
        "",
        U("      NIF del p Apellidos y nombre   Importe íntegr Retencione Ejer Códig"),
        regla,
        "",
        "   1. 11111111H ARANA LOPEZ, IKER    123.456.789,50     185,18 2005   7",
        "   2. 22222222J BILBAO URIA, ANE           1.000,00       0,00 2005  12",
        "   3. 33333333P CORTA ETXEBERRIA, J.           0,50       0,08 2004  12",
        "",
        regla,
        QString(37, u' ') + "123.457.790,00     185,26",
        regla,
    };
    EXPECT_EQ(Lineas(pdf), esperadas);

    // Header and totals in bold, records not, all in the fixed-pitch font.
    const QString fuentes = Poppler("pdffonts", {pdf});
    EXPECT_TRUE(fuentes.contains("LiberationMono-Bold")) << fuentes.toStdString();
    EXPECT_TRUE(QRegularExpression("LiberationMono\\s").match(fuentes).hasMatch()) << fuentes.toStdString();
    EXPECT_TRUE(QRegularExpression("Pages:\\s+1\\n").match(Poppler("pdfinfo", {pdf})).hasMatch());
    // Size 7 when none is given; the size asked otherwise.
    EXPECT_NEAR(PuntosCaracter(pdf), 0.6 * 7, 0.01);
    ASSERT_TRUE(ImprimirTamaño("Grande", 10));
    EXPECT_NEAR(PuntosCaracter(ctl.strFicheroImpreso()), 0.6 * 10, 0.01);
}

TEST_F(ImpresionGrid, EmptyListPrintsTheHeaderBlockAndNoTotals) {
    Cargar();
    Inicializar();
    ctl.CargarGrid(orden);
    totales.booAgregar(Variante("IMPORTE"));
    ASSERT_TRUE(Imprimir("Perceptores", "", true, "E"));
    ASSERT_EQ(FicherosPDF().size(), 1);
    const QString pdf = QDir(CarpetaPDF()).filePath(FicherosPDF().first());
    const QStringList l = Lineas(pdf);
    // Column widths are the properties' lengths: 9 20 1 10 10 4 5, seven blanks.
    const QString regla(59 + 7 + 10, u'-');
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0], regla);
    EXPECT_EQ(l[5], regla);
    EXPECT_EQ(l[2].trimmed(), "PERCEPTORES");
    EXPECT_EQ(l[4], "      Hartzaile Abizenak eta izena   H Osoko zenb Atxikipena Ekit Kodea");
    // The rule after the header, then an empty line: pdftotext drops what ends the page.
    const QString texto = Poppler("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(texto.count(regla), 2);
    // Landscape: the page is wider than it is tall.
    const QRegularExpression reTamaño("Page size:\\s+([0-9.]+) x ([0-9.]+)");
    const auto m = reTamaño.match(Poppler("pdfinfo", {pdf}));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST_F(ImpresionGrid, RecordNumbersTitlesAndRepeatedTotals) {
    QStringList s;
    for (int i = 1; i <= 12; ++i)
        s << QStringLiteral("INSERT INTO PERCEPTORES_LISTA VALUES ('%1', 'N%1', 'A', 10.25, 0, 2005, %1)")
                 .arg(i, 9, 10, QChar('0'));
    Cargar(s);
    Inicializar();
    ctl.CargarGrid(orden);
    totales.booAgregar(Variante("IMPORTE"));
    totales.booAgregar(Variante("importe")); // named twice: added twice
    // Only a second title: the listing has no title lines.
    ASSERT_TRUE(Imprimir("", "Solo el segundo"));
    const QString pdf = QDir(CarpetaPDF()).filePath(FicherosPDF().value(0));
    const QStringList l = Lineas(pdf);
    ASSERT_EQ(l.size(), 4 + 12 + 4);
    EXPECT_TRUE(l[1].startsWith("      NIF del p")) << l[1].toStdString();
    EXPECT_TRUE(l[15].startsWith("  12. 000000012 N000000012 ")) << l[15].toStdString();
    EXPECT_TRUE(l[18].endsWith(" 246,00")) << l[18].toStdString(); // 12 x 10,25 x 2
    EXPECT_EQ(FicherosPDF(), QStringList{"0001 Solo el segundo.pdf"});

    // A title longer than the rule is cut to it; a second listing takes the next number.
    ASSERT_TRUE(Imprimir(QString(200, u'x'), ""));
    ASSERT_EQ(FicherosPDF().size(), 2);
    const QStringList l2 = Lineas(QDir(CarpetaPDF()).filePath(FicherosPDF().value(1)));
    EXPECT_TRUE(FicherosPDF().value(1).startsWith("0002 "));
    EXPECT_EQ(l2.value(2), QString(l2.value(0).size(), u'X'));
}

TEST_F(ImpresionGrid, APrintThatCannotBeMadeIsReportedAndLeavesNoFile) {
    CargarTres();
    Inicializar();
    ctl.CargarGrid(orden);
    // A folder that cannot be created: its parent is a file.
    QFile bloqueo(dir.filePath("bloqueo"));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    const QString strCarpeta = dir.filePath("bloqueo/PDF");
    qputenv("ZJ_CARPETA_PDF", strCarpeta.toUtf8());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Retenciones"));
    const QString strApp = QGuiApplication::applicationDisplayName();
    EXPECT_FALSE(Imprimir("Lista", ""));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Grid");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(strCarpeta)) << guion->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(ctl.strFicheroImpreso().isEmpty());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), strApp);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A printer that is not installed.
    guion->cajas.clear();
    qputenv("ZJ_CARPETA_PDF", CarpetaPDF().toUtf8());
    ctl.strImpresora = "IMPRESORA_QUE_NO_EXISTE";
    EXPECT_FALSE(Imprimir("Lista", ""));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("'IMPRESORA_QUE_NO_EXISTE'"));
    EXPECT_TRUE(FicherosPDF().isEmpty());
}

TEST_F(ImpresionGrid, ListingWithoutItsInterfaceIsReportedAndStillPrinted) {
    CargarTres();
    ctl.CargarGrid(orden); // not bound: reported, nothing loaded
    guion->cajas.clear();
    Inicializar();
    ctl.CargarGrid(orden);
    clsControladorGrid sinInterfaz;
    // Bound to an item that has no grid interface.
    sinInterfaz.strImpresora = "PDF";
    sinInterfaz.Inicializar(gp, sql, *origen, objetos, ventana, kConexion, "NO_HAY_INTERFAZ", "C",
                            *ventana.grdLista);
    guion->cajas.clear();
    EXPECT_FALSE(sinInterfaz.ImprimirFlexGrid("Lista", "", *ventana.grdLista, ctl.Datos, objetos, kObjeto,
                                              "C", totales, false));
    ASSERT_FALSE(guion->cajas.empty());
    EXPECT_EQ(guion->cajas.back().strTitulo, "Cargar Grid");
    EXPECT_TRUE(guion->cajas.back().strTexto.contains("'NO_HAY_INTERFAZ'"));
    ASSERT_EQ(FicherosPDF().size(), 1);
    const QStringList l = Lineas(QDir(CarpetaPDF()).filePath(FicherosPDF().first()));
    EXPECT_TRUE(l.contains("   3.")) << l.join('\n').toStdString();
}

TEST_F(ImpresionGrid, TenThousandRecordListingKeepsEveryDigitOfTheRecordNumbers) {
    Cargar({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10001) "
            "INSERT INTO PERCEPTORES_LISTA SELECT printf('%09d', i), 'PERCEPTOR ' || i, 'A', 1.5, 0, 2005, i "
            "FROM n"});
    Inicializar();
    ctl.CargarGrid(orden);
    ASSERT_EQ(ctl.lngFilas(), 10001);
    totales.booAgregar(Variante("IMPORTE"));
    ASSERT_TRUE(Imprimir("Todos los perceptores", ""));
    const QString pdf = ctl.strFicheroImpreso();
    const QStringList l = Lineas(pdf);
    // Lines follow one another over the pages, with no header repeated.
    ASSERT_EQ(l.size(), 7 + 10001 + 4);
    // The prefix is a digit wider on every line, the header's and the rule with it.
    EXPECT_TRUE(l[4].startsWith("       NIF del p")) << l[4].toStdString();
    EXPECT_EQ(l[0].size(), l[7 + 10000].size() + 5) << "the rule 5 past a full record line";
    EXPECT_TRUE(l[7].startsWith("    1. 000000001 ")) << l[7].toStdString();
    EXPECT_TRUE(l[7 + 9998].startsWith(" 9999. 000009999 ")) << l[7 + 9998].toStdString();
    EXPECT_TRUE(l[7 + 9999].startsWith("10000. 000010000 ")) << l[7 + 9999].toStdString();
    EXPECT_TRUE(l[7 + 10000].startsWith("10001. 000010001 ")) << l[7 + 10000].toStdString();
    EXPECT_TRUE(l.last().startsWith("-----"));
    EXPECT_TRUE(l[l.size() - 2].endsWith(" 15.001,50")) << l[l.size() - 2].toStdString();
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toInt(), 50);
}

TEST_F(ImpresionGrid, ATotalWiderThanItsColumnWidensItInsteadOfBeingCut) {
    Cargar({strInsertar({"11111111H", "A", "A", "600000", "0", 2005, 1}),
            strInsertar({"22222222J", "B", "A", "600000", "0", 2005, 2})});
    Inicializar();
    ctl.CargarGrid(orden);
    totales.booAgregar(Variante("IMPORTE"));
    ASSERT_TRUE(Imprimir("", ""));
    const QStringList l = Lineas(ctl.strFicheroImpreso());
    ASSERT_EQ(l.size(), 4 + 2 + 4);
    // "600.000,00" fills its length 10; the total takes 12, and the records' column with it.
    EXPECT_EQ(l[8].mid(39), "1.200.000,00") << l[8].toStdString();
    EXPECT_EQ(l[4].mid(39, 13), "600.000,00   ") << l[4].toStdString();
    EXPECT_EQ(l[0].size(), 9 + 20 + 1 + 12 + 10 + 4 + 5 + 7 + 10);
}
