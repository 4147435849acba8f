// The withholder record on a real working database: new, load, change, delete, the duplicate
// paths of a new withholder, failures halfway, its contact person and its data-file lines.
#include "ApoyoRegistros.h"
#include "clsRetenedor.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace ApoyoRegistros;
using PAZ83::clsRetenedor;

namespace {

// Each test puts a record through clsRetenedor and then reads the tables with SQL, so the rows
// themselves are checked and not just the return value. The box counts rely on Cajas() handing
// over only the boxes shown since its previous call: a test that reads it after each of several
// failures expects one each time.
class Retenedor : public PruebaRegistros {
protected:
    static Coleccion Nuevo(const char* nif, const char* nombre) { return RetenedorCompleto(nif, nombre); }
    // Wraps the record under the key RETENEDOR, since booMEM_BAS takes a set of records and not a
    // single one. booAlta true saves as new, false changes a withholder that must already be
    // stored.
    bool Grabar(const Coleccion& r, bool booAlta) {
        Coleccion set = Conjunto({{"RETENEDOR", Compartido(r)}});
        return ret.booMEM_BAS(set, booAlta, U("C"));
    }
    clsRetenedor ret;
};

TEST_F(Retenedor, NuevoCargarCambiarYEliminar) {
    Coleccion r;
    // The stray entry proves that booNUEVO empties what the caller hands in before it puts the
    // defaults there.
    r.booAgregar(Variante(U("resto")), U("X"));
    ASSERT_TRUE(ret.booNUEVO(r));
    EXPECT_FALSE(r.booExiste(U("X")));
    EXPECT_EQ(Texto(r, "RETENEDOR", "TIPO"), U("N"));
    EXPECT_EQ(Texto(r, "RETENEDOR", "NIF"), QString());

    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "PEREZ PEREZ JUAN"), true));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_EQ(
        bd->Valor(U("SELECT NOMBRE || '/' || MUN_COD || '/' || CP FROM PERSONAS WHERE NIF='12345678Z'")),
        U("PEREZ PEREZ JUAN/20/48001"));
    // NO is two columns joined, TIPO N and TIPO_CONTACTO O, so a fault in either one shows here.
    EXPECT_EQ(bd->Valor(U("SELECT TIPO || TIPO_CONTACTO || '/' || EJERCICIO FROM RETENEDOR")), U("NO/2005"));

    // Typed in lower case and with blanks around it, the NIF finds the stored withholder.
    Coleccion cargado;
    ASSERT_TRUE(ret.booBAS_MEM(cargado, U("  12345678z ")));
    EXPECT_EQ(Texto(cargado, "RETENEDOR", "NIF"), U("12345678Z"));
    EXPECT_EQ(Texto(cargado, "RETENEDOR", "NOMBRE"), U("PEREZ PEREZ JUAN"));
    EXPECT_EQ(Entero(cargado, "RETENEDOR", "NUMERO"), 12);
    EXPECT_EQ(Texto(cargado, "RETENEDOR", "TEL_CONTACTO"), U("944000000"));

    Poner(cargado, "RETENEDOR", "VIA", Variante(U("NUEVA")));
    Poner(cargado, "RETENEDOR", "TEL_CONTACTO", Variante(U("945111111")));
    // The record that came from the load is saved as it stands, so this also proves that
    // booBAS_MEM gives a record that booMEM_BAS accepts. It is then loaded into a fresh
    // collection, so that the changed values can only come from the database.
    ASSERT_TRUE(Grabar(cargado, false));
    Coleccion otra;
    ASSERT_TRUE(ret.booBAS_MEM(otra, U("12345678Z")));
    EXPECT_EQ(Texto(otra, "RETENEDOR", "VIA"), U("NUEVA"));
    EXPECT_EQ(Texto(otra, "RETENEDOR", "TEL_CONTACTO"), U("945111111"));

    // The delete takes a loaded record and not a bare NIF. It removes the withholder row only,
    // because the person may also serve as submitter or payee.
    ASSERT_TRUE(ret.booELIMINAR(otra, U("C")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS")), U("1")) << "the person part stays";
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Retenedor, CargaVaciaYCargaDeUnaPersonaQueNoEsRetenedor) {
    // The record starts out filled, so an empty NOMBRE after the blank load shows that the old
    // values were cleared and not merely left unread.
    Coleccion r = Nuevo("11111111H", "X");
    ASSERT_TRUE(ret.booBAS_MEM(r, U("   ")));
    EXPECT_EQ(Texto(r, "RETENEDOR", "NOMBRE"), QString()) << "a blank NIF gives a blank record";
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'SOLO PERSONA')")));
    // The load returns false because the withholder part is missing, yet the person part is
    // already in the record. A caller can therefore offer the known name for a NIF that is not yet
    // a withholder.
    EXPECT_FALSE(ret.booBAS_MEM(r, U("11111111H")));
    EXPECT_EQ(Texto(r, "RETENEDOR", "NOMBRE"), U("SOLO PERSONA")) << "what was found stays";
    EXPECT_TRUE(Cajas().isEmpty()) << "no row is no message";
}

TEST_F(Retenedor, NuevoConLaPersonaYaGrabadaTomaLosDatosEntrados) {
    // The NIF is already the submitter's person.
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO PERSONAS (NIF, NOMBRE, VIA) VALUES ('12345678Z', 'ANTIGUO', 'VIEJA')")));
    // The person is in use by a submitter row, so the save has to update it in place and add only
    // the withholder part.
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '12345678Z')")));
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "NUEVO NOMBRE"), true));
    EXPECT_TRUE(Cajas().isEmpty()) << "an expected duplicate person is not reported";
    // Both columns must come from the record entered: ANTIGUO and VIEJA give way to NUEVO NOMBRE
    // and MAYOR.
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE || '/' || VIA FROM PERSONAS")), U("NUEVO NOMBRE/MAYOR"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("1"));
}

// Here the withholder row exists too, not just the person, so the save as new must be refused.
// Comparing the whole contents also proves that the person was not renamed to SEGUNDO on the way
// to the refusal.
TEST_F(Retenedor, NuevoQueYaExisteAvisaUnaVezYNoCambiaNada) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "PRIMERO"), true));
    const QStringList antes = Contenido(*bd);
    EXPECT_FALSE(Grabar(Nuevo("12345678Z", "SEGUNDO"), true));
    EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: Ya existe un retenedor con este NIF.")});
    EXPECT_EQ(Contenido(*bd), antes);
}

// Each stage makes a trigger refuse a different statement of the save. In SQLite RAISE(ABORT)
// undoes only the statement that fired it, so the earlier statements go away only if the save
// itself rolls them back. Each trigger is dropped before the next stage, or it would refuse that
// one as well.
TEST_F(Retenedor, UnFalloAMitadDejaTodasLasTablasComoEstaban) {
    ASSERT_TRUE(Grabar(Nuevo("11111111H", "OTRO"), true));
    const QStringList antes = Contenido(*bd);

    // New person, refused withholder part: the person goes again.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_ret BEFORE INSERT ON RETENEDOR BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(Grabar(Nuevo("12345678Z", "NUEVO"), true));
    EXPECT_EQ(Cajas().size(), 1) << "the storage object's box";
    EXPECT_EQ(Contenido(*bd), antes);
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_ret")));

    // Existing withholder: the person part updated first is undone when the withholder part fails.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_upd BEFORE UPDATE ON RETENEDOR BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    // 11111111H was stored as OTRO, and the person table must still say so although its update to
    // CAMBIADO had gone through.
    EXPECT_FALSE(Grabar(Nuevo("11111111H", "CAMBIADO"), false));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), antes);
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_upd")));

    // Person recorded before, withholder part inserted, person update refused: the withholder
    // part goes again, so that a later save as new is not refused as existing.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PERSONA')")));
    // A new snapshot is needed, because the person just inserted belongs to the state the failed
    // save must return to.
    const QStringList conPersona = Contenido(*bd);
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_per BEFORE UPDATE ON PERSONAS BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(Grabar(Nuevo("22222222J", "RETENEDOR NUEVO"), true));
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Contenido(*bd), conPersona);
    ASSERT_TRUE(bd->booEjecutar(U("DROP TRIGGER no_per")));
    // The same save goes through once the trigger is gone, which it could not do if a withholder
    // row had been left behind.
    EXPECT_TRUE(Grabar(Nuevo("22222222J", "RETENEDOR NUEVO"), true));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Retenedor, DentroDeUnaTransaccionMayorSoloSeDeshaceLaGrabacionQueFalla) {
    // The import saves many withholders in one transaction of its own.
    ZJ05_GESBAS::ErrorBD error;
    {
        ZJ05_GESBAS::TransaccionBD trans(*PAZ83::SentenciasRegistro::Dtb(), error);
        ASSERT_TRUE(trans.booActiva());
        ASSERT_TRUE(Grabar(Nuevo("12345678Z", "UNO"), true));
        // The refused save must undo its own work only. If it rolled back the outer transaction,
        // UNO would be lost and the later confirm would have nothing sound to keep.
        EXPECT_FALSE(Grabar(Nuevo("12345678Z", "OTRA VEZ"), true));
        ASSERT_TRUE(Grabar(Nuevo("11111111H", "DOS"), true));
        ASSERT_TRUE(trans.booConfirmar(error)) << error.strDescripcion.toStdString();
    }
    // Read after the block, when the transaction object is gone, so the rows seen are the ones
    // really confirmed. They come sorted by name, DOS before UNO.
    EXPECT_EQ(bd->Filas(U("SELECT P.NOMBRE FROM RETENEDOR R JOIN PERSONAS P ON P.NIF = R.NIF ORDER BY 1")),
              (QList<QStringList>{{U("DOS")}, {U("UNO")}}));
    EXPECT_EQ(Cajas().size(), 1);
}

TEST_F(Retenedor, CambiarUnRetenedorQueYaNoEstaFalla) {
    // Without a check that a row was really changed, an update that matches nothing would pass for
    // a good save.
    EXPECT_FALSE(Grabar(Nuevo("12345678Z", "NADIE"), false));
    EXPECT_EQ(Cajas(),
              QStringList{U("Darizido Tavru Pernosta: Los datos ya no están grabados en la base de datos "
                            "(puede que otro usuario los haya eliminado). No se han guardado los cambios.")});
}

// An apostrophe in the NIF or the name would end an SQL text early if it were put in unescaped.
// The test takes such a NIF through insert, load and delete, since each builds its own condition
// on it; the doubled quotes in the literals here stand for a single one.
TEST_F(Retenedor, NifConApostrofoSeGrabaCargaYElimina) {
    ASSERT_TRUE(Grabar(Nuevo("A'1234567", "O'NEILL Y CIA"), true));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A''1234567'")), U("O'NEILL Y CIA"));
    Coleccion r;
    ASSERT_TRUE(ret.booBAS_MEM(r, U("a'1234567")));
    EXPECT_EQ(Texto(r, "RETENEDOR", "NOMBRE"), U("O'NEILL Y CIA"));
    // The second mark is the NIF with one more digit, so a delete by prefix instead of by equality
    // would take both.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MARCAS_IMPORTACION VALUES ('A''1234567'), ('A''12345678')")));
    ASSERT_TRUE(ret.booELIMINAR(r, U("C")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("0"));
    EXPECT_EQ(bd->Valor(U("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION")), U("A'12345678"))
        << "only the mark of exactly its NIF";
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Retenedor, EliminarSeLlevaSusPerceptoresYSuMarcaDeImportacion) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "UNO"), true));
    ASSERT_TRUE(Grabar(Nuevo("11111111H", "DOS"), true));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PERCEPTOR')")));
    // Two payee rows belong to the withholder to be deleted and one to the other, all for the same
    // person. Only the row with COD_PER 3 may remain.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                                  "('12345678Z', '22222222J', '0', 1), ('12345678Z', '22222222J', '1', 2), "
                                  "('11111111H', '22222222J', '0', 3)")));
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z'), ('11111111H'), ('12345678ZX')")));
    Coleccion r;
    ASSERT_TRUE(ret.booBAS_MEM(r, U("12345678Z")));
    ASSERT_TRUE(ret.booELIMINAR(r, U("C")));
    EXPECT_EQ(bd->Filas(U("SELECT NIF_RET, COD_PER FROM PERCEPTOR")),
              (QList<QStringList>{{U("11111111H"), U("3")}}));
    EXPECT_EQ(bd->Filas(U("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1")),
              (QList<QStringList>{{U("11111111H")}, {U("12345678ZX")}}))
        << "only the mark equal to the NIF";
    // Two withholders and one payee make three persons, and deleting a withholder removes none of
    // them.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERSONAS")), U("3"));

    // One never imported is deleted as well, and the marks stay.
    Coleccion dos;
    ASSERT_TRUE(ret.booBAS_MEM(dos, U("11111111H")));
    // With its mark gone beforehand, the delete of the marks finds no row, and that must count as
    // success. The one mark left at the end is 12345678ZX, which belongs to neither withholder.
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = '11111111H'")));
    ASSERT_TRUE(ret.booELIMINAR(dos, U("C")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM MARCAS_IMPORTACION")), U("1"));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")), U("0"));
}

TEST_F(Retenedor, UnBorradoQueFallaNoBorraNada) {
    ASSERT_TRUE(Grabar(Nuevo("12345678Z", "UNO"), true));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PERCEPTOR')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                                  "('12345678Z', '22222222J', '0', 1)")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z')")));
    const QStringList antes = Contenido(*bd);
    // The refusal falls on the marks, so the withholder and its payee must both still be there
    // afterwards, whichever of them is deleted first.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER no_marca BEFORE DELETE ON MARCAS_IMPORTACION BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")));
    Coleccion r;
    ASSERT_TRUE(ret.booBAS_MEM(r, U("12345678Z")));
    EXPECT_FALSE(ret.booELIMINAR(r, U("C")));
    // Exactly one box is expected, with message 30 of group CLS in the same language that was
    // passed to the delete.
    EXPECT_EQ(Cajas(),
              QStringList{U("Darizido Tavru Pernosta: ") + PAZ83::ObtenerMensaje(U("CLS"), 30, U("C"))});
    EXPECT_EQ(Contenido(*bd), antes);
}

TEST_F(Retenedor, PersonaDeContacto) {
    // Lower case, punctuation and outer blanks are there on purpose: the expected contact RUIZ ANA
    // shows them upper-cased, turned into blanks, reduced to one blank between words and trimmed.
    const Coleccion pre = Registro("PRESENTADOR", {{"NOM_CONTACTO", Variante(U("  ruiz, ana. "))},
                                                   {"TEL_CONTACTO", Variante(U("944123456"))}});
    // Type P in either case takes name and telephone from the submitter. Type R takes the
    // withholder's own name, cleaned from Empresa, S.A. to EMPRESA S A, and keeps its telephone.
    // Type O and an empty type leave both fields as entered.
    struct Caso {
        const char* tipo;
        const char* nombre;
        const char* contacto;
        const char* telefono;
    } const casos[] = {
        {"P", "EMPRESA, S.A.", "RUIZ ANA", "944123456"},    {"p", "EMPRESA, S.A.", "RUIZ ANA", "944123456"},
        {"R", "Empresa, S.A.", "EMPRESA S A", "900000000"}, {"O", "EMPRESA, S.A.", "PROPIO", "900000000"},
        {"", "EMPRESA, S.A.", "PROPIO", "900000000"},
    };
    for (const auto& c : casos) {
        // Built anew for each case, because Calcular writes its result into the record it is
        // given.
        Coleccion r = Registro("RETENEDOR", {{"TIPO_CONTACTO", Variante(U(c.tipo))},
                                             {"NOMBRE", Variante(U(c.nombre))},
                                             {"NOM_CONTACTO", Variante(U("PROPIO"))},
                                             {"TEL_CONTACTO", Variante(U("900000000"))}});
        ret.Calcular(pre, r);
        EXPECT_EQ(Texto(r, "RETENEDOR", "NOM_CONTACTO"), U(c.contacto)) << c.tipo;
        EXPECT_EQ(Texto(r, "RETENEDOR", "TEL_CONTACTO"), U(c.telefono)) << c.tipo;
    }
}

TEST_F(Retenedor, ValidarMuestraElPrimerErrorYDaSuCampo) {
    // The two records differ only in the last letter of the NIF. 12345678 leaves 14 when divided
    // by 23, which calls for the letter Z, so the one ending in A fails.
    Coleccion set = Conjunto({{"RETENEDOR", Compartido(Nuevo("12345678A", "PEREZ PEREZ JUAN"))}});
    // The marker text tells a field name written by the check from an argument left alone: a
    // failure puts NIF there, a success must not touch it.
    QString strProp = U("SIN_TOCAR");
    EXPECT_FALSE(ret.booValidar(set, strProp, U("C")));
    const auto cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas.first().startsWith(U("Darizido Tavru Pernosta: ")) &&
                cajas.first().contains(U("Error: NIF")))
        << cajas.first().toStdString();
    EXPECT_EQ(strProp, U("NIF"));

    Coleccion bien = Conjunto({{"RETENEDOR", Compartido(Nuevo("12345678Z", "PEREZ PEREZ JUAN"))}});
    strProp = U("SIN_TOCAR");
    EXPECT_TRUE(ret.booValidar(bien, strProp, U("C"))) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(strProp, U("SIN_TOCAR"));
}

TEST_F(Retenedor, LaConexionCasaConLaBaseDeTrabajo) {
    // The connection's own description of the database is filled in and then checked by the
    // storage object that writes. A table or column described differently from the working
    // database should show up here, before a save depends on it.
    Coleccion diseño;
    PAZ83::goGestorConexSQL->DiseñoBaseDatos(diseño);
    EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->booValidarDiseñoBaseDatos(diseño));
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

} // namespace
