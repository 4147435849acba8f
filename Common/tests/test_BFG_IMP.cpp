// The listing printer's own rules on the "PDF" printer, read back with pdftotext: the file of a
// job takes the next number of its folder and its name only once the job has ended well; a job
// given up, or a printer object let go with its job open, leaves nothing behind.
#include "BFG_IMP.h"

#include "ColaCups.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <cups/cups.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// One job of one line on the "PDF" printer titled p_strTitulo: the name of its file, empty when it failed.
QString strUnTrabajo(BFG_IMP::clsImpresora& imp, const QString& p_strCarpeta, const QString& p_strTitulo) {
    QString strError;
    if (!imp.booComenzar(p_strTitulo, false, p_strCarpeta, strError, "PDF") ||
        !imp.booImprimirLinea(false, p_strTitulo, 7) || !imp.booTerminar(strError))
        return QString();
    return QFileInfo(imp.strFicheroPDF()).fileName();
}

bool booFijarHora(const QString& p_strCarpeta, const struct timespec& p_hora) {
    const struct timespec horas[2] = {p_hora, p_hora};
    return ::utimensat(AT_FDCWD, QFile::encodeName(p_strCarpeta).constData(), horas, 0) == 0;
}

struct timespec HoraDe(const QString& p_strCarpeta) {
    struct stat st {};
    ::stat(QFile::encodeName(p_strCarpeta).constData(), &st);
    return st.st_mtim;
}

} // namespace

// The numbers of a folder are the folder's, not a job title's nor a program's: printers of several
// titles taking turns (as the main program and the print modules do on one folder) never give one
// number twice, even where the folder's time does not move with a change (a coarse clock, a
// workstation's cached view of a shared folder); a file put there by anyone else is seen.
TEST_F(ImpresoraListados, LosNumerosSonDeLaCarpetaSeaCualSeaElTituloOElReloj) {
    BFG_IMP::clsImpresora uno, otro;
    EXPECT_EQ(strUnTrabajo(uno, dir.path(), "Uno"), "0001 Uno.pdf");
    // The other printer's job, and the folder's time put back as if it had not moved.
    const struct timespec hora = HoraDe(dir.path());
    EXPECT_EQ(strUnTrabajo(otro, dir.path(), "Otro"), "0002 Otro.pdf");
    ASSERT_TRUE(booFijarHora(dir.path(), hora));
    EXPECT_EQ(strUnTrabajo(uno, dir.path(), "Uno"), "0003 Uno.pdf");
    // The same with a job started while the other's runs: the order of their starts.
    QString strError;
    ASSERT_TRUE(otro.booComenzar("Otro", false, dir.path(), strError, "PDF"));
    const struct timespec horaEmpezado = HoraDe(dir.path());
    EXPECT_EQ(strUnTrabajo(uno, dir.path(), "Uno"), "0005 Uno.pdf");
    ASSERT_TRUE(booFijarHora(dir.path(), horaEmpezado));
    ASSERT_TRUE(otro.booImprimirLinea(false, "Otro", 7));
    ASSERT_TRUE(otro.booTerminar(strError)) << strError.toStdString();
    EXPECT_EQ(QFileInfo(otro.strFicheroPDF()).fileName(), "0004 Otro.pdf");
    EXPECT_EQ(strUnTrabajo(otro, dir.path(), "Otro"), "0006 Otro.pdf");

    // Files put in the folder by someone else, finished or not.
    for (const char* szAjeno : {"0040 Copiado.pdf", "0041 Ajeno.pdf.part"}) {
        SCOPED_TRACE(szAjeno);
        ASSERT_TRUE(QFile(dir.filePath(szAjeno)).open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(strUnTrabajo(uno, dir.path(), "Uno"), "0042 Uno.pdf");
    // A job given up gives its number back while it is the last one given; once a later one is
    // given, it stays a gap.
    ASSERT_TRUE(uno.booComenzar("Uno", false, dir.path(), strError, "PDF"));
    uno.Abandonar();
    ASSERT_TRUE(uno.booComenzar("Uno", false, dir.path(), strError, "PDF"));
    EXPECT_EQ(QFileInfo(uno.strFicheroPDF()).fileName(), "0043 Uno.pdf");
    EXPECT_EQ(strUnTrabajo(otro, dir.path(), "Otro"), "0044 Otro.pdf");
    uno.Abandonar();
    QStringList esperados = {"0001 Uno.pdf", "0002 Otro.pdf", "0003 Uno.pdf",     "0004 Otro.pdf",
                             "0005 Uno.pdf", "0006 Otro.pdf", "0040 Copiado.pdf", "0041 Ajeno.pdf.part",
                             "0042 Uno.pdf", "0044 Otro.pdf"};
    EXPECT_EQ(Ficheros(), esperados);
    // The numbering's file aside, the folder holds the jobs' files alone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList{BFG_IMP::strFICHERO_NUMERACION} + esperados);

    // A numbering file that says nothing it can read (empty, cut short, another's words) is read past.
    int lngUltimo = 44;
    for (const QByteArray& bytNumeracion : {QByteArray(""), QByteArray("12 3"), QByteArray("x y z\n")}) {
        SCOPED_TRACE(bytNumeracion.toStdString());
        QFile f(dir.filePath(BFG_IMP::strFICHERO_NUMERACION));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytNumeracion);
        f.close();
        EXPECT_EQ(strUnTrabajo(uno, dir.path(), "Uno"),
                  QStringLiteral("%1 Uno.pdf").arg(++lngUltimo, 4, 10, QChar(u'0')));
    }
}

// A holder that keeps the numbering's lock (a stopped program, a stalled share) is waited for once:
// the later jobs of this process number from the folder without waiting again, still in order.
TEST_F(ImpresoraListados, UnCerrojoQueOtroNoSueltaSeEsperaUnaSolaVez) {
    BFG_IMP::clsImpresora imp;
    EXPECT_EQ(strUnTrabajo(imp, dir.path(), "Uno"), "0001 Uno.pdf");
    const int fd = ::open(QFile::encodeName(dir.filePath(BFG_IMP::strFICHERO_NUMERACION)).constData(),
                          O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(strUnTrabajo(imp, dir.path(), "Uno"), "0002 Uno.pdf");
    const qint64 lngPrimero = reloj.restart();
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(strUnTrabajo(imp, dir.path(), "Uno"),
                  QStringLiteral("%1 Uno.pdf").arg(i, 4, 10, QChar(u'0')));
    const qint64 lngResto = reloj.elapsed();
    ::close(fd);
    EXPECT_LT(lngResto, lngPrimero) << "four jobs after the wait took longer than the one that waited";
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
        {"C", "PDF",
         QString::fromUtf8("No se puede crear la carpeta de los ficheros PDF '%1'.").arg(strCarpeta)},
        {"E", "PDF", QString::fromUtf8("Ezin da PDF fitxategien '%1' karpeta sortu.").arg(strCarpeta)},
        {"C", "NO_INSTALADA_ZJ", QString::fromUtf8("La impresora 'NO_INSTALADA_ZJ' no está instalada.")},
        {"E", "NO_INSTALADA_ZJ", QString::fromUtf8("'NO_INSTALADA_ZJ' inprimagailua ez dago instalatuta.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szImpresora);
        Plataforma::EstablecerIdiomaDialogos(QString::fromLatin1(c.szIdioma));
        BFG_IMP::clsImpresora imp;
        QString strError;
        EXPECT_FALSE(
            imp.booComenzar("Listado", false, strCarpeta, strError, QString::fromLatin1(c.szImpresora)));
        EXPECT_EQ(strError, c.strError);
        QString strDisponible;
        EXPECT_FALSE(BFG_IMP::clsImpresora::booImpresoraDisponible(QString::fromLatin1(c.szImpresora),
                                                                   strCarpeta, strDisponible));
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
    EXPECT_TRUE(strError.startsWith("La impresora 'ColaPrueba' no ha aceptado el trabajo: "))
        << strError.toStdString();
    EXPECT_TRUE(strError.contains("not accepting jobs")) << strError.toStdString();
    EXPECT_EQ(cola.intTrabajos(), 1) << "nothing more reached it";
    EXPECT_EQ(rechazado.strColaEntregada(), "");
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    cupsSetServer(nullptr);
}
