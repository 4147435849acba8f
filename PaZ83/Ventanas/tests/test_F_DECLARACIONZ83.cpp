// The annual-summary window and the recovery of its month amounts from the periodic-return
// program, on the system's definitions database, a real working database and fixture databases
// of the other program. Captures of the window are written when ZJ_CAPTURAS names a folder.
#include "ApoyoConver.h"
#include "ApoyoRegistros.h"
#include "F_CONVER.h"
#include "F_DECLARACIONZ83.h"
#include "GuionVentanas.h"
#include "TestSupport.h"

#include "BFG_FIC.h"
#include "clsDeclaracion.h"
#include "clsGestorPantallas.h"
#include "clsRetenedor.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ApoyoRegistros;
using namespace ApoyoRegistros::Ventanas;
using ApoyoConver::Declaracion;
using PAZ83::clsRecuperacionResumen;
using PAZ83::ctlTextBox;
using PAZ83::F_DECLARACIONZ83;
using Plataforma::IconoDialogo;

// The column names run in calendar order, and the tests lean on their positions: month i of this
// array is box i + 2 of the window and field i of Fila(). ENERO is box 2 and field 0, MAYO box 6
// and field 4, DICIEMBRE box 13 and field 11.
const char* const kMeses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                              "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
// Guardada() and Fila() both select the withholder's row by this NIF, and SetUp() stores the row
// under it, so a test that recorded another NIF would read back an empty list.
const char* const kNIF = "A48000001";

// Index 0 is the "Sí" box and index 1 the "No" box.
QCheckBox* Chk(QWidget& w, int i) {
    return ZJTest::Control<QCheckBox>(&w, QStringLiteral("chk"), i);
}
// Index 0 is Aceptar, 1 is Cancelar and 2 is Importar.
QPushButton* Cmd(QWidget& w, int i) {
    return ZJTest::Control<QPushButton>(&w, QStringLiteral("cmd"), i);
}

// Tests on the window share one stored withholder row. Guardada() prepares the row, Ventana()
// opens the window on it, and Fila() reads it back past the window's own objects, so what is shown
// and what is stored can be checked apart.
class PruebaDeclaracion : public PruebaRegistros {
protected:
    // A fatal assertion in the base SetUp() only leaves that function, so its outcome is asked for
    // here before goInterfazAlmacLectura is dereferenced. The empty v26 folder is made now because
    // the installation helpers and strBdV26() point into it, and the last check makes sure that no
    // message raised during preparation is counted in a test.
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
        ASSERT_TRUE(booRetenedorGrabado(retenedor, kNIF, "EMPRESA DE PRUEBA SA"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(U("v26"))));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // The other program's registration and the screen manager outlive a single test, so they are
    // undone here, before the base class takes down what it set up. A registration left behind
    // would make a later test find an installation it expects to be absent.
    void TearDown() override {
        ApoyoConver::Desinstalar();
        PAZ83::goGestorPantallas.reset();
        PruebaRegistros::TearDown();
    }

    // The stored declaration: the named months, the answer, and a stale total.
    void Guardada(std::initializer_list<std::pair<const char*, const char*>> meses, const char* tipo) {
        // TOTAL is written as 999 whatever the months add up to, so a test can tell a recomputed
        // total from the stored one, and an unsaved row from a saved one. Only the months named in
        // the call are changed; the others keep what the row already held, including what an
        // earlier pass of a loop saved.
        QStringList sets = {U("TOTAL = 999"), U("TIPO_RESUMEN = '%1'").arg(U(tipo))};
        for (const auto& [mes, importe] : meses)
            sets << U("%1 = %2").arg(U(mes), U(importe));
        bd->booEjecutar(U("UPDATE RETENEDOR SET %1 WHERE NIF = '%2'").arg(sets.join(U(", ")), U(kNIF)));
    }
    // The window as the withholder list opens it, shown modeless and active.
    std::unique_ptr<F_DECLARACIONZ83> Ventana(const char* idioma = "C", bool booAlta = false) {
        // The language, the new-declaration flag and both records are set before show(), since the
        // window takes its contents from them on opening. It is shown modeless so that the test
        // keeps control, and the wait for activation matters because the focus checks that follow
        // mean nothing in an inactive window. A fresh declaration is read from the withholder on
        // every call, so the member always belongs to the last window opened.
        auto frm = std::make_unique<F_DECLARACIONZ83>();
        frm->strIdioma = U(idioma);
        frm->booAlta = booAlta;
        declaracion = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(*declaracion, *retenedor));
        frm->Datos.booAgregar(Variante(retenedor), U("RETENEDOR"));
        frm->Datos.booAgregar(Variante(declaracion), U("DEC_Z83"));
        frm->show();
        frm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        return frm;
    }
    // Months, total, answer, access and year of the stored row.
    QStringList Fila() const {
        // The result has 16 fields: 0 to 11 the months, 12 TOTAL, 13 TIPO_RESUMEN, 14 ACCESO and
        // 15 EJERCICIO. The IFNULL loop stops at 13 so that it wraps the amounts and leaves the
        // last three fields as they are stored.
        QStringList campos;
        for (const char* m : kMeses)
            campos << QLatin1String(m);
        campos << U("TOTAL") << U("TIPO_RESUMEN") << U("ACCESO") << U("EJERCICIO");
        // An amount of 0 may be stored as NULL: both read back as 0.
        for (int i = 0; i < 13; ++i)
            campos[i] = U("IFNULL(%1, 0)").arg(campos[i]);
        const auto f =
            bd->Filas(U("SELECT %1 FROM RETENEDOR WHERE NIF = '%2'").arg(campos.join(u','), U(kNIF)));
        // Without a row the list is empty and at() on it would stop the program, so tests that
        // read several fields first assert the size of 16.
        return f.isEmpty() ? QStringList() : f.first();
    }
    // The expected text is read from the definitions database through a connection of its own, so
    // a change of wording there does not break the tests; what they fix is the code of the error.
    static QString Error(int codigo) {
        ConexionPrueba c(RutaDefiniciones());
        return c.Valor(U("SELECT TXT_CAS FROM LISTA_ERRORES WHERE CODIGO = %1").arg(codigo));
    }
    // As with Error(), the tests fix the group and number of a message and not its wording. The
    // flag picks the Basque column instead of the Spanish one.
    static QString Mensaje(const char* grupo, int numero, bool booEuskera = false) {
        ConexionPrueba c(RutaDefiniciones());
        return c.Valor(U("SELECT %1 FROM MENSAJES WHERE OBJETO = '%2' AND CODIGO = %3")
                           .arg(booEuskera ? U("TXT_EUS") : U("TXT_CAS"), QLatin1String(grupo))
                           .arg(numero));
    }
    QString strV26() const { return dir.filePath(U("v26")); }
    QString strBdV26() const { return dir.filePath(U("v26/PAV26W04.MDB")); }

    std::shared_ptr<Coleccion> retenedor;
    // This is the very record handed to the window, not a copy, which lets the tests check what
    // the window does to its opener's data: the total is corrected on opening, but edited months
    // do not reach it.
    std::shared_ptr<Coleccion> declaracion;
};

// ---------------------------------------------------------------------------------------------
// Opening

TEST_F(PruebaDeclaracion, SeAbreConSusTextosElTotalRecalculadoYElFocoEnEnero) {
    // The row holds 1234.5 in January and -0.25 in March, so the total must come out as 1234.25
    // and not the stored 999. One call serves both languages because opening the window does not
    // write to the database: the second pass still starts from the stale total.
    Guardada({{"ENERO", "1234.5"}, {"MARZO", "-0.25"}}, " ");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto frm = Ventana(idioma);
        const bool booEus = QLatin1String(idioma) == u"E";
        EXPECT_EQ(frm->windowTitle(), booEus ? U("Atxikipenen eta konturako sarreren laburpena")
                                             : U("Resumen de retenciones e ingresos a cuenta"));
        EXPECT_EQ(Cmd(*frm, 2)->text(), booEus ? U("&Inportatu") : U("&Importar"));
        EXPECT_EQ(Chk(*frm, 0)->text(), booEus ? U("Bai") : U("Sí"));
        EXPECT_EQ(TextoCaja(*frm, 0), U(kNIF));
        EXPECT_EQ(TextoCaja(*frm, 15), U("EMPRESA DE PRUEBA SA"));
        EXPECT_EQ(TextoCaja(*frm, 1), U("2005"));
        EXPECT_EQ(TextoCaja(*frm, 2), U("1.234,50"));
        EXPECT_EQ(TextoCaja(*frm, 4), U("-0,25"));
        EXPECT_EQ(TextoCaja(*frm, 3), U("0,00"));
        // The stale stored total is recomputed, the opener's record with it; the blank answer
        // stays blank.
        EXPECT_EQ(TextoCaja(*frm, 14), U("1.234,25"));
        EXPECT_EQ(Importe(*declaracion, "DEC_Z83", "TOTAL"), M("1234.25"));
        EXPECT_FALSE(Chk(*frm, 0)->isChecked());
        EXPECT_FALSE(Chk(*frm, 1)->isChecked());
        // These are the NIF, the name, the year and the total. For an existing declaration they
        // are shown but can be neither edited nor reached with Tab, which is why the first focus
        // falls on January.
        for (int i : {0, 15, 1, 14}) {
            EXPECT_FALSE(Caja(*frm, i)->Enabled()) << i;
            EXPECT_FALSE(Caja(*frm, i)->booTabStop()) << i;
        }
        EXPECT_TRUE(Caja(*frm, 2)->Enabled());
        EXPECT_EQ(CajaConFoco(*frm), 2) << "first focus on January";
        Guardar(*frm, U("F_DECLARACIONZ83_") + U(idioma));
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// The stored answer is read without regard to case, as the "n" shows, and both a blank and an
// empty text leave the two boxes clear. The second half starts from the last case, the empty
// answer, so both boxes are clear before the first click.
TEST_F(PruebaDeclaracion, LasCasillasMuestranLaRespuestaYSeExcluyen) {
    struct Caso {
        const char* tipo;
        bool si, no;
    } const casos[] = {{"S", true, false}, {"n", false, true}, {" ", false, false}, {"", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Guardada({{"ENERO", "1"}}, c.tipo);
        auto frm = Ventana();
        EXPECT_EQ(Chk(*frm, 0)->isChecked(), c.si);
        EXPECT_EQ(Chk(*frm, 1)->isChecked(), c.no);
    }
    auto frm = Ventana();
    QTest::mouseClick(Chk(*frm, 1), Qt::LeftButton);
    EXPECT_TRUE(Chk(*frm, 1)->isChecked());
    QTest::mouseClick(Chk(*frm, 0), Qt::LeftButton);
    EXPECT_TRUE(Chk(*frm, 0)->isChecked());
    EXPECT_FALSE(Chk(*frm, 1)->isChecked()) << "Si clears No";
    QTest::mouseClick(Chk(*frm, 0), Qt::LeftButton);
    EXPECT_FALSE(Chk(*frm, 0)->isChecked());
    EXPECT_FALSE(Chk(*frm, 1)->isChecked()) << "no answer at all";
}

// ---------------------------------------------------------------------------------------------
// Editing

TEST_F(PruebaDeclaracion, DejarUnMesCambiadoMuestraElNuevoTotalYEnterPasaAlSiguiente) {
    // The total follows the month just left: 1234.50 + 10.00 = 1244.50, and then 0.01 less in
    // December gives 1244.49. A negative month is valid and is subtracted.
    Guardada({{"FEBRERO", "10"}}, "S");
    auto frm = Ventana();
    Escribir(*frm, 2, U("1234,5"));
    EXPECT_EQ(TextoCaja(*frm, 2), U("1.234,50")) << "shown again in its format";
    EXPECT_EQ(TextoCaja(*frm, 14), U("1.244,50"));
    EXPECT_EQ(CajaConFoco(*frm), 3);
    Escribir(*frm, 13, U("-0,01"));
    EXPECT_EQ(TextoCaja(*frm, 14), U("1.244,49"));
    // Nothing is written before Aceptar, and the opener's record keeps its values.
    EXPECT_EQ(Fila().at(12), U("999"));
    EXPECT_EQ(Importe(*declaracion, "DEC_Z83", "ENERO"), Moneda());

    // Enter moves on, down each column and on to the next one.
    const std::pair<int, int> pasos[] = {{2, 3}, {5, 6}, {9, 10}};
    // The step from 2 to 3 stays within a column, while 5 to 6 and 9 to 10 go from the foot of one
    // column to the head of the next. Events are processed after setFocus() and after the key so
    // that the focus has really moved before it is read.
    for (const auto& [desde, hasta] : pasos) {
        Interior(*frm, desde)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(Interior(*frm, desde), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(CajaConFoco(*frm), hasta) << desde;
    }
    Interior(*frm, 13)->setFocus(Qt::TabFocusReason);
    // Key_Enter is the one on the numeric keypad, where the loop above used Key_Return; both have
    // to move the focus on.
    QTest::keyClick(Interior(*frm, 13), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Chk(*frm, 0)) << "the total box is skipped";
    EXPECT_TRUE(frm->isVisible()) << "Enter presses no button";
    EXPECT_TRUE(Cajas().isEmpty());
}

// A month takes the nine integer digits the declaration check allows, no more; the total of
// twelve months at that limit is shown whole (no leading digit hidden), and Enter on the answer's
// boxes moves on without ticking them or pressing a button.
TEST_F(PruebaDeclaracion, MesHastaElLimiteYTotalEnteroEIntroEnLasCasillas) {
    auto frm = Ventana("E");
    QLineEdit* enero = Interior(*frm, 2);
    enero->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    enero->selectAll();
    QTest::keyClicks(enero, U("1234567890"));
    EXPECT_EQ(enero->text(), U("123456789")) << "the tenth integer digit is refused";
    QTest::keyClick(enero, Qt::Key_Tab);
    EXPECT_EQ(TextoCaja(*frm, 2), U("123.456.789,00"));
    // Twelve months at 999,999,999.99 add up to 11,999,999,999.88, the largest total that typed
    // amounts can give, so it is the value the total box has to be wide enough for.
    for (int i = 2; i <= 13; ++i)
        Escribir(*frm, i, U("999999999,99"));
    EXPECT_EQ(TextoCaja(*frm, 13), U("999.999.999,99"));
    EXPECT_EQ(TextoCaja(*frm, 14), U("11.999.999.999,88"));
    for (int i = 2; i <= 14; ++i) {
        QLineEdit* in = Interior(*frm, i);
        // The room asked for includes a minus sign and four pixels to spare, because a month or a
        // total may be negative and would then need more width than the positive figures on show.
        EXPECT_GE(in->contentsRect().width(), in->fontMetrics().horizontalAdvance(U("-") + in->text()) + 4)
            << i << " " << in->text().toStdString();
    }
    Guardar(*frm, U("F_DECLARACIONZ83_maximos_E"));
    for (int i : {0, 1}) {
        QCheckBox* c = Chk(*frm, i);
        // The state before the key is kept and compared, so the check holds whether the box starts
        // ticked or not: Enter must leave it as it was and only pass the focus on.
        const bool booAntes = c->isChecked();
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(c->isChecked(), booAntes) << i;
        EXPECT_FALSE(c->hasFocus()) << i;
        EXPECT_TRUE(frm->isVisible()) << "Enter presses no button";
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// The 50 put into February by code acts as a marker. No month box has been left, so the total
// stays at 0.00; had leaving the name or the year recalculated it, 50.00 would show. Leaving March
// with 1 then counts both months, 50 + 1 = 51. The boxes are opened with booAlta because otherwise
// the name and the year are disabled and could not be typed into.
TEST_F(PruebaDeclaracion, DejarElNifElEjercicioOElNombreNoRecalcula) {
    Guardada({}, "S");
    auto frm = Ventana("C", true);
    EXPECT_TRUE(Caja(*frm, 1)->Enabled()) << "a new declaration leaves the boxes open";
    // A month changed in code while the name box has the focus; then the name and the year
    // typed into and left.
    Interior(*frm, 15)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Caja(*frm, 3)->setText(U("50"));
    QTest::keyClicks(Interior(*frm, 15), U(" BIS"));
    QTest::keyClick(Interior(*frm, 15), Qt::Key_Tab);
    EXPECT_EQ(CajaConFoco(*frm), 1);
    EXPECT_EQ(TextoCaja(*frm, 14), U("0,00"));
    Interior(*frm, 1)->selectAll();
    QTest::keyClicks(Interior(*frm, 1), U("2004"));
    QTest::keyClick(Interior(*frm, 1), Qt::Key_Tab);
    EXPECT_EQ(CajaConFoco(*frm), 2);
    EXPECT_EQ(TextoCaja(*frm, 14), U("0,00"));
    // Leaving a month box does.
    Escribir(*frm, 4, U("1"));
    EXPECT_EQ(TextoCaja(*frm, 14), U("51,00"));
}

// ---------------------------------------------------------------------------------------------
// Aceptar and Cancelar

TEST_F(PruebaDeclaracion, AceptarGrabaLaRespuestaConYSinImportes) {
    // January is the only month with an amount, as February is stored as 0 and the other months
    // are never filled, so the expected total is also the expected January. A casilla of -1 leaves
    // the answer blank, and with amounts present the save must turn that blank into "S".
    struct Caso {
        const char* nombre;
        const char* enero;
        int casilla; // -1 none
        const char* tipo;
        const char* total;
    } const casos[] = {
        {"blank with amounts becomes S", "100,5", -1, "S", "100.5"},
        {"Si with amounts", "7", 0, "S", "7"},
        {"No without amounts", "0", 1, "N", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Guardada({{"FEBRERO", "0"}}, " ");
        // The year and the access mark are spoiled on purpose, so that the 2005 and the "S" found
        // afterwards can only come from the save and not from an earlier pass. Guardada() likewise
        // puts back the blank answer that the previous pass replaced.
        bd->booEjecutar(U("UPDATE RETENEDOR SET EJERCICIO = 2004, ACCESO = NULL"));
        auto frm = Ventana();
        Escribir(*frm, 2, U(c.enero));
        if (c.casilla >= 0) QTest::mouseClick(Chk(*frm, c.casilla), Qt::LeftButton);
        Cmd(*frm, 0)->click();
        EXPECT_TRUE(Cajas().isEmpty());
        EXPECT_TRUE(frm->booAceptar);
        EXPECT_FALSE(frm->isVisible());
        ASSERT_TRUE(frm->DatosGrabados);
        const auto grabada = frm->DatosGrabados->Item(U("DEC_Z83")).colValor();
        ASSERT_TRUE(grabada);
        EXPECT_EQ(Texto(*grabada, "DEC_Z83", "TIPO_RESUMEN"), U(c.tipo));
        EXPECT_EQ(Importe(*grabada, "DEC_Z83", "TOTAL"), M(c.total));
        const QStringList f = Fila();
        ASSERT_EQ(f.size(), 16);
        EXPECT_EQ(f.at(0), U(c.total));
        EXPECT_EQ(f.at(12), U(c.total));
        EXPECT_EQ(f.at(13), U(c.tipo));
        EXPECT_EQ(f.at(14), U("S")) << "ACCESO";
        EXPECT_EQ(f.at(15), U("2005"));
    }
}

// A rejected declaration must leave the database, booAceptar and DatosGrabados untouched and keep
// the window open for correction. The answer has to agree with the months: one is required when
// they are all zero, "No" does not admit an amount and "Sí" does not admit twelve zeros.
TEST_F(PruebaDeclaracion, AceptarRechazaYLlevaElFocoAlCampo) {
    struct Caso {
        const char* nombre;
        const char* enero;
        int casilla;
        int error;
        int foco; // box index; -2 the "No" box; -1 where it was
    } const casos[] = {
        {"no answer, all zero", "0", -1, 104, -2},
        {"No with an amount", "5", 1, 103, -2},
        {"Si with all zero", "0", 0, 102, -1},
    };
    Guardada({}, " ");
    const QStringList antes = Contenido(*bd);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto frm = Ventana();
        Escribir(*frm, 2, U(c.enero));
        if (c.casilla >= 0) QTest::mouseClick(Chk(*frm, c.casilla), Qt::LeftButton);
        // The focus is parked on box 8, July, so that a move can be told from no move: the first
        // two cases must take it to the "No" box, and the last must leave it in box 8.
        Interior(*frm, 8)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        Cmd(*frm, 0)->click();
        QCoreApplication::processEvents();
        // The box is examined here through guion->cajas because its title, icon and text are
        // checked one by one. The list must then be emptied by hand, or the next pass would count
        // two.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas.front().strTitulo, U("Darizido Tavru Pernosta"));
        EXPECT_EQ(guion->cajas.front().icono, IconoDialogo::Exclamacion);
        EXPECT_TRUE(guion->cajas.front().strTexto.contains(Error(c.error)))
            << guion->cajas.front().strTexto.toStdString();
        guion->cajas.clear();
        if (c.foco == -2)
            EXPECT_EQ(QApplication::focusWidget(), Chk(*frm, 1));
        else
            EXPECT_EQ(CajaConFoco(*frm), c.foco == -1 ? 8 : c.foco);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_FALSE(frm->booAceptar);
        EXPECT_FALSE(frm->DatosGrabados);
        EXPECT_EQ(Contenido(*bd), antes) << "nothing saved";
    }
    // A month too big cannot be typed; one read from the database (or imported) is refused.
    Guardada({{"ENERO", "1000000000"}}, "S");
    // A new snapshot is needed because Guardada() has just changed the row. The stored January has
    // ten integer digits, one more than can be typed, so the limit has to be checked again on
    // Aceptar; the focus then goes to the month at fault.
    const QStringList conGrande = Contenido(*bd);
    auto frm = Ventana();
    EXPECT_EQ(TextoCaja(*frm, 2), U("1.000.000.000,00"));
    Cmd(*frm, 0)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas.front().strTexto.contains(Error(66)))
        << guion->cajas.front().strTexto.toStdString();
    guion->cajas.clear();
    EXPECT_EQ(CajaConFoco(*frm), 2);
    EXPECT_FALSE(frm->DatosGrabados);
    EXPECT_EQ(Contenido(*bd), conGrande) << "nothing saved";
}

// Closing the window from its frame must be the same as pressing Cancelar: the typed 500 is
// dropped and neither booAceptar nor DatosGrabados tells the opener that something was saved.
TEST_F(PruebaDeclaracion, CancelarYElCierreNoGuardanNada) {
    Guardada({{"ENERO", "3"}}, "S");
    const QStringList antes = Contenido(*bd);
    for (bool booCierre : {false, true}) {
        auto frm = Ventana();
        Escribir(*frm, 2, U("500"));
        if (booCierre)
            frm->close();
        else
            Cmd(*frm, 1)->click();
        EXPECT_FALSE(frm->isVisible());
        EXPECT_FALSE(frm->booAceptar);
        EXPECT_FALSE(frm->DatosGrabados);
        EXPECT_EQ(Contenido(*bd), antes);
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaDeclaracion, ModalComoLaAbreLaListaDeRetenedores) {
    Guardada({}, " ");
    declaracion = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(*declaracion, *retenedor));
    F_DECLARACIONZ83 frm;
    frm.Datos.booAgregar(Variante(retenedor), U("RETENEDOR"));
    frm.Datos.booAgregar(Variante(declaracion), U("DEC_Z83"));
    ZJTest::GuionVentanas ventanas;
    // exec() does not return until the dialog closes, so what the user would do is registered
    // beforehand and runs once the window is up. Without it the test would hang. Box 6 is May,
    // hence field 4 of the row, and the blank answer is saved as "S" because there is now an
    // amount.
    ventanas.Agregar(U("F_DECLARACIONZ83"), [](QDialog& d) {
        EXPECT_TRUE(d.isModal());
        Escribir(d, 6, U("20"));
        Cmd(d, 0)->click();
    });
    frm.exec();
    EXPECT_TRUE(frm.booAceptar);
    ASSERT_TRUE(frm.DatosGrabados);
    EXPECT_EQ(Fila().at(4), U("20"));
    EXPECT_EQ(Fila().at(13), U("S"));
}

// ---------------------------------------------------------------------------------------------
// Importar

TEST_F(PruebaDeclaracion, ImportarLlenaLaPantallaYSoloAceptarGraba) {
    // January and April hold amounts so that both effects of the import show: 999 is replaced by
    // 100.10, and April's 5 drops to 0 for lack of a row. March gathers 50.05 of the first quarter
    // and 0.1 + 0.2 of its own month, 50.35, so the total is 100.10 + 200.20 + 50.35 = 350.65.
    Guardada({{"ENERO", "999"}, {"ABRIL", "5"}}, " ");
    ApoyoConver::InstalarLocal(strV26());
    ApoyoConver::CrearBdV26(strBdV26(), {{U(kNIF), U("1M"), "100.10"},
                                         {U(kNIF), U("2M"), "200.2"},
                                         {U(kNIF), U("1T"), "50.05"},
                                         {U(kNIF), U("3M"), "0.1"},
                                         {U(kNIF), U("3M"), "0.2"},
                                         {U(kNIF), U("4T"), nullptr},
                                         {U("B48000002"), U("5M"), "77"}});
    const QStringList antes = Contenido(*bd);
    // The cancelled pass goes first because it leaves the row as it was, so the second pass can
    // start from the same data and compare with the same snapshot. The second pass also expects
    // exactly one message, which holds because Cajas() empties the list it returns.
    for (bool booAceptar : {false, true}) {
        SCOPED_TRACE(booAceptar);
        auto frm = Ventana();
        Cmd(*frm, 2)->click();
        EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: ") + Mensaje("IMPORTAR", 12)});
        EXPECT_EQ(TextoCaja(*frm, 2), U("100,10"));
        EXPECT_EQ(TextoCaja(*frm, 3), U("200,20"));
        EXPECT_EQ(TextoCaja(*frm, 4), U("50,35")) << "3M and 1T both in March";
        EXPECT_EQ(TextoCaja(*frm, 5), U("0,00")) << "a month without a row becomes 0";
        EXPECT_EQ(TextoCaja(*frm, 6), U("0,00")) << "another withholder's row";
        EXPECT_EQ(TextoCaja(*frm, 13), U("0,00")) << "a null amount adds 0";
        EXPECT_EQ(TextoCaja(*frm, 14), U("350,65")) << "the total at once";
        // The import brings amounts only. The answer stays blank until Aceptar, which sets "S"
        // because there are amounts.
        EXPECT_FALSE(Chk(*frm, 0)->isChecked());
        EXPECT_EQ(Contenido(*bd), antes) << "nothing saved by the import";
        if (!booAceptar) {
            Cmd(*frm, 1)->click();
            EXPECT_FALSE(frm->DatosGrabados);
            EXPECT_EQ(Contenido(*bd), antes) << "Cancelar drops the imported amounts";
            continue;
        }
        Cmd(*frm, 0)->click();
        EXPECT_TRUE(frm->booAceptar);
        const QStringList f = Fila();
        ASSERT_EQ(f.size(), 16);
        EXPECT_EQ(f.mid(0, 4), (QStringList{U("100.1"), U("200.2"), U("50.35"), U("0")}));
        EXPECT_EQ(f.at(12), U("350.65"));
        EXPECT_EQ(f.at(13), U("S"));
    }
}

// There are two ways to end without data: the user gives up the search for the database, which is
// silent, and the database has no rows for this NIF, which is announced in the window's language.
// In both the months on the screen must stay as they were instead of being set to 0.
TEST_F(PruebaDeclaracion, ImportarSinBaseDeDatosOSinDatosDejaLaPantalla) {
    Guardada({{"ENERO", "12"}}, "N");
    // No installation: the user is asked and cancels.
    {
        auto frm = Ventana();
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_BUSCAR_BD"),
                         [](QDialog& d) { ZJTest::Control<QPushButton>(&d, U("Cmd"), 2)->click(); });
        Cmd(*frm, 2)->click();
        EXPECT_EQ(TextoCaja(*frm, 2), U("12,00"));
        EXPECT_TRUE(Chk(*frm, 1)->isChecked());
        EXPECT_TRUE(Cajas().isEmpty());
    }
    // Installed, but the withholder has no rows.
    ApoyoConver::InstalarLocal(strV26());
    ApoyoConver::CrearBdV26(strBdV26(), {{U("B48000002"), U("1M"), "5"}});
    auto frm = Ventana("E");
    Cmd(*frm, 2)->click();
    EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: ") + Mensaje("IMPORTAR", 11, true)});
    EXPECT_EQ(TextoCaja(*frm, 2), U("12,00"));
    EXPECT_EQ(TextoCaja(*frm, 14), U("12,00"));
}

// ---------------------------------------------------------------------------------------------
// The recovery itself

class PruebaRecuperacion : public PruebaDeclaracion {
protected:
    // A declaration whose twelve months hold 7 each, in a record set.
    Coleccion Conjunto7() {
        // Seven in every month is a marker: a month still at 7 was not touched, while one at 0 was
        // cleared by a recovery that found no row for it. The record goes into the set under its
        // object's name, the key by which Meses() looks it up again.
        auto d = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("DEC_Z83"), *d));
        for (const char* m : kMeses)
            Poner(*d, "DEC_Z83", m, Variante(M("7")));
        return Conjunto({{"DEC_Z83", d}, {"RETENEDOR", retenedor}});
    }
    static std::vector<QString> Meses(const Coleccion& set) {
        std::vector<QString> r;
        const auto d = set.Item(U("DEC_Z83")).colValor();
        for (const char* m : kMeses)
            r.push_back(Importe(*d, "DEC_Z83", m).strTexto());
        return r;
    }
    static std::vector<QString> Sietes() { return std::vector<QString>(12, U("7")); }
    // QX04 is the entry under which the other program's folder is registered in "QVS.INI". The
    // return value and booCancelado have to be read together: true with booCancelado set is a
    // search the user gave up, and false is a failure or a lack of usable rows.
    bool Recuperar(Coleccion& set, bool& booCancelado, const QString& strNif = U(kNIF)) {
        clsRecuperacionResumen r;
        r.strTipo = U("V26/V27");
        r.strCodigoPrograma = U("QX04");
        r.strNombreBaseDatosAnterior = U("PAV26W04.MDB");
        r.strConsultaRecuperacion = clsRecuperacionResumen::strConsultaV26();
        r.strNif = strNif;
        r.strIdioma = U("C");
        return r.booRecuperarResumen(set, booCancelado);
    }
};

TEST_F(PruebaRecuperacion, InstalacionLocalYEnRedConMesesYTrimestres) {
    // A quarter is added to its last month: 1T to March, 2T to June, 3T to September and 4T to
    // December. So March is 100 + 50 = 150 and December 1 + 2 + 3 = 6. The blanks around " 3M "
    // are ignored, the null in November adds 0, and 0.1 + 0.2 must give exactly 0.3, which binary
    // floating point would not.
    const std::vector<Declaracion> filas = {
        {U(kNIF), U("1M"), "0.1"},  {U(kNIF), U("1M"), "0.2"},  {U(kNIF), U(" 3M "), "100"},
        {U(kNIF), U("1T"), "50"},   {U(kNIF), U("2T"), "-1.5"}, {U(kNIF), U("9M"), "0.01"},
        {U(kNIF), U("3T"), "0.02"}, {U(kNIF), U("10M"), "10"},  {U(kNIF), U("12M"), "1"},
        {U(kNIF), U("4T"), "2"},    {U(kNIF), U("4T"), "3"},    {U(kNIF), U("11M"), nullptr},
    };
    const std::vector<QString> esperados = {U("0.3"), U("0"), U("150"),  U("0"),  U("0"), U("-1.5"),
                                            U("0"),   U("0"), U("0.03"), U("10"), U("0"), U("6")};
    // Local: the data beside the program.
    ApoyoConver::InstalarLocal(strV26());
    ApoyoConver::CrearBdV26(strBdV26(), filas);
    {
        Coleccion set = Conjunto7();
        // The flag starts as true so that the check for false proves that the recovery itself sets
        // it.
        bool booCancelado = true;
        EXPECT_TRUE(Recuperar(set, booCancelado));
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(Meses(set), esperados);
    }
    // Network: the data in the shared folder, whatever lies beside the program.
    const QString strRed = dir.filePath(U("red común/V26 2004"));
    ApoyoConver::InstalarRed(strV26(), strRed);
    QFile::remove(strBdV26());
    // This local database is a decoy. If the recovery read it instead of the one in the shared
    // folder, January would be 999 and not 0.3.
    ApoyoConver::CrearBdV26(strBdV26(), {{U(kNIF), U("1M"), "999"}});
    ApoyoConver::CrearBdV26(QDir(strRed).filePath(U("PAV26W04.MDB")), filas);
    {
        Coleccion set = Conjunto7();
        bool booCancelado = true;
        EXPECT_TRUE(Recuperar(set, booCancelado));
        EXPECT_EQ(Meses(set), esperados);
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRecuperacion, SinFicheroSePreguntaConLaPropuestaDeLaCarpetaDeDatos) {
    const QString strOtra = dir.filePath(U("en otro sitio"));
    ASSERT_TRUE(QDir().mkpath(strOtra));
    ApoyoConver::CrearBdV26(QDir(strOtra).filePath(U("pav26w04.mdb")), {{U(kNIF), U("6M"), "60"}});
    // Registered in a folder without its database, registered with a blank value, then not
    // registered at all.
    for (int intCaso : {0, 1, 2}) {
        SCOPED_TRACE(intCaso);
        if (intCaso == 0) {
            ApoyoConver::InstalarLocal(strV26());
        } else if (intCaso == 1) {
            // The file does exist in this case and in the next one, so it is the missing
            // registration that must lead to the question: the database may not be picked up from
            // a folder that is no longer registered.
            ApoyoConver::CrearBdV26(strBdV26(), {{U(kNIF), U("1M"), "1"}});
            ASSERT_TRUE(Plataforma::booEscribirIni(ApoyoConver::strQVS(), U("PROGRAMAS DE AYUDA"), U("QX04"),
                                                   U("  ")));
        } else {
            ApoyoConver::Desinstalar();
        }
        // Cancelled: success, nothing changed.
        {
            ZJTest::GuionVentanas ventanas;
            ventanas.Agregar(U("F_BUSCAR_BD"), [](QDialog& d) {
                // The user's home on this machine, for the other program's folder of its drive.
                EXPECT_EQ(ZJTest::Control<QLineEdit>(&d, U("Txt"))->text(),
                          QDir::homePath() + U("/PAV26W04.MDB"));
                EXPECT_EQ(d.windowTitle(), Mensaje("IMPORTAR", 4));
                EXPECT_EQ(d.findChild<QLabel*>(U("lblMensaje"))->text(), Mensaje("IMPORTAR", 6));
                ZJTest::Control<QPushButton>(&d, U("Cmd"), 2)->click();
            });
            Coleccion set = Conjunto7();
            bool booCancelado = false;
            // Giving up counts as success, and only booCancelado tells it apart from a real
            // recovery. A caller that looks at the return value alone would take the untouched
            // months for imported ones.
            EXPECT_TRUE(Recuperar(set, booCancelado));
            EXPECT_TRUE(booCancelado);
            EXPECT_EQ(Meses(set), Sietes());
        }
        // Chosen by hand (its name in another case).
        {
            ZJTest::GuionVentanas ventanas;
            ventanas.Agregar(U("F_BUSCAR_BD"), [strOtra](QDialog& d) {
                // The chosen path is taken as typed, with the file name in lower case although the
                // expected name is in capitals. June then gets 60 and January 0, since a
                // successful recovery rewrites all twelve months.
                ZJTest::Control<QLineEdit>(&d, U("Txt"))->setText(QDir(strOtra).filePath(U("pav26w04.mdb")));
                ZJTest::Control<QPushButton>(&d, U("Cmd"), 1)->click();
            });
            Coleccion set = Conjunto7();
            bool booCancelado = true;
            EXPECT_TRUE(Recuperar(set, booCancelado));
            EXPECT_FALSE(booCancelado);
            EXPECT_EQ(Meses(set)[5], U("60"));
            EXPECT_EQ(Meses(set)[0], U("0"));
        }
    }
    // The family's data folder set in "QVS.INI" (as the system writes paths) is proposed instead.
    ASSERT_TRUE(Plataforma::booEscribirIni(ApoyoConver::strQVS(), U("Carpetas"), U("Datos"),
                                           QString(strOtra).replace(u'/', u'\\') + U("\\")));
    {
        ZJTest::GuionVentanas ventanas;
        QString strPropuesta;
        ventanas.Agregar(U("F_BUSCAR_BD"), [&strPropuesta](QDialog& d) {
            // The proposal is copied out and compared after the dialog has closed, so the test
            // also fails if the dialog never opens, as the text would then be empty. The folder
            // was stored with backslashes and one at the end, yet it must be proposed with forward
            // slashes and a single separator before the file name.
            strPropuesta = ZJTest::Control<QLineEdit>(&d, U("Txt"))->text();
            ZJTest::Control<QPushButton>(&d, U("Cmd"), 2)->click();
        });
        Coleccion set = Conjunto7();
        bool booCancelado = false;
        EXPECT_TRUE(Recuperar(set, booCancelado));
        EXPECT_EQ(strPropuesta, strOtra + U("/PAV26W04.MDB"));
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// The NIF has to be matched as plain text, whatever characters it holds. The one with an
// apostrophe is found with its 22.22 in February, while the last two, which contain quotes and SQL
// words or signs, must find nothing even though a row for B48000003 exists. Finding nothing
// returns false with booCancelado also false, so it is not confused with giving up.
TEST_F(PruebaRecuperacion, SinFilasParaElNifYNifConApostrofo) {
    const QString strApostrofo = U("B'4800002");
    ApoyoConver::InstalarLocal(strV26());
    ApoyoConver::CrearBdV26(strBdV26(), {{strApostrofo, U("2M"), "22.22"}, {U("B48000003"), U("1M"), "1"}});
    struct Caso {
        QString nif;
        bool encontrado;
    } const casos[] = {
        {U(kNIF), false},
        {strApostrofo, true},
        {U("X' OR '1'='1"), false},
        {U("B48000003' --"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nif.toStdString());
        Coleccion set = Conjunto7();
        bool booCancelado = false;
        EXPECT_EQ(Recuperar(set, booCancelado, c.nif), c.encontrado);
        EXPECT_FALSE(booCancelado);
        if (c.encontrado) {
            EXPECT_EQ(Meses(set)[1], U("22.22"));
            EXPECT_EQ(Meses(set)[0], U("0"));
            EXPECT_TRUE(Cajas().isEmpty());
        } else {
            EXPECT_EQ(Meses(set), Sietes()) << "the months untouched";
            EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: ") + Mensaje("IMPORTAR", 11)});
        }
    }
}

// A period counts only if it is a known month or quarter in capitals, so 13M, 0T and 1m are all
// refused. With no valid row the recovery fails with message 14 and the sevens remain. With at
// least one it succeeds, warns with message 13 and leaves the refused amounts out.
TEST_F(PruebaRecuperacion, PeriodosDesconocidosSeAvisanYSinNingunoValidoNadaCambia) {
    ApoyoConver::InstalarLocal(strV26());
    ApoyoConver::CrearBdV26(strBdV26(),
                            {{U(kNIF), U("13M"), "5"}, {U(kNIF), U("0T"), "6"}, {U(kNIF), U("1m"), "7"}});
    {
        Coleccion set = Conjunto7();
        bool booCancelado = false;
        EXPECT_FALSE(Recuperar(set, booCancelado));
        EXPECT_EQ(Meses(set), Sietes());
        // The list is kept in a variable because Cajas() empties it, and the same message is
        // looked at several times below.
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_TRUE(cajas.front().startsWith(U("Darizido Tavru Pernosta: ") + Mensaje("IMPORTAR", 14)));
        for (const char* p : {"13M", "0T", "1m"})
            EXPECT_TRUE(cajas.front().contains(QLatin1String(p))) << p;
    }
    ApoyoConver::CrearBdV26(strBdV26(), {{U(kNIF), U("4M"), "40"}, {U(kNIF), U("13M"), "5"}});
    {
        Coleccion set = Conjunto7();
        bool booCancelado = false;
        EXPECT_TRUE(Recuperar(set, booCancelado));
        EXPECT_EQ(Meses(set)[3], U("40"));
        EXPECT_EQ(Meses(set)[0], U("0"));
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_TRUE(cajas.front().startsWith(U("Darizido Tavru Pernosta: ") + Mensaje("IMPORTAR", 13)));
        EXPECT_TRUE(cajas.front().contains(U("13M")));
    }
}

TEST_F(PruebaRecuperacion, LaOtraBaseDeDatosSeLeeSinTocarla) {
    // A read-only file, in a folder whose name holds a quote.
    const QString strCarpeta = dir.filePath(U("O'Brien 2004"));
    ApoyoConver::InstalarLocal(strCarpeta);
    const QString strBd = QDir(strCarpeta).filePath(U("PAV26W04.MDB"));
    ApoyoConver::CrearBdV26(strBd, {{U(kNIF), U("8M"), "8.88"}});
    QFile f(strBd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the whole content, byte by byte, would show even a change that leaves the rows the
    // same. The file is also made read-only, so a recovery that needed to open it for writing
    // would fail here.
    const QByteArray antes = f.readAll();
    f.close();
    QFile::setPermissions(strBd, QFileDevice::ReadOwner);
    Coleccion set = Conjunto7();
    bool booCancelado = false;
    EXPECT_TRUE(Recuperar(set, booCancelado));
    EXPECT_EQ(Meses(set)[7], U("8.88"));
    QFile::setPermissions(strBd, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRecuperacion, UnaBaseDeDatosQueNoSePuedeLeerFallaSinCambiarNada) {
    ApoyoConver::InstalarLocal(strV26());
    // The three cases fail at different depths: the file cannot be read as a database, the table
    // is absent, and the table is there with a row for this NIF but lacks the column of the
    // period. Each must return false without setting booCancelado, show a message and keep the
    // sevens.
    struct Caso {
        const char* nombre;
        QStringList sentencias; // empty: a file that is no database at all
    } const casos[] = {
        {"not a database", {}},
        {"no LST03", {U("CREATE TABLE DECLARACIONES (NIF TEXT, PERIODO TEXT, PARTIDA39 NUMERIC)")}},
        {"LST03 without PERIODO",
         {U("CREATE TABLE LST03 (NIF TEXT, PARTIDA39 NUMERIC)"),
          U("INSERT INTO LST03 VALUES ('%1', 5)").arg(U(kNIF))}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The path is the same in every pass, so the previous file has to go before the next one
        // is built.
        QFile::remove(strBdV26());
        if (c.sentencias.isEmpty()) {
            QFile f(strBdV26());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else {
            PruebaBD::Ejecutar(strBdV26(), c.sentencias);
        }
        Coleccion set = Conjunto7();
        bool booCancelado = false;
        EXPECT_FALSE(Recuperar(set, booCancelado));
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(Meses(set), Sietes());
        EXPECT_FALSE(Cajas().isEmpty()) << "the failure is shown";
    }
}

TEST_F(PruebaRecuperacion, EnUnaCarpetaDeSoloLectura) {
    // A share the user may only read: nothing can be created beside the database.
    const QString strCarpeta = dir.filePath(U("solo lectura"));
    ApoyoConver::InstalarLocal(strCarpeta);
    ApoyoConver::CrearBdV26(QDir(strCarpeta).filePath(U("PAV26W04.MDB")), {{U(kNIF), U("2T"), "12.34"}});
    const QStringList antes = QDir(strCarpeta).entryList(QDir::Files);
    ASSERT_TRUE(QFile::setPermissions(strCarpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The outcome is only kept here and is checked once the folder can be written again, so the
    // permissions are restored before the results are judged.
    bool booBien = false;
    Coleccion set = Conjunto7();
    {
        // The superuser too is refused the folder, as a clerk would be.
        ZJTest::PermisosComoUsuario permisos;
        // This checks the condition the test depends on: if the folder could still be written, a
        // successful recovery would prove nothing about read-only shares.
        EXPECT_FALSE(ZJTest::booSePuedeEscribirEn(strCarpeta)) << "the folder must refuse writing";
        bool booCancelado = false;
        booBien = Recuperar(set, booCancelado);
    }
    QFile::setPermissions(strCarpeta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(booBien);
    EXPECT_EQ(Meses(set)[5], U("12.34"));
    EXPECT_EQ(Meses(set)[0], U("0"));
    // The list of files must be the same as before, so no auxiliary file may be left beside the
    // database.
    EXPECT_EQ(QDir(strCarpeta).entryList(QDir::Files), antes);
    EXPECT_TRUE(Cajas().isEmpty());
}

// Saving is delegated to objImportar: without it the call returns false and shows one message, and
// with a clsDeclaracion the record in the set reaches the row. December, field 11, is the month
// read back, and it must hold the 7 of the set.
TEST_F(PruebaRecuperacion, CargarResumenGrabaPorSuObjeto) {
    Guardada({}, " ");
    Coleccion set = Conjunto7();
    clsRecuperacionResumen r;
    EXPECT_FALSE(r.booCargarResumen(set)) << "without an object";
    EXPECT_EQ(Cajas().size(), 1);
    r.objImportar = std::make_shared<PAZ83::clsDeclaracion>();
    EXPECT_TRUE(r.booCargarResumen(set));
    EXPECT_EQ(Fila().at(11), U("7"));
}

} // namespace

namespace {

TEST_F(PruebaDeclaracion, LaVentanaDeProgresoTomaSuTituloEnElIdioma) {
    for (const char* idioma : {"C", "E"}) {
        PAZ83::F_CONVER frm;
        frm.strIdioma = U(idioma);
        frm.show();
        EXPECT_EQ(frm.windowTitle(), QLatin1String(idioma) == u"E" ? U("Aitorpenak inportatzen ...")
                                                                   : U("Importando declaraciones ..."));
        // Descargar() is used because the progress window refuses an ordinary close().
        frm.Descargar();
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace
