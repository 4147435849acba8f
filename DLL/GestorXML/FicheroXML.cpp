/*
 * Gathers text lines in memory as code page bytes and appends them to a file in large blocks, and
 * joins or copies whole files. EscribirLinea returns nothing: a failure is kept in m_booError,
 * shown in one box, and comes back as false from booCerrar, so a caller has to close the file to
 * know that its lines arrived. strMotivoFallo words the write failures of both the class and
 * booConcatenarFicheros.
 */
#include "FicheroXML.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "FicheroEntero.h"

#include <QFileInfo>

namespace ZJM05_GESXML {

namespace {

// 65536 bytes. For the buffers it is a threshold, not a cap: a block goes out once it has reached
// this size, so it can be longer.
constexpr qsizetype lngBUFFER = qsizetype{1} << 16;

void Caja(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace

// Reads the error still held by the device, so call it before another operation on the file
// replaces that error. A missing or blank text from the caller falls back to the fixed phrase.
QString strMotivoFallo(const QFileDevice& p_f, const TextoDiscoLleno& p_fnDiscoLleno) {
    QString strMotivo;
    if (p_f.error() == QFileDevice::ResourceError) {
        strMotivo = p_fnDiscoLleno ? p_fnDiscoLleno() : QString();
        if (strMotivo.trimmed().isEmpty()) strMotivo = QStringLiteral("El disco está lleno");
    } else {
        strMotivo = p_f.errorString();
    }
    return strMotivo + QStringLiteral(": ") + p_f.fileName();
}

bool FicheroXML::booAbrir(const QString& p_strFichero) {
    // Flushes and closes a file still open, so that its buffered lines do not end up in the new
    // one. Its result is dropped and the error state starts afresh.
    booCerrar();
    m_booError = false;
    m_f.setFileName(p_strFichero);
    // Unbuffered: the lines are gathered here, and each block reaches the file when written.
    if (!m_f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_booError = true;
        Caja(m_f.errorString() + QStringLiteral(": ") + p_strFichero, QStringLiteral("Abrir fichero"));
        return false;
    }
    return true;
}

bool FicheroXML::booVaciar() {
    if (m_buf.isEmpty()) return true;
    const bool booHecho = Plataforma::booEscribirTodo(m_f, m_buf);
    // The block is dropped even when the write failed; m_booError keeps the loss known, and no
    // later call tries those bytes again.
    m_buf.clear();
    if (!booHecho && !m_booError) {
        m_booError = true;
        Caja(strMotivoFallo(m_f, m_fnDiscoLleno), QStringLiteral("Escribir linea"));
    }
    return booHecho;
}

// With no file open the line is discarded and the failure noted once. After a failed write lines
// are still taken, but booCerrar will return false.
void FicheroXML::EscribirLinea(const QString& p_strLinea, bool p_booSinFin) {
    if (!m_f.isOpen()) {
        if (!m_booError) {
            m_booError = true;
            Caja(QStringLiteral("El fichero no está abierto."), QStringLiteral("Escribir linea"));
        }
        return;
    }
    // Most lines are ASCII, the same bytes in the code page: no table lookups for them.
    bool booAscii = true;
    for (QChar c : p_strLinea) {
        if (c.unicode() >= 0x80) {
            booAscii = false;
            break;
        }
    }
    m_buf += booAscii ? p_strLinea.toLatin1() : Plataforma::bytAAnsi(p_strLinea);
    if (!p_booSinFin) m_buf += "\r\n";
    // The result can be ignored here because booVaciar records a failure in m_booError.
    if (m_buf.size() >= lngBUFFER) booVaciar();
}

// Can be called again, as the destructor does: with nothing open it only reports whether an error
// was noted. An earlier failed block makes it false even if this last flush succeeds.
bool FicheroXML::booCerrar() {
    if (!m_f.isOpen()) return !m_booError;
    bool booHecho = booVaciar();
    m_f.close();
    if (m_f.error() != QFileDevice::NoError) booHecho = false;
    if (!booHecho && !m_booError) {
        m_booError = true;
        Caja(strMotivoFallo(m_f, m_fnDiscoLleno), QStringLiteral("Cerrar fichero"));
    }
    return booHecho && !m_booError;
}

// On failure the blocks already appended stay in the destination, so the caller must discard that
// file.
bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen,
                           const TextoDiscoLleno& p_fnDiscoLleno) {
    QFile origen(p_strOrigen);
    QFile destino(p_strDestino);
    QString strError;
    if (!origen.open(QIODevice::ReadOnly)) {
        strError = origen.errorString() + QStringLiteral(": ") + p_strOrigen;
    } else if (!destino.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        strError = destino.errorString() + QStringLiteral(": ") + p_strDestino;
    } else {
        // The length is fixed before copying: a source that ends sooner counts as a failure, and
        // bytes added to it meanwhile are not copied.
        const qint64 lngLongitud = origen.size();
        qint64 lngCopiado = 0;
        char buf[512];
        // The pieces read go on in blocks, each written whole or failed.
        QByteArray bytBloque;
        auto booEscribir = [&] {
            if (bytBloque.isEmpty() || Plataforma::booEscribirTodo(destino, bytBloque)) {
                bytBloque.clear();
                return true;
            }
            strError = strMotivoFallo(destino, p_fnDiscoLleno);
            return false;
        };
        while (lngCopiado < lngLongitud) {
            // A source of 1300 bytes is read as 512, 512 and 276.
            const qint64 lngLeido = origen.read(buf, std::min<qint64>(sizeof buf, lngLongitud - lngCopiado));
            if (lngLeido <= 0) {
                strError = origen.errorString() + QStringLiteral(": ") + p_strOrigen;
                break;
            }
            bytBloque.append(buf, lngLeido);
            lngCopiado += lngLeido;
            // With full pieces a block goes out after 128 of them, 128 x 512 being 65536.
            if (bytBloque.size() >= lngBUFFER && !booEscribir()) break;
        }
        // Writes the remainder below the threshold. A failure shows in strError, which decides the
        // result below.
        if (strError.isEmpty()) booEscribir();
    }
    origen.close();
    destino.close();
    if (strError.isEmpty()) return true;
    Caja(strError, QStringLiteral("Concatenar Ficheros"));
    return false;
}

void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile origen(p_strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) return;
    // Written beside the destination (a file for the user alone) and renamed over it when whole.
    Plataforma::FicheroEntero destino(p_strDestino);
    if (!destino.booAbrir()) return;
    QByteArray buf;
    while (!(buf = origen.read(lngBUFFER)).isEmpty())
        if (!destino.booEscribir(buf)) return;
    // An empty read means either the end or an error; without this test a partial copy would
    // replace the destination.
    if (origen.error() != QFileDevice::NoError) return;
    destino.booTerminar();
}

} // namespace ZJM05_GESXML
