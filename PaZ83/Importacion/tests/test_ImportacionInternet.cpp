// An imported withholder on to the Internet file: the import wizard over a data file written by
// hand, the withholder completed by its record class with what its line does not carry (its
// province, its contact and a month amount, which the user gives in the program), the submission
// run through the staged print module, and the archive read back with unzip. The postal code the
// file carries for a withholder is its province's two digits followed by its municipality's three.
#include "../../Presentacion/tests/ApoyoPresentacion.h"
#include "ApoyoImportador.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

using namespace ApoyoPresentacion;

namespace {

const QString strRET = QStringLiteral("B95000006");

class ImportacionInternet : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        InstalarModuloEscenario("MODIMP", U("ZJMZ8305"), "ZJ_MODULO_Z83");
        if (HasFatalFailure()) return;
        pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", dir.filePath("pdf").toUtf8());
        GrabarPresentador();
        ASSERT_TRUE(Cajas().isEmpty());
    }

    // The wizard as the import command opens it, taken through its steps over the file; the
    // counters of the withholders' block ("processed/correct/erroneous/refused").
    QString Importar(const QStringList& lineas) {
        const QString strRuta = dir.filePath("IMPORTAR.TXT");
        QByteArray bytDatos;
        for (const QString& l : lineas)
            bytDatos += Plataforma::bytAAnsi(l) + "\r\n";
        EXPECT_TRUE(ZJTest::EscribirBytes(strRuta, bytDatos));
        std::shared_ptr<PAZ83::clsImportador> imp;
        auto g = PAZ83::CrearGestorImportacion(U("C"), imp);
        EXPECT_TRUE(g && imp);
        if (!g) return {};
        QString strContadores;
        {
            ZJ05_GESIMPORTACION::F_IMPORTAR frm;
            frm.objGesImportacion = g.get();
            frm.show();
            frm.txt(0).setText(strRuta);
            frm.cmd(1).click(); // the analysis
            strContadores = frm.lblProcesados(0)->text() + u'/' + frm.lblCorrectos(0)->text() + u'/' +
                            frm.lblErroneos(0)->text() + u'/' + frm.lblRechazados(0)->text();
            if (frm.cmd(1).isEnabled()) {
                frm.cmd(1).click();
                frm.cmd(1).click(); // the import
            }
        }
        return strContadores;
    }

    // What the user completes in the program: the province, the contact, a month amount.
    void Completar() {
        Coleccion r;
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(r, strRET));
        auto ret = Compartido(std::move(r));
        for (const auto& [p, v] :
             {std::pair{"PROVINCIA", U("VIZCAYA")}, std::pair{"PROVINCIA_COD", U("48")},
              std::pair{"TIPO_CONTACTO", U("O")}, std::pair{"NOM_CONTACTO", U("RUIZ SANZ EVA")},
              std::pair{"TEL_CONTACTO", U("944000002")}})
            ASSERT_TRUE(PAZ83::ApoyoRegistro::booAsignar(U("RETENEDOR"), U(p), Variante(v), *ret)) << p;
        Coleccion setRet = Conjunto({{"RETENEDOR", ret}});
        ASSERT_TRUE(PAZ83::clsRetenedor().booMEM_BAS(setRet, false, U("C")))
            << Cajas().join(u'\n').toStdString();
        Coleccion d;
        ASSERT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(d, *ret));
        auto dec = Compartido(std::move(d));
        ASSERT_TRUE(PAZ83::ApoyoRegistro::booAsignar(U("DEC_Z83"), U("ENERO"), Variante(M("150")), *dec));
        ASSERT_TRUE(PAZ83::ApoyoRegistro::booAsignar(U("DEC_Z83"), U("ACCESO"), Variante(U("S")), *dec));
        PAZ83::clsDeclaracion().Calcular(*dec, false);
        Coleccion setDec = Conjunto({{"DEC_Z83", dec}, {"RETENEDOR", ret}});
        ASSERT_TRUE(PAZ83::clsDeclaracion().booMEM_BAS(setDec, false, U("C")))
            << Cajas().join(u'\n').toStdString();
    }

    // The withholder's postal code in the archive the submission run made; empty when none was made.
    QString CodigoPostal() {
        ResponderInternet();
        Gestor();
        presentacion.strIdioma = U("C");
        CerrarFicheroMostrado filtro;
        qApp->installEventFilter(&filtro);
        const bool booHecho = Ejecutar(U("I"), Filas({strRET}));
        qApp->removeEventFilter(&filtro);
        if (!booHecho) return {};
        QProcess p;
        p.start(U("unzip"), {U("-p"), strFicheroPropuesto});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        const QString strTexto = Plataforma::strDesdeAnsi(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(U("<CMP ID='CODIGO_POSTAL'[^>]*>([^<]*)</CMP>")).match(strTexto);
        EXPECT_TRUE(m.hasMatch()) << strTexto.toStdString();
        return m.captured(1);
    }

    std::unique_ptr<ZJTest::Entorno> pdf;
};

} // namespace

// The municipality code within the program's three digits reaches the file with the province's
// two; one of five digits is refused by the import, which leaves nothing of the withholder to submit.
TEST_F(ImportacionInternet, ElMunicipioImportadoLlegaAlCodigoPostalOSeRechaza) {
    const auto Lineas = [&](const char* szMunicipio) {
        ApoyoImportador::Perceptor p;
        p.strNifRet = strRET;
        p.strNifPer = Nif(22222222);
        p.strNombre = U("ARANA URIBE JON");
        p.strClave = U("A");
        p.strSubclave.clear();
        p.strGastos = U("1000");
        return QStringList{ApoyoImportador::LineaRetenedor(strRET, U("CONSTRUCCIONES ARRIBA SL"),
                                                           {{"SIGLAS", U("CL")},
                                                            {"VIA", U("MAYOR")},
                                                            {"NUMERO", U("3")},
                                                            {"MUNICIPIO", U("BILBAO")},
                                                            {"MUNICIPIO_COD", U(szMunicipio)},
                                                            {"CP", U("48001")}}),
                           ApoyoImportador::LineaPerceptor(p)};
    };
    // Within its digits: taken, and the file says 48 and 001.
    EXPECT_EQ(Importar(Lineas("00001")).section(u'/', 3, 3), U("0"));
    ASSERT_EQ(bd->Valor(U("SELECT MUN_COD FROM PERSONAS WHERE NIF = 'B95000006'")), U("1"));
    Completar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CodigoPostal(), U("48001")) << Cajas().join(u'\n').toStdString();

    // Five digits: refused, nothing of it stored, nothing to submit.
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR")));
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM MARCAS_IMPORTACION")));
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERSONAS WHERE NIF <> '12345678Z'")));
    Cajas();
    EXPECT_EQ(Importar(Lineas("48020")).section(u'/', 3, 3), U("1"));
    EXPECT_EQ(bd->Valor(U("SELECT count(*) FROM PERSONAS WHERE NIF = 'B95000006'")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT count(*) FROM RETENEDOR")), U("0"));
}
