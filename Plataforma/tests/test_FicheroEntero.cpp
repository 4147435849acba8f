#include "FicheroEntero.h"

#include "DiscoPequeno.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Plataforma;

namespace {

QByteArray Bytes(qsizetype n) {
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('A' + i % 23);
    return b;
}

QByteArray Leer(const QString& strRuta) {
    QFile f(strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder's entries other than the ones named.
QStringList Restos(const QString& strCarpeta) {
    return QDir(strCarpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(FicheroEntero, UnFicheroCabeYTomaSuNombreParaElUsuarioSolo) {
    QTemporaryDir dir;
    const QString strRuta = dir.filePath("RT2005");
    const QByteArray b = Bytes(100'000);
    FicheroEntero f(strRuta, FicheroEntero::Sincronia::Si);
    ASSERT_TRUE(f.booAbrir());
    // In pieces of every size, as the callers write them.
    for (qsizetype i = 0; i < b.size();) {
        const qsizetype n = std::min<qsizetype>(1 + i % 7'000, b.size() - i);
        ASSERT_TRUE(f.booEscribir(b.constData() + i, n));
        i += n;
    }
    EXPECT_FALSE(QFileInfo::exists(strRuta)) << "no name before it is whole";
    ASSERT_TRUE(f.booTerminar()) << f.strError().toStdString();
    EXPECT_EQ(Leer(strRuta), b);
    const QFileDevice::Permissions todos =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(strRuta).permissions() & todos, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Restos(dir.path()), QStringList{QStringLiteral("RT2005")});
}

TEST(FicheroEntero, LoQueNoSeTerminaNoDejaNada) {
    QTemporaryDir dir;
    const QString strRuta = dir.filePath("ANTES");
    ASSERT_TRUE(booEscribirFicheroEntero(strRuta, "lo de antes"));
    {
        FicheroEntero f(strRuta);
        ASSERT_TRUE(f.booAbrir());
        ASSERT_TRUE(f.booEscribir(Bytes(10)));
    }
    EXPECT_EQ(Leer(strRuta), QByteArray("lo de antes"));
    EXPECT_EQ(Restos(dir.path()), QStringList{QStringLiteral("ANTES")});
}

// A disk with room for part of the file, and one with less than a buffer's worth left (16 KiB):
// QSaveFile tells success on both while the disk keeps a short file; the whole-file writer fails,
// says the disk is full and leaves nothing, and an earlier file of that name stays whole.
TEST(FicheroEntero, UnDiscoLlenoEsUnFalloYNoDejaNadaNiRompeLoAnterior) {
    struct Caso {
        const char* tamano;
        qsizetype lngRelleno; // taken before the write
        qsizetype lngEscrito;
    };
    const Caso casos[] = {{"24k", 0, 30'000}, {"24k", 12 * 1024, 12'000}, {"96k", 0, 101'052}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tamano) + " relleno " + std::to_string(k.lngRelleno));
        QTemporaryDir dir;
        const QString strCarpeta = dir.filePath("disco");
        ZJTest::DiscoPequeno disco(strCarpeta, k.tamano);
        if (!disco.booMontado()) {
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        }
        const QString strRuta = strCarpeta + QStringLiteral("/RT2005");
        ASSERT_TRUE(booEscribirFicheroEntero(strRuta, "volumen anterior"));
        if (k.lngRelleno) {
            ASSERT_TRUE(booEscribirFicheroEntero(strCarpeta + "/relleno", Bytes(k.lngRelleno)));
        }

        int intErrno = 0;
        QString strError;
        EXPECT_FALSE(booEscribirFicheroEntero(strRuta, Bytes(k.lngEscrito), FicheroEntero::Sincronia::Si,
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner, &intErrno,
                                              &strError));
        EXPECT_TRUE(booErrnoDiscoLleno(intErrno)) << strError.toStdString();
        EXPECT_FALSE(strError.isEmpty());
        EXPECT_EQ(Leer(strRuta), QByteArray("volumen anterior"));
        QStringList esperado{QStringLiteral("RT2005")};
        if (k.lngRelleno) esperado.prepend(QStringLiteral("relleno"));
        EXPECT_EQ(Restos(strCarpeta), esperado);

        // Through a device: a QSaveFile's buffered tail is caught by the checked flush.
        QSaveFile sf(strCarpeta + QStringLiteral("/OTRO"));
        ASSERT_TRUE(sf.open(QIODevice::WriteOnly));
        EXPECT_FALSE(booEscribirTodo(sf, Bytes(k.lngEscrito)));
        sf.cancelWriting();
    }
}
