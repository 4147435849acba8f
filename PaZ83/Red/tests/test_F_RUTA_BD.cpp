// The window that asks for the shared network folder.
#include "Dialogos.h"
#include "F_RUTA_BD.h"
#include "GuionVentanas.h"

#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using PAZ83::F_RUTA_BD;
using Plataforma::GuionDialogosActivo;
using ZJTest::Control;
using ZJTest::GuionVentanas;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Each test starts with the window already shown, a temporary folder of its own and message boxes
// collected in dialogos. The tests type into txt, press a button through Boton and then read
// booAceptado and strRuta, the two fields in which the window leaves its answer.
class RutaBD : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Symbolic links in the temporary path are resolved, so that it can be compared with a
        // path built from the current directory, which the system reports resolved.
        strBase = QDir(dir.path()).canonicalPath();
        frm.show();
        txt = Control<QLineEdit>(&frm, QStringLiteral("Txt"), 0);
        ASSERT_NE(txt, nullptr);
    }
    // Button 0 browses, 1 accepts and 2 cancels.
    QPushButton* Boton(int i) { return Control<QPushButton>(&frm, QStringLiteral("Cmd"), i); }

    QTemporaryDir dir;
    QString strBase;
    GuionDialogosActivo dialogos;
    F_RUTA_BD frm;
    QLineEdit* txt = nullptr;
};

TEST_F(RutaBD, Controles) {
    EXPECT_EQ(frm.objectName(), QStringLiteral("F_RUTA_BD"));
    EXPECT_EQ(Control<QLabel>(&frm, QStringLiteral("Lbl"))->text(),
              U("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"));
    EXPECT_EQ(Boton(0)->text(), QStringLiteral("Examinar"));
    EXPECT_EQ(Boton(1)->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(Boton(2)->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(frm.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(frm.booAceptado);
    EXPECT_TRUE(frm.strRuta.isEmpty());
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    if (!strCarpeta.isEmpty()) {
        txt->setText(QStringLiteral("/srv/compartido/PAZ83"));
        frm.grab().save(QDir(strCarpeta).filePath(QStringLiteral("F_RUTA_BD.png")));
    }
}

TEST_F(RutaBD, RutaVaciaSePide) {
    // Blanks alone count as no path: the window asks for one and stays open.
    txt->setText(QStringLiteral("   "));
    Boton(1)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, QStringLiteral("Debe especificar la ruta."));
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
}

TEST_F(RutaBD, CarpetaQueNoSePuedeCrear) {
    const QString strFichero = strBase + QStringLiteral("/un fichero");
    // A plain file stands where a parent folder would be needed, so creating the folder fails for
    // any user, whatever the permissions. The temporary QFile closes at the end of the statement
    // and leaves an empty file.
    ASSERT_TRUE(QFile(strFichero).open(QIODevice::WriteOnly));
    txt->setText(strFichero + QStringLiteral("/datos"));
    Boton(1)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("No se ha podido crear la carpeta ") + strFichero + U("/datos"));
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Buscar Base de Datos"));
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
}

TEST_F(RutaBD, SeparadorFinalFueraYCarpetaCreada) {
    struct Caso {
        QString escrita;
        QString aceptada;
    };
    const Caso casos[] = {
        {strBase + QStringLiteral("/Red/Datos/"), strBase + QStringLiteral("/Red/Datos")},
        {QStringLiteral("  ") + strBase + QStringLiteral("\\Otra\\Carpeta\\  "),
         strBase + QStringLiteral("/Otra/Carpeta")},
        {strBase + QStringLiteral("/Red/Datos"), strBase + QStringLiteral("/Red/Datos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrita.toStdString());
        // Accepting closes the window, so each case opens its own instead of using the fixture's.
        F_RUTA_BD f;
        f.show();
        Control<QLineEdit>(&f, QStringLiteral("Txt"), 0)->setText(c.escrita);
        Control<QPushButton>(&f, QStringLiteral("Cmd"), 1)->click();
        EXPECT_TRUE(f.booAceptado);
        EXPECT_EQ(f.strRuta, c.aceptada);
        EXPECT_TRUE(QDir(c.aceptada).exists());
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(RutaBD, RutaRelativaSeGuardaCompleta) {
    // Every workstation would read a relative folder from where it happens to start.
    const QString strAntes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(strBase));
    txt->setText(QStringLiteral("datos/red"));
    Boton(1)->click();
    // The current directory belongs to the whole process, so it is put back right after the click,
    // before any check. The window must have completed the path by then: datos/red typed in
    // strBase gives strBase/datos/red.
    QDir::setCurrent(strAntes);
    EXPECT_TRUE(frm.booAceptado);
    EXPECT_EQ(frm.strRuta, strBase + QStringLiteral("/datos/red"));
    EXPECT_TRUE(QDir(strBase + QStringLiteral("/datos/red")).exists());
}

TEST_F(RutaBD, Cancelar) {
    txt->setText(strBase);
    Boton(2)->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
    // The typed text was a valid folder, yet cancelling must not pass it on.
    EXPECT_TRUE(frm.strRuta.isEmpty());
}

TEST_F(RutaBD, ExaminarPoneLaCarpetaElegida) {
    const QString strElegida = strBase + QStringLiteral("/Compartida");
    ASSERT_TRUE(QDir().mkpath(strElegida));
    GuionVentanas ventanas;
    // Two actions are queued for the same window name and used in turn: the first opening of the
    // chooser picks the folder and accepts, the second cancels.
    ventanas.Agregar(QStringLiteral("F_SELECDIRECT"), [&](QDialog& d) {
        auto* lista = d.findChild<QTreeView*>(QStringLiteral("Dir"));
        const QModelIndex i = qobject_cast<QFileSystemModel*>(lista->model())->index(strElegida);
        // The signal is emitted by hand with the model index of the folder, so the test does not
        // depend on the row being expanded or visible in the tree.
        emit lista->clicked(i);
        Control<QPushButton>(&d, QStringLiteral("Cmd"), 0)->click();
    });
    ventanas.Agregar(QStringLiteral("F_SELECDIRECT"),
                     [](QDialog& d) { Control<QPushButton>(&d, QStringLiteral("Cmd"), 1)->click(); });
    txt->setText(QStringLiteral("antes"));
    Boton(0)->click();
    EXPECT_EQ(txt->text(), strElegida);
    // Cancelled in the chooser: the text stays.
    Boton(0)->click();
    EXPECT_EQ(txt->text(), strElegida);
    // Choosing a folder only fills in the text; the window still waits for Aceptar.
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
    // Without this count, a second click that opened no chooser at all would also leave the text
    // unchanged and pass.
    EXPECT_EQ(ventanas.vistas.size(), 2);
}

} // namespace
