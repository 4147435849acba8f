// The record engine's writers on disks that fill up (a small tmpfs of its own, mounted for the
// test), from 4 KiB up in steps of 4 KiB: a file of lines, a file taken out of a multi-file
// container, a file added to one. Each either ends well with the bytes a roomy disk gets, or fails
// with its box and leaves what was there as it was: no file in part, no container that announces
// data it does not hold.
#include "AyudasVozido.h"
#include "DiscoPequeno.h"
#include "TestSupport.h"
#include "clsFicheroMultiple.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;

namespace {

QStringList Entradas(const QString& strCarpeta) {
    return QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// 120 lines of 250 characters: 30,240 bytes, more than a write buffer.
Coleccion Lineas() {
    QStringList l;
    for (int i = 0; i < 120; ++i)
        l << QStringLiteral("2Z832005%1").arg(i, 8, 10, QChar(u'0')).leftJustified(250, QChar(u'A' + i % 26));
    return Textos(l);
}

} // namespace

TEST(DiscoLlenoVozido, UnFicheroDeLineasEsEnteroOQuedaComoEstaba) {
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    GuionDialogosActivo g;
    const Coleccion lineas = Lineas();
    const QString strAmplio = dir.filePath("AMPLIO.TXT");
    ASSERT_TRUE(p.booCOL_FTX(strAmplio, lineas));
    ASSERT_EQ(QFileInfo(strAmplio).size(), 120 * 252);
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= 40; kb += 4) {
        SCOPED_TRACE(kb);
        const QString strCarpeta = dir.filePath(QStringLiteral("disco%1").arg(kb));
        ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        // An earlier file of that name, which a failure must leave as it was.
        const QString strFichero = strCarpeta + "/SALIDA.TXT";
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "antes\r\n"));
        g->cajas.clear();
        if (p.booCOL_FTX(strFichero, lineas)) {
            ++intBien;
            EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(strAmplio));
            EXPECT_TRUE(g->cajas.empty());
        } else {
            ++intLleno;
            EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("antes\r\n"));
            EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"COL_FXT"});
        }
        EXPECT_EQ(Entradas(strCarpeta), QStringList{"SALIDA.TXT"}) << "no temporary file beside it";
    }
    EXPECT_GT(intBien, 0);
    EXPECT_GT(intLleno, 0);
}

TEST(DiscoLlenoVozido, UnArchivoMultipleSacaYMeteFicherosEnterosONada) {
    QTemporaryDir dir;
    GuionDialogosActivo g;
    QByteArray bytDatos;
    for (int i = 0; i < 30000; ++i)
        bytDatos += char('A' + (i * 7) % 26);
    const QString strDatos = dir.filePath("datos.bin");
    ASSERT_TRUE(ZJTest::EscribirBytes(strDatos, bytDatos));
    const QString strContenedor = dir.filePath("F.MUL");
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strContenedor));
    ASSERT_TRUE(m.booAgregarFichero(strDatos, QStringLiteral("uno")));
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= 40; kb += 4) {
        SCOPED_TRACE(kb);
        const QString strCarpeta = dir.filePath(QStringLiteral("disco%1").arg(kb));
        ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        g->cajas.clear();
        // Taken out onto the small disk.
        int32_t n = 1;
        QString strDestino = strCarpeta, strNombre;
        const bool booSacado = m.booExtraerFichero(n, strDestino, strNombre);
        if (booSacado) {
            EXPECT_EQ(Entradas(strCarpeta), QStringList{"datos.bin"});
            EXPECT_EQ(ZJTest::LeerBytes(strCarpeta + "/datos.bin"), bytDatos);
            QFile::remove(strCarpeta + "/datos.bin");
        } else {
            EXPECT_EQ(Entradas(strCarpeta), QStringList()) << "nothing, whole or in part";
            EXPECT_EQ(g->cajas.size(), 1u);
        }
        // Added to a container on the small disk.
        const QString strPequeno = strCarpeta + "/P.MUL";
        clsFicheroMultiple pequeno;
        ASSERT_TRUE(pequeno.booCrear(strPequeno));
        g->cajas.clear();
        if (pequeno.booAgregarFichero(strDatos, QStringLiteral("uno"))) {
            ++intBien;
            EXPECT_TRUE(booSacado) << "a disk that took the container took the file";
            EXPECT_EQ(ZJTest::LeerBytes(strPequeno), ZJTest::LeerBytes(strContenedor));
        } else {
            ++intLleno;
            EXPECT_EQ(QFileInfo(strPequeno).size(), 0) << "the container as it was";
            EXPECT_EQ(pequeno.lngItemNumero(), 0);
            EXPECT_EQ(g->cajas.size(), 1u);
        }
    }
    EXPECT_GT(intBien, 0);
    EXPECT_GT(intLleno, 0);
}
