// Locking a window around a long operation: the enabled state of every control recorded in the
// caller's list, all disabled, and each given its own state back by name and index.
#include "BFG_BAS.h"
#include "Dialogos.h"
#include "GuionVentanas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

namespace B = ZJ05_GESPRE::BFG_BAS;
using Plataforma::Coleccion;
using ZJTest::Control;

template <class W> W* Nuevo(QWidget* padre, const char* szNombre, int intIndice = -1) {
    auto* w = new W(padre);
    w->setObjectName(QLatin1String(szNombre));
    if (intIndice >= 0) w->setProperty("Index", intIndice);
    return w;
}

// A window with a plain control, a frame with a control inside, and a control array.
struct Ventana {
    QWidget v;
    QLineEdit* txtNombre = Nuevo<QLineEdit>(&v, "txtNombre");
    QPushButton* cmdBorrar = Nuevo<QPushButton>(&v, "cmdBorrar");
    QGroupBox* fraDatos = Nuevo<QGroupBox>(&v, "fraDatos");
    QCheckBox* chkDentro = Nuevo<QCheckBox>(fraDatos, "chkDentro");
    QLineEdit* txt0 = Nuevo<QLineEdit>(&v, "Txt", 0);
    QLineEdit* txt1 = Nuevo<QLineEdit>(&v, "Txt", 1);
    QLineEdit* txt2 = Nuevo<QLineEdit>(&v, "Txt", 2);
};

} // namespace

TEST(BFG_BAS_Estados, RestoredAsTheyWereWhateverTheOperationDid) {
    Plataforma::GuionDialogosActivo dialogos;
    Ventana w;
    w.cmdBorrar->setEnabled(false);
    w.txt1->setEnabled(false);
    w.chkDentro->setEnabled(false);
    Coleccion colEstados;
    B::GuardarEstadoFormulario(w.v, colEstados, true);

    ASSERT_EQ(colEstados.Count(), 7);
    for (QWidget* c : w.v.findChildren<QWidget*>())
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // The entries' shape, in the window's order: the array's elements carry their index.
    const auto e = colEstados.Item(6).colValor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Item("NAME").strCStr(), "Txt");
    EXPECT_EQ(e->Item("INDEX").lngCLng(-9), 1);
    EXPECT_FALSE(e->Item("ENABLED").booValor());
    EXPECT_EQ(colEstados.Item(1).colValor()->Item("INDEX").lngCLng(-9), -1);

    // The operation turns things around; the restore undoes it.
    w.txtNombre->setEnabled(false);
    w.cmdBorrar->setEnabled(true);
    w.txt1->setEnabled(true);
    w.txt2->setEnabled(false);
    B::RecuperarEstadoFormulario(w.v, colEstados);
    EXPECT_TRUE(w.txtNombre->isEnabled());
    EXPECT_FALSE(w.cmdBorrar->isEnabled());
    EXPECT_TRUE(w.fraDatos->isEnabled());
    EXPECT_FALSE(w.chkDentro->isEnabled());
    EXPECT_TRUE(w.txt0->isEnabled());
    EXPECT_FALSE(w.txt1->isEnabled()) << "an array element is found by name and index";
    EXPECT_TRUE(w.txt2->isEnabled());
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST(BFG_BAS_Estados, ControlsCreatedOrDeletedSinceTheSave) {
    Plataforma::GuionDialogosActivo dialogos;
    Ventana w;
    Coleccion colEstados;
    B::GuardarEstadoFormulario(w.v, colEstados, true);
    auto* txt3 = Nuevo<QLineEdit>(&w.v, "Txt", 3); // loaded after the save
    txt3->setEnabled(false);
    delete w.txt1;
    w.txt1 = nullptr;
    B::RecuperarEstadoFormulario(w.v, colEstados);
    EXPECT_FALSE(txt3->isEnabled()) << "not in the list: not touched";
    EXPECT_TRUE(w.txt0->isEnabled());
    EXPECT_TRUE(w.txt2->isEnabled()) << "the one after the missing control is restored too";
    EXPECT_TRUE(dialogos->cajas.empty()) << "silent";
}

TEST(BFG_BAS_Estados, ASecondSaveReplacesTheListAndActionsAreExplicit) {
    Ventana w;
    Coleccion colEstados;
    B::GuardarEstadoFormulario(w.v, colEstados, false);
    EXPECT_TRUE(w.txtNombre->isEnabled()) << "without the flag nothing is disabled";
    w.txtNombre->setEnabled(false);
    B::GuardarEstadoFormulario(w.v, colEstados, false);
    EXPECT_EQ(colEstados.Count(), 7) << "never two entries for one control";
    B::AplicarEstadoFormulario(w.v, colEstados, B::intDESHABILITAR);
    EXPECT_FALSE(w.txt0->isEnabled());
    B::AplicarEstadoFormulario(w.v, colEstados, 7); // no such action
    EXPECT_FALSE(w.txt0->isEnabled());
    B::AplicarEstadoFormulario(w.v, colEstados, B::intRESTAURAR);
    EXPECT_TRUE(w.txt0->isEnabled());
    EXPECT_FALSE(w.txtNombre->isEnabled());
}
