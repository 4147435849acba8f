#include "ComandosCopia.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "ClsConversionBD.h"
#include "ConsultasTrabajo.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "RegistroConexiones.h"
#include "SentenciasRegistro.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"

#include <QDir>
#include <QMdiArea>
#include <QMenuBar>

#include <exception>

namespace PAZ83 {

namespace {

using ApoyoRegistro::Informar;
using ZJ05_GESCS::clsGestorCopiaSeguridad;

const QString strCLAVE = QStringLiteral("COP_Z83_") + gstrEJERCICIO;
const QString strMODELO = QStringLiteral("Z83");
constexpr int16_t intEJERCICIO = 2005;

QString strRutaBDTrabajo() {
    return BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
}

// Exclusive access to the work folder and the working database closed, for as long as it lives
// or until Devolver: then the connections are reopened and the access is shared again.
class AccesoExclusivo {
public:
    AccesoExclusivo(const QString& strIdioma, const QString& strTitulo, const QString& strTituloError)
        : m_strTituloError(strTituloError) {
        if (!goGestorRed || !goGestorRed->booConectarAccesoExclusivo()) {
            Informar(ObtenerMensaje(QStringLiteral("PAN"), 19, strIdioma), strTitulo);
            return;
        }
        m_booExclusivo = true;
        int32_t lngCerradas = 0;
        ZJ05_GESBAS::ErrorBD error;
        if (!ZJ05_GESBAS::RegistroConexiones::booCerrarConexiones(strRutaBDTrabajo(), lngCerradas, error)) {
            Informar(error.strDescripcion, m_strTituloError);
            Devolver();
            return;
        }
        m_booCerrada = true;
    }
    ~AccesoExclusivo() { Devolver(); }
    AccesoExclusivo(const AccesoExclusivo&) = delete;
    AccesoExclusivo& operator=(const AccesoExclusivo&) = delete;

    bool booTomado() const { return m_booCerrada; }

    void Devolver() {
        if (m_booCerrada) {
            m_booCerrada = false;
            ZJ05_GESBAS::ErrorBD error;
            if (!ZJ05_GESBAS::RegistroConexiones::booReabrirConexiones(strRutaBDTrabajo(), error))
                Informar(error.strDescripcion, m_strTituloError);
        }
        if (m_booExclusivo) {
            m_booExclusivo = false;
            goGestorRed->booConectarAccesoCompartido();
        }
    }

private:
    QString m_strTituloError;
    bool m_booExclusivo = false;
    bool m_booCerrada = false;
};

// A run-time error of the library's run is shown under the command's title; the command goes on
// with its releasing, reconnecting and return to shared access.
template <class F> bool booProtegido(const QString& strTituloError, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        Informar(QString::fromLocal8Bit(e.what()), strTituloError);
    } catch (...) {
        Informar(QStringLiteral("Error inesperado"), strTituloError);
    }
    return false;
}

} // namespace

void MnuHacerCopia(Mdi& p_Mdi) {
    const QString strTituloError = QStringLiteral("Hacer Copia");
    const clsOcupado ocupado;
    const QString strIdioma = p_Mdi.strIdioma();
    const QString strTitulo = p_Mdi.windowTitle();

    // 1-2. Exclusive access, the working database closed.
    AccesoExclusivo acceso(strIdioma, strTitulo, strTituloError);
    if (!acceso.booTomado()) return;

    // 3-5. The backup manager, the working database registered, the backup.
    booProtegido(strTituloError, [&] {
        clsGestorCopiaSeguridad cs;
        cs.strIdioma = strIdioma;
        cs.strClave = strCLAVE;
        cs.strModelo = strMODELO;
        cs.intEjercicio = intEJERCICIO;
        cs.strCarpetaTrabajo = gstrCarpetaTrabajo;
        cs.strCarpetaSeleccionArchivos = gstrCarpetaTrabajo;
        if (!cs.booAgregarFichero(QString(), gstrBD_ESCRITURA)) return false;
        QString strFichero;
        bool booCancelado = false;
        const bool booBien = cs.booSalvar(strFichero, booCancelado);
        if (booBien && !booCancelado)
            Informar(ObtenerMensaje(QStringLiteral("PAN"), 15, strIdioma) + u' ' +
                         QDir::toNativeSeparators(strFichero),
                     strTitulo);
        else if (!booBien)
            Informar(ObtenerMensaje(QStringLiteral("PAN"), 17, strIdioma) + u' ' +
                         QDir::toNativeSeparators(strFichero),
                     strTitulo);
        return booBien;
    });

    // 6. The manager released; the working database reopened; shared access.
    acceso.Devolver();
}

void MnuRecuperarCopia(Mdi& p_Mdi) {
    const QString strTituloError = QStringLiteral("Recuperar Copia");
    const clsOcupado ocupado;
    const QString strIdioma = p_Mdi.strIdioma();
    const QString strTitulo = p_Mdi.windowTitle();

    // 1. Nothing may be open on the data that the restore replaces.
    if (!p_Mdi.mdiArea()->subWindowList().isEmpty()) {
        Informar(ObtenerMensaje(QStringLiteral("PAN"), 70, strIdioma), strTitulo);
        return;
    }

    // 2. Exclusive access, the working database closed.
    AccesoExclusivo acceso(strIdioma, strTitulo, strTituloError);
    if (!acceso.booTomado()) return;

    // 3-6. The backup manager with the contents report and the conversion; the main window's
    // commands disabled while it runs.
    const bool booBien = booProtegido(strTituloError, [&] {
        clsGestorCopiaSeguridad cs;
        cs.strIdioma = strIdioma;
        cs.strClave = strCLAVE;
        cs.strCarpetaSeleccionArchivos = gstrCarpetaTrabajo;
        cs.strCarpetaTrabajo = gstrCarpetaTrabajo;
        cs.strBDLectura = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrBD_LECTURA);
        cs.strFIni = BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI);
        cs.colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_DECLARANTES")));
        cs.colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_PRESENTADOR")));
        cs.strTituloListaElementos = ObtenerMensaje(QStringLiteral("PAN"), 68, strIdioma);
        cs.strTituloNumElementos = ObtenerMensaje(QStringLiteral("PAN"), 69, strIdioma);
        // The one file a backup of this program may restore.
        cs.booAgregarFichero(QString(), gstrBD_ESCRITURA);
        ZJ05_GESCS::ClsConversionBD& conversor = *cs.objConversorBD;
        for (const char* szTabla :
             {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"})
            conversor.booAgregarTabla(QString::fromLatin1(szTabla), true);
        conversor.booAgregarTabla(QStringLiteral("T_DESTINOS"), false);
        conversor.booAgregarTabla(QStringLiteral("T_VERSION"), false);

        p_Mdi.menuBar()->setEnabled(false);
        p_Mdi.mdiArea()->setEnabled(false);
        bool booCancelado = false;
        const bool booRestaurada = cs.booRestaurar(booCancelado, true);
        if (!booRestaurada)
            Informar(ObtenerMensaje(QStringLiteral("PAN"), 18, strIdioma), strTitulo);
        else if (!booCancelado)
            Informar(ObtenerMensaje(QStringLiteral("PAN"), 16, strIdioma), strTitulo);
        p_Mdi.menuBar()->setEnabled(true);
        p_Mdi.mdiArea()->setEnabled(true);
        return booRestaurada;
    });
    p_Mdi.menuBar()->setEnabled(true);
    p_Mdi.mdiArea()->setEnabled(true);

    // 7. The working database reopened; shared access.
    acceso.Devolver();

    // 8. A restored database gets what start-up gives an older one.
    if (booBien) {
        ComprobarMarcasImportacion();
        if (goInterfazAlmacEscritura && goInterfazAlmacEscritura->Dtb())
            booAsegurarConsultasTrabajo(*goInterfazAlmacEscritura->Dtb());
    }
}

} // namespace PAZ83
