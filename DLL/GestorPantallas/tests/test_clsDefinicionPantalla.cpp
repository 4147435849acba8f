// Captions of a screen applied to a window: every control type, both languages, bad rows.
#include "ApoyoPantallas.h"
#include "clsDefinicionPantalla.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>

using namespace ApoyoPantallas;
using ZJ05_GESPAN::clsDefinicionPantalla;

namespace {

// Adds one definition row of six unkeyed values in fixed order: screen, control, index, Spanish
// caption, Basque caption, type. The screen cell is F_PRUEBA even for the test whose strPantalla
// is "MDI"; captions still land there, so that cell doesn't decide whether a row applies.
void Fila(clsDefinicionPantalla& d, const char* control, const char* indice, const char* cas, const char* eus,
          const char* tipo) {
    auto f = Coleccion::Nueva();
    for (const char* s : {"F_PRUEBA", control, indice, cas, eus, tipo})
        f->booAgregar(Variante(U(s)));
    d.Controles.booAgregar(Variante(f));
}

// Rows for both kinds of outcome: types that take a caption, and TEXTBOX and COMBO, whose
// "no"/"ez" must not reach the control. The type " check " carries blanks and lower case to show
// that the type is matched after trimming and without regard to case.
clsDefinicionPantalla DefinicionCompleta() {
    clsDefinicionPantalla d;
    d.strPantalla = "F_PRUEBA";
    Fila(d, "F_PRUEBA", "-1", "Ventana", "Leihoa", "FORM");
    Fila(d, "lblEstado", "-1", "Estado", "Egoera", "LABEL");
    Fila(d, "chkActivo", "-1", "Activo", "Aktibo", " check ");
    Fila(d, "optResidente", "1", "No residente", "Ez egoiliarra", "OPTION");
    Fila(d, "cmd", "", "&Aceptar", "&Onartu", "BOTON"); // empty index: member 0
    Fila(d, "fraDatos", "-1", "Datos", "Datuak", "FRAME");
    Fila(d, "mnuArchivo", "-1", "&Archivo", "&Fitxategia", "MENU");
    Fila(d, "mnuSalir", "-1", "&Salir", "&Irten", "MENU");
    Fila(d, "txtNombre", "-1", "no", "ez", "TEXTBOX");
    Fila(d, "cboProvincia", "-1", "no", "ez", "COMBO");
    return d;
}

} // namespace

// Basque is chosen by exactly "E"; lower-case "e", an empty language and an unknown letter give
// Spanish.
TEST(clsDefinicionPantalla, CaptionsEveryControlTypeInTheChosenLanguage) {
    struct Caso {
        const char* idioma;
        bool euskera;
    };
    for (const Caso c : {Caso{"E", true}, Caso{"C", false}, Caso{"e", false}, Caso{"", false}, Caso{"X", false}}) {
        SCOPED_TRACE(c.idioma);
        // A fresh recorder and window per language, so that a caption or a message left by one
        // pass can't satisfy the checks of the next.
        Plataforma::GuionDialogosActivo guion;
        VentanaPrueba v;
        v.txtNombre->setText("valor");
        clsDefinicionPantalla d = DefinicionCompleta();
        // The result is false even though the rows apply without a message, so success is judged
        // by the recorded boxes and not by the return value.
        EXPECT_FALSE(d.booInicializarPantalla(v, U(c.idioma), false));
        EXPECT_TRUE(guion->cajas.empty()) << Cajas(guion.guion()).join('\n').toStdString();
        EXPECT_EQ(v.windowTitle(), c.euskera ? "Leihoa" : "Ventana");
        EXPECT_EQ(v.lblEstado->text(), c.euskera ? "Egoera" : "Estado");
        EXPECT_EQ(v.chkActivo->text(), c.euskera ? "Aktibo" : "Activo");
        EXPECT_EQ(v.optResidente[1]->text(), c.euskera ? "Ez egoiliarra" : "No residente");
        // The row named index 1, so member 0 of the same control array stays blank.
        EXPECT_EQ(v.optResidente[0]->text(), "");
        EXPECT_EQ(v.cmd[0]->text(), c.euskera ? "&Onartu" : "&Aceptar");
        EXPECT_EQ(v.fraDatos->title(), c.euskera ? "Datuak" : "Datos");
        EXPECT_EQ(v.mnuArchivo->title(), c.euskera ? "&Fitxategia" : "&Archivo");
        EXPECT_EQ(v.mnuSalir->text(), c.euskera ? "&Irten" : "&Salir");
        EXPECT_EQ(v.txtNombre->text(), "valor");
        EXPECT_EQ(v.cboProvincia->currentIndex(), -1);
    }
}

// An unknown type and a missing control each give one box, in row order, and the third row still
// captions its check box.
TEST(clsDefinicionPantalla, BadRowsAreShownAndTheNextRowsStillApply) {
    Plataforma::GuionDialogosActivo guion;
    VentanaPrueba v;
    clsDefinicionPantalla d;
    d.strPantalla = "F_PRUEBA";
    Fila(d, "lblEstado", "-1", "Uno", "Bat", "ETIQUETA");
    Fila(d, "lblFalta", "-1", "Dos", "Bi", "LABEL");
    Fila(d, "chkActivo", "-1", "Tres", "Hiru", "CHECK");
    d.booInicializarPantalla(v, "C", false);
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Asignar Descripcion");
    EXPECT_EQ(guion->cajas[0].strTexto, "No se encuentra el tipo de control 'ETIQUETA' del control 'lblEstado'");
    EXPECT_EQ(guion->cajas[1].strTitulo, "Asignar control");
    // This label exists, so it is the unknown type alone that keeps "Uno" from reaching it.
    EXPECT_EQ(v.lblEstado->text(), "");
    EXPECT_EQ(v.chkActivo->text(), "Tres");
}

// The index is the leading number of the trimmed cell: "3abc" gives 3, and text with no number
// gives 0, the same as an empty cell. -1 comes through unchanged; rows use it for a control that
// is not a member of an array.
TEST(clsDefinicionPantalla, IndexOfARow) {
    EXPECT_EQ(clsDefinicionPantalla::lngIndiceFila(""), 0);
    EXPECT_EQ(clsDefinicionPantalla::lngIndiceFila("-1"), -1);
    EXPECT_EQ(clsDefinicionPantalla::lngIndiceFila(" 12 "), 12);
    EXPECT_EQ(clsDefinicionPantalla::lngIndiceFila("3abc"), 3);
    EXPECT_EQ(clsDefinicionPantalla::lngIndiceFila("abc"), 0);
}

TEST(clsDefinicionPantalla, CentringWithoutRowsOnlyMovesTheWindow) {
    Plataforma::GuionDialogosActivo guion;
    QWidget w;
    w.setWindowTitle("Igual");
    w.resize(200, 100);
    clsDefinicionPantalla d;
    d.booInicializarPantalla(w, "C", true);
    const QRect r = w.screen()->geometry();
    // Centring uses the whole screen and the window with its frame: on a screen 1920 wide starting
    // at x 0, a frame 200 wide lands at (1920 - 200) / 2 = 860.
    EXPECT_EQ(w.x(), r.x() + (r.width() - w.frameGeometry().width()) / 2);
    EXPECT_EQ(w.y(), r.y() + (r.height() - w.frameGeometry().height()) / 2);
    EXPECT_EQ(w.windowTitle(), "Igual");
    EXPECT_TRUE(guion->cajas.empty());
}

// A frame window captions its own controls, never those of the child windows open in its area,
// even where a child's control bears the same name and comes first among the frame's widgets.
TEST(clsDefinicionPantalla, AFrameWindowCaptionsOnlyItsOwnControls) {
    Plataforma::GuionDialogosActivo guion;
    QWidget marco;
    marco.setObjectName("MDI");
    auto* l = new QVBoxLayout(&marco);
    auto* area = new QMdiArea(&marco);
    l->addWidget(area);
    auto* hija = new QWidget;
    hija->setObjectName("F_HIJA");
    auto* lblHija = new QLabel("de la hija", hija);
    lblHija->setObjectName("lblEstado");
    auto* fraHija = new QGroupBox("marco de la hija", hija);
    fraHija->setObjectName("fraDatos");
    // addSubWindow wraps hija in a subwindow and makes it a descendant of marco, so a plain
    // recursive search from marco reaches the child's controls too.
    area->addSubWindow(hija)->show();
    auto* lblPropia = new QLabel(&marco);
    lblPropia->setObjectName("lblEstado");
    l->addWidget(lblPropia);
    marco.show();
    // Guards the premise: if the frame's own label came first, taking the first match would pass
    // this test without proving anything.
    ASSERT_EQ(marco.findChildren<QLabel*>("lblEstado").first(), lblHija) << "the child's comes first";

    clsDefinicionPantalla d;
    d.strPantalla = "MDI";
    Fila(d, "lblEstado", "-1", "Estado", "Egoera", "LABEL");
    Fila(d, "fraDatos", "-1", "Datos", "Datuak", "FRAME");
    d.booInicializarPantalla(marco, "E", false);
    EXPECT_EQ(lblPropia->text(), "Egoera");
    EXPECT_EQ(lblHija->text(), "de la hija");
    EXPECT_EQ(fraHija->title(), "marco de la hija");
    // The frame has no fraDatos of its own: reported, not taken from the child.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Asignar control");

    // The child window, captioned itself, finds its own controls.
    guion->cajas.clear();
    // The same definition, still named "MDI", is applied to a window named F_HIJA: the window
    // passed in decides where controls are looked up.
    d.booInicializarPantalla(*hija, "C", false);
    EXPECT_EQ(lblHija->text(), "Estado");
    EXPECT_EQ(fraHija->title(), "Datos");
    EXPECT_EQ(lblPropia->text(), "Egoera");
    EXPECT_TRUE(guion->cajas.empty());
}
