// Loading the mapping table into connections, tables and columns; design records.
#include "ApoyoSQL.h"

using namespace ApoyoSQL;
using Plataforma::GuionDialogosActivo;
using ZJ05_GESOBJ::clsgestorObjetos;
using ZJ05_GesSQL::clsGestorConexSQL;

namespace {

// Flattens each design record into one text such as "[T1]:[NIF],[NOMBRE]", so a whole list can be
// compared at once, order included.
QStringList Diseno(const Coleccion& lista) {
    QStringList r;
    for (const Variante& v : lista) {
        const auto reg = v.colValor();
        r << reg->Item("TABLA").strCStr() + ":" + Textos(*reg->Item("CAMPOS").colValor()).join(",");
    }
    return r;
}

} // namespace

// Loads untidy rows and checks the connections, the keys, the column lookup, the design records
// and a reload, all on one manager.
TEST(Mapeo, CargaConexionesTablasYColumnas) {
    GuionDialogosActivo g;
    OrigenMapeo origen;
    // The first four rows spell the connection in three ways, with and without blanks. They form
    // one group only because the texts are normalised before grouping.
    origen.filas = {
        {" datos_a ", "t1", " nif ", " s ", "obj", "nif", "txt"},
        {"DATOS_A", " T1 ", "NOMBRE", "SS", "OBJ", "NOMBRE", " TXT"},
        {"Datos_A", "T2", "CLAVE", "S", "OBJ", "CLAVE", "NUM"},
        {"Datos_A", "T2", "FECHA", "N", "OBJ", "FECHA", "FEC"},
        {"DATOS_B", "T1", "NIF", "", "OTRO", "NIF", "TXT"},
    };
    clsGestorConexSQL sql;
    ASSERT_TRUE(sql.booCargarConexiones(origen));
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_EQ(origen.campos,
              QStringList({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"}));
    ASSERT_EQ(sql.lngNumeroConexiones(), 2);
    const auto* a = sql.pConexion("datos_a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->strNombre(), "DATOS_A");
    ASSERT_EQ(a->lngNumeroTablas(), 2);
    const auto& t1 = a->Tabla(0);
    EXPECT_EQ(t1.strNombreSQL(), "[T1]");
    ASSERT_EQ(t1.lngNumeroCampos(), 2);
    EXPECT_EQ(t1.Campo(0).strNombreSQL(), "[NIF]");
    EXPECT_TRUE(t1.Campo(0).booClave());  // " s "
    EXPECT_FALSE(t1.Campo(1).booClave()); // "SS"
    EXPECT_EQ(t1.Campo(0).strObjeto() + "." + t1.Campo(0).strPropiedad() + "." + t1.Campo(0).strTipo(),
              "OBJ.NIF.TXT");
    EXPECT_TRUE(a->Tabla(1).Campo(0).booClave());
    EXPECT_FALSE(a->Tabla(1).Campo(1).booClave());                        // "N"
    EXPECT_FALSE(sql.pConexion("DATOS_B")->Tabla(0).Campo(0).booClave()); // ""

    // The column of the first table only, names compared exactly.
    EXPECT_EQ(sql.strNombreCampoBas("datos_a", "OBJ", "NOMBRE"), "NOMBRE");
    // The connection name is found in any case, but the property has to be given as filed, in
    // upper case.
    EXPECT_EQ(sql.strNombreCampoBas("DATOS_A", "OBJ", "nombre"), "");
    // CLAVE is mapped, but in T2, the second table of the connection, so it is not found.
    EXPECT_EQ(sql.strNombreCampoBas("DATOS_A", "OBJ", "CLAVE"), "");
    EXPECT_EQ(sql.strNombreCampoBas("NADA", "OBJ", "NIF"), "");
    EXPECT_TRUE(g->cajas.empty());

    // Design records: emptied first; an external table left out (named in any case, with blanks).
    Coleccion lista;
    lista.booAgregar(Variante("viejo"));
    sql.DiseñoBaseDatos(lista);
    // T1 appears twice because each connection gives its own record for it; records of the same
    // table are not merged.
    EXPECT_EQ(Diseno(lista), QStringList({"[T1]:[NIF],[NOMBRE]", "[T2]:[CLAVE],[FECHA]", "[T1]:[NIF]"}));
    // Naming T1 once drops it from both connections, which leaves T2 alone.
    sql.colTablasExternas.booAgregar(Variante("t1 "));
    sql.DiseñoBaseDatos(lista);
    EXPECT_EQ(Diseno(lista), QStringList({"[T2]:[CLAVE],[FECHA]"}));

    // A second load replaces the first.
    OrigenMapeo otro;
    otro.filas = {{"C", "T", "X", "S", "O", "X", "TXT"}};
    ASSERT_TRUE(sql.booCargarConexiones(otro));
    EXPECT_EQ(sql.lngNumeroConexiones(), 1);
    EXPECT_FALSE(sql.pConexion("DATOS_A"));
}

// Each case breaks one rule of the mapping and checks which step reports it and how many
// connections survive.
TEST(Mapeo, FallosDeCarga) {
    struct Caso {
        const char* nombre;
        QList<QStringList> filas;
        QStringList cajas;
        int32_t conexiones; // kept after the failure
    };
    const Caso casos[] = {
        {"tipo",
         {{"A", "T", "X", "S", "O", "X", "TXT"}, {"B", "T", "X", "S", "O", "X", "FECHA"}},
         {U("Carga de Campo|Tipo de campo de conexión incorrecto: B,T,X de tipo 'FECHA'")},
         1},
        {"columna repetida",
         {{"A", "T", "X", "S", "O", "X", "TXT"}, {"A", "T", "x ", "", "O", "Y", "TXT"}},
         {},
         0},
        {"conexion repetida",
         {{"A", "T", "X", "S", "O", "X", "TXT"},
          {"B", "T", "X", "S", "O", "X", "TXT"},
          {"a", "T", "Y", "S", "O", "Y", "TXT"}},
         {},
         2},
        {"tabla repetida",
         {{"A", "T", "X", "S", "O", "X", "TXT"},
          {"A", "U", "X", "S", "O", "X", "TXT"},
          {"A", "t", "Y", "S", "O", "Y", "TXT"}},
         {},
         0},
    };
    // Titles are matched to the cases by position, so a new case needs its title at the same
    // index. Where a case lists no boxes, the title is all that is checked of the message.
    const char* titulos[] = {"Carga de Campo", "Cargar Tabla", "Cargar Conexiones", "Carga de Conexion"};
    int i = 0;
    for (const auto& c : casos) {
        GuionDialogosActivo g;
        OrigenMapeo origen;
        origen.filas = c.filas;
        clsGestorConexSQL sql;
        EXPECT_FALSE(sql.booCargarConexiones(origen)) << c.nombre;
        EXPECT_EQ(Titulos(g.guion()), QStringList({titulos[i]})) << c.nombre;
        if (!c.cajas.isEmpty()) {
            EXPECT_EQ(Cajas(g.guion()), c.cajas) << c.nombre;
        }
        // What survives depends on where the load stopped. In "conexion repetida", A and B are
        // complete before the second A fails, so 2 stay; in "tabla repetida", the only connection
        // fails as a whole, so 0 stay.
        EXPECT_EQ(sql.lngNumeroConexiones(), c.conexiones) << c.nombre;
        ++i;
    }
    {
        // The source fails: no connection; an empty mapping loads, and then every generator fails.
        GuionDialogosActivo g;
        OrigenMapeo origen;
        // The source has a row to give, but booFallar makes it return false before handing it
        // over.
        origen.filas = {{"A", "T", "X", "S", "O", "X", "TXT"}};
        origen.booFallar = true;
        clsGestorConexSQL sql;
        EXPECT_FALSE(sql.booCargarConexiones(origen));
        EXPECT_EQ(sql.lngNumeroConexiones(), 0);
        origen.booFallar = false;
        origen.filas.clear();
        // With no rows the grouping loop never runs, and the load succeeds with zero connections.
        EXPECT_TRUE(sql.booCargarConexiones(origen));
        clsgestorObjetos objetos;
        Coleccion sentencias;
        // The lookup of "A" fails before any data is used, so an empty set and an object manager
        // with nothing loaded are enough here.
        EXPECT_FALSE(sql.booGenerarINSERT("A", Coleccion(), objetos, sentencias));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Generar SQL"}));
    }
}
