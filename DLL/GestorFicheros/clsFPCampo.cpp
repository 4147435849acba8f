/*
 * Stores a field in its own INI section, reads it back and converts its value between a record and
 * the forms used for comparing, checking and output. The type text steers how a value is compared,
 * checked and output: "NUM" works on digits, "TXT" on characters, and another type gets neither
 * treatment. Positions count from 1. The public load and save open the file and pass on to private
 * overloads that work on an already open one, so that several fields can share it. On loading, the
 * type must be known before the default value is converted.
 */
#include "clsFPCampo.h"

#include "B_FORMATOS_INI.h"
#include "B_GENERALES.h"
#include "Texto.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strTITULO_CARGAR = QStringLiteral("Cargar campo de formato personalizado");
const QString strTITULO_GUARDAR = QStringLiteral("Guardar campo de formato personalizado");

bool booEsNum(const QString& s) {
    return s == u"NUM";
}
bool booEsTxt(const QString& s) {
    return s == u"TXT";
}

} // namespace

QString clsFPCampo::strClaveCampoINI(const QString& p_strClaveFormatoINI, int32_t p_lngNumero) {
    // Field 3 of section Formato01 is kept in Formato01_Campo03. Loading and saving both build the
    // name here, so a change would leave the fields of existing files out of reach.
    return p_strClaveFormatoINI + QStringLiteral("_Campo") + T::CerosIzquierda(p_lngNumero, 2);
}

int32_t clsFPCampo::lngPosicionFinal() const {
    // Start 5 and length 3 end at 7. The sum is made in 64 bits, as two large 32-bit values would
    // overflow before the range test.
    const int64_t lng = int64_t(m_lngPosicionInicial) + int64_t(m_lnglongitud) - 1;
    if (lng < INT32_MIN || lng > INT32_MAX) return 0;
    return int32_t(lng);
}

// ---------------------------------------------------------------- INI file

bool clsFPCampo::booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato,
                            int32_t p_lngNumero) const {
    clsEscrituraFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_GUARDAR)) return false;
    const bool booBien = booGuardar(ini, p_strClaveFormato, p_lngNumero);
    return ini.booGuardar() && booBien;
}

bool clsFPCampo::booGuardar(clsEscrituraFormatoINI& p_ini, const QString& p_strClaveFormato,
                            int32_t p_lngNumero) const {
    const QString strSeccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    bool booBien = true;
    auto escribir = [&](const char* szClave, const std::optional<QString>& valor) {
        if (!p_ini.booEscribir(strSeccion, QString::fromLatin1(szClave), valor)) booBien = false;
    };
    escribir("NOMBRE", m_strNombre);
    escribir("OBLIGATORIO", strSN(m_booObligatorio));
    escribir("CLAVE", strSN(m_booClave));
    escribir("DES_CAS", m_strDescripcionCAS);
    escribir("DES_EUS", m_strDescripcionEUS);
    escribir("TIPO", m_strTipo);
    escribir("P_INICIAL", QString::number(m_lngPosicionInicial));
    escribir("LONGITUD", QString::number(m_lnglongitud));
    escribir("LMAX", QString::number(m_lngLongitudMaxima));
    escribir("VDEF", m_strValorDefecto);
    escribir("IMPORTABLE", strSN(m_booImportable));
    escribir("MODIFICABLE", strSN(m_booModificable));
    escribir("TAG", m_strTag);
    escribir("CONTADOR", QString::number(m_lngContador));
    return booBien;
}

bool clsFPCampo::booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI,
                           int32_t p_lngNumero) {
    clsLecturaFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_CARGAR)) return false;
    return booCargar(ini, p_strClaveFormatoINI, p_lngNumero);
}

bool clsFPCampo::booCargar(const clsLecturaFormatoINI& p_ini, const QString& p_strClaveFormatoINI,
                           int32_t p_lngNumero) {
    const QString strSeccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    bool booBien = true;
    auto leer = [&](const char* szClave, const char* szDefecto) {
        return p_ini.strLeer(strSeccion, QString::fromLatin1(szClave), QString::fromLatin1(szDefecto));
    };
    auto leerEstricto = [&](const char* szClave, const char* szDefecto, int32_t& lngDestino) {
        const QString s = leer(szClave, szDefecto);
        QString strError;
        int32_t lng = 0;
        // A number that cannot be read leaves the member's present value as it is, is reported
        // with its key, section and file, and makes the load fail, while the other keys are still
        // read.
        if (booEnteroEstricto(s, lng, strError)) {
            lngDestino = lng;
            return;
        }
        booBien = false;
        MostrarInformacion(strTITULO_CARGAR, strError + QStringLiteral(": '") + s + QStringLiteral("' (") +
                                                 QString::fromLatin1(szClave) + QStringLiteral(", [") +
                                                 strSeccion + QStringLiteral("] ") + p_ini.strFichero() +
                                                 u')');
    };
    m_strNombre = leer("NOMBRE", "");
    m_booObligatorio = leer("OBLIGATORIO", "N") == u"S";
    m_booClave = leer("CLAVE", "N") == u"S";
    m_strDescripcionCAS = leer("DES_CAS", "");
    m_strDescripcionEUS = leer("DES_EUS", "@");
    m_strTipo = leer("TIPO", "TXT");
    leerEstricto("P_INICIAL", "0", m_lngPosicionInicial);
    leerEstricto("LONGITUD", "0", m_lnglongitud);
    leerEstricto("LMAX", "0", m_lngLongitudMaxima);
    m_strValorDefecto = leer("VDEF", "");
    m_booImportable = leer("IMPORTABLE", "S") == u"S";
    m_booModificable = leer("MODIFICABLE", "S") == u"S";
    m_strTag = leer("TAG", "");
    // Unlike the three numbers above, a counter that is not a strict number does not set booBien
    // to false.
    m_lngContador = lngEnteroFlexible(leer("CONTADOR", ""));
    // The type, read before, decides the form in which the default is held.
    m_strValorDefecto = strValorClave(m_strValorDefecto);
    return booBien;
}

// ---------------------------------------------------------------- Values

QString clsFPCampo::strValorClave(const QString& p_strValor) const {
    if (booEsNum(m_strTipo)) {
        double dbl = 0;
        QString str;
        // For "NUM", "007" and "7" both give "7", so they compare as equal. Negative zero is
        // turned into plain zero first, so that both have the same text. A number out of range is
        // reported and the text comes back unchanged.
        if (!T::booVal(p_strValor, dbl) || !Variante(dbl == 0 ? 0.0 : dbl).booCStr(str)) {
            MostrarInformacion(QString(), ErrorEjecucion::strDESBORDAMIENTO);
            return p_strValor;
        }
        return T::Trim(str);
    }
    if (booEsTxt(m_strTipo)) return T::UCase(T::Trim(p_strValor));
    // Two values of such a type therefore compare as equal.
    return {};
}

QString clsFPCampo::strExtraerValor(const QString& p_strRegistro) const {
    // The place is tested first because positions count from 1 and must lie within the text. With
    // start 8 and length 5, a record of 10 characters gives its last 3.
    if (m_lnglongitud <= 0 || m_lngPosicionInicial <= 0 || T::Len(p_strRegistro) < m_lngPosicionInicial)
        return {};
    return T::Mid(p_strRegistro, m_lngPosicionInicial, m_lnglongitud);
}

bool clsFPCampo::booComprobarNumerico(const QString& p_strTexto, QString& p_strDigitos,
                                      bool& p_booTodoCeros) const {
    p_strDigitos.clear();
    p_booTodoCeros = true;
    for (const QChar c : p_strTexto) {
        // The loop stops at the first character that is not a digit, signs and decimal marks
        // included, with the digits before it already in p_strDigitos: "12A4" gives false and
        // "12". An empty text passes and counts as all zeros.
        if (c < u'0' || c > u'9') return false;
        p_strDigitos += c;
        if (c != u'0') p_booTodoCeros = false;
    }
    return true;
}

bool clsFPCampo::booValidar(const QString& p_strValor, bool& p_booErrorObligatorio,
                            bool& p_booErrorTipo) const {
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    bool booVacio = false;
    if (booEsNum(m_strTipo)) {
        QString strDigitos;
        bool booCeros = true;
        if (!booComprobarNumerico(p_strValor, strDigitos, booCeros)) p_booErrorTipo = true;
        // In "NUM", zeros count as no value, so "000" fails in an obligatory field. "A" raises
        // both errors there, as the check stops before it meets a digit other than zero.
        booVacio = booCeros;
    } else if (booEsTxt(m_strTipo)) {
        booVacio = p_strValor.isEmpty();
    }
    if (m_booObligatorio && booVacio) p_booErrorObligatorio = true;
    return !p_booErrorObligatorio && !p_booErrorTipo;
}

QString clsFPCampo::strValorColeccion(const Coleccion& p_colValores, const QString& p_strNombre) {
    QString str;
    if (!booTextoDe(p_colValores.pItem(T::UCase(T::Trim(p_strNombre))), str)) return {};
    return str;
}

QString clsFPCampo::strObtenerValorSalida(const Coleccion& p_colValores) const {
    QString strValor = T::Trim(strValorColeccion(p_colValores, m_strNombre));
    const bool booNum = booEsNum(m_strTipo);
    const bool booTxt = booEsTxt(m_strTipo);
    if (booNum) {
        QString strDigitos;
        bool booCeros = true;
        if (!booComprobarNumerico(strValor, strDigitos, booCeros)) {
            MostrarInformacion(QStringLiteral("Fichero con Formato Personalizado"),
                               QStringLiteral("Intenta asignar un valor no numérico '") + strValor +
                                   QStringLiteral("' al campo '") + m_strNombre + QStringLiteral("'.\r\n") +
                                   QStringLiteral("El valor que será asignado será: '") + strDigitos + u'\'');
            // The digits before the first bad character are used instead: "12A4" goes on as "12",
            // and "A12" as the empty text.
            strValor = strDigitos;
        }
    }
    if (!booNum && !booTxt) return strValor;
    const int64_t lngDiferencia = int64_t(m_lnglongitud) - T::Len(strValor);
    if (lngDiferencia < 0) {
        // A negative length cannot cut the value.
        if (m_lnglongitud < 0) {
            MostrarInformacion(QStringLiteral("Obtener Valor Salida"),
                               ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            return {};
        }
        // Too long a value loses its leading digits in "NUM" and its end in "TXT": with length 2,
        // "123" gives "23" and "ABC" gives "AB".
        return booNum ? T::Right(strValor, m_lnglongitud) : T::Left(strValor, m_lnglongitud);
    }
    if (lngDiferencia > 0) {
        // Tested before the padding is built, so that a huge length does not ask for that much
        // memory.
        if (lngDiferencia > kLongitudMaximaRegistro) {
            MostrarInformacion(QStringLiteral("Obtener Valor Salida"), strERROR_MEMORIA);
            return {};
        }
        const int32_t d = int32_t(lngDiferencia);
        // With length 5, "42" becomes "00042" and "AB" is followed by three spaces. A field
        // without a value comes out as five zeros or five spaces.
        return booNum ? T::String(d, u'0') + strValor : strValor + T::Space(d);
    }
    return strValor;
}

void clsFPCampo::ObtenerDatosCampo(Coleccion& p_colValores) const {
    // The items carry no keys, so their order is what tells them apart. The length goes in twice,
    // as the third and the tenth item.
    p_colValores.booAgregar(Variante(m_lngPosicionInicial));
    p_colValores.booAgregar(Variante(lngPosicionFinal()));
    p_colValores.booAgregar(Variante(m_lnglongitud));
    p_colValores.booAgregar(Variante(m_strTipo));
    p_colValores.booAgregar(Variante(m_strValorDefecto));
    p_colValores.booAgregar(Variante(m_strNombre));
    p_colValores.booAgregar(Variante(m_strDescripcionCAS));
    p_colValores.booAgregar(Variante(m_booObligatorio));
    p_colValores.booAgregar(Variante(m_booClave));
    p_colValores.booAgregar(Variante(m_lnglongitud));
    p_colValores.booAgregar(Variante(m_booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO")));
}

} // namespace ZJ05_VOZIDO
