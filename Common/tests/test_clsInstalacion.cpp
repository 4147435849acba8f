/*
 * Checks the step that completes an installation by copying the files listed in an INI file, where
 * each numbered section names a source and its numbered destinations, and marks such as ($APPPATH)
 * stand for real folders. The fixture points the program and Windows folders at a temporary
 * directory; a test then writes its INI with Ini and runs Completar. The outcome is judged by the
 * returned value, the boxes recorded in dialogos and the files on disk. The folder settings belong
 * to the whole process, so TearDown resets them after each test.
 */
#include "clsInstalacion.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "Impresion.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program folder and a Windows folder of the test's own (with blanks), and the main INI file.
class Instalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        programa = tmp.path() + u"/Programa ZJ"_qs;
        windows = tmp.path() + u"/Mi Windows"_qs;
        ASSERT_TRUE(QDir().mkpath(programa + u"/Sistema"_qs));
        ASSERT_TRUE(QDir().mkpath(windows));
        // Read before the next line replaces it, so that TearDown can put it back.
        anteriorWindows = qEnvironmentVariable("QVS_WINDIR");
        qputenv("QVS_WINDIR", windows.toUtf8());
        Plataforma::FijarCarpetaPrograma(programa);
        // Asked for only after both folders are set, so that the system folder falls inside the
        // test's own Windows folder.
        sistema = Plataforma::strCarpetaSistema();
        ASSERT_FALSE(sistema.isEmpty());
        ASSERT_TRUE(ZJTest::EscribirBytes(programa + u"/Sistema/Lib Uno.dat"_qs, "uno\r\n"));
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        ASSERT_TRUE(ZJTest::EscribirBytes(programa + u"/Sistema/Dos.bin"_qs, QByteArray("\x00\x01\xff", 3)));
        // The owner's execute bit is set so that a test can see whether a copy keeps it.
        ASSERT_TRUE(QFile::setPermissions(programa + u"/Sistema/Dos.bin"_qs, QFileDevice::ReadOwner |
                                                                                 QFileDevice::WriteOwner |
                                                                                 QFileDevice::ExeOwner));
    }
    void TearDown() override {
        Plataforma::FijarCarpetaPrograma(QString());
        qputenv("QVS_WINDIR", anteriorWindows.toUtf8());
    }
    void Ini(const QByteArray& contenido) {
        ASSERT_TRUE(ZJTest::EscribirBytes(programa + u"/PAZ83_2005.INI"_qs, contenido));
    }
    bool Completar() { return inst.booCompletarInstalacion(programa, u"PAZ83_2005.INI"_qs); }

    QTemporaryDir tmp;
    QString programa, windows, sistema, anteriorWindows;
    // Boxes pile up here for the whole test, so a test that runs Completar more than once clears
    // cajas in between.
    Plataforma::GuionDialogosActivo dialogos;
    clsInstalacion inst;
};

} // namespace

// The function answers in two ways: it returns the real path and rewrites the caller's variable,
// trimmed and in capitals. Marks are recognised in any case and backslashes become slashes. A file
// that is not on disk keeps the case it was written in, as with Nuevo.dll. Blanks after a mark
// stay in the variable but not in the result.
TEST_F(Instalacion, ResolverFichero) {
    struct Caso {
        QString ruta;
        QString mayusculas; // what the caller's variable holds afterwards
        QString resultado;
    };
    const Caso casos[] = {
        {u"($APPPATH)\\Sistema\\Lib Uno.dat"_qs, u"($APPPATH)\\SISTEMA\\LIB UNO.DAT"_qs,
         programa + u"/Sistema/Lib Uno.dat"_qs},
        // Written in capitals, found as it is on disk.
        {u"   ($apppath)\\SISTEMA\\lib uno.DAT "_qs, u"($APPPATH)\\SISTEMA\\LIB UNO.DAT"_qs,
         programa + u"/Sistema/Lib Uno.dat"_qs},
        {u"($SysPath)\\Nuevo.dll"_qs, u"($SYSPATH)\\NUEVO.DLL"_qs, sistema + u"/Nuevo.dll"_qs},
        {u"($WINPATH)  Nuevo.ini"_qs, u"($WINPATH)  NUEVO.INI"_qs, windows + u"/Nuevo.ini"_qs},
        {u" /opt/Otro/X.dat "_qs, u"/OPT/OTRO/X.DAT"_qs, u"/opt/Otro/X.dat"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        // A copy, since the call changes its argument and the table is constant.
        QString ruta = c.ruta;
        EXPECT_EQ(inst.strResolverFichero(ruta), c.resultado);
        EXPECT_EQ(ruta, c.mayusculas);
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Instalacion, CopiaLoQueFaltaYRespetaLoQueHay) {
    // The content differs from the source's "uno", so overwriting a file that is already there
    // would show.
    ASSERT_TRUE(ZJTest::EscribirBytes(windows + u"/Lib Uno.dat"_qs, "ya estaba"));
    // The destinations are read in order up to the first empty one: NombreDestino3 ends the list,
    // so NombreDestino4 must not be copied.
    Ini("[Configuracion]\r\nArchivosInstalacion=2\r\n"
        "[ArchivosInstalacion1]\r\n"
        "NombreOrigen=  ($apppath)\\SISTEMA\\LIB UNO.DAT\r\n"
        "NombreDestino1=($SYSPATH)\\Lib Uno.dat\r\n"
        "NombreDestino2=($WINPATH)\\Lib Uno.dat\r\n"
        "NombreDestino3=\r\n"
        "NombreDestino4=($APPPATH)\\No Debe.dat\r\n"
        "[ArchivosInstalacion2]\r\n"
        "NombreOrigen=($APPPATH)\\Sistema\\Dos.bin\r\n"
        "NombreDestino1=   ($AppPath)\\Dos.bin\r\n");
    EXPECT_TRUE(Completar());
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_EQ(ZJTest::LeerBytes(sistema + u"/Lib Uno.dat"_qs), QByteArray("uno\r\n"));
    EXPECT_EQ(ZJTest::LeerBytes(windows + u"/Lib Uno.dat"_qs), QByteArray("ya estaba"));
    EXPECT_FALSE(QFile::exists(programa + u"/No Debe.dat"_qs));
    EXPECT_EQ(ZJTest::LeerBytes(programa + u"/Dos.bin"_qs), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(QFileInfo(programa + u"/Dos.bin"_qs).isExecutable());
    // No temporary copy left anywhere.
    EXPECT_EQ(QDir(programa).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"Dos.bin"_qs, u"PAZ83_2005.INI"_qs}));
    // Hidden files are listed too, so a leftover with a leading dot in its name would be noticed.
    EXPECT_EQ(QDir(sistema).entryList(QDir::Files | QDir::Hidden), QStringList{u"Lib Uno.dat"_qs});
}

TEST_F(Instalacion, CuentaDeEntradas) {
    struct Caso {
        QByteArray cuenta;
        bool resultado;
        bool copiado;
    };
    // Halves go to the even number, so "1.5" counts as 2 and "0.5" as 0. With 2, the second entry
    // has no section in the INI, and it passes without a box. Zero or negative counts are no
    // error; text or a count above 32767 is.
    const Caso casos[] = {
        {"", true, false}, // key missing: nothing to do
        {"0", true, false},    {"-3", true, false},     {"1", true, true},
        {"1.5", true, true},  // a count with decimals rounds as the conversion does (to 2)
        {"0.5", true, false}, // ... halves to even
        {"uno", false, false}, {"40000", false, false}, // does not fit 16 bits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta.toStdString());
        // An existing destination is left alone, so a copy from the case before would make this
        // one look copied.
        QFile::remove(sistema + u"/Lib Uno.dat"_qs);
        dialogos->cajas.clear();
        // For the empty case the whole [Configuracion] section is left out, not just its key.
        Ini((c.cuenta.isEmpty() ? QByteArray()
                                : "[Configuracion]\r\nArchivosInstalacion=" + c.cuenta + "\r\n") +
            "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Sistema\\Lib Uno.dat\r\n"
            "NombreDestino1=($SYSPATH)\\Lib Uno.dat\r\n");
        EXPECT_EQ(Completar(), c.resultado);
        EXPECT_EQ(QFile::exists(sistema + u"/Lib Uno.dat"_qs), c.copiado);
        EXPECT_EQ(dialogos->cajas.size(), c.resultado ? 0u : 1u);
        if (!c.resultado) {
            EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Completar Instalación"));
        }
    }
}

TEST_F(Instalacion, UnOrigenQueFaltaSeDice) {
    // The first entry has two destinations for one absent source, which shows that the notice is
    // given per entry and not per destination.
    Ini("[Configuracion]\r\nArchivosInstalacion=2\r\n"
        "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Sistema\\No Hay.dat\r\n"
        "NombreDestino1=($SYSPATH)\\No Hay.dat\r\nNombreDestino2=($WINPATH)\\No Hay.dat\r\n"
        "[ArchivosInstalacion2]\r\nNombreOrigen=($APPPATH)\\Sistema\\Lib Uno.dat\r\n"
        "NombreDestino1=($SYSPATH)\\Lib Uno.dat\r\n");
    EXPECT_TRUE(Completar()) << "a missing source is said, and the start goes on";
    ASSERT_EQ(dialogos->cajas.size(), 1u); // once for the entry
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Completar Instalación"));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"No Hay.dat"_qs))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_FALSE(QFile::exists(sistema + u"/No Hay.dat"_qs));
    // The next entry still ran.
    EXPECT_TRUE(QFile::exists(sistema + u"/Lib Uno.dat"_qs));

    // Once every destination is there the source is not needed.
    ASSERT_TRUE(ZJTest::EscribirBytes(sistema + u"/No Hay.dat"_qs, "x"));
    ASSERT_TRUE(ZJTest::EscribirBytes(windows + u"/No Hay.dat"_qs, "x"));
    dialogos->cajas.clear();
    EXPECT_TRUE(Completar());
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A destination must be a file inside one of the folders that the marks stand for. The first six
// are refused with a box each and make the result false, but do not stop the seventh from being
// copied.
TEST_F(Instalacion, NingunDestinoSaleDeSusCarpetas) {
    QTemporaryDir fuera;
    // The link lies inside the program folder but leads out of it, so the path's text alone does
    // not show where the file would land.
    ASSERT_TRUE(QFile::link(fuera.path(), programa + u"/Enlace"_qs));
    // Destinations 1 to 3 all lead to Fuera.dat in the temporary directory, above both folders:
    // the second undoes "sub", then climbs from the system folder through the Windows folder. The
    // fourth has no base folder, the fifth goes through the link and the sixth names a folder
    // without a file.
    Ini("[Configuracion]\r\nArchivosInstalacion=1\r\n"
        "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Sistema\\Lib Uno.dat\r\n"
        "NombreDestino1=($APPPATH)\\..\\Fuera.dat\r\n"
        "NombreDestino2=($SYSPATH)\\sub\\..\\..\\..\\Fuera.dat\r\n"
        "NombreDestino3=" +
        tmp.path().toUtf8() +
        "/Fuera.dat\r\n"
        "NombreDestino4=Relativo.dat\r\n"
        "NombreDestino5=($APPPATH)\\Enlace\\Fuera.dat\r\n"
        "NombreDestino6=($WINPATH)\r\n"
        "NombreDestino7=($WINPATH)\\Bien.dat\r\n");
    EXPECT_FALSE(Completar());
    EXPECT_EQ(dialogos->cajas.size(), 6u);
    for (const auto& caja : dialogos->cajas)
        EXPECT_TRUE(caja.strTexto.contains(u"no se copia"_qs)) << caja.strTexto.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.path() + u"/Fuera.dat"_qs));
    EXPECT_FALSE(QFile::exists(fuera.path() + u"/Fuera.dat"_qs));
    EXPECT_FALSE(QFile::exists(u"Relativo.dat"_qs));
    EXPECT_TRUE(QFile::exists(windows + u"/Bien.dat"_qs));
}

TEST_F(Instalacion, UnaCopiaImposibleSeDiceYNoDejaRastro) {
    Ini("[Configuracion]\r\nArchivosInstalacion=1\r\n"
        "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Sistema\\Lib Uno.dat\r\n"
        "NombreDestino1=($WINPATH)\\No Existe\\Lib Uno.dat\r\n"
        "NombreDestino2=($SYSPATH)\\Lib Uno.dat\r\n");
    // A failed copy makes the result false, whereas an absent source leaves it true; in both cases
    // the remaining work is still done.
    EXPECT_FALSE(Completar());
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"No Existe"_qs))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(QFile::exists(sistema + u"/Lib Uno.dat"_qs));
    // Only the system folder remains: the copy neither created "No Existe" nor left a partial
    // file.
    EXPECT_EQ(QDir(windows).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"system"_qs});
}

// A copy may be a database of the user's (the working database from its template): it is the
// user's alone whatever mode its source has, the owner's execute bit kept for a program.
TEST_F(Instalacion, LasCopiasSonSoloDelUsuario) {
    struct Caso {
        const char* nombre;
        QFileDevice::Permissions origen;
        mode_t copia;
    };
    // Starts from a source that group and others may read, so a copy that simply took over its
    // mode would not be 0600.
    const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const Caso casos[] = {
        {"Plantilla.mdb", todos, 0600},
        {"Comun.mdb", todos | QFileDevice::WriteGroup | QFileDevice::WriteOther, 0600},
        {"Programa.bin", todos | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup, 0700},
    };
    // The count has to match the number of cases, since it decides how many sections are read.
    QByteArray ini = "[Configuracion]\r\nArchivosInstalacion=3\r\n";
    int i = 0;
    for (const Caso& c : casos) {
        const QString strOrigen = programa + u"/Sistema/"_qs + QString::fromLatin1(c.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strOrigen, "contenido"));
        ASSERT_TRUE(QFile::setPermissions(strOrigen, c.origen));
        // The increment comes first because the sections are numbered from 1.
        ini += "[ArchivosInstalacion" + QByteArray::number(++i) + "]\r\nNombreOrigen=($APPPATH)\\Sistema\\" +
               c.nombre + "\r\nNombreDestino1=($APPPATH)\\" + c.nombre + "\r\n";
    }
    Ini(ini);
    EXPECT_TRUE(Completar());
    EXPECT_TRUE(dialogos->cajas.empty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(programa + u'/' + QString::fromLatin1(c.nombre)).constData(), &st),
                  0);
        // The mask removes the file type and keeps the permission and special bits. Programa.bin
        // is expected as 0700: the owner's execute bit stays and the group's goes.
        EXPECT_EQ(st.st_mode & 07777, c.copia);
    }
}
