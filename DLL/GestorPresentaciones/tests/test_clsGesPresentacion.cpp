// The presentation manager on the shipped definitions and working database: its defaults, a good
// load in each language, a failed one, closing twice, the start of a print module (waited for with
// every window disabled, its exit status handed on) and the services of a run.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "Carpetas.h"
#include "F_AVANCE.h"
#include "F_IMPRESORA.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;
using Plataforma::Coleccion;

namespace {

class Gestor : public ::testing::Test {
protected:
    void SetUp() override {
        esc.Sistema({{"B0000001B", "BETA SL", 2005, "", "", "-", "1234.5"},
                     {"A0000002A", "ALFA SA", 2005, "02/03/2006", "10:15:00", "P", "0"},
                     {"C0000003C", "GAMMA", 2004, "01/02/2005", "09:00:00", "I", "-7.25"}});
    }
    Escenario esc;
    Plataforma::GuionDialogosActivo guion;
};

// A program in a folder whose name holds blanks: it writes its argument to a file, waits a
// little, marks its end, and ends with the status it is given in an environment variable.
QString ProgramaDePrueba(const QString& strCarpeta) {
    QDir().mkpath(strCarpeta);
    const QString strPrograma = strCarpeta + "/modulo impresion";
    QFile f(strPrograma);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "printf '%s' \"$1\" > \"$(dirname \"$0\")/argumento.txt\"\n"
            "sleep 0.4\n"
            ": > \"$(dirname \"$0\")/terminado.txt\"\n"
            "exit \"${ZJ_SALIDA_PRUEBA:-0}\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return strPrograma;
}

} // namespace

TEST_F(Gestor, ValoresAlCrearse) {
    clsGesPresentacion gp;
    EXPECT_EQ(gp.strNombre(), "PRESENTACION");
    EXPECT_EQ(gp.strIdioma(), "C");
    EXPECT_FALSE(gp.booExclusivo());
    EXPECT_EQ(QDir::cleanPath(gp.strFicConfiguracion()),
              QDir::cleanPath(Plataforma::strCarpetaPrograma() + "/ZJ05_GESPRE.INI"));
    EXPECT_FALSE(gp.booHabilitarFormaPago());
    EXPECT_TRUE(gp.booHabilitarInternet());
    EXPECT_TRUE(gp.strCaption().isEmpty() && gp.strBD().isEmpty() && gp.strConsulta().isEmpty());
    EXPECT_EQ(gp.colCampos().Count() + gp.colCombos().Count() + gp.colOrden().Count(), 0);
    EXPECT_TRUE(gp.colDeclaraciones().booVacia());
    EXPECT_EQ(gp.objPresentacion(), nullptr);
    EXPECT_EQ(gp.objGrabDatosBanco(), nullptr);
    EXPECT_EQ(gp.dtbW(), nullptr);
    ASSERT_NE(gp.frmImpresora(), nullptr);
    ASSERT_NE(gp.frmAvance(), nullptr);
    EXPECT_NE(gp.frmAvisoCartaPago(), nullptr);
    EXPECT_NE(gp.frmCambiarFP(), nullptr);
    EXPECT_NE(gp.objGestorMensajes(), nullptr);
    EXPECT_NE(gp.objArbolErrores(), nullptr);
    EXPECT_EQ(gp.frmSeleccion(), nullptr);
    EXPECT_FALSE(gp.frmImpresora()->isVisible());
    EXPECT_FALSE(gp.frmAvance()->isVisible());
    // Nothing to bring back yet.
    gp.booActivarFormularioSeleccion();
    gp.ActivarFormularioSeleccion();
    EXPECT_TRUE(guion.guion().cajas.empty());
}

TEST_F(Gestor, CargaDelSistemaEnCadaIdioma) {
    for (const QString strIdioma : {"C", "E"}) {
        SCOPED_TRACE(strIdioma.toStdString());
        const bool booEus = strIdioma == "E";
        auto gp = esc.Gestor(strIdioma);
        ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        EXPECT_TRUE(guion.guion().cajas.empty()) << ApoyoPre::Textos(guion.guion()).join("|").toStdString();
        EXPECT_EQ(gp->colCampos().Count(), 9);
        EXPECT_EQ(gp->colCombos().Count(), 2);
        EXPECT_EQ(gp->objArbolErrores()->strModelo(), "Z83");
        ASSERT_NE(gp->dtbW(), nullptr);
        EXPECT_TRUE(gp->dtbW()->booAbierta());
        EXPECT_EQ(gp->objGestorMensajes()->strMensaje("(TODOS)"), booEus ? "(GUZTIAK)" : "(TODOS)");
        EXPECT_EQ(gp->colCampos().Item("DES_DESTINO")->strTitulo, booEus ? "Helmuga" : "Destino");

        ASSERT_TRUE(gp->booCargarDeclaraciones());
        // By name, then NIF; the destination's text in the language; amounts in screen form.
        EXPECT_EQ(ApoyoSel::Nifs(*gp), QStringList({"A0000002A", "B0000001B", "C0000003C"}));
        EXPECT_EQ(ApoyoSel::Nifs(*gp, "EJERCICIO"), QStringList({"2005", "2005", "2004"}));
        EXPECT_EQ(ApoyoSel::Nifs(*gp, "IMPORTE"), QStringList({"", "1.234,50", "-7,25"}));
        EXPECT_EQ(ApoyoSel::Nifs(*gp, booEus ? "DESTINO_EUS" : "DESTINO_CAS"),
                  booEus ? QStringList({"Inprimaketa", "Aurkeztu gabea", "Interneterako fitxategia"})
                         : QStringList({"Impresión", "No presentada", "Fichero para Internet"}));
        // The combos: "(TODOS)" first, then the pairs found, in code order.
        const auto destino = gp->colCombos().Item("DESTINO");
        ASSERT_TRUE(destino);
        EXPECT_EQ(destino->colValores.Count(), 4);
        EXPECT_TRUE(destino->colValores.Item(1).colValor()->booVacia());
        EXPECT_EQ(destino->colValores.Item(2).colValor()->Item("DESTINO").strCStr(), "-");
        EXPECT_EQ(destino->colValores.Item(4).colValor()->Item("DESTINO").strCStr(), "P");
        const auto ejercicio = gp->colCombos().Item("EJERCICIO");
        ASSERT_TRUE(ejercicio);
        EXPECT_EQ(ejercicio->colValores.Count(), 3);
        EXPECT_EQ(ejercicio->colValores.Item(2).colValor()->Item("EJERCICIO").strCStr(), "2004");

        // The messages stay in the language they were loaded in.
        gp->strIdioma(booEus ? "C" : "E");
        EXPECT_EQ(gp->objGestorMensajes()->strMensaje("(TODOS)"), booEus ? "(GUZTIAK)" : "(TODOS)");
    }
}

TEST_F(Gestor, BaseDeTrabajoQueFaltaSeDiceYLaCargaFalla) {
    auto gp = esc.Gestor();
    gp->strBD(esc.Ruta("NOESTA.MDB"));
    EXPECT_FALSE(gp->booCargarConfiguracion(esc.strBDL));
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Configuracion Gestor de Presentacion");
    EXPECT_EQ(gp->dtbW(), nullptr);
    EXPECT_FALSE(QFile::exists(esc.Ruta("NOESTA.MDB")));
    // The combos hold only the entry for all values; the list cannot be read, and says so.
    EXPECT_EQ(gp->colCombos().Item("DESTINO")->colValores.Count(), 1);
    EXPECT_FALSE(gp->booCargarDeclaraciones());
    EXPECT_EQ(guion.guion().cajas.back().strTitulo, "Cargar Declaraciones");
}

TEST_F(Gestor, CerrarDosVecesNoEscribeNada) {
    auto gp = esc.Gestor();
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    gp->Cerrar();
    EXPECT_TRUE(gp->booCerrado());
    const QByteArray antes = ZJTest::LeerBytes(esc.strIni);
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(gp->frmImpresora(), nullptr);
    EXPECT_EQ(gp->objGestorMensajes(), nullptr);
    EXPECT_EQ(gp->colCampos().Count(), 0);
    ASSERT_TRUE(QFile::remove(esc.strIni));
    gp->Cerrar();
    gp.reset();
    EXPECT_FALSE(QFile::exists(esc.strIni));
    EXPECT_TRUE(guion.guion().cajas.empty());
}

TEST_F(Gestor, ElModuloDeImpresionSeEsperaConLasVentanasDeshabilitadas) {
    const QString strCarpeta = esc.Ruta("programa con blancos");
    const QString strPrograma = ProgramaDePrueba(strCarpeta);
    const QString strParametros = esc.Ruta("carpeta de trabajo/PARAM 1.TXT");
    QWidget ventana;
    ventana.setObjectName("Principal");
    ventana.show();
    QPushButton boton("x", &ventana);
    int intClics = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&] { ++intClics; });
    // During the wait: the windows are disabled, timers still run and a click does nothing.
    int intVistas = 0;
    bool booSiempreDeshabilitada = true;
    QTimer sonda;
    sonda.setInterval(50);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        ++intVistas;
        booSiempreDeshabilitada = booSiempreDeshabilitada && !ventana.isEnabled();
        boton.click();
    });
    sonda.start();

    clsGesPresentacion gp;
    for (const auto& [intSalida, booEsperado] : std::vector<std::pair<int, bool>>{{0, true}, {3, false}}) {
        SCOPED_TRACE(intSalida);
        QFile::remove(strCarpeta + "/terminado.txt");
        const ZJTest::Entorno salida("ZJ_SALIDA_PRUEBA", QByteArray::number(intSalida));
        guion.guion().cajas.clear();
        intVistas = 0;
        int32_t lngCodigo = -99;
        EXPECT_EQ(gp.booLlamarModuloImpresion(strPrograma + " " + strParametros, lngCodigo), booEsperado);
        EXPECT_EQ(lngCodigo, intSalida);
        EXPECT_TRUE(QFile::exists(strCarpeta + "/terminado.txt")) << "returned before the program ended";
        EXPECT_EQ(ZJTest::LeerBytes(strCarpeta + "/argumento.txt"), strParametros.toUtf8());
        EXPECT_GE(intVistas, 2);
        EXPECT_TRUE(booSiempreDeshabilitada);
        EXPECT_TRUE(ventana.isEnabled());
        // A failing module is told; the caller then reads its errors file.
        EXPECT_EQ(guion.guion().cajas.size(), booEsperado ? 0u : 1u);
        // Asked for the reason instead, nothing is shown: the caller tells it if its file does not.
        guion.guion().cajas.clear();
        QString strMotivo = QStringLiteral("antes");
        EXPECT_EQ(gp.booLlamarModuloImpresion(strPrograma + " " + strParametros, lngCodigo, strMotivo),
                  booEsperado);
        EXPECT_EQ(lngCodigo, intSalida);
        EXPECT_TRUE(guion.guion().cajas.empty());
        EXPECT_EQ(strMotivo.contains(QString::number(intSalida)), !booEsperado) << strMotivo.toStdString();
        EXPECT_EQ(strMotivo.isEmpty(), booEsperado);
    }
    sonda.stop();
    EXPECT_EQ(intClics, 0);

    // A program that is not there fails at once, and says why, whichever way it is called.
    guion.guion().cajas.clear();
    EXPECT_FALSE(gp.booLlamarModuloImpresion(esc.Ruta("no hay tal programa") + " PARAM.TXT"));
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    guion.guion().cajas.clear();
    int32_t lngCodigo = 0;
    QString strMotivo;
    EXPECT_FALSE(
        gp.booLlamarModuloImpresion(esc.Ruta("no hay tal programa") + " PARAM.TXT", lngCodigo, strMotivo));
    EXPECT_TRUE(strMotivo.isEmpty());
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_TRUE(ventana.isEnabled());
}

TEST_F(Gestor, ServiciosDeLaPresentacion) {
    auto gp = esc.Gestor();
    ASSERT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
    // The progress window with the manager's texts, without waiting.
    gp->MostrarFormularioAvance();
    EXPECT_TRUE(gp->frmAvance()->isVisible());
    EXPECT_EQ(gp->frmAvance()->lblTitulo().text(), "Preparando la presentación");
    gp->frmAvance()->Descargar(false);
    // The print options, modally.
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_IMPRESORA", [](QDialog& d) { d.reject(); });
        gp->MostrarFormularioImpresion();
    }
    EXPECT_FALSE(gp->frmImpresora()->booAceptarPulsado);
    // The errors file in the file window.
    const QString strErrores = esc.Ruta("ERRORES.TXT");
    ASSERT_TRUE(ZJTest::EscribirBytes(strErrores, "MEN|0001|Primera\r\nMEN|0002|Segunda\r\n"));
    {
        ZJTest::GuionVentanas ventanas;
        QString strTexto;
        ventanas.Agregar("F_MOSTRAR", [&](QDialog& d) {
            if (auto* t = d.findChild<QPlainTextEdit*>("txtMensajes")) strTexto = t->toPlainText();
            d.reject();
        });
        gp->booMostrarFichero(strErrores);
        EXPECT_EQ(strTexto.trimmed(), "MEN|0001|Primera\nMEN|0002|Segunda");
    }
    // The payment-form messages, with their counts.
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Cancelar);
    bool booCancelado = false;
    gp->MostrarMensajeDomiciliacionCartaPago(2, 1, booCancelado, nullptr);
    EXPECT_TRUE(booCancelado);
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Forma de pago");
    EXPECT_EQ(
        guion.guion().cajas[0].strTexto,
        "Declaraciones que se pagarán por domiciliación bancaria: 2\r\nDeclaraciones que se pagarán con "
        "carta de pago: 1");
    gp->MostrarMensajeDomiciliacionCartaPago(0, 0, booCancelado, nullptr);
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(guion.guion().cajas.size(), 1u);
}
