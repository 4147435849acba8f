#include "clsQvsMD5.h"

#include "BFG_FIC_DLLExt.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "Ini.h"
#include "clsFicTemporal.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// Twenty-two letters and blanks; seals and HASH values already issued depend on it.
const QString clsQvsMD5::strCLAVE_DEFECTO = QStringLiteral("CLAVE DE SELLO DEL QVS");

namespace {

constexpr qint64 kCOPIA = 64 * 1024;

} // namespace

QString clsQvsMD5::strClaveConfigurada() {
    // An empty value is no key of its own: seals without a key block could not be checked.
    const QString strValor = Plataforma::strLeerIni(BFG_FIC::strFicheroINIQvs(), QStringLiteral("SELLO"),
                                                    QStringLiteral("Clave"), strCLAVE_DEFECTO);
    return strValor.isEmpty() ? strCLAVE_DEFECTO : strValor;
}

clsQvsMD5::clsQvsMD5() : m_md5(std::make_unique<clsMD5>()) {
    // The default first: a configured key that is refused (too long) leaves the default in
    // force, never an empty key that would seal without any key block.
    setStrClave(strCLAVE_DEFECTO);
    const QString strConfigurada = strClaveConfigurada();
    if (strConfigurada != strCLAVE_DEFECTO) setStrClave(strConfigurada);
    m_booUtilizarTemporal = true;
    m_strMarcaFichero.clear();
    m_strMD5.clear();
}

clsQvsMD5::~clsQvsMD5() = default;

void clsQvsMD5::setStrClave(const QString& strValor) {
    if (strValor.size() > lngLONGITUD_CLAVE) {
        Plataforma::MsgBox(QStringLiteral("La longitud de la clave no puede ser superior a ") +
                               QString::number(lngLONGITUD_CLAVE) + QStringLiteral(" caracteres."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("QVS"));
        return;
    }
    if (strValor.isEmpty()) {
        m_strClave.clear();
        return;
    }
    m_strClave = strValor.leftJustified(lngLONGITUD_CLAVE, u' ');
}

std::optional<QString> clsQvsMD5::clave() const {
    if (m_strClave.isEmpty()) return std::nullopt;
    return m_strClave;
}

QString clsQvsMD5::strError() const {
    if (m_intError == intERR_CLAVE_INCORRECTA)
        return QStringLiteral("La clave del fichero no coincide con su contenido.");
    if (m_intError <= 0) return {};
    return clsMD5::strDescripcionError(m_intError);
}

void clsQvsMD5::MsgBoxError() const {
    if (m_intError == 0) return;
    Plataforma::MsgBox(strError(), Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("MD5"));
}

namespace {

// The run-time error of a failed step of the whole-file writer.
qint16 intErrorEscritura(const Plataforma::FicheroEntero& f, qint16 intOtro) {
    if (f.booDiscoLleno() || f.booCorto()) return clsMD5::intERR_DISCO_LLENO;
    switch (f.intErrno()) {
    case EACCES:
    case EPERM:
    case EROFS:
        return clsMD5::intERR_PERMISO;
    case ENOENT:
    case ENOTDIR:
        return clsMD5::intERR_NO_RUTA;
    default:
        return intOtro;
    }
}

// The file must open for reading; 0 or the error number.
qint16 intAbrirLectura(const QString& strFichero) {
    QFile fichero(strFichero);
    if (strFichero.isEmpty() || QFileInfo(strFichero).isDir() || !fichero.open(QIODevice::ReadOnly))
        return clsMD5::intErrorLectura(strFichero);
    return 0;
}

} // namespace

bool clsQvsMD5::booAnadirSello(const QString& strOrigen, const QString& strDestino) {
    const QByteArray bytLinea = QByteArrayLiteral("Z") + m_strMD5.toLatin1() + QByteArrayLiteral("\r\n");
    if (strOrigen == strDestino) {
        // In place: the line is appended and synced; a failed write is cut off again, so the file
        // never ends in half a line.
        QFile fichero(strDestino);
        if (!fichero.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
            m_intError = clsMD5::intErrorFichero(fichero);
            return false;
        }
        const qint64 lngTamano = fichero.size();
        if (!Plataforma::booEscribirTodo(fichero, bytLinea) || ::fsync(fichero.handle()) != 0 ||
            fichero.size() != lngTamano + bytLinea.size()) {
            m_intError = clsMD5::intErrorFichero(fichero);
            if (m_intError == 0) m_intError = clsMD5::intERR_ES;
            fichero.resize(lngTamano);
            return false;
        }
        return true;
    }
    // A copy: written whole under a temporary name with its line, synced, and renamed over the
    // reserved name only when complete.
    QFile origen(strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) {
        m_intError = clsMD5::intErrorLectura(strOrigen);
        return false;
    }
    Plataforma::FicheroEntero destino(strDestino, Plataforma::FicheroEntero::Sincronia::Si);
    if (!destino.booAbrir()) {
        m_intError = intErrorEscritura(destino, clsMD5::intERR_ACCESO);
        return false;
    }
    QByteArray bytTrozo;
    while (!origen.atEnd()) {
        bytTrozo = origen.read(kCOPIA);
        if (bytTrozo.isEmpty()) {
            m_intError = origen.error() != QFileDevice::NoError ? clsMD5::intErrorFichero(origen)
                                                                : clsMD5::intERR_FIN_ARCHIVO;
            return false;
        }
        if (!destino.booEscribir(bytTrozo)) {
            m_intError = intErrorEscritura(destino, clsMD5::intERR_ES);
            return false;
        }
    }
    if (!destino.booEscribir(bytLinea) || !destino.booTerminar()) {
        m_intError = intErrorEscritura(destino, clsMD5::intERR_ES);
        return false;
    }
    return true;
}

bool clsQvsMD5::booCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    m_strFicheroCodificado.clear();
    m_strFicheroFallido.clear();
    m_booCopiaTemporal = false;
    if (const qint16 intError = intAbrirLectura(p_strFichero); intError != 0) {
        m_intError = intError;
        return false;
    }
    m_strMD5 = m_md5->DigestFileToHexStr(p_strFichero, 0, clave());
    if (!m_md5->booProcesoOK()) {
        m_intError = m_md5->intError();
        return false;
    }
    QString strDestino = p_strFichero;
    if (m_booUtilizarTemporal) {
        strDestino = clsFicTemporal().strCrear();
        if (strDestino.isEmpty()) {
            m_intError = clsMD5::intERR_ACCESO;
            return false;
        }
    }
    if (!booAnadirSello(p_strFichero, strDestino)) {
        m_strFicheroFallido = strDestino;
        // The reserved name would only hold an empty file, or a copy without its line.
        if (m_booUtilizarTemporal) QFile::remove(strDestino);
        return false;
    }
    m_strFicheroCodificado = strDestino;
    m_booCopiaTemporal = m_booUtilizarTemporal;
    return true;
}

bool clsQvsMD5::booDeCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    if (const qint16 intError = intAbrirLectura(p_strFichero); intError != 0) {
        m_intError = intError;
        return false;
    }
    m_strMD5 = m_md5->DigestFileToHexStr(p_strFichero, lngLONGITUD_SELLO, clave());
    if (!m_md5->booProcesoOK()) {
        m_intError = m_md5->intError();
        return false;
    }
    m_strMarcaFichero = m_md5->strMarcaFichero();
    if (m_strMarcaFichero != m_strMD5) {
        m_intError = intERR_CLAVE_INCORRECTA;
        return false;
    }
    return true;
}

void clsQvsMD5::DestruirFicheroTemporal() {
    if (!m_booUtilizarTemporal || !m_booCopiaTemporal || m_strFicheroCodificado.isEmpty()) return;
    QFile fichero(m_strFicheroCodificado);
    if (!fichero.remove()) {
        const qint16 intError = fichero.exists() ? clsMD5::intErrorFichero(fichero)
                                                 : clsMD5::intErrorLectura(m_strFicheroCodificado);
        Plataforma::MsgBox(clsMD5::strDescripcionError(intError ? intError : clsMD5::intERR_ACCESO),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion);
        return;
    }
    // Deleted once: a later reservation may take the same name.
    m_booCopiaTemporal = false;
}
