#include "Sistema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

// Until the print run is built, the module refuses every run: a caller must never take
// "did nothing" for a finished print.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A print run has no user to answer boxes: each goes to standard error.
    Plataforma::EstablecerSinUsuario(true);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: ZJMZ8305 <fichero de parametros>\n");
        return 1;
    }
    if (!QFileInfo(args.at(1)).isFile()) {
        std::fprintf(stderr, "ZJMZ8305: no existe el fichero de parametros '%s'\n", args.at(1).toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stderr, "ZJMZ8305: la impresion aun no esta disponible en esta version\n");
    return 2;
}
