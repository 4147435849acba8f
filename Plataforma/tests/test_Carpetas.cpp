/*
 * Exercises the folder, temporary-file and path functions against the real file system, mostly
 * inside a QTemporaryDir that deletes itself. The functions read the environment, the umask and
 * the current folder, which belong to the whole process, so tests that change them put the old
 * value back. Two tests fill a folder with tens of thousands of files, using the function that
 * builds a temporary name from a number to know beforehand which names are taken. The last group
 * runs on a fixture tree whose names differ only in case from the paths asked for.
 */
#include "Carpetas.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plataforma;

namespace {

// The mask keeps the setuid, setgid and sticky bits as well as the nine permission bits. A failed
// stat gives 0, which cannot equal the expected 0600, so a missing file shows up as a failed
// comparison.
mode_t ModoDe(const QString& strRuta) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Sets an environment variable for one test and puts the old value back.
class VariableTemporal {
public:
    // The initialisers save the old state before the body changes it. With booQuitar the variable
    // is removed and bytValor is ignored, because a variable that is set but empty is not the same
    // as an absent one.
    VariableTemporal(const char* szNombre, const QByteArray& bytValor, bool booQuitar = false)
        : m_szNombre(szNombre), m_booHabia(qEnvironmentVariableIsSet(szNombre)),
          m_bytAntes(qgetenv(szNombre)) {
        if (booQuitar)
            qunsetenv(szNombre);
        else
            qputenv(szNombre, bytValor);
    }
    ~VariableTemporal() {
        if (m_booHabia)
            qputenv(m_szNombre, m_bytAntes);
        else
            qunsetenv(m_szNombre);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_szNombre;
    // qgetenv gives an empty array both for an unset variable and for an empty one, so this flag
    // is what lets the destructor choose between unsetting and restoring.
    bool m_booHabia;
    QByteArray m_bytAntes;
};

// Needs QVS_WINDIR set to a usable folder in the environment of the test run, since the first
// checks use the value found there.
TEST(Carpetas, CarpetaWindowsDeLaVariable) {
    const QString strWindows = strCarpetaWindows();
    ASSERT_FALSE(strWindows.isEmpty());
    EXPECT_EQ(strWindows, QDir::cleanPath(qEnvironmentVariable("QVS_WINDIR")));
    EXPECT_FALSE(strWindows.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(strWindows).isDir());

    QTemporaryDir dir;
    // Neither "Win Dir" nor "sub" exists yet, so both levels have to be made, and the space has to
    // survive.
    const QString strNueva = dir.filePath(QStringLiteral("Win Dir/sub"));
    {
        VariableTemporal v("QVS_WINDIR", (strNueva + u'/').toUtf8());
        EXPECT_EQ(strCarpetaWindows(), strNueva); // created on demand, no final "/"
        EXPECT_TRUE(QFileInfo(strNueva).isDir());
        const QString strSistema = strCarpetaSistema();
        EXPECT_EQ(strSistema, strNueva + QStringLiteral("/system"));
        EXPECT_TRUE(QFileInfo(strSistema).isDir());
    }
    {
        // A Windows folder that cannot be created (its parent is a file) gives the empty text.
        ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath(QStringLiteral("fichero")), "x"));
        // A regular file as parent makes the creation fail for every user, root included, which a
        // folder without write permission would not.
        VariableTemporal v("QVS_WINDIR", dir.filePath(QStringLiteral("fichero/win")).toUtf8());
        EXPECT_EQ(strCarpetaWindows(), QString());
        EXPECT_EQ(strCarpetaSistema(), QString());
    }
}

// With QVS_WINDIR absent the folder falls under the home folder. XDG_CONFIG_HOME is removed too,
// so that the expected path depends on HOME alone.
TEST(Carpetas, CarpetaWindowsSinVariable) {
    QTemporaryDir dir;
    VariableTemporal vWin("QVS_WINDIR", {}, true);
    VariableTemporal vHome("HOME", dir.path().toUtf8());
    VariableTemporal vXdg("XDG_CONFIG_HOME", {}, true);
    const QString strEsperada = dir.path() + QStringLiteral("/.config/QVS");
    EXPECT_EQ(strCarpetaWindows(), strEsperada);
    EXPECT_TRUE(QFileInfo(strEsperada).isDir());
}

TEST(Carpetas, CarpetaTemporalConBarraFinal) {
    EXPECT_EQ(strCarpetaTemporal(), QDir::tempPath() + u'/');
    QTemporaryDir dir;
    // The function has already been called once with the old value, so the next check also shows
    // that TMPDIR is read again and not remembered.
    VariableTemporal v("TMPDIR", dir.path().toUtf8());
    EXPECT_EQ(strCarpetaTemporal(), dir.path() + u'/');
}

TEST(Carpetas, CarpetaDelPrograma) {
    EXPECT_EQ(strCarpetaPrograma(), QCoreApplication::applicationDirPath());
    FijarCarpetaPrograma(QStringLiteral("/opt/Mi Programa/"));
    EXPECT_EQ(strCarpetaPrograma(), QStringLiteral("/opt/Mi Programa"));
    // An empty text cancels the fixed folder. Without this call the setting would stay for the
    // tests that run later in the same process.
    FijarCarpetaPrograma({});
    EXPECT_EQ(strCarpetaPrograma(), QCoreApplication::applicationDirPath());
}

TEST(Carpetas, FicherosTemporalesUnicosYPrivados) {
    QTemporaryDir dir;
    const mode_t modoAntes = ::umask(0); // a permissive umask must not widen the mode
    QSet<QString> setNombres;
    // The prefix passed below is "QVSX" but only its first three letters may appear, followed by
    // four capital hexadecimal digits.
    const QRegularExpression re(QStringLiteral("^QVS[0-9A-F]{4}\\.tmp$"));
    // The files are left in place, so each call has to find a name that the earlier ones have not
    // used.
    for (int i = 0; i < 300; ++i) {
        QString strRuta;
        ASSERT_TRUE(booCrearFicheroTemporal(dir.path(), QStringLiteral("QVSX"), strRuta));
        const QFileInfo fi(strRuta);
        EXPECT_EQ(fi.absolutePath(), dir.path());
        EXPECT_TRUE(re.match(fi.fileName()).hasMatch()) << fi.fileName().toStdString();
        EXPECT_TRUE(fi.isFile());
        EXPECT_EQ(fi.size(), 0);
        EXPECT_EQ(ModoDe(strRuta), mode_t(0600));
        EXPECT_FALSE(setNombres.contains(strRuta));
        setNombres.insert(strRuta);
    }
    ::umask(modoAntes);
    // The folder given with a final "/" gives the same kind of path.
    QString strRuta;
    ASSERT_TRUE(booCrearFicheroTemporal(dir.path() + u'/', QStringLiteral("QVD"), strRuta));
    EXPECT_EQ(QFileInfo(strRuta).absolutePath(), dir.path());
    EXPECT_FALSE(strRuta.contains(QStringLiteral("//")));
    // A missing folder gives no name.
    EXPECT_FALSE(booCrearFicheroTemporal(dir.filePath(QStringLiteral("no")), QStringLiteral("QVS"), strRuta));
    // strRuta still held the path from the successful call above, so this proves that a failure
    // clears it.
    EXPECT_TRUE(strRuta.isEmpty());
}

// Every name of the prefix taken: the call fails and no existing file is touched; one name freed:
// exactly that one is returned.
TEST(Carpetas, FicherosTemporalesNoPisanNada) {
    QTemporaryDir dir;
    // Number 0 is left free on purpose: the call below must still fail, which shows that the name
    // ending in 0000 is not handed out.
    for (unsigned int n = 1; n <= 0xFFFFu; ++n) {
        const QByteArray bytNombre =
            QFile::encodeName(strNombreFicheroTemporal(dir.path(), QStringLiteral("QVP"), n));
        // O_EXCL refuses a name that exists, so this loop also proves that the 65,535 numbers give
        // different names.
        const int fd = ::open(bytNombre.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        // The single byte marks the file: truncating or replacing it would show later as a missing
        // "x".
        ASSERT_EQ(::write(fd, "x", 1), 1);
        ::close(fd);
    }
    QString strRuta = QStringLiteral("basura");
    EXPECT_FALSE(booCrearFicheroTemporal(dir.path(), QStringLiteral("QVP"), strRuta));
    EXPECT_TRUE(strRuta.isEmpty());
    const QString strLibre = strNombreFicheroTemporal(dir.path(), QStringLiteral("QVP"), 0x8000);
    ASSERT_TRUE(QFile::remove(strLibre));
    ASSERT_TRUE(booCrearFicheroTemporal(dir.path(), QStringLiteral("QVP"), strRuta));
    EXPECT_EQ(strRuta, strLibre);
    EXPECT_EQ(QFileInfo(strRuta).size(), 0);
    // Both ends of the range and the two neighbours of the freed number 0x8000 must still hold
    // their mark.
    for (unsigned int n : {1u, 0x7FFFu, 0x8001u, 0xFFFFu})
        EXPECT_EQ(ZJTest::LeerBytes(strNombreFicheroTemporal(dir.path(), QStringLiteral("QVP"), n)),
                  QByteArray("x"));
}

// Names taken in one long run (as a program numbering its files in order leaves them) cost a new
// name no more than a few tries: half the names taken, a thousand new ones cost at most twenty
// times what they cost in an empty folder, measured in the same test.
TEST(Carpetas, FicherosTemporalesSinCosteCuadraticoConNombresOcupados) {
    // Gives the best time of three rounds of a thousand creations, which filters out pauses of the
    // machine, or -1 if a creation fails; the ASSERT_GT checks below turn that into a test
    // failure.
    const auto lngNanosegundos = [](const QString& strCarpeta) {
        qint64 lngMejor = std::numeric_limits<qint64>::max();
        for (int vez = 0; vez < 3; ++vez) {
            QStringList lstNuevos;
            QElapsedTimer reloj;
            reloj.start();
            for (int i = 0; i < 1000; ++i) {
                QString strRuta;
                if (!booCrearFicheroTemporal(strCarpeta, QStringLiteral("QVS"), strRuta)) return qint64(-1);
                lstNuevos << strRuta;
            }
            // The clock is read before the new files are deleted, so only creation is timed.
            // Deleting them gives each round the same starting folder.
            lngMejor = std::min(lngMejor, std::max<qint64>(reloj.nsecsElapsed(), 1000));
            for (const QString& f : lstNuevos)
                QFile::remove(f);
        }
        return lngMejor;
    };
    QTemporaryDir vacia, llena;
    // Takes 1 to 0x8000, 32,768 names in a row. A search that started inside the run and advanced
    // one by one would pass about 16,000 taken names on average, while independent random numbers
    // would need about two tries.
    for (unsigned int n = 1; n <= 0x8000u; ++n) {
        const int fd = ::open(
            QFile::encodeName(strNombreFicheroTemporal(llena.path(), QStringLiteral("QVS"), n)).constData(),
            O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const qint64 lngVacia = lngNanosegundos(vacia.path());
    const qint64 lngLlena = lngNanosegundos(llena.path());
    ASSERT_GT(lngVacia, 0);
    ASSERT_GT(lngLlena, 0);
    EXPECT_LE(lngLlena, 20 * lngVacia)
        << "empty folder " << lngVacia / 1e6 << " ms, half full " << lngLlena / 1e6 << " ms";
    EXPECT_EQ(QDir(llena.path()).entryList(QDir::Files).size(), 0x8000); // none of the taken names touched
}

// The number is written with its low 16 bits in four digits: 0x12345 gives 2345 and 7 gives 0007.
// A long prefix is cut to three letters and a short one is not padded.
TEST(Carpetas, NombreTemporalConNumero) {
    EXPECT_EQ(strNombreFicheroTemporal(QStringLiteral("/tmp/a"), QStringLiteral("QVS"), 0x1a2b),
              QStringLiteral("/tmp/a/QVS1A2B.tmp"));
    EXPECT_EQ(strNombreFicheroTemporal(QStringLiteral("/tmp/a/"), QStringLiteral("QVSXYZ"), 0x12345),
              QStringLiteral("/tmp/a/QVS2345.tmp"));
    EXPECT_EQ(strNombreFicheroTemporal(QStringLiteral("/t"), QStringLiteral("ab"), 7),
              QStringLiteral("/t/ab0007.tmp"));
    // The function only composes text; asking for the name must not create the file.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/a/QVS1A2B.tmp")));
}

TEST(Carpetas, RutasNativas) {
    struct Caso {
        const char16_t* szEntrada;
        const char16_t* szDatos;
        const char16_t* szPrograma;
    };
    // Backslashes become "/" for both functions; the program form also drops a final ".exe" in any
    // case. It stays in "DIR.EXE\prog", where it belongs to the folder, and in "x\.exe", where
    // nothing would be left of the name.
    const Caso casos[] = {
        {u"C:\\A\\B.TXT", u"C:/A/B.TXT", u"C:/A/B.TXT"},
        {u"\\\\srv\\share\\x", u"//srv/share/x", u"//srv/share/x"},
        {u"/home/x/PAZ83W05.MDB", u"/home/x/PAZ83W05.MDB", u"/home/x/PAZ83W05.MDB"},
        {u"MODIMP\\ZJMZ8305.EXE", u"MODIMP/ZJMZ8305.EXE", u"MODIMP/ZJMZ8305"},
        {u"/opt/p/KDV.exe", u"/opt/p/KDV.exe", u"/opt/p/KDV"},
        {u"Informe.Exe", u"Informe.Exe", u"Informe"},
        {u"A.EXE.TXT", u"A.EXE.TXT", u"A.EXE.TXT"},
        {u"DIR.EXE\\prog", u"DIR.EXE/prog", u"DIR.EXE/prog"},
        {u"x\\.exe", u"x/.exe", u"x/.exe"},
        {u"Mis Datos\\Año 2005\\", u"Mis Datos/Año 2005/", u"Mis Datos/Año 2005/"},
        {u"", u"", u""},
    };
    for (const Caso& c : casos) {
        const QString strEntrada = QString::fromUtf16(c.szEntrada);
        EXPECT_EQ(strRutaNativa(strEntrada), QString::fromUtf16(c.szDatos)) << strEntrada.toStdString();
        EXPECT_EQ(strRutaPrograma(strEntrada), QString::fromUtf16(c.szPrograma)) << strEntrada.toStdString();
    }
}

// An existing path comes back unchanged, even with a name too long for the 8.3 form; a missing or
// empty one gives the empty text.
TEST(Carpetas, RutaCortaEsLaRutaMisma) {
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("Un Nombre Largo.Texto"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "x"));
    EXPECT_EQ(strRutaCorta(strFichero), strFichero);
    EXPECT_EQ(strRutaCorta(dir.path()), dir.path());
    EXPECT_EQ(strRutaCorta(dir.filePath(QStringLiteral("no existe"))), QString());
    EXPECT_EQ(strRutaCorta(QString()), QString());
}

// Needs a file system that distinguishes case: "doble.txt" and "DOBLE.TXT" must be two files for
// the ambiguous case to exist.
class MayusculasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8("Mis Datos/Año 2005")));
        ASSERT_TRUE(
            ZJTest::EscribirBytes(dir.filePath(QString::fromUtf8("Mis Datos/Año 2005/PAZ83W05.MDB")), "x"));
        ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath(QStringLiteral("Mis Datos/doble.txt")), "1"));
        ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath(QStringLiteral("Mis Datos/DOBLE.TXT")), "2"));
    }
    // Joins the texts without cleaning them, so that a double or final "/" reaches the function
    // under test.
    QString R(const char* sz) const { return dir.path() + u'/' + QString::fromUtf8(sz); }
    QTemporaryDir dir;
};

TEST_F(MayusculasTest, ResuelveCadaComponente) {
    struct Caso {
        const char* szPedido;
        const char* szReal;
        bool booExiste;
    };
    const Caso casos[] = {
        {"Mis Datos/Año 2005/PAZ83W05.MDB", "Mis Datos/Año 2005/PAZ83W05.MDB", true}, // as written
        {"mis datos/AÑO 2005/paz83w05.mdb", "Mis Datos/Año 2005/PAZ83W05.MDB", true},
        {"MIS DATOS//año 2005/Paz83W05.Mdb", "Mis Datos//Año 2005/PAZ83W05.MDB", true}, // separators kept
        {"mis datos/año 2005/", "Mis Datos/Año 2005/", true},
        {"mis datos/nuevo.ini", "Mis Datos/nuevo.ini", false},     // folder resolved, new name kept
        {"mis datos/no/AÑO 2005", "Mis Datos/no/AÑO 2005", false}, // the rest stays as written
        {"mis datos/Doble.Txt", "Mis Datos/Doble.Txt", false},     // two matches: none taken
        {"mis datos/doble.txt", "Mis Datos/doble.txt", true},      // the exact one exists
        {"mis datos/año 2005/paz83w05.mdb/x", "Mis Datos/Año 2005/PAZ83W05.MDB/x", false},
        {"MisDatos", "MisDatos", false},
    };
    for (const Caso& c : casos) {
        QString strReal;
        // The result tells whether the whole path exists, but strReal is filled either way with as
        // much as could be resolved.
        EXPECT_EQ(booResolverMayusculas(R(c.szPedido), strReal), c.booExiste) << c.szPedido;
        EXPECT_EQ(strReal, R(c.szReal)) << c.szPedido;
        EXPECT_EQ(strResolverMayusculas(R(c.szPedido)), R(c.szReal)) << c.szPedido;
    }
    EXPECT_EQ(ZJTest::LeerBytes(strResolverMayusculas(R("mis datos/año 2005/paz83w05.mdb"))),
              QByteArray("x"));
}

TEST_F(MayusculasTest, RutaRelativa) {
    const QString strAntes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(strResolverMayusculas(QString::fromUtf8("MIS DATOS/año 2005")),
              QString::fromUtf8("Mis Datos/Año 2005"));
    // The "." and ".." components are kept as written, and a relative path stays relative; only
    // the real names change case.
    EXPECT_EQ(strResolverMayusculas(QString::fromUtf8("./mis datos/../MIS DATOS/año 2005")),
              QString::fromUtf8("./Mis Datos/../Mis Datos/Año 2005"));
    // Done before the fixture deletes its folder, so that later tests do not run from a folder
    // that is gone.
    QDir::setCurrent(strAntes);
    EXPECT_EQ(strResolverMayusculas(QString()), QString());
}

} // namespace
