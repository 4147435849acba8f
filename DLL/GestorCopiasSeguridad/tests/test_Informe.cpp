// The backup contents report on working databases built from the template's scripts: what it
// shows beside what the sqlite3 tool reads, its sorting, its answers, its languages, its column
// widths, and files that came from outside and are damaged or hostile.
#include "ClsLLamarInforme.h"

#include "ApoyoCopias.h"
#include "ComprobarBaseDatos.h"
#include "Ini.h"
#include "MotorBD.h"
#include "clsCampoConsulta.h"
#include "ctrlGridFlex.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>

using namespace ApoyoCopias;
using Plataforma::Coleccion;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
using ZJ05_GESCS::ClsLLamarInforme;
using ZJ05_GESCS::F_INFORME_CS;

namespace {

// Expected positions go through the grid's own conversion, so they round just as the window does.
// At 15 twips a pixel, 375 twips become 25 pixels.
int Px(int32_t twips) {
    return ZJ05_GESPAN::ctrlGridFlex::lngPixeles(twips);
}

// Three withholders (one without recipients), the submitter and their persons.
const char* const DATOS = R"sql(
INSERT INTO PERSONAS (NIF, NOMBRE) VALUES
  ('11111111H', 'ARRIBA S.A.'), ('22222222J', 'Zubia'), ('33333333P', 'Álava'),
  ('44444444A', 'Presentadora'), ('55555555K', 'Perceptor uno'), ('66666666Q', 'Perceptor dos');
INSERT INTO RETENEDOR (NIF) VALUES ('22222222J'), ('11111111H'), ('33333333P');
INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, TIPO_CONTACTO)
  VALUES ('PRESENTADOR', '44444444A', 'Ana', '944000000', 'T');
INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, IMP_PERC_INT, VAL_PERC_ESP, RETEN_PRACT, ING_CUEN_EFEC) VALUES
  ('11111111H', '55555555K', '0', 1, 1000.5, NULL, 150, NULL),
  ('11111111H', '66666666Q', '0', 2, 234, 0.5, 35.1, NULL),
  ('22222222J', '55555555K', '0', 3, 999.9, NULL, NULL, 0);
)sql";

// Fixture for the report tests. The databases are built once for the suite and not written to
// afterwards; each test copies the working one into its own temporary directory, loads DATOS and
// points informe at it. Dialog boxes go to guion, which records them in cajas and answers the
// questions from a queue, so a test checks the boxes after Mostrar returns.
class Informe : public ::testing::Test {
protected:
    // Building the databases is shared by the suite, so tests must change strBD, the copy, and
    // leave the files in s_dir alone.
    static void SetUpTestSuite() { s_dir = BasesDeDatos(); }
    static void TearDownTestSuite() { s_dir.reset(); }
    static QString Definiciones() { return s_dir->filePath("PAZ83R05.MDB"); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strBD = dir.filePath("_TmpCs/PAZ83W05.MDB");
        ASSERT_TRUE(QDir().mkpath(dir.filePath("_TmpCs")));
        // QFile::copy does not overwrite an existing file, which is why NuevaCopia removes strBD
        // before it copies again.
        ASSERT_TRUE(QFile::copy(s_dir->filePath("PAZ83W05.MDB"), strBD));
        // QFile::copy carries the permissions over as well, so the copy is made writable before
        // the sqlite3 tool inserts the rows.
        QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner);
        Sqlite3(strBD, U(DATOS));
        strCopia = dir.filePath("Copia.QVS");
        QFile f(strCopia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copia");
        f.close();
        informe.strBDL = Definiciones();
        informe.strBDE = strBD;
        informe.strConfiguracion = dir.filePath("PAZ83_2005.INI");
        informe.strRutaCs = strCopia;
        informe.strIdioma = "C";
        // The definitions are taken from the template and not from strBD. A test that alters the
        // views inside strBD therefore leaves these as they were, and one that wants another query
        // has to call Definir.
        informe.colDefiniciones = Consultas(s_dir->filePath("PAZ83W05.MDB"));
    }
    // The program's definition of one of the queries, in place of the template's.
    void Definir(const char* szNombre, const char* szSQL) {
        // The name is compared exactly, and a name that is not in the collection changes nothing
        // and gives no error. The SQL is replaced in place, so this has to run before Mostrar.
        for (auto& v : informe.colDefiniciones)
            if (v.strNombre == U(szNombre)) v.strSQL = U(szSQL);
    }
    // The unpacked backup made again from the template and the rows.
    void NuevaCopia() {
        // Needed between rounds that damage the file or replace its views; without it each case
        // would start from what the previous one left.
        ASSERT_TRUE(QFile::remove(strBD));
        ASSERT_TRUE(QFile::copy(s_dir->filePath("PAZ83W05.MDB"), strBD));
        QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner);
        Sqlite3(strBD, U(DATOS));
    }
    // Call it once per test: the registrations last through several calls of Mostrar, and
    // booAgregarConsultas refuses a name it already has.
    void Registrar() {
        ASSERT_TRUE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
        ASSERT_TRUE(informe.booAgregarConsultas("RESUMEN_PRESENTADOR"));
    }
    // Shows the report, runs the action on it, then cancels it unless the action closed it.
    void Mostrar(const std::function<void(F_INFORME_CS&)>& accion) {
        // The script has to be in scope while the report is shown, since it is what runs the
        // action on the form. The visibility check lets an action close the window itself, with a
        // button, a key or close(), without a second click on Cancel.
        GuionInforme g([&](F_INFORME_CS& f) {
            if (accion) accion(f);
            if (f.isVisible()) Control<QPushButton>(&f, "Cmd", 1)->click();
        });
        informe.MostrarFormularioInforme();
    }
    static QLabel* Lbl(F_INFORME_CS& f, const char* nombre, int i) { return Control<QLabel>(&f, nombre, i); }
    static QTreeView* Lista(F_INFORME_CS& f) { return f.findChild<QTreeView*>("LtCS"); }
    static QStringList Fila(ZJ05_GESCS::clsListView& l, int fila) {
        // Rows and columns of the list count from 1, so the result's index 0 is column 1.
        QStringList r;
        for (int c = 1; c <= l.lngCabeceras(); ++c)
            r << l.strCelda(fila, c);
        return r;
    }
    static QList<QStringList> Filas(const Coleccion& col) {
        // Each element of the collection is itself a row, reached through colValor. Its values are
        // turned into text so that they can be compared directly with what FilasSqlite returns.
        QList<QStringList> r;
        for (const Variante& v : col) {
            QStringList f;
            for (const Variante& x : *v.colValor())
                f << x.strCStr();
            r << f;
        }
        return r;
    }
    // The rows as the sqlite3 tool reads them.
    QList<QStringList> FilasSqlite(const QString& strSQL) const {
        QList<QStringList> r;
        // The tool writes one row per line with '|' between the values. Blank lines are dropped
        // but empty values are kept, so the columns stay in place. A value holding '|' or a line
        // break would be split wrongly; DATOS has none.
        for (const QString& l : Sqlite3(strBD, strSQL + ";\n").split('\n', Qt::SkipEmptyParts))
            r << l.split('|');
        return r;
    }
    // Sections of the header count from 0 while the list's columns count from 1, so Clic(t, 3)
    // sorts what strCelda calls column 4. The click lands in the middle of the section because
    // near an edge it would take hold of the resize handle.
    static void Clic(QTreeView* t, int lngSeccion) {
        QHeaderView* h = t->header();
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(lngSeccion) + h->sectionSize(lngSeccion) / 2, h->height() / 2));
    }
    QStringList TitulosCajas() { return ApoyoBD::Titulos(guion.guion()); }
    // A field of the column of that ORDEN, as the sqlite3 tool reads the definitions database.
    static QString Campo(const char* szCampo, int intOrden) {
        // The value comes back as text without the tool's final line break; a caller that needs a
        // number converts it, as is done with LONGITUD.
        return Sqlite3(Definiciones(), QStringLiteral("SELECT %1 FROM COPIASEGURIDAD_CAMPOS WHERE ORDEN = %2;\n")
                                           .arg(QLatin1StringView(szCampo))
                                           .arg(intOrden))
            .trimmed();
    }

    // Held by pointer so that TearDownTestSuite can delete the directory when the suite ends,
    // instead of leaving it to the destruction of statics.
    static std::unique_ptr<QTemporaryDir> s_dir;
    QTemporaryDir dir;
    QString strBD;
    QString strCopia;
    ClsLLamarInforme informe;
    // A member, so each test begins with no boxes recorded and no answers queued. A test with
    // several rounds has to clear cajas itself.
    Plataforma::GuionDialogosActivo guion;
};

std::unique_ptr<QTemporaryDir> Informe::s_dir;

} // namespace

// The report pairs column n of the query with the definition whose ORDEN is n, so names and order
// must agree. A column added to one side alone would put headings and widths over the wrong data.
TEST_F(Informe, LasColumnasYLaConsultaCoincidenCampoACampo) {
    QStringList campos;
    for (const QString& l :
         Sqlite3(Definiciones(), "SELECT CAMPO FROM COPIASEGURIDAD_CAMPOS ORDER BY ORDEN;\n")
             .split('\n', Qt::SkipEmptyParts))
        campos << l;
    QStringList vista;
    for (const QStringList& f : FilasSqlite("PRAGMA table_info(RESUMEN_DECLARANTES)"))
        vista << f.value(1);
    EXPECT_EQ(vista, campos);
    EXPECT_EQ(campos.size(), 5);
    // Of the submitter's query the report shows NIF and name.
    QStringList presentador;
    for (const QStringList& f : FilasSqlite("PRAGMA table_info(RESUMEN_PRESENTADOR)"))
        presentador << f.value(1);
    // The first two names are enough: further columns in this query would not disturb the report.
    EXPECT_EQ(presentador.mid(0, 2), QStringList({"NIF", "NOMBRE"}));
}

TEST_F(Informe, MuestraLoQueLeeLaHerramientaSqlite3) {
    Registrar();
    Mostrar([&](F_INFORME_CS& f) {
        // The lists are compared whole, so this checks the order of the rows as well as their
        // values.
        EXPECT_EQ(Filas(f.colDeclarantes()), FilasSqlite("SELECT * FROM RESUMEN_DECLARANTES"));
        EXPECT_EQ(f.colDeclarantes().Count(), 3);
        auto& l = f.ListView();
        ASSERT_EQ(l.lngElementos(), 3);
        ASSERT_EQ(l.lngCabeceras(), 5);
        EXPECT_EQ(l.strCabecera(1), "NIF");
        EXPECT_EQ(l.strCabecera(2), Campo("TIT_CAS", 2));
        EXPECT_EQ(l.strCabecera(5), "Retenciones");
        // The kept rows as read; the list's amounts written with the Spanish separators.
        EXPECT_EQ(Fila(l, 1).mid(0, 2), QStringList({"11111111H", "ARRIBA S.A."}));
        // Column 3, the count, is skipped. The amount is 1000.5 + 234 + 0.5 = 1235.00, with the
        // payment in kind included, and the withholding is 150 + 35.1 = 185.10.
        EXPECT_EQ(Fila(l, 1).mid(3), QStringList({"1.235,00", "185,10"}));
        EXPECT_EQ(f.colDeclarantes().Item(1).colValor()->Item(4).strCStr(), "1235.00");
        // The one recipient of 22222222J has 999.9 and a NULL withholding, which is shown as zero
        // and not as a blank.
        EXPECT_EQ(Fila(l, 2).mid(3), QStringList({U("999,90"), U("0,00")}));
        // 33333333P has no recipients and still gets a row, with zero amounts.
        EXPECT_EQ(Fila(l, 3).mid(3), QStringList({U("0,00"), U("0,00")}));
        EXPECT_EQ(l.lngAlineacionColumna(4), 1);
        // The list keeps widths in twips, the unit of LONGITUD, so no conversion by Px is needed
        // here.
        EXPECT_EQ(l.lngAnchoColumna(2), Campo("LONGITUD", 2).toInt());
        EXPECT_EQ(Lbl(f, "LblDato", 0)->text(), strCopia);
        // The expected time is read from the file itself, so the test does not depend on when
        // SetUp wrote it.
        const QDateTime fecha = QFileInfo(strCopia).lastModified();
        EXPECT_EQ(Lbl(f, "LblDato", 1)->text(),
                  fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))); // the fixed rule, not the locale
        EXPECT_EQ(Lbl(f, "LblDato", 2)->text(), "44444444A  Presentadora");
        EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U("Nº Declarantes: 3"));
        EXPECT_EQ(f.windowTitle(), "Informe de la Copia de Seguridad");
        EXPECT_EQ(Control<QGroupBox>(&f, "Fra", 0)->title(), "Contenido de la Copia Seguridad");
        EXPECT_EQ(Lbl(f, "Lbl", 2)->text(), "Resumen de los Declarantes");
        // The view's built-in sorting is off. Clicks on the headings are handled by the report,
        // which compares amounts by value and keeps its collection in step.
        EXPECT_FALSE(Lista(f)->isSortingEnabled());
    });
    EXPECT_TRUE(guion->cajas.empty()) << TitulosCajas().join(',').toStdString();
    EXPECT_FALSE(informe.booAceptar);
    // The window is gone and the unpacked database is as it was.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<F_INFORME_CS*>(w));
    EXPECT_EQ(Sqlite3(strBD, "PRAGMA quick_check;\n").trimmed(), "ok");
}

TEST_F(Informe, SinDeclarantesLaCuentaTerminaEnCeroYConVariosPresentadoresQuedaElUltimo) {
    // PERCEPTOR is emptied first because its rows refer to a withholder through NIF_RET.
    Sqlite3(strBD, "DELETE FROM PERCEPTOR; DELETE FROM RETENEDOR;\n");
    // This definition gives the six persons in order of NIF instead of one submitter. The label
    // has room for one, and the last row, 66666666Q, is what remains in it.
    Definir("RESUMEN_PRESENTADOR",
            "CREATE VIEW RESUMEN_PRESENTADOR AS SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF");
    Registrar();
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U("Nº Declarantes: 0"));
        EXPECT_EQ(f.ListView().lngElementos(), 0);
        EXPECT_EQ(Lbl(f, "LblDato", 2)->text(), "66666666Q  Perceptor dos");
        // A query without rows is not a failure: the file's path is shown and the count reads 0,
        // unlike the blank labels left when the query is missing or cannot be read.
        EXPECT_EQ(Lbl(f, "LblDato", 0)->text(), strCopia);
    });
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Informe, SinConsultaDelPresentadorLaListaSubeYCrece) {
    ASSERT_TRUE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_FALSE(Lbl(f, "Lbl", 3)->isVisible());
        EXPECT_FALSE(Lbl(f, "LblDato", 2)->isVisible());
        // The distance is the difference of two converted positions, which rounds as the layout
        // does. At 15 twips a pixel it is 66 - 47 = 19: the heading moves up to y = 25, the list
        // starts at 25 + 19 = 44 and its height grows from 215 to 234, filling the space of the
        // hidden submitter line.
        const int lngDesplazamiento = Px(990) - Px(705);
        EXPECT_EQ(Lbl(f, "Lbl", 2)->y(), Px(375));
        EXPECT_EQ(Lista(f)->y(), Px(375) + lngDesplazamiento);
        EXPECT_EQ(Lista(f)->height(), Px(3225) + lngDesplazamiento);
        EXPECT_EQ(f.ListView().lngElementos(), 3);
    });
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Informe, SinConsultaDeDeclarantesSuMensajeYNadaMas) {
    ASSERT_TRUE(informe.booAgregarConsultas("RESUMEN_PRESENTADOR"));
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_TRUE(Lbl(f, "LblDato", 0)->text().isEmpty());
        EXPECT_TRUE(Lbl(f, "LblDato", 1)->text().isEmpty());
        // No number follows the colon. A count of 0 would say that the backup was read and has no
        // withholders, which is not known here.
        EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U("Nº Declarantes:"));
        EXPECT_EQ(f.ListView().lngElementos(), 0);
        // The two queries are independent: without the first, the submitter is still read and
        // shown.
        EXPECT_EQ(Lbl(f, "LblDato", 2)->text(), "44444444A  Presentadora");
    });
    // Exactly one box: the missing query is reported once and nothing else fails because of it.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, "Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
    EXPECT_TRUE(guion->cajas[0].strTitulo.isEmpty());
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::Aceptar);
}

TEST_F(Informe, TresClicsOrdenanAscendenteDescendenteAscendente) {
    Registrar();
    Mostrar([&](F_INFORME_CS& f) {
        auto& l = f.ListView();
        QTreeView* t = Lista(f);
        const auto Nombres = [&] {
            QStringList r;
            for (int i = 1; i <= l.lngElementos(); ++i)
                r << l.strCelda(i, 2);
            return r;
        };
        // Names are ordered by character code, not alphabetically: Á has a higher code than Z, so
        // Álava comes after Zubia.
        const QStringList asc = {"ARRIBA S.A.", "Zubia", U("Álava")};
        const QStringList desc = {U("Álava"), "Zubia", "ARRIBA S.A."};
        // The first click on a heading sorts ascending, and each further click on the same one
        // turns the order round.
        Clic(t, 1);
        EXPECT_EQ(Nombres(), asc);
        Clic(t, 1);
        EXPECT_EQ(Nombres(), desc);
        Clic(t, 1);
        EXPECT_EQ(Nombres(), asc);
        // Amounts by value (as texts 1235.00 would come before 999.90), the kept rows as read.
        Clic(t, 3);
        // Ascending by amount: 0.00 for Álava, 999.90 for Zubia, 1235.00 for ARRIBA. The previous
        // click left column 2 ascending, so this also shows that a new heading starts ascending
        // and does not just reverse the last direction.
        EXPECT_EQ(Nombres(), QStringList({U("Álava"), "Zubia", "ARRIBA S.A."}));
        EXPECT_EQ(l.strCelda(3, 4), "1.235,00");
        // The collection is sorted along with the list: the row of 1235.00, which was item 1 when
        // read, is now item 3, so row n of the list and item n still match. Its text keeps the
        // decimal point although the list shows 1.235,00.
        EXPECT_EQ(f.colDeclarantes().Item(3).colValor()->Item(4).strCStr(), "1235.00");
        Clic(t, 3);
        EXPECT_EQ(Nombres(), QStringList({"ARRIBA S.A.", "Zubia", U("Álava")}));
        // Another heading after a descending sort sorts ascending.
        Clic(t, 0);
        EXPECT_EQ(l.strCelda(1, 1), "11111111H");
        EXPECT_EQ(l.strCelda(3, 1), "33333333P");
    });
    EXPECT_TRUE(guion->cajas.empty()) << TitulosCajas().join(',').toStdString();
}

TEST_F(Informe, AlCambiarDeTamanoLaListaCreceYLosBotonesSeMueven) {
    Registrar();
    Mostrar([&](F_INFORME_CS& f) {
        QTreeView* t = Lista(f);
        auto* cmd = Control<QPushButton>(&f, "Cmd", 1);
        QLabel* cuenta = Lbl(f, "Lbl", 4);
        // The starting geometries have to be copied before the resize, since everything expected
        // is relative to them.
        const QRect lista = t->geometry();
        const QRect boton = cmd->geometry();
        const QRect etiqueta = cuenta->geometry();
        f.resize(f.width() + 150, f.height() + 90);
        // The layout may follow the resize a little later, so the test polls for up to 200 waits
        // of 5 ms, about a second. If the list does not reach its width the loop just ends and the
        // checks below report it.
        for (int i = 0; i < 200 && t->width() != lista.width() + 150; ++i)
            QTest::qWait(5);
        EXPECT_EQ(t->geometry(), lista.adjusted(0, 0, 150, 90));
        EXPECT_EQ(cmd->geometry(), boton.translated(150, 90));
        // The count stays at the left edge and only goes down with the bottom of the list, while
        // the button follows the corner in both directions.
        EXPECT_EQ(cuenta->geometry(), etiqueta.translated(0, 90));
    });
    EXPECT_TRUE(guion->cajas.empty()) << TitulosCajas().join(',').toStdString();
}

TEST_F(Informe, AceptarPreguntaYCancelarOCerrarDanFalso) {
    Registrar();
    struct Caso {
        const char* nombre;
        int intBoton; // -1: the close box
        RespuestaDialogo respuesta;
        bool booAceptar;
    };
    // The order matters, as informe is reused: an accepted round is followed by a refused one and
    // the last round accepts again. A result left over from the round before would therefore be
    // noticed in both directions.
    const Caso casos[] = {
        {"aceptar si", 0, RespuestaDialogo::Si, true},
        {"aceptar no", 0, RespuestaDialogo::No, false},
        {"cancelar", 1, RespuestaDialogo::Si, false},
        {"cierre", -1, RespuestaDialogo::Si, false},
        {"aceptar si de nuevo", 0, RespuestaDialogo::Si, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion->cajas.clear();
        // An answer is queued just for the rounds that ask. In the others the respuesta of the
        // case is not used, and a question would show up as a box in cajas.
        if (c.intBoton == 0) guion->EncolarRespuesta(c.respuesta);
        Mostrar([&](F_INFORME_CS& f) {
            if (c.intBoton < 0)
                f.close();
            else
                Control<QPushButton>(&f, "Cmd", c.intBoton)->click();
            // The form still exists at this point, inside the action, so its flag can be read
            // after it has closed.
            EXPECT_FALSE(f.BooActivo);
        });
        EXPECT_EQ(informe.booAceptar, c.booAceptar);
        // An answer still waiting would mean that the question was not asked.
        EXPECT_EQ(guion->RespuestasPendientes(), 0u);
        if (c.intBoton == 0) {
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_EQ(guion->cajas[0].strTitulo, "Informe de la Copia de Seguridad");
            EXPECT_EQ(
                guion->cajas[0].strTexto,
                U("Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en "
                  "este momento, siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"));
            EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
            EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        } else {
            EXPECT_TRUE(guion->cajas.empty());
        }
    }
}

TEST_F(Informe, IdiomasDeLaVentanaYDeLasCabeceras) {
    Registrar();
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* cuenta;
        const char* cabecera;
    };
    // An empty or unknown language does not behave the same everywhere: the window's texts fall
    // back to Spanish, but the headings of the columns are the Basque ones, as Spanish headings
    // are given for C alone.
    const Caso casos[] = {
        {"C", "Informe de la Copia de Seguridad", "Nº Declarantes: 3", "Nombre"},
        {"E", "Segurtasun-kopiaren txostena", "Aitortzaileen kop.: 3", nullptr},
        {"", "Informe de la Copia de Seguridad", "Nº Declarantes: 3", nullptr},
        {"X", "Informe de la Copia de Seguridad", "Nº Declarantes: 3", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        informe.strIdioma = c.idioma;
        // The click on Accept below asks its question and needs an answer. No is enough, since
        // just the language of the question matters here.
        guion->EncolarRespuesta(RespuestaDialogo::No);
        Mostrar([&](F_INFORME_CS& f) {
            EXPECT_EQ(f.windowTitle(), U(c.titulo));
            EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U(c.cuenta));
            // nullptr: the Basque heading, as the definitions database holds it.
            EXPECT_EQ(f.ListView().strCabecera(2), c.cabecera ? U(c.cabecera) : Campo("TIT_EUS", 2));
            Control<QPushButton>(&f, "Cmd", 0)->click();
        });
        ASSERT_FALSE(guion->cajas.empty());
        // The boxes are not cleared between rounds, so the last one belongs to this language.
        EXPECT_EQ(guion->cajas.back().strTitulo, U(c.titulo));
        // Both sides are true or false: the Basque text must appear for E and must be absent for
        // the other three.
        EXPECT_EQ(guion->cajas.back().strTexto.startsWith(U("Segurtasun kopia berreskuratzen")),
                  QByteArray(c.idioma) == "E");
    }
}

TEST_F(Informe, TitulosEnBlancoGuardanLosTextosYLosDemasLosSustituyen) {
    Registrar();
    // A title of blanks counts as no title, like an empty one, so the window's own text stays.
    informe.strTituloListaElementos = "   ";
    informe.strTituloNumElementos = "";
    Mostrar([&](F_INFORME_CS& f) { EXPECT_EQ(Lbl(f, "Lbl", 2)->text(), "Resumen de los Declarantes"); });
    informe.strTituloListaElementos = "Contenido de la copia de seguridad";
    informe.strTituloNumElementos = U("Número de elementos:");
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_EQ(Lbl(f, "Lbl", 2)->text(), "Contenido de la copia de seguridad");
        // The given title replaces the label's text and the count is added after it, with a space
        // between.
        EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U("Número de elementos: 3"));
    });
}

TEST_F(Informe, UnaConsultaRepetidaEnCualquierCasoSeRechaza) {
    EXPECT_TRUE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
    EXPECT_FALSE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
    // Names are compared without regard to case, as SQLite does with the names of tables and
    // views, so this is the same query again.
    EXPECT_FALSE(informe.booAgregarConsultas("resumen_Declarantes"));
    EXPECT_TRUE(informe.booAgregarConsultas("RESUMEN_PRESENTADOR"));
    // One box for each refusal; the two accepted names give none.
    ASSERT_EQ(guion->cajas.size(), 2u);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, "Agregar Consultas");
}

TEST_F(Informe, LosAnchosSeGuardanAlCerrarYSeRecuperanAlAbrir) {
    Registrar();
    // With no action the report is just opened and cancelled, which is enough for the widths to be
    // written: cancelling saves them too.
    Mostrar(nullptr);
    const QString strIni = informe.strConfiguracion;
    QString v;
    ASSERT_TRUE(Plataforma::booLeerIni(strIni, "LtCS - Configuracion", "Columnas", v));
    EXPECT_EQ(v, "5");
    // The sections of the file count columns from 1, so Columna2 is section 1 of the header.
    ASSERT_TRUE(Plataforma::booLeerIni(strIni, "LtCS - Columna2", "Ancho", v));
    EXPECT_EQ(v, Campo("LONGITUD", 2));
    // A width that differs from the definition shows that the stored value wins over LONGITUD on
    // opening.
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, "LtCS - Columna2", "Ancho", "3000"));
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_EQ(f.ListView().lngAnchoColumna(2), 3000);
        EXPECT_EQ(Lista(f)->header()->sectionSize(1), Px(3000));
        // The user widens the first column.
        Lista(f)->header()->resizeSection(0, 120);
    });
    ASSERT_TRUE(Plataforma::booLeerIni(strIni, "LtCS - Columna1", "Ancho", v));
    // The file holds twips: 120 pixels at 15 twips each are 1800.
    EXPECT_EQ(v, "1800");
    ASSERT_TRUE(Plataforma::booLeerIni(strIni, "LtCS - Columna2", "Ancho", v));
    // The untouched column comes back as it was: 3000 twips are 200 pixels and again 3000 twips,
    // so repeated opening and closing does not make it drift.
    EXPECT_EQ(v, "3000");
}

TEST_F(Informe, SinBaseDeDefinicionesLasEtiquetasSeLlenanYLaListaNoTieneColumnas) {
    Registrar();
    informe.strBDL = dir.filePath("NO_ESTA.MDB");
    // Basque is chosen on purpose: with Spanish, the check on the count label below could not tell
    // a text that was not loaded from one that was.
    informe.strIdioma = "E";
    Mostrar([&](F_INFORME_CS& f) {
        EXPECT_EQ(f.ListView().lngCabeceras(), 0);
        EXPECT_EQ(f.ListView().lngElementos(), 0);
        // The rows come from the backup and are read even without definitions; it is the list that
        // cannot show them, having no columns.
        EXPECT_EQ(f.colDeclarantes().Count(), 3);
        EXPECT_EQ(Lbl(f, "LblDato", 0)->text(), strCopia);
        EXPECT_EQ(Lbl(f, "LblDato", 2)->text(), "44444444A  Presentadora");
        // The string table's texts are not loaded: the window keeps its own.
        EXPECT_EQ(Lbl(f, "Lbl", 4)->text(), U("Nº Declarantes: 3"));
    });
    EXPECT_EQ(TitulosCajas(), QStringList({"Inicializar"}));
    EXPECT_FALSE(informe.booAceptar);
}

namespace {

// Damages the root page of a table: its page type becomes one no page has.
void DañarPagina(const QString& strBD, const char* szTabla) {
    // The table's first page is looked up because its number depends on how the file was built.
    // Nothing may have the file open when this writes to it behind SQLite's back.
    const int lngPagina =
        Sqlite3(strBD, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1';\n").arg(szTabla))
            .trimmed()
            .toInt();
    const int lngTamaño = Sqlite3(strBD, "PRAGMA page_size;\n").trimmed().toInt();
    // A table that is not found gives 0, and page 1 also holds the header of the file, whose loss
    // would be a different kind of damage. A failed ASSERT leaves this function but not the test
    // that called it.
    ASSERT_GT(lngPagina, 1);
    QFile f(strBD);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages count from 1, so page n starts at (n - 1) * page size: page 5 of 4096 bytes starts at
    // 16384. The cast comes before the product so that it is computed in 64 bits.
    ASSERT_TRUE(f.seek(static_cast<qint64>(lngPagina - 1) * lngTamaño));
    f.write(QByteArray(16, '\x7f'));
    f.close();
}

} // namespace

TEST_F(Informe, FicherosHostilesNoDanFilasNiCambianNada) {
    // Each case spoils a fresh copy with preparar and names the box expected to explain it. The
    // three fail at different points: while reading rows, while preparing the query, and because
    // the file is not a database at all.
    struct Caso {
        const char* nombre;
        std::function<void(const QString&)> preparar;
        const char* titulo; // the box that says why
        const char* texto;  // part of its text
    };
    const std::vector<Caso> casos = {
        {"una pagina dañada",
         [](const QString& bd) {
             DañarPagina(bd, "PERSONAS");
             // Confirms that the damage took effect; otherwise the case could pass or fail for
             // another reason.
             EXPECT_NE(Sqlite3(bd, "PRAGMA quick_check;\n", false).trimmed(), "ok");
         },
         "Load", "dañado"},
        {"falta una tabla",
         [](const QString& bd) { Sqlite3(bd, "PRAGMA foreign_keys=OFF;\nDROP TABLE PERCEPTOR;\n"); },
         "booBAS_CargarColeccion", "PERCEPTOR"},
        {"no es una base de datos",
         [](const QString& bd) {
             QFile f(bd);
             // Truncate removes the old content, so no part of the database, its header included,
             // is left under the new bytes.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
         },
         "Load", "base de datos"},
    };
    Registrar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevaCopia();
        c.preparar(strBD);
        // Taken after the damage, because what must stay the same is the damaged file, byte for
        // byte: the report may not repair it or write to it.
        const QByteArray huella = Huella(strBD);
        guion->cajas.clear();
        Mostrar([&](F_INFORME_CS& f) {
            EXPECT_EQ(f.colDeclarantes().Count(), 0);
            EXPECT_EQ(f.ListView().lngElementos(), 0);
            // With a failed read the file's path is not shown either, so the window does not look
            // like a valid report with no rows.
            EXPECT_TRUE(Lbl(f, "LblDato", 0)->text().isEmpty());
            guion->EncolarRespuesta(RespuestaDialogo::Si);
            Control<QPushButton>(&f, "Cmd", 0)->click();
        });
        // The user's answer still comes back.
        EXPECT_TRUE(informe.booAceptar);
        EXPECT_EQ(Huella(strBD), huella);
        bool booVisto = false;
        // Other boxes may appear as well; one with the right title and text is enough.
        for (const auto& caja : guion->cajas)
            if (caja.strTitulo == U(c.titulo) && caja.strTexto.contains(U(c.texto))) booVisto = true;
        EXPECT_TRUE(booVisto) << TitulosCajas().join(',').toStdString();
    }
}

// The backup's own stored queries are never run: the report reads the program's definitions over
// the backup's tables, whatever the backup defines under those names.
TEST_F(Informe, LasConsultasDeLaCopiaNoSeEjecutan) {
    // Here guion is the SQL script that changes the copy, not the fixture's script of dialogs.
    struct Caso {
        const char* nombre;
        const char* guion;
    };
    const Caso casos[] = {
        {"una función que no es inocua",
         "DROP VIEW RESUMEN_DECLARANTES;\n"
         "CREATE VIEW RESUMEN_DECLARANTES AS SELECT NIF, fts5_source_id() AS NOMBRE, 0 AS A, '0' AS B, "
         "'0' AS C FROM RETENEDOR;\n"},
        {"consultas que no terminan nunca",
         "DROP VIEW RESUMEN_DECLARANTES; DROP VIEW RESUMEN_PRESENTADOR;\n"
         "CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
         "SELECT x AS NIF, x AS NOMBRE, x AS A, x AS B, x AS C FROM c;\n"
         "CREATE VIEW RESUMEN_PRESENTADOR AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
         "SELECT x AS NIF, x AS NOMBRE FROM c ORDER BY x DESC;\n"},
    };
    Registrar();
    // Read before the first case replaces the views. Afterwards the tool would run the copy's own
    // view, which gives other rows or does not end.
    const QList<QStringList> esperadas = FilasSqlite("SELECT * FROM RESUMEN_DECLARANTES");
    ASSERT_EQ(esperadas.size(), 3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevaCopia();
        Sqlite3(strBD, U(c.guion));
        const QByteArray huella = Huella(strBD);
        guion->cajas.clear();
        Mostrar([&](F_INFORME_CS& f) {
            // Since the tables are not touched, the program's definition has to give the same
            // three rows as before.
            EXPECT_EQ(Filas(f.colDeclarantes()), esperadas);
            EXPECT_EQ(Lbl(f, "LblDato", 2)->text(), "44444444A  Presentadora");
        });
        // Had one of the endless views been run, the read would have been stopped by the time
        // limit and this flag would be set.
        EXPECT_FALSE(informe.booTiempoAgotado);
        EXPECT_TRUE(guion->cajas.empty()) << TitulosCajas().join(',').toStdString();
        EXPECT_EQ(Huella(strBD), huella);
    }
}

// A read that would never end is stopped by the time limit: the box says so, the caller is told.
TEST_F(Informe, UnaLecturaSinFinLaDetieneElLimiteDeTiempo) {
    // The count over an endless sequence does not produce even its first row. The limit therefore
    // has to interrupt SQLite while it is working; a check made between rows would not be reached.
    Definir(
        "RESUMEN_DECLARANTES",
        "CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
        "SELECT count(*) AS NIF, 1 AS NOMBRE, 1 AS A, 1 AS B, 1 AS C FROM c");
    // Short, so that the test ends soon; it has to be set before the report is shown.
    informe.lngLimiteMs = 300;
    Registrar();
    Mostrar([&](F_INFORME_CS& f) { EXPECT_EQ(f.colDeclarantes().Count(), 0); });
    EXPECT_TRUE(informe.booTiempoAgotado);
    bool booVisto = false;
    // Both parts are looked for in the same box, so that the message names the file whose reading
    // was stopped.
    for (const auto& caja : guion->cajas)
        booVisto |= caja.strTexto.contains(U("tiempo de espera")) && caja.strTexto.contains(strBD);
    EXPECT_TRUE(booVisto) << TitulosCajas().join(',').toStdString();
    EXPECT_FALSE(informe.booAceptar);
}

TEST_F(Informe, ComprobarBaseDatosPorTipos) {
    struct Caso {
        int16_t intTipo;
        const char* nombre;
        bool booExiste;
    };
    // Type 1 looks among tables and type 2 among queries, without regard to case. A name of the
    // other kind does not count, and types 0 and 3 find nothing. All of these are plain answers of
    // no, without a box.
    const Caso casos[] = {
        {1, "RETENEDOR", true},           {1, "retenedor", true},           {1, "RESUMEN_DECLARANTES", false},
        {2, "RESUMEN_DECLARANTES", true}, {2, "resumen_presentador", true}, {2, "RETENEDOR", false},
        {2, "NO_EXISTE", false},          {3, "RETENEDOR", false},          {0, "RESUMEN_DECLARANTES", false},
    };
    const QByteArray huella = Huella(strBD);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intTipo) + " " + c.nombre);
        EXPECT_EQ(ZJ05_GESCS::booComprobarBaseDatos(strBD, c.intTipo, U(c.nombre)), c.booExiste);
    }
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(Huella(strBD), huella);

    // Exclusive: refused while another connection has it open; free again afterwards.
    ZJ05_GESBAS::ErrorBD error;
    // The connection has to stay alive in otra during the next check. reset() closes it, and the
    // same question then gets a yes.
    auto otra = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, false, true, error);
    ASSERT_TRUE(otra);
    EXPECT_FALSE(ZJ05_GESCS::booComprobarBaseDatos(strBD, 2, "RESUMEN_DECLARANTES"));
    otra.reset();
    EXPECT_TRUE(ZJ05_GESCS::booComprobarBaseDatos(strBD, 2, "RESUMEN_DECLARANTES"));
    // Opening the file again here shows that booComprobarBaseDatos has let go of it after
    // answering.
    EXPECT_TRUE(ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, true, false, error))
        << error.strDescripcion.toStdString();

    // A missing file and a damaged one.
    EXPECT_FALSE(ZJ05_GESCS::booComprobarBaseDatos(dir.filePath("NO_ESTA.MDB"), 1, "RETENEDOR"));
    // Left to the end because strBD is of no use to any check after this.
    DañarPagina(strBD, "RETENEDOR");
    EXPECT_FALSE(ZJ05_GESCS::booComprobarBaseDatos(strBD, 1, "RETENEDOR"));
    // One box for each failure: in use, missing and damaged, in that order, so cajas[0] is the one
    // about the file in use. This is how a failure is told from a plain no, since both return
    // false.
    ASSERT_EQ(guion->cajas.size(), 3u);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, "Comprobar Base de Datos");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("en uso")) << guion->cajas[0].strTexto.toStdString();
}

TEST(clsCampoConsulta, CargaValorSQLYAlineacion) {
    Plataforma::GuionDialogosActivo guion;
    Coleccion fila;
    // The values carry spaces, lower case and a decimal comma on purpose, to show what loading
    // tidies up and what it keeps. booAgregar takes the value first and the key second.
    for (auto [k, v] : std::vector<std::pair<const char*, const char*>>{{"CAMPO", " nif "},
                                                                        {"TIPO", " str"},
                                                                        {"LONGITUD", "1234,5"},
                                                                        {"ALINEACION", "d"},
                                                                        {"DES_CAS", " Des "},
                                                                        {"DES_EUS", "Deseus"},
                                                                        {"TIT_CAS", "Tit "},
                                                                        {"TIT_EUS", "Titeus"},
                                                                        {"VISIBLE", " s "}})
        fila.booAgregar(Variante(U(v)), U(k));
    ZJ05_GESCS::clsCampoConsulta c;
    // The language is given before loading, because it decides which of the two titles ends up in
    // strTitulo.
    c.strIdioma = "C";
    ASSERT_TRUE(c.booCargar(fila));
    // Name and type are trimmed and put in capitals, while the description and the title below
    // keep their spaces.
    EXPECT_EQ(c.strNombre, "NIF");
    EXPECT_EQ(c.strTipo, "STR");
    // The comma is read as the decimal separator and the fraction is dropped: 1234,5 gives 1234.
    EXPECT_EQ(c.lngLongitud, 1234);
    EXPECT_EQ(c.lngColAlignment(), 1);
    EXPECT_EQ(c.strDescripcion, " Des ");
    EXPECT_EQ(c.strTitulo, "Tit ");
    EXPECT_TRUE(c.booVisible);
    // With nothing selected the value is NULL, not an empty text in quotes.
    EXPECT_EQ(c.strValorSQL(), "NULL");
    c.strValorSeleccion = " O'Neil ";
    // For a text the spaces around it are removed, the inner quote is doubled and the whole is put
    // in quotes, ready to go into a statement.
    EXPECT_EQ(c.strValorSQL(), "'O''Neil'");
    c.strTipo = "LNG";
    // A type other than text gets no quotes and no doubling, so the trimmed value goes into the
    // statement as it stands.
    EXPECT_EQ(c.strValorSQL(), "O'Neil");
    c.lngLongitud = 6;
    // The text is filled with spaces on the left up to lngLongitud: 6 - 2 = 4 of them before ab.
    EXPECT_EQ(c.strValorFormateado("ab"), "    ab");
    EXPECT_TRUE(guion->cajas.empty());

    // A missing field is shown; the others still load.
    fila.booQuitar("TIPO");
    ZJ05_GESCS::clsCampoConsulta e;
    e.strIdioma = "E";
    // False says that something was missing, not that nothing was loaded: the fields that are
    // there have their values.
    EXPECT_FALSE(e.booCargar(fila));
    EXPECT_EQ(e.strNombre, "NIF");
    EXPECT_EQ(e.strTitulo, "Titeus");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Valores de Campo");
}

// The report by keyboard alone: Tab reaches the list and both buttons, Escape cancels without a
// question, Enter asks the question of Accept, and a button with the focus takes Enter itself.
TEST_F(Informe, ConElTecladoSolo) {
    Registrar();
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
        int intEnfoque; // the button with the focus, or -1: the list
        RespuestaDialogo respuesta;
        bool booPregunta;
        bool booAceptar;
    };
    // Both Enter keys are tried, the main one and the keypad's, and the focus is varied: Return on
    // button 1 cancels without a question, whereas the same key on the list acts as Accept.
    const Caso casos[] = {
        {"C", Qt::Key_Escape, -1, RespuestaDialogo::Si, false, false},
        {"E", Qt::Key_Escape, 0, RespuestaDialogo::Si, false, false},
        {"C", Qt::Key_Return, -1, RespuestaDialogo::Si, true, true},
        {"E", Qt::Key_Enter, -1, RespuestaDialogo::No, true, false},
        {"E", Qt::Key_Return, 1, RespuestaDialogo::Si, false, false},
        {"C", Qt::Key_Return, 0, RespuestaDialogo::Si, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.tecla) + " " + std::to_string(c.intEnfoque));
        informe.strIdioma = c.idioma;
        guion->cajas.clear();
        if (c.booPregunta) guion->EncolarRespuesta(c.respuesta);
        Mostrar([&](F_INFORME_CS& f) {
            QApplication::setActiveWindow(&f);
            // Without an active window there is no focus widget, and the key presses below would
            // have no target. If this fails, the ASSERT leaves the action and Mostrar cancels the
            // window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            QStringList cadena;
            // The widget that has the focus at the start is not assumed. Three Tabs must visit
            // three different widgets, so the names are sorted and compared as a set, which proves
            // that the round includes them all.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The buttons share the name Cmd and differ in their Index property. The list has
                // no index, which leaves just its name.
                cadena << QApplication::focusWidget()->objectName() +
                              QApplication::focusWidget()->property("Index").toString();
            }
            cadena.sort();
            EXPECT_EQ(cadena, (QStringList{"Cmd0", "Cmd1", "LtCS"}));
            QWidget* w = c.intEnfoque < 0 ? static_cast<QWidget*>(Lista(f))
                                          : Control<QPushButton>(&f, "Cmd", c.intEnfoque);
            w->setFocus();
            QTest::keyClick(w, c.tecla);
            // In every case the key closes the window, also when the question is answered No.
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(informe.booAceptar, c.booAceptar);
        EXPECT_EQ(guion->RespuestasPendientes(), 0u);
        EXPECT_EQ(guion->cajas.size(), c.booPregunta ? 1u : 0u);
    }
}

// The shipped columns hold their headings whole, in either language, and fit in the list.
TEST_F(Informe, LasCabecerasSeLeenEnterasEnCadaIdioma) {
    Registrar();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        informe.strIdioma = idioma;
        Mostrar([&](F_INFORME_CS& f) {
            QHeaderView* h = Lista(f)->header();
            // With no columns the loops below would have nothing to check and the test would pass
            // without meaning anything.
            ASSERT_GT(h->count(), 0);
            int lngTotal = 0;
            for (int c = 0; c < h->count(); ++c) {
                const QString strTitulo = h->model()->headerData(c, Qt::Horizontal).toString();
                // The style leaves a margin on each side of a heading, so the text needs its own
                // width plus two margins.
                const int lngTexto = h->fontMetrics().horizontalAdvance(strTitulo) +
                                     2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                EXPECT_GE(h->sectionSize(c), lngTexto) << strTitulo.toStdString();
                lngTotal += h->sectionSize(c);
            }
            // The viewport is measured, not the list, because the frame takes up part of the
            // list's width. A larger total would bring a horizontal scroll bar.
            EXPECT_LE(lngTotal, Lista(f)->viewport()->width());
            // A NIF, a count and an amount of tens of millions are seen whole; a name may be cut.
            const QFontMetrics fm = Lista(f)->fontMetrics();
            // A cell keeps the focus margin and one pixel more on each side of its text, which
            // makes two margins plus 2.
            const int lngMargen = 2 * Lista(f)->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
            // Sections count from 0, so the one left out, section 1, is the name.
            for (const auto& [c, szTexto] : {std::pair{0, "11111111H"}, std::pair{2, "1.234,00"},
                                             std::pair{3, "12.345.678,90"}, std::pair{4, "12.345.678,90"}})
                EXPECT_GE(h->sectionSize(c), fm.horizontalAdvance(QLatin1StringView(szTexto)) + lngMargen)
                    << szTexto;
        });
    }
}
