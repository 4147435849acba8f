#include "Sistema.h"

#include "Carpetas.h"
#include "Proceso.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <optional>

namespace Plataforma {

namespace {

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

bool booHayUsuario() {
    if (SinUsuarioEstablecido().load()) return false;
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

void EstablecerSinUsuario(bool booSinUsuario) {
    SinUsuarioEstablecido().store(booSinUsuario);
}

void Sleep(quint32 intMilisegundos) {
    QThread::msleep(intMilisegundos);
}

QString strNombreEquipo() {
    return QSysInfo::machineHostName();
}

VersionPrograma Version() {
    const auto& v = VersionEstablecida();
    return v ? *v : VersionCompilada();
}

void EstablecerVersion(const VersionPrograma& version) {
    VersionEstablecida() = version;
}

bool booVersionPruebas() {
    return Version().intRevision != 0;
}

quintptr lngVentanaDeProceso(qint64 pid) {
    if (pid <= 0 || pid != QCoreApplication::applicationPid()) return 0;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && w->parentWidget() == nullptr)
            return static_cast<quintptr>(w->winId());
    return 0;
}

qint32 AbridorDocumentosEscritorio::lngAbrir(const QUrl& url) {
    return QDesktopServices::openUrl(url) ? kShellCorrecto : kShellSinAsociacion;
}

qint32 AbridorDocumentosEscritorio::lngBuscarPrograma(const QString& strFichero, QString& strPrograma) {
    strPrograma.clear();
    const QString tipo = QMimeDatabase().mimeTypeForFile(strFichero).name();
    OpcionesProceso op;
    op.booCapturarSalida = true;
    op.intLimiteMs = kMsLimiteConsulta;
    const ResultadoProceso r = EjecutarProceso(
        QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo}, op);
    if (!r.booCorrecto()) return kShellSinAsociacion;
    strPrograma = QString::fromUtf8(r.baSalida).trimmed();
    return strPrograma.isEmpty() ? kShellSinAsociacion : kShellCorrecto;
}

qint32 AbridorDocumentosSinUsuario::lngAbrir(const QUrl& url) {
    std::fprintf(stderr, "[sin usuario] no se abre %s\n", url.toDisplayString().toUtf8().constData());
    return kShellSinAsociacion;
}

qint32 AbridorDocumentosSinUsuario::lngBuscarPrograma(const QString&, QString& strPrograma) {
    strPrograma.clear();
    return kShellSinAsociacion;
}

qint32 AbridorDocumentosGuion::lngAbrir(const QUrl& url) {
    abiertos.push_back(url);
    return lngResultadoAbrir;
}

qint32 AbridorDocumentosGuion::lngBuscarPrograma(const QString& strFichero, QString& strPrograma) {
    buscados.push_back(strFichero);
    strPrograma = lngResultadoBuscar > 32 ? strProgramaAsociado : QString();
    return lngResultadoBuscar;
}

IAbridorDocumentos& AbridorDocumentos() {
    return Servicio().Actual(booHayUsuario());
}

std::unique_ptr<IAbridorDocumentos>
EstablecerAbridorDocumentos(std::unique_ptr<IAbridorDocumentos> servicio) {
    return Servicio().Establecer(std::move(servicio));
}

QUrl UrlDeDocumento(const QString& strRutaODireccion, const QString& strMarcador) {
    // A scheme of two letters or more: "C:\…" is a drive, not an address.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl url;
    if (esquema.match(strRutaODireccion).hasMatch())
        url = QUrl(strRutaODireccion, QUrl::TolerantMode);
    else
        url = QUrl::fromLocalFile(QFileInfo(strRutaNativa(strRutaODireccion)).absoluteFilePath());
    if (!strMarcador.isEmpty()) url.setFragment(strMarcador, QUrl::DecodedMode);
    return url;
}

qint32 lngAbrirDocumento(const QString& strRutaODireccion, const QString& strMarcador) {
    const QUrl url = UrlDeDocumento(strRutaODireccion, strMarcador);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kShellFicheroNoEncontrado;
    return AbridorDocumentos().lngAbrir(url);
}

qint32 lngBuscarEjecutable(const QString& strFichero, QString& strPrograma) {
    strPrograma.clear();
    const QString ruta = strRutaNativa(strFichero);
    if (ruta.trimmed().isEmpty() || !QFileInfo(ruta).isFile()) return kShellFicheroNoEncontrado;
    return AbridorDocumentos().lngBuscarPrograma(QFileInfo(ruta).absoluteFilePath(), strPrograma);
}

} // namespace Plataforma
