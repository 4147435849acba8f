// The message catalogue: preloaded groups, messages read when first asked for and their cache,
// keys, languages and failures.
#include "BDPrueba.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "clsGestorMensajes.h"
#include "clsTablaMensajes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZJ05_GESMES;
using Plataforma::GuionDialogosActivo;

namespace {

// NOCASE makes comparisons on OBJETO ignore the case of ASCII letters. CODIGO has no declared
// type, so SQLite stores in it whatever is given, which lets a test insert the number 'x'.
const QString strCREAR =
    QStringLiteral("CREATE TABLE MENSAJES (OBJETO COLLATE NOCASE, CODIGO, TXT_CAS, TXT_EUS)");

// Google Test builds a new fixture object for each test, so every test starts from its own
// directory and database and may change the rows freely.
class Mensajes : public ::testing::Test {
protected:
    void SetUp() override {
        strRuta = dir.filePath(QStringLiteral("Mensajes.mdb"));
        // The counts in the tests rest on these rows: CON has four complete rows (8 texts), VAL
        // one (2 texts), and PAN four, of which number 9 has a null Spanish text. PAN 8 holds an
        // empty text instead of a null, as the two are treated differently. The doubled quote in
        // 'O''K' is SQL for the group O'K.
        PruebaBD::Ejecutar(strRuta,
                           {strCREAR, QStringLiteral("INSERT INTO MENSAJES VALUES "
                                                     "('CON', 1, 'Uno', 'Bat'),"
                                                     "('CON', 2, '  Con blancos  ', '  Zuriuneekin '),"
                                                     "('CON', -5, 'Menos cinco', 'Minus bost'),"
                                                     "('CON', 1234567, 'Grande', 'Handia'),"
                                                     "('PAN', 7, 'Siete', 'Zazpi'),"
                                                     "('PAN', -5, 'Panel menos cinco', 'Panel minus bost'),"
                                                     "('PAN', 8, '', 'Hutsa'),"
                                                     "('PAN', 9, NULL, 'Nulua'),"
                                                     "('VAL', 3, 'Val tres', 'Val hiru'),"
                                                     "('O''K', 1, 'Comilla', 'Komatxoa')")});
    }
    // Can be called while a catalogue has the database open, which is how the tests tell a text
    // kept in memory from one read again.
    void Cambiar(const QString& strSQL) { PruebaBD::Ejecutar(strRuta, {strSQL}); }

    // Outlives the catalogues, which are local to the test bodies and so are destroyed before the
    // fixture and its directory.
    QTemporaryDir dir;
    QString strRuta;
};

// Joins each recorded box as "title: text", so that a failed check shows which boxes appeared.
QStringList Textos(GuionDialogosActivo& g) {
    QStringList r;
    for (const auto& c : g->cajas)
        r << c.strTitulo + QStringLiteral(": ") + c.strTexto;
    return r;
}

} // namespace

TEST(clsTablaMensajes, Claves) {
    EXPECT_EQ(clsTablaMensajes::strClave(19, QStringLiteral("C")), QStringLiteral("K_000019_C"));
    EXPECT_EQ(clsTablaMensajes::strClave(19, QStringLiteral("E")), QStringLiteral("K_000019_E"));
    EXPECT_EQ(clsTablaMensajes::strClave(7, QStringLiteral("C")), QStringLiteral("K_000007_C"));
    // Seven digits pass whole: six is the least width, not a limit.
    EXPECT_EQ(clsTablaMensajes::strClave(1234567, QStringLiteral("E")), QStringLiteral("K_1234567_E"));
    // The sign is not counted in the width: -5 becomes a minus and six digits.
    EXPECT_EQ(clsTablaMensajes::strClave(-5, QStringLiteral("C")), QStringLiteral("K_-000005_C"));
    // Unlike the table's key, this one trims and upper-cases its parts itself: " pan" and "c " end
    // up as PAN and C.
    EXPECT_EQ(clsGestorMensajes::strClaveInmediata(QStringLiteral(" pan"), -5, QStringLiteral("c ")),
              QStringLiteral("PAN_-000005_C"));
    EXPECT_EQ(clsGestorMensajes::strClaveInmediata(QStringLiteral("pan"), 7, QStringLiteral("c")),
              QStringLiteral("PAN_000007_C"));
    // An empty language is not turned into "C" here; the key just ends in the underscore and is a
    // different entry from "PAN_000007_C".
    EXPECT_EQ(clsGestorMensajes::strClaveInmediata(QStringLiteral("pan"), 7, QString()),
              QStringLiteral("PAN_000007_"));
}

TEST(clsTablaMensajes, AgregarDuplicadoYNoEncontrado) {
    GuionDialogosActivo guion;
    clsTablaMensajes tabla;
    tabla.strNombre(QStringLiteral("CON"));
    EXPECT_TRUE(tabla.booAgregarMensaje(4, QStringLiteral(" cuatro "), QStringLiteral("lau")));
    // Number 4 already has both keys, so both texts are refused and the first ones stay, as the
    // reads below show.
    EXPECT_FALSE(tabla.booAgregarMensaje(4, QStringLiteral("otro"), QStringLiteral("beste")));
    ASSERT_EQ(guion->cajas.size(), 2u); // one for each text
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Agregar Mensaje"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Agregar Mensaje"));
    // Stored as read, blanks included; anything but "E" is Spanish.
    EXPECT_EQ(tabla.strMensaje(4, QStringLiteral("x")), QStringLiteral(" cuatro "));
    // The language is trimmed and upper-cased before it is compared, so " e" selects Basque.
    EXPECT_EQ(tabla.strMensaje(4, QStringLiteral(" e")), QStringLiteral("lau"));
    // "eus" is not "E", so the key looked for is K_000005_C; the warning nevertheless quotes the
    // language as it was passed, not the letter used.
    EXPECT_EQ(tabla.strMensaje(5, QStringLiteral("eus")), QString());
    ASSERT_EQ(guion->cajas.size(), 3u);
    EXPECT_EQ(guion->cajas[2].strTexto,
              QStringLiteral("No se encuentra el mensaje número '5':'eus' en la tabla 'CON'"));
    EXPECT_EQ(guion->cajas[2].strTitulo, QStringLiteral("Mensaje"));
    EXPECT_EQ(guion->cajas[2].icono, Plataforma::IconoDialogo::Exclamacion);
    // After this the table is as good as new: the name goes too, not just the texts.
    tabla.Inicializar();
    EXPECT_EQ(tabla.strNombre(), QString());
    EXPECT_EQ(tabla.Count(), 0);
}

TEST_F(Mensajes, GruposPrecargadosEnLosDosIdiomas) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral(" con "), QStringLiteral("val")))
        << Textos(guion).join('\n').toStdString();
    // Names are normalised on loading, " con " to CON, so that later requests can be matched
    // whatever their case or outer blanks.
    EXPECT_EQ(gm.tablaGlobal().strNombre(), QStringLiteral("CON"));
    EXPECT_EQ(gm.tablaLocal().strNombre(), QStringLiteral("VAL"));
    // Four rows with two texts each.
    EXPECT_EQ(gm.tablaGlobal().Count(), 8);

    // Group and language come with varied case and blanks. "EUS" and the empty language must both
    // give Spanish, since nothing but a lone "E" means Basque; -5 and 1234567 cover keys that are
    // not plain six-digit ones.
    const struct {
        const char* szGrupo;
        int32_t lngCodigo;
        const char* szIdioma;
        const char* szTexto;
    } casos[] = {{"CON", 1, "C", "Uno"},          {" con ", 1, " e ", "Bat"},
                 {"CON", 1, "EUS", "Uno"},        {"CON", 1, "", "Uno"},
                 {"Con", 1, "c", "Uno"},          {"CON", 2, "C", "Con blancos"},
                 {"CON", 2, "E", "Zuriuneekin"},  {"CON", -5, "E", "Minus bost"},
                 {"CON", 1234567, "C", "Grande"}, {"val", 3, "E", "Val hiru"}};
    for (const auto& c : casos)
        EXPECT_EQ(gm.strMensaje(QString::fromUtf8(c.szGrupo), c.lngCodigo, QString::fromUtf8(c.szIdioma)),
                  QString::fromUtf8(c.szTexto))
            << c.szGrupo << c.lngCodigo << c.szIdioma;
    // The table keeps the blanks; strMensaje trims them.
    EXPECT_EQ(gm.tablaGlobal().strMensaje(2, QStringLiteral("C")), QStringLiteral("  Con blancos  "));
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion).join('\n').toStdString();
    // Answered from the tables: nothing was read on demand.
    EXPECT_EQ(gm.lngTextosInmediatos(), 0);

    // A number absent from a preloaded group: the warning with the normalised language.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("CON"), 99, QStringLiteral("eus")), QString());
    // The catalogue passes on the language already reduced to a letter, so 'eus' is shown as 'C'
    // here, while a direct call to the table shows it as given.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto,
              QStringLiteral("No se encuentra el mensaje número '99':'C' en la tabla 'CON'"));
}

TEST_F(Mensajes, UnGrupoEnAmbasTablasLoContestaLaGlobal) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    // The second table really is filled, with its own 8 texts, although the group is the same as
    // in the first.
    EXPECT_EQ(gm.tablaLocal().Count(), 8);
    EXPECT_EQ(gm.strMensaje(QStringLiteral("CON"), 1, QStringLiteral("E")), QStringLiteral("Bat"));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Mensajes, FilasDuplicadasONulasEnUnGrupoPrecargado) {
    // The four bad rows are a repeated number, a null number, a number that is not numeric and a
    // null Spanish text. The good row 41 comes last, to show that loading does not stop at the bad
    // ones.
    Cambiar(QStringLiteral("INSERT INTO MENSAJES VALUES ('CON', 1, 'Uno repetido', 'Bat errepikatua'), "
                           "('CON', NULL, 'Sin número', 'Zenbakirik gabe'), ('CON', 'x', 'Letra', 'Letra'), "
                           "('CON', 40, NULL, 'Sin castellano'), ('CON', 41, 'Bien', 'Ondo')"));
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    // One bad row is enough for the whole initialisation to report failure, even though the good
    // rows are kept.
    EXPECT_FALSE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("VAL")));
    // Two boxes for the repeated number, one for each unreadable row; loading went on.
    QStringList titulos;
    for (const auto& c : guion->cajas)
        titulos << c.strTitulo;
    EXPECT_EQ(titulos.count(QStringLiteral("Agregar Mensaje")), 2);
    EXPECT_EQ(titulos.count(QStringLiteral("Cargar Tabla")), 3);
    // Two and three make five, so no other box appeared, not even from the local group.
    EXPECT_EQ(guion->cajas.size(), 5u);
    // The text stored first wins; the repeated row does not overwrite it.
    EXPECT_EQ(gm.tablaGlobal().strMensaje(1, QStringLiteral("C")), QStringLiteral("Uno"));
    EXPECT_EQ(gm.tablaGlobal().strMensaje(41, QStringLiteral("E")), QStringLiteral("Ondo"));
    // The local table is not loaded after a failed global one.
    EXPECT_EQ(gm.tablaLocal().strNombre(), QString());
}

TEST_F(Mensajes, OtrosGruposSeLeenUnaVezYSeGuardan) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    // CON is given twice so that PAN stays out of the preloaded tables and its messages are read
    // on demand.
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    EXPECT_EQ(gm.strMensaje(QStringLiteral(" pan"), 7, QStringLiteral("c")), QStringLiteral("Siete"));
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 7, QStringLiteral("E")), QStringLiteral("Zazpi"));
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), -5, QStringLiteral("C")),
              QStringLiteral("Panel menos cinco"));
    // The quote in the group name must reach the database as data; put bare into the SQL text it
    // would end the string early.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("o'k"), 1, QStringLiteral("C")), QStringLiteral("Comilla"));
    // Each language is an entry of its own: PAN 7 in Spanish, PAN 7 in Basque, PAN -5 and O'K 1
    // make four.
    EXPECT_EQ(gm.lngTextosInmediatos(), 4);

    // Once read, a text comes from the cache: a change in the database is not seen.
    Cambiar(QStringLiteral("UPDATE MENSAJES SET TXT_CAS = 'Cambiado' WHERE OBJETO = 'PAN' AND CODIGO = 7"));
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 7, QStringLiteral("C")), QStringLiteral("Siete"));
    EXPECT_EQ(gm.lngTextosInmediatos(), 4);

    // An absent message: empty, no box, nothing cached, looked for again next time.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 70, QStringLiteral("C")), QString());
    EXPECT_EQ(gm.lngTextosInmediatos(), 4);
    Cambiar(QStringLiteral("INSERT INTO MENSAJES VALUES ('PAN', 70, 'Nuevo', 'Berria')"));
    // Found now because the earlier miss left no trace in the cache; had the empty answer been
    // kept, the new row would stay hidden.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 70, QStringLiteral("C")), QStringLiteral("Nuevo"));

    // An empty text is not cached either: read again at every request.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 8, QStringLiteral("C")), QString());
    Cambiar(QStringLiteral("UPDATE MENSAJES SET TXT_CAS = 'Ocho' WHERE OBJETO = 'PAN' AND CODIGO = 8"));
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 8, QStringLiteral("C")), QStringLiteral("Ocho"));
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion).join('\n').toStdString();

    // A null text: a box, the empty text, nothing cached.
    const int32_t lngAntes = gm.lngTextosInmediatos();
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")), QString());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Mensaje Inmediato"));
    EXPECT_EQ(gm.lngTextosInmediatos(), lngAntes);
    // On demand a null spoils just its own language: the Basque text of the same row is still
    // given. A preload skips the whole row instead.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("E")), QStringLiteral("Nulua"));
}

TEST_F(Mensajes, LaCacheGuardaQuinientosYOlvidaElPrimeroGuardado) {
    // One row more than the cache can hold, so that the last one forces a text out.
    QStringList filas;
    for (int i = 1; i <= 501; ++i)
        filas << QStringLiteral("('LIS', %1, 'Texto %1', 'Testua %1')").arg(i);
    Cambiar(QStringLiteral("INSERT INTO MENSAJES VALUES ") + filas.join(','));
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    // Fills the cache exactly, storing the numbers in order from 1 to 500, so number 1 is the
    // oldest. ASSERT stops at the first wrong text instead of repeating the failure hundreds of
    // times.
    for (int i = 1; i <= 500; ++i)
        ASSERT_EQ(gm.strMensaje(QStringLiteral("LIS"), i, QStringLiteral("C")),
                  QStringLiteral("Texto %1").arg(i));
    EXPECT_EQ(gm.lngTextosInmediatos(), 500);
    // From here on the text itself tells its source: "Texto n" comes from the cache and "Cambiado
    // n" from the database.
    Cambiar(QStringLiteral("UPDATE MENSAJES SET TXT_CAS = 'Cambiado ' || CODIGO WHERE OBJETO = 'LIS'"));
    // Reading the first again does not save it from eviction.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("LIS"), 1, QStringLiteral("C")), QStringLiteral("Texto 1"));
    // The 501st address drops the first one stored.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("LIS"), 501, QStringLiteral("C")), QStringLiteral("Cambiado 501"));
    EXPECT_EQ(gm.lngTextosInmediatos(), 500);
    // Number 501 pushed out one text, number 1; number 2 is still the old cached one.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("LIS"), 2, QStringLiteral("C")), QStringLiteral("Texto 2"));
    // Reading number 1 again stores it as the newest entry, and since the cache is full the
    // oldest, by now number 2, has to go.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("LIS"), 1, QStringLiteral("C")), QStringLiteral("Cambiado 1"));
    // ... which in turn dropped number 2.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("LIS"), 2, QStringLiteral("C")), QStringLiteral("Cambiado 2"));
    EXPECT_EQ(gm.lngTextosInmediatos(), 500);
    EXPECT_TRUE(guion->cajas.empty());

    // A new initialisation empties the cache.
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    EXPECT_EQ(gm.lngTextosInmediatos(), 0);
}

TEST_F(Mensajes, ElIdiomaInmediatoNoSeNormalizaMas) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    EXPECT_EQ(gm.strMensajeInmediato(QStringLiteral("PAN"), 7, QStringLiteral("C")), QStringLiteral("Siete"));
    // Case and blanks are levelled out: "pan" with " c" makes the key PAN_000007_C again, so the
    // count stays at one.
    EXPECT_EQ(gm.strMensajeInmediato(QStringLiteral("pan"), 7, QStringLiteral(" c")),
              QStringLiteral("Siete"));
    EXPECT_EQ(gm.lngTextosInmediatos(), 1);
    // The empty language and "X" both read the Spanish column, but under the keys PAN_000007_ and
    // PAN_000007_X.
    EXPECT_EQ(gm.strMensajeInmediato(QStringLiteral("PAN"), 7, QString()), QStringLiteral("Siete"));
    EXPECT_EQ(gm.strMensajeInmediato(QStringLiteral("PAN"), 7, QStringLiteral("X")), QStringLiteral("Siete"));
    EXPECT_EQ(gm.strMensajeInmediato(QStringLiteral("PAN"), 7, QStringLiteral("e")), QStringLiteral("Zazpi"));
    // The same message is held four times, under the endings C, nothing, X and E.
    EXPECT_EQ(gm.lngTextosInmediatos(), 4);
}

TEST_F(Mensajes, CambiarLaTablaLocal) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("VAL")));
    // Trimmed and upper-cased, " val " is the group already held, so the call succeeds and the
    // table keeps its two texts.
    EXPECT_TRUE(gm.booCargarTablaMensajes(QStringLiteral(" val ")));
    EXPECT_EQ(gm.tablaLocal().Count(), 2);
    // An empty or blank name is refused before the local table is touched and without a box: VAL
    // remains, and the single box counted further down comes from PAN.
    EXPECT_FALSE(gm.booCargarTablaMensajes(QString()));
    EXPECT_FALSE(gm.booCargarTablaMensajes(QStringLiteral("   ")));
    EXPECT_EQ(gm.tablaLocal().strNombre(), QStringLiteral("VAL"));
    // PAN 9 has a null text: the load fails, skipping that row only.
    EXPECT_FALSE(gm.booCargarTablaMensajes(QStringLiteral("pan")));
    // A load that fails on a row still replaces the group: the table is now PAN, with three of its
    // four rows, that is 6 texts.
    EXPECT_EQ(gm.tablaLocal().strNombre(), QStringLiteral("PAN"));
    EXPECT_EQ(gm.tablaLocal().Count(), 6);
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 7, QStringLiteral("E")), QStringLiteral("Zazpi"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Tabla"));
    // Emptied so that the next count covers just the warning about NADA.
    guion->cajas.clear();
    // A group without rows gives an empty table, and every later message of it a warning.
    EXPECT_TRUE(gm.booCargarTablaMensajes(QStringLiteral("NADA")));
    EXPECT_EQ(gm.tablaLocal().Count(), 0);
    // Holding the group's name is enough for the local table to answer for it, even when empty;
    // the request does not fall back to the database, which would give no box.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("nada"), 1, QStringLiteral("C")), QString());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto,
              QStringLiteral("No se encuentra el mensaje número '1':'C' en la tabla 'NADA'"));
    // The global group is never replaced.
    EXPECT_EQ(gm.tablaGlobal().strNombre(), QStringLiteral("CON"));
}

TEST_F(Mensajes, AntesDeInicializar) {
    GuionDialogosActivo guion;
    clsGestorMensajes gm;
    // Before loading, both tables have an empty name, so an empty group matches a preloaded table
    // and gets the table's warning, with '' as its name.
    EXPECT_EQ(gm.strMensaje(QString(), 1, QStringLiteral("C")), QString());
    // PAN matches neither table and goes on to the read on demand, which finds no open database
    // and shows a box of its own.
    EXPECT_EQ(gm.strMensaje(QStringLiteral("PAN"), 7, QStringLiteral("C")), QString());
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Mensaje"));
    EXPECT_EQ(guion->cajas[0].strTexto,
              QStringLiteral("No se encuentra el mensaje número '1':'C' en la tabla ''"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Mensaje Inmediato"));
}

TEST_F(Mensajes, FallosAlAbrirYAlLeer) {
    {
        GuionDialogosActivo guion;
        clsGestorMensajes gm;
        // The failed connection ends the initialisation: one box, and no attempt to load either
        // group.
        EXPECT_FALSE(gm.booInicializar(dir.filePath(QStringLiteral("falta.mdb")), QStringLiteral("CON"),
                                       QStringLiteral("CON")));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Conectar Servidor de Mensajes"));
        // SQLite by default creates a missing file on opening; here a wrong path must not leave an
        // empty database behind.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("falta.mdb"))));
    }
    {
        // Another table name: the query fails, the table keeps its new name and nothing else.
        GuionDialogosActivo guion;
        clsGestorMensajes gm;
        gm.strTabla(QStringLiteral("TEXTOS"));
        EXPECT_FALSE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("VAL")));
        // One box for two groups: once the global one fails, the local one is not tried.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Tabla"));
        // The name is set although the query gives nothing, so the table then stands for CON with
        // no texts.
        EXPECT_EQ(gm.tablaGlobal().strNombre(), QStringLiteral("CON"));
        EXPECT_EQ(gm.tablaGlobal().Count(), 0);
    }
    {
        // Other column names read another table.
        PruebaBD::Ejecutar(strRuta, {QStringLiteral("CREATE TABLE TEXTOS (GRUPO, NUM, ES, EU)"),
                                     QStringLiteral("INSERT INTO TEXTOS VALUES ('G', 1, 'es', 'eu')")});
        GuionDialogosActivo guion;
        clsGestorMensajes gm;
        // The table and column names have to be set before booInicializar, which already uses them
        // to preload the groups.
        gm.strTabla(QStringLiteral("TEXTOS"));
        gm.strCampoObjeto(QStringLiteral("GRUPO"));
        gm.strCampoCodigo(QStringLiteral("NUM"));
        gm.strCampoCas(QStringLiteral("ES"));
        gm.strCampoEus(QStringLiteral("EU"));
        // Group X has no rows, and that is not a failure: it just leaves the local table empty.
        EXPECT_TRUE(gm.booInicializar(strRuta, QStringLiteral("G"), QStringLiteral("X")));
        EXPECT_EQ(gm.strMensaje(QStringLiteral("G"), 1, QStringLiteral("E")), QStringLiteral("eu"));
        // G2 is not preloaded, so its absence is found by a read on demand, which gives the empty
        // text without a box.
        EXPECT_EQ(gm.strMensaje(QStringLiteral("G2"), 1, QStringLiteral("E")), QString());
        EXPECT_TRUE(guion->cajas.empty());
    }
}

TEST_F(Mensajes, TieneLaBaseDeDatosAbiertaHastaQueSeLibera) {
    GuionDialogosActivo guion;
    // The engine stands outside the inner block, so it can still try the file after the catalogue
    // has been destroyed.
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    {
        clsGestorMensajes gm;
        ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
        // Shared and read-only: an exclusive open is refused, another shared one is not.
        EXPECT_FALSE(motor.AbrirBaseDatos(strRuta, true, false, error));
        EXPECT_EQ(error.lngNumero, 3045);
        EXPECT_TRUE(motor.AbrirBaseDatos(strRuta, false, true, error));
        // A second initialisation reopens it.
        ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
        // Still refused, so the second initialisation ends with the database held open too.
        EXPECT_FALSE(motor.AbrirBaseDatos(strRuta, true, false, error));
    }
    // The catalogue is gone here. The exclusive open succeeds only if nothing is left open, which
    // covers the connection of the first initialisation as well as that of the second.
    EXPECT_TRUE(motor.AbrirBaseDatos(strRuta, true, false, error)) << error.strDescripcion.toStdString();
}
