// The run driver in-process, where a test can act at a chosen moment: a cancel during the third
// certificate, and the parameters dialog cancelled.
#include "ApoyoK4R.h"

#include "Dialogos.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"
#include "clsMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace ZJTestK4R;

TEST(ZJMK4R05Cancelar, CancelarEnElTercerCertificado) {
    Plataforma::GuionDialogosActivo guion;
    Modulo m;
    QStringList lineas;
    for (int i = 1; i <= 5; ++i)
        lineas << Certificado(QString("CERT%1").arg(i));
    m.Datos(lineas);
    ZJM05_GESPROG::clsGestorProgreso progreso(false);
    // The run takes its window's events at the start of each certificate: the cancel arrives there.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (progreso.Ventana().lblProcesoGeneral->text() == "Certificado 3" && !progreso.booCancelado())
            progreso.Cancelar();
    });
    vigia.start(0);
    // The barcode pictures go to a folder of the test's own: none may stay, printed or cancelled.
    const QString strTmp = m.dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTmp));
    const QByteArray bytTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(strTmp));
    ZJMK4R05::clsMain driver(m.strModulo, m.strParametros);
    EXPECT_FALSE(driver.booRealizarDeclaraciones(progreso));
    if (bytTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", bytTmp);
    EXPECT_EQ(QDir(strTmp).entryList({"QVS*"}, QDir::Files), QStringList());
    vigia.stop();
    EXPECT_EQ(driver.lngContadorDeclaraciones(), 3) << "no later certificate is read";
    EXPECT_EQ(Resumen(m.Errores()), (QStringList{"0 094 MEN", "1 098 MEN", "2 098 MEN", "3 111 MEN",
                                                 "3 992 GRV", "3 099 MEN"}));
    EXPECT_EQ(m.Errores().at(4).strReferencia, "CERT3");
    EXPECT_NE(progreso.Ventana().lblProceso->text(), QString::fromUtf8("Grabando el fichero de errores ..."));
    EXPECT_EQ(Leer(m.strModulo + "/QVSERR.TXT"), Leer(m.strErrores));
}

TEST(ZJMK4R05Cancelar, DialogoDeParametrosCanceladoNoTocaNada) {
    Modulo m;
    Escribir(m.strErrores, "registros de otra ejecucion\r\n");
    ZJM05_GESPROG::clsGestorProgreso progreso(false);
    bool booVisto = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->objectName() == "cmdCancelar") {
                booVisto = true;
                b->click();
            }
    });
    ZJMK4R05::clsMain driver(m.strModulo, QString());
    EXPECT_FALSE(driver.booRealizarDeclaraciones(progreso));
    EXPECT_TRUE(booVisto) << "the dialog was shown";
    EXPECT_EQ(Leer(m.strErrores), "registros de otra ejecucion\r\n");
    EXPECT_FALSE(m.booHayCopias());
}
