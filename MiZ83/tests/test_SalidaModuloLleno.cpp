// The staged module by the printed route on disks that fill up, each a small tmpfs of its own
// mounted for the run: the PDF folder and the temporary folder, in 4 KiB steps from one step of
// room to more than the run takes. Every run either ends well with its outputs whole (the same as a
// run on a roomy disk makes, but for the run's seal, and every barcode read back by an independent
// decoder) or fails with one serious "992" that says why, exit status 1, and nothing left that
// looks finished: no PDF file, no volume, no temporary file.
#include "ApoyoRutaImpresa.h"
#include "BFG_IMP.h"
#include "../../Common/tests/ColaCups.h"

#include "DiscoPequeno.h"
#include "clsPDF.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>

using ZJTestModulo::Modulo;
using ZJTestRutaImpresa::Corrida;

namespace {

// What a run leaves that a run on a roomy disk must match: the PDF files by name, each one's text
// and pages, and the volume, with the run's seal (its own every run) masked.
struct Salidas {
    QStringList pdfs;
    QStringList textos;
    std::vector<int> paginas;
    QByteArray bytVolumen;
    qint64 lngBytesPdf = 0;
};

// The errors file wraps a long text where a blank was and gives it back without: texts are compared
// without their blanks.
QString strSinBlancos(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

QString strTextoPdf(const QString& strPdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", strPdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct ZJMZ8305SalidaLlena : ZJTestRutaImpresa::ZJMZ8305RutaImpresa {
    // One declaration without a submitter: its form and barcode page, its label, the interested
    // party's copy; enough recipients for a diskette file of some pages.
    QStringList lineas = Declaracion(40);

    // The run's seal, read from the record "1" of its volume.
    QString strSello() const {
        for (const QByteArray& l : ZJTestRegistros::LineasFichero(strUnidad + "/RT2005"))
            if (l.startsWith('1')) return r.Campo(Plataforma::strDesdeAnsi(l), "SELLO").trimmed();
        return QString();
    }
    Salidas Leer() const {
        Salidas s;
        const QString strS = strSello();
        const auto Enmascarar = [&](QString t) { return strS.isEmpty() ? t : t.replace(strS, "<sello>"); };
        s.pdfs = PDFs();
        for (const QString& f : std::as_const(s.pdfs)) {
            s.textos << Enmascarar(strTextoPdf(strPdf + "/" + f));
            s.paginas.push_back(ApoyoPdf::intPaginas(strPdf + "/" + f));
            s.lngBytesPdf += QFileInfo(strPdf + "/" + f).size();
        }
        s.bytVolumen =
            Plataforma::bytAAnsi(Enmascarar(Plataforma::strDesdeAnsi(Modulo::Leer(strUnidad + "/RT2005"))));
        return s;
    }
    // The roomy run's outputs, read back: what every run that ends well must match.
    Salidas Referencia() {
        const Corrida amplia = Correr(lineas, strUnidad, "1", "1");
        EXPECT_EQ(amplia.r.intCodigoSalida, 0) << amplia.r.baErrores.toStdString();
        const Salidas s = Leer();
        EXPECT_EQ(s.pdfs,
                  (QStringList{"0001 Modelo Z83. Ejemplar Administración.pdf",
                               "0002 Etiquetas Modelo Z83.pdf", "0003 Modelo Z83. Ejemplar Interesado.pdf"}));
        for (const QString& t : s.textos)
            EXPECT_FALSE(t.trimmed().isEmpty()) << "pdftotext reads every file";
        EXPECT_FALSE(s.bytVolumen.isEmpty());
        return s;
    }
    // Every file of the run's folders gone, the folders kept (a disk may be mounted on them).
    void Vaciar() {
        for (const QString& c : {strPdf, strUnidad, strTmp})
            for (const QFileInfo& fi : QDir(c).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(fi.filePath());
        QFile::remove(m.strErrores);
    }
    // Every file but the PDF folder's numbering, which is no job's.
    QStringList Ficheros(const QString& strCarpeta) const {
        QStringList l = QDir(strCarpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        l.removeAll(BFG_IMP::strFICHERO_NUMERACION);
        return l;
    }

    // A run that ended well made what the roomy run made, every barcode readable; one that did not
    // failed as a whole. p_lstMotivos gathers the reasons of the failures.
    void Comprobar(const Corrida& c, const Salidas& referencia, QStringList& p_lstMotivos) {
        ASSERT_FALSE(c.codigos.isEmpty()) << c.r.baErrores.toStdString();
        EXPECT_FALSE(c.codigos.contains("304")) << "a full disk is no cancel";
        if (c.r.intCodigoSalida == 0) {
            EXPECT_EQ(c.codigos.back(), "102") << c.codigos.join(',').toStdString();
            EXPECT_FALSE(c.codigos.contains("992"));
            const Salidas s = Leer();
            EXPECT_EQ(s.pdfs.join(", "), referencia.pdfs.join(", "));
            EXPECT_EQ(s.paginas, referencia.paginas);
            EXPECT_TRUE(s.textos == referencia.textos) << "the forms' texts";
            EXPECT_TRUE(s.bytVolumen == referencia.bytVolumen) << "the volume";
            ASSERT_FALSE(s.pdfs.isEmpty());
            // The barcode page of the administration copy holds the declaration's data.
            const QByteArray bytCopia = Modulo::Leer(m.strModulo + "/QVSPDF.txt");
            ZJTestRegistros::booEscribir(m.dir.filePath("datos.txt"), bytCopia);
            const QByteArray bytRC =
                clsPDF().strRegistroControl("A1", m.dir.filePath("datos.txt")).toLatin1();
            EXPECT_TRUE(ZJTestRutaImpresa::bytCodigo(strPdf + "/" + s.pdfs[0], 2, m.dir.path()) ==
                        bytRC + bytCopia)
                << "the barcodes read back";
        } else {
            EXPECT_EQ(c.r.intCodigoSalida, 1) << c.r.baErrores.toStdString();
            ASSERT_GE(c.codigos.size(), 2);
            EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}))
                << c.codigos.join(',').toStdString();
            EXPECT_EQ(c.codigos.count("992"), 1);
            // The serious entry says why, after the message's own words.
            const QString strTexto = c.entradas.back().strTexto;
            const QString strMotivo = strTexto.section(QStringLiteral(": "), 1);
            EXPECT_FALSE(strMotivo.trimmed().isEmpty()) << strTexto.toStdString();
            p_lstMotivos << strMotivo;
            // A full disk was told to the user too, in a box (on standard error without one); the
            // barcodes' box in the barcode library's words, which the entry gives after whose they were.
            const QString strCaja = strMotivo.contains(QStringLiteral("códigos de barras"))
                                        ? strMotivo.section(QStringLiteral(": "), 1)
                                        : strMotivo;
            if (strMotivo.contains(QStringLiteral("lleno"))) {
                EXPECT_TRUE(
                    strSinBlancos(QString::fromLocal8Bit(c.r.baErrores)).contains(strSinBlancos(strCaja)))
                    << c.r.baErrores.toStdString();
            }
            EXPECT_EQ(Ficheros(strPdf).join(", "), "")
                << "no PDF file beside the 992: " << strTexto.toStdString();
            EXPECT_EQ(Ficheros(strUnidad).join(", "), "") << "no volume";
        }
        EXPECT_EQ(Ficheros(strTmp).join(", "), "") << "no temporary file";
    }
};

} // namespace

// The PDF folder fills up in any job of the run: an earlier job's file goes with the failed run.
TEST_F(ZJMZ8305SalidaLlena, UnaCarpetaPDFLlenaNoDejaLosPDFDeLosTrabajosAnteriores) {
    const Salidas referencia = Referencia();
    if (HasFailure()) return;
    int intBien = 0, intMal = 0;
    QStringList lstMotivos;
    const qint64 lngHasta = referencia.lngBytesPdf / 1024 + 12;
    for (qint64 lngKiB = 4; lngKiB <= lngHasta; lngKiB += 4) {
        SCOPED_TRACE(QStringLiteral("%1 KiB").arg(lngKiB).toStdString());
        Vaciar();
        const ZJTest::DiscoPequeno disco(strPdf, QByteArray::number(lngKiB).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const Corrida c = Correr(lineas, strUnidad, "1", "1");
        Comprobar(c, referencia, lstMotivos);
        ++(c.r.intCodigoSalida == 0 ? intBien : intMal);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(intMal, 0);
    EXPECT_GT(intBien, 0) << "the sweep reaches a disk large enough";
    // Each failure names the file that could not be written whole.
    for (const QString& s : std::as_const(lstMotivos))
        EXPECT_TRUE(strSinBlancos(s).contains(strSinBlancos(strPdf + "/"))) << s.toStdString();
}

// The temporary folder fills up while the declaration's records are stored, while the diskette
// file is gathered, while its barcodes are made or the volume is copied: each is a failure that says
// why, never a cancel, and a full disk says so with the file.
TEST_F(ZJMZ8305SalidaLlena, UnaCarpetaTemporalLlenaFallaDiciendoPorQue) {
    const Salidas referencia = Referencia();
    if (HasFailure()) return;
    // Up to a disk far larger than the run takes, until the first run that ends well.
    const qint64 lngHasta = 2048;
    int intBien = 0;
    QStringList lstMotivos;
    // The titles of the boxes that told a full disk: the step that met it.
    QSet<QString> pasos;
    for (qint64 lngKiB = 4; lngKiB <= lngHasta && intBien == 0; lngKiB += 4) {
        SCOPED_TRACE(QStringLiteral("%1 KiB").arg(lngKiB).toStdString());
        Vaciar();
        const ZJTest::DiscoPequeno disco(strTmp, QByteArray::number(lngKiB).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const Corrida c = Correr(lineas, strUnidad, "1", "1");
        Comprobar(c, referencia, lstMotivos);
        if (c.r.intCodigoSalida == 0) ++intBien;
        static const QRegularExpression reCaja(QStringLiteral("^\\[([^\\]]*)\\] El disco está lleno"),
                                               QRegularExpression::MultilineOption);
        for (auto it = reCaja.globalMatch(QString::fromLocal8Bit(c.r.baErrores)); it.hasNext();)
            pasos.insert(it.next().captured(1));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(intBien, 0) << "the sweep reaches a disk large enough";
    ASSERT_FALSE(lstMotivos.isEmpty());
    // A full disk says so with the file, in the system's words too; the barcodes say whose.
    const QString strLleno = strSinBlancos(QStringLiteral("El disco está lleno: ") + strTmp + "/");
    for (const QString& s : std::as_const(lstMotivos)) {
        const QString t = strSinBlancos(s);
        EXPECT_TRUE(t.contains(strLleno) ||
                    t.contains(strSinBlancos("los códigos de barras de la declaración DECL")))
            << s.toStdString();
        // The barcodes say what stopped them.
        if (t.contains(strSinBlancos("los códigos de barras de la declaración DECL"))) {
            EXPECT_TRUE(t.contains(strSinBlancos("el disco está lleno")) ||
                        t.contains(strSinBlancos("fichero temporal")))
                << s.toStdString();
        }
        // The declaration's files and the run's diskette file in the system's words too.
        if (t.contains(strLleno + "QVP") || t.contains(strLleno + "QVD")) {
            EXPECT_TRUE(
                t.contains(strSinBlancos(u'(' + QString::fromLocal8Bit(std::strerror(ENOSPC)) + u')')))
                << s.toStdString();
        }
    }
    // Met while the records were stored, while the diskette file was gathered, while the volume
    // was copied.
    EXPECT_TRUE(pasos.contains("Agregar Registro ") || pasos.contains(QStringLiteral("Validar Declaración")))
        << QStringList(pasos.begin(), pasos.end()).join(',').toStdString();
    EXPECT_TRUE(pasos.contains("Obtener fichero disquette"))
        << QStringList(pasos.begin(), pasos.end()).join(',').toStdString();
    EXPECT_TRUE(pasos.contains("Generar Ficheros"))
        << QStringList(pasos.begin(), pasos.end()).join(',').toStdString();
}

// On a printer's queue the jobs are printed into the temporary folder and handed over as each
// ends: a job the queue has taken cannot be taken back. A run that fails after some were taken
// names every one of them in its serious entry, and nothing else of it is left.
TEST_F(ZJMZ8305SalidaLlena, LaColaSeQuedaConLoQueTomoYLa992LoNombra) {
    ZJTest::ColaCups cola("ColaZ83");
    ASSERT_TRUE(cola.booLista());
    const ZJTest::Entorno servidor("CUPS_SERVER", cola.strServidor().toUtf8());
    const QString strImpresora = QStringLiteral("IMPRESORA=ColaZ83\r\n");
    const Corrida amplia = Correr(lineas, strUnidad, "1", "1", QString(), strImpresora);
    ASSERT_EQ(amplia.r.intCodigoSalida, 0) << amplia.r.baErrores.toStdString();
    ASSERT_EQ(cola.intTrabajos(), 3) << "the administration copy, its label, the interested party's copy";
    const QByteArray bytVolumen = Leer().bytVolumen;
    int intBien = 0, intConTomados = 0;
    for (qint64 lngKiB = 4; lngKiB <= 2048 && intBien == 0; lngKiB += 4) {
        SCOPED_TRACE(QStringLiteral("%1 KiB").arg(lngKiB).toStdString());
        Vaciar();
        const ZJTest::DiscoPequeno disco(strTmp, QByteArray::number(lngKiB).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const int intAntes = cola.intTrabajos();
        const Corrida c = Correr(lineas, strUnidad, "1", "1", QString(), strImpresora);
        const int intTomados = cola.intTrabajos() - intAntes;
        ASSERT_FALSE(c.codigos.isEmpty()) << c.r.baErrores.toStdString();
        EXPECT_FALSE(c.codigos.contains("304"));
        if (c.r.intCodigoSalida == 0) {
            ++intBien;
            EXPECT_EQ(c.codigos.back(), "102");
            EXPECT_EQ(intTomados, 3);
            EXPECT_TRUE(Leer().bytVolumen == bytVolumen) << "the volume";
        } else {
            EXPECT_EQ(c.r.intCodigoSalida, 1);
            ASSERT_GE(c.codigos.size(), 2);
            EXPECT_EQ(c.codigos.mid(c.codigos.size() - 2), (QStringList{"103", "992"}));
            // Each job the queue took, by its title, its queue and its number there.
            const QString strTexto = c.entradas.back().strTexto;
            EXPECT_EQ(strSinBlancos(strTexto).count(QStringLiteral("(cola'ColaZ83',trabajo")), intTomados)
                << strTexto.toStdString();
            if (intTomados > 0) ++intConTomados;
            EXPECT_EQ(Ficheros(strUnidad).join(", "), "") << "no volume";
        }
        EXPECT_EQ(Ficheros(strTmp).join(", "), "") << "no temporary file";
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(intBien, 0) << "the sweep reaches a disk large enough";
    EXPECT_GT(intConTomados, 0) << "some run failed after the queue took a job";
}
