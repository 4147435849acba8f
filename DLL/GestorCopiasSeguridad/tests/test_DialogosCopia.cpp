// The open and save dialogs of the backup library, driven by keys and clicks: their captions in
// both languages, their file types and file list, and the paths they compose.
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "SelectorCarpeta.h"

#include "ApoyoCopias.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ApoyoCopias;
using ZJ05_GESCS::F_ELEGIR;
using ZJ05_GESCS::F_GUARDAR;
using ZJ05_GESCS::SelectorCarpeta;

namespace {

class DialogosCopia : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strDatos = dir.filePath("DATOS");
        strOtra = dir.filePath("OTRA");
        ASSERT_TRUE(QDir().mkpath(strDatos) && QDir().mkpath(strOtra));
        for (const char* f : {"A.QVS", "b.qvs", "c.txt", ".oculta.QVS"})
            ASSERT_TRUE(ZJTest::EscribirBytes(strDatos + "/" + f, "x"));
    }
    static QPushButton* Cmd(QDialog& d, int i) { return Control<QPushButton>(&d, "cmd", i); }
    static QStringList Ficheros(F_ELEGIR& d) {
        QStringList r;
        auto* l = d.findChild<QListWidget*>("Archivo");
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static void Pulsar(F_ELEGIR& d, const QString& strNombre) {
        auto* l = d.findChild<QListWidget*>("Archivo");
        const auto items = l->findItems(strNombre, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << strNombre.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    }
    // The open dialog on the backups of the data folder, shown and active, in that language.
    void AbrirActivo(F_ELEGIR& d, const char* idioma) {
        d.strIdioma = idioma;
        d.strPathDefecto = strDatos;
        d.AddExtension("*.QVS", "Copia de seguridad", "Segurtasun  kopia");
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    static void Escribir(F_GUARDAR& d, const QString& strTexto) {
        auto* txt = d.findChild<QLineEdit*>("txtArchivo");
        txt->selectAll();
        QTest::keyClick(txt, Qt::Key_Delete);
        QTest::keyClicks(txt, strTexto);
    }

    QTemporaryDir dir;
    QString strDatos, strOtra;
    Plataforma::GuionDialogosActivo guion;
};

TEST_F(DialogosCopia, GuardarFuerzaLaExtensionDeLaCopia) {
    const std::pair<const char*, const char*> casos[] = {{"copia", "copia.QVS"},
                                                         {"copia.bak", "copia.QVS"},
                                                         {"copia.old.qvs", "copia.QVS"},
                                                         {".x", ".QVS"},
                                                         {"  copia  ", "copia.QVS"}};
    for (const auto& [escrito, nombre] : casos) {
        SCOPED_TRACE(escrito);
        F_GUARDAR d;
        d.strPathDefecto = strDatos;
        d.strArchivoDefecto = "Copia Seguridad Z83 2005";
        d.show();
        EXPECT_EQ(d.findChild<QLineEdit*>("txtArchivo")->text(), "Copia Seguridad Z83 2005");
        Escribir(d, U(escrito));
        Cmd(d, 0)->click();
        EXPECT_TRUE(d.booAceptar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.strArchivoEscogido(), strDatos + "/" + U(nombre));
    }
    // The proposed name goes out with the extension as well.
    F_GUARDAR d;
    d.strPathDefecto = strDatos;
    d.strArchivoDefecto = "Copia Seguridad Z83 2005";
    d.show();
    Cmd(d, 0)->click();
    EXPECT_EQ(d.strArchivoEscogido(), strDatos + "/Copia Seguridad Z83 2005.QVS");
}

TEST_F(DialogosCopia, GuardarSoloAceptaConUnNombre) {
    F_GUARDAR d;
    d.strPathDefecto = strDatos;
    d.show();
    // Enabled at first, even without a name; blanks disable it, a character enables it again.
    EXPECT_TRUE(Cmd(d, 0)->isEnabled());
    Escribir(d, "   ");
    EXPECT_FALSE(Cmd(d, 0)->isEnabled());
    QTest::keyClicks(d.findChild<QLineEdit*>("txtArchivo"), "c");
    EXPECT_TRUE(Cmd(d, 0)->isEnabled());
    // The folder chosen in the chooser is the folder of the file.
    ASSERT_TRUE(d.findChild<SelectorCarpeta*>("Carpeta")->booIrA(strOtra));
    Cmd(d, 0)->click();
    EXPECT_EQ(d.strArchivoEscogido(), strOtra + "/c.QVS");
}

TEST_F(DialogosCopia, CancelarOCerrarNoEligeNada) {
    for (const bool booCerrar : {false, true}) {
        F_GUARDAR g;
        g.strPathDefecto = strDatos;
        g.strArchivoDefecto = "x";
        g.show();
        booCerrar ? (void)g.close() : Cmd(g, 1)->click();
        EXPECT_FALSE(g.booAceptar);
        EXPECT_EQ(g.strArchivoEscogido(), "");
        F_ELEGIR e;
        e.strPathDefecto = strDatos;
        e.show();
        Pulsar(e, "A.QVS");
        booCerrar ? (void)e.close() : Cmd(e, 1)->click();
        EXPECT_FALSE(e.booAceptar);
        EXPECT_EQ(e.strArchivoEscogido(), "");
    }
}

TEST_F(DialogosCopia, ElegirMuestraLosTiposYFiltraLaLista) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_ELEGIR d;
        d.strIdioma = idioma;
        d.strPathDefecto = strDatos;
        d.AddExtension("*.QVS", "Copia de seguridad", "Segurtasun  kopia");
        d.show();
        auto* cbo = d.findChild<QComboBox*>("cboExtension");
        ASSERT_EQ(cbo->count(), 2);
        if (U(idioma) == "E") {
            EXPECT_EQ(cbo->itemText(0), "Segurtasun  kopia (*.QVS)");
            EXPECT_EQ(cbo->itemText(1), "Artxivo Guztiak (*.*)");
        } else {
            EXPECT_EQ(cbo->itemText(0), "Copia de seguridad (*.QVS)");
            EXPECT_EQ(cbo->itemText(1), "Todos los archivos (*.*)");
        }
        // The list starts on the backups, names compared without regard to case; hidden files
        // are not offered.
        EXPECT_EQ(cbo->currentIndex(), 0);
        EXPECT_EQ(Ficheros(d), QStringList({"A.QVS", "b.qvs"}));
        cbo->setCurrentIndex(1);
        EXPECT_EQ(Ficheros(d), QStringList({"A.QVS", "b.qvs", "c.txt"}));
    }
}

TEST_F(DialogosCopia, ElegirAceptaTrasPulsarUnFichero) {
    F_ELEGIR d;
    d.strPathDefecto = strDatos;
    d.AddExtension("*.QVS", "Copia de seguridad", "Segurtasun  kopia");
    d.show();
    EXPECT_FALSE(Cmd(d, 0)->isEnabled());
    Pulsar(d, "b.qvs");
    EXPECT_TRUE(Cmd(d, 0)->isEnabled());
    // Another folder empties the choice: Accept waits for a file again.
    ASSERT_TRUE(d.findChild<SelectorCarpeta*>("Carpeta")->booIrA(strOtra));
    EXPECT_TRUE(Ficheros(d).isEmpty());
    EXPECT_FALSE(Cmd(d, 0)->isEnabled());
    ASSERT_TRUE(d.findChild<SelectorCarpeta*>("Carpeta")->booIrA(strDatos));
    Pulsar(d, "A.QVS");
    Cmd(d, 0)->click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(d.strArchivoEscogido(), strDatos + "/A.QVS");
}

TEST_F(DialogosCopia, TextosEnCadaIdioma) {
    struct Caso {
        const char* idioma;
        bool booEuskera;
    };
    for (const Caso& c :
         {Caso{"C", false}, Caso{"E", true}, Caso{"e", false}, Caso{"EUS", false}, Caso{"", false}}) {
        SCOPED_TRACE(c.idioma);
        F_ELEGIR e;
        e.strIdioma = c.idioma;
        e.show();
        F_GUARDAR g;
        g.strIdioma = c.idioma;
        g.show();
        EXPECT_EQ(e.windowTitle(),
                  c.booEuskera ? U("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia")
                               : U("Seleccionar el fichero de copia de seguridad para restaurar"));
        EXPECT_EQ(g.windowTitle(),
                  c.booEuskera ? U("Adierazi segurtasun kopia gordeko den fitxategiaren izena")
                               : U("Indicar el nombre del fichero donde crear la copia de seguridad"));
        for (QDialog* d : {static_cast<QDialog*>(&e), static_cast<QDialog*>(&g)}) {
            EXPECT_EQ(Cmd(*d, 0)->text(), c.booEuskera ? "&Onartu" : "&Aceptar");
            EXPECT_EQ(Cmd(*d, 1)->text(), c.booEuskera ? "&Ezeztatu" : "&Cancelar");
        }
        e.close();
        g.close();
    }
}

TEST_F(DialogosCopia, UnaCarpetaQueNoExisteSeAvisa) {
    F_GUARDAR g;
    g.strPathDefecto = dir.filePath("no/existe");
    g.show();
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Form Load");
    g.close();
}

} // namespace

// By keyboard alone, in each language: Tab goes as the eye does, a file is chosen with the arrow
// keys, and Enter or the caption's letter accepts.
TEST_F(DialogosCopia, ConElTecladoSolo) {
    struct Caso {
        const char* idioma;
        Qt::Key letraAceptar;
        bool booConEnter;
    };
    const Caso casos[] = {{"C", Qt::Key_A, true}, {"C", Qt::Key_A, false}, {"E", Qt::Key_O, true},
                          {"E", Qt::Key_O, false}};
    const auto Tabular = [](int n) {
        QStringList r;
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            r << (w ? w->objectName() + w->property("Index").toString() : QString());
        }
        return r;
    };
    const auto Pulsar = [](QWidget* w, const Caso& c) {
        if (c.booConEnter)
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClick(w, c.letraAceptar, Qt::AltModifier);
        // A button's letter clicks it a moment later, as a press shown on the screen; on a busy
        // machine that moment can be long, so wait for the window to close rather than a fixed time.
        QWidget* ventana = w->window();
        for (int i = 0; i < 100 && ventana->isVisible(); ++i)
            QTest::qWait(50);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.booConEnter ? " Enter" : " Alt"));
        {
            F_ELEGIR d;
            ASSERT_NO_FATAL_FAILURE(AbrirActivo(d, c.idioma));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), "Carpeta");
            // Accept is off until a file is chosen; the list's cursor chooses its first file as
            // soon as the list has the focus, so a list of one file needs no arrow.
            ASSERT_FALSE(Cmd(d, 0)->isEnabled());
            auto* lista = d.findChild<QListWidget*>("Archivo");
            EXPECT_EQ(Tabular(1), QStringList{"Archivo"});
            ASSERT_TRUE(Cmd(d, 0)->isEnabled());
            ASSERT_EQ(lista->selectedItems().size(), 1);
            EXPECT_EQ(lista->selectedItems().first()->text(), "A.QVS");
            QTest::keyClick(lista, Qt::Key_End);
            EXPECT_EQ(Tabular(4), (QStringList{"cboExtension", "cmd0", "cmd1", "Carpeta"}));
            Tabular(1);
            Pulsar(lista, c);
            EXPECT_TRUE(d.booAceptar);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.strArchivoEscogido(), strDatos + "/b.qvs");
        }
        {
            F_GUARDAR d;
            d.strIdioma = c.idioma;
            d.strPathDefecto = strDatos;
            d.strArchivoDefecto = "Copia Seguridad Z83 2005";
            d.show();
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            auto* txt = d.findChild<QLineEdit*>("txtArchivo");
            ASSERT_EQ(QApplication::focusWidget(), txt);
            EXPECT_EQ(Tabular(4), (QStringList{"cmd0", "cmd1", "Carpeta", "txtArchivo"}));
            QTest::keyClick(txt, Qt::Key_End);
            QTest::keyClicks(txt, " bis");
            Pulsar(txt, c);
            EXPECT_TRUE(d.booAceptar);
            EXPECT_EQ(d.strArchivoEscogido(), strDatos + "/Copia Seguridad Z83 2005 bis.QVS");
        }
    }
    // Escape leaves both as a cancel does.
    F_ELEGIR e;
    e.strPathDefecto = strDatos;
    e.show();
    QApplication::setActiveWindow(&e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_FALSE(e.booAceptar);
    EXPECT_EQ(e.strArchivoEscogido(), "");
}

// By keyboard alone, in each language: once the choice of a file is gone (another folder, another
// type), neither Enter nor Accept's letter accepts, and the dialog waits for a file.
TEST_F(DialogosCopia, ElegirSinFicheroNoAceptaConElTeclado) {
    struct Caso {
        const char* idioma;
        bool booOtraCarpeta; // else another type
        Qt::Key letraAceptar;
    };
    const Caso casos[] = {{"C", true, Qt::Key_A}, {"C", false, Qt::Key_A}, {"E", true, Qt::Key_O},
                          {"E", false, Qt::Key_O}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.booOtraCarpeta ? " carpeta" : " tipo"));
        F_ELEGIR d;
        ASSERT_NO_FATAL_FAILURE(AbrirActivo(d, c.idioma));
        auto* carpeta = d.findChild<SelectorCarpeta*>("Carpeta");
        auto* lista = d.findChild<QListWidget*>("Archivo");
        auto* cbo = d.findChild<QComboBox*>("cboExtension");
        ASSERT_EQ(QApplication::focusWidget(), carpeta);
        // Enter with nothing chosen does nothing.
        QTest::keyClick(carpeta, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        // The list's cursor chooses its first file.
        QTest::keyClick(carpeta, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), lista);
        ASSERT_TRUE(Cmd(d, 0)->isEnabled());
        if (c.booOtraCarpeta) {
            // Back to the folders, one down: the empty sibling folder.
            QTest::keyClick(lista, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), carpeta);
            // Once the chooser has read the folders around the one it opened in.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return carpeta->currentIndex().data(QFileSystemModel::FilePathRole).toString() == strDatos &&
                           carpeta->model()->rowCount(carpeta->currentIndex().parent()) == 2;
                },
                10000));
            QTest::keyClick(carpeta, Qt::Key_Down);
            EXPECT_EQ(carpeta->strCarpeta(), strOtra);
            EXPECT_TRUE(Ficheros(d).isEmpty());
        } else {
            QTest::keyClick(lista, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), cbo);
            QTest::keyClick(cbo, Qt::Key_Down);
            ASSERT_EQ(cbo->currentIndex(), 1);
            EXPECT_EQ(Ficheros(d), QStringList({"A.QVS", "b.qvs", "c.txt"}));
        }
        EXPECT_TRUE(lista->selectedItems().isEmpty());
        EXPECT_FALSE(Cmd(d, 0)->isEnabled());
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco, Qt::Key_Return);
        QTest::keyClick(foco, c.letraAceptar, Qt::AltModifier);
        QTest::qWait(100);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.booAceptar);
        // A file chosen again is accepted with Enter.
        if (c.booOtraCarpeta) {
            ASSERT_TRUE(carpeta->booIrA(strDatos));
            QTest::keyClick(carpeta, Qt::Key_Tab);
        } else {
            QTest::keyClick(cbo, Qt::Key_Tab, Qt::ShiftModifier);
        }
        ASSERT_EQ(QApplication::focusWidget(), lista);
        QTest::keyClick(lista, Qt::Key_End);
        ASSERT_TRUE(Cmd(d, 0)->isEnabled());
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_TRUE(d.booAceptar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.strArchivoEscogido(), strDatos + (c.booOtraCarpeta ? "/b.qvs" : "/c.txt"));
    }
}

// The folder the dialog opens in is in sight, marked, its branch open from the root, once the
// file system has been read (which the chooser does in the background).
TEST_F(DialogosCopia, LaCarpetaInicialSeVe) {
    // Folders with many siblings, read in several passes, the tree growing around the mark.
    QString strHonda = strDatos;
    for (const char* szNivel : {"m", "n", "o"}) {
        SCOPED_TRACE(szNivel);
        for (int i = 0; i < 150; ++i)
            ASSERT_TRUE(QDir().mkpath(strHonda + QStringLiteral("/%1%2").arg(QLatin1StringView(szNivel)).arg(i, 3, 10, QChar(u'0'))));
        strHonda += u'/' + QLatin1StringView(szNivel) + QStringLiteral("149");
    }
    for (const bool booGuardar : {true, false}) {
        SCOPED_TRACE(booGuardar ? "F_GUARDAR" : "F_ELEGIR");
        std::unique_ptr<QDialog> d;
        if (booGuardar) {
            auto g = std::make_unique<F_GUARDAR>();
            g->strPathDefecto = strHonda;
            d = std::move(g);
        } else {
            auto e = std::make_unique<F_ELEGIR>();
            e->strPathDefecto = strHonda;
            d = std::move(e);
        }
        guion->cajas.clear();
        d->show();
        ASSERT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
        auto* carpeta = d->findChild<SelectorCarpeta*>("Carpeta");
        const auto booALaVista = [&] {
            const QModelIndex i = carpeta->currentIndex();
            if (!i.isValid() || i.data(QFileSystemModel::FilePathRole).toString() != strHonda) return false;
            for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
                if (!carpeta->isExpanded(p)) return false;
            return carpeta->viewport()->rect().contains(carpeta->visualRect(i));
        };
        EXPECT_TRUE(QTest::qWaitFor(booALaVista, 10000));
        EXPECT_EQ(carpeta->strCarpeta(), strHonda);
    }
}
