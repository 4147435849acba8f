#pragma once
// Presence lock of a database file. SQLite cannot refuse an open while others hold the file
// open, so every connection holds a lock on a sidecar file beside the database
// ("<database>.lck"): a shared connection a read lock for as long as it is connected, an
// exclusive one a write lock, taken without waiting. The locks are open-file-description
// locks (F_OFD_SETLK): they belong to this one open of the sidecar, so two connections of the
// same process exclude each other as two processes or two workstations on the same folder do,
// and closing some other descriptor of the file never drops them. The sidecar holds no data and
// is never removed (removing it would let a later open lock a different file).
#include "ErroresBD.h"

#include <QString>

namespace ZJ05_GESBAS {

class BloqueoPresencia {
public:
    enum class Clase { Compartido, Exclusivo };

    BloqueoPresencia() = default;
    ~BloqueoPresencia();
    BloqueoPresencia(const BloqueoPresencia&) = delete;
    BloqueoPresencia& operator=(const BloqueoPresencia&) = delete;

    // Takes the lock for strRutaBD. Refused (error 3045) when another connection holds a lock
    // that conflicts. A shared read-only open of a database in a folder where the sidecar
    // cannot be created goes on without a lock: nobody can write there.
    bool booTomar(const QString& strRutaBD, Clase clase, bool booSoloLectura, ErrorBD& error);
    void Soltar();
    bool booTomado() const { return m_fd >= 0; }

    static QString strRutaBloqueo(const QString& strRutaBD) { return strRutaBD + QStringLiteral(".lck"); }

private:
    int m_fd = -1;
};

} // namespace ZJ05_GESBAS
