/*
 * Keeps one process-wide table of file states, keyed by device and inode, behind a single mutex.
 * Retener and Soltar count the connections that hold a file, while booTomar moves its entry from
 * SinComprobar to Comprobando, and Anotar or Devolver takes it out of that state and wakes the
 * threads waiting on the condition variable. The check itself runs in the caller, with the mutex
 * free, so other files can be asked about meanwhile. Whoever gets true for a valid file must end
 * with Anotar or Devolver, or the waiters stay blocked until their time limit.
 */
#include "IntegridadFicheros.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace ZJ05_GESBAS {

IdFichero IdFichero::De(const QString& strRuta) {
    // stat follows symbolic links, so two paths to one file give the same key. When it fails, the
    // id stays invalid, and the methods below then touch no entry.
    struct stat st {};
    IdFichero id;
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return id;
    id.lngDispositivo = static_cast<uint64_t>(st.st_dev);
    id.lngInodo = static_cast<uint64_t>(st.st_ino);
    id.booValido = true;
    return id;
}

namespace {

struct Entrada {
    int32_t lngConexiones = 0;
    IntegridadFicheros::Estado estado = IntegridadFicheros::Estado::SinComprobar;
    QString strProblemas;
    std::thread::id propietario; // who makes the check in progress
};

struct Ficheros {
    std::mutex mutex;
    std::condition_variable fin; // a check in progress ended
    std::map<std::pair<uint64_t, uint64_t>, Entrada> entradas;
};

Ficheros& ficheros() {
    // Built on first use; the language makes that first construction happen once even when several
    // threads arrive together.
    static Ficheros f;
    return f;
}

std::pair<uint64_t, uint64_t> Clave(const IdFichero& id) {
    return {id.lngDispositivo, id.lngInodo};
}

// A file no connection holds any longer is forgotten, unless its check is still being made.
void Olvidar(Ficheros& f, std::map<std::pair<uint64_t, uint64_t>, Entrada>::iterator it) {
    if (it->second.lngConexiones <= 0 && it->second.estado != IntegridadFicheros::Estado::Comprobando)
        f.entradas.erase(it);
}

} // namespace

void IntegridadFicheros::Retener(const IdFichero& id) {
    if (!id.booValido) return;
    Ficheros& f = ficheros();
    const std::lock_guard<std::mutex> cierre(f.mutex);
    ++f.entradas[Clave(id)].lngConexiones;
}

void IntegridadFicheros::Soltar(const IdFichero& id) {
    if (!id.booValido) return;
    Ficheros& f = ficheros();
    const std::lock_guard<std::mutex> cierre(f.mutex);
    const auto it = f.entradas.find(Clave(id));
    if (it == f.entradas.end()) return;
    // At zero the entry goes, unless a check is in progress: then it stays until Anotar or
    // Devolver, which call Olvidar again.
    --it->second.lngConexiones;
    Olvidar(f, it);
}

IntegridadFicheros::Estado IntegridadFicheros::EstadoDe(const IdFichero& id, QString& strProblemas) {
    strProblemas.clear();
    if (!id.booValido) return Estado::SinComprobar;
    Ficheros& f = ficheros();
    const std::lock_guard<std::mutex> cierre(f.mutex);
    const auto it = f.entradas.find(Clave(id));
    if (it == f.entradas.end()) return Estado::SinComprobar;
    strProblemas = it->second.strProblemas;
    return it->second.estado;
}

bool IntegridadFicheros::booTomar(const IdFichero& id, Estado& estado, QString& strProblemas,
                                  int32_t lngEsperaMs) {
    strProblemas.clear();
    estado = Estado::SinComprobar;
    // Without an identity there is nothing to share: the caller makes the check, and estado stays
    // SinComprobar.
    if (!id.booValido) return true;
    Ficheros& f = ficheros();
    std::unique_lock<std::mutex> cierre(f.mutex);
    // The limit is fixed once, before the loop, so waking up for another file's check does not
    // lengthen the wait.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(lngEsperaMs);
    for (;;) {
        // Looked up again on each turn: during the wait the entry may have been erased, which
        // would leave an older reference dangling. If so, a new one starts as SinComprobar and
        // this thread takes the check.
        Entrada& e = f.entradas[Clave(id)];
        estado = e.estado;
        switch (e.estado) {
        case Estado::SinComprobar:
            e.estado = Estado::Comprobando;
            e.propietario = std::this_thread::get_id();
            estado = Estado::Comprobando;
            return true;
        case Estado::Sana:
        case Estado::Dañada:
            strProblemas = e.strProblemas;
            return false;
        case Estado::Comprobando:
            break;
        }
        // Waiting for one's own check would never end.
        if (e.propietario == std::this_thread::get_id()) return false;
        if (lngEsperaMs < 0)
            f.fin.wait(cierre);
        else if (f.fin.wait_until(cierre, limite) == std::cv_status::timeout)
            return false;
    }
}

void IntegridadFicheros::Anotar(const IdFichero& id, bool booSana, const QString& strProblemas) {
    if (!id.booValido) return;
    Ficheros& f = ficheros();
    {
        const std::lock_guard<std::mutex> cierre(f.mutex);
        const auto it = f.entradas.find(Clave(id));
        if (it == f.entradas.end()) return;
        it->second.estado = booSana ? Estado::Sana : Estado::Dañada;
        it->second.strProblemas = booSana ? QString() : strProblemas;
        it->second.propietario = std::thread::id();
        Olvidar(f, it);
    }
    // Woken after the lock is released, so that the waiters do not run straight into a held mutex.
    // All are woken because one condition variable serves every file.
    f.fin.notify_all();
}

void IntegridadFicheros::Devolver(const IdFichero& id) {
    if (!id.booValido) return;
    Ficheros& f = ficheros();
    {
        const std::lock_guard<std::mutex> cierre(f.mutex);
        const auto it = f.entradas.find(Clave(id));
        if (it == f.entradas.end()) return;
        // Back to the starting state: the first waiter to get the mutex finds SinComprobar and
        // takes the check over.
        it->second.estado = Estado::SinComprobar;
        it->second.strProblemas.clear();
        it->second.propietario = std::thread::id();
        Olvidar(f, it);
    }
    f.fin.notify_all();
}

} // namespace ZJ05_GESBAS
