// The staged module by the printed route, headless, the "PDF" printer writing into a folder of the
// test: one declaration without a submitter from its data file to its two jobs, its diskette
// volume and its barcode read back; a drive left to a dialog nobody answers; a declaration too
// large for its barcodes; print jobs that fail; a page the print definition lacks.
#include "ApoyoRutaImpresa.h"
#include "../../Common/tests/ColaCups.h"

#include "clsPDF.h"

using ZJTestModulo::Modulo;
using ZJTestRutaImpresa::bytCodigo;
using ZJTestRutaImpresa::Corrida;
using ZJTestRutaImpresa::ZJMZ8305RutaImpresa;

TEST_F(ZJMZ8305RutaImpresa, UnaDeclaracionSinPresentadorHastaSusDosTrabajos) {
    const Corrida c = Correr(Declaracion(3), strUnidad);
    EXPECT_EQ(c.r.intCodigoSalida, 0) << c.r.baErrores.toStdString();
    ASSERT_FALSE(c.codigos.isEmpty());
    EXPECT_EQ(c.codigos.back(), "102") << c.codigos.join(',').toStdString();
    EXPECT_FALSE(c.codigos.contains("992"));

    // The diskette volume: the records "1" and "2" only.
    const auto lineas = ZJTestRegistros::LineasFichero(strUnidad + "/RT2005");
    QString strTipos;
    for (const QByteArray& l : lineas)
        strTipos += QChar(l.isEmpty() ? '?' : l[0]);
    EXPECT_EQ(strTipos, "1222");

    ASSERT_EQ(PDFs(),
              (QStringList{"0001 Modelo Z83. Ejemplar Administración.pdf", "0002 Etiquetas Modelo Z83.pdf"}));
    const QString strAdm = strPdf + "/" + PDFs()[0], strEtiqueta = strPdf + "/" + PDFs()[1];
    EXPECT_EQ(ApoyoPdf::intPaginas(strAdm), 2);
    EXPECT_EQ(ApoyoPdf::intPaginas(strEtiqueta), 1);
    const QStringList etiqueta = ApoyoPdf::TextosPagina(ApoyoPdf::Palabras(strEtiqueta), 1);
    EXPECT_TRUE(etiqueta.contains("1/1")) << etiqueta.join(' ').toStdString();
    EXPECT_TRUE(etiqueta.contains(QString::number(lineas.size()))) << "the records of the diskette";

    const QByteArray bytCopia = Modulo::Leer(m.strModulo + "/QVSPDF.txt");
    ASSERT_EQ(bytCopia.count("\r\n"), 4) << "S01 and three S02";
    ZJTestRegistros::booEscribir(m.dir.filePath("datos.txt"), bytCopia);
    const QByteArray bytRC = clsPDF().strRegistroControl("A1", m.dir.filePath("datos.txt")).toLatin1();
    EXPECT_TRUE(bytCodigo(strAdm, 2, m.dir.path()) == bytRC + bytCopia);
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList()) << "no barcode picture left";
}

TEST_F(ZJMZ8305RutaImpresa, UnaUnidadQueNadieEligeCancelaSinImprimir) {
    const Corrida c = Correr(Declaracion(1), QString());
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    ASSERT_GE(c.codigos.size(), 3);
    EXPECT_EQ(c.codigos.mid(c.codigos.size() - 3), (QStringList{"304", "103", "992"}));
    EXPECT_EQ(c.entradas[static_cast<size_t>(c.codigos.indexOf("304"))].strTipo, "AVI");
    EXPECT_EQ(PDFs(), QStringList());
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList()) << "the barcodes made before go too";
}

TEST_F(ZJMZ8305RutaImpresa, UnaDeclaracionDemasiadoGrandeFallaConSuEntrada) {
    const Corrida c = Correr(Declaracion(700), strUnidad);
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    const qsizetype i = c.codigos.indexOf("993");
    ASSERT_GE(i, 0) << c.codigos.join(',').toStdString();
    EXPECT_EQ(c.entradas[static_cast<size_t>(i)].strTipo, "GRV");
    EXPECT_EQ(c.entradas[static_cast<size_t>(i)].strReferencia, "DECL000000001");
    EXPECT_TRUE(c.entradas[static_cast<size_t>(i)].strTexto.contains("fichero de Internet"));
    EXPECT_EQ(c.codigos.mid(i + 1), (QStringList{"103", "992"}));
    // Refused before its outputs: no volume, no page, no label, no picture.
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList());
    EXPECT_EQ(PDFs(), QStringList());
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
}

// A print job that cannot be made fails the run: "103", one serious "992" that names the
// system's reason, exit status 1, no half PDF, no barcode picture and no diskette volume left. The
// PDF folder that cannot be made (a file stands where it would go), a queue that is not installed,
// which is never swapped for another printer, and a queue that refuses the job: known only once
// the volume is written, which the failed run then takes back.
TEST_F(ZJMZ8305RutaImpresa, UnTrabajoDeImpresionQueFallaFallaLaEjecucion) {
    const QString strOcupado = m.dir.filePath("ocupado");
    ASSERT_TRUE(ZJTestRegistros::booEscribir(strOcupado, "x"));
    struct Caso {
        const char* szCaso;
        QString strCarpetaPdf, strImpresora, strMotivo;
    };
    const Caso casos[] = {
        {"carpeta", strOcupado + "/pdf", "PDF", strOcupado + "/pdf"},
        {"cola", QString(), "Cola que no existe", "'Cola que no existe'"},
    };
    // And a real queue that refuses jobs: its refusal, in the printing system's words.
    ZJTest::ColaCups cola("ColaCerrada");
    ASSERT_TRUE(cola.booLista());
    ASSERT_TRUE(cola.booRechazar());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    todos.push_back({"cola que rechaza", QString(), "ColaCerrada", "not accepting jobs"});
    for (const Caso& k : todos) {
        SCOPED_TRACE(k.szCaso);
        const Corrida c = Correr(Declaracion(2), strUnidad, "1", "1", k.strCarpetaPdf,
                                 "IMPRESORA=" + k.strImpresora + "\r\n");
        EXPECT_EQ(c.r.intCodigoSalida, 1) << c.r.baErrores.toStdString();
        ASSERT_GE(c.codigos.size(), 2);
        EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}))
            << c.codigos.join(',').toStdString();
        EXPECT_FALSE(c.codigos.contains("102"));
        EXPECT_EQ(c.codigos.count("992"), 1);
        const ZJTestModulo::Entrada& e = c.entradas.back();
        EXPECT_EQ(e.strTipo, "GRV");
        EXPECT_TRUE(e.strTexto.contains(k.strMotivo)) << e.strTexto.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(QDir(strPdf).entryList(QDir::Files), QStringList()) << "no half file";
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList()) << "no volume beside the 103";
        EXPECT_EQ(QDir(strTmp).entryList(QDir::Files), QStringList());
    }
}

// Copy counts are whole numbers from 0 to 99: anything else refuses the run before its first
// output, with the reason in its serious entry; above 1 the administration copy is still one.
TEST_F(ZJMZ8305RutaImpresa, CopiasQueNoSonUnNumeroEnteroNoImprimenNada) {
    struct Caso {
        QString strAdministracion, strInteresado, strParametro;
    };
    const Caso casos[] = {
        {".5", "0", "COP_ADM"},  {"-1", "0", "COP_ADM"},  {"1", ".5", "COP_INT"},
        {"100", "0", "COP_ADM"}, {"1", "1e1", "COP_INT"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE((k.strAdministracion + "/" + k.strInteresado).toStdString());
        const Corrida c = Correr(Declaracion(1), strUnidad, k.strAdministracion, k.strInteresado);
        EXPECT_EQ(c.r.intCodigoSalida, 1);
        ASSERT_GE(c.codigos.size(), 2);
        EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}));
        EXPECT_TRUE(c.entradas.back().strTexto.contains(k.strParametro))
            << c.entradas.back().strTexto.toStdString();
        EXPECT_EQ(PDFs(), QStringList());
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList()) << "no volume either";
    }
    // 3 administration copies print one, with its labels.
    const Corrida c = Correr(Declaracion(1), strUnidad, "3", "0");
    EXPECT_EQ(c.r.intCodigoSalida, 0);
    EXPECT_EQ(PDFs(),
              (QStringList{"0001 Modelo Z83. Ejemplar Administración.pdf", "0002 Etiquetas Modelo Z83.pdf"}));
}

// Every page the forms ask for must print: a definition that lacks the labels' page (a broken
// installation) fails the run after the administration copy was saved, and that copy goes with
// it; the serious entry names the page.
TEST_F(ZJMZ8305RutaImpresa, UnaPaginaQueLaDefinicionNoTieneFallaLaEjecucion) {
    QByteArray bytDefinicion;
    for (const QByteArray& l : Modulo::Leer(m.strPrn + "/DEF_IMP.TXT").split('\n'))
        if (!l.startsWith("P@Z8305@") && !l.startsWith("C@Z8305@")) bytDefinicion += l + '\n';
    bytDefinicion.chop(1);
    Modulo::Escribir(m.strPrn + "/DEF_IMP.TXT", bytDefinicion);
    const Corrida c = Correr(Declaracion(2), strUnidad, "1", "1");
    EXPECT_EQ(c.r.intCodigoSalida, 1) << c.r.baErrores.toStdString();
    ASSERT_GE(c.codigos.size(), 2);
    EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}))
        << c.codigos.join(',').toStdString();
    EXPECT_TRUE(c.entradas.back().strTexto.contains("Z8305")) << c.entradas.back().strTexto.toStdString();
    EXPECT_EQ(QDir(strPdf).entryList(QDir::Files).join(", "), "") << "the administration copy goes too";
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files).join(", "), "");
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files).join(", "), "");
}

// A page the vital rule leaves out (a definition edited so that neither the page nor any of its
// fields is vital) leaves the form as short as a missing page would: the run fails, naming it.
TEST_F(ZJMZ8305RutaImpresa, UnaPaginaQueLaReglaVitalDejaFueraFallaLaEjecucion) {
    QByteArray bytDefinicion;
    for (QByteArray l : Modulo::Leer(m.strPrn + "/DEF_IMP.TXT").split('\n')) {
        QList<QByteArray> partes = l.split('@');
        if (l.startsWith("P@Z8301@") && partes.size() > 4) partes[4] = "N";
        if (l.startsWith("C@Z8301@") && partes.size() > 10) partes[10] = "N";
        bytDefinicion += partes.join('@') + '\n';
    }
    bytDefinicion.chop(1);
    Modulo::Escribir(m.strPrn + "/DEF_IMP.TXT", bytDefinicion);
    const Corrida c = Correr(Declaracion(3), strUnidad, "1", "0");
    EXPECT_EQ(c.r.intCodigoSalida, 1) << c.r.baErrores.toStdString();
    ASSERT_GE(c.codigos.size(), 2);
    EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}))
        << c.codigos.join(',').toStdString();
    EXPECT_TRUE(c.entradas.back().strTexto.contains("Z8301")) << c.entradas.back().strTexto.toStdString();
    EXPECT_EQ(QDir(strPdf).entryList(QDir::Files).join(", "), "") << "no copy short of its declaration";
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files).join(", "), "");

    // On a queue, which cannot be asked to give a job back: the short copy never reaches it.
    ZJTest::ColaCups cola("ColaVital");
    ASSERT_TRUE(cola.booLista());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    const Corrida enCola =
        Correr(Declaracion(3), strUnidad, "1", "0", QString(), QStringLiteral("IMPRESORA=ColaVital\r\n"));
    EXPECT_EQ(enCola.r.intCodigoSalida, 1) << enCola.r.baErrores.toStdString();
    // The labels, a later job of the run, go on as the run's steps do and are named as taken.
    ASSERT_FALSE(enCola.entradas.empty());
    const QString strTomados = enCola.entradas.back().strTexto;
    EXPECT_EQ(cola.intTrabajos(), 1) << strTomados.toStdString();
    EXPECT_TRUE(strTomados.contains("'Etiquetas Modelo Z83'")) << strTomados.toStdString();
    EXPECT_FALSE(strTomados.contains("Administraci")) << "the short copy never reached the queue";
}
