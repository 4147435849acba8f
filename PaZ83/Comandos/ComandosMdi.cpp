#include "ComandosMdi.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "ClsConversionBD.h"
#include "ClsPresentacion.h"
#include "ConsultasTrabajo.h"
#include "Dialogos.h"
#include "F_CONSULTA_PER.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "PrepararImportacion.h"
#include "RegistroConexiones.h"
#include "clsGesImportacion.h"
#include "clsGesPresentacion.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorRed.h"
#include "clsImportador.h"
#include "clsInterfazAlmacDAO36.h"
#include "Sistema.h"
#include "VentanaPrincipal.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "clsVisor.h"

#include <QDir>
#include <QMdiArea>

#include <memory>

namespace PAZ83 {

namespace {

using ApoyoVentanas::Informar;
using ZJ05_GESCS::clsGestorCopiaSeguridad;

const QString strCLAVE_COPIA = QStringLiteral("COP_Z83_") + gstrEJERCICIO;
const QString strMODELO = QStringLiteral("Z83");
constexpr int16_t intEJERCICIO = 2005;
// The refusal of the import while a window is open.
constexpr int32_t lngIMPORTAR_CON_VENTANAS = 71;
// The refusal of the restore while a window is open.
constexpr int32_t lngRECUPERAR_CON_VENTANAS = 70;

QString strRutaBDTrabajo() {
    return BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
}

// The tables a restore carries over and keeps: the backup checks the same ones.
void RegistrarTablasCopia(ZJ05_GESCS::ClsConversionBD& p_Conversor) {
    for (const char* szTabla :
         {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"})
        p_Conversor.booAgregarTabla(QString::fromLatin1(szTabla), true);
    p_Conversor.booAgregarTabla(QStringLiteral("T_DESTINOS"), false);
    p_Conversor.booAgregarTabla(QStringLiteral("T_VERSION"), false);
}

} // namespace

// ---- The frame ----

MarcoComando::MarcoComando(Mdi& p_Mdi, const QString& p_strTituloError)
    : m_Mdi(p_Mdi), m_strTituloError(p_strTituloError), m_strIdioma(p_Mdi.strIdioma()) {}

MarcoComando::~MarcoComando() {
    if (m_booDeshabilitada) Habilitar(false);
    Devolver();
}

QString MarcoComando::strTitulo() const {
    return m_Mdi.windowTitle();
}

QString MarcoComando::strMensaje(int32_t p_lngNumero) const {
    return ObtenerMensaje(QStringLiteral("PAN"), p_lngNumero, m_strIdioma);
}

bool MarcoComando::booSinVentanasAbiertas(int32_t p_lngMensaje) const {
    if (m_Mdi.mdiArea()->subWindowList().isEmpty()) return true;
    Informar(strMensaje(p_lngMensaje), strTitulo());
    return false;
}

bool MarcoComando::booAccesoExclusivo() {
    if (m_booExclusivo) return true;
    if (!goGestorRed || !goGestorRed->booConectarAccesoExclusivo()) {
        // Another workstation holds the lock database, or the cause when it is none (the lock
        // database replaced or damaged...): "others are working" would have the clerk wait for nobody.
        const ZJ05_GESBAS::ErrorBD causa = goGestorRed ? goGestorRed->errorUltimo() : ZJ05_GESBAS::ErrorBD();
        const bool booOtroPuesto =
            !causa.booHay() || causa.lngNumero == ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO;
        Informar(booOtroPuesto ? strMensaje(19) : causa.strDescripcion, strTitulo());
        return false;
    }
    m_booExclusivo = true;
    return true;
}

bool MarcoComando::booCerrarBaseTrabajo() {
    if (m_booBaseCerrada) return true;
    int32_t lngCerradas = 0;
    ZJ05_GESBAS::ErrorBD error;
    if (!ZJ05_GESBAS::RegistroConexiones::booCerrarConexiones(strRutaBDTrabajo(), lngCerradas, error)) {
        Informar(error.strDescripcion, m_strTituloError);
        return false;
    }
    m_booBaseCerrada = true;
    return true;
}

void MarcoComando::Deshabilitar(bool p_booOcupado) {
    if (p_booOcupado) {
        m_Mdi.booOcupado = true;
        m_booOcupadoPuesto = true;
    }
    m_booDeshabilitada = true;
    m_Mdi.PonerEnEspera(true);
}

void MarcoComando::Habilitar(bool p_booMaximizar) {
    m_booDeshabilitada = false;
    m_Mdi.PonerEnEspera(false);
    m_Mdi.activateWindow();
    m_Mdi.setFocus();
    if (p_booMaximizar) m_Mdi.showMaximized();
    if (m_booOcupadoPuesto) {
        m_booOcupadoPuesto = false;
        m_Mdi.booOcupado = false;
    }
}

void MarcoComando::Devolver() {
    if (m_booBaseCerrada) {
        m_booBaseCerrada = false;
        ZJ05_GESBAS::ErrorBD error;
        if (!ZJ05_GESBAS::RegistroConexiones::booReabrirConexiones(strRutaBDTrabajo(), error))
            Informar(error.strDescripcion, m_strTituloError);
    }
    if (m_booExclusivo) {
        m_booExclusivo = false;
        if (goGestorRed) goGestorRed->booConectarAccesoCompartido();
    }
}

void MarcoComando::InformarError(const std::exception* p_Error) const {
    Informar(p_Error ? ApoyoVentanas::strDescripcion(*p_Error) : QStringLiteral("Error inesperado"),
             m_strTituloError);
}

// ---- Import ----

void MnuImportacion(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("Importar Datos"));
    // The import adds rows that an open list or record window would not show.
    if (!marco.booSinVentanasAbiertas(lngIMPORTAR_CON_VENTANAS)) return;

    // 1. The withholders hang from the submitter: it comes first, with nobody shut out.
    bool booPresentador = false;
    marco.Protegido([&] { booPresentador = ExistePresentador(); });
    if (!booPresentador) {
        Informar(marco.strMensaje(26), gstrTITULO);
        marco.Protegido([&] { DatosPresentador(marco.strIdioma()); });
        return;
    }

    // 2. Nobody else in the work folder while the import writes.
    if (!marco.booAccesoExclusivo()) return;

    // 3-6. The import object and the manager, with the withholders' list and the data file's format.
    std::shared_ptr<clsImportador> importador;
    std::unique_ptr<ZJ05_GESIMPORTACION::clsGesImportacion> ges;
    marco.Protegido([&] { ges = CrearGestorImportacion(marco.strIdioma(), importador); });

    // 7. The wizard, the main window disabled meanwhile.
    if (ges) {
        marco.Deshabilitar(true);
        marco.Protegido([&] { ges->MostrarVentana(); });
        marco.Habilitar(true);
    }

    // 8. The manager released, then the import object; shared access again.
    marco.Protegido([&] { ges.reset(); });
    marco.Protegido([&] { importador.reset(); });
    marco.Devolver();
}

// ---- Backup and restore ----

void MnuHacerCopia(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("Hacer Copia"));
    const QString& strIdioma = marco.strIdioma();

    // 1-2. Exclusive access, the working database closed.
    if (!marco.booAccesoExclusivo() || !marco.booCerrarBaseTrabajo()) return;

    // 3-5. The backup manager, the working database registered, the backup.
    marco.Protegido([&] {
        clsGestorCopiaSeguridad cs;
        cs.strIdioma = strIdioma;
        cs.strClave = strCLAVE_COPIA;
        cs.strModelo = strMODELO;
        cs.intEjercicio = intEJERCICIO;
        cs.strCarpetaTrabajo = gstrCarpetaTrabajo;
        cs.strCarpetaSeleccionArchivos = gstrCarpetaTrabajo;
        // A backup that the restore would refuse is not made.
        cs.strBDLectura = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA);
        cs.pDiseñoTrabajo = &Plantilla(BaseDatosPrograma::Trabajo);
        RegistrarTablasCopia(*cs.objConversorBD);
        if (!cs.booAgregarFichero(QString(), gstrBD_ESCRITURA)) return false;
        QString strFichero;
        bool booCancelado = false;
        const bool booBien = cs.booSalvar(strFichero, booCancelado);
        // The file on a line of its own: a box breaks a line after any "/" of a path.
        if (booBien && !booCancelado)
            Informar(marco.strMensaje(15) + u'\n' + QDir::toNativeSeparators(strFichero), marco.strTitulo());
        else if (!booBien)
            Informar(marco.strMensaje(17) + u'\n' + QDir::toNativeSeparators(strFichero), marco.strTitulo());
        return booBien;
    });

    // 6. The manager released; the working database reopened; shared access.
    marco.Devolver();
}

void MnuRecuperarCopia(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("Recuperar Copia"));
    const QString& strIdioma = marco.strIdioma();

    // Nothing may be open on the data that the restore replaces.
    if (!marco.booSinVentanasAbiertas(lngRECUPERAR_CON_VENTANAS)) return;

    // 1-2. Exclusive access, the working database closed.
    if (!marco.booAccesoExclusivo() || !marco.booCerrarBaseTrabajo()) return;

    // 3-6. The backup manager with the contents report and the conversion; the main window
    // disabled while it runs. A manager that cannot be made is an error too.
    const bool booBien = marco.Protegido([&] {
        clsGestorCopiaSeguridad cs;
        cs.strIdioma = strIdioma;
        cs.strClave = strCLAVE_COPIA;
        cs.strCarpetaSeleccionArchivos = gstrCarpetaTrabajo;
        cs.strCarpetaTrabajo = gstrCarpetaTrabajo;
        cs.strBDLectura = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA);
        cs.strFIni = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI);
        cs.colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_DECLARANTES")));
        cs.colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_PRESENTADOR")));
        cs.strTituloListaElementos = marco.strMensaje(68);
        cs.strTituloNumElementos = marco.strMensaje(69);
        // The one file a backup of this program may restore.
        cs.booAgregarFichero(QString(), gstrBD_ESCRITURA);
        RegistrarTablasCopia(*cs.objConversorBD);

        marco.Deshabilitar(false);
        bool booCancelado = false;
        const bool booRestaurada = cs.booRestaurar(booCancelado, true);
        if (!booRestaurada)
            Informar(marco.strMensaje(18), marco.strTitulo());
        else if (!booCancelado)
            Informar(marco.strMensaje(16), marco.strTitulo());
        return booRestaurada;
    });
    marco.Habilitar(false);

    // 7. The working database reopened; shared access.
    marco.Devolver();

    // 8. A restored database gets what start-up gives an older one.
    if (booBien) {
        marco.Protegido([] { ComprobarMarcasImportacion(); });
        if (goInterfazAlmacEscritura && goInterfazAlmacEscritura->Dtb())
            booAsegurarConsultasTrabajo(*goInterfazAlmacEscritura->Dtb());
    }
}

// ---- Submission ----

void MnuImpresion(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QString::fromUtf8("Menu Impresión/Internet"));
    const QString& strIdioma = marco.strIdioma();

    // 1. Nobody else in the work folder while declarations are submitted and stamped.
    if (!marco.booAccesoExclusivo()) return;

    // 2. No submitter: its window instead (the frame shares the access again).
    bool booPresentador = false;
    marco.Protegido([&] { booPresentador = ExistePresentador(); });
    if (!booPresentador) {
        Informar(marco.strMensaje(22), gstrTITULO);
        marco.Protegido([&] { DatosPresentador(strIdioma); });
        return;
    }

    // 3. The manager and the submission object.
    auto gp = std::make_unique<ZJ05_GESPRE::clsGesPresentacion>();
    auto presentacion = std::make_shared<ClsPresentacion>();
    marco.Protegido([&] {
        presentacion->strIdioma = strIdioma;
        gp->strIdioma(strIdioma);
        gp->strModelo(strMODELO);
        gp->strBD(strRutaBDTrabajo());
        gp->strCaption(marco.strMensaje(37));
        gp->strConsulta(QStringLiteral("LST03"));
        gp->strFicConfiguracion(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI));
        gp->booExclusivo(false);
        gp->objPresentacion(presentacion);
    });

    // 4. The selection window, the main window disabled meanwhile; the focus back after it.
    marco.Protegido([&] {
        if (!gp->booCargarConfiguracion(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA)))
            return;
        marco.Deshabilitar(false);
        gp->booMostrarPantallaSeleccion();
    });
    marco.Habilitar(false);

    // 5. Closed and released in every case; shared access again.
    marco.Protegido([&] { gp->Cerrar(); });
    marco.Protegido([&] { presentacion.reset(); });
    marco.Protegido([&] { gp.reset(); });
    marco.Devolver();
}

// ---- Viewer ----

void MnuVisor(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("Visor"));
    const QString strCarpeta = strCarpetaPrograma();
    ZJ05_VISOR::clsVisor visor;
    visor.strFicheroConfiguracion(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("Visor.ini")));
    visor.strIdioma(marco.strIdioma());
    // The listing's lines are long: a small print.
    visor.lngTamaño(5);
    visor.strBDL(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("Visor.MDB")));
    visor.strFicFormatoEntrada(
        BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("MODIMP\\_PRN\\F_ENT.TXT")));
    visor.strMascaraFicDisquete(QStringLiteral("*.*"));
    visor.strMascaraFicInternet(QStringLiteral("*.Z83"));
    // A failed load has said why; a run-time error in a step is told and the command goes on.
    if (!marco.Protegido([&] { return visor.booInicializar(); })) return;
    marco.Deshabilitar(true);
    marco.Protegido([&] { visor.Mostrar(); });
    marco.Habilitar(true);
}

// ---- Attached documents ----

void AbrirDocumentoAdjunto(DocumentoAdjunto p_Tipo, const QString& p_strIdioma,
                           const IdentificacionAdjunto* p_Identificacion, const QString& p_strTituloError) {
    try {
        const QString strConcepto = ObtenerMensaje(QStringLiteral("PAN"), 65, p_strIdioma);
        const QString strOrgano = ObtenerMensaje(QStringLiteral("PAN"), 66, p_strIdioma);
        std::unique_ptr<DAZJ05::clsDocumentoDA> documento;
        switch (p_Tipo) {
        case DocumentoAdjunto::Rectificacion:
            documento = std::make_unique<DAZJ05::clsRectificacion>();
            break;
        case DocumentoAdjunto::Requerimiento:
            documento = std::make_unique<DAZJ05::clsRequerimiento>();
            break;
        case DocumentoAdjunto::Recurso:
            documento = std::make_unique<DAZJ05::clsRecurso>();
            break;
        }
        if (!documento) return;
        auto conceptos = Plataforma::Coleccion::Nueva();
        conceptos->booAgregar(Plataforma::Variante(strConcepto));
        // The appeal's organ is the one it is lodged before: the user writes it.
        if (p_Tipo != DocumentoAdjunto::Recurso) documento->strOrgano = strOrgano;
        documento->colConceptos = conceptos;
        if (const IdentificacionAdjunto* i = p_Identificacion) {
            documento->AsignarNIF(false, i->strNif);
            documento->AsignarNombre(false, i->strNombre);
            documento->AsignarCPO(false, i->strCP);
            documento->AsignarDomicilio(false, i->strDomicilio);
            documento->AsignarMunicipio(false, i->strMunicipio);
            documento->AsignarNumero(false, i->strNumero);
            documento->AsignarPiso(false, i->strPiso);
            documento->AsignarEscalera(false, i->strEscalera);
            documento->AsignarPuerta(false, i->strPuerta);
            documento->AsignarProvincia(false, i->strProvincia);
            documento->AsignarNIF(true, i->strNifRepresentante);
            documento->AsignarNombre(true, i->strNombreRepresentante);
        }
        const QString strModelo = QStringLiteral("Z83");
        const bool booPruebas = Plataforma::booVersionPruebas();
        if (auto* d = dynamic_cast<DAZJ05::clsRequerimiento*>(documento.get()))
            d->MostrarRequerimiento(p_strIdioma, strModelo, booPruebas);
        else if (auto* r = dynamic_cast<DAZJ05::clsRectificacion*>(documento.get()))
            r->MostrarRectificacion(p_strIdioma, strModelo, booPruebas);
        else if (auto* a = dynamic_cast<DAZJ05::clsRecurso*>(documento.get()))
            a->MostrarRecurso(p_strIdioma, strModelo, booPruebas);
    } catch (const std::exception& e) {
        Plataforma::MsgBox(QString::fromUtf8(e.what()), Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, p_strTituloError);
    }
}

void MnuContestacion(Mdi& p_Mdi) {
    // The frame's busy mark keeps the main window from closing under the library.
    MarcoComando marco(p_Mdi, QStringLiteral("mnuContestacion"));
    AbrirDocumentoAdjunto(DocumentoAdjunto::Requerimiento, marco.strIdioma(), nullptr,
                          QStringLiteral("mnuContestacion"));
}

void MnuEscrito(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("mnuEscrito"));
    AbrirDocumentoAdjunto(DocumentoAdjunto::Rectificacion, marco.strIdioma(), nullptr,
                          QStringLiteral("mnuEscrito"));
}

void MnuRecurso(Mdi& p_Mdi) {
    MarcoComando marco(p_Mdi, QStringLiteral("mnuRecurso"));
    AbrirDocumentoAdjunto(DocumentoAdjunto::Recurso, marco.strIdioma(), nullptr,
                          QStringLiteral("mnuRecurso"));
}

void MnuConsultas(Mdi& p_Mdi) {
    if (ContarRetenedores() <= 0) {
        Plataforma::MsgBox(ObtenerMensaje(QStringLiteral("PAN"), 47, p_Mdi.strIdioma()),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           p_Mdi.windowTitle());
        return;
    }
    MarcoComando marco(p_Mdi, QStringLiteral("Consultas"));
    marco.Deshabilitar(true);
    marco.Protegido([&] {
        F_CONSULTA_PER frm;
        frm.strIdioma = marco.strIdioma();
        frm.booDesarrollo(false);
        frm.strBDLectura = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA);
        frm.strBDEscritura = BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
        // In front of the main window, which a click must not raise over it.
        Plataforma::AsignarPropietaria(frm);
        frm.CentrarSobre(p_Mdi);
        frm.show();
        frm.EsperarCierre();
    });
    marco.Habilitar(true);
}

} // namespace PAZ83
