// Printing a document on the "PDF" printer: the form page with its listing, the additional
// sheets of what does not fit, each job one numbered PDF, read back with poppler's tools.
#include "../../GestorImpresion/tests/ApoyoPdf.h"
#include "EntornoDA.h"
#include "ImpresionDocumento.h"
#include "Texto.h"
#include "PRINCIPAL.h"
#include "clsInformeBase.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"
#include "F_DOCUMENTO.h"
#include "GuionVentanas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <QDir>
#include <QImage>

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;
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
    EXPECT_TRUE(hoja.contains("IFZ: 12345678Z"));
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
    // K_104 at 15300 twips, 1200 from the left; the documentation fits: K_112 empty.
    EXPECT_EQ(TextoEn(pag, 1, 60, 765), QString::number(hojas));
    EXPECT_EQ(TextoEn(pag, 2, 60, 750), "");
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

TEST_F(Impresion, ElBotonDeUnDocumentoQueNoSeGuardoNoImprimeNiAvisa) {
    Iniciar();
    clsRequerimiento req;
    req.lngSecuencia = 999;
    F_REQUER f(*run, req);
    f.strIdioma = "C";
    f.show();
    ASSERT_NE(f.cmd(4), nullptr);
    f.cmd(4)->setEnabled(true);
    f.cmd(4)->click();
    EXPECT_TRUE(Pdfs().isEmpty());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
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
         {{"CONT_ORGANO", Variante("Hacienda")},
          {"CONT_CONC_IMP", Variante("Z83")},
          {"CONT_EJERCICIO", Variante(int32_t(2005))},
          {"CONT_PERIODO", Variante("0")},
          {"CONT_CON_NIF", Variante("12345678Z")},
          {"CONT_CON_NOM", Variante("Contribuyente Uno")},
          {"CONT_CON_VIA", Variante("Kalea")},
          {"CONT_CON_CPO", Variante("48001")},
          {"CONT_CON_MUN", Variante("Bilbao")},
          {"CONT_CON_PRO", Variante("Bizkaia")}},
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
            Coleccion set;
            set.booAgregar(Variante(rec), o);
            const QStringList& cx = doc->Def().lstConexiones;
            for (qsizetype i = 0; i < cx.size(); ++i) {
                if (cx[i].contains("REPRESENTANTE")) continue; // no representative
                ASSERT_TRUE(
                    doc->booMEM_BAS(*run, set, "C", cx[i], i == 0 || i >= cx.size() - 2, i >= cx.size() - 2))
                    << cx[i].toStdString() << Cajas();
            }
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
            // The sheets' footer: today, and the page of the pages.
            // (the day the print started, or the next one should midnight pass meanwhile)
            auto dia = [](QDate d) { return Plataforma::Texto::FormatoFecha(d, u"dd/mm/yyyy"); };
            EXPECT_TRUE(texto.contains(QString::fromUtf8("Pág. 1 / 1")) &&
                        (texto.contains(dia(hoy)) || texto.contains(dia(hoy.addDays(1)))))
                << texto.toStdString();
            EXPECT_EQ(Marcas(ApoyoPdf::Palabras(pdfs[i]), "A").size(), booRecurso ? 6 : 3);
        }
        if (booRecurso) { // the sheets the allegations took, on page 3
            EXPECT_EQ(TextoEn(ApoyoPdf::Palabras(pdfs[0]), 1, 60, 765), "1");
        }
        f->close();
    }
}

} // namespace
