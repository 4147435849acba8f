#pragma once
// Advisory locks on byte ranges of a file, each held by one open of the file (open-file-
// description locks): two holders in one process exclude each other as two processes or two
// workstations on a shared folder do, and a lock goes with its process however that ends.
//
// A folder takes read locks too (it opens only for reading), which tell holders apart through
// lngOtroTitular though they do not exclude each other.
//
// Closing any descriptor of a file drops the process-owned locks the process holds on it, which
// is how SQLite locks its databases. So a descriptor of these locks is closed only once no lock
// of this kind is held any more on that file by this process; until then it waits, unlocked.
//
//   Plataforma::CerrojoFichero c;
//   Plataforma::OpcionesCerrojo op;
//   op.lngDesde = 1000; op.lngLongitud = 1; op.booEscritura = true;
//   if (c.Tomar(strRuta, op) == Plataforma::ResultadoCerrojo::Tomado) { ...; c.Soltar(); }
#include <QString>
#include <cstdint>

namespace Plataforma {

enum class ResultadoCerrojo {
    Tomado,
    Ocupado,    // another holder's lock conflicts
    SinSoporte, // the file system keeps no locks of this kind (and no whole-file lock was asked for)
    Error,      // the file cannot be opened (missing, no permission ...): intErrno says why
};

struct OpcionesCerrojo {
    int64_t lngDesde = 0;
    int64_t lngLongitud = 0;  // 0: to the end of the file, however far it grows
    bool booEscritura = true; // a write lock (the file opened for writing) or a read lock
    bool booCrear = false;    // create the file empty when missing
    // The mode of a file it creates: exactly this, or 0666 less the umask when negative.
    int intModo = -1;
    // Where the file system has no locks of this kind, a lock of the whole file instead.
    bool booFicheroEnteroSiFalta = false;
    // Waits up to this long for conflicting holders to go; 0: no wait.
    int intEsperaMs = 0;
};

// The mode of a new file of personal data in strCarpeta: the user's alone (0600), or the group's
// too (0660) in a folder that its group may write, as the shared folder of a network installation
// is for the workstations of its group.
int intModoDatosPersonales(const QString& strCarpeta);
// Makes the folder strCarpeta (its parent must exist) for such files when it is missing: the user's
// alone (0700), or, inside a folder that its group may write, the group's too (0770, and setgid as
// that folder is), whatever the umask, so that every workstation of the group can create its files
// in it. True when the folder exists afterwards; an existing folder is left as it is.
bool booCrearCarpetaDatosPersonales(const QString& strCarpeta);

class CerrojoFichero {
public:
    CerrojoFichero() = default;
    ~CerrojoFichero();
    CerrojoFichero(const CerrojoFichero&) = delete;
    CerrojoFichero& operator=(const CerrojoFichero&) = delete;

    // Takes the lock. It counts as taken only while the path still names the file locked: a file
    // removed (and perhaps made again) between the open and the lock is tried again.
    ResultadoCerrojo Tomar(const QString& strRuta, const OpcionesCerrojo& opciones);
    void Soltar();
    bool booTomado() const { return m_fd >= 0; }
    // The path still names the file whose bytes are locked.
    bool booVigente() const;
    // The first byte, in lngLongitud bytes from lngDesde (0: to the end), of a lock that another
    // holder has on the file held and that would refuse a lock of this kind (write: any lock; read:
    // a write lock), within that range. -1 when there is none, or when nothing is held or only a
    // whole-file lock.
    // This one's own lock never counts, so a lock that a folder only allows for reading still tells
    // its holders apart.
    int64_t lngOtroTitular(int64_t lngDesde, int64_t lngLongitud, bool booEscritura) const;
    // The system's error number of the last failed Tomar (0 after a success).
    int intErrno() const { return m_intErrno; }
    const QString& strRuta() const { return m_strRuta; }

private:
    int m_fd = -1;
    int m_intErrno = 0;
    bool m_booFlock = false;
    OpcionesCerrojo m_opciones;
    QString m_strRuta;
    quint64 m_lngDispositivo = 0;
    quint64 m_lngNodo = 0;
};

} // namespace Plataforma
