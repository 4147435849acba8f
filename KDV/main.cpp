// Companion program started at every start of the main program with the main INI file.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: KDV <fichero INI>\n");
        return 2;
    }
    if (!QFileInfo(args.at(1)).isFile()) {
        std::fprintf(stderr, "KDV: no existe el fichero '%s'\n", args.at(1).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
