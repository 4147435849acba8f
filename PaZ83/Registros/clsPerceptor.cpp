#include "clsPerceptor.h"

#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <optional>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using SentenciasRegistro::Ejecucion;
using SentenciasRegistro::Sentencia;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strREG = QStringLiteral("REG_PERCEPTOR");
const QString strCON_PERCEPTOR = QStringLiteral("DATOS_PERCEPTOR");
const QString strCON_PERSONA = QStringLiteral("DATOS_PERSONA_PERCEPTOR");
const QString strCON_REP = QStringLiteral("DATOS_PERCEPTOR_REP");
const QString strCERO = QStringLiteral("0");

// The number the text begins with (0 when it begins with none).
int64_t lngNumeroInicial(const QString& s) {
    const QString t = T::Trim(s);
    int64_t n = 0;
    for (QChar c : t) {
        if (!c.isDigit() || n > 100000000000LL) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The withholder's copy a load reads into (the load may write the keys it read back into it, never
// into the caller's record): the same copy is filled again for the next recipient, in its own
// nodes, when nothing else holds it.
std::shared_ptr<Coleccion> RetenedorDeCarga(const Coleccion& p_Retenedor) {
    thread_local std::shared_ptr<Coleccion> copia;
    if (copia && copia.use_count() == 1)
        *copia = p_Retenedor;
    else
        copia = std::make_shared<Coleccion>(p_Retenedor);
    return copia;
}

} // namespace

bool clsPerceptor::booNUEVO(Coleccion& p_Datos) {
    return booNuevoRegistro(strPERCEPTOR, QStringLiteral("Perceptor NUEVO"), p_Datos);
}

bool clsPerceptor::booBAS_MEM(Coleccion& p_Datos, const Coleccion& p_Retenedor, QString p_strNif,
                              QString p_strCodRep, int32_t p_lngCodPer) {
    const QString strTitulo = QStringLiteral("(Perceptor) BAS->MEM");
    if (!booGestores(strTitulo)) return false;
    p_strNif = T::UCase(T::Trim(p_strNif));
    p_strCodRep = T::Trim(p_strCodRep);
    booNUEVO(p_Datos);
    if (p_strNif.isEmpty() || booTextoMenor(p_strCodRep, strCERO) || p_lngCodPer <= 0) return true;
    auto rec = std::make_shared<Coleccion>(std::move(p_Datos));
    booAsignar(strPERCEPTOR, QStringLiteral("NIF"), Variante(p_strNif), *rec);
    booAsignar(strPERCEPTOR, QStringLiteral("COD_REP"), Variante(p_strCodRep), *rec);
    booAsignar(strPERCEPTOR, QStringLiteral("COD_PER"), Variante(p_lngCodPer), *rec);
    Coleccion set;
    Poner(set, strPERCEPTOR, rec);
    Poner(set, strRETENEDOR, RetenedorDeCarga(p_Retenedor));
    QStringList conexiones = {strCON_PERSONA, strCON_PERCEPTOR};
    if (booTextoMayor(p_strCodRep, strCERO)) conexiones << strCON_REP;
    const bool booBien = SentenciasRegistro::booCargarConexiones(conexiones, set, strTitulo);
    p_Datos = std::move(*rec);
    return booBien;
}

bool clsPerceptor::booMEM_BAS(Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                              bool p_booImportacion) {
    const QString strTitulo = QStringLiteral("(Perceptor) MEM->BAS");
    if (!booGestores(strTitulo)) return false;
    const auto per = Registro(p_Datos, strPERCEPTOR);
    const auto ret = Registro(p_Datos, strRETENEDOR);
    if (!per || !ret) {
        Informar(QStringLiteral("No hay registro del perceptor y su retenedor entre los valores."),
                 strTitulo);
        return false;
    }
    const QString strCodRepAnterior = strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *per);
    const int32_t lngCodPerAnterior = lngLeer(strPERCEPTOR, QStringLiteral("COD_PER"), *per);
    // The codes of a save that does not end stored are not the record's.
    struct Restaurar {
        std::shared_ptr<Coleccion> rec;
        QString strCodRep;
        int32_t lngCodPer;
        bool booHecho = false;
        ~Restaurar() {
            if (booHecho) return;
            booAsignar(QStringLiteral("PERCEPTOR"), QStringLiteral("COD_REP"), Variante(strCodRep), *rec);
            booAsignar(QStringLiteral("PERCEPTOR"), QStringLiteral("COD_PER"), Variante(lngCodPer), *rec);
        }
    } restaurar{per, strCodRepAnterior, lngCodPerAnterior};

    // An import saves a withholder's recipients inside that withholder's savepoint, which it undoes
    // whole when a save fails: a savepoint per row as well would only make the engine copy the
    // row's pages aside once more for each row.
    const ZJ05_GESBAS::BaseDatos* dtb = SentenciasRegistro::Dtb();
    const bool booPropia = !p_booImportacion || !dtb || dtb->lngNivelTransaccion() == 0;
    std::optional<TransaccionRegistro> trans;
    if (booPropia) {
        trans.emplace(strTitulo);
        if (!trans->booActiva()) return false;
    }

    // 1. Representative code: a new row of a minor joins the group of the same name under the
    // withholder and NIF, or opens the next one. An existing row keeps its code, which is part
    // of its key.
    QString strCodRep = T::Trim(strCodRepAnterior);
    if (booTextoMayor(strCodRep, strCERO) && p_booAlta) {
        const QString strNifRet = strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret);
        const QString strNif = strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per);
        const QString strNombre =
            T::Trim(strFormatearNombre(strLeer(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), *per), strNif));
        std::vector<QStringList> filas;
        if (!SentenciasRegistro::booConsultar(
                QStringLiteral(
                    "SELECT [COD_REP] FROM [PERCEPTOR] WHERE [NIF_RET]=? AND [NIF]=? AND [NOMBRE_REP]=? "
                    "ORDER BY [COD_PER]"),
                {Variante(strNifRet), Variante(strNif), Variante(strNombre)}, filas, strTitulo))
            return false;
        if (!filas.empty()) {
            strCodRep = filas.front().value(0);
            if (strCodRep.isEmpty()) {
                Plataforma::MsgBox(QStringLiteral("Perceptor mal grabado"));
                strCodRep = strCERO;
            }
        } else {
            QString strMaximo;
            if (!lngMaxCodRepresentante(strNifRet, strNif, strMaximo)) {
                booAsignar(strPERCEPTOR, QStringLiteral("COD_REP"), Variante(QString()), *per);
                restaurar.booHecho = true;
                return false;
            }
            strCodRep = QString::number(lngNumeroInicial(strMaximo) + 1);
        }
        booAsignar(strPERCEPTOR, QStringLiteral("COD_REP"), Variante(strCodRep), *per);
    }

    // 2. Row number: the highest plus one, read inside this transaction, which holds the
    // database's write lock; the first row of the table gets 1.
    if (p_booAlta) {
        std::vector<QStringList> filas;
        if (!SentenciasRegistro::booConsultar(
                QStringLiteral("SELECT COALESCE(MAX([COD_PER]), 0) FROM [PERCEPTOR]"), {}, filas, strTitulo))
            return false;
        const int64_t lngSiguiente = (filas.empty() ? 0 : lngNumeroInicial(filas.front().value(0))) + 1;
        if (lngSiguiente > INT32_MAX) {
            Informar(ObtenerMensaje(QStringLiteral("CLS"), 21, p_strIdioma), gstrTITULO);
            return false;
        }
        booAsignar(strPERCEPTOR, QStringLiteral("COD_PER"), Variante(static_cast<int32_t>(lngSiguiente)),
                   *per);
    }

    Ejecucion e;
    bool booPersonaExistia = false;
    if (p_booAlta) {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Insertar, p_Datos, true,
                                                     false, e, p_strIdioma)) {
            if (!e.booDuplicada) return false;
            booPersonaExistia = true;
        }
        // A refused row takes the person just inserted with it.
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERCEPTOR, Sentencia::Insertar, p_Datos, true,
                                                     false, e, p_strIdioma)) {
            if (e.booDuplicada) Informar(ObtenerMensaje(QStringLiteral("CLS"), 2, p_strIdioma), gstrTITULO);
            return false;
        }
    } else {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERCEPTOR, Sentencia::Actualizar, p_Datos, true,
                                                     false, e, p_strIdioma))
            return false;
        if (e.lngFilas == 0) {
            Informar(ObtenerMensaje(QStringLiteral("CLS"), 20, p_strIdioma), gstrTITULO);
            return false;
        }
        // A line moved to another accrual year may have been the last its year's certificate had.
        if (!booBorrarCertificadosSinLineas(strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret),
                                            strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per), strCodRep))
            return false;
    }
    // The person part of a row with a representative is the representative's: never updated here.
    if ((!p_booAlta || booPersonaExistia) && strCodRep == strCERO) {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_PERSONA, Sentencia::Actualizar, p_Datos, true,
                                                     true, e, p_strIdioma))
            return false;
    }
    if (booTextoMayor(strCodRep, strCERO)) {
        if (!SentenciasRegistro::booEjecutarConexion(strCON_REP, Sentencia::Actualizar, p_Datos, true, true,
                                                     e, p_strIdioma))
            return false;
    }
    if (trans && !trans->booConfirmar()) return false;
    restaurar.booHecho = true;
    return true;
}

bool clsPerceptor::booELIMINAR(Coleccion& p_Datos, const Coleccion& p_Retenedor, const QString& p_strIdioma) {
    (void)p_strIdioma;
    const QString strTitulo = QStringLiteral("(Perceptor) ELIMINAR");
    if (!booGestores(strTitulo)) return false;
    Coleccion set;
    Poner(set, strPERCEPTOR, std::make_shared<Coleccion>(p_Datos));
    Poner(set, strRETENEDOR, std::make_shared<Coleccion>(p_Retenedor));
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    if (!SentenciasRegistro::booEjecutarConexion(strCON_PERCEPTOR, Sentencia::Eliminar, set, true, true, e))
        return false;
    if (!booBorrarCertificadosSinLineas(strLeer(strRETENEDOR, QStringLiteral("NIF"), p_Retenedor),
                                        strLeer(strPERCEPTOR, QStringLiteral("NIF"), p_Datos),
                                        strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), p_Datos)))
        return false;
    return trans.booConfirmar();
}

namespace {

// The certificates that no line is left to be made from: of 2005 when the recipient has no line,
// of another year when it has no line accrued in that year.
const QString strSIN_LINEAS = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM [PERCEPTOR] WHERE [PERCEPTOR].[NIF_RET]=[MK4R].[MK4R_RET_NIF]"
    " AND [PERCEPTOR].[NIF]=[MK4R].[MK4R_PER_NIF] AND [PERCEPTOR].[COD_REP]=[MK4R].[MK4R_COD_REP]"
    " AND ([MK4R].[EJERCICIO]=2005 OR [PERCEPTOR].[EJ_DEVENGO]=[MK4R].[EJERCICIO]))");

} // namespace

bool clsPerceptor::booBorrarCertificadosSinLineas(const QString& p_strNifRet, const QString& p_strNif,
                                                  const QString& p_strCodRep) {
    // A saved certificate wins over the sums of its lines; once its lines are gone it would win
    // over those of any line entered later under the same recipient, so it goes with them.
    QString strSQL = QStringLiteral("DELETE FROM [MK4R] WHERE [MK4R_RET_NIF]=?");
    std::vector<Variante> valores{Variante(p_strNifRet)};
    if (!p_strNif.isEmpty()) {
        strSQL += QStringLiteral(" AND [MK4R_PER_NIF]=? AND [MK4R_COD_REP]=?");
        valores.emplace_back(p_strNif);
        valores.emplace_back(p_strCodRep);
    }
    Ejecucion e;
    return SentenciasRegistro::booEjecutarSQL(strSQL + strSIN_LINEAS, valores, true, true, e);
}

bool clsPerceptor::booBorrarCertificadosSinLineas(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strNif,
                                                  QString& p_strMensaje) {
    ZJ05_GESBAS::ErrorBD error;
    if (p_Dtb.booEjecutar(QStringLiteral("DELETE FROM [MK4R] WHERE [MK4R_PER_NIF]=?") + strSIN_LINEAS,
                          {Variante(p_strNif)}, error))
        return true;
    p_strMensaje = error.strDescripcion;
    return false;
}

bool clsPerceptor::booCalcularRegPerceptor(const Coleccion& p_Perceptor, Coleccion& p_RegPerceptor) {
    if (!booNuevoRegistro(strREG, QStringLiteral("Calcular Reg Perceptor"), p_RegPerceptor)) return false;
    const QString strNif = strLeer(strPERCEPTOR, QStringLiteral("NIF"), p_Perceptor);
    QString strNombre;
    if (lngNumeroInicial(strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), p_Perceptor)) == 0) {
        booAsignar(strREG, QStringLiteral("NIF_PER"), Variante(strNif), p_RegPerceptor);
        strNombre = strLeer(strPERCEPTOR, QStringLiteral("NOMBRE"), p_Perceptor);
    } else {
        booAsignar(strREG, QStringLiteral("NIF_REP"), Variante(strNif), p_RegPerceptor);
        strNombre = strLeer(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), p_Perceptor);
    }
    booAsignar(strREG, QStringLiteral("NOMBRE"), Variante(strNombre), p_RegPerceptor);
    booAsignar(strREG, QStringLiteral("PROVINCIA_COD"),
               Variante(strLeer(strPERCEPTOR, QStringLiteral("PROVINCIA_COD"), p_Perceptor)), p_RegPerceptor);
    return true;
}

bool clsPerceptor::booObtenerRegistroPerceptor(const Coleccion& p_Retenedor, const Coleccion& p_Perceptor,
                                               const Coleccion& p_Otros, Coleccion& p_Registros) {
    // One record made over line after line, reusing its room; a new record each line would be
    // allocated and freed whole.
    static Coleccion reg;
    // A line is built only from an identification that could be made.
    if (!booCalcularRegPerceptor(p_Perceptor, reg)) return false;
    return booGenerarRegistro(p_Retenedor, p_Perceptor, p_Otros, reg, p_Registros);
}

bool clsPerceptor::booGenerarRegistro(const Coleccion& p_Retenedor, const Coleccion& p_Perceptor,
                                      const Coleccion& p_Otros, const Coleccion& p_RegPerceptor,
                                      Coleccion& p_Registros) {
    return booRegistrosFichero({{p_Retenedor, strRETENEDOR, true},
                                {p_Perceptor, strPERCEPTOR, true},
                                {p_Otros, QStringLiteral("OTROS"), true},
                                {p_RegPerceptor, strREG, false}},
                               {QStringLiteral("2")}, QStringLiteral("Generar registro"), p_Registros);
}

bool clsPerceptor::booValidar(Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Perceptor) Validar");
    const auto per = Registro(p_Datos, strPERCEPTOR);
    const auto ret = Registro(p_Datos, strRETENEDOR);
    if (!goValidaciones || !goGestorErrores || !per || !ret) {
        Informar(QStringLiteral("No se puede validar el perceptor."), strTitulo);
        return false;
    }
    return booMostrarValidacion(
        [&](ZJ05_GESERR::clsListaErrores& lista) {
            return goValidaciones->booValidarPerceptor(*per, *ret, p_strIdioma, lista);
        },
        p_strIdioma, p_strProp);
}

void clsPerceptor::Calcular(Coleccion& p_Perceptor, const Coleccion& p_Retenedor) {
    (void)p_Retenedor;
    if (!goGestorObjetos) return;
    if (strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), p_Perceptor) == strCERO)
        booAsignar(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), Variante(QString()), p_Perceptor);
    else
        booAsignar(strPERCEPTOR, QStringLiteral("NOMBRE"), Variante(QString()), p_Perceptor);
    if (T::Trim(strLeer(strPERCEPTOR, QStringLiteral("DISCAPACIDAD"), p_Perceptor)).isEmpty())
        booAsignar(strPERCEPTOR, QStringLiteral("DISCAPACIDAD"), Variante(strCERO), p_Perceptor);
}

bool clsPerceptor::lngMaxCodRepresentante(const QString& p_strNifRet, const QString& p_strNif,
                                          QString& p_strCodigo) {
    p_strCodigo.clear();
    std::vector<QStringList> filas;
    // As numbers: "10" is above "9".
    if (!SentenciasRegistro::booConsultar(
            QStringLiteral(
                "SELECT MAX(CAST([COD_REP] AS INTEGER)) FROM [PERCEPTOR] WHERE [NIF_RET]=? AND [NIF]=?"),
            {Variante(p_strNifRet), Variante(p_strNif)}, filas,
            QStringLiteral("Funciones generales de colecciones:lngMaxCodRepresentante")))
        return false;
    p_strCodigo = filas.empty() ? QString() : filas.front().value(0);
    if (p_strCodigo.isEmpty()) p_strCodigo = strCERO;
    return true;
}

} // namespace PAZ83
