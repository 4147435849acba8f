// The file and message window: the opener's messages first, then the file's lines (CP1252); the
// text and list styles; printing on the printer chosen in the list, read back with pdftotext; and
// the layout of the maximised window.
#include "ApoyoPresentaciones.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "F_MOSTRAR.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "VentanaPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ZJ05_GESPRE::F_MOSTRAR;
using ZJ05_GESPRE::B_Ventanas::Px;

// The controls are looked up by object name on each call, so the tests depend on those names as
// much as on the form: findChild gives nullptr for a name the form does not have.
struct Ventana {
    F_MOSTRAR frm;
    QPlainTextEdit* txt() { return frm.findChild<QPlainTextEdit*>("txtMensajes"); }
    QListWidget* lst() { return frm.findChild<QListWidget*>("lstMensajes"); }
    QComboBox* cbo() { return frm.findChild<QComboBox*>("cboImpresoras"); }
    QPushButton* cmd() { return frm.findChild<QPushButton*>("cmdImprimir"); }
    QFrame* fra() { return frm.findChild<QFrame*>("fra"); }
    // Gives the rows in the order shown. An unfilled list gives an empty QStringList, which is
    // what the text style is expected to leave here.
    QStringList Lista() {
        QStringList r;
        for (int i = 0; i < lst()->count(); ++i)
            r << lst()->item(i)->text();
        return r;
    }
};

// A three-line errors file in CP1252 with CR LF ends.
QString FicheroTresLineas(const QTemporaryDir& dir) {
    const QString strRuta = dir.filePath("QVSERR.TXT");
    // The literal is cut after \xf1 because a hex escape takes every hex digit that follows:
    // "\xf1a" would be read as a single escape. In "A\xf1o" no cut is needed, since "o" is not a
    // hex digit.
    EXPECT_TRUE(ZJTest::EscribirBytes(strRuta, "GRV|0001|A\xf1o sin declarar\r\nAVI|0002|Espa\xf1"
                                               "a\r\nMEN|0003|Fin\r\n"));
    return strRuta;
}

// The first two are the opener's messages; the last three are the lines of FicheroTresLineas once
// decoded. The two must change together, and the order here is the order expected on screen and on
// paper.
const QStringList LINEAS = {"Primer mensaje", "Segundo mensaje",
                            QString::fromUtf8("GRV|0001|Año sin declarar"),
                            QString::fromUtf8("AVI|0002|España"), "MEN|0003|Fin"};

class F_MOSTRAR_Test : public ::testing::Test {
protected:
    // The folder of the printed files is a fresh one for each test, so PDFs() counts only what
    // that test printed. ZJ_IMPRESORA is removed so that a value inherited from the machine plays
    // no part.
    void SetUp() override {
        ASSERT_TRUE(carpetaPDF.isValid());
        qputenv("ZJ_CARPETA_PDF", carpetaPDF.path().toUtf8());
        qunsetenv("ZJ_IMPRESORA");
    }
    void TearDown() override { qunsetenv("ZJ_CARPETA_PDF"); }
    // The pattern also takes names that go on after ".pdf", so a file left under such a name would
    // upset the counts too.
    QStringList PDFs() { return QDir(carpetaPDF.path()).entryList({"*.pdf*"}, QDir::Files); }
    QTemporaryDir dir;
    QTemporaryDir carpetaPDF;
    Plataforma::GuionDialogosActivo dialogos;
};

} // namespace

TEST_F(F_MOSTRAR_Test, MessagesFirstThenTheFileInBothStyles) {
    // 1 is the style the window has if nobody asks for another; 2 is set by EstiloLista, called
    // before show().
    for (int intEstilo : {1, 2}) {
        Ventana v;
        v.frm.strTitulo = "Errores";
        v.frm.AddMensaje(LINEAS[0]);
        v.frm.AddMensaje(LINEAS[1]);
        v.frm.strFichero = FicheroTresLineas(dir);
        if (intEstilo == 2) v.frm.EstiloLista();
        v.frm.show();
        EXPECT_EQ(v.frm.windowTitle(), "Errores");
        // Two messages added by hand plus the three lines of the file: showing the window has put
        // the file's lines into the same collection.
        EXPECT_EQ(v.frm.colMensajes.Count(), 5);
        if (intEstilo == 1) {
            EXPECT_TRUE(v.txt()->isVisible());
            EXPECT_FALSE(v.lst()->isVisible());
            EXPECT_TRUE(v.txt()->isReadOnly());
            // The text box ends every line with a newline, the last one included, hence the one
            // added after the join.
            EXPECT_EQ(v.txt()->toPlainText(), LINEAS.join('\n') + '\n');
        } else {
            EXPECT_FALSE(v.txt()->isVisible());
            EXPECT_EQ(v.Lista(), LINEAS);
        }
        EXPECT_TRUE(QFontInfo(v.txt()->font()).fixedPitch());
        EXPECT_EQ(v.cbo()->itemText(0), "PDF");
        EXPECT_TRUE(v.cmd()->isEnabled());
        // Added once shown: kept, not displayed.
        v.frm.AddMensaje("tarde");
        // The collection grows but the view does not: the list stays at 5 rows and not 6, and in
        // the text style it was never filled.
        EXPECT_EQ(v.Lista().size(), intEstilo == 2 ? 5 : 0);
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(F_MOSTRAR_Test, MissingEmptyAndUnterminatedFiles) {
    struct Caso {
        const char* szBytes; // nullptr: no file
        QStringList lineas;
    } casos[] = {
        {nullptr, {}},
        {"", {}},
        {"uno", {"uno"}},
        {"uno\n\ndos\rtres\r\n", {"uno", "", "dos", "tres"}},
    };
    // LF, CR and CR LF each end a line. "uno\n\ndos\rtres\r\n" gives four: the empty one between
    // the two LF is kept, and the CR LF at the end starts no fifth.
    for (const Caso& c : casos) {
        Ventana v;
        v.frm.EstiloLista();
        v.frm.strFichero = dir.filePath("LINEAS.TXT");
        // All the cases share one path, so the file of the case before is removed first; otherwise
        // a nullptr case placed later would read its predecessor's lines.
        QFile::remove(v.frm.strFichero);
        if (c.szBytes) {
            ASSERT_TRUE(ZJTest::EscribirBytes(v.frm.strFichero, c.szBytes));
        }
        v.frm.show();
        EXPECT_EQ(v.Lista(), c.lineas) << (c.szBytes ? c.szBytes : "(none)");
    }
    // The missing file once more, this time in the text style: the box stays empty, without even a
    // newline.
    Ventana v;
    v.frm.strFichero = dir.filePath("NO_ESTA.TXT");
    v.frm.show();
    EXPECT_EQ(v.txt()->toPlainText(), "");
    EXPECT_TRUE(dialogos->cajas.empty()) << "a missing file raises no message";
}

TEST_F(F_MOSTRAR_Test, PrintsTheLinesOnThePrinterOfTheList) {
    Ventana v;
    v.frm.strTitulo = "Errores";
    v.frm.AddMensaje(LINEAS[0]);
    v.frm.AddMensaje(LINEAS[1]);
    v.frm.strFichero = FicheroTresLineas(dir);
    v.frm.show();
    v.cbo()->setCurrentIndex(v.cbo()->findText("PDF"));
    v.cmd()->click();
    const QStringList pdfs = PDFs();
    // A fatal check, because pdfs[0] is read from here on.
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();
    // Where the file went, in the program's words and under its caption.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto,
              "El fichero PDF se ha guardado en:\n" +
                  QDir::toNativeSeparators(QDir(carpetaPDF.path()).filePath(pdfs[0])));
    EXPECT_EQ(dialogos->cajas[0].strTitulo, Plataforma::strTituloPrograma());
    // Emptied so that the next count of boxes covers only the next click.
    dialogos->cajas.clear();
    // The window's title closes the file name; only the ending is compared, so whatever comes
    // before it is left open.
    EXPECT_TRUE(pdfs[0].endsWith("Errores.pdf"));
    QStringList leidas;
    // Blank lines and the spaces around each line come from the page layout, so they are dropped
    // before comparing with LINEAS.
    for (const QString& l : ApoyoPre::TextoPDF(QDir(carpetaPDF.path()).filePath(pdfs[0])).split('\n'))
        if (!l.trimmed().isEmpty()) leidas << l.trimmed();
    EXPECT_EQ(leidas, LINEAS);

    // A printer chosen in the list that the system does not have: the job goes nowhere else.
    v.cbo()->addItem("COLA_RETIRADA");
    // The entry just added is the last one, so its index is the count less one.
    v.cbo()->setCurrentIndex(v.cbo()->count() - 1);
    v.cmd()->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains("COLA_RETIRADA"))
        << dialogos->cajas[0].strTexto.toStdString();
    // Still the one PDF of the first print: a failed job does not fall back on the PDF printer.
    EXPECT_EQ(PDFs().size(), 1);
    // Qt keeps override cursors on a stack, so nullptr means that each one set has been restored,
    // on the failure path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    // The same failure told in Basque.
    v.frm.strIdioma = "E";
    // The boxes were not cleared after the Spanish failure, so this one is the second, at index 1.
    v.cmd()->click();
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.startsWith("Ezin izan da inprimatu. "))
        << dialogos->cajas[1].strTexto.toStdString();
    // The notice of where the file went speaks the window's language, whatever the boxes speak.
    Plataforma::EstablecerIdiomaDialogos("C");
    dialogos->cajas.clear();
    v.cbo()->setCurrentIndex(v.cbo()->findText("PDF"));
    v.cmd()->click();
    const QStringList ahora = PDFs();
    // The first PDF and this one: a second print under the same title does not overwrite the
    // earlier file.
    ASSERT_EQ(ahora.size(), 2) << ahora.join(", ").toStdString();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.startsWith("PDF fitxategia hemen gorde da:\n"))
        << dialogos->cajas[0].strTexto.toStdString();
}

// With neither messages nor a file, the print button does nothing that can be seen: no PDF, no box
// and no hourglass left on.
TEST_F(F_MOSTRAR_Test, NoMessageNoDocument) {
    Ventana v;
    v.frm.show();
    v.cmd()->click();
    EXPECT_TRUE(PDFs().isEmpty());
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(F_MOSTRAR_Test, OpensMaximisedAndKeepsThePrintButtonAtTheRightEdge) {
    Ventana v;
    v.frm.show();
    EXPECT_TRUE(v.frm.windowState() & Qt::WindowMaximized);
    // Back to a normal window first, since a maximised one takes its size from the screen and not
    // from resize().
    v.frm.setWindowState(Qt::WindowNoState);
    // The gap between the button and the frame's right edge in the design: 5955 - (5415 + 405) =
    // 135 units. Each measure goes through Px separately, as a position and a width do on the
    // form.
    const int lngMargen = Px(5955) - (Px(5415) + Px(405));
    // The first size is the design's own, where the growth should be nil; the other two make the
    // window larger.
    for (QSize sz : {QSize(Px(6045), Px(4710)), QSize(900, 640), QSize(1200, 800)}) {
        v.frm.resize(sz);
        QCoreApplication::processEvents();
        // The growth is taken from the size the window really has, not from the one requested,
        // because the window system may not grant the request exactly.
        const int dW = v.frm.width() - Px(6045), dH = v.frm.height() - Px(4710);
        EXPECT_EQ(v.fra()->size(), QSize(Px(5955) + dW, Px(4635) + dH));
        // QRect::right() is the last pixel inside the rectangle, x + width - 1, so one more is
        // taken off to get the true gap.
        EXPECT_EQ(v.fra()->width() - v.cmd()->geometry().right() - 1, lngMargen);
        // The list and the text box take the growth both ways, while the printer combo below takes
        // it only in width.
        EXPECT_EQ(v.lst()->size(), QSize(Px(5685) + dW, Px(3840) + dH));
        EXPECT_EQ(v.txt()->size(), v.lst()->size());
        EXPECT_EQ(v.cbo()->width(), Px(5145) + dW);
    }
}
