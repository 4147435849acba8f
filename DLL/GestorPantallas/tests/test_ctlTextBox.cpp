// The formatted text box: what each format lets a key through (and what it turns it into), the
// same filter on every other way text enters (paste, context menu, drop, input method), the focus
// highlight, the digit-limit rewrite on leaving, its properties, and the box as the screen manager
// drives it from a loaded field format.
#include "ctlTextBox.h"

#include "B_Controles.h"
#include "Dialogos.h"
#include "PropiedadesControl.h"
#include "clsFormato.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using PAZ83::ctlTextBox;

namespace {

QLineEdit* Interior(ctlTextBox& caja) {
    return caja.findChild<QLineEdit*>(QStringLiteral("txt"));
}

// Each character as the window system delivers a typed key: its key code and its text.
void Teclear(QWidget* w, const QString& s) {
    for (QChar c : s) {
        const QChar m = c.toUpper();
        const int intTecla = m.unicode() < 256 ? m.unicode() : int(Qt::Key_unknown);
        QKeyEvent pulsar(QEvent::KeyPress, intTecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsar);
        QKeyEvent soltar(QEvent::KeyRelease, intTecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &soltar);
    }
}

struct Opciones {
    const char* szFormato = "TEXTO";
    bool booSigno = false;
    bool booMayusculas = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    const char* szOtros = "";
    const char* szProhibidos = "";
    int32_t lngMaxLength = 20;
};

// In the order the screen manager writes them.
void Configurar(ctlTextBox& caja, const Opciones& o) {
    caja.setlngMaxLength(o.lngMaxLength);
    caja.setstrFormato(QString::fromUtf8(o.szFormato));
    caja.setbooSigno(o.booSigno);
    caja.setbooMayusculas(o.booMayusculas);
    caja.setbooCualquierCaracter(o.booCualquierCaracter);
    caja.setbooAlfabeticos(o.booAlfabeticos);
    caja.setbooDigitos(o.booDigitos);
    caja.setbooEspacios(o.booEspacios);
    caja.setstrOtrosCaracteres(QString::fromUtf8(o.szOtros));
    caja.setstrProhibidos(QString::fromUtf8(o.szProhibidos));
}

struct CasoTecleo {
    const char* szCaso;
    Opciones opciones;
    const char* szTecleado;
    const char* szEsperado;
};

const CasoTecleo CASOS_TECLEO[] = {
    {"initial settings refuse the eight characters", {}, "a<b>c[d]e'f\"g|h*i", "abcdefghi"},
    {"beyond 127 only the n with tilde", {}, "Año€é~ Ñ", "Año~ Ñ"},
    {"capitals in TEXTO, the blank stays", {.booMayusculas = true}, "abc ñz1", "ABC ÑZ1"},
    {"forbidden tested after capitalisation", {.booMayusculas = true, .szProhibidos = "Ñ"}, "añb", "AB"},
    {"forbidden compared case-sensitively", {.booMayusculas = true, .szProhibidos = "ñ"}, "añb", "AÑB"},
    {"letters only", {.booCualquierCaracter = false, .booAlfabeticos = true}, "ab1 cÑ-", "abcÑ"},
    {"digits and blanks",
     {.booCualquierCaracter = false, .booDigitos = true, .booEspacios = true},
     "a1 2b",
     "1 2"},
    {"digits and other characters",
     {.booCualquierCaracter = false, .booDigitos = true, .szOtros = "-/"},
     "a-1/b",
     "-1/"},
    {"no class chosen: the set is empty, nothing restricted",
     {.booCualquierCaracter = false},
     "a1 -",
     "a1 -"},
    {"CODIGO takes digits only", {.szFormato = "CODIGO"}, "12a-3.4 5", "12345"},
    {"CODIGO with a forbidden digit", {.szFormato = "CODIGO", .szProhibidos = "0"}, "101", "11"},
    {"NUMERO without sign refuses the minus", {.szFormato = "NUMERO"}, "-1.2,3-4", "1.2,34"},
    {"NUMERO with sign takes it anywhere", {.szFormato = "NUMERO", .booSigno = true}, "1-2-", "1-2-"},
    {"IMPORTE: separators unlimited while typing", {.szFormato = "IMPORTE"}, "1.2.3,,4+e", "1.2.3,,4"},
    {"capitals apply only to TEXTO", {.szFormato = "CODIGO", .booMayusculas = true}, "1a", "1"},
    {"FECHA takes what step two lets through",
     {.szFormato = "FECHA", .booMayusculas = true},
     "05/03-2005a<",
     "05/03-2005a"},
    {"HORA", {.szFormato = "HORA"}, "09:05:00", "09:05:00"},
    {"format written in small letters with blanks",
     {.szFormato = "  importe ", .booSigno = true},
     "-1a,5",
     "-1,5"},
    {"unknown format becomes TEXTO", {.szFormato = "FECHA1", .booMayusculas = true}, "ab", "AB"},
    {"lower-case fecha is FECHA", {.szFormato = "fecha", .booMayusculas = true}, "ab", "ab"},
    {"typing stops at the maximum length", {.lngMaxLength = 3}, "abcd", "abc"},
    {"a maximum length of 0 counts as full", {.lngMaxLength = 0}, "abc", ""},
};

class CajaSuelta : public ::testing::Test {
protected:
    QWidget anfitrion;
    ctlTextBox* caja = new ctlTextBox(&anfitrion);
    QLineEdit* txt = Interior(*caja);
};

// A shown, active window with the box and one more field to move the focus to.
class CajaEnVentana : public ::testing::Test {
protected:
    QWidget ventana;
    ctlTextBox* caja = new ctlTextBox(&ventana);
    QLineEdit* otro = new QLineEdit(&ventana);
    QLineEdit* txt = Interior(*caja);

    void SetUp() override {
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(caja);
        capa->addWidget(otro);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        otro->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(otro->hasFocus());
    }
    void Entrar() {
        txt->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(txt->hasFocus());
    }
    void Salir() {
        otro->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(otro->hasFocus());
    }
};

QColor Fondo(QLineEdit* t) {
    return t->palette().color(QPalette::Active, QPalette::Base);
}
QColor Letra(QLineEdit* t) {
    return t->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

TEST_F(CajaSuelta, KeyFilterByFormat) {
    for (const CasoTecleo& c : CASOS_TECLEO) {
        ctlTextBox b(&anfitrion);
        Configurar(b, c.opciones);
        Teclear(Interior(b), QString::fromUtf8(c.szTecleado));
        EXPECT_EQ(b.Text(), QString::fromUtf8(c.szEsperado)) << c.szCaso;
    }
}

TEST_F(CajaSuelta, AcceptedCharactersByFormat) {
    const QString strLetras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    struct Caso {
        Opciones o;
        QString strEsperado;
    } casos[] = {
        {{.szFormato = "NUMERO"}, "0123456789,."},
        {{.szFormato = "IMPORTE", .booSigno = true}, "0123456789,.-"},
        {{.szFormato = "CODIGO", .booSigno = true}, "0123456789"},
        {{.szFormato = "FECHA"}, ""},
        {{.szFormato = "HORA"}, ""},
        {{}, ""},
        {{.booCualquierCaracter = false,
          .booAlfabeticos = true,
          .booDigitos = true,
          .booEspacios = true,
          .szOtros = "-."},
         "0123456789" + strLetras + " -."},
        {{.booCualquierCaracter = false, .szOtros = "/"}, "/"},
        {{.booAlfabeticos = true, .booDigitos = true}, ""}, // any character wins
    };
    for (const Caso& c : casos) {
        ctlTextBox b;
        Configurar(b, c.o);
        EXPECT_EQ(b.strCaracteresAceptados(), c.strEsperado) << c.o.szFormato;
    }
    // Initial settings: TEXTO, any character.
    EXPECT_EQ(ctlTextBox().strCaracteresAceptados(), "");
}

TEST_F(CajaSuelta, SelectedTextMayBeReplacedInAFullBox) {
    Configurar(*caja, {.lngMaxLength = 0});
    caja->setText("abc"); // a program's text is never cut
    EXPECT_EQ(caja->Text(), "abc");
    txt->selectAll();
    Teclear(txt, "xy");
    EXPECT_EQ(caja->Text(), "x");

    Configurar(*caja, {.lngMaxLength = 3});
    caja->setText("abc");
    txt->setSelection(1, 1);
    Teclear(txt, "Z");
    EXPECT_EQ(caja->Text(), "aZc");
    // A refused character does not use up the selection.
    Configurar(*caja, {.szFormato = "CODIGO", .lngMaxLength = 3});
    caja->setText("123");
    txt->setSelection(0, 1);
    Teclear(txt, "a9");
    EXPECT_EQ(caja->Text(), "923");
}

TEST_F(CajaSuelta, EditingKeysWorkEvenInAFullBox) {
    Configurar(*caja, {.szFormato = "CODIGO", .lngMaxLength = 0});
    caja->setText("123");
    txt->setCursorPosition(3);
    QTest::keyClick(txt, Qt::Key_Backspace);
    EXPECT_EQ(caja->Text(), "12");
    QTest::keyClick(txt, Qt::Key_Home);
    QTest::keyClick(txt, Qt::Key_Delete);
    EXPECT_EQ(caja->Text(), "2");
}

TEST_F(CajaSuelta, ControlCodesFollowTheAcceptedSet) {
    QGuiApplication::clipboard()->setText("12<ab");
    struct Caso {
        const char* szFormato;
        const char* szEsperado;
    } casos[] = {
        {"CODIGO", ""},    // Ctrl+V is code 22, not a digit
        {"NUMERO", ""},    //
        {"FECHA", "12ab"}, // accepted, and the paste is filtered
        {"TEXTO", "12ab"}, //
    };
    for (const Caso& c : casos) {
        ctlTextBox b(&anfitrion);
        Configurar(b, {.szFormato = c.szFormato});
        QTest::keyClick(Interior(b), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.Text(), c.szEsperado) << c.szFormato;
    }
}

TEST_F(CajaSuelta, EnterAndEscapeInsertNothingAndReachTheWindow) {
    struct Anfitrion : QWidget {
        QList<int> teclas;
        void keyPressEvent(QKeyEvent* e) override { teclas << e->key(); }
    } w;
    ctlTextBox b(&w);
    Configurar(b, {.szFormato = "CODIGO"});
    Teclear(Interior(b), "1");
    QTest::keyClick(Interior(b), Qt::Key_Return);
    QTest::keyClick(Interior(b), Qt::Key_Enter);
    QTest::keyClick(Interior(b), Qt::Key_Escape);
    EXPECT_EQ(b.Text(), "1");
    EXPECT_EQ(w.teclas, QList<int>({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}));
    // A refused character is swallowed.
    Teclear(Interior(b), "a");
    EXPECT_EQ(w.teclas.size(), 3);
}

TEST_F(CajaSuelta, PasteIsFilteredAsIfTyped) {
    // Shift+Insert carries no character: it pastes in every format, filtered.
    Configurar(*caja, {.szFormato = "CODIGO"});
    QGuiApplication::clipboard()->setText("12-34<5");
    QTest::keyClick(txt, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(caja->Text(), "12345");

    // Quotes dropped, a line break between words one blank, capitals, cut at the maximum length.
    ctlTextBox b(&anfitrion);
    Configurar(b, {.booMayusculas = true, .lngMaxLength = 5});
    QGuiApplication::clipboard()->setText("ab\"c\r\nde fg");
    QTest::keyClick(Interior(b), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b.Text(), "ABC D");

    // The selection gives way to the first character taken; the length counts after it.
    b.setText("abcde");
    Interior(b)->setSelection(1, 2);
    QGuiApplication::clipboard()->setText("\txyz");
    QTest::keyClick(Interior(b), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b.Text(), "aXYde");

    // Nothing acceptable: the text and its selection stay.
    b.setText("ab");
    Interior(b)->selectAll();
    QGuiApplication::clipboard()->setText("<>");
    QTest::keyClick(Interior(b), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(b.Text(), "ab");
    EXPECT_EQ(Interior(b)->selectedText(), "ab");
}

// Words parted by tabs or line breaks (cells of a sheet, lines of a text) stay parted by one
// blank; at the ends of the pasted text the separators go; a box without blanks takes none.
TEST_F(CajaSuelta, PastedTabsAndLineBreaksBecomeOneBlank) {
    const struct {
        const char* pegado;
        Opciones o;
        const char* esperado;
    } casos[] = {
        {"ANA\tBELEN", {}, "ANA BELEN"},
        {"ANA\r\nBELEN\r\n", {}, "ANA BELEN"},
        {"\t\tPEREZ\t\t\tLOPEZ\n", {}, "PEREZ LOPEZ"},
        {"ANA\n\nBELEN\tRUIZ", {}, "ANA BELEN RUIZ"},
        {"12\t34", {.szFormato = "CODIGO"}, "1234"},
        {"AB\tCD", {.booCualquierCaracter = false, .booAlfabeticos = true}, "ABCD"},
        {"AB\tCD", {.booCualquierCaracter = false, .booAlfabeticos = true, .booEspacios = true}, "AB CD"},
        {"ABC\tDEF", {.lngMaxLength = 4}, "ABC"},
    };
    for (const auto& c : casos) {
        ctlTextBox b(&anfitrion);
        Configurar(b, c.o);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
        QTest::keyClick(Interior(b), Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(b.Text(), QString::fromUtf8(c.esperado)) << c.pegado;
        EXPECT_FALSE(Interior(b)->text().contains(u'\t'));
    }
}

TEST_F(CajaSuelta, ContextMenuPasteIsFiltered) {
    Configurar(*caja, {.szFormato = "NUMERO"});
    QGuiApplication::clipboard()->setText("-1a2,5");
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), txt->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(txt, &menu);
    auto* popup = txt->findChild<QMenu*>();
    ASSERT_NE(popup, nullptr);
    QAction* pegar = nullptr;
    for (QAction* a : popup->actions())
        if (a->objectName() == "edit-paste" || a->text().section('\t', 0, 0) == QLineEdit::tr("&Paste"))
            pegar = a;
    ASSERT_NE(pegar, nullptr);
    ASSERT_TRUE(pegar->isEnabled());
    pegar->trigger();
    popup->close();
    EXPECT_EQ(caja->Text(), "12,5");
}

// A drag that enters the box (where it is taken or refused), then the drop.
TEST_F(CajaEnVentana, DropIsFiltered) {
    const auto Soltar = [this](QDropEvent& soltar) {
        QDragEnterEvent entrar(soltar.position().toPoint(), soltar.possibleActions(), soltar.mimeData(),
                               soltar.buttons(), soltar.modifiers());
        QApplication::sendEvent(txt, &entrar);
        QApplication::sendEvent(txt, &soltar);
    };
    Configurar(*caja, {.szFormato = "CODIGO"});
    caja->resize(200, 25);
    {
        QMimeData datos;
        datos.setText("12a34");
        QDropEvent soltar(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton,
                          Qt::NoModifier);
        Soltar(soltar);
        EXPECT_TRUE(soltar.isAccepted());
    }
    EXPECT_EQ(caja->Text(), "1234");
    {
        QMimeData datos;
        datos.setText("abc");
        QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        Soltar(soltar);
        EXPECT_FALSE(soltar.isAccepted());
    }
    EXPECT_EQ(caja->Text(), "1234");
}

TEST_F(CajaSuelta, InputMethodTextIsFiltered) {
    Configurar(*caja, {.booMayusculas = true});
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("<añé>"));
    QApplication::sendEvent(txt, &ime);
    EXPECT_EQ(caja->Text(), "AÑ");
}

TEST_F(CajaEnVentana, FocusSelectsAllAndHighlights) {
    Configurar(*caja, {});
    Teclear(txt, " ab "); // typed blanks stay in the box
    EXPECT_EQ(Fondo(txt), QColor(Qt::white));
    EXPECT_EQ(Letra(txt), QColor(Qt::black));
    QSignalSpy recibido(caja, &ctlTextBox::GotFocus);
    Entrar();
    EXPECT_EQ(recibido.count(), 1);
    EXPECT_EQ(caja->strValorGotFocus, " ab ");
    EXPECT_EQ(txt->selectedText(), " ab ");
    EXPECT_EQ(txt->selectionStart(), 0);
    EXPECT_EQ(Fondo(txt), QColor(Qt::blue));
    EXPECT_EQ(Letra(txt), QColor(Qt::white));
    // Only Text is trimmed, so an unchanged box with blanks differs from its value at focus.
    EXPECT_EQ(caja->Text(), "ab");
    EXPECT_NE(caja->Text(), caja->strValorGotFocus);

    QSignalSpy perdido(caja, &ctlTextBox::LostFocus);
    Salir();
    EXPECT_EQ(perdido.count(), 1);
    EXPECT_FALSE(txt->hasSelectedText());
    EXPECT_EQ(txt->cursorPosition(), 0);
    EXPECT_EQ(Fondo(txt), QColor(Qt::white));
    EXPECT_EQ(Letra(txt), QColor(Qt::black));
}

// A message box or another program taking the focus for a while is no visit of the box: the
// window's handlers (which themselves show message boxes) must not run again.
TEST_F(CajaEnVentana, AnotherWindowTakingTheFocusDoesNotLeaveTheBox) {
    Configurar(*caja, {.szFormato = "NUMERO"});
    caja->lngNumeroMaximoDigitos = 3;
    Entrar();
    txt->setText("12345"); // written from elsewhere: typing would stop at three digits
    QSignalSpy recibido(caja, &ctlTextBox::GotFocus);
    QSignalSpy perdido(caja, &ctlTextBox::LostFocus);
    for (Qt::FocusReason motivo : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent salir(QEvent::FocusOut, motivo);
        QApplication::sendEvent(txt, &salir);
        QFocusEvent volver(QEvent::FocusIn, motivo);
        QApplication::sendEvent(txt, &volver);
    }
    EXPECT_EQ(perdido.count(), 0);
    EXPECT_EQ(recibido.count(), 0);
    EXPECT_EQ(caja->Text(), "12345"); // not cut yet
    EXPECT_EQ(caja->lngBackColor(), 0xFF0000);
    Salir();
    EXPECT_EQ(perdido.count(), 1);
    EXPECT_EQ(caja->Text(), "345");
}

// While another window has the keyboard (a print's options, then the print with every window
// disabled), the box that had the focus keeps its visit and its text stays readable: never white on
// white. Leaving it afterwards gives it the colours of a box without the focus.
TEST_F(CajaEnVentana, AWindowDisabledForAWhileLeavesTheFocusedBoxReadable) {
    Configurar(*caja, {});
    caja->setText("22.000,00");
    Entrar();
    ASSERT_EQ(caja->lngBackColor(), 0xFF0000);
    // The print's options take the keyboard; then every window is disabled and enabled again.
    QWidget opciones;
    opciones.show();
    opciones.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opciones));
    for (const bool booHabilitada : {false, true}) {
        SCOPED_TRACE(booHabilitada ? "enabled again" : "disabled");
        ventana.setEnabled(booHabilitada);
        EXPECT_NE(Fondo(txt), Letra(txt));
        EXPECT_EQ(caja->lngBackColor(), 0xFF0000) << "still the box being visited";
    }
    EXPECT_EQ(caja->Text(), "22.000,00");
    // Left afterwards, it is white with its black text.
    opciones.close();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Entrar();
    Salir();
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(Letra(txt), QColor(Qt::black));
    // A box without the focus enabled again is white with its black text too.
    ventana.setEnabled(false);
    ventana.setEnabled(true);
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(Letra(txt), QColor(Qt::black));
}

TEST_F(CajaEnVentana, TheFocusingClickKeepsTheSelection) {
    Configurar(*caja, {});
    caja->setText("Bilbao");
    QTest::mouseClick(txt, Qt::LeftButton, {}, QPoint(3, txt->height() / 2));
    ASSERT_TRUE(txt->hasFocus());
    EXPECT_EQ(txt->selectedText(), "Bilbao");
    // Later clicks place the cursor as usual.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(txt, Qt::LeftButton, {}, QPoint(3, txt->height() / 2));
    EXPECT_FALSE(txt->hasSelectedText());
}

TEST_F(CajaEnVentana, EnfocarGivesFocusAndHighlight) {
    Configurar(*caja, {});
    caja->setText("Ana");
    caja->Enfocar();
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(caja->strValorGotFocus, "Ana");
    EXPECT_EQ(txt->selectedText(), "Ana");
    EXPECT_EQ(caja->lngBackColor(), 0xFF0000);
}

// Integer digits beyond a number's limit are refused as they are typed or pasted (zeros in front
// do not count); decimals are left to the cut on leaving.
TEST_F(CajaEnVentana, TypingStopsAtTheIntegerDigitLimit) {
    struct Caso {
        const char* szFormato;
        int32_t lngMaximo;
        int32_t lngDecimales;
        const char* szInicial; // the box's text, the cursor at its end
        int intCursor;         // -1: at the end
        const char* szTecleado;
        const char* szResultado;
    } casos[] = {
        {"IMPORTE", 11, 2, "", -1, "1234567890,12", "123456789,12"},
        {"IMPORTE", 11, 2, "", -1, "-1.234.567.890", "-1.234.567.89"},
        {"IMPORTE", 11, 2, "", -1, "000123456789", "000123456789"},
        {"IMPORTE", 11, 2, "", -1, "1,2345", "1,2345"},
        {"IMPORTE", 11, 2, "123456789", 0, "5", "123456789"},
        {"IMPORTE", 11, 2, "123456789", 9, ",5", "123456789,5"},
        {"NUMERO", 5, 0, "", -1, "1234567", "12345"},
        {"NUMERO", 0, 0, "", -1, "1234567", "1234567"}, // no limit
        {"TEXTO", 3, 0, "", -1, "12345", "12345"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szInicial) + "|" + c.szTecleado);
        Configurar(*caja, {.szFormato = c.szFormato, .booSigno = true});
        caja->lngNumeroMaximoDigitos = c.lngMaximo;
        caja->lngDecimales = c.lngDecimales;
        Entrar();
        txt->setText(c.szInicial);
        txt->setCursorPosition(c.intCursor < 0 ? int(txt->text().size()) : c.intCursor);
        Teclear(txt, c.szTecleado);
        EXPECT_EQ(txt->text(), c.szResultado);
        // Pasted, the same digits stay out.
        txt->setText(c.szInicial);
        txt->setCursorPosition(c.intCursor < 0 ? int(txt->text().size()) : c.intCursor);
        QGuiApplication::clipboard()->setText(c.szTecleado);
        QTest::keyClick(txt, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(txt->text(), c.szResultado);
        Salir();
    }
    // A selection typed over gives its digits back.
    Configurar(*caja, {.szFormato = "IMPORTE"});
    caja->lngNumeroMaximoDigitos = 11;
    caja->lngDecimales = 2;
    Entrar();
    txt->setText("123456789");
    txt->selectAll();
    Teclear(txt, "98");
    EXPECT_EQ(txt->text(), "98");
}

// A text that did not come from the keyboard (written by the program, dropped) is cut to the
// limits when the user leaves the box.
TEST_F(CajaEnVentana, LeavingCutsNumbersToTheirDigitLimits) {
    struct Caso {
        const char* szFormato;
        int32_t lngMaximo;
        int32_t lngDecimales;
        const char* szTecleado;
        const char* szResultado;
    } casos[] = {
        {"IMPORTE", 13, 2, "1234567890123,456", "34567890123,45"},
        {"IMPORTE", 13, 2, "1.234,5", "1.234,5"}, // within the limits: exactly as typed
        {"IMPORTE", 13, 2, ",12345", "0,12"},
        {"IMPORTE", 13, 2, "1.234", "1,23"},    // a single dot is the decimal separator
        {"IMPORTE", 5, 2, "12.345.678", "678"}, // grouping dots gone
        {"IMPORTE", 13, 2, "-", "-"},
        {"NUMERO", 5, 0, "123456,7", "23456"},
        {"NUMERO", 5, 0, "-1234567", "-34567"},
        {"NUMERO", 5, 0, ",5", "0"},
        {"NUMERO", 0, 0, "123456789", "123456789"}, // no limit
        {"NUMERO", 2, 2, "123,456", "123,456"},     // no integer digits allowed: untouched
        {"CODIGO", 3, 0, "12345", "12345"},
        {"TEXTO", 3, 0, "12345", "12345"},
    };
    for (const Caso& c : casos) {
        Configurar(*caja, {.szFormato = c.szFormato, .booSigno = true});
        caja->lngNumeroMaximoDigitos = c.lngMaximo;
        caja->lngDecimales = c.lngDecimales;
        Entrar();
        txt->setText(c.szTecleado);
        ASSERT_EQ(txt->text(), c.szTecleado) << c.szTecleado;
        QString strAlPerder;
        auto conexion = QObject::connect(caja, &ctlTextBox::LostFocus, [&] { strAlPerder = caja->Text(); });
        Salir();
        QObject::disconnect(conexion);
        EXPECT_EQ(caja->Text(), c.szResultado) << c.szFormato << " " << c.szTecleado;
        // The window's own handler sees the rewritten text.
        EXPECT_EQ(strAlPerder, c.szResultado) << c.szTecleado;
    }
}

TEST_F(CajaSuelta, TextAndCodeProperties) {
    QSignalSpy cambios(caja, &ctlTextBox::Change);
    caja->setText("  ABC  ");
    EXPECT_EQ(txt->text(), "ABC");
    EXPECT_EQ(caja->Text(), "ABC");
    EXPECT_EQ(cambios.count(), 1);
    Configurar(*caja, {});
    Teclear(txt, "d");
    EXPECT_EQ(cambios.count(), 2);

    caja->setstrCodigo(" x1 ");
    EXPECT_EQ(caja->strCodigo(), "X1");
    EXPECT_EQ(caja->lngCodigo(), 0);
    caja->setstrCodigo("12");
    EXPECT_EQ(caja->lngCodigo(), 12);
    caja->setstrCodigo("7B");
    EXPECT_EQ(caja->lngCodigo(), 7);
    caja->setstrCodigo("99999999999");
    EXPECT_EQ(caja->lngCodigo(), 0); // does not fit
}

TEST(ctlTextBoxSolo, TheInnerBoxFillsTheControl) {
    ctlTextBox b;
    EXPECT_FALSE(Interior(b)->hasFrame());
    b.resize(300, 40);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_EQ(Interior(b)->geometry(), QRect(0, 0, 300, 40));
    b.resize(120, 30);
    QApplication::processEvents();
    EXPECT_EQ(Interior(b)->geometry(), QRect(0, 0, 120, 30));
}

TEST_F(CajaSuelta, LayoutAlignmentTabStopAndColours) {

    caja->setintAlineacion(1);
    EXPECT_TRUE(txt->alignment() & Qt::AlignRight);
    caja->setintAlineacion(2);
    EXPECT_TRUE(txt->alignment() & Qt::AlignHCenter);
    caja->setintAlineacion(0);
    EXPECT_TRUE(txt->alignment() & Qt::AlignLeft);

    caja->setstrToolTipText("NIF del declarante");
    EXPECT_EQ(txt->toolTip(), "NIF del declarante");

    EXPECT_TRUE(caja->booTabStop());
    caja->setbooTabStop(false);
    EXPECT_FALSE(caja->booTabStop());
    EXPECT_EQ(txt->focusPolicy(), Qt::ClickFocus);

    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    caja->setlngBackColor(0xC0FFFF); // light yellow, 0x00BBGGRR
    EXPECT_EQ(Fondo(txt), QColor(255, 255, 192));
    EXPECT_EQ(caja->lngBackColor(), 0xC0FFFF);
}

// The screen manager's DesHabilitar and Habilitar steps on the real box.
TEST_F(CajaSuelta, EnablingResetsTheBackground) {
    QString strError;
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirEnabled(*caja, false, strError));
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirBackColor(*caja, 0xC0FFFF, strError));
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirTabStop(*caja, false, strError));
    EXPECT_FALSE(caja->Enabled());
    EXPECT_EQ(caja->lngBackColor(), 0xC0FFFF);
    EXPECT_FALSE(caja->booTabStop());
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirEnabled(*caja, true, strError));
    ASSERT_TRUE(ZJ05_GESPAN::PropiedadesControl::booEscribirTabStop(*caja, true, strError));
    EXPECT_TRUE(caja->Enabled());
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_TRUE(caja->booTabStop());
    EXPECT_EQ(ZJ05_GESPAN::PropiedadesControl::strNombreClase(*caja), "CTLTEXTBOX");
}

namespace {

// A row of INTERFACES_PAN_FORMATOS as the loader hands it to clsFormato: every column, by name.
std::unique_ptr<ZJ05_GESPAN::clsFormato> Formato(const QList<std::pair<const char*, const char*>>& celdas) {
    static const char* const COLUMNAS[] = {
        "FORMATO",          "FORMATO_GENERICO",   "SEPARADORES_MILES", "SIGNO",      "LONGITUD",
        "DECIMALES",        "CEROS_IZQUIERDA",    "CEROS_DERECHA",     "MAYUSCULAS", "MOSTRAR_CERO",
        "PUNTO_COMA",       "CUALQUIER_CARACTER", "ALFABETICOS",       "DIGITOS",    "ESPACIOS",
        "OTROS_CARACTERES", "PROHIBIDOS"};
    Plataforma::Coleccion fila;
    for (const char* col : COLUMNAS) {
        QString v;
        for (const auto& [c, valor] : celdas)
            if (QLatin1String(c) == QLatin1String(col)) v = QString::fromUtf8(valor);
        fila.booAgregar(Plataforma::Variante(v), QString::fromLatin1(col));
    }
    auto f = std::make_unique<ZJ05_GESPAN::clsFormato>();
    EXPECT_TRUE(f->booCargar(fila));
    return f;
}

// What the screen interface does for a "CUSTOM_TEXTBOX" binding with a working format.
void Inicializar(ctlTextBox& caja, const ZJ05_GESPAN::clsFormato& f, int32_t lngLongitud,
                 int32_t lngMaximoDigitos, const char* szAlineacion) {
    ZJ05_GESPAN::B_Controles::InicializarControl(
        caja, "CUSTOM_TEXTBOX", szAlineacion, f.strFormatoGenerico, f.booSigno, f.booMayusculas, lngLongitud,
        "Ayuda", f.lngDecimales, lngMaximoDigitos, f.booCualquierCaracter, f.booAlfabeticos, f.booDigitos,
        f.booEspacios, f.strOtrosCaracteres, f.strProhibidos);
}

} // namespace

TEST_F(CajaEnVentana, DrivenByTheScreenManagerFromLoadedFormats) {
    Plataforma::GuionDialogosActivo dialogos;

    // A NIF: capitals, letters and digits, the length of the property.
    auto nif = Formato({{"FORMATO", "NIF"},
                        {"FORMATO_GENERICO", "texto"},
                        {"MAYUSCULAS", "S"},
                        {"CUALQUIER_CARACTER", "N"},
                        {"ALFABETICOS", "S"},
                        {"DIGITOS", "x"}});
    Inicializar(*caja, *nif, 9, 0, "");
    EXPECT_EQ(txt->toolTip(), "Ayuda");
    Teclear(txt, "b12-345 678z9");
    EXPECT_EQ(caja->Text(), "B12345678");
    QString strPantalla;
    ZJ05_GESPAN::B_Controles::strRecuperarValorControl(*caja, "CUSTOM_TEXTBOX", strPantalla);
    EXPECT_EQ(strPantalla, "B12345678");

    // An amount without sign: 21 long, 2 decimals, 13 digits: the twelfth integer digit is refused
    // as typed, the third decimal cut when left.
    auto importe = Formato({{"FORMATO", "IMPORTE"}, {"FORMATO_GENERICO", "IMPORTE"}, {"SIGNO", "N"}});
    ASSERT_EQ(importe->lngLongitud, 21);
    Inicializar(*caja, *importe, importe->lngLongitud, 13, "DER");
    EXPECT_TRUE(txt->alignment() & Qt::AlignRight);
    ZJ05_GESPAN::B_Controles::AsignarValorControl(*caja, "CUSTOM_TEXTBOX", "  ");
    EXPECT_EQ(txt->text(), "");
    Entrar();
    Teclear(txt, "-99999999999999,999");
    EXPECT_EQ(txt->text(), "99999999999,999");
    Salir();
    EXPECT_EQ(caja->Text(), "99999999999,99");

    // A row that asks for any character and letters is loaded as any character.
    auto libre = Formato({{"FORMATO", "LIBRE"},
                          {"FORMATO_GENERICO", "TEXTO"},
                          {"CUALQUIER_CARACTER", "S"},
                          {"ALFABETICOS", "S"},
                          {"PROHIBIDOS", "%"}});
    Inicializar(*caja, *libre, 10, 0, "");
    EXPECT_EQ(caja->strCaracteresAceptados(), "");
    caja->setText("");
    Teclear(txt, "a1 %-");
    EXPECT_EQ(caja->Text(), "a1 -");
    EXPECT_EQ(dialogos->cajas.size(), 1u); // the loader's combination message
}
