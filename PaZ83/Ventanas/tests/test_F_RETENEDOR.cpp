// The withholder window on a real working database and the system's definitions database: a new
// and an existing withholder, the NIF box and its questions, the person taken over, the postal
// code, province and contact rules, the code-list buttons, Accept refused and Accept saved, the
// change that keeps what no box shows, Enter as the next field, and the window as a child window.
#include "ApoyoRegistros.h"
#include "F_RETENEDOR.h"
#include "GuionVentanas.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsRetenedor.h"
#include "ctlTextBox.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <iterator>
#include <memory>

using namespace ApoyoRegistros;
using ApoyoRegistros::Ventanas::Guardar;
using PAZ83::ctlTextBox;
using PAZ83::F_RETENEDOR;
using Plataforma::RespuestaDialogo;
using ZJTest::Control;

namespace {

const char* const szNIF = "12345678Z";
const char* const szOTRO_NIF = "11111111H";

class PruebaRetenedorVentana : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
        // The submitter, whose contact a withholder may share.
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'ARRIETA ZUBIA MIREN')")));
        ASSERT_TRUE(
            bd->booEjecutar(U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, "
                              "TIPO_CONTACTO) VALUES ('PRESENTADOR', '33333333P', 'ANE GARCIA', "
                              "'944000001', 'O')")));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        frm.reset();
        PAZ83::goGestorPantallas.reset();
        PruebaRegistros::TearDown();
    }

    // A complete withholder record, of a company with a representative.
    static Coleccion Completo(const char* nif, const char* nombre) {
        Coleccion r = RetenedorCompleto(nif, nombre);
        Poner(r, "RETENEDOR", "MUNICIPIO_COD", Variante(int32_t{1}));
        Poner(r, "RETENEDOR", "TIPO", Variante(U("C")));
        Poner(r, "RETENEDOR", "TITULOREPRESENTK4R", Variante(U("APODERADO")));
        return r;
    }
    // Stored, then loaded as the withholder list hands it over.
    Coleccion Grabado(const char* nif, const char* nombre) {
        Coleccion set = Conjunto({{"RETENEDOR", Compartido(Completo(nif, nombre))}});
        EXPECT_TRUE(PAZ83::clsRetenedor().booMEM_BAS(set, true, U("C")));
        Coleccion r;
        EXPECT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(r, U(nif)));
        return r;
    }

    // Opens the window (as a window of its own), active, its first activation handled.
    void Abrir(const Coleccion* retenedor = nullptr, const char* idioma = "C") {
        frm = std::make_unique<F_RETENEDOR>();
        frm->strIdioma = U(idioma);
        if (retenedor)
            frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(*retenedor)), U("RETENEDOR"));
        frm->MostrarEnArea(nullptr);
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        QCoreApplication::processEvents();
        ASSERT_TRUE(frm->booActivo);
    }

    ctlTextBox* Caja(int i) const { return Ventanas::Caja(*frm, i, U("Txt")); }
    QLineEdit* Interior(int i) const { return Ventanas::Interior(*frm, i, U("Txt")); }
    QString Texto(int i) const { return Caja(i)->Text(); }
    QRadioButton* Opcion(const char* nombre, int i) const {
        return Control<QRadioButton>(frm.get(), U(nombre), i);
    }
    QPushButton* Boton(const char* nombre, int i) const {
        return Control<QPushButton>(frm.get(), U(nombre), i);
    }
    // The box that has the window's focus, or -1.
    int Foco() const {
        for (int i = 0; i < 18; ++i)
            if (Caja(i) && frm->focusWidget() == Interior(i)) return i;
        return -1;
    }

    // Types into the box as the user does (focus, whole text replaced) and leaves it with Enter.
    void Teclear(int i, const QString& s) {
        Ventanas::Escribir(*frm, i, s, {U("Txt"), false, Qt::Key_Return});
    }
    void Pulsar(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The boxes of a complete new withholder, typed.
    void TeclearCompleto(const char* nif) {
        Teclear(0, U(nif));
        Teclear(1, U("perez perez, juan"));
        Teclear(2, U("cl"));
        Teclear(3, U("mayor"));
        Teclear(4, U("12"));
        Teclear(9, U("vizc"));
        Teclear(7, U("bilbao"));
        Teclear(10, U("48001"));
    }
    QString Guardado(const Coleccion& r, const char* campo) const {
        return PruebaRegistros::Texto(r, "RETENEDOR", campo);
    }
    std::shared_ptr<Coleccion> RegistroGrabado() const {
        if (!frm->DatosGrabados) return nullptr;
        const Variante* v = frm->DatosGrabados->pItem(U("RETENEDOR"));
        return v ? v->colValor() : nullptr;
    }

    std::unique_ptr<F_RETENEDOR> frm;
};

TEST_F(PruebaRetenedorVentana, NuevoEmpiezaEnElNifYSeGrabaComoNuevo) {
    Abrir();
    EXPECT_TRUE(Caja(0)->isEnabled());
    EXPECT_EQ(Foco(), 0);
    // The screen definition has captioned the window and its boxes.
    EXPECT_EQ(frm->windowTitle(), U("Datos del retenedor"));
    EXPECT_EQ(Control<QLabel>(frm.get(), U("Lbl"), 10)->text(), U("Código postal"));
    EXPECT_EQ(Boton("Cmd", 0)->text(), U("&Aceptar"));
    // Datos completed at Load: a new record at its defaults and the submitter.
    ASSERT_TRUE(frm->Datos.booExiste(U("RETENEDOR")));
    ASSERT_TRUE(frm->Datos.booExiste(U("PRESENTADOR")));
    EXPECT_TRUE(Opcion("optDeclaracion", 0)->isChecked());
    EXPECT_TRUE(Opcion("optPersona", 0)->isChecked());
    // The default contact is the submitter's.
    EXPECT_EQ(Texto(11), U("ANE GARCIA"));
    EXPECT_EQ(Texto(12), U("944000001"));

    TeclearCompleto(szNIF);
    EXPECT_EQ(Texto(1), U("PEREZ PEREZ JUAN"));
    EXPECT_EQ(Texto(9), U("VIZCAYA"));
    Pulsar(Boton("Cmd", 0));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_FALSE(frm->booActivo);
    EXPECT_TRUE(frm->booAceptar);
    const auto rec = RegistroGrabado();
    ASSERT_TRUE(rec);
    EXPECT_EQ(Guardado(*rec, "NIF"), U(szNIF));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE || '/' || PRO_COD || '/' || MUN_COD || '/' || CP FROM PERSONAS "
                          "WHERE NIF='12345678Z'")),
              U("PEREZ PEREZ JUAN/48/1/48001"));
    EXPECT_EQ(
        bd->Valor(
            U("SELECT TIPO || TIPO_CONTACTO || '/' || NOM_CONTACTO || '/' || TEL_CONTACTO FROM RETENEDOR")),
        U("NP/ANE GARCIA/944000001"));
}

TEST_F(PruebaRetenedorVentana, ExistenteEmpiezaEnElNombreConElNifBloqueado) {
    const Coleccion r = Grabado(szNIF, "PEREZ PEREZ JUAN");
    Abrir(&r);
    EXPECT_FALSE(Caja(0)->isEnabled());
    EXPECT_FALSE(Caja(0)->booTabStop());
    EXPECT_EQ(Caja(0)->lngBackColor(), ZJ05_GESPAN::clsGestorPantallas::lngCOLOR_DESHABILITADO);
    EXPECT_EQ(Texto(0), U(szNIF));
    EXPECT_EQ(Foco(), 1);
    EXPECT_TRUE(Opcion("optDeclaracion", 1)->isChecked());
    EXPECT_TRUE(Opcion("optPersona", 2)->isChecked());
    EXPECT_EQ(Texto(11), U("GARCIA LOPEZ ANA"));

    Teclear(1, U("perez gomez juan"));
    Pulsar(Opcion("optDeclaracion", 2));
    Pulsar(Boton("Cmd", 0));
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_TRUE(frm->booAceptar);
    // Saved as existing: one row, changed.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("1"));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF='12345678Z'")), U("PEREZ GOMEZ JUAN"));
    EXPECT_EQ(bd->Valor(U("SELECT TIPO FROM RETENEDOR")), U("S"));
}

// A change starts from the record handed in: what no box shows stays as stored, on the record
// and in the database (the submission stamp and the year of the row included).
TEST_F(PruebaRetenedorVentana, UnCambioConservaLoQueNingunaCajaMuestra) {
    const Coleccion r = Grabado(szNIF, "PEREZ PEREZ JUAN");
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA='15-01-2006', HORA='10:20:30', DESTINO='I', "
                                  "EJERCICIO=2005, ACCESO='S'")));
    // Take the title of the representation off the screen: a property that no box shows.
    const auto interfaz = PAZ83::goGestorPantallas->Interfaz(U("F_RETENEDOR"));
    ASSERT_TRUE(interfaz);
    ASSERT_TRUE(interfaz->Controles.booQuitar(
        ZJ05_GESPAN::strClaveCampoInterfaz(U("RETENEDOR"), U("TITULOREPRESENTK4R"))));
    Abrir(&r);
    Teclear(1, U("perez gomez juan"));
    Pulsar(Boton("Cmd", 0));
    ASSERT_TRUE(frm->booAceptar) << Cajas().join(u'\n').toStdString();
    const auto rec = RegistroGrabado();
    ASSERT_TRUE(rec);
    EXPECT_EQ(Guardado(*rec, "TITULOREPRESENTK4R"), U("APODERADO"));
    EXPECT_EQ(
        bd->Valor(U("SELECT TITULOREPRESENTK4R || '/' || FECHA || '/' || HORA || '/' || DESTINO || '/' || "
                    "EJERCICIO || '/' || ACCESO FROM RETENEDOR")),
        U("APODERADO/15-01-2006/10:20:30/I/2005/S"));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF='12345678Z'")), U("PEREZ GOMEZ JUAN"));
}

TEST_F(PruebaRetenedorVentana, NifDeOtroRetenedorAvisaYVaciaLaCaja) {
    Grabado(szNIF, "PEREZ PEREZ JUAN");
    Abrir();
    // In lower case and short of its zeros it is still the same NIF once normalised.
    Teclear(0, U("12345678z"));
    EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: Ya existe un retenedor con este NIF.")});
    EXPECT_EQ(Texto(0), QString());
    EXPECT_EQ(Foco(), 0);
    // Nothing was taken from the person of that NIF.
    EXPECT_EQ(Texto(1), QString());

    // The NIF is normalised and zero-filled when the box is left.
    Teclear(0, U("1r"));
    EXPECT_EQ(Texto(0), U("00000001R"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, PersonaGrabadaSeOfreceYSoloTraeSusDatosPersonales) {
    ASSERT_TRUE(bd->booEjecutar(
        U("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, "
          "MUNICIPIO, MUN_COD, CP) VALUES ('11111111H', 'LOPEZ LOPEZ ANA', 'AV', 'SABINO', 5, "
          "'VIZCAYA', '48', 'GETXO', 44, '48930')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', '  ')")));
    Abrir();
    // What belongs to the withholder, typed before the NIF.
    Pulsar(Opcion("optPersona", 2));
    Teclear(11, U("ruiz ruiz mikel"));
    Teclear(12, U("944111222"));
    Teclear(13, U("00000001R"));
    Teclear(14, U("ortiz ortiz jon"));
    Teclear(15, U("apoderado"));
    Pulsar(Opcion("optDeclaracion", 1));

    // A person with a blank name is not offered.
    Teclear(0, U("22222222J"));
    EXPECT_TRUE(Cajas().isEmpty());

    // Refused: nothing is copied.
    guion->EncolarRespuesta(RespuestaDialogo::No);
    Teclear(0, U(szOTRO_NIF));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(guion->cajas[0].strTitulo, frm->windowTitle());
    EXPECT_EQ(guion->cajas[0].strTexto,
              U("Ya existe una persona grabada con este NIF. ¿Desea recuperar sus datos?"));
    Cajas();
    EXPECT_EQ(Texto(1), QString());

    // Accepted: the personal data come over, the withholder's own stay as typed.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    Teclear(0, U("11111111h"));
    ASSERT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Texto(0), U(szOTRO_NIF));
    EXPECT_EQ(Foco(), 0);
    EXPECT_EQ(Texto(1), U("LOPEZ LOPEZ ANA"));
    EXPECT_EQ(Texto(2), U("AV"));
    EXPECT_EQ(Texto(3), U("SABINO"));
    EXPECT_EQ(Texto(4), U("5"));
    EXPECT_EQ(Texto(9), U("VIZCAYA"));
    EXPECT_EQ(Texto(7), U("GETXO"));
    EXPECT_EQ(Texto(10), U("48930"));
    EXPECT_EQ(Texto(11), U("RUIZ RUIZ MIKEL"));
    EXPECT_EQ(Texto(12), U("944111222"));
    EXPECT_EQ(Texto(13), U("00000001R"));
    EXPECT_EQ(Texto(14), U("ORTIZ ORTIZ JON"));
    EXPECT_EQ(Texto(15), U("APODERADO"));
    EXPECT_TRUE(Opcion("optPersona", 2)->isChecked());
    EXPECT_TRUE(Opcion("optDeclaracion", 1)->isChecked());

    // Saved as new over the person already recorded.
    Pulsar(Boton("Cmd", 0));
    ASSERT_TRUE(frm->booAceptar) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(
        bd->Valor(
            U("SELECT NIF || '/' || TIPO || TIPO_CONTACTO || '/' || NOM_CONTACTO || '/' || NIFREPRESENTK4R "
              "FROM RETENEDOR")),
        U("11111111H/CO/RUIZ RUIZ MIKEL/00000001R"));
}

TEST_F(PruebaRetenedorVentana, CodigoPostalSeCompletaYDaElMunicipio) {
    struct Caso {
        const char* szTecleado;
        const char* szCP;
        int32_t lngMunicipio;
    };
    const Caso casos[] = {{"8", "08000", 0},      {"48", "48000", 0},     {"480", "48000", 0},
                          {"4801", "04801", 801}, {"48015", "48015", 15}, {" 48 ", "48000", 0}};
    const Coleccion r = Grabado(szNIF, "PEREZ PEREZ JUAN");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTecleado);
        Abrir(&r);
        Teclear(10, U(c.szTecleado));
        EXPECT_EQ(Texto(10), U(c.szCP));
        Pulsar(Boton("Cmd", 0));
        ASSERT_TRUE(frm->booAceptar) << Cajas().join(u'\n').toStdString();
        const auto rec = RegistroGrabado();
        ASSERT_TRUE(rec);
        EXPECT_EQ(Guardado(*rec, "CP"), U(c.szCP));
        EXPECT_EQ(Entero(*rec, "RETENEDOR", "MUNICIPIO_COD"), c.lngMunicipio);
        EXPECT_EQ(bd->Valor(U("SELECT CP || '/' || IFNULL(MUN_COD, 0) FROM PERSONAS WHERE NIF='12345678Z'")),
                  U(c.szCP) + u'/' + QString::number(c.lngMunicipio));
    }
}

TEST_F(PruebaRetenedorVentana, CodigoPostalCeroSeVaciaYVacioDejaElMunicipioPorDefecto) {
    Abrir();
    for (const char* s : {"0", "000", "00000"}) {
        Teclear(10, U(s));
        EXPECT_EQ(Texto(10), QString()) << s;
    }
    // A withholder without an address: empty postal code, the default municipality code.
    Teclear(0, U(szNIF));
    Teclear(1, U("perez perez juan"));
    Pulsar(Boton("Cmd", 0));
    ASSERT_TRUE(frm->booAceptar) << Cajas().join(u'\n').toStdString();
    const auto rec = RegistroGrabado();
    ASSERT_TRUE(rec);
    EXPECT_EQ(Guardado(*rec, "CP"), QString());
    EXPECT_EQ(Entero(*rec, "RETENEDOR", "MUNICIPIO_COD"), 0);
    EXPECT_EQ(Guardado(*rec, "PROVINCIA_COD"), QString());
}

TEST_F(PruebaRetenedorVentana, ProvinciaSeBuscaPorElPrincipioDeSuNombre) {
    struct Caso {
        const char* szIdioma;
        const char* szTecleado;
        const char* szMostrado;
    };
    const Caso casos[] = {{"C", "vizc", "VIZCAYA"},
                          {"C", "  a cor", "A CORUÑA"},
                          {"C", " salvena ", ""},
                          {"C", "zzz", ""},
                          {"E", "bizk", "BIZKAIA"},
                          {"E", "vizc", "BIZKAIA"}, // the other language's name, same province
                          {"C", "gipuz", "GUIPUZCOA"},
                          {"C", "", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szTecleado);
        Abrir(nullptr, c.szIdioma);
        Teclear(9, U(c.szTecleado));
        EXPECT_EQ(Texto(9), U(c.szMostrado));
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, PersonaDeContactoSegunLaOpcion) {
    Abrir();
    Teclear(0, U(szNIF));
    Teclear(1, U("perez perez, juan"));
    // Another person: both boxes empty, and they stay so.
    Pulsar(Opcion("optPersona", 2));
    EXPECT_EQ(Texto(11), QString());
    EXPECT_EQ(Texto(12), QString());
    // The withholder itself: its name as a natural person's, no telephone.
    Teclear(12, U("944999999"));
    Pulsar(Opcion("optPersona", 1));
    EXPECT_EQ(Texto(11), U("PEREZ PEREZ JUAN"));
    EXPECT_EQ(Texto(12), QString());
    // The submitter's contact: name and telephone.
    Pulsar(Opcion("optPersona", 0));
    EXPECT_EQ(Texto(11), U("ANE GARCIA"));
    EXPECT_EQ(Texto(12), U("944000001"));
    // Typing over a derived contact and leaving puts the derived one back.
    Teclear(11, U("otro nombre"));
    EXPECT_EQ(Texto(11), U("ANE GARCIA"));
    Pulsar(Opcion("optPersona", 2));
    Teclear(11, U("ruiz, ruiz. mikel"));
    EXPECT_EQ(Texto(11), U("RUIZ RUIZ MIKEL"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, ElRepresentanteSoloSeFormateaConSuNif) {
    Abrir();
    // An entity's name keeps its punctuation; without a NIF it is kept as typed.
    Teclear(14, U("gestoria, s.a."));
    EXPECT_EQ(Texto(14), U("GESTORIA, S.A."));
    Teclear(13, U("1r"));
    EXPECT_EQ(Texto(13), U("00000001R"));
    Teclear(14, U("ortiz, ortiz. jon"));
    EXPECT_EQ(Texto(14), U("ORTIZ ORTIZ JON"));
}

TEST_F(PruebaRetenedorVentana, AceptarRechazadoDejaLaVentanaEnElPrimerCampoConError) {
    struct Caso {
        const char* szCaso;
        int intCampo;
    };
    for (const Caso c : {Caso{"sin nombre", 1}, Caso{"codigo postal sin provincia", 10}}) {
        SCOPED_TRACE(c.szCaso);
        Abrir();
        if (c.intCampo == 1) {
            Teclear(0, U(szNIF));
        } else {
            TeclearCompleto(szNIF);
            Teclear(10, U("99001"));
        }
        Pulsar(Boton("Cmd", 0));
        const QStringList cajas = Cajas();
        ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
        EXPECT_TRUE(cajas[0].startsWith(U("Darizido Tavru Pernosta: "))) << cajas[0].toStdString();
        EXPECT_TRUE(frm->booActivo);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_FALSE(frm->booAceptar);
        EXPECT_FALSE(frm->DatosGrabados);
        EXPECT_EQ(Foco(), c.intCampo);
        // Everything typed is still there.
        EXPECT_EQ(Texto(0), U(szNIF));
        EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("0"));
    }
}

TEST_F(PruebaRetenedorVentana, CancelarNoGrabaNada) {
    Abrir();
    TeclearCompleto(szNIF);
    QSignalSpy descargada(frm.get(), &F_RETENEDOR::Descargada);
    Pulsar(Boton("Cmd", 1));
    EXPECT_EQ(descargada.count(), 1);
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(frm->booAceptar);
    EXPECT_FALSE(frm->DatosGrabados);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR")), U("0"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, UnGuardadoFallidoDejaDatosGrabadosVacio) {
    Abrir();
    TeclearCompleto(szNIF);
    // Another user records the same withholder meanwhile.
    Grabado(szNIF, "PEREZ PEREZ JUAN");
    Pulsar(Boton("Cmd", 0));
    EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: Ya existe un retenedor con este NIF.")});
    EXPECT_TRUE(frm->booActivo);
    EXPECT_FALSE(frm->booAceptar);
    EXPECT_FALSE(frm->DatosGrabados);
}

TEST_F(PruebaRetenedorVentana, EnterPasaAlCampoSiguiente) {
    Abrir();
    const int orden[] = {0, 1, 2, 3, 4, 16, 17, 5, 6, 9, 7};
    Interior(0)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (size_t i = 0; i + 1 < std::size(orden); ++i) {
        ASSERT_EQ(Foco(), orden[i]);
        QTest::keyClick(Interior(orden[i]), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Foco(), orden[i + 1]) << "after " << orden[i];
    }
    // After the postal code, the type of declaration; the Enter never reaches a box as text.
    Interior(10)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Interior(10), Qt::Key_Enter);
    EXPECT_EQ(frm->focusWidget(), Opcion("optDeclaracion", 0));
    Interior(13)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Interior(13), Qt::Key_Return);
    EXPECT_EQ(Foco(), 14);
    EXPECT_TRUE(Cajas().isEmpty());
    // On a button Enter presses it.
    Boton("Cmd", 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Boton("Cmd", 1), Qt::Key_Return);
    EXPECT_FALSE(frm->booActivo);
}

// The province is shown in the window's language from the moment the window opens, whichever
// language it was saved in; Tab stops on the list buttons that Enter passes over.
TEST_F(PruebaRetenedorVentana, ProvinciaEnElIdiomaDeLaVentanaDesdeQueSeAbre) {
    struct Caso {
        const char* szGuardada;
        const char* szIdioma;
        const char* szVista;
    };
    const Caso casos[] = {{"VIZCAYA", "E", "BIZKAIA"}, {"VIZCAYA", "C", "VIZCAYA"},
                          {"BIZKAIA", "C", "VIZCAYA"}, {"BIZKAIA", "E", "BIZKAIA"}};
    Grabado(szNIF, "PEREZ PEREZ JUAN");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szGuardada) + " " + c.szIdioma);
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERSONAS SET PRO_DES = '%1', PRO_COD = '48' WHERE NIF = '%2'")
                                        .arg(U(c.szGuardada), U(szNIF))));
        Coleccion r;
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(r, U(szNIF)));
        Abrir(&r, c.szIdioma);
        EXPECT_EQ(Texto(9), U(c.szVista));
        frm.reset();
    }
    Abrir();
    Interior(2)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(Interior(2), Qt::Key_Tab);
    EXPECT_EQ(frm->focusWidget(), Boton("cmdL", 0));
    QTest::keyClick(Boton("cmdL", 0), Qt::Key_Tab);
    EXPECT_EQ(Foco(), 3);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, BotonesDeListaEscribenLaEleccion) {
    ZJTest::GuionVentanas ventanas;
    auto Elegir = [](const char* szCodigo) {
        return [szCodigo](QDialog& d) {
            auto* grid = d.findChild<QTableWidget*>(U("grdLista"));
            ASSERT_NE(grid, nullptr);
            const auto items = grid->findItems(U(szCodigo), Qt::MatchExactly);
            ASSERT_FALSE(items.isEmpty()) << szCodigo;
            grid->setCurrentCell(items.first()->row(), 0);
            QTest::mouseClick(Control<QPushButton>(&d, U("cmd"), 0), Qt::LeftButton);
        };
    };
    QString strTituloSiglas, strTituloProvincias;
    ventanas.Agregar(U("F_LISTA"), [&](QDialog& d) {
        strTituloSiglas = d.windowTitle();
        Elegir("AV")(d);
    });
    ventanas.Agregar(U("F_LISTA"), [&](QDialog& d) {
        strTituloProvincias = d.windowTitle();
        Elegir("48")(d);
    });
    ventanas.Agregar(U("F_LISTA"), [](QDialog& d) {
        QTest::mouseClick(Control<QPushButton>(&d, U("cmd"), 1), Qt::LeftButton);
    });
    Abrir();
    Pulsar(Boton("cmdL", 0));
    EXPECT_EQ(Texto(2), U("AV"));
    EXPECT_EQ(Caja(2)->strCodigo(), U("AV"));
    EXPECT_EQ(Foco(), 2);
    EXPECT_EQ(strTituloSiglas.trimmed(), U("Siglas de la vía pública"));
    Pulsar(Boton("cmdL", 1));
    EXPECT_EQ(Texto(9), U("VIZCAYA"));
    EXPECT_EQ(Caja(9)->strCodigo(), U("48"));
    EXPECT_EQ(Foco(), 9);
    EXPECT_EQ(strTituloProvincias.trimmed(), U("Provincias"));
    // Cancelled: nothing changes.
    Pulsar(Boton("cmdL", 0));
    EXPECT_EQ(Texto(2), U("AV"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// A click on a list button takes the focus from the box being left: its leave-field check runs
// (the province completed) and it is painted as left; after a cancelled list the keyboard goes
// on from the list's own box.
TEST_F(PruebaRetenedorVentana, ClicEnUnBotonDeListaTerminaLaCajaQueSeDeja) {
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar(U("F_LISTA"), [](QDialog& d) {
        QTest::mouseClick(Control<QPushButton>(&d, U("cmd"), 1), Qt::LeftButton);
    });
    Abrir();
    QLineEdit* in = Interior(9);
    in->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(in, U("vizc"));
    ASSERT_EQ(Caja(9)->lngBackColor(), 0xFF0000) << "painted as focused";
    Pulsar(Boton("cmdL", 0));
    EXPECT_EQ(ventanas.vistas, QStringList{U("F_LISTA")});
    EXPECT_EQ(Texto(9), U("VIZCAYA"));
    EXPECT_EQ(Caja(9)->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(Foco(), 2) << "the siglas box, whose list was cancelled";
    EXPECT_EQ(Caja(2)->lngBackColor(), 0xFF0000);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaRetenedorVentana, EnElAreaDeLaVentanaPrincipal) {
    QMainWindow principal;
    principal.menuBar()->addMenu(U("&Declarante"));
    principal.menuBar()->addMenu(U("&Ayuda"));
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(1100, 800);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    // A failure before the window closes must not leave it owned by the main window too.
    const auto soltar = qScopeGuard([this] {
        if (frm && frm->parentWidget()) frm->setParent(nullptr);
    });

    frm = std::make_unique<F_RETENEDOR>();
    frm->strIdioma = U("E");
    frm->MostrarEnArea(area);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frm->booActivo);
    auto* sub = qobject_cast<QMdiSubWindow*>(frm->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(frm->windowTitle(), U("Atxikitzailearen datuak"));
    // Its empty menu stands in for the main window's.
    int intVisibles = 0;
    for (QAction* a : principal.menuBar()->actions())
        if (a->isVisible() && !a->text().isEmpty()) ++intVisibles;
    EXPECT_EQ(intVisibles, 0);
    // Only Accept and Cancel close it.
    sub->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frm->booActivo);
    Guardar(principal, U("F_RETENEDOR_mdi_eus"));

    // The opener's wait ends when the window is gone; the child window frame goes with it.
    QTimer::singleShot(0, frm.get(), [this] { QTest::mouseClick(Boton("Cmd", 1), Qt::LeftButton); });
    frm->EsperarCierre();
    EXPECT_FALSE(frm->booActivo);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(frm->parentWidget(), nullptr);
    intVisibles = 0;
    for (QAction* a : principal.menuBar()->actions())
        if (a->isVisible()) ++intVisibles;
    EXPECT_EQ(intVisibles, 2);
}

TEST_F(PruebaRetenedorVentana, Capturas) {
    const Coleccion r = Grabado(szNIF, "PEREZ PEREZ JUAN");
    for (const char* idioma : {"C", "E"}) {
        Abrir(&r, idioma);
        frm->resize(900, 720);
        QCoreApplication::processEvents();
        // Every caption fits its control.
        for (QLabel* l : frm->findChildren<QLabel*>(U("Lbl")))
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        for (QRadioButton* o : frm->findChildren<QRadioButton*>())
            EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
        Guardar(*frm, U("F_RETENEDOR_") + U(idioma));
        Pulsar(Boton("Cmd", 1));
    }
    Abrir(nullptr, "C");
    frm->resize(900, 720);
    QCoreApplication::processEvents();
    Guardar(*frm, U("F_RETENEDOR_nuevo_C"));
}

} // namespace
