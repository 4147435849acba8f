// The staged module's certificates in a PDF folder that keeps its files from run to run and that
// other programs print into at the same time: each certificate's job takes the next number of the
// folder without reading the whole folder again, and two modules printing at once never give one
// number twice, whatever their jobs' titles, and give each its numbers in the order of its jobs.
#include "ApoyoK4R.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <unistd.h>

using namespace ZJTestK4R;

namespace {

// A valid NIF of a natural person, different for every i.
QString strNif(int i) {
    const int n = 20000000 + i;
    return QString::number(n) + QChar::fromLatin1("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]);
}

// p_lngCuantos certificates that print, in the language given, recipient i's NIF from p_lngDesde on.
QStringList Certificados(int p_lngDesde, int p_lngCuantos, const QString& p_strIdioma = "C") {
    QStringList l;
    for (int i = p_lngDesde; i < p_lngDesde + p_lngCuantos; ++i)
        l << R01(strNif(i)) << R04(strNif(i)) << R05(p_strIdioma) << P00IM(1, "1234567")
          << P00IM(3, "1234567") << P00IM(4, "123456");
    return l;
}

// The job files of a folder, by number: "0012 Mod. K4R ....pdf" under 12.
std::multimap<int, QString> PorNumero(const QString& p_strCarpeta) {
    static const QRegularExpression re(QStringLiteral("^(\\d{4,}) .*\\.pdf$"));
    std::multimap<int, QString> m;
    for (const QString& s : QDir(p_strCarpeta).entryList(QDir::Files)) {
        const auto r = re.match(s);
        if (r.hasMatch()) m.emplace(r.captured(1).toInt(), s);
    }
    return m;
}

QString TextoPdf(const QString& p_strRuta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {p_strRuta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A module of its own printing the data given into the PDF folder given.
struct Impresion {
    Modulo m;
    explicit Impresion(const QStringList& p_Lineas, const QString& p_strIdioma = "C") {
        m.Datos(p_Lineas);
        m.EscribirParametros(m.strDatos, m.strErrores, p_strIdioma);
    }
    QProcess* Lanzar(const QString& p_strPdf, QObject* p_padre) const {
        auto* p = new QProcess(p_padre);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZJ_CARPETA_PDF"), p_strPdf);
        env.insert(QStringLiteral("TMPDIR"), m.dir.path());
        p->setProcessEnvironment(env);
        p->start(m.strModulo + "/ZJMK4R05", {QStringLiteral("--headless"), m.strParametros});
        return p;
    }
    // Seconds of the whole run; -1 when it did not end well.
    double dblCorrer(const QString& p_strPdf) const {
        QObject padre;
        QElapsedTimer reloj;
        reloj.start();
        QProcess* p = Lanzar(p_strPdf, &padre);
        if (!p->waitForFinished(300000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            return -1;
        return reloj.nsecsElapsed() / 1e9;
    }
};

// A folder that already holds p_lngFicheros finished PDFs numbered from 1 (one real file under
// every name, so that they cost the disk nothing).
void Llenar(const QString& p_strCarpeta, int p_lngFicheros, const QString& p_strModelo) {
    ASSERT_TRUE(QDir().mkpath(p_strCarpeta));
    const QByteArray bytModelo = QFile::encodeName(p_strModelo);
    for (int i = 1; i <= p_lngFicheros; ++i) {
        const QString s = QStringLiteral("%1/%2 Mod. K4R - Administración .pdf")
                              .arg(p_strCarpeta)
                              .arg(i, 4, 10, QChar(u'0'));
        ASSERT_EQ(::link(bytModelo.constData(), QFile::encodeName(s).constData()), 0) << s.toStdString();
    }
}

} // namespace

// The folder is not read through for every certificate: 200 certificates into a folder that holds
// 10,000 PDFs cost about what they cost into an empty one (the best of two runs of each, taken in
// turns so that a load on the machine weighs on both alike), and take the numbers after its last.
TEST(ZJMK4R05CarpetaPDF, UnaCarpetaConDiezMilPDFsSinCosteCuadratico) {
    constexpr int kCertificados = 200, kLlenos = 10000;
    const Impresion imp(Certificados(1, kCertificados));
    QTemporaryDir dir;
    // The file every name of the full folder is: one certificate printed.
    const Impresion uno(Certificados(1, 1));
    ASSERT_GT(uno.dblCorrer(dir.filePath("modelo")), 0);
    const auto modelo = PorNumero(dir.filePath("modelo"));
    ASSERT_EQ(modelo.size(), size_t{1});
    const QString strLlena = dir.filePath("llena");
    Llenar(strLlena, kLlenos, dir.filePath("modelo/") + modelo.begin()->second);

    double dblVacia = 1e300, dblLlena = 1e300;
    for (int i = 0; i < 2; ++i) {
        const QString strVacia = dir.filePath(QStringLiteral("vacia%1").arg(i));
        const double v = imp.dblCorrer(strVacia);
        const double l = imp.dblCorrer(strLlena);
        ASSERT_GT(v, 0);
        ASSERT_GT(l, 0);
        dblVacia = std::min(dblVacia, v);
        dblLlena = std::min(dblLlena, l);
        const auto vacia = PorNumero(strVacia);
        ASSERT_EQ(vacia.size(), size_t{kCertificados});
        EXPECT_EQ(vacia.begin()->first, 1);
        EXPECT_EQ(vacia.rbegin()->first, kCertificados);
    }
    const auto llena = PorNumero(strLlena);
    ASSERT_EQ(llena.size(), size_t{kLlenos + 2 * kCertificados});
    EXPECT_EQ(llena.rbegin()->first, kLlenos + 2 * kCertificados)
        << "every number after the folder's last, none twice";
    EXPECT_LE(dblLlena, 1.2 * dblVacia)
        << "empty folder " << dblVacia << " s, full folder " << dblLlena << " s";
    RecordProperty("CarpetaVacia", QString::number(dblVacia, 'f', 2).toStdString());
    RecordProperty("CarpetaLlena", QString::number(dblLlena, 'f', 2).toStdString());
}

// Two modules printing into one folder at once, each its certificates under a title of its own
// language: every number given once, each module's in the order of its certificates, and the
// numbers follow those the folder held before.
TEST(ZJMK4R05CarpetaPDF, DosModulosALaVezNuncaDanUnNumeroDosVeces) {
    constexpr int kCertificados = 40, kAntes = 30;
    QTemporaryDir dir;
    const QString strPdf = dir.filePath("pdf");
    {
        const Impresion uno(Certificados(1, 1));
        ASSERT_GT(uno.dblCorrer(dir.filePath("modelo")), 0);
        const auto modelo = PorNumero(dir.filePath("modelo"));
        ASSERT_EQ(modelo.size(), size_t{1});
        Llenar(strPdf, kAntes, dir.filePath("modelo/") + modelo.begin()->second);
    }
    const Impresion castellano(Certificados(1000, kCertificados, "C"), "C");
    const Impresion euskera(Certificados(2000, kCertificados, "E"), "E");
    QObject padre;
    QProcess* a = castellano.Lanzar(strPdf, &padre);
    QProcess* b = euskera.Lanzar(strPdf, &padre);
    for (QProcess* p : {a, b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const auto ficheros = PorNumero(strPdf);
    ASSERT_EQ(ficheros.size(), size_t{kAntes + 2 * kCertificados});
    std::map<QString, std::vector<int>> porModulo; // each module's recipients, in the order of their numbers
    int lngEsperado = 0;
    QString strAnterior;
    int lngCambios = 0;
    for (const auto& [n, s] : ficheros) {
        EXPECT_EQ(n, ++lngEsperado) << "every number once, none missing: " << s.toStdString();
        if (n <= kAntes) continue;
        const QString strTexto = TextoPdf(strPdf + "/" + s);
        static const QRegularExpression reNif(QStringLiteral("\\b2000(\\d{4})[A-Z]\\b"));
        const auto r = reNif.match(strTexto);
        ASSERT_TRUE(r.hasMatch()) << s.toStdString() << ": " << strTexto.left(400).toStdString();
        const int lngPerceptor = r.captured(1).toInt();
        const QString strModulo = s.contains("Administrazioa") ? "E" : "C";
        EXPECT_EQ(strModulo == "E", lngPerceptor >= 2000) << s.toStdString();
        porModulo[strModulo].push_back(lngPerceptor);
        if (!strAnterior.isEmpty() && strAnterior != strModulo) ++lngCambios;
        strAnterior = strModulo;
    }
    for (const auto& [strModulo, v] : porModulo) {
        SCOPED_TRACE(strModulo.toStdString());
        EXPECT_EQ(v.size(), size_t{kCertificados});
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << "in the order of the module's certificates";
    }
    // Not a run after the other: their jobs took turns.
    EXPECT_GT(lngCambios, 1);
}
