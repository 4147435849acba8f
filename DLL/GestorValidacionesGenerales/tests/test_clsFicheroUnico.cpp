// Claimed unique files: between objects, between processes, and what is never destroyed.
#include "clsFicheroUnico.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using ZJ05_ZERARUVI40::clsFicheroUnico;

namespace {

// A process of another program that holds a POSIX record lock on a file until its input closes.
class BloqueoExterno {
public:
    // Starts the locking script and waits for its "ok", which is printed only after the lock is
    // taken. Once the constructor returns with booBloqueado true, the file is therefore locked by
    // the other process.
    explicit BloqueoExterno(const QString& strRuta) {
        m_proceso.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import fcntl,sys\n"
                                        "f=open(sys.argv[1],'a')\n"
                                        "fcntl.lockf(f,fcntl.LOCK_EX|fcntl.LOCK_NB)\n"
                                        "print('ok',flush=True)\n"
                                        "sys.stdin.read()\n"),
                         strRuta});
        // Each wait lasts at most ten seconds. If either fails, m_booBloqueado stays false and the
        // test can stop at its assertion.
        if (m_proceso.waitForStarted(10000) && m_proceso.waitForReadyRead(10000))
            m_booBloqueado = m_proceso.readAllStandardOutput().trimmed() == "ok";
    }
    // Closing the input ends the script's read, so it exits and the system drops its lock. Waiting
    // for that end matters, because the next claim in the test expects the file to be free.
    ~BloqueoExterno() {
        m_proceso.closeWriteChannel();
        if (!m_proceso.waitForFinished(10000)) m_proceso.kill();
    }
    bool booBloqueado() const { return m_booBloqueado; }

private:
    QProcess m_proceso;
    bool m_booBloqueado = false;
};

// Whether another program can lock the file: POSIX record lock (python3) and flock (flock(1)).
bool booBloqueableRegistro(const QString& strRuta) {
    // The attempt has to come from another process: POSIX record locks never conflict within the
    // process that owns them.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import fcntl,sys\n"
                            "f=open(sys.argv[1],'a')\n"
                            "try:\n"
                            "    fcntl.lockf(f,fcntl.LOCK_EX|fcntl.LOCK_NB)\n"
                            "except OSError:\n"
                            "    sys.exit(3)\n"),
             strRuta});
    p.waitForFinished(10000);
    // The script exits with 3 when the lock is refused and 0 when it is obtained. The lock ends
    // with the script, so the check leaves none behind.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool booBloqueableFlock(const QString& strRuta) {
    QProcess p;
    // With -n the program fails at once if the lock is taken instead of waiting; otherwise it runs
    // /bin/true and passes on its 0.
    p.start(QStringLiteral("/usr/bin/flock"), {QStringLiteral("-n"), strRuta, QStringLiteral("/bin/true")});
    p.waitForFinished(10000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class FicheroUnico : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // strPath returns the folder with a closing slash, so the expected paths are built the
        // same way.
        m_strCarpeta = m_dir.path() + u'/';
    }
    QString Ruta(const char* szNombre) const { return m_strCarpeta + QString::fromLatin1(szNombre); }
    // Stores the settings in the object, so that strCrear can be called without arguments and
    // start from LOG000.txt.
    void Preparar(clsFicheroUnico& f) const {
        f.strPath(m_dir.path());
        f.strPrefijo = QStringLiteral("LOG");
        // The length covers prefix and digits together: 6 less the three letters of LOG leaves
        // three digits, 000 to 999.
        f.intLongitud = 6;
        f.strFileExt(QStringLiteral("txt"));
    }
    QTemporaryDir m_dir;
    QString m_strCarpeta;
};

TEST_F(FicheroUnico, TwoObjectsGetTwoNumbers) {
    clsFicheroUnico a, b;
    EXPECT_FALSE(a.booAbierto());
    EXPECT_EQ(a.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt")),
              Ruta("LOG000.txt"));
    EXPECT_TRUE(a.booAbierto());
    EXPECT_EQ(a.strCodigo(), QStringLiteral("000"));
    EXPECT_EQ(a.strFileName(), QStringLiteral("LOG000.txt"));
    EXPECT_EQ(a.strPath(), m_strCarpeta);
    // a still holds number 000, so the same request moves on to 001.
    EXPECT_EQ(b.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt")),
              Ruta("LOG001.txt"));
    EXPECT_EQ(b.strCodigo(), QStringLiteral("001"));
    EXPECT_TRUE(QFileInfo(Ruta("LOG000.txt")).isFile());
    EXPECT_TRUE(QFileInfo(Ruta("LOG001.txt")).isFile());
}

TEST_F(FicheroUnico, ExtensionRules) {
    struct Caso {
        const char* valor;
        const char* guardada;
    } casos[] = {
        {".txt", ".txt"}, {"txt", ".txt"},     {".", ".old"},         {"   ", ".old"},
        {"", ".old"},     {".tar.gz", ".old"}, {"tar.gz", ".tar.gz"}, // no leading dot: the dot is put in
                                                                      // front, whatever follows
    };
    for (const Caso& c : casos) {
        clsFicheroUnico f;
        // A known extension is set first, so that a refused value shows up as .old left unchanged.
        f.strFileExt(QStringLiteral(".old"));
        // A value without leading dot gets one, txt becoming .txt. One with a leading dot is
        // refused if another dot follows, as in .tar.gz, or if nothing follows.
        f.strFileExt(QString::fromLatin1(c.valor));
        EXPECT_EQ(f.strFileExt(), QString::fromLatin1(c.guardada)) << c.valor;
    }
}

TEST_F(FicheroUnico, PathRules) {
    clsFicheroUnico f;
    // The outer blanks are trimmed and the slash is added.
    f.strPath(QStringLiteral("  ") + m_dir.path() + QStringLiteral("  "));
    EXPECT_EQ(f.strPath(), m_strCarpeta);
    // A blank path is ignored and the folder set before stays.
    f.strPath(QStringLiteral("   "));
    EXPECT_EQ(f.strPath(), m_strCarpeta);
}

TEST_F(FicheroUnico, NothingToClaim) {
    clsFicheroUnico f;
    EXPECT_TRUE(f.strCrear().isEmpty()); // no folder
    // A length of 3 is used up by the prefix LOG, which leaves no room for a number.
    EXPECT_TRUE(f.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(3), QStringLiteral("txt"))
                    .isEmpty()); // no digits
    EXPECT_TRUE(f.strCrear(m_dir.path(), QStringLiteral(""), int16_t(0)).isEmpty());
    clsFicheroUnico g;
    EXPECT_TRUE(
        g.strCrear(m_dir.filePath(QStringLiteral("falta")), QStringLiteral("LOG"), int16_t(6)).isEmpty());
    EXPECT_FALSE(g.booAbierto());
    // An ordinary file takes the place of the folder, a different failure from the missing folder
    // tried above.
    ASSERT_TRUE(ZJTest::EscribirBytes(m_dir.filePath(QStringLiteral("fichero")), "x"));
    EXPECT_TRUE(
        g.strCrear(m_dir.filePath(QStringLiteral("fichero")), QStringLiteral("LOG"), int16_t(6)).isEmpty());
}

TEST_F(FicheroUnico, GivesUpAfterTheLastNumber) {
    clsFicheroUnico a, b, c;
    // The last argument is the first number to try, which brings the test close to the end of the
    // range without claiming a thousand files.
    EXPECT_EQ(a.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt"), 998),
              Ruta("LOG998.txt"));
    EXPECT_EQ(b.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt"), 998),
              Ruta("LOG999.txt"));
    // 998 and 999 are held and 1000 does not fit three digits. The search ends there instead of
    // starting again at 000, although that number is free.
    EXPECT_TRUE(
        c.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt"), 998).isEmpty());
    EXPECT_FALSE(c.booAbierto());
    // A wider first number keeps its rightmost digits.
    clsFicheroUnico d;
    // 1234 has four digits for three places, so the search begins at 234.
    EXPECT_EQ(d.strCrear(m_dir.path(), QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt"), 1234),
              Ruta("LOG234.txt"));
}

TEST_F(FicheroUnico, WhileHoldingNothingElseIsClaimed) {
    clsFicheroUnico f;
    Preparar(f);
    const QString str = f.strCrear();
    EXPECT_EQ(str, Ruta("LOG000.txt"));
    // An object holds one file at a time. The refusal comes before the arguments are stored, so
    // the prefix and the current name below are still the old ones.
    EXPECT_TRUE(f.strCrear(m_dir.path(), QStringLiteral("OTRO"), int16_t(8)).isEmpty());
    EXPECT_TRUE(f.booAbierto());
    EXPECT_EQ(f.strFileName(), QStringLiteral("LOG000.txt"));
    EXPECT_EQ(f.strPrefijo, QStringLiteral("LOG")); // nothing applied
}

TEST_F(FicheroUnico, ReleasingDeletesTheFile) {
    QString str;
    {
        // The block ends the object's life while it still holds its file, which deletes it;
        // closing first would keep it, as the next test shows.
        clsFicheroUnico f;
        Preparar(f);
        str = f.strCrear();
        ASSERT_TRUE(QFileInfo::exists(str));
    }
    EXPECT_FALSE(QFileInfo::exists(str));
}

TEST_F(FicheroUnico, CloseKeepsTheFileWhichIsThenClaimedAgainAndEmptied) {
    clsFicheroUnico f;
    Preparar(f);
    const QString str = f.strCrear();
    ASSERT_TRUE(ZJTest::EscribirBytes(str, "restos"));
    // The false result accompanies a close that worked, as the next line shows; booBorrar likewise
    // returns false below after deleting the file.
    EXPECT_FALSE(f.booCerrar());
    EXPECT_FALSE(f.booAbierto());
    EXPECT_EQ(ZJTest::LeerBytes(str), QByteArray("restos"));
    EXPECT_TRUE(booBloqueableRegistro(str));
    // Settings persist; the file left behind is not locked, so it is claimed again, emptied.
    EXPECT_EQ(f.strCrear(), str);
    EXPECT_EQ(QFileInfo(str).size(), 0);
    EXPECT_FALSE(f.booBorrar());
    EXPECT_FALSE(QFileInfo::exists(str));
    // Name and code outlive the deletion and still describe the last claim.
    EXPECT_EQ(f.strFileName(), QStringLiteral("LOG000.txt"));
    EXPECT_EQ(f.strCodigo(), QStringLiteral("000"));
}

TEST_F(FicheroUnico, AHeldFileIsNeverEmptiedByAnotherClaimant) {
    clsFicheroUnico a, b;
    Preparar(a);
    Preparar(b);
    const QString strA = a.strCrear();
    ASSERT_TRUE(ZJTest::EscribirBytes(strA, "datos de a"));
    // b has to find the lock on number 000 before it empties anything; truncating on opening would
    // destroy the text of a.
    EXPECT_EQ(b.strCrear(), Ruta("LOG001.txt"));
    EXPECT_EQ(ZJTest::LeerBytes(strA), QByteArray("datos de a"));
}

TEST_F(FicheroUnico, DeletingAfterCloseSparesAnotherHoldersClaim) {
    clsFicheroUnico a, b;
    Preparar(a);
    Preparar(b);
    const QString str = a.strCrear();
    // After closing, a no longer holds the lock but still remembers the name, which is what makes
    // its later booBorrar a risk for b.
    a.booCerrar();
    ASSERT_EQ(b.strCrear(), str); // the number is free again
    // The file now belongs to b, so a must notice that claim and leave the file in place.
    a.booBorrar();
    EXPECT_TRUE(QFileInfo::exists(str));
    EXPECT_TRUE(b.booAbierto());
}

TEST_F(FicheroUnico, ASymbolicLinkIsNotFollowed) {
    const QString strVictima = m_dir.filePath(QStringLiteral("victima"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strVictima, "no tocar"));
    ASSERT_TRUE(QFile::link(strVictima, Ruta("LOG000.txt")));
    clsFicheroUnico f;
    Preparar(f);
    // The link occupies number 000, so it is skipped like a held file, and the text of its target
    // stays as it was.
    EXPECT_EQ(f.strCrear(), Ruta("LOG001.txt"));
    EXPECT_EQ(ZJTest::LeerBytes(strVictima), QByteArray("no tocar"));
}

TEST_F(FicheroUnico, AnotherProgramsLockIsRespected) {
    // The file already has content, so the test can see whether a refused claim altered it.
    ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("LOG000.txt"), "suyo"));
    {
        BloqueoExterno externo(Ruta("LOG000.txt"));
        // Without this check, a script that failed to start would leave the file unlocked and the
        // test would examine nothing.
        ASSERT_TRUE(externo.booBloqueado());
        clsFicheroUnico f;
        Preparar(f);
        EXPECT_EQ(f.strCrear(), Ruta("LOG001.txt"));
        EXPECT_EQ(ZJTest::LeerBytes(Ruta("LOG000.txt")), QByteArray("suyo"));
    }
    // Once the other program has ended its file is free.
    clsFicheroUnico g;
    Preparar(g);
    // The destructor of externo has waited for the script to end, so number 000 can be claimed,
    // and the old text is emptied.
    EXPECT_EQ(g.strCrear(), Ruta("LOG000.txt"));
    EXPECT_EQ(QFileInfo(Ruta("LOG000.txt")).size(), 0);
}

TEST_F(FicheroUnico, OtherProgramsCannotLockAHeldFile) {
    clsFicheroUnico f;
    Preparar(f);
    const QString str = f.strCrear();
    // On Linux these two kinds of lock do not normally see each other. Both attempts being refused
    // shows that a claim is guarded against programs using either kind.
    EXPECT_FALSE(booBloqueableRegistro(str));
    EXPECT_FALSE(booBloqueableFlock(str));
    f.booCerrar();
    // Closing must give up both locks; the file itself remains, so the attempts can be repeated on
    // it.
    EXPECT_TRUE(booBloqueableRegistro(str));
    EXPECT_TRUE(booBloqueableFlock(str));
}

TEST_F(FicheroUnico, TwoProcessesOfThisLibraryContend) {
    clsFicheroUnico f;
    Preparar(f);
    // The claim is made before the fork, so the child starts while number 000 is already held by
    // its parent.
    ASSERT_EQ(f.strCrear(), Ruta("LOG000.txt"));
    // The pipe carries the name claimed by the child back to the parent, where the expectations
    // are checked.
    int tuberia[2];
    ASSERT_EQ(::pipe(tuberia), 0);
    const QString strCarpeta = m_dir.path();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child claims with its own object and reports the name; _exit keeps the parent's
        // objects (copied into the child) from running their destructors here.
        ::close(tuberia[0]);
        QByteArray byt;
        {
            clsFicheroUnico g;
            byt = g.strCrear(strCarpeta, QStringLiteral("LOG"), int16_t(6), QStringLiteral("txt")).toUtf8();
            // The name is sent while the child still holds its claim. A failed write ends the
            // child with 2, which the parent's status check turns into a failure.
            if (::write(tuberia[1], byt.constData(), size_t(byt.size())) < 0) ::_exit(2);
            g.booCerrar();
        }
        ::close(tuberia[1]);
        ::_exit(0);
    }
    ::close(tuberia[1]);
    QByteArray bytHijo;
    char buf[512];
    ssize_t n;
    // read gives 0 only when no write end is left open, so the parent had to close its own copy
    // first; otherwise this loop would never end.
    while ((n = ::read(tuberia[0], buf, sizeof buf)) > 0)
        bytHijo.append(buf, n);
    ::close(tuberia[0]);
    int estado = 0;
    QElapsedTimer t;
    t.start();
    // WNOHANG makes waitpid return at once while the child is running. The loop can then ask every
    // 10 milliseconds and watch the clock.
    while (::waitpid(pid, &estado, WNOHANG) == 0) {
        // After ten seconds the child is killed, and the second waitpid collects it so that no
        // zombie process remains.
        if (t.elapsed() > 10000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &estado, 0);
            FAIL() << "the child did not end";
        }
        ::usleep(10000);
    }
    // The exit code has a meaning only after a normal end, so WIFEXITED is tested first.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(QString::fromUtf8(bytHijo), Ruta("LOG001.txt"));
    // The parent still has its claim after the child took and released another number.
    EXPECT_TRUE(f.booAbierto());
}
