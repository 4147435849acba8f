/*
 * Tries the program's message, file, folder and text boxes against a scripted service, a service
 * with nobody to answer, and the real Qt windows. MsgBox and InputBox go through the service that
 * Dialogos() currently returns, so the scripted tests put a script in place, make their calls and
 * then read what it recorded. The Qt tests call a DialogosQt directly; that call blocks in the
 * dialog, so a timer started beforehand finds the modal window, reads it and presses something.
 * The dialogs' language is shared state: the tests that change it set it to "C" again at their
 * end.
 */
#include "Dialogos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QSet>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Plataforma;

namespace {

TEST(DialogosGuion, RegistraCadaCajaYRespondeDeLaCola) {
    // For as long as this object lives, Dialogos() returns its script, so no window opens. The
    // arrow reaches the script itself, with its queues and its records.
    GuionDialogosActivo guion;
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    guion->EncolarRespuesta(RespuestaDialogo::Reintentar);

    EXPECT_EQ(MsgBox("¿Borrar el perceptor?", BotonesDialogo::SiNo, IconoDialogo::Pregunta, "Perceptores"),
              RespuestaDialogo::Si);
    // Calling the service directly draws on the same queue as MsgBox: this second box takes the
    // second answer, Reintentar.
    EXPECT_EQ(Dialogos().Mostrar({"Copia", "No se pudo copiar.\r\nReintente.", IconoDialogo::Critico,
                                  BotonesDialogo::ReintentarCancelar}),
              RespuestaDialogo::Reintentar);
    // Queue empty: the safe answer.
    EXPECT_EQ(MsgBox("¿Salir?", BotonesDialogo::SiNoCancelar), RespuestaDialogo::Cancelar);
    // Three boxes were shown for two queued answers; the third found the queue empty and left the
    // count at 0.
    EXPECT_EQ(guion->RespuestasPendientes(), 0u);

    // An ASSERT, since the indexes below would read past the end if a box were lacking.
    ASSERT_EQ(guion->cajas.size(), 3u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Perceptores");
    EXPECT_EQ(guion->cajas[0].strTexto, "¿Borrar el perceptor?");
    EXPECT_EQ(guion->cajas[0].icono, IconoDialogo::Pregunta);
    EXPECT_EQ(guion->cajas[0].botones, BotonesDialogo::SiNo);
    EXPECT_EQ(guion->cajas[1].strTexto, "No se pudo copiar.\r\nReintente.") << "recorded as given";
    EXPECT_EQ(guion->cajas[1].icono, IconoDialogo::Critico);
    // The script keeps the empty title as it came; putting the program's name in its place is left
    // to the real window, as the DialogosQt test checks.
    EXPECT_EQ(guion->cajas[2].strTitulo, "") << "no title of its own";
    EXPECT_EQ(guion->cajas[2].icono, IconoDialogo::Ninguno);
    EXPECT_EQ(guion->cajas[2].botones, BotonesDialogo::SiNoCancelar);
}

// One table checked three ways, which have to agree: the static rule itself, a script with nothing
// queued, and the service that has no user. The expected answer is the one that commits to least,
// such as No for SiNo and Abortar for AbortarReintentarIgnorar.
TEST(DialogosGuion, RespuestaSeguraDeCadaJuegoDeBotones) {
    struct Caso {
        BotonesDialogo botones;
        RespuestaDialogo segura;
    } casos[] = {
        {BotonesDialogo::Aceptar, RespuestaDialogo::Aceptar},
        {BotonesDialogo::AceptarCancelar, RespuestaDialogo::Cancelar},
        {BotonesDialogo::SiNo, RespuestaDialogo::No},
        {BotonesDialogo::SiNoCancelar, RespuestaDialogo::Cancelar},
        {BotonesDialogo::ReintentarCancelar, RespuestaDialogo::Cancelar},
        {BotonesDialogo::AbortarReintentarIgnorar, RespuestaDialogo::Abortar},
    };
    GuionDialogosActivo guion;
    DialogosSinUsuario sinUsuario;
    for (const auto& c : casos) {
        EXPECT_EQ(DialogosSinUsuario::RespuestaSegura(c.botones), c.segura);
        EXPECT_EQ(MsgBox("t", c.botones), c.segura);
        ::testing::internal::CaptureStderr();
        // Called on the local object and not through Dialogos(), so the script does not see it.
        // This service writes its boxes to standard error, which is captured here and thrown away
        // to keep it out of the test output.
        EXPECT_EQ(sinUsuario.Mostrar({"T", "t", IconoDialogo::Ninguno, c.botones}), c.segura);
        ::testing::internal::GetCapturedStderr();
    }
    // Six cases give six records: the MsgBox calls count, the direct calls on sinUsuario do not.
    EXPECT_EQ(guion->cajas.size(), std::size(casos));
}

// Files and folders share one queue, while texts have their own. The open takes the first path,
// the folder chooser the second, and the save finds nothing left; "Nueva carpeta" is still there
// for InputBox after that.
TEST(DialogosGuion, FicherosCarpetasYTextos) {
    GuionDialogosActivo guion;
    guion->EncolarFichero("/tmp/uno.txt");
    guion->EncolarFichero("/tmp/carpeta");
    guion->EncolarTexto("Nueva carpeta");

    const PeticionFichero abrir{"Importar", "/datos", "", "Texto (*.txt);;Todos (*)"};
    EXPECT_EQ(Dialogos().AbrirFichero(abrir), "/tmp/uno.txt");
    EXPECT_EQ(Dialogos().ElegirCarpeta({"Destino", "/datos", "", ""}), "/tmp/carpeta");
    EXPECT_EQ(Dialogos().GuardarFichero({"Guardar", "/datos", "copia.zip", ""}), "") << "empty queue cancels";
    // InputBox takes text, title and initial value in that order, whereas a message or file
    // request begins with its title. The records checked below show that the first two are not
    // swapped on the way.
    EXPECT_EQ(InputBox("Nombre de la carpeta", "Crear carpeta", "Sin nombre"), "Nueva carpeta");
    EXPECT_EQ(InputBox("Otra"), "") << "empty queue cancels";

    // Cancelled requests are recorded too: two paths were queued but three requests are here, and
    // index 2 is the save that got no answer.
    ASSERT_EQ(guion->peticiones.size(), 3u);
    EXPECT_EQ(guion->peticiones[0].strTitulo, "Importar");
    EXPECT_EQ(guion->peticiones[0].strCarpetaInicial, "/datos");
    EXPECT_EQ(guion->peticiones[0].strFiltro, "Texto (*.txt);;Todos (*)");
    EXPECT_EQ(guion->peticiones[2].strNombreInicial, "copia.zip");
    ASSERT_EQ(guion->peticionesTexto.size(), 2u);
    EXPECT_EQ(guion->peticionesTexto[0].strTitulo, "Crear carpeta");
    EXPECT_EQ(guion->peticionesTexto[0].strTexto, "Nombre de la carpeta");
    EXPECT_EQ(guion->peticionesTexto[0].strValorInicial, "Sin nombre");
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(DialogosGuion, ElGuionSeRetiraAlSalirDeSuAmbito) {
    // Taken before any script of this test exists, so that the last line can tell whether the same
    // service is back once both scopes have closed.
    IDialogos* antes = &Dialogos();
    {
        GuionDialogosActivo exterior;
        EXPECT_EQ(&Dialogos(), &exterior.guion());
        {
            GuionDialogosActivo interior;
            EXPECT_EQ(&Dialogos(), &interior.guion());
            MsgBox("dentro");
        }
        EXPECT_EQ(&Dialogos(), &exterior.guion());
        MsgBox("fuera");
        // Only "fuera" is here: "dentro" went to the inner script while that one was in force, and
        // nothing is passed on to the outer one.
        ASSERT_EQ(exterior->cajas.size(), 1u);
        EXPECT_EQ(exterior->cajas[0].strTexto, "fuera");
    }
    EXPECT_EQ(&Dialogos(), antes);
}

TEST(Dialogos, ServicioPorDefectoSinPantallaEscribeEnErrorEstandar) {
    // The tests run on the offscreen platform: nobody could answer a real box.
    auto anterior = EstablecerDialogos(nullptr);
    // With nullptr set there is no installed service, yet Dialogos() still has to return one. The
    // cast finds out which class it chose.
    IDialogos& s = Dialogos();
    EXPECT_NE(dynamic_cast<DialogosSinUsuario*>(&s), nullptr);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MsgBox("El importe no es válido: año 2005", BotonesDialogo::SiNo, IconoDialogo::Exclamacion,
                     "Retenciones ñ"),
              RespuestaDialogo::No);
    EXPECT_EQ(s.AbrirFichero({"Importar datos", "", "", ""}), "");
    EXPECT_EQ(s.GuardarFichero({"Guardar", "", "", ""}), "");
    EXPECT_EQ(s.ElegirCarpeta({"Carpeta", "", "", ""}), "");
    EXPECT_EQ(InputBox("Nombre", "Crear carpeta"), "");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The expected line is the title in square brackets, a space, the text and a line end. The
    // accented letters are compared byte by byte, so a change of encoding on the way would fail
    // here.
    EXPECT_NE(err.find("[Retenciones ñ] El importe no es válido: año 2005\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Importar datos"), std::string::npos);
    EXPECT_NE(err.find("Crear carpeta"), std::string::npos);

    // Hands the earlier service back. Without this, later tests would run with whatever the
    // nullptr above left in force.
    EstablecerDialogos(std::move(anterior));
}

// Runs `accion` on the first modal dialog that appears while `mostrar` runs; the
// dialog is closed in any case, so the test never waits on a window.
void ConDialogoModal(const std::function<void()>& mostrar, const std::function<void(QDialog*)>& accion) {
    bool booHecho = false;
    QElapsedTimer reloj;
    reloj.start();
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d != nullptr && !booHecho) {
            // The action runs once, on the first tick that finds a dialog. If it leaves a dialog
            // open, later ticks do not repeat it; they only wait for the time limit below.
            booHecho = true;
            accion(d);
        } else if (d != nullptr && reloj.elapsed() > 5000) {
            // Reached when the action returned without closing the dialog, for instance after a
            // failed ASSERT, which leaves only the lambda and not the test. The 5000 ms are
            // counted from before `mostrar` is called, not from the dialog's appearance.
            d->reject();
        }
    });
    // The timer has to be running before `mostrar`, which does not return until the dialog closes;
    // it is the dialog's own event loop that delivers the ticks.
    sondeo.start(10);
    mostrar();
    sondeo.stop();
    EXPECT_TRUE(booHecho) << "no dialog was shown";
}

TEST(DialogosQt, CajaDeMensajeComoLaDelSistema) {
    DialogosQt qt;
    // Starts as Aceptar, which a SiNo box has no button for, so the No expected below can only
    // come from the click.
    RespuestaDialogo respuesta = RespuestaDialogo::Aceptar;
    QString titulo, texto;
    Qt::TextFormat formato = Qt::AutoText;
    QMessageBox::StandardButton porDefecto = QMessageBox::NoButton;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    ConDialogoModal(
        [&] {
            respuesta =
                qt.Mostrar({"", "<b>a</b> < b\r\nc", IconoDialogo::Exclamacion, BotonesDialogo::SiNo});
        },
        [&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            titulo = box->windowTitle();
            texto = box->text();
            formato = box->textFormat();
            icono = box->icon();
            porDefecto = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
    EXPECT_EQ(respuesta, RespuestaDialogo::No);
    EXPECT_EQ(titulo, QGuiApplication::applicationDisplayName()) << "no title: the program's";
    EXPECT_FALSE(titulo.isEmpty());
    // The tags stay in the text as typed and "\r\n" has become "\n". The plain format checked next
    // matters as well: under Qt::AutoText the same string could be taken for rich text and the
    // tags would vanish from the screen.
    EXPECT_EQ(texto, "<b>a</b> < b\nc");
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(icono, QMessageBox::Warning);
    EXPECT_EQ(porDefecto, QMessageBox::Yes) << "the first button is the default";

    struct Caso {
        BotonesDialogo botones;
        QMessageBox::StandardButton pulsado;
        RespuestaDialogo respuesta;
    } casos[] = {
        {BotonesDialogo::Aceptar, QMessageBox::Ok, RespuestaDialogo::Aceptar},
        {BotonesDialogo::AceptarCancelar, QMessageBox::Cancel, RespuestaDialogo::Cancelar},
        {BotonesDialogo::SiNoCancelar, QMessageBox::Yes, RespuestaDialogo::Si},
        {BotonesDialogo::ReintentarCancelar, QMessageBox::Retry, RespuestaDialogo::Reintentar},
        {BotonesDialogo::AbortarReintentarIgnorar, QMessageBox::Ignore, RespuestaDialogo::Ignorar},
        {BotonesDialogo::AbortarReintentarIgnorar, QMessageBox::Abort, RespuestaDialogo::Abortar},
    };
    for (const auto& c : casos) {
        // No is the answer of none of these cases, so a call that failed to set the result would
        // show.
        RespuestaDialogo r = RespuestaDialogo::No;
        QString tituloCaja;
        ConDialogoModal(
            [&] {
                r = qt.Mostrar({"Título", "t", IconoDialogo::Ninguno, c.botones});
            },
            [&](QDialog* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                ASSERT_NE(box, nullptr);
                tituloCaja = box->windowTitle();
                // button() gives null for a button the box does not have, so this both checks the
                // set of buttons and guards the click.
                ASSERT_NE(box->button(c.pulsado), nullptr);
                box->button(c.pulsado)->click();
            });
        EXPECT_EQ(r, c.respuesta);
        EXPECT_EQ(tituloCaja, "Título");
    }
}

// The buttons speak the user's language, and a long title is not cut by a narrow box.
TEST(DialogosQt, BotonesEnElIdiomaDelUsuarioYTituloEntero) {
    // The language code is accepted loosely: "e " in lower case with a trailing blank gives the
    // same language as "E", and the unknown "X" gives the texts of "C".
    struct Caso {
        const char* idioma;
        BotonesDialogo botones;
        QStringList textos; // mnemonics dropped
    } casos[] = {
        {"C", BotonesDialogo::SiNo, {"Sí", "No"}},
        {"C", BotonesDialogo::AceptarCancelar, {"Aceptar", "Cancelar"}},
        {"C", BotonesDialogo::AbortarReintentarIgnorar, {"Anular", "Reintentar", "Omitir"}},
        {"E", BotonesDialogo::SiNoCancelar, {"Bai", "Ez", "Utzi"}},
        {"E", BotonesDialogo::Aceptar, {"Onartu"}},
        {"e ", BotonesDialogo::ReintentarCancelar, {"Saiatu berriro", "Utzi"}},
        {"X", BotonesDialogo::SiNo, {"Sí", "No"}},
    };
    const QString strTitulo = QString::fromUtf8(
        "Recuperación de datos del ejercicio anterior - Atxikipenak eta konturako sarrerak");
    DialogosQt qt;
    for (const Caso& c : casos) {
        EstablecerIdiomaDialogos(QString::fromUtf8(c.idioma));
        QStringList textos;
        int intAncho = 0;
        ConDialogoModal(
            [&] {
                qt.Mostrar({strTitulo, "t", IconoDialogo::Pregunta, c.botones});
            },
            [&](QDialog* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                ASSERT_NE(box, nullptr);
                for (QAbstractButton* b : box->buttons())
                    textos << b->text().remove(u'&');
                intAncho = box->width();
                box->reject();
            });
        // Compared as sets because Qt arranges the buttons by role and platform, not in the order
        // of the table.
        EXPECT_EQ(QSet<QString>(textos.begin(), textos.end()),
                  QSet<QString>(c.textos.begin(), c.textos.end()))
            << c.idioma;
        // The message is a single letter, so the box would be narrow by itself; it has to be wider
        // than the title, measured in the application's font.
        EXPECT_GT(intAncho, QFontMetrics(QApplication::font()).horizontalAdvance(strTitulo)) << c.idioma;
    }
    // The input box too.
    EstablecerIdiomaDialogos("E");
    QString strAceptar, strCancelar;
    ConDialogoModal(
        [&] {
            qt.PedirTexto({"Karpeta sortu", "Izena", ""});
        },
        [&](QDialog* d) {
            // The two buttons are told apart by which is the default, not by their text, since the
            // text is what is being checked. Nothing strips an "&" here, unlike in the message
            // boxes above, so these captions must come without one.
            for (auto* b : d->findChildren<QPushButton*>()) {
                if (b->isDefault())
                    strAceptar = b->text();
                else
                    strCancelar = b->text();
            }
            d->reject();
        });
    EXPECT_EQ(strAceptar, "Onartu");
    EXPECT_EQ(strCancelar, "Utzi");
    // The language outlives this test, so it is set back for those that follow, and then read to
    // confirm that the change took.
    EstablecerIdiomaDialogos("C");
    EXPECT_EQ(strIdiomaDialogos(), "C");
}

TEST(DialogosQt, FiltroDelSistemaAFiltroQt) {
    // Pairs of "text|patterns" become Qt entries joined by ";;". Patterns already in the text are
    // not repeated, "*.*" becomes "*", and ";" between patterns becomes a blank. A text with empty
    // patterns ("Sin patrones") or with no partner ("Suelto") is dropped. In "Datos (2005)
    // (*.dat)" only the last bracket counts as patterns, so "(2005)" stays. Filters already in
    // Qt's form pass unchanged.
    struct Caso {
        QString entrada;
        QString qt;
    } casos[] = {
        {"Texto (*.txt);;Todos (*)", "Texto (*.txt);;Todos (*)"},
        {"", ""},
        {"Ficheros de texto (*.txt)|*.txt|Todos los ficheros (*.*)|*.*",
         "Ficheros de texto (*.txt);;Todos los ficheros (*)"},
        {"Bases de datos|*.mdb;*.MDB", "Bases de datos (*.mdb *.MDB)"},
        {"Copias|*.zip|Sin patrones|", "Copias (*.zip)"},
        {"Impar|*.txt|Suelto", "Impar (*.txt)"},
        {"Datos (2005) (*.dat)|*.dat", "Datos (2005) (*.dat)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DialogosQt::FiltroQt(c.entrada), c.qt) << c.entrada.toStdString();

    // The entry chosen at the start, counted from 1; anything else is the first one.
    const QString filtro = DialogosQt::FiltroQt("Internet (*.Z83)|*.Z83|Disquete (*.*)|*.*");
    // The entry comes back in Qt's form, "Disquete (*)" and not "(*.*)", because it is picked from
    // the converted filter. Below, 3 is one past the last entry, and falls back to the first just
    // as 0 and -1 do.
    EXPECT_EQ(DialogosQt::EntradaFiltroQt(filtro, 2), "Disquete (*)");
    for (int i : {0, 1, 3, -1})
        EXPECT_EQ(DialogosQt::EntradaFiltroQt(filtro, i), "Internet (*.Z83)") << i;
}

TEST(DialogosQt, FiltroSeAplicaEnElDialogoDeFicheros) {
    DialogosQt qt;
    // Starts as a text that is not empty, so the empty result below proves that cancelling
    // returned it.
    QString r = "x";
    QStringList filtros;
    QString titulo;
    ConDialogoModal(
        [&] {
            r = qt.AbrirFichero({"", "/", "", "Texto|*.txt|Todos|*.*"});
        },
        [&](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(fd, nullptr);
            filtros = fd->nameFilters();
            titulo = fd->windowTitle();
            fd->reject();
        });
    EXPECT_EQ(r, "") << "cancelled";
    EXPECT_EQ(filtros, (QStringList{"Texto (*.txt)", "Todos (*)"}));
    EXPECT_EQ(titulo, "Abrir");

    // The second entry chosen from the start.
    QString elegido;
    PeticionFichero p{"", "/", "", "Texto|*.txt|Todos|*.*"};
    p.intIndiceFiltro = 2;
    ConDialogoModal([&] { r = qt.AbrirFichero(p); },
                    [&](QDialog* d) {
                        auto* fd = qobject_cast<QFileDialog*>(d);
                        ASSERT_NE(fd, nullptr);
                        // Read from the open dialog before it is rejected; the index 2 must
                        // already have selected the second entry.
                        elegido = fd->selectedNameFilter();
                        fd->reject();
                    });
    EXPECT_EQ(elegido, "Todos (*)");
}

TEST(DialogosQt, ElDialogoDeFicherosNoMuestraIngles) {
    // Every text of the open and save dialogs in the dialogs' language; no English word of the
    // toolkit's on its labels, buttons, hints or headings.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty file and a subfolder give the list one row of each sort, so the size, kind and date
    // cells have something to show. The same file is the one to be replaced in the second half of
    // the test.
    QFile existente(dir.filePath("copia.txt"));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Searched for as whole words and with their case: "Mar" is found in an English date but not
    // in "Marzo" or "mar". The months are here because the list shows dates.
    const QStringList ingles{
        "Look in", "File name",     "Files of type", "Open", "Save",   "Cancel", "Back",
        "Forward", "Parent",        "Folder",        "List", "Detail", "Name",   "Size",
        "Type",    "Date Modified", "Computer",      "Show", "KiB",    "bytes",  "document",
        "Dec",     "Jan",           "Feb",           "Mar",  "Apr",    "May",    "Jun",
        "Jul",     "Aug",           "Sep",           "Oct",  "Nov"};
    struct Caso {
        const char* idioma;
        bool booGuardar;
        const char* aceptar;
        const char* nombre;
    };
    for (const Caso& c : {Caso{"C", false, "&Abrir", "&Nombre:"}, Caso{"E", false, "&Ireki", "&Izena:"},
                          Caso{"C", true, "&Guardar", "&Nombre:"}, Caso{"E", true, "&Gorde", "&Izena:"}}) {
        SCOPED_TRACE(std::string(c.idioma) + (c.booGuardar ? " save" : " open"));
        EstablecerIdiomaDialogos(QString::fromUtf8(c.idioma));
        DialogosQt qt;
        QStringList textos;
        QString strAceptar, strNombre;
        ConDialogoModal(
            [&] {
                const PeticionFichero p{"Copia", dir.path(), "", "Texto|*.txt"};
                c.booGuardar ? qt.GuardarFichero(p) : qt.AbrirFichero(p);
            },
            [&](QDialog* d) {
                auto* fd = qobject_cast<QFileDialog*>(d);
                ASSERT_NE(fd, nullptr);
                // The list is filled by a thread of the toolkit's: wait for the folder's two entries.
                auto* lista = fd->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
                // "treeView", like "fileNameEdit" further down, is the name of a widget inside
                // Qt's own file dialog. The system's native dialog has no such children, and this
                // check would fail with it.
                ASSERT_NE(lista, nullptr);
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    return lista->model()->rowCount(lista->rootIndex()) >= 2;
                })) << "the folder's entries never came";
                for (QLabel* l : fd->findChildren<QLabel*>())
                    textos << l->text();
                for (QAbstractButton* b : fd->findChildren<QAbstractButton*>())
                    textos << b->text() << b->toolTip();
                for (QAction* a : fd->findChildren<QAction*>())
                    textos << a->text();
                // A header without a model counts no sections, so the loop does not touch the null
                // model.
                for (QHeaderView* h : fd->findChildren<QHeaderView*>())
                    for (int i = 0; i < h->count(); ++i)
                        textos << h->model()->headerData(i, Qt::Horizontal).toString();
                // Rows are counted under the view's root index, which is the folder on show;
                // without it the top of the model would be read instead. Views that have no model
                // yet are skipped.
                for (QAbstractItemView* v : fd->findChildren<QAbstractItemView*>())
                    if (v->model())
                        for (int i = 0; i < v->model()->rowCount(v->rootIndex()); ++i)
                            for (int j = 0; j < v->model()->columnCount(v->rootIndex()); ++j)
                                textos << v->model()->index(i, j, v->rootIndex()).data().toString();
                strAceptar = fd->labelText(QFileDialog::Accept);
                strNombre = fd->labelText(QFileDialog::FileName);
                fd->reject();
            });
        // Finding this cell also shows that the list's contents were collected, so the search for
        // English words below is not passing over an empty list.
        EXPECT_TRUE(textos.contains(QString::fromUtf8(*c.idioma == 'E' ? "TXT fitxategia" : "Fichero TXT")))
            << "a file's kind after its extension";
        EXPECT_EQ(strAceptar, c.aceptar);
        EXPECT_EQ(strNombre, c.nombre);
        for (const QString& t : textos)
            for (const QString& palabra : ingles)
                EXPECT_FALSE(QString(t).remove(u'&').contains(QRegularExpression("\\b" + palabra + "\\b")))
                    << t.toStdString();
    }

    // Replacing a file is asked in the user's words, and "No" goes back to the dialog.
    EstablecerIdiomaDialogos("E");
    DialogosQt qt;
    int intVeces = 0;
    QString strPregunta;
    // A QPointer turns null when its window is destroyed, so a later window that happens to get
    // the same address is not mistaken for the one already answered.
    QPointer<QWidget> ultimo;
    QElapsedTimer reloj;
    reloj.start();
    QTimer sondeo;
    // ConDialogoModal acts on one dialog only, and here several follow one another: file dialog,
    // question answered No, file dialog again, question answered Yes.
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // A window already dealt with is left alone, or it would be answered again every 10 ms.
        // When no window is up, `ultimo` is cleared, so the same dialog shown again counts as a
        // new appearance. After 10 seconds a dialog still open is rejected, to keep the test from
        // hanging.
        if (w == nullptr || w == ultimo) {
            if (w == nullptr) ultimo = nullptr;
            if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && reloj.elapsed() > 10000) d->reject();
            return;
        }
        ultimo = w;
        if (auto* fd = qobject_cast<QFileDialog*>(w)) {
            // A third appearance would mean that Yes had not ended the saving; rejecting it stops
            // the round, and the count of 3 fails the check below.
            if (++intVeces > 2) return fd->reject();
            auto* nombre = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr);
            nombre->setText(QStringLiteral("copia.txt"));
            // QFileDialog's accept is protected, so it is called by name through the meta-object;
            // it stands for the user pressing the accept button.
            QMetaObject::invokeMethod(fd, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            strPregunta = box->text();
            // intVeces is the number of file dialogs seen so far: at 1 the answer is No, at 2 it
            // is Yes.
            box->button(intVeces == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        }
    });
    sondeo.start(10);
    const QString r = qt.GuardarFichero({"Copia", dir.path(), "", ""});
    sondeo.stop();
    EstablecerIdiomaDialogos("C");
    EXPECT_EQ(intVeces, 2) << "No takes the user back to the dialog";
    // Only the name was typed; the result is the full path, joined to the folder the dialog was
    // opened in.
    EXPECT_EQ(r, dir.filePath("copia.txt"));
    EXPECT_TRUE(strPregunta.contains("fitxategia badago")) << strPregunta.toStdString();
}

TEST(DialogosQt, CajaDeTexto) {
    DialogosQt qt;
    QString r = "x";
    ConDialogoModal(
        [&] {
            r = qt.PedirTexto({"Crear carpeta", "Nombre", "Inicial"});
        },
        [&](QDialog* d) {
            auto* in = qobject_cast<QInputDialog*>(d);
            ASSERT_NE(in, nullptr);
            EXPECT_EQ(in->textValue(), "Inicial");
            EXPECT_EQ(in->labelText(), "Nombre");
            // Replaces the initial value, so the result shows that the edited text is returned and
            // not the one passed in.
            in->setTextValue("Datos 2005");
            in->accept();
        });
    EXPECT_EQ(r, "Datos 2005");
    ConDialogoModal(
        [&] {
            r = qt.PedirTexto({"Crear carpeta", "Nombre", "Inicial"});
        },
        [&](QDialog* d) { d->reject(); });
    // Cancelling drops the initial text as well: the result is empty, not "Inicial", and not the
    // "Datos 2005" left in `r` by the first call.
    EXPECT_EQ(r, "") << "cancelled";
}

} // namespace
