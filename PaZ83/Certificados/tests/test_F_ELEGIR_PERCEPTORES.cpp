// The choice of recipients for certificates: the withholder's recipients from the working
// database's stored queries, ticks and the current line kept across the order, Accept and Select all.
#include "ApoyoListaPerceptores.h"
#include "F_ELEGIR_PERCEPTORES.h"
#include "PAZ83_MAIN.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ApoyoListaPerceptores;

namespace {

// The tests fill the working database, open the window for one withholder, and act on its list and
// buttons as a user would. Lineas reads what the list shows, one text per row with its tick, while
// Elegidos reads what Accept leaves in colNifsSeleccionados for the opener. Opt 0 orders by name
// and Opt 1 by NIF; Cmd 0 accepts and Cmd 2 ticks every row. Row numbers are valid for one order
// only, so a test that changes the order must find its lines again by their text.
class ElegirPerceptores : public PruebaListaPerceptores {
protected:
    void SetUp() override {
        PruebaListaPerceptores::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the rows below would be written to a database that may not be ready.
        if (HasFatalFailure()) return;
        // Another withholder's recipient never shows.
        GrabarRetenedor("B12345674", "OTRO S.L.");
        // The name sorts before all the others, so the row would come first in the list if the
        // withholder were not filtered.
        Perceptor(U("B12345674"), U("99999999R"), U("AAAA OTRO"), 90);
        // The rows are stored in neither name nor NIF order, so a list in stored order cannot pass
        // for a sorted one.
        Perceptor("33333333P", "CORTA ZUBI MIREN", 1);
        Perceptor("11111111H", "BILBAO GOIKOA ANE", 2);
        // One NIF with two representative codes (a minor represented besides the person).
        Perceptor(U(szRETENEDOR), U("22222222J"), U("ARANA URIBE JON"), 3);
        Perceptor(U(szRETENEDOR), U("22222222J"), U("ARANA TXIKI MIKEL"), 4, U("1"), U("A"),
                  U("ARANA URIBE JON"));
        // A second line of a recipient lists it once.
        Perceptor(U(szRETENEDOR), U("33333333P"), U("CORTA ZUBI MIREN"), 5);
        ASSERT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    }
    std::unique_ptr<PAZ83::F_ELEGIR_PERCEPTORES> AbrirEleccion(const char* idioma = "C") {
        auto frm = std::make_unique<PAZ83::F_ELEGIR_PERCEPTORES>();
        // Language and withholder are set before show(), because the caption and the rows depend
        // on them.
        frm->strIdioma = U(idioma);
        frm->strNifRetenedor = U(szRETENEDOR);
        frm->strNombreRetenedor = U("PEREZ PEREZ JUAN");
        frm->show();
        QCoreApplication::processEvents();
        return frm;
    }
    static QStringList Lineas(const PAZ83::F_ELEGIR_PERCEPTORES& f) {
        QStringList r;
        for (int i = 0; i < f.LstElegir()->count(); ++i)
            r << QString(f.LstElegir()->item(i)->checkState() == Qt::Checked ? u'X' : u'-') + u'|' +
                     f.LstElegir()->item(i)->text();
        return r;
    }
    static QStringList Elegidos(const PAZ83::F_ELEGIR_PERCEPTORES& f) {
        QStringList r;
        for (const Variante& v : f.colNifsSeleccionados) {
            const auto fila = v.colValor();
            // Positions 1 to 3 of a chosen row are the NIF, the representative code and the name,
            // as in 22222222J|1|ARANA TXIKI MIKEL.
            r << fila->Item(1).strCStr() + u'|' + fila->Item(2).strCStr() + u'|' + fila->Item(3).strCStr();
        }
        return r;
    }
    static void Marcar(PAZ83::F_ELEGIR_PERCEPTORES& f, int i) {
        // This ticks the row without making it the current one, so ticks and current line can be
        // tested apart.
        f.LstElegir()->item(i)->setCheckState(Qt::Checked);
    }
    static QPushButton* Cmd(PAZ83::F_ELEGIR_PERCEPTORES& f, int i) {
        return ZJTest::Control<QPushButton>(&f, U("Cmd"), i);
    }
};

TEST_F(ElegirPerceptores, PorNombreYPorNifConlasMarcasYLaLineaActual) {
    auto f = AbrirEleccion();
    EXPECT_TRUE(f->findChild<QLabel*>(U("lblRetenedor"))->text() ==
                PAZ83::ObtenerMensaje(U("GRP"), 2, U("C")) + U("  ") + U(szRETENEDOR) +
                    U(" - PEREZ PEREZ JUAN"));
    EXPECT_EQ(Lineas(*f),
              QStringList({U("-|22222222J ARANA TXIKI MIKEL"), U("-|22222222J ARANA URIBE JON"),
                           U("-|11111111H BILBAO GOIKOA ANE"), U("-|33333333P CORTA ZUBI MIREN")}));
    // By name, row 0 is ARANA TXIKI MIKEL and row 3 is CORTA ZUBI MIREN. By NIF the first moves to
    // row 2 and the second stays at 3. ARANA URIBE JON has the same NIF as the first and must stay
    // unticked, so a tick has to follow the NIF together with the representative code.
    Marcar(*f, 0);
    Marcar(*f, 3);
    f->LstElegir()->setCurrentRow(3);
    ZJTest::Control<QRadioButton>(f.get(), U("Opt"), 1)->setChecked(true);
    EXPECT_EQ(Lineas(*f),
              QStringList({U("-|11111111H BILBAO GOIKOA ANE"), U("-|22222222J ARANA URIBE JON"),
                           U("X|22222222J ARANA TXIKI MIKEL"), U("X|33333333P CORTA ZUBI MIREN")}));
    EXPECT_EQ(f->LstElegir()->currentRow(), 3);
    Cmd(*f, 0)->click();
    EXPECT_TRUE(f->booAceptado);
    EXPECT_EQ(Elegidos(*f),
              QStringList({U("22222222J|1|ARANA TXIKI MIKEL"), U("33333333P|0|CORTA ZUBI MIREN")}));
    // The old window is destroyed first; otherwise the assignment below would open the new one
    // while the old one still existed.
    f.reset();
    // Every opening starts by name.
    f = AbrirEleccion("E");
    EXPECT_TRUE(ZJTest::Control<QRadioButton>(f.get(), U("Opt"), 0)->isChecked());
    EXPECT_EQ(Lineas(*f).value(0), U("-|22222222J ARANA TXIKI MIKEL"));
    EXPECT_EQ(Cmd(*f, 0)->text(), U("&Onartu"));
}

TEST_F(ElegirPerceptores, SinMarcarNadaAvisaYSigueAbierta) {
    for (const char* idioma : {"C", "E"}) {
        auto f = AbrirEleccion(idioma);
        Cmd(*f, 0)->click();
        EXPECT_FALSE(f->booAceptado);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Cajas(),
                  QStringList({f->windowTitle() + U(": ") + PAZ83::ObtenerMensaje(U("PAN"), 39, U(idioma))}));
        // Select all, then Accept: every row in list order.
        Cmd(*f, 2)->click();
        // Select all only ticks the rows; the window waits for Accept.
        EXPECT_FALSE(f->booAceptado);
        Cmd(*f, 0)->click();
        EXPECT_TRUE(f->booAceptado);
        EXPECT_FALSE(f->isVisible());
        // Five lines are stored for this withholder, but two belong to the same recipient and
        // code, so four rows are chosen.
        EXPECT_EQ(Elegidos(*f).size(), 4);
        EXPECT_EQ(Elegidos(*f).value(0), U("22222222J|1|ARANA TXIKI MIKEL"));
    }
}

TEST_F(ElegirPerceptores, UnNifLargoSeCortaEnLaLineaYNoEnLaFila) {
    Perceptor(U(szRETENEDOR), U("X1234567890Z"), U("LUZEA NIF"), 20);
    auto f = AbrirEleccion();
    // LUZEA comes after CORTA in the order by name, so the new recipient is the last row.
    const int i = f->LstElegir()->count() - 1;
    ASSERT_GE(i, 0);
    // The NIF takes ten places in the line: one of nine characters is followed by a space, and
    // this one of twelve loses its last two and touches the name.
    EXPECT_EQ(f->LstElegir()->item(i)->text(), U("X123456789LUZEA NIF"));
    Marcar(*f, i);
    Cmd(*f, 0)->click();
    // The chosen row keeps all twelve characters, so the opener gets the real NIF and not the text
    // shown.
    EXPECT_EQ(Elegidos(*f), QStringList({U("X1234567890Z|0|LUZEA NIF")}));
}

TEST_F(ElegirPerceptores, IntroPasaAlCampoSiguiente) {
    auto f = AbrirEleccion();
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // focus is checked.
    f->activateWindow();
    f->LstElegir()->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(f->LstElegir(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ZJTest::Control<QRadioButton>(f.get(), U("Opt"), 0));
    // Nothing was accepted by the key.
    EXPECT_FALSE(f->booAceptado);
    EXPECT_TRUE(f->isVisible());
}

} // namespace

// By the keyboard in either language: each order has its access key, and its whole caption shows
// (the Basque ones are the longer); Space ticks the current line.
TEST_F(ElegirPerceptores, ElTecladoEnLosDosIdiomas) {
    struct Caso {
        const char* idioma;
        Qt::Key porNif, porNombre;
    };
    for (const Caso& c : {Caso{"C", Qt::Key_I, Qt::Key_N}, Caso{"E", Qt::Key_F, Qt::Key_I}}) {
        SCOPED_TRACE(c.idioma);
        auto f = AbrirEleccion(c.idioma);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        for (int i = 0; i < 2; ++i) {
            auto* opt = ZJTest::Control<QRadioButton>(f.get(), U("Opt"), i);
            // A button narrower than its size hint would cut its caption.
            EXPECT_LE(opt->sizeHint().width(), opt->width()) << opt->text().toStdString();
        }
        f->LstElegir()->setFocus();
        f->LstElegir()->setCurrentRow(0);
        QTest::keyClick(f->LstElegir(), Qt::Key_Space);
        EXPECT_EQ(f->LstElegir()->item(0)->checkState(), Qt::Checked);
        // The text is kept because the row number will not do: this line leaves row 0 when the
        // list is ordered by NIF.
        const QString strMarcada = f->LstElegir()->item(0)->text();
        // An access key presses its button as a click does, a moment later.
        QTest::keyClick(QApplication::focusWidget(), c.porNif, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ZJTest::Control<QRadioButton>(f.get(), U("Opt"), 1)->isChecked(); }));
        QTest::keyClick(QApplication::focusWidget(), c.porNombre, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ZJTest::Control<QRadioButton>(f.get(), U("Opt"), 0)->isChecked(); }));
        // The tick came back with its line through both orders.
        EXPECT_EQ(Lineas(*f).filter(U("X|")), QStringList({U("X|") + strMarcada}));
    }
}
