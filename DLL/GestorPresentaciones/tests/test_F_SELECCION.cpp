// The selection window over the shipped definition and a working database of a few withholders,
// driven with key and mouse events and a scripted submission object: the list and its captions,
// the filter combos (their places, a pick, a refresh), the selection handed to the object, a
// refusal, a run that stamps the rows, closing while a run is busy, the printed list read back
// with pdftotext, the column widths kept, the payment-form button, and the manager's own road.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "F_SELECCION.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "Ini.h"
#include "TestSupport.h"
#include "VentanaPrincipal.h"
#include "clsGesPresentacion.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;
using ApoyoSel::GuionPresentacion;
using B_Ventanas::Px;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Inserted as BETA, ALFA, GAMMA so that sorting by name is noticeable. There is one row for each
// destination code, "-", "P" and "I", and the amounts cover a thousands separator, zero and a
// negative.
const std::vector<ApoyoSel::Retenedor> kRetenedores = {
    {"B0000001B", "BETA SL", 2005, "", "", "-", "1234.5"},
    {"A0000002A", "ALFA SA", 2005, "02/03/2006", "10:15:00", "P", "0"},
    {"C0000003C", "GAMMA", 2004, "01/02/2005", "09:00:00", "I", "-7.25"},
};

class Seleccion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(carpetaPDF.isValid()); }
    // The window holds a plain pointer to the manager, so it is destroyed first. The tests that
    // close the manager themselves follow the same order.
    void TearDown() override { frm.reset(); }
    // The manager loaded on the system's data, and its window shown.
    void Abrir(const std::vector<ApoyoSel::Retenedor>& rs = kRetenedores, bool booInternet = true,
               bool booFormaPago = false) {
        // The databases are made only if they are not there yet. A test can therefore prepare its
        // own definition first, or open again on data already stamped; in both cases rs is
        // ignored.
        if (!QFile::exists(esc.strBDL)) esc.Sistema(rs);
        gp = esc.Gestor();
        gp->booHabilitarInternet(booInternet);
        gp->booHabilitarFormaPago(booFormaPago);
        gp->objPresentacion(objeto);
        // If loading fails, only this helper returns, before any window is made, and frm stays as
        // it was.
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        AbrirVentana();
    }
    // Also used to open again: the new window is built first and only then is the earlier one
    // destroyed by the assignment. The manager goes in before show(), which is when the list is
    // needed.
    void AbrirVentana() {
        frm = std::make_unique<F_SELECCION>();
        frm->objGesPresentacion = gp.get();
        frm->show();
    }
    // Reads the display text of the model, so the values come out as the user sees them, already
    // formatted and in the order of the rows.
    QStringList Columna(int c) const {
        QStringList l;
        const QAbstractItemModel* m = frm->lstPresentacion().model();
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->index(r, c).data().toString();
        return l;
    }
    QStringList Cabeceras() const {
        QStringList l;
        const QAbstractItemModel* m = frm->lstPresentacion().model();
        for (int c = 0; c < m->columnCount(); ++c)
            l << m->headerData(c, Qt::Horizontal).toString();
        return l;
    }
    // selectedRows() counts a row only when all its cells are selected, so the figure is rows and
    // not cells.
    int Seleccionadas() const { return frm->lstPresentacion().selectionModel()->selectedRows().size(); }
    // A fatal check cannot be used in a function that returns a value, so a wrong count is
    // reported and an empty text returned, which the callers' own checks then reject.
    QString UnicoPDF() {
        const QStringList pdfs = QDir(carpetaPDF.path()).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1) << pdfs.join(',').toStdString();
        return pdfs.size() == 1 ? ApoyoPre::TextoPDF(QDir(carpetaPDF.path()).filePath(pdfs[0])) : QString();
    }
    // What a run does to the rows it was given: stamps them with its destination.
    void Sellar(Coleccion& filas, const QString& strOpcion) {
        // One UPDATE for each row, found by its NIF. They go straight to the working database and
        // not through the manager, so the window shows the stamp only if it loads the list again.
        QStringList s;
        for (const Variante& v : filas)
            s << QString("UPDATE RETENEDOR SET DESTINO = %1, FECHA = '05/05/2006', HORA = '12:00:00' WHERE "
                         "NIF = %2")
                     .arg(ApoyoSel::Literal(strOpcion),
                          ApoyoSel::Literal(v.colValor()->Item("NIF").strCStr()));
        PruebaBD::Ejecutar(esc.strBDW, s);
    }
    // One PDF in the folder and one box, under the program's caption, saying where it is.
    void AvisoDelUnicoPDF(const QString& strComienzo) {
        const QStringList pdfs = QDir(carpetaPDF.path()).entryList({"*.pdf"}, QDir::Files);
        // Fatal checks, since pdfs[0] and the first box are read below.
        ASSERT_EQ(pdfs.size(), 1);
        ASSERT_EQ(guion.guion().cajas.size(), 1u);
        EXPECT_EQ(guion.guion().cajas[0].strTexto,
                  strComienzo + QDir::toNativeSeparators(QDir(carpetaPDF.path()).filePath(pdfs[0])));
        EXPECT_EQ(guion.guion().cajas[0].strTitulo, Plataforma::strTituloPrograma());
    }
    // A real mouse event and not click(): it goes through the same event handling as the user's.
    // The null check covers the indexed lookups, such as cmd(i).
    void Pulsar(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The order of the members matters: the variable for the PDF folder is built from carpetaPDF,
    // and on the way out the window goes before the manager, and the manager before the object and
    // the data.
    Escenario esc;
    QTemporaryDir carpetaPDF;
    ZJTest::Entorno entornoPDF{"ZJ_CARPETA_PDF", carpetaPDF.path().toUtf8()};
    ZJTest::Entorno entornoImpresora{"ZJ_IMPRESORA", "PDF"};
    Plataforma::GuionDialogosActivo guion;
    // Shared with the manager, so the test can still read the counters after the manager has been
    // closed.
    std::shared_ptr<GuionPresentacion> objeto = std::make_shared<GuionPresentacion>();
    std::unique_ptr<clsGesPresentacion> gp;
    std::unique_ptr<F_SELECCION> frm;
};

} // namespace

TEST_F(Seleccion, ListaCaptionsYListadoImpreso) {
    Abrir();
    EXPECT_EQ(frm->windowTitle(), "Presentación de prueba");
    EXPECT_EQ(frm->cmd(4)->text(), "&Salir");
    EXPECT_EQ(frm->lbl(1)->text(), "IMPRIMIR declaraciones");
    EXPECT_EQ(frm->cmdImprimirLista().toolTip(), "Imprime la lista de declaraciones tal como se ve");
    // The label beside the sort button lists the keys in order of precedence, here the name and
    // then the NIF.
    EXPECT_EQ(frm->lbl(0)->text(), "Nombre o razón social, NIF del declarante");
    EXPECT_EQ(Cabeceras(), QStringList({"NIF", "Nombre o razón social", "Ejercicio", "Fecha", "Hora",
                                        "Destino", "Importe total"}));
    // Sorted by name, ALFA, BETA, GAMMA, and not as they were inserted.
    EXPECT_EQ(Columna(0), QStringList({"A0000002A", "B0000001B", "C0000003C"}));
    // The amount 0 is shown as a blank, 1234.5 gets its thousands point and two decimals, and
    // -7.25 keeps its sign.
    EXPECT_EQ(Columna(6), QStringList({"", "1.234,50", "-7,25"}));
    const QModelIndex importe = frm->lstPresentacion().model()->index(1, 6);
    EXPECT_TRUE(Qt::Alignment(importe.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
    for (int i : {1, 2})
        EXPECT_TRUE(frm->cmd(i)->isEnabled() && frm->lbl(i)->isEnabled()) << i;
    // Abrir leaves the payment form off unless told otherwise, and its button is then hidden and
    // not just disabled.
    EXPECT_FALSE(frm->cmd(3)->isVisible());
    // A click on a header does not re-sort: position n stays row n of the manager.
    QTest::mouseClick(frm->lstPresentacion().horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(frm->lstPresentacion().horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(Columna(0), QStringList({"A0000002A", "B0000001B", "C0000003C"}));

    Pulsar(&frm->cmdImprimirLista());
    const QString strTexto = UnicoPDF();
    // "A0000002A ALFA SA" in one piece also proves that the cells of a row are printed on the same
    // line.
    for (const char* s : {"Lista de declaraciones", "Nombre o razón social", "Importe total",
                          "A0000002A ALFA SA", "1.234,50", "Número de declaraciones: 3"})
        EXPECT_TRUE(strTexto.contains(QString::fromUtf8(s))) << s << "\n" << strTexto.toStdString();
    // Rows in the list's order.
    EXPECT_LT(strTexto.indexOf("ALFA SA"), strTexto.indexOf("BETA SL"));
    EXPECT_LT(strTexto.indexOf("BETA SL"), strTexto.indexOf("GAMMA"));
    // Where the list went, once, under the program's caption.
    AvisoDelUnicoPDF("El fichero PDF se ha guardado en:\n");
}

// In a Basque run the notice of where the list went is in Basque, whatever the boxes speak.
TEST_F(Seleccion, ElAvisoDeLaListaImpresaHablaElIdiomaDelGestor) {
    // Abrir is not used because the manager must be made for Basque. The boxes are set to Spanish
    // on purpose, so the notice can only have taken its language from the manager.
    esc.Sistema(kRetenedores);
    Plataforma::EstablecerIdiomaDialogos("C");
    gp = esc.Gestor("E");
    gp->objPresentacion(objeto);
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    AbrirVentana();
    Pulsar(&frm->cmdImprimirLista());
    AvisoDelUnicoPDF("PDF fitxategia hemen gorde da:\n");
}

TEST_F(Seleccion, SinDeclaracionesLosBotonesDePresentarSeDeshabilitanYLaListaSaleVacia) {
    // No withholders at all: buttons 1 and 2 need rows to work on, while the sort button does not.
    Abrir({});
    for (int i : {1, 2}) {
        EXPECT_FALSE(frm->cmd(i)->isEnabled()) << i;
        EXPECT_FALSE(frm->lbl(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(frm->cmd(0)->isEnabled());
    // Called directly and not through its button. With no rows the title, the headers and a count
    // of 0 are still printed.
    frm->ImprimirLista();
    const QString strTexto = UnicoPDF();
    EXPECT_TRUE(strTexto.contains("Lista de declaraciones"));
    EXPECT_TRUE(strTexto.contains("Importe total"));
    EXPECT_TRUE(strTexto.contains(QString::fromUtf8("Número de declaraciones: 0"))) << strTexto.toStdString();
    EXPECT_FALSE(strTexto.contains("A0000002A"));
}

TEST_F(Seleccion, LasFilasSeleccionadasLleganEnOrdenYSonLasDelGestor) {
    Abrir();
    // SeleccionarFila counts from one and adds to the selection. Picking 3 and then 1 shows that
    // the rows arrive in list order, whatever the order of picking.
    frm->objListView().SeleccionarFila(3);
    frm->objListView().SeleccionarFila(1);
    Pulsar(frm->cmd(1));
    ASSERT_EQ(objeto->intValidaciones, 1);
    ASSERT_EQ(objeto->intPresentaciones, 1);
    EXPECT_EQ(objeto->nifs[0], QStringList({"A0000002A", "C0000003C"}));
    // Two entries from one click: the option is noted at the validation and again at the run.
    EXPECT_EQ(objeto->opciones, QStringList({"P", "P"}));
    EXPECT_TRUE(objeto->booMismasFilas);
    // Select all, and the Internet file.
    ApoyoPre::AlAbrirse dariziDom("F_DARIZIDOM", [](QWidget& w) {
        // The watcher is made before the click because F_DARIZIDOM opens and must be answered
        // while that click is still being handled. Button 1 declines the offer.
        if (auto* no = ZJTest::Control<QPushButton>(&w, "cmd", 1)) no->click();
    });
    Pulsar(&frm->cmdSelAll());
    EXPECT_EQ(Seleccionadas(), 3);
    Pulsar(frm->cmd(2));
    ASSERT_EQ(objeto->intPresentaciones, 2);
    // back() is the latest run; the entries of the first one are still in front of it.
    EXPECT_EQ(objeto->nifs.back(), QStringList({"A0000002A", "B0000001B", "C0000003C"}));
    EXPECT_EQ(objeto->opciones.back(), "I");
    EXPECT_TRUE(dariziDom.booHecho()) << "the online filing is offered after an Internet file";
}

TEST_F(Seleccion, UnRechazoSeTitulaConElCaptionYNoSigue) {
    Abrir();
    // Refuses only an empty selection, and nothing has been selected since the window opened, so
    // the click below ends here with two messages.
    objeto->validar = [](Coleccion& filas, QString&, Coleccion& mensajes) {
        if (!filas.booVacia()) return true;
        mensajes.booAgregar(Variante(QStringLiteral("Seleccione al menos una declaración.")));
        mensajes.booAgregar(Variante(QStringLiteral("segundo")));
        return false;
    };
    // Disabled by hand to show that a refusal gives each control back the state it had, instead of
    // enabling them all.
    frm->cmdImprimirLista().setEnabled(false);
    Pulsar(frm->cmd(2));
    EXPECT_EQ(objeto->intPresentaciones, 0);
    // One box for the two messages: only the first is shown.
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Presentación de prueba");
    EXPECT_EQ(guion.guion().cajas[0].strTexto, "Seleccione al menos una declaración.");
    EXPECT_EQ(guion.guion().cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_FALSE(frm->cmdImprimirLista().isEnabled());
    EXPECT_TRUE(frm->cmd(2)->isEnabled());
    EXPECT_TRUE(frm->booActivo);
    EXPECT_FALSE(frm->booEnProceso());
}

TEST_F(Seleccion, SinObjetoDePresentacionSeAvisaYNadaCambia) {
    Abrir();
    // Takes the object away once the window is open, so the lack of it is met at the click and not
    // when opening.
    gp->objPresentacion(nullptr);
    Pulsar(&frm->cmdSelAll());
    Pulsar(frm->cmd(1));
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTexto, "No se ha establecido el objeto presentacion");
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Presentación de prueba");
    EXPECT_TRUE(frm->cmd(1)->isEnabled());
    // The warning comes without a reload, so the three selected rows stay selected.
    EXPECT_EQ(Seleccionadas(), 3);
}

TEST_F(Seleccion, UnaPresentacionQueSellaLasFilasReconstruyeCombosYLista) {
    Abrir();
    // Starts true, and any enabled control turns it false for good. The other flag starts false
    // and becomes true only inside the run, so it also shows that the run took place.
    bool booTodoDeshabilitado = true;
    bool booCierreRechazado = false;
    // Runs inside the click on the print button, which is the only moment when the busy state can
    // be observed.
    objeto->realizar = [&](Coleccion& filas, QString& strOpcion, bool& booRefrescar, clsGesPresentacion& g) {
        // Busy: every control is disabled and the window will not close.
        for (QWidget* w : frm->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                booTodoDeshabilitado = booTodoDeshabilitado && !w->isEnabled();
        // close() returns false when the window refuses the event; the window must also still be
        // active and on screen.
        booCierreRechazado = !frm->close() && frm->booActivo && frm->isVisible();
        // The run stamps the rows it was given.
        Sellar(filas, strOpcion);
        booRefrescar = true;
        (void)g;
        return false; // the list is rebuilt whatever the result
    };
    QComboBox* destino = frm->cboSeleccion(0);
    ASSERT_NE(destino, nullptr);
    // The entries follow the codes "-", "I", "P" and not the alphabet of their texts, which would
    // put "No presentada" last.
    EXPECT_EQ(ApoyoSel::Entradas(*destino),
              QStringList({"(TODOS)", "No presentada", "Fichero para Internet", "Impresión"}));
    frm->cmdImprimirLista().setEnabled(false);
    // Counted from one: row 2 is BETA SL, the only one without a destination, so stamping it
    // leaves nobody under "No presentada".
    frm->objListView().SeleccionarFila(2); // BETA SL, not submitted
    Pulsar(frm->cmd(1));
    EXPECT_TRUE(booTodoDeshabilitado);
    EXPECT_TRUE(booCierreRechazado);
    // Nobody is "not submitted" any more; the stamp is in the list; nothing is selected.
    EXPECT_EQ(ApoyoSel::Entradas(*destino), QStringList({"(TODOS)", "Fichero para Internet", "Impresión"}));
    EXPECT_EQ(destino->currentIndex(), 0);
    // The date column: BETA SL has the stamp written by Sellar, and the order by name has not
    // moved.
    EXPECT_EQ(Columna(3), QStringList({"02/03/2006", "05/05/2006", "01/02/2005"}));
    EXPECT_EQ(Seleccionadas(), 0);
    // Every control as it was before the click.
    EXPECT_FALSE(frm->cmdImprimirLista().isEnabled());
    // Compared with the state before the click: the button disabled by hand stays disabled and the
    // others are enabled again.
    EXPECT_TRUE(frm->cmd(1)->isEnabled() && frm->cmd(4)->isEnabled() && frm->lstPresentacion().isEnabled());
    EXPECT_TRUE(destino->isEnabled());
    // Once the run has ended, the window closes as usual.
    EXPECT_TRUE(frm->close());
    EXPECT_FALSE(frm->booActivo);
}

TEST_F(Seleccion, UnFiltroElegidoRecargaLaListaYTodosLoQuita) {
    Abrir();
    QComboBox* destino = frm->cboSeleccion(0);
    QComboBox* ejercicio = frm->cboSeleccion(1);
    ASSERT_TRUE(destino && ejercicio);
    // 2005 is in two rows but offered once; the years come in ascending order after the entry that
    // takes the filter off.
    EXPECT_EQ(ApoyoSel::Entradas(*ejercicio), QStringList({"(TODOS)", "2004", "2005"}));
    EXPECT_EQ(frm->lblCombo(1)->text(), "Ejercicio");
    destino->setFocus();
    // A key press picks the entry as a user would, so the list is loaded again by the combo's own
    // signals, with no call from the test.
    QTest::keyClick(destino, Qt::Key_Down); // "No presentada"
    EXPECT_EQ(destino->currentText(), "No presentada");
    EXPECT_EQ(Columna(0), QStringList({"B0000001B"}));
    // The filters add up: "No presentada" leaves BETA SL, of 2005, and 2004 leaves GAMMA, already
    // submitted, so no row meets both.
    QTest::keyClick(ejercicio, Qt::Key_Down); // 2004: no row is both
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_FALSE(frm->cmd(1)->isEnabled());
    // Only the destination filter is taken off. The year is still 2004, which brings back GAMMA
    // alone, and the buttons with it.
    QTest::keyClick(destino, Qt::Key_Up); // "(TODOS)"
    EXPECT_EQ(Columna(0), QStringList({"C0000003C"}));
    EXPECT_TRUE(frm->cmd(1)->isEnabled());
    // The filter is remembered for the next use.
    frm.reset();
    gp->Cerrar();
    // Field 3 is the year and field 7 the destination. Each filter is kept in its own section, and
    // the one taken off leaves no value to apply next time.
    EXPECT_EQ(Plataforma::strLeerIni(esc.strIni, "PRESENTACION - Campo 3", "Valor Seleccion"), "2004");
    EXPECT_EQ(Plataforma::strLeerIni(esc.strIni, "PRESENTACION - Campo 7", "Valor Seleccion"), "");
}

TEST_F(Seleccion, InternetOcultoAunConFilas) {
    Abrir(kRetenedores, false);
    // Hidden because the manager was told so, although there are rows to submit; the label goes
    // with its button.
    EXPECT_FALSE(frm->cmd(2)->isVisible());
    EXPECT_FALSE(frm->lbl(2)->isVisible());
    EXPECT_TRUE(frm->cmd(1)->isVisible());
}

TEST_F(Seleccion, AnchurasDeLosCombosUnoTrasOtro) {
    // The definition is written before Abrir, which finds the file there and does not replace it.
    // The three combos are given widths of 1500, 0 (none of its own) and 2000.
    ApoyoSel::DefinicionPropia(
        esc.strBDL,
        {"('NIF', 'STR', '9', 'I', 'NIF', 'IFZ', 'S', 'S', '1', '', '', 'NIF', 'IFZ', '', 1)",
         "('EJERCICIO', 'LNG', '4', 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', '0', '', '', 'Ej', 'Ek', '', 2)",
         "('DESTINO', 'STR', '1', 'C', 'Destino', 'Helmuga', 'S', 'S', '0', '', '', 'D', 'H', '', 3)"},
        {"('UNO', 'Uno', 'Bat', 'NIF', 'NIF', 'S', '1500', 1)",
         "('DOS', 'Dos', 'Bi', 'EJERCICIO', 'EJERCICIO', 'S', '0', 2)",
         "('TRES', 'Tres', 'Hiru', 'DESTINO', 'DESTINO', 'S', '2000', 3)"});
    ApoyoSel::CopiarBaseSistema("PAZ83W05", esc.strBDW);
    PruebaBD::Ejecutar(esc.strBDW, ApoyoSel::SentenciasRetenedores(kRetenedores));
    Abrir();
    // Positions and widths in the units of the design; they become pixels through Px when they are
    // compared.
    struct Esperado {
        int izquierda, ancho, izquierdaEtiqueta, anchoEtiqueta;
        const char* texto;
    };
    // 180 + 1500 + 100; then 1780 + 1515 (the design's width) + 100.
    const Esperado esperados[] = {
        {180, 1500, 210, 1500, "Uno"}, {1780, 1515, 1780, 1605, "Dos"}, {3395, 2000, 3395, 2000, "Tres"}};
    // The third starts at 1780 + 1515 + 100 = 3395. A width of 0 means the design's: 1515 for the
    // combo and 1605 for its label. Only the first label is set in from its combo, 210 against
    // 180.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QComboBox* c = frm->cboSeleccion(i);
        QLabel* l = frm->lblCombo(i);
        ASSERT_TRUE(c && l);
        EXPECT_EQ(c->geometry(), QRect(Px(esperados[i].izquierda), Px(480), Px(esperados[i].ancho), Px(315)));
        EXPECT_EQ(l->geometry(), QRect(Px(esperados[i].izquierdaEtiqueta), Px(240),
                                       Px(esperados[i].anchoEtiqueta), Px(225)));
        EXPECT_EQ(l->text(), esperados[i].texto);
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->property("Index").toInt(), i);
    }
    // Three combos, with indexes 0 to 2; asking for the next gives nullptr and not an error.
    EXPECT_EQ(frm->cboSeleccion(3), nullptr);
    // In this definition the destination is shown as its bare code, so the codes themselves are
    // the entries, in sorted order.
    EXPECT_EQ(ApoyoSel::Entradas(*frm->cboSeleccion(2)), QStringList({"(TODOS)", "-", "I", "P"}));
}

TEST_F(Seleccion, LosAnchosDeColumnaSeGuardanAlCerrarYSeAplicanAlAbrir) {
    Abrir();
    frm->lstPresentacion().setColumnWidth(1, 333);
    Pulsar(frm->cmd(4));
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Plataforma::strLeerIni(esc.strIni, "Configuracion", "Columnas"), "7");
    // The file counts columns from one, so "Columna2" is column 1 of the view. The width is kept
    // in units of fifteen to the pixel: 333 * 15 = 4995.
    EXPECT_EQ(Plataforma::strLeerIni(esc.strIni, "Columna2", "Ancho"), QString::number(333 * 15));
    // A new window over the same manager, so the width can only have come from what the closing
    // one kept.
    AbrirVentana();
    EXPECT_EQ(frm->lstPresentacion().columnWidth(1), 333);
}

TEST_F(Seleccion, ElDialogoDeOrdenRecargaLaListaCuandoCambia) {
    Abrir();
    {
        // The script lives in its own block: it must exist before the click, because the dialog
        // runs inside it, and it is gone before the next script is set up.
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_ORDEN", [](QDialog& d) {
            // Remove both keys, then add the year.
            QTest::mouseClick(ZJTest::Control<QPushButton>(&d, "cmd", 3), Qt::LeftButton);
            // "<<" has just returned every key to the available list, so the year is found there
            // and becomes the only key.
            auto* disponibles = ZJTest::Control<QListWidget>(&d, "lst", 0);
            auto items = disponibles->findItems("Ejercicio", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            disponibles->setCurrentItem(items[0]);
            QTest::mouseClick(ZJTest::Control<QPushButton>(&d, "cmd", 0), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
        });
        Pulsar(frm->cmd(0));
    }
    EXPECT_EQ(frm->lbl(0)->text(), "Ejercicio");
    // The year is now the only key, so GAMMA, of 2004, comes first.
    EXPECT_EQ(Columna(2), QStringList({"2004", "2005", "2005"}));
    // Closed without a change: the list is not loaded again.
    PruebaBD::Ejecutar(esc.strBDW, {"UPDATE RETENEDOR SET EJERCICIO = 2003 WHERE NIF = 'A0000002A'"});
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_ORDEN", [](QDialog& d) { d.findChild<QPushButton*>("cmdSalir")->click(); });
        Pulsar(frm->cmd(0));
    }
    // The working database now has 2003 for ALFA SA. A reload would show it at the top, so the old
    // years prove there was none.
    EXPECT_EQ(Columna(2), QStringList({"2004", "2005", "2005"}));
}

TEST_F(Seleccion, FormaDePagoUnaSolaFila) {
    Abrir(kRetenedores, true, true);
    EXPECT_TRUE(frm->cmd(3)->isVisible() && frm->cmd(3)->isEnabled());
    int intLlamadas = 0;
    // Called with the selected row alone, still keyed by field name. Returning true reports a
    // change, and the list is loaded again after it.
    objeto->modificar = [&](clsGesPresentacion&, Coleccion& fila) {
        ++intLlamadas;
        EXPECT_EQ(fila.Item("NIF").strCStr(), "B0000001B");
        return true;
    };
    Pulsar(frm->cmd(3)); // nothing selected: nothing happens
    Pulsar(&frm->cmdSelAll());
    Pulsar(frm->cmd(3));
    // Of the two clicks only the one with three rows raises a box; the one with nothing selected
    // is silent.
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cambiar Forma de Pago");
    EXPECT_EQ(guion.guion().cajas[0].strTexto,
              "Para cambiar la forma de pago, seleccione una sola declaración.");
    EXPECT_EQ(intLlamadas, 0);
    // Needed because SeleccionarFila adds to the selection: without it the three rows would still
    // be selected.
    frm->lstPresentacion().clearSelection();
    frm->objListView().SeleccionarFila(2);
    Pulsar(frm->cmd(3));
    EXPECT_EQ(intLlamadas, 1);
    // Reloaded, with the same row selected again.
    const auto filas = frm->lstPresentacion().selectionModel()->selectedRows();
    ASSERT_EQ(filas.size(), 1);
    // SeleccionarFila counts from one and the model from zero, so row 2 there is row 1 here.
    EXPECT_EQ(filas[0].row(), 1);
}

TEST_F(Seleccion, ElGestorEsperaLaVentanaYLaRecuperaTrasLaPresentacion) {
    esc.Sistema(kRetenedores);
    gp = esc.Gestor();
    gp->objPresentacion(objeto);
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    bool booActivada = false;
    // The window is hidden in mid-run, as a submission with windows of its own may do, and the
    // manager is asked to bring it back; whether it did is noted before the run ends.
    objeto->realizar = [&](Coleccion&, QString&, bool&, clsGesPresentacion& g) {
        EXPECT_EQ(&g, gp.get());
        g.frmSeleccion()->hide();
        g.booActivarFormularioSeleccion();
        booActivada = g.frmSeleccion()->isVisible();
        return true;
    };
    // booMostrarPantallaSeleccion does not return until the window closes, so the user's part is
    // set up beforehand: select all, print, exit.
    ApoyoPre::AlAbrirse ventana("F_SELECCION", [](QWidget& w) {
        QTest::mouseClick(w.findChild<QPushButton*>("cmdSelAll"), Qt::LeftButton);
        QTest::mouseClick(ZJTest::Control<QPushButton>(&w, "cmd", 1), Qt::LeftButton);
        QTest::mouseClick(ZJTest::Control<QPushButton>(&w, "cmd", 4), Qt::LeftButton);
    });
    EXPECT_TRUE(gp->booMostrarPantallaSeleccion());
    EXPECT_TRUE(ventana.booHecho());
    EXPECT_EQ(objeto->intPresentaciones, 1);
    EXPECT_TRUE(booActivada);
    // Closing the window does not destroy it: the manager keeps it, no longer active, until
    // Cerrar.
    ASSERT_NE(gp->frmSeleccion(), nullptr);
    EXPECT_FALSE(gp->frmSeleccion()->booActivo);
    gp->Cerrar();
    EXPECT_EQ(gp->frmSeleccion(), nullptr);
}

TEST_F(Seleccion, UnaPresentacionQueCierraElGestorCierraLaVentana) {
    esc.Sistema(kRetenedores);
    gp = esc.Gestor();
    gp->objPresentacion(objeto);
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    // The run closes the manager while the window is still in the middle of its click. A refresh
    // is requested as well, which must come to nothing because the manager has gone.
    objeto->realizar = [&](Coleccion&, QString&, bool& booRefrescar, clsGesPresentacion& g) {
        booRefrescar = true;
        g.Cerrar();
        return true;
    };
    ApoyoPre::AlAbrirse ventana("F_SELECCION", [](QWidget& w) {
        QTest::mouseClick(w.findChild<QPushButton*>("cmdSelAll"), Qt::LeftButton);
        // The Internet button, since that is the one followed by the online-filing offer. Nobody
        // presses exit: the wait must end because the manager closed.
        QTest::mouseClick(ZJTest::Control<QPushButton>(&w, "cmd", 2), Qt::LeftButton);
    });
    EXPECT_TRUE(gp->booMostrarPantallaSeleccion());
    EXPECT_EQ(objeto->intPresentaciones, 1);
    EXPECT_TRUE(gp->booCerrado());
    EXPECT_EQ(gp->frmSeleccion(), nullptr);
    // Objects released with deleteLater go only when their event is handled. Sending those events
    // now lets the next line see whether any window is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ApoyoPre::VentanaVisible("F_SELECCION"), nullptr);
    // No online-filing offer from a closed manager, and no box.
    EXPECT_TRUE(guion.guion().cajas.empty());
}

// Keyboard alone: Tab leaves the list and walks every control once; rows picked with the arrows and
// Shift reach the submission object when Enter presses the print button.
TEST_F(Seleccion, SoloConElTeclado) {
    Abrir();
    // Keyboard focus exists only in the active window, so the test waits for it before reading
    // focusWidget().
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    QTableView* lista = &frm->lstPresentacion();
    EXPECT_EQ(QApplication::focusWidget(), lista) << "the window opens on its list";
    // Names a control as name(index), or by its name alone when it has no Index property.
    auto nombre = [](QWidget* w) {
        if (w == nullptr) return QString("(nada)");
        const QVariant i = w->property("Index");
        return w->objectName() + (i.isValid() ? QString("(%1)").arg(i.toInt()) : QString());
    };
    QStringList cadena;
    // Stops on returning to the list, which the expected chain does at the ninth Tab; the limit is
    // for a chain that never comes back.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        cadena << nombre(QApplication::focusWidget());
        if (QApplication::focusWidget() == lista) break;
    }
    // cmd(3) is missing because the payment button is hidden, and Tab passes over hidden controls.
    EXPECT_EQ(cadena, QStringList({"cmd(0)", "cmd(1)", "cmd(2)", "cmd(4)", "cboSeleccion(0)",
                                   "cboSeleccion(1)", "cmdSelAll", "cmdImprimirLista", "lstPresentacion"}));

    // Ctrl+Home goes to the first row and Shift+Down extends the selection to the second: ALFA SA
    // and BETA SL.
    QTest::keyClick(lista, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(lista, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Seleccionadas(), 2);
    // Tabs on until the print button has the focus. The chain already holds 9 names, so the limit
    // of 40 stops the loop if the button is never reached.
    while (QApplication::focusWidget() != frm->cmd(1) && cadena.size() < 40) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        cadena << nombre(QApplication::focusWidget());
    }
    QTest::keyClick(frm->cmd(1), Qt::Key_Return);
    ASSERT_EQ(objeto->intPresentaciones, 1);
    EXPECT_EQ(objeto->nifs[0], QStringList({"A0000002A", "B0000001B"}));
    EXPECT_EQ(objeto->opciones[0], "P");
}

// A list that cannot be printed is told in the user's language, and no file is left behind.
TEST_F(Seleccion, UnaListaQueNoSeImprimeSeDiceEnSuIdioma) {
    const QString strFichero = QDir(carpetaPDF.path()).filePath("FICHERO");
    // An ordinary file where the path needs a folder: "FICHERO/PDF" cannot be created, so printing
    // fails on any machine whatever the user's permissions.
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "x"));
    const ZJTest::Entorno carpetaImposible("ZJ_CARPETA_PDF", (strFichero + "/PDF").toUtf8());
    esc.Sistema(kRetenedores);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // Each language starts with no boxes, so the count of one is that of its own failure.
        guion.guion().cajas.clear();
        gp = esc.Gestor(idioma);
        gp->objPresentacion(objeto);
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        AbrirVentana();
        Pulsar(&frm->cmdImprimirLista());
        ASSERT_EQ(guion.guion().cajas.size(), 1u);
        // Only the start is compared, because the reason that follows depends on the system.
        EXPECT_TRUE(guion.guion().cajas[0].strTexto.startsWith(QString(idioma) == "C"
                                                                   ? "No se ha podido imprimir la lista. "
                                                                   : "Ezin izan da zerrenda inprimatu. "))
            << guion.guion().cajas[0].strTexto.toStdString();
        // The file planted above is the only one there, so the failed print has left nothing half
        // written.
        EXPECT_EQ(QDir(carpetaPDF.path()).entryList(QDir::Files), QStringList({"FICHERO"}));
    }
}

// The access keys of both languages: the sort button opens the dialog, which Escape closes keeping
// what was changed, and the exit button closes the window. An access key clicks its button after a
// short animation, hence the waits.
TEST_F(Seleccion, TeclasDeAccesoEnLosDosIdiomas) {
    esc.Sistema(kRetenedores);
    for (const auto& [idioma, salir] :
         std::vector<std::pair<QString, Qt::Key>>{{"C", Qt::Key_S}, {"E", Qt::Key_I}}) {
        SCOPED_TRACE(idioma.toStdString());
        gp = esc.Gestor(idioma);
        gp->objPresentacion(objeto);
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        AbrirVentana();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        // There must be some text now, or finding the label empty after "<<" would prove nothing.
        ASSERT_FALSE(frm->lbl(0)->text().isEmpty());
        {
            // Inside the dialog, Enter on "<<" empties the order and Escape closes it, so the
            // change has to survive a way out that is not the exit button.
            ApoyoPre::AlAbrirse orden("F_ORDEN", [](QWidget& d) {
                auto* todos = ZJTest::Control<QPushButton>(&d, "cmd", 3); // "<<"
                todos->setFocus();
                QTest::keyClick(todos, Qt::Key_Return);
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            QTest::keyClick(frm.get(), Qt::Key_O, Qt::AltModifier);
            // The key press returns before the button is clicked, so the test keeps events running
            // for up to ten seconds until the dialog has been answered.
            EXPECT_TRUE(QTest::qWaitFor([&] { return orden.booHecho(); }, 10000));
        }
        EXPECT_TRUE(frm->lbl(0)->text().isEmpty()) << "the emptied order is shown";
        EXPECT_TRUE(frm->booActivo);
        // Closing the dialog does not make this window active at once, and the access key needs it
        // active.
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        QTest::keyClick(frm.get(), salir, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frm->booActivo; }, 10000));
        frm.reset();
        gp->Cerrar();
    }
}

// A run that stamps every row of a filtered list leaves the list empty: print and Internet file
// stay disabled, with their labels, until rows come back.
TEST_F(Seleccion, UnaPresentacionQueVaciaLaListaFiltradaDejaLosBotonesDePresentarDeshabilitados) {
    objeto->realizar = [&](Coleccion& filas, QString& strOpcion, bool& booRefrescar, clsGesPresentacion&) {
        Sellar(filas, strOpcion);
        booRefrescar = true;
        return false; // stamped, but no online filing offered after it
    };
    // i is the button pressed, 1 to print and 2 for the Internet file, and also the number of runs
    // so far, which is why the count is compared with it.
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        // On the second turn the databases already exist, so Abrir uses them as the first turn
        // left them.
        Abrir();
        QComboBox* destino = frm->cboSeleccion(0);
        ASSERT_NE(destino, nullptr);
        destino->setFocus();
        QTest::keyClick(destino, Qt::Key_Down); // "No presentada": BETA SL alone
        ASSERT_EQ(Columna(0), QStringList({"B0000001B"}));
        frm->objListView().SeleccionarTodos();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        frm->cmd(i)->setFocus();
        QTest::keyClick(frm->cmd(i), Qt::Key_Return);
        EXPECT_EQ(objeto->intPresentaciones, i);
        EXPECT_EQ(Columna(0), QStringList()) << "nobody is left unsubmitted";
        // The button that started the run is now disabled and cannot hold the focus, so the list
        // gets it instead.
        EXPECT_EQ(QApplication::focusWidget(), &frm->lstPresentacion()) << "the keyboard is given the list";
        for (int b : {1, 2})
            EXPECT_FALSE(frm->cmd(b)->isEnabled() || frm->lbl(b)->isEnabled()) << b;
        // The controls the list does not rule are given their state back.
        EXPECT_TRUE(frm->cmd(0)->isEnabled() && frm->cmd(4)->isEnabled() && destino->isEnabled());
        // Rows again: the buttons with them.
        QTest::keyClick(destino, Qt::Key_Home);
        EXPECT_EQ(Columna(0).size(), 3);
        for (int b : {1, 2})
            EXPECT_TRUE(frm->cmd(b)->isEnabled() && frm->lbl(b)->isEnabled()) << b;
        // BETA SL unsubmitted again for the next turn.
        frm.reset();
        gp->Cerrar();
        // The destination alone is put back, which is enough: it is the field the filter looks at.
        PruebaBD::Ejecutar(esc.strBDW, {"UPDATE RETENEDOR SET DESTINO = '-' WHERE NIF = 'B0000001B'"});
        // After Cerrar and not before, since closing is what writes the remembered settings; the
        // next turn then starts with none.
        QFile::remove(esc.strIni);
    }
}

// After a run the keyboard is where it was: on the button that started it.
TEST_F(Seleccion, TrasLaPresentacionElFocoVuelveAlBotonQueLaEmpezo) {
    Abrir();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    frm->objListView().SeleccionarFila(1);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        // No refresh and a false result: the list is not rebuilt, and no online-filing offer
        // follows the Internet button to take the focus away.
        objeto->realizar = [](Coleccion&, QString&, bool&, clsGesPresentacion&) { return false; };
        frm->cmd(i)->setFocus();
        QTest::keyClick(frm->cmd(i), Qt::Key_Return);
        EXPECT_EQ(objeto->intPresentaciones, i);
        // Qt takes the focus from a control that is disabled, and all of them are during a run, so
        // it has to be given back afterwards.
        EXPECT_EQ(QApplication::focusWidget(), frm->cmd(i));
    }
}

// With the program's main window set, the selection window is a transient window of it, so that a
// click on the main window leaves it in front; the dialogs it opens still answer.
TEST_F(Seleccion, LaVentanaPrincipalEsLaPropietariaDeLaVentana) {
    esc.Sistema(kRetenedores);
    gp = esc.Gestor();
    gp->objPresentacion(objeto);
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    QMainWindow principal;
    principal.show();
    // Set before the window is made, which is when its owner is decided.
    Plataforma::EstablecerVentanaPrincipal(&principal);
    // Noted while the window is open and compared once it has closed.
    QWidget* padre = nullptr;
    QWindow* transitoria = nullptr;
    bool booVentana = false;
    bool booOrdenCerrado = false;
    ApoyoPre::AlAbrirse ventana("F_SELECCION", [&](QWidget& w) {
        padre = w.parentWidget();
        booVentana = w.isWindow();
        // windowHandle() is null until the native window exists, hence the check; the transient
        // parent is what keeps one window in front of another.
        transitoria = w.windowHandle() != nullptr ? w.windowHandle()->transientParent() : nullptr;
        {
            ZJTest::GuionVentanas ventanas;
            // Rejecting F_ORDEN from its script shows that a dialog opened from an owned window
            // can still be answered.
            ventanas.Agregar("F_ORDEN", [&](QDialog& d) {
                d.reject();
                booOrdenCerrado = true;
            });
            QTest::mouseClick(ZJTest::Control<QPushButton>(&w, "cmd", 0), Qt::LeftButton);
        }
        QTest::mouseClick(ZJTest::Control<QPushButton>(&w, "cmd", 4), Qt::LeftButton);
    });
    EXPECT_TRUE(gp->booMostrarPantallaSeleccion());
    // principal is a local variable, so the program must stop pointing to it before the test ends.
    Plataforma::EstablecerVentanaPrincipal(nullptr);
    EXPECT_TRUE(ventana.booHecho());
    EXPECT_EQ(padre, &principal);
    EXPECT_TRUE(booVentana) << "a window of its own, not a control of the main window";
    EXPECT_EQ(transitoria, principal.windowHandle());
    EXPECT_TRUE(booOrdenCerrado);
    gp->Cerrar();
}

// Columns nobody has sized show their titles and values whole, in both languages, a long name and
// "Fichero para Internet" included; the window grows to show them as far as the screen allows.
TEST_F(Seleccion, LasColumnasMuestranTitulosYValoresEnterosEnLosDosIdiomas) {
    // A long name and a seven-digit amount stretch their columns, "I" brings the longest
    // destination text, and no row has a date or time to measure.
    const std::vector<ApoyoSel::Retenedor> rs = {
        {"B0000001B", "SUMINISTROS INDUSTRIALES DEL NORTE S.A.", 2005, "", "", "I", "1234567.5"},
        {"A0000002A", "ALFA SA", 2005, "", "", "-", "0"},
    };
    esc.Sistema(rs);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        QFile::remove(esc.strIni); // no width kept from an earlier showing
        gp = esc.Gestor(idioma);
        gp->objPresentacion(objeto);
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        AbrirVentana();
        const QTableView& lista = frm->lstPresentacion();
        // The headers and the cells can have different fonts, so each text is measured with its
        // own.
        const QFontMetrics fmCabecera(lista.horizontalHeader()->font());
        const QFontMetrics fm(lista.font());
        const QAbstractItemModel* m = lista.model();
        int intColumnas = 0;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString strTitulo = m->headerData(c, Qt::Horizontal).toString();
            // Strictly greater: a column exactly as wide as its text would leave no room for the
            // margins and the text would be cut.
            EXPECT_GT(lista.columnWidth(c), fmCabecera.horizontalAdvance(strTitulo))
                << strTitulo.toStdString();
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString strValor = m->index(r, c).data().toString();
                EXPECT_GT(lista.columnWidth(c), fm.horizontalAdvance(strValor)) << strValor.toStdString();
            }
            intColumnas += lista.columnWidth(c);
        }
        // Room for a stamp to come, in a list where no row has one yet.
        EXPECT_GT(lista.columnWidth(3), fm.horizontalAdvance("28/12/2026"));
        // The time column is empty in both rows, so its title alone would not ensure this width.
        EXPECT_GT(lista.columnWidth(4), fm.horizontalAdvance("00:48:05"));
        EXPECT_TRUE(Columna(5).contains(QString(idioma) == "C" ? "Fichero para Internet"
                                                               : "Interneterako fitxategia"))
            << Columna(5).join('|').toStdString();
        // Every column in sight, or the window as wide as the screen lets it be.
        const int intPantalla = frm->screen()->availableGeometry().width();
        // Either the visible part of the list holds the sum of the columns, or the window with its
        // frame already fills the screen; one pixel is allowed for rounding.
        EXPECT_TRUE(lista.viewport()->width() >= intColumnas ||
                    frm->frameGeometry().width() >= intPantalla - 1)
            << lista.viewport()->width() << " < " << intColumnas;
        EXPECT_GE(frm->width(), Px(F_SELECCION::lngANCHO)) << "never narrower than its design";
        frm.reset();
        gp->Cerrar();
    }
}
