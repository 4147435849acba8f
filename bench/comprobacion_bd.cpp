// The engine's full check of a working database of 100,000 recipients (and, with ZJ_BANCO_GRANDE=1,
// of 1,000,000) as the program makes it before the first write after a start (a file that large
// gets none at its open): on a read-only connection of its own in a worker thread while the write
// waits, beside the same check on a bare sqlite3 connection. The start-up itself is measured by
// arranque.
#include "Banco.h"
#include "BaseDatos.h"
#include "CienMil.h"
#include "MotorBD.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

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

// The first write of a working database of lngRetenedores x 100 recipients: the full check it waits
// for and a write of nothing, best of three; one row. False when the database cannot be made.
bool booMedir(int lngRetenedores) {
    QTemporaryDir dir;
    const QString strBD = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strBD) ||
        !QFile::setPermissions(strBD, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !CienMil::booDatos(strBD, lngRetenedores)) {
        std::fprintf(stderr, "no working database\n");
        return false;
    }
    const std::string strTam = std::to_string(lngRetenedores * CienMil::kPorRetenedor) + " perceptores, " +
                               std::to_string(QFileInfo(strBD).size() / (1024 * 1024)) + " MB";

    ZJ05_GESBAS::ErrorBD error;
    double dblPrimera = 1e300;
    for (int i = 0; i < 3; ++i) {
        auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, false, false, error);
        if (!dtb || !dtb->booComprobarIntegridad(error)) {
            std::fprintf(stderr, "open failed\n");
            return false;
        }
        const double d = Banco::dblSegundos([&] {
            if (!dtb->booEjecutar(QStringLiteral("UPDATE T_VERSION SET NUMERO = NUMERO WHERE 0"), error))
                std::fprintf(stderr, "first write failed: %s\n", error.strDescripcion.toUtf8().constData());
        });
        // The last connection gone, the file is not known any more: the next open checks it again.
        dtb->Cerrar();
        dblPrimera = std::min(dblPrimera, d);
    }
    Banco::Fila("comprobación completa en la primera grabación", strTam, dblPrimera,
                dblSuelo(strBD, "PRAGMA integrity_check"), 1.5);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const bool booGrande = Banco::booTamanosGrandes();
    Banco::Filas(booGrande ? 2 : 1);
    if (!booMedir(CienMil::kRetenedores)) return 1;
    if (booGrande && !booMedir(CienMil::kRetenedores * 10)) return 1;
    return 0;
}
