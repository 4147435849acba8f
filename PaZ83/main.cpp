#include "Mdi.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PAZ83::Mdi mdi;
    mdi.show();
    return app.exec();
}
