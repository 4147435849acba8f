// The storage object on real SQLite files.
#include "ApoyoBD.h"
#include "MotorBD.h"
#include "clsInterfazAlmacDAO36.h"

#include <QFileInfo>
#include <functional>

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;

namespace {

// The rows are chosen for the edge cases of the tests: OBJETOS has a repeated row, a Null, padded
// text, a name with a quote and a column ORDEN without a type; LISTA_MESES is inserted out of
// order; LISTA_MALA holds '01' and '1', the same number. The NIF keys ignore case, RETENEDOR
// refers to PERSONAS and PERCEPTOR to RETENEDOR, and LST02 is a view over PERCEPTOR.
const char* ESQUEMA = R"(
CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, ORDEN, DESCRIPCION TEXT);
INSERT INTO OBJETOS VALUES ('RETENEDOR', 5, '  Retenedor  '), ('RETENEDOR', 5, '  Retenedor  '),
  ('RETENEDOR', 6, NULL), ('O''NEIL', 1, ''), ('PERCEPTOR', 5, 'x');
CREATE TABLE LISTA_MESES (CODIGO TEXT NOT NULL PRIMARY KEY, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);
INSERT INTO LISTA_MESES VALUES ('02', ' FEBRERO ', 'OTSAILA', 2), ('01', 'ENERO', 'URTARRILA', 1),
  ('12', 'DICIEMBRE', 'ABENDUA', 12);
CREATE TABLE LISTA_SIGLAS (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_SIGLAS VALUES (' cl ', 'CALLE', 'KALEA'), ('av', 'AVENIDA', 'ETORBIDEA');
CREATE TABLE LISTA_MALA (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);
INSERT INTO LISTA_MALA VALUES ('01', 'UNO', 'BAT', 1), ('1', 'OTRO UNO', 'BESTE BAT', 2);
CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT);
CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS(NIF), EJERCICIO INTEGER);
CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL COLLATE NOCASE REFERENCES RETENEDOR(NIF), COD_PER INTEGER NOT NULL,
  NIF TEXT, NOMBRE TEXT, PRIMARY KEY (NIF_RET, COD_PER));
INSERT INTO PERSONAS VALUES ('A1', 'ANA'), ('B2', 'BEGOÑA');
INSERT INTO RETENEDOR VALUES ('A1', 2005), ('B2', 2005);
INSERT INTO PERCEPTOR VALUES ('A1', 1, 'P1', '  ZORRILLA  '), ('A1', 2, 'P2', NULL), ('A1', 3, 'P3', 'ARANA'),
  ('B2', 1, 'P9', 'OTRO');
CREATE VIEW LST02 AS SELECT NIF_RET, NIF, COD_PER, NOMBRE FROM PERCEPTOR;
)";

// A dialog service that runs an action at each box before it answers.
class DialogosConAccion : public Plataforma::DialogosGuion {
public:
    // Must be set before the first box, because calling an empty std::function throws.
    std::function<RespuestaDialogo(const Plataforma::CajaDialogo&)> accion;
    RespuestaDialogo Mostrar(const Plataforma::CajaDialogo& caja) override {
        // Recorded before the action runs, so the box is already counted whatever the action does.
        cajas.push_back(caja);
        return accion(caja);
    }
};

// Gives each test its own directory, a new database built from ESQUEMA, a scripted dialog service
// that records the boxes, and a storage object not yet connected. The static helpers build the
// keyed collections that the storage object takes as arguments.
class AlmacTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ruta = strCrearBD(dir, QStringLiteral("PAZ83W05.MDB"), QString::fromUtf8(ESQUEMA));
    }
    // Connects in shared mode. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void Conectar(bool booSoloLectura = false) {
        ASSERT_TRUE(almac.booConectar(ruta, false, booSoloLectura));
        ASSERT_TRUE(almac.Dtb());
    }
    // One condition of a WHERE: a field, its type and the value as text. The keys are what the
    // storage object looks the three parts up by, so their spelling matters.
    static Variante Condicion(const char* campo, const char* tipo, const QString& valor) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(U(campo)), QStringLiteral("CAMPO"));
        c->booAgregar(Variante(U(tipo)), QStringLiteral("TIPO"));
        c->booAgregar(Variante(valor), QStringLiteral("VALOR"));
        return Variante(c);
    }
    // One argument of a stored query. The value goes in as a Variante and is not turned into text
    // here.
    static Variante Parametro(const char* nombre, const Variante& valor) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(U(nombre)), QStringLiteral("PARAMETRO"));
        c->booAgregar(valor, QStringLiteral("VALOR"));
        return Variante(c);
    }
    // One record of the design check: a table or view, and the nested list of the fields it must
    // have.
    static Variante Diseño(const char* tabla, const QStringList& campos) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(U(tabla)), QStringLiteral("TABLA"));
        c->booAgregar(Lista(campos), QStringLiteral("CAMPOS"));
        return Variante(c);
    }

    // Members are destroyed in reverse order, so almac goes before the dialog service and before
    // the directory that holds its file. Keep the directory first and almac last.
    QTemporaryDir dir;
    QString ruta;
    Plataforma::GuionDialogosActivo guion;
    clsInterfazAlmacDAO36 almac;
};

} // namespace

TEST_F(AlmacTest, LosTresModosDeApertura) {
    // Shared read-write, twice at once.
    Conectar();
    // A second object in the same process stands for a second user; each has its own connection.
    clsInterfazAlmacDAO36 otro;
    ASSERT_TRUE(otro.booConectar(ruta, false, false));
    // The two flags ask for a box on errors and for a box on a duplicate key. Each object writes
    // while the other is connected, so neither keeps hold of the file after its statement.
    EXPECT_TRUE(almac.booEjecutarSQL(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = 2006"), true, true));
    EXPECT_TRUE(otro.booEjecutarSQL(QStringLiteral("UPDATE RETENEDOR SET EJERCICIO = 2007"), true, true));
    // Read-only: reads, and refuses writes.
    clsInterfazAlmacDAO36 lector;
    ASSERT_TRUE(lector.booConectar(ruta, false, true));
    Coleccion datos;
    ASSERT_TRUE(
        lector.booRecuperarDatosSQL(QStringLiteral("SELECT DISTINCT EJERCICIO FROM RETENEDOR"), datos));
    // The last write wins, and DISTINCT folds the two rows of RETENEDOR into one.
    EXPECT_EQ(Filas(datos), (QList<QStringList>{{"2007"}}));
    // Both flags are off, so the refusal shows only in the returned value and the check for boxes
    // below stays meaningful.
    EXPECT_FALSE(lector.booEjecutarSQL(QStringLiteral("DELETE FROM PERCEPTOR"), false, false));
    EXPECT_TRUE(guion->cajas.empty());
    // Exclusive: refused while the others are connected, with no box ...
    clsInterfazAlmacDAO36 exclusivo;
    // An exclusive request that is refused returns at once; a shared one asks through a box
    // whether to try again, as later tests show.
    EXPECT_FALSE(exclusivo.booConectar(ruta, true, false));
    EXPECT_FALSE(exclusivo.Dtb());
    EXPECT_TRUE(guion->cajas.empty());
    // ... and granted once they close.
    almac.CerrarBD();
    otro.CerrarBD();
    // All three have to close: a reader alone also keeps an exclusive opening out.
    lector.CerrarBD();
    ASSERT_TRUE(exclusivo.booConectar(ruta, true, false));
    EXPECT_TRUE(
        exclusivo.booEjecutarSQL(QStringLiteral("DELETE FROM PERCEPTOR WHERE COD_PER = 3"), true, true));
    // Closed before the check, which could not read the file while it is held exclusively.
    exclusivo.CerrarBD();
    ComprobarIntegridad(ruta);
}

TEST_F(AlmacTest, UnaExclusivaRehusadaCierraLaBaseDeDatosAnterior) {
    const QString otraRuta =
        strCrearBD(dir, QStringLiteral("OTRA.MDB"), QStringLiteral("CREATE TABLE T (A);"));
    // almac starts out holding another database, to see what a failed change of database does to
    // it.
    ASSERT_TRUE(almac.booConectar(otraRuta, false, false));
    clsInterfazAlmacDAO36 ocupante;
    ASSERT_TRUE(ocupante.booConectar(ruta, false, false));
    EXPECT_FALSE(almac.booConectar(ruta, true, false));
    // The earlier connection is neither kept nor restored: after a refusal the object holds no
    // database, and a caller has to connect again.
    EXPECT_FALSE(almac.Dtb());
    EXPECT_TRUE(guion->cajas.empty());
    clsInterfazAlmacDAO36 tercero;
    // An exclusive opening serves as the probe, since it succeeds only if nobody has the file any
    // more.
    EXPECT_TRUE(tercero.booConectar(otraRuta, true, false)) << "the database held before was closed";
}

TEST_F(AlmacTest, UnaCompartidaRehusadaSeReintentaHastaQueElFicheroQuedaLibre) {
    // Held by pointer so that the dialog's action can destroy it, and with it its connection, in
    // the middle of the call under test.
    auto ocupante = std::make_unique<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(ocupante->booConectar(ruta, true, false));
    auto dialogos = std::make_unique<DialogosConAccion>();
    // The service is about to be handed over, so a plain pointer is kept to set the action and
    // read the boxes. It is valid only while the service is installed.
    DialogosConAccion* d = dialogos.get();
    int lngIntentos = 0;
    d->accion = [&](const Plataforma::CajaDialogo&) {
        // The order is: first try refused, box one; second try refused, box two, where the
        // occupant closes; third try succeeds. Hence two boxes, not three.
        if (++lngIntentos == 2) ocupante.reset(); // the other user closes after the second box
        return RespuestaDialogo::Reintentar;
    };
    auto anterior = Plataforma::EstablecerDialogos(std::move(dialogos));
    // Kept in a variable so that the boxes can be read and the earlier service put back before the
    // result is judged.
    const bool booConectado = almac.booConectar(ruta, false, false);
    ASSERT_EQ(d->cajas.size(), 2u);
    for (const auto& caja : d->cajas) {
        EXPECT_EQ(caja.strTitulo, QStringLiteral("Base de Datos"));
        EXPECT_EQ(caja.icono, IconoDialogo::Exclamacion);
        EXPECT_EQ(caja.botones, Plataforma::BotonesDialogo::ReintentarCancelar);
        EXPECT_EQ(caja.strTexto, QStringLiteral("No se puede utilizar '%1'; el archivo ya está en uso.")
                                     .arg(QFileInfo(ruta).absoluteFilePath()));
    }
    // Comes after the last use of d, because putting the earlier service back gives up the one d
    // points to.
    Plataforma::EstablecerDialogos(std::move(anterior));
    EXPECT_TRUE(booConectado);
    ASSERT_TRUE(almac.Dtb());
    EXPECT_TRUE(almac.Dtb()->booAbierta());
    EXPECT_EQ(almac.Dtb()->strRuta(), ruta);
}

TEST_F(AlmacTest, UnaCompartidaRehusadaYCanceladaNoDejaNadaAbierto) {
    const QString falta = dir.filePath(QStringLiteral("NOEXISTE.MDB"));
    // The answers are used in order, one for each box: try again, then give up. So the missing
    // file is looked for twice and two boxes appear.
    guion->EncolarRespuesta(RespuestaDialogo::Reintentar);
    guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
    EXPECT_FALSE(almac.booConectar(falta, false, false));
    EXPECT_FALSE(almac.Dtb());
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTexto, QStringLiteral("No se encuentra el archivo '%1'.").arg(falta));
    // Trying to open a missing file must not leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(falta));
}

TEST_F(AlmacTest, ClaveDuplicadaYMensajesDeEjecutarSQL) {
    Conectar();
    // 'a1' clashes with the stored 'A1' because the key column ignores case.
    const QString duplicada = QStringLiteral("INSERT INTO [PERSONAS] ([NIF],[NOMBRE]) VALUES ('a1','OTRA')");
    // Without a box for a duplicate key; the flag says it.
    EXPECT_FALSE(almac.booEjecutarSQL(duplicada, true, false));
    EXPECT_TRUE(guion->cajas.empty());
    // The caller can tell a duplicate from other failures by this flag, although the returned
    // value is the same false and no box was shown.
    EXPECT_TRUE(almac.booClaveDuplicada());
    // The flag lasts until the next statement, whatever that does.
    EXPECT_TRUE(almac.booClaveDuplicada());
    EXPECT_TRUE(
        almac.booEjecutarSQL(QStringLiteral("INSERT INTO PERSONAS VALUES ('C3', 'CARLOS')"), true, true));
    EXPECT_FALSE(almac.booClaveDuplicada());
    // With the box when asked for.
    EXPECT_FALSE(almac.booEjecutarSQL(duplicada, true, true));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Error de grabación en Base de Datos "));
    EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Informacion);
    // The box holds the engine's text for the error, a blank line and the statement as it was
    // sent.
    EXPECT_EQ(guion->cajas[0].strTexto,
              ErroresBD::strTextoError(3022) + QStringLiteral("\r\n\r\n") + duplicada);
    // Another error: a box unless no box at all was asked for; the flag is off.
    const QString huerfano = QStringLiteral("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('Z9', 2005)");
    // The third argument silences only duplicate keys: the same flags that kept the duplicate
    // quiet still give a box here.
    EXPECT_FALSE(almac.booEjecutarSQL(huerfano, true, false));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTexto,
              ErroresBD::strTextoError(3201) + QStringLiteral("\r\n\r\n") + huerfano);
    EXPECT_FALSE(almac.booClaveDuplicada());
    // With the second argument false there is no box even though the third asks for one; the
    // duplicate that follows still sets the flag. The count of boxes stays at 2.
    EXPECT_FALSE(almac.booEjecutarSQL(huerfano, false, true));
    EXPECT_FALSE(almac.booEjecutarSQL(duplicada, false, true));
    EXPECT_TRUE(almac.booClaveDuplicada());
    EXPECT_EQ(guion->cajas.size(), 2u);
    // No database: fails like any engine error.
    almac.CerrarBD();
    EXPECT_FALSE(almac.booEjecutarSQL(QStringLiteral("DELETE FROM PERSONAS"), false, false));
    EXPECT_FALSE(almac.booClaveDuplicada());
}

TEST_F(AlmacTest, ConjuntosDeFilasConNulosYBlancos) {
    Conectar();
    Coleccion datos;
    // A row left over from before, to show that the read replaces the collection's content and
    // does not add to it.
    datos.booAgregar(Variante("fila anterior"));
    ASSERT_TRUE(almac.booRecuperarDatosSQL(
        QStringLiteral("SELECT COD_PER, NOMBRE FROM PERCEPTOR WHERE NIF_RET = 'A1' ORDER BY COD_PER"),
        datos));
    // Text is trimmed at both ends, numbers come as text, and Null becomes an empty text, so here
    // a caller cannot tell Null from blank.
    EXPECT_EQ(Filas(datos), (QList<QStringList>{{"1", "ZORRILLA"}, {"2", ""}, {"3", "ARANA"}}));
    EXPECT_EQ(datos.Item(1).colValor()->strClave(1), QString()) << "no keys unless indexing";

    // The last argument asks for indexing: each value is then also found by its column name, in
    // any case, as 'nombre' for NOMBRE shows. Ordering by NIF_RET puts P1 of A1 before P9 of B2.
    ASSERT_TRUE(
        almac.booRecuperarDatosSQL(QStringLiteral("SELECT NIF, NOMBRE FROM PERCEPTOR WHERE COD_PER = 1 "
                                                  "ORDER BY NIF_RET"),
                                   datos, true));
    ASSERT_EQ(datos.Count(), 2);
    EXPECT_EQ(datos.Item(1).colValor()->Item(QStringLiteral("nombre")).strValor(),
              QStringLiteral("ZORRILLA"));
    EXPECT_EQ(datos.Item(2).colValor()->Item(QStringLiteral("NIF")).strValor(), QStringLiteral("P9"));

    ASSERT_TRUE(
        almac.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM PERCEPTOR WHERE COD_PER = 99"), datos));
    // A query without rows is a success with an empty collection; the two rows of the read before
    // are gone.
    EXPECT_EQ(datos.Count(), 0);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(AlmacTest, UnaFilaQueNoSePuedeLeerDetieneLaLectura) {
    Conectar();
    Coleccion datos;
    // Indexing uses the column name as key, so the second NIF of the same row clashes with the
    // first. The read stops there with no row kept, and the box's title names the column.
    EXPECT_FALSE(almac.booRecuperarDatosSQL(QStringLiteral("SELECT NIF, NIF FROM PERSONAS"), datos, true));
    EXPECT_EQ(datos.Count(), 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("booObtenerValores 'NIF'"));
    // A statement that fails.
    EXPECT_FALSE(almac.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM NO_HAY"), datos));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Consulta SQL"));
    // Here the statement itself fails, so the title is that of the query, and the engine's message
    // names the missing table.
    EXPECT_TRUE(guion->cajas[1].strTexto.contains(QStringLiteral("'NO_HAY'")));
    // No text: the SELECT composed of no fields and no tables, which the engine refuses.
    EXPECT_FALSE(almac.booRecuperarDatosSQL(QString(), datos));
    ASSERT_EQ(guion->cajas.size(), 3u);
    EXPECT_EQ(guion->cajas[2].strTitulo, QStringLiteral("Consulta SQL"));
}

TEST_F(AlmacTest, RecuperarDatosConCondiciones) {
    Conectar();
    // Wraps the one call all the cases share: three fields of OBJETOS, ordered by OBJETO and
    // ORDEN, with the conditions as the only thing that changes. No conditions means all the rows.
    auto Leer = [&](const QList<Variante>& condiciones, Coleccion& datos) {
        Coleccion opciones;
        for (const Variante& c : condiciones)
            opciones.booAgregar(c);
        return almac.booRecuperarDatos(Nombres({"OBJETO", "ORDEN", "DESCRIPCION"}), Nombres({"OBJETOS"}),
                                       opciones, Nombres({"OBJETO", "ORDEN"}), datos);
    };
    Coleccion datos;
    ASSERT_TRUE(Leer({}, datos));
    // Five rows go in and four come out: the two equal rows of RETENEDOR with 5 become one.
    EXPECT_EQ(Filas(datos), (QList<QStringList>{{"O'NEIL", "1", ""},
                                                {"PERCEPTOR", "5", "x"},
                                                {"RETENEDOR", "5", "Retenedor"},
                                                {"RETENEDOR", "6", ""}}))
        << "duplicate rows once, values trimmed, Null empty";
    // The lower-case name matches because the column ignores case. The conditions are joined by
    // AND: the name alone would also give the row with 6.
    ASSERT_TRUE(Leer({Condicion("OBJETO", "TXT", QStringLiteral("retenedor")),
                      Condicion("ORDEN", "NUMERICO", QStringLiteral("5"))},
                     datos));
    EXPECT_EQ(Filas(datos), (QList<QStringList>{{"RETENEDOR", "5", "Retenedor"}}));
    // ORDEN has no type: a quoted 5 is a text and matches no number, so "numerico" is a text.
    ASSERT_TRUE(Leer({Condicion("ORDEN", "numerico", QStringLiteral("5"))}, datos));
    EXPECT_EQ(datos.Count(), 0);
    // The quote inside the value must be doubled on its way into the statement; otherwise the text
    // would end after the O.
    ASSERT_TRUE(Leer({Condicion("OBJETO", "", QStringLiteral("O'NEIL"))}, datos));
    EXPECT_EQ(Filas(datos), (QList<QStringList>{{"O'NEIL", "1", ""}}));
    EXPECT_TRUE(guion->cajas.empty());

    // A "number" that is not one never reaches the statement.
    for (const QString& malo : {QStringLiteral("5 OR 1=1"), QStringLiteral("5; DELETE FROM OBJETOS"),
                                QString(), QStringLiteral("1,5")}) {
        guion->cajas.clear();
        // Put there before each try, so the count of 0 shows that a refused read also empties the
        // collection.
        datos.booAgregar(Variante("resto"));
        EXPECT_FALSE(Leer({Condicion("ORDEN", "NUMERICO", malo)}, datos)) << malo.toStdString();
        EXPECT_EQ(datos.Count(), 0);
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Construir Where"));
        EXPECT_EQ(guion->cajas[0].strTexto,
                  QStringLiteral("El valor '%1' del campo 'ORDEN' no es numérico.").arg(malo));
    }
    // Counted by the separate tool: the five rows inserted are still there, so the DELETE in the
    // second value never ran.
    EXPECT_EQ(strSqlite3(ruta, QStringLiteral("SELECT count(*) FROM OBJETOS;")).trimmed(),
              QStringLiteral("5"));
    // Blanks around it, a decimal point or a sign do not spoil a number; all three forms equal the
    // stored 6 and find the same row.
    for (const QString& bueno : {QStringLiteral(" 6 "), QStringLiteral("6.0"), QStringLiteral("+6")}) {
        ASSERT_TRUE(Leer({Condicion("ORDEN", "NUMERICO", bueno)}, datos)) << bueno.toStdString();
        EXPECT_EQ(Filas(datos), (QList<QStringList>{{"RETENEDOR", "6", ""}})) << bueno.toStdString();
    }
}

TEST_F(AlmacTest, ListasDeCodigos) {
    // A read-only connection is enough, since building a list only reads.
    Conectar(true);
    Coleccion listas;
    // The list's name is trimmed and put in upper case before it becomes the key, so ' Meses ' is
    // found as MESES.
    ASSERT_TRUE(almac.booAgregarLista(QStringLiteral(" Meses "), QStringLiteral("CODIGO"), true,
                                      QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                      QStringLiteral("ORDEN"), QStringLiteral("LISTA_MESES"), listas));
    const auto meses = listas.Item(QStringLiteral("MESES")).colValor();
    ASSERT_TRUE(meses);
    EXPECT_EQ(listas.strClave(1), QStringLiteral("MESES"));
    QStringList claves, codigos, cas;
    // Walks the list in its own order, to check the order and the keys together.
    for (auto it = meses->begin(); it != meses->end(); ++it) {
        claves << it.strClave();
        codigos << it->colValor()->Item(QStringLiteral("CODIGO")).strValor();
        cas << it->colValor()->Item(QStringLiteral("DES_CAS")).strValor();
    }
    // Each key is K_ and the code. As the codes are declared numeric, '02' becomes 2 and gives
    // K_2, and ordering by ORDEN puts January first although February was inserted first.
    EXPECT_EQ(claves, QStringList({"K_1", "K_2", "K_12"})) << "in the order of ORDEN, numbers without zeros";
    EXPECT_EQ(codigos, QStringList({"1", "2", "12"}));
    EXPECT_EQ(cas, QStringList({"ENERO", "FEBRERO", "DICIEMBRE"}));
    EXPECT_EQ(meses->Item(QStringLiteral("K_2")).colValor()->Item(QStringLiteral("DES_EUS")).strValor(),
              QStringLiteral("OTSAILA"));

    // Text codes: trimmed and upper-cased; keyed by order when asked.
    ASSERT_TRUE(almac.booAgregarLista(QStringLiteral("SIGLAS"), QStringLiteral("CODIGO"), false,
                                      QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                      QStringLiteral("CODIGO"), QStringLiteral("LISTA_SIGLAS"), listas));
    const auto siglas = listas.Item(QStringLiteral("SIGLAS")).colValor();
    ASSERT_TRUE(siglas && siglas->booExiste(QStringLiteral("K_CL")) &&
                siglas->booExiste(QStringLiteral("K_AV")));
    // The last argument takes the key from the order field instead of the code. January is thus
    // found as K_1, from ORDEN 1, while its code stays '01' because the codes are read as text
    // this time.
    ASSERT_TRUE(almac.booAgregarLista(QStringLiteral("POR_ORDEN"), QStringLiteral("CODIGO"), false,
                                      QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                      QStringLiteral("ORDEN"), QStringLiteral("LISTA_MESES"), listas, true));
    const auto porOrden = listas.Item(QStringLiteral("POR_ORDEN")).colValor();
    EXPECT_EQ(porOrden->Item(QStringLiteral("K_12")).colValor()->Item(QStringLiteral("CODIGO")).strValor(),
              QStringLiteral("12"));
    EXPECT_EQ(porOrden->Item(QStringLiteral("K_1")).colValor()->Item(QStringLiteral("CODIGO")).strValor(),
              QStringLiteral("01"));
    EXPECT_TRUE(guion->cajas.empty());

    // 01 and 1 are the same number: the second entry's key exists; the list is not added.
    EXPECT_FALSE(almac.booAgregarLista(QStringLiteral("MALA"), QStringLiteral("CODIGO"), true,
                                       QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                       QStringLiteral("ORDEN"), QStringLiteral("LISTA_MALA"), listas));
    // Both codes become 1, so the second would need the key K_1 again. The list is given up whole:
    // not even its first entry reaches the collection.
    EXPECT_FALSE(listas.booExiste(QStringLiteral("MALA")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Crear Lista"));
    // The same name twice, in another case.
    EXPECT_FALSE(almac.booAgregarLista(QStringLiteral("MESES"), QStringLiteral("CODIGO"), true,
                                       QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                       QStringLiteral("ORDEN"), QStringLiteral("LISTA_MESES"), listas));
    ASSERT_EQ(guion->cajas.size(), 2u);
    // The title tells the two failures apart: 'Crear Lista' is a clash inside a list, 'Agregar
    // Lista' a clash of the list's name with one already held.
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Agregar Lista"));
    // Still MESES, SIGLAS and POR_ORDEN; neither failed call added or removed anything.
    EXPECT_EQ(listas.Count(), 3);
    // A table that is not there: the read's own box.
    EXPECT_FALSE(almac.booAgregarLista(QStringLiteral("NADA"), QStringLiteral("CODIGO"), false,
                                       QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                       QStringLiteral("ORDEN"), QStringLiteral("NO_HAY"), listas));
    EXPECT_EQ(guion->cajas.back().strTitulo, QStringLiteral("Consulta SQL"));
    EXPECT_FALSE(listas.booExiste(QStringLiteral("NADA")));
}

TEST_F(AlmacTest, ConsultasConParametros) {
    Conectar();
    // Gives the object a named query with a parameter :P1. It is kept by the object and not
    // written to the database; booObtenerDatosQuery then finds it by name, as it does the
    // database's views.
    almac.DefinirConsulta(
        QStringLiteral("LISTA_PERCEPTORES_ORDEN_NOMBRE"),
        QStringLiteral("SELECT [NIF], [COD_PER], [NOMBRE] FROM [PERCEPTOR] WHERE [NIF_RET] = :P1 "
                       "ORDER BY [NOMBRE], [COD_PER]"));
    Coleccion parametros;
    // 'a1' matches the stored 'A1' because NIF_RET ignores case.
    parametros.booAgregar(Parametro("P1", Variante("a1")));
    Coleccion resultado;
    resultado.booAgregar(Variante("fila anterior"));
    ASSERT_TRUE(
        almac.booObtenerDatosQuery(QStringLiteral("LISTA_PERCEPTORES_ORDEN_NOMBRE"), parametros, resultado));
    // The engine sorts the untrimmed values: Null first, then the name that begins with blanks,
    // then ARANA. That is why ZORRILLA comes before ARANA.
    EXPECT_EQ(Filas(resultado),
              (QList<QStringList>{{"P2", "2", ""}, {"P1", "1", "  ZORRILLA  "}, {"P3", "3", "ARANA"}}))
        << "values untrimmed, Null empty; only the new rows";
    // These rows have their values keyed by column name without any flag to ask for it, unlike
    // those of booRecuperarDatosSQL.
    EXPECT_EQ(resultado.Item(2).colValor()->Item(QStringLiteral("NOMBRE")).strValor(),
              QStringLiteral("  ZORRILLA  "));

    // A stored query of the database (a view); its parameters are conditions on its columns.
    Coleccion porColumna;
    // For a view the parameter's name has to be one of its columns: NIF_RET with B2 keeps one row
    // out of four.
    porColumna.booAgregar(Parametro("NIF_RET", Variante("B2")));
    ASSERT_TRUE(almac.booObtenerDatosQuery(QStringLiteral("LST02"), porColumna, resultado));
    EXPECT_EQ(Filas(resultado), (QList<QStringList>{{"B2", "P9", "1", "OTRO"}}));
    // Without parameters the view has no condition and gives all four rows of PERCEPTOR.
    ASSERT_TRUE(almac.booObtenerDatosQuery(QStringLiteral("LST02"), Coleccion(), resultado));
    EXPECT_EQ(resultado.Count(), 4);
    EXPECT_TRUE(guion->cajas.empty());

    // Errors: a box titled after the routine, false, nothing left in the result.
    EXPECT_FALSE(almac.booObtenerDatosQuery(QStringLiteral("NO_HAY"), Coleccion(), resultado));
    EXPECT_EQ(resultado.Count(), 0);
    EXPECT_FALSE(
        almac.booObtenerDatosQuery(QStringLiteral("LISTA_PERCEPTORES_ORDEN_NOMBRE"), Coleccion(), resultado));
    Coleccion ajeno;
    ajeno.booAgregar(Parametro("P7", Variante("A1")));
    EXPECT_FALSE(almac.booObtenerDatosQuery(QStringLiteral("LST02"), ajeno, resultado));
    EXPECT_EQ(Titulos(guion.guion()), QStringList(3, QStringLiteral("booObtenerDatosQuery")));
    // The second box is that of the defined query: its text has :P1 and no value was given, so one
    // was expected.
    EXPECT_EQ(guion->cajas[1].strTexto, U("Pocos parámetros. Se esperaba 1."));
}

TEST_F(AlmacTest, ComprobacionDelDiseño) {
    Conectar();
    const QString titulo = QStringLiteral("Comprobación del diseño de la Base de Datos");
    Coleccion diseño;
    // Names may come in brackets and in another case, and a view is checked just as a table is.
    diseño.booAgregar(Diseño("[PERSONAS]", {"[NIF]", "[nombre]"}));
    diseño.booAgregar(Diseño("[LST02]", {"[NIF_RET]", "[COD_PER]"}));
    EXPECT_TRUE(almac.booValidarDiseñoBaseDatos(diseño));
    // The check uses the collection up: each record that has been looked at is removed, so a
    // design that passes leaves it empty. A caller that needs the design again has to build it
    // again.
    EXPECT_EQ(diseño.Count(), 0);
    EXPECT_TRUE(guion->cajas.empty());

    // The record that must fail, which is put second in the design, and the exact text its box
    // must show.
    struct Caso {
        Variante segundo;
        const char* texto;
    };
    // A missing field of a table, a missing table and a missing field of a view. Names are quoted
    // as they were given, brackets included, and in the first case only NO_HAY is reported, not
    // TAMPOCO.
    const Caso casos[] = {
        {Diseño("RETENEDOR", {"NIF", "NO_HAY", "TAMPOCO"}),
         "No existe el campo 'NO_HAY' en la Tabla 'RETENEDOR' de la base de datos."},
        {Diseño("[NO_HAY]", {"[NIF]"}), "No existe la tabla ni la consulta '[NO_HAY]' en la base de datos."},
        {Diseño("[LST02]", {"[NIF]", "[EJERCICIO]"}),
         "No existe el campo '[EJERCICIO]' en la consulta '[LST02]' de la base de datos."},
    };
    for (const Caso& c : casos) {
        guion->cajas.clear();
        diseño.Vaciar();
        diseño.booAgregar(Diseño("PERSONAS", {"NIF"}));
        diseño.booAgregar(c.segundo);
        diseño.booAgregar(Diseño("RETENEDOR", {"NIF"}));
        // No such table exists. If the check went on after the first failure, this record would
        // give a second box and the count of one would fail.
        diseño.booAgregar(Diseño("NO_SE_MIRA", {"X"}));
        EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(diseño));
        ASSERT_EQ(guion->cajas.size(), 1u) << c.texto;
        EXPECT_EQ(guion->cajas[0].strTitulo, titulo);
        EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Informacion);
        EXPECT_EQ(guion->cajas[0].strTexto, U(c.texto));
        // Four records less the good first one and the failed second one leave two. The failed
        // record is removed as well, so what stays begins with RETENEDOR.
        ASSERT_EQ(diseño.Count(), 2) << "the first two records are gone, the others stay";
        EXPECT_EQ(diseño.Item(1).colValor()->Item(QStringLiteral("TABLA")).strValor(),
                  QStringLiteral("RETENEDOR"));
    }
}

TEST_F(AlmacTest, CargarColeccionYMiembrosSinBaseDeDatos) {
    Coleccion col;
    // Before any connection, each of these three calls must return false with a box of its own and
    // not touch a database that is not there.
    EXPECT_FALSE(almac.booCargarColeccion(col, QStringLiteral("SELECT * FROM PERSONAS"), 0));
    Coleccion datos;
    EXPECT_FALSE(almac.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM PERSONAS"), datos));
    Coleccion diseño;
    diseño.booAgregar(Diseño("PERSONAS", {"NIF"}));
    EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(diseño));
    // One title for each call, in the order of the calls, so a user can tell which operation
    // lacked its database.
    EXPECT_EQ(Titulos(guion.guion()), QStringList({"booBAS_CargarColeccion", "Consulta SQL",
                                                   "Validación del diseño de la base de datos"}));

    Conectar();
    // PERCEPTOR has four rows, P1, P2, P3 and P9 in this order. The last argument, 2, stops the
    // load after the first two.
    ASSERT_TRUE(
        almac.booCargarColeccion(col, QStringLiteral("SELECT NIF, COD_PER FROM PERCEPTOR ORDER BY NIF"), 2));
    EXPECT_EQ(Filas(col), (QList<QStringList>{{"P1", "1"}, {"P2", "2"}}));
    // The loaded values can also be found by column name.
    EXPECT_EQ(col.Item(1).colValor()->Item(QStringLiteral("COD_PER")).strValor(), QStringLiteral("1"));
}
