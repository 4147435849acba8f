// The plain-text report: justification and value formats, the totals label, the line taking of
// text mode, and whole reports printed on the "PDF" printer read back with poppler's tools.
#include "../../GestorImpresion/tests/ApoyoPdf.h"
#include "Dialogos.h"
#include "FInformes.h"
#include "clsInformeBase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Alignment 11 pads on the right, 10 on the left and 12 on both sides, the odd blank going right:
// ABC in 6 gives one blank before and two after. Type 31 pads with blanks and, when too long,
// keeps the start even if aligned right. Type 33 pads with zeros, loses its sign (-12 in 5 gives
// 00012) and, aligned right, keeps the last characters, as in DEFGH. An alignment outside these
// three, here 99, returns the text without padding.
TEST(Justificar, Casos) {
    struct Caso {
        const char* texto;
        int32_t tipo, alin, ancho;
        const char* esperado;
    } casos[] = {
        {"ABC", 31, 11, 6, "ABC   "},     {"ABC", 31, 10, 6, "   ABC"},     {"ABC", 31, 12, 6, " ABC  "},
        {"ABCDEFGH", 31, 11, 5, "ABCDE"}, {"ABCDEFGH", 33, 10, 5, "DEFGH"}, {"-12", 33, 10, 5, "00012"},
        {"+7", 33, 12, 4, "0700"},        {"  AB  ", 31, 11, 4, "  AB"},    {"ABC", 31, 99, 6, "ABC"},
        {"ABCDEFG  ", 31, 10, 3, "ABC"},  {"AB CDEF", 31, 11, 3, "AB "},    {"", 31, 10, 2, "  "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(strJustificar(QString::fromUtf8(c.texto), c.tipo, c.alin, c.ancho),
                  QString::fromUtf8(c.esperado))
            << c.texto << " " << c.tipo << " " << c.alin << " " << c.ancho;
}

// Types 34, 35, 36, 37 and 38 print 2, 1, 3, 4 and 5 decimals, with a dot for thousands and a
// comma for decimals. Without the zeros flag a zero prints empty; so does a negative value in
// types 33 and 35, whereas type 34 still prints -3,00. Halves round up in 2.25 to 2,3. Type 32
// gives an empty text for what is not a date, even with the flag set, and the unlisted type 99
// falls back to the plain text of the value.
TEST(FormatearValor, PorTipoConYSinCeros) {
    struct Caso {
        int32_t tipo;
        Variante valor;
        bool ceros;
        const char* esperado;
    } casos[] = {
        {34, Variante(0.0), false, ""},
        {34, Variante(-3.0), false, "-3,00"},
        {34, Variante(1234.5), false, "1.234,50"},
        {34, Variante(Plataforma::Moneda::DesdeDiezmilesimas(-12345678)), false, "-1.234,57"},
        {35, Variante(-3.0), false, ""},
        {35, Variante(-3.0), true, "-3,0"},
        {35, Variante("2.25"), false, "2,3"},
        {36, Variante(1.5), false, "1,500"},
        {37, Variante(0.0), true, "0,0000"},
        {38, Variante(1234567.5), false, "1.234.567,50000"},
        {33, Variante(int32_t(1234567)), false, "1.234.567"},
        {33, Variante(int32_t(0)), false, ""},
        {33, Variante(int32_t(0)), true, "0"},
        {33, Variante(int32_t(-5)), false, ""},
        {33, Variante(int32_t(-5)), true, "-5"},
        {33, Variante("2.5"), false, "2"},
        {32, Variante("abc"), false, ""},
        {32, Variante("0"), true, ""},
        {32, Variante(QDate(2005, 12, 31)), false, "31/12/2005"},
        {32, Variante("31/12/2005"), false, "31/12/2005"},
        {31, Variante("  texto "), false, "  texto "},
        {99, Variante(int32_t(7)), false, "7"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(strFormatearValor(c.tipo, c.valor, c.ceros), QString::fromUtf8(c.esperado))
            << c.tipo << " " << c.esperado;
}

TEST(Totales, LaEtiquetaVaALaPrimeraColumnaSinTotal) {
    std::vector<ColumnaInforme> cols;
    AgregarColumna("A", 8, lngALIN_IZQUIERDA, lngTIPO_TEXTO, 0, false, cols);
    AgregarColumna("B", 10, lngALIN_DERECHA, lngTIPO_DEC2, 0, true, cols);
    AgregarColumna("C", 4, lngALIN_IZQUIERDA, lngTIPO_TEXTO, 0, false, cols);
    // The title takes the alignment given for the column, although the call passes 0 as its fifth
    // argument.
    EXPECT_EQ(cols[0].lngAlinTit, lngALIN_IZQUIERDA);
    cols[1].curTotal = Plataforma::Moneda::DesdeEntero(1234);
    // The position goes in and comes out: 0 means that the label has no column yet, and the call
    // writes back the column it chose, counted from 1.
    int16_t pos = 0;
    // Each column prints at its full width plus one separating blank. TOTAL is centred in 8, with
    // one blank before and two after; the amount is aligned right in 10; the last column, with no
    // total, is 4 blanks and its separator.
    EXPECT_EQ(strLineaTotales(cols, pos, "TOTAL"), QString(" TOTAL  ") + " " + "  1.234,00" + " " + "     ");
    EXPECT_EQ(pos, 1);
    // Once fixed, the label keeps its column.
    pos = 3;
    // Column 1 is free and would take the label if the position were 0. With 3 given, its 8
    // characters and the separator stay blank, hence the nine blanks compared.
    EXPECT_EQ(strLineaTotales(cols, pos, "TOT").left(9), QString(9, u' '));

    // Every column totalled: no label, and Pos_Total stays 0; a zero total prints empty.
    std::vector<ColumnaInforme> todas;
    AgregarColumna("X", 6, lngALIN_DERECHA, lngTIPO_ENTERO, 0, true, todas);
    AgregarColumna("Y", 6, lngALIN_DERECHA, lngTIPO_ENTERO, 0, true, todas);
    todas[1].curTotal = Plataforma::Moneda::DesdeEntero(12);
    pos = 0;
    // X still has its initial total of zero, so its 6 characters and separator are all blank; Y
    // prints 12 aligned right in 6.
    EXPECT_EQ(strLineaTotales(todas, pos, "TOTAL"), QString("       ") + "    12 ");
    EXPECT_EQ(pos, 0);
}

// An item needs a header line opened before it. Added to an empty header it is dropped without
// opening a line, so callers must add the line first.
TEST(Cabecera, ItemSinLineaSePierde) {
    std::vector<LineaCabecera> cab;
    AgregarItemCabecera("NIF: ", 5, cab);
    EXPECT_TRUE(cab.empty());
    AgregarLineaCabecera(cab);
    AgregarItemCabecera("NIF: ", 5, cab);
    ASSERT_EQ(cab.size(), 1u);
    EXPECT_EQ(cab[0][0].strVal, "NIF: ");
}

// A line ends at a CR, and the character after that CR is consumed with it whatever it is: the X
// of Xcd disappears just as an LF would. A word longer than the width is cut at the width (130
// letters give 100 and 30). Otherwise the cut falls after a blank, which stays on its line. A last
// line without a CR is also accepted.
TEST(LineasTexto, FinalesDeLineaYPalabrasLargas) {
    const QString CR(QChar(13)), LF(QChar(10));
    struct Caso {
        QString texto;
        int32_t ancho;
        QStringList lineas;
    } casos[] = {
        {"abc" + CR + LF, 100, {"abc"}},
        {"abc" + CR, 100, {"abc"}},
        {"abc" + CR + LF + CR, 100, {"abc", ""}},
        {"ab" + CR + "Xcd" + CR, 100, {"ab", "cd"}},
        {QString(130, u'x') + CR, 100, {QString(100, u'x'), QString(30, u'x')}},
        {"aaa bbb ccc", 8, {"aaa bbb ", "ccc"}},
        {"aaaa" + CR + LF + "bb" + CR + LF, 3, {"aaa", "a", "bb"}},
    };
    for (const Caso& c : casos) {
        QString resto = c.texto;
        QStringList l;
        // Taking a line removes it from the remaining text, so each call has to consume at least
        // one character or this loop would not end.
        while (!resto.isEmpty())
            l << clsInformeBase::strTomarLinea(resto, c.ancho);
        EXPECT_EQ(l, c.lineas) << c.texto.toStdString();
        // The counter must give as many lines as the taking loop; a page total worked out from a
        // different count would not match the pages printed.
        EXPECT_EQ(clsInformeBase::lngContarLineas(c.texto, c.ancho), c.lineas.size());
    }
}

// A report printed on the "PDF" printer of a folder of its own, its footers dated by a clock of
// the test.
class Informe : public ::testing::Test {
protected:
    // The variable tells the PDF printer where to write, so it must be set before a report is
    // printed. With a separate folder per test, the files found there can only come from that
    // test.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        qputenv("ZJ_CARPETA_PDF", tmp.path().toLocal8Bit());
    }
    // The variable belongs to the whole process and would otherwise reach later tests. The check
    // on the boxes makes every test of this fixture fail if printing showed an unexpected message;
    // front() is evaluated only on failure, when the list has an element.
    void TearDown() override {
        qunsetenv("ZJ_CARPETA_PDF");
        EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
    }
    // Sets up a text-mode report with one header line. Everything has to be set before
    // Inicializar, which does the printing; tests that want more header lines add them after this
    // call.
    void Preparar(clsInformeBase& inf, const QString& texto, int32_t orientacion = 1) {
        inf.strImpresora = "pdf";
        // The footer prints the current date, so a fixed clock is what lets the tests compare it
        // as literal text.
        inf.fnHoy = [] { return QDate(2006, 1, 31); };
        inf.Orientacion = orientacion;
        inf.strTitulo = "Titulo del informe";
        inf.strSubTitulo = "Subtitulo";
        inf.AddLineaCabecera();
        inf.AddItemCabecera("NIF: ", 5);
        inf.AddItemCabecera("12345678Z", 10);
        inf.ModoTexto = true;
        inf.m_Texto = texto;
    }
    // Each line is a single word with its number padded to three digits, as in L007, and ends in
    // CR LF, so its page can be looked up by exact match.
    static QString Lineas(int desde, int hasta) {
        QString s;
        for (int i = desde; i <= hasta; ++i)
            s += QString("L%1").arg(i, 3, 10, QChar(u'0')) + QChar(13) + QChar(10);
        return s;
    }
    QStringList Pdfs() const { return QDir(tmp.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    QTemporaryDir tmp;
    Plataforma::GuionDialogosActivo guion;
};

// The page of a body line "Lnnn", 0 when it was not printed.
int PaginaDe(const std::vector<ApoyoPdf::Palabra>& v, int i) {
    // The same padding as in Lineas, since the whole word is compared.
    const QString s = QString("L%1").arg(i, 3, 10, QChar(u'0'));
    for (const auto& p : v)
        if (p.strTexto == s) return p.intPagina;
    return 0;
}

// Every word that reaches below the footer rule is the footer's own.
void SinCuerpoBajoElPie(const std::vector<ApoyoPdf::Palabra>& v, double dblReglaPt) {
    // Coordinates are in points and grow downwards. A word whose bottom passes the rule must also
    // start at or below it, with half a point of tolerance: with the rule at 775, a word from 770
    // to 780 fails and one from 790 to 800 passes.
    for (const auto& p : v)
        if (p.yMax > dblReglaPt) {
            EXPECT_GE(p.yMin, dblReglaPt - 0.5) << p.strTexto.toStdString() << " " << p.yMax;
        }
}

// Prints exactly as many lines as fit, then one more, in both orientations. The first run catches
// an extra page opened too early, the second a line printed over the footer or lost at the page
// break.
TEST_F(Informe, UnaLineaMasDeLasQueCabenAbreUnaPaginaConSuCabecera) {
    for (const int32_t orientacion : {1, 2}) {
        const int L = clsInformeBase::intLineasHoja(orientacion, 1, true);
        // 65 portrait, 40 landscape, unless the footer rule comes first.
        EXPECT_LE(L, orientacion == 1 ? 65 : 40);
        EXPECT_GT(L, 30);
        for (const int n : {L, L + 1}) {
            clsInformeBase inf;
            Preparar(inf, Lineas(1, n), orientacion);
            inf.Inicializar();
            // An empty path means that nothing was printed; stopping here keeps the PDF tools from
            // being run without a file.
            ASSERT_FALSE(inf.strFicheroPDF().isEmpty());
            const QString pdf = inf.strFicheroPDF();
            const int paginas = n == L ? 1 : 2;
            EXPECT_EQ(ApoyoPdf::intPaginas(pdf), paginas);
            EXPECT_EQ(inf.intPaginasImpresas(), paginas);
            const auto v = ApoyoPdf::Palabras(pdf);
            EXPECT_EQ(PaginaDe(v, L), 1);
            if (n > L) {
                EXPECT_EQ(PaginaDe(v, L + 1), 2);
                // The title and the header items must be repeated on the second page, not just on
                // the first.
                EXPECT_NE(ApoyoPdf::pPalabra(v, "Titulo", 2), nullptr);
                EXPECT_NE(ApoyoPdf::pPalabra(v, "12345678Z", 2), nullptr);
            }
            const QString texto = ApoyoPdf::strTextoEnOrden(pdf);
            // The total must already be right on page 1, so it has to be known before the last
            // page is printed.
            for (int p = 1; p <= paginas; ++p)
                EXPECT_TRUE(texto.contains(QString::fromUtf8("31/01/2006 Pág. %1 / %2").arg(p).arg(paginas)))
                    << texto.toStdString();
            // The rule's position comes in twips, 20 to the point: 15500 twips are 775 points.
            SinCuerpoBajoElPie(v, clsInformeBase::lngYRegla(orientacion) / 20.0);
        }
    }
}

TEST_F(Informe, UnaCabeceraMasAltaAdelantaElSaltoAntesDeLaReglaDelPie) {
    // Three header lines leave room for fewer than 65 lines above the footer rule.
    const int L = clsInformeBase::intLineasHoja(1, 3, true);
    // The test depends on this: if 65 lines still fitted under the taller header, the report would
    // take one page and show nothing about the earlier break.
    ASSERT_LT(L, 65);
    clsInformeBase inf;
    Preparar(inf, Lineas(1, 65));
    // Preparar has already added one header line; these two make the three passed to
    // intLineasHoja.
    inf.AddLineaCabecera();
    inf.AddItemCabecera("Segunda", 10);
    inf.AddLineaCabecera();
    inf.AddItemCabecera("Tercera", 10);
    inf.Inicializar();
    const QString pdf = inf.strFicheroPDF();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(ApoyoPdf::intPaginas(pdf), 2);
    const auto v = ApoyoPdf::Palabras(pdf);
    EXPECT_EQ(PaginaDe(v, L), 1);
    EXPECT_EQ(PaginaDe(v, L + 1), 2);
    EXPECT_TRUE(ApoyoPdf::strTextoEnOrden(pdf).contains(QString::fromUtf8("Pág. 1 / 2")));
    SinCuerpoBajoElPie(v, 775);
}

TEST_F(Informe, ElRecuentoDePaginasSigueAlCorteDePalabras) {
    // Words of eleven letters: a line of 100 holds eight of them (96 characters), so 6400
    // characters without a break take 67 lines, more than one page.
    QString s;
    // The loop stops at 6408 characters, 534 words of 12 with their blank, and the cut to 6400
    // leaves the last word as abcd. Dividing by the width would give 64 lines, whereas wrapping
    // gives 6400 / 96, rounded up to 67.
    while (s.size() < 6400)
        s += "abcdefghijk ";
    s.truncate(6400);
    clsInformeBase inf;
    Preparar(inf, s + QChar(13));
    inf.Inicializar();
    const QString pdf = inf.strFicheroPDF();
    ASSERT_FALSE(pdf.isEmpty());
    const int lineas = clsInformeBase::lngContarLineas(s + QChar(13), 100);
    EXPECT_EQ(lineas, 67);
    const int paginas = ApoyoPdf::intPaginas(pdf);
    // Integer division rounded up: 67 lines at 65 to a page would give (67 + 64) / 65 = 2 pages.
    EXPECT_EQ(paginas, (lineas + inf.intLineasPagina() - 1) / inf.intLineasPagina());
    const QString texto = ApoyoPdf::strTextoEnOrden(pdf);
    // Both markers are %1, so one argument fills the page number and the total: this is the footer
    // of the last page.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Pág. %1 / %1").arg(paginas))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QString::fromUtf8("Pág. %1 /").arg(paginas + 1)));
    SinCuerpoBajoElPie(ApoyoPdf::Palabras(pdf), 775);
}

TEST_F(Informe, PieEnVascoYLineaDePiePropia) {
    {
        clsInformeBase inf;
        Preparar(inf, Lineas(1, 2));
        // The language changes both the word for page and the order of the date, which becomes
        // year, month, day.
        inf.strIdioma = "EUS";
        inf.Inicializar();
        const QString texto = ApoyoPdf::strTextoEnOrden(inf.strFicheroPDF());
        EXPECT_TRUE(texto.contains("2006/01/31 Orr. 1 / 1")) << texto.toStdString();
        // The footer stands at its fixed place: rule at 15500 twips, text at 15800.
        const auto v = ApoyoPdf::Palabras(inf.strFicheroPDF());
        const auto* p = ApoyoPdf::pPalabra(v, "Orr.");
        ASSERT_NE(p, nullptr);
        // 15800 twips divided by 20 are 790 points from the top of the page.
        EXPECT_NEAR(p->yMin, 790, 3);
        EXPECT_NEAR(ApoyoPdf::pPalabra(v, "2006/01/31")->xMin, 5, 1);
    }
    clsInformeBase inf;
    Preparar(inf, Lineas(1, 2));
    // A footer line set by the caller takes the place of the dated one, so the date must not
    // appear as well.
    inf.strLineaPie = "Pie propio";
    inf.Inicializar();
    const QString texto = ApoyoPdf::strTextoEnOrden(inf.strFicheroPDF());
    EXPECT_TRUE(texto.contains("Pie propio"));
    EXPECT_FALSE(texto.contains("31/01/2006"));
}

TEST_F(Informe, TablaConTotalesYTablaVacia) {
    {
        // A table with columns but no rows prints nothing at all: no file, not even one with
        // titles and a zero total.
        clsInformeBase vacia;
        vacia.strImpresora = "PDF";
        vacia.AddCol("Importe", 12, lngALIN_DERECHA, lngTIPO_DEC2, 0, true);
        vacia.Inicializar();
        EXPECT_TRUE(Pdfs().isEmpty());
    }
    // The data is a collection of rows, each one a collection of values in the order in which the
    // columns are added below.
    Coleccion filas;
    for (const auto& [nombre, importe] : {std::pair{"Uno", 1000.25}, std::pair{"Dos", 234.25}}) {
        auto f = Coleccion::Nueva();
        f->booAgregar(Variante(nombre));
        f->booAgregar(Variante(importe));
        filas.booAgregar(Variante(f));
    }
    clsInformeBase inf;
    inf.strImpresora = "PDF";
    inf.fnHoy = [] { return QDate(2006, 1, 31); };
    inf.strTitulo = "Tabla";
    inf.Literal_Total = "TOTAL";
    inf.AddCol("Nombre", 10, lngALIN_IZQUIERDA, lngTIPO_TEXTO, 0, false);
    inf.AddCol("Importe", 12, lngALIN_DERECHA, lngTIPO_DEC2, 0, true);
    inf.Datos(filas);
    inf.Inicializar();
    // The label went to the first column, the one without a total; the position is counted from 1.
    EXPECT_EQ(inf.Pos_Total, 1);
    ASSERT_EQ(Pdfs().size(), 1);
    const QString texto = ApoyoPdf::strTextoEnOrden(inf.strFicheroPDF());
    EXPECT_TRUE(texto.contains("Uno 1.000,25")) << texto.toStdString();
    // The total is added up while printing: 1000.25 + 234.25 = 1234.50.
    EXPECT_TRUE(texto.contains("TOTAL 1.234,50")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Pág. 1 / 1")));
}

// An unknown printer name does not stop the report: it goes to the current printer, which the
// variable sets here. TearDown also requires that no message box was shown for it.
TEST_F(Informe, ImpresoraNoInstaladaImprimeEnLaActual) {
    qputenv("ZJ_IMPRESORA", "PDF");
    clsInformeBase inf;
    Preparar(inf, Lineas(1, 1));
    inf.strImpresora = "NO EXISTE";
    inf.Inicializar();
    // TearDown clears only the folder variable, so this one has to be removed here or later tests
    // would inherit it.
    qunsetenv("ZJ_IMPRESORA");
    EXPECT_EQ(Pdfs().size(), 1);
}

} // namespace
