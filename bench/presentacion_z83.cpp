// A collective submission run of withholders of 500 recipients each, as the selection window
// starts it, with a print module that only ends well: 10,000 recipients, 100,000 and (with
// ZJ_BANCO_GRANDE=1, see Banco.h) 1,000,000 all valid, and 100,000 with 1 % of the recipients
// failing validation (every error into the tree); each run in a process of its own, its peak
// memory beside that of the 10,000 (the memory must not grow with the recipients). Floor,
// measured in the same run: the same rows read by prepared sqlite3 queries and their lines (the
// submitter's two, each withholder's two, one a recipient; as many bytes as the run's file) made
// by snprintf at the places of the format file and written with one write; goal 3x.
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

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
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

// A format of the data file as the floor writes it: the line with every field empty (numbers as
// zeros, the fixed values in place) and each counter's field, read from the format file by hand.
struct LineaPlana {
    struct Campo {
        int intInicio = 0;
        int intLongitud = 0;
        char chTipo = 'T'; // T text, N number, S signed number
    };
    std::string strVacia;
    std::unordered_map<int, Campo> campos;

    // The text left-aligned in the counter's field, cut at its length (nothing when the format
    // has no such field).
    void Texto(char* p, int intContador, const char* sz) const {
        const auto i = campos.find(intContador);
        if (i == campos.end()) return;
        const Campo& c = i->second;
        const size_t n = std::min(std::strlen(sz), static_cast<size_t>(c.intLongitud));
        std::memcpy(p + c.intInicio, sz, n);
    }
    // The number right-aligned with zeros (a signed one behind its sign).
    void Numero(char* p, int intContador, long long v) const {
        const auto i = campos.find(intContador);
        if (i == campos.end()) return;
        const Campo& c = i->second;
        char buf[32];
        if (c.chTipo == 'S') {
            std::snprintf(buf, sizeof buf, "%c%0*lld", v < 0 ? '-' : ' ', c.intLongitud - 1, v < 0 ? -v : v);
        } else {
            std::snprintf(buf, sizeof buf, "%0*lld", c.intLongitud, v);
        }
        std::memcpy(p + c.intInicio, buf, static_cast<size_t>(c.intLongitud));
    }
};

std::map<std::string, LineaPlana> Formatos() {
    std::map<std::string, LineaPlana> formatos;
    QFile f(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"));
    if (!f.open(QIODevice::ReadOnly)) return formatos;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith('|')) continue;
        const QList<QByteArray> c = l.split('|');
        if (c.size() < 6) continue;
        bool booLongitud = false;
        const int intLongitud = c[4].trimmed().toInt(&booLongitud);
        if (!booLongitud) continue;
        LineaPlana& lp = formatos[c[0].trimmed().toStdString()];
        const QByteArray strTipo = c[3].trimmed();
        const char chTipo = strTipo == "NUM+-" ? 'S' : strTipo.startsWith("NUM") ? 'N' : 'T';
        const QByteArray strFijo = c[5].trimmed();
        std::string strCampo(static_cast<size_t>(intLongitud), chTipo == 'N' ? '0' : ' ');
        if (chTipo == 'S') strCampo.replace(1, std::string::npos, static_cast<size_t>(intLongitud) - 1, '0');
        if (!strFijo.isEmpty() && strFijo != "FILLER")
            strCampo.replace(0, std::min<size_t>(static_cast<size_t>(strFijo.size()), strCampo.size()),
                             strFijo.left(intLongitud).toStdString());
        bool booContador = false;
        const int intContador = c[1].trimmed().toInt(&booContador);
        if (booContador) lp.campos[intContador] = {static_cast<int>(lp.strVacia.size()), intLongitud, chTipo};
        lp.strVacia += strCampo;
    }
    return formatos;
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

// The floor: prepared queries over the same rows, the submitter's, each withholder's and each
// recipient's lines made by snprintf into one buffer, written with one write.
qint64 lngSuelo(const QString& strBD, const QString& strFichero) {
    const std::map<std::string, LineaPlana> formatos = Formatos();
    for (const char* f : {"0", "6", "1", "8", "2"})
        if (!formatos.count(f)) return -1;
    const LineaPlana& l0 = formatos.at("0");
    const LineaPlana& l6 = formatos.at("6");
    const LineaPlana& l1 = formatos.at("1");
    const LineaPlana& l8 = formatos.at("8");
    const LineaPlana& l2 = formatos.at("2");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* pre = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT P.NIF, S.NOMBRE, P.NOM_CONTACTO, P.TEL_CONTACTO FROM PRESENTADOR P "
                           "JOIN PERSONAS S ON S.NIF = P.NIF",
                           -1, &pre, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT C.NIF_RET, R.NOMBRE, C.NIF, P.NOMBRE, C.CLAVE_PER, C.EJ_DEVENGO, "
                           "C.IMP_PERC_INT, C.RETEN_PRACT FROM PERCEPTOR C JOIN PERSONAS P ON P.NIF = C.NIF "
                           "JOIN PERSONAS R ON R.NIF = C.NIF_RET ORDER BY C.NIF_RET, P.NOMBRE",
                           -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(pre);
        sqlite3_close(db);
        return -1;
    }
    auto txt = [](sqlite3_stmt* s, int c) {
        const unsigned char* p = sqlite3_column_text(s, c);
        return p ? reinterpret_cast<const char*>(p) : "";
    };
    auto centimos = [](sqlite3_stmt* s, int c) { return std::llround(sqlite3_column_double(s, c) * 100); };
    std::string bytes;
    std::string strRetenedor;
    std::string linea;
    auto anadir = [&](const LineaPlana& lp, auto&& fnRellenar) {
        linea = lp.strVacia;
        lp.Texto(linea.data(), 1, "Z83");
        lp.Numero(linea.data(), 2, 2005);
        fnRellenar(linea.data());
        bytes += linea;
        bytes += "\r\n";
    };
    // The submitter's two lines first.
    if (sqlite3_step(pre) == SQLITE_ROW)
        for (const LineaPlana* lp : {&l0, &l6})
            anadir(*lp, [&](char* p) {
                lp->Texto(p, 101, txt(pre, 0));
                lp->Texto(p, 102, txt(pre, 1));
                lp->Texto(p, 114, txt(pre, 2));
                lp->Texto(p, 116, txt(pre, 3));
            });
    sqlite3_finalize(pre);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const char* szRetenedor = txt(st, 0);
        if (strRetenedor != szRetenedor) {
            strRetenedor = szRetenedor;
            for (const LineaPlana* lp : {&l1, &l8})
                anadir(*lp, [&](char* p) {
                    lp->Texto(p, 201, szRetenedor);
                    lp->Texto(p, 202, txt(st, 1));
                });
        }
        anadir(l2, [&](char* p) {
            l2.Texto(p, 201, szRetenedor);
            l2.Texto(p, 501, txt(st, 2));
            l2.Texto(p, 503, txt(st, 3));
            l2.Texto(p, 409, txt(st, 4));
            l2.Numero(p, 413, sqlite3_column_int(st, 5));
            l2.Numero(p, 414, centimos(st, 6));
            l2.Numero(p, 423, centimos(st, 7));
        });
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    const int fd = ::open(QFile::encodeName(strFichero).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return -1;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && ok ? static_cast<qint64>(bytes.size()) : -1;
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
    // A valid run's file and the floor's hold the same lines: the same number of bytes.
    if (r.booBien != booBien || lngSuelo2 <= 0 || (booBien && r.lngBytes != lngSuelo2) ||
        (!booBien && !r.lngErrores)) {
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
    Banco::Fila(szNombre, strTamano, dblSeg, dblSuelo, 3.0, dblPico, p_dblObjetivoPico);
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
