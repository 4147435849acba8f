// The record field grid over the tests' own formats: one row a field, hidden fields blank but with
// their length, the total of the defined lengths (also when the last field is cut short), the
// headings and the total's words in either language, and a record the engine cannot take apart.
#include "ApoyoVisor.h"
#include "F_DatoFormat.h"
#include "ctrlGridFlex.h"

#include <QFont>
#include <QLabel>
#include <QStyle>

using namespace ZJ05_VISOR;

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QString bd, formatos;
        ApoyoVisor::FormatosPrueba(dir.path(), bd, formatos);
        carpeta = std::make_unique<ApoyoVisor::Carpeta>(bd, formatos);
    }
    // The grid of the record, loaded in that language.
    std::unique_ptr<F_DatoFormat> Ventana(clsVisor& v, const QString& strRegistro) {
        auto frm = std::make_unique<F_DatoFormat>();
        frm->objVisor(&v);
        frm->strNombre("Uno: JUAN");
        frm->strRegistro(strRegistro);
        frm->show();
        return frm;
    }
    static QStringList Filas(const ZJ05_GESPAN::ctrlGridFlex& g) {
        QStringList l;
        for (int f = 0; f < g.Rows(); ++f)
            l << g.TextMatrix(f, 0) + "|" + g.TextMatrix(f, 1) + "|" + g.TextMatrix(f, 2);
        return l;
    }
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    std::unique_ptr<ApoyoVisor::Carpeta> carpeta;
};

} // namespace

TEST_F(Grid, UnaFilaPorCampoOcultosEnBlancoConSuLongitud) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsVisor v;
        carpeta->Configurar(v, idioma);
        ASSERT_TRUE(v.booInicializar());
        const bool eus = QString(idioma) == "E";
        auto frm = Ventana(v, QString("1") + "123" + "0012" + "0012" + "0000" + "0000" + " ab" +
                                  "JUAN      " + "  ");
        EXPECT_EQ(frm->windowTitle(), QString(eus ? "eus" : "cas") + " M_FRM_DATOF Uno: JUAN");
        EXPECT_EQ(
            Filas(frm->GridValorCampo()),
            (QStringList{eus ? "Eremua|Luzera|Balioa" : "Campo|Longitud|Valor", "Tipo|1|1", "Importe|3|123",
                         "Derecha|4|0012", "Izquierda|4|0012", "Numero|4|0000", "Cero|4|0000",
                         "|3|", // hidden, "oculto" in small letters after another flag
                         "Nombre largo de verdad|10|JUAN      ", "Relleno|2|  "}));
        // 1 + 3 + 4 * 4 + 3 + 10 + 2 = 35.
        EXPECT_EQ(frm->lblLongitud().text(), QString(eus ? "eus" : "cas") + " M_FRM_DATOF_LBL35" +
                                                 (eus ? " Karaktere." : " Caracteres."));
        // The first data row is selected across.
        EXPECT_EQ(frm->GridValorCampo().Row(), 1);
        EXPECT_EQ(frm->GridValorCampo().RowSel(), 1);
        EXPECT_EQ(frm->GridValorCampo().Col(), 0);
        EXPECT_EQ(frm->GridValorCampo().ColSel(), 2);
        EXPECT_EQ(frm->GridValorCampo().ColWidth(2), 20100);
        EXPECT_EQ(frm->GridValorCampo().ColAlignment(1), 3);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Grid, ElTotalSumaLasLongitudesDefinidas) {
    clsVisor v;
    carpeta->Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    {
        // The last field cut short by the end of the line: its own length in the grid, its defined
        // length in the total.
        auto frm = Ventana(v, "2000000123456HO");
        EXPECT_EQ(Filas(frm->GridValorCampo()).mid(1),
                  (QStringList{"Tipo|1|2", "Total|12|000000123456", "Texto|2|HO"}));
        EXPECT_TRUE(frm->lblLongitud().text().endsWith("LBL18 Caracteres."))
            << frm->lblLongitud().text().toStdString();
    }
    {
        // Thousands grouped.
        auto frm = Ventana(v, "3" + QString(1233, u'x'));
        EXPECT_TRUE(frm->lblLongitud().text().endsWith("LBL1.234 Caracteres."))
            << frm->lblLongitud().text().toStdString();
    }
    EXPECT_TRUE(guion->cajas.empty());
    {
        // No format takes it apart: the grid stays as designed, the label without a length.
        auto frm = Ventana(v, "9NADA");
        EXPECT_EQ(frm->GridValorCampo().Rows(), 2);
        EXPECT_EQ(Filas(frm->GridValorCampo()), (QStringList{"||", "||"}));
        EXPECT_EQ(frm->lblLongitud().text(), "cas M_FRM_DATOF_LBL");
    }
}

// Every field name shows whole in its cell, the longest one too ("Nombre largo de verdad"); a record
// of short names keeps the column's design width.
TEST_F(Grid, LosNombresDeLosCamposSeVenEnteros) {
    clsVisor v;
    carpeta->Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    auto frm = Ventana(v, QString("1") + "123" + "0012" + "0012" + "0000" + "0000" + " ab" + "JUAN      " + "  ");
    const ZJ05_GESPAN::ctrlGridFlex& g = frm->GridValorCampo();
    ASSERT_GT(g.Rows(), 8);
    const QFontMetrics fm(g.font());
    const int intMargen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int f = 0; f < g.Rows(); ++f) {
        const QString strNombre = g.TextMatrix(f, 0);
        EXPECT_LE(fm.horizontalAdvance(strNombre) + 2 * intMargen, g.columnWidth(0)) << strNombre.toStdString();
    }
    auto corto = Ventana(v, "2000000123456HO");
    EXPECT_EQ(corto->GridValorCampo().ColWidth(0), 1600);
    EXPECT_TRUE(guion->cajas.empty());
}

// Beside names shown whole, every value of the record is in sight without scrolling: the window
// grows with the names' column (here with a large font, as the real record's long names make it),
// and a record of short names keeps the design's size.
TEST_F(Grid, LosValoresSeVenJuntoALosNombresEnteros) {
    clsVisor v;
    carpeta->Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    auto frm = std::make_unique<F_DatoFormat>();
    frm->objVisor(&v);
    frm->strNombre("Uno: JUAN");
    frm->strRegistro(QString("1") + "123" + "0012" + "0012" + "0000" + "0000" + " ab" + "JUAN      " + "  ");
    QFont grande = frm->font();
    grande.setPointSizeF(grande.pointSizeF() * 2);
    frm->setFont(grande);
    frm->show();
    const ZJ05_GESPAN::ctrlGridFlex& g = frm->GridValorCampo();
    ASSERT_GT(g.Rows(), 8);
    ASSERT_GT(g.ColWidth(0), 1600);
    const QFontMetrics fm(g.font());
    const int intMargen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    int intVistos = 0;
    for (int f = 1; f < g.Rows(); ++f) {
        const QString strValor = g.TextMatrix(f, 2);
        if (strValor.isEmpty()) continue;
        ++intVistos;
        EXPECT_LE(g.columnViewportPosition(2) + fm.horizontalAdvance(strValor) + 2 * intMargen,
                  g.viewport()->width())
            << strValor.toStdString();
    }
    EXPECT_GT(intVistos, 0);
    EXPECT_LE(g.x() + g.width(), frm->width());

    auto corto = Ventana(v, "2000000123456HO");
    EXPECT_EQ(corto->width(), Plataforma::Px(6150));
    EXPECT_TRUE(guion->cajas.empty());
}
