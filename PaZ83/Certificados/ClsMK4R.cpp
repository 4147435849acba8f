// The certificate record: its composition from the payment lines, the years list, the derivation,
// the saving and the validation.
#include "ClsMK4R.h"

#include "ApoyoVentanas.h"
#include "BFG_FOR.h"
#include "ClsActividadesEc.h"
#include "ClsAtrasos.h"
#include "ClsPremios.h"
#include "ClsRetribucionesDin.h"
#include "ClsRetribucionesEsp.h"
#include "ClsRetribucionesExe.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsGestorConexSQL.h"
#include "clsgestorObjetos.h"

#include <cmath>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using SentenciasRegistro::Ejecucion;
using SentenciasRegistro::Sentencia;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strDEC_K4R = QStringLiteral("DEC_K4R");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strCON_MK4R = QStringLiteral("DATOS_MK4R");
const QString strCON_PERCEPTOR = QStringLiteral("DATOS_PERCEPTOR");

const QString strSQL_EJERCICIOS = QStringLiteral(
    "SELECT EJ_DEVENGO, GAS_SEG_SOC FROM PERCEPTOR WHERE NIF_RET=? AND NIF=? AND COD_REP=? ORDER BY COD_PER");

// The number a text begins with, rounded to a 32-bit integer; 0 for none.
int32_t lngNumeroInicial(const QString& s) {
    const double d = std::nearbyint(T::Val(s));
    if (!(d > INT32_MIN && d < INT32_MAX)) return 0;
    return static_cast<int32_t>(d);
}

} // namespace

ClsMK4R::ClsMK4R() {
    m_colApartados.push_back(std::make_unique<ClsRetribucionesDin>());
    m_colApartados.push_back(std::make_unique<ClsRetribucionesEsp>());
    m_colApartados.push_back(std::make_unique<ClsRetribucionesExe>());
    m_colApartados.push_back(std::make_unique<ClsAtrasos>());
    m_colApartados.push_back(std::make_unique<ClsActividadesEc>());
    m_colApartados.push_back(std::make_unique<ClsPremios>());
}

ClsMK4R::~ClsMK4R() = default;

void ClsMK4R::VaciarApartados() {
    for (const auto& a : m_colApartados)
        a->Registros.clear();
}

bool ClsMK4R::booNUEVO(Coleccion& p_Datos) {
    return booNuevoRegistro(strDEC_K4R, QStringLiteral("Perceptor NUEVO"), p_Datos);
}

ResultadoK4R ClsMK4R::Componer(Coleccion& p_Datos, const Coleccion& p_Retenedor, const Coleccion& p_Perceptor,
                               int32_t p_lngEjercicio, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Perceptor) BAS->MEM");
    ResultadoK4R r;
    // Why a certificate is not computed, for the user: a line of the recipient that cannot be
    // read, or any other step (which has said what in its own box).
    const auto NoCalculado = [&](int32_t lngMensaje) {
        r.estado = ComposicionK4R::NoCalculado;
        r.strMotivo = ObtenerMensaje(QStringLiteral("CLS"), lngMensaje, p_strIdioma)
                          .replace(QStringLiteral("%1"), QString::number(p_lngEjercicio));
    };
    if (!booGestores(strTitulo)) {
        NoCalculado(41);
        return r;
    }
    // Whatever an earlier composition left behind (one stopped halfway) is no part of this one.
    VaciarApartados();
    booNUEVO(p_Datos);
    auto dec = std::make_shared<Coleccion>(std::move(p_Datos));
    Coleccion set;
    Poner(set, strDEC_K4R, dec);
    Poner(set, strRETENEDOR, std::make_shared<Coleccion>(p_Retenedor));
    Poner(set, strPERCEPTOR, std::make_shared<Coleccion>(p_Perceptor));
    booAsignar(strDEC_K4R, QStringLiteral("EJERCICIO"), Variante(p_lngEjercicio), *dec);

    bool booIlegible = false;
    bool booBien = booRecuperardatosK4R(set, booIlegible);
    if (booBien) {
        for (const auto& a : m_colApartados) {
            if (!a->booObtenerDatosK4R(set)) booBien = false;
            a->Registros.clear();
        }
    }
    VaciarApartados();
    if (!booBien) {
        NoCalculado(booIlegible ? 40 : 41);
    } else {
        // The certificate the user saved replaces the sums; none saved is no message, a saved one
        // that cannot be read is no certificate to show in its place.
        bool booSinFila = false;
        if (SentenciasRegistro::booCargarConexion(strCON_MK4R, set, strTitulo, &booSinFila))
            r.estado = ComposicionK4R::Guardado;
        else if (!booSinFila)
            NoCalculado(41);
    }
    p_Datos = std::move(*dec);
    return r;
}

bool ClsMK4R::booRecuperardatosK4R(Coleccion& p_Set, bool& p_booIlegible) {
    const QString strTitulo = QStringLiteral("Funciones generales de colecciones booRecuperardatosK4R");
    const auto ret = Registro(p_Set, strRETENEDOR);
    const auto per = Registro(p_Set, strPERCEPTOR);
    const auto dec = Registro(p_Set, strDEC_K4R);
    if (!ret || !per || !dec) {
        Informar(ApoyoVentanas::strERR_SIN_OBJETO, strTitulo);
        return false;
    }
    const QString strNifRet = strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret);
    const QString strNif = strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per);
    const QString strCodRep = strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *per);
    // Every line of the recipient with its values in one statement: one reading of the lines,
    // which no other workstation can change half-way, and no query per line.
    std::vector<QStringList> filas;
    if (!SentenciasRegistro::booConsultarConexion(
            strCON_PERCEPTOR, QStringLiteral("NIF_RET=? AND NIF=? AND COD_REP=? ORDER BY COD_PER"),
            {Variante(strNifRet), Variante(strNif), Variante(strCodRep)}, filas, strTitulo))
        return false;

    // The lines as the recipient record loads its row, and the years list from them (the years
    // with contributions, in line order).
    bool booBien = true;
    Coleccion ejercicios;
    AgregarEjercicio(ApartadosK4R::lngEJERCICIO, ejercicios);
    std::vector<std::shared_ptr<Coleccion>> lineas;
    lineas.reserve(filas.size());
    auto retLinea = std::make_shared<Coleccion>();
    Nuevo(strRETENEDOR, *retLinea);
    for (const QStringList& fila : filas) {
        auto linea = std::make_shared<Coleccion>();
        Nuevo(strPERCEPTOR, *linea);
        Coleccion setLinea;
        Poner(setLinea, strPERCEPTOR, linea);
        Poner(setLinea, strRETENEDOR, retLinea);
        Coleccion textos;
        for (const QString& s : fila)
            textos.booAgregar(Variante(s));
        // A line that cannot be loaded is no part of the certificate: offering what was read of
        // it would sum a half line; the composition fails instead, and its caller says why.
        if (!goGestorConexSQL->booBAS_MEM(strCON_PERCEPTOR, textos, setLinea, *goGestorObjetos) ||
            lngLeer(strPERCEPTOR, QStringLiteral("COD_PER"), *linea) <= 0) {
            p_booIlegible = true;
            booBien = false;
            continue;
        }
        Moneda curCotizacion;
        goGestorObjetos->RecuperarValor(strPERCEPTOR, QStringLiteral("GAS_SEG_SOC"), curCotizacion, *linea);
        if (!curCotizacion.booEsCero())
            AgregarEjercicio(lngLeer(strPERCEPTOR, QStringLiteral("EJ_DEVENGO"), *linea), ejercicios);
        lineas.push_back(std::move(linea));
    }

    const int32_t lngCertificado = lngLeer(strDEC_K4R, QStringLiteral("EJERCICIO"), *dec);
    for (const auto& linea : lineas) {
        int32_t lngDevengo = lngLeer(strPERCEPTOR, QStringLiteral("EJ_DEVENGO"), *linea);
        if (lngDevengo == 0) lngDevengo = ApartadosK4R::lngEJERCICIO;
        // The certificate of 2005 takes its own lines and those of every year without a
        // certificate of its own; any other takes the lines of its year.
        const bool booPertenece =
            lngCertificado == ApartadosK4R::lngEJERCICIO
                ? lngDevengo == ApartadosK4R::lngEJERCICIO ||
                      !ejercicios.booExiste(QStringLiteral("K_") + QString::number(lngDevengo))
                : lngDevengo == lngCertificado;
        if (!booPertenece) continue;
        Coleccion lineaSet;
        Poner(lineaSet, strPERCEPTOR, linea);
        for (const auto& a : m_colApartados)
            if (!a->booAñadirRegistro(lineaSet, lngCertificado)) booBien = false;
    }
    return booBien;
}

bool ClsMK4R::booObtenerEjerciciosII(const QString& p_strNifRetenedor, const QString& p_strNifPerceptor,
                                     const QString& p_strCodRep, Coleccion& p_colEjercicios) {
    const QString strTitulo = QStringLiteral("booObtenerEjerDevengo");
    AgregarEjercicio(ApartadosK4R::lngEJERCICIO, p_colEjercicios);
    std::vector<QStringList> filas;
    if (!SentenciasRegistro::booConsultar(
            strSQL_EJERCICIOS,
            {Variante(p_strNifRetenedor), Variante(p_strNifPerceptor), Variante(p_strCodRep)}, filas,
            strTitulo))
        return false;
    for (const QStringList& fila : filas) {
        const Moneda curCotizacion = BFG_FOR::curBAS_VAL(fila.value(1), QStringLiteral("E"));
        if (!curCotizacion.booEsCero()) AgregarEjercicio(lngNumeroInicial(fila.value(0)), p_colEjercicios);
    }
    return true;
}

void ClsMK4R::AgregarEjercicio(int32_t p_lngEjercicio, Coleccion& p_colEjercicios) {
    const int32_t lngEjercicio = p_lngEjercicio == 0 ? ApartadosK4R::lngEJERCICIO : p_lngEjercicio;
    p_colEjercicios.booAgregar(Variante(lngEjercicio), QStringLiteral("K_") + QString::number(lngEjercicio));
}

void ClsMK4R::Calcular(Coleccion& p_MK4R) {
    const QString strTitulo = QStringLiteral("Funciones generales de colecciones:booCalcular");
    const auto dec = Registro(p_MK4R, strDEC_K4R);
    if (!dec || !goGestorObjetos) {
        Informar(ApoyoVentanas::strERR_SIN_OBJETO, strTitulo);
        return;
    }
    for (int32_t n = 1; n <= 3; ++n) {
        Moneda curIntegro, curNoIntegrado, curAIntegrar;
        goGestorObjetos->RecuperarValor(strDEC_K4R, ApartadosK4R::strLinea("MK4R_RI", n), curIntegro, *dec);
        goGestorObjetos->RecuperarValor(strDEC_K4R, ApartadosK4R::strLinea("MK4R_CNI", n), curNoIntegrado,
                                        *dec);
        if (!curIntegro.booRestar(curNoIntegrado, curAIntegrar)) {
            ApartadosK4R::InformarDesbordamiento(strTitulo);
            continue;
        }
        if (curAIntegrar.booEsNegativo()) curAIntegrar = Moneda();
        booAsignar(strDEC_K4R, ApartadosK4R::strLinea("MK4R_RAI", n), Variante(curAIntegrar), *dec);
    }
}

bool ClsMK4R::booMEM_BAS(Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Perceptor) MEM->BAS");
    if (!booGestores(strTitulo)) return false;
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    if (!SentenciasRegistro::booEjecutarConexion(
            strCON_MK4R, p_booAlta ? Sentencia::Insertar : Sentencia::Actualizar, p_Datos, true, false, e)) {
        if (e.booDuplicada) Informar(ObtenerMensaje(QStringLiteral("CLS"), 8, p_strIdioma), gstrTITULO);
        return false;
    }
    if (!p_booAlta && e.lngFilas == 0) {
        // The certificate is no longer stored (deleted with its withholder elsewhere): nothing
        // was written, and saying so is the only honest answer.
        Informar(ObtenerMensaje(QStringLiteral("CLS"), 20, p_strIdioma), gstrTITULO);
        return false;
    }
    return trans.booConfirmar();
}

bool ClsMK4R::booValidar(const Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Perceptor) Validar");
    const auto dec = Registro(p_Datos, strDEC_K4R);
    if (!goValidaciones || !goGestorErrores || !dec) {
        Informar(QStringLiteral("No se puede validar el certificado."), strTitulo);
        return false;
    }
    return booMostrarValidacion(
        [&](ZJ05_GESERR::clsListaErrores& lista) {
            return goValidaciones->booValidarMK4R(*dec, p_strIdioma, lista);
        },
        p_strIdioma, p_strProp);
}

} // namespace PAZ83
