/*
 * Writes whole files by way of a temporary one, turns failed file operations into texts, copies
 * files and appends lines to a log. A clsFicheroAtomico is opened with booAbrir, filled through
 * booEscribir or its device, and ended by booConfirmar or Descartar; both ways of filling it reach
 * the same writer. A failed booEscribir marks the object until the next booAbrir, and booConfirmar
 * refuses a marked one. The copy follows this same course, while the log works directly on a file
 * descriptor.
 */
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

// ENOENT gives the path text and not the file text, because this describes failed writes, where
// the missing thing is a folder and not the file being created. A used-up quota counts as a full
// disk.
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

// The temporary file as a device, for writers that take one: each write goes straight to it.
class clsFicheroAtomico::Dispositivo : public QIODevice {
public:
    explicit Dispositivo(Plataforma::FicheroEntero& p_fichero) : m_fichero(p_fichero) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* p_pDatos, qint64 p_lngLongitud) override {
        // The answer is the full length or -1, never a smaller count.
        return m_fichero.booEscribir(p_pDatos, p_lngLongitud) ? p_lngLongitud : -1;
    }

private:
    Plataforma::FicheroEntero& m_fichero;
};

clsFicheroAtomico::clsFicheroAtomico(Plataforma::FicheroEntero::Sincronia p_sincronia)
    : m_sincronia(p_sincronia) {}

clsFicheroAtomico::~clsFicheroAtomico() {
    Descartar();
}

QIODevice& clsFicheroAtomico::dispositivo() {
    return *m_dispositivo;
}

QString clsFicheroAtomico::strErrorDelFichero() const {
    // A file the disk kept shorter than it was written: the disk had no room for the rest.
    if (m_fichero && m_fichero->booCorto()) return strDISCO_LLENO;
    return strDescripcionErrno(m_fichero ? m_fichero->intErrno() : EIO);
}

bool clsFicheroAtomico::booAbrir(const QString& strDestino, QString& strError) {
    // The object can be used again: a file still unconfirmed is dropped here and the failure mark
    // cleared.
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
    // Created exclusively beside the target, for the user alone.
    m_fichero = std::make_unique<Plataforma::FicheroEntero>(strDestino, m_sincronia);
    if (!m_fichero->booAbrir()) {
        // The full disk is asked about first, because the description by path looks only at
        // folders and permissions and would call it an input/output error.
        strError = Plataforma::booErrnoDiscoLleno(m_fichero->intErrno())
                       ? strDISCO_LLENO
                       : strDescripcionErrorEscritura(strDestino);
        m_fichero.reset();
        m_booFallo = true;
        return false;
    }
    m_dispositivo = std::make_unique<Dispositivo>(*m_fichero);
    return true;
}

bool clsFicheroAtomico::booEscribir(const char* pDatos, qint64 lngLongitud, QString& strError) {
    // One failed write bars the later ones, so a file with a gap is never confirmed. A call
    // without an open file gets the same answer.
    if (!m_fichero || m_booFallo) {
        strError = strERROR_ES;
        m_booFallo = true;
        return false;
    }
    if (lngLongitud <= 0) return true;
    if (!m_fichero->booEscribir(pDatos, lngLongitud)) {
        strError = strErrorDelFichero();
        m_booFallo = true;
        return false;
    }
    return true;
}

bool clsFicheroAtomico::booConfirmar(QString& strError) {
    // A write through the device that failed has failed the file.
    if (!m_fichero || m_booFallo || m_fichero->intErrno() != 0) {
        // A text left by an earlier booEscribir is kept, since it tells the first cause. Otherwise
        // the writer's errno gives the text, which is how a failure through the device gets its
        // description.
        if (strError.isEmpty())
            strError = m_fichero && m_fichero->intErrno() != 0 ? strErrorDelFichero() : strERROR_ES;
        Descartar();
        return false;
    }
    if (!m_fichero->booTerminar()) {
        strError = strErrorDelFichero();
        Descartar();
        return false;
    }
    // The device holds a reference to the writer and so goes before it. With both gone, a further
    // booEscribir or booConfirmar fails until the next booAbrir.
    m_dispositivo.reset();
    m_fichero.reset();
    return true;
}

void clsFicheroAtomico::Descartar() {
    // The whole-file writer removes its temporary file when released unfinished.
    m_dispositivo.reset();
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

// Looks from the folder inwards: for /a/b/c.txt, a missing /a/b gives the path text and a missing
// c.txt the file text.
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
    // Each early return below releases this object unconfirmed, which drops the temporary file. An
    // empty source skips the loop and gives an empty target.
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
    struct stat st {};
    // The size before the write is the point to cut back to: a log of 120 bytes that took 30 bytes
    // of a 50-byte line returns to 120. Without a measured size nothing is cut, because st would
    // still hold zero and the whole log would go.
    const bool booMedido = ::fstat(fd, &st) == 0;
    // A line the disk could take only in part is taken back: the log never ends in half of one.
    if (!Plataforma::booEscribirTodo(fd, bytLinea) && booMedido) (void)::ftruncate(fd, st.st_size);
    ::close(fd);
}

} // namespace DLLExt
