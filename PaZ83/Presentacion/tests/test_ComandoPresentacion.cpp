// The main window's submission command: the selection window over the declarations with the
// main window disabled, busy and under exclusive access, a run started from it; another
// workstation connected; no submitter recorded.
#include "ApoyoPresentacion.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "Mdi.h"

#include <QMdiArea>
#include <QMenuBar>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <limits>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");

// The error tree, whenever it opens, kept from the window script and closed once it waits for its
// user (its loading runs events of its own before that).
class CerrarArbolErrores : public QObject {
public:
    CerrarArbolErrores() {
        qApp->installEventFilter(this);
        QObject::connect(&m_reloj, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && d->objectName() == u"F_ARBOL_ERRORES" && d->isVisible()) d->done(QDialog::Rejected);
        });
        m_reloj.start(10);
    }
    ~CerrarArbolErrores() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == u"F_ARBOL_ERRORES") {
            booVisto = true;
            o->setProperty("zjGuionDesde", std::numeric_limits<qint64>::max() / 2);
        }
        return false;
    }
    bool booVisto = false;

private:
    QTimer m_reloj;
};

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

// A working database too large for the full check at the start, damaged: a run from the menu
// stamps nothing into it, and says that the file is damaged and that a backup is to be restored.
TEST_F(ComandoPresentacion, UnaBaseDanadaNoSeSella) {
    Plataforma::EstablecerIdiomaDialogos(U("C"));
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    const QByteArray bytSana = ZJTest::LeerBytes(strRutaW);
    const qint64 lngLimite = ZJ05_GESBAS::BaseDatos::lngTamañoComprobacionCompleta();
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    int lngSellados = 0;
    for (const DanosBD::Dano& d : DanosBD::DanosBaseTrabajo("12345678Z")) {
        SCOPED_TRACE(d.nombre);
        mdi.reset();
        ReabrirTrabajo([&](const QString& strBD) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytSana));
            d.danar(strBD);
        });
        if (HasFatalFailure()) break;
        EXPECT_NE(DanosBD::Comprobacion(strRutaW, true), U("ok"));
        const QByteArray bytDanada = ZJTest::LeerBytes(strRutaW);
        mdi = std::make_unique<PAZ83::Mdi>();
        guion->cajas.clear();
        OlvidarVisto();
        ResponderImpresion();
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* w = Seleccion();
            if (!w) return;
            t.stop();
            w->findChild<QPushButton*>("cmdSelAll")->click();
            ZJTest::Control<QPushButton>(w, "cmd", 1)->click();
            ZJTest::Control<QPushButton>(w, "cmd", 4)->click();
        });
        t.start(10);
        // Indexes that disagree with their tables give reads that the run's checks may refuse
        // before it writes anything: the error tree, closed.
        CerrarArbolErrores arbol;
        Disparar();
        t.stop();
        EXPECT_EQ(ZJTest::LeerBytes(strRutaW), bytDanada) << "nothing is written into a damaged file";
        const QStringList cajas = Cajas();
        const auto itDaño = std::find_if(cajas.begin(), cajas.end(), [&](const QString& c) {
            return c.contains(strRutaW) && c.contains(U("dañada")) &&
                   c.contains(U("Utilidades → Recuperar Copia de Seguridad"));
        });
        // A run that got as far as the print module, its stamps next, is told why they were
        // refused. (One that read a recipient through a damaged index may stop before, by reads
        // the full check does not guard.)
        if (Visto().booEjecutado) {
            EXPECT_NE(itDaño, cajas.end()) << cajas.join(u'\n').toStdString();
            ++lngSellados;
        }
    }
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(lngLimite);
    // The submitter's index, which nothing reads on the way, lets the run reach its stamps.
    EXPECT_GE(lngSellados, 1);
}

// A run of every declaration from the selection window, sorted by a field they share, hands the print
// module one data file, its declarations and their recipients in one order, whatever order the engine
// gives the rows of a statement that asks for none, and with indexes a later build may add.
TEST_F(ComandoPresentacion, ElFicheroDeDatosNoVaPorUnOrdenQueNadiePide) {
    const QString strRET2 = QStringLiteral("B12345674");
    GrabarPresentador();
    // Saved in another order than their NIFs'.
    GrabarDeclarante(strRET2, U("BEHEAN S.L."));
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(33333333), U("ARANA URIBE JON"));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    GrabarLinea(strRET2, Nif(44444444), U("BILBAO GOIKOA ANE"));
    // The user's order of the selection: by year alone, which both share.
    const QString strIni = strPrograma + "/PAZ83_2005.INI";
    const QString strSeccion = U("Gestion de Presentaciones - PRESENTACION");
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, strSeccion, U("Numero Campos Ordenacion"), U("1")));
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, strSeccion, U("Campo Ordenacion 1"), U("EJERCICIO")));
    const QByteArray bytInicial = ZJTest::LeerBytes(strRutaW);
    const auto Ejecutar = [&](bool booInverso, const QStringList& anadidos) {
        mdi.reset();
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(booInverso);
        ReabrirTrabajo([&](const QString& strBD) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytInicial));
            if (!anadidos.isEmpty()) PruebaBD::Ejecutar(strBD, anadidos);
        });
        mdi = std::make_unique<PAZ83::Mdi>();
        guion->cajas.clear();
        OlvidarVisto();
        ResponderImpresion();
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* w = Seleccion();
            if (!w) return;
            t.stop();
            w->findChild<QPushButton*>("cmdSelAll")->click();
            ZJTest::Control<QPushButton>(w, "cmd", 1)->click();
            ZJTest::Control<QPushButton>(w, "cmd", 4)->click();
        });
        t.start(10);
        Disparar();
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(false);
        EXPECT_TRUE(Cajas().isEmpty());
        return Visto().bytDatos;
    };
    const QByteArray bytDatos = Ejecutar(false, {});
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(bytDatos, lineas));
    QStringList retenedores;
    for (const QByteArray& l : lineas)
        if (l.startsWith('8')) retenedores << ent.Campo(l, "NIF_RET_8");
    EXPECT_EQ(retenedores, QStringList({strRET1, strRET2}));
    EXPECT_EQ(Ejecutar(true, {}), bytDatos);
    EXPECT_EQ(Ejecutar(true, {QStringLiteral("CREATE INDEX ZZ_R ON RETENEDOR (EJERCICIO, NIF DESC)"),
                              QStringLiteral("CREATE INDEX ZZ_P ON PERCEPTOR (NIF_RET DESC, COD_PER DESC)"),
                              QStringLiteral("CREATE INDEX ZZ_N ON PERSONAS (NOMBRE DESC)")}),
              bytDatos);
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
