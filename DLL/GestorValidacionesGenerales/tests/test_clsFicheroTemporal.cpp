// Temporary files with a unique name.
#include "clsFicheroTemporal.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

using ZJ05_ZERARUVI40::clsFicheroTemporal;

namespace {
// Checks how clsFicheroTemporal creates, empties and deletes temporary files, looking at the
// results on disk. The object remembers one folder, the first it is given through strCrear, and
// one current file. A further strCrear replaces the current file without deleting the earlier one,
// booReCrear empties it or makes it again, and Borrar deletes it; destroying the object leaves it
// in place. Modo reads a file's permission bits for the tests that demand a private file.
mode_t Modo(const QString& strRuta) {
    struct stat st = {};
    // A failed stat gives 0, which differs from the 0600 the tests expect, so a missing file fails
    // the check.
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return 0;
    // The mask keeps the nine permission bits and drops the file type held in the same field.
    return st.st_mode & 0777;
}
} // namespace

class FicheroTemporal : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // A new folder for each test, removed with its content at the end, so files left by the object
    // need no cleaning up.
    QTemporaryDir m_dir;
};

TEST_F(FicheroTemporal, EachCallCreatesANewEmptyPrivateFile) {
    clsFicheroTemporal tmp;
    EXPECT_FALSE(tmp.booCreado());
    const QString strPrimero = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"), int16_t(0));
    // The empty folder argument falls back on the folder kept from the first call, as the path
    // check in the loop confirms.
    const QString strSegundo = tmp.strCrear(QString(), QStringLiteral("QVS"), int16_t(0));
    ASSERT_FALSE(strPrimero.isEmpty());
    ASSERT_FALSE(strSegundo.isEmpty());
    EXPECT_NE(strPrimero, strSegundo);
    for (const QString& str : {strPrimero, strSegundo}) {
        const QFileInfo fi(str);
        EXPECT_TRUE(fi.isFile()) << str.toStdString();
        EXPECT_EQ(fi.size(), 0);
        EXPECT_EQ(fi.absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
        EXPECT_TRUE(fi.fileName().startsWith(QLatin1String("QVS"))) << str.toStdString();
        EXPECT_EQ(Modo(str), mode_t(0600));
    }
    EXPECT_TRUE(tmp.booCreado());
    // Only the latest name is remembered; strPrimero stays on disk but is no longer the current
    // file.
    EXPECT_EQ(tmp.strNF_Temporal(), strSegundo);
}

TEST_F(FicheroTemporal, NamesNeverRepeatInAFolder) {
    clsFicheroTemporal tmp;
    QSet<QString> nombres;
    for (int i = 0; i < 500; ++i) {
        const QString str = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"));
        ASSERT_FALSE(str.isEmpty());
        nombres.insert(str);
    }
    // The set reveals a repeated name, and the folder listing below confirms that 500 separate
    // files really exist.
    EXPECT_EQ(nombres.size(), 500);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 500);
}

TEST_F(FicheroTemporal, ThePrefixIsCutToThreeCharacters) {
    clsFicheroTemporal tmp;
    const QString str = tmp.strCrear(m_dir.path(), QStringLiteral("QVDXYZ"));
    EXPECT_TRUE(QFileInfo(str).fileName().startsWith(QLatin1String("QVD")));
    EXPECT_FALSE(QFileInfo(str).fileName().startsWith(QLatin1String("QVDX")));
}

TEST_F(FicheroTemporal, TheFirstFolderIsKept) {
    QTemporaryDir dirOtra;
    clsFicheroTemporal tmp;
    const QString strPrimero = tmp.strCrear(m_dir.path());
    // The second folder exists and could be used, yet it is ignored because the object already has
    // one.
    const QString strSegundo = tmp.strCrear(dirOtra.path());
    EXPECT_EQ(QFileInfo(strPrimero).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(strSegundo).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
    EXPECT_EQ(tmp.strPath(), m_dir.path());
}

TEST_F(FicheroTemporal, DefaultPrefixAndDefaultFolder) {
    clsFicheroTemporal tmp;
    const QString str = tmp.strCrear();
    ASSERT_FALSE(str.isEmpty());
    EXPECT_TRUE(QFileInfo(str).fileName().startsWith(QLatin1String("_$$")));
    EXPECT_EQ(QFileInfo(str).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // This file lies in the system's temporary folder, outside m_dir, so the test has to delete it
    // itself.
    tmp.Borrar();
    EXPECT_FALSE(QFileInfo::exists(str));
}

TEST_F(FicheroTemporal, FolderThatDoesNotExist) {
    clsFicheroTemporal tmp;
    // filePath only forms the name; the folder is not created, and strCrear must not create it
    // either.
    const QString strFalta = m_dir.filePath(QStringLiteral("falta"));
    EXPECT_TRUE(tmp.strCrear(strFalta, QStringLiteral("QVS")).isEmpty());
    EXPECT_FALSE(tmp.booCreado());
    EXPECT_TRUE(tmp.strNF_Temporal().isEmpty());
    EXPECT_EQ(tmp.strPath(), strFalta); // the folder was stored before the attempt
}

TEST_F(FicheroTemporal, BorrarDeletesOnlyTheCurrentFile) {
    clsFicheroTemporal tmp;
    const QString strPrimero = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"));
    const QString strSegundo = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"));
    tmp.Borrar();
    EXPECT_FALSE(QFileInfo::exists(strSegundo));
    EXPECT_TRUE(QFileInfo::exists(strPrimero)); // an earlier file is forgotten, not deleted
    EXPECT_FALSE(tmp.booCreado());
    EXPECT_TRUE(tmp.strNF_Temporal().isEmpty());
    tmp.Borrar(); // nothing left to do
    EXPECT_TRUE(QFileInfo::exists(strPrimero));
}

TEST_F(FicheroTemporal, ReleasingLeavesTheFile) {
    QString str;
    {
        // The inner block ends the object's life before the file is looked for.
        clsFicheroTemporal tmp;
        str = tmp.strCrear(m_dir.path(), QStringLiteral("QVP"));
    }
    EXPECT_TRUE(QFileInfo(str).isFile());
}

TEST_F(FicheroTemporal, ReCrearEmptiesTheFile) {
    clsFicheroTemporal tmp;
    // With no current file there is nothing to make again, so the result is false.
    EXPECT_FALSE(tmp.booReCrear());
    const QString str = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"));
    // The file gets some bytes first, so that the size of 0 after booReCrear shows a real
    // emptying.
    ASSERT_TRUE(ZJTest::EscribirBytes(str, "datos"));
    EXPECT_TRUE(tmp.booReCrear());
    EXPECT_EQ(QFileInfo(str).size(), 0);
    QFile::remove(str);
    EXPECT_TRUE(tmp.booReCrear()); // created again when missing
    EXPECT_TRUE(QFileInfo(str).isFile());
    EXPECT_EQ(Modo(str), mode_t(0600));
}

TEST_F(FicheroTemporal, AnIndexFormsTheNameWithoutCreatingTheFile) {
    clsFicheroTemporal tmp;
    // An index other than 0 is written as four upper-case hexadecimal digits: 0x1A2 gives 01A2,
    // between the prefix and .tmp.
    const QString str = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"), int16_t(0x1A2));
    EXPECT_EQ(QFileInfo(str).fileName(), QStringLiteral("QVS01A2.tmp"));
    EXPECT_FALSE(QFileInfo::exists(str));
    // booCreado means that a name is held, not that the file exists: here it is true with nothing
    // on disk.
    EXPECT_TRUE(tmp.booCreado());
}

TEST_F(FicheroTemporal, PathIsStoredAsGiven) {
    clsFicheroTemporal tmp;
    tmp.strPath(QStringLiteral(" x "));
    EXPECT_EQ(tmp.strPath(), QStringLiteral(" x "));
    // The setter replaces a folder already stored, unlike the folder argument of strCrear.
    tmp.strPath(m_dir.path());
    const QString str = tmp.strCrear(QStringLiteral("/otra"), QStringLiteral("QVS"));
    EXPECT_EQ(QFileInfo(str).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
}

TEST_F(FicheroTemporal, ReCrearNeverWritesThroughALinkOrAPipe) {
    const QString strVictima = m_dir.filePath(QStringLiteral("victima"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strVictima, "no tocar"));
    clsFicheroTemporal tmp;
    const QString str = tmp.strCrear(m_dir.path(), QStringLiteral("QVS"));
    ASSERT_FALSE(str.isEmpty());
    ASSERT_TRUE(QFile::remove(str));
    // The current name now leads to another file. Opening it in the ordinary way to empty it would
    // wipe the victim, so booReCrear has to refuse.
    ASSERT_TRUE(QFile::link(strVictima, str));
    EXPECT_FALSE(tmp.booReCrear());
    EXPECT_EQ(ZJTest::LeerBytes(strVictima), QByteArray("no tocar"));

    // A pipe without reader must neither block nor count as the file.
    ASSERT_TRUE(QFile::remove(str));
    // Opening a pipe for writing normally waits until a reader appears, so an implementation that
    // did so would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(str).constData(), 0600), 0);
    EXPECT_FALSE(tmp.booReCrear());
}
