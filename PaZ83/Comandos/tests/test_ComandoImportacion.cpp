// The main window's import command: the submitter first, exclusive access for the wizard's whole
// run (seen from another workstation), the main window disabled and busy meanwhile, and shared
// access back on every path.
#include "ApoyoComandos.h"
#include "F_IMPORTAR.h"
#include "PrepararImportacion.h"
#include "clsGesImportacion.h"

#include <QComboBox>
#include <QTimer>

using namespace ApoyoComandos;
using ZJ05_GESIMPORTACION::F_IMPORTAR;

namespace {

class ComandoImportacion : public PruebaComandos {
protected:
    static F_IMPORTAR* Asistente() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_IMPORTAR") return static_cast<F_IMPORTAR*>(w);
        return nullptr;
    }
    // Once the wizard is open and loaded (it has been activated), f runs on it; then the wizard is
    // closed. One that never gets there is closed after a while, f not run.
    void AlAbrirseElAsistente(std::function<void(F_IMPORTAR&)> f) {
        temporizador.setInterval(5);
        QObject::connect(&temporizador, &QTimer::timeout, [this, f] {
            F_IMPORTAR* a = Asistente();
            if (!a || booAsistenteVisto) return;
            if (!a->isActiveWindow() && ++intEsperas < 2000) return;
            booAsistenteVisto = a->isActiveWindow();
            if (booAsistenteVisto) f(*a);
            a->close();
        });
        temporizador.start();
    }
    QTimer temporizador;
    bool booAsistenteVisto = false;
    int intEsperas = 0;
};

TEST_F(ComandoImportacion, ElAsistenteCorreConAccesoExclusivoYLaVentanaPrincipalDeshabilitada) {
    GrabarPresentador();
    struct {
        bool booDeshabilitada = false, booOcupado = false, booSePuedeCerrar = true, booCerrada = true;
        QString strFormato, strOtroPuesto;
        bool booLista = false;
    } visto;
    AlAbrirseElAsistente([&](F_IMPORTAR& a) {
        visto.booDeshabilitada = booDeshabilitada();
        visto.booOcupado = mdi->booOcupado && PAZ83::booProgramaOcupado();
        visto.booSePuedeCerrar = mdi->booPuedeCerrarse();
        visto.booCerrada = mdi->close();
        visto.strFormato = a.cboFormato().currentText();
        visto.booLista =
            a.objGesImportacion && a.objGesImportacion->colListas()->booExiste(PAZ83::gstrLISTA_RETENEDORES);
        // Nobody else may work in the folder while the import runs.
        visto.strOtroPuesto = strOtroPuestoConecta();
    });
    Mostrar();
    Disparar("MnuImportacion");
    ASSERT_TRUE(booAsistenteVisto);
    EXPECT_TRUE(visto.booDeshabilitada);
    EXPECT_TRUE(visto.booOcupado);
    EXPECT_FALSE(visto.booSePuedeCerrar);
    EXPECT_FALSE(visto.booCerrada);
    EXPECT_EQ(visto.strFormato, Pan(27));
    EXPECT_TRUE(visto.booLista);
    EXPECT_EQ(visto.strOtroPuesto, "0");
    // After it: maximised, free, open to the others.
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(mdi->isMaximized());
    EXPECT_FALSE(mdi->booOcupado);
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
    ExpectAbiertaYCompartida();
}

TEST_F(ComandoImportacion, SinPresentadorSeAbreSuVentanaSinPedirAccesoExclusivo) {
    // Another workstation working: asking for exclusive access would be refused with ("PAN", 19).
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    QString strOtroDurante;
    ventanas.Agregar("F_PRESENTADOR", [&](QDialog& d) {
        strOtroDurante = strOtroPuestoConecta();
        d.done(QDialog::Rejected);
    });
    Disparar("MnuImportacion");
    EXPECT_EQ(Textos(), QStringList{Pan(26)});
    EXPECT_EQ(guion->cajas.front().strTitulo, PAZ83::gstrTITULO);
    EXPECT_EQ(ventanas.vistas, QStringList{"F_PRESENTADOR"});
    EXPECT_EQ(strOtroDurante, "1");
    EXPECT_EQ(otro.strOrden("BLOQUEAR RETENEDOR X"), "BLOQUEAR 1");
    EXPECT_TRUE(otro.booTerminar());
    ExpectAbiertaYCompartida();
}

TEST_F(ComandoImportacion, UnasDefinicionesSinEntidadesTerminanConElAvisoDelGestor) {
    GrabarPresentador();
    ASSERT_EQ(ApoyoCopias::Sqlite3(strPrograma + "/PAZ83R05.MDB", "DROP TABLE IMPORTACION_ENTIDADES;"), "");
    AlAbrirseElAsistente([](F_IMPORTAR&) {});
    Disparar("MnuImportacion");
    EXPECT_FALSE(booAsistenteVisto);
    // The manager's boxes only, under its own titles: none of the main window's messages.
    ASSERT_FALSE(guion->cajas.empty());
    for (const auto& c : guion->cajas) {
        EXPECT_FALSE(c.strTexto.isEmpty());
        EXPECT_NE(c.strTitulo, mdi->windowTitle()) << c.strTexto.toStdString();
    }
    ExpectAbiertaYCompartida();
}

} // namespace
