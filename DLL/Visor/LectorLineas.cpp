/*
 * Cuts a file into lines through one byte buffer, refilled in pieces, and reports the file offset
 * where each line starts. booAbrir checks the file and hands its descriptor to m_fichero,
 * booSiguiente searches the buffer for line feeds, and booLlenar tops it up when none is found.
 * m_lngBase plus m_lngInicio is the offset of the next unread byte, so the methods that move one
 * keep the other in step.
 */
#include "LectorLineas.h"

#include "Carpetas.h"
#include "Texto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_VISOR {

namespace {

// At most lngLINEA_MAXIMA + 1 unread bytes are carried into a refill, so the buffer's size stays
// within 65537 + 262144 = 327681 bytes.
constexpr qint64 lngTROZO = 256 * 1024;

} // namespace

LectorLineas::LectorLineas() = default;

LectorLineas::~LectorLineas() {
    Cerrar();
}

bool LectorLineas::booAbrir(const QString& strRuta, QString& strError, const QString& strIdioma) {
    Cerrar();
    const bool booEuskera =
        Plataforma::Texto::UCase(Plataforma::Texto::Trim(strIdioma)) == QLatin1String("E");
    const QString strNativa = Plataforma::strRutaNativa(Plataforma::Texto::Trim(strRuta));
    // Opened without waiting (a pipe would wait for a writer) and checked before anything is read.
    const int fd = ::open(QFile::encodeName(strNativa).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const QString strMotivo = QString::fromLocal8Bit(std::strerror(errno));
        strError = booEuskera
                       ? QStringLiteral("Ezin da '%1' fitxategia ireki: %2.").arg(strNativa, strMotivo)
                       : QStringLiteral("No se puede abrir el fichero '%1': %2.").arg(strNativa, strMotivo);
        return false;
    }
    // Asked of the descriptor, not of the path, so the answer is about the very file that will be
    // read.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        strError = booEuskera ? QStringLiteral("'%1' ez da fitxategi arrunta.").arg(strNativa)
                              : QStringLiteral("'%1' no es un fichero normal.").arg(strNativa);
        return false;
    }
    const int intFlags = ::fcntl(fd, F_GETFL);
    if (intFlags != -1) ::fcntl(fd, F_SETFL, intFlags & ~O_NONBLOCK);
    // On success m_fichero owns the descriptor and closes it; on failure it is still this method's
    // to close.
    if (!m_fichero.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        strError = booEuskera ? QStringLiteral("Ezin da '%1' fitxategia ireki.").arg(strNativa)
                              : QStringLiteral("No se puede abrir el fichero '%1'.").arg(strNativa);
        return false;
    }
    m_lngTamaño = st.st_size;
    return true;
}

void LectorLineas::Cerrar() {
    if (m_fichero.isOpen()) m_fichero.close();
    m_buffer.clear();
    m_lngInicio = 0;
    m_lngBase = 0;
    m_lngTamaño = 0;
    m_lngLineasLargas = 0;
    m_booFin = false;
    m_booError = false;
}

// Clears the end and error flags too, so that reading can go on after booSiguiente has returned
// false. The count of long lines runs on: one passed twice counts twice.
bool LectorLineas::booIrA(qint64 lngPosicion) {
    if (!m_fichero.isOpen() || lngPosicion < 0 || !m_fichero.seek(lngPosicion)) return false;
    m_buffer.clear();
    m_lngInicio = 0;
    m_lngBase = lngPosicion;
    m_booFin = false;
    m_booError = false;
    return true;
}

// Moves the unread bytes to the front and appends the next piece of the file. False when nothing
// more could be read.
bool LectorLineas::booLlenar() {
    if (m_booFin || m_booError || !m_fichero.isOpen()) return false;
    if (m_lngInicio > 0) {
        m_buffer.remove(0, m_lngInicio);
        // What leaves the front is added to the base, so lngPosicion() is the same before and
        // after.
        m_lngBase += m_lngInicio;
        m_lngInicio = 0;
    }
    const qsizetype lngAntes = m_buffer.size();
    m_buffer.resize(lngAntes + lngTROZO);
    const qint64 lngLeidos = m_fichero.read(m_buffer.data() + lngAntes, lngTROZO);
    if (lngLeidos < 0) {
        m_buffer.resize(lngAntes);
        m_booError = true;
        return false;
    }
    m_buffer.resize(lngAntes + lngLeidos);
    if (lngLeidos == 0) m_booFin = true;
    return lngLeidos > 0;
}

bool LectorLineas::booSiguiente(QByteArray& bytLinea, qint64& lngPosicion) {
    qint64 lngInicio = this->lngPosicion(); // where the line at hand begins
    bool booLarga = false;                  // its bytes, past the limit, are being dropped
    for (;;) {
        const char* p = m_buffer.constData() + m_lngInicio;
        const qint64 n = m_buffer.size() - m_lngInicio;
        const char* pLF =
            n > 0 ? static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(n))) : nullptr;
        if (pLF != nullptr || (m_booFin && n > 0 && !booLarga)) {
            const qint64 lngBytes = pLF != nullptr ? pLF - p : n;
            m_lngInicio += pLF != nullptr ? lngBytes + 1 : lngBytes;
            // For "ABC\r\n" lngBytes is 4, five bytes are consumed and lngLargo is 3.
            const qint64 lngLargo = lngBytes > 0 && p[lngBytes - 1] == '\r' ? lngBytes - 1 : lngBytes;
            if (booLarga || lngLargo > lngLINEA_MAXIMA) {
                ++m_lngLineasLargas;
                booLarga = false;
                lngInicio = this->lngPosicion();
                continue;
            }
            bytLinea = QByteArray(p, lngLargo);
            lngPosicion = lngInicio;
            return true;
        }
        // No line end in what is read: a line already past the limit is not kept while its end
        // is looked for.
        if (n > lngLINEA_MAXIMA + 1) {
            // The test allows one byte more for a CR whose LF is not read yet. From here on
            // booLarga marks what follows, up to the next LF, as the tail of the dropped line.
            booLarga = true;
            m_lngInicio += n;
        }
        if (booLlenar()) continue;
        // booLlenar has just met the end with bytes left over; the next turn takes them, since
        // m_booFin is now set.
        if (m_booFin && !booLarga && m_buffer.size() > m_lngInicio) continue; // the last line, without end
        // A long line cut off by the end of the file or a read error is counted here, as no LF
        // will come to count it.
        if (booLarga) ++m_lngLineasLargas;
        return false;
    }
}

} // namespace ZJ05_VISOR
