/*
 * Checks how a ClsCampo takes its properties from a definition line, by position or by key, and
 * what it derives from them: format class, literal prefix and suffix, real length and positions.
 * Campo and CampoTipo read the line and then run the position pass, so positions can be asked for
 * at once. GuionDialogosActivo collects the message boxes in cajas, which is how the tests see a
 * refusal or an unknown type. Keyed collections then go through booValidarCampo, whose error
 * entries are compared as texts. The last test covers the free functions that pad columns and
 * follow the order of record types.
 */
#include "AyudasVozido.h"
#include "B_GENERALES.h"
#include "ClsCampo.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

TEST(CampoDefinicion, LineaPorPosicion) {
    auto c = Campo(QStringLiteral(
        "1| 12 | importe | cent | 0011 |  | s | Importe pagado | S | perceptor | importe | numero, oculto "));
    EXPECT_EQ(c->lngContador(), 12);
    EXPECT_EQ(c->strNombreCampo(), QStringLiteral("IMPORTE"));
    EXPECT_EQ(c->strTipoCampo(), QStringLiteral("CENT"));
    // The leading zeros of "0011" do not matter: the column is read as the number 11.
    EXPECT_EQ(c->intLongCampo(), 11);
    EXPECT_EQ(c->strCampoCiego(), QString());
    // A lower case "s" counts as yes.
    EXPECT_TRUE(c->booDefineTipo());
    // The description keeps its letter case, while the name, type, object, property and viewer
    // texts come back in upper case.
    EXPECT_EQ(c->strCampoDescripcion(), QStringLiteral("Importe pagado"));
    EXPECT_TRUE(c->booObligatorio());
    EXPECT_EQ(c->strObjeto(), QStringLiteral("PERCEPTOR"));
    EXPECT_EQ(c->strPropiedad(), QStringLiteral("IMPORTE"));
    // The viewer column is kept as one text, comma and inner blank included; it is not split into
    // its words.
    EXPECT_EQ(c->strTipoVisor(), QStringLiteral("NUMERO, OCULTO"));
    EXPECT_EQ(c->strClaseFormato(), QStringLiteral("FTO_CENT"));
    EXPECT_EQ(c->strTipoObjeto(), QStringLiteral("CAMPO"));
}

TEST(CampoDefinicion, ColumnasDudosas) {
    // The guion must exist before the field is built, because the boxes to be counted come up
    // while the line is read.
    GuionDialogosActivo g;
    // "-" counter, "N" flags, non-numeric length on a new field.
    auto c = Campo(QStringLiteral("1|-|x|TXT|abc||N||n"));
    EXPECT_EQ(c->lngContador(), 0);
    EXPECT_EQ(c->intLongCampo(), 0);
    EXPECT_FALSE(c->booDefineTipo());
    EXPECT_FALSE(c->booObligatorio());
    // A fraction is rounded half to even; a length beyond 16 bits keeps the old value.
    auto d = Campo(QStringLiteral("1|2.5|y|NUM|3.5"));
    // 2.5 goes down to 2 and 3.5 goes up to 4, each to its even neighbour; plain rounding up of
    // halves would give 3 for the counter.
    EXPECT_EQ(d->lngContador(), 2);
    EXPECT_EQ(d->intLongCampo(), 4);
    // Up to here neither the text "abc" nor the fractions have shown a box, so the one counted
    // below comes from the length that is too large.
    EXPECT_TRUE(g->cajas.empty());
    // 40000 is above 32767, the largest 16-bit signed value. The counter of the same line still
    // becomes 7, so a refused length does not undo the rest of the line.
    d->AsignarPropiedades(Columnas(QStringLiteral("1|7|y|NUM|40000")), false);
    EXPECT_EQ(d->intLongCampo(), 4);
    EXPECT_EQ(d->lngContador(), 7);
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Asignar Propiedades"));
}

TEST(CampoDefinicion, PorClave) {
    Coleccion col;
    // The counter and the length go in as integers here, not as texts, so reading by key must cope
    // with both kinds of value.
    col.booAgregar(Variante(int32_t(5)), QStringLiteral("CPO_CON"));
    col.booAgregar(Variante(QStringLiteral("nif")), QStringLiteral("CPO_NOM"));
    col.booAgregar(Variante(QStringLiteral("txt")), QStringLiteral("CPO_TIP"));
    col.booAgregar(Variante(int16_t(9)), QStringLiteral("CPO_LON"));
    col.booAgregar(Variante(QString()), QStringLiteral("CPO_CIE"));
    col.booAgregar(Variante(QString()), QStringLiteral("CPO_DEF"));
    col.booAgregar(Variante(QStringLiteral("NIF")), QStringLiteral("CPO_DES"));
    col.booAgregar(Variante(QStringLiteral("S")), QStringLiteral("CPO_OBL"));
    col.booAgregar(Variante(QStringLiteral("retenedor")), QStringLiteral("CPO_OBJ"));
    col.booAgregar(Variante(QStringLiteral("nif")), QStringLiteral("CPO_PRO"));
    col.booAgregar(Variante(QString()), QStringLiteral("CPO_VIS"));
    ClsCampo c;
    c.AsignarPropiedades(col, true);
    EXPECT_EQ(c.lngContador(), 5);
    EXPECT_EQ(c.strTipoCampo(), QStringLiteral("TXT"));
    EXPECT_EQ(c.intLongCampo(), 9);
    EXPECT_TRUE(c.booObligatorio());
    EXPECT_EQ(c.strObjeto(), QStringLiteral("RETENEDOR"));

    // A key that is missing leaves its property and goes on.
    GuionDialogosActivo g;
    col.booQuitar(QStringLiteral("CPO_OBJ"));
    // A new field is used because c already holds RETENEDOR: reading into c again could not show
    // that a missing key leaves the initial empty text.
    ClsCampo d;
    d.AsignarPropiedades(col, true);
    EXPECT_EQ(d.strObjeto(), QString());
    EXPECT_EQ(d.strPropiedad(), QStringLiteral("NIF"));
    // One missing key gives exactly one box, and CPO_PRO is still read.
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Asignar Propiedades"));
}

TEST(CampoDefinicion, TiposPrefijosYLongitudReal) {
    // The class name cannot be worked out from the type name: DEC3 gives "FTO_DEC3+" while DEC3+-
    // gives "FTO_DEC3". The three types NE+, NNE+ and INE+ share FTO_NUM and differ in their
    // prefix; their plus sign is part of that literal prefix, whereas in NE+- and NNE+- the sign
    // belongs to the value.
    struct Caso {
        const char* tipo;
        const char* clase;
        const char* prefijo;
        const char* sufijo;
    } casos[] = {
        {"TXT", "FTO_TXT", "", ""},         {"NUM", "FTO_NUM", "", ""},
        {"NUM+-", "FTO_NUM+-", "", ""},     {"DEC3", "FTO_DEC3+", "", ""},
        {"DEC3+-", "FTO_DEC3", "", ""},     {"CENT", "FTO_CENT", "", ""},
        {"CENT+-", "FTO_CENT+-", "", ""},   {"CENT3", "FTO_CENT3", "", ""},
        {"CENT3+-", "FTO_CENT3+-", "", ""}, {"NE+", "FTO_NUM", "*@+", "#"},
        {"NNE+", "FTO_NUM", "*&+", "#"},    {"INE+", "FTO_NUM", "*\\+", "#"},
        {"NE+-", "FTO_NUM+-", "*@", "#"},   {"NNE+-", "FTO_NUM+-", "*&", "#"},
    };
    for (const auto& k : casos) {
        auto c = CampoTipo(QString::fromLatin1(k.tipo), 6, 10);
        SCOPED_TRACE(k.tipo);
        EXPECT_EQ(c->strClaseFormato(), QString::fromLatin1(k.clase));
        EXPECT_EQ(c->strPrefijo(), QString::fromLatin1(k.prefijo));
        EXPECT_EQ(c->strSufijo(), QString::fromLatin1(k.sufijo));
        // The declared length leaves out the literals. NE+ of 6 takes 3 + 6 + 1 = 10 characters,
        // and NE+- of 6 takes 2 + 6 + 1 = 9.
        EXPECT_EQ(c->lngLongRealCampo(), 6 + int(strlen(k.prefijo) + strlen(k.sufijo)));
        // The final position is one past the last character: a NUM of 6 at position 10 fills 10 to
        // 15 and gives 16.
        EXPECT_EQ(c->lngPosicionFinal(1), 10 + c->lngLongRealCampo());
    }
    Coleccion lista;
    // An entry put in beforehand shows that ObtenerListaTipos empties the collection before
    // filling it; otherwise the count would be 15.
    lista.booAgregar(Variante(QStringLiteral("basura")));
    ClsCampo::ObtenerListaTipos(lista);
    EXPECT_EQ(lista.Count(), 14);
    const QStringList esperado = {"TXT",  "NUM",  "NUM+-", "DEC3+-", "DEC3", "INE+",    "NE+",
                                  "NNE+", "NE+-", "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3"};
    // Collection positions start at 1 and those of the QStringList at 0, hence the i + 1. The
    // order of the types is checked too.
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(Texto(lista, i + 1), esperado[i]);
}

TEST(CampoDefinicion, TipoDesconocido) {
    GuionDialogosActivo g;
    auto c = CampoTipo(QStringLiteral("FECHA"), 8);
    // An unknown type is handled as plain text, with no literals added to its length.
    EXPECT_EQ(c->strClaseFormato(), QStringLiteral("FTO_TXT"));
    EXPECT_EQ(c->lngLongRealCampo(), 8);
    // Reading the line, the position pass and the two questions above give a single box between
    // them.
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("Tipo de campo desconocido 'FECHA'"));
    EXPECT_EQ(g->cajas[0].strTitulo, QString());
    EXPECT_EQ(g->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
}

TEST(CampoDefinicion, PosicionesEnGrupo) {
    GuionDialogosActivo g;
    ClsCampo c;
    c.AsignarPropiedades(Columnas(QStringLiteral("1|0|X|NNE+-|6")), false);
    int32_t p = 5;
    // The running position goes in and out through p: the field starts at 5 and leaves 14 for the
    // next one. The 30 is the row length, used to find the field in later rows.
    EXPECT_TRUE(c.booAgregar_LngIni_Campos(true, p, 30));
    EXPECT_EQ(p, 14); // NNE+- of 6 occupies 9
    EXPECT_EQ(c.lngPosicionInicial(1), 5);
    // Row 3 lies two rows further on: 5 + 2 x 30 = 65, and its end is 65 + 9 = 74.
    EXPECT_EQ(c.lngPosicionInicial(3), 65);
    EXPECT_EQ(c.lngPosicionFinal(3), 74);
    EXPECT_TRUE(g->cajas.empty());
    // Rows count from 1 in a group, so row 0 gives position 0 and a box. The negative row below is
    // refused in the same way, with a box of its own.
    EXPECT_EQ(c.lngPosicionInicial(0), 0);
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTexto,
              QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Posición Inicial"));
    EXPECT_EQ(c.lngPosicionFinal(-1), 0);
    EXPECT_EQ(g->cajas.size(), 2u);

    // Outside a group the row does not matter.
    ClsCampo d;
    d.AsignarPropiedades(Columnas(QStringLiteral("1|0|Y|TXT|4")), false);
    p = 7;
    EXPECT_TRUE(d.booAgregar_LngIni_Campos(false, p, 0));
    // Rows 0 and 9 both give the start position here, without the box that row 0 shows in a group.
    EXPECT_EQ(d.lngPosicionInicial(0), 7);
    EXPECT_EQ(d.lngPosicionInicial(9), 7);

    // A row length of 0 in a group is refused, but the position still advances.
    p = 1;
    // The text field is 4 wide, so p goes from 1 to 5 even though the result is false; a caller
    // must look at the result, not at whether p moved.
    EXPECT_FALSE(d.booAgregar_LngIni_Campos(true, p, 0));
    EXPECT_EQ(p, 5);
    EXPECT_EQ(g->cajas.back().strTexto,
              QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."));
    EXPECT_EQ(g->cajas.back().strTitulo, QStringLiteral("Establecer posiciones iniciales"));
}

namespace {
// Builds the keyed columns that booValidarCampo reads. A missing key is a failure of its own, so
// the columns without a parameter are added too, empty or "N". CPO_VIS is left out, and the check
// accepts the definition without it.
Coleccion Definicion(const QString& con, const QString& nom, const QString& tip, const QString& lon,
                     const QString& cie = QString(), const QString& obj = QString(),
                     const QString& pro = QString()) {
    Coleccion col;
    col.booAgregar(Variante(con), QStringLiteral("CPO_CON"));
    col.booAgregar(Variante(nom), QStringLiteral("CPO_NOM"));
    col.booAgregar(Variante(tip), QStringLiteral("CPO_TIP"));
    col.booAgregar(Variante(lon), QStringLiteral("CPO_LON"));
    col.booAgregar(Variante(cie), QStringLiteral("CPO_CIE"));
    col.booAgregar(Variante(QString()), QStringLiteral("CPO_DEF"));
    col.booAgregar(Variante(QString()), QStringLiteral("CPO_DES"));
    col.booAgregar(Variante(QStringLiteral("N")), QStringLiteral("CPO_OBL"));
    col.booAgregar(Variante(pro), QStringLiteral("CPO_PRO"));
    col.booAgregar(Variante(obj), QStringLiteral("CPO_OBJ"));
    return col;
}
// "CAMPO - MENSAJE" of each entry.
QStringList Errores(const Coleccion& e) {
    QStringList l;
    // Each error entry is itself a collection with the keys CAMPO and MENSAJE. An entry that is a
    // plain text has no such collection to read, so the list must hold errors and nothing else.
    for (const Variante& v : e)
        l << v.colValor()->Item(QStringLiteral("CAMPO")).strValor() + QStringLiteral(" - ") +
                 v.colValor()->Item(QStringLiteral("MENSAJE")).strValor();
    return l;
}
} // namespace

TEST(CampoDefinicion, ComprobacionDeDefinicion) {
    GuionDialogosActivo g;
    // A field with no properties set is enough, since the check judges the collection passed to it
    // and not the object's own values.
    const ClsCampo c;
    // The least length is what the shortest number needs. DEC3 takes one digit, the point and
    // three decimals, so 5; a sign makes it 6. CENT has two implied decimals and no point, yet
    // needs only 2, and CENT3 only 3; their signed forms need one more. For NE+- the literals do
    // not count, so the minimum is 2 as for NUM+-. Object and property go together: giving one
    // without the other is an error on the empty one.
    struct Caso {
        Coleccion datos;
        QStringList errores;
    } casos[] = {
        {Definicion("1", "A", "TXT", "5"), {}},
        {Definicion("-", "A", "TXT", "5"), {}},
        {Definicion("tab", "A", "TXT", "5"), {}},
        {Definicion("", "A", "TXT", "5"), {"CPO_CON - Falta Dato Obligatorio"}},
        {Definicion(" 1", "A", "TXT", "5"), {"CPO_CON - Dato No Numérico, Ni Guión"}},
        {Definicion("1", "", "TXT", "5"), {"CPO_NOM - Falta Dato Obligatorio"}},
        {Definicion("1", "A", "TXT", "5", "", "", "NIF"), {"CPO_OBJ - Falta Dato Obligatorio"}},
        {Definicion("1", "A", "TXT", "5", "", "RETENEDOR", ""), {"CPO_PRO - Falta Dato Obligatorio"}},
        {Definicion("1", "A", "FECHA", "5"), {"CPO_TIP - No se encuentra el tipo del campo 'FECHA'"}},
        {Definicion("1", "A", "TXT", "abc"), {"CPO_LON - Dato no Numérico"}},
        {Definicion("1", "A", "TXT", "0"), {"CPO_LON - La longitud de un campo no puede ser 0"}},
        {Definicion("1", "A", "NUM+-", "1"), {"CPO_LON - La longitud del campo no puede ser inferior a 2"}},
        {Definicion("1", "A", "NE+-", "1"), {"CPO_LON - La longitud del campo no puede ser inferior a 2"}},
        {Definicion("1", "A", "DEC3+-", "5"), {"CPO_LON - La longitud del campo no puede ser inferior a 6"}},
        {Definicion("1", "A", "DEC3", "5"), {}},
        {Definicion("1", "A", "DEC3", "4"), {"CPO_LON - La longitud del campo no puede ser inferior a 5"}},
        {Definicion("1", "A", "DEC3", "3"), {"CPO_LON - La longitud del campo no puede ser inferior a 5"}},
        {Definicion("1", "A", "CENT", "1"), {"CPO_LON - La longitud del campo no puede ser inferior a 2"}},
        {Definicion("1", "A", "CENT", "2"), {}},
        {Definicion("1", "A", "CENT+-", "2"), {"CPO_LON - La longitud del campo no puede ser inferior a 3"}},
        {Definicion("1", "A", "CENT3", "2"), {"CPO_LON - La longitud del campo no puede ser inferior a 3"}},
        {Definicion("1", "A", "CENT3+-", "3"), {"CPO_LON - La longitud del campo no puede ser inferior a 4"}},
        {Definicion("1", "A", "CENT3+-", "4"), {}},
        // The separator of the definition lines cannot stand in a text of the line.
        {Definicion("1", "A|B", "TXT", "5"), {"CPO_NOM - El texto no puede contener el separador '|'"}},
        {Definicion("1", "A", "TXT", "5", "X|"), {"CPO_CIE - El texto no puede contener el separador '|'"}},
        {Definicion("1", "A", "TXT", "5", "", "RET|", "NIF"),
         {"CPO_OBJ - El texto no puede contener el separador '|'"}},
        {Definicion("1", "A", "TXT", "5", "", "RET", "|NIF"),
         {"CPO_PRO - El texto no puede contener el separador '|'"}},
        {Definicion("1", "A", "NUM", "3", "12"), {}},
        {Definicion("1", "A", "NUM", "3", "1A"), {"CPO_CIE - Dato no Numérico"}},
        {Definicion("1", "A", "NUM+-", "3", "12"), {"CPO_CIE - Dato no Numérico con signo"}},
        {Definicion("1", "A", "NUM+-", "3", "+2"), {}},
        {Definicion("1", "A", "DEC3+-", "9", "+1.5"), {"CPO_CIE - Dato no Numérico con 3 decimales"}},
        {Definicion("1", "A", "DEC3+-", "6", "+1.500"), {}},
        {Definicion("1", "A", "DEC3", "6", "12.34"), {"CPO_CIE - Dato no Numérico con 3 decimales"}},
        {Definicion("1", "A", "DEC3", "6", "12.345"), {}},
        {Definicion("1", "A", "TXT", "2", "ABC"),
         {"CPO_CIE - La longitud del valor ciego no puede superar la longitud del campo"}},
        {Definicion("1", "A", "NUM", "2", "FILLER"), {}},
        // The blind value is not looked at once another rule failed.
        {Definicion("", "A", "NUM", "2", "ABC"), {"CPO_CON - Falta Dato Obligatorio"}},
    };
    for (auto& k : casos) {
        Coleccion e;
        // The old entry must be gone after the check, also when the definition is good; otherwise
        // errors of an earlier check would be mixed with the new ones.
        e.booAgregar(Variante(QStringLiteral("antiguo")));
        const bool booOk = c.booValidarCampo(k.datos, e);
        SCOPED_TRACE(k.errores.join(u';').toStdString());
        // The result is true exactly when no error entry is left, so the two can be used
        // interchangeably for these cases.
        EXPECT_EQ(booOk, k.errores.isEmpty());
        EXPECT_EQ(Errores(e), k.errores);
    }
    // A description with the separator too, whether given or taken from a field.
    {
        Coleccion d = Definicion("1", "A", "TXT", "5");
        // Definicion leaves the description empty, so it is replaced here under its existing key.
        d.booAsignar(QStringLiteral("CPO_DES"), Variante(QStringLiteral("Base | cuota")));
        Coleccion e;
        EXPECT_FALSE(c.booValidarCampo(d, e));
        EXPECT_EQ(Errores(e), QStringList{"CPO_DES - El texto no puede contener el separador '|'"});
    }
    // "txt" is unknown to the check, which compares exactly (and the classifier says so).
    g->cajas.clear();
    Coleccion e;
    // AsignarPropiedades turns a type into upper case, so "txt" works when a line is read; the
    // check sees the text as typed and refuses it.
    EXPECT_FALSE(c.booValidarCampo(Definicion("1", "A", "txt", "3"), e));
    EXPECT_EQ(Errores(e), QStringList{"CPO_TIP - No se encuentra el tipo del campo 'txt'"});
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"Tipo de campo desconocido 'txt'"});
    // A missing column is a failure with its box.
    g->cajas.clear();
    Coleccion sinNombre = Definicion("1", "A", "TXT", "3");
    sinNombre.booQuitar(QStringLiteral("CPO_NOM"));
    // This failure is told by the result and the box; the contents of e are not looked at.
    EXPECT_FALSE(c.booValidarCampo(sinNombre, e));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Validar Campo"});
}

// The check admits a length exactly when the field can render its own default value in it.
TEST(CampoDefinicion, LongitudMinimaSegunLoQueSePuedeRepresentar) {
    GuionDialogosActivo g;
    Coleccion tipos;
    ClsCampo::ObtenerListaTipos(tipos);
    for (const Variante& t : tipos) {
        // Lengths 1 to 8 take in both sides of the highest minimum, the 6 of DEC3+-.
        for (int intLong = 1; intLong <= 8; ++intLong) {
            const QString strTipo = t.strValor();
            SCOPED_TRACE(strTipo.toStdString() + " " + std::to_string(intLong));
            const auto campo = CampoTipo(strTipo, intLong);
            bool booValido = false;
            const QString strTexto = campo->strFormatearValorFichero(campo->strValorDefecto(), booValido);
            // Both conditions count: the value must be accepted and the text must fill the real
            // length, literals included. For DEC3+- the default "+0.000" has 6 characters, so 5 is
            // too short and 6 is enough.
            const bool booRepresentable = booValido && strTexto.size() == campo->lngLongRealCampo();
            Coleccion e;
            // The other columns are valid and the blind value is empty, so the length decides the
            // result.
            EXPECT_EQ(ClsCampo().booValidarCampo(Definicion("1", "A", strTipo, QString::number(intLong)), e),
                      booRepresentable)
                << Errores(e).join(u';').toStdString() << " / '" << strTexto.toStdString() << "'";
        }
    }
}

TEST(AjustesColumna, TextoNumeroYSecuencia) {
    // The flag says whether a text longer than the column is cut to it. With false the text stays
    // whole and the column grows.
    EXPECT_EQ(strAjustarTexto(1, QStringLiteral("TXT"), true), QStringLiteral("T"));
    EXPECT_EQ(strAjustarTexto(1, QStringLiteral("TXT"), false), QStringLiteral("TXT"));
    EXPECT_EQ(strAjustarTexto(4, QStringLiteral("AB"), true), QStringLiteral("AB  "));
    EXPECT_EQ(strAjustarTexto(3, QStringLiteral("ABC"), true), QStringLiteral("ABC"));
    // Zero is written as blanks, not as a digit.
    EXPECT_EQ(strAjustarNumero(0, 5), QStringLiteral("     "));
    EXPECT_EQ(strAjustarNumero(123456, 5), QStringLiteral("123456")); // widened, never cut
    EXPECT_EQ(strAjustarNumero(-7, 5), QStringLiteral("   -7"));
    EXPECT_EQ(strAjustarNumero(7, 5), QStringLiteral("    7"));

    // Passes the types one after another through booSecuenciaRegistro. The state starts as a blank
    // and is carried by reference from call to call, so each answer depends on the types before
    // it.
    auto recorrer = [](const QStringList& tipos) {
        QString estado = QStringLiteral(" ");
        QList<bool> r;
        for (const QString& t : tipos)
            r << booSecuenciaRegistro(t, estado);
        return r;
    };
    EXPECT_EQ(recorrer({"INI", "DEC", "FIR", "INI", "PER", "FIR"}),
              QList<bool>({true, true, true, true, true, true}));
    EXPECT_EQ(recorrer({"INI", "DEC", "DEC"}), QList<bool>({true, true, false}));
    EXPECT_EQ(recorrer({"DEC"}), QList<bool>({false}));
    // Refused types leave the state alone: after the first INI, the second INI and the FIR fail,
    // yet DEC is accepted as if it came right after INI. A new INI may then follow DEC without a
    // FIR between them.
    EXPECT_EQ(recorrer({"INI", "INI", "FIR", "DEC", "INI"}), QList<bool>({true, false, false, true, true}));
    // From a state it does not know even INI is refused, and the state is left as it was.
    QString estado = QStringLiteral("Z");
    EXPECT_FALSE(booSecuenciaRegistro(QStringLiteral("INI"), estado));
    EXPECT_EQ(estado, QStringLiteral("Z"));
}
