// The main window's viewer command over a program folder laid out as the build stages it: the
// main window is disabled and busy (it refuses to close) while the viewer is open, and comes
// back enabled and free once the viewer has closed; a viewer that cannot load opens nothing; a
// click on the main window gives the keyboard back to the viewer.
#include "Carpetas.h"
#include "Dialogos.h"
#include "GuionVentanas.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class ComandoVisor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("MODIMP/_PRN")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR) + "/Visor.MDB", dir.filePath("Visor.MDB")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR) + "/MODIMP/_PRN/F_ENT.TXT",
                                dir.filePath("MODIMP/_PRN/F_ENT.TXT")));
        Plataforma::FijarCarpetaPrograma(dir.path());
    }
    void TearDown() override { Plataforma::FijarCarpetaPrograma(QString()); }
    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;
};

QWidget* Visor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "F_PANTALLA_VISOR") return w;
    return nullptr;
}

} // namespace

TEST_F(ComandoVisor, ElVisorTieneLaVentanaPrincipalDeshabilitadaYOcupada) {
    PAZ83::Mdi mdi;
    QAction* accion = mdi.Menu("MnuVisor");
    ASSERT_TRUE(accion);
    ASSERT_TRUE(accion->isEnabled());
    bool booVisto = false, booDeshabilitada = false, booOcupada = false, booSePuedeCerrar = true,
         booPropia = false;
    QString strTitulo;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* v = Visor();
        if (!v || booVisto) return;
        booVisto = true;
        booDeshabilitada = !mdi.menuBar()->isEnabled() && !mdi.mdiArea()->isEnabled();
        booOcupada = mdi.booOcupado && PAZ83::booProgramaOcupado();
        booSePuedeCerrar = mdi.booPuedeCerrarse();
        strTitulo = v->windowTitle();
        // Owned by the main window, as a dialog is: a click on the main window leaves it in front.
        booPropia = v->parentWidget() == &mdi && v->windowType() == Qt::Dialog;
        v->close();
    });
    t.start();
    mdi.strIdioma("E");
    accion->trigger();
    EXPECT_TRUE(booVisto);
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_TRUE(booOcupada);
    EXPECT_FALSE(booSePuedeCerrar);
    EXPECT_TRUE(booPropia);
    // In the main window's language.
    EXPECT_EQ(strTitulo, "Aurkezteko fitxategiaren edukia");
    EXPECT_TRUE(mdi.menuBar()->isEnabled());
    EXPECT_TRUE(mdi.mdiArea()->isEnabled());
    EXPECT_TRUE(mdi.isMaximized());
    EXPECT_FALSE(mdi.booOcupado);
    EXPECT_FALSE(PAZ83::booProgramaOcupado());
    // Nothing but the main window's own load, which has no screen manager here.
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, "MDI:Load") << c.strTexto.toStdString();
}

TEST_F(ComandoVisor, SinBaseDelVisorNoSeAbreNada) {
    ASSERT_TRUE(QFile::remove(dir.filePath("Visor.MDB")));
    PAZ83::Mdi mdi;
    QTimer t;
    bool booVisto = false;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget* v = Visor()) {
            booVisto = true;
            v->close();
        }
    });
    t.start(5);
    mdi.Menu("MnuVisor")->trigger();
    EXPECT_FALSE(booVisto);
    EXPECT_TRUE(mdi.menuBar()->isEnabled());
    EXPECT_FALSE(PAZ83::booProgramaOcupado());
    EXPECT_FALSE(mdi.booOcupado);
    // Only the viewer's own message.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "QVS");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(dir.filePath("Visor.MDB")));
}

// A click on the main window while the viewer is open leaves the viewer in front (it is owned by
// the main window), and the keyboard goes back to it: what is typed next reaches the viewer, whose
// exit letter closes it, in either language.
TEST_F(ComandoVisor, UnClicEnLaVentanaPrincipalDevuelveElTecladoAlVisor) {
    for (const auto& [idioma, salir] : {std::pair{"C", Qt::Key_S}, std::pair{"E", Qt::Key_R}}) {
        SCOPED_TRACE(idioma);
        PAZ83::Mdi mdi;
        mdi.strIdioma(idioma);
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_ESCUDO", [](QDialog& d) { d.done(QDialog::Accepted); });
        mdi.showMaximized();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return mdi.booAvisoMostrado() && !QApplication::activeModalWidget(); }));
        // Which windows had the keyboard, one after the other.
        QList<QWindow*> focos;
        const auto conexion =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) { focos << w; });
        bool booVisto = false, booPrincipalActiva = false, booDeVuelta = false, booCerrado = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* v = Visor();
            if (!v || booVisto || !v->isActiveWindow()) return;
            booVisto = true;
            t.stop();
            focos.clear();
            // The click: the window system makes the main window the active one.
            mdi.activateWindow();
            booPrincipalActiva = QTest::qWaitFor([&] { return focos.contains(mdi.windowHandle()); }, 3000);
            booDeVuelta = QTest::qWaitFor(
                [&] {
                    QWidget* foco = QApplication::focusWidget();
                    return QApplication::activeWindow() == v && foco && v->isAncestorOf(foco);
                },
                3000);
            if (booDeVuelta) {
                QTest::keyClick(QApplication::focusWidget(), salir, Qt::AltModifier);
                booCerrado = QTest::qWaitFor([&] { return !Visor(); }, 3000);
            }
            if (QWidget* abierto = Visor()) abierto->close();
        });
        t.start(5);
        mdi.Menu("MnuVisor")->trigger();
        QObject::disconnect(conexion);
        EXPECT_TRUE(booVisto);
        EXPECT_TRUE(booPrincipalActiva) << "the click made the main window the active one";
        EXPECT_TRUE(booDeVuelta) << "the keyboard is back in the viewer";
        EXPECT_TRUE(booCerrado) << "its exit letter closes it";
        EXPECT_TRUE(mdi.menuBar()->isEnabled());
    }
}
