// The main window as the owner of the windows opened outside it: a window given it becomes a
// transient window of it (the window system keeps it in front), with its frame buttons, size and
// place; without a main window nothing changes.
#include "VentanaPrincipal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Plataforma;

namespace {

struct SinPrincipal {
    ~SinPrincipal() {
        EstablecerVentanaPrincipal(nullptr);
        EstablecerTituloPrograma(QString());
    }
};

TEST(VentanaPrincipal, UnaVentanaPropiaQuedaDelanteDeLaPrincipalConSusBotonesYSuSitio) {
    const SinPrincipal restaurar;
    QMainWindow principal;
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    EstablecerVentanaPrincipal(&principal);
    ASSERT_EQ(pVentanaPrincipal(), &principal);

    struct Caso {
        const char* szNombre;
        Qt::WindowFlags flags;
        Qt::WindowFlags pistasEsperadas; // frame buttons kept
    };
    const Caso casos[] = {
        {"ventana sin pistas", Qt::Window,
         Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint},
        {"ventana con sus pistas",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
             Qt::WindowCloseButtonHint,
         Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        auto ventana = std::make_unique<QWidget>(nullptr, c.flags);
        ventana->setWindowTitle(QStringLiteral("Consulta"));
        ventana->resize(320, 200);
        ventana->move(40, 50);
        EXPECT_TRUE(AsignarPropietaria(*ventana));
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        EXPECT_EQ(ventana->parentWidget(), &principal);
        EXPECT_TRUE(ventana->isWindow());
        // The only kind of window the window system keeps in front of its owner.
        EXPECT_EQ(ventana->windowType(), Qt::Dialog);
        ASSERT_NE(ventana->windowHandle(), nullptr);
        EXPECT_EQ(ventana->windowHandle()->transientParent(), principal.windowHandle());
        EXPECT_EQ(ventana->windowFlags() & c.pistasEsperadas, c.pistasEsperadas);
        EXPECT_FALSE(ventana->windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(ventana->size(), QSize(320, 200));
        EXPECT_EQ(ventana->pos(), QPoint(40, 50));
        EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Consulta"));
        // Given again, it stays as it is.
        EXPECT_TRUE(AsignarPropietaria(*ventana));
        EXPECT_TRUE(ventana->isVisible());
    }

    // A shown window keeps being shown; the main window and a control are no windows to own.
    QWidget visible;
    visible.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visible));
    EXPECT_TRUE(AsignarPropietaria(visible));
    EXPECT_TRUE(visible.isVisible());
    EXPECT_FALSE(AsignarPropietaria(principal));
    QWidget control(&principal);
    EXPECT_FALSE(AsignarPropietaria(control));
    EXPECT_EQ(control.parentWidget(), &principal);
}

TEST(VentanaPrincipal, SinVentanaPrincipalNadaCambiaYSeOlvidaLaQueSeCierra) {
    const SinPrincipal restaurar;
    QWidget ventana(nullptr, Qt::Window);
    EXPECT_FALSE(AsignarPropietaria(ventana));
    EXPECT_EQ(ventana.parentWidget(), nullptr);
    EXPECT_EQ(ventana.windowType(), Qt::Window);

    auto principal = std::make_unique<QMainWindow>();
    EstablecerVentanaPrincipal(principal.get());
    principal.reset();
    EXPECT_EQ(pVentanaPrincipal(), nullptr);
    EXPECT_FALSE(AsignarPropietaria(ventana));
}

TEST(VentanaPrincipal, ElTituloDelProgramaEsElEstablecidoOElNombreDeLaAplicacion) {
    const SinPrincipal restaurar;
    EXPECT_EQ(strTituloPrograma(), QCoreApplication::applicationName());
    EstablecerTituloPrograma(QStringLiteral("  Retenciones - Modelo Z83 2005 (v1.0) "));
    EXPECT_EQ(strTituloPrograma(), QStringLiteral("Retenciones - Modelo Z83 2005 (v1.0)"));
    EstablecerTituloPrograma(QString());
    EXPECT_EQ(strTituloPrograma(), QCoreApplication::applicationName());
}

} // namespace
