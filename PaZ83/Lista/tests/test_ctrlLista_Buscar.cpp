/*
 * Checks how the list control finds a record by text, from the bare comparison of two strings up
 * to the search dialog. Dialog tests queue their steps in a GuionBusqueda and then click the
 * list's search button; the click returns once the dialog has closed. A step presses a button and
 * the step after it checks the selection that the press left, so their order matters. The
 * selection is the state carried along: a failed search leaves it as it was, and find next starts
 * from it.
 */
#include "ctrlLista.h"

#include "AnfitrionLista.h"
#include "ctrlGridFlex.h"
#include "frmListaBuscar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace AnfitrionLista;
using PAZ83::ctrlLista;
using PAZ83::frmListaBuscar;

namespace {

// The results are positions in the trimmed field counted from 1, with 0 for no match. Case is
// ignored, also for ñ, and so are blanks around either text. "gomez" in "PEREZ GOMEZ" gives 7
// anywhere, but 0 in the other two modes, because it neither fills the field nor starts it.
TEST(BuscarCadena, CadaModoDeCoincidencia) {
    struct Caso {
        const char* buscado;
        const char* campo;
        // Expected for mode 0, 1 and 2, the same numbers as the entries of the dialog's mode box.
        int16_t cualquiera, todo, comienzo;
    };
    const Caso casos[] = {
        {"PEREZ", "PEREZ GOMEZ", 1, 0, 1},
        {"gomez", "PEREZ GOMEZ", 7, 0, 0},
        {"  perez gomez ", "PEREZ GOMEZ", 1, 1, 1},
        {"ñu", "  ÑUÑEZ", 1, 0, 1},
        {"Z G", "PEREZ GOMEZ", 5, 0, 0},
        {"X", "", 0, 0, 0},
        {"1234", "1234,5", 1, 0, 1},
        {"1.234", "1234,5", 0, 0, 0},
        {"PEREZ GOMEZ J", "PEREZ GOMEZ", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const QString b = QString::fromUtf8(c.buscado), f = QString::fromUtf8(c.campo);
        EXPECT_EQ(ctrlLista::intBuscarCadena(b, f, 0), c.cualquiera) << c.buscado << " / " << c.campo;
        EXPECT_EQ(ctrlLista::intBuscarCadena(b, f, 1), c.todo) << c.buscado << " / " << c.campo;
        EXPECT_EQ(ctrlLista::intBuscarCadena(b, f, 2), c.comienzo) << c.buscado << " / " << c.campo;
    }
}

class Buscar : public Fixture {
protected:
    // Types into the dialog, chooses the column and the mode, presses a button.
    static void Pedir(frmListaBuscar& d, const QString& strTexto, const QString& strColumna, int intModo,
                      int intBoton) {
        // keyClicks adds to the text already there, so what an earlier step typed has to go first.
        d.txtBuscar().clear();
        QTest::keyClicks(&d.txtBuscar(), strTexto);
        d.cboBuscar(0).setCurrentIndex(d.cboBuscar(0).findText(strColumna));
        d.cboBuscar(1).setCurrentIndex(intModo);
        // The search buttons are disabled while the text is blank, so strTexto needs some other
        // character or this click does nothing. Button 0 is find first, 1 find next and 2 close.
        QTest::mouseClick(&d.cmdBuscar(intBoton), Qt::LeftButton);
    }
    static void Cerrar(frmListaBuscar& d) { QTest::mouseClick(&d.cmdBuscar(2), Qt::LeftButton); }
    // Record number of the selected record (0 none).
    int32_t Numero() { return l().lngPosicionSeleccionada(); }
};

TEST_F(Buscar, ElDialogoAlAbrirseYAlEscribir) {
    Crear(30);
    Cargar();
    GuionBusqueda guion(l());
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), u"Buscar"_s);
        EXPECT_EQ(d.lblBuscar(1).text(), u"Buscar en"_s);
        EXPECT_EQ(d.cmdBuscar(0).text(), u"Buscar P&rimero"_s);
        EXPECT_EQ(d.cmdBuscar(1).text(), u"Buscar &Siguiente"_s);
        EXPECT_EQ(d.cmdBuscar(2).text(), u"&Cerrar"_s);
        EXPECT_TRUE(d.txtBuscar().text().isEmpty());
        EXPECT_FALSE(d.cmdBuscar(0).isEnabled() || d.cmdBuscar(1).isEnabled());
        QStringList campos;
        for (int i = 0; i < d.cboBuscar(0).count(); ++i)
            campos << d.cboBuscar(0).itemText(i);
        EXPECT_EQ(campos,
                  QStringList({u"NIF"_s, u"Nombre"_s, u"Importe"_s, u"Porcentaje"_s, u"Fecha"_s, u"M"_s}))
            << "the hidden column is not offered";
        EXPECT_EQ(d.cboBuscar(0).currentIndex(), 0);
        EXPECT_EQ(d.cboBuscar(1).currentText(), u"Cualquier parte del campo"_s);
        EXPECT_EQ(d.cboBuscar(1).itemText(1), u"Hacer coincidir todo el campo"_s);
        EXPECT_EQ(d.cboBuscar(1).itemText(2), u"Comienzo del campo"_s);
        QTest::keyClicks(&d.txtBuscar(), u"   "_s);
        EXPECT_FALSE(d.cmdBuscar(0).isEnabled() || d.cmdBuscar(1).isEnabled()) << "blanks are no text";
        QTest::keyClicks(&d.txtBuscar(), u"a"_s);
        EXPECT_TRUE(d.cmdBuscar(0).isEnabled() && d.cmdBuscar(1).isEnabled());
        // The step has to close the dialog itself: no other step is queued, and the click below
        // waits for the dialog to end.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
    EXPECT_EQ(l().frmBusqueda(), nullptr) << "closing unloads the dialog";
    EXPECT_TRUE(l().strBusqueda().isEmpty()) << "only a search keeps the text";
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Buscar, CadaModoYBuscarSiguienteHastaPasarElFinal) {
    Crear(40);
    Cargar();
    GuionBusqueda guion(l());
    // "NOMBRE 0000nn": the first word is found from the start and anywhere, not whole.
    guion.Agregar([](frmListaBuscar& d) { Pedir(d, u"  nombre "_s, u"Nombre"_s, 1, 0); });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Numero(), 1) << "whole field: nothing found, nothing changes";
        Pedir(d, u"nombre"_s, u"Nombre"_s, 2, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(1));
        // The second word alone: anywhere only.
        Pedir(d, u"000037"_s, u"Nombre"_s, 2, 0);
    });
    // Mode 2 found nothing, because "000037" starts at position 8 of "NOMBRE 000037", and the
    // selection stayed on record 1. Mode 0 accepts that position.
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(1));
        Pedir(d, u"000037"_s, u"Nombre"_s, 0, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(37));
        EXPECT_EQ(l().TextMatrix(l().grdLista().RowSel(), 1), Nif(37)) << "shown and selected";
        Pedir(d, u"nombre 000037"_s, u"Nombre"_s, 1, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(37));
        // "3" anywhere: 3, 13, 23, 30..39; find next from the selected one.
        Pedir(d, u"3"_s, u"NIF"_s, 0, 1);
    });
    // The search began after record 37, so the matches up to there were passed over and 38 is the
    // next NIF with a 3.
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(38));
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(39));
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    // Only record 40 is left after 39, and its NIF has no 3. Find next does not wrap round to
    // record 3.
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(39)) << "past the last match: nothing changes";
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(39)) << "and stays so";
        QTest::mouseClick(&d.cmdBuscar(0), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(3)) << "find first starts again";
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(13));
        Cerrar(d);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
    EXPECT_TRUE(dialogos->cajas.empty());

    // Reopened: the last text, column and mode; find next goes on after the row the user
    // selected meanwhile.
    l().Posicionar(nullptr);
    // The last match was record 13, and two rows down is 15. From there the next NIF with a 3 is
    // 23, which the last step expects.
    QTest::keyClick(&l().grdLista(), Qt::Key_Down);
    QTest::keyClick(&l().grdLista(), Qt::Key_Down);
    ASSERT_EQ(Seleccionado(), Nif(15));
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(d.txtBuscar().text(), u"3"_s);
        // The text is selected when the box takes the focus, which on a busy machine comes
        // after this action starts.
        (void)QTest::qWaitFor([&] { return !d.txtBuscar().selectedText().isEmpty(); }, 3000);
        EXPECT_EQ(d.txtBuscar().selectedText(), u"3"_s);
        EXPECT_EQ(d.cboBuscar(0).currentText(), u"NIF"_s);
        EXPECT_EQ(d.cboBuscar(1).currentIndex(), 0);
        EXPECT_TRUE(d.cmdBuscar(0).isEnabled());
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(23));
        Cerrar(d);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
}

TEST_F(Buscar, UnaCoincidenciaEnElUltimoLlevaLaBarraAlFinal) {
    Crear(100);
    Cargar();
    GuionBusqueda guion(l());
    QString primera;
    guion.Agregar([](frmListaBuscar& d) { Pedir(d, u"000100"_s, u"Nombre"_s, 0, 0); });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(100));
        EXPECT_EQ(l().scbLista().value(), l().scbLista().maximum());
        EXPECT_EQ(l().TextMatrix(l().grdLista().RowSel(), 1), Nif(100));
        // Column 0 holds the record number. The top row is noted while record 100 is in view,
        // because the later searches move the page.
        primera = l().TextMatrix(l().FirstRow(), 0);
        // The amount in its plain form: 1.5 * 823 = 1234.5, shown "1.234,50".
        Pedir(d, u"1234"_s, u"Importe"_s, 0, 0);
    });
    // The highest amount is 1.5 * 100 = 150, so "1234" matches nothing. "148,5" is 1.5 * 99 and
    // matches as a whole field, although the grid shows two decimals.
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(100)) << "no record holds 1234.5 in 100";
        Pedir(d, u"148,5"_s, u"Importe"_s, 1, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(99));
        EXPECT_GT(l().scbLista().value(), 0);
        EXPECT_LT(l().scbLista().value(), l().scbLista().maximum());
        Pedir(d, u"1.485"_s, u"Importe"_s, 0, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(99)) << "the grouped form is not the value";
        // A date as the grid shows it.
        Pedir(d, u"04/04/2005"_s, u"Fecha"_s, 1, 0);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(3));
        QTest::mouseClick(&d.cmdBuscar(1), Qt::LeftButton);
    });
    // Records 3 and 87 hold the same date, so find next goes from one to the other.
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(87));
        Cerrar(d);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
    // The page shown was the last one, as the End key shows it.
    QTest::keyClick(&l().grdLista(), Qt::Key_End);
    EXPECT_EQ(primera, l().TextMatrix(l().FirstRow(), 0));
    EXPECT_GT(primera.toInt(), 80);
}

// Calls Buscar without the dialog. It takes the field's name instead of the caption, then the
// mode, then whether to go on from the selected record. Record 823 is the single match for 1234,
// as its neighbours hold 1233 and 1236.
TEST_F(Buscar, ImportesEnSuFormaSimple) {
    Crear(900);
    Cargar();
    l().Buscar(u"1234"_s, u"IMPORTE"_s, 0, false);
    EXPECT_EQ(Seleccionado(), Nif(823));
    EXPECT_EQ(l().TextMatrix(l().grdLista().RowSel(), 3), u"1.234,50"_s);
    l().Buscar(u"1.234"_s, u"IMPORTE"_s, 0, false);
    EXPECT_EQ(Seleccionado(), Nif(823)) << "nothing found, nothing changes";
    l().Buscar(u"1234,5"_s, u"IMPORTE"_s, 1, true);
    EXPECT_EQ(Seleccionado(), Nif(823)) << "find next after the only match";
    EXPECT_TRUE(dialogos->cajas.empty());
}

// The first 1499 names are Null, so landing on 1500 shows that the search passes over them and
// goes on.
TEST_F(Buscar, UnNuloNuncaCoincideYUnCampoQueFaltaSeAvisaUnaVez) {
    Crear(2000, {}, u"UPDATE T SET NOMBRE = NULL WHERE COD < 1500;"_s);
    Cargar();
    l().Buscar(u"NOMBRE"_s, u"NOMBRE"_s, 2, false);
    EXPECT_EQ(Seleccionado(), Nif(1500));
    // Trimmed, this text is empty. The search starts again at the first record and still has to
    // pass the Nulls to reach 1500. The dialog would not let it through, since blanks keep its
    // buttons disabled.
    l().Buscar(u" "_s, u"NOMBRE"_s, 0, false);
    EXPECT_EQ(Seleccionado(), Nif(1500)) << "a blank text matches a field with a value, never a Null";
    EXPECT_TRUE(dialogos->cajas.empty());
    l().Buscar(u"X"_s, u"NOEXISTE"_s, 0, false);
    ASSERT_EQ(dialogos->cajas.size(), 1u) << "one box, not one per record";
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Error"_s);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.endsWith(u"\nen ctrlLista.Buscar.\n"_s));
    EXPECT_EQ(Seleccionado(), Nif(1500));
}

TEST_F(Buscar, DosColumnasConLaMismaEtiquetaBuscanEnLaPrimera) {
    Crear(20, uR"(
INSERT INTO DefGListas VALUES
  ('DOBLE_ITEM', 1, 'I', 9, 1200, 'NIF', 'STR', 'V', 'X', 'Dato', 'Dato'),
  ('DOBLE_ITEM', 2, '', 20, 1900, 'NOMBRE', 'STR', 'V', '', 'Dato', 'Dato'),
  ('DOBLE_ITEM', 3, '', 0, 0, 'COD', 'LNG', 'V', 'X', 'Código', 'Kodea');
)"_s);
    Cargar(u"DOBLE_ITEM"_s);
    GuionBusqueda guion(l());
    guion.Agregar([](frmListaBuscar& d) {
        EXPECT_EQ(d.cboBuscar(0).count(), 2);
        d.txtBuscar().setText(u"NOMBRE 000012"_s);
        // The second "Dato" is chosen, but the first column with that caption is searched, the
        // NIF. It does not hold "NOMBRE 000012", so record 1 stays selected; the other column
        // would have given record 12.
        d.cboBuscar(0).setCurrentIndex(1);
        QTest::mouseClick(&d.cmdBuscar(0), Qt::LeftButton);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(l().intCampoBusqueda(), 0);
        EXPECT_EQ(Seleccionado(), Nif(1)) << "the NIF column was searched";
        d.txtBuscar().setText(u"00000012X"_s);
        QTest::keyClick(&d.txtBuscar(), Qt::Key_Return);
    });
    guion.Agregar([&](frmListaBuscar& d) {
        EXPECT_EQ(Seleccionado(), Nif(12)) << "Enter is find first";
        Cerrar(d);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
}

// The dialog must go when its list ends or is destroyed. A QPointer turns null when its object is
// deleted, so it can be checked after the click returns, when a plain pointer would dangle.
TEST_F(Buscar, CerrarLaVentanaAnfitrionaCierraElDialogo) {
    Crear(20);
    Cargar();
    GuionBusqueda guion(l());
    QPointer<frmListaBuscar> abierto;
    guion.Agregar([&](frmListaBuscar& d) {
        abierto = &d;
        l().Terminar();
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
    EXPECT_EQ(l().frmBusqueda(), nullptr);
    EXPECT_TRUE(abierto.isNull());

    // The control destroyed while it serves the dialog: the loop ends without touching it.
    Anfitrion otro;
    otro.Configurar(r, w, u"PRUEBA_ITEM"_s, rutaIni);
    otro.lista->CargarDatos();
    GuionBusqueda guion2(*otro.lista);
    guion2.Agregar([&](frmListaBuscar& d) {
        abierto = &d;
        // The timer puts off the destruction until this step has returned to the event loop. The
        // window then goes, with the list and the dialog, while the click below has not yet
        // returned.
        QTimer::singleShot(0, [&] { otro.ventana.reset(); });
    });
    QPointer<QToolButton> boton(&otro.lista->cmdBuscar());
    boton->click();
    EXPECT_TRUE(boton.isNull());
    EXPECT_TRUE(abierto.isNull());
}

// The language goes in through Configurar, before the data is loaded. The dialog's own texts and
// the column captions must both follow it.
TEST_F(Buscar, EnEuskera) {
    Crear(5);
    Configurar(u"PRUEBA_ITEM"_s, u"E"_s);
    l().CargarDatos();
    GuionBusqueda guion(l());
    guion.Agregar([](frmListaBuscar& d) {
        EXPECT_EQ(d.windowTitle(), u"Bilatu"_s);
        EXPECT_EQ(d.cmdBuscar(0).text(), u"Bilatu &Lehenengoa"_s);
        EXPECT_EQ(d.cboBuscar(1).currentText(), u"Eremuaren edozein zatia"_s);
        EXPECT_EQ(d.cboBuscar(0).itemText(1), u"Izena"_s);
        Cerrar(d);
    });
    QTest::mouseClick(&l().cmdBuscar(), Qt::LeftButton);
}

} // namespace
