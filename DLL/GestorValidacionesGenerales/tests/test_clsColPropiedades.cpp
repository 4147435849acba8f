// Typed reads of a collection of named values.
#include "clsColPropiedades.h"

#include <gtest/gtest.h>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using ZJ05_ZERARUVI40::clsColPropiedades;

// Checks typed reads of named values through a clsColPropiedades bound to a Coleccion. The fixture
// builds the same nine items before each of its tests and hands them to m_prop, so their keys,
// types and order are shared input. The tests tell apart a usable value, a null or missing one
// that quietly gives the type's default, and a conversion that fails and clears the flag. The last
// test does without the fixture, to read an object that has no collection and then one filled
// after binding.
class ColPropiedades : public ::testing::Test {
protected:
    void SetUp() override {
        m_col = Coleccion::Nueva();
        // ANO has to stay the first item, because ExistsAndHasValue reads position 1 and expects
        // 12.
        m_col->booAgregar(Variante(int32_t(12)), QStringLiteral("ANO"));
        m_col->booAgregar(Variante(QStringLiteral("")), QStringLiteral("NOMBRE"));
        m_col->booAgregar(Variante::Nulo(), QStringLiteral("FECHA"));
        m_col->booAgregar(Variante(QStringLiteral("abc")), QStringLiteral("TEXTO"));
        m_col->booAgregar(Variante(QStringLiteral(" 2.5 ")), QStringLiteral("MEDIO"));
        m_col->booAgregar(Variante(QStringLiteral("3.5")), QStringLiteral("TRES"));
        // 100000 fits the 32-bit type it is stored in but exceeds 32767, the largest 16-bit value,
        // which makes intPropiedad fail.
        m_col->booAgregar(Variante(int32_t(100000)), QStringLiteral("GRANDE"));
        // Empty and null are different states of a Variante; both exist under their key and
        // neither counts as a value.
        m_col->booAgregar(Variante(), QStringLiteral("VACIO"));
        m_col->booAgregar(Variante(Coleccion::Nueva()), QStringLiteral("OBJETO"));
        m_prop.colPropiedades(m_col);
    }
    std::shared_ptr<Coleccion> m_col;
    clsColPropiedades m_prop;
};

TEST_F(ColPropiedades, ExistsAndHasValue) {
    for (const char* sz : {"ANO", "NOMBRE", "FECHA", "VACIO"})
        EXPECT_TRUE(m_prop.booExiste(sz)) << sz;
    EXPECT_TRUE(m_prop.booTieneValor("ANO"));
    EXPECT_TRUE(m_prop.booTieneValor("NOMBRE")); // an empty text is a value
    EXPECT_FALSE(m_prop.booTieneValor("FECHA"));
    EXPECT_FALSE(m_prop.booTieneValor("VACIO"));
    // An object is no value; nor is a key that is not there.
    EXPECT_FALSE(m_prop.booExiste("OBJETO"));
    // The marker text shows whether a failed lookup writes to its output argument; it must survive
    // the three false results below.
    Variante var(QStringLiteral("sin tocar"));
    EXPECT_FALSE(m_prop.booExiste("FALTA", &var));
    EXPECT_FALSE(m_prop.booTieneValor("FALTA", &var));
    EXPECT_FALSE(m_prop.booTieneValor("FECHA", &var));
    EXPECT_EQ(var.strValor(), QStringLiteral("sin tocar"));
    // The lower-case key finds FECHA, and booExiste hands out the null that booTieneValor withheld
    // just before.
    EXPECT_TRUE(m_prop.booExiste("fecha", &var));
    EXPECT_TRUE(var.booEsNulo());
    EXPECT_TRUE(m_prop.booTieneValor(int32_t(1), &var)); // by position
    EXPECT_EQ(var.lngValor(), 12);
}

TEST_F(ColPropiedades, TypedGetters) {
    EXPECT_EQ(m_prop.lngPropiedad("ano"), 12);
    EXPECT_EQ(m_prop.intPropiedad("ANO"), 12);
    EXPECT_EQ(m_prop.strPropiedad("ANO"), QStringLiteral("12"));
    EXPECT_EQ(m_prop.curPropiedad("ANO"), Moneda::DesdeEntero(12));
    EXPECT_EQ(m_prop.dblPropiedad("ANO"), 12.0);
    // Absent or empty values give the defaults without failing.
    bool booCorrecto = false;
    // The flag starts false, so a true afterwards proves that the getter sets it on success too.
    EXPECT_EQ(m_prop.strPropiedad("FECHA", &booCorrecto), QString());
    EXPECT_TRUE(booCorrecto);
    EXPECT_EQ(m_prop.lngPropiedad("FECHA", &booCorrecto), 0);
    EXPECT_TRUE(booCorrecto);
    // A missing key counts as success for a typed getter, while Propiedad reports it as false in
    // RawItem.
    EXPECT_EQ(m_prop.lngPropiedad("FALTA", &booCorrecto), 0);
    EXPECT_TRUE(booCorrecto);
    EXPECT_EQ(m_prop.strPropiedad("FALTA"), QString());
    EXPECT_EQ(m_prop.dblPropiedad("FALTA"), 0.0);
    // Numbers in texts, halves to even going to integers.
    EXPECT_EQ(m_prop.lngPropiedad("MEDIO"), 2);
    // 3.5 goes up to 4 while 2.5 above goes down to 2; rounding halves up would break the first
    // check, truncating this one.
    EXPECT_EQ(m_prop.intPropiedad("TRES"), 4);
    EXPECT_EQ(m_prop.dblPropiedad("MEDIO"), 2.5);
}

TEST_F(ColPropiedades, ConversionFailuresAreReported) {
    bool booCorrecto = true;
    EXPECT_EQ(m_prop.lngPropiedad("TEXTO", &booCorrecto), 0);
    EXPECT_FALSE(booCorrecto);
    // The flag is raised again before each call, as the false left by the previous one would hide
    // a getter that reports nothing.
    booCorrecto = true;
    EXPECT_EQ(m_prop.intPropiedad("GRANDE", &booCorrecto), 0); // does not fit 16 bits
    EXPECT_FALSE(booCorrecto);
    booCorrecto = true;
    EXPECT_EQ(m_prop.curPropiedad("TEXTO", &booCorrecto), Moneda());
    EXPECT_FALSE(booCorrecto);
}

TEST_F(ColPropiedades, RawItem) {
    bool booCorrecto = false;
    EXPECT_EQ(m_prop.Propiedad("ANO", &booCorrecto).lngValor(), 12);
    EXPECT_TRUE(booCorrecto);
    EXPECT_TRUE(m_prop.Propiedad("FECHA", &booCorrecto).booEsNulo());
    EXPECT_TRUE(booCorrecto);
    EXPECT_TRUE(m_prop.Propiedad("FALTA", &booCorrecto).booEsVacio());
    EXPECT_FALSE(booCorrecto);
    // Position 99 lies beyond the nine items and is treated like an unknown key.
    EXPECT_TRUE(m_prop.Propiedad(int32_t(99), &booCorrecto).booEsVacio());
    EXPECT_FALSE(booCorrecto);
}

TEST(ColPropiedadesSinColeccion, ReadsAsMissing) {
    clsColPropiedades prop;
    bool booCorrecto = true;
    EXPECT_FALSE(prop.booExiste("ANO"));
    EXPECT_EQ(prop.lngPropiedad("ANO"), 0);
    EXPECT_TRUE(prop.Propiedad("ANO", &booCorrecto).booEsVacio());
    EXPECT_FALSE(booCorrecto);
    // The object keeps a reference: later changes of the caller's collection are seen.
    auto col = Coleccion::Nueva();
    // The collection is still empty when it is bound; the 5 is added afterwards through col alone.
    prop.colPropiedades(col);
    col->booAgregar(Variante(int32_t(5)), QStringLiteral("ANO"));
    EXPECT_EQ(prop.lngPropiedad("ANO"), 5);
}
