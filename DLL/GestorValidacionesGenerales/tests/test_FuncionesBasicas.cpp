// The file, folder, INI and computer helpers of General.
#include "General.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using ZJ05_ZERARUVI40::General;

// The path is trimmed, its backslashes become slashes, and a slash is added only if the end lacks
// one. The conversion has to precede that test: "datos\" becomes "datos/", not "datos//". A blank
// path gives "/", which is the root folder, so callers must check for blanks themselves.
TEST(FuncionesBasicas, AddBackslashTrimsAndEndsInOneSeparator) {
    struct Caso {
        const char* ruta;
        const char* esperada;
    } casos[] = {
        {"/tmp/Datos", "/tmp/Datos/"},
        {"  /tmp/Datos  ", "/tmp/Datos/"},
        {"/tmp/Datos/", "/tmp/Datos/"},
        {"", "/"},
        {"   ", "/"},
        {"datos\\Sub", "datos/Sub/"},
        {"datos\\", "datos/"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(General::strAddBS(QString::fromUtf8(c.ruta)), QString::fromUtf8(c.esperada)) << c.ruta;
}

TEST(FuncionesBasicas, FileExistence) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFichero = dir.filePath(QStringLiteral("Uno.txt"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "x"));
    EXPECT_TRUE(General::booExisteFile(dir.path())); // a folder counts
    EXPECT_TRUE(General::booExisteFile(strFichero));
    // The copy is needed because replace changes the string in place and strFichero is const.
    EXPECT_TRUE(General::booExisteFile(QString(strFichero).replace(u'/', u'\\')));
    EXPECT_FALSE(General::booExisteFile(dir.filePath(QStringLiteral("uno.txt")))); // case matters here
    EXPECT_FALSE(General::booExisteFile(dir.filePath(QStringLiteral("Dos.txt"))));
    EXPECT_FALSE(General::booExisteFile(QStringLiteral("   ")));
    EXPECT_FALSE(General::booExisteFile(QString()));
}

TEST(FuncionesBasicas, ShortFileName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFalta = dir.filePath(QStringLiteral("no existe.txt"));
    // A path that does not exist comes back unchanged as text, so the result says nothing about
    // whether the file is there.
    const Plataforma::Variante varFalta = General::strGetShortFileName(strFalta);
    EXPECT_TRUE(varFalta.booEs(Plataforma::TipoVariante::Texto));
    EXPECT_EQ(varFalta.strValor(), strFalta);
    EXPECT_EQ(General::strGetShortFileName(dir.path()).strValor(), dir.path());
    // A blank path gives an empty value, which is not an empty text.
    EXPECT_TRUE(General::strGetShortFileName(QString()).booEsVacio());
    EXPECT_TRUE(General::strGetShortFileName(QStringLiteral("  ")).booEsVacio());
}

TEST(FuncionesBasicas, SystemFolders) {
    const QString strTemporal = General::strGetTempPath();
    // The temporary folder ends in a slash and a file name can be appended directly. The Windows
    // folder below has none, so a separator must be added first.
    EXPECT_TRUE(strTemporal.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(strTemporal).isDir());
    // The test harness points the Windows folder to a private folder.
    const QString strWindows = General::strGetWindowsDirectory();
    // cleanPath drops a trailing slash from the variable, so the comparison holds whichever way
    // the harness wrote it.
    EXPECT_EQ(strWindows, QDir::cleanPath(qEnvironmentVariable("QVS_WINDIR")));
    EXPECT_FALSE(strWindows.endsWith(u'/'));
    const QString strSistema = General::strGetSystemDirectory();
    EXPECT_TRUE(QFileInfo(strSistema).isDir());
    EXPECT_TRUE(strSistema.startsWith(strWindows + u'/'));
    char szNombre[256] = {};
    // One byte less than the zeroed buffer is offered, so the name stays terminated even if it is
    // cut.
    ASSERT_EQ(::gethostname(szNombre, sizeof szNombre - 1), 0);
    EXPECT_EQ(General::strGetComputerName(), QString::fromLocal8Bit(szNombre));
}

TEST(FuncionesBasicas, PauseBlocksForTheTimeGiven) {
    QElapsedTimer t;
    t.start();
    General::Parar(60);
    // The margin of 5 ms keeps rounding between the sleep and the whole milliseconds of elapsed()
    // from failing the test.
    EXPECT_GE(t.elapsed(), 55);
    t.restart();
    // As a 32-bit unsigned number -5 would be 4294967291 ms, about 49 days.
    General::Parar(-5);
    General::Parar(0);
    EXPECT_LT(t.elapsed(), 2000); // a negative time taken as unsigned would sleep for weeks
}

// Gives each test its own temporary folder and the path of an INI file in it. The file itself is
// not created, so a test starts without one, and the folder is removed with the fixture.
class FuncionesBasicasIni : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running with an unusable path.
        ASSERT_TRUE(m_dir.isValid());
        m_strIni = m_dir.filePath(QStringLiteral("PRUEBA.INI"));
    }
    QTemporaryDir m_dir;
    QString m_strIni;
};

TEST_F(FuncionesBasicasIni, WriteCreatesAndReadReturnsValueOrDefault) {
    EXPECT_EQ(
        General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")),
        QStringLiteral("def")); // no file
    // A result other than 0 means success. This first write creates the file and the section; the
    // next one adds its key to the same section.
    EXPECT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("Datos"), QStringLiteral("Año"),
                                             QStringLiteral("2005")),
              0);
    EXPECT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("Datos"), QStringLiteral("Nombre"),
                                             QStringLiteral("Peña")),
              0);
    // Lines end in CR LF and each ñ is the single byte F1, so the file is not written as UTF-8.
    // The literal is split after \xf1 because the "a" that follows is a hexadecimal digit and
    // would be taken into the escape.
    EXPECT_EQ(ZJTest::LeerBytes(m_strIni), QByteArray("[Datos]\r\nA\xf1o=2005\r\nNombre=Pe\xf1"
                                                      "a\r\n"));
    // Sections and keys without regard to case.
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("DATOS"), QStringLiteral("año"),
                                         QStringLiteral("x")),
              QStringLiteral("2005"));
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("Datos"), QStringLiteral("Falta"),
                                         QStringLiteral("por defecto")),
              QStringLiteral("por defecto"));
    // The key exists under [Datos], but the search stays within the section asked for, so the
    // default is returned.
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("Otra"), QStringLiteral("Año"),
                                         QStringLiteral("d")),
              QStringLiteral("d"));
    // A path written with backslashes reaches the same file.
    EXPECT_EQ(General::INI_strLeerString(QString(m_strIni).replace(u'/', u'\\'), QStringLiteral("Datos"),
                                         QStringLiteral("Nombre"), QString()),
              QStringLiteral("Peña"));
}

// An empty QString and a null one mean different things to the writer: QStringLiteral("") stores a
// key with no value, while QString() deletes the key. Callers must not swap them.
TEST_F(FuncionesBasicasIni, EmptyValueIsNotTheDefaultAndNullValueDeletes) {
    ASSERT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("Vacia"),
                                             QStringLiteral("")),
              0);
    ASSERT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("Otra"),
                                             QStringLiteral("1")),
              0);
    // The default differs from the stored value, so an empty result proves that the key was found.
    const QString strVacia = General::INI_strLeerString(m_strIni, QStringLiteral("S"),
                                                        QStringLiteral("Vacia"), QStringLiteral("def"));
    EXPECT_TRUE(strVacia.isEmpty());
    // A null value removes the key; the others stay.
    EXPECT_NE(
        General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("vacia"), QString()), 0);
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("Vacia"),
                                         QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("Otra"), QString()),
              QStringLiteral("1"));
    // A null key is refused, the section stays.
    EXPECT_EQ(General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QString(), QString()), 0);
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("Otra"), QString()),
              QStringLiteral("1"));
}

// Written as it stands, such a value would become more lines of the file: "2\r\nClave=3" would add
// a key and "2\r[Otra]" could open a section. A lone CR or LF is enough for the write to be
// refused.
TEST_F(FuncionesBasicasIni, LineBreaksInAValueAreRefused) {
    ASSERT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("K"),
                                             QStringLiteral("1")),
              0);
    // Taken before the refused writes, to show that they leave the file the same byte for byte and
    // the old value in place.
    const QByteArray bytAntes = ZJTest::LeerBytes(m_strIni);
    for (const QString& strValor :
         {QStringLiteral("2\r\nClave=3"), QStringLiteral("2\nClave=3"), QStringLiteral("2\r[Otra]")}) {
        EXPECT_EQ(
            General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("K"), strValor), 0);
        EXPECT_EQ(ZJTest::LeerBytes(m_strIni), bytAntes);
    }
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("Clave"),
                                         QStringLiteral("no")),
              QStringLiteral("no"));
}

TEST_F(FuncionesBasicasIni, LongValueComesBackWhole) {
    // 301 characters, with a different last one so that a cut at the end would show.
    const QString strLargo = QString(300, u'x') + u'y';
    ASSERT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("S"), QStringLiteral("K"), strLargo),
              0);
    EXPECT_EQ(General::INI_strLeerString(m_strIni, QStringLiteral("S"), QStringLiteral("K"), QString()),
              strLargo);
}

TEST_F(FuncionesBasicasIni, KeysOfASection) {
    ASSERT_TRUE(
        ZJTest::EscribirBytes(m_strIni, "[Uno]\r\nA=1\r\n; nota\r\nB=\r\n[Dos]\r\nC=3\r\n[uno]\r\nD=4\r\n"));
    // Starts with an old entry to show that the list is replaced, not extended.
    QStringList lst{QStringLiteral("viejo")};
    // The two blocks [Uno] and [uno] count as one section. The comment line is skipped and B
    // counts although its value is empty, which gives A, B and D.
    EXPECT_EQ(General::INI_intLeerSeccion(m_strIni, QStringLiteral("UNO"), lst), 3);
    EXPECT_EQ(lst, (QStringList{"A", "B", "D"}));
    EXPECT_EQ(General::INI_intLeerSeccion(m_strIni, QStringLiteral("Dos"), lst), 1);
    EXPECT_EQ(lst, QStringList{"C"});
    // With no keys the list still holds one empty element, so callers must go by the returned
    // count and not by the size of the list.
    EXPECT_EQ(General::INI_intLeerSeccion(m_strIni, QStringLiteral("Tres"), lst), 0);
    EXPECT_EQ(lst, QStringList{QString()});
    // A missing file gives the same result as a missing section.
    EXPECT_EQ(
        General::INI_intLeerSeccion(m_dir.filePath(QStringLiteral("FALTA.INI")), QStringLiteral("Uno"), lst),
        0);
    EXPECT_EQ(lst, QStringList{QString()});
}

TEST_F(FuncionesBasicasIni, ManyKeysAreListedWhole) {
    // The names alone add up to 4690 characters (10 of 6, 90 of 7 and 500 of 8), so a small fixed
    // buffer would cut the list. New keys go to the end of the section, which is why Clave599
    // comes last.
    for (int i = 0; i < 600; ++i)
        ASSERT_NE(General::INI_intEscribirString(m_strIni, QStringLiteral("S"),
                                                 QStringLiteral("Clave%1").arg(i), QString::number(i)),
                  0);
    QStringList lst;
    ASSERT_EQ(General::INI_intLeerSeccion(m_strIni, QStringLiteral("S"), lst), 600);
    EXPECT_EQ(lst.last(), QStringLiteral("Clave599"));
}

// Writing creates a missing file but not a missing folder: the call returns 0 and leaves nothing
// behind. A null path is refused in the same way.
TEST_F(FuncionesBasicasIni, FolderThatDoesNotExistFails) {
    const QString strIni = m_dir.filePath(QStringLiteral("falta/X.INI"));
    EXPECT_EQ(
        General::INI_intEscribirString(strIni, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1")),
        0);
    EXPECT_FALSE(QFileInfo::exists(strIni));
    EXPECT_EQ(General::INI_intEscribirString(QString(), QStringLiteral("S"), QStringLiteral("K"),
                                             QStringLiteral("1")),
              0);
}
