// The recipient list on a real working database: captions in both languages, the withholder
// filter (also for a NIF with a quote), every command with and without a selected row, the
// recipient window's outcome, the NIF change against representatives, another workstation and
// the withholder's own NIF, the exit back to the withholder list, and a withholder of 100,000
// recipients.
#include "ApoyoListaPerceptores.h"
#include "F_NIF.h"
#include "F_RETENEDOR_LISTA.h"
#include "Mdi.h"
#include "TestSupport.h"
#include "ctlTextBox.h"
#include "ctrlGridFlex.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace ApoyoListaPerceptores;
using PAZ83::F_PERCEPTOR_LISTA;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;

namespace {

// Fixture for the recipient list. It shares two message stores: the script's boxes, raised by the
// window under test and taken out with Cajas(), and vistos, where Probar moves the boxes raised
// while the NIF dialog is open. Keeping them apart lets a test tell the dialog's messages from the
// list's own.
class ListaPerceptores : public PruebaListaPerceptores {
protected:
    // Seeds three recipients of the default withholder, with codes 1 to 3 and NIFs in the same
    // ascending order, which the row checks rely on. The last check makes sure that seeding raised
    // no box, so the counts in the tests start from zero.
    void Tres() {
        Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
        Perceptor("44444444A", "LOPEZ MAS EVA", 2);
        Perceptor("55555555K", "RUIZ ORTIZ ANA", 3);
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // Returns void because the ASSERT macros need it. If the button is not found, the assertion
    // leaves this helper before the pointer is used, but the calling test goes on.
    static void Pulsar(PAZ83::F_PERCEPTOR& p, int indice) {
        QPushButton* b = ZJTest::Control<QPushButton>(&p, U("cmd"), indice);
        ASSERT_TRUE(b);
        b->click();
    }
    // Types a new NIF into the NIF dialog and accepts; what the boxes said, and "(abierto)" when
    // the dialog stayed open (then cancelled).
    std::function<void(QDialog&)> Probar(const char* nif) {
        // The lambda keeps the pointer to the text and not a copy, so the text must outlive the
        // dialog. The callers pass string literals, which do.
        return [this, nif](QDialog& d) {
            // The cast is unchecked, so this handler may be registered only for the window named
            // F_NIF, or called on one.
            auto& dlg = static_cast<PAZ83::F_NIF&>(d);
            dlg.txt()->setFocus();
            // Selecting the whole text first makes the typed NIF replace the one shown instead of
            // being added to it.
            dlg.txt()->selectAll();
            QTest::keyClicks(dlg.txt(), U(nif));
            dlg.Cmd(0)->click();
            // Each box is kept as "title: text". The script is cleared afterwards, so a later
            // Cajas() in the test reports only what the list window itself raised.
            for (const auto& c : guion->cajas)
                vistos << c.strTitulo + U(": ") + c.strTexto;
            guion->cajas.clear();
            // A dialog still visible after accept has refused the NIF. It is noted and then
            // cancelled, so that the command that opened it can go on.
            if (d.isVisible()) {
                vistos << U("(abierto)");
                dlg.Cmd(1)->click();
            }
        };
    }
    // Filled by Probar and not cleared between dialogs. An empty list after a change means that
    // the NIF was accepted at the first try without a message.
    QStringList vistos;
};

TEST_F(ListaPerceptores, TextosEnLosDosIdiomasYFiltroDelRetenedor) {
    // Four recipients end up in the database: these three and one of a second withholder. A count
    // of 3 in the list therefore proves the filter, while 4 would mean that every row was read.
    Tres();
    GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
    Perceptor(U("11111111H"), U("66666666Q"), U("OTRO PERCEPTOR UNO"), 4);
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* nif;
        const char* salir;
        const char* contador;
        const char* certificados;
    } casos[] = {{"C", "Lista de Perceptores", "Modificar NI&F", "&Salir",
                  "Número de perceptores:", "Imprimir el K4R de varios trabajadores"},
                 {"E", "Hartzaileen zerrenda", "I&FZa aldatu", "Irte&n",
                  "Hartzaile kopurua:", "Hainbat langileren K4R inprimatu"}};
    for (const Caso& c : casos) {
        // The window is opened again for each language over the same data, so only the texts may
        // differ between the two passes.
        F_PERCEPTOR_LISTA& v = Abrir(c.idioma);
        EXPECT_EQ(v.lblTitulo()->text(), U(c.titulo));
        EXPECT_EQ(v.windowTitle(), U(c.titulo));
        EXPECT_EQ(v.Cmd(3)->text(), U(c.nif));
        EXPECT_EQ(v.Cmd(4)->text(), U(c.salir));
        EXPECT_EQ(v.lblDat(1)->text(), U(c.certificados));
        // The picture button tells what it does, for the keyboard and the pointer alike.
        EXPECT_EQ(v.Cmd(5)->toolTip(), U(c.certificados));
        EXPECT_EQ(v.Cmd(5)->accessibleName(), U(c.certificados));
        // The subtitle is a blank, the group message in the window's language, two blanks, and
        // then the withholder's NIF and name joined by " - ".
        EXPECT_EQ(v.lblDat(0)->text(),
                  U(" ") + Msg("GRP", 2, c.idioma) + U("  12345678Z - PEREZ PEREZ JUAN"));
        EXPECT_EQ(Lista().lblNReg(0).text(), U(c.contador));
        EXPECT_EQ(Lista().lngNumRegistros(), 3) << "only this withholder's recipients";
        EXPECT_EQ(Lista().Idioma(), U(c.idioma));
        // The certificates of several workers, with rows to choose from.
        EXPECT_EQ(Habilitados(), (QStringList{"0", "1", "2", "3", "4", "5"}));
        // The label beside the picture button follows the state of command 5: enabled here with
        // rows, disabled in the test of the empty list.
        EXPECT_TRUE(v.lblDat(1)->isEnabled());
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(ListaPerceptores, SinPerceptoresLosComandosDeFilaNoHacenNada) {
    Abrir();
    EXPECT_EQ(Lista().lngNumRegistros(), 0);
    // With no row to act on, only "new" (0) and "exit" (4) stay enabled. Commands 1, 2, 3 and 5
    // all need a recipient.
    EXPECT_EQ(Habilitados(), (QStringList{"0", "4"}));
    EXPECT_FALSE(ventana->lblDat(1)->isEnabled());
    const QStringList antes = Contenido(*bd);
    ZJTest::GuionVentanas ventanas; // any dialog would fail the test
    // The handlers are called directly because a disabled QPushButton ignores click(). This shows
    // that they hold back by themselves when no row is selected. Index 9 is beyond commands 0 to 5
    // and must be ignored as well.
    for (int i : {1, 2, 3, 5, 9})
        ventana->Cmd_Click(i);
    // A double click normally opens the selected recipient. With nothing selected it must open no
    // window, which the empty abiertos list shows.
    emit Lista().DblClick();
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(Contenido(*bd), antes);
    // No rows means no marks to compute, so the counter stays at zero.
    EXPECT_EQ(ventana->lngCargasMarcas(), 0);
}

TEST_F(ListaPerceptores, BorrarPreguntaPrimero) {
    Tres();
    Abrir();
    Seleccionar(U("44444444A"), 2);
    // A snapshot of the database contents. Comparing it after the "no" proves that nothing at all
    // was written, which a count of recipients alone would not show.
    const QStringList antes = Contenido(*bd);
    // The answer has to be in the queue before the click, because the question is raised and
    // answered while click() is still running.
    guion->EncolarRespuesta(RespuestaDialogo::No);
    ventana->Cmd(2)->click();
    // A fatal check, since the lines below read element 0 of the list.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, Msg("PAN", 3));
    EXPECT_EQ(guion->cajas[0].strTitulo, Msg("PAN", 7));
    EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Pregunta);
    EXPECT_EQ(guion->cajas[0].botones, BotonesDialogo::SiNo);
    // Emptied so that the second deletion, answered with "yes", again counts exactly one box.
    guion->cajas.clear();
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_EQ(Seleccionado(), U("44444444A"));

    guion->EncolarRespuesta(RespuestaDialogo::Si);
    ventana->Cmd(2)->click();
    EXPECT_EQ(Cajas().size(), 1);
    // Only the PERCEPTOR row goes. The PERSONAS row is checked next and has to remain.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE COD_PER = 2")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '44444444A'")), U("1"))
        << "the person stays";
    EXPECT_EQ(Lista().lngNumRegistros(), 2);
    EXPECT_EQ(Seleccionado(), U("55555555K")) << "the row that took its place";
}

// The list's delete takes a recipient's saved certificate with its last line, and only then.
TEST_F(ListaPerceptores, BorrarLaUltimaLineaSeLlevaSuCertificado) {
    Tres();
    // A second line for the same NIF, with code 4. The recipient now has two lines, 2 and 4, so
    // the first deletion is not the last one.
    Perceptor("44444444A", "LOPEZ MAS EVA", 4);
    // Two saved certificates: one of the recipient being deleted, and one of another recipient
    // that must survive both deletions.
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1) VALUES "
          "('12345678Z', '44444444A', '0', 2005, 1000), ('12345678Z', '33333333P', '0', 2005, 7)")));
    Abrir();
    // Reads the table again on each call and returns the NIFs in order, so that the result can be
    // compared directly with the expected list.
    const auto Guardados = [&] {
        QStringList r;
        for (const auto& f : bd->Filas(U("SELECT MK4R_PER_NIF FROM MK4R ORDER BY 1")))
            r << f.join(u'|');
        return r;
    };
    for (const auto& [lngCodPer, quedan] : {std::pair{2, QStringList{U("33333333P"), U("44444444A")}},
                                            std::pair{4, QStringList{U("33333333P")}}}) {
        SCOPED_TRACE(lngCodPer);
        Seleccionar(U("44444444A"), lngCodPer);
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        ventana->Cmd(2)->click();
        EXPECT_EQ(Cajas().size(), 1) << "the question only";
        EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE COD_PER = %1").arg(lngCodPer)), U("0"));
        EXPECT_EQ(Guardados(), quedan);
    }
}

TEST_F(ListaPerceptores, VentanaDelPerceptorRecargaSoloSiSeAcepto) {
    Tres();
    Abrir();
    Seleccionar(U("44444444A"), 2);
    // Two baselines. The number of marks computed and the number of statements run by the list's
    // query tell later whether the list was read again, which the rows on screen could not show.
    const int64_t lngCargas = ventana->lngCargasMarcas();
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();

    // New, cancelled: the window opens on a new record; the list and its marks stay.
    QString strNifNuevo = U("<sin abrir>");
    AlAbrirsePerceptor([&](PAZ83::F_PERCEPTOR& p) {
        const auto per = p.Datos.Item(U("PERCEPTOR")).colValor();
        strNifNuevo = per ? Texto(*per, "PERCEPTOR", "NIF") : U("<sin registro>");
        EXPECT_TRUE(p.Datos.booExiste(U("RETENEDOR")) && p.Datos.booExiste(U("DEC_Z83")));
        EXPECT_FALSE(ventana->isEnabled()) << "the list takes no input meanwhile";
        Pulsar(p, 1);
    });
    ventana->Cmd(0)->click();
    // Each opening adds one value to abiertos: true for a new record and false for a stored one,
    // as the second opening below shows.
    EXPECT_EQ(abiertos, QList<bool>{true});
    // An empty NIF proves that the window got a blank record. The two bracketed texts set above
    // would appear instead if the window had not opened or had brought no record.
    EXPECT_EQ(strNifNuevo, QString());
    EXPECT_TRUE(ventana->isEnabled());
    // The flag that marks a running command has to be down again after a cancelled window, just as
    // the list has to be enabled again.
    EXPECT_FALSE(ventana->booEnComando());
    EXPECT_EQ(Lista().Consulta().lngSentencias(), lngSentencias) << "not read again";
    EXPECT_EQ(ventana->lngCargasMarcas(), lngCargas);

    // A double click changes the selected one; a new name saved: read again, on the same row,
    // every shown mark computed anew.
    QString strNombre;
    AlAbrirsePerceptor([&](PAZ83::F_PERCEPTOR& p) {
        auto* caja = ZJTest::Control<PAZ83::ctlTextBox>(&p, U("txt"), 1);
        ASSERT_TRUE(caja);
        strNombre = caja->Text();
        caja->setText(U("LOPEZ MAS EVA MARIA"));
        Pulsar(p, 0);
    });
    emit Lista().DblClick();
    EXPECT_EQ(abiertos, (QList<bool>{true, false}));
    EXPECT_EQ(strNombre, U("LOPEZ MAS EVA")) << "opened on the stored row";
    EXPECT_EQ(Cajas(), QStringList{});
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), U("LOPEZ MAS EVA MARIA"));
    // Still three: the saved name changed the stored person and added no recipient.
    EXPECT_EQ(Lista().lngNumRegistros(), 3);
    EXPECT_EQ(Seleccionado(), U("44444444A"));
    EXPECT_EQ(Seleccionado("COD_PER"), U("2"));
    EXPECT_EQ(Seleccionado("NOMBRE"), U("LOPEZ MAS EVA MARIA"));
    // Three marks more and not one: accepting reads the list again and computes the marks of all
    // three rows, not just that of the edited recipient.
    EXPECT_EQ(ventana->lngCargasMarcas(), lngCargas + 3);
}

TEST_F(ListaPerceptores, CambioDeNifRehusadoConRepresentanteYConElNifDelRetenedor) {
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
    Perceptor(U(szRETENEDOR), U("44444444A"), U("LOPEZ MAS EVA"), 2, U("2"), U("A"), U("LOPEZ ROS IKER"));
    Abrir();
    // No handler is registered yet, so the first click below must end without opening the NIF
    // dialog. The handler is added later, for the second recipient.
    ZJTest::GuionVentanas ventanas;
    const QStringList antes = Contenido(*bd);

    // A minor recorded under the representative's NIF: message ("PAN", 64), no dialog, read again.
    Seleccionar(U("44444444A"), 2, U("2"));
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();
    ventana->Cmd(3)->click();
    EXPECT_EQ(Cajas(), QStringList{U("Lista de Perceptores: ") + Msg("PAN", 64)});
    EXPECT_EQ(Contenido(*bd), antes);
    // The refusal makes the list read its rows again, so its statement counter has to grow. The
    // cancelled dialog further down must leave it unchanged.
    EXPECT_GT(Lista().Consulta().lngSentencias(), lngSentencias);
    EXPECT_EQ(Seleccionado(), U("44444444A"));
    // The NIF change keeps other workstations out while it runs, so each way out, this refusal
    // included, has to leave the shared connection in place.
    EXPECT_TRUE(PAZ83::goGestorRed->booConectado());

    // Without one the dialog opens; the withholder's own NIF is refused ("CLS", 5); cancelled:
    // not read again.
    Seleccionar(U("33333333P"), 1);
    // Typed with a small letter, it must still be recognised as the withholder's 12345678Z. Probar
    // then records the dialog's message and "(abierto)", because the dialog does not close on a
    // refused NIF.
    ventanas.Agregar(U("F_NIF"), Probar("12345678z"));
    const int32_t lngAntes = Lista().Consulta().lngSentencias();
    ventana->Cmd(3)->click();
    EXPECT_EQ(vistos, (QStringList{U("Modificar NIF: ") + Msg("CLS", 5), U("(abierto)")}));
    EXPECT_EQ(Lista().Consulta().lngSentencias(), lngAntes);
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaPerceptores, CambioDeNifDeUnaSolaLineaYRecolocaLaLista) {
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
    // The same NIF on two lines, codes 1 and 2. Only the selected line, code 2, may change, so an
    // update by NIF alone would be caught.
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 2);
    Perceptor("44444444A", "LOPEZ MAS EVA", 3);
    Abrir();
    Seleccionar(U("33333333P"), 2);
    ZJTest::GuionVentanas ventanas;
    bool booExclusivo = false;
    // A second network manager on the same lock database tries to connect while the dialog is
    // open. Its failure is what proves exclusive use. It is destroyed when the handler ends.
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        PAZ83::clsGestorRed otro;
        otro.booInicializar(strTrabajo + U("/_Usuarios"));
        otro.strBD_RED = strBDRed;
        booExclusivo = !otro.booConectarAccesoCompartido();
        Probar("87654321x")(d);
    });
    ventana->Cmd(3)->click();
    EXPECT_TRUE(booExclusivo) << "no other workstation while the dialog is open";
    EXPECT_EQ(vistos, QStringList{});
    EXPECT_EQ(
        bd->Filas(U("SELECT NIF, COD_PER FROM PERCEPTOR ORDER BY COD_PER")),
        (QList<QStringList>{{U("33333333P"), U("1")}, {U("87654321X"), U("2")}, {U("44444444A"), U("3")}}))
        << "only the recipient code's row";
    // The new NIF had no person of its own, so one must have been stored for it with the old one's
    // name.
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'")), U("GOMEZ SANZ LUIS"));
    // SQLite returns one row for each broken reference, so an empty value means that all of them
    // still resolve after the change.
    EXPECT_EQ(bd->Valor(U("PRAGMA foreign_key_check")), QString());
    // The list has been read again and must stand on the same line, found by its new NIF and its
    // unchanged code.
    EXPECT_EQ(Seleccionado(), U("87654321X"));
    EXPECT_EQ(Seleccionado("COD_PER"), U("2"));
    EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ListaPerceptores, CambioDeNifConOtroPuestoConectado) {
    Tres();
    Abrir();
    PuestoRemoto otro;
    QString r;
    // The text r is filled in by the start and printed if it fails. Without a second workstation
    // connected, the rest of the test would prove nothing.
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    Seleccionar(U("55555555K"), 3);
    const QStringList antes = Contenido(*bd);
    ZJTest::GuionVentanas ventanas; // no dialog may open
    const int32_t lngSentencias = Lista().Consulta().lngSentencias();
    // Exclusive use cannot be had while the other workstation is connected, so the command ends
    // with message ("PAN", 19) before any dialog.
    ventana->Cmd(3)->click();
    EXPECT_EQ(Cajas(), QStringList{U("Lista de Perceptores: ") + Msg("PAN", 19)});
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_GT(Lista().Consulta().lngSentencias(), lngSentencias) << "read again";
    EXPECT_EQ(Seleccionado(), U("55555555K"));
    EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
    EXPECT_EQ(otro.strOrden(U("BLOQUEAR RETENEDOR 99999999R")), U("BLOQUEAR 1")) << "the other one works on";
    ASSERT_TRUE(otro.booTerminar());
}

TEST_F(ListaPerceptores, NifConComillaNoRompeNingunaBusqueda) {
    // Records that came in from a file may hold a quote in a NIF.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('X''123456', 'O''NEILL SA')")));
    // Two quotes inside an SQL literal stand for one, so the stored NIF is X'123456.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES ('X''123456')")));
    Perceptor(U("X'123456"), U("O'2345678"), U("O'NEILL ROSS ANA"), 1);
    Perceptor(U("X'123456"), U("33333333P"), U("GOMEZ SANZ LUIS"), 2);
    Perceptor("44444444A", "LOPEZ MAS EVA", 3); // of the other withholder
    Abrir("C", U("X'123456"));
    EXPECT_EQ(Lista().lngNumRegistros(), 2);
    EXPECT_EQ(ventana->lblDat(0)->text(), U(" ") + Msg("GRP", 2) + U("  X'123456 - O'NEILL SA"));
    // The quoted NIF is starred and the other one is blank. After the change to 87654321X below,
    // the star has to go.
    EXPECT_EQ(Marcas(), (QMap<QString, QString>{{"O'2345678", "*"}, {"33333333P", " "}}));
    EXPECT_TRUE(Cajas().isEmpty());

    // The NIF change finds and rewrites the quoted one.
    Seleccionar(U("O'2345678"), 1);
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_NIF"), Probar("87654321x"));
        ventana->Cmd(3)->click();
    }
    EXPECT_EQ(vistos, QStringList{});
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 1")), U("87654321X"));
    EXPECT_EQ(Seleccionado(), U("87654321X"));
    EXPECT_EQ(Marcas().value(U("87654321X")), U(" "));

    // Deleting a recipient of the quoted withholder deletes that row only.
    Seleccionar(U("33333333P"), 2);
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    ventana->Cmd(2)->click();
    EXPECT_EQ(Cajas().size(), 1);
    // Code 2 is gone. Code 1, of the same withholder, and code 3, of the other one, must both
    // still be there.
    EXPECT_EQ(bd->Filas(U("SELECT NIF_RET, COD_PER FROM PERCEPTOR ORDER BY COD_PER")),
              (QList<QStringList>{{U("X'123456"), U("1")}, {U(szRETENEDOR), U("3")}}));
    EXPECT_EQ(Lista().lngNumRegistros(), 1);
}

// The withholder's NIF filters the list as a bound value, never as SQL text: a quote or a piece
// of SQL in it is only text, when the list is read, sorted and printed.
TEST_F(ListaPerceptores, ElNifDelRetenedorFiltraComoValorEnlazado) {
    Tres(); // of another withholder
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Both settings are named locals, so that the objects live through the two passes of the loop.
    // An unnamed temporary would end with its own statement.
    const ZJTest::Entorno impresora("ZJ_IMPRESORA", "PDF");
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", carpeta.path().toUtf8());
    int n = 0;
    // Pasted between quotes, the first NIF would give NIF_RET = ''OR 1=1--', which is true for
    // every row: the list would show four recipients instead of one. The second would leave an
    // unclosed literal.
    for (const QString& strNif : {U("'OR 1=1--"), U("B'1234567")}) {
        ++n;
        ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (%1, 'CON COMILLA SA')")
                                        .arg(strLiteralPrueba(strNif))));
        ASSERT_TRUE(
            bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES (%1)").arg(strLiteralPrueba(strNif))));
        Perceptor(strNif, U("O'234567%1").arg(n), U("O'NEILL ROSS ANA"), 10 + n);
        Abrir("C", strNif);
        // The condition holds only the placeholder and the NIF travels apart as its single value,
        // equal character by character to the one stored.
        EXPECT_EQ(Lista().strSQLWhere(), U("NIF_RET = ?"));
        ASSERT_EQ(Lista().valoresSQLWhere().size(), 1u);
        EXPECT_EQ(Lista().valoresSQLWhere()[0].strCStr(), strNif);
        EXPECT_EQ(Lista().lngNumRegistros(), 1) << "only its own recipient";
        EXPECT_EQ(Seleccionado(), U("O'234567%1").arg(n));

        // Sorted: the query opened again in an order keeps its value.
        std::shared_ptr<Coleccion> orden;
        ASSERT_TRUE(Lista().booEstablecerOrden(U("NOMBRE"), orden, U("DESC")));
        // Loading after a change of order opens the query again. If the bound value were lost on
        // the way, the count below would not be 1.
        Lista().CargarDatos();
        EXPECT_EQ(Lista().lngNumRegistros(), 1);
        EXPECT_EQ(Lista().strOrdenConsulta().left(6), U("NOMBRE"));

        // Printed: every record read again, this one only.
        Lista().cmdImprimirLista_Click();
        const QString strPdf = Lista().strFicheroImpreso();
        ASSERT_FALSE(strPdf.isEmpty());
        QProcess texto;
        // Needs the pdftotext tool on the machine. The final "-" sends the text to standard
        // output, where the next lines read it.
        texto.start(U("pdftotext"), {U("-layout"), strPdf, U("-")});
        ASSERT_TRUE(texto.waitForFinished(30000));
        const QString strTexto = QString::fromUtf8(texto.readAllStandardOutput());
        EXPECT_TRUE(strTexto.contains(U("O'234567%1").arg(n))) << strTexto.toStdString();
        // This NIF was seeded by Tres under the default withholder. Finding it in the printout
        // would mean that the filter was dropped when the records were read for printing.
        EXPECT_FALSE(strTexto.contains(U("33333333P"))) << strTexto.toStdString();
        // Only where the file is.
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
        EXPECT_TRUE(cajas[0].contains(strPdf));
    }
}

TEST_F(ListaPerceptores, ImpresionYSalidaALaListaDeRetenedores) {
    Tres();
    auto mdi = std::make_unique<PAZ83::Mdi>();
    // The list is opened with three collections: the withholder read from the database, and a
    // blank recipient and a blank DEC_Z83 made by the object manager.
    Coleccion ret;
    ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U(szRETENEDOR)));
    Coleccion per, dec;
    ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("PERCEPTOR"), per));
    ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("DEC_Z83"), dec));
    mdi->resize(1100, 750);
    // The main window's legal notice, should its activation show it, is closed at once.
    QTimer aviso;
    QObject::connect(&aviso, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    aviso.start(5);
    mdi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mdi.get()));
    mdi->ListaPerceptores(ret, per, dec);
    QTest::qWait(150);
    ASSERT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
    auto* lista = qobject_cast<F_PERCEPTOR_LISTA*>(mdi->mdiArea()->subWindowList().first()->widget());
    ASSERT_TRUE(lista);
    EXPECT_TRUE(mdi->mdiArea()->subWindowList().first()->isMaximized());
    EXPECT_EQ(lista->grdPerceptores().lngNumRegistros(), 3);

    // The list's printout takes the window's title and subtitle.
    emit lista->grdPerceptores().BeforePrint();
    // Emitting the signal by hand runs only the window's preparation, so the titles can be checked
    // without printing anything.
    EXPECT_EQ(lista->grdPerceptores().strTituloImpresion(), U("Lista de Perceptores"));
    EXPECT_EQ(lista->grdPerceptores().strSubTituloImpresion(), lista->lblDat(0)->text());
    EXPECT_EQ(lista->grdPerceptores().strTituloModelo(), U("Z83"));
    EXPECT_EQ(lista->grdPerceptores().intTamañoFuenteImpresion(), 9);
    EXPECT_EQ(lista->grdPerceptores().TipoImpresion(), 1);

    // Only the exit command closes it; it opens the withholder list on this withholder.
    QPointer<F_PERCEPTOR_LISTA> vigia(lista);
    // Closing the subwindow must be refused. The QPointer turns null if the list is destroyed, so
    // it tells both that it survives here and that it goes after the exit command.
    mdi->mdiArea()->subWindowList().first()->close();
    QTest::qWait(50);
    ASSERT_TRUE(vigia) << "no control box: it stays";
    // With a second withholder stored, being positioned on the right one says something: a list of
    // one row would pass by itself.
    GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
    lista->Cmd(4)->click();
    ASSERT_TRUE(booEsperar([&] { return vigia.isNull(); }));
    ASSERT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
    auto* retenedores =
        qobject_cast<PAZ83::F_RETENEDOR_LISTA*>(mdi->mdiArea()->subWindowList().first()->widget());
    ASSERT_TRUE(retenedores);
    // The selection may still be missing or empty while the new list loads, so both cases are
    // tested before the NIF is read, and the check is repeated until it holds.
    ASSERT_TRUE(booEsperar([&] {
        const auto sel = retenedores->grdRetenedores().colElementoSeleccionado();
        return sel && !sel->booVacia() && sel->Item(U("C010_NIF")).strCStr() == U(szRETENEDOR);
    })) << "positioned on this withholder";
    EXPECT_TRUE(Cajas().isEmpty());
    mdi->mdiArea()->closeAllSubWindows();
}

// A withholder of 100,000 recipients: the list opens at once, each page checks only its own
// rows, and paging back over checked rows reads no recipient again.
TEST_F(ListaPerceptores, CienMilPerceptoresAbrenYPaginanConSoltura) {
    constexpr int n = 100000;
    {
        // A recursive query that yields the numbers 1 to 100,000, shared by the two inserts so
        // that persons and recipients come out with the same NIFs.
        const QString serie =
            U("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n);
        // Builds a NIF with its correct control letter, the number modulo 23 looked up in the
        // letter table; the +1 is there because substr counts from 1. For i = 1, 10000001 % 23 is
        // 15, which gives 10000001S.
        const QString nif = U("printf('%08d', 10000000 + i) || substr('TRWAGMYFPDXBNJZSQVHLCKE', ((10000000 "
                              "+ i) % 23) + 1, 1)");
        // Three letters taken from i in base 26, the lowest digit first: i = 1 gives BAA. The
        // letters repeat after 17,576 numbers, so many recipients share a name.
        const QString nombre =
            U("'GARCIA ' || char(65 + i % 26, 65 + (i / 26) % 26, 65 + (i / 676) % 26) || ' ANA'");
        ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) ") + serie +
                                    U("SELECT ") + nif + U(", ") + nombre + U(", 'VIZCAYA', '48' FROM s")));
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, SUBCLAVE, DISCAPACIDAD, "
              "CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, VAL_PERC_ESP, ING_CUEN_EFEC, ING_CUEN_REP, "
              "TOTAL_DESCEND, "
              "CANT_NO_INTEG, RETEN_PRACT, GAS_SEG_SOC, PENS_COMP_CONY) ") +
            serie + U("SELECT '") + U(szRETENEDOR) + U("', ") + nif +
            U(", '0', i, 'A', 0, '0', 0, 0, 12345.67, 0, 0, 0, 0, 0, 1234.5, 500, 0 FROM s")));
    }
    ASSERT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("100000"));

    Abrir();
    ASSERT_EQ(Lista().lngNumRegistros(), n);
    // The number of rows marked on opening, which is one page. The mark counter must equal it, or
    // else rows out of sight were checked too.
    const int32_t lngFilas = static_cast<int32_t>(Marcas().size());
    EXPECT_EQ(ventana->lngCargasMarcas(), lngFilas);
    for (const QString& m : Marcas())
        EXPECT_EQ(m, U(" "));

    // Forty pages down, then back up and to both ends.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&Lista().grdLista(), Qt::Key_PageDown);
    const int64_t lngCargas = ventana->lngCargasMarcas();
    // The upper limit is the first page plus forty more. It is a limit and not an exact count,
    // since neighbouring pages may share rows.
    EXPECT_LE(lngCargas, static_cast<int64_t>(lngFilas) * 41) << "each page checks only its rows";
    EXPECT_EQ(lngCargas, ventana->Marcas().Count()) << "no recipient twice";
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&Lista().grdLista(), Qt::Key_PageUp);
    EXPECT_EQ(ventana->lngCargasMarcas(), lngCargas) << "back over checked rows: nothing read";
    QTest::keyClick(&Lista().grdLista(), Qt::Key_End);
    // The NIF numbers rise with the recipient code, so the last row is code 100,000 and the first
    // is code 1.
    EXPECT_EQ(Seleccionado("COD_PER"), QString::number(n));
    QTest::keyClick(&Lista().grdLista(), Qt::Key_Home);
    EXPECT_EQ(Seleccionado("COD_PER"), U("1"));

    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace

namespace {

// Pictures of the window in both languages for review: run with
// --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_Capturas* (into /tmp/shots-m).
TEST_F(ListaPerceptores, DISABLED_Capturas) {
    const QString strCarpeta = U("/tmp/shots-m");
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
    // The control letter of 44444444 is A (remainder 3), so this row is stored with a wrong one.
    Perceptor("44444444B", "LOPEZ MAS EVA", 2);
    Perceptor(U(szRETENEDOR), U("55555555K"), U("RUIZ ORTIZ ANA"), 3, U("0"), U("Z"));
    Perceptor(U(szRETENEDOR), U("66666666Q"), U("IBARRA ETXEBERRIA JON"), 4, U("1"), U("A"),
              U("IBARRA GOIKOETXEA MIKEL"));
    // Adds codes 5 to 30, each with a NIF built from 90000000 + i, so that the pictures show a
    // list of thirty recipients.
    for (int i = 5; i <= 30; ++i)
        Perceptor(U(szRETENEDOR), strNifCorrecto(90000000 + i), strNombrePrueba(i * 7), i);
    QTimer aviso;
    CerrarAvisoLegal(aviso);
    for (const char* idioma : {"C", "E"}) {
        PAZ83::Mdi mdi;
        mdi.strIdioma(U(idioma));
        mdi.resize(1024, 700);
        mdi.show();
        Coleccion ret;
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U(szRETENEDOR)));
        Coleccion per, dec;
        PAZ83::goGestorObjetos->booCrearObjeto(U("PERCEPTOR"), per);
        PAZ83::goGestorObjetos->booCrearObjeto(U("DEC_Z83"), dec);
        mdi.ListaPerceptores(ret, per, dec);
        QTest::qWait(400);
        // Two pictures for each language: the whole main window here, and the list window alone
        // below.
        EXPECT_TRUE(mdi.grab().save(strCarpeta + U("/F_PERCEPTOR_LISTA_%1.png").arg(U(idioma))));
        auto* lista = qobject_cast<F_PERCEPTOR_LISTA*>(mdi.mdiArea()->subWindowList().first()->widget());
        ASSERT_TRUE(lista);
        EXPECT_TRUE(lista->grab().save(strCarpeta + U("/F_PERCEPTOR_LISTA_ventana_%1.png").arg(U(idioma))));
        // The list stays open after this call, because only its exit command closes it. That
        // command opens the withholder list, which the second call then closes.
        mdi.mdiArea()->closeAllSubWindows();
        lista->Cmd(4)->click();
        QTest::qWait(100);
        mdi.mdiArea()->closeAllSubWindows();
        QTest::qWait(50);
    }
    // Takes out whatever boxes were raised on the way, without checking them.
    Cajas();
}

} // namespace
