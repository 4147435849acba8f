#include "FicherosDLLExt.h"

#include "CodePage.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DLLExt {

namespace {

const QString strNO_ARCHIVO = QStringLiteral("No se encontró el archivo");
const QString strNO_RUTA = QStringLiteral("No se encontró la ruta de acceso");
const QString strPERMISO = QStringLiteral("Permiso denegado");
const QString strDISCO_LLENO = QStringLiteral("Disco lleno");
const QString strERROR_ES = QStringLiteral("Error de E/S en el dispositivo");

QString strDescripcionErrno(int intErrno) {
    switch (intErrno) {
    case ENOENT:
        return strNO_RUTA;
    case ENOTDIR:
        return strNO_RUTA;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return strPERMISO;
    case ENOSPC:
    case EDQUOT:
        return strDISCO_LLENO;
    default:
        return strERROR_ES;
    }
}

} // namespace

clsFicheroAtomico::~clsFicheroAtomico() {
    Descartar();
}

bool clsFicheroAtomico::booAbrir(const QString& strDestino, QString& strError) {
    Descartar();
    m_booFallo = false;
    m_strDestino = strDestino;
    const QFileInfo fi(strDestino);
    if (strDestino.isEmpty() || fi.isDir()) {
        strError = strPERMISO;
        m_booFallo = true;
        return false;
    }
    const QString strCarpeta = fi.absolutePath();
    if (!QFileInfo(strCarpeta).isDir()) {
        strError = strNO_RUTA;
        m_booFallo = true;
        return false;
    }
    // QTemporaryFile creates its file exclusively and for the user alone.
    m_fichero = std::make_unique<QTemporaryFile>(strCarpeta + QStringLiteral("/.") + fi.fileName() +
                                                 QStringLiteral(".XXXXXX"));
    if (!m_fichero->open()) {
        strError = strDescripcionErrorEscritura(strDestino);
        m_fichero.reset();
        m_booFallo = true;
        return false;
    }
    return true;
}

bool clsFicheroAtomico::booEscribir(const char* pDatos, qint64 lngLongitud, QString& strError) {
    if (!m_fichero || m_booFallo) {
        strError = strERROR_ES;
        m_booFallo = true;
        return false;
    }
    if (lngLongitud <= 0) return true;
    if (m_fichero->write(pDatos, lngLongitud) != lngLongitud) {
        strError = strDescripcionError(*m_fichero);
        m_booFallo = true;
        return false;
    }
    return true;
}

bool clsFicheroAtomico::booConfirmar(QString& strError) {
    if (!m_fichero || m_booFallo) {
        if (strError.isEmpty()) strError = strERROR_ES;
        Descartar();
        return false;
    }
    if (m_fichero->error() != QFileDevice::NoError || !m_fichero->flush()) {
        strError = strDescripcionError(*m_fichero);
        Descartar();
        return false;
    }
    const QString strTemporal = m_fichero->fileName();
    m_fichero->close();
    if (::rename(QFile::encodeName(strTemporal).constData(), QFile::encodeName(m_strDestino).constData()) !=
        0) {
        strError = strDescripcionErrno(errno);
        Descartar();
        return false;
    }
    m_fichero->setAutoRemove(false);
    m_fichero.reset();
    return true;
}

void clsFicheroAtomico::Descartar() {
    // QTemporaryFile removes its file when released.
    m_fichero.reset();
}

QString strDescripcionError(const QFileDevice& fichero) {
    switch (fichero.error()) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ResourceError:
        return strDISCO_LLENO;
    case QFileDevice::PermissionsError:
        return strPERMISO;
    case QFileDevice::OpenError:
        return QFileInfo::exists(fichero.fileName()) ? strPERMISO : strNO_ARCHIVO;
    default:
        return strERROR_ES;
    }
}

QString strDescripcionErrorLectura(const QString& strRuta) {
    const QFileInfo fi(strRuta);
    if (!QFileInfo(fi.absolutePath()).isDir()) return strNO_RUTA;
    if (!fi.exists()) return strNO_ARCHIVO;
    if (fi.isDir() || !fi.isReadable()) return strPERMISO;
    return strERROR_ES;
}

QString strDescripcionErrorEscritura(const QString& strDestino) {
    const QFileInfo fi(strDestino);
    const QFileInfo fiCarpeta(fi.absolutePath());
    if (!fiCarpeta.isDir()) return strNO_RUTA;
    if (!fiCarpeta.isWritable() || fi.isDir()) return strPERMISO;
    return strERROR_ES;
}

bool booCopiarFicheroSinMensaje(const QString& strOrigen, const QString& strDestino, QString& strError) {
    QFile origen(strOrigen);
    if (strOrigen.isEmpty() || QFileInfo(strOrigen).isDir() || !origen.open(QIODevice::ReadOnly)) {
        strError = strDescripcionErrorLectura(strOrigen);
        return false;
    }
    // A file copied onto itself stays as it is.
    if (QFileInfo(strOrigen).canonicalFilePath() == QFileInfo(strDestino).canonicalFilePath()) return true;
    clsFicheroAtomico destino;
    if (!destino.booAbrir(strDestino, strError)) return false;
    QByteArray bytBloque;
    while (!origen.atEnd()) {
        bytBloque = origen.read(lngTAM_BLOQUE_COPIA);
        if (bytBloque.isEmpty() && origen.error() != QFileDevice::NoError) {
            strError = strDescripcionError(origen);
            return false;
        }
        if (!destino.booEscribir(bytBloque, strError)) return false;
    }
    return destino.booConfirmar(strError);
}

void AnadirLineaLog(const QString& strFichero, const QString& strLinea) {
    if (strFichero.isEmpty()) return;
    const int fd = ::open(QFile::encodeName(strFichero).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    // A log left by an earlier version may be readable by others: it holds the user's data.
    ::fchmod(fd, 0600);
    const QByteArray bytLinea = Plataforma::bytAAnsi(strLinea) + "\r\n";
    qsizetype lngHecho = 0;
    while (lngHecho < bytLinea.size()) {
        const ssize_t n =
            ::write(fd, bytLinea.constData() + lngHecho, static_cast<size_t>(bytLinea.size() - lngHecho));
        if (n <= 0) break;
        lngHecho += n;
    }
    ::close(fd);
}

} // namespace DLLExt
