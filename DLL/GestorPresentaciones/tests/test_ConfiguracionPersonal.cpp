// The filter values and the sort order remembered in the settings file, on the shipped definition:
// the exact sections and keys written, the round trip, a saved order that names a field no longer
// defined, an order of none, a shorter order after a longer one, and a failed load that leaves
// the user's settings as they were.
#include "ApoyoPresentaciones.h"
#include "ApoyoSeleccion.h"
#include "Impresion.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsGesPresentacion.h"

using namespace ZJ05_GESPRE;
using ApoyoSel::Escenario;

namespace {

// The section of the settings file with the two counts and the sort keys. The filters sit apart,
// one section "PRESENTACION - Campo n" per field, numbered from 1.
const QString kPrincipal = "Gestion de Presentaciones - PRESENTACION";
// Fields of the shipped definition in definition order. The order matters: entry i - 1 must be the
// field written to section "Campo i", and the size gives the 9 expected under "Numero Campos".
const QStringList kCamposSistema = {"NIF",         "NOMBRE",  "EJERCICIO",   "FECHA",  "HORA",
                                    "FECHA_ORDEN", "DESTINO", "DES_DESTINO", "IMPORTE"};

// Each test gets its own temporary folder, so the settings file does not exist until a test writes
// it or a manager closes. The active dialog script records message boxes in cajas, which lets a
// test count them and check that none appeared.
class ConfiguracionPersonal : public ::testing::Test {
protected:
    void SetUp() override {
        // Inserted as B, A, C so that a sorted list cannot be mistaken for insertion order. BETA
        // is the only row that is both 2005 and destination "-", which the filter test relies on.
        esc.Sistema({{"B0000001B", "BETA", 2005, "", "", "-", "10"},
                     {"A0000002A", "ALFA", 2005, "02/03/2006", "10:00:00", "P", "20"},
                     {"C0000003C", "GAMMA", 2004, "", "", "-", "30"}});
    }
    // A load also restores the remembered filters and sort order. It must return true even when
    // that restoring stops with a message, as two tests below need. EXPECT is used because ASSERT
    // cannot leave a function that returns a value.
    std::unique_ptr<clsGesPresentacion> Cargado() {
        auto gp = esc.Gestor();
        EXPECT_TRUE(gp->booCargarConfiguracion(esc.strBDL));
        return gp;
    }
    // The default "<falta>" tells a key that is absent from one written with an empty value; an
    // unused filter is expected to be the latter.
    QString Leer(const QString& s, const QString& k) {
        return Plataforma::strLeerIni(esc.strIni, s, k, "<falta>");
    }
    Escenario esc;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

// With no settings file, the sort order comes from the definition. Closing writes the whole state
// even though the user changed nothing.
TEST_F(ConfiguracionPersonal, PrimerUsoOrdenInicialSinFiltrosYAlCerrarAmbasSecciones) {
    auto gp = Cargado();
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF"}));
    for (const auto& c : gp->colCampos())
        EXPECT_TRUE(c->strValorSeleccion.isEmpty()) << c->strNombre.toStdString();
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    // Sorted by NOMBRE: ALFA, BETA, GAMMA, hence A, B, C.
    EXPECT_EQ(ApoyoSel::Nifs(*gp), QStringList({"A0000002A", "B0000001B", "C0000003C"}));
    gp->Cerrar();

    QStringList secciones = {kPrincipal};
    for (int i = 1; i <= kCamposSistema.size(); ++i)
        secciones << QString("PRESENTACION - Campo %1").arg(i);
    EXPECT_EQ(Plataforma::lstSeccionesIni(esc.strIni), secciones);
    // The list is compared whole, so a key that is added, lost or written in another order fails
    // here.
    EXPECT_EQ(Plataforma::lstClavesIni(esc.strIni, kPrincipal),
              QStringList(
                  {"Numero Campos", "Numero Campos Ordenacion", "Campo Ordenacion 1", "Campo Ordenacion 2"}));
    EXPECT_EQ(Leer(kPrincipal, "Numero Campos"), "9");
    EXPECT_EQ(Leer(kPrincipal, "Numero Campos Ordenacion"), "2");
    EXPECT_EQ(Leer(kPrincipal, "Campo Ordenacion 1"), "NOMBRE");
    EXPECT_EQ(Leer(kPrincipal, "Campo Ordenacion 2"), "NIF");
    for (int i = 1; i <= kCamposSistema.size(); ++i) {
        const QString s = QString("PRESENTACION - Campo %1").arg(i);
        EXPECT_EQ(Plataforma::lstClavesIni(esc.strIni, s), QStringList({"Nombre", "Valor Seleccion"}));
        EXPECT_EQ(Leer(s, "Nombre"), kCamposSistema[i - 1]);
        EXPECT_EQ(Leer(s, "Valor Seleccion"), "");
    }
    EXPECT_TRUE(guion.guion().cajas.empty());
}

// The first manager writes on Cerrar and is destroyed at the end of its block; the second, on the
// same files, can know the values only through the settings file.
TEST_F(ConfiguracionPersonal, FiltrosYOrdenVuelvenEnElUsoSiguiente) {
    {
        auto gp = Cargado();
        gp->colCampos().Item("DESTINO")->strValorSeleccion = "-";
        gp->colCampos().Item("EJERCICIO")->strValorSeleccion = "2005";
        // The order already holds NOMBRE and NIF from the definition. Without emptying it they
        // would remain the main keys, ahead of IMPORTE.
        gp->colOrden().Vaciar();
        gp->colOrden().booAgregar(gp->colCampos().Item("IMPORTE"), "IMPORTE");
        gp->colOrden().booAgregar(gp->colCampos().Item("EJERCICIO"), "EJERCICIO");
        gp->Cerrar();
    }
    auto gp = Cargado();
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"IMPORTE", "EJERCICIO"}));
    EXPECT_EQ(gp->colCampos().Item("DESTINO")->strValorSeleccion, "-");
    EXPECT_EQ(gp->colCampos().Item("EJERCICIO")->strValorSeleccion, "2005");
    ASSERT_TRUE(gp->booCargarDeclaraciones());
    // The year 2005 leaves B and A, and the destination "-" then drops A, whose destination is
    // "P".
    EXPECT_EQ(ApoyoSel::Nifs(*gp), QStringList({"B0000001B"}));
    EXPECT_TRUE(guion.guion().cajas.empty());
}

// The sort order is read before the filters, and reading stops at the first unknown name.
// EJERCICIO is kept, RETIRADO gives the one message, and neither NIF nor the saved filter on
// DESTINO is reached.
TEST_F(ConfiguracionPersonal, OrdenGuardadoConUnCampoQueYaNoExiste) {
    for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{{"Numero Campos Ordenacion", "3"},
                                                                       {"Campo Ordenacion 1", "EJERCICIO"},
                                                                       {"Campo Ordenacion 2", "RETIRADO"},
                                                                       {"Campo Ordenacion 3", "NIF"},
                                                                       {"Numero Campos", "1"}})
        ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, kPrincipal, k, v));
    ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, "PRESENTACION - Campo 1", "Nombre", "DESTINO"));
    ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, "PRESENTACION - Campo 1", "Valor Seleccion", "P"));
    auto gp = Cargado();
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Configuracion Personal");
    EXPECT_TRUE(guion.guion().cajas[0].strTexto.contains("RETIRADO"));
    // The saved order replaces the initial one instead of extending it: NOMBRE and NIF are gone
    // although the reading stopped halfway.
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"EJERCICIO"}));
    EXPECT_TRUE(gp->colCampos().Item("DESTINO")->strValorSeleccion.isEmpty());
    // The next close writes the state the user has now.
    gp->Cerrar();
    EXPECT_EQ(Leer(kPrincipal, "Numero Campos Ordenacion"), "1");
    EXPECT_EQ(Leer(kPrincipal, "Campo Ordenacion 1"), "EJERCICIO");
    EXPECT_EQ(Leer(kPrincipal, "Numero Campos"), "9");
}

// The count decides, not the keys: with 0 the IMPORTE stored under "Campo Ordenacion 1" is
// ignored.
TEST_F(ConfiguracionPersonal, OrdenDeNingunCampoMantieneElInicial) {
    ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, kPrincipal, "Numero Campos Ordenacion", "0"));
    ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, kPrincipal, "Campo Ordenacion 1", "IMPORTE"));
    auto gp = Cargado();
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF"}));
}

TEST_F(ConfiguracionPersonal, UnOrdenMasCortoDejaLaClaveSobranteQueNoSeLee) {
    {
        auto gp = Cargado();
        // Added behind the initial NOMBRE and NIF, so these become sort keys 3 and 4.
        for (const QString c : {"EJERCICIO", "IMPORTE"})
            gp->colOrden().booAgregar(gp->colCampos().Item(c), c);
        gp->Cerrar();
    }
    EXPECT_EQ(Leer(kPrincipal, "Campo Ordenacion 4"), "IMPORTE");
    {
        auto gp = Cargado();
        EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"NOMBRE", "NIF", "EJERCICIO", "IMPORTE"}));
        // Positions start at 1 and the rest move up, so removing position 1 twice takes out NOMBRE
        // and then NIF.
        gp->colOrden().booQuitar(1);
        gp->colOrden().booQuitar(1);
        gp->Cerrar();
    }
    EXPECT_EQ(Leer(kPrincipal, "Numero Campos Ordenacion"), "2");
    // The second close rewrote the count and keys 1 and 2. Key 3 still holds what the first close
    // put there, and the next load ignores it because the count is 2.
    EXPECT_EQ(Leer(kPrincipal, "Campo Ordenacion 3"), "EJERCICIO");
    auto gp = Cargado();
    EXPECT_EQ(ApoyoSel::Orden(*gp), QStringList({"EJERCICIO", "IMPORTE"}));
}

// Filters are applied one by one as they are read: EJERCICIO, in section 1, keeps its 2004,
// RETIRADO stops the reading, and DESTINO in section 3 stays empty.
TEST_F(ConfiguracionPersonal, UnCampoDeFiltroQueNoExisteDetieneLaCargaTrasLosAnteriores) {
    ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, kPrincipal, "Numero Campos", "3"));
    const std::vector<std::pair<QString, QString>> campos = {
        {"EJERCICIO", "2004"}, {"RETIRADO", "x"}, {"DESTINO", "P"}};
    for (size_t i = 0; i < campos.size(); ++i) {
        const QString s = QString("PRESENTACION - Campo %1").arg(i + 1);
        ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, s, "Nombre", campos[i].first));
        ASSERT_TRUE(Plataforma::booEscribirIni(esc.strIni, s, "Valor Seleccion", campos[i].second));
    }
    auto gp = Cargado();
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Configuracion Personal");
    EXPECT_EQ(gp->colCampos().Item("EJERCICIO")->strValorSeleccion, "2004");
    EXPECT_TRUE(gp->colCampos().Item("DESTINO")->strValorSeleccion.isEmpty());
}

TEST_F(ConfiguracionPersonal, UnaCargaFallidaNoEscribeEncimaDeLaConfiguracion) {
    {
        auto gp = Cargado();
        gp->colCampos().Item("DESTINO")->strValorSeleccion = "P";
        gp->Cerrar();
    }
    // Comparing the bytes of the file also catches a rewrite that would leave the same values in
    // another layout.
    const QByteArray antes = ZJTest::LeerBytes(esc.strIni);
    ASSERT_FALSE(antes.isEmpty());
    // A definitions database that is not there: the working database opens all the same.
    auto gp = esc.Gestor();
    EXPECT_FALSE(gp->booCargarConfiguracion(esc.Ruta("NOEXISTE.MDB")));
    ASSERT_EQ(guion.guion().cajas.size(), 1u);
    EXPECT_EQ(guion.guion().cajas[0].strTitulo, "Cargar Configuracion Gestor de Presentacion");
    // The working database is open, so Cerrar does have a manager to close; it must still leave
    // the settings alone because the definition did not load.
    ASSERT_NE(gp->dtbW(), nullptr);
    EXPECT_TRUE(gp->dtbW()->booAbierta());
    gp->Cerrar();
    EXPECT_EQ(ZJTest::LeerBytes(esc.strIni), antes);
    // And a manager never loaded writes nothing either.
    clsGesPresentacion sinCargar;
    // The path is set so that Cerrar has a file it could write to; only the missing load keeps it
    // from doing so.
    sinCargar.strFicConfiguracion(esc.strIni);
    sinCargar.Cerrar();
    EXPECT_EQ(ZJTest::LeerBytes(esc.strIni), antes);
}
