// The submitter window on the system's definitions database and a real working database, opened
// as the shell opens it (modal, under the network lock) or shown modeless where a test drives it
// box by box. Captures of the window are written when ZJ_CAPTURAS names a folder.
#include "ApoyoRegistros.h"
#include "F_PRESENTADOR.h"
#include "GuionVentanas.h"
#include "TestSupport.h"

#include "Carpetas.h"
#include "Mdi.h"
#include "clsPresentador.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace ApoyoRegistros;
using namespace ApoyoRegistros::Ventanas;
using PAZ83::ctlTextBox;
using PAZ83::F_PRESENTADOR;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;

// The window's boxes are "Txt", typed into character by character.
const QString kTXT = QStringLiteral("Txt");
// Passed to Escribir in these tests. Typing character by character makes each box's input format
// act as it would for a user, which setting the text at once might bypass.
const Ventanas::Tecleo kTECLEO{kTXT, true};

// Activation is asynchronous, and focus checks are meaningless in a window that is not active. The
// ASSERT leaves only this helper, so the calling test goes on after a failure.
void Activar(QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The managers of the record classes, the screen manager and the network manager of a
// workstation on a work folder of the test's own.
class PruebaPresentador : public PruebaRegistros {
protected:
    // Builds the workstation in the order its parts depend on: the base fixture's databases and
    // record managers, the screen manager, the program folder with its INI file, a private copy of
    // the lock database, and last the network manager that connects to it.
    void SetUp() override {
        PruebaRegistros::SetUp();
        // A fatal failure in the base SetUp only returns from that method, so it has to be asked
        // for here before its objects are used.
        if (HasFatalFailure()) return;
        PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(*PAZ83::goInterfazAlmacLectura));
        const QString strPrograma = dir.filePath(QStringLiteral("programa"));
        ASSERT_TRUE(QDir().mkpath(strPrograma));
        // The INI file that enables the network is written before the program folder is announced
        // and before any network manager is created.
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + QStringLiteral("/PAZ83_2005.INI"),
                                          "[Configuracion Red]\r\nHabilitado=SI\r\n"));
        Plataforma::FijarCarpetaPrograma(strPrograma);
        strBDRed = dir.filePath(QStringLiteral("PAZ83N05.MDB"));
        // Each test works on its own copy, because opening the window writes locks into this
        // database.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83N05.MDB"), strBDRed));
        // QFile::copy keeps the permissions of the source, so a copy of a read-only file could not
        // take locks. Write permission is given explicitly.
        QFile::setPermissions(strBDRed, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        strUsuarios = dir.filePath(QStringLiteral("_Usuarios"));
        // This global manager is the workstation under test. Tests that need a second one call
        // Puesto() again and keep the result for themselves.
        PAZ83::goGestorRed = Puesto();
        ASSERT_TRUE(guion->cajas.empty()) << Cajas().join(u'\n').toStdString();
    }
    // The network manager goes first, while its lock database still exists. The program folder is
    // process-wide state, so it is reset to keep this test's folder out of the next one.
    void TearDown() override {
        PAZ83::goGestorRed.reset();
        PAZ83::goGestorPantallas.reset();
        Plataforma::FijarCarpetaPrograma(QString());
        PruebaRegistros::TearDown();
    }

    // A workstation connected shared to the lock database.
    std::unique_ptr<PAZ83::clsGestorRed> Puesto() {
        auto red = std::make_unique<PAZ83::clsGestorRed>();
        EXPECT_TRUE(red->booInicializar(strUsuarios));
        // The path has to be set before the connection is asked for. The checks here are EXPECT
        // and not ASSERT because the function returns a value.
        red->strBD_RED = strBDRed;
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }
    // Reads the lock table through a connection of its own, so it sees the locks of every
    // workstation. Each row reads "object|value|user".
    QStringList Bloqueos() const {
        QStringList r;
        ConexionPrueba c(strBDRed);
        for (const auto& f :
             c.Filas(QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY 1, 2")))
            r << f.join(u'|');
        return r;
    }
    // Takes the expected message from the definitions database itself, so the tests compare group
    // and number and not a copy of the wording. The flag picks the Basque or the Spanish column.
    static QString Mensaje(const char* grupo, int numero, bool booEuskera) {
        ConexionPrueba c(RutaDefiniciones());
        return c.Valor(
            QStringLiteral("SELECT %1 FROM MENSAJES WHERE OBJETO = '%2' AND CODIGO = %3")
                .arg(booEuskera ? QStringLiteral("TXT_EUS") : QStringLiteral("TXT_CAS"), QLatin1String(grupo))
                .arg(numero));
    }
    // A submitter stored as the program stores it: its person row and its row.
    void GrabarPresentador(const QString& strNif, const QString& strNombre, const QString& strTipo = "P",
                           const QString& strContacto = QString(), const QString& strTelefono = QString()) {
        // The values go into the SQL text as they are, so callers must pass names without quotes.
        // The address is fixed, and the tests count on it: number 7, postal code 48001.
        bd->booEjecutar(
            QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, "
                           "MUNICIPIO, MUN_COD, CP) VALUES ('%1', '%2', 'CL', 'MAYOR', 7, 'VIZCAYA', "
                           "'48', 'BILBAO', 1, '48001')")
                .arg(strNif, strNombre));
        // Without a contact the submitter's own name is stored, as for type "P". The key is the
        // constant 'PRESENTADOR', so a working database holds a single submitter.
        bd->booEjecutar(
            QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, "
                           "TIPO_CONTACTO) VALUES ('PRESENTADOR', '%1', '%2', '%3', '%4')")
                .arg(strNif, strContacto.isEmpty() ? strNombre : strContacto, strTelefono, strTipo));
    }
    // A window on a new submitter (or the given record), shown modeless and active.
    std::unique_ptr<F_PRESENTADOR> Ventana(const char* idioma = "C",
                                           std::shared_ptr<Coleccion> rec = nullptr) {
        // The language and the record are in place before show(). Without a record given, a blank
        // one comes from the object manager, which is the case of the first submitter.
        auto frm = std::make_unique<F_PRESENTADOR>();
        frm->strIdioma = QLatin1String(idioma);
        if (!rec) {
            rec = std::make_shared<Coleccion>();
            EXPECT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(QStringLiteral("PRESENTADOR"), *rec));
        }
        frm->Datos.booAgregar(Variante(rec), QStringLiteral("PRESENTADOR"));
        frm->show();
        Activar(*frm);
        return frm;
    }
    // The minimum a submitter needs to pass validation: a natural person with a two-word name.
    static void DatosMinimos(QWidget& w) {
        // 12345678 % 23 is 14, and the letter for 14 is Z, so this NIF passes the control letter
        // check.
        Escribir(w, 0, QStringLiteral("12345678Z"), kTECLEO);
        Escribir(w, 1, QStringLiteral("GARCIA LOPEZ ANA"), kTECLEO);
    }

    // The rows of a query of the working database, "a|b" each, joined by ";".
    std::string Tabla(const char* szSQL) const {
        // A std::string, so that a failed comparison prints readable text. No rows give an empty
        // string, and a null column reads <NULL>.
        QStringList filas;
        for (const auto& f : bd->Filas(QLatin1String(szSQL)))
            filas << f.join(u'|');
        return filas.join(u';').toStdString();
    }

    QString strBDRed;
    QString strUsuarios;
};

// ---------------------------------------------------------------------------------------------
// Opening through the shell: lock, modal window, save.

TEST_F(PruebaPresentador, PrimerPresentadorSeGrabaConElCandadoTomadoMientrasEstaAbierta) {
    // A second workstation on the same lock database. It shows from outside whether the lock is
    // held.
    auto otro = Puesto();
    ZJTest::GuionVentanas ventanas;
    // The checks inside the handler run only if the window opens. This flag makes the test fail if
    // it does not.
    bool booVista = false;
    // The handler is registered first because DatosPresentador returns only once the modal window
    // has closed. Everything in here runs while the window is open and its lock is held.
    ventanas.Agregar(QStringLiteral("F_PRESENTADOR"), [&](QDialog& d) {
        booVista = true;
        Activar(d);
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), U("Datos del presentador"));
        EXPECT_EQ(CajaConFoco(d, kTXT), 0) << "first focus on the NIF";
        // Before the first submitter exists its lock has no NIF, and it keeps the other out.
        EXPECT_EQ(Bloqueos(),
                  QStringList{QStringLiteral("PRESENTADOR|-|") + PAZ83::goGestorRed->strUsuario()});
        // An empty NIF asks for the same lock as the one shown above with "-", so the second
        // workstation has to be refused.
        EXPECT_FALSE(otro->booBloquear(QStringLiteral("PRESENTADOR"), QString()));

        Escribir(d, 0, QStringLiteral("12345678z"), kTECLEO);
        // Small letters, commas and double blanks are typed on purpose. Once the box is left, the
        // name must be in capitals with single blanks and no commas.
        Escribir(d, 1, U("muñoz  garcia,  ana"), kTECLEO);
        Escribir(d, 2, QStringLiteral("cl"), kTECLEO);
        Escribir(d, 3, QStringLiteral("gran via"), kTECLEO);
        Escribir(d, 4, QStringLiteral("12"), kTECLEO);
        // Three letters are enough for the province: leaving the box completes it to VIZCAYA and
        // brings its code, 48, which is checked in the stored row.
        Escribir(d, 10, QStringLiteral("viz"), kTECLEO);
        Escribir(d, 8, QStringLiteral("bilbao"), kTECLEO);
        Escribir(d, 11, QStringLiteral("48015"), kTECLEO);
        Escribir(d, 14, QStringLiteral("944000000"), kTECLEO);
        EXPECT_EQ(TextoCaja(d, 0, kTXT), QStringLiteral("12345678Z"));
        EXPECT_EQ(TextoCaja(d, 1, kTXT), U("MUÑOZ GARCIA ANA"));
        EXPECT_EQ(TextoCaja(d, 10, kTXT), QStringLiteral("VIZCAYA"));
        // The submitter is its own contact by default: its name shows as the contact's.
        EXPECT_TRUE(Boton(d, "Opt", 0)->isChecked());
        EXPECT_EQ(TextoCaja(d, 13, kTXT), U("MUÑOZ GARCIA ANA"));
        QTest::mouseClick(Boton(d, "Cmd", 0), Qt::LeftButton);
    });
    PAZ83::DatosPresentador(QStringLiteral("C"));
    EXPECT_TRUE(booVista);
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_EQ(Tabla("SELECT * FROM PRESENTADOR"), "PRESENTADOR|12345678Z|MUÑOZ GARCIA ANA|944000000|P");
    // The municipality code 15 was not typed: it comes from the last three digits of postal code
    // 48015, as the test of the postal codes shows case by case.
    EXPECT_EQ(Tabla("SELECT NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, MUNICIPIO, MUN_COD, CP FROM "
                    "PERSONAS"),
              "12345678Z|MUÑOZ GARCIA ANA|CL|GRAN VIA|12|VIZCAYA|48|BILBAO|15|48015");
    // The lock went with the window.
    EXPECT_TRUE(Bloqueos().isEmpty());
    // The same request that was refused while the window was open is now granted.
    EXPECT_TRUE(otro->booBloquear(QStringLiteral("PRESENTADOR"), QString()));
}

TEST_F(PruebaPresentador, ElMenuDelPresentadorDeLaVentanaPrincipalLaAbreModal) {
    // Here the window is reached through the main window's menu, so this covers the way from the
    // menu action to the modal window and the passing on of the language.
    PAZ83::Mdi mdi;
    mdi.strIdioma(QStringLiteral("E"));
    QAction* menu = mdi.Menu(QStringLiteral("MnuPresentador"));
    ASSERT_NE(menu, nullptr);
    ZJTest::GuionVentanas ventanas;
    bool booVista = false;
    ventanas.Agregar(QStringLiteral("F_PRESENTADOR"), [&](QDialog& d) {
        booVista = true;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), U("Aurkezlearen datuak"));
        // Open under the submitter's lock.
        EXPECT_EQ(Bloqueos(),
                  QStringList{QStringLiteral("PRESENTADOR|-|") + PAZ83::goGestorRed->strUsuario()});
        // Cancelling closes the window. Until then trigger() below does not return, since the
        // modal window runs inside it.
        QTest::mouseClick(Boton(d, "Cmd", 1), Qt::LeftButton);
    });
    menu->trigger();
    EXPECT_TRUE(booVista);
    // Cancelling has to release the lock just as saving does.
    EXPECT_TRUE(Bloqueos().isEmpty());
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(PruebaPresentador, OtroPuestoConElPresentadorAbiertoNoDejaAbrirlo) {
    // With a submitter stored, the lock carries its NIF instead of "-". The other workstation
    // takes exactly that one below.
    GrabarPresentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA"));
    const QStringList antes = Contenido(*bd);
    for (const bool booEuskera : {false, true}) {
        // Created inside the loop, so its lock ends with each pass. If it stayed, the next
        // workstation could not take the same lock.
        auto otro = Puesto();
        ASSERT_TRUE(otro->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("12345678Z")));
        {
            // No window may open.
            ZJTest::GuionVentanas ventanas;
            // With the lock taken elsewhere, the call must return without opening a window and
            // leave a single information box in the language asked for.
            PAZ83::DatosPresentador(booEuskera ? QStringLiteral("E") : QStringLiteral("C"));
            EXPECT_TRUE(ventanas.vistas.isEmpty());
        }
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Darizido Tavru Pernosta"));
        EXPECT_EQ(guion->cajas[0].strTexto, Mensaje("PAN", 8, booEuskera));
        EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Informacion);
        guion->cajas.clear();
        // The failed attempt must neither remove the other's lock nor leave one of its own.
        EXPECT_EQ(Bloqueos(), QStringList{QStringLiteral("PRESENTADOR|12345678Z|") + otro->strUsuario()});
    }
    EXPECT_EQ(Contenido(*bd), antes);
}

TEST_F(PruebaPresentador, ExistenteSeMuestraYSuNifCambiadoSeGrabaComoNuevo) {
    // Type "O" means that the contact is someone other than the submitter, so the window must show
    // the contact's own name and telephone with the second option checked.
    GrabarPresentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA"), QStringLiteral("O"),
                      QStringLiteral("PEREZ LUIS"), QStringLiteral("944111222"));
    auto otro = Puesto();
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar(QStringLiteral("F_PRESENTADOR"), [&](QDialog& d) {
        Activar(d);
        EXPECT_EQ(CajaConFoco(d, kTXT), 0);
        EXPECT_EQ(TextoCaja(d, 0, kTXT), QStringLiteral("12345678Z"));
        EXPECT_EQ(TextoCaja(d, 1, kTXT), QStringLiteral("GARCIA LOPEZ ANA"));
        EXPECT_EQ(TextoCaja(d, 2, kTXT), QStringLiteral("CL"));
        EXPECT_EQ(TextoCaja(d, 4, kTXT), QStringLiteral("7"));
        EXPECT_EQ(TextoCaja(d, 10, kTXT), QStringLiteral("VIZCAYA"));
        EXPECT_EQ(TextoCaja(d, 11, kTXT), QStringLiteral("48001"));
        EXPECT_TRUE(Boton(d, "Opt", 1)->isChecked());
        EXPECT_EQ(TextoCaja(d, 13, kTXT), QStringLiteral("PEREZ LUIS"));
        EXPECT_EQ(TextoCaja(d, 14, kTXT), QStringLiteral("944111222"));
        // The lock now carries the stored NIF. After the refusal, the second workstation knows who
        // holds it through strUsuarioenLinea.
        EXPECT_FALSE(otro->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("12345678Z")));
        EXPECT_EQ(otro->strUsuarioenLinea, PAZ83::goGestorRed->strUsuario());
        // A new NIF, typed back and forth: the save is as new all the same.
        Escribir(d, 0, QStringLiteral("11111111H"), kTECLEO);
        // Going back to the stored NIF raises the question whether to use that person's data,
        // since a person with a name exists for it. It is the only one of the three NIFs that
        // asks.
        Escribir(d, 0, QStringLiteral("12345678Z"), kTECLEO);
        // No person is stored under this NIF, so nothing is asked and the name and address on
        // screen stay to be saved with it.
        Escribir(d, 0, QStringLiteral("87654321X"), kTECLEO);
        QTest::mouseClick(Boton(d, "Cmd", 0), Qt::LeftButton);
    });
    PAZ83::DatosPresentador(QStringLiteral("C"));
    // Typing the first NIF back offered its person's data (declined: the safe answer).
    EXPECT_EQ(Cajas(), QStringList{U("Datos del presentador: ") + Mensaje("CLS", 4, false)});
    // The submitter is replaced, not added: one row remains, with the new NIF and the contact as
    // it was.
    EXPECT_EQ(Tabla("SELECT * FROM PRESENTADOR"), "PRESENTADOR|87654321X|PEREZ LUIS|944111222|O");
    // The old person stays in PERSONAS, and the new NIF gets a row of its own with the same name
    // and postal code.
    EXPECT_EQ(Tabla("SELECT NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF"),
              "12345678Z|GARCIA LOPEZ ANA|48001;87654321X|GARCIA LOPEZ ANA|48001");
    EXPECT_TRUE(Bloqueos().isEmpty());
}

TEST_F(PruebaPresentador, CancelarOCerrarNoGuardaNada) {
    GrabarPresentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA"));
    const QStringList antes = Contenido(*bd);
    // Three ways out: 0 presses the cancel button, 1 sends Escape from inside a box and 2 closes
    // the window. All must leave the database as it was.
    for (int intModo = 0; intModo < 3; ++intModo) {
        SCOPED_TRACE(intModo);
        // The record is read again for each pass, so the name typed in the last one cannot carry
        // over.
        auto rec = std::make_shared<Coleccion>();
        PAZ83::clsPresentador().booBAS_MEM(*rec);
        auto frm = Ventana("C", rec);
        Escribir(*frm, 1, QStringLiteral("OTRO NOMBRE"), kTECLEO);
        if (intModo == 0) QTest::mouseClick(Boton(*frm, "Cmd", 1), Qt::LeftButton);
        if (intModo == 1) QTest::keyClick(Interior(*frm, 1, kTXT), Qt::Key_Escape);
        if (intModo == 2) frm->close();
        EXPECT_FALSE(frm->isVisible());
        // DatosGrabados stays empty unless something was saved, which is how a caller tells a
        // cancelled window from an accepted one.
        EXPECT_FALSE(frm->DatosGrabados);
    }
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_TRUE(Cajas().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Accept: validation, focus on the field in error, save.

TEST_F(PruebaPresentador, AceptarRechazadoQuedaAbiertoEnElPrimerCampoErroneo) {
    // One wrong value for each case: the box it is typed into, the text, and the property whose
    // caption the message must name.
    struct Caso {
        int intCaja;
        const char* szTexto;
        const char* szPropiedad;
    };
    const Caso casos[] = {
        {1, "", "NOMBRE"},             // no name
        {0, "12345678A", "NIF"},       // wrong control letter
        {11, "99001", "CP"},           // a postal code of no province
        {14, "12345", "TEL_CONTACTO"}, // a short telephone
    };
    const QStringList antes = Contenido(*bd);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.intCaja);
        auto frm = Ventana();
        // Starts from data that would be accepted and then spoils a single box, so the refusal can
        // only come from that one. For example, 12345678A fails because the letter for 12345678 is
        // Z.
        DatosMinimos(*frm);
        Escribir(*frm, c.intCaja, QLatin1String(c.szTexto), kTECLEO);
        // Drops anything raised while typing, so the single box counted below is the one from
        // Accept.
        guion->cajas.clear();
        QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Darizido Tavru Pernosta"));
        EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Exclamacion);
        // The box names the field in error.
        ConexionPrueba def(RutaDefiniciones());
        // The caption of the field is looked up in the definitions, so the message is checked
        // against the name that the system itself gives to the property.
        const QString strCampo = def.Valor(
            QStringLiteral("SELECT DES_CAS FROM OBJETOS WHERE OBJETO = 'PRESENTADOR' AND CAMPO = '%1'")
                .arg(QLatin1String(c.szPropiedad)));
        EXPECT_TRUE(guion->cajas[0].strTexto.startsWith(QStringLiteral("Campo: ") + strCampo))
            << guion->cajas[0].strTexto.toStdString();
        guion->cajas.clear();
        EXPECT_TRUE(frm->isVisible());
        EXPECT_FALSE(frm->DatosGrabados);
        // The focus must move from the button to the box in error, ready to be corrected.
        EXPECT_EQ(CajaConFoco(*frm, kTXT), c.intCaja);
        // Everything typed is still there.
        EXPECT_EQ(TextoCaja(*frm, c.intCaja, kTXT), QLatin1String(c.szTexto));
    }
    // Compared once after the four refusals: none of them may have written anything, not even the
    // person row.
    EXPECT_EQ(Contenido(*bd), antes);
}

TEST_F(PruebaPresentador, AceptarCorregidoGrabaYDejaLoGrabado) {
    auto frm = Ventana();
    // Only the NIF is filled in, so the first accept is refused for the missing name and the same
    // window is then corrected and accepted.
    Escribir(*frm, 0, QStringLiteral("12345678Z"), kTECLEO);
    QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(frm->isVisible());
    // Removes the refusal's box, so that the check for no boxes further down covers only the
    // second accept.
    guion->cajas.clear();
    Escribir(*frm, 1, QStringLiteral("GARCIA LOPEZ ANA"), kTECLEO);
    QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(Cajas().isEmpty());
    ASSERT_TRUE(frm->DatosGrabados);
    // DatosGrabados is a collection of records by name, as the window's own Datos is. The saved
    // submitter is taken from it under PRESENTADOR.
    const auto rec = PAZ83::ApoyoRegistro::Registro(*frm->DatosGrabados, QStringLiteral("PRESENTADOR"));
    ASSERT_TRUE(rec);
    EXPECT_EQ(Texto(*rec, "PRESENTADOR", "COD_PRESENTADOR"), QStringLiteral("PRESENTADOR"));
    // No contact was typed. The submitter is its own contact by default, so its name has been
    // stored as the contact's.
    EXPECT_EQ(Texto(*rec, "PRESENTADOR", "NOM_CONTACTO"), QStringLiteral("GARCIA LOPEZ ANA"));
    EXPECT_EQ(bd->Valor(QStringLiteral("SELECT NIF FROM PRESENTADOR")), QStringLiteral("12345678Z"));
}

// ---------------------------------------------------------------------------------------------
// Keyboard and boxes.

// Accept by its access key while a box still has the focus: the box is left first, with its
// checks, as with a click.
TEST_F(PruebaPresentador, AceptarConSuTeclaDejaAntesLaCaja) {
    auto frm = Ventana();
    DatosMinimos(*frm);
    QLineEdit* in = Interior(*frm, 10, kTXT);
    // The focus is given as the Tab key would give it, and processEvents lets the pending events
    // run before typing starts.
    in->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Typed without leaving the box, so the province is still the unfinished "viz" when the
    // shortcut is pressed.
    TeclearCaracteres(in, QStringLiteral("viz"));
    ASSERT_EQ(CajaConFoco(*frm, kTXT), 10);
    // Alt+A is the access key of "&Aceptar". It is sent to the box because that is where the
    // keyboard is.
    QTest::keyClick(in, Qt::Key_A, Qt::AltModifier);
    // The button clicks itself a moment later.
    for (int i = 0; i < 100 && frm->isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(frm->isVisible());
    ASSERT_TRUE(frm->DatosGrabados) << Cajas().join(u'\n').toStdString();
    // The full name and its code prove that the box was left before saving; otherwise the check
    // that completes the province would not have run.
    EXPECT_EQ(Tabla("SELECT PRO_DES, PRO_COD FROM PERSONAS"), "VIZCAYA|48");
}

TEST_F(PruebaPresentador, IntroPasaAlCampoSiguienteSinAceptar) {
    auto frm = Ventana();
    Interior(*frm, 0, kTXT)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The boxes in reading order, past the list buttons.
    const int orden[] = {0, 1, 2, 3, 4, 12, 5, 6, 7, 10, 8, 11};
    // Twelve boxes make eleven steps. Even steps use Return and odd ones the keypad's Enter,
    // because Qt reports them as different keys and both must move on.
    for (int i = 0; i + 1 < int(std::size(orden)); ++i) {
        ASSERT_EQ(CajaConFoco(*frm, kTXT), orden[i]);
        // The key goes to whichever widget has the focus, so a wrong jump shows up at once instead
        // of being hidden by addressing the expected box.
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        EXPECT_EQ(CajaConFoco(*frm, kTXT), orden[i + 1]);
    }
    Escribir(*frm, 13, QStringLiteral("RUIZ EVA"), kTECLEO);
    Interior(*frm, 13, kTXT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(CajaConFoco(*frm, kTXT), 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // After the last box the focus reaches the accept button but does not press it: the window is
    // still open and nothing has been stored.
    EXPECT_EQ(QApplication::focusWidget(), Boton(*frm, "Cmd", 0));
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(Cajas().isEmpty());
    EXPECT_TRUE(bd->Filas(QStringLiteral("SELECT * FROM PRESENTADOR")).isEmpty());
}

// Enter on a focused button presses it, as in the withholder and recipient windows, in either
// language: "Cancelar"/"Utzi" closes without saving, "Aceptar"/"Onartu" saves and closes.
TEST_F(PruebaPresentador, IntroEnUnBotonLoPulsa) {
    struct Caso {
        const char* szIdioma;
        int intBoton;
        const char* szTexto;
        bool booGrabado;
    };
    // Index 1 cancels and index 0 accepts. The caption is checked before the key is pressed, so
    // each case is sure to act on the button it names.
    const Caso casos[] = {{"C", 1, "&Cancelar", false}, {"E", 1, "&Utzi", false},
                          {"E", 0, "&Onartu", true},    {"C", 0, "&Aceptar", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szTexto);
        // Each time the first submitter.
        ASSERT_TRUE(bd->booEjecutar(QStringLiteral("DELETE FROM PRESENTADOR")));
        // The person has to go too. Otherwise typing its NIF again would raise the question about
        // a stored person, and the final check for no boxes would fail.
        ASSERT_TRUE(bd->booEjecutar(QStringLiteral("DELETE FROM PERSONAS")));
        auto frm = Ventana(c.szIdioma);
        DatosMinimos(*frm);
        QAbstractButton* boton = Boton(*frm, "Cmd", c.intBoton);
        ASSERT_EQ(boton->text(), QString::fromUtf8(c.szTexto));
        boton->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(boton->hasFocus());
        QTest::keyClick(boton, Qt::Key_Return);
        // The button may act a moment after the key, so the test waits up to two seconds (100
        // times 20 ms) and stops as soon as the window closes.
        for (int i = 0; i < 100 && frm->isVisible(); ++i)
            QTest::qWait(20);
        EXPECT_FALSE(frm->isVisible());
        EXPECT_EQ(bool(frm->DatosGrabados), c.booGrabado);
    }
    // Each pass empties the tables first, so this is the row saved by the last case alone.
    EXPECT_EQ(Tabla("SELECT NIF FROM PRESENTADOR"), "12345678Z");
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// The field formats of the screen's rows reach the boxes: what each lets through while typing.
TEST_F(PruebaPresentador, CadaCajaFiltraLoTecleadoSegunSuFormato) {
    struct Caso {
        int intCaja;
        const char* szTecleado;
        const char* szEnLaCaja;
    };
    // What must be left of each text after typing. In the first, the hyphen and the full stop are
    // dropped, leaving ten characters, and the limit of nine cuts off the final letter: B12345678.
    const Caso casos[] = {
        {0, "b12-345.678z", "B12345678"}, // letters and digits, capitals, nine at most
        {2, "c1.l", "CL"},                // street type: letters only
        {4, "-12a", "12"},                // number: no sign
        {11, "48a015", "48015"},          // postal code: digits
        {14, "944 00-00", "9440000"},     // telephone: digits
        {3, "gran via", "GRAN VIA"},      // anything, in capitals
    };
    // One window serves every case, since each of them uses a different box.
    auto frm = Ventana();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.intCaja);
        QLineEdit* in = Interior(*frm, c.intCaja, kTXT);
        ASSERT_NE(in, nullptr);
        in->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Cleared after taking the focus, so the typed text starts from nothing. The result is
        // read while the box still has the focus, so it shows the filter on typing and not the
        // check on leaving.
        in->clear();
        TeclearCaracteres(in, QLatin1String(c.szTecleado));
        EXPECT_EQ(in->text(), QLatin1String(c.szEnLaCaja));
    }
}

TEST_F(PruebaPresentador, CodigoPostalAlSalirYAlGrabar) {
    struct Caso {
        const char* szTecleado;
        const char* szCP;
        const char* szFila; // CP and municipality code stored
    };
    // One or two digits are a province: 8 becomes 08000 and 48 becomes 48000. Three are filled
    // with zeros on the right, and four get a zero in front, so 4801 becomes 04801. Zeros alone
    // leave the box empty. The last three digits give the municipality code, and 000 gives none.
    const Caso casos[] = {
        {"8", "08000", "08000|<NULL>"}, {"48", "48000", "48000|<NULL>"}, {"480", "48000", "48000|<NULL>"},
        {"4801", "04801", "04801|801"}, {"48015", "48015", "48015|15"},  {"0", "", "<NULL>|<NULL>"},
        {"000", "", "<NULL>|<NULL>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTecleado);
        // Empties both tables so that each case is a first submitter and its NIF raises no
        // question about a stored person.
        bd->booEjecutar(QStringLiteral("DELETE FROM PRESENTADOR"));
        bd->booEjecutar(QStringLiteral("DELETE FROM PERSONAS"));
        auto frm = Ventana();
        DatosMinimos(*frm);
        Escribir(*frm, 11, QLatin1String(c.szTecleado), kTECLEO);
        // Read once the box has been left, because the code is completed on leaving and not while
        // typing.
        EXPECT_EQ(TextoCaja(*frm, 11, kTXT), QLatin1String(c.szCP));
        QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
        ASSERT_TRUE(frm->DatosGrabados) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(Tabla("SELECT CP, MUN_COD FROM PERSONAS"), c.szFila);
    }
}

TEST_F(PruebaPresentador, ProvinciaSeCompletaEnElIdiomaDeLaVentana) {
    struct Caso {
        const char* szIdioma;
        const char* szTecleado;
        const char* szMostrado;
        const char* szFila; // description and code stored
    };
    // The start of a name in either language finds the province, and a leading blank does not
    // matter. What is shown and stored follows the window's language: "guipuz" in a Basque window
    // gives GIPUZKOA with code 20. An unknown text empties the box.
    const Caso casos[] = {
        {"C", "viz", "VIZCAYA", "VIZCAYA|48"}, {"E", "bizk", "BIZKAIA", "BIZKAIA|48"},
        // A name of the other language is the same province, shown in the window's language.
        {"C", "bizk", "VIZCAYA", "VIZCAYA|48"}, {"E", " araba", "ARABA", "ARABA|01"},
        {"E", "guipuz", "GIPUZKOA", "GIPUZKOA|20"},
        {"C", "zzz", "", "<NULL>|<NULL>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTecleado);
        bd->booEjecutar(QStringLiteral("DELETE FROM PRESENTADOR"));
        bd->booEjecutar(QStringLiteral("DELETE FROM PERSONAS"));
        auto frm = Ventana(c.szIdioma);
        DatosMinimos(*frm);
        Escribir(*frm, 10, QLatin1String(c.szTecleado), kTECLEO);
        EXPECT_EQ(TextoCaja(*frm, 10, kTXT), QLatin1String(c.szMostrado));
        QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
        // Even the unknown province is saved: the box was emptied on leaving, so accept finds no
        // province and stores both columns as null.
        ASSERT_TRUE(frm->DatosGrabados) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(Tabla("SELECT PRO_DES, PRO_COD FROM PERSONAS"), c.szFila);
    }
}

// A click on a list button takes the focus from the box being left: its leave-field check runs
// (the province completed) and it is painted as left; after a cancelled list the keyboard goes
// on from the list's own box.
TEST_F(PruebaPresentador, ClicEnUnBotonDeListaTerminaLaCajaQueSeDeja) {
    // The list that opens is cancelled with its second button, so any change in the boxes comes
    // from leaving them and not from a choice.
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar(QStringLiteral("F_LISTA"), [](QDialog& d) {
        QTest::mouseClick(ZJTest::Control<QPushButton>(&d, QStringLiteral("cmd"), 1), Qt::LeftButton);
    });
    auto frm = Ventana();
    QLineEdit* in = Interior(*frm, 10, kTXT);
    in->setFocus(Qt::TabFocusReason);
    TeclearCaracteres(in, QStringLiteral("viz"));
    ASSERT_EQ(Caja(*frm, 10, kTXT)->lngBackColor(), 0xFF0000) << "painted as focused";
    // The button belongs to the street type, box 2, while the focus is on the province, box 10. A
    // real mouse click is used because calling click() would not move the focus.
    QTest::mouseClick(Boton(*frm, "cmdL", 0), Qt::LeftButton);
    EXPECT_EQ(ventanas.vistas, QStringList{QStringLiteral("F_LISTA")});
    EXPECT_EQ(TextoCaja(*frm, 10, kTXT), QStringLiteral("VIZCAYA"));
    EXPECT_EQ(Caja(*frm, 10, kTXT)->lngBackColor(), 0xFFFFFF);
    // The list window took the activation, so this window has to be active again before the focus
    // can be checked.
    Activar(*frm);
    EXPECT_EQ(CajaConFoco(*frm, kTXT), 2) << "the siglas box, whose list was cancelled";
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaPresentador, OpcionesDeContacto) {
    GrabarPresentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA"), QStringLiteral("O"),
                      QStringLiteral("PEREZ LUIS"), QStringLiteral("944111222"));
    auto rec = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsPresentador().booBAS_MEM(*rec));
    auto frm = Ventana("C", rec);
    // Choosing the submitter as its own contact copies its name and drops the telephone, which
    // belonged to the former contact.
    QTest::mouseClick(Boton(*frm, "Opt", 0), Qt::LeftButton);
    EXPECT_EQ(TextoCaja(*frm, 13, kTXT), QStringLiteral("GARCIA LOPEZ ANA"));
    EXPECT_EQ(TextoCaja(*frm, 14, kTXT), QString());
    Escribir(*frm, 14, QStringLiteral("944222333"), kTECLEO);
    // Going back to another contact empties both boxes: neither the copied name nor the telephone
    // just typed is kept.
    QTest::mouseClick(Boton(*frm, "Opt", 1), Qt::LeftButton);
    EXPECT_EQ(TextoCaja(*frm, 13, kTXT), QString());
    EXPECT_EQ(TextoCaja(*frm, 14, kTXT), QString());
    Escribir(*frm, 13, QStringLiteral("ruiz  eva"), kTECLEO);
    EXPECT_EQ(TextoCaja(*frm, 13, kTXT), QStringLiteral("RUIZ EVA"));
    // Accept goes through with the contact's telephone blank, and the column is stored as null.
    QTest::mouseClick(Boton(*frm, "Cmd", 0), Qt::LeftButton);
    ASSERT_TRUE(frm->DatosGrabados) << Cajas().join(u'\n').toStdString();
    // An existing submitter with its NIF unchanged is updated in place.
    EXPECT_EQ(Tabla("SELECT * FROM PRESENTADOR"), "PRESENTADOR|12345678Z|RUIZ EVA|<NULL>|O");
}

TEST_F(PruebaPresentador, PersonaGrabadaConElNifSeOfrece) {
    // Two stored persons, one with a name and an address and one with an address only. The second
    // shows that a person without a name is passed over in silence.
    bd->booEjecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, CP, MUN_COD) "
                       "VALUES ('87654321X', 'LOPEZ RUIZ JUAN', 'AV', 'LIBERTAD', 3, '20001', 1), "
                       "('11111111H', '', 'CL', 'SOLA', 1, '01001', 1)"));
    struct Caso {
        const char* szNif;
        bool booPregunta;
        RespuestaDialogo respuesta;
        const char* szNombre;
    };
    const Caso casos[] = {
        {"87654321X", true, RespuestaDialogo::Si, "LOPEZ RUIZ JUAN"},
        {"87654321X", true, RespuestaDialogo::No, ""},
        {"11111111H", false, RespuestaDialogo::Si, ""}, // a person without a name is not offered
        {"12345678Z", false, RespuestaDialogo::Si, ""}, // no person
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNif);
        auto frm = Ventana();
        guion->cajas.clear();
        // The answer is queued before typing because the question comes up when the NIF box is
        // left, inside Escribir. Where no question is due, none is queued, so no answer is left
        // over.
        if (c.booPregunta) guion->EncolarRespuesta(c.respuesta);
        Escribir(*frm, 0, QLatin1String(c.szNif), kTECLEO);
        // Checked in both directions: one box when a question is due, and none otherwise. It is
        // fatal because element 0 is read next.
        ASSERT_EQ(guion->cajas.size(), c.booPregunta ? 1u : 0u) << Cajas().join(u'\n').toStdString();
        if (c.booPregunta) {
            EXPECT_EQ(guion->cajas[0].strTitulo, frm->windowTitle());
            EXPECT_EQ(guion->cajas[0].strTexto, Mensaje("CLS", 4, false));
            EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
            EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Informacion);
        }
        EXPECT_EQ(TextoCaja(*frm, 0, kTXT), QLatin1String(c.szNif));
        EXPECT_EQ(TextoCaja(*frm, 1, kTXT), QLatin1String(c.szNombre));
        // After a "no", or with nobody to offer, the name and the street must be empty. After a
        // "yes", the whole address and the contact's name are filled in from the stored person.
        if (QLatin1String(c.szNombre).isEmpty()) {
            EXPECT_EQ(TextoCaja(*frm, 3, kTXT), QString());
        } else {
            EXPECT_EQ(TextoCaja(*frm, 2, kTXT), QStringLiteral("AV"));
            EXPECT_EQ(TextoCaja(*frm, 3, kTXT), QStringLiteral("LIBERTAD"));
            EXPECT_EQ(TextoCaja(*frm, 11, kTXT), QStringLiteral("20001"));
            EXPECT_EQ(TextoCaja(*frm, 13, kTXT), QStringLiteral("LOPEZ RUIZ JUAN"))
                << "the submitter is its own contact";
            EXPECT_EQ(CajaConFoco(*frm, kTXT), 0);
        }
        guion->cajas.clear();
    }
    // Leaving the NIF box as it was when it got the focus asks nothing, even after typing in it.
    bd->booEjecutar(
        QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TIPO_CONTACTO) "
                       "VALUES ('PRESENTADOR', '87654321X', 'LOPEZ RUIZ JUAN', 'P')"));
    auto rec = std::make_shared<Coleccion>();
    ASSERT_TRUE(PAZ83::clsPresentador().booBAS_MEM(*rec));
    auto frm = Ventana("C", rec);
    // The same NIF the box held on getting the focus is typed again. Although a person with a name
    // is stored for it, there is no change and so no question.
    Escribir(*frm, 0, QStringLiteral("87654321X"), kTECLEO);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(PruebaPresentador, BotonesDeListasEscribenElCodigoOLaDescripcion) {
    struct Caso {
        int intBoton;
        const char* szElegido; // code of the row chosen
        int intCaja;
        const char* szTexto;
    };
    // The two lists differ in what they write: the street type puts its code in the box, while the
    // province puts the description, so choosing code 48 shows VIZCAYA.
    const Caso casos[] = {{0, "CL", 2, "CL"}, {1, "48", 10, "VIZCAYA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.intBoton);
        auto frm = Ventana();
        // The list is first cancelled, which must leave the box empty, and then accepted in the
        // same window, so the text can only come from the second time.
        for (const bool booAceptar : {false, true}) {
            ZJTest::GuionVentanas ventanas;
            QString strTitulo;
            ventanas.Agregar(QStringLiteral("F_LISTA"), [&](QDialog& d) {
                strTitulo = d.windowTitle();
                auto* grd = d.findChild<QTableWidget*>(QStringLiteral("grdLista"));
                ASSERT_NE(grd, nullptr);
                const QString strElegido = QLatin1String(c.szElegido);
                for (int f = 0; f < grd->rowCount(); ++f) {
                    // The first column may have no item in some row, which is read as an empty
                    // text instead of using a null pointer.
                    const QString t = grd->item(f, 0) ? grd->item(f, 0)->text().trimmed() : QString();
                    // Codes match as text, or as numbers so that zeros in front do not matter. The
                    // test for non-zero is needed because toInt gives 0 for letters, and any two
                    // street types would otherwise count as equal.
                    if (t == strElegido || (t.toInt() != 0 && t.toInt() == strElegido.toInt()))
                        grd->setCurrentCell(f, 1);
                }
                QTest::mouseClick(Boton(d, "cmd", booAceptar ? 0 : 1), Qt::LeftButton);
            });
            // The call returns once the list has closed, so the handler has already run when the
            // next line looks at the windows seen.
            QTest::mouseClick(Boton(*frm, "cmdL", c.intBoton), Qt::LeftButton);
            EXPECT_EQ(ventanas.vistas, QStringList{QStringLiteral("F_LISTA")});
            Activar(*frm);
            EXPECT_EQ(strTitulo.trimmed(), QStringLiteral("Darizido Tavru Pernosta"));
            EXPECT_EQ(TextoCaja(*frm, c.intCaja, kTXT),
                      booAceptar ? QLatin1String(c.szTexto) : QLatin1String(""));
        }
        // The box keeps the code of the chosen row besides the text it shows: for the province, 48
        // behind VIZCAYA.
        EXPECT_EQ(Caja(*frm, c.intCaja, kTXT)->strCodigo(), QLatin1String(c.szElegido));
        EXPECT_EQ(CajaConFoco(*frm, kTXT), c.intCaja);
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Appearance in both languages.

TEST_F(PruebaPresentador, TextosEnAmbosIdiomasCabenSinCortarse) {
    ConexionPrueba def(RutaDefiniciones());
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto frm = Ventana(idioma);
        const bool booEuskera = QLatin1String(idioma) == QLatin1String("E");
        // Every caption row of the screen reached its control: no design-time placeholder is left.
        const auto filas =
            def.Filas(QStringLiteral("SELECT CONTROL, INDICE, DES_CAS, DES_EUS FROM DEFINICIONES_PAN "
                                     "WHERE PANTALLA = 'F_PRESENTADOR'"));
        // Guards the loop below: if the query returned nothing, no caption would be compared and
        // the test would pass without checking anything.
        EXPECT_GE(filas.size(), 20);
        for (const auto& f : filas) {
            // The columns come in the order of the query: control, index, Spanish text and Basque
            // text, so f[2] or f[3] is the expected caption.
            const QString strEsperado = booEuskera ? f[3] : f[2];
            // The row that carries the window's own name holds its title and has no control to
            // look for.
            if (f[0] == QLatin1String("F_PRESENTADOR")) {
                EXPECT_EQ(frm->windowTitle(), strEsperado);
                continue;
            }
            QObject* o = nullptr;
            // Controls of a group share one object name and differ in their Index property. A
            // control without the property, like a row without an index, counts as 0.
            for (QWidget* w : frm->findChildren<QWidget*>(f[0]))
                if (w->property("Index").toInt() == f[1].toInt()) o = w;
            ASSERT_NE(o, nullptr) << f[0].toStdString() << f[1].toStdString();
            QString strTexto;
            // A label, a button and a group box keep their caption in different places. A control
            // of another class would leave the text empty and fail the comparison.
            if (auto* l = qobject_cast<QLabel*>(o)) strTexto = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(o)) strTexto = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(o)) strTexto = g->title();
            EXPECT_EQ(strTexto, strEsperado);
        }
        for (QWidget* w : frm->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const std::string strControl =
                w->objectName().toStdString() + " " + std::to_string(w->property("Index").toInt());
            // Labels and option buttons must be at least as wide as Qt asks for them. Push buttons
            // are measured by their text, without the access key sign and with 8 pixels to spare.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << strControl;
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                EXPECT_GE(w->width(), b->fontMetrics().horizontalAdvance(b->text().remove(u'&')) + 8)
                    << strControl;
            }
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_FALSE(l->text().endsWith(u'_')) << strControl;
            }
            // Inside the window.
            const QRect r(w->mapTo(frm.get(), QPoint(0, 0)), w->size());
            // The position is mapped to the window first, because a control inside a group box
            // gives its own relative to that box.
            EXPECT_TRUE(frm->rect().contains(r)) << w->objectName().toStdString();
        }
        // The boxes show their whole field: a name of forty wide capitals is not cut by the frame.
        for (const int i : {0, 11, 14}) {
            // The width needed is that of a full field written in eights: nine characters for the
            // NIF, five for the postal code and nine for the telephone.
            const int intCaracteres = i == 0 ? 9 : i == 11 ? 5 : 9;
            EXPECT_GE(Interior(*frm, i, kTXT)->width(),
                      Interior(*frm, i, kTXT)->fontMetrics().horizontalAdvance(QString(intCaracteres, u'8')))
                << i;
        }
        // From here on the window is filled in for its picture only. It is not accepted, so
        // nothing is stored.
        DatosMinimos(*frm);
        Escribir(*frm, 2, QStringLiteral("CL"), kTECLEO);
        Escribir(*frm, 3, QStringLiteral("GRAN VIA DE DON DIEGO LOPEZ"), kTECLEO);
        Escribir(*frm, 4, QStringLiteral("12"), kTECLEO);
        // The start of the province's name is typed in the window's language, and leaving the box
        // completes it for the picture.
        Escribir(*frm, 10, booEuskera ? QStringLiteral("BIZK") : QStringLiteral("VIZC"), kTECLEO);
        Escribir(*frm, 8, QStringLiteral("BILBAO"), kTECLEO);
        Escribir(*frm, 11, QStringLiteral("48015"), kTECLEO);
        Escribir(*frm, 14, QStringLiteral("944000000"), kTECLEO);
        // Moving to the NIF box leaves the telephone box, so that the picture shows every box but
        // the first as left.
        Interior(*frm, 0, kTXT)->setFocus();
        QCoreApplication::processEvents();
        // The language is part of the name, so the second pass does not overwrite the first
        // picture.
        Guardar(*frm, QStringLiteral("F_PRESENTADOR_") + QLatin1String(idioma));
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

} // namespace
