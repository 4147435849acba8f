#include "clsGestorRed.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "BloqueoPresencia.h"
#include "Carpetas.h"
#include "ComprobacionTrabajo.h"
#include "Dialogos.h"
#include "ResultadoBD.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace PAZ83 {

using namespace ZJ05_GESBAS;
using Plataforma::CerrojoFichero;
using Plataforma::OpcionesCerrojo;
using Plataforma::ResultadoCerrojo;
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

// The byte of a slot file that its program holds while it holds its byte in the lock database:
// "connected". The slot itself is every byte before it.
constexpr int64_t lngBYTE_CONECTADO = int64_t{1} << 56;

// The slot file: created empty when missing (for the user alone, or the group of a shared folder),
// locked for writing up to the connected byte (the whole file where only whole-file locks exist),
// without waiting.
OpcionesCerrojo OpcionesFichero(const QString& strCarpeta) {
    OpcionesCerrojo op;
    op.lngLongitud = lngBYTE_CONECTADO;
    op.booEscritura = true;
    op.booCrear = true;
    op.intModo = Plataforma::intModoDatosPersonales(strCarpeta);
    op.booFicheroEnteroSiFalta = true;
    return op;
}

// The connected byte of a slot file: taken by its program (write), tested by others (read). A
// tester holds it for a moment, so its program waits a little for it.
OpcionesCerrojo OpcionesConectado(bool booPropio) {
    OpcionesCerrojo op;
    op.lngDesde = lngBYTE_CONECTADO;
    op.lngLongitud = 1;
    op.booEscritura = booPropio;
    op.intEsperaMs = booPropio ? 2000 : 0;
    return op;
}

// The slot's byte in the lock database.
OpcionesCerrojo OpcionesByte(int lngNumero) {
    OpcionesCerrojo op;
    op.lngDesde = BloqueoPresencia::lngBYTE_PRESENCIA + lngNumero;
    op.lngLongitud = 1;
    op.booEscritura = true;
    return op;
}

// The byte of a slot in the folder of the lock database (read-locked: a folder opens only for
// reading), held by its program with the slot's byte in the lock database. Files in the folder
// can be removed or replaced; the folder itself cannot while it holds them, so a newcomer finds
// these bytes whatever became of the files.
constexpr int64_t lngBYTE_CARPETA = int64_t{1} << 56;

OpcionesCerrojo OpcionesCarpeta(int lngNumero) {
    OpcionesCerrojo op;
    op.lngDesde = lngBYTE_CARPETA + lngNumero;
    op.lngLongitud = 1;
    op.booEscritura = false;
    return op;
}

QString strCarpetaDe(const QString& strBD) {
    return QFileInfo(strBD).absolutePath();
}

// Removes a slot file whose lock is held, when the path still names the file locked.
void BorrarPuestoTomado(const CerrojoFichero& cerrojo) {
    if (cerrojo.booVigente()) ::unlink(QFile::encodeName(cerrojo.strRuta()).constData());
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
    return !m_booGestion || m_cerrojoFichero.booTomado();
}

bool clsGestorRed::booInicializar(const QString& p_strCarpetaUsuarios) {
    const QString strCarpeta = p_strCarpetaUsuarios.trimmed();
    if (!strCarpeta.isEmpty()) m_strCarpetaUsuarios = Plataforma::strRutaNativa(strCarpeta);
    // Every workstation of a shared folder's group creates its slot file in it.
    Plataforma::booCrearCarpetaDatosPersonales(m_strCarpetaUsuarios);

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
    for (int lng = 1; lng <= lngMAX_PUESTOS; ++lng)
        if (booTomarPuesto(lng)) return booActivo();
    return false;
}

bool clsGestorRed::booTomarPuesto(int lngNumero) {
    const QString strNombre = strNombrePuesto(lngNumero);
    if (m_cerrojoFichero.Tomar(BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombre),
                               OpcionesFichero(m_strCarpetaUsuarios)) != ResultadoCerrojo::Tomado)
        return false;
    m_lngPuesto = lngNumero;
    m_strUsuario = strNombre;
    m_booFilasPropias = false;
    return true;
}

bool clsGestorRed::booAsegurarPuesto() {
    const QString strBD = Plataforma::strRutaNativa(strBD_RED.trimmed());
    if (m_cerrojoBase.booTomado() && m_cerrojoBase.strRuta() == strBD) return true;
    m_cerrojoCarpeta.Soltar();
    m_cerrojoBase.Soltar();
    // The slot's byte in the lock database, then its byte in the folder, which nobody else may
    // hold: one that does is a program still running whose slot file (and perhaps lock database)
    // was removed or replaced. Where the folder takes no locks, the files alone keep the slots.
    auto tomarByte = [&](int lngNumero) {
        ResultadoCerrojo r = m_cerrojoBase.Tomar(strBD, OpcionesByte(lngNumero));
        if (r == ResultadoCerrojo::Error) m_error = ErroresBD::Error(ErroresBD::lngNO_SE_PUEDE_ABRIR, strBD);
        if (r != ResultadoCerrojo::Tomado) return r;
        if (m_cerrojoCarpeta.Tomar(strCarpetaDe(strBD), OpcionesCarpeta(lngNumero)) ==
                ResultadoCerrojo::Tomado &&
            booPuestoEnCarpeta(lngNumero)) {
            m_cerrojoCarpeta.Soltar();
            m_cerrojoBase.Soltar();
            return ResultadoCerrojo::Ocupado;
        }
        return r;
    };
    // Where the file system keeps no such locks, the slot files alone keep the slots.
    ResultadoCerrojo r = tomarByte(m_lngPuesto);
    if (r == ResultadoCerrojo::SinSoporte) return true;
    if (r == ResultadoCerrojo::Tomado) return booConectadosAqui(strBD);
    if (r == ResultadoCerrojo::Error) return false;
    // A program still running holds this slot: its file was removed and made again by this one.
    SoltarPuesto();
    for (int lng = 1; lng <= lngMAX_PUESTOS; ++lng) {
        if (!booTomarPuesto(lng)) continue;
        r = tomarByte(lng);
        if (r == ResultadoCerrojo::SinSoporte) return true;
        if (r == ResultadoCerrojo::Tomado) return booConectadosAqui(strBD);
        // Not this one's to remove: it stands for that running program's slot.
        m_cerrojoFichero.Soltar();
        m_strUsuario.clear();
        m_lngPuesto = 0;
        if (r == ResultadoCerrojo::Error) return false;
    }
    m_error = ErroresBD::Error(
        ErroresBD::lngRESERVADO,
        QStringLiteral("No queda ningún puesto de usuario libre en '%1'.").arg(m_strCarpetaUsuarios));
    return false;
}

bool clsGestorRed::booPuestoEnCarpeta(int lngNumero) const {
    return m_cerrojoCarpeta.lngOtroTitular(lngBYTE_CARPETA + lngNumero, 1, true) >= 0;
}

int clsGestorRed::lngSiguienteEnCarpeta(int lngDesde) const {
    if (lngDesde < 1 || lngDesde > lngMAX_PUESTOS) return 0;
    const int64_t lng =
        m_cerrojoCarpeta.lngOtroTitular(lngBYTE_CARPETA + lngDesde, lngMAX_PUESTOS - lngDesde + 1, true);
    return lng < 0 ? 0 : int(lng - lngBYTE_CARPETA);
}

bool clsGestorRed::booConectadosAqui(const QString& strBD) {
    // Marked connected only once its byte is held: a program that shows its mark holds its byte.
    const ResultadoCerrojo r = m_cerrojoConectado.Tomar(m_cerrojoFichero.strRuta(), OpcionesConectado(true));
    if (r == ResultadoCerrojo::Ocupado || r == ResultadoCerrojo::Error) {
        // Unmarked, the others could not tell this program is on this file: it does not connect.
        m_error = ErroresBD::Error(
            ErroresBD::lngRESERVADO,
            Plataforma::strEnIdioma(QString::fromUtf8("No se puede marcar como conectado el puesto '%1'."),
                                    QString::fromUtf8("Ezin da '%1' postua konektatuta bezala markatu."))
                .arg(m_cerrojoFichero.strRuta()));
        m_cerrojoCarpeta.Soltar();
        m_cerrojoBase.Soltar();
        return false;
    }
    auto rehusar = [&](const QString& strNombre) {
        m_error = ErroresBD::Error(
            ErroresBD::lngRESERVADO,
            Plataforma::strEnIdioma(
                QString::fromUtf8("La base de datos de bloqueos '%1' ha sido sustituida por otro archivo "
                                  "mientras el programa se ejecutaba en otros puestos (%2). Cierre el "
                                  "programa en todos los puestos y vuelva a abrirlo."),
                QString::fromUtf8("'%1' blokeoen datu-basea beste fitxategi batekin ordezkatu da programa "
                                  "beste postu batzuetan martxan zegoen bitartean (%2). Itxi programa "
                                  "postu guztietan, eta ireki berriro."))
                .arg(strBD, strNombre));
        m_cerrojoCarpeta.Soltar();
        m_cerrojoConectado.Soltar();
        m_cerrojoBase.Soltar();
        return false;
    };
    // Its slot's byte free in strBD: a running program holds it on another file.
    auto booLibreAqui = [&](int lngNumero) {
        OpcionesCerrojo op = OpcionesByte(lngNumero);
        op.booEscritura = false;
        CerrojoFichero byte;
        return byte.Tomar(strBD, op) == ResultadoCerrojo::Tomado;
    };
    const QStringList puestos =
        QDir(m_strCarpetaUsuarios).entryList({QStringLiteral("Usuario_????.TXT")}, QDir::Files);
    for (const QString& strNombre : puestos) {
        const int lngNumero = lngNumeroPuesto(strNombre);
        if (lngNumero == 0 || lngNumero == m_lngPuesto) continue;
        const QString strFichero = BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombre);
        auto booMarcado = [&] {
            CerrojoFichero marca;
            return marca.Tomar(strFichero, OpcionesConectado(false)) == ResultadoCerrojo::Ocupado;
        };
        if (!booMarcado() || !booLibreAqui(lngNumero)) continue;
        // Still marked, so its byte was held all along: on another file than this one.
        if (booMarcado()) return rehusar(strNombre);
    }
    // The same through the folder, which finds them also when their slot files are gone.
    for (int lng = lngSiguienteEnCarpeta(1); lng != 0; lng = lngSiguienteEnCarpeta(lng + 1)) {
        if (lng == m_lngPuesto || !booLibreAqui(lng)) continue;
        if (booPuestoEnCarpeta(lng)) return rehusar(strNombrePuesto(lng));
    }
    return true;
}

bool clsGestorRed::booSustituida(const QString& strBD) const {
    if (!QFileInfo::exists(strBD)) return false; // a missing file is said as such
    if (m_cerrojoBase.booTomado() && m_cerrojoBase.strRuta() == strBD && !m_cerrojoBase.booVigente())
        return true;
    return BloqueoPresencia::booSustituida(strBD);
}

bool clsGestorRed::booConectarAccesoCompartido() {
    return booConectar(false);
}

bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true)) {
        // What is done under exclusive access writes much, or copies or replaces the working
        // database: a check ahead of the first save would be in its way; its next write makes it.
        DetenerComprobacionFondo();
        return true;
    }
    const ErrorBD error = m_error;
    booConectar(false);
    m_error = error;
    return false;
}

bool clsGestorRed::booConectar(bool booExclusivo) {
    if (!m_booGestion) return true;
    m_error.Limpiar();
    if (!booActivo()) {
        Plataforma::MsgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion);
        return false;
    }
    const QString strRuta = strBD_RED.trimmed();
    // Connected to a file that another one has replaced: that connection stays, with the locks
    // of everyone else on it; another open would reach the new file, where none of them is.
    if (!strRuta.isEmpty() && booSustituida(Plataforma::strRutaNativa(strRuta))) {
        m_error = BloqueoPresencia::ErrorSustituida(Plataforma::strRutaNativa(strRuta));
        return false;
    }
    // The rows of this workstation stay: its slot, held all along, keeps them its own.
    CerrarBaseDatos();
    if (strRuta.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral(
            "Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
        return false;
    }
    ErrorBD error;
    m_dtb = m_motor.AbrirBaseDatos(Plataforma::strRutaNativa(strRuta), booExclusivo, false, error);
    if (!m_dtb) {
        m_error = error;
        return false;
    }
    if (!booComprobarBaseBloqueos() || !booAsegurarPuesto()) {
        CerrarBaseDatos();
        return false;
    }
    // Nobody else has this file open; one still running on another file holds its folder byte.
    if (booExclusivo && lngSiguienteEnCarpeta(1) != 0) {
        m_error = ErroresBD::Error(ErroresBD::lngFICHERO_EN_USO, Plataforma::strRutaNativa(strRuta));
        CerrarBaseDatos();
        return false;
    }
    if (!m_booFilasPropias) {
        // Rows left under this slot name by a program that ended without releasing them.
        BorrarBloqueosDe(m_strUsuario);
        m_booFilasPropias = true;
    }
    if (booExclusivo) {
        // No other workstation is connected: every other lock left is stale.
        m_dtb->booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO <> ?"),
                           {Variante(m_strUsuario)}, error);
    }
    return true;
}

bool clsGestorRed::booComprobarBaseBloqueos() {
    ErrorBD error;
    if (!m_dtb->booComprobarIntegridad(error)) {
        m_error = error;
        return false;
    }
    QStringList campos;
    bool booBien = m_dtb->booCamposDe(QStringLiteral("BLOQUEOS"), campos, error);
    for (const char* c : {"OBJETO", "VALOR", "USUARIO"})
        booBien = booBien && campos.contains(QString::fromLatin1(c), Qt::CaseInsensitive);
    if (booBien) return true;
    m_error = ErroresBD::Error(
        ErroresBD::lngRESERVADO,
        QStringLiteral(
            "La base de datos de bloqueos '%1' no tiene la tabla BLOQUEOS con las columnas OBJETO, "
            "VALOR y USUARIO: no es la base de datos de bloqueos del programa.")
            .arg(m_dtb->strRuta()));
    return false;
}

void clsGestorRed::CerrarBaseDatos() {
    if (m_dtb) m_dtb->Cerrar();
    m_dtb.reset();
}

void clsGestorRed::Desconectar() {
    Desbloquear(QString(), QString());
    CerrarBaseDatos();
}

void clsGestorRed::BorrarBloqueosDe(const QString& strUsuario) {
    if (!m_dtb || strUsuario.isEmpty()) return;
    ErrorBD error;
    m_dtb->booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), {Variante(strUsuario)},
                       error);
}

bool clsGestorRed::booInsertarBloqueo(const QString& strObjeto, const QString& strValor, bool& booDuplicado) {
    booDuplicado = false;
    ErrorBD error;
    if (m_dtb->booEjecutar(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
                           {Variante(strObjeto), Variante(strValor), Variante(m_strUsuario)}, error))
        return true;
    booDuplicado = error.lngNumero == ErroresBD::lngCLAVE_DUPLICADA;
    if (!booDuplicado) m_error = error;
    return false;
}

bool clsGestorRed::booTitular(const QString& strObjeto, const QString& strValor, QString& strTitular) {
    strTitular.clear();
    ErrorBD error;
    const std::unique_ptr<ResultadoBD> rst =
        m_dtb->AbrirResultado(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"),
                              {Variante(strObjeto), Variante(strValor)}, error);
    if (!rst) {
        m_error = error;
        return false;
    }
    if (!rst->booEOF()) strTitular = rst->strTexto(0);
    return true;
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booGestion) return true;
    m_error.Limpiar();
    const QString strObjeto = p_strObjeto.trimmed().toUpper();
    QString strValor = p_strValor.trimmed().toUpper();
    if (strObjeto.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           QStringLiteral("Red"));
        return false;
    }
    if (strValor.isEmpty()) strValor = strVALOR_VACIO;
    if (!m_dtb || !m_dtb->booAbierta() || m_strUsuario.isEmpty()) {
        m_error = ErroresBD::Error(ErroresBD::lngRESERVADO,
                                   QStringLiteral("No hay conexión con la base de datos de bloqueos '%1'.")
                                       .arg(strBD_RED.trimmed()));
        return false;
    }

    // The engine refuses to write into a file that another one has replaced; the cause is this.
    if (booSustituida(Plataforma::strRutaNativa(strBD_RED.trimmed()))) {
        m_error = BloqueoPresencia::ErrorSustituida(Plataforma::strRutaNativa(strBD_RED.trimmed()));
        return false;
    }
    bool booDuplicado = false;
    if (booInsertarBloqueo(strObjeto, strValor, booDuplicado)) return true;
    if (!booDuplicado) return false;

    QString strHolder;
    if (!booTitular(strObjeto, strValor, strHolder)) return false;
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
    if (lngNumero == 0 || lngNumero == m_lngPuesto) return false;
    // Its byte in the folder: held while its program runs, whatever became of its files.
    if (booPuestoEnCarpeta(lngNumero)) return false;
    // Its slot's byte in the lock database: held while its program runs, even if its file is gone.
    CerrojoFichero byte;
    const ResultadoCerrojo rByte =
        byte.Tomar(Plataforma::strRutaNativa(strBD_RED.trimmed()), OpcionesByte(lngNumero));
    if (rByte == ResultadoCerrojo::Ocupado || rByte == ResultadoCerrojo::Error) return false;
    // Its slot file: a program holding it now (starting, not yet connected) counts as running.
    CerrojoFichero fichero;
    const ResultadoCerrojo rFichero =
        fichero.Tomar(BFG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombrePuesto(lngNumero)),
                      OpcionesFichero(m_strCarpetaUsuarios));
    if (rFichero == ResultadoCerrojo::Ocupado) return false;
    if (rFichero != ResultadoCerrojo::Tomado && rByte != ResultadoCerrojo::Tomado) return false;
    // While its locks are held nobody can take that slot again, so the rows deleted now are only
    // those its ended program left.
    BorrarBloqueosDe(strHolder);
    BorrarPuestoTomado(fichero);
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
    // Removed while still locked: once the lock is gone the file may already be another's.
    if (m_cerrojoFichero.booTomado()) BorrarPuestoTomado(m_cerrojoFichero);
    // The marks before the byte they stand for.
    m_cerrojoCarpeta.Soltar();
    m_cerrojoConectado.Soltar();
    m_cerrojoFichero.Soltar();
    m_cerrojoBase.Soltar();
    m_strUsuario.clear();
    m_lngPuesto = 0;
    m_booFilasPropias = false;
}

} // namespace PAZ83
