/*
 * Prints listings from the list control to PDF files and reads them back with pdftotext and
 * pdfinfo, which must be installed, to compare them with the expected text. The fixture directs
 * the printing to a temporary folder through two environment entries. A test loads records,
 * connects a BeforePrint handler that sets the title, the orientation and the fields to total, and
 * then starts the print. Message boxes are recorded in dialogos->cajas and take their answers from
 * a queue, so answers are queued before the print they belong to.
 */
#include "ctrlLista.h"

#include "AnfitrionLista.h"
#include "Sistema.h"
#include "VentanaPrincipal.h"
#include "TestSupport.h"
#include "ctrlGridFlex.h"
#include "clsImpresoraLista.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace AnfitrionLista;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJTest::Entorno;

namespace {

// Runs a tool and returns its standard output. A tool that is absent, takes over two minutes or
// ends with an error fails the test, but the test goes on with the output there is: ASSERT cannot
// be used in a function that returns a value.
QString strEjecutar(const QString& strPrograma, const QStringList& argumentos) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(strPrograma), argumentos);
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of a PDF as pdftotext lays them out, the page breaks dropped.
QStringList LineasPDF(const QString& strPdf) {
    QString s = strEjecutar(u"pdftotext"_s, {u"-layout"_s, strPdf, u"-"_s});
    s.remove(u'\f');
    QStringList l = s.split(u'\n');
    while (!l.isEmpty() && l.back().trimmed().isEmpty())
        l.removeLast();
    return l;
}

// The lines of a PDF of fixed-pitch text rebuilt exactly from the words' boxes that
// pdftotext reads (its layout mode spaces words by estimate): each word at the column of
// its left edge, one line per baseline, pages in order. Trailing blanks do not show.
QStringList LineasExactas(const QString& strPdf) {
    // Works in passes: collect the words with their positions, sort them in reading order, measure
    // a character and a line, then write each word at its column.
    const QString html = strEjecutar(u"pdftotext"_s, {u"-bbox"_s, strPdf, u"-"_s});
    // The second alternative matches the start of a page, so that pages are counted in the same
    // pass as the words.
    static const QRegularExpression rePalabra(
        u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>|<page "_s);
    struct Palabra {
        int pagina;
        double x, y, ancho;
        QString texto;
    };
    std::vector<Palabra> palabras;
    int pagina = 0;
    for (auto it = rePalabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            ++pagina;
            continue;
        }
        QString t = m.captured(4);
        // The ampersand is decoded last. Decoded first, it could form a new entity with the
        // letters after it, and that would be decoded a second time.
        t.replace(u"&lt;"_s, u"<"_s)
            .replace(u"&gt;"_s, u">"_s)
            .replace(u"&quot;"_s, u"\""_s)
            .replace(u"&amp;"_s, u"&"_s);
        palabras.push_back({pagina, m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble() - m.captured(1).toDouble(), t});
    }
    if (palabras.empty()) return {};
    // pdftotext lists words by blocks of text; a line is the words of one baseline.
    std::stable_sort(palabras.begin(), palabras.end(), [](const Palabra& a, const Palabra& b) {
        // Tops up to half a point apart count as one line, so that small differences between words
        // do not split it. Real lines must be further apart than that.
        if (a.pagina != b.pagina) return a.pagina < b.pagina;
        if (std::abs(a.y - b.y) > 0.5) return a.y < b.y;
        return a.x < b.x;
    });
    // The leftmost edge in the document is column 0. The character width comes from the first word
    // of ten or more characters, where the rounding of the box matters little: 78 dashes over 390
    // points give 5. The text needs one such word, because the columns are found by dividing by
    // this width; the rules provide it.
    double x0 = palabras.front().x, dblCaracter = 0;
    for (const Palabra& p : palabras) {
        x0 = std::min(x0, p.x);
        if (dblCaracter == 0 && p.texto.size() >= 10) dblCaracter = p.ancho / p.texto.size();
    }
    // The line height: the smallest step between two baselines of a page.
    double dblAlto = 0;
    // Neighbours on one line differ by half a point at most and are skipped, as is the jump to
    // another page. The smallest step left is one line.
    for (size_t i = 1; i < palabras.size(); ++i) {
        const double d = palabras[i].y - palabras[i - 1].y;
        if (palabras[i].pagina == palabras[i - 1].pagina && d > 0.5 && (dblAlto == 0 || d < dblAlto))
            dblAlto = d;
    }
    QStringList lineas;
    int paginaActual = -1;
    double y = -1;
    for (const Palabra& p : palabras) {
        if (p.pagina != paginaActual || std::abs(p.y - y) > 0.5) {
            // The empty lines between two printed ones.
            if (p.pagina == paginaActual && dblAlto > 0)
                for (int n = qRound((p.y - y) / dblAlto) - 1; n > 0; --n)
                    lineas << QString();
            lineas << QString();
            paginaActual = p.pagina;
            y = p.y;
        }
        const int col = qRound((p.x - x0) / dblCaracter);
        QString& l = lineas.back();
        // Words come from left to right, so blanks up to the column and then the word are added at
        // the end.
        if (l.size() < col) l += QString(col - l.size(), u' ');
        l += p.texto;
    }
    return lineas;
}

// gtest prints a std::string as readable text when a comparison fails.
std::string S(const QString& s) {
    return s.toStdString();
}

class Imprimir : public Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        impresora = std::make_unique<Entorno>("ZJ_IMPRESORA", "PDF");
        pdf = std::make_unique<Entorno>("ZJ_CARPETA_PDF", carpeta.path().toUtf8());
        Plataforma::EstablecerTituloPrograma(strTITULO);
    }
    // The title belongs to the whole program, so it is emptied for the tests that follow.
    void TearDown() override { Plataforma::EstablecerTituloPrograma(QString()); }
    // The program's caption, which titles the list's own boxes.
    const QString strTITULO = u"Darizido Tavru Pernosta - Modelo Z83 2005 (v1.0)"_s;
    // The host's BeforePrint, as the list windows set it.
    void Propiedades(const QString& strTitulo, const QString& strSub, const QString& strModelo,
                     int32_t lngTipo, QStringList totales) {
        // The values are captured by copy, because the handler runs at print time, after this call
        // has returned. Each call adds a handler without removing the last one, so a test that
        // changes the properties disconnects BeforePrint first.
        QObject::connect(&l(), &PAZ83::ctrlLista::BeforePrint, &l(), [=, this] {
            ++lngAntesDeImprimir;
            l().setStrTituloImpresion(strTitulo);
            l().setStrSubTituloImpresion(strSub);
            l().setStrTituloModelo(strModelo);
            l().setIntTamañoFuenteImpresion(9);
            l().setTipoImpresion(lngTipo);
            // Holds the names of the fields to total. With no names the list gets a null pointer,
            // not an empty collection.
            auto c = Coleccion::Nueva();
            for (const QString& t : totales)
                c->booAgregar(Variante(t));
            l().setColTotalesImpresion(totales.isEmpty() ? nullptr : c);
        });
    }
    // Sorted by name, which is also the order of printing, as each name begins with the job's
    // number in four digits.
    QStringList Ficheros() const { return QDir(carpeta.path()).entryList(QDir::Files); }
    // The rule lines: dashes only.
    static QStringList Rayas(const QStringList& lineas) {
        static const QRegularExpression re(u"^-+$"_s);
        QStringList r;
        for (const QString& s : lineas)
            if (re.match(s.trimmed()).hasMatch()) r << s.trimmed();
        return r;
    }

    // Declared before the environment entries and so destroyed after them: the folder outlives the
    // entry that names it.
    QTemporaryDir carpeta;
    std::unique_ptr<Entorno> impresora, pdf;
    int lngAntesDeImprimir = 0;
};

// Record lines as the listing lays them out here: number, NIF (9, left), name (20, left),
// amount (12, right), percentage (10, left: as wide as its caption), date (10, centred), mark
// (1, centred).
QString Fila(int n, const QString& nombre, const QString& importe, const QString& porc, const QString& fecha,
             const QString& marca) {
    // A negative width aligns to the left. The record number with its point and blank takes 6
    // characters, so the amount's column starts at 6 + 10 + 21 = 37.
    QString s = (u"%1. %2 %3 %4 %5 %6 %7"_s)
                    .arg(n, 4)
                    .arg(Nif(n), -9)
                    .arg(nombre, -20)
                    .arg(importe, 12)
                    .arg(porc, -10)
                    .arg(fecha, -10)
                    .arg(marca);
    // An empty mark would leave blanks at the end, which LineasExactas does not give back.
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

TEST_F(Imprimir, ListadoConTituloFilasNumeradasYTotales) {
    Crear(30, {},
          u"UPDATE T SET IMPORTE = 1234567.89 WHERE COD = 2; UPDATE T SET IMPORTE = NULL WHERE COD = 5;"_s);
    Cargar();
    // The field to total is given in small letters and with a blank behind it, and must still be
    // found as IMPORTE.
    Propiedades(QString::fromUtf8("Relación de perceptores"), u"Ejercicio 2005"_s, u"Z83"_s, 1,
                {u"importe "_s});
    // Marks the even records. Rows pass through BeforeShow when they are printed too, so the
    // asterisk must appear in the PDF. The row can be null and is tested first.
    QObject::connect(&l(), &PAZ83::ctrlLista::BeforeShow, &l(), [](std::shared_ptr<Coleccion>& fila) {
        if (fila && fila->Item(u"COD"_s).lngCLng() % 2 == 0) fila->booAsignar(u"MARCA"_s, Variante(u"*"_s));
    });
    QGuiApplication::setApplicationDisplayName(u"PAZ83"_s);
    QString titulo;
    // This handler runs while the print is under way, when the display name is the job's title.
    // After the print it has been put back.
    QObject::connect(&l(), &PAZ83::ctrlLista::BeforeShow, &l(), [&](std::shared_ptr<Coleccion>&) {
        titulo = QGuiApplication::applicationDisplayName();
    });
    QTest::mouseClick(&l().cmdImprimirLista(), Qt::LeftButton);
    EXPECT_EQ(lngAntesDeImprimir, 1);
    EXPECT_EQ(titulo, QString::fromUtf8("Relación de perceptores")) << "the job goes under the title";
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"PAZ83"_s) << "and the title comes back";
    // 30 records: no question before; after, where the PDF file is (not opened: the answer is No).
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, strTITULO) << "the program's caption, not its name";
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"El fichero PDF se ha guardado en:\n"_s +
                                               QDir::toNativeSeparators(l().strFicheroImpreso()) +
                                               QString::fromUtf8("\n\n¿Desea abrirlo ahora?"));
    dialogos->cajas.clear();

    // One PDF, named after the job, the user's alone, nothing half-written beside it.
    ASSERT_EQ(Ficheros(), QStringList({QString::fromUtf8("0001 Relación de perceptores.pdf")}));
    const QString strPdf = l().strFicheroImpreso();
    EXPECT_EQ(QFileInfo(strPdf).fileName(), Ficheros().front());
    EXPECT_EQ(QFileInfo(strPdf).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(strEjecutar(u"pdfinfo"_s, {strPdf}).contains(QString::fromUtf8("Relación de perceptores")));

    // Widths: the NIF 9 and the name 20 (their print lengths), the amount 12 (its longest
    // printed value and the total), the percentage 10 (its caption, longer than "10.25"), the
    // date 10, the mark 1: the columns take 68 characters and the rule 78. The hidden column
    // takes none.
    const QString raya(78, u'-');
    const QStringList lineas = LineasExactas(strPdf);
    // 10 lines come before the records, 30 are records and 4 close the listing (blank, rule, sum,
    // rule), so record n is at index 9 + n. The indices below rely on this size, hence the ASSERT.
    ASSERT_EQ(lineas.size(), 44) << lineas.join(u"\n"_s).toStdString();
    const QString hoy = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    EXPECT_EQ(S(lineas[0]), S(raya));
    EXPECT_EQ(S(lineas[1]), S(QString(60, u' ') + u"Fecha : "_s + hoy));
    // The time cannot be known beforehand, so this line is matched by a pattern. An indent of 10,
    // a title of 23 and a gap of 27 put "Hora" at column 60, under "Fecha".
    static const QRegularExpression reHora(
        u"^ {10}RELACIÓN DE PERCEPTORES {27}Hora  :   \\d\\d:\\d\\d:\\d\\d$"_s);
    EXPECT_TRUE(reHora.match(lineas[2]).hasMatch()) << lineas[2].toStdString();
    EXPECT_EQ(S(lineas[3]), S(QString(60, u' ') + u"Modelo:        Z83"_s));
    EXPECT_EQ(S(lineas[4]), S(u"          EJERCICIO 2005"_s));
    EXPECT_EQ(S(lineas[5]), S(QString()));
    EXPECT_EQ(S(lineas[6]), S(raya));
    EXPECT_EQ(S(lineas[7]),
              S(u"      NIF       Nombre                    Importe Porcentaje   Fecha    M"_s));
    EXPECT_EQ(S(lineas[8]), S(raya));
    EXPECT_EQ(S(lineas[9]), S(QString()));
    EXPECT_EQ(S(lineas[10]), S(Fila(1, u"NOMBRE 000001"_s, u"1,50"_s, u"1,25"_s, u"02/02/2005"_s, {})));
    EXPECT_EQ(lineas[11], Fila(2, u"NOMBRE 000002"_s, u"1.234.567,89"_s, u"2,25"_s, u"03/03/2005"_s, u"*"_s))
        << "an amount longer than its column's length is printed whole";
    EXPECT_EQ(S(lineas[14]), S(Fila(5, u"NOMBRE 000005"_s, {}, u"5,25"_s, u"06/06/2005"_s, {})));
    EXPECT_EQ(S(lineas[19]),
              S(Fila(10, u"NOMBRE 000010"_s, u"15,00"_s, u"10,25"_s, u"11/11/2005"_s, u"*"_s)));
    EXPECT_EQ(S(lineas[39]),
              S(Fila(30, u"NOMBRE 000030"_s, u"45,00"_s, u"30,25"_s, u"03/07/2005"_s, u"*"_s)));
    // Totals: the exact sum of the amounts, 1.5 * (1 + ... + 30) - 3 - 7.5 + 1234567.89.
    EXPECT_EQ(S(lineas[40]), S(QString()));
    EXPECT_EQ(S(lineas[41]), S(raya));
    // 1.5 * 465 = 697.5, less 10.5 for the two changed records, plus 1234567.89. The sum fills the
    // amount's 12 characters from column 37.
    EXPECT_EQ(S(lineas[42]), S(QString(37, u' ') + u"1.235.254,89"_s));
    EXPECT_EQ(S(lineas[43]), S(raya));

    // What the layout reader of pdftotext makes of it.
    const QString layout = LineasPDF(strPdf).join(u'\n');
    for (const char* s :
         {"Fecha", "Modelo", "Z83", "EJERCICIO 2005", "30. 00000030X NOMBRE 000030", "1.235.254,89"})
        EXPECT_TRUE(layout.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(layout.contains(QString::fromUtf8("Código")));

    // The next listing takes the next number; a title that is no file name is made one.
    QObject::disconnect(&l(), &PAZ83::ctrlLista::BeforePrint, nullptr, nullptr);
    // The first handler is disconnected, so this title alone names the job. The slash, the colon
    // and the closing question mark become underscores; the opening one stays.
    Propiedades(u"A/B: ¿C?"_s, {}, {}, 1, {});
    l().cmdImprimirLista_Click();
    dialogos->cajas.clear();
    EXPECT_EQ(Ficheros(), QStringList({QString::fromUtf8("0001 Relación de perceptores.pdf"),
                                       QString::fromUtf8("0002 A_B_ ¿C_.pdf")}));
}

TEST_F(Imprimir, SinTituloYTotalesACero) {
    Crear(3, {}, u"UPDATE T SET PORC = 0;"_s);
    Cargar();
    Propiedades({}, u"Perceptores"_s, u"Z83"_s, 1, {u"PORC"_s, u"NIF"_s});
    l().cmdImprimirLista_Click();
    ASSERT_EQ(Ficheros(), QStringList({u"0001 Perceptores.pdf"_s})) << "the subtitle names the job";
    const QStringList lineas = LineasExactas(l().strFicheroImpreso());
    // Rule, header, rule, blank, 3 records, blank, rule, sums, rule.
    ASSERT_EQ(lineas.size(), 11);
    // The amount and the percentage as wide as their captions, longer than their values ("4,50",
    // "0,00"): no caption is cut.
    const QString raya(73, u'-');
    // The rule is 5 shorter than the 78 of the full listing, because the amount's column shrinks
    // from 12 to the 7 characters of "Importe".
    EXPECT_EQ(S(lineas[0]), S(raya)) << "no title block, though there is a subtitle";
    EXPECT_EQ(S(lineas[1]), S(u"      NIF       Nombre               Importe Porcentaje   Fecha    M"_s));
    EXPECT_EQ(S(lineas[2]), S(raya));
    EXPECT_EQ(S(lineas[3]), S(QString()));
    EXPECT_EQ(S(lineas[4]), S(u"   1. 00000001X NOMBRE 000001           1,50 0,00       02/02/2005"_s));
    EXPECT_EQ(S(lineas[7]), S(QString()));
    EXPECT_EQ(S(lineas[8]), S(raya));
    EXPECT_EQ(S(lineas[9]), S(QString())) << "a total of 0 prints empty; the NIFs are no amounts";
    EXPECT_EQ(S(lineas[10]), S(raya));

    // No record: no totals.
    l().setStrSQLWhere(u"COD < 0"_s);
    l().CargarDatos();
    l().cmdImprimirLista_Click();
    EXPECT_EQ(LineasExactas(l().strFicheroImpreso()).size(), 3) << "rule, header, rule";
    EXPECT_EQ(dialogos->cajas.size(), 2u) << "only where each PDF file is";
}

// Tries the limit from both sides: 500 records print without a question, 501 ask first.
TEST_F(Imprimir, MasDeQuinientosRegistrosPreguntaAntes) {
    Crear(501);
    Configurar();
    l().setStrSQLWhere(u"COD <= 500"_s);
    l().CargarDatos();
    Propiedades(u"Listado"_s, {}, {}, 1, {});
    QGuiApplication::setApplicationDisplayName(u"PAZ83_2005"_s);
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u) << "500 print at once";
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(l().strFicheroImpreso())) << "where the file is";
    dialogos->cajas.clear();
    EXPECT_EQ(Ficheros().size(), 1u);

    l().setStrSQLWhere({});
    l().CargarDatos();
    // No answer is queued, so the question gets a No and the folder keeps the one file from
    // before.
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto,
              QString::fromUtf8("Va a imprimir todos los registros. ¿Está Vd. seguro?"));
    EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, strTITULO);
    EXPECT_EQ(lngAntesDeImprimir, 2) << "asked after BeforePrint";
    EXPECT_EQ(Ficheros().size(), 1u) << "No prints nothing";

    // The Yes goes to the question. The later box, which offers to open the file, finds the queue
    // empty and gets a No.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    l().cmdImprimirLista_Click();
    EXPECT_EQ(Ficheros().size(), 2u);
    const QStringList lineas = LineasExactas(l().strFicheroImpreso());
    EXPECT_EQ(lineas.filter(QRegularExpression(u"^ 501\\. 00000501X NOMBRE 000501 "_s)).size(), 1);
    // The count catches a record lost or repeated where the page changes.
    EXPECT_EQ(lineas.filter(QRegularExpression(u"^ *\\d+\\. "_s)).size(), 501);
}

// Five digits do not fit the usual 4 places, so the prefix grows on all the lines and the columns
// stay aligned. Over 500 records, the print also needs a queued Yes.
TEST_F(Imprimir, LosNumerosDeRegistroConservanTodasSusCifras) {
    Crear(10001);
    Cargar();
    Propiedades({}, {}, {}, 1, {u"IMPORTE"_s});
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    QElapsedTimer reloj;
    reloj.start();
    l().cmdImprimirLista_Click();
    const QStringList lineas = LineasExactas(l().strFicheroImpreso());
    std::cout << "10001 records printed and read in " << reloj.elapsed() << " ms\n";
    // The prefix is a digit wider on every line; the rule keeps its 5 past the header.
    const QString cabecera = lineas.value(1);
    // Seven blanks stand before NIF: five digits, the point and a blank. value() gives an empty
    // string for an absent line, so a short listing fails the comparison instead of reading out of
    // range.
    EXPECT_TRUE(cabecera.startsWith(u"       NIF       Nombre "_s)) << cabecera.toStdString();
    EXPECT_EQ(lineas.value(0), QString(cabecera.size() + 5, u'-'));
    EXPECT_TRUE(lineas.value(4).startsWith(u"    1. 00000001X NOMBRE 000001 "_s))
        << lineas.value(4).toStdString();
    EXPECT_EQ(lineas.filter(QRegularExpression(u"^ 9999\\. 00009999X "_s)).size(), 1);
    EXPECT_EQ(lineas.filter(QRegularExpression(u"^10000\\. 00010000X NOMBRE 010000 "_s)).size(), 1);
    EXPECT_EQ(lineas.filter(QRegularExpression(u"^10001\\. 00010001X NOMBRE 010001 +15\\.001,50 "_s)).size(),
              1);
    // 1.5 * 10001 * 10002 / 2
    EXPECT_EQ(lineas.value(lineas.size() - 2).trimmed(), u"75.022.501,50"_s);
    EXPECT_GT(strEjecutar(u"pdfinfo"_s, {l().strFicheroImpreso()}).count(u"Pages:"_s), 0);
}

TEST_F(Imprimir, OrientacionEIdioma) {
    Crear(3);
    Configurar(u"PRUEBA_ITEM"_s, u"E"_s);
    l().CargarDatos();
    Propiedades(u"Hartzaileak"_s, {}, u"Z83"_s, 0, {});
    l().cmdImprimirLista_Click();
    // Returns width and height. If pdfinfo gives no size both are 0, and the comparisons of the
    // two sides fail.
    auto tamaño = [](const QString& strPdf) {
        static const QRegularExpression re(u"Page size: +([0-9.]+) x ([0-9.]+)"_s);
        const auto m = re.match(strEjecutar(u"pdfinfo"_s, {strPdf}));
        return std::make_pair(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    const auto [ancho, alto] = tamaño(l().strFicheroImpreso());
    EXPECT_GT(ancho, alto) << "0 is landscape";
    const QStringList lineas = LineasExactas(l().strFicheroImpreso());
    // Guards the indices 1 to 3 below. Without a subtitle the header is at 6, one line higher than
    // in the full listing.
    ASSERT_GE(lineas.size(), 4);
    EXPECT_TRUE(lineas[1].endsWith(u"Data  : "_s + QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    EXPECT_TRUE(lineas[2].contains(u"HARTZAILEAK"_s) && lineas[2].contains(u"Ordua :"_s));
    EXPECT_TRUE(lineas[3].endsWith(u"Eredua:        Z83"_s));
    EXPECT_TRUE(lineas.value(6).contains(u"Izena"_s));
    ASSERT_FALSE(dialogos->cajas.empty());
    EXPECT_TRUE(dialogos->cajas.back().strTexto.startsWith(u"PDF fitxategia hemen gorde da:\n"_s));

    // Left connected, the first handler would run as well and set landscape before the second sets
    // portrait.
    QObject::disconnect(&l(), &PAZ83::ctrlLista::BeforePrint, nullptr, nullptr);
    Propiedades(u"Hartzaileak"_s, {}, u"Z83"_s, 1, {});
    l().cmdImprimirLista_Click();
    const auto [ancho1, alto1] = tamaño(l().strFicheroImpreso());
    EXPECT_LT(ancho1, alto1) << "1 is portrait";
}

// A listing on the "PDF" printer says where its file is and opens it when asked to; a file that
// the desktop cannot open is named again. The program's title, never set, is left as none: no
// window's caption gets the program's name appended after a print.
TEST_F(Imprimir, ElFicheroPDFSeNombraYSeAbreSiSeQuiere) {
    Crear(3);
    Cargar();
    Propiedades(u"Perceptores"_s, {}, {}, 1, {});
    QGuiApplication::setApplicationDisplayName(QCoreApplication::applicationName()); // as never set
    // Records in abiertos what the list asks to open, and lets the test choose the result of
    // opening.
    Plataforma::GuionAbridorActivo abridor;
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    ASSERT_EQ(abridor->abiertos.size(), 1u);
    EXPECT_EQ(abridor->abiertos[0], QUrl::fromLocalFile(l().strFicheroImpreso()));
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty()) << "given back as none";

    dialogos->cajas.clear();
    // Opening now gives this result, so the Yes is followed by a second box with the file's place.
    // The PDF itself is kept, as the count of 2 files shows.
    abridor->lngResultadoAbrir = Plataforma::kShellSinAsociacion;
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[1].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.contains(l().strFicheroImpreso()));
    EXPECT_EQ(Ficheros().size(), 2u);

    // A list in Basque says it in Basque.
    dialogos->cajas.clear();
    l().setIdioma(u"E"_s);
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"PDF fitxategia hemen gorde da:\n"_s +
                                               QDir::toNativeSeparators(l().strFicheroImpreso()) +
                                               u"\n\nOrain ireki nahi duzu?"_s);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, strTITULO);
    l().setIdioma(u"C"_s);

    // On a printer queue there is no file to tell of.
    dialogos->cajas.clear();
    // Replaces the fixture's "PDF" for the rest of the test. The one box is then the notice about
    // the printer, as in the next test, and not the offer to open a file.
    Entorno otra("ZJ_IMPRESORA", "NO_INSTALADA_ZJ");
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_FALSE(dialogos->cajas[0].strTexto.contains(u".pdf"_s));
}

TEST_F(Imprimir, UnaImpresoraQueNoHaySeAvisa) {
    Crear(3);
    Cargar();
    Entorno otra("ZJ_IMPRESORA", "NO_INSTALADA_ZJ");
    l().cmdImprimirLista_Click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Cargar Grid"_s);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"NO_INSTALADA_ZJ"_s));
    EXPECT_TRUE(Ficheros().isEmpty());
    EXPECT_EQ(PAZ83::clsImpresoraLista::lstImpresoras().value(0), u"PDF"_s);
    // A print that fails must leave no override cursor on the application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
