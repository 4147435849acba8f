/*
 * Exercises clsManejadorControles in three jobs: resizing registered widgets along with their
 * window, loading and saving widget values through an INI file, and saving, disabling and
 * restoring the enabled state of a window's controls. Each test builds a window with named
 * children, and the resize and INI tests initialise the manager with that window before
 * registering controls, because registration is refused until then. Message boxes land in the
 * cajas list of the fixture's dialog object, so a test reads errors there and clears the list
 * between steps. One test lets real resize events drive the manager; the others call it directly.
 */
#include "clsManejadorControles.h"

#include "Dialogos.h"
#include "Impresion.h"
#include "Ini.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Plataforma::IconoDialogo;

namespace {

// ZJ_TEST_DATA is pasted to the next literal at compile time, so the build has to define it as a
// quoted string.
QString Datos(const char* szNombre) {
    return QStringLiteral(ZJ_TEST_DATA "/INI/") + QString::fromUtf8(szNombre);
}

// The parent owns the widget, so tests hold bare pointers and delete one only to simulate a
// control that has gone. The object name plus the dynamic property "Index" identify a control;
// with the default of -1 the property stays unset and the control is not part of an array.
template <class W>
W* Control(QWidget& padre, const QString& nombre, QRect geometria = QRect(10, 10, 100, 20), int indice = -1) {
    auto* w = new W(&padre);
    w->setObjectName(nombre);
    w->setGeometry(geometria);
    if (indice >= 0) w->setProperty("Index", indice);
    return w;
}

class Manejador : public ::testing::Test {
protected:
    // Declared before the manager so that it is built first and destroyed last, which keeps boxes
    // captured for the manager's whole life.
    Plataforma::GuionDialogosActivo dialogos;
    clsManejadorControles m;
};

} // namespace

TEST_F(Manejador, ProporcionalAlTamanoDeLaVentana) {
    QWidget v;
    v.resize(6000, 4000);
    auto* a = Control<QFrame>(v, u"fraA"_qs, QRect(100, 100, 2000, 300));
    auto* b = Control<QFrame>(v, u"fraB"_qs, QRect(100, 500, 2000, 300));
    auto* c = Control<QFrame>(v, u"fraC"_qs, QRect(0, 1000, 50, 600));
    // Takes 6000 x 4000 as the reference size. Later changes are measured from here and not from
    // the previous resize.
    m.InicializarFormularioNormal(v);
    // The four flags follow width, height, left and top, in that order. The two numbers divide the
    // horizontal and the vertical change of the window before it is applied.
    m.AsignarControlAdaptable(*a, true, false, false, false, 1, 1);
    m.AsignarControlAdaptable(*b, true, false, false, false, 2, 1);
    m.AsignarControlAdaptable(*c, false, true, true, true, 1, 2);

    v.resize(7000, 4400);
    m.Resize(v);
    // The window grew by 1000: 2000 + 1000 / 1 = 3000 here, and 2000 + 1000 / 2 = 2500 for the
    // next one.
    EXPECT_EQ(a->width(), 3000);
    EXPECT_EQ(b->width(), 2500);
    EXPECT_EQ(a->geometry().topLeft(), QPoint(100, 100)); // position not followed
    EXPECT_EQ(c->geometry(), QRect(1000, 1200, 50, 800)); // left by 1000, top and height by 400 / 2

    v.resize(5000, 4000);
    m.Resize(v);
    // Worked out from the registered width, not from the current 3000: 5000 - 6000 = -1000, so
    // 2000 - 1000 = 1000, and with divisor 2 the other gets 2000 - 500 = 1500.
    EXPECT_EQ(a->width(), 1000);
    EXPECT_EQ(b->width(), 1500);
    // Left 0 - 1000 / 1 is not applied: the control stays where the last resize put it.
    EXPECT_EQ(c->geometry(), QRect(1000, 1000, 50, 600));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Manejador, RedondeoYValoresNoPositivos) {
    QWidget v;
    v.resize(1000, 1000);
    auto* uno = Control<QFrame>(v, u"f1"_qs, QRect(5, 5, 1, 10));
    auto* dos = Control<QFrame>(v, u"f2"_qs, QRect(5, 5, 2, 10));
    auto* tres = Control<QFrame>(v, u"f3"_qs, QRect(5, 5, 3, 10));
    auto* mil = Control<QFrame>(v, u"f4"_qs, QRect(5, 5, 500, 10));
    m.InicializarFormularioNormal(v);
    for (QWidget* w : {uno, dos, tres})
        m.AsignarControlAdaptable(*w, true, false, false, false, 2, 1);
    m.AsignarControlAdaptable(*mil, true, false, false, false, 1, 1);

    v.resize(1001, 1000); // + 0.5 each: 1.5, 2.5, 3.5 round half to even
    m.Resize(v);
    // The middle case is the one that tells the rounding rules apart: 2.5 gives 2 here, where
    // rounding halves upwards would give 3.
    EXPECT_EQ(uno->width(), 2);
    EXPECT_EQ(dos->width(), 2);
    EXPECT_EQ(tres->width(), 4);

    v.resize(500, 1000); // 500 - 500 = 0: not applied
    m.Resize(v);
    // 501 is left over from the previous resize, 500 + 1. A result of zero leaves the width as it
    // was instead of hiding the control.
    EXPECT_EQ(mil->width(), 501);
    v.resize(700, 1000);
    m.Resize(v);
    // The skipped step leaves no trace, because the sum starts again from the registered width:
    // 500 + (700 - 1000) = 200.
    EXPECT_EQ(mil->width(), 200);
    v.resize(300, 1000); // below 0: not applied either
    m.Resize(v);
    EXPECT_EQ(mil->width(), 200);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Manejador, SinInicializarYVentanasMdi) {
    QWidget v;
    v.resize(400, 300);
    auto* a = Control<QFrame>(v, u"fraA"_qs, QRect(10, 10, 100, 100));
    m.Resize(v); // nothing registered: nothing, not even a box
    EXPECT_TRUE(dialogos->cajas.empty());

    // Registering before initialising shows a box and drops the control; initialising afterwards
    // does not bring it back, so it would have to be registered again.
    m.AsignarControlAdaptable(*a, true, true, true, true, 1, 1);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Desarrollo"_qs);
    EXPECT_EQ(dialogos->cajas[0].strTexto, QStringLiteral("No ha inicializado todavía el control"));
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Informacion);
    m.InicializarFormularioNormal(v);
    v.resize(800, 600);
    m.Resize(v);
    EXPECT_EQ(a->geometry(), QRect(10, 10, 100, 100)); // it was never registered

    QMdiArea area;
    auto* hijo = new QWidget;
    // addSubWindow wraps the widget in a QMdiSubWindow, and that is what makes it an MDI child for
    // the manager.
    area.addSubWindow(hijo);
    dialogos->cajas.clear();
    clsManejadorControles mdi;
    // Both initialisers are called on the wrong kind of window on purpose: the normal one on an
    // MDI child, then the MDI one on a normal window. Each leaves one box, checked below in that
    // order.
    mdi.InicializarFormularioNormal(*hijo);
    mdi.InicializarFormularioMdiChild(v, 10, 10);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTexto,
              QStringLiteral(
                  "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
    EXPECT_EQ(dialogos->cajas[1].strTexto,
              QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                             "InicializarFormularioNormal"));
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Ninguno);
    // The MDI child's reference size is the one given.
    auto* b = Control<QFrame>(*hijo, u"fraB"_qs, QRect(0, 0, 100, 100));
    // The reference width is given as 50 less than the real one, so Resize sees growth of 50
    // although the window itself did not change: 100 + 50 = 150.
    mdi.InicializarFormularioMdiChild(*hijo, hijo->width() - 50, hijo->height());
    mdi.AsignarControlAdaptable(*b, true, false, false, false, 1, 1);
    mdi.Resize(*hijo);
    EXPECT_EQ(b->width(), 150);
    EXPECT_EQ(dialogos->cajas.size(), 2u);
}

TEST_F(Manejador, ArraysControlesQueFaltanYProporcionCero) {
    QWidget v;
    v.resize(1000, 1000);
    // Both fields share one object name and differ only in Index. They are registered with
    // different flags, so a lookup by name alone would move or stretch the wrong one.
    auto* c0 = Control<QLineEdit>(v, u"txtCampo"_qs, QRect(10, 10, 100, 20), 0);
    auto* c1 = Control<QLineEdit>(v, u"txtCampo"_qs, QRect(10, 40, 100, 20), 1);
    auto* solo = Control<QLineEdit>(v, u"txtSolo"_qs, QRect(10, 70, 100, 20));
    m.InicializarFormularioNormal(v);
    m.AsignarControlAdaptable(*c0, false, false, true, false, 1, 1);
    m.AsignarControlAdaptable(*c1, true, false, false, false, 1, 1);
    m.AsignarControlAdaptable(*solo, true, true, false, false, 1, 0); // height proportion 0
    // The window grows by 50 and 10. The first field moves from 10 to 60, the second widens from
    // 100 to 150.
    v.resize(1050, 1010);
    m.Resize(v);
    EXPECT_EQ(c0->geometry(), QRect(60, 10, 100, 20));
    EXPECT_EQ(c1->geometry(), QRect(10, 40, 150, 20));
    // The height cannot be computed: its box, the height unchanged, the width still applied.
    EXPECT_EQ(solo->geometry(), QRect(10, 70, 150, 20));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Resize Control"_qs);

    // Deleting the widget also takes it out of its parent's children, so the next pass cannot find
    // name 'txtCampo' with index 1.
    delete c1;
    dialogos->cajas.clear();
    v.resize(1100, 1010);
    m.Resize(v);
    EXPECT_EQ(c0->x(), 110);
    // The missing control adds two boxes, a titled one and one that names it, to the one that the
    // zero proportion causes on each pass.
    ASSERT_EQ(dialogos->cajas.size(), 3u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Resize Control"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[1].icono, IconoDialogo::Informacion);
    EXPECT_EQ(dialogos->cajas[1].strTexto,
              QStringLiteral("No se pudo recuperar el control 'txtCampo' de índice '1'."));
    // The pass goes on after the missing control: 100 + (1100 - 1000) = 200.
    EXPECT_EQ(solo->width(), 200);
}

namespace {
// Passes each resize event on to its own manager. Events may arrive before the manager is
// initialised; with nothing registered Resize does nothing.
class VentanaAdaptable : public QWidget {
public:
    clsManejadorControles manejador;

protected:
    void resizeEvent(QResizeEvent*) override { manejador.Resize(*this); }
};
} // namespace

TEST_F(Manejador, SigueUnaVentanaDeVerdad) {
    VentanaAdaptable v;
    v.resize(400, 300);
    auto* lista = Control<QFrame>(v, u"lvwLista"_qs, QRect(10, 10, 380, 240));
    auto* boton = Control<QPushButton>(v, u"cmdAceptar"_qs, QRect(300, 260, 90, 30));
    v.show();
    // Qt holds back the resize event of a hidden widget until it is shown. Waiting here lets that
    // event pass before the reference size is taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.manejador.InicializarFormularioNormal(v);
    v.manejador.AsignarControlAdaptable(*lista, true, true, false, false, 1, 1);
    v.manejador.AsignarControlAdaptable(*boton, false, false, true, true, 1, 1);
    // Grows by 100 and 50, so the list goes from 380 x 240 to 480 x 290 and the button moves from
    // (300, 260) to (400, 310) at its old size.
    v.resize(500, 350);
    // The window's own resize event drives the manager.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista->size() == QSize(480, 290); }));
    // Repeats the awaited condition so that a failure prints the real size, which the wait alone
    // cannot show.
    EXPECT_EQ(lista->size(), QSize(480, 290));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boton->geometry() == QRect(400, 310, 90, 30); }));
    EXPECT_EQ(boton->geometry(), QRect(400, 310, 90, 30));
}

namespace {
// A window whose controls keep their values.
struct VentanaConMemoria {
    // Registration order matters to the tests, as saving follows it and stops at a control that is
    // gone. The children belong to the window; the pointers only refer to them.
    VentanaConMemoria() {
        v.resize(400, 300);
        texto = Control<QLineEdit>(v, u"txtTexto"_qs);
        marcado = Control<QCheckBox>(v, u"chkMarcado"_qs);
        lista = Control<QComboBox>(v, u"cboLista"_qs);
        lista->addItems({u"Uno"_qs, u"Dos"_qs, u"Tres"_qs});
        numero = Control<QSpinBox>(v, u"spnNumero"_qs);
        numero->setRange(0, 100);
        marco = Control<QFrame>(v, u"fraMarco"_qs);
        m.InicializarFormularioNormal(v);
        // The arguments after the control are section, key and default. The blanks around section
        // and key are dropped: a later test reads the saved value back under "Busqueda" and
        // "Texto".
        m.AsignarControlConMemoria(*texto, u" Busqueda "_qs, u" Texto "_qs, u"def"_qs);
        m.AsignarControlConMemoria(*marcado, u"Busqueda"_qs, u"Marcado"_qs, u"0"_qs);
        m.AsignarControlConMemoria(*lista, u"Busqueda"_qs, u"Lista"_qs, u"Uno"_qs);
        m.AsignarControlConMemoria(*numero, u"Busqueda"_qs, u"Numero"_qs, u"7"_qs);
        m.AsignarControlConMemoria(*marco, u"Marco"_qs, u"Sin valor"_qs, u"defecto marco"_qs);
    }
    QWidget v;
    QLineEdit* texto;
    QCheckBox* marcado;
    QComboBox* lista;
    QSpinBox* numero;
    QFrame* marco;
    // Declared after the window, so it is destroyed first, while the registered controls still
    // exist.
    clsManejadorControles m;
};

// Gives each test its own copy of the INI file in a temporary folder, so that saving cannot alter
// the test data. The folder name contains a blank, which the paths have to survive.
class Memoria : public Manejador {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        fichero = tmp.path() + u"/Mis Ajustes/ZJ.INI"_qs;
        ASSERT_TRUE(QDir().mkpath(tmp.path() + u"/Mis Ajustes"_qs));
        ASSERT_TRUE(ZJTest::EscribirBytes(fichero, ZJTest::LeerBytes(Datos("controles_entrada.ini"))));
    }
    QTemporaryDir tmp;
    QString fichero;
};
} // namespace

TEST_F(Memoria, CargaGuardaYVuelveACargar) {
    VentanaConMemoria w;
    w.m.CargarControlesConMemoria(w.v, fichero);
    EXPECT_EQ(w.texto->text(), u"antiguo"_qs);
    EXPECT_FALSE(w.marcado->isChecked());
    // This value, the unchecked box and the 7 below equal the registered defaults; only the text
    // is sure to come from the file.
    EXPECT_EQ(w.lista->currentText(), u"Uno"_qs);
    EXPECT_EQ(w.numero->value(), 7);
    // The frame has no value to set: the load's box.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Cargar Controles con Memoria"_qs);

    w.texto->setText(QStringLiteral("Año €"));
    w.marcado->setChecked(true);
    w.lista->setCurrentIndex(1);
    w.numero->setValue(42);
    dialogos->cajas.clear();
    // The result is compared byte by byte with the expected file, so encoding, key order and line
    // ends count as well as values.
    w.m.GuardarControlesConMemoria(w.v, fichero);
    EXPECT_TRUE(dialogos->cajas.empty());
    // The frame's value cannot be read: its default is written.
    EXPECT_EQ(ZJTest::LeerBytes(fichero), ZJTest::LeerBytes(Datos("controles_esperado.ini")));

    // A second, freshly built window, so the values can only come from the file and not from what
    // the first widgets still hold.
    VentanaConMemoria otra;
    otra.m.CargarControlesConMemoria(otra.v, fichero);
    EXPECT_EQ(otra.texto->text(), QStringLiteral("Año €"));
    EXPECT_TRUE(otra.marcado->isChecked());
    EXPECT_EQ(otra.lista->currentText(), u"Dos"_qs);
    EXPECT_EQ(otra.numero->value(), 42);
}

TEST_F(Memoria, ValoresLargosConBlancosYArrays) {
    ASSERT_TRUE(
        Plataforma::booEscribirIni(fichero, u"Busqueda"_qs, u"Texto"_qs, u"   "_qs + QString(300, u'x')));
    ASSERT_TRUE(Plataforma::booEscribirIni(fichero, u"Campos"_qs, u"C1"_qs, u"  uno  "_qs));
    QWidget v;
    auto* texto = Control<QLineEdit>(v, u"txtTexto"_qs);
    // Leaves room for all 303 characters written above, so the widget is not what shortens the
    // text to 255.
    texto->setMaxLength(1000);
    auto* c0 = Control<QLineEdit>(v, u"txtCampo"_qs, QRect(), 0);
    auto* c1 = Control<QLineEdit>(v, u"txtCampo"_qs, QRect(), 1);
    m.InicializarFormularioNormal(v);
    m.AsignarControlConMemoria(*texto, u"Busqueda"_qs, u"Texto"_qs, u""_qs);
    m.AsignarControlConMemoria(*c0, u"Campos"_qs, u"C0"_qs, u" cero "_qs);
    m.AsignarControlConMemoria(*c1, u"Campos"_qs, u"C1"_qs, u""_qs);
    m.CargarControlesConMemoria(v, fichero);
    // The blanks go before the cut to 255: cutting first would keep 3 blanks and 252 letters, and
    // trimming would then leave only 252.
    EXPECT_EQ(texto->text(), QString(255, u'x')); // the blanks around the value are not part of it
    EXPECT_EQ(c0->text(), u"cero"_qs);
    EXPECT_EQ(c1->text(), u"uno"_qs);
    EXPECT_TRUE(dialogos->cajas.empty());

    // A missing file gives the defaults.
    m.CargarControlesConMemoria(v, tmp.path() + u"/no hay.ini"_qs);
    // The empty default replaces the text loaded before; a missing file does not leave the
    // controls as they were.
    EXPECT_EQ(texto->text(), QString());
    EXPECT_EQ(c1->text(), QString());
}

TEST_F(Memoria, GuardarSinPoderNoPierdeNada) {
    VentanaConMemoria w;
    const QByteArray antes = ZJTest::LeerBytes(fichero);
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner));
    w.m.GuardarControlesConMemoria(w.v, fichero);
    // One box for the whole pass, not one for each of the five controls.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Guardar Controles con Memoria"_qs);
    EXPECT_EQ(ZJTest::LeerBytes(fichero), antes);
    // Writing has to be possible again, or the second half would fail for the wrong reason.
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // A control that is gone ends the pass: those before it are saved, those after it not.
    delete w.lista;
    w.texto->setText(u"nuevo"_qs);
    w.numero->setValue(9);
    dialogos->cajas.clear();
    w.m.GuardarControlesConMemoria(w.v, fichero);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"cboLista"_qs))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_EQ(Plataforma::strLeerIni(fichero, u"Busqueda"_qs, u"Texto"_qs), u"nuevo"_qs);
    EXPECT_EQ(Plataforma::strLeerIni(fichero, u"Busqueda"_qs, u"Marcado"_qs), u"0"_qs);
    // The key is absent from the input file too, so the 7 seen in the loading test is the
    // registered default.
    EXPECT_FALSE(Plataforma::booExisteClave(fichero, u"Busqueda"_qs, u"Numero"_qs));
    // Hidden files are listed as well, so a temporary file left behind by either save would show
    // up here.
    EXPECT_EQ(QDir(tmp.path() + u"/Mis Ajustes"_qs).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"ZJ.INI"_qs});
}

TEST_F(Manejador, EstadosHabilitadosGuardadosYRecuperados) {
    QWidget v;
    auto* a = Control<QLineEdit>(v, u"txtA"_qs);
    auto* b = Control<QLineEdit>(v, u"txtB"_qs);
    b->setEnabled(false);
    auto* grupo = Control<QGroupBox>(v, u"fraGrupo"_qs, QRect(0, 0, 300, 200));
    auto* dentroOff = Control<QCheckBox>(*grupo, u"chkDentro"_qs);
    dentroOff->setEnabled(false);
    auto* dentroOn = Control<QSpinBox>(*grupo, u"spnDentro"_qs);
    auto* arr0 = Control<QLineEdit>(v, u"txtArr"_qs, QRect(), 0);
    auto* arr1 = Control<QLineEdit>(v, u"txtArr"_qs, QRect(), 1);
    arr0->setEnabled(false);
    grupo->setEnabled(false); // its children read as disabled, but keep their own state

    m.RecuperarEstadoControles(v); // nothing saved yet: nothing happens
    EXPECT_TRUE(a->isEnabled());
    m.GuardarEstadoControles(v);
    // Disables every control checked below, including those inside the group. Within the group the
    // check proves little, since a child of a disabled parent reads as disabled anyway.
    m.DeshabilitarControles(v);
    for (QWidget* w : std::initializer_list<QWidget*>{a, b, grupo, dentroOff, dentroOn, arr0, arr1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // Two rounds, because restoring must not use up the saved states.
    for (int vez = 0; vez < 2; ++vez) {
        m.RecuperarEstadoControles(v);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(grupo->isEnabled());
        EXPECT_FALSE(arr0->isEnabled());
        EXPECT_TRUE(arr1->isEnabled());
        // Enabling the group uncovers the children's own states. Had the manager saved what
        // isEnabled returned under the disabled group, the spin box would come back disabled.
        grupo->setEnabled(true);
        EXPECT_TRUE(dentroOn->isEnabled());
        EXPECT_FALSE(dentroOff->isEnabled());
        grupo->setEnabled(false);
        m.DeshabilitarControles(v);
    }
    EXPECT_TRUE(dialogos->cajas.empty());

    // A control that is gone: two boxes; the others are restored.
    delete b;
    // The loop ended with everything disabled, so the enabled controls checked below were really
    // restored by this call.
    m.RecuperarEstadoControles(v);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Restaurar Control"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTitulo, u"Restaurar Control"_qs);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(arr1->isEnabled());
}
