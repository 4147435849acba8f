// The staged module on folders of its own: how each start-up failure ends, and what a run leaves.
#include "ApoyoModulo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using ZJTestModulo::Modulo;

namespace {

// Counts the lines that hold both the code and the GRV mark, wherever they stand in the line.
// Empty content gives 0, so a check for 0 does not by itself prove that the file exists.
int intEntradas(const QByteArray& p_bytErrores, const QByteArray& p_bytCodigo) {
    int n = 0;
    for (const QByteArray& linea : p_bytErrores.split('\n'))
        if (linea.contains(p_bytCodigo) && linea.contains("GRV")) ++n;
    return n;
}

} // namespace

// Each case breaks one thing in a fresh staged module and runs it. The flags tell how far the
// start-up got: whether the errors file was already known, and whether a serious entry could be
// written to it.
TEST(ZJMZ8305Arranque, CadaFicheroDeDefinicionRotoParaEnSuPaso) {
    struct Caso {
        const char* szNombre;
        std::function<void(Modulo&)> fnRomper;
        bool booErroresConocido; // the errors file is named by then
        bool booEntrada;         // and holds the serious entry
        const char* szStderr;
    };
    // The lambda keeps just the pointer to the name, which is enough because the names are string
    // literals and outlive the table.
    const auto Quitar = [](const char* f) { return [f](Modulo& m) { QFile::remove(m.strPrn + "/" + f); }; };
    // The line goes after the shipped ones, so the definitions before it stay valid and the added
    // line alone is what the load can stumble on. A failed ASSERT here leaves the lambda, not the
    // test.
    const auto Anadir = [](const char* f, const char* linea) {
        return [f, linea](Modulo& m) {
            QFile fi(m.strPrn + "/" + f);
            ASSERT_TRUE(fi.open(QIODevice::Append));
            fi.write(linea);
        };
    };
    // A NUL inside a name of a definition file.
    const auto AnadirNul = [](const char* f, const char* antes, const char* despues) {
        // The text comes in two halves because a plain C string ends at its first NUL: written as
        // one literal, the rest of the line would be lost. For F_ENT the name becomes EJER, a NUL
        // and CICIO_0.
        return [f, antes, despues](Modulo& m) {
            QFile fi(m.strPrn + "/" + f);
            ASSERT_TRUE(fi.open(QIODevice::Append));
            fi.write(QByteArray(antes) + '\0' + QByteArray(despues));
        };
    };
    // An empty last column asks for no particular text, as an empty string is found in any output;
    // the check that something was printed still holds. The rows that break or remove PAR_ENTRADA,
    // and the one without a parameter file, have both flags false: the run ends before it knows
    // where its errors go.
    const std::vector<Caso> casos = {
        {"F_ENT con un NUL en un nombre", AnadirNul("F_ENT.TXT", " Z | 1 | EJER", "CICIO_0 | NUM | 4\r\n"), true,
         true, "[Carga Formatos]"},
        {"F_PDF con un NUL en un nombre", AnadirNul("F_PDF.TXT", " S02 | 499 | MA", "L | TXT | 8\r\n"), true,
         true, "[Carga Formatos]"},
        {"OBJ_OBJ con un NUL en un nombre", AnadirNul("OBJ_OBJ.TXT", "OT", "RO|Otro|Beste\r\n"), true, true,
         "imprimible"},
        {"OBJ_PRO con un NUL en un nombre",
         AnadirNul("OBJ_PRO.TXT", "OTROS|9|RE", "PE|Repe|Errepi|CUR||0|15||599|2||IMPORTE|2||15||15||0|\r\n"),
         true, true, ""},
        {"PAR_ENTRADA con un NUL en un nombre",
         AnadirNul("PAR_ENTRADA.TXT", "N|TXT|Parametros|OT", "RO|F_OTRO|11|||SFC\r\n"), false, false,
         "imprimible"},
        {"DEF_IMP con un NUL en un nombre", AnadirNul("DEF_IMP.TXT", "C@Z8301@100@100@@N", "UL@@@T@I@N@@@3@Mal@N\r\n"),
         true, true, "imprimible"},
        {"MENSAJES con un NUL", AnadirNul("MENSAJES.TXT", "998|ME", "N|a|b\r\n"), true, true, ""},
        {"PROVINCIAS con un NUL", AnadirNul("PROVINCIAS.TXT", "99|OT", "RA\r\n"), true, true, ""},
        {"sin PAR_ENTRADA", Quitar("PAR_ENTRADA.TXT"), false, false, ""},
        {"fila QVS", Anadir("PAR_ENTRADA.TXT", "N|TXT|Parametros|QVS|QVS|11|||TXT\r\n"), false, false, ""},
        {"sin OBJ_PRO", Quitar("OBJ_PRO.TXT"), true, true, ""},
        {"OBJ_PRO con un objeto desconocido", Anadir("OBJ_PRO.TXT", "OTRO|1|P|P|P|STR||||||||TEXTO\r\n"),
         true, true, "[Cargar Gestor Objetos]"},
        {"OBJ_PRO con una casilla repetida",
         Anadir("OBJ_PRO.TXT", "OTROS|9|REPE|Repe|Errepi|CUR||0|15||599|2||IMPORTE|2||15||15||0|\r\n"), true,
         true, "[Agregar Indice]"},
        {"sin F_ENT", Quitar("F_ENT.TXT"), true, true, ""},
        {"sin F_PDF", Quitar("F_PDF.TXT"), true, true, ""},
        {"F_PDF con un tipo desconocido",
         Anadir("F_PDF.TXT", " S02 | 499 | MAL | FEC | 8 | | | Mal | | PERCEPTOR | MAL\r\n"), true, true,
         "[Carga Formatos]"},
        {"sin F_XML", Quitar("F_XML.TXT"), true, true, ""},
        {"F_XML con una sección partida", Anadir("F_XML.TXT", "RC|OTRO|0|X\r\n"), true, true,
         "[Cargar formatos]"},
        {"F_LOG sin ERROR",
         [](Modulo& m) { Modulo::Escribir(m.strPrn + "/F_LOG.TXT", " OTRO|  -  | A | TXT | 5 |\r\n"); }, true,
         false, ""},
        {"sin DEF_IMP", Quitar("DEF_IMP.TXT"), true, true, ""},
        {"DEF_IMP con un campo de otra página",
         Anadir("DEF_IMP.TXT", "C@Z8311@100@100@@101@@@T@I@N@@@3@Mal@N\r\n"), true, true, "a la Pagina"},
        {"mensaje de cinco campos", Anadir("MENSAJES.TXT", "999|MEN|a|b|c\r\n"), true, true, ""},
        {"provincia repetida", Anadir("PROVINCIAS.TXT", "48|Otra\r\n"), true, true, ""},
        {"parametros no validos", [](Modulo& m) { m.EscribirParametros("", m.strErrores); }, true, true,
         "[Fichero INI]"},
        {"fichero de parametros que no existe", [](Modulo& m) { QFile::remove(m.strParametros); }, false,
         false, "[Fichero INI] No existe el fichero de parámetros '"},
    };
    // A new Modulo for each case keeps one broken definition from reaching the next, and the trace
    // puts the name of the case in each failure message.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        c.fnRomper(m);
        const auto r = m.Ejecutar();
        ASSERT_TRUE(r.booTerminado) << r.strError.toStdString();
        EXPECT_EQ(r.intCodigoSalida, 1);
        EXPECT_FALSE(r.baErrores.isEmpty()); // the failing step told why
        EXPECT_TRUE(r.baErrores.contains(c.szStderr)) << r.baErrores.toStdString();
        EXPECT_FALSE(m.booHayCopias());
        // Compared in both directions: the file has to be there once its name is known, and must
        // not appear when the run stopped earlier.
        EXPECT_EQ(QFileInfo::exists(m.strErrores), c.booErroresConocido);
        const QByteArray bytErrores = Modulo::Leer(m.strErrores);
        EXPECT_EQ(intEntradas(bytErrores, "990"), c.booEntrada ? 1 : 0) << bytErrores.toStdString();
        // This is the case of F_LOG without its ERROR record: the file is created, but there is no
        // format to write an entry with, so it stays empty.
        if (c.booErroresConocido && !c.booEntrada) {
            EXPECT_TRUE(bytErrores.isEmpty());
        }
    }
}

// A data file that cannot be read ends the run with exit code 1, one 990 entry in the errors file,
// a message in the language of the parameters and no copies left behind.
TEST(ZJMZ8305Arranque, FicheroDeDatosQueNoSePuedeLeer) {
    struct Caso {
        QString strDatos;
        QString strIdioma;
        QByteArray bytCaja;
    };
    const QByteArray bytTitulo = "[Darizido Tavru Pernosta Z83 -2005 (Test V.1.1)] ";
    // With "-" the message ends right after the text, as the line break in the expected bytes
    // shows; with a real path, the path follows in brackets. Language C gives the Spanish text and
    // E the Basque one.
    const std::vector<Caso> casos = {
        {"-", "C", bytTitulo + "No se puede leer el fichero de datos\n"},
        {"/no/existe/DATOS.TXT", "C", bytTitulo + "No se puede leer el fichero de datos (/no/existe/DATOS.TXT)\n"},
        {"/no/existe/DATOS.TXT", "E", bytTitulo + "Ezin da datu-fitxategia irakurri (/no/existe/DATOS.TXT)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strDatos.toStdString() + " " + c.strIdioma.toStdString());
        Modulo m;
        m.EscribirParametros(c.strDatos, m.strErrores, c.strIdioma);
        const auto r = m.Ejecutar();
        ASSERT_TRUE(r.booTerminado);
        EXPECT_EQ(r.intCodigoSalida, 1);
        EXPECT_TRUE(r.baErrores.contains(c.bytCaja)) << r.baErrores.toStdString();
        EXPECT_FALSE(m.booHayCopias());
        EXPECT_EQ(intEntradas(Modulo::Leer(m.strErrores), "990"), 1);
    }
}

TEST(ZJMZ8305Arranque, UnaEjecucionCompletaDejaSusCopiasSoloParaElUsuario) {
    Modulo m;
    // Old content and read permission for others are put there on purpose, so that the checks
    // below show both being replaced by the run.
    Modulo::Escribir(m.strErrores, "registros de otra ejecucion\r\n");
    QFile(m.strErrores).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const auto r = m.Ejecutar();
    ASSERT_TRUE(r.booTerminado);
    // Its one line is no valid record: never a success.
    EXPECT_EQ(r.intCodigoSalida, 1);
    const QByteArray bytErrores = Modulo::Leer(m.strErrores);
    EXPECT_FALSE(bytErrores.contains("otra ejecucion"));
    EXPECT_EQ(intEntradas(bytErrores, "992"), 1) << bytErrores.toStdString();
    // Qt reports the rights of the current user in separate bits besides those of the owner. They
    // are masked out before comparing; any bit left for group, others or execution makes the
    // comparison fail.
    const QFileDevice::Permissions soloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Each copy is compared byte for byte with its source after the run, so the copy of the errors
    // file has to include the last entry written.
    const std::vector<std::pair<QString, QString>> copias = {
        {"QVSPAR.TXT", m.strParametros}, {"QVSDAT.TXT", m.strDatos}, {"QVSERR.TXT", m.strErrores}};
    for (const auto& [copia, original] : copias) {
        SCOPED_TRACE(copia.toStdString());
        const QString strCopia = m.strModulo + "/" + copia;
        EXPECT_EQ(Modulo::Leer(strCopia), Modulo::Leer(original));
        EXPECT_EQ(QFile(strCopia).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), soloUsuario);
    }
    EXPECT_EQ(QFile(m.strErrores).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), soloUsuario);
}

TEST(ZJMZ8305Arranque, ElFicheroDeErroresEsEseFicheroYNingunOtro) {
    {
        // A name with a wildcard names that file only.
        Modulo m;
        // E1.TXT would match the pattern E*.TXT. If the name were expanded instead of taken
        // literally, this file would be the one to lose its content.
        const QString strOtro = m.dir.filePath("E1.TXT");
        Modulo::Escribir(strOtro, "ajeno\r\n");
        m.EscribirParametros(m.strDatos, m.dir.filePath("E*.TXT"));
        m.Ejecutar();
        EXPECT_EQ(Modulo::Leer(strOtro), "ajeno\r\n");
        EXPECT_EQ(intEntradas(Modulo::Leer(m.dir.filePath("E*.TXT")), "992"), 1);
    }
    {
        // A link in its place is not followed: the file it points to keeps its contents.
        Modulo m;
        // The link can be made because a fresh module has no errors file yet; QFile::link fails
        // when the name is taken. The run has to give up with code 1 instead of writing through
        // the link.
        const QString strDestino = m.dir.filePath("AJENO.TXT");
        Modulo::Escribir(strDestino, "ajeno\r\n");
        ASSERT_TRUE(QFile::link(strDestino, m.strErrores));
        const auto r = m.Ejecutar();
        EXPECT_EQ(r.intCodigoSalida, 1);
        EXPECT_EQ(Modulo::Leer(strDestino), "ajeno\r\n");
        EXPECT_FALSE(m.booHayCopias());
    }
}

// Exit code 2 tells a start without parameters from the 1 of a run that failed. No errors file
// appears, since its path would come from the missing parameters.
TEST(ZJMZ8305Arranque, SinFicheroDeParametrosNiUsuario) {
    Modulo m;
    for (const QStringList& args : {QStringList{}, QStringList{"--headless"}}) {
        const auto r = m.Ejecutar(args);
        ASSERT_TRUE(r.booTerminado);
        EXPECT_EQ(r.intCodigoSalida, 2);
        // Without a parameter file there is no language yet: told in both.
        EXPECT_TRUE(r.baErrores.contains("falta el fichero de parámetros")) << r.baErrores.toStdString();
        EXPECT_TRUE(r.baErrores.contains("parametro-fitxategia falta da")) << r.baErrores.toStdString();
        EXPECT_FALSE(QFileInfo::exists(m.strErrores));
    }
}

TEST(ZJMZ8305Arranque, SIGTERMEsUnaCancelacionConfirmada) {
    // The run waits at its messages file (a pipe that this test fills), after the errors file is
    // known: stopped from outside there, it is not killed but ends its run and reports it failed.
    Modulo m;
    const QString strMensajes = m.strPrn + "/MENSAJES.TXT";
    // Read before the file is removed, because these same bytes are fed to the pipe later on.
    const QByteArray bytMensajes = Modulo::Leer(strMensajes);
    ASSERT_FALSE(bytMensajes.isEmpty());
    ASSERT_TRUE(QFile::remove(strMensajes));
    // Opening a pipe for reading blocks until someone opens it for writing, which holds the module
    // at a known step for as long as the test needs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(strMensajes).constData(), 0600), 0);

    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(m.strModulo + "/ZJMZ8305", {m.strParametros});
    ASSERT_TRUE(p.waitForStarted(30000));
    QElapsedTimer reloj;
    reloj.start();
    // The errors file appearing is the sign that the parameters have been read. The loop also ends
    // when time runs out or the process dies, and the two checks after it tell these apart.
    while (!QFileInfo::exists(m.strErrores) && reloj.elapsed() < 60000 && p.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(m.strErrores));
    ASSERT_EQ(p.state(), QProcess::Running);
    p.terminate(); // SIGTERM

    // The module opens the pipe for reading; then it gets the messages and goes on.
    int fd = -1;
    while (fd < 0 && reloj.elapsed() < 60000) {
        // Without O_NONBLOCK this call would hang for ever if the module had died. With it, the
        // open fails while nobody is reading, and the loop tries again until the 60 seconds
        // counted from the start are over.
        fd = ::open(QFile::encodeName(strMensajes).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) QThread::msleep(20);
    }
    ASSERT_GE(fd, 0);
    ::fcntl(fd, F_SETFL, 0);
    // The descriptor is back in blocking mode by now, so a messages file larger than the pipe's
    // buffer is still written whole. Closing it afterwards gives the module its end of file.
    ASSERT_EQ(::write(fd, bytMensajes.constData(), static_cast<size_t>(bytMensajes.size())),
              bytMensajes.size());
    ::close(fd);

    ASSERT_TRUE(p.waitForFinished(60000));
    // A process killed by the signal would be reported as CrashExit; a normal exit with code 1
    // shows that the module handled the signal and finished by itself.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    // Its errors file is whole: this run's entry, no outcome of success, and its copy.
    const QByteArray bytErrores = Modulo::Leer(m.strErrores);
    EXPECT_EQ(intEntradas(bytErrores, "992"), 1) << bytErrores.toStdString();
    EXPECT_FALSE(bytErrores.contains(" 102 "));
    EXPECT_EQ(Modulo::Leer(m.strModulo + "/QVSERR.TXT"), bytErrores);
}

namespace {

// An X server of the test's own, for what only shows on a desktop; the window looked for by title.
struct PantallaVirtual {
    // An empty strDisplay means that there is no usable server, whatever the reason; the test
    // looks at it and skips.
    QProcess servidor;
    QString strDisplay;

    PantallaVirtual() {
        const QString strXvfb = QStandardPaths::findExecutable("Xvfb");
        if (strXvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) return;
        // The server picks a free display and writes its number once it takes clients.
        servidor.start(strXvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!servidor.waitForStarted(10000)) return;
        QElapsedTimer reloj;
        reloj.start();
        while (!servidor.canReadLine() && reloj.elapsed() < 30000) servidor.waitForReadyRead(200);
        // The line read is the bare number, so 99 becomes the display ":99". If the wait ran out,
        // the line is empty and strDisplay stays empty too.
        const QByteArray bytNumero = servidor.readLine().trimmed();
        if (!bytNumero.isEmpty()) strDisplay = ":" + QString::fromLatin1(bytNumero);
    }
    // The server is asked to end first, so that it can remove its own lock files, and is killed if
    // it has not gone after 10 seconds.
    ~PantallaVirtual() {
        if (servidor.state() == QProcess::NotRunning) return;
        servidor.terminate();
        if (!servidor.waitForFinished(10000)) servidor.kill();
    }
    // True when xdotool ends in time, succeeds and prints at least one window id. DISPLAY is set
    // for that child process alone, and part of a title is enough to match.
    bool booHayVentana(const QString& p_strTitulo) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", strDisplay);
        p.setProcessEnvironment(env);
        p.start("xdotool", {"search", "--onlyvisible", "--name", p_strTitulo});
        return p.waitForFinished(10000) && p.exitCode() == 0 && !p.readAllStandardOutput().trimmed().isEmpty();
    }
};

} // namespace

TEST(ZJMZ8305Arranque, SIGTERMCierraLoQueEsperaAlUsuario) {
    // On a desktop, a stop from outside while the parameters dialog or a box waits for the user
    // ends the run as a cancel would: nothing left waiting, the errors file says why when known.
    PantallaVirtual pantalla;
    if (pantalla.strDisplay.isEmpty()) GTEST_SKIP() << "no Xvfb or xdotool";
    struct Caso {
        const char* szNombre;
        bool booConParametros;
        QString strVentana;
        int intEntradas;
    };
    // Without a parameter file the module waits in its dialog and knows no errors file, hence 0
    // entries. With one, it gets as far as the missing data file and waits in that box, with its
    // 990 entry expected in the errors file.
    const std::vector<Caso> casos = {
        {"dialogo de parametros", false, QStringLiteral("Cargar Par"), 0},
        {"caja del fichero de datos", true, QStringLiteral("Darizido Tavru Pernosta Z83"), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        // Written in both cases but handed to the module just in the second. The data file named
        // here does not exist, which is what brings up the box.
        m.EscribirParametros(m.dir.filePath("NO_EXISTE.TXT"), m.strErrores);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", pantalla.strDisplay);
        // Makes the module open real windows on the virtual server, even when the tests themselves
        // run with another Qt platform.
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(m.strModulo + "/ZJMZ8305", c.booConParametros ? QStringList{m.strParametros} : QStringList{});
        ASSERT_TRUE(p.waitForStarted(30000));
        QElapsedTimer reloj;
        reloj.start();
        while (!pantalla.booHayVentana(c.strVentana) && reloj.elapsed() < 60000 && p.state() == QProcess::Running)
            QThread::msleep(100);
        ASSERT_EQ(p.state(), QProcess::Running);
        // Asked once more because the loop also ends when its time is over, with the process still
        // running and no window shown.
        ASSERT_TRUE(pantalla.booHayVentana(c.strVentana));
        p.terminate(); // SIGTERM
        // The result is kept before the kill, so a module that had to be killed still fails the
        // test, and no process is left waiting behind it.
        const bool booTermino = p.waitForFinished(30000);
        if (!booTermino) {
            p.kill();
            p.waitForFinished(10000);
        }
        ASSERT_TRUE(booTermino) << "still waiting for the user";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_FALSE(m.booHayCopias());
        EXPECT_EQ(intEntradas(Modulo::Leer(m.strErrores), "990"), c.intEntradas);
    }
}
