// Start-up and shut-down of the program.
#include "PAZ83_MAIN.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "B_Utilidades_Comun.h"
#include "BuscarBdAnterior.h"
#include "Carpetas.h"
#include "ClsConfInstalacion.h"
#include "ComprobacionTrabajo.h"
#include "ConsultasTrabajo.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_INICIO.h"
#include "F_RDZ83.h"
#include "Mdi.h"
#include "MotorBD.h"
#include "Proceso.h"
#include "clsGesValZ83.h"
#include "clsGestorMarImpPA.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInstalacion.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <functional>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using BFG_FIC::strComponerRuta;
using Plataforma::Coleccion;

namespace {

// The companion program is outside the system and is expected to end at once; one that hangs
// must not hold the start for ever.
constexpr int intLIMITE_KDV_MS = 120000;

// Runs one step of the start: a step that fails, or that raises an error (shown titled
// "Main"), sets the flag. A guarded step runs only while the flag is clear.
class Arranque {
public:
    bool booFallo = false;

    void Paso(const std::function<bool()>& fPaso, bool booGuardado = true) {
        if (booGuardado && booFallo) return;
        try {
            if (!fPaso()) booFallo = true;
        } catch (const std::exception& e) {
            Informar(QString::fromUtf8(e.what()), QStringLiteral("Main"));
            booFallo = true;
        } catch (...) {
            Informar(QStringLiteral("Error inesperado"), QStringLiteral("Main"));
            booFallo = true;
        }
    }
};

} // namespace

// The import-marks table of the working database: created when an older database lacks it, made
// anew when the user agrees to replace one of another design. Its result is not looked at.
void ComprobarMarcasImportacion() {
    if (!goInterfazAlmacEscritura || !goInterfazAlmacEscritura->Dtb()) return;
    ZJ05_GESIMPORTACION::clsGestorMarImpPA().booComprobarBD(*goInterfazAlmacEscritura->Dtb());
}

namespace {

// The records of the return file that the program writes, and the length each has: a definition
// file that lacks one, or gives it another length, would write a file the print module refuses.
bool booFormatosDeRegistros(const ZJ05_VOZIDO::clsProcesadorFicheros& p, const QString& strFichero) {
    static const std::pair<const char*, int32_t> registros[] = {
        {"0", 250}, {"1", 250}, {"2", 250}, {"6", 400}, {"8", 798}};
    for (const auto& [szFormato, lngLongitud] : registros) {
        const QString strFormato = QString::fromLatin1(szFormato);
        const ZJ05_VOZIDO::ClsFormato* f = p.pFormato(strFormato);
        if (!f) {
            Informar(QStringLiteral("El fichero de formatos '%1' no tiene el formato '%2', con el que el "
                                    "programa graba sus registros.")
                         .arg(strFichero, strFormato),
                     QStringLiteral("Carga Formatos"));
            return false;
        }
        if (f->lnglongitud() != lngLongitud) {
            Informar(QStringLiteral("El formato '%2' del fichero de formatos '%1' describe registros de %3 "
                                    "caracteres, y los del programa tienen %4.")
                         .arg(strFichero, strFormato)
                         .arg(f->lnglongitud())
                         .arg(lngLongitud),
                     QStringLiteral("Carga Formatos"));
            return false;
        }
    }
    return true;
}

// The lock database against its template, through a connection of its own that only reads, before
// the network manager writes into it. A file that cannot be opened so is left to the network
// manager, which tells why (another workstation holding it, a missing or damaged file).
bool booComprobarBaseBloqueos(const QString& strRuta, const QString& strIdioma) {
    ZJ05_GESBAS::ErrorBD error;
    const auto dtb =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatos(Plataforma::strRutaNativa(strRuta), false, true, error);
    if (!dtb) return true;
    const bool booBien = !dtb->booComprobarIntegridad(error) ||
                         booComprobarDiseñoPrograma(*dtb, BaseDatosPrograma::Bloqueos, strIdioma);
    dtb->Cerrar();
    return booBien;
}

} // namespace

bool BooKDV() {
    const QString strTitulo = QStringLiteral("BooKDV");
    try {
        const QString strPrograma = strCarpetaPrograma();
        const QString strIni = strComponerRuta(strPrograma, gstrFICHERO_INI);
        const QString strDatos = strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("PAZ83_2005.KDV"));
        const QString strBD = strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
        const QString strKDV =
            Plataforma::strRutaPrograma(strComponerRuta(strPrograma, QStringLiteral("KDV.exe")));

        if (!B_Utilidades_Comun::EscribirINIFichero(strIni, QStringLiteral("KDV"),
                                                    QStringLiteral("ArchivoKDV"), strDatos))
            return false;
        if (!B_Utilidades_Comun::EscribirINIFichero(strIni, QStringLiteral("KDV_AGREGAR"),
                                                    QStringLiteral("Archivo"), strBD))
            return false;

        // The path of the settings file is the program's one argument, blanks and all. While it
        // runs our windows keep painting, input stays queued, and the cursor says we wait.
        Plataforma::OpcionesProceso opciones;
        opciones.espera = Plataforma::EsperaProceso::ConEventos;
        opciones.intLimiteMs = intLIMITE_KDV_MS;
        opciones.strCarpetaTrabajo = strPrograma;
        const bool booCursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (booCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
        const Plataforma::ResultadoProceso r = Plataforma::EjecutarProceso(strKDV, {strIni}, opciones);
        if (booCursor) QApplication::restoreOverrideCursor();
        if (!r.booCorrecto()) {
            Informar(r.strError, QStringLiteral("booLanzarProceso"));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        return false;
    }
}

bool booCargarListas() {
    struct Lista {
        const char* szNombre;
        bool booNumerica;
    };
    static const Lista listas[] = {
        {"SIGLAS", false},       {"MESES", false},           {"PROVINCIAS", true},  {"ERRORES", false},
        {"DISCAPACIDAD", false}, {"CLAVEPERCEPCION", false}, {"SUBCLAVE_B", false}, {"SUBCLAVE_F", false},
        {"SUBCLAVE_G", false},   {"SUBCLAVE_H", false},      {"SUBCLAVE_I", false}, {"SUBCLAVE_L", false},
    };
    try {
        if (!goInterfazAlmacLectura || !gcolListas) return false;
        for (const Lista& l : listas) {
            const QString strNombre = QString::fromLatin1(l.szNombre);
            if (!goInterfazAlmacLectura->booAgregarLista(
                    strNombre, QStringLiteral("CODIGO"), l.booNumerica, QStringLiteral("TXT_CAS"),
                    QStringLiteral("TXT_EUS"), QStringLiteral("CODIGO"), QStringLiteral("LISTA_") + strNombre,
                    *gcolListas, false))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool RecuperarDatosEjercicioAnterior(const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("Recuperar Datos Ejercicio Anterior");
    bool booSeguir = true;
    try {
        clsObtenerBdAnterior buscar;
        buscar.strBaseDatosEscritura = QStringLiteral("PAZ83W04.MDB");
        buscar.StrFicheroINI = QStringLiteral("PAZ83_2004.INI");
        // Last year's program installed by default in its folder of the system's drive; on this
        // machine the family's data folder stands for it.
        buscar.strRutaInstalacionDefecto = BFG_FINI::strCarpetaDatosFamilia();
        buscar.strTituloAplicacion = gstrMODELO;
        buscar.colCodigos.booAgregar(Plataforma::Variante(QStringLiteral("ZJ04")));
        QString strBD;
        if (buscar.booObtenerBdEjAnterior(strBD)) {
            F_RDZ83 frm;
            frm.strIdioma = p_strIdioma;
            frm.strBaseDatosAnterior = strBD;
            frm.strBaseDestino = strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
            // Modeless, as the window is; the start waits here, events flowing, until it closes.
            QEventLoop espera;
            QObject::connect(&frm, &QDialog::finished, &espera, &QEventLoop::quit);
            QTimer vigilancia;
            vigilancia.setInterval(100);
            QObject::connect(&vigilancia, &QTimer::timeout, &espera, [&] {
                if (!frm.booActivo) espera.quit();
            });
            frm.show();
            if (frm.booActivo) {
                vigilancia.start();
                espera.exec();
            }
            booSeguir = !frm.booTerminarPrograma;
        }
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
    }
    return booSeguir;
}

void LiberarObjetos() {
    // The working database's check ahead of the first save reads the file the managers close.
    DetenerComprobacionFondo();
    // Each release on its own: one that fails must not keep the next from being released.
    auto liberar = [](auto& global) {
        try {
            global.reset();
        } catch (...) {
        }
    };
    liberar(goGestorPantallas);
    liberar(goGestorObjetos);
    liberar(goGestorConexSQL);
    liberar(goInterfazAlmacLectura);
    liberar(goInterfazAlmacEscritura);
    liberar(gcolListas);
    liberar(goValidaciones);
    liberar(goGestorMensajes);
    liberar(goFicherosZ83);
    liberar(goFicherosK4R);
    liberar(goGestorRed);
    liberar(goGestorErrores);
    Plataforma::FijarCarpetaPDF(QString());
    QuitarEsperaComprobacion();
}

std::unique_ptr<Mdi> Main() {
    const QString strPrograma = strCarpetaPrograma();
    const QString strLectura = strComponerRuta(strPrograma, gstrBD_LECTURA);
    Arranque a;

    // 1. Language, passed on as read.
    QString strIdioma = QStringLiteral("C");
    a.Paso(
        [&] {
            strIdioma =
                B_Utilidades_Comun::strLeerINI(strPrograma, gstrFICHERO_INI, QStringLiteral("Opciones"),
                                               QStringLiteral("Idioma"), QStringLiteral("C"));
            // The boxes of the start already answer in the user's language.
            Plataforma::EstablecerIdiomaDialogos(strIdioma);
            // A write that waits for the working database's full check says so, in that language.
            InstalarEsperaComprobacion();
            return true;
        },
        false);

    // 2. Installation.
    bool booPrimeraVez = false;
    bool booPrimerPuesto = false;
    bool booLocal = false;
    a.Paso(
        [&] {
            ClsConfInstalacion inst;
            inst.AgregarArchivosRed(strComponerRuta(strPrograma, gstrBD_ESCRITURA));
            inst.AgregarArchivosRed(strComponerRuta(strPrograma, gstrBD_RED));
            inst.StrFicheroINI = strComponerRuta(strPrograma, gstrFICHERO_INI);
            const bool booBien = inst.booCompletarInstalacion();
            booPrimeraVez = inst.booPrimeraVez();
            booPrimerPuesto = inst.booPrimerPuesto();
            booLocal = inst.strTipoInstalacion() == QLatin1String("LOCAL");
            gstrCarpetaTrabajo = inst.strCarpetaTrabajo();
            // One PDF folder for every listing and print module of the installation.
            Plataforma::FijarCarpetaPDF(strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("PDF")));
            return booBien;
        },
        false);

    // 3. Companion program.
    a.Paso([] { return BooKDV(); });

    // 4. Files of the installation list.
    a.Paso([&] {
        clsInstalacion instalacion;
        return instalacion.booCompletarInstalacion(strPrograma, gstrFICHERO_INI);
    });

    // 5. Screen manager (always) and start screen.
    std::unique_ptr<ZJ05_GESPAN::F_INICIO> inicio;
    a.Paso(
        [] {
            goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
            return true;
        },
        false);
    a.Paso([&] {
        goGestorPantallas->ObtenerPantallaInicio(inicio);
        if (inicio) {
            // Named in the user's language, as the legal notice and the main window's title name it.
            inicio->strAplicacion =
                Plataforma::strEnIdioma(gstrAPLICACION,
                                        QStringLiteral("Atxikipenak eta konturako sarrerak")) +
                QStringLiteral("\r\n\r\n") +
                Plataforma::strEnIdioma(gstrMODELO, QStringLiteral("Z83 Eredua")) + QStringLiteral("\r\n");
            inicio->strEjercicio = gstrEJERCICIO;
            inicio->show();
        }
        return true;
    });
    // Each step named in the user's language.
    auto mensaje = [&](const QString& strEspañol, const QString& strEuskera) {
        if (inicio) inicio->strMensaje(Plataforma::strEnIdioma(strEspañol, strEuskera));
    };

    // 6. Network manager: a user slot and the lock database.
    a.Paso([&] {
        mensaje(QStringLiteral("Abriendo el Interfaz de Red"), QStringLiteral("Sareko interfazea irekitzen"));
        goGestorRed = std::make_unique<clsGestorRed>();
        if (!goGestorRed->booInicializar(strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("_Usuarios"))))
            return false;
        goGestorRed->strBD_RED = strComponerRuta(gstrCarpetaTrabajo, gstrBD_RED);
        if (!booComprobarBaseBloqueos(goGestorRed->strBD_RED, strIdioma)) return false;
        if (!goGestorRed->booConectarAccesoCompartido()) {
            // Another workstation holding it exclusively, or a lock database that is missing,
            // damaged or foreign: each said as it is.
            const ZJ05_GESBAS::ErrorBD& error = goGestorRed->errorUltimo();
            if (error.booHay() && error.lngNumero != ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO)
                Informar(error.strDescripcion, gstrTITULO);
            else
                Informar(QString::fromUtf8("El programa está bloqueado por otro usuario."), gstrTITULO);
            return false;
        }
        return true;
    });

    // 7, 8. Definitions database (read-only) and working database (shared).
    a.Paso([&] {
        mensaje(QStringLiteral("Abriendo base de datos de lectura"),
                QStringLiteral("Irakurtzeko datu-basea irekitzen"));
        goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        return goInterfazAlmacLectura->booConectar(strLectura, false, true) &&
               goInterfazAlmacLectura->booComprobarIntegridad() &&
               booComprobarDiseñoPrograma(*goInterfazAlmacLectura->Dtb(), BaseDatosPrograma::Lectura,
                                          strIdioma);
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Abriendo base de datos de escritura"),
                QStringLiteral("Idazteko datu-basea irekitzen"));
        goInterfazAlmacEscritura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        // A damaged file is refused before anything is written into it.
        return goInterfazAlmacEscritura->booConectar(strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA),
                                                     false, false) &&
               goInterfazAlmacEscritura->booComprobarIntegridad();
    });

    // 10 to 18. The managers, in order.
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de mensajes"),
                QStringLiteral("Mezu-kudeatzailea kargatzen"));
        goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
        return goGestorMensajes->booInicializar(strLectura, QStringLiteral("CON"), QStringLiteral("CON"));
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de pantallas"),
                QStringLiteral("Pantaila-kudeatzailea kargatzen"));
        return goGestorPantallas->booCargarGestorPantallas(*goInterfazAlmacLectura);
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de objetos"),
                QStringLiteral("Objektu-kudeatzailea kargatzen"));
        goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
        return goGestorObjetos->booCargarGestorObjetos(origen);
    });
    a.Paso([] {
        gcolListas = Coleccion::Nueva();
        return booCargarListas();
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de errores"),
                QStringLiteral("Errore-kudeatzailea kargatzen"));
        goGestorErrores = ZJ05_GESERR::clsGestorErrores::Nuevo();
        goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        goGestorErrores->strTablaObjetos(QStringLiteral("OBJETOS"));
        goGestorErrores->strBDL(strLectura);
        return goGestorErrores->booInicializar();
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de validaciones"),
                QStringLiteral("Balidazio-kudeatzailea kargatzen"));
        goValidaciones = std::make_unique<ZJ05_GesVal::clsGesValZ83>();
        return goValidaciones->booInicializar(goGestorObjetos, gcolListas, QStringLiteral("PRESENTADOR"),
                                              QStringLiteral("RETENEDOR"), QStringLiteral("DEC_Z83"),
                                              QStringLiteral("PERCEPTOR"), QStringLiteral("DEC_K4R"),
                                              QStringLiteral("OTROS"), QStringLiteral("Titulo"));
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de conexiones SQL"),
                QStringLiteral("SQL konexioen kudeatzailea kargatzen"));
        goGestorConexSQL = std::make_unique<ZJ05_GesSQL::clsGestorConexSQL>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
        return goGestorConexSQL->booCargarConexiones(origen);
    });
    // The tables and fields the mappings use; then the whole design against the template's (an
    // older database gets the stored queries it lacks), before anything is written into it.
    a.Paso([&] {
        Coleccion diseño;
        goGestorConexSQL->DiseñoBaseDatos(diseño);
        return goInterfazAlmacEscritura->booValidarDiseñoBaseDatos(diseño) &&
               booComprobarDiseñoPrograma(*goInterfazAlmacEscritura->Dtb(), BaseDatosPrograma::Trabajo,
                                          strIdioma);
    });
    // Import marks, once the design is known to be this program's (a refused file is left as it
    // was): never fails the start.
    a.Paso([] {
        ComprobarMarcasImportacion();
        return true;
    });
    a.Paso([&] {
        mensaje(QStringLiteral("Cargando el gestor de ficheros"),
                QStringLiteral("Fitxategi-kudeatzailea kargatzen"));
        goFicherosZ83 = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
        const QString strFEnt =
            Plataforma::strRutaNativa(strPrograma + QStringLiteral("\\MODIMP\\_PRN\\F_ENT.TXT"));
        const bool booZ83 =
            goFicherosZ83->booFormatos_Cargar(strFEnt) && booFormatosDeRegistros(*goFicherosZ83, strFEnt);
        // The second is loaded even when the first failed.
        goFicherosK4R = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
        const bool booK4R = goFicherosK4R->booFormatos_Cargar(
            Plataforma::strRutaNativa(strPrograma + QStringLiteral("\\MK4R\\_PRN\\F_ENT_K4R.TXT")));
        return booZ83 && booK4R;
    });

    // 19. Last year's data on the first start of the first workstation.
    bool booTerminar = false;
    if (!a.booFallo && booPrimeraVez && booPrimerPuesto) {
        // The start screen is a splash window, which window managers may keep above the others:
        // it must not hide the questions of the search or the recovery window.
        if (inicio) inicio->hide();
        booTerminar = !RecuperarDatosEjercicioAnterior(strIdioma);
    }

    // 20. The start screen goes in every case.
    if (inicio) {
        inicio->Descargar();
        inicio.reset();
    }

    // 21. Outcome.
    if (booTerminar) {
        // The recovery window has said why; the next start is again a first start.
        LiberarObjetos();
        return nullptr;
    }
    if (a.booFallo) {
        // The application named in the user's language, as the legal notice names it.
        const QString strAplicacion =
            Plataforma::strEnIdioma(gstrAPLICACION, QStringLiteral("Atxikipenak eta konturako sarrerak")) +
            u'-' + gstrEJERCICIO;
        Plataforma::MsgBox(Plataforma::strEnIdioma(
                               QString::fromUtf8("No se pudo iniciar correctamente la carga de la aplicación "
                                                 "'%1'.")
                                   .arg(strAplicacion),
                               QString::fromUtf8("Ezin izan da '%1' aplikazioaren karga behar bezala hasi.")
                                   .arg(strAplicacion)),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico,
                           gstrTITULO);
        LiberarObjetos();
        return nullptr;
    }
    B_Utilidades_Comun::EscribirINI(strPrograma, gstrFICHERO_INI, QStringLiteral("Instalacion"),
                                    QStringLiteral("PrimeraVez"), QStringLiteral("N"));
    auto mdi = std::make_unique<Mdi>();
    mdi->strIdioma(strIdioma);
    mdi->showMaximized();
    // The first save then usually finds the working database checked. Only where no other
    // workstation shares the file: the check holds a read lock on it for as long as it reads.
    if (booLocal) IniciarComprobacionFondo(strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA));
    return mdi;
}

} // namespace PAZ83
