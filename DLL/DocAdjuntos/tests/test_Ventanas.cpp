// The document windows driven by keys and clicks over a real run: the main windows' order of
// building, the header lists, the persons, the texts and the suspension request, and the rows
// they leave, read back with the sqlite3 tool.
#include "EntornoDA.h"
#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_DOCUMENTO.h"
#include "F_PERSONAS.h"
#include "F_SOL_SUSPENSION.h"
#include "GuionVentanas.h"
#include "PRINCIPAL.h"
#include "Twips.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace DAZJ05;
using PAZ83::ctlTextBox;
using ZJTest::Control;

namespace {

// Helpers to reach controls by array name and index, as the windows number them. Each test adds
// handlers to a GuionVentanas before opening a window; a handler runs while its window is open and
// must close it, or the call that opened it would not return.
class Ventanas : public EntornoDA {
protected:
    static QPushButton* Cmd(QWidget& w, int i) { return Control<QPushButton>(&w, "cmd", i); }
    static ctlTextBox* Txt(QWidget& w, int i) { return Control<ctlTextBox>(&w, "txt", i); }
    // The ASSERT leaves only this helper, not the test: with a wrong index the failure is recorded
    // and the handler goes on to its next line.
    static void Poner(QWidget& w, int i, const QString& s) {
        ctlTextBox* c = Txt(w, i);
        ASSERT_TRUE(c) << i;
        c->setText(s);
    }
    // The enabled buttons of a main window, by index.
    static QList<int> Habilitados(QWidget& w) {
        QList<int> r;
        // Eight is the appeal window's count, the largest here. A window with fewer buttons gives
        // null for the rest, and those are skipped.
        for (int i = 0; i < 8; ++i)
            if (QPushButton* b = Cmd(w, i); b && b->isEnabled()) r << i;
        return r;
    }
    // A taxpayer that the persons window accepts, in the boxes of the first frame.
    static void PersonaValida(QWidget& w, const QString& strNif = QStringLiteral("12345678Z")) {
        // House number, floor and the other optional boxes stay empty; what is set here is enough
        // for the window to accept. The index 4 is the taxpayer's NIF, and the representative's
        // boxes start at 14.
        Poner(w, 4, strNif);
        Poner(w, 5, QStringLiteral("ARANA GOIKOA, MIREN"));
        Poner(w, 6, QStringLiteral("KALE NAGUSIA"));
        Poner(w, 9, QStringLiteral("48001"));
        Poner(w, 10, QStringLiteral("BILBAO"));
        Poner(w, 11, QStringLiteral("BIZKAIA"));
    }
    // Replaces the whole text and accepts with button 0, which closes the window.
    static void Texto(QDialog& d, const QString& s) {
        auto* memo = d.findChild<QPlainTextEdit*>("txtMemo");
        ASSERT_TRUE(memo);
        memo->setPlainText(s);
        Cmd(d, 0)->click();
    }
    // Shown when a test fails on unexpected boxes, so that the log tells what they said.
    QString Titulos() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTitulo + ": " + c.strTexto;
        return r.join(u'\n');
    }
};

// Mixes what storing could spoil: an apostrophe and double quotes, which delimit text in SQL,
// accented letters and a line break.
const QString strALEGACION = QStringLiteral("L'acte no és conforme\nsegunda l\u00ednea con \"comillas\"");

} // namespace

// Follows one request from header to exit. The nested handlers fill the variables declared first,
// and the checks after MostrarRequerimiento compare them once the windows are closed.
TEST_F(Ventanas, UnaContestacionCompletaDejaSusFilasYLosTextosTalCual) {
    ZJTest::GuionVentanas ventanas;
    clsRequerimiento doc;
    // One concept and a given organ spare the header any typing for them: the row read at the end
    // holds both.
    doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Resumen anual (modelo Z83)")));
    doc.strOrgano = QStringLiteral("Servicio de Tributos");
    QList<int> antes, trasCabecera, trasPersonas, focos;
    QString strReabierto;
    ventanas.Agregar("F_REQUER", [&](QDialog& d) {
        // The button the keyboard is left on once a part is stored.
        auto Foco = [&] { return d.focusWidget() ? d.focusWidget()->property("Index").toInt() : -1; };
        // Taken before the first click. Each click below opens a window and returns once its
        // handler has closed it, so the snapshots that follow show the state after that part is
        // stored.
        antes = Habilitados(d);
        Cmd(d, 0)->click();
        trasCabecera = Habilitados(d);
        focos << Foco();
        Cmd(d, 1)->click();
        trasPersonas = Habilitados(d);
        focos << Foco();
        Cmd(d, 2)->click();
        focos << Foco();
        Cmd(d, 3)->click();
        focos << Foco();
        Cmd(d, 2)->click(); // reopened: the stored text
        Cmd(d, 1)->click(); // and the stored persons
        // Button 5 is the exit in this window; without it the script would leave the window open.
        Cmd(d, 5)->click();
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) {
        EXPECT_EQ(Txt(d, 0)->Text(), "Servicio de Tributos");
        EXPECT_FALSE(Txt(d, 0)->isEnabled()) << "the organ given is locked";
        // Only the reference is typed. The year 2005 and the period 0 of the stored row are what
        // the header offers by itself.
        Poner(d, 2, QStringLiteral("REQ-2005/17"));
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        PersonaValida(d);
        Cmd(d, 0)->click();
    });
    // Three handlers for the same window name, used in the order they are added: the allegations
    // from button 2, the documentation from button 3, then the allegations reopened. Changing
    // their order would put the texts in the wrong columns.
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) { Texto(d, strALEGACION); });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) { Texto(d, QStringLiteral("Copia del requerimiento")); });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) {
        strReabierto = d.findChild<QPlainTextEdit*>("txtMemo")->toPlainText();
        // Left with button 1, which cancels, so the reopened text is read without being stored
        // again.
        Cmd(d, 1)->click();
    });
    QString strPersonaReabierta;
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        strPersonaReabierta = Txt(d, 4)->Text() + "|" + Txt(d, 5)->Text() + "|" + Txt(d, 9)->Text();
        Cmd(d, 1)->click();
    });
    // Returns when the main window has closed, which is why the handlers are added above.
    doc.MostrarRequerimiento("C", "Z83", false);
    EXPECT_EQ(strPersonaReabierta, "12345678Z|ARANA GOIKOA, MIREN|48001");
    EXPECT_TRUE(guion->cajas.empty()) << Titulos().toStdString();
    EXPECT_EQ(antes, (QList<int>{0, 5, 6})) << "the stored documents are offered at once";
    // The header opens the way to the persons, and the persons to the two texts and printing.
    // Nothing is enabled ahead of the part it depends on.
    EXPECT_EQ(trasCabecera, (QList<int>{0, 1, 5, 6}));
    EXPECT_EQ(trasPersonas, (QList<int>{0, 1, 2, 3, 4, 5, 6})) << "the print button with the texts";
    // One entry for each part stored: header to 1, persons to 2, allegations to 3, and
    // documentation to 5, passing over the print button 4.
    EXPECT_EQ(focos, (QList<int>{1, 2, 3, 5})) << "the next part, then exit";
    EXPECT_EQ(strReabierto, strALEGACION);
    // The two bars together after the NIF are the empty REP_NIF: no representative was typed.
    EXPECT_EQ(Sqlite("SELECT SECUENCIA, ORGANO, REF_REQ, CONC_IMP, EJERCICIO, PERIODO, CON_NIF, REP_NIF, "
                     "DOCUMENTACION FROM REQUERIMIENTO"),
              "1|Servicio de Tributos|REQ-2005/17|Resumen anual (modelo Z83)|2005|0|12345678Z||Copia del "
              "requerimiento");
    // The window works with \n and the row holds \r\n. The comparison is made in hex so that the
    // line breaks are seen byte by byte: a break must read 0D0A. SQLite's hex() writes capitals,
    // hence toUpper.
    QString strEsperado = strALEGACION;
    strEsperado.replace("\n", "\r\n");
    EXPECT_EQ(Sqlite("SELECT hex(ALEGACION) FROM REQUERIMIENTO"),
              QString::fromLatin1(strEsperado.toUtf8().toHex().toUpper()));
    EXPECT_EQ(Sqlite("SELECT NIF, NOMBRE, VIA, CP, MUNICIPIO, PROVINCIA FROM PERSONAS"),
              "12345678Z|ARANA GOIKOA, MIREN|KALE NAGUSIA|48001|BILBAO|BIZKAIA");
    EXPECT_FALSE(clsEjecucion::booAbierta()) << "the run ended with its window";
}

// A text is kept as written: the blanks that begin it (an indented paragraph) and end it are stored
// and come back to its window.
TEST_F(Ventanas, LosBlancosDeUnTextoSeGuardanYVuelven) {
    // Blanks at the start, at the end and after the line break, so that trimming the text as a
    // whole or line by line would show.
    const QString strSangrado = QStringLiteral("   Primer párrafo sangrado\n  segunda línea  ");
    ZJTest::GuionVentanas ventanas;
    clsRequerimiento doc;
    doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Resumen anual (modelo Z83)")));
    doc.strOrgano = QStringLiteral("Servicio de Tributos");
    QString strReabierto;
    ventanas.Agregar("F_REQUER", [&](QDialog& d) {
        // The order is forced by the buttons: the texts are not enabled until header and persons
        // are stored. The second 2 reopens the text just saved.
        for (int i : {0, 1, 2, 2, 5})
            Cmd(d, i)->click(); // header, persons, the text, the text again, exit
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) { Cmd(d, 0)->click(); });
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        PersonaValida(d);
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) { Texto(d, strSangrado); });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) {
        strReabierto = d.findChild<QPlainTextEdit*>("txtMemo")->toPlainText();
        Cmd(d, 1)->click();
    });
    doc.MostrarRequerimiento("C", "Z83", false);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos().toStdString();
    // Stored with \r\n, yet expected back in the window with plain \n, as the last check compares
    // with the text first typed.
    QString strEsperado = strSangrado;
    strEsperado.replace("\n", "\r\n");
    EXPECT_EQ(Sqlite("SELECT hex(ALEGACION) FROM REQUERIMIENTO").toStdString(),
              strEsperado.toUtf8().toHex().toUpper().toStdString());
    EXPECT_EQ(strReabierto.toStdString(), strSangrado.toStdString());
}

// The appeal is built in another order than the request: persons first, then the identification,
// which opens everything else. The message boxes are not cleared on the way, so the indexes used
// in the handlers count from the start of the test.
TEST_F(Ventanas, UnRecursoSeConstruyeEnSuOrdenYSusReglasDeActoYGarantia) {
    ZJTest::GuionVentanas ventanas;
    clsRecurso doc;
    doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Resumen anual (modelo Z83)")));
    QList<int> antes, trasPersonas, trasIdentificacion, focos;
    // The button the keyboard is left on once a part is stored.
    auto Foco = [](QDialog& d) {
        // Gives -1 when the focus is on nothing or on something other than a button of the cmd
        // array, so a stray control with an Index cannot pass for a button.
        QWidget* w = d.focusWidget();
        return w && w->objectName() == "cmd" ? w->property("Index").toInt() : -1;
    };
    ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
        antes = Habilitados(d);
        Cmd(d, 0)->click();
        trasPersonas = Habilitados(d);
        focos << Foco(d);
        Cmd(d, 1)->click();
        trasIdentificacion = Habilitados(d);
        focos << Foco(d);
        // Button 4 opens the suspension request, and 6 is the exit here, where the request used 5.
        Cmd(d, 4)->click();
        focos << Foco(d);
        Cmd(d, 6)->click();
    });
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        EXPECT_TRUE(Txt(d, 0)->isVisible()) << "the appeal's bank row";
        PersonaValida(d);
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_IDENTIFICACION", [&](QDialog& d) {
        EXPECT_TRUE(Txt(d, 0)->isEnabled()) << "no organ given: the user writes it";
        // An empty required field is told before the act kinds are looked at.
        Cmd(d, 0)->click();
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_TRUE(guion->cajas[0].strTexto.startsWith("Falta un dato obligatorio"))
            << Titulos().toStdString();
        // The three texts are right from here on, so the refusals that follow can only come from
        // the act kinds.
        Poner(d, 0, QStringLiteral("Tribunal Económico"));
        Poner(d, 1, QStringLiteral("LQ-88"));
        // Typed with a decimal comma; the row read at the end holds 1234.5.
        Poner(d, 4, QStringLiteral("1234,5"));
        // No kind, then two kinds: GRV 4 each time, nothing stored.
        Cmd(d, 0)->click();
        // Two kinds at once. The click before this line had none marked, and both get the same
        // message.
        Control<QCheckBox>(&d, "chk", 0)->setChecked(true);
        Control<QCheckBox>(&d, "chk", 5)->setChecked(true);
        Cmd(d, 0)->click();
        // One box for the empty field and two for the kinds, which are the entries 1 and 2 checked
        // below.
        ASSERT_EQ(guion->cajas.size(), 3u);
        for (size_t i : {1u, 2u})
            EXPECT_EQ(guion->cajas[i].strTexto, "Debe marcar un único tipo de acto recurrido");
        // The row is already there, left by the persons, but its organ is still null: a refused
        // window stores none of its part.
        EXPECT_EQ(Sqlite("SELECT ORGANO IS NULL FROM RECURSO"), "1");
        // With one kind left the same window is accepted, without being opened again.
        Control<QCheckBox>(&d, "chk", 5)->setChecked(false);
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_SOL_SUSPENSION", [&](QDialog& d) {
        // A guarantee is marked and its amount is 0, which counts as not given.
        Control<QCheckBox>(&d, "chk", 1)->setChecked(true);
        Poner(d, 0, QStringLiteral("0"));
        Cmd(d, 0)->click();
        ASSERT_EQ(guion->cajas.size(), 4u);
        EXPECT_TRUE(guion->cajas[3].strTexto.startsWith(
            QString::fromUtf8("Ha marcado una garantía sin indicar el importe garantizado")))
            << guion->cajas[3].strTexto.toStdString();
        // The focus may be on the box itself or on the edit box inside it, so either is accepted.
        EXPECT_TRUE(Txt(d, 0)->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == Txt(d, 0))
            << "the focus on the amount";
        Poner(d, 0, QStringLiteral("500"));
        Cmd(d, 0)->click();
    });
    doc.MostrarRecurso("C", "Z83", false);
    // One required field, two act kinds and one guarantee: four boxes and no others in the whole
    // run.
    EXPECT_EQ(guion->cajas.size(), 4u) << Titulos().toStdString();
    EXPECT_EQ(antes, (QList<int>{0, 6, 7}));
    EXPECT_EQ(trasPersonas, (QList<int>{0, 1, 6, 7}));
    // After the identification the eight buttons are open.
    EXPECT_EQ(trasIdentificacion, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // After the persons the focus goes to 1, after the identification to 2, and after the
    // suspension request to the exit, 6.
    EXPECT_EQ(focos, (QList<int>{1, 2, 6})) << "the next part, then exit";
    EXPECT_EQ(Sqlite("SELECT SECUENCIA, REC_NIF, ORGANO, NUM_LIQ, IMPORTE, LIQ_ING_DEV, SANCION, AVAL, "
                     "IMP_GARAN FROM RECURSO"),
              QString::fromUtf8("1|12345678Z|Tribunal Económico|LQ-88|1234.5|S|N|S|500"));
    // Without a representative a single person is stored.
    EXPECT_EQ(Sqlite("SELECT count(*) FROM PERSONAS"), "1");
}

// A person whose row an earlier document stored keeps its telephone and e-mail: the persons window
// given its NIF (by the opener, or typed and left) shows them, so that accepting stores them again;
// only a box the user clears stores its value empty.
TEST_F(Ventanas, UnaPersonaGuardadaMuestraSuTelefonoYCorreo) {
    // Covers the two ways a NIF arrives, from the opener or from the keyboard, and what becomes of
    // a value the user clears.
    struct Caso {
        const char* szCaso;
        bool booDado;       // the opener hands the taxpayer in, as the withholder list does
        bool booBorraTel;   // the user clears the telephone's box
        const char* szFila; // the stored person's telephone and e-mail afterwards
    } casos[] = {
        {"handed in", true, false, "944111222|miren@ejemplo.eus"},
        {"handed in, telephone cleared", true, true, "|miren@ejemplo.eus"},
        {"typed", false, false, "944111222|miren@ejemplo.eus"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        // Both tables are emptied in each case, so the row read at the end is the one seeded here
        // and accepted by this case.
        Sqlite("DELETE FROM PERSONAS; DELETE FROM RECURSO; INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CP, "
               "MUNICIPIO, "
               "PROVINCIA, TELEFONO, EMAIL) VALUES ('12345678Z', 'ARANA GOIKOA, MIREN', 'KALE NAGUSIA', "
               "'48001', 'BILBAO', 'BIZKAIA', '944111222', 'miren@ejemplo.eus')");
        ZJTest::GuionVentanas ventanas;
        clsRecurso doc;
        doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Resumen anual (modelo Z83)")));
        if (c.booDado) {
            // The first argument tells the person: false for the taxpayer, true for the
            // representative. Neither telephone nor e-mail is handed in, so what the boxes show of
            // them can only come from the stored row.
            doc.AsignarNIF(false, "12345678Z");
            doc.AsignarNombre(false, "ARANA GOIKOA, MIREN");
            doc.AsignarDomicilio(false, "KALE NAGUSIA");
            doc.AsignarCPO(false, "48001");
            doc.AsignarMunicipio(false, "BILBAO");
            doc.AsignarProvincia(false, "BIZKAIA");
            doc.AsignarNIF(true, "");
            doc.AsignarNombre(true, "");
        }
        QString strMostrado;
        ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
            Cmd(d, 0)->click();
            Cmd(d, 6)->click();
        });
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            // PersonaValida fills the other boxes, then the NIF is emptied and typed by keys,
            // because it is leaving the box with Tab that brings the stored row. The keys go to
            // the focused widget, which may be an edit box inside the control.
            if (!c.booDado) {
                PersonaValida(d);
                Txt(d, 4)->setText("");
                Txt(d, 4)->setFocus();
                QTest::keyClicks(QApplication::focusWidget(), "12345678z");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // Read before accepting: 12 is the telephone and 13 the e-mail.
            strMostrado = Txt(d, 12)->Text() + "|" + Txt(d, 13)->Text();
            if (c.booBorraTel) Txt(d, 12)->setText("");
            Cmd(d, 0)->click();
        });
        doc.MostrarRecurso("C", "Z83", false);
        EXPECT_TRUE(guion->cajas.empty()) << Titulos().toStdString();
        // Emptied so that a failure in one case is not counted again in the next.
        guion->cajas.clear();
        EXPECT_EQ(strMostrado.toStdString(), "944111222|miren@ejemplo.eus");
        // ifnull lets a cleared value pass whether it is stored as null or as empty text.
        EXPECT_EQ(Sqlite("SELECT ifnull(TELEFONO, ''), ifnull(EMAIL, '') FROM PERSONAS").toStdString(),
                  c.szFila);
    }
}

// Every box of a person shows its stored row once its NIF is known (handed in, or typed and left
// by keys alone), so that accepting a later document leaves the row the earlier ones share as it
// was. Boxes that show another stored person give way whole; what the opener handed in stays.
TEST_F(Ventanas, UnaPersonaGuardadaLlenaTodasSusCajas) {
    // The boxes of a person in the order of the row read below: NIF, name, street, number,
    // staircase, floor, door, postcode, municipality, province, telephone, e-mail.
    const std::array<int, 12> CON = {4, 5, 6, 7, 24, 8, 25, 9, 10, 11, 12, 13};
    // The same twelve fields for the representative. Boxes 4 to 13 become 14 to 23, ten further
    // on, while staircase and door, 24 and 25, become 26 and 27.
    const std::array<int, 12> REP = {14, 15, 16, 17, 26, 18, 27, 19, 20, 21, 22, 23};
    // Joined with the bar that the sqlite3 tool puts between columns, so boxes and stored rows can
    // be compared with the same text.
    auto Cajas = [](QWidget& d, const std::array<int, 12>& cajas) {
        QStringList l;
        for (int i : cajas)
            l << Txt(d, i)->Text();
        return l.join(u'|');
    };
    // The column order is that of CON and REP; a change in one needs the same change in the
    // others. Null and empty columns read alike.
    auto Fila = [this](const char* szNif) {
        return Sqlite(QStringLiteral("SELECT NIF, NOMBRE, ifnull(VIA, ''), ifnull(NUMERO, ''), "
                                     "ifnull(ESCALERA, ''), ifnull(PISO, ''), ifnull(PUERTA, ''), "
                                     "ifnull(CP, ''), ifnull(MUNICIPIO, ''), ifnull(PROVINCIA, ''), "
                                     "ifnull(TELEFONO, ''), ifnull(EMAIL, '') FROM PERSONAS WHERE NIF = '") +
                      QLatin1String(szNif) + u'\'');
    };
    // Works by keys alone, since the row is looked up when the user leaves the box: select what is
    // there, delete it, type, and Tab out. The focus is asked for again before Tab in case typing
    // has moved it.
    auto Teclear = [](QWidget& d, int intCaja, const char* szTexto) {
        Txt(d, intCaja)->setFocus();
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, szTexto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    // A has a value in each of the twelve fields, so a box that is not filled shows up at once.
    const QString strA = QStringLiteral(
        "12345678Z|ARANA GOIKOA, MIREN|KALE NAGUSIA|7|B|3|IZQ|01001|VITORIA-GASTEIZ|ARABA|945111222|"
        "miren@ejemplo.eus");
    // B has no staircase, floor, door or e-mail. Shown after A, those boxes have to become empty:
    // A's B, 3 and IZQ must not stay behind.
    const QString strB =
        QStringLiteral("87654321X|BEHEAN URIBE, JON|PLAZA BERRIA|1||||20001|DONOSTIA|GIPUZKOA|943000000|");
    // The eleven bars expected in strRep are twelve empty boxes, meaning no representative.
    struct Caso {
        const char* szCaso;
        bool booDado;           // the opener hands the taxpayer in, with a street of its own
        const char* szTecleado; // typed into the taxpayer's NIF box, then the second one
        const char* szOtro;
        bool booRepresentante;  // B typed as representative
        QString strCon, strRep; // the boxes shown
        QString strFilaA;       // A's row afterwards
        const char* szIdioma = "C";
    } casos[] = {
        {"taxpayer typed", false, "12345678z", nullptr, false, strA, "|||||||||||", strA},
        {"taxpayer typed, in Basque", false, "12345678z", nullptr, false, strA, "|||||||||||", strA, "E"},
        {"representative typed", false, "12345678z", nullptr, true, strA, strB, strA},
        {"another stored taxpayer typed over", false, "12345678z", "87654321x", false, strB, "|||||||||||",
         strA},
        {"handed in", true, nullptr, nullptr, false,
         QStringLiteral("12345678Z|ARANA GOIKOA, MIREN|KALE BERRIA|7|B|3|IZQ|01001|VITORIA-GASTEIZ|ARABA|"
                        "945111222|miren@ejemplo.eus"),
         "|||||||||||",
         QStringLiteral("12345678Z|ARANA GOIKOA, MIREN|KALE BERRIA|7|B|3|IZQ|01001|VITORIA-GASTEIZ|ARABA|"
                        "945111222|miren@ejemplo.eus")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        // B's blank columns are a mix of null and empty text, and both must show as an empty box.
        Sqlite("DELETE FROM PERSONAS; DELETE FROM RECURSO; INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, "
               "ESCALERA, PISO, PUERTA, CP, MUNICIPIO, PROVINCIA, TELEFONO, EMAIL) VALUES ('12345678Z', "
               "'ARANA GOIKOA, MIREN', 'KALE NAGUSIA', '7', 'B', '3', 'IZQ', '01001', 'VITORIA-GASTEIZ', "
               "'ARABA', '945111222', 'miren@ejemplo.eus'), ('87654321X', 'BEHEAN URIBE, JON', 'PLAZA "
               "BERRIA', '1', NULL, '', NULL, '20001', 'DONOSTIA', 'GIPUZKOA', '943000000', NULL)");
        // Checks the seeding itself, so that a wrong start is not taken for a fault of the window.
        ASSERT_EQ(Fila("12345678Z"), strA);
        ZJTest::GuionVentanas ventanas;
        clsRecurso doc;
        doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Resumen anual (modelo Z83)")));
        if (c.booDado) {
            doc.AsignarNIF(false, "12345678Z");
            doc.AsignarNombre(false, "ARANA GOIKOA, MIREN");
            // The street differs from the stored KALE NAGUSIA. The one handed in wins, while
            // number, staircase, floor and door are filled from the row: the result is KALE BERRIA
            // with 7, B, 3 and IZQ, and accepting stores it.
            doc.AsignarDomicilio(false, "KALE BERRIA");
            doc.AsignarCPO(false, "01001");
            doc.AsignarMunicipio(false, "VITORIA-GASTEIZ");
            doc.AsignarProvincia(false, "ARABA");
            doc.AsignarNIF(true, "");
            doc.AsignarNombre(true, "");
        }
        QString strCon, strRep;
        ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
            Cmd(d, 0)->click();
            Cmd(d, 6)->click();
        });
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            // When szOtro is given, the first NIF has already filled the boxes and the second is
            // typed over it.
            if (c.szTecleado) Teclear(d, 4, c.szTecleado);
            if (c.szOtro) Teclear(d, 4, c.szOtro);
            if (c.booRepresentante) Teclear(d, 14, "87654321x");
            // Read before accepting, so these are the values shown to the user and not those
            // stored.
            strCon = Cajas(d, CON);
            strRep = Cajas(d, REP);
            Cmd(d, 0)->click();
        });
        doc.MostrarRecurso(c.szIdioma, "Z83", false);
        EXPECT_TRUE(guion->cajas.empty()) << Titulos().toStdString();
        guion->cajas.clear();
        EXPECT_EQ(strCon.toStdString(), c.strCon.toStdString());
        EXPECT_EQ(strRep.toStdString(), c.strRep.toStdString());
        // Accepted as shown: the rows the earlier documents share are what they were.
        EXPECT_EQ(Fila("12345678Z").toStdString(), c.strFilaA.toStdString());
        // B's row is the same in each case, also when B was shown and accepted as taxpayer or
        // representative.
        EXPECT_EQ(Fila("87654321X").toStdString(), strB.toStdString());
        // Field 0 of each expected text is its NIF. With no representative the second part is
        // empty, so the document must read "12345678Z|".
        EXPECT_EQ(Sqlite("SELECT REC_NIF || '|' || ifnull(REP_NIF, '') FROM RECURSO").toStdString(),
                  QString(c.strCon.section(u'|', 0, 0) + u'|' + c.strRep.section(u'|', 0, 0)).toStdString());
    }
}

// A taxpayer handed in by the opener fills the persons window, and its NIF box is locked just when
// the NIF is valid. With "123" or an empty NIF the box stays open, so that the user can write a
// right one.
TEST_F(Ventanas, ElRetenedorDadoLlenaLasPersonasYSoloUnNifValidoQuedaFijo) {
    struct Caso {
        const char* nif;
        bool booFijo;
    } casos[] = {{"12345678Z", true}, {"123", false}, {"", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        ZJTest::GuionVentanas ventanas;
        clsRectificacion doc;
        doc.AsignarNIF(false, c.nif);
        doc.AsignarNombre(false, "EMPRESA SA");
        doc.AsignarNIF(true, "");
        doc.AsignarNombre(true, "");
        bool booHabilitado = false;
        QString strNombre;
        ventanas.Agregar("F_RECTIF", [&](QDialog& d) {
            // A window picked by hand: every part at once.
            auto& f = static_cast<F_DOCUMENTO&>(d);
            // Zero means that no document was picked, so the buttons stay as they were on opening.
            f.lngSecuencia = 0;
            f.AplicarDocumentoElegido();
            EXPECT_EQ(Habilitados(d), (QList<int>{0, 5, 6})) << "no document picked, nothing enabled";
            f.lngSecuencia = 7;
            f.AplicarDocumentoElegido();
            EXPECT_EQ(Habilitados(d), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
            doc.booPrimeraVez = true; // the persons window still shows the pre-fill
            // The persons can be opened without the header because the step above has enabled
            // their button.
            Cmd(d, 1)->click();
            Cmd(d, 5)->click();
        });
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            booHabilitado = Txt(d, 4)->isEnabled();
            // The name is shown whatever the NIF is worth, as the check after the window confirms
            // for the three cases.
            strNombre = Txt(d, 5)->Text();
            EXPECT_FALSE(Txt(d, 0)->isVisible()) << "no bank row";
            Cmd(d, 1)->click();
        });
        doc.MostrarRectificacion("C", "Z83", false);
        EXPECT_EQ(!booHabilitado, c.booFijo);
        EXPECT_EQ(strNombre, "EMPRESA SA");
        // Twelve keys although only NIF and name were given: the person is completed with empty
        // fields.
        EXPECT_EQ(doc.colPersonaContribuyente().Count(), 12);
    }
}

// Four clicks on the main window: a cancelled header, one accepted as B, one reopened and accepted
// as C, and the exit. The three header handlers below are used in that order.
TEST_F(Ventanas, UnaCabeceraCanceladaDejaLaAltaYLasSiguientesActualizanUnaFila) {
    ZJTest::GuionVentanas ventanas;
    clsRequerimiento doc;
    doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Z83")));
    doc.strOrgano = QStringLiteral("Servicio");
    bool booNuevoTrasCancelar = false;
    ventanas.Agregar("F_REQUER", [&](QDialog& d) {
        auto& f = static_cast<F_DOCUMENTO&>(d);
        Cmd(d, 0)->click();
        // Asked right after the cancelled header: the document must still count as new, or the
        // next header would be stored as an update.
        booNuevoTrasCancelar = f.booNuevoDocumento();
        Cmd(d, 0)->click();
        Cmd(d, 0)->click();
        Cmd(d, 5)->click();
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) {
        Poner(d, 2, "A");
        // Escape on the window itself cancels it, and the A just typed is lost.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) {
        Poner(d, 2, "B");
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) {
        EXPECT_EQ(Txt(d, 2)->Text(), "B") << "reopened from the stored row";
        Poner(d, 2, "C");
        Cmd(d, 0)->click();
    });
    doc.MostrarRequerimiento("C", "Z83", false);
    EXPECT_TRUE(booNuevoTrasCancelar);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos().toStdString();
    // A single row with sequence 1: the second accepted header has updated the row of the first.
    EXPECT_EQ(Sqlite("SELECT SECUENCIA, REF_REQ FROM REQUERIMIENTO"), "1|C");
}

TEST_F(Ventanas, ListasDeEjerciciosYPeriodos) {
    // Taken from the clock, because one rule prefers the current year; a written year would stop
    // being right.
    const QString strActual = QString::number(QDate::currentDate().year());
    // X1 has a year before the current one and another far after it, so that choosing the current
    // year differs from choosing the first or the last. X2 has one year and X3 two past ones.
    Sqlite("INSERT INTO MOD_EJ_PER VALUES ('X1', 2001, 'T'), ('X1', " + strActual +
           ", 'M'), ('X1', 2090, 'A'), ('X2', 1999, 'T'), ('X3', 2001, 'A'), ('X3', 2002, 'A');");
    // This model is reached through the digits in the concept's text, not through the model's own
    // name.
    Sqlite("INSERT INTO MOD_EJ_PER VALUES ('444', 2003, 'T');");
    // A stored year and period are kept if the model has them. X2 has neither 2005 nor period 9
    // among its quarters, so it shows its one year, 1999, and period 1. An empty expected year
    // means the current one for X1, and no year at all for the concept without digits.
    struct Caso {
        const char* modelo;
        const char* concepto;
        bool booVarios;
        int ejercicioGuardado;
        const char* periodoGuardado;
        const char* ejercicio;
        QStringList periodos;
        const char* periodo;
    } casos[] = {
        {"X1",
         "",
         false,
         2001,
         "3",
         "2001",
         {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"},
         "3"},
        {"X1", "", false, 1990, "", "", {}, ""},             // the current year, whatever its place
        {"X3", "", false, 1990, "", "2002", {"Anual"}, "0"}, // else the latest
        {"X2",
         "",
         false,
         2005,
         "9",
         "1999",
         {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"},
         "1"},
        {"Z83",
         "modelo 444",
         true,
         0,
         "",
         "2003",
         {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"},
         "1"},
        {"Z83", "sin cifras", true, 0, "", "", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.concepto + " " + std::to_string(c.ejercicioGuardado));
        std::unique_ptr<clsEjecucion> run;
        clsRectificacion doc;
        // An empty concept leaves the list with no entries instead of adding a blank one.
        if (*c.concepto) doc.colConceptos->booAgregar(Plataforma::Variante(QString::fromUtf8(c.concepto)));
        doc.booVariosModelos = c.booVarios;
        ASSERT_TRUE(doc.booIniciar(false, "C", run));
        // The year and period under test are stored in the document's row first, and the window
        // then reads them from there. The sequence must be the one booIniciar gave, or the row
        // would belong to another document.
        auto rec = Nuevo(*run, "RECTIFICACION",
                         {{"RECT_SECUENCIA", Plataforma::Variante(doc.lngSecuencia)},
                          {"RECT_EJERCICIO", Plataforma::Variante(int32_t(c.ejercicioGuardado))},
                          {"RECT_PERIODO", Plataforma::Variante(QString::fromLatin1(c.periodoGuardado))}});
        Plataforma::Coleccion set;
        set.booAgregar(Plataforma::Variante(std::make_shared<Plataforma::Coleccion>(rec)), "RECTIFICACION");
        PRINCIPAL::ResultadoGrabacion r;
        ASSERT_TRUE(PRINCIPAL::booGrabarConexion(*run, "CABECERA_RECTIFICACION", set, true, "C", r));
        ZJTest::GuionVentanas ventanas;
        QString strEjercicio;
        QStringList periodos;
        ventanas.Agregar("F_CAB_REC", [&](QDialog& d) {
            strEjercicio = Control<QComboBox>(&d, "cbo", 1)->currentText();
            auto* cbo = Control<QComboBox>(&d, "cbo", 2);
            for (int i = 0; i < cbo->count(); ++i)
                periodos << cbo->itemText(i);
            // Cancelled on purpose: just the lists are of interest, and booAceptar is checked to
            // be false at the end.
            Cmd(d, 1)->click();
        });
        F_CABECERA f(*run, F_CABECERA::Tipo::Rectificacion);
        f.strModelo = QString::fromLatin1(c.modelo);
        // Model and document are handed over before exec, as the lists are built from them.
        f.PasarClase(doc);
        f.exec();
        // The current year is expected only when the case is X1 with no year written. For X1 with
        // 2001 stored the answer is "2001"; for Z83 without digits it is empty.
        const QString strEsperado =
            *c.ejercicio || QString(c.modelo) != "X1" ? QString::fromLatin1(c.ejercicio) : strActual;
        EXPECT_EQ(strEjercicio, strEsperado);
        // The current year of X1 is monthly, so its twelve names are checked by number and by both
        // ends instead of being listed in the table.
        if (QString(c.modelo) == "X1" && c.ejercicioGuardado == 1990) {
            EXPECT_EQ(periodos.size(), 12) << "the months, in their order";
            EXPECT_EQ(periodos.value(0), "Enero");
            EXPECT_EQ(periodos.value(11), "Diciembre");
        } else {
            EXPECT_EQ(periodos, c.periodos);
            // The period's code and not its text: 0 for the annual one, 1 to 4 for the quarters.
            EXPECT_EQ(f.strPeriodo(), QString::fromLatin1(c.periodo));
        }
        EXPECT_FALSE(f.booAceptar);
    }
}

TEST_F(Ventanas, ElNifSeRellenaAlSalirDeSuCajaYLaVentanaSinBancoEsMasBaja) {
    std::unique_ptr<clsEjecucion> run;
    clsRequerimiento req;
    ASSERT_TRUE(req.booIniciar(false, "C", run));
    clsRecurso recurso;
    // The digits are padded with zeros to eight, or to seven after an X, and the letter becomes a
    // capital: 12345z gives 00012345Z. A number without a letter is padded but gets none, and an
    // empty box stays empty.
    const struct {
        const char* tecleado;
        const char* visto;
    } casos[] = {{"12345z", "00012345Z"},
                 {"x123l", "X0000123L"},
                 {"1234567", "01234567"},
                 {"12345678z", "12345678Z"},
                 {"", ""}};
    int intAltoReq = 0, intAltoRecurso = 0;
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            for (const auto& c : casos) {
                // The two NIF boxes, taxpayer and representative, follow the same rule.
                for (int caja : {4, 14}) {
                    // Emptied first, or the keys would be added to the result of the previous
                    // case.
                    Txt(d, caja)->setText(QString());
                    Txt(d, caja)->setFocus();
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.tecleado));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter moves on
                    EXPECT_EQ(Txt(d, caja)->Text(), c.visto) << c.tecleado << " " << caja;
                    // Enter has moved the focus to the box with the next index, the name, so it
                    // has left the NIF without accepting the window.
                    EXPECT_TRUE(Txt(d, caja + 1)->isAncestorOf(QApplication::focusWidget()));
                }
            }
            intAltoReq = d.height();
            Cmd(d, 1)->click();
        });
        // Opened directly, without the main window, with the run that the request started.
        F_PERSONAS f(*run);
        f.PasarClase(req, "REQUERIMIENTO");
        f.exec();
    }
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            intAltoRecurso = d.height();
            Cmd(d, 1)->click();
        });
        F_PERSONAS f(*run);
        // The appeal is not started, as nothing is stored here: the window is opened to measure
        // its height and cancelled.
        f.PasarClase(recurso, "RECURSO");
        f.exec();
    }
    // The difference is the bank row, which the appeal shows and the request does not: 450 twips,
    // or 30 pixels at 96 dpi.
    EXPECT_EQ(intAltoRecurso - intAltoReq, Plataforma::Px(450));
}

// Three stages: a representative without NIF, one whose row the database refuses, and none at all.
// The first two share one open window, which stays open after each refusal.
TEST_F(Ventanas, SinRepresentanteUnaPersonaYUnRepresentanteQueFallaNoGrabaElDocumento) {
    {
        ZJTest::GuionVentanas ventanas;
        clsRecurso doc;
        ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
            // Planted once the run has checked its database: a store the engine refuses.
            Sqlite("CREATE TRIGGER NO_REP BEFORE INSERT ON PERSONAS WHEN NEW.NIF = '00000001R' BEGIN "
                   "SELECT RAISE(ABORT, 'refused'); END;");
            Cmd(d, 0)->click();
            Cmd(d, 6)->click();
        });
        ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
            PersonaValida(d);
            // Representative data without its NIF: refused before anything is stored.
            Poner(d, 15, "GESTORIA");
            Cmd(d, 0)->click();
            // The check on the representative comes before the taxpayer is stored, so not even the
            // valid person has a row.
            EXPECT_EQ(Sqlite("SELECT count(*) FROM PERSONAS"), "0");
            // back() on an empty list is undefined, so this must stop the handler first.
            ASSERT_FALSE(guion->cajas.empty());
            EXPECT_TRUE(guion->cajas.back().strTexto.contains("representante")) << Titulos().toStdString();
            // A representative whose store fails: the taxpayer stays, the document part is not stored.
            Poner(d, 14, "00000001R");
            Poner(d, 16, "KALEA");
            Poner(d, 19, "48002");
            Poner(d, 20, "GETXO");
            Poner(d, 21, "BIZKAIA");
            Cmd(d, 0)->click();
            // The taxpayer is stored before the representative, and the trigger's refusal does not
            // undo it.
            EXPECT_EQ(Sqlite("SELECT NIF FROM PERSONAS"), "12345678Z") << Titulos().toStdString();
            // The document part comes last and is not reached when a person fails.
            EXPECT_EQ(Sqlite("SELECT count(*) FROM RECURSO"), "0");
            Cmd(d, 1)->click();
        });
        doc.MostrarRecurso("C", "Z83", false);
    }
    guion->cajas.clear();

    // No representative: one person row and the document part.
    ZJTest::GuionVentanas otra;
    // Undoes the first block: without the trigger and the earlier person, the count below is that
    // of the second document alone.
    Sqlite("DELETE FROM PERSONAS; DROP TRIGGER NO_REP;");
    clsRecurso doc2;
    otra.Agregar("F_RECURSO", [&](QDialog& d) {
        Cmd(d, 0)->click();
        Cmd(d, 6)->click();
    });
    otra.Agregar("F_PERSONAS", [&](QDialog& d) {
        PersonaValida(d);
        Cmd(d, 0)->click();
    });
    doc2.MostrarRecurso("C", "Z83", false);
    EXPECT_EQ(Sqlite("SELECT count(*) FROM PERSONAS"), "1");
    // The second column is 1 when REP_NIF is null or empty, so the test does not depend on which
    // of the two is stored.
    EXPECT_EQ(Sqlite("SELECT REC_NIF, REP_NIF IS NULL OR REP_NIF = '' FROM RECURSO"), "12345678Z|1");
}

// Three separate matters: how the language code picks the title, that the first value given to a
// person wins, and what happens when the database is gone.
TEST_F(Ventanas, ElIdiomaLaPrimeraAsignacionYSinBaseDeDatos) {
    // The long and the short code of a language give the same title, and an empty one falls back
    // to Castilian.
    const struct {
        const char* idioma;
        const char* titulo;
    } casos[] = {{"EUS", "Agindeiari erantzuna"},
                 {"E", "Agindeiari erantzuna"},
                 {"CAS", "Contestación a requerimiento"},
                 {"C", "Contestación a requerimiento"},
                 {"", "Contestación a requerimiento"}};
    for (const auto& c : casos) {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar("F_REQUER", [&](QDialog& d) {
            strTitulo = d.windowTitle();
            // Escape closes the main window with nothing stored.
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        clsRequerimiento doc;
        doc.MostrarRequerimiento(c.idioma, "Z83", false);
        EXPECT_EQ(strTitulo, QString::fromUtf8(c.titulo)) << c.idioma;
    }
    // Only the NIF given: twelve keys, eleven empty; no representative.
    clsRequerimiento doc;
    doc.AsignarNIF(false, "12345678Z");
    // The first value stays: the second call tells the user and changes nothing, as the NIF read
    // further down is still 12345678Z.
    doc.AsignarNIF(false, "87654321X");
    ASSERT_EQ(guion->cajas.size(), 1u) << "the second value is refused aloud";
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_REQUER", [&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        doc.MostrarRequerimiento("C", "Z83", false);
    }
    EXPECT_EQ(doc.colPersonaContribuyente().Count(), 12);
    EXPECT_EQ(doc.colPersonaContribuyente().Item("NIF").strCStr(), "12345678Z");
    // Nothing was assigned to the representative, so there are no keys, where the taxpayer's
    // single value brings the twelve.
    EXPECT_EQ(doc.colPersonaRepresentante().Count(), 0);
    // No database: its message and no window (the script has none to answer).
    guion->cajas.clear();
    // The earlier run has ended with its window, so the file can be removed. Being fatal, this
    // check avoids going on with a database still in place and a window with no handler to close
    // it.
    ASSERT_TRUE(QFile::remove(strBD));
    ZJTest::GuionVentanas ninguna;
    doc.MostrarRequerimiento("C", "Z83", false);
    EXPECT_FALSE(guion->cajas.empty());
    // No window was shown, and no run has been left open behind the message.
    EXPECT_TRUE(ninguna.vistas.isEmpty());
    EXPECT_FALSE(clsEjecucion::booAbierta());
}

// The limit is met from both sides, by a text handed in and by typing. Enter belongs to the text
// here and does not move on or accept.
TEST_F(Ventanas, ElTextoSeCortaEn65000YEnterRompeLaLinea) {
    std::unique_ptr<clsEjecucion> run;
    ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) {
        auto* memo = d.findChild<QPlainTextEdit*>("txtMemo");
        // The 70000 characters handed in are already cut when the window opens.
        EXPECT_EQ(memo->toPlainText().size(), F_ALEG_DOCU::lngMAXIMO);
        QTest::keyClicks(memo, "zz");
        EXPECT_EQ(memo->toPlainText().size(), F_ALEG_DOCU::lngMAXIMO) << "typing stops at the limit";
        memo->setPlainText("a");
        // setPlainText leaves the cursor at the start, so without this the break and the b would
        // go before the a.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "b");
        EXPECT_TRUE(memo->hasFocus());
        Cmd(d, 0)->click();
    });
    F_ALEG_DOCU f(*run);
    f.booAlegacion = true;
    f.strIdioma = "E";
    // Given before exec, and replaced by the window's text once it is accepted.
    f.strTexto = QString(70000, u'x');
    f.exec();
    EXPECT_EQ(f.windowTitle(), "Alegazioak");
    EXPECT_TRUE(f.booAceptar);
    // The window's \n comes back as \r\n, the form in which the texts are stored.
    EXPECT_EQ(f.strTexto, "a\r\nb");
}

// Walks each window with Enter alone and compares the controls visited with the expected path,
// down to the accept button.
TEST_F(Ventanas, EnterRecorreCadaControlHastaAceptar) {
    std::unique_ptr<clsEjecucion> run;
    clsRecurso doc;
    doc.colConceptos->booAgregar(Plataforma::Variante(QStringLiteral("Z83")));
    // A given organ locks box 0 of the headers, which is why their paths begin further on.
    doc.strOrgano = QStringLiteral("Servicio");
    ASSERT_TRUE(doc.booIniciar(false, "C", run));
    // Each case builds its window when its turn comes, so two of them do not compete for the
    // focus.
    struct Caso {
        std::function<std::unique_ptr<QDialog>()> crear;
        QStringList recorrido;
    } casos[] = {
        {[&] {
             auto f = std::make_unique<F_CABECERA>(*run, F_CABECERA::Tipo::Requerimiento);
             f->strModelo = "Z83";
             f->PasarClase(doc);
             return f;
         },
         {"txt2", "cbo0", "cbo1", "cbo2", "cmd0"}},
        {[&] {
             auto f = std::make_unique<F_CABECERA>(*run, F_CABECERA::Tipo::Identificacion);
             f->strModelo = "Z83";
             f->PasarClase(doc);
             return f;
         },
         {"chk0", "chk1", "chk2", "chk3", "chk4", "chk5", "chk6", "txt1", "cbo0", "cbo1", "cbo2", "txt4",
          "cmd0"}},
        {[&] {
             auto f = std::make_unique<F_SOL_SUSPENSION>(*run);
             f->PasarClase(doc);
             return f;
         },
         {"chk0", "chk1", "chk2", "chk3", "txt0", "cmd0"}},
    };
    for (auto& c : casos) {
        // Built before the handler is added, since the handler is filed under the window's own
        // object name.
        std::unique_ptr<QDialog> f = c.crear();
        SCOPED_TRACE(f->objectName().toStdString());
        QStringList recorrido;
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(f->objectName(), [&](QDialog& d) {
            // The window opens on its first field; then Enter after Enter.
            for (int i = 0; i < c.recorrido.size(); ++i) {
                // Asked for on each step: the previous Enter may have moved the focus to an inner
                // edit box, and the climb below finds the control that carries the Index.
                QWidget* w = QApplication::focusWidget();
                // The control of the array (a formatted box holds an inner edit box).
                while (w && !w->property("Index").isValid())
                    w = w->parentWidget();
                recorrido << (w ? w->objectName() + w->property("Index").toString() : QStringLiteral("?"));
                // No Enter on the last control: by then the focus is on cmd0, where it would
                // accept the window.
                if (i + 1 < c.recorrido.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            EXPECT_TRUE(d.isVisible()) << "Enter in a field never accepts";
            d.reject();
        });
        f->exec();
        // The organ given is locked, out of the way.
        EXPECT_EQ(recorrido, c.recorrido);
    }
}

// What the box shows and whether it is locked are decided apart. A stored organ is shown in
// preference to the given one, but being given one is what locks the box: with "Servicio" given
// and "Tribunal" stored, the user sees "Tribunal" and cannot change it.
TEST_F(Ventanas, ElOrganoPorDefectoSoloLlenaUnaCajaVaciaYQuienLaBloquea) {
    std::unique_ptr<clsEjecucion> run;
    clsRequerimiento req;
    clsRecurso rec;
    ASSERT_TRUE(req.booIniciar(false, "C", run));
    // The appeal is pointed by hand at the row inserted next, instead of starting a run of its
    // own; both documents use the run of the request.
    rec.lngSecuencia = 1;
    Sqlite("INSERT INTO RECURSO (SECUENCIA, ORGANO) VALUES (1, 'Tribunal')");
    struct Caso {
        clsDocumentoDA* doc;
        F_CABECERA::Tipo tipo;
        const char* organo;
        const char* visto;
        bool booBloqueado;
    } casos[] = {
        {&req, F_CABECERA::Tipo::Requerimiento, "Servicio", "Servicio", true},
        {&req, F_CABECERA::Tipo::Requerimiento, "", "", false}, // nobody gave it: the user writes it
        {&rec, F_CABECERA::Tipo::Identificacion, "", "Tribunal", false},
        {&rec, F_CABECERA::Tipo::Identificacion, "Servicio", "Tribunal", true}, // the stored one stays
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.organo) + " " + c.visto);
        // Set in each case, also when empty, because the two documents are used again from one
        // case to the next.
        c.doc->strOrgano = QString::fromLatin1(c.organo);
        QString strVisto;
        bool booBloqueado = false;
        ZJTest::GuionVentanas ventanas;
        F_CABECERA f(*run, c.tipo);
        f.strModelo = "Z83";
        f.PasarClase(*c.doc);
        ventanas.Agregar(f.objectName(), [&](QDialog& d) {
            strVisto = Txt(d, 0)->Text();
            booBloqueado = !Txt(d, 0)->isEnabled();
            // The window is rejected, so the stored organ is the same for the following case.
            d.reject();
        });
        f.exec();
        EXPECT_EQ(strVisto, QString::fromLatin1(c.visto));
        EXPECT_EQ(booBloqueado, c.booBloqueado);
    }
}

// Which concept is chosen and whose years are listed. With several models the years follow the
// model named by the concept; otherwise they follow strModelo.
TEST_F(Ventanas, ConceptosDeVariosModelosYSinConceptos) {
    Sqlite("INSERT INTO MOD_EJ_PER VALUES ('190', 2004, 'A'), ('190', 2005, 'A');");
    std::unique_ptr<clsEjecucion> run;
    clsRectificacion doc;
    ASSERT_TRUE(doc.booIniciar(false, "C", run));
    // In the first case the stored concept names model 190, and two entries have it: the last,
    // (b), is chosen, with the years 2004 and 2005. In the second there are no digits, so no model
    // and no years. The last two differ in booVarios alone: Z83's five years against the two of
    // 190.
    struct Caso {
        QStringList conceptos;
        bool booVarios;
        const char* concepto;
        QStringList ejercicios;
    } casos[] = {
        {{"Modelo 190 (a)", "Modelo Z83", "Modelo 190 (b)"}, true, "Modelo 190 (b)", {"2004", "2005"}},
        {{"Sin cifras"}, true, "Sin cifras", {}},
        {{}, false, "", {"2001", "2002", "2003", "2004", "2005"}},
        {{}, true, "", {"2004", "2005"}}, // no list: the stored concept's model
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conceptos.join(",").toStdString() + (c.booVarios ? " varios" : ""));
        // A new collection in each case, so the concepts of the one before do not remain in the
        // list.
        doc.colConceptos = Plataforma::Coleccion::Nueva();
        for (const QString& s : c.conceptos)
            doc.colConceptos->booAgregar(Plataforma::Variante(s));
        doc.booVariosModelos = c.booVarios;
        // The stored concept names model 190: the last entry of that model is chosen.
        Sqlite("DELETE FROM RECTIFICACION; INSERT INTO RECTIFICACION (SECUENCIA, CONC_IMP) VALUES (" +
               QString::number(doc.lngSecuencia) + ", 'Modelo 190 (x)');");
        QString strConcepto;
        QStringList ejercicios;
        ZJTest::GuionVentanas ventanas;
        F_CABECERA f(*run, F_CABECERA::Tipo::Rectificacion);
        f.strModelo = "Z83";
        f.PasarClase(doc);
        ventanas.Agregar("F_CAB_REC", [&](QDialog& d) {
            // Combo 0 holds the concept and combo 1 the years that follow from it.
            strConcepto = Control<QComboBox>(&d, "cbo", 0)->currentText();
            auto* cbo = Control<QComboBox>(&d, "cbo", 1);
            for (int i = 0; i < cbo->count(); ++i)
                ejercicios << cbo->itemText(i);
            d.reject();
        });
        f.exec();
        EXPECT_EQ(strConcepto, QString::fromLatin1(c.concepto));
        EXPECT_EQ(ejercicios, c.ejercicios);
    }
}
