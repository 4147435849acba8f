#include "BaseDatos.h"

#include "ConsultaBD.h"
#include "DialectoSQL.h"
#include "RegistroConexiones.h"
#include "ResultadoBD.h"
#include "SentenciaBD.h"
#include "ValoresBD.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <atomic>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <utility>

namespace ZJ05_GESBAS {

namespace {
// The journal of a savepoint (each save inside a batch) is kept in memory up to this size, in one
// block, and goes to a temporary file only beyond it; the engine, as built here, would write it to
// a file page by page. A recipient's save journals more than the engine's usual 64 KiB; no more
// than 128 KiB, which the engine moves to the file in one write and cannot write larger. Set
// before the engine starts (at load, before any connection); when it could not be, the journals
// stay in memory (temp_store) as they did.
const bool gbooDiarioEnMemoria = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 120 * 1024) == SQLITE_OK;
} // namespace

QByteArray bytEstadoFichero(const QString& strRuta) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return {};
    const qint64 campos[] = {static_cast<qint64>(st.st_dev),          static_cast<qint64>(st.st_ino),
                             static_cast<qint64>(st.st_size),         static_cast<qint64>(st.st_mtim.tv_sec),
                             static_cast<qint64>(st.st_mtim.tv_nsec), static_cast<qint64>(st.st_ctim.tv_sec),
                             static_cast<qint64>(st.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(campos), sizeof campos);
}

using Plataforma::Variante;

namespace {

// How long a statement waits for another connection's lock before it fails (error 3218).
constexpr int lngESPERA_OCUPADA_MS = 10000;

std::atomic<quint64> g_lngConexiones{0};

// Set by tests (BaseDatos::EstablecerOrdenInverso).
std::atomic<bool> g_booOrdenInverso{false};

// How long ago, in milliseconds, the file of that state last changed (its later time of the two).
qint64 lngMsDesdeCambio(const QByteArray& bytEstado) {
    qint64 campos[7] = {};
    if (bytEstado.size() != sizeof campos) return 0;
    std::memcpy(campos, bytEstado.constData(), sizeof campos);
    const qint64 lngCambioMs =
        std::max(campos[3] * 1000 + campos[4] / 1000000, campos[5] * 1000 + campos[6] / 1000000);
    struct timespec ahora {};
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    return static_cast<qint64>(ahora.tv_sec) * 1000 + ahora.tv_nsec / 1000000 - lngCambioMs;
}

// The file as an SQLite URI: "file:" and the absolute path with every byte outside the
// unreserved characters and "/" percent-encoded, then the open mode.
QString strUri(const QString& strRutaAbsoluta, bool booSoloLectura) {
    const QByteArray bytes = strRutaAbsoluta.toUtf8();
    QString r = QStringLiteral("file:");
    static const char HEX[] = "0123456789ABCDEF";
    for (unsigned char c : bytes) {
        const bool booLibre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (booLibre) {
            r += QChar(c);
        } else {
            r += u'%';
            r += QChar(HEX[c >> 4]);
            r += QChar(HEX[c & 15]);
        }
    }
    r += booSoloLectura ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw");
    return r;
}

sqlite3* Manejador(const QSqlDatabase& db) {
    if (!db.driver()) return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

sqlite3_stmt* Sentencia(const QSqlQuery& q) {
    if (!q.result()) return nullptr;
    const QVariant v = q.result()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0) return nullptr;
    return *static_cast<sqlite3_stmt* const*>(v.constData());
}

QString strSinCorchetes(const QString& strNombre) {
    const QString s = strNombre.trimmed();
    if (s.size() >= 2 && s.startsWith(u'[') && s.endsWith(u']')) return s.mid(1, s.size() - 2);
    return s;
}

ErrorBD ErrorCerrada(bool booSuspendida, const QString& strRuta) {
    ErrorBD error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    if (booSuspendida)
        error.strDescripcion +=
            QStringLiteral(" La base de datos '%1' está cerrada mientras se copia o se repone.").arg(strRuta);
    return error;
}

ErrorBD ErrorTransaccionPerdida() {
    return ErroresBD::Error(
        ErroresBD::lngRESERVADO,
        QStringLiteral("El motor de base de datos ha deshecho la transacción tras un error; "
                       "no se ha grabado ninguno de sus cambios."));
}

} // namespace

BaseDatos::BaseDatos(Llave, const QString& strRuta, bool booExclusiva, bool booSoloLectura)
    : m_strRuta(strRuta), m_booExclusiva(booExclusiva), m_booSoloLectura(booSoloLectura) {}

QString BaseDatos::strUriFichero(const QString& strRuta, bool booSoloLectura) {
    return strUri(QFileInfo(strRuta).absoluteFilePath(), booSoloLectura);
}

BaseDatos::~BaseDatos() {
    Cerrar();
}

void BaseDatos::Cerrar() {
    Desconectar();
    m_booSuspendida = false;
    if (m_booRegistrada) RegistroConexiones::Quitar(this);
    if (m_booRetenido) IntegridadFicheros::Soltar(m_idFichero);
    m_booRetenido = false;
}

namespace {

// The savepoint statements of each open connection, prepared once; finalized before it closes
// (an unfinalized statement would keep the file open).
struct PuntosPreparados {
    std::mutex mutex;
    std::map<std::pair<sqlite3*, QString>, sqlite3_stmt*> sentencias;
};

PuntosPreparados& Puntos() {
    static PuntosPreparados p;
    return p;
}

void OlvidarPuntos(sqlite3* h) {
    if (!h) return;
    PuntosPreparados& p = Puntos();
    const std::lock_guard<std::mutex> cierre(p.mutex);
    for (auto it = p.sentencias.lower_bound({h, QString()});
         it != p.sentencias.end() && it->first.first == h;) {
        sqlite3_finalize(it->second);
        it = p.sentencias.erase(it);
    }
}

// A savepoint opened or released inside an open transaction, straight on the engine: a batch
// does this twice for every record, and a query object made and parsed each time costs more than
// the record's own statements. False (nothing done) when it cannot: the caller goes the usual
// way, which also tells any error as always.
bool booPuntoDirecto(sqlite3* h, const QString& strSQL) {
    if (!h || sqlite3_get_autocommit(h) != 0) return false;
    PuntosPreparados& p = Puntos();
    const std::lock_guard<std::mutex> cierre(p.mutex);
    sqlite3_stmt*& st = p.sentencias[{h, strSQL}];
    if (!st && sqlite3_prepare_v2(h, strSQL.toLatin1().constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        st = nullptr;
        return false;
    }
    const bool booHecho = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return booHecho;
}

} // namespace

void BaseDatos::Desconectar() {
    const std::vector<DependienteBD*> dependientes(m_dependientes.begin(), m_dependientes.end());
    m_dependientes.clear();
    for (DependienteBD* d : dependientes)
        d->Invalidar();
    OlvidarPuntos(m_h);
    if (m_db.isValid()) m_db.close(); // an open transaction is rolled back
    m_db = QSqlDatabase();
    m_h = nullptr;
    if (!m_strConexion.isEmpty()) QSqlDatabase::removeDatabase(m_strConexion);
    m_strConexion.clear();
    m_bloqueo.Soltar();
    m_booAbierta = false;
    m_lngNivel = 0;
    m_booTransaccionPerdida = false;
    ++m_lngGeneracion;
}

bool BaseDatos::booAbrir(ErrorBD& error) {
    error.Limpiar();
    const QFileInfo fi(m_strRuta);
    if (m_strRuta.trimmed().isEmpty() || !fi.exists() || !fi.isFile()) {
        error = ErroresBD::Error(ErroresBD::lngFICHERO_NO_ENCONTRADO, m_strRuta);
        return false;
    }
    if (m_strClave.isEmpty()) m_strClave = RegistroConexiones::strClave(m_strRuta);
    const auto clase =
        m_booExclusiva ? BloqueoPresencia::Clase::Exclusivo : BloqueoPresencia::Clase::Compartido;
    if (!m_bloqueo.booTomar(fi.absoluteFilePath(), clase, m_booSoloLectura, error)) return false;

    m_strConexion = QStringLiteral("ZJ05_GESBAS_%1").arg(++g_lngConexiones);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConexion);
    if (!m_db.isValid()) {
        error =
            ErroresBD::Error(ErroresBD::lngRESERVADO,
                             QStringLiteral("El controlador de bases de datos SQLite no está disponible."));
        Desconectar();
        return false;
    }
    m_db.setDatabaseName(strUri(fi.absoluteFilePath(), m_booSoloLectura));
    QString strOpciones =
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(lngESPERA_OCUPADA_MS);
    if (m_booSoloLectura) strOpciones += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_db.setConnectOptions(strOpciones);
    if (m_booSoloLectura) m_bytEstado = bytEstadoFichero(fi.absoluteFilePath());
    if (!m_db.open()) {
        error = ErroresBD::ErrorSQLite(m_db.lastError().nativeErrorCode().toInt(),
                                       m_db.lastError().databaseText(), m_strRuta);
        Desconectar();
        return false;
    }
    m_h = Manejador(m_db);
    if (m_h) {
        sqlite3_extended_result_codes(m_h, 1);
        sqlite3_busy_timeout(m_h, lngESPERA_OCUPADA_MS);
    }
    m_booAbierta = true;
    if (m_booAjena && !booProteger(error)) {
        Desconectar();
        return false;
    }
    // Foreign keys on; then a first read, which tells a file that is no database.
    if (!booEjecutarInterno(QStringLiteral("PRAGMA foreign_keys=ON"), error) ||
        !booEjecutarInterno(QStringLiteral("SELECT count(*) FROM sqlite_master"), error)) {
        if (error.lngNumero == ErroresBD::lngRESERVADO || error.lngNumero == ErroresBD::lngERROR_DISCO_RED)
            error = ErroresBD::Error(ErroresBD::lngFORMATO_NO_RECONOCIDO, m_strRuta);
        Desconectar();
        return false;
    }
    if (g_booOrdenInverso.load()) {
        ErrorBD ignorado;
        booEjecutarInterno(QStringLiteral("PRAGMA reverse_unordered_selects=ON"), ignorado);
    }
    if (!m_booSoloLectura && m_h && sqlite3_db_readonly(m_h, "main") == 1) {
        // The engine fell back to reading only (the file or its folder is write-protected): every
        // save would fail, so the open does.
        error = ErroresBD::Error(ErroresBD::lngSOLO_LECTURA, m_strRuta);
        Desconectar();
        return false;
    }
    if (!m_booSoloLectura) {
        // The rollback journal: the work folder may be on a network share, where WAL is unsafe.
        ErrorBD ignorado;
        booEjecutarInterno(QStringLiteral("PRAGMA journal_mode=DELETE"), ignorado);
        // Without the journal's size in memory, the journal of each save's savepoint inside a
        // batch stays in memory, not in a temporary file written page by page.
        if (!gbooDiarioEnMemoria) booEjecutarInterno(QStringLiteral("PRAGMA temp_store=MEMORY"), ignorado);
    }
    if (!m_booAjena) {
        // The file is held from now on; one reopened after a restore may be another.
        const IdFichero id = IdFichero::De(fi.absoluteFilePath());
        if (!m_booRetenido || id != m_idFichero) {
            if (m_booRetenido) IntegridadFicheros::Soltar(m_idFichero);
            IntegridadFicheros::Retener(id);
            m_idFichero = id;
            m_booRetenido = true;
        }
    }
    // Whoever opened it, a connection that writes does so only to a file known sound.
    m_booComprobarAlEscribir = !m_booSoloLectura && !m_booEnPreparacion;
    m_booSuspendida = false;
    return true;
}

// A file from outside the program: nothing its schema holds may act beyond reading it, and a
// damaged file is refused before anything of it is used.
bool BaseDatos::booProteger(ErrorBD& error) {
    const auto Danada = [this, &error] {
        error = ErroresBD::Error(ErroresBD::lngBASE_DATOS_CORRUPTA, m_strRuta);
        return false;
    };
    if (!m_h || !m_booSoloLectura) return Danada();
    int lngDefensivo = 0;
    int lngConfianza = 1;
    if (sqlite3_db_config(m_h, SQLITE_DBCONFIG_DEFENSIVE, 1, &lngDefensivo) != SQLITE_OK ||
        lngDefensivo != 1 ||
        sqlite3_db_config(m_h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &lngConfianza) != SQLITE_OK ||
        lngConfianza != 0)
        return Danada();
    ErrorBD ignorado;
    if (!booEjecutarInterno(QStringLiteral("PRAGMA cell_size_check=ON"), ignorado)) return Danada();
    return booComprobarIntegridad(error);
}

namespace {

// 4 MiB: the full check of such a file takes a few hundredths of a second; a working database of
// 100,000 recipients (22 MB) would add several tenths to every start.
std::atomic<qint64> g_lngTamañoComprobacionCompleta{4 * 1024 * 1024};

} // namespace

void BaseDatos::EstablecerOrdenInverso(bool booInverso) {
    g_booOrdenInverso.store(booInverso);
}

qint64 BaseDatos::lngTamañoComprobacionCompleta() {
    return g_lngTamañoComprobacionCompleta.load();
}

void BaseDatos::EstablecerTamañoComprobacionCompleta(qint64 lngBytes) {
    g_lngTamañoComprobacionCompleta.store(lngBytes);
}

namespace {

enum class ResultadoComprobacion { Sana, Dañada, Fallo };

// One of the engine's checks on the connection. Sound when it says "ok"; damaged when it lists
// problems (the first few in strProblemas) or when the engine finds the file damaged or no database
// as it reads it; a failure when the check could not run to its end (the file busy, interrupted, a
// disk error): the engine's error in error.
ResultadoComprobacion Comprobar(QSqlDatabase& db, const QString& strPragma,
                                const std::function<ErrorBD(const QSqlError&)>& traducir,
                                QString& strProblemas, ErrorBD& error) {
    strProblemas.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QStringList problemas;
    bool booHecha = q.exec(strPragma);
    while (booHecha && q.next())
        if (problemas.size() < 3) problemas << q.value(0).toString();
    booHecha = booHecha && q.lastError().type() == QSqlError::NoError;
    if (!booHecha) {
        error = traducir(q.lastError());
        if (error.lngNumero != ErroresBD::lngBASE_DATOS_CORRUPTA &&
            error.lngNumero != ErroresBD::lngFORMATO_NO_RECONOCIDO)
            return ResultadoComprobacion::Fallo;
        const QSqlError e = q.lastError();
        strProblemas = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
        return ResultadoComprobacion::Dañada;
    }
    if (problemas == QStringList{QStringLiteral("ok")}) return ResultadoComprobacion::Sana;
    strProblemas = problemas.join(QStringLiteral("; "));
    return ResultadoComprobacion::Dañada;
}

// Error 3049 for a damaged file, worded for its open or for a write refused, with what the check
// found.
ErrorBD ErrorDaño(const QString& strRuta, bool booAlEscribir, const QString& strProblemas) {
    ErrorBD error = booAlEscribir ? ErroresBD::ErrorDañada(strRuta)
                                  : ErroresBD::Error(ErroresBD::lngBASE_DATOS_CORRUPTA, strRuta);
    if (!strProblemas.isEmpty()) error.strDescripcion += QStringLiteral(" (") + strProblemas + u')';
    return error;
}

// A check that could not run to its end refuses the open as damage would, unless the file was only
// busy or the check was stopped: said as it is.
ErrorBD ErrorFallo(const QString& strRuta, bool booAlEscribir, const ErrorBD& fallo) {
    if (booAlEscribir || fallo.lngNumero == ErroresBD::lngBLOQUEADO ||
        fallo.lngNumero == ErroresBD::lngTIEMPO_AGOTADO)
        return fallo;
    return ErroresBD::Error(ErroresBD::lngBASE_DATOS_CORRUPTA, strRuta);
}

// The files this process checked through and through on a connection that only read them, each as
// it stood then; the latest few.
struct Comprobados {
    std::mutex mutex;
    std::vector<QByteArray> estados;
};

Comprobados& FicherosComprobados() {
    static Comprobados c;
    return c;
}

bool booComprobado(const QByteArray& bytEstado) {
    Comprobados& c = FicherosComprobados();
    const std::lock_guard<std::mutex> cierre(c.mutex);
    return std::find(c.estados.begin(), c.estados.end(), bytEstado) != c.estados.end();
}

void RecordarComprobado(const QByteArray& bytEstado) {
    constexpr size_t lngMAXIMO = 8;
    Comprobados& c = FicherosComprobados();
    const std::lock_guard<std::mutex> cierre(c.mutex);
    if (std::find(c.estados.begin(), c.estados.end(), bytEstado) != c.estados.end()) return;
    if (c.estados.size() >= lngMAXIMO) c.estados.erase(c.estados.begin());
    c.estados.push_back(bytEstado);
}

} // namespace

bool BaseDatos::booComprobarIntegridad(ErrorBD& error) {
    error.Limpiar();
    if (!booDisponible(error)) return false;
    const bool booCompleta =
        m_booComprobacionCompleta || QFileInfo(m_strRuta).size() <= lngTamañoComprobacionCompleta();
    if (!m_booAjena) {
        if (booCompleta) return booComprobarFichero(false, error);
        // A large file the connection writes waits for its first write: the full check then sees all
        // the quick one would, and the start does not pay for either.
        if (!m_booSoloLectura) return true;
        QString strProblemas;
        switch (IntegridadFicheros::EstadoDe(m_idFichero, strProblemas)) {
        case IntegridadFicheros::Estado::Sana:
            return true;
        case IntegridadFicheros::Estado::Dañada:
            error = ErrorDaño(m_strRuta, false, strProblemas);
            return false;
        case IntegridadFicheros::Estado::SinComprobar:
        case IntegridadFicheros::Estado::Comprobando:
            break;
        }
    }
    // A file read here once more (a restore reads the file it unpacked several times over): the
    // full check it passed holds while it is the same file, unchanged.
    const auto booSinCambios = [this] {
        return !m_bytEstado.isEmpty() &&
               bytEstadoFichero(QFileInfo(m_strRuta).absoluteFilePath()) == m_bytEstado;
    };
    if (m_booSoloLectura && booComprobado(m_bytEstado) && booSinCambios()) return true;
    const auto traducir = [this](const QSqlError& e) { return ErrorDe(e, QString(), {}); };
    QString strProblemas;
    ErrorBD fallo;
    const ResultadoComprobacion r = Comprobar(m_db,
                                              booCompleta ? QStringLiteral("PRAGMA main.integrity_check")
                                                          : QStringLiteral("PRAGMA main.quick_check"),
                                              traducir, strProblemas, fallo);
    if (r == ResultadoComprobacion::Fallo) {
        error = ErrorFallo(m_strRuta, false, fallo);
        return false;
    }
    if (r == ResultadoComprobacion::Dañada) {
        error = ErrorDaño(m_strRuta, false, strProblemas);
        return false;
    }
    // Remembered only when the file's times are well behind the clock: a write after the check,
    // even within the file system's resolution of times, then gives it other times.
    constexpr qint64 lngMARGEN_MS = 100;
    if (booCompleta && m_booSoloLectura && booSinCambios() && lngMsDesdeCambio(m_bytEstado) > lngMARGEN_MS)
        RecordarComprobado(m_bytEstado);
    return true;
}

bool BaseDatos::booComprobarFichero(bool booAlEscribir, ErrorBD& error) {
    IntegridadFicheros::Estado estado = IntegridadFicheros::Estado::SinComprobar;
    QString strProblemas;
    if (!IntegridadFicheros::booTomar(m_idFichero, estado, strProblemas)) {
        if (estado == IntegridadFicheros::Estado::Sana) return true;
        if (estado == IntegridadFicheros::Estado::Dañada) {
            error = ErrorDaño(m_strRuta, booAlEscribir, strProblemas);
            return false;
        }
        // This thread's own check is in progress.
        error = ErroresBD::Error(ErroresBD::lngBLOQUEADO);
        return false;
    }
    const auto traducir = [this](const QSqlError& e) { return ErrorDe(e, QString(), {}); };
    ErrorBD fallo;
    switch (Comprobar(m_db, QStringLiteral("PRAGMA main.integrity_check"), traducir, strProblemas, fallo)) {
    case ResultadoComprobacion::Sana:
        IntegridadFicheros::Anotar(m_idFichero, true, QString());
        return true;
    case ResultadoComprobacion::Dañada:
        IntegridadFicheros::Anotar(m_idFichero, false, strProblemas);
        error = ErrorDaño(m_strRuta, booAlEscribir, strProblemas);
        return false;
    case ResultadoComprobacion::Fallo:
        break;
    }
    IntegridadFicheros::Devolver(m_idFichero);
    error = ErrorFallo(m_strRuta, booAlEscribir, fallo);
    return false;
}

bool BaseDatos::booEscribible(ErrorBD& error) {
    if (!booDisponible(error)) return false;
    if (!m_booComprobarAlEscribir) return true;
    // Inside a transaction already begun the check would see its own changes: it is made before
    // the outermost one begins, or before a write outside any.
    if (m_lngNivel > 0) return true;
    if (!booComprobarFichero(true, error)) return false;
    m_booComprobarAlEscribir = false;
    return true;
}

int BaseDatos::ProgresoLimite(void* p) {
    const auto* dtb = static_cast<const BaseDatos*>(p);
    return std::chrono::steady_clock::now() > dtb->m_limite ? 1 : 0;
}

bool BaseDatos::booLimiteAgotado() const {
    return m_booLimite && std::chrono::steady_clock::now() > m_limite;
}

void BaseDatos::EstablecerLimiteTiempo(int32_t lngMilisegundos) {
    m_booLimite = lngMilisegundos > 0;
    if (!m_h) return;
    if (!m_booLimite) {
        sqlite3_progress_handler(m_h, 0, nullptr, nullptr);
        return;
    }
    m_limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(lngMilisegundos);
    // Every few thousand steps of the engine: a few microseconds apart.
    sqlite3_progress_handler(m_h, 4000, &BaseDatos::ProgresoLimite, this);
}

void BaseDatos::Suspender() {
    if (!m_booAbierta) return;
    Desconectar();
    m_booSuspendida = true;
}

bool BaseDatos::booReanudar(ErrorBD& error) {
    if (!m_booSuspendida) return true;
    if (!booAbrir(error)) return false;
    m_booSuspendida = false;
    return true;
}

bool BaseDatos::booDisponible(ErrorBD& error) const {
    if (!m_booAbierta) {
        error = ErrorCerrada(m_booSuspendida, m_strRuta);
        return false;
    }
    if (m_booTransaccionPerdida) {
        error = ErrorTransaccionPerdida();
        return false;
    }
    return true;
}

void BaseDatos::ComprobarTransaccion() {
    if (m_lngNivel > 0 && m_h && sqlite3_get_autocommit(m_h)) m_booTransaccionPerdida = true;
}

ErrorBD BaseDatos::ErrorDe(const QSqlError& e, const QString& strSQLite,
                           const std::function<bool()>& reejecutar) {
    bool booNumero = false;
    const int lngCodigo = e.nativeErrorCode().toInt(&booNumero);
    const QString strMensaje = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    return ErrorDe(booNumero ? lngCodigo : -1, strMensaje, strSQLite, reejecutar);
}

ErrorBD BaseDatos::ErrorDe(int lngCodigo, const QString& strMensaje, const QString& strSQLite,
                           const std::function<bool()>& reejecutar) {
    ErrorBD error = ErroresBD::ErrorSQLite(lngCodigo, strMensaje, m_strRuta);
    if (error.lngNumero == ErroresBD::lngFALTA_REGISTRO_RELACIONADO)
        error = ErrorClaveAjena(strSQLite, reejecutar);
    ComprobarTransaccion();
    return error;
}

// A foreign key failed. SQLite does not say on which side: a missing parent row (3201) or
// child rows that still point at the row (3200). The statement runs again inside a savepoint
// with the check deferred, the violations are looked at and everything is undone.
ErrorBD BaseDatos::ErrorClaveAjena(const QString& strSQLite, const std::function<bool()>& reejecutar) {
    QString strVerbo;
    const QString strTabla = DialectoSQL::strTablaDestino(strSQLite, strVerbo);
    ErrorBD error =
        ErroresBD::Error(strVerbo == QLatin1StringView("DELETE") ? ErroresBD::lngREGISTROS_RELACIONADOS
                                                                 : ErroresBD::lngFALTA_REGISTRO_RELACIONADO);
    if (strTabla.isEmpty() || !reejecutar || !m_db.isValid() || m_booTransaccionPerdida) return error;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SAVEPOINT zj_diagnostico"))) return error;
    if (q.exec(QStringLiteral("PRAGMA defer_foreign_keys=ON")) && reejecutar()) {
        QSqlQuery c(m_db);
        c.setForwardOnly(true);
        c.prepare(QStringLiteral("SELECT \"parent\" FROM pragma_foreign_key_check(?)"));
        c.addBindValue(strTabla);
        if (c.exec() && c.next()) {
            error = ErroresBD::Error(ErroresBD::lngFALTA_REGISTRO_RELACIONADO, c.value(0).toString());
        } else {
            c.finish();
            QSqlQuery t(m_db);
            t.setForwardOnly(true);
            if (t.exec(QStringLiteral("SELECT \"table\" FROM pragma_foreign_key_check")) && t.next())
                error = ErroresBD::Error(ErroresBD::lngREGISTROS_RELACIONADOS, t.value(0).toString());
        }
    }
    q.exec(QStringLiteral("PRAGMA defer_foreign_keys=OFF"));
    q.exec(QStringLiteral("ROLLBACK TO zj_diagnostico"));
    q.exec(QStringLiteral("RELEASE zj_diagnostico"));
    return error;
}

bool BaseDatos::booEjecutarInterno(const QString& strSQLite, ErrorBD& error) {
    QSqlQuery q(m_db);
    if (q.exec(strSQLite)) {
        m_lngFilas = q.numRowsAffected();
        return true;
    }
    error = ErrorDe(q.lastError(), strSQLite, [this, &strSQLite] {
        QSqlQuery r(m_db);
        return r.exec(strSQLite);
    });
    return false;
}

bool BaseDatos::booEjecutar(const QString& strSQL, ErrorBD& error) {
    error.Limpiar();
    m_lngFilas = 0;
    if (!booEscribible(error)) return false;
    return booEjecutarInterno(DialectoSQL::strSQLite(strSQL), error);
}

bool BaseDatos::booEjecutar(const QString& strSQL, const std::vector<Variante>& valores, ErrorBD& error) {
    m_lngFilas = 0;
    const std::unique_ptr<SentenciaBD> sentencia = Preparar(strSQL, error);
    if (!sentencia) return false;
    const bool booCorrecto = sentencia->booEjecutar(valores, error);
    m_lngFilas = sentencia->lngFilasAfectadas();
    return booCorrecto;
}

bool BaseDatos::booPrepararInterno(QSqlQuery& q, const QString& strSQLite, ErrorBD& error) {
    q.setForwardOnly(true);
    if (q.prepare(strSQLite)) return true;
    error = ErrorDe(q.lastError(), strSQLite, {});
    return false;
}

bool BaseDatos::booEnlazar(QSqlQuery& q, const std::vector<Variante>& valores, ErrorBD& error) {
    if (sqlite3_stmt* st = Sentencia(q)) {
        const int lngEsperados = sqlite3_bind_parameter_count(st);
        if (lngEsperados != static_cast<int>(valores.size())) {
            error = ErroresBD::Error(ErroresBD::lngPOCOS_PARAMETROS, QString::number(lngEsperados));
            return false;
        }
    }
    for (size_t i = 0; i < valores.size(); ++i) {
        QVariant v;
        if (!ValoresBD::booValorSQL(valores[i], v)) {
            error = ErroresBD::Error(ErroresBD::lngTIPOS_NO_COINCIDEN);
            return false;
        }
        q.bindValue(static_cast<int>(i), v);
    }
    return true;
}

std::unique_ptr<ResultadoBD> BaseDatos::AbrirResultado(const QString& strSQL, ErrorBD& error) {
    return AbrirResultado(strSQL, {}, error);
}

std::unique_ptr<ResultadoBD> BaseDatos::AbrirResultado(const QString& strSQL,
                                                       const std::vector<Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    if (!booDisponible(error)) return nullptr;
    const QString strSQLite = DialectoSQL::strSQLite(strSQL);
    auto q = std::make_unique<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    bool booCorrecto;
    if (valores.empty() && !strSQLite.contains(u'?')) {
        booCorrecto = q->exec(strSQLite);
    } else {
        if (!booPrepararInterno(*q, strSQLite, error) || !booEnlazar(*q, valores, error)) return nullptr;
        booCorrecto = q->exec();
    }
    if (!booCorrecto) {
        error = ErrorDe(q->lastError(), strSQLite, {});
        return nullptr;
    }
    auto r = std::make_unique<ResultadoBD>(*this, std::move(q));
    if (!r->booIniciar(error)) return nullptr;
    return r;
}

std::unique_ptr<SentenciaBD> BaseDatos::Preparar(const QString& strSQL, ErrorBD& error) {
    error.Limpiar();
    if (!booDisponible(error)) return nullptr;
    const QString strSQLite = DialectoSQL::strSQLite(strSQL);
    auto q = std::make_unique<QSqlQuery>(m_db);
    if (!booPrepararInterno(*q, strSQLite, error)) return nullptr;
    return std::make_unique<SentenciaBD>(*this, std::move(q), strSQLite);
}

std::unique_ptr<ConsultaBD> BaseDatos::AbrirConsulta(const QString& strNombre, ErrorBD& error) {
    error.Limpiar();
    TipoObjeto tipo = TipoObjeto::Ninguno;
    if (!booBuscarObjeto(strNombre, tipo, error)) return nullptr;
    if (tipo != TipoObjeto::Consulta) {
        error = ErroresBD::Error(ErroresBD::lngELEMENTO_NO_ENCONTRADO, strNombre);
        return nullptr;
    }
    QStringList columnas;
    if (!booCamposDe(strNombre, columnas, error)) return nullptr;
    return std::make_unique<ConsultaBD>(weak_from_this(), strSinCorchetes(strNombre), columnas);
}

std::unique_ptr<ConsultaBD> BaseDatos::ConsultaSQL(const QString& strNombre, const QString& strSQL) {
    return std::make_unique<ConsultaBD>(weak_from_this(), strSinCorchetes(strNombre), strSQL);
}

bool BaseDatos::booBuscarObjeto(const QString& strNombre, TipoObjeto& tipo, ErrorBD& error) {
    error.Limpiar();
    tipo = TipoObjeto::Ninguno;
    if (!booDisponible(error)) return false;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!booPrepararInterno(q,
                            QStringLiteral("SELECT type FROM sqlite_master WHERE type IN ('table','view') "
                                           "AND name = ? COLLATE NOCASE ORDER BY type"),
                            error))
        return false;
    q.addBindValue(strSinCorchetes(strNombre));
    if (!q.exec()) {
        error = ErrorDe(q.lastError(), QString(), {});
        return false;
    }
    if (q.next()) {
        tipo = q.value(0).toString() == QLatin1StringView("table") ? TipoObjeto::Tabla : TipoObjeto::Consulta;
    } else if (q.lastError().type() != QSqlError::NoError) {
        error = ErrorDe(q.lastError(), QString(), {});
        return false;
    }
    return true;
}

bool BaseDatos::booCamposDe(const QString& strNombre, QStringList& campos, ErrorBD& error) {
    error.Limpiar();
    campos.clear();
    if (!booDisponible(error)) return false;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!booPrepararInterno(q, QStringLiteral("SELECT name FROM pragma_table_info(?)"), error)) return false;
    q.addBindValue(strSinCorchetes(strNombre));
    if (!q.exec()) {
        error = ErrorDe(q.lastError(), QString(), {});
        return false;
    }
    while (q.next())
        campos << q.value(0).toString();
    if (q.lastError().type() != QSqlError::NoError) {
        error = ErrorDe(q.lastError(), QString(), {});
        return false;
    }
    if (campos.isEmpty()) {
        error = ErroresBD::Error(ErroresBD::lngTABLA_NO_ENCONTRADA, strNombre);
        return false;
    }
    return true;
}

bool BaseDatos::booIniciarTransaccion(ErrorBD& error) {
    error.Limpiar();
    if (m_booSoloLectura ? !booDisponible(error) : !booEscribible(error)) return false;
    if (m_lngNivel > 0) {
        const QString strSQL = QStringLiteral("SAVEPOINT zj_%1").arg(m_lngNivel);
        if (booPuntoDirecto(m_h, strSQL)) {
            m_lngFilas = sqlite3_changes(m_h);
            ++m_lngNivel;
            return true;
        }
    }
    // The outermost one takes the write lock at once, so that it never meets another writer
    // halfway (a read-only connection only reads).
    const QString strSQL = m_lngNivel > 0     ? QStringLiteral("SAVEPOINT zj_%1").arg(m_lngNivel)
                           : m_booSoloLectura ? QStringLiteral("BEGIN")
                                              : QStringLiteral("BEGIN IMMEDIATE");
    if (!booEjecutarInterno(strSQL, error)) return false;
    ++m_lngNivel;
    return true;
}

bool BaseDatos::booConfirmarTransaccion(ErrorBD& error) {
    error.Limpiar();
    if (m_lngNivel == 0) {
        error = ErroresBD::Error(ErroresBD::lngSIN_TRANSACCION);
        return false;
    }
    if (m_booTransaccionPerdida) {
        if (--m_lngNivel == 0) m_booTransaccionPerdida = false;
        error = ErrorTransaccionPerdida();
        return false;
    }
    if (!m_booAbierta) {
        error = ErrorCerrada(m_booSuspendida, m_strRuta);
        return false;
    }
    const QString strSQL =
        m_lngNivel == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE zj_%1").arg(m_lngNivel - 1);
    if (m_lngNivel > 1 && booPuntoDirecto(m_h, strSQL)) {
        m_lngFilas = sqlite3_changes(m_h);
        --m_lngNivel;
        return true;
    }
    if (!booEjecutarInterno(strSQL, error)) {
        if (m_booTransaccionPerdida) { // the engine undid it as the commit failed
            m_lngNivel = 0;
            m_booTransaccionPerdida = false;
        }
        return false; // still open: the caller undoes it
    }
    --m_lngNivel;
    return true;
}

void BaseDatos::DeshacerTransaccion() {
    if (m_lngNivel == 0) return;
    if (m_booTransaccionPerdida) {
        if (--m_lngNivel == 0) m_booTransaccionPerdida = false;
        return;
    }
    if (!m_booAbierta) return;
    ErrorBD ignorado;
    if (m_lngNivel == 1) {
        booEjecutarInterno(QStringLiteral("ROLLBACK"), ignorado);
    } else {
        booEjecutarInterno(QStringLiteral("ROLLBACK TO zj_%1").arg(m_lngNivel - 1), ignorado);
        booEjecutarInterno(QStringLiteral("RELEASE zj_%1").arg(m_lngNivel - 1), ignorado);
    }
    if (--m_lngNivel == 0) m_booTransaccionPerdida = false;
}

} // namespace ZJ05_GESBAS
