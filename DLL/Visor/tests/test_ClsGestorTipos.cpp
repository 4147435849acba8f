// The record types over real SQLite tables: the columns as the rows give them (parents that name
// the type itself, the exclusive mark in any spelling, the description of the language), codes in
// any case, unknown codes, repeated codes and tables that cannot be read.
#include "BDPrueba.h"
#include "ClsGestorTipos.h"
#include "Dialogos.h"
#include "MotorBD.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZJ05_VISOR;

namespace {

const char* kCrear = "CREATE TABLE %1_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, "
                     "PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, DES_CAS TEXT, "
                     "DES_EUS TEXT, OTRA TEXT)";

class Tipos : public ::testing::Test {
protected:
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> Base(const QStringList& sentencias) {
        const QString ruta = dir.filePath(QStringLiteral("V%1.MDB").arg(++n));
        PruebaBD::Ejecutar(ruta, sentencias);
        ZJ05_GESBAS::MotorBD motor;
        ZJ05_GESBAS::ErrorBD error;
        auto dtb = motor.AbrirBaseDatos(ruta, false, true, error);
        EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
        return dtb;
    }
    QTemporaryDir dir;
    int n = 0;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(Tipos, CadaFilaDaSuTipo) {
    auto dtb = Base({QString::fromUtf8(kCrear).arg("VISOR"),
                     "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES "
                     "('A', 'A', 'RAIZ', ' s ', 'NOMBRE', 'Alfa', 'Alfa eus', 'x'),"
                     "('B', 'A', 'B', 'SI', 'NIF', 'Beta', 'Beta eus', NULL),"
                     "('C', 'RAIZ', 'B', 'S', '', 'Gamma', 'Gamma eus', NULL),"
                     "('D', 'c', 'd', NULL, NULL, 'Delta', NULL, NULL),"
                     "('E', 'C', 'C', 'N', 'X', 'Épsilon', 'Épsilon eus', NULL)"});
    ASSERT_TRUE(dtb);
    ClsGestorTipos tipos;
    EXPECT_TRUE(tipos.booFicheroColectivo());
    EXPECT_EQ(tipos.strNombre(), "VISOR");
    ASSERT_TRUE(tipos.booCargar(*dtb));
    ASSERT_EQ(tipos.colTipos().Count(), 5);

    const struct {
        const char* codigo;
        const char* padreColectiva;
        const char* padreIndividual;
        bool exclusivo;
        const char* contenido;
        const char* descripcion;
    } casos[] = {
        {"A", "", "RAIZ", true, "NOMBRE", "Alfa"}, // names itself in one column only; " s " is yes
        {"B", "A", "", false, "NIF", "Beta"},      // "SI" is no
        {"C", "RAIZ", "B", true, "", "Gamma"},
        {"D", "c", "d", false, "", "Delta"},    // nulls read as empty; "d" is not the code as written
        {"e", "C", "C", false, "X", "Épsilon"}, // looked up in the other case
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(tipos.strObtenerTipoPadre(c.codigo), QString::fromUtf8(c.padreColectiva));
        EXPECT_EQ(tipos.booExclusivoColectivas(c.codigo), c.exclusivo);
        EXPECT_EQ(tipos.strObtenerCampoContenido(c.codigo), QString::fromUtf8(c.contenido));
        EXPECT_EQ(tipos.strObtenerDescripcion(c.codigo), QString::fromUtf8(c.descripcion));
    }
    tipos.booFicheroColectivo(false);
    for (const auto& c : casos)
        EXPECT_EQ(tipos.strObtenerTipoPadre(c.codigo), QString::fromUtf8(c.padreIndividual)) << c.codigo;
    // The types keep the table's order.
    EXPECT_EQ(tipos.colTipos().strClave(1), "A");
    EXPECT_EQ(tipos.colTipos().strClave(5), "E");

    // The latest key stored for a type stays until another is stored.
    EXPECT_EQ(tipos.strValorUltimaInsercion("B"), "");
    tipos.strValorUltimaInsercion("b", "K_7");
    EXPECT_EQ(tipos.strValorUltimaInsercion("B"), "K_7");
    tipos.strValorUltimaInsercion("B", "K_9");
    EXPECT_EQ(tipos.strValorUltimaInsercion("b"), "K_9");
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Tipos, DescripcionesDelIdioma) {
    auto dtb = Base(
        {QString::fromUtf8(kCrear).arg("VISOR"),
         "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1', 'RAIZ', 'RAIZ', 'N', 'C', 'Uno', 'Bat', '')"});
    ASSERT_TRUE(dtb);
    for (const auto& [idioma, texto] : {std::pair{"C", "Uno"}, {"E", "Bat"}, {"X", "Bat"}, {"c", "Bat"}}) {
        ClsGestorTipos tipos;
        tipos.strIdioma(idioma);
        ASSERT_TRUE(tipos.booCargar(*dtb));
        EXPECT_EQ(tipos.strObtenerDescripcion("1"), texto) << idioma;
    }
}

TEST_F(Tipos, CodigoDesconocidoUnAvisoPorConsulta) {
    auto dtb = Base(
        {QString::fromUtf8(kCrear).arg("VISOR"),
         "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1', 'RAIZ', 'RAIZ', 'S', 'C', 'Uno', 'Bat', '')"});
    ASSERT_TRUE(dtb);
    ClsGestorTipos tipos;
    ASSERT_TRUE(tipos.booCargar(*dtb));
    EXPECT_EQ(tipos.strObtenerTipoPadre("9"), "");
    EXPECT_EQ(tipos.strObtenerCampoContenido("9"), "");
    EXPECT_EQ(tipos.strObtenerDescripcion("9"), "");
    EXPECT_FALSE(tipos.booExclusivoColectivas("9"));
    tipos.strValorUltimaInsercion("9", "K_1");
    EXPECT_EQ(tipos.strValorUltimaInsercion("9"), "");
    EXPECT_EQ(tipos.pTipo("9"), nullptr);
    std::vector<QString> titulos;
    for (const auto& c : guion->cajas) {
        titulos.push_back(c.strTitulo);
        EXPECT_TRUE(c.strTexto.contains("'9'")) << c.strTexto.toStdString();
    }
    EXPECT_EQ(titulos,
              (std::vector<QString>{"Obtener Tipo Padre", "Obtener Campo Contenido",
                                    "Obtener Campo Contenido", "", "Actualizar Valor", "Actualizar Valor"}));
}

TEST_F(Tipos, CodigosRepetidosYCargasRepetidas) {
    auto dtb = Base(
        {QString::fromUtf8(kCrear).arg("VISOR"),
         "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('A', 'RAIZ', 'RAIZ', 'N', 'C', 'Uno', 'Bat', ''),"
         "('a', 'RAIZ', 'RAIZ', 'N', 'C', 'Otro', 'Beste', ''), ('B', 'A', 'A', 'N', 'C', 'Dos', 'Bi', '')"});
    ASSERT_TRUE(dtb);
    ClsGestorTipos tipos;
    // Codes that differ only in case are one code: the second row is refused, the third is loaded.
    EXPECT_FALSE(tipos.booCargar(*dtb));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("'a'"));
    EXPECT_EQ(tipos.colTipos().Count(), 2);
    EXPECT_EQ(tipos.strObtenerDescripcion("A"), "Uno");
    EXPECT_EQ(tipos.strObtenerDescripcion("B"), "Dos");
    // A second load meets every code again.
    EXPECT_FALSE(tipos.booCargar(*dtb));
    EXPECT_EQ(tipos.colTipos().Count(), 2);
}

TEST_F(Tipos, TablasQueNoSePuedenLeer) {
    auto dtb =
        Base({"CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, DES_CAS TEXT)",
              "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1', 'RAIZ', 'Uno')",
              "CREATE TABLE OTRO_REGISTROS_TRATABLES (TIPO_REG TEXT)"});
    ASSERT_TRUE(dtb);
    {
        // Columns missing: told once each, nothing loaded.
        ClsGestorTipos tipos;
        EXPECT_FALSE(tipos.booCargar(*dtb));
        EXPECT_EQ(tipos.colTipos().Count(), 0);
        QStringList faltan;
        for (const auto& c : guion->cajas) {
            EXPECT_EQ(c.strTitulo, "Cargar");
            faltan << c.strTexto.section('\'', 3, 3);
        }
        EXPECT_EQ(faltan,
                  (QStringList{"PADRE_INDIVIDUAL", "EXCLUSIVO_COLECTIVAS", "CAMPO_CONTENIDO", "DES_EUS"}));
    }
    guion->cajas.clear();
    {
        // No table: the row reader says so; nothing loaded.
        ClsGestorTipos tipos;
        tipos.strNombre("NINGUNO");
        EXPECT_FALSE(tipos.booCargar(*dtb));
        EXPECT_EQ(tipos.colTipos().Count(), 0);
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "booBAS_CargarColeccion");
    }
    guion->cajas.clear();
    {
        // A name that is no plain name never reaches the statement.
        ClsGestorTipos tipos;
        tipos.strNombre("OTRO_REGISTROS_TRATABLES; DROP TABLE VISOR");
        EXPECT_FALSE(tipos.booCargar(*dtb));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar");
    }
}
