// A submission run against the print module of the annual summary as the build stages it (or the
// program named by ZJ_MODULO_Z83): whatever the module decides, a run it does not finish well
// stamps nothing and says so, and one it finishes well has left its output and is stamped.
#include "ApoyoPresentacion.h"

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
        const QString strModuloReal = qEnvironmentVariable("ZJ_MODULO_Z83", strStage() + "/MODIMP/ZJMZ8305");
        InstalarModulo(strModuloReal);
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
};

TEST_F(ModuloImpresionPresentacion, LaEjecucionSigueLoQueDiceElModulo) {
    const QString strUnidad = dir.filePath("unidad");
    ASSERT_TRUE(QDir().mkpath(strUnidad));
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool booUnidad; // "UNIDAD" given a folder as its default
    };
    for (const Caso& c : {Caso{"Internet", "I", false}, Caso{"impresos sin unidad", "P", false},
                          Caso{"impresos con unidad", "P", true}}) {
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
        booFicheroMostrado = filtro.booVisto;
        const QStringList cajas = Cajas();
        if (!booBien) {
            // Failed and said so: shown the errors file, or a message; nothing stamped.
            EXPECT_TRUE(booFicheroMostrado || !cajas.isEmpty());
            EXPECT_EQ(Sello(strRET1), SinSello());
            // A print without a place for its copies says which it misses, unless the module
            // stopped before its outputs (it could not start, or does not print yet).
            const QByteArray bytErrores = Guardado("QVSERR.TXT");
            const bool booAntesDeLasSalidas =
                bytErrores.contains(Plataforma::bytAAnsi(U("El módulo de impresión no ha podido iniciarse"))) ||
                bytErrores.contains(Plataforma::bytAAnsi(U("La impresión aún no está disponible")));
            if (c.tipo == QStringLiteral("P") && !c.booUnidad && !bytErrores.isEmpty() && !booAntesDeLasSalidas) {
                EXPECT_TRUE(bytErrores.contains("304"));
            }
        } else {
            EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
            EXPECT_EQ(Sello(strRET1).section(u'|', 2), U(c.tipo));
            if (c.tipo == QStringLiteral("I")) {
                EXPECT_TRUE(QFile::exists(strFicheroPropuesto));
            }
            if (c.booUnidad) {
                EXPECT_TRUE(QFile::exists(strUnidad + "/RT2005"));
            }
            // Without a place for its copies no print may end well.
            EXPECT_FALSE(c.tipo == QStringLiteral("P") && !c.booUnidad);
        }
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA = NULL, HORA = NULL, DESTINO = '-'")));
    }
}

} // namespace
