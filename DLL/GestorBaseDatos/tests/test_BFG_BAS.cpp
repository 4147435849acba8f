// Rows read from an open database without a storage object.
#include "ApoyoBD.h"
#include "BFG_BAS.h"
#include "MotorBD.h"

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Three rows chosen for their edge cases: a text with outer blanks, NULLs, and an empty text with
// a negative number. The view repeats the table so that tests can tell the two kinds of object
// apart.
class BFG_BASTest : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = strCrearBD(dir, QStringLiteral("R.MDB"),
                          QStringLiteral("CREATE TABLE LISTA_ERRORES (CODIGO TEXT, NOMBRE TEXT, N INTEGER);"
                                         "INSERT INTO LISTA_ERRORES VALUES ('1', '  con blancos  ', 7), "
                                         "('2', NULL, NULL), ('3', '', -1);"
                                         "CREATE VIEW V_ERRORES AS SELECT * FROM LISTA_ERRORES;"));
        ErrorBD error;
        dtb = motor.AbrirBaseDatos(ruta, false, true, error);
        ASSERT_TRUE(dtb);
    }
    // Members are destroyed in reverse order, so the connection is released before its engine and
    // before the folder that holds the file is deleted.
    QTemporaryDir dir;
    QString ruta;
    MotorBD motor;
    std::shared_ptr<BaseDatos> dtb;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

// The alias "[ Num ]" becomes the key NUM and "Nombre" becomes NOMBRE: keys are trimmed and
// upper-cased, while values keep their blanks. NULL and empty text both read as "".
TEST_F(BFG_BASTest, FilasConClavesDeColumnaYValoresSinRecortar) {
    Coleccion filas;
    filas.booAgregar(Variante("anterior"));
    ASSERT_TRUE(BFG_BAS::booBAS_CargarColeccion(
        *dtb, filas,
        QStringLiteral("SELECT CODIGO, NOMBRE AS Nombre, N AS [ Num ] FROM LISTA_ERRORES ORDER BY CODIGO"),
        0));
    EXPECT_EQ(Filas(filas),
              (QList<QStringList>{{"1", "  con blancos  ", "7"}, {"2", "", ""}, {"3", "", "-1"}}));
    const auto primera = filas.Item(1).colValor();
    EXPECT_EQ(primera->strClave(2), QStringLiteral("NOMBRE"));
    EXPECT_EQ(primera->strClave(3), QStringLiteral("NUM"));
    EXPECT_EQ(primera->Item(QStringLiteral("NOMBRE")).strValor(), QStringLiteral("  con blancos  "));
    EXPECT_TRUE(guion->cajas.empty());
}

// A limit above the row count returns what there is (4 gives 3), and zero or a negative limit
// means no limit.
TEST_F(BFG_BASTest, MaximoDeFilas) {
    const QString sql = QStringLiteral("SELECT CODIGO FROM LISTA_ERRORES ORDER BY CODIGO");
    struct Caso {
        int32_t lngMaximo;
        int32_t lngFilas;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{4, 3}, Caso{0, 3}, Caso{-5, 3}}) {
        Coleccion filas;
        EXPECT_TRUE(BFG_BAS::booBAS_CargarColeccion(*dtb, filas, sql, c.lngMaximo));
        EXPECT_EQ(filas.Count(), c.lngFilas) << c.lngMaximo;
    }
    Coleccion filas;
    filas.booAgregar(Variante("anterior"));
    // A query without rows is a success that still removes the earlier content.
    EXPECT_TRUE(BFG_BAS::booBAS_CargarColeccion(*dtb, filas,
                                                QStringLiteral("SELECT * FROM LISTA_ERRORES WHERE 0"), 0));
    EXPECT_EQ(filas.Count(), 0);
}

TEST_F(BFG_BASTest, ErroresEnSuCaja) {
    Coleccion filas;
    filas.booAgregar(Variante("anterior"));
    EXPECT_FALSE(BFG_BAS::booBAS_CargarColeccion(*dtb, filas, QStringLiteral("SELECT * FROM NO_HAY"), 0));
    EXPECT_EQ(filas.Count(), 0);
    // The two names differ only in case, so as upper-cased keys they collide and the load fails.
    EXPECT_FALSE(BFG_BAS::booBAS_CargarColeccion(
        *dtb, filas, QStringLiteral("SELECT CODIGO, codigo FROM LISTA_ERRORES"), 0));
    EXPECT_EQ(Titulos(guion.guion()), QStringList(2, QStringLiteral("booBAS_CargarColeccion")));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("'NO_HAY'")));
}

// Case does not matter, a view does not count as a table, and a closed database answers false
// without a box.
TEST_F(BFG_BASTest, ExisteTablaNoCuentaLasConsultas) {
    EXPECT_TRUE(BFG_BAS::booExisteTabla(*dtb, QStringLiteral("LISTA_ERRORES")));
    EXPECT_TRUE(BFG_BAS::booExisteTabla(*dtb, QStringLiteral("lista_errores")));
    EXPECT_FALSE(BFG_BAS::booExisteTabla(*dtb, QStringLiteral("V_ERRORES")));
    EXPECT_FALSE(BFG_BAS::booExisteTabla(*dtb, QStringLiteral("MAESTRO_OBJETOS")));
    dtb->Cerrar();
    EXPECT_FALSE(BFG_BAS::booExisteTabla(*dtb, QStringLiteral("LISTA_ERRORES")));
    EXPECT_TRUE(guion->cajas.empty());
}
