/*
 * Checks one column definition of a list: how its type code is classified, how the fields of its
 * definition row are read, and how it adds a sort field to an order. The first depends only on
 * strTipoDato, the second on the collection given to setColPropiedades, and the third writes to a
 * collection that the caller passes in. Values that are missing, null or of the wrong kind must
 * give empty text or 0, not an error.
 */
#include "clsControlLista.h"

#include "Dialogos.h"

#include <gtest/gtest.h>

using PAZ83::clsControlLista;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

TEST(ControlLista, PredicadosDeTipoPorCodigoExacto) {
    struct Caso {
        const char* codigo;
        bool texto, numerico, importe, porcentaje, fecha;
    };
    // Codes match whole and by case: str is not STR, and PR needs its one digit, so PR and PR22
    // are not percentages. IMP and IM count as numeric and as amounts.
    const Caso casos[] = {
        {"STR", true, false, false, false, false},  {"TXT", true, false, false, false, false},
        {"TX", true, false, false, false, false},   {"str", false, false, false, false, false},
        {"NE", false, true, false, false, false},   {"NUM", false, true, false, false, false},
        {"LNG", false, true, false, false, false},  {"CUR", false, true, false, false, false},
        {"ND", false, true, false, false, false},   {"NB", false, true, false, false, false},
        {"IMP", false, true, true, false, false},   {"IM", false, true, true, false, false},
        {"PR2", false, false, false, true, false},  {"PR0", false, false, false, true, false},
        {"PR", false, false, false, false, false},  {"PR22", false, false, false, false, false},
        {"pr2", false, false, false, false, false}, {"FE", false, false, false, false, true},
        {"BO", false, false, false, false, false},  {"", false, false, false, false, false},
    };
    for (const auto& c : casos) {
        clsControlLista col;
        col.strTipoDato = QString::fromLatin1(c.codigo);
        EXPECT_EQ(col.booTexto(), c.texto) << c.codigo;
        EXPECT_EQ(col.booNumerico(), c.numerico) << c.codigo;
        EXPECT_EQ(col.booImporte(), c.importe) << c.codigo;
        EXPECT_EQ(col.booPorcentaje(), c.porcentaje) << c.codigo;
        EXPECT_EQ(col.booFecha(), c.fecha) << c.codigo;
    }
    clsControlLista col;
    col.strTipoDato = QStringLiteral("LNG");
    EXPECT_TRUE(col.booNumericoLng());
    // Within the numeric codes, LNG must answer to its own predicate and to none of these.
    EXPECT_FALSE(col.booNumericoEntero() || col.booNumericoNum() || col.booNumericoCur() ||
                 col.booNumericoDecimal() || col.booNumericoDoble());
}

TEST(ControlLista, PropiedadesDeLaFilaDeDefinicion) {
    auto fila = Coleccion::Nueva();
    fila->booAgregar(Variante(QStringLiteral("NIF")), QStringLiteral("dgOrigenDato"));
    fila->booAgregar(Variante(int32_t{1200}), QStringLiteral("dgAncho"));
    // Two kinds of missing value: a database null here and an unset Variante below. Both fields
    // exist, yet neither counts as having a value.
    fila->booAgregar(Variante::Nulo(), QStringLiteral("dgClave"));
    fila->booAgregar(Variante(), QStringLiteral("dgAlineacion"));
    fila->booAgregar(Variante(QStringLiteral("no es número")), QStringLiteral("dgMaxLong"));
    clsControlLista col;
    col.setColPropiedades(fila);

    EXPECT_EQ(col.strPropiedad(QStringLiteral("dgOrigenDato")), QStringLiteral("NIF"));
    EXPECT_EQ(col.lngPropiedad(QStringLiteral("dgAncho")), 1200);
    EXPECT_EQ(col.strPropiedad(QStringLiteral("dgAncho")), QStringLiteral("1200"));
    // Text that cannot be read as a number gives 0, the same as a field that does not exist.
    EXPECT_EQ(col.intPropiedad(QStringLiteral("dgMaxLong")), 0);
    EXPECT_EQ(col.strPropiedad(QStringLiteral("dgClave")), QString());
    EXPECT_EQ(col.lngPropiedad(QStringLiteral("falta")), 0);

    Variante v;
    // Existence is about the field, so a null is found and handed back through the pointer.
    EXPECT_TRUE(col.booExiste(QStringLiteral("dgClave"), &v));
    EXPECT_TRUE(v.booEsNulo());
    EXPECT_FALSE(col.booTieneValor(QStringLiteral("dgClave")));
    EXPECT_FALSE(col.booTieneValor(QStringLiteral("dgAlineacion")));
    EXPECT_TRUE(col.booExiste(QStringLiteral("DGANCHO"))) << "field names without regard to case";
    EXPECT_FALSE(col.booExiste(QStringLiteral("falta")));
    EXPECT_TRUE(col.booTieneValor(QStringLiteral("dgAncho"), &v));
    EXPECT_EQ(v.lngValor(), 1200);
}

// Each call appends a small collection with the field name first and the direction under
// TIPO_ORDEN. The order of the calls is the priority of the sort.
TEST(ControlLista, EstablecerOrdenAnadeCampoYTipo) {
    clsControlLista col;
    auto orden = Coleccion::Nueva();
    ASSERT_TRUE(col.booEstablecerOrden(QStringLiteral("NOMBRE"), orden, QStringLiteral("DESC")));
    ASSERT_TRUE(col.booEstablecerOrden(QStringLiteral("NIF"), orden, QStringLiteral("ASC")));
    ASSERT_EQ(orden->Count(), 2);
    auto item = orden->Item(1).colValor();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Item(1).strValor(), QStringLiteral("NOMBRE"));
    EXPECT_EQ(item->Item(QStringLiteral("TIPO_ORDEN")).strValor(), QStringLiteral("DESC"));
    EXPECT_EQ(orden->strClave(1), QString()) << "items of an order have no keys";

    // From here message boxes are recorded in cajas, so the one raised for the null collection can
    // be examined.
    Plataforma::GuionDialogosActivo dialogos;
    EXPECT_FALSE(col.booEstablecerOrden(QStringLiteral("NIF"), nullptr, QStringLiteral("ASC")));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Establecer Orden"));
}

} // namespace
