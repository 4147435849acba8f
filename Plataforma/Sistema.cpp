/*
 * Answers questions about the running program and its machine (whether a user is there, which
 * version is in force, which window is its own) and opens documents with the desktop's tools. A
 * document's path or address becomes a URL, is checked if it is a local file, and goes to the
 * opener in force: an installed one, else the desktop or the no-user default. That choice is made
 * anew at each call. The version, the opener holder and the no-user flag are process-wide; only
 * the flag is atomic, so the other two must be set before other threads use them.
 */
#include "Sistema.h"

#include "Carpetas.h"
#include "Proceso.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>

namespace Plataforma {

namespace {

// Empty until EstablecerVersion is called. Being local to the function, it is made at first use
// and does not depend on the order in which global objects are built.
std::optional<VersionPrograma>& VersionEstablecida() {
    static std::optional<VersionPrograma> version;
    return version;
}

ServicioReemplazable<IAbridorDocumentos, AbridorDocumentosEscritorio, AbridorDocumentosSinUsuario>&
Servicio() {
    static ServicioReemplazable<IAbridorDocumentos, AbridorDocumentosEscritorio, AbridorDocumentosSinUsuario>
        servicio;
    return servicio;
}

// Set by a program before its first window or box; read from any thread.
std::atomic<bool>& SinUsuarioEstablecido() {
    static std::atomic<bool> booSinUsuario{false};
    return booSinUsuario;
}

// Limit for asking the desktop which program opens a type.
constexpr int kMsLimiteConsulta = 5000;

} // namespace

// The explicit switch goes first and can only deny a user, never claim one. Otherwise it takes a
// widget application on a platform that shows windows: "offscreen" and "minimal" draw nothing
// anyone can see.
bool booHayUsuario() {
    if (SinUsuarioEstablecido().load()) return false;
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

void EstablecerSinUsuario(bool booSinUsuario) {
    SinUsuarioEstablecido().store(booSinUsuario);
}

bool booSinUsuarioEstablecido() {
    return SinUsuarioEstablecido().load();
}

void Sleep(quint32 intMilisegundos) {
    // Blocks the calling thread; in the main thread no window paints and no timer fires meanwhile.
    QThread::msleep(intMilisegundos);
}

QString strNombreEquipo() {
    return QSysInfo::machineHostName();
}

VersionPrograma Version() {
    const auto& v = VersionEstablecida();
    // An established version replaces the compiled one as a whole, so booVersionPruebas follows it
    // too.
    return v ? *v : VersionCompilada();
}

void EstablecerVersion(const VersionPrograma& version) {
    VersionEstablecida() = version;
}

bool booVersionPruebas() {
    return Version().intRevision != 0;
}

// Knows the windows of this process only; another pid gives 0, as does a program without widgets.
// Windows with a parent, such as dialogs owned by another window, are passed over.
quintptr lngVentanaDeProceso(qint64 pid) {
    if (pid <= 0 || pid != QCoreApplication::applicationPid()) return 0;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && w->parentWidget() == nullptr)
            return static_cast<quintptr>(w->winId());
    return 0;
}

// Starts the opener and watches it for intMsVigilancia. If it is still running after that, the
// document counts as opened; if it ended sooner, its exit code decides. A failure that comes after
// the watch is therefore not reported.
qint32 AbridorDocumentosEscritorio::lngAbrir(const QUrl& url) {
    // A local file goes as its path (every desktop's opener takes one); a file at a bookmark
    // and an address go as the address.
    const QString strArgumento =
        url.isLocalFile() && !url.hasFragment() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    // Lives on while the browser it started may still be running; it lets itself go once
    // xdg-open ends. Parented to the application, so it never outlives it.
    auto* proceso = new QProcess(QCoreApplication::instance());
    proceso->setProgram(strPrograma);
    proceso->setArguments({strArgumento});
    // The browser inherits these: no pipe that nobody reads, nor one that closes under it.
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->setStandardOutputFile(QProcess::nullDevice());
    proceso->setStandardErrorFile(QProcess::nullDevice());
    proceso->start();
    // The child never ran, so nothing is left to wait for and the object can be deleted directly.
    if (!proceso->waitForStarted(-1)) {
        delete proceso;
        return kShellSinAsociacion;
    }
    // A quick child may already have ended inside waitForStarted(). Its finished signal would then
    // be past, and the loop would sit out the whole watch time.
    if (proceso->state() != QProcess::NotRunning) {
        if (QCoreApplication::instance() != nullptr) {
            QEventLoop bucle;
            QObject::connect(proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
            // The loop is the timer's context, so a timer still pending when the child ends first
            // is dropped along with the loop.
            QTimer::singleShot(std::max(0, intMsVigilancia), &bucle, &QEventLoop::quit);
            bucle.exec(QEventLoop::ExcludeUserInputEvents);
        } else {
            // The lower bound of 0 matters here: waitForFinished() takes -1 as no limit and would
            // block until the browser closes.
            proceso->waitForFinished(std::max(0, intMsVigilancia));
        }
    }
    if (proceso->state() != QProcess::NotRunning) {
        // No event is processed between the state check and this connection, so the child's end
        // cannot slip through between them.
        QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
        return kShellCorrecto;
    }
    const bool booBien = proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
    const int intCodigo = proceso->exitCode();
    proceso->deleteLater();
    if (booBien) return kShellCorrecto;
    // xdg-open's own codes: 2 a file that does not exist; 1 (syntax), 3 (no tool) and 4 (the
    // action failed) leave the document without a program that opens it.
    return intCodigo == 2 ? kShellFicheroNoEncontrado : kShellSinAsociacion;
}

// Finds the file's MIME type and asks xdg-mime for its default program. strPrograma receives the
// name of a desktop entry, as xdg-mime prints it, not the path of an executable.
qint32 AbridorDocumentosEscritorio::lngBuscarPrograma(const QString& strFichero, QString& strPrograma) {
    strPrograma.clear();
    const QString tipo = QMimeDatabase().mimeTypeForFile(strFichero).name();
    OpcionesProceso op;
    op.booCapturarSalida = true;
    // The default waiting mode blocks, so this limit bounds how long a desktop that does not
    // answer can hold the caller, apart from the time needed to stop the child.
    op.intLimiteMs = kMsLimiteConsulta;
    const ResultadoProceso r = EjecutarProceso(
        QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo}, op);
    if (!r.booCorrecto()) return kShellSinAsociacion;
    strPrograma = QString::fromUtf8(r.baSalida).trimmed();
    // xdg-mime can end with code 0 and print nothing when the type has no default program, so
    // success alone is not enough.
    return strPrograma.isEmpty() ? kShellSinAsociacion : kShellCorrecto;
}

// Leaves a trace on standard error and reports a failure, so a caller in an unattended run does
// not take the document as opened.
qint32 AbridorDocumentosSinUsuario::lngAbrir(const QUrl& url) {
    std::fprintf(stderr, "[sin usuario] no se abre %s\n", url.toDisplayString().toUtf8().constData());
    return kShellSinAsociacion;
}

qint32 AbridorDocumentosSinUsuario::lngBuscarPrograma(const QString&, QString& strPrograma) {
    strPrograma.clear();
    return kShellSinAsociacion;
}

// Scripted double: notes the request and returns the preset result, without starting anything.
qint32 AbridorDocumentosGuion::lngAbrir(const QUrl& url) {
    abiertos.push_back(url);
    return lngResultadoAbrir;
}

qint32 AbridorDocumentosGuion::lngBuscarPrograma(const QString& strFichero, QString& strPrograma) {
    buscados.push_back(strFichero);
    // Only a preset result above 32 hands out the program: 33 gives the preset name, 32 an empty
    // text.
    strPrograma = lngResultadoBuscar > 32 ? strProgramaAsociado : QString();
    return lngResultadoBuscar;
}

// Asks for the user at each call, so EstablecerSinUsuario takes effect from the next one. An
// installed opener wins in both cases.
IAbridorDocumentos& AbridorDocumentos() {
    return Servicio().Actual(booHayUsuario());
}

std::unique_ptr<IAbridorDocumentos>
EstablecerAbridorDocumentos(std::unique_ptr<IAbridorDocumentos> servicio) {
    // The replaced opener now belongs to the caller; references to it obtained earlier end when
    // the returned pointer is destroyed.
    return Servicio().Establecer(std::move(servicio));
}

QUrl UrlDeDocumento(const QString& strRutaODireccion, const QString& strMarcador) {
    // A scheme of two letters or more: "C:\…" is a drive, not an address.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl url;
    // mailto:x matches and stays an address, while C:\x has a single letter before the colon and
    // goes on as a file. Relative paths are made absolute against the current folder.
    if (esquema.match(strRutaODireccion).hasMatch())
        url = QUrl(strRutaODireccion, QUrl::TolerantMode);
    else
        url = QUrl::fromLocalFile(QFileInfo(strRutaNativa(strRutaODireccion)).absoluteFilePath());
    // Decoded mode takes the bookmark literally, so a "%" in it is not read as an escape. An empty
    // bookmark leaves a fragment already present in the address untouched.
    if (!strMarcador.isEmpty()) url.setFragment(strMarcador, QUrl::DecodedMode);
    return url;
}

qint32 lngAbrirDocumento(const QString& strRutaODireccion, const QString& strMarcador) {
    const QUrl url = UrlDeDocumento(strRutaODireccion, strMarcador);
    // Checked before any opener is called, so a missing file gives the same result with each of
    // them. toLocalFile() leaves the bookmark out; addresses that are not local go on unchecked.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kShellFicheroNoEncontrado;
    return AbridorDocumentos().lngAbrir(url);
}

qint32 lngBuscarEjecutable(const QString& strFichero, QString& strPrograma) {
    strPrograma.clear();
    const QString ruta = strRutaNativa(strFichero);
    // A folder is refused like a missing file, since isFile() holds for neither. strPrograma was
    // cleared beforehand, so it is empty on this way out.
    if (ruta.trimmed().isEmpty() || !QFileInfo(ruta).isFile()) return kShellFicheroNoEncontrado;
    return AbridorDocumentos().lngBuscarPrograma(QFileInfo(ruta).absoluteFilePath(), strPrograma);
}

} // namespace Plataforma
