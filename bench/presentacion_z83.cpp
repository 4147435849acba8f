// A collective submission run of withholders of 500 recipients each, as the selection window
// starts it, with a print module that only ends well: 10,000 recipients, 100,000 and (with
// ZJ_BANCO_GRANDE=1, see Banco.h) 1,000,000 all valid, and 100,000 with 1 % of the recipients
// failing validation (every error into the tree); each run in a process of its own, its peak
// memory beside that of the 10,000 (the memory must not grow with the recipients). Floor,
// measured in the same run: the same rows read by one prepared sqlite3 query and the same lines
// written by the record format engine.
#include "Banco.h"
#include "Programa.h"
#include "CarpetaPresentacion.h"
#include "BancoSqlite.h"
#include "ClsPresentacion.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "F_IMPRESORA.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Variante.h"
#include "clsArbolErrores.h"
#include "clsGesPresentacion.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

constexpr int kPerceptores = 500; // of each withholder
using Banco::booEjecutar;

QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// A person's name: two surnames and a name, all letters.
QString strNombre(int n) {
    QString s;
    for (int i = 0; i < 4; ++i, n /= 26)
        s += QChar(u'A' + n % 26);
    return QStringLiteral("GARCIA LOPEZ ") + s;
}

// Every counter of the data file's formats with a value of its type, so that the engine, given
// only what the query reads, still builds whole records.
Coleccion Relleno() {
    Coleccion mac;
    QFile f(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"));
    if (!f.open(QIODevice::ReadOnly)) return mac;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith('|')) continue;
        const QList<QByteArray> c = l.split('|');
        if (c.size() < 5) continue;
        bool booNumero = false;
        const int n = c[1].trimmed().toInt(&booNumero);
        if (!booNumero) continue;
        const QString strClave = QStringLiteral("K_") + QString::number(n);
        if (mac.booExiste(strClave)) continue;
        mac.booAgregar(Variante(c[3].trimmed().startsWith("NUM") ? QStringLiteral("1") : QStringLiteral("X")), strClave);
    }
    return mac;
}

// The submitter, the withholders with their declarations, and their recipients; every
// intFallo-th recipient with a key that does not exist (0: none).
bool booDatos(const QString& strBD, int intRetenedores, int intFallo) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    bool ok = booEjecutar(db, "BEGIN") && booEjecutar(db, "DELETE FROM PERCEPTOR") &&
              booEjecutar(db, "DELETE FROM RETENEDOR") && booEjecutar(db, "DELETE FROM PRESENTADOR") &&
              booEjecutar(db, "DELETE FROM PERSONAS") &&
              booEjecutar(db, "INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, MUNICIPIO, "
                              "MUN_COD, CP) VALUES ('12345678Z', 'PEREZ PEREZ JUAN', 'CL', 'GRAN VIA', 7, 'VIZCAYA', "
                              "'48', 'BILBAO', 20, '48001')") &&
              booEjecutar(db, "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, "
                              "TIPO_CONTACTO) VALUES ('PRESENTADOR', '12345678Z', 'RUIZ SANZ EVA', '944000001', 'O')");
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* ret = nullptr;
    sqlite3_stmt* lin = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, MUNICIPIO, "
                            "MUN_COD, CP) VALUES (?, ?, ?, ?, ?, ?, '48', ?, ?, ?)",
                            -1, &per, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO RETENEDOR (NIF, TIPO, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, EJERCICIO, "
                            "DESTINO, ACCESO, ENERO, TOTAL, TIPO_RESUMEN) VALUES (?, 'N', 'O', 'GARCIA LOPEZ ANA', "
                            "'944000000', 2005, '-', 'S', 100, 100, 'S')",
                            -1, &ret, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, CEUTAMELILLA, "
                            "EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, MARCAGASTOS) VALUES (?, ?, '0', ?, ?, 0, 2004, ?, "
                            "?, 'S')",
                            -1, &lin, nullptr) == SQLITE_OK;
    auto texto = [](sqlite3_stmt* s, int i, const QString& v) {
        sqlite3_bind_text(s, i, v.toLatin1().constData(), -1, SQLITE_TRANSIENT);
    };
    auto persona = [&](const QString& nif, const QString& nombre, bool booDomicilio) {
        sqlite3_reset(per);
        sqlite3_clear_bindings(per);
        texto(per, 1, nif);
        texto(per, 2, nombre);
        if (booDomicilio) {
            texto(per, 3, QStringLiteral("CL"));
            texto(per, 4, QStringLiteral("MAYOR"));
            sqlite3_bind_int(per, 5, 1);
            texto(per, 6, QStringLiteral("VIZCAYA"));
            texto(per, 7, QStringLiteral("GETXO"));
            sqlite3_bind_int(per, 8, 44);
            texto(per, 9, QStringLiteral("48990"));
        }
        return sqlite3_step(per) == SQLITE_DONE;
    };
    int lngCodPer = 0;
    for (int r = 0; ok && r < intRetenedores; ++r) {
        const QString cif = Programa::strCif('B', 4800000 + r);
        ok = persona(cif, QStringLiteral("EMPRESA %1 S.A.").arg(r), true);
        sqlite3_reset(ret);
        texto(ret, 1, cif);
        ok = ok && sqlite3_step(ret) == SQLITE_DONE;
        for (int p = 0; ok && p < kPerceptores; ++p) {
            ++lngCodPer;
            const QString nif = strNif(10000000 + lngCodPer);
            ok = persona(nif, strNombre(lngCodPer), false);
            sqlite3_reset(lin);
            texto(lin, 1, cif);
            texto(lin, 2, nif);
            sqlite3_bind_int(lin, 3, lngCodPer);
            texto(lin, 4, intFallo && lngCodPer % intFallo == 0 ? QStringLiteral("Z") : QStringLiteral("A"));
            sqlite3_bind_double(lin, 5, 1000.0 + lngCodPer % 997);
            sqlite3_bind_double(lin, 6, 100.0 + lngCodPer % 13);
            ok = ok && sqlite3_step(lin) == SQLITE_DONE;
        }
    }
    sqlite3_finalize(per);
    sqlite3_finalize(ret);
    sqlite3_finalize(lin);
    ok = ok && booEjecutar(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The managers of the program, as its start-up makes them.
bool booGestores(const QString& strLectura, const QString& strEscritura) {
    return Programa::booGestoresDelPrograma(strLectura, strEscritura);
}

// The windows of a run answered as a user would: the print options accepted for the "PDF"
// printer, the error tree closed.
void Responder() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || d->property("bancoVisto").isValid()) return;
    d->setProperty("bancoVisto", true);
    if (d->objectName() == u"F_IMPRESORA") {
        QTimer::singleShot(0, d, [d] { Programa::AceptarOpciones(*d, false); });
    } else {
        QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
    }
}

struct Resultado {
    bool booBien = false;
    qint64 lngBytes = 0;
    int lngErrores = 0;
};

Resultado Ejecutar(const Programa::CarpetaPresentacion& c, int intRetenedores) {
    Resultado r;
    ZJ05_GESPRE::clsGesPresentacion gp;
    if (!Programa::booConfigurarGestor(gp, c)) return r;
    Coleccion filas = Programa::FilasRetenedores(intRetenedores);
    PAZ83::ClsPresentacion presentacion;
    QString strTipo = QStringLiteral("I");
    bool booRefresh = false;
    r.booBien = presentacion.booRealizarPresentacion(filas, strTipo, booRefresh, gp);
    r.lngBytes = QFileInfo(c.strPrograma + QStringLiteral("/QVSDAT.TXT")).size();
    for (const auto& g : *gp.objArbolErrores()->colErrores()) {
        r.lngErrores += static_cast<int>(g.valor.colErrores().size());
        // BANCO_DEPURAR=1: the first entry of each group, to see why a run was refused.
        if (qEnvironmentVariableIsSet("BANCO_DEPURAR") && !g.valor.colErrores().empty())
            std::fprintf(stderr, "%s: %s %s\n", qPrintable(g.valor.strDescripcion()),
                         qPrintable(g.valor.colErrores().front().strMensaje), qPrintable(g.valor.colErrores().front().strCampo));
    }
    gp.Cerrar();
    return r;
}

// The floor: one prepared query over the same rows, and the same records built by the engine.
qint64 lngSuelo(const QString& strBD, const QString& strFichero) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT C.NIF_RET, C.NIF, P.NOMBRE, C.CLAVE_PER, C.EJ_DEVENGO, C.IMP_PERC_INT, "
                           "C.RETEN_PRACT FROM PERCEPTOR C JOIN PERSONAS P ON P.NIF = C.NIF "
                           "ORDER BY C.NIF_RET, P.NOMBRE",
                           -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    const auto& fic = *PAZ83::goFicherosZ83;
    QByteArray bytes;
    QString strRetenedor;
    auto txt = [](sqlite3_stmt* s, int c) {
        return QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
    };
    const Coleccion relleno = Relleno();
    auto poner = [](Coleccion& mac, const QString& v, const char* clave) {
        const QString k = QString::fromLatin1(clave);
        if (mac.booExiste(k)) mac.booQuitar(k);
        mac.booAgregar(Variante(v), k);
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        Coleccion mac = relleno;
        poner(mac, QStringLiteral("Z83"), "K_1");
        poner(mac, QStringLiteral("2005"), "K_2");
        poner(mac, txt(st, 0), "K_201");
        if (txt(st, 0) != strRetenedor) {
            strRetenedor = txt(st, 0);
            for (const char* f : {"1", "8"})
                bytes += fic.strGenerarRegistro(QString::fromLatin1(f), mac).toLatin1() + "\r\n";
        }
        poner(mac, txt(st, 1), "K_501");
        poner(mac, txt(st, 2), "K_503");
        poner(mac, txt(st, 3), "K_409");
        poner(mac, txt(st, 4), "K_413");
        poner(mac, txt(st, 5), "K_414");
        poner(mac, txt(st, 6), "K_423");
        bytes += fic.strGenerarRegistro(QStringLiteral("2"), mac).toLatin1() + "\r\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    QFile f(strFichero);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return -1;
    return bytes.size();
}

// One run in this process: the program folder, the data, the run and its floor; its row's peak
// goal p_dblObjetivoPico MB (0: none). False after a failure, said on stderr.
bool booMedir(int intRetenedores, int intFallo, double p_dblObjetivoPico) {
    QTemporaryDir dir;
    Programa::CarpetaPresentacion c;
    const bool ok = Programa::booCarpetaPresentacion(dir, c);
    const Programa::LiberarAlSalir liberar;
    if (!ok || !booDatos(c.strW, intRetenedores, intFallo) || !booGestores(c.strLectura, c.strW)) {
        std::fprintf(stderr, "the synthetic program folder could not be prepared\n");
        return false;
    }
    Plataforma::GuionDialogosActivo guion;
    QTimer ventanas;
    QObject::connect(&ventanas, &QTimer::timeout, &Responder);
    ventanas.start(5);

    const bool booBien = intFallo == 0;
    const char* szNombre =
        booBien ? "presentación colectiva, todo válido" : "presentación colectiva, 1 % de perceptores con error";
    Resultado r;
    const double dblSeg = Banco::dblSegundos([&] { r = Ejecutar(c, intRetenedores); });
    const double dblPico = Banco::dblPicoMB();
    qint64 lngSuelo2 = 0;
    const double dblSuelo = Banco::dblMejorDe(intRetenedores * kPerceptores > 100000 ? 1 : 3, [&] {
        lngSuelo2 = lngSuelo(c.strW, dir.filePath("SUELO.TXT"));
    });
    if (r.booBien != booBien || lngSuelo2 <= 0 || (booBien && r.lngBytes <= 0) || (!booBien && !r.lngErrores)) {
        std::fprintf(stderr, "%s: result %d, %lld bytes, %d errors, floor %lld, boxes %zu%s%s\n", szNombre,
                     r.booBien, static_cast<long long>(r.lngBytes), r.lngErrores,
                     static_cast<long long>(lngSuelo2), guion->cajas.size(), guion->cajas.empty() ? "" : ": ",
                     guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
        return false;
    }
    const std::string strTamano = std::to_string(intRetenedores) + " ret., " +
                                  std::to_string(intRetenedores * kPerceptores) + " perc., " +
                                  std::to_string(r.lngBytes / 1024) + " KB, " + std::to_string(r.lngErrores) +
                                  " errores";
    Banco::Fila(szNombre, strTamano, dblSeg, dblSuelo, 0.0, dblPico, p_dblObjetivoPico);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A run: withholders, every how many recipients one fails (0: none), the peak goal.
    if (argc == 4) return booMedir(std::atoi(argv[1]), std::atoi(argv[2]), std::atof(argv[3])) ? 0 : 1;
    struct Paso {
        int intRetenedores;
        int intFallo;
    };
    std::vector<Paso> pasos = {{20, 0}, {200, 0}};
    if (Banco::booTamanosGrandes()) pasos.push_back({2000, 0});
    pasos.push_back({200, 100});
    Banco::Filas(static_cast<int>(pasos.size()));
    bool booBien = true;
    double dblObjetivo = 0;
    for (const Paso& p : pasos) {
        QByteArray bytSalida;
        booBien = Banco::booEjecutarseCon({QString::number(p.intRetenedores), QString::number(p.intFallo),
                                           QString::number(dblObjetivo)},
                                          &bytSalida) &&
                  booBien;
        // The first run's peak sets the goal of the others.
        if (dblObjetivo == 0) dblObjetivo = Banco::dblPicoSinCrecer(Banco::dblPicoUltimaFila(bytSalida));
    }
    return booBien ? 0 : 1;
}
