// The start-up of the program on a fresh program folder seeded from the staged one, and its
// shut-down; the boxes are scripted and recorded, the modal windows answered.
#include "PAZ83_MAIN.h"

#include "BDPrueba.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "clsPresentador.h"
#include "BloqueoPresencia.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "GuionVentanas.h"
#include "Ini.h"
#include "F_ATTCON.h"
#include "Mdi.h"
#include "Sistema.h"
#include "TestSupport.h"
#include "VfsPrueba.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMdiArea>
#include <QKeySequence>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace PAZ83;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using ZJTest::Control;
using ZJTest::GuionVentanas;

namespace {

// Turns a UTF-8 literal into a QString. Texts with accents or 'ñ' must go through it: 'ó' takes
// two bytes in UTF-8, and read as Latin-1 those would become two wrong characters, so that no
// comparison with a box or caption could match.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Compared whole with the text of the last box, not searched for inside it, so a change of one
// character in the program's message has to be repeated here. The same holds for the Basque text
// below.
const QString strFALLO = U("No se pudo iniciar correctamente la carga de la aplicación '"
                           "Retenciones e ingresos a cuenta-2005'.");
const QString strFALLO_EUS = U("Ezin izan da 'Atxikipenak eta konturako sarrerak-2005' aplikazioaren karga "
                               "behar bezala hasi.");
// The start's refusal in the language "C" or "E".
QString strFallo(const char* idioma) {
    // Anything but exactly "E" gives the Spanish text. The argument is the language as the test
    // tables write it; it is not trimmed or upper-cased here.
    return QString::fromLatin1(idioma) == QLatin1String("E") ? strFALLO_EUS : strFALLO;
}

// F_RED: a local installation.
GuionVentanas::Accion InstalacionLocal() {
    // The action runs on the open dialog, so the option is chosen before the button that continues
    // is pressed. Index 0 of optRed is the installation without a network; index 1, used by the
    // workstation test at the end, is the network one.
    return [](QDialog& d) {
        Control<QRadioButton>(&d, QStringLiteral("optRed"), 0)->click();
        Control<QPushButton>(&d, QStringLiteral("Cmd"))->click();
    };
}

// Ends a dialog as accepted without touching its controls, for windows whose content does not
// matter to the test.
GuionVentanas::Accion Cerrar() {
    return [](QDialog& d) { d.done(QDialog::Accepted); };
}

// True when all twelve globals are null. It is not the opposite of booGlobalesCargados: with some
// managers loaded and others not, both return false, so a start that stops half way and leaves one
// behind is caught. A new global manager has to be added to both functions.
bool booGlobalesLiberados() {
    return !goGestorPantallas && !goGestorObjetos && !goGestorConexSQL && !goInterfazAlmacLectura &&
           !goInterfazAlmacEscritura && !gcolListas && !goValidaciones && !goGestorMensajes &&
           !goFicherosZ83 && !goFicherosK4R && !goGestorRed && !goGestorErrores;
}

// True when all twelve globals are set. The refused closes use it to show that nothing was let go,
// since a window still on screen would not prove that by itself.
bool booGlobalesCargados() {
    return goGestorPantallas && goGestorObjetos && goGestorConexSQL && goInterfazAlmacLectura &&
           goInterfazAlmacEscritura && gcolListas && goValidaciones && goGestorMensajes && goFicherosZ83 &&
           goFicherosK4R && goGestorRed && goGestorErrores;
}

// Gives each test a program folder of its own in a temporary directory, with the INI file marked
// as a first start. A test first alters files there, then creates its scripts for boxes and
// windows, then calls Main, directly or through Arrancar, and keeps the window in mdi. A null mdi
// means that the start was refused. The managers are globals, so TearDown has to release them
// before the next test.
class Inicio : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, but TearDown still runs, so TearDown has to work
    // with members that were not yet filled in.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strPrograma = dir.filePath(QStringLiteral("Programa"));
        const QDir stage(QStringLiteral(ZJ_STAGE_DIR));
        ASSERT_TRUE(stage.exists(QStringLiteral("PAZ83R05.MDB"))) << ZJ_STAGE_DIR;
        // The program folder as staged, without the programs but the companion one.
        QDirIterator it(stage.path(), QDir::Files, QDirIterator::Subdirectories);
        // Copies file by file, keeping the relative path. The main program is excluded by its
        // whole relative path, so a file whose name merely begins the same still comes along; the
        // other exclusions go by the ending and therefore work in any subfolder.
        while (it.hasNext()) {
            const QString strOrigen = it.next();
            const QString strRel = stage.relativeFilePath(strOrigen);
            if (strRel == QLatin1String("PAZ83_2005") || strRel.endsWith(QLatin1String("ZJMZ8305")) ||
                strRel.endsWith(QLatin1String("ZJMK4R05")) || strRel.endsWith(QLatin1String(".lck")))
                continue;
            // The folder is made first because QFile::copy creates none. The copy inherits the
            // permissions of its source, so write permission for the owner is added: from a
            // read-only stage the databases would otherwise arrive read-only and the start would
            // fail for a reason the test did not set up.
            const QString strDestino = strPrograma + u'/' + strRel;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(strDestino).path()));
            ASSERT_TRUE(QFile::copy(strOrigen, strDestino)) << strRel.toStdString();
            QFile::setPermissions(strDestino, QFile::permissions(strOrigen) | QFile::WriteOwner);
        }
        // The companion program is needed by every start expected to succeed;
        // SinProgramaAcompananteNoArranca shows that without it the start is refused. Checking it
        // here tells an incomplete stage from a failure of the start.
        ASSERT_TRUE(QFile::exists(strPrograma + QStringLiteral("/KDV")));
        // From here the program takes the copy as its own folder. This must come before Main, or
        // the start would work elsewhere. "S" makes a first start the default; tests of a later
        // start write "N" over it.
        Plataforma::FijarCarpetaPrograma(strPrograma);
        strIni = strPrograma + QStringLiteral("/PAZ83_2005.INI");
        Escribir("Instalacion", "PrimeraVez", "S");
        // Tests close the main window and then go on using the event loop. With Qt's default,
        // closing the last window would ask the whole application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // The window goes before the managers it works with, and the folder setting after both. Many
    // tests arrive here with everything already released by a close or a failed start, so
    // LiberarObjetos also has to cope with null globals. The family settings file is removed by
    // hand because it lies outside the temporary directory.
    void TearDown() override {
        mdi.reset();
        LiberarObjetos();
        Plataforma::FijarCarpetaPrograma(QString());
        if (!strQVS.isEmpty()) QFile::remove(strQVS);
    }

    // A missing key gives "<falta>", which differs from a key that is present but empty, so a
    // failed comparison shows which of the two it was.
    QString Ini(const char* seccion, const char* clave) const {
        QString v;
        if (!Plataforma::booLeerIni(strIni, U(seccion), U(clave), v)) return QStringLiteral("<falta>");
        return v;
    }
    // The assertion leaves just this helper when the write fails: the failure is recorded, but the
    // calling test goes on.
    void Escribir(const char* seccion, const char* clave, const char* valor) {
        ASSERT_TRUE(Plataforma::booEscribirIni(strIni, U(seccion), U(clave), U(valor)));
    }
    // User slot files left in the users folder.
    QStringList Puestos() const {
        // A folder that does not exist also gives an empty list. "No slot left" and "folder not
        // created" therefore look the same here, and a test that must tell them apart checks the
        // folder itself.
        return QDir(strPrograma + QStringLiteral("/_Usuarios")).entryList(QDir::Files);
    }
    // Runs the start with the answers given; the installation is local on a first start.
    void Arrancar(GuionVentanas& ventanas, bool booPrimeraVez = true) {
        // The answer is queued before Main because the installation window is modal: it opens and
        // has to be answered while Main is still running. The caller keeps the script alive for as
        // long as windows may open.
        if (booPrimeraVez) ventanas.Agregar(QStringLiteral("F_RED"), InstalacionLocal());
        mdi = Main();
    }
    // The titles of the boxes shown, in order.
    static QStringList Titulos(const Plataforma::DialogosGuion& g) {
        // Serves the failure messages: when a count of boxes is wrong, the list of titles tells
        // which box was one too many or missing.
        QStringList l;
        for (const auto& c : g.cajas)
            l << c.strTitulo;
        return l;
    }
    // The failure box last, after the box of the step that failed; everything released;
    // the first start still unmarked.
    void ComprobarFallo(const Plataforma::DialogosGuion& g, const QString& strTituloPaso) {
        // For refused starts in Spanish on a folder still marked "S", since it compares with
        // strFALLO and expects that mark unchanged.
        EXPECT_FALSE(mdi);
        // Fatal on purpose: the box before the last is read below at size() - 2, which with fewer
        // than two boxes would wrap round to a huge unsigned index. With exactly two boxes it is
        // index 0, the box of the failed step.
        ASSERT_GE(g.cajas.size(), 2u) << Titulos(g).join(u',').toStdString();
        const auto& ultima = g.cajas.back();
        EXPECT_EQ(ultima.strTexto, strFALLO);
        EXPECT_EQ(ultima.strTitulo, gstrTITULO);
        EXPECT_EQ(ultima.icono, Plataforma::IconoDialogo::Critico);
        EXPECT_EQ(g.cajas[g.cajas.size() - 2].strTitulo, strTituloPaso)
            << Titulos(g).join(u',').toStdString();
        EXPECT_TRUE(booGlobalesLiberados());
        EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("S"));
        EXPECT_TRUE(Puestos().isEmpty()) << Puestos().join(u',').toStdString();
    }

    QTemporaryDir dir;
    QString strPrograma;
    QString strIni;
    QString strQVS;
    // Null before a start, after a refused one and after reset(). It is declared last, so it is
    // destroyed first, while the temporary folder still exists.
    std::unique_ptr<Mdi> mdi;
};

// ---------------------------------------------------------------------------------------------

TEST_F(Inicio, PrimerArranqueLocalHastaLaVentanaPrincipalEnCastellano) {
    // With no language stored the start has to fall back on Spanish, which the captions below
    // confirm.
    ASSERT_TRUE(Plataforma::booBorrarClaveIni(strIni, QStringLiteral("Opciones"), QStringLiteral("Idioma")));
    // The box script lives to the end of the test, beyond the window script of the inner block, so
    // boxes shown later are recorded as well.
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
        ASSERT_TRUE(mdi);
        // The notice, once, at the first activation.
        ventanas.Agregar(QStringLiteral("F_ESCUDO"), Cerrar());
        // Activation reaches the window through the event loop, so the notice is not open when
        // this call returns. The loop below processes events until two windows have been answered,
        // F_RED during the start and F_ESCUDO now, and gives up after 100 waits of 10 ms, about
        // one second.
        mdi->activateWindow();
        for (int i = 0; i < 100 && ventanas.vistas.size() < 2; ++i)
            QTest::qWait(10);
    }
    EXPECT_TRUE(mdi->booAvisoMostrado());
    EXPECT_TRUE(booGlobalesCargados());
    // The total catches a list lost or added; the four names below make sure that the count is not
    // reached with the wrong lists.
    EXPECT_EQ(gcolListas->Count(), 12);
    for (const char* l : {"SIGLAS", "PROVINCIAS", "ERRORES", "SUBCLAVE_L"})
        EXPECT_TRUE(gcolListas->booExiste(U(l)));
    // In a local installation the working folder is the program folder itself. The network test at
    // the end expects the shared folder here instead.
    EXPECT_EQ(gstrCarpetaTrabajo, strPrograma);
    EXPECT_EQ(mdi->strIdioma(), QStringLiteral("C"));
    EXPECT_TRUE(mdi->isVisible());
    // Compared up to the opening bracket only, because the version text that follows may change
    // from build to build.
    EXPECT_TRUE(mdi->windowTitle().startsWith(QStringLiteral("Darizido Tavru Pernosta - Modelo Z83 2005 (")))
        << mdi->windowTitle().toStdString();
    EXPECT_EQ(mdi->findChild<QMenu*>(QStringLiteral("MnuRetenedor"))->title(), QStringLiteral("&Declarante"));
    // Several menu entries share one name and are told apart by an index: under "MnuRet", 1 is the
    // withholder list, 2 a separator and 3 the exit.
    EXPECT_EQ(mdi->Menu(QStringLiteral("MnuRet"), 3)->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(mdi->Menu(QStringLiteral("mnuAyCons"))->text(), U("Atención a consultas"));
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuIdCas"))->isChecked());
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuIdEus"))->isChecked());
    // The start has been recorded, and the companion program's keys written.
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    EXPECT_EQ(Ini("Instalacion", "TipoInstalacion"), QStringLiteral("LOCAL"));
    EXPECT_EQ(Ini("KDV", "ArchivoKDV"), strPrograma + QStringLiteral("/PAZ83_2005.KDV"));
    EXPECT_EQ(Ini("KDV_AGREGAR", "Archivo"), strPrograma + QStringLiteral("/PAZ83W05.MDB"));
    // No previous year found: the question whether to look by hand, answered No; nothing else.
    ASSERT_EQ(guion->cajas.size(), 1u) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    // The start screen is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("ZJ05_GESPAN::F_INICIO")) << w->objectName().toStdString();
    // A running program holds exactly one slot file in the users folder; it has to be gone after
    // the close below.
    EXPECT_EQ(Puestos().size(), 1);

    // Closing the window releases every manager and the user slot.
    EXPECT_TRUE(mdi->close());
    // The window object still exists at this point, as mdi has not been reset. It is the accepted
    // close, not the destructor, that releases the managers.
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_TRUE(Puestos().isEmpty());
}

TEST_F(Inicio, PrimerArranqueEnEuskeraYCambioDeIdioma) {
    // Stored in lower case and with spaces around it, and still expected to be read as "E": the
    // start has to trim and upper-case the value.
    Escribir("Opciones", "Idioma", " e ");
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    ASSERT_TRUE(mdi);
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    EXPECT_EQ(guion->cajas.size(), 1u)
        << Titulos(guion.guion()).join(u',').toStdString(); // the search's question
    EXPECT_EQ(mdi->strIdioma(), QStringLiteral("E"));
    EXPECT_TRUE(mdi->windowTitle().startsWith(QStringLiteral("Darizido Tavru Pernosta - Z83 Eredua 2005 (")));
    EXPECT_EQ(mdi->findChild<QMenu*>(QStringLiteral("MnuRetenedor"))->title(),
              QStringLiteral("&Atxikitzailea"));
    EXPECT_EQ(mdi->Menu(QStringLiteral("mnuIdEus"))->text(), QStringLiteral("Euskara"));
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuIdEus"))->isChecked());
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuIdCas"))->isChecked());

    // To Spanish from the menu: recaptioned once (one version suffix) and stored.
    mdi->Menu(QStringLiteral("mnuIdCas"))->trigger();
    EXPECT_EQ(mdi->strIdioma(), QStringLiteral("C"));
    EXPECT_EQ(Ini("Opciones", "Idioma"), QStringLiteral("C"));
    EXPECT_EQ(mdi->findChild<QMenu*>(QStringLiteral("MnuRetenedor"))->title(), QStringLiteral("&Declarante"));
    // The version stands in brackets after the title. If a change of language added to the old
    // title instead of rebuilding it, there would be two opening brackets.
    EXPECT_EQ(mdi->windowTitle().count(u'('), 1) << mdi->windowTitle().toStdString();
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuIdCas"))->isChecked());
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuIdEus"))->isChecked());
    // The language in use again: nothing recaptioned, still written.
    ASSERT_TRUE(Plataforma::booBorrarClaveIni(strIni, QStringLiteral("Opciones"), QStringLiteral("Idioma")));
    // The key was deleted just before because it already held "C": without that, finding "C"
    // afterwards would not show that choosing the current language writes it again.
    const QString strTitulo = mdi->windowTitle();
    mdi->Menu(QStringLiteral("mnuIdCas"))->trigger();
    EXPECT_EQ(mdi->windowTitle(), strTitulo);
    EXPECT_EQ(Ini("Opciones", "Idioma"), QStringLiteral("C"));
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuIdCas"))->isChecked());
    mdi->Menu(QStringLiteral("mnuIdEus"))->trigger();
    EXPECT_EQ(Ini("Opciones", "Idioma"), QStringLiteral("E"));
    EXPECT_EQ(mdi->findChild<QMenu*>(QStringLiteral("mnuUtil"))->title(), QStringLiteral("&Tresnak"));
}

TEST_F(Inicio, LosComandosDeLibreriasEstanPresentesYRotulados) {
    // A later start. Main is called with no window script at all, as neither the installation
    // window nor the recovery of last year's data is expected.
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    // A later start: neither the installation nor last year's search is asked.
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();
    // Looks each entry up by name and stops before using a null action. A text that still ends in
    // '_' counts as not yet captioned, so this also catches an entry for which no caption was
    // found.
    for (const char* m : {"mnuContestacion", "mnuRecurso"}) {
        QAction* a = mdi->Menu(U(m));
        ASSERT_TRUE(a) << m;
        EXPECT_TRUE(a->isEnabled()) << m;
        EXPECT_FALSE(a->text().endsWith(u'_')) << m << " " << a->text().toStdString(); // captioned
    }
    EXPECT_TRUE(mdi->Menu(QStringLiteral("MnuRet"), 1)->isEnabled());
    // This entry must exist but stay hidden; the others in this test have to be present and
    // enabled.
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuEscrito"))->isVisible());
    for (const char* m :
         {"mnuIdCas", "mnuIdEus", "mnuAyInd", "mnuAyCons", "MnuPresentador", "MnuVisor", "MnuHacerCopia",
          "MnuRecuperarCopia", "mnuImpresion", "mnuConsultas", "MnuImportacion"})
        EXPECT_TRUE(mdi->Menu(U(m))->isEnabled()) << m;
    for (const char* m : {"MnuVisor", "MnuHacerCopia", "MnuRecuperarCopia", "mnuConsultas", "MnuImportacion"})
        EXPECT_FALSE(mdi->Menu(U(m))->text().endsWith(u'_')) << m;
    EXPECT_TRUE(mdi->Menu(QStringLiteral("MnuRet"), 3)->isEnabled());
    // The separators stay bare lines after captioning, in either language.
    for (const char* idioma : {"E", "C"}) {
        mdi->CambiarIdioma(U(idioma));
        // Some styles draw the text of a separator as a heading, so being a separator is not
        // enough: the text has to be empty too. Both languages are tried because each change of
        // language captions the menus again.
        for (QAction* a : {mdi->Menu(QStringLiteral("MnuRet"), 2), mdi->Menu(QStringLiteral("mnuGuion"))}) {
            ASSERT_TRUE(a);
            EXPECT_TRUE(a->isSeparator());
            EXPECT_TRUE(a->text().isEmpty()) << a->text().toStdString();
        }
    }
}

// No access letter twice in the menu bar or in one menu, in either language.
TEST_F(Inicio, MenusSinTeclaDeAccesoRepetida) {
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        mdi->CambiarIdioma(U(idioma));
        // The menu bar is treated as one more menu under the name "barra". The other menus are
        // found recursively, so submenus are checked as well, each against its own entries only.
        std::vector<std::pair<QString, QList<QAction*>>> menus{{U("barra"), mdi->menuBar()->actions()}};
        for (QMenu* m : mdi->findChildren<QMenu*>())
            menus.emplace_back(m->objectName(), m->actions());
        int intConTecla = 0;
        for (const auto& [strMenu, acciones] : menus) {
            // One map per menu: the same letter may be used in two different menus, as they do not
            // compete for the key.
            QMap<int, QStringList> teclas;
            for (QAction* a : acciones) {
                if (a->isSeparator() || !a->isVisible()) continue;
                // Gives Alt plus the letter after '&', in upper case, and an empty sequence when
                // there is none. "&Salir" gives Alt+S; a second "&s..." in the same menu would
                // give the same key, its list would hold two texts and the check would fail naming
                // both.
                const QKeySequence tecla = QKeySequence::mnemonic(a->text());
                if (tecla.isEmpty()) continue;
                ++intConTecla;
                teclas[tecla[0].toCombined()] << a->text();
            }
            for (const QStringList& textos : teclas)
                EXPECT_EQ(textos.size(), 1)
                    << strMenu.toStdString() << ": " << textos.join(u", ").toStdString();
        }
        // Guards against a pass with nothing compared: if the captions lost their '&', every list
        // would be empty and no repetition could be found. The counter starts again for each
        // language.
        EXPECT_GE(intConTecla, 12);
    }
}

TEST_F(Inicio, NoSeCierraConUnaVentanaHijaNiDuranteUnComandoLargo) {
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    // Any child window is enough to refuse the close; it need not be one of the program's own.
    auto* hija = mdi->mdiArea()->addSubWindow(new QWidget);
    hija->show();
    EXPECT_FALSE(mdi->close());
    mdi->Menu(QStringLiteral("MnuRet"), 3)->trigger(); // "Salir" too
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(booGlobalesCargados());
    EXPECT_TRUE(guion->cajas.empty()); // refused without a word
    // Deleting the subwindow takes it out of the MDI area, so the refusals that follow can come
    // from the busy state alone.
    delete hija;

    {
        // The busy state lasts as long as this object, hence the block: once it is left, the close
        // no longer meets it.
        clsOcupado ocupado; // a backup, a restore or a submission under way
        EXPECT_FALSE(mdi->close());
        EXPECT_TRUE(booGlobalesCargados());
    }
    // A second busy mark, kept in the window itself and independent of clsOcupado. Closing has to
    // look at both, and each is tried here without the other.
    mdi->booOcupado = true; // a query, an import or the viewer
    EXPECT_FALSE(mdi->close());
    mdi->booOcupado = false;

    // The same call now succeeds, which shows that the refusals above came from the conditions set
    // and not from a window that never closes.
    EXPECT_TRUE(mdi->close());
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_TRUE(Puestos().isEmpty());
}

TEST_F(Inicio, AyudaEnElIdiomaDeLaVentanaYAtencionAConsultas) {
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    // Records what the program asks the system to open instead of opening it, so the test can read
    // the file paths without a browser.
    Plataforma::GuionAbridorActivo abridor;
    mdi->Menu(QStringLiteral("mnuAyInd"))->trigger();
    // Help is asked for before and after the change, so the two files recorded have to differ by
    // language: the page is chosen at each request and not fixed at the start.
    mdi->CambiarIdioma(QStringLiteral("E"));
    mdi->Menu(QStringLiteral("mnuAyInd"))->trigger();
    ASSERT_EQ(abridor->abiertos.size(), 2u);
    EXPECT_EQ(abridor->abiertos[0].toLocalFile(), strPrograma + QStringLiteral("/_html/Normativa_C.HTML"));
    EXPECT_EQ(abridor->abiertos[1].toLocalFile(), strPrograma + QStringLiteral("/_html/Normativa_E.HTML"));
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();

    // The support dialog opens modally in the current language.
    QString strIdiomaVisto;
    {
        GuionVentanas ventanas;
        // The notice of the first activation comes first.
        ventanas.Agregar(QStringLiteral("F_ESCUDO"), Cerrar());
        // The notice waits for the event loop, which has not run since the start. It has to be
        // over before the support dialog is asked for, or two windows would meet; the short wait
        // after the loop lets remaining events finish.
        for (int i = 0; i < 100 && !mdi->booAvisoMostrado(); ++i)
            QTest::qWait(10);
        QTest::qWait(20);
        ventanas.Agregar(QStringLiteral("F_ATTCON"), [&](QDialog& d) {
            strIdiomaVisto = d.property("strIdioma").toString();
            // The member of the real class takes precedence over the property read just before,
            // which stays as the value only if the dialog is of another class.
            if (auto* f = qobject_cast<F_ATTCON*>(&d)) strIdiomaVisto = f->strIdioma;
            d.done(QDialog::Accepted);
        });
        // The call returns once the modal dialog has been ended, so its answer had to be queued
        // beforehand and the language seen can be checked straight after the block.
        mdi->Menu(QStringLiteral("mnuAyCons"))->trigger();
    }
    EXPECT_EQ(strIdiomaVisto, QStringLiteral("E"));
}

TEST_F(Inicio, ElPresentadorSeAbreDesdeSuMenu) {
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_ESCUDO"), Cerrar());
        for (int i = 0; i < 100 && !mdi->booAvisoMostrado(); ++i)
            QTest::qWait(10);
        QTest::qWait(20);
        ventanas.Agregar(QStringLiteral("F_PRESENTADOR"), [](QDialog& d) { d.done(QDialog::Rejected); });
        mdi->Menu(QStringLiteral("MnuPresentador"))->trigger();
        // The notice and the submitter window. After the withholder list is asked for below, the
        // count rises to 3, as the submitter window opens again in its place.
        EXPECT_EQ(ventanas.vistas.size(), 2);
        EXPECT_TRUE(guion->cajas.empty());

        // With no submitter recorded, the withholder list sends the user to the submitter.
        ventanas.Agregar(QStringLiteral("F_PRESENTADOR"), [](QDialog& d) { d.done(QDialog::Rejected); });
        mdi->Menu(QStringLiteral("MnuRet"), 1)->trigger();
        EXPECT_EQ(ventanas.vistas.size(), 3);
    }
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, gstrTITULO);
    EXPECT_EQ(guion->cajas[0].strTexto, ObtenerMensaje(QStringLiteral("PAN"), 22, QStringLiteral("C")));
    // If the message were missing from the store, the comparison above could hold between two
    // empty texts; this rules that out.
    EXPECT_FALSE(guion->cajas[0].strTexto.isEmpty());
    // The withholder list must not have been opened behind the message, and the main window must
    // take input again once the modal window is gone.
    EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(mdi->isEnabled());
}

// Records every text that the start screen's message line shows.
class MensajesInicio : public QObject {
public:
    // Installed on the application, the filter sees the events of every widget, which is needed
    // because the start screen is created inside Main and cannot be reached from the test. The
    // object therefore has to exist before Main is called.
    MensajesInicio() { qApp->installEventFilter(this); }
    ~MensajesInicio() override { qApp->removeEventFilter(this); }
    QStringList vistos;
    QString strAplicacion; // the application's name on the start screen, as last painted

protected:
    bool eventFilter(QObject* obj, QEvent* evento) override {
        // Texts are taken when the label is painted, not when they are set, so a step that is
        // replaced before the screen is redrawn does not count as shown. The same text painted
        // several times in a row is noted once; if it came back after another, it would be noted
        // again.
        if (evento->type() == QEvent::Paint && obj->objectName() == QLatin1String("lblMensaje"))
            if (auto* l = qobject_cast<QLabel*>(obj))
                if (vistos.isEmpty() || vistos.back() != l->text()) vistos << l->text();
        if (evento->type() == QEvent::Paint && obj->objectName() == QLatin1String("lblAplicacion"))
            if (auto* l = qobject_cast<QLabel*>(obj)) strAplicacion = l->text();
        // The event is only watched; returning true would stop the label from being painted.
        return false;
    }
};

TEST_F(Inicio, LaPantallaDeInicioNombraCadaPaso) {
    Escribir("Instalacion", "PrimeraVez", "N");
    GuionDialogosActivo guion;
    MensajesInicio mensajes;
    mdi = Main();
    ASSERT_TRUE(mdi);
    QStringList esperados;
    for (const char* m : {"Abriendo el Interfaz de Red", "Abriendo base de datos de lectura",
                          "Abriendo base de datos de escritura", "Cargando el gestor de mensajes",
                          "Cargando el gestor de pantallas", "Cargando el gestor de objetos",
                          "Cargando el gestor de errores", "Cargando el gestor de validaciones",
                          "Cargando el gestor de conexiones SQL", "Cargando el gestor de ficheros"})
        esperados << U(m) + QStringLiteral(" ...");
    QStringList pasos = mensajes.vistos;
    // The opening message is no step of the load, so it is removed before comparing. What is left
    // has to be the ten steps in this very order, with none missing, repeated or added.
    pasos.removeAll(U("Iniciando Aplicación ..."));
    EXPECT_EQ(pasos, esperados) << mensajes.vistos.join(u'\n').toStdString();
}

// A Basque first start speaks Basque from its first window on: the installation window, the
// question of the search for last year's program and each step of the start screen.
TEST_F(Inicio, PrimerArranqueEnEuskeraDesdeLaPrimeraVentana) {
    Escribir("Opciones", "Idioma", "E");
    GuionDialogosActivo guion;
    MensajesInicio mensajes;
    QMap<QString, QString> vistos;
    {
        GuionVentanas ventanas;
        // The captions are read before the common local answer is applied, because its last click
        // continues the start and the window may then be gone.
        ventanas.Agregar(QStringLiteral("F_RED"), [&vistos](QDialog& d) {
            vistos[QStringLiteral("Banda")] = d.findChild<QLabel*>(QStringLiteral("LblBanda"))->text();
            vistos[QStringLiteral("Lbl")] = Control<QLabel>(&d, QStringLiteral("Lbl"))->text();
            for (int i = 0; i < 2; ++i)
                vistos[QStringLiteral("optRed%1").arg(i)] =
                    Control<QRadioButton>(&d, QStringLiteral("optRed"), i)->text();
            vistos[QStringLiteral("Cmd")] = Control<QPushButton>(&d, QStringLiteral("Cmd"))->text();
            InstalacionLocal()(d);
        });
        mdi = Main();
    }
    ASSERT_TRUE(mdi);
    ASSERT_EQ(guion->cajas.size(), 1u) << Titulos(guion.guion()).join(u',').toStdString();
    vistos[QStringLiteral("Pregunta")] = guion->cajas[0].strTexto;
    QStringList pasos = mensajes.vistos;
    // The steps are filed under their position, so the table below checks their order as well as
    // their wording: a step shown too early would land under another number.
    for (int i = 0; i < pasos.size(); ++i)
        vistos[QStringLiteral("Paso%1").arg(i)] = pasos[i];

    const struct {
        const char* clave;
        const char* texto;
    } casos[] = {
        {"Banda", "Sareko instalazioa"},
        {"Lbl", "Hautatu instalazio mota"},
        {"optRed0", "Sarekoa EZ den instalazioa"},
        {"optRed1", "Sareko instalazioa"},
        {"Cmd", "Jarraitu"},
        {"Pregunta", "Ez da aurkitu aurreko ekitaldiko programaren instalazioa.\n"
                     "Hala ere, aurreko ekitaldiko datuak berreskuratzen saiatu nahi duzu?"},
        {"Paso0", "Aplikazioa abiarazten ..."},
        {"Paso1", "Sareko interfazea irekitzen ..."},
        {"Paso2", "Irakurtzeko datu-basea irekitzen ..."},
        {"Paso3", "Idazteko datu-basea irekitzen ..."},
        {"Paso4", "Mezu-kudeatzailea kargatzen ..."},
        {"Paso5", "Pantaila-kudeatzailea kargatzen ..."},
        {"Paso6", "Objektu-kudeatzailea kargatzen ..."},
        {"Paso7", "Errore-kudeatzailea kargatzen ..."},
        {"Paso8", "Balidazio-kudeatzailea kargatzen ..."},
        {"Paso9", "SQL konexioen kudeatzailea kargatzen ..."},
        {"Paso10", "Fitxategi-kudeatzailea kargatzen ..."},
    };
    // A text that was never collected appears as "<no visto>", which tells a window or step that
    // did not show from one with an empty caption.
    for (const auto& c : casos)
        EXPECT_EQ(vistos.value(U(c.clave), QStringLiteral("<no visto>")), U(c.texto)) << c.clave;
    // The table alone would not notice an extra message after the last one. Eleven is the opening
    // message plus the ten steps.
    EXPECT_EQ(pasos.size(), 11) << pasos.join(u'\n').toStdString();
    EXPECT_TRUE(mensajes.strAplicacion.startsWith(U("Atxikipenak eta konturako sarrerak")))
        << mensajes.strAplicacion.toStdString();
    EXPECT_TRUE(mensajes.strAplicacion.contains(U("Z83 Eredua"))) << mensajes.strAplicacion.toStdString();
}

TEST_F(Inicio, ConLaListaDeRetenedoresAbiertaNoSeCierra) {
    Escribir("Instalacion", "PrimeraVez", "N");
    // A submitter has to be on record, or the entry would send the user to the submitter window
    // instead of opening the list. The rows are written before the start, while the program does
    // not have the database open.
    PruebaBD::Ejecutar(
        strPrograma + QStringLiteral("/PAZ83W05.MDB"),
        {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'PEREZ JUAN')"),
         QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', "
                        "'12345678Z')")});
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    mdi->Menu(QStringLiteral("MnuRet"), 1)->trigger();
    ASSERT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_FALSE(mdi->close());
    EXPECT_TRUE(booGlobalesCargados());
    EXPECT_TRUE(guion->cajas.empty());
    // Once the list is gone the window closes and releases everything.
    delete mdi->mdiArea()->subWindowList().front();
    // The same close that was refused while the list was open.
    EXPECT_TRUE(mdi->close());
    EXPECT_TRUE(booGlobalesLiberados());
}

// The sqlite3 tool's output for a statement on a database.
QString Sqlite3(const QString& strBD, const QString& strSQL) {
    // Runs a separate process, so the file is read independently of the program's own database
    // code. The arguments go directly to it without a shell, so the SQL needs no shell quoting.
    // The checks do not abort, as a fatal assertion cannot be used in a function that returns a
    // value; the output keeps its final line break.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), strBD, strSQL});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Inicio, UnaBaseDeTrabajoAnteriorRecibeLasConsultasQueLeFaltan) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strBD = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    // Name and full text of every view, sorted, so two databases can be compared as two strings; a
    // view with the right name but another text makes them differ.
    const QString strVistas =
        QStringLiteral("SELECT name || ':' || sql FROM sqlite_master WHERE type = 'view' ORDER BY name");
    const QString strTablas =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    // Taken before the database is altered, so it stands for what the start has to restore.
    const QString strPlantilla = Sqlite3(strBD, strVistas);
    ASSERT_TRUE(strPlantilla.contains(QStringLiteral("RESUMEN_DECLARANTES:CREATE VIEW")));
    // A working database of an older version: without the report's queries, a list query in
    // another form.
    PruebaBD::Ejecutar(strBD, {QStringLiteral("DROP VIEW RESUMEN_DECLARANTES"),
                               QStringLiteral("DROP VIEW RESUMEN_PRESENTADOR"),
                               QStringLiteral("DROP VIEW LST01"), QStringLiteral("DROP VIEW LST03"),
                               QStringLiteral("CREATE VIEW LST01 AS SELECT NIF AS C010_NIF FROM RETENEDOR")});
    // Taken after the views were dropped and before the start, to show that restoring queries
    // neither adds nor removes a table.
    const QString strTablasAntes = Sqlite3(strBD, strTablas);
    GuionDialogosActivo guion;
    mdi = Main();
    ASSERT_TRUE(mdi);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();
    // The template's queries, with their very text; the tables as they were.
    EXPECT_EQ(Sqlite3(strBD, strVistas), strPlantilla);
    EXPECT_EQ(Sqlite3(strBD, strTablas), strTablasAntes);
    EXPECT_EQ(Sqlite3(strBD, QStringLiteral("PRAGMA integrity_check")).trimmed(), QStringLiteral("ok"));
}

// A table where the template has a stored query is no older form of the query: the start is refused,
// the file left as it was.
TEST_F(Inicio, UnaTablaEnLugarDeUnaConsultaRehusaElArranque) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strBD = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    PruebaBD::Ejecutar(strBD, {QStringLiteral("DROP VIEW RESUMEN_PRESENTADOR"),
                               QStringLiteral("CREATE TABLE RESUMEN_PRESENTADOR (NIF TEXT)")});
    // Read after the alteration: the refused start must leave this altered file byte for byte, not
    // the original one.
    const QByteArray bytAntes = ZJTest::LeerBytes(strBD);
    GuionDialogosActivo guion;
    mdi = Main();
    EXPECT_FALSE(mdi);
    ASSERT_EQ(guion->cajas.size(), 2u) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Comprobación del diseño de la Base de Datos"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(
        U("'RESUMEN_PRESENTADOR' es una tabla y en el programa es una consulta")))
        << guion->cajas[0].strTexto.toStdString();
    EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
    EXPECT_EQ(ZJTest::LeerBytes(strBD), bytAntes);
}

TEST_F(Inicio, LaTablaDeMarcasDeImportacionSeAseguraSinDetenerElArranque) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    // Asks the running program's own write connection for the columns, so it may be called only
    // between a successful start and the release of the managers.
    auto Campos = [] {
        QStringList campos;
        ZJ05_GESBAS::ErrorBD error;
        EXPECT_TRUE(
            goInterfazAlmacEscritura->Dtb()->booCamposDe(QStringLiteral("MARCAS_IMPORTACION"), campos, error))
            << error.strDescripcion.toStdString();
        return campos;
    };
    // An older database without the table: made without a word.
    PruebaBD::Ejecutar(strW, {QStringLiteral("DROP TABLE MARCAS_IMPORTACION")});
    {
        GuionDialogosActivo guion;
        mdi = Main();
        ASSERT_TRUE(mdi);
        EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();
        EXPECT_EQ(Campos(), QStringList{QStringLiteral("IDENTIFICADOR")});
        // The program has to let go of the database before the statements below change its design
        // from outside.
        EXPECT_TRUE(mdi->close());
        mdi.reset();
    }
    // A table of another design: the user keeps it, and the program starts all the same.
    PruebaBD::Ejecutar(strW, {QStringLiteral("DROP TABLE MARCAS_IMPORTACION"),
                              QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT)")});
    GuionDialogosActivo guion;
    // Queued before Main because the question comes up during the start. With "No", the foreign
    // table has to survive, which the single column NIF confirms at the end.
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    mdi = Main();
    ASSERT_TRUE(mdi);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, U("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?"));
    EXPECT_EQ(Campos(), QStringList{QStringLiteral("NIF")});
}

// ---------------------------------------------------------------------------------------------
// Failed starts.

TEST_F(Inicio, SinProgramaAcompananteNoArranca) {
    ASSERT_TRUE(QFile::remove(strPrograma + QStringLiteral("/KDV")));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    ComprobarFallo(guion.guion(), QStringLiteral("booLanzarProceso"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("KDV")))
        << guion->cajas[0].strTexto.toStdString();
    ASSERT_EQ(guion->cajas.size(), 2u);
    // The keys were written before the attempt.
    EXPECT_EQ(Ini("KDV", "ArchivoKDV"), strPrograma + QStringLiteral("/PAZ83_2005.KDV"));
    // The network was never reached.
    EXPECT_FALSE(QDir(strPrograma + QStringLiteral("/_Usuarios")).exists());
}

TEST_F(Inicio, ProgramaAcompananteQueFallaDiceElMotivo) {
    // A companion program that ends with an error.
    const QString strKDV = strPrograma + QStringLiteral("/KDV");
    ASSERT_TRUE(QFile::remove(strKDV));
    // A small script in its place can be started but ends with code 3. The execute permission is
    // needed, or the start would meet a program that cannot be launched, which is another failure;
    // the box is expected to give the code.
    ASSERT_TRUE(ZJTest::EscribirBytes(strKDV, "#!/bin/sh\nexit 3\n"));
    QFile::setPermissions(strKDV, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    ComprobarFallo(guion.guion(), QStringLiteral("booLanzarProceso"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("3")))
        << guion->cajas[0].strTexto.toStdString();
}

TEST_F(Inicio, BaseDeBloqueosTomadaEnExclusivaPorOtroPuesto) {
    // Another workstation holds the lock database exclusively (its presence lock).
    ZJ05_GESBAS::BloqueoPresencia otro;
    ZJ05_GESBAS::ErrorBD error;
    // The lock is held by an object of this test that lives to its end, so it is still in force
    // during the whole start.
    ASSERT_TRUE(otro.booTomar(strPrograma + QStringLiteral("/PAZ83N05.MDB"),
                              ZJ05_GESBAS::BloqueoPresencia::Clase::Exclusivo, false, error));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    ComprobarFallo(guion.guion(), gstrTITULO);
    const auto& bloqueo = guion->cajas[guion->cajas.size() - 2];
    EXPECT_EQ(bloqueo.strTexto, U("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(bloqueo.icono, Plataforma::IconoDialogo::Informacion);
    // Neither database was opened: nothing but the lock's own box and ours.
    EXPECT_EQ(guion->cajas.size(), 2u) << Titulos(guion.guion()).join(u',').toStdString();
}

TEST_F(Inicio, FaltaUnaListaDeCodigos) {
    PruebaBD::Ejecutar(strPrograma + QStringLiteral("/PAZ83R05.MDB"),
                       {QStringLiteral("DROP TABLE LISTA_SUBCLAVE_I")});
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    // The common check is not used because it demands a certain title in the box before the last.
    // Here it is enough that some box names the missing table.
    EXPECT_FALSE(mdi);
    ASSERT_GE(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
    // The list's own box names what is missing.
    bool booNombrada = false;
    for (const auto& c : guion->cajas)
        booNombrada |= c.strTexto.contains(QStringLiteral("LISTA_SUBCLAVE_I"));
    EXPECT_TRUE(booNombrada) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("S"));
    EXPECT_TRUE(Puestos().isEmpty());
}

TEST_F(Inicio, FormatosDeFicheroIlegibles) {
    // "F_ENT.TXT" that cannot be read (a folder in its place; the tests may run as root).
    const QString strFEnt = strPrograma + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT");
    // A folder with the file's name cannot be opened as a file by anyone, whereas removing the
    // read permission would not stop root.
    ASSERT_TRUE(QFile::remove(strFEnt));
    ASSERT_TRUE(QDir().mkpath(strFEnt));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    EXPECT_FALSE(mdi);
    // The number of boxes of the first failure is the measure for the second start: if one broken
    // file gives 2 boxes, two broken files have to give 3. Stopping at the first would give the
    // same number again.
    const size_t lngCajasUno = guion->cajas.size();
    ASSERT_GE(lngCajasUno, 2u);
    EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("S"));
    EXPECT_TRUE(Puestos().isEmpty());

    // The certificate's formats are loaded even after the first failed: both broken, one more box.
    const QString strFK4R = strPrograma + QStringLiteral("/MK4R/_PRN/F_ENT_K4R.TXT");
    ASSERT_TRUE(QFile::remove(strFK4R));
    ASSERT_TRUE(QDir().mkpath(strFK4R));
    GuionDialogosActivo guion2;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    EXPECT_FALSE(mdi);
    EXPECT_EQ(guion2->cajas.size(), lngCajasUno + 1) << Titulos(guion2.guion()).join(u',').toStdString();
    EXPECT_EQ(guion2->cajas.back().strTexto, strFALLO);
}

// A page of a table overwritten: the file still opens, its schema still reads.
void DañarTabla(const QString& strBD, const char* tabla) {
    // Asks for the table's root page and the page size in one run, which come back as two lines in
    // that order; any other number of lines, as for an unknown table, is a failure.
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {strBD, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1'; PRAGMA page_size;")
                        .arg(QString::fromLatin1(tabla))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList l = QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 2) << p.readAllStandardError().toStdString();
    const qint64 lngPagina = l[0].toLongLong(), lngTamaño = l[1].toLongLong();
    // Page 1 holds the file header and the schema. Overwriting it would make the file unreadable
    // from the start, which is another kind of damage.
    ASSERT_GT(lngPagina, 1);
    QFile f(strBD);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // SQLite numbers its pages from 1, so page 5 of a file with pages of 4096 bytes begins at 4 ×
    // 4096 = 16384. Exactly one page is overwritten and the file keeps its size.
    ASSERT_TRUE(f.seek((lngPagina - 1) * lngTamaño));
    ASSERT_EQ(f.write(QByteArray(int(lngTamaño), char(0x7f))), lngTamaño);
}

// The box whose text holds all the parts given; null when none does.
const Plataforma::CajaDialogo* pCaja(const Plataforma::DialogosGuion& g, const QStringList& partes) {
    // All the parts have to be in the same box; a file name in one and the cause in another do not
    // count. The first match is returned as a pointer into the script's own list, valid while no
    // box is added and the script exists.
    for (const auto& c : g.cajas) {
        bool booTodas = true;
        for (const QString& s : partes)
            booTodas = booTodas && c.strTexto.contains(s);
        if (booTodas) return &c;
    }
    return nullptr;
}

// "PAZ83_2005.INI" that is a folder (read as a first start): the installation's choice cannot be
// kept, and the start is refused, every box titled as the program's.
TEST_F(Inicio, FicheroDeConfiguracionQueEsUnaCarpeta) {
    ASSERT_TRUE(QFile::remove(strIni));
    ASSERT_TRUE(QDir().mkpath(strIni));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        Arrancar(ventanas);
    }
    EXPECT_FALSE(mdi);
    ASSERT_GE(guion->cajas.size(), 2u) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, gstrTITULO) << c.strTexto.toStdString();
    EXPECT_TRUE(pCaja(guion.guion(), {QStringLiteral("PAZ83_2005.INI")}))
        << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_TRUE(QFileInfo(strIni).isDir()) << "the folder is left as it was";
    EXPECT_TRUE(QDir(strIni).isEmpty());
}

// "PAZ83_2005.INI" saved as UTF-16 (as some editors save it) reads as empty. It is not taken for a
// first start, no window asks anything and nothing is written into it: it is refused as damaged,
// naming it, in boxes titled as the program's.
TEST_F(Inicio, FicheroDeConfiguracionEnUtf16SeRehusaComoDañado) {
    // Starts with the UTF-16 little-endian mark. Each byte of the file then becomes a two-byte
    // unit, low byte first: 'S', 0x53, is written as 53 00.
    QByteArray byt("\xFF\xFE");
    for (const QChar c : QString::fromLatin1(ZJTest::LeerBytes(strIni))) {
        byt.append(char(c.unicode() & 0xFF));
        byt.append(char(c.unicode() >> 8));
    }
    ASSERT_TRUE(ZJTest::EscribirBytes(strIni, byt));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas; // none may open
        // Main is called directly, without queuing the installation answer, because no window is
        // expected to ask anything.
        mdi = Main();
        EXPECT_TRUE(ventanas.vistas.isEmpty()) << ventanas.vistas.join(u',').toStdString();
    }
    EXPECT_FALSE(mdi);
    ASSERT_GE(guion->cajas.size(), 2u) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, gstrTITULO) << c.strTexto.toStdString();
    EXPECT_TRUE(pCaja(guion.guion(), {strIni, U("dañado"), QStringLiteral("UTF-16")}))
        << guion->cajas.front().strTexto.toStdString();
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_EQ(ZJTest::LeerBytes(strIni), byt) << "nothing written into it";
    EXPECT_TRUE(Puestos().isEmpty());
}

// A working or definitions database that is damaged, write-protected or foreign is refused at the
// start with a box that names it, and is left as it was.
TEST_F(Inicio, BasesDeDatosDañadasOProtegidasSeRehusanAlArrancar) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    const QString strR = strPrograma + QStringLiteral("/PAZ83R05.MDB");
    const QByteArray bytW = ZJTest::LeerBytes(strW), bytR = ZJTest::LeerBytes(strR);
    // One damage to one file. An empty strCausa means that just the final refusal and the
    // unchanged file are checked; an empty strTituloCausa leaves the title of the named box
    // unchecked.
    struct Caso {
        const char* nombre;
        QString strFichero;
        std::function<void(PruebaBD::FallosFichero&)> preparar;
        QString strCausa;
        const char* idioma = "C";
        QString strTituloCausa = QString(); // empty: not checked
    };
    const std::vector<Caso> casos = {
        {"trabajo dañada", strW, [&](PruebaBD::FallosFichero&) { DañarTabla(strW, "PERSONAS"); }, U("dañad"),
         "C", U("Base de Datos")},
        {"trabajo dañada, en euskera", strW, [&](PruebaBD::FallosFichero&) { DañarTabla(strW, "PERSONAS"); },
         U("datu-basea ireki. Baliteke aplikazioak ezagutzen duen datu-basea ez izatea, edo fitxategia "
           "hondatuta egotea."),
         "E", U("Datu-basea")},
        {"definiciones dañada", strR, [&](PruebaBD::FallosFichero&) { DañarTabla(strR, "DefGListas"); },
         U("dañad")},
        {"definiciones dañada, en euskera", strR,
         [&](PruebaBD::FallosFichero&) { DañarTabla(strR, "DefGListas"); }, U("hondatuta egotea"), "E"},
        {"trabajo protegida", strW, [&](PruebaBD::FallosFichero& f) { f.SoloLectura(strW); },
         U("sólo lectura")},
        {"trabajo protegida, en euskera", strW, [&](PruebaBD::FallosFichero& f) { f.SoloLectura(strW); },
         U("irakurtzeko soilik"), "E"},
        {"trabajo vacía", strW, [&](PruebaBD::FallosFichero&) { ZJTest::EscribirBytes(strW, QByteArray()); },
         QString()},
        {"trabajo vacía, en euskera", strW,
         [&](PruebaBD::FallosFichero&) { ZJTest::EscribirBytes(strW, QByteArray()); }, QString(), "E"},
        {"trabajo ajena", strW,
         [&](PruebaBD::FallosFichero&) {
             QFile::remove(strW);
             PruebaBD::Ejecutar(strW, {QStringLiteral("CREATE TABLE OTRA (A TEXT)")});
         },
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both databases are put back before every case, whichever one it damages, so that no case
        // sees the damage of the one before it.
        ASSERT_TRUE(ZJTest::EscribirBytes(strW, bytW));
        ASSERT_TRUE(ZJTest::EscribirBytes(strR, bytR));
        Escribir("Opciones", "Idioma", c.idioma);
        PruebaBD::FallosFichero fallos;
        c.preparar(fallos);
        // Read after the damage and before the start, so what is compared afterwards is the
        // damaged file itself.
        const QByteArray bytAntes = ZJTest::LeerBytes(c.strFichero);
        GuionDialogosActivo guion;
        mdi = Main();
        EXPECT_FALSE(mdi);
        ASSERT_FALSE(guion->cajas.empty());
        EXPECT_EQ(guion->cajas.back().strTexto, strFallo(c.idioma));
        // The damage is named with the file; a foreign design by the missing table.
        if (!c.strCausa.isEmpty()) {
            // The file name and the cause have to stand in one box. A cause such as "dañad" is cut
            // short so that it fits both the masculine and the feminine form.
            const auto* caja = pCaja(guion.guion(), {QFileInfo(c.strFichero).fileName(), c.strCausa});
            EXPECT_TRUE(caja) << Titulos(guion.guion()).join(u',').toStdString();
            if (caja && !c.strTituloCausa.isEmpty()) {
                EXPECT_EQ(caja->strTitulo, c.strTituloCausa);
            }
        }
        EXPECT_EQ(ZJTest::LeerBytes(c.strFichero), bytAntes) << "a refused file is not changed";
        EXPECT_TRUE(booGlobalesLiberados());
        LiberarObjetos();
    }
}

// A database of the program holding an object its template does not, or a table of another design:
// the start is refused with a box that names it, in the user's language, before anything is
// written into any of them.
TEST_F(Inicio, DisenosAjenosRehusanElArranque) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    const QString strR = strPrograma + QStringLiteral("/PAZ83R05.MDB");
    const QString strN = strPrograma + QStringLiteral("/PAZ83N05.MDB");
    const QByteArray bytW = ZJTest::LeerBytes(strW), bytR = ZJTest::LeerBytes(strR),
                     bytN = ZJTest::LeerBytes(strN);
    // Statements that alter one database, with the language of the start and the phrase that has
    // to appear in the design box.
    struct Caso {
        const char* nombre;
        QString strFichero;
        QStringList sentencias;
        const char* idioma;
        QString strTexto;
    };
    // A foreign object is refused even if it is harmless in itself when it acts on saves or lies
    // in the definitions database. A plain index on PERCEPTOR (EJ_DEVENGO) is accepted in the next
    // test, but not here with a WHERE. The endless query must be refused by its kind alone:
    // reading its rows would never finish.
    const std::vector<Caso> casos = {
        {"disparador plantado en la de trabajo",
         strW,
         {QStringLiteral("CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END")},
         "C",
         U("el disparador 'zz_t' no es del programa")},
        {"disparador del programa cambiado",
         strW,
         {QStringLiteral("DROP TRIGGER MK4R_NIF_PERCEPTOR"),
          QStringLiteral(
              "CREATE TRIGGER MK4R_NIF_PERCEPTOR AFTER UPDATE OF NIF ON PERCEPTOR BEGIN DELETE FROM "
              "MK4R; END")},
         "C",
         U("la definición del disparador 'MK4R_NIF_PERCEPTOR' no es la del programa")},
        {"consulta de más",
         strW,
         {QStringLiteral("CREATE VIEW ZZ_V AS SELECT * FROM PERSONAS")},
         "E",
         U("'ZZ_V' kontsulta ez da programarena")},
        {"tabla de más que apunta a una del programa",
         strW,
         {QStringLiteral("CREATE TABLE ZZ_T (A TEXT REFERENCES PERSONAS (NIF))")},
         "C",
         U("la tabla 'ZZ_T' no es del programa")},
        {"índice único de más",
         strW,
         {QStringLiteral("CREATE UNIQUE INDEX ZZ_I ON PERSONAS (NOMBRE)")},
         "C",
         U("el índice 'ZZ_I' no es del programa")},
        // Every save of a person would fail on it.
        {"índice sobre una expresión",
         strW,
         {QStringLiteral("CREATE INDEX ZZ_J ON PERSONAS (json(NOMBRE))")},
         "E",
         U("'ZZ_J' indizea ez da programarena")},
        {"índice con condición",
         strW,
         {QStringLiteral("CREATE INDEX ZZ_W ON PERCEPTOR (EJ_DEVENGO) WHERE EJ_DEVENGO > 2000")},
         "C",
         U("el índice 'ZZ_W' no es del programa")},
        {"índice de más en la de definiciones",
         strR,
         {QStringLiteral("CREATE INDEX ZZ_I ON MAESTRO_OBJETOS (OBJETO)")},
         "C",
         U("el índice 'ZZ_I' no es del programa")},
        {"una consulta sin fin en lugar de una tabla",
         strW,
         {QStringLiteral("PRAGMA foreign_keys=OFF"), QStringLiteral("ALTER TABLE MK4R RENAME TO M0"),
          QStringLiteral(
              "CREATE VIEW MK4R AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
              "SELECT M0.* FROM M0, c")},
         "C",
         U("'MK4R' es una consulta y en el programa es una tabla")},
        {"una columna de otro tipo",
         strW,
         {QStringLiteral("ALTER TABLE PERSONAS DROP COLUMN CP"),
          QStringLiteral("ALTER TABLE PERSONAS ADD COLUMN CP BLOB")},
         "E",
         U("'PERSONAS' taulako 'CP' zutabea BLOB motakoa da, eta programan TEXT(5) motakoa")},
        {"tabla de más en la de definiciones",
         strR,
         {QStringLiteral("CREATE TABLE ZZ_T (A TEXT)")},
         "C",
         U("la tabla 'ZZ_T' no es del programa")},
        {"disparador en la de bloqueos",
         strN,
         {QStringLiteral("CREATE TRIGGER zz_b AFTER INSERT ON BLOQUEOS BEGIN DELETE FROM BLOQUEOS; END")},
         "C",
         U("el disparador 'zz_b' no es del programa")},
    };
    // All three databases are restored for each case, because the statements go to a different one
    // depending on the row and a leftover object would be reported in place of the one under test.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strW, bytW));
        ASSERT_TRUE(ZJTest::EscribirBytes(strR, bytR));
        ASSERT_TRUE(ZJTest::EscribirBytes(strN, bytN));
        Escribir("Opciones", "Idioma", c.idioma);
        PruebaBD::Ejecutar(c.strFichero, c.sentencias);
        const QByteArray bytAntes = ZJTest::LeerBytes(c.strFichero);
        GuionDialogosActivo guion;
        mdi = Main();
        EXPECT_FALSE(mdi);
        ASSERT_GE(guion->cajas.size(), 2u);
        // The box just before the final refusal. It has to carry the design title in the case's
        // language, the phrase about the object and the full path of the database, not merely its
        // name.
        const auto& caja = guion->cajas[guion->cajas.size() - 2];
        EXPECT_EQ(caja.strTitulo, QString::fromLatin1(c.idioma) == QLatin1String("E")
                                      ? U("Datu-basearen diseinuaren egiaztapena")
                                      : U("Comprobación del diseño de la Base de Datos"));
        EXPECT_TRUE(caja.strTexto.contains(c.strTexto)) << caja.strTexto.toStdString();
        EXPECT_TRUE(caja.strTexto.contains(c.strFichero)) << caja.strTexto.toStdString();
        EXPECT_EQ(guion->cajas.back().strTexto, strFallo(c.idioma));
        EXPECT_EQ(ZJTest::LeerBytes(c.strFichero), bytAntes) << "a refused file is not changed";
        EXPECT_TRUE(booGlobalesLiberados());
        LiberarObjetos();
    }
}

// What a later build of the program may add to the working database without changing what this
// one's statements do or return: the start goes on, and what was added is left as it is.
TEST_F(Inicio, AnadidosInocuosDeLaBaseDeTrabajoNoImpidenElArranque) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    const QByteArray bytW = ZJTest::LeerBytes(strW);
    const struct {
        const char* nombre;
        QStringList sentencias;
    } casos[] = {
        {"índice de una columna", {QStringLiteral("CREATE INDEX ZZ_I ON PERCEPTOR (EJ_DEVENGO)")}},
        {"índice de varias con las intercalaciones del motor",
         {QStringLiteral("CREATE INDEX ZZ_I ON PERSONAS (NOMBRE COLLATE NOCASE DESC, CP COLLATE RTRIM)")}},
        {"tabla propia con su índice",
         {QStringLiteral("CREATE TABLE ZZ_T (A TEXT, B INTEGER)"),
          QStringLiteral("CREATE INDEX ZZ_TB ON ZZ_T (B)")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strW, bytW));
        PruebaBD::Ejecutar(strW, c.sentencias);
        // The added objects all begin with ZZ, so this picks them, with their full text, out of
        // the program's own. The result must not be empty, or the comparison after the start would
        // hold without proving anything.
        const QString strPropios = QStringLiteral(
            "SELECT name || ':' || sql FROM sqlite_master WHERE name LIKE 'ZZ%' ORDER BY name");
        const QString strAntes = Sqlite3(strW, strPropios);
        ASSERT_FALSE(strAntes.isEmpty());
        GuionDialogosActivo guion;
        mdi = Main();
        // Not fatal, so that a refused case does not keep the remaining ones from being tried;
        // resetting a null window below does no harm.
        EXPECT_TRUE(mdi) << Titulos(guion.guion()).join(u',').toStdString();
        EXPECT_FALSE(pCaja(guion.guion(), {U("no es del programa")}))
            << Titulos(guion.guion()).join(u',').toStdString();
        // Window and managers are released before the file is read with the outside tool and
        // before the next case overwrites it.
        mdi.reset();
        LiberarObjetos();
        EXPECT_EQ(Sqlite3(strW, strPropios), strAntes);
    }
}

// Damage the quick check does not see (indexes and their table that disagree), and a page
// overwritten, in the working and the definitions databases: the start is refused naming the file,
// which is left as it was. A working database too large for the full check at every start is not
// checked at its open but before its first save, which is then refused with nothing written.
TEST_F(Inicio, DanosQueLaComprobacionRapidaNoVe) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    const QString strR = strPrograma + QStringLiteral("/PAZ83R05.MDB");
    // The damage needs rows to work on: with empty tables, exchanged indexes would still agree
    // with them and no key could be altered. The copies restored for each case are taken after
    // these rows are in.
    PruebaBD::Ejecutar(
        strW, {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'UNO'), "
                              "('22222222J', 'DOS')"),
               QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('11111111H')"),
               QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                              "('11111111H', '22222222J', '0', 1), ('11111111H', '11111111H', '0', 2)")});
    const QByteArray bytW = ZJTest::LeerBytes(strW), bytR = ZJTest::LeerBytes(strR);
    // The last member says whether the quick check already notices the damage. It is false where
    // the pages are well formed and only the content of an index disagrees with its table.
    struct Caso {
        const char* nombre;
        QString strFichero;
        std::function<void()> danar;
        bool booLoVeLaRapida;
    };
    // A key is replaced by one of the same length, as 22222222J by 22222222K, so nothing moves
    // inside the page and just the content is wrong.
    const std::vector<Caso> casos = {
        {"índices intercambiados, trabajo", strW,
         [&] { DanosBD::IntercambiarIndices(strW, "PERCEPTOR_COD_PER", "PERCEPTOR_NIF"); }, false},
        {"una clave cambiada en un índice, trabajo", strW,
         [&] { DanosBD::CambiarBytes(strW, "sqlite_autoindex_PERSONAS_1", "22222222J", "22222222K"); },
         false},
        {"una página sobrescrita, trabajo", strW, [&] { DanosBD::SobrescribirPagina(strW, "PERCEPTOR"); },
         true},
        {"índices intercambiados, definiciones", strR,
         [&] { DanosBD::IntercambiarIndices(strR, "OBJETOS_PARTIDA", "sqlite_autoindex_OBJETOS_1"); }, false},
        {"una clave cambiada en un índice, definiciones", strR,
         [&] { DanosBD::CambiarBytes(strR, "sqlite_autoindex_MAESTRO_OBJETOS_1", "PERCEPTOR", "PERCEPTOS"); },
         false},
    };
    // The size limit is a setting shared by the whole process, so its value is kept here and put
    // back after each start.
    const qint64 lngCompleta = ZJ05_GESBAS::BaseDatos::lngTamañoComprobacionCompleta();
    for (const Caso& c : casos) {
        for (const bool booGrande : {false, true}) {
            // Only the working database is tried as a large one, as it is the one whose check is
            // put off until the first save.
            if (booGrande && c.strFichero != strW) continue;
            SCOPED_TRACE(std::string(c.nombre) + (booGrande ? ", grande" : ""));
            ASSERT_TRUE(ZJTest::EscribirBytes(strW, bytW));
            ASSERT_TRUE(ZJTest::EscribirBytes(strR, bytR));
            c.danar();
            // Checks the damage itself before the program is judged: for exchanged indexes the
            // quick check has to answer "ok", for an overwritten page it must not. The full check
            // below has to notice every case.
            EXPECT_EQ(DanosBD::Comprobacion(c.strFichero, false) == QStringLiteral("ok"), !c.booLoVeLaRapida);
            EXPECT_NE(DanosBD::Comprobacion(c.strFichero, true), QStringLiteral("ok"));
            const QByteArray bytAntes = ZJTest::LeerBytes(c.strFichero);
            // With a limit of 0 the small test file already counts as too large for the full check
            // at its opening, so no really large database is needed.
            ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(booGrande ? 0 : lngCompleta);
            GuionDialogosActivo guion;
            mdi = Main();
            if (booGrande) {
                // Started; the first save meets the full check.
                ASSERT_TRUE(mdi) << Titulos(guion.guion()).join(u',').toStdString();
                // Builds the smallest set that can be saved: one submitter object with its NIF,
                // stored in a collection under the object's name. The content is acceptable, so
                // the refusal has to come from the damaged file.
                Coleccion pre;
                ASSERT_TRUE(goGestorObjetos->booCrearObjeto(QStringLiteral("PRESENTADOR"), pre));
                ASSERT_TRUE(
                    goGestorObjetos->AsignarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"),
                                                  Plataforma::Variante(QStringLiteral("12345678Z")), pre));
                Coleccion set;
                set.booAgregar(Plataforma::Variante(std::make_shared<Coleccion>(pre)),
                               QStringLiteral("PRESENTADOR"));
                EXPECT_FALSE(clsPresentador().booMEM_BAS(set, true, QStringLiteral("C")));
                mdi.reset();
            } else {
                EXPECT_FALSE(mdi);
                ASSERT_FALSE(guion->cajas.empty());
                EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
            }
            ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(lngCompleta);
            // Holds for both ways: the box comes during the start for a small database and from
            // the attempted save for a large one.
            EXPECT_TRUE(pCaja(guion.guion(), {QFileInfo(c.strFichero).fileName(), U("dañad")}))
                << Titulos(guion.guion()).join(u',').toStdString();
            LiberarObjetos();
            EXPECT_EQ(ZJTest::LeerBytes(c.strFichero), bytAntes) << "nothing is written into a damaged file";
        }
    }
}

// A lock database that is missing or is no lock database: the start says so, naming the file,
// instead of blaming another user.
TEST_F(Inicio, BaseDeBloqueosQueFaltaOEsAjena) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strN = strPrograma + QStringLiteral("/PAZ83N05.MDB");
    const QByteArray bytN = ZJTest::LeerBytes(strN);
    // Case 0 removes the file, case 1 leaves one of zero bytes, and case 2 puts the original back
    // and overwrites a page of its table. The restore is needed in case 2 because the earlier
    // cases have destroyed the file.
    for (int intCaso = 0; intCaso < 3; ++intCaso) {
        SCOPED_TRACE(intCaso);
        if (intCaso == 0) {
            ASSERT_TRUE(QFile::remove(strN));
        } else if (intCaso == 1) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strN, QByteArray()));
        }
        if (intCaso == 2) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strN, bytN));
            DañarTabla(strN, "BLOQUEOS");
        }
        GuionDialogosActivo guion;
        mdi = Main();
        EXPECT_FALSE(mdi);
        ASSERT_GE(guion->cajas.size(), 2u);
        EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
        // The box before the last gives the cause. It must not speak of another user, the text
        // that BaseDeBloqueosTomadaEnExclusivaPorOtroPuesto expects when the file is really
        // locked.
        const QString strCausa = guion->cajas[guion->cajas.size() - 2].strTexto;
        EXPECT_TRUE(strCausa.contains(QStringLiteral("PAZ83N05.MDB"))) << strCausa.toStdString();
        EXPECT_FALSE(strCausa.contains(QStringLiteral("otro usuario"))) << strCausa.toStdString();
        EXPECT_TRUE(Puestos().isEmpty());
        LiberarObjetos();
    }
}

// The record formats the program writes its data file with must be there with the lengths its
// records have; a damaged definition file stops the start with a box naming the format.
TEST_F(Inicio, FormatosDelFicheroDeDatosIncompletos) {
    Escribir("Instalacion", "PrimeraVez", "N");
    const QString strFEnt = strPrograma + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT");
    const QByteArray bytFEnt = ZJTest::LeerBytes(strFEnt);
    // Without format 8 (its lines removed), with a field of format 2 shortened, cut in half.
    QByteArray bytSin8, bytCorto;
    for (const QByteArray& l : bytFEnt.split('\n')) {
        if (l.trimmed().startsWith("8 ") || l.trimmed().startsWith("8|")) continue;
        // Every piece gets a line break back, including the empty one that follows the last break,
        // so there is one too many at the end: "a\nb\n" splits into a, b and nothing and is
        // rebuilt as "a\nb\n\n". The chop below removes it.
        bytSin8 += l + '\n';
    }
    bytSin8.chop(1);
    bytCorto = bytFEnt;
    // The leading line break ties the search to the start of a line, so a 2 elsewhere does not
    // match. The first cell holding 9 after it is then changed to 8 with the same number of
    // characters, so that the columns of the file stay aligned and the length is the only
    // difference.
    const qsizetype i = bytCorto.indexOf("\n 2    |");
    ASSERT_GT(i, 0);
    const qsizetype j = bytCorto.indexOf("|     9 |", i);
    ASSERT_GT(j, 0);
    bytCorto.replace(j, 9, "|     8 |");
    // A NUL inside a field's name: a name is printable text.
    QByteArray bytNul = bytFEnt;
    const qsizetype k = bytNul.indexOf("| EJERCICIO_0 ");
    ASSERT_GT(k, 0);
    bytNul.replace(k, 14, QByteArray("| EJER\0CICIO_0", 15));
    // The format that the box has to name, in quotes. It is null for the file cut in half, where
    // only the refusal is checked.
    const struct {
        QByteArray bytTexto;
        const char* formato;
    } casos[] = {
        {bytSin8, "'8'"}, {bytCorto, "'2'"}, {bytFEnt.left(bytFEnt.size() / 2), nullptr}, {bytNul, "'0'"}};
    for (const auto& c : casos) {
        ASSERT_TRUE(ZJTest::EscribirBytes(strFEnt, c.bytTexto));
        GuionDialogosActivo guion;
        mdi = Main();
        EXPECT_FALSE(mdi);
        ASSERT_GE(guion->cajas.size(), 2u);
        EXPECT_EQ(guion->cajas.back().strTexto, strFALLO);
        if (c.formato) {
            EXPECT_TRUE(pCaja(guion.guion(), {QString::fromLatin1(c.formato), QStringLiteral("F_ENT.TXT")}))
                << Titulos(guion.guion()).join(u',').toStdString();
        }
        LiberarObjetos();
    }
}

// ---------------------------------------------------------------------------------------------
// Last year's data on the first start.

class InicioRecuperacion : public Inicio {
protected:
    // Last year's installation, registered in the family settings file; with booRota its
    // withholder has no person, so that its copy cannot be made.
    void RegistrarEjercicioAnterior(bool booRota) {
        // Last year's folder stands beside the program folder in the temporary directory. Its
        // database is a copy of this year's staged one under last year's name.
        const QString strAnterior = dir.filePath(QStringLiteral("Anterior"));
        ASSERT_TRUE(QDir().mkpath(strAnterior));
        const QString strBDAnterior = strAnterior + QStringLiteral("/PAZ83W04.MDB");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strBDAnterior));
        QFile::setPermissions(strBDAnterior, QFile::ReadOwner | QFile::WriteOwner);
        // A withholder whose NIF has no row in PERSONAS.
        if (booRota)
            PruebaBD::Ejecutar(strBDAnterior,
                               {QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('00000011B')")});
        // The entry gives the path of a program file that the test does not create; just its
        // folder and the database in it exist. TearDown removes this settings file through strQVS.
        strQVS = Plataforma::strCarpetaWindows() + QStringLiteral("/QVS.INI");
        ASSERT_FALSE(QFile::exists(strQVS));
        ASSERT_TRUE(Plataforma::booEscribirIni(strQVS, QStringLiteral("PROGRAMAS DE AYUDA"),
                                               QStringLiteral("ZJ04"),
                                               strAnterior + QStringLiteral("/PAZ83_2004")));
    }
    // Starts, pressing button intBoton of the (modeless) recovery window as soon as it shows.
    // True when it showed.
    bool ArrancarPulsando(int intBoton) {
        // The recovery window is not modal, so it is looked for by a timer that runs while Main
        // processes events. The flag makes sure that the button is pressed once, however often the
        // timer finds the window.
        bool booVista = false;
        QTimer reloj;
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("F_RDZ83") || !w->isVisible() || booVista) continue;
                booVista = true;
                // The click is put off to the next turn of the event loop, so it does not run
                // inside the search through the windows. Tied to the window, it is dropped if the
                // window is destroyed first; it captures by value because it runs after this
                // handler has returned.
                QTimer::singleShot(0, w, [w, intBoton] {
                    if (auto* b = Control<QPushButton>(w, QStringLiteral("Cmd"), intBoton)) b->click();
                });
            }
        });
        reloj.start();
        {
            GuionVentanas ventanas;
            Arrancar(ventanas);
        }
        // False when the window never showed. The tests check this first, as otherwise a start
        // that skipped the recovery could be taken for the outcome of the button.
        return booVista;
    }
};

TEST_F(InicioRecuperacion, QueNoPuedeCopiarElEjercicioAnteriorTerminaElPrograma) {
    RegistrarEjercicioAnterior(true);
    GuionDialogosActivo guion;
    EXPECT_TRUE(ArrancarPulsando(0)); // exact copy
    EXPECT_FALSE(mdi);
    // The recovery said the program ends; no failure box after it.
    ASSERT_FALSE(guion->cajas.empty());
    // Unlike the other failed starts, this one must not end with the general refusal in any box.
    // The mark stays "S", so the next start is a first one again and the recovery can be tried
    // once more.
    for (const auto& c : guion->cajas)
        EXPECT_NE(c.strTexto, strFALLO);
    EXPECT_TRUE(booGlobalesLiberados());
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("S"));
    EXPECT_TRUE(Puestos().isEmpty());
}

// Last year's data holding a value this year's program would not store (a name of 46 characters
// where it keeps 40): the recovery fails whole, its box naming the table, the row's NIF and the
// column, before a backup of such data could be made.
TEST_F(InicioRecuperacion, UnValorQueElProgramaNoGrabaNoSeRecupera) {
    RegistrarEjercicioAnterior(false);
    PruebaBD::Ejecutar(dir.filePath(QStringLiteral("Anterior/PAZ83W04.MDB")),
                       {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', "
                                       "printf('%.*c', 46, 'N'))")});
    GuionDialogosActivo guion;
    EXPECT_TRUE(ArrancarPulsando(0)); // exact copy
    EXPECT_FALSE(mdi);
    ASSERT_GE(guion->cajas.size(), 2u);
    // The recovery's own box comes first and the general refusal is still expected after it. The
    // number 40 in its text is the length that the column keeps.
    const auto& caja = guion->cajas.front();
    EXPECT_EQ(caja.strTitulo, U("Recuperar Año Anterior"));
    for (const char* t : {"PERSONAS", "33333333P", "NOMBRE", "40"})
        EXPECT_TRUE(caja.strTexto.contains(U(t))) << t << " in " << caja.strTexto.toStdString();
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("S"));
    // No person at all may have been copied: a recovery that stopped at the bad row but kept the
    // ones before it would leave the year half filled.
    EXPECT_EQ(Sqlite3(strPrograma + QStringLiteral("/PAZ83W05.MDB"),
                      QStringLiteral("SELECT COUNT(*) FROM PERSONAS"))
                  .trimmed(),
              QStringLiteral("0"));
}

TEST_F(InicioRecuperacion, SinRecuperarLaVentanaPrincipalSeAbreYElPrimerArranqueQuedaHecho) {
    RegistrarEjercicioAnterior(false);
    GuionDialogosActivo guion;
    // Last year's program is found here, so the question whether to look for it by hand does not
    // come up and no box is expected, unlike on a first start that finds nothing.
    EXPECT_TRUE(ArrancarPulsando(2)); // no recovery
    ASSERT_TRUE(mdi);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString();
    EXPECT_EQ(Ini("Instalacion", "PrimeraVez"), QStringLiteral("N"));
}

TEST_F(Inicio, PuestoQueNoEsElPrimeroDeUnaRedNoRecupera) {
    // The shared folder already holds the network files of the first workstation.
    const QString strRed = dir.filePath(QStringLiteral("Red"));
    ASSERT_TRUE(QDir().mkpath(strRed));
    // With the working and lock databases already there, this workstation joins an existing
    // network installation. The files are copied before the start, while nothing has them open.
    for (const char* f : {"PAZ83W05.MDB", "PAZ83N05.MDB"})
        ASSERT_TRUE(QFile::copy(strPrograma + u'/' + U(f), strRed + u'/' + U(f)));
    GuionDialogosActivo guion;
    {
        GuionVentanas ventanas;
        // Two windows are answered in the order in which they open: the installation window with
        // its network option, then the one that asks for the path of the shared folder.
        ventanas.Agregar(QStringLiteral("F_RED"), [](QDialog& d) {
            Control<QRadioButton>(&d, QStringLiteral("optRed"), 1)->click();
            Control<QPushButton>(&d, QStringLiteral("Cmd"))->click();
        });
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), [strRed](QDialog& d) {
            Control<QLineEdit>(&d, QStringLiteral("Txt"), 0)->setText(strRed);
            Control<QPushButton>(&d, QStringLiteral("Cmd"), 1)->click();
        });
        mdi = Main();
    }
    ASSERT_TRUE(mdi);
    EXPECT_TRUE(guion->cajas.empty()) << Titulos(guion.guion()).join(u',').toStdString(); // no search
    EXPECT_EQ(gstrCarpetaTrabajo, strRed);
    EXPECT_EQ(Ini("Instalacion", "TipoInstalacion"), QStringLiteral("RED"));
    // The slot file and the path for the companion program follow the shared folder and not the
    // program folder. After the close, the slot has to be gone from there as well.
    EXPECT_EQ(QDir(strRed + QStringLiteral("/_Usuarios")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Ini("KDV_AGREGAR", "Archivo"), strRed + QStringLiteral("/PAZ83W05.MDB"));
    EXPECT_TRUE(mdi->close());
    EXPECT_TRUE(QDir(strRed + QStringLiteral("/_Usuarios")).entryList(QDir::Files).isEmpty());
}

} // namespace
