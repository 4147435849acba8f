// The engine's initialisation and every load of the result list: the rows and totals against
// sqlite3 on the same data, the status line, an empty result, a failing read, the hook, the combo,
// and the small helpers.
#include "PruebaConsultas.h"

#include "B_Utilidades_Comun.h"
#include "F_MENSAJES.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using PAZ83::AccesoPruebasConsultas;

namespace {

class CargaConsulta : public PruebaConsultas::PruebaConsultas {
protected:
    std::unique_ptr<PAZ83::clsConsultas> motor;
    std::unique_ptr<VentanaConsulta> v;

    void Preparar(const QString& strIdioma = u"C"_s, const QString& strFuente = u"PRUEBA_DATOS"_s) {
        motor = Motor(strFuente, strIdioma);
        v = Ventana();
        ASSERT_TRUE(motor->booInicializar(*v, *v->lista)) << Cajas().join(u'\n').toStdString();
    }
};

// The list shows what sqlite3 reads from the same rows, typed: amounts with separators and their
// decimals (a null as zero), dates day first, numbers as stored (a null as 0); the totals are the
// sums, the hidden column's included.
TEST_F(CargaConsulta, FilasYTotalesComoLosLeeSqlite) {
    Preparar();
    ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
    EXPECT_TRUE(Cajas().isEmpty());

    // The oracle's amounts in the list's form: "." between thousands and "," before the decimals.
    QStringList esperadas;
    for (const QString& f : FilasCSV(
             strRutaW, u"SELECT ID, coalesce(trim(NOMBRE), ''), coalesce(strftime('%d/%m/%Y', FECHA), ''),"
                       " coalesce(NUMERO, 0), printf('%.2f', coalesce(IMPORTE, 0)),"
                       " printf('%.4f', coalesce(IMPORTE4, 0)) FROM PRUEBA_DATOS"_s)) {
        QStringList c = f.split(u'|');
        for (int i : {4, 5})
            c[i] = strFormaLista(c[i]);
        esperadas << c.join(u'|');
    }
    EXPECT_EQ(v->Filas(), esperadas);
    // A negative amount of four decimals that rounds to nothing shows no sign.
    EXPECT_EQ(v->Filas().value(2).section(u'|', 5, 5), u"-0,0001"_s);

    const QStringList sumas =
        FilasCSV(strRutaW,
                 u"SELECT printf('%.2f', SUM(IMPORTE)), printf('%.2f', SUM(OCULTO)) FROM PRUEBA_DATOS"_s)
            .value(0)
            .split(u'|');
    const auto totales = AccesoPruebasConsultas::Totales(*motor);
    ASSERT_EQ(totales.size(), 2u);
    EXPECT_EQ(totales[0].first, u"Imp."_s);
    EXPECT_EQ(totales[0].second.strTextoFijo(2), sumas.value(0));
    EXPECT_EQ(totales[1].first, u"Ocu."_s);
    EXPECT_EQ(totales[1].second.strTextoFijo(2), sumas.value(1));
    EXPECT_EQ(AccesoPruebasConsultas::lngTotalRegistros(*motor), 6);
    // The hidden column is no column of the list; the first one stands left whatever its definition.
    EXPECT_EQ(v->lista->model()->columnCount(), 6);
    EXPECT_EQ(v->lista->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_EQ(v->lista->model()
                      ->data(v->lista->model()->index(0, 4), Qt::TextAlignmentRole)
                      .value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_TRUE(v->Boton(1)->isEnabled());
    EXPECT_FALSE(v->Boton(4)->isEnabled()); // only with p_booOrdenar
    EXPECT_EQ(v->lista->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(CargaConsulta, LineaDeEstadoEnLosDosIdiomas) {
    struct Caso {
        const char* idioma;
        int32_t mensaje;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"C", -1, "Número de registros:3    Total Imp.: 2.741,75    Total Ocu.: 10,01  "},
        {"E", -1, "Erregistro kopurua:3    Zenb. guztira: 2.741,75    Ezk. guztira: 10,01  "},
        {"C", 51, "Número de perceptores:3    Total Imp.: 2.741,75    Total Ocu.: 10,01  "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Preparar(U(c.idioma));
        v->Poner(2, u"7,00"_s); // IMPORTE >= 7: rows 1, 5 and 6
        ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, c.mensaje, true));
        EXPECT_EQ(v->estado->text(), U(c.esperado));
        EXPECT_TRUE(v->Boton(4)->isEnabled());
    }
}

TEST_F(CargaConsulta, SinFilasElMensajeEnLaLineaYEnUnaCaja) {
    Preparar();
    v->Boton(1)->setEnabled(true);
    v->Poner(0, u"NADIE"_s);
    EXPECT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
    const QString strMensaje = u"No hay ningún registro que cumpla las condiciones de la consulta."_s;
    EXPECT_EQ(v->estado->text(), strMensaje);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, u"Consulta de prueba"_s);
    EXPECT_EQ(guion->cajas[0].strTexto, strMensaje);
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    guion->cajas.clear();
    EXPECT_FALSE(v->Boton(1)->isEnabled());
    EXPECT_EQ(v->lista->model()->rowCount(), 0);
    EXPECT_EQ(AccesoPruebasConsultas::lngTotalRegistros(*motor), 0);
}

// A read that fails at the tenth row: the nine before it stay listed, the status line and the
// buttons keep what they held, the progress window goes, and the load says it failed.
TEST_F(CargaConsulta, UnErrorEnLaDecimaFilaDejaNueve) {
    bd->booEjecutar(u"CREATE TABLE DIEZ (ID INTEGER)"_s);
    bd->booEjecutar(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15)"
                    " INSERT INTO DIEZ SELECT i FROM n"_s);
    // abs() of the smallest integer is an error of the engine, met only when row 10 is read.
    bd->booEjecutar(
        u"CREATE VIEW FALLA_EN_DIEZ AS SELECT ID, 'N' || ID AS NOMBRE,"
        " CASE WHEN ID = 10 THEN abs(-9223372036854775807 + (9 - ID)) ELSE ID END AS IMPORTE FROM DIEZ"_s);
    DefinirPantalla(u"F_PRUEBA"_s, {{0, "NOMBRE", "TXT", "="}},
                    {{"ID", "NUM"}, {"NOMBRE", "TXT"}, {"IMPORTE", "IMP", "D", 12, "S"}});
    Preparar(u"C"_s, u"FALLA_EN_DIEZ"_s);
    v->estado->setText(u"antes"_s);
    v->Boton(1)->setEnabled(true);
    EXPECT_FALSE(motor->booCargarListView(*v, *v->lista, -1, false));
    EXPECT_EQ(v->lista->model()->rowCount(), 9);
    EXPECT_EQ(v->Filas().last(), u"9|N9|9,00"_s);
    EXPECT_EQ(v->estado->text(), u"antes"_s);
    EXPECT_TRUE(v->Boton(1)->isEnabled());
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(u"Cargar ListView: "_s)) << cajas[0].toStdString();
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(ventanas.begin(), ventanas.end(),
                             [](QWidget* w) { return w->objectName() == u"F_MENSAJES" && w->isVisible(); }));
}

// A hook takes part: it hears of every load, may change a row before it is listed, and hands in
// totals of its own (an amount when it gives no type).
TEST_F(CargaConsulta, ElGanchoVeCadaFilaYDaTotales) {
    struct Gancho : PAZ83::iControlConsultas {
        int inicios = 0;
        void IniciarConsulta() override { ++inicios; }
        void ElementoListado(std::shared_ptr<Coleccion>& fila) override {
            fila->booAsignar(u"NOMBRE"_s, Variante(fila->Item(u"NOMBRE"_s).strCStr().toLower()));
        }
        void ObtenerTotalesAdicionales(std::shared_ptr<Coleccion>& totales) override {
            for (const auto& [d, valor, tipo] :
                 {std::tuple{"Pares", Variante(int32_t{2}), "NUM"},
                  std::tuple{"Extra", Variante(Moneda::DesdeEntero(1234)), ""}}) {
                auto t = Coleccion::Nueva();
                t->booAgregar(Variante(U(d)), u"DESCRIPCION"_s);
                t->booAgregar(valor, u"VALOR"_s);
                if (*tipo) t->booAgregar(Variante(U(tipo)), u"TIPO"_s);
                totales->booAgregar(Variante(t));
            }
        }
    };
    auto gancho = std::make_shared<Gancho>();
    Preparar();
    motor->objControlConsultas = gancho;
    v->Poner(5, u"GARCIA"_s);
    ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
    EXPECT_EQ(gancho->inicios, 1);
    EXPECT_EQ(v->Filas(), QStringList{u"1|garcia lopez, ana|01/02/2005|2005|1.234,50|1,2345"_s});
    EXPECT_EQ(v->estado->text(), u"Número de registros:1    Total Imp.: 1.234,50    Total Ocu.: 10,00  "
                                 "  Total Pares: 2    Total Extra: 1.234,00  "_s);
    // The listing's foot: the column totals, then the hook's, a number as it is.
    ASSERT_TRUE(motor->booImprimirListView(*v, *v->lista));
    QStringList pie = strEjecutar(u"pdftotext"_s, {u"-layout"_s, motor->strFicheroImpreso(), u"-"_s})
                          .split(u'\n')
                          .filter(u"Total "_s);
    for (QString& l : pie)
        l = l.simplified();
    EXPECT_EQ(pie, (QStringList{u"Total Imp. : 1.234,50"_s, u"Total Ocu. : 10,00"_s, u"Total Pares: 2"_s,
                                u"Total Extra: 1.234,00"_s}));
}

TEST_F(CargaConsulta, Inicializacion) {
    // Special criteria are hidden outside development; blanks are no mark.
    DefinirPantalla(
        u"F_PRUEBA"_s,
        {{0, "NOMBRE", "TXT", "=", "S"}, {1, "NOMBRE", "TXT", "=", "   "}, {2, "NOMBRE", "TXT", "="}},
        {{"ID", "NUM"}, {"NOMBRE", "TXT", "I", 10, "", "S"}, {"IMPORTE", "IMP", "D", 10, "", "   "}});
    for (bool booDesarrollo : {false, true}) {
        SCOPED_TRACE(booDesarrollo);
        auto m = Motor(u"PRUEBA_DATOS"_s);
        auto w = Ventana();
        w->desarrollo = booDesarrollo;
        w->show();
        ASSERT_TRUE(m->booInicializar(*w, *w->lista));
        EXPECT_EQ(w->Caja(0)->isVisible(), booDesarrollo);
        EXPECT_TRUE(w->Caja(1)->isVisible());
        EXPECT_TRUE(w->Caja(2)->isVisible());
        // Visible, hidden, visible: list columns 1, 0, 2.
        QList<int> cols;
        for (const Variante& d : m->colCamposSalida)
            cols << d.colValor()->Item(u"COL_LIS"_s).intValor();
        EXPECT_EQ(cols, (QList<int>{1, 0, 2}));
        EXPECT_EQ(AccesoPruebasConsultas::intIdxColSalida(*m, 1), 1);
        EXPECT_EQ(AccesoPruebasConsultas::intIdxColSalida(*m, 2), 3);
        EXPECT_EQ(AccesoPruebasConsultas::intIdxColSalida(*m, 3), -1);
        EXPECT_EQ(AccesoPruebasConsultas::colCamposOrdenables(*m).Count(), 2);
        EXPECT_EQ(AccesoPruebasConsultas::TamañoMinimo(*m), (std::pair<int32_t, int32_t>{9465, 7725}));
    }

    // The saved order: entries as stored, missing keys as "0".
    ASSERT_TRUE(
        B_Utilidades_Comun::EscribirINIFichero(strIni(), u"Consultas_F_PRUEBA"_s, u"NumeroCampos"_s, u"2"_s));
    ASSERT_TRUE(
        B_Utilidades_Comun::EscribirINIFichero(strIni(), u"Consultas_F_PRUEBA"_s, u"Campo_1"_s, u"NOMBRE"_s));
    ASSERT_TRUE(
        B_Utilidades_Comun::EscribirINIFichero(strIni(), u"Consultas_F_PRUEBA"_s, u"Orden_1"_s, u"DESC"_s));
    // A failing check: the sortable fields and the order are still loaded, the list is not set up.
    DefinirPantalla(u"F_PRUEBA"_s, {{0, "NOMBRE", "TXT", "="}, {7, "NOMBRE", "TXT", "="}},
                    {{"ID", "NUM"}, {"NOMBRE", "TXT"}});
    auto m = Motor(u"PRUEBA_DATOS"_s);
    auto w = Ventana();
    EXPECT_FALSE(m->booInicializar(*w, *w->lista));
    EXPECT_EQ(Cajas(), QStringList{u"Comprobar Campos: No existe el TextBox de índice 7"_s});
    QStringList orden;
    for (const Variante& e : AccesoPruebasConsultas::colOrdenConsulta(*m))
        orden << e.colValor()->Item(u"CAMPO"_s).strCStr() + u' ' +
                     e.colValor()->Item(u"TIPO_ORDEN"_s).strCStr();
    EXPECT_EQ(orden, (QStringList{u"NOMBRE DESC"_s, u"0 0"_s}));
    EXPECT_EQ(AccesoPruebasConsultas::colCamposOrdenables(*m).Count(), 2);
    EXPECT_EQ(w->lista->model(), nullptr);

    // Two definitions of one box: the second is dropped and the initialisation fails.
    DefinirPantalla(u"F_PRUEBA"_s, {{0, "NOMBRE", "TXT", "="}, {0, "IMPORTE", "IMP", ">="}}, {{"ID", "NUM"}});
    m = Motor(u"PRUEBA_DATOS"_s);
    EXPECT_FALSE(m->booInicializar(*w, *w->lista));
    EXPECT_EQ(Cajas(),
              QStringList{u"Inicializar: Esta clave ya está asociada a un elemento de esta colección."_s});
    EXPECT_EQ(m->colCamposSeleccion.Count(), 1);

    // An engine whose databases were never set ends quietly.
    { PAZ83::clsConsultas vacio; }
    EXPECT_TRUE(Cajas().isEmpty());
}

// A count in the INI file that is no number is no saved order, not a broken screen.
TEST_F(CargaConsulta, UnaCuentaDeOrdenDanadaNoRompeLaPantalla) {
    ASSERT_TRUE(
        B_Utilidades_Comun::EscribirINIFichero(strIni(), u"Consultas_F_PRUEBA"_s, u"NumeroCampos"_s, u"x"_s));
    Preparar();
    EXPECT_EQ(AccesoPruebasConsultas::colOrdenConsulta(*motor).Count(), 0);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(CargaConsulta, ComboDesdeUnaConsulta) {
    Preparar();
    v->combo->addItem(u"ya estaba"_s);
    Coleccion nifs;
    int clics = 0;
    QObject::connect(v->combo, &QComboBox::currentIndexChanged, [&clics] { ++clics; });
    v->combo->setCurrentIndex(-1);
    clics = 0;
    ASSERT_TRUE(motor->booCargarCombo(
        *v->combo, u"SELECT NOMBRE, ID FROM PRUEBA_DATOS WHERE ID IN (5, 1) ORDER BY ID"_s, &nifs));
    EXPECT_EQ(v->combo->count(), 3);
    EXPECT_EQ(v->combo->itemText(1), u"GARCIA LOPEZ, ANA"_s);
    EXPECT_EQ(v->combo->itemText(2), u"50% DESCUENTO"_s);
    EXPECT_EQ(nifs.Count(), 2);
    EXPECT_EQ(nifs.Item(1).strCStr(), u"1"_s);
    EXPECT_EQ(v->combo->currentIndex(), 0);
    EXPECT_EQ(clics, 1);

    QComboBox vacio;
    EXPECT_FALSE(motor->booCargarCombo(vacio, u"SELECT NOMBRE FROM PRUEBA_DATOS WHERE 0"_s));
    EXPECT_EQ(Cajas(), QStringList{u"Cargar Combo: El valor de la propiedad no es válido."_s});
}

TEST_F(CargaConsulta, AjustarCadena) {
    Preparar();
    struct Caso {
        const char* texto;
        int32_t ancho;
        const char* alineacion;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"AB", 7, "C", "  AB   "}, {"A", 4, "C", "  A "},
        {"AB", 3, "C", "AB "},     {"ABCDEFGHI", 5, "D", "ABCDE"},
        {"AB", 4, "I", "AB  "},    {"AB", 4, "D", "  AB"},
        {"AB", 4, "X", ""},        {"A", 6, "C", "  A   "},
        {"", 2, "I", "  "},        {"ABC", 3, "C", "ABC"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AccesoPruebasConsultas::strAjustarCadena(*motor, U(c.texto), c.ancho, U(c.alineacion)),
                  U(c.esperado))
            << c.texto << " " << c.ancho << " " << c.alineacion;
}

// A search typed at the keyboard: while the rows load, the progress window shows its message in
// the user's language above the screen and leaves the cursor where the user typed.
TEST_F(CargaConsulta, ElProgresoNoQuitaElCursorEnLosDosIdiomas) {
    struct Testigo : PAZ83::iControlConsultas {
        QStringList mensajes;
        bool booCursorFuera = false;
        QWidget* caja = nullptr;
        void IniciarConsulta() override {}
        void ObtenerTotalesAdicionales(std::shared_ptr<Coleccion>&) override {}
        void ElementoListado(std::shared_ptr<Coleccion>&) override {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"F_MENSAJES" && w->isVisible())
                    if (auto* lbl = w->findChild<QLabel*>(u"lbl"_s)) mensajes << lbl->text();
            if (QApplication::focusWidget() != caja) booCursorFuera = true;
        }
    };
    const std::pair<QString, QString> idiomas[] = {{u"C"_s, u"Cargando los registros de la consulta..."_s},
                                                   {u"E"_s, u"Kontsultaren erregistroak kargatzen..."_s}};
    for (const auto& [strIdioma, strMensaje] : idiomas) {
        SCOPED_TRACE(strIdioma.toStdString());
        Preparar(strIdioma);
        auto testigo = std::make_shared<Testigo>();
        motor->objControlConsultas = testigo;
        v->show();
        QApplication::setActiveWindow(v.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        v->Caja(5)->setlngMaxLength(40); // as the screen sets it
        v->Caja(5)->setFocus();
        testigo->caja = QApplication::focusWidget();
        ASSERT_TRUE(v->Caja(5)->hasFocus());
        QTest::keyClicks(testigo->caja, u"GARCIA"_s);
        ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
        // Shown above the screen while each row was read.
        EXPECT_EQ(testigo->mensajes, QStringList{strMensaje});
        EXPECT_FALSE(testigo->booCursorFuera);
        EXPECT_EQ(QApplication::focusWidget(), testigo->caja);
        EXPECT_EQ(QApplication::activeWindow(), v.get());
        EXPECT_EQ(v->Caja(5)->Text(), u"GARCIA"_s);
        EXPECT_EQ(v->Filas().size(), 1);
    }
}

TEST(ProgresoConsulta, AvanzaHastaElMaximoYNoMas) {
    PAZ83::F_MENSAJES f;
    f.strMensaje(u"Cargando"_s);
    f.lngMaximo(3);
    f.Mostrar();
    for (int i = 0; i < 5; ++i)
        f.Incrementar();
    EXPECT_EQ(f.lngValor(), 3);
    EXPECT_EQ(f.Barra()->value(), 3);
    EXPECT_EQ(f.Barra()->maximum(), 3);
}

} // namespace
