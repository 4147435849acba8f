/*
 * Checks the B_Controles functions that find a control, give it its caption, write and read its
 * value, and initialise it from its settings. The fixture gives each of its tests a fresh
 * VentanaPrueba and a script that records message boxes, and its helpers Buscar and Leer wrap the
 * two calls that answer through a reference. Failures surface as boxes rather than exceptions, so
 * tests usually end by comparing the recorded boxes with an exact list or with none. The boxes add
 * up from the start of a test, so adding a failing call in the middle changes the list expected at
 * the end.
 */
#include "ApoyoPantallas.h"
#include "B_Controles.h"
#include "clsControlesVentana.h"

#include <QTest>

using namespace ApoyoPantallas;
namespace BC = ZJ05_GESPAN::B_Controles;

namespace {

// dialogos is declared before v, so it is built first and destroyed last, and is in place for the
// window's whole life.
class Controles : public ::testing::Test {
protected:
    Plataforma::GuionDialogosActivo dialogos;
    VentanaPrueba v;

    QObject* Buscar(const char* szNombre, int32_t lngIndice, const char* szTipo = "TEXTBOX") {
        // Starts as a non-null value that must never be dereferenced. If a failed search returned
        // false but left c alone, the comparison below would catch it: failure has to set the
        // pointer to null.
        QObject* c = reinterpret_cast<QObject*>(1);
        const bool boo = BC::booAsignarControl(v, U(szNombre), lngIndice, U(szTipo), c);
        EXPECT_EQ(boo, c != nullptr);
        return c;
    }
    QString Leer(QObject& c, const char* szTipo) {
        // A marker that no control holds, so an expected "" proves that the call really wrote an
        // empty text.
        QString s = "sin leer";
        BC::strRecuperarValorControl(c, U(szTipo), s);
        return s;
    }
};

} // namespace

TEST_F(Controles, BusquedaPorNombreIndiceYVentana) {
    // A single control only without an index; a member of an array only with its own.
    EXPECT_EQ(Buscar("txtNombre", -1), v.txtNombre);
    // Any negative index means "no index", not just -1, and the name is matched whatever its case.
    EXPECT_EQ(Buscar("TXTNOMBRE", -5), v.txtNombre);
    EXPECT_EQ(Buscar("Txt", 3), v.Txt[3]);
    EXPECT_EQ(Buscar("txt", 0), v.Txt[0]);
    // The same type code has to find both an action and a menu, which are different Qt classes.
    EXPECT_EQ(Buscar("mnuSalir", -1, "MENU"), v.mnuSalir);
    EXPECT_EQ(Buscar("mnuArchivo", -1, "MENU"), v.mnuArchivo);
    // For "FORM" the answer is the window itself; the name and the index play no part.
    EXPECT_EQ(Buscar("loquesea", 7, "FORM"), &v);
    EXPECT_TRUE(dialogos->cajas.empty());

    // txtNombre has no "Index" property, so index 0 does not match it, just as "Txt" without an
    // index matches none of its eight members.
    EXPECT_EQ(Buscar("txtNombre", 0), nullptr);
    EXPECT_EQ(Buscar("Txt", -1), nullptr);
    EXPECT_EQ(Buscar("Txt", 9), nullptr);
    EXPECT_EQ(Buscar("txtNoEsta", -1), nullptr);
    // "FORM" is compared exactly.
    EXPECT_EQ(Buscar("F_PRUEBA", -1, "form"), nullptr);
    // One box for each of the five failed searches, in call order. The index is mentioned when it
    // is 0 or more and left out when it is negative.
    EXPECT_EQ(
        Cajas(dialogos.guion()),
        QStringList(
            {"Asignar control|No se encuentra el control 'txtNombre' de índice '0' en la ventana 'F_PRUEBA'.",
             "Asignar control|No se encuentra el control 'Txt' en la ventana 'F_PRUEBA'.",
             "Asignar control|No se encuentra el control 'Txt' de índice '9' en la ventana 'F_PRUEBA'.",
             "Asignar control|No se encuentra el control 'txtNoEsta' en la ventana 'F_PRUEBA'.",
             "Asignar control|No se encuentra el control 'F_PRUEBA' en la ventana 'F_PRUEBA'."}));
    for (const auto& c : dialogos->cajas)
        EXPECT_EQ(c.icono, Plataforma::IconoDialogo::Informacion);
}

TEST_F(Controles, LosControlesDeOtraVentanaNoSonDeEsta) {
    // Owned by v but a window in its own right because of the Qt::Dialog flag. The search must
    // skip its controls, yet still go down into containers such as fraDatos, so neither a plain
    // recursive search nor one limited to direct children would pass.
    auto* dialogo = new QWidget(&v, Qt::Dialog);
    Hijo<QLineEdit>(*dialogo, "txtDelDialogo");
    Hijo<QLineEdit>(*v.fraDatos, "txtDentroDelMarco");
    EXPECT_EQ(Buscar("txtDelDialogo", -1), nullptr);
    EXPECT_NE(Buscar("txtDentroDelMarco", -1), nullptr);
}

TEST_F(Controles, DescripcionesPorTipo) {
    // Values are set first, so that the later part can show that a description does not overwrite
    // them.
    v.txtNombre->setText("valor");
    v.Txt[0]->setText("caja");
    v.cboProvincia->setCurrentIndex(1);
    v.sinoResidente->setText("S");
    struct Caso {
        QObject* control;
        const char* szTipo;
    };
    // Here the type code is accepted in any case and with spaces around it, "FORM" apart, which is
    // given exactly. "MENU" appears twice because an action takes its caption as text and a menu
    // as title.
    const Caso conCaption[] = {
        {v.lblEstado, "LABEL"}, {v.chkActivo, "CHECK"}, {v.optResidente[1], " option "}, {v.cmd[1], "BOTON"},
        {v.fraDatos, "frame"},  {v.mnuSalir, "MENU"},   {v.mnuArchivo, "MENU"},          {&v, "FORM"}};
    // The code goes into the caption as written, so each expected text is distinct: " option "
    // gives "Izenburua", two spaces, "option" and a final space, which also shows that captions
    // are not trimmed.
    for (const Caso& c : conCaption)
        BC::AsignarDescripcionControl(*c.control, U(c.szTipo), U("Izenburua ") + U(c.szTipo));
    EXPECT_EQ(v.lblEstado->text(), "Izenburua LABEL");
    EXPECT_EQ(v.chkActivo->text(), "Izenburua CHECK");
    EXPECT_EQ(v.optResidente[1]->text(), "Izenburua  option ");
    EXPECT_EQ(v.cmd[1]->text(), "Izenburua BOTON");
    EXPECT_EQ(v.fraDatos->title(), "Izenburua frame");
    EXPECT_EQ(v.mnuSalir->text(), "Izenburua MENU");
    EXPECT_EQ(v.mnuArchivo->title(), "Izenburua MENU");
    EXPECT_EQ(v.windowTitle(), "Izenburua FORM");

    // Controls that show values keep them.
    BC::AsignarDescripcionControl(*v.txtNombre, "TEXTBOX", "Nombre");
    BC::AsignarDescripcionControl(*v.Txt[0], "CUSTOM_TEXTBOX", "Nombre");
    BC::AsignarDescripcionControl(*v.sinoResidente, "CUSTOM_SINO", "Nombre");
    BC::AsignarDescripcionControl(*v.cboProvincia, "COMBO", "Provincia");
    EXPECT_EQ(v.txtNombre->text(), "valor");
    EXPECT_EQ(v.Txt[0]->text(), "caja");
    EXPECT_EQ(v.sinoResidente->text(), "S");
    EXPECT_EQ(v.cboProvincia->currentIndex(), 1);
    EXPECT_EQ(v.cboProvincia->itemText(1), "Gipuzkoa");
    EXPECT_TRUE(dialogos->cajas.empty());

    // A misspelt code is named as stored; a caption on a control without one is the control's failure.
    BC::AsignarDescripcionControl(*v.lblEstado, " LABLE", "otro");
    BC::AsignarDescripcionControl(*v.txtNombre, "LABEL", "otro");
    // Neither failed call changes its control. The titles below tell the two failures apart: an
    // unknown type code, and a known code on a control that lacks the property.
    EXPECT_EQ(v.lblEstado->text(), "Izenburua LABEL");
    EXPECT_EQ(v.txtNombre->text(), "valor");
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList(
                  {"Asignar Descripcion|No se encuentra el tipo de control ' LABLE' del control 'lblEstado'",
                   "Control: Asignar Descripción|El control 'txtNombre' no admite la propiedad 'Caption'."}));
}

TEST_F(Controles, TextosLeidosYEscritos) {
    // szMostrado is the raw text in the widget after writing, szLeido what the module gives back.
    struct Caso {
        QObject* control;
        const char* szTipo;
        const char* szEscrito;
        const char* szMostrado;
        const char* szLeido;
    };
    // The cases run in order on the same controls, so writing "" also has to clear the "x" left by
    // the case before it.
    const Caso casos[] = {
        // A text box takes the text as it comes and gives it trimmed.
        {v.txtNombre, "TEXTBOX", "  Ana Pérez  ", "  Ana Pérez  ", "Ana Pérez"},
        {v.txtNombre, " textbox", "x", "x", "x"},
        {v.txtNombre, "TEXTBOX", "", "", ""},
        // The formatted box trims for itself.
        {v.Txt[2], "CUSTOM_TEXTBOX", "  12,50 ", "12,50", "12,50"},
        {v.sinoResidente, "CUSTOM_SINO", " s ", "S", "S"},
        {v.sinoResidente, "CUSTOM_SINO", "N", "N", "N"},
        {v.lblEstado, "LABEL", " Alta ", " Alta ", "Alta"},
        {v.lblEstado, "label", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szTipo) + " <- " + c.szEscrito);
        BC::AsignarValorControl(*c.control, U(c.szTipo), U(c.szEscrito));
        // Read straight from Qt and not through the module, so that a mistake in writing cannot be
        // hidden by a matching one in reading. Both custom boxes are line edits, so the first cast
        // covers them too.
        QString strMostrado;
        if (auto* l = qobject_cast<QLineEdit*>(c.control)) strMostrado = l->text();
        if (auto* l = qobject_cast<QLabel*>(c.control)) strMostrado = l->text();
        EXPECT_EQ(strMostrado, U(c.szMostrado));
        EXPECT_EQ(Leer(*c.control, c.szTipo), U(c.szLeido));
    }
    // What the user typed is what is read.
    v.txtNombre->clear();
    QTest::keyClicks(v.txtNombre, " Mikel ");
    EXPECT_EQ(Leer(*v.txtNombre, "TEXTBOX"), "Mikel");
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Controles, CasillasYOpciones) {
    struct Caso {
        const char* szEscrito;
        Qt::CheckState casilla;
        bool booOpcion;
    };
    // The two kinds treat unknown text in opposite ways: a check box is ticked by "S" alone, while
    // an option is cleared by "N" alone. So "" and "X" leave the box unticked and the option
    // selected. The "N" case follows an "S", so there is a selection to clear.
    const Caso casos[] = {{"S", Qt::Checked, true},    {" s ", Qt::Checked, true},
                          {"N", Qt::Unchecked, false}, {"n", Qt::Unchecked, false},
                          {"", Qt::Unchecked, true},   {"X", Qt::Unchecked, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szEscrito);
        BC::AsignarValorControl(*v.chkActivo, "CHECK", U(c.szEscrito));
        BC::AsignarValorControl(*v.optResidente[0], "OPTION", U(c.szEscrito));
        EXPECT_EQ(v.chkActivo->checkState(), c.casilla);
        // Clearing the selected option leaves none selected, as the system's option buttons did.
        EXPECT_EQ(v.optResidente[0]->isChecked(), c.booOpcion);
        EXPECT_EQ(Leer(*v.chkActivo, "CHECK"), c.casilla == Qt::Checked ? "S" : "N");
        EXPECT_EQ(Leer(*v.optResidente[0], "OPTION"), c.booOpcion ? "S" : "N");
    }
    // Qt refuses to uncheck the selected button of an exclusive group, so clearing it needs the
    // exclusivity lifted for a moment. These lines check that both kinds are on again afterwards.
    EXPECT_TRUE(v.grupo.exclusive());
    EXPECT_TRUE(v.optResidente[0]->autoExclusive());

    // Selecting one option clears the other of its group.
    BC::AsignarValorControl(*v.optResidente[1], "OPTION", "S");
    BC::AsignarValorControl(*v.optResidente[0], "OPTION", "S");
    EXPECT_EQ(Leer(*v.optResidente[1], "OPTION"), "N");

    // A greyed box reads as no; a click ticks it.
    v.show();
    // The click below needs a window that is really on screen; if it does not appear, the test
    // stops here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.chkActivo->setTristate(true);
    v.chkActivo->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(Leer(*v.chkActivo, "CHECK"), "N");
    // Must be off before the click: with three states, a click on an unticked box goes to the
    // greyed state, which reads as "N".
    v.chkActivo->setTristate(false);
    v.chkActivo->setCheckState(Qt::Unchecked);
    // Aims near the left edge at mid height, where the tick square is, because the empty area to
    // its right need not react.
    QTest::mouseClick(v.chkActivo, Qt::LeftButton, {}, QPoint(6, v.chkActivo->height() / 2));
    EXPECT_EQ(Leer(*v.chkActivo, "check"), "S");
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Controles, ListasPorCodigo) {
    // Codes 3, 7, 7, 20: the first item of the code is chosen.
    BC::AsignarValorControl(*v.cboProvincia, "COMBO", "7");
    // Code 3 is item 0, code 7 items 1 and 2, and code 20 item 3. Reading gives back the code
    // stored with the item, not the province shown.
    EXPECT_EQ(v.cboProvincia->currentIndex(), 1);
    EXPECT_EQ(Leer(*v.cboProvincia, "COMBO"), "7");
    // No item of the code, an empty or a non-numeric text: the selection stays.
    for (const char* sz : {"9", "", "  ", "siete", "7a"}) {
        BC::AsignarValorControl(*v.cboProvincia, "COMBO", U(sz));
        EXPECT_EQ(v.cboProvincia->currentIndex(), 1) << sz;
    }
    BC::AsignarValorControl(*v.cboProvincia, " combo ", " 20 ");
    // Spaces around the type code and around the number are both ignored.
    EXPECT_EQ(v.cboProvincia->currentIndex(), 3);
    // A number is taken as a 16-bit whole number, halves to even.
    BC::AsignarValorControl(*v.cboProvincia, "COMBO", "2.5");
    // 2.5 becomes 2, a code no item has, so the selection stays on item 3; rounded up to 3 it
    // would have moved to item 0. Next, 3.4 becomes 3 and does select item 0.
    EXPECT_EQ(v.cboProvincia->currentIndex(), 3);
    BC::AsignarValorControl(*v.cboProvincia, "COMBO", "3.4");
    EXPECT_EQ(v.cboProvincia->currentIndex(), 0);
    EXPECT_TRUE(dialogos->cajas.empty());

    // 40000 is above 32767, the largest 16-bit value, so the conversion fails with a box and the
    // selection stays where it was.
    BC::AsignarValorControl(*v.cboProvincia, "COMBO", "40000");
    EXPECT_EQ(v.cboProvincia->currentIndex(), 0);
    // ASSERT, because the next lines read the first box and must not run if there is none.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "Control: Asignar Valor");
    EXPECT_TRUE(dialogos->cajas[0].strTexto.startsWith("Desbordamiento"));

    // Nothing selected reads as empty; the user's choice reads as its code.
    v.cboProvincia->setCurrentIndex(-1);
    EXPECT_EQ(Leer(*v.cboProvincia, "COMBO"), "");
    v.cboProvincia->setFocus();
    v.cboProvincia->setCurrentIndex(0);
    // One step down from item 0 reaches item 1, whose code is 7.
    QTest::keyClick(v.cboProvincia, Qt::Key_Down);
    EXPECT_EQ(v.cboProvincia->currentIndex(), 1);
    EXPECT_EQ(Leer(*v.cboProvincia, "COMBO"), "7");
}

TEST_F(Controles, TiposSinValorOControlesEquivocados) {
    // Types without a value read as empty and also raise a box, so a caller cannot tell them from
    // an empty control by the text alone.
    EXPECT_EQ(Leer(v, "FORM"), "");
    EXPECT_EQ(Leer(*v.cmd[0], "BOTON"), "");
    v.cmd[0]->setText("Aceptar");
    BC::AsignarValorControl(*v.cmd[0], "BOTON", "S");
    BC::AsignarValorControl(*v.fraDatos, "frame", "S");
    EXPECT_EQ(v.cmd[0]->text(), "Aceptar");
    // A check code on a text box: the failure is the box's.
    v.txtNombre->setText("sigue");
    EXPECT_EQ(Leer(*v.txtNombre, "CHECK"), "");
    BC::AsignarValorControl(*v.txtNombre, "CHECK", "S");
    EXPECT_EQ(v.txtNombre->text(), "sigue");
    // In call order. The first four are about the type code, quoted as it was given ("frame" stays
    // in lower case); the last two come from a code that is valid but does not suit the control,
    // and their titles begin with "Control:".
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList({"Recuperar Valor|Tipo de control no tratable: 'FORM'",
                           "Recuperar Valor|Tipo de control no tratable: 'BOTON'",
                           "Asignar Valor|Tipo de control no tratable: 'BOTON'",
                           "Asignar Valor|Tipo de control no tratable: 'frame'",
                           "Control: Recuperar valor|El control 'txtNombre' no admite la propiedad 'Value'.",
                           "Control: Asignar Valor|El control 'txtNombre' no admite la propiedad 'Value'."}));
}

namespace {

void Inicializar(QObject& c, const char* szTipo, const char* szAlineacion, int32_t lngLongitud,
                 const char* szAyuda) {
    // The fixed arguments mix true and false and use different numbers, so that options passed in
    // the wrong place are likely to show in the recorded list: no sign, capitals, 2 decimals, 11
    // digits at most, letters and digits but no spaces.
    BC::InicializarControl(c, U(szTipo), U(szAlineacion), "NUMERO", false, true, lngLongitud, U(szAyuda), 2,
                           11, false, true, true, false, "-/", "Ñ");
}

} // namespace

TEST_F(Controles, InicializacionDeCadaTipo) {
    // The alignment code is accepted in any case and with spaces around it.
    Inicializar(*v.txtNombre, "TEXTBOX", " der ", 40, "Nombre o razón social");
    EXPECT_EQ(v.txtNombre->maxLength(), 40);
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(v.txtNombre->toolTip(), "Nombre o razón social");
    // Length 0 is no limit; anything but "DER" or "CEN" is left.
    Inicializar(*v.txtNombre, "TEXTBOX", "IZQ", 0, "");
    // 32767 is QLineEdit's own default maximum. The alignment was right and is now left, so an
    // unknown code resets it rather than leaving it as it was.
    EXPECT_EQ(v.txtNombre->maxLength(), 32767);
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // More than the 40 characters allowed by the first call, which shows that the old limit is
    // gone.
    QTest::keyClicks(v.txtNombre, QString(100, u'a'));
    EXPECT_EQ(v.txtNombre->text().size(), 100);
    // The code is compared exactly here: a lower-case code gets only the tool tip.
    Inicializar(*v.txtNombre, "textbox", "CEN", 3, "Ayuda");
    // Length 3 and "CEN" were ignored and the tool tip was not. The functions that write and read
    // values do accept " textbox", so the two rules must not be mixed up.
    EXPECT_EQ(v.txtNombre->maxLength(), 32767);
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(v.txtNombre->toolTip(), "Ayuda");
    Inicializar(*v.txtNombre, "TEXTBOX", "CEN", 3, "Ayuda");
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    v.txtNombre->clear();
    QTest::keyClicks(v.txtNombre, "abcdef");
    EXPECT_EQ(v.txtNombre->text(), "abc");
    // The length limits typing, never a value the program shows: "1.234.567" in a field of 8.
    BC::AsignarValorControl(*v.txtNombre, "TEXTBOX", "1.234.567");
    // Nine characters fit although the limit is 3 at this point.
    EXPECT_EQ(Leer(*v.txtNombre, "TEXTBOX"), "1.234.567");
    BC::AsignarValorControl(*v.txtNombre, "TEXTBOX", "ab");
    v.txtNombre->end(false);
    // The limit must still be 3 after the program has written a longer value: "ab" takes the "x"
    // and refuses "y" and "z".
    QTest::keyClicks(v.txtNombre, "xyz");
    EXPECT_EQ(v.txtNombre->text(), "abx");
    // From a longer value the user may delete, where the cursor stands, but not lengthen it.
    BC::AsignarValorControl(*v.txtNombre, "TEXTBOX", "abcdef");
    // Traced with the limit at 3: Backspace after "ab" removes the "b" and leaves "acdef" with the
    // cursor at 1; "z" is refused because five characters are already too many; three Deletes take
    // "c", "d" and "e", leaving "af"; then the first "z" fits and the second does not.
    v.txtNombre->setCursorPosition(2);
    QTest::keyClick(v.txtNombre, Qt::Key_Backspace);
    EXPECT_EQ(v.txtNombre->text(), "acdef");
    EXPECT_EQ(v.txtNombre->cursorPosition(), 1);
    QTest::keyClicks(v.txtNombre, "z");
    EXPECT_EQ(v.txtNombre->text(), "acdef");
    QTest::keyClick(v.txtNombre, Qt::Key_Delete);
    QTest::keyClick(v.txtNombre, Qt::Key_Delete);
    QTest::keyClick(v.txtNombre, Qt::Key_Delete);
    EXPECT_EQ(v.txtNombre->text(), "af");
    QTest::keyClicks(v.txtNombre, "zz");
    EXPECT_EQ(v.txtNombre->text(), "azf");
    // The same for a box whose length was set by its window.
    auto* txtCorto = Hijo<QLineEdit>(v, "txtCorto");
    // Set directly on the widget and not by InicializarControl, so writing a value has to respect
    // a limit the module never set.
    txtCorto->setMaxLength(2);
    BC::AsignarValorControl(*txtCorto, "TEXTBOX", "larga");
    EXPECT_EQ(txtCorto->text(), "larga");
    txtCorto->clear();
    QTest::keyClicks(txtCorto, "abc");
    EXPECT_EQ(txtCorto->text(), "ab");

    Inicializar(*v.Txt[1], "CUSTOM_TEXTBOX", "CEN", 12, "Importe de las retenciones");
    // Checks the order as well as the values, so moving a step in InicializarControl breaks this
    // list. The alignment arrives as a number, 2 for "CEN".
    EXPECT_EQ(v.Txt[1]->lstAjustes,
              QStringList({"lngMaxLength=12", "strFormato=NUMERO", "booSigno=0", "booMayusculas=1",
                           "lngDecimales=2", "lngNumeroMaximoDigitos=11",
                           "strToolTipText=Importe de las retenciones", "intAlineacion=2",
                           "booCualquierCaracter=0", "booAlfabeticos=1", "booDigitos=1", "booEspacios=0",
                           "strOtrosCaracteres=-/", "strProhibidos=Ñ"}));
    Inicializar(*v.sinoResidente, "CUSTOM_SINO", "DER", 1, "Residente");
    EXPECT_EQ(v.sinoResidente->strToolTip, "Residente");
    // Empty because CajaSiNo keeps the text in its own field: the tool tip went through the
    // control's interface and not through QWidget.
    EXPECT_EQ(v.sinoResidente->toolTip(), "");

    struct Caso {
        QWidget* control;
        const char* szTipo;
    };
    // Each control gets its own type code as tool tip, so a text that reached the wrong control
    // would show. "OTRO" stands for a code the module does not know, put on a box that would
    // otherwise record its options.
    const Caso conAyuda[] = {{v.cboProvincia, "COMBO"}, {v.lblEstado, "LABEL"},
                             {v.chkActivo, "CHECK"},    {v.optResidente[0], "OPTION"},
                             {v.cmd[0], "BOTON"},       {v.fraDatos, "FRAME"},
                             {v.Txt[4], "OTRO"}};
    for (const Caso& c : conAyuda) {
        Inicializar(*c.control, c.szTipo, "DER", 5, c.szTipo);
        EXPECT_EQ(c.control->toolTip(), U(c.szTipo));
    }
    // Only the tool tip reaches a control of another code.
    EXPECT_TRUE(v.Txt[4]->lstAjustes.isEmpty());
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Controles, InicializacionDeLoQueNoTieneLaPropiedad) {
    // Neither the window nor a menu entry has a tool tip of its own.
    Inicializar(v, "FORM", "", 0, "Ventana");
    Inicializar(*v.mnuSalir, "MENU", "", 0, "Salir");
    // A plain text box bound as a formatted one: each step fails and the next one runs.
    Inicializar(*v.txtNombre, "CUSTOM_TEXTBOX", "DER", 7, "Nombre");
    // The length of 7 asked for did not reach the box, not even through Qt's own property.
    EXPECT_EQ(v.txtNombre->maxLength(), 32767);
    // Five boxes for the formatted type, although it sets fourteen options: they go in five steps,
    // and the first option that fails ends its step. The format step, for example, stops at
    // strFormato and does not reach booSigno, yet the tool tip step still runs.
    EXPECT_EQ(
        Cajas(dialogos.guion()),
        QStringList(
            {"Inicializar Control|El control 'F_PRUEBA' no admite la propiedad 'ToolTipText'.",
             "Inicializar Control|El control 'mnuSalir' no admite la propiedad 'ToolTipText'.",
             "Inicializar Control|El control 'txtNombre' no admite la propiedad 'lngMaxLength'.",
             "Inicializar Control|El control 'txtNombre' no admite la propiedad 'strFormato'.",
             "Inicializar Control|El control 'txtNombre' no admite la propiedad 'strToolTipText'.",
             "Inicializar Control|El control 'txtNombre' no admite la propiedad 'intAlineacion'.",
             "Inicializar Control|El control 'txtNombre' no admite la propiedad 'booCualquierCaracter'."}));
}

// A plain TEST: the function turns text into a number and needs neither window nor message script.
TEST(CodigoAlineacion, DeLaColumnaAlineacion) {
    // The whole code has to match once trimmed, in any case, so "DERECHA" and "D" count as unknown
    // and give 0, the same as "IZQ" and the empty text.
    const std::pair<const char*, int16_t> casos[] = {{"DER", 1}, {" der ", 1}, {"CEN", 2},     {"cen", 2},
                                                     {"IZQ", 0}, {"", 0},      {"DERECHA", 0}, {"D", 0}};
    for (const auto& [sz, n] : casos)
        EXPECT_EQ(BC::intCodigoAlineacion(U(sz)), n) << sz;
}
