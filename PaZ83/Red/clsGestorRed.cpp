#include "clsGestorRed.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ResultadoBD.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PAZ83 {

using namespace ZJ05_GESBAS;
using Plataforma::Variante;

namespace {

const QString strFICHERO_CONFIGURACION = QStringLiteral("PAZ83_2005.INI");
const QString strSECCION_RED = QStringLiteral("Configuracion Red");
const QString strTITULO = QStringLiteral("Darizido Tavru Pernosta");
const QString strVALOR_VACIO = QStringLiteral("-");
constexpr int lngMAX_PUESTOS = 9999;

QString strNombrePuesto(int lngNumero) {
    return QStringLiteral("Usuario_%1.TXT").arg(lngNumero, 4, 10, QLatin1Char('0'));
}

// The slot number of a slot name as this program composes it; 0 for anything else (a row of
// the lock table never names a file outside the users folder).
int lngNumeroPuesto(const QString& strNombre) {
    static const QRegularExpression re(QStringLiteral("^USUARIO_(\\d{4})\\.TXT$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(strNombre.trimmed());
    if (!m.hasMatch()) return 0;
    const int lng = m.captured(1).toInt();
    return lng >= 1 && lng <= lngMAX_PUESTOS ? lng : 0;
}

bool booMismoFichero(int fd, const QByteArray& ruta) {
    struct stat stDescriptor {};
    struct stat stRuta {};
    return ::fstat(fd, &stDescriptor) == 0 && ::stat(ruta.constData(), &stRuta) == 0 &&
           stDescriptor.st_dev == stRuta.st_dev && stDescriptor.st_ino == stRuta.st_ino;
}

enum class EstadoPuesto { Tomado, Ocupado, Error };

// Opens the slot file (created when missing) and takes its write lock without waiting.
EstadoPuesto TomarPuesto(const QString& strRuta, int& fd) {
    fd = -1;
    const QByteArray ruta = QFile::encodeName(strRuta);
    for (int intIntento = 0; intIntento < 8; ++intIntento) {
        const int d = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (d < 0) return EstadoPuesto::Error;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = 0;
        fl.l_len = 0;
        int r = ::fcntl(d, F_OFD_SETLK, &fl);
        if (r == -1 && errno == EINVAL) r = ::flock(d, LOCK_EX | LOCK_NB);
        if (r == -1) {
            const int e = errno;
            ::close(d);
            return e == EAGAIN || e == EACCES || e == EWOULDBLOCK ? EstadoPuesto::Ocupado
                                                                  : EstadoPuesto::Error;
        }
        // Between the open and the lock the file may have been taken over and removed by another
        // workstation: the lock counts only while the path still names the file locked.
        if (booMismoFichero(d, ruta)) {
            fd = d;
            return EstadoPuesto::Tomado;
        }
        ::close(d);
    }
    return EstadoPuesto::Error;
}

// Removes a slot file whose lock fd holds, when the path still names that file.
void BorrarPuestoTomado(int fd, const QString& strRuta) {
    const QByteArray ruta = QFile::encodeName(strRuta);
    if (booMismoFichero(fd, ruta)) ::unlink(ruta.constData());
}

} // namespace

clsGestorRed::clsGestorRed() {
    const QString strCarpetaPrograma = Plataforma::strCarpetaPrograma();
    m_strCarpetaUsuarios = BFG_FIC::strComponerRuta(strCarpetaPrograma, QStringLiteral("_Usuarios"));
    // Only the program's own settings file decides: another INI file that happens to lie in the
    // program folder must not switch the locks off.
    const QString strFichero = BFG_FIC::strComponerRuta(strCarpetaPrograma, strFICHERO_CONFIGURACION);
    const QString strHabilitado =
        BFG_FINI::strLeerFicheroINI(strFichero, strSECCION_RED, QStringLiteral("Habilitado"), QString())
            .trimmed()
            .toUpper();
    if (strHabilitado == QLatin1StringView("SI") || strHabilitado == QLatin1StringView("NO")) {
        m_booGestion = strHabilitado == QLatin1StringView("SI");
        const QString strCarpeta = BFG_FINI::strLeerFicheroINI(strFichero, strSECCION_RED,
                                                               QStringLiteral("Carpeta Usuarios"), QString())
                                       .trimmed();
        if (!strCarpeta.isEmpty()) m_strCarpetaUsuarios = Plataforma::strRutaNativa(strCarpeta);
        m_strFicheroDecisor = Plataforma::strResolverMayusculas(strFichero);
    }
}

clsGestorRed::~clsGestorRed() {
    Desconectar();
    SoltarPuesto();
}

bool clsGestorRed::booConectado() const {
    return !m_booGestion || (m_dtb && m_dtb->booAbierta());
}

bool clsGestorRed::booActivo() const {
    return !m_booGestion || m_fdUsuario >= 0;
}

bool clsGestorRed::booInicializar(const QString& p_strCarpetaUsuarios) {
    const QString strCarpeta = p_strCarpetaUsuarios.trimmed();
    if (!strCarpeta.isEmpty()) m_strCarpetaUsuarios = Plataforma::strRutaNativa(strCarpeta);
    BFG_FIC::CrearCarpeta(m_strCarpetaUsuarios);

    if (!m_booGestion) {
        Plataforma::MsgBox(QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\n\n"
                                          "Comprobar configuración en: '") +
                               m_strFicheroDecisor + QStringLiteral("'."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           strTITULO);
        return booActivo();
    }

    // A second call gives up the slot taken by the first.
    Desconectar();
    SoltarPuesto();
    // Without the folder (a network drive that is not there) no slot can open.
    if (!BFG_FIC::booExisteDirectorio(m_strCarpetaUsuarios)) return false;
    for (int lng = 1; lng <= lngMAX_PUESTOS; ++lng) {
        const QString strNombre = strNombrePuesto(lng);
        const QString strRuta = BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombre);
        int fd = -1;
        if (TomarPuesto(strRuta, fd) == EstadoPuesto::Tomado) {
            m_fdUsuario = fd;
            m_strUsuario = strNombre;
            m_strRutaUsuario = strRuta;
            return booActivo();
        }
    }
    return false;
}

bool clsGestorRed::booConectarAccesoCompartido() {
    return booConectar(false);
}

bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true)) return true;
    booConectar(false);
    return false;
}

bool clsGestorRed::booConectar(bool booExclusivo) {
    if (!m_booGestion) return true;
    if (!booActivo()) {
        Plataforma::MsgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion);
        return false;
    }
    Desconectar();
    const QString strRuta = strBD_RED.trimmed();
    if (strRuta.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral(
            "Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
        return false;
    }
    ErrorBD error;
    m_dtb = m_motor.AbrirBaseDatos(Plataforma::strRutaNativa(strRuta), booExclusivo, false, error);
    if (!m_dtb) return false;
    if (booExclusivo) {
        // No other workstation is connected: every lock left is stale.
        m_dtb->booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS"), error);
    } else {
        // Rows left under this slot name by a program that ended without releasing them.
        BorrarBloqueosDe(m_strUsuario);
    }
    return true;
}

void clsGestorRed::Desconectar() {
    Desbloquear(QString(), QString());
    if (m_dtb) m_dtb->Cerrar();
    m_dtb.reset();
}

void clsGestorRed::BorrarBloqueosDe(const QString& strUsuario) {
    if (!m_dtb || strUsuario.isEmpty()) return;
    ErrorBD error;
    m_dtb->booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), {Variante(strUsuario)},
                       error);
}

bool clsGestorRed::booInsertarBloqueo(const QString& strObjeto, const QString& strValor, bool& booDuplicado) {
    booDuplicado = false;
    if (!m_dtb) return false;
    ErrorBD error;
    if (m_dtb->booEjecutar(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
                           {Variante(strObjeto), Variante(strValor), Variante(m_strUsuario)}, error))
        return true;
    booDuplicado = error.lngNumero == ErroresBD::lngCLAVE_DUPLICADA;
    return false;
}

QString clsGestorRed::strTitular(const QString& strObjeto, const QString& strValor) {
    if (!m_dtb) return {};
    ErrorBD error;
    const std::unique_ptr<ResultadoBD> rst =
        m_dtb->AbrirResultado(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"),
                              {Variante(strObjeto), Variante(strValor)}, error);
    if (!rst || rst->booEOF()) return {};
    return rst->strTexto(0);
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booGestion) return true;
    const QString strObjeto = p_strObjeto.trimmed().toUpper();
    QString strValor = p_strValor.trimmed().toUpper();
    if (strObjeto.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           QStringLiteral("Red"));
        return false;
    }
    if (strValor.isEmpty()) strValor = strVALOR_VACIO;
    if (!m_dtb || m_strUsuario.isEmpty()) return false;

    bool booDuplicado = false;
    if (booInsertarBloqueo(strObjeto, strValor, booDuplicado)) return true;

    const QString strHolder = strTitular(strObjeto, strValor);
    if (strHolder.trimmed().toUpper() == m_strUsuario.trimmed().toUpper()) return true;
    if (strHolder.isEmpty()) return false;

    strUsuarioenLinea.clear();
    if (!booLiberarTitularCaido(strHolder)) {
        strUsuarioenLinea = strHolder;
        return false;
    }
    return booInsertarBloqueo(strObjeto, strValor, booDuplicado);
}

bool clsGestorRed::booLiberarTitularCaido(const QString& strHolder) {
    const int lngNumero = lngNumeroPuesto(strHolder);
    if (lngNumero == 0) return false;
    const QString strRuta = BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombrePuesto(lngNumero));
    int fd = -1;
    if (TomarPuesto(strRuta, fd) != EstadoPuesto::Tomado) return false;
    // While its lock is held nobody can take that slot again, so the rows deleted now are only
    // those its ended program left.
    BorrarBloqueosDe(strHolder);
    BorrarPuestoTomado(fd, strRuta);
    ::close(fd);
    return true;
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booGestion || !m_dtb || m_strUsuario.isEmpty()) return;
    const QString strObjeto = p_strObjeto.trimmed().toUpper();
    const QString strValor = p_strValor.trimmed().toUpper();
    ErrorBD error;
    if (strObjeto.isEmpty() && strValor.isEmpty()) {
        BorrarBloqueosDe(m_strUsuario);
    } else if (!strObjeto.isEmpty() && !strValor.isEmpty()) {
        // Only this workstation's lock: another one's stays where it is.
        m_dtb->booEjecutar(
            QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ? AND USUARIO = ?"),
            {Variante(strObjeto), Variante(strValor), Variante(m_strUsuario)}, error);
    } else if (!strObjeto.isEmpty()) {
        m_dtb->booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?"),
                           {Variante(strObjeto), Variante(m_strUsuario)}, error);
    }
    // A value without an object names no lock.
}

void clsGestorRed::SoltarPuesto() {
    if (m_fdUsuario >= 0) {
        // Removed while still locked: once the lock is gone the file may already be another's.
        BorrarPuestoTomado(m_fdUsuario, m_strRutaUsuario);
        ::close(m_fdUsuario);
        m_fdUsuario = -1;
    }
    m_strUsuario.clear();
    m_strRutaUsuario.clear();
}

} // namespace PAZ83
