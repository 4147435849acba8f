// Amount limits, negative amounts, the province prefix of a code and the expenses-only record.
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// These titles accompany failures of definitions or of the province table, not errors in the
// user's amounts.
const QString strTIT_TOTAL = QStringLiteral("Validar Total");
const QString strTIT_NEGATIVOS = QStringLiteral("Validar Negativos");
const QString strTIT_CODIGO_POSTAL = QStringLiteral("Validar Codigo Postal");

// 999999999.99, the most a month or the year's total of the declaration may hold.
constexpr Moneda curLIMITE_RESUMEN = Moneda::DesdeDiezmilesimas(9999999999900);

// The province code that the first two characters of a code give: leading blanks skipped, then
// digits up to the first other character; 0 when there is none.
int32_t lngPrefijoProvincia(const QString& strCodigo) {
    // At most two characters are read, so the value stays between 0 and 99 and cannot overflow.
    // "08001" gives 8, " 8" gives 8, "2A" gives 2, and both "A8" and an empty text give 0.
    const QStringView strDos = QStringView(strCodigo).left(2);
    int32_t lngValor = 0;
    qsizetype i = 0;
    while (i < strDos.size() && strDos.at(i) == u' ')
        ++i;
    for (; i < strDos.size() && strDos.at(i) >= u'0' && strDos.at(i) <= u'9'; ++i)
        lngValor = lngValor * 10 + (strDos.at(i).unicode() - u'0');
    return lngValor;
}

} // namespace

// The limit itself is accepted: 999999999.99 passes and 1000000000.00 does not. The caller
// supplies the error code and field, so months and total share this rule. Negative amounts pass.
bool clsGesValZ83::booValidarResumenRIC(Moneda p_curImporte, int32_t p_lngCodigo, const QString& p_strCampo,
                                        ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    if (p_curImporte <= curLIMITE_RESUMEN) return true;
    AgregarError(p_objListaErrores, p_lngCodigo, m_strOBJ_DECLARACION, p_strCampo);
    return false;
}

// Builds the largest amount that fits the field's defined length and compares the total with it.
// The limit follows the object definition, so a changed length there changes the rule without
// touching this code.
bool clsGesValZ83::booValidarTotal(Moneda p_curImporte, const QString& p_strCampo,
                                   ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    bool booFallo = false;
    // The box holds n characters: n-2 whole digits and two decimals.
    const int32_t lngLongitud = m_goGestorObjetos->lngNumero(m_strOBJ_OTROS, p_strCampo);
    // The decimal point takes no place in the box: a length of 12 leaves 10 nines and the limit
    // 9999999999.99.
    const int32_t lngNueves = lngLongitud - 2;
    Moneda curLimite;
    // A length of 2 or less leaves no whole digit, and a very long one forms a text that Moneda
    // may refuse. Testing the count first keeps T::String from getting a negative length.
    if (lngNueves <= 0 ||
        !Moneda::booDesdeTexto(T::String(lngNueves, u'9') + QStringLiteral(".99"), curLimite)) {
        MostrarErrorEjecucion(QStringLiteral("La longitud ") + QString::number(lngLongitud) +
                                  QStringLiteral(" de la propiedad '") + p_strCampo +
                                  QStringLiteral("' del objeto '") + m_strOBJ_OTROS +
                                  QStringLiteral("' no permite formar el importe máximo."),
                              strTIT_TOTAL);
        booFallo = true;
        // Gives the comparison below a defined limit after the failed conversion. Whatever the
        // amount, booFallo already makes the result false.
        curLimite = Moneda();
    }
    if (p_curImporte > curLimite) {
        AgregarError(p_objListaErrores, 68, m_strOBJ_OTROS, p_strCampo);
        booFallo = true;
    }
    return !booFallo;
}

bool clsGesValZ83::booValidarTotCalculados(const Coleccion& p_Otros, const QString& p_strIdioma,
                                           ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    (void)p_strIdioma;
    bool booFallo = false;
    for (const QString& strCampo :
         {QStringLiteral("IMP_TOT_PER_IMPORTE"), QStringLiteral("IMP_TOT_RET_ING_CUENTA")}) {
        const Moneda curTotal = curLeer(m_strOBJ_OTROS, strCampo, p_Otros);
        // The second total is checked even if the first is too large, so both can be reported
        // together.
        if (!booValidarTotal(curTotal, strCampo, p_objListaErrores)) booFallo = true;
    }
    return !booFallo;
}

bool clsGesValZ83::booValidarNegativos(const Coleccion& p_Registro, const QString& p_strObjeto,
                                       ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // An unknown object is a fault of the definitions, so it is shown as a runtime error and
    // leaves the list untouched. The result is still false: the record could not be checked.
    if (!m_goGestorObjetos->pDefinicion(p_strObjeto)) {
        MostrarErrorEjecucion(Util::strObjetoNoDefinido(p_strObjeto), strTIT_NEGATIVOS);
        return false;
    }
    // The loop follows the properties of the definition, not the entries that the record happens
    // to hold.
    Coleccion colPropiedades;
    m_goGestorObjetos->ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    for (const Variante& v : colPropiedades) {
        const QString strPropiedad = v.strValor();
        if (m_goGestorObjetos->booAdmiteNegativo(p_strObjeto, strPropiedad)) continue;
        // Just the properties of type IMPORTE+ that do not admit a negative are tested. Other
        // types are passed over, whatever they hold.
        if (T::Trim(m_goGestorObjetos->strTipoDato(p_strObjeto, strPropiedad)) != QLatin1String("IMPORTE+"))
            continue;
        if (curLeer(p_strObjeto, strPropiedad, p_Registro).booEsNegativo()) {
            // One is enough: the record is refused.
            AgregarError(p_objListaErrores, 100, p_strObjeto, strPropiedad);
            return false;
        }
    }
    return true;
}

// Returns true when the code's first two characters give a province of the list, and leaves that
// province in p_lngCod. For "08001" the prefix is 8; if the list has it, p_lngCod becomes 8.
// p_lngCod is not cleared here, so callers must pass it as 0.
bool clsGesValZ83::booValidarCodigoPostal(const Coleccion& p_colProvincias, const QString& x_strCodPostal,
                                          bool& p_booCorrecta, int32_t& p_lngCod) {
    p_booCorrecta = false;
    const int32_t lngPrefijo = lngPrefijoProvincia(x_strCodPostal);
    // The entries in order, 1 to n-1 and then 98, up to the first of the prefix's code.
    const Util::IndiceProvincias& indice = IndiceProvincias(p_colProvincias);
    const auto r = indice.Buscar(Util::IndiceProvincias::Columna::Codigo, static_cast<double>(lngPrefijo));
    // The search met a missing or malformed entry before it could decide. The position tells which
    // one, and its key goes into the message; p_booCorrecta stays false.
    if (r.booFallo) {
        const QString strClave = indice.strClave(r.lngPosicion);
        MostrarErrorEjecucion(r.booFaltaEntrada ? Util::strEntradaNoEncontrada(strClave)
                                                : Util::strEntradaIncorrecta(strClave),
                              strTIT_CODIGO_POSTAL);
        return false;
    }
    // Position 0 means that no entry has this code.
    if (r.lngPosicion != 0) {
        p_booCorrecta = true;
        p_lngCod = lngPrefijo;
    }
    // Prefix 0 is refused even if the list had such an entry, so "00123" fails.
    return p_lngCod != 0 && p_booCorrecta;
}

// Counts the filled values of the record and returns true for five or fewer. Five filled values
// still qualify, six do not, and an empty record qualifies too. Adding a field that is normally
// filled shifts this count.
bool clsGesValZ83::booEsRegistroGastos(const Coleccion& p_Perceptor) {
    int32_t lngRellenos = 0;
    for (const Variante& v : p_Perceptor) {
        switch (v.Tipo()) {
        case TipoVariante::Long:
            // Zero counts as not filled, the same as a zero amount or a blank text; a negative
            // value counts as filled.
            if (v.lngValor() != 0) ++lngRellenos;
            break;
        case TipoVariante::Moneda:
            if (!v.curValor().booEsCero()) ++lngRellenos;
            break;
        case TipoVariante::Texto:
            if (!Util::booEnBlanco(v.strValor())) ++lngRellenos;
            break;
        // Values of other types are left out of the count, even when they hold something.
        default:
            break;
        }
    }
    return lngRellenos <= 5;
}

} // namespace ZJ05_GesVal
