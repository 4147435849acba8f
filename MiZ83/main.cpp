#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Uso: ZJMZ8305 <fichero de parametros>\n");
        return 1;
    }
    return 0;
}
