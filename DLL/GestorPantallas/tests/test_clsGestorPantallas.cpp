// The screen manager over a real SQLite definitions database: the three loads, their failures,
// captions in both languages, and the control operations by object and property.
#include "ApoyoPantallas.h"
#include "BDPrueba.h"
#include "F_INICIO.h"
#include "F_LISTA.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsInterfazPantalla.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <array>

using namespace ApoyoPantallas;
using ZJ05_GESPAN::clsDefinicionPantalla;
using ZJ05_GESPAN::clsGestorPantallas;

namespace {

// The statements of the screens script shipped in the definitions database.
QStringList SentenciasGuionPantallas() {
    QFile f(QStringLiteral(ZJ_SOURCE_DIR "/data/PAZ83R05/600_PANTALLAS.sql"));
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. If the file can't be
    // opened the failure is recorded and the list comes back empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QString texto;
    // Comment lines go before the split, because a semicolon inside one would cut a statement in
    // two. A comment that follows code on the same line stays in the text.
    for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n'))
        if (!linea.trimmed().startsWith("--")) texto += linea + '\n';
    QStringList r;
    // Splitting looks at the bare character, so the script must not hold a semicolon inside a
    // quoted value.
    for (const QString& s : texto.split(';'))
        if (!s.trimmed().isEmpty()) r << s.trimmed();
    return r;
}

// Keeps the statements that begin with CREATE in capitals, which gives the shipped tables without
// their rows.
QStringList SoloEsquema() {
    QStringList r;
    for (const QString& s : SentenciasGuionPantallas())
        if (s.startsWith("CREATE")) r << s;
    return r;
}

// GoogleTest builds a new fixture for each test, so no test sees another's database or messages.
// Members are destroyed in reverse order: the manager and the connection go before the recorder
// and the temporary folder that holds the database file.
class GestorPantallasBD : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString bd;
    Plataforma::GuionDialogosActivo guion;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    clsGestorPantallas gp;

    // Sets just the path; the database is created by Crear. A test that doesn't call Crear works
    // with a manager that has loaded nothing.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        bd = dir.filePath("R.MDB");
    }
    // The order matters: tables, then the test's rows, then the connection, so that the store
    // opens a finished database. A failed ASSERT here leaves this helper, not the test that called
    // it.
    void Crear(const QStringList& filas, bool booGuionCompleto = false) {
        QStringList s = booGuionCompleto ? SentenciasGuionPantallas() : SoloEsquema();
        s << filas;
        PruebaBD::Ejecutar(bd, s);
        ASSERT_TRUE(almac.booConectar(bd, false, true));
    }
    QStringList Titulos() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTitulo;
        return r;
    }
};

// 'nif' is stored in lower case to exercise lookups that ignore case, and IMPORTE has length 0 so
// that loading replaces it with 21.
const char* const kFormatos =
    "INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SIGNO, LONGITUD, MAYUSCULAS, "
    "CUALQUIER_CARACTER) VALUES ('nif', 'TEXTO', 'N', 9, 'S', 'S'), ('IMPORTE', 'IMPORTE', 'S', 0, 'N', 'S')";

} // namespace

// The column and table lists are filled on construction, before any database exists. Items count
// from 1, so Item(8) and Item(17) are the last of 8 and 17 columns.
TEST_F(GestorPantallasBD, ConstructorListsWhatEachLoadReads) {
    EXPECT_EQ(gp.Interfaces_Campos.Count(), 8);
    EXPECT_EQ(gp.Interfaces_Campos.Item(8).strCStr(), "ALINEACION");
    EXPECT_EQ(gp.Definiciones_Campos.Count(), 6);
    EXPECT_EQ(gp.Formatos_Campos.Count(), 17);
    EXPECT_EQ(gp.Formatos_Campos.Item(17).strCStr(), "PROHIBIDOS");
    EXPECT_EQ(gp.Definiciones_Tablas.Item(1).strCStr(), "DEFINICIONES_PAN");
    EXPECT_TRUE(gp.Interfaces.booVacia());
}

// Tables without rows are a valid load: the result is true and no message appears.
TEST_F(GestorPantallasBD, EmptyTablesLoadToEmptyCollections) {
    Crear({});
    EXPECT_TRUE(gp.booCargarGestorPantallas(almac));
    EXPECT_EQ(gp.Formatos.Count(), 0);
    EXPECT_EQ(gp.Interfaces.Count(), 0);
    EXPECT_EQ(gp.Definiciones.Count(), 0);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(GestorPantallasBD, LoadsFormatsBindingsAndCaptionsPerScreen) {
    // The rows name the format as 'NIF' and 'nif' and once as blanks. None of them may give a
    // message: case is ignored, and a blank format means that the binding has none.
    Crear({kFormatos,
           "INSERT INTO INTERFACES_PAN VALUES ('F_RET', 'RETENEDOR', 'NIF', 'txtNif', -1, 'TEXTBOX', 'NIF', ''),"
           "('F_RET', 'RETENEDOR', 'NOMBRE', 'txtNombre', -1, 'TEXTBOX', '  ', 'IZQ'),"
           "('F_PRE', 'PRESENTADOR', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'nif', '')",
           "INSERT INTO DEFINICIONES_PAN VALUES ('F_RET', 'lblNif', -1, 'NIF', 'IFZ', 'LABEL'),"
           "('F_RET', 'F_RET', -1, 'Declarante', 'Aitorlea', 'FORM')"});
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    EXPECT_TRUE(guion->cajas.empty()) << Titulos().join(',').toStdString();
    ASSERT_EQ(gp.Formatos.Count(), 2);
    ASSERT_TRUE(gp.Formato("Nif"));
    EXPECT_TRUE(gp.Formato("NIF")->booMayusculas);
    EXPECT_EQ(gp.Formato("importe")->lngLongitud, 21); // an amount without a length gets 21
    ASSERT_EQ(gp.Interfaces.Count(), 2);
    auto ret = gp.Interfaz("f_ret");
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->strPantalla, "F_RET");
    // The screen holds the manager's address, so it can use it just as long as the manager is
    // alive and in the same place.
    EXPECT_EQ(ret->GestorPantallas, &gp);
    EXPECT_EQ(ret->Controles.Count(), 2);
    // A binding's key is object and property joined by an underscore.
    ASSERT_TRUE(ret->Controles.pItem("RETENEDOR_NOMBRE"));
    // Item 8 of the row is ALINEACION, the last column in the list that the constructor test
    // checks.
    EXPECT_EQ(ret->Controles.Item("RETENEDOR_NOMBRE").colValor()->Item(8).strCStr(), "IZQ");
    auto def = gp.Definicion("F_RET");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->Controles.Count(), 2);
    // ordered by control name: F_RET before lblNif
    EXPECT_EQ(def->Controles.Item(1).colValor()->Item(2).strCStr(), "F_RET");
}

// An undefined format is reported once per binding, but the load returns true and both bindings
// stay in the screen.
TEST_F(GestorPantallasBD, MissingFormatIsReportedPerBindingAndLoadGoesOn) {
    Crear({kFormatos,
           "INSERT INTO INTERFACES_PAN VALUES ('F_RET', 'RETENEDOR', 'NIF', 'txtNif', -1, 'TEXTBOX', 'NIF_X', ''),"
           "('F_RET', 'RETENEDOR', 'CP', 'Txt', 3, 'TEXTBOX', 'CP5', '')"});
    EXPECT_TRUE(gp.booCargarGestorPantallas(almac));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Interfaces");
    // CP5 is reported first although its row was inserted second: messages follow the order in
    // which the load reads the bindings, not the order of insertion. A control of an array is
    // named with its index, as in "Txt(3)".
    EXPECT_EQ(guion->cajas[0].strTexto,
              U("Error en el control 'Txt(3) de la pantalla 'F_RET: Su formato 'CP5' no está definido en la tabla "
                "INTERFACES_PAN_FORMATOS."));
    EXPECT_TRUE(guion->cajas[1].strTexto.contains("'NIF_X'"));
    EXPECT_EQ(gp.Interfaz("F_RET")->Controles.Count(), 2);
}

// Duplicates, unlike a missing format, make the load return false. The counts show how far it got:
// formats are loaded before bindings, so a repeated format leaves 1 format and no screen, while a
// repeated binding leaves both formats and the one screen already added.
TEST_F(GestorPantallasBD, DuplicatesFailTheLoad) {
    struct Caso {
        const char* szNombre;
        QStringList filas;
        const char* szTitulo;
        int lngFormatos, lngInterfaces;
    };
    const std::vector<Caso> casos = {
        // the same binding key once object and property are trimmed and upper-cased
        {"binding", {kFormatos,
                     "INSERT INTO INTERFACES_PAN VALUES ('F_RET', 'retenedor', 'nif', 'a', -1, 'TEXTBOX', '', ''),"
                     "('F_RET', ' RETENEDOR', 'NIF ', 'b', -1, 'TEXTBOX', '', '')"},
         "Cargar Interfaces", 2, 1},
        // two screens whose names differ only in case
        {"screen", {kFormatos,
                    "INSERT INTO INTERFACES_PAN VALUES ('F_RET', 'A', 'B', 'a', -1, 'TEXTBOX', '', ''),"
                    "('f_ret', 'A', 'C', 'b', -1, 'TEXTBOX', '', '')"},
         "Agregar elemento", 2, 1},
        // two formats whose names differ only in blanks
        {"format", {"INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO) VALUES ('NIF', 'TEXTO'),"
                    "(' NIF', 'TEXTO')",
                    "INSERT INTO INTERFACES_PAN VALUES ('F_RET', 'A', 'B', 'a', -1, 'TEXTBOX', '', '')"},
         "Cargar Formatos", 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        QTemporaryDir d;
        PruebaBD::Ejecutar(d.filePath("R.MDB"), SoloEsquema() + c.filas);
        ZJ05_GESBAS::clsInterfazAlmacDAO36 a;
        ASSERT_TRUE(a.booConectar(d.filePath("R.MDB"), false, true));
        // The recorder belongs to the fixture and outlives the loop pass, so it is emptied before
        // the next case.
        guion->cajas.clear();
        clsGestorPantallas g;
        EXPECT_FALSE(g.booCargarGestorPantallas(a));
        ASSERT_FALSE(guion->cajas.empty());
        // The last box is compared because it is the one that ended the load; earlier boxes don't
        // fail the case.
        EXPECT_EQ(guion->cajas.back().strTitulo, c.szTitulo);
        EXPECT_EQ(g.Formatos.Count(), c.lngFormatos);
        EXPECT_EQ(g.Interfaces.Count(), c.lngInterfaces);
        EXPECT_EQ(g.Definiciones.Count(), 0);
        // Closes the database before d goes out of scope and removes the folder with the file in
        // it.
        a.CerrarBD();
    }
}

// The second load must start by emptying what the first one left. Otherwise the same formats would
// arrive twice and fail as duplicates.
TEST_F(GestorPantallasBD, SecondLoadReplacesTheFirst) {
    Crear({kFormatos, "INSERT INTO DEFINICIONES_PAN VALUES ('F_A', 'x', -1, 'a', 'b', 'LABEL')"});
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    EXPECT_EQ(gp.Formatos.Count(), 2);
    EXPECT_EQ(gp.Definiciones.Count(), 1);
    EXPECT_EQ(gp.Definicion("F_A")->Controles.Count(), 1);
}

TEST_F(GestorPantallasBD, FormatQueriesAndCopy) {
    Crear({kFormatos});
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    // A blank name counts as existing, in line with bindings that have no format.
    EXPECT_TRUE(gp.booExisteFormato("   "));
    EXPECT_TRUE(gp.booExisteFormato(" nif "));
    EXPECT_FALSE(gp.booExisteFormato("FECHA"));
    EXPECT_TRUE(guion->cajas.empty());

    ZJ05_GESPAN::clsFormato f;
    f.lngNumeroMaximoDigitos = 7;
    gp.CopiarFormato("IMPORTE", f);
    EXPECT_EQ(f.strFormato, "IMPORTE");
    EXPECT_EQ(f.strFormatoGenerico, "IMPORTE");
    EXPECT_EQ(f.lngLongitud, 21);
    EXPECT_EQ(f.lngDecimales, 2);
    // The target keeps its own 7, since the copy leaves the maximum number of digits alone.
    EXPECT_EQ(f.lngNumeroMaximoDigitos, 7);

    ZJ05_GESPAN::clsFormato g;
    g.lngLongitud = 3;
    // With an unknown name the target is left as it was, 3 included, and one box without a title
    // is shown.
    gp.CopiarFormato("NINGUNO", g);
    EXPECT_EQ(g.lngLongitud, 3);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTitulo.isEmpty());
}

TEST_F(GestorPantallasBD, ControlOperationsByObjectAndProperty) {
    Crear({kFormatos,
           "INSERT INTO INTERFACES_PAN VALUES ('F_PRUEBA', 'P', 'NOMBRE', 'txtNombre', -1, 'TEXTBOX', '', ''),"
           "('F_PRUEBA', 'P', 'NIF', 'Txt', 2, 'CUSTOM_TEXTBOX', 'NIF', ''),"
           "('F_PRUEBA', 'P', 'ESTADO', 'lblEstado', -1, 'LABEL', '', ''),"
           "('F_PRUEBA', 'P', 'ACTIVO', 'chkActivo', -1, 'CHECK', '', '')"});
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    VentanaPrueba v;
    v.show();

    // Object, property and screen are found whatever their case, and blanks around the property
    // are ignored.
    gp.EnviarValor("p", " nombre ", "ANA", v, "F_PRUEBA");
    EXPECT_EQ(v.txtNombre->text(), "ANA");
    gp.EnviarValor("P", "ESTADO", "Alta", v, "f_prueba");
    EXPECT_EQ(v.lblEstado->text(), "Alta");
    v.chkActivo->setText("Activo");
    // For a check box the value is not its caption: sending and clearing leave "Activo" in place,
    // whereas clearing a label empties its text.
    gp.EnviarValor("P", "ACTIVO", "S", v, "F_PRUEBA");
    gp.Vaciar("P", "ACTIVO", v, "F_PRUEBA");
    EXPECT_EQ(v.chkActivo->text(), "Activo");
    gp.Vaciar("P", "ESTADO", v, "F_PRUEBA");
    EXPECT_EQ(v.lblEstado->text(), "");

    gp.DesHabilitar("P", "NOMBRE", v, "F_PRUEBA");
    EXPECT_FALSE(v.txtNombre->isEnabled());
    // ClickFocus takes the control out of the Tab order as well as disabling it. Habilitar brings
    // back StrongFocus, so it can be reached by Tab and by click again.
    EXPECT_EQ(v.txtNombre->focusPolicy(), Qt::ClickFocus);
    gp.DesHabilitar("P", "NIF", v, "F_PRUEBA");
    EXPECT_FALSE(v.Txt[2]->isEnabled());
    EXPECT_EQ(v.Txt[2]->lngColorFondo, 0x00C0FFFF); // red 255, green 255, blue 192
    gp.Habilitar("P", "NOMBRE", v, "F_PRUEBA");
    EXPECT_TRUE(v.txtNombre->isEnabled());
    EXPECT_EQ(v.txtNombre->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(guion->cajas.empty());

    // Starts as a non-null address other than the control's, so that the comparison below shows
    // the call really wrote it.
    QObject* c = reinterpret_cast<QObject*>(&v);
    EXPECT_TRUE(gp.booObtenerReferenciaControl(v, "F_PRUEBA", "P", "NIF", c));
    EXPECT_EQ(c, v.Txt[2]);
    EXPECT_FALSE(gp.booObtenerReferenciaControl(v, "F_NINGUNA", "P", "NIF", c));
    // A failed lookup sets the reference to null instead of leaving the control found by the
    // previous call.
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(guion->cajas.back().strTitulo, "Obtener Referencia de Control");
    // The screen exists but has no such binding, which gives a different title from that of an
    // unknown screen.
    EXPECT_FALSE(gp.booObtenerReferenciaControl(v, "F_PRUEBA", "P", "OTRA", c));
    EXPECT_EQ(guion->cajas.back().strTitulo, "Obtener Control");
    // an unknown screen: shown, nothing changed
    gp.EnviarValor("P", "NOMBRE", "LUIS", v, "F_NINGUNA");
    EXPECT_EQ(v.txtNombre->text(), "ANA");
}

// The main window's captions from the shipped rows, in both languages.
TEST_F(GestorPantallasBD, MainWindowCaptionsFromShippedRows) {
    // Runs the complete shipped script, rows included, so a change to those captions must be
    // matched in the texts expected here.
    Crear({}, true);
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    auto def = gp.Definicion("MDI");
    ASSERT_TRUE(def);
    // The first name is the one built as a real menu; mid(1) below makes plain actions of the
    // others.
    const QStringList menus = {"MnuRetenedor", "mnuConsultas", "mnuUtil", "MnuHacerCopia", "MnuRecuperarCopia",
                               "MnuImportacion", "mnuIdioma", "mnuIdCas", "mnuIdEus", "mnuGuion", "MnuVisor",
                               "mnuImpresion", "MnuPresentador", "mnuOtrasOpciones", "mnuEscrito",
                               "mnuContestacion", "mnuRecurso", "mnuAyuda", "mnuAyInd", "mnuAyCons"};
    QMainWindow w;
    w.setObjectName("MDI");
    QMap<QString, QAction*> acciones;
    QMenu* ret = w.menuBar()->addMenu("&Declarante_");
    ret->setObjectName("MnuRetenedor");
    QAction* mnuRet[3];
    for (int i = 0; i < 3; ++i) {
        mnuRet[i] = ret->addAction(QString("_%1").arg(i + 1));
        mnuRet[i]->setObjectName("MnuRet");
        // The three actions share one object name, so the "Index" property, 1 to 3, is what tells
        // the rows of MnuRet apart.
        mnuRet[i]->setProperty("Index", i + 1);
    }
    for (const QString& m : menus.mid(1)) {
        // The trailing underscore marks a placeholder: a caption still ending in it afterwards was
        // not set by any row.
        QAction* a = w.menuBar()->addAction(m + "_");
        a->setObjectName(m);
        acciones[m] = a;
    }
    def->booInicializarPantalla(w, "C", false);
    // front() is evaluated just when the check fails, that is, when there is at least one box to
    // show.
    EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
    EXPECT_EQ(w.windowTitle(), "Darizido Tavru Pernosta - Modelo Z83 2005");
    EXPECT_EQ(ret->title(), "&Declarante");
    EXPECT_EQ(mnuRet[0]->text(), "&Abrir");
    EXPECT_EQ(mnuRet[2]->text(), "&Salir");
    EXPECT_EQ(acciones["mnuContestacion"]->text(), U("&Contestación a Requerimiento"));
    for (auto it = acciones.begin(); it != acciones.end(); ++it)
        EXPECT_FALSE(it.value()->text().endsWith('_')) << it.key().toStdString();

    // Captions the same window again: controls are found by object name, so the Spanish texts now
    // on them don't get in the way of the Basque ones.
    def->booInicializarPantalla(w, "E", false);
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(w.windowTitle(), "Darizido Tavru Pernosta - Z83 Eredua 2005");
    EXPECT_EQ(ret->title(), "&Atxikitzailea");
    EXPECT_EQ(mnuRet[2]->text(), "I&rten");
    EXPECT_EQ(acciones["mnuIdEus"]->text(), "Euskara");
    EXPECT_EQ(acciones["mnuAyuda"]->text(), "&Laguntza");
}

// No database is created here. The manager fills the caller's unique_ptr, so the test owns the
// start screen, which arrives hidden and with its caption set.
TEST_F(GestorPantallasBD, StartScreenIsHandedOutBeforeAnyLoad) {
    std::unique_ptr<ZJ05_GESPAN::F_INICIO> inicio;
    gp.ObtenerPantallaInicio(inicio);
    ASSERT_TRUE(inicio);
    EXPECT_FALSE(inicio->isVisible());
    EXPECT_EQ(inicio->strCaption, "Darizido Tavru Pernosta");
}

namespace {

// Answers the modal code-list dialog once it is up: the key, after moving to row lngFila.
void ResponderLista(int lngTecla, int lngFila, QString* pstrTitulo) {
    // Must be called before the dialog is opened: the timer is queued now and fires inside the
    // event loop that the modal dialog runs, while the test is blocked in the call. The arguments
    // are captured by copy because this function has returned by then, so *pstrTitulo must outlive
    // the dialog.
    QTimer::singleShot(0, [=] {
        auto* dlg = dynamic_cast<ZJ05_GESPAN::F_LISTA*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no modal code list";
            // Closes whatever else is modal, because otherwise its event loop would never return
            // to the test.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
            return;
        }
        *pstrTitulo = dlg->windowTitle();
        auto* grd = dlg->findChild<QTableWidget*>("grdLista");
        // A negative row leaves the current cell as the dialog set it.
        if (lngFila >= 0) grd->setCurrentCell(lngFila, 0);
        QKeyEvent p(QEvent::KeyPress, lngTecla, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the next line can already tell whether
        // it closed the dialog.
        QApplication::sendEvent(grd, &p);
        if (dlg->isVisible()) dlg->reject(); // never leave the test waiting
    });
}

// Each entry is itself a collection keyed by column name, stored under "K_" plus its code, so "20"
// becomes "K_20". The codes in a list should differ, since they make up the keys.
std::shared_ptr<Coleccion> Lista(const std::vector<std::array<const char*, 3>>& filas) {
    auto l = Coleccion::Nueva();
    for (const auto& f : filas) {
        auto r = Coleccion::Nueva();
        r->booAgregar(Variante(U(f[0])), "CODIGO");
        r->booAgregar(Variante(U(f[1])), "DES_CAS");
        r->booAgregar(Variante(U(f[2])), "DES_EUS");
        l->booAgregar(Variante(r), "K_" + U(f[0]));
    }
    return l;
}

} // namespace

TEST_F(GestorPantallasBD, CodeListChoiceAcceptedAndCancelled) {
    const auto lista = Lista({{"20", "Bizkaia", "Bizkaia"}, {"1", "Araba", "Araba"}, {"7", "Gipuzkoa", "Gipuzkoa"}});
    QString strTitulo;
    // Starting values that appear in no entry, so the checks below show that both were
    // overwritten.
    QString strCodigo = "x";
    QString strDes = "y";
    ResponderLista(Qt::Key_Return, 1, &strTitulo);
    EXPECT_TRUE(gp.booDesplegarListaDescripciones(lista, "C", strCodigo, strDes, "", 0, 0, true, "", ""));
    EXPECT_EQ(strTitulo, " Darizido Tavru Pernosta");
    // Row 1 counts from 0, so it is the second entry. The codes sort as numbers: as text the order
    // would be 1, 20, 7 and the same row would return "20".
    EXPECT_EQ(strCodigo, "7"); // sorted 1, 7, 20
    EXPECT_EQ(strDes, "Gipuzkoa");

    ResponderLista(Qt::Key_Escape, 0, &strTitulo);
    // Cancelling returns false and empties both texts, which still held "7" and "Gipuzkoa" from
    // the choice before. A caller that wants to keep its old value must save it first.
    EXPECT_FALSE(gp.booDesplegarListaDescripciones(lista, "E", strCodigo, strDes, "Probintzia", 0, 0, true, "", ""));
    EXPECT_EQ(strTitulo, " Probintzia");
    EXPECT_EQ(strCodigo, "");
    EXPECT_EQ(strDes, "");
}

// The binding names the outer widget, and the focus must end in the inner box that it names as its
// focus proxy.
TEST_F(GestorPantallasBD, EnfocarReachesTheInnerBoxOfACompositeControl) {
    Crear({kFormatos, "INSERT INTO INTERFACES_PAN VALUES ('F_PRUEBA', 'P', 'NOMBRE', 'txtNombre', -1, 'TEXTBOX', '', ''),"
                      "('F_PRUEBA', 'P', 'NIF', 'cajaCompuesta', -1, 'CUSTOM_TEXTBOX', 'NIF', '')"});
    ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
    VentanaPrueba v;
    // Like the formatted text box: the outer widget takes no focus itself, its inner box does.
    auto* compuesta = new QWidget(&v); // owned by the window
    compuesta->setObjectName(QStringLiteral("cajaCompuesta"));
    auto* interior = new QLineEdit(compuesta); // owned by the composite
    compuesta->setFocusProxy(interior);
    v.show();
    v.activateWindow();
    // A widget has keyboard focus just while its window is active, so without this wait the
    // hasFocus checks could fail for reasons unrelated to Enfocar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));

    gp.Enfocar("P", "NOMBRE", v, "F_PRUEBA");
    EXPECT_TRUE(v.txtNombre->hasFocus());
    gp.Enfocar("P", "NIF", v, "F_PRUEBA");
    EXPECT_TRUE(interior->hasFocus());
    // With the inner box refusing focus, the focus first returns to txtNombre; the next call must
    // leave it there and show no message.
    interior->setFocusPolicy(Qt::NoFocus);
    gp.Enfocar("P", "NOMBRE", v, "F_PRUEBA");
    gp.Enfocar("P", "NIF", v, "F_PRUEBA");
    EXPECT_TRUE(v.txtNombre->hasFocus()) << "a box that takes no focus is left alone";
    EXPECT_TRUE(guion->cajas.empty());
}
