// The listing of the last load on the "PDF" printer, read back with pdftotext and pdfinfo: the
// page header, the rows fitted to their print widths, the page breaks, the foot with the totals,
// the rules by orientation, font and print quality, both languages, and the width refusal.
#include "PruebaConsultas.h"

#include <QRegularExpression>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using PAZ83::AccesoPruebasConsultas;

namespace {

const QChar chMACRON = QChar(0x00AF);

// The pages of a PDF as pdftotext lays them out, each a list of lines (trailing blank lines gone).
std::vector<QStringList> Paginas(const QString& strPdf) {
    std::vector<QStringList> paginas;
    for (const QString& p : strEjecutar(u"pdftotext"_s, {u"-layout"_s, strPdf, u"-"_s}).split(u'\f')) {
        QStringList l = p.split(u'\n');
        while (!l.isEmpty() && l.back().trimmed().isEmpty())
            l.removeLast();
        if (!l.isEmpty()) paginas.push_back(l);
    }
    return paginas;
}

int intPaginasPdf(const QString& strPdf) {
    static const QRegularExpression re(u"Pages:\\s+(\\d+)"_s);
    return re.match(strEjecutar(u"pdfinfo"_s, {strPdf})).captured(1).toInt();
}

// A page's text with every run of blanks as one (pdftotext spaces words by estimate).
QString strSimple(const QStringList& lineas) {
    static const QRegularExpression re(u" +"_s);
    return lineas.join(u'\n').replace(re, u" "_s);
}

// The lengths of the rules of one character, in the order they appear.
QList<int> Reglas(const QStringList& lineas, QChar c) {
    QList<int> r;
    for (const QString& l : lineas) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && t.count(c) == t.size()) r << static_cast<int>(t.size());
    }
    return r;
}

// The lines that hold a row of the listing (they begin with the row's number, right-aligned).
int intFilas(const QStringList& lineas) {
    static const QRegularExpression re(u"^\\s*\\d+\\s+N\\d+\\s"_s);
    int n = 0;
    for (const QString& l : lineas)
        if (re.match(l).hasMatch()) ++n;
    return n;
}

class ListadoConsulta : public PruebaConsultas::PruebaConsultas {
protected:
    std::unique_ptr<PAZ83::clsConsultas> motor;
    std::unique_ptr<VentanaConsulta> v;

    void Cargar(const QString& strIdioma = u"C"_s, const QString& strFuente = u"PRUEBA_DATOS"_s) {
        motor = Motor(strFuente, strIdioma);
        v = Ventana();
        ASSERT_TRUE(motor->booInicializar(*v, *v->lista)) << Cajas().join(u'\n').toStdString();
        ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // Prints and gives the one PDF it made.
    QString strImprimir() {
        const QStringList antes = PDFs();
        EXPECT_TRUE(motor->booImprimirListView(*v, *v->lista)) << Cajas().join(u'\n').toStdString();
        const QStringList despues = PDFs();
        EXPECT_EQ(despues.size(), antes.size() + 1);
        return motor->strFicheroImpreso();
    }
    // A table of n rows "N1", "N2" ... with amounts, and the screen over it.
    void Filas(int n) {
        bd->booEjecutar(u"DROP TABLE IF EXISTS FILAS"_s);
        bd->booEjecutar(u"CREATE TABLE FILAS (ID INTEGER, NOMBRE TEXT, IMPORTE NUMERIC)"_s);
        bd->booEjecutar(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                        " INSERT INTO FILAS SELECT i, 'N' || i, i * 1.5 FROM n"_s.arg(n));
        DefinirPantalla(
            u"F_PRUEBA"_s, {{0, "NOMBRE", "TXT", "="}},
            {{"ID", "NUM", "D", 5}, {"NOMBRE", "TXT", "I", 10}, {"IMPORTE", "IMP", "D", 12, "S"}});
        Cargar(u"C"_s, u"FILAS"_s);
    }
};

TEST_F(ListadoConsulta, CabeceraFilasYPieEnApaisado) {
    Cargar();
    const QString strPdf = strImprimir();
    ASSERT_FALSE(strPdf.isEmpty());
    EXPECT_EQ(intPaginasPdf(strPdf), 1);
    const auto paginas = Paginas(strPdf);
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList& l = paginas[0];
    const QString texto = l.join(u'\n');

    EXPECT_TRUE(
        QRegularExpression(u"^MODELO Z83\\s+Fecha\\s+05/03/2006$"_s, QRegularExpression::MultilineOption)
            .match(texto)
            .hasMatch())
        << texto.toStdString();
    EXPECT_TRUE(QRegularExpression(u"^\\s+LISTADO DE PRUEBA\\s+Hora\\s+10:11:12$"_s,
                                   QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(u"^\\s+Página\\s+1/1$"_s, QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
    // Headings: the abbreviation where there is one; the column printed 0 wide and the hidden one
    // are not there.
    EXPECT_TRUE(QRegularExpression(u"^\\s*ID\\s+NOMBRE\\s+FECHA\\s+NUMERO\\s+Imp\\.$"_s,
                                   QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
    EXPECT_FALSE(texto.contains(u"IMPORTE4"_s));
    EXPECT_FALSE(texto.contains(u"1,2345"_s));
    EXPECT_FALSE(texto.contains(u"Oculto"_s));
    // Rows: amounts right-aligned with their separators, a null amount as zero, names cut to 20.
    for (const char* re :
         {"^\\s*1 GARCIA LOPEZ, ANA\\s+01/02/2005\\s+2005\\s+1\\.234,50$", "^\\s*2 O'NEILL\\s+0\\s+0,00$",
          "^\\s*3 IBARRA\\s+31/12/2005\\s+12\\.5\\s+-99,99$", "^\\s*6 MUÑOZ_ÑU\\s+-3\\s+1\\.500,25$"})
        EXPECT_TRUE(QRegularExpression(U(re), QRegularExpression::MultilineOption).match(texto).hasMatch())
            << re;
    // Foot: the count and every total, the hidden column's included.
    EXPECT_TRUE(texto.contains(u"Registros: 6"_s));
    EXPECT_TRUE(QRegularExpression(u"^Total Imp\\.:\\s+2\\.641,76$"_s, QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(u"^Total Ocu\\.: 1\\.000\\.007,51$"_s, QRegularExpression::MultilineOption)
                    .match(texto)
                    .hasMatch());
    // Rules: two raised ones in the header, one in the foot; underscores under the header and last.
    EXPECT_EQ(Reglas(l, chMACRON), (QList<int>{170, 170, 170}));
    EXPECT_EQ(Reglas(l, u'_'), (QList<int>{170, 170}));
    EXPECT_EQ(Reglas({l.last()}, u'_'), QList<int>{170});

    // Printing the same result again prints the same totals.
    const auto paginas2 = Paginas(strImprimir());
    ASSERT_EQ(paginas2.size(), 1u);
    EXPECT_EQ(paginas2[0].filter(u"Total "_s), paginas[0].filter(u"Total "_s));
}

TEST_F(ListadoConsulta, ReglasPorOrientacionLetraYCalidad) {
    struct Caso {
        bool apaisado, grande, alta;
        QList<int> altas, bajas; // raised rules, underscore rules
    };
    const std::vector<Caso> casos = {
        {true, false, true, {170, 170, 170}, {170, 170}}, {true, false, false, {168, 168, 170}, {168, 170}},
        {true, true, true, {152, 152, 152}, {152, 152}},  {false, false, true, {70, 70, 70}, {70, 70}},
        {false, true, false, {68, 68, 70}, {68, 70}},
    };
    Cargar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.apaisado).arg(c.grande).arg(c.alta).toStdString());
        motor->booApaisado = c.apaisado;
        motor->booLetraGrande = c.grande;
        AccesoPruebasConsultas::Impresora(*motor).EstablecerAltaCalidad(c.alta);
        const QString strPdf = strImprimir();
        const auto paginas = Paginas(strPdf);
        ASSERT_FALSE(paginas.empty());
        EXPECT_EQ(Reglas(paginas[0], chMACRON), c.altas);
        ASSERT_EQ(paginas.size(), 1u);
        EXPECT_EQ(Reglas(paginas[0], u'_'), c.bajas);
        const QString info = strEjecutar(u"pdfinfo"_s, {strPdf});
        static const QRegularExpression reTamaño(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s);
        const auto m = reTamaño.match(info);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toDouble() > m.captured(2).toDouble(), c.apaisado);
    }
}

// A page holds L rows: L rows make one page, one more row makes a second page that holds that row,
// the foot and the closing rule.
TEST_F(ListadoConsulta, LFilasUnaPaginaLMasUnaDos) {
    // The lines a landscape page holds at 8 points, as the printer measures them.
    BFG_IMP::clsImpresora medida;
    QString strError;
    ASSERT_TRUE(medida.booComenzar(u"medida"_s, true, carpetaPDF.path(), strError));
    const int L = medida.lngLineasPagina(8) - 22;
    medida.Abandonar();
    ASSERT_GT(L, 10);

    Filas(L);
    const QString strUna = strImprimir();
    EXPECT_EQ(intPaginasPdf(strUna), 1);
    auto paginas = Paginas(strUna);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(intFilas(paginas[0]), L);
    EXPECT_TRUE(strSimple(paginas[0]).contains(u"Página 1/1"_s));

    Filas(L + 1);
    const QString strDos = strImprimir();
    EXPECT_EQ(intPaginasPdf(strDos), 2);
    paginas = Paginas(strDos);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(intFilas(paginas[0]), L);
    EXPECT_TRUE(strSimple(paginas[0]).contains(u"Página 1/2"_s));
    EXPECT_FALSE(paginas[0].join(u'\n').contains(u"Registros:"_s));
    EXPECT_EQ(intFilas(paginas[1]), 1);
    const QString strSegunda = strSimple(paginas[1]);
    EXPECT_TRUE(strSegunda.contains(u"Página 2/2"_s));
    EXPECT_TRUE(strSegunda.contains(u"Fecha 05/03/2006"_s));
    EXPECT_TRUE(QRegularExpression(u"^\\s*%1 N%1\\s"_s.arg(L + 1), QRegularExpression::MultilineOption)
                    .match(strSegunda)
                    .hasMatch());
    EXPECT_TRUE(strSegunda.contains(u"Registros: %1"_s.arg(L + 1)));
    EXPECT_EQ(Reglas({paginas[1].last()}, u'_'), QList<int>{170});
}

TEST_F(ListadoConsulta, EnEuskera) {
    Cargar(u"E"_s);
    motor->strTituloNumRegs = u"Erregistroak:"_s;
    const QString texto = Paginas(strImprimir()).at(0).join(u'\n');
    for (const char* re :
         {"MODELO Z83\\s+Data\\s+05/03/2006$", "LISTADO DE PRUEBA\\s+Ordua\\s+10:11:12$", "Orrialdea\\s+1/1$",
          "^\\s*ID_E\\s+NOMBRE_E\\s+FECHA_E\\s+NUMERO\\s+Zenb\\.$", "^Zenb\\. guztira:\\s+2\\.641,76$",
          "^Ezk\\. guztira\\s*: 1\\.000\\.007,51$", "Erregistroak: 6"})
        EXPECT_TRUE(QRegularExpression(U(re), QRegularExpression::MultilineOption).match(texto).hasMatch())
            << re << "\n"
            << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"Total "_s));
    EXPECT_FALSE(texto.contains(u"Fecha"_s));
}

// A listing that would cut a number, or a line longer than 170 characters, is refused with the
// warning; nothing is printed.
TEST_F(ListadoConsulta, AnchuraExcedidaSeNiega) {
    struct Caso {
        const char* nombre;
        int anchoImporte;
        int anchoNombre;
        bool excedida;
        const char* idioma = "C";
    };
    const std::vector<Caso> casos = {
        {"amounts fit", 8, 20, false}, // "1.500,25" is 8 wide
        {"an amount does not fit", 7, 20, true},
        {"the line is too long", 12, 160, true}, // 1 + 5 + 161 + 13 = 180
        {"the line just fits", 12, 150, false},  // 1 + 5 + 151 + 13 = 170
        {"an amount does not fit, in Basque", 7, 20, true, "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DefinirPantalla(u"F_PRUEBA"_s, {{0, "NOMBRE", "TXT", "="}},
                        {{"ID", "NUM", "D", 4},
                         {"NOMBRE", "TXT", "I", c.anchoNombre},
                         {"IMPORTE", "IMP", "D", c.anchoImporte, "S"}});
        Cargar(U(c.idioma));
        EXPECT_EQ(AccesoPruebasConsultas::booAnchuraExcedida(*motor), c.excedida);
        const qsizetype lngAntes = PDFs().size();
        EXPECT_EQ(motor->booImprimirListView(*v, *v->lista), !c.excedida);
        EXPECT_EQ(PDFs().size(), lngAntes + (c.excedida ? 0 : 1));
        if (c.excedida) {
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_EQ(guion->cajas[0].strTexto,
                      QByteArray(c.idioma) == "E"
                          ? u"Inprimatzeko gehienezko zabalera gainditu da. "
                            "Inprimatutako irteerako zutabeen zabalera berriz zehaztu behar da."_s
                          : u"Se ha sobrepasado el máximo de anchura de impresión. "
                            "Debe redefinir el ancho de las columnas de salida impresa."_s);
            EXPECT_EQ(guion->cajas[0].strTitulo, u"Consulta de prueba"_s);
            EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::AceptarCancelar);
            EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
            guion->cajas.clear();
        }
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

} // namespace
