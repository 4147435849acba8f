// The installation asked on the first start, driven through its real windows.
#include "Carpetas.h"
#include "ClsConfInstalacion.h"
#include "Dialogos.h"
#include "GuionVentanas.h"
#include "Ini.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using PAZ83::ClsConfInstalacion;
using Plataforma::GuionDialogosActivo;
using ZJTest::Control;
using ZJTest::GuionVentanas;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// F_RED: the kind of installation.
GuionVentanas::Accion Elegir(bool booRed) {
    // The action runs later, when the script reaches the window, so booRed is captured by value.
    // Option button 1 is the network installation and 0 the local one: Elegir(true) clicks optRed
    // 1. Clicking Cmd then closes the window with that choice.
    return [booRed](QDialog& d) {
        Control<QRadioButton>(&d, QStringLiteral("optRed"), booRed ? 1 : 0)->click();
        Control<QPushButton>(&d, QStringLiteral("Cmd"))->click();
    };
}

// F_RUTA_BD: a folder typed and accepted.
GuionVentanas::Accion Ruta(const QString& strRuta) {
    // The path is copied into the action, because callers pass temporaries (a joined string, for
    // instance) that are gone by the time the window opens.
    return [strRuta](QDialog& d) {
        Control<QLineEdit>(&d, QStringLiteral("Txt"), 0)->setText(strRuta);
        // Button 1 accepts; button 0 would open the folder chooser and button 2 cancels.
        Control<QPushButton>(&d, QStringLiteral("Cmd"), 1)->click();
    };
}

GuionVentanas::Accion Cancelar() {
    return [](QDialog& d) { Control<QPushButton>(&d, QStringLiteral("Cmd"), 2)->click(); };
}

// Each test gets its own temporary program folder with the two databases and an INI file. A test
// queues one action per expected window, in the order the windows should open, calls
// booCompletarInstalacion, and then checks three results: the INI keys, the work folder reported
// by inst, and the files on disk. Message boxes are collected in dialogos, so a test can count
// them and compare their texts.
class Instalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strPrograma = dir.filePath(QStringLiteral("Programa"));
        ASSERT_TRUE(QDir().mkpath(strPrograma));
        // The program folder is a setting of the whole process, not of inst, so TearDown sets it
        // again; otherwise it would go on naming this test's deleted folder.
        Plataforma::FijarCarpetaPrograma(strPrograma);
        strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
        strN = strPrograma + QStringLiteral("/PAZ83N05.MDB");
        // The two databases have different contents, so a copy stored under the wrong name shows
        // up. This one is 300,017 bytes long (17 of text and 300,000 of filler), so a copy cut
        // short after a first small block would show up too.
        ASSERT_TRUE(ZJTest::EscribirBytes(strW, QByteArray("datos de trabajo ") + QByteArray(300000, 'w')));
        ASSERT_TRUE(ZJTest::EscribirBytes(strN, QByteArray("bloqueos")));
        // The order matters: files are copied in the order they are added, and
        // CopiaFallidaNoDejaNadaYLaCarpetaSigueValiendo needs the working database copied before
        // the lock database fails.
        inst.AgregarArchivosRed(strW);
        inst.AgregarArchivosRed(QString()); // ignored
        inst.AgregarArchivosRed(strN);
        inst.StrFicheroINI = strPrograma + QStringLiteral("/PAZ83_2005.INI");
        // PrimeraVez=S is what makes the installation ask; tests of later starts overwrite this
        // file.
        ASSERT_TRUE(ZJTest::EscribirBytes(inst.StrFicheroINI, "[Instalacion]\r\nPrimeraVez=S\r\n"));
    }
    void TearDown() override { Plataforma::FijarCarpetaPrograma(QString()); }

    QString Ini(const char* clave) const {
        QString v;
        // A key that is not there gives a marker instead of an empty text, so a test can tell a
        // CarpetaRed written empty from a PrimeraVez never written.
        if (!Plataforma::booLeerIni(inst.StrFicheroINI, QStringLiteral("Instalacion"), U(clave), v))
            return QStringLiteral("<falta>");
        return v;
    }
    // The files of a folder, sorted.
    static QStringList Ficheros(const QString& strCarpeta) {
        // Hidden files are listed as well, so a leftover temporary file with a dot name would be
        // noticed. Sorting by name lets the result be compared with a fixed list, and a folder
        // that does not exist gives an empty list.
        return QDir(strCarpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    QString strPrograma, strW, strN;
    ClsConfInstalacion inst;
    GuionDialogosActivo dialogos;
};

TEST_F(Instalacion, ArranquePosteriorNoPreguntaYLeeLoGuardado) {
    struct Caso {
        const char* ini;
        const char* tipo;
        QString carpeta; // empty: the program folder
    };
    // The cases cover how stored values are read. Blanks around a value are dropped and the case
    // of PrimeraVez and TipoInstalacion is ignored, so " n " counts as N and " red " becomes RED.
    // Inner blanks and the case of the folder are kept while backslashes turn into slashes:
    // \\srv\Comun\pRoGrAmA is read as //srv/Comun/pRoGrAmA. A local installation ignores
    // CarpetaRed, and a missing type means LOCAL.
    const Caso casos[] = {
        {"[Instalacion]\r\nPrimeraVez= n \r\nTipoInstalacion=RED\r\nCarpetaRed= /srv/Datos Red/PAZ83 \r\n",
         "RED", QStringLiteral("/srv/Datos Red/PAZ83")},
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion= red \r\nCarpetaRed=\\\\srv\\Comun\\pRoGrAmA\r\n",
         "RED", QStringLiteral("//srv/Comun/pRoGrAmA")},
        // Any word other than LOCAL (a file edited by hand) is a network installation.
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=Compartida\r\nCarpetaRed=/mnt/x\r\n", "COMPARTIDA",
         QStringLiteral("/mnt/x")},
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=local\r\nCarpetaRed=/mnt/x\r\n", "LOCAL",
         QString()},
        {"[Instalacion]\r\nPrimeraVez=N\r\n", "LOCAL", QString()},
        // A network installation without a folder: the program folder.
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\n", "RED", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ini);
        ASSERT_TRUE(ZJTest::EscribirBytes(inst.StrFicheroINI, c.ini));
        // The bytes are kept to prove that reading does not rewrite the file, not even to tidy the
        // blanks and letter case that the cases contain.
        const QByteArray antes = ZJTest::LeerBytes(inst.StrFicheroINI);
        GuionVentanas ventanas; // none may open
        EXPECT_FALSE(inst.booPrimeraVez());
        // The same inst serves every case, so each call must replace what the one before loaded:
        // the last case has no folder and must give the program folder, not the /mnt/x read
        // earlier.
        EXPECT_TRUE(inst.booCompletarInstalacion());
        EXPECT_EQ(inst.strTipoInstalacion(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(inst.strCarpetaTrabajo(), c.carpeta.isEmpty() ? strPrograma : c.carpeta);
        // On a later start this is true even for a network folder, where nothing was looked at or
        // copied.
        EXPECT_TRUE(inst.booPrimerPuesto());
        EXPECT_EQ(ZJTest::LeerBytes(inst.StrFicheroINI), antes) << "nothing written";
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Instalacion, Local) {
    // The file starts with a network installation, so the test shows that choosing local
    // overwrites both keys: RED becomes LOCAL and /antes becomes an empty value.
    ASSERT_TRUE(ZJTest::EscribirBytes(inst.StrFicheroINI,
                                      "[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=/antes\r\n"));
    EXPECT_TRUE(inst.booPrimeraVez()) << "PrimeraVez missing counts as S";
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(false));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("LOCAL"));
    EXPECT_EQ(Ini("CarpetaRed"), QString());
    EXPECT_EQ(Ini("PrimeraVez"), QStringLiteral("<falta>")) << "the start-up writes it, not the installation";
    EXPECT_EQ(inst.strCarpetaTrabajo(), strPrograma);
    EXPECT_TRUE(inst.booPrimerPuesto());
    // Completing the installation does not end the first time by itself: until PrimeraVez is
    // written, another start would ask again.
    EXPECT_TRUE(inst.booPrimeraVez());
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A program started without a user (a script, the no-user switch) does not wait for the
// question: it takes the answer the window starts with, a local installation.
TEST_F(Instalacion, SinUsuarioTomaLaInstalacionLocalSinPreguntar) {
    // The no-user switch holds for the whole process. Resetting it in a destructor puts it back
    // however the test is left; otherwise the windows of later tests would not open.
    struct Restaurar {
        ~Restaurar() { Plataforma::EstablecerSinUsuario(false); }
    } restaurar;
    Plataforma::EstablecerSinUsuario(true);
    {
        GuionVentanas ventanas; // none may open
        EXPECT_TRUE(inst.booCompletarInstalacion());
        EXPECT_TRUE(ventanas.vistas.isEmpty()) << ventanas.vistas.join(u',').toStdString();
    }
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("LOCAL"));
    EXPECT_EQ(Ini("CarpetaRed"), QString());
    EXPECT_EQ(inst.strCarpetaTrabajo(), strPrograma);
    EXPECT_TRUE(inst.booPrimerPuesto());
    // Nothing copied anywhere, no box.
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Instalacion, RedEnCarpetaNuevaEsElPrimerPuesto) {
    // Typed with a trailing separator, several levels missing, mixed case kept.
    const QString strRed = dir.filePath(QStringLiteral("Servidor/Datos Compartidos/PAZ83"));
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        // The text typed is two blanks, the path, a slash and a blank; the checks below expect the
        // bare path both in the INI file and from strCarpetaTrabajo.
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"),
                         Ruta(QStringLiteral("  ") + strRed + QStringLiteral("/ ")));
        EXPECT_TRUE(inst.booCompletarInstalacion());
        EXPECT_EQ(ventanas.vistas, (QStringList{QStringLiteral("F_RED"), QStringLiteral("F_RUTA_BD")}));
    }
    EXPECT_TRUE(inst.booPrimerPuesto());
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("RED"));
    EXPECT_EQ(Ini("CarpetaRed"), strRed);
    EXPECT_EQ(inst.strCarpetaTrabajo(), strRed);
    // The list must match exactly, so this also shows that copying leaves no temporary file
    // behind.
    EXPECT_EQ(Ficheros(strRed),
              (QStringList{QStringLiteral("PAZ83N05.MDB"), QStringLiteral("PAZ83W05.MDB")}));
    EXPECT_EQ(ZJTest::LeerBytes(strRed + QStringLiteral("/PAZ83W05.MDB")), ZJTest::LeerBytes(strW));
    EXPECT_EQ(ZJTest::LeerBytes(strRed + QStringLiteral("/PAZ83N05.MDB")), ZJTest::LeerBytes(strN));
    EXPECT_TRUE(dialogos->cajas.empty());
}

// The databases copied into the shared folder hold personal data: the user's alone, or the
// group's too where the folder is its group's, whatever the umask and the mode of their templates.
TEST_F(Instalacion, BasesCopiadasALaCarpetaDeRedSonDelUsuarioODeSuGrupo) {
    struct Caso {
        mode_t carpeta, fichero;
    };
    // The group's write permission on the folder decides: 0755 and 0700 give 0600, while 0775
    // gives 0660. The setgid bit of 02775 must not reach the file, which is again 0660.
    const Caso casos[] = {{0755, 0600}, {0700, 0600}, {0775, 0660}, {02775, 0660}};
    ASSERT_EQ(::chmod(QFile::encodeName(strW).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(strN).constData(), 0644), 0);
    // With templates of mode 0644 and this umask, a plain copy would end as 0644, and a file
    // merely created with 0660 would end as 0640. The expected modes can therefore only come from
    // permissions set explicitly.
    const mode_t umaskAnterior = ::umask(022);
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta);
        // Each case needs a new folder, because databases already present are left alone and would
        // keep the mode of the case before.
        const QString strRed = dir.filePath(QStringLiteral("red %1").arg(++i));
        ASSERT_TRUE(QDir().mkpath(strRed));
        // The mode is set after creating the folder because mkpath is subject to the umask and
        // chmod is not.
        ASSERT_EQ(::chmod(QFile::encodeName(strRed).constData(), c.carpeta), 0);
        {
            GuionVentanas ventanas;
            ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
            ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strRed));
            // The same inst can be asked again for each case because PrimeraVez remains S in the
            // INI file.
            EXPECT_TRUE(inst.booCompletarInstalacion());
        }
        for (const char* f : {"PAZ83W05.MDB", "PAZ83N05.MDB"}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(strRed + u'/' + QString::fromLatin1(f)).constData(), &st), 0)
                << f;
            // The mask drops the file type bits and keeps the permissions together with setuid,
            // setgid and sticky.
            EXPECT_EQ(st.st_mode & 07777, c.fichero) << f;
        }
    }
    ::umask(umaskAnterior);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Instalacion, RedEnCarpetaConTodosNoCopiaNada) {
    const QString strRed = dir.filePath(QStringLiteral("red"));
    ASSERT_TRUE(QDir().mkpath(strRed));
    // These contents differ from the program folder's databases, so overwriting the data of the
    // first workstation would be detected.
    ASSERT_TRUE(ZJTest::EscribirBytes(strRed + QStringLiteral("/PAZ83W05.MDB"), "del primer puesto"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strRed + QStringLiteral("/PAZ83N05.MDB"), "bloqueos del primero"));
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strRed));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    // False is the sign that this workstation joined data already there instead of creating it.
    EXPECT_FALSE(inst.booPrimerPuesto());
    EXPECT_EQ(ZJTest::LeerBytes(strRed + QStringLiteral("/PAZ83W05.MDB")), QByteArray("del primer puesto"));
    EXPECT_EQ(ZJTest::LeerBytes(strRed + QStringLiteral("/PAZ83N05.MDB")),
              QByteArray("bloqueos del primero"));
    EXPECT_EQ(Ficheros(strRed).size(), 2);
    EXPECT_EQ(Ini("CarpetaRed"), strRed);
}

TEST_F(Instalacion, RedEnCarpetaConAlgunosSeRehusaYSePideOtra) {
    const QString strMedia = dir.filePath(QStringLiteral("media"));
    ASSERT_TRUE(QDir().mkpath(strMedia));
    // One of the two databases is there and the other is not. Such a folder can neither be joined
    // nor filled without mixing two sets of data.
    ASSERT_TRUE(ZJTest::EscribirBytes(strMedia + QStringLiteral("/PAZ83W05.MDB"), "solo uno"));
    const QString strBuena = dir.filePath(QStringLiteral("buena"));
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strMedia));
        // After a refused folder the folder window opens again directly, without F_RED in between.
        // Cancelling it or failing to copy goes back to F_RED instead, as the tests below show.
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strBuena));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("QVS"));
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("La ruta indicada: ") + strMedia + U(" no es válida."));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(ZJTest::LeerBytes(strMedia + QStringLiteral("/PAZ83W05.MDB")), QByteArray("solo uno"));
    EXPECT_EQ(Ficheros(strMedia), QStringList{QStringLiteral("PAZ83W05.MDB")}) << "nothing copied into it";
    EXPECT_EQ(Ini("CarpetaRed"), strBuena);
    EXPECT_TRUE(inst.booPrimerPuesto());
}

TEST_F(Instalacion, CancelarLaCarpetaVuelveALaEleccion) {
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Cancelar());
        // The second F_RED action is used only if cancelling leads back to the first question; the
        // LOCAL checked below comes from it.
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(false));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("LOCAL"));
}

TEST_F(Instalacion, CopiaFallidaNoDejaNadaYLaCarpetaSigueValiendo) {
    const QString strRed = dir.filePath(QStringLiteral("red"));
    // The lock database cannot be read at the first attempt: the working database, copied
    // already, is taken back, so the same folder is not refused at the second.
    const QString strApartado = strN + QStringLiteral(".apartado");
    // Moving the source away makes the copy fail for any user, the superuser included, which
    // removing its permissions would not.
    ASSERT_TRUE(QFile::rename(strN, strApartado));
    QStringList lstTrasFallo;
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strRed));
        // This action runs after the failed copy has been undone and before the second attempt,
        // the only moment when the folder can be seen in between. It lists the folder, puts the
        // lock database back and then answers as usual. Capturing by reference is fine because the
        // locals outlive booCompletarInstalacion.
        ventanas.Agregar(QStringLiteral("F_RED"), [&](QDialog& d) {
            lstTrasFallo = Ficheros(strRed);
            QFile::rename(strApartado, strN);
            Elegir(true)(d);
        });
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strRed));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    EXPECT_TRUE(lstTrasFallo.isEmpty()) << lstTrasFallo.join(u',').toStdString();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Copiar Archivo de Red"));
    // Only the end of the text is compared: the origin, and the destination with the file name
    // added to the folder. The wording before it is left free.
    EXPECT_TRUE(dialogos->cajas[0].strTexto.endsWith(U("\nOrigen: ") + strN + U("\nDestino: ") + strRed +
                                                     U("/PAZ83N05.MDB")))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_EQ(Ficheros(strRed),
              (QStringList{QStringLiteral("PAZ83N05.MDB"), QStringLiteral("PAZ83W05.MDB")}));
    EXPECT_TRUE(inst.booPrimerPuesto());
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("RED"));
}

TEST_F(Instalacion, CarpetaSinPermisoDeEscrituraNoDejaNada) {
    const QString strRed = dir.filePath(QStringLiteral("soloLectura"));
    ASSERT_TRUE(QDir().mkpath(strRed));
    QFile(strRed).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser too is refused the folder, as a clerk would be.
    ZJTest::PermisosComoUsuario permisos;
    // Without this check a folder that is writable after all would let the copy succeed, and the
    // test would fail further on for a misleading reason.
    ASSERT_FALSE(ZJTest::booSePuedeEscribirEn(strRed)) << "the folder must refuse writing";
    {
        GuionVentanas ventanas;
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(true));
        ventanas.Agregar(QStringLiteral("F_RUTA_BD"), Ruta(strRed));
        // A failed copy leads back to the first question, where the user can still settle for a
        // local installation.
        ventanas.Agregar(QStringLiteral("F_RED"), Elegir(false));
        EXPECT_TRUE(inst.booCompletarInstalacion());
    }
    QFile(strRed).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Copiar Archivo de Red"));
    EXPECT_TRUE(Ficheros(strRed).isEmpty());
    EXPECT_EQ(Ini("TipoInstalacion"), QStringLiteral("LOCAL"));
}

} // namespace
