// The error catalogue: loading the three tables, its failures and its lookups.
#include "Catalogo.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "clsGestorErrores.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ZJ05_GESERR;
using Plataforma::GuionDialogosActivo;
using PruebaErrores::Catalogo;

namespace {

// Gathers the texts of the recorded boxes, so that a failed load can print what the catalogue
// said.
QStringList Textos(GuionDialogosActivo& g) {
    QStringList r;
    for (const auto& c : g->cajas)
        r << c.strTexto;
    return r;
}

// An index past the last box gives an empty title, so the comparison fails instead of reading
// outside the vector.
QString Titulo(GuionDialogosActivo& g, size_t i) {
    return i < g->cajas.size() ? g->cajas[i].strTitulo : QString();
}

// An unknown code gives a null pointer and also shows a box. Tests that dereference the result
// directly must ask for a code that was loaded, and those that count boxes must allow for it.
std::shared_ptr<clsDefError> Error(const clsGestorErrores& g, int32_t lngCodigo) {
    return g.objDefError(lngCodigo);
}

} // namespace

// Replaces the settings made by Catalogo with the same names in lower case and with blanks around
// them. The load must still succeed, and the getters must then return the trimmed, upper-cased
// form.
TEST(clsGestorErrores, CargaLasTresTablasEnSuOrden) {
    Catalogo cat;
    GuionDialogosActivo guion;
    cat.objGestor->strTablaErrores(QStringLiteral("  lista_errores "));
    cat.objGestor->strTablaMaestroObjetos(QStringLiteral(" maestro_objetos"));
    cat.objGestor->strTablaObjetos(QStringLiteral("objetos  "));
    cat.objGestor->strBDL(QStringLiteral("  ") + cat.strRuta + QStringLiteral(" "));
    // The boxes' texts go into the failure message, since the boolean alone does not tell which
    // table or row failed.
    ASSERT_TRUE(cat.objGestor->booInicializar()) << Textos(guion).join('\n').toStdString();
    EXPECT_TRUE(guion->cajas.empty());

    EXPECT_EQ(cat.objGestor->strTablaErrores(), QStringLiteral("LISTA_ERRORES"));
    EXPECT_EQ(cat.objGestor->strTablaMaestroObjetos(), QStringLiteral("MAESTRO_OBJETOS"));
    EXPECT_EQ(cat.objGestor->strTablaObjetos(), QStringLiteral("OBJETOS"));
    // The path is upper-cased like the table names, yet the load above has already reached the
    // file.
    EXPECT_EQ(cat.objGestor->strBDL(), cat.strRuta.toUpper());

    // Errors in ascending ORDEN, keyed by the code in plain decimal.
    const Plataforma::Coleccion& colErrores = cat.objGestor->colErrores();
    ASSERT_EQ(colErrores.Count(), 8);
    QStringList claves;
    for (int32_t i = 1; i <= colErrores.Count(); ++i)
        claves << colErrores.strClave(i);
    // The codes follow their ORDEN values 1, 3, 5, 6, 7, 8, 10 and 20. Codes 1 and 2 were inserted
    // first but have the highest orders, so neither insertion order nor code order would give this
    // list.
    EXPECT_EQ(claves.join(','), QStringLiteral("-5,3,5,6,7,8,1,2"));
    const auto objDos = Error(*cat.objGestor, 2);
    ASSERT_TRUE(objDos);
    EXPECT_EQ(objDos->lngCodigo(), 2);
    EXPECT_EQ(objDos->strDesCas(), QStringLiteral("NIF incorrecto"));
    EXPECT_EQ(objDos->strDesEus(), QStringLiteral("IFZ okerra"));
    EXPECT_EQ(objDos->strTipo(), QStringLiteral("GRAVE"));
    EXPECT_EQ(objDos->lngOrden(), 20);
    // The type stays as read; a negative code is found under its minus sign.
    EXPECT_EQ(Error(*cat.objGestor, 8)->strTipo(), QStringLiteral("aviso"));
    EXPECT_EQ(Error(*cat.objGestor, -5)->strDesCas(), QStringLiteral("Negativo"));

    // Objects in ascending master order, each with its fields in ascending field order.
    const Plataforma::Coleccion& colObjetos = cat.objGestor->colObjetos();
    ASSERT_EQ(colObjetos.Count(), 4);
    // PERCEPTOR has master order 1 and RETENEDOR 2, although RETENEDOR was inserted first and the
    // names sort the same way as the orders.
    EXPECT_EQ(colObjetos.strClave(1), QStringLiteral("PERCEPTOR"));
    EXPECT_EQ(colObjetos.strClave(2), QStringLiteral("RETENEDOR"));
    QString strObjeto = QStringLiteral("  retenedor ");
    const auto objRet = cat.objGestor->objDefObjeto(strObjeto);
    // The lookup trims and upper-cases the caller's variable in place.
    EXPECT_EQ(strObjeto, QStringLiteral("RETENEDOR"));
    ASSERT_TRUE(objRet);
    EXPECT_EQ(objRet->strDesEus, QStringLiteral("Atxikitzailea"));
    EXPECT_EQ(objRet->lngOrden, 2);
    ASSERT_EQ(objRet->colCampos.Count(), 3);
    // NOMBRE was inserted before NIF, but the field orders are 1 for NIF, 2 for NOMBRE and 10000
    // for ALTO. The last also shows that orders are compared as numbers: as text, "10000" would
    // come before "2".
    EXPECT_EQ(objRet->colCampos.strClave(1), QStringLiteral("NIF"));
    EXPECT_EQ(objRet->colCampos.strClave(2), QStringLiteral("NOMBRE"));
    EXPECT_EQ(objRet->colCampos.strClave(3), QStringLiteral("ALTO"));

    QString strObj = QStringLiteral(" perceptor"), strCampo = QStringLiteral("clave  ");
    // Both arguments are written back normalised, the object's name as well as the field's.
    const auto objCampo = cat.objGestor->objDefCampo(strObj, strCampo);
    EXPECT_EQ(strObj, QStringLiteral("PERCEPTOR"));
    EXPECT_EQ(strCampo, QStringLiteral("CLAVE"));
    ASSERT_TRUE(objCampo);
    EXPECT_EQ(objCampo->strDesCas, QStringLiteral("Clave"));
    EXPECT_EQ(objCampo->lngOrden, 2);

    // An object whose name holds a quote finds its fields all the same.
    strObj = QStringLiteral("o'brien");
    strCampo = QStringLiteral("campo");
    EXPECT_TRUE(cat.objGestor->objDefCampo(strObj, strCampo));
    EXPECT_TRUE(guion->cajas.empty());
}

// Makes four failing lookups in a row and checks afterwards that each left exactly one box, in the
// order of the calls.
TEST(clsGestorErrores, LasBusquedasSinDefinicionLoDicen) {
    Catalogo cat;
    GuionDialogosActivo guion;
    ASSERT_TRUE(cat.objGestor->booInicializar());

    EXPECT_FALSE(cat.objGestor->objDefError(999));
    QString strObj = QStringLiteral(" nadie ");
    EXPECT_FALSE(cat.objGestor->objDefObjeto(strObj));
    // The name comes back normalised even when nothing is found, and the box quotes that form.
    EXPECT_EQ(strObj, QStringLiteral("NADIE"));
    // An object without fields: objDefCampo shows the field's message, no box of its own.
    strObj = QStringLiteral("vacio");
    QString strCampo = QStringLiteral("nif");
    EXPECT_FALSE(cat.objGestor->objDefCampo(strObj, strCampo));
    // Both levels named; the object's message when the object is missing.
    strObj = QStringLiteral("NADIE");
    // The missing object ends the lookup, so there is a box about the object and none about the
    // field.
    EXPECT_FALSE(cat.objGestor->objDefCampo(strObj, strCampo));

    // Fatal on purpose: the lines below index the four boxes and must not run with fewer.
    ASSERT_EQ(guion->cajas.size(), 4u);
    EXPECT_EQ(guion->cajas[0].strTexto,
              QStringLiteral("No existe el error con código 999 en la tabla de errores LISTA_ERRORES"));
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Propiedad Obtener Error"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(guion->cajas[1].strTexto,
              QStringLiteral("No existe el objeto NADIE en la tabla de objetos OBJETOS"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Propiedad Obtener Objeto"));
    EXPECT_EQ(guion->cajas[2].strTexto, QStringLiteral("No existe el campo NIF en el objeto VACIO"));
    EXPECT_EQ(guion->cajas[2].strTitulo, QStringLiteral("Propiedad Obtener Campo"));
    EXPECT_EQ(guion->cajas[3].strTexto,
              QStringLiteral("No existe el objeto NADIE en la tabla de objetos OBJETOS"));
}

// The type is matched as a whole word after trimming and upper-casing, so "GRAVES" is refused
// although it begins with a valid type. The validator uses its argument for output too.
TEST(clsGestorErrores, ValidarTipoError) {
    clsDefError def;
    GuionDialogosActivo guion;
    const struct {
        const char* szEntrada;
        bool booValido;
        const char* szSalida;
    } casos[] = {{" mensaje ", true, "MENSAJE"}, {"grave", true, "GRAVE"}, {"Aviso", true, "AVISO"},
                 {"GRAVES", false, "GRAVES"},    {"", false, ""},          {" otro", false, "OTRO"}};
    for (const auto& c : casos) {
        // A new variant for each case, because the call overwrites it.
        Plataforma::Variante v(QString::fromUtf8(c.szEntrada));
        EXPECT_EQ(def.booValidarTipoError(v), c.booValido) << c.szEntrada;
        // Refused values are normalised as well: " otro" comes back as "OTRO".
        EXPECT_EQ(v.strValor(), QString::fromUtf8(c.szSalida));
    }
    Plataforma::Variante varNulo = Plataforma::Variante::Nulo();
    EXPECT_FALSE(def.booValidarTipoError(varNulo));
    // The single box comes from the null. The texts refused in the loop above return false without
    // a box, so reporting them is left to the caller.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Validar Tipo Error"));
}

// A table without rows is not a failure, unlike a table that does not exist. The object has no
// rows in OBJETOS either, and it is still loaded.
TEST(clsGestorErrores, TablaDeErroresVaciaInicializa) {
    QStringList s = PruebaErrores::EsquemaLibre();
    s << QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('RETENEDOR', 'R', 'A', 1)");
    Catalogo cat(s);
    GuionDialogosActivo guion;
    EXPECT_TRUE(cat.objGestor->booInicializar());
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 0);
    EXPECT_EQ(cat.objGestor->colObjetos().Count(), 1);
    // After an empty load a lookup behaves as for any unknown code: null and one box.
    EXPECT_FALSE(cat.objGestor->objDefError(1));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(Titulo(guion, 0), QStringLiteral("Propiedad Obtener Error"));
}

// Rows are read by ORDEN, so code 2 is met first at 20 and again at 25, where the errors' load
// stops. Code 9, at 30, is never reached. The failure of one table makes booInicializar return
// false but does not keep the master from being read.
TEST(clsGestorErrores, CodigoDuplicadoDetieneLaCargaDeErrores) {
    QStringList s = PruebaErrores::CatalogoBase();
    s << QStringLiteral("INSERT INTO LISTA_ERRORES VALUES (2, 'Repetido', 'Errepikatua', 'GRAVE', 25), "
                        "(9, 'Después', 'Ondoren', 'GRAVE', 30)");
    Catalogo cat(s);
    GuionDialogosActivo guion;
    EXPECT_FALSE(cat.objGestor->booInicializar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(
        guion->cajas[0].strTexto,
        QStringLiteral(
            "El error con código 2 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"));
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Errores"));
    // The first row of code 2 stays, no row after the duplicate is loaded, and the master is
    // loaded all the same.
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 8);
    EXPECT_FALSE(cat.objGestor->colErrores().booExiste(QStringLiteral("9")));
    EXPECT_EQ(Error(*cat.objGestor, 2)->strDesCas(), QStringLiteral("NIF incorrecto"));
    EXPECT_EQ(cat.objGestor->colObjetos().Count(), 4);
}

// booInicializar does not empty the collections first, so a second call on the same object meets
// its own earlier entries.
TEST(clsGestorErrores, SegundaInicializacionEncuentraDuplicados) {
    Catalogo cat;
    GuionDialogosActivo guion;
    ASSERT_TRUE(cat.objGestor->booInicializar());
    EXPECT_FALSE(cat.objGestor->booInicializar());
    // One box for each of the two loads, because each stops at its first row: code -5 has the
    // lowest error order and PERCEPTOR the lowest master order.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(
        guion->cajas[0].strTexto,
        QStringLiteral(
            "El error con código -5 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"));
    EXPECT_EQ(guion->cajas[1].strTexto, QStringLiteral("El objeto PERCEPTOR ya existe en la tabla de maestro "
                                                       "MAESTRO_OBJETOS de la base de datos"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Cargar Objetos - Campos"));
    // The refused second load leaves the first one's definitions in place.
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 8);
    EXPECT_EQ(cat.objGestor->colObjetos().Count(), 4);
}

// Row 1 is kept, row 2 is refused for its type and row 3, though valid, is not read. The type was
// stored as ' leve ' and the message shows it normalised.
TEST(clsGestorErrores, TipoInvalidoDetieneLaCarga) {
    QStringList s = PruebaErrores::EsquemaLibre();
    s << QStringLiteral(
        "INSERT INTO LISTA_ERRORES VALUES (1, 'a', 'b', 'GRAVE', 1), (2, 'c', 'd', ' leve ', 2), "
        "(3, 'e', 'f', 'AVISO', 3)");
    Catalogo cat(s);
    GuionDialogosActivo guion;
    EXPECT_FALSE(cat.objGestor->booInicializar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, QStringLiteral("El tipo de error LEVE es inválido"));
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 1);
}

// The columns of EsquemaLibre have no declared type, so they can hold text where the loader
// expects a number. A bad code and a bad order are tried, one in each table.
TEST(clsGestorErrores, NumeroQueNoEsNumeroNoSeAgregaNiLoQueSigue) {
    QStringList s = PruebaErrores::EsquemaLibre();
    s << QStringLiteral(
             "INSERT INTO LISTA_ERRORES VALUES (1, 'a', 'b', 'GRAVE', 1), ('x', 'c', 'd', 'GRAVE', 2), "
             "(3, 'e', 'f', 'AVISO', 3)")
      << QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'a', 'a', 1), ('B', 'b', 'b', 'dos'), "
                        "('C', 'c', 'c', 3)");
    Catalogo cat(s);
    GuionDialogosActivo guion;
    EXPECT_FALSE(cat.objGestor->booInicializar());
    // Each table's load fails on its own and reports once.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTexto, QStringLiteral("No coinciden los tipos"));
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Errores"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Cargar Objetos - Campos"));
    // Code 1 alone: the load stops at 'x', before code 3.
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 1);
    // The master orders 'dos' as text after the numbers: A, C are read first, then B.
    EXPECT_EQ(cat.objGestor->colObjetos().Count(), 2);
}

// Each block builds its own catalogue and its own dialog script, so the box counts start from zero
// and no definitions carry over.
TEST(clsGestorErrores, TablasQueFaltan) {
    {
        // No error table: reported, the master is still loaded.
        Catalogo cat({QStringLiteral("CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN)"),
                      QStringLiteral("CREATE TABLE OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS)"),
                      QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'a', 'a', 1)")});
        // Set in lower case to show that the message quotes the normalised name, not the text
        // given here.
        cat.objGestor->strTablaErrores(QStringLiteral("errores"));
        GuionDialogosActivo guion;
        EXPECT_FALSE(cat.objGestor->booInicializar());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto,
                  QStringLiteral("No existe la tabla de errores ERRORES en la base de datos"));
        EXPECT_EQ(cat.objGestor->colObjetos().Count(), 1);
    }
    {
        // No field table: reported once, for the first object; the master's load stops there.
        Catalogo cat(
            {QStringLiteral("CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN)"),
             QStringLiteral("CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN)"),
             QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'a', 'a', 1), ('B', 'b', 'b', 2)")});
        GuionDialogosActivo guion;
        EXPECT_FALSE(cat.objGestor->booInicializar());
        // The error table exists and is empty, so it adds no box. B causes none either, because
        // the load has already stopped at A.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto,
                  QStringLiteral("No existe la tabla de objetos OBJETOS en la base de datos"));
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Campos"));
        // A's fields are read before A is added, so when that fails the object is left out as
        // well.
        EXPECT_EQ(cat.objGestor->colObjetos().Count(), 0);
    }
    {
        // No master: reported; the errors are loaded.
        Catalogo cat({QStringLiteral("CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN)"),
                      QStringLiteral("INSERT INTO LISTA_ERRORES VALUES (1, 'a', 'b', 'GRAVE', 1)")});
        GuionDialogosActivo guion;
        EXPECT_FALSE(cat.objGestor->booInicializar());
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto,
                  QStringLiteral("No existe la tabla maestro MAESTRO_OBJETOS en la base de datos"));
        // The failure of the master does not undo the errors already loaded.
        EXPECT_EQ(cat.objGestor->colErrores().Count(), 1);
    }
    {
        // A query that fails: the reader's description, then the statement.
        Catalogo cat({QStringLiteral("CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, ORDEN)"),
                      QStringLiteral("CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN)"),
                      QStringLiteral("CREATE TABLE OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS)")});
        GuionDialogosActivo guion;
        EXPECT_FALSE(cat.objGestor->booInicializar());
        // The table exists but lacks the TIPO column, so the existence check passes and the query
        // fails. The first box is the reader's, and its wording is not compared. The master is
        // empty and adds no box.
        ASSERT_EQ(guion->cajas.size(), 2u);
        EXPECT_EQ(guion->cajas[1].strTexto,
                  QStringLiteral(
                      "No se ha podido ejecutar la consulta [ SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN "
                      "FROM LISTA_ERRORES ORDER BY ORDEN ] en la base de datos"));
        EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Cargar Errores"));
    }
}

// 'X' and 'x' count as the same field, so the second row is a duplicate. The message quotes the
// name as read, in lower case.
TEST(clsGestorErrores, CampoDuplicadoYObjetoSinCampos) {
    QStringList s = PruebaErrores::EsquemaLibre();
    s << QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'a', 'a', 1), ('B', 'b', 'b', 2)")
      << QStringLiteral(
             "INSERT INTO OBJETOS VALUES ('B', 1, 'X', 'x', 'x', 'STR'), ('B', 2, 'x', 'y', 'y', 'STR')");
    Catalogo cat(s);
    GuionDialogosActivo guion;
    EXPECT_FALSE(cat.objGestor->booInicializar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto,
              QStringLiteral(
                  "El campo x del objeto B ya existe en la tabla de objetos OBJETOS de la base de datos"));
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Cargar Campos"));
    // A, without fields, was loaded with an empty field collection.
    ASSERT_EQ(cat.objGestor->colObjetos().Count(), 1);
    QString strA = QStringLiteral("A");
    EXPECT_EQ(cat.objGestor->objDefObjeto(strA)->colCampos.Count(), 0);
}

// Tries a path with no file and a file that is not a database. The managers are set up by hand
// because Catalogo would create a valid database.
TEST(clsGestorErrores, BaseDeDatosQueNoSePuedeAbrir) {
    QTemporaryDir dir;
    const QString strNoBD = dir.filePath(QStringLiteral("texto.mdb"));
    {
        // The inner block destroys the QFile, which closes it and flushes its contents before the
        // catalogue tries to open the path.
        QFile f(strNoBD);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    for (const QString& strRuta : {dir.filePath(QStringLiteral("falta.mdb")), strNoBD}) {
        auto objGestor = clsGestorErrores::Nuevo();
        objGestor->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        objGestor->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        objGestor->strTablaObjetos(QStringLiteral("OBJETOS"));
        objGestor->strBDL(strRuta);
        GuionDialogosActivo guion;
        EXPECT_FALSE(objGestor->booInicializar());
        // A single box for the whole attempt: once the open fails, no table adds a message of its
        // own.
        ASSERT_EQ(guion->cajas.size(), 1u) << strRuta.toStdString();
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Abrir Base Datos"));
        // The text must say something, but its wording is left open because the two paths fail for
        // different reasons.
        EXPECT_FALSE(guion->cajas[0].strTexto.trimmed().isEmpty());
        EXPECT_EQ(objGestor->colErrores().Count(), 0);
    }
    // An open never creates the file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("falta.mdb"))));
}

// The file was created under its original path. On a file system that distinguishes case, the
// upper-cased path does not match it literally, so the open has to find the file regardless of
// case.
TEST(clsGestorErrores, RutaEnMayusculasLlegaAlFichero) {
    Catalogo cat;
    // The path as the main program may give it, already upper-cased.
    cat.objGestor->strBDL(cat.strRuta.toUpper());
    GuionDialogosActivo guion;
    EXPECT_TRUE(cat.objGestor->booInicializar()) << Textos(guion).join('\n').toStdString();
    EXPECT_EQ(cat.objGestor->colErrores().Count(), 8);
}

TEST(clsGestorErrores, LaBaseDeDatosQuedaCerradaTrasInicializar) {
    Catalogo cat;
    GuionDialogosActivo guion;
    ASSERT_TRUE(cat.objGestor->booInicializar());
    // Nothing of the catalogue holds the file: an exclusive open is granted.
    ZJ05_GESBAS::MotorBD motor;
    // The engine's description of a failed open is received here and printed if the expectation
    // below fails.
    ZJ05_GESBAS::ErrorBD error;
    EXPECT_TRUE(motor.AbrirBaseDatos(cat.strRuta, true, false, error)) << error.strDescripcion.toStdString();
    // A lookup made after the load has ended is answered from the collections in memory, with no
    // need to open the database again.
    EXPECT_TRUE(cat.objGestor->objDefError(1));
}
