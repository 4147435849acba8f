// The recipient list's command for the certificates of several workers: the choice window, then
// the certificate run on the ticked recipients.
#include "ApoyoListaPerceptores.h"
#include "GuionVentanas.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

using namespace ApoyoListaPerceptores;

namespace {

class CertificadosVarios : public PruebaListaPerceptores {
protected:
    void SetUp() override {
        PruebaListaPerceptores::SetUp();
        if (HasFatalFailure()) return;
        // The definitions the run's presentation manager loads from the program folder.
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strPrograma + "/PAZ83R05.MDB"));
    }
    ZJTest::GuionVentanas ventanas;
};

TEST_F(CertificadosVarios, LaEleccionLlevaALaEjecucionDeCertificados) {
    Perceptor("11111111H", "BILBAO GOIKOA ANE", 1);
    Perceptor("22222222J", "ARANA URIBE JON", 2);
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT"})
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/" + f, "anterior"));
    PAZ83::F_PERCEPTOR_LISTA& v = Abrir();
    ASSERT_TRUE(v.Cmd(5)->isEnabled());

    // Cancelled choice: no run.
    ventanas.Agregar("F_ELEGIR_PERCEPTORES", [](QDialog& d) {
        EXPECT_EQ(d.findChild<QListWidget*>(U("LstElegir"))->count(), 2);
        ZJTest::Control<QPushButton>(&d, U("Cmd"), 1)->click();
    });
    v.Cmd(5)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ZJTest::LeerBytes(strPrograma + "/QVSDAT.TXT"), QByteArray("anterior"));

    // One ticked: the run asks for the print options; cancelled, it leaves its three empty files.
    QString strRetenedorVisto;
    ventanas.Agregar("F_ELEGIR_PERCEPTORES", [&](QDialog& d) {
        d.findChild<QListWidget*>(U("LstElegir"))->item(1)->setCheckState(Qt::Checked);
        ZJTest::Control<QPushButton>(&d, U("Cmd"), 0)->click();
    });
    ventanas.Agregar("F_IMPRESORA",
                     [](QDialog& d) { ZJTest::Control<QPushButton>(&d, U("Cmd"), 1)->click(); });
    v.Cmd(5)->click();
    QCoreApplication::processEvents();
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT"})
        EXPECT_EQ(ZJTest::LeerBytes(strPrograma + "/" + f), QByteArray()) << f;
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// The choice window as the list opens it, in each language, for a withholder of a 40-letter name:
// the line that names the withholder shows whole (the window widens for it), and so does every
// other caption; Escape leaves it.
TEST_F(CertificadosVarios, LaEleccionMuestraEnteroElNombreDelRetenedor) {
    const QString strNombre = U("FUNDICIONES Y CALDERERIA DEL NERVION SAL");
    ASSERT_EQ(strNombre.size(), 40);
    ASSERT_TRUE(bd->booEjecutar(
        U("UPDATE PERSONAS SET NOMBRE = '%1' WHERE NIF = '%2'").arg(strNombre, U(szRETENEDOR))));
    Perceptor("11111111H", "BILBAO GOIKOA ANE", 1);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        PAZ83::F_PERCEPTOR_LISTA& v = Abrir(idioma);
        QString strLinea;
        QStringList cortados;
        int intAncho = 0, intPrevisto = 0;
        ventanas.Agregar("F_ELEGIR_PERCEPTORES", [&](QDialog& d) {
            auto* l = d.findChild<QLabel*>(U("lblRetenedor"));
            strLinea = l->text();
            cortados = ZJTest::TextosCortados(d);
            intAncho = d.width();
            intPrevisto = Plataforma::Px(6600);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        v.Cmd(5)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(strLinea.endsWith(U(szRETENEDOR) + U(" - ") + strNombre)) << strLinea.toStdString();
        EXPECT_EQ(cortados, QStringList());
        EXPECT_GT(intAncho, intPrevisto) << "widened for the name";
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    }
}

} // namespace
