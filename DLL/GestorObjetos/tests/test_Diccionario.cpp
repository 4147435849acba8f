// The dictionary: loading from a row source and from a database, the box index, the getters.
#include "ApoyoObjetos.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"

#include <QFile>

using namespace ApoyoObjetos;
using Plataforma::GuionDialogosActivo;
using ZJ05_GESOBJ::clsDefinicionObjeto;
using ZJ05_GESOBJ::clsgestorObjetos;

namespace {

// The rows are out of order on purpose: RETENEDOR comes before DEC_Z83, and its position 2 before
// its position 1. Some values are padded or in lower case to show what the getters normalise. The
// box numbers cover four cases: 7, none, "0" and 301. Many expected values in the tests below come
// from here, so a change to a row reaches several of them.
QList<QStringList> FilasBasicas() {
    return {
        Fila({{"OBJETO", "RETENEDOR"},
              {"ORDEN", "2"},
              {"CAMPO", "NOMBRE"},
              {"DES_CAS", "Nombre"},
              {"DES_EUS", "Izena"},
              {"TIPO", "str"},
              {"NUM", "40"},
              {"CONTADOR", "202"},
              {"TAG", " c5,imp "},
              {"TIPO_EXT", " p00tx "},
              {"TIPO_SAL", "x"},
              {"MODALIDAD", " m1 "},
              {"LON_EXT", "41"},
              {"LON_SAL", "42"}}),
        Fila({{"OBJETO", "RETENEDOR"},
              {"ORDEN", "1"},
              {"CAMPO", "NIF"},
              {"DES_CAS", "NIF del retenedor"},
              {"DES_EUS", "Atxikitzailearen IFZ"},
              {"TIPO", "STR"},
              {"NUM", "9"},
              {"OBLIGATORIO", "S"},
              {"CONTADOR", "201"},
              {"PARTIDA", "7"},
              {"SUBPARTIDA", "X"}}),
        Fila({{"OBJETO", "DEC_Z83"},
              {"ORDEN", "1"},
              {"CAMPO", "TOTAL"},
              {"TIPO", "CUR"},
              {"NUM", "2"},
              {"TIPO_DATO", "importe"},
              {"DECIMALES", "2.5"},
              {"ADMITE_NEG", "s"},
              {"CONTADOR_ALTERNATIVO", "33"},
              {"PARTIDA", "0"}}),
        Fila({{"OBJETO", "DEC_Z83"},
              {"ORDEN", "2"},
              {"CAMPO", "ENERO"},
              {"TIPO", "CUR"},
              {"NUM", "2"},
              {"TIPO_DATO", "IMPORTE"},
              {"PARTIDA", "301"}}),
    };
}

} // namespace

// Follows a load from the requests made to the source up to the dictionary it leaves: objects by
// name, properties by position, and the column lists the manager asks with.
TEST(Diccionario, CargaDesdeUnOrigenDeFilasEnElOrdenDelOrigen) {
    GuionDialogosActivo g;
    OrigenFalso origen;
    origen.filas = FilasBasicas();
    clsgestorObjetos objetos;
    ASSERT_TRUE(objetos.booCargarGestorObjetos(origen));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // Two requests: the object names alone, then the 22 columns ordered by object and position.
    ASSERT_EQ(origen.peticiones.size(), 2);
    // The fake tells the two requests apart by the number of fields, so the name request must ask
    // for exactly one.
    EXPECT_EQ(origen.peticiones[0], QStringList({"OBJETO"}));
    EXPECT_EQ(origen.peticiones[1], Columnas());

    ASSERT_EQ(objetos.Objetos().Count(), 2);
    // Keys count from 1. DEC_Z83 comes first because the source gives the names in ascending
    // order, although its rows stand last in FilasBasicas.
    EXPECT_EQ(objetos.Objetos().strClave(1), "DEC_Z83");
    EXPECT_EQ(objetos.Objetos().strClave(2), "RETENEDOR");
    // The key is looked up without regard to case, while the definition keeps its name as it was
    // stored.
    const auto ret = objetos.Objetos().Item("retenedor").objComo<clsDefinicionObjeto>();
    // objComo gives a null pointer when the item is no definition, so this has to stop the test
    // before ret is used.
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->strNombre, "RETENEDOR");
    ASSERT_EQ(ret->Propiedades().Count(), 2);
    EXPECT_EQ(ret->Propiedades().strClave(1), "NIF"); // by position, not by the order of the rows
    EXPECT_EQ(ret->Propiedades().strClave(2), "NOMBRE");

    Coleccion lista;
    // An item left from before shows that the list is emptied first: a list that was only added to
    // would hold 3 items, not 2.
    lista.booAgregar(Variante("viejo"));
    objetos.ObtenerListaPropiedades("Retenedor", lista);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1).strValor(), "NIF");
    EXPECT_EQ(lista.Item(2).strValor(), "NOMBRE");
    EXPECT_EQ(objetos.Campos().Count(), 22);
    EXPECT_EQ(objetos.Campos_Origen().Item(1).strValor(), "OBJETOS");
    // The two order fields are the object and the position.
    EXPECT_EQ(objetos.Campos_Orden().Count(), 2);
}

// Compares each getter with the raw column in FilasBasicas. Names are given in either case, and
// the values show which columns are trimmed, upper-cased or turned into numbers.
TEST(Diccionario, LosGettersLeenCadaColumnaSinDistinguirMayusculas) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasBasicas());
    EXPECT_EQ(o.strTipoMemoria("retenedor", "nombre"), "STR");
    EXPECT_EQ(o.strTipoMemoria("retenedor", "nif"), "STR");
    EXPECT_EQ(o.lngNumero("RETENEDOR", "NOMBRE"), 40);
    EXPECT_EQ(o.lngContador("RETENEDOR", "NOMBRE"), 202);
    EXPECT_EQ(o.lngLongitudExterna("RETENEDOR", "NOMBRE"), 41);
    EXPECT_EQ(o.lngLongitudSalida("RETENEDOR", "NOMBRE"), 42);
    // The row holds " c5,imp ": the ends are trimmed and the whole text upper-cased, with the
    // comma kept.
    EXPECT_EQ(o.strTag("RETENEDOR", "NOMBRE"), "C5,IMP");
    EXPECT_EQ(o.strTipoExterno("RETENEDOR", "NOMBRE"), "P00TX");
    EXPECT_EQ(o.strTipoSalida("RETENEDOR", "NOMBRE"), "X");
    EXPECT_EQ(o.strModalidad("RETENEDOR", "NOMBRE"), "M1");
    EXPECT_EQ(o.lngPartida("RETENEDOR", "NIF"), 7);
    // The column holds "X" for NIF and nothing for NOMBRE.
    EXPECT_TRUE(o.booSubPartida("RETENEDOR", "NIF"));
    EXPECT_FALSE(o.booSubPartida("RETENEDOR", "NOMBRE"));
    EXPECT_EQ(o.strTipoDato("DEC_Z83", "TOTAL"), "IMPORTE");
    EXPECT_EQ(o.intDecimales("DEC_Z83", "TOTAL"), 2); // 2.5 to the even neighbour
    // ENERO gives no DECIMALES; an empty column reads as 0 and raises no box, as the check below
    // confirms.
    EXPECT_EQ(o.intDecimales("DEC_Z83", "ENERO"), 0);
    // A lower-case "s" counts as yes, an empty column as no.
    EXPECT_TRUE(o.booAdmiteNegativo("DEC_Z83", "TOTAL"));
    EXPECT_FALSE(o.booAdmiteNegativo("DEC_Z83", "ENERO"));
    EXPECT_EQ(o.lngContadorAlternativo("DEC_Z83", "TOTAL"), 33);
    EXPECT_EQ(o.lngPartida("DEC_Z83", "TOTAL"), 0);
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // Properties by position, trimmed and upper-cased; a position outside is reported.
    const auto def = o.Objetos().Item("RETENEDOR").objComo<clsDefinicionObjeto>();
    EXPECT_EQ(def->strPropiedad(1), "NIF");
    EXPECT_EQ(def->strPropiedad(2), "NOMBRE");
    // RETENEDOR has two properties, so 3 is the first position outside the range 1 to 2. It gives
    // an empty text and one box.
    EXPECT_EQ(def->strPropiedad(3), "");
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Propiedad"}));
    g->cajas.clear();

    // The language rule of the descriptions.
    const std::pair<const char*, const char*> casos[] = {
        {"E", "Atxikitzailearen IFZ"}, {" e ", "Atxikitzailearen IFZ"}, {"C", "NIF del retenedor"},
        {"EUS", "NIF del retenedor"},  {"", "NIF del retenedor"},       {"x", "NIF del retenedor"}};
    // Only "E", trimmed and in either case, picks the DES_EUS text. Anything else, even "EUS" or
    // an empty text, falls back to DES_CAS. The manager and the definition are both asked, because
    // they have to follow the same rule.
    for (const auto& [idioma, esperado] : casos) {
        EXPECT_EQ(o.strDescripcion("RETENEDOR", "NIF", U(idioma)), U(esperado)) << idioma;
        const auto d = o.Objetos().Item("RETENEDOR").objComo<clsDefinicionObjeto>();
        EXPECT_EQ(d->strDescripcion("nif", U(idioma)), U(esperado)) << idioma;
    }
}

// The index leads from a PARTIDA number to the object and property that carry it. Searching it is
// a plain question, so a miss gives false and no message.
TEST(Diccionario, ElIndiceDePartidasYSusBusquedas) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasBasicas());
    // The outputs start with text so that a call that leaves them untouched is noticed.
    QString strObjeto = "x", strPropiedad = "y";
    EXPECT_TRUE(o.booObtenerObjetoyPropiedadPorPartida(301, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto, "DEC_Z83");
    EXPECT_EQ(strPropiedad, "ENERO");
    EXPECT_TRUE(o.booExisteNumeroPartida(7));
    // Box 0 ("0" and empty) has no record; an unknown box gives empty outputs and no box.
    EXPECT_FALSE(o.booExisteNumeroPartida(0));
    // The outputs still hold DEC_Z83 and ENERO from the search for 301, so the empty texts below
    // show that a miss clears them.
    EXPECT_FALSE(o.booObtenerObjetoyPropiedadPorPartida(999, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto, "");
    EXPECT_EQ(strPropiedad, "");
    EXPECT_TRUE(g->cajas.empty());
}

// The dictionary can be replaced: the getters, the lookups by name and the box index answer
// from the new one, and nothing of the old one is reached (its definitions may be gone).
TEST(Diccionario, ElDiccionarioSePuedeSustituir) {
    GuionDialogosActivo g;
    // Declared before o, so it is destroyed after it: the definition that o takes over from here
    // keeps its first owner for the whole test.
    clsgestorObjetos origen;
    Cargar(origen, FilasBasicas());
    clsgestorObjetos o;
    // The dictionary to be replaced has one object with box 5, a number that FilasBasicas does not
    // use; finding it later would mean that the old index had survived.
    Cargar(o,
           {Fila({{"OBJETO", "VIEJO"}, {"ORDEN", "1"}, {"CAMPO", "A"}, {"TIPO", "STR"}, {"PARTIDA", "5"}})});
    // Only RETENEDOR, under a key in another case, and an item that is no definition.
    Coleccion nuevo;
    nuevo.booAgregar(origen.Objetos().Item("RETENEDOR"), "retenedor");
    // An item that is no definition is kept in the collection, hence the count of 2 below, but no
    // getter can answer from it.
    nuevo.booAgregar(Variante("no es una definición"), "RARO");
    o.EstablecerObjetos(nuevo);
    ASSERT_EQ(o.Objetos().Count(), 2);
    // Equal object values mean that the definition itself is shared with the other manager and not
    // copied.
    EXPECT_EQ(o.Objetos().Item("RETENEDOR").objValor(), origen.Objetos().Item("RETENEDOR").objValor());
    EXPECT_EQ(o.lngContador("Retenedor", "nombre"), 202);
    EXPECT_EQ(o.strTipoMemoria("RETENEDOR", "NIF"), "STR");
    Coleccion rec;
    EXPECT_TRUE(o.booCrearObjeto("RETENEDOR", rec));
    EXPECT_EQ(rec.Count(), 2);
    QString strObjeto, strPropiedad;
    // Box 7 was never loaded into o, so finding it shows that replacing the dictionary builds the
    // index anew from the definitions given. The object comes back as "RETENEDOR", the
    // definition's own name, and not as the lower-case key.
    EXPECT_TRUE(o.booObtenerObjetoyPropiedadPorPartida(7, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto + "." + strPropiedad, "RETENEDOR.NIF");
    EXPECT_FALSE(o.booExisteNumeroPartida(5)) << "the old dictionary's box is gone";
    EXPECT_FALSE(o.booExisteNumeroPartida(301)) << "DEC_Z83 is not in the new one";
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // Objects of the old dictionary and the odd item are not found: reported, empty results.
    EXPECT_EQ(o.lngContador("VIEJO", "A"), 0);
    EXPECT_EQ(o.strTipoMemoria("RARO", "A"), "");
    // DEC_Z83 exists in the manager the definition was taken from, but it was not put into the new
    // collection.
    EXPECT_EQ(o.strTipoMemoria("DEC_Z83", "TOTAL"), "");
    EXPECT_FALSE(g->cajas.empty());

    // An empty dictionary: nothing is found any more.
    g->cajas.clear();
    o.EstablecerObjetos(Coleccion());
    EXPECT_EQ(o.Objetos().Count(), 0);
    // The index is emptied along with the objects; box 7 was found before this replacement.
    EXPECT_FALSE(o.booExisteNumeroPartida(7));
    EXPECT_EQ(o.lngContador("RETENEDOR", "NOMBRE"), 0);
    EXPECT_FALSE(g->cajas.empty());
}

// Box 301 already belongs to DEC_Z83.ENERO. As DEC_Z83 sorts before RETENEDOR, OTRA is the second
// to claim it, and the load stops there with a single message.
TEST(Diccionario, UnaPartidaRepetidaHaceFallarLaCarga) {
    GuionDialogosActivo g;
    auto filas = FilasBasicas();
    // ULTIMA, at position 4, comes right after the repeated box and has no box itself. It is there
    // to show that no row is read after the failure.
    filas << Fila({{"OBJETO", "RETENEDOR"},
                   {"ORDEN", "3"},
                   {"CAMPO", "OTRA"},
                   {"TIPO", "STR"},
                   {"PARTIDA", "301"}})
          << Fila({{"OBJETO", "RETENEDOR"}, {"ORDEN", "4"}, {"CAMPO", "ULTIMA"}, {"TIPO", "STR"}});
    clsgestorObjetos o;
    OrigenFalso origen;
    origen.filas = filas;
    EXPECT_FALSE(o.booCargarGestorObjetos(origen));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, "Agregar Indice");
    EXPECT_EQ(g->cajas[0].strTexto, U("Hay dos propiedades con el mismo número de partida '301'"));
    EXPECT_EQ(g->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    // Everything read up to the second one stays, that one too, without its index record.
    const auto ret = o.Objetos().Item("RETENEDOR").objComo<clsDefinicionObjeto>();
    // The property is added to its definition before its box is indexed, so OTRA remains while
    // ULTIMA was never reached.
    EXPECT_TRUE(ret->Propiedades().booExiste("OTRA"));
    EXPECT_FALSE(ret->Propiedades().booExiste("ULTIMA"));
    QString strObjeto, strPropiedad;
    // The index keeps the first owner of the number.
    EXPECT_TRUE(o.booObtenerObjetoyPropiedadPorPartida(301, strObjeto, strPropiedad));
    EXPECT_EQ(strObjeto + "." + strPropiedad, "DEC_Z83.ENERO");
}

// Each block is a case of its own with its own dialog script, so the boxes are counted from zero
// and nothing passes from one block to the next.
TEST(Diccionario, FallosDeCargaYSegundaCarga) {
    {
        GuionDialogosActivo g;
        OrigenFalso origen;
        origen.filas = FilasBasicas();
        // First the name request fails, then, with the same manager, the row request. Both loads
        // give false without a box from the manager.
        origen.booFallarNombres = true;
        clsgestorObjetos o;
        EXPECT_FALSE(o.booCargarGestorObjetos(origen));
        EXPECT_EQ(o.Objetos().Count(), 0);
        origen.booFallarNombres = false;
        origen.booFallarFilas = true;
        EXPECT_FALSE(o.booCargarGestorObjetos(origen));
        EXPECT_TRUE(g->cajas.empty()); // the source shows its own failures
    }
    {
        // A property of an object that the name request did not give.
        GuionDialogosActivo g;
        // Drops the first name from the answer to the one-field request. The names are sorted, so
        // DEC_Z83 is lost while its rows still come in the second request.
        class OrigenIncoherente : public OrigenFalso {
        public:
            bool booRecuperarDatos(const Coleccion& c, const Coleccion& t, const Coleccion& op,
                                   const Coleccion& ord, Coleccion& d) override {
                // The base call has to come first, because it empties the collection and then
                // fills it.
                const bool r = OrigenFalso::booRecuperarDatos(c, t, op, ord, d);
                if (c.Count() == 1) d.booQuitar(1);
                return r;
            }
        } origen;
        origen.filas = FilasBasicas();
        clsgestorObjetos o;
        EXPECT_FALSE(o.booCargarGestorObjetos(origen));
        // DEC_Z83 has two rows but only one box is shown: the load ends at the first row without a
        // definition.
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, "Cargar Gestor Objetos");
    }
    {
        // A second load keeps the first dictionary.
        GuionDialogosActivo g;
        clsgestorObjetos o;
        Cargar(o, FilasBasicas());
        OrigenFalso otro;
        otro.filas = {Fila({{"OBJETO", "DEC_Z83"}, {"ORDEN", "1"}, {"CAMPO", "X"}, {"TIPO", "STR"}})};
        // DEC_Z83 already has a definition, so creating it again is refused before its rows are
        // read. The counts below stay at two objects and two properties, and X is not added.
        EXPECT_FALSE(o.booCargarGestorObjetos(otro));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, "Crear Definicion Objeto");
        EXPECT_EQ(o.Objetos().Count(), 2);
        EXPECT_EQ(o.Objetos().Item("DEC_Z83").objComo<clsDefinicionObjeto>()->Propiedades().Count(), 2);
    }
    {
        // A property named twice in one object.
        GuionDialogosActivo g;
        clsgestorObjetos o;
        OrigenFalso origen;
        // "P" and "p" are the same name to a definition. Only the first row has a description, so
        // reading "uno" afterwards proves that the second did not overwrite it.
        origen.filas = {
            Fila({{"OBJETO", "A"}, {"ORDEN", "1"}, {"CAMPO", "P"}, {"TIPO", "STR"}, {"DES_CAS", "uno"}}),
            Fila({{"OBJETO", "A"}, {"ORDEN", "2"}, {"CAMPO", "p"}, {"TIPO", "STR"}})};
        EXPECT_FALSE(o.booCargarGestorObjetos(origen));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, "Cargar Propiedad");
        EXPECT_EQ(o.strDescripcion("A", "P", "C"), "uno");
    }
    {
        // A row that is not of 22 columns is refused.
        GuionDialogosActivo g;
        clsgestorObjetos o;
        OrigenFalso origen;
        auto corta = Fila({{"OBJETO", "A"}, {"ORDEN", "1"}, {"CAMPO", "P"}, {"TIPO", "STR"}});
        // Takes off MODALIDAD, the last column, which leaves 21. The fake passes rows on as they
        // are, so the short row reaches the definition.
        corta.removeLast();
        origen.filas = {corta};
        EXPECT_FALSE(o.booCargarGestorObjetos(origen));
        // The title is the same as for a repeated property name.
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Cargar Propiedad"}));
    }
}

// With an empty dictionary every object is unknown. Each getter must then give the empty result of
// its type and report it under the titles listed, in that order and with none besides.
TEST(Diccionario, ObjetoYPropiedadQueFaltanSeInformanConSusTitulos) {
    GuionDialogosActivo g;
    OrigenFalso vacio;
    clsgestorObjetos o;
    ASSERT_TRUE(o.booCargarGestorObjetos(vacio)); // an empty table loads
    EXPECT_EQ(o.Objetos().Count(), 0);

    // The function both makes the call and judges its result, so that getters of different types
    // fit in one table.
    struct Caso {
        const char* nombre;
        std::function<bool()> vacio; // the empty result of its type
        QStringList titulos;
    };
    // The titles cannot be worked out from the getter's name. The first five getters show two
    // boxes and the others one; intDecimales and strTipoDato report under "Partida", and
    // lngContadorAlternativo shares its title with booAdmiteNegativo.
    const Caso casos[] = {
        {"strTipoMemoria", [&] { return o.strTipoMemoria("X", "P").isEmpty(); }, {"Tipo", "Tipo"}},
        {"strTipoExterno",
         [&] { return o.strTipoExterno("X", "P").isEmpty(); },
         {"Tipo externo", "Tipo externo"}},
        {"strTipoSalida",
         [&] { return o.strTipoSalida("X", "P").isEmpty(); },
         {"Tipo salida", "Tipo salida"}},
        {"strModalidad", [&] { return o.strModalidad("X", "P").isEmpty(); }, {"Modalidad", "Modalidad"}},
        {"intDecimales", [&] { return o.intDecimales("X", "P") == 0; }, {"Partida", "Partida"}},
        {"strTag", [&] { return o.strTag("X", "P").isEmpty(); }, {"TAG"}},
        {"booSubPartida", [&] { return !o.booSubPartida("X", "P"); }, {"SubPartida"}},
        {"lngContador", [&] { return o.lngContador("X", "P") == 0; }, {"Contador"}},
        {"lngPartida", [&] { return o.lngPartida("X", "P") == 0; }, {"Partida"}},
        {"strTipoDato", [&] { return o.strTipoDato("X", "P").isEmpty(); }, {"Partida"}},
        {"lngNumero", [&] { return o.lngNumero("X", "P") == 0; }, {"Numero"}},
        {"lngLongitudExterna", [&] { return o.lngLongitudExterna("X", "P") == 0; }, {"Longitud externa"}},
        {"lngLongitudSalida", [&] { return o.lngLongitudSalida("X", "P") == 0; }, {"Longitud salida"}},
        {"strDescripcion",
         [&] { return o.strDescripcion("X", "P", "C").isEmpty(); },
         {U("Obtener Descripción")}},
        {"booAdmiteNegativo", [&] { return !o.booAdmiteNegativo("X", "P"); }, {"Comprobar Admite Negativos"}},
        {"lngContadorAlternativo",
         [&] { return o.lngContadorAlternativo("X", "P") == 0; },
         {"Comprobar Admite Negativos"}},
        {"ObtenerListaPropiedades",
         [&] {
             Coleccion l;
             // For an unknown object the list keeps what it had, whereas for a known one it is
             // emptied and filled anew.
             l.booAgregar(Variante("queda"));
             o.ObtenerListaPropiedades("X", l);
             return l.Count() == 1;
         },
         {"Obtener Lista Propiedades"}},
    };
    for (const auto& c : casos) {
        // The whole list of titles is compared, so boxes from the previous case have to go first.
        g->cajas.clear();
        // This call raises the boxes that the next line compares, so the two cannot change places.
        EXPECT_TRUE(c.vacio()) << c.nombre;
        EXPECT_EQ(Titulos(g.guion()), c.titulos) << c.nombre;
    }
}

// Here the object exists and only the property is missing. The message then comes from the
// definition, one box per call, and its title can differ from the one for a missing object:
// lngNumero reports "Longitud del campo" here and "Numero" there.
TEST(Diccionario, UnaPropiedadQueFaltaLaInformaLaDefinicion) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasBasicas());
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[&] { EXPECT_EQ(o.strTipoMemoria("RETENEDOR", "NADA"), ""); }, "Tipo Memoria"},
        {[&] { EXPECT_EQ(o.strTipoDato("RETENEDOR", "NADA"), ""); }, "Tipo Dato"},
        {[&] { EXPECT_EQ(o.lngNumero("RETENEDOR", "NADA"), 0); }, "Longitud del campo"},
        {[&] { EXPECT_EQ(o.lngContador("RETENEDOR", "NADA"), 0); }, "Contador"},
        {[&] { EXPECT_EQ(o.lngContadorAlternativo("RETENEDOR", "NADA"), 0); }, "Contador"},
        {[&] { EXPECT_EQ(o.lngPartida("RETENEDOR", "NADA"), 0); }, "Partida"},
        {[&] { EXPECT_EQ(o.intDecimales("RETENEDOR", "NADA"), 0); }, "Decimales"},
        {[&] { EXPECT_FALSE(o.booAdmiteNegativo("RETENEDOR", "NADA")); }, "Admite Negativo"},
        {[&] { EXPECT_EQ(o.strDescripcion("RETENEDOR", "NADA", "E"), ""); }, "Descripcion"},
        {[&] { EXPECT_EQ(o.strTag("RETENEDOR", "NADA"), ""); }, "Tag"},
    };
    // The calls check their own results; the loop adds the check of the title.
    for (const auto& [llamada, titulo] : casos) {
        g->cajas.clear();
        llamada();
        EXPECT_EQ(Titulos(g.guion()), QStringList({titulo}));
    }
}

// Numbers that cannot be read do not make the load fail. The getter gives 0 and, depending on the
// column, reports it or stays silent.
TEST(Diccionario, UnValorQueNoSeLeyoSeInformaEnCadaLlamada) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    // P has an empty NUM, an unreadable CONTADOR and unreadable DECIMALES, and Q an unreadable
    // PARTIDA. P's PARTIDA is empty, which counts as having no box.
    Cargar(o, {Fila({{"OBJETO", "A"},
                     {"ORDEN", "1"},
                     {"CAMPO", "P"},
                     {"TIPO", "STR"},
                     {"NUM", ""},
                     {"CONTADOR", "x1"},
                     {"PARTIDA", ""},
                     {"DECIMALES", "abc"}}),
               Fila({{"OBJETO", "A"}, {"ORDEN", "2"}, {"CAMPO", "Q"}, {"TIPO", "STR"}, {"PARTIDA", "12b"}})});
    // A bad box number is reported by the loader's question too.
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Partida"}));
    // Two rounds with the same expected titles show that the message comes with each call and not
    // just the first time.
    for (int i = 0; i < 2; ++i) {
        g->cajas.clear();
        EXPECT_EQ(o.lngNumero("A", "P"), 0);
        EXPECT_EQ(o.lngContador("A", "P"), 0);
        EXPECT_EQ(o.lngPartida("A", "Q"), 0);
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Longitud del campo", "Contador", "Partida"}));
    }
    // An empty box number and an unreadable number of decimals are 0 without a message.
    g->cajas.clear();
    EXPECT_EQ(o.lngPartida("A", "P"), 0);
    EXPECT_EQ(o.intDecimales("A", "P"), 0);
    EXPECT_TRUE(g->cajas.empty());
}

// Loads through the real storage object from a database made with the system's own schema script,
// to check what the fake source cannot: the sorting, the trimming and the conversions on the way
// from the table.
TEST(Diccionario, CargaDesdeUnaBaseDeDatosPorElObjetoDeAlmacenamiento) {
    GuionDialogosActivo g;
    QTemporaryDir dir;
    const QString bd = dir.filePath("DEF.MDB");
    QFile esquema(CarpetaDatos() + "/PAZ83R05/000_esquema.sql");
    ASSERT_TRUE(esquema.open(QIODevice::ReadOnly));
    // The rows are added after the schema in a single script. Their positions are written as 2,
    // 10, 1, one name is in lower case and one description is padded, and each of these has a
    // check below.
    Sqlite3(bd, QString::fromUtf8(esquema.readAll()) + R"(
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, NUM, CONTADOR, PARTIDA, TIPO_DATO, VAL_DEF,
                     LON_EXT, LON_SAL, CONTADOR_ALTERNATIVO)
VALUES ('RETENEDOR', 2, 'NOMBRE', ' Nombre ', 'Izena', 'STR', 40, 202, NULL, 'TEXTO', NULL, 0, 0, 0),
       ('RETENEDOR', 10, 'NUMERO', 'Número', 'Zenbakia', 'LNG', 5, 205, NULL, 'ENTERO', '12', 0, 0, 0),
       ('RETENEDOR', 1, 'NIF', 'NIF', 'IFZ', 'STR', 9, 201, 5, 'TEXTO', NULL, 0, 0, 0),
       ('dec_z83', 1, 'TOTAL', 'Total', 'Guztira', 'CUR', 2, 313, 999, 'IMPORTE', '1.5', 0, 0, 0);
)");
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ASSERT_TRUE(almac.booConectar(bd, false, true));
    ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
    clsgestorObjetos o;
    ASSERT_TRUE(o.booCargarGestorObjetos(origen));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    // The key keeps the lower case of the table. It still comes before RETENEDOR because the order
    // disregards case; by character code "d" would come after "R".
    EXPECT_EQ(o.Objetos().strClave(1), "dec_z83");
    EXPECT_EQ(o.Objetos().strClave(2), "RETENEDOR");
    Coleccion lista;
    // Sorted as text, the positions would run 1, 10, 2 and put NUMERO before NOMBRE.
    o.ObtenerListaPropiedades("RETENEDOR", lista); // ORDEN as a number: 1, 2, 10
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Item(1).strValor() + lista.Item(2).strValor() + lista.Item(3).strValor(),
              "NIFNOMBRENUMERO");
    EXPECT_EQ(o.strDescripcion("RETENEDOR", "NOMBRE", "C"), "Nombre"); // trimmed by the row set
    EXPECT_EQ(o.lngContador("RETENEDOR", "NUMERO"), 205);
    // VAL_DEF is the text '12' in the table; the memory type LNG makes it a whole number.
    EXPECT_EQ(o.varValorDefecto("RETENEDOR", "NUMERO"), Variante(int32_t{12}));
    // The default '1.5' is rounded to the property's 0 decimals, which gives 2, or 20000
    // ten-thousandths. The object is asked for in upper case although it is stored in lower case.
    EXPECT_EQ(o.varValorDefecto("DEC_Z83", "TOTAL"),
              Variante(Plataforma::Moneda::DesdeDiezmilesimas(20000))); // 0 decimals
    QString strObjeto, strPropiedad;
    EXPECT_TRUE(o.booObtenerObjetoyPropiedadPorPartida(999, strObjeto, strPropiedad));
    // The index gives back the object's name as stored, not in upper case.
    EXPECT_EQ(strObjeto + "." + strPropiedad, "dec_z83.TOTAL");
    almac.CerrarBD();
}

// Rows set again replace the definition whole: what its getters, its mandatory properties and its
// file texts answer is the new rows' alone.
TEST(Diccionario, LasFilasEstablecidasDeNuevoSustituyenLaDefinicion) {
    GuionDialogosActivo g;
    // Turns rows of text into the shape a source delivers: a collection of rows, each of them a
    // collection of values in column order.
    const auto Filas = [](const QList<QStringList>& filas) {
        Coleccion c;
        for (const QStringList& f : filas) {
            auto fila = Coleccion::Nueva();
            for (const QString& v : f)
                fila->booAgregar(Variante(v));
            c.booAgregar(Variante(fila));
        }
        return c;
    };
    // The definition is used on its own, without a manager, so the test gives it its name by hand.
    clsDefinicionObjeto d;
    d.strNombre = "O";
    ASSERT_TRUE(d.booEstablecerPropiedades(Filas(
        {Fila({{"OBJETO", "O"}, {"CAMPO", "A"}, {"TIPO", "STR"}, {"OBLIGATORIO", "S"}, {"CONTADOR", "5"}}),
         Fila({{"OBJETO", "O"}, {"CAMPO", "B"}, {"TIPO", "STR"}, {"CONTADOR", "6"}})})));
    EXPECT_EQ(d.PropiedadesObligatorias(), QStringList{"A"});
    Coleccion rec;
    // The record is filled by hand and stays the same for both sets of rows, so any difference in
    // the file texts comes from the definition.
    rec.booAgregar(Variante("a"), "A");
    rec.booAgregar(Variante("b"), "B");
    Coleccion mac;
    ASSERT_TRUE(d.booObtenerMAC_FIC(rec, mac, false));
    // A and B go out under their numbers 5 and 6.
    EXPECT_EQ(mac.Count(), 2);

    // The new rows leave A out, make B mandatory and change its number from 6 to 9, so anything
    // kept from the first set would show in one of the checks below.
    ASSERT_TRUE(d.booEstablecerPropiedades(Filas({Fila(
        {{"OBJETO", "O"}, {"CAMPO", "B"}, {"TIPO", "STR"}, {"OBLIGATORIO", "S"}, {"CONTADOR", "9"}})})));
    EXPECT_EQ(d.PropiedadesObligatorias(), QStringList{"B"});
    EXPECT_EQ(d.lngNumeroPropiedades(), 1);
    // Emptied so that the count below comes from the second call alone.
    mac.Vaciar();
    ASSERT_TRUE(d.booObtenerMAC_FIC(rec, mac, false));
    // The record still holds a value for A, but the definition no longer has that property and
    // writes nothing for it.
    EXPECT_EQ(mac.Count(), 1);
    // B's value now goes out under its new number, 9.
    EXPECT_EQ(mac.Item("K_9").strValor(), "b");
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}
