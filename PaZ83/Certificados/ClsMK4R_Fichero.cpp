// The certificate for a certificate run: the recipient's line code, the assembled certificate and
// its lines of the run's data file.
#include "ClsMK4R.h"

#include "ApoyoVentanas.h"
#include "CodePage.h"
#include "FicheroEntero.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsPerceptor.h"
#include "clsProcesadorFicheros.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"

#include <QFile>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strDEC_K4R = QStringLiteral("DEC_K4R");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strOTROS = QStringLiteral("OTROS");

// Appends the lines to the file, each ended by CR LF, in the ANSI code page. All or nothing: a
// write that fails takes back what it wrote, so the file keeps only whole certificates.
bool booGuardarRegistros(const QStringList& p_Lineas, const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("Guardar Registros MK4R");
    QFile f(p_strFichero);
    const bool booNuevo = !f.exists();
    // Unbuffered: every byte handed on is in the file, or the write says why it is not.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        Informar(QStringLiteral("No se puede abrir el fichero '") + p_strFichero + QStringLiteral("': ") +
                     f.errorString(),
                 strTitulo);
        return false;
    }
    // A data file holds personal data: for the user alone.
    if (booNuevo) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const qint64 lngTamaño = f.size();
    QByteArray bytes;
    for (const QString& l : p_Lineas)
        bytes += Plataforma::bytAAnsi(l) + "\r\n";
    if (Plataforma::booEscribirTodo(f, bytes) && f.size() == lngTamaño + bytes.size()) return true;
    const QString strError = f.errorString();
    f.resize(lngTamaño);
    Informar(QStringLiteral("No se puede escribir en el fichero '") + p_strFichero + QStringLiteral("': ") +
                 strError,
             strTitulo);
    return false;
}

// A box line of the format built from its values in field order; empty after the engine's box.
QString strLineaPartida(const QString& p_strFormato, const QStringList& p_Valores) {
    Coleccion valores;
    for (const QString& s : p_Valores)
        valores.booAgregar(Variante(s));
    return goFicherosK4R->strCOL_FTO(p_strFormato, valores);
}

// The recipient's postal code as R01 carries it. The records hold the recipient's province and
// nothing more of its address: the province's two digits and "000" (the certificate module takes
// the first two as the province of the code and the last three as its number); empty without a
// province.
QString strCodigoPostal(const Coleccion& p_Perceptor) {
    const double dblProvincia =
        T::Val(T::Trim(strLeer(strPERCEPTOR, QStringLiteral("PROVINCIA_COD"), p_Perceptor)));
    if (!(dblProvincia >= 1 && dblProvincia < 100)) return {};
    return QString::number(static_cast<int>(dblProvincia)).rightJustified(2, u'0') + QStringLiteral("000");
}

} // namespace

void CentimosPartida(Moneda p_curImporte, QString& p_strSigno, QString& p_strCentimos) {
    const int64_t lngDiezmilesimas = p_curImporte.lngDiezmilesimas();
    p_strSigno = lngDiezmilesimas < 0 ? QStringLiteral("-") : QStringLiteral("+");
    // The magnitude as unsigned, which also holds that of the least amount.
    const uint64_t lngMagnitud = lngDiezmilesimas < 0 ? uint64_t{0} - static_cast<uint64_t>(lngDiezmilesimas)
                                                      : static_cast<uint64_t>(lngDiezmilesimas);
    p_strCentimos = QString::number((lngMagnitud + 50) / 100);
}

bool ClsMK4R::booCodPer(QString p_strNifRetenedor, QString p_strNifPerceptor, QString p_strCodRep,
                        int32_t& p_lngCodPer) {
    const QString strTitulo = QStringLiteral("Funciones generales de colecciones:booCodPer");
    p_lngCodPer = 0;
    p_strNifRetenedor = T::Trim(p_strNifRetenedor);
    p_strNifPerceptor = T::Trim(p_strNifPerceptor);
    p_strCodRep = T::Trim(p_strCodRep);
    if (p_strNifRetenedor.isEmpty() || p_strNifPerceptor.isEmpty() || p_strCodRep.isEmpty()) return true;
    std::vector<QStringList> filas;
    if (!SentenciasRegistro::booConsultar(
            QStringLiteral("SELECT DISTINCT COD_PER FROM PERCEPTOR WHERE NIF_RET=? AND NIF=? AND COD_REP=? "
                           "ORDER BY COD_PER LIMIT 1"),
            {Variante(p_strNifRetenedor), Variante(p_strNifPerceptor), Variante(p_strCodRep)}, filas,
            strTitulo))
        return false;
    if (filas.empty()) return false;
    bool booNumero = false;
    const int32_t lngCodPer = filas.front().value(0).toInt(&booNumero);
    if (!booNumero) return false;
    p_lngCodPer = lngCodPer;
    return true;
}

bool ClsMK4R::booCalcularDeclaracionesK4R(const QString& p_strNifRetenedor, const QString& p_strNifPerceptor,
                                          const QString& p_strCodRep, int32_t p_lnCodPer,
                                          int32_t p_lngEjercicio, Coleccion& p_Declaraciones,
                                          ResultadoK4R* p_Resultado, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("Funciones generales de colecciones:booCalcularK4R");
    p_Declaraciones.Vaciar();
    if (!booGestores(strTitulo)) return false;
    auto ret = std::make_shared<Coleccion>();
    if (!clsRetenedor().booBAS_MEM(*ret, p_strNifRetenedor)) return false;
    auto per = std::make_shared<Coleccion>();
    const bool booBien = clsPerceptor().booBAS_MEM(*per, *ret, p_strNifPerceptor, p_strCodRep, p_lnCodPer);
    // A certificate never saved is composed all the same; whether it could be computed is the
    // caller's to weigh.
    auto dec = std::make_shared<Coleccion>();
    const ResultadoK4R r = Componer(*dec, *ret, *per, p_lngEjercicio, p_strIdioma);
    if (p_Resultado) *p_Resultado = r;
    // A recipient with a representative keeps its own name in NOMBRE_REP.
    if (booTextoMayor(p_strCodRep, QStringLiteral("0")))
        booAsignar(strPERCEPTOR, QStringLiteral("NOMBRE"),
                   Variante(strLeer(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), *per)), *per);
    Poner(p_Declaraciones, strDEC_K4R, dec);
    Poner(p_Declaraciones, strRETENEDOR, ret);
    Poner(p_Declaraciones, strPERCEPTOR, per);
    return booBien;
}

bool ClsMK4R::booCrearFicheroDatosMK4R(const Coleccion& p_Datos, const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("(Perceptor) ObtenerRegistros");
    if (!goGestorObjetos || !goFicherosK4R) {
        Informar(ApoyoVentanas::strERR_SIN_OBJETO, strTitulo);
        return false;
    }
    bool booBien = true;
    QStringList lineas;

    // The texts of the four records by counter, for R01, R04 and R05.
    Coleccion mac;
    bool booMAC = true;
    for (const QString& strObjeto : {strDEC_K4R, strRETENEDOR, strPERCEPTOR, strOTROS}) {
        auto rec = Registro(p_Datos, strObjeto);
        if (!rec) {
            Informar(QStringLiteral("No hay registro del objeto '") + strObjeto +
                         QStringLiteral("' entre los valores."),
                     QStringLiteral("Cargar MAC"));
            booMAC = false;
            continue;
        }
        if (strObjeto == strPERCEPTOR) {
            // The caller's record stays as it is.
            rec = std::make_shared<Coleccion>(*rec);
            booAsignar(strPERCEPTOR, QStringLiteral("CP"), Variante(strCodigoPostal(*rec)), *rec);
        }
        if (!goGestorObjetos->booObtenerMAC_FIC(*rec, strObjeto, mac, false)) booMAC = false;
    }
    AgregarDatosDuplicados(mac, *goGestorObjetos, strPERCEPTOR);
    AgregarDatosDuplicados(mac, *goGestorObjetos, strOTROS);
    if (booMAC) {
        for (const QString& strFormato :
             {QStringLiteral("R01"), QStringLiteral("R04"), QStringLiteral("R05")}) {
            // An empty line is one the engine could not build (it has said why).
            const QString l = goFicherosK4R->strGenerarRegistro(strFormato, mac);
            if (l.isEmpty())
                booBien = false;
            else
                lineas << l;
        }
    } else {
        booBien = false;
    }
    if (!booRecuperarPartidas(strRETENEDOR, p_Datos, lineas)) booBien = false;
    if (!booRecuperarPartidas(strDEC_K4R, p_Datos, lineas)) booBien = false;
    // Half a certificate would be read as a whole one: it is not written.
    if (!booBien) return false;
    return booGuardarRegistros(lineas, p_strFichero);
}

bool ClsMK4R::booRecuperarPartidas(const QString& p_strObjeto, const Coleccion& p_Set,
                                   QStringList& p_Lineas) {
    const QString strTitulo = QStringLiteral("Recuperar partidas");
    const auto rec = Registro(p_Set, p_strObjeto);
    if (!rec) {
        Informar(QStringLiteral("No hay registro del objeto '") + p_strObjeto +
                     QStringLiteral("' entre los valores."),
                 strTitulo);
        return false;
    }
    bool booBien = true;
    Coleccion propiedades;
    goGestorObjetos->ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const Variante& v : propiedades) {
        const QString strPropiedad = v.strValor();
        const int32_t lngPartida = goGestorObjetos->lngPartida(p_strObjeto, strPropiedad);
        if (lngPartida <= 0) continue;
        const QString strPartida = QString::number(lngPartida);
        const QString strTipo = goGestorObjetos->strTipoDato(p_strObjeto, strPropiedad);
        QString strLinea;
        if (strTipo.contains(QLatin1String("IMPORTE"))) {
            Moneda cur;
            goGestorObjetos->RecuperarValor(p_strObjeto, strPropiedad, cur, *rec);
            if (cur.booEsCero()) continue;
            QString strSigno, strCentimos;
            CentimosPartida(cur, strSigno, strCentimos);
            strLinea = strLineaPartida(QStringLiteral("P00IM"),
                                       {QStringLiteral("P00IM"), strPartida, strSigno, strCentimos});
        } else if (strTipo == QLatin1String("ENTERO")) {
            int32_t lng = 0;
            goGestorObjetos->RecuperarValor(p_strObjeto, strPropiedad, lng, *rec);
            if (lng < 1) continue;
            strLinea = strLineaPartida(QStringLiteral("P00FE"),
                                       {QStringLiteral("P00FE"), strPartida, QString::number(lng)});
        } else if (strTipo == QLatin1String("TEXTO")) {
            QString str;
            goGestorObjetos->RecuperarValor(p_strObjeto, strPropiedad, str, *rec);
            if (str.isEmpty()) continue;
            strLinea = strLineaPartida(QStringLiteral("P00TX"), {QStringLiteral("P00TX"), strPartida, str});
        } else {
            continue;
        }
        if (strLinea.isEmpty())
            booBien = false;
        else
            p_Lineas << strLinea;
    }
    return booBien;
}

} // namespace PAZ83
