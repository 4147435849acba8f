// A submission run against the print module of the annual summary as the build stages it (or the
// program named by ZJ_MODULO_Z83): each route ends as the module's errors file and status say,
// and the main program agrees with them: a run the module finished well has left its output and
// is stamped; one it did not stamps nothing and shows why.
#include "ApoyoPresentacion.h"
#include "../../../MiZ83/tests/ApoyoModulo.h"

#include <QApplication>
#include <QTimer>

#include <limits>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");

class ModuloImpresionPresentacion : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        InstalarModuloEscenario("MODIMP", U("ZJMZ8305"), "ZJ_MODULO_Z83");
        if (HasFatalFailure()) return;
        strPdf = dir.filePath("pdf");
        ASSERT_TRUE(QDir().mkpath(strPdf));
        pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", strPdf.toUtf8());
        GrabarPresentador();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // The default of a key of the shipped parameter mapping, in the test's module folder.
    void DefectoMapa(const char* szParametro, const QString& strValor) {
        const QString strMapa = strModulo + "/_PRN/PAR_ENTRADA.TXT";
        QStringList lineas = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strMapa)).split(U("\r\n"));
        bool booHecho = false;
        for (QString& l : lineas) {
            QStringList c = l.split(u'|');
            if (c.size() < 9 || c[4].trimmed() != U(szParametro)) continue;
            c[7] = strValor;
            l = c.join(u'|');
            booHecho = true;
        }
        ASSERT_TRUE(booHecho) << szParametro;
        ASSERT_TRUE(ZJTest::EscribirBytes(strMapa, Plataforma::bytAAnsi(lineas.join(U("\r\n")))));
    }
    QStringList PDFs() const { return QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    QString strPdf;
    std::unique_ptr<ZJTest::Entorno> pdf;
};

TEST_F(ModuloImpresionPresentacion, LaEjecucionSigueLoQueDiceElModulo) {
    const QString strUnidad = dir.filePath("unidad");
    ASSERT_TRUE(QDir().mkpath(strUnidad));
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool booUnidad;       // "UNIDAD" given a folder as its default
        bool booBien;         // the module makes its output and the run stamps it
        const char* szCodigo; // the entry that says why it did not (with nobody to choose a drive)
    };
    for (const Caso& c :
         {Caso{"Internet", "I", false, true, ""}, Caso{"impresos sin unidad", "P", false, false, "304"},
          Caso{"impresos con unidad", "P", true, true, ""}}) {
        SCOPED_TRACE(c.nombre);
        if (c.booUnidad) DefectoMapa("UNIDAD", QDir::toNativeSeparators(strUnidad));
        Gestor();
        if (c.tipo == QStringLiteral("I"))
            ResponderInternet();
        else
            ResponderImpresion();
        CerrarFicheroMostrado filtro;
        qApp->installEventFilter(&filtro);
        const bool booBien = Ejecutar(U(c.tipo), Filas({strRET1}));
        qApp->removeEventFilter(&filtro);
        EXPECT_EQ(booBien, c.booBien);
        // The errors file decides, and it is shown exactly when it holds a serious entry.
        const auto entradas = ZJTestModulo::Entradas(Guardado("QVSERR.TXT"));
        ASSERT_FALSE(entradas.empty());
        bool booGrave = false;
        QStringList codigos;
        for (const auto& e : entradas) {
            booGrave = booGrave || e.strTipo == u"GRV";
            codigos << e.strCodigo;
        }
        EXPECT_EQ(booGrave, !c.booBien) << codigos.join(u',').toStdString();
        EXPECT_EQ(codigos.contains(U("102")), c.booBien) << codigos.join(u',').toStdString();
        EXPECT_EQ(codigos.contains(U("103")), !c.booBien) << codigos.join(u',').toStdString();
        EXPECT_EQ(filtro.booVisto, !c.booBien);
        EXPECT_EQ(Cajas(), QStringList());
        if (*c.szCodigo) {
            EXPECT_TRUE(codigos.contains(U(c.szCodigo))) << codigos.join(u',').toStdString();
        }
        EXPECT_EQ(Sello(strRET1).section(u'|', 2), c.booBien ? U(c.tipo) : U("-"));
        if (c.tipo == QStringLiteral("I")) {
            EXPECT_TRUE(QFile::exists(strFicheroPropuesto));
        } else {
            // Printed: the volume and the copies; refused before its outputs: neither.
            EXPECT_EQ(QFile::exists(strUnidad + "/RT2005"), c.booBien);
            EXPECT_EQ(PDFs().isEmpty(), !c.booBien) << PDFs().join(u',').toStdString();
        }
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA = NULL, HORA = NULL, DESTINO = '-'")));
        for (const QString& f : QDir(strPdf).entryList(QDir::Files))
            QFile::remove(strPdf + "/" + f);
        QFile::remove(strUnidad + "/RT2005");
    }
}

} // namespace
