#pragma once
// The engine's full check of a database file (integrity_check of its schema "main") on a read-only
// connection of its own, in a thread of its own: whoever waits for it can show meanwhile that it
// waits, and whoever needs the file for something else can stop it.
//
// Two uses:
// - ParaQuienEspera: the first write of a connection to a large file (BaseDatos) has taken the
//   file's check (IntegridadFicheros::booTomar) and waits for this one, showing that it waits; it
//   records the result itself. Its own connection holds the file meanwhile.
// - DeFondo: a check ahead of the first write (the main program starts one in a local installation
//   once its main window shows). The thread holds a shared presence lock like any connection, takes
//   the file's check in the process's record (none when the file is known or its check is being
//   made), and records there what it found; stopped, or unable to end, it gives the check back, so
//   that the next write makes it. A write meanwhile waits for it on the same record.
//
//   ComprobacionEnHilo c(strRuta, IdFichero::De(strRuta), ComprobacionEnHilo::Modo::DeFondo);
//   ...
//   c.Detener();                 // a switch to exclusive access, a backup, a restore, the end
//
// Stopping interrupts the engine (sqlite3_interrupt) and the wait for another connection's lock, and
// waits for the thread's end: it takes no longer than the engine takes to notice. The destructor stops
// a check that has not ended.
#include "ErroresBD.h"
#include "IntegridadFicheros.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <thread>

namespace ZJ05_GESBAS {

class ComprobacionEnHilo {
public:
    enum class Modo { ParaQuienEspera, DeFondo };
    enum class Resultado {
        EnCurso,
        Sana,
        Dañada,  // strProblemas: what the engine found
        Fallo,   // the check could not run to its end (the file busy, a disk error): error
        SinHacer // not made: the file could not be opened so, is another file now, was known or
                 // being checked already (DeFondo), or the check was stopped
    };

    // As long as every connection waits for another one's lock.
    static constexpr int32_t lngESPERA_OCUPADA_MS = 10000;

    // Starts the check of the file at once. id: the file the check is for (the caller's connection
    // holds it); the check is not made on another file found at the path. lngEsperaOcupadaMs: how
    // long the connection waits for another one's lock (negative: until it is stopped).
    ComprobacionEnHilo(const QString& strRuta, const IdFichero& id, Modo modo,
                       int32_t lngEsperaOcupadaMs = lngESPERA_OCUPADA_MS);
    ~ComprobacionEnHilo();
    ComprobacionEnHilo(const ComprobacionEnHilo&) = delete;
    ComprobacionEnHilo& operator=(const ComprobacionEnHilo&) = delete;

    // Waits up to lngMs milliseconds for the end: true once the check has ended.
    bool booEsperar(int32_t lngMs);
    bool booTerminada() const;
    // Stops the check and waits for its thread; nothing when it has ended.
    void Detener();

    // EnCurso until the check has ended.
    Resultado resultado() const;
    QString strProblemas() const;
    ErrorBD error() const;

    struct Estado;

private:
    std::shared_ptr<Estado> m_e;
    std::thread m_hilo;
};

} // namespace ZJ05_GESBAS
