// The person record: the data recorded under a NIF and their copy into a window's record.
#include "ApoyoRegistros.h"
#include "ClsPersona.h"

using namespace ApoyoRegistros;
using PAZ83::ClsPersona;

namespace {

// Each test runs on the fixture's working database and definitions; Cajas() gives the message
// boxes shown, which the tests use to tell a silent result from a reported one.
class Persona : public PruebaRegistros {
protected:
    ClsPersona persona;
};

TEST_F(Persona, UnNifSinNadaGrabadoDaFalsoSinMensaje) {
    Coleccion r;
    // Not found is an ordinary answer here: false, no message box, and a record that still carries
    // the NIF searched for.
    EXPECT_FALSE(persona.booBAS_MEM(r, U("12345678Z")));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_EQ(Texto(r, "PERSONA", "NIF"), U("12345678Z"));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "TIPO_CONTACTO"), U("P")) << "the layout of the submitter";
}

TEST_F(Persona, LaPersonaDeOtroRegistroPasaALosDatosDeLaVentana) {
    // Recorded as someone's recipient: name and province only, in the shared persons table.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, PRO_DES, PRO_COD, MUN_COD) VALUES "
                          "('O''2345678', 'O''NEILL ANA', 'MAYOR', 7, 'VIZCAYA', '48', 20)")));
    // The quote in the NIF and in the name shows that such values pass through the search and come
    // back whole; the doubled quotes above are only SQL notation.
    Coleccion p;
    ASSERT_TRUE(persona.booBAS_MEM(p, U("O'2345678")));
    EXPECT_EQ(Texto(p, "PERSONA", "NOMBRE"), U("O'NEILL ANA"));

    // NOMBRE and CP start with values that differ from the person's, so the test can tell a copied
    // field from one left alone.
    auto destino = Compartido(Registro("RETENEDOR", {{"NIF", Variante(U("O'2345678"))},
                                                     {"NOMBRE", Variante(U("TECLEADO"))},
                                                     {"TIPO_CONTACTO", Variante(U("R"))},
                                                     {"NOM_CONTACTO", Variante(U("CONTACTO"))},
                                                     {"CP", Variante(U("48001"))}}));
    Coleccion set = Conjunto({{"RETENEDOR", destino}});
    // The set shares the pointer to destino, so the copy is visible through destino afterwards.
    // The column MUN_COD arrives as MUNICIPIO_COD and PRO_COD as PROVINCIA_COD.
    persona.TraspasarDatosPersonales(p, set, U("RETENEDOR"));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "NOMBRE"), U("O'NEILL ANA"));
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "VIA"), U("MAYOR"));
    EXPECT_EQ(Entero(*destino, "RETENEDOR", "NUMERO"), 7);
    EXPECT_EQ(Entero(*destino, "RETENEDOR", "MUNICIPIO_COD"), 20);
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "PROVINCIA_COD"), U("48"));
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "CP"), QString()) << "the person's empty postal code is copied";
    // What only the withholder has keeps its value.
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "TIPO_CONTACTO"), U("R"));
    EXPECT_EQ(Texto(*destino, "RETENEDOR", "NOM_CONTACTO"), U("CONTACTO"));
}

TEST_F(Persona, UnTipoDeDatoQueNoSeCopiaSeNombraYSeSalta) {
    // A definitions variant: the person's name with another data type.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, VIA) VALUES ('12345678Z', 'JUAN', 'MAYOR')")));
    // The type is changed in the definitions store because the objects manager built next reads
    // its definitions from there.
    PruebaBD::Ejecutar(
        RutaDefiniciones(),
        {U("UPDATE OBJETOS SET TIPO_DATO = 'MARCA' WHERE OBJETO = 'PERSONA' AND CAMPO = 'VIA'")});
    auto objetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
    {
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*PAZ83::goInterfazAlmacLectura);
        ASSERT_TRUE(objetos->booCargarGestorObjetos(origen));
    }
    // The stored definition can be put back at once: the manager has already loaded "MARCA" and
    // keeps it in memory.
    PruebaBD::Ejecutar(
        RutaDefiniciones(),
        {U("UPDATE OBJETOS SET TIPO_DATO = 'TEXTO' WHERE OBJETO = 'PERSONA' AND CAMPO = 'VIA'")});
    // The variant becomes the global manager for the load and the copy; the second swap puts the
    // usual one back.
    std::swap(PAZ83::goGestorObjetos, objetos);
    Coleccion p;
    ASSERT_TRUE(persona.booBAS_MEM(p, U("12345678Z")));
    auto destino = Compartido(Registro("PRESENTADOR", {{"VIA", Variante(U("TECLEADA"))}}));
    Coleccion set = Conjunto({{"PRESENTADOR", destino}});
    persona.TraspasarDatosPersonales(p, set, U("PRESENTADOR"));
    std::swap(PAZ83::goGestorObjetos, objetos);
    const auto cajas = Cajas();
    // One box for the one field of unknown type. It names the type, VIA keeps what was typed, and
    // the copy goes on with NOMBRE.
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas.first().endsWith(U(": MARCA"))) << cajas.first().toStdString();
    EXPECT_EQ(Texto(*destino, "PRESENTADOR", "VIA"), U("TECLEADA"));
    EXPECT_EQ(Texto(*destino, "PRESENTADOR", "NOMBRE"), U("JUAN")) << "the other properties are copied";
}

} // namespace
