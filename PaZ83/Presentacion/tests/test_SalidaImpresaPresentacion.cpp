// A collective submission by the printed route, end to end: the main program's data and parameter
// files through the print module as the build stages it, to the errors file the main program reads
// back. The main program names no diskette destination: the module folder's parameter mapping gives
// "UNIDAD" a folder of the test, as an installation would, since with nobody to answer the drive
// dialog the module cancels.
#include "ApoyoPresentacion.h"
#include "../../../DLL/GestorImpresion/tests/ApoyoPdf.h"
#include "../../../MiZ83/tests/ApoyoModulo.h"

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
        InstalarModulo(strStage() + "/MODIMP/ZJMZ8305");
        ASSERT_TRUE(QDir().mkpath(strModulo + "/_WMF"));
        for (const QFileInfo& fi : QDir(strStage() + "/MODIMP/_WMF").entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fi.filePath(), strModulo + "/_WMF/" + fi.fileName()));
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
};

} // namespace

TEST_F(SalidaImpresaPresentacion, ColectivaHastaSusImpresosYSuDisquete) {
    Gestor();
    ResponderImpresion("BILBAO", "05/03/2006", "1", "1");
    const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", strPdf.toUtf8());
    ASSERT_TRUE(Ejecutar("P", Filas({strRET1, strRET2}))) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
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
    Gestor();
    ResponderImpresion("BILBAO", "05/03/2006", "1", "1");
    CerrarFicheroMostrado filtro;
    qApp->installEventFilter(&filtro);
    const bool booBien = Ejecutar("P", Filas({strRET1, strRET2}));
    qApp->removeEventFilter(&filtro);
    EXPECT_FALSE(booBien);
    EXPECT_TRUE(filtro.booVisto) << "the errors file shown";
    EXPECT_EQ(Cajas(), QStringList()) << "the errors file alone says why";
    EXPECT_EQ(Sello(strRET1), SinSello());
    EXPECT_EQ(Sello(strRET2), SinSello());
    // The errors file the main program read: the run failed, with a serious entry that says so.
    QStringList codigos;
    bool booGrave = false;
    for (const auto& e : ZJTestModulo::Entradas(Guardado("QVSERR.TXT"))) {
        codigos << e.strCodigo;
        booGrave = booGrave || e.strTipo == u"GRV";
    }
    EXPECT_TRUE(booGrave) << codigos.join(u',').toStdString();
    EXPECT_TRUE(codigos.contains(U("103"))) << codigos.join(u',').toStdString();
    EXPECT_FALSE(codigos.contains(U("102"))) << codigos.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fichero/pdf")));
}
