/*
 * Loads, saves, validates and totals the annual declaration, and reads the withholder's
 * recipients. Loading and saving share one connection, whose value set pairs the declaration's
 * record with the withholder's, because the row is found by the withholder's key. The total is
 * worked out in memory only and reaches the database with the next save. Recipients come either as
 * one whole list or row by row; both ways give the same columns in the same order.
 */
#include "clsDeclaracion.h"

#include "Dialogos.h"
#include "Moneda.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"

#include <array>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using SentenciasRegistro::Ejecucion;
using SentenciasRegistro::Sentencia;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strDEC = QStringLiteral("DEC_Z83");
const QString strCON_DEC = QStringLiteral("DATOS_DEC_Z83");

// Property names of the record. Calcular keeps the amount of the name at index i in its own array
// at index i, so both need the same length.
const std::array<const char*, 12> kMeses = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                            "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                            "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

} // namespace

bool clsDeclaracion::booNUEVA(Coleccion& p_Datos) {
    return booNuevoRegistro(strDEC, QStringLiteral("Declaración NUEVA"), p_Datos);
}

bool clsDeclaracion::booBAS_MEM(Coleccion& p_Datos, const Coleccion& p_Retenedor) {
    const QString strTitulo = QStringLiteral("(Declaración) BAS->MEM");
    if (!booGestores(strTitulo)) return false;
    booNUEVA(p_Datos);
    // The set shares this record, so the load writes straight into it. Its contents are moved back
    // below whatever the result, or the caller would be left with an emptied collection.
    auto rec = std::make_shared<Coleccion>(std::move(p_Datos));
    Coleccion set;
    Poner(set, strDEC, rec);
    // A copy, because the set's records can be written to during the load and the caller's
    // withholder must stay as it is.
    Poner(set, QStringLiteral("RETENEDOR"), std::make_shared<Coleccion>(p_Retenedor));
    const bool booBien = SentenciasRegistro::booCargarConexion(strCON_DEC, set, strTitulo);
    p_Datos = std::move(*rec);
    return booBien;
}

// An UPDATE even when p_booAlta is true, since the declaration has no row of its own: the
// withholder has to be stored first. Every return before booConfirmar leaves the transaction to be
// undone.
bool clsDeclaracion::booMEM_BAS(Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma) {
    (void)p_booAlta;
    const QString strTitulo = QStringLiteral("(Declaración) MEM->BAS");
    if (!booGestores(strTitulo)) return false;
    TransaccionRegistro trans(strTitulo);
    if (!trans.booActiva()) return false;
    Ejecucion e;
    if (!SentenciasRegistro::booEjecutarConexion(strCON_DEC, Sentencia::Actualizar, p_Datos, true, true, e,
                                                 p_strIdioma))
        return false;
    if (e.lngFilas == 0) {
        // Nothing was written: the withholder whose row holds the declaration is not stored.
        Informar(ObtenerMensaje(QStringLiteral("CLS"), 20, p_strIdioma), gstrTITULO);
        return false;
    }
    return trans.booConfirmar();
}

bool clsDeclaracion::booValidar(Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("(Declaración) Validar");
    const auto rec = Registro(p_Datos, strDEC);
    const auto meses = Lista(QStringLiteral("MESES"));
    // The lambda below dereferences rec and meses, so a null one has to end here.
    if (!goValidaciones || !goGestorErrores || !rec || !meses) {
        Informar(QStringLiteral("No se puede validar la declaración."), strTitulo);
        return false;
    }
    return booMostrarValidacion(
        [&](ZJ05_GESERR::clsListaErrores& lista) {
            return goValidaciones->booValidarDeclaracion(*rec, *meses, p_strIdioma, lista);
        },
        p_strIdioma, p_strProp);
}

void clsDeclaracion::Calcular(Coleccion& p_Datos, bool p_booSinMarca) {
    if (!goGestorObjetos) return;
    const QString strTipo = strLeer(strDEC, QStringLiteral("TIPO_RESUMEN"), p_Datos);
    std::array<Moneda, 12> importes{};
    bool booConImportes = false;
    for (size_t i = 0; i < kMeses.size(); ++i) {
        goGestorObjetos->RecuperarValor(strDEC, QString::fromLatin1(kMeses[i]), importes[i], p_Datos);
        // Each month is tested, not the sum, so the mark does not depend on the total.
        if (!importes[i].booEsCero()) booConImportes = true;
    }
    // A mark already present is kept, and p_booSinMarca leaves even a blank one alone.
    if (!p_booSinMarca && T::Trim(strTipo).isEmpty() && booConImportes)
        booAsignar(strDEC, QStringLiteral("TIPO_RESUMEN"), Variante(QStringLiteral("S")), p_Datos);
    Moneda curTotal;
    for (const Moneda& m : importes) {
        Moneda curSuma;
        // The sum is taken over only when it succeeds. On overflow the total goes back to zero, so
        // TOTAL never holds the sum of just the first months.
        if (!curTotal.booSumar(m, curSuma)) {
            Informar(QStringLiteral("Desbordamiento"), QStringLiteral("Calcular"));
            curTotal = Moneda();
            break;
        }
        curTotal = curSuma;
    }
    booAsignar(strDEC, QStringLiteral("TOTAL"), Variante(curTotal), p_Datos);
}

namespace {

// COD_PER settles equal names: two rows named alike with numbers 7 and 12 come out 7 first. The
// ordering query below needs the same ORDER BY to give the same list.
const QString strSQL_PERCEPTORES = QStringLiteral(
    "SELECT [NIF], [COD_REP], [COD_PER], [NOMBRE], [CLAVE_PER], [SUBCLAVE] FROM [LST02] "
    "WHERE [NIF_RET]=? ORDER BY [NOMBRE], [COD_PER]");
// Read one at a time, the rows are put in order holding only each one's name and number (a sort the
// engine may keep in memory stays small), and each row is then read by its number, which is unique
// over the table.
const QString strSQL_ORDEN_PERCEPTORES =
    QStringLiteral("SELECT [COD_PER] FROM [LST02] WHERE [NIF_RET]=? ORDER BY [NOMBRE], [COD_PER]");
// The columns must stay in the order of strSQL_PERCEPTORES, since readers know them by position
// alone.
const QString strSQL_FILA_PERCEPTOR = QStringLiteral(
    "SELECT [NIF], [COD_REP], [COD_PER], [NOMBRE], [CLAVE_PER], [SUBCLAVE] FROM [LST02] "
    "WHERE [NIF_RET]=? AND [COD_PER]=?");
const QString strTITULO_PERCEPTORES = QStringLiteral("Obtener Perceptores");

// Items are added without a key: NIF is the first and SUBCLAVE the sixth.
void Fila(const QStringList& p_Textos, Coleccion& p_Fila) {
    p_Fila.Vaciar();
    for (const QString& s : p_Textos)
        p_Fila.booAgregar(Variante(s));
}

} // namespace

clsDeclaracion::PerceptoresPorFilas::PerceptoresPorFilas(const QString& p_strNifRet)
    : m_consulta(strSQL_ORDEN_PERCEPTORES, {Variante(p_strNifRet)}, strTITULO_PERCEPTORES),
      m_strNifRet(p_strNifRet) {}

// The outer query gives only the next number, and a second query fetches that row. p_Fila is
// emptied first, so it stays empty at the end or after a failure.
bool clsDeclaracion::PerceptoresPorFilas::booSiguiente(Coleccion& p_Fila) {
    p_Fila.Vaciar();
    while (!m_booFallo && m_consulta.booSiguiente(m_fila)) {
        // m_consulta knows nothing of a failure here, so a flag of its own records it and stops
        // later calls.
        if (!SentenciasRegistro::booConsultar(strSQL_FILA_PERCEPTOR, {Variante(m_strNifRet), Variante(m_fila.value(0))},
                                              m_filas, strTITULO_PERCEPTORES)) {
            m_booFallo = true;
            return false;
        }
        // A row gone since the sort (deleted by this connection in between) is passed over.
        if (m_filas.empty()) continue;
        Fila(m_filas.front(), p_Fila);
        return true;
    }
    return false;
}

bool clsDeclaracion::booObtenerPerceptores(const QString& p_strNifRet, Coleccion& p_Datos) {
    p_Datos.Vaciar();
    // The whole list is held anyway: one statement reads every row as it sorts them.
    SentenciasRegistro::ConsultaPorFilas consulta(strSQL_PERCEPTORES, {Variante(p_strNifRet)}, strTITULO_PERCEPTORES);
    QStringList textos;
    while (consulta.booSiguiente(textos)) {
        // A new collection for each row, because the list keeps it.
        auto fila = Coleccion::Nueva();
        Fila(textos, *fila);
        p_Datos.booAgregar(Variante(std::move(fila)));
    }
    // The loop also ends on a failure; the rows read so far are then dropped, so a partial list is
    // not taken for a whole one.
    if (!consulta.booFallo()) return true;
    p_Datos.Vaciar();
    return false;
}

} // namespace PAZ83
