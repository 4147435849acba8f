// The NIF change on a working database with person rows required by foreign keys.
#include "ApoyoBD.h"
#include "MotorBD.h"
#include "clsModNifPublica.h"

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;

namespace {

// The sqlite3 tool writes with foreign keys off: R3 is a withholder without its person row.
const char* ESQUEMA = R"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT NOT NULL, DOMICILIO TEXT,
  NUMERO INTEGER);
CREATE TABLE PRESENTADOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY);
CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS(NIF), EJERCICIO INTEGER);
CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL COLLATE NOCASE REFERENCES RETENEDOR(NIF) ON UPDATE CASCADE,
  COD_PER INTEGER NOT NULL, NIF TEXT COLLATE NOCASE REFERENCES PERSONAS(NIF), PRIMARY KEY (NIF_RET, COD_PER));
CREATE TRIGGER RECHAZO BEFORE UPDATE OF NIF ON RETENEDOR
  WHEN NEW.NIF = 'N8' AND EXISTS (SELECT 1 FROM PERSONAS WHERE NIF = NEW.NIF)
  BEGIN SELECT RAISE(ABORT, 'cambio rechazado'); END;
CREATE TRIGGER DUPLICADO_TRAS_COPIA BEFORE UPDATE OF NIF ON RETENEDOR
  WHEN NEW.NIF = 'N7' AND EXISTS (SELECT 1 FROM PERSONAS WHERE NIF = NEW.NIF)
  BEGIN SELECT RAISE(ABORT, 'UNIQUE constraint failed: RETENEDOR.NIF'); END;
CREATE TRIGGER SIN_PERSONA_TRAS_COPIA BEFORE UPDATE OF NIF ON RETENEDOR
  WHEN NEW.NIF = 'N6' AND EXISTS (SELECT 1 FROM PERSONAS WHERE NIF = NEW.NIF)
  BEGIN SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed'); END;
INSERT INTO PERSONAS VALUES ('R1', 'RETEN UNO', NULL, 12), ('R2', 'RETEN DOS', '', NULL),
  ('P1', 'PERC O''UNO', 'C/ MAYOR', 3), ('P2', 'PERC DOS', NULL, NULL), ('N9', 'SOBRANTE', NULL, NULL);
INSERT INTO PRESENTADOR VALUES ('Q5');
INSERT INTO RETENEDOR VALUES ('R1', 2005), ('R2', 2005), ('R3', 2005);
INSERT INTO PERCEPTOR VALUES ('R1', 1, 'P1'), ('R1', 2, 'P2'), ('R2', 3, 'P1');
)";

// Each test gets its own database file in a temporary folder, built from ESQUEMA, and a script
// that answers and records the dialogs. Changes go through nif on the open dtb, but the results
// are read from the file with the sqlite3 tool, so the checks see what was committed.
class NifTest : public ::testing::Test {
protected:
    // No table is registered here: tests that want the new NIF looked up call Registrar first, and
    // one test relies on its absence.
    void SetUp() override {
        ruta = strCrearBD(dir, QStringLiteral("PAZ83W05.MDB"), QString::fromUtf8(ESQUEMA));
        ErrorBD error;
        dtb = motor.AbrirBaseDatos(ruta, false, false, error);
        // A fatal failure in SetUp keeps the test body from running, so no test reaches *dtb while
        // it is empty.
        ASSERT_TRUE(dtb);
        nif.strTablaPersonas = QStringLiteral("PERSONAS");
        nif.strCampoNifPersonas = QStringLiteral("NIF");
        nif.strCampoNombrePersonas = QStringLiteral("NOMBRE");
        // The two texts frame the question: this one, a blank line, the NIF found with its name, a
        // blank line, and then strMSG_DeseaContinuar.
        nif.strMSG_NifCoincidente = QStringLiteral("El NIF ya existe:");
        nif.strMSG_DeseaContinuar = QStringLiteral("¿Desea continuar?");
    }
    // Names the columns where a new NIF counts as in use. PERSONAS is not among them, which is why
    // a NIF found only there, such as N9, is a leftover and not a conflict.
    void Registrar() {
        ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF")));
        ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("RETENEDOR"), QStringLiteral("NIF")));
        // Only the recipient's own NIF is registered. NIF_RET needs no entry, since it follows
        // RETENEDOR through ON UPDATE CASCADE.
        ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("PERCEPTOR"), QStringLiteral("NIF")));
    }
    // Changes the NIF column of one table. With campo and valor only the rows holding that value
    // change; left out, the old NIF alone picks the rows. The outcome comes back in three places:
    // the result, strMensaje and booExistente.
    bool Cambiar(const char* tabla, const char* anterior, const char* nuevo, const char* campo = "",
                 const Variante& valor = Variante()) {
        return nif.booModificacionNif(U(tabla), QStringLiteral("NIF"), QStringLiteral("NIF DUPLICADO"),
                                      U(anterior), U(nuevo), *dtb, strMensaje, false, false, false, U(campo),
                                      valor, booExistente);
    }
    // The whole database as SQL text. Equal dumps before and after a call show that no row of any
    // table changed, not just those of the table named in the call.
    QString Volcado() { return strSqlite3(ruta, QStringLiteral(".dump")); }
    QString Consulta(const char* sql) { return strSqlite3(ruta, U(sql)); }

    // Members are destroyed in reverse order, so dtb lets go of the database before dir removes
    // the folder that holds it.
    QTemporaryDir dir;
    QString ruta;
    MotorBD motor;
    std::shared_ptr<BaseDatos> dtb;
    clsModNifPublica nif;
    Plataforma::GuionDialogosActivo guion;
    // This text and the true in booExistente are values that a plain successful change must
    // overwrite, so a call that leaves its outputs alone is noticed.
    QString strMensaje = QStringLiteral("sin tocar");
    bool booExistente = true;
};

} // namespace

// N9 exists in PERSONAS but in no registered table, so it is replaced without a question.
// RETENEDOR requires a person row for its new key, so R1's row is copied under N9, and R1 itself
// stays because other rows may still refer to it.
TEST_F(NifTest, NifNuevoSinUsoConPersonaSobranteYCopiaDeLaPersona) {
    Registrar();
    ASSERT_TRUE(Cambiar("RETENEDOR", "R1", "N9")) << strMensaje.toStdString();
    EXPECT_EQ(strMensaje, QString());
    EXPECT_FALSE(booExistente);
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(Consulta("SELECT NIF FROM RETENEDOR ORDER BY NIF;"), QStringLiteral("N9\nR2\nR3\n"));
    // quote() prints NULL as a word; without it a NULL and an empty text would look the same in
    // the output.
    EXPECT_EQ(Consulta("SELECT NIF, NOMBRE, quote(DOMICILIO), NUMERO FROM PERSONAS WHERE NIF IN ('R1','N9') "
                       "ORDER BY NIF;"),
              QStringLiteral("N9|RETEN UNO|NULL|12\nR1|RETEN UNO|NULL|12\n"))
        << "the leftover row went, the former person row was copied and stays";
    // Both recipients of R1 follow to N9 by the cascade, while the row of R2 keeps its key.
    EXPECT_EQ(Consulta("SELECT NIF_RET, COD_PER FROM PERCEPTOR ORDER BY COD_PER;"),
              QStringLiteral("N9|1\nN9|2\nR2|3\n"));
}

// R2 is in use in RETENEDOR and has a name in PERSONAS, so the user is asked. Cancel and No both
// end the change with an empty message, which tells the caller there is no error to show.
TEST_F(NifTest, NifEnUsoConNombreSePreguntaYCancelarNoCambiaNada) {
    Registrar();
    // Taken once, before all three answers, and compared at the end, so it covers Cancel, No and
    // the failed Yes together.
    const QString antes = Volcado();
    for (RespuestaDialogo r : {RespuestaDialogo::Cancelar, RespuestaDialogo::No}) {
        // Emptied on each pass so that the count of one box below belongs to this answer alone.
        guion->cajas.clear();
        // The answer must be queued before the call, because the question is raised inside it.
        guion->EncolarRespuesta(r);
        EXPECT_FALSE(Cambiar("RETENEDOR", "R1", "R2"));
        EXPECT_EQ(strMensaje, QString());
        EXPECT_FALSE(booExistente);
        ASSERT_EQ(guion->cajas.size(), 1u);
        const auto& caja = guion->cajas[0];
        EXPECT_EQ(caja.strTitulo, QStringLiteral("Darizido Tavru Pernosta"));
        EXPECT_EQ(caja.botones, Plataforma::BotonesDialogo::SiNoCancelar);
        EXPECT_EQ(caja.icono, Plataforma::IconoDialogo::Pregunta);
        EXPECT_EQ(caja.strTexto, U("El NIF ya existe:\r\n\r\nR2 - RETEN DOS\r\n\r\n¿Desea continuar?"));
    }
    // Yes: the change meets the existing key.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    EXPECT_FALSE(Cambiar("RETENEDOR", "R1", "R2"));
    // Going on with a NIF already in use sets the flag, and the clash with R2's primary key gives
    // the caller's own duplicate text instead of the engine's.
    EXPECT_TRUE(booExistente);
    EXPECT_EQ(strMensaje, QStringLiteral("NIF DUPLICADO"));
    EXPECT_EQ(Volcado(), antes);
}

// Q5 is in use in PRESENTADOR but has no person row, so there is no name to show and no question.
// The foreign key of PERCEPTOR then needs a Q5 in PERSONAS, which is made from P1's row.
TEST_F(NifTest, NifEnUsoSinPersonaNoPreguntaYLaCopiaLoResuelve) {
    Registrar();
    // P1 appears in rows 1 and 3 of PERCEPTOR; the restriction to COD_PER 1 must leave row 3 on
    // P1.
    ASSERT_TRUE(Cambiar("PERCEPTOR", "P1", "Q5", "COD_PER", Variante(int32_t(1))))
        << strMensaje.toStdString();
    EXPECT_FALSE(booExistente);
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(Consulta("SELECT NIF_RET, COD_PER, NIF FROM PERCEPTOR ORDER BY COD_PER;"),
              QStringLiteral("R1|1|Q5\nR1|2|P2\nR2|3|P1\n"))
        << "only the row of the restricting value";
    // The apostrophe in P1's name shows that the copy carries texts with quotes unchanged.
    EXPECT_EQ(Consulta("SELECT NIF, NOMBRE, DOMICILIO FROM PERSONAS WHERE NIF IN ('P1','Q5') ORDER BY NIF;"),
              QStringLiteral("P1|PERC O'UNO|C/ MAYOR\nQ5|PERC O'UNO|C/ MAYOR\n"));
    // Q5 is now a known person: confirmed, a text value (quoted) restricts just the same.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    // COD_PER is an INTEGER column, so SQLite converts the quoted '3' before comparing and row 3
    // is found.
    ASSERT_TRUE(Cambiar("PERCEPTOR", "P1", "Q5", "COD_PER", Variante("3")));
    // True although the change succeeded: the flag reports that the NIF was already in use, not
    // that the change failed.
    EXPECT_TRUE(booExistente);
    EXPECT_EQ(Consulta("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 3;").trimmed(), QStringLiteral("Q5"));
    EXPECT_EQ(Consulta("PRAGMA integrity_check;").trimmed(), QStringLiteral("ok"));
    // The check prints table, rowid, parent table and key index: R3 was the third row inserted
    // into RETENEDOR, hence 3. Further lines would mean that a change had left a broken reference.
    EXPECT_EQ(Consulta("PRAGMA foreign_key_check;"), QStringLiteral("RETENEDOR|3|PERSONAS|0\n"))
        << "only the row the fixture left without its person";
}

// R3 has no row in PERSONAS, so there is nothing to copy under N9. By then the leftover N9 has
// been deleted, so the failure has to undo that deletion as well.
TEST_F(NifTest, UnaCopiaSinPersonaAnteriorFallaYLoDejaTodoComoEstaba) {
    Registrar();
    const QString antes = Volcado();
    EXPECT_FALSE(Cambiar("RETENEDOR", "R3", "N9"));
    // The window shows the text: the user learns why nothing changed.
    EXPECT_EQ(strMensaje,
              U("No se puede cambiar el NIF: el NIF nuevo necesita sus datos en la tabla 'PERSONAS' "
                "y el NIF anterior 'R3' no los tiene para copiarlos."));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(Volcado(), antes) << "the leftover person row N9, deleted on the way, is back";
}

// The change tried again after the person row was copied fails too: each failure has its text.
TEST_F(NifTest, UnSegundoCambioFallidoDiceElMotivo) {
    // The triggers for N7 and N6 fire only once PERSONAS holds the new NIF. The first update
    // therefore fails on the foreign key, the row of R1 is copied, and the trigger then stops the
    // second update.
    Registrar();
    const QString antes = Volcado();
    // N7 raises the text of a unique key failure and must give the caller's duplicate message; N6
    // raises a foreign key failure and must give the description of a missing related record.
    const struct {
        const char* nuevo;
        QString mensaje;
    } casos[] = {
        {"N7", U("NIF DUPLICADO")},
        {"N6", ErroresBD::Error(ErroresBD::lngFALTA_REGISTRO_RELACIONADO).strDescripcion},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo);
        // Reset on each pass, so that the message of the previous case cannot pass for this one.
        strMensaje = U("sin tocar");
        EXPECT_FALSE(Cambiar("RETENEDOR", "R1", c.nuevo));
        EXPECT_EQ(strMensaje, c.mensaje);
        // The text expected for N6 is itself looked up; were it empty, the comparison above would
        // still hold, and this line catches that.
        EXPECT_FALSE(strMensaje.isEmpty());
        EXPECT_TRUE(guion->cajas.empty());
        EXPECT_EQ(Volcado(), antes) << "the copied person row is undone";
    }
}

// For N8 the second update stops with an error that is neither a duplicate nor a missing record,
// so the engine's own words have to reach the message.
TEST_F(NifTest, UnFalloEnElSegundoCambioDeshaceLaCopiaYElBorrado) {
    Registrar();
    const QString antes = Volcado();
    EXPECT_FALSE(Cambiar("RETENEDOR", "R1", "N8"));
    EXPECT_TRUE(strMensaje.contains(QStringLiteral("cambio rechazado"))) << strMensaje.toStdString();
    EXPECT_EQ(Volcado(), antes);
    // Equal dumps cannot show a transaction left open; level 0 proves that the failure closed what
    // it had begun.
    EXPECT_EQ(dtb->lngNivelTransaccion(), 0);
}

// If the search for the new NIF fails, nobody knows whether N9 is in use, so its person row must
// not be deleted as a leftover.
TEST_F(NifTest, UnaBusquedaFallidaNoBorraNada) {
    Registrar();
    // Registering does not check that the table exists; the error appears only when the change
    // searches it.
    ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("NO_EXISTE"), QStringLiteral("NIF")));
    const QString antes = Volcado();
    EXPECT_FALSE(Cambiar("RETENEDOR", "R1", "N9"));
    EXPECT_EQ(
        strMensaje,
        ErroresBD::Error(ErroresBD::lngTABLA_NO_ENCONTRADA, QStringLiteral("NO_EXISTE")).strDescripcion);
    EXPECT_EQ(Volcado(), antes);
}

// Without registered tables there is nowhere to look for N9, so no question is raised. Its old
// person row SOBRANTE is still replaced by the copy of R2, and the recipient of R2 still follows.
TEST_F(NifTest, SinTablasRegistradasNoSeBuscaYElCambioSeHace) {
    ASSERT_TRUE(Cambiar("RETENEDOR", "R2", "N9"));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(Consulta("SELECT NIF, NOMBRE FROM PERSONAS WHERE NIF = 'N9';"),
              QStringLiteral("N9|RETEN DOS\n"));
    EXPECT_EQ(Consulta("SELECT NIF_RET FROM PERCEPTOR WHERE COD_PER = 3;"), QStringLiteral("N9\n"));
}

TEST_F(NifTest, UnValorQueNoEsTextoNiNumeroSeRehusa) {
    Registrar();
    const QString antes = Volcado();
    // A number and a text both work as the restricting value in other tests; a boolean is turned
    // down with a message before any row changes.
    EXPECT_FALSE(Cambiar("PERCEPTOR", "P1", "Q5", "COD_PER", Variante(true)));
    EXPECT_FALSE(strMensaje.isEmpty());
    EXPECT_EQ(Volcado(), antes);
}

// The copy works alone, without registered tables, and reports failure through its result and, for
// a database error, a box.
TEST_F(NifTest, DuplicarRegistro) {
    ASSERT_TRUE(nif.booDuplicarRegistro(*dtb, QStringLiteral("R2"), QStringLiteral("T1")));
    // R2's address is an empty text and its number NULL, so the expected NULL|NULL covers both a
    // converted and a kept value.
    EXPECT_EQ(Consulta("SELECT NIF, NOMBRE, quote(DOMICILIO), quote(NUMERO) FROM PERSONAS WHERE NIF = 'T1';"),
              QStringLiteral("T1|RETEN DOS|NULL|NULL\n"))
        << "an empty text is copied as NULL";
    // A NIF with no person row is a plain false without a box; the caller has to tell the user.
    EXPECT_FALSE(nif.booDuplicarRegistro(*dtb, QStringLiteral("NADIE"), QStringLiteral("T2")));
    EXPECT_TRUE(guion->cajas.empty());
    // T1 exists since the first call, so the same copy now fails on the primary key and shows one
    // box.
    EXPECT_FALSE(nif.booDuplicarRegistro(*dtb, QStringLiteral("R2"), QStringLiteral("T1")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString());
    EXPECT_EQ(guion->cajas[0].strTexto, ErroresBD::strTextoError(3022));
}

TEST_F(NifTest, UnNombreQueCerrariaLosCorchetesNoLlegaALaBaseDeDatos) {
    Registrar();
    const QString antes = Volcado();
    // Placed between brackets, this name would close them at its first ] and turn the rest into
    // SQL of its own: [NIF] = 'R1'; DELETE FROM [PERSONAS].
    const QString malo = QStringLiteral("NIF] = 'R1'; DELETE FROM [PERSONAS");
    // Each name the change puts in brackets, in turn; no statement runs and nothing is asked.
    auto Comprobar = [&] {
        EXPECT_FALSE(Cambiar("RETENEDOR", "R1", "N9"));
        EXPECT_EQ(strMensaje, U("El nombre '%1' no es válido.").arg(malo));
        EXPECT_TRUE(guion->cajas.empty());
    };
    // Pointers to the fields let one loop spoil each name in turn. The good value is put back
    // before the next pass, so a refusal can only come from the name under test.
    for (QString* p : {&nif.strTablaPersonas, &nif.strCampoNifPersonas, &nif.strCampoNombrePersonas}) {
        const QString guardado = *p;
        *p = malo;
        Comprobar();
        *p = guardado;
    }
    // The column that restricts the change, and the table it changes.
    const struct {
        const char* tabla;
        const char* campo;
        const char* malo;
    } casos[] = {{"RETENEDOR", "EJERCICIO] = 2005 OR [NIF", "EJERCICIO] = 2005 OR [NIF"},
                 {"RETENEDOR] SET [NIF] = 'X' --", "EJERCICIO", "RETENEDOR] SET [NIF] = 'X' --"}};
    for (const auto& c : casos) {
        // One name is bad in each case, first the restricting column and then the table, and the
        // message must quote exactly that one.
        EXPECT_FALSE(Cambiar(c.tabla, "R1", "N9", c.campo, Variante(int32_t(2005))));
        EXPECT_EQ(strMensaje, U("El nombre '%1' no es válido.").arg(U(c.malo)));
    }
    // A registered table's column.
    ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("PRESENTADOR"), malo));
    // Registering accepted the bad column name; it is the change that checks it, before the search
    // uses it.
    Comprobar();
    EXPECT_EQ(Volcado(), antes);

    // A copy of the person row checks the name of its table.
    nif.strTablaPersonas = malo;
    // The copy has no message parameter, so the same text comes in a box; it is the first box of
    // this test.
    EXPECT_FALSE(nif.booDuplicarRegistro(*dtb, QStringLiteral("R2"), QStringLiteral("T1")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, U("El nombre '%1' no es válido.").arg(malo));
    EXPECT_EQ(Volcado(), antes);
}

// A new NIF that a column it would go into does not store as it is (too long, a control character,
// a character outside the code page) is refused before anything runs, naming the table and the
// column in the caller's words; a NIF the columns store goes through.
TEST_F(NifTest, UnNifNuevoQueUnaColumnaNoGuardariaSeRehusa) {
    // The database of SetUp is closed before dtb is pointed at another file, whose columns declare
    // lengths. SQLite does not enforce those lengths, so the refusals below come from the class.
    dtb->Cerrar();
    ruta = strCrearBD(dir, QStringLiteral("CON_TIPOS.MDB"), QStringLiteral(R"(
CREATE TABLE PERSONAS (NIF TEXT(9) NOT NULL PRIMARY KEY, NOMBRE TEXT(40));
CREATE TABLE RETENEDOR (NIF TEXT(9) NOT NULL PRIMARY KEY REFERENCES PERSONAS(NIF) ON UPDATE CASCADE);
CREATE TABLE PERCEPTOR (NIF_RET TEXT(9) NOT NULL REFERENCES RETENEDOR(NIF) ON UPDATE CASCADE,
  NIF TEXT(8) REFERENCES PERSONAS(NIF), COD_PER INTEGER);
INSERT INTO PERSONAS VALUES ('R1', 'RETEN UNO'), ('P1', 'PERC UNO');
INSERT INTO RETENEDOR VALUES ('R1');
INSERT INTO PERCEPTOR VALUES ('R1', 'P1', 1);
)"));
    ErrorBD error;
    dtb = motor.AbrirBaseDatos(ruta, false, false, error);
    ASSERT_TRUE(dtb);
    ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("RETENEDOR"), QStringLiteral("NIF")));
    ASSERT_TRUE(nif.booAgregarTabla(QStringLiteral("PERCEPTOR"), QStringLiteral("NIF")));
    struct Caso {
        const char* tabla;
        QString nuevo;
        QString mensaje;
    };
    // The zero character is put in by itself between the two parts; in the expected message it
    // appears as a question mark.
    const QString strConNul = QStringLiteral("N") + QChar(0) + QStringLiteral("9");
    // The first value has 10 characters for a column of 9. The one ending in a Chinese character
    // has only 8, so it is refused for the character and not for its length. The last has 9, which
    // RETENEDOR could store but PERCEPTOR.NIF, with 8, cannot.
    const std::vector<Caso> casos = {
        {"RETENEDOR", U("1234567890"),
         U("El NIF nuevo no se puede grabar: en la tabla RETENEDOR, la columna NIF tiene un texto de más de "
           "9 "
           "caracteres (1234567890).")},
        {"RETENEDOR", strConNul,
         U("El NIF nuevo no se puede grabar: en la tabla RETENEDOR, la columna NIF tiene caracteres que el "
           "programa no admite (N?9).")},
        {"RETENEDOR", U("1234567中"),
         U("El NIF nuevo no se puede grabar: en la tabla RETENEDOR, la columna NIF tiene caracteres que el "
           "programa no admite (1234567中).")},
        // Beyond the column of the table that changes.
        {"PERCEPTOR", U("12345678Z"),
         U("El NIF nuevo no se puede grabar: en la tabla PERCEPTOR, la columna NIF tiene un texto de más de "
           "8 "
           "caracteres (12345678Z).")},
    };
    const QString strAntes = Volcado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo.toStdString());
        EXPECT_FALSE(
            nif.booModificacionNif(U(c.tabla), QStringLiteral("NIF"), QStringLiteral("NIF DUPLICADO"),
                                   c.tabla == std::string("RETENEDOR") ? U("R1") : U("P1"), c.nuevo, *dtb,
                                   strMensaje, false, false, false, QString(), Variante(), booExistente));
        EXPECT_EQ(strMensaje, c.mensaje);
        EXPECT_TRUE(guion->cajas.empty());
        EXPECT_EQ(Volcado(), strAntes);
    }
    // In the caller's words.
    nif.strMSG_NifNoGrabable = U("IFZ berria ezin da grabatu: %1 taulan, %2 zutabeak %3.");
    // Receives the number of the reason and returns its pattern: here %1 becomes the limit 9 and
    // %2 the value, and the result fills %3 of strMSG_NifNoGrabable.
    nif.fnTextoMotivo = [](int32_t n) {
        return n == 4 ? U("%1 karaktere baino gehiagoko testu bat dauka (%2)") : QString();
    };
    EXPECT_FALSE(nif.booModificacionNif(
        U("RETENEDOR"), QStringLiteral("NIF"), QStringLiteral("NIF DUPLICADO"), U("R1"), U("1234567890"),
        *dtb, strMensaje, false, false, false, QString(), Variante(), booExistente));
    EXPECT_EQ(strMensaje, U("IFZ berria ezin da grabatu: RETENEDOR taulan, NIF zutabeak 9 karaktere baino "
                            "gehiagoko testu bat dauka (1234567890)."));
    EXPECT_EQ(Volcado(), strAntes);
    // What every column stores goes through, its recipients with it.
    EXPECT_TRUE(nif.booModificacionNif(U("RETENEDOR"), QStringLiteral("NIF"), QStringLiteral("NIF DUPLICADO"),
                                       U("R1"), U("12345678Z"), *dtb, strMensaje, false, false, false,
                                       QString(), Variante(), booExistente))
        << strMensaje.toStdString();
    // The same 9 characters refused for PERCEPTOR.NIF pass here: the value goes into RETENEDOR
    // and, by cascade, NIF_RET, both of 9, and never into the column of 8.
    EXPECT_EQ(Consulta("SELECT NIF_RET FROM PERCEPTOR;"), QStringLiteral("12345678Z\n"));
}
