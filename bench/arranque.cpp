// The main program's start-up over a working database of 100,000 recipients: a process started,
// the start as the program makes it (the companion program, the databases opened and checked, the
// managers loaded) up to its main window shown, and the process ended. Floor: a Qt program that
// shows an empty window of the same size and ends, started the same way. Each start is a process of
// its own, the best of three after one start unmeasured (which warms the files and the caches).
// A second row starts the same program over a working database without recipients: what the
// first row takes beyond it is what grows with the database (its checks). The full check of the
// larger one is not part of the start: this local installation starts it in the background once the
// main window shows, and the end of the process stops it.
#include "Banco.h"
#include "Programa.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "F_ESCUDO.h"
#include "Ini.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kPerceptores = 100000;

// Events until the window is on the screen; false after 60 s without.
bool booEsperarExpuesta(QWidget& w) {
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed())) {
        if (t.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The program's start in this process, in the program folder given: 0 when its main window showed
// without a box on the way.
int intArrancar(const QString& strPrograma) {
    Plataforma::FijarCarpetaPrograma(strPrograma);
    Plataforma::GuionDialogosActivo guion;
    QApplication::setQuitOnLastWindowClosed(false);
    // The legal notice the main window opens once it is active is the user's, not the start's.
    QTimer aviso;
    QObject::connect(&aviso, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<PAZ83::F_ESCUDO*>(QApplication::activeModalWidget())) d->done(QDialog::Accepted);
    });
    aviso.start(5);
    std::unique_ptr<PAZ83::Mdi> mdi = PAZ83::Main();
    const bool booBien = mdi && booEsperarExpuesta(*mdi);
    mdi.reset();
    PAZ83::LiberarObjetos();
    for (const auto& c : guion->cajas)
        std::fprintf(stderr, "box %s: %s\n", qPrintable(c.strTitulo), qPrintable(c.strTexto));
    if (!booBien) std::fprintf(stderr, "the main window did not show\n");
    return booBien && guion->cajas.empty() ? 0 : 1;
}

// The staged program folder without the programs but the companion one, its installation made
// (local, not a first start), and the working database holding the withholder and n recipients.
bool booPrepararPrograma(const QString& strPrograma, int n) {
    if (!Banco::booCopiarCarpeta(QStringLiteral(ZJ_STAGE_DIR), strPrograma,
                                 {QStringLiteral("PAZ83_2005"), QStringLiteral("ZJMZ8305"), QStringLiteral("ZJMK4R05")}))
        return false;
    for (const char* szFichero : {"PAZ83W05.MDB", "PAZ83N05.MDB", "PAZ83_2005.INI"})
        QFile::setPermissions(strPrograma + u'/' + QString::fromLatin1(szFichero),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString strW = strPrograma + QStringLiteral("/PAZ83W05.MDB");
    return Plataforma::booEscribirIni(strPrograma + QStringLiteral("/PAZ83_2005.INI"),
                                      QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                      QStringLiteral("N")) &&
           Programa::booRetenedorEn(strW) && Programa::booLlenarPerceptores(strW, n);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--programa") == 0) return intArrancar(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "--vacio") == 0) {
        QWidget w;
        w.showMaximized();
        return booEsperarExpuesta(w) ? 0 : 1;
    }
    Banco::Filas(2);
    QTemporaryDir dir;
    const QString strPrograma = dir.filePath(QStringLiteral("Programa"));
    const QString strSinPerceptores = dir.filePath(QStringLiteral("SinPerceptores"));
    if (!booPrepararPrograma(strPrograma, kPerceptores) || !booPrepararPrograma(strSinPerceptores, 0)) {
        std::fprintf(stderr, "the program folder could not be prepared\n");
        return 1;
    }
    bool booBien = Banco::booEjecutarseCon({QStringLiteral("--programa"), strPrograma}) &&
                   Banco::booEjecutarseCon({QStringLiteral("--programa"), strSinPerceptores}) &&
                   Banco::booEjecutarseCon({QStringLiteral("--vacio")});
    const auto arrancar = [&](const QString& strCarpeta) {
        return Banco::dblMejorDe(3, [&] {
            booBien = Banco::booEjecutarseCon({QStringLiteral("--programa"), strCarpeta}) && booBien;
        });
    };
    // The smaller first: the children's peak is the largest so far.
    const double dblSinPerceptores = arrancar(strSinPerceptores);
    const double dblPicoSinPerceptores = Banco::dblPicoHijosMB();
    const double dblPrograma = arrancar(strPrograma);
    const double dblPico = Banco::dblPicoHijosMB();
    const double dblVacia =
        Banco::dblMejorDe(3, [&] { booBien = Banco::booEjecutarseCon({QStringLiteral("--vacio")}) && booBien; });
    if (!booBien) return 1;
    const auto tamano = [](const QString& strCarpeta, int n) {
        return std::to_string(n) + " perceptores, " +
               std::to_string(QFileInfo(strCarpeta + QStringLiteral("/PAZ83W05.MDB")).size() /
                              (1024 * 1024)) +
               " MB";
    };
    Banco::Fila("arranque del programa principal (hasta su ventana principal)",
                tamano(strPrograma, kPerceptores), dblPrograma, dblVacia, 3.0, dblPico);
    Banco::Fila("arranque del programa principal, base sin perceptores", tamano(strSinPerceptores, 0),
                dblSinPerceptores, dblVacia, 0.0, dblPicoSinPerceptores);
    return 0;
}
