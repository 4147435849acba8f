// The sort-order dialog over the shipped definition: the sortable fields offered and the order
// shown, each arrow with and without a selection, a field of the order that is not sortable, and
// closing without a change.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "F_ORDEN.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "clsGesPresentacion.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;

namespace {

class Orden : public ::testing::Test {
protected:
    // The manager is loaded and handed to the dialog before show(), and the tests read both lists
    // straight afterwards with no other call to fill them.
    void SetUp() override {
        esc.Sistema();
        gp = esc.Gestor();
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        dlg.objGesPresentacion = gp.get();
        dlg.show();
    }
    static QStringList Textos(const QListWidget& l) {
        QStringList t;
        for (int i = 0; i < l.count(); ++i)
            t << l.item(i)->text();
        return t;
    }
    // The number kept with each entry. It means different things in the two lists: a place among
    // all the fields in list 0, a place in the sort order in list 1.
    static QList<int> Datos(const QListWidget& l) {
        QList<int> d;
        for (int i = 0; i < l.count(); ++i)
            d << l.item(i)->data(F_ORDEN::intROL_DATO).toInt();
        return d;
    }
    // The text must match one entry exactly. A fatal check in a helper ends only the helper, so
    // after a failure the test goes on with the old selection.
    void Elegir(int intLista, const QString& strTexto) {
        const auto items = dlg.lst(intLista).findItems(strTexto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << strTexto.toStdString();
        dlg.lst(intLista).setCurrentItem(items[0]);
    }
    // The arrows by index: 0 adds the selected field to the order, 1 adds all, 2 takes the
    // selected one out, 3 takes all out.
    void Pulsar(int i) { QTest::mouseClick(&dlg.cmd(i), Qt::LeftButton); }

    // Members are destroyed in reverse order: the dialog goes before the manager it holds by plain
    // pointer, and the manager before the data of the scenario.
    Escenario esc;
    Plataforma::GuionDialogosActivo guion;
    std::unique_ptr<clsGesPresentacion> gp;
    F_ORDEN dlg;
};

} // namespace

TEST_F(Orden, CamposDisponiblesYOrdenAlCargar) {
    EXPECT_EQ(dlg.windowTitle(), "Ordenación de la lista");
    EXPECT_EQ(dlg.cmdSalir().text(), "&Salir");
    // Sortable and not in the order, in definition order; the datum is the place among all fields.
    EXPECT_EQ(Textos(dlg.lst(0)),
              QStringList({"Ejercicio", "Fecha y hora de presentación", "Destino", "Importe total"}));
    // The gaps in the numbers, such as 4, 5 and 7, are fields that are not offered; places are not
    // renumbered to fit the list.
    EXPECT_EQ(Datos(dlg.lst(0)), QList<int>({3, 6, 8, 9}));
    EXPECT_EQ(Textos(dlg.lst(1)), QStringList({"Nombre o razón social", "NIF del declarante"}));
    // Here the datum is the place in the order, counted from one, so it changes when an earlier
    // entry is taken out.
    EXPECT_EQ(Datos(dlg.lst(1)), QList<int>({1, 2}));
    EXPECT_FALSE(dlg.booDatosModificados);
}

TEST_F(Orden, FlechasSinSeleccionNoCambianNada) {
    // Row -1 leaves the list with no current entry, so the single arrows have nothing to move.
    dlg.lst(0).setCurrentRow(-1);
    dlg.lst(1).setCurrentRow(-1);
    Pulsar(0);
    Pulsar(2);
    EXPECT_FALSE(dlg.booDatosModificados);
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF"}));
}

TEST_F(Orden, AgregarYQuitarUnoATodosYElOrdenDePrecedencia) {
    Pulsar(3); // "<<"
    EXPECT_TRUE(dlg.booDatosModificados);
    EXPECT_TRUE(ApoyoSel::Orden(*gp).isEmpty());
    // The fields come back in definition order, not in the order they had: NIF is before the name
    // here, though the name was the first key.
    EXPECT_EQ(Textos(dlg.lst(0)), QStringList({"NIF del declarante", "Nombre o razón social", "Ejercicio",
                                               "Fecha y hora de presentación", "Destino", "Importe total"}));
    Elegir(0, "Importe total");
    Pulsar(0);
    Elegir(0, "Ejercicio");
    Pulsar(0);
    // Each added field goes to the end of the order, so the amount, picked first, is the first key
    // although the definition has it last.
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"IMPORTE", "EJERCICIO"}));
    EXPECT_EQ(Textos(dlg.lst(1)), QStringList({"Importe total", "Ejercicio"}));
    Elegir(1, "Importe total");
    Pulsar(2);
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"EJERCICIO"}));
    // "Ejercicio" was second and its datum was 2; with the amount gone it is renumbered to 1.
    EXPECT_EQ(Datos(dlg.lst(1)), QList<int>({1}));
    Pulsar(1); // ">>"
    // ">>" keeps the key already there in first place and adds the others behind it in definition
    // order.
    EXPECT_EQ(ApoyoSel::Orden(*gp),
              QStringList({"EJERCICIO", "NIF", "NOMBRE", "FECHA_ORDEN", "DES_DESTINO", "IMPORTE"}));
    EXPECT_EQ(dlg.lst(0).count(), 0);
    // Everything sortable is in the order already: ">>" changes nothing.
    dlg.booDatosModificados = false;
    // The flag was put down by hand just above, because the earlier arrows had raised it.
    Pulsar(1);
    EXPECT_FALSE(dlg.booDatosModificados);
}

TEST_F(Orden, UnCampoNoOrdenableDelOrdenSePuedeQuitarYNoVuelve) {
    // A second dialog is needed: the fixture's one was shown before HORA joined the order.
    F_ORDEN otro;
    gp->colOrden().booAgregar(gp->colCampos().Item("HORA"), "HORA");
    otro.objGesPresentacion = gp.get();
    otro.show();
    EXPECT_EQ(Textos(otro.lst(1)),
              QStringList({"Nombre o razón social", "NIF del declarante", "Hora de presentación"}));
    // Rows count from zero, so this is the third entry, the field that is not sortable.
    otro.lst(1).setCurrentRow(2);
    QTest::mouseClick(&otro.cmd(2), Qt::LeftButton);
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF"}));
    EXPECT_FALSE(Textos(otro.lst(0)).contains("Hora de presentación"));
}

TEST_F(Orden, SalirSinCambiosDejaLaMarcaSinPoner) {
    QTest::mouseClick(&dlg.cmdSalir(), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.booDatosModificados);
}

// Keyboard alone: Tab goes from left to right, and Enter on an arrow pressed again moves the entry
// that took the moved one's place.
TEST_F(Orden, SoloConElTeclado) {
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.lst(0).setFocus();
    QStringList cadena;
    // The walk ends when the focus is back on the first list. The limit of ten is there for a
    // chain that never returns to it; the expected one takes seven steps.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // The Index property tells apart controls that share a name. A control without one, such
        // as cmdSalir, adds an empty string.
        cadena << (w == nullptr ? QString("(nada)") : w->objectName() + w->property("Index").toString());
        if (w == &dlg.lst(0)) break;
    }
    EXPECT_EQ(cadena, QStringList({"cmd0", "cmd1", "cmd2", "cmd3", "lst1", "cmdSalir", "lst0"}));

    QTest::keyClick(&dlg.lst(0), Qt::Key_Home);
    QTest::keyClick(&dlg.lst(0), Qt::Key_Down); // "Fecha y hora de presentación"
    dlg.cmd(0).setFocus();
    QTest::keyClick(&dlg.cmd(0), Qt::Key_Return);
    QTest::keyClick(&dlg.cmd(0), Qt::Key_Return);
    // The first Enter moves the date; "Destino" then takes its row and becomes current, so the
    // second Enter moves that without touching the list.
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF", "FECHA_ORDEN", "DES_DESTINO"}));
    // The last entry moved, the one above it is next; "<" likewise from the top of the order.
    QTest::keyClick(&dlg.cmd(0), Qt::Key_Return);
    QTest::keyClick(&dlg.cmd(0), Qt::Key_Return);
    EXPECT_EQ(ApoyoSel::Orden(*gp),
              QStringList({"NOMBRE", "NIF", "FECHA_ORDEN", "DES_DESTINO", "IMPORTE", "EJERCICIO"}));
    EXPECT_EQ(dlg.lst(0).count(), 0);
    // From the top, the first "<" takes NOMBRE out and NIF moves up to row 0, so the second takes
    // NIF.
    dlg.lst(1).setCurrentRow(0);
    dlg.cmd(2).setFocus();
    QTest::keyClick(&dlg.cmd(2), Qt::Key_Return);
    QTest::keyClick(&dlg.cmd(2), Qt::Key_Return);
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"FECHA_ORDEN", "DES_DESTINO", "IMPORTE", "EJERCICIO"}));
    EXPECT_TRUE(dlg.booDatosModificados);
    dlg.cmdSalir().setFocus();
    QTest::keyClick(&dlg.cmdSalir(), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}
