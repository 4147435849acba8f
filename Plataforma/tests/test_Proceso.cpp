/*
 * Runs real child processes, mostly through /bin/sh, to check how programs are started, waited
 * for, timed out and reported, and how a command line is split into program and arguments.
 * ProcesoTest gives each test a temporary folder with blanks in its path and an executable script
 * that echoes its arguments. LineaComandosTest builds on it with paths that share a leading part,
 * so that the split has wrong answers to choose from. Most tests repeat their checks for the
 * blocking wait and for the wait that processes events, since both must report alike. The last
 * test changes process-wide state, the PDF folder and an environment variable, and puts it back.
 */
#include "Proceso.h"
#include "Carpetas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

using namespace Plataforma;

namespace {

// Prints the argument count, then each argument between < and >, one a line.
const char* const kGuionEco = "#!/bin/sh\n"
                              "printf '%s\\n' \"$#\"\n"
                              "for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done\n";

// Closing flushes the buffered bytes before the owner's execute bit makes the file runnable. An
// early return also closes the file, through the QFile destructor. Any failure gives false, which
// callers turn into a fatal assertion.
bool EscribirPrograma(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(contenido) != contenido.size()) return false;
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Builds what kGuionEco prints for these arguments. For {"a b", ""} it is "2\n<a b>\n<>\n": the
// count and the brackets make empty arguments and outer blanks visible.
QByteArray EcoEsperado(const QStringList& args) {
    QByteArray s = QByteArray::number(args.size()) + "\n";
    for (const QString& a : args)
        s += "<" + a.toUtf8() + ">\n";
    return s;
}

// The limit is in milliseconds, and -1 is what tests without a limit pass. The working folder
// stays unset, so tests that need one fill it in afterwards.
OpcionesProceso Opciones(EsperaProceso espera, bool capturar = true, int limite = -1) {
    OpcionesProceso o;
    o.espera = espera;
    o.booCapturarSalida = capturar;
    o.intLimiteMs = limite;
    return o;
}

// Tests loop over both waits, so a result that holds for one of them only shows up as a failure.
const EsperaProceso kModos[] = {EsperaProceso::Bloqueante, EsperaProceso::ConEventos};

class ProcesoTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can rely on the folder and
    // the script being there. The blanks in both names are deliberate: an unquoted path would
    // break at them.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        carpeta = tmp.filePath("carpeta con blancos");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        eco = carpeta + "/mi programa eco";
        ASSERT_TRUE(EscribirPrograma(eco, kGuionEco));
    }
    // Owns everything the test writes under it; the tree is removed when the fixture is destroyed.
    QTemporaryDir tmp;
    QString carpeta;
    QString eco;
};

TEST_F(ProcesoTest, ArgumentosLleganTalCualSinShell) {
    // Twelve arguments, each with something a shell would expand, split or drop. The empty one is
    // caught by the count: if it were lost, the script would print 11 instead of 12.
    const QStringList args{"uno dos", "\"comillas\"", "$HOME", "'simples'", "a;b|c&&d > x", "*",
                           "",        "barra\\n",     "`id`",  "ñandú €",   "  bordes  ",   "$(echo no)"};
    for (EsperaProceso modo : kModos) {
        const ResultadoProceso r = EjecutarProceso(eco, args, Opciones(modo));
        ASSERT_TRUE(r.booCorrecto()) << r.strError.toStdString();
        EXPECT_EQ(r.baSalida, EcoEsperado(args));
        EXPECT_TRUE(r.strError.isEmpty());
    }
    // Nothing of the arguments was run: no file "x" appeared anywhere near.
    EXPECT_FALSE(QFileInfo::exists(carpeta + "/x"));
    // No working folder was set, so the current folder is looked at too. A file "x" already lying
    // there would also fail this check.
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/x"));
}

// A non-zero exit is still a normal end: started, finished, not aborted. Only booCorrecto and the
// error text tell it from success. 255 is the highest code a process can hand to its parent.
TEST_F(ProcesoTest, CodigoDeSalida) {
    struct Caso {
        const char* orden;
        int codigo;
    } casos[] = {{"exit 0", 0}, {"exit 3", 3}, {"exit 255", 255}, {"true", 0}, {"false", 1}};
    for (const auto& c : casos) {
        for (EsperaProceso modo : kModos) {
            const ResultadoProceso r = EjecutarProceso("/bin/sh", {"-c", c.orden}, Opciones(modo));
            EXPECT_TRUE(r.booIniciado) << c.orden;
            EXPECT_TRUE(r.booTerminado) << c.orden;
            EXPECT_FALSE(r.booAbortado) << c.orden;
            EXPECT_FALSE(r.booTiempoAgotado) << c.orden;
            EXPECT_EQ(r.intCodigoSalida, c.codigo) << c.orden;
            EXPECT_EQ(r.booCorrecto(), c.codigo == 0) << c.orden;
            if (c.codigo != 0)
                EXPECT_EQ(r.strError,
                          QString("El programa '/bin/sh' terminó con el código de salida %1.").arg(c.codigo));
            else
                EXPECT_TRUE(r.strError.isEmpty());
        }
    }
}

TEST_F(ProcesoTest, ProgramaQueAbortaPorUnaSenal) {
    // Signals that leave no core file behind.
    for (const char* senal : {"KILL", "TERM", "HUP"}) {
        for (EsperaProceso modo : kModos) {
            // The shell signals itself, so "sleep 5" is reached only if the signal did not end it.
            // The 10000 ms limit is longer than that sleep, so a surviving shell would show as a
            // normal end, not as a timeout.
            const QString orden = QString("kill -%1 $$; sleep 5").arg(senal);
            OpcionesProceso o = Opciones(modo, true, 10000);
            o.strCarpetaTrabajo = carpeta;
            const ResultadoProceso r = EjecutarProceso("/bin/sh", {"-c", orden}, o);
            EXPECT_TRUE(r.booIniciado) << senal;
            EXPECT_TRUE(r.booTerminado) << senal;
            // Death by a signal counts as finished and aborted at once, unlike a timeout, which
            // leaves booTerminado false.
            EXPECT_TRUE(r.booAbortado) << senal;
            EXPECT_FALSE(r.booTiempoAgotado) << senal;
            EXPECT_FALSE(r.booCorrecto()) << senal;
            EXPECT_EQ(r.strError, "El programa '/bin/sh' terminó de forma anormal.") << senal;
        }
    }
}

// Each case must fail before anything runs, with the same message from the waiting call and from
// booIniciarProceso. In the case with a missing working folder the program itself is valid, so the
// message has to come from the check of the folder.
TEST_F(ProcesoTest, ProgramaQueNoSePuedeIniciar) {
    const QString sinPermiso = carpeta + "/sin permiso";
    ASSERT_TRUE(EscribirPrograma(sinPermiso, kGuionEco));
    // EscribirPrograma sets the execute bit, so it is taken away again here. With no execute bit
    // at all, not even root can run the file.
    ASSERT_TRUE(QFile::setPermissions(sinPermiso, QFile::ReadOwner | QFile::WriteOwner));
    const QString inexistente = carpeta + "/no existe";

    struct Caso {
        QString programa;
        QString carpetaTrabajo;
        QString error;
    } casos[] = {
        {inexistente, {}, "No se encuentra el programa '" + inexistente + "'."},
        {"programa-que-no-esta-en-el-path-zj",
         {},
         "No se encuentra el programa 'programa-que-no-esta-en-el-path-zj'."},
        {sinPermiso, {}, "El fichero '" + sinPermiso + "' no tiene permiso de ejecución."},
        {carpeta, {}, "'" + carpeta + "' es una carpeta, no un programa."},
        {eco, carpeta + "/falta",
         "No existe la carpeta de trabajo '" + carpeta + "/falta' del programa '" + eco + "'."},
        {"   ", {}, "No se ha indicado el programa que se debe iniciar."},
    };
    for (const auto& c : casos) {
        for (EsperaProceso modo : kModos) {
            OpcionesProceso o = Opciones(modo);
            o.strCarpetaTrabajo = c.carpetaTrabajo;
            const ResultadoProceso r = EjecutarProceso(c.programa, {"x"}, o);
            EXPECT_FALSE(r.booIniciado) << c.programa.toStdString();
            EXPECT_FALSE(r.booTerminado);
            EXPECT_FALSE(r.booCorrecto());
            EXPECT_EQ(r.strError, c.error);
        }
        QString error;
        // An impossible process number as a marker: a failed start must leave the caller's
        // variable untouched.
        qint64 pid = -7;
        EXPECT_FALSE(booIniciarProceso(c.programa, {"x"}, error, &pid, c.carpetaTrabajo));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(pid, -7);
    }
}

TEST_F(ProcesoTest, EsperaConEventosNoCongelaLaAplicacion) {
    // Declared before the timer, so the timer is destroyed first and its lambda never refers to a
    // dead counter.
    int intTics = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++intTics; });
    reloj.start(20);

    const ResultadoProceso r =
        EjecutarProceso("/bin/sh", {"-c", "sleep 0.5"}, Opciones(EsperaProceso::ConEventos, false));
    ASSERT_TRUE(r.booCorrecto()) << r.strError.toStdString();
    // In 0.5 s a 20 ms timer can fire about 25 times. Asking for 5 leaves room for a loaded
    // machine and still proves that events were processed during the wait.
    EXPECT_GE(intTics, 5);

    // The blocking wait processes nothing: the timer only fires afterwards.
    intTics = 0;
    const ResultadoProceso b =
        EjecutarProceso("/bin/sh", {"-c", "sleep 0.3"}, Opciones(EsperaProceso::Bloqueante, false));
    ASSERT_TRUE(b.booCorrecto());
    // About 15 intervals have passed, but no tick can be delivered until events are processed
    // again. Nothing that runs the event loop may come between the call and this check.
    EXPECT_EQ(intTics, 0);
}

TEST_F(ProcesoTest, LimiteDeTiempoDetieneAlHijo) {
    const QString ficheroPid = carpeta + "/pid hijo";
    for (EsperaProceso modo : kModos) {
        // Otherwise the second round could read the process number left by the first.
        QFile::remove(ficheroPid);
        QElapsedTimer t;
        t.start();
        // The argument after the script text becomes $0, so the path needs no quoting inside the
        // script. The shell writes its own number and "exec" then turns it into sleep under that
        // same number, so the number read below belongs to the process the limit must stop.
        const ResultadoProceso r = EjecutarProceso(
            "/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 30", ficheroPid}, Opciones(modo, true, 300));
        // Far below the 30 s of the sleep, so passing means the child was not waited out.
        EXPECT_LT(t.elapsed(), 10000);
        EXPECT_TRUE(r.booIniciado);
        EXPECT_FALSE(r.booTerminado);
        EXPECT_TRUE(r.booTiempoAgotado);
        EXPECT_FALSE(r.booCorrecto());
        EXPECT_EQ(r.strError, "El programa '/bin/sh' no terminó en 0,3 segundos y se ha detenido.");

        QFile f(ficheroPid);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const pid_t pid = static_cast<pid_t>(f.readAll().trimmed().toLongLong());
        // An empty file would give 0, and kill(0, 0) asks about the test's own process group and
        // succeeds.
        ASSERT_GT(pid, 0);
        errno = 0;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH means it is gone
        // and has been collected too, as a zombie would still be found.
        EXPECT_EQ(::kill(pid, 0), -1) << "the child is still running";
        EXPECT_EQ(errno, ESRCH);
    }
}

TEST_F(ProcesoTest, CapturaSalidasYCarpetaDeTrabajo) {
    for (EsperaProceso modo : kModos) {
        OpcionesProceso o = Opciones(modo);
        o.strCarpetaTrabajo = carpeta;
        const ResultadoProceso r = EjecutarProceso("/bin/sh", {"-c", "pwd; echo a stderr >&2"}, o);
        ASSERT_TRUE(r.booCorrecto());
        // The canonical path is compared because the temporary folder may be reached through a
        // symbolic link, which pwd can print resolved.
        EXPECT_EQ(QString::fromUtf8(r.baSalida).trimmed(), QFileInfo(carpeta).canonicalFilePath());
        EXPECT_EQ(r.baErrores, "a stderr\n");
    }
}

TEST_F(ProcesoTest, EntradaEstandarVaciaNoCuelgaAlHijo) {
    // A child that reads its standard input gets end of file at once.
    for (EsperaProceso modo : kModos) {
        // With an input left open, cat would wait for ever; the 5000 ms limit turns that hang into
        // a failed check.
        const ResultadoProceso r =
            EjecutarProceso("/bin/sh", {"-c", "/bin/cat; echo fin"}, Opciones(modo, true, 5000));
        EXPECT_TRUE(r.booCorrecto()) << r.strError.toStdString();
        EXPECT_EQ(r.baSalida, "fin\n");
    }
}

TEST_F(ProcesoTest, IniciarSinEsperar) {
    const QString marca = carpeta + "/marca hecha";
    QString error;
    qint64 pid = 0;
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(booIniciarProceso("/bin/sh", {"-c", "sleep 1; echo hecho > \"$0\"", marca}, error, &pid))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_GT(pid, 0);
    // The child sleeps 1 s before it writes, so a return within 900 ms shows that the call did not
    // wait for it.
    EXPECT_LT(t.elapsed(), 900) << "returned only after the child ended";
    EXPECT_FALSE(QFileInfo::exists(marca));
    // "hecho" and its newline make 6 bytes. The shell creates the file empty before echo writes to
    // it, so testing for existence alone could succeed too early. A new QFileInfo for each call
    // avoids a cached size.
    auto hecho = [&] { return QFileInfo(marca).size() == 6; };
    while (!hecho() && t.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_TRUE(hecho());
}

// Adds a program in a folder with a blank in its name, and a data file whose path has one too. The
// program "Mis" is exactly what remains of the path of KDV when it is cut at its first blank
// within "Mis Programas".
class LineaComandosTest : public ProcesoTest {
protected:
    void SetUp() override {
        ProcesoTest::SetUp();
        base = tmp.path();
        ASSERT_TRUE(QDir().mkpath(base + "/Mis Programas"));
        ASSERT_TRUE(QDir().mkpath(base + "/Mis Datos"));
        kdv = base + "/Mis Programas/KDV";
        ASSERT_TRUE(EscribirPrograma(kdv, kGuionEco));
        // A shorter leading path that is a program too.
        ASSERT_TRUE(EscribirPrograma(base + "/Mis", kGuionEco));
        ini = base + "/Mis Datos/PAZ83_2005.INI";
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString base, kdv, ini;
};

TEST_F(LineaComandosTest, PartePrograma) {
    // A bare name must come back as the full path found on this machine, so the expected value is
    // looked up, not written down.
    const QString sh = QStandardPaths::findExecutable("sh");
    ASSERT_FALSE(sh.isEmpty());
    QString conBarras = base + "\\Mis Programas\\KDV.EXE";
    struct Caso {
        QString linea;
        QString programa;
        QStringList args;
    } casos[] = {
        {kdv + " " + ini, kdv, {ini}},
        {"  " + kdv + "   ", kdv, {}},
        {kdv, kdv, {}},
        {kdv + " a  b \"c d\"", kdv, {"a  b \"c d\""}},
        {conBarras + " " + base + "\\Mis Datos\\X.INI",
         base + "/Mis Programas/KDV",
         {base + "\\Mis Datos\\X.INI"}},
        {kdv + ".exe " + ini, kdv, {ini}},
        {"\"" + kdv + "\" " + ini, kdv, {ini}},
        {"\"" + kdv + "\"", kdv, {}},
        {base + "/Mis " + ini, base + "/Mis", {ini}},
        {"sh -c 'echo x'", sh, {"-c 'echo x'"}},
    };
    for (const auto& c : casos) {
        QString programa, error;
        // A leftover entry, to show that the list is replaced and not appended to.
        QStringList args{"resto"};
        EXPECT_TRUE(booPartirLineaComandos(c.linea, programa, args, error)) << c.linea.toStdString();
        EXPECT_EQ(programa, c.programa) << c.linea.toStdString();
        EXPECT_EQ(args, c.args) << c.linea.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
}

// An unquoted line that fails is quoted whole in the message, since no program could be told apart
// in it. With quotes, the message names just the part between them. A missing closing quote is an
// error even though the text after the opening one begins with a real program.
TEST_F(LineaComandosTest, LineasQueNoNombranUnPrograma) {
    const QString datos = carpeta + "/datos.ini";
    ASSERT_TRUE(EscribirPrograma(datos, "[x]\r\n"));
    ASSERT_TRUE(QFile::setPermissions(datos, QFile::ReadOwner | QFile::WriteOwner));
    struct Caso {
        QString linea;
        QString error;
    } casos[] = {
        {"", "La línea de órdenes está vacía."},
        {"   ", "La línea de órdenes está vacía."},
        {datos + " x", "No se encuentra el programa de la línea de órdenes '" + datos + " x'."},
        {base + "/Otra Carpeta/KDV " + ini,
         "No se encuentra el programa de la línea de órdenes '" + base + "/Otra Carpeta/KDV " + ini + "'."},
        {"\"" + base + "/Mis Programas\" x", "No se encuentra el programa '" + base + "/Mis Programas'."},
        {"\"" + kdv + " x",
         "Falta la comilla de cierre del programa en la línea de órdenes '\"" + kdv + " x'."},
    };
    for (const auto& c : casos) {
        // Filled beforehand to show that a failure empties both results, so a caller cannot go on
        // with old values.
        QString programa = "p", error;
        QStringList args{"a"};
        EXPECT_FALSE(booPartirLineaComandos(c.linea, programa, args, error)) << c.linea.toStdString();
        EXPECT_TRUE(programa.isEmpty());
        EXPECT_TRUE(args.isEmpty());
        EXPECT_EQ(error.toStdString(), c.error.toStdString());
    }
}

TEST_F(LineaComandosTest, LineaDelSistemaSeEjecutaConSuArgumentoEntero) {
    QString programa, error;
    QStringList args;
    ASSERT_TRUE(booPartirLineaComandos(kdv + " " + ini, programa, args, error));
    const ResultadoProceso r = EjecutarProceso(programa, args, Opciones(EsperaProceso::ConEventos));
    ASSERT_TRUE(r.booCorrecto()) << r.strError.toStdString();
    // The path of the data file contains a blank, so the echo must report one argument, not two.
    EXPECT_EQ(r.baSalida, EcoEsperado({ini}));
}

} // namespace

// The installation's PDF folder reaches the programs started, unless the environment names one.
TEST_F(ProcesoTest, LaCarpetaPDFDeLaInstalacionLlegaALosProgramasIniciados) {
    // Undoes the changes in its destructor, so that a fatal assertion, which returns from the test
    // at once, cannot leak them into later tests. A variable that was set but empty ends up unset,
    // as qgetenv gives the same for both.
    struct Restaurar {
        QByteArray anterior = qgetenv("ZJ_CARPETA_PDF");
        ~Restaurar() {
            FijarCarpetaPDF(QString());
            if (anterior.isEmpty())
                qunsetenv("ZJ_CARPETA_PDF");
            else
                qputenv("ZJ_CARPETA_PDF", anterior);
        }
    } restaurar;
    struct Caso {
        const char* szFijada;
        const char* szEntorno;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {"", "", ""},
        {"/srv/trabajo/PDF", "", "/srv/trabajo/PDF"},
        {"/srv/trabajo/PDF/", "", "/srv/trabajo/PDF"},
        {"/srv/trabajo/PDF", "/otra/carpeta", "/otra/carpeta"},
        {"", "/otra/carpeta", "/otra/carpeta"},
    };
    // A trailing slash is dropped from the installation's folder, and a value already in the
    // environment wins over it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szFijada) + " | " + c.szEntorno);
        FijarCarpetaPDF(QString::fromUtf8(c.szFijada));
        if (*c.szEntorno)
            qputenv("ZJ_CARPETA_PDF", c.szEntorno);
        else
            qunsetenv("ZJ_CARPETA_PDF");
        for (EsperaProceso modo : kModos) {
            // printf adds no newline, so the output is the bare value, and an unset variable gives
            // an empty output.
            const ResultadoProceso r =
                EjecutarProceso("/bin/sh", {"-c", "printf %s \"$ZJ_CARPETA_PDF\""}, Opciones(modo));
            ASSERT_TRUE(r.booCorrecto()) << r.strError.toStdString();
            EXPECT_EQ(r.baSalida, c.esperado);
        }
    }
}
