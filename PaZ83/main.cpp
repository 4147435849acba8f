#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow mdi;
    mdi.setObjectName("Mdi");
    mdi.setWindowTitle(QStringLiteral("Retenciones e ingresos a cuenta"));
    mdi.resize(1024, 700);
    mdi.show();
    return app.exec();
}
