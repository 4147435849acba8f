#include "BloqueoPresencia.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ZJ05_GESBAS {

BloqueoPresencia::~BloqueoPresencia() {
    Soltar();
}

void BloqueoPresencia::Soltar() {
    if (m_fd >= 0) ::close(m_fd); // the lock goes with the last descriptor of this open
    m_fd = -1;
}

bool BloqueoPresencia::booTomar(const QString& strRutaBD, Clase clase, bool booSoloLectura, ErrorBD& error) {
    Soltar();
    const bool booExclusivo = clase == Clase::Exclusivo;
    const QByteArray ruta = QFile::encodeName(strRutaBloqueo(strRutaBD));
    bool booDescriptorSoloLectura = false;
    int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
        booDescriptorSoloLectura = true;
    }
    if (fd < 0) {
        if (booSoloLectura && !booExclusivo) return true;
        error = ErroresBD::Error(ErroresBD::lngNO_SE_PUEDE_ABRIR, strRutaBD);
        return false;
    }
    if (booExclusivo && booDescriptorSoloLectura) {
        // A write lock needs a descriptor open for writing.
        ::close(fd);
        error = ErroresBD::Error(ErroresBD::lngNO_SE_PUEDE_ABRIR, strRutaBD);
        return false;
    }

    struct flock fl {};
    fl.l_type = booExclusivo ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    fl.l_pid = 0;
    int r = ::fcntl(fd, F_OFD_SETLK, &fl);
    if (r == -1 && errno == EINVAL) {
        // A file system without open-file-description locks: whole-file locks of the same kind.
        r = ::flock(fd, (booExclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB);
    }
    if (r == -1) {
        const int e = errno;
        ::close(fd);
        if (e == EAGAIN || e == EACCES || e == EWOULDBLOCK)
            error = ErroresBD::Error(ErroresBD::lngFICHERO_EN_USO, strRutaBD);
        else
            error = ErroresBD::Error(ErroresBD::lngNO_SE_PUEDE_ABRIR, strRutaBD);
        return false;
    }
    m_fd = fd;
    return true;
}

} // namespace ZJ05_GESBAS
