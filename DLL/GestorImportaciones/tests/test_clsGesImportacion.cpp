// The import manager on definitions databases made by sqlite3: its entities (order, columns,
// languages, associations, the failures that stop the load), its formats and lists, its settings,
// the question asked through the open wizard, the wait for the wizard and its release window, and
// the system's own definitions.
#include "../../GestorPresentaciones/tests/ApoyoPresentaciones.h"
#include "ApoyoImportacion.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "DefinicionesSistema.h"
#include "F_AVANCE.h"
#include "F_IMPORTAR.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesImportacion.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace ApoyoImp;
using Plataforma::Coleccion;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
using ZJ05_GESIMPORTACION::clsEntidad;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using ZJ05_GESIMPORTACION::F_IMPORTAR;

namespace {

// Entities, formats and lists all report a repeated name with this same text, each after its own
// prefix.
const QString CLAVE_REPETIDA = U("Esta clave ya está asociada a un elemento de esta colección.");

// Turns a collection into a list of texts that can be compared in order. An element that holds an
// entity gives its strNombre; other elements give their own text, so the same helper serves for
// entities and for their phrases.
QStringList Nombres(const Coleccion& col) {
    QStringList r;
    for (const Variante& v : col) {
        if (const auto e = v.objComo<clsEntidad>())
            r << e->strNombre;
        else
            r << v.strCStr();
    }
    return r;
}

class GesImportacion : public ::testing::Test {
protected:
    // A definitions database with the test texts and an entity table of those rows and columns.
    QString Definiciones(const QList<Entidad>& filas, const QStringList& columnas = {}) {
        // The counter gives each database its own name (R1.MDB, R2.MDB and so on), so a test that
        // builds several in a loop does not meet the tables of the one before.
        return strCrearBD(dir, QStringLiteral("R%1.MDB").arg(++intBases),
                          strTablaMensajes() + strTablaEntidades(filas, columnas));
    }
    // Looks an entity up by its key and gives null when there is none, so a test can assert on the
    // result before using it. The name may be written in another case than the stored one.
    std::shared_ptr<clsEntidad> Ent(clsGesImportacion& ges, const char* nombre) {
        const Variante* p = ges.colEntidades()->pItem(U(nombre));
        return p ? p->objComo<clsEntidad>() : nullptr;
    }
    QString Formatos() { return QStringLiteral(ZJ_TEST_DATA "/FORMATOS.TXT"); }

    QTemporaryDir dir;
    // Records the message boxes instead of leaving them to a user. Cajas() returns those seen so
    // far and empties the record, so each check covers only what happened since the previous one.
    Plataforma::GuionDialogosActivo dialogos;
    int intBases = 0;
};

} // namespace

TEST_F(GesImportacion, EntidadesEnElOrdenDeLaTablaConSusColumnasEnCadaIdioma) {
    // The rows are inserted out of order (2, 1, 3), with blanks and lower case in the names, so
    // the expected result shows both the sorting and the cleaning: " perceptor " becomes
    // "PERCEPTOR" and comes second.
    const QString bd = Definiciones({{U(" perceptor "), 2, U(" retenedor"), U(" 2 "), {}, {}},
                                     {U("RETENEDOR"), 1, U("RETENEDOR"), U("1"), {}, {}},
                                     {U("OTRO"), 3, U("OTRO"), U("x"), {}, U("-")}});
    // Only a capital "E" chooses the Basque columns; "e" and an empty language read the Spanish
    // ones, although the entity keeps the language exactly as it was given.
    struct Caso {
        const char* idioma;
        const char* sufijo;
    } const casos[] = {{"C", "ca"}, {"E", "eu"}, {"e", "ca"}, {"", "ca"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        clsGesImportacion ges;
        ges.strIdioma(U(c.idioma));
        ges.strModelo(U("Z83"));
        ASSERT_TRUE(ges.booInicializar(bd));
        EXPECT_EQ(Nombres(*ges.colEntidades()), (QStringList{U("RETENEDOR"), U("PERCEPTOR"), U("OTRO")}));
        const auto per = Ent(ges, "perceptor");
        ASSERT_TRUE(per);
        const QString s = U(c.sufijo);
        EXPECT_EQ(per->strIdioma, U(c.idioma));
        // The language decides the middle word: "C" expects "des ca perceptor" and "E" expects
        // "des eu perceptor". The description keeps its lower case, unlike the entity's name.
        EXPECT_EQ(per->strDescricion, U("des ") + s + U(" perceptor"));
        EXPECT_EQ(per->strDescripcionPlural, U("des_plural ") + s + U(" perceptor"));
        EXPECT_EQ(per->strListaMensaje, U("lista_msg ") + s + U(" perceptor"));
        EXPECT_EQ(per->strMensajeRechazo, U("rechazo ") + s + U(" perceptor"));
        // The parent is cleaned like the name, from " retenedor" to "RETENEDOR", and the record
        // type loses its blanks, from " 2 " to "2".
        EXPECT_EQ(per->strPadre, U("RETENEDOR"));
        EXPECT_EQ(per->strTipoRegistro, U("2"));
        EXPECT_EQ(per->strListaCodigo, U("LISTA_CODIGO"));
        EXPECT_EQ(per->strListaCampo, U("LISTA_CAMPO"));
        EXPECT_EQ(Nombres(per->colFrases),
                  (QStringList{U("frase1 ") + s + U(" perceptor"), U("frase2 ") + s + U(" perceptor"),
                               U("frase3 ") + s + U(" perceptor"), U("frase4 ") + s + U(" perceptor")}));
        // The first phrase decides whether existence is checked: PERCEPTOR has a text there, while
        // OTRO has "-", which turns the check off.
        EXPECT_TRUE(per->booComprobarExistencia());
        EXPECT_FALSE(Ent(ges, "OTRO")->booComprobarExistencia()) << "first phrase '-'";
        EXPECT_TRUE(per->colEntidadesAsociadas.booVacia());
        EXPECT_EQ(ges.objArbolErrores()->strModelo(), U("Z83"));

        // Positions count from 1, so 0 is free to mean that there is no such entity. The search
        // ignores outer blanks and case, and an empty name also gives 0.
        EXPECT_EQ(ges.lngNumeroEntidad(U(" retenedor ")), 1);
        EXPECT_EQ(ges.lngNumeroEntidad(U("Perceptor")), 2);
        EXPECT_EQ(ges.lngNumeroEntidad(U("NADIE")), 0);
        EXPECT_EQ(ges.lngNumeroEntidad(QString()), 0);
        EXPECT_EQ(ges.Entidad(3)->strNombre, U("OTRO"));
        // A position past the last of the three entities gives null, not a failure.
        EXPECT_FALSE(ges.Entidad(4));
    }
    // The managers of the four cases have been released by now, so this also covers any box shown
    // while they were going away.
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());
}

TEST_F(GesImportacion, UnaEntidadRepetidaDetieneLaCargaYConservaLasAnteriores) {
    // The third row, " a ", becomes "A" once cleaned and meets the first. The load stops there: A
    // and B stay, and C, which is valid, is never reached.
    const QString bd = Definiciones({{U("A"), 1, U("A"), U("1"), {}, {}},
                                     {U("B"), 2, U("A"), U("2"), {}, {}},
                                     {U(" a "), 3, U("A"), U("3"), {}, {}},
                                     {U("C"), 4, U("A"), U("4"), {}, {}}});
    clsGesImportacion ges;
    EXPECT_FALSE(ges.booInicializar(bd));
    // Two boxes, from the cause to its context: first the repeated key, then the entity that was
    // being loaded, by its cleaned name.
    EXPECT_EQ(Cajas(dialogos.guion()),
              (QStringList{U("Cargar Entidades: ") + CLAVE_REPETIDA, U(": Error al cargar la entidad 'A'")}));
    EXPECT_EQ(Nombres(*ges.colEntidades()), (QStringList{U("A"), U("B")}));

    // A second load of the same object finds its names taken.
    EXPECT_FALSE(ges.booInicializar(bd));
    // Loading does not empty the collection first, so the very first row already clashes. The two
    // boxes appear again and the entities of the first load stay as they were.
    EXPECT_EQ(Cajas(dialogos.guion()).size(), 2);
    EXPECT_EQ(Nombres(*ges.colEntidades()), (QStringList{U("A"), U("B")}));
}

TEST_F(GesImportacion, ColumnasQueFaltan) {
    // Each case takes one column out of the table. ENTIDAD_ASOCIADA can be missing; a column of
    // one language is needed only when loading in that language, so without FRASE3_CAS the load
    // works in "E" and fails in "C"; TIPO_REGISTRO and PADRE belong to no language and stop the
    // load.
    struct Caso {
        const char* falta;
        const char* idioma;
        bool booCarga;
    } const casos[] = {
        {"ENTIDAD_ASOCIADA", "C", true}, {"FRASE3_CAS", "E", true},     {"FRASE3_CAS", "C", false},
        {"RECHAZO_EUS", "E", false},     {"TIPO_REGISTRO", "C", false}, {"PADRE", "E", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.falta) + " " + c.idioma);
        QStringList columnas = ColumnasEntidades();
        columnas.removeAll(U(c.falta));
        const QString bd = Definiciones({{U("R"), 1, U("R"), U("1"), {}, {}}}, columnas);
        clsGesImportacion ges;
        ges.strIdioma(U(c.idioma));
        EXPECT_EQ(ges.booInicializar(bd), c.booCarga);
        const QStringList cajas = Cajas(dialogos.guion());
        if (c.booCarga) {
            EXPECT_TRUE(cajas.isEmpty()) << cajas.join(U(" | ")).toStdString();
            EXPECT_EQ(Nombres(*ges.colEntidades()), QStringList{U("R")});
            continue;
        }
        // The first box must name the missing column, for whoever has to mend the table, and
        // another one names the entity. The exact number is left open.
        ASSERT_GE(cajas.size(), 2);
        EXPECT_TRUE(cajas[0].startsWith(U("Cargar Entidad: "))) << cajas[0].toStdString();
        EXPECT_TRUE(cajas[0].contains(U(c.falta))) << cajas[0].toStdString();
        EXPECT_TRUE(cajas.contains(U(": Error al cargar la entidad 'R'")));
        // The entity joins the collection only once it has been read whole, so the failed row
        // leaves nothing behind.
        EXPECT_TRUE(ges.colEntidades()->booVacia());
    }
}

TEST_F(GesImportacion, EntidadesAsociadasYSusDependientes) {
    {
        // The fifth value is the list of associated names, separated by commas. " A , B " shows
        // that blanks are dropped, and "b," that case does not matter and that a comma at the end
        // adds no entity.
        const QString bd = Definiciones({{U("A"), 1, U("A"), U("1"), {}, {}},
                                         {U("B"), 2, U("B"), U("2"), {}, {}},
                                         {U("X"), 3, U("X"), U("3"), U(" A , B "), {}},
                                         {U("Y"), 4, U("Y"), U("4"), U("b,"), {}}});
        clsGesImportacion ges;
        ASSERT_TRUE(ges.booInicializar(bd));
        EXPECT_EQ(Nombres(Ent(ges, "X")->colEntidadesAsociadas), (QStringList{U("A"), U("B")}));
        EXPECT_TRUE(Ent(ges, "X")->booEsEntidadAsociada(U("b")));
        EXPECT_FALSE(Ent(ges, "X")->booEsEntidadAsociada(U("Y")));
        // Dependents are the same links seen from the other end: X names A and B, Y names B, so A
        // has X as its dependent and B has X and then Y. X, named by no one, has none.
        EXPECT_EQ(Nombres(Ent(ges, "A")->colEntidadesDependientes), QStringList{U("X")});
        EXPECT_EQ(Nombres(Ent(ges, "B")->colEntidadesDependientes), (QStringList{U("X"), U("Y")}));
        EXPECT_TRUE(Ent(ges, "X")->colEntidadesDependientes.booVacia());
        EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());
    }
    // An associated name that is no entity: told, and the others still linked.
    const QString bd =
        Definiciones({{U("A"), 1, U("A"), U("1"), {}, {}}, {U("X"), 2, U("X"), U("2"), U(" A , Z "), {}}});
    // Unlike a repeated name, an unknown association does not cut the load short: the result is
    // false and Z is reported, but both entities stay and A still gets X as its dependent.
    clsGesImportacion ges;
    EXPECT_FALSE(ges.booInicializar(bd));
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList{U("Cargar Entidades: La entidad 'Z', asociada a 'X', no está definida.")});
    EXPECT_EQ(Nombres(Ent(ges, "A")->colEntidadesDependientes), QStringList{U("X")});
    EXPECT_EQ(Nombres(*ges.colEntidades()), (QStringList{U("A"), U("X")}));
}

TEST_F(GesImportacion, SinEntidadesNoSeInicializaYDiceElMotivo) {
    // An empty table, a table that is not there, a database that is not there.
    {
        // Each case has its own block so that the manager is released at the closing brace, and
        // the check after the block sees the boxes of that release too.
        clsGesImportacion ges;
        ges.strIdioma(U("E"));
        EXPECT_FALSE(ges.booInicializar(Definiciones({})));
        // The messages were loaded before the entities, so the reason already comes in the
        // manager's language, here Basque.
        EXPECT_EQ(Cajas(dialogos.guion()), QStringList{U("Cargar Entidades: Entitaterik ez")});
    }
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty()) << "the release window finds its texts";
    {
        clsGesImportacion ges;
        // This database has the messages but no entity table. The failed query shows its own box
        // first, and the empty result then gives the same reason as a table without rows.
        EXPECT_FALSE(ges.booInicializar(strCrearBD(dir, U("SIN.MDB"), strTablaMensajes())));
        const QStringList cajas = Cajas(dialogos.guion());
        ASSERT_EQ(cajas.size(), 2);
        EXPECT_TRUE(cajas[0].startsWith(U("booBAS_CargarColeccion: "))) << cajas[0].toStdString();
        EXPECT_EQ(cajas[1], U("Cargar Entidades: Sin entidades"));
    }
    {
        // Without a database the start fails before the entities are tried, so there is one box
        // and not a second one about missing entities.
        clsGesImportacion ges;
        EXPECT_FALSE(ges.booInicializar(dir.filePath(U("NO_ESTA.MDB"))));
        const QStringList cajas = Cajas(dialogos.guion());
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_TRUE(cajas[0].startsWith(U("Inicializar: "))) << cajas[0].toStdString();
        EXPECT_TRUE(ges.colEntidades()->booVacia());
    }
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty())
        << "a manager without texts is released without more boxes";
    EXPECT_FALSE(QFile::exists(dir.filePath(U("NO_ESTA.MDB")))) << "a missing database is not created";
}

TEST_F(GesImportacion, FormatosRegistrados) {
    clsGesImportacion ges;
    const QString strAviso = U("nota");
    // The blanks and lower case of " ogz2004 " are there to show that a format's name is cleaned
    // like an entity's, while file, description and note are kept as given.
    ASSERT_TRUE(ges.booAgregarFormato(U(" ogz2004 "), Formatos(), U("Ejercicio 2004"), true, strAviso));
    ASSERT_EQ(ges.colFormatosImportacion()->Count(), 1);
    const auto f = ges.Formato(1);
    EXPECT_EQ(f->strNombre, U("OGZ2004"));
    EXPECT_EQ(f->strFichero, Formatos());
    EXPECT_EQ(f->strDescripcion, U("Ejercicio 2004"));
    EXPECT_TRUE(f->booEditable);
    EXPECT_EQ(f->strNotaAviso, U("nota"));
    // Shows that the format file was really loaded and not only noted: its engine answers "2" for
    // a record that begins with that digit.
    EXPECT_EQ(f->objVozIdoheros->strFormato(U("2123456789")), U("2"));
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());

    // The same name again: two boxes and false; the first stays.
    EXPECT_FALSE(ges.booAgregarFormato(U("OGZ2004"), Formatos(), U("Otra"), false));
    // The second box identifies the rejected format by description, cleaned name and file, which
    // tells it from the one already registered under that name.
    EXPECT_EQ(Cajas(dialogos.guion()),
              (QStringList{U("Agregar Formato: ") + CLAVE_REPETIDA,
                           U(": Error al agregar el formato 'Otra' - OGZ2004.->") + Formatos()}));
    EXPECT_EQ(ges.colFormatosImportacion()->Count(), 1);
    EXPECT_EQ(ges.Formato(1)->strDescripcion, U("Ejercicio 2004"));

    // A file that does not load registers nothing and says so.
    EXPECT_FALSE(ges.booAgregarFormato(U("OTRO"), dir.filePath(U("NO_ESTA.TXT")), U("Otro"), false));
    // The format is added only after its file has loaded, so the failure leaves the count at 1.
    EXPECT_EQ(ges.colFormatosImportacion()->Count(), 1);
    for (const QString& c : Cajas(dialogos.guion()))
        EXPECT_FALSE(c.contains(U("Error al agregar"))) << "only the record format engine's own message";
}

TEST_F(GesImportacion, ListasConNombre) {
    clsGesImportacion ges;
    auto lista = Coleccion::Nueva();
    lista->booAgregar(Variante(U("uno")));
    ASSERT_TRUE(ges.booAgregarListaCOL(lista, U(" lst_uno ")));
    // Compares pointers, not contents: the manager shares the caller's collection, so a later
    // change by the caller is seen through the manager. The name was cleaned from " lst_uno " to
    // "LST_UNO".
    EXPECT_EQ(ges.colListas()->Item(U("LST_UNO")).colValor(), lista) << "kept, not copied";
    EXPECT_FALSE(ges.booAgregarListaCOL(Coleccion::Nueva(), U("Lst_Uno")));
    // The name is compared without regard to case, but the box shows it as the caller wrote it,
    // 'Lst_Uno'.
    EXPECT_EQ(Cajas(dialogos.guion()), (QStringList{U("Agregar Lista COL: ") + CLAVE_REPETIDA,
                                                    U(": Error al agregar la lista 'Lst_Uno'")}));

    // The rows are inserted against the order of the query, and one NOMBRE is NULL, to check the
    // order and the reading of nulls.
    const QString bd = strCrearBD(dir, U("W.MDB"),
                                  U("CREATE TABLE T (NIF TEXT, NOMBRE TEXT);"
                                    "INSERT INTO T VALUES ('12345678Z', 'UNO'), ('11111111H', NULL);"));
    ASSERT_TRUE(ges.booAgregarListaSQL(U("SELECT * FROM T ORDER BY NIF"), bd, U("LST_RETENEDORES")));
    // A list made from a query is a collection of rows, and each row is a collection whose items
    // are found by column name.
    const auto filas = ges.colListas()->Item(U("lst_retenedores")).colValor();
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->Count(), 2);
    // The query's ORDER BY puts 11111111H first although it was inserted second. Its NULL name
    // reads as an empty text.
    EXPECT_EQ(filas->Item(1).colValor()->Item(U("NIF")).strCStr(), U("11111111H"));
    EXPECT_EQ(filas->Item(1).colValor()->Item(U("NOMBRE")).strCStr(), QString());
    EXPECT_EQ(filas->Item(2).colValor()->Item(U("NOMBRE")).strCStr(), U("UNO"));
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());

    // Rows that cannot be read are no list; nor is a database that is not there.
    EXPECT_FALSE(ges.booAgregarListaSQL(U("SELECT * FROM NADA"), bd, U("LST_NADA")));
    EXPECT_FALSE(ges.booAgregarListaSQL(U("SELECT * FROM T"), dir.filePath(U("NO.MDB")), U("LST_NO")));
    const QStringList cajas = Cajas(dialogos.guion());
    // One box for each failure, from different places: the missing table is reported by the
    // routine that reads the rows, the missing database by the method that opens it.
    ASSERT_EQ(cajas.size(), 2);
    EXPECT_TRUE(cajas[0].startsWith(U("booBAS_CargarColeccion: ")));
    EXPECT_TRUE(cajas[1].startsWith(U("Agregar Lista SQL: ")));
    // Still LST_UNO and LST_RETENEDORES: neither failure left an empty list under its name.
    EXPECT_EQ(ges.colListas()->Count(), 2);
    // The database was let go: another program may take it exclusively.
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    EXPECT_TRUE(motor.AbrirBaseDatos(bd, true, false, error)) << error.strDescripcion.toStdString();
}

TEST_F(GesImportacion, ParametrosDeSuFicheroIni) {
    clsGesImportacion ges;
    // Until a path is set, the settings are those of a file in the program's folder. The test sets
    // a path in its temporary folder before writing, so that file is not touched.
    EXPECT_EQ(ges.StrFicheroINI(), Plataforma::strCarpetaPrograma() + U("/Gestor Importaciones.INI"));
    ges.StrFicheroINI(dir.filePath(U("PAZ83_2005.INI")));
    EXPECT_EQ(ges.strParametroIni(U("Fichero")), QString()) << "no file";
    ges.strParametroIni(U("Fichero"), U("/datos/año 2004.txt"));
    ges.strParametroIni(U("Juego Caracteres"), U("1"));
    // Keys are found without regard to case: what was written as "Fichero" is read as "FICHERO". A
    // key that is not in the file gives an empty text and no box.
    EXPECT_EQ(ges.strParametroIni(U("FICHERO")), U("/datos/año 2004.txt"));
    EXPECT_EQ(ges.strParametroIni(U("Formato Importacion")), QString());
    // Reads the raw bytes and decodes them as ANSI, so the test checks the file itself and not
    // only what the manager reads back: the ñ in the ANSI code page, lines ended in CR LF, and the
    // keys in the order they were written.
    const QString strIni = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(ges.StrFicheroINI()));
    EXPECT_TRUE(strIni.contains(U("[Importacion]\r\nFichero=/datos/año 2004.txt\r\nJuego Caracteres=1\r\n")))
        << strIni.toStdString();
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());
}

TEST_F(GesImportacion, LaVentanaSeEsperaYPreguntaMientrasEstaAbierta) {
    const QString bd = Definiciones({{U("A"), 1, U("A"), U("1"), {}, {}}});
    clsGesImportacion ges;
    ges.strIdioma(U("E"));
    ASSERT_TRUE(ges.booInicializar(bd));
    // The answer 0 is neither yes nor no: without an open wizard the question is not asked, and a
    // caller must not take 0 for a refusal by the user.
    EXPECT_EQ(ges.PreguntaSiNo(U("¿Antes?")), 0);
    EXPECT_TRUE(dialogos->cajas.empty()) << "no box without the wizard";

    QList<int32_t> respuestas;
    F_IMPORTAR* frmVisto = nullptr;
    // MostrarVentana() does not return until the wizard closes, so what happens meanwhile has to
    // be prepared before the call. This function runs once the window has opened.
    ApoyoPre::AlAbrirse abierta(U("F_IMPORTAR"), [&](QWidget& w) {
        frmVisto = ges.frmImportar();
        EXPECT_EQ(frmVisto, &w);
        EXPECT_EQ(frmVisto->strIdioma, U("E"));
        EXPECT_EQ(frmVisto->objGesImportacion, &ges);
        // The answers are queued before the questions and used in order: the first question gets
        // yes, the second no.
        dialogos->EncolarRespuesta(RespuestaDialogo::Si);
        dialogos->EncolarRespuesta(RespuestaDialogo::No);
        respuestas << ges.PreguntaSiNo(U("¿Sí?")) << ges.PreguntaSiNo(U("¿No?"));
        // Without this the wizard would stay open and MostrarVentana() would not return.
        w.close();
    });
    ges.MostrarVentana();
    EXPECT_TRUE(abierta.booHecho());
    // Yes comes back as 6 and no as 7, the numbers Windows uses for those two buttons.
    EXPECT_EQ(respuestas, (QList<int32_t>{6, 7}));
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    for (const auto& c : dialogos->cajas) {
        EXPECT_EQ(c.strTitulo, U("Inportatu")) << "the wizard's caption";
        EXPECT_EQ(c.icono, Plataforma::IconoDialogo::Pregunta);
        EXPECT_EQ(c.botones, Plataforma::BotonesDialogo::SiNo);
    }
    dialogos->cajas.clear();
    // The manager forgets the wizard once it closes, so a question asked now gets 0 again, as
    // before it was opened.
    EXPECT_EQ(ges.frmImportar(), nullptr);
    EXPECT_EQ(ges.PreguntaSiNo(U("¿Después?")), 0);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_EQ(ApoyoPre::VentanaVisible(U("F_IMPORTAR")), nullptr);
}

TEST_F(GesImportacion, AlLiberarseMuestraSuVentanaConSusTextosYSeLlevaSusObjetos) {
    const QString bd = Definiciones({{U("A"), 1, U("A"), U("1"), {}, {}}});
    // Held by pointer so that the test decides the moment of the release and can look at what
    // remains after it.
    auto ges = std::make_unique<clsGesImportacion>();
    ASSERT_TRUE(ges->booInicializar(bd));
    ASSERT_TRUE(ges->booAgregarFormato(U("F"), Formatos(), U("F"), false));
    // An application that does nothing. The test only needs an object for the manager to hold, to
    // see whether it is let go.
    struct App : ZJ05_GESIMPORTACION::iAppImportacion {
        void CargarFormato(QString&) override {}
        bool booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) override { return false; }
        bool booValidar(Coleccion&, const QString&, clsGesImportacion&, QString&, QString&, bool&, bool&,
                        Coleccion&) override {
            return true;
        }
        void AntesDeImportar(F_IMPORTAR&) override {}
        bool booImportar(Coleccion&, const QString&, Coleccion&, QString&, bool&, bool&, bool,
                         Coleccion&) override {
            return true;
        }
    };
    auto app = std::make_shared<App>();
    ges->objAppImportacion(app);
    // Weak pointers watch the two objects without keeping them alive, so expired() tells whether
    // the manager held the last reference.
    const std::weak_ptr<Coleccion> entidades = ges->colEntidades();
    const std::weak_ptr<ZJ05_GESPRE::clsArbolErrores> arbol = ges->objArbolErrores();
    QStringList visto;
    // Read while the release runs, from its own event processing.
    QTimer vigia;
    // An interval of 0 fires whenever the event loop has nothing else to do, so the window is
    // caught even if it is shown only briefly.
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<ZJ05_GESPRE::F_AVANCE*>(ApoyoPre::VentanaVisible(U("F_AVANCE")));
        // The timer may fire before the window is visible; it then simply tries again on the next
        // turn.
        if (w == nullptr) return;
        visto << w->lblTitulo().text() << w->cmdCancelar().text()
              << (w->cmdCancelar().isEnabled() ? U("activo") : U("inactivo"));
        // One reading is enough. Without stopping, each further turn would add three more texts
        // and the comparison below would fail.
        vigia.stop();
    });
    vigia.start();
    // The destructor runs whole inside this call. It processes events while its window is shown,
    // and that is what lets the timer look at it.
    ges.reset();
    // Does nothing if the timer already stopped itself; it matters when the window was never seen,
    // as the timer would otherwise still be running.
    vigia.stop();
    // The cancel button carries its text but is disabled: a release cannot be interrupted.
    EXPECT_EQ(visto, (QStringList{U("Descargando"), U("Cancelar"), U("inactivo")}));
    EXPECT_EQ(ApoyoPre::VentanaVisible(U("F_AVANCE")), nullptr);
    EXPECT_TRUE(entidades.expired());
    EXPECT_TRUE(arbol.expired());
    // The one reference left is the test's own, so the manager gave back the application it had
    // been handed.
    EXPECT_EQ(app.use_count(), 1);
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Runs against the definitions that the system itself uses, not test rows, so a change to their
// tables or to the format file that breaks the two entities shows here.
TEST_F(GesImportacion, LasDefinicionesDelSistema) {
    const QString bd = dir.filePath(U("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(bd);
    // Stops here if the database could not be built, as a fatal failure in the helper does not by
    // itself end the test.
    ASSERT_FALSE(HasFatalFailure());
    const QString strFormatos = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsGesImportacion ges;
        ges.strIdioma(U(idioma));
        ASSERT_TRUE(ges.booInicializar(bd));
        ASSERT_TRUE(ges.booAgregarFormato(U("OGZ2004"), strFormatos, U("2004"), false));
        EXPECT_EQ(Nombres(*ges.colEntidades()), (QStringList{U("RETENEDOR"), U("PERCEPTOR")}));
        const auto ret = Ent(ges, "RETENEDOR");
        const auto per = Ent(ges, "PERCEPTOR");
        EXPECT_EQ(ret->strPadre, U("RETENEDOR"));
        EXPECT_EQ(per->strPadre, U("RETENEDOR"));
        // Only the withholder is checked for existence in these definitions; the recipient is not.
        EXPECT_TRUE(ret->booComprobarExistencia());
        EXPECT_FALSE(per->booComprobarExistencia());
        ASSERT_EQ(ret->colFrases.Count(), 4);
        for (const Variante& v : ret->colFrases)
            EXPECT_FALSE(v.strCStr().trimmed().isEmpty());
        // Each entity's records are of a format of the annual summary's data file.
        const auto proc = ges.Formato(1)->objVozIdoheros;
        // Ties two sources that are maintained apart: the record type in the entity table must be
        // one that the format file describes, or pFormato() gives null.
        for (const auto& e : {ret, per}) {
            EXPECT_NE(proc->pFormato(e->strTipoRegistro), nullptr) << e->strTipoRegistro.toStdString();
            EXPECT_FALSE(e->strMensajeRechazo.isEmpty());
            EXPECT_FALSE(e->strDescripcionPlural.isEmpty());
        }
        EXPECT_EQ(ret->strTipoRegistro, U("1"));
        EXPECT_EQ(per->strTipoRegistro, U("2"));
        // The texts of the release window and of the field editor, in this language.
        for (const char* codigo : {"M_CANCELAR", "M_DESCARGA", "M_CAPTION", "M_SIN_ENTIDADES", "M_REGISTRO",
                                   "M_CAMPO", "M_POSICION_INICIAL", "M_AVISO_POSICION", "M_LONGITUD",
                                   "M_LONGITUD_MAXIMA", "M_AVISO_LONGITUD", "M_ACEPTAR"})
            EXPECT_FALSE(ges.objGestorMensajes()->strMensaje(U(codigo)).isEmpty()) << codigo;
    }
    // The two languages differ where the texts are words.
    EXPECT_NE(Sqlite3(bd, U("SELECT FRASE1_CAS FROM IMPORTACION_ENTIDADES WHERE ENTIDAD = 'RETENEDOR';")),
              Sqlite3(bd, U("SELECT FRASE1_EUS FROM IMPORTACION_ENTIDADES WHERE ENTIDAD = 'RETENEDOR';")));
    // Counts the messages whose text is the same in both languages and expects none, so a text
    // copied into the other column without translating it is found. trimmed() drops the line end
    // that sqlite3 prints.
    EXPECT_EQ(Sqlite3(bd, U("SELECT COUNT(*) FROM IMPORTACION_MENSAJES WHERE DES_CAS = DES_EUS;")).trimmed(),
              U("0"));
    // Covers both turns of the loop, including the release of each manager.
    EXPECT_TRUE(Cajas(dialogos.guion()).isEmpty());
}
