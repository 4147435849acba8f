#include "clsFicheroUnico.h"

#include "FuncionesBasicas.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_ZERARUVI40 {

namespace {

// A holder may delete its file between our open and our lock; the number is then free and is
// tried again a few times before moving on.
constexpr int kIntentosPorNumero = 3;

bool booBloquear(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file, however long it grows
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// The descriptor still names the file at that path (not one deleted or replaced meanwhile).
bool booMismoFichero(int fd, const QByteArray& bytRuta) {
    struct stat stAbierto = {};
    struct stat stRuta = {};
    if (::fstat(fd, &stAbierto) != 0 || ::lstat(bytRuta.constData(), &stRuta) != 0) return false;
    return stAbierto.st_dev == stRuta.st_dev && stAbierto.st_ino == stRuta.st_ino;
}

} // namespace

clsFicheroUnico::~clsFicheroUnico() {
    booBorrar();
}

void clsFicheroUnico::strFileExt(const QString& p_strFileExt) {
    if (FuncionesBasicas::booStrVacio(p_strFileExt) || p_strFileExt == QLatin1String(".")) return;
    if (!p_strFileExt.startsWith(u'.')) {
        m_strFileExt = u'.' + p_strFileExt;
    } else if (!p_strFileExt.mid(1).contains(u'.')) {
        m_strFileExt = p_strFileExt;
    }
}

void clsFicheroUnico::strPath(const QString& p_strPath) {
    if (FuncionesBasicas::booStrVacio(p_strPath)) return;
    m_strPath = FuncionesBasicas::strAddBS(p_strPath);
}

int clsFicheroUnico::intReclamar(const QByteArray& bytRuta) {
    for (int intIntento = 0; intIntento < kIntentosPorNumero; ++intIntento) {
        const int fd = ::open(bytRuta.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !booBloquear(fd)) {
            ::close(fd);
            return -1;
        }
        if (!booMismoFichero(fd, bytRuta)) {
            ::close(fd);
            continue;
        }
        // Emptied only now that it is ours.
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

QString clsFicheroUnico::strCrear(const std::optional<QString>& p_strPath,
                                  const std::optional<QString>& p_strPrefijo,
                                  std::optional<int16_t> p_intLongitud,
                                  const std::optional<QString>& p_strFileExt,
                                  std::optional<int32_t> p_intCodigoInicio) {
    if (booAbierto()) return QString();
    if (p_strPath) strPath(*p_strPath);
    if (p_strPrefijo) strPrefijo = *p_strPrefijo;
    if (p_intLongitud) intLongitud = *p_intLongitud;
    if (p_strFileExt) strFileExt(*p_strFileExt);
    const int64_t lngPrimero = p_intCodigoInicio ? *p_intCodigoInicio : 0;

    if (FuncionesBasicas::booStrVacio(m_strPath) || !QFileInfo(m_strPath).isDir()) return QString();
    const int intDigitos = int(intLongitud) - int(strPrefijo.size());
    if (intLongitud == 0 || intDigitos < 1) return QString();
    // 10^D - 1; the numbers stay within 32 bits.
    const int64_t lngUltimo = intDigitos >= 10 ? int64_t(std::numeric_limits<int32_t>::max())
                                               : int64_t(std::llround(std::pow(10.0, intDigitos))) - 1;

    int64_t i = lngPrimero;
    do {
        const QString strCodigo =
            FuncionesBasicas::strAlinNumeroDer(QString::number(i), int16_t(intDigitos), QStringLiteral("0"));
        const QString strNombre = strPrefijo + strCodigo + m_strFileExt;
        const QString strCompleto = m_strPath + strNombre;
        const int fd = intReclamar(QFile::encodeName(strCompleto));
        if (fd >= 0) {
            m_fd = fd;
            m_strCodigo = strCodigo;
            m_strFileName = strNombre;
            return strCompleto;
        }
        ++i;
    } while (i <= lngUltimo && i <= std::numeric_limits<int32_t>::max());
    return QString();
}

bool clsFicheroUnico::booCerrar() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return false;
}

bool clsFicheroUnico::booBorrar() {
    const QString strCompleto = m_strPath + m_strFileName;
    if (m_strFileName.isEmpty() || FuncionesBasicas::booStrVacio(strCompleto)) return booCerrar();
    const QByteArray bytRuta = QFile::encodeName(strCompleto);
    if (m_fd >= 0) {
        // Deleted while still locked: nobody can claim it in between.
        if (booMismoFichero(m_fd, bytRuta)) ::unlink(bytRuta.constData());
        booCerrar();
        return false;
    }
    // No longer held: another holder may have claimed the number since; delete only a file
    // that nobody holds.
    const int fd = ::open(bytRuta.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    if (booBloquear(fd) && booMismoFichero(fd, bytRuta)) ::unlink(bytRuta.constData());
    ::close(fd);
    return false;
}

} // namespace ZJ05_ZERARUVI40
