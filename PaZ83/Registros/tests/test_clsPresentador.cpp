// The submitter record on a real working database: its load, the save as new over an existing
// submitter row, the save of an existing one, failures halfway and its contact name.
#include "ApoyoRegistros.h"
#include "clsPresentador.h"

using namespace ApoyoRegistros;
using PAZ83::clsPresentador;

namespace {

class Presentador : public PruebaRegistros {
protected:
    static Coleccion Nuevo(const char* nif, const char* nombre) {
        return Registro("PRESENTADOR", {{"NIF", Variante(U(nif))},
                                        {"NOMBRE", Variante(U(nombre))},
                                        {"VIA", Variante(U("GRAN VIA"))},
                                        {"CP", Variante(U("48001"))},
                                        {"TIPO_CONTACTO", Variante(U("O"))},
                                        {"NOM_CONTACTO", Variante(U("RUIZ SANZ EVA"))},
                                        {"TEL_CONTACTO", Variante(U("944000001"))}});
    }
    bool Grabar(const Coleccion& r, bool booAlta) {
        Coleccion set = Conjunto({{"PRESENTADOR", Compartido(r)}});
        return pre.booMEM_BAS(set, booAlta, U("C"));
    }
    clsPresentador pre;
};

TEST_F(Presentador, SinPresentadorLaCargaFallaConLaClavePuesta) {
    Coleccion r;
    EXPECT_FALSE(pre.booBAS_MEM(r));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "COD_PRESENTADOR"), U("PRESENTADOR"));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "TIPO_CONTACTO"), U("P"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Presentador, NuevoCargarCambiar) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "PEREZ PEREZ JUAN"), true));
    Coleccion r;
    ASSERT_TRUE(pre.booBAS_MEM(r));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "NIF"), U("12345678Z"));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "NOMBRE"), U("PEREZ PEREZ JUAN"));
    EXPECT_EQ(Texto(r, "PRESENTADOR", "TEL_CONTACTO"), U("944000001"));
    Poner(r, "PRESENTADOR", "VIA", Variante(U("OTRA")));
    Poner(r, "PRESENTADOR", "TEL_CONTACTO", Variante(U("944000002")));
    ASSERT_TRUE(Grabar(r, false));
    EXPECT_EQ(
        bd->Valor(
            U("SELECT P.VIA || '/' || S.TEL_CONTACTO FROM PRESENTADOR S JOIN PERSONAS P ON P.NIF = S.NIF")),
        U("OTRA/944000002"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Presentador, NuevoSobreUnPresentadorGrabadoLoReescribe) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "PRIMERO"), true));
    // A changed NIF saves as new: the new person goes in and the one submitter row moves to it.
    ASSERT_TRUE(Grabar(Nuevo("11111111H", "SEGUNDO"), true));
    EXPECT_TRUE(Cajas().isEmpty()) << "no duplicate-key box";
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) || '/' || MAX(NIF) FROM PRESENTADOR")), U("1/11111111H"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS")), U("2"));

    // Saving as new with a NIF whose person exists: the person takes the data entered.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, VIA) VALUES ('22222222J', 'ANTES', 'VIEJA')")));
    ASSERT_TRUE(Grabar(Nuevo("22222222J", "DESPUES"), true));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE || '/' || VIA FROM PERSONAS WHERE NIF = '22222222J'")),
              U("DESPUES/GRAN VIA"));
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PRESENTADOR")), U("22222222J"));
}

TEST_F(Presentador, UnFalloAMitadDejaTodoComoEstaba) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "PRIMERO"), true));
    const QStringList antes = Contenido(*bd);
    // The rewrite of the submitter row is refused: the new person goes again.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_pre BEFORE UPDATE ON PRESENTADOR BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(Grabar(Nuevo("11111111H", "SEGUNDO"), true));
    EXPECT_EQ(Contenido(*bd), antes);
    // An existing submitter whose update is refused fails the save.
    EXPECT_FALSE(Grabar(Nuevo("12345678Z", "CAMBIADO"), false));
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_EQ(Cajas().size(), 2);
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_pre")));
    // The person's update refused after the submitter row changed: both stay as they were.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_per BEFORE UPDATE ON PERSONAS BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    Coleccion r = Nuevo("12345678Z", "CAMBIADO");
    Poner(r, "PRESENTADOR", "TEL_CONTACTO", Variante(U("900000000")));
    EXPECT_FALSE(Grabar(r, false));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), antes);
}

TEST_F(Presentador, CambiarUnPresentadorQueNoEstaFalla) {
    EXPECT_FALSE(Grabar(Nuevo("12345678Z", "NADIE"), false));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PRESENTADOR")), U("0"));
}

TEST_F(Presentador, NombreDeContacto) {
    for (const auto& [tipo, esperado] : {std::pair{"P", "PEREZ JUAN"}, std::pair{"p", "PEREZ JUAN"},
                                         std::pair{"O", "OTRA"}, std::pair{"", "OTRA"}}) {
        Coleccion r = Registro("PRESENTADOR", {{"TIPO_CONTACTO", Variante(U(tipo))},
                                               {"NOMBRE", Variante(U("PEREZ JUAN"))},
                                               {"NOM_CONTACTO", Variante(U("OTRA"))}});
        pre.Calcular(r);
        EXPECT_EQ(Texto(r, "PRESENTADOR", "NOM_CONTACTO"), U(esperado)) << tipo;
    }
}

} // namespace
