// The folder chooser and the folder dialog that the boxes' service shows: a folder sent to stays
// marked and in sight while the tree is read around it; the dialog speaks the user's language
// (no text of the toolkit's own dialog), each button has its own access letter, Tab reaches every
// control, and it gives back the folder accepted or nothing.
#include "DialogoCarpeta.h"
#include "Dialogos.h"
#include "SelectorCarpeta.h"

#include "GuionVentanas.h"
#include "Teclado.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Plataforma::DialogoCarpeta;
using Plataforma::SelectorCarpeta;

namespace {

// The chooser's mark on the folder, its branch open and its row inside the visible part.
bool booALaVista(const SelectorCarpeta& s, const QString& strCarpeta) {
    const QModelIndex i = s.currentIndex();
    if (!i.isValid() || i.data(QFileSystemModel::FilePathRole).toString() != strCarpeta) return false;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        if (!s.isExpanded(p)) return false;
    // Its row in the visible part, its name beginning in it (a deep branch scrolls sideways).
    const QRect rc = s.visualRect(i);
    return rc.top() >= 0 && rc.bottom() <= s.viewport()->height() && rc.left() >= 0 &&
           rc.left() < s.viewport()->width();
}

// Whether every folder of the branch down to the folder has come into the tree.
bool booRamaLeida(const SelectorCarpeta& s, const QString& strCarpeta) {
    const auto* modelo = qobject_cast<const QFileSystemModel*>(s.model());
    for (QString strRuta = strCarpeta; strRuta != u"/"; strRuta = QFileInfo(strRuta).path()) {
        const QModelIndex padre = modelo->index(QFileInfo(strRuta).path());
        const int n = static_cast<int>(
            QDir(QFileInfo(strRuta).path()).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size());
        if (modelo->rowCount(padre) < n) return false;
    }
    return true;
}

class DialogoCarpetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The folder looked for comes after many others at every level of its branch, so the
        // tree grows above it after it has been marked.
        QString strRama = dir.path();
        for (const char* szNivel : {"b", "c", "d", "e"}) {
            for (int i = 0; i < 200; ++i)
                ASSERT_TRUE(QDir().mkpath(
                    strRama +
                    QStringLiteral("/%1%2").arg(QLatin1StringView(szNivel)).arg(i, 3, 10, QChar(u'0'))));
            strRama += QStringLiteral("/z") + QLatin1StringView(szNivel);
        }
        strCarpeta = strRama;
        ASSERT_TRUE(QDir().mkpath(strCarpeta));
    }
    void TearDown() override { Plataforma::EstablecerIdiomaDialogos(QStringLiteral("C")); }

    QTemporaryDir dir;
    QString strCarpeta;
};

TEST_F(DialogoCarpetaTest, LaCarpetaQuedaMarcadaYALaVistaMientrasCreceElArbol) {
    SelectorCarpeta s;
    s.resize(240, 220);
    s.show();
    ASSERT_TRUE(s.booIrA(strCarpeta));
    EXPECT_EQ(s.strCarpeta(), strCarpeta);
    // Once the branch has been read whole, the folder is still marked and in sight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return booRamaLeida(s, strCarpeta); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return booALaVista(s, strCarpeta); }, 5000));
    // Folders that come in above it afterwards push it down; it is brought back in sight.
    const QString strPadre = QFileInfo(strCarpeta).path();
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(QDir().mkpath(strPadre + QStringLiteral("/a%1").arg(i, 3, 10, QChar(u'0'))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return booRamaLeida(s, strCarpeta); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return booALaVista(s, strCarpeta); }, 5000));
    // A deep branch in a narrow tree: the name is whole, the tree scrolls sideways.
    const QModelIndex i = s.currentIndex();
    EXPECT_GT(s.visualRect(i).width(), s.fontMetrics().horizontalAdvance(QFileInfo(strCarpeta).fileName()));
    // A path that is no folder leaves the mark where it was.
    EXPECT_FALSE(s.booIrA(dir.filePath(QStringLiteral("no-existe"))));
    EXPECT_EQ(s.strCarpeta(), strCarpeta);
}

// A folder beside one of a very long name, in a narrow tree: the tree is wide, the marked name
// still begins in sight.
TEST_F(DialogoCarpetaTest, UnNombreLargoAlLadoNoTapaElComienzoDeLaCarpeta) {
    const QString strCorta = dir.filePath(QStringLiteral("k_corta"));
    ASSERT_TRUE(QDir().mkpath(strCorta));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QString(200, u'n'))));
    SelectorCarpeta s;
    s.resize(240, 220);
    s.show();
    ASSERT_TRUE(s.booIrA(strCorta));
    ASSERT_TRUE(QTest::qWaitFor([&] { return booRamaLeida(s, strCorta); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.header()->sectionSize(0) > 2 * s.viewport()->width(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return booALaVista(s, strCorta); }, 5000));
}

// Through the boxes' service, as the drive dialog's "..." opens it.
TEST_F(DialogoCarpetaTest, ElServicioMuestraElDialogoPropioEnElIdiomaDelUsuario) {
    struct Caso {
        const char* szIdioma;
        const char* szTitulo; // given by the caller; empty: the service's own
        QString strTituloVisto;
        QString strAceptar;
        QString strCancelar;
        bool booAceptar;
    };
    const Caso casos[] = {
        {"C", "Selección de unidad", "Selección de unidad", "&Aceptar", "&Cancelar", true},
        {"E", "Unitatea hautatu", "Unitatea hautatu", "&Onartu", "&Utzi", true},
        {"C", "", "Seleccionar carpeta", "&Aceptar", "&Cancelar", false},
        {"E", "", "Karpeta hautatu", "&Onartu", "&Utzi", false},
    };
    // Texts of the toolkit's own folder dialog.
    const QStringList ingles = {"Look in", "Directory", "Choose", "Cancel", "Files of type", "Name"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szTitulo);
        Plataforma::EstablecerIdiomaDialogos(QString::fromLatin1(c.szIdioma));
        ZJTest::GuionVentanas ventanas;
        QString strTitulo, strAceptar, strCancelar, strEtiqueta;
        QStringList textos, repetidas, fueraDelTab;
        bool booMarcada = false;
        ventanas.Agregar("DialogoCarpeta", [&](QDialog& d) {
            auto& dlg = static_cast<DialogoCarpeta&>(d);
            strTitulo = d.windowTitle();
            strAceptar = dlg.cmdAceptar().text();
            strCancelar = dlg.cmdCancelar().text();
            for (const QLabel* l : d.findChildren<QLabel*>())
                textos << l->text();
            for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
                textos << b->text();
            repetidas = ZJTest::LetrasRepetidas(d);
            if (QTest::qWaitForWindowActive(&d)) fueraDelTab = ZJTest::FueraDelTabulador(d);
            booMarcada = QTest::qWaitFor([&] { return booALaVista(dlg.Carpeta(), strCarpeta); }, 20000);
            strEtiqueta = dlg.lblCarpeta().text().remove(QChar(0x200B));
            (c.booAceptar ? dlg.cmdAceptar() : dlg.cmdCancelar()).click();
        });
        Plataforma::DialogosQt qt;
        Plataforma::PeticionFichero peticion;
        peticion.strTitulo = QString::fromUtf8(c.szTitulo);
        peticion.strCarpetaInicial = strCarpeta;
        const QString strElegida = qt.ElegirCarpeta(peticion);
        EXPECT_EQ(strTitulo, c.strTituloVisto);
        EXPECT_EQ(strAceptar, c.strAceptar);
        EXPECT_EQ(strCancelar, c.strCancelar);
        for (const QString& t : textos)
            for (const QString& e : ingles)
                EXPECT_FALSE(
                    QString(t).remove(u'&').contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(e))))
                    << t.toStdString();
        EXPECT_TRUE(repetidas.isEmpty()) << repetidas.join(u'\n').toStdString();
        EXPECT_TRUE(fueraDelTab.isEmpty()) << fueraDelTab.join(u'\n').toStdString();
        EXPECT_TRUE(booMarcada) << "the folder asked for is marked and in sight";
        EXPECT_EQ(strEtiqueta, strCarpeta) << "the marked folder is named under the tree";
        EXPECT_EQ(strElegida, c.booAceptar ? strCarpeta : QString());
    }
}

} // namespace
