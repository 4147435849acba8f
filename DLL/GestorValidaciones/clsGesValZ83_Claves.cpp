// The classification of a payment line: key with its Ceuta and Melilla mark, subkey, disability,
// accrual year; and the country lookup.
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strTIT_CLAVE = QStringLiteral("Validar Clave Percepción");
const QString strTIT_SUBCLAVE = QStringLiteral("Validar Subclave");
const QString strTIT_DISCAPACIDAD = QStringLiteral("Validar Discapacidad");
const QString strTIT_CODIGO_PAIS = QStringLiteral("Validar Código País");

const QString strCLAVE_PER = QStringLiteral("CLAVE_PER");
const QString strSUBCLAVE = QStringLiteral("SUBCLAVE");
const QString strDISCAPACIDAD = QStringLiteral("DISCAPACIDAD");
const QString strCEUTAMELILLA = QStringLiteral("CEUTAMELILLA");
const QString strEJ_DEVENGO = QStringLiteral("EJ_DEVENGO");

QString strListaIncorrecta(const QString& strLista) {
    return QStringLiteral("La lista de códigos '") + strLista +
           QStringLiteral("' tiene una entrada sin código.");
}

} // namespace

// Two results come back: the return value says whether the search could be carried out, and
// p_booCorrecta whether the code was found. A caller has to look at both. The search stops at the
// first match, so a malformed row is reported only when it stands before the matching one.
bool clsGesValZ83::booValidarCodigoPais(const Coleccion& p_colPaises, const QString& p_strCodigo,
                                        const QString& p_strIdioma, bool& p_booCorrecta) {
    (void)p_strIdioma;
    p_booCorrecta = false;
    // A code that is not numeric cannot be in the list, but that is the user's datum and not a
    // fault of the list: the result is true with p_booCorrecta left false.
    if (!T::booIsNumeric(p_strCodigo)) return true;
    const double dblBuscado = Util::dblValorNumerico(p_strCodigo);
    int32_t lngFila = 0;
    for (const Variante& v : p_colPaises) {
        // Counted before the row is examined, so the message numbers rows from 1 and names the row
        // that failed.
        ++lngFila;
        const auto fila = v.colValor();
        QString strCodigo;
        if (!fila || !Util::booTextoEntrada(*fila, QStringLiteral("CODIGO"), strCodigo) ||
            !T::booIsNumeric(strCodigo)) {
            MostrarErrorEjecucion(QStringLiteral("El código de la fila ") + QString::number(lngFila) +
                                      QStringLiteral(" de la lista de países no es numérico."),
                                  strTIT_CODIGO_PAIS);
            return false;
        }
        // The codes are compared by numeric value, not as text, so two spellings of the same
        // number match.
        if (Util::dblValorNumerico(strCodigo) == dblBuscado) {
            p_booCorrecta = true;
            break;
        }
    }
    return true;
}

bool clsGesValZ83::booValidarClavePercepcion(const Coleccion& p_Perceptor,
                                             ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarClaveLeida(strLeer(m_strOBJ_PERCEPTOR, strCLAVE_PER, p_Perceptor),
                                lngLeer(m_strOBJ_PERCEPTOR, strCEUTAMELILLA, p_Perceptor), p_objListaErrores);
}

// Each failed step returns at once, so a call adds at most one error to the list. The key has to
// be found before the mark is looked at. Faults of the code list itself go to
// MostrarErrorEjecucion and not to p_objListaErrores, yet they also give false, so false does not
// imply a new entry in the error list.
bool clsGesValZ83::booValidarClaveLeida(const QString& strClave, int32_t lngMarca,
                                        ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const QString strLista = QStringLiteral("CLAVEPERCEPCION");
    const auto colClaves = colLista(strLista, strTIT_CLAVE);
    if (!colClaves) return false;
    bool booEncontrada = false;
    // A list that cannot be searched admits no key.
    if (!booValidarCodClavePercepcion(*colClaves, strClave, booEncontrada)) {
        MostrarErrorEjecucion(strListaIncorrecta(strLista), strTIT_CLAVE);
        return false;
    }
    if (!booEncontrada) {
        AgregarError(p_objListaErrores, 64, m_strOBJ_PERCEPTOR, strCLAVE_PER);
        return false;
    }
    // Mark 1 cannot go with keys H, I, K or L, and the error then falls on the key. A mark above 1
    // is wrong under any key, and the error falls on the mark itself.
    if (lngMarca == 1) {
        const char16_t k = Util::chrUnico(Util::strMayusRecortado(strClave));
        if (k == u'H' || k == u'I' || k == u'K' || k == u'L') {
            AgregarError(p_objListaErrores, 93, m_strOBJ_PERCEPTOR, strCLAVE_PER);
            return false;
        }
    } else if (lngMarca > 1) {
        AgregarError(p_objListaErrores, 106, m_strOBJ_PERCEPTOR, strCEUTAMELILLA);
        return false;
    }
    return true;
}

bool clsGesValZ83::booValidarSubclave(const Coleccion& p_Perceptor,
                                      ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarSubclaveLeida(strLeer(m_strOBJ_PERCEPTOR, strCLAVE_PER, p_Perceptor),
                                   lngLeer(m_strOBJ_PERCEPTOR, strSUBCLAVE, p_Perceptor), p_objListaErrores);
}

bool clsGesValZ83::booValidarSubclaveLeida(const QString& strClave, int32_t lngSubclave,
                                           ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // Not trimmed: a key stored with a blank has no subkey list.
    const QString k = Util::strMayusculas(strClave);
    const char16_t c = Util::chrUnico(k);
    const bool booConLista = c == u'B' || c == u'F' || c == u'G' || c == u'H' || c == u'I' || c == u'L';
    if (!booConLista) {
        if (lngSubclave == 0) return true;
        AgregarError(p_objListaErrores, 64, m_strOBJ_PERCEPTOR, strSUBCLAVE);
        return false;
    }
    // At this point k is one of the six letters tested above, so the name is complete: a key
    // stored as "b" leads to the list SUBCLAVE_B.
    const QString strLista = QStringLiteral("SUBCLAVE_") + k;
    const auto colSubclaves = colLista(strLista, strTIT_SUBCLAVE);
    if (!colSubclaves) return false;
    bool booEncontrada = false;
    // The subkey is searched as plain decimal text, without leading zeros: 1 is passed as "1".
    if (!booValidarCodSubclave(*colSubclaves, QString::number(lngSubclave), booEncontrada)) {
        MostrarErrorEjecucion(strListaIncorrecta(strLista), strTIT_SUBCLAVE);
        return false;
    }
    if (booEncontrada) return true;
    AgregarError(p_objListaErrores, 64, m_strOBJ_PERCEPTOR, strSUBCLAVE);
    return false;
}

bool clsGesValZ83::booValidarDiscapacidad(const Coleccion& p_Perceptor,
                                          ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarDiscapacidadLeida(strLeer(m_strOBJ_PERCEPTOR, strCLAVE_PER, p_Perceptor),
                                       strLeer(m_strOBJ_PERCEPTOR, strDISCAPACIDAD, p_Perceptor),
                                       p_objListaErrores);
}

// The disability code is taken by value because a blank one is replaced below; the caller's text
// stays as it was.
bool clsGesValZ83::booValidarDiscapacidadLeida(const QString& strClave, QString strDiscapacidad,
                                               ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // This has to come before both branches: a blank field then passes under keys without
    // disability data, and under the others it is searched in the list as "0".
    if (Util::booEnBlanco(strDiscapacidad)) strDiscapacidad = QStringLiteral("0");
    const char16_t k = Util::chrUnico(Util::strMayusculas(strClave));
    // Outside keys A, B, C and M no list is consulted and only the exact text "0" is accepted;
    // anything else gives error 98 instead of the 64 used for a code absent from the list.
    if (!(k == u'A' || k == u'C' || k == u'B' || k == u'M')) {
        if (strDiscapacidad == u"0") return true;
        AgregarError(p_objListaErrores, 98, m_strOBJ_PERCEPTOR, strDISCAPACIDAD);
        return false;
    }
    const auto colDiscapacidades = colLista(strDISCAPACIDAD, strTIT_DISCAPACIDAD);
    if (!colDiscapacidades) return false;
    bool booEncontrada = false;
    if (!booValidarCodDiscapacidad(*colDiscapacidades, strDiscapacidad, booEncontrada)) {
        MostrarErrorEjecucion(strListaIncorrecta(strDISCAPACIDAD), strTIT_DISCAPACIDAD);
        return false;
    }
    if (booEncontrada) return true;
    AgregarError(p_objListaErrores, 64, m_strOBJ_PERCEPTOR, strDISCAPACIDAD);
    return false;
}

bool clsGesValZ83::booValidarEjDevengo(const Coleccion& p_Perceptor,
                                       ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarEjDevengoLeido(lngLeer(m_strOBJ_PERCEPTOR, strEJ_DEVENGO, p_Perceptor), p_objListaErrores);
}

bool clsGesValZ83::booValidarEjDevengoLeido(int32_t lngEjercicio, ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // Both ends of the range are included: 1995 and 2005 pass, 1994 and 2006 give error 35. Year 0
    // passes as well.
    if (lngEjercicio == 0 || (lngEjercicio >= 1995 && lngEjercicio <= 2005)) return true;
    AgregarError(p_objListaErrores, 35, m_strOBJ_PERCEPTOR, strEJ_DEVENGO);
    return false;
}

} // namespace ZJ05_GesVal
