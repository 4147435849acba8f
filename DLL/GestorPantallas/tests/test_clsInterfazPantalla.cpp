/*
 * Checks the transfer between object records and the controls of a window, driven by a table of
 * bindings. A binding row says which control shows which property; once the rows are in
 * interfaz.Controles, booPAN_INI prepares the controls, booMEM_PAN writes record values into them
 * and booPAN_MEM reads them back, while strMEM_GRID and MEM_LIST build texts from the records
 * without a window. The transfer tests share a fixture with the records, the formats and the
 * window. Problems surface as dialogs collected in dialogos->cajas, so a test empties that list
 * between steps to count only what the next call reports.
 */
#include "ApoyoPantallas.h"
#include "clsInterfazPantalla.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace ApoyoPantallas;
using ZJ05_GESPAN::clsFormato;
using ZJ05_GESPAN::clsInterfazPantalla;
using ZJ05_GESPAN::strClaveCampoInterfaz;

namespace {

// One binding as plain text, in the column order that Vincular copies into a row after the screen
// name.
struct Vinculo {
    const char* szObjeto;
    const char* szPropiedad;
    const char* szControl;
    // Kept as text: "-1" stands for a control outside any array, while "3" together with the name
    // "Txt" reaches v.Txt[3].
    const char* szIndice;
    const char* szTipo;
    // Key of a loaded format. When it is empty the control takes only the length and decimals of
    // the property.
    const char* szFormato;
    // "DER" ends up as intAlineacion 1 and "CEN" as 2; an empty text gives 0.
    const char* szAlineacion;
};

// One control of every kind, bound to the withholder, and one bound to the submitter.
const Vinculo PANTALLA[] = {
    {"RETENEDOR", "NIF", "Txt", "0", "CUSTOM_TEXTBOX", "NIF", ""},
    {"RETENEDOR", "NOMBRE", "txtNombre", "-1", "TEXTBOX", "", ""},
    {"RETENEDOR", "PROVINCIA", "cboProvincia", "-1", "COMBO", "", ""},
    {"RETENEDOR", "IMPORTE", "Txt", "1", "CUSTOM_TEXTBOX", "IMPORTE", "DER"},
    {"RETENEDOR", "PORCENTAJE", "Txt", "2", "CUSTOM_TEXTBOX", "PORCENTAJE", "DER"},
    {"RETENEDOR", "PERCEPTORES", "Txt", "3", "CUSTOM_TEXTBOX", "ENTERO", "DER"},
    {"RETENEDOR", "FECHA", "Txt", "4", "CUSTOM_TEXTBOX", "FECHA", "CEN"},
    {"RETENEDOR", "CODIGO", "Txt", "5", "CUSTOM_TEXTBOX", "CODIGO5", ""},
    {"RETENEDOR", "HORA", "Txt", "6", "CUSTOM_TEXTBOX", "HORA", ""},
    {"RETENEDOR", "CLAVE", "Txt", "7", "CUSTOM_TEXTBOX", "CODIGO5", ""},
    {"RETENEDOR", "ACTIVO", "chkActivo", "-1", "CHECK", "", ""},
    {"RETENEDOR", "EXTRANJERO", "optResidente", "1", "OPTION", "", ""},
    {"RETENEDOR", "RESIDENTE", "sinoResidente", "-1", "CUSTOM_SINO", "", ""},
    {"RETENEDOR", "ESTADO", "lblEstado", "-1", "LABEL", "", ""},
    {"PRESENTADOR", "NOMBRE", "txtPresentador", "-1", "TEXTBOX", "TEXTO", ""},
};

// Gives each test its own records, formats, window and dialog list, but no bindings: a test adds
// those it needs with Vincular or VincularPantalla before it calls the interface.
class Transferencia : public ::testing::Test {
protected:
    // Members are built in the order written and destroyed in reverse, so the dialog list exists
    // before the objects below and outlives them.
    Plataforma::GuionDialogosActivo dialogos;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
    ProveedorFormatos formatos;
    clsInterfazPantalla interfaz;
    VentanaPrueba v;
    // Holds the two records under their object names through shared pointers. A write made by way
    // of valores is therefore visible in ret and pre, which the tests read directly.
    Coleccion valores;
    std::shared_ptr<Coleccion> ret = Coleccion::Nueva();
    std::shared_ptr<Coleccion> pre = Coleccion::Nueva();

    void SetUp() override {
        CargarDiccionario(objetos);
        CargarFormatos(formatos);
        interfaz.strPantalla = "F_PRUEBA";
        // The interface receives only the address of the formats; formatos is declared before it
        // and so lives longer.
        interfaz.GestorPantallas = &formatos;
        ASSERT_TRUE(objetos.booCrearObjeto("RETENEDOR", *ret));
        ASSERT_TRUE(objetos.booCrearObjeto("PRESENTADOR", *pre));
        valores.booAgregar(Variante(ret), "RETENEDOR");
        valores.booAgregar(Variante(pre), "PRESENTADOR");
        // The tests count dialogs from zero, so a message raised while loading must stop here
        // rather than be blamed on a transfer.
        ASSERT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();
    }

    void Vincular(const Vinculo& b) {
        auto fila = Coleccion::Nueva();
        // The row has no keys, so position is the only thing that tells its columns apart: screen,
        // object, property, control, index, type, format, alignment.
        for (const char* sz : {"F_PRUEBA", b.szObjeto, b.szPropiedad, b.szControl, b.szIndice, b.szTipo,
                               b.szFormato, b.szAlineacion})
            fila->booAgregar(Variante(U(sz)));
        // The key comes from object and property, for example RETENEDOR_NIF, and is what a later
        // lookup of the control depends on. A failed assertion here leaves only this helper; the
        // calling test runs on.
        ASSERT_TRUE(interfaz.Controles.booAgregar(Variante(fila),
                                                  strClaveCampoInterfaz(U(b.szObjeto), U(b.szPropiedad))));
    }
    void VincularPantalla() {
        for (const Vinculo& b : PANTALLA)
            Vincular(b);
    }
    void Asignar(const std::shared_ptr<Coleccion>& reg, const char* szObjeto, const char* szPropiedad,
                 const Variante& valor) {
        // Values enter through the object manager, which is given the object and property names,
        // and not straight into the record.
        ASSERT_TRUE(objetos.AsignarValor(U(szObjeto), U(szPropiedad), valor, *reg)) << szPropiedad;
    }
    // Fills the properties bound in PANTALLA with values whose screen text differs visibly from
    // the stored one where a format applies, such as 1234.5 against "1.234,50".
    void ValoresDePrueba() {
        Asignar(ret, "RETENEDOR", "NIF", Variante(QString("b12345678")));
        Asignar(ret, "RETENEDOR", "NOMBRE", Variante(U("Ana Pérez")));
        // The combo is matched on a number belonging to its entry and not on the position: 7
        // selects index 1, shown as Gipuzkoa.
        Asignar(ret, "RETENEDOR", "PROVINCIA", Variante(int32_t{7}));
        Asignar(ret, "RETENEDOR", "IMPORTE", Variante(M("1234.5")));
        Asignar(ret, "RETENEDOR", "PORCENTAJE", Variante(M("12.5")));
        Asignar(ret, "RETENEDOR", "PERCEPTORES", Variante(int32_t{1234567}));
        Asignar(ret, "RETENEDOR", "FECHA", Variante(QString("05-03-2005")));
        Asignar(ret, "RETENEDOR", "CODIGO", Variante(QString("00042")));
        Asignar(ret, "RETENEDOR", "HORA", Variante(QString("09:05:00")));
        // A number under the same format as the text in CODIGO: 42 has to be padded to "00042",
        // whereas CODIGO already holds its zeros.
        Asignar(ret, "RETENEDOR", "CLAVE", Variante(int32_t{42}));
        Asignar(ret, "RETENEDOR", "ACTIVO", Variante(true));
        Asignar(ret, "RETENEDOR", "EXTRANJERO", Variante(false));
        Asignar(ret, "RETENEDOR", "RESIDENTE", Variante(true));
        Asignar(ret, "RETENEDOR", "ESTADO", Variante(QString("Alta")));
        Asignar(pre, "PRESENTADOR", "NOMBRE", Variante(U("Gestoría Bat")));
    }
    // The texts the controls show, in the order of the bindings.
    QStringList Pantalla() {
        // The check box and the option button are turned into marks, so that their state can be
        // compared in the same list as the texts.
        return {v.Txt[0]->text(),
                v.txtNombre->text(),
                v.cboProvincia->currentText(),
                v.Txt[1]->text(),
                v.Txt[2]->text(),
                v.Txt[3]->text(),
                v.Txt[4]->text(),
                v.Txt[5]->text(),
                v.Txt[6]->text(),
                v.Txt[7]->text(),
                v.chkActivo->isChecked() ? "[x]" : "[ ]",
                v.optResidente[1]->isChecked() ? "(o)" : "( )",
                v.sinoResidente->text(),
                v.lblEstado->text(),
                v.txtPresentador->text()};
    }
};

} // namespace

TEST(ClaveCampoInterfaz, MayusculasSinBlancos) {
    // Outer blanks go and letters become capitals before both parts are joined with an underscore,
    // so differently typed names meet in one key.
    EXPECT_EQ(strClaveCampoInterfaz(" retenedor ", "Nif "), "RETENEDOR_NIF");
    // Capitals must also work outside ASCII: ñ has to become Ñ, or accented property names would
    // miss their binding.
    EXPECT_EQ(strClaveCampoInterfaz(U("perceptor"), U("año")), U("PERCEPTOR_AÑO"));
    // Two empty names are not refused; only the separator is left.
    EXPECT_EQ(strClaveCampoInterfaz("", ""), "_");
}

TEST_F(Transferencia, InicializacionDeLosControlesEnAmbosIdiomas) {
    VincularPantalla();
    ASSERT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    EXPECT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();
    // The control lists its settings as name=value, and comparing the whole list fixes their order
    // as well as their values. The format is bound as NIF, but strFormato carries its kind, TEXTO.
    EXPECT_EQ(v.Txt[0]->lstAjustes,
              QStringList({"lngMaxLength=9", "strFormato=TEXTO", "booSigno=1", "booMayusculas=1",
                           "lngDecimales=0", "lngNumeroMaximoDigitos=0", "strToolTipText=NIF del retenedor",
                           "intAlineacion=0", "booCualquierCaracter=0", "booAlfabeticos=1", "booDigitos=1",
                           "booEspacios=0", "strOtrosCaracteres=", U("strProhibidos=Ñ")}));
    // The length of 21 belongs to the format, while the limit of 13 digits and the 2 decimals are
    // the sizes of the property.
    EXPECT_EQ(v.Txt[1]->lstAjustes,
              QStringList({"lngMaxLength=21", "strFormato=IMPORTE", "booSigno=0", "booMayusculas=0",
                           "lngDecimales=2", "lngNumeroMaximoDigitos=13",
                           "strToolTipText=Importe de las retenciones", "intAlineacion=1",
                           "booCualquierCaracter=1", "booAlfabeticos=0", "booDigitos=0", "booEspacios=0",
                           "strOtrosCaracteres=", "strProhibidos="}));
    // A number with decimals from the property: one more place for the separator.
    EXPECT_EQ(v.Txt[2]->maxLength(), 9);
    EXPECT_EQ(v.Txt[2]->lngDecimales, 2);
    EXPECT_EQ(v.Txt[2]->lngNumeroMaximoDigitos, 8);
    EXPECT_FALSE(v.Txt[2]->booSigno);
    // Without decimals there is no place to add for a separator, so the length equals the 8
    // digits.
    EXPECT_EQ(v.Txt[3]->maxLength(), 8);
    EXPECT_EQ(v.Txt[3]->lngNumeroMaximoDigitos, 8);
    // Ten characters hold a whole date such as 05-03-2005. The digit limit checked below stays 0
    // because the field is no number.
    EXPECT_EQ(v.Txt[4]->maxLength(), 10);
    EXPECT_EQ(v.Txt[4]->intAlineacion, 2);
    EXPECT_EQ(v.Txt[4]->lngNumeroMaximoDigitos, 0);
    EXPECT_EQ(v.Txt[6]->maxLength(), 8);
    EXPECT_EQ(v.txtNombre->maxLength(), 40);
    EXPECT_EQ(v.txtPresentador->maxLength(), 40);
    EXPECT_EQ(v.txtNombre->toolTip(), U("Nombre o razón social"));
    EXPECT_EQ(v.cboProvincia->toolTip(), "Provincia");
    EXPECT_EQ(v.chkActivo->toolTip(), "En activo");
    EXPECT_EQ(v.optResidente[1]->toolTip(), "Extranjero");
    EXPECT_EQ(v.sinoResidente->strToolTip, "Residente");
    EXPECT_EQ(v.lblEstado->toolTip(), "Estado");
    EXPECT_EQ(v.txtPresentador->toolTip(), "Nombre del presentador");

    // In Basque only the tool tips change; the maximum length stays what the field allows.
    ASSERT_TRUE(interfaz.booPAN_INI(v, objetos, "E"));
    // The same window is initialised a second time, so the Basque texts must replace the Spanish
    // ones already set.
    EXPECT_EQ(v.Txt[0]->strToolTip, "Atxikitzailearen IFZ");
    EXPECT_EQ(v.txtNombre->toolTip(), "Izena edo sozietatea");
    EXPECT_EQ(v.chkActivo->toolTip(), "Jardunean");
    EXPECT_EQ(v.sinoResidente->strToolTip, "Egoiliarra");
    EXPECT_EQ(v.txtPresentador->toolTip(), "Aurkezlearen izena");
    EXPECT_EQ(v.Txt[1]->maxLength(), 21);
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Writes the records to the window, then reads the window into new records and compares the two. A
// format that loses information, or a value returned with another type, breaks the comparison.
TEST_F(Transferencia, RegistrosALaPantallaYVuelta) {
    VincularPantalla();
    ValoresDePrueba();
    ASSERT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    ASSERT_TRUE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    // One text per binding, in step with PANTALLA. The false EXTRANJERO gives an unmarked option,
    // and the true RESIDENTE gives S.
    const QStringList esperado = {"b12345678", U("Ana Pérez"), "Gipuzkoa", "1.234,50", "12,50",
                                  "1.234.567", "05-03-2005",   "00042",    "09:05:00", "00042",
                                  "[x]",       "( )",          "S",        "Alta",     U("Gestoría Bat")};
    EXPECT_EQ(Pantalla(), esperado);
    // The same texts in either language.
    ASSERT_TRUE(interfaz.booMEM_PAN(v, valores, objetos, "E"));
    EXPECT_EQ(Pantalla(), esperado);
    EXPECT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();

    // Read back into fresh records, every value comes back with its own type.
    Coleccion copia;
    // New records hold none of the test values, so whatever matches afterwards must have come from
    // the controls.
    auto ret2 = Coleccion::Nueva();
    auto pre2 = Coleccion::Nueva();
    ASSERT_TRUE(objetos.booCrearObjeto("RETENEDOR", *ret2));
    ASSERT_TRUE(objetos.booCrearObjeto("PRESENTADOR", *pre2));
    copia.booAgregar(Variante(ret2), "RETENEDOR");
    copia.booAgregar(Variante(pre2), "PRESENTADOR");
    ASSERT_TRUE(interfaz.booPAN_MEM(v, copia, objetos, "C"));
    EXPECT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();
    for (const auto& [reg, reg2] : {std::pair(ret, ret2), std::pair(pre, pre2)}) {
        // With equal counts, looking up each key of the first record is enough to show that
        // neither has an entry the other lacks.
        ASSERT_EQ(reg->Count(), reg2->Count());
        // Entries are matched by key and not by position, because writing a value moves it to the
        // end of its record.
        for (auto it = reg->begin(); it != reg->end(); ++it)
            EXPECT_TRUE(it->booIdentico(reg2->Item(it.strClave())))
                << it.strClave().toStdString() << ": " << ::testing::PrintToString(*it) << " / "
                << ::testing::PrintToString(reg2->Item(it.strClave()));
    }
}

// Types and clicks as a user would, then checks what reaches the records. Input that a control or
// its conversion refuses must still leave a value of the property's type.
TEST_F(Transferencia, LoQueTecleaElUsuarioLlegaAlRegistro) {
    VincularPantalla();
    ValoresDePrueba();
    ASSERT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    ASSERT_TRUE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    v.show();
    // Keys and clicks are sent only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Clears the box by program but sends the new text key by key, so that the control judges each
    // character; setting the text in one go would pass over that.
    auto Teclear = [](QLineEdit* w, const char* sz) {
        w->clear();
        QTest::keyClicks(w, U(sz));
    };
    Teclear(v.Txt[0], "B87654321");
    Teclear(v.txtNombre, "Mikel Etxeberria Goikoetxea, Sociedad Limitada Unipersonal");
    Teclear(v.Txt[1], "1234.5"); // the keypad's point is the decimal comma
    Teclear(v.Txt[2], "-3,5");   // no sign allowed
    Teclear(v.Txt[3], "1.500");  // thousands as the screen shows them
    // Read with the day first and completed to two-digit day and month and a four-digit year:
    // 01-02-2005.
    Teclear(v.Txt[4], "1/2/05");
    Teclear(v.Txt[5], "7");
    Teclear(v.Txt[6], "25:00");  // not a time
    Teclear(v.Txt[7], "123456"); // five digits fit
    // A check box answers to clicks on its mark and label, not on the empty area beside them. The
    // point lies 6 pixels from the left edge, on the mark, and not in the centre of a wide
    // control. The record started as true, so one click makes it false.
    QTest::mouseClick(v.chkActivo, Qt::LeftButton, {}, QPoint(6, v.chkActivo->height() / 2));
    QTest::mouseClick(v.optResidente[1], Qt::LeftButton, {}, QPoint(6, v.optResidente[1]->height() / 2));
    // Position 3 is stored as 20, the number of that entry, and not as 3.
    v.cboProvincia->setCurrentIndex(3);
    Teclear(v.sinoResidente, "n");
    // Blanks alone are stored as an empty text.
    Teclear(v.txtPresentador, "  ");

    ASSERT_TRUE(interfaz.booPAN_MEM(v, valores, objetos, "C"));
    EXPECT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();
    auto Valor = [&](const std::shared_ptr<Coleccion>& reg, const char* sz) { return reg->Item(U(sz)); };
    EXPECT_TRUE(Valor(ret, "NIF").booIdentico(Variante(QString("B87654321"))));
    // The box itself holds at most the property's length.
    EXPECT_TRUE(
        Valor(ret, "NOMBRE").booIdentico(Variante(QString("Mikel Etxeberria Goikoetxea, Sociedad Li"))));
    EXPECT_TRUE(Valor(ret, "IMPORTE").booIdentico(Variante(M("1234.5"))));
    // The refused sign costs the whole entry: the value becomes 0, not 3.5.
    EXPECT_TRUE(Valor(ret, "PORCENTAJE").booIdentico(Variante(M("0"))));
    EXPECT_TRUE(Valor(ret, "PERCEPTORES").booIdentico(Variante(int32_t{1500})));
    EXPECT_TRUE(Valor(ret, "FECHA").booIdentico(Variante(QString("01-02-2005"))));
    // Nothing is padded on the way back for a text property: "7" stays "7", although its format
    // shows five digits.
    EXPECT_TRUE(Valor(ret, "CODIGO").booIdentico(Variante(QString("7"))));
    // A time that does not exist is stored as empty and raises no dialog.
    EXPECT_TRUE(Valor(ret, "HORA").booIdentico(Variante(QString())));
    EXPECT_TRUE(Valor(ret, "CLAVE").booIdentico(Variante(int32_t{12345})));
    EXPECT_TRUE(Valor(ret, "ACTIVO").booIdentico(Variante(false)));
    EXPECT_TRUE(Valor(ret, "EXTRANJERO").booIdentico(Variante(true)));
    EXPECT_TRUE(Valor(ret, "PROVINCIA").booIdentico(Variante(int32_t{20})));
    EXPECT_TRUE(Valor(ret, "RESIDENTE").booIdentico(Variante(false)));
    EXPECT_TRUE(Valor(pre, "NOMBRE").booIdentico(Variante(QString())));
    // The values written go to the end of the record, in the order of the bindings.
    EXPECT_EQ(ret->strClave(ret->Count()), "ESTADO");
}

// One object has no record. The call must return false and report it, yet still transfer the
// bindings of the other object, in both directions.
TEST_F(Transferencia, RegistroQueFalta) {
    VincularPantalla();
    ValoresDePrueba();
    // A text that no record holds, so that any write to this control would be noticed.
    v.txtPresentador->setText("sin tocar");
    Coleccion soloRetenedor;
    soloRetenedor.booAgregar(Variante(ret), "RETENEDOR");
    EXPECT_FALSE(interfaz.booMEM_PAN(v, soloRetenedor, objetos, "C"));
    EXPECT_EQ(v.Txt[1]->text(), "1.234,50");
    EXPECT_EQ(v.lblEstado->text(), "Alta");
    EXPECT_EQ(v.txtPresentador->text(), "sin tocar");
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList({"Transferencia|No se ha recibido el registro de valores del objeto 'PRESENTADOR' "
                           "(propiedad 'NOMBRE')."}));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);

    // Back to the records: nothing stored for the missing one, the rest is.
    dialogos->cajas.clear();
    // Differs from the stored 1234.5, so the check below proves that the withholder's value was
    // written despite the failure.
    v.Txt[1]->setText("99,99");
    EXPECT_FALSE(interfaz.booPAN_MEM(v, soloRetenedor, objetos, "C"));
    EXPECT_TRUE(ret->Item("IMPORTE").booIdentico(Variante(M("99.99"))));
    // pre exists but was not handed over, so it must keep its value although the control shows
    // another text.
    EXPECT_TRUE(pre->Item("NOMBRE").booIdentico(Variante(U("Gestoría Bat"))));
    EXPECT_EQ(dialogos->cajas.size(), 1u);

    // A grid row keeps one cell per binding.
    dialogos->cajas.clear();
    const QString strFila = interfaz.strMEM_GRID(soloRetenedor, objetos, &formatos, "C");
    EXPECT_EQ(strFila.split('\t').size(), int(std::size(PANTALLA)));
    // The final tab belongs to the missing submitter's cell, which is empty but still there;
    // without it the row would have one column fewer.
    EXPECT_TRUE(strFila.endsWith("\tAlta\t"));
    EXPECT_EQ(dialogos->cajas.size(), 1u);
}

// The record is there but lacks one property. Only that binding is skipped: its control keeps the
// text it had, and the bindings before and after it are transferred.
TEST_F(Transferencia, PropiedadQueFaltaEnElRegistro) {
    VincularPantalla();
    ValoresDePrueba();
    ASSERT_TRUE(ret->booQuitar("NOMBRE"));
    v.txtNombre->setText("lo que había");
    EXPECT_FALSE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    EXPECT_EQ(v.txtNombre->text(), U("lo que había"));
    EXPECT_EQ(v.Txt[0]->text(), "b12345678");
    EXPECT_EQ(v.cboProvincia->currentIndex(), 1);
    EXPECT_EQ(v.txtPresentador->text(), U("Gestoría Bat"));
    EXPECT_EQ(
        Cajas(dialogos.guion()),
        QStringList(
            {"Transferencia|El registro de valores del objeto 'RETENEDOR' no tiene la propiedad 'NOMBRE'."}));

    // The way back refuses that value (the object manager says so) and stores the others; the
    // transfer itself went well.
    dialogos->cajas.clear();
    // Changed so that a successful write can be told from the value that was there before.
    v.Txt[0]->setText("X1234567Z");
    EXPECT_TRUE(interfaz.booPAN_MEM(v, valores, objetos, "C"));
    // A refused value must not bring the removed property back into the record.
    EXPECT_FALSE(ret->booExiste("NOMBRE"));
    EXPECT_TRUE(ret->Item("NIF").booIdentico(Variante(QString("X1234567Z"))));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "Asignar Valor");
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains("NOMBRE"));
}

// Mixes bindings that the window can satisfy with two that it cannot. The failures make the result
// false without stopping the bindings that follow them.
TEST_F(Transferencia, ControlQueLaVentanaNoTiene) {
    Vincular({"RETENEDOR", "NIF", "txtNoExiste", "-1", "TEXTBOX", "", ""});
    Vincular({"RETENEDOR", "NOMBRE", "txtNombre", "-1", "TEXTBOX", "", ""});
    // A single control needs a negative index: an empty one addresses element 0 of an array.
    Vincular({"RETENEDOR", "ESTADO", "lblEstado", "", "LABEL", "", ""});
    // The empty index resolves to 0, which fits here because Txt is an array: the control reached
    // is v.Txt[0].
    Vincular({"RETENEDOR", "CODIGO", "Txt", "", "CUSTOM_TEXTBOX", "CODIGO5", ""});
    ValoresDePrueba();
    EXPECT_FALSE(interfaz.booPAN_INI(v, objetos, "C"));
    EXPECT_EQ(v.txtNombre->maxLength(), 40);
    // Five comes from the format CODIGO5, which shows that the last binding was still handled
    // after two failures.
    EXPECT_EQ(v.Txt[0]->maxLength(), 5);
    // Initialising has already reported the missing controls; dropping those messages leaves only
    // what the transfer itself says.
    dialogos->cajas.clear();
    EXPECT_FALSE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    EXPECT_EQ(v.txtNombre->text(), U("Ana Pérez"));
    EXPECT_EQ(v.Txt[0]->text(), "00042");
    EXPECT_EQ(v.lblEstado->text(), "");
    // The second message names index 0 because the empty text was resolved before the search; the
    // first binding has a negative index, so its message mentions none.
    EXPECT_EQ(
        Cajas(dialogos.guion()),
        QStringList({"Asignar control|No se encuentra el control 'txtNoExiste' en la ventana 'F_PRUEBA'.",
                     "Asignar control|No se encuentra el control 'lblEstado' de índice '0' en la ventana "
                     "'F_PRUEBA'."}));
    // A grid row needs no window.
    dialogos->cajas.clear();
    // The provider is null here. CODIGO still appears with its zeros because they are part of the
    // stored text.
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, nullptr, "C"), U("b12345678\tAna Pérez\tAlta\t00042"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Transferencia, FilasDeRejillaYListas) {
    // Bound first and never given a value, so the row has to begin with an empty cell.
    Vincular({"RETENEDOR", "NOMBRE", "txtNombre", "-1", "TEXTBOX", "", ""});
    Vincular({"RETENEDOR", "NIF", "Txt", "0", "CUSTOM_TEXTBOX", "NIF", ""});
    Vincular({"RETENEDOR", "ESTADO", "lblEstado", "-1", "LABEL", "", ""});
    Asignar(ret, "RETENEDOR", "NIF", Variante(QString("X")));
    Asignar(ret, "RETENEDOR", "ESTADO", Variante(QString("Y")));
    // Cells never shift when a leading value is empty.
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, &formatos, "C"), "\tX\tY");
    // MEM_LIST adds to what the list already holds: one entry from before plus three cells makes
    // 4, and the cells begin at position 2.
    Coleccion lista;
    lista.booAgregar(Variante(QString("antes")));
    interfaz.MEM_LIST(valores, objetos, &formatos, "C", &lista);
    ASSERT_EQ(lista.Count(), 4);
    EXPECT_EQ(lista.Item(2).strValor(), "");
    EXPECT_EQ(lista.Item(3).strValor(), "X");
    EXPECT_EQ(lista.Item(4).strValor(), "Y");
    // A null list is accepted and raises no message.
    interfaz.MEM_LIST(valores, objetos, &formatos, "C", nullptr);
    EXPECT_TRUE(dialogos->cajas.empty());

    // Rows one after another, as a page of a list is rendered: each from its own values, in the
    // bound format, nothing left of the row before.
    Vincular({"RETENEDOR", "PERCEPTORES", "Txt", "3", "CUSTOM_TEXTBOX", "ENTERO", "DER"});
    // The new binding goes to the end, and cells follow the order of the bindings, not the order
    // in which values were assigned.
    Asignar(ret, "RETENEDOR", "PERCEPTORES", Variante(int32_t{1234567}));
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, &formatos, "C"), "\tX\tY\t1.234.567");
    Asignar(ret, "RETENEDOR", "NIF", Variante(QString("Z")));
    Asignar(ret, "RETENEDOR", "PERCEPTORES", Variante(int32_t{4999}));
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, &formatos, "C"), "\tZ\tY\t4.999");
    EXPECT_TRUE(dialogos->cajas.empty());

    // A value that cannot be read leaves its cell empty, in its place.
    ASSERT_TRUE(ret->booQuitar("NIF"));
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, &formatos, "C"), "\t\tY\t4.999");
    interfaz.MEM_LIST(valores, objetos, &formatos, "C", &lista);
    // Four cells now follow the four entries already there. Positions 5 to 8 are NOMBRE, NIF,
    // ESTADO and PERCEPTORES, so the unreadable NIF is the empty text at 6.
    ASSERT_EQ(lista.Count(), 8);
    EXPECT_EQ(lista.Item(6).strValor(), "");
    EXPECT_EQ(lista.Item(7).strValor(), "Y");
    EXPECT_EQ(lista.Item(8).strValor(), "4.999");
    // One message comes from the grid row and one from the list, since each call reads the record
    // anew.
    EXPECT_EQ(dialogos->cajas.size(), 2u);
}

// With no bindings there is nothing that can fail: the transfers return true, and the row and the
// list stay empty.
TEST_F(Transferencia, PantallaSinVinculos) {
    Coleccion lista;
    EXPECT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    EXPECT_TRUE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    EXPECT_TRUE(interfaz.booPAN_MEM(v, valores, objetos, "C"));
    EXPECT_EQ(interfaz.strMEM_GRID(valores, objetos, &formatos, "C"), "");
    interfaz.MEM_LIST(valores, objetos, &formatos, "C", &lista);
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(interfaz.strKey(), "F_PRUEBA");
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Checks how the format bound to a control and the sizes of its property combine into the format
// the control works with.
TEST_F(Transferencia, FormatoDeTrabajoDeCadaVinculo) {
    // A format of kind IMPORTE with its own length of 13, later used on a property whose length is
    // 8.
    formatos.Agregar(FilaFormato("IMP13", "IMPORTE", {{"LONGITUD", "13"}}));
    struct Caso {
        const char* szPropiedad;
        const char* szFormato;
        int32_t lngLongitud, lngDecimales, lngMaximo;
        bool booSigno;
    };
    // A number format with its own length keeps it; otherwise the property's length counts, plus
    // one for the separator when there are decimals. PORCENTAJE thus gives 8 + 1 = 9 and
    // PORCENTAJE12 stays at 12. The digit limit follows the property in either case: IMP13 on
    // PORCENTAJE admits 13 characters but 8 digits.
    const Caso casos[] = {
        // NUMERO with no length nor decimals on a property of length 8 and 2 decimals.
        {"PORCENTAJE", "PORCENTAJE", 9, 2, 8, false},
        {"PORCENTAJE", "PORCENTAJE12", 12, 2, 8, false},
        {"PERCEPTORES", "ENTERO", 8, 0, 8, true},
        // No format: length and decimals of the property, nothing else.
        {"OBSERVACIONES", "", 5, 0, 0, true},
        {"IMPORTE", "", 13, 2, 0, true},
        {"IMPORTE", "IMPORTE", 21, 2, 13, false},
        {"PORCENTAJE", "IMP13", 13, 2, 8, false},
        {"FECHA", "FECHA", 10, 0, 0, true},
        {"HORA", "HORA", 8, 0, 0, true},
        {"NOMBRE", "TEXTO", 40, 0, 0, true},
        {"CLAVE", "CODIGO5", 5, 0, 0, true},
    };
    for (const Caso& c : casos) {
        clsFormato fto;
        // No case expects 77, so a limit left over from earlier use of the object would be caught.
        fto.lngNumeroMaximoDigitos = 77;
        interfaz.ObtenerFormatoTrabajo("RETENEDOR", U(c.szPropiedad), U(c.szFormato), objetos, fto);
        EXPECT_EQ(fto.lngLongitud, c.lngLongitud) << c.szPropiedad << "/" << c.szFormato;
        EXPECT_EQ(fto.lngDecimales, c.lngDecimales) << c.szPropiedad << "/" << c.szFormato;
        EXPECT_EQ(fto.lngNumeroMaximoDigitos, c.lngMaximo) << c.szPropiedad << "/" << c.szFormato;
        EXPECT_EQ(fto.booSigno, c.booSigno) << c.szPropiedad << "/" << c.szFormato;
    }
    EXPECT_TRUE(dialogos->cajas.empty());
    // The loaded formats are never changed by a binding.
    const auto porcentaje = formatos.Formatos.Item("PORCENTAJE").objComo<clsFormato>();
    // Still 0, although the cases above worked out a length of 9 and 2 decimals from this very
    // format.
    EXPECT_EQ(porcentaje->lngLongitud, 0);
    EXPECT_EQ(porcentaje->lngDecimales, 0);
}

// An unknown format is reported but does not make the initialisation or the transfer fail.
TEST_F(Transferencia, FormatoQueNoEstaCargado) {
    Vincular({"RETENEDOR", "IMPORTE", "Txt", "1", "CUSTOM_TEXTBOX", "NOEXISTE", "DER"});
    Asignar(ret, "RETENEDOR", "IMPORTE", Variante(M("-1234.5")));
    // Reported by the copy; the binding then works with the defaults and the property's sizes.
    EXPECT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    EXPECT_EQ(Cajas(dialogos.guion()), QStringList({"|No existe el formato 'NOEXISTE'."}));
    // The plain property length, with no extra place for the separator, which only a number format
    // adds.
    EXPECT_EQ(v.Txt[1]->maxLength(), 13);
    EXPECT_EQ(v.Txt[1]->lngDecimales, 2);
    EXPECT_EQ(v.Txt[1]->strFormato, "");
    EXPECT_TRUE(v.Txt[1]->booSigno);
    EXPECT_TRUE(interfaz.booMEM_PAN(v, valores, objetos, "C"));
    // Without a format there are no thousands points and the sign is kept, but the property's 2
    // decimals still apply: -1234.5 is shown as -1234,50.
    EXPECT_EQ(v.Txt[1]->text(), "-1234,50");
}

TEST_F(Transferencia, ReferenciaDeUnControl) {
    VincularPantalla();
    QObject* c = nullptr;
    // The names pass through the same trimming and capitals as the binding key, so stray blanks
    // and small letters still find the control.
    EXPECT_TRUE(interfaz.booObtenerControl(v, " retenedor", "importe ", c));
    EXPECT_EQ(c, v.Txt[1]);
    EXPECT_TRUE(interfaz.booObtenerControl(v, "PRESENTADOR", "NOMBRE", c));
    EXPECT_EQ(c, v.txtPresentador);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_FALSE(interfaz.booObtenerControl(v, "RETENEDOR", "NADA", c));
    // The pointer held the previous control; a failed search must clear it, so that a caller
    // cannot go on with the wrong one.
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList(
                  {"Obtener Control|La pantalla 'F_PRUEBA' no tiene ningún control para la propiedad 'NADA' "
                   "del objeto 'RETENEDOR'."}));
}

// Multi-line text boxes bound as TEXTBOX: the field's length limits what the user types or pastes
// (line breaks included), never a text the program writes; the alignment holds for every paragraph.
TEST_F(Transferencia, CajasDeVariasLineas) {
    // These children join the window before booPAN_INI runs, and the bindings below find them by
    // the names given here.
    auto* txtObs = Hijo<QPlainTextEdit>(v, "txtObservaciones");
    auto* txtEstado = Hijo<QTextEdit>(v, "txtEstado");
    Vincular({"RETENEDOR", "OBSERVACIONES", "txtObservaciones", "-1", "TEXTBOX", "", "DER"});
    Vincular({"RETENEDOR", "ESTADO", "txtEstado", "-1", "TEXTBOX", "", "CEN"});
    v.show();
    ASSERT_TRUE(interfaz.booPAN_INI(v, objetos, "C"));
    EXPECT_TRUE(dialogos->cajas.empty()) << Cajas(dialogos.guion()).join("\n").toStdString();
    EXPECT_EQ(txtObs->toolTip(), "Observaciones");

    txtObs->setFocus();
    QTest::keyClicks(txtObs, "ab");
    QTest::keyClick(txtObs, Qt::Key_Return);
    QTest::keyClicks(txtObs, "cdefg");
    // The limit is 5: two letters, the line break and two more letters fill it, so e, f and g are
    // refused.
    EXPECT_EQ(txtObs->toPlainText(), "ab\ncd");
    // A paste in the middle keeps what fits of it.
    txtObs->setPlainText("");
    QTest::keyClicks(txtObs, "ab");
    QTextCursor c = txtObs->textCursor();
    c.setPosition(1);
    txtObs->setTextCursor(c);
    txtObs->insertPlainText("XYZW");
    // Two characters leave room for three, so W is dropped and b, which was already there, stays.
    EXPECT_EQ(txtObs->toPlainText(), "aXYZb");
    // The shortened paste counts as one step: a single undo removes it, and a redo must bring back
    // XYZ without the W.
    txtObs->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(txtObs->toPlainText(), "ab");
    txtObs->redo();
    QCoreApplication::processEvents();
    EXPECT_EQ(txtObs->toPlainText(), "aXYZb");

    // The program's text stays whole; the user may shorten it but not lengthen it.
    QString strError;
    // Ten characters counting the break, twice the limit, yet nothing is cut because the program
    // writes them.
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirText(*txtObs, "1234567\n89", strError));
    EXPECT_EQ(txtObs->toPlainText(), "1234567\n89");
    txtObs->moveCursor(QTextCursor::End);
    QTest::keyClick(txtObs, Qt::Key_Backspace);
    // After the deletion 9 characters remain, still above 5, so the key must be refused.
    QTest::keyClicks(txtObs, "x");
    EXPECT_EQ(txtObs->toPlainText(), "1234567\n8");
    // Undo and redo show only texts the box held, never the part that did not fit.
    QTest::keyClick(txtObs, Qt::Key_Backspace);
    EXPECT_EQ(txtObs->toPlainText(), "1234567\n");
    QTest::keyClick(txtObs, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(txtObs->toPlainText(), "1234567\n8");
    QTest::keyClick(txtObs, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(txtObs->toPlainText(), "1234567\n89");
    // Setting the text this way also clears the undo history, so the steps below start from an
    // empty box.
    txtObs->setPlainText("");
    QTest::keyClicks(txtObs, "123456");
    EXPECT_EQ(txtObs->toPlainText(), "12345");
    QTest::keyClicks(txtObs, "7");
    // The keys that were refused are no steps of their own: one undo takes the typing away.
    QTest::keyClick(txtObs, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(txtObs->toPlainText(), "");
    // The first redo brings the typing back; the second has nothing more to repeat and must not
    // let the refused 6 or 7 appear.
    for (const char* szEsperado : {"12345", "12345"}) {
        txtObs->redo();
        QCoreApplication::processEvents();
        EXPECT_EQ(txtObs->toPlainText(), szEsperado);
    }

    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirText(*txtEstado, "uno\ndos", strError));
    for (QWidget* w : {static_cast<QWidget*>(txtObs), static_cast<QWidget*>(txtEstado)}) {
        const QTextDocument* doc =
            qobject_cast<QPlainTextEdit*>(w) ? txtObs->document() : txtEstado->document();
        const Qt::Alignment esperada = w == txtObs ? Qt::AlignRight : Qt::AlignHCenter;
        // The alignment sits in the document's default option, so paragraphs created later take it
        // too. The mask removes the vertical flags before comparing.
        EXPECT_EQ(doc->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, esperada);
        // A paragraph with an alignment of its own would override that default, so none may carry
        // one.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            EXPECT_FALSE(b.blockFormat().hasProperty(QTextFormat::BlockAlignment)) << b.text().toStdString();
    }
    // The text typed reaches the record as it stands.
    ASSERT_TRUE(interfaz.booPAN_MEM(v, valores, objetos, "C"));
    EXPECT_EQ(ret->Item("ESTADO").strCStr(), "uno\ndos");
}
