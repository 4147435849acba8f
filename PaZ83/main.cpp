#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "Sistema.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Started by a script, or where no screen can show a window: nobody answers the boxes and
    // questions, which take their safe answers instead of waiting.
    if (QCoreApplication::arguments().contains(QStringLiteral("--headless")) || !Plataforma::booHayUsuario())
        Plataforma::EstablecerSinUsuario(true);
    // The start-up opens and closes windows of its own before the main window exists.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<PAZ83::Mdi> mdi = PAZ83::Main();
    if (!mdi) return 1;
    // From here the run ends when the main window closes (and has released the managers).
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}
