// The recipients of a declaration: which checks a record gets, what is counted and what summed.
#include "ApoyoRegistros.h"

#include "FuncionesEspecialesObjetos.h"
#include "clsGrupoPerceptor.h"

using namespace ZJMZ8305;
using namespace ZJTestRegistros;
using Plataforma::Coleccion;
using Plataforma::Moneda;

namespace {

struct ZJMZ8305GrupoPerceptor : ::testing::Test {
    Registros r;
    std::shared_ptr<clsDeclaracion> dec;
    Coleccion colErrores;

    void SetUp() override {
        r.CargarPresentador();
        dec = r.NuevaDeclaracion();
        bool booOK = true;
        ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1"), colErrores, "1", booOK));
        ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("8"), colErrores, "8", booOK));
        ASSERT_TRUE(colErrores.booVacia());
    }
    clsGrupoPerceptor& grupo() { return dec->objGrupoPerceptor; }
};

} // namespace

TEST_F(ZJMZ8305GrupoPerceptor, RegistroQueNoSeDescomponeSeCuentaYNoSeSuma) {
    ASSERT_TRUE(grupo().booValidar(r.Linea("2"), colErrores));
    const Moneda curPerc = grupo().curTotal_Percepciones, curRet = grupo().curTotal_Retenciones;
    ASSERT_FALSE(curPerc.booEsCero());
    Plataforma::GuionDialogosActivo guion;
    // No format has the type "9".
    EXPECT_FALSE(grupo().booValidar("9" + r.Linea("2").mid(1), colErrores));
    EXPECT_EQ(grupo().lngTotalPerceptores, 2);
    EXPECT_EQ(grupo().curTotal_Percepciones, curPerc);
    EXPECT_EQ(grupo().curTotal_Retenciones, curRet);
}

TEST_F(ZJMZ8305GrupoPerceptor, NifDelRetenedorExacto) {
    struct Caso {
        const char *szNombre, *szNif;
        bool booBien;
    };
    const Caso casos[] = {
        {"el mismo", "A48000004", true},
        {"en minusculas", "a48000004", false},
        {"con un blanco delante", " A4800000", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        colErrores.Vaciar();
        EXPECT_EQ(grupo().booValidar(r.Linea("2", {{"NIF_RET_2", c.szNif}}), colErrores), c.booBien);
        EXPECT_EQ(Codigos(colErrores).contains("814"), !c.booBien);
        for (const Plataforma::Variante& v : colErrores)
            EXPECT_EQ(v.colValor()->Item("REFERENCIA").strValor(), "DECL000000001");
    }
    EXPECT_EQ(grupo().lngTotalPerceptores, 3);
}

TEST_F(ZJMZ8305GrupoPerceptor, NifConBlancosDelRetenedor) {
    // A withholder NIF of eight characters is read trimmed; the recipient's field keeps its blank.
    auto dec2 = r.NuevaDeclaracion();
    bool booOK = true;
    ASSERT_TRUE(dec2->objDeclarante.booCargarRegistro(*dec2, r.Linea("1", {{"NIF_RET_1", "A4800000"}}),
                                                      colErrores, "1", booOK));
    ASSERT_EQ(dec2->strNIFDeclarante(), "A4800000");
    colErrores.Vaciar();
    dec2->objGrupoPerceptor.objDeclaracion = dec2.get();
    EXPECT_FALSE(dec2->objGrupoPerceptor.booValidar(r.Linea("2", {{"NIF_RET_2", "A4800000"}}), colErrores));
    EXPECT_TRUE(Codigos(colErrores).contains("814"));
    EXPECT_TRUE(dec2->objGrupoPerceptor.curTotal_Percepciones.booEsCero());
}

TEST_F(ZJMZ8305GrupoPerceptor, OtroFormatoSoloPasaLosTopes) {
    Plataforma::GuionDialogosActivo guion;
    // A withholder's line has no NIF_RET_2: had the recipient checks run, it would get 814.
    EXPECT_TRUE(grupo().booValidar(r.Linea("1"), colErrores));
    EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    EXPECT_EQ(grupo().lngTotalPerceptores, 1);
    EXPECT_TRUE(grupo().curTotal_Percepciones.booEsCero());
    EXPECT_TRUE(grupo().curTotal_Retenciones.booEsCero());
}

TEST_F(ZJMZ8305GrupoPerceptor, SumasDeLosQuePasan) {
    // The rules turn a record's amounts into currency units: ten-thousandths per hundredth.
    const int64_t lngEscala = 100;
    const std::vector<Campos> perceptores = {
        {{"IMP_PERC_INT", "100001"},
         {"VAL_PER_ESP", "20000"},
         {"RET_PRACT", "15000"},
         {"ING_CUEN_EFECT", "2001"}},
        {{"NIF_PER_2", "22222222J"},
         {"IMP_PERC_INT", "1"},
         {"VAL_PER_ESP", "0"},
         {"RET_PRACT", "0"},
         {"ING_CUEN_EFECT", "0"}},
        {{"NIF_PER_2", "33333333P"},
         {"IMP_PERC_INT", "9999999999999"},
         {"VAL_PER_ESP", "9999999999998"},
         {"RET_PRACT", "99999999"},
         {"ING_CUEN_EFECT", "1"}},
    };
    for (const Campos& c : perceptores)
        EXPECT_TRUE(grupo().booValidar(r.Linea("2", c), colErrores));
    EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    EXPECT_EQ(grupo().lngTotalPerceptores, 3);
    // Hundredths: 100001 + 20000 + 1 + 9999999999999 + 9999999999998.
    EXPECT_EQ(grupo().curTotal_Percepciones,
              Moneda::DesdeDiezmilesimas((int64_t{19999999999999} + 120000) * lngEscala));
    EXPECT_EQ(grupo().curTotal_Retenciones,
              Moneda::DesdeDiezmilesimas((int64_t{15000} + 2001 + 99999999 + 1) * lngEscala));
}

TEST_F(ZJMZ8305GrupoPerceptor, FallarSoloLasReglasDelFinalSeCuentaYNoSeSuma) {
    // Key D is not a payment key: only the key, subkey and disability rules refuse it.
    EXPECT_FALSE(grupo().booValidar(r.Linea("2", {{"CLAVE_PER", "D"}}), colErrores));
    EXPECT_TRUE(Codigos(colErrores).contains("818"));
    EXPECT_EQ(grupo().lngTotalPerceptores, 1);
    EXPECT_TRUE(grupo().curTotal_Percepciones.booEsCero());
    EXPECT_TRUE(grupo().curTotal_Retenciones.booEsCero());
}

// The declared totals come through curFIC_MEM_Currency, the recipients' through the object
// manager and the variant conversion: both must read a data-file amount text alike.
TEST_F(ZJMZ8305GrupoPerceptor, LasDosLecturasDeUnImporteCoinciden) {
    QStringList textos = {"0000000000000", "0000000012345", "-000000000001", "+7", "7", "-0",
                          "9999999999999"};
    // And the texts the record format engine writes for signed fields.
    for (const char* sz : {"-1500", "1500", "0"})
        textos << r.Campo(r.Linea("2", {{"RET_PRACT", sz}}), "RET_PRACT");
    for (const QString& s : textos) {
        SCOPED_TRACE(s.toStdString());
        Coleccion col;
        col.booAgregar(Plataforma::Variante(s), "RET_PRACT");
        Moneda cur;
        ASSERT_TRUE(clsGrupoPerceptor::booLeerImporte(r.gestor, col, "RET_PRACT", cur));
        EXPECT_EQ(cur, FuncionesEspecialesObjetos::curFIC_MEM_Currency(s));
    }
}
