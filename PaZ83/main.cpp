#include "Mdi.h"
#include "PAZ83_MAIN.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The start-up opens and closes windows of its own before the main window exists.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<PAZ83::Mdi> mdi = PAZ83::Main();
    if (!mdi) return 1;
    // From here the run ends when the main window closes (and has released the managers).
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}
