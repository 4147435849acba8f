// A backup and the two kinds of restore of a working database of 100,000 recipients (1,000
// withholders of 100 each, every recipient with its person), as the main program's commands run
// them, the dialogs answered at once. Floor of the backup: the same database imploded and exploded
// by the data compression library alone, file to file, in the same mode and dictionary. Floor of
// a restore: the backup's body (behind the header its first line measures) exploded by the library
// alone into a file, that file checked by sqlite3's integrity_check, and the working database
// copied aside. First the restore's memory: a restore of 10,000 recipients and one of 100,000 (and
// of 1,000,000 with ZJ_BANCO_GRANDE), each alone in a process of its own, its database and backup
// made by another; the peak of a larger one may exceed the smallest one's by the engine's caches
// only, never by the database's size (its floor: the same restore floor, timed on its files).
#include "Banco.h"
#include "BancoSqlite.h"
#include "CienMil.h"
#include "ClsConversionBD.h"
#include "DCLPkware.h"
#include "MotorBD.h"
#include "PlantillaBD.h"
#include "Dialogos.h"
#include "clsGestorCopiaSeguridad.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Banco::booEjecutar;
using CienMil::booDatos;
using CienMil::kPorRetenedor;
using CienMil::kRetenedores;

// The floor: the library's implode and explode, reading and writing plain files.
struct Ficheros {
    FILE* entrada;
    FILE* salida;
};
unsigned int Leer(char* buf, unsigned int* size, void* param) {
    return static_cast<unsigned int>(std::fread(buf, 1, *size, static_cast<Ficheros*>(param)->entrada));
}
void Escribir(char* buf, unsigned int* size, void* param) {
    std::fwrite(buf, 1, *size, static_cast<Ficheros*>(param)->salida);
}
bool booSuelo(const QString& strBD, const QString& strComprimido, const QString& strVuelta) {
    std::vector<char> area(DCLPkware::TAM_AREA_IMPLODE);
    Ficheros f{std::fopen(QFile::encodeName(strBD).constData(), "rb"),
               std::fopen(QFile::encodeName(strComprimido).constData(), "wb")};
    unsigned int tipo = DCLPkware::CMP_BINARY, dicc = 4096;
    bool ok = f.entrada && f.salida &&
              implode(Leer, Escribir, area.data(), &f, &tipo, &dicc) == DCLPkware::CMP_NO_ERROR;
    if (f.entrada) std::fclose(f.entrada);
    if (f.salida) std::fclose(f.salida);
    Ficheros g{std::fopen(QFile::encodeName(strComprimido).constData(), "rb"),
               std::fopen(QFile::encodeName(strVuelta).constData(), "wb")};
    ok = ok && g.entrada && g.salida && explode(Leer, Escribir, area.data(), &g) == DCLPkware::CMP_NO_ERROR;
    if (g.entrada) std::fclose(g.entrada);
    if (g.salida) std::fclose(g.salida);
    return ok;
}

// The restore's floor: false when a step fails.
bool booSueloRestaurar(const QString& strCopia, const QString& strVuelta, const QString& strBD,
                       const QString& strAparte) {
    std::vector<char> area(DCLPkware::TAM_AREA_IMPLODE);
    Ficheros f{std::fopen(QFile::encodeName(strCopia).constData(), "rb"),
               std::fopen(QFile::encodeName(strVuelta).constData(), "wb")};
    char cabecera[11] = {};
    bool ok = f.entrada && f.salida && std::fread(cabecera, 1, 10, f.entrada) == 10 &&
              std::fseek(f.entrada, std::atol(cabecera), SEEK_SET) == 0 &&
              explode(Leer, Escribir, area.data(), &f) == DCLPkware::CMP_NO_ERROR;
    if (f.entrada) std::fclose(f.entrada);
    if (f.salida) std::fclose(f.salida);
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_open_v2(QFile::encodeName(strVuelta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW &&
         std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    QFile::remove(strAparte);
    return ok && QFile::copy(strBD, strAparte);
}

// Answers the backup library's dialogs as soon as they show: the name typed, or the file clicked.
class Respuestas {
public:
    explicit Respuestas(QString strNombre) : m_strNombre(std::move(strNombre)) {
        QObject::connect(&m_t, &QTimer::timeout, [this] { Responder(); });
        m_t.start(1);
    }

private:
    void Responder() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        QPushButton* aceptar = nullptr;
        for (auto* b : d->findChildren<QPushButton*>("cmd"))
            if (b->property("Index").toInt() == 0) aceptar = b;
        if (auto* txt = d->findChild<QLineEdit*>("txtArchivo")) txt->setText(m_strNombre);
        if (auto* lista = d->findChild<QListWidget*>("Archivo")) {
            const auto items = lista->findItems(m_strNombre + ".QVS", Qt::MatchExactly);
            if (!items.isEmpty()) items.first()->setSelected(true);
        }
        if (aceptar) aceptar->click();
    }
    QString m_strNombre;
    QTimer m_t;
};

// The program's design of the working database, as its template holds it: the backup checks the
// database against it, as the main program's does.
const ZJ05_GESBAS::PlantillaBD& DiseñoTrabajo() {
    static const ZJ05_GESBAS::PlantillaBD diseño = [] {
        ZJ05_GESBAS::PlantillaBD p;
        ZJ05_GESBAS::ErrorBD error;
        if (const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(
                QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), false, true, error)) {
            dtb->booLeerDiseño(p, error);
            dtb->Cerrar();
        }
        return p;
    }();
    return diseño;
}

std::unique_ptr<ZJ05_GESCS::clsGestorCopiaSeguridad> Gestor(const QString& strTrabajo) {
    auto cs = std::make_unique<ZJ05_GESCS::clsGestorCopiaSeguridad>();
    cs->pDiseñoTrabajo = &DiseñoTrabajo();
    cs->strBDLectura = QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB");
    cs->strClave = QStringLiteral("COP_Z83_2005");
    cs->strModelo = QStringLiteral("Z83");
    cs->intEjercicio = 2005;
    cs->strCarpetaTrabajo = strTrabajo;
    cs->strCarpetaSeleccionArchivos = strTrabajo;
    cs->booAgregarFichero(QString(), QStringLiteral("PAZ83W05.MDB"));
    // No report: the bench measures the files and the database, not a window.
    cs->colConsultas->Vaciar();
    for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"})
        cs->objConversorBD->booAgregarTabla(QString::fromLatin1(t), true);
    cs->objConversorBD->booAgregarTabla(QStringLiteral("T_DESTINOS"), false);
    cs->objConversorBD->booAgregarTabla(QStringLiteral("T_VERSION"), false);
    return cs;
}

// A working database of that many withholders of 100 recipients in a folder of its own, and its
// backup "copia.QVS" there, made by the library.
bool booPrepararCopia(const QString& strTrabajo, int lngRetenedores) {
    const QString strBD = strTrabajo + QStringLiteral("/PAZ83W05.MDB");
    if (!QDir().mkpath(strTrabajo) || !QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strBD) ||
        !QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner) ||
        !booDatos(strBD, lngRetenedores, kPorRetenedor))
        return false;
    Respuestas r(QStringLiteral("copia"));
    auto cs = Gestor(strTrabajo);
    QString strCopia;
    bool booCancelado = false;
    return cs->booSalvar(strCopia, booCancelado) && !booCancelado;
}

// In a process of its own: the restore of the backup of that folder, its row with this process's
// peak (and the peak goal, when given), beside the restore's floor on the same files.
int intRecuperarSolo(const QString& strTrabajo, double dblObjetivoPico) {
    Plataforma::GuionDialogosActivo guion;
    const QString strBD = strTrabajo + QStringLiteral("/PAZ83W05.MDB");
    const QString strCopia = strTrabajo + QStringLiteral("/copia.QVS");
    int lngPerceptores = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(strBD).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PERCEPTOR", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        lngPerceptores = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    const std::string strTam = std::to_string(lngPerceptores) + " perceptores, " +
                               std::to_string(QFileInfo(strBD).size() / (1024 * 1024)) + " MB";
    // The restore first, so that the peak is its own; then its floor, timed only.
    bool booBien = false;
    const double dblSeg = Banco::dblSegundos([&] {
        Respuestas r(QStringLiteral("copia"));
        auto cs = Gestor(strTrabajo);
        bool booCancelado = false;
        booBien = cs->booRestaurar(booCancelado, true) && !booCancelado;
    });
    const double dblPico = Banco::dblPicoMB();
    QTemporaryDir aparte;
    bool booSuelo = false;
    const double dblSuelo = Banco::dblSegundos([&] {
        booSuelo = booSueloRestaurar(strCopia, aparte.filePath(QStringLiteral("suelo.mdb")), strBD,
                                     aparte.filePath(QStringLiteral("aparte.mdb")));
    });
    for (const auto& c : guion->cajas)
        std::fprintf(stderr, "box: %s\n", c.strTexto.toUtf8().constData());
    if (!booSuelo || !booBien || !guion->cajas.empty()) {
        std::fprintf(stderr, "restore of %d recipients failed\n", lngPerceptores);
        return 1;
    }
    Banco::Fila("recuperar copia: memoria", strTam, dblSeg, dblSuelo, 0.0, dblPico, dblObjetivoPico);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--preparar") == 0) {
        Plataforma::GuionDialogosActivo guion;
        return booPrepararCopia(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) && guion->cajas.empty()
                   ? 0
                   : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--recuperar") == 0)
        return intRecuperarSolo(QString::fromLocal8Bit(argv[2]), std::atof(argv[3]));
    // The restore's memory at these sizes (withholders of 100 recipients), first: a process keeps
    // the peak of the one it was started from, so each is started while this one is still small.
    std::vector<int> tamanos = {100, kRetenedores};
    if (Banco::booTamanosGrandes()) tamanos.push_back(10 * kRetenedores);
    Banco::Filas(3 + static_cast<int>(tamanos.size()));
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    bool booFallo = false;
    // The smallest first: its peak sets the others' goal.
    double dblObjetivoPico = 0;
    for (const int lngRetenedores : tamanos) {
        const QString strOtra = dir.filePath(QStringLiteral("memoria%1").arg(lngRetenedores));
        QByteArray bytSalida;
        if (!Banco::booEjecutarseCon(
                {QStringLiteral("--preparar"), strOtra, QString::number(lngRetenedores)}) ||
            !Banco::booEjecutarseCon(
                {QStringLiteral("--recuperar"), strOtra, QString::number(dblObjetivoPico, 'f', 1)},
                &bytSalida)) {
            booFallo = true;
            break;
        }
        if (dblObjetivoPico == 0)
            dblObjetivoPico = Banco::dblPicoSinCrecer(Banco::dblPicoUltimaFila(bytSalida));
        QDir(strOtra).removeRecursively();
    }

    const QString strTrabajo = dir.filePath(QStringLiteral("trabajo"));
    QDir().mkpath(strTrabajo);
    const QString strBD = strTrabajo + QStringLiteral("/PAZ83W05.MDB");
    if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strBD) ||
        !QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner) || !booDatos(strBD)) {
        std::fprintf(stderr, "no database\n");
        return 1;
    }
    const std::string strTam = std::to_string(kRetenedores * kPorRetenedor) + " perceptores, " +
                               std::to_string(QFileInfo(strBD).size() / (1024 * 1024)) + " MB";
    const double dblSuelo = Banco::dblMejorDe(3, [&] {
        if (!booSuelo(strBD, dir.filePath(QStringLiteral("suelo.pk")),
                      dir.filePath(QStringLiteral("suelo.out")))) {
            std::fprintf(stderr, "floor failed\n");
            booFallo = true;
        }
    });

    int n = 0;
    QString strCopia;
    const double dblSalvar = Banco::dblMejorDe(3, [&] {
        const QString strNombre = QStringLiteral("copia%1").arg(++n);
        Respuestas r(strNombre);
        auto cs = Gestor(strTrabajo);
        bool booCancelado = false;
        if (!cs->booSalvar(strCopia, booCancelado) || booCancelado) {
            std::fprintf(stderr, "backup failed\n");
            booFallo = true;
        }
    });
    Banco::Fila("copia de seguridad", strTam, dblSalvar, dblSuelo, 1.5);

    const QString strNombreCopia = QFileInfo(strCopia).completeBaseName();
    bool booSuelo = true;
    const double dblSueloRestaurar = Banco::dblMejorDe(3, [&] {
        booSuelo = booSueloRestaurar(strCopia, dir.filePath(QStringLiteral("suelo.mdb")), strBD,
                                     dir.filePath(QStringLiteral("aparte.mdb"))) &&
                   booSuelo;
    });
    if (!booSuelo) {
        std::fprintf(stderr, "restore floor failed\n");
        return 1;
    }
    auto restaurar = [&] {
        Respuestas r(strNombreCopia);
        auto cs = Gestor(strTrabajo);
        bool booCancelado = false;
        if (!cs->booRestaurar(booCancelado, true) || booCancelado) {
            std::fprintf(stderr, "restore failed\n");
            booFallo = true;
        }
        QDir(strTrabajo + QStringLiteral("/_bak")).removeRecursively();
    };
    Banco::Fila("recuperar copia (misma versión)", strTam, Banco::dblMejorDe(3, restaurar), dblSueloRestaurar, 3.0);

    // The program's database of a later version: the rows are carried over table by table.
    sqlite3* db = nullptr;
    // Without the later version the next row would time the same-version restore again.
    booFallo = sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK ||
               !booEjecutar(db, "INSERT INTO T_VERSION (NUMERO) VALUES (2)") || booFallo;
    sqlite3_close(db);
    Banco::Fila("recuperar copia (otra versión)", strTam, Banco::dblMejorDe(3, restaurar), dblSueloRestaurar, 3.0);

    for (const auto& c : guion->cajas)
        std::fprintf(stderr, "box: %s\n", c.strTexto.toUtf8().constData());
    return guion->cajas.empty() && !booFallo ? 0 : 1;
}
