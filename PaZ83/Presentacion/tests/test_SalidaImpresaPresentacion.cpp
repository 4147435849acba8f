// A collective submission by the printed route, end to end: the main program's data and parameter
// files through the print module as the build stages it, to the errors file the main program reads
// back. The main program names no diskette destination: the module folder's parameter mapping gives
// "UNIDAD" a folder of the test, as an installation would, since with nobody to answer the drive
// dialog the module cancels.
#include "ApoyoPresentacion.h"
#include "VentanaPrincipal.h"
#include "../../../DLL/GestorImpresion/tests/ApoyoPdf.h"
#include "../../../MiZ83/tests/ApoyoModulo.h"
#include "DiscoPequeno.h"

#include <QApplication>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

class SalidaImpresaPresentacion : public PruebaPresentacion {
protected:
    QString strUnidad, strPdf;

    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        InstalarModuloEscenario("MODIMP", U("ZJMZ8305"), "ZJ_MODULO_Z83");
        if (HasFatalFailure()) return;
        strUnidad = dir.filePath("unidad");
        strPdf = dir.filePath("pdf");
        ASSERT_TRUE(QDir().mkpath(strUnidad));
        ASSERT_TRUE(QDir().mkpath(strPdf));
        // The default of "UNIDAD" in the module's own mapping.
        const QString strMapa = strModulo + "/_PRN/PAR_ENTRADA.TXT";
        QStringList lineas = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strMapa)).split(U("\r\n"));
        bool booHecho = false;
        for (QString& l : lineas) {
            QStringList c = l.split(u'|');
            if (c.size() < 9 || c[4].trimmed() != U("UNIDAD")) continue;
            c[7] = strUnidad;
            l = c.join(u'|');
            booHecho = true;
        }
        ASSERT_TRUE(booHecho);
        ASSERT_TRUE(ZJTest::EscribirBytes(strMapa, Plataforma::bytAAnsi(lineas.join(U("\r\n")))));
        GrabarPresentador();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarDeclarante(strRET2, U("BEHEAN S.L."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // The printed run of both withholders (the errors file window closed as it opens), and what
    // the kept errors file says: its codes, and the texts of its serious entries.
    struct Impresa {
        bool booBien = false;
        bool booMostrado = false;
        QStringList codigos, graves;
    };
    Impresa EjecutarImpresa(const char* idioma = "C") {
        presentacion.strIdioma = U(idioma);
        Gestor(idioma);
        ResponderImpresion("BILBAO", "05/03/2006", "1", "1");
        CerrarFicheroMostrado filtro;
        qApp->installEventFilter(&filtro);
        Impresa r;
        r.booBien = Ejecutar("P", Filas({strRET1, strRET2}));
        qApp->removeEventFilter(&filtro);
        r.booMostrado = filtro.booVisto;
        for (const auto& e : ZJTestModulo::Entradas(Guardado("QVSERR.TXT"))) {
            r.codigos << e.strCodigo;
            if (e.strTipo == u"GRV") r.graves << e.strTexto;
        }
        return r;
    }
};

} // namespace

TEST_F(SalidaImpresaPresentacion, ColectivaHastaSusImpresosYSuDisquete) {
    // Volumes of an earlier, larger run in the same folder: they must not stay beside the new one.
    for (const char* f : {"RT2005.001", "RT2005.003"})
        ASSERT_TRUE(ZJTest::EscribirBytes(strUnidad + "/" + f, "anterior\r\n"));
    Gestor();
    ResponderImpresion("BILBAO", "05/03/2006", "1", "1");
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    ASSERT_TRUE(Ejecutar("P", Filas({strRET1, strRET2}))) << Cajas().join(u'\n').toStdString();
    // One box for the run, under the program's caption: the folder of its three files.
    EXPECT_EQ(Cajas(), QStringList(Plataforma::strTituloPrograma() +
                                   U(": Los 3 ficheros PDF se han guardado en la carpeta:\n") +
                                   QDir::toNativeSeparators(strPdf)));
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("P"));
    EXPECT_EQ(Sello(strRET2).section(u'|', 2), U("P"));

    // The errors file the main program read: the module's outcome last, nothing serious.
    const auto entradas = ZJTestModulo::Entradas(Guardado("QVSERR.TXT"));
    ASSERT_FALSE(entradas.empty());
    EXPECT_EQ(entradas.back().strCodigo, U("102"));
    for (const auto& e : entradas)
        EXPECT_NE(e.strTipo, U("GRV")) << e.strCodigo.toStdString();

    // The volume: the submitter's record "0", then each withholder's "1" and its "2".
    QString strTipos;
    const QByteArray bytVolumen = ZJTest::LeerBytes(strUnidad + "/RT2005");
    for (const QByteArray& l : bytVolumen.split('\n'))
        if (!l.trimmed().isEmpty()) strTipos += QChar(l.at(0));
    EXPECT_EQ(strTipos, U("01212"));
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList{U("RT2005")}) << "the set the label counts";

    // The administration copy (submitter page, each declaration's page and barcode page), its label
    // and the interested party's copy.
    const QStringList pdfs = QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs, (QStringList{U("0001 Modelo Z83. Ejemplar Administración.pdf"),
                                 U("0002 Etiquetas Modelo Z83.pdf"),
                                 U("0003 Modelo Z83. Ejemplar Interesado.pdf")}));
    EXPECT_EQ(ApoyoPdf::intPaginas(strPdf + "/" + pdfs[0]), 5);
    EXPECT_EQ(ApoyoPdf::intPaginas(strPdf + "/" + pdfs[1]), 1);
    EXPECT_EQ(ApoyoPdf::intPaginas(strPdf + "/" + pdfs[2]), 3);
    const QStringList etiqueta = ApoyoPdf::TextosPagina(ApoyoPdf::Palabras(strPdf + "/" + pdfs[1]), 1);
    EXPECT_TRUE(etiqueta.contains(U("1/1"))) << etiqueta.join(u' ').toStdString();
    EXPECT_TRUE(etiqueta.contains(QString::number(strTipos.size()))) << "the records of the diskette";
    EXPECT_TRUE(etiqueta.contains(U("12345678Z")));
    EXPECT_EQ(Temporales(), QStringList());
}

// The "PDF" printer's folder cannot be made (it would lie below a regular file): no form can be
// printed, so the module fails the run and the main program stamps nothing and shows its errors.
TEST_F(SalidaImpresaPresentacion, SinCarpetaParaLosPDFNadaSeSellaYSeMuestranLosErrores) {
    ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath("fichero"), "x"));
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", dir.filePath("fichero/pdf").toUtf8());
    const Impresa r = EjecutarImpresa();
    EXPECT_FALSE(r.booBien);
    EXPECT_TRUE(r.booMostrado) << "the errors file shown";
    EXPECT_EQ(Cajas(), QStringList()) << "the errors file alone says why";
    EXPECT_EQ(Sello(strRET1), SinSello());
    EXPECT_EQ(Sello(strRET2), SinSello());
    // The errors file the main program read: the run failed, with a serious entry that says so.
    EXPECT_FALSE(r.graves.isEmpty()) << r.codigos.join(u',').toStdString();
    EXPECT_TRUE(r.codigos.contains(U("103"))) << r.codigos.join(u',').toStdString();
    EXPECT_FALSE(r.codigos.contains(U("102"))) << r.codigos.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fichero/pdf")));
    // Refused before its outputs: the diskette folder is as it was.
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The diskette folder fills up while the volume is written (a small tmpfs of its own, mounted for
// the test): the module tells the full disk and counts it as a failure, not as a cancel; the main
// program stamps nothing, shows the errors file, and neither a volume nor a copy is left. A folder
// with less than 16 KiB left for the volume's tail, or already full before a volume of a few lines,
// is no exception: such bytes once waited in a write buffer that lost them without a word.
TEST_F(SalidaImpresaPresentacion, UnDisqueteLlenoEsUnFalloYNoUnaCancelacion) {
    struct Caso {
        const char* szCaso;
        const char* szTamano;
        QString strRetenedor; // given 100 recipients more before the run
        qsizetype lngRelleno;
    };
    // The recipients add up from one case to the next.
    const Caso casos[] = {
        {"a folder already full, a volume of five lines", "16k", QString(), 16 * 1024},
        {"less than 16 KiB left for the tail", "24k", strRET1, 0},
        {"a volume larger than the disk", "16k", QString(), 0},
    };
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.szCaso);
        ZJTest::DiscoPequeno disco(strUnidad, k.szTamano);
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        if (k.lngRelleno > 0) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strUnidad + "/OTRO", QByteArray(k.lngRelleno, 'r')));
        }
        if (!k.strRetenedor.isEmpty()) Perceptores(k.strRetenedor, 100);
        guion->cajas.clear();
        const Impresa r = EjecutarImpresa();
        EXPECT_FALSE(r.booBien);
        EXPECT_TRUE(r.booMostrado) << "the errors file shown";
        EXPECT_EQ(Sello(strRET1), SinSello());
        EXPECT_EQ(Sello(strRET2), SinSello());
        EXPECT_FALSE(r.codigos.contains(U("304"))) << "not a cancel: " << r.codigos.join(u',').toStdString();
        EXPECT_FALSE(r.codigos.contains(U("102"))) << r.codigos.join(u',').toStdString();
        EXPECT_TRUE(r.codigos.contains(U("103"))) << r.codigos.join(u',').toStdString();
        // Its serious entry names the full disk.
        EXPECT_TRUE(r.graves.join(u'\n').contains(U("El disco está lleno")))
            << r.graves.join(u'\n').toStdString();
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  k.lngRelleno > 0 ? QStringList{U("OTRO")} : QStringList());
        EXPECT_EQ(QDir(strPdf).entryList(QDir::Files), QStringList());
    }
}

// A volume without the print stamp that every run makes anew: field SELLO, 13 characters from the
// 141st of the submitter's record "0" and from the 145th of each withholder's "1".
static QByteArray bytVolumenSinSello(const QString& strRuta) {
    QByteArray b;
    for (QByteArray l : ZJTest::LeerBytes(strRuta).split('\n')) {
        const qsizetype lngSello = l.startsWith('0') ? 140 : l.startsWith('1') ? 144 : -1;
        if (lngSello > 0 && l.size() >= lngSello + 13) l.replace(lngSello, 13, QByteArray(13, '#'));
        b += l + '\n';
    }
    return b;
}

// From the main program, the diskette folder from 4 KiB up in steps of 4 KiB, 100 recipients more
// for the first withholder: each run fails with nothing stamped and nothing left, or ends well,
// both withholders stamped, with the volume a roomy folder gets (cmp, the print stamps aside).
TEST_F(SalidaImpresaPresentacion, CadaTamanoDeDisqueteDaElVolumenEnteroONada) {
    Perceptores(strRET1, 100);
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    const QString strGuardados = dir.filePath("guardados");
    ASSERT_TRUE(QDir().mkpath(strGuardados));
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= 36; kb += 4) {
        SCOPED_TRACE(kb);
        ZJTest::DiscoPequeno disco(strUnidad, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        const Impresa r = EjecutarImpresa();
        const QStringList restos =
            QDir(strUnidad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (r.booBien) {
            ++intBien;
            EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("P"));
            EXPECT_EQ(Sello(strRET2).section(u'|', 2), U("P"));
            EXPECT_EQ(r.codigos.last(), U("102"));
            ASSERT_EQ(restos, QStringList{U("RT2005")});
            ASSERT_TRUE(ZJTest::EscribirBytes(strGuardados + QStringLiteral("/RT2005.%1").arg(kb),
                                              bytVolumenSinSello(strUnidad + "/RT2005")));
        } else {
            ++intLleno;
            EXPECT_EQ(intBien, 0) << "a larger disk than one that held it";
            EXPECT_EQ(Sello(strRET1), SinSello());
            EXPECT_EQ(Sello(strRET2), SinSello());
            EXPECT_TRUE(r.graves.join(u'\n').contains(U("El disco está lleno")))
                << r.graves.join(u'\n').toStdString();
            EXPECT_EQ(restos, QStringList());
        }
        for (const QString& f : QDir(strPdf).entryList(QDir::Files))
            QFile::remove(strPdf + "/" + f);
    }
    // The roomy run.
    const Impresa r = EjecutarImpresa();
    ASSERT_TRUE(r.booBien);
    ASSERT_GT(intBien, 0);
    EXPECT_GT(intLleno, 0);
    const QString strAmplio = dir.filePath("RT2005.amplio");
    ASSERT_TRUE(ZJTest::EscribirBytes(strAmplio, bytVolumenSinSello(strUnidad + "/RT2005")));
    for (const QString& f : QDir(strGuardados).entryList(QDir::Files)) {
        SCOPED_TRACE(f.toStdString());
        QProcess cmp;
        cmp.start(U("cmp"), {strGuardados + "/" + f, strAmplio});
        ASSERT_TRUE(cmp.waitForFinished(60000));
        EXPECT_EQ(cmp.exitCode(), 0) << cmp.readAllStandardOutput().toStdString();
    }
}

// From the main program, its temporary folder (the run's data, parameter and marks files, and the
// module's own parts, its barcode pictures among them) from 4 KiB up in steps of 4 KiB to 64 KiB,
// then doubled until a run fits: each run fails with nothing stamped and nothing left that looks
// finished, or ends well with both withholders stamped and the volume a roomy folder gets (the print
// stamps aside).
TEST_F(SalidaImpresaPresentacion, CadaTamanoDeLaCarpetaTemporalDaLaSalidaEnteraONada) {
    Perceptores(strRET1, 100);
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    const QString strGuardados = dir.filePath("guardados");
    ASSERT_TRUE(QDir().mkpath(strGuardados));
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= 16384 && intBien == 0; kb += kb < 64 ? 4 : kb) {
        SCOPED_TRACE(kb);
        ZJTest::DiscoPequeno disco(strTemporal, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        const Impresa r = EjecutarImpresa();
        const QStringList volumenes =
            QDir(strUnidad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (r.booBien) {
            ++intBien;
            EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("P"));
            EXPECT_EQ(Sello(strRET2).section(u'|', 2), U("P"));
            ASSERT_EQ(volumenes, QStringList{U("RT2005")});
            ASSERT_TRUE(
                ZJTest::EscribirBytes(strGuardados + "/RT2005", bytVolumenSinSello(strUnidad + "/RT2005")));
            EXPECT_EQ(QDir(strPdf).entryList({"*.pdf"}, QDir::Files).size(), 3);
        } else {
            ++intLleno;
            // Told: the errors file shown, or (when the module could not write it on the full
            // folder) the run's own box.
            EXPECT_TRUE(r.booMostrado || !Cajas().isEmpty());
            EXPECT_EQ(Sello(strRET1), SinSello());
            EXPECT_EQ(Sello(strRET2), SinSello());
            EXPECT_EQ(volumenes, QStringList());
            EXPECT_EQ(QDir(strPdf).entryList(QDir::Files), QStringList());
        }
        EXPECT_EQ(QDir(strTemporal).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no part left";
        for (const QString& f : QDir(strPdf).entryList(QDir::Files))
            QFile::remove(strPdf + "/" + f);
        QFile::remove(strUnidad + "/RT2005");
    }
    ASSERT_EQ(intBien, 1) << "a large enough folder takes the run";
    EXPECT_GT(intLleno, 1);
    // The roomy run.
    ASSERT_TRUE(EjecutarImpresa().booBien);
    ASSERT_TRUE(
        ZJTest::EscribirBytes(dir.filePath("RT2005.amplio"), bytVolumenSinSello(strUnidad + "/RT2005")));
    QProcess cmp;
    cmp.start(U("cmp"), {strGuardados + "/RT2005", dir.filePath("RT2005.amplio")});
    ASSERT_TRUE(cmp.waitForFinished(60000));
    EXPECT_EQ(cmp.exitCode(), 0) << cmp.readAllStandardOutput().toStdString();
}

// A declaration too large for the barcodes of its form (hundreds of recipients whose data compress
// poorly): the module refuses the run before any volume or page, and the main program says, with
// the withholder's NIF and name, that it is to be submitted as an Internet file; nothing stamped.
TEST_F(SalidaImpresaPresentacion, UnaDeclaracionDemasiadoGrandeSeDiceConSuRetenedor) {
    Perceptores(strRET2, 700);
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    const Impresa r = EjecutarImpresa();
    EXPECT_FALSE(r.booBien);
    EXPECT_EQ(Cajas(),
              QStringList{PAZ83::gstrTITULO + U(": ") +
                          PAZ83::ObtenerMensaje("PRESENTAR", 14, U("C")).arg(strRET2, U("BEHEAN S.L."))});
    EXPECT_TRUE(r.booMostrado) << "the errors file shown after it";
    EXPECT_TRUE(r.codigos.contains(U("993"))) << r.codigos.join(u',').toStdString();
    EXPECT_EQ(Sello(strRET1), SinSello());
    EXPECT_EQ(Sello(strRET2), SinSello());
    EXPECT_EQ(QDir(strUnidad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(strPdf).entryList(QDir::Files), QStringList());
}

// The PDF folder fills up in one job or another of the run (a small tmpfs of its own, larger at
// each run): a run that fails stamps nothing, shows its errors, and leaves neither a volume nor the
// PDF files its earlier jobs saved; its serious entry names the file that could not be written.
// The first disk large enough ends the run well.
TEST_F(SalidaImpresaPresentacion, UnaCarpetaPDFLlenaNoDejaNingunPDFNiSella) {
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    bool booBien = false;
    int intFallos = 0;
    for (int lngKiB = 32; lngKiB <= 4096 && !booBien; lngKiB += 32) {
        SCOPED_TRACE(QStringLiteral("%1 KiB").arg(lngKiB).toStdString());
        const ZJTest::DiscoPequeno disco(strPdf, QByteArray::number(lngKiB).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const Impresa r = EjecutarImpresa();
        booBien = r.booBien;
        const QStringList pdfs = QDir(strPdf).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (booBien) {
            EXPECT_EQ(pdfs.size(), 3) << pdfs.join(u',').toStdString();
            EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("P"));
            EXPECT_EQ(Sello(strRET2).section(u'|', 2), U("P"));
            EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files), QStringList{U("RT2005")});
            continue;
        }
        ++intFallos;
        EXPECT_TRUE(r.booMostrado) << "the errors file shown";
        EXPECT_EQ(Sello(strRET1), SinSello());
        EXPECT_EQ(Sello(strRET2), SinSello());
        EXPECT_TRUE(r.codigos.contains(U("992"))) << r.codigos.join(u',').toStdString();
        EXPECT_FALSE(r.codigos.contains(U("102"))) << r.codigos.join(u',').toStdString();
        EXPECT_TRUE(r.graves.join(u'\n').contains(strPdf)) << r.graves.join(u'\n').toStdString();
        EXPECT_EQ(pdfs.join(u',').toStdString(), "") << "no PDF file of an earlier job";
        EXPECT_EQ(QDir(strUnidad).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no volume";
        EXPECT_EQ(Temporales(), QStringList());
    }
    EXPECT_TRUE(booBien) << "the sweep reaches a disk large enough";
    EXPECT_GT(intFallos, 1);
}

// Both declarations of the run too large for their barcodes: one box for the run, in the user's
// language, naming each withholder and saying once that none was stamped.
TEST_F(SalidaImpresaPresentacion, VariasDemasiadoGrandesSeDicenEnUnaCaja) {
    Perceptores(strRET1, 700);
    Perceptores(strRET2, 700);
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const Impresa r = EjecutarImpresa(idioma);
        EXPECT_FALSE(r.booBien);
        EXPECT_EQ(r.codigos.count(U("993")), 2) << r.codigos.join(u',').toStdString();
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1) << cajas.join(u"\n---\n").toStdString();
        const QString strNinguna = idioma == QByteArrayView("E")
                                       ? U("Ez da aitorpenik aurkeztutzat markatu.")
                                       : U("No se ha marcado ninguna declaración como "
                                           "presentada.");
        EXPECT_EQ(cajas[0].count(strNinguna), 1) << cajas[0].toStdString();
        EXPECT_TRUE(cajas[0].endsWith(strNinguna)) << cajas[0].toStdString();
        EXPECT_TRUE(cajas[0].contains(U("\r\n") + strRET1 + U(" ARRIBA S.A.\r\n"))) << cajas[0].toStdString();
        EXPECT_TRUE(cajas[0].contains(U("\r\n") + strRET2 + U(" BEHEAN S.L.\r\n"))) << cajas[0].toStdString();
        EXPECT_TRUE(cajas[0].contains(U("Internet"))) << "what to do instead";
        EXPECT_TRUE(r.booMostrado) << "the errors file shown after it";
        EXPECT_EQ(Sello(strRET1), SinSello());
        EXPECT_EQ(Sello(strRET2), SinSello());
    }
}
