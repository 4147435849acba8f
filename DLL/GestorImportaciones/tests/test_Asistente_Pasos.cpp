// The import wizard's steps: the checks of step 0 and its settings, the moves between the steps,
// the closing, the question of step 2, and every text the wizard asks for in both languages.
#include "ApoyoAsistente.h"
#include "DefinicionesSistema.h"

#include <QFile>
#include <QTest>

using namespace ApoyoAsi;

// Drives the import wizard's window through its buttons and checks what it shows, stores and asks
// of the application. The fixture's app is a script: validar and importar hold the answer for a
// key, and the calls received are listed in llamadas. dialogos records message boxes and file
// requests and hands out queued replies, so a reply has to be queued before the click or close
// that needs it. Boxes pile up in cajas, so the tests empty it before counting again. cmd(1) goes
// forward, cmd(0) back and cmd(2) leaves.
TEST_F(Asistente, Paso0RechazaSinFicheroOSinFormatoYGuardaElFicheroSoloCuandoExiste) {
    auto ges = Gestor(EntidadesPC(), "E", 0);
    auto frm = Abrir(*ges);
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    EXPECT_EQ(frm->windowTitle(), Texto(*ges, "M_CAPTION"));
    const QString strExiste = Fichero({P("0001")});
    // The row that stores a path comes last on purpose: all rows share one manager, so a stored
    // path would still be there for a later row that expects an empty setting.
    struct Caso {
        QString strRuta;
        const char* codigo;
        const char* foco;
        bool booGuardado;
    } const casos[] = {
        {U(""), "M_ERROR_FALTA_FICHERO", "txt", false},
        {U("   "), "M_ERROR_FALTA_FICHERO", "txt", false},
        {dir.filePath(U("NO_ESTA.TXT")), "M_ERROR_FICHERO_NO_ENCONTRADO", "txt", false},
        {dir.path(), "M_ERROR_FICHERO_NO_ENCONTRADO", "txt", false}, // a folder is no file
        {strExiste, "M_SELECCIONAR_FORMATO", "cboFormato", true},    // this manager has no format
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo + std::string(" ") + c.strRuta.toStdString());
        // Focus is parked on the search button, which no row expects, so the focus found after the
        // click must have been moved by the refusal itself.
        frm->cmdBuscar().setFocus();
        frm->txt(0).setText(c.strRuta);
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), 0);
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, Texto(*ges, c.codigo));
        EXPECT_EQ(dialogos->cajas[0].strTitulo, frm->windowTitle());
        EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        dialogos->cajas.clear();
        EXPECT_EQ(frm->focusWidget()->objectName(), U(c.foco));
        // An existing file is stored even though the step is then refused for lack of a format:
        // the path is saved on passing the file checks, not on leaving the step.
        EXPECT_EQ(ges->strParametroIni(U("Fichero")), c.booGuardado ? c.strRuta : QString());
    }
    EXPECT_TRUE(app->llamadas.isEmpty()) << "no analysis";
}

TEST_F(Asistente, Paso0ElSelectorDeFicheros) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    const QString strAntes = dir.filePath(U("datos/antes.txt"));
    // The picker should open in the folder part of this path, with its final slash:
    // datos/antes.txt gives datos/. With no reply queued, the first click counts as cancelled.
    frm->txt(0).setText(strAntes);
    // Cancelled: nothing changes.
    frm->cmdBuscar().click();
    ASSERT_EQ(dialogos->peticiones.size(), 1u);
    // This reference is read before the second click and not after it, since a further request may
    // move the stored elements.
    const auto& p = dialogos->peticiones[0];
    EXPECT_EQ(p.strCarpetaInicial, dir.filePath(U("datos/")));
    EXPECT_EQ(p.strFiltro, Texto(*ges, "M_TODOS") + U("|*.*|") + Texto(*ges, "M_TEXTO") + U("|*.txt;*.TXT"));
    EXPECT_EQ(frm->txt(0).text(), strAntes);
    EXPECT_FALSE(QFile::exists(strIni())) << "nothing written";
    // Chosen: the box and the setting.
    const QString strElegido = Fichero({P("0001")}, U("ELEGIDO.TXT"));
    dialogos->EncolarFichero(strElegido);
    frm->cmdBuscar().click();
    EXPECT_EQ(frm->txt(0).text(), strElegido);
    EXPECT_EQ(ges->strParametroIni(U("Fichero")), strElegido);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Asistente, Paso0LosAjustesAlCargarSinEscribirNada) {
    // Values out of range or not numeric fall back to the first entry. With two formats, "1"
    // selects index 1, while "5", "x", "-1" and a missing key give 0. The character set accepts
    // spaces around the number, so " 1 " still means ASCII, and "7" falls back to ANSI.
    struct Caso {
        const char* juego; // empty: no key
        const char* juegoElegido;
        const char* formato;
        int intFormato;
    } const casos[] = {
        {"1", "ASCII", "1", 1}, {"7", "ANSI", "5", 0},    {"x", "ANSI", "x", 0},
        {"", "ANSI", "", 0},    {" 1 ", "ASCII", "0", 0}, {"0", "ANSI", "-1", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.juego) + " / " + c.formato);
        // The previous round ended by storing a choice, so each round starts again from a file
        // with known bytes.
        QFile::remove(strIni());
        QByteArray bytIni = "[Importacion]\r\nFichero=/datos/uno.txt\r\n";
        // An empty string in the table leaves the whole key out, which tests a missing key and not
        // a key with an empty value.
        if (*c.juego) bytIni += QByteArray("Juego Caracteres=") + c.juego + "\r\n";
        if (*c.formato) bytIni += QByteArray("Formato Importacion=") + c.formato + "\r\n";
        ASSERT_TRUE(ZJTest::EscribirBytes(strIni(), bytIni));
        auto ges = Gestor(EntidadesPC(), "C", 2);
        auto frm = Abrir(*ges);
        EXPECT_EQ(frm->cboJuego().count(), 2);
        EXPECT_EQ(frm->cboJuego().currentText(), U(c.juegoElegido));
        ASSERT_EQ(frm->cboFormato().count(), 2);
        EXPECT_EQ(frm->cboFormato().currentIndex(), c.intFormato);
        EXPECT_EQ(frm->cboFormato().itemText(1), U("Formato de prueba 2"));
        EXPECT_EQ(frm->txt(0).text(), U("/datos/uno.txt"));
        // Filling the combos and selecting an entry can raise the same change signals as a user's
        // choice. Comparing byte for byte catches a load that writes a setting back, even with an
        // equal or corrected value such as 0 in place of "5".
        EXPECT_EQ(ZJTest::LeerBytes(strIni()), bytIni) << "the load writes nothing";
        // A choice afterwards is kept.
        frm->cboJuego().setCurrentIndex(1 - frm->cboJuego().currentIndex());
        EXPECT_EQ(ges->strParametroIni(U("Juego Caracteres")),
                  QString::number(frm->cboJuego().currentIndex()));
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Asistente, PasosAtrasSoloEnElDosYCierreSegunElPaso) {
    auto ges = Gestor(EntidadesPC());
    // Step 0: closing asks nothing.
    {
        auto frm = Abrir(*ges);
        EXPECT_TRUE(frm->Fra(0).isVisible());
        EXPECT_FALSE(frm->cmd(0).isEnabled());
        EXPECT_TRUE(frm->cmd(1).isEnabled());
        EXPECT_FALSE(frm->cmd(3).isVisible());
        EXPECT_FALSE(frm->cmd(4).isVisible());
        EXPECT_EQ(frm->lblMensajePasoTitulo().text(), Texto(*ges, "M_MSG_PASO_0_TITULO"));
        EXPECT_TRUE(frm->lbl(1).text().startsWith(Texto(*ges, "M_FTO") + U(" . . .")));
        frm->close();
        EXPECT_FALSE(frm->booActivo());
        EXPECT_TRUE(dialogos->cajas.empty());
    }
    auto frm = Abrir(*ges);
    // An existing record is needed for the later part of the test: without one, step 2 would let
    // the user pass with no option chosen.
    app->validar[U("K_1")].booExiste = true;
    // Closing is refused while the analysis runs, without a question.
    bool booVisto = false;
    // The action runs inside the validation of the second datum, so both ways of leaving, the
    // window's close and the exit button, are tried in the middle of the analysis. booVisto starts
    // false, so it also shows that the action ran.
    app->validar[U("K_2")].accion = [&] {
        frm->close();
        frm->cmd(2).click();
        booVisto = frm->booActivo();
    };
    Analizar(*frm, Fichero({P("0001"), C("0002"), C("0003")}));
    EXPECT_TRUE(booVisto);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_TRUE(frm->Fra(1).isVisible());
    EXPECT_FALSE(frm->Fra(0).isVisible());
    EXPECT_EQ(frm->lblMensajePasoExplicacion().text(), Texto(*ges, "M_MSG_PASO_1_EXPLICACION"));
    EXPECT_EQ(frm->lblFichero().text(), frm->txt(0).text());
    EXPECT_EQ(frm->lblTama().text(), U("43 ") + Texto(*ges, "M_BYTES"));
    EXPECT_FALSE(frm->cmd(0).isEnabled());
    EXPECT_TRUE(frm->cmd(1).isEnabled());
    EXPECT_TRUE(frm->cmd(3).isVisible());
    EXPECT_TRUE(frm->cmd(4).isVisible());
    EXPECT_EQ(frm->cmd(3).text(), Texto(*ges, "M_REGISTROS_RECHAZADOS"));

    // Step 1: closing asks; No stays.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    frm->close();
    EXPECT_TRUE(frm->booActivo());
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, Texto(*ges, "M_CONFIRMAR"));
    EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Pregunta);
    dialogos->cajas.clear();

    // Step 2: back is possible; the options start cleared; the import command.
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 2);
    EXPECT_TRUE(frm->cmd(0).isEnabled());
    EXPECT_EQ(frm->cmd(1).text(), Texto(*ges, "M_IMPORTAR"));
    EXPECT_FALSE(frm->cmd(3).isVisible());
    EXPECT_FALSE(frm->opt(0).isChecked());
    EXPECT_FALSE(frm->opt(1).isChecked());
    frm->opt(1).setChecked(true);
    frm->cmd(0).click();
    EXPECT_EQ(frm->lngPaso(), 1);
    // The window closed earlier never analysed anything, so the one call comes from this window's
    // analysis: going back shows the kept results again.
    EXPECT_EQ(app->De("CargarFormato").size(), 1) << "no new analysis";
    EXPECT_EQ(Claves(*frm), (QStringList{U("K_1"), U("K_2"), U("K_3")}));
    EXPECT_EQ(frm->cmd(1).text(), Texto(*ges, "M_SIGUIENTE"));
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 2);
    EXPECT_FALSE(frm->opt(1).isChecked()) << "cleared again";
    // Step 2: closing asks too.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    frm->cmd(2).click();
    EXPECT_TRUE(frm->booActivo());
    EXPECT_EQ(dialogos->cajas.size(), 1u);
    dialogos->cajas.clear();
    // No choice: refused.
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 2);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, Texto(*ges, "M_ERROR_SELECCION"));
    dialogos->cajas.clear();
    // The second phrase chooses the second option.
    QTest::mouseClick(&frm->lblFrase(3), Qt::LeftButton);
    EXPECT_TRUE(frm->opt(1).isChecked());
    QTest::mouseClick(&frm->lblFrase(2), Qt::LeftButton);
    EXPECT_TRUE(frm->opt(0).isChecked());
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 3);
    EXPECT_TRUE(frm->Fra(3).isVisible());
    // Step 3: only the exit button is left; closing asks nothing.
    EXPECT_FALSE(frm->cmd(0).isEnabled());
    EXPECT_FALSE(frm->cmd(1).isEnabled());
    EXPECT_TRUE(frm->cmd(2).isEnabled());
    EXPECT_FALSE(frm->cmd(3).isVisible());
    EXPECT_FALSE(frm->cmd(4).isVisible());
    EXPECT_TRUE(frm->lstErrores().isEnabled()) << "the controls got their states back";
    frm->cmd(2).click();
    EXPECT_FALSE(frm->booActivo());
    EXPECT_TRUE(dialogos->cajas.empty());

    // Yes closes on step 1.
    auto otra = Abrir(*ges);
    // One line yields K_1 alone. The action still scripted for K_2 refers to the first window and
    // must not run here.
    Analizar(*otra, Fichero({P("0001")}));
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    otra->close();
    EXPECT_FALSE(otra->booActivo());
}

TEST_F(Asistente, Paso2SegunLosExistentesYLaPrimeraOpcion) {
    // A choice is demanded only when there are existing records and the first option is enabled.
    // With that option disabled, passing without a choice means adding. Replacing needs both an
    // existing record and the second option.
    struct Caso {
        const char* nombre;
        bool booExiste;
        bool booHabilitarOpt;
        int intOpcion; // -1 none
        bool booPasa;
        bool booReemplazar;
    } const casos[] = {
        {"without existing records", false, true, -1, true, false},
        {"without existing records, the second option set", false, true, 1, true, false},
        {"existing, nothing chosen", true, true, -1, false, false},
        {"existing, add", true, true, 0, true, false},
        {"existing, replace", true, true, 1, true, true},
        {"existing, first option disabled", true, false, -1, true, false},
        {"existing, first option disabled, replace", true, false, 1, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new script for each round, put in place before the manager is made and the answers are
        // set, keeps the calls of earlier rounds out of the count of two imports below.
        app = std::make_shared<AppGuion>();
        auto ges = Gestor(EntidadesPC());
        ges->BooHabilitarOpt(c.booHabilitarOpt);
        app->validar[U("K_1")].booExiste = c.booExiste;
        auto frm = Abrir(*ges);
        Analizar(*frm, Fichero({P("0001"), C("0002")}));
        EXPECT_EQ(frm->booHayExistentes(), c.booExiste);
        frm->cmd(1).click();
        ASSERT_EQ(frm->lngPaso(), 2);
        // Phrase 2 belongs to the first option and is disabled along with it. With existing
        // records and that option disabled, phrases 0, 1 and 3 are enabled and 2 is not.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(frm->lblFrase(i).isEnabled(), c.booExiste && (i != 2 || c.booHabilitarOpt)) << i;
        EXPECT_EQ(frm->opt(0).isEnabled(), c.booExiste && c.booHabilitarOpt);
        EXPECT_EQ(frm->opt(1).isEnabled(), c.booExiste);
        // The phrases of the entity that checks for existing records; without any, the first
        // says that nothing of the file is in the program.
        EXPECT_EQ(frm->lblFrase(0).text(), c.booExiste ? U("frase1 ca p") : Texto(*ges, "M_SIN_EXISTENTES"));
        EXPECT_EQ(frm->lblFrase(3).text(), U("frase4 ca p"));
        // setChecked also works on a disabled button. That is how the second row gets a marked
        // option without existing records, and the import must still not replace.
        if (c.intOpcion >= 0) frm->opt(c.intOpcion).setChecked(true);
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), c.booPasa ? 3 : 2);
        if (!c.booPasa) {
            EXPECT_EQ(dialogos->cajas.size(), 1u);
            dialogos->cajas.clear();
            continue;
        }
        EXPECT_TRUE(dialogos->cajas.empty());
        const QStringList importadas = app->De("Importar");
        ASSERT_EQ(importadas.size(), 2);
        for (const QString& l : importadas)
            EXPECT_EQ(l.endsWith(U(" reemplazar")), c.booReemplazar) << l.toStdString();
    }
}

TEST_F(Asistente, NotaDelPaso2SoloConTexto) {
    auto ges = Gestor(EntidadesPC());
    {
        auto frm = Abrir(*ges);
        // The window is on step 0, where the frame of step 2 is hidden, so isVisible would be
        // false with or without a note. isVisibleTo asks whether the label would show if its frame
        // did.
        EXPECT_FALSE(frm->lblNotaPaso2().isVisibleTo(&frm->Fra(2)));
    }
    ges->strNotaPaso2(U("Nota: los perceptores sustituidos se borran."));
    auto frm = Abrir(*ges);
    EXPECT_TRUE(frm->lblNotaPaso2().isVisibleTo(&frm->Fra(2)));
    EXPECT_EQ(frm->lblNotaPaso2().text(), U("Nota: los perceptores sustituidos se borran."));
    EXPECT_TRUE(frm->lblNotaPaso2().font().bold());
}

TEST_F(Asistente, MensajesConLosBotonesYLosIconosDelSistema) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    using B = Plataforma::BotonesDialogo;
    using I = Plataforma::IconoDialogo;
    using R = Plataforma::RespuestaDialogo;
    // The style adds a button set from 0 to 5 to an icon of 16, 32, 48 or 64, as in the Visual
    // Basic MsgBox, and the answers use its numbers 1 to 7. So 4 + 32 is Yes/No with a question,
    // and Yes returns 6. The parts are values and not flags: 48 is also 16 + 32, and 3 is also 1 +
    // 2, so testing single bits would confuse them.
    struct Caso {
        int32_t lngEstilo;
        B botones;
        I icono;
        R respuesta;
        int32_t lngRespuesta;
    } const casos[] = {
        {0, B::Aceptar, I::Ninguno, R::Aceptar, 1},
        {1 + 48, B::AceptarCancelar, I::Exclamacion, R::Cancelar, 2},
        {2 + 16, B::AbortarReintentarIgnorar, I::Critico, R::Abortar, 3},
        {2 + 16, B::AbortarReintentarIgnorar, I::Critico, R::Ignorar, 5},
        {3 + 32, B::SiNoCancelar, I::Pregunta, R::Cancelar, 2},
        {4 + 32, B::SiNo, I::Pregunta, R::Si, 6},
        {4 + 64, B::SiNo, I::Informacion, R::No, 7},
        {5, B::ReintentarCancelar, I::Ninguno, R::Reintentar, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lngEstilo);
        dialogos->EncolarRespuesta(c.respuesta);
        EXPECT_EQ(frm->lngMsgBox(U("Texto"), c.lngEstilo, U("Título")), c.lngRespuesta);
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].botones, c.botones);
        EXPECT_EQ(dialogos->cajas[0].icono, c.icono);
        EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Título"));
        dialogos->cajas.clear();
    }
}

TEST_F(Asistente, TodosSusTextosEstanEnLosDosIdiomas) {
    const QString bd = dir.filePath(U("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(bd);
    // A fatal assertion inside a helper returns from that helper alone, so the test has to stop
    // here itself if the database was not built.
    ASSERT_FALSE(HasFatalFailure());
    // Each code in both languages, and the two texts differ.
    for (const QString& c : CodigosAsistente()) {
        // The query joins both languages with a line feed and the split drops empty parts. A
        // missing code gives 0 texts and an untranslated one gives 1, so both fail the count of 2.
        const QStringList textos =
            Sqlite3(bd,
                    U("SELECT DES_CAS || char(10) || DES_EUS FROM IMPORTACION_MENSAJES WHERE CODIGO = '") +
                        c + U("';"))
                .split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(textos.size(), 2) << c.toStdString();
        EXPECT_NE(textos[0].trimmed(), textos[1].trimmed()) << c.toStdString();
    }
    // The wizard of the system's entities, walked through its steps, finds every text it asks
    // for; its tags are codes of that list.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        app = std::make_shared<AppGuion>();
        app->strFicheroFormato = U("FORMATOS.TXT");
        clsGesImportacion ges;
        ges.strIdioma(U(idioma));
        ges.StrFicheroINI(strIni());
        ASSERT_TRUE(ges.booInicializar(bd));
        ASSERT_TRUE(ges.booAgregarFormato(U("OGZ2004"), QStringLiteral(ZJ_TEST_DATA "/FORMATOS.TXT"),
                                          U("2004"), false));
        ges.objAppImportacion(app);
        // The second datum both exists and fails, so one walk reaches the question of step 2 as
        // well as the windows of rejected records and errors.
        app->validar[U("K_2")].booExiste = true;
        app->validar[U("K_2")].booError = true;
        app->validar[U("K_2")].booCorrecto = false;
        app->importar[U("")].booResultado = false;
        // Declared after the manager it points to, so the window is destroyed first.
        F_IMPORTAR frm;
        frm.objGesImportacion = &ges;
        frm.show();
        for (QWidget* w : frm.findChildren<QWidget*>()) {
            const QString strTag = w->property("Tag").toString();
            if (!strTag.isEmpty()) {
                EXPECT_TRUE(CodigosAsistente().contains(strTag)) << strTag.toStdString();
            }
        }
        frm.cmdBuscar().click();
        frm.txt(0).clear();
        frm.cmd(1).click(); // no file
        frm.txt(0).setText(dir.filePath(U("NO_ESTA.TXT")));
        frm.cmd(1).click();
        EXPECT_EQ(dialogos->cajas.size(), 2u);
        dialogos->cajas.clear();
        // A recipient before any withholder, a line of no format, a withholder and its recipient.
        Analizar(frm, Fichero({U("2123456789"), U("9"), U("1123456789"), U("2123456789")}));
        {
            // These two windows are closed by script, as a modal dialog would otherwise wait for a
            // user. The block ends the script's life once both buttons have been tried.
            ZJTest::GuionVentanas ventanas;
            ventanas.Agregar(U("F_MOSTRAR"), [](QDialog& d) { d.close(); });
            ventanas.Agregar(U("F_ARBOL_ERRORES"), [](QDialog& d) { d.close(); });
            frm.cmd(3).click();
            frm.cmd(4).click();
        }
        // The No keeps the wizard open on step 1, so the walk can go on after the question's text
        // has been recorded.
        dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
        frm.close();
        frm.cmd(1).click();
        frm.cmd(1).click(); // no option chosen
        frm.opt(1).setChecked(true);
        frm.cmd(1).click();
        EXPECT_EQ(frm.lngPaso(), 3);
        const QStringList cajas = Cajas(dialogos.guion());
        EXPECT_EQ(cajas.size(), 2) << cajas.join(U(" | ")).toStdString(); // the question and the refusal
        for (const QString& c : cajas)
            EXPECT_FALSE(c.contains(U("No se pudo encontrar el mensaje"))) << c.toStdString();
        // Only the start is compared, because the final text goes on with the number of failed
        // data when there are any.
        EXPECT_TRUE(
            frm.lbl(9).text().startsWith(ges.objGestorMensajes()->strMensaje(U("M_FINAL_IMPORTACION"))));
        frm.cmd(2).click();
    }
}
