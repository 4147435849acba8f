/*
 * Appends lines to files through raw descriptors, copies files, and turns failures into boxes,
 * reason texts or serious error records for the print run. Anexador is the one writer: both
 * appending functions build one, feed it bytes and close it, and it remembers its first failure as
 * a FalloFichero. Their internal forms return the step that failed, and two public versions wrap
 * each: one shows a box, the other hands the failure back. strMotivoFallo can then turn that
 * failure into a sentence. The marks pointer and the count of openings are shared by the whole
 * process.
 */
#include "Principal.h"

#include "ClsGestorErrores.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "FicherosDLLExt.h"
#include "Texto.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsPresentacion.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <fcntl.h>
#include <unistd.h>

namespace ZJMZ8305::Principal {

void Informar(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

// The sum goes into a local and comes back only when booSumar accepts it, so a caller never goes
// on with an overflowed amount. The exception has to be caught by the caller, for example by
// booPaso.
Plataforma::Moneda curSumar(Plataforma::Moneda a, Plataforma::Moneda b) {
    Plataforma::Moneda r;
    if (!a.booSumar(b, r)) throw std::overflow_error("La suma de los importes supera el máximo admitido.");
    return r;
}

namespace {

// Held without ownership: whoever sets it must keep the object alive until it is replaced or set
// back to null.
clsGestorMarImpMI* g_objMarcas = nullptr;
std::atomic<int64_t> g_lngAperturas{0};

} // namespace

// The constructor does not throw when the file cannot be opened: the object stays with m_fd at -1
// and the errno noted, so callers ask booAbierto first. O_APPEND places each write at the current
// end of the file, and O_NOFOLLOW makes the opening fail when the last part of the path is a
// symbolic link. The 0600 mode counts only for a file created here; an existing one keeps its own.
Anexador::Anexador(const QString& p_strFichero, bool p_booAgrupado) : m_booAgrupado(p_booAgrupado) {
    m_fallo.strFichero = p_strFichero;
    m_fd = ::open(QFile::encodeName(p_strFichero).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd >= 0)
        ++g_lngAperturas;
    else
        Fallar();
}

Anexador::~Anexador() {
    booCerrar();
}

namespace {

// The block a gathering appender writes at once.
constexpr qsizetype kBLOQUE = 64 * 1024;

} // namespace

// Reads errno, so it must be called straight after the step that failed, before another system
// call can change the value.
void Anexador::Fallar() {
    // The first failure is the one that says why; what follows is its consequence.
    if (!m_booFallo) m_fallo.intErrno = errno;
    m_booFallo = true;
}

// After a first failure nothing more is written: the gathered bytes are dropped, not retried, so
// the file cannot get later lines after a gap.
bool Anexador::booVaciar() {
    if (!m_bytPendiente.isEmpty() && !m_booFallo && !Plataforma::booEscribirTodo(m_fd, m_bytPendiente))
        Fallar();
    m_bytPendiente.clear();
    return !m_booFallo;
}

// The line is taken by value so that the CR LF can be added to it and both go out in one write.
// When gathering, true may only mean that the line is in memory. With lines of 98 bytes, 100 with
// the ending, 655 lines make 65500 bytes and stay there; the 656th makes 65600, past the 65536 of
// the block, and sends them all.
bool Anexador::booEscribirLinea(QByteArray p_bytLinea) {
    if (m_fd < 0 || m_booFallo) return false;
    p_bytLinea += "\r\n";
    if (!m_booAgrupado) {
        if (!Plataforma::booEscribirTodo(m_fd, p_bytLinea)) Fallar();
        return !m_booFallo;
    }
    // Clearing the array after a write also gives up its storage, so the block is reserved again
    // before the next line is added.
    if (m_bytPendiente.capacity() < kBLOQUE) m_bytPendiente.reserve(kBLOQUE);
    m_bytPendiente += p_bytLinea;
    return m_bytPendiente.size() < kBLOQUE || booVaciar();
}

// May be called again, and the destructor does so: with the descriptor gone it only repeats
// whether there was a failure. For a file that never opened it gives false.
bool Anexador::booCerrar() {
    if (m_fd < 0) return !m_booFallo;
    const bool booEscrito = booVaciar();
    if (::close(m_fd) != 0) Fallar();
    // Forgotten even when close fails, because Linux has released the descriptor by then and a
    // second close could hit another file that has taken its number.
    m_fd = -1;
    return booEscrito && !m_booFallo;
}

int64_t Anexador::lngAperturas() {
    return g_lngAperturas.load();
}

bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    QString strError;
    return DLLExt::booCopiarFicheroSinMensaje(p_strOrigen, p_strDestino, strError);
}

namespace {

// Which step of an append failed, for the boxes of the calls that tell it themselves.
enum class PasoAgregar { Ninguno, AbrirOrigen, AbrirDestino, Otro };

PasoAgregar AgregarRegistro(const QString& p_strFichero, const QString& p_strTexto, FalloFichero& p_fallo) {
    Anexador destino(p_strFichero);
    if (!destino.booAbierto()) {
        p_fallo = destino.Fallo();
        return PasoAgregar::AbrirDestino;
    }
    const bool booBien = destino.booEscribirLinea(Plataforma::bytAAnsi(p_strTexto));
    // booCerrar stands first in the condition so that the file is closed, and a closing error
    // noted, even when the line was refused.
    if (destino.booCerrar() && booBien) return PasoAgregar::Ninguno;
    p_fallo = destino.Fallo();
    return PasoAgregar::Otro;
}

// Copies line by line and gives each line one CR LF: "abc", "abc\n" and "abc\r\n" all arrive as
// "abc\r\n". The lines appended before a failure stay in the target.
PasoAgregar AgregarFichero(const QString& p_strOrigen, const QString& p_strDestino, FalloFichero& p_fallo) {
    QFile origen(p_strOrigen);
    const auto FalloOrigen = [&] { p_fallo = {p_strOrigen, errno, true}; };
    if (!origen.open(QIODevice::ReadOnly)) {
        FalloOrigen();
        return PasoAgregar::AbrirOrigen;
    }
    // Opened at the first line: an empty source appends nothing and leaves no file behind.
    std::optional<Anexador> destino;
    while (!origen.atEnd()) {
        QByteArray bytLinea = origen.readLine();
        // A blank line still carries its line feed, so an empty array together with an error means
        // that the reading failed.
        if (bytLinea.isEmpty() && origen.error() != QFileDevice::NoError) {
            FalloOrigen();
            return PasoAgregar::Otro;
        }
        if (!destino) {
            destino.emplace(p_strDestino);
            if (!destino->booAbierto()) {
                p_fallo = destino->Fallo();
                return PasoAgregar::AbrirDestino;
            }
        }
        // The line feed has to go first, since the carriage return is last only after that:
        // "abc\r\n" becomes "abc\r" and then "abc".
        if (bytLinea.endsWith('\n')) bytLinea.chop(1);
        if (bytLinea.endsWith('\r')) bytLinea.chop(1);
        // Leaving the loop is enough: the appender remembers the failure, so booCerrar below gives
        // false and its reason is handed over.
        if (!destino->booEscribirLinea(bytLinea)) break;
    }
    if (!destino || destino->booCerrar()) return PasoAgregar::Ninguno;
    p_fallo = destino->Fallo();
    return PasoAgregar::Otro;
}

} // namespace

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto, FalloFichero& p_fallo) {
    return AgregarRegistro(p_strFichero, p_strTexto, p_fallo) == PasoAgregar::Ninguno;
}

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto) {
    FalloFichero fallo;
    const PasoAgregar paso = AgregarRegistro(p_strFichero, p_strTexto, fallo);
    // Only a failed opening is told here; a failed write or closing shows just in the false
    // result.
    if (paso == PasoAgregar::AbrirDestino)
        Informar(QStringLiteral("No se puede abrir el fichero '") + p_strFichero + u'\'',
                 QStringLiteral("Agregar Registro "));
    return paso == PasoAgregar::Ninguno;
}

bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino, FalloFichero& p_fallo) {
    return AgregarFichero(p_strOrigen, p_strDestino, p_fallo) == PasoAgregar::Ninguno;
}

bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    FalloFichero fallo;
    const PasoAgregar paso = AgregarFichero(p_strOrigen, p_strDestino, fallo);
    if (paso == PasoAgregar::AbrirOrigen)
        Informar(QStringLiteral("No se puede leer el fichero '") + p_strOrigen + u'\'',
                 QStringLiteral("Agregar Fichero"));
    else if (paso == PasoAgregar::AbrirDestino)
        Informar(QStringLiteral("No se puede abrir el fichero '") + p_strDestino + u'\'',
                 QStringLiteral("Agregar Fichero"));
    return paso == PasoAgregar::Ninguno;
}

// For a source read with errno 2 the text is "No se puede leer el fichero '/tmp/a' (No such file
// or directory)", the part in brackets following the system's language. An errno of 0 leaves the
// brackets out.
QString strMotivoFallo(const clsPresentacion& p_objPresentacion, const FalloFichero& p_fallo) {
    namespace T = Plataforma::Texto;
    const QString strIdioma =
        p_objPresentacion.clsGestorParametros
            ? p_objPresentacion.clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))
            : QString();
    // Anything but "E", a missing parameters service included, gives the Spanish texts.
    const bool booEuskera = T::UCase(T::Trim(strIdioma)) == u"E";
    const QString strRuta = QDir::toNativeSeparators(p_fallo.strFichero);
    QString strTexto;
    // A failed read is kept out of this branch, whatever its errno, and is told as a file that
    // cannot be read.
    if (!p_fallo.booLectura && Plataforma::booErrnoDiscoLleno(p_fallo.intErrno)) {
        if (p_objPresentacion.clsGestorMensajes)
            strTexto = T::Trim(p_objPresentacion.clsGestorMensajes->strMensaje(
                QStringLiteral("305"), QStringLiteral("MEN"), strIdioma));
        if (strTexto.isEmpty())
            strTexto =
                booEuskera ? QStringLiteral("Diskoa beteta dago") : QStringLiteral("El disco está lleno");
        strTexto += QStringLiteral(": ") + strRuta;
    } else if (p_fallo.booLectura) {
        strTexto = (booEuskera ? QStringLiteral("Ezin da '%1' fitxategia irakurri")
                               : QStringLiteral("No se puede leer el fichero '%1'"))
                       .arg(strRuta);
    } else {
        strTexto = (booEuskera ? QStringLiteral("Ezin da '%1' fitxategia idatzi")
                               : QStringLiteral("No se puede escribir el fichero '%1'"))
                       .arg(strRuta);
    }
    // The system's own words after it.
    if (p_fallo.intErrno != 0)
        strTexto += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(p_fallo.intErrno)) + u')';
    return strTexto;
}

// Returns nothing and lets no standard exception out: when a service is missing or fails, the user
// gets a box, no record is sure to be added, and the caller goes on.
void ColeccionarErrorGrave(clsPresentacion& p_objPresentacion, const QString& p_strCodigo,
                           const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores,
                           const QString& p_strDetalle) {
    namespace T = Plataforma::Texto;
    try {
        if (!p_objPresentacion.clsGestorErrores || !p_objPresentacion.clsGestorMensajes ||
            !p_objPresentacion.clsGestorParametros)
            throw std::runtime_error("El objeto de la presentación no tiene sus servicios.");
        const QString strIdioma =
            p_objPresentacion.clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
        QString strTexto = T::Trim(
            p_objPresentacion.clsGestorMensajes->strMensaje(p_strCodigo, QStringLiteral("GRV"), strIdioma));
        if (!T::Trim(p_strDetalle).isEmpty()) strTexto += QStringLiteral(": ") + p_strDetalle;
        p_objPresentacion.clsGestorErrores->booActualizarColeccionErrores(
            p_objPresentacion.intNumeroDeclaracionProceso(), p_strCodigo, QStringLiteral("GRV"), strTexto,
            p_strReferencia, p_colErrores);
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), QStringLiteral("Coleccionar Error Grave"));
    }
}

clsGestorMarImpMI* MarcasImportacion() {
    return g_objMarcas;
}

void EstablecerMarcasImportacion(clsGestorMarImpMI* p_objMarcas) {
    g_objMarcas = p_objMarcas;
}

} // namespace ZJMZ8305::Principal
