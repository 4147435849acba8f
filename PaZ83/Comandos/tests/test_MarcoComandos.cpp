// What every command of the main window's frame shares: the busy mark (the main window refuses to
// close while a library's window is up), the refusal of the commands that change the data under
// an open window, and exclusive access only for the commands that change the shared data.
#include "ApoyoComandos.h"

#include <QTimer>

#include <stdexcept>

using namespace ApoyoComandos;

namespace {

class MarcoComandos : public PruebaComandos {};

// The viewer's window is not modal: closed by a timer as soon as it shows.
bool booVisorAbiertoYCerrado(PAZ83::Mdi& mdi) {
    bool booVisto = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_PANTALLA_VISOR") {
                booVisto = true;
                w->close();
            }
    });
    t.start(5);
    mdi.Menu("MnuVisor")->trigger();
    return booVisto;
}

TEST_F(MarcoComandos, ConOtroPuestoSoloSeRehusanLosQueCambianLosDatos) {
    GrabarPresentador();
    ASSERT_TRUE(QFile::copy(strStage() + "/Visor.MDB", strPrograma + "/Visor.MDB"));
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);
    for (const char* szMenu : {"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion"}) {
        SCOPED_TRACE(szMenu);
        guion->cajas.clear();
        Disparar(szMenu);
        // The message alone: no dialog opens (the script has none to answer), nothing is closed.
        EXPECT_EQ(Textos(), QStringList{Pan(19)});
        EXPECT_EQ(guion->cajas.front().strTitulo, mdi->windowTitle());
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
        EXPECT_FALSE(PAZ83::booProgramaOcupado());
        EXPECT_EQ(otro.strOrden("BLOQUEAR RETENEDOR X"), "BLOQUEAR 1");
    }
    EXPECT_TRUE(ventanas.vistas.isEmpty());
    EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    // The viewer only reads files: it runs while the other works.
    guion->cajas.clear();
    EXPECT_TRUE(booVisorAbiertoYCerrado(*mdi));
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(otro.booTerminar());
}

// The lock database replaced (a fresh copy moved over it) while another workstation runs: the
// commands that need everyone out are refused with that cause in the user's language, not with
// "other users are working", which would send the clerk waiting for nobody.
TEST_F(MarcoComandos, UnaBaseDeBloqueosSustituidaSeDiceAlPedirAccesoExclusivo) {
    ASSERT_TRUE(QFile::copy(strStage() + "/Visor.MDB", strPrograma + "/Visor.MDB"));
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    const QString strCopia = strTrabajo + "/copia.tmp";
    ASSERT_TRUE(QFile::copy(strStage() + "/PAZ83N05.MDB", strCopia));
    ASSERT_EQ(::rename(QFile::encodeName(strCopia).constData(), QFile::encodeName(strBDRed).constData()), 0);
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);
    const struct {
        const char* idioma;
        const char* texto;
    } idiomas[] = {{"C", "ha sido sustituida"}, {"E", "ordezkatu"}};
    for (const auto& i : idiomas) {
        SCOPED_TRACE(i.idioma);
        Plataforma::EstablecerIdiomaDialogos(U(i.idioma));
        guion->cajas.clear();
        Disparar("MnuHacerCopia");
        ASSERT_EQ(guion->cajas.size(), 1u) << Textos().join(" | ").toStdString();
        EXPECT_TRUE(Textos().front().contains(U(i.texto))) << Textos().front().toStdString();
        EXPECT_TRUE(Textos().front().contains(strBDRed)) << Textos().front().toStdString();
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        EXPECT_FALSE(PAZ83::booProgramaOcupado());
    }
    Plataforma::EstablecerIdiomaDialogos(U("C"));
    EXPECT_TRUE(ventanas.vistas.isEmpty());
    EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
    EXPECT_TRUE(otro.booTerminar());
}

TEST_F(MarcoComandos, LaVentanaPrincipalNoSeCierraMientrasCorreUnaCopia) {
    // Each library's first dialog, cancelled once the main window has been asked to close.
    const struct {
        const char* szMenu;
        const char* szDialogo;
        bool booDeshabilitada; // the main window's menus and windows while the library runs
    } casos[] = {{"MnuHacerCopia", "F_GUARDAR", false}, {"MnuRecuperarCopia", "F_ELEGIR", true}};
    Mostrar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.szMenu);
        bool booCerrada = true, booOcupado = false, booDeshabilitadaVista = !c.booDeshabilitada;
        ventanas.Agregar(c.szDialogo, [&](QDialog& d) {
            booOcupado = PAZ83::booProgramaOcupado();
            booDeshabilitadaVista = booDeshabilitada();
            booCerrada = mdi->close();
            Control<QPushButton>(&d, "cmd", 1)->click();
        });
        guion->cajas.clear();
        Disparar(c.szMenu);
        EXPECT_TRUE(booOcupado);
        EXPECT_FALSE(booCerrada);
        EXPECT_EQ(booDeshabilitadaVista, c.booDeshabilitada);
        EXPECT_TRUE(mdi->isVisible());
        // A cancelled choice says nothing and gives everything back.
        EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
        ExpectAbiertaYCompartida();
    }
}

TEST_F(MarcoComandos, RecuperarEImportarSeRehusanConVentanasAbiertas) {
    GrabarPresentador();
    const struct {
        const char* szMenu;
        int lngMensaje;
    } casos[] = {{"MnuRecuperarCopia", 70}, {"MnuImportacion", 71}};
    for (const auto& c : casos)
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.szMenu) + " " + idioma);
            auto* ventana = mdi->mdiArea()->addSubWindow(new QWidget);
            ventana->show();
            mdi->strIdioma(idioma);
            guion->cajas.clear();
            Disparar(c.szMenu);
            const QString strTexto = PAZ83::ObtenerMensaje("PAN", c.lngMensaje, idioma);
            EXPECT_FALSE(strTexto.isEmpty());
            EXPECT_EQ(Textos(), QStringList{strTexto});
            EXPECT_EQ(guion->cajas.front().strTitulo, mdi->windowTitle());
            EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
            EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
            // Nobody was shut out.
            EXPECT_EQ(strOtroPuestoConecta(), "1");
            ventana->close();
            delete ventana;
        }
    for (const auto& c : casos)
        EXPECT_NE(PAZ83::ObtenerMensaje("PAN", c.lngMensaje, "C"),
                  PAZ83::ObtenerMensaje("PAN", c.lngMensaje, "E"));
    EXPECT_TRUE(ventanas.vistas.isEmpty());
}

TEST_F(MarcoComandos, UnErrorEnUnPasoSeDiceYElMarcoLoDevuelveTodo) {
    {
        PAZ83::MarcoComando marco(*mdi, "Importar Datos");
        ASSERT_TRUE(marco.booAccesoExclusivo());
        ASSERT_TRUE(marco.booCerrarBaseTrabajo());
        EXPECT_EQ(ZJ05_GESBAS::RegistroConexiones::lngConexiones(strRutaW), 0);
        marco.Deshabilitar(true);
        EXPECT_TRUE(booDeshabilitada());
        EXPECT_FALSE(mdi->booPuedeCerrarse());
        EXPECT_EQ(strOtroPuestoConecta(), "0");
        EXPECT_FALSE(marco.Protegido([] { throw std::runtime_error("Disco lleno"); }));
        // The next step runs.
        EXPECT_TRUE(marco.Protegido([] { return true; }));
        // The command ends here, on no path of its own.
    }
    ASSERT_EQ(Textos(), QStringList{"Disco lleno"});
    EXPECT_EQ(guion->cajas.front().strTitulo, "Importar Datos");
    EXPECT_FALSE(mdi->booOcupado);
    ExpectAbiertaYCompartida();
}

} // namespace
