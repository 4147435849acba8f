/*
 * Runs SQLite's integrity check of a file on a separate thread and hands the outcome back through
 * a shared Estado. The constructor fills Estado and starts Ejecutar, which opens a read-only
 * connection, checks that the path still names the expected file, runs Comprobar, cleans up and
 * publishes the result with booFin. Callers wait with booEsperar or cut the work short with
 * Detener. The mutex in Estado covers the connection handle, the end flag and the results, while
 * the stop flag is atomic because the thread also reads it without the mutex.
 */
#include "ComprobacionEnHilo.h"

#include "BaseDatos.h"
#include "BloqueoPresencia.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ZJ05_GESBAS {

using Resultado = ComprobacionEnHilo::Resultado;

// Owned jointly by the ComprobacionEnHilo object and its thread. The fields from strRuta to
// lngEsperaOcupadaMs are written before the thread starts and read by it without the mutex;
// inicioOcupado is used by the thread alone.
struct ComprobacionEnHilo::Estado {
    QString strRuta;
    IdFichero id;
    Modo modo = Modo::ParaQuienEspera;
    int32_t lngEsperaOcupadaMs = lngESPERA_OCUPADA_MS;

    std::mutex mutex;
    std::condition_variable cambio; // the end, or a request to stop
    sqlite3* h = nullptr;           // while the connection is open
    std::atomic<bool> booDetener{false};
    bool booFin = false;
    Resultado resultado = Resultado::EnCurso;
    QString strProblemas;
    ErrorBD error;
    std::chrono::steady_clock::time_point inicioOcupado{};
};

namespace {

// Another connection holds a lock the check needs: waited for as any connection waits, unless the
// check is stopped meanwhile.
int Ocupado(void* p, int lngVeces) {
    auto& e = *static_cast<ComprobacionEnHilo::Estado*>(p);
    const auto ahora = std::chrono::steady_clock::now();
    // SQLite passes 0 on the first call for a given lock, which starts the clock; later calls
    // measure from there.
    if (lngVeces == 0) e.inicioOcupado = ahora;
    if (e.booDetener.load()) return 0;
    // Returning 0 makes SQLite give up with a busy error. With the default 10000 ms and pauses of
    // 10 ms, that comes after about a thousand tries; a limit of 0 gives up on the first call, and
    // a negative one skips this test.
    if (e.lngEsperaOcupadaMs >= 0 &&
        ahora - e.inicioOcupado >= std::chrono::milliseconds(e.lngEsperaOcupadaMs))
        return 0;
    std::unique_lock<std::mutex> cierre(e.mutex);
    // Waiting on the condition instead of sleeping lets the notification from Detener end the
    // pause early. A nonzero return tells SQLite to try the lock again.
    e.cambio.wait_for(cierre, std::chrono::milliseconds(10), [&e] { return e.booDetener.load(); });
    return e.booDetener.load() ? 0 : 1;
}

// The engine's error as the check met it: damage, or a check that could not end.
Resultado ResultadoDeError(sqlite3* h, const QString& strRuta, QString& strProblemas, ErrorBD& error) {
    // Copied at once, because the text belongs to the connection and a later SQLite call may
    // overwrite it.
    const QString strMensaje = QString::fromUtf8(sqlite3_errmsg(h));
    error = ErroresBD::ErrorSQLite(sqlite3_extended_errcode(h), strMensaje, strRuta);
    if (error.lngNumero == ErroresBD::lngBASE_DATOS_CORRUPTA ||
        error.lngNumero == ErroresBD::lngFORMATO_NO_RECONOCIDO) {
        strProblemas = strMensaje;
        // Damage is a finding, not a failure of the check, so it travels in strProblemas and the
        // error goes back empty.
        error.Limpiar();
        return Resultado::Dañada;
    }
    return Resultado::Fallo;
}

// integrity_check: sound when it says "ok"; damaged with the first few problems it lists.
Resultado Comprobar(sqlite3* h, const QString& strRuta, QString& strProblemas, ErrorBD& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA main.integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return ResultadoDeError(h, strRuta, strProblemas, error);
    }
    QStringList problemas;
    int rc = SQLITE_ROW;
    // Keeps three rows at most but steps on to the end, since the final code tells a completed
    // check from one that broke off.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (problemas.size() < 3)
            problemas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The error is read before the statement is finalized, while the connection still describes
    // the failed step. Problems gathered before such a failure are dropped.
    const Resultado r =
        rc == SQLITE_DONE ? Resultado::Sana : ResultadoDeError(h, strRuta, strProblemas, error);
    sqlite3_finalize(st);
    if (r != Resultado::Sana) return r;
    if (problemas == QStringList{QStringLiteral("ok")}) return Resultado::Sana;
    strProblemas = problemas.join(QStringLiteral("; "));
    return Resultado::Dañada;
}

void Ejecutar(ComprobacionEnHilo::Estado& e) {
    using Modo = ComprobacionEnHilo::Modo;
    // Each early return below leaves this value, so the outcome reads as "not made", with error
    // filled in where a step reported one.
    Resultado r = Resultado::SinHacer;
    QString strProblemas;
    ErrorBD error;
    const QString strAbsoluta = QFileInfo(e.strRuta).absoluteFilePath();
    BloqueoPresencia bloqueo;
    sqlite3* h = nullptr;
    bool booRetenido = false;
    bool booTomada = false;
    // The steps sit in a lambda so that a return at any point still reaches the cleanup and the
    // publication of the end.
    [&] {
        // Nobody waits for a check ahead of the first write: it is a connection like any other.
        if (e.modo == Modo::DeFondo &&
            !bloqueo.booTomar(strAbsoluta, BloqueoPresencia::Clase::Compartido, true, error))
            return;
        const QByteArray bytUri = BaseDatos::strUriFichero(strAbsoluta, true).toUtf8();
        if (sqlite3_open_v2(bytUri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK) {
            // SQLite normally supplies a handle even when the open fails; it carries the error
            // text and must still be closed, which happens below.
            if (h)
                error = ErroresBD::ErrorSQLite(sqlite3_extended_errcode(h),
                                               QString::fromUtf8(sqlite3_errmsg(h)), strAbsoluta);
            return;
        }
        sqlite3_extended_result_codes(h, 1);
        sqlite3_busy_handler(h, &Ocupado, &e);
        {
            // From here on Detener can interrupt the connection.
            const std::lock_guard<std::mutex> cierre(e.mutex);
            e.h = h;
        }
        // The path may name another file now (a restore renames its new file over the old one).
        if (IdFichero::De(strAbsoluta) != e.id) return;
        if (e.modo == Modo::DeFondo) {
            IntegridadFicheros::Retener(e.id);
            booRetenido = true;
            IntegridadFicheros::Estado estado = IntegridadFicheros::Estado::SinComprobar;
            QString strConocidos;
            // A refusal leaves booTomada false, so the check that someone else made or is making
            // is neither recorded nor given back here.
            if (!IntegridadFicheros::booTomar(e.id, estado, strConocidos, 0)) return;
            booTomada = true;
        }
        // Catches a stop that came before any statement was running, when an interrupt has nothing
        // to act on.
        if (e.booDetener.load()) return;
        r = Comprobar(h, strAbsoluta, strProblemas, error);
        // Stopped meanwhile: what an interrupted check says is not what the file is.
        if (e.booDetener.load()) {
            r = Resultado::SinHacer;
            strProblemas.clear();
        }
    }();
    // A check that was taken must be settled one way or the other: a verdict is recorded, and
    // SinHacer or Fallo gives it back.
    if (booTomada) {
        if (r == Resultado::Sana || r == Resultado::Dañada)
            IntegridadFicheros::Anotar(e.id, r == Resultado::Sana, strProblemas);
        else
            IntegridadFicheros::Devolver(e.id);
    }
    if (booRetenido) IntegridadFicheros::Soltar(e.id);
    {
        // The handle is withdrawn under the mutex before it is closed, so Detener cannot interrupt
        // a closed connection.
        const std::lock_guard<std::mutex> cierre(e.mutex);
        e.h = nullptr;
    }
    sqlite3_close_v2(h);
    // Released after the connection is closed, so the file is not left open without its presence
    // lock.
    bloqueo.Soltar();
    {
        // Results and booFin change under one lock, and last of all: whoever sees booFin finds the
        // final values, with the file already closed and unlocked.
        const std::lock_guard<std::mutex> cierre(e.mutex);
        e.resultado = r;
        e.strProblemas = strProblemas;
        e.error = error;
        e.booFin = true;
    }
    e.cambio.notify_all();
}

} // namespace

ComprobacionEnHilo::ComprobacionEnHilo(const QString& strRuta, const IdFichero& id, Modo modo,
                                       int32_t lngEsperaOcupadaMs)
    : m_e(std::make_shared<Estado>()) {
    m_e->strRuta = strRuta;
    m_e->id = id;
    m_e->modo = modo;
    m_e->lngEsperaOcupadaMs = lngEsperaOcupadaMs;
    // The thread gets its own shared_ptr copy, which keeps Estado alive until Ejecutar returns.
    m_hilo = std::thread([e = m_e] { Ejecutar(*e); });
}

ComprobacionEnHilo::~ComprobacionEnHilo() {
    Detener();
}

bool ComprobacionEnHilo::booEsperar(int32_t lngMs) {
    {
        std::unique_lock<std::mutex> cierre(m_e->mutex);
        // A negative wait is raised to 0, which amounts to a single look at booFin.
        if (!m_e->cambio.wait_for(cierre, std::chrono::milliseconds(std::max<int32_t>(0, lngMs)),
                                  [this] { return m_e->booFin; }))
            return false;
    }
    // The first successful wait joins the thread; later calls find nothing to join and return
    // true.
    if (m_hilo.joinable()) m_hilo.join();
    return true;
}

bool ComprobacionEnHilo::booTerminada() const {
    const std::lock_guard<std::mutex> cierre(m_e->mutex);
    return m_e->booFin;
}

void ComprobacionEnHilo::Detener() {
    // Not joinable means that booEsperar or an earlier Detener has already joined the thread.
    if (!m_hilo.joinable()) return;
    m_e->booDetener.store(true);
    for (;;) {
        std::unique_lock<std::mutex> cierre(m_e->mutex);
        // A statement that had not begun when the engine was interrupted is not: interrupted again
        // until the thread ends.
        if (m_e->h) sqlite3_interrupt(m_e->h);
        m_e->cambio.notify_all();
        // The wait frees the mutex, which the thread needs to withdraw its handle and publish the
        // end. If it had already ended, the loop finishes on its first pass.
        if (m_e->cambio.wait_for(cierre, std::chrono::milliseconds(10), [this] { return m_e->booFin; }))
            break;
    }
    m_hilo.join();
}

ComprobacionEnHilo::Resultado ComprobacionEnHilo::resultado() const {
    const std::lock_guard<std::mutex> cierre(m_e->mutex);
    return m_e->resultado;
}

QString ComprobacionEnHilo::strProblemas() const {
    const std::lock_guard<std::mutex> cierre(m_e->mutex);
    return m_e->strProblemas;
}

ErrorBD ComprobacionEnHilo::error() const {
    const std::lock_guard<std::mutex> cierre(m_e->mutex);
    return m_e->error;
}

} // namespace ZJ05_GESBAS
