// What a job of the page printer delivered, told at its end so that a run of several jobs can take
// them back or name them: the PDF file it saved (under the job's title), or the queue that took it
// and the job's number there as the printing system lists it; nothing for a job that failed or
// printed nothing, whatever an earlier job delivered.
#include "ImpresoraPaginas.h"

#include "../../../Common/tests/ColaCups.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

using ZJM05_GESIMP::ImpresoraPaginas;

namespace {

struct Trabajo {
    QTemporaryDir dir;
    QString strPdf = dir.filePath("pdf");
    ZJTest::Entorno carpeta{"ZJ_CARPETA_PDF", strPdf.toUtf8()};
    ZJTest::Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    Plataforma::GuionDialogosActivo guion;

    // One job of a line under the title; what its end said.
    static bool booImprimir(ImpresoraPaginas& imp, const QString& strTitulo) {
        QGuiApplication::setApplicationDisplayName(strTitulo);
        imp.dblX = 1000;
        imp.dblY = 1000;
        imp.Imprimir(QStringLiteral("UNA LINEA"));
        const bool booBien = imp.booFinDocumento();
        QGuiApplication::setApplicationDisplayName(QString());
        return booBien;
    }
};

} // namespace

TEST(ImpresoraPaginasEntrega, ElFicheroDelTrabajoYNadaTrasUnoQueNoEntrego) {
    Trabajo t;
    ImpresoraPaginas imp;
    imp.Seleccionar(QStringLiteral("PDF"));
    ASSERT_TRUE(Trabajo::booImprimir(imp, QStringLiteral("Uno")));
    const ImpresoraPaginas::Entrega uno = imp.UltimaEntrega();
    EXPECT_EQ(uno.strFicheroPDF, t.strPdf + "/0001 Uno.pdf");
    EXPECT_TRUE(QFileInfo(uno.strFicheroPDF).isFile());
    EXPECT_EQ(uno.strTitulo, "Uno");
    EXPECT_EQ(uno.strCola, "");
    EXPECT_FALSE(uno.booVacia());

    // An end with nothing printed since delivers nothing.
    EXPECT_TRUE(imp.booFinDocumento());
    EXPECT_TRUE(imp.UltimaEntrega().booVacia());

    // A job that cannot start (a file stands where the PDF folder would go) delivers nothing.
    ASSERT_TRUE(ZJTest::EscribirBytes(t.dir.filePath("ocupado"), "x"));
    {
        const ZJTest::Entorno otra("ZJ_CARPETA_PDF", t.dir.filePath("ocupado/pdf").toUtf8());
        EXPECT_FALSE(Trabajo::booImprimir(imp, QStringLiteral("Dos")));
        EXPECT_TRUE(imp.UltimaEntrega().booVacia());
    }
    EXPECT_EQ(QDir(t.strPdf).entryList(QDir::Files), QStringList{"0001 Uno.pdf"});
}

TEST(ImpresoraPaginasEntrega, LaColaQueTomoElTrabajoYSuNumero) {
    Trabajo t;
    ZJTest::ColaCups cola(QStringLiteral("ColaPaginas"));
    ASSERT_TRUE(cola.booLista());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    // The printing system's library keeps the server it first used.
    cupsSetServer(cola.strServidor().toUtf8().constData());
    const QString strTmp = t.dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTmp));
    const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
    ImpresoraPaginas imp;
    imp.ImpresorasInstaladas([] {
        return QStringList{QStringLiteral("PDF"), QStringLiteral("ColaPaginas")};
    });
    imp.Seleccionar(QStringLiteral("ColaPaginas"));
    ASSERT_TRUE(Trabajo::booImprimir(imp, QStringLiteral("Tres"))) << imp.strErrorTrabajo().toStdString();
    const ImpresoraPaginas::Entrega e = imp.UltimaEntrega();
    EXPECT_EQ(e.strCola, "ColaPaginas");
    EXPECT_EQ(e.strFicheroPDF, "");
    EXPECT_EQ(e.strTitulo, "Tres");
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-h", cola.strServidor(), "-W", "all", "-o", "ColaPaginas"});
    ASSERT_TRUE(lpstat.waitForFinished(10000));
    const QString strListado = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
    EXPECT_GT(e.lngTrabajoCola, 0);
    EXPECT_TRUE(strListado.startsWith(QStringLiteral("ColaPaginas-%1 ").arg(e.lngTrabajoCola)))
        << strListado.toStdString();
    EXPECT_EQ(QDir(t.strPdf).entryList(QDir::Files), QStringList()) << "nothing on the PDF printer";

    // A queue that refuses the next job: it delivered nothing, and the number of the last is gone.
    ASSERT_TRUE(cola.booRechazar());
    EXPECT_FALSE(Trabajo::booImprimir(imp, QStringLiteral("Cuatro")));
    EXPECT_TRUE(imp.UltimaEntrega().booVacia());
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    cupsSetServer(nullptr);
}
