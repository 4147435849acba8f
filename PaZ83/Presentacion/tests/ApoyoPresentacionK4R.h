#pragma once
// The certificate run as the program runs it: the submission fixture with the certificate print
// module's definition files in MK4R/_PRN and a fake module as MK4R/ZJMK4R05, one complete
// withholder, and the main window's area the run's log opens in.
#include "ApoyoPresentacion.h"
#include "ClsMK4R.h"
#include "PAZ83_MAIN.h"
#include "clsProcesadorFicheros.h"

#include <QMainWindow>
#include <QMdiArea>

namespace ApoyoPresentacion {

class PruebaPresentacionK4R : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        strModulo = strPrograma + "/MK4R";
        CopiarDelStage(U("MK4R/_PRN"), strModulo + "/_PRN");
        if (HasFatalFailure()) return;
        InstalarModuloFalso(U("ZJMK4R05"));
        PAZ83::goFicherosK4R = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
        ASSERT_TRUE(PAZ83::goFicherosK4R->booFormatos_Cargar(strModulo + "/_PRN/F_ENT_K4R.TXT"));
        GrabarDeclarante(strRET, U("ARRIBA S.A."));
        principal.resize(1000, 700);
        area = new QMdiArea(&principal);
        principal.setCentralWidget(area);
        principal.show();
        presentacion.objAreaVentanas = area;
        ASSERT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    }
    void TearDown() override {
        PAZ83::goFicherosK4R.reset();
        pdf.reset();
        PruebaPresentacion::TearDown();
    }
    // The certificate module as the build stages it (or ZJ_MODULO_K4R), with its page pictures,
    // printing its "PDF" copies into strPdf.
    void InstalarModuloCertificados() {
        InstalarModuloEscenario("MK4R", U("ZJMK4R05"), "ZJ_MODULO_K4R");
        if (HasFatalFailure()) return;
        strPdf = dir.filePath("pdf");
        ASSERT_TRUE(QDir().mkpath(strPdf));
        pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", strPdf.toUtf8());
    }

    // A recipient of the withholder: one 2005 line, and one line of 2004 with contributions
    // (a certificate of its own) when asked.
    void Perceptor(int n, const QString& nombre, bool booConAtrasos = false) {
        GrabarLinea(strRET, Nif(n), nombre, "1000", 2005);
        if (booConAtrasos) {
            GrabarLinea(strRET, Nif(n), nombre, "500", 2004);
            ASSERT_TRUE(bd->booEjecutar(
                U("UPDATE PERCEPTOR SET GAS_SEG_SOC = 40 WHERE NIF = '%1' AND EJ_DEVENGO = 2004")
                    .arg(Nif(n))));
        }
    }
    // The log's lines with each reason whole again: a line further in than the reasons' first
    // lines continues the one before it.
    static QStringList Reunidas(const QStringList& lineas) {
        QStringList r;
        for (const QString& l : lineas) {
            if (l.startsWith(QStringLiteral("       ")) && !r.isEmpty())
                r.last() += u' ' + l.trimmed();
            else
                r << l;
        }
        return r;
    }
    // The recipients ticked in the choice window, as the recipient list hands them to the run.
    static Coleccion Elegidos(const std::vector<std::pair<int, QString>>& perceptores) {
        Coleccion datos;
        for (const auto& [n, nombre] : perceptores) {
            auto f = Coleccion::Nueva();
            f->booAgregar(Variante(Nif(n)), U("NIF_PER"));
            f->booAgregar(Variante(nombre), U("NOMBRE"));
            f->booAgregar(Variante(U("0")), U("COD_REP"));
            f->booAgregar(Variante(strRET), U("NIF_RET"));
            f->booAgregar(Variante(U("ARRIBA S.A.")), U("NOMBRE_RET"));
            datos.booAgregar(Variante(f));
        }
        return datos;
    }
    // The certificates of the data file the module was handed: "NIF|year" of each R01 line.
    QStringList Certificados() const {
        QStringList r;
        QList<QByteArray> lineas;
        EXPECT_TRUE(booLineas(Visto().bytDatos, lineas));
        for (const QByteArray& l : lineas)
            if (l.startsWith("R01K4R")) r << QString::fromLatin1(l.mid(10, 9) + '|' + l.mid(6, 4));
        return r;
    }

    inline static const QString strRET = QStringLiteral("A48000004");
    QString strPdf;
    std::unique_ptr<ZJTest::Entorno> pdf;
    QMainWindow principal;
    QMdiArea* area = nullptr;
};

} // namespace ApoyoPresentacion
