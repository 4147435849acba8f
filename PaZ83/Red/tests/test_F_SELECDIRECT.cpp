// The folder chooser, shown without exec() and driven through its controls.
#include "Dialogos.h"
#include "F_SELECDIRECT.h"
#include "GuionVentanas.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using PAZ83::F_SELECDIRECT;
using Plataforma::GuionDialogosActivo;
using ZJTest::Control;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The index follows the order checked in TextosSegunIdioma: 0 accepts the folder, 1 cancels, 2
// creates a folder.
QPushButton* Boton(QWidget& w, int i) {
    return Control<QPushButton>(&w, QStringLiteral("Cmd"), i);
}
// Label 0 is the prompt, 1 shows the current path (shortened when it does not fit) and 2 heads the
// list of drives.
QLabel* Etiqueta(QWidget& w, int i) {
    return Control<QLabel>(&w, QStringLiteral("Lbl"), i);
}

// A click on a folder of the list, as the user makes it.
void PulsarCarpeta(F_SELECDIRECT& frm, const QString& strCarpeta) {
    auto* dir = frm.findChild<QTreeView*>(QStringLiteral("Dir"));
    auto* modelo = qobject_cast<QFileSystemModel*>(dir->model());
    // The index comes from the model by path, so the row need not be drawn or scrolled into view
    // before it is clicked.
    const QModelIndex indice = modelo->index(strCarpeta);
    // A fatal assertion returns from this helper only; the calling test goes on, and its own check
    // of strCarpetaActual then shows that the folder did not change.
    ASSERT_TRUE(indice.isValid()) << strCarpeta.toStdString();
    emit dir->clicked(indice);
}

// Each test gets a new instance, so it starts with its own temporary folder and its own empty
// script of dialogs. The folder is deleted with the fixture.
class SelecDirect : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The canonical form resolves symbolic links in the temporary path, so that strBase can be
        // compared as plain text with the paths the form reports. The space in the name keeps
        // paths with blanks covered.
        strBase = QDir(dir.path()).canonicalPath() + QStringLiteral("/Mis Datos");
        ASSERT_TRUE(QDir().mkpath(strBase + QStringLiteral("/Renta 2005")));
    }
    QTemporaryDir dir;
    QString strBase;
    GuionDialogosActivo dialogos;
};

TEST_F(SelecDirect, TextosSegunIdioma) {
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* lbl0;
        const char* lbl2;
        const char* cmd[3];
    };
    // "C" and "c" expect the same texts, so the case of the language code must not matter; Basque
    // is tried as "e" here and as "E" in CrearCarpetaEnEuskera.
    const Caso casos[] = {
        {"C",
         "Seleccionar directorio",
         "Unidad o carpeta destino:",
         "Unidades",
         {"Seleccionar", "Cancelar", "Crear Carpeta"}},
        {"c",
         "Seleccionar directorio",
         "Unidad o carpeta destino:",
         "Unidades",
         {"Seleccionar", "Cancelar", "Crear Carpeta"}},
        {"e",
         "Aukeratu Direktorioa",
         "Destinoko unitatea edo karpeta:",
         "Unitateak",
         {"Aukeratu", "Utzi", "Sortu Karpeta"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        F_SELECDIRECT frm;
        // The language is set before show(), and a new form is built for each case, so no text is
        // left over from the previous language.
        frm.strIdioma = QString::fromLatin1(c.idioma);
        frm.show();
        EXPECT_EQ(frm.objectName(), QStringLiteral("F_SELECDIRECT"));
        EXPECT_EQ(frm.windowTitle(), U(c.titulo));
        EXPECT_EQ(Etiqueta(frm, 0)->text(), U(c.lbl0));
        EXPECT_EQ(Etiqueta(frm, 2)->text(), U(c.lbl2));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Boton(frm, i)->text(), U(c.cmd[i]));
        ASSERT_NE(frm.findChild<QComboBox*>(QStringLiteral("DriveListBox")), nullptr);
        // The hint combines the minimize and maximize bits, so this fails if either of them is
        // set.
        EXPECT_FALSE(frm.windowFlags() & Qt::WindowMinMaxButtonsHint);
    }
}

TEST_F(SelecDirect, SinCarpetaInicialAbreLaRaiz) {
    F_SELECDIRECT frm;
    frm.show();
    EXPECT_EQ(frm.strCarpetaActual(), QStringLiteral("/"));
    EXPECT_EQ(Etiqueta(frm, 1)->text(), QStringLiteral("/"));
    // The path is read from the entry's data, not from its visible text.
    EXPECT_EQ(frm.findChild<QComboBox*>(QStringLiteral("DriveListBox"))->currentData().toString(),
              QStringLiteral("/"));
}

TEST_F(SelecDirect, UnClicAbreLaCarpetaYSeleccionarLaDevuelve) {
    F_SELECDIRECT frm;
    frm.strArchivoDefecto = strBase;
    frm.show();
    EXPECT_EQ(frm.strCarpetaActual(), strBase);
    PulsarCarpeta(frm, strBase + QStringLiteral("/Renta 2005"));
    EXPECT_EQ(frm.strCarpetaActual(), strBase + QStringLiteral("/Renta 2005"));
    EXPECT_TRUE(frm.findChild<QTreeView*>(QStringLiteral("Dir"))->currentIndex().isValid());
    // With ZJ_CAPTURAS set, the picture of the window is kept there (to look at it).
    const QString strCapturas = qEnvironmentVariable("ZJ_CAPTURAS");
    if (!strCapturas.isEmpty()) {
        QTest::qWait(1500); // the folder list fills in the background
        frm.grab().save(QDir(strCapturas).filePath(QStringLiteral("F_SELECDIRECT.png")));
    }
    // The form lives on the stack and is only hidden by the click, so its result fields can still
    // be read afterwards.
    Boton(frm, 0)->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(frm.booAceptado);
    EXPECT_EQ(frm.strPath, strBase + QStringLiteral("/Renta 2005"));
}

TEST_F(SelecDirect, CancelarOCerrarNoDevuelveNada) {
    // Pass 0 presses the cancel button and pass 1 closes the window; both must leave the result
    // empty, even though an initial folder was given.
    for (int intModo = 0; intModo < 2; ++intModo) {
        F_SELECDIRECT frm;
        frm.strArchivoDefecto = strBase;
        frm.show();
        if (intModo == 0)
            Boton(frm, 1)->click();
        else
            frm.close();
        EXPECT_FALSE(frm.isVisible());
        EXPECT_FALSE(frm.booAceptado);
        EXPECT_TRUE(frm.strPath.isEmpty());
    }
}

TEST_F(SelecDirect, CrearCarpetaDentroDeLaMostrada) {
    F_SELECDIRECT frm;
    frm.strArchivoDefecto = strBase;
    frm.show();
    // The answer has to be queued before the click, because the handler asks for the name while
    // click() is still running. The outer blanks must be trimmed: "  Nueva Carpeta " gives the
    // folder "Nueva Carpeta".
    dialogos->EncolarTexto(QStringLiteral("  Nueva Carpeta "));
    Boton(frm, 2)->click();
    // Fatal, because the next lines read element 0.
    ASSERT_EQ(dialogos->peticionesTexto.size(), 1u);
    EXPECT_EQ(dialogos->peticionesTexto[0].strTexto, QStringLiteral("Escriba el nombre de la nueva carpeta"));
    EXPECT_EQ(dialogos->peticionesTexto[0].strTitulo, QStringLiteral("Crear Carpeta"));
    // Created with its case, inside the folder shown, and the list moved into it.
    EXPECT_TRUE(QDir(strBase + QStringLiteral("/Nueva Carpeta")).exists());
    EXPECT_EQ(frm.strCarpetaActual(), strBase + QStringLiteral("/Nueva Carpeta"));
    EXPECT_TRUE(dialogos->cajas.empty());

    // A blank or cancelled name creates nothing.
    const QStringList antes = QDir(frm.strCarpetaActual()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // One answer serves two clicks: the first takes the blank name, the second finds the queue
    // empty.
    dialogos->EncolarTexto(QStringLiteral("   "));
    Boton(frm, 2)->click();
    Boton(frm, 2)->click(); // empty queue: cancelled
    EXPECT_EQ(QDir(frm.strCarpetaActual()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
    EXPECT_EQ(frm.strCarpetaActual(), strBase + QStringLiteral("/Nueva Carpeta"));
    EXPECT_TRUE(dialogos->cajas.empty());

    // A folder that cannot be made: the move fails and says so; the list stays.
    dialogos->EncolarTexto(QStringLiteral("falta/otra"));
    // The name asks for "otra" inside "falta", which does not exist in the folder shown.
    Boton(frm, 2)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Click Boton"));
    EXPECT_EQ(frm.strCarpetaActual(), strBase + QStringLiteral("/Nueva Carpeta"));
    EXPECT_TRUE(frm.isVisible());
}

TEST_F(SelecDirect, CrearCarpetaEnEuskera) {
    F_SELECDIRECT frm;
    frm.strIdioma = QStringLiteral("E");
    frm.strArchivoDefecto = strBase;
    frm.show();
    dialogos->EncolarTexto(QStringLiteral("Berria"));
    Boton(frm, 2)->click();
    ASSERT_EQ(dialogos->peticionesTexto.size(), 1u);
    EXPECT_EQ(dialogos->peticionesTexto[0].strTexto, QStringLiteral("Idatzi karpeta berriaren izena"));
    EXPECT_EQ(dialogos->peticionesTexto[0].strTitulo, QStringLiteral("Sortu Karpeta"));
    EXPECT_TRUE(QDir(strBase + QStringLiteral("/Berria")).exists());
}

TEST_F(SelecDirect, RutaAbreviada) {
    struct Caso {
        const char* ruta;
        int ancho; // characters that fit
        const char* mostrada;
    };
    // Folders are replaced by ".." from the left until the text fits, and the last one is always
    // kept. The first path has 35 characters: it fits in 40; for 33, replacing "home" gives
    // exactly 33; for 20, three replacements give exactly 20; for 5, the result still has 17. The
    // result can even grow, as "/a/carpetamuylarga" goes from 18 to 19.
    const Caso casos[] = {
        {"/home/usuario/documentos/renta/2005", 40, "/home/usuario/documentos/renta/2005"},
        {"/home/usuario/documentos/renta/2005", 33, "/../usuario/documentos/renta/2005"},
        {"/home/usuario/documentos/renta/2005", 20, "/../../../renta/2005"},
        {"/home/usuario/documentos/renta/2005", 5, "/../../../../2005"},
        {"/a/carpetamuylarga", 3, "/../carpetamuylarga"},
        {"/", 0, "/"},
        {"sinseparador", 3, "sinseparador"},
    };
    for (const Caso& c : casos) {
        const int ancho = c.ancho;
        // The function takes the fitting test as a parameter, so characters can be counted here
        // without depending on any font.
        EXPECT_EQ(F_SELECDIRECT::strRutaAbreviada(U(c.ruta),
                                                  [ancho](const QString& s) { return s.size() <= ancho; }),
                  U(c.mostrada))
            << c.ruta << " in " << c.ancho;
    }
}

TEST_F(SelecDirect, RutaLargaSeMuestraAcortadaPeroSeDevuelveEntera) {
    QString strLarga = strBase;
    // Twelve nested folders add 362 characters to the base: ten of 30 and two of 31, separators
    // included.
    for (int i = 0; i < 12; ++i)
        strLarga += QStringLiteral("/carpeta con un nombre largo %1").arg(i);
    ASSERT_TRUE(QDir().mkpath(strLarga));
    F_SELECDIRECT frm;
    frm.strArchivoDefecto = strLarga;
    frm.show();
    QLabel* lbl = Etiqueta(frm, 1);
    EXPECT_TRUE(lbl->text().startsWith(QStringLiteral("/../"))) << lbl->text().toStdString();
    EXPECT_TRUE(lbl->text().endsWith(QStringLiteral("/carpeta con un nombre largo 11")));
    // Measured with the label's own font, since the limit is a width in pixels and not a number of
    // characters.
    EXPECT_LE(QFontMetrics(lbl->font()).horizontalAdvance(lbl->text()),
              frm.findChild<QFrame*>(QStringLiteral("Frame"))->width());
    Boton(frm, 0)->click();
    // The shortening is for display only; the caller receives the full path.
    EXPECT_EQ(frm.strPath, strLarga);
}

TEST_F(SelecDirect, UnidadIlegibleNoMueveLaLista) {
    F_SELECDIRECT frm;
    frm.strArchivoDefecto = strBase;
    frm.show();
    auto* unidades = frm.findChild<QComboBox*>(QStringLiteral("DriveListBox"));
    const int intAntes = unidades->currentIndex();
    // The entry's data names a folder that was never created, which stands for a drive without a
    // disk.
    unidades->addItem(QStringLiteral("/media/sin disco"), dir.filePath(QStringLiteral("sin disco")));
    unidades->setCurrentIndex(unidades->count() - 1);
    // Changing the index from code does not send activated(), which Qt keeps for the user's
    // choice, so it is emitted by hand.
    emit unidades->activated(unidades->count() - 1);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Drive Change "));
    EXPECT_EQ(frm.strCarpetaActual(), strBase);
    // The selection must go back too, or the combo would name a drive that the list does not show.
    EXPECT_EQ(unidades->currentIndex(), intAntes);

    // A readable one: the list moves to its root.
    unidades->addItem(QStringLiteral("otra"), strBase + QStringLiteral("/Renta 2005"));
    // The current index is not changed first this time, so the index carried by the signal has to
    // decide the folder.
    emit unidades->activated(unidades->count() - 1);
    EXPECT_EQ(frm.strCarpetaActual(), strBase + QStringLiteral("/Renta 2005"));
    // Still the one box from the unreadable drive.
    EXPECT_EQ(dialogos->cajas.size(), 1u);
}

TEST_F(SelecDirect, CarpetaInicialInexistente) {
    F_SELECDIRECT frm;
    frm.strArchivoDefecto = dir.filePath(QStringLiteral("no existe"));
    frm.show();
    // A missing initial folder is reported once, and the form then opens at the root instead of
    // staying without a folder.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Form Load"));
    EXPECT_EQ(frm.strCarpetaActual(), QStringLiteral("/"));
}

} // namespace
