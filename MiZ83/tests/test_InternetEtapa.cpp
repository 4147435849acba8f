// The Internet route of the staged module: a data file of valid records and a parameter file naming
// the Internet file, run headless; the archive read by unzip, the sheet by pdfinfo and pdftotext, the
// errors file as the main program reads it.
#include "ApoyoInternet.h"
#include "ApoyoModulo.h"
#include "../../Common/tests/ColaCups.h"

#include <QRegularExpression>

using ZJTestInternet::Archivo;
using ZJTestInternet::LeerArchivo;
using ZJTestInternet::NifRetenedor;
using ZJTestModulo::Modulo;
using ZJTestRegistros::Campos;
using ZJTestRegistros::Registros;

namespace {

struct ZJMZ8305InternetEtapa : ::testing::Test {
    Registros r;

    // Declaration i: its records "1", "8" and one recipient.
    QStringList Declaracion(int i) {
        const QString strNif = NifRetenedor(i);
        return {r.Linea("1", {{"NIF_RET_1", strNif}}),
                r.Linea("8", {{"NIF_RET_8", strNif},
                              {"REF_8", QStringLiteral("DECL%1").arg(i + 1, 9, 10, QLatin1Char('0'))},
                              {"TOT_PER", "1"},
                              {"IMP_TOT_PER_IMPORTE", "120000"},
                              {"IMP_TOT_RET_ING_CUENTA", "17000"}}),
                r.Linea("2", {{"NIF_RET_2", strNif}})};
    }
    // The submitter's records, then n declarations; none without a submitter when n is 1.
    QStringList Fichero(int n, bool booPresentador) {
        QStringList l;
        if (booPresentador)
            l << r.Linea("0")
              << r.Linea("6",
                         {{"TOT_RETENEDORES", QString::number(n)}, {"TOT_PERCEPTORES", QString::number(n)}});
        for (int i = 0; i < n; ++i)
            l += Declaracion(i);
        return l;
    }

    struct Corrida {
        Plataforma::ResultadoProceso res;
        QStringList codigos;
        std::vector<ZJTestModulo::Entrada> entradas;
        QStringList pdfs;
        QString strInternet;
    };
    // p_strMas: further parameter lines; p_strCarpetaPdf: the "PDF" printer's folder in place of the test's.
    static Corrida Correr(Modulo& m, const QStringList& lineas, const QString& strInternet,
                          const QString& p_strMas = QString(), const QString& p_strCarpetaPdf = QString()) {
        QByteArray b;
        for (const QString& s : lineas)
            b += Plataforma::bytAAnsi(s) + "\r\n";
        Modulo::Escribir(m.strDatos, b);
        // The sheet's background as the build stages it.
        QDir().mkpath(m.strModulo + "/_WMF");
        for (const QFileInfo& fi : QDir(ZJTestModulo::kEtapa + "/_WMF").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName());
        m.EscribirParametros(m.strDatos, m.strErrores, "C", "FICHEROINTERNET=" + strInternet + "\r\n");
        if (!p_strMas.isEmpty()) {
            QByteArray bytPar = Modulo::Leer(m.strParametros);
            bytPar.replace("IMPRESORA=PDF\r\n", Plataforma::bytAAnsi(p_strMas));
            Modulo::Escribir(m.strParametros, bytPar);
        }
        ZJTest::Entorno pdf{"ZJ_CARPETA_PDF",
                            (p_strCarpetaPdf.isEmpty() ? m.dir.filePath("pdf") : p_strCarpetaPdf).toUtf8()};
        Corrida c;
        c.strInternet = strInternet;
        c.res = m.Ejecutar();
        c.entradas = ZJTestModulo::Entradas(Modulo::Leer(m.strErrores));
        c.codigos = ZJTestModulo::Codigos(c.entradas);
        for (const QString& f : QDir(m.dir.filePath("pdf")).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            c.pdfs << m.dir.filePath("pdf/" + f);
        return c;
    }
};

} // namespace

TEST_F(ZJMZ8305InternetEtapa, IndividualYColectivaEnElArchivoConSuHoja) {
    struct Caso {
        const char* szNombre;
        int intDeclaraciones;
        bool booPresentador;
    };
    for (const Caso& c : {Caso{"individual", 1, false}, Caso{"colectiva", 3, true}}) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const Corrida run =
            Correr(m, Fichero(c.intDeclaraciones, c.booPresentador), m.dir.filePath("ENVIO2005.Z83"));
        EXPECT_EQ(run.res.intCodigoSalida, 0) << run.codigos.join(' ').toStdString();
        ASSERT_FALSE(run.codigos.isEmpty());
        EXPECT_EQ(run.codigos.first(), "094");
        EXPECT_EQ(run.codigos.last(), "102") << run.codigos.join(' ').toStdString();
        for (const auto& e : run.entradas)
            EXPECT_NE(e.strTipo, "GRV") << e.strTexto.toStdString();

        const Archivo a = LeerArchivo(run.strInternet);
        const bool booColectiva = c.intDeclaraciones > 1;
        ASSERT_EQ(a.declaraciones.size(), size_t(c.intDeclaraciones + (booColectiva ? 1 : 0)));
        if (booColectiva) {
            EXPECT_EQ(a.declaraciones[0].at("COLECTIVA_PRESENTADOR"), "X");
            EXPECT_EQ(a.declaraciones[0].at("NUMERO_DECLARACIONES"), QString::number(c.intDeclaraciones));
        } else {
            EXPECT_EQ(a.declaraciones[0].at("INDIVIDUAL"), "X");
        }
        // "I" in the records "0" and "1" only: the data file's "2" go as they came.
        for (const QStringList& regs : a.registros)
            for (const QString& s : regs) {
                const QString strTipo = r.Campo(s, "TIPO_REG");
                if (strTipo == "0" || strTipo == "1")
                    EXPECT_EQ(r.Campo(s, "SOPORTE"), "I") << strTipo.toStdString();
                else
                    EXPECT_EQ(s, r.Linea("2", {{"NIF_RET_2", r.Campo(s, "NIF_RET_2")}}));
            }

        // The sheet: titled, with the shortened path, the date and the size of the file.
        ASSERT_EQ(run.pdfs.size(), 1);
        const ZJTestInternet::Salida info = ZJTestInternet::Ejecutar("pdfinfo", {run.pdfs[0]});
        EXPECT_TRUE(info.out.contains("Modelo Z83 - Hoja Internet")) << info.out.toStdString();
        const QString strTexto =
            QString::fromUtf8(ZJTestInternet::Ejecutar("pdftotext", {"-layout", run.pdfs[0], "-"}).out);
        EXPECT_TRUE(strTexto.contains(ZJMZ8305::ConversionesRegistro::strAcortarRuta(run.strInternet, 60)))
            << strTexto.toStdString();
        const QFileInfo fi(run.strInternet);
        EXPECT_TRUE(strTexto.contains(ZJTestInternet::Miles(fi.size()))) << strTexto.toStdString();
        EXPECT_TRUE(strTexto.contains(fi.lastModified().toString("dd/MM/yyyy")));
    }
}

TEST_F(ZJMZ8305InternetEtapa, SinArchivoNiHojaElErrorGraveYElFallo) {
    struct Caso {
        const char* szNombre;
        int intDeclaraciones;
        bool booCarpetaInexistente;
        QString strCodigo;
    };
    for (const Caso& c : {Caso{"101 retenedores y el presentador", 101, false, "105"},
                          Caso{"carpeta inexistente", 2, true, "107"}}) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const QString strInternet =
            m.dir.filePath(c.booCarpetaInexistente ? "no/existe/ENVIO2005.Z83" : "ENVIO2005.Z83");
        const Corrida run = Correr(m, Fichero(c.intDeclaraciones, true), strInternet);
        EXPECT_EQ(run.res.intCodigoSalida, 1);
        const qsizetype i = run.codigos.indexOf(c.strCodigo);
        ASSERT_GE(i, 0) << run.codigos.join(' ').toStdString();
        EXPECT_EQ(run.entradas[size_t(i)].strTipo, "GRV");
        // The outcome and the one serious entry of a run without an output follow it.
        EXPECT_EQ(run.codigos.mid(i + 1), (QStringList{"103", "992"}));
        EXPECT_FALSE(QFileInfo::exists(strInternet));
        EXPECT_TRUE(run.pdfs.isEmpty());
    }
}

// The sheet's job cannot be made: the "PDF" folder would lie below a regular file, a queue is not
// installed, a queue refuses the job at its end. The run fails with "103" and one "992" naming the
// reason, and no archive stays at the path, neither the one it made nor an older one the user
// agreed to replace, that could pass for a submission the main program does not count as made.
TEST_F(ZJMZ8305InternetEtapa, UnaHojaQueNoSeImprimeNoDejaArchivo) {
    Modulo m;
    const QString strOcupado = m.dir.filePath("ocupado");
    ASSERT_TRUE(ZJTestRegistros::booEscribir(strOcupado, "x"));
    ZJTest::ColaCups cola("ColaCerrada");
    ASSERT_TRUE(cola.booLista());
    ASSERT_TRUE(cola.booRechazar());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    struct Caso {
        const char* szCaso;
        QString strImpresora, strCarpetaPdf, strMotivo;
    };
    for (const Caso& c : {Caso{"carpeta", "PDF", strOcupado + "/pdf", strOcupado + "/pdf"},
                          Caso{"cola", "Cola que no existe", QString(), "'Cola que no existe'"},
                          Caso{"cola que rechaza", "ColaCerrada", QString(), "not accepting jobs"}}) {
        SCOPED_TRACE(c.szCaso);
        const QString strInternet = m.dir.filePath("ENVIO2005.Z83");
        ASSERT_TRUE(ZJTestRegistros::booEscribir(strInternet, "PK an older archive"));
        const Corrida run = Correr(m, Fichero(2, true), strInternet, "IMPRESORA=" + c.strImpresora + "\r\n",
                                   c.strCarpetaPdf);
        EXPECT_EQ(run.res.intCodigoSalida, 1) << run.res.baErrores.toStdString();
        ASSERT_GE(run.codigos.size(), 2);
        EXPECT_EQ(run.codigos.mid(run.codigos.size() - 2), (QStringList{"103", "992"}))
            << run.codigos.join(' ').toStdString();
        EXPECT_EQ(run.codigos.count("992"), 1);
        EXPECT_TRUE(run.entradas.back().strTexto.contains(c.strMotivo)) << run.entradas.back().strTexto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(strInternet));
        EXPECT_TRUE(run.pdfs.isEmpty());
    }
    // The same run on a printer that takes the job: the file and its sheet.
    const QString strInternet = m.dir.filePath("ENVIO2005.Z83");
    const Corrida run = Correr(m, Fichero(2, true), strInternet);
    EXPECT_EQ(run.res.intCodigoSalida, 0) << run.codigos.join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(strInternet));
    EXPECT_EQ(run.pdfs.size(), 1);
}
