// The Internet route end to end: the main program's data and parameter files through the print
// module the build stages, to the errors file the main program reads, and what the main program
// then concludes: the archive made and the withholders stamped, or a failure said and nothing stamped.
#include "ApoyoPresentacion.h"
#include "Dialogos.h"
#include "VentanaPrincipal.h"

#include <QApplication>
#include <QProcess>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

struct SalidaUnzip {
    int codigo = -1;
    QByteArray out;
};
SalidaUnzip Unzip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("unzip"), args);
    if (!p.waitForFinished(60000)) return {};
    return {p.exitCode(), p.readAllStandardOutput()};
}

// The codes of the errors file's entries, in order.
QStringList Codigos(const QByteArray& bytErrores) {
    static const QRegularExpression reCodigo(U("^\\d+ .{20} (\\S+)"), QRegularExpression::MultilineOption);
    QStringList l;
    for (auto it = reCodigo.globalMatch(Plataforma::strDesdeAnsi(bytErrores)); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

class InternetModulo : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        InstalarModuloEscenario("MODIMP", U("ZJMZ8305"), "ZJ_MODULO_Z83");
        if (HasFatalFailure()) return;
        pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", dir.filePath("pdf").toUtf8());
        GrabarPresentador();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarDeclarante(strRET2, U("BEHEAN S.L."));
        GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
        GrabarLinea(strRET2, Nif(44444444), U("URIBE ZABALA MIREN"));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    bool Presentar(const QStringList& nifs, const char* idioma = "C") {
        Gestor(idioma);
        presentacion.strIdioma = U(idioma);
        CerrarFicheroMostrado filtro;
        qApp->installEventFilter(&filtro);
        const bool booBien = Ejecutar(U("I"), Filas(nifs));
        qApp->removeEventFilter(&filtro);
        booFicheroMostrado = filtro.booVisto;
        return booBien;
    }
    // The sheets the "PDF" printer wrote, oldest first.
    QStringList PDFs() const {
        QStringList l;
        for (const QString& f : QDir(dir.filePath("pdf")).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            l << dir.filePath("pdf/" + f);
        return l;
    }
    std::unique_ptr<ZJTest::Entorno> pdf;
};

// A Basque run says where the sheet went in Basque, whatever language the boxes were left in.
TEST_F(InternetModulo, EnEuskeraElAvisoDeLaHojaHablaEuskera) {
    Plataforma::EstablecerIdiomaDialogos(U("C"));
    ResponderInternet();
    ASSERT_TRUE(Presentar({strRET1}, "E")) << Cajas().join(u'\n').toStdString();
    const QStringList hojas = PDFs();
    ASSERT_EQ(hojas.size(), 1);
    EXPECT_EQ(Cajas(), QStringList(Plataforma::strTituloPrograma() + U(": PDF fitxategia hemen gorde da:\n") +
                                   QDir::toNativeSeparators(hojas[0])));
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("I"));
}

// The Internet file's window, as the run opens it, in each language: its title, which the window
// manager draws in the frame, whole, and every caption inside.
TEST_F(InternetModulo, LaVentanaDelFicheroMuestraSusTextosEnteros) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        QString strTitulo;
        QStringList cortados;
        ResponderInternet([&](QDialog& d) {
            strTitulo = d.windowTitle();
            cortados = ZJTest::TextosCortados(d);
        });
        ASSERT_TRUE(Presentar({strRET1}, idioma)) << Cajas().join(u'\n').toStdString();
        Cajas();
        EXPECT_EQ(strTitulo, idioma == QByteArrayView("E")
                                 ? U("Eskuratu Interneten bidez aurkezteko Fitxategia")
                                 : U("Obtener fichero para presentar por Internet"));
        EXPECT_EQ(cortados, QStringList());
        QFile::remove(strFicheroPropuesto);
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA = NULL, HORA = NULL, DESTINO = '-'")));
    }
}

TEST_F(InternetModulo, UnoYDosRetenedoresQuedanEnElArchivoYSellados) {
    struct Caso {
        const char* szNombre;
        QStringList nifs;
        int intDeclar; // DECLAR elements: the submitter's own first in a collective file
    };
    for (const Caso& c : {Caso{"individual", {strRET1}, 1}, Caso{"colectiva", {strRET1, strRET2}, 3}}) {
        SCOPED_TRACE(c.szNombre);
        ResponderInternet();
        ASSERT_TRUE(Presentar(c.nifs))
            << Cajas().join(u'\n').toStdString() << Guardado("QVSERR.TXT").toStdString();
        // One box, under the program's caption: where the sheet the module printed went.
        const QStringList hojas = PDFs();
        ASSERT_EQ(hojas.size(), 1);
        EXPECT_EQ(Cajas(),
                  QStringList(Plataforma::strTituloPrograma() + U(": El fichero PDF se ha guardado en:\n") +
                              QDir::toNativeSeparators(hojas[0])));
        EXPECT_FALSE(booFicheroMostrado);
        // The main program read an errors file without a serious entry and stamped every withholder.
        const QByteArray bytErrores = Guardado("QVSERR.TXT");
        EXPECT_FALSE(Plataforma::strDesdeAnsi(bytErrores).contains(U(" GRV "))) << bytErrores.toStdString();
        for (const QString& nif : c.nifs)
            EXPECT_EQ(Sello(nif).section(u'|', 2), U("I")) << nif.toStdString();
        // The archive the user chose: whole, with a declaration for each withholder.
        ASSERT_EQ(Unzip({"-t", strFicheroPropuesto}).codigo, 0) << strFicheroPropuesto.toStdString();
        const QString strTexto = Plataforma::strDesdeAnsi(Unzip({"-p", strFicheroPropuesto}).out);
        EXPECT_EQ(strTexto.count(U("<DECLAR ")), c.intDeclar);
        for (const QString& nif : c.nifs)
            EXPECT_TRUE(strTexto.contains(U("<CMP ID='NIF' IMP='S' PRC='S'>") + nif + U("</CMP>")))
                << nif.toStdString();
        // And its sheet.
        const QStringList pdfs = PDFs();
        ASSERT_FALSE(pdfs.isEmpty());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdfs.last()});
        ASSERT_TRUE(info.waitForFinished(60000));
        EXPECT_TRUE(info.readAllStandardOutput().contains("Modelo Z83 - Hoja Internet"));
        for (const QString& f : pdfs)
            QFile::remove(f);
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA = NULL, HORA = NULL, DESTINO = '-'")));
    }
}

TEST_F(InternetModulo, ArchivoQueNoSePuedeHacerNoSellaNada) {
    // The chosen name is under a file: the module cannot write the archive there.
    ASSERT_TRUE(QDir().mkpath(strPrograma + "/Internet"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/Internet/OCUPADO", "x"));
    const QString strOcupado = strPrograma + "/Internet/OCUPADO/ENVIO.Z83";
    ventanas.Agregar("F_IMPRESORA", [&](QDialog& d) {
        d.findChild<QLineEdit*>("txtFichero")->setText(strOcupado);
        ElegirPDF(d);
        ZJTest::Control<QPushButton>(&d, "Cmd", 0)->click();
    });
    EXPECT_FALSE(Presentar({strRET1, strRET2}));
    // The module's serious entry reached the main program, which said so and stamped nothing.
    const QByteArray bytErrores = Guardado("QVSERR.TXT");
    EXPECT_TRUE(Codigos(bytErrores).contains(U("107"))) << bytErrores.toStdString();
    EXPECT_TRUE(booFicheroMostrado || !Cajas().isEmpty());
    EXPECT_EQ(Sello(strRET1), SinSello());
    EXPECT_EQ(Sello(strRET2), SinSello());
    EXPECT_EQ(ZJTest::LeerBytes(strPrograma + "/Internet/OCUPADO"), "x");
    EXPECT_TRUE(PDFs().isEmpty());
}

} // namespace
