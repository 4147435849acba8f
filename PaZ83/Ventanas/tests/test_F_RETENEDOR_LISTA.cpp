// The withholder list on a real working database: captions, the first selection, every command
// with and without a selected row, the record lock and the exclusive access against another
// workstation (a real process), the delete questions, the outcome of the withholder window and
// of the annual-summary window, and the NIF change carried to the withholder's recipients.
#include "ApoyoListaRetenedores.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "F_NIF.h"
#include "F_RETENEDOR.h"
#include "F_RETENEDOR_LISTA.h"
#include "F_PERCEPTOR_LISTA.h"
#include "Mdi.h"
#include "ctlTextBox.h"
#include "ctrlLista.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace ApoyoListaRetenedores;
using PAZ83::F_RETENEDOR_LISTA;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;

namespace {

// Drives the withholder list through its own buttons on a database seeded with three withholders
// and two recipients, then checks the stored rows, the record locks, the recorded message boxes
// and the selected row. Most tests run Abrir, then Seleccionar, then a click on Cmd(i). What a
// click opens has to be prepared before it, because the click returns once the box or window is
// gone: answers are queued in guion, dialog scripts in a GuionVentanas, and the modeless
// withholder window is served by AlAbrirseRetenedor. The tests with an Mdi reach the list through
// the main window and leave ventana null.
class ListaRetenedores : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the rows below would be saved on a half-prepared database.
        if (HasFatalFailure()) return;
        GrabarRetenedor("12345678Z", "PEREZ PEREZ JUAN");
        GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
        GrabarRetenedor("22222222J", "ZUBIA ETXE MIREN");
        // Both recipients hang from 12345678Z and the other two withholders have none, which is
        // what decides between the two delete questions. The last argument is the COD_PER read
        // back in the NIF change test.
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 1);
        GrabarPerceptor("12345678Z", "44444444A", "LOPEZ MAS EVA", 2);
        // A message raised while seeding would otherwise be counted as one of the test's own
        // boxes.
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        // The window reads the working database, so it goes before the base class takes down what
        // it set up.
        ventana.reset();
        PruebaLista::TearDown();
    }

    // The list window as the main window opens it, shown and past its first activation.
    F_RETENEDOR_LISTA& Abrir(const char* idioma = "C", const char* nif = "", bool booSeleccionar = false) {
        // The new window is built before the assignment destroys the previous one. References
        // obtained from an earlier Abrir or from Lista() are dangling afterwards.
        ventana = std::make_unique<F_RETENEDOR_LISTA>();
        // The language, the NIF and the selection flag are set before show(), because the first
        // activation that follows it already works with them.
        ventana->strIdioma = U(idioma);
        ventana->strNif = U(nif);
        ventana->booSeleccionar = booSeleccionar;
        ventana->resize(900, 600);
        ventana->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        // Being exposed is not yet being activated: this wait runs the event loop so that the
        // first activation and the selection it makes are done before the test goes on.
        QTest::qWait(150);
        return *ventana;
    }
    PAZ83::ctrlLista& Lista() { return ventana->grdRetenedores(); }
    // Gives a null QString both when there is no selection and when the selected element is empty,
    // so a comparison with a NIF simply fails instead of dereferencing nothing.
    QString NifSeleccionado() {
        const auto sel = Lista().colElementoSeleccionado();
        return sel && !sel->booVacia() ? sel->Item(U("C010_NIF")).strCStr() : QString();
    }
    // Builds a selection element with the list's own fields, fills in just the NIF and lets the
    // list look for it. The ASSERT leaves this helper but not the calling test, which goes on with
    // the failure recorded.
    void Seleccionar(const char* nif) {
        auto sel = Coleccion::Nueva();
        Lista().InicializarColeccionSeleccion(*sel);
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, U("C010_NIF"), U(nif));
        Lista().Posicionar(sel);
        ASSERT_EQ(NifSeleccionado(), U(nif));
    }
    // Gives the indices of the enabled buttons as text, so one comparison covers all eight and a
    // failure prints which differ. As the tests use them: 0 new, 1 change, 2 delete, 3 annual
    // summary, 4 exit, 5 NIF change, 6 recipients. An empty list gives {"0", "4"}.
    QStringList Habilitados() {
        QStringList r;
        for (int i = 0; i < 8; ++i)
            if (ventana->Cmd(i)->isEnabled()) r << QString::number(i);
        return r;
    }
    // Takes the expected text from the program's own message lookup, so the tests fix which
    // message appears and not its wording.
    QString Msg(const char* grupo, int n, const char* idioma = "C") {
        return PAZ83::ObtenerMensaje(U(grupo), n, U(idioma));
    }

    // Runs accion on the withholder window once it is up (it is modeless: the list waits in a
    // loop of its own); a window that never shows fails the test.
    void AlAbrirseRetenedor(std::function<void(PAZ83::F_RETENEDOR&)> accion) {
        // Owned by the list window, so a timer still polling disappears with it.
        auto* t = new QTimer(ventana.get());
        auto reloj = std::make_shared<QElapsedTimer>();
        reloj->start();
        // This function has returned by the time the timer fires, hence the captures by value and
        // the shared clock. Using t as the context object ends the connection together with the
        // timer.
        QObject::connect(t, &QTimer::timeout, t, [this, t, accion, reloj] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* r = qobject_cast<PAZ83::F_RETENEDOR*>(w);
                // Being visible is not enough: the action waits until the window also reports
                // itself active.
                if (r && r->isVisible() && r->booActivo) {
                    // Stopped before the action runs, because the action may process events
                    // itself; a timer still ticking every 10 ms would find the same window and run
                    // the action again. It is inside its own signal, so it is deleted later and
                    // not here.
                    t->stop();
                    t->deleteLater();
                    // Keeps two cases apart: no record at all is noted as "<sin registro>", while
                    // a blank record, as for a new withholder, is noted with an empty NIF.
                    const auto rec = r->Datos.Item(U("RETENEDOR")).colValor();
                    abiertos << (rec ? Texto(*rec, "RETENEDOR", "NIF") : U("<sin registro>"));
                    // Read before the action, since closing the window releases the lock.
                    bloqueosDurante = Bloqueos();
                    accion(*r);
                    return;
                }
            }
            if (reloj->elapsed() > 15000) {
                t->stop();
                ADD_FAILURE() << "the withholder window did not open";
            }
        });
        t->start(10);
    }
    // In the withholder window index 0 accepts and index 1 cancels.
    static void Pulsar(PAZ83::F_RETENEDOR& r, int indice) {
        QPushButton* b = ZJTest::Control<QPushButton>(&r, U("Cmd"), indice);
        ASSERT_TRUE(b);
        b->click();
    }

    // Null in the tests that go through Mdi, so Lista(), Seleccionar and Habilitados() need a
    // previous Abrir.
    std::unique_ptr<F_RETENEDOR_LISTA> ventana;
    // Grows by one NIF for each withholder window served and is not cleared between steps, so
    // later checks in a test compare the whole sequence.
    QStringList abiertos;
    // Overwritten each time a window is served, so it holds the locks seen during the latest one.
    QStringList bloqueosDurante;
};

TEST_F(ListaRetenedores, TextosEnLosDosIdiomasYContador) {
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* nuevo;
        const char* nif;
        const char* contador;
    } casos[] = {{"C", "Lista de Declarantes", "&Nuevo", "Modificar N&IF", "Número de retenedores:"},
                 {"E", "Atxikitzaileen zerrenda", "&Berria", "&IFZa aldatu", "Atxikitzaile kopurua:"}};
    // Abrir replaces the window on each turn, so every language is checked on a newly built list
    // and not on one switched over.
    for (const Caso& c : casos) {
        F_RETENEDOR_LISTA& v = Abrir(c.idioma);
        EXPECT_EQ(v.lblTitulo()->text(), U(c.titulo));
        EXPECT_EQ(v.windowTitle(), U(c.titulo));
        EXPECT_EQ(v.Cmd(0)->text(), U(c.nuevo));
        EXPECT_EQ(v.Cmd(5)->text(), U(c.nif));
        EXPECT_EQ(Lista().lblNReg(0).text(), U(c.contador));
        EXPECT_EQ(Lista().lngNumRegistros(), 3);
        EXPECT_EQ(Lista().Idioma(), U(c.idioma));
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(ListaRetenedores, PrimeraActivacionSeleccionaSoloCuandoSePide) {
    Abrir("C", "22222222J", false);
    // 11111111H was saved second but has the lowest NIF, so it heads the list. The NIF passed in
    // is ignored because the flag is false.
    EXPECT_EQ(NifSeleccionado(), U("11111111H")) << "the first row";
    Abrir("C", "22222222J", true);
    EXPECT_EQ(NifSeleccionado(), U("22222222J"));
    // A later activation renews the counter only.
    Seleccionar("12345678Z");
    // Sent directly, so it is handled before sendEvent returns. The window still carries 22222222J
    // with the flag set: if the positioning of the first activation were repeated, the selection
    // would jump from 12345678Z back to 22222222J.
    QEvent activar(QEvent::WindowActivate);
    QCoreApplication::sendEvent(ventana.get(), &activar);
    QTest::qWait(50);
    EXPECT_EQ(NifSeleccionado(), U("12345678Z"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaRetenedores, ComandosConYSinFilaSeleccionada) {
    // A window that opened after all would be failed and closed, never waited for.
    ZJTest::GuionVentanas ventanas;
    Abrir();
    EXPECT_EQ(Habilitados(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    // Outside the main window there is no recipient list to hand over to: nothing happens.
    ventana->Cmd_Click(6);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_TRUE(Bloqueos().isEmpty());

    // Without withholders: only new and exit, and the others do nothing when run.
    ventana.reset();
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
    // Taken after the DELETE, so the comparison further down covers just what the commands do.
    const QStringList antes = Contenido(*bd);
    Abrir();
    EXPECT_EQ(Lista().lngNumRegistros(), 0);
    EXPECT_EQ(Habilitados(), (QStringList{"0", "4"}));
    // Cmd_Click is called directly because click() does nothing on a disabled button. This way the
    // handler itself is shown to do nothing without a selected row.
    for (int i : {1, 2, 3, 5, 6, 7})
        ventana->Cmd_Click(i);
    QTest::qWait(50);
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(Contenido(*bd), antes);

    // Exit closes the window.
    QPointer<F_RETENEDOR_LISTA> p(ventana.get());
    ventana->Cmd(4)->click();
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(ListaRetenedores, BorrarPreguntaSegunLosPerceptoresYDondeQuedaLaLista) {
    Abrir();
    // Without recipients: question ("PAN", 1); No changes nothing, and no lock stays.
    Seleccionar("11111111H");
    const QStringList antes = Contenido(*bd);
    // Queued before the click: the question is answered while the click is still running.
    guion->EncolarRespuesta(RespuestaDialogo::No);
    ventana->Cmd(2)->click();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 1));
    EXPECT_EQ(guion->cajas[0].strTitulo, Msg("PAN", 5));
    EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Pregunta);
    EXPECT_EQ(guion->cajas[0].botones, BotonesDialogo::SiNo);
    guion->cajas.clear();
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_EQ(NifSeleccionado(), U("11111111H"));

    // Yes: deleted; the list lands on the row that took its place.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    ventana->Cmd(2)->click();
    // Cajas() hands over the recorded boxes and empties the record, which is why the next count of
    // guion->cajas starts at zero without a clear() here.
    ASSERT_EQ(Cajas().size(), 1);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '11111111H'")), U("0"));
    EXPECT_EQ(Lista().lngNumRegistros(), 2);
    // The rows were 11111111H, 12345678Z, 22222222J. With the first one gone, 12345678Z moves up
    // to row 1 and is the one selected.
    EXPECT_EQ(NifSeleccionado(), U("12345678Z"));

    // With recipients: question ("PAN", 4); Yes takes the recipients with it. The last row
    // deleted leaves the list on the row before it.
    Seleccionar("22222222J");
    // 22222222J is now the second of two rows and has no recipients, so the question is still
    // ("PAN", 1). With no row after it, the selection falls back to 12345678Z.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    ventana->Cmd(2)->click();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 1)) << "22222222J has no recipients";
    guion->cajas.clear();
    EXPECT_EQ(NifSeleccionado(), U("12345678Z"));
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    // There is no Seleccionar here on purpose of the sequence: the command works on the row the
    // previous deletion left selected, 12345678Z, which owns both recipients and so brings up
    // ("PAN", 4).
    ventana->Cmd(2)->click();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 4));
    EXPECT_EQ(guion->cajas[0].strTitulo, Msg("PAN", 5));
    guion->cajas.clear();
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("0"));
    EXPECT_EQ(Lista().lngNumRegistros(), 0);
    EXPECT_EQ(Habilitados(), (QStringList{"0", "4"}));
    EXPECT_TRUE(Bloqueos().isEmpty());
}

// A withholder deleted with its recipients takes their saved certificates too; another
// withholder's stay.
TEST_F(ListaRetenedores, BorrarElRetenedorSeLlevaLosCertificadosDeSusPerceptores) {
    // The same recipient NIF now exists under two withholders, so a deletion that looked at the
    // recipient's NIF alone would also reach the data of 11111111H.
    GrabarPerceptor("11111111H", "33333333P", "GOMEZ SANZ LUIS", 3);
    // Two certificates belong to 12345678Z, in different years, and one to 11111111H for the
    // shared recipient 33333333P. Deleting 12345678Z must take the first two whatever their year
    // and leave the third.
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1) VALUES "
          "('12345678Z', '33333333P', '0', 2005, 1000), ('12345678Z', '44444444A', '0', 2004, 5), "
          "('11111111H', '33333333P', '0', 2005, 7)")));
    Abrir();
    Seleccionar("12345678Z");
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    ventana->Cmd(2)->click();
    EXPECT_EQ(Cajas().size(), 1) << "the question only";
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '12345678Z'")), U("0"));
    // Joins every remaining pair into one string, so a single comparison shows both what stayed
    // and that nothing else did.
    EXPECT_EQ(bd->Valor(U("SELECT group_concat(MK4R_RET_NIF || '/' || MK4R_PER_NIF) FROM MK4R")),
              U("11111111H/33333333P"));
}

TEST_F(ListaRetenedores, VentanaDelRetenedorRecargaSoloSiSeAcepto) {
    Abrir();
    Seleccionar("22222222J");
    // Change, cancelled: the list is not read again (a withholder added meanwhile stays unseen).
    bool booBloqueada = false;
    AlAbrirseRetenedor([&](PAZ83::F_RETENEDOR& r) {
        // This row is the marker for a reload: the list goes on counting 3 while it has not been
        // read again and counts 4 once it has.
        GrabarRetenedor("55555555K", "OTRO PUESTO");
        // Meanwhile the list starts nothing else and does not close.
        booBloqueada = !ventana->isEnabled() && ventana->booEnComando();
        // Called directly because the disabled window would swallow a click. Neither the delete
        // question nor the exit may come through while another command is running.
        ventana->Cmd_Click(2);
        ventana->Cmd_Click(4);
        EXPECT_TRUE(guion->cajas.empty());
        EXPECT_TRUE(ventana->isVisible());
        // Cancelling ends the list's wait, and with it the click below.
        Pulsar(r, 1);
    });
    ventana->Cmd(1)->click();
    ASSERT_EQ(abiertos, QStringList{U("22222222J")}) << "opened with the withholder's record";
    EXPECT_TRUE(booBloqueada);
    EXPECT_FALSE(ventana->booEnComando());
    EXPECT_TRUE(ventana->isEnabled());
    // A lock reads as table, key and user joined by bars, here with this workstation's own user.
    EXPECT_EQ(bloqueosDurante, QStringList{U("RETENEDOR|22222222J|") + PAZ83::goGestorRed->strUsuario()})
        << "the withholder stays locked while its window is open";
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_EQ(Lista().lngNumRegistros(), 3);
    EXPECT_EQ(NifSeleccionado(), U("22222222J"));

    // New, cancelled: opened without a record, nothing read again.
    AlAbrirseRetenedor([&](PAZ83::F_RETENEDOR& r) { Pulsar(r, 1); });
    ventana->Cmd(0)->click();
    EXPECT_EQ(abiertos, (QStringList{U("22222222J"), QString()})) << "a new, blank withholder";
    EXPECT_TRUE(bloqueosDurante.isEmpty()) << "a new withholder takes no lock";
    EXPECT_EQ(Lista().lngNumRegistros(), 3);

    // A double click changes the selected one; accepted: read again and positioned on it.
    Seleccionar("11111111H");
    // Accepted without touching a field, so the stored data has to pass the window's checks as it
    // is.
    AlAbrirseRetenedor([&](PAZ83::F_RETENEDOR& r) { Pulsar(r, 0); });
    emit Lista().DblClick();
    EXPECT_EQ(abiertos.size(), 3);
    EXPECT_EQ(abiertos.value(2), U("11111111H"));
    EXPECT_EQ(Cajas(), QStringList{}) << "the stored withholder saves as it is";
    // The three seeded withholders plus 55555555K, added during the cancelled change: the accepted
    // one did read the list again.
    EXPECT_EQ(Lista().lngNumRegistros(), 4);
    EXPECT_EQ(NifSeleccionado(), U("11111111H"));
    EXPECT_TRUE(Bloqueos().isEmpty());
}

TEST_F(ListaRetenedores, ResumenAnualBloqueaYRecargaSoloSiSeAcepto) {
    Abrir("E");
    Seleccionar("22222222J");
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    // Notes what the summary window was handed and the locks while it is open.
    auto Anotar = [&](QDialog& d) {
        // Box 0 of the summary window shows the withholder's NIF and box 15 the name. A missing
        // box is noted as text, so the comparison fails instead of crashing.
        auto* nif = ZJTest::Control<PAZ83::ctlTextBox>(&d, U("txt"), 0);
        auto* nombre = ZJTest::Control<PAZ83::ctlTextBox>(&d, U("txt"), 15);
        vistos << (nif ? nif->Text() : U("<sin caja>")) << (nombre ? nombre->Text() : U("<sin caja>"));
        bloqueosDurante = Bloqueos();
    };
    // Cancelled: the list is not read again (a withholder added meanwhile stays unseen).
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();
    // The script waits under the dialog's name and runs when that dialog opens inside the click.
    // Button 1 cancels, button 0 saves.
    ventanas.Agregar(U("F_DECLARACIONZ83"), [&](QDialog& d) {
        Anotar(d);
        GrabarRetenedor("55555555K", "OTRO PUESTO");
        ZJTest::Control<QPushButton>(&d, U("cmd"), 1)->click();
    });
    ventana->Cmd(3)->click();
    EXPECT_EQ(vistos, (QStringList{U("22222222J"), U("ZUBIA ETXE MIREN")}));
    EXPECT_EQ(bloqueosDurante, QStringList{U("RETENEDOR|22222222J|") + PAZ83::goGestorRed->strUsuario()})
        << "the withholder stays locked while its summary is open";
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_EQ(Lista().Consulta().lngSentencias(), lngSentencias);
    EXPECT_EQ(Lista().lngNumRegistros(), 3);
    EXPECT_EQ(NifSeleccionado(), U("22222222J"));
    // COALESCE makes a null and a zero January read alike: either way the cancelled summary stored
    // no amount.
    EXPECT_EQ(bd->Valor(U("SELECT COALESCE(ENERO, 0) FROM RETENEDOR WHERE NIF = '22222222J'")), U("0"));
    EXPECT_TRUE(Cajas().isEmpty());

    // Saved: read again and placed on the withholder; the lock is released.
    vistos.clear();
    Seleccionar("11111111H");
    ventanas.Agregar(U("F_DECLARACIONZ83"), [&](QDialog& d) {
        Anotar(d);
        auto* enero = ZJTest::Control<PAZ83::ctlTextBox>(&d, U("txt"), 2);
        ASSERT_TRUE(enero);
        QLineEdit* in = enero->findChild<QLineEdit*>(U("txt"));
        ASSERT_TRUE(in);
        // Entered as a user would: focus, select all so that the new figure replaces the old one,
        // type, and Tab out. The Tab matters because click() does not move the focus, so the box
        // would not be left before saving.
        in->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        in->selectAll();
        QTest::keyClicks(in, U("250"));
        QTest::keyClick(in, Qt::Key_Tab);
        ZJTest::Control<QPushButton>(&d, U("cmd"), 0)->click();
        // Still visible means the save was refused. The boxes are reported as failures and the
        // dialog is closed by force, as the click on the list would otherwise go on waiting.
        if (d.isVisible()) {
            for (const auto& c : guion->cajas)
                ADD_FAILURE() << c.strTitulo.toStdString() << ": " << c.strTexto.toStdString();
            d.done(QDialog::Rejected);
        }
    });
    ventana->Cmd(3)->click();
    EXPECT_EQ(vistos, (QStringList{U("11111111H"), U("ALONSO RUIZ ANA")}));
    EXPECT_EQ(bloqueosDurante, QStringList{U("RETENEDOR|11111111H|") + PAZ83::goGestorRed->strUsuario()});
    EXPECT_EQ(Cajas(), QStringList{});
    // January is the one month filled in, so the total is the same 250.
    EXPECT_EQ(bd->Filas(U("SELECT ENERO, TOTAL, TIPO_RESUMEN FROM RETENEDOR WHERE NIF = '11111111H'")),
              (QList<QStringList>{{U("250"), U("250"), U("S")}}));
    EXPECT_GT(Lista().Consulta().lngSentencias(), lngSentencias);
    // Again the three seeded withholders plus 55555555K, which the cancelled summary had left
    // unseen.
    EXPECT_EQ(Lista().lngNumRegistros(), 4) << "read again";
    EXPECT_EQ(NifSeleccionado(), U("11111111H"));
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_TRUE(ventana->isEnabled());
    EXPECT_FALSE(ventana->booEnComando());
}

TEST_F(ListaRetenedores, PrimerRetenedorNuevoDesdeUnaListaVacia) {
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'GESTORIA SA')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PRESENTADOR VALUES ('PRESENTADOR', '99999999R', 'ANE GARCIA', "
                                  "'944000001', 'O')")));
    Abrir();
    ASSERT_EQ(Habilitados(), (QStringList{"0", "4"}));
    AlAbrirseRetenedor([&](PAZ83::F_RETENEDOR& r) {
        // Fills one box of the withholder window the way a user does and leaves it with Return.
        // Events are processed before and after, so each box has finished with its entry before
        // the next one gets the focus.
        auto Teclear = [&](int i, const char* texto) {
            auto* caja = ZJTest::Control<QWidget>(&r, U("Txt"), i);
            ASSERT_TRUE(caja) << i;
            auto* in = caja->findChild<QLineEdit*>(U("txt"));
            ASSERT_TRUE(in) << i;
            in->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            in->selectAll();
            QTest::keyClicks(in, U(texto));
            QTest::keyClick(in, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        // Typed with a small x; the check after saving expects 87654321X, so the entry is stored
        // in capitals.
        Teclear(0, "87654321x");
        Teclear(1, "etxeberria lasa, jon");
        Teclear(2, "cl");
        Teclear(3, "mayor");
        Teclear(4, "12");
        Teclear(9, "vizc");
        Teclear(7, "bilbao");
        Teclear(10, "48001");
        Pulsar(r, 0);
    });
    ventana->Cmd(0)->click();
    // An empty list of boxes means the save was accepted without any objection.
    EXPECT_EQ(Cajas(), QStringList{});
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM RETENEDOR")), U("87654321X"));
    EXPECT_EQ(Lista().lngNumRegistros(), 1);
    EXPECT_EQ(NifSeleccionado(), U("87654321X"));
    EXPECT_EQ(Habilitados(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"})) << "a row to work on";
}

TEST_F(ListaRetenedores, RetenedorBloqueadoPorOtroPuestoNoSeToca) {
    Abrir();
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    // The order is carried out by the other process, and the reply "BLOQUEAR 1" means it obtained
    // the lock.
    ASSERT_EQ(otro.strOrden(U("BLOQUEAR RETENEDOR 12345678Z")), U("BLOQUEAR 1"));
    Seleccionar("12345678Z");
    const QStringList antes = Contenido(*bd);
    // Includes the lock of the other workstation, so the comparison after the refusals shows that
    // it was not removed and that no attempt left one of its own.
    const QStringList bloqueos = Bloqueos();
    ZJTest::GuionVentanas ventanas; // none may open
    // Change, delete and annual summary all need the record lock, so each is refused with the same
    // message before any question or window appears.
    for (int i : {1, 2, 3}) {
        ventana->Cmd(i)->click();
        ASSERT_EQ(guion->cajas.size(), 1u) << i;
        EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 8));
        EXPECT_EQ(guion->cajas[0].strTitulo, U("Lista de Declarantes"));
        EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Informacion);
        guion->cajas.clear();
    }
    EXPECT_TRUE(abiertos.isEmpty()) << "no window opened";
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_EQ(Bloqueos(), bloqueos) << "the other workstation's lock stays";

    // Another withholder is free.
    Seleccionar("11111111H");
    guion->EncolarRespuesta(RespuestaDialogo::No);
    ventana->Cmd(2)->click();
    // Getting the delete question instead of ("PAN", 8) shows the lock is per record: the other
    // workstation holds 12345678Z and not this one.
    EXPECT_EQ(Cajas(), QStringList{Msg("PAN", 5) + U(": ") + Msg("PAN", 1)});

    // The NIF change needs every other workstation gone: refused, the list read again.
    Seleccionar("22222222J");
    // Nobody has locked 22222222J. The refusal comes from the other workstation merely being
    // connected, since the NIF change asks for exclusive access.
    ventana->Cmd(5)->click();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 19));
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Lista de Declarantes"));
    guion->cajas.clear();
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_EQ(NifSeleccionado(), U("22222222J"));
    // The failed attempt at exclusive access must leave this workstation connected as before, or
    // later record locks could not be taken.
    EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
    EXPECT_EQ(otro.strOrden(U("BLOQUEAR RETENEDOR 99999999R")), U("BLOQUEAR 1")) << "the other one works on";
    ASSERT_TRUE(otro.booTerminar());
}

TEST_F(ListaRetenedores, CambioDeNifLlegaALosPerceptoresYRecolocaLaLista) {
    Abrir();
    Seleccionar("12345678Z");
    ASSERT_EQ(Lista().Consulta().lngNumRegistros(), 3);
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    // Builds a script for the NIF dialog: it types the NIF, accepts and moves the boxes raised
    // into vistos. If the dialog is still open it adds "(abierto)" and cancels, so that the click
    // on the list can return. An empty vistos therefore means accepted without a message.
    auto Probar = [&](const char* nif) {
        return [&, nif](QDialog& d) {
            auto& nifDlg = static_cast<PAZ83::F_NIF&>(d);
            nifDlg.txt()->setFocus();
            nifDlg.txt()->selectAll();
            QTest::keyClicks(nifDlg.txt(), U(nif));
            nifDlg.Cmd(0)->click();
            for (const auto& c : guion->cajas)
                vistos << c.strTitulo + U(": ") + c.strTexto;
            guion->cajas.clear();
            if (d.isVisible()) {
                vistos << U("(abierto)");
                nifDlg.Cmd(1)->click();
            }
        };
    };
    // Cancelled: nothing changes and the list is not read again.
    const QStringList antes = Contenido(*bd);
    ventanas.Agregar(U("F_NIF"), [](QDialog& d) { static_cast<PAZ83::F_NIF&>(d).Cmd(1)->click(); });
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();
    ventana->Cmd(5)->click();
    EXPECT_EQ(Lista().Consulta().lngSentencias(), lngSentencias);
    EXPECT_EQ(Contenido(*bd), antes);

    // Refused one by one, each with its message under the dialog's caption.
    const struct {
        const char* nif;
        QString mensaje;
    } rehusados[] = {{"12345678z", Msg("VAL", 5)},
                     {"44444444a", Msg("CLS", 7)},
                     {"12345678A", Msg("VAL", 1)},
                     {"11111111h", Msg("CLS", 1)}};
    for (const auto& c : rehusados) {
        vistos.clear();
        ventanas.Agregar(U("F_NIF"), Probar(c.nif));
        ventana->Cmd(5)->click();
        EXPECT_EQ(vistos, (QStringList{U("Modificar NIF: ") + c.mensaje, U("(abierto)")})) << c.nif;
        EXPECT_EQ(Contenido(*bd), antes);
    }
    // While the dialog is open this workstation holds the lock database alone.
    bool booExclusivo = false;
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        // A second lock manager in the same process plays the other workstation. Its shared
        // connection has to fail for as long as the dialog holds exclusive access.
        PAZ83::clsGestorRed otro;
        otro.booInicializar(strTrabajo + U("/_Usuarios"));
        otro.strBD_RED = strBDRed;
        booExclusivo = !otro.booConectarAccesoCompartido();
        // The change goes ahead within the same script, so the exclusive access is checked during
        // a change that is really saved.
        Probar("87654321x")(d);
    });
    vistos.clear();
    ventana->Cmd(5)->click();
    EXPECT_TRUE(booExclusivo);
    EXPECT_EQ(vistos, QStringList{});
    EXPECT_EQ(bd->Filas(U("SELECT NIF FROM RETENEDOR ORDER BY NIF")),
              (QList<QStringList>{{U("11111111H")}, {U("22222222J")}, {U("87654321X")}}));
    // Both recipients follow their withholder through NIF_RET, while their own NIF and code stay
    // as they were.
    EXPECT_EQ(bd->Filas(U("SELECT NIF_RET, NIF, COD_PER FROM PERCEPTOR ORDER BY COD_PER")),
              (QList<QStringList>{{U("87654321X"), U("33333333P"), U("1")},
                                  {U("87654321X"), U("44444444A"), U("2")}}));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'")), U("PEREZ PEREZ JUAN"));
    // SQLite returns one row for each broken reference, so an empty result means no row still
    // points to the old NIF through a foreign key.
    EXPECT_EQ(bd->Valor(U("PRAGMA foreign_key_check")), QString());
    // The withholder moved from the second row to the last, and the selection followed it under
    // its new NIF.
    EXPECT_EQ(NifSeleccionado(), U("87654321X"));
    EXPECT_EQ(Lista().lngNumRegistros(), 3);
    // Shared again: another workstation connects.
    PAZ83::clsGestorRed otro;
    ASSERT_TRUE(otro.booInicializar(strTrabajo + U("/_Usuarios")));
    otro.strBD_RED = strBDRed;
    EXPECT_TRUE(otro.booConectarAccesoCompartido());
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaRetenedores, CambioDeNifRehusadoMientrasOtroProcesoTrabaja) {
    Abrir();
    Seleccionar("12345678Z");
    PuestoRemoto otro;
    QString r;
    // The other process takes no lock at all here; being connected is enough to refuse the change.
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    const QStringList antes = Contenido(*bd);
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();
    ventana->Cmd(5)->click();
    EXPECT_EQ(Cajas(), QStringList{U("Lista de Declarantes: ") + Msg("PAN", 19)});
    // Even a refused change reads the list again, unlike a cancelled one, which leaves the count
    // of statements as it was.
    EXPECT_GT(Lista().Consulta().lngSentencias(), lngSentencias) << "read again";
    EXPECT_EQ(NifSeleccionado(), U("12345678Z"));
    EXPECT_EQ(Contenido(*bd), antes);
    ASSERT_TRUE(otro.booTerminar());
    // Once it has gone the change can run (cancelled here).
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar(U("F_NIF"), [](QDialog& d) { static_cast<PAZ83::F_NIF&>(d).Cmd(1)->click(); });
    ventana->Cmd(5)->click();
    EXPECT_TRUE(Cajas().isEmpty());
}

// A working database too large for the full check at the start, damaged: the NIF change of the
// list writes nothing into it, and says that the file is damaged and that a backup is to be
// restored, in the user's language.
TEST_F(ListaRetenedores, CambioDeNifEnUnaBaseDanadaNoEscribeNada) {
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')")));
    // The healthy file, byte for byte. Each round starts from it, so one kind of damage is not
    // added to the one before.
    const QByteArray bytSana = ZJTest::LeerBytes(strRutaW);
    const qint64 lngLimite = ZJ05_GESBAS::BaseDatos::lngTamañoComprobacionCompleta();
    // With the limit at 0 every file counts as too large, so opening it does without the full
    // check and the damage is still undetected when the NIF change begins. The setting is shared
    // by the whole program, hence the saved value put back at the end.
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    for (const DanosBD::Dano& d : DanosBD::DanosBaseTrabajo("11111111H")) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(d.nombre) + " " + idioma);
            ventana.reset();
            ReabrirTrabajo([&](const QString& strBD) {
                ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytSana));
                d.danar(strBD);
            });
            // An ASSERT inside the lambda leaves just the lambda, so its failure has to be looked
            // for here.
            if (HasFatalFailure()) break;
            // The damage must be of the declared kind: the quick check passes exactly when
            // booLoVeLaRapida is false, and the full check on the next line fails for all of them.
            EXPECT_EQ(DanosBD::Comprobacion(strRutaW, false) == U("ok"), !d.booLoVeLaRapida);
            EXPECT_NE(DanosBD::Comprobacion(strRutaW, true), U("ok"));
            // Read after reopening, so that the final comparison covers the NIF change and nothing
            // the opening may have written.
            const QByteArray bytDanada = ZJTest::LeerBytes(strRutaW);
            // The language of the dialogs is set apart from that of the list window, and goes back
            // to "C" right after the click.
            Plataforma::EstablecerIdiomaDialogos(U(idioma));
            Abrir(idioma);
            Seleccionar("12345678Z");
            ZJTest::GuionVentanas ventanas;
            QStringList vistos;
            ventanas.Agregar(U("F_NIF"), [&](QDialog& dlg) {
                auto& f = static_cast<PAZ83::F_NIF&>(dlg);
                f.txt()->setFocus();
                f.txt()->selectAll();
                QTest::keyClicks(f.txt(), U("87654321X"));
                f.Cmd(0)->click();
                for (const auto& c : guion->cajas)
                    vistos << c.strTexto;
                guion->cajas.clear();
                // The refusal may leave the dialog open; cancelling it lets the click on the list
                // return.
                if (dlg.isVisible()) f.Cmd(1)->click();
            });
            ventana->Cmd(5)->click();
            Plataforma::EstablecerIdiomaDialogos(U("C"));
            EXPECT_EQ(ZJTest::LeerBytes(strRutaW), bytDanada) << "nothing is written into a damaged file";
            ASSERT_FALSE(vistos.isEmpty());
            // The last message is the one that must name the damaged file, as an earlier one may
            // come from a bad page met on the way.
            EXPECT_TRUE(vistos.back().contains(strRutaW)) << vistos.back().toStdString();
            // A damaged page read on the way may be told as well; a damage only the full check
            // sees is told by it alone.
            if (!d.booLoVeLaRapida) {
                ASSERT_EQ(vistos.size(), 1) << vistos.join(u'\n').toStdString();
                const bool booE = QLatin1String(idioma) == QLatin1String("E");
                const QStringList partes =
                    booE ? QStringList{U("hondatuta"), U("Tresnak → Segurtasun-kopia berreskuratu")}
                         : QStringList{U("dañada"), U("no se ha grabado nada"),
                                       U("Utilidades → Recuperar Copia de Seguridad")};
                // Looks for fragments and not the full text: the damage and the menu path to
                // restore a backup, plus, in the Spanish text, that nothing was saved.
                for (const QString& s : partes)
                    EXPECT_TRUE(vistos[0].contains(s)) << vistos[0].toStdString();
            }
        }
    }
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(lngLimite);
}

// The list shows the withholders by NIF, saved in another order, whatever order the engine gives
// the rows of a statement that asks for none, and with an index a later build may add.
TEST_F(ListaRetenedores, LaListaNoVaPorUnOrdenQueNadiePide) {
    // Reopens the database under the given conditions and returns the NIFs in the order shown. The
    // window is destroyed first because it works on the database being reopened.
    const auto Nifs = [this](bool booInverso, const QString& strIndice) {
        ventana.reset();
        // Set before the reopening, so the list is read with the rows of unordered statements
        // reversed, and put back once the list has been loaded.
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(booInverso);
        ReabrirTrabajo([&](const QString& strBD) {
            if (!strIndice.isEmpty()) PruebaBD::Ejecutar(strBD, {strIndice});
        });
        Abrir();
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(false);
        // The NIFs as the grid shows them, row by row.
        QStringList r;
        // Cells are recognised by shape, eight digits and a capital letter, so the check does not
        // depend on which of the four columns holds the NIF.
        const QRegularExpression nif(QStringLiteral("^[0-9]{8}[A-Z]$"));
        // Data rows count from 1, so the last one is lngNumRegistros() itself.
        for (int32_t f = 1; f <= Lista().lngNumRegistros(); ++f)
            for (int32_t c = 0; c < 4; ++c)
                if (nif.match(Lista().TextMatrix(f, c).trimmed()).hasMatch())
                    r << Lista().TextMatrix(f, c).trimmed();
        return r;
    };
    const QStringList nifs = Nifs(false, QString());
    // The rows were saved as 12345678Z, 11111111H, 22222222J, so ascending NIFs cannot come from
    // the order of saving.
    EXPECT_EQ(nifs, QStringList({U("11111111H"), U("12345678Z"), U("22222222J")}));
    EXPECT_EQ(Nifs(true, QString()), nifs);
    // The descending index offers the engine a ready-made wrong order; the list must still come
    // out as in the first run.
    EXPECT_EQ(Nifs(true, U("CREATE INDEX ZZ_I ON RETENEDOR (NIF DESC)")), nifs);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaRetenedores, ImpresionDeLaLista) {
    Abrir("E");
    // Emitting the signal runs the list's preparation for printing without printing anything; the
    // checks then read the settings it left.
    emit Lista().BeforePrint();
    EXPECT_EQ(Lista().TipoImpresion(), 1);
    EXPECT_EQ(Lista().strTituloImpresion(), U("Atxikitzaileen zerrenda"));
    EXPECT_EQ(Lista().strTituloModelo(), U("Z83"));
    EXPECT_EQ(Lista().strSubTituloImpresion(), QString());
    EXPECT_EQ(Lista().intTamañoFuenteImpresion(), 9);
}

TEST_F(ListaRetenedores, LaVentanaPrincipalAbreLaListaSobreElRetenedor) {
    PAZ83::Mdi mdi;
    mdi.strIdioma(U("E"));
    // The legal notice of the main window's first activation is closed as it opens.
    QTimer aviso;
    CerrarAvisoLegal(aviso);
    mdi.show();
    // Stands for a lock left from earlier work on this withholder, which opening the list has to
    // release.
    ASSERT_TRUE(PAZ83::goGestorRed->booBloquear(U("RETENEDOR"), U("22222222J")));
    Coleccion r = Registro("RETENEDOR", {{"NIF", Variante(U("22222222J"))}});
    bool booSeleccionar = true;
    mdi.ListaRetenedores(r, booSeleccionar);
    EXPECT_TRUE(Bloqueos().isEmpty()) << "the locks of the withholder list are released";
    ASSERT_EQ(mdi.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* sub = mdi.mdiArea()->subWindowList().first();
    auto* lista = qobject_cast<F_RETENEDOR_LISTA*>(sub->widget());
    ASSERT_TRUE(lista);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(lista->strIdioma, U("E"));
    // The selection comes with the first activation, which reaches the child window through the
    // event loop, so it is waited for and not read at once.
    EXPECT_TRUE(booEsperar([&] {
        const auto sel = lista->grdRetenedores().colElementoSeleccionado();
        return sel && sel->Item(U("C010_NIF")).strCStr() == U("22222222J");
    }));
    EXPECT_TRUE(lista->Datos.booExiste(U("RETENEDOR")));
    // While it is the active child the main window's menu bar holds its empty menu alone.
    auto Visibles = [&] {
        QStringList r;
        for (QAction* a : mdi.menuBar()->actions())
            if (a->isVisible()) r << (a->menu() ? a->menu()->objectName() : a->objectName());
        return r;
    };
    EXPECT_TRUE(booEsperar([&] { return Visibles() == QStringList{U("MnuVacip")}; }))
        << Visibles().join(u',').toStdString();
    // Exit closes the child window and gives the menus back.
    QPointer<QMdiSubWindow> p(sub);
    lista->Cmd(4)->click();
    EXPECT_TRUE(booEsperar([&] { return p.isNull(); }));
    EXPECT_TRUE(Visibles().contains(U("MnuRetenedor"))) << Visibles().join(u',').toStdString();
    EXPECT_FALSE(Visibles().contains(U("MnuVacip")));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaRetenedores, LosPerceptoresSeAbrenEnLaVentanaPrincipalYElRetenedorQuedaBloqueado) {
    PAZ83::Mdi mdi;
    mdi.strIdioma(U("C"));
    QTimer aviso;
    CerrarAvisoLegal(aviso);
    mdi.show();
    Coleccion r = Registro("RETENEDOR", {{"NIF", Variante(U("22222222J"))}});
    bool booSeleccionar = true;
    mdi.ListaRetenedores(r, booSeleccionar);
    ASSERT_EQ(mdi.mdiArea()->subWindowList().size(), 1);
    QPointer<QMdiSubWindow> sub = mdi.mdiArea()->subWindowList().first();
    auto* lista = qobject_cast<F_RETENEDOR_LISTA*>(sub->widget());
    ASSERT_TRUE(lista);
    // The recipients button works on the selected row, so the selection has to be in place before
    // it is clicked.
    ASSERT_TRUE(booEsperar([&] {
        const auto sel = lista->grdRetenedores().colElementoSeleccionado();
        return sel && sel->Item(U("C010_NIF")).strCStr() == U("22222222J");
    }));

    lista->Cmd(6)->click();
    // The withholder list closes (deleted by the event loop); the recipient list of that withholder
    // takes its place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sub.isNull(); }, 15000));
    QWidget* perceptores = nullptr;
    EXPECT_TRUE(booEsperar([&] {
        // Searched by object name on each poll, because the child window appears some time after
        // the click and the list of subwindows changes meanwhile.
        for (QMdiSubWindow* s : mdi.mdiArea()->subWindowList())
            if (s->widget() && s->widget()->objectName() == U("F_PERCEPTOR_LISTA")) perceptores = s->widget();
        return perceptores != nullptr;
    }));
    ASSERT_TRUE(perceptores);
    auto* frm = qobject_cast<PAZ83::F_PERCEPTOR_LISTA*>(perceptores);
    ASSERT_TRUE(frm);
    QString strNif;
    // Read from the record the recipient list was handed, which proves that the right withholder
    // was passed on and not just that some list opened.
    PAZ83::goGestorObjetos->RecuperarValor(U("RETENEDOR"), U("NIF"), strNif,
                                           *frm->Datos.Item(U("RETENEDOR")).colValor());
    EXPECT_EQ(strNif, U("22222222J"));
    EXPECT_TRUE(frm->Datos.booExiste(U("PERCEPTOR")));
    EXPECT_TRUE(frm->Datos.booExiste(U("DEC_Z83")));
    // The lock stays while the recipient list works on the withholder.
    EXPECT_EQ(Bloqueos().size(), 1);
    EXPECT_TRUE(Bloqueos().value(0).startsWith(U("RETENEDOR|22222222J|")));
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace

namespace {

// Pictures of both windows in both languages for review: run with
// --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_Capturas* (into /tmp/shots-j).
TEST_F(ListaRetenedores, DISABLED_Capturas) {
    const QString strCarpeta = U("/tmp/shots-j");
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    QTimer aviso;
    CerrarAvisoLegal(aviso);
    for (const char* idioma : {"C", "E"}) {
        PAZ83::Mdi mdi;
        mdi.strIdioma(U(idioma));
        // A fixed size keeps the pictures of both languages comparable.
        mdi.resize(1024, 700);
        mdi.show();
        Coleccion r = Registro("RETENEDOR", {{"NIF", Variante(U("12345678Z"))}});
        bool booSeleccionar = true;
        mdi.ListaRetenedores(r, booSeleccionar);
        QTest::qWait(400);
        EXPECT_TRUE(mdi.grab().save(strCarpeta + U("/F_RETENEDOR_LISTA_%1.png").arg(U(idioma))));
        auto* lista = qobject_cast<F_RETENEDOR_LISTA*>(mdi.mdiArea()->subWindowList().first()->widget());
        ASSERT_TRUE(lista);
        ZJTest::GuionVentanas ventanas;
        // The picture is taken inside the script, because the dialog is already closed when the
        // click that opened it returns. It is cancelled afterwards, so both languages photograph
        // the same data.
        ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
            auto& f = static_cast<PAZ83::F_NIF&>(d);
            QTest::keyClicks(f.txt(), U("87654321X"));
            QTest::qWait(100);
            EXPECT_TRUE(d.grab().save(strCarpeta + U("/F_NIF_%1.png").arg(U(idioma))));
            f.Cmd(1)->click();
        });
        lista->Cmd(5)->click();
        ventanas.Agregar(U("F_DECLARACIONZ83"), [&](QDialog& d) {
            QTest::qWait(100);
            EXPECT_TRUE(d.grab().save(strCarpeta + U("/F_DECLARACIONZ83_desde_lista_%1.png").arg(U(idioma))));
            // Cancelled as well, so the summary saves nothing between one language and the next.
            ZJTest::Control<QPushButton>(&d, U("cmd"), 1)->click();
        });
        lista->Cmd(3)->click();
        lista->Cmd(4)->click();
        QTest::qWait(100);
        mdi.hide();
    }
}

} // namespace
