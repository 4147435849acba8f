// What a road says after printing on the "PDF" printer: one box per run, in the user's language,
// titled by the program's caption, naming the file (or the folder of several) that the run made;
// nothing when a job failed or nothing went to a PDF file; the offer to open, when asked for,
// opens what it names. The installation's folder is the one every job and notice take.
#include "BFG_IMP.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "TestSupport.h"
#include "VentanaPrincipal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ZJTest::Entorno;

namespace {

class AvisoPDF : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strCarpeta = dir.filePath("PDF");
        Plataforma::EstablecerTituloPrograma("Retenciones - Modelo Z83 2005 (v1.0)");
    }
    void TearDown() override {
        Plataforma::EstablecerTituloPrograma(QString());
        Plataforma::EstablecerIdiomaDialogos("C");
        Plataforma::FijarCarpetaPDF(QString());
    }
    // One job of a line on the printer, in the folder given as the caller's default.
    bool booImprimir(const QString& strTrabajo, const QString& strImpresora = "PDF") {
        BFG_IMP::clsImpresora imp;
        QString strError;
        return imp.booComenzar(strTrabajo, false, strCarpeta, strError, strImpresora) &&
               imp.booImprimirLinea(false, "Linea", 0) && imp.booTerminar(strError);
    }
    QString Nativa(const QString& s) const { return QDir::toNativeSeparators(s); }

    QTemporaryDir dir;
    QString strCarpeta;
    Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    Entorno carpeta{"ZJ_CARPETA_PDF", QByteArray()};
    Plataforma::GuionDialogosActivo guion;
    Plataforma::GuionAbridorActivo abridor;
};

} // namespace

TEST_F(AvisoPDF, UnaCajaPorEjecucionEnElIdiomaDelUsuarioConElTituloDelPrograma) {
    // A file of an earlier run is not this run's.
    ASSERT_TRUE(booImprimir("Anterior"));
    struct Caso {
        const char* szIdioma;
        int intTrabajos;
        QString strEsperado; // %1: the file or the folder
    };
    const Caso casos[] = {
        {"C", 1, "El fichero PDF se ha guardado en:\n%1"},
        {"C", 3, "Los 3 ficheros PDF se han guardado en la carpeta:\n%1"},
        {"E", 1, "PDF fitxategia hemen gorde da:\n%1"},
        {"E", 2, "2 PDF fitxategiak karpeta honetan gorde dira:\n%1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + std::to_string(c.intTrabajos));
        Plataforma::EstablecerIdiomaDialogos(c.szIdioma);
        guion->cajas.clear();
        BFG_IMP::AvisoPDF aviso(strCarpeta);
        for (int i = 0; i < c.intTrabajos; ++i)
            ASSERT_TRUE(booImprimir(QString("Listado %1").arg(i)));
        const QStringList nuevos = aviso.lstFicherosNuevos();
        ASSERT_EQ(nuevos.size(), c.intTrabajos);
        EXPECT_TRUE(aviso.Avisar(true));
        // Once per run, however often it is asked.
        EXPECT_FALSE(aviso.Avisar(true));
        ASSERT_EQ(guion->cajas.size(), 1u);
        const Plataforma::CajaDialogo& caja = guion->cajas.front();
        EXPECT_EQ(caja.strTitulo, "Retenciones - Modelo Z83 2005 (v1.0)");
        EXPECT_EQ(caja.strTexto, c.strEsperado.arg(Nativa(c.intTrabajos == 1 ? nuevos.first() : strCarpeta)));
        EXPECT_EQ(caja.botones, Plataforma::BotonesDialogo::Aceptar);
        EXPECT_EQ(caja.icono, Plataforma::IconoDialogo::Informacion);
        EXPECT_TRUE(abridor->abiertos.empty());
    }
}

TEST_F(AvisoPDF, SinFicheroDeLaEjecucionOConUnTrabajoFallidoNoDiceDondeEstan) {
    struct Caso {
        const char* szNombre;
        bool booImprime;
        bool booCompleto;
    };
    const Caso casos[] = {
        {"nada impreso", false, true},
        {"un trabajo que falló", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        guion->cajas.clear();
        BFG_IMP::AvisoPDF aviso(strCarpeta);
        if (c.booImprime) {
            ASSERT_TRUE(booImprimir("Listado"));
        }
        EXPECT_FALSE(aviso.Avisar(c.booCompleto));
        EXPECT_TRUE(guion->cajas.empty());
    }
    // A queue that is not there makes no file: the run has failed, and nothing is said of files.
    guion->cajas.clear();
    const bool booBien = BFG_IMP::booImprimirConAvisoPDF([&] { return booImprimir("Listado", "ColaQueNoExiste"); },
                                                         strCarpeta);
    EXPECT_FALSE(booBien);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(AvisoPDF, LaOfertaDeAbrirAbreElFicheroOLaCarpeta) {
    struct Caso {
        int intTrabajos;
        Plataforma::RespuestaDialogo respuesta;
        bool booAbreBien;
    };
    const Caso casos[] = {
        {1, Plataforma::RespuestaDialogo::Si, true},
        {2, Plataforma::RespuestaDialogo::Si, true},
        {1, Plataforma::RespuestaDialogo::No, true},
        {1, Plataforma::RespuestaDialogo::Si, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intTrabajos) + (c.booAbreBien ? " abre" : " no abre"));
        guion->cajas.clear();
        abridor->abiertos.clear();
        abridor->lngResultadoAbrir = c.booAbreBien ? Plataforma::kShellCorrecto : Plataforma::kShellSinAsociacion;
        guion->EncolarRespuesta(c.respuesta);
        const bool booBien = BFG_IMP::booImprimirConAvisoPDF(
            [&] {
                for (int i = 0; i < c.intTrabajos; ++i)
                    if (!booImprimir("Listado")) return false;
                return true;
            },
            strCarpeta, true);
        ASSERT_TRUE(booBien);
        ASSERT_FALSE(guion->cajas.empty());
        EXPECT_EQ(guion->cajas.front().botones, Plataforma::BotonesDialogo::SiNo);
        EXPECT_TRUE(guion->cajas.front().strTexto.endsWith(c.intTrabajos == 1 ? "\n\n¿Desea abrirlo ahora?"
                                                                              : "\n\n¿Desea abrir la carpeta ahora?"))
            << guion->cajas.front().strTexto.toStdString();
        if (c.respuesta == Plataforma::RespuestaDialogo::No) {
            EXPECT_TRUE(abridor->abiertos.empty());
            EXPECT_EQ(guion->cajas.size(), 1u);
            continue;
        }
        ASSERT_EQ(abridor->abiertos.size(), 1u);
        const QString strAbierto = abridor->abiertos.front().toLocalFile();
        if (c.intTrabajos == 1)
            EXPECT_TRUE(strAbierto.startsWith(strCarpeta + "/") && strAbierto.endsWith(" Listado.pdf"))
                << strAbierto.toStdString();
        else
            EXPECT_EQ(strAbierto, strCarpeta);
        // A desktop that cannot open it: where it is, once more.
        ASSERT_EQ(guion->cajas.size(), c.booAbreBien ? 1u : 2u);
        if (!c.booAbreBien) {
            EXPECT_EQ(guion->cajas[1].strTexto,
                      "No se ha podido abrir con el programa del escritorio. Está en:\n" + Nativa(strAbierto));
            EXPECT_EQ(guion->cajas[1].strTitulo, "Retenciones - Modelo Z83 2005 (v1.0)");
        }
    }
}

TEST_F(AvisoPDF, LaCarpetaDeLaInstalacionEsLaDeTodosSalvoLaDelEntorno) {
    const QString strInstalacion = dir.filePath("trabajo/PDF");
    Plataforma::FijarCarpetaPDF(strInstalacion);
    // The caller's default gives way to the installation's folder, for the job and the notice.
    {
        BFG_IMP::AvisoPDF aviso(strCarpeta);
        EXPECT_EQ(aviso.strCarpeta(), strInstalacion);
        ASSERT_TRUE(booImprimir("Listado"));
        ASSERT_EQ(aviso.lstFicherosNuevos().size(), 1);
        EXPECT_TRUE(aviso.lstFicherosNuevos().first().startsWith(strInstalacion + "/"));
        EXPECT_FALSE(QDir(strCarpeta).exists());
    }
    // The environment names another for everyone.
    const QString strEntorno = dir.filePath("otra");
    Entorno otra{"ZJ_CARPETA_PDF", strEntorno.toUtf8()};
    BFG_IMP::AvisoPDF aviso;
    EXPECT_EQ(aviso.strCarpeta(), strEntorno);
    EXPECT_EQ(BFG_IMP::clsImpresora::strCarpetaPDF(strCarpeta), strEntorno);
}
