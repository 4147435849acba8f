// The staged certificate module's print step, headless on the "PDF" printer: a print job that
// cannot be made, a barcode picture that cannot be written whole, a page that is not made, the
// count of copies, lines cut short or holding control characters; after every run the temporary
// folder holds no barcode picture.
#include "ApoyoK4R.h"
#include "LecturaCodigo.h"
#include "../../Common/tests/ColaCups.h"

#include "DiscoPequeno.h"
#include "TestSupport.h"

#include <QRegularExpression>

#include <functional>

using namespace ZJTestK4R;

namespace {

struct ImpresionK4R : ::testing::Test {
    Modulo m;
    QString strPdf = m.dir.filePath("pdf"), strTmp = m.dir.filePath("tmp");

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(strPdf));
        ASSERT_TRUE(QDir().mkpath(strTmp));
    }
    struct Corrida {
        Plataforma::ResultadoProceso r;
        std::vector<Registro> registros;
        QStringList codigos;
    };
    Corrida Correr(const QStringList& lineas, const QString& strCopias = "1",
                   const QString& strImpresora = "PDF", const QString& strCarpetaPdf = QString(),
                   const QString& strIdioma = "C") {
        m.Datos(lineas);
        Escribir(m.strParametros,
                 Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + m.strDatos +
                                      "\r\nFICHEROERRORES=" + m.strErrores + "\r\nIDIOMA=" + strIdioma + "\r\nIMPRESORA=" +
                                      strImpresora + "\r\nTIPO_CARACTERES=ANSI\r\nCOPIASADMINISTRACION=" +
                                      strCopias + "\r\n"));
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", (strCarpetaPdf.isEmpty() ? strPdf : strCarpetaPdf).toUtf8());
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
        Corrida c;
        c.r = m.Ejecutar();
        c.registros = m.Errores();
        for (const Registro& r : c.registros)
            c.codigos << r.strCodigo;
        return c;
    }
    QStringList PDFs() const { return QDir(strPdf).entryList(QDir::Files); }
    void BorrarPDFs() const {
        for (const QString& s : PDFs())
            QFile::remove(strPdf + "/" + s);
    }
    // The shipped print definitions with each line that p_fn gives back changed (an empty text drops it).
    void CambiarDefinicion(const std::function<QString(const QString&)>& p_fn) const {
        const QString strFichero = m.strPrn + "/DEF_IMP_K4R.TXT";
        QStringList lineas;
        for (const QString& l :
             Plataforma::strDesdeAnsi(Leer(kEtapa + "/_PRN/DEF_IMP_K4R.TXT")).split("\r\n")) {
            const QString strNueva = p_fn(l);
            if (!strNueva.isEmpty() || l.isEmpty()) lineas << strNueva;
        }
        Escribir(strFichero, Plataforma::bytAAnsi(lineas.join("\r\n")));
    }
    QStringList Temporales() const { return QDir(strTmp).entryList(QDir::Files | QDir::Hidden); }
    const Registro* pRegistro(const Corrida& c, const QString& strCodigo) const {
        for (const Registro& r : c.registros)
            if (r.strCodigo == strCodigo) return &r;
        return nullptr;
    }
};

} // namespace

// A certificate whose job was not made whole is not "Certificado correcto": its serious record
// names the system's reason, the run fails, no half PDF is left, the picture goes.
TEST_F(ImpresionK4R, UnTrabajoQueNoSeHaceNoEsUnCertificadoCorrecto) {
    const QString strOcupado = m.dir.filePath("ocupado");
    Escribir(strOcupado, "x");
    struct Caso {
        const char* szCaso;
        QString strImpresora, strCarpetaPdf, strMotivo;
    };
    const Caso casos[] = {
        {"carpeta", "PDF", strOcupado + "/pdf", strOcupado + "/pdf"},
        {"cola", "Cola que no existe", QString(), "'Cola que no existe'"},
    };
    ZJTest::ColaCups cola("ColaCerrada");
    ASSERT_TRUE(cola.booLista());
    ASSERT_TRUE(cola.booRechazar());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    todos.push_back({"cola que rechaza", "ColaCerrada", QString(), "not accepting jobs"});
    for (const Caso& k : todos) {
        SCOPED_TRACE(k.szCaso);
        const Corrida c = Correr(Certificado(), "1", k.strImpresora, k.strCarpetaPdf);
        EXPECT_NE(c.r.intCodigoSalida, 0);
        EXPECT_FALSE(c.codigos.contains("098")) << Resumen(c.registros).join(',').toStdString();
        EXPECT_TRUE(c.codigos.contains("099"));
        const Registro* r = pRegistro(c, "996");
        ASSERT_NE(r, nullptr) << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(r->strTipo, "GRV");
        EXPECT_TRUE(r->strDescripcion.startsWith("El certificado no se ha impreso: ")) << r->strDescripcion.toStdString();
        EXPECT_TRUE(r->strDescripcion.contains(k.strMotivo)) << r->strDescripcion.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(Temporales(), QStringList());
    }
}

// A Basque run's certificate that could not be printed says so, and why, in Basque: the print
// library's reason as well as the module's own words.
TEST_F(ImpresionK4R, ElMotivoDeUnTrabajoQueNoSeHaceEnElIdiomaDeLaEjecucion) {
    const QString strOcupado = m.dir.filePath("ocupado");
    Escribir(strOcupado, "x");
    const QString strCarpeta = strOcupado + "/pdf";
    struct Caso {
        const char *szIdioma, *szImpresora;
        QString strCarpetaPdf, strDescripcion;
    };
    const Caso casos[] = {
        {"E", "PDF", strCarpeta, "Ziurtagiria ez da inprimatu: Ezin da PDF fitxategien '" + strCarpeta + "' karpeta sortu."},
        {"E", "Cola que no existe", QString(),
         "Ziurtagiria ez da inprimatu: 'Cola que no existe' inprimagailua ez dago instalatuta."},
        {"C", "PDF", strCarpeta,
         "El certificado no se ha impreso: No se puede crear la carpeta de los ficheros PDF '" + strCarpeta + "'."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.szIdioma) + " " + k.szImpresora);
        const Corrida c = Correr(Certificado(), "1", k.szImpresora, k.strCarpetaPdf, k.szIdioma);
        EXPECT_NE(c.r.intCodigoSalida, 0);
        const Registro* r = pRegistro(c, "996");
        ASSERT_NE(r, nullptr) << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(r->strDescripcion.toStdString(), k.strDescripcion.toStdString());
        EXPECT_EQ(PDFs(), QStringList());
    }
}

// "COP_ADM" is a whole number from 0 to 99: 0 prints nothing and succeeds; anything not a count
// prints nothing and fails with its reason; every path leaves no barcode picture.
TEST_F(ImpresionK4R, CopiasYLaImagenDelCodigoEnCadaCamino) {
    struct Caso {
        QString strCopias;
        bool booCorrecto;
        int intPaginas;
    };
    const Caso casos[] = {{"0", true, 0}, {"2", true, 2}, {".5", false, 0}, {"-1", false, 0}, {"100", false, 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.strCopias.toStdString());
        for (const QString& s : PDFs())
            QFile::remove(strPdf + "/" + s);
        const Corrida c = Correr(Certificado(), k.strCopias);
        EXPECT_EQ(c.r.intCodigoSalida == 0, k.booCorrecto) << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(c.codigos.contains("098"), k.booCorrecto);
        EXPECT_EQ(PDFs().size(), k.intPaginas > 0 ? 1 : 0);
        if (!k.booCorrecto) {
            const Registro* r = pRegistro(c, "996");
            ASSERT_NE(r, nullptr) << Resumen(c.registros).join(',').toStdString();
            EXPECT_TRUE(r->strDescripcion.contains("'" + k.strCopias + "'")) << r->strDescripcion.toStdString();
        }
        EXPECT_EQ(Temporales(), QStringList());
    }
}

// A line whose length is not its format's, an amount without its sign or a text with a control
// character is a format problem ("050"): the certificate is not printed, whatever the rest says.
TEST_F(ImpresionK4R, LineasIncompletasOConCaracteresDeControl) {
    QString strR01Control = R01();
    strR01Control[25] = QChar(2); // in the recipient's name
    QString strSinSigno = P00IM(4, "123456");
    strSinSigno[8] = u' ';
    struct Caso {
        const char* szCaso;
        QStringList lineas;
        QString strTexto;
    };
    const Caso casos[] = {
        {"amount cut short", {R01(), R04(), R05(), P00IM(1, "1234567"), "P00IM004+000000012"}, "demasiado corta"},
        {"amount one digit too many", {R01(), R04(), R05(), P00IM(4, "123456") + "7"}, "demasiado larga"},
        {"amount without its sign", {R01(), R04(), R05(), strSinSigno}, "signo"},
        {"control character", {strR01Control, R04(), R05(), P00IM(1, "1234567")}, "carácter de control (código 2)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szCaso);
        const Corrida c = Correr(k.lineas);
        EXPECT_NE(c.r.intCodigoSalida, 0);
        EXPECT_FALSE(c.codigos.contains("098")) << Resumen(c.registros).join(',').toStdString();
        const Registro* r = pRegistro(c, "050");
        ASSERT_NE(r, nullptr) << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(r->strTipo, "GRV");
        EXPECT_TRUE(r->strDescripcion.contains(k.strTexto)) << r->strDescripcion.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(Temporales(), QStringList());
    }
    const Corrida c = Correr(Certificado());
    EXPECT_EQ(c.r.intCodigoSalida, 0) << Resumen(c.registros).join(',').toStdString();
    EXPECT_TRUE(c.codigos.contains("098"));
}

// The temporary folder, where the barcode picture is written, on a disk that fills up: from one
// block to past the picture's size, every run either prints a certificate whose barcode reads as
// a roomy run's, or fails it with its serious record saying the disk is full, exit 1, no PDF.
TEST_F(ImpresionK4R, UnaCarpetaTemporalPequenaDaUnCertificadoEnteroONinguno) {
    const Corrida holgada = Correr(Certificado());
    ASSERT_EQ(holgada.r.intCodigoSalida, 0) << Resumen(holgada.registros).join(',').toStdString();
    ASSERT_EQ(PDFs().size(), 1);
    const QByteArray bytQvs = Leer(m.strModulo + "/QVSPDF.TXT");
    const QByteArray bytHolgado = bytCodigoImpreso(strPdf + "/" + PDFs().at(0), m.dir);
    ASSERT_TRUE(bytHolgado == bytRegistroControl(bytQvs, m.dir) + bytQvs) << bytHolgado.toStdString();
    // The barcode's size as printed (one bit a dot, rows of whole 32-bit words): the sweep goes past it.
    const QStringList lstImagenes =
        strHerramienta("pdfimages", {"-list", strPdf + "/" + PDFs().at(0)}).split('\n', Qt::SkipEmptyParts);
    // (The module's folder here has no backgrounds: the barcode is the page's one picture.)
    ASSERT_EQ(lstImagenes.size(), 3) << lstImagenes.join('\n').toStdString();
    const QStringList c = lstImagenes.at(2).split(' ', Qt::SkipEmptyParts);
    const qint64 lngImagen = 62 + (c.at(3).toLongLong() + 31) / 32 * 4 * c.at(4).toLongLong();
    ASSERT_GT(lngImagen, 4096);

    int intBien = 0, intMal = 0;
    for (qint64 lngDisco = 4096; lngDisco <= lngImagen + 3 * 4096; lngDisco += 4096) {
        SCOPED_TRACE(lngDisco);
        BorrarPDFs();
        QFile::remove(m.strModulo + "/QVSPDF.TXT");
        ZJTest::DiscoPequeno disco(strTmp, QByteArray::number(lngDisco).constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const Corrida k = Correr(Certificado());
        EXPECT_EQ(Temporales(), QStringList()) << "no picture is left";
        if (k.r.intCodigoSalida == 0) {
            ++intBien;
            EXPECT_TRUE(k.codigos.contains("098")) << Resumen(k.registros).join(',').toStdString();
            ASSERT_EQ(PDFs().size(), 1);
            EXPECT_EQ(Leer(m.strModulo + "/QVSPDF.TXT"), bytQvs);
            EXPECT_TRUE(bytCodigoImpreso(strPdf + "/" + PDFs().at(0), m.dir) == bytHolgado)
                << "the printed barcode reads as the roomy run's";
        } else {
            ++intMal;
            EXPECT_EQ(k.r.intCodigoSalida, 1);
            EXPECT_FALSE(k.codigos.contains("098")) << Resumen(k.registros).join(',').toStdString();
            EXPECT_TRUE(k.codigos.contains("099"));
            const Registro* r = pRegistro(k, "996");
            ASSERT_NE(r, nullptr) << Resumen(k.registros).join(',').toStdString();
            EXPECT_EQ(r->strTipo, "GRV");
            EXPECT_TRUE(r->strDescripcion.startsWith("El certificado no se ha impreso: "))
                << r->strDescripcion.toStdString();
            EXPECT_TRUE(r->strDescripcion.contains(QString::fromUtf8("el disco está lleno")))
                << r->strDescripcion.toStdString();
            EXPECT_EQ(PDFs(), QStringList());
        }
    }
    EXPECT_GT(intMal, 0) << "the smallest disk cannot take the picture";
    EXPECT_GT(intBien, 0) << "the largest can";
}

// A certificate whose copies were asked and whose page was not made is not printed: its page
// missing from the print definitions, or left out by the vital rule. The other language's page
// missing, or no copies asked, is no failure.
TEST_F(ImpresionK4R, UnaPaginaQueNoSeHaceNoEsUnCertificado) {
    const auto SinPagina1001 = [](const QString& l) {
        return l.startsWith("P@1001@") || l.startsWith("C@1001@") ? QString() : l;
    };
    const auto SinVital1001 = [](const QString& l) {
        return l.startsWith("C@1001@")
                   ? QString(l).replace("@T@I@S@DECLARANTE@NIF@", "@T@I@N@DECLARANTE@NIF@")
                   : l;
    };
    struct Caso {
        const char* szCaso;
        std::function<QString(const QString&)> fnDefinicion;
        QString strCopias, strIdiomaCertificado, strIdiomaEjecucion;
        QString strMotivo; // empty: printed
        int intPdfs;
    };
    const Caso casos[] = {
        {"page missing", SinPagina1001, "2", "C", "C",
         QString::fromUtf8(
             "El certificado no se ha impreso: No se encuentra la página cuyo código es '1001'."),
         0},
        {"page missing, Basque run", SinPagina1001, "1", "C", "E",
         "Ziurtagiria ez da inprimatu: Ez da aurkitu '1001' kodea duen orria.", 0},
        {"left out by the vital rule", SinVital1001, "1", "C", "C",
         QString::fromUtf8(
             "El certificado no se ha impreso: la página '1001' no tiene ningún dato que imprimir."),
         0},
        {"the other language's page missing", SinPagina1001, "1", "E", "C", QString(), 1},
        {"no copies", SinPagina1001, "0", "C", "C", QString(), 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szCaso);
        BorrarPDFs();
        CambiarDefinicion(k.fnDefinicion);
        QStringList lineas = Certificado();
        lineas[2] = R05(k.strIdiomaCertificado);
        const Corrida c = Correr(lineas, k.strCopias, "PDF", QString(), k.strIdiomaEjecucion);
        EXPECT_EQ(c.r.intCodigoSalida, k.strMotivo.isEmpty() ? 0 : 1)
            << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(c.codigos.contains("098"), k.strMotivo.isEmpty())
            << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(PDFs().size(), k.intPdfs) << PDFs().join(',').toStdString();
        EXPECT_EQ(Temporales(), QStringList());
        if (k.strMotivo.isEmpty()) continue;
        EXPECT_TRUE(c.codigos.contains("099"));
        const Registro* r = pRegistro(c, "996");
        ASSERT_NE(r, nullptr) << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(r->strTipo, "GRV");
        EXPECT_EQ(r->strDescripcion.toStdString(), k.strMotivo.toStdString());
    }
}

// A count of copies that is no count is the run's fault, not a certificate's: one box for the
// run, titled in the run's language, and every certificate still fails with its own records.
TEST_F(ImpresionK4R, UnNumeroDeCopiasQueNoLoEsSeDiceUnaVezPorEjecucion) {
    struct Caso {
        const char *szIdioma, *szTitulo, *szOtroTitulo;
    };
    const Caso casos[] = {{"C", "[Imprimir Declaración] ", "[Aitorpena inprimatu] "},
                          {"E", "[Aitorpena inprimatu] ", "[Imprimir Declaración] "}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szIdioma);
        const Corrida c = Correr(Certificado("A") + Certificado("B") + Certificado("C"), "100", "PDF",
                                 QString(), k.szIdioma);
        EXPECT_EQ(c.r.intCodigoSalida, 1);
        const QString strSalida = QString::fromUtf8(c.r.baErrores);
        EXPECT_EQ(strSalida.count(QString::fromUtf8(k.szTitulo)), 1) << strSalida.toStdString();
        EXPECT_FALSE(strSalida.contains(QString::fromUtf8(k.szOtroTitulo))) << strSalida.toStdString();
        EXPECT_EQ(Resumen(c.registros).mid(1), (QStringList{"1 996 GRV", "1 099 MEN", "2 996 GRV",
                                                            "2 099 MEN", "3 996 GRV", "3 099 MEN"}));
        EXPECT_EQ(PDFs(), QStringList());
    }
}

// A line between a certificate's records that holds NULs (alone, after a CR or among blanks) is
// no blank line: a format problem ("050") saying so, and the certificate is not printed. A truly
// blank line is passed over.
TEST_F(ImpresionK4R, UnaLineaDeNulosNoEsUnaLineaEnBlanco) {
    const QString strNulos(4, QChar(0));
    struct Caso {
        const char* szCaso;
        QString strLinea;
        bool booBlanca;
    };
    const Caso casos[] = {
        {"NULs alone", strNulos, false},
        {"NULs after a CR", "\r" + strNulos, false},
        {"NULs among blanks", "   " + strNulos + "   ", false},
        {"blanks only", "      ", true},
        {"an empty line", "", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szCaso);
        QStringList lineas = Certificado();
        lineas.insert(2, k.strLinea);
        const Corrida c = Correr(lineas);
        if (k.booBlanca) {
            EXPECT_EQ(c.r.intCodigoSalida, 0) << Resumen(c.registros).join(',').toStdString();
            EXPECT_TRUE(c.codigos.contains("098"));
            continue;
        }
        EXPECT_NE(c.r.intCodigoSalida, 0);
        EXPECT_FALSE(c.codigos.contains("098")) << Resumen(c.registros).join(',').toStdString();
        QString strTextos;
        for (const Registro& r : c.registros)
            if (r.strCodigo == "050") {
                EXPECT_EQ(r.strTipo, "GRV");
                strTextos += r.strDescripcion + u'\n';
            }
        EXPECT_TRUE(strTextos.contains("de control (código 0)"))
            << Resumen(c.registros).join(',').toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(Temporales(), QStringList());
    }
}
