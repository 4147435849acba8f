/*
 * Builds the run's services, starts them in a fixed order of steps and hands over to the reading
 * of the data file. The run initialises, checks that the data file exists, copies the parameter
 * and data files, processes the data and copies the errors file last. Later steps rely on what
 * earlier ones loaded, above all the parameters. Two flags, m_booParametrosCargados and
 * m_booErroresInicializados, record how far the start-up got and so decide whether, and how, a
 * failure can still be written to the errors file.
 */
#include "clsMain.h"

#include "ArranqueModulo.h"
#include "BFG_FIC.h"
#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Principal.h"
#include "Sistema.h"
#include "Texto.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsGestor_XML.h"
#include "clsInterfazAlmac.h"
#include "clsLstDescrip.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsReferencia.h"
#include "clsgestorObjetos.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <functional>
#include <vector>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;

namespace {

// Used on both routes that start the errors file, the normal start-up step and
// GrabarErrorArranque, so the two must keep agreeing.
const QString strCODIGO_ERROR_ARRANQUE = QStringLiteral("990");

void Caja(const QString& p_strTexto, const QString& p_strTitulo,
          Plataforma::IconoDialogo p_icono = Plataforma::IconoDialogo::Informacion) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, p_icono, p_strTitulo);
}

// Blanks around the value and its letter case do not matter: " e " counts as Basque.
bool booBasque(const QString& p_strIdioma) {
    return T::UCase(T::Trim(p_strIdioma)) == u"E";
}

} // namespace

// The services are only created here. Their definition files are handed over in
// booInicializarModulo, where a step that fails can be reported.
clsMain::clsMain(const QString& p_strCarpetaModulo, const QString& p_strLineaComandos)
    : m_strCarpetaModulo(Plataforma::strRutaNativa(p_strCarpetaModulo)), m_strLineaComandos(p_strLineaComandos) {
    m_strCarpetaPRN = Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_PRN"));
    m_GestorParametros = std::make_unique<ZJM05_GESMI::clsGestorParametros>();
    m_ProcesadorFicheros = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    m_ProcesadorImpresion = std::make_unique<ZJM05_GESIMP::ClsProcesadorImpresion>();
    // A test build prints every form over the draft background.
    if (Plataforma::booVersionPruebas())
        m_ProcesadorImpresion->strBorradorWMF(
            Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_WMF/QXZ83BOR.BMP")));
    m_InterfazAlmac = std::make_unique<ZJM05_GESMI::clsInterfazAlmac>();
    m_GestorObjetos = std::make_unique<ZJ05_GESOBJ::clsgestorObjetos>();
    m_GestorErrores = std::make_unique<ZJM05_GESMI::ClsGestorErrores>();
    // A second object of the class of m_ProcesadorFicheros, kept apart because each one loads its
    // own formats: F_ENT.TXT for the data file, F_PDF.TXT for this one.
    m_ProcesadorPDF = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
    m_GestorXML = std::make_unique<ZJM05_GESXML::clsGestor_XML>();
    m_GestorMensajes = std::make_unique<ZJM05_GESMI::clsGestorMensajes>();
    m_Provincias = std::make_unique<clsLstDescrip>();
    m_Referencia = std::make_unique<clsReferencia>();
}

// Defaulted here because the header only forward-declares clsLstDescrip and clsReferencia, and
// unique_ptr needs their complete types to delete them.
clsMain::~clsMain() = default;

// Joins the name as given, with no resolving of letter case as in strEnDefiniciones; the copies
// that the run writes into the module folder get their paths here.
QString clsMain::strEnModulo(const QString& p_strFichero) const {
    return BFG_FIC::strComponerRuta(m_strCarpetaModulo, p_strFichero);
}

QString clsMain::strEnDefiniciones(const QString& p_strFichero) const {
    return Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaPRN, p_strFichero));
}

QString clsMain::strParametro(const QString& p_strNombre) const {
    return m_GestorParametros->strParametro(p_strNombre);
}

QString clsMain::strTexto(const QString& p_strCastellano, const QString& p_strEuskera) const {
    // The flag is tested first, so the language is not asked for before the parameters are loaded;
    // until then the texts come out in Spanish.
    return m_booParametrosCargados && booBasque(strParametro("IDIOMA")) ? p_strEuskera : p_strCastellano;
}

QString clsMain::strCarpetaPDFDefecto() const {
    // cleanPath drops a trailing separator, without which absolutePath would give the module
    // folder itself. For "/app/MiZ83/" the cleaned path is "/app/MiZ83", its parent "/app", and
    // the result is "PDF" under "/app".
    const QString strPrograma = QFileInfo(QDir::cleanPath(m_strCarpetaModulo)).absolutePath();
    return BFG_FIC::strComponerRuta(strPrograma, "PDF");
}

QString clsMain::strTituloAplicacion() {
    return ZJM05_GESMI::Arranque::strTituloAplicacion(QStringLiteral("Z83"));
}

bool clsMain::booVaciarFichero(const QString& p_strFichero) {
    // The exact file, whatever else a search for its name would find; emptied, not replaced.
    return ZJM05_GESMI::Arranque::booVaciarFichero(p_strFichero);
}

bool clsMain::booRealizarDeclaraciones(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso) {
    try {
        // Both must succeed before a copy is made or a line of data is read. An exception from
        // either becomes a plain false.
        if (!booInicializarModulo()) return false;
        if (!booComprobarFicheroDatos()) return false;
    } catch (...) {
        return false;
    }
    bool booBien = true;
    // Runs a step whatever happened to the ones before it. booBien only goes from true to false,
    // so a later success cannot hide an earlier failure.
    const auto Paso = [&booBien](const std::function<bool()>& p_fn) {
        try {
            if (!p_fn()) booBien = false;
        } catch (...) {
            booBien = false;
        }
    };
    // Copies kept for whoever looks into the run afterwards; a failed copy does not stop it.
    Paso([this] {
        // The result of the copy is dropped; only an exception in here would change the outcome of
        // the run.
        Principal::booRealizarCopia(m_GestorParametros->strFicheroParametros, strEnModulo("QVSPAR.TXT"));
        return true;
    });
    Paso([this] {
        Principal::booRealizarCopia(Plataforma::strRutaNativa(strParametro("F_DATOS")), strEnModulo("QVSDAT.TXT"));
        return true;
    });
    Paso([&] { return booProcesarFicheroDatos(p_GestorProgreso); });
    Paso([this] {
        // Has to come after booProcesarFicheroDatos, which writes the run's entries into this
        // file.
        Principal::booRealizarCopia(Plataforma::strRutaNativa(strParametro("F_ERRORES")), strEnModulo("QVSERR.TXT"));
        return true;
    });
    return booBien;
}

bool clsMain::booInicializarModulo() {
    // Filled by the first step and read by later ones through their reference captures, so that
    // step must stay first.
    QString strParEntrada, strFEnt, strFLog, strFPdf, strProvincias;
    using Paso = ZJM05_GESMI::Arranque::PasoArranque;
    // The order is a chain of needs: the configuration before the parameters, and the parameters
    // before the steps that read IDIOMA, F_ERRORES or IMPRESORA. Moving a step up can leave it
    // working with values not loaded yet.
    const std::vector<Paso> pasos = {
        {QStringLiteral("Inicializando variables ..."),
         [&] {
             strParEntrada = strEnDefiniciones("PAR_ENTRADA.TXT");
             strFEnt = strEnDefiniciones("F_ENT.TXT");
             strFLog = strEnDefiniciones("F_LOG.TXT");
             strFPdf = strEnDefiniciones("F_PDF.TXT");
             strProvincias = strEnDefiniciones("PROVINCIAS.TXT");
             return true;
         }},
        {QStringLiteral("Cargando fichero de configuración ..."),
         [&] { return m_GestorParametros->booCargar_FicConfiguracion(strParEntrada); }},
        {QStringLiteral("Cargando fichero de parámetros ..."),
         [&] {
             bool booAceptado = false;
             const bool booValDef = false;
             const bool booBien = m_GestorParametros->booCargar_FicParametros(m_strLineaComandos, booAceptado, booValDef);
             // Loading is not enough: booAceptado must come back true as well. Until both hold,
             // strTexto and GrabarErrorArranque treat the parameters as absent.
             m_booParametrosCargados = booBien && booAceptado;
             if (m_booParametrosCargados)
                 Plataforma::EstablecerIdiomaDialogos(strParametro("IDIOMA"));
             return m_booParametrosCargados;
         }},
        {QStringLiteral("Validando Fichero de parámetros ..."),
         [&] {
             QString strError;
             if (m_GestorParametros->booValidarParametros(strError)) return true;
             // A file that is not there reads as one without values: say which, before what is missing.
             const QString strFichero = m_GestorParametros->strFicheroParametros;
             // With a blank file name there is no file to call missing, so the validation's own
             // text stands alone.
             if (!T::Trim(strFichero).isEmpty() && !QFileInfo(Plataforma::strRutaNativa(strFichero)).isFile())
                 strError = strTexto(QStringLiteral("No existe el fichero de parámetros '"),
                                     QStringLiteral("Ez dago parametro-fitxategirik: '")) +
                            strFichero + QStringLiteral("'\r\n") + strError;
             Caja(strError, QStringLiteral("Fichero INI"), Plataforma::IconoDialogo::Exclamacion);
             return false;
         }},
        {QStringLiteral("Obteniendo nombre del fichero de datos ..."),
         [&] {
             (void)strParametro("F_DATOS");
             return true;
         }},
        {QStringLiteral("Configurando el interfaz de almacenamiento ..."),
         [&] {
             // Both names must be set before the next step, which hands m_InterfazAlmac to the
             // object manager for its load.
             m_InterfazAlmac->strFicheroObjetos(strEnDefiniciones("OBJ_OBJ.TXT"));
             m_InterfazAlmac->strFicheroPropiedades(strEnDefiniciones("OBJ_PRO.TXT"));
             return true;
         }},
        {QStringLiteral("Cargando el gestor de Objetos ..."),
         [&] { return m_GestorObjetos->booCargarGestorObjetos(*m_InterfazAlmac); }},
        {QStringLiteral("Cargando el gestor de Ficheros ..."),
         [&] { return m_ProcesadorFicheros->booFormatos_Cargar(strFEnt); }},
        {QStringLiteral("Cargando el procesador del PDF ..."),
         [&] { return m_ProcesadorPDF->booFormatos_Cargar(strFPdf); }},
        {QStringLiteral("Cargando el gestor XML ..."),
         [&] {
             m_GestorXML->strQVSNET(strEnModulo("QVSNET.TXT"));
             m_GestorXML->lngMaxDeclaraciones(101);
             m_GestorXML->lngMaxTamaño(5000000);
             m_GestorXML->strIdioma(strParametro("IDIOMA"));
             // A plain pointer: clsMain keeps the ownership. booCargarTabla is called on that
             // object in a later step, so the XML format is loaded before the messages are.
             m_GestorXML->m_GestorMensajes(m_GestorMensajes.get());
             return m_GestorXML->booCargarFormato(strEnDefiniciones("F_XML.TXT"));
         }},
        {QStringLiteral("Cargando el gestor de Errores ..."),
         [&] {
             // The result is remembered so that GrabarErrorArranque knows whether it can write at
             // once or must start the errors file itself.
             m_booErroresInicializados = ZJM05_GESMI::Arranque::booEmpezarFicheroErrores(
                 *m_GestorErrores, Plataforma::strRutaNativa(strParametro("F_ERRORES")), strFLog,
                 strCODIGO_ERROR_ARRANQUE);
             return m_booErroresInicializados;
         }},
        {QStringLiteral("Cargando definición de impresos ..."),
         [&] {
             if (!m_ProcesadorImpresion->booCargar(strEnDefiniciones("DEF_IMP.TXT"))) return false;
             // The printer's name, the image folder and the PDF folder are all set before
             // booInicializarImpresora is called at the end of this step.
             m_ProcesadorImpresion->strImpresora(strParametro("IMPRESORA"));
             m_ProcesadorImpresion->strRutaArchivo(
                 Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(m_strCarpetaModulo, "_WMF")));
             // The "PDF" printer's files go where the main program's go (ZJ_CARPETA_PDF, else "PDF"
             // in its folder, the one that holds this module's).
             m_ProcesadorImpresion->Impresora().CarpetaPDF(strCarpetaPDFDefecto());
             // Without a printer the run still reads and checks the data.
             m_ProcesadorImpresion->booInicializarImpresora();
             return true;
         }},
        {QStringLiteral("Cargando gestor de mensajes ..."),
         [&] {
             m_GestorMensajes->strFicheroMensajes(strEnDefiniciones("MENSAJES.TXT"));
             return m_GestorMensajes->booCargarTabla();
         }},
        {QStringLiteral("Cargando gestor de mensajes ..."),
         [&] {
             // The layout must be set before the load. A line "48|Bizkaia" splits at the bar into
             // two fields, field 1 becoming the code "48" and field 2 its description.
             m_Provincias->intNumeroCampos = 2;
             m_Provincias->intPosicionClave = 1;
             m_Provincias->intPosicionDescripcion = 2;
             m_Provincias->strSeparador = QStringLiteral("|");
             return m_Provincias->booCargar_FicDescripciones(strProvincias);
         }},
    };
    // The callback lets a start-up that stops early leave its reason in the errors file as well as
    // in the returned false.
    return ZJM05_GESMI::Arranque::booEjecutarPasos(pasos, m_strPasoActual,
                                                   [this](const QString& p_strPaso) { GrabarErrorArranque(p_strPaso); });
}

// Writes nothing when the parameters are not loaded, when F_ERRORES is blank or when the errors
// file cannot be started. An exception while writing is dropped, because the run is already
// failing for the reason being recorded.
void clsMain::GrabarErrorArranque(const QString& p_strDetalle) {
    if (!m_booParametrosCargados) return;
    const QString strErrores = Plataforma::strRutaNativa(strParametro("F_ERRORES"));
    if (T::Trim(strErrores).isEmpty()) return;
    try {
        // A start-up that fails before the errors step, for example in the object manager, arrives
        // with this flag false and has the file started now; a failure after that step finds it
        // started already.
        if (!m_booErroresInicializados) {
            // A broken format leaves the file empty; the exit status still tells.
            m_booErroresInicializados = ZJM05_GESMI::Arranque::booEmpezarFicheroErrores(
                *m_GestorErrores, strErrores, strEnDefiniciones("F_LOG.TXT"), strCODIGO_ERROR_ARRANQUE);
            if (!m_booErroresInicializados) return;
        }
        m_GestorErrores->booGrabarErrorEjGrave(strTexto(QStringLiteral("El módulo de impresión no ha podido iniciarse: "),
                                                        QStringLiteral("Inprimatze-modulua ezin izan da abiarazi: ")) +
                                                   p_strDetalle,
                                               QString());
    } catch (...) {
    }
}

// Needs a completed booInicializarModulo: the text comes from the message table, and a missing
// file is recorded through the errors manager besides being shown.
bool clsMain::booComprobarFicheroDatos() {
    try {
        QString strDetalle;
        if (ZJM05_GESMI::Arranque::booFicheroDatosExiste(strParametro("F_DATOS"), strDetalle)) return true;
        // This local hides the member function strTexto for the rest of its block.
        const QString strTexto =
            m_GestorMensajes->strMensaje(QStringLiteral("1002"), QStringLiteral("MEN"), strParametro("IDIOMA")) +
            strDetalle;
        Caja(strTexto, strTituloAplicacion());
        GrabarErrorArranque(strTexto);
        return false;
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Realizar Copia"));
        return false;
    }
}

} // namespace ZJMZ8305
