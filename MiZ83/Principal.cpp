#include "Principal.h"

#include "ClsGestorErrores.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "FicherosDLLExt.h"
#include "Texto.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsPresentacion.h"

#include <QFile>

#include <atomic>
#include <cerrno>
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

Plataforma::Moneda curSumar(Plataforma::Moneda a, Plataforma::Moneda b) {
    Plataforma::Moneda r;
    if (!a.booSumar(b, r)) throw std::overflow_error("La suma de los importes supera el máximo admitido.");
    return r;
}

namespace {

clsGestorMarImpMI* g_objMarcas = nullptr;
std::atomic<int64_t> g_lngAperturas{0};

} // namespace

Anexador::Anexador(const QString& p_strFichero, bool p_booAgrupado) : m_booAgrupado(p_booAgrupado) {
    m_fd = ::open(QFile::encodeName(p_strFichero).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd >= 0) ++g_lngAperturas;
}

Anexador::~Anexador() {
    booCerrar();
}

namespace {

// The block a gathering appender writes at once.
constexpr qsizetype kBLOQUE = 64 * 1024;

bool booEscribirTodo(int p_fd, const char* p, qsizetype n) {
    while (n > 0) {
        const ssize_t w = ::write(p_fd, p, static_cast<size_t>(n));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

} // namespace

bool Anexador::booVaciar() {
    if (!m_bytPendiente.isEmpty() && !booEscribirTodo(m_fd, m_bytPendiente.constData(), m_bytPendiente.size()))
        m_booFallo = true;
    m_bytPendiente.clear();
    return !m_booFallo;
}

bool Anexador::booEscribirLinea(QByteArray p_bytLinea) {
    if (m_fd < 0 || m_booFallo) return false;
    p_bytLinea += "\r\n";
    if (!m_booAgrupado) return booEscribirTodo(m_fd, p_bytLinea.constData(), p_bytLinea.size());
    if (m_bytPendiente.capacity() < kBLOQUE) m_bytPendiente.reserve(kBLOQUE);
    m_bytPendiente += p_bytLinea;
    return m_bytPendiente.size() < kBLOQUE || booVaciar();
}

bool Anexador::booCerrar() {
    if (m_fd < 0) return true;
    const bool booEscrito = booVaciar();
    const bool booBien = ::close(m_fd) == 0 && booEscrito;
    m_fd = -1;
    return booBien;
}

int64_t Anexador::lngAperturas() {
    return g_lngAperturas.load();
}

bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    QString strError;
    return DLLExt::booCopiarFicheroSinMensaje(p_strOrigen, p_strDestino, strError);
}

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto) {
    Anexador destino(p_strFichero);
    if (!destino.booAbierto()) {
        Informar(QStringLiteral("No se puede abrir el fichero '") + p_strFichero + u'\'',
                 QStringLiteral("Agregar Registro "));
        return false;
    }
    const bool booBien = destino.booEscribirLinea(Plataforma::bytAAnsi(p_strTexto));
    return destino.booCerrar() && booBien;
}

bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile origen(p_strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) {
        Informar(QStringLiteral("No se puede leer el fichero '") + p_strOrigen + u'\'',
                 QStringLiteral("Agregar Fichero"));
        return false;
    }
    // Opened at the first line: an empty source appends nothing and leaves no file behind.
    std::optional<Anexador> destino;
    bool booBien = true;
    while (booBien && !origen.atEnd()) {
        QByteArray bytLinea = origen.readLine();
        if (bytLinea.isEmpty() && origen.error() != QFileDevice::NoError) {
            booBien = false;
            break;
        }
        if (!destino) {
            destino.emplace(p_strDestino);
            if (!destino->booAbierto()) {
                Informar(QStringLiteral("No se puede abrir el fichero '") + p_strDestino + u'\'',
                         QStringLiteral("Agregar Fichero"));
                return false;
            }
        }
        if (bytLinea.endsWith('\n')) bytLinea.chop(1);
        if (bytLinea.endsWith('\r')) bytLinea.chop(1);
        booBien = destino->booEscribirLinea(bytLinea);
    }
    return (!destino || destino->booCerrar()) && booBien;
}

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
