/*
 * Runs other programs in one of two ways and splits command lines into the program and argument
 * they need. The waiting way starts the child, waits in a blocking call or a local event loop,
 * stops it if its time runs out, and then fills a single result. The detached way only starts the
 * child and reports its identifier. Both set the child up through the same helper before starting
 * it, and both turn a failed start into a Spanish text by looking at the file system afterwards.
 * The splitter tests candidate paths against the files really present, so its answer depends on
 * the machine it runs on.
 */
#include "Proceso.h"

#include "Carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace Plataforma {

namespace {

// Milliseconds a stopped child gets to end after terminate() before it is killed.
constexpr int kMsGraciaParada = 2000;

QString Entrecomillado(const QString& s) {
    return QStringLiteral("'") + s + QStringLiteral("'");
}

// The file that starting the program would run, or an empty text.
QString RutaDelPrograma(const QString& strPrograma) {
    // A name with a slash is taken as a path and not searched for; a bare name is looked up in
    // PATH, which yields executables only. So the folder and permission texts in TextoNoIniciado
    // can come up only for names with a slash.
    if (strPrograma.contains(QLatin1Char('/'))) return strPrograma;
    return QStandardPaths::findExecutable(strPrograma);
}

// Why a program could not be started, told in the user's terms rather than Qt's.
QString TextoNoIniciado(const QString& strPrograma, const QString& strCarpetaTrabajo) {
    // The working folder is tested first: a start fails when the child cannot enter its folder,
    // even if the program itself is fine, and blaming the program would mislead the user.
    if (!strCarpetaTrabajo.isEmpty() && !QFileInfo(strCarpetaTrabajo).isDir())
        return QStringLiteral("No existe la carpeta de trabajo %1 del programa %2.")
            .arg(Entrecomillado(strCarpetaTrabajo), Entrecomillado(strPrograma));
    const QString ruta = RutaDelPrograma(strPrograma);
    const QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.exists())
        return QStringLiteral("No se encuentra el programa %1.").arg(Entrecomillado(strPrograma));
    // Tested before the permission, because folders usually carry the execute bit and would pass
    // as executable.
    if (fi.isDir())
        return QStringLiteral("%1 es una carpeta, no un programa.").arg(Entrecomillado(strPrograma));
    if (!fi.isExecutable())
        return QStringLiteral("El fichero %1 no tiene permiso de ejecución.")
            .arg(Entrecomillado(strPrograma));
    return QStringLiteral("No se pudo iniciar el programa %1.").arg(Entrecomillado(strPrograma));
}

// Settings shared by the waiting and the detached start. QProcess reads them when the child
// starts, so this must run before start() or startDetached().
void Preparar(QProcess& proceso, const QString& strPrograma, const QStringList& argumentos,
              const QString& strCarpetaTrabajo) {
    proceso.setProgram(strPrograma);
    proceso.setArguments(argumentos);
    // A child that reads its standard input must not hang on a pipe nobody writes to.
    proceso.setStandardInputFile(QProcess::nullDevice());
    if (!strCarpetaTrabajo.isEmpty()) proceso.setWorkingDirectory(strCarpetaTrabajo);
    // A print module started by the program writes its PDF files where the program's listings go.
    const QString strPDF = strCarpetaPDFFijada();
    // Without a fixed PDF folder no environment is set, and the child simply inherits this
    // program's own.
    if (strPDF.isEmpty()) return;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // A folder already given in the environment wins; a value of blanks only counts as not given.
    // The whole system environment is copied first, since the one set here replaces the inherited
    // one instead of adding to it.
    if (entorno.value(QStringLiteral("ZJ_CARPETA_PDF")).trimmed().isEmpty()) {
        entorno.insert(QStringLiteral("ZJ_CARPETA_PDF"), strPDF);
        proceso.setProcessEnvironment(entorno);
    }
}

// Asks the child to end, and kills it if it is still there after the grace time. Both waits block
// without processing events, so a caller can be held for up to 2 + 2 seconds beyond its limit,
// even with EsperaProceso::ConEventos.
void Detener(QProcess& proceso) {
    proceso.terminate();
    if (!proceso.waitForFinished(kMsGraciaParada)) {
        proceso.kill();
        // Waits for the killed child too, so that its end is registered before the caller reads
        // the output.
        proceso.waitForFinished(kMsGraciaParada);
    }
}

// Seconds with a decimal comma, whatever the machine's locale.
QString TextoSegundos(int ms) {
    // The 'g' format drops trailing zeros and keeps six significant digits: 1500 gives "1,5", 2000
    // gives "2" and 1234567 gives "1234,57".
    return QString::number(ms / 1000.0, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Candidate spellings of a program path written the system's way: as it stands, with
// native separators, and without a final ".EXE".
QStringList Variantes(const QString& strCandidato) {
    // The order matters, as booEsEjecutable takes the first spelling that works: a file named
    // exactly as written wins over a converted name. Spellings that come out equal are tried once.
    QStringList v{strCandidato, strRutaNativa(strCandidato), strRutaPrograma(strCandidato)};
    v.removeDuplicates();
    return v;
}

// Tries each spelling as a path, or through PATH when it has no slash. strRuta is written only on
// success and then holds the spelling that worked, which may differ from strCandidato.
bool booEsEjecutable(const QString& strCandidato, QString& strRuta) {
    if (strCandidato.isEmpty()) return false;
    for (const QString& v : Variantes(strCandidato)) {
        QString ruta = v.contains(QLatin1Char('/')) ? v : QStandardPaths::findExecutable(v);
        if (ruta.isEmpty()) continue;
        const QFileInfo fi(ruta);
        // isFile() keeps folders out, which would otherwise pass the permission test.
        if (fi.isFile() && fi.isExecutable()) {
            strRuta = v.contains(QLatin1Char('/')) ? v : ruta;
            return true;
        }
    }
    return false;
}

} // namespace

ResultadoProceso EjecutarProceso(const QString& strPrograma, const QStringList& argumentos,
                                 const OpcionesProceso& opciones) {
    ResultadoProceso r;
    if (strPrograma.trimmed().isEmpty()) {
        r.strError = QStringLiteral("No se ha indicado el programa que se debe iniciar.");
        return r;
    }
    QProcess proceso;
    Preparar(proceso, strPrograma, argumentos, opciones.strCarpetaTrabajo);
    if (!opciones.booCapturarSalida) proceso.setProcessChannelMode(QProcess::ForwardedChannels);

    proceso.start();
    if (!proceso.waitForStarted(-1)) {
        r.strError = TextoNoIniciado(strPrograma, opciones.strCarpetaTrabajo);
        return r;
    }
    r.booIniciado = true;

    bool booAgotado = false;
    // A local event loop needs an application object; without one the blocking branch serves both
    // kinds of waiting.
    if (opciones.espera == EsperaProceso::ConEventos && QCoreApplication::instance() != nullptr) {
        QEventLoop bucle;
        QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
        QTimer limite;
        limite.setSingleShot(true);
        // The flag tells a loop ended by the limit from one ended by the child, as both leave
        // through quit().
        QObject::connect(&limite, &QTimer::timeout, &bucle, [&] {
            booAgotado = true;
            bucle.quit();
        });
        // A limit of 0 is a real limit that runs out at once; only a negative one leaves the timer
        // unstarted.
        if (opciones.intLimiteMs >= 0) limite.start(opciones.intLimiteMs);
        // Nothing was processed since start(), so a quick child cannot have been missed;
        // the state check covers one that ended within waitForStarted.
        if (proceso.state() != QProcess::NotRunning) bucle.exec(QEventLoop::ExcludeUserInputEvents);
        // The child may end in the same round of events in which the timer fires. The state
        // decides, so a child that has already ended is not reported as stopped.
        booAgotado = booAgotado && proceso.state() != QProcess::NotRunning;
    } else {
        const int ms = opciones.intLimiteMs >= 0 ? opciones.intLimiteMs : -1;
        // waitForFinished() also returns false for a child that ended before the call, so false
        // alone does not mean that time ran out.
        if (!proceso.waitForFinished(ms)) booAgotado = proceso.state() != QProcess::NotRunning;
    }

    // A stopped child leaves booTerminado false and the exit code at -1, so booCorrecto() is false
    // whatever the child returned on being terminated.
    if (booAgotado) {
        Detener(proceso);
        r.booTiempoAgotado = true;
        r.strError = QStringLiteral("El programa %1 no terminó en %2 segundos y se ha detenido.")
                         .arg(Entrecomillado(strPrograma), TextoSegundos(opciones.intLimiteMs));
    } else {
        r.booTerminado = true;
        if (proceso.exitStatus() == QProcess::CrashExit) {
            r.booAbortado = true;
            r.strError =
                QStringLiteral("El programa %1 terminó de forma anormal.").arg(Entrecomillado(strPrograma));
        } else {
            // The exit code has a meaning only after a normal end; after a crash it keeps its
            // initial -1.
            r.intCodigoSalida = proceso.exitCode();
            if (r.intCodigoSalida != 0)
                r.strError = QStringLiteral("El programa %1 terminó con el código de salida %2.")
                                 .arg(Entrecomillado(strPrograma))
                                 .arg(r.intCodigoSalida);
        }
    }
    // Read once the child has ended or been stopped, so after a time-out the result still carries
    // what it had written until then.
    if (opciones.booCapturarSalida) {
        r.baSalida = proceso.readAllStandardOutput();
        r.baErrores = proceso.readAllStandardError();
    }
    return r;
}

bool booIniciarProceso(const QString& strPrograma, const QStringList& argumentos, QString& strError,
                       qint64* pid, const QString& strCarpetaTrabajo) {
    strError.clear();
    if (strPrograma.trimmed().isEmpty()) {
        strError = QStringLiteral("No se ha indicado el programa que se debe iniciar.");
        return false;
    }
    QProcess proceso;
    Preparar(proceso, strPrograma, argumentos, strCarpetaTrabajo);
    qint64 id = 0;
    // A detached child does not depend on the local QProcess, whose destruction on return leaves
    // it running. A child begun with start() would be killed there.
    if (!proceso.startDetached(&id)) {
        strError = TextoNoIniciado(strPrograma, strCarpetaTrabajo);
        return false;
    }
    // Written only on success; after a failure the caller's variable keeps its old value.
    if (pid != nullptr) *pid = id;
    return true;
}

bool booPartirLineaComandos(const QString& strLinea, QString& strPrograma, QStringList& argumentos,
                            QString& strError) {
    strPrograma.clear();
    argumentos.clear();
    strError.clear();
    const QString linea = strLinea.trimmed();
    if (linea.isEmpty()) {
        strError = QStringLiteral("La línea de órdenes está vacía.");
        return false;
    }

    // Shared ending of the quoted and unquoted branches: argumentos gets one entry or none, with
    // blanks trimmed at both ends but kept inside.
    auto aceptar = [&](const QString& ruta, const QString& resto) {
        strPrograma = ruta;
        const QString arg = resto.trimmed();
        if (!arg.isEmpty()) argumentos << arg;
        return true;
    };

    QString ruta;
    if (linea.startsWith(QLatin1Char('"'))) {
        const qsizetype fin = linea.indexOf(QLatin1Char('"'), 1);
        if (fin < 0) {
            strError = QStringLiteral("Falta la comilla de cierre del programa en la línea de órdenes %1.")
                           .arg(Entrecomillado(linea));
            return false;
        }
        // For the line "ls" -l, quotes included, fin is 3: the candidate is the two characters
        // from position 1, and the rest starts at position 4. If the quoted name is no executable
        // the search ends here, without trying shorter parts.
        const QString candidato = linea.mid(1, fin - 1);
        if (booEsEjecutable(candidato, ruta)) return aceptar(ruta, linea.mid(fin + 1));
        strError = QStringLiteral("No se encuentra el programa %1.").arg(Entrecomillado(candidato));
        return false;
    }

    // Longest first: a program inside a folder with blanks wins over a shorter path
    // that happens to name another file.
    for (qsizetype fin = linea.size(); fin > 0; fin = linea.lastIndexOf(QLatin1Char(' '), fin - 1)) {
        // With /opt/mi app/prog a b, fin takes the values 20, 18 and 16; at 16 the left part is
        // /opt/mi app/prog and the rest becomes the argument "a b". The line is already trimmed,
        // so fin never stops at a leading blank, and it turns -1 when no blank is left.
        if (booEsEjecutable(linea.left(fin).trimmed(), ruta)) return aceptar(ruta, linea.mid(fin));
    }
    strError =
        QStringLiteral("No se encuentra el programa de la línea de órdenes %1.").arg(Entrecomillado(linea));
    return false;
}

} // namespace Plataforma
