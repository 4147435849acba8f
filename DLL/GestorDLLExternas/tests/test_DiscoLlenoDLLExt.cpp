// This library's writers on disks that fill up (a small tmpfs of its own, mounted for the test):
// the copy, the head cut off a file, the compressed file, the expanded one, the sealed copy, the seal
// added in place and the zip archive. On a disk that holds the result, it is the one a roomy disk
// gets (cmp); on one that does not, from 4 KiB up to it, the writer fails, says the disk is full
// where it says why, and leaves nothing (in place: the file as it was).
#include "BFG_FIC_DLLExt.h"
#include "DiscoPequeno.h"
#include "EntornoDLLExt.h"
#include "FicherosDLLExt.h"
#include "clsCompresorPkware.h"
#include "clsCompresorZip.h"
#include "clsQvsMD5.h"

#include <QProcess>

#include <functional>

namespace {

using DiscoLlenoDLLExt = EntornoDLLExt;

int intCmp(const QString& a, const QString& b) {
    QProcess p;
    p.start(QStringLiteral("cmp"), {a, b});
    return p.waitForFinished(60000) ? p.exitCode() : -1;
}

QStringList Entradas(const QString& strCarpeta) {
    return QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

TEST_F(DiscoLlenoDLLExt, CadaEscritorDaElFicheroEnteroONada) {
    // 30,000 bytes of data-file lines: more than a write buffer, compressible to about half.
    const QByteArray bytDatos = LineasAleatorias(30000, 7);
    const QString strOrigen = Escribir(QStringLiteral("datos.txt"), bytDatos);
    const QString strComprimido = Datos(QStringLiteral("datos.pk"));
    ASSERT_TRUE(clsCompresorPkware().bPKWCompress(strOrigen, strComprimido));
    // A file that ends where a page of the disk ends: its seal line needs a page more.
    const QString strPagina = Escribir(QStringLiteral("pagina.txt"), LineasAleatorias(32 * 1024, 8));

    struct Caso {
        const char* szNombre;
        // Writes into the folder; true when it says it did. p_strMotivo gets what it said.
        std::function<bool(const QString& p_strCarpeta, QString& p_strMotivo)> fnEscribir;
        QString strNombre;   // the file it leaves
        QString strAnterior; // the file it changes in place, copied there first
    };
    const std::vector<Caso> casos = {
        {"copy",
         [&](const QString& c, QString& m) {
             return DLLExt::booCopiarFicheroSinMensaje(strOrigen, c + "/COPIA", m);
         },
         "COPIA", QString()},
        {"head cut off",
         [&](const QString& c, QString&) {
             QString strCabeza;
             return BFG_FIC::booExtraerCadenaFichero(strOrigen, c + "/RESTO", 100, strCabeza) &&
                    strCabeza.size() == 100;
         },
         "RESTO", QString()},
        {"compressed",
         [&](const QString& c, QString&) {
             return clsCompresorPkware().bPKWCompress(strOrigen, c + "/D.PK");
         },
         "D.PK", QString()},
        {"expanded",
         [&](const QString& c, QString&) {
             return clsCompresorPkware().bPKWExtract(strComprimido, c + "/D.TXT");
         },
         "D.TXT", QString()},
        {"sealed in place",
         [&](const QString& c, QString& m) {
             clsQvsMD5 sello;
             sello.setBooUtilizarTemporal(false);
             const bool boo = sello.booCodificarFichero(c + "/SELLADO");
             m = sello.strError();
             return boo;
         },
         "SELLADO", strPagina},
        {"zip archive",
         [&](const QString& c, QString&) {
             clsCompresorZip zip;
             zip.AddFile(strOrigen);
             return zip.booComprimir(c + "/D.ZIP");
         },
         "D.ZIP", QString()},
    };
    // What each makes on a roomy disk.
    const QString strAmplio = Datos(QStringLiteral("amplio"));
    ASSERT_TRUE(QDir().mkpath(strAmplio));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szNombre);
        if (!k.strAnterior.isEmpty()) {
            ASSERT_TRUE(QFile::copy(k.strAnterior, strAmplio + "/" + k.strNombre));
        }
        QString strMotivo;
        ASSERT_TRUE(k.fnEscribir(strAmplio, strMotivo)) << strMotivo.toStdString();
    }
    ASSERT_TRUE(Cajas().empty());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szNombre);
        const qint64 lngTamano = QFileInfo(strAmplio + "/" + k.strNombre).size();
        int intBien = 0, intLleno = 0;
        for (int kb = 4; kb <= lngTamano / 1024 + 8; kb += 4) {
            SCOPED_TRACE(kb);
            const QString strCarpeta = Datos(QStringLiteral("disco_%1_%2").arg(k.strNombre).arg(kb));
            ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
            if (!disco.booMontado())
                GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
            // In place, the file is there first (on a disk that holds it).
            if (!k.strAnterior.isEmpty() && !QFile::copy(k.strAnterior, strCarpeta + "/" + k.strNombre)) {
                QFile::remove(strCarpeta + "/" + k.strNombre);
                continue;
            }
            Cajas().clear();
            QString strMotivo;
            if (k.fnEscribir(strCarpeta, strMotivo)) {
                ++intBien;
                EXPECT_EQ(Entradas(strCarpeta), QStringList{k.strNombre});
                EXPECT_EQ(intCmp(strCarpeta + "/" + k.strNombre, strAmplio + "/" + k.strNombre), 0);
            } else {
                ++intLleno;
                if (!k.strAnterior.isEmpty()) {
                    EXPECT_EQ(Entradas(strCarpeta), QStringList{k.strNombre});
                    EXPECT_EQ(intCmp(strCarpeta + "/" + k.strNombre, k.strAnterior), 0) << "as it was";
                } else {
                    EXPECT_EQ(Entradas(strCarpeta), QStringList()) << "nothing, whole or in part";
                }
                if (!strMotivo.isEmpty()) {
                    EXPECT_EQ(strMotivo, QStringLiteral("Disco lleno"));
                }
                for (const auto& c : Cajas())
                    EXPECT_TRUE(c.strTexto.contains(QStringLiteral("Disco lleno")))
                        << c.strTexto.toStdString();
            }
        }
        EXPECT_GT(intBien, 0);
        EXPECT_GT(intLleno, 0);
    }
}
