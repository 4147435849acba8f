// The progress window: steps, wrapping, the quick finish, the Cancel button, the timer's period
// and where the window stands.
#include "F_AVANCE.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ZJ05_GESPRE;

// Steps and messages sent before loading are ignored, but a text given through strMensaje is kept
// and shown by Mostrar, with the bar at its minimum.
TEST(F_AVANCE, SinCargarNoCambiaNiElMensaje) {
    F_AVANCE frm;
    frm.strMensaje("guardado");
    frm.Avanzar("otro");
    frm.Incrementar(50, "otro más");
    EXPECT_FALSE(frm.booCargado());
    frm.Mostrar();
    EXPECT_EQ(frm.lblMensaje().text(), "guardado");
    EXPECT_EQ(frm.lngValor(), 1);
    frm.Descargar(false);
}

TEST(F_AVANCE, PasosHastaElMaximoYVueltaAlPrincipio) {
    struct Caso {
        const char* nombre;
        int32_t lngMinimo, lngMaximo, lngIncremento;
        bool booAutoReverse;
        int32_t lngInicial; // reached with Incrementar from the minimum
        int32_t lngPaso;    // then one Incrementar by this (0: Avanzar)
        int32_t lngEsperado;
    };
    // A full bar turns back only on the next step: from 10000 it goes to 1 and adds 1, giving 2,
    // and with a step of 4 it goes to 1 and then 5. Without the turn, 99 + 5 stops at 100. A step
    // of 0 counts as 1, so 5 becomes 6.
    const Caso casos[] = {
        {"lleno vuelve a 1 y avanza", 1, 10000, 1, true, 10000, 0, 2},
        {"99 + 5 se queda en 100", 1, 100, 1, false, 99, 5, 100},
        {"lleno sin vuelta sigue lleno", 1, 100, 1, false, 100, 0, 100},
        {"paso de 3", 0, 10, 3, false, 4, 0, 7},
        {"paso menor que 1 cuenta 1", 1, 10, 0, false, 5, 0, 6},
        {"vuelta con paso mayor", 1, 10, 4, true, 10, 0, 5},
    };
    for (const Caso& c : casos) {
        F_AVANCE frm;
        frm.lngMinimo = c.lngMinimo;
        frm.lngMaximo = c.lngMaximo;
        frm.lngIncremento = c.lngIncremento;
        frm.booAutoReverse = c.booAutoReverse;
        frm.Mostrar();
        EXPECT_EQ(frm.lngValor(), c.lngMinimo) << c.nombre;
        // Incrementar takes a distance, not a position: reaching 99 from 1 needs 98.
        frm.Incrementar(c.lngInicial - c.lngMinimo, "inicio");
        EXPECT_EQ(frm.lngValor(), c.lngInicial) << c.nombre;
        if (c.lngPaso == 0)
            frm.Avanzar("paso");
        else
            frm.Incrementar(c.lngPaso, "paso");
        EXPECT_EQ(frm.lngValor(), c.lngEsperado) << c.nombre;
        EXPECT_EQ(frm.lblMensaje().text(), "paso") << c.nombre;
        frm.Descargar(false);
    }
}

TEST(F_AVANCE, ElMensajeReservadoDejaElMensaje) {
    F_AVANCE frm;
    frm.Mostrar();
    frm.Avanzar("Registro 1");
    // The reserved message still moves the bar, so two steps from 1 give 3 while the text stays.
    frm.Avanzar(F_AVANCE::strSIN_MENSAJE);
    EXPECT_EQ(frm.lblMensaje().text(), "Registro 1");
    EXPECT_EQ(frm.lngValor(), 3);
    frm.strMensaje("escrito");
    EXPECT_EQ(frm.lblMensaje().text(), "escrito");
    frm.Descargar(false);
}

TEST(F_AVANCE, FinalRapidoDaLosPasosQueFaltanYCierra) {
    F_AVANCE frm;
    frm.lngMaximo = 10000;
    frm.booAutoReverse = true;
    frm.booAutoIncremento = true;
    frm.booHabilitarCancelar = true;
    frm.Mostrar();
    // 1 + 9989 = 9990, which leaves ten steps up to the maximum.
    frm.Incrementar(9989, "x");
    ASSERT_EQ(frm.lngValor(), 9990);
    EXPECT_TRUE(frm.cmdCancelar().isEnabled());
    // The spy is created after the bar is in place, so it counts the closing steps only. Ten
    // signals show that the bar goes up one by one and does not jump to the end.
    QSignalSpy pasos(&frm.Pgb(), &QProgressBar::valueChanged);
    frm.Descargar(true);
    EXPECT_EQ(pasos.count(), 10);
    EXPECT_EQ(frm.lngValor(), 10000);
    EXPECT_FALSE(frm.booCargado());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.cmdCancelar().isEnabled());
    // Descargar also puts the options back to false, so a caller that shows the window again must
    // set them again.
    EXPECT_FALSE(frm.booAutoReverse);
    EXPECT_FALSE(frm.booAutoIncremento);
    EXPECT_FALSE(frm.Timer().isActive());

    // Without the quick finish it closes at once; a window never shown ends at once too.
    F_AVANCE otra;
    otra.Mostrar();
    otra.Avanzar("x");
    otra.Descargar(false);
    // The bar stays where it was, as no remaining steps are given.
    EXPECT_EQ(otra.lngValor(), 2);
    EXPECT_FALSE(otra.isVisible());
    F_AVANCE nunca;
    nunca.Descargar(true);
    EXPECT_FALSE(nunca.isVisible());
    EXPECT_FALSE(nunca.booCargado());
}

TEST(F_AVANCE, CancelarSoloHabilitadoYTambienConEsc) {
    F_AVANCE frm;
    frm.Mostrar();
    EXPECT_FALSE(frm.cmdCancelar().isEnabled());
    EXPECT_EQ(frm.cmdCancelar().text(), ""); // never set
    // A click on a disabled button is ignored by Qt, so the flag must stay false.
    QTest::mouseClick(&frm.cmdCancelar(), Qt::LeftButton);
    EXPECT_FALSE(frm.booCancelarPulsado);
    frm.Descargar(false);

    frm.booHabilitarCancelar = true;
    frm.strCancelar("Cancelar");
    frm.Mostrar();
    EXPECT_EQ(frm.cmdCancelar().text(), "Cancelar");
    QTest::mouseClick(&frm.cmdCancelar(), Qt::LeftButton);
    EXPECT_TRUE(frm.booCancelarPulsado);
    EXPECT_TRUE(frm.isVisible()) << "pressing Cancel does nothing else";
    // The window leaves the flag raised and the caller lowers it; without this line the Esc check
    // would pass on the earlier click.
    frm.booCancelarPulsado = false;
    QApplication::setActiveWindow(&frm);
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_TRUE(frm.booCancelarPulsado);
    // Only Descargar closes it.
    frm.close();
    EXPECT_TRUE(frm.isVisible());
    frm.Descargar(false);
}

TEST(F_AVANCE, ElTemporizadorToma_dblSegundosAlCargar) {
    struct Caso {
        bool booAuto;
        double dblSegundos;
        bool booActivo;
        int intMs;
    };
    // The seconds become milliseconds: 0.3 gives 300 and 1.25 gives 1250. A period of 0 leaves the
    // timer stopped even with the automatic advance on.
    for (const Caso& c : {Caso{true, 0.3, true, 300}, Caso{true, 1.25, true, 1250}, Caso{true, 0.0, false, 0},
                          Caso{false, 0.3, false, 0}}) {
        F_AVANCE frm;
        frm.booAutoIncremento = c.booAuto;
        frm.dblSegundos = c.dblSegundos;
        frm.Mostrar();
        EXPECT_EQ(frm.Timer().isActive(), c.booActivo) << c.dblSegundos;
        if (c.booActivo) {
            EXPECT_EQ(frm.Timer().interval(), c.intMs);
        }
        // Changed after loading: counts only at the next loading.
        frm.dblSegundos = 2;
        if (c.booActivo) {
            EXPECT_EQ(frm.Timer().interval(), c.intMs);
        }
        frm.Descargar(false);
    }
}

TEST(F_AVANCE, CadaTicAvanzaSinTocarElMensaje) {
    F_AVANCE frm;
    frm.booAutoIncremento = true;
    // A tick every 10 ms, so the wait below normally ends long before its ten-second ceiling.
    frm.dblSegundos = 0.01;
    frm.strMensaje("fijo");
    frm.Mostrar();
    QTRY_VERIFY_WITH_TIMEOUT(frm.lngValor() >= 3, 10000);
    EXPECT_EQ(frm.lblMensaje().text(), "fijo");
    frm.booAutoIncremento = false; // read at every tick
    const int32_t lngParado = frm.lngValor();
    // 60 ms is room for about six more ticks, none of which may move the bar now that the flag is
    // off.
    QTest::qWait(60);
    EXPECT_EQ(frm.lngValor(), lngParado);
    frm.Descargar(false);
}

TEST(F_AVANCE, EncimaCentradoYUnaAlturaPorEncimaDelCentro) {
    F_AVANCE frm;
    frm.strTitulo("Título");
    frm.Mostrar();
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(frm.windowTitle(), "Darizido Tavru Pernosta");
    EXPECT_EQ(frm.lblTitulo().text(), "Título");
    EXPECT_TRUE(frm.lblTitulo().font().bold());
    const QRect pantalla = frm.screen()->geometry();
    // frameGeometry includes the frame and title bar, so the position is checked for the window as
    // seen on the screen.
    const QRect rc = frm.frameGeometry();
    EXPECT_EQ(rc.x(), pantalla.x() + (pantalla.width() - rc.width()) / 2);
    // The window stands one of its own heights above the centre. On a screen 1080 high, a window
    // of 100 would be at (1080 - 100) / 2 - 100 = 390.
    EXPECT_EQ(rc.y(), pantalla.y() + (pantalla.height() - rc.height()) / 2 - rc.height());
    // A text written while loaded shows at once.
    frm.strTitulo("Otro");
    EXPECT_EQ(frm.lblTitulo().text(), "Otro");
    frm.Descargar(false);
}

TEST(F_AVANCE, ClearVuelveALosValoresIniciales) {
    F_AVANCE frm;
    frm.lngMinimo = 5;
    frm.lngMaximo = 7;
    frm.lngIncremento = 2;
    frm.booHabilitarCancelar = frm.booAutoReverse = frm.booAutoIncremento = frm.booCancelarPulsado = true;
    frm.dblSegundos = 9;
    frm.strTitulo("t");
    frm.strMensaje("m");
    frm.Mostrar();
    // Clear is called with the window loaded: it resets the options and the loaded state at once,
    // but the labels keep their texts until the next Mostrar, which writes the emptied ones.
    frm.Clear();
    EXPECT_EQ(frm.lngMinimo, 1);
    EXPECT_EQ(frm.lngMaximo, 100);
    EXPECT_EQ(frm.lngIncremento, 1);
    EXPECT_FALSE(frm.booHabilitarCancelar || frm.booAutoReverse || frm.booAutoIncremento ||
                 frm.booCancelarPulsado);
    EXPECT_DOUBLE_EQ(frm.dblSegundos, 0.3);
    EXPECT_FALSE(frm.booCargado());
    EXPECT_EQ(frm.lblTitulo().text(), "t"); // the labels are not touched
    frm.Descargar(false);
    frm.Mostrar();
    EXPECT_EQ(frm.lblTitulo().text(), "");
    EXPECT_EQ(frm.lblMensaje().text(), "");
    frm.Descargar(false);
}
