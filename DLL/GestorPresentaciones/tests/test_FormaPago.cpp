// The payment-form dialogs: the notice with its change button, the change dialog storing through
// a recording bank-data object (accounts checked by their check digits), and the payment-letter
// warning; languages, read-only view and the warning's rows.
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_CARTAPAGO.h"
#include "GuionVentanas.h"
#include "Impresion.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace ZJ05_GESPRE;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJTest::Control;

// Decodes the literal as UTF-8, so accented captions such as "Domiciliación" compare equal to the
// dialogs' text. It also supplies the QString operand that `+` needs when two C strings are to be
// joined.
QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

// Records every member call, in order.
struct BancoGrabador : iGrabDatosBanco {
    // The log grows until a test clears it. Tests that drive several dialogs in a loop empty it at
    // the start of each pass, or calls from the previous pass would be compared too.
    QStringList llamadas;
    // Answer given by boomem_bas. Setting it to false simulates a store that fails after the
    // fields have been handed over.
    bool booResultado = true;
    void strNif(const QString& s) override { llamadas << "strNif=" + s; }
    void strCuenta(const QString& s) override { llamadas << "strCuenta=" + s; }
    void strDC(const QString& s) override { llamadas << "strDC=" + s; }
    void strEntidad(const QString& s) override { llamadas << "strEntidad=" + s; }
    void strSucursal(const QString& s) override { llamadas << "strSucursal=" + s; }
    void strIdioma(const QString& s) override { llamadas << "strIdioma=" + s; }
    bool boomem_bas() override {
        llamadas << "boomem_bas";
        return booResultado;
    }
};

struct Gestor : iPresentacionFormaPago {
    QString idioma = "C";
    iGrabDatosBanco* banco = nullptr;
    QString strIdioma() const override { return idioma; }
    iGrabDatosBanco* objGrabDatosBanco() const override { return banco; }
};

// Builds the exact log of one complete store. The parameters follow the order on screen (bank,
// branch, check digits, account), whereas the expected calls run tax number, account, check
// digits, bank, branch, language and finally boomem_bas. Comparing whole lists therefore fails on
// a missing, repeated or reordered call.
QStringList Grabado(const char* nif, const char* e, const char* s, const char* dc, const char* c,
                    const char* idioma) {
    return {U("strNif=") + nif,    U("strCuenta=") + c,      U("strDC=") + dc, U("strEntidad=") + e,
            U("strSucursal=") + s, U("strIdioma=") + idioma, "boomem_bas"};
}

// Looks up a dialog's control by name and, for control arrays, by index; -1 is passed on when no
// index is given. Most callers dereference the result straight away, so a wrong name or index
// would crash the test rather than fail it neatly.
template <class T> T* C(QWidget& w, const char* szNombre, int i = -1) {
    return Control<T>(&w, QLatin1String(szNombre), i);
}

// Fills the four account boxes, where Txt 0 to 3 are bank, branch, check digits and account. The
// text is set directly instead of being typed, so no key events are sent; the typing rules are
// tested separately with keyClicks.
void Cuenta(QWidget& w, const char* e, const char* s, const char* dc, const char* c) {
    const char* partes[4] = {e, s, dc, c};
    for (int i = 0; i < 4; ++i)
        C<QLineEdit>(w, "Txt", i)->setText(partes[i]);
}

// googletest builds a fresh fixture for each test, so logs and recorded message boxes never pass
// from one test to another, only between passes of a loop within one.
class FormaPago : public ::testing::Test {
protected:
    Plataforma::GuionDialogosActivo dialogos;
    BancoGrabador banco;
    Gestor gestor;
    // The manager starts with a working bank object. Tests that need a missing one overwrite this
    // pointer.
    void SetUp() override { gestor.banco = &banco; }
};

} // namespace

TEST_F(FormaPago, NoticeShowsThePaymentForm) {
    F_AVISOFORMAPAGO frm;
    frm.objGesPresentacion = &gestor;
    frm.booDomiciliacion = true;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "Forma de Pago");
    EXPECT_EQ(C<QLabel>(frm, "Lbl", 1)->text(), U("Domiciliación"));
    // With no account given, the four parts are still joined by their three hyphens, which leaves
    // "---".
    EXPECT_EQ(C<QLabel>(frm, "Lbl", 2)->text(), "---");
    EXPECT_TRUE(C<QLabel>(frm, "Lbl", 2)->isVisible());
    EXPECT_FALSE(C<QLabel>(frm, "Lbl", 3)->isVisible());
    EXPECT_TRUE(C<QPushButton>(frm, "Cmd", 1)->isEnabled());
    frm.close();

    F_AVISOFORMAPAGO otro;
    otro.booDomiciliacion = true;
    // The stray spaces in the bank and branch check that each part is trimmed before joining: "
    // 2095" and "0611 " come out as "2095-0611-...".
    otro.strEntidad = " 2095";
    otro.strSucursal = "0611 ";
    otro.strDC = "08";
    otro.strCuenta = "9100012345";
    // This flag disables the change button but leaves Accept usable, as the click on Cmd 0 below
    // shows.
    otro.booNoCambiarFP = true;
    otro.show();
    EXPECT_EQ(C<QLabel>(otro, "Lbl", 2)->text(), "2095-0611-08-9100012345");
    EXPECT_FALSE(C<QPushButton>(otro, "Cmd", 1)->isEnabled());
    C<QPushButton>(otro, "Cmd", 0)->click();
    EXPECT_TRUE(otro.booAceptar);
    EXPECT_FALSE(otro.isVisible());
}

TEST_F(FormaPago, ChangeToAPaymentLetterFromTheNotice) {
    F_AVISOFORMAPAGO frm;
    frm.objGesPresentacion = &gestor;
    frm.booDomiciliacion = true;
    frm.strEntidad = "2095";
    frm.strSucursal = "0611";
    frm.strDC = "08";
    frm.strCuenta = "9100012345";
    frm.strNif = "12345678Z";
    frm.show();
    ZJTest::GuionVentanas guion;
    // The script has to be queued before the click on Cmd 1, because that click opens the change
    // dialog and its outcome is checked as soon as the click returns. The first two checks show
    // that the dialog starts from the notice's own values.
    guion.Agregar("F_CAMBIARFP", [](QDialog& d) {
        EXPECT_TRUE(C<QRadioButton>(d, "Opt", 0)->isChecked());
        EXPECT_EQ(C<QLineEdit>(d, "Txt", 3)->text(), "9100012345");
        C<QRadioButton>(d, "Opt", 1)->click();
        EXPECT_EQ(C<QLineEdit>(d, "Txt", 0)->text(), "");
        EXPECT_FALSE(C<QLineEdit>(d, "Txt", 0)->isEnabled());
        C<QPushButton>(d, "cmd", 0)->click();
    });
    C<QPushButton>(frm, "Cmd", 1)->click();
    // Switching to a payment letter still makes the full series of calls, with the tax number and
    // language kept and the account parts blanked.
    EXPECT_EQ(banco.llamadas, Grabado("12345678Z", "", "", "", "", "C"));
    EXPECT_TRUE(frm.isVisible()) << "the notice stays open for Accept or Cancel";
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_TRUE(frm.booModificado);
    EXPECT_FALSE(frm.booDomiciliacion);
    // Joining the four strings makes one check enough: the result is empty only if each part is.
    EXPECT_EQ(frm.strCuenta + frm.strEntidad + frm.strSucursal + frm.strDC, "");
    EXPECT_EQ(C<QLabel>(frm, "Lbl", 1)->text(), "Carta de Pago");
    EXPECT_FALSE(C<QLabel>(frm, "Lbl", 2)->isVisible());
    EXPECT_TRUE(C<QLabel>(frm, "Lbl", 3)->isVisible());
    EXPECT_TRUE(C<QLabel>(frm, "Lbl", 3)->text().startsWith("NOTA: Las declaraciones con Carta de Pago"));
    // Cancelling the notice does not undo the change, since the bank data was already stored when
    // the inner dialog was accepted. That is why booModificado must stay true while booAceptar
    // stays false.
    C<QPushButton>(frm, "Cmd", 2)->click();
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_TRUE(frm.booModificado) << "never set back by the notice";
}

// The payment letter's note is read whole in both languages: its wrapped lines fit its label.
TEST_F(FormaPago, TheNoteFitsItsLabel) {
    for (const char* idioma : {"C", "E"}) {
        gestor.idioma = idioma;
        F_AVISOFORMAPAGO frm;
        frm.objGesPresentacion = &gestor;
        frm.booDomiciliacion = false;
        frm.show();
        QLabel* nota = C<QLabel>(frm, "Lbl", 3);
        ASSERT_TRUE(nota && nota->isVisible());
        // Measures the note wrapped to the label's width. The 10000 height is just generous room,
        // so the resulting height is what the text really needs and can be compared with the
        // label's.
        const QRect r = QFontMetrics(nota->font())
                            .boundingRect(QRect(0, 0, nota->width(), 10000), Qt::TextWordWrap, nota->text());
        EXPECT_LE(r.height(), nota->height()) << idioma;
        // A label tall enough for its text could still run under the buttons, so its lower edge is
        // checked against the top of the first one.
        EXPECT_LE(nota->geometry().bottom(), C<QPushButton>(frm, "Cmd", 0)->geometry().top()) << idioma;
        frm.close();
    }
}

TEST_F(FormaPago, CancellingTheChangeKeepsTheNotice) {
    F_AVISOFORMAPAGO frm;
    frm.objGesPresentacion = &gestor;
    frm.booDomiciliacion = true;
    frm.strEntidad = "2095";
    frm.strCuenta = "9100012345";
    frm.show();
    ZJTest::GuionVentanas guion;
    guion.Agregar("F_CAMBIARFP", [](QDialog& d) {
        // Picks the other option before cancelling, so there is a pending change that the cancel
        // has to discard.
        C<QRadioButton>(d, "Opt", 1)->click();
        C<QPushButton>(d, "cmd", 1)->click();
    });
    C<QPushButton>(frm, "Cmd", 1)->click();
    EXPECT_TRUE(banco.llamadas.isEmpty());
    EXPECT_FALSE(frm.booModificado);
    EXPECT_TRUE(frm.booDomiciliacion);
    EXPECT_EQ(frm.strEntidad, "2095");
    EXPECT_EQ(frm.strCuenta, "9100012345");
    // Only the bank and account were set, so the empty branch and check digits leave three hyphens
    // in a row.
    EXPECT_EQ(C<QLabel>(frm, "Lbl", 2)->text(), "2095---9100012345");
}

TEST_F(FormaPago, DirectDebitAccountsCheckedBeforeAnythingIsStored) {
    // Each row is an account and whether it must be accepted. The check digits are weighted sums
    // modulo 11. For 2095-0611 the sum is 154, remainder 0, giving 0; for account 9100012345 it is
    // 102, remainder 3, giving 11 - 3 = 8. Hence "08" passes and "09" does not. The zero bank and
    // zero account rows have matching digits, so they prove that a separate rule refuses them.
    struct Caso {
        const char *e, *s, *dc, *c;
        bool booAceptado;
    } casos[] = {
        {"2095", "0611", "08", "9100012345", true},
        {"2095", "0611", "09", "9100012345", false}, // wrong check digit
        {"0000", "0611", "48", "9100012345", false}, // a zero bank, though its check digits agree
        {"2095", "0611", "00", "0000000000", false}, // a zero account, likewise
        {"182", "1234", "86", "1234567890", true},   // validated as 0182, stored as typed
        {"", "", "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.e + QStringLiteral("-") + c.s + "-" + c.dc + "-" + c.c).toStdString());
        dialogos->cajas.clear();
        banco.llamadas.clear();
        F_CAMBIARFP frm;
        frm.objGesPresentacion = &gestor;
        frm.booDomiciliacion = false;
        // A recognisable old account, used after a refusal to show that the dialog's fields were
        // left untouched.
        frm.strCuenta = "1111111111";
        frm.strNif = "B12345674";
        frm.show();
        EXPECT_TRUE(C<QRadioButton>(frm, "Opt", 1)->isChecked());
        // Direct debit must be chosen before the boxes are filled, because the dialog opens here
        // on the payment letter, the option that blanks and disables them.
        C<QRadioButton>(frm, "Opt", 0)->click();
        Cuenta(frm, c.e, c.s, c.dc, c.c);
        C<QPushButton>(frm, "cmd", 0)->click();
        EXPECT_EQ(frm.booAceptar, c.booAceptado);
        EXPECT_EQ(frm.isVisible(), !c.booAceptado);
        if (c.booAceptado) {
            EXPECT_TRUE(dialogos->cajas.empty());
            // The parts are expected exactly as entered, so bank "182" is recorded as "182" even
            // though it was checked as 0182.
            EXPECT_EQ(banco.llamadas, Grabado("B12345674", c.e, c.s, c.dc, c.c, "C"));
            EXPECT_TRUE(frm.booDomiciliacion);
            EXPECT_EQ(frm.strEntidad, c.e);
            EXPECT_EQ(frm.strCuenta, c.c);
        } else {
            ASSERT_EQ(dialogos->cajas.size(), 1u);
            EXPECT_EQ(dialogos->cajas[0].strTexto, "Datos Bancarios Incorrectos");
            EXPECT_EQ(dialogos->cajas[0].strTitulo, "Darizido Tavru Pernosta");
            EXPECT_TRUE(banco.llamadas.isEmpty()) << "nothing stored";
            // A refusal leaves the dialog open, so it is closed through Cancel; the values it
            // would hand back can then be checked.
            C<QPushButton>(frm, "cmd", 1)->click();
            EXPECT_FALSE(frm.booAceptar);
            EXPECT_FALSE(frm.booDomiciliacion) << "a refused choice is not handed back";
            EXPECT_EQ(frm.strCuenta, "1111111111");
        }
    }
}

TEST_F(FormaPago, StoringThatFailsKeepsTheDialogOpen) {
    // The first pass has a bank object that answers false, the second has none at all. Both must
    // leave the dialog open and its account unchanged, so the new values are handed back only
    // after a successful store.
    for (bool booSinObjeto : {false, true}) {
        dialogos->cajas.clear();
        banco.llamadas.clear();
        banco.booResultado = false;
        gestor.banco = booSinObjeto ? nullptr : &banco;
        F_CAMBIARFP frm;
        frm.objGesPresentacion = &gestor;
        frm.booDomiciliacion = true;
        frm.strCuenta = "5555555555";
        frm.show();
        Cuenta(frm, "2095", "0611", "08", "9100012345");
        C<QPushButton>(frm, "cmd", 0)->click();
        EXPECT_TRUE(frm.isVisible());
        EXPECT_FALSE(frm.booAceptar);
        EXPECT_EQ(frm.strCuenta, "5555555555");
        if (booSinObjeto) {
            ASSERT_EQ(dialogos->cajas.size(), 1u);
            // Without a bank object the failure is reported in a message box, recognised here by
            // its title.
            EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Clik Botón"));
        } else {
            // Six setters plus boomem_bas: the failure comes from the final call, after all the
            // fields were passed.
            EXPECT_EQ(banco.llamadas.size(), 7);
        }
    }
}

TEST_F(FormaPago, OnlyDigitsAndReadOnlyView) {
    F_CAMBIARFP frm;
    frm.booDomiciliacion = true;
    frm.show();
    QLineEdit* txtCuenta = C<QLineEdit>(frm, "Txt", 3);
    // Real key events are sent so that each character goes through the box's filter. Of "12a-b
    // 3.4+" only 1, 2, 3 and 4 remain.
    QTest::keyClicks(txtCuenta, "12a-b 3.4+");
    EXPECT_EQ(txtCuenta->text(), "1234");
    QLineEdit* txtEntidad = C<QLineEdit>(frm, "Txt", 0);
    // Seven digits are typed and the bank box keeps the first four.
    QTest::keyClicks(txtEntidad, "9876543");
    EXPECT_EQ(txtEntidad->text(), "9876");
    frm.close();

    F_CAMBIARFP ro;
    ro.objGesPresentacion = &gestor;
    // In the read-only view the frame and Accept are disabled, yet the account is still shown and
    // Cancel still closes the dialog.
    ro.BooDeshabilitado = true;
    ro.booDomiciliacion = true;
    ro.strCuenta = "9100012345";
    ro.show();
    EXPECT_FALSE(ro.findChild<QFrame*>("Fra")->isEnabled());
    EXPECT_FALSE(C<QPushButton>(ro, "cmd", 0)->isEnabled());
    EXPECT_TRUE(C<QPushButton>(ro, "cmd", 1)->isEnabled());
    EXPECT_EQ(C<QLineEdit>(ro, "Txt", 3)->text(), "9100012345");
    C<QPushButton>(ro, "cmd", 1)->click();
    EXPECT_FALSE(ro.isVisible());
    EXPECT_FALSE(ro.booAceptar);
}

// Spanish needs exactly "C": the lower-case "c" already gives Basque. With no manager at all the
// dialogs fall back to "C".
TEST_F(FormaPago, LanguageOfTheManager) {
    struct Caso {
        const char* szIdioma; // nullptr: no manager
        bool booEspañol;
    } casos[] = {{"C", true}, {"c", false}, {"E", false}, {"", false}, {nullptr, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szIdioma ? c.szIdioma : "(no manager)");
        if (c.szIdioma) gestor.idioma = c.szIdioma;
        F_AVISOFORMAPAGO aviso;
        F_CAMBIARFP cambio;
        aviso.objGesPresentacion = c.szIdioma ? &gestor : nullptr;
        cambio.objGesPresentacion = aviso.objGesPresentacion;
        aviso.show();
        cambio.show();
        EXPECT_EQ(aviso.strIdioma(), c.szIdioma ? c.szIdioma : "C");
        EXPECT_EQ(aviso.windowTitle(), c.booEspañol ? "Forma de Pago" : "Ordainketa Mota");
        EXPECT_EQ(C<QPushButton>(aviso, "Cmd", 1)->text(),
                  c.booEspañol ? "Cambiar &Forma de Pago" : "&Aldatu Ordainketa Mota");
        // booDomiciliacion is left unset, so this also shows that the notice starts out as a
        // payment letter.
        EXPECT_EQ(C<QLabel>(aviso, "Lbl", 1)->text(), c.booEspañol ? "Carta de Pago" : "Ordain gutuna");
        EXPECT_EQ(C<QPushButton>(cambio, "cmd", 1)->text(), c.booEspañol ? "&Cancelar" : "&Ezeztatu");
        EXPECT_EQ(C<QLabel>(cambio, "Lbl", 3)->text(),
                  c.booEspañol ? "Numero de Cuenta" : "Kontuaren Zenbakia");
    }
}

TEST_F(FormaPago, WarningRowsButtonsAndLanguage) {
    // Builds n warning rows, each a nested collection holding a description and then an
    // identifier. The identifier ends in the row number, from "NIF 12345671" on, so a row shown in
    // the wrong place is noticed.
    auto Filas = [](int n) {
        Coleccion col;
        for (int i = 1; i <= n; ++i) {
            auto fila = Coleccion::Nueva();
            fila->booAgregar(Variante(QStringLiteral("Modelo Z83")));
            fila->booAgregar(Variante(QStringLiteral("NIF 1234567%1").arg(i)));
            col.booAgregar(Variante(fila));
        }
        return col;
    };
    F_CARTAPAGO una;
    una.strIdioma = "C";
    una.booSiUnica = true;
    una.colMensajes = Filas(1);
    una.show();
    EXPECT_EQ(una.windowTitle(), "Darizido Tavru Pernosta");
    EXPECT_EQ(C<QPushButton>(una, "Cmd", 0)->text(), "&SI");
    // booSiUnica hides the yes-to-all button, leaving only yes and no.
    EXPECT_FALSE(C<QPushButton>(una, "Cmd", 2)->isVisible());
    EXPECT_TRUE(C<QPushButton>(una, "Cmd", 0)->isVisible() && C<QPushButton>(una, "Cmd", 1)->isVisible());
    EXPECT_TRUE(C<QLabel>(una, "Lbl", 1)->text().startsWith(U("No ha consignado datos bancarios")));
    EXPECT_EQ(C<QLabel>(una, "Lbl", 2)->text(), U("¿Desea Continuar?"));
    EXPECT_EQ(C<QLabel>(una, "LblIdentificativo", 0)->text(), "NIF 12345671");

    F_CARTAPAGO tres;
    tres.colMensajes = Filas(3);
    tres.show();
    EXPECT_EQ(C<QPushButton>(tres, "Cmd", 2)->text(), "&Danak Baiezkoa") << "an empty language is Basque";
    EXPECT_TRUE(C<QPushButton>(tres, "Cmd", 2)->isVisible());
    EXPECT_EQ(C<QLabel>(tres, "Lbl", 2)->text(), "Jarraitu nahi al duzu?");
    EXPECT_TRUE(C<QLabel>(tres, "Lbl", 1)->text().contains("Ordain-gutun"));
    // The distance from one row to the next is a label's height plus a scaled gap of 50. Three
    // rows are two more than the single-row window has, so both the window and its frame must be
    // taller by twice this distance.
    const int lngFila = C<QLabel>(tres, "LblDescripcion", 0)->height() + B_Ventanas::Px(50);
    EXPECT_EQ(tres.height(), una.height() + 2 * lngFila);
    EXPECT_EQ(tres.findChild<QFrame*>("Fra")->height(),
              una.findChild<QFrame*>("Fra")->height() + 2 * lngFila);
    // Row 0 is the reference, so the loop starts at 1 and compares each row with the one above:
    // same left edge, one gap below. Label i shows number i + 1, so the last row reads "NIF
    // 12345673".
    for (int i = 1; i < 3; ++i) {
        QLabel* l = C<QLabel>(tres, "LblDescripcion", i);
        QLabel* arriba = C<QLabel>(tres, "LblDescripcion", i - 1);
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->x(), arriba->x());
        EXPECT_EQ(l->y(), arriba->y() + arriba->height() + B_Ventanas::Px(50));
        EXPECT_EQ(C<QLabel>(tres, "LblIdentificativo", i)->text(),
                  QStringLiteral("NIF 1234567%1").arg(i + 1));
    }
    // Escape does not close it: no cancel button, no control box.
    QTest::keyClick(&tres, Qt::Key_Escape);
    EXPECT_TRUE(tres.isVisible());

    // The constants serve both as the index of the button to click and as the value intBoton
    // returns, so they must stay in step with the Cmd array. Each pass needs a new window because
    // any of the three buttons closes it.
    for (int16_t b : {F_CARTAPAGO::intSI, F_CARTAPAGO::intNO, F_CARTAPAGO::intSI_A_TODO}) {
        F_CARTAPAGO w;
        w.colMensajes = Filas(2);
        w.show();
        C<QPushButton>(w, "Cmd", b)->click();
        EXPECT_EQ(w.intBoton(), b);
        EXPECT_FALSE(w.isVisible());
    }
}
