/*
 * Keeps the name of one temporary file at a time, together with the folder used for it. strCrear
 * obtains the name, booReCrear empties or creates the file under it, and Borrar removes it; the
 * last two do nothing until strCrear has succeeded.
 */
#include "clsFicheroTemporal.h"

#include "Carpetas.h"
#include "FuncionesBasicas.h"
#include "Texto.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_ZERARUVI40 {

void clsFicheroTemporal::Reiniciar() {
    m_strNombre.clear();
    m_booCreado = false;
}

void clsFicheroTemporal::Borrar() {
    if (!m_booCreado) return;
    // Needs the name, so it must come before Reiniciar clears it.
    QFile::remove(m_strNombre);
    Reiniciar();
}

bool clsFicheroTemporal::booReCrear() {
    if (!m_booCreado) return false;
    const QByteArray bytNombre = QFile::encodeName(m_strNombre);
    // Never through a link put in its place, and never waiting on a pipe: only our own file.
    const int fd = ::open(bytNombre.constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st = {};
    // A pipe with a reader or a device can still be opened, so anything but a regular file is
    // rejected here.
    const bool booFichero = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return booFichero;
}

QString clsFicheroTemporal::strCrear(const std::optional<QString>& p_strPath,
                                     const std::optional<QString>& p_strPrefijo,
                                     std::optional<int16_t> p_intIndice) {
    // The old name goes first, so a failed call leaves no current file; m_strPath stays.
    if (m_booCreado) Reiniciar();
    const QString strPrefijo = p_strPrefijo ? *p_strPrefijo : QStringLiteral("_$$");
    const int16_t intIndice = p_intIndice ? *p_intIndice : 0;
    if (FuncionesBasicas::booStrVacio(m_strPath)) {
        m_strPath = p_strPath && !FuncionesBasicas::booStrVacio(*p_strPath)
                        ? *p_strPath
                        : FuncionesBasicas::strGetTempPath();
    }
    const QString strCarpeta = Plataforma::strRutaNativa(Plataforma::Texto::Trim(m_strPath));
    QString strNombre;
    if (intIndice == 0) {
        if (!Plataforma::booCrearFicheroTemporal(strCarpeta, strPrefijo, strNombre)) return QString();
    } else {
        if (!QFileInfo(strCarpeta).isDir()) return QString();
        // The cast keeps the 16 bits of a negative index: -1 becomes 65535.
        strNombre =
            Plataforma::strNombreFicheroTemporal(strCarpeta, strPrefijo, static_cast<uint16_t>(intIndice));
    }
    m_strNombre = strNombre;
    // Also set for an index other than 0, where the name is held but booReCrear has yet to create
    // the file.
    m_booCreado = true;
    return m_strNombre;
}

} // namespace ZJ05_ZERARUVI40
