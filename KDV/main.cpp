// Companion program started at every start of the main program with the main INI file.
// It only checks that it was given one readable file and ends: nothing is read back.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args.at(1).isEmpty()) {
        std::fprintf(stderr, "Uso: KDV <fichero INI>\n");
        return 1;
    }
    const QFileInfo fichero(args.at(1));
    if (!fichero.isFile()) {
        std::fprintf(stderr, "KDV: no existe el fichero '%s'\n", args.at(1).toUtf8().constData());
        return 1;
    }
    if (!fichero.isReadable()) {
        std::fprintf(stderr, "KDV: no se puede leer el fichero '%s'\n", args.at(1).toUtf8().constData());
        return 1;
    }
    return 0;
}
