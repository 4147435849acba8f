// The start screen: texts read at the first show, the message line.
#include "ApoyoPantallas.h"
#include "F_INICIO.h"

using ZJ05_GESPAN::F_INICIO;

TEST(F_INICIO, ShowsTextsReadAtLoadAndTheMessageLine) {
    F_INICIO f;
    EXPECT_EQ(f.strCaption, "Darizido Tavru Pernosta");
    // The CRLF pairs come out as single line breaks, and one more break joins the application text
    // to the year, so the trailing break here produces the blank line before "2005".
    f.strAplicacion = "Retenciones e ingresos a cuenta\r\n\r\nModelo Z83\r\n";
    f.strEjercicio = "2005";
    f.show();
    auto* lblApl = f.findChild<QLabel*>("lblAplicacion");
    auto* lblCap = f.findChild<QLabel*>("lblCaption");
    ASSERT_TRUE(lblApl && lblCap);
    EXPECT_EQ(lblCap->text(), "Darizido Tavru Pernosta");
    EXPECT_EQ(lblApl->text(), "Retenciones e ingresos a cuenta\n\nModelo Z83\n\n2005");
    EXPECT_EQ(f.strMensajeMostrado(), ApoyoPantallas::U("Iniciando Aplicación ..."));
    // every line fits its label at the font chosen
    for (QLabel* l : {lblApl, lblCap})
        for (const QString& linea : l->text().split('\n'))
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(linea), l->width()) << linea.toStdString();

    // A new value set after the first show must not reach the label: hiding and showing again
    // keeps the text taken the first time.
    f.strAplicacion = "Otra";
    f.hide();
    f.show();
    EXPECT_TRUE(lblApl->text().startsWith("Retenciones"));

    // The suffix " ..." is added without looking at the text, so a message that already ends in
    // dots gets a second set, and an empty one leaves the suffix alone.
    f.strMensaje("Abriendo el Interfaz de Red ...");
    EXPECT_EQ(f.strMensajeMostrado(), "Abriendo el Interfaz de Red ... ...");
    f.strMensaje("");
    EXPECT_EQ(f.strMensajeMostrado(), " ...");
    // a long step name still fits the message line
    auto* lblMen = f.findChild<QLabel*>("lblMensaje");
    ASSERT_TRUE(lblMen);
    // The width is compared with the label's width less its indent, because the indent takes room
    // from the text.
    f.strMensaje("Cargando el gestor de conexiones SQL de la base de datos");
    EXPECT_LE(QFontMetrics(lblMen->font()).horizontalAdvance(f.strMensajeMostrado()),
              lblMen->width() - lblMen->indent());
    f.Descargar();
    EXPECT_FALSE(f.isVisible());
}

TEST(F_INICIO, WithoutTextsTheMiddleShowsOnlyALineBreak) {
    F_INICIO f;
    f.show();
    EXPECT_EQ(f.findChild<QLabel*>("lblAplicacion")->text(), "\n");
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
}
