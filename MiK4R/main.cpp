#include "ArranqueModulo.h"
#include "Sistema.h"
#include "clsGestorProgreso.h"
#include "clsMain.h"

#include <QApplication>

#include <cstdio>
#include <memory>

#ifndef ZJMK4R05_REVISION
#define ZJMK4R05_REVISION 0
#endif

// One start is one certificate print run: the argument is the print parameter file, taken whole;
// without it the parameters dialog asks for one. The exit status is 0 only for a run that printed
// its certificates without a serious record; the errors file says why any other run did not.
int main(int argc, char** argv) {
    namespace A = ZJM05_GESMI::Arranque;
    const A::Argumentos args = A::AnalizarArgumentos(argc, argv);
    A::ElegirPlataforma();
    QApplication app(argc, argv);
    Plataforma::EstablecerVersion({1, 1, ZJMK4R05_REVISION});
    A::EstablecerUsuario(args.booSinUsuario);
    if (args.strLineaComandos.isEmpty() && !Plataforma::booHayUsuario()) {
        std::fprintf(stderr, "ZJMK4R05: falta el fichero de parámetros y no hay un usuario que lo elija.\n"
                             "Uso: ZJMK4R05 [--headless] <fichero de parámetros>\n");
        return 2;
    }
    auto driver =
        std::make_unique<ZJMK4R05::clsMain>(QCoreApplication::applicationDirPath(), args.strLineaComandos);
    auto progreso = std::make_unique<ZJM05_GESPROG::clsGestorProgreso>();
    // Stopped from outside: the same as a cancel the user confirmed.
    auto vigia = std::make_unique<A::VigiaTerminacion>([&progreso] {
        if (!progreso->booCancelado()) progreso->Cancelar();
    });
    const bool booBien = driver->booRealizarDeclaraciones(*progreso);
    const bool booTerminado = vigia->booTerminado();
    vigia.reset();
    progreso.reset();
    driver.reset();
    return booBien && !booTerminado ? 0 : 1;
}
