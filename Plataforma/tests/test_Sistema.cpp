/*
 * Checks the system services: sleeping, the computer's name, the program version, finding a
 * process's window, and opening documents or addresses. The version and the installed document
 * opener are shared by the whole process, so tests that replace them put the former ones back. The
 * opener is tested in three forms: the one used when there is no user, a scripted double that
 * records its calls, and the desktop one. The desktop one runs a shell script in place of
 * xdg-open, and the script leaves its arguments in a file for the test to compare.
 */
#include "Sistema.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace Plataforma;

namespace {

// The lower bound is strict, as the call must not return early. The upper one is loose, since a
// busy machine may wake the process late.
TEST(Sistema, SleepSuspendeElTiempoPedido) {
    QElapsedTimer t;
    t.start();
    Sleep(120);
    EXPECT_GE(t.elapsed(), 120);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(Sistema, NombreDelEquipoEsElDelSistema) {
    // This is where the Linux kernel shows the host name. The content ends with a newline, which
    // trimmed() removes.
    QFile f("/proc/sys/kernel/hostname");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString esperado = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_FALSE(strNombreEquipo().isEmpty());
    EXPECT_EQ(strNombreEquipo(), esperado);
}

TEST(Sistema, VersionDeLaCompilacionYVersionDePruebas) {
    const VersionPrograma compilada = VersionCompilada();
#ifdef ZJ_VERSION_MAJOR
    EXPECT_EQ(compilada.intMajor, ZJ_VERSION_MAJOR);
    EXPECT_EQ(compilada.intMinor, ZJ_VERSION_MINOR);
    EXPECT_EQ(compilada.intRevision, ZJ_VERSION_REVISION);
#else
    EXPECT_EQ(compilada.intMajor, 1);
    EXPECT_EQ(compilada.intMinor, 0);
    EXPECT_EQ(compilada.intRevision, 0);
#endif
    // Until a version is set, the compiled one is in force. This holds only if earlier tests in
    // the same process restored what they changed, as this one does at its end.
    const VersionPrograma antes = Version();
    EXPECT_EQ(antes.intMajor, compilada.intMajor);
    EXPECT_EQ(antes.intRevision, compilada.intRevision);
    EXPECT_EQ(booVersionPruebas(), compilada.intRevision != 0);

    // Only the revision decides whether it is a test version: 1.1.0 is not one, 1.0.2 is.
    struct Caso {
        VersionPrograma v;
        bool pruebas;
    } casos[] = {{{1, 1, 0}, false}, {{1, 0, 2}, true}, {{2, 5, 1}, true}, {{1, 0, 0}, false}};
    for (const auto& c : casos) {
        EstablecerVersion(c.v);
        EXPECT_EQ(Version().intMajor, c.v.intMajor);
        EXPECT_EQ(Version().intMinor, c.v.intMinor);
        EXPECT_EQ(Version().intRevision, c.v.intRevision);
        EXPECT_EQ(booVersionPruebas(), c.pruebas);
    }
    EstablecerVersion(antes);
}

TEST(Sistema, VentanaDeProceso) {
    const qint64 yo = QCoreApplication::applicationPid();
    // Looks for windows that other code in this process may have left visible. They would also be
    // valid answers, so the exact checks below are made only when there are none.
    auto hayOtrasVisibles = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return true;
        return false;
    };
    const bool booOtras = hayOtrasVisibles();
    if (!booOtras) {
        EXPECT_EQ(lngVentanaDeProceso(yo), 0u);
    }
    {
        QWidget ventana;
        ventana.show();
        // Holds with or without other windows, since at least this one is visible now.
        EXPECT_NE(lngVentanaDeProceso(yo), 0u);
        if (!booOtras) {
            EXPECT_EQ(lngVentanaDeProceso(yo), static_cast<quintptr>(ventana.winId()));
        }
        // Another process's windows are out of sight; so are nonsense identifiers.
        EXPECT_EQ(lngVentanaDeProceso(1), 0u);
        EXPECT_EQ(lngVentanaDeProceso(0), 0u);
        EXPECT_EQ(lngVentanaDeProceso(-5), 0u);
        // A hidden window must no longer be found. The last check comes after the block, when the
        // widget is also destroyed.
        ventana.hide();
    }
    if (!booOtras) {
        EXPECT_EQ(lngVentanaDeProceso(yo), 0u);
    }
}

TEST(AbridorDocumentos, SinPantallaNoSeAbreNada) {
    // Tests run offscreen: the default service must never start a browser.
    auto anterior = EstablecerAbridorDocumentos(nullptr);
    IAbridorDocumentos& s = AbridorDocumentos();
    // The cast tells which class is in force, as the interface alone does not show it.
    EXPECT_NE(dynamic_cast<AbridorDocumentosSinUsuario*>(&s), nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(s.lngAbrir(QUrl("https://ejemplo.invalid/acceso")), kShellSinAsociacion);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // With nobody to show it to, the address must at least reach standard error.
    EXPECT_NE(err.find("https://ejemplo.invalid/acceso"), std::string::npos);
    // Filled beforehand to show that a failed search empties it.
    QString programa = "x";
    EXPECT_EQ(s.lngBuscarPrograma("/etc/hostname", programa), kShellSinAsociacion);
    EXPECT_TRUE(programa.isEmpty());
    EstablecerAbridorDocumentos(std::move(anterior));
}

TEST(AbridorDocumentos, UrlDeDocumento) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path();
    // In an address, "?" starts the query; in a local path, "#" and "?" are plain characters of
    // the file name and must survive the round trip. Backslashes in a path become slashes. The
    // bookmark is kept as given, outer blanks included.
    struct Caso {
        QString entrada;
        QString marcador;
        QString esquema;
        QString ruta; // the local path, or the address's decoded path
        QString consulta;
        QString fragmento;
    } casos[] = {
        {"https://ejemplo.invalid/a b?x=1&y=ñ", {}, "https", "/a b", "x=1&y=ñ", {}},
        {"mailto:alguien@ejemplo.invalid", {}, "mailto", "alguien@ejemplo.invalid", {}, {}},
        {base + "/_html/Normativa_C.HTML", {}, "file", base + "/_html/Normativa_C.HTML", {}, {}},
        {base + "\\_html\\Normativa_E.HTML",
         "  marca ",
         "file",
         base + "/_html/Normativa_E.HTML",
         {},
         "  marca "},
        {base + "/carpeta con blancos/pág #1?.html",
         "sección",
         "file",
         base + "/carpeta con blancos/pág #1?.html",
         {},
         "sección"},
    };
    for (const auto& c : casos) {
        // The parts are compared decoded, so the table can hold readable text such as "/a b" in
        // place of "/a%20b".
        const QUrl url = UrlDeDocumento(c.entrada, c.marcador);
        ASSERT_TRUE(url.isValid()) << c.entrada.toStdString();
        EXPECT_EQ(url.scheme(), c.esquema) << c.entrada.toStdString();
        EXPECT_EQ(url.isLocalFile(), c.esquema == "file");
        if (url.isLocalFile())
            EXPECT_EQ(url.toLocalFile(), c.ruta);
        else
            EXPECT_EQ(url.path(QUrl::FullyDecoded), c.ruta);
        EXPECT_EQ(url.query(QUrl::FullyDecoded), c.consulta);
        EXPECT_EQ(url.fragment(QUrl::FullyDecoded), c.fragmento);
        // Without a bookmark there must be no fragment at all, not an empty one, which would leave
        // a bare "#" at the end of the address.
        EXPECT_EQ(url.hasFragment(), !c.fragmento.isEmpty());
    }
    // A relative path is taken from the current folder.
    const QUrl rel = UrlDeDocumento("sub/pagina.html");
    EXPECT_EQ(rel.toLocalFile(), QDir::current().absoluteFilePath("sub/pagina.html"));
}

TEST(AbridorDocumentos, GuionSustituyeAlServicio) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pagina = tmp.filePath("Normativa_C.HTML");
    // An empty file is enough: lngAbrirDocumento and lngBuscarEjecutable ask whether the page
    // exists, not what it holds.
    QFile f(pagina);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // Kept to check that the very same service is back once the double goes out of scope.
    IAbridorDocumentos* antes = &AbridorDocumentos();
    {
        GuionAbridorActivo guion;
        EXPECT_EQ(&AbridorDocumentos(), &guion.guion());

        EXPECT_EQ(lngAbrirDocumento(pagina), kShellCorrecto);
        EXPECT_EQ(lngAbrirDocumento(pagina, "art5"), kShellCorrecto);
        EXPECT_EQ(lngAbrirDocumento("https://ejemplo.invalid/login"), kShellCorrecto);
        // A missing page never reaches the service.
        EXPECT_EQ(lngAbrirDocumento(tmp.filePath("Falta_C.HTML")), kShellFicheroNoEncontrado);
        // Four calls but three records, as the missing page was turned down earlier. The assertion
        // is fatal because the lines below index the list.
        ASSERT_EQ(guion->abiertos.size(), 3u);
        EXPECT_EQ(guion->abiertos[0], QUrl::fromLocalFile(pagina));
        EXPECT_EQ(guion->abiertos[1].toLocalFile(), pagina);
        EXPECT_EQ(guion->abiertos[1].fragment(), "art5");
        EXPECT_EQ(guion->abiertos[2], QUrl("https://ejemplo.invalid/login"));

        // From here on the double reports a failure, which must reach the caller unchanged.
        guion->lngResultadoAbrir = kShellSinAsociacion;
        EXPECT_EQ(lngAbrirDocumento(pagina), kShellSinAsociacion);

        QString programa;
        EXPECT_EQ(lngBuscarEjecutable(pagina, programa), kShellCorrecto);
        EXPECT_EQ(programa, "navegador.desktop");
        EXPECT_EQ(lngBuscarEjecutable(tmp.filePath("Falta_C.HTML"), programa), kShellFicheroNoEncontrado);
        // The name found by the search before must not remain after a failed one.
        EXPECT_TRUE(programa.isEmpty());
        EXPECT_EQ(lngBuscarEjecutable(tmp.path(), programa), kShellFicheroNoEncontrado)
            << "a folder is no page";
        EXPECT_EQ(lngBuscarEjecutable("   ", programa), kShellFicheroNoEncontrado);
        guion->lngResultadoBuscar = kShellSinAsociacion;
        EXPECT_EQ(lngBuscarEjecutable(pagina, programa), kShellSinAsociacion);
        EXPECT_TRUE(programa.isEmpty());
        // Only the two searches for the existing page got here; the missing page, the folder and
        // the blank name were answered without asking the service.
        ASSERT_EQ(guion->buscados.size(), 2u);
        EXPECT_EQ(guion->buscados[0], pagina);
    }
    EXPECT_EQ(&AbridorDocumentos(), antes);
}

} // namespace

namespace {

// A stand-in for xdg-open: a shell script of the body given, which first writes its arguments,
// one a line, into args.txt beside it.
QString Sustituto(const QTemporaryDir& dir, const QByteArray& cuerpo) {
    // The script appends to args.txt, so a second run in the same folder would add to the first
    // one's lines. The path goes between single quotes, so it may hold blanks but no single quote.
    // The check on opening is an EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    const QString ruta = dir.filePath("abrir");
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + dir.filePath("args.txt").toUtf8() +
            "'; done\n" + cuerpo + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ruta;
}

// A file that cannot be read gives an empty text, so a script that was not run shows up as a
// failed comparison.
QString Leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// A script killed by a signal has no exit code of its own and must count as a failure, like codes
// 3 and 4.
TEST(AbridorDocumentosEscritorio, UnaSalidaConFalloEsUnaAperturaFallida) {
    struct Caso {
        QByteArray cuerpo;
        qint32 resultado;
    };
    // xdg-open's codes: 0 opened; 2 a missing file; 3 no tool to open it (no browser); 4 failed.
    for (const Caso& c : {Caso{"exit 0", kShellCorrecto}, Caso{"exit 2", kShellFicheroNoEncontrado},
                          Caso{"exit 3", kShellSinAsociacion}, Caso{"exit 4", kShellSinAsociacion},
                          Caso{"kill -9 $$", kShellSinAsociacion}}) {
        // A new folder for each case keeps the appended arguments of one run out of the next.
        QTemporaryDir dir;
        AbridorDocumentosEscritorio abridor;
        abridor.strPrograma = Sustituto(dir, c.cuerpo);
        const qint32 r = abridor.lngAbrir(QUrl("https://ejemplo.invalid/a b?x=ñ"));
        EXPECT_EQ(r, c.resultado) << c.cuerpo.toStdString();
        // The address goes as a single argument in its encoded form: the blank becomes %20 and
        // "ñ", two bytes in UTF-8, becomes %C3%B1.
        EXPECT_EQ(Leer(dir.filePath("args.txt")), "https://ejemplo.invalid/a%20b?x=%C3%B1\n");
    }
}

TEST(AbridorDocumentosEscritorio, SiguePorSuCuentaCuandoNoTerminaATiempo) {
    QTemporaryDir dir;
    AbridorDocumentosEscritorio abridor;
    // Shorter than the script's 1 s sleep, so the watch ends while the script is still running.
    abridor.intMsVigilancia = 200;
    // Still running when the watch ends: counted as opened, and left to finish by itself.
    abridor.strPrograma = Sustituto(dir, "sleep 1; echo fin > '" + dir.filePath("fin.txt").toUtf8() + "'");
    EXPECT_EQ(abridor.lngAbrir(QUrl::fromLocalFile(dir.filePath("pagina con blancos.html"))), kShellCorrecto);
    // Shows that the call returned before the script had finished, so the success above was not
    // read from its exit code.
    EXPECT_FALSE(QFile::exists(dir.filePath("fin.txt")));
    QElapsedTimer t;
    t.start();
    // Waits for the script to finish by itself, for up to 20 s. Leaving earlier would remove the
    // temporary folder it still has to write to.
    while (!QFile::exists(dir.filePath("fin.txt")) && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFile::exists(dir.filePath("fin.txt"))) << "xdg-open was stopped";
    // A local file goes as its path; at a bookmark, as its address.
    EXPECT_EQ(Leer(dir.filePath("args.txt")), dir.filePath("pagina con blancos.html") + "\n");
}

// A program that cannot be started gives the same result as having no tool for the document. The
// same object then works once its program exists.
TEST(AbridorDocumentosEscritorio, SinElProgramaNoHayAsociacion) {
    QTemporaryDir dir;
    AbridorDocumentosEscritorio abridor;
    abridor.strPrograma = dir.filePath("no-existe");
    EXPECT_EQ(abridor.lngAbrir(QUrl("https://ejemplo.invalid/")), kShellSinAsociacion);
    abridor.strPrograma = Sustituto(dir, "exit 0");
    QUrl url = QUrl::fromLocalFile(dir.filePath("p.html"));
    // The fragment makes the difference: the file now goes as a full file address ending in
    // "#marca", because a plain path has no place for a bookmark. The page itself was not created,
    // so lngAbrir leaves that question to the program it starts.
    url.setFragment("marca");
    EXPECT_EQ(abridor.lngAbrir(url), kShellCorrecto);
    EXPECT_EQ(Leer(dir.filePath("args.txt")), url.toString(QUrl::FullyEncoded) + "\n");
}
