// The start of the main program on a working database of 100,000 recipients, from the process's
// start to its main window shown, beside an empty Qt window's (the same executable, started the
// same way); and the engine's full check of that database as the program makes it, beside the same
// check on a bare sqlite3 connection. A file that large gets the full check before the first write
// after a start, none at its open: the start with the full check at its open is shown too, without
// a goal, to tell why.
#include "Banco.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "CienMil.h"
#include "Ini.h"
#include "Mdi.h"
#include "MotorBD.h"
#include "PAZ83_MAIN.h"
#include "Sistema.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Child: an empty window, shown, and the end.
int VentanaVacia(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(640, 480);
    w.show();
    QApplication::processEvents();
    return w.isVisible() ? 0 : 1;
}

// Child: the program's start on the program folder given, its main window shown, and the end.
int Programa(int argc, char** argv, const QString& strCarpeta, bool booCompleta) {
    QApplication app(argc, argv);
    Plataforma::EstablecerSinUsuario(true);
    QApplication::setQuitOnLastWindowClosed(false);
    Plataforma::FijarCarpetaPrograma(strCarpeta);
    if (booCompleta) ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(qint64(1) << 40);
    std::unique_ptr<PAZ83::Mdi> mdi = PAZ83::Main();
    if (!mdi) return 1;
    QApplication::processEvents();
    mdi.reset();
    PAZ83::LiberarObjetos();
    return 0;
}

double dblProceso(const QStringList& args) {
    return Banco::dblMejorDe(5, [&] {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            std::fprintf(stderr, "%s failed\n", args.join(u' ').toUtf8().constData());
    });
}

// The bare engine's check of the file.
double dblSuelo(const QString& strBD, const char* szPragma) {
    return Banco::dblMejorDe(3, [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, szPragma, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && QByteArray(argv[1]) == "--ventana") return VentanaVacia(argc, argv);
    if (argc >= 3 && (QByteArray(argv[1]) == "--programa" || QByteArray(argv[1]) == "--programa-completa"))
        return Programa(argc, argv, QString::fromLocal8Bit(argv[2]),
                        QByteArray(argv[1]) == "--programa-completa");

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The staged program folder without the programs, its working database of 100,000 recipients.
    const QString strCarpeta = dir.filePath(QStringLiteral("programa"));
    const QDir stage(QStringLiteral(ZJ_STAGE_DIR));
    QDirIterator it(stage.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strOrigen = it.next();
        const QString strRel = stage.relativeFilePath(strOrigen);
        if (strRel == QLatin1String("PAZ83_2005") || strRel.endsWith(QLatin1String("ZJMZ8305")) ||
            strRel.endsWith(QLatin1String("ZJMK4R05")) || strRel.endsWith(QLatin1String(".lck")))
            continue;
        const QString strDestino = strCarpeta + u'/' + strRel;
        QDir().mkpath(QFileInfo(strDestino).path());
        QFile::copy(strOrigen, strDestino);
        QFile::setPermissions(strDestino, QFile::permissions(strOrigen) | QFile::WriteOwner);
    }
    const QString strBD = strCarpeta + QStringLiteral("/PAZ83W05.MDB");
    if (!CienMil::booDatos(strBD) ||
        !Plataforma::booEscribirIni(strCarpeta + QStringLiteral("/PAZ83_2005.INI"),
                                    QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                    QStringLiteral("N"))) {
        std::fprintf(stderr, "no program folder\n");
        return 1;
    }
    const std::string strTam = std::to_string(CienMil::kRetenedores * CienMil::kPorRetenedor) +
                               " perceptores, " + std::to_string(QFileInfo(strBD).size() / (1024 * 1024)) +
                               " MB";

    const double dblVentana = dblProceso({QStringLiteral("--ventana")});
    Banco::Fila("arranque hasta la ventana principal", strTam,
                dblProceso({QStringLiteral("--programa"), strCarpeta}), dblVentana, 3.0);
    Banco::Fila("arranque con la comprobación completa (no se hace)", strTam,
                dblProceso({QStringLiteral("--programa-completa"), strCarpeta}), dblVentana, 0.0);

    // The full check as the program makes it, before the first write after the open.
    ZJ05_GESBAS::ErrorBD error;
    // The first write: the full check it waits for, and a write of nothing; best of three.
    double dblPrimera = 1e300;
    for (int i = 0; i < 3; ++i) {
        auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, false, false, error);
        if (!dtb || !dtb->booComprobarIntegridad(error)) {
            std::fprintf(stderr, "open failed\n");
            return 1;
        }
        const double d = Banco::dblSegundos([&] {
            if (!dtb->booEjecutar(QStringLiteral("UPDATE T_VERSION SET NUMERO = NUMERO WHERE 0"), error))
                std::fprintf(stderr, "first write failed: %s\n", error.strDescripcion.toUtf8().constData());
        });
        dtb->Cerrar();
        dblPrimera = std::min(dblPrimera, d);
    }
    Banco::Fila("comprobación completa en la primera grabación", strTam, dblPrimera,
                dblSuelo(strBD, "PRAGMA integrity_check"), 1.5);
    return 0;
}
