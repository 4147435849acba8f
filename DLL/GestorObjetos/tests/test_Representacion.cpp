// Rendering of values as print (screen), file and box texts, and their gathering.
#include "ApoyoObjetos.h"
#include "FuncConversionYColeccionesObj.h"

using namespace ApoyoObjetos;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using ZJ05_GESOBJ::clsDefinicionObjeto;
using ZJ05_GESOBJ::clsgestorObjetos;
namespace Conv = ZJ05_GESOBJ::FuncConversionYColecciones;

namespace {

// Amounts are written as a count of ten-thousandths, so the four decimals of a Moneda are given
// exactly, without floating point: M(12345000) is 1234.50 and M(40) is 0.004.
Moneda M(int64_t diezmilesimas) {
    return Moneda::DesdeDiezmilesimas(diezmilesimas);
}

// One property "P" of the data type, memory type and NUM / DECIMALES given.
struct Definicion {
    clsgestorObjetos o;
    // Taken from o once the row is loaded. Textos asks this definition directly, so the texts do
    // not pass through the manager's own gathering calls.
    std::shared_ptr<clsDefinicionObjeto> d;
    // The defaults describe an amount in memory with NUM 0 and no decimals. NUM matters to CODIGO,
    // which pads its print text to that width, and DECIMALES to REAL and PORCENTAJE.
    Definicion(const char* tipoDato, const char* tipo = "CUR", const char* num = "0",
               const char* decimales = "") {
        Cargar(o, {Fila({{"OBJETO", "O"},
                         {"ORDEN", "1"},
                         {"CAMPO", "P"},
                         {"TIPO", tipo},
                         {"TIPO_DATO", tipoDato},
                         {"NUM", num},
                         {"DECIMALES", decimales}})});
        d = o.Objetos().Item("O").objComo<clsDefinicionObjeto>();
    }
    // Print (language "C" and "E"), file and box (with and without the date of rent) texts.
    QStringList Textos(const Variante& v) const {
        // The value is stored as "P", but the Basque print text is asked for as "p", so each call
        // also checks that the lookup ignores case. The braced list is evaluated from left to
        // right, which fixes both the indexes used by the tests (0 print, 1 file, 2 box, 3 print
        // in "E", 4 box without dates) and the order in which message boxes appear.
        Coleccion rec;
        rec.booAgregar(v, "P");
        return {d->strValorPAN("P", rec, "C"), d->strValorFIC("P", rec),
                d->strValorTablaPartidas("P", rec, true), d->strValorPAN("p", rec, "E"),
                d->strValorTablaPartidas("P", rec, false)};
    }
};

struct Caso {
    const char* tipoDato;
    const char* decimales;
    Variante valor;
    // Compared with the first three texts of Textos. The other two are checked against these, not
    // against values of their own.
    QStringList esperado; // print, file, box
};

} // namespace

// Exact zero and nearly zero are kept apart because the empty text depends on the stored value,
// not on the rounded one. An IMPORTE of 0 prints as "", while 0.004 rounds to zero and still
// prints "0,00". TEXTO shows the zero as "0", and LOGICO takes any of the non-zero amounts here as
// true.
TEST(Representacion, CadaTipoDeDatoEnCadaCapaACeroYCasiCero) {
    // The values sit on both sides of rounding to cents: 0.004 falls to 0.00, while -0.005 is
    // exactly half a cent and goes away from zero to -0.01.
    const Variante cero{Moneda()}, casiCero{M(40)}, mediaCentesima{M(-50)};
    // Box texts carry no decimal point. IMPORTE keeps its leading zeros (0.05 gives "005"), while
    // REAL gives the amount scaled by its decimals as a whole number: 12.3456 with 5 decimals is
    // "1234560", although print and file stop at the four decimals that exist. CODIGO pads only
    // the print text: with NUM 3, 7 gives "007", -7 gives "-007" because the sign is outside the
    // width, and 12345 is longer and is not cut.
    const Caso casos[] = {
        {"IMPORTE", "", cero, {"", "0", ""}},
        {"IMPORTE", "", casiCero, {"0,00", "0.00", "000"}},
        {"IMPORTE", "", mediaCentesima, {"-0,01", "-0.01", "-001"}},
        {"IMPORTE", "", Variante(M(500)), {"0,05", "0.05", "005"}},
        {"IMPORTE", "", Variante(M(12345000)), {"1.234,50", "1234.50", "123450"}},
        {"IMPORTE", "", Variante(M(-12345000)), {"-1.234,50", "-1234.50", "-123450"}},
        {"IMPORTE", "", Variante(int32_t{7}), {"7,00", "7.00", "700"}},
        {"ENTERO_EDIT", "", cero, {"", "0", ""}},
        {"ENTERO_EDIT", "", casiCero, {"0", "0", "0"}},
        {"ENTERO_EDIT", "", mediaCentesima, {"0", "0", "0"}},
        {"ENTERO_EDIT", "", Variante(M(12345670000)), {"1.234.567", "1234567", "1234567"}},
        {"ENTERO_EDIT", "", Variante(M(12345000)), {"1.235", "1235", "1235"}},
        {"REAL", "2", cero, {"", "0", ""}},
        {"REAL", "2", casiCero, {"0,00", "0.00", "0"}},
        {"REAL", "2", mediaCentesima, {"-0,01", "-0.01", "-1"}},
        {"REAL", "2", Variante(M(123450)), {"12,35", "12.35", "1235"}},
        {"REAL", "3", Variante(M(123456)), {"12,346", "12.346", "12346"}},
        {"REAL", "5", Variante(M(123456)), {"12,3456", "12.3456", "1234560"}},
        {"PORCENTAJE", "2", cero, {"", "0", ""}},
        {"PORCENTAJE", "2", casiCero, {"0,00", "0.00", "0"}},
        {"PORCENTAJE", "2", mediaCentesima, {"-0,01", "-0.01", "-1"}},
        {"PORCENTAJE", "1", Variante(M(125000)), {"12,5", "12.5", "125"}},
        {"TEXTO", "", cero, {"0", "0", "0"}},
        {"TEXTO", "", casiCero, {"0,004", "0,004", "0,004"}},
        {"TEXTO", "", mediaCentesima, {"-0,005", "-0,005", "-0,005"}},
        {"TEXTO", "", Variante("  ab  c "), {"ab  c", "ab  c", "ab  c"}},
        {"EPIGRAFE", "", cero, {"0", "0", ""}},
        {"EPIGRAFE", "", casiCero, {"0,004", "0,004", ""}},
        {"EPIGRAFE", "", mediaCentesima, {"-0,005", "-0,005", ""}},
        {"MARCA", "", cero, {"0", "0", ""}},
        {"MARCA", "", casiCero, {"0,004", "0,004", ""}},
        {"MARCA", "", mediaCentesima, {"-0,005", "-0,005", ""}},
        {"MARCA", "", Variante(" x "), {"x", "x", ""}},
        {"LOGICO", "", cero, {"", "", ""}},
        {"LOGICO", "", casiCero, {"X", "X", "1"}},
        {"LOGICO", "", mediaCentesima, {"X", "X", "1"}},
        {"LOGICO", "", Variante(true), {"X", "X", "1"}},
        {"LOGICO", "", Variante(false), {"", "", ""}},
        {"CODIGO", "", cero, {"000", "0", ""}},
        {"CODIGO", "", casiCero, {"000", "0,004", "0,004"}},
        {"CODIGO", "", mediaCentesima, {"000", "-0,005", "-0,005"}},
        {"CODIGO", "", Variante(int32_t{7}), {"007", "7", "7"}},
        {"CODIGO", "", Variante(int32_t{0}), {"000", "0", ""}},
        {"CODIGO", "", Variante(int32_t{-7}), {"-007", "-7", "-7"}},
        {"CODIGO", "", Variante(int32_t{12345}), {"12345", "12345", "12345"}},
        {"CODIGO", "", Variante(" 7 "), {"007", "7", "7"}},
        {"CODIGO", "", Variante(""), {"", "0", ""}},
        {"ENTERO", "", cero, {"", "0", ""}},
        {"ENTERO", "", casiCero, {"0,004", "0,004", "0,004"}},
        {"ENTERO", "", mediaCentesima, {"-0,005", "-0,005", "-0,005"}},
        {"ENTERO", "", Variante(int32_t{0}), {"", "0", ""}},
        {"ENTERO", "", Variante(int32_t{12}), {"12", "12", "12"}},
        {"ENTERO", "", Variante(" 0 "), {"", "0", ""}},
        {"ENTERO", "", Variante(""), {"", "0", ""}},
        {"FECHA", "", cero, {"", "", ""}},
        {"FECHA", "", casiCero, {"", "", ""}},
        {"FECHA", "", mediaCentesima, {"", "", ""}},
    };
    for (const auto& c : casos) {
        // A new script for each case, so the boxes counted at the end of the loop belong to this
        // case alone.
        GuionDialogosActivo g;
        // NUM is "3" for every row, though only the CODIGO expectations show its effect.
        Definicion def(c.tipoDato, "CUR", "3", c.decimales);
        const QStringList t = def.Textos(c.valor);
        // The plain text of the value serves only to tell in a failure message which row of the
        // table it was.
        QString plano;
        Conv::booTextoPlano(c.valor, plano);
        const std::string traza = std::string(c.tipoDato) + " " + plano.toStdString();
        EXPECT_EQ(t.mid(0, 3), c.esperado) << traza;
        EXPECT_EQ(t[3], t[0]) << traza; // the language only changes dates
        // EPIGRAFE and MARCA have no box text. Textos asks for the box text twice, so each of
        // these cases leaves two messages, and the other types must leave none.
        const bool booSinCaja = QString(c.tipoDato) == "EPIGRAFE" || QString(c.tipoDato) == "MARCA";
        if (!booSinCaja) {
            EXPECT_EQ(t[4], t[2]) << traza;
        }
        EXPECT_EQ(g->cajas.size(), booSinCaja ? 2u : 0u)
            << traza << Cajas(g.guion()).join("\n").toStdString();
    }
}

// Dates come as text and each rendering reads them its own way. Print and file need a real date
// and accept separators, while the box takes exactly eight characters and only reorders them. The
// last text is empty throughout because dates are left out of the box when its flag is false.
TEST(Representacion, FechasEnLosDosIdiomas) {
    GuionDialogosActivo g;
    Definicion def("FECHA", "STR", "10");
    EXPECT_EQ(def.Textos(Variante("25122005")),
              QStringList({"25-12-2005", "20051225", "20051225", "2005-12-25", ""}));
    EXPECT_EQ(def.Textos(Variante("25-12-2005")),
              QStringList({"25-12-2005", "20051225", "", "2005-12-25", ""})); // the box wants 8 characters
    // A short date is completed for print and file: day and month get two digits and the year 05
    // becomes 2005. With six characters it is not the eight that the box needs.
    EXPECT_EQ(def.Textos(Variante("1/2/05")), QStringList({"01-02-2005", "20050201", "", "2005-02-01", ""}));
    EXPECT_EQ(def.Textos(Variante("2512200")), QStringList({"", "", "", "", ""}));
    // 31 February is no date, so print and file are empty, but the box moves the characters
    // without looking at the calendar and gives "20050231".
    EXPECT_EQ(def.Textos(Variante("31022005")), QStringList({"", "", "20050231", "", ""}));
    EXPECT_EQ(def.Textos(Variante("no es fecha")), QStringList({"", "", "", "", ""}));
    // Only "E" itself gives the Basque form.
    Coleccion rec;
    rec.booAgregar(Variante("25122005"), "P");
    EXPECT_EQ(def.d->strValorPAN("P", rec, "e"), "25-12-2005");
    EXPECT_EQ(def.d->strValorPAN("P", rec, " E"), "25-12-2005");
    // A date that cannot be read is rendered as empty without any message, unlike the unreadable
    // amounts and logical values of the next test.
    EXPECT_TRUE(g->cajas.empty());
}

TEST(Representacion, ValoresIlegiblesYTiposDesconocidos) {
    {
        // Each block opens its own script, so its counts and titles start from nothing.
        GuionDialogosActivo g;
        Definicion def("IMPORTE", "STR");
        EXPECT_EQ(def.Textos(Variante("12.5")), QStringList({"12,50", "12.50", "1250", "12,50", "1250"}));
        EXPECT_TRUE(g->cajas.empty());
        // An unreadable amount gives "0" in the file and an empty text elsewhere. Each of the five
        // calls reports it, and the titles follow the order of the calls in Textos.
        EXPECT_EQ(def.Textos(Variante("doce")), QStringList({"", "0", "", "", ""}));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor PAN", "Valor FIC", "Valor Tabla Partidas",
                                                   "Valor PAN", "Valor Tabla Partidas"}));
    }
    {
        GuionDialogosActivo g;
        Definicion def("LOGICO", "STR");
        EXPECT_EQ(def.Textos(Variante("quizá")), QStringList({"", "", "", "", ""}));
        EXPECT_EQ(g->cajas.size(), 5u);
    }
    {
        GuionDialogosActivo g;
        Definicion def("ENTERO", "STR");
        // The file writes the text of an ENTERO as it stands and says nothing. Print and box need
        // a number, so they give an empty text and one message per call.
        EXPECT_EQ(def.Textos(Variante("ABC")), QStringList({"", "ABC", "", "", ""}));
        EXPECT_EQ(Titulos(g.guion()),
                  QStringList({"Valor PAN", "Valor Tabla Partidas", "Valor PAN", "Valor Tabla Partidas"}));
    }
    {
        GuionDialogosActivo g;
        Definicion def("CODIGO", "STR", "3");
        // A CODIGO that is not a number is accepted by print, which leaves it unpadded, and by the
        // file. Only the two box calls refuse it.
        EXPECT_EQ(def.Textos(Variante("ABC")), QStringList({"ABC", "ABC", "", "ABC", ""}));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor Tabla Partidas", "Valor Tabla Partidas"}));
        // NUM 0: the plain text.
        Definicion sinNum("CODIGO", "LNG", "0");
        // Drops the two messages of the "ABC" case, which share this script, so that the check
        // below sees only those of sinNum.
        g->cajas.clear();
        EXPECT_EQ(sinNum.Textos(Variante(int32_t{7}))[0], "7");
        EXPECT_TRUE(g->cajas.empty());
    }
    {
        GuionDialogosActivo g;
        Definicion def("OTRA_COSA", "STR");
        EXPECT_EQ(def.Textos(Variante("x")), QStringList({"", "", "", "", ""}));
        // Must stop the test when the count is wrong, since the lines below index into the list.
        ASSERT_EQ(g->cajas.size(), 5u);
        EXPECT_EQ(g->cajas[0].strTitulo, "Valor PAN");
        EXPECT_EQ(g->cajas[0].strTexto,
                  "La propiedad 'P' del objeto 'O' tiene un tipo desconocido 'OTRA_COSA'");
        EXPECT_EQ(g->cajas[1].strTitulo, "Valor FIC");
    }
    {
        GuionDialogosActivo g;
        Definicion def("TEXTO", "STR");
        Coleccion rec;
        // The record is empty, so the property exists in the definition but has no value. The
        // result is an empty text and a message, not the "0" of an unreadable amount.
        EXPECT_EQ(def.d->strValorFIC("P", rec), "");
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor FIC"}));
    }
}

namespace {

// Object R mixes properties with a counter, with an alternative counter and with a box number, so
// each gathering picks a different subset: counters 5 to 8, alternatives 60 and 70, boxes 10 to
// 15. Object S has a single property whose counter 6 is also that of NOMBRE, to provoke a repeated
// key. MACEsperada names the properties of R that have a counter, so a new one here must be added
// there too.
QList<QStringList> FilasMAC() {
    return {
        Fila({{"OBJETO", "R"}, {"ORDEN", "1"}, {"CAMPO", "NIF"}, {"TIPO", "STR"}, {"CONTADOR", "5"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "2"},
              {"CAMPO", "NOMBRE"},
              {"TIPO", "STR"},
              {"CONTADOR", "6"},
              {"CONTADOR_ALTERNATIVO", "60"},
              {"PARTIDA", "10"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "3"},
              {"CAMPO", "IMPORTE"},
              {"TIPO", "CUR"},
              {"TIPO_DATO", "IMPORTE"},
              {"CONTADOR", "7"},
              {"CONTADOR_ALTERNATIVO", "70"},
              {"PARTIDA", "11"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "4"},
              {"CAMPO", "FECHA"},
              {"TIPO", "STR"},
              {"TIPO_DATO", "FECHA"},
              {"PARTIDA", "12"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "5"},
              {"CAMPO", "EPI"},
              {"TIPO", "STR"},
              {"TIPO_DATO", "EPIGRAFE"},
              {"PARTIDA", "13"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "6"},
              {"CAMPO", "CERO"},
              {"TIPO", "CUR"},
              {"TIPO_DATO", "IMPORTE"},
              {"CONTADOR", "8"},
              {"PARTIDA", "14"}}),
        Fila({{"OBJETO", "R"},
              {"ORDEN", "7"},
              {"CAMPO", "MARCA"},
              {"TIPO", "BOO"},
              {"TIPO_DATO", "LOGICO"},
              {"PARTIDA", "15"}}),
        Fila({{"OBJETO", "S"}, {"ORDEN", "1"}, {"CAMPO", "OTRO"}, {"TIPO", "STR"}, {"CONTADOR", "6"}}),
    };
}

// Flattens a collection to "key=text" in its own order, so comparing two results checks order as
// well as content. An item that is itself a collection is a record of the box table and is shown
// as "key=PARTIDA:VALOR", for example "K_11=11:123450".
QStringList Contenido(const Coleccion& c) {
    QStringList r;
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (const auto sub = it->colValor())
            r << it.strClave() + "=" + sub->Item("PARTIDA").strCStr() + ":" + sub->Item("VALOR").strCStr();
        else
            r << it.strClave() + "=" + it->strCStr();
    }
    return r;
}

} // namespace

TEST(Representacion, ColeccionesMACPorContadorYContadorAlternativo) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasMAC());
    // CERO is never assigned, so it keeps the value it got when the object was created. It shows
    // how a zero is gathered: "K_8=0" in the file and "K_8=" in print.
    Coleccion rec;
    o.booCrearObjeto("R", rec);
    // The leading space must be gone from the gathered text.
    o.AsignarValor("R", "NIF", Variante(" 12345678Z"), rec);
    o.AsignarValor("R", "NOMBRE", Variante(U("IBAÑEZ")), rec);
    o.AsignarValor("R", "IMPORTE", Variante(M(12345000)), rec);
    o.AsignarValor("R", "FECHA", Variante("25122005"), rec);
    o.AsignarValor("R", "MARCA", Variante(true), rec);

    Coleccion mac;
    // Gathering appends to the collection it is given, so this item must stay, and stay first.
    mac.booAgregar(Variante("previo"), "K_1");
    // The object is named in lower case here to check that its lookup ignores case too.
    EXPECT_TRUE(o.booObtenerMAC_FIC(rec, "r", mac, false));
    EXPECT_EQ(Contenido(mac),
              QStringList({"K_1=previo", "K_5=12345678Z", U("K_6=IBAÑEZ"), "K_7=1234.50", "K_8=0"}));
    Coleccion imp;
    EXPECT_TRUE(o.booObtenerMAC_IMP(rec, "R", imp, false, "C"));
    EXPECT_EQ(Contenido(imp), QStringList({"K_5=12345678Z", U("K_6=IBAÑEZ"), "K_7=1.234,50", "K_8="}));
    Coleccion alt;
    // With the last argument true the keys come from CONTADOR_ALTERNATIVO, and a property without
    // one is left out, not gathered under its ordinary counter.
    EXPECT_TRUE(o.booObtenerMAC_FIC(rec, "R", alt, true));
    EXPECT_EQ(Contenido(alt), QStringList({U("K_60=IBAÑEZ"), "K_70=1234.50"})); // K_5 has no alternative
    EXPECT_TRUE(g->cajas.empty());

    // Gathering a second object into the same collection: a counter used already fails, the rest goes on.
    Coleccion otro;
    o.booCrearObjeto("S", otro);
    // S brings K_6, which R already used. The call returns false and the check on K_6 below shows
    // that the first text is kept.
    EXPECT_FALSE(o.booObtenerMAC_FIC(otro, "S", mac, false));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Obtener MAC FIC"}));
    EXPECT_EQ(mac.Item("K_6").strValor(), U("IBAÑEZ"));
    g->cajas.clear();
    EXPECT_FALSE(o.booObtenerMAC_IMP(otro, "S", imp, false, "C"));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Obtener MAC"}));

    // A missing object.
    g->cajas.clear();
    // A missing object is reported by the manager under other titles than a repeated key: "Obtener
    // MAC_FIC" here against "Obtener MAC FIC" above.
    EXPECT_FALSE(o.booObtenerMAC_FIC(rec, "NADA", mac, false));
    EXPECT_FALSE(o.booObtenerMAC_IMP(rec, "NADA", mac, false, "C"));
    EXPECT_FALSE(o.booObtenerTablaPartidas(rec, "NADA", mac, false));
    EXPECT_EQ(Titulos(g.guion()),
              QStringList({"Obtener MAC_FIC", "Obtener MAC_IMP", "Obtener Tabla de Partidas"}));
}

namespace {

// What booObtenerMAC_FIC must give, worked out value by value by name: each property with a
// counter, in the definition's order, under its counter's key.
QStringList MACEsperada(const clsDefinicionObjeto& d, const Coleccion& rec) {
    QStringList r;
    for (const char* c : {"NIF", "NOMBRE", "IMPORTE", "CERO"})
        r << "K_" + QString::number(d.lngContador(c)) + "=" + d.strValorFIC(c, rec);
    return r;
}

} // namespace

// The texts of a file's lines come from records made alike, whose items are found where the
// last record had them; records of other layouts (items moved by a write, made by hand in
// another order, keys in another case, an item missing) give the texts their names give.
TEST(Representacion, LosTextosDeFicheroDeRegistrosDeDistintaForma) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasMAC());
    const auto d = o.Objetos().Item("R").objComo<clsDefinicionObjeto>();
    ASSERT_TRUE(d);
    // Makes a record as the program does, from the definition and then by assignment, so all
    // properties are present even when no value is given.
    const auto Hecho = [&](std::initializer_list<std::pair<const char*, Variante>> valores) {
        Coleccion rec;
        o.booCrearObjeto("R", rec);
        for (const auto& [c, v] : valores)
            o.AsignarValor("R", c, v, rec);
        return rec;
    };
    // Makes a record without the definition: items stay in the order and letter case given, with
    // extra or absent properties.
    const auto AMano = [](std::initializer_list<std::pair<const char*, Variante>> valores) {
        Coleccion rec;
        for (const auto& [c, v] : valores)
            rec.booAgregar(v, c);
        return rec;
    };
    // The order of the records matters, because positions found in one are tried on the next.
    // Regular records are therefore mixed with hand-made ones: one has CERO first, keys in other
    // case and an item "OTRA" that is no property, and another has no NIF.
    const std::vector<Coleccion> registros = {
        Hecho({}),
        Hecho({{"NIF", Variante("11111111H")}, {"IMPORTE", Variante(M(10000))}}),
        Hecho(
            {{"IMPORTE", Variante(M(-25000))}, {"NIF", Variante("22222222J")}, {"NOMBRE", Variante("ANA")}}),
        Hecho({{"NIF", Variante("33333333P")}, {"IMPORTE", Variante(M(70000))}}),
        AMano({{"CERO", Variante(M(5))},
               {"nombre", Variante(U("IBAÑEZ"))},
               {"OTRA", Variante("X")},
               {"Importe", Variante(M(12345))},
               {"nif", Variante(" 44444444A ")}}),
        Hecho({{"NOMBRE", Variante("LUIS")}}),
        AMano({{"NOMBRE", Variante("SIN NIF")}, {"IMPORTE", Variante(M(1))}, {"CERO", Variante(Moneda())}}),
        Hecho({{"NIF", Variante("55555555K")}}),
    };
    for (size_t i = 0; i < registros.size(); ++i) {
        g->cajas.clear();
        // The reference goes first and its boxes are copied and cleared, so that those of the
        // gathering can be compared with them on their own.
        const QStringList esperada = MACEsperada(*d, registros[i]);
        const QStringList cajasEsperadas = Cajas(g.guion());
        g->cajas.clear();
        Coleccion mac;
        // A missing value does not make the gathering fail: it returns true, with an empty text
        // under the key and a message.
        EXPECT_EQ(d->booObtenerMAC_FIC(registros[i], mac, false), true) << i;
        EXPECT_EQ(Contenido(mac), esperada) << i;
        EXPECT_EQ(Cajas(g.guion()), cajasEsperadas) << i;
        EXPECT_EQ(cajasEsperadas.isEmpty(), registros[i].booExiste("NIF")) << i; // a missing value is said
    }
}

// Texts written over those of an earlier record in place are those a new collection gets, with
// the same boxes; items that are not the record's keys, or not as many, are refused.
TEST(Representacion, LosTextosDeFicheroSeEscribenEnSuSitio) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasMAC());
    const auto d = o.Objetos().Item("R").objComo<clsDefinicionObjeto>();
    ASSERT_TRUE(d);
    Coleccion a, b, sinNif;
    o.booCrearObjeto("R", a);
    o.AsignarValor("R", "NIF", Variante("11111111H"), a);
    o.booCrearObjeto("R", b);
    o.AsignarValor("R", "NOMBRE", Variante(U("MUÑOZ")), b);
    o.AsignarValor("R", "IMPORTE", Variante(M(-123456)), b);
    // Lacks properties in both rounds of the loop below: NIF, IMPORTE and CERO with the ordinary
    // counters, IMPORTE with the alternative ones. Messages are thus expected in both.
    sinNif.booAgregar(Variante("X"), "NOMBRE");
    for (const bool alt : {false, true}) {
        for (const Coleccion* rec : {&b, &sinNif}) {
            // Two texts of another object in front, one behind.
            Coleccion mac;
            mac.booAgregar(Variante("otro"), "K_1");
            mac.booAgregar(Variante("otro"), "K_2");
            ASSERT_TRUE(d->booObtenerMAC_FIC(a, mac, alt));
            // Counted before the item behind is added: four texts with the ordinary counters, two
            // with the alternative ones. The 2 taken off are the items in front.
            const int32_t lngCuantos = mac.Count() - 2;
            mac.booAgregar(Variante("detras"), "K_99");
            g->cajas.clear();
            // The reference: the same surroundings with the texts of the new record gathered
            // afresh, and the messages that this raises.
            Coleccion nueva;
            nueva.booAgregar(Variante("otro"), "K_1");
            nueva.booAgregar(Variante("otro"), "K_2");
            d->booObtenerMAC_FIC(*rec, nueva, alt);
            nueva.booAgregar(Variante("detras"), "K_99");
            const QStringList cajasNueva = Cajas(g.guion());
            g->cajas.clear();
            // Positions count from 1, so after two items in front the texts begin at 3. The keys
            // stay and only the texts change, which is why the result must equal nueva, with the
            // items in front and behind untouched.
            EXPECT_TRUE(d->booActualizarMAC_FIC(*rec, mac, 3, lngCuantos, alt));
            EXPECT_EQ(Contenido(mac), Contenido(nueva));
            EXPECT_EQ(Cajas(g.guion()), cajasNueva);
            EXPECT_EQ(cajasNueva.isEmpty(), rec == &b);

            // Not the place of its texts, not as many, or out of the collection.
            for (const auto& [lngPrimero, lngN] :
                 {std::pair{2, lngCuantos}, std::pair{3, lngCuantos - 1}, std::pair{3, lngCuantos + 1},
                  std::pair{0, lngCuantos}, std::pair{4, lngCuantos}, std::pair{3, -1}})
                EXPECT_FALSE(d->booActualizarMAC_FIC(b, mac, lngPrimero, lngN, alt))
                    << lngPrimero << " " << lngN;
        }
    }
    // The keys of the other counters.
    Coleccion mac;
    // This collection holds K_60 and K_70, while the update asks for the ordinary counters, K_5 to
    // K_8, so neither keys nor number agree and it is refused.
    ASSERT_TRUE(d->booObtenerMAC_FIC(a, mac, true));
    EXPECT_FALSE(d->booActualizarMAC_FIC(b, mac, 1, mac.Count(), false));
}

TEST(Representacion, TablaDePartidas) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasMAC());
    Coleccion rec;
    o.booCrearObjeto("R", rec);
    o.AsignarValor("R", "NOMBRE", Variante("JUAN"), rec);
    o.AsignarValor("R", "IMPORTE", Variante(M(12345000)), rec);
    o.AsignarValor("R", "FECHA", Variante("25122005"), rec);
    o.AsignarValor("R", "EPI", Variante("E1"), rec);
    o.AsignarValor("R", "MARCA", Variante(true), rec);

    // Without texts: no "STR" property reaches the table; an empty text makes no record.
    Coleccion tabla;
    // IMPORTE, CERO and MARCA are the properties with a box number that are not "STR". CERO has an
    // empty box text and makes no record, which leaves boxes 11 and 15.
    EXPECT_TRUE(o.booObtenerTablaPartidas(rec, "R", tabla, false));
    EXPECT_EQ(Contenido(tabla), QStringList({"K_11=11:123450", "K_15=15:1"}));
    EXPECT_TRUE(g->cajas.empty());

    // With texts: the date of rent, and the epigraph reported as a type the table does not render.
    Coleccion conTexto;
    // NIF stays out because it has no box number. EPI is reported and skipped, yet the call still
    // returns true: only a repeated box or a missing object makes it fail in this test and the one
    // above.
    EXPECT_TRUE(o.booObtenerTablaPartidas(rec, "R", conTexto, true));
    EXPECT_EQ(Contenido(conTexto),
              QStringList({"K_10=10:JUAN", "K_11=11:123450", "K_12=12:20051225", "K_15=15:1"}));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor Tabla Partidas"}));

    // Appended to what is there; a box already present fails and the rest goes on.
    g->cajas.clear();
    // The table already holds boxes 11 and 15, so both are refused, with one message each, and the
    // count stays at 2.
    EXPECT_FALSE(o.booObtenerTablaPartidas(rec, "R", tabla, false));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Obtener Tabla de Partidas", "Obtener Tabla de Partidas"}));
    EXPECT_EQ(tabla.Count(), 2);
}

TEST(Representacion, RutinasDeConversion) {
    EXPECT_EQ(Conv::strQuitarPuntoDecimal("1234.50"), "123450");
    // Without a point the result is empty, not the text unchanged, and with several only the first
    // is taken out, as the next line shows.
    EXPECT_EQ(Conv::strQuitarPuntoDecimal("1234"), "");
    EXPECT_EQ(Conv::strQuitarPuntoDecimal("1.2.3"), "12.3");
    EXPECT_EQ(Conv::strQuitarPuntoDecimal(""), "");
    EXPECT_EQ(Conv::strFechaAAAAMMDD(" 25122005 "), "20051225");
    EXPECT_EQ(Conv::strFechaAAAAMMDD("ab12cdef"), "cdef12ab"); // no check of digits
    EXPECT_EQ(Conv::strFechaAAAAMMDD("2512205"), "");
    // Zero gives an empty text at this level. The "0" that an IMPORTE of zero has in the file is
    // seen only through strValorFIC.
    EXPECT_EQ(Conv::strMEM_FIC_Currency(Moneda(), 2), "");
    EXPECT_EQ(Conv::strMEM_FIC_Currency(M(-12345000), 2), "-1234.50");
    // Asking for more decimals than an amount has adds no zeros: with 9 it still ends at the
    // fourth.
    EXPECT_EQ(Conv::strMEM_FIC_Currency(M(123456), 9), "12.3456");
    EXPECT_EQ(Conv::strMEM_FIC_Currency(M(125000), 0), "13");
    EXPECT_EQ(Conv::strMEM_FIC_Currency(M(-125000), 0), "-13");
}

// The file text of an amount is the general amount text's (strMEM_BAS_Currency, in wider
// arithmetic) for every number of decimals: halves away from zero, a rounding to zero without
// its sign, the ends of the range, and a rounding beyond it said as it says it.
TEST(Representacion, ElTextoDeFicheroDeUnImporteEsElTextoGeneral) {
    // Pairs on each side of a half (49 and 50 at two decimals, 4999 and 5000 at none), carries
    // such as 9.9995 to 10.000, and both ends of the range. The values near the ends lie where
    // adding half a unit, 5000, would just fit or overflow in 64 bits: INT64_MAX - 5000 fits and
    // INT64_MAX - 4999 does not.
    const int64_t valores[] = {1,
                               -1,
                               4,
                               5,
                               -5,
                               49,
                               50,
                               -50,
                               99,
                               4999,
                               5000,
                               -5000,
                               9999,
                               10000,
                               -10000,
                               123456789,
                               -123456789,
                               99995,
                               -99995,
                               1000000000000000000,
                               INT64_MAX,
                               INT64_MAX - 4999,
                               INT64_MIN,
                               INT64_MIN + 5000,
                               INT64_MAX - 5000,
                               INT64_MIN + 4999};
    for (const int64_t v : valores) {
        // An amount has four decimals, so -1, 5 and 100 lie outside what it can show, and both
        // routines must treat them alike.
        for (const int16_t d : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4},
                                int16_t{5}, int16_t{100}}) {
            GuionDialogosActivo general;
            const QString esperado = Conv::strMEM_BAS_Currency(M(v), d);
            const QStringList cajasGeneral = Cajas(general.guion());
            // Cleared so that the second routine's messages are compared alone with the copy just
            // taken.
            general->cajas.clear();
            EXPECT_EQ(Conv::strMEM_FIC_Currency(M(v), d), esperado) << v << " " << d;
            EXPECT_EQ(Cajas(general.guion()), cajasGeneral) << v << " " << d;
        }
    }
    // The rounding beyond the range is one of those cases, and is said.
    GuionDialogosActivo g;
    // INT64_MAX is 922337203685477.5807. With no decimals it would round to 922337203685478, which
    // exceeds the largest amount, so the text is that of zero and one message is raised.
    EXPECT_EQ(Conv::strMEM_FIC_Currency(M(INT64_MAX), 0), Moneda().strTextoFijo(0));
    EXPECT_EQ(g->cajas.size(), 1u);
}
