#include "CerrojoFichero.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Plataforma {

namespace {

using ClaveFichero = std::pair<quint64, quint64>;

// Per file of this process: how many locks of this kind are held on it, and the descriptors
// that wait to be closed until none is.
struct Descriptores {
    int lngVivos = 0;
    std::vector<int> pendientes;
};

std::mutex& Exclusion() {
    static std::mutex m;
    return m;
}

std::map<ClaveFichero, Descriptores>& Registro() {
    static std::map<ClaveFichero, Descriptores> r;
    return r;
}

// Closes a descriptor that holds no lock, or keeps it while locks of the process remain on the file.
void Cerrar(int fd, const ClaveFichero& clave) {
    std::lock_guard<std::mutex> guarda(Exclusion());
    auto it = Registro().find(clave);
    if (it != Registro().end() && it->second.lngVivos > 0)
        it->second.pendientes.push_back(fd);
    else
        ::close(fd);
}

bool booClave(int fd, ClaveFichero& clave) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    clave = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

bool booNombra(const QByteArray& ruta, const ClaveFichero& clave) {
    struct stat st {};
    return ::stat(ruta.constData(), &st) == 0 && quint64(st.st_dev) == clave.first &&
           quint64(st.st_ino) == clave.second;
}

bool booOcupado(int e) {
    return e == EAGAIN || e == EACCES || e == EWOULDBLOCK;
}

} // namespace

int intModoDatosPersonales(const QString& strCarpeta) {
    struct stat st {};
    const bool booGrupo = ::stat(QFile::encodeName(strCarpeta).constData(), &st) == 0 &&
                          S_ISDIR(st.st_mode) && (st.st_mode & S_IWGRP) != 0;
    return booGrupo ? 0660 : 0600;
}

bool booCrearCarpetaDatosPersonales(const QString& strCarpeta) {
    const QByteArray ruta = QFile::encodeName(strCarpeta);
    if (ruta.isEmpty()) return false;
    struct stat st {};
    const QByteArray madre = QFile::encodeName(QFileInfo(strCarpeta).absolutePath());
    const bool booGrupo =
        ::stat(madre.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWGRP) != 0;
    const mode_t modo = booGrupo ? (0770 | (st.st_mode & S_ISGID)) : 0700;
    if (::mkdir(ruta.constData(), 0700) != 0)
        return errno == EEXIST && ::stat(ruta.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!booGrupo) return true;
    // mkdir's mode went through the umask: the group's part is set on the folder just made, opened
    // without following a link that might have taken its place.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool booBien = ::fchmod(fd, modo) == 0;
    ::close(fd);
    return booBien;
}

CerrojoFichero::~CerrojoFichero() {
    Soltar();
}

ResultadoCerrojo CerrojoFichero::Tomar(const QString& strRuta, const OpcionesCerrojo& opciones) {
    Soltar();
    m_intErrno = 0;
    const QByteArray ruta = QFile::encodeName(strRuta);
    const int intModo = (opciones.booEscritura ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    QDeadlineTimer plazo(opciones.intEsperaMs > 0 ? opciones.intEsperaMs : 0);
    int intPausaMs = 1;
    for (int intCambios = 0; intCambios < 16;) {
        int fd = -1;
        if (opciones.booCrear) {
            // Made here: given the mode asked for, whatever the umask.
            fd = ::open(ruta.constData(), intModo | O_CREAT | O_EXCL, 0666);
            // A file that cannot be given its mode (personal data readable by others) is not kept.
            if (fd >= 0 && opciones.intModo >= 0 && ::fchmod(fd, mode_t(opciones.intModo) & 07777) != 0) {
                m_intErrno = errno;
                ::unlink(ruta.constData());
                ::close(fd);
                return ResultadoCerrojo::Error;
            }
            if (fd < 0 && errno != EEXIST) {
                m_intErrno = errno;
                return ResultadoCerrojo::Error;
            }
        }
        if (fd < 0) fd = ::open(ruta.constData(), intModo, 0666);
        if (fd < 0) {
            // Removed between the two opens: made again.
            if (errno == ENOENT && opciones.booCrear && ++intCambios < 16) continue;
            m_intErrno = errno;
            return ResultadoCerrojo::Error;
        }
        ClaveFichero clave;
        if (!booClave(fd, clave)) {
            m_intErrno = errno;
            ::close(fd); // nothing of this process can be registered under an unknown file
            return ResultadoCerrojo::Error;
        }
        struct flock fl {};
        fl.l_type = opciones.booEscritura ? F_WRLCK : F_RDLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = opciones.lngDesde;
        fl.l_len = opciones.lngLongitud;
        bool booFlock = false;
        int r = ::fcntl(fd, F_OFD_SETLK, &fl);
        int e = r == 0 ? 0 : errno;
        if (r != 0 && e == EINVAL) {
            if (!opciones.booFicheroEnteroSiFalta) {
                Cerrar(fd, clave);
                return ResultadoCerrojo::SinSoporte;
            }
            booFlock = true;
            r = ::flock(fd, (opciones.booEscritura ? LOCK_EX : LOCK_SH) | LOCK_NB);
            e = r == 0 ? 0 : errno;
        }
        if (r != 0) {
            Cerrar(fd, clave);
            if (!booOcupado(e)) {
                m_intErrno = e;
                return ResultadoCerrojo::Error;
            }
            if (plazo.hasExpired()) return ResultadoCerrojo::Ocupado;
            QThread::msleep(static_cast<unsigned long>(intPausaMs));
            intPausaMs = qMin(intPausaMs * 2, 50);
            continue;
        }
        // Locked: it counts while the path still names this file (it may have been removed, or
        // replaced by a new one, since the open).
        if (booNombra(ruta, clave)) {
            {
                std::lock_guard<std::mutex> guarda(Exclusion());
                ++Registro()[clave].lngVivos;
            }
            m_fd = fd;
            m_booFlock = booFlock;
            m_opciones = opciones;
            m_strRuta = strRuta;
            m_lngDispositivo = clave.first;
            m_lngNodo = clave.second;
            return ResultadoCerrojo::Tomado;
        }
        if (booFlock) {
            ::flock(fd, LOCK_UN);
        } else {
            fl.l_type = F_UNLCK;
            ::fcntl(fd, F_OFD_SETLK, &fl);
        }
        Cerrar(fd, clave);
        ++intCambios;
    }
    m_intErrno = EAGAIN;
    return ResultadoCerrojo::Error;
}

void CerrojoFichero::Soltar() {
    if (m_fd < 0) return;
    if (m_booFlock) {
        ::flock(m_fd, LOCK_UN);
    } else {
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = m_opciones.lngDesde;
        fl.l_len = m_opciones.lngLongitud;
        ::fcntl(m_fd, F_OFD_SETLK, &fl);
    }
    const ClaveFichero clave{m_lngDispositivo, m_lngNodo};
    {
        std::lock_guard<std::mutex> guarda(Exclusion());
        auto it = Registro().find(clave);
        if (it == Registro().end()) {
            ::close(m_fd);
        } else {
            it->second.pendientes.push_back(m_fd);
            if (--it->second.lngVivos <= 0) {
                for (int fd : it->second.pendientes)
                    ::close(fd);
                Registro().erase(it);
            }
        }
    }
    m_fd = -1;
    m_booFlock = false;
}

int64_t CerrojoFichero::lngOtroTitular(int64_t lngDesde, int64_t lngLongitud, bool booEscritura) const {
    if (m_fd < 0 || m_booFlock) return -1;
    // The system names one conflicting lock, not the first: the range before it is asked again
    // until none is left there.
    int64_t lngPrimero = -1;
    int64_t lngLong = lngLongitud;
    for (;;) {
        struct flock fl {};
        fl.l_type = booEscritura ? F_WRLCK : F_RDLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = lngDesde;
        fl.l_len = lngLong;
        if (::fcntl(m_fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) break;
        lngPrimero = qMax(int64_t(fl.l_start), lngDesde);
        if (lngPrimero == lngDesde) break;
        lngLong = lngPrimero - lngDesde;
    }
    return lngPrimero;
}

bool CerrojoFichero::booVigente() const {
    return m_fd >= 0 && booNombra(QFile::encodeName(m_strRuta), {m_lngDispositivo, m_lngNodo});
}

} // namespace Plataforma
