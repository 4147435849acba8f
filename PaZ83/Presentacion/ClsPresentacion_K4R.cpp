// The certificate run: the certificates of several recipients computed, checked and logged, or
// the one certificate of the certificate window, written for the certificate print module.
#include "ClsPresentacion.h"

#include "PasoPresentacion.h"

#include "BFG_FIC.h"
#include "B_GENERALES.h"
#include "Carpetas.h"
#include "ClsMK4R.h"
#include "F_IMPRESORA.h"
#include "F_ARBOL_ERRORES.h"
#include "F_PROCESOK4R.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesPresentacion.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <exception>

namespace PAZ83 {

using ApoyoRegistro::Informar;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using PasoPresentacion::Paso;
using PasoPresentacion::strTITULO_RUN;

namespace {

const QString strOTROS = QStringLiteral("OTROS");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strDEC_K4R = QStringLiteral("DEC_K4R");

// The log lives in the main window's area; released with its sub-window.
struct BorrarProceso {
    void operator()(F_PROCESOK4R* f) const {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            delete sub;
        else
            delete f;
    }
};

// The hourglass while the certificates are computed, the pointer put back on every path.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// A record of the set as the shared value record it is.
std::shared_ptr<Coleccion> Registro(const Coleccion& p_Set, const QString& p_strClave) {
    const Variante* v = p_Set.pItem(p_strClave);
    return v ? v->colValor() : nullptr;
}

QString strCampo(const Coleccion& p_Fila, const char* szClave) {
    const Variante* v = p_Fila.pItem(QString::fromLatin1(szClave));
    return v ? T::Trim(v->strCStr()) : QString();
}

// The entries of a refused check as the error tree shows them ("field: error 'value'"), in the
// run's language, each after p_strPrefijo.
void AgregarMotivos(const ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strIdioma,
                    const QString& p_strPrefijo, QStringList& p_Motivos) {
    for (const auto& reg : p_Lista.colErrores()) {
        ZJ05_GESPRE::EntradaError entrada;
        booTextosError(*reg, p_strIdioma, entrada.strMensaje, entrada.strCampo, entrada.strValor);
        entrada = {T::Trim(entrada.strMensaje), T::Trim(entrada.strCampo), T::Trim(entrada.strValor)};
        p_Motivos << p_strPrefijo + ZJ05_GESPRE::F_ARBOL_ERRORES::strTextoError(entrada);
    }
}

} // namespace

void ClsPresentacion::PedirOpcionesK4R(Ejecucion& e) {
    ZJ05_GESPRE::F_IMPRESORA* frm = e.gp->frmImpresora();
    if (!frm) {
        FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return;
    }
    frm->strIdioma = strIdioma;
    frm->booHabilDeudaAplaza = false;
    frm->booImpresion = true;
    // The certificate has one number of copies.
    frm->booAdministracion = false;
    e.gp->MostrarFormularioImpresion();
    if (!frm->booAceptarPulsado) {
        e.booFallo = true;
        return;
    }
    e.strLocalidad = frm->strValorParametro(QStringLiteral("LOC"));
    e.strFecha = frm->strValorParametro(QStringLiteral("FEC"));
    e.strImpresora = frm->strValorParametro(QStringLiteral("IMP"));
    if (!booLeerCopias(e, "INT", e.intCopiasInteresado)) return;
    e.intCopiasAdministracion = e.intCopiasInteresado;
    DerivarFirma(e);
}

void ClsPresentacion::PrepararOtrosK4R(Ejecucion& e) {
    if (!goGestorObjetos || !goGestorObjetos->booCrearObjeto(strOTROS, e.otros)) {
        e.booFallo = true;
        return;
    }
    const std::pair<const char*, QString> valores[] = {
        {"MODELO", QStringLiteral("K4R")},
        {"IDIOMA", strIdioma},
        {"FIRMA_LOC", e.strLocalidad},
        {"FIRMA_DIA", e.strDiaFirma},
        {"FIRMA_MES", e.strMesFirma},
        {"FIRMA_ANO", e.strAnoFirma},
        {"PIE_PAG", QString()},
    };
    for (const auto& [szPropiedad, strValor] : valores)
        if (!goGestorObjetos->AsignarValor(strOTROS, QString::fromLatin1(szPropiedad), Variante(strValor),
                                           e.otros))
            e.booFallo = true;
}

bool ClsPresentacion::booRealizarPresentacionMK4R(Coleccion& p_Datos, const QString& p_strTipo,
                                                  bool& p_booRefresh) {
    const clsOcupado ocupado;
    p_booRefresh = false;
    Ejecucion e;
    e.strDestino = QStringLiteral("P");
    e.booMarcaOrigen = false;
    e.lngMensajeSinCausa = 12;
    e.lngMensajeSinResultado = 13;
    e.booAvisarDemasiadoGrande = false;
    const bool booVarios = p_strTipo.compare(u"C", Qt::CaseInsensitive) == 0;
    const bool booRegistro = p_strTipo != u"I";

    std::unique_ptr<F_PROCESOK4R, BorrarProceso> frmProceso;
    if (booRegistro) frmProceso.reset(new F_PROCESOK4R());

    // The run's own presentation manager.
    ZJ05_GESPRE::clsGesPresentacion gp;
    e.gp = &gp;
    Paso(e.booFallo, [&] {
        gp.strIdioma(strIdioma);
        gp.strBD(BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("PAZ83W05.MDB")));
        gp.strCaption(QString());
        gp.strConsulta(QStringLiteral("LST03"));
        gp.strFicConfiguracion(
            BFG_FIC::strComponerRuta(strCarpetaPrograma(), QStringLiteral("PAZ83_2005.INI")));
        gp.booExclusivo(false);
        // The certificate run needs none of the loaded selection: it goes on whatever the load says.
        gp.booCargarConfiguracion(
            BFG_FIC::strComponerRuta(strCarpetaPrograma(), QStringLiteral("PAZ83R05.MDB")));
    });
    if (!booCrearFicheros(e, 3)) e.booFallo = true;

    Paso(e.booFallo, [&] {
        if (!e.booFallo) PedirOpcionesK4R(e);
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo) PrepararOtrosK4R(e);
    });

    ClsMK4R k4r;
    int32_t lngEscritos = 0;
    Paso(e.booFallo, [&] {
        if (e.booFallo) return;
        if (!booVarios) {
            // The window checked its certificate; the year is the certificate's own.
            const auto ret = Registro(p_Datos, strRETENEDOR);
            const auto per = Registro(p_Datos, strPERCEPTOR);
            const auto dec = Registro(p_Datos, strDEC_K4R);
            if (!ret || !per || !dec) {
                FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
                return;
            }
            auto otros = std::make_shared<Coleccion>(e.otros);
            int32_t lngEjercicio = 0;
            goGestorObjetos->RecuperarValor(strDEC_K4R, QStringLiteral("EJERCICIO"), lngEjercicio, *dec);
            if (!goGestorObjetos->AsignarValor(strOTROS, QStringLiteral("EJERCICIO"), Variante(lngEjercicio),
                                               *otros)) {
                e.booFallo = true;
                return;
            }
            Coleccion set;
            set.booAgregar(Variante(ret), strRETENEDOR);
            set.booAgregar(Variante(per), strPERCEPTOR);
            set.booAgregar(Variante(dec), strDEC_K4R);
            set.booAgregar(Variante(otros), strOTROS);
            if (!k4r.booCrearFicheroDatosMK4R(set, e.strFicheroDatos()))
                e.booFallo = true;
            else
                ++lngEscritos;
            return;
        }
        RecorrerPerceptoresK4R(e, p_Datos, k4r, frmProceso.get(), lngEscritos);
    });

    // Every recipient refused: nothing to print, and the user is told why.
    Paso(e.booFallo, [&] {
        if (e.booFallo || lngEscritos > 0) return;
        Informar(strMensaje(QStringLiteral("PRESENTAR"), 11), gstrTITULO);
        e.booFallo = true;
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo && !booEscribirParametros(e)) e.booFallo = true;
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo && !booEjecutarModulo(e, "\\MK4R\\ZJMK4R05.EXE", "\\MK4R\\_PRN\\F_LOG_K4R.TXT"))
            e.booFallo = true;
    });

    // The log: kept open for the user when some recipient failed, closed otherwise.
    bool booFalloCierre = false;
    Paso(booFalloCierre, [&] {
        if (!frmProceso) return;
        frmProceso->FinValidacion();
        if (frmProceso->booMarcaError)
            frmProceso->EsperarCierre();
        else
            frmProceso->Cerrar();
    });
    Paso(booFalloCierre, [&] { GuardarFicheros(e); });
    e.otros.Vaciar();
    Paso(booFalloCierre, [&] { gp.Cerrar(); });
    return !e.booFallo;
}

void ClsPresentacion::RecorrerPerceptoresK4R(Ejecucion& e, Coleccion& p_Datos, ClsMK4R& p_K4R,
                                             F_PROCESOK4R* p_frmProceso, int32_t& p_lngEscritos) {
    const CursorEspera cursor;
    const auto primera = p_Datos.Count() > 0 ? p_Datos.Item(1).colValor() : nullptr;
    const QString strNifRet = primera ? strCampo(*primera, "NIF_RET") : QString();
    if (p_frmProceso) {
        p_frmProceso->strIdioma = strIdioma;
        p_frmProceso->MostrarEnArea(objAreaVentanas);
    }
    for (const Variante& v : p_Datos) {
        const auto fila = v.colValor();
        const QString strNifPer = fila ? strCampo(*fila, "NIF_PER") : QString();
        const QString strCodRep = fila ? strCampo(*fila, "COD_REP") : QString();
        if (p_frmProceso) p_frmProceso->AgregarK4R(fila ? strCampo(*fila, "NOMBRE") : QString());
        // A recipient passes only when every certificate of every year can be computed and passes
        // both checks; a refused one is logged with its reasons.
        bool booCorrecto = false;
        QStringList motivos;
        Paso(e.booFallo, [&] {
            int32_t lngCodPer = 0;
            if (!fila || !p_K4R.booCodPer(strNifRet, strNifPer, strCodRep, lngCodPer)) e.booFallo = true;
            Coleccion ejercicios;
            if (!e.booFallo && !p_K4R.booObtenerEjerciciosII(strNifRet, strNifPer, strCodRep, ejercicios))
                e.booFallo = true;
            if (e.booFallo) return;
            std::vector<Coleccion> aprobados;
            for (const Variante& ej : ejercicios) {
                const int32_t lngEjercicio = ej.lngCLng();
                Coleccion set;
                ResultadoK4R resultado;
                if (!p_K4R.booCalcularDeclaracionesK4R(strNifRet, strNifPer, strCodRep, lngCodPer,
                                                       lngEjercicio, set, &resultado, strIdioma)) {
                    e.booFallo = true;
                    return;
                }
                // A certificate that cannot be computed leaves its recipient out whole.
                if (resultado.estado == ComposicionK4R::NoCalculado) {
                    motivos << resultado.strMotivo;
                    return;
                }
                const auto dec = Registro(set, strDEC_K4R);
                const auto per = Registro(set, strPERCEPTOR);
                const auto ret = Registro(set, strRETENEDOR);
                if (!dec || !per || !ret) {
                    FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
                    return;
                }
                p_K4R.Calcular(set);
                // Each certificate carries its own year.
                auto otros = std::make_shared<Coleccion>(e.otros);
                if (!goGestorObjetos->AsignarValor(strOTROS, QStringLiteral("EJERCICIO"),
                                                   Variante(lngEjercicio), *otros)) {
                    e.booFallo = true;
                    return;
                }
                set.booAgregar(Variante(otros), strOTROS);
                const auto lista = goGestorErrores ? goGestorErrores->objCrearListaErrores() : nullptr;
                if (!lista || !goValidaciones) {
                    FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
                    return;
                }
                if (!goValidaciones->booValidarPerceptor(*per, *ret, strIdioma, *lista)) {
                    AgregarMotivos(*lista, strIdioma, QString(), motivos);
                    return;
                }
                const auto listaK4R = goGestorErrores->objCrearListaErrores();
                if (!listaK4R) {
                    FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
                    return;
                }
                if (!goValidaciones->booValidarMK4R(*dec, strIdioma, *listaK4R)) {
                    // The certificate's year, for a recipient with more than one.
                    AgregarMotivos(*listaK4R, strIdioma, QString::number(lngEjercicio) + QStringLiteral(": "),
                                   motivos);
                    return;
                }
                aprobados.push_back(std::move(set));
            }
            // All of the recipient's certificates, in the order of its years, or none.
            for (const Coleccion& set : aprobados) {
                if (!p_K4R.booCrearFicheroDatosMK4R(set, e.strFicheroDatos())) {
                    e.booFallo = true;
                    return;
                }
            }
            booCorrecto = true;
            ++p_lngEscritos;
        });
        // A line says passed only for a recipient whose certificates went to the print.
        if (p_frmProceso) p_frmProceso->AsignarValidacion(booCorrecto, motivos);
    }
    // The whole log in sight before the print module starts.
    if (p_frmProceso) p_frmProceso->MostrarUltima();
}

} // namespace PAZ83
