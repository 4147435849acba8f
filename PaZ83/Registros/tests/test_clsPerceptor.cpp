// The recipient record on a real working database: its codes, its parts, failures halfway, its
// data-file line and a withholder of 100,000 recipients.
#include "ApoyoRegistros.h"
#include "clsDeclaracion.h"
#include "clsPerceptor.h"
#include "clsRetenedor.h"

#include "SentenciasRegistro.h"
#include "TransaccionBD.h"

#include <QElapsedTimer>

#include <optional>

using namespace ApoyoRegistros;
using PAZ83::clsPerceptor;

namespace {

// Fixture with a stored withholder, under which the tests save recipients, and helpers to build
// and save a recipient record.
class Perceptor : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        // The tests dereference `retenedor`, so a withholder that could not be stored has to end
        // the test here.
        ASSERT_TRUE(booRetenedorGrabado(retenedor, "A48000001", "EMPRESA SA"));
    }

    // Builds a record that passes a save. COD_REP "0" stands for a recipient without
    // representative, where NOMBRE counts; with another code NOMBRE_REP counts instead.
    static Coleccion Nuevo(const char* nif, const char* nombre, const char* codRep = "0",
                           const char* nombreRep = "") {
        // COD_PER is left out on purpose: a save that adds the row works it out and writes it into
        // the record.
        return Registro("PERCEPTOR", {{"NIF", Variante(U(nif))},
                                      {"COD_REP", Variante(U(codRep))},
                                      {"NOMBRE", Variante(U(nombre))},
                                      {"NOMBRE_REP", Variante(U(nombreRep))},
                                      {"PROVINCIA", Variante(U("VIZCAYA"))},
                                      {"PROVINCIA_COD", Variante(U("48"))},
                                      {"CLAVE_PER", Variante(U("A"))},
                                      {"DISCAPACIDAD", Variante(U("0"))},
                                      {"IMP_PERC_INT", Variante(M("12345.67"))},
                                      {"RETEN_PRACT", Variante(M("1234.50"))}});
    }
    // Saves the record (changed in place: its codes come back).
    bool Grabar(std::shared_ptr<Coleccion> per, bool booAlta) {
        // With booAlta true the save adds a row and gives it its codes; with false it changes the
        // row whose key the record already holds.
        Coleccion set = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", retenedor}});
        return perceptor.booMEM_BAS(set, booAlta, U("C"));
    }

    std::shared_ptr<Coleccion> retenedor;
    clsPerceptor perceptor;
};

TEST_F(Perceptor, NuevoCargarCambiarYEliminar) {
    auto per = Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"));
    ASSERT_TRUE(Grabar(per, true));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_EQ(Entero(*per, "PERCEPTOR", "COD_PER"), 1) << "the first recipient gets 1";
    // One save fills two tables: the name and province go to PERSONAS, the amounts to PERCEPTOR.
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE || '/' || PRO_COD FROM PERSONAS WHERE NIF='12345678Z'")),
              U("PEREZ PEREZ JUAN/48"));
    // 1234.50 reads back as 1234.5 because the column holds a number, not the text that was given.
    EXPECT_EQ(bd->Valor(U("SELECT IMP_PERC_INT || '/' || RETEN_PRACT FROM PERCEPTOR")), U("12345.67/1234.5"));

    Coleccion cargado;
    // The key is given with blanks around it and a lower-case letter, and must still find the row.
    ASSERT_TRUE(perceptor.booBAS_MEM(cargado, *retenedor, U(" 12345678z "), U(" 0 "), 1));
    EXPECT_EQ(Texto(cargado, "PERCEPTOR", "NOMBRE"), U("PEREZ PEREZ JUAN"));
    EXPECT_EQ(Importe(cargado, "PERCEPTOR", "IMP_PERC_INT"), M("12345.67"));
    EXPECT_EQ(Texto(cargado, "PERCEPTOR", "CLAVE_PER"), U("A"));

    auto cambiado = Compartido(cargado);
    Poner(*cambiado, "PERCEPTOR", "NOMBRE", Variante(U("PEREZ GOMEZ JUAN")));
    Poner(*cambiado, "PERCEPTOR", "IMP_PERC_INT", Variante(M("0.01")));
    ASSERT_TRUE(Grabar(cambiado, false));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF='12345678Z'")), U("PEREZ GOMEZ JUAN"))
        << "a row without representative updates its person";
    EXPECT_EQ(bd->Valor(U("SELECT IMP_PERC_INT FROM PERCEPTOR")), U("0.01"));

    // Only the PERCEPTOR row is removed, as other rows may refer to the same person.
    ASSERT_TRUE(perceptor.booELIMINAR(*cambiado, *retenedor, U("C")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS WHERE NIF='12345678Z'")), U("1"))
        << "the person stays";
    EXPECT_TRUE(Cajas().isEmpty());
}

// An incomplete key is no error: the load succeeds and hands back an empty record. A complete key
// without a row is different and gives false, though without a message.
TEST_F(Perceptor, CargaSinClaveDaUnRegistroNuevo) {
    struct Caso {
        const char* nif;
        const char* codRep;
        int32_t codPer;
    } const casos[] = {{"", "0", 1},
                       {"12345678Z", "", 1},
                       {"12345678Z", "/", 1},
                       {"12345678Z", "0", 0},
                       {"12345678Z", "0", -3}};
    for (const auto& c : casos) {
        // The record starts out filled, so the empty NIF afterwards proves that the load cleared
        // it.
        Coleccion r = Nuevo("11111111H", "X");
        EXPECT_TRUE(perceptor.booBAS_MEM(r, *retenedor, U(c.nif), U(c.codRep), c.codPer))
            << c.nif << c.codRep;
        EXPECT_EQ(Texto(r, "PERCEPTOR", "NIF"), QString());
    }
    Coleccion r;
    EXPECT_FALSE(perceptor.booBAS_MEM(r, *retenedor, U("12345678Z"), U("0"), 7)) << "no such row";
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Perceptor, ElNumeroDeFilaEsElMayorMasUnoComoNumero) {
    // Rows of another withholder count too, and 10 is above 9.
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B48000002', 'OTRA'), ('11111111H', 'P')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES ('B48000002')")));
    // Compared as text, "9" would be above "10" and the next number would be 10 again; as numbers
    // the highest is 10 and the next is 11.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                          "('B48000002', '11111111H', '0', 9), ('B48000002', '11111111H', '1', 10)")));
    auto per = Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"));
    ASSERT_TRUE(Grabar(per, true));
    EXPECT_EQ(Entero(*per, "PERCEPTOR", "COD_PER"), 11);
    // Same withholder, NIF and COD_REP as the record before: COD_PER alone keeps the two rows
    // apart.
    auto otro = Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"));
    ASSERT_TRUE(Grabar(otro, true));
    EXPECT_EQ(Entero(*otro, "PERCEPTOR", "COD_PER"), 12) << "a second line of the same recipient";
    EXPECT_TRUE(Cajas().isEmpty()) << "the person already there is not reported";
}

// The code "1" passed in for a new row only says that there is a representative. The save replaces
// it with the code of the group that has the same withholder, NIF and name, or with the highest
// code plus one when there is no such group.
TEST_F(Perceptor, CodigosDeRepresentanteDeGruposNuevosYExistentes) {
    auto ana = Compartido(Nuevo("12345678Z", "", "1", "PEREZ RUIZ, ANA"));
    ASSERT_TRUE(Grabar(ana, true));
    EXPECT_EQ(Texto(*ana, "PERCEPTOR", "COD_REP"), U("1")) << "the first group of the withholder and NIF";
    // The stored name is formatted as the window formats it before saving.
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET NOMBRE_REP = 'PEREZ RUIZ ANA'")));

    // This name differs from the stored one in case and in the comma, and still has to land in
    // group 1.
    auto anaOtraLinea = Compartido(Nuevo("12345678Z", "", "1", "perez ruiz, ana"));
    ASSERT_TRUE(Grabar(anaOtraLinea, true));
    EXPECT_EQ(Texto(*anaOtraLinea, "PERCEPTOR", "COD_REP"), U("1")) << "same withholder, NIF and name";
    // Another name under the same NIF opens a group: the highest code is 1, so it gets 2.
    auto luis = Compartido(Nuevo("12345678Z", "", "1", "PEREZ RUIZ LUIS"));
    ASSERT_TRUE(Grabar(luis, true));
    EXPECT_EQ(Texto(*luis, "PERCEPTOR", "COD_REP"), U("2"));
    // Three saves with the same NIF share one person.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '12345678Z'")), U("1"));

    // Codes are numbers: after 9 and 10 comes 11, not 10 again.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP) VALUES "
                                  "('A48000001', '12345678Z', '9', 100, 'N NUEVE'), "
                                  "('A48000001', '12345678Z', '10', 101, 'N DIEZ')")));
    auto once = Compartido(Nuevo("12345678Z", "", "1", "GOMEZ RUIZ EVA"));
    ASSERT_TRUE(Grabar(once, true));
    EXPECT_EQ(Texto(*once, "PERCEPTOR", "COD_REP"), U("11"));
    Coleccion cargada;
    // The load takes the codes that the save wrote into the record: the "1" passed in would not
    // find this row.
    ASSERT_TRUE(perceptor.booBAS_MEM(cargada, *retenedor, U("12345678Z"), U("11"),
                                     Entero(*once, "PERCEPTOR", "COD_PER")));
    EXPECT_EQ(Texto(cargada, "PERCEPTOR", "NOMBRE_REP"), U("GOMEZ RUIZ EVA"));
    EXPECT_EQ(Texto(cargada, "PERCEPTOR", "PROVINCIA_COD"), U("48"));

    // A representative's person part is not updated by a row with a representative.
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERSONAS SET NOMBRE = 'REPRESENTANTE' WHERE NIF = '12345678Z'")));
    auto cambio = Compartido(cargada);
    Poner(*cambio, "PERCEPTOR", "NOMBRE_REP", Variante(U("GOMEZ RUIZ EVA MARIA")));
    // The changed name matches no group, but codes are worked out only for new rows, so the update
    // keeps 11 and does not move on to 12.
    ASSERT_TRUE(Grabar(cambio, false));
    EXPECT_EQ(Texto(*cambio, "PERCEPTOR", "COD_REP"), U("11")) << "an existing row keeps its key";
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'")), U("REPRESENTANTE"));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE_REP FROM PERCEPTOR WHERE COD_REP = '11'")),
              U("GOMEZ RUIZ EVA MARIA"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Perceptor, UnFalloAMitadDejaTodoComoEstabaYElRegistroConSusCodigos) {
    // The whole content is compared, not just row counts, so a changed value left behind would
    // show as well.
    const QStringList antes = Contenido(*bd);
    // RAISE(ABORT) undoes only the statement that was refused. The person inserted earlier in the
    // same save goes away only if the save undoes its own work.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_per BEFORE INSERT ON PERCEPTOR BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    auto per = Compartido(Nuevo("12345678Z", "", "1", "PEREZ RUIZ ANA"));
    EXPECT_FALSE(Grabar(per, true));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), antes) << "the person inserted goes again";
    // Both codes must be as they were before the call, because the next attempt below saves this
    // same record again.
    EXPECT_EQ(Texto(*per, "PERCEPTOR", "COD_REP"), U("1"));
    EXPECT_EQ(Entero(*per, "PERCEPTOR", "COD_PER"), 0) << "no code of a save that was undone";
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_per")));

    // The representative part fails after the row went in: nothing stays.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_rep BEFORE UPDATE OF NOMBRE_REP ON PERCEPTOR BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    // The trigger fires only on an UPDATE that names NOMBRE_REP, so the insert gets through and
    // the save fails at a later step, with both the person and the row already written.
    EXPECT_FALSE(Grabar(per, true));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), antes);
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_rep")));

    // The update of a person already recorded fails: the new row goes again.
    ASSERT_TRUE(Grabar(Compartido(Nuevo("11111111H", "UNO")), true));
    // A new reference point: the row for "UNO" was saved properly and has to survive the failure
    // that follows.
    const QStringList conUno = Contenido(*bd);
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_pers BEFORE UPDATE ON PERSONAS BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    // Same NIF under another name, so the save meets an existing person and has to update it,
    // which the trigger refuses.
    auto otro = Compartido(Nuevo("11111111H", "DOS"));
    EXPECT_FALSE(Grabar(otro, true)) << "the person already there cannot take the new data";
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), conUno);
}

// A save inside an import's transaction leaves a failure to the caller, which undoes it whole; a
// save marked as an import with no transaction open undoes its own failure as any other.
TEST_F(Perceptor, UnFalloDentroDeLaTransaccionDeUnaImportacionLoDeshaceQuienLlama) {
    const QStringList antes = Contenido(*bd);
    // The trigger refuses one NIF only, so in both passes the first save succeeds and the second
    // fails.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_per BEFORE INSERT ON PERCEPTOR WHEN NEW.NIF = '22222222J' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList conTrigger = Contenido(*bd);
    for (const bool booTransaccion : {false, true}) {
        SCOPED_TRACE(booTransaccion ? "inside the caller's transaction" : "no transaction open");
        // Optional, so that one pass opens a transaction and the other does not, while both run
        // the same saves.
        std::optional<ZJ05_GESBAS::TransaccionBD> trans;
        ZJ05_GESBAS::ErrorBD error;
        if (booTransaccion) {
            trans.emplace(*PAZ83::SentenciasRegistro::Dtb(), error);
            ASSERT_TRUE(trans->booActiva()) << error.strDescripcion.toStdString();
        }
        auto uno = Compartido(Nuevo("11111111H", "UNO"));
        Coleccion setUno = Conjunto({{"PERCEPTOR", uno}, {"RETENEDOR", retenedor}});
        // The last argument marks the save as part of an import.
        ASSERT_TRUE(perceptor.booMEM_BAS(setUno, true, U("C"), true));
        auto dos = Compartido(Nuevo("22222222J", "DOS"));
        Coleccion setDos = Conjunto({{"PERCEPTOR", dos}, {"RETENEDOR", retenedor}});
        EXPECT_FALSE(perceptor.booMEM_BAS(setDos, true, U("C"), true));
        // One message in both passes: who undoes the work changes nothing in what the user is
        // told.
        EXPECT_EQ(Cajas().size(), 1);
        EXPECT_EQ(Entero(*dos, "PERCEPTOR", "COD_PER"), 0) << "no code of a save that failed";
        if (trans) {
            // The refused row's person is still in the caller's transaction, till it is undone.
            trans->Deshacer();
            // Undoing the caller's transaction also takes away the first save, which had succeeded
            // inside it.
            EXPECT_EQ(Contenido(*bd), conTrigger);
        } else {
            EXPECT_EQ(bd->Valor(U("SELECT group_concat(NIF) FROM PERSONAS WHERE NIF IN ('11111111H', '22222222J')")),
                      U("11111111H"))
                << "the refused row took its person with it; the one saved before stays";
            // Without a transaction the first save is permanent, so its two rows are deleted by
            // hand to give the next pass the same starting content.
            ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR WHERE NIF = '11111111H'")));
            ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERSONAS WHERE NIF = '11111111H'")));
            EXPECT_EQ(Contenido(*bd), conTrigger);
        }
    }
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_per")));
    EXPECT_EQ(Contenido(*bd), antes);
}

// An UPDATE that matches no row is no error in SQL, so the save has to notice it, report it and
// return false. Nor may it add the missing row instead.
TEST_F(Perceptor, UnaFilaQueYaNoEstaNoSeDaPorGrabada) {
    auto per = Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"));
    Poner(*per, "PERCEPTOR", "COD_PER", Variante(int32_t{5}));
    EXPECT_FALSE(Grabar(per, false));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("0"));
}

TEST_F(Perceptor, NifConApostrofo) {
    // Replaces the fixture's withholder with one whose NIF holds an apostrophe, so the quote
    // appears in the withholder's key as well as in the recipient's NIF and name.
    ASSERT_TRUE(booRetenedorGrabado(retenedor, "B'4800001", "X"));
    auto per = Compartido(Nuevo("O'2345678", "", "1", "O'NEILL ANA"));
    ASSERT_TRUE(Grabar(per, true));
    EXPECT_EQ(Texto(*per, "PERCEPTOR", "COD_REP"), U("1"));
    auto otra = Compartido(Nuevo("O'2345678", "", "1", "O'NEILL ANA"));
    ASSERT_TRUE(Grabar(otra, true));
    // Finding group 1 again means that the search by withholder, NIF and name matched with an
    // apostrophe in all three.
    EXPECT_EQ(Texto(*otra, "PERCEPTOR", "COD_REP"), U("1"));
    Coleccion filas;
    ASSERT_TRUE(PAZ83::clsDeclaracion().booObtenerPerceptores(U("B'4800001"), filas));
    EXPECT_EQ(filas.Count(), 2);
    Coleccion r;
    // The lower-case "o'" must be brought to the stored form without disturbing the quote.
    ASSERT_TRUE(
        perceptor.booBAS_MEM(r, *retenedor, U("o'2345678"), U("1"), Entero(*otra, "PERCEPTOR", "COD_PER")));
    EXPECT_EQ(Texto(r, "PERCEPTOR", "NOMBRE_REP"), U("O'NEILL ANA"));
    ASSERT_TRUE(perceptor.booELIMINAR(r, *retenedor, U("C")));
    // Both rows share NIF and COD_REP, so the delete must also use COD_PER to leave the other one
    // in place.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("1"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// COD_REP decides which of the two names is valid. Calcular empties the other one, so a record
// never keeps both, and turns a blank DISCAPACIDAD into "0".
TEST_F(Perceptor, CalcularYLaIdentificacionDelRegistro) {
    Coleccion sin = Nuevo("12345678Z", "JUAN", "0", "ANA");
    Poner(sin, "PERCEPTOR", "DISCAPACIDAD", Variante(U("  ")));
    perceptor.Calcular(sin, *retenedor);
    EXPECT_EQ(Texto(sin, "PERCEPTOR", "NOMBRE"), U("JUAN"));
    EXPECT_EQ(Texto(sin, "PERCEPTOR", "NOMBRE_REP"), QString());
    EXPECT_EQ(Texto(sin, "PERCEPTOR", "DISCAPACIDAD"), U("0"));
    Coleccion con = Nuevo("12345678Z", "JUAN", "1", "ANA");
    perceptor.Calcular(con, *retenedor);
    EXPECT_EQ(Texto(con, "PERCEPTOR", "NOMBRE"), QString());
    EXPECT_EQ(Texto(con, "PERCEPTOR", "NOMBRE_REP"), U("ANA"));

    Coleccion reg;
    // The same choice made for REG_PERCEPTOR: with code "0" the NIF goes to NIF_PER and the name
    // is NOMBRE; otherwise the NIF goes to NIF_REP and the name is NOMBRE_REP.
    ASSERT_TRUE(perceptor.booCalcularRegPerceptor(Nuevo("12345678Z", "JUAN", "0", "ANA"), reg));
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NIF_PER"), U("12345678Z"));
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NIF_REP"), QString());
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NOMBRE"), U("JUAN"));
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "PROVINCIA_COD"), U("48"));
    // `reg` is reused with its old values, so NIF_PER has to be emptied and not merely left alone.
    // Code "2" shows that the choice is not tied to "1".
    ASSERT_TRUE(perceptor.booCalcularRegPerceptor(Nuevo("12345678Z", "JUAN", "2", "ANA"), reg));
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NIF_PER"), QString());
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NIF_REP"), U("12345678Z"));
    EXPECT_EQ(Texto(reg, "REG_PERCEPTOR", "NOMBRE"), U("ANA"));
}

TEST_F(Perceptor, ValidarDaElCampoDelPrimerError) {
    // The NIF is the one the fixture's withholder was stored with, which is what makes the record
    // invalid.
    Coleccion set = Conjunto({{"PERCEPTOR", Compartido(Nuevo("A48000001", "X"))}, {"RETENEDOR", retenedor}});
    QString strProp;
    // Besides showing the message, validation gives back the name of the field at fault, which
    // tells the caller where to send the user.
    EXPECT_FALSE(perceptor.booValidar(set, strProp, U("C")));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(strProp, U("NIF")) << "the recipient's NIF is the withholder's";
}

// 100,000 recipients of one withholder in one transaction, and back again.
TEST_F(Perceptor, CienMilPerceptoresSeGrabanYSeCargan) {
    constexpr int n = 100000;
    QElapsedTimer reloj;
    reloj.start();
    {
        ZJ05_GESBAS::ErrorBD error;
        // The saves run inside this one transaction, which spares a commit for each of them.
        ZJ05_GESBAS::TransaccionBD trans(*PAZ83::SentenciasRegistro::Dtb(), error);
        ASSERT_TRUE(trans.booActiva());
        // One record serves for all the saves. It still carries the COD_PER of the save before,
        // which a save that adds a row must replace with a new number.
        auto per = Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"));
        Coleccion set = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", retenedor}});
        for (int i = 0; i < n; ++i) {
            // The counter is padded to eight digits, so 42 becomes "00000042X" and no two
            // recipients share a NIF.
            Poner(*per, "PERCEPTOR", "NIF",
                  Variante(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')) + u'X'));
            // Names count down while row numbers count up: the first row is "PERCEPTOR 100000" and
            // the last "PERCEPTOR 1". That way, order by name cannot be confused with order of
            // insertion.
            Poner(*per, "PERCEPTOR", "NOMBRE", Variante(QStringLiteral("PERCEPTOR %1").arg(n - i)));
            ASSERT_TRUE(perceptor.booMEM_BAS(set, true, U("C"))) << i;
        }
        ASSERT_TRUE(trans.booConfirmar(error)) << error.strDescripcion.toStdString();
    }
    const qint64 lngGrabar = reloj.restart();
    // A count equal to the highest number shows that numbering began at 1 and left no gaps.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) || '/' || MAX(COD_PER) FROM PERCEPTOR")), U("100000/100000"));

    // A reader of many rows reads them in one transaction, as a writer writes them.
    ZJ05_GESBAS::ErrorBD errorLectura;
    // Held by pointer so that it can be ended before the time is taken, which counts closing the
    // transaction as part of the load.
    auto lectura =
        std::make_unique<ZJ05_GESBAS::TransaccionBD>(*PAZ83::SentenciasRegistro::Dtb(), errorLectura);
    ASSERT_TRUE(lectura->booActiva());
    Coleccion filas;
    ASSERT_TRUE(PAZ83::clsDeclaracion().booObtenerPerceptores(U("A48000001"), filas));
    ASSERT_EQ(filas.Count(), n);
    Moneda curTotal;
    Coleccion r;
    for (const Variante& v : filas) {
        const auto fila = v.colValor();
        // The first three items of a listed row are the key of the full record: NIF, COD_REP and
        // COD_PER.
        ASSERT_TRUE(perceptor.booBAS_MEM(r, *retenedor, fila->Item(1).strCStr(), fila->Item(2).strCStr(),
                                         fila->Item(3).strCStr().toInt()));
        Moneda suma;
        // The sum goes into a separate value, and its success is checked before it replaces the
        // running total.
        ASSERT_TRUE(curTotal.booSumar(Importe(r, "PERCEPTOR", "IMP_PERC_INT"), suma));
        curTotal = suma;
    }
    lectura.reset();
    const qint64 lngCargar = reloj.elapsed();
    // 100,000 times 12345.67 is exactly 1,234,567,000, so an amount lost or rounded in any row
    // would show.
    EXPECT_EQ(curTotal, M("1234567000"));
    // "PERCEPTOR 1" is the beginning of other names in the list and sorts ahead of them, although
    // its row was the last one saved.
    EXPECT_EQ(filas.Item(1).colValor()->Item(4).strCStr(), U("PERCEPTOR 1")) << "by name";
    EXPECT_TRUE(Cajas().isEmpty());
    // The times are recorded and printed but not checked against a limit, so a slow machine does
    // not fail the test.
    RecordProperty("ms_grabar", static_cast<int>(lngGrabar));
    RecordProperty("ms_cargar", static_cast<int>(lngCargar));
    std::printf("100000 recipients: saved in %lld ms, loaded in %lld ms\n", static_cast<long long>(lngGrabar),
                static_cast<long long>(lngCargar));
}

} // namespace
