// The re-validation's shared parts (reads, entries, the run's lists) and the rules that work from
// the object definitions alone: mandatory properties, tax year and amount caps.
#include "clsValidacionesZ83_Comun.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "ClsGestorErrores.h"
#include "FuncionesEspecialesObjetos.h"
#include "Principal.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "Texto.h"
#include "clsgestorObjetos.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace Validaciones {

void MostrarError(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

// The sign is not counted in the width and longer numbers are not cut: with two digits, 7 gives
// "07", -5 gives "-05" and 123 stays "123". Widening to 64 bits before std::abs is needed because
// the lowest int32_t has no positive counterpart in 32 bits.
QString strCeros(int32_t p_lngValor, int p_intCifras) {
    const QString strCifras = QString::number(std::abs(static_cast<int64_t>(p_lngValor)));
    return (p_lngValor < 0 ? QStringLiteral("-") : QString()) + strCifras.rightJustified(p_intCifras, u'0');
}

QString strDetalleNif(const QString& p_strNif) {
    return QStringLiteral("NIF: ") + p_strNif;
}

} // namespace Validaciones

using namespace Validaciones;

// Throws instead of returning null, so a rule started without a submission or its object manager
// ends inside booRegla as failed rather than dereferencing a null pointer.
ZJ05_GESOBJ::clsgestorObjetos& clsValidacionesZ83::Objetos() const {
    if (!objPresentacion || !objPresentacion->clsGestorObjetos)
        throw ErrorRegla(QStringLiteral("La validación no tiene el gestor de objetos de la presentación."));
    return *objPresentacion->clsGestorObjetos;
}

QString clsValidacionesZ83::strIdioma() const {
    if (!objPresentacion || !objPresentacion->clsGestorParametros)
        throw ErrorRegla(QStringLiteral("La validación no tiene los parámetros de la presentación."));
    return objPresentacion->clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
}

// The entry carries the member strReferencia, so the caller has to set it for the current record
// before calling a rule; otherwise the entry bears the reference of an earlier record.
void clsValidacionesZ83::Grave(const QString& p_strCodigo, Coleccion& p_colErrores,
                               const QString& p_strDetalle) {
    if (!objPresentacion) throw ErrorRegla(QStringLiteral("La validación no tiene presentación."));
    Principal::ColeccionarErrorGrave(*objPresentacion, p_strCodigo, strReferencia, p_colErrores,
                                     p_strDetalle);
}

// Unlike Grave, this takes the reference as a parameter and does not look at strReferencia. The
// message is trimmed first so that the colon follows its last visible character.
void clsValidacionesZ83::Aviso(const QString& p_strCodigo, int16_t p_intNumero,
                               const QString& p_strReferencia, const QString& p_strNif,
                               Coleccion& p_colErrores) {
    if (!objPresentacion || !objPresentacion->clsGestorErrores || !objPresentacion->clsGestorMensajes)
        throw ErrorRegla(QStringLiteral("La validación no tiene los servicios de la presentación."));
    const QString strTexto = T::Trim(
        objPresentacion->clsGestorMensajes->strMensaje(p_strCodigo, QStringLiteral("AVI"), strIdioma()));
    // The NIF after ": ", as in the serious entries, so that the text reads apart from the message.
    objPresentacion->clsGestorErrores->booActualizarColeccionErrores(
        p_intNumero, p_strCodigo, QStringLiteral("AVI"),
        strTexto + QStringLiteral(": ") + strDetalleNif(p_strNif), p_strReferencia, p_colErrores);
}

// Without a submission this answers 0 and does not throw, unlike the other accessors here.
int16_t clsValidacionesZ83::intNumeroDeclaracion() const {
    return objPresentacion ? objPresentacion->intNumeroDeclaracionProceso() : int16_t{0};
}

// A missing entry and an entry that holds no collection are treated alike: both throw. The
// returned pointer is never null, which is why the callers dereference it at once.
std::shared_ptr<Coleccion> clsValidacionesZ83::colEntrada(const Coleccion& p_colDatos,
                                                          const QString& p_strObjeto) const {
    const Variante* v = p_colDatos.pItem(p_strObjeto);
    std::shared_ptr<Coleccion> col = v ? v->colValor() : nullptr;
    if (!col) throw ErrorRegla(QStringLiteral("No hay valores del objeto '") + p_strObjeto + u'\'');
    return col;
}

QString clsValidacionesZ83::strValor(const Coleccion& p_colObjeto, const QString& p_strObjeto,
                                     const QString& p_strPropiedad) const {
    QString strValor;
    Objetos().RecuperarValor(p_strObjeto, p_strPropiedad, strValor, p_colObjeto);
    return strValor;
}

// A result of 0 may be a stored zero or a refused read. A rule that accepts 0 therefore also
// accepts a value the manager would not deliver.
int32_t clsValidacionesZ83::lngValor(const Coleccion& p_colObjeto, const QString& p_strObjeto,
                                     const QString& p_strPropiedad) const {
    int32_t lngValor = 0;
    Objetos().RecuperarValor(p_strObjeto, p_strPropiedad, lngValor, p_colObjeto);
    return lngValor;
}

Moneda clsValidacionesZ83::curValor(const Coleccion& p_colObjeto, const QString& p_strObjeto,
                                    const QString& p_strPropiedad) const {
    Moneda curValor;
    Objetos().RecuperarValor(p_strObjeto, p_strPropiedad, curValor, p_colObjeto);
    return curValor;
}

// The object name serves twice, as the key of the entry in the data collection and as the name of
// the definition. A rule that reads many properties of one object can call colEntrada once and use
// strValor, lngValor and curValor to save the repeated lookups.
QString clsValidacionesZ83::strLeer(const Coleccion& p_colDatos, const QString& p_strObjeto,
                                    const QString& p_strPropiedad) const {
    return strValor(*colEntrada(p_colDatos, p_strObjeto), p_strObjeto, p_strPropiedad);
}

int32_t clsValidacionesZ83::lngLeer(const Coleccion& p_colDatos, const QString& p_strObjeto,
                                    const QString& p_strPropiedad) const {
    return lngValor(*colEntrada(p_colDatos, p_strObjeto), p_strObjeto, p_strPropiedad);
}

Moneda clsValidacionesZ83::curLeer(const Coleccion& p_colDatos, const QString& p_strObjeto,
                                   const QString& p_strPropiedad) const {
    return curValor(*colEntrada(p_colDatos, p_strObjeto), p_strObjeto, p_strPropiedad);
}

// A refused write throws, whereas a refused read is tolerated: going on would leave later rules
// working with the old value while this one reported success.
void clsValidacionesZ83::Guardar(Coleccion& p_colObjeto, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const Variante& p_valor) const {
    if (!Objetos().AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_colObjeto))
        throw ErrorRegla(QStringLiteral("No se ha podido guardar la propiedad '") + p_strPropiedad +
                         QStringLiteral("' del objeto '") + p_strObjeto + u'\'');
}

void clsValidacionesZ83::Escribir(Coleccion& p_colDatos, const QString& p_strObjeto,
                                  const QString& p_strPropiedad, const Variante& p_valor) const {
    Guardar(*colEntrada(p_colDatos, p_strObjeto), p_strObjeto, p_strPropiedad, p_valor);
}

// The blank test works on a trimmed copy, but the text is returned as it was read. When both
// properties are blank the result is blank too, and the detail shows no number.
QString clsValidacionesZ83::strNifPerceptor(const Coleccion& p_colDatos) const {
    const QString strNif = strLeer(p_colDatos, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF_PER_2"));
    if (!T::Trim(strNif).isEmpty()) return strNif;
    return strLeer(p_colDatos, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF_REP_2"));
}

// The state leaves SinCargar at the first call and never returns to it, so a failed load is not
// tried again for the next record. The pointer refers to a member of this object and lives as long
// as it does.
const clsLstDescrip* clsValidacionesZ83::pLista(ListaRun& p_lista) {
    if (p_lista.estado == EstadoLista::SinCargar) {
        // Counts attempts, so a file that fails to load is included.
        ++m_lngLecturasListas;
        // The layout has to be set before the load, which splits the lines by it: in "X01|Text"
        // the key is "X01" and the description "Text".
        p_lista.lista.strSeparador = QStringLiteral("|");
        p_lista.lista.intNumeroCampos = 2;
        p_lista.lista.intPosicionClave = 1;
        p_lista.lista.intPosicionDescripcion = 2;
        const QString strFichero = Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(
            Plataforma::strCarpetaPrograma(), QStringLiteral("_PRN/") + QLatin1String(p_lista.szFichero)));
        p_lista.estado = p_lista.lista.booCargar_FicDescripciones(strFichero) ? EstadoLista::Cargada
                                                                              : EstadoLista::Fallida;
    }
    return p_lista.estado == EstadoLista::Cargada ? &p_lista.lista : nullptr;
}

// A null list, as pLista returns after a failed load, contains nothing, so every code is rejected.
// A key whose description is blank also counts as not listed.
bool Validaciones::booEnLista(const clsLstDescrip* p_pLista, const QString& p_strClave) {
    QString strDescripcion;
    return p_pLista && p_pLista->booObtenerDescripcion(p_strClave, strDescripcion) &&
           !T::Trim(strDescripcion).isEmpty();
}

namespace {

// (NUM - 2) nines, the decimal point and "99"; false when the cap lies beyond the amount type (no
// amount exceeds it).
bool booTope(int32_t p_lngNumero, Moneda& p_curTope) {
    // With NUM 5 there are three whole digits: 100 grows to 100000 hundredths, and one less is
    // 99999, the cap 999.99. A NUM of 2 or less leaves no whole digits and gives 0.99.
    const int32_t lngEnteros = std::max(p_lngNumero - 2, 0);
    int64_t lngCentimos = 100;
    for (int32_t i = 0; i < lngEnteros; ++i) {
        // Tested before multiplying, since a signed overflow is undefined behaviour. On this exit
        // p_curTope keeps its previous value, so the caller must look at the result first.
        if (lngCentimos > std::numeric_limits<int64_t>::max() / 10 / Moneda::ESCALA) return false;
        lngCentimos *= 10;
    }
    p_curTope = Moneda::DesdeDiezmilesimas((lngCentimos - 1) * (Moneda::ESCALA / 100));
    return true;
}

// A field text of zeros alone (with a sign or blanks): the amount 0, without converting it.
bool booTextoCero(const Variante& p_vTexto) {
    const QString* p = p_vTexto.pTexto();
    if (!p) return false;
    for (const QChar c : *p)
        if (c != u'0' && c != u' ' && c != u'+' && c != u'-') return false;
    // An empty text skips the loop and also counts as 0.
    return true;
}

// A field text of a sign perhaps and at most p_lngNumero digits: read with its last two digits as
// decimals, its absolute value is at most (p_lngNumero - 2) nines and ".99", the cap itself.
bool booDentroDelTope(const Variante& p_vTexto, int32_t p_lngNumero) {
    const QString* p = p_vTexto.pTexto();
    if (!p || p->isEmpty()) return false;
    qsizetype i = (*p)[0] == u'+' || (*p)[0] == u'-' ? 1 : 0;
    const qsizetype lngDigitos = p->size() - i;
    // A false here is no verdict, it only sends the amount to the full conversion. With NUM 5,
    // "+12345" has five digits and reads as 123.45, under 999.99; "0012345" has seven and is
    // converted although its value is the same.
    if (lngDigitos < 1 || lngDigitos > p_lngNumero) return false;
    for (; i < p->size(); ++i)
        if ((*p)[i] < u'0' || (*p)[i] > u'9') return false;
    return true;
}

} // namespace

// Works out the lists once for each object and record type and serves them from m_propiedades
// afterwards. The reference stays valid when other entries are added, because a std::map does not
// move its elements.
const clsValidacionesZ83::PropiedadesRegistro&
clsValidacionesZ83::Propiedades(const QString& p_strObjeto, const QString& p_strTipoRegistro) {
    const auto& g = Objetos();
    const void* pDefinicion = g.pDefinicion(p_strObjeto);
    PropiedadesRegistro& r = m_propiedades[p_strObjeto + u'|' + p_strTipoRegistro];
    // A new entry has a null definition and so never passes this test. An object without a
    // definition is worked out again at each call, and a changed definition pointer forces a
    // rebuild.
    if (r.pDefinicion == pDefinicion && pDefinicion) return r;
    // Emptied as a whole, because the loop appends and old properties would otherwise appear
    // twice.
    r = PropiedadesRegistro();
    Coleccion colPropiedades;
    g.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    const auto* d = g.pDefinicion(p_strObjeto);
    for (const Variante& v : colPropiedades) {
        const QString strPropiedad = v.strValor();
        // The property's tag holds its record type, so properties of the object's other records
        // are left out.
        if (T::Trim(g.strTag(p_strObjeto, strPropiedad)) != p_strTipoRegistro) continue;
        if (d && d->booObligatorio(strPropiedad)) r.obligatorias.push_back(strPropiedad);
        const QString strTipoDato = g.strTipoDato(p_strObjeto, strPropiedad);
        if (T::UCase(T::Trim(strTipoDato)) != u"IMPORTE") continue;
        ImporteConTope imp{strPropiedad, strTipoDato, false, Moneda(), g.lngNumero(p_strObjeto, strPropiedad)};
        imp.booTieneTope = booTope(imp.lngNumero, imp.curTope);
        r.importes.push_back(std::move(imp));
    }
    // Marked only once the lists are complete: if a call above throws, the entry keeps a null
    // definition and the next call rebuilds it.
    r.pDefinicion = pDefinicion;
    return r;
}

bool clsValidacionesZ83::booValidarDatosObligatorios(const Coleccion& p_colValor, Coleccion& p_colErrores,
                                                     const QString& p_strObjeto,
                                                     const QString& p_strTipoRegistro) {
    // p_colValor is the object's own values, not the collection keyed by object name that most
    // other rules take. The loop goes on after a missing value, so one record can produce several
    // "095" entries, each naming its property.
    return booRegla(QStringLiteral("Validar Datos Obligatorios"), [&] {
        const auto& g = Objetos();
        bool booBien = true;
        // The mandatory properties of the record type, in definition order.
        for (const QString& strPropiedad : Propiedades(p_strObjeto, p_strTipoRegistro).obligatorias) {
            if (!g.booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_colValor)) continue;
            Grave(QStringLiteral("095"), p_colErrores,
                  g.strDescripcion(p_strObjeto, strPropiedad, strIdioma()));
            booBien = false;
        }
        return booBien;
    });
}

bool clsValidacionesZ83::booValidarModeloEjercicio(int32_t p_lngEjercicio, const Coleccion& p_colDatos,
                                                   Coleccion& p_colErrores, const QString& p_strObjeto,
                                                   const QString& p_strTipoRegistro) {
    return booRegla(QStringLiteral("Validar Modelo Ejercicio"), [&] {
        // The record type completes the property name: type "2" reads EJERCICIO_2. A refused read
        // yields 0 and so fails against any other expected year.
        if (lngLeer(p_colDatos, p_strObjeto, QStringLiteral("EJERCICIO_") + p_strTipoRegistro) ==
            p_lngEjercicio)
            return true;
        Grave(QStringLiteral("834"), p_colErrores);
        return false;
    });
}

bool clsValidacionesZ83::booValidarTopesImportes(const QString& p_strObjeto, const Coleccion& p_colMAO,
                                                 const QString& p_strTipoRegistro, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Topes Importes"), [&] {
        const auto& g = Objetos();
        const auto colTextos = colEntrada(p_colMAO, p_strObjeto);
        bool booBien = true;
        for (const ImporteConTope& imp : Propiedades(p_strObjeto, p_strTipoRegistro).importes) {
            // Takes the field's text straight from the collection instead of going through
            // curLeer, so that the cheap tests below can settle most ordinary amounts without a
            // conversion.
            const Variante* pTexto = colTextos->pItem(imp.strPropiedad);
            if (!pTexto) continue;               // not on this record's line
            if (booTextoCero(*pTexto)) continue; // no cap is below 0
            // Too few digits to pass the cap: no conversion needed.
            if (imp.booTieneTope && booDentroDelTope(*pTexto, imp.lngNumero)) continue;
            const Moneda curValor = FuncionesEspecialesObjetos::curFIC_MEM_Currency(
                FuncionesEspecialesObjetos::strConvertirValorFIC(imp.strTipoDato, pTexto->strCStr()));
            Moneda curAbsoluto;
            // An amount whose absolute value the type cannot hold is beyond any cap.
            const bool booExcede =
                !curValor.booAbsoluto(curAbsoluto) || (imp.booTieneTope && curAbsoluto > imp.curTope);
            if (!booExcede) continue;
            Grave(QStringLiteral("862"), p_colErrores,
                  T::Trim(g.strDescripcion(p_strObjeto, imp.strPropiedad, strIdioma())));
            booBien = false;
        }
        return booBien;
    });
}

} // namespace ZJMZ8305
