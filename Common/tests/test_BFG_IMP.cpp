// The listing printer's own rules on the "PDF" printer, read back with pdftotext: the file of a
// job takes the next number of its folder and its name only once the job has ended well; a job
// given up, or a printer object let go with its job open, leaves nothing behind.
#include "BFG_IMP.h"

#include "ColaCups.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ZJTest::Entorno;

namespace {

QString TextoPdf(const QString& strRuta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), strRuta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ImpresoraListados : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QStringList Ficheros() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
    Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    Entorno carpeta{"ZJ_CARPETA_PDF", QByteArray()};
};

} // namespace

TEST_F(ImpresoraListados, ElNumeroSigueAlMayorDeLaCarpetaYNadaSeSobrescribe) {
    // A finished listing, one left unfinished by a job that died, and a file of another kind.
    ASSERT_TRUE(QFile(dir.filePath("0007 Antiguo.pdf")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(dir.filePath("0009 Cortado.pdf.part")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(dir.filePath("notas.txt")).open(QIODevice::WriteOnly));
    BFG_IMP::clsImpresora imp;
    QString strError;
    ASSERT_TRUE(imp.booComenzar("Listado", false, dir.path(), strError, "PDF")) << strError.toStdString();
    EXPECT_EQ(imp.strFicheroPDF(), dir.filePath("0010 Listado.pdf"));
    EXPECT_TRUE(QFile::exists(dir.filePath("0010 Listado.pdf.part"))) << "held while the job runs";
    EXPECT_FALSE(QFile::exists(imp.strFicheroPDF())) << "no name before the job has ended";
    EXPECT_TRUE(imp.booImprimirLinea(false, "Primera linea", 0));
    EXPECT_TRUE(imp.booImprimirLinea(true, "Segunda linea", 9));
    ASSERT_TRUE(imp.booTerminar(strError)) << strError.toStdString();
    EXPECT_EQ(Ficheros(),
              QStringList({"0007 Antiguo.pdf", "0009 Cortado.pdf.part", "0010 Listado.pdf", "notas.txt"}));
    const QString texto = TextoPdf(dir.filePath("0010 Listado.pdf"));
    EXPECT_LT(texto.indexOf("Primera linea"), texto.indexOf("Segunda linea"));
    EXPECT_GE(texto.indexOf("Primera linea"), 0) << texto.toStdString();
    EXPECT_EQ(imp.lngLineas(), 2);
    EXPECT_EQ(imp.lngPaginas(), 1);
}

TEST_F(ImpresoraListados, UnTrabajoAbandonadoNoDejaNada) {
    QString strError;
    {
        BFG_IMP::clsImpresora imp;
        ASSERT_TRUE(imp.booComenzar("Uno", true, dir.path(), strError, "PDF"));
        EXPECT_TRUE(imp.booImprimirLinea(false, "a medias", 7));
        imp.Abandonar();
        EXPECT_FALSE(imp.booComenzado());
        EXPECT_FALSE(imp.booImprimirLinea(false, "sin trabajo", 7));
        EXPECT_TRUE(Ficheros().isEmpty());
        // Let go with its job open: given up the same way.
        ASSERT_TRUE(imp.booComenzar("Dos", true, dir.path(), strError, "PDF"));
        EXPECT_TRUE(imp.booImprimirLinea(false, "a medias", 7));
    }
    EXPECT_TRUE(Ficheros().isEmpty()) << Ficheros().join(' ').toStdString();
}

TEST_F(ImpresoraListados, ImpresoraYCarpetaDelEntorno) {
    EXPECT_EQ(BFG_IMP::clsImpresora::lstImpresoras().value(0), "PDF");
    EXPECT_EQ(BFG_IMP::clsImpresora::strCarpetaPDF("/por/defecto"), "/por/defecto");
    const QString strOtra = dir.filePath("elegida");
    Entorno otraCarpeta("ZJ_CARPETA_PDF", strOtra.toUtf8());
    Entorno pdf("ZJ_IMPRESORA", "PDF");
    EXPECT_EQ(BFG_IMP::clsImpresora::strImpresoraPredeterminada(), "PDF");
    EXPECT_EQ(BFG_IMP::clsImpresora::strCarpetaPDF("/por/defecto"), strOtra);
    BFG_IMP::clsImpresora imp;
    QString strError;
    ASSERT_TRUE(imp.booComenzar("Elegido", false, dir.filePath("no"), strError)) << strError.toStdString();
    ASSERT_TRUE(imp.booImprimirLinea(false, "texto", 7));
    ASSERT_TRUE(imp.booTerminar(strError));
    EXPECT_EQ(QDir(strOtra).entryList(QDir::Files), QStringList({"0001 Elegido.pdf"}))
        << "the folder created";
    EXPECT_FALSE(QDir(dir.filePath("no")).exists());

    // A queue the system does not have: the reason, and no file.
    Entorno otra("ZJ_IMPRESORA", "NO_INSTALADA_ZJ");
    EXPECT_FALSE(imp.booComenzar("Otro", false, dir.path(), strError));
    EXPECT_EQ(strError, QString::fromUtf8("La impresora 'NO_INSTALADA_ZJ' no está instalada."));
    EXPECT_EQ(QDir(strOtra).entryList(QDir::Files).size(), 1);
}

// A job that cannot start says why in the language of the run's boxes, and leaves no file.
TEST_F(ImpresoraListados, ElMotivoDeUnTrabajoQueNoEmpiezaEnElIdiomaDeLaEjecucion) {
    ASSERT_TRUE(QFile(dir.filePath("ocupado")).open(QIODevice::WriteOnly));
    const QString strCarpeta = dir.filePath("ocupado/pdf");
    struct Caso {
        const char *szIdioma, *szImpresora;
        QString strError;
    };
    const Caso casos[] = {
        {"C", "PDF", QString::fromUtf8("No se puede crear la carpeta de los ficheros PDF '%1'.").arg(strCarpeta)},
        {"E", "PDF", QString::fromUtf8("Ezin da PDF fitxategien '%1' karpeta sortu.").arg(strCarpeta)},
        {"C", "NO_INSTALADA_ZJ", QString::fromUtf8("La impresora 'NO_INSTALADA_ZJ' no está instalada.")},
        {"E", "NO_INSTALADA_ZJ", QString::fromUtf8("'NO_INSTALADA_ZJ' inprimagailua ez dago instalatuta.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szImpresora);
        Plataforma::EstablecerIdiomaDialogos(QString::fromLatin1(c.szIdioma));
        BFG_IMP::clsImpresora imp;
        QString strError;
        EXPECT_FALSE(imp.booComenzar("Listado", false, strCarpeta, strError, QString::fromLatin1(c.szImpresora)));
        EXPECT_EQ(strError, c.strError);
        QString strDisponible;
        EXPECT_FALSE(BFG_IMP::clsImpresora::booImpresoraDisponible(QString::fromLatin1(c.szImpresora), strCarpeta,
                                                                   strDisponible));
        EXPECT_EQ(strDisponible, c.strError);
    }
    Plataforma::EstablecerIdiomaDialogos(QStringLiteral("C"));
    EXPECT_EQ(Ficheros(), QStringList({"ocupado"}));
}

TEST(ImpresoraListadosCifras, ElNumeroDeRegistroCabeEntero) {
    const std::pair<int32_t, int32_t> casos[] = {{0, 4}, {9999, 4}, {10000, 5}, {123456, 6}};
    for (const auto& [lngRegistros, lngCifras] : casos)
        EXPECT_EQ(BFG_IMP::lngCifrasNumero(lngRegistros), lngCifras) << lngRegistros;
}

// A job for a queue is told made only when the queue took it; a queue that refuses it fails the
// job in the printing system's words. Either way no file of the job stays in the temporary folder.
// A job taken is named by its queue and its number there, as the printing system lists it; a job
// on the "PDF" printer or one refused names no queue.
TEST_F(ImpresoraListados, UnaColaDiceSiHaTomadoElTrabajo) {
    ZJTest::ColaCups cola(QStringLiteral("ColaPrueba"));
    ASSERT_TRUE(cola.booLista());
    const Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    cupsSetServer(cola.strServidor().toUtf8().constData());
    const QString strTmp = dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTmp));
    const Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
    const auto Imprimir = [&](BFG_IMP::clsImpresora& imp, const QString& strImpresora, QString& strError) {
        if (!imp.booComenzar(QStringLiteral("Listado de prueba"), false, dir.path(), strError, strImpresora))
            return false;
        int32_t lngTama = 7;
        BFG_IMP::ImprimirCadena(imp, false, QStringLiteral("UNA LINEA"), lngTama);
        return imp.booTerminar(strError);
    };
    QString strError;
    BFG_IMP::clsImpresora imp;
    EXPECT_TRUE(Imprimir(imp, QStringLiteral("ColaPrueba"), strError)) << strError.toStdString();
    EXPECT_EQ(cola.intTrabajos(), 1);
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    EXPECT_EQ(imp.strColaEntregada(), "ColaPrueba");
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-h", cola.strServidor(), "-W", "all", "-o", "ColaPrueba"});
    ASSERT_TRUE(lpstat.waitForFinished(10000));
    const QString strListado = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
    EXPECT_GT(imp.lngTrabajoCola(), 0);
    EXPECT_TRUE(strListado.startsWith(QStringLiteral("ColaPrueba-%1 ").arg(imp.lngTrabajoCola())))
        << strListado.toStdString();

    EXPECT_TRUE(Imprimir(imp, QStringLiteral("PDF"), strError)) << strError.toStdString();
    EXPECT_EQ(imp.strColaEntregada(), "");
    EXPECT_EQ(imp.lngTrabajoCola(), 0);

    ASSERT_TRUE(cola.booRechazar());
    BFG_IMP::clsImpresora rechazado;
    EXPECT_FALSE(Imprimir(rechazado, QStringLiteral("ColaPrueba"), strError));
    EXPECT_TRUE(strError.startsWith("La impresora 'ColaPrueba' no ha aceptado el trabajo: ")) << strError.toStdString();
    EXPECT_TRUE(strError.contains("not accepting jobs")) << strError.toStdString();
    EXPECT_EQ(cola.intTrabajos(), 1) << "nothing more reached it";
    EXPECT_EQ(rechazado.strColaEntregada(), "");
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    cupsSetServer(nullptr);
}
