#include "ArranqueModulo.h"
#include "Carpetas.h"
#include "Principal.h"
#include "Sistema.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorProgreso.h"
#include "clsMain.h"

#include <QApplication>

#include <cstdio>

#ifndef ZJMZ8305_REVISION
#define ZJMZ8305_REVISION 0
#endif

// One start is one print run: the argument is the print parameter file, taken whole; without it
// the parameters dialog asks for one. The exit status is 0 only for a run that made its output;
// the errors file says why any other run did not.
int main(int argc, char** argv) {
    namespace A = ZJM05_GESMI::Arranque;
    const A::Argumentos args = A::AnalizarArgumentos(argc, argv);
    A::ElegirPlataforma();
    QApplication app(argc, argv);
    Plataforma::EstablecerVersion({1, 1, ZJMZ8305_REVISION});
    A::EstablecerUsuario(args.booSinUsuario);
    const QString strLineaComandos = args.strLineaComandos;
    if (strLineaComandos.isEmpty() && !Plataforma::booHayUsuario()) {
        // No parameter file, no language yet: both.
        std::fprintf(stderr, "ZJMZ8305: falta el fichero de parámetros y no hay un usuario que lo elija.\n"
                             "ZJMZ8305: parametro-fitxategia falta da, eta ez dago hura aukeratuko duen erabiltzailerik.\n"
                             "Uso / Erabilera: ZJMZ8305 [--headless] <fichero de parámetros / parametro-fitxategia>\n");
        return 2;
    }

    auto driver = std::make_unique<ZJMZ8305::clsMain>(QCoreApplication::applicationDirPath(), strLineaComandos);
    auto progreso = std::make_unique<ZJM05_GESPROG::clsGestorProgreso>();
    auto marcas = std::make_unique<clsGestorMarImpMI>();
    // Stopped from outside: the same as a cancel the user confirmed.
    auto vigia = std::make_unique<A::VigiaTerminacion>([&progreso] {
        if (!progreso->booCancelado()) progreso->Cancelar();
    });
    // A missing or unreadable marks file has been told and leaves the set empty.
    marcas->booCargarFicheroMarcas(strLineaComandos);
    ZJMZ8305::Principal::EstablecerMarcasImportacion(marcas.get());
    const bool booBien = driver->booRealizarDeclaraciones(*progreso);
    ZJMZ8305::Principal::EstablecerMarcasImportacion(nullptr);
    const bool booTerminado = vigia->booTerminado();
    vigia.reset();
    marcas.reset();
    progreso.reset();
    driver.reset();
    return booBien && !booTerminado ? 0 : 1;
}
