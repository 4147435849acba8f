#pragma once
// The main program's managers in their globals, as its start-up makes them, on copies of the
// staged databases in a temporary folder; and the synthetic return the benchmarks share: one
// withholder of n recipients, each a natural person with a valid NIF, key A and province 48.
#include "Banco.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "Moneda.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Variante.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace Programa {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// The program's managers over the definitions and a working database, as its start-up makes them.
inline bool booGestoresDelPrograma(const QString& strLectura, const QString& strEscritura,
                               const QString& strTitulo = QStringLiteral("Titulo")) {
    using namespace PAZ83;
    goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
    goInterfazAlmacEscritura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
    if (!goInterfazAlmacLectura->booConectar(strLectura, false, true)) return false;
    if (!goInterfazAlmacEscritura->booConectar(strEscritura, false, false)) return false;
    goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
    if (!goGestorMensajes->booInicializar(strLectura, QStringLiteral("CON"), QStringLiteral("CON")))
        return false;
    goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
    {
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
        if (!goGestorObjetos->booCargarGestorObjetos(origen)) return false;
    }
    gcolListas = Coleccion::Nueva();
    if (!booCargarListas()) return false;
    goGestorErrores = ZJ05_GESERR::clsGestorErrores::Nuevo();
    goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
    goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
    goGestorErrores->strTablaObjetos(QStringLiteral("OBJETOS"));
    goGestorErrores->strBDL(strLectura);
    if (!goGestorErrores->booInicializar()) return false;
    goValidaciones = std::make_unique<ZJ05_GesVal::clsGesValZ83>();
    if (!goValidaciones->booInicializar(goGestorObjetos, gcolListas, QStringLiteral("PRESENTADOR"),
                                        QStringLiteral("RETENEDOR"), QStringLiteral("DEC_Z83"),
                                        QStringLiteral("PERCEPTOR"), QStringLiteral("DEC_K4R"),
                                        QStringLiteral("OTROS"), strTitulo))
        return false;
    goGestorConexSQL = std::make_unique<ZJ05_GesSQL::clsGestorConexSQL>();
    {
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
        if (!goGestorConexSQL->booCargarConexiones(origen)) return false;
    }
    goFicherosZ83 = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    if (!goFicherosZ83->booFormatos_Cargar(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT")))
        return false;
    goFicherosK4R = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    return goFicherosK4R->booFormatos_Cargar(QStringLiteral(ZJ_STAGE_DIR "/MK4R/_PRN/F_ENT_K4R.TXT"));
}

// Lets go of what booGestoresDelPrograma made, statements first and the databases last.
inline void LiberarGestoresDelPrograma() {
    using namespace PAZ83;
    SentenciasRegistro::LiberarSentencias();
    goFicherosK4R.reset();
    goFicherosZ83.reset();
    goGestorConexSQL.reset();
    goValidaciones.reset();
    goGestorErrores.reset();
    gcolListas.reset();
    goGestorObjetos.reset();
    goGestorMensajes.reset();
    for (auto* almac : {&goInterfazAlmacEscritura, &goInterfazAlmacLectura}) {
        if (*almac) (*almac)->CerrarBD();
        almac->reset();
    }
}

// Lets the program's managers go at the end of a scope, before the application object goes: left
// to the end of the process, they would close their databases after it.
struct LiberarAlSalir {
    LiberarAlSalir() = default;
    LiberarAlSalir(const LiberarAlSalir&) = delete;
    LiberarAlSalir& operator=(const LiberarAlSalir&) = delete;
    ~LiberarAlSalir() { LiberarGestoresDelPrograma(); }
};

// An entity's NIF of kind letter and seven digits, with its control digit.
inline QString strCif(char letra, int lngSiete) {
    const QString siete = QStringLiteral("%1").arg(lngSiete, 7, 10, QLatin1Char('0'));
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = siete.at(i).digitValue();
        suma += i % 2 == 0 ? (d * 2) / 10 + (d * 2) % 10 : d;
    }
    return QLatin1Char(letra) + siete + QString::number((10 - suma % 10) % 10);
}

// The withholder of every synthetic return (an entity of kind A).
inline const QString& strNifRetenedor() {
    static const QString s = strCif('A', 4800000);
    return s;
}

// A natural person's NIF, valid, different for every i.
inline QString strNif(int i) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int n = 10000000 + i;
    return QString::number(n) + QLatin1Char(letras[n % 23]);
}

inline QString strNombre(int i) {
    return QStringLiteral("PEREZ GARCIA JUAN %1").arg(i);
}

// An amount of whole cents that varies with i.
inline Moneda curImporte(int i, int64_t lngBase) {
    return Moneda::DesdeDiezmilesimas((lngBase + i % 997) * 10000 + (i % 100) * 100);
}

// The record "2" of recipient i, 250 characters, as a plain snprintf writes it (the floor of the
// data-file paths); the record engine must give the same bytes.
inline int lngLineaPlana(int i, char* buf, size_t lngTamano) {
    const auto cent = [i](int64_t base) { return (base + i % 997) * 100 + i % 100; };
    return std::snprintf(
        buf, lngTamano,
        "2Z83%04d%-9s%-9s%-9s%-40s%02d%s%02d%d%d%04d%s%013lld%s%013lld%c%013lld%c%013lld%c%013lld"
        "%02d%c%013lld%c%013lld%c%013lld%s%49s",
        2005, strNifRetenedor().toLatin1().constData(), strNif(i).toLatin1().constData(), "",
        strNombre(i).toLatin1().constData(), 48, "A", 0, 0, 0, 0, " ", static_cast<long long>(cent(20000)),
        " ", 0LL, '+', static_cast<long long>(cent(3000)), '+', 0LL, '+', 0LL, 0, '+', 0LL, '+',
        static_cast<long long>(cent(1200)), '+', 0LL, " ", "");
}

// The withholder of the synthetic return, with its person, in the working database strBD.
inline bool booRetenedorEn(const QString& strBD) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const QByteArray sql =
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'EMPRESA SA');"
                       "INSERT INTO RETENEDOR (NIF) VALUES ('%1');")
            .arg(strNifRetenedor())
            .toLatin1();
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// n recipients of the withholder written straight into the working database strBD, as n saves
// would leave them (rows numbered from lngPrimero + 1), of another withholder when strRet names one.
inline bool booLlenarPerceptores(const QString& strBD, int n, const QString& strRet = strNifRetenedor(),
                                 int lngPrimero = 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* lin = nullptr;
    bool ok =
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES (?, ?, "
                           "'VIZCAYA', '48')",
                           -1, &per, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, SUBCLAVE, "
                           "DISCAPACIDAD, CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, "
                           "GAS_SEG_SOC) VALUES (?, ?, '0', ?, 'A', 0, '0', 0, 0, ?, ?, ?)",
                           -1, &lin, nullptr) == SQLITE_OK;
    if (ok && strRet != strNifRetenedor()) {
        const QByteArray sql =
            QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'OTRA SA');"
                           "INSERT OR IGNORE INTO RETENEDOR (NIF) VALUES ('%1');")
                .arg(strRet)
                .toLatin1();
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    const QByteArray ret = strRet.toLatin1();
    for (int j = 0; ok && j < n; ++j) {
        const int i = lngPrimero + j;
        const QByteArray nif = strNif(i).toLatin1();
        const QByteArray nombre = strNombre(i).toLatin1();
        sqlite3_bind_text(per, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(per) == SQLITE_DONE;
        sqlite3_reset(per);
        sqlite3_bind_text(lin, 1, ret.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(lin, 2, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(lin, 3, i + 1);
        sqlite3_bind_text(lin, 4, curImporte(i, 20000).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(lin, 5, curImporte(i, 3000).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(lin, 6, curImporte(i, 1200).strTexto().toLatin1().constData(), -1,
                          SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(lin) == SQLITE_DONE;
        sqlite3_reset(lin);
    }
    sqlite3_finalize(per);
    sqlite3_finalize(lin);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "filling: %s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return ok;
}

class Entorno {
public:
    Entorno() {
        strLectura = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        strEscritura = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
        if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), strLectura) ||
            !QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strEscritura)) {
            std::fprintf(stderr, "no staged databases in %s\n", ZJ_STAGE_DIR);
            return;
        }
        QFile::setPermissions(strEscritura, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_booListo = booRetenedor() && booGestores();
    }
    ~Entorno() { LiberarGestoresDelPrograma(); }
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

    bool booListo() const { return m_booListo; }

    // A new value record of the object with the given values.
    static Coleccion Registro(const QString& strObjeto,
                              std::initializer_list<std::pair<const char*, Variante>> v) {
        Coleccion r;
        PAZ83::goGestorObjetos->booCrearObjeto(strObjeto, r);
        for (const auto& [campo, valor] : v)
            PAZ83::goGestorObjetos->AsignarValor(strObjeto, QString::fromLatin1(campo), valor, r);
        return r;
    }
    static Coleccion Retenedor() {
        return Registro(QStringLiteral("RETENEDOR"), {{"NIF", Variante(strNifRetenedor())},
                                                      {"NOMBRE", Variante(QStringLiteral("EMPRESA SA"))}});
    }
    // Recipient i of the synthetic return.
    static Coleccion Perceptor(int i) {
        return Registro(QStringLiteral("PERCEPTOR"), {{"NIF", Variante(strNif(i))},
                                                      {"COD_REP", Variante(QStringLiteral("0"))},
                                                      {"NOMBRE", Variante(strNombre(i))},
                                                      {"PROVINCIA", Variante(QStringLiteral("VIZCAYA"))},
                                                      {"PROVINCIA_COD", Variante(QStringLiteral("48"))},
                                                      {"CLAVE_PER", Variante(QStringLiteral("A"))},
                                                      {"DISCAPACIDAD", Variante(QStringLiteral("0"))},
                                                      {"IMP_PERC_INT", Variante(curImporte(i, 20000))},
                                                      {"RETEN_PRACT", Variante(curImporte(i, 3000))},
                                                      {"GAS_SEG_SOC", Variante(curImporte(i, 1200))}});
    }
    static Coleccion Otros() {
        return Registro(QStringLiteral("OTROS"), {{"MODELO", Variante(QStringLiteral("Z83"))},
                                                  {"EJERCICIO", Variante(int32_t{2005})},
                                                  {"IDIOMA", Variante(QStringLiteral("C"))}});
    }

    // n recipients of the withholder written straight into the working database, as n saves
    // would leave them (rows numbered 1 to n).
    // Recipients numbered from lngPrimero, of another withholder when strRet names one.
    bool booLlenar(int n, const QString& strRet = strNifRetenedor(), int lngPrimero = 0) const {
        return booLlenarPerceptores(strEscritura, n, strRet, lngPrimero);
    }

    QTemporaryDir dir;
    QString strLectura;
    QString strEscritura;

private:
    bool booRetenedor() const { return booRetenedorEn(strEscritura); }
    bool booGestores() const { return booGestoresDelPrograma(strLectura, strEscritura); }

    bool m_booListo = false;
};

} // namespace Programa
