#pragma once
// What this process knows of the soundness of each database file it holds, by the file itself (its
// device and inode, whatever path reached it): not checked yet, being checked, sound, or damaged
// with the problems the engine found. The engine's full check of a file is made once per process, by
// whichever of its connections needs it first (the open of a small file, the first write of any
// connection that writes to a large one), and what it found holds for every connection to the file.
//
// A file is known while a connection of this process holds it: open, or closed for a while by the
// connection registry around a backup or a restore. When the last one lets it go, what was known goes
// too: its inode may then be another file's. A file replaced meanwhile (a restore renames a new file
// over the old) is another inode, not checked yet.
//
// One caller makes the check at a time: booTomar hands it to the first who asks; another thread
// asking meanwhile waits for its end (for as long as it is told: a caller that shows progress
// asks again and again). The one who took it either records what it found (Anotar) or, when the
// check could not run to its end (interrupted, the file busy, a disk error), gives it back
// (Devolver), so that the next one who asks makes it.
#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {

// A file as the system knows it: its device and its inode. Not valid when the file cannot be read.
struct IdFichero {
    uint64_t lngDispositivo = 0;
    uint64_t lngInodo = 0;
    bool booValido = false;

    bool operator==(const IdFichero& o) const {
        return booValido == o.booValido && lngDispositivo == o.lngDispositivo && lngInodo == o.lngInodo;
    }
    bool operator!=(const IdFichero& o) const { return !(*this == o); }

    // The file the path names now.
    static IdFichero De(const QString& strRuta);
};

class IntegridadFicheros {
public:
    enum class Estado { SinComprobar, Comprobando, Sana, Dañada };

    // A connection of this process holds the file, or no longer does.
    static void Retener(const IdFichero& id);
    static void Soltar(const IdFichero& id);

    // What is known of the file now; strProblemas: what the check found in a damaged file (the
    // engine's first few lines, possibly none).
    static Estado EstadoDe(const IdFichero& id, QString& strProblemas);

    // The check of the file, for the caller to make: true when it is now the caller's (the file was
    // not checked; it is being checked from now on). False when the file is known: estado Sana, or
    // Dañada with strProblemas, once another thread's check ended; estado Comprobando when the check
    // in progress is this thread's own, or did not end within lngEsperaMs (negative: no limit).
    static bool booTomar(const IdFichero& id, Estado& estado, QString& strProblemas,
                         int32_t lngEsperaMs = -1);
    // The check taken ended: sound, or damaged with what it found.
    static void Anotar(const IdFichero& id, bool booSana, const QString& strProblemas);
    // The check taken did not end: the file is not checked.
    static void Devolver(const IdFichero& id);
};

} // namespace ZJ05_GESBAS
