/*
 * Drives the list control through its sort orders, from the INI file or from the host's memory to
 * the ORDER BY list of its query. Most tests write an INI text, load the list, and then compare
 * the order read, the clause applied and the first rows shown. A saved order is read back as
 * written, while only fields the list defines reach the SQL. The sort button tests script the
 * dialog before clicking, then check the bytes saved and the element selected. Message boxes are
 * captured, so a test can also require silence.
 */
#include "ctrlLista.h"

#include "AnfitrionLista.h"
#include "GuionVentanas.h"
#include "ctrlGridFlex.h"
#include "frmListaOrdenar.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace AnfitrionLista;
using PAZ83::frmListaOrdenar;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// "field direction" of each item of an order; "<unset>" for none.
QString Texto(const std::shared_ptr<Coleccion>& orden) {
    // A null pointer and an empty collection are different results: no order is known, or the
    // order is known to have no keys. The second one joins to an empty string.
    if (!orden) return u"<unset>"_s;
    QStringList l;
    for (const Variante& v : *orden) {
        // The items are read by position, field first and direction second.
        auto i = v.colValor();
        l << i->Item(1).strCStr() + u' ' + i->Item(2).strCStr();
    }
    return l.join(u'|');
}

class Orden : public Fixture {};

// What is read and what is sorted by are compared separately, so a bad value may show up in the
// order but must not get into the statement.
TEST_F(Orden, ElOrdenGuardadoLlegaAlOrderBySoloPorLasColumnasDeLaLista) {
    const QString larga = QString(300, u'N');
    struct Caso {
        const char* ini;   // section CONF_PRUEBA_ITEM
        const char* orden; // as read
        const char* sql;   // the ORDER BY list
    };
    // A missing key reads as "0": with NUMEROCAMPOS=2 and only CAMPO_1=IMPORTE the order is
    // "IMPORTE 0|0 0". The direction 0 adds nothing to the clause and the field 0 is no column, so
    // IMPORTE alone remains. An empty direction reads as ASC, and an empty field drops its whole
    // entry. A count that is not a number gives an empty order, whereas a count of 0 gives none.
    const Caso casos[] = {
        {"", "<unset>", ""},
        {"NUMEROCAMPOS=0\nCAMPO_1=NIF\nORDEN_1=DESC\n", "<unset>", ""},
        {"NUMEROCAMPOS=2\nCAMPO_1=NOMBRE\nORDEN_1=DESC\nCAMPO_2=NIF\nORDEN_2=ASC\n", "NOMBRE DESC|NIF ASC",
         "NOMBRE DESC,NIF ASC"},
        {"NUMEROCAMPOS=2\nCAMPO_1=NOMBRE\nORDEN_1=\nCAMPO_2=\nORDEN_2=DESC\n", "NOMBRE ASC", "NOMBRE ASC"},
        {"NUMEROCAMPOS=1\nCAMPO_1=nombre\nORDEN_1=desc\n", "nombre desc", "NOMBRE DESC"},
        {"NUMEROCAMPOS=2\nCAMPO_1=IMPORTE\n", "IMPORTE 0|0 0", "IMPORTE"},
        {"NUMEROCAMPOS=x\nCAMPO_1=NIF\n", "", ""},
        {"NUMEROCAMPOS=1\nCAMPO_1=NOEXISTE\nORDEN_1=ASC\n", "NOEXISTE ASC", ""},
        {"NUMEROCAMPOS=2\nCAMPO_1=NOMBRE; DROP TABLE T\nCAMPO_2=COD\nORDEN_2=DESC; DROP TABLE T\n",
         "NOMBRE; DROP TABLE T 0|COD DESC; DROP TABLE T", "COD"},
        {"NUMEROCAMPOS=1\nCAMPO_1=T.NIF\nORDEN_1=ASC\n", "T.NIF ASC", ""},
    };
    Crear(40);
    Configurar();
    for (const Caso& c : casos) {
        // The decoy section comes first with a valid order of its own, so a search that ignored
        // sections would find NIF. The lower-case name checks that sections match without regard
        // to case.
        EscribirIni(u"[OTRA]\nNUMEROCAMPOS=1\nCAMPO_1=NIF\n[conf_prueba_item]\n"_s +
                    QString::fromUtf8(c.ini));
        EXPECT_EQ(Texto(l().Orden()), QString::fromUtf8(c.orden)) << c.ini;
        // The clause is checked after the load, which is what applies the order to the query.
        l().CargarDatos();
        EXPECT_EQ(l().strOrdenConsulta(), QString::fromUtf8(c.sql)) << c.ini;
        // An order that is partly or wholly discarded must not cost records.
        EXPECT_EQ(l().lngNumRegistros(), 40) << c.ini;
    }
    EXPECT_TRUE(dialogos->cajas.empty());
    // The table is counted from outside the control, to show that the cases with DROP TABLE in a
    // field or direction left all 40 rows in place.
    EXPECT_EQ(ApoyoLista::strSqlite3(rutaW, u"SELECT COUNT(*) FROM T;"_s).trimmed(), u"40"_s);

    // The order is the one shown: the highest names first, the same name by NIF.
    EscribirIni(u"[CONF_PRUEBA_ITEM]\nNUMEROCAMPOS=1\nCAMPO_1=NOMBRE\nORDEN_1=DESC\n"_s);
    l().CargarDatos();
    EXPECT_EQ(Nifs(3), QStringList({Nif(40), Nif(39), Nif(38)}));
    // After the load the selection is on the first record of the new order.
    EXPECT_EQ(Seleccionado(), Nif(40));

    // A value longer than the buffer reads cut.
    EscribirIni(u"[CONF_PRUEBA_ITEM]\nNUMEROCAMPOS=1\nCAMPO_1="_s + larga + u"\n"_s);
    // Of the 300 characters written, the first 254 come back.
    EXPECT_EQ(l().INI_strLeerString(rutaIni, u"CONF_PRUEBA_ITEM"_s, u"CAMPO_1"_s, u"0"_s), larga.left(254));
    // The last argument is the value returned for a key that is not there.
    EXPECT_EQ(l().INI_strLeerString(rutaIni, u"CONF_PRUEBA_ITEM"_s, u"CAMPO_9"_s, u"0"_s), u"0"_s);
}

TEST_F(Orden, SinFicheroINIAvisaYCargaSinOrden) {
    Crear(5);
    // The last argument, the INI path, is left empty, so each later step that needs the file has
    // to warn.
    host.Configurar(r, w, u"PRUEBA_ITEM"_s, QString());
    l().CargarDatos();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"CtrlLista"_s);
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"Debe indicar primero el Fichero INI del programa."_s);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_EQ(l().lngNumRegistros(), 5);
    std::shared_ptr<Coleccion> o;
    // The second warning: without the file the host's order is refused, not just left unsaved.
    EXPECT_FALSE(l().booEstablecerOrden(u"NIF"_s, o, u"DESC"_s));
    EXPECT_EQ(dialogos->cajas.size(), 2u);
    l().setOrden(Coleccion::Nueva());
    EXPECT_EQ(dialogos->cajas.size(), 3u) << "the order is kept but not saved";
    EXPECT_FALSE(QFile::exists(rutaIni));
}

TEST_F(Orden, ElOrdenDelAnfitrionSoloEnMemoriaHastaQueSeAbreElDialogo) {
    Crear(30);
    Configurar();
    // A blank value does not switch sorting off for this list; the N used further down does.
    EscribirIni(u"[CONFIGURACIONLISTAS]\nOTRA_ITEM=1\nPRUEBA_ITEM=  \n"_s);
    const QByteArray antes = bytIni();
    std::shared_ptr<Coleccion> o;
    ASSERT_TRUE(l().booEstablecerOrden(u"NOMBRE"_s, o, u"DESC"_s));
    ASSERT_TRUE(o);
    // With no saved order in the file, reading falls back to the one the host set in memory.
    EXPECT_EQ(Texto(l().Orden()), u"NOMBRE DESC"_s);
    EXPECT_EQ(bytIni(), antes) << "nothing is saved before the user opens the sort dialog";
    l().CargarDatos();
    EXPECT_EQ(Nifs(1), QStringList({Nif(30)})) << "loading uses the default";

    // A saved order still wins.
    EscribirIni(u"[CONF_PRUEBA_ITEM]\nNUMEROCAMPOS=1\nCAMPO_1=NIF\nORDEN_1=ASC\n"_s);
    EXPECT_EQ(Texto(l().Orden()), u"NIF ASC"_s);
    l().CargarDatos();
    EXPECT_EQ(Nifs(1), QStringList({Nif(1)}));

    // Switched off for this list: refused, nothing changes.
    EscribirIni(u"[CONFIGURACIONLISTAS]\nPRUEBA_ITEM=N\n"_s);
    std::shared_ptr<Coleccion> otro;
    EXPECT_FALSE(l().booEstablecerOrden(u"COD"_s, otro, u"ASC"_s));
    EXPECT_FALSE(otro);
    // This text no longer has the saved section, so the memory order shows again. It is still
    // NOMBRE, which proves that the refused COD did not replace it.
    EXPECT_EQ(Texto(l().Orden()), u"NOMBRE DESC"_s);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Orden, OrdenarSinOrdenNoTocaLaConsulta) {
    Crear(60);
    Cargar();
    // Counting the statements run tells a reopened query from one that was left alone, which the
    // rows shown could not.
    const int32_t n = l().Consulta().lngSentencias();
    l().CargarElementos(true, nullptr);
    EXPECT_EQ(l().Consulta().lngSentencias(), n) << "the window was read already";
    l().CargarElementos(true, Coleccion::Nueva());
    EXPECT_GT(l().Consulta().lngSentencias(), n) << "an order, even an empty one, reopens the query";
    EXPECT_EQ(l().strOrdenConsulta(), QString());
}

TEST_F(Orden, UnOrdenQueLaConsultaNoAdmiteDejaLosRegistrosQueHabia) {
    Crear(25);
    Configurar();
    // The host's own statement lacks a column of the definition.
    l().setStrSQLSelect(u"Select NIF, COD, NOMBRE from V"_s);
    EscribirIni(u"[CONF_PRUEBA_ITEM]\nNUMEROCAMPOS=1\nCAMPO_1=NOMBRE\nORDEN_1=DESC\n"_s);
    l().CargarDatos();
    ASSERT_EQ(l().strOrdenConsulta(), u"NOMBRE DESC"_s);
    auto orden = Coleccion::Nueva();
    // The order is built directly in a collection, so the control first meets the missing IMPORTE
    // column when it runs the query.
    PAZ83::clsControlLista().booEstablecerOrden(u"IMPORTE"_s, orden, u"ASC"_s);
    l().CargarElementos(false, orden);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.endsWith(u"\nen ctrlLista.Ordenar.\n"_s))
        << dialogos->cajas[0].strTexto.toStdString();
    // The failed order must be undone completely: clause, record count and first row are those of
    // the last good load.
    EXPECT_EQ(l().strOrdenConsulta(), u"NOMBRE DESC"_s);
    EXPECT_EQ(l().lngNumRegistros(), 25);
    EXPECT_EQ(Nifs(1), QStringList({Nif(25)}));
    // No override cursor may be left behind on the failure path.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The sort button: Cancel changes nothing; Accept saves the order with the keys as they are
// written, reloads the list in it and comes back to the element selected before.
TEST_F(Orden, ElBotonDeOrdenarCancelarYAceptar) {
    Crear(40);
    Cargar();
    l().Posicionar(nullptr);
    {
        auto sel = Coleccion::Nueva();
        l().InicializarColeccionSeleccion(*sel);
        // The element is identified by both NIF and COD, filled into a collection that the control
        // has prepared with its selection fields.
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, u"NIF"_s, Nif(7));
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, u"COD"_s, u"7"_s);
        l().Posicionar(sel);
    }
    ASSERT_EQ(Seleccionado(), Nif(7));
    EscribirIni(u"[CONF_PRUEBA_ITEM]\nNUMEROCAMPOS=3\nCAMPO_1=COD\nORDEN_1=ASC\nCAMPO_2=NIF\nORDEN_2=ASC\n"
                u"CAMPO_3=FECHA\nORDEN_3=DESC\n"_s);
    const QByteArray antes = bytIni();
    const QString consulta = l().strOrdenConsulta();

    ZJTest::GuionVentanas guion;
    QStringList ofrecidas, ordenadas;
    // The script is queued before the click because the dialog runs and closes while the click is
    // being handled; the checks follow with no wait.
    guion.Agregar(u"frmListaOrdenar"_s, [&](QDialog& d) {
        auto& o = static_cast<frmListaOrdenar&>(d);
        ofrecidas = frmListaOrdenar::lstTextos(o.lvCampos());
        ordenadas = frmListaOrdenar::lstTextos(o.lvOrden());
        // The sort list is emptied first, so that Cancel has a real change to discard.
        o.cmdOrden_Click(3);
        QTest::mouseClick(&o.cmdOrdenar(1), Qt::LeftButton);
    });
    QTest::mouseClick(&l().cmdOrden(), Qt::LeftButton);
    EXPECT_EQ(guion.vistas, QStringList({u"frmListaOrdenar"_s}));
    EXPECT_EQ(ordenadas, QStringList({u"NIF"_s, u"Fecha"_s})) << "the hidden column is not shown";
    EXPECT_EQ(ofrecidas, QStringList({u"Importe"_s, u"M"_s, u"Nombre"_s, u"Porcentaje"_s}));
    EXPECT_EQ(bytIni(), antes);
    EXPECT_EQ(l().strOrdenConsulta(), consulta);
    EXPECT_EQ(Seleccionado(), Nif(7));
    EXPECT_TRUE(l().booGuardarOrden());

    // Accept: Nombre descending alone.
    guion.Agregar(u"frmListaOrdenar"_s, [&](QDialog& d) {
        auto& o = static_cast<frmListaOrdenar&>(d);
        o.cmdOrden_Click(3);
        auto& lv = o.lvCampos();
        for (int i = 0; i < lv.topLevelItemCount(); ++i)
            lv.topLevelItem(i)->setSelected(lv.topLevelItem(i)->text(0) == u"Nombre"_s);
        AnfitrionLista::GuionMenus menus;
        // Entry 2 of the direction menu is descending. It must be queued before the button that
        // opens the menu is pressed.
        menus.Agregar(2);
        QTest::mouseClick(&o.cmdOrden(1), Qt::LeftButton);
        ordenadas = frmListaOrdenar::lstTextos(o.lvOrden());
        QTest::mouseClick(&o.cmdOrdenar(0), Qt::LeftButton);
    });
    QTest::mouseClick(&l().cmdOrden(), Qt::LeftButton);
    EXPECT_EQ(ordenadas, QStringList({u"Nombre"_s}));
    // Only the count and the first pair are rewritten. The old NIF and FECHA keys do no harm,
    // since reading stops at NUMEROCAMPOS.
    EXPECT_EQ(QString::fromLatin1(bytIni()), u"[CONF_PRUEBA_ITEM]\r\nNUMEROCAMPOS=1\r\nCAMPO_1="
                                             u"NOMBRE\r\nORDEN_1=DESC\r\nCAMPO_2=NIF\r\nORDEN_2=ASC\r\n"
                                             u"CAMPO_3=FECHA\r\nORDEN_3=DESC\r\n"_s)
        << "the keys past the count stay";
    EXPECT_EQ(Texto(l().Orden()), u"NOMBRE DESC"_s);
    EXPECT_EQ(l().strOrdenConsulta(), u"NOMBRE DESC"_s);
    // With 40 names descending, number 7 is record 40 - 7 + 1 = 34, beyond the first window, so
    // the list has to scroll to find it again.
    EXPECT_EQ(Seleccionado(), Nif(7)) << "the element selected before, in its new place";
    EXPECT_EQ(l().TextMatrix(l().grdLista().RowSel(), 1), Nif(7));
    EXPECT_EQ(Nifs(1), QStringList({l().TextMatrix(l().FirstRow(), 1)}));
    EXPECT_GT(l().scbLista().value(), 0) << "the window moved to record 34";
    EXPECT_TRUE(dialogos->cajas.empty());

    // Accept with an empty sort list: "0" is saved, the list reloads without ORDER BY.
    guion.Agregar(u"frmListaOrdenar"_s, [&](QDialog& d) {
        auto& o = static_cast<frmListaOrdenar&>(d);
        o.cmdOrden_Click(3);
        QTest::mouseClick(&o.cmdOrdenar(0), Qt::LeftButton);
    });
    QTest::mouseClick(&l().cmdOrden(), Qt::LeftButton);
    EXPECT_TRUE(bytIni().startsWith("[CONF_PRUEBA_ITEM]\r\nNUMEROCAMPOS=0\r\nCAMPO_1=NOMBRE\r\n"));
    // A saved count of 0 counts as no saved order, so the empty collection left in memory by
    // Accept is what is returned here.
    EXPECT_EQ(Texto(l().Orden()), QString()) << "the in-memory order: empty, not unset";
    EXPECT_EQ(l().strOrdenConsulta(), QString());
    EXPECT_EQ(Seleccionado(), Nif(7));
    l().CargarDatos();
    EXPECT_EQ(l().strOrdenConsulta(), QString());
    EXPECT_EQ(Nifs(1), QStringList({Nif(1)}));
}

TEST_F(Orden, UnOrdenNuevoEscribeSusClavesEnUnaSeccionNueva) {
    Crear(10);
    Cargar();
    EscribirIni(u"[Instalacion]\nTipo=L\n"_s);
    ZJTest::GuionVentanas guion;
    // The dialog is opened and cancelled first; after that, an order set by the host is written to
    // the file.
    guion.Agregar(u"frmListaOrdenar"_s,
                  [](QDialog& d) { static_cast<frmListaOrdenar&>(d).cmdOrdenar_Click(1); });
    QTest::mouseClick(&l().cmdOrden(), Qt::LeftButton);
    auto orden = Coleccion::Nueva();
    const PAZ83::clsControlLista c;
    // Each call appends one key to the collection, so the order of the calls is the sort priority
    // and the numbering of the saved keys.
    c.booEstablecerOrden(u"FECHA"_s, orden, u"DESC"_s);
    c.booEstablecerOrden(u"NIF"_s, orden, u"ASC"_s);
    l().setOrden(orden);
    // The new section goes after the existing one, which keeps its contents.
    EXPECT_EQ(QString::fromLatin1(bytIni()), u"[Instalacion]\r\nTipo=L\r\n[CONF_PRUEBA_ITEM]\r\nNUMEROCAMPOS="
                                             u"2\r\nCAMPO_1=FECHA\r\nORDEN_1=DESC\r\n"
                                             u"CAMPO_2=NIF\r\nORDEN_2=ASC\r\n"_s);
}

} // namespace
