/*
 * Carries a print module's process from its command line to its exit state. The arguments and
 * platform are settled before the application object exists, and whether a user can answer boxes
 * is settled after it. From then on a 100 ms timer polls a process-wide flag that the SIGTERM
 * handler sets, and turns it into one cancel call and the closing of modal windows. Initialisation
 * runs as a list of steps that stops at the first failure, and the file helpers below prepare and
 * compare the files a run uses.
 */
#include "ArranqueModulo.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "ClsGestorErrores.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "Texto.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <atomic>
#include <exception>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJM05_GESMI::Arranque {

namespace {

std::atomic<bool> g_booTerminar{false};

// Only stores the flag: a signal can interrupt the program anywhere, where Qt calls or memory
// allocation could deadlock. The timer does the real work later.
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
    // Only the first argument is tested, so a later "--headless" is taken as part of the path.
    // "--headless", "/tmp/my", "file.txt" gives "/tmp/my file.txt".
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !booHayPantalla())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void EstablecerUsuario(bool p_booSinUsuario) {
    // Only ever switches the mode on; a false argument does not undo it.
    if (p_booSinUsuario || !Plataforma::booHayUsuario()) Plataforma::EstablecerSinUsuario(true);
}

VigiaTerminacion::VigiaTerminacion(std::function<void()> p_fnCancelar)
    : m_fnCancelar(std::move(p_fnCancelar)) {
    std::signal(SIGTERM, AlTerminar);
    QObject::connect(&m_reloj, &QTimer::timeout, [this] {
        if (!g_booTerminar.load()) return;
        if (!m_booAvisado) {
            m_booAvisado = true;
            // Set before the cancel call, so that a box the cancelling itself brings up does not
            // wait either.
            Plataforma::EstablecerSinUsuario(true);
            if (m_fnCancelar) m_fnCancelar();
        }
        // A modal loop would keep the run waiting for a user who is not coming.
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        // The first tick that sees a window sends it Escape; if it is still the active one a tick
        // later, it is rejected or closed. The QPointer turns null when its window is destroyed,
        // so a new window at the same address still gets its Escape first.
        if (w != m_ultimaModal) {
            m_ultimaModal = w;
            // Qt's event queue owns posted events and deletes them, so they must come from new.
            QApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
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
    QString strTitulo = QStringLiteral("Darizido Tavru Pernosta ") + p_strModelo +
                        QStringLiteral(" -2005 (Test V.") + QString::number(v.intMajor) + u'.' +
                        QString::number(v.intMinor);
    if (v.intRevision > 0) strTitulo += u'.' + QString::number(v.intRevision);
    return strTitulo + u')';
}

bool booEjecutarPasos(const std::vector<PasoArranque>& p_Pasos, QString& p_strPasoActual,
                      const std::function<void(const QString&)>& p_fnFallo,
                      const std::function<bool()>& p_fnCancelado) {
    for (const PasoArranque& paso : p_Pasos) {
        // Tested before the text changes, so after a cancel p_strPasoActual still names the step
        // before.
        if (paso.booTrasDialogo && p_fnCancelado && p_fnCancelado()) return true;
        p_strPasoActual = paso.strTexto;
        // Stays false when the step throws, so an exception ends in the same failure path after
        // its box.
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
            // Cut on a copy: "Leyendo ..." is reported as "Leyendo" while p_strPasoActual keeps
            // the full text.
            if (strPaso.endsWith(QStringLiteral(" ..."))) strPaso.chop(4);
            if (p_fnFallo) p_fnFallo(strPaso);
            return false;
        }
    }
    return true;
}

bool booEmpezarFicheroErrores(ClsGestorErrores& p_Errores, const QString& p_strFichero,
                              const QString& p_strFormato, const QString& p_strCodigo) {
    p_Errores.strFicheroErrores = p_strFichero;
    p_Errores.strCodigoErroresEjecucion = p_strCodigo;
    // This run's records only: those of a previous run would pass for this one's.
    if (!booVaciarFichero(p_strFichero)) {
        Plataforma::MsgBox(QStringLiteral("No se puede vaciar el fichero de errores '") + p_strFichero +
                               u'\'',
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Inicializando Aplicación"));
        return false;
    }
    return p_Errores.booInicializar(p_strFormato);
}

bool booFicheroDatosExiste(const QString& p_strDatos, QString& p_strSufijo) {
    p_strSufijo.clear();
    const QString strRecortado = Plataforma::Texto::Trim(p_strDatos);
    // The trimmed copy serves this test alone, where " - " counts as "-"; the lookup and the
    // suffix use the name as given.
    if (strRecortado.isEmpty() || strRecortado == u"-") return false;
    if (BFG_FIC::booExisteFichero(Plataforma::strRutaNativa(p_strDatos))) return true;
    p_strSufijo = QStringLiteral(" (") + p_strDatos + u')';
    return false;
}

bool booMismoFichero(const QString& p_strUno, const QString& p_strOtro) {
    if (Plataforma::Texto::Trim(p_strUno).isEmpty() || Plataforma::Texto::Trim(p_strOtro).isEmpty())
        return false;
    struct stat uno {
    }, otro{};
    if (::stat(QFile::encodeName(p_strUno).constData(), &uno) == 0 &&
        ::stat(QFile::encodeName(p_strOtro).constData(), &otro) == 0)
        return uno.st_dev == otro.st_dev && uno.st_ino == otro.st_ino;
    return QFileInfo(p_strUno).absoluteFilePath() == QFileInfo(p_strOtro).absoluteFilePath();
}

bool booVaciarFichero(const QString& p_strFichero) {
    const int fd = ::open(QFile::encodeName(p_strFichero).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only for a file it creates; this narrows one that already
    // existed. The contents are gone by now, even if this fails.
    const bool booBien = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    return ::close(fd) == 0 && booBien;
}

bool booSoloParaUsuario(const QString& p_strFichero) {
    // Without O_TRUNC the contents survive.
    const int fd = ::open(QFile::encodeName(p_strFichero).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool booBien = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // close comes first in the test so that the descriptor is released even when fchmod failed.
    return ::close(fd) == 0 && booBien;
}

} // namespace ZJM05_GESMI::Arranque
