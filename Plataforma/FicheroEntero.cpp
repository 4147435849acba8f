#include "FicheroEntero.h"

#include "Dialogos.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Plataforma {

bool booEscribirTodo(int fd, const char* p, qsizetype n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing of a non-empty block: the disk has no room left.
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

bool booEscribirTodo(QFileDevice& f, QByteArrayView byt) {
    if (!f.isOpen() || !f.isWritable()) return false;
    // Bytes another call left in the device's buffer go first, checked.
    if (!f.flush()) return false;
    qsizetype lngHecho = 0;
    while (lngHecho < byt.size()) {
        const qint64 n = f.write(byt.data() + lngHecho, byt.size() - lngHecho);
        if (n <= 0) return false;
        lngHecho += n;
        // A buffered device has only copied them: they count once its flush reached the file.
        if (!f.flush()) return false;
    }
    return true;
}

bool booErrnoDiscoLleno(int intErrno) {
    return intErrno == ENOSPC || intErrno == EDQUOT || intErrno == EFBIG;
}

namespace {

mode_t ModoDe(QFileDevice::Permissions p) {
    mode_t m = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) m |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) m |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

// A folder synced after a rename, so that the new name reaches the disk with the file. A file
// system that cannot sync a folder (EINVAL) has nothing more to do.
bool booSincronizarCarpeta(const QString& strCarpeta) {
    const int fd = ::open(QFile::encodeName(strCarpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool booBien = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return booBien;
}

} // namespace

FicheroEntero::FicheroEntero(const QString& strRuta, Sincronia sincronia)
    : m_strRuta(strRuta), m_sincronia(sincronia) {}

FicheroEntero::~FicheroEntero() {
    Cancelar();
}

bool FicheroEntero::booFallo(int intErrno) {
    m_intErrno = intErrno ? intErrno : EIO;
    m_booFallado = true;
    Cancelar();
    return false;
}

bool FicheroEntero::booAbrir(QFileDevice::Permissions p_permisos) {
    Cancelar();
    m_lngEscritos = 0;
    m_intErrno = 0;
    m_booFallado = false;
    m_booCorto = false;
    if (m_strRuta.isEmpty()) return booFallo(ENOENT);
    const QFileInfo fi(m_strRuta);
    const QString strCarpeta = fi.absolutePath();
    for (int intento = 0; intento < 100 && m_fd < 0; ++intento) {
        m_strTemporal =
            strCarpeta + QStringLiteral("/.") + fi.fileName() +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        m_fd = ::open(QFile::encodeName(m_strTemporal).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
        if (m_fd < 0 && errno != EEXIST) {
            const int e = errno;
            m_strTemporal.clear();
            return booFallo(e);
        }
    }
    if (m_fd < 0) {
        m_strTemporal.clear();
        return booFallo(EEXIST);
    }
    // Where the file system keeps no owners (a diskette's FAT) the change is refused: no failure.
    const mode_t modo = ModoDe(p_permisos);
    if (modo != (S_IRUSR | S_IWUSR)) (void)::fchmod(m_fd, modo);
    return true;
}

bool FicheroEntero::booEscribir(const char* p, qsizetype n) {
    if (m_fd < 0) return m_booFallado ? false : booFallo(EBADF);
    if (!booEscribirTodo(m_fd, p, n)) return booFallo(errno);
    m_lngEscritos += n;
    return true;
}

bool FicheroEntero::booTerminar() {
    if (m_fd < 0) return m_booFallado ? false : booFallo(EBADF);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return booFallo(errno);
    // What the file holds is what was written, or the disk kept less than it said.
    if (qint64(st.st_size) != m_lngEscritos) {
        m_booCorto = true;
        return booFallo(EIO);
    }
    if (m_sincronia == Sincronia::Si && ::fsync(m_fd) != 0) return booFallo(errno);
    const int fd = m_fd;
    m_fd = -1;
    // A network file system may report a failed write only at close.
    if (::close(fd) != 0) return booFallo(errno);
    if (::rename(QFile::encodeName(m_strTemporal).constData(), QFile::encodeName(m_strRuta).constData()) != 0)
        return booFallo(errno);
    m_strTemporal.clear();
    if (m_sincronia == Sincronia::Si && !booSincronizarCarpeta(QFileInfo(m_strRuta).absolutePath())) {
        // The file has its name but the disk may not hold it: it is not given as written.
        const int e = errno;
        ::unlink(QFile::encodeName(m_strRuta).constData());
        return booFallo(e);
    }
    return true;
}

void FicheroEntero::Cancelar() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strTemporal.isEmpty()) {
        ::unlink(QFile::encodeName(m_strTemporal).constData());
        m_strTemporal.clear();
    }
}

QString strCausaEscritura(int intErrno) {
    if (intErrno == 0) return QString();
    if (booErrnoDiscoLleno(intErrno))
        return strEnIdioma(QStringLiteral("el disco está lleno"), QStringLiteral("diskoa beteta dago"));
    return QString::fromLocal8Bit(std::strerror(intErrno));
}

QString FicheroEntero::strError() const {
    // A disk that kept less than it took had no room for the rest.
    if (m_booCorto) return QString::fromLocal8Bit(std::strerror(ENOSPC));
    return m_intErrno ? QString::fromLocal8Bit(std::strerror(m_intErrno)) : QString();
}

QFileDevice::Permissions PermisosAlReemplazar(const QString& strRuta, QFileDevice::Permissions p_nuevos) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return p_nuevos;
    QFileDevice::Permissions p;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner},  {S_IWUSR, QFileDevice::WriteOwner},
        {S_IXUSR, QFileDevice::ExeOwner},   {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup}, {S_IXGRP, QFileDevice::ExeGroup},
        {S_IROTH, QFileDevice::ReadOther},  {S_IWOTH, QFileDevice::WriteOther},
        {S_IXOTH, QFileDevice::ExeOther}};
    for (const auto& [m, q] : bits)
        if (st.st_mode & m) p |= q;
    return p;
}

bool booEscribirFicheroEntero(const QString& strRuta, QByteArrayView byt, FicheroEntero::Sincronia sincronia,
                              QFileDevice::Permissions p_permisos, int* p_intErrno, QString* p_strError) {
    FicheroEntero f(strRuta, sincronia);
    const bool booBien = f.booAbrir(p_permisos) && f.booEscribir(byt) && f.booTerminar();
    if (p_intErrno) *p_intErrno = f.intErrno();
    if (p_strError) *p_strError = f.strError();
    return booBien;
}

} // namespace Plataforma
