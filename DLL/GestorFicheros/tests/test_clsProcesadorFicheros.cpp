/*
 * Exercises a processor that loads definitions of fixed-width record formats from a text file and
 * then identifies, splits, reads, changes and rebuilds records by them. The fixture loads one
 * definition file before each of its tests, while the loading tests give text of their own to a
 * fresh processor. Reading turns a record into a collection in one of several shapes, by position,
 * by counter key or by object and property, and building goes the other way. Refusals are checked
 * by the returned value and by the message boxes, compared in order where several are raised.
 */
#include "AyudasVozido.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <string_view>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// Builds one row keyed by field name. Keys go through Latin-1 and values through UTF-8, so a key
// given here has to be plain ASCII to come out right.
std::shared_ptr<Coleccion> Fila(std::initializer_list<std::pair<const char*, const char*>> valores) {
    auto c = Coleccion::Nueva();
    for (const auto& [k, v] : valores)
        c->booAgregar(Variante(QString::fromUtf8(v)), QString::fromLatin1(k));
    return c;
}

// The rows of group G of the worked example, as a record is built from them.
std::shared_ptr<Coleccion> FilasG() {
    auto filas = Coleccion::Nueva();
    filas->booAgregar(Variante(Fila({{"X", "X1"}, {"Y", "11"}})));
    filas->booAgregar(Variante(Fila({{"X", "X2"}, {"Y", "22"}})));
    return filas;
}

// A nested collection becomes one bracketed entry, by recursion, so a flat list shows both the
// values and where the group rows sit: AA, 123, [X1,11], [X2,22], CCC.
QStringList TextosDe(const Coleccion& c) {
    QStringList l;
    for (const Variante& v : c)
        l << (v.colValor() ? QStringLiteral("[") + TextosDe(*v.colValor()).join(u',') + u']' : v.strValor());
    return l;
}

} // namespace

// Loads the test formats anew for each test. A failed ASSERT in SetUp makes GoogleTest skip the
// test body, so no test runs on a processor that did not load. In r, format W takes 2 characters
// for A, 3 for B, two rows of 2 + 2 for G and 3 for C: 2 + 3 + 8 + 3 = 16.
class Procesador : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.booFormatos_Cargar(FicheroPrueba(QStringLiteral("FORMATOS_PRUEBA.TXT"))));
    }
    clsProcesadorFicheros p;
    // The worked example: A, B, group G of two rows (X, Y), C.
    const QString r = QStringLiteral("AA123X111X222CCC");
};

TEST_F(Procesador, FormatosEnOrden) {
    EXPECT_EQ(p.colFormatos().Count(), 3);
    EXPECT_EQ(p.strNombreFormato(1).strValor(), QStringLiteral("C"));
    EXPECT_EQ(p.strNombreFormato(2).strValor(), QStringLiteral("T"));
    EXPECT_EQ(p.strNombreFormato(3).strValor(), QStringLiteral("W"));
    EXPECT_TRUE(p.strNombreFormato(0).booEsVacio());
    EXPECT_TRUE(p.strNombreFormato(4).booEsVacio());
    EXPECT_EQ(p.strFicheroCargado(), FicheroPrueba(QStringLiteral("FORMATOS_PRUEBA.TXT")));
    EXPECT_EQ(p.pFormato(QStringLiteral("W"))->lnglongitud(), 16);
    EXPECT_EQ(p.lngLongitudCampo(QStringLiteral("c"), QString(), QStringLiteral("MARCA")), 3);
    EXPECT_EQ(p.lngLongitudCampo(QStringLiteral("T"), QStringLiteral("LINEAS"), QStringLiteral("F2")), 4);
    EXPECT_EQ(p.lngContadorCampo(QStringLiteral("t"), QStringLiteral("NUM")), 7);
    EXPECT_EQ(p.lngNumFilasTabla(QStringLiteral("T"), QStringLiteral("LINEAS")), 3);

    GuionDialogosActivo g;
    // These lookups do not trim: ' T ' is an unknown format, and an empty name has a message of
    // its own. Both calls return 0, so the failure shows in the box and not in a special value.
    EXPECT_EQ(p.lngContadorCampo(QStringLiteral(" T "), QStringLiteral("NUM")), 0);
    EXPECT_EQ(p.lngNumFilasTabla(QString(), QStringLiteral("LINEAS")), 0);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Contador Campo", "Número Filas Tabla"}));
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("No se encuentra el formato ' T '."));
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("Nombre de Formato vácio"));
}

TEST_F(Procesador, Identificacion) {
    // Case does not matter here, as t07 goes to T. W accepts anything, so C and T have to be tried
    // before it, or it would take their records.
    EXPECT_EQ(p.strFormato(QStringLiteral("C12345678Z")), QStringLiteral("C"));
    EXPECT_EQ(p.strFormato(QStringLiteral("t07")), QStringLiteral("T"));
    // The catch-all, last, takes every other record.
    EXPECT_EQ(p.strFormato(r), QStringLiteral("W"));
    EXPECT_EQ(p.strFormato(QString()), QStringLiteral("W"));

    // Without the catch-all, a record of no format is refused silently.
    GuionDialogosActivo g;
    QTemporaryDir dir;
    clsProcesadorFicheros q;
    ASSERT_TRUE(Cargar(q, QStringLiteral(" C | - | TIPO | TXT | 1 | C | S\n C | 1 | V | TXT | 2\n"), dir));
    Coleccion col;
    col.booAgregar(Variante(QStringLiteral("antes")));
    EXPECT_EQ(q.strFormato(QStringLiteral("X1")), QString());
    EXPECT_FALSE(q.booFTO_COL(QStringLiteral("X1"), col));
    // The output is emptied even though the reading fails, so a caller must not count on finding
    // its old content.
    EXPECT_EQ(col.Count(), 0);
    EXPECT_EQ(q.strFTO_ExtraerCampo(QStringLiteral("X1"), QStringLiteral("V"), QString(), 0), QString());
    QString rec = QStringLiteral("X1");
    EXPECT_FALSE(q.booFTO_AsignarValor(rec, QStringLiteral("zz"), QStringLiteral("V"), QString(), 0));
    EXPECT_EQ(rec, QStringLiteral("X1"));
    EXPECT_TRUE(g->cajas.empty());
}

// The worked example read in every shape.
TEST_F(Procesador, EjemploEnTodasLasFormas) {
    GuionDialogosActivo g;
    Coleccion col;
    ASSERT_TRUE(p.booFTO_COL(r, col));
    // The group has no entry of its own: its two rows stand in its place as nested collections, so
    // C comes fifth although it is the fourth item of the format.
    EXPECT_EQ(TextosDe(col), QStringList({"AA", "123", "[X1,11]", "[X2,22]", "CCC"}));
    // Read again into the same collection: emptied first.
    ASSERT_TRUE(p.booDescomponerRegistroDatos(r, col));
    EXPECT_EQ(col.Count(), 5);

    Coleccion cv;
    ASSERT_TRUE(p.booFTO_CamposValoresCOL(r, cv));
    QStringList pares;
    for (const Variante& v : cv)
        pares << Texto(*v.colValor(), QStringLiteral("CAMPO")) + u'=' +
                     Texto(*v.colValor(), QStringLiteral("VALOR"));
    // The name of a group field gets the row number: field X of row 1 is listed as X1, and its
    // value in r happens to be X1 too.
    EXPECT_EQ(pares, QStringList({"A=AA", "B=123", "X1=X1", "Y1=11", "X2=X2", "Y2=22", "C=CCC"}));
    ASSERT_TRUE(p.booFTO_CamposValoresCOL(r, cv, QStringLiteral("w")));
    EXPECT_EQ(cv.Count(), 14) << "appended, not emptied";

    Coleccion mao;
    QString strFormato;
    ASSERT_TRUE(p.booFTO_MAO(r, mao, strFormato));
    // An empty name asks for identification and comes back filled in with the format found.
    EXPECT_EQ(strFormato, QStringLiteral("W"));
    // One entry is O1, with the properties of the plain fields, and the other two are the group
    // rows. The rows carry no key and are reached by position, since both hold an object O2. B
    // belongs to no object and does not appear.
    ASSERT_EQ(mao.Count(), 3);
    EXPECT_EQ(mao.strClave(1), QStringLiteral("O1"));
    EXPECT_EQ(TextosDe(*mao.Item(1).colValor()), QStringList({"AA", "CCC"}));
    EXPECT_EQ(mao.Item(1).colValor()->strClave(2), QStringLiteral("P2"));
    EXPECT_EQ(mao.strClave(2), QString());
    EXPECT_EQ(Texto(*mao.Item(2).colValor()->Item(QStringLiteral("O2")).colValor(), QStringLiteral("PX")),
              QStringLiteral("X1"));
    EXPECT_EQ(Texto(*mao.Item(3).colValor()->Item(QStringLiteral("O2")).colValor(), QStringLiteral("PX")),
              QStringLiteral("X2"));

    Coleccion mac;
    QString strSinNombre;
    ASSERT_TRUE(p.booFTO_MAC(r, mac, strSinNombre));
    EXPECT_EQ(strSinNombre, QStringLiteral("W"));
    // The key is K_ and the field's counter. The group rows are not in this shape, so the record
    // cannot be rebuilt from it until they are added under G, as the next test does.
    EXPECT_EQ(TextosDe(mac), QStringList({"AA", "123", "CCC"}));
    EXPECT_EQ(mac.strClave(1), QStringLiteral("K_1"));
    EXPECT_EQ(mac.strClave(3), QStringLiteral("K_3"));

    Coleccion map;
    ASSERT_TRUE(p.booFTO_MAP(r, map));
    ASSERT_EQ(map.Count(), 2);
    // One triple of object, property and value for each plain field that has an object; B and the
    // group are left out.
    EXPECT_EQ(TextosDe(*map.Item(1).colValor()), QStringList({"O1", "P1", "AA"}));
    EXPECT_EQ(TextosDe(*map.Item(2).colValor()), QStringList({"O1", "P2", "CCC"}));
    EXPECT_TRUE(g->cajas.empty());
}

// The same record built again from each shape, byte for byte.
TEST_F(Procesador, EjemploReconstruido) {
    GuionDialogosActivo g;
    // Position 3 is where the format has its group. The text there is passed over, since the rows
    // are looked up under the key G, but it has to be present to keep CCC at position 4.
    Coleccion col = Textos({"AA", "123", "cualquiera", "CCC"});
    col.booAgregar(Variante(FilasG()), QStringLiteral("G"));
    EXPECT_EQ(p.strCOL_FTO(QStringLiteral("W"), col), r);

    Coleccion mac;
    QString strFormato;
    ASSERT_TRUE(p.booFTO_MAC(r, mac, strFormato));
    mac.booAgregar(Variante(FilasG()), QStringLiteral("G"));
    // Building trims the format name and ignores its case, unlike the lookups that refused ' T '.
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral(" w "), mac), r);
    EXPECT_EQ(p.strGenerarRegistro(QStringLiteral("W"), mac), r);

    Coleccion mao;
    QString strVacio;
    ASSERT_TRUE(p.booFTO_MAO(r, mao, strVacio));
    Coleccion maoObra;
    // Only O1 is taken over, because the rows read from a record are nested by object, while
    // building wants rows keyed by field name in one collection under G.
    maoObra.booAgregar(mao.Item(QStringLiteral("O1")), QStringLiteral("O1"));
    maoObra.booAgregar(Variante(FilasG()), QStringLiteral("G"));
    // B has neither object nor property: it takes its default.
    EXPECT_EQ(p.strMAO_FTO(QStringLiteral("W"), maoObra), QStringLiteral("AA000X111X222CCC"));
    EXPECT_TRUE(g->cajas.empty());

    // One row given for two: the second row is built from the defaults.
    Coleccion una = Textos({"AA", "123", "", "CCC"});
    auto filas = Coleccion::Nueva();
    filas->booAgregar(Variante(Fila({{"X", "X1"}, {"Y", "11"}})));
    una.booAgregar(Variante(filas), QStringLiteral("G"));
    // The expected text is made in two steps: after AA123X111 come two blanks for X and 00 for Y,
    // the defaults of row 2, and then CCC, which gives 16 characters again.
    EXPECT_EQ(p.strCOL_FTO(QStringLiteral("W"), una),
              QStringLiteral("AA123X11100CCC").insert(9, QStringLiteral("  ")));
}

TEST_F(Procesador, RegistroDeLongitudDistintaEsUnFallo) {
    GuionDialogosActivo g;
    // No entry for the group: the group's two boxes and then the refusal of the short record.
    Coleccion mac;
    mac.booAgregar(Variante(QStringLiteral("AA")), QStringLiteral("K_1"));
    mac.booAgregar(Variante(QStringLiteral("1")), QStringLiteral("K_2"));
    mac.booAgregar(Variante(QStringLiteral("CCC")), QStringLiteral("K_3"));
    // A gives 2 characters, B 3 and C 3. Without the 8 of the group the record has 8 in place of
    // 16, and it is refused because its last field would be read at a wrong offset.
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("W"), mac), QString());
    ASSERT_EQ(g->cajas.size(), 3u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Fichero Datos"));
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("No se encuentra la Tabla 'G' en el objeto 'G'."));
    EXPECT_EQ(g->cajas[2].strTitulo, QStringLiteral("Generar registro"));
    EXPECT_EQ(g->cajas[2].strTexto,
              QStringLiteral("El registro del tipo 'W' tiene 8 caracteres y su formato 16; no se genera."));

    // The defaults alone: a format of fields gives their concatenation, one with a group fails.
    g->cajas.clear();
    // The type field brings its fixed C, the texts their blanks and the numbers their signs and
    // zeros: 1 + 21 + 10 + 7 + 4 + 9 = 52 characters. The marks around the digits of MARCA come
    // from the format as well.
    EXPECT_EQ(p.strMAVAC_FTO(QStringLiteral("c")),
              QStringLiteral("C") + QString(21, u' ') + QStringLiteral("+000000000*@+000#0000+0000.000"));
    EXPECT_TRUE(g->cajas.empty());
    // W cannot be built this way, as there is no collection to take the rows of its group from.
    EXPECT_EQ(p.strGenerarRegistroValDefecto(QStringLiteral("W")), QString());
    EXPECT_FALSE(g->cajas.empty());
}

TEST_F(Procesador, GenerarPorContadorBytesExactos) {
    GuionDialogosActivo g;
    Coleccion mac;
    mac.booAgregar(Variante(QStringLiteral("12345678Z")), QStringLiteral("K_1"));
    mac.booAgregar(Variante(QStringLiteral("Iñaki Ibáñez")), QStringLiteral("K_2"));
    mac.booAgregar(Variante(QStringLiteral("-1234.5")), QStringLiteral("K_3"));
    mac.booAgregar(Variante(int32_t(7)), QStringLiteral("K_4"));
    mac.booAgregar(Variante(QStringLiteral("42")), QStringLiteral("K_5"));
    mac.booAgregar(Variante(QStringLiteral("-12.5")), QStringLiteral("K_6"));
    // K_3 loses its point: -1234.5 becomes a sign and nine digits of hundredths, -000123450. K_6
    // keeps its point, and -12.5 becomes -0012.500. The type letter in front needs no entry in the
    // collection.
    const QString strRegistro = p.strMAC_FTO(QStringLiteral("C"), mac);
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_EQ(Plataforma::bytAAnsi(strRegistro),
              ZJTest::LeerBytes(FicheroPrueba(QStringLiteral("MAC_C.golden"))));

    // A counter that the collection lacks: the box, and no record (never one with the field's
    // zeros in place of the missing value).
    Coleccion parcial = mac;
    parcial.booQuitar(QStringLiteral("K_5"));
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("C"), parcial), QString());
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"No se encuentra el contador '5' en el objeto 'RET'."});
    // An obligatory value given empty: the same.
    g->cajas.clear();
    Coleccion sinNif = mac;
    // The empty value raises two boxes, first the field's own and then the general one that treats
    // the counter as missing.
    sinNif.booAsignar(QStringLiteral("K_1"), Variante(QString()));
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("C"), sinNif), QString());
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"El campo NIFes obligatorio. No tiene valor",
                                                   "No se encuentra el contador '1' en el objeto 'RET'."}));

    // An amount that does not fit is not written as zeros: no record, and the field is named.
    g->cajas.clear();
    Coleccion mala = mac;
    // In hundredths this is 1234567890, ten digits for a field that has room for nine after its
    // sign.
    mala.booAsignar(QStringLiteral("K_3"), Variante(QStringLiteral("-12345678.9")));
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("C"), mala), QString());
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList{"Intenta asignar un valor incorrecto '-12345678.9' en el campo 'IMPORTE'"});

    g->cajas.clear();
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("C"), Coleccion()), QString());
    EXPECT_EQ(p.strCOL_FTO(QStringLiteral("NADA"), mac), QString());
    // The empty collection raises the first box. The unknown format raises the other two, in that
    // order, one under the title strCOL_FTO and one from the step that generates the record.
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"Intenta generar un registro del tipo 'C' sin datos.",
                                                   "Argumento o llamada a procedimiento no válida",
                                                   "No se encuentra el formato 'NADA'."}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Generar Registro", "strCOL_FTO", "Generar registro"}));
}

TEST_F(Procesador, ExtraccionesTipadas) {
    GuionDialogosActivo g;
    QString c = QStringLiteral("C12345678ZIñaki Ibáñez-000123450*@+007#0042-0012.500");
    EXPECT_EQ(p.strFTO_ExtraerCampo(c, QStringLiteral("NOMBRE"), QString(), 0),
              QStringLiteral("Iñaki Ibáñez"));
    // The length of MARCA is 3, but its text comes with the sign and marks around it, seven
    // characters in all.
    EXPECT_EQ(p.strFTO_ExtraerCampo(c, QStringLiteral("MARCA"), QString(), 0, QStringLiteral("C")),
              QStringLiteral("*@+007#"));
    EXPECT_EQ(p.lngFTO_ExtraerCampo(c, QStringLiteral("CANTIDAD"), QString(), 0), 42);
    // With a zero amount as the last argument the digits are read as a whole number, -123450. With
    // 1 the same digits count as hundredths, -1234.5, which is -12345000 ten-thousandths.
    EXPECT_EQ(p.curFTO_ExtraerCampo(c, QStringLiteral("IMPORTE"), QString(), 0, Moneda()),
              Moneda::DesdeEntero(-123450));
    EXPECT_EQ(p.curFTO_ExtraerCampo(c, QStringLiteral("IMPORTE"), QString(), 0, Moneda::DesdeEntero(1)),
              Moneda::DesdeDiezmilesimas(-12345000));
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(c, QStringLiteral("PORCENTAJE"), QString(), 0),
              Moneda::DesdeDiezmilesimas(-125000));
    EXPECT_TRUE(g->cajas.empty());

    // A group field of the second format, by row.
    const QString t = QStringLiteral("T07s 0012n 0099S 9999Z");
    // After T07 come three rows of six characters, s 0012, n 0099 and S 9999, so row 2 gives 0099.
    // In F1, s and S read as true and n as false.
    EXPECT_EQ(p.strFTO_ExtraerCampo(t, QStringLiteral("F2"), QStringLiteral("LINEAS"), 2),
              QStringLiteral("0099"));
    EXPECT_TRUE(p.booFTO_ExtraerCampo(t, QStringLiteral("F1"), QStringLiteral("LINEAS"), 1));
    EXPECT_TRUE(p.booFTO_ExtraerCampo(t, QStringLiteral("F1"), QStringLiteral("LINEAS"), 3));
    EXPECT_FALSE(p.booFTO_ExtraerCampo(t, QStringLiteral("F1"), QStringLiteral("LINEAS"), 2));
    EXPECT_EQ(
        p.curFTO_ExtraerCampo(t, QStringLiteral("F2"), QStringLiteral("LINEAS"), 1, Moneda::DesdeEntero(1)),
        Moneda::DesdeDiezmilesimas(1200));
    EXPECT_EQ(p.lngFTO_ExtraerCampo(t, QStringLiteral("NUM"), QString(), 0), 7);
    // A blank field counts as 0; letters are refused with the box.
    const QString blanco = QStringLiteral("T  ");
    EXPECT_EQ(p.lngFTO_ExtraerCampo(blanco, QStringLiteral("NUM"), QString(), 0), 0);
    // This record ends after its first character, so the field lies past the end and is read as
    // blank.
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(QStringLiteral("C"), QStringLiteral("PORCENTAJE"), QString(), 0),
              Moneda());
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_EQ(p.lngFTO_ExtraerCampo(QStringLiteral("Tab"), QStringLiteral("NUM"), QString(), 0), 0);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"FTO_ExtraerCampo"});
}

TEST_F(Procesador, AsignarCampo) {
    GuionDialogosActivo g;
    QString c = QStringLiteral("C12345678ZIñaki Ibáñez-000123450*@+007#0042-0012.500");
    EXPECT_TRUE(p.booFTO_AsignarValor(c, QStringLiteral("9"), QStringLiteral("MARCA"), QString(), 0));
    // MARCA starts at offset 1 + 9 + 12 + 10 = 32. The plain value 9 is padded to 009 and gets its
    // sign and marks back, so a caller passes just the number.
    EXPECT_EQ(c.mid(32, 7), QStringLiteral("*@+009#"));
    EXPECT_TRUE(p.booFTO_AsignarValor(c, QStringLiteral("Ana"), QStringLiteral("NOMBRE"), QString(), 0,
                                      QStringLiteral("C")));
    EXPECT_EQ(c.mid(10, 12), QStringLiteral("Ana         "));
    // A shorter value is padded with blanks to the 12 characters of the field. The record must
    // keep its 52, or the fields after NOMBRE would shift.
    EXPECT_EQ(c.size(), 52);
    const QString antes = c;
    EXPECT_FALSE(p.booFTO_AsignarValor(c, QStringLiteral("12.345"), QStringLiteral("IMPORTE"), QString(), 0));
    EXPECT_EQ(c, antes);
    EXPECT_FALSE(p.booFTO_AsignarValor(c, QStringLiteral("1"), QStringLiteral("IMPORTE"), QString(), 0,
                                       QStringLiteral("NADA")));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Formatear Valor Fichero", "FTO_AsignarValor"}));
}

TEST_F(Procesador, NombresDeFormatoDados) {
    GuionDialogosActivo g;
    Coleccion mao;
    // Reading compares the given name without trimming it, so ' W ' is unknown here although
    // building accepts ' w '.
    QString strNombre = QStringLiteral(" W ");
    EXPECT_FALSE(p.booFTO_MAO(r, mao, strNombre));
    QString strMal = QStringLiteral("NADA");
    EXPECT_FALSE(p.booFTO_MAC(r, mao, strMal));
    EXPECT_FALSE(p.booFTO_CamposValoresCOL(r, mao, QStringLiteral("NADA")));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"FTO_MAO", "FTO_MAC", "FTO_Campos ValoresCOL"}));
    // A name given is used, not identification: the record is read as a C record.
    g->cajas.clear();
    QString strC = QStringLiteral("c");
    Coleccion mac;
    EXPECT_TRUE(p.booFTO_MAC(r, mac, strC));
    EXPECT_EQ(strC, QStringLiteral("c"));
    // Read as C, the record loses one character to the type field and the next nine go to counter
    // 1, so A123X111X results although the record does not start with a C.
    EXPECT_EQ(Texto(mac, QStringLiteral("K_1")), QStringLiteral("A123X111X"));
}

TEST_F(Procesador, TextosDeValores) {
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeDiezmilesimas(-12345000), 2, QStringLiteral(","), false),
              QStringLiteral("-1234,50"));
    // 1250 ten-thousandths are 0.125, and the half goes away from zero with either sign: 0.13 and
    // -0.13.
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeDiezmilesimas(1250), 2, QStringLiteral("."), true),
              QStringLiteral("0.13"));
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeDiezmilesimas(-1250), 2, QStringLiteral("."), true),
              QStringLiteral("-0.13"));
    // Without decimals, no separator: the whole number, rounded half away from zero.
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeEntero(7), 0, QStringLiteral(","), false), QStringLiteral("7"));
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeDiezmilesimas(-25000), 0, QStringLiteral(","), true),
              QStringLiteral("-3"));
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeDiezmilesimas(24999), 0, QString(), false), QStringLiteral("2"));
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeEntero(7), 6, QStringLiteral(","), false),
              QStringLiteral("7,000000"));
    EXPECT_EQ(p.strCUR_FIC(Moneda::DesdeEntero(7), 2, QString(), false), QStringLiteral("7.00"));
    // The smallest amount has no positive counterpart in 64 bits, so its digits cannot be had by
    // simply changing the sign first.
    EXPECT_EQ(p.strCUR_FIC(Moneda::Minimo(), 4, QStringLiteral(","), false),
              QStringLiteral("-922337203685477,5808"));
    EXPECT_EQ(p.strLNG_FIC(-42), QStringLiteral("-42"));
    EXPECT_EQ(p.strBOO_FIC_SN(true), QStringLiteral("S"));
    EXPECT_EQ(p.strBOO_FIC_SN(false), QStringLiteral("N"));
    EXPECT_EQ(p.strBOO_FIC_X(true), QStringLiteral("X"));
    // False gives one blank and not an empty text, which keeps the width of one character.
    EXPECT_EQ(p.strBOO_FIC_X(false), QStringLiteral(" "));
}

TEST(ProcesadorPartir, Separador) {
    clsProcesadorFicheros p;
    EXPECT_EQ(p.strSeparador(), QStringLiteral("|"));
    Coleccion c;
    EXPECT_TRUE(p.booDescomponerRegistro(QStringLiteral("A|B|"), c, QStringLiteral("|"), 0));
    // The separator at the end closes B and opens no empty third value.
    EXPECT_EQ(TextosDe(c), QStringList({"A", "B"}));
    EXPECT_TRUE(p.booFSP_COL(QStringLiteral(" A | B\t |"), c, QStringLiteral("|"), 14));
    // The list is filled up with empty values to the count asked for, so a caller can read column
    // 14 of a line that has two. Tabs are trimmed like blanks.
    EXPECT_EQ(c.Count(), 14);
    EXPECT_EQ(Texto(c, 2), QStringLiteral("B"));
    EXPECT_EQ(Texto(c, 14), QString());
    EXPECT_TRUE(p.booDescomponerRegistro(QString(), c, QStringLiteral("|"), 3));
    EXPECT_EQ(TextosDe(c), QStringList({"", "", ""}));
    // A separator of two characters splits nothing here: the text comes back whole, only trimmed.
    EXPECT_TRUE(p.booDescomponerRegistro(QStringLiteral(" A||B "), c, QStringLiteral("||"), 0));
    EXPECT_EQ(TextosDe(c), QStringList({"A||B"}));
    EXPECT_TRUE(p.booDescomponerRegistro(QStringLiteral("a;b;c;d"), c, QStringLiteral(";"), 2));
    EXPECT_EQ(c.Count(), 4) << "the count is a minimum";
    EXPECT_TRUE(p.booDescomponerRegistro(QStringLiteral("a|b"), c, QString(), 0));
    EXPECT_EQ(c.Count(), 1);
}

namespace {
// Format A has a type of 1 character, V of 3, and G with two rows of X and Y, 1 character each: 1
// + 3 + 2 * 2 = 8. The line with a lower-case a belongs to the same format. A line whose first
// column is empty is a remark, and blank lines are skipped; neither adds a format, so B is the
// second and last.
const char* const kDefinicion = " A | - | TIPO | TXT | 1 | A | S\n"
                                " A | 1 | V | NUM | 3\n"
                                " a | TAB | G | 2 | 2 \n"
                                " A | - | X | TXT | 1 | | | Descripción con eñe\n"
                                " A | - | Y | TXT | 1\n"
                                "|ignored | anything\n"
                                "   \n"
                                " B | 2 | W | TXT | 4\n";
}

TEST(ProcesadorCarga, FinesDeLinea) {
    const QString base = QString::fromUtf8(kDefinicion);
    // The same text with CRLF, with CR alone and with its last line end cut off has to load to the
    // same formats, so the last line counts even when nothing ends it.
    const QStringList variantes = {base, QString(base).replace(u'\n', QStringLiteral("\r\n")),
                                   QString(base).replace(u'\n', u'\r'), base.chopped(1),
                                   QString(base).replace(QStringLiteral("\n |"), QStringLiteral("\r\n|"))};
    for (const QString& texto : variantes) {
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        ASSERT_TRUE(Cargar(p, texto, dir));
        ASSERT_EQ(p.colFormatos().Count(), 2);
        const ClsFormato* a = p.pFormato(QStringLiteral("A"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->lnglongitud(), 8);
        EXPECT_EQ(a->pTabla(QStringLiteral("G"))->pCampo(QStringLiteral("X"))->strCampoDescripcion(),
                  QStringLiteral("Descripción con eñe"));
        EXPECT_EQ(p.pFormato(QStringLiteral("B"))->lnglongitud(), 4);
        EXPECT_TRUE(g->cajas.empty());
    }
}

TEST(ProcesadorCarga, Errores) {
    // In a TAB line the fourth column is the number of rows and the fifth the number of fields
    // that the group takes from the lines after it. With 3 announced and two given, the group is
    // unfinished when the text ends or B begins. A second TAB line comes while G still waits for
    // its field, so G is the group reported. The repeated field differs only in case, v against V.
    struct Caso {
        const char* nombre;
        const char* texto;
        // The number of formats still held after the failed load: what was read before the error
        // is not thrown away.
        int formatos;
        QStringList titulos;
        QStringList textos;
    } casos[] = {
        {"formato partido",
         " A | 1 | V | TXT | 1\n B | 1 | W | TXT | 1\n A | 2 | Z | TXT | 1\n",
         2,
         {"Error del Formato"},
         {"Ya hay un formato con el mismo código"}},
        {"grupo sin terminar al final",
         " A | TAB | G | 2 | 3\n A | - | X | TXT | 1\n A | - | Y | TXT | 1\n",
         1,
         {"Procesador Ficheros"},
         {"La tablaGno ha sido cargado correctamente"}},
        {"grupo sin terminar ante otro formato",
         " A | TAB | G | 2 | 3\n A | - | X | TXT | 1\n A | - | Y | TXT | 1\n B | 1 | W | TXT | 1\n",
         1,
         {"Preocesador Ficheros"},
         {"La tablaGno ha sido cargado correctamente"}},
        {"grupo sin nombre",
         " A | TAB |  | 2 | 1\n A | - | X | TXT | 1\n",
         1,
         {"Procesador Ficheros"},
         {"La tablano ha sido cargado correctamente"}},
        {"campo repetido",
         " A | 1 | V | TXT | 1\n A | 2 | v | TXT | 1\n",
         1,
         {"Agregar Campo"},
         {"Esta clave ya está asociada a un elemento de esta colección: V"}},
        {"grupo dentro de un grupo",
         " A | TAB | G | 2 | 1\n A | TAB | H | 2 | 1\n A | - | X | TXT | 3\n",
         1,
         {"Procesador Ficheros"},
         {"La tablaGno ha sido cargado correctamente"}},
    };
    for (const auto& k : casos) {
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromUtf8(k.texto), dir)) << k.nombre;
        EXPECT_EQ(p.colFormatos().Count(), k.formatos) << k.nombre;
        EXPECT_EQ(TitulosCajas(g.guion()), k.titulos) << k.nombre;
        EXPECT_EQ(TextosCajas(g.guion()), k.textos) << k.nombre;
        // The name is still empty after a failed load, so it tells a whole definition from a
        // partial one even though colFormatos is not empty.
        EXPECT_TRUE(p.strFicheroCargado().isEmpty());
    }
    // A group that announces two fields takes two; the third line is the format's again.
    GuionDialogosActivo g;
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    ASSERT_TRUE(Cargar(p,
                       QStringLiteral(" A | TAB | G | 1 | 2\n A | - | X | TXT | 1\n A | - | Y | TXT | 1\n"
                                      " A | - | Z | TXT | 1\n"),
                       dir));
    EXPECT_EQ(p.pFormato(QStringLiteral("A"))->colCampos().Count(), 2);
    // Z is found on the format itself, so G stopped taking lines at Y; a group that went on would
    // have swallowed it.
    EXPECT_NE(p.pFormato(QStringLiteral("A"))->pCampo(QStringLiteral("Z")), nullptr);
    EXPECT_TRUE(g->cajas.empty());
    // A missing file, and an empty name.
    EXPECT_FALSE(p.booFormatos_Cargar(dir.filePath(QStringLiteral("NO_EXISTE.TXT"))));
    EXPECT_FALSE(p.booTratarFicheroFor(QString()));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Carga Formatos", "Guardar Cambios"}));
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("No se pueden abrir el fichero ' ' nombre Vacío"));
    EXPECT_FALSE(p.booAgregarFormato(QString()));
}

// A damaged definition file is refused whole, with a box that names the format and the field:
// the checks of a field definition apply to every line the loader reads.
TEST(ProcesadorCarga, DefinicionesDañadasSeRechazan) {
    // Each text damages field V of format A. A length has to be a plain decimal number of at least
    // 1: 0x10 is not read as 16, and 99999 is already too long. ABC is a value of three characters
    // for a field of two. Counters are unique across the whole format, so a 7 outside a group and
    // a 7 inside it clash. In the last case -1 and 1 would add up to a row of 0 characters, yet
    // the box has to name V and its own length.
    struct Caso {
        const char* nombre;
        const char* texto;
        const char* mencion; // a part of the box's text besides the format and field names
    } casos[] = {
        {"longitud no numérica", " A | 1 | V | TXT | abc\n", "abc"},
        {"longitud vacía", " A | 1 | V | TXT | \n", "longitud"},
        {"longitud cero", " A | 1 | V | TXT | 0\n", "0"},
        {"longitud hexadecimal", " A | 1 | V | TXT | 0x10\n", "0x10"},
        {"longitud desbordada", " A | 1 | V | TXT | 2000000000\n", "2000000000"},
        {"longitud de más de 16 bits", " A | 1 | V | TXT | 99999\n", "99999"},
        {"contador no numérico", " A | 1x | V | TXT | 1\n", "1x"},
        {"contador desbordado", " A | 99999999999 | V | TXT | 1\n", "99999999999"},
        {"tipo desconocido", " A | 1 | V | ZZZ | 1\n", "ZZZ"},
        {"valor ciego más largo", " A | 1 | V | TXT | 2 | ABC\n", "ABC"},
        {"contador repetido", " A | 1 | W | TXT | 1\n A | 1 | V | TXT | 1\n", "1"},
        {"contador repetido en un grupo",
         " A | 7 | W | TXT | 1\n A | TAB | G | 2 | 1\n A | 7 | V | NUM | 1\n", "7"},
        {"campo de grupo dañado", " A | TAB | G | 2 | 1\n A | 3 | V | NUM | x\n", "x"},
        {"longitud negativa", " A | 1 | V | NUM | -3\n", "-3"},
        {"longitud negativa en un grupo",
         " A | TAB | G | 2 | 1\n A | - | V | TXT | -1\n A | 1 | W | TXT | 1\n", "-1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromUtf8(k.texto), dir));
        EXPECT_TRUE(p.strFicheroCargado().isEmpty());
        ASSERT_FALSE(g->cajas.empty());
        bool booNombrado = false;
        // All three parts have to be in the same box. Further boxes are let through, since the
        // check asks only that one of them names the damaged field.
        for (const auto& c : g->cajas)
            booNombrado |= c.strTexto.contains(QStringLiteral("'A'")) &&
                           c.strTexto.contains(QStringLiteral("'V'")) &&
                           c.strTexto.contains(QString::fromUtf8(k.mencion));
        EXPECT_TRUE(booNombrado) << TextosCajas(g.guion()).join(u'|').toStdString();
    }
    // A field without a name, in the format or in a group.
    for (const char* texto :
         {" A | 1 | W | TXT | 1\n A | 2 |  | TXT | 2\n", " A | TAB | G | 2 | 1\n A | - |  | TXT | 1\n"}) {
        SCOPED_TRACE(texto);
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromUtf8(texto), dir));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("'A'")) &&
                    g->cajas[0].strTexto.contains(QStringLiteral("nombre")))
            << g->cajas[0].strTexto.toStdString();
    }
    // Group lines whose counts are no whole numbers of at least 1.
    for (const char* texto :
         {" A | TAB | G | x | 1\n A | 1 | V | TXT | 1\n", " A | TAB | G | 0 | 1\n A | 1 | V | TXT | 1\n",
          " A | TAB | G | 2 | y\n A | 1 | V | TXT | 1\n", " A | TAB | G | 2 | 0\n A | - | X | TXT | 1\n",
          " A | TAB | G | -2 | 1\n A | - | X | TXT | 3\n"}) {
        SCOPED_TRACE(texto);
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromUtf8(texto), dir));
        ASSERT_FALSE(g->cajas.empty());
        // The last box has to name G, because the fault is in the group's own line; any boxes
        // before it are not examined.
        EXPECT_TRUE(g->cajas.back().strTexto.contains(QStringLiteral("'G'")))
            << TextosCajas(g.guion()).join(u'|').toStdString();
    }
    // A file without any format (empty, or blank lines only) describes no record.
    for (const char* texto : {"", "   \r\n\r\n  ", "| solo un comentario\r\n"}) {
        SCOPED_TRACE(texto);
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromUtf8(texto), dir, QStringLiteral("VACIO.TXT")));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("VACIO.TXT")));
        EXPECT_TRUE(p.strFicheroCargado().isEmpty());
    }
    // Counters "-" (none) and 0 may repeat; the same counter in two formats is no repetition.
    GuionDialogosActivo g;
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    EXPECT_TRUE(Cargar(p,
                       QStringLiteral(" A | - | V | TXT | 1\n A | - | W | TXT | 1\n A | 0 | X | TXT | 1\n"
                                      " A | 0 | Y | txt | 1\n B | 1 | V | TXT | 1\n C | 1 | V | TXT | 1\n"),
                       dir));
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'|').toStdString();
}

// A name that is not printable text (a NUL or another control character in a format, group,
// field, object or property name) is a damaged file: refused whole, the name shown readable.
TEST(ProcesadorCarga, NombresQueNoSonTextoImprimibleSeRechazan) {
    using namespace std::string_view_literals;
    // The texts are string_view literals because a NUL inside a const char* would end the text
    // there. The sv suffix takes the length from the literal, and that size is handed on when the
    // QString is made.
    const struct {
        const char* nombre;
        std::string_view texto;
        const char* mencion;
    } casos[] = {
        {"campo con NUL", " A | 1 | EJER\0CICIO_0 | NUM | 4\n"sv, "EJER?CICIO_0"},
        {"campo con control", " A | 1 | V\x01W | TXT | 1\n"sv, "V?W"},
        {"campo de grupo", " A | TAB | G | 1 | 1\n A | - | X\x1bY | TXT | 1\n"sv, "X?Y"},
        {"objeto", " A | 1 | V | TXT | 1 |  |  |  |  | OB\0J | P\n"sv, "OB?J"},
        {"propiedad", " A | 1 | V | TXT | 1 |  |  |  |  | OBJ | P\x7fQ\n"sv, "P?Q"},
        {"grupo", " A | TAB | G\0H | 1 | 1\n A | - | V | TXT | 1\n"sv, "G?H"},
        {"formato", " A\0B | 1 | V | TXT | 1\n"sv, "A?B"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        GuionDialogosActivo g;
        QTemporaryDir dir;
        clsProcesadorFicheros p;
        EXPECT_FALSE(Cargar(p, QString::fromLatin1(k.texto.data(), qsizetype(k.texto.size())), dir));
        EXPECT_TRUE(p.strFicheroCargado().isEmpty());
        ASSERT_EQ(g->cajas.size(), 1u) << TextosCajas(g.guion()).join(u'|').toStdString();
        EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Carga Formatos"));
        const QString& strTexto = g->cajas[0].strTexto;
        // The bad character is expected as a question mark, and the file as DEF.TXT, the name used
        // when Cargar is given none.
        EXPECT_TRUE(strTexto.contains(QString::fromLatin1(k.mencion)) && strTexto.contains(u"DEF.TXT") &&
                    strTexto.contains(u"imprimible"))
            << strTexto.toStdString();
    }
    // Letters of the language, spaces and signs are printable.
    GuionDialogosActivo g;
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    EXPECT_TRUE(Cargar(
        p, QString::fromUtf8(" AÑO | 1 | EJERCICIO_Ñ | TXT | 1 | | | Año, mes (º) | | OBJ-1 | PRO.1\n"),
        dir));
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'|').toStdString();
}

// A record that ends before an obligatory field: the values keep their places, the COL reading
// fails on the missing value, the MAC reading (which checks no obligation) takes it empty.
TEST(ProcesadorCarga, CampoObligatorioQueFalta) {
    GuionDialogosActivo g;
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    ASSERT_TRUE(Cargar(p,
                       QStringLiteral(" A | 1 | V | TXT | 2\n A | 2 | W | TXT | 2 | | | | S\n"
                                      " A | 3 | Z | TXT | 2\n"),
                       dir));
    ASSERT_TRUE(g->cajas.empty());
    Coleccion col;
    EXPECT_FALSE(p.booFTO_COL(QStringLiteral("ab"), col));
    // Missing values are put in as empty texts although the call reports failure, so col has three
    // entries and Z does not move into the place of W.
    ASSERT_EQ(col.Count(), 3);
    EXPECT_EQ(TextosDe(col), QStringList({"ab", "", ""}));
    EXPECT_FALSE(g->cajas.empty()) << "the missing obligatory value is reported";
    g->cajas.clear();
    Coleccion mac;
    QString strFormato;
    EXPECT_TRUE(p.booFTO_MAC(QStringLiteral("ab"), mac, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("A"));
    ASSERT_EQ(mac.Count(), 3);
    EXPECT_EQ(Texto(mac, QStringLiteral("K_1")), QStringLiteral("ab"));
    EXPECT_EQ(Texto(mac, QStringLiteral("K_2")), QString());
    EXPECT_EQ(Texto(mac, QStringLiteral("K_3")), QString());
    EXPECT_TRUE(g->cajas.empty());
    // With the value present both readings pass.
    EXPECT_TRUE(p.booFTO_COL(QStringLiteral("abcdef"), col));
    EXPECT_EQ(TextosDe(col), QStringList({"ab", "cd", "ef"}));
    EXPECT_TRUE(g->cajas.empty());
}

// A file of 100,000 records decomposed and rebuilt: nothing may grow with the file.
TEST_F(Procesador, CienMilRegistros) {
    GuionDialogosActivo g;
    // 10,000 records, then 100,000.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int n) {
        QStringList registros;
        registros.reserve(n);
        for (int i = 0; i < n; ++i) {
            if (i % 2 == 0) {
                // The first number is padded to the nine characters after the type letter. The
                // second is i % 10000, as CANTIDAD has room for four digits.
                registros << QStringLiteral("C%1Iñaki Ibáñez-000123450*@+007#%2-0012.500")
                                 .arg(i, 9, 10, QChar(u'0'))
                                 .arg(i % 10000, 4, 10, QChar(u'0'));
            } else {
                registros << r;
            }
        }
        // These collections live across all the records and rely on each reading to empty them
        // first. Were mac not emptied, it would grow with the file, and the key G added below
        // would clash with the one left by an earlier record.
        Coleccion mac, col, mao, valores;
        int64_t lngCaracteres = 0;
        for (int i = 0; i < registros.size(); ++i) {
            const QString& registro = registros[i];
            QString strFormato;
            ASSERT_TRUE(p.booFTO_MAC(registro, mac, strFormato));
            ASSERT_TRUE(p.booFTO_COL(registro, col));
            QString strOtro;
            ASSERT_TRUE(p.booFTO_MAO(registro, mao, strOtro));
            QString strNuevo;
            if (strFormato == u"W") {
                // Text and whole-number fields read back as the values they were built from.
                mac.booAgregar(Variante(FilasG()), QStringLiteral("G"));
                strNuevo = p.strMAC_FTO(strFormato, mac);
            } else {
                // Amounts and prefixed fields are built from plain values, as the callers hand them.
                valores.Vaciar();
                valores.booAgregar(mac.Item(QStringLiteral("K_1")), QStringLiteral("K_1"));
                valores.booAgregar(mac.Item(QStringLiteral("K_2")), QStringLiteral("K_2"));
                valores.booAgregar(Variante(QStringLiteral("-1234.5")), QStringLiteral("K_3"));
                valores.booAgregar(Variante(QStringLiteral("7")), QStringLiteral("K_4"));
                valores.booAgregar(Variante(int32_t(i % 10000)), QStringLiteral("K_5"));
                valores.booAgregar(Variante(QStringLiteral("-12.5")), QStringLiteral("K_6"));
                strNuevo = p.strMAC_FTO(strFormato, valores);
            }
            ASSERT_EQ(strNuevo, registro);
            lngCaracteres += strNuevo.size();
        }
        // Half of the records are C with 52 characters and half are W with 16, so 10,000 records
        // give 5000 * 52 + 5000 * 16 = 340,000. The sum also shows that the loop reached the last
        // record.
        EXPECT_EQ(lngCaracteres, int64_t(n) / 2 * 52 + int64_t(n) / 2 * 16);
    }));
    EXPECT_TRUE(g->cajas.empty());
}
