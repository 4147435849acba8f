// The sort-order dialog as the engine opens it over the test screen's sortable fields, driven by
// the script of the windows: the saved order read from and written back to the INI file, the four
// move buttons with their direction menu, the drops, and the order reaching the statement.
#include "PruebaConsultas.h"

#include "B_Utilidades_Comun.h"
#include "F_ORDENAR_CONSULTA.h"
#include "GuionVentanas.h"
#include "clsGestorPantallas.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using PAZ83::AccesoPruebasConsultas;
using PAZ83::F_ORDENAR_CONSULTA;

namespace {

const QString strSECCION = u"Consultas_F_PRUEBA"_s;

// The texts of a list in its order, each with its mark ("+" ascending, "-" descending).
QStringList Textos(const QTreeWidget& lv, bool booMarcas = false) {
    QStringList r;
    for (int i = 0; i < lv.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *lv.topLevelItem(i);
        const int m = F_ORDENAR_CONSULTA::intMarca(item);
        r << item.text(0) + (booMarcas ? (m == 1 ? u"+"_s : m == 2 ? u"-"_s : QString()) : QString());
    }
    return r;
}

QTreeWidgetItem* Item(const QTreeWidget& lv, const QString& t) {
    for (int i = 0; i < lv.topLevelItemCount(); ++i)
        if (lv.topLevelItem(i)->text(0) == t) return lv.topLevelItem(i);
    return nullptr;
}

// Answers the direction menu once it shows: the action of that index, or none (closed).
void ResponderMenu(int intAccion) {
    QTimer::singleShot(0, [intAccion] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (intAccion >= 0) menu->actions().at(intAccion)->trigger();
        menu->close();
    });
}

} // namespace

namespace PAZ83 {
// What a drop hands the dialog: the list, the dragged text and the item under the drop point.
struct AccesoPruebasOrden {
    static void Soltar(F_ORDENAR_CONSULTA& d, const QTreeWidget& lv, const QString& t,
                       QTreeWidgetItem* sobre) {
        d.Soltar(&lv == &d.lvOrden() ? *d.m_lvOrden : *d.m_lvCampos, t, sobre);
    }
};
} // namespace PAZ83

namespace {

class DialogoOrden : public PruebaConsultas::PruebaConsultas {
protected:
    void SetUp() override {
        PruebaConsultas::PruebaConsultas::SetUp();
        if (HasFatalFailure()) return;
        // The captions come from the system's definitions.
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
    }
    void TearDown() override {
        PAZ83::goGestorPantallas.reset();
        PruebaConsultas::PruebaConsultas::TearDown();
    }

    void Guardar(const QStringList& pares, const QString& strNumero = QString()) {
        auto escribir = [this](const QString& k, const QString& v) {
            ASSERT_TRUE(B_Utilidades_Comun::EscribirINIFichero(strIni(), strSECCION, k, v));
        };
        escribir(u"NumeroCampos"_s, strNumero.isEmpty() ? QString::number(pares.size() / 2) : strNumero);
        for (qsizetype n = 0; n + 1 < pares.size(); n += 2) {
            escribir(u"Campo_%1"_s.arg(n / 2 + 1), pares[n]);
            escribir(u"Orden_%1"_s.arg(n / 2 + 1), pares[n + 1]);
        }
    }
    // The saved order as the file holds it: "NumeroCampos", then each entry "column direction".
    QStringList Guardado(int n) {
        // Read by Qt's own INI reader.
        QSettings ini(strIni(), QSettings::IniFormat);
        auto leer = [&](const QString& k) {
            return ini.value(strSECCION + u'/' + k, u"<falta>"_s).toString();
        };
        QStringList r{leer(u"NumeroCampos"_s)};
        for (int i = 1; i <= n; ++i)
            r << leer(u"Campo_%1"_s.arg(i)) + u' ' + leer(u"Orden_%1"_s.arg(i));
        return r;
    }

    // Runs the engine's sort-order choice with an action on the dialog.
    void Elegir(const std::function<void(F_ORDENAR_CONSULTA&)>& accion, const QString& strIdioma = u"C"_s) {
        motor = Motor(u"PRUEBA_DATOS"_s, strIdioma);
        ventana = Ventana();
        ventana->show();
        ASSERT_TRUE(motor->booInicializar(*ventana, *ventana->lista));
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(u"F_ORDENAR_CONSULTA"_s, [&](QDialog& d) {
            auto& dlg = dynamic_cast<F_ORDENAR_CONSULTA&>(d);
            accion(dlg);
            if (dlg.isVisible()) dlg.reject();
        });
        motor->OrdenarPor(*ventana, *ventana->lista, -1, false);
    }
    static void Aceptar(F_ORDENAR_CONSULTA& d) { QTest::mouseClick(&d.cmd(0), Qt::LeftButton); }
    static void Cancelar(F_ORDENAR_CONSULTA& d) { QTest::mouseClick(&d.cmd(1), Qt::LeftButton); }

    std::unique_ptr<PAZ83::clsConsultas> motor;
    std::unique_ptr<VentanaConsulta> ventana;
};

const QStringList TODOS = {u"FECHA"_s, u"ID"_s, u"IMPORTE4"_s, u"Importe"_s, u"NOMBRE"_s, u"NUMERO"_s};

} // namespace

// No saved order: every visible column is offered, sorted, and none chosen; the texts are those of
// the language. Cancel writes the empty order.
TEST_F(DialogoOrden, SinOrdenGuardadoTodoDisponible) {
    const QStringList euskera = {u"FECHA_E"_s,  u"ID_E"_s,     u"IMPORTE4_E"_s,
                                 u"NOMBRE_E"_s, u"NUMERO_E"_s, u"Zenbatekoa"_s};
    for (const auto& [idioma, titulo, cabecera, asc, aceptar, campos] :
         {std::tuple{"C", u"Ordenar por ..."_s, u"Nombre"_s, u"Ascendente "_s, u"&Aceptar"_s, TODOS},
          std::tuple{"E", u"Ordenatu honen arabera..."_s, u"Izena"_s, u"Behetik gora"_s, u"&Onartu"_s,
                     euskera}}) {
        SCOPED_TRACE(idioma);
        QStringList disponibles, elegidos;
        QString strTitulo, strCabecera, strAsc, strAceptar;
        Elegir(
            [&](F_ORDENAR_CONSULTA& d) {
                disponibles = Textos(d.lvCampos());
                elegidos = Textos(d.lvOrden());
                strTitulo = d.windowTitle();
                strCabecera = d.lvCampos().headerItem()->text(0);
                strAsc = d.mnuOrden().actions().at(0)->text();
                strAceptar = d.cmd(0).text();
                Cancelar(d);
            },
            U(idioma));
        // The descriptions of the language, sorted.
        QStringList ordenados = campos;
        ordenados.sort();
        EXPECT_EQ(disponibles, ordenados);
        EXPECT_TRUE(elegidos.isEmpty());
        EXPECT_EQ(strTitulo, titulo);
        EXPECT_EQ(strCabecera, cabecera);
        EXPECT_EQ(strAsc, asc);
        EXPECT_EQ(strAceptar, aceptar);
        EXPECT_EQ(Guardado(0), QStringList{u"0"_s});
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

// A saved order: its entries shown in order with their marks (none for a direction that is not
// exactly "ASC" or "DESC"); an entry for a hidden column, or a missing one, is not shown. Accept
// drops what is not shown; Cancel writes back what was read, missing keys as "0".
TEST_F(DialogoOrden, OrdenGuardadoAceptarYCancelar) {
    for (bool booAceptar : {true, false}) {
        SCOPED_TRACE(booAceptar);
        Guardar({u"NOMBRE"_s, u"DESC"_s, u"OCULTO"_s, u"ASC"_s, u"IMPORTE"_s, u"asc"_s}, u"4"_s);
        QStringList elegidos, disponibles;
        Elegir([&](F_ORDENAR_CONSULTA& d) {
            elegidos = Textos(d.lvOrden(), true);
            disponibles = Textos(d.lvCampos());
            booAceptar ? Aceptar(d) : Cancelar(d);
        });
        EXPECT_EQ(elegidos, (QStringList{u"NOMBRE-"_s, u"Importe"_s}));
        EXPECT_EQ(disponibles, (QStringList{u"FECHA"_s, u"ID"_s, u"IMPORTE4"_s, u"NUMERO"_s}));
        if (booAceptar)
            EXPECT_EQ(Guardado(2), (QStringList{u"2"_s, u"NOMBRE DESC"_s, u"IMPORTE "_s}));
        else
            EXPECT_EQ(Guardado(4),
                      (QStringList{u"4"_s, u"NOMBRE DESC"_s, u"OCULTO ASC"_s, u"IMPORTE asc"_s, u"0 0"_s}));
    }
}

// The move buttons: the direction menu closed before any choice moves nothing; a choice marks what
// moves, and closing the menu afterwards repeats it; back to the available list without marks.
TEST_F(DialogoOrden, BotonesYMenuDeDireccion) {
    QStringList pasos;
    Elegir([&](F_ORDENAR_CONSULTA& d) {
        auto Paso = [&] {
            pasos << Textos(d.lvOrden(), true).join(u',') + u'|' + Textos(d.lvCampos()).join(u',');
        };
        // All across, the menu closed: nothing.
        ResponderMenu(-1);
        QTest::mouseClick(&d.cmdOrden(0), Qt::LeftButton);
        Paso();
        // One selected, "Descendente"; then another, the menu closed: descending again.
        Item(d.lvCampos(), u"NOMBRE"_s)->setSelected(true);
        ResponderMenu(-1);
        QTest::mouseClick(&d.cmdOrden(1), Qt::LeftButton);
        Paso();
        Item(d.lvCampos(), u"NOMBRE"_s)->setSelected(true);
        ResponderMenu(2);
        QTest::mouseClick(&d.cmdOrden(1), Qt::LeftButton);
        Item(d.lvCampos(), u"ID"_s)->setSelected(true);
        ResponderMenu(-1);
        QTest::mouseClick(&d.cmdOrden(1), Qt::LeftButton);
        Paso();
        // A double click turns the selected ones; the selected one goes back.
        Item(d.lvOrden(), u"ID"_s)->setSelected(true);
        emit d.lvOrden().itemDoubleClicked(Item(d.lvOrden(), u"ID"_s), 0);
        Paso();
        d.lvOrden().clearSelection();
        Item(d.lvOrden(), u"NOMBRE"_s)->setSelected(true);
        QTest::mouseClick(&d.cmdOrden(2), Qt::LeftButton);
        Paso();
        // All across ascending, then all back.
        ResponderMenu(0);
        QTest::mouseClick(&d.cmdOrden(0), Qt::LeftButton);
        Paso();
        QTest::mouseClick(&d.cmdOrden(3), Qt::LeftButton);
        Paso();
        EXPECT_TRUE(d.lvOrden().selectedItems().isEmpty());
        EXPECT_TRUE(d.lvCampos().selectedItems().isEmpty());
        Cancelar(d);
    });
    QStringList ordenados = TODOS;
    ordenados.sort();
    const QString todos = ordenados.join(u',');
    EXPECT_EQ(pasos, (QStringList{
                         u"|"_s + todos,
                         u"|"_s + todos,
                         u"NOMBRE-,ID-|FECHA,IMPORTE4,Importe,NUMERO"_s,
                         u"NOMBRE-,ID+|FECHA,IMPORTE4,Importe,NUMERO"_s,
                         u"ID+|FECHA,IMPORTE4,Importe,NOMBRE,NUMERO"_s,
                         u"ID+,FECHA+,IMPORTE4+,Importe+,NOMBRE+,NUMERO+|"_s,
                         u"|"_s + todos,
                     }));
}

// Drops: an available field dropped anywhere on the order list comes last, ascending; an order
// item dropped on another takes its place (3 on 1 gives 3, 1, 2, 4; 1 on 3 gives 2, 3, 1, 4);
// dropped below the last item nothing moves; dropped on the available list it goes back.
TEST_F(DialogoOrden, SoltarReordena) {
    Guardar({u"ID"_s, u"ASC"_s, u"NOMBRE"_s, u"DESC"_s, u"FECHA"_s, u"ASC"_s, u"NUMERO"_s, u"ASC"_s});
    QStringList pasos;
    Elegir([&](F_ORDENAR_CONSULTA& d) {
        QTreeWidget& o = d.lvOrden();
        auto Paso = [&] { pasos << Textos(o, true).join(u','); };
        auto Soltar = [&](QTreeWidget& lv, const QString& t, QTreeWidgetItem* sobre) {
            PAZ83::AccesoPruebasOrden::Soltar(d, lv, t, sobre);
        };
        Soltar(o, u"FECHA"_s, o.topLevelItem(0));
        Paso();
        Soltar(o, u"FECHA"_s, o.topLevelItem(2));
        Paso();
        Soltar(o, u"NOMBRE"_s, nullptr);
        Paso();
        Soltar(o, u"Importe"_s, o.topLevelItem(0));
        Paso();
        Soltar(d.lvCampos(), u"NOMBRE"_s, nullptr);
        Paso();
        Aceptar(d);
    });
    EXPECT_EQ(pasos, (QStringList{u"FECHA+,ID+,NOMBRE-,NUMERO+"_s, u"ID+,NOMBRE-,FECHA+,NUMERO+"_s,
                                  u"ID+,NOMBRE-,FECHA+,NUMERO+"_s, u"ID+,NOMBRE-,FECHA+,NUMERO+,Importe+"_s,
                                  u"ID+,FECHA+,NUMERO+,Importe+"_s}));
    EXPECT_EQ(Guardado(4),
              (QStringList{u"4"_s, u"ID ASC"_s, u"FECHA ASC"_s, u"NUMERO ASC"_s, u"IMPORTE ASC"_s}));
}

// The order accepted is the query's: the list is loaded again in that order; an empty order is
// saved as none and the statement has no ORDER BY.
TEST_F(DialogoOrden, ElOrdenAceptadoOrdenaLaConsulta) {
    Guardar({u"IMPORTE"_s, u"DESC"_s});
    Elegir([&](F_ORDENAR_CONSULTA& d) { Aceptar(d); });
    QStringList ids;
    for (const QString& f : ventana->Filas())
        ids << f.section(u'|', 0, 0);
    QStringList esperados;
    for (const QStringList& f : bd->Filas(u"SELECT ID FROM PRUEBA_DATOS ORDER BY IMPORTE DESC"_s))
        esperados << f.value(0);
    EXPECT_EQ(ids, esperados);

    Elegir([&](F_ORDENAR_CONSULTA& d) {
        QTest::mouseClick(&d.cmdOrden(3), Qt::LeftButton);
        Aceptar(d);
    });
    EXPECT_EQ(Guardado(0), QStringList{u"0"_s});
    QString strSQL, strRecuento;
    std::vector<Variante> valores;
    ASSERT_TRUE(AccesoPruebasConsultas::booGenerar(*motor, *ventana, strSQL, strRecuento, valores));
    EXPECT_FALSE(strSQL.contains(u"ORDER BY"_s)) << strSQL.toStdString();
    EXPECT_TRUE(Cajas().isEmpty());
}
