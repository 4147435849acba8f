// What the backup's windows show, whole, as the manager opens them for a backup and a restore,
// answered by the keyboard alone in each language: the save and open dialogs' titles, which the
// window manager draws in the frame, and the contents report with its longest name.
#include "ApoyoCopias.h"
#include "ApoyoGestorCopias.h"
#include "F_INFORME_CS.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>

using namespace ApoyoGestorCopias;
using ZJTest::Control;

namespace {

class TextosEnteros : public PruebaCopias {};

const char* const NOMBRE_LARGO = "FUNDICIONES Y CALDERERIA DEL NERVION SA";

} // namespace

TEST_F(TextosEnteros, LasVentanasDeLaCopiaMuestranSusTextosEnteros) {
    Sqlite3(strBD, U("UPDATE PERSONAS SET NOMBRE = '") + U(NOMBRE_LARGO) + U("' WHERE NIF = '11111111H';"));
    struct Caso {
        const char* idioma;
        const char* szTituloGuardar;
        const char* szTituloElegir;
    } casos[] = {
        {"C", "Indicar el nombre del fichero donde crear la copia de seguridad",
         "Seleccionar el fichero de copia de seguridad para restaurar"},
        {"E", "Adierazi segurtasun kopia gordeko den fitxategiaren izena",
         "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        QDir(strCopias).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(strCopias));
        QStringList cortados;
        QString strTitulo;
        QSize tamano;
        QRect carpeta, archivo;
        ventanas.Agregar("F_GUARDAR", [&](QDialog& d) {
            strTitulo = d.windowTitle();
            cortados = ZJTest::TextosCortados(d);
            tamano = d.size();
            carpeta = d.findChild<QWidget*>("Carpeta")->geometry();
            archivo = d.findChild<QLineEdit*>("txtArchivo")->geometry();
            QWidget* w = QApplication::focusWidget();
            EXPECT_EQ(w, d.findChild<QLineEdit*>("txtArchivo"));
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, "copia");
            QTest::keyClick(w, Qt::Key_Return);
        });
        auto cs = Gestor();
        cs->strIdioma = U(c.idioma);
        QString strFichero;
        bool booCancelado = true;
        ASSERT_TRUE(cs->booSalvar(strFichero, booCancelado)) << Titulos().join(" | ").toStdString();
        ASSERT_FALSE(booCancelado);
        EXPECT_EQ(strTitulo, U(c.szTituloGuardar));
        EXPECT_EQ(cortados, QStringList());
        // The room the window gained goes to the folder and the name, every control inside it.
        EXPECT_EQ(carpeta.width(), archivo.width());
        for (const QRect& r : {carpeta, archivo})
            EXPECT_TRUE(QRect(QPoint(), tamano).contains(r));

        ventanas.Agregar("F_ELEGIR", [&](QDialog& d) {
            strTitulo = d.windowTitle();
            cortados = ZJTest::TextosCortados(d);
            // Folder, files: the first file is chosen as the list takes the focus; Enter accepts.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), d.findChild<QListWidget*>("Archivo"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QStringList cortadosInforme;
        int intAnchoNombre = 0, intNombreEntero = 0;
        {
            ApoyoCopias::GuionInforme informe([&](ZJ05_GESCS::F_INFORME_CS& f) {
                cortadosInforme = ZJTest::TextosCortados(f);
                auto* lista = f.findChild<QTreeView*>("LtCS");
                intAnchoNombre = lista->header()->sectionSize(1);
                // The text and the margins the item's painter keeps on either side.
                const int intMargen =
                    lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
                intNombreEntero = lista->fontMetrics().horizontalAdvance(U(NOMBRE_LARGO)) + 2 * intMargen;
                QTest::keyClick(&f, Qt::Key_Escape);
            });
            booCancelado = false;
            EXPECT_TRUE(cs->booRestaurar(booCancelado, true)) << Titulos().join(" | ").toStdString();
            EXPECT_TRUE(booCancelado) << "the report cancelled";
        }
        EXPECT_EQ(strTitulo, U(c.szTituloElegir));
        EXPECT_EQ(cortados, QStringList());
        EXPECT_EQ(cortadosInforme, QStringList());
        EXPECT_GE(intAnchoNombre, intNombreEntero) << "the longest name whole: " << NOMBRE_LARGO;
    }
}
