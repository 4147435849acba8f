/*
 * Checks how pipe-separated lines describe fixed-width records, and how fields, repeated groups
 * and whole formats then read, write, check and list such records. Text is split by Columnas and
 * fed to a clsTabla directly, or loaded through clsProcesadorFicheros, which hands out each
 * ClsFormato by name. A group needs its properties first, then its fields, and then a position
 * pass before values can be cut from a record. Positions count from 1. Refusals are checked twice,
 * through the returned value and through the boxes gathered in GuionDialogosActivo, whose list
 * keeps growing until a test clears it.
 */
#include "AyudasVozido.h"
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"
#include "clsTabla.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

TEST(Tabla, LineaTab) {
    GuionDialogosActivo g;
    clsTabla t;
    // The name is trimmed and put in capitals, and each number keeps just its leading whole part:
    // 2.5 gives 2 rows and 3abc gives 3 expected fields.
    t.AsignarPropiedades(Columnas(QStringLiteral("F|TAB| lineas | 2.5 | 3abc")));
    EXPECT_EQ(t.strNombre(), QStringLiteral("LINEAS"));
    EXPECT_EQ(t.lngFilas(), 2);
    EXPECT_EQ(t.intCamposEsperados, 3);
    EXPECT_EQ(t.strTipoObjeto(), QStringLiteral("TABLA"));
    clsTabla u;
    // Text that is no number, or an empty column, counts as 0 without an error. Zero expected
    // fields then makes the group count as already full.
    u.AsignarPropiedades(Columnas(QStringLiteral("F|TAB|X|muchas|")));
    EXPECT_EQ(u.lngFilas(), 0);
    EXPECT_EQ(u.intCamposEsperados, 0);
    // A group that has all its fields refuses the next one.
    EXPECT_FALSE(u.AgregarCampo(Columnas(QStringLiteral("F|0|A|TXT|2")), false));
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"La tabla 'X' ya tiene los campos que necesita."});
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Gestor Ficheros"});
    EXPECT_EQ(u.lngCampos(), 0);
    // A repeated name is refused, and still counts down.
    g->cajas.clear();
    EXPECT_TRUE(t.AgregarCampo(Columnas(QStringLiteral("F|0|A|TXT|2")), false));
    EXPECT_FALSE(t.AgregarCampo(Columnas(QStringLiteral("F|0|a|TXT|2")), false));
    // The countdown runs 3, 2, 1: the accepted A and the refused a each use up one expected field,
    // while the group still holds one. Expected fields therefore measure lines read, not fields
    // stored.
    EXPECT_EQ(t.intCamposEsperados, 1);
    EXPECT_EQ(t.lngCampos(), 1);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Agregar Campo"});
    // So is a field without a name, which no lookup could find.
    g->cajas.clear();
    EXPECT_FALSE(t.AgregarCampo(Columnas(QStringLiteral("F|0|  |TXT|2")), false));
    EXPECT_EQ(t.intCamposEsperados, 0);
    EXPECT_EQ(t.lngCampos(), 1);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Agregar Campo"});
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"Argumento o llamada a procedimiento no válida"});
}

// Follows one running position through a group of two rows, from the start of the first row to the
// first position after the last.
TEST(Tabla, PosicionesYFilas) {
    GuionDialogosActivo g;
    clsTabla t;
    t.AsignarPropiedades(Columnas(QStringLiteral("F|TAB|G|2|2")));
    // A declared length of 0 still takes 4 characters in the record, because an NE+ value is
    // wrapped in the marks *@+ and #.
    t.AgregarCampo(Columnas(QStringLiteral("F|0|X|NE+|0")), false); // real length 4
    t.AgregarCampo(Columnas(QStringLiteral("F|0|Y|TXT|6")), false);
    // The position goes in and out by reference: it enters as the start of the group and leaves as
    // the place of whatever follows, 21 + 2 x 10 = 41.
    int32_t p = 21;
    EXPECT_TRUE(t.booAgregar_LngIni_Campos(p));
    EXPECT_EQ(p, 41);
    EXPECT_EQ(t.lngLongitudFila(), 10);
    EXPECT_EQ(t.lngLongRealTabla(), 20);
    EXPECT_EQ(t.pCampo(QStringLiteral("x"))->lngPosicionInicial(1), 21);
    // A row adds the full row length to the first position: X goes from 21 to 31, and Y from 25 to
    // 35. The lookup above ignores letter case.
    EXPECT_EQ(t.pCampo(QStringLiteral("X"))->lngPosicionInicial(2), 31);
    EXPECT_EQ(t.pCampo(QStringLiteral("Y"))->lngPosicionInicial(1), 25);
    EXPECT_EQ(t.pCampo(QStringLiteral("Y"))->lngPosicionInicial(2), 35);
    EXPECT_EQ(t.pCampo(QStringLiteral("Y ")), nullptr) << "nothing trimmed";
    // Row 3 of a 2-row group reads what follows the group.
    const QString r = QString(20, u'.') + QStringLiteral("*@+#AAAAAA*@+#BBBBBB*@+#CCCCCC");
    // Y in row 3 starts at 25 + 2 x 10 = 45, beyond the group's end at 40. The row number is not
    // held to the declared count, so callers must keep it in range.
    EXPECT_EQ(t.pCampo(QStringLiteral("Y"))->strExtraerValor(r, 3), QStringLiteral("CCCCCC"));
    // With no row given, the value comes from row 2, the last row of this group, and not from the
    // first.
    EXPECT_EQ(t.strExtraerCampo(r, QStringLiteral("Y")), QStringLiteral("BBBBBB"));
    // This is the declared length, without the 4 marks that the row length includes.
    EXPECT_EQ(t.lngLongitudCampo(QStringLiteral("X")), 0);
    EXPECT_EQ(t.lngLongitudCampo(QStringLiteral("Y")), 6);
    EXPECT_TRUE(g->cajas.empty());
    // An unknown field also gives 0, the same as X above, so only the box tells the two cases
    // apart.
    EXPECT_EQ(t.lngLongitudCampo(QStringLiteral("Z")), 0);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Longitud Campo"});

    // A group without fields is refused by the position pass.
    clsTabla vacia;
    vacia.AsignarPropiedades(Columnas(QStringLiteral("F|TAB|V|2|0")));
    p = 5;
    EXPECT_FALSE(vacia.booAgregar_LngIni_Campos(p));
    // The position is left as it was on refusal, so a caller's running count is not disturbed.
    EXPECT_EQ(p, 5);
}

TEST(Tabla, LineaDeGrupo) {
    clsTabla t;
    t.AsignarPropiedades(Columnas(QStringLiteral("F|TAB|LINEAS|1000|1")));
    t.AgregarCampo(Columnas(QStringLiteral("F|0|A|TXT|2")), false);
    // The name column is padded with blanks: 6 letters and 26 blanks fill 32 characters before the
    // next bar.
    EXPECT_EQ(t.strLineaTabla(QStringLiteral("2"), QStringLiteral("|")),
              QStringLiteral(" 2    | TAB | LINEAS") + QString(26, u' ') + QStringLiteral("| 1000 |  1"));
    Coleccion l;
    EXPECT_TRUE(t.booFicheroFormato(QStringLiteral("2"), QStringLiteral("|"), l));
    // The group gives one line for itself and one for its field. ASSERT stops the test here if the
    // second is missing, before it is read.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_TRUE(Texto(l, 2).startsWith(QStringLiteral(" 2    |  -    | A ")));
}

// Loads two formats afresh for each test. F mixes plain fields, a signed number and a group of
// three rows; H has a single field and nothing that identifies it.
class FormatoCargado : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests can use f without
    // checking it for null.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(Cargar(p,
                           QString::fromUtf8(" F | - | TIPO | TXT | 2 | ab | S | | | |\n"
                                             " F | 1 | NIF | TXT | 8 | | | | | R | NIF\n"
                                             " F | - | MARCA | NE+ | 1 |\n"
                                             " F | TAB | G | 3 | 1\n"
                                             " F | - | V | TXT | 5 | | | | | L | V\n"
                                             " F | 2 | CIERRE | TXT | 3 | xy | S |\n"
                                             " H | - | OTRO | TXT | 3 |\n"),
                           dir));
        f = p.pFormato(QStringLiteral("F"));
        ASSERT_NE(f, nullptr);
    }
    // Declared before p, so it is destroyed after it: the directory outlives the processor that
    // loaded from it.
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    // Borrowed from p and not deleted here.
    ClsFormato* f = nullptr;
};

// The fields of F start at 1, 3 and 11, the group at 16 and CIERRE at 31. MARCA takes 5
// characters, its one digit plus the 4 marks.
TEST_F(FormatoCargado, LongitudYPosiciones) {
    // 2 + 8 + 5 + 3 x 5 + 3
    EXPECT_EQ(f->lnglongitud(), 33);
    // Row 0 stands for a field outside a group. Its start follows the 15 characters of the three
    // rows: 16 + 15 = 31.
    EXPECT_EQ(f->pCampo(QStringLiteral("CIERRE"))->lngPosicionInicial(0), 31);
    // Row 3 of the group starts at 16 + 2 x 5 = 26.
    EXPECT_EQ(f->pTabla(QStringLiteral("G"))->pCampo(QStringLiteral("V"))->lngPosicionInicial(3), 26);
    // An empty group name looks among the fields of the format itself.
    EXPECT_EQ(f->lngLongitudCampo(QString(), QStringLiteral("MARCA")), 1);
    EXPECT_EQ(f->lngLongitudCampo(QStringLiteral("G"), QStringLiteral("V")), 5);
    EXPECT_EQ(f->lngContadorCampo(QStringLiteral("nif")), 1);
    EXPECT_EQ(f->lngNumFilasTabla(QStringLiteral("g")), 3);
    EXPECT_TRUE(f->booTieneTabla());
    EXPECT_FALSE(p.pFormato(QStringLiteral("H"))->booTieneTabla());
    Coleccion lista;
    EXPECT_TRUE(f->booExiste_Si_No_Tabla(lista));
    // The result is true for H too, though it has no group. The answer lies in the entry added
    // under the format's name: its TAB text is empty when there is none.
    EXPECT_TRUE(p.pFormato(QStringLiteral("H"))->booExiste_Si_No_Tabla(lista));
    EXPECT_EQ(Texto(*lista.Item(QStringLiteral("F")).colValor(), QStringLiteral("TAB")),
              QStringLiteral("TAB"));
    EXPECT_EQ(Texto(*lista.Item(QStringLiteral("H")).colValor(), QStringLiteral("TAB")), QString());
    EXPECT_EQ(Texto(*lista.Item(QStringLiteral("H")).colValor(), 1), QStringLiteral("H"));
}

TEST_F(FormatoCargado, Identificacion) {
    // These 28 characters fill positions 3 to 30, so what follows falls on CIERRE at 31.
    const QString strResto = QString(28, u'.');
    // Letter case and blanks at either end are ignored, on both sides; a blank inside is not.
    EXPECT_TRUE(f->booIdentificarRegistro(QStringLiteral("AB") + strResto + QStringLiteral("xy ")));
    EXPECT_TRUE(f->booIdentificarRegistro(QStringLiteral("ab") + strResto + QStringLiteral(" XY")));
    EXPECT_FALSE(f->booIdentificarRegistro(QStringLiteral("ab") + strResto + QStringLiteral("X Y")));
    EXPECT_FALSE(f->booIdentificarRegistro(QStringLiteral("a ") + strResto + QStringLiteral("XY ")));
    // The length is not looked at, but a record that ends before a marked field does not match.
    EXPECT_TRUE(f->booIdentificarRegistro(QStringLiteral("ab") + strResto + QStringLiteral("XY ") +
                                          QString(50, u'#')));
    // Only two of CIERRE's three characters are present here, and the match still holds.
    EXPECT_TRUE(f->booIdentificarRegistro(QStringLiteral("ab") + strResto + QStringLiteral("XY")));
    EXPECT_FALSE(f->booIdentificarRegistro(QStringLiteral("ab")));
    EXPECT_EQ(p.strFormato(QStringLiteral("ab") + strResto + QStringLiteral("XY ")), QStringLiteral("F"));
    // A format without marked fields takes every other record.
    EXPECT_EQ(p.strFormato(QStringLiteral("zz")), QStringLiteral("H"));
}

// Reads and overwrites fields in a record of 33 characters. Values come back with their padding,
// as in "v2" followed by three blanks.
TEST_F(FormatoCargado, ExtraerYAsignar) {
    GuionDialogosActivo g;
    QString r = QStringLiteral("ab12345678*@+7#v1   v2   v3   XYZ");
    ASSERT_EQ(r.size(), 33);
    EXPECT_EQ(f->strExtraerCampo(r, QStringLiteral("nif"), QString(), 0), QStringLiteral("12345678"));
    EXPECT_EQ(f->strExtraerCampo(r, QStringLiteral("V"), QStringLiteral("G"), 2), QStringLiteral("v2   "));
    // A record that ends inside a field of the format gives nothing; inside a group field, what is there.
    EXPECT_EQ(f->strExtraerCampo(r.left(31), QStringLiteral("CIERRE"), QString(), 0), QString());
    // Row 2 of V covers positions 21 to 25, and a record of 22 characters leaves two of them.
    EXPECT_EQ(f->strExtraerCampo(r.left(22), QStringLiteral("V"), QStringLiteral("G"), 2),
              QStringLiteral("v2"));
    EXPECT_TRUE(g->cajas.empty());

    // Only the digit between the marks changes; *@+ and # stay, so the record keeps its length.
    EXPECT_TRUE(f->BooAsignarValor(r, QStringLiteral("9"), QStringLiteral("MARCA"), QString(), 0));
    EXPECT_EQ(r, QStringLiteral("ab12345678*@+9#v1   v2   v3   XYZ"));
    EXPECT_TRUE(f->BooAsignarValor(r, QStringLiteral("nuevo"), QStringLiteral("V"), QStringLiteral("G"), 3));
    EXPECT_EQ(r, QStringLiteral("ab12345678*@+9#v1   v2   nuevoXYZ"));

    EXPECT_EQ(f->strExtraerCampo(r, QString(), QString(), 0), QString());
    // Letter case is ignored in field names but blanks are not, so the name with a trailing blank
    // is unknown.
    EXPECT_EQ(f->strExtraerCampo(r, QStringLiteral("NIF "), QString(), 0), QString());
    EXPECT_EQ(f->strExtraerCampo(r, QStringLiteral("G"), QString(), 0), QString()) << "a group is no field";
    const QString antes = r;
    EXPECT_FALSE(f->BooAsignarValor(r, QStringLiteral("1"), QStringLiteral("NADA"), QString(), 0));
    // A value longer than the declared length is refused rather than cut, and the record stays
    // untouched.
    EXPECT_FALSE(f->BooAsignarValor(r, QStringLiteral("12"), QStringLiteral("MARCA"), QString(), 0));
    EXPECT_EQ(r, antes);
    // Five failed calls leave five messages, in call order. The short record read earlier gave an
    // empty text too, but without a box.
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList({"Nombre de Campo vacío", "El Nombre del Campo NIF  no existe en el Formato F",
                           "El Nombre del Campo G no existe en el Formato F",
                           "El Nombre del Campo NADA no existe en el Formato F",
                           "Intenta asignar un valor de 2 cifras '12' en el campo 'MARCA', que tiene 1."}));
}

TEST_F(FormatoCargado, CamposNuevos) {
    GuionDialogosActivo g;
    ClsFormato* h = p.pFormato(QStringLiteral("H"));
    EXPECT_FALSE(f->booAgregarCampo(Columnas(QStringLiteral("F|0|nif|TXT|1")), false));
    // Fields and groups share one set of names, so a field cannot take the name of the group G.
    EXPECT_FALSE(f->booAgregarCampo(Columnas(QStringLiteral("F|0|G|TXT|1")), false));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Agregar Campo", "Agregar Campo"}));
    // The group counts as one entry beside the four plain fields; its own field V is not counted
    // here.
    EXPECT_EQ(f->colCampos().Count(), 5);
    // The last argument names the field to insert before. If that name is unknown, as NADA below,
    // the field is refused and not put at the end.
    EXPECT_TRUE(
        h->booAgregarCampo(Columnas(QStringLiteral("H|0|PRIMERO|TXT|1")), false, QStringLiteral("OTRO")));
    EXPECT_EQ(h->colCampos().strClave(1), QStringLiteral("PRIMERO"));
    EXPECT_EQ(h->colCampos().strClave(2), QStringLiteral("OTRO"));
    EXPECT_FALSE(h->booAgregarCampo(Columnas(QStringLiteral("H|0|X|TXT|1")), false, QStringLiteral("NADA")));
    // A field without a name is refused, at the end or before another field, by position or by key.
    g->cajas.clear();
    // The same attributes given by key, read that way when the second argument is true. Type and
    // length are filled in, while the name CPO_NOM is left empty.
    Coleccion colClaves;
    colClaves.booAgregar(Variante(QStringLiteral("1")), QStringLiteral("CPO_CON"));
    for (const char* k :
         {"CPO_NOM", "CPO_CIE", "CPO_DEF", "CPO_DES", "CPO_OBL", "CPO_OBJ", "CPO_PRO", "CPO_VIS"})
        colClaves.booAgregar(Variante(QString()), QString::fromLatin1(k));
    colClaves.booAgregar(Variante(QStringLiteral("TXT")), QStringLiteral("CPO_TIP"));
    colClaves.booAgregar(Variante(QStringLiteral("2")), QStringLiteral("CPO_LON"));
    const int32_t lngAntes = h->colCampos().Count();
    EXPECT_FALSE(h->booAgregarCampo(Columnas(QStringLiteral("H|0| |TXT|1")), false));
    EXPECT_FALSE(h->booAgregarCampo(Columnas(QStringLiteral("H|0||TXT|1")), false, QStringLiteral("OTRO")));
    EXPECT_FALSE(h->booAgregarCampo(colClaves, true));
    EXPECT_EQ(h->colCampos().Count(), lngAntes);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Agregar Campo", "Agregar Campo", "Agregar Campo"}));
    EXPECT_EQ(TextosCajas(g.guion()).value(0),
              QStringLiteral("Argumento o llamada a procedimiento no válida"));
    // A group without a name is not added, silently.
    g->cajas.clear();
    auto t = std::make_shared<clsTabla>();
    t->AsignarPropiedades(Columnas(QStringLiteral("H|TAB||2|1")));
    EXPECT_FALSE(h->AgregarTabla(t));
    EXPECT_TRUE(g->cajas.empty());
}

// Runs the operations that repeat a group's fields for every row, on two rows of three characters
// each.
TEST(Tabla, OperacionesPorFila) {
    GuionDialogosActivo g;
    clsTabla t;
    t.AsignarPropiedades(Columnas(QStringLiteral("F|TAB|L|2|2")));
    t.AgregarCampo(Columnas(QStringLiteral("F|0|CANT|NUM|2|||Cantidad||LIN|CANT|numero")), false);
    t.AgregarCampo(Columnas(QStringLiteral("F|0|TXT|TXT|1|||Texto||LIN|TXT")), false);
    // The group starts at 2 because position 1 of the record holds a # that is not part of it.
    int32_t p = 2;
    ASSERT_TRUE(t.booAgregar_LngIni_Campos(p));
    // Row 1 holds 12 and a, at positions 2 and 4; row 2 holds 9x and b, at 5 and 7. The x makes
    // CANT of row 2 not numeric.
    const QString r = QStringLiteral("#12a9xb#");

    // Record check, row by row: the faulty row 2 is named by its position.
    Coleccion errores;
    EXPECT_FALSE(t.booVerificarRegistro(r, 0, errores, nullptr));
    ASSERT_EQ(errores.Count(), 1);
    EXPECT_EQ(Texto(errores, 1), QStringLiteral("Contenido Alfanumerico en un Campo numérico CANT 5"));

    // Report lines and data items are numbered across rows.
    Coleccion informe;
    int16_t n = 10;
    t.ObtenerInforme(informe, n);
    // The report raises the number before using it: its lines are 11 to 14, and n ends as the last
    // number used.
    EXPECT_EQ(n, 14);
    ASSERT_EQ(informe.Count(), 4);
    EXPECT_TRUE(Texto(informe, 3).startsWith(QStringLiteral("   13     5     6     2")));
    Coleccion datos;
    n = 10;
    // Here the number is used first and raised afterwards: the items are 10 to 13, and n ends as
    // the next free one. The same start gives the third entry 12 here and 13 in the report.
    t.ObtenerDatosTabla(datos, n, QStringLiteral("F"));
    EXPECT_EQ(n, 14) << "the number the next field takes";
    ASSERT_EQ(datos.Count(), 4);
    const auto d3 = datos.Item(3).colValor();
    ASSERT_EQ(d3->Count(), 13);
    EXPECT_EQ(Texto(*d3, 1), QStringLiteral("F"));
    EXPECT_EQ(d3->Item(2).intValor(), 12) << "numbered from the number given";
    EXPECT_EQ(d3->Item(3).lngValor(), 5);
    EXPECT_EQ(Texto(*d3, 13), QStringLiteral("NUMERO"));

    // MAO rows are unkeyed, one per row, after what the collection held.
    Coleccion mao;
    mao.booAgregar(Variante(QStringLiteral("antes")), QStringLiteral("X"));
    // Loading does not check contents: the faulty 9x is stored as it stands, under the object LIN
    // and the property CANT.
    EXPECT_TRUE(t.booCargar_Maestro(r, mao, QStringLiteral("MAO")));
    ASSERT_EQ(mao.Count(), 3);
    EXPECT_EQ(Texto(*mao.Item(3).colValor()->Item(QStringLiteral("LIN")).colValor(), QStringLiteral("CANT")),
              QStringLiteral("9x"));
    // The listing of values walks the rows, taking each value out of the object's collection.
    Coleccion lista;
    // valores holds this same collection and not a copy, which is why the test can see it emptied
    // through lin.
    auto lin = Coleccion::Nueva();
    lin->booAgregar(Variante(QStringLiteral("12")), QStringLiteral("CANT"));
    lin->booAgregar(Variante(QStringLiteral("a")), QStringLiteral("TXT"));
    Coleccion valores;
    valores.booAgregar(Variante(lin), QStringLiteral("LIN"));
    QString strObjeto;
    // Row 2 finds nothing left: its first field fails, and so does the listing.
    EXPECT_FALSE(t.booLstbox_Maestro(valores, lista, strObjeto));
    EXPECT_EQ(lista.Count(), 5) << "one heading, one line per value of row 1";
    EXPECT_EQ(Texto(lista, 4), QStringLiteral("    Propiedad  CANT 12"));
    // The failure undoes nothing: the lines of row 1 stay in the list and its values are gone from
    // the collection, so the same values cannot be listed twice.
    EXPECT_EQ(lin->Count(), 0);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Carga de Listbox"});
}
