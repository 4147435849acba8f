// The submission object of a print run: its records, totals, cross-checks and end.
#include "ApoyoObjetos.h"
#include "ClsGestorErrores.h"
#include "Dialogos.h"
#include "clsDeclaracion.h"
#include "clsGestorProgreso.h"
#include "clsPresentacion.h"
#include "frmProgreso.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace ZJMZ8305;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// The submission holds plain pointers to the object manager, messages, parameters and error
// manager. It is declared after them so that it is destroyed first, while they still exist.
struct ZJMZ8305Presentacion : ::testing::Test {
    ZJTestObjetos::Objetos o; // messages and parameters
    // The module's own object definitions, as shipped.
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::ClsGestorErrores err;
    clsPresentacion pres;

    // Order matters: definitions are loaded before the submission uses them, and the seal is set
    // before the default records are made, because it ends up in the SELLO value of OTROS.
    void SetUp() override {
        almac.strFicheroObjetos(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/OBJ_OBJ.TXT"));
        almac.strFicheroPropiedades(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/OBJ_PRO.TXT"));
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almac));
        pres.clsGestorObjetos = &gestor;
        pres.clsGestorMensajes = &o.msg;
        pres.clsGestorParametros = &o.par;
        pres.clsGestorErrores = &err;
        pres.strSelloDigital = QStringLiteral("QVS A1B2C3D4E");
        ASSERT_TRUE(pres.booAsignarValoresPorDefecto());
    }
    // Writes through the shared collection held in the submission, so the values change in place.
    // The PRESENTADOR record must already exist, which booAsignarValoresPorDefecto sees to.
    void Presentador(const QString& strRef, int32_t lngRetenedores, int32_t lngPerceptores) {
        auto col = pres.objPresentador.colValores.Item("PRESENTADOR").colValor();
        ASSERT_TRUE(gestor.AsignarValor("PRESENTADOR", "REF_6", Variante(strRef), *col));
        ASSERT_TRUE(gestor.AsignarValor("PRESENTADOR", "TOT_RETENEDORES", Variante(lngRetenedores), *col));
        ASSERT_TRUE(gestor.AsignarValor("PRESENTADOR", "TOT_PERCEPTORES", Variante(lngPerceptores), *col));
    }
    // Adds a declaration holding just what the totals and cross-checks read: NIF, number of
    // recipients and two amounts. Amounts are given in ten-thousandths, so 1234500 is 123.45.
    // EXPECT is used because ASSERT can't be used in a function that returns a value.
    std::shared_ptr<clsDeclaracion> Declaracion(const QString& strNif, int32_t lngPerceptores, int64_t lngPer,
                                                int64_t lngRet) {
        auto dec = std::make_shared<clsDeclaracion>();
        auto col = Coleccion::Nueva();
        EXPECT_TRUE(gestor.booCrearObjeto("RETENEDOR", *col));
        EXPECT_TRUE(gestor.AsignarValor("RETENEDOR", "NIF_RET_1", Variante(strNif), *col));
        dec->objDeclarante.colValores.booAgregar(Variante(col), "RETENEDOR");
        dec->objGrupoPerceptor.lngTotalPerceptores = lngPerceptores;
        dec->objGrupoPerceptor.curTotal_Percepciones = Moneda::DesdeDiezmilesimas(lngPer);
        dec->objGrupoPerceptor.curTotal_Retenciones = Moneda::DesdeDiezmilesimas(lngRet);
        pres.colDeclaraciones.booAgregar(Variante(dec));
        return dec;
    }
};

} // namespace

TEST_F(ZJMZ8305Presentacion, ValoresPorDefectoYSello) {
    QString strSello;
    auto otros = pres.colOtros.Item("OTROS").colValor();
    ASSERT_TRUE(otros);
    EXPECT_TRUE(gestor.RecuperarValor("OTROS", "SELLO", strSello, *otros));
    EXPECT_EQ(strSello, "QVS A1B2C3D4E");
    EXPECT_TRUE(pres.objPresentador.colValores.booExiste("PRESENTADOR"));
    EXPECT_EQ(pres.lngEjercicio(), 2005);
    EXPECT_EQ(pres.objValidaciones.objPresentacion, &pres);
    // A second time the records are already there.
    Plataforma::GuionDialogosActivo guion;
    // The refusal is why the table-driven test below empties both collections before it asks for
    // defaults again.
    EXPECT_FALSE(pres.booAsignarValoresPorDefecto());
    EXPECT_FALSE(guion->cajas.empty());
}

TEST_F(ZJMZ8305Presentacion, TotalesDeLasDeclaraciones) {
    EXPECT_EQ(pres.intNumeroDeclaracionProceso(), 0);
    EXPECT_EQ(pres.curTotal_Percepciones(), Moneda::Cero());
    EXPECT_EQ(pres.curTotal_Retenciones(), Moneda::Cero());
    Declaracion("A1", 2, 1234500, 100);
    // The negative amount is subtracted: 1234500 - 234500 = 1000000 ten-thousandths, or 100 units.
    // The withholdings add up to 100 + 50 = 150 ten-thousandths.
    Declaracion("B2", 3, -234500, 50);
    EXPECT_EQ(pres.intNumeroDeclaracionProceso(), 2);
    EXPECT_EQ(pres.curTotal_Percepciones(), Moneda::DesdeDiezmilesimas(1000000));
    EXPECT_EQ(pres.curTotal_Retenciones(), Moneda::DesdeDiezmilesimas(150));
}

TEST_F(ZJMZ8305Presentacion, ValidarLosTotalesDelPresentador) {
    // Each case gives the submitter's two stated totals, the declarations as NIF and recipients,
    // and the codes expected in order. 800 means the number of declarations differs, 801 the sum
    // of recipients, 994 a repeated NIF. In the last case 1 is stated against 2 declarations and 0
    // against 2 + 3 = 5 recipients, and both NIFs are equal.
    struct Caso {
        const char* szNombre;
        int32_t lngRetenedores, lngPerceptores;
        std::vector<std::pair<QString, int32_t>> declaraciones;
        QStringList lstCodigos;
    };
    const std::vector<Caso> casos = {
        {"todo cuadra", 2, 5, {{"A48000004", 2}, {"B48000005", 3}}, {}},
        {"faltan declaraciones", 3, 5, {{"A48000004", 2}, {"B48000005", 3}}, {"800"}},
        {"faltan ambos", 3, 6, {{"A48000004", 2}, {"B48000005", 3}}, {"800", "801"}},
        {"mayusculas y blancos", 2, 5, {{"a48000004", 2}, {" A48000004 ", 3}}, {"994"}},
        {"los tres", 1, 0, {{"A48000004", 2}, {"A48000004", 3}}, {"800", "801", "994"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // All cases share one submission, so the previous declarations and records must go first;
        // the defaults are refused while records are still there.
        pres.Terminar();
        pres.objPresentador.colValores.Vaciar();
        pres.colOtros.Vaciar();
        ASSERT_TRUE(pres.booAsignarValoresPorDefecto());
        Presentador("REF-PRES", c.lngRetenedores, c.lngPerceptores);
        // Amounts are zero since these cases only concern counts and NIFs.
        for (const auto& [nif, n] : c.declaraciones) Declaracion(nif, n, 0, 0);
        Coleccion colErrores;
        Plataforma::GuionDialogosActivo guion;
        // Validation succeeds exactly when no code is expected. Faults are returned in colErrores
        // and raise no message box.
        EXPECT_EQ(pres.booValidar(colErrores), c.lstCodigos.isEmpty());
        EXPECT_TRUE(guion->cajas.empty());
        QStringList lstCodigos;
        for (const Variante& v : colErrores) {
            const auto e = v.colValor();
            lstCodigos << e->Item("CODIGO").strValor();
            EXPECT_EQ(e->Item("TIPO").strValor(), "GRV");
            EXPECT_EQ(e->Item("REFERENCIA").strValor(), "REF-PRES");
            // These errors belong to the whole submission, and their sequence number is the count
            // of declarations, 2 in each case here.
            EXPECT_EQ(e->Item("CORRELATIVO").intValor(), static_cast<int16_t>(c.declaraciones.size()));
        }
        // Compares the order as well as the codes: 800, then 801, then 994.
        EXPECT_EQ(lstCodigos, c.lstCodigos);
    }
}

TEST_F(ZJMZ8305Presentacion, TerminarAcabaLasDeclaracionesYBorraElFicheroDeDisco) {
    // Only counts its calls through an outside counter, which can still be read once the
    // submission has dropped its declarations.
    struct Contadora : clsDeclaracion {
        int* p;
        explicit Contadora(int* q) : p(q) {}
        void Terminar() override { ++*p; }
    };
    int intTerminadas = 0;
    for (int i = 0; i < 2; ++i) pres.colDeclaraciones.booAgregar(Variante(std::make_shared<Contadora>(&intTerminadas)));
    // Taken as a copy before the end, because the path is needed afterwards to see that the file
    // is gone.
    const QString strDisco = pres.strFicheroDisco;
    ASSERT_FALSE(strDisco.isEmpty());
    ASSERT_TRUE(QFileInfo(strDisco).isFile());
    EXPECT_TRUE(QFileInfo(strDisco).fileName().startsWith("QVD"));
    // Qt reports the current user's rights as User flags besides the Owner ones, so those are
    // masked out. What remains must be owner read and write alone, with nothing for group or
    // others.
    EXPECT_EQ(QFile(strDisco).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    pres.Terminar();
    EXPECT_EQ(intTerminadas, 2);
    EXPECT_EQ(pres.intNumeroDeclaracionProceso(), 0);
    EXPECT_FALSE(QFileInfo::exists(strDisco));
    EXPECT_TRUE(pres.colOtros.booVacia());
    // Already gone: nothing to tell.
    Plataforma::GuionDialogosActivo guion;
    pres.Terminar();
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ZJMZ8305Presentacion, VentanaDeProgreso) {
    ZJM05_GESPROG::clsGestorProgreso prog(false);
    pres.clsGestorProgreso = &prog;
    pres.ActualizarVentanaProgreso("400", 10, "846", "A48000004");
    // Steps add up instead of replacing each other: 10 + 5 gives the 15 checked below.
    pres.ActualizarVentanaProgreso("400", 5, "846", "A48000004");
    EXPECT_EQ(prog.curProgreso(), Moneda::DesdeEntero(15));
    EXPECT_EQ(prog.Ventana().lblProceso->text(), "Preparando");
    EXPECT_EQ(prog.Ventana().lblProcesoGeneral->text(), "Retenedor: A48000004");
    // An empty second code clears the general label even though a NIF is passed. The step of 0
    // leaves the progress where it was.
    pres.ActualizarVentanaProgreso("400", 0, "", "A48000004");
    EXPECT_EQ(prog.Ventana().lblProcesoGeneral->text(), "");
}
