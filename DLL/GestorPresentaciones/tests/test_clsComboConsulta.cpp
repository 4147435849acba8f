// The filter combos on a definition of the tests' own: the distinct pairs of the list source in
// code order, the entry for all values, the definition's yes and widths, the current entry of a
// remembered value (matched without regard to case and blanks, or gone from the data), and the
// filter that a pick sets.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "Impresion.h"
#include "clsGesPresentacion.h"

#include <QComboBox>

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;

namespace {

// The value lists for the definition's fields, handed to DefinicionPropia. The names COD, DES and
// ANYO have to match the columns of DECL below.
const QStringList kCampos = {
    "('COD', 'STR', '3', 'I', 'Código', 'Kodea', 'S', 'S', '0', '', '', 'Cód', 'Kod', '', 1)",
    "('DES', 'STR', '10', 'I', 'Descripción', 'Deskribapena', 'S', 'S', '0', '', '', 'Des', 'Desk', '', 2)",
    "('ANYO', 'LNG', '4', 'C', 'Año', 'Urtea', 'S', 'S', '1', '', '', 'Año', 'Urtea', '', 3)",
};

// The rows are chosen for the tests: 'B' comes twice, so that a repeated pair can be seen to be
// listed once, and 'a1 ' has a small letter and a trailing blank, for the sort order and for the
// match with a remembered value.
const QStringList kDatos = {
    "CREATE TABLE DECL (COD TEXT, DES TEXT, ANYO INTEGER)", "INSERT INTO DECL VALUES ('B', 'Bee', 2005)",
    "INSERT INTO DECL VALUES ('a1 ', 'Ay', 2004)",          "INSERT INTO DECL VALUES ('B', 'Bee', 2005)",
    "INSERT INTO DECL VALUES ('C', 'See', 2005)",
};

class Combos : public ::testing::Test {
protected:
    std::unique_ptr<clsGesPresentacion> Cargar(const QStringList& combos) {
        ApoyoSel::DefinicionPropia(esc.strBDL, kCampos, combos);
        // The definition is written at each call, but the data only at the first: a test may call
        // this several times, and a second CREATE TABLE on the same file would fail.
        if (!QFile::exists(esc.strBDW)) PruebaBD::Ejecutar(esc.strBDW, kDatos);
        auto gp = esc.Gestor("C", "DECL");
        gp->booCargarConfiguracion(esc.strBDL);
        return gp;
    }
    Escenario esc;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(Combos, DefinicionSiYAnchuras) {
    struct Caso {
        const char* todos;
        const char* anchura;
        bool booTodos;
        int32_t lngAnchura;
    };
    // The yes is a lone S, whatever its case and the blanks around it; "si" is not one. The width
    // is the number at the start of the text, 0 if there is none, and halves go to the even
    // neighbour: 1500.5 gives 1500 and 1501.5 gives 1502.
    const Caso casos[] = {
        {"s ", "1500.4", true, 1500}, {"S", "", true, 0},      {"N", "1500.5", false, 1500},
        {"", "1501.5", false, 1502},  {"si", "abc", false, 0}, {" s", "  800 twips", true, 800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.todos) + "|" + c.anchura);
        auto gp = Cargar({QString("('CODIGOS', 'Códigos', 'Kodeak', 'COD', 'DES', '%1', '%2', 1)")
                              .arg(c.todos, c.anchura)});
        // The combo was defined as CODIGOS; finding it in small letters shows that the key ignores
        // case.
        const auto combo = gp->colCombos().Item("codigos");
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->booOpcionTodos, c.booTodos);
        EXPECT_EQ(combo->lngAnchura, c.lngAnchura);
        EXPECT_EQ(combo->strDescripcion, "Códigos");
    }
    EXPECT_TRUE(guion.guion().cajas.empty());
}

TEST_F(Combos, ParesDistintosEnOrdenDeCodigoConTodosDelante) {
    auto gp = Cargar({"('CODIGOS', 'Códigos', 'Kodeak', 'COD', 'DES', 'S', '0', 1)",
                      "('ANYOS', 'Años', 'Urteak', 'ANYO', 'ANYO', 'N', '0', 2)"});
    ASSERT_EQ(gp->colCombos().Count(), 2);
    QComboBox cbo;
    gp->colCombos().Item(1)->CargarComboBox(cbo);
    // The order is that of the codes and not of the texts shown, and capitals sort before small
    // letters, so "Ay", whose code is a1, comes last. The two equal rows of B give one entry.
    EXPECT_EQ(ApoyoSel::Entradas(cbo), QStringList({"(TODOS)", "Bee", "See", "Ay"}))
        << "codes in order: B, C, a1";
    EXPECT_EQ(cbo.currentIndex(), 0);
    EXPECT_EQ(cbo.toolTip(), "Descripción");
    // A combo whose code describes itself, without the entry for all values: nothing current.
    QComboBox anyos;
    gp->colCombos().Item(2)->CargarComboBox(anyos);
    EXPECT_EQ(ApoyoSel::Entradas(anyos), QStringList({"2004", "2005"}));
    // With no entry for all values at position 0 and no remembered value, there is nothing to make
    // current.
    EXPECT_EQ(anyos.currentIndex(), -1);
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    // Filling the combos sets no filter, and the list does not merge equal rows: the four rows of
    // DECL are loaded, both B rows included.
    EXPECT_EQ(gp->colDeclaraciones().Count(), 4);
    EXPECT_TRUE(guion.guion().cajas.empty());
}

TEST_F(Combos, ElegirUnaEntradaFiltraYTodosLoQuita) {
    auto gp = Cargar({"('CODIGOS', 'Códigos', 'Kodeak', 'COD', 'DES', 'S', '0', 1)"});
    const auto combo = gp->colCombos().Item(1);
    ASSERT_TRUE(combo);
    // The combo writes its choice into this field's strValorSeleccion, which
    // booCargarDeclaraciones then uses as the filter; the combo and the list meet only there.
    const auto cod = gp->colCampos().Item("COD");
    combo->lngValorSeleccionado(2); // "See": the code of row 3
    EXPECT_EQ(cod->strValorSeleccion, "C");
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    EXPECT_EQ(ApoyoSel::Nifs(*gp, "DES"), QStringList({"See"}));
    // Position 0 is the entry for all values and -1 is no entry; both leave the field's value
    // empty, which means no filter. The codes start at 1, so 1 is B.
    combo->lngValorSeleccionado(0);
    EXPECT_TRUE(cod->strValorSeleccion.isEmpty());
    combo->lngValorSeleccionado(1);
    EXPECT_EQ(cod->strValorSeleccion, "B");
    combo->lngValorSeleccionado(-1);
    EXPECT_TRUE(cod->strValorSeleccion.isEmpty());
}

TEST_F(Combos, ValorRecordadoSinMayusculasNiBlancosOQueYaNoEsta) {
    auto gp = Cargar({"('CODIGOS', 'Códigos', 'Kodeak', 'COD', 'DES', 'S', '0', 1)"});
    const auto combo = gp->colCombos().Item(1);
    const auto cod = gp->colCampos().Item("COD");
    QComboBox cbo;
    // The data has 'a1 ', with the blank at the other end and the other case. The two match only
    // because both sides are trimmed and compared without case.
    cod->strValorSeleccion = " A1";
    combo->CargarComboBox(cbo);
    EXPECT_EQ(cbo.currentText(), "Ay");
    // Gone from the data: nothing current, and the list stays filtered by it.
    cod->strValorSeleccion = "Z";
    // The same box is filled again: "Ay" must not stay current from the first time, and loading
    // must not clear the remembered value just because no entry matches it.
    combo->CargarComboBox(cbo);
    EXPECT_EQ(cbo.currentIndex(), -1);
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    EXPECT_EQ(gp->colDeclaraciones().Count(), 0);
    EXPECT_EQ(cod->strValorSeleccion, "Z");
}

TEST_F(Combos, UnCampoQueNoEsDeLaListaDejaFueraElCombo) {
    // RETIRADO is not among the fields of the definition. Only the combo that uses it is dropped,
    // with one box that names the field; ANYOS, which comes after it, is still loaded.
    auto gp = Cargar({"('CODIGOS', 'Códigos', 'Kodeak', 'RETIRADO', 'DES', 'S', '0', 1)",
                      "('ANYOS', 'Años', 'Urteak', 'ANYO', 'ANYO', 'S', '0', 2)"});
    EXPECT_EQ(gp->colCombos().Count(), 1);
    EXPECT_TRUE(gp->colCombos().Item("ANYOS"));
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Valores de Combo");
    EXPECT_TRUE(guion.guion().cajas[0].strTexto.contains("RETIRADO"));
}
