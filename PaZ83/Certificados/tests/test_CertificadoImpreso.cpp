// One certificate printed the way a user prints it: the recipient window's certificate button,
// the certificate window's print button, the print options, and the certificate print module as
// the build stages it or the program named by ZJ_MODULO_K4R. Whatever the module decides, the
// run hands it the certificate as shown, saves nothing, and a run it does not end well says so.
#include "ApoyoPresentacionK4R.h"
#include "F_MK4R.h"
#include "F_PERCEPTOR.h"

#include "clsRetenedor.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <QRegularExpression>

using namespace ApoyoPresentacion;

namespace {

class CertificadoImpreso : public PruebaPresentacionK4R {};

TEST_F(CertificadoImpreso, DesdeLaVentanaDelPerceptorConElModuloInstalado) {
    InstalarModulo(qEnvironmentVariable("ZJ_MODULO_K4R", strStage() + "/MK4R/ZJMK4R05"), U("ZJMK4R05"));
    Perceptor(11111111, U("ARANA URIBE JON"));
    auto ret = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(*ret, strRET));
    auto per = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(*per, *ret, Nif(11111111), U("0"), 1));
    auto dec = Compartido(Registro("DEC_Z83", {{"EJERCICIO", Variante(int32_t{2005})}}));

    PAZ83::F_PERCEPTOR w;
    w.strIdioma = U("C");
    w.Datos.booAgregar(Variante(ret), U("RETENEDOR"));
    w.Datos.booAgregar(Variante(dec), U("DEC_Z83"));
    w.Datos.booAgregar(Variante(per), U("PERCEPTOR"));
    w.MostrarEnArea(area);
    QCoreApplication::processEvents();

    CerrarFicheroMostrado filtro;
    ventanas.Agregar(U("F_MK4R"), [](QDialog& d) {
        ZJTest::Control<QPushButton>(&d, U("cmd"), 2)->click();
        ZJTest::Control<QPushButton>(&d, U("cmd"), 1)->click();
    });
    ResponderImpresion();
    qApp->installEventFilter(&filtro);
    QTest::mouseClick(ZJTest::Control<QPushButton>(&w, U("cmd"), 2), Qt::LeftButton);
    qApp->removeEventFilter(&filtro);

    // The certificate went to the module with its own year, whatever the module did with it.
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
    QStringList certificados;
    for (const QByteArray& l : lineas)
        if (l.startsWith("R01K4R")) certificados << QString::fromLatin1(l.mid(10, 9) + '|' + l.mid(6, 4));
    EXPECT_EQ(certificados, QStringList({Nif(11111111) + U("|2005")}));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM MK4R")).toInt(), 0) << "printing saves nothing";
    const QStringList cajas = Cajas();
    const QByteArray bytErrores = Guardado("QVSERR.TXT");
    // A run the module did not end well has said so (its status, or its serious entries shown);
    // one that ended well has no serious entry in its errors file.
    if (cajas.isEmpty() && !filtro.booVisto) {
        EXPECT_FALSE(Plataforma::strDesdeAnsi(bytErrores).contains(U("GRV"))) << bytErrores.toStdString();
    }
    // The module the build stages takes the certificate the program wrote as it stands: passed,
    // with no line, record or box refused, and the run ends without a box.
    if (qEnvironmentVariableIsEmpty("ZJ_MODULO_K4R")) {
        const QString strErrores = Plataforma::strDesdeAnsi(bytErrores);
        static const QRegularExpression reCodigo(U("^\\d{10} \\S+\\s+(\\d{3}) "),
                                                 QRegularExpression::MultilineOption);
        QStringList codigos;
        for (auto it = reCodigo.globalMatch(strErrores); it.hasNext();) codigos << it.next().captured(1);
        EXPECT_EQ(codigos, QStringList({U("094"), U("000"), U("098")})) << bytErrores.toStdString();
        EXPECT_TRUE(cajas.isEmpty()) << cajas.join(U(" // ")).toStdString();
    }
    EXPECT_TRUE(w.booActivo) << "the recipient window stays open";
}

} // namespace
