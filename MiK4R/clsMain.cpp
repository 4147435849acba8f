/*
 * Drives one certificate print run from loading its settings to its closing records. The
 * constructor builds the services, booInicializarModulo loads them in a fixed order, and
 * booProcesarFicheroDatos then reads the data file line by line and hands each finished group of
 * records to booTratarDeclaracion. A group is closed by the next "R01" line or by the end of the
 * file. Failures travel two ways: as boolean results up to booRealizarDeclaraciones, and as
 * records for the errors file. Three flags set during start-up tell GrabarErrorArranque whether
 * that file may be written yet.
 */
#include "clsMain.h"

#include "ArranqueModulo.h"
#include "BFG_FIC.h"
#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "FuncionesBasicasMI.h"
#include "LineaDatos.h"
#include "PrincipalMI.h"
#include "Sistema.h"
#include "Texto.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsInterfazAlmac.h"
#include "clsMIK4R.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <exception>
#include <functional>
#include <vector>

namespace ZJMK4R05 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
namespace FB = ZJM05_GESMI::FuncionesBasicas;

namespace {

// Not limited to start-up: a data file that can't be opened, or a reading that broke off, is
// recorded under this code too.
const QString strCODIGO_ERROR_ARRANQUE = QStringLiteral("990");
const QString strCODIGO_CANCELADO = QStringLiteral("995");
// Fills the reference of records that belong to the run as a whole and not to one certificate.
const QString strREFERENCIA_EJECUCION = QStringLiteral("----------");
const QString strMEN = QStringLiteral("MEN");
const QString strGRV = QStringLiteral("GRV");

void Caja(const QString& p_strTexto, const QString& p_strTitulo,
          Plataforma::IconoDialogo p_icono = Plataforma::IconoDialogo::Informacion) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, p_icono, p_strTitulo);
}

// Case and outer blanks don't matter, so " e " counts as Basque; other values get the Spanish
// texts built into this code.
bool booBasque(const QString& p_strIdioma) {
    return T::UCase(T::Trim(p_strIdioma)) == u"E";
}

// An entry that holds no record is passed over. The comparison is exact, so a TIPO with padding
// would not count as serious.
bool booHayGrave(const Coleccion& p_colErrores) {
    for (const Variante& v : p_colErrores) {
        const auto reg = v.colValor();
        if (reg && reg->Item(QStringLiteral("TIPO")).strCStr() == strGRV) return true;
    }
    return false;
}

// Looks at the code alone, whatever the type of the record.
bool booHayCodigo(const Coleccion& p_colErrores, const QString& p_strCodigo) {
    for (const Variante& v : p_colErrores) {
        const auto reg = v.colValor();
        if (reg && reg->Item(QStringLiteral("CODIGO")).strCStr() == p_strCodigo) return true;
    }
    return false;
}

} // namespace

// Only builds the services and works out paths; the definition files are loaded later by
// booInicializarModulo, so the object can't treat data before that.
clsMain::clsMain(const QString& p_strCarpetaModulo, const QString& p_strLineaComandos)
    : m_strCarpetaModulo(Plataforma::strRutaNativa(p_strCarpetaModulo)),
      m_strLineaComandos(p_strLineaComandos) {
    m_strCarpetaPRN = Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_PRN"));
    m_GestorParametros = std::make_unique<ZJM05_GESMI::clsGestorParametros>();
    m_ProcesadorFicheros = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    m_ProcesadorImpresion = std::make_unique<ZJM05_GESIMP::ClsProcesadorImpresion>();
    // A test build prints every certificate over the draft background.
    if (Plataforma::booVersionPruebas())
        m_ProcesadorImpresion->strBorradorWMF(Plataforma::strResolverMayusculas(
            BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_WMF/QXK4RBOR.BMP")));
    m_InterfazAlmac = std::make_unique<ZJM05_GESMI::clsInterfazAlmac>();
    m_GestorObjetos = std::make_unique<ZJ05_GESOBJ::clsgestorObjetos>();
    m_GestorErrores = std::make_unique<ZJM05_GESMI::ClsGestorErrores>();
    // A second instance of the same class, because each holds its own set of formats: this one
    // gets F_PDF_K4R.TXT, the other F_ENT_K4R.TXT.
    m_ProcesadorPDF = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    m_GestorMensajes = std::make_unique<ZJM05_GESMI::clsGestorMensajes>();
}

// Defined here because destroying the unique_ptr members needs the complete service types, whose
// headers this source includes.
clsMain::~clsMain() = default;

// Unlike strEnDefiniciones, the name is used exactly as given; it serves the copies the run writes
// and the icon.
QString clsMain::strEnModulo(const QString& p_strFichero) const {
    return BFG_FIC::strComponerRuta(m_strCarpetaModulo, p_strFichero);
}

QString clsMain::strEnDefiniciones(const QString& p_strFichero) const {
    return Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaPRN, p_strFichero));
}

// Asks the parameter manager on each call, so the answer means something only after the parameter
// file step of booInicializarModulo.
QString clsMain::strParametro(const QString& p_strNombre) const {
    return m_GestorParametros->strParametro(p_strNombre);
}

// Needs both the parameters, for the language, and the message table; code that may run earlier
// checks m_booMensajesCargados first.
QString clsMain::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    return T::Trim(
        m_GestorMensajes->strMensaje(p_strCodigo, p_strTipo, strParametro(QStringLiteral("IDIOMA"))));
}

QString clsMain::strTituloAplicacion() {
    return ZJM05_GESMI::Arranque::strTituloAplicacion(QStringLiteral("K4R"));
}

// The order matters: the copies are taken only after the data file has been found, and the errors
// file is copied last so that the copy holds what the processing wrote.
bool clsMain::booRealizarDeclaraciones(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso) {
    try {
        // A cancelled dialog is not a failed step: that step returns true and clears
        // m_booContinuar, which is why the cancel is tested separately and brings up no box.
        if (!booInicializarModulo()) {
            Caja(QStringLiteral("Error en la inicialización de objetos"),
                 QStringLiteral("Inicializar Objetos"), Plataforma::IconoDialogo::Exclamacion);
            return false;
        }
        // The parameters dialog was cancelled: nothing more is read or written.
        if (!m_booContinuar) return false;
        // The check has already shown its box and left its record, so nothing is added here.
        if (!booComprobarFicheroDatos()) return false;
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Inicializando Aplicación"));
        GrabarErrorArranque(QString::fromUtf8(e.what()));
        return false;
    }
    // Copies kept for whoever looks into the run afterwards; a failed copy does not stop it.
    ZJM05_GESMI::Principal::booRealizarCopia(m_GestorParametros->strFicheroParametros,
                                             strEnModulo("QVSPAR.TXT"));
    ZJM05_GESMI::Principal::booRealizarCopia(Plataforma::strRutaNativa(strParametro("F_DATOS")),
                                             strEnModulo("QVSDAT.TXT"));
    bool booBien = false;
    try {
        booBien = booProcesarFicheroDatos(p_GestorProgreso);
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Leer Fichero de Datos"));
    }
    // Reached even when the processing threw, so that the copy shows how far the run got.
    ZJM05_GESMI::Principal::booRealizarCopia(Plataforma::strRutaNativa(strParametro("F_ERRORES")),
                                             strEnModulo("QVSERR.TXT"));
    return booBien;
}

// Called by its start-up step and, if that has not succeeded yet, by GrabarErrorArranque, so it
// must cope with running before the other services are loaded. If F_ERRORES and F_DATOS name the
// same file, it sets m_booErroresIntocable and returns false before anything is emptied.
bool clsMain::booEmpezarFicheroErrores() {
    const QString strErrores = Plataforma::strRutaNativa(strParametro("F_ERRORES"));
    // Emptying the errors file must not lose the run's own input.
    for (const QString& strEntrada :
         {Plataforma::strRutaNativa(strParametro("F_DATOS")), m_GestorParametros->strFicheroParametros}) {
        if (!ZJM05_GESMI::Arranque::booMismoFichero(strErrores, strEntrada)) continue;
        // The flag outlasts this call: GrabarErrorArranque returns at once when it is set, so the
        // failure of this very step is not written over the input.
        m_booErroresIntocable = true;
        Caja((booBasque(strParametro("IDIOMA"))
                  ? QStringLiteral(
                        "Akatsen fitxategia ezin da datu-fitxategia edo parametroen fitxategia izan: ")
                  : QStringLiteral("El fichero de errores no puede ser el de datos ni el de parámetros: ")) +
                 strErrores,
             QStringLiteral("Fichero INI"), Plataforma::IconoDialogo::Exclamacion);
        return false;
    }
    // Keeping the result stops GrabarErrorArranque from starting the file again, which would drop
    // the records already in it.
    m_booErroresInicializados = ZJM05_GESMI::Arranque::booEmpezarFicheroErrores(
        *m_GestorErrores, strErrores, m_strFicheroLog, strCODIGO_ERROR_ARRANQUE);
    return m_booErroresInicializados;
}

// Builds the start-up as a list of text, action and a flag that is true for the steps depending on
// an accepted parameter file. Later steps use what earlier ones loaded, so the order is part of
// the logic. The actions capture the local paths by reference and must therefore run before this
// method returns.
bool clsMain::booInicializarModulo() {
    QString strParEntrada, strFEnt, strFPdf;
    using Paso = ZJM05_GESMI::Arranque::PasoArranque;
    const std::vector<Paso> pasos = {
        {QStringLiteral("Inicializando variables ..."),
         [&] {
             // The local paths stay empty until this step has run; a step that uses them can't be
             // moved ahead of it.
             strParEntrada = strEnDefiniciones("PAR_ENTRADA_K4R.TXT");
             strFEnt = strEnDefiniciones("F_ENT_K4R.TXT");
             m_strFicheroLog = strEnDefiniciones("F_LOG_K4R.TXT");
             strFPdf = strEnDefiniciones("F_PDF_K4R.TXT");
             return true;
         },
         false},
        {QStringLiteral("Cargando fichero de configuración ..."),
         [&] { return m_GestorParametros->booCargar_FicConfiguracion(strParEntrada); }, false},
        {QStringLiteral("Cargando fichero de parámetros ..."),
         [&] {
             bool booAceptado = true;
             const bool booValDef = false;
             // booAceptado comes back false when the dialog was cancelled. On a failed load
             // m_booParametrosCargados stays false, so no record is attempted: the name of the
             // errors file is not known.
             if (!m_GestorParametros->booCargar_FicParametros(m_strLineaComandos, booAceptado, booValDef))
                 return false;
             m_booContinuar = booAceptado;
             m_booParametrosCargados = booAceptado;
             // Dialogs shown from here on use the language of the run.
             if (booAceptado) Plataforma::EstablecerIdiomaDialogos(strParametro("IDIOMA"));
             return true;
         },
         false},
        {QStringLiteral("Validando Fichero de parámetros ..."),
         [&] {
             QString strError;
             // The reason for the refusal goes into the box only; the record carries the text the
             // step runner hands to GrabarErrorArranque.
             if (m_GestorParametros->booValidarParametros(strError)) return true;
             Caja(strError, QStringLiteral("Fichero INI"), Plataforma::IconoDialogo::Exclamacion);
             return false;
         },
         true},
        {QStringLiteral("Configurando el interfaz de almacenamiento ..."),
         [&] {
             // Only the file names are set here; the next step passes this interface to the object
             // manager to load from.
             m_InterfazAlmac->strFicheroObjetos(strEnDefiniciones("OBJ_OBJ_K4R.TXT"));
             m_InterfazAlmac->strFicheroPropiedades(strEnDefiniciones("OBJ_PRO_K4R.TXT"));
             return true;
         },
         true},
        {QStringLiteral("Cargando el gestor de Objetos ..."),
         [&] { return m_GestorObjetos->booCargarGestorObjetos(*m_InterfazAlmac); }, true},
        {QStringLiteral("Cargando el gestor de Ficheros ..."),
         [&] { return m_ProcesadorFicheros->booFormatos_Cargar(strFEnt); }, true},
        {QStringLiteral("Cargando el procesador del PDF ..."),
         [&] { return m_ProcesadorPDF->booFormatos_Cargar(strFPdf); }, true},
        {QStringLiteral("Cargando el gestor de Errores ..."), [&] { return booEmpezarFicheroErrores(); },
         true},
        {QStringLiteral("Cargando definición de impresos ..."),
         [&] {
             // Missing print definitions stop the run, whereas the result of the printer
             // initialisation below is ignored. The printer name and the image folder are set
             // before that initialisation.
             if (!m_ProcesadorImpresion->booCargar(strEnDefiniciones("DEF_IMP_K4R.TXT"))) return false;
             m_ProcesadorImpresion->strImpresora(strParametro("IMPRESORA"));
             m_ProcesadorImpresion->strRutaArchivo(
                 Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_WMF")));
             // Without a printer the run still reads and checks the data.
             m_ProcesadorImpresion->booInicializarImpresora();
             return true;
         },
         true},
        {QStringLiteral("Cargando gestor de mensajes ..."),
         [&] {
             m_GestorMensajes->strFicheroMensajes(strEnDefiniciones("MENSAJES_K4R.TXT"));
             // Until this is true GrabarErrorArranque uses its built-in texts. The errors file was
             // started two steps earlier, so a failure to load the messages can still be recorded.
             m_booMensajesCargados = m_GestorMensajes->booCargarTabla();
             return m_booMensajesCargados;
         },
         true},
    };
    // The steps after the parameter file run only when its dialog was not cancelled.
    return ZJM05_GESMI::Arranque::booEjecutarPasos(
        pasos, m_strPasoActual, [this](const QString& p_strPaso) { GrabarErrorArranque(p_strPaso); },
        [this] { return !m_booContinuar; });
}

// Called by the step runner, by the data file check and from a catch handler, possibly before the
// errors file or the messages are ready. It therefore starts the file if that is still to be done,
// and falls back on a fixed text when the table has none.
void clsMain::GrabarErrorArranque(const QString& p_strDetalle) {
    // Without accepted parameters there is no file name to write to, and an errors file that is
    // also an input must stay as it is.
    if (!m_booParametrosCargados || m_booErroresIntocable) return;
    if (T::Trim(strParametro("F_ERRORES")).isEmpty()) return;
    // Nothing may escape from here: an exception thrown while the caller is already handling one
    // would leave booRealizarDeclaraciones instead of letting it return false.
    try {
        // Not the records of a previous run: they would pass for this one's. A broken format
        // leaves the file empty; the exit status still tells.
        if (!m_booErroresInicializados && !booEmpezarFicheroErrores()) return;
        QString strTexto = m_booMensajesCargados ? strMensaje(strCODIGO_ERROR_ARRANQUE, strGRV) : QString();
        if (strTexto.isEmpty())
            strTexto = booBasque(strParametro("IDIOMA"))
                           ? QStringLiteral("Ziurtagiriak inprimatzeko modulua ezin izan da abiarazi:")
                           : QStringLiteral("El módulo de impresión de certificados no ha podido iniciarse:");
        // The detail follows the general text after a blank, so with no table and IDIOMA "C" the
        // record reads "... no ha podido iniciarse: " and then the detail.
        m_GestorErrores->booGrabarErrorEjGrave(strTexto + u' ' + p_strDetalle, strREFERENCIA_EJECUCION);
    } catch (const std::exception&) {
    }
}

// Runs after the start-up because it takes its wording from the message table. Both failing paths
// show a box and leave a record, so the caller just returns.
bool clsMain::booComprobarFicheroDatos() {
    try {
        QString strDetalle;
        if (ZJM05_GESMI::Arranque::booFicheroDatosExiste(strParametro("F_DATOS"), strDetalle)) return true;
        const QString strTexto = strMensaje(QStringLiteral("175"), strMEN) + strDetalle;
        Caja(strTexto, strTituloAplicacion());
        GrabarErrorArranque(strTexto);
        return false;
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Realizar Copia"));
        GrabarErrorArranque(QString::fromUtf8(e.what()));
        return false;
    }
}

// Collects lines until an "R01" arrives and only then treats the group before it. For R01, R04,
// R01, R04 the first R01 closes an empty group, the second closes two lines, and the last two are
// treated after the loop. A failed certificate does not stop the reading; a read or conversion
// error does.
bool clsMain::booProcesarFicheroDatos(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso) {
    Coleccion colErrores;
    Coleccion colRegistros;
    bool booError = false;
    bool booCertificadosBien = true;
    const QString strDatos = Plataforma::strRutaNativa(strParametro("F_DATOS"));
    const bool booOEM = T::UCase(strParametro("TIPO_CARACTERES")) == u"ASCII";
    // Each certificate's records go aside once it is treated (see ClsGestorErrores::booApartarLista):
    // of them only what the end of the run asks is kept.
    bool booGraveApartado = false, booCanceloApartado = false;
    // Both questions must be asked before the list is set aside, since the closing checks look
    // only at what is still in colErrores and at these two flags.
    const auto Apartar = [&] {
        booGraveApartado = booGraveApartado || booHayGrave(colErrores);
        booCanceloApartado = booCanceloApartado || booHayCodigo(colErrores, QStringLiteral("111"));
        m_GestorErrores->booApartarLista(colErrores);
    };

    p_GestorProgreso.strIdioma(strParametro("IDIOMA"));
    p_GestorProgreso.strTituloProceso(QStringLiteral("QVS"));
    p_GestorProgreso.strIconoAplicacion(strEnModulo("qvsK4R.ico"));
    p_GestorProgreso.strMensajeCancelacion(strMensaje(QStringLiteral("112"), strMEN));
    p_GestorProgreso.curProgreso(Moneda::Cero());
    p_GestorProgreso.Mostrar();

    QFile fichero(strDatos);
    // The result is held back so that the opening record, with time and file name, comes first in
    // the list even when the file could not be opened.
    const bool booAbierto = fichero.open(QIODevice::ReadOnly);
    m_GestorErrores->booActualizarColeccionErrores(
        int32_t{0}, QStringLiteral("094"), strMEN,
        strMensaje(QStringLiteral("094"), strMEN) + u' ' +
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + u' ' + strDatos,
        strREFERENCIA_EJECUCION, colErrores);
    if (!booAbierto) {
        // In the run's language, as the data-file check words it; the system's reason after it.
        const QString strTexto = strMensaje(QStringLiteral("175"), strMEN) + QStringLiteral(" (") + strDatos +
                                 QStringLiteral("): ") + fichero.errorString();
        Caja(strTexto, QStringLiteral("Leer Fichero de Datos"));
        m_GestorErrores->booActualizarColeccionErrores(int32_t{0}, strCODIGO_ERROR_ARRANQUE, strGRV, strTexto,
                                                       strREFERENCIA_EJECUCION, colErrores);
        // Skips both the loop and the last group. The serious record just added also keeps the
        // closing check from adding a second one.
        booError = true;
    }
    try {
        QByteArray bytLinea;
        // The cancel is asked for before each line, so a group still being collected at that
        // moment is not printed.
        while (!booError && !p_GestorProgreso.booCancelado() && !fichero.atEnd()) {
            // A false result counts as a failure only when the device reports an error; otherwise
            // the line goes on as read.
            if (!ZJM05_GESMI::LineaDatos::booLeerLinea(fichero, bytLinea) && fichero.error() != QFileDevice::NoError) {
                Caja(fichero.errorString(), QStringLiteral("Leer Fichero de Datos"));
                booError = true;
                break;
            }
            // The line feed must go first, or the carriage return before it would not be at the
            // end: "ABC\r\n" becomes "ABC\r" and then "ABC". A last line without an ending is kept
            // whole.
            if (bytLinea.endsWith('\n')) bytLinea.chop(1);
            if (bytLinea.endsWith('\r')) bytLinea.chop(1);
            QString strLinea = Plataforma::strDesdeAnsi(bytLinea);
            // The OEM mapping works on text already decoded as ANSI, so it has to follow that
            // decoding and come before the HOST conversion.
            if (booOEM) strLinea = FB::strOEM_ANSI(strLinea);
            // Has to look at the line before the HOST conversion, which blanks the control
            // characters it reports.
            const QStringList lstControl =
                ZJM05_GESMI::LineaDatos::lstFaltasControl(strLinea, booBasque(strParametro("IDIOMA")));
            // The line is not stored and the loop ends at its next test. If it is an "R01",
            // though, the complete group before it is still treated; a group broken in the middle
            // is dropped.
            if (!FB::booConvertirHOSTCompleto(strLinea)) booError = true;
            // Blank only when blank as read: NULs and other controls the conversion blanked are a fault.
            if (!T::Trim(strLinea).isEmpty() || !lstControl.isEmpty()) {
                const QString strTipo = m_ProcesadorFicheros->strFTO_ExtraerCampo(
                    strLinea, QStringLiteral("TIPO_REG"), QString(), 0);
                // Lines ahead of the first "R01" form a group of their own and are treated like
                // the others.
                if (strTipo == u"R01") {
                    if (!booTratarDeclaracion(colRegistros, colErrores, p_GestorProgreso))
                        booCertificadosBien = false;
                    Apartar();
                    colRegistros.Vaciar();
                    // booTratarDeclaracion normally takes both maps away; clearing them here
                    // covers an exception raised before it did.
                    m_hashTipos.clear();
                    m_hashFaltas.clear();
                }
                if (!booError) {
                    colRegistros.booAgregar(Variante(strLinea));
                    // Keyed by the text itself: identical lines share one entry, which holds the
                    // same type for each of them.
                    m_hashTipos.insert(strLinea, strTipo);
                    // Counted after the line was added, so positions start at 1 and blank lines
                    // take none: a fault in the third stored line is kept under 3. The position is
                    // the key because two lines may be equal after conversion and differ in their
                    // faults.
                    if (!lstControl.isEmpty()) m_hashFaltas.insert(colRegistros.Count(), lstControl);
                }
            }
        }
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Leer Fichero de Datos"));
        booError = true;
    }
    fichero.close();
    const bool booCancelado = p_GestorProgreso.booCancelado();
    // No further "R01" comes to close the last group. Its records stay in colErrores, so the
    // checks below ask both the flags and the list.
    if (!booCancelado && !booError) {
        if (!booTratarDeclaracion(colRegistros, colErrores, p_GestorProgreso)) booCertificadosBien = false;
    }
    colRegistros.Vaciar();
    // Makes sure that a broken reading leaves a serious record, without adding one when some
    // certificate already has.
    if (booError && !booGraveApartado && !booHayGrave(colErrores))
        m_GestorErrores->booActualizarColeccionErrores(int32_t{0}, strCODIGO_ERROR_ARRANQUE, strGRV,
                                                       strMensaje(strCODIGO_ERROR_ARRANQUE, strGRV) +
                                                           QStringLiteral(" Leer Fichero de Datos"),
                                                       strREFERENCIA_EJECUCION, colErrores);
    // A cancel taken between two certificates stopped the run all the same: the file says so.
    if (p_GestorProgreso.booCancelado() && !booCanceloApartado && !booHayCodigo(colErrores, QStringLiteral("111")))
        m_GestorErrores->booActualizarColeccionErrores(int32_t{0}, strCODIGO_CANCELADO, strGRV,
                                                       strMensaje(strCODIGO_CANCELADO, strGRV),
                                                       strREFERENCIA_EJECUCION, colErrores);
    if (!p_GestorProgreso.booCancelado())
        p_GestorProgreso.strProcesoEnCurso(strMensaje(QStringLiteral("114"), strMEN));
    // Written after a cancel or an error as well, since the errors file is where the outcome is
    // told.
    const bool booGrabado = m_GestorErrores->booGrabarListaErrores(colErrores);
    Moneda curProgreso;
    // The bar moves on only if the sum could be made; otherwise it stays where it was.
    if (!p_GestorProgreso.booCancelado() &&
        p_GestorProgreso.curProgreso().booSumar(Moneda::DesdeEntero(50), curProgreso))
        p_GestorProgreso.curProgreso(curProgreso);
    // The cancel is asked again because it may have come during the last certificate or while the
    // list was being written.
    return booGrabado && !booError && booCertificadosBien && !p_GestorProgreso.booCancelado() &&
           !booGraveApartado && !booHayGrave(colErrores);
}

// Uses a new clsMIK4R for each group, so nothing carries over between certificates except the
// counter and the notice about copies. The pointers it receives are borrowed; this class keeps the
// services. An empty group, or one reached after a cancel, returns true without being counted.
bool clsMain::booTratarDeclaracion(Coleccion& p_colRegistros, Coleccion& p_colErrores,
                                   ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso) {
    bool booBien = true;
    clsMIK4R cert;
    try {
        cert.clsGestorObjetos = m_GestorObjetos.get();
        cert.clsProcesadorFicheros = m_ProcesadorFicheros.get();
        cert.ClsProcesadorImpresion = m_ProcesadorImpresion.get();
        cert.clsProcesadorPDF = m_ProcesadorPDF.get();
        cert.strCarpetaModulo = m_strCarpetaModulo;
        cert.clsGestorParametros = m_GestorParametros.get();
        cert.clsGestorErrores = m_GestorErrores.get();
        cert.clsGestorMensajes = m_GestorMensajes.get();
        cert.clsGestorProgreso = &p_GestorProgreso;
        // Passed by address because cert ends with this call, while the next one must see that the
        // notice was given.
        cert.pbooCopiasAvisadas = &m_booCopiasAvisadas;
        cert.TiposConocidos(std::move(m_hashTipos));
        // A moved-from map is valid but its content is unspecified; clearing it gives the next
        // group an empty one for certain.
        m_hashTipos.clear();
        cert.FaltasLeidas(std::move(m_hashFaltas));
        m_hashFaltas.clear();
        if (p_colRegistros.Count() >= 1 && !p_GestorProgreso.booCancelado()) {
            ++m_lngContadorDeclaraciones;
            // A stand-by reference for a certificate without its own: the twelfth gives
            // "REF0000012". A REFERENCIA in the "R04" line that is not blank replaces it below.
            QString strReferencia =
                QStringLiteral("REF%1").arg(m_lngContadorDeclaraciones, 7, 10, QLatin1Char('0'));
            p_GestorProgreso.strProcesoGeneral(strMensaje(QStringLiteral("155"), strMEN) + u' ' +
                                               QString::number(m_lngContadorDeclaraciones));
            cert.intNumeroDeclaracionProceso(m_lngContadorDeclaraciones);
            const QString strR04 = cert.strReferenciaDeclaracion(p_colRegistros, QStringLiteral("R04"),
                                                                 QStringLiteral("REFERENCIA"));
            if (!T::Trim(strR04).isEmpty()) strReferencia = strR04;
            if (!cert.booProcesarDeclaracion(p_colRegistros, p_colErrores, strReferencia)) booBien = false;
        }
    } catch (const std::exception& e) {
        // Ends this certificate only; the reading goes on with the next group.
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Tratar Declaración"));
        booBien = false;
    }
    // Lets waiting window events, such as a click on cancel, be handled before the caller asks
    // booCancelado again.
    QCoreApplication::processEvents();
    return booBien;
}

} // namespace ZJMK4R05
