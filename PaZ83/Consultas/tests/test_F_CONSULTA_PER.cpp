// The recipients query screen as the user drives it, keyboard and mouse, on the system's
// definitions database and a working database with two withholders; the code-list window is
// answered by a script. And the main window's query command around it.
#include "PruebaConsultas.h"

#include "BaseDatos.h"
#include "F_CONSULTA_PER.h"
#include "GuionVentanas.h"
#include "Twips.h"
#include "Mdi.h"
#include "clsGestorPantallas.h"
#include "ctlTextBox.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using namespace ApoyoRegistros::Ventanas;
using PAZ83::F_CONSULTA_PER;
using Plataforma::RespuestaDialogo;

namespace {

const Tecleo TXT{u"Txt"_s};

// A chooser of the code-list window: picks the row of that code (numbers compared as numbers) and
// accepts, or cancels with an empty code; keeps the window's title.
ZJTest::GuionVentanas::Accion Elegir(const QString& strCodigo, QString* strTitulo = nullptr) {
    return [strCodigo, strTitulo](QDialog& d) {
        if (strTitulo) *strTitulo = d.windowTitle().trimmed();
        auto* grd = d.findChild<QTableWidget*>(u"grdLista"_s);
        ASSERT_NE(grd, nullptr);
        for (int f = 0; f < grd->rowCount(); ++f) {
            const QString t = grd->item(f, 0) ? grd->item(f, 0)->text().trimmed() : QString();
            if (!strCodigo.isEmpty() &&
                (t == strCodigo || (t.toInt() != 0 && t.toInt() == strCodigo.toInt())))
                grd->setCurrentCell(f, 1);
        }
        QTest::mouseClick(Boton(d, "cmd", strCodigo.isEmpty() ? 1 : 0), Qt::LeftButton);
    };
}

class PantallaConsulta : public PruebaConsultas::PruebaConsultas {
protected:
    void SetUp() override {
        PruebaConsultas::PruebaConsultas::SetUp();
        if (HasFatalFailure()) return;
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
        DatosPerceptores(*bd);
        PAZ83::gstrCarpetaTrabajo = dir.path();
    }
    void TearDown() override {
        frm.reset();
        PAZ83::gstrCarpetaTrabajo.clear();
        PAZ83::goGestorPantallas.reset();
        PruebaConsultas::PruebaConsultas::TearDown();
    }

    F_CONSULTA_PER& Abrir(const char* idioma = "C") {
        frm = std::make_unique<F_CONSULTA_PER>();
        frm->strIdioma = U(idioma);
        frm->booDesarrollo(false);
        frm->strBDLectura = ApoyoRegistros::RutaDefiniciones();
        frm->strBDEscritura = strRutaW;
        frm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        return *frm;
    }

    QRadioButton* Opcion(int g, int n) {
        return ZJTest::Control<QRadioButton>(frm.get(), g == 0 ? u"Opt0"_s : u"Opt1"_s, n);
    }
    QTableView* Lista() { return ZJTest::Control<QTableView>(frm.get(), u"Lis"_s, 0); }
    QAbstractButton* Cmd(int i) { return Boton(*frm, "cmd", i); }
    QString Descripcion() { return ZJTest::Control<QLineEdit>(frm.get(), u"TxtD"_s, 0)->text(); }
    QString Estado() { return ZJTest::Control<QLabel>(frm.get(), u"lblEstado"_s, 0)->text(); }
    bool booAmarilla() { return Lista()->palette().color(QPalette::Base) == QColor(0xFF, 0xFF, 0xC0); }
    bool booBlanca() { return Lista()->palette().color(QPalette::Base) == QColor(Qt::white); }
    int Filas() { return Lista()->model() ? Lista()->model()->rowCount() : 0; }
    void Buscar() {
        QTest::mouseClick(Cmd(0), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Types into a box without leaving it.
    void Teclear(int i, const QString& s) {
        QLineEdit* in = Interior(*frm, i, u"Txt"_s);
        ASSERT_NE(in, nullptr);
        in->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        in->selectAll();
        QTest::keyClicks(in, s);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<F_CONSULTA_PER> frm;
};

} // namespace

// Opening in each language: the first withholder with its NIF (hidden outside development), both
// groups on "all", printing disabled, the captions in the language, the list waiting in yellow.
TEST_F(PantallaConsulta, AlAbrirElPrimerRetenedorYTodoEnTodos) {
    const QString strPrimero = bd->Valor(u"SELECT C010_NIF FROM LST01 LIMIT 1"_s);
    const QString strNombre = bd->Valor(u"SELECT C020_NOMBRE FROM LST01 LIMIT 1"_s);
    for (const auto& [idioma, titulo, buscar] :
         {std::tuple{"C", u"Consulta-Listado de Declarados"_s, u"&Buscar Ahora"_s},
          std::tuple{"E", u"Aitortuen kontsulta eta zerrenda"_s, u"&Bilatu orain"_s}}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER& w = Abrir(idioma);
        EXPECT_TRUE(w.booActivo);
        EXPECT_EQ(w.windowTitle(), titulo);
        EXPECT_EQ(Cmd(0)->text(), buscar);
        auto* cbo = ZJTest::Control<QComboBox>(&w, u"Cbo"_s, 0);
        ASSERT_EQ(cbo->count(), 2);
        EXPECT_EQ(cbo->currentIndex(), 0);
        EXPECT_EQ(cbo->currentText(), strNombre);
        EXPECT_EQ(TextoCaja(w, 0, u"Txt"_s), strPrimero);
        EXPECT_FALSE(Caja(w, 0, u"Txt"_s)->isVisible());
        EXPECT_TRUE(Opcion(0, 2)->isChecked());
        EXPECT_TRUE(Opcion(1, 2)->isChecked());
        EXPECT_FALSE(Cmd(1)->isEnabled());
        EXPECT_TRUE(booAmarilla());
        // The other withholder: its NIF.
        cbo->setCurrentIndex(1);
        EXPECT_NE(TextoCaja(w, 0, u"Txt"_s), strPrimero);
        EXPECT_TRUE(Cajas().isEmpty());
        w.close();
        EXPECT_FALSE(w.booActivo);
    }
}

// At its size, in either language, every caption of the criteria, options and buttons shows whole
// (the name caption is the longest).
TEST_F(PantallaConsulta, TextosEnterosEnLosDosIdiomas) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER& w = Abrir(idioma);
        const QStringList cortados = ZJTest::TextosCortados(w);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
        w.close();
    }
}

// The key decides the subkey and the disability boxes: enabled or disabled with their yellow, and
// their list buttons shown or hidden. A key not in the list opens the key list; cancelled, the
// boxes stay as they were.
TEST_F(PantallaConsulta, LaClaveHabilitaSubclaveYDiscapacidad) {
    F_CONSULTA_PER& w = Abrir();
    const auto amarillo = ZJ05_GESPAN::clsGestorPantallas::lngCOLOR_DESHABILITADO;
    struct Caso {
        const char* clave;
        bool subclave, discapacidad;
    };
    for (const Caso& c : {Caso{"A", false, true}, Caso{"F", true, false}, Caso{"E", false, false},
                          Caso{"B", true, true}, Caso{"", false, true}}) {
        SCOPED_TRACE(c.clave);
        Escribir(w, 4, U(c.clave), TXT);
        EXPECT_EQ(Caja(w, 5, u"Txt"_s)->isEnabled(), c.subclave);
        EXPECT_EQ(Boton(w, "cmdL", 2)->isVisible(), c.subclave);
        EXPECT_EQ(Caja(w, 5, u"Txt"_s)->lngBackColor() == amarillo, !c.subclave);
        EXPECT_EQ(Caja(w, 12, u"Txt"_s)->isEnabled(), c.discapacidad);
        EXPECT_EQ(Boton(w, "cmdL", 3)->isVisible(), c.discapacidad);
        EXPECT_EQ(Caja(w, 12, u"Txt"_s)->lngBackColor() == amarillo, !c.discapacidad);
        EXPECT_TRUE(Cajas().isEmpty());
    }
    // "D" is no key: its list, cancelled; nothing else changes.
    {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(u"F_LISTA"_s, Elegir(QString(), &strTitulo));
        Escribir(w, 4, u"D"_s, TXT);
        EXPECT_EQ(strTitulo, u"Claves de percepción"_s);
    }
    EXPECT_FALSE(Caja(w, 5, u"Txt"_s)->isEnabled());
    EXPECT_TRUE(Caja(w, 12, u"Txt"_s)->isEnabled());
}

// The subkey list asks for a key first (VAL 3) and for a valid one when a subkey is filled
// (VAL 6), each time with the focus back in the key box; with key B its list gives the subkey.
TEST_F(PantallaConsulta, ListaDeSubclavesPideUnaClaveValida) {
    F_CONSULTA_PER& w = Abrir();
    Boton(w, "cmdL", 2)->click();
    QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_EQ(cajas[0],
              PAZ83::gstrTITULO + u": Antes de elegir la subclave debe indicar la clave de percepción."_s);
    EXPECT_EQ(CajaConFoco(w, u"Txt"_s), 4);

    Escribir(w, 4, u"B"_s, TXT);
    {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(u"F_LISTA"_s, Elegir(u"02"_s, &strTitulo));
        QTest::mouseClick(Boton(w, "cmdL", 2), Qt::LeftButton);
        EXPECT_EQ(strTitulo, u"Subclaves de la clave B"_s);
    }
    EXPECT_EQ(TextoCaja(w, 5, u"Txt"_s), u"02"_s);
    EXPECT_EQ(CajaConFoco(w, u"Txt"_s), 5);
    // A key that is no longer valid (its list cancelled) while a subkey is filled.
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(u"F_LISTA"_s, Elegir(QString()));
        Escribir(w, 4, u"X"_s, TXT);
    }
    ASSERT_EQ(TextoCaja(w, 5, u"Txt"_s), u"02"_s);
    Cajas();
    Boton(w, "cmdL", 2)->click();
    cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_EQ(cajas[0], PAZ83::gstrTITULO + u": La clave de percepción no es válida."_s);
    EXPECT_EQ(CajaConFoco(w, u"Txt"_s), 4);
}

// The province box looks its code up at every keystroke; leaving it writes two digits; a code
// that finds none empties both boxes and opens the list, whose code then stands (the focus
// staying in the box).
TEST_F(PantallaConsulta, ProvinciaPorCodigo) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER& w = Abrir(idioma);
        const bool booC = QLatin1String(idioma) == "C";
        Teclear(1, u"4"_s);
        EXPECT_EQ(Descripcion(), u"ALMERIA"_s);
        Teclear(1, u"48"_s);
        EXPECT_EQ(Descripcion(), booC ? u"VIZCAYA"_s : u"BIZKAIA"_s);
        Escribir(w, 1, u"1"_s, TXT);
        EXPECT_EQ(TextoCaja(w, 1, u"Txt"_s), u"01"_s);
        EXPECT_EQ(Descripcion(), booC ? u"ALAVA"_s : u"ARABA"_s);
        for (const QString& s : {u"53"_s, u"0"_s, u"X"_s}) {
            SCOPED_TRACE(s.toStdString());
            ZJTest::GuionVentanas ventanas;
            QString strTitulo;
            QString strAntes;
            ventanas.Agregar(u"F_LISTA"_s, [&](QDialog& d) {
                // Emptied before the list shows.
                strAntes = TextoCaja(w, 1, u"Txt"_s) + u'|' + Descripcion();
                Elegir(u"20"_s, &strTitulo)(d);
            });
            Teclear(1, s);
            EXPECT_EQ(strAntes, u"|"_s);
            EXPECT_EQ(strTitulo, booC ? u"Provincias"_s : u"Probintziak"_s);
            EXPECT_EQ(TextoCaja(w, 1, u"Txt"_s), u"20"_s);
            EXPECT_EQ(Descripcion(), booC ? u"GUIPUZCOA"_s : u"GIPUZKOA"_s);
            EXPECT_EQ(CajaConFoco(w, u"Txt"_s), 1);
        }
        // Emptied, the description goes too.
        Escribir(w, 1, QString(), TXT);
        EXPECT_TRUE(Descripcion().isEmpty());
        EXPECT_TRUE(Cajas().isEmpty());
        frm.reset();
    }
}

// The groups write their word in the screen's language; "all" empties the box. A new key puts
// "Ceuta o Melilla" back on "all", buttons and box alike, so no criterion shows that is not applied.
TEST_F(PantallaConsulta, GruposSiNoTodos) {
    for (const auto& [idioma, si, no] :
         {std::tuple{"C", u"Si"_s, u"No"_s}, std::tuple{"E", u"Bai"_s, u"Ez"_s}}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER& w = Abrir(idioma);
        for (int g = 0; g < 2; ++g) {
            const int caja = g == 0 ? 3 : 6;
            QTest::mouseClick(Opcion(g, 0), Qt::LeftButton);
            EXPECT_EQ(TextoCaja(w, caja, u"Txt"_s), si);
            QTest::mouseClick(Opcion(g, 1), Qt::LeftButton);
            EXPECT_EQ(TextoCaja(w, caja, u"Txt"_s), no);
            QTest::mouseClick(Opcion(g, 2), Qt::LeftButton);
            EXPECT_TRUE(TextoCaja(w, caja, u"Txt"_s).isEmpty());
        }
        QTest::mouseClick(Opcion(1, 0), Qt::LeftButton);
        QTest::mouseClick(Opcion(0, 1), Qt::LeftButton);
        Escribir(w, 4, u"A"_s, TXT);
        EXPECT_TRUE(TextoCaja(w, 6, u"Txt"_s).isEmpty());
        EXPECT_TRUE(Opcion(1, 2)->isChecked());
        // The representative is no matter of the key.
        EXPECT_EQ(TextoCaja(w, 3, u"Txt"_s), no);
        EXPECT_TRUE(Opcion(0, 1)->isChecked());
        frm.reset();
    }
}

// A search fills the list (white, printable); any change makes it light yellow, empties the status
// line and disables printing until the next search. The boxes show their values in their formats:
// the name in capitals, amounts with two decimals (a zero typed stays a criterion).
TEST_F(PantallaConsulta, BusquedaYCambioDeCriterios) {
    F_CONSULTA_PER& w = Abrir();
    const QString strNif = TextoCaja(w, 0, u"Txt"_s);
    const int n = bd->Valor(u"SELECT count(*) FROM PERCEPTOR WHERE NIF_RET = '%1'"_s.arg(strNif)).toInt();
    ASSERT_GT(n, 0);
    Buscar();
    EXPECT_EQ(Filas(), n);
    EXPECT_TRUE(booBlanca());
    EXPECT_TRUE(Cmd(1)->isEnabled());
    EXPECT_FALSE(Estado().isEmpty());

    struct Caso {
        int caja;
        QString tecleado, mostrado;
        const char* sql; // the rows it finds, by sqlite over the view
    };
    const std::vector<Caso> casos = {
        {10, u"0"_s, u"0,00"_s, "RETEN_PRACT >= 0"},
        {2, u"garcia"_s, u"GARCIA"_s, "NOMBRE LIKE '%GARCIA%'"},
        {8, u"250"_s, u"250,00"_s, "IMP_PERC_INT >= 250"},
        {9, u"1500,25"_s, u"1.500,25"_s, "IMP_PERC_INT <= 1500.25"},
    };
    QStringList condiciones{u"NIF_RET = '%1'"_s.arg(strNif)};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        Escribir(w, c.caja, c.tecleado, TXT);
        EXPECT_EQ(TextoCaja(w, c.caja, u"Txt"_s), c.mostrado);
        EXPECT_TRUE(booAmarilla());
        EXPECT_TRUE(Estado().isEmpty());
        EXPECT_FALSE(Cmd(1)->isEnabled());
        condiciones << QString::fromUtf8(c.sql);
        Buscar();
        const int esperadas =
            bd->Valor(u"SELECT count(*) FROM CONSULTA_PER_CAS WHERE "_s + condiciones.join(u" AND "_s))
                .toInt();
        ASSERT_GT(esperadas, 0);
        EXPECT_EQ(Filas(), esperadas);
        EXPECT_TRUE(booBlanca());
    }
    const QStringList mostradas = Cajas();
    EXPECT_TRUE(mostradas.isEmpty()) << mostradas.join(u'\n').toStdString();
}

// Clearing empties every criterion but the withholder's, puts both groups on "all" and leaves
// the list empty, light yellow and not printable.
TEST_F(PantallaConsulta, VaciarConservaElNif) {
    F_CONSULTA_PER& w = Abrir("E");
    const QString strNif = TextoCaja(w, 0, u"Txt"_s);
    Escribir(w, 2, u"GARCIA"_s, TXT);
    Escribir(w, 1, u"48"_s, TXT);
    Escribir(w, 4, u"A"_s, TXT);
    Escribir(w, 12, u"1"_s, TXT);
    Escribir(w, 8, u"1000"_s, TXT);
    QTest::mouseClick(Opcion(0, 1), Qt::LeftButton);
    QTest::mouseClick(Opcion(1, 1), Qt::LeftButton);
    Buscar();
    ASSERT_EQ(Filas(), 1);
    QTest::mouseClick(Cmd(3), Qt::LeftButton);
    EXPECT_EQ(TextoCaja(w, 0, u"Txt"_s), strNif);
    for (int i = 1; i <= 24; ++i)
        EXPECT_TRUE(TextoCaja(w, i, u"Txt"_s).isEmpty()) << i;
    EXPECT_TRUE(Descripcion().isEmpty());
    EXPECT_TRUE(Opcion(0, 2)->isChecked());
    EXPECT_TRUE(Opcion(1, 2)->isChecked());
    EXPECT_EQ(Filas(), 0);
    EXPECT_TRUE(booAmarilla());
    EXPECT_FALSE(Cmd(1)->isEnabled());
    EXPECT_TRUE(Estado().isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());
}

// Enter moves on as Tab does; a heading click sorts the list by that column, each click the other
// way round.
TEST_F(PantallaConsulta, IntroAvanzaYLaCabeceraOrdena) {
    F_CONSULTA_PER& w = Abrir();
    QLineEdit* nombre = Interior(w, 2, u"Txt"_s);
    nombre->setFocus(Qt::TabFocusReason);
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_EQ(CajaConFoco(w, u"Txt"_s), 1);

    w.findChild<QComboBox*>(u"Cbo"_s)->setCurrentIndex(0);
    const QString strNif = TextoCaja(w, 0, u"Txt"_s);
    Buscar();
    ASSERT_GE(Filas(), 1);
    // The column of the recipients' payments, and what sqlite says of its order.
    const QAbstractItemModel* m = Lista()->model();
    int columna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString().startsWith(u"Percepc"_s)) columna = c;
    ASSERT_GE(columna, 0);
    auto Columna = [&] {
        QStringList r;
        for (int f = 0; f < m->rowCount(); ++f)
            r << m->data(m->index(f, columna)).toString();
        return r;
    };
    const QStringList antes = Columna();
    QStringList ascendente;
    for (const QStringList& f :
         bd->Filas(u"SELECT printf('%.2f', IMP_PERC_INT) FROM PERCEPTOR WHERE NIF_RET = '%1'"
                   " ORDER BY IMP_PERC_INT"_s.arg(strNif)))
        ascendente << strFormaLista(f.value(0));
    const QPoint punto(Lista()->horizontalHeader()->sectionViewportPosition(columna) + 5, 5);
    QTest::mouseClick(Lista()->horizontalHeader()->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(Columna(), ascendente);
    QTest::mouseClick(Lista()->horizontalHeader()->viewport(), Qt::LeftButton, {}, punto);
    QStringList descendente = ascendente;
    std::reverse(descendente.begin(), descendente.end());
    EXPECT_EQ(Columna(), descendente);
    QStringList a = antes, b = Columna();
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
}

// The rows of a search, and those of a sort by a column of equal values, come in one order whatever
// order the engine gives the rows of a statement that asks for none, and with indexes a later build
// may add.
TEST_F(PantallaConsulta, ElResultadoNoVaPorUnOrdenQueNadiePide) {
    const auto Resultado = [this](bool booInverso, const QString& strIndice) {
        frm.reset();
        if (!strIndice.isEmpty()) {
            EXPECT_TRUE(bd->booEjecutar(strIndice));
        }
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(booInverso);
        F_CONSULTA_PER& w = Abrir();
        w.findChild<QComboBox*>(u"Cbo"_s)->setCurrentIndex(0);
        Buscar();
        const QAbstractItemModel* m = Lista()->model();
        const auto Filas = [m] {
            QStringList r;
            for (int f = 0; f < m->rowCount(); ++f) {
                QStringList fila;
                for (int c = 0; c < m->columnCount(); ++c)
                    fila << m->data(m->index(f, c)).toString();
                r << fila.join(u'|');
            }
            return r;
        };
        QStringList r = Filas();
        int columna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u"Clave"_s) columna = c;
        EXPECT_GE(columna, 0);
        const QPoint punto(Lista()->horizontalHeader()->sectionViewportPosition(columna) + 5, 5);
        QTest::mouseClick(Lista()->horizontalHeader()->viewport(), Qt::LeftButton, {}, punto);
        r << u"--"_s << Filas();
        ZJ05_GESBAS::BaseDatos::EstablecerOrdenInverso(false);
        return r;
    };
    const QStringList filas = Resultado(false, QString());
    // The first withholder's four lines, twice (two of one key).
    ASSERT_EQ(filas.size(), 9) << filas.join(u'\n').toStdString();
    EXPECT_EQ(Resultado(true, QString()), filas);
    EXPECT_EQ(Resultado(true, u"CREATE INDEX ZZ_C ON PERCEPTOR (CLAVE_PER, COD_PER DESC)"_s), filas);
    EXPECT_TRUE(Cajas().isEmpty());
}

// Wider by 600 twips: every button 600 to the right and the list 600 wider; the status line follows
// the bottom; below the design size nothing moves.
TEST_F(PantallaConsulta, ElTamanoMueveBotonesYEnsanchaLaLista) {
    F_CONSULTA_PER& w = Abrir();
    const QSize diseno = w.size();
    std::vector<int> x0;
    for (int i = 0; i < 4; ++i)
        x0.push_back(Cmd(i)->x());
    const QRect lista0 = Lista()->geometry();
    auto* pic = ZJTest::Control<QWidget>(&w, u"pic"_s, 1);
    const int yPic = pic->y();
    const int d = Plataforma::Px(600);
    w.resize(diseno.width() + d, diseno.height() + d);
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Cmd(i)->x(), x0[static_cast<size_t>(i)] + d) << i;
    EXPECT_EQ(Lista()->width(), lista0.width() + d);
    EXPECT_EQ(Lista()->height(), lista0.height() + d);
    EXPECT_EQ(pic->y(), yPic + d);
    // Back to the design size, then below it in both directions.
    w.resize(diseno);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lista()->geometry(), lista0);
    w.resize(diseno.width() - d, diseno.height() - d);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lista()->geometry(), lista0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Cmd(i)->x(), x0[static_cast<size_t>(i)]) << i;
}

// The main window's query command: with no withholder only message PAN 47; otherwise the screen,
// while the main window is disabled and cannot close, which comes back afterwards.
TEST_F(PantallaConsulta, ComandoDeLaVentanaPrincipal) {
    PAZ83::Mdi mdi;
    QAction* accion = mdi.Menu(u"mnuConsultas"_s);
    ASSERT_TRUE(accion);
    ASSERT_TRUE(accion->isEnabled());
    mdi.strIdioma("E");

    bool booVisto = false, booDeshabilitada = false, booSePuedeCerrar = true, booPropia = false;
    QString strNif, strTitulo;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* v : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<F_CONSULTA_PER*>(v);
            if (!f || !f->isVisible() || booVisto) continue;
            booVisto = true;
            booDeshabilitada = !mdi.menuBar()->isEnabled() && !mdi.mdiArea()->isEnabled();
            booSePuedeCerrar = mdi.booPuedeCerrarse();
            strNif = TextoCaja(*f, 0, u"Txt"_s);
            strTitulo = f->windowTitle();
            // Owned by the main window, as a dialog is: a click on the main window leaves it in front.
            booPropia = f->parentWidget() == &mdi && f->windowType() == Qt::Dialog;
            f->close();
        }
    });
    t.start();
    accion->trigger();
    EXPECT_TRUE(booVisto);
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_FALSE(booSePuedeCerrar);
    EXPECT_TRUE(booPropia);
    EXPECT_EQ(strNif, bd->Valor(u"SELECT C010_NIF FROM LST01 LIMIT 1"_s));
    EXPECT_EQ(strTitulo, u"Aitortuen kontsulta eta zerrenda"_s);
    EXPECT_TRUE(mdi.isEnabled());
    EXPECT_FALSE(mdi.booOcupado);
    EXPECT_FALSE(PAZ83::booProgramaOcupado());

    // No withholder.
    bd->booEjecutar(u"DELETE FROM RETENEDOR"_s);
    Cajas();
    booVisto = false;
    accion->trigger();
    EXPECT_FALSE(booVisto);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, u"Ez dago atxikitzailerik grabatuta."_s);
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_EQ(guion->cajas[0].strTitulo, mdi.windowTitle());
    EXPECT_TRUE(mdi.isEnabled());
}

// The count and every total of the status line, and every heading of the list, show whole in
// either language at the screen's size, maximised and on a wide desk: the status bar takes as
// many lines as its totals need, under the list and inside the window; a heading keeps room for
// the sort arrow.
TEST_F(PantallaConsulta, LineaDeEstadoYCabecerasEnteras) {
    // Amounts as long as the form allows, in every totalled column.
    ASSERT_TRUE(bd->booEjecutar(
        u"UPDATE PERCEPTOR SET IMP_PERC_INT = -99999999999.99, RETEN_PRACT = 99999999999.99,"
        " VAL_PERC_ESP = 99999999999.99, ING_CUEN_EFEC = 99999999999.99, ING_CUEN_REP = 99999999999.99,"
        " CANT_NO_INTEG = 99999999999.99, PENS_COMP_CONY = 99999999999.99, GAS_SEG_SOC = 99999999999.99"_s));
    // The totalled columns of the shipped definitions, as sqlite reads them.
    const QStringList totalizadas =
        FilasCSV(ApoyoRegistros::RutaDefiniciones(),
                 u"SELECT count(*) FROM CONSULTA_CAMPOS_SALIDA WHERE NOMBRE_PANTALLA = 'F_CONSULTA_PER'"
                 " AND trim(TOTALIZAR) <> ''"_s);
    ASSERT_EQ(totalizadas.size(), 1);
    const int intTotalizadas = totalizadas[0].toInt();
    ASSERT_GT(intTotalizadas, 4);
    for (const auto& [idioma, total] : {std::pair{"C", u"  Total "_s}, std::pair{"E", u" guztira: "_s}}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER& w = Abrir(idioma);
        const QSize diseno = w.size();
        Buscar();
        ASSERT_GT(Filas(), 0);
        // Read as the clerk reads it: a blank that keeps a total on one line is a blank.
        EXPECT_EQ(QString(Estado()).replace(QChar(0x00A0), u' ').count(total), intTotalizadas)
            << Estado().toStdString();
        auto* pic = ZJTest::Control<QWidget>(&w, u"pic"_s, 1);
        auto* estado = ZJTest::Control<QLabel>(&w, u"lblEstado"_s, 0);
        ASSERT_TRUE(pic && estado);
        for (const auto& [nombre, tamano] : {std::pair{"design", diseno}, std::pair{"maximised", QSize()},
                                             std::pair{"wide desk", QSize(1280, 990)}}) {
            SCOPED_TRACE(nombre);
            if (tamano.isValid()) {
                w.showNormal();
                w.resize(tamano);
            } else {
                w.showMaximized();
            }
            QTest::qWait(20);
            const QStringList cortados = ZJTest::TextosCortados(w);
            EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
            EXPECT_TRUE(pic->rect().contains(estado->geometry())) << "the status line inside its bar";
            EXPECT_TRUE(w.rect().contains(pic->geometry())) << "the bar inside the window";
            EXPECT_LE(Lista()->geometry().bottom(), pic->y()) << "the list above the bar";
            EXPECT_GT(Lista()->height(), 4 * Lista()->verticalHeader()->defaultSectionSize());
            QHeaderView* cabecera = Lista()->horizontalHeader();
            const QFontMetrics fm(cabecera->font());
            for (int c = 0; c < Lista()->model()->columnCount(); ++c) {
                QStyleOptionHeader opcion;
                opcion.initFrom(cabecera);
                opcion.state |= QStyle::State_Horizontal;
                opcion.rect = QRect(0, 0, cabecera->sectionSize(c), cabecera->height());
                opcion.text = Lista()->model()->headerData(c, Qt::Horizontal).toString();
                opcion.sortIndicator = QStyleOptionHeader::SortDown;
                const QRect rcTexto =
                    cabecera->style()->subElementRect(QStyle::SE_HeaderLabel, &opcion, cabecera);
                EXPECT_LE(fm.horizontalAdvance(opcion.text), rcTexto.width()) << opcion.text.toStdString();
            }
        }
        // A criterion changed empties the status line: its bar gives the list its height back.
        const int intAltoLista = Lista()->height();
        Escribir(w, 2, u"GARCIA"_s, TXT);
        QTest::qWait(20);
        EXPECT_TRUE(Estado().isEmpty());
        EXPECT_GT(Lista()->height(), intAltoLista);
        EXPECT_LE(Lista()->geometry().bottom(), pic->y());
        w.close();
        frm.reset();
    }
}

// From the main window's command, by keyboard alone in either language: a click on the main
// window gives the keyboard back to the screen in front of it; the access letters search, print
// and clear; Escape leaves the screen as its exit button does.
TEST_F(PantallaConsulta, TecladoSoloDesdeLaVentanaPrincipal) {
    struct Caso {
        const char* idioma;
        Qt::Key buscar, imprimir, vaciar;
    };
    for (const Caso& c :
         {Caso{"C", Qt::Key_B, Qt::Key_I, Qt::Key_V}, Caso{"E", Qt::Key_B, Qt::Key_I, Qt::Key_E}}) {
        SCOPED_TRACE(c.idioma);
        PAZ83::Mdi mdi;
        mdi.strIdioma(c.idioma);
        {
            ZJTest::GuionVentanas aviso;
            aviso.Agregar(u"F_ESCUDO"_s, [](QDialog& d) { d.done(QDialog::Accepted); });
            mdi.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return mdi.booAvisoMostrado() && !QApplication::activeModalWidget(); }));
        }
        QList<QWindow*> focos;
        const auto conexion =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* v) { focos << v; });
        const int intPdfAntes = static_cast<int>(PDFs().size());
        bool booVisto = false, booPrincipalActiva = false, booDeVuelta = false, booBuscado = false,
             booImpreso = false, booVaciado = false, booCerrada = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            F_CONSULTA_PER* f = nullptr;
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<F_CONSULTA_PER*>(v); p && p->isVisible() && p->isActiveWindow())
                    f = p;
            if (!f || booVisto) return;
            booVisto = true;
            t.stop();
            auto* lista = ZJTest::Control<QTableView>(f, u"Lis"_s, 0);
            auto Alt = [](Qt::Key k) {
                QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
                QTest::qWait(150); // a button pressed by its letter shows itself pressed first
            };
            focos.clear();
            mdi.activateWindow();
            booPrincipalActiva = QTest::qWaitFor([&] { return focos.contains(mdi.windowHandle()); }, 3000);
            booDeVuelta = QTest::qWaitFor(
                [&] {
                    QWidget* foco = QApplication::focusWidget();
                    return QApplication::activeWindow() == f && foco && f->isAncestorOf(foco);
                },
                3000);
            if (booDeVuelta) {
                Alt(c.buscar);
                booBuscado = lista->model() && lista->model()->rowCount() > 0;
                Alt(c.imprimir);
                booImpreso = static_cast<int>(PDFs().size()) == intPdfAntes + 1;
                Cajas();
                Alt(c.vaciar);
                booVaciado = lista->model() && lista->model()->rowCount() == 0;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                booCerrada = !f->booActivo;
            }
            if (f->booActivo) f->close();
        });
        t.start(5);
        mdi.Menu(u"mnuConsultas"_s)->trigger();
        QObject::disconnect(conexion);
        EXPECT_TRUE(booVisto);
        EXPECT_TRUE(booPrincipalActiva) << "the click made the main window the active one";
        EXPECT_TRUE(booDeVuelta) << "the keyboard is back in the screen";
        EXPECT_TRUE(booBuscado);
        EXPECT_TRUE(booImpreso);
        EXPECT_TRUE(booVaciado);
        EXPECT_TRUE(booCerrada) << "Escape closes the screen";
        EXPECT_TRUE(mdi.menuBar()->isEnabled());
        EXPECT_TRUE(Cajas().isEmpty());
    }
}
