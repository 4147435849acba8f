// The process's record of checked files: one check of a file at a time, its result for every
// asker, a check that did not end handed to the next one, a file forgotten once nobody holds it.
#include "IntegridadFicheros.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using ZJ05_GESBAS::IdFichero;
using ZJ05_GESBAS::IntegridadFicheros;
using E = ZJ05_GESBAS::IntegridadFicheros::Estado;

namespace {

class Integridad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("BD.MDB")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        id = IdFichero::De(f.fileName());
        ASSERT_TRUE(id.booValido);
        IntegridadFicheros::Retener(id);
    }
    void TearDown() override { IntegridadFicheros::Soltar(id); }
    E Estado() const {
        QString s;
        return IntegridadFicheros::EstadoDe(id, s);
    }

    QTemporaryDir dir;
    IdFichero id;
};

TEST_F(Integridad, UnaComprobacionALaVezYSuResultadoParaTodos) {
    E e = E::SinComprobar;
    QString strProblemas;
    ASSERT_TRUE(IntegridadFicheros::booTomar(id, e, strProblemas));
    EXPECT_EQ(Estado(), E::Comprobando);
    // Its maker does not wait for itself.
    EXPECT_FALSE(IntegridadFicheros::booTomar(id, e, strProblemas));
    EXPECT_EQ(e, E::Comprobando);
    // Another thread waits as long as it is told to, and then for the end.
    bool booCorto = true;
    E eCorto = E::SinComprobar;
    std::thread([&] {
        QString p;
        booCorto = IntegridadFicheros::booTomar(id, eCorto, p, 50);
    }).join();
    EXPECT_FALSE(booCorto);
    EXPECT_EQ(eCorto, E::Comprobando);
    bool booLargo = true;
    E eLargo = E::SinComprobar;
    QString strVisto;
    std::thread otro([&] { booLargo = IntegridadFicheros::booTomar(id, eLargo, strVisto); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    IntegridadFicheros::Anotar(id, false, QStringLiteral("row 3 missing from index I"));
    otro.join();
    EXPECT_FALSE(booLargo);
    EXPECT_EQ(eLargo, E::Dañada);
    EXPECT_EQ(strVisto, QStringLiteral("row 3 missing from index I"));
    // Known from now on, for anyone who asks, without a check.
    EXPECT_FALSE(IntegridadFicheros::booTomar(id, e, strProblemas));
    EXPECT_EQ(e, E::Dañada);
    // The same file by another path is the same file.
    const QString strEnlace = dir.filePath(QStringLiteral("ENLACE.MDB"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("BD.MDB")), strEnlace));
    EXPECT_EQ(IdFichero::De(strEnlace), id);
    // Let go by everyone, forgotten.
    IntegridadFicheros::Soltar(id);
    EXPECT_EQ(Estado(), E::SinComprobar);
    IntegridadFicheros::Retener(id);
}

TEST_F(Integridad, UnaComprobacionQueNoTerminaPasaAlSiguiente) {
    E e = E::SinComprobar;
    QString strProblemas;
    ASSERT_TRUE(IntegridadFicheros::booTomar(id, e, strProblemas));
    bool booSuya = false;
    std::thread otro([&] {
        E x = E::SinComprobar;
        QString p;
        booSuya = IntegridadFicheros::booTomar(id, x, p);
        if (booSuya) IntegridadFicheros::Anotar(id, true, QString());
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Interrupted, say: not checked.
    IntegridadFicheros::Devolver(id);
    otro.join();
    EXPECT_TRUE(booSuya);
    EXPECT_EQ(Estado(), E::Sana);
    // A check in progress outlives the last connection; its end then forgets the file.
    IntegridadFicheros::Soltar(id);
    IntegridadFicheros::Retener(id);
    IntegridadFicheros::Soltar(id);
    EXPECT_EQ(Estado(), E::SinComprobar);
    ASSERT_TRUE(IntegridadFicheros::booTomar(id, e, strProblemas));
    EXPECT_EQ(Estado(), E::Comprobando);
    IntegridadFicheros::Anotar(id, true, QString());
    EXPECT_EQ(Estado(), E::SinComprobar);
    IntegridadFicheros::Retener(id);
}

} // namespace
