// The certificates the program hands to the certificate print module as the build stages it, read
// back the way their reader sees them: the text of the printed pages (pdftotext) and the barcode
// of each page, decoded by an independent reader (pdftoppm and ZXing) and expanded.
#include "ApoyoPresentacionK4R.h"
#include "F_PROCESOK4R.h"

#include "clsCompresorPkware.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

using namespace ApoyoPresentacion;

namespace {

QString strHerramienta(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    EXPECT_TRUE(p.waitForFinished(120000)) << p_strPrograma.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the run's log when its exit button is enabled, and the button pressed.
class SalirDelRegistro : public QObject {
public:
    QStringList lineas;
    SalirDelRegistro() {
        m_temporizador.setInterval(10);
        QObject::connect(&m_temporizador, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::allWidgets()) {
                auto* f = qobject_cast<PAZ83::F_PROCESOK4R*>(w);
                if (!f || !f->booActivo || !f->cmdSalir()->isEnabled()) continue;
                for (int i = 0; i < f->lstK4R()->count(); ++i)
                    lineas << f->lstK4R()->item(i)->text();
                f->cmdSalir()->click();
            }
        });
        m_temporizador.start();
    }

private:
    QTimer m_temporizador;
};

class PresentacionK4RModulo : public PruebaPresentacionK4R {
protected:
    void SetUp() override {
        PruebaPresentacionK4R::SetUp();
        if (HasFatalFailure()) return;
        InstalarModulo(strStage() + "/MK4R/ZJMK4R05", U("ZJMK4R05"));
        CopiarDelStage(U("MK4R/_WMF"), strModulo + "/_WMF");
        if (HasFatalFailure()) return;
        strPDF = dir.filePath("pdf");
        ASSERT_TRUE(QDir().mkpath(strPDF));
        carpetaPDF = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", strPDF.toUtf8());
    }
    void TearDown() override {
        carpetaPDF.reset();
        PruebaPresentacionK4R::TearDown();
    }

    // A recipient with one payment line of 2005 and its province.
    void Perceptor(int n, const QString& nombre, const char* importe, const char* provincia) {
        GrabarLinea(strRET, Nif(n), nombre, importe, 2005);
        ASSERT_TRUE(bd->booEjecutar(
            U("UPDATE PERSONAS SET PRO_COD = '%1' WHERE NIF = '%2'").arg(U(provincia), Nif(n))));
    }
    bool Ejecutar(const std::vector<std::pair<int, QString>>& perceptores, const char* idioma = "C") {
        Coleccion datos = Elegidos(perceptores);
        for (const QString& f : QDir(strPDF).entryList(QDir::Files))
            QFile::remove(strPDF + "/" + f);
        presentacion.strIdioma = U(idioma);
        ResponderImpresion("BILBAO", "05/03/2006", "1");
        bool booRefresh = false;
        return presentacion.booRealizarPresentacionMK4R(datos, U("C"), booRefresh);
    }
    // The printed pages' text, every PDF of the run in name order.
    QString Texto() const {
        QString s;
        for (const QString& f : QDir(strPDF).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            s += strHerramienta("pdftotext", {"-layout", strPDF + "/" + f, "-"});
        return s;
    }
    // The barcode record of every printed page, read off the page and expanded.
    QList<QByteArray> Codigos() const {
        QList<QByteArray> r;
        int n = 0;
        for (const QString& f : QDir(strPDF).entryList({"*.pdf"}, QDir::Files, QDir::Name)) {
            const QString strPagina = dir.filePath(QStringLiteral("pagina%1").arg(++n));
            strHerramienta("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", "1", "-l", "1",
                                        strPDF + "/" + f, strPagina});
            const QImage img = QImage(strPagina + ".png").convertToFormat(QImage::Format_Grayscale8);
            const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                         static_cast<int>(img.bytesPerLine()));
            const ZXing::Result res = ZXing::ReadBarcode(
                vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true));
            EXPECT_TRUE(res.isValid()) << f.toStdString();
            ZJTest::EscribirBytes(strPagina + ".pk",
                                  QByteArray(reinterpret_cast<const char*>(res.bytes().data()),
                                             static_cast<qsizetype>(res.bytes().size())));
            EXPECT_TRUE(clsCompresorPkware().bPKWExtract(strPagina + ".pk", strPagina + ".txt"));
            // Behind the control record, the certificate's record: its type and model first.
            const QByteArray bytLeido = ZJTest::LeerBytes(strPagina + ".txt");
            const qsizetype i = bytLeido.indexOf("K4RK4R");
            EXPECT_GE(i, 0) << bytLeido.toStdString();
            r << (i < 0 ? QByteArray() : bytLeido.mid(i));
        }
        return r;
    }
    // A field of a barcode record where the module's barcode format places it.
    QString Campo(const QByteArray& bytRegistro, const char* campo) const {
        const auto d = Disposicion(strModulo + "/_PRN/F_PDF_K4R.TXT");
        const auto [ini, lon] = d[U("PDFK4R")].value(U(campo), {-1, 0});
        EXPECT_GE(ini, 0) << campo;
        return QString::fromLatin1(bytRegistro.mid(ini, lon));
    }

    QString strPDF;
    std::unique_ptr<ZJTest::Entorno> carpetaPDF;
};

// The recipient's province reaches the barcode as the province of its postal code.
TEST_F(PresentacionK4RModulo, ElCodigoDeBarrasLlevaLaProvinciaDelPerceptor) {
    Perceptor(11111111, U("ARANA URIBE JON"), "1000", "20");
    Perceptor(22222222, U("BILBAO GOIKOA ANE"), "2000", "01");
    EXPECT_TRUE(Ejecutar({{11111111, U("ARANA URIBE JON")}, {22222222, U("BILBAO GOIKOA ANE")}}))
        << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    const QList<QByteArray> codigos = Codigos();
    ASSERT_EQ(codigos.size(), 2);
    QStringList vistos;
    for (const QByteArray& c : codigos)
        vistos << Campo(c, "NIF") + u'|' + QString::number(Campo(c, "CP_PROVINCIA").toInt()) + u'|' +
                      QString::number(Campo(c, "CP_NUMERO").toInt());
    vistos.sort();
    EXPECT_EQ(vistos, QStringList({Nif(11111111) + U("|20|0"), Nif(22222222) + U("|1|0")}));
}

// The day of the signature is said as a number, in both languages; the barcode keeps its two digits.
TEST_F(PresentacionK4RModulo, LaFirmaDiceElDiaSinCero) {
    Perceptor(11111111, U("ARANA URIBE JON"), "1000", "48");
    for (const auto& [idioma, firma] : {std::pair{"C", "BILBAO, a 5 de MARZO de 2006"},
                                        std::pair{"E", "BILBAO n, 2006.eko MARTXOA aren 5(e)(a)n"}}) {
        SCOPED_TRACE(idioma);
        EXPECT_TRUE(Ejecutar({{11111111, U("ARANA URIBE JON")}}, idioma))
            << Cajas().join(u'\n').toStdString();
        const QString strTexto = Texto().simplified();
        EXPECT_TRUE(strTexto.contains(U(firma))) << strTexto.toStdString();
        EXPECT_FALSE(strTexto.contains(U(" 05"))) << strTexto.toStdString();
        const QList<QByteArray> codigos = Codigos();
        ASSERT_EQ(codigos.size(), 1);
        EXPECT_EQ(Campo(codigos.front(), "DIA"), U("05"));
    }
}

// A certificate saved with 1,000 whose line is deleted; the recipient gets a new line of 5,000:
// the certificate printed is the new line's.
TEST_F(PresentacionK4RModulo, UnCertificadoGuardadoSeVaConSuUltimaLinea) {
    Perceptor(11111111, U("ARANA URIBE JON"), "1000", "48");
    const QString strCodPer = bd->Valor(U("SELECT COD_PER FROM PERCEPTOR"));
    auto ret = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(*ret, strRET));
    auto per = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(*per, *ret, Nif(11111111), U("0"), strCodPer.toInt()));
    {
        // Composed and saved as the certificate window saves it.
        PAZ83::ClsMK4R k4r;
        auto dec = std::make_shared<Coleccion>();
        ASSERT_FALSE(k4r.Componer(*dec, *ret, *per, 2005, QStringLiteral("C")).estado ==
                     PAZ83::ComposicionK4R::Guardado)
            << "never saved";
        Coleccion set;
        set.booAgregar(Variante(ret), U("RETENEDOR"));
        set.booAgregar(Variante(per), U("PERCEPTOR"));
        set.booAgregar(Variante(dec), U("DEC_K4R"));
        ASSERT_TRUE(k4r.booMEM_BAS(set, true, U("C")));
    }
    // The line deleted as the recipient list deletes it, and a new one.
    ASSERT_TRUE(PAZ83::clsPerceptor().booELIMINAR(*per, *ret, U("C"))) << Cajas().join(u'\n').toStdString();
    Perceptor(11111111, U("ARANA URIBE JON"), "5000", "48");
    EXPECT_TRUE(Ejecutar({{11111111, U("ARANA URIBE JON")}})) << Cajas().join(u'\n').toStdString();
    const QString strTexto = Texto();
    EXPECT_TRUE(strTexto.contains(U("5.000,00"))) << strTexto.toStdString();
    EXPECT_FALSE(strTexto.contains(U("1.000,00"))) << strTexto.toStdString();
    const QList<QByteArray> codigos = Codigos();
    ASSERT_EQ(codigos.size(), 1);
    // Box 1, the full pay, in cents.
    EXPECT_TRUE(codigos.front().contains("001500000 ")) << codigos.front().toStdString();
    EXPECT_FALSE(codigos.front().contains("001100000 ")) << codigos.front().toStdString();
}

// A recipient with lines of 1,000 and 30,000 and a damaged one is left out whole, with its reason
// under its line of the log; the others are printed.
TEST_F(PresentacionK4RModulo, UnPerceptorQueNoSeCalculaQuedaFueraConSuMotivo) {
    Perceptor(11111111, U("ARANA URIBE JON"), "1000", "48");
    GrabarLinea(strRET, Nif(11111111), U("ARANA URIBE JON"), "30000", 2005);
    Perceptor(22222222, U("BILBAO GOIKOA ANE"), "2000", "48");
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, "
                                  "IMP_PERC_INT) VALUES ('%1', '%2', '0', 'x', 'A', 500)")
                                    .arg(strRET, Nif(11111111))));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        SalirDelRegistro registro;
        EXPECT_TRUE(Ejecutar({{11111111, U("ARANA URIBE JON")}, {22222222, U("BILBAO GOIKOA ANE")}}, idioma))
            << Cajas().join(u'\n').toStdString();
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        const QString strError = PAZ83::ObtenerMensaje(U("VAL"), 10, U(idioma));
        const QString strCorrecto = PAZ83::ObtenerMensaje(U("VAL"), 9, U(idioma));
        EXPECT_EQ(Reunidas(registro.lineas),
                  QStringList({U("0001.ARANA URIBE JON") + QString(25, u' ') + U(" ... ") + strError,
                               U("     ") +
                                   PAZ83::ObtenerMensaje(U("CLS"), 40, U(idioma)).replace(U("%1"), U("2005")),
                               U("0002.BILBAO GOIKOA ANE") + QString(23, u' ') + U(" ... ") + strCorrecto}));
        QList<QByteArray> lineas;
        ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
        EXPECT_FALSE(Guardado("QVSDAT.TXT").contains(Nif(11111111).toLatin1())) << "nothing of it is written";
        const QString strTexto = Texto();
        EXPECT_FALSE(strTexto.contains(Nif(11111111))) << strTexto.toStdString();
        EXPECT_TRUE(strTexto.contains(Nif(22222222))) << strTexto.toStdString();
        EXPECT_EQ(Codigos().size(), 1);
    }
}

} // namespace
