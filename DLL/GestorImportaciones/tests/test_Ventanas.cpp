// The library's display window (the presentation manager's, with its own last step of the load:
// the default mouse pointer) and the field editor, captioned from the system's own message table
// in both languages, with its two number boxes.
#include "../F_MOSTRAR.h"
#include "ApoyoImportacion.h"
#include "DefinicionesSistema.h"
#include "F_MOD_CAMPO.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "clsGesImportacion.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace ApoyoImp;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using ZJ05_GESIMPORTACION::F_MOD_CAMPO;
using ZJ05_GESIMPORTACION::F_MOSTRAR;

namespace {

// Extracts a PDF's text by running pdftotext with "-" as its target, so the text comes back on
// standard output and no second file is written. A missing program or a run longer than 30 seconds
// is recorded as a failure without leaving the function, because the fatal ASSERT macros need a
// function that returns void; the caller then gets whatever was read, possibly nothing.
QString TextoPDF(const QString& strPDF) {
    const QString strPrograma = QStandardPaths::findExecutable(U("pdftotext"));
    EXPECT_FALSE(strPrograma.isEmpty()) << "pdftotext is not installed";
    QProcess p;
    p.start(strPrograma, {U("-layout"), U("-enc"), U("UTF-8"), strPDF, U("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Ventanas : public ::testing::Test {
protected:
    // Both variables belong to the whole process. The first sends the PDF to a folder of this test
    // alone, so the test can count what was printed; the second is removed so that a value set
    // outside the tests cannot change the run.
    void SetUp() override {
        ASSERT_TRUE(carpetaPDF.isValid());
        qputenv("ZJ_CARPETA_PDF", carpetaPDF.path().toUtf8());
        qunsetenv("ZJ_IMPRESORA");
    }
    void TearDown() override {
        qunsetenv("ZJ_CARPETA_PDF");
        // Qt keeps override pointers on a stack, and one restore takes off one level. The loop
        // empties it, so a test that fails with a wait pointer still set does not pass it on to
        // the next one.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }
    // Writes the log as single-byte text: \xf1 is the ñ of "Año", and the escape ends there
    // because "o" is no hexadecimal digit. The second line holds one blank, so it is not an empty
    // line. Each call writes the same path again.
    QString Fichero() {
        const QString strRuta = dir.filePath(U("Importacion.Log"));
        EXPECT_TRUE(ZJTest::EscribirBytes(strRuta, "      1  1A\xf1o\r\n \r\n          * Rechazado\r\n"));
        return strRuta;
    }
    QTemporaryDir dir;
    QTemporaryDir carpetaPDF;
    Plataforma::GuionDialogosActivo dialogos;
};

} // namespace

TEST_F(Ventanas, MostrarTresLineasConElPunteroDeEsperaQuitado) {
    const QStringList lineas = {U("      1  1Año"), U(" "), U("          * Rechazado")};
    // Style 1 is the window as it comes, with a text box; style 2 is the list that EstiloLista()
    // selects before the window is shown.
    for (int intEstilo : {1, 2}) {
        SCOPED_TRACE(intEstilo);
        // Set twice so that one restore is not enough: overrideCursor() is null after show() only
        // if both levels were taken off.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        F_MOSTRAR frm;
        frm.strFichero = Fichero();
        if (intEstilo == 2) frm.EstiloLista();
        frm.show();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the default pointer once loaded";
        if (intEstilo == 1) {
            auto* txt = frm.findChild<QPlainTextEdit*>(U("txtMensajes"));
            // Each line ended: the text box holds the three lines and an empty one after them.
            EXPECT_EQ(txt->toPlainText(), lineas.join(u'\n') + u'\n');
            // Three line ends make four blocks, since the document counts the empty text after the
            // last line end as a block of its own.
            EXPECT_EQ(txt->document()->blockCount(), 4);
        } else {
            // The list, unlike the text box, has no empty entry after the last line, so its count
            // is exactly the three lines of the file.
            auto* lst = frm.findChild<QListWidget*>(U("lstMensajes"));
            ASSERT_EQ(lst->count(), 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(lst->item(i)->text(), lineas[i]);
        }
    }
    // A missing file: only the lines added before, and no message.
    F_MOSTRAR frm;
    // Added before show(), which is when the file is read, so this line must survive a load that
    // finds nothing.
    frm.AddMensaje(U("Antes"));
    frm.strFichero = dir.filePath(U("NO_ESTA.LOG"));
    frm.EstiloLista();
    frm.show();
    auto* lst = frm.findChild<QListWidget*>(U("lstMensajes"));
    ASSERT_EQ(lst->count(), 1);
    EXPECT_EQ(lst->item(0)->text(), U("Antes"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Prints a window that holds both kinds of content, a line added by hand and the lines of the
// file, and looks for both in the PDF.
TEST_F(Ventanas, MostrarImprimeEnPDF) {
    F_MOSTRAR frm;
    frm.strTitulo = U("Registros rechazados");
    frm.AddMensaje(U("Primera línea"));
    frm.strFichero = Fichero();
    frm.show();
    auto* cbo = frm.findChild<QComboBox*>(U("cboImpresoras"));
    // findText() gives -1 when the entry is missing, and that index would leave the combo box
    // without a selection, so the test stops here first.
    ASSERT_GE(cbo->findText(U("PDF")), 0);
    cbo->setCurrentIndex(cbo->findText(U("PDF")));
    frm.findChild<QPushButton*>(U("cmdImprimir"))->click();
    const QStringList pdfs = QDir(carpetaPDF.path()).entryList({U("*.pdf")}, QDir::Files);
    // Must stop the test on any other count, because pdfs[0] is read below for the path in the
    // message and for the text.
    ASSERT_EQ(pdfs.size(), 1);
    // One box: where the file went.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("El fichero PDF se ha guardado en:\n") +
                                               QDir::toNativeSeparators(QDir(carpetaPDF.path()).filePath(pdfs[0])));
    // Runs of blanks as the reader lays them out: compared simplified.
    const QString texto = TextoPDF(QDir(carpetaPDF.path()).filePath(pdfs[0])).simplified();
    // Both sides are reduced the same way: "      1  1Año" is looked for as "1 1Año", and "
    // * Rechazado" as "* Rechazado".
    for (const char* linea : {"Primera línea", "      1  1Año", "          * Rechazado"})
        EXPECT_TRUE(texto.contains(U(linea).simplified())) << linea << " in " << texto.toStdString();
}

// Compares each caption with the text that sqlite3 reads directly from the database, so the
// expected values do not pass through the message manager under test.
TEST_F(Ventanas, EditorDeCampoConSusTextosEnLosDosIdiomas) {
    const QString bd = dir.filePath(U("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(bd);
    // A fatal failure inside a helper only returns from that helper; without this check the test
    // would go on with a database that was not completed.
    ASSERT_FALSE(HasFatalFailure());
    // Ties each control, by name and index, to the code of the message it must show. A control
    // added to the form with a text from the table needs its row here to be covered.
    struct Control {
        const char* nombre;
        int indice;
        const char* codigo;
    } const controles[] = {
        {"lbl", 0, "M_REGISTRO"},       {"lbl", 1, "M_CAMPO"},          {"lbl", 2, "M_POSICION_INICIAL"},
        {"lbl", 3, "M_LONGITUD"},       {"lbl", 4, "M_AVISO_POSICION"}, {"lbl", 5, "M_LONGITUD_MAXIMA"},
        {"lbl", 6, "M_AVISO_LONGITUD"}, {"cmd", 0, "M_ACEPTAR"},        {"cmd", 1, "M_CANCELAR"},
    };
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto ges = std::make_shared<clsGesImportacion>();
        ges->strIdioma(U(idioma));
        ASSERT_TRUE(ges->booInicializar(bd));
        // The expected column follows the language: "E" reads DES_EUS and "C" reads DES_CAS.
        const QString columna = QLatin1String(idioma) == QLatin1String("E") ? U("DES_EUS") : U("DES_CAS");
        F_MOD_CAMPO frm;
        frm.objGestorImportacion = ges;
        frm.show();
        EXPECT_EQ(frm.windowTitle(), QString()) << "the caption stays";
        for (const Control& c : controles) {
            // The text as sqlite3 reads it from the system's table.
            const QString esperado =
                Sqlite3(bd, U("SELECT ") + columna + U(" FROM IMPORTACION_MENSAJES WHERE CODIGO = '") +
                                U(c.codigo) + U("';"))
                    .chopped(1);
            // chopped(1) took off the line end that sqlite3 prints. If the code had no row, both
            // texts could be empty and compare equal, so an empty expected text stops the test.
            ASSERT_FALSE(esperado.isEmpty()) << c.codigo;
            // The cast gives both branches of the conditional one type, as QLabel* and
            // QPushButton* do not convert to each other.
            QWidget* w = U(c.nombre) == u"lbl"
                             ? static_cast<QWidget*>(ZJTest::Control<QLabel>(&frm, U(c.nombre), c.indice))
                             : ZJTest::Control<QPushButton>(&frm, U(c.nombre), c.indice);
            ASSERT_NE(w, nullptr) << c.nombre << c.indice;
            const QString texto = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                           : static_cast<QPushButton*>(w)->text();
            EXPECT_EQ(texto, esperado) << c.codigo;
        }
        EXPECT_EQ(frm.lblDato(2).text(), U("Obligatoriedad")) << "untagged: the design text";
        EXPECT_TRUE(frm.lblDato(3).font().underline());
        // Closing must release the form's share of the manager: the count of 1 that follows is the
        // test's own pointer, although the form object itself still exists.
        frm.close();
        EXPECT_FALSE(frm.objGestorImportacion) << "let go when it closes";
        EXPECT_EQ(ges.use_count(), 1);
    }
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());
}

TEST_F(Ventanas, EditorDeCampoDejaElNumeroConQueEmpiezaLaCaja) {
    // Each inserted message has its own code as its text, so a caption shows which code it was
    // read with. M_LONGITUD is left out on purpose, to see what a missing message does.
    const QString bd = strCrearBD(
        dir, U("R.MDB"),
        strTablaMensajes() + strTablaEntidades({{U("A"), 1, U("A"), U("1"), {}, {}}}) +
            U("INSERT INTO IMPORTACION_MENSAJES SELECT CODIGO, CODIGO, CODIGO FROM (SELECT 'M_REGISTRO' AS "
              "CODIGO "
              "UNION SELECT 'M_CAMPO' UNION SELECT 'M_POSICION_INICIAL' UNION SELECT 'M_AVISO_POSICION' "
              "UNION SELECT 'M_LONGITUD_MAXIMA' UNION SELECT 'M_AVISO_LONGITUD' UNION SELECT 'M_ACEPTAR');"));
    auto ges = std::make_shared<clsGesImportacion>();
    ASSERT_TRUE(ges->booInicializar(bd));
    F_MOD_CAMPO frm;
    frm.objGestorImportacion = ges;
    frm.show();
    // "M_LONGITUD" is not in this table: its box, and an empty caption.
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList{U(": No se pudo encontrar el mensaje 'M_LONGITUD' en el idioma 'C'.")});
    EXPECT_EQ(frm.lbl(3).text(), QString());
    EXPECT_EQ(frm.lbl(0).text(), U("M_REGISTRO"));

    // The box keeps the number its text begins with, written back as a number: "12abc" leaves 12,
    // "0012" loses its zeros, "-3.5x" keeps sign and decimals, and a text with no number at its
    // start leaves 0.
    struct Caso {
        const char* texto;
        const char* queda;
    } const casos[] = {{"12abc", "12"}, {"", "0"},         {"abc", "0"},
                       {"  7", "7"},    {"-3.5x", "-3.5"}, {"0012", "12"}};
    // Focus changes reach the boxes only in an active window, and the correction of the text
    // depends on them.
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    for (int i : {0, 1}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + " in txt " + std::to_string(i));
            QLineEdit& txt = frm.txt(i);
            txt.setFocus();
            txt.setText(U(c.texto));
            // With two boxes, 1 - i is the other one; moving the focus there makes the box under
            // test lose it, which is when its text is corrected.
            frm.txt(1 - i).setFocus();
            EXPECT_EQ(txt.text(), U(c.queda));
        }
    }
    // Entering a box selects its whole text.
    frm.txt(0).setText(U("345"));
    frm.txt(0).setFocus();
    // Lets queued events be handled before the selection is read.
    QTest::qWait(20);
    EXPECT_EQ(frm.txt(0).selectedText(), U("345"));
    // Cajas() above already took out the box of the missing caption, so an empty list here means
    // that correcting the numbers showed none.
    EXPECT_TRUE(dialogos->cajas.empty());
}
