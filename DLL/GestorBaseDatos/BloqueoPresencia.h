#pragma once
// Presence lock of a database file. SQLite cannot refuse an open while others hold the file
// open, so every connection locks one byte of the database file itself, far past any data that
// a database can hold and apart from the bytes SQLite locks: a shared connection a read lock for
// as long as it is connected, an exclusive one a write lock, taken without waiting. The locks
// belong to one open of the file (Plataforma::CerrojoFichero), so two connections of the same
// process exclude each other as two processes or two workstations on the same folder do.
// Being on the database file, they cannot be fooled by a lock file removed while programs run.
// On a file system without such locks, a whole-file lock of a sidecar file ("<database>.lck")
// takes their place.
//
// A file moved over the database while connections hold it is another file: their locks stay
// on the old one, where nobody else looks. So no lock is granted through a path while a lock of
// this process taken through it no longer names the file at that path (device and inode).
#include "CerrojoFichero.h"
#include "ErroresBD.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {

class BloqueoPresencia {
public:
    enum class Clase { Compartido, Exclusivo };

    // The byte of the presence lock; the bytes after it are free for other locks of the same
    // kind on the database (the network manager's user slots).
    static constexpr int64_t lngBYTE_PRESENCIA = int64_t{1} << 56;

    BloqueoPresencia() = default;
    ~BloqueoPresencia();
    BloqueoPresencia(const BloqueoPresencia&) = delete;
    BloqueoPresencia& operator=(const BloqueoPresencia&) = delete;

    // Takes the lock for strRutaBD. Refused (error 3045) when another connection holds a lock
    // that conflicts; a missing file is 3024, one that cannot be opened 3051; a file put in the
    // place of the one this process holds gets ErrorSustituida. An exclusive lock needs the file
    // open for writing: a write-protected file gets none.
    bool booTomar(const QString& strRutaBD, Clase clase, bool booSoloLectura, ErrorBD& error);
    void Soltar();
    bool booTomado() const { return m_cerrojo.booTomado(); }
    // The path still names the database file locked (and, with a sidecar, the sidecar locked).
    bool booVigente() const;

    // True when a lock of this process taken through strRutaBD is held on a file that the path
    // no longer names, while the path names a file.
    static bool booSustituida(const QString& strRutaBD);
    // The refusal for a database replaced under the connections of this process, in the
    // language of the boxes.
    static ErrorBD ErrorSustituida(const QString& strRutaBD);

    static QString strRutaBloqueo(const QString& strRutaBD) { return strRutaBD + QStringLiteral(".lck"); }

private:
    Plataforma::CerrojoFichero m_cerrojo;
    QString m_strRutaBD; // absolute
    // The database file when the lock is on the sidecar (0, 0 otherwise).
    quint64 m_lngDispositivoBD = 0;
    quint64 m_lngNodoBD = 0;
};

} // namespace ZJ05_GESBAS
