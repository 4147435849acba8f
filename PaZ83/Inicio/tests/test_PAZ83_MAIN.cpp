// The shared procedures of the main module, over the staged definitions and working databases
// and small fixtures of their own.
#include "PAZ83_MAIN.h"

#include "BDPrueba.h"
#include "Dialogos.h"
#include "TestSupport.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsOrigenDatosAlmac.h"
#include "clsgestorObjetos.h"

#include <QDialog>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace PAZ83;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// The tables of cases hold accented letters in UTF-8, which this conversion keeps whole.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// ZJ_STAGE_DIR has to be a string literal defined by the build, since it is joined to "/" at
// compile time.
QString Stage(const char* nombre) {
    return QStringLiteral(ZJ_STAGE_DIR "/") + QString::fromUtf8(nombre);
}

// A copy of a staged file in a temporary folder.
QString Copiar(const QTemporaryDir& dir, const char* nombre) {
    // An earlier copy is removed first because QFile::copy refuses to overwrite. For the same
    // reason a file must not be copied again into a folder where its earlier copy is in use.
    const QString strDestino = dir.filePath(QString::fromUtf8(nombre));
    QFile::remove(strDestino);
    EXPECT_TRUE(QFile::copy(Stage(nombre), strDestino)) << nombre;
    // The copy inherits the permissions of the staged file, which may be read-only. The tests
    // insert rows, so the owner is given write permission.
    QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
    return strDestino;
}

// The texts of one error entry.
QStringList Textos(const Coleccion& col) {
    // The parts come out in the order in which the entry holds them: message, field and, where
    // there is one, the value.
    QStringList l;
    for (const Variante& v : col)
        l << v.strValor();
    return l;
}

// An independent CIF control digit for an entity letter and seven digits.
QString CIF(const QString& strLetra, const QString& strSiete) {
    // Digits at even positions, counted from 0, are doubled and the digits of the result added;
    // the others are added as they are. For 5881850 the doubled ones give 1+7+7+0 = 15 and the
    // others 8+1+5 = 14, in all 29, so the control digit is 1. The text must hold at least seven
    // digits.
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = strSiete.at(i).digitValue();
        if (i % 2 == 0) {
            const int doble = 2 * d;
            suma += doble / 10 + doble % 10;
        } else {
            suma += d;
        }
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return strLetra + strSiete + QString::number((10 - suma % 10) % 10);
}

// A NIF of a person with its control letter, worked out here.
QString NIF(int numero) {
    // The remainder of the number by 23 picks the letter: 12345678 leaves 14, which is Z. Small
    // numbers are filled with zeros to eight digits, so 11 gives 00000011B.
    static const char* letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[numero % 23]);
}

// Managers over copies of the staged databases; the globals are the program's and are
// released after each test.
class ProcedimientosCompartidos : public ::testing::Test {
protected:
    // Each test works on its own copies, so rows inserted by one are not seen by the next and the
    // staged files stay as they were.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strR = Copiar(dir, "PAZ83R05.MDB");
        strW = Copiar(dir, "PAZ83W05.MDB");
    }
    // Runs also after a failed assertion, and before the members are destroyed, so the global
    // managers let go of the databases before the temporary folder is removed.
    void TearDown() override { LiberarObjetos(); }

    // The connection comes first because the data source is built on it, and both the object
    // manager and the SQL manager load through that source. Tests that change the definitions must
    // do so before calling this.
    void CargarDefiniciones() {
        goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(goInterfazAlmacLectura->booConectar(strR, false, true));
        goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
        ASSERT_TRUE(goGestorObjetos->booCargarGestorObjetos(origen));
        goGestorConexSQL = std::make_unique<ZJ05_GesSQL::clsGestorConexSQL>();
        ASSERT_TRUE(goGestorConexSQL->booCargarConexiones(origen));
    }
    // Opens the copy of the working database as the global writing connection, the one that the
    // existence and count procedures query.
    void ConectarTrabajo() {
        goInterfazAlmacEscritura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(goInterfazAlmacEscritura->booConectar(strW, false, false));
    }
    void CargarErrores() {
        // The table names and the database path are set before booInicializar, which needs them to
        // load the catalogue.
        goGestorErrores = ZJ05_GESERR::clsGestorErrores::Nuevo();
        goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        goGestorErrores->strTablaObjetos(QStringLiteral("OBJETOS"));
        goGestorErrores->strBDL(strR);
        ASSERT_TRUE(goGestorErrores->booInicializar());
    }
    // A text of the definitions database, read with a connection of the test's own.
    QString LeerR(const QString& strSQL) {
        QString v;
        // A connection name of its own keeps this reading apart from the connections that the
        // program has open.
        const QString strConexion = QStringLiteral("lectura_prueba");
        {
            // The inner block destroys the query and the database handle before removeDatabase is
            // called; Qt requires that no object still uses the connection by then.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConexion);
            db.setDatabaseName(strR);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(strSQL));
            // Only the first column of the first row is taken. Without rows the result stays an
            // empty text, which is why the callers that need a real value assert that it is not
            // empty.
            if (q.next()) v = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(strConexion);
        return v;
    }

    QTemporaryDir dir;
    QString strR;
    QString strW;
};

// ---------------------------------------------------------------------------------------------

struct CasoBuscar {
    // The first four fields are what goes into BuscarCampo and the last two what must come out.
    // booPorCodigo chooses whether the code or the text drives the search.
    const char* texto;
    const char* idioma;
    int32_t codigo;
    bool booPorCodigo;
    const char* textoEsperado;
    int32_t codigoEsperado;
};

TEST_F(ProcedimientosCompartidos, BuscarCampoPorTextoYPorCodigo) {
    // The list is built by hand in the shape of the loaded ones: a collection of rows, each keyed
    // by "K_" and its code, with the code and both descriptions inside.
    gcolListas = Coleccion::Nueva();
    auto lista = Coleccion::Nueva();
    const struct {
        const char* codigo;
        const char* cas;
        const char* eus;
    } filas[] = {{"1", "Alicante", "Alacant"},
                 {"2", "  almería ", "Almeria"},
                 {"3", "Ávila", "Avila"},
                 {"10", "Badajoz", "Badajoz"},
                 {"98", "Extranjero", "Atzerria"}};
    for (const auto& f : filas) {
        auto r = Coleccion::Nueva();
        r->booAgregar(Variante(U(f.codigo)), QStringLiteral("CODIGO"));
        r->booAgregar(Variante(U(f.cas)), QStringLiteral("DES_CAS"));
        r->booAgregar(Variante(U(f.eus)), QStringLiteral("DES_EUS"));
        lista->booAgregar(Variante(r), QStringLiteral("K_") + U(f.codigo));
    }
    gcolListas->booAgregar(Variante(lista), QStringLiteral("PROVINCIAS"));

    // Both searches take the first row that fits in list order. By text "al" fits Alicante before
    // Almería. By code, 1 fits the row "1" before "10", and 9 fits only "98" because the
    // comparison is by prefix. When nothing fits, text and code come back empty and 0.
    const CasoBuscar casos[] = {
        {"al", "C", 77, false, "ALICANTE", 1},   // first in list order, whatever the code given
        {"  ALM ", "C", 0, false, "ALMERÍA", 2}, // trimmed on both sides, any case
        {"ávi", "C", 0, false, "ÁVILA", 3},
        {"atz", "E", 0, false, "ATZERRIA", 98},     // Basque column in Basque
        {"atz", "C", 0, false, "", 0},              // ... not in Spanish
        {"zz", "C", 5, false, "", 0},               // no description begins so
        {"", "C", 5, false, "", 0},                 // nothing to look for
        {"lo que sea", "C", 2, true, "ALMERÍA", 2}, // by code: the text is not looked at
        {"", "E", 1, true, "ALACANT", 1},
        {"", "C", 9, true, "EXTRANJERO", 98}, // a code is compared as a prefix
        {"algo", "C", 0, true, "", 0},        // code 0: no search
        {"", "C", 4, true, "", 0},
    };
    for (const CasoBuscar& c : casos) {
        GuionDialogosActivo guion;
        // Text and code are passed as variables because BuscarCampo both reads them and overwrites
        // them: code 77 goes in with "al" and comes back as 1.
        QString strTexto = U(c.texto);
        int32_t lngCodigo = c.codigo;
        BuscarCampo(strTexto, QStringLiteral("PROVINCIAS"), U(c.idioma), lngCodigo, c.booPorCodigo);
        EXPECT_EQ(strTexto, U(c.textoEsperado)) << c.texto << " / " << c.codigo;
        EXPECT_EQ(lngCodigo, c.codigoEsperado) << c.texto << " / " << c.codigo;
        EXPECT_TRUE(guion->cajas.empty());
    }

    // A list that does not exist is reported in one box titled with the procedure's name, and both
    // variables are cleared as in a search without result.
    GuionDialogosActivo guion;
    QString strTexto = QStringLiteral("a");
    int32_t lngCodigo = 3;
    BuscarCampo(strTexto, QStringLiteral("NO_EXISTE"), QStringLiteral("C"), lngCodigo, false);
    EXPECT_TRUE(strTexto.isEmpty());
    EXPECT_EQ(lngCodigo, 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("BuscarCampo"));
}

TEST_F(ProcedimientosCompartidos, BuscarCampoEnLaListaRealDeProvincias) {
    CargarDefiniciones();
    gcolListas = Coleccion::Nueva();
    ASSERT_TRUE(goInterfazAlmacLectura->booAgregarLista(
        QStringLiteral("PROVINCIAS"), QStringLiteral("CODIGO"), true, QStringLiteral("TXT_CAS"),
        QStringLiteral("TXT_EUS"), QStringLiteral("CODIGO"), QStringLiteral("LISTA_PROVINCIAS"), *gcolListas,
        false));
    // The oracle: the first province in code order whose Spanish text begins with "B".
    const QString strPrimera = LeerR(QStringLiteral("SELECT upper(trim(TXT_CAS)) FROM LISTA_PROVINCIAS WHERE "
                                                    "upper(trim(TXT_CAS)) LIKE 'B%' ORDER BY CODIGO+0"));
    // Adding 0 makes SQLite treat the code as a number, in the order as well as in the result; as
    // text "10" would sort before "2".
    const QString strCodigo = LeerR(QStringLiteral(
        "SELECT CODIGO+0 FROM LISTA_PROVINCIAS WHERE upper(trim(TXT_CAS)) LIKE 'B%' ORDER BY CODIGO+0"));
    ASSERT_FALSE(strPrimera.isEmpty());
    // A lower-case letter is given, while the stored description is compared in upper case and
    // without surrounding blanks, just as the query above prepares it.
    QString strTexto = QStringLiteral("b");
    int32_t lngCodigo = 0;
    BuscarCampo(strTexto, QStringLiteral("PROVINCIAS"), QStringLiteral("C"), lngCodigo, false);
    EXPECT_EQ(strTexto, strPrimera);
    EXPECT_EQ(lngCodigo, strCodigo.toInt());
    // And back by that code.
    QString strPorCodigo;
    // The text starts empty, so the description that comes back can only have been found through
    // the code.
    BuscarCampo(strPorCodigo, QStringLiteral("PROVINCIAS"), QStringLiteral("C"), lngCodigo, true);
    EXPECT_EQ(strPorCodigo, strPrimera);
}

TEST(FormatearNombre, PersonaFisicaFrenteAEntidad) {
    // The two valid identifiers are 12345678Z for the person and A58818501 for the entity.
    const QString strPF = NIF(12345678);
    const QString strPJ = CIF(QStringLiteral("A"), QStringLiteral("5881850"));
    const struct {
        const char* nombre;
        QString nif;
        const char* esperado;
    } casos[] = {
        {"  juan   perez  ", QString(), "JUAN   PEREZ"},                   // no NIF: only trimmed, upper case
        {"  juan   perez  ", QStringLiteral("12345678A"), "JUAN   PEREZ"}, // wrong control letter
        {"  juan   perez  ", strPF, "JUAN PEREZ"},
        {"perez,  juan", strPF, "PEREZ JUAN"}, // comma and blanks: one blank
        {"garcia. lopez,maria", strPF, "GARCIA LOPEZ MARIA"},
        {" ,perez. ", strPF, "PEREZ"},
        {"  construcciones   perez, s.l.  ", strPJ, "CONSTRUCCIONES PEREZ, S.L."}, // entity keeps them
        {"", strPF, ""},
        {"   ", strPJ, ""},
    };
    // Only a valid NIF of a person changes the punctuation: commas and full stops turn into blanks
    // and runs of blanks shrink to one. An entity has its blanks reduced but keeps "S.L." and the
    // comma. Without a NIF, or with a wrong control letter, the inner blanks stay as they were.
    for (const auto& c : casos) {
        GuionDialogosActivo guion;
        EXPECT_EQ(strFormatearNombre(U(c.nombre), c.nif), U(c.esperado))
            << c.nombre << " " << c.nif.toStdString();
        EXPECT_TRUE(guion->cajas.empty());
    }
}

// An object of its own whose tags exercise the amount and copy rules.
class EtiquetasDeFichero : public ::testing::Test {
protected:
    // Builds a small database with one object, PRUEBA, whose fields differ only in name, order,
    // tag and counter, and then loads an object manager from it. The counter links a field with
    // its text: counter 5 means the key K_5.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString strBD = dir.filePath(QStringLiteral("OBJ.MDB"));
        QStringList sentencias = {
            QStringLiteral("CREATE TABLE OBJETOS (OBJETO TEXT NOT NULL COLLATE NOCASE, ORDEN INTEGER NOT "
                           "NULL, CAMPO TEXT NOT "
                           "NULL COLLATE NOCASE, DES_CAS TEXT, DES_EUS TEXT, TIPO TEXT NOT NULL, OBLIGATORIO "
                           "TEXT, VAL_DEF TEXT, "
                           "NUM INTEGER, TAG TEXT, CONTADOR INTEGER DEFAULT 0, PARTIDA INTEGER, SUBPARTIDA "
                           "TEXT, TIPO_DATO TEXT, "
                           "DECIMALES INTEGER, TIPO_EXT TEXT, LON_EXT INTEGER, TIPO_SAL TEXT, LON_SAL "
                           "INTEGER, ADMITE_NEG TEXT, "
                           "CONTADOR_ALTERNATIVO INTEGER, MODALIDAD TEXT, PRIMARY KEY (OBJETO, CAMPO))")};
        // A tag is a list of words separated by commas. IMP marks an amount, and C followed by a
        // number asks for a copy under that key, so "IMP,C40" with counter 12 is an amount whose
        // text is also copied from K_12 to K_40.
        const struct {
            const char* campo;
            const char* tag;
            int contador;
        } props[] = {
            {"IMPORTE", " imp ", 5}, {"TOTAL", "IMP,C40", 12}, {"TEL", "c41, C", 3},
            {"RARO", "CX,C", 4},     {"SIN_TAG", "", 7},       {"SIN_CONT", "IMP,C50", 0},
            {"REPITE", "C5,C42", 8}, {"NEGATIVO", "C-3", 9},
        };
        int orden = 0;
        for (const auto& p : props)
            sentencias << QStringLiteral(
                              "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, TAG, "
                              "CONTADOR, TIPO_DATO, LON_EXT, LON_SAL, CONTADOR_ALTERNATIVO) VALUES "
                              "('PRUEBA', %1, '%2', '%2', '%2', 'STR', '%3', %4, 'TEXTO', 20, 20, 0)")
                              .arg(++orden)
                              .arg(U(p.campo), U(p.tag))
                              .arg(p.contador);
        PruebaBD::Ejecutar(strBD, sentencias);
        ASSERT_TRUE(almac.booConectar(strBD, false, true));
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
        ASSERT_TRUE(objetos.booCargarGestorObjetos(origen));
    }
    // One text for each field with a counter other than 0, seven in all. SIN_CONT has counter 0
    // and therefore no text here.
    Coleccion Textos() const {
        Coleccion col;
        const struct {
            int contador;
            const char* texto;
        } t[] = {{5, "1234.56"}, {12, "-0012.3400"}, {3, "944123456"}, {4, "X"},
                 {7, "7.7"},     {8, "ocho"},        {9, "9.9"}};
        for (const auto& x : t)
            col.booAgregar(Variante(U(x.texto)), QStringLiteral("K_%1").arg(x.contador));
        // Returned by value, so each test changes a collection of its own.
        return col;
    }
    QTemporaryDir dir;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
};

TEST_F(EtiquetasDeFichero, ConvertirImportesQuitaLosPuntosDeLosImportes) {
    GuionDialogosActivo guion;
    Coleccion col = Textos();
    // K_5 is replaced by a text without a point to show that the conversion leaves such an amount
    // alone.
    col.booAsignar(QStringLiteral("K_5"), Variante(QStringLiteral("123456"))); // no point: unchanged
    ConvertirImportes(col, objetos, QStringLiteral("PRUEBA"));
    EXPECT_EQ(col.Item(QStringLiteral("K_5")).strValor(), QStringLiteral("123456"));
    // Only the point goes: the sign, the leading zeros and the final zeros stay, so "-0012.3400"
    // becomes "-00123400".
    EXPECT_EQ(col.Item(QStringLiteral("K_12")).strValor(), QStringLiteral("-00123400"));
    EXPECT_EQ(col.Item(QStringLiteral("K_7")).strValor(), QStringLiteral("7.7")); // no tag
    EXPECT_EQ(col.Item(QStringLiteral("K_9")).strValor(), QStringLiteral("9.9")); // a copy tag, no amount
    EXPECT_EQ(col.Count(), 7);

    // Now K_5 keeps its "1234.56". Its tag is " imp ", so the word must be recognised in spite of
    // the blanks and the lower case.
    Coleccion otra = Textos();
    ConvertirImportes(otra, objetos, QStringLiteral("PRUEBA"));
    EXPECT_EQ(otra.Item(QStringLiteral("K_5")).strValor(), QStringLiteral("123456"));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(EtiquetasDeFichero, AgregarDatosDuplicadosCopiaLosCamposNombrados) {
    GuionDialogosActivo guion;
    Coleccion col = Textos();
    AgregarDatosDuplicados(col, objetos, QStringLiteral("PRUEBA"));
    // The copy is made from the text as it stands, with its point. Copying and removing points are
    // separate procedures, so the order in which a caller uses them decides what the copy holds.
    EXPECT_EQ(col.Item(QStringLiteral("K_40")).strValor(), QStringLiteral("-0012.3400"));
    EXPECT_EQ(col.Item(QStringLiteral("K_41")).strValor(),
              QStringLiteral("944123456"));                                     // "c41" after upper-casing
    // "CX" has no number after the C and counts as 0, so the text lands under K_0. The lone "C" in
    // the same tag, and in the one of TEL, copies nothing and shows no box.
    EXPECT_EQ(col.Item(QStringLiteral("K_0")).strValor(), QStringLiteral("X")); // "CX": no digits
    // In "C5,C42" the first word is refused because K_5 exists, yet the words after it are still
    // handled.
    EXPECT_EQ(col.Item(QStringLiteral("K_42")).strValor(), QStringLiteral("ocho"));   // after a refused word
    EXPECT_FALSE(col.booExiste(QStringLiteral("K_50")));                              // counter 0
    EXPECT_EQ(col.Item(QStringLiteral("K_5")).strValor(), QStringLiteral("1234.56")); // key already taken
    // "C-3": the rest does not begin with a digit either; K_0 is then taken.
    EXPECT_EQ(col.Count(), 7 + 4);
    // The two boxes come from the two keys already taken: K_5, asked for by REPITE, and K_0, asked
    // for by NEGATIVO after RARO had filled it. The new keys are 40, 41, 0 and 42.
    ASSERT_EQ(guion->cajas.size(), 2u);
    for (const auto& caja : guion->cajas)
        EXPECT_EQ(caja.strTitulo, QStringLiteral("Agregar Datos Duplicados"));
}

// ---------------------------------------------------------------------------------------------

TEST_F(ProcedimientosCompartidos, RecuperarDatosConexionConUnaFilaYSinNinguna) {
    CargarDefiniciones();
    ConectarTrabajo();
    PruebaBD::Ejecutar(
        strW, {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'UNO')").arg(NIF(11)),
               QStringLiteral("INSERT INTO RETENEDOR (NIF, NOM_CONTACTO, TEL_CONTACTO) VALUES "
                              "('%1', 'ANE ZUBIRI', '944000111')")
                   .arg(NIF(11))});
    // The first round asks for a NIF that has a row and the second for one that has none. Finding
    // nothing is an ordinary answer: the result is false, the contact name stays empty and no box
    // appears.
    for (const bool booExiste : {true, false}) {
        GuionDialogosActivo guion;
        // A new record in each round, so the name read in the first cannot be mistaken for a
        // result of the second.
        auto registro = Coleccion::Nueva();
        ASSERT_TRUE(goGestorObjetos->booCrearObjeto(QStringLiteral("RETENEDOR"), *registro));
        ASSERT_TRUE(goGestorObjetos->AsignarValor(QStringLiteral("RETENEDOR"), QStringLiteral("NIF"),
                                                  Variante(booExiste ? NIF(11) : NIF(12)), *registro));
        // The query takes its NIF from the record stored under the object's name. The collection
        // shares that record with the test, which is why the values found can be read from
        // registro afterwards.
        Coleccion valores;
        valores.booAgregar(Variante(registro), QStringLiteral("RETENEDOR"));
        EXPECT_EQ(RecuperarDatosConexion(QStringLiteral("DATOS_RETENEDOR"), valores, *goGestorConexSQL,
                                         *goGestorObjetos),
                  booExiste);
        QString strNombre;
        ASSERT_TRUE(goGestorObjetos->RecuperarValor(QStringLiteral("RETENEDOR"),
                                                    QStringLiteral("NOM_CONTACTO"), strNombre, *registro));
        EXPECT_EQ(strNombre, booExiste ? QStringLiteral("ANE ZUBIRI") : QString());
        EXPECT_TRUE(guion->cajas.empty());
    }
    // Given another storage object, the query runs there: an empty copy of the template.
    QTemporaryDir otroDir;
    // A second folder is needed because copying into the first would remove the working database
    // that is already open.
    ASSERT_TRUE(otroDir.isValid());
    // Declared after the folder, so it is destroyed before it and the file is closed when the
    // folder is removed.
    ZJ05_GESBAS::clsInterfazAlmacDAO36 otra;
    ASSERT_TRUE(otra.booConectar(Copiar(otroDir, "PAZ83W05.MDB"), false, true));
    auto registro = Coleccion::Nueva();
    ASSERT_TRUE(goGestorObjetos->booCrearObjeto(QStringLiteral("RETENEDOR"), *registro));
    goGestorObjetos->AsignarValor(QStringLiteral("RETENEDOR"), QStringLiteral("NIF"), Variante(NIF(11)),
                                  *registro);
    Coleccion valores;
    valores.booAgregar(Variante(registro), QStringLiteral("RETENEDOR"));
    // The row for this NIF exists in the global working database, so false proves that the query
    // went to the storage object passed last.
    EXPECT_FALSE(RecuperarDatosConexion(QStringLiteral("DATOS_RETENEDOR"), valores, *goGestorConexSQL,
                                        *goGestorObjetos, &otra));
}

TEST_F(ProcedimientosCompartidos, ExistenciaYCuentaEnLaBaseDeTrabajo) {
    ConectarTrabajo();
    GuionDialogosActivo guion;
    // The template of the working database starts without a presenter and without withholders, and
    // asking about them shows no box.
    EXPECT_FALSE(ExistePresentador());
    EXPECT_EQ(ContarRetenedores(), 0);
    PruebaBD::Ejecutar(
        strW, {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'UNO')").arg(NIF(11)),
               QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DOS')").arg(NIF(12)),
               QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('%1')").arg(NIF(11)),
               QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('%1')").arg(NIF(12)),
               QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '%1')")
                   .arg(NIF(11))});
    EXPECT_TRUE(ExistePresentador());
    EXPECT_EQ(ContarRetenedores(), 2);
    EXPECT_TRUE(ExisteRetenedor(NIF(12)));
    EXPECT_TRUE(ExisteRetenedor(NIF(12).toLower())); // NIF keys compare without regard to case
    EXPECT_FALSE(ExisteRetenedor(NIF(13)));
    // Pasted into the query text this value would make the condition true for every row; as a
    // bound value it is only a NIF that nobody has.
    EXPECT_FALSE(ExisteRetenedor(QStringLiteral("1' OR '1'='1")));
    EXPECT_FALSE(ExistePerceptor(NIF(11)));
    EXPECT_TRUE(guion->cajas.empty());

    // A NIF holding an apostrophe reaches the query as a value: found as itself, and only so.
    const QString strRaro = QStringLiteral("O'1234567");
    // Inside an SQL literal two apostrophes stand for one, so the value stored in these rows is
    // O'1234567.
    PruebaBD::Ejecutar(strW,
                       {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''1234567', 'TRES')"),
                        QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('O''1234567')"),
                        QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) "
                                       "VALUES ('O''1234567', '%1', '001', 1)")
                            .arg(NIF(12))});
    EXPECT_TRUE(ExisteRetenedor(strRaro));
    EXPECT_TRUE(ExistePerceptor(strRaro));
    EXPECT_TRUE(ExistePerceptor(strRaro.toLower()));
    // The doubled form must not be found: a match would mean that the apostrophes were being
    // doubled on the way to the query.
    EXPECT_FALSE(ExisteRetenedor(QStringLiteral("O''1234567")));
    EXPECT_FALSE(ExistePerceptor(QStringLiteral("O''1234567")));
    EXPECT_FALSE(ExisteRetenedor(QStringLiteral("O'")));
    // The same test for the other procedure: as part of the query text it would hold for any row
    // with a NIF_RET that is not empty.
    EXPECT_FALSE(ExistePerceptor(QStringLiteral("x' OR NIF_RET<>'")));
    // The recipient's own NIF does not count. ExistePerceptor looks at NIF_RET, so it answers
    // whether a withholder has recipients.
    EXPECT_FALSE(ExistePerceptor(NIF(12)));
    EXPECT_TRUE(guion->cajas.empty());

    // Without a working database each says so under its own title.
    goInterfazAlmacEscritura.reset();
    EXPECT_FALSE(ExisteRetenedor(strRaro));
    EXPECT_FALSE(ExistePerceptor(strRaro));
    // Both calls answer false, the same as for an unknown NIF; the box is what tells the two
    // situations apart.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Existe Retenedor"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Existe Perceptor"));
}

TEST_F(ProcedimientosCompartidos, ObtenerMensajeDelCatalogo) {
    GuionDialogosActivo guion;
    // Without a catalogue the procedure returns an empty text and reports it in a box, so a caller
    // always receives a text.
    EXPECT_TRUE(ObtenerMensaje(QStringLiteral("PAN"), 22, QStringLiteral("C")).isEmpty());
    ASSERT_EQ(guion->cajas.size(), 1u); // no catalogue yet
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Obtener Mensaje"));
    goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
    ASSERT_TRUE(goGestorMensajes->booInicializar(strR, QStringLiteral("CON"), QStringLiteral("CON")));
    // The expected texts are read straight from the table, so the test does not depend on their
    // wording: "C" must give TXT_CAS and "E" must give TXT_EUS.
    EXPECT_EQ(ObtenerMensaje(QStringLiteral("PAN"), 22, QStringLiteral("C")),
              LeerR(QStringLiteral("SELECT TXT_CAS FROM MENSAJES WHERE OBJETO='PAN' AND CODIGO=22")));
    EXPECT_EQ(ObtenerMensaje(QStringLiteral("PAN"), 22, QStringLiteral("E")),
              LeerR(QStringLiteral("SELECT TXT_EUS FROM MENSAJES WHERE OBJETO='PAN' AND CODIGO=22")));
}

// ---------------------------------------------------------------------------------------------

TEST_F(ProcedimientosCompartidos, ErroresATextosClaveYPrimerError) {
    CargarDefiniciones();
    CargarErrores();
    // The expected message and field texts come from the database itself through a separate
    // connection.
    const QString strError5Cas = LeerR(QStringLiteral("SELECT TXT_CAS FROM LISTA_ERRORES WHERE CODIGO=5"));
    const QString strError5Eus = LeerR(QStringLiteral("SELECT TXT_EUS FROM LISTA_ERRORES WHERE CODIGO=5"));
    const QString strCampoCas =
        LeerR(QStringLiteral("SELECT DES_CAS FROM OBJETOS WHERE OBJETO='RETENEDOR' AND CAMPO='NOMBRE'"));
    ASSERT_FALSE(strError5Cas.isEmpty());
    ASSERT_FALSE(strCampoCas.isEmpty());

    GuionDialogosActivo guion;
    auto lista = goGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista);

    // An empty list: true, nothing added.
    Coleccion textos;
    EXPECT_TRUE(booObtenerColeccion(*lista, QStringLiteral("C"), textos));
    EXPECT_EQ(textos.Count(), 0);

    // Three entries are added: error 5 on NOMBRE, the same error with a value, and error 8 on
    // NOM_CONTACTO. The second is kept beside the first and not merged with it.
    ASSERT_TRUE(lista->booAgregarError(5, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NOMBRE")));
    ASSERT_TRUE(lista->booAgregarError(5, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NOMBRE"), QString(),
                                       0, 0, QStringLiteral("valor malo")));
    ASSERT_TRUE(lista->booAgregarError(8, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NOM_CONTACTO")));
    // The position counts from 1 and is that of the first entry whose object, field and code all
    // match. Error 8 exists but not on NOMBRE, so that question gives -1.
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("RETENEDOR"), QStringLiteral("NOMBRE"), 5), 1);
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("RETENEDOR"), QStringLiteral("NOM_CONTACTO"), 8), 3);
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("RETENEDOR"), QStringLiteral("NOMBRE"), 8), -1);
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("PRESENTADOR"), QStringLiteral("NOMBRE"), 5), -1);

    // The first serious error in the catalogue's order, with the exclamation icon.
    QString strCampo;
    // strCampo is an output: it receives the name of the field in error, NOMBRE here.
    MostrarError(*lista, QStringLiteral("C"), gstrTITULO, strCampo);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, gstrTITULO);
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(strError5Cas));
    EXPECT_EQ(strCampo, QStringLiteral("NOMBRE"));
    EXPECT_EQ(lista->colErrores().Count(), 3); // showing removes nothing

    // Unlike MostrarError, this call empties the list: the three entries move to textos and none
    // is left behind.
    ASSERT_TRUE(booObtenerColeccion(*lista, QStringLiteral("E"), textos));
    EXPECT_EQ(lista->colErrores().Count(), 0);
    ASSERT_EQ(textos.Count(), 3);
    QStringList todas;
    // The parts of each entry are joined with a bar, so an entry without a value ends after the
    // field and one with a value has a third part.
    for (const Variante& v : textos)
        todas << Textos(*v.colValor()).join(QStringLiteral("|"));
    const QString strCampoEus =
        LeerR(QStringLiteral("SELECT DES_EUS FROM OBJETOS WHERE OBJETO='RETENEDOR' AND CAMPO='NOMBRE'"));
    // Basque texts; the value only where there was one (upper-cased by the list).
    EXPECT_TRUE(todas.contains(strError5Eus + u'|' + strCampoEus)) << todas.join(u'\n').toStdString();
    EXPECT_TRUE(todas.contains(strError5Eus + u'|' + strCampoEus + QStringLiteral("|VALOR MALO")))
        << todas.join(u'\n').toStdString();
    EXPECT_EQ(guion->cajas.size(), 1u);

    // With nothing serious left, MostrarError shows only the list's own notice.
    MostrarError(*lista, QStringLiteral("C"), gstrTITULO, strCampo);
    // The list is empty by now, so the second box is the list's own, known by a title other than
    // the program's.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_NE(guion->cajas[1].strTitulo, gstrTITULO);
}

// A warning in front of a serious error: the error is still shown, and the drain hands on every
// entry in the list's order, warnings included, without the "no serious error" box.
TEST_F(ProcedimientosCompartidos, UnAvisoDelanteNoHacePerderNadaDeLaLista) {
    // The warning is added before anything is loaded, because the catalogue is read from the
    // database when the error manager is initialised.
    PruebaBD::Ejecutar(strR,
                       {QStringLiteral("INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) "
                                       "VALUES (900, 'Aviso de prueba', 'Proba oharra', 'AVISO', 900)")});
    CargarDefiniciones();
    CargarErrores();
    const QString strError2Cas = LeerR(QStringLiteral("SELECT TXT_CAS FROM LISTA_ERRORES WHERE CODIGO=2"));
    const QString strCampoNif =
        LeerR(QStringLiteral("SELECT DES_CAS FROM OBJETOS WHERE OBJETO='RETENEDOR' AND CAMPO='NIF'"));
    const QString strCampoNombre =
        LeerR(QStringLiteral("SELECT DES_CAS FROM OBJETOS WHERE OBJETO='PRESENTADOR' AND CAMPO='NOMBRE'"));
    ASSERT_FALSE(strError2Cas.isEmpty());

    GuionDialogosActivo guion;
    auto lista = goGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista);
    // PRESENTADOR comes before RETENEDOR in the catalogue's order.
    ASSERT_TRUE(lista->booAgregarError(900, QStringLiteral("PRESENTADOR"), 0, QStringLiteral("NOMBRE")));
    ASSERT_TRUE(lista->booAgregarError(2, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NIF"), QString(), 0,
                                       0, QStringLiteral("x1")));
    // This entry names "$AVISO" instead of a real field of the object, and its text comes out as
    // the message alone.
    ASSERT_TRUE(lista->booAgregarError(900, QStringLiteral("RETENEDOR"), 0, QStringLiteral("$AVISO")));

    QString strCampo;
    MostrarError(*lista, QStringLiteral("C"), gstrTITULO, strCampo);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(strError2Cas)) << guion->cajas[0].strTexto.toStdString();
    // The warning on PRESENTADOR stands first in the list, but the field handed back belongs to
    // the serious error.
    EXPECT_EQ(strCampo, QStringLiteral("NIF"));

    Coleccion textos;
    ASSERT_TRUE(booObtenerColeccion(*lista, QStringLiteral("C"), textos));
    EXPECT_TRUE(lista->colErrores().booVacia());
    QStringList todas;
    for (const Variante& v : textos)
        todas << Textos(*v.colValor()).join(QStringLiteral("|"));
    // The expected order is that of the catalogue: the entry of PRESENTADOR, then the two of
    // RETENEDOR by error. The value "x1" comes back in upper case.
    const QStringList esperadas = {QStringLiteral("Aviso de prueba|") + strCampoNombre,
                                   strError2Cas + u'|' + strCampoNif + QStringLiteral("|X1"),
                                   QStringLiteral("Aviso de prueba")};
    EXPECT_EQ(todas, esperadas);
    EXPECT_EQ(guion->cajas.size(), 1u); // the drain says nothing
}

// Positions are counted over the whole list, far beyond what 16 bits hold.
TEST_F(ProcedimientosCompartidos, ClaveErrorCuentaMasAllaDe32767) {
    CargarDefiniciones();
    CargarErrores();
    GuionDialogosActivo guion;
    auto lista = goGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista);
    // 40000 is above 32767, the highest value of a signed 16-bit counter, so a position kept in
    // such a type could not give the right answer.
    constexpr int32_t lngN = 40000;
    // The running number goes in as the third argument, which makes each entry different from the
    // others.
    for (int32_t i = 0; i < lngN; ++i)
        ASSERT_TRUE(lista->booAgregarError(1, QStringLiteral("RETENEDOR"), i, QStringLiteral("NOMBRE")));
    ASSERT_TRUE(lista->booAgregarError(2, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NIF")));
    // The entry looked for was added after the 40000 others, so its position is 40001.
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"), 2), lngN + 1);
    // Code 1 is in the list many times, but never with the field NIF, so the whole list is gone
    // through and the answer is -1.
    EXPECT_EQ(booClaveError(*lista, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"), 1), -1);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(Ocupado, LasMarcasSeAnidan) {
    EXPECT_FALSE(booProgramaOcupado());
    {
        // Each object marks the program as busy for as long as it lives. The inner one ends first
        // and must not clear the mark of the outer one, which a simple on/off flag would do.
        clsOcupado uno;
        EXPECT_TRUE(booProgramaOcupado());
        {
            clsOcupado dos;
            EXPECT_TRUE(booProgramaOcupado());
        }
        EXPECT_TRUE(booProgramaOcupado());
    }
    EXPECT_FALSE(booProgramaOcupado());
}

TEST(PrimerPlano, LaVentanaQuedaEncimaSinMoverse) {
    QDialog w;
    w.show();
    // Waits until the window is really on screen; before that the window system could still place
    // it and upset the comparison of positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Away from where the window system would place it anew.
    w.setGeometry(137, 211, 300, 200);
    // Lets the pending move and resize events arrive before the geometry is noted as the
    // reference.
    QCoreApplication::processEvents();
    const QRect antes = w.geometry();
    PonerVentanaPrimerPlano(&w);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the flags of a visible window in Qt hides it, so this checks that the procedure has
    // shown it again.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), antes) << "neither moved nor resized";
    // A window not shown yet is marked, and stays hidden.
    QDialog oculta;
    // The procedure must not show a window that was hidden when it received it; the flag is set
    // and takes effect when the window is shown later.
    PonerVentanaPrimerPlano(&oculta);
    EXPECT_TRUE(oculta.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(oculta.isVisible());
    // A null window is accepted and the call simply returns.
    PonerVentanaPrimerPlano(nullptr); // nothing
}

} // namespace
