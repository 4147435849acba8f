// The main window's submission command: the selection window over the declarations with the
// main window disabled, busy and under exclusive access, a run started from it; another
// workstation connected; no submitter recorded.
#include "ApoyoPresentacion.h"
#include "Mdi.h"

#include <QMdiArea>
#include <QMenuBar>

#include <QAction>
#include <QApplication>
#include <QTimer>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");

class ComandoPresentacion : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        mdi = std::make_unique<PAZ83::Mdi>();
        guion->cajas.clear();
    }
    void TearDown() override {
        mdi.reset();
        PruebaPresentacion::TearDown();
    }
    static QWidget* Seleccion() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == u"F_SELECCION") return w;
        return nullptr;
    }
    void Disparar() {
        QAction* a = mdi->Menu(U("mnuImpresion"));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
    }
    // Another workstation can start and connect: the access is shared again.
    void ExpectCompartido() {
        EXPECT_TRUE(mdi->menuBar()->isEnabled() && mdi->mdiArea()->isEnabled());
        EXPECT_FALSE(PAZ83::booProgramaOcupado());
        PuestoRemoto otro;
        QString r;
        ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_TRUE(r.endsWith(U(" 1"))) << r.toStdString();
        EXPECT_TRUE(otro.booTerminar());
    }
    std::unique_ptr<PAZ83::Mdi> mdi;
};

TEST_F(ComandoPresentacion, LaSeleccionYUnaEjecucionDesdeElMenu) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    ResponderImpresion();
    bool booVista = false, booDeshabilitada = false, booSePuedeCerrar = true, booOtroEntra = true;
    QString strTitulo;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = Seleccion();
        if (!w || booVista) return;
        booVista = true;
        booDeshabilitada = !mdi->menuBar()->isEnabled() && !mdi->mdiArea()->isEnabled();
        booSePuedeCerrar = mdi->booPuedeCerrarse();
        strTitulo = w->windowTitle();
        // Nobody else gets in while declarations are submitted.
        PuestoRemoto otro;
        QString r;
        booOtroEntra = otro.booIniciar(strPrograma, strTrabajo, r) && r.endsWith(U(" 1"));
        // Every declaration, printed.
        w->findChild<QPushButton*>("cmdSelAll")->click();
        ZJTest::Control<QPushButton>(w, "cmd", 1)->click();
        ZJTest::Control<QPushButton>(w, "cmd", 4)->click();
    });
    t.start(10);
    Disparar();
    t.stop();
    EXPECT_TRUE(booVista);
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_FALSE(booSePuedeCerrar);
    EXPECT_FALSE(booOtroEntra);
    EXPECT_EQ(strTitulo, PAZ83::ObtenerMensaje("PAN", 37, "C"));
    EXPECT_TRUE(Visto().booEjecutado);
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("P"));
    EXPECT_EQ(Seleccion(), nullptr);
    EXPECT_TRUE(Cajas().isEmpty());
    ExpectCompartido();
}

TEST_F(ComandoPresentacion, ConOtroPuestoConectadoSoloSeAvisa) {
    GrabarPresentador();
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    bool booVista = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget* w = Seleccion()) {
            booVista = true;
            w->close();
        }
    });
    t.start(10);
    Disparar();
    EXPECT_FALSE(booVista);
    EXPECT_EQ(Cajas(), QStringList({mdi->windowTitle() + ": " + PAZ83::ObtenerMensaje("PAN", 19, "C")}));
    EXPECT_TRUE(mdi->menuBar()->isEnabled() && mdi->mdiArea()->isEnabled());
    EXPECT_TRUE(otro.booTerminar());
}

TEST_F(ComandoPresentacion, SinPresentadorSuVentana) {
    mdi->strIdioma("E");
    bool booVentana = false;
    ventanas.Agregar(U("F_PRESENTADOR"), [&](QDialog& d) {
        booVentana = true;
        d.done(QDialog::Rejected);
    });
    Disparar();
    EXPECT_TRUE(booVentana);
    EXPECT_EQ(Cajas(), QStringList({PAZ83::gstrTITULO + ": " + PAZ83::ObtenerMensaje("PAN", 22, "E")}));
    EXPECT_EQ(Seleccion(), nullptr);
    ExpectCompartido();
}

} // namespace
