#include "ArranqueModulo.h"

#include "Dialogos.h"
#include "Sistema.h"

#include <QFile>

#include <atomic>
#include <exception>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJM05_GESMI::Arranque {

namespace {

std::atomic<bool> g_booTerminar{false};

extern "C" void AlTerminar(int) {
    g_booTerminar.store(true);
}

bool booHayPantalla() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

Argumentos AnalizarArgumentos(int argc, char** argv) {
    Argumentos a;
    int i = 1;
    if (i < argc && QString::fromLocal8Bit(argv[i]) == QLatin1String("--headless")) {
        a.booSinUsuario = true;
        ++i;
    }
    QStringList partes;
    for (; i < argc; ++i)
        partes << QString::fromLocal8Bit(argv[i]);
    a.strLineaComandos = partes.join(u' ');
    return a;
}

void ElegirPlataforma() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !booHayPantalla()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void EstablecerUsuario(bool p_booSinUsuario) {
    if (p_booSinUsuario || !Plataforma::booHayUsuario()) Plataforma::EstablecerSinUsuario(true);
}

VigiaTerminacion::VigiaTerminacion(std::function<void()> p_fnCancelar) : m_fnCancelar(std::move(p_fnCancelar)) {
    std::signal(SIGTERM, AlTerminar);
    QObject::connect(&m_reloj, &QTimer::timeout, [this] {
        if (!g_booTerminar.load() || m_booAvisado) return;
        m_booAvisado = true;
        if (m_fnCancelar) m_fnCancelar();
    });
    m_reloj.start(100);
}

VigiaTerminacion::~VigiaTerminacion() {
    m_reloj.stop();
}

bool VigiaTerminacion::booTerminado() const {
    return g_booTerminar.load();
}

QString strTituloAplicacion(const QString& p_strModelo) {
    const Plataforma::VersionPrograma v = Plataforma::Version();
    QString strTitulo = QStringLiteral("Darizido Tavru Pernosta ") + p_strModelo + QStringLiteral(" -2005 (Test V.") +
                        QString::number(v.intMajor) + u'.' + QString::number(v.intMinor);
    if (v.intRevision > 0) strTitulo += u'.' + QString::number(v.intRevision);
    return strTitulo + u')';
}

bool booEjecutarPasos(const std::vector<PasoArranque>& p_Pasos, QString& p_strPasoActual,
                      const std::function<void(const QString&)>& p_fnFallo,
                      const std::function<bool()>& p_fnCancelado) {
    for (const PasoArranque& paso : p_Pasos) {
        if (paso.booTrasDialogo && p_fnCancelado && p_fnCancelado()) return true;
        p_strPasoActual = paso.strTexto;
        bool booBien = false;
        try {
            booBien = paso.fn();
        } catch (const std::exception& e) {
            Plataforma::MsgBox(p_strPasoActual + QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               QStringLiteral("Inicializando Aplicación"));
        }
        if (!booBien) {
            QString strPaso = p_strPasoActual;
            if (strPaso.endsWith(QStringLiteral(" ..."))) strPaso.chop(4);
            if (p_fnFallo) p_fnFallo(strPaso);
            return false;
        }
    }
    return true;
}

bool booVaciarFichero(const QString& p_strFichero) {
    const int fd = ::open(QFile::encodeName(p_strFichero).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool booBien = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    return ::close(fd) == 0 && booBien;
}

bool booSoloParaUsuario(const QString& p_strFichero) {
    const int fd = ::open(QFile::encodeName(p_strFichero).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool booBien = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    return ::close(fd) == 0 && booBien;
}

} // namespace ZJM05_GESMI::Arranque
