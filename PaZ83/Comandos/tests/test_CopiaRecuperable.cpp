// The backup command refuses a working database that its restore would refuse: a trigger put into
// it while the program runs, a value the program does not store. The user learns it when making
// the backup, not when restoring it, when the working data may be gone; a backup that the command
// says it made restores.
#include "ApoyoComandos.h"

using namespace ApoyoComandos;

namespace {

using CopiaRecuperable = PruebaComandos;

TEST_F(CopiaRecuperable, LoQueLaRecuperacionRehusariaNoSeSalva) {
    mdi->strIdioma("C");
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    struct Caso {
        const char* nombre;
        const char* sql;
        const char* deshacer;
        QStringList textos;
    };
    const Caso casos[] = {
        {"un disparador propio",
         "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END",
         "DROP TRIGGER zz_t",
         {"'zz_t'"}},
        {"un nombre de 46 caracteres",
         "UPDATE PERSONAS SET NOMBRE = printf('%.*c', 46, 'N') WHERE NIF = '11111111H'",
         "UPDATE PERSONAS SET NOMBRE = 'ARRIBA S.A.' WHERE NIF = '11111111H'",
         {"PERSONAS", "11111111H", "NOMBRE", "40"}},
        {"un código de municipio de cinco cifras",
         "UPDATE PERSONAS SET MUN_COD = 48020 WHERE NIF = '11111111H'",
         "UPDATE PERSONAS SET MUN_COD = 999 WHERE NIF = '11111111H'",
         {"PERSONAS", "11111111H", "MUN_COD", "3", "48020"}},
        {"un NUL en la vía",
         "UPDATE PERSONAS SET VIA = 'MA' || char(0) || 'YOR' WHERE NIF = '11111111H'",
         "UPDATE PERSONAS SET VIA = 'MAYOR' WHERE NIF = '11111111H'",
         {"PERSONAS", "11111111H", "VIA"}},
    };
    const QString strCopia = strTrabajo + "/copia.QVS";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(bd->booEjecutar(U(c.sql)));
        guion->cajas.clear();
        ResponderGuardar("copia");
        Disparar("MnuHacerCopia");
        ASSERT_EQ(guion->cajas.size(), 2u) << Textos().join(" | ").toStdString();
        EXPECT_EQ(guion->cajas[0].strTitulo, U("Hacer copia de seguridad"));
        for (const QString& t : c.textos)
            EXPECT_TRUE(guion->cajas[0].strTexto.contains(t))
                << t.toStdString() << " in " << guion->cajas[0].strTexto.toStdString();
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(U("No se hace la copia de seguridad")));
        EXPECT_EQ(guion->cajas[1].strTexto, Pan(17) + "\n");
        EXPECT_FALSE(QFileInfo::exists(strCopia));
        ExpectAbiertaYCompartida();
        ASSERT_TRUE(bd->booEjecutar(U(c.deshacer)));
    }

    // Put right (the municipality within its three digits), the backup is made, and what it says it
    // made restores.
    guion->cajas.clear();
    ResponderGuardar("copia");
    Disparar("MnuHacerCopia");
    ASSERT_EQ(Textos(), QStringList{Pan(15) + "\n" + strCopia});
    GrabarRetenedor("22222222J", "ZUBIA");
    guion->cajas.clear();
    ResponderElegir("copia.QVS");
    GuionInforme informe([this](ZJ05_GESCS::F_INFORME_CS& f) {
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        Control<QPushButton>(&f, "Cmd", 0)->click();
    });
    Disparar("MnuRecuperarCopia");
    ASSERT_EQ(guion->cajas.size(), 2u) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion->cajas[1].strTexto, Pan(16));
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    EXPECT_EQ(Leer("SELECT MUN_COD FROM PERSONAS WHERE NIF = '11111111H'"), QStringList{"999"});
    ExpectAbiertaYCompartida();
}

} // namespace
