// The progress manager and its window: the bar and its percentage at 0, 5, 6, 50 and 150, the
// reading back, the button's caption by language, the cancel question from the button and from
// the title bar, and a run without a user.
#include "clsGestorProgreso.h"

#include "Dialogos.h"
#include "Impresion.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace ZJM05_GESPROG;
using Plataforma::Moneda;

namespace {
// A text that does not parse marks the test as failed but does not stop it.
Moneda M(const char* s) {
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromUtf8(s), m)) << s;
    return m;
}
} // namespace

// One window goes through all the cases in order, so each also has to undo what the one before
// left: after 150 fills the bar, -3 must hide it and its percentage again.
TEST(clsGestorProgreso, BarraYPorcentaje) {
    // The default locale writes decimals with a point, yet 12.5 is expected as "12,5%": the comma
    // must not depend on this setting.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QColor azul(0, 0, 255);
    // The background expected for the percentage while it is not centred over the blue bar, as at
    // 5.
    const QColor menus = QApplication::palette("QMenuBar").color(QPalette::Window);
    struct Caso {
        const char* valor;
        bool barra;
        const char* ancho; // twips
        const char* texto; // empty: no percentage shown
        bool centrado;     // centred over the filled part, else at the bar's left
        bool azulDeFondo;
        int leido;
    };
    // The full bar is 4995 twips, so 12.5 gives 4995 x 0.125 = 624.375. Values outside the range
    // count as its nearest end: 150 as 100 and -3 as 0. The pair 5 and 6 marks the step from a
    // percentage at the left to a centred one.
    const Caso casos[] = {
        {"0", false, "0", "", false, false, 0},
        {"5", true, "249.75", "5%", false, false, 5},
        {"6", true, "299.7", "6%", true, true, 6},
        {"50", true, "2497.5", "50%", true, true, 50},
        {"12.5", true, "624.375", "12,5%", true, true, 12}, // read back half to even
        {"150", true, "4995", "100%", true, true, 100},
        {"-3", false, "0", "", false, false, 0},
    };
    clsGestorProgreso prog(true);
    prog.strIdioma("C");
    // A child widget counts as visible only while its window is shown, so this has to come before
    // the visibility checks.
    prog.Mostrar();
    frmProgreso& frm = prog.Ventana();
    for (const Caso& c : casos) {
        prog.curProgreso(M(c.valor));
        EXPECT_EQ(frm.lblProgreso->isVisible(), c.barra) << c.valor;
        EXPECT_EQ(prog.curAnchoBarra(), M(c.ancho)) << c.valor;
        EXPECT_EQ(prog.curProgreso(), Moneda::DesdeEntero(c.leido)) << c.valor;
        const QLabel& lbl = *frm.lblPorcentajeProgreso;
        EXPECT_EQ(lbl.isVisible(), *c.texto != 0) << c.valor;
        if (*c.texto == 0) continue;
        EXPECT_EQ(lbl.text(), QString::fromUtf8(c.texto)) << c.valor;
        EXPECT_EQ(lbl.palette().color(QPalette::Window), c.azulDeFondo ? azul : menus) << c.valor;
        EXPECT_EQ(lbl.palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(lbl.font().bold());
        // The bar starts 60 twips into its frame, so at 50 its centre is 60 + 2497.5 / 2 =
        // 1308.75, and the label's centre may differ from it by one twip at most.
        const double dblCentroBarra = 60 + prog.curAnchoBarra().dblAproximado() / 2;
        const double dblCentroLabel = prog.lngIzquierdaPorcentaje() + Plataforma::lngTwips(lbl.width()) / 2.0;
        if (c.centrado)
            EXPECT_NEAR(dblCentroLabel, dblCentroBarra, 1) << c.valor;
        else
            EXPECT_EQ(prog.lngIzquierdaPorcentaje(), 60) << c.valor;
        // The widget's place is in whole pixels, hence the margin of one when it is compared with
        // the converted twips.
        EXPECT_NEAR(lbl.x(), Plataforma::Px(prog.lngIzquierdaPorcentaje()), 1) << c.valor;
    }
    // The default locale is shared by the whole process; without this the tests that follow would
    // run with the American one.
    QLocale::setDefault(QLocale::c());
}

TEST(clsGestorProgreso, RotuloDelBotonPorIdiomaYTextos) {
    // Spaces and case do not count, so " c " is Spanish; an empty language falls to Basque like
    // any other text.
    const std::pair<const char*, const char*> casos[] = {{"C", "&Cancelar"},
                                                         {" c ", "&Cancelar"},
                                                         {"E", "&Ezeztatu"},
                                                         {"EUS", "&Ezeztatu"},
                                                         {"", "&Ezeztatu"}};
    for (const auto& [idioma, rotulo] : casos) {
        clsGestorProgreso prog(false);
        prog.strIdioma(idioma);
        prog.strTituloProceso("Modelo Z83");
        EXPECT_EQ(prog.Ventana().cmdCancelar->text(), rotulo) << idioma;
        // The window has already loaded, so a change of language now must not reach the button:
        // the case "E" keeps "&Ezeztatu".
        prog.strIdioma("C");
        EXPECT_EQ(prog.Ventana().cmdCancelar->text(), rotulo) << "picked when the window loads";
    }
    clsGestorProgreso prog(false);
    prog.strTituloProceso("Modelo Z83");
    prog.strProcesoEnCurso("Declaración 1");
    prog.strProcesoGeneral("Impresión");
    prog.strIconoAplicacion("/no/existe/icono.ico");
    EXPECT_EQ(prog.Ventana().windowTitle(), "Modelo Z83");
    EXPECT_EQ(prog.Ventana().lblProceso->text(), QString::fromUtf8("Declaración 1"));
    EXPECT_EQ(prog.Ventana().lblProcesoGeneral->text(), QString::fromUtf8("Impresión"));
    EXPECT_TRUE(prog.Ventana().windowIcon().isNull()) << "a missing icon changes nothing";
}

// The scripted dialogs stand in for the user: each question takes one queued answer and leaves its
// box in cajas, where title, text, icon and buttons can be checked.
TEST(clsGestorProgreso, CancelarPreguntaDesdeElBotonYDesdeLaBarraDeTitulo) {
    Plataforma::GuionDialogosActivo guion;
    clsGestorProgreso prog(true);
    prog.strIdioma("C");
    prog.strTituloProceso("Modelo Z83");
    prog.strMensajeCancelacion("¿Seguro?");
    prog.Mostrar();
    frmProgreso& frm = prog.Ventana();
    ASSERT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.isModal());

    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    QTest::mouseClick(frm.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(prog.booCancelado());
    // An ASSERT and not an EXPECT: with no box the lines below would read past the end of cajas.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Modelo Z83");
    EXPECT_EQ(guion->cajas[0].strTexto, QString::fromUtf8("¿Seguro?"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Pregunta);
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);

    // The title bar: No keeps the window, Yes closes it and cancels.
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    frm.close();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(prog.booCancelado());
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    frm.close();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(prog.booCancelado());
    // One box from the button and two from the title bar; the close that went through did not ask
    // twice.
    EXPECT_EQ(guion->cajas.size(), 3u);
    prog.curProgreso(Moneda::DesdeEntero(40));
    EXPECT_TRUE(prog.booCancelado()) << "once set, it stays";

    // The button's Yes sets the flag and leaves the window to the program.
    clsGestorProgreso otro(true);
    otro.Mostrar();
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    QTest::keyClick(&otro.Ventana(), Qt::Key_Escape);
    EXPECT_TRUE(otro.booCancelado()) << "Esc is the Cancel button";
    EXPECT_TRUE(otro.Ventana().isVisible());
    // Nothing is left in the queue, so each answer was used up by a question that was really
    // asked.
    EXPECT_EQ(guion->RespuestasPendientes(), 0u);
}

TEST(clsGestorProgreso, SinUsuarioNoSeMuestraYElProgramaCancela) {
    Plataforma::GuionDialogosActivo guion;
    {
        // The block matters: the manager is destroyed at its end, so the check for no boxes after
        // both blocks covers its closing too.
        clsGestorProgreso prog(false);
        prog.strIdioma("C");
        prog.Mostrar();
        prog.curProgreso(Moneda::DesdeEntero(50));
        EXPECT_FALSE(prog.Ventana().isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no hourglass without a user";
        EXPECT_EQ(prog.curProgreso(), Moneda::DesdeEntero(50)) << "its state still follows";
        EXPECT_FALSE(prog.booCancelado());
        // The program cancels by itself: the flag goes up without a question.
        prog.Cancelar();
        EXPECT_TRUE(prog.booCancelado());
    }
    {
        clsGestorProgreso prog(true);
        prog.Mostrar();
        // Stops the test if there is no override cursor, as the next line reads through the
        // pointer.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Checked outside the block because it is the manager's destruction that must give the pointer
    // back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "released: the pointer back to normal";
    EXPECT_TRUE(guion->cajas.empty()) << "a window closed by the program asks nothing";
}

// A user at the keyboard while the run goes on: the window opens with the focus on its one
// button; its letter (Alt+C in Spanish, Alt+E in Basque) and Space ask the question, whose No
// leaves the run going and Yes cancels it.
TEST(clsGestorProgreso, CancelarConElTecladoEnLosDosIdiomas) {
    Plataforma::GuionDialogosActivo guion;
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
    };
    // Each language gets its own manager, because the caption is fixed on loading and the flag
    // stays set after the Yes.
    for (const Caso& c : {Caso{"C", Qt::Key_C}, Caso{"E", Qt::Key_E}}) {
        clsGestorProgreso prog(true);
        prog.strIdioma(c.idioma);
        prog.strTituloProceso("Modelo Z83");
        prog.curProgreso(Moneda::Cero());
        prog.Mostrar();
        frmProgreso& frm = prog.Ventana();
        QApplication::setActiveWindow(&frm);
        // Shortcuts and focus work only in the active window, and activation may take a moment, so
        // the test waits for it before it sends keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm)) << c.idioma;
        EXPECT_EQ(QApplication::focusWidget(), frm.cmdCancelar) << c.idioma;

        // The script is shared by both rounds and each adds two boxes, so n is 0 in the first and
        // 2 in the second.
        const size_t n = guion->cajas.size();
        guion->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
        // A button's letter presses it as the mouse would: the click follows a moment later.
        QTest::keyClick(&frm, c.tecla, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return guion->cajas.size() > n; }, 2000))
            << c.idioma << ": the button's letter asks";
        EXPECT_FALSE(prog.booCancelado());
        // The other language's letter is not this window's.
        QTest::keyClick(&frm, c.tecla == Qt::Key_C ? Qt::Key_E : Qt::Key_C, Qt::AltModifier);
        // A wrong click would also come late; without this wait the count could be right merely
        // because it was read too soon.
        QTest::qWait(300);
        EXPECT_EQ(guion->cajas.size(), n + 1) << c.idioma;
        guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
        // Space goes to the focused button and clicks it on release, within this call, so no wait
        // is needed before the count.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(guion->cajas.size(), n + 2) << c.idioma;
        EXPECT_TRUE(prog.booCancelado()) << c.idioma;
        EXPECT_EQ(guion->RespuestasPendientes(), 0u);
    }
}
