// The marks of the recipient list: the table from error code to mark, the cache by recipient
// code, the replacement of a row's value in place, and the marks of real recipients as the list
// shows them, each recipient loaded and checked once between two reloads.
#include "ApoyoListaPerceptores.h"
#include "ClsAlmacenarMarcas.h"
#include "clsGestorMarcas.h"
#include "ctrlGridFlex.h"

#include <QFile>
#include <QScrollBar>

using namespace ApoyoListaPerceptores;
using PAZ83::ClsAlmacenarMarcas;
using PAZ83::clsGestorMarcas;
using PAZ83::F_PERCEPTOR_LISTA;
using Plataforma::RespuestaDialogo;

namespace {

TEST(GestorMarcas, CodigoRegistradoYPorDefecto) {
    Plataforma::GuionDialogosActivo guion;
    clsGestorMarcas marcas;
    EXPECT_EQ(marcas.strMarcaDefecto, U("@"));
    EXPECT_EQ(marcas.strObtenerMarca(2), U("@")) << "nothing registered yet";
    marcas.AgregarMarca(2, U("*"));
    EXPECT_EQ(marcas.strObtenerMarca(2), U("*"));
    for (int32_t n : {0, -2, 20, 89, 2147483647})
        EXPECT_EQ(marcas.strObtenerMarca(n), U("@")) << n;
    marcas.strMarcaDefecto = U("#");
    EXPECT_EQ(marcas.strObtenerMarca(17), U("#"));
    EXPECT_TRUE(guion->cajas.empty());

    // Twice the same code: a box with an empty title; the first mark stays.
    marcas.AgregarMarca(2, U("!"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString());
    EXPECT_EQ(marcas.strObtenerMarca(2), U("*"));
}

TEST(AlmacenarMarcas, RecuperarAsignarYVaciar) {
    Plataforma::GuionDialogosActivo guion;
    ClsAlmacenarMarcas cache;
    QString m = U("x");
    EXPECT_FALSE(cache.booRecuperarMarca(U("15"), m));
    EXPECT_EQ(m, U(" ")) << "a blank when not cached";
    cache.AsignarMarca(U("15"), U("*"));
    cache.AsignarMarca(U("7"), U(" "));
    EXPECT_TRUE(cache.booRecuperarMarca(U("15"), m));
    EXPECT_EQ(m, U("*"));
    EXPECT_TRUE(cache.booRecuperarMarca(U("7"), m));
    EXPECT_EQ(m, U(" "));
    EXPECT_FALSE(cache.booRecuperarMarca(U("1"), m)) << "no prefix match";
    EXPECT_TRUE(guion->cajas.empty());

    // A key is added once and never replaced.
    cache.AsignarMarca(U("15"), U("@"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Asignar Marca"));
    EXPECT_TRUE(cache.booRecuperarMarca(U("15"), m));
    EXPECT_EQ(m, U("*"));

    cache.Vaciar();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(cache.booRecuperarMarca(U("15"), m));
    cache.AsignarMarca(U("15"), U("@"));
    EXPECT_TRUE(cache.booRecuperarMarca(U("15"), m));
    EXPECT_EQ(m, U("@"));
}

TEST(SustituirElemento, ReemplazaEnSuSitioSinMoverColumnas) {
    Plataforma::GuionDialogosActivo guion;
    auto Fila = [] {
        Coleccion f;
        f.booAgregar(Variante(U(" ")), U("MARCA"));
        f.booAgregar(Variante(U("12345678Z")), U("NIF"));
        f.booAgregar(Variante(U("PEREZ")), U("NOMBRE"));
        f.booAgregar(Variante(int32_t{7}), U("COD_PER"));
        return f;
    };
    struct Caso {
        const char* clave;
        int32_t posicion;
    } casos[] = {{"MARCA", 1}, {"NOMBRE", 3}, {"COD_PER", 4}, {"marca", 1}};
    for (const Caso& c : casos) {
        Coleccion f = Fila();
        F_PERCEPTOR_LISTA::SustituirElemento(f, Variante(U("*")), U(c.clave));
        ASSERT_EQ(f.Count(), 4) << c.clave;
        EXPECT_EQ(f.lngPosicion(U(c.clave)), c.posicion) << c.clave;
        EXPECT_EQ(f.Item(c.posicion).strCStr(), U("*"));
        EXPECT_FALSE(f.booExiste(U("BORRAR_") + U(c.clave)));
        QStringList claves;
        for (int32_t i = 1; i <= f.Count(); ++i)
            claves << f.strClave(i).toUpper();
        EXPECT_EQ(claves, (QStringList{"MARCA", "NIF", "NOMBRE", "COD_PER"})) << c.clave;
    }
    EXPECT_TRUE(guion->cajas.empty());

    // Without the key: reported under the routine's title, the row as it was.
    Coleccion f = Fila();
    F_PERCEPTOR_LISTA::SustituirElemento(f, Variante(U("*")), U("OTRA"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("SustituirElemento"));
    EXPECT_EQ(f.Count(), 4);
    EXPECT_EQ(f.Item(1).strCStr(), U(" "));
}

class MarcasLista : public PruebaListaPerceptores {};

TEST_F(MarcasLista, BlancoAsteriscoYArrobaSegunLaComprobacion) {
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);                                      // passes
    Perceptor("44444444B", "LOPEZ MAS EVA", 2);                                        // wrong check letter
    Perceptor(U(szRETENEDOR), U("55555555K"), U("RUIZ ORTIZ ANA"), 3, U("0"), U("Z")); // bad key
    // Wrong letter and a bad key: the NIF's mark wins whatever comes first in the list.
    Perceptor(U(szRETENEDOR), U("66666666A"), U("SAINZ PEÑA IKER"), 4, U("0"), U("Z"));
    // Without a name (a mandatory field, checked before the NIF) and a wrong letter.
    Perceptor(U(szRETENEDOR), U("77777777A"), QString(), 5);
    // Another withholder's recipient is not in this list.
    GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
    Perceptor(U("11111111H"), U("88888888A"), U("OTRO"), 6);
    ASSERT_TRUE(Cajas().isEmpty());

    Abrir();
    EXPECT_EQ(Lista().lngNumRegistros(), 5);
    const QMap<QString, QString> esperado{
        {"33333333P", " "}, {"44444444B", "*"}, {"55555555K", "@"}, {"66666666A", "*"}, {"77777777A", "*"}};
    EXPECT_EQ(Marcas(), esperado);
    EXPECT_EQ(ventana->lngCargasMarcas(), 5) << "each shown recipient checked once";
    EXPECT_EQ(ventana->Marcas().Count(), 5);
    // The grid shows them in the mark column (the list's first), in the list's order.
    QStringList enPantalla;
    for (const Variante& v : *Lista().colPagina())
        enPantalla << v.colValor()->Item(U("MARCA")).strCStr();
    for (QString& m : enPantalla)
        m = m.trimmed();
    EXPECT_EQ(MarcasEnPantalla(), enPantalla) << "a blank mark shows as an empty cell";
    EXPECT_TRUE(Cajas().isEmpty());
}

// Recipients saved with their province in Spanish pass in a list opened in Basque, and those
// saved in Basque in one opened in Spanish: the province is the same in either language.
TEST_F(MarcasLista, LaProvinciaEnElOtroIdiomaNoMarcaLaFila) {
    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1); // stored as VIZCAYA, 48
    Perceptor("22222222J", "ARANA URIBE JON", 2);
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERSONAS SET PRO_DES = 'BIZKAIA' WHERE NIF = '22222222J'")));
    for (const char* idioma : {"E", "C"}) {
        SCOPED_TRACE(idioma);
        Abrir(idioma);
        EXPECT_EQ(Marcas(), (QMap<QString, QString>{{"33333333P", " "}, {"22222222J", " "}}));
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(MarcasLista, ComprobacionFallidaSinErroresNoPasa) {
    // An error catalogue without code 2: the check of a wrong NIF fails and can list nothing.
    const QString strDef = dir.filePath(U("SIN_ERROR_2.MDB"));
    ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strDef));
    QFile::setPermissions(strDef, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        ConexionPrueba c(strDef);
        ASSERT_TRUE(c.booEjecutar(U("DELETE FROM LISTA_ERRORES WHERE CODIGO = 2")));
    }
    PAZ83::goGestorErrores = ZJ05_GESERR::clsGestorErrores::Nuevo();
    PAZ83::goGestorErrores->strTablaErrores(U("LISTA_ERRORES"));
    PAZ83::goGestorErrores->strTablaMaestroObjetos(U("MAESTRO_OBJETOS"));
    PAZ83::goGestorErrores->strTablaObjetos(U("OBJETOS"));
    PAZ83::goGestorErrores->strBDL(strDef);
    ASSERT_TRUE(PAZ83::goGestorErrores->booInicializar());

    Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
    Perceptor("44444444B", "LOPEZ MAS EVA", 2);
    Abrir();
    Cajas(); // the catalogue's own complaint about the unknown code
    EXPECT_EQ(Marcas(), (QMap<QString, QString>{{"33333333P", " "}, {"44444444B", "@"}}));
}

TEST_F(MarcasLista, LaCacheEvitaVolverACargarAlDesplazarseYSeVaciaAlRecargar) {
    constexpr int n = 60;
    for (int i = 1; i <= n; ++i)
        Perceptor(U(szRETENEDOR), strNifCorrecto(1000 + i), strNombrePrueba(i), i);
    Abrir();
    ASSERT_EQ(Lista().lngNumRegistros(), n);
    const int64_t lngPrimera = ventana->lngCargasMarcas();
    const int32_t lngVisibles = static_cast<int32_t>(Marcas().size());
    EXPECT_GT(lngVisibles, 10);
    EXPECT_EQ(lngPrimera, lngVisibles) << "only the shown rows are checked";

    // Down one page: only the rows not seen yet are checked.
    QTest::keyClick(&Lista().grdLista(), Qt::Key_PageDown);
    const int64_t lngSegunda = ventana->lngCargasMarcas();
    EXPECT_GT(lngSegunda, lngPrimera);
    EXPECT_EQ(lngSegunda, ventana->Marcas().Count());
    // Back up, down again, to the end and back: rows already checked cost nothing.
    QTest::keyClick(&Lista().grdLista(), Qt::Key_PageUp);
    QTest::keyClick(&Lista().grdLista(), Qt::Key_PageDown);
    EXPECT_EQ(ventana->lngCargasMarcas(), lngSegunda);
    QTest::keyClick(&Lista().grdLista(), Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        Lista().update();
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana->lngCargasMarcas(), lngSegunda) << "painting checks nothing";
    EXPECT_EQ(Marcas().size(), lngVisibles);
    for (const QString& m : Marcas())
        EXPECT_EQ(m, U(" "));

    // A recipient broken behind the list's back keeps its cached mark until the list reloads.
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET CLAVE_PER = 'Z' WHERE COD_PER = 1")));
    QTest::keyClick(&Lista().grdLista(), Qt::Key_PageDown);
    QTest::keyClick(&Lista().grdLista(), Qt::Key_Home);
    EXPECT_EQ(Marcas().value(strNifCorrecto(1001)), U(" "));

    // A deletion reloads the list: the marks are computed anew.
    Seleccionar(strNifCorrecto(1002), 2);
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    const int64_t lngAntes = ventana->lngCargasMarcas();
    ventana->Cmd(2)->click();
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Lista().lngNumRegistros(), n - 1);
    EXPECT_EQ(ventana->lngCargasMarcas() - lngAntes, ventana->Marcas().Count());
    EXPECT_EQ(Marcas().value(strNifCorrecto(1001)), U("@"));
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace
