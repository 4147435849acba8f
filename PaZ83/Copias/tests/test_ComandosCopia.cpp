// The main window's backup and restore commands as the program runs them: the network manager on
// a shared work folder (another workstation is another process), the program's own connections to
// the working database closed around the library's run and open again afterwards, the messages of
// the program, and what a restore gives the restored database.
#include "../../../DLL/GestorCopiasSeguridad/tests/ApoyoCopias.h"
#include "ApoyoListaRetenedores.h"
#include "ComandosCopia.h"
#include "Mdi.h"
#include "RegistroConexiones.h"
#include "clsGestorCopiaSeguridad.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace ApoyoListaRetenedores;
using ApoyoCopias::GuionInforme;
using Plataforma::RespuestaDialogo;
using ZJTest::Control;

namespace {

// The fixture drives a real main window over the folders and databases that PruebaLista prepares.
// Answers to dialogs are queued in ventanas before the command is triggered, because Disparar
// returns only when the command is over.
class ComandosCopia : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // looked for here before going on with half-made folders.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strPrograma + "/PAZ83R05.MDB"));
        mdi = std::make_unique<PAZ83::Mdi>();
    }
    void TearDown() override {
        // The window goes before the base fixture takes down what it was built on.
        mdi.reset();
        PruebaLista::TearDown();
    }

    // The expected texts are looked up in language "C", so a comparison with them holds only while
    // the window runs in that language.
    static QString Pan(int n) { return PAZ83::ObtenerMensaje("PAN", n, "C"); }
    void Disparar(const char* szMenu) {
        QAction* a = mdi->Menu(U(szMenu));
        // trigger() on a disabled action does nothing, so without this assertion a test that
        // expects no message would pass with the command never run.
        ASSERT_TRUE(a && a->isEnabled()) << szMenu;
        a->trigger();
    }
    void ResponderGuardar(const QString& strNombre) {
        ventanas.Agregar("F_GUARDAR", [strNombre](QDialog& d) {
            auto* txt = d.findChild<QLineEdit*>("txtArchivo");
            // Whatever name the dialog proposes is deleted first. The name is then typed key by
            // key, so the field receives it as it would from a user, and the extension is left to
            // the dialog: "copia" ends as copia.QVS.
            txt->selectAll();
            QTest::keyClick(txt, Qt::Key_Delete);
            QTest::keyClicks(txt, strNombre);
            Control<QPushButton>(&d, "cmd", 0)->click();
        });
    }
    void ResponderElegir(const QString& strNombre) {
        ventanas.Agregar("F_ELEGIR", [strNombre](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>("Archivo");
            // The match is exact, so a similar file name cannot stand in for the wanted one. A
            // missing name is a test failure, and the button is pressed in either case.
            const auto items = lista->findItems(strNombre, Qt::MatchExactly);
            if (items.isEmpty())
                ADD_FAILURE() << strNombre.toStdString() << " is not offered";
            else
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(items.first()).center());
            Control<QPushButton>(&d, "cmd", 0)->click();
        });
    }
    // What the program's own storage object reads now (its connection must be open).
    static QStringList Leer(const QString& strSQL) {
        // Gives one string for each row, taken from its first column; further columns of the query
        // are ignored.
        Coleccion datos;
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->booRecuperarDatosSQL(strSQL, datos));
        QStringList r;
        for (const Variante& v : datos)
            r << v.colValor()->Item(1).strCStr();
        return r;
    }
    QStringList Textos() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTexto;
        return r;
    }
    // The program is as it was before the command: its working database open, the access shared.
    void ExpectAbiertaYCompartida() {
        // Asserted, not expected, because the next line goes through this pointer.
        ASSERT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb());
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        // Exactly one connection: a count of 0 would mean that it was not reopened, and 2 that it
        // was opened beside one still there.
        EXPECT_EQ(ZJ05_GESBAS::RegistroConexiones::lngConexiones(strRutaW), 1);
        EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
        EXPECT_FALSE(PAZ83::booProgramaOcupado());
        EXPECT_TRUE(mdi->menuBar()->isEnabled());
        EXPECT_TRUE(mdi->mdiArea()->isEnabled());
        // Another workstation can start and work.
        PuestoRemoto otro;
        QString r;
        ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_TRUE(r.endsWith(" 1")) << r.toStdString();
        EXPECT_TRUE(otro.booTerminar());
    }

    std::unique_ptr<PAZ83::Mdi> mdi;
    ZJTest::GuionVentanas ventanas;
};

TEST_F(ComandosCopia, HacerCopiaGuardaLaBaseDeDatosYLaVuelveAAbrir) {
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    ResponderGuardar("copia");
    Disparar("MnuHacerCopia");
    const QString strCopia = strTrabajo + "/copia.QVS";
    // A single box is expected, so an extra warning fails the comparison too. The command shows
    // the path with native separators, which equals strCopia where that separator is "/".
    EXPECT_EQ(Textos(), QStringList{Pan(15) + " " + strCopia});
    EXPECT_EQ(guion->cajas.front().strTitulo, mdi->windowTitle());
    // The body, decoded by another program, is the working database.
    const QString strSalida = dir.filePath("salida.MDB");
    QProcess p;
    p.start(QStandardPaths::findExecutable("dynamite"), {strCopia, strSalida, "185"});
    // If the decoding program is not installed the start fails and the wait returns false, so the
    // test stops here instead of comparing a file that was not written.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(ZJTest::LeerBytes(strSalida), ZJTest::LeerBytes(strRutaW));
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    ExpectAbiertaYCompartida();
}

TEST_F(ComandosCopia, CancelarLaCopiaNoMuestraNada) {
    // Button 1 cancels. The command must take this as a successful save with booCancelado set: a
    // false result would bring up message 17 and fail the test.
    ventanas.Agregar("F_GUARDAR", [](QDialog& d) { Control<QPushButton>(&d, "cmd", 1)->click(); });
    Disparar("MnuHacerCopia");
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
    ExpectAbiertaYCompartida();
}

TEST_F(ComandosCopia, ConOtroPuestoConectadoSoloSeAvisa) {
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    // The fingerprint is taken before both commands and compared after them, so a write by either
    // one shows.
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);
    for (const char* szMenu : {"MnuHacerCopia", "MnuRecuperarCopia"}) {
        SCOPED_TRACE(szMenu);
        // Textos gives every box since the last clearing, so the second command needs an empty
        // list to be judged alone.
        guion->cajas.clear();
        Disparar(szMenu);
        // The message alone: no dialog opens (the script has none to answer), nothing is closed.
        EXPECT_EQ(Textos(), QStringList{Pan(19)});
        EXPECT_EQ(guion->cajas.front().strTitulo, mdi->windowTitle());
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
        // The other workstation still gets its orders answered after the refusal, the same order
        // twice with the same reply.
        EXPECT_EQ(otro.strOrden("BLOQUEAR RETENEDOR X"), "BLOQUEAR 1");
        EXPECT_EQ(otro.strOrden("BLOQUEAR RETENEDOR X"), "BLOQUEAR 1");
    }
    EXPECT_TRUE(ventanas.vistas.isEmpty());
    EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    EXPECT_TRUE(otro.booTerminar());
}

TEST_F(ComandosCopia, NoSeRecuperaConVentanasAbiertas) {
    for (const char* idioma : {"C", "E"}) {
        auto* ventana = mdi->mdiArea()->addSubWindow(new QWidget);
        ventana->show();
        mdi->strIdioma(idioma);
        guion->cajas.clear();
        Disparar("MnuRecuperarCopia");
        EXPECT_EQ(Textos(), QStringList{PAZ83::ObtenerMensaje("PAN", 70, idioma)});
        // Guards the comparison above: if the lookup gave an empty text on both sides, they would
        // still be equal.
        EXPECT_FALSE(Textos().front().isEmpty());
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        ventana->close();
        // Deleted at once instead of waiting for a deferred deletion, so the next turn starts with
        // one window in the area.
        delete ventana;
    }
    EXPECT_NE(PAZ83::ObtenerMensaje("PAN", 70, "C"), PAZ83::ObtenerMensaje("PAN", 70, "E"));
    EXPECT_TRUE(ventanas.vistas.isEmpty());
}

TEST_F(ComandosCopia, RecuperarDevuelveLosDatosComoLosDaElArranque) {
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    // A backup of a database that lacks what start-up gives an older one.
    ASSERT_TRUE(bd->booEjecutar("DROP TABLE MARCAS_IMPORTACION"));
    // With the table and the view gone from the backup itself, they can come back only through the
    // last step of the restore command.
    ASSERT_TRUE(bd->booEjecutar("DROP VIEW LST01"));
    ResponderGuardar("copia");
    Disparar("MnuHacerCopia");
    ASSERT_EQ(Textos(), QStringList{Pan(15) + " " + strTrabajo + "/copia.QVS"});
    // Work goes on after the backup, through the record classes.
    GrabarRetenedor("22222222J", "ZUBIA");
    EXPECT_TRUE(Leer("SELECT name FROM sqlite_master WHERE name = 'MARCAS_IMPORTACION'").isEmpty());
    // The test's own connection is given up before the file is replaced; from here on Leer reads
    // through the program's connection.
    bd.reset();

    guion->cajas.clear();
    ResponderElegir("copia.QVS");
    GuionInforme informe([this](ZJ05_GESCS::F_INFORME_CS& f) {
        // The answer is queued before the click, since the click itself leads to the question. The
        // question is the first of the two boxes counted below, the command's message 16 the
        // second.
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        Control<QPushButton>(&f, "Cmd", 0)->click();
    });
    Disparar("MnuRecuperarCopia");
    ASSERT_EQ(guion->cajas.size(), 2u) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion->cajas[1].strTexto, Pan(16));
    EXPECT_EQ(guion->cajas[1].strTitulo, mdi->windowTitle());

    // The program's own connection reads the restored data.
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    EXPECT_EQ(
        Leer("SELECT name FROM sqlite_master WHERE name IN ('MARCAS_IMPORTACION', 'LST01') ORDER BY name"),
        QStringList({"LST01", "MARCAS_IMPORTACION"}));
    // The record classes' statements work on it.
    GrabarRetenedor("33333333P", "ALAVA");
    // 22222222J was stored after the backup, so its absence shows that the whole database was
    // replaced and not merged.
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR ORDER BY NIF"), QStringList({"11111111H", "33333333P"}));
    // The replaced database is kept.
    EXPECT_EQ(
        ApoyoCopias::Sqlite3(strTrabajo + "/_bak/PAZ83W051.BAK", "SELECT NIF FROM RETENEDOR ORDER BY NIF;"),
        "11111111H\n22222222J\n");
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    ExpectAbiertaYCompartida();
}

TEST_F(ComandosCopia, UnaCopiaDeOtraClaveSeRehusaConPan18) {
    // A backup of another program's year.
    ZJ05_GESCS::clsGestorCopiaSeguridad cs;
    // The command builds its key from the program's own year, so this key differs in the year
    // alone.
    cs.strClave = "COP_Z83_2004";
    cs.strCarpetaTrabajo = strTrabajo;
    cs.strCarpetaSeleccionArchivos = strTrabajo;
    cs.booAgregarFichero("", "PAZ83W05.MDB");
    ResponderGuardar("otra");
    QString strFichero;
    bool booCancelado = false;
    ASSERT_TRUE(cs.booSalvar(strFichero, booCancelado));
    // Stored after the backup was made: a restore that went through by mistake would lose this
    // record and change the fingerprint.
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);

    ResponderElegir("otra.QVS");
    Disparar("MnuRecuperarCopia");
    // Two boxes in this order: the refusal that names the key the command asked for, then the
    // command's own message 18.
    EXPECT_EQ(
        Textos(),
        QStringList({U("La clave no coincide con la de ésta copia de seguridad (COP_Z83_2005)"), Pan(18)}));
    EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    ExpectAbiertaYCompartida();
}

} // namespace
