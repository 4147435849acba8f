// The recipient window on the system's definitions database and a real working database, shown
// as the recipient list shows it (a maximised child of a multiple-document area, waited on) and
// driven box by box. Captures of the window are written when ZJ_CAPTURAS names a folder.
#include "ApoyoRegistros.h"
#include "F_MK4R.h"
#include "F_PERCEPTOR.h"
#include "GuionVentanas.h"

#include "clsGestorPantallas.h"
#include "clsPerceptor.h"
#include "clsRetenedor.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using namespace ApoyoRegistros;
using namespace ApoyoRegistros::Ventanas;
using PAZ83::ctlTextBox;
using PAZ83::F_PERCEPTOR;
using Plataforma::RespuestaDialogo;

QCheckBox* Casilla(QWidget& w, int i) {
    return ZJTest::Control<QCheckBox>(&w, QStringLiteral("chk"), i);
}

// A chooser of the code-list dialog: picks the row of that code (numbers compared as numbers)
// and accepts, or cancels with an empty code; keeps the dialog's title.
ZJTest::GuionVentanas::Accion Elegir(const QString& strCodigo, QString* strTitulo = nullptr) {
    return [strCodigo, strTitulo](QDialog& d) {
        if (strTitulo) *strTitulo = d.windowTitle();
        auto* grd = d.findChild<QTableWidget*>(QStringLiteral("grdLista"));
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

class PruebaVentanaPerceptor : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
        ASSERT_TRUE(booRetenedorGrabado(retenedor, "A48000001", "EMPRESA SA"));
        declaracion = Compartido(Registro("DEC_Z83", {{"EJERCICIO", Variante(int32_t(2005))}}));
        area = std::make_unique<QMdiArea>();
        area->resize(1100, 860);
        area->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        frm.reset();
        area.reset();
        PAZ83::goGestorPantallas.reset();
        PruebaRegistros::TearDown();
    }

    // A stored recipient, loaded as the recipient list loads it.
    std::shared_ptr<Coleccion> Almacenado(const char* nif, const char* nombre, const char* codRep = "0",
                                          const char* nombreRep = "") {
        auto per = Compartido(Registro("PERCEPTOR", {{"NIF", Variante(U(nif))},
                                                     {"COD_REP", Variante(U(codRep))},
                                                     {"NOMBRE", Variante(U(nombre))},
                                                     {"NOMBRE_REP", Variante(U(nombreRep))},
                                                     {"PROVINCIA", Variante(U("VIZCAYA"))},
                                                     {"PROVINCIA_COD", Variante(U("48"))},
                                                     {"CLAVE_PER", Variante(U("A"))},
                                                     {"DISCAPACIDAD", Variante(U("0"))},
                                                     {"IMP_PERC_INT", Variante(M("12000"))},
                                                     {"RETEN_PRACT", Variante(M("1800"))},
                                                     {"GAS_SEG_SOC", Variante(M("700"))}}));
        Coleccion set = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", retenedor}});
        EXPECT_TRUE(PAZ83::clsPerceptor().booMEM_BAS(set, true, U("C")));
        auto cargado = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(*cargado, *retenedor, Texto(*per, "PERCEPTOR", "NIF"),
                                                     Texto(*per, "PERCEPTOR", "COD_REP"),
                                                     Entero(*per, "PERCEPTOR", "COD_PER")));
        return cargado;
    }

    // The window as the recipient list opens it: a new recipient at the defaults, or one loaded.
    F_PERCEPTOR& Abrir(std::shared_ptr<Coleccion> perceptor = nullptr, const char* idioma = "C") {
        const bool booAlta = !perceptor;
        if (!perceptor) {
            perceptor = std::make_shared<Coleccion>();
            PAZ83::clsPerceptor().booNUEVO(*perceptor);
        }
        frm = std::make_unique<F_PERCEPTOR>();
        frm->strIdioma = U(idioma);
        frm->booAlta = booAlta;
        frm->Datos.booAgregar(Variante(retenedor), U("RETENEDOR"));
        frm->Datos.booAgregar(Variante(declaracion), U("DEC_Z83"));
        frm->Datos.booAgregar(Variante(perceptor), U("PERCEPTOR"));
        frm->MostrarEnArea(area.get());
        QCoreApplication::processEvents();
        return *frm;
    }

    // Fills a new recipient that passes the checks.
    void Rellenar(F_PERCEPTOR& w) {
        Escribir(w, 0, U("12345678Z"));
        Escribir(w, 1, U("perez  perez, juan"));
        Escribir(w, 4, U("vizc"));
        Escribir(w, 5, U("A"));
        Escribir(w, 8, U("12000,50"));
        Escribir(w, 9, U("1800"));
        Escribir(w, 15, U("700"));
    }

    int Filas() const { return bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR")).toInt(); }

    std::shared_ptr<Coleccion> retenedor;
    std::shared_ptr<Coleccion> declaracion;
    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<F_PERCEPTOR> frm;
};

// ---------------------------------------------------------------------------------------------
// Opening

TEST_F(PruebaVentanaPerceptor, NuevoPerceptorAbreConElNifHabilitadoYEnfocado) {
    F_PERCEPTOR& w = Abrir();
    EXPECT_TRUE(w.booActivo);
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr) << "a child window of the area";
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(Caja(w, 0)->isEnabled());
    EXPECT_TRUE(Casilla(w, 0)->isEnabled());
    EXPECT_EQ(CajaConFoco(w), 0);
    EXPECT_TRUE(Caja(w, 1)->isVisible());
    EXPECT_FALSE(Caja(w, 2)->isVisible());
    // Captions and header from the definitions database.
    EXPECT_EQ(w.windowTitle(), U("Datos del perceptor"));
    EXPECT_EQ(ZJTest::Control<QLabel>(&w, U("lbl"), 7)->text(), U("Ejercicio de devengo"));
    EXPECT_EQ(w.findChild<QLabel*>(U("lblDat"))->text(), U("Retenedor  A48000001 - EMPRESA SA"));
    EXPECT_EQ(Boton(w, "cmd", 0)->text(), U("&Aceptar"));
    EXPECT_EQ(Boton(w, "cmd", 2)->text(), U("K4R"));
    EXPECT_TRUE(Boton(w, "cmd", 2)->isEnabled());
    // The default record: no accrual year, no amounts shown, disability "0".
    EXPECT_EQ(TextoCaja(w, 7), U(""));
    EXPECT_EQ(TextoCaja(w, 8), U(""));
    EXPECT_EQ(TextoCaja(w, 3), U("0"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, ExistenteAbreConElNifDeshabilitadoYElNombreEnfocado) {
    const auto per = Almacenado("12345678Z", "PEREZ PEREZ JUAN");
    F_PERCEPTOR& w = Abrir(per, "E");
    ctlTextBox* nif = Caja(w, 0);
    EXPECT_FALSE(nif->isEnabled());
    EXPECT_FALSE(nif->booTabStop());
    EXPECT_EQ(nif->lngBackColor(), ZJ05_GESPAN::clsGestorPantallas::lngCOLOR_DESHABILITADO);
    EXPECT_FALSE(Casilla(w, 0)->isEnabled());
    EXPECT_EQ(CajaConFoco(w), 1);
    EXPECT_EQ(TextoCaja(w, 0), U("12345678Z"));
    // Saved in Spanish, shown in Basque from the start.
    EXPECT_EQ(TextoCaja(w, 4), U("BIZKAIA"));
    EXPECT_EQ(TextoCaja(w, 8), U("12.000,00"));
    EXPECT_EQ(w.windowTitle(), U("Hartzailearen datuak"));
    EXPECT_EQ(w.findChild<QLabel*>(U("lblDat"))->text(), U("Atxikitzailea  A48000001 - EMPRESA SA"));
    // The province saved in Spanish is the same province in Basque, not one to be erased.
    Escribir(w, 4, U("VIZCAYA"));
    EXPECT_EQ(TextoCaja(w, 4), U("BIZKAIA"));
    Escribir(w, 4, U("gipuz"));
    EXPECT_EQ(TextoCaja(w, 4), U("GIPUZKOA"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, CodigoDeRepresentanteMarcaLaCasillaDelMenor) {
    struct Caso {
        const char* codRep;
        bool booMenor;
    };
    for (const Caso& c :
         {Caso{"0", false}, Caso{"", false}, Caso{"1", true}, Caso{"2", true}, Caso{"10", true}}) {
        SCOPED_TRACE(c.codRep);
        auto per = Compartido(Registro("PERCEPTOR", {{"NIF", Variante(U("12345678Z"))},
                                                     {"COD_REP", Variante(U(c.codRep))},
                                                     {"COD_PER", Variante(int32_t(7))},
                                                     {"NOMBRE", Variante(U("ADULTO"))},
                                                     {"NOMBRE_REP", Variante(U("MENOR"))}}));
        F_PERCEPTOR& w = Abrir(per);
        EXPECT_EQ(Casilla(w, 0)->isChecked(), c.booMenor);
        EXPECT_EQ(Caja(w, 1)->isVisible(), !c.booMenor);
        EXPECT_EQ(Caja(w, 2)->isVisible(), c.booMenor);
        EXPECT_EQ(CajaConFoco(w), c.booMenor ? 2 : 1);
        // Calcular keeps NOMBRE only for the code "0", NOMBRE_REP for any other.
        const bool booCero = QLatin1String(c.codRep) == QLatin1String("0");
        EXPECT_EQ(TextoCaja(w, 1), U(booCero ? "ADULTO" : ""));
        EXPECT_EQ(TextoCaja(w, 2), U(booCero ? "" : "MENOR"));
        frm.reset();
    }
}

TEST_F(PruebaVentanaPerceptor, CasillaDelMenorCambiaLaCajaDelNombre) {
    F_PERCEPTOR& w = Abrir();
    QTest::mouseClick(Casilla(w, 0), Qt::LeftButton);
    EXPECT_FALSE(Caja(w, 1)->isVisible());
    EXPECT_TRUE(Caja(w, 2)->isVisible());
    QTest::mouseClick(Casilla(w, 0), Qt::LeftButton);
    EXPECT_TRUE(Caja(w, 1)->isVisible());
    EXPECT_FALSE(Caja(w, 2)->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Field rules

TEST_F(PruebaVentanaPerceptor, EjercicioDeDevengoDeDosCifras) {
    F_PERCEPTOR& w = Abrir();
    const std::pair<const char*, const char*> casos[] = {{"5", "2005"},    {"50", "2050"}, {"51", "1951"},
                                                         {"99", "1999"},   {"0", "2000"},  {"00", "2000"},
                                                         {"2004", "2004"}, {"123", "123"}, {"", ""}};
    for (const auto& [tecleado, esperado] : casos) {
        Escribir(w, 7, U(tecleado));
        EXPECT_EQ(TextoCaja(w, 7), U(esperado)) << tecleado;
    }
    // No more than four digits enter the box.
    Escribir(w, 7, U("12345"));
    EXPECT_EQ(TextoCaja(w, 7), U("1234"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, ProvinciaPorNombreYPorLista) {
    F_PERCEPTOR& w = Abrir();
    const std::pair<const char*, const char*> casos[] = {
        {"gui", "GUIPUZCOA"}, {" alava ", "ALAVA"}, {"Vizcaya", "VIZCAYA"}, {"zzz", ""}, {"Salvena", ""}};
    for (const auto& [tecleado, esperado] : casos) {
        Escribir(w, 4, U(tecleado));
        EXPECT_EQ(TextoCaja(w, 4), U(esperado)) << tecleado;
    }
    {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(U("F_LISTA"), Elegir(U("20"), &strTitulo));
        QTest::mouseClick(Boton(w, "cmdL", 0), Qt::LeftButton);
        EXPECT_EQ(strTitulo.trimmed(), U("Provincias"));
    }
    EXPECT_EQ(TextoCaja(w, 4), U("GUIPUZCOA"));
    EXPECT_EQ(Caja(w, 4)->strCodigo(), U("20"));
    EXPECT_EQ(CajaConFoco(w), 4);
    EXPECT_TRUE(Cajas().isEmpty());
}

// The one spelling the box mends: "SALVENA" is looked up as "SALVERA". The shipped list has no
// such province, so a list that holds one shows it.
TEST_F(PruebaVentanaPerceptor, SalvenaSeBuscaComoSalvera) {
    const auto provincias = PAZ83::gcolListas->pItem(U("PROVINCIAS"))->colValor();
    ASSERT_TRUE(provincias);
    auto entrada = Coleccion::Nueva();
    entrada->booAgregar(Variante(U("53")), U("CODIGO"));
    entrada->booAgregar(Variante(U("Salvera")), U("DES_CAS"));
    entrada->booAgregar(Variante(U("Salbera")), U("DES_EUS"));
    ASSERT_TRUE(provincias->booAgregar(Variante(entrada), U("K_53")));
    F_PERCEPTOR& w = Abrir();
    for (const char* tecleado : {"Salvena", " SALVENA ", "salvera"}) {
        Escribir(w, 4, U(tecleado));
        EXPECT_EQ(TextoCaja(w, 4), U("SALVERA")) << tecleado;
    }
    Escribir(w, 4, U("salvenas"));
    EXPECT_EQ(TextoCaja(w, 4), U("")) << "only the whole word is mended";
    // Saved with its code.
    Rellenar(w);
    Escribir(w, 4, U("salvena"));
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Texto(*w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor(), "PERCEPTOR", "PROVINCIA_COD"),
              U("53"));
}

TEST_F(PruebaVentanaPerceptor, CodigoDeProvinciaAlGrabar) {
    struct Caso {
        const char* provincia;
        const char* codigo;
    };
    for (const Caso& c : {Caso{"alava", "01"}, Caso{"gui", "20"}, Caso{"", ""}}) {
        SCOPED_TRACE(c.provincia);
        F_PERCEPTOR& w = Abrir();
        Rellenar(w);
        Escribir(w, 4, U(c.provincia));
        QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
        ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
        const auto per = (*w.DatosGrabados).pItem(U("PERCEPTOR"))->colValor();
        EXPECT_EQ(Texto(*per, "PERCEPTOR", "PROVINCIA_COD"), U(c.codigo));
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
        frm.reset();
    }
}

// A recipient saved while the user worked in Spanish is saved again in Basque with its province
// and the province's code; a person taken over by NIF brings its province as a consistent pair
// in the user's language, whatever language it was stored in.
TEST_F(PruebaVentanaPerceptor, LaProvinciaSobreviveAlCambioDeIdioma) {
    const QString strConsulta = U("SELECT P.PRO_DES || '|' || P.PRO_COD FROM PERCEPTOR C JOIN PERSONAS P "
                                  "ON P.NIF = C.NIF WHERE C.NIF = '%1'");
    {
        const auto per = Almacenado("12345678Z", "PEREZ PEREZ JUAN");
        F_PERCEPTOR& w = Abrir(per, "E");
        Escribir(w, 9, U("2000"));
        QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
        ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
        const auto grabado = w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor();
        EXPECT_EQ(Texto(*grabado, "PERCEPTOR", "PROVINCIA_COD"), U("48"));
        // The same province, described in the language of the window it was saved in.
        EXPECT_EQ(bd->Valor(strConsulta.arg(U("12345678Z"))), U("BIZKAIA|48"));
        EXPECT_TRUE(Cajas().isEmpty());
        frm.reset();
    }
    bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES "
                      "('87654321X', 'GOMEZ GOMEZ ANA', '01', 'ALAVA')"));
    for (const char* idioma : {"E", "C"}) {
        SCOPED_TRACE(idioma);
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
        F_PERCEPTOR& w = Abrir(nullptr, idioma);
        guion->EncolarRespuesta(RespuestaDialogo::Aceptar);
        Escribir(w, 0, U("87654321x"));
        EXPECT_EQ(Cajas().size(), 1) << "the takeover question";
        const char* esperado = *idioma == 'E' ? "ARABA" : "ALAVA";
        EXPECT_EQ(TextoCaja(w, 4), U(esperado));
        Escribir(w, 5, U("A"));
        Escribir(w, 8, U("12000"));
        Escribir(w, 9, U("1800"));
        Escribir(w, 15, U("700"));
        QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
        ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(bd->Valor(strConsulta.arg(U("87654321X"))), U(esperado) + U("|01"));
        EXPECT_TRUE(Cajas().isEmpty());
        frm.reset();
    }
}

TEST_F(PruebaVentanaPerceptor, NifDelRetenedorRechazado) {
    F_PERCEPTOR& w = Abrir();
    Escribir(w, 0, U("a48000001"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, PAZ83::gstrTITULO);
    EXPECT_EQ(guion->cajas[0].strTexto,
              U("El NIF del perceptor no puede ser el mismo que el del retenedor."));
    guion->cajas.clear();
    EXPECT_EQ(TextoCaja(w, 0), U(""));
    EXPECT_EQ(CajaConFoco(w), 0);
}

TEST_F(PruebaVentanaPerceptor, PersonaGrabadaOfreceSusDatos) {
    bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES "
                      "('87654321X', 'GOMEZ GOMEZ ANA', '01', 'ALAVA')"));
    {
        F_PERCEPTOR& w = Abrir();
        guion->EncolarRespuesta(RespuestaDialogo::Aceptar);
        Escribir(w, 0, U("87654321x"));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, PAZ83::gstrTITULO);
        EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::AceptarCancelar);
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_TRUE(cajas[0].contains(U("Ya existe una persona grabada con este NIF")))
            << cajas[0].toStdString();
        EXPECT_EQ(TextoCaja(w, 0), U("87654321X"));
        EXPECT_EQ(TextoCaja(w, 1), U("GOMEZ GOMEZ ANA"));
        EXPECT_EQ(TextoCaja(w, 4), U("ALAVA"));
        EXPECT_EQ(CajaConFoco(w), 5);
        // Leaving the box again without a change asks nothing.
        Escribir(w, 0, U("87654321X"));
        EXPECT_TRUE(Cajas().isEmpty());
        frm.reset();
    }
    {
        F_PERCEPTOR& w = Abrir();
        guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
        Escribir(w, 0, U("87654321X"));
        EXPECT_EQ(Cajas().size(), 1);
        EXPECT_EQ(TextoCaja(w, 1), U(""));
        EXPECT_EQ(CajaConFoco(w), 1);
        frm.reset();
    }
    {
        // The NIF of a minor's representative is formatted but never looked up.
        F_PERCEPTOR& w = Abrir();
        QTest::mouseClick(Casilla(w, 0), Qt::LeftButton);
        Escribir(w, 0, U(" 87654321x"));
        EXPECT_TRUE(Cajas().isEmpty());
        EXPECT_EQ(TextoCaja(w, 0), U("87654321X"));
    }
}

TEST_F(PruebaVentanaPerceptor, ClaveFueraDeLaListaAbreLaLista) {
    F_PERCEPTOR& w = Abrir();
    {
        // Typed: the list at once (cancelled); leaving: the key goes and the list opens again.
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(U("F_LISTA"), Elegir(QString(), &strTitulo));
        ventanas.Agregar(U("F_LISTA"), Elegir(U("B")));
        Escribir(w, 5, U("X"));
        EXPECT_EQ(strTitulo.trimmed(), U("Claves de percepción"));
        EXPECT_EQ(ventanas.vistas.size(), 2);
    }
    EXPECT_EQ(TextoCaja(w, 5), U("B"));
    EXPECT_EQ(Caja(w, 5)->strCodigo(), U("B"));
    // A key of the list opens nothing.
    Escribir(w, 5, U("g"));
    EXPECT_EQ(TextoCaja(w, 5), U("G"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, BotonDeSubclaves) {
    F_PERCEPTOR& w = Abrir();
    // No key yet.
    QTest::mouseClick(Boton(w, "cmdL", 2), Qt::LeftButton);
    QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].endsWith(U("Antes de elegir la subclave debe indicar la clave de percepción.")));
    EXPECT_EQ(CajaConFoco(w), 5);
    // A key without subkeys: nothing opens.
    Escribir(w, 5, U("A"));
    QTest::mouseClick(Boton(w, "cmdL", 2), Qt::LeftButton);
    EXPECT_TRUE(Cajas().isEmpty());
    // Key B: its list; the subkey shows with two digits and stays so after leaving.
    Escribir(w, 5, U("B"));
    {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(U("F_LISTA"), Elegir(U("02"), &strTitulo));
        QTest::mouseClick(Boton(w, "cmdL", 2), Qt::LeftButton);
        EXPECT_EQ(strTitulo.trimmed(), U("Subclaves de la clave B"));
    }
    EXPECT_EQ(TextoCaja(w, 6), U("02"));
    QTest::keyClick(Interior(w, 6), Qt::Key_Tab);
    EXPECT_EQ(TextoCaja(w, 6), U("02"));
    // A subkey typed that its key's list does not hold opens the list.
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_LISTA"), Elegir(U("01")));
        Escribir(w, 6, U("9"));
    }
    EXPECT_EQ(TextoCaja(w, 6), U("01"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, DiscapacidadSoloParaLasClavesConGrado) {
    F_PERCEPTOR& w = Abrir();
    Escribir(w, 5, U("E"));
    Escribir(w, 3, U("7")); // no list for key E
    EXPECT_EQ(TextoCaja(w, 3), U("7"));
    Escribir(w, 3, U(""));
    EXPECT_EQ(TextoCaja(w, 3), U("0")) << "left blank, the degree is 0";
    Escribir(w, 5, U("A"));
    {
        ZJTest::GuionVentanas ventanas;
        QString strTitulo;
        ventanas.Agregar(U("F_LISTA"), Elegir(U("3"), &strTitulo));
        Escribir(w, 3, U("7"));
        EXPECT_EQ(strTitulo.trimmed(), U("Grados de discapacidad"));
    }
    EXPECT_EQ(TextoCaja(w, 3), U("3"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, IntroPasaAlCampoSiguiente) {
    F_PERCEPTOR& w = Abrir();
    QLineEdit* in = Interior(w, 0);
    in->setFocus();
    QTest::keyClicks(in, U("12345678Z"));
    QTest::keyClick(in, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextoCaja(w, 0), U("12345678Z"));
    EXPECT_EQ(CajaConFoco(w), 1);
}

// Enter goes from box to box past the code lists' "..." buttons (Tab still stops on them), so a
// typed province stays as typed through Enter, Enter; a list opened from its button starts on the
// box's value, and Enter there keeps it.
TEST_F(PruebaVentanaPerceptor, IntroSaltaLosBotonesDeListaYLaListaAbreEnElValor) {
    F_PERCEPTOR& w = Abrir(Almacenado("12345678Z", "PEREZ PEREZ JUAN"));
    const std::pair<int, int> casos[] = {{4, 5}, {5, 6}, {6, 7}, {3, 14}};
    for (const auto& [desde, siguiente] : casos) {
        Interior(w, desde)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(Interior(w, desde), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(CajaConFoco(w), siguiente) << desde;
    }
    // Typed, then Enter and Enter: nothing chose another province.
    Tecleo intro;
    intro.teclaSalida = Qt::Key_Return;
    Escribir(w, 4, U("VIZCAYA"), intro);
    EXPECT_EQ(CajaConFoco(w), 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(CajaConFoco(w), 6);
    EXPECT_EQ(TextoCaja(w, 4), U("VIZCAYA"));
    // Tab reaches the button; Enter on it opens the list on VIZCAYA, and Enter there keeps it.
    Interior(w, 4)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(Interior(w, 4), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Boton(w, "cmdL", 0));
    QString strAlAbrirse;
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_LISTA"), [&](QDialog& d) {
            auto* grd = d.findChild<QTableWidget*>(QStringLiteral("grdLista"));
            ASSERT_NE(grd, nullptr);
            ASSERT_NE(grd->item(grd->currentRow(), 1), nullptr);
            strAlAbrirse = grd->item(grd->currentRow(), 1)->text();
            QTest::keyClick(grd, Qt::Key_Return);
        });
        QTest::keyClick(Boton(w, "cmdL", 0), Qt::Key_Return);
    }
    EXPECT_EQ(strAlAbrirse, U("VIZCAYA"));
    EXPECT_EQ(TextoCaja(w, 4), U("VIZCAYA"));
    EXPECT_EQ(Caja(w, 4)->strCodigo(), U("48"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// Enter on a check box is a move to the next field, as on a box: it neither ticks the box nor
// (for the minor's box) swaps the name box and loses the typed name.
TEST_F(PruebaVentanaPerceptor, IntroEnUnaCasillaPasaAlCampoSiguienteSinMarcarla) {
    F_PERCEPTOR& w = Abrir();
    Escribir(w, 1, U("perez perez, juan"));
    const QString strNombre = TextoCaja(w, 1);
    const struct {
        int casilla;
        int siguiente; // the box that takes the focus
    } casos[] = {{0, 4}, {2, 8}, {1, -1}};
    for (const auto& c : casos) {
        QCheckBox* chk = Casilla(w, c.casilla);
        chk->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chk->hasFocus(); })) << c.casilla;
        QTest::keyClick(chk, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(chk->isChecked()) << c.casilla;
        EXPECT_FALSE(chk->hasFocus()) << c.casilla;
        if (c.siguiente >= 0) {
            EXPECT_EQ(CajaConFoco(w), c.siguiente) << c.casilla;
        }
    }
    EXPECT_TRUE(Caja(w, 1)->isVisible()) << "the name box stays";
    EXPECT_EQ(TextoCaja(w, 1), strNombre);
    EXPECT_TRUE(w.booActivo);
    // Space still ticks a box, as on any check box.
    Casilla(w, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Casilla(w, 2), Qt::Key_Space);
    EXPECT_TRUE(Casilla(w, 2)->isChecked());
    EXPECT_TRUE(Cajas().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(PruebaVentanaPerceptor, AceptarGrabaUnNuevoYCierra) {
    F_PERCEPTOR& w = Abrir();
    Rellenar(w);
    EXPECT_EQ(TextoCaja(w, 1), U("PEREZ PEREZ JUAN")) << "the name as it will be saved";
    EXPECT_EQ(TextoCaja(w, 8), U("12.000,50"));
    bool booDescargada = false;
    QObject::connect(&w, &F_PERCEPTOR::Descargada, [&] { booDescargada = true; });
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(w.booAceptar);
    EXPECT_FALSE(w.booActivo);
    EXPECT_TRUE(booDescargada);
    const auto per = w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor();
    EXPECT_EQ(Texto(*per, "PERCEPTOR", "NIF"), U("12345678Z"));
    EXPECT_EQ(Texto(*per, "PERCEPTOR", "COD_REP"), U("0"));
    EXPECT_EQ(Entero(*per, "PERCEPTOR", "COD_PER"), 1);
    EXPECT_EQ(w.DatosGrabados->pItem(U("RETENEDOR"))->colValor(), retenedor) << "the same records";
    EXPECT_EQ(
        bd->Valor(U("SELECT C.NIF_RET || '|' || C.NIF || '|' || C.COD_REP || '|' || C.CLAVE_PER || '|' || "
                    "P.PRO_COD || '|' || C.IMP_PERC_INT || '|' || C.DISCAPACIDAD || '|' || C.MARCAGASTOS "
                    "FROM PERCEPTOR C JOIN PERSONAS P ON P.NIF = C.NIF")),
        U("A48000001|12345678Z|0|A|48|12000.5|0|N"));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'")), U("PEREZ PEREZ JUAN"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaVentanaPerceptor, ElAbridorEsperaHastaElCierre) {
    F_PERCEPTOR& w = Abrir();
    QTimer::singleShot(50, &w, [&] { QTest::mouseClick(Boton(w, "cmd", 1), Qt::LeftButton); });
    w.EsperarCierre();
    EXPECT_FALSE(w.booActivo);
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_EQ(w.parentWidget(), nullptr) << "out of the area";
    EXPECT_TRUE(area->subWindowList().isEmpty() || !area->subWindowList().front()->isVisible());
    EXPECT_EQ(Filas(), 0);
}

TEST_F(PruebaVentanaPerceptor, ExistenteConservaSusCodigos) {
    const auto per = Almacenado("12345678Z", "TUTOR TUTOR PEDRO", "1", "MENOR MENOR LUIS");
    const int32_t lngCodPer = Entero(*per, "PERCEPTOR", "COD_PER");
    F_PERCEPTOR& w = Abrir(per);
    EXPECT_TRUE(Casilla(w, 0)->isChecked());
    Escribir(w, 2, U("menor  menor luis maria"));
    Escribir(w, 9, U("2000"));
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
    const auto grabado = w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor();
    EXPECT_EQ(Entero(*grabado, "PERCEPTOR", "COD_PER"), lngCodPer);
    EXPECT_EQ(Texto(*grabado, "PERCEPTOR", "COD_REP"), U("1"));
    EXPECT_EQ(Filas(), 1);
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE_REP || '|' || RETEN_PRACT FROM PERCEPTOR")),
              U("MENOR MENOR LUIS MARIA|2000"));
}

TEST_F(PruebaVentanaPerceptor, GrabarYLuegoAceptarActualiza) {
    F_PERCEPTOR& w = Abrir();
    Rellenar(w);
    // The certificate button saves first, opens the certificate of the one year and leaves the
    // window open.
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_MK4R"), [](QDialog& d) { d.reject(); });
        QTest::mouseClick(Boton(w, "cmd", 2), Qt::LeftButton);
    }
    ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(w.booActivo);
    EXPECT_FALSE(w.booAlta);
    EXPECT_TRUE(w.booAceptar);
    EXPECT_EQ(Filas(), 1);
    const int32_t lngCodPer =
        Entero(*w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor(), "PERCEPTOR", "COD_PER");
    Escribir(w, 8, U("15000"));
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    EXPECT_FALSE(w.booActivo);
    EXPECT_TRUE(Cajas().isEmpty()) << "no duplicate-key message";
    EXPECT_EQ(Filas(), 1) << "updated, not inserted again";
    EXPECT_EQ(bd->Valor(U("SELECT COD_PER || '|' || IMP_PERC_INT FROM PERCEPTOR")),
              QString::number(lngCodPer) + U("|15000"));
}

TEST_F(PruebaVentanaPerceptor, CertificadoDeUnaDeclaracionAnteriorA2005) {
    Poner(*declaracion, "DEC_Z83", "EJERCICIO", Variante(int32_t(2004)));
    F_PERCEPTOR& w = Abrir();
    Rellenar(w);
    QTest::mouseClick(Boton(w, "cmd", 2), Qt::LeftButton);
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(U("Datos del perceptor: "))) << cajas[0].toStdString();
    EXPECT_TRUE(cajas[0].contains(U("ejercicio 2005")));
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_TRUE(w.booAlta);
    EXPECT_EQ(Filas(), 0);
}

// ---------------------------------------------------------------------------------------------
// The certificate button

// What the certificate window showed when it opened: its year, the recipient's NIF, whether it
// would add a new certificate; it is then cancelled.
struct VistoK4R {
    QString strEjercicio, strNif;
    bool booAlta = false;
};
ZJTest::GuionVentanas::Accion CancelarK4R(VistoK4R& v) {
    return [&v](QDialog& d) {
        auto* k4r = qobject_cast<PAZ83::F_MK4R*>(&d);
        ASSERT_NE(k4r, nullptr);
        v.strEjercicio = TextoCaja(d, 0);
        v.strNif = TextoCaja(d, 1);
        v.booAlta = k4r->booAlta;
        QTest::mouseClick(Boton(d, "cmd", 1), Qt::LeftButton);
    };
}

// A recipient with only the year 2005 opens its certificate at once, after the save.
TEST_F(PruebaVentanaPerceptor, UnSoloEjercicioAbreElCertificadoAlMomento) {
    F_PERCEPTOR& w = Abrir(nullptr, "E");
    Rellenar(w);
    VistoK4R visto;
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_MK4R"), CancelarK4R(visto));
        // By the keyboard: the button has the focus and Space presses it.
        Boton(w, "cmd", 2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Boton(w, "cmd", 2), Qt::Key_Space);
        EXPECT_EQ(ventanas.vistas, QStringList({U("F_MK4R")}));
    }
    EXPECT_EQ(visto.strEjercicio, U("2005"));
    EXPECT_EQ(visto.strNif, U("12345678Z"));
    EXPECT_TRUE(visto.booAlta);
    EXPECT_EQ(Filas(), 1) << "saved before";
    EXPECT_TRUE(w.booActivo);
    EXPECT_FALSE(w.booAlta);
    const QStringList cajas = Cajas();
    EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
}

// A recipient with certificates of several years shows the menu of those years; the year chosen
// opens its certificate. Whether the certificate is new follows the stored rows of that
// withholder, recipient, representation code and year.
TEST_F(PruebaVentanaPerceptor, VariosEjerciciosMuestranElMenu) {
    const auto per = Almacenado("12345678Z", "PEREZ PEREZ JUAN");
    // A second line, of 2004 with contributions: a certificate of its own.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, "
                                  "EJ_DEVENGO, IMP_PERC_INT, GAS_SEG_SOC) "
                                  "VALUES ('A48000001', '12345678Z', '0', 99, 'A', 2004, 300, 40)")));
    struct Caso {
        const char* nombre;
        const char* guardado; // stored certificate: "COD_REP|year", or none
        int32_t ejercicio;    // the year chosen
        bool booAlta;
    };
    const Caso casos[] = {
        {"ninguno guardado", nullptr, 2004, true},
        {"guardado ese ejercicio", "0|2004", 2004, false},
        {"guardado otro ejercicio", "0|2004", 2005, true},
        {"guardado con otro representante", "1|2005", 2005, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bd->booEjecutar(U("DELETE FROM MK4R"));
        if (c.guardado) {
            const QStringList g = U(c.guardado).split(u'|');
            ASSERT_TRUE(
                bd->booEjecutar(U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO) "
                                  "VALUES ('A48000001', '12345678Z', '%1', %2)")
                                    .arg(g[0], g[1])));
        }
        F_PERCEPTOR& w = Abrir(per);
        QTest::mouseClick(Boton(w, "cmd", 2), Qt::LeftButton);
        auto* menu = w.findChild<QMenu*>(U("mnuEjercicios"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QStringList anos;
        QAction* elegido = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible()) {
                anos << a->text();
                if (a->text() == QString::number(c.ejercicio)) elegido = a;
            }
        EXPECT_EQ(anos, QStringList({U("2005"), U("2004")}));
        ASSERT_NE(elegido, nullptr);
        VistoK4R visto;
        {
            ZJTest::GuionVentanas ventanas;
            ventanas.Agregar(U("F_MK4R"), CancelarK4R(visto));
            // Chosen by the keyboard.
            menu->setActiveAction(elegido);
            QTest::keyClick(menu, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ventanas.vistas.isEmpty() && !menu->isVisible(); }));
        }
        EXPECT_EQ(visto.strEjercicio, QString::number(c.ejercicio));
        EXPECT_EQ(visto.booAlta, c.booAlta);
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        frm.reset();
    }
}

// A recipient with lines of 12,000 and 30,000 and a damaged one: its certificate cannot be computed,
// so the certificate window does not open (its zeros would be taken for the recipient's and saved
// over the stored certificate); the user is told why, in the window's language.
TEST_F(PruebaVentanaPerceptor, UnCertificadoQueNoSeCalculaNoSeAbre) {
    const auto per = Almacenado("12345678Z", "PEREZ PEREZ JUAN");
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, "
                                  "IMP_PERC_INT) VALUES ('A48000001', '12345678Z', '0', 98, 'A', 30000), "
                                  "('A48000001', '12345678Z', '0', 'x', 'A', 500)")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, "
                                  "MK4R_RI_1) VALUES ('A48000001', '12345678Z', '0', 2005, 42000)")));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_PERCEPTOR& w = Abrir(per, idioma);
        {
            ZJTest::GuionVentanas ventanas;
            QTest::mouseClick(Boton(w, "cmd", 2), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(ventanas.vistas, QStringList()) << "no certificate window";
        }
        EXPECT_EQ(Cajas(),
                  QStringList{w.windowTitle() + U(": ") +
                              PAZ83::ObtenerMensaje(U("CLS"), 40, U(idioma)).replace(U("%1"), U("2005"))});
        EXPECT_TRUE(w.booActivo);
        EXPECT_EQ(bd->Valor(U("SELECT MK4R_RI_1 FROM MK4R")), U("42000")) << "the saved certificate stays";
        frm.reset();
    }
}

TEST_F(PruebaVentanaPerceptor, ValidacionFallidaEnfocaElCampoYNoGraba) {
    F_PERCEPTOR& w = Abrir();
    Rellenar(w);
    Escribir(w, 1, U(""));
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    const QStringList cajas = Cajas();
    ASSERT_FALSE(cajas.isEmpty());
    EXPECT_TRUE(cajas[0].startsWith(PAZ83::gstrTITULO)) << cajas[0].toStdString();
    EXPECT_EQ(CajaConFoco(w), 1);
    EXPECT_TRUE(w.booActivo);
    EXPECT_TRUE(w.booAlta);
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(Filas(), 0);
}

// The two boxes of marks: ticked from the record (CEUTAMELILLA exactly 1, MARCAGASTOS "S" in any
// case), and saved as 1/0 and "S"/"N".
TEST_F(PruebaVentanaPerceptor, CasillasDeCeutaYMelillaYDeGastos) {
    struct Caso {
        int32_t ceuta;
        const char* gastos;
        bool booCeuta, booGastos;
    };
    for (const Caso& c : {Caso{1, "S", true, true}, Caso{1, "s", true, true}, Caso{0, "N", false, false},
                          Caso{2, "", false, false}, Caso{0, "X", false, false}}) {
        SCOPED_TRACE(std::to_string(c.ceuta) + c.gastos);
        const auto per = Almacenado("12345678Z", "PEREZ PEREZ JUAN");
        Poner(*per, "PERCEPTOR", "CEUTAMELILLA", Variante(c.ceuta));
        Poner(*per, "PERCEPTOR", "MARCAGASTOS", Variante(U(c.gastos)));
        F_PERCEPTOR& w = Abrir(per);
        EXPECT_EQ(Casilla(w, 2)->isChecked(), c.booCeuta);
        EXPECT_EQ(Casilla(w, 1)->isChecked(), c.booGastos);
        frm.reset();
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
    }
    for (const bool booMarcadas : {true, false}) {
        SCOPED_TRACE(booMarcadas);
        F_PERCEPTOR& w = Abrir();
        Rellenar(w);
        // The expenses mark goes with no social-security expenses.
        if (booMarcadas) Escribir(w, 15, U(""));
        Casilla(w, 1)->setChecked(booMarcadas);
        Casilla(w, 2)->setChecked(booMarcadas);
        QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
        ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
        const auto grabado = w.DatosGrabados->pItem(U("PERCEPTOR"))->colValor();
        EXPECT_EQ(Entero(*grabado, "PERCEPTOR", "CEUTAMELILLA"), booMarcadas ? 1 : 0);
        EXPECT_EQ(Texto(*grabado, "PERCEPTOR", "MARCAGASTOS"), U(booMarcadas ? "S" : "N"));
        EXPECT_EQ(bd->Valor(U("SELECT IFNULL(CEUTAMELILLA, 0) || '|' || MARCAGASTOS FROM PERCEPTOR")),
                  U(booMarcadas ? "1|S" : "0|N"));
        frm.reset();
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
    }
}

// A fault of the expenses mark (key A without expenses and no mark; the mark with expenses) puts
// the focus on its box, when the box can take it; nothing is saved.
TEST_F(PruebaVentanaPerceptor, UnErrorDeLaMarcaDeGastosEnfocaSuCasilla) {
    struct Caso {
        const char* gastos;
        bool booMarca;
        bool booHabilitada;
    };
    for (const Caso& c : {Caso{"", false, true}, Caso{"700", true, true}, Caso{"", false, false}}) {
        SCOPED_TRACE(std::string(c.gastos) + (c.booMarca ? " marked" : "") +
                     (c.booHabilitada ? "" : " disabled"));
        F_PERCEPTOR& w = Abrir();
        Rellenar(w);
        Escribir(w, 15, U(c.gastos));
        Casilla(w, 1)->setChecked(c.booMarca);
        Casilla(w, 1)->setEnabled(c.booHabilitada);
        QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Cajas().isEmpty()) << "the fault is shown";
        EXPECT_FALSE(w.DatosGrabados);
        EXPECT_EQ(Filas(), 0);
        EXPECT_TRUE(w.booActivo);
        if (c.booHabilitada) {
            EXPECT_EQ(QApplication::focusWidget(), Casilla(w, 1));
        } else {
            EXPECT_NE(QApplication::focusWidget(), Casilla(w, 1));
        }
        frm.reset();
    }
}

TEST_F(PruebaVentanaPerceptor, ApostrofosNoRompenNada) {
    // A person whose NIF and name hold quotes (a damaged or imported row).
    bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES "
                      "('1''2345678', 'O''BRIEN X', '48', 'VIZCAYA')"));
    const QStringList antes = Contenido(*bd);
    F_PERCEPTOR& w = Abrir();
    // The box lets no quote in from the keyboard ...
    Escribir(w, 0, U("1'2345678"));
    EXPECT_EQ(TextoCaja(w, 0), U("12345678"));
    Cajas();
    // ... but one written into it is looked up as a value, not as SQL.
    guion->EncolarRespuesta(RespuestaDialogo::Aceptar);
    Interior(w, 0)->setFocus();
    QCoreApplication::processEvents();
    Caja(w, 0)->setText(U("1'2345678"));
    QTest::keyClick(Interior(w, 0), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
    EXPECT_TRUE(cajas[0].contains(U("Ya existe una persona"))) << cajas[0].toStdString();
    EXPECT_EQ(TextoCaja(w, 1), U("O'BRIEN X"));
    // Saving it is refused by the checks, and the database is as it was.
    Escribir(w, 5, U("A"));
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    cajas = Cajas();
    ASSERT_FALSE(cajas.isEmpty());
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(Contenido(*bd), antes);
    // A name with quotes (the box lets none in from the keyboard; one taken over from a stored
    // person keeps them) is saved as it stands, under a good NIF.
    Escribir(w, 0, U("12345678Z"));
    Cajas();
    Rellenar(w);
    Escribir(w, 1, U("o'donnell"));
    EXPECT_EQ(TextoCaja(w, 1), U("ODONNELL"));
    Interior(w, 1)->setFocus();
    QCoreApplication::processEvents();
    Caja(w, 1)->setText(U("o'donnell  o'neill, ana"));
    QTest::keyClick(Interior(w, 1), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(w.DatosGrabados) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'")),
              U("O'DONNELL O'NEILL ANA"));
}

// ---------------------------------------------------------------------------------------------
// Appearance in both languages.

TEST_F(PruebaVentanaPerceptor, Capturas) {
    for (const char* idioma : {"C", "E"}) {
        F_PERCEPTOR& w =
            Abrir(Almacenado(idioma[0] == 'C' ? "12345678Z" : "87654321X", "PEREZ PEREZ JUAN"), idioma);
        QCoreApplication::processEvents();
        // Every caption fits: the frame is inside the window, no label is cut.
        QWidget* marco = ZJTest::Control<QWidget>(&w, U("fra"), 0);
        ASSERT_NE(marco, nullptr);
        EXPECT_TRUE(w.rect().contains(marco->geometry())) << idioma;
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (!l->isVisible() || l->wordWrap() || l->text().isEmpty()) continue;
            EXPECT_GE(l->width(), l->sizeHint().width()) << idioma << " " << l->text().toStdString();
        }
        Guardar(*area, QStringLiteral("F_PERCEPTOR_") + QLatin1String(idioma));
        frm.reset();
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
    }
}

} // namespace

// A new recipient typed as the clerk does, one field after the other with Enter, in either
// language: after a key with subkeys the focus waits in "Subclave" with no list open, and the
// two digits of a subkey typed one by one go into the box (the first alone is no subkey yet), Enter
// moving on from it; a subkey left half typed opens its list then, whose choice the box takes, and
// keeps the focus.
TEST_F(PruebaVentanaPerceptor, SubclaveDeDosCifrasTecleadaSinQueSeAbraLaLista) {
    for (const char* idioma : {"C", "E"}) {
        for (const char* clave : {"B", "F", "G", "H", "I", "L"}) {
            SCOPED_TRACE(std::string(idioma) + " " + clave);
            F_PERCEPTOR& w = Abrir(nullptr, idioma);
            Tecleo tecleo;
            tecleo.booCaracteres = true;
            tecleo.teclaSalida = Qt::Key_Return;
            auto Teclear = [](QLineEdit* caja, const QString& s) {
                TeclearCaracteres(caja, s);
                QTest::keyClick(caja, Qt::Key_Return);
                QTest::qWait(20);
            };
            {
                ZJTest::GuionVentanas ninguna; // any window that opens fails the test
                Escribir(w, 0, U("55555555K"), tecleo);
                Escribir(w, 1, U("RUIZ GIL ANA"), tecleo);
                Escribir(w, 4, U("BIZKAIA"), tecleo);
                QLineEdit* caja = Interior(w, 5);
                caja->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                Teclear(caja, U(clave));
                EXPECT_EQ(CajaConFoco(w), 6) << "Enter leads to the subkey";
                EXPECT_EQ(TextoCaja(w, 6), U(""));
                Teclear(Interior(w, 6), U("01"));
                EXPECT_EQ(TextoCaja(w, 6), U("01"));
                EXPECT_NE(CajaConFoco(w), 6) << "Enter moves on from the subkey";
                EXPECT_TRUE(ninguna.vistas.isEmpty()) << ninguna.vistas.join(u' ').toStdString();
            }
            {
                ZJTest::GuionVentanas ventanas;
                QString strTitulo;
                ventanas.Agregar(U("F_LISTA"), Elegir(U("02"), &strTitulo));
                QLineEdit* subclave = Interior(w, 6);
                subclave->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                subclave->selectAll();
                Teclear(subclave, U("0"));
                EXPECT_EQ(ventanas.vistas, QStringList{U("F_LISTA")}) << "left half typed, its list";
                EXPECT_TRUE(strTitulo.contains(U(clave))) << strTitulo.toStdString();
            }
            EXPECT_EQ(TextoCaja(w, 6), U("02"));
            EXPECT_EQ(CajaConFoco(w), 6) << "the choice keeps the focus in the subkey";
            EXPECT_TRUE(Cajas().isEmpty());
            frm.reset();
        }
    }
}
