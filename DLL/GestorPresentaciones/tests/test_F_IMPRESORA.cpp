// The print-options dialog: what a showing loads (defaults, remembered options, today's date,
// printers, language), the fields' behaviour, the checks of Accept, the remembered options in
// "QVS.INI" (exact bytes after an Accept, untouched after Cancel), and the record's keys.
#include "ApoyoPresentaciones.h"
#include "BFG_IMP.h"
#include "Dialogos.h"
#include "F_IMPRESORA.h"
#include "Twips.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsGesMSG.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Plataforma::RespuestaDialogo;
using ZJ05_GESPRE::F_IMPRESORA;
using ZJTest::Control;

QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

const QString strSECCION = QStringLiteral("OPCIONES IMPRESION");

// Holds one dialog and reaches its controls by object name and index, as the dialog exposes no
// accessors for them. The second constructor argument supplies today's date, fixed at 7 March
// 2005, so that "07/03/2005" can be expected on any day.
struct Dialogo {
    F_IMPRESORA dlg{nullptr, [] { return QDate(2005, 3, 7); }};
    QLineEdit* Txt(int i) { return Control<QLineEdit>(&dlg, "Txt", i); }
    QLineEdit* txtFichero() { return dlg.findChild<QLineEdit*>("txtFichero"); }
    QLabel* Lbl(int i) { return Control<QLabel>(&dlg, "Lbl", i); }
    QPushButton* Cmd(int i) { return Control<QPushButton>(&dlg, "Cmd", i); }
    QCheckBox* chk(int i) { return Control<QCheckBox>(&dlg, "chk", i); }
    QComboBox* cbo() { return dlg.findChild<QComboBox*>("cboImpresoras"); }
    // Shows the dialog without blocking, so the test goes on while it is open. It waits for the
    // window to be active because focus and Tab do not work reliably in an inactive one. It may be
    // called again on the same dialog to test a second showing.
    void Mostrar() {
        dlg.show();
        dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    // Types into a field that has the focus, then leaves it with Tab.
    void Teclear(int i, const QString& strTexto) {
        // Arriving with the Tab reason selects the whole text. What is typed next therefore
        // replaces the old value, and a single Delete empties the field.
        Txt(i)->setFocus(Qt::TabFocusReason);
        // Lets anything queued by the focus change run before the first key arrives.
        QCoreApplication::processEvents();
        if (strTexto.isEmpty())
            QTest::keyClick(Txt(i), Qt::Key_Delete);
        else
            QTest::keyClicks(Txt(i), strTexto);
        QTest::keyClick(Txt(i), Qt::Key_Tab);
    }
};

// Gives each test a clean start and a scripted set of message boxes. The loops that go through
// several cases call SetUp again themselves, since the framework runs it once per test and not
// once per case.
class F_IMPRESORA_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is static, so all the dialogs share this file. Left in place, the options
        // accepted in one test would be loaded by the next showing.
        QFile::remove(F_IMPRESORA::strFicheroOpciones());
        qunsetenv("ZJ_IMPRESORA");
    }
    void EscribirOpciones(const char* szClave, const char* szValor) {
        // A failed ASSERT here leaves this helper and not the test that called it; the test is
        // marked as failed but goes on.
        ASSERT_TRUE(Plataforma::booEscribirIni(F_IMPRESORA::strFicheroOpciones(), strSECCION,
                                               QLatin1String(szClave), QLatin1String(szValor)));
    }
    QString strOpcion(const char* szClave) {
        // The default tells a key that is missing from one that is there with an empty value,
        // which a plain empty default would hide.
        return Plataforma::strLeerIni(F_IMPRESORA::strFicheroOpciones(), strSECCION, QLatin1String(szClave),
                                      QStringLiteral("<falta>"));
    }
    // Records the boxes and gives the queued answers instead of waiting for a user. The list keeps
    // growing during a test, so those that count boxes per step clear it first.
    Plataforma::GuionDialogosActivo dialogos;
};

} // namespace

TEST_F(F_IMPRESORA_Test, FirstShowingWithoutRememberedOptions) {
    Dialogo d;
    // The record can be read before the first showing: the copies start at 1 and an unticked
    // option is a space, not an empty text.
    EXPECT_EQ(d.dlg.strValorParametro("INT"), "1");
    EXPECT_EQ(d.dlg.strValorParametro("SUS"), " ");
    d.Mostrar();
    EXPECT_EQ(d.dlg.windowTitle(), U("Opciones de Impresión"));
    EXPECT_EQ(d.Txt(0)->text(), "");
    EXPECT_EQ(d.Txt(1)->text(), "1");
    EXPECT_EQ(d.Txt(2)->text(), "1");
    EXPECT_EQ(d.Txt(3)->text(), "07/03/2005") << "today's date";
    EXPECT_EQ(d.Lbl(1)->text(), "Copias Interesado");
    EXPECT_EQ(d.Cmd(0)->text(), "&Aceptar");
    EXPECT_EQ(d.cbo()->itemText(0), "PDF");
    // The same count as the list of printers means that the PDF entry in first place is part of
    // that list and not an extra one added by the dialog.
    EXPECT_EQ(d.cbo()->count(), ZJ05_GESPAN::BFG_IMP::clsImpresora::lstImpresoras().size());
    EXPECT_EQ(d.cbo()->currentText(), ZJ05_GESPAN::BFG_IMP::clsImpresora::strImpresoraPredeterminada());
    EXPECT_TRUE(d.Cmd(0)->isEnabled());
    EXPECT_TRUE(d.Cmd(0)->isDefault());
    EXPECT_FALSE(d.dlg.findChild<QFrame*>("fraAplazamiento")->isVisible());
    EXPECT_FALSE(d.dlg.findChild<QFrame*>("fraInternet")->isVisible());
    // The messages are numbered from 1: the wrong date is the first and the refusal of zero copies
    // is the third.
    EXPECT_EQ(d.dlg.colMensajes.Count(), 3);
    EXPECT_EQ(d.dlg.colMensajes.Item(1).strCStr(), "Fecha incorrecta");
    // The close box: not accepted, nothing written.
    d.dlg.close();
    EXPECT_FALSE(d.dlg.isVisible());
    EXPECT_FALSE(d.dlg.booAceptarPulsado);
    EXPECT_FALSE(QFile::exists(F_IMPRESORA::strFicheroOpciones()));
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Accept in print mode: the checks in their order, the message, where the focus goes, and what
// the record holds afterwards.
TEST_F(F_IMPRESORA_Test, AcceptChecksInPrintMode) {
    // One Accept: the mode and remembered count, the texts put in the four fields, and the
    // outcome. For an accepted row intFoco is -1 and is not looked at; for a refused one
    // szFec_Final is not.
    struct Caso {
        const char* szCaso;
        bool booAdministracion;
        const char* szAdmRecordada; // "" none
        const char *szLoc, *szFec, *szInt, *szAdm;
        bool booAceptado;
        const char* szMensaje; // "" none
        int intFoco;           // field with the focus after a refusal
        const char* szFec_Final;
    } casos[] = {
        {"both counts 0", true, "", "Bilbao", "07/03/2005", "0", "0", false,
         "El número de copias no puede ser 0", 1, ""},
        {"0 and 1", true, "", "Bilbao", "07/03/2005", "0", "1", true, "", -1, "07/03/2005"},
        {"single count 0, hidden count remembered", false, "5", "Bilbao", "07/03/2005", "0", "", false,
         "El número de copias no puede ser 0", 1, ""},
        {"single count 2", false, "0", "Bilbao", "07/03/2005", "2", "", true, "", -1, "07/03/2005"},
        {"31 February", true, "", "Bilbao", "31/02/2005", "1", "1", false, "Fecha incorrecta", 3, ""},
        {"short date", true, "", "Bilbao", "1-2-05", "1", "1", true, "", -1, "01/02/2005"},
        {"dotted date", true, "", "Bilbao", " 5.11.2005 ", "1", "1", true, "", -1, "05/11/2005"},
        {"not a date", true, "", "Bilbao", "ayer", "1", "1", false, "Fecha incorrecta", 3, ""},
        {"no place", true, "", "  ", "07/03/2005", "1", "1", false, "Falta dato obligatorio", 0, ""},
        {"no date", true, "", "Bilbao", " ", "1", "1", false, "Falta dato obligatorio", 3, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        // Runs the fixture's cleaning by hand so that the options written by an accepted case do
        // not fill the fields of the next. The boxes need their own clear, since SetUp does not
        // touch them.
        SetUp();
        dialogos->cajas.clear();
        if (*c.szAdmRecordada) EscribirOpciones("Administracion", c.szAdmRecordada);
        Dialogo d;
        // Set before showing, because the showing decides from it whether the second count is
        // visible.
        d.dlg.booAdministracion = c.booAdministracion;
        d.Mostrar();
        EXPECT_EQ(d.Txt(2)->isVisible(), c.booAdministracion);
        // setText skips typing and leaving the field, so Accept receives the raw text and must
        // trim, capitalise and convert by itself: " 5.11.2005 " has to end as 05/11/2005, and
        // 1-2-05, day first, as 01/02/2005.
        d.Txt(0)->setText(c.szLoc);
        d.Txt(3)->setText(c.szFec);
        d.Txt(1)->setText(c.szInt);
        // With a single count the hidden field keeps what was remembered. In the case with 5
        // remembered and 0 shown, Accept must still refuse, so the hidden 5 may not be added in.
        if (c.booAdministracion) d.Txt(2)->setText(c.szAdm);
        d.Cmd(0)->click();
        EXPECT_EQ(d.dlg.booAceptarPulsado, c.booAceptado);
        // A refused Accept leaves the dialog open so that the user can correct the field; an
        // accepted one closes it.
        EXPECT_EQ(d.dlg.isVisible(), !c.booAceptado);
        if (*c.szMensaje) {
            ASSERT_EQ(dialogos->cajas.size(), 1u);
            EXPECT_EQ(dialogos->cajas[0].strTexto, U(c.szMensaje));
            EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Opciones de Impresión"));
            EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
            EXPECT_EQ(d.dlg.focusWidget(), d.Txt(c.intFoco));
            // With a remembered count the file already exists, written by this test, so its
            // absence proves something just in the other cases.
            if (!*c.szAdmRecordada) {
                EXPECT_FALSE(QFile::exists(F_IMPRESORA::strFicheroOpciones()))
                    << "a refused Accept writes nothing";
            }
        } else {
            EXPECT_TRUE(dialogos->cajas.empty());
            EXPECT_EQ(d.dlg.strValorParametro("FEC"), c.szFec_Final);
            EXPECT_EQ(d.dlg.strValorParametro("LOC"), "BILBAO");
            EXPECT_EQ(d.dlg.strValorParametro("INT"), c.szInt);
            EXPECT_EQ(strOpcion("Localidad"), "BILBAO");
            EXPECT_EQ(strOpcion("Interesado"), c.szInt);
        }
        d.dlg.close();
    }
}

TEST_F(F_IMPRESORA_Test, FieldsNormalisedWhenLeft) {
    Dialogo d;
    d.Mostrar();
    d.Teclear(0, "abc ");
    EXPECT_EQ(d.Txt(0)->text(), "ABC") << "typed in capitals, trimmed on leaving";
    // Leaving a count empty turns it into 0, so the record holds a number and not an empty text.
    d.Teclear(1, "");
    EXPECT_EQ(d.Txt(1)->text(), "0");
    // The x is not taken by the field, so 3 is left.
    d.Teclear(2, "3x");
    EXPECT_EQ(d.Txt(2)->text(), "3");
    // Leaving the date trims it and no more; the change to dd/mm/yyyy waits for Accept.
    d.Teclear(3, " 1-2-05 ");
    EXPECT_EQ(d.Txt(3)->text(), "1-2-05");
    d.Txt(0)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Typed without clearing first: ABC has to give way to the single A, which happens only if the
    // whole text was selected on entry.
    QTest::keyClick(d.Txt(0), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(d.Txt(0)->text(), "A") << "entering a field selects all of it";
    // Goes in as 25 small letters past the keyboard, so both the limit of 20 and the capitals must
    // hold for text that was not typed.
    d.Txt(0)->setText(QString(25, u'z'));
    QTest::keyClick(d.Txt(0), Qt::Key_Tab);
    EXPECT_EQ(d.Txt(0)->text(), QString(20, u'Z'));
    // The record already follows the fields when they are left, before any Accept.
    EXPECT_EQ(d.dlg.strValorParametro("LOC"), QString(20, u'Z'));
    EXPECT_EQ(d.dlg.strValorParametro("INT"), "0");
    EXPECT_EQ(d.dlg.strValorParametro("ADM"), "3");
    EXPECT_EQ(d.dlg.strValorParametro("FEC"), "1-2-05") << "as typed until Accept";
    // Enter is Accept.
    QTest::keyClick(d.Txt(0), Qt::Key_Return);
    // Accepted although the first count is 0, because the administration's 3 is shown and the two
    // together make at least one copy.
    EXPECT_TRUE(d.dlg.booAceptarPulsado);
    EXPECT_EQ(d.dlg.strValorParametro("FEC"), "01/02/2005");
}

TEST_F(F_IMPRESORA_Test, RememberedOptionsExactBytesAfterAcceptAndNoneAfterCancel) {
    const QByteArray bytAntes = ZJTest::LeerBytes(QStringLiteral(ZJ_TEST_DATA "/QVS_ANTES.INI"));
    // An empty read would make the later comparison of bytes prove nothing, so the test stops here
    // if the sample file is not found.
    ASSERT_FALSE(bytAntes.isEmpty());
    ASSERT_TRUE(ZJTest::EscribirBytes(F_IMPRESORA::strFicheroOpciones(), bytAntes));
    {
        Dialogo d;
        d.Mostrar();
        EXPECT_EQ(d.cbo()->currentText(), ZJ05_GESPAN::BFG_IMP::clsImpresora::strImpresoraPredeterminada())
            << "the remembered printer is not installed";
        d.Txt(0)->setText("Getxo");
        // Button 1 is Cancel. The place was changed just before, so there is something that could
        // wrongly have reached the file or the record.
        d.Cmd(1)->click();
        EXPECT_FALSE(d.dlg.booAceptarPulsado);
        EXPECT_EQ(ZJTest::LeerBytes(F_IMPRESORA::strFicheroOpciones()), bytAntes);
        EXPECT_EQ(d.dlg.strValorParametro("LOC"), "") << "Cancel collects nothing";
    }
    // Set before the showing that should pick it up. It fixes the printer, whose name would
    // otherwise depend on the machine and could not match a stored sample.
    qputenv("ZJ_IMPRESORA", "PDF");
    Dialogo d;
    d.Mostrar();
    d.Teclear(0, "abc ");
    d.Txt(1)->setText("2");
    d.Txt(2)->setText("0");
    d.Cmd(0)->click();
    ASSERT_TRUE(d.dlg.booAceptarPulsado);
    // Compares the whole file and not single keys. The starting point is still the sample written
    // above, as Cancel left it alone, so any line lost or reordered by the Accept shows up here.
    EXPECT_EQ(ZJTest::LeerBytes(F_IMPRESORA::strFicheroOpciones()),
              ZJTest::LeerBytes(QStringLiteral(ZJ_TEST_DATA "/QVS_ACEPTADO.golden")));
    qunsetenv("ZJ_IMPRESORA");

    // The next showing takes them back; the date is today's again.
    d.dlg.strValorParametro("FEC", "x");
    // The x put in FEC just before must not survive: the showing loads place and counts from the
    // file but takes the date from the clock.
    d.Mostrar();
    EXPECT_EQ(d.Txt(0)->text(), "ABC");
    EXPECT_EQ(d.Txt(1)->text(), "2");
    EXPECT_EQ(d.Txt(2)->text(), "0");
    EXPECT_EQ(d.Txt(3)->text(), "07/03/2005");
    // Each showing starts as not accepted, so a caller reading the flag cannot get the answer of
    // an earlier one.
    EXPECT_FALSE(d.dlg.booAceptarPulsado);
    d.dlg.close();
    EXPECT_FALSE(d.dlg.booAceptarPulsado) << "the close box after an accepted showing";
}

TEST_F(F_IMPRESORA_Test, UnwritableOptionsFileIsReportedAndTheAnswerStands) {
    const QString strFichero = F_IMPRESORA::strFicheroOpciones();
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[OPCIONES IMPRESION]\r\nLocalidad=IRUN\r\n"));
    // Reading still works, so the showing loads IRUN, but the write made by Accept fails.
    ASSERT_TRUE(QFile::setPermissions(strFichero, QFileDevice::ReadOwner));
    Dialogo d;
    d.Mostrar();
    EXPECT_EQ(d.Txt(0)->text(), "IRUN");
    d.Txt(0)->setText("Tolosa");
    d.Cmd(0)->click();
    // Failing to remember the options does not undo the answer: the user gets one box, the dialog
    // counts as accepted and the file keeps its old bytes.
    EXPECT_TRUE(d.dlg.booAceptarPulsado);
    EXPECT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), "[OPCIONES IMPRESION]\r\nLocalidad=IRUN\r\n");
    // Gives the write permission back so that the tests that follow can remove and rewrite this
    // shared file.
    QFile::setPermissions(strFichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(F_IMPRESORA_Test, InternetFileMode) {
    QTemporaryDir dir;
    const QString strFichero = dir.filePath("Z83.zip");
    Dialogo d;
    // The mode is chosen before showing. With false the file field takes the place of the print
    // fields, and an empty name is refused like any missing required value.
    d.dlg.booImpresion = false;
    d.dlg.strValorParametro("FIN", "");
    d.Mostrar();
    EXPECT_EQ(d.dlg.windowTitle(), "Obtener fichero para presentar por Internet");
    EXPECT_TRUE(d.txtFichero()->isVisible());
    EXPECT_FALSE(d.Txt(0)->isVisible());
    d.Cmd(0)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, "Falta dato obligatorio");
    EXPECT_EQ(d.dlg.focusWidget(), d.txtFichero());
    d.dlg.close();

    // The file has to exist for Accept to ask about overwriting. The key goes in as "fin" and is
    // read back as "FIN", since keys are accepted in either case.
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "x"));
    d.dlg.strValorParametro("fin", strFichero);
    d.Mostrar();
    EXPECT_EQ(d.txtFichero()->text(), strFichero);
    dialogos->cajas.clear();
    // Queued before the click, because the question is asked and answered while click() is still
    // running.
    dialogos->EncolarRespuesta(RespuestaDialogo::No);
    d.Cmd(0)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("El Fichero ya existe ¿Desea sobreescribirlo?"));
    EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_TRUE(d.dlg.isVisible());
    EXPECT_FALSE(d.dlg.booAceptarPulsado);
    EXPECT_FALSE(QFile::exists(F_IMPRESORA::strFicheroOpciones()));
    // Same dialog, same file name: after the No it is still open, so a second Accept asks again
    // and the Yes lets it through.
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    d.Cmd(0)->click();
    EXPECT_FALSE(d.dlg.isVisible());
    EXPECT_TRUE(d.dlg.booAceptarPulsado);
    EXPECT_EQ(d.dlg.strValorParametro("FIN"), strFichero);
    EXPECT_EQ(strOpcion("Impresora"), d.dlg.strValorParametro("IMP")) << "remembered in both modes";
    // A key not in the file would read "<falta>", so an empty result means that the place was
    // written too, with no value, in this mode.
    EXPECT_EQ(strOpcion("Localidad"), "");
}

TEST_F(F_IMPRESORA_Test, OptionBoxesAreExclusive) {
    Dialogo d;
    d.Mostrar();
    // Height with neither frame shown, taken as the base for the comparison below. The two flags
    // are set while the dialog is closed and take effect at the next showing.
    const int lngAlto = d.dlg.height();
    d.dlg.close();
    d.dlg.booHabilCompleSustit = true;
    d.dlg.booHabilDeudaAplaza = true;
    d.Mostrar();
    // Two frames of 390 twips and their 50-twip gaps, the whole height rounded to a pixel once.
    EXPECT_NEAR(d.dlg.height(), lngAlto + Plataforma::Px(2 * (390 + 50)), 1) << "each frame shown grows the window";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(d.chk(i)->isVisible()) << i;
    EXPECT_EQ(d.chk(2)->text(), "Sustitutiva");
    // Clicking box 2 after box 3 must clear box 3, and box 0 then clears box 2, so the exclusion
    // covers boxes of both frames and not just neighbours.
    d.chk(3)->click();
    d.chk(2)->click();
    EXPECT_FALSE(d.chk(3)->isChecked());
    EXPECT_TRUE(d.chk(2)->isChecked());
    d.chk(0)->click();
    EXPECT_FALSE(d.chk(2)->isChecked());
    d.chk(0)->click(); // unchecking changes nothing else
    d.chk(2)->click();
    EXPECT_FALSE(d.chk(0)->isChecked());
    d.Txt(0)->setText("Eibar");
    d.Cmd(0)->click();
    ASSERT_TRUE(d.dlg.booAceptarPulsado);
    // A box left unticked is stored in two ways: COM gets a space, while APL and DEU get N.
    // Whoever reads the record has to expect both.
    EXPECT_EQ(d.dlg.strValorParametro("SUS"), "S");
    EXPECT_EQ(d.dlg.strValorParametro("COM"), " ");
    EXPECT_EQ(d.dlg.strValorParametro("APL"), "N");
    EXPECT_EQ(d.dlg.strValorParametro("DEU"), "N");
    d.Mostrar();
    EXPECT_FALSE(d.chk(2)->isChecked()) << "every showing starts unchecked";
}

TEST_F(F_IMPRESORA_Test, UnknownKeysAreReportedAndStoreNothing) {
    Dialogo d;
    // The one-argument form reads and the two-argument form stores. An unknown key gives one box
    // in each, with different titles, and the read returns an empty text.
    EXPECT_EQ(d.dlg.strValorParametro("XYZ"), "");
    d.dlg.strValorParametro("XYZ", "1");
    d.dlg.strValorParametro("loc", "Irun");
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, "No existe la clave: XYZ");
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "Get Parametros");
    EXPECT_EQ(dialogos->cajas[1].strTexto, "Intentaba insertar una Clave XYZ incorrecta");
    EXPECT_EQ(dialogos->cajas[1].strTitulo, "Let Parametro");
    EXPECT_EQ(d.dlg.strValorParametro("LOC"), "Irun");
    EXPECT_EQ(dialogos->cajas.size(), 2u) << "a known key in any case";
}

TEST_F(F_IMPRESORA_Test, BasqueTexts) {
    Dialogo d;
    // Language and mode are set before showing, which is when the captions and messages are
    // loaded.
    d.dlg.strIdioma = "E";
    d.dlg.booAdministracion = false;
    d.Mostrar();
    EXPECT_EQ(d.dlg.windowTitle(), "Inprimatzeko aukerak");
    EXPECT_EQ(d.Cmd(0)->text(), "&Onartu");
    EXPECT_EQ(d.Cmd(1)->text(), "&Utzi");
    EXPECT_EQ(d.Lbl(0)->text(), "Herria");
    EXPECT_EQ(d.Lbl(1)->text(), "Aldakien Kopurua");
    EXPECT_EQ(d.Lbl(3)->text(), "Data");
    EXPECT_FALSE(d.Lbl(2)->isVisible());
    EXPECT_EQ(d.dlg.colMensajes.Item(3).strCStr(), "0 aldaki inprimatzeko eskatu duzu");
    // The place is still empty here, so two things are wrong at once. The box expected is the one
    // for missing data, which shows that it comes before the check of zero copies.
    d.Txt(1)->setText("0");
    d.Cmd(0)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, "Nahitezko datuak falta dira");
    d.dlg.close();
    // The same dialog is shown again in the other mode, so its title and the file label must be
    // loaded anew, still in Basque.
    d.dlg.booImpresion = false;
    d.Mostrar();
    EXPECT_EQ(d.dlg.windowTitle(), "Eskuratu Interneten bidez aurkezteko Fitxategia");
    EXPECT_EQ(d.Lbl(4)->text(), "Interneteko Fitxategia");
}

// Keyboard alone: Tab follows the reading order in each mode, and Enter on Cancel (the focused
// button, not the default one) or Escape close the dialog as not accepted, writing nothing.
TEST_F(F_IMPRESORA_Test, KeyboardOnly) {
    struct Caso {
        bool booImpresion;
        bool booAdministracion;
        Qt::Key tecla;
        // Names met by pressing Tab, each made of the object name and its index. The order is a
        // ring and the first Tab leaves the field focused on showing, so that field comes last:
        // Txt3 when printing, txtFichero in file mode.
        QStringList cadena;
    };
    const std::vector<Caso> casos = {
        {true, true, Qt::Key_Return, {"Txt0", "Txt1", "Txt2", "cboImpresoras", "Cmd0", "Cmd1", "Txt3"}},
        {true, false, Qt::Key_Enter, {"Txt0", "Txt1", "cboImpresoras", "Cmd0", "Cmd1", "Txt3"}},
        {false, true, Qt::Key_Escape, {"cboImpresoras", "Cmd0", "Cmd1", "txtFichero"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cadena.join(',').toStdString());
        Dialogo d;
        d.dlg.booImpresion = c.booImpresion;
        d.dlg.booAdministracion = c.booAdministracion;
        d.dlg.strValorParametro("FIN", "/tmp/no/existe/FICHERO.Z83");
        d.Mostrar();
        QStringList cadena;
        // Twelve presses are more than the longest chain of seven, so a wrong order ends in a
        // failed comparison instead of an endless loop.
        for (int i = 0; i < 12; ++i) {
            QWidget* antes = QApplication::focusWidget();
            ASSERT_NE(antes, nullptr);
            QTest::keyClick(antes, Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            // The combo box and the file field have no index, and their name stands alone. A lost
            // focus is noted as "(nada)" and stops the test at the next turn.
            cadena << (w == nullptr ? QString("(nada)") : w->objectName() + w->property("Index").toString());
            if (cadena.size() > 1 && cadena.back() == c.cadena.back()) break;
        }
        EXPECT_EQ(cadena, c.cadena);
        d.Cmd(1)->setFocus();
        QTest::keyClick(d.Cmd(1), c.tecla);
        EXPECT_FALSE(d.dlg.isVisible());
        EXPECT_FALSE(d.dlg.booAceptarPulsado);
        EXPECT_FALSE(QFile::exists(F_IMPRESORA::strFicheroOpciones()));
    }
}

// The copies boxes take digits alone; a count that reaches them otherwise (remembered from an
// earlier showing or from the attached documents' window, which share the file) and is not a whole
// number from 0 to 99 is refused with the presentation manager's message, in the window's language,
// and the focus; the counts shown must make at least one copy.
TEST_F(F_IMPRESORA_Test, CopiesAreWholeNumbersOfWhichOneAtLeastIsShown) {
    // Declared outside the cases because the dialogs receive just the address of its message
    // manager, which must outlive them.
    ApoyoPre::MensajesEntregados entregados;
    ASSERT_TRUE(entregados.booCargado());
    ZJ05_GESPRE::clsGesMSG& msg = entregados.msg();

    // Typed: what is not a digit is not taken, and no count gets a third digit.
    {
        Dialogo d;
        d.dlg.objGestorMensajes = &msg;
        d.Mostrar();
        // Each pair is what is typed and what stays. From "1x2" the x is dropped and 12 stays;
        // from "123" the third digit is not taken. The minus, the point and the space are dropped
        // in the same way, so -1 ends as 1.
        for (const auto& [szTecleado, szQueda] :
             {std::pair{".5", "5"}, std::pair{"-1", "1"}, std::pair{"1x2", "12"}, std::pair{"123", "12"},
              std::pair{" 7", "7"}}) {
            SCOPED_TRACE(szTecleado);
            d.Teclear(1, U(szTecleado));
            EXPECT_EQ(d.Txt(1)->text(), U(szQueda));
        }
        d.dlg.close();
    }

    struct Caso {
        const char* szCaso;
        const char* szIdioma;
        bool booAdministracion;
        const char *szInt, *szAdm; // remembered
        int intFoco;               // the refused box; -1: accepted
        // Tells the two refusals apart: no copy at all uses the dialog's own message 3, a count
        // that is not valid uses the one from the message manager.
        bool booNinguna;           // refused as no copy at all (message 3)
    };
    // Just the counts shown are judged: a hidden .5 is ignored, and a hidden 1 does not rescue a
    // shown 0. The text "00" reads as zero, so 0 and 00 make no copy. A remembered space reads 0
    // and passes because the other count is 3.
    const Caso casos[] = {
        {"half a copy", "C", true, ".5", "0", 1, false},
        {"half a copy, Basque", "E", true, "0.5", "1", 1, false},
        {"minus one for the administration", "C", true, "1", "-1", 2, false},
        {"a hundred", "C", true, "100", "1", 1, false},
        {"a comma", "E", true, "1,5", "1", 1, false},
        {"the certificate's one count, -1", "C", false, "-1", "1", 1, false},
        {"the certificate's one count, .5", "E", false, ".5", "1", 1, false},
        {"a hidden count takes no part", "C", false, "2", ".5", -1, false},
        {"no copy at all", "C", true, "0", "00", 1, true},
        {"the one count 0 with the hidden one 1", "E", false, "0", "1", 1, true},
        {"an empty count reads 0", "C", true, " ", "3", -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        SetUp();
        dialogos->cajas.clear();
        EscribirOpciones("Interesado", c.szInt);
        EscribirOpciones("Administracion", c.szAdm);
        // Taken after the remembered counts are written, as these are the bytes that a refusal
        // must leave in place.
        const QByteArray bytAntes = ZJTest::LeerBytes(F_IMPRESORA::strFicheroOpciones());
        Dialogo d;
        d.dlg.objGestorMensajes = &msg;
        d.dlg.strIdioma = c.szIdioma;
        d.dlg.booAdministracion = c.booAdministracion;
        d.Mostrar();
        d.Teclear(0, "Bilbao");
        // Goes to whichever control Tab reached after the place, so the Accept comes from the
        // keyboard as a user would give it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (c.intFoco < 0) {
            EXPECT_TRUE(d.dlg.booAceptarPulsado);
            EXPECT_TRUE(dialogos->cajas.empty());
            int16_t intCopias = -1;
            // What the record hands over must itself be a valid count, also when the remembered
            // text was a space.
            EXPECT_TRUE(ZJ05_GESPRE::booNumeroCopias(d.dlg.strValorParametro("INT"), intCopias));
            continue;
        }
        EXPECT_FALSE(d.dlg.booAceptarPulsado);
        EXPECT_TRUE(d.dlg.isVisible());
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        const bool booEspañol = *c.szIdioma == 'C';
        EXPECT_EQ(dialogos->cajas[0].strTexto, c.booNinguna
                                                   ? U(booEspañol ? "El número de copias no puede ser 0"
                                                                  : "0 aldaki inprimatzeko eskatu duzu")
                                                   : msg.strMensaje("M_COPIAS_NO_VALIDAS", U(c.szIdioma)));
        EXPECT_FALSE(dialogos->cajas[0].strTexto.isEmpty());
        EXPECT_EQ(dialogos->cajas[0].strTitulo, d.dlg.windowTitle());
        EXPECT_EQ(d.dlg.focusWidget(), d.Txt(c.intFoco));
        EXPECT_EQ(ZJTest::LeerBytes(F_IMPRESORA::strFicheroOpciones()), bytAntes)
            << "a refused Accept writes nothing";
        // Mended from the keyboard where the focus went, Enter accepts it.
        dialogos->cajas.clear();
        // Lets the entry into the refused field finish, with its text selected, so that the 2
        // replaces the bad value: .5 must become 2 and not .52 or 2.5.
        QCoreApplication::processEvents();
        QTest::keyClicks(d.Txt(c.intFoco), "2");
        QTest::keyClick(d.Txt(c.intFoco), Qt::Key_Return);
        EXPECT_TRUE(d.dlg.booAceptarPulsado);
        EXPECT_TRUE(dialogos->cajas.empty());
        // Field 1 is the INT count and field 2 the ADM one. The corrected value has to reach both
        // the record and the file.
        EXPECT_EQ(d.dlg.strValorParametro(c.intFoco == 1 ? "INT" : "ADM"), "2");
        EXPECT_EQ(strOpcion(c.intFoco == 1 ? "Interesado" : "Administracion"), "2");
    }
}
