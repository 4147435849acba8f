// Printing a document on the "PDF" printer: the form page with its listing, the additional
// sheets of what does not fit, each job one numbered PDF, read back with poppler's tools.
#include "../../GestorImpresion/tests/ApoyoPdf.h"
#include "EntornoDA.h"
#include "ImpresionDocumento.h"
#include "Texto.h"
#include "PRINCIPAL.h"
#include "clsInformeBase.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "F_DOCUMENTO.h"
#include "GuionVentanas.h"
#include "LaminaImpresa.h"
#include "TestSupport.h"
#include "VentanaPrincipal.h"
#include "Moneda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <QDir>
#include <QImage>

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJM05_GESIMP::clsCampoImpresion;
using ZJM05_GESIMP::clsPagina;

namespace {

class Impresion : public EntornoDA {
protected:
    void SetUp() override {
        EntornoDA::SetUp();
        // The page backgrounds beside the draft picture.
        const QDir wmf(QStringLiteral(ZJ_STAGE_DIR "/_DA/_WMF"));
        for (const QString& f : wmf.entryList({"*.PNG"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(wmf.filePath(f), QDir(tmp.path()).filePath("_DA/_WMF/" + f)));
        strPdf = QDir(tmp.path()).filePath("salida");
        qputenv("ZJ_CARPETA_PDF", strPdf.toLocal8Bit());
    }
    void TearDown() override {
        if (run) PRINCIPAL::Finalizar(run);
        qunsetenv("ZJ_CARPETA_PDF");
        EXPECT_TRUE(guion->cajas.empty()) << Cajas();
        EntornoDA::TearDown();
    }
    void Iniciar(bool booPruebas = false) { ASSERT_TRUE(PRINCIPAL::booInicializar(booPruebas, "C", run)); }

    // The document's set: its record under the object's name.
    Coleccion Documento(const QString& o, std::initializer_list<std::pair<const char*, Variante>> valores) {
        Coleccion set;
        auto rec = std::make_shared<Coleccion>(EntornoDA::Nuevo(*run, o, valores));
        set.booAgregar(Variante(rec), o);
        return set;
    }
    // Lines "<p>01" ... each ending in CR LF.
    static QString Lineas(const char* p, int n) {
        QString s;
        for (int i = 1; i <= n; ++i)
            s += QString("%1%2 texto de la linea").arg(p).arg(i, 2, 10, QChar(u'0')) + QChar(13) + QChar(10);
        return s;
    }
    void Imprimir(clsDocumentoDA& doc, Coleccion& set, const QString& idioma, int16_t copias = 1) {
        clsImpresionDocumento imp(*run, doc, idioma, "Documento");
        imp.fnHoy = [] { return QDate(2006, 1, 31); };
        imp.ImprimirConOpciones(set, {"  Bilbao ", "31/01/2006", "PDF", copias});
        strTrabajos = imp.strTrabajos();
    }
    QStringList Pdfs() const {
        QStringList l;
        for (const QString& f : QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            l << QDir(strPdf).filePath(f);
        return l;
    }
    // The document of the record stored as its windows store it: the first connection inserts,
    // the persons last (no representative).
    void Guardar(clsDocumentoDA& doc, const std::shared_ptr<Coleccion>& rec) {
        Coleccion set;
        set.booAgregar(Variante(rec), doc.Def().strObjeto);
        const QStringList& cx = doc.Def().lstConexiones;
        for (qsizetype i = 0; i < cx.size(); ++i) {
            if (cx[i].contains("REPRESENTANTE")) continue;
            const bool booPersona = i >= cx.size() - 2;
            ASSERT_TRUE(doc.booMEM_BAS(*run, set, "C", cx[i], i == 0 || booPersona, booPersona))
                << cx[i].toStdString() << Cajas();
        }
    }
    // The words of the body lines "<p>nn" of a PDF, by page.
    static QStringList Marcas(const std::vector<ApoyoPdf::Palabra>& v, const QString& p, int pagina = 0) {
        QStringList l;
        static const QRegularExpression re("^[AD]\\d\\d$");
        for (const auto& w : v)
            if (re.match(w.strTexto).hasMatch() && w.strTexto.startsWith(p) &&
                (pagina == 0 || w.intPagina == pagina))
                l << w.strTexto;
        return l;
    }

    std::unique_ptr<clsEjecucion> run;
    QString strPdf, strTrabajos;
};

const std::initializer_list<std::pair<const char*, Variante>> REQ = {
    {"CONT_ORGANO", Variante("Hacienda Foral")},
    {"CONT_CONC_IMP", Variante("Z83 Resumen anual")},
    {"CONT_EJERCICIO", Variante(int32_t(2005))},
    {"CONT_CON_NIF", Variante("12345678Z")},
    {"CONT_CON_NOM", Variante("Contribuyente Uno")}};

// A reply that passes its checks.
const std::initializer_list<std::pair<const char*, Variante>> REQ_VALIDA = {
    {"CONT_ORGANO", Variante("Hacienda")},       {"CONT_CONC_IMP", Variante("Z83")},
    {"CONT_EJERCICIO", Variante(int32_t(2005))}, {"CONT_PERIODO", Variante("0")},
    {"CONT_CON_NIF", Variante("12345678Z")},     {"CONT_CON_NOM", Variante("Contribuyente Uno")},
    {"CONT_CON_VIA", Variante("Kalea")},         {"CONT_CON_CPO", Variante("48001")},
    {"CONT_CON_MUN", Variante("Bilbao")},        {"CONT_CON_PRO", Variante("Bizkaia")}};

TEST_F(Impresion, SinTextosUnaPaginaSola) {
    Iniciar();
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante("   "),
                                       *set.Item("CONTESTACION").colValor());
    Imprimir(req, set, "C");
    EXPECT_EQ(strTrabajos, "P");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(",").toStdString();
    EXPECT_TRUE(QFileInfo(pdfs[0]).fileName().startsWith("0001 "));
    EXPECT_EQ(ApoyoPdf::intPaginas(pdfs[0]), 1);
    const QString texto = ApoyoPdf::strTextoEnOrden(pdfs[0]);
    EXPECT_TRUE(texto.contains("Contribuyente Uno")) << texto.toStdString();
    // The signature line: place and date, the blanks around the place dropped.
    EXPECT_TRUE(texto.contains("Bilbao 31/01/2006")) << texto.toStdString();
    EXPECT_EQ(ApoyoPdf::intImagenesPagina(ApoyoPdf::Imagenes(pdfs[0]), 1), 1);
}

TEST_F(Impresion, VeinteLineasDeAlegacionesDiecisieteEnLaPaginaYTresEnUnaHoja) {
    Iniciar();
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante(Lineas("A", 20)),
                                       *set.Item("CONTESTACION").colValor());
    Imprimir(req, set, "C");
    EXPECT_EQ(strTrabajos, "PA");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2);
    const auto pagina = ApoyoPdf::Palabras(pdfs[0]);
    QStringList esperadas;
    for (int i = 1; i <= 17; ++i)
        esperadas << QString("A%1").arg(i, 2, 10, QChar(u'0'));
    EXPECT_EQ(Marcas(pagina, "A"), esperadas);
    // Row i at 7800 + (i - 1) * 200 twips: ten points apart.
    const auto* a1 = ApoyoPdf::pPalabra(pagina, "A01");
    ASSERT_NE(a1, nullptr);
    EXPECT_NEAR(a1->yMin, 390, 4);
    EXPECT_NEAR(a1->xMin, 60, 1);
    for (int i = 2; i <= 17; ++i) {
        const auto* w = ApoyoPdf::pPalabra(pagina, QString("A%1").arg(i, 2, 10, QChar(u'0')));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->yMin - a1->yMin, (i - 1) * 10.0, 0.3) << i;
    }
    const auto hoja = ApoyoPdf::Palabras(pdfs[1]);
    EXPECT_EQ(Marcas(hoja, "A"), (QStringList{"A18", "A19", "A20"}));
    const QString texto = ApoyoPdf::strTextoEnOrden(pdfs[1]);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Contestación a Requerimiento"))) << texto.toStdString();
    EXPECT_TRUE(ApoyoPdf::Imagenes(pdfs[1]).empty()) << "no draft outside a test build";
    EXPECT_TRUE(texto.contains("Alegaciones: hojas adicionales"));
    EXPECT_TRUE(texto.contains("NIF: 12345678Z - Contribuyente Uno"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("31/01/2006 Pág. 1 / 1")));
}

// Empty lines typed after the last line that fits take no additional sheet of their own.
TEST_F(Impresion, LineasVaciasTrasElTextoNoSacanHoja) {
    Iniciar();
    const QString CRLF = QString(QChar(13)) + QChar(10);
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG",
                                       Variante(Lineas("A", 17) + CRLF + "  " + CRLF + CRLF),
                                       *set.Item("CONTESTACION").colValor());
    Imprimir(req, set, "C");
    EXPECT_EQ(strTrabajos, "P");
    EXPECT_EQ(Pdfs().size(), 1);
}

TEST_F(Impresion, DosCopiasPaginaAlegacionesDocumentacionDosVeces) {
    Iniciar();
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    auto rec = set.Item("CONTESTACION").colValor();
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante(Lineas("A", 19)), *rec);
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_DOC", Variante(Lineas("D", 9)), *rec);
    Imprimir(req, set, "C", 2);
    EXPECT_EQ(strTrabajos, "PADPAD");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 6);
    for (int c = 0; c < 2; ++c) {
        const auto pagina = ApoyoPdf::Palabras(pdfs[3 * c]);
        EXPECT_EQ(Marcas(pagina, "A").size(), 17);
        EXPECT_EQ(Marcas(pagina, "D"), (QStringList{"D01", "D02", "D03", "D04", "D05", "D06"}));
        EXPECT_EQ(Marcas(ApoyoPdf::Palabras(pdfs[3 * c + 1]), "A"), (QStringList{"A18", "A19"}));
        EXPECT_EQ(Marcas(ApoyoPdf::Palabras(pdfs[3 * c + 2]), "D"), (QStringList{"D07", "D08", "D09"}));
        EXPECT_TRUE(ApoyoPdf::strTextoEnOrden(pdfs[3 * c + 2])
                        .contains(QString::fromUtf8("Documentación: hojas adicionales")));
    }
    // The sheets' files are named as their subtitle reads, the colon a dash.
    QStringList nombres;
    for (const QString& f : pdfs)
        nombres << QFileInfo(f).fileName().section(u' ', 1);
    EXPECT_EQ(nombres.mid(1, 2),
              (QStringList{QString::fromUtf8("Contestación a Requerimiento - Alegaciones - hojas "
                                             "adicionales.pdf"),
                           QString::fromUtf8("Contestación a Requerimiento - Documentación - "
                                             "hojas adicionales.pdf")}));
}

TEST_F(Impresion, EnVascoPaginasOnceYCatorceIfzYFechaDelVariante) {
    Iniciar();
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante(Lineas("A", 18)),
                                       *set.Item("CONTESTACION").colValor());
    Imprimir(req, set, "E");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(ApoyoPdf::strTextoEnOrden(pdfs[0]).contains("Bilbao 2006/01/31"));
    const QString hoja = ApoyoPdf::strTextoEnOrden(pdfs[1]);
    EXPECT_TRUE(hoja.contains("Agindei erantzuna")) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains("Alegazioak: orri gehigarriak"));
    EXPECT_EQ(QFileInfo(pdfs[1]).fileName().section(u' ', 1),
              "Agindei erantzuna - Alegazioak - orri gehigarriak.pdf");
    EXPECT_TRUE(hoja.contains("IFZ: 12345678Z"));
    // The footer in Basque too: its date and page word, no Spanish one.
    EXPECT_TRUE(hoja.contains("2006/01/31")) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains("Orr. 1 / 1")) << hoja.toStdString();
    EXPECT_FALSE(hoja.contains(QString::fromUtf8("Pág."))) << hoja.toStdString();
    EXPECT_FALSE(hoja.contains("31/01/2006")) << hoja.toStdString();
}

const std::initializer_list<std::pair<const char*, Variante>> RECU = {
    {"RECU_ORGANO", Variante("Hacienda Foral")},
    {"RECU_EJERCICIO", Variante(int32_t(2005))},
    {"RECU_REC_NIF", Variante("12345678Z")},
    {"RECU_REC_NOM", Variante("Recurrente Uno")}};

// The text of the word nearest below a place of a page (points), empty when none is there.
QString TextoEn(const std::vector<ApoyoPdf::Palabra>& v, int pagina, double x, double y) {
    for (const auto& w : v)
        if (w.intPagina == pagina && std::abs(w.xMin - x) < 2 && std::abs(w.yMin - y) < 4) return w.strTexto;
    return {};
}

TEST_F(Impresion, RecursoHojasContadasComoSeImprimenYBorradorEnCadaPagina) {
    Iniciar(true);
    clsRecurso recu;
    Coleccion set = Documento("RECURSO", RECU);
    auto rec = set.Item("RECURSO").colValor();
    // 14 lines on page 3, then 70 lines for the sheets: more than one sheet holds.
    run->goGestorObjetos->AsignarValor("RECURSO", "RECU_ALEGACION", Variante(Lineas("A", 84)), *rec);
    run->goGestorObjetos->AsignarValor("RECURSO", "RECU_DOC", Variante(Lineas("D", 5)), *rec);
    Imprimir(recu, set, "C");
    EXPECT_EQ(strTrabajos, "PA");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2);
    // Both pages in one job, each over the draft.
    ASSERT_EQ(ApoyoPdf::intPaginas(pdfs[0]), 2);
    const auto pag = ApoyoPdf::Palabras(pdfs[0]);
    const auto imagenes = ApoyoPdf::Imagenes(pdfs[0]);
    const QString texto = ApoyoPdf::strTextoEnOrden(pdfs[0]);
    EXPECT_EQ(texto.count(QString::fromUtf8("Ejemplar no válido")), 2) << texto.toStdString();
    for (int p = 1; p <= 2; ++p)
        EXPECT_GE(ApoyoPdf::intImagenesPagina(imagenes, p), 2) << p;
    EXPECT_EQ(Marcas(pag, "A", 1).size(), 14);
    EXPECT_EQ(Marcas(pag, "D", 2).size(), 5);
    const int hojas = ApoyoPdf::intPaginas(pdfs[1]);
    EXPECT_EQ(hojas, 2);
    // K_104 at 14700 twips, 1200 from the left; the documentation fits: K_112 empty.
    EXPECT_EQ(TextoEn(pag, 1, 60, 735), QString::number(hojas));
    EXPECT_EQ(TextoEn(pag, 2, 60, 720), "");
    const auto hoja = ApoyoPdf::Palabras(pdfs[1]);
    EXPECT_EQ(Marcas(hoja, "A").size(), 70);
    const auto imagenesHoja = ApoyoPdf::Imagenes(pdfs[1]);
    for (int p = 1; p <= hojas; ++p)
        EXPECT_GE(ApoyoPdf::intImagenesPagina(imagenesHoja, p), 1) << "sheet " << p;
    const QString strHoja = ApoyoPdf::strTextoEnOrden(pdfs[1]);
    EXPECT_TRUE(strHoja.contains(QString::fromUtf8("Recurso de Reposición")));
    EXPECT_TRUE(strHoja.contains(QString::fromUtf8("Pág. 2 / 2"))) << strHoja.toStdString();
    // No body line reaches the footer rule at 15500 twips.
    for (const auto& w : hoja)
        if (w.yMax > 775) {
            EXPECT_GE(w.yMin, 774.5) << w.strTexto.toStdString();
        }
}

TEST_F(Impresion, NumeroDeHojasDeUnResto) {
    const int L = clsInformeBase::intLineasHoja(1, 1, true);
    const QString CRLF = QString(QChar(13)) + QChar(10);
    auto lineas = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += "linea" + CRLF;
        return s;
    };
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas(""), 0);
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas("   "), 0);
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas(CRLF + " " + CRLF + QChar(13)), 0)
        << "empty lines left after a text need no sheet";
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas(QString(130, u'x')), 1);
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas(lineas(L)), 1);
    EXPECT_EQ(clsImpresionDocumento::lngCalcularNumeroHojas(lineas(L + 1)), 2);
}

TEST_F(Impresion, CadaPaginaTieneSuFondoDeHojaA4EnLosDosIdiomas) {
    Iniciar();
    const auto& proc = *run->goProcesadorImpresion;
    for (const char* codigo : {"1", "2", "3", "4", "11", "12", "13", "14"}) {
        const clsPagina* p = proc.pPagina(codigo);
        ASSERT_NE(p, nullptr) << codigo;
        const QImage img(QDir(tmp.path()).filePath("_DA/_WMF/" + p->strFichero));
        ASSERT_FALSE(img.isNull()) << p->strFichero.toStdString();
        // The picture covers the A4 sheet: 11906 x 16838 twips.
        EXPECT_NEAR(img.width() * 1440.0 / (img.dotsPerMeterX() * 0.0254), 11906, 30) << codigo;
        EXPECT_NEAR(img.height() * 1440.0 / (img.dotsPerMeterY() * 0.0254), 16838, 30) << codigo;
    }
    // Spanish and Basque pages have pictures of their own.
    EXPECT_NE(proc.pPagina("1")->strFichero, proc.pPagina("11")->strFichero);
}

TEST_F(Impresion, LineaDeFirma) {
    EXPECT_EQ(clsImpresionDocumento::strLineaFirma("  Bilbao  ", " 31/01/2006 ", "C"), "Bilbao 31/01/2006");
    EXPECT_EQ(clsImpresionDocumento::strLineaFirma("Bilbao", "2006/01/31", "C"), "Bilbao 31/01/2006");
    EXPECT_EQ(clsImpresionDocumento::strLineaFirma("Bilbao", "31/01/2006", "E"), "Bilbao 2006/01/31");
    EXPECT_EQ(clsImpresionDocumento::strLineaFirma("", "31/01/2006", "C"), "31/01/2006");
    EXPECT_EQ(clsImpresionDocumento::strLineaFirma("  ", "", "C"), "");
}

TEST_F(Impresion, CeroCopiasNoImprimeNada) {
    Iniciar();
    clsRequerimiento req;
    Coleccion set = Documento("CONTESTACION", REQ);
    Imprimir(req, set, "C", 0);
    EXPECT_TRUE(Pdfs().isEmpty());
}

// The print button of a document that has no stored parts prints nothing and tells why, in the
// window's language.
TEST_F(Impresion, ElBotonDeUnDocumentoQueNoSeGuardoNoImprimeYDicePorQue) {
    Iniciar();
    for (const auto& [szIdioma, szMensaje] :
         {std::pair{"C", "El documento no se puede imprimir: no se han encontrado sus datos grabados."},
          std::pair{"E", "Agiria ezin da inprimatu: ez dira aurkitu haren datu grabatuak."}}) {
        SCOPED_TRACE(szIdioma);
        clsRequerimiento req;
        req.lngSecuencia = 999;
        F_REQUER f(*run, req);
        f.strIdioma = szIdioma;
        f.show();
        ASSERT_NE(f.cmd(4), nullptr);
        f.cmd(4)->setEnabled(true);
        f.cmd(4)->click();
        EXPECT_TRUE(Pdfs().isEmpty());
        EXPECT_FALSE(QGuiApplication::overrideCursor());
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto.toStdString(), szMensaje);
        EXPECT_EQ(guion->cajas[0].strTitulo, f.windowTitle());
        guion->cajas.clear();
    }
}

// A print job that fails (a PDF folder that cannot be made, a queue that is not installed) is told
// with its reason, then the document is told not printed; no job after it is sent, none is counted
// as printed and no file is left.
TEST_F(Impresion, UnTrabajoQueFallaSeDiceYNadaSeDaPorImpreso) {
    Iniciar();
    const QString strFichero = QDir(tmp.path()).filePath("fichero");
    {
        QFile f(strFichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        const char *szCaso, *szImpresora;
        QString strCarpeta, strMotivo;
    } casos[] = {
        {"folder below a file", "PDF", strFichero + "/PDF", strFichero + "/PDF"},
        {"queue not installed", "Cola que no existe", strPdf, "'Cola que no existe'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        const ZJTest::Entorno carpeta("ZJ_CARPETA_PDF", c.strCarpeta.toLocal8Bit());
        clsRequerimiento req;
        Coleccion set = Documento("CONTESTACION", REQ);
        run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante(Lineas("A", 20)),
                                           *set.Item("CONTESTACION").colValor());
        clsImpresionDocumento imp(*run, req, "C", "Documento");
        EXPECT_FALSE(imp.ImprimirConOpciones(set, {"Bilbao", "31/01/2006", c.szImpresora, 2}));
        EXPECT_EQ(imp.strTrabajos(), "");
        EXPECT_TRUE(Pdfs().isEmpty());
        ASSERT_EQ(guion->cajas.size(), 2u) << Cajas();
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(c.strMotivo)) << Cajas();
        EXPECT_EQ(guion->cajas[1].strTexto, "El documento no se ha impreso.");
        EXPECT_EQ(guion->cajas[1].strTitulo, "Documento");
        EXPECT_FALSE(QGuiApplication::overrideCursor());
        guion->cajas.clear();
    }
    // From the window's print button, its options answered, to the same end.
    clsRequerimiento guardado;
    guardado.lngSecuencia = 4;
    auto rec = std::make_shared<Coleccion>(EntornoDA::Nuevo(*run, "CONTESTACION", REQ_VALIDA));
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", Variante(Lineas("A", 20)), *rec);
    Guardar(guardado, rec);
    const ZJTest::Entorno carpeta("ZJ_CARPETA_PDF", (strFichero + "/PDF").toLocal8Bit());
    F_REQUER f(*run, guardado);
    f.strIdioma = "E";
    // Shown as its opener shows it, but not modal: the script answers the modal ones.
    f.setWindowModality(Qt::NonModal);
    f.show();
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar("F_IMPRESORA", [](QDialog& d) {
        ZJTest::Control<QLineEdit>(&d, "txt", 0)->setText("BILBO");
        auto* cbo = d.findChild<QComboBox*>("cboImpresoras");
        cbo->setCurrentIndex(cbo->findText("PDF"));
        ZJTest::Control<QPushButton>(&d, "Cmd", 0)->click();
    });
    f.cmd(4)->setEnabled(true);
    f.cmd(4)->click();
    EXPECT_TRUE(Pdfs().isEmpty());
    ASSERT_EQ(guion->cajas.size(), 2u) << Cajas();
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(strFichero + "/PDF")) << Cajas();
    EXPECT_EQ(guion->cajas[1].strTexto, "Agiria ez da inprimatu.");
    EXPECT_EQ(guion->cajas[1].strTitulo, f.windowTitle());
    guion->cajas.clear();
}

// From the window to the paper: a stored reply (and a stored appeal in Basque) picked in the
// stored documents list by Enter, its print button pressed by Space, the print options answered
// by keys only, and the numbered PDFs of the "PDF" printer read back with poppler's tools.
TEST_F(Impresion, DelBotonDeLaVentanaAlPapelPorTeclado) {
    struct Caso {
        const char *szCaso, *szIdioma, *szFecha, *szLugar;
        int intCopias;
        std::function<std::unique_ptr<clsDocumentoDA>()> crear;
        std::initializer_list<std::pair<const char*, Variante>> valores;
        const char *szAleg, *szDoc, *szFirma, *szTituloHoja, *szSubtitulo, *szNif;
        Qt::Key teclaAceptar;
        QStringList trabajos; // each PDF's pages, in order
    } casos[] = {
        {"reply in Spanish",
         "C",
         "31012006",
         "bilbao",
         2,
         [] { return std::make_unique<clsRequerimiento>(); },
         REQ_VALIDA,
         "CONT_CON_ALEG",
         "CONT_CON_DOC",
         "BILBAO 31/01/2006",
         "Contestación a Requerimiento",
         "Alegaciones: hojas adicionales",
         "NIF: 12345678Z - Contribuyente Uno",
         Qt::Key_A,
         {"1", "1", "1", "1"}},
        {"appeal in Basque",
         "E",
         "20060131",
         "bilbo",
         1,
         [] { return std::make_unique<clsRecurso>(); },
         {{"RECU_ORGANO", Variante("Hacienda")},
          {"RECU_CONC_IMP", Variante("Z83")},
          {"RECU_EJERCICIO", Variante(int32_t(2005))},
          {"RECU_PERIODO", Variante("0")},
          {"RECU_REC_NIF", Variante("11111111H")},
          {"RECU_REC_NOM", Variante("Recurrente Uno")},
          {"RECU_REC_VIA", Variante("Kalea")},
          {"RECU_REC_CPO", Variante("48001")},
          {"RECU_REC_MUN", Variante("Bilbao")},
          {"RECU_REC_PRO", Variante("Bizkaia")},
          {"RECU_REC_CODENT", Variante("2100")},
          {"RECU_REC_NUMCTA", Variante("1")},
          {"RECU_EMBARGOS", Variante("S")}},
         "RECU_ALEGACION",
         "RECU_DOC",
         "BILBO 2006/01/31",
         "Berraztertzeko errekurtsoa",
         "Alegazioak: orri gehigarriak",
         "IFZ: 11111111H - Recurrente Uno",
         Qt::Key_O,
         {"2", "1"}},
    };
    Iniciar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        QDir(strPdf).removeRecursively();
        // The document stored as its windows store it: the first connection inserts.
        {
            std::unique_ptr<clsDocumentoDA> doc = c.crear();
            doc->lngSecuencia = 4; // as the header window numbers it
            const QString o = doc->Def().strObjeto;
            auto rec = std::make_shared<Coleccion>(EntornoDA::Nuevo(*run, o, c.valores));
            run->goGestorObjetos->AsignarValor(o, c.szAleg, Variante(Lineas("A", 20)), *rec);
            run->goGestorObjetos->AsignarValor(o, c.szDoc, Variante(Lineas("D", 3)), *rec);
            Guardar(*doc, rec);
        }
        std::unique_ptr<clsDocumentoDA> doc = c.crear();
        std::unique_ptr<F_DOCUMENTO> f;
        if (c.szIdioma[0] == 'C')
            f = std::make_unique<F_REQUER>(*run, static_cast<clsRequerimiento&>(*doc));
        else
            f = std::make_unique<F_RECURSO>(*run, static_cast<clsRecurso&>(*doc));
        f->strIdioma = c.szIdioma;
        // Shown as its opener shows it, but not modal: the script answers the modal ones.
        f->setWindowModality(Qt::NonModal);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        const bool booRecurso = c.szIdioma[0] == 'E';
        QPushButton* lista = f->cmd(booRecurso ? 7 : 6);
        QPushButton* imprimir = f->cmd(booRecurso ? 5 : 4);
        ASSERT_FALSE(imprimir->isEnabled()) << "nothing to print before a document is open";

        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_LISTA", [](QDialog& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the one row, picked
        });
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Space);
        ASSERT_TRUE(imprimir->isEnabled()) << "the picked document can be printed";

        ventanas.Agregar("F_IMPRESORA", [&c](QDialog& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            auto teclas = [](const QString& s) { QTest::keyClicks(QApplication::focusWidget(), s); };
            auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                QTest::keyClick(QApplication::focusWidget(), k, m);
            };
            tecla(Qt::Key_Delete); // the date box, which has the focus, emptied
            teclas(QLatin1String(c.szFecha));
            tecla(Qt::Key_Tab);
            teclas(QLatin1String(c.szLugar));
            tecla(Qt::Key_Tab);
            tecla(Qt::Key_A, Qt::ControlModifier);
            teclas(QString::number(c.intCopias));
            tecla(Qt::Key_Return); // on to the printers
            ASSERT_TRUE(qobject_cast<QComboBox*>(QApplication::focusWidget()));
            teclas(QStringLiteral("PDF"));
            EXPECT_EQ(qobject_cast<QComboBox*>(QApplication::focusWidget())->currentText(), "PDF");
            tecla(c.teclaAceptar, Qt::AltModifier);
            QTest::qWait(250);
        });
        imprimir->setFocus();
        const QDate hoy = QDate::currentDate();
        QTest::keyClick(imprimir, Qt::Key_Space);
        EXPECT_EQ(ventanas.vistas, (QStringList{"F_LISTA", "F_IMPRESORA"}));
        EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the hourglass goes with the print";

        const QStringList pdfs = Pdfs();
        ASSERT_EQ(pdfs.size(), c.trabajos.size()) << pdfs.join("\n").toStdString() << Cajas();
        // One box, after the last file, says in the document's language where all of them are.
        {
            const QString strDonde = QDir::toNativeSeparators(QFileInfo(pdfs[0]).absolutePath());
            const QString strAviso =
                booRecurso ? QString("%1 PDF fitxategiak karpeta honetan gorde dira:\n%2").arg(pdfs.size()).arg(strDonde)
                           : QString("Los %1 ficheros PDF se han guardado en la carpeta:\n%2").arg(pdfs.size()).arg(strDonde);
            int intAvisos = 0;
            for (const auto& caja : guion->cajas)
                if (caja.strTexto.contains("PDF")) {
                    ++intAvisos;
                    EXPECT_EQ(caja.strTexto, strAviso);
                    EXPECT_EQ(caja.strTitulo, Plataforma::strTituloPrograma());
                }
            EXPECT_EQ(intAvisos, 1) << Cajas();
            guion->cajas.clear();
        }
        // The page and its sheets are files of their own also where letter case is not told
        // apart: their names differ beyond their numbers and capitals.
        EXPECT_NE(QFileInfo(pdfs[0]).fileName().mid(5).toLower(),
                  QFileInfo(pdfs[1]).fileName().mid(5).toLower())
            << pdfs.join("\n").toStdString();
        for (qsizetype i = 0; i < pdfs.size(); ++i) {
            SCOPED_TRACE(pdfs[i].toStdString());
            EXPECT_TRUE(
                QFileInfo(pdfs[i]).fileName().startsWith(QString("%1 ").arg(i + 1, 4, 10, QChar(u'0'))));
            EXPECT_EQ(QString::number(ApoyoPdf::intPaginas(pdfs[i])), c.trabajos[i]);
            const QString texto = ApoyoPdf::strTextoEnOrden(pdfs[i]);
            const bool booHoja = booRecurso ? i == 1 : i % 2 == 1;
            if (!booHoja) {
                EXPECT_TRUE(texto.contains(QLatin1String(c.szFirma))) << texto.toStdString();
                continue;
            }
            EXPECT_TRUE(texto.contains(QString::fromUtf8(c.szTituloHoja))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QLatin1String(c.szSubtitulo))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QLatin1String(c.szNif))) << texto.toStdString();
            // The sheets' footer in the document's language: today, and the page of the pages.
            // (the day the print started, or the next one should midnight pass meanwhile)
            auto dia = [booRecurso](QDate d) {
                return Plataforma::Texto::FormatoFecha(d, booRecurso ? u"yyyy/mm/dd" : u"dd/mm/yyyy");
            };
            EXPECT_TRUE(texto.contains(QString::fromUtf8(booRecurso ? "Orr. 1 / 1" : "Pág. 1 / 1")) &&
                        (texto.contains(dia(hoy)) || texto.contains(dia(hoy.addDays(1)))))
                << texto.toStdString();
            EXPECT_EQ(Marcas(ApoyoPdf::Palabras(pdfs[i]), "A").size(), booRecurso ? 6 : 3);
        }
        if (booRecurso) { // the sheets the allegations took, on page 3
            EXPECT_EQ(TextoEn(ApoyoPdf::Palabras(pdfs[0]), 1, 60, 735), "1");
        }
        f->close();
    }
}

// The appealed act's liquidation or file number and its amount, typed in the identification
// window, print in the act's part of the appeal's page.
TEST_F(Impresion, ElActoRecurridoImprimeSuNumeroYSuImporte) {
    using ZJTest::Control;
    auto Cmd = [](QDialog& d, int i) { return Control<QPushButton>(&d, "cmd", i); };
    auto Escribir = [](QDialog& d, int i, const QString& s) {
        QWidget* w = Control<QWidget>(&d, "txt", i);
        ASSERT_NE(w, nullptr) << i;
        w->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), s);
    };
    ZJTest::GuionVentanas ventanas;
    clsRecurso doc;
    doc.colConceptos->booAgregar(Variante("Resumen anual (modelo Z83)"));
    ventanas.Agregar("F_RECURSO", [&](QDialog& d) {
        for (int i : {0, 1, 2, 5, 6})
            Cmd(d, i)->click(); // persons, the act, the allegations, print, exit
    });
    ventanas.Agregar("F_PERSONAS", [&](QDialog& d) {
        for (const auto& [i, v] :
             std::initializer_list<std::pair<int, const char*>>{{4, "12345678Z"},
                                                                {5, "ARANA GOIKOA, MIREN"},
                                                                {6, "KALE NAGUSIA"},
                                                                {9, "48001"},
                                                                {10, "BILBAO"},
                                                                {11, "BIZKAIA"}})
            Escribir(d, i, v);
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_IDENTIFICACION", [&](QDialog& d) {
        Escribir(d, 0, "TRIBUNAL");
        Escribir(d, 1, "L-2005-1");
        Escribir(d, 4, "9876543210,45");
        Control<QCheckBox>(&d, "chk", 0)->setChecked(true);
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) {
        d.findChild<QPlainTextEdit*>("txtMemo")->setPlainText("Alegaciones");
        Cmd(d, 0)->click();
    });
    ventanas.Agregar("F_IMPRESORA", [&](QDialog& d) {
        Control<QLineEdit>(&d, "txt", 0)->setText("Bilbao");
        auto* cbo = d.findChild<QComboBox*>("cboImpresoras");
        cbo->setCurrentIndex(cbo->findText("PDF"));
        Control<QPushButton>(&d, "Cmd", 0)->click();
    });
    doc.MostrarRecurso("C", "Z83", false);
    EXPECT_EQ(Sqlite("SELECT NUM_LIQ, IMPORTE FROM RECURSO"), "L-2005-1|9876543210.45");
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1) << Cajas();
    // The one file is named where it was saved.
    ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
    EXPECT_EQ(guion->cajas[0].strTexto,
              "El fichero PDF se ha guardado en:\n" + QDir::toNativeSeparators(QFileInfo(pdfs[0]).absoluteFilePath()));
    guion->cajas.clear();
    const auto v = ApoyoPdf::Palabras(pdfs[0]);
    // The number at 2400 twips from the left, the amount ending at 8232 (17 characters from
    // 6600), both on the line at 8100, below the act kinds and above the guarantee.
    const auto* num = ApoyoPdf::pPalabra(v, "L-2005-1");
    const auto* imp = ApoyoPdf::pPalabra(v, "9.876.543.210,45");
    ASSERT_NE(num, nullptr) << ApoyoPdf::strTextoEnOrden(pdfs[0]).toStdString();
    ASSERT_NE(imp, nullptr) << ApoyoPdf::strTextoEnOrden(pdfs[0]).toStdString();
    EXPECT_NEAR(num->xMin, 120, 1);
    EXPECT_NEAR(imp->xMax, 411.6, 1);
    EXPECT_NEAR(num->yMin, 405, 4);
    EXPECT_NEAR(imp->yMin, num->yMin, 0.5);
    const auto* marca = ApoyoPdf::pPalabra(v, "X");
    ASSERT_NE(marca, nullptr);
    EXPECT_LT(marca->yMin, num->yMin) << "the act's kind above its number";
}

// ---- The pages against their backgrounds ----

// Each document with its pages in each language and the lines its page's listings hold.
struct DocumentoImpreso {
    const char* szCaso;
    std::function<std::unique_ptr<clsDocumentoDA>()> crear;
    const char *szAleg, *szDoc;
    QStringList paginasCas, paginasEus;
    int intLineasAleg, intLineasDoc, intAncho;
};
const DocumentoImpreso DOCUMENTOS[] = {
    {"reply",
     [] { return std::make_unique<clsRequerimiento>(); },
     "CONT_CON_ALEG",
     "CONT_CON_DOC",
     {"1"},
     {"11"},
     17,
     6,
     100},
    {"rectification",
     [] { return std::make_unique<clsRectificacion>(); },
     "RECT_CON_ALEG",
     "RECT_CON_DOC",
     {"2"},
     {"12"},
     17,
     6,
     100},
    {"appeal",
     [] { return std::make_unique<clsRecurso>(); },
     "RECU_ALEGACION",
     "RECU_DOC",
     {"3", "4"},
     {"13", "14"},
     14,
     16,
     95},
};

// A word's box in twips.
QRectF rcTwips(const ApoyoPdf::Palabra& w) {
    return QRectF(QPointF(w.xMin * 20, w.yMin * 20), QPointF(w.xMax * 20, w.yMax * 20));
}

// What a field printed on the line at lngY (twips): the words that begin within its width, in their
// order, joined by one blank.
QString strLeido(const std::vector<ApoyoPdf::Palabra>& v, int intPagina, const clsCampoImpresion& c,
                 int32_t lngY) {
    constexpr double dblCARACTER = 96; // Courier New at 8 points
    std::vector<const ApoyoPdf::Palabra*> en;
    for (const auto& w : v)
        if (w.intPagina == intPagina && std::abs(w.yMin * 20 - lngY) < 80 && w.xMin * 20 >= c.lngPx - 20 &&
            w.xMin * 20 < c.lngPx + c.lngLongitud * dblCARACTER)
            en.push_back(&w);
    std::sort(en.begin(), en.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    QStringList l;
    for (const auto* w : en)
        l << w->strTexto;
    return l.join(u' ');
}

class PaginasDocumentos : public Impresion {
protected:
    // The longest value a property can be given: as many characters (or digits) as its windows
    // take, the longest period description of either language, the mark of a ticked box.
    Variante MasLargo(const QString& o, const QString& p) {
        const auto& g = *run->goGestorObjetos;
        const int32_t n = g.lngNumero(o, p);
        if (g.strTipoDato(o, p) == u"MARCA") return Variante("X");
        if (g.strTipoMemoria(o, p) == u"LNG") return Variante(static_cast<int32_t>(std::pow(10.0, n) - 1));
        if (g.strTipoMemoria(o, p) == u"CUR") {
            int64_t lngNueves = 1;
            for (int i = 0; i < n; ++i)
                lngNueves *= 10;
            int64_t lngEscala = 1;
            for (int i = g.intDecimales(o, p); i < 4; ++i)
                lngEscala *= 10;
            return Variante(Plataforma::Moneda::DesdeDiezmilesimas(-(lngNueves - 1) * lngEscala));
        }
        if (p.endsWith(u"_PER_DES")) {
            QString strMayor;
            for (const QString& t : Sqlite("SELECT TXTCAS FROM LISTA_PERIODOS UNION ALL "
                                           "SELECT TXTEUS FROM LISTA_PERIODOS")
                                        .split(u'\n'))
                if (t.size() > strMayor.size()) strMayor = t;
            return Variante(strMayor);
        }
        // One word as long as the box takes, its counter in front to tell it from the others.
        return Variante(QString::number(g.lngContador(o, p)).leftJustified(n, u'W'));
    }

    // A document with the longest value in every field its pages print, and texts that fill the
    // listings of its pages and leave a rest for one additional sheet of each.
    Coleccion DocumentoMasLargo(const clsDocumentoDA& doc, const DocumentoImpreso& d,
                                const QStringList& paginas) {
        const QString o = doc.Def().strObjeto;
        Coleccion set = Documento(o, {});
        auto rec = set.Item(o).colValor();
        for (const QString& codigo : paginas)
            for (const auto& c : run->goProcesadorImpresion->pPagina(codigo)->Campos())
                if (!c->booTabla && c->strObjeto == o && !c->strPropiedad.isEmpty()) {
                    EXPECT_TRUE(run->goGestorObjetos->AsignarValor(o, c->strPropiedad,
                                                                   MasLargo(o, c->strPropiedad), *rec))
                        << c->strPropiedad.toStdString();
                }
        auto texto = [&](int intLineas, char letra) {
            QString s;
            for (int i = 0; i < intLineas; ++i)
                s += QString(d.intAncho, QChar(letra + i));
            return s + QString(10, u'Z');
        };
        run->goGestorObjetos->AsignarValor(o, d.szAleg, Variante(texto(d.intLineasAleg, 'A')), *rec);
        run->goGestorObjetos->AsignarValor(o, d.szDoc, Variante(texto(d.intLineasDoc, 'a')), *rec);
        return set;
    }

    // The longest place the print options take, and a date.
    static OpcionesImpresion OpcionesMasLargas() { return {QString(20, u'L'), "31/12/2006", "PDF", 1}; }

    // A document with its longest values printed in a language: the page's words and its record.
    struct Impreso {
        std::unique_ptr<clsDocumentoDA> doc;
        Coleccion set;
        QStringList paginas;
        QStringList pdfs;
        std::vector<ApoyoPdf::Palabra> palabras; // of the page job
    };
    Impreso ImprimirMasLargo(const DocumentoImpreso& d, const char* szIdioma) {
        QDir(strPdf).removeRecursively();
        Impreso i;
        i.paginas = *szIdioma == 'E' ? d.paginasEus : d.paginasCas;
        i.doc = d.crear();
        i.set = DocumentoMasLargo(*i.doc, d, i.paginas);
        clsImpresionDocumento imp(*run, *i.doc, szIdioma, "Documento");
        EXPECT_TRUE(imp.ImprimirConOpciones(i.set, OpcionesMasLargas())) << Cajas();
        i.pdfs = Pdfs();
        if (!i.pdfs.isEmpty()) i.palabras = ApoyoPdf::Palabras(i.pdfs[0]);
        return i;
    }
};

// Every field of every page prints the longest value it can be given whole: no text cut, none
// running into the next field; the listings print their lines whole.
TEST_F(PaginasDocumentos, CadaCampoImprimeEnteroSuValorMasLargo) {
    Iniciar();
    for (const DocumentoImpreso& d : DOCUMENTOS)
        for (const char* szIdioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(d.szCaso) + " " + szIdioma);
            const Impreso i = ImprimirMasLargo(d, szIdioma);
            ASSERT_EQ(i.pdfs.size(), 3) << "the page, then a sheet of each text" << Cajas();
            const QStringList& paginas = i.paginas;
            const auto& palabras = i.palabras;
            const auto& doc = i.doc;
            const auto& set = i.set;
            // What the print gave each field: the print texts of the document as printed.
            const QString o = doc->Def().strObjeto;
            Coleccion colMAC;
            ASSERT_TRUE(
                run->goGestorObjetos->booObtenerMAC_IMP(*set.Item(o).colValor(), o, colMAC, false, "C"));
            for (qsizetype p = 0; p < paginas.size(); ++p) {
                for (const auto& c : run->goProcesadorImpresion->pPagina(paginas[p])->Campos()) {
                    SCOPED_TRACE((paginas[p] + " " + c->strDescripcion).toStdString());
                    const QString k = "K_" + QString::number(c->lngContador);
                    if (c->booTabla) {
                        const bool booDoc = c->strDescripcion.startsWith(QString::fromUtf8("Documentación"));
                        const int n = booDoc ? d.intLineasDoc : d.intLineasAleg;
                        for (int i = 0; i < n; ++i)
                            EXPECT_EQ(strLeido(palabras, int(p) + 1, *c, c->lngPy + i * 200).toStdString(),
                                      QString(d.intAncho, QChar((booDoc ? 'a' : 'A') + i)).toStdString())
                                << "line " << i + 1;
                        continue;
                    }
                    // The sheet counts print the one sheet each rest takes.
                    const QString v = c->strObjeto.isEmpty() ? "1" : colMAC.Item(k).strValor().simplified();
                    ASSERT_FALSE(v.isEmpty()) << k.toStdString();
                    EXPECT_EQ(strLeido(palabras, int(p) + 1, *c, c->lngPy).toStdString(), v.toStdString());
                }
            }
        }
}

// The text the main program hands as the documents' concept, in either language, fits the
// concept's field.
TEST_F(PaginasDocumentos, ElConceptoDelProgramaCabeEnSuCampo) {
    Iniciar();
    QProcess q;
    q.start(QStandardPaths::findExecutable("sqlite3"),
            {"-batch", ZJ_STAGE_DIR "/PAZ83R05.MDB",
             "SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = 65 UNION ALL "
             "SELECT TXT_EUS FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = 65"});
    ASSERT_TRUE(q.waitForFinished(30000));
    const QStringList conceptos = QString::fromUtf8(q.readAllStandardOutput()).trimmed().split(u'\n');
    ASSERT_EQ(conceptos.size(), 2);
    for (const char* o : {"CONTESTACION", "RECTIFICACION", "RECURSO"})
        for (const QString& c : conceptos)
            EXPECT_LE(c.size(), run->goGestorObjetos->lngNumero(o, QString(o).left(4) + "_CONC_IMP"))
                << o << " " << c.toStdString();
}

// No printed word of a document crosses a line of its page's picture, and the lines of a listing
// all print inside its box.
TEST_F(PaginasDocumentos, NingunaPalabraImpresaPisaLaTintaDelFondo) {
    Iniciar();
    for (const DocumentoImpreso& d : DOCUMENTOS)
        for (const char* szIdioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(d.szCaso) + " " + szIdioma);
            const Impreso i = ImprimirMasLargo(d, szIdioma);
            ASSERT_FALSE(i.pdfs.isEmpty());
            const QStringList& paginas = i.paginas;
            const auto& palabras = i.palabras;
            for (qsizetype p = 0; p < paginas.size(); ++p) {
                const clsPagina* pag = run->goProcesadorImpresion->pPagina(paginas[p]);
                const QImage img(QDir(tmp.path()).filePath("_DA/_WMF/" + pag->strFichero));
                ASSERT_FALSE(img.isNull());
                const ZJTest::LaminaImpresa lamina(img);
                for (const auto& w : palabras) {
                    if (w.intPagina != p + 1) continue;
                    QPoint pt;
                    EXPECT_FALSE(lamina.booTintaEn(rcTwips(w), pt))
                        << "page " << paginas[p].toStdString() << ": " << w.strTexto.toStdString() << " at "
                        << w.xMin << "," << w.yMin << " on ink at pixel " << pt.x() << "," << pt.y();
                }
                for (const auto& c : pag->Campos()) {
                    if (!c->booTabla) continue;
                    SCOPED_TRACE(c->strDescripcion.toStdString());
                    const bool booDoc = c->strDescripcion.startsWith(QString::fromUtf8("Documentación"));
                    const int32_t lngUltima =
                        c->lngPy + ((booDoc ? d.intLineasDoc : d.intLineasAleg) - 1) * 200;
                    QRect rcBox;
                    for (const auto& w : palabras) {
                        if (w.intPagina != p + 1 || std::abs(w.xMin * 20 - c->lngPx) > 20 ||
                            w.yMin * 20 < c->lngPy - 80 || w.yMin * 20 > lngUltima + 80)
                            continue;
                        QString strPorQue;
                        if (rcBox.isEmpty()) {
                            rcBox = lamina.rcCajaCerrada(rcTwips(w), strPorQue);
                            EXPECT_FALSE(rcBox.isEmpty())
                                << w.strTexto.toStdString() << ": " << strPorQue.toStdString();
                        }
                        const QRect rcW = lamina.rcPixeles(rcTwips(w));
                        EXPECT_TRUE(rcBox.contains(rcW))
                            << w.strTexto.left(3).toStdString() << " at pixels " << rcW.x() << "," << rcW.y()
                            << " " << rcW.width() << "x" << rcW.height() << " outside the box at "
                            << rcBox.x() << "," << rcBox.y() << " " << rcBox.width() << "x" << rcBox.height();
                    }
                }
            }
        }
}

// A caption on a printed line names a field of that line: no picture's ink stands on a field's
// line beyond its last field (a heading of the next part, a caption whose field is gone).
TEST_F(PaginasDocumentos, EnLaLineaDeUnCampoNoHayTextoTrasSuUltimoCampo) {
    Iniciar();
    const auto& proc = *run->goProcesadorImpresion;
    for (const char* codigo : {"1", "2", "3", "4", "11", "12", "13", "14"}) {
        SCOPED_TRACE(codigo);
        const clsPagina* pag = proc.pPagina(codigo);
        ASSERT_NE(pag, nullptr);
        const QImage img(QDir(tmp.path()).filePath("_DA/_WMF/" + pag->strFichero));
        ASSERT_FALSE(img.isNull());
        const ZJTest::LaminaImpresa lamina(img);
        std::map<int32_t, const clsCampoImpresion*> ultimo; // line (its Y) -> its last field
        auto fin = [](const clsCampoImpresion& c) { return c.lngPx + c.lngLongitud * 96; };
        for (const auto& c : pag->Campos())
            if (!c->booTabla && (!ultimo[c->lngPy] || fin(*c) > fin(*ultimo[c->lngPy])))
                ultimo[c->lngPy] = c.get();
        for (const auto& [y, c] : ultimo) {
            // Beyond the field, or beyond its own box when it prints in one.
            double x = fin(*c);
            QString strPorQue;
            const QRect rcBox = lamina.rcCaja(QRectF(c->lngPx, y + 10, x - c->lngPx, 160), 200, strPorQue);
            if (!rcBox.isEmpty()) x = std::max(x, lamina.rcTwips(rcBox).right() + 30);
            QPoint pt;
            EXPECT_FALSE(lamina.booTintaEn(QRectF(x + 40, y, 11906 - x - 40, 180), pt))
                << "line " << y << ": ink beyond its last field, at pixel " << pt.x() << "," << pt.y();
        }
    }
}

// Every field of the pages is one that a window of the document fills (a box or a list bound to
// its property, the header's lists) or that the print fills itself.
TEST_F(PaginasDocumentos, CadaCampoLoLlenaUnaVentanaOLaImpresion) {
    Iniciar();
    const QStringList ligadas = Sqlite("SELECT PROPIEDAD FROM INTERFACES_PAN").split(u'\n');
    // The header windows fill their concept, year and period lists themselves, the period printed
    // by its description; the print writes the place and date of signature.
    const QStringList propias = {"_CONC_IMP", "_EJERCICIO", "_PER_DES", "_FIRMA_FEC"};
    const auto& proc = *run->goProcesadorImpresion;
    for (const char* codigo : {"1", "2", "3", "4", "11", "12", "13", "14"})
        for (const auto& c : proc.pPagina(codigo)->Campos()) {
            if (c->strPropiedad.isEmpty()) continue; // the listings and sheet counts: the print's
            const bool booPropia = std::any_of(propias.begin(), propias.end(),
                                               [&](const QString& f) { return c->strPropiedad.endsWith(f); });
            EXPECT_TRUE(booPropia || ligadas.contains(c->strPropiedad, Qt::CaseInsensitive))
                << codigo << " " << c->strPropiedad.toStdString();
        }
}

} // namespace
