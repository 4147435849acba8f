/*
 * Checks the manager that moves and stretches a window's controls, keeps their values in an INI
 * file and saves and restores their enabled state. DialogoLista registers its controls with the
 * manager in its constructor and passes on its resize events. The fixture points the program
 * folder to a temporary directory before a test builds a manager, because the default INI path is
 * taken from that folder. Misuse is reported through dialogs, which the tests count.
 */
#include "ApoyoPantallas.h"
#include "Carpetas.h"
#include "Ini.h"
#include "clsManejadorControles.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace ApoyoPantallas;

namespace {

// A dialog of this library: its controls follow its size from its own resize events, and its
// search text and options are kept between runs.
class DialogoLista : public QDialog {
public:
    ZJ05_GESPAN::clsManejadorControles m;
    QListWidget* lstLista;
    QLineEdit* txtBuscar;
    QCheckBox* chkOrdenar;
    QComboBox* cboColumna;
    QPushButton* cmd[2];

    DialogoLista() {
        setObjectName("F_LISTA");
        // The starting size from which the resize test reckons its changes; the control positions
        // below belong to it.
        resize(4000, 3000);
        lstLista = Hijo<QListWidget>(*this, "lstLista");
        lstLista->setGeometry(100, 400, 3800, 2000);
        txtBuscar = Hijo<QLineEdit>(*this, "txtBuscar");
        txtBuscar->setGeometry(100, 100, 3000, 250);
        chkOrdenar = Hijo<QCheckBox>(*this, "chkOrdenar");
        chkOrdenar->setGeometry(3200, 100, 700, 250);
        cboColumna = Hijo<QComboBox>(*this, "cboColumna");
        cboColumna->addItems({"Código", "Descripción"});
        cboColumna->setGeometry(100, 2450, 1000, 250);
        for (int i = 0; i < 2; ++i) {
            cmd[i] = Hijo<QPushButton>(*this, "cmd", i);
            cmd[i]->setGeometry(2000 + 1000 * i, 2600, 900, 300);
        }
        m.InicializarFormularioNormal(*this);
        // The four flags let the control follow the window in width, height, left and top, in that
        // order. The last two numbers divide the horizontal and the vertical change.
        m.AsignarControlAdaptable(*lstLista, true, true, false, false, 1, 1);
        m.AsignarControlAdaptable(*txtBuscar, true, false, false, false, 1, 1);
        m.AsignarControlAdaptable(*chkOrdenar, false, false, true, false, 1, 1);
        m.AsignarControlAdaptable(*cboColumna, false, false, false, true, 1, 1);
        // A wider window moves the buttons by half the change and a taller one by the whole: with
        // +1000 and +600 the first goes from (2000, 2600) to (2500, 3200).
        for (auto* b : cmd)
            m.AsignarControlAdaptable(*b, false, false, true, true, 2, 1);
        // Section, key and default carry blanks on purpose: the value must still be found under
        // F_LISTA and Buscar.
        m.AsignarControlConMemoria(*txtBuscar, " F_LISTA ", " Buscar ", "  sin filtro");
        m.AsignarControlConMemoria(*chkOrdenar, "F_LISTA", "Ordenar", "1");
        // The default of a combo is the text of an entry, not its position.
        m.AsignarControlConMemoria(*cboColumna, "F_LISTA", "Columna", "Código");
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        // The base class handles the event first; only then are the controls rearranged.
        QDialog::resizeEvent(e);
        m.Resize(*this);
    }
};

class ManejadorPantallas : public ::testing::Test {
protected:
    Plataforma::GuionDialogosActivo dialogos;
    QTemporaryDir tmp;
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Has to come before a manager is built, so that INI files land in the temporary
        // directory.
        Plataforma::FijarCarpetaPrograma(tmp.path());
    }
    // The folder setting is not part of the fixture, so it is withdrawn before the temporary
    // directory is deleted.
    void TearDown() override { Plataforma::FijarCarpetaPrograma(QString()); }
};

} // namespace

TEST_F(ManejadorPantallas, FicheroDeLaLibreriaEnLaCarpetaDelPrograma) {
    ZJ05_GESPAN::clsManejadorControles m;
    EXPECT_EQ(m.strFicheroConfiguracion, tmp.path() + "/ZJ05_GESPAN.INI");
    // A folder that already ends in a separator must not get a second one.
    Plataforma::FijarCarpetaPrograma(tmp.path() + "/");
    ZJ05_GESPAN::clsManejadorControles conBarra;
    EXPECT_EQ(conBarra.strFicheroConfiguracion, tmp.path() + "/ZJ05_GESPAN.INI");
    EXPECT_EQ(::clsManejadorControlesLibreria::strFicheroLibreria("C:\\QVS\\", "ZJ05_GESPAN"),
              "C:\\QVS\\ZJ05_GESPAN.INI");
    // Without a folder only the file name is left, with no separator in front.
    EXPECT_EQ(::clsManejadorControlesLibreria::strFicheroLibreria("", "ZJ05_GESPAN"), "ZJ05_GESPAN.INI");
}

TEST_F(ManejadorPantallas, LosControlesSiguenElTamanoDeLaVentana) {
    DialogoLista d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The first resize event of the shown window changes nothing.
    EXPECT_EQ(d.lstLista->geometry(), QRect(100, 400, 3800, 2000));

    // The window grows by 1000 and 600, so the list goes from 3800 by 2000 to 4800 by 2600 and
    // keeps its corner.
    d.resize(5000, 3600);
    QApplication::processEvents();
    EXPECT_EQ(d.lstLista->geometry(), QRect(100, 400, 4800, 2600));
    EXPECT_EQ(d.txtBuscar->geometry(), QRect(100, 100, 4000, 250));
    EXPECT_EQ(d.chkOrdenar->geometry(), QRect(4200, 100, 700, 250));
    EXPECT_EQ(d.cboColumna->geometry(), QRect(100, 3050, 1000, 250));
    // Proportion 2: half the change.
    EXPECT_EQ(d.cmd[0]->geometry(), QRect(2500, 3200, 900, 300));
    EXPECT_EQ(d.cmd[1]->geometry(), QRect(3500, 3200, 900, 300));

    // Smaller than at the start, then back: every control where it was registered.
    d.resize(3000, 2500);
    QApplication::processEvents();
    EXPECT_EQ(d.lstLista->geometry(), QRect(100, 400, 2800, 1500));
    EXPECT_EQ(d.chkOrdenar->geometry(), QRect(2200, 100, 700, 250));
    d.resize(4000, 3000);
    QApplication::processEvents();
    // Nothing has drifted after growing and shrinking: at the first size the first geometry
    // returns exactly.
    EXPECT_EQ(d.lstLista->geometry(), QRect(100, 400, 3800, 2000));
    EXPECT_EQ(d.cmd[1]->geometry(), QRect(3000, 2600, 900, 300));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(ManejadorPantallas, ValoresRecordadosEnElIniDeLaLibreria) {
    const QString strIni = tmp.path() + "/ZJ05_GESPAN.INI";
    {
        DialogoLista d;
        d.m.CargarControlesConMemoria(d);
        // Nothing kept yet: the registered defaults, trimmed.
        EXPECT_EQ(d.txtBuscar->text(), "sin filtro");
        EXPECT_TRUE(d.chkOrdenar->isChecked());
        EXPECT_EQ(d.cboColumna->currentIndex(), 0);

        d.txtBuscar->setText(U("Año "));
        d.txtBuscar->end(false);
        QTest::keyClicks(d.txtBuscar, "2005");
        d.chkOrdenar->setChecked(false);
        d.cboColumna->setCurrentIndex(1);
        d.m.GuardarControlesConMemoria(d);
    }
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "F_LISTA", "Buscar"), U("Año 2005"));
    // Section and key are found whatever their case, and an unchecked box is kept as "0".
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "f_lista", "ORDENAR"), "0");
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "F_LISTA", "Columna"), U("Descripción"));
    // The file as the system's INI files are: ANSI, CR LF.
    QFile f(strIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // In the ANSI file ñ is the single byte F1. The escape ends before the o, which is no
    // hexadecimal digit.
    EXPECT_TRUE(bytes.contains("Buscar=A\xF1o 2005\r\n")) << bytes.toStdString();

    // A new dialog starts without the values of the first, so what it shows must have been read
    // from the file.
    DialogoLista otro;
    otro.m.CargarControlesConMemoria(otro);
    EXPECT_EQ(otro.txtBuscar->text(), U("Año 2005"));
    EXPECT_FALSE(otro.chkOrdenar->isChecked());
    EXPECT_EQ(otro.cboColumna->currentText(), U("Descripción"));

    // Another file chosen by the window.
    otro.m.strFicheroConfiguracion = tmp.path() + "/otro.ini";
    otro.m.GuardarControlesConMemoria(otro);
    EXPECT_EQ(Plataforma::strLeerIni(tmp.path() + "/otro.ini", "F_LISTA", "Buscar"), U("Año 2005"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(ManejadorPantallas, EstadosHabilitadosGuardadosYRecuperados) {
    DialogoLista d;
    // Disabled before the states are saved, so restoring must leave this button disabled and not
    // simply enable everything.
    d.cmd[1]->setEnabled(false);
    d.m.GuardarEstadoControles(d);
    d.m.DeshabilitarControles(d);
    for (QWidget* w : {static_cast<QWidget*>(d.lstLista), static_cast<QWidget*>(d.txtBuscar),
                       static_cast<QWidget*>(d.chkOrdenar), static_cast<QWidget*>(d.cmd[0])})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    d.m.RecuperarEstadoControles(d);
    EXPECT_TRUE(d.lstLista->isEnabled());
    EXPECT_TRUE(d.txtBuscar->isEnabled());
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    EXPECT_FALSE(d.cmd[1]->isEnabled());
    // The recorded states stay for another time.
    d.m.DeshabilitarControles(d);
    d.m.RecuperarEstadoControles(d);
    EXPECT_TRUE(d.chkOrdenar->isEnabled());
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Covers a manager used before it is initialised, and each kind of initialisation applied to the
// wrong kind of window.
TEST_F(ManejadorPantallas, SinInicializarOEnVentanaMdi) {
    ZJ05_GESPAN::clsManejadorControles m;
    QWidget v;
    auto* txt = Hijo<QLineEdit>(v, "txt");
    m.AsignarControlAdaptable(*txt, true, true, true, true, 1, 1);
    m.Resize(v);
    // Registering and resizing without initialising give one message between them.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "Desarrollo");
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("No ha inicializado todavía el control"));

    QMdiArea area;
    auto* hija = new QWidget;
    // The area wraps the widget in a subwindow, which is what makes it an MDI child; the area also
    // owns it from here on.
    area.addSubWindow(hija);
    m.InicializarFormularioNormal(*hija);
    m.InicializarFormularioMdiChild(v, 100, 100);
    // Two more messages: one for the normal call on the MDI child and one for the MDI call on the
    // ordinary window. The matching call below adds none.
    ASSERT_EQ(dialogos->cajas.size(), 3u);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.startsWith("Lo formularios MDIChild"));
    EXPECT_TRUE(dialogos->cajas[2].strTexto.startsWith("Lo formularios Normales"));
    m.InicializarFormularioMdiChild(*hija, 100, 100);
    EXPECT_EQ(dialogos->cajas.size(), 3u);
}
