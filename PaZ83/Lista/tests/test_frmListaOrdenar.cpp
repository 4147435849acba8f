/*
 * Exercises the sort dialog alone, without the list control, by giving it columns and an optional
 * order and then using real mouse events on its two lists. Fields move between the list of
 * available columns and the list of sort keys by buttons or by dragging, and each key carries a
 * direction mark. The tests compare captions and marks after each gesture, and the resulting
 * collection once Accept or Cancel has closed the dialog. Menus and message boxes are scripted or
 * captured. The direction chosen last is kept by the dialog, so the order of steps within a test
 * matters.
 */
#include "frmListaOrdenar.h"

#include "AnfitrionLista.h"
#include "Dialogos.h"
#include "Recursos.h"
#include "clsControlLista.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using AnfitrionLista::GuionMenus;
using PAZ83::frmListaOrdenar;
using PAZ83::VistaListaOrdenar;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// A column as a test states it: caption, field name and width, where a width of 0 makes it hidden.
struct Col {
    const char* etiqueta;
    const char* campo;
    int32_t ancho;
};

// A dialog as the sort button sets it up: the columns, the visible captions, an order.
class Dialogo : public ::testing::Test {
protected:
    // Can be called again within a test: the new dialog replaces the previous one. It returns void
    // because ASSERT_TRUE may only be used in such functions.
    void Preparar(std::initializer_list<Col> columnas,
                  std::initializer_list<std::pair<const char*, const char*>> orden = {},
                  int16_t intIdioma = 0) {
        dlg = std::make_unique<frmListaOrdenar>();
        auto def = Coleccion::Nueva();
        auto visibles = Coleccion::Nueva();
        for (const Col& c : columnas) {
            auto col = std::make_shared<PAZ83::clsControlLista>();
            col->strEtiqueta = QString::fromUtf8(c.etiqueta);
            col->strOrigenDato = QString::fromLatin1(c.campo);
            col->lngAncho = c.ancho;
            // The definition holds hidden columns too, keyed by field name, so an order that
            // mentions one can still be looked up.
            def->booAgregar(Variante(col), col->strOrigenDato);
            // Only captions go into this collection, and only those of columns with a width and a
            // text. With COLUMNAS it gets five of the six, as COD has width 0.
            if (c.ancho > 0 && !col->strEtiqueta.isEmpty()) visibles->booAgregar(Variante(col->strEtiqueta));
        }
        dlg->intIdioma = intIdioma;
        dlg->colDefinicion = def;
        dlg->CamposOrdenables = visibles;
        // Without an order both the collection and the flag keep their initial values, which is
        // the state of a list never sorted.
        if (orden.size() > 0) {
            auto o = Coleccion::Nueva();
            const PAZ83::clsControlLista c;
            for (const auto& [campo, tipo] : orden)
                c.booEstablecerOrden(QString::fromLatin1(campo), o, QString::fromLatin1(tipo));
            dlg->Orden = o;
            dlg->booOrdenEstablecido = true;
        }
        dlg->show();
        // The mouse helpers work out their points from the items' places on screen, so the window
        // must be exposed before a test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    QStringList Campos() const { return frmListaOrdenar::lstTextos(dlg->lvCampos()); }
    QStringList Orden() const { return frmListaOrdenar::lstTextos(dlg->lvOrden()); }
    // "text:mark" of each sort key.
    QStringList Marcas() const {
        QStringList l;
        for (int i = 0; i < dlg->lvOrden().topLevelItemCount(); ++i)
            l << dlg->lvOrden().topLevelItem(i)->text(0) + u':' +
                     QString::number(frmListaOrdenar::intMarca(dlg->lvOrden().topLevelItem(i)));
        return l;
    }
    QPoint Centro(VistaListaOrdenar& v, int i) { return v.visualItemRect(v.topLevelItem(i)).center(); }
    void Clic(VistaListaOrdenar& v, int i, Qt::KeyboardModifiers m = {}) {
        // The events go to the viewport, since that is the widget that receives the mouse in an
        // item view and the one visualItemRect measures from.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, m, Centro(v, i));
    }
    // A real drag: pressed on an item of one list, carried, let go at a point of a list (its
    // viewport's coordinates); the events go to the list where the drag began, as the
    // pointer's grab sends them.
    void Arrastrar(VistaListaOrdenar& origen, int i, VistaListaOrdenar& destino, QPoint hasta) {
        const QPoint desde = Centro(origen, i);
        QTest::mousePress(origen.viewport(), Qt::LeftButton, {}, desde);
        // The first move goes 3 pixels past the system's drag distance; a shorter one could still
        // be taken for a click.
        QTest::mouseMove(origen.viewport(), desde + QPoint(QApplication::startDragDistance() + 3, 0));
        // The target point goes through global coordinates into those of the origin's viewport,
        // and may well fall outside its rectangle.
        const QPoint enOrigen = origen.viewport()->mapFromGlobal(destino.viewport()->mapToGlobal(hasta));
        QTest::mouseMove(origen.viewport(), enOrigen);
        QTest::mouseRelease(origen.viewport(), Qt::LeftButton, {}, enOrigen);
    }
    // A point of the sort list below its last entry.
    QPoint Vacio(VistaListaOrdenar& v) { return QPoint(5, v.viewport()->height() - 3); }

    Plataforma::GuionDialogosActivo dialogos;
    std::unique_ptr<frmListaOrdenar> dlg;
};

// The set covers a hidden column (COD) and an accented initial that a plain comparison of
// character codes would put last.
const std::initializer_list<Col> COLUMNAS = {
    {"NIF", "NIF", 1200}, {"Nombre", "NOMBRE", 1900},    {"Importe", "IMPORTE", 1200},
    {"Código", "COD", 0}, {"Comienzo", "COMIENZO", 900}, {"Ápice", "APICE", 900},
};

TEST_F(Dialogo, SinOrdenOfreceLasColumnasVisiblesPorOrdenAlfabetico) {
    Preparar(COLUMNAS);
    EXPECT_EQ(dlg->windowTitle(), u"Ordenar por ..."_s);
    EXPECT_EQ(dlg->cmdOrdenar(0).text(), u"&Aceptar"_s);
    EXPECT_EQ(dlg->cmdOrdenar(1).text(), u"&Cancelar"_s);
    EXPECT_EQ(dlg->lblOrdenar(1).text(), QString::fromUtf8("Campos por los que se ordenará la lista"));
    EXPECT_EQ(dlg->lvCampos().headerItem()->text(0), u"Nombre"_s);
    EXPECT_EQ(Campos(),
              QStringList({QString::fromUtf8("Ápice"), u"Comienzo"_s, u"Importe"_s, u"NIF"_s, u"Nombre"_s}))
        << "Spanish order, accents and case aside; the hidden column is not offered";
    EXPECT_TRUE(Orden().isEmpty());
    EXPECT_TRUE(dialogos->cajas.empty());

    // The header reverses the order.
    QTest::mouseClick(dlg->lvCampos().header()->viewport(), Qt::LeftButton, {},
                      QPoint(10, dlg->lvCampos().header()->height() / 2));
    EXPECT_FALSE(dlg->booCamposAscendente());
    EXPECT_EQ(Campos().front(), u"Nombre"_s);
    // Sends everything back to the available list, which refills it; the reversed direction must
    // survive that.
    dlg->cmdOrden_Click(3);
    EXPECT_EQ(Campos().front(), u"Nombre"_s) << "what comes back sorts in the list's order";
}

TEST_F(Dialogo, EnEuskera) {
    Preparar(COLUMNAS, {}, 100);
    EXPECT_EQ(dlg->windowTitle(), u"Ordenatu honela ..."_s);
    EXPECT_EQ(dlg->cmdOrdenar(1).text(), u"&Utzi"_s);
    // Entry 1 is a separator, so the two directions are entries 0 and 2. The scripted menu choices
    // in the other tests use these same numbers.
    EXPECT_EQ(dlg->mnuAscDesc(0).text(), u"Behetik gora"_s);
    EXPECT_EQ(dlg->mnuAscDesc(2).text(), u"Goitik behera"_s);
    EXPECT_TRUE(dlg->mnuAscDesc(1).isSeparator());
}

TEST_F(Dialogo, ConOrdenMuestraSusCamposConSusMarcasYElRestoDisponible) {
    // COD is defined but hidden, and OTRO is not defined at all, so both drop out. The lower-case
    // "nombre" still finds its column, and the direction XX leaves it with mark 0.
    Preparar(COLUMNAS,
             {{"IMPORTE", "DESC"}, {"COD", "ASC"}, {"NIF", "ASC"}, {"OTRO", "ASC"}, {"nombre", "XX"}});
    EXPECT_EQ(Marcas(), QStringList({u"Importe:2"_s, u"NIF:1"_s, u"Nombre:0"_s}))
        << "a hidden column and a field no longer in the list are not shown";
    EXPECT_EQ(Campos(), QStringList({QString::fromUtf8("Ápice"), u"Comienzo"_s}));
    dlg->cmdOrdenar_Click(0);
    ASSERT_TRUE(dlg->booAceptar);
    QStringList orden;
    // Accept rebuilds the order from the entries on screen, which is why the field comes back as
    // NOMBRE, in the spelling of the definition.
    for (const Variante& v : *dlg->Orden)
        orden << v.colValor()->Item(u"CAMPO"_s).strCStr() + u' ' +
                     v.colValor()->Item(u"TIPO_ORDEN"_s).strCStr();
    EXPECT_EQ(orden, QStringList({u"IMPORTE DESC"_s, u"NIF ASC"_s, u"NOMBRE ASC"_s}))
        << "the fields left out are gone; a key without a mark sorts ascending";
}

TEST_F(Dialogo, UnaEtiquetaQueEmpiezaOtraSeOfreceYSeMueveSola) {
    // "Nom" is the beginning of "Nombre". A search by prefix could take one for the other and hide
    // or move the wrong column.
    Preparar({{"Nom", "NOM", 600}, {"Nombre", "NOMBRE", 1900}, {"NIF", "NIF", 1200}}, {{"NOMBRE", "ASC"}});
    EXPECT_EQ(Orden(), QStringList({u"Nombre"_s}));
    EXPECT_EQ(Campos(), QStringList({u"NIF"_s, u"Nom"_s})) << "captions are matched whole";
    Arrastrar(dlg->lvCampos(), 1, dlg->lvOrden(), Vacio(dlg->lvOrden()));
    EXPECT_EQ(Marcas(), QStringList({u"Nombre:1"_s, u"Nom:1"_s}));
    EXPECT_EQ(Campos(), QStringList({u"NIF"_s}));
    // The drop point does not decide the place here: Nom returns to its alphabetical position
    // after NIF, although it was let go near the top.
    Arrastrar(dlg->lvOrden(), 1, dlg->lvCampos(), QPoint(5, 5));
    EXPECT_EQ(Orden(), QStringList({u"Nombre"_s}));
    EXPECT_EQ(Campos(), QStringList({u"NIF"_s, u"Nom"_s}));
}

TEST_F(Dialogo, LasFlechasPidenLaDireccionYSinElegidaNoMuevenNada) {
    Preparar(COLUMNAS);
    GuionMenus menus;
    // No direction chosen yet in this dialog: a dismissed menu moves nothing.
    menus.Agregar(-1);
    QTest::mouseClick(&dlg->cmdOrden(0), Qt::LeftButton);
    EXPECT_EQ(Campos().size(), 5);
    EXPECT_TRUE(Orden().isEmpty());
    EXPECT_EQ(dlg->intIconoOrden(), 0);

    // Descending once: the selected ones move with it.
    Clic(dlg->lvCampos(), 1);
    // The available list reads Ápice, Comienzo, Importe, NIF, Nombre, so entries 1 and 3 are
    // Comienzo and NIF.
    Clic(dlg->lvCampos(), 3, Qt::ControlModifier);
    menus.Agregar(2);
    QTest::mouseClick(&dlg->cmdOrden(1), Qt::LeftButton);
    EXPECT_EQ(Marcas(), QStringList({u"Comienzo:2"_s, u"NIF:2"_s}));
    // A move leaves nothing selected in either list, so a second press of the same button cannot
    // move anything by accident.
    EXPECT_TRUE(dlg->lvCampos().selectedItems().isEmpty() && dlg->lvOrden().selectedItems().isEmpty());

    // A dismissed menu now moves with the direction chosen last.
    menus.Agregar(-1);
    QTest::mouseClick(&dlg->cmdOrden(0), Qt::LeftButton);
    // The three that were left are appended after the existing keys, in the order in which the
    // available list showed them.
    EXPECT_EQ(Marcas(), QStringList({u"Comienzo:2"_s, u"NIF:2"_s, QString::fromUtf8("Ápice:2"),
                                     u"Importe:2"_s, u"Nombre:2"_s}));
    EXPECT_TRUE(Campos().isEmpty());

    // Back: the selected ones, then all; no menu.
    Clic(dlg->lvOrden(), 4);
    QTest::mouseClick(&dlg->cmdOrden(2), Qt::LeftButton);
    EXPECT_EQ(Campos(), QStringList({u"Nombre"_s}));
    QTest::mouseClick(&dlg->cmdOrden(3), Qt::LeftButton);
    EXPECT_EQ(Campos().size(), 5);
    EXPECT_TRUE(Orden().isEmpty());
    // The three menus are the one dismissed at first, the one answered and the one dismissed
    // later. The two buttons that send fields back opened none.
    EXPECT_EQ(menus.lngAbiertos, 3);

    // With nothing selected, the button that moves the selection asks nothing.
    QTest::mouseClick(&dlg->cmdOrden(1), Qt::LeftButton);
    EXPECT_TRUE(Orden().isEmpty());
    EXPECT_EQ(menus.lngAbiertos, 3);
}

TEST_F(Dialogo, ArrastrarAlOrdenAñadeAlFinalAscendenteYDentroReordena) {
    Preparar(COLUMNAS, {{"NIF", "DESC"}, {"NOMBRE", "DESC"}, {"IMPORTE", "DESC"}});
    // Anywhere on the sort list, even onto its first entry: at the end, ascending.
    Arrastrar(dlg->lvCampos(), 0, dlg->lvOrden(), Centro(dlg->lvOrden(), 0));
    EXPECT_EQ(Marcas(),
              QStringList({u"NIF:2"_s, u"Nombre:2"_s, u"Importe:2"_s, QString::fromUtf8("Ápice:1")}));
    EXPECT_EQ(Campos(), QStringList({u"Comienzo"_s}));

    // The third entry onto the first: first, the others one place down.
    Arrastrar(dlg->lvOrden(), 2, dlg->lvOrden(), Centro(dlg->lvOrden(), 0));
    EXPECT_EQ(Marcas(),
              QStringList({u"Importe:2"_s, u"NIF:2"_s, u"Nombre:2"_s, QString::fromUtf8("Ápice:1")}));
    // The first onto the third: the two after it move up.
    Arrastrar(dlg->lvOrden(), 0, dlg->lvOrden(), Centro(dlg->lvOrden(), 2));
    EXPECT_EQ(Orden(), QStringList({u"NIF"_s, u"Nombre"_s, u"Importe"_s, QString::fromUtf8("Ápice")}));
    // Onto empty space, nothing.
    Arrastrar(dlg->lvOrden(), 0, dlg->lvOrden(), Vacio(dlg->lvOrden()));
    EXPECT_EQ(Orden(), QStringList({u"NIF"_s, u"Nombre"_s, u"Importe"_s, QString::fromUtf8("Ápice")}));
    // A drag that ends outside both lists changes nothing.
    const QPoint fuera =
        dlg->lvOrden().viewport()->mapFromGlobal(dlg->cmdOrdenar(0).mapToGlobal(QPoint(3, 3)));
    Arrastrar(dlg->lvOrden(), 0, dlg->lvOrden(), fuera);
    EXPECT_EQ(Orden().size(), 4);
    EXPECT_EQ(Campos().size(), 1);
    // A press and release without moving is a click, not a drop.
    Clic(dlg->lvOrden(), 0);
    EXPECT_EQ(Orden().front(), u"NIF"_s);
    EXPECT_TRUE(dlg->lvOrden().topLevelItem(0)->isSelected());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag cursor is gone";
}

TEST_F(Dialogo, DobleClicYBotonDerechoCambianLaDireccion) {
    Preparar(COLUMNAS, {{"NIF", "ASC"}, {"NOMBRE", "DESC"}});
    Clic(dlg->lvOrden(), 0);
    // A double click flips the mark of the entry under it, 1 to 2 here and back to 1 below, and
    // leaves the other key alone.
    QTest::mouseDClick(dlg->lvOrden().viewport(), Qt::LeftButton, {}, Centro(dlg->lvOrden(), 0));
    EXPECT_EQ(Marcas(), QStringList({u"NIF:2"_s, u"Nombre:2"_s}));
    QTest::mouseDClick(dlg->lvOrden().viewport(), Qt::LeftButton, {}, Centro(dlg->lvOrden(), 0));
    EXPECT_EQ(Marcas(), QStringList({u"NIF:1"_s, u"Nombre:2"_s}));

    // A click on one list clears the selection of the other.
    Clic(dlg->lvCampos(), 0);
    EXPECT_TRUE(dlg->lvOrden().selectedItems().isEmpty());
    EXPECT_EQ(dlg->lvCampos().selectedItems().size(), 1);

    GuionMenus menus;
    Clic(dlg->lvOrden(), 0);
    Clic(dlg->lvOrden(), 1, Qt::ControlModifier);
    EXPECT_TRUE(dlg->lvCampos().selectedItems().isEmpty());
    // The choice applies to both selected keys, not just the one under the pointer: Nombre goes
    // from 2 to 1 and NIF stays at 1.
    menus.Agregar(0);
    QTest::mousePress(dlg->lvOrden().viewport(), Qt::RightButton, Qt::ControlModifier,
                      Centro(dlg->lvOrden(), 1));
    QTest::mouseRelease(dlg->lvOrden().viewport(), Qt::RightButton, Qt::ControlModifier,
                        Centro(dlg->lvOrden(), 1));
    EXPECT_EQ(Marcas(), QStringList({u"NIF:1"_s, u"Nombre:1"_s}));
    // A direction chosen from the right-button menu is also remembered as the last one.
    EXPECT_EQ(dlg->intIconoOrden(), 1);
}

TEST_F(Dialogo, AceptarConLaListaVaciaDaUnOrdenSinElementosYCancelarNoAcepta) {
    Preparar(COLUMNAS, {{"NIF", "ASC"}});
    // A second reference is kept to check that Accept empties and refills the caller's collection
    // in place instead of putting a new one in its stead.
    auto orden = dlg->Orden;
    QTest::mouseClick(&dlg->cmdOrden(3), Qt::LeftButton);
    QTest::mouseClick(&dlg->cmdOrdenar(0), Qt::LeftButton);
    EXPECT_TRUE(dlg->booAceptar);
    EXPECT_EQ(dlg->Orden, orden) << "the same collection";
    EXPECT_EQ(dlg->Orden->Count(), 0);
    EXPECT_FALSE(dlg->isVisible());

    Preparar(COLUMNAS, {{"NIF", "ASC"}});
    QTest::mouseClick(&dlg->cmdOrden(3), Qt::LeftButton);
    QTest::mouseClick(&dlg->cmdOrdenar(1), Qt::LeftButton);
    EXPECT_FALSE(dlg->booAceptar);
    // The list on screen was already empty when Cancel was pressed, so the count of 1 shows that
    // moving entries does not touch the collection.
    EXPECT_EQ(dlg->Orden->Count(), 1) << "Cancel leaves the order given";
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(Dialogo, DosColumnasConLaMismaEtiquetaSeOfrecenUnaVez) {
    // The third caption differs from the second only in case, which counts as the same text, so
    // three columns give two entries.
    Preparar({{"NIF", "NIF", 1200}, {"Nombre", "NOMBRE", 1200}, {"nombre", "NOMBRE_REP", 1200}});
    EXPECT_EQ(Campos(), QStringList({u"NIF"_s, u"Nombre"_s}));
    // The repeated caption is reported once and the rest of the dialog still loads.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Carga de Pantalla"_s);
}

} // namespace
