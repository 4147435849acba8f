// The staged module, headless, on disks that fill up (small tmpfs of their own, mounted for the
// test): the diskette folder "UNIDAD" of the printed route and the temporary folder of the Internet
// route, from 4 KiB up in steps of 4 KiB. Every run either ends well with outputs that are whole
// (the volume is the one a roomy disk gets, cmp; the archive passes unzip and holds the text a
// roomy run makes), or fails: a serious entry, exit status 1, and nothing left that looks finished.
#include "ApoyoInternet.h"
#include "ApoyoModulo.h"
#include "ApoyoRegistros.h"
#include "DiscoPequeno.h"

#include "TestSupport.h"

#include <QProcess>

using ZJTestModulo::Modulo;
using ZJTestRegistros::Registros;

namespace {

struct Corrida {
    Plataforma::ResultadoProceso r;
    QStringList codigos;
    std::vector<ZJTestModulo::Entrada> entradas;

    QString strGraves() const {
        QStringList l;
        for (const auto& e : entradas)
            if (e.strTipo == u"GRV") l << e.strCodigo + u' ' + e.strTexto;
        return l.join(u'\n');
    }
    // A serious entry says it, wherever its description was cut into lines (the blanks where it
    // was cut are not kept).
    bool booGraveDice(const QString& p_strTexto) const {
        return QString(strGraves()).remove(u' ').contains(QString(p_strTexto).remove(u' '));
    }
};

struct ZJMZ8305SalidasDiscoLleno : ::testing::Test {
    Registros r;
    Modulo m;
    QString strPdf = m.dir.filePath("pdf"), strTmp = m.dir.filePath("tmp");

    void SetUp() override {
        for (const QString& c : {strPdf, strTmp, m.strModulo + "/_WMF"})
            ASSERT_TRUE(QDir().mkpath(c));
        for (const QFileInfo& fi : QDir(ZJTestModulo::kEtapa + "/_WMF").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), m.strModulo + "/_WMF/" + fi.fileName());
    }

    // A declaration of n recipients, its record "8" declaring them.
    QStringList Declaracion(int n) {
        QStringList l = {r.Linea("1")};
        int64_t lngPer = 0, lngRet = 0;
        for (int i = 0; i < n; ++i) {
            const int32_t lngNum = 20000000 + i * 7 + 1;
            const QString strNif = QStringLiteral("%1").arg(lngNum, 8, 10, QLatin1Char('0')) +
                                   QChar("TRWAGMYFPDXBNJZSQVHLCKE"[lngNum % 23]);
            l << r.Linea("2", {{"NIF_PER_2", strNif},
                               {"NOM_PER_2", QStringLiteral("PEREZ GARCIA %1").arg(i)},
                               {"IMP_PERC_INT", QString::number(100000 + i)},
                               {"VAL_PER_ESP", "20000"},
                               {"RET_PRACT", "15000"},
                               {"ING_CUEN_EFECT", "2000"}});
            lngPer += 100000 + i + 20000;
            lngRet += 17000;
        }
        l.insert(1, r.Linea("8", {{"TOT_PER", QString::number(n)},
                                  {"IMP_TOT_PER_IMPORTE", QString::number(lngPer)},
                                  {"IMP_TOT_RET_ING_CUENTA", QString::number(lngRet)}}));
        return l;
    }

    // p_strMas: further lines of [Parametros].
    Corrida Correr(const QStringList& lineas, const QString& p_strMas) {
        QByteArray b;
        for (const QString& s : lineas)
            b += Plataforma::bytAAnsi(s) + "\r\n";
        Modulo::Escribir(m.strDatos, b);
        QFile::remove(m.strErrores);
        m.EscribirParametros(m.strDatos, m.strErrores, "C", p_strMas);
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTmp));
        Corrida c;
        c.r = m.Ejecutar();
        c.entradas = ZJTestModulo::Entradas(Modulo::Leer(m.strErrores));
        c.codigos = ZJTestModulo::Codigos(c.entradas);
        return c;
    }
    Corrida CorrerImpresa(const QStringList& lineas, const QString& strUnidad) {
        return Correr(lineas, "UNIDAD=" + strUnidad + "\r\nCOPIASADMINISTRACION=1\r\nCOPIASINTERESADO=0\r\n");
    }
    static QStringList Entradas(const QString& strCarpeta) {
        return QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // The files of the temporary folder (the toolkit keeps a runtime folder of its own there).
    QStringList Temporales() const { return QDir(strTmp).entryList(QDir::Files | QDir::Hidden); }
    QStringList PDFs() const { return QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    void VaciarPDFs() {
        for (const QString& f : QDir(strPdf).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(strPdf + "/" + f);
    }
    // A record "1" without its print stamp (field SELLO, 13 characters from the 145th), which each
    // run makes anew; other lines as they stand.
    static QByteArray bytSinSello(QByteArray bytLinea) {
        if (bytLinea.startsWith('1') && bytLinea.size() >= 157)
            bytLinea.replace(144, 13, QByteArray(13, '#'));
        return bytLinea;
    }
    static QByteArray bytVolumenSinSello(const QString& strRuta) {
        QByteArray b;
        for (const QByteArray& l : Modulo::Leer(strRuta).split('\n'))
            b += bytSinSello(l) + '\n';
        return b;
    }
    // cmp's word on two files: empty when they are the same.
    static std::string strCmp(const QString& a, const QString& b) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("cmp", {a, b});
        if (!p.waitForFinished(60000)) return "cmp did not end";
        return p.exitCode() == 0 ? std::string() : p.readAll().toStdString() + " ";
    }
};

} // namespace

// The diskette folder: a volume of 25,452 bytes (100 recipients) from 4 KiB to 32 KiB, less than
// 16 KiB left for its tail on most; and 400 recipients (101,052 bytes) on 96 KiB.
TEST_F(ZJMZ8305SalidasDiscoLleno, ElVolumenEsEnteroOLaEjecucionFallaSinDejarNada) {
    struct Caso {
        int intPerceptores;
        int intDesde, intHasta; // KiB
    };
    for (const Caso& k : {Caso{100, 4, 32}, Caso{400, 96, 100}}) {
        SCOPED_TRACE(k.intPerceptores);
        const QStringList lineas = Declaracion(k.intPerceptores);
        // The roomy run: its volume is the one every disk that holds it must get.
        const QString strAmplio = m.dir.filePath(QStringLiteral("amplio%1").arg(k.intPerceptores));
        ASSERT_TRUE(QDir().mkpath(strAmplio));
        const Corrida amplia = CorrerImpresa(lineas, strAmplio);
        ASSERT_EQ(amplia.r.intCodigoSalida, 0) << amplia.strGraves().toStdString();
        ASSERT_EQ(Entradas(strAmplio), QStringList{"RT2005"});
        const qint64 lngVolumen = QFileInfo(strAmplio + "/RT2005").size();
        ASSERT_EQ(lngVolumen, k.intPerceptores == 100 ? 25'452 : 101'052);
        ASSERT_TRUE(
            ZJTest::EscribirBytes(strAmplio + ".sin_sello", bytVolumenSinSello(strAmplio + "/RT2005")));
        VaciarPDFs();
        int intBien = 0, intLleno = 0;
        for (int kb = k.intDesde; kb <= k.intHasta; kb += 4) {
            SCOPED_TRACE(kb);
            const QString strUnidad =
                m.dir.filePath(QStringLiteral("unidad%1_%2").arg(k.intPerceptores).arg(kb));
            ZJTest::DiscoPequeno disco(strUnidad, QByteArray::number(kb).append('k').constData());
            if (!disco.booMontado())
                GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
            const Corrida c = CorrerImpresa(lineas, strUnidad);
            if (c.r.intCodigoSalida == 0) {
                ++intBien;
                EXPECT_EQ(c.codigos.back(), "102");
                EXPECT_EQ(c.strGraves(), QString());
                EXPECT_EQ(Entradas(strUnidad), QStringList{"RT2005"});
                // Byte for byte the roomy run's volume, but for the print stamp each run makes anew.
                EXPECT_EQ(QFileInfo(strUnidad + "/RT2005").size(), lngVolumen);
                ASSERT_TRUE(ZJTest::EscribirBytes(strUnidad + ".sin_sello",
                                                  bytVolumenSinSello(strUnidad + "/RT2005")));
                EXPECT_EQ(strCmp(strUnidad + ".sin_sello", strAmplio + ".sin_sello"), "");
                EXPECT_EQ(PDFs().size(), 2) << "the forms and the label";
            } else {
                ++intLleno;
                EXPECT_EQ(c.r.intCodigoSalida, 1);
                EXPECT_FALSE(c.codigos.contains("102")) << c.codigos.join(',').toStdString();
                EXPECT_TRUE(c.codigos.contains("103")) << c.codigos.join(',').toStdString();
                EXPECT_TRUE(c.booGraveDice("El disco está lleno: " + strUnidad + "/RT2005"))
                    << c.strGraves().toStdString();
                EXPECT_EQ(Entradas(strUnidad), QStringList()) << "no volume, whole or in part";
                EXPECT_EQ(PDFs(), QStringList()) << "no label for a diskette that is not there";
            }
            EXPECT_EQ(Temporales(), QStringList());
            VaciarPDFs();
        }
        EXPECT_GT(intLleno, 0);
        if (k.intPerceptores == 100) {
            EXPECT_GT(intBien, 0) << "28 KiB and more hold the volume";
        }
    }
}

// A diskette folder already full (another file took it all) before a volume of three recipients:
// the disk is full, however small the volume.
TEST_F(ZJMZ8305SalidasDiscoLleno, UnaUnidadYaLlenaNoRecibeNiUnVolumenPequeno) {
    const QString strUnidad = m.dir.filePath("unidad");
    ZJTest::DiscoPequeno disco(strUnidad, "16k");
    if (!disco.booMontado())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
    ASSERT_TRUE(ZJTest::EscribirBytes(strUnidad + "/OTRO", QByteArray(16 * 1024, 'r')));
    const Corrida c = CorrerImpresa(Declaracion(3), strUnidad);
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    EXPECT_TRUE(c.booGraveDice("El disco está lleno: " + strUnidad + "/RT2005"))
        << c.strGraves().toStdString();
    EXPECT_FALSE(c.codigos.contains("102"));
    EXPECT_EQ(Entradas(strUnidad), QStringList{"OTRO"});
    EXPECT_EQ(PDFs(), QStringList());
}

// The Internet route with its temporary folder on a small disk: the archive is whole, or the run
// fails with its serious entry and leaves no archive; the full disk is told in the words of message
// 305 with the file that did not fit, never as an unknown error.
TEST_F(ZJMZ8305SalidasDiscoLleno, ElArchivoDeInternetEsEnteroOLaEjecucionFallaSinDejarlo) {
    const QStringList lineas = Declaracion(300);
    const QString strZip = m.dir.filePath("ENVIO2005.Z83");
    // The text of a run without what is its own: the clock of its making, and its print stamp in
    // each record "1" (so the seal of the data part too).
    auto strTexto = [&] {
        QByteArray t = Modulo::Leer(m.strModulo + "/QVSNET.TXT");
        QStringList l;
        for (const QByteArray& x : t.split('\n')) {
            if (x.startsWith("<FCREAC>") || x.startsWith("<HCREAC>") || x.startsWith("<HASH>")) continue;
            QString strLinea = QString::fromLatin1(x);
            if (strLinea.startsWith("<SUBREG ")) {
                const qsizetype i = strLinea.indexOf(u'>') + 1;
                if (strLinea.mid(i, 1) == u"1")
                    strLinea =
                        strLinea.left(i) + QString::fromLatin1(bytSinSello(strLinea.mid(i).toLatin1()));
            }
            l << strLinea;
        }
        return l.join('\n');
    };
    const Corrida amplia = Correr(lineas, "FICHEROINTERNET=" + strZip + "\r\n");
    ASSERT_EQ(amplia.r.intCodigoSalida, 0) << amplia.strGraves().toStdString();
    const QString strAmplio = strTexto();
    ASSERT_GT(strAmplio.size(), 60'000);
    QFile::remove(strZip);
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= 400 && intBien == 0; kb += 4) {
        SCOPED_TRACE(kb);
        ZJTest::DiscoPequeno disco(strTmp, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        QFile::remove(m.strModulo + "/QVSNET.TXT");
        const Corrida c = Correr(lineas, "FICHEROINTERNET=" + strZip + "\r\n");
        if (c.r.intCodigoSalida == 0) {
            ++intBien;
            EXPECT_EQ(c.codigos.back(), "102");
            const ZJTestInternet::Salida t = ZJTestInternet::Ejecutar("unzip", {"-t", strZip});
            EXPECT_EQ(t.codigo, 0) << t.out.toStdString();
            EXPECT_EQ(strTexto(), strAmplio);
        } else {
            ++intLleno;
            EXPECT_EQ(c.r.intCodigoSalida, 1);
            const QString strCajas = QString::fromUtf8(c.r.baErrores);
            EXPECT_TRUE(c.codigos.contains("992")) << c.codigos.join(',').toStdString();
            EXPECT_FALSE(c.codigos.contains("102"));
            EXPECT_FALSE(QFile::exists(strZip));
            EXPECT_FALSE(strCajas.contains("Unknown error")) << strCajas.toStdString();
            if (strCajas.contains("Escribir linea") || strCajas.contains("Cerrar fichero")) {
                EXPECT_TRUE(strCajas.contains("El disco está lleno: " + strTmp + "/QVS"))
                    << strCajas.toStdString();
            }
        }
        EXPECT_EQ(Temporales(), QStringList()) << "no temporary part left";
        QFile::remove(strZip);
    }
    EXPECT_EQ(intBien, 1) << "a large enough folder takes the run";
    EXPECT_GT(intLleno, 1);
}
