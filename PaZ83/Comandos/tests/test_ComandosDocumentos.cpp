// The attached documents as the program opens them: from the main window's menu entries, with
// the program's concept and organ, and from the withholder list's pop-up, with the withholder's
// identification in the persons window.
#include "ApoyoComandos.h"
#include "F_RETENEDOR_LISTA.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QDir>

using namespace ApoyoComandos;

namespace {

// Gives each test a copy of the staged attached-documents folder inside its own program folder, so
// that the rows the commands store can be read back there and the staged base stays untouched.
class ComandosDocumentos : public PruebaComandos {
protected:
    void SetUp() override {
        PruebaComandos::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the folders are used.
        if (HasFatalFailure()) return;
        for (const char* c : {"_DA/_PRN", "_DA/_WMF"})
            ASSERT_TRUE(QDir().mkpath(strPrograma + "/" + c));
        for (const char* f : {"_DA/DA.MDB", "_DA/_PRN/DEF_IMP_DA.TXT", "_DA/_WMF/BOR.BMP"})
            ASSERT_TRUE(QFile::copy(strStage() + "/" + f, strPrograma + "/" + f)) << f;
        // QFile::copy carries over the source's permissions. A read-only staged base would give a
        // copy that refuses the rows the tests expect.
        QFile::setPermissions(strPrograma + "/_DA/DA.MDB", QFile::ReadOwner | QFile::WriteOwner);
    }
    // Reads through a separate sqlite3 process, so it sees only what has been committed to the
    // file. Columns come joined by "|", and a failed query gives an empty string, because its
    // error goes to the other stream.
    QString Da(const QString& strSQL) {
        QProcess p;
        p.start(QStandardPaths::findExecutable("sqlite3"), {"-batch", strPrograma + "/_DA/DA.MDB", strSQL});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    static PAZ83::ctlTextBox* Txt(QWidget& w, int i) { return Control<PAZ83::ctlTextBox>(&w, "txt", i); }
};

} // namespace

TEST_F(ComandosDocumentos, CadaEntradaDelMenuAbreSuDocumentoConElConceptoYElOrgano) {
    Mostrar();
    QString strOrgano, strConcepto;
    // The handlers are registered before the command is fired, since each window is answered while
    // the command is still running. The first click here opens F_CAB_REQ, which is answered before
    // the second click.
    ventanas.Agregar("F_REQUER", [](QDialog& d) {
        Control<QPushButton>(&d, "cmd", 0)->click();
        Control<QPushButton>(&d, "cmd", 5)->click();
    });
    ventanas.Agregar("F_CAB_REQ", [&](QDialog& d) {
        strOrgano = Txt(d, 0)->Text();
        strConcepto = Control<QComboBox>(&d, "cbo", 0)->currentText();
        Control<QPushButton>(&d, "cmd", 0)->click();
    });
    Disparar("mnuContestacion");
    EXPECT_EQ(strOrgano, Pan(66));
    EXPECT_EQ(strConcepto, Pan(65));
    // The handlers type nothing, so all three values in the row were supplied by the program.
    EXPECT_EQ(Da("SELECT ORGANO, CONC_IMP, EJERCICIO FROM REQUERIMIENTO"), Pan(66) + "|" + Pan(65) + "|2005")
        << Textos().join('\n').toStdString();

    // The appeal: no organ handed over; the hidden rectification entry opens its letter.
    ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
        Control<QPushButton>(&d, "cmd", 0)->click();
        Control<QPushButton>(&d, "cmd", 1)->click();
        Control<QPushButton>(&d, "cmd", 6)->click();
    });
    // From the menu no withholder comes along, so the identification and the boxes for name,
    // street, postcode, town and province are filled by hand.
    ventanas.Agregar("F_PERSONAS", [](QDialog& d) {
        Txt(d, 4)->setText("12345678Z");
        for (int i : {5, 6, 9, 10, 11})
            Txt(d, i)->setText("X");
        Control<QPushButton>(&d, "cmd", 0)->click();
    });
    ventanas.Agregar("F_IDENTIFICACION", [&](QDialog& d) {
        // The variable still holds the organ of the first document. The empty value expected below
        // therefore also proves that this window opened.
        strOrgano = Txt(d, 0)->Text();
        EXPECT_TRUE(Txt(d, 0)->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    Disparar("mnuRecurso");
    EXPECT_EQ(strOrgano, "");
    ventanas.Agregar("F_RECTIF", [](QDialog& d) {
        Control<QPushButton>(&d, "cmd", 0)->click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    ventanas.Agregar("F_CAB_REC", [](QDialog& d) { Control<QPushButton>(&d, "cmd", 0)->click(); });
    QAction* escrito = mdi->Menu("mnuEscrito");
    EXPECT_FALSE(escrito->isVisible());
    escrito->trigger();
    // The list builds up over the three commands, so it checks the order of the windows and that
    // no other was recorded.
    EXPECT_EQ(ventanas.vistas, (QStringList{"F_REQUER", "F_CAB_REQ", "F_RECURSO", "F_PERSONAS",
                                            "F_IDENTIFICACION", "F_RECTIF", "F_CAB_REC"}));
    EXPECT_EQ(Da("SELECT ORGANO, CONC_IMP FROM RECTIFICACION"), Pan(66) + "|" + Pan(65));
    EXPECT_FALSE(PAZ83::booProgramaOcupado());
}

TEST_F(ComandosDocumentos, DesdeLaListaDeRetenedoresLasPersonasTraenAlRetenedor) {
    GrabarRetenedor("12345678Z", "PEREZ PEREZ JUAN");
    auto lista = std::make_unique<PAZ83::F_RETENEDOR_LISTA>();
    lista->strNif = "12345678Z";
    lista->booSeleccionar = true;
    lista->resize(900, 600);
    lista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista.get()));
    QTest::qWait(200);
    ASSERT_TRUE(lista->Cmd(7)->isEnabled());
    QStringList valores;
    bool booNifFijo = false;
    ventanas.Agregar("F_RECURSO", [](QDialog& d) {
        Control<QPushButton>(&d, "cmd", 0)->click();
        Control<QPushButton>(&d, "cmd", 6)->click();
    });
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        // The identification that came from the list cannot be changed, unlike in the menu's
        // route, where it is typed.
        booNifFijo = !Txt(d, 4)->isEnabled();
        for (int i : {4, 5, 6, 7, 9, 10, 11, 14})
            valores << Txt(d, i)->Text();
        Control<QPushButton>(&d, "cmd", 1)->click();
    });
    // Entry 3 opens the appeal; calling its handler directly spares the test the pop-up itself.
    lista->mnuDAdjuntos_Click(3);
    EXPECT_TRUE(booNifFijo);
    EXPECT_EQ(valores, (QStringList{"12345678Z", "PEREZ PEREZ JUAN", "CL MAYOR", "12", "48001", "BILBAO",
                                    "VIZCAYA", ""}));
    EXPECT_EQ(Da("SELECT count(*) FROM RECURSO"), "0") << "cancelled: nothing stored";
    lista.reset();
}
