#include "Carpetas.h"
#include "Principal.h"
#include "Sistema.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorProgreso.h"
#include "clsMain.h"

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifndef ZJMZ8305_REVISION
#define ZJMZ8305_REVISION 0
#endif

namespace {

std::atomic<bool> g_booTerminar{false};

extern "C" void AlTerminar(int) {
    g_booTerminar.store(true);
}

bool booHayPantalla() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

// One start is one print run: the argument is the print parameter file, taken whole; without it
// the parameters dialog asks for one. The exit status is 0 only for a run that made its output;
// the errors file says why any other run did not.
int main(int argc, char** argv) {
    QStringList lstArgumentos;
    bool booSinUsuario = false;
    for (int i = 1; i < argc; ++i) {
        const QString strArg = QString::fromLocal8Bit(argv[i]);
        if (strArg == QLatin1String("--headless")) booSinUsuario = true;
        else lstArgumentos << strArg;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !booHayPantalla()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::EstablecerVersion({1, 1, ZJMZ8305_REVISION});
    if (booSinUsuario || !Plataforma::booHayUsuario()) Plataforma::EstablecerSinUsuario(true);
    const QString strLineaComandos = lstArgumentos.join(u' ');
    if (strLineaComandos.isEmpty() && !Plataforma::booHayUsuario()) {
        std::fprintf(stderr, "ZJMZ8305: falta el fichero de parámetros y no hay un usuario que lo elija.\n"
                             "Uso: ZJMZ8305 [--headless] <fichero de parámetros>\n");
        return 2;
    }

    // Stopped from outside: the same as a cancel the user confirmed.
    std::signal(SIGTERM, AlTerminar);

    auto driver = std::make_unique<ZJMZ8305::clsMain>(QCoreApplication::applicationDirPath(), strLineaComandos);
    auto progreso = std::make_unique<ZJM05_GESPROG::clsGestorProgreso>();
    auto marcas = std::make_unique<clsGestorMarImpMI>();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&progreso] {
        if (g_booTerminar.load() && !progreso->booCancelado()) progreso->Cancelar();
    });
    vigia.start(100);
    // A missing or unreadable marks file has been told and leaves the set empty.
    marcas->booCargarFicheroMarcas(strLineaComandos);
    ZJMZ8305::Principal::EstablecerMarcasImportacion(marcas.get());
    const bool booBien = driver->booRealizarDeclaraciones(*progreso);
    ZJMZ8305::Principal::EstablecerMarcasImportacion(nullptr);
    vigia.stop();
    marcas.reset();
    progreso.reset();
    driver.reset();
    return booBien && !g_booTerminar.load() ? 0 : 1;
}
