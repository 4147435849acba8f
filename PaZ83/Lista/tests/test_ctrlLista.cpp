/*
 * The tests drive the list control inside a small host window, over databases made with the
 * sqlite3 tool, and look at its grid, scroll bar, selection and layout. The host sets the
 * databases and options, ConfigurarLista then builds the columns from the definition rows, and
 * CargarDatos opens the query and shows the first page. From there keys, clicks, the scroll bar
 * and Posicionar move one shared state: the window of records on show, the selected record and its
 * two neighbours. Counters of statements check the cost of those moves, and message boxes are
 * recorded so that errors can be read. Sizes are in twips.
 */
#include "ctrlLista.h"

#include "ApoyoLista.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "Recursos.h"
#include "ctrlGridFlex.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ApoyoLista;
using namespace Qt::Literals::StringLiterals;
using PAZ83::ctrlLista;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Columns of the tests' list over view V of the test table (see ApoyoLista.h): 6400 twips.
const char* szDEF_PRUEBA = R"(
INSERT INTO DefGListas VALUES
  ('PRUEBA_ITEM', 1, 'I', 9, 1200, 'NIF', 'STR', 'V', 'X', 'NIF', 'IFZ'),
  ('PRUEBA_ITEM', 2, '', 20, 1900, 'NOMBRE', 'STR', 'V', '', 'Nombre', 'Izena'),
  ('PRUEBA_ITEM', 3, '', 0, 1200, 'IMPORTE', 'IMP', 'V', '', 'Importe', 'Zenbatekoa'),
  ('PRUEBA_ITEM', 4, '', 0, 800, 'PORC', 'PR2', 'V', '', 'Porcentaje', 'Ehunekoa'),
  ('PRUEBA_ITEM', 5, '', 0, 1000, 'FECHA', 'FE', 'V', '', 'Fecha', 'Data'),
  ('PRUEBA_ITEM', 6, '', 0, 0, 'COD', 'LNG', 'V', 'x', 'Código', 'Kodea'),
  ('PRUEBA_ITEM', 7, 'C', 1, 300, 'MARCA', 'STR', 'V', '', 'M', 'M');
)";

// MARCA is a constant blank in the view, so a mark seen in that column of the grid was put there
// by a handler.
const char* szVISTA = "CREATE VIEW V AS SELECT NIF, COD, NOMBRE, IMPORTE, PORC, FECHA, ' ' AS MARCA FROM T;";

// A host window as the list windows are: the list and command buttons "Cmd" with their index.
class Anfitrion {
public:
    // The buttons share one object name and differ by their Index property, which is how the list
    // finds them. The window owns the buttons and the list; the pointers kept here are for access
    // only.
    Anfitrion() {
        ventana = std::make_unique<QWidget>();
        ventana->resize(700, 500);
        for (int i = 0; i <= 3; ++i) {
            auto* b = new QPushButton(ventana.get());
            b->setObjectName(u"Cmd"_s);
            b->setProperty("Index", i);
            cmd.push_back(b);
        }
        lista = new ctrlLista(ventana.get());
        lista->setObjectName(u"grdRetenedores"_s);
        lista->EstablecerTamaño(6750, 4770);
        // Sets the inner size of the list as a stored form would. With rows of 225 twips, a height
        // of 3670 gives 16 visible rows, heading included, from which the page sizes in these
        // tests follow.
        Coleccion bolsa;
        bolsa.booAgregar(Variante(int32_t{6435}), u"WidthLista"_s);
        bolsa.booAgregar(Variante(int32_t{3670}), u"HeightLista"_s);
        lista->LeerPropiedades(bolsa);
    }

    // The calling order of the list windows.
    void Configurar(std::shared_ptr<ZJ05_GESBAS::BaseDatos> r, std::shared_ptr<ZJ05_GESBAS::BaseDatos> w,
                    const QString& strLista, const QString& strIdioma = u"C"_s, bool booVisibleSel = false) {
        lista->setFicheroINI(dirIni.filePath(u"PAZ83_2005.INI"_s));
        lista->setObjFormulario(ventana.get());
        lista->setIdioma(strIdioma);
        // Button 0 is left out on purpose of the test: it must stay enabled when an empty list
        // disables the other three.
        for (int16_t i : {1, 2, 3})
            lista->AddControlDependiente(u"Cmd"_s, i);
        lista->setBDRead(std::move(r));
        lista->setBDWrite(std::move(w));
        lista->setRows(18);
        lista->setVisibleNReg(true);
        lista->setVisibleSel(booVisibleSel);
        // Must come last: it reads the definitions through the database set above and takes the
        // captions in the language in force at this moment.
        lista->ConfigurarLista(strLista);
    }

    // Declared before the window, so the list is destroyed while the directory of its INI file
    // still exists.
    QTemporaryDir dirIni;
    std::unique_ptr<QWidget> ventana;
    std::vector<QPushButton*> cmd;
    ctrlLista* lista = nullptr;
};

// Eight digits with leading zeros and an X, the form of NIF in the test table: 5 gives 00000005X.
QString Nif(int32_t n) {
    return u"%1X"_s.arg(n, 8, 10, QChar(u'0'));
}

// Record numbers shown, first and last data row.
std::pair<int32_t, int32_t> Ventana(const ctrlLista& l) {
    // Column 0 holds the record number as text, so the window is read from what the grid shows and
    // not from the control's counters.
    return {l.TextMatrix(l.FirstRow(), 0).toInt(), l.TextMatrix(l.LastRow(), 0).toInt()};
}

// A missing element gives a marker of its own, so it cannot be taken for a field whose value is
// empty.
QString Seleccionado(const ctrlLista& l, const char* campo = "NIF") {
    const auto c = l.colElementoSeleccionado();
    return c ? c->Item(QString::fromLatin1(campo)).strCStr() : u"<unset>"_s;
}

// Builds the argument of Posicionar: a selection collection as the control prepares it, with the
// given fields then filled in. A key field that is not given stays missing, and Posicionar reports
// it.
std::shared_ptr<Coleccion> Posicion(const ctrlLista& l,
                                    std::initializer_list<std::pair<const char*, QString>> valores) {
    auto sel = Coleccion::Nueva();
    l.InicializarColeccionSeleccion(*sel);
    for (const auto& [k, v] : valores)
        ctrlLista::ModificarCampoElementoSel(*sel, QString::fromLatin1(k), v);
    return sel;
}

// Keeps the definitions in one database and the data in another, as the control takes them. Crear
// only builds and opens both; Cargar also configures the host and loads, so a test can step in
// between the two.
class Lista : public ::testing::Test {
protected:
    // A working database with n rows in T and the view V; definitions with the tests' lists.
    void Crear(int n, const QString& strMasDefiniciones = {}) {
        ASSERT_TRUE(dir.isValid());
        rutaW = dir.filePath(u"PAZ83W05.MDB"_s);
        rutaR = dir.filePath(u"PAZ83R05.MDB"_s);
        strSqlite3(rutaW, strTablaPrueba(n) + QString::fromLatin1(szVISTA));
        strSqlite3(rutaR,
                   QString::fromLatin1(szDEFGLISTAS) + QString::fromUtf8(szDEF_PRUEBA) + strMasDefiniciones);
        r = Abrir(rutaR, true);
        w = Abrir(rutaW);
    }
    void Cargar(const QString& strLista = u"PRUEBA_ITEM"_s, bool booVisibleSel = false) {
        host.Configurar(r, w, strLista, u"C"_s, booVisibleSel);
        host.lista->CargarDatos();
    }
    ctrlLista& l() { return *host.lista; }
    void Tecla(Qt::Key k) { QTest::keyClick(&l().grdLista(), k); }
    int32_t Sentencias() { return l().Consulta().lngSentencias(); }

    // Declared before the host and so destroyed after it: message boxes are still being recorded
    // while the control goes away.
    Plataforma::GuionDialogosActivo dialogos;
    QTemporaryDir dir;
    QString rutaW, rutaR;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> r, w;
    Anfitrion host;
};

// ---------------------------------------------------------------------------------------------
// Columns

TEST_F(Lista, ConfiguraColumnasAnchosAlineacionesYCabeceras) {
    // Seven definition rows give eight columns, because column 0 is added for the record number
    // with width 0.
    Crear(3);
    host.Configurar(r, w, u"PRUEBA_ITEM"_s);
    ASSERT_TRUE(dialogos->cajas.empty());
    auto& g = l().grdLista();
    EXPECT_EQ(l().strNombreLista(), u"PRUEBA_ITEM"_s);
    EXPECT_EQ(g.Cols(), 8);
    const int32_t anchos[] = {0, 1200, 1900, 1200, 800, 1000, 0, 300};
    // A letter in the definition decides the alignment, as with NIF and MARCA. Without one the
    // type does: 1 for text, 7 for amounts, 4 for dates. The percentage and the hidden columns
    // keep 9.
    const int16_t alineaciones[] = {9, 1, 1, 7, 9, 4, 9, 4};
    const char* cabeceras[] = {"", "NIF", "Nombre", "Importe", "Porcentaje", "Fecha", "Código", "M"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(g.ColWidth(c), anchos[c]) << c;
        EXPECT_EQ(l().grdSelec().ColWidth(c), anchos[c]) << c;
        EXPECT_EQ(g.ColAlignment(c), alineaciones[c]) << c;
        EXPECT_EQ(g.TextMatrix(0, c), QString::fromUtf8(cabeceras[c])) << c;
    }
    EXPECT_TRUE(g.isColumnHidden(6)) << "width 0 hides the column";
    // 1200 + 1900 + 1200 + 800 + 1000 + 0 + 300.
    EXPECT_EQ(l().lngAnchoTotal(), 6400);
    ASSERT_TRUE(l().colClaves());
    ASSERT_EQ(l().colClaves()->Count(), 2);
    EXPECT_EQ(l().colClaves()->Item(1).strValor(), u"NIF"_s);
    EXPECT_EQ(l().colClaves()->Item(2).strValor(), u"COD"_s) << "a small x marks a key too";
    const auto def = l().Definicion();
    ASSERT_TRUE(def);
    // The definition is keyed by field name without regard to case, and the index found is the
    // column's place in the grid.
    auto fecha = def->Item(u"fecha"_s).objComo<PAZ83::clsControlLista>();
    ASSERT_TRUE(fecha);
    EXPECT_EQ(fecha->intIndex, 5);
    EXPECT_EQ(fecha->strTabla, u"V"_s);
    EXPECT_EQ(def->Item(u"NOMBRE"_s).objComo<PAZ83::clsControlLista>()->intMaxLong, 20);

    l().CargarDatos();
    // Fields come in column order, each with its table in front, and a table shared by several
    // columns is named once after from.
    EXPECT_EQ(l().strSQLSelect(), u"Select V.NIF,V.NOMBRE,V.IMPORTE,V.PORC,V.FECHA,V.COD,V.MARCA from V"_s);
}

TEST_F(Lista, IdiomaDeCabecerasYDelContador) {
    // The label of the counter follows the language at once, whereas the captions are taken on
    // configuring and stay until the next ConfigurarLista.
    Crear(3);
    host.Configurar(r, w, u"PRUEBA_ITEM"_s, u"eus"_s);
    EXPECT_EQ(l().strSufijoIdioma(), u"EUS"_s);
    EXPECT_EQ(l().intDesplazamientoIdioma(), 100);
    EXPECT_EQ(l().grdLista().TextMatrix(0, 2), u"Izena"_s);
    EXPECT_EQ(l().lblNReg(0).text(), u"Erregistro kop.:"_s);
    l().setIdioma(u"EU"_s);
    EXPECT_EQ(l().strSufijoIdioma(), u"EUS"_s) << "an unknown language leaves the one in force";
    l().setIdioma(u"c"_s);
    EXPECT_EQ(l().lblNReg(0).text(), U("Núm. Registros:"));
    EXPECT_EQ(l().grdLista().TextMatrix(0, 2), u"Izena"_s) << "captions of a configured list stay";
    l().setStrNumRegistros(u"Declarantes:"_s);
    const QRect rc0 = l().rcTwips(&l().lblNReg(0)), rc1 = l().rcTwips(&l().lblNReg(1));
    // The number is placed 50 twips after the end of its label, so a new text has to move it. The
    // end is worked out as left plus width, since QRect::right() is one less.
    EXPECT_EQ(rc1.left(), rc0.left() + rc0.width() + 50);
}

TEST_F(Lista, BordesDeLaDefinicion) {
    // Each row carries one odd value: a small letter as alignment, a null length, a negative
    // width, incomplete or small type codes and a blank field name. None of them may stop the
    // configuration.
    Crear(3, uR"(
INSERT INTO DefGListas VALUES
  ('BORDES_ITEM', 1, 'i', -5, 1000, 'NIF', 'STR', 'V', '', 'a', 'a'),
  ('BORDES_ITEM', 2, 'd', NULL, 1000, 'NOMBRE', 'STR', 'V', '', 'b', 'b'),
  ('BORDES_ITEM', 3, '', 0, -1, 'IMPORTE', 'IMP', 'V', '', 'c', 'c'),
  ('BORDES_ITEM', 4, '', 0, 700, 'PORC', 'PR', 'V', '', 'd', 'd'),
  ('BORDES_ITEM', 5, '', 0, 700, 'FECHA', 'str', 'V', '', 'e', 'e'),
  ('BORDES_ITEM', 6, '', 0, 700, '  ', 'STR', 'V', '', 'f', 'f');
)"_s);
    host.Configurar(r, w, u"BORDES_ITEM"_s);
    ASSERT_TRUE(dialogos->cajas.empty());
    auto& g = l().grdLista();
    // A letter that is not recognised gives 4, while a blank one would have given 1 for this text
    // column.
    EXPECT_EQ(g.ColAlignment(1), 4) << "'i' is no code";
    EXPECT_EQ(g.ColAlignment(2), 4);
    EXPECT_EQ(g.ColAlignment(3), 9) << "a negative width gets no alignment";
    EXPECT_EQ(g.ColWidth(3), 750) << "and keeps the grid's width";
    EXPECT_EQ(g.ColAlignment(4), 9) << "PR is no percentage nor anything else";
    EXPECT_EQ(g.ColAlignment(5), 9) << "str is no text type";
    // The negative width is left out of the total; the column with the blank field name counts
    // with its 700.
    EXPECT_EQ(l().lngAnchoTotal(), 1000 + 1000 + 700 + 700 + 700);
    const auto def = l().Definicion();
    EXPECT_EQ(def->Count(), 6);
    EXPECT_EQ(def->strClave(6), QString()) << "a blank field is held without a key";
    // A length of -5 and a null length both end as 0.
    EXPECT_EQ(def->Item(u"NIF"_s).objComo<PAZ83::clsControlLista>()->intMaxLong, 0);
    EXPECT_EQ(def->Item(u"NOMBRE"_s).objComo<PAZ83::clsControlLista>()->intMaxLong, 0);
    EXPECT_EQ(l().colClaves()->Count(), 0);
}

TEST_F(Lista, UnaDefinicionQueFallaNoReconfiguraLaLista) {
    Crear(3, uR"(
INSERT INTO DefGListas VALUES
  ('DOBLE_ITEM', 1, '', 0, 1000, 'NIF', 'STR', 'V', '', 'a', 'a'),
  ('DOBLE_ITEM', 2, '', 0, 1000, 'nif', 'STR', 'P', '', 'b', 'b');
)"_s);
    host.Configurar(r, w, u"PRUEBA_ITEM"_s);
    ASSERT_EQ(l().grdLista().Cols(), 8);
    struct Caso {
        const char* lista;
        const char* tabla;
        QString descripcion;
    };
    // Three ways to fail: no rows for the list, two fields that differ only in case, and a table
    // that does not exist. The text of the last comes from the database, so its case leaves the
    // description empty and just requires some text.
    const Caso casos[] = {
        {"NO_EXISTE", "DefGListas", u"No hay ninguna columna definida para la lista NO_EXISTE."_s},
        {"DOBLE_ITEM", "DefGListas", ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida()},
        {"PRUEBA_ITEM", "OTRA_TABLA", QString()},
    };
    for (const auto& caso : casos) {
        dialogos->cajas.clear();
        l().ConfigurarLista(QString::fromLatin1(caso.lista), QString::fromLatin1(caso.tabla));
        // Two boxes are raised for one failure: first the cause, then the name of the list that
        // could not be configured.
        ASSERT_EQ(dialogos->cajas.size(), 2u) << caso.lista;
        if (!caso.descripcion.isEmpty()) {
            EXPECT_EQ(dialogos->cajas[0].strTexto, caso.descripcion);
        }
        EXPECT_FALSE(dialogos->cajas[0].strTexto.isEmpty());
        EXPECT_EQ(dialogos->cajas[1].strTexto,
                  U("Error en la configuración de la lista: ") + QString::fromLatin1(caso.lista));
        // The name changes even when the definition fails, so after an error it does not tell
        // which columns the grid has.
        EXPECT_EQ(l().strNombreLista(), QString::fromLatin1(caso.lista));
        EXPECT_EQ(l().grdLista().Cols(), 8) << "the grid keeps its columns";
        EXPECT_EQ(l().grdLista().TextMatrix(0, 2), u"Nombre"_s);
    }
}

// The keys are the configured list's own: a second configuration does not add to them and a
// definition that fails leaves them as they were, together with the definition.
TEST_F(Lista, LasClavesSonLasDeLaUltimaDefinicionValida) {
    Crear(20, uR"(
INSERT INTO DefGListas VALUES
  ('CLAVE_NOMBRE', 1, '', 0, 1000, 'NOMBRE', 'STR', 'V', 'X', 'a', 'a'),
  ('CLAVE_NOMBRE', 2, '', 0, 1000, 'NIF', 'STR', 'V', '', 'b', 'b'),
  ('DOBLE_CLAVE', 1, '', 0, 1000, 'COD', 'LNG', 'V', 'X', 'a', 'a'),
  ('DOBLE_CLAVE', 2, '', 0, 1000, 'NIF', 'STR', 'V', 'X', 'b', 'b'),
  ('DOBLE_CLAVE', 3, '', 0, 1000, 'nif', 'STR', 'V', '', 'c', 'c');
)"_s);
    // Gives the keys as plain text in their order; an unset collection reads as no keys.
    auto claves = [this] {
        QStringList r;
        if (l().colClaves())
            for (const Variante& k : *l().colClaves())
                r << k.strCStr();
        return r;
    };
    host.Configurar(r, w, u"PRUEBA_ITEM"_s);
    ASSERT_EQ(claves(), QStringList({"NIF", "COD"}));
    l().ConfigurarLista(u"PRUEBA_ITEM"_s);
    EXPECT_EQ(claves(), QStringList({"NIF", "COD"})) << "configuring again adds no keys";
    const auto def = l().Definicion();
    // DOBLE_CLAVE has two valid key rows before the repeated field that makes it fail, so keys
    // gathered on the way must be dropped and not mixed with those in force.
    for (const char* lista : {"DOBLE_CLAVE", "NO_EXISTE"}) {
        dialogos->cajas.clear();
        l().ConfigurarLista(QString::fromLatin1(lista));
        ASSERT_EQ(dialogos->cajas.size(), 2u) << lista;
        EXPECT_EQ(claves(), QStringList({"NIF", "COD"})) << lista << ": a failed definition gives no keys";
        // Compares pointers: the very same definition object must still be in place.
        EXPECT_EQ(l().Definicion(), def) << lista;
    }
    dialogos->cajas.clear();
    // The kept definition and keys must still work together, so the list loads and reads through
    // its keys after two failed attempts.
    l().CargarDatos();
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_TRUE(l().Consulta().booPorClaves());
    EXPECT_EQ(l().lngNumRegistros(), 20);
    l().ConfigurarLista(u"CLAVE_NOMBRE"_s);
    EXPECT_EQ(claves(), QStringList({"NOMBRE"}));
}

TEST_F(Lista, LaConsultaNombraCadaTablaUnaVezYSeGuarda) {
    Crear(20, uR"(
INSERT INTO DefGListas VALUES
  ('DOS_ITEM', 1, '', 0, 1000, 'NIF', 'STR', 'T', 'X', 'a', 'a'),
  ('DOS_ITEM', 2, '', 0, 1000, 'APODO', 'STR', 'P', '', 'b', 'b'),
  ('DOS_ITEM', 3, '', 0, 1000, 'COD', 'LNG', 'T', '', 'c', 'c');
)"_s);
    strSqlite3(rutaW,
               u"CREATE TABLE P (NIFP TEXT, APODO TEXT); INSERT INTO P SELECT NIF, 'A' || COD FROM T;"_s);
    host.Configurar(r, w, u"DOS_ITEM"_s);
    // The filter also carries the join between the two tables, as the statement only lists them:
    // 20 records in each, of which COD 11 to 20 remain.
    l().setStrSQLWhere(u"T.NIF = P.NIFP AND T.COD > 10"_s);
    l().CargarDatos();
    EXPECT_EQ(l().strSQLSelect(), u"Select T.NIF,P.APODO,T.COD from T,P"_s);
    EXPECT_EQ(l().lngNumRegistros(), 10);
    EXPECT_EQ(l().TextMatrix(l().FirstRow(), 2), u"A11"_s);
    l().setStrSQLWhere(QString());
    l().CargarDatos();
    EXPECT_EQ(l().strSQLSelect(), u"Select T.NIF,P.APODO,T.COD from T,P"_s);
    // Without the join each of the 20 records of T meets each of the 20 of P, hence 400.
    EXPECT_EQ(l().lngNumRegistros(), 400) << "the kept statement without the filter";
}

// ---------------------------------------------------------------------------------------------
// Data window

TEST_F(Lista, DisposicionCompletaHastaFilasVisiblesMenosUnaYPaginadaDesdeAhi) {
    // Walks the limit between the two layouts. Of the 16 visible rows one is the heading, so up to
    // 15 records fit whole and the sixteenth brings the scroll bar and paging.
    Crear(0);
    host.Configurar(r, w, u"PRUEBA_ITEM"_s);
    ASSERT_EQ(l().lngFilasVisibles(), 16) << "3670 / 225";
    for (int n : {14, 15, 16, 17}) {
        // section(';', 1) drops the first statement of the script, so the table already there is
        // refilled instead of being created a second time.
        strSqlite3(rutaW, u"DELETE FROM T;"_s + strTablaPrueba(n).section(u';', 1));
        l().CargarDatos();
        SCOPED_TRACE(n);
        EXPECT_EQ(l().lngNumRegistros(), n);
        EXPECT_EQ(l().lblNReg(1).text(), QString::number(n));
        if (n <= 15) {
            EXPECT_FALSE(l().booPaginado());
            EXPECT_FALSE(l().scbLista().isVisibleTo(host.ventana.get()));
            EXPECT_EQ(l().FirstRow(), 1);
            EXPECT_EQ(l().LastRow(), n);
            EXPECT_EQ(Ventana(l()), std::make_pair(1, n));
        } else {
            EXPECT_TRUE(l().booPaginado());
            EXPECT_TRUE(l().scbLista().isVisibleTo(host.ventana.get()));
            EXPECT_EQ(l().scbLista().maximum(), n);
            // Paged, the grid has 18 rows: the heading 0, row 1 above the window, 2 to 16 with the
            // 15 records, and row 17 below it. The two extra rows let the cursor step out of the
            // window, which moves it.
            EXPECT_EQ(l().FirstRow(), 2);
            EXPECT_EQ(l().LastRow(), 16);
            EXPECT_EQ(l().grdLista().Rows(), 18);
            EXPECT_EQ(Ventana(l()), std::make_pair(1, 15)) << "a page shows 15 records";
        }
        // The model of the view leaves out the heading and the extra rows, so its row 0 is the
        // first record on show.
        EXPECT_EQ(l().grdLista().model()->rowCount(), std::min(n, 15)) << "the view shows the data rows only";
    }
}

TEST_F(Lista, EnDisposicionCompletaLasTeclasDePaginaNoMuevenLaVentana) {
    // With all the records in sight there is no page to turn, but both page keys still select the
    // first row of the window, as they do when paging.
    Crear(15);
    Cargar();
    Tecla(Qt::Key_End);
    EXPECT_EQ(Seleccionado(l()), Nif(15));
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
    Tecla(Qt::Key_PageUp);
    EXPECT_EQ(Seleccionado(l()), Nif(1));
    Tecla(Qt::Key_PageDown);
    EXPECT_EQ(Seleccionado(l()), Nif(1));
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
}

TEST_F(Lista, FormatosDeCelda) {
    Crear(0, uR"(
INSERT INTO DefGListas VALUES
  ('FORMATOS_ITEM', 1, '', 0, 500, 'NIF', 'STR', 'F', 'X', 'a', 'a'),
  ('FORMATOS_ITEM', 2, '', 0, 500, 'IMPORTE', 'IMP', 'F', '', 'b', 'b'),
  ('FORMATOS_ITEM', 3, '', 0, 500, 'PORC', 'PR2', 'F', '', 'c', 'c'),
  ('FORMATOS_ITEM', 4, '', 0, 500, 'ENTERO', 'PR0', 'F', '', 'd', 'd'),
  ('FORMATOS_ITEM', 5, '', 0, 500, 'FECHA', 'FE', 'F', '', 'e', 'e'),
  ('FORMATOS_ITEM', 6, '', 0, 500, 'DECIMAL', 'ND', 'F', '', 'f', 'f'),
  ('FORMATOS_ITEM', 7, '', 0, 500, 'TEXTO', 'STR', 'F', '', 'g', 'g'),
  ('FORMATOS_ITEM', 8, '', 0, 500, 'CUR', 'CUR', 'F', '', 'h', 'h');
)"_s);
    // CUR is declared NUMERIC, so SQLite turns the text 1.5 into a number, and the cell shows it
    // with a decimal comma like the others.
    strSqlite3(rutaW, uR"(
CREATE TABLE F (NIF TEXT, IMPORTE REAL, PORC REAL, ENTERO REAL, FECHA TEXT, DECIMAL REAL, TEXTO TEXT, CUR NUMERIC);
INSERT INTO F VALUES
  ('A', 1234567.891, 15.5, 15.4, '2005-12-31', 2.5, 'Texto', 12.5),
  ('B', -0.005, 1234.5, 0, '2005-01-02', -3, '   ', 7),
  ('C', 0, NULL, NULL, NULL, NULL, NULL, NULL),
  ('D', NULL, 0.125, 99.5, 'no es fecha', 1e20, 'x', '1.5');
)"_s);
    Cargar(u"FORMATOS_ITEM"_s);
    ASSERT_EQ(l().lngNumRegistros(), 4);
    // Amounts and PR2 show two decimals, so -0.005 becomes -0,01 and 0.125 becomes 0,13. PR0
    // rounds to none but keeps the comma: 99.5 gives 100 and a comma. Nulls and blank text give
    // empty cells, while an amount of 0 is shown; text that is no date is shown as it stands.
    const QStringList esperadas[] = {
        {"A", "1.234.567,89", "15,50", "15,", "31/12/2005", "2,5", "Texto", "12,5"},
        {"B", "-0,01", "1.234,50", "0,", "02/01/2005", "-3", "", "7"},
        {"C", "0,00", "", "", "", "", "", ""},
        {"D", "", "0,13", "100,", "no es fecha", "1E+20", "x", "1,5"},
    };
    for (int f = 0; f < 4; ++f) {
        QStringList celdas;
        // Starts at 1 because column 0 holds the record number.
        for (int c = 1; c <= 8; ++c)
            celdas << l().TextMatrix(l().FirstRow() + f, c);
        EXPECT_EQ(celdas, esperadas[f]) << f;
    }
}

TEST_F(Lista, BeforeShowCambiaLosValoresDeCadaFilaAntesDeEscribirla) {
    Crear(40);
    std::vector<QStringList> claves;
    // The handler takes the row's collection by reference, so it can change values in it or
    // replace the pointer, and the grid writes what is left.
    QObject::connect(host.lista, &ctrlLista::BeforeShow, [&](std::shared_ptr<Coleccion>& fila) {
        QStringList k;
        for (int i = 1; i <= fila->Count(); ++i)
            k << fila->strClave(i);
        claves.push_back(k);
        // K_CLAVE is added after the fields of the statement and carries the number of the record.
        const int32_t n = fila->Item(u"K_CLAVE"_s).lngValor();
        if (n == 3) {
            fila.reset(); // a row left without values
            return;
        }
        ASSERT_TRUE(fila->booAsignar(u"MARCA"_s, Variante(n % 2 ? u"*"_s : u"@"_s)));
    });
    Cargar();
    ASSERT_EQ(claves.size(), 15u) << "one row value collection per row of the window";
    EXPECT_EQ(claves[0],
              QStringList({"NIF", "NOMBRE", "IMPORTE", "PORC", "FECHA", "COD", "MARCA", "K_CLAVE"}));
    EXPECT_EQ(l().TextMatrix(l().FirstRow(), 7), u"*"_s);
    EXPECT_EQ(l().TextMatrix(l().FirstRow() + 1, 7), u"@"_s);
    // A row whose collection was reset is blank but keeps its place and its number, so the rows
    // after it do not shift.
    EXPECT_EQ(l().TextMatrix(l().FirstRow() + 2, 1), QString());
    EXPECT_EQ(l().TextMatrix(l().FirstRow() + 2, 0), u"3"_s);
    ASSERT_TRUE(l().colPagina());
    EXPECT_EQ(l().colPagina()->Count(), 15);
    // The handler's changes reach the cells only: the selected element still has the blank that
    // the view returned.
    EXPECT_EQ(Seleccionado(l(), "MARCA"), u" "_s) << "the element holds the record's own values";
    claves.clear();
    Tecla(Qt::Key_PageDown);
    // Page Down shows a record of the page before again, and it passes through the handler once
    // more like the rest.
    EXPECT_EQ(claves.size(), 15u);
}

// The parameter is whether the host shows the row with the selected record. Emptying the list
// hides that row either way, so the setting has to be remembered to be restored.
class ListaVacia : public Lista, public ::testing::WithParamInterface<bool> {};

TEST_P(ListaVacia, SeDeshabilitaYUnaRecargaConRegistrosLaRestaura) {
    const bool booVisibleSel = GetParam();
    Crear(0);
    // isVisible() is true only under a window that is shown, so without this the checks for hidden
    // parts would pass for the wrong reason.
    host.ventana->show();
    Cargar(u"PRUEBA_ITEM"_s, booVisibleSel);
    const int32_t altoVacia = l().lngAlto();
    EXPECT_FALSE(l().grdLista().isEnabled());
    // Only the heading row is left.
    EXPECT_EQ(l().grdLista().Rows(), 1);
    // While the list is empty both properties answer false, even when the host had set them to
    // true.
    EXPECT_FALSE(l().VisibleSel());
    EXPECT_FALSE(l().VisibleNReg());
    EXPECT_FALSE(l().fraNumReg().isVisible());
    EXPECT_FALSE(l().grdSelec().isVisible());
    EXPECT_FALSE(l().scbLista().isVisible());
    EXPECT_FALSE(l().cmdBuscar().isEnabled() || l().cmdOrden().isEnabled() ||
                 l().cmdImprimirLista().isEnabled());
    EXPECT_TRUE(host.cmd[0]->isEnabled()) << "not a dependent control";
    for (int i : {1, 2, 3})
        EXPECT_FALSE(host.cmd[i]->isEnabled()) << i;
    EXPECT_TRUE(dialogos->cajas.empty()) << "an empty list is no error";

    strSqlite3(rutaW, strTablaPrueba(30).section(u';', 1));
    l().CargarDatos();
    EXPECT_TRUE(l().grdLista().isEnabled());
    EXPECT_TRUE(l().booPaginado());
    EXPECT_EQ(l().VisibleSel(), booVisibleSel) << "as the host had set it";
    EXPECT_EQ(l().grdSelec().isVisible(), booVisibleSel);
    EXPECT_TRUE(l().VisibleNReg());
    EXPECT_TRUE(l().fraNumReg().isVisible());
    EXPECT_TRUE(l().scbLista().isVisible());
    EXPECT_TRUE(l().cmdBuscar().isEnabled() && l().cmdOrden().isEnabled() &&
                l().cmdImprimirLista().isEnabled());
    // The reload must enable the host's buttons again without the host doing anything.
    for (int i : {1, 2, 3})
        EXPECT_TRUE(host.cmd[i]->isEnabled()) << i;
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
    EXPECT_GT(l().lngAlto(), altoVacia) << "the count frame came back";
}

// Loading empty twice in a row (or empty, then a full layout emptied twice) must not lose what the
// host had shown: the second disabling finds both rows already hidden.
TEST_P(ListaVacia, DosCargasVaciasSeguidasNoPierdenElContadorNiLaFilaSeleccionada) {
    const bool booVisibleSel = GetParam();
    Crear(0);
    host.ventana->show();
    host.Configurar(r, w, u"PRUEBA_ITEM"_s, u"C"_s, booVisibleSel);
    // Measured before the first load, with the parts on show as the host asked. Any height lost or
    // added by the repeated hiding would show against it.
    const int32_t altoCompleto = l().lngAlto();
    l().CargarDatos();
    ASSERT_FALSE(l().grdLista().isEnabled());
    // The second empty load finds both parts hidden already; if it took that for the host's wish,
    // they would not come back.
    l().CargarDatos();
    ASSERT_FALSE(l().grdLista().isEnabled());
    EXPECT_FALSE(l().VisibleNReg());

    strSqlite3(rutaW, strTablaPrueba(30).section(u';', 1));
    l().CargarDatos();
    ASSERT_TRUE(l().grdLista().isEnabled());
    EXPECT_TRUE(l().VisibleNReg());
    EXPECT_TRUE(l().fraNumReg().isVisible());
    EXPECT_EQ(l().VisibleSel(), booVisibleSel) << "as the host had set it";
    EXPECT_EQ(l().grdSelec().isVisible(), booVisibleSel);
    EXPECT_EQ(l().lngAlto(), altoCompleto);
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));

    // Full layout, then empty (once by a failed reload), then records again.
    strSqlite3(rutaW, u"DELETE FROM T;"_s);
    l().CargarDatos();
    ASSERT_FALSE(l().grdLista().isEnabled());
    // The third reload in a row that finds nothing to show fails outright, which disables the list
    // by another path than an empty result.
    strSqlite3(rutaW, u"DROP VIEW V;"_s);
    l().CargarDatos();
    ASSERT_FALSE(l().grdLista().isEnabled());
    ASSERT_EQ(dialogos->cajas.size(), 1u) << "the failed reload is reported";
    strSqlite3(rutaW, strTablaPrueba(30).section(u';', 1) + QString::fromLatin1(szVISTA));
    l().CargarDatos();
    ASSERT_TRUE(l().grdLista().isEnabled());
    EXPECT_TRUE(l().VisibleNReg());
    EXPECT_TRUE(l().fraNumReg().isVisible());
    EXPECT_EQ(l().VisibleSel(), booVisibleSel);
    EXPECT_EQ(l().grdSelec().isVisible(), booVisibleSel);
    EXPECT_EQ(l().lngAlto(), altoCompleto);
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
}

// Runs each of the two tests above with the selected row hidden and with it shown.
INSTANTIATE_TEST_SUITE_P(ConYSinFilaSeleccionada, ListaVacia, ::testing::Bool());

// After a failed reload the list must be left as an empty one: no old rows, a count of 0 and the
// dependent buttons disabled, so no command can act on a record that is no longer backed by the
// query.
TEST_F(Lista, UnaRecargaQueFallaSeAvisaYNoMuestraLasFilasAnteriores) {
    Crear(40);
    Cargar();
    ASSERT_EQ(l().lngNumRegistros(), 40);
    strSqlite3(rutaW, u"DROP VIEW V;"_s);
    l().CargarDatos();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Error"_s);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    // The box ends with the name of the routine that failed, after the text of the error itself.
    EXPECT_TRUE(dialogos->cajas[0].strTexto.endsWith(u"\nen ctrlLista.CargarDatos.\n"_s))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"V"_s));
    EXPECT_FALSE(l().grdLista().isEnabled());
    EXPECT_EQ(l().lngNumRegistros(), 0);
    for (int i : {1, 2, 3})
        EXPECT_FALSE(host.cmd[i]->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Selection

TEST_F(Lista, ElSeleccionadoYSusVecinosEnAmbosExtremos) {
    Crear(20);
    // Record 2 becomes the next neighbour of the record selected on loading, so its nulls show how
    // an element converts them.
    strSqlite3(rutaW, u"UPDATE T SET IMPORTE = NULL, NOMBRE = NULL WHERE COD = 2;"_s);
    host.ventana->show();
    Cargar(u"PRUEBA_ITEM"_s, true);
    EXPECT_EQ(Seleccionado(l()), Nif(1));
    EXPECT_FALSE(l().colElementoAnterior()) << "no record before the first";
    ASSERT_TRUE(l().colElementoSiguiente());
    EXPECT_EQ(l().colElementoSiguiente()->Item(u"NIF"_s).strCStr(), Nif(2));
    EXPECT_EQ(l().colElementoSiguiente()->Item(u"IMPORTE"_s).strCStr(), u"0"_s) << "a null amount reads 0";
    EXPECT_EQ(l().colElementoSiguiente()->Item(u"NOMBRE"_s).strCStr(), QString())
        << "a null text reads empty";
    // The record number that the rows carry under K_CLAVE is not passed on to the elements.
    EXPECT_FALSE(l().colElementoSeleccionado()->booExiste(u"K_CLAVE"_s));
    EXPECT_EQ(l().colElementoSeleccionado()->Item(u"FECHA"_s).strTypeName(), u"Date"_s);
    EXPECT_EQ(l().grdSelec().TextMatrix(0, 1), Nif(1));
    EXPECT_EQ(l().grdSelec().TextMatrix(0, 0), u"1"_s);

    // A click on a row selects it, then Click is raised.
    int clics = 0;
    QObject::connect(host.lista, &ctrlLista::Click, [&] { ++clics; });
    auto& g = l().grdLista();
    const int32_t antes = Sentencias();
    // Model row 4 is the fifth record of the window. A viewport point is needed because a click
    // sent to the grid itself would miss its rows.
    const QPoint punto = g.visualRect(g.model()->index(4, 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(Seleccionado(l()), Nif(5));
    EXPECT_EQ(l().colElementoAnterior()->Item(u"NIF"_s).strCStr(), Nif(4));
    EXPECT_EQ(l().colElementoSiguiente()->Item(u"NIF"_s).strCStr(), Nif(6));
    EXPECT_EQ(l().grdSelec().TextMatrix(0, 2), u"NOMBRE 000005"_s);
    // The grid's own row number: the window starts at row 2, so the fifth record is on row 6.
    EXPECT_EQ(l().FilaSeleccionada(), 6);
    EXPECT_EQ(Sentencias(), antes) << "the neighbours of a row of the window are at hand";

    // Keys move the selection within the window.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Seleccionado(l()), Nif(6));
    Tecla(Qt::Key_End);
    EXPECT_EQ(Seleccionado(l()), Nif(20));
    EXPECT_FALSE(l().colElementoSiguiente()) << "no record after the last";
    EXPECT_EQ(l().colElementoAnterior()->Item(u"NIF"_s).strCStr(), Nif(19));
    // Still 20 after End, which selects the last record of the list and not just the last row of
    // the window.
    EXPECT_EQ(l().lngRegistroActual(), 20);
}

TEST_F(Lista, SeleccionDeTeclasYRaton) {
    Crear(30);
    host.ventana->show();
    Cargar();
    int dobles = 0, arriba = 0;
    int16_t ultimaSoltada = 0;
    QObject::connect(host.lista, &ctrlLista::DblClick, [&] { ++dobles; });
    // Key codes arrive as 16-bit values by reference. The list translates them from Qt's: Page
    // Down comes as 34 and End as 35.
    QObject::connect(host.lista, &ctrlLista::KeyUp, [&](int16_t& k, int16_t&) {
        ++arriba;
        ultimaSoltada = k;
    });
    int16_t ultimaPulsada = 0;
    QObject::connect(host.lista, &ctrlLista::KeyDown, [&](int16_t& k, int16_t&) { ultimaPulsada = k; });
    Tecla(Qt::Key_PageDown);
    EXPECT_EQ(ultimaPulsada, 34);
    EXPECT_EQ(ultimaSoltada, 34);
    // A page advances 14 records and not 15, so the last of the old page, 15, becomes the first of
    // the new one.
    EXPECT_EQ(Ventana(l()), std::make_pair(15, 29));
    Tecla(Qt::Key_End);
    EXPECT_EQ(ultimaSoltada, 35);
    EXPECT_EQ(Ventana(l()), std::make_pair(16, 30));
    auto& g = l().grdLista();
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 1)).center());
    EXPECT_EQ(dobles, 1);
    // After End the window is 16..30, so model row 2 is record 18.
    EXPECT_EQ(Seleccionado(l()), Nif(18));
    EXPECT_GE(arriba, 2);
    l().setRow(5);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(l().Row(), 5) << "Row gives the value last set, not the grid's";
}

// ---------------------------------------------------------------------------------------------
// Paging

class ListaGrande : public ::testing::Test {
protected:
    // Building 100000 records is slow, so the files are made once for the suite. The tests share
    // them and must only read; a test that changed the data would alter the results of the others.
    // One NIF gets a quote in it for the test of positioning.
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir();
        strSqlite3(s_dir->filePath(u"W.MDB"_s), strTablaPrueba(100000) + QString::fromLatin1(szVISTA) +
                                                    u"UPDATE T SET NIF = '00054321''X' WHERE COD = 54321;"_s);
        strSqlite3(s_dir->filePath(u"R.MDB"_s),
                   QString::fromLatin1(szDEFGLISTAS) + QString::fromUtf8(szDEF_PRUEBA));
    }
    static void TearDownTestSuite() {
        // Deleted here rather than at program exit, once the last test of the suite has closed its
        // databases.
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        r = Abrir(s_dir->filePath(u"R.MDB"_s), true);
        w = Abrir(s_dir->filePath(u"W.MDB"_s));
        host.ventana->show();
        host.Configurar(r, w, u"PRUEBA_ITEM"_s);
        // Times the load alone; configuring and opening the files are left out.
        QElapsedTimer t;
        t.start();
        host.lista->CargarDatos();
        msCarga = t.elapsed();
    }
    ctrlLista& l() { return *host.lista; }
    int32_t Sentencias() { return l().Consulta().lngSentencias(); }
    // A key and what it cost: statements run and milliseconds.
    std::pair<int32_t, qint64> Mover(Qt::Key k) {
        // Takes the counter and the clock around one key press. The key is handled before keyClick
        // returns, so the difference covers the whole move.
        const int32_t antes = Sentencias();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(&l().grdLista(), k);
        return {Sentencias() - antes, t.elapsed()};
    }

    static QTemporaryDir* s_dir;
    Plataforma::GuionDialogosActivo dialogos;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> r, w;
    Anfitrion host;
    qint64 msCarga = 0;
};
QTemporaryDir* ListaGrande::s_dir = nullptr;

TEST_F(ListaGrande, PaginaConLasTeclasLeyendoUnaVentanaPorMovimiento) {
    RecordProperty("carga_ms", static_cast<int>(msCarga));
    EXPECT_EQ(l().lngNumRegistros(), 100000);
    EXPECT_EQ(l().lblNReg(1).text(), u"100000"_s);
    EXPECT_EQ(l().scbLista().maximum(), 100000);
    EXPECT_EQ(l().scbLista().pageStep(), 15);
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
    EXPECT_EQ(Seleccionado(l()), Nif(1));

    // A key with the state expected after it: scroll value, first and last record on show, and
    // selected record. The steps run in sequence, each from the state left by the one before.
    struct Paso {
        Qt::Key tecla;
        int32_t valor;
        std::pair<int32_t, int32_t> ventana;
        int32_t seleccionado;
    };
    // In the middle of the list a scroll value v shows records v + 1 to v + 15, and a page changes
    // it by 14. End sets the maximum, 100000, which shows the last page, 99986..100000. The first
    // Page Up from there lowers the value to 99986 but the page stays the same; the next one, to
    // 99972, shows 99973..99987.
    const Paso pasos[] = {
        {Qt::Key_PageDown, 14, {15, 29}, 15},
        {Qt::Key_PageDown, 28, {29, 43}, 29},
        {Qt::Key_PageUp, 14, {15, 29}, 15},
        {Qt::Key_End, 100000, {99986, 100000}, 100000},
        {Qt::Key_PageDown, 100000, {99986, 100000}, 99986},
        {Qt::Key_PageUp, 99986, {99986, 100000}, 99986},
        {Qt::Key_PageUp, 99972, {99973, 99987}, 99973},
        {Qt::Key_Home, 0, {1, 15}, 1},
        {Qt::Key_PageUp, 0, {1, 15}, 1},
    };
    qint64 peor = 0;
    for (const auto& p : pasos) {
        const auto [sentencias, ms] = Mover(p.tecla);
        SCOPED_TRACE(p.valor);
        // Steps that leave the window where it is may cost nothing, so this is a limit and not an
        // exact count.
        EXPECT_LE(sentencias, 1) << "at most one window read per move";
        EXPECT_EQ(l().scbLista().value(), p.valor);
        EXPECT_EQ(Ventana(l()), p.ventana);
        EXPECT_EQ(l().lngPosicionSeleccionada(), p.seleccionado);
        EXPECT_EQ(Seleccionado(l()), Nif(p.seleccionado));
        peor = std::max(peor, ms);
    }
    RecordProperty("tecla_ms", static_cast<int>(peor));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(ListaGrande, ElCursorFueraDeLaVentanaLaMueveUnRegistro) {
    auto& g = l().grdLista();
    // Goes to the end and back so that the test starts with the cursor on record 1 and the window
    // at the top.
    QTest::keyClick(&g, Qt::Key_End);
    QTest::keyClick(&g, Qt::Key_Home);
    // Fourteen steps down from record 1 reach 15, the last row of the window, without moving it.
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(Seleccionado(l()), Nif(15));
    // The next step leaves the window, which moves by one record and not by a page: 1..15 becomes
    // 2..16.
    EXPECT_EQ(Mover(Qt::Key_Down).first, 1);
    EXPECT_EQ(Ventana(l()), std::make_pair(2, 16));
    EXPECT_EQ(Seleccionado(l()), Nif(16));
    EXPECT_EQ(l().scbLista().value(), 1);
    EXPECT_EQ(Mover(Qt::Key_Up).first, 0) << "inside the window";
    // With the Up before, these take the cursor from 16 to 2, the first row of the window 2..16.
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(Seleccionado(l()), Nif(2));
    EXPECT_LE(Mover(Qt::Key_Up).first, 1) << "the window read before holds it";
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
    EXPECT_EQ(Seleccionado(l()), Nif(1));
    EXPECT_EQ(Mover(Qt::Key_Up).first, 0) << "nothing above the first record";
    EXPECT_EQ(Seleccionado(l()), Nif(1));

    // At the end the cursor stops on the last record.
    QTest::keyClick(&g, Qt::Key_End);
    // Below the last page there is no record to step to. With no height the row cannot take the
    // cursor, so Down changes nothing and reads nothing.
    EXPECT_EQ(g.RowHeight(g.Rows() - 1), 0) << "the row below the window is out of reach";
    EXPECT_EQ(Mover(Qt::Key_Down).first, 0);
    EXPECT_EQ(Seleccionado(l()), Nif(100000));
    EXPECT_EQ(Ventana(l()), std::make_pair(99986, 100000));
}

TEST_F(ListaGrande, LaBarraPaginaComoLasTeclas) {
    auto& b = l().scbLista();
    const int32_t antes = Sentencias();
    // The bar's own page step is 15, but the click is handled as Page Down, which keeps one record
    // in sight: the value goes to 14.
    b.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(b.value(), 14) << "a click below the thumb pages as Page Down";
    EXPECT_EQ(Ventana(l()), std::make_pair(15, 29));
    EXPECT_EQ(Seleccionado(l()), Nif(15));
    EXPECT_EQ(Sentencias() - antes, 1);
    b.setValue(50000); // the thumb dragged
    EXPECT_EQ(Ventana(l()), std::make_pair(50001, 50015));
    // Dragging only moves the window: the selected record may be out of sight, unlike paging,
    // which selects the first row.
    EXPECT_EQ(Seleccionado(l()), Nif(15)) << "the selection stays on its record";
    EXPECT_EQ(b.value(), 50000);
    b.setValue(b.maximum() - 1);
    // One short of the maximum shows the window one record before the last page, 99985..99999.
    EXPECT_EQ(Ventana(l()), std::make_pair(99985, 99999));
}

// A click above the thumb pages back as Page Up does, from wherever the window stands.
TEST_F(ListaGrande, UnClicSobreElCursorDeLaBarraRetrocedeComoRePag) {
    auto& b = l().scbLista();
    // From 1000 and 20 a whole page back fits, to 986 and 6. From 13 it does not, and the value
    // stops at 0.
    for (const int lngDesde : {1000, 20, 13}) {
        SCOPED_TRACE(lngDesde);
        b.setValue(lngDesde);
        QTest::keyClick(&l().grdLista(), Qt::Key_PageUp);
        const int lngTecla = b.value();
        const auto ventanaTecla = Ventana(l());
        const QString strTecla = Seleccionado(l());
        // Puts the window back where the key found it. This reads a window too, so the counter is
        // taken after it.
        b.setValue(lngDesde);
        const int32_t antes = Sentencias();
        b.triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(b.value(), std::max(0, lngDesde - 14)) << "a page less the record that stays in sight";
        EXPECT_EQ(b.value(), lngTecla);
        EXPECT_EQ(Ventana(l()), ventanaTecla);
        EXPECT_EQ(Seleccionado(l()), strTecla) << "the first row selected, as Page Up does";
        EXPECT_EQ(Sentencias() - antes, 1);
    }
}

TEST_F(ListaGrande, PosicionaPorLaClaveSinConstruirSQLConElValor) {
    // A text key with a quote, given in small letters.
    const int32_t antes = Sentencias();
    // The quote and the small x must reach the search as part of the value: the stored key has a
    // capital X.
    l().Posicionar(Posicion(l(), {{"NIF", u"00054321'x"_s}, {"COD", u"54321"_s}}));
    EXPECT_LE(Sentencias() - antes, 2) << "the search and one window";
    EXPECT_EQ(l().lngPosicionSeleccionada(), 54321);
    EXPECT_EQ(Seleccionado(l()), u"00054321'X"_s);
    // Turns the grid's selected row into a record number: its distance from the first data row
    // plus the first number on show. It must agree with the position that the control reports.
    EXPECT_EQ(l().grdLista().RowSel() - l().FirstRow() + Ventana(l()).first, 54321) << "shown and selected";
    EXPECT_EQ(l().colElementoAnterior()->Item(u"COD"_s).lngCLng(), 54320);

    // The last record: the scroll value at its maximum and the last page.
    l().Posicionar(Posicion(l(), {{"NIF", Nif(100000)}, {"COD", u"100000"_s}}));
    EXPECT_EQ(l().scbLista().value(), 100000);
    EXPECT_EQ(Ventana(l()), std::make_pair(99986, 100000));
    EXPECT_EQ(Seleccionado(l()), Nif(100000));

    // A record among the first: the window from the first record.
    l().Posicionar(Posicion(l(), {{"NIF", Nif(3)}, {"COD", u"3"_s}}));
    EXPECT_EQ(l().scbLista().value(), 0);
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15));
    EXPECT_EQ(Seleccionado(l()), Nif(3));

    // A value that no record has changes nothing.
    const auto ventana = Ventana(l());
    // The NIF is taken whole as one text, which no record has. COD 3 exists, but both conditions
    // must hold, so nothing is found, nothing moves and no box appears.
    l().Posicionar(Posicion(l(), {{"NIF", u"x' OR '1'='1"_s}, {"COD", u"3"_s}}));
    EXPECT_EQ(Ventana(l()), ventana);
    EXPECT_EQ(Seleccionado(l()), Nif(3));
    EXPECT_TRUE(dialogos->cajas.empty());

    // A key the collection lacks is reported; the other keys still position.
    l().Posicionar(Posicion(l(), {{"COD", u"777"_s}}));
    // (COD alone: the template item "NIF" has no key, so NIF is missing)
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.endsWith(u"\nen ctrlLista.Posicionar.\n"_s));
    EXPECT_EQ(Seleccionado(l()), Nif(777));
}

TEST_F(ListaGrande, SinValoresNiElementosNoPosiciona) {
    // Starts from the second page, so that a wrong jump to the first record would be noticed.
    QTest::keyClick(&l().grdLista(), Qt::Key_PageDown);
    const auto ventana = Ventana(l());
    // Posicionar can turn to a neighbour when the selected element is missing, so the three are
    // removed: with an empty collection as well, there is nothing left to search by and no
    // statement may run.
    l().setColElementoSeleccionado(nullptr);
    l().setColElementoSiguiente(nullptr);
    l().setColElementoAnterior(nullptr);
    const int32_t antes = Sentencias();
    l().Posicionar(Coleccion::Nueva());
    EXPECT_EQ(Sentencias(), antes);
    EXPECT_EQ(Ventana(l()), ventana);
}

TEST_F(Lista, PosicionaTrasRecargarYTrasBorrarElUltimo) {
    Crear(40);
    host.ventana->show();
    Cargar();
    // A new record before the selected one moves it; the selection follows its key.
    l().Posicionar(Posicion(l(), {{"NIF", Nif(30)}, {"COD", u"30"_s}}));
    ASSERT_EQ(Seleccionado(l()), Nif(30));
    // The new record comes first in the list and moves the others down one: number 30 is now
    // 00000029X, and 00000030X is number 31.
    strSqlite3(rutaW, u"INSERT INTO T (NIF, COD, NOMBRE) VALUES ('00000000A', 0, 'PRIMERO');"_s);
    // Taken before the reload, because afterwards the selected element belongs to another record.
    auto sel = Posicion(l(), {{"NIF", Nif(30)}, {"COD", u"30"_s}});
    l().CargarDatos();
    // A reload keeps the number and not the record; following the key takes a call to Posicionar
    // after it.
    EXPECT_EQ(l().lngPosicionSeleccionada(), 30) << "the same number stays selected after a reload";
    EXPECT_EQ(Seleccionado(l()), Nif(29));
    l().Posicionar(sel);
    EXPECT_EQ(l().lngPosicionSeleccionada(), 31);
    EXPECT_EQ(Seleccionado(l()), Nif(30));

    // Deleting the last record: the reload leaves no highlight, positioning lands on the new last.
    QTest::keyClick(&l().grdLista(), Qt::Key_End);
    // The last record is number 41 because of the one inserted before the first.
    ASSERT_EQ(Seleccionado(l()), Nif(40));
    strSqlite3(rutaW, u"DELETE FROM T WHERE COD = 40;"_s);
    l().CargarDatos();
    // Number 41 no longer exists, so there is no selected element, but the one before it is still
    // given: number 40, which is 00000039X.
    EXPECT_FALSE(l().colElementoSeleccionado());
    ASSERT_TRUE(l().colElementoAnterior());
    EXPECT_EQ(l().colElementoAnterior()->Item(u"NIF"_s).strCStr(), Nif(39));
    EXPECT_FALSE(l().grdLista().selectionModel()->hasSelection())
        << "the selected number is beyond the last record";
    // The argument is null here, and the search falls back on the previous element. This is how a
    // deletion at the end leaves the cursor on the new last record.
    l().Posicionar(l().colElementoSeleccionado());
    EXPECT_EQ(Seleccionado(l()), Nif(39));
    EXPECT_EQ(l().lngPosicionSeleccionada(), 40);
    EXPECT_EQ(l().scbLista().value(), l().scbLista().maximum());
    EXPECT_EQ(Ventana(l()), std::make_pair(26, 40));
    EXPECT_TRUE(dialogos->cajas.empty());
}

// ---------------------------------------------------------------------------------------------
// Layout and stored properties

TEST(ListaDiseño, ElTamañoDelAnfitrionDaLaListaQueGuarda) {
    // From an outer size of 6750 by 4770 the control must arrive at the same inner width and
    // height that the host above reads from its stored properties.
    ctrlLista l;
    l.EstablecerTamaño(6750, 4770);
    EXPECT_EQ(l.rcTwips(&l.grdSelec()).height(), 325);
    EXPECT_EQ(l.WidthLista(), 6435);
    EXPECT_EQ(l.HeightLista(), 3670);
    EXPECT_EQ(l.rcTwips(&l.fraNumReg()).width(), 6435 - 40);
}

TEST(ListaDiseño, BotonesOcultosYRestituidos) {
    ctrlLista l;
    l.EstablecerTamaño(6750, 4770);
    // The tops of the four parts stacked in the control, so one comparison tells which of them
    // moved.
    const auto tops = [&l] {
        return std::vector<int>{l.rcTwips(&l.grdLista()).top(), l.rcTwips(&l.scbLista()).top(),
                                l.rcTwips(&l.grdSelec()).top(), l.rcTwips(&l.fraNumReg()).top()};
    };
    const auto antes = tops();
    const int32_t alto = l.lngAlto();
    const int32_t altoLista = l.HeightLista();
    const int slotOrdenar = l.rcTwips(&l.cmdOrden()).left(),
              slotImprimir = l.rcTwips(&l.cmdImprimirLista()).left();

    l.setVisibleOrdenar(false);
    // The buttons close up towards the print button's place: with the order button hidden, the
    // search button takes its slot, and with both hidden it takes the print button's.
    EXPECT_EQ(l.rcTwips(&l.cmdBuscar()).left(), slotOrdenar);
    EXPECT_EQ(l.rcTwips(&l.cmdImprimirLista()).left(), slotImprimir);
    l.setVisibleImprimir(false);
    EXPECT_EQ(l.rcTwips(&l.cmdBuscar()).left(), slotImprimir);
    // As long as one button is shown, the row of buttons keeps its height and nothing below it
    // moves.
    EXPECT_EQ(tops(), antes);
    l.setVisibleBuscar(false);
    // The list and its bar move up by the buttons' height; the control is that and 100 lower,
    // which the list gives up.
    EXPECT_EQ(tops(), std::vector<int>({antes[0] - 315, antes[1] - 315, antes[2] - 415, antes[3] - 415}));
    EXPECT_EQ(l.lngAlto(), alto - 415);
    EXPECT_EQ(l.HeightLista(), altoLista - 100);
    l.setVisibleImprimir(true);
    // Showing a single button brings the row back, and with it each top and height exactly as
    // before. The search button stays hidden.
    EXPECT_EQ(tops(), antes);
    EXPECT_EQ(l.lngAlto(), alto);
    EXPECT_EQ(l.HeightLista(), altoLista);
    EXPECT_FALSE(l.cmdBuscar().isVisibleTo(&l));
    EXPECT_EQ(l.rcTwips(&l.cmdImprimirLista()).left(), slotImprimir);
}

TEST(ListaDiseño, AnchoAltoYFilasDeLaLista) {
    Anfitrion host;
    auto& l = *host.lista;
    const QRect scb = l.rcTwips(&l.scbLista());
    const int izquierdas[] = {l.rcTwips(&l.cmdBuscar()).left(), l.rcTwips(&l.cmdOrden()).left(),
                              l.rcTwips(&l.cmdImprimirLista()).left()};
    // Widening the list pushes what is on its right and the button slots by the same amount, and
    // stretches the count frame with it.
    l.setWidthLista(l.WidthLista() + 1000);
    EXPECT_EQ(l.rcTwips(&l.scbLista()).left(), scb.left() + 1000);
    EXPECT_EQ(l.rcTwips(&l.cmdBuscar()).left(), izquierdas[0] + 1000);
    EXPECT_EQ(l.rcTwips(&l.cmdImprimirLista()).left(), izquierdas[2] + 1000);
    EXPECT_EQ(l.rcTwips(&l.fraNumReg()).width(), l.WidthLista() - 40);
    l.setVisibleImprimir(false);
    EXPECT_EQ(l.rcTwips(&l.cmdBuscar()).left(), izquierdas[1] + 1000) << "the slots moved with the list";

    // Setting VisibleSel to what it is moves nothing.
    const QRect fra = l.rcTwips(&l.fraNumReg());
    const int32_t alto = l.lngAlto();
    // The layout is changed by differences, so a setter that acted on an unchanged value would
    // shift the frame a second time.
    l.setVisibleSel(l.VisibleSel());
    EXPECT_EQ(l.rcTwips(&l.fraNumReg()), fra);
    EXPECT_EQ(l.lngAlto(), alto);

    // RowsHeight: rows, the selection grid 100 higher, the frame as far below it, the control
    // higher by the selection grid's growth.
    const QRect sel = l.rcTwips(&l.grdSelec());
    // bottom() of a QRect is one less than top plus height. The gap is measured in the same way
    // before and after, so that does not matter.
    const int32_t hueco = fra.top() - sel.bottom();
    l.setRowsHeight(300);
    EXPECT_EQ(l.grdLista().RowHeight(3), 300);
    EXPECT_EQ(l.grdSelec().RowHeight(0), 300);
    EXPECT_EQ(l.rcTwips(&l.grdSelec()).height(), 400);
    EXPECT_EQ(l.rcTwips(&l.fraNumReg()).top() - l.rcTwips(&l.grdSelec()).bottom(), hueco);
    // The selection grid is one row plus 100 twips, 400 for rows of 300, and the control grows by
    // what that adds to its former height.
    EXPECT_EQ(l.lngAlto(), alto + 400 - sel.height());

    l.setRowsHeight(225);
    l.setRows(18);
    // setRows(18) gives 20 grid rows: the heading, the row above the window, the data rows 2 to
    // 18, and the row below.
    EXPECT_EQ(l.grdLista().Rows(), 20);
    EXPECT_EQ(l.LastRow(), 18);
    EXPECT_EQ(l.FirstRow(), 2);
    // Sixteen rows of 225 plus 100, which is 3700.
    EXPECT_EQ(l.HeightLista(), 16 * 225 + 100);
    EXPECT_EQ(l.scbLista().pageStep(), 17);
    l.setFixedRows(2);
    // The window starts one row after the fixed ones, so a second fixed row moves it from 2 to 3.
    EXPECT_EQ(l.FirstRow(), 3);
}

TEST(ListaDiseño, PropiedadesGuardadasYSusValoresPorDefecto) {
    Anfitrion host;
    ctrlLista l;
    Coleccion vacia;
    // Properties that still have their default value are not written, which is why a new control
    // stores next to nothing.
    l.EscribirPropiedades(vacia);
    QStringList escritas;
    for (int i = 1; i <= vacia.Count(); ++i)
        escritas << vacia.strClave(i);
    // A control that stores nothing writes only what its layout changed.
    for (const QString& n : escritas)
        EXPECT_TRUE(n == u"WidthLista"_s || n == u"HeightLista"_s) << n.toStdString();
    EXPECT_EQ(l.Cols(), 7);
    EXPECT_EQ(l.Rows(), 7);
    EXPECT_EQ(l.SmallChange(), 1);
    EXPECT_EQ(l.RowsHeight(), 225);
    EXPECT_EQ(l.ColsWidth(), 750);
    // Both colours have the top bit set and are negative as int32_t, hence the casts.
    EXPECT_EQ(l.ForeColorSel(), static_cast<int32_t>(0x8000000Eu));
    EXPECT_EQ(l.BackColor(), static_cast<int32_t>(0x80000005u));
    EXPECT_TRUE(l.VisibleBuscar() && l.VisibleOrdenar() && l.VisibleImprimir() && l.VisibleSel() &&
                l.VisibleNReg());
    EXPECT_EQ(l.grdLista().ColWidth(1), 750);
    EXPECT_NE(l.grdLista().ColWidth(5), 750) << "ColsWidth is read before Cols adds the other columns";

    l.setIndex(4);
    l.setHighLight(2);
    Coleccion bolsa;
    l.EscribirPropiedades(bolsa);
    ASSERT_TRUE(bolsa.booExiste(u"index"_s));
    // The lookup ignores case, so this asks for the key as it was stored.
    EXPECT_EQ(bolsa.strClave(bolsa.lngPosicion(u"index"_s)), u"index"_s) << "stored in small letters";
    EXPECT_EQ(bolsa.Item(u"HighLight"_s).lngCLng(), 2);
    ctrlLista otro;
    // The second control must end with the same values from the stored collection alone.
    otro.LeerPropiedades(bolsa);
    EXPECT_EQ(otro.Index(), 4);
    EXPECT_EQ(otro.HighLight(), 2);

    // ColWidth with the width the list already has changes nothing, not even the selection grid.
    l.grdSelec().setColWidth(2, 111);
    l.setColWidth(2, l.ColWidth(2));
    EXPECT_EQ(l.grdSelec().ColWidth(2), 111);
    // A real change of width goes to both grids, which keeps the selected row lined up with the
    // list.
    l.setColWidth(2, 900);
    EXPECT_EQ(l.grdSelec().ColWidth(2), 900);

    // Goes back to the defaults, dropping the index 4 stored above.
    l.InicializarPropiedades();
    EXPECT_EQ(l.Index(), 0);
    EXPECT_EQ(l.Cols(), 7);
    EXPECT_EQ(l.Rows(), 7);
}

TEST_F(Lista, ColumnasMasAnchasQueLaListaDanBarraHorizontal) {
    // The two columns add up to 8000 twips and the list is 6435 wide.
    Crear(5, uR"(
INSERT INTO DefGListas VALUES
  ('ANCHA_ITEM', 1, '', 0, 4000, 'NIF', 'STR', 'V', 'X', 'a', 'a'),
  ('ANCHA_ITEM', 2, '', 0, 4000, 'NOMBRE', 'STR', 'V', '', 'b', 'b');
)"_s);
    host.Configurar(r, w, u"ANCHA_ITEM"_s);
    EXPECT_EQ(l().grdLista().ScrollBars(), 0) << "the rule still saw the previous total";
    const int32_t alto = l().lngAlto();
    l().setRows(18);
    // setRows works out the bar again, now with the total of this list, and the control grows 200
    // twips to make room for it.
    EXPECT_EQ(l().grdLista().ScrollBars(), 1);
    EXPECT_EQ(l().lngAlto(), alto + 200);
    // At 12000 the columns fit, but the bar and its 200 twips go away only with the next setRows.
    l().EstablecerTamaño(12000, l().lngAlto());
    l().setRows(18);
    EXPECT_EQ(l().grdLista().ScrollBars(), 0);
    EXPECT_EQ(l().lngAlto(), alto);
}

TEST_F(Lista, CopiaDeRegistrosParaQuienRecorreLaLista) {
    Crear(40);
    Cargar();
    // -1 asks for all the records, including those outside the window; a positive number asks for
    // that many from the first.
    auto todos = l().colCopiarRegistros(-1);
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 40);
    // The copies carry K_CLAVE with the record number, like the rows given to BeforeShow.
    EXPECT_EQ(todos->Item(40).colValor()->Item(u"K_CLAVE"_s).lngValor(), 40);
    EXPECT_EQ(todos->Item(40).colValor()->Item(u"NIF"_s).strCStr(), Nif(40));
    auto tres = l().colCopiarRegistros(3);
    ASSERT_TRUE(tres);
    EXPECT_EQ(tres->Count(), 3);
    EXPECT_EQ(Ventana(l()), std::make_pair(1, 15)) << "the window is not touched";
}

TEST(ListaRecursos, TextosDeLaListaPorNumeroEnLosDosIdiomas) {
    // A text is found by its number plus the base of the language, 100 or 200: text 8 is resource
    // 108 in Spanish and 208 in Basque.
    const std::tuple<int, const char*, const char*> casos[] = {
        {1, "Núm. Registros:", "Erregistro kop.:"},
        {8, "&Aceptar", "&Onartu"},
        {19, "Va a imprimir todos los registros. ¿Está Vd. seguro?",
         "Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"},
        {22, "Modelo", "Eredua"},
    };
    for (const auto& [k, cas, eus] : casos) {
        EXPECT_EQ(PAZ83::strCargarRecurso(100 + k), U(cas)) << k;
        EXPECT_EQ(PAZ83::strCargarRecurso(200 + k), U(eus)) << k;
    }
    // Numbers without a text give an empty string, not an error.
    EXPECT_EQ(PAZ83::strCargarRecurso(123), QString());
    EXPECT_EQ(PAZ83::strCargarRecurso(223), QString());
    EXPECT_EQ(PAZ83::strCargarRecurso(200), QString());
}

// ---------------------------------------------------------------------------------------------
// The program's own lists

TEST_F(Lista, LasListasDelProgramaSobreSusConsultas) {
    // Uses the definitions file that the program is staged with, so a change in those rows that no
    // longer fits the views below makes this test fail.
    const QString definiciones = QString::fromUtf8(ZJ_STAGE_DIR) + u"/PAZ83R05.MDB"_s;
    ASSERT_TRUE(QFile::exists(definiciones));
    rutaW = dir.filePath(u"PAZ83W05.MDB"_s);
    // Small tables with views of the names and columns that the definitions ask for. Two of the
    // recipients share a NIF under one payer, so NIF alone cannot identify a record of the second
    // list.
    strSqlite3(rutaW, uR"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT);
CREATE TABLE RETENEDOR (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY);
CREATE TABLE PERCEPTOR (NIF_RET TEXT NOT NULL COLLATE NOCASE, NIF TEXT NOT NULL COLLATE NOCASE, COD_REP TEXT NOT NULL,
  COD_PER INTEGER NOT NULL, NOMBRE_REP TEXT, CLAVE_PER TEXT, SUBCLAVE TEXT, PRIMARY KEY (NIF_RET, NIF, COD_REP, COD_PER));
CREATE VIEW LST01 AS SELECT R.NIF AS C010_NIF, P.NOMBRE AS C020_NOMBRE FROM RETENEDOR R LEFT JOIN PERSONAS P ON P.NIF = R.NIF;
CREATE VIEW LST02 AS SELECT C.NIF_RET, C.NIF, C.COD_REP, C.COD_PER,
  CASE WHEN C.COD_REP = '0' THEN P.NOMBRE ELSE C.NOMBRE_REP END AS NOMBRE, C.CLAVE_PER, C.SUBCLAVE, ' ' AS MARCA
  FROM PERCEPTOR C LEFT JOIN PERSONAS P ON P.NIF = C.NIF;
INSERT INTO PERSONAS VALUES ('A11111111', 'EMPRESA UNO'), ('B22222222', 'EMPRESA DOS'), ('11111111H', 'PEREZ PEREZ, JUAN');
INSERT INTO RETENEDOR VALUES ('A11111111'), ('B22222222');
INSERT INTO PERCEPTOR VALUES ('B22222222', '11111111H', '0', 1, NULL, 'A', NULL), ('B22222222', '11111111H', '1', 2, 'MENOR, ANA', 'A', NULL),
  ('B22222222', '22222222J', '0', 3, NULL, 'B', '01'), ('A11111111', '11111111H', '0', 4, NULL, 'C', NULL);
)"_s);
    r = Abrir(definiciones, true);
    w = Abrir(rutaW);

    host.Configurar(r, w, u"LST01_ITEM"_s);
    ASSERT_TRUE(dialogos->cajas.empty());
    l().CargarDatos();
    EXPECT_EQ(l().lngNumRegistros(), 2);
    EXPECT_EQ(l().colClaves()->Count(), 1);
    EXPECT_EQ(l().colClaves()->Item(1).strCStr(), u"C010_NIF"_s);
    EXPECT_LE(l().lngAnchoTotal(), 6435) << "the withholder list fits without a horizontal bar";
    // The key is stored with a capital B and given in small letters.
    l().Posicionar(Posicion(l(), {{"C010_NIF", u"b22222222"_s}}));
    EXPECT_EQ(Seleccionado(l(), "C010_NIF"), u"B22222222"_s);
    EXPECT_EQ(Seleccionado(l(), "C020_NOMBRE"), u"EMPRESA DOS"_s);

    // A second host with the larger size of the other list. It shares both databases with the
    // first, and each control keeps its own query in the same connection.
    Anfitrion perceptores;
    perceptores.lista->EstablecerTamaño(7515, 4560);
    Coleccion bolsa;
    bolsa.booAgregar(Variante(int32_t{7200}), u"WidthLista"_s);
    bolsa.booAgregar(Variante(int32_t{3460}), u"HeightLista"_s);
    perceptores.lista->LeerPropiedades(bolsa);
    perceptores.Configurar(r, w, u"LST02_ITEM"_s, u"E"_s);
    ASSERT_TRUE(dialogos->cajas.empty());
    auto& p = *perceptores.lista;
    // NIF_RET is part of the table's primary key but not of the list's keys. The filter holds it
    // to one value, so the remaining three fields identify a record.
    p.setStrSQLWhere(u"NIF_RET = 'B22222222'"_s);
    p.CargarDatos();
    EXPECT_EQ(p.lngNumRegistros(), 3);
    QStringList claves;
    for (const Variante& k : *p.colClaves())
        claves << k.strCStr();
    EXPECT_EQ(claves, QStringList({"NIF", "COD_REP", "COD_PER"}));
    EXPECT_LE(p.lngAnchoTotal(), 7200);
    EXPECT_EQ(p.grdLista().TextMatrix(0, 3), u"Abizenak eta izena"_s);
    // Two records have this NIF; COD_REP and COD_PER pick the second, whose name comes from its
    // own row and not from PERSONAS.
    p.Posicionar(Posicion(p, {{"NIF", u"11111111H"_s}, {"COD_REP", u"1"_s}, {"COD_PER", u"2"_s}}));
    EXPECT_EQ(Seleccionado(p, "NOMBRE"), u"MENOR, ANA"_s);
    EXPECT_EQ(Seleccionado(p, "COD_PER"), u"2"_s);
    EXPECT_EQ(Seleccionado(p, "MARCA"), u" "_s);
    EXPECT_TRUE(dialogos->cajas.empty());
}

} // namespace
