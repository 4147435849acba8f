/*
 * Turns the dictionary rows of one object into typed property descriptions, and with them answers
 * questions about columns, creates records with default values and renders record values for
 * screen, file and box table. Rows have to be loaded first: loading parses the columns once and
 * builds the name index, the prototype record and the counter lists that the rest reads. A bad
 * integer column is kept and reported when it is asked for. The rendering methods meet in
 * strValor, which picks the text by data type and destination. Const methods still update memos,
 * so threads sharing one definition need a lock.
 */
#include "clsDefinicionObjeto.h"

#include "Dialogos.h"
#include "FuncConversionYColeccionesObj.h"
#include "FuncConversionYColeccionesSQL.h"
#include "Texto.h"
#include "UtilObjetos.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

namespace ZJ05_GESOBJ {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::NumeroDecimal;
using Plataforma::Redondeo;
using Plataforma::TipoVariante;
using Plataforma::Variante;
using Util::Informar;
namespace T = Plataforma::Texto;
namespace Conv = ZJ05_GESOBJ::FuncConversionYColecciones;
namespace ConvBAS = ZJ05_GESBAS::FuncConversionYColecciones;

namespace {

// Titles used by more than one message, so that boxes raised by the same operation carry the same
// heading.
const QString strTIT_CREAR_OBJETO = QStringLiteral("Crear Objeto");
const QString strTIT_VALOR_DEFECTO = QStringLiteral("Valor por defecto");
const QString strTIT_CARGAR_PROPIEDAD = QStringLiteral("Cargar Propiedad");

// Codes are compared in this form, so a column holding " str " is read as "STR".
QString strMayus(const QString& s) {
    return T::UCase(T::Trim(s));
}

// T::Trim without a copy where there is nothing to take off (most values of a record).
QString strRecortar(const QString& s) {
    // The view allocates nothing; equal lengths mean that nothing was trimmed, and returning s
    // then only shares its data.
    const QStringView v = T::TrimVista(s);
    return v.size() == s.size() ? s : v.toString();
}

// A column that the row lacks gives an empty text rather than an error. A text item is returned
// through its pointer; other types go through strCStr.
QString strColumna(const Coleccion& fila, int32_t lngPosicion) {
    const Variante* v = fila.pItem(lngPosicion);
    if (!v) return {};
    if (const QString* s = v->pTexto()) return *s;
    return v->strCStr();
}

// Expects text already passed through strMayus, since the comparisons are exact. An unlisted code
// becomes Otro: the property stays in the definition but gets no item in new records.
TipoMemoria TipoMemoriaDe(const QString& s) {
    if (s == QLatin1String("STR")) return TipoMemoria::STR;
    if (s == QLatin1String("LNG")) return TipoMemoria::LNG;
    if (s == QLatin1String("CUR")) return TipoMemoria::CUR;
    if (s == QLatin1String("BOO")) return TipoMemoria::BOO;
    return TipoMemoria::Otro;
}

TipoDato TipoDatoDe(const QString& s) {
    // Built at the first call and then kept. A code outside the table gives Otro, which strValor
    // answers with an unknown-type message.
    static const QHash<QString, TipoDato> tipos = {
        {QStringLiteral("IMPORTE"), TipoDato::IMPORTE},
        {QStringLiteral("ENTERO_EDIT"), TipoDato::ENTERO_EDIT},
        {QStringLiteral("FECHA"), TipoDato::FECHA},
        {QStringLiteral("REAL"), TipoDato::REAL},
        {QStringLiteral("PORCENTAJE"), TipoDato::PORCENTAJE},
        {QStringLiteral("TEXTO"), TipoDato::TEXTO},
        {QStringLiteral("EPIGRAFE"), TipoDato::EPIGRAFE},
        {QStringLiteral("MARCA"), TipoDato::MARCA},
        {QStringLiteral("LOGICO"), TipoDato::LOGICO},
        {QStringLiteral("CODIGO"), TipoDato::CODIGO},
        {QStringLiteral("ENTERO"), TipoDato::ENTERO},
    };
    return tipos.value(s, TipoDato::Otro);
}

// A whole number of a column that must hold one: trimmed, upper-cased, as the platform's CLng.
void LeerEntero(const QString& strTexto, int32_t& lngValor, bool& booCorrecto) {
    lngValor = 0;
    booCorrecto = Variante(strMayus(strTexto)).booCLng(lngValor);
    // Put back to 0 on failure because the loader also builds the counter keys from the number
    // without looking at the flag.
    if (!booCorrecto) lngValor = 0;
}

// In the file output these types are written as "0" where others stay empty; see the end of
// strValor.
bool booEsTipoNumerico(TipoDato t) {
    return t == TipoDato::IMPORTE || t == TipoDato::ENTERO_EDIT || t == TipoDato::REAL ||
           t == TipoDato::PORCENTAJE || t == TipoDato::CODIGO || t == TipoDato::ENTERO;
}

// A default amount text that curBAS_MEM_Currency reads without any message.
bool booImporteSeguro(const QString& s) {
    // "-1234.5" and "12." pass, while "1.234,5", ".5" and a number of 15 digits do not. A refused
    // text is not an error: booDefecto converts it later, when messages may be shown.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,14}(\\.[0-9]*)?$"));
    return re.match(s).hasMatch();
}

// The value as an amount, by the platform's conversion; false for a value that is none.
bool booAImporte(const Variante& v, Moneda& cur) {
    switch (v.Tipo()) {
    case TipoVariante::Moneda:
        cur = v.curValor();
        return true;
    case TipoVariante::Vacio:
        cur = Moneda();
        return true;
    case TipoVariante::Texto:
        // A blank text is settled here as zero, so the result does not depend on how booCCur
        // treats it.
        if (T::TrimVista(v.strValor()).isEmpty()) {
            cur = Moneda();
            return true;
        }
        return v.booCCur(cur);
    default:
        return v.booCCur(cur);
    }
}

// The value as a decimal number: numbers, and texts that read as one. A blank text and Empty
// are zero.
enum class Numero { Si, No, Error };
// No is kept for a text that does not read as a number, Error for a type or a conversion that
// gives none. Blank texts and Empty return Si with zero, so a caller that must tell a blank from 0
// has to look at the text itself, as the CODIGO case of strValor does.
Numero LeerNumero(const Variante& v, NumeroDecimal& numero) {
    numero = NumeroDecimal();
    switch (v.Tipo()) {
    case TipoVariante::Vacio:
        return Numero::Si;
    case TipoVariante::Long:
    case TipoVariante::Entero:
    case TipoVariante::Moneda:
    case TipoVariante::Booleano: {
        // These types reach the decimal number through the text of an amount, so no floating point
        // comes in.
        Moneda cur;
        if (!v.booCCur(cur)) return Numero::Error;
        return Plataforma::booLeerNumeroDecimal(cur.strTexto(), {}, numero) ? Numero::Si : Numero::Error;
    }
    case TipoVariante::Doble: {
        QString s;
        if (!v.booCStr(s)) return Numero::Error;
        // The text of a double may carry an exponent, such as "1E+20", so the reading has to be
        // told to accept one.
        Plataforma::OpcionesLecturaNumero op;
        op.exponente = Plataforma::ExponenteNumero::E;
        return Plataforma::booLeerNumeroDecimal(s, op, numero) ? Numero::Si : Numero::Error;
    }
    case TipoVariante::Texto: {
        const QString s = strRecortar(v.strValor());
        if (s.isEmpty()) return Numero::Si;
        return T::booLeerNumero(s, numero) ? Numero::Si : Numero::No;
    }
    default:
        return Numero::Error;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Loading

bool clsDefinicionObjeto::booEstablecerPropiedades(const Coleccion& colFilas) {
    const Coleccion filas = colFilas; // may be our own collection
    // Everything derived from the old rows is dropped together; a leftover index, counter list or
    // memo would point into the emptied m_propiedades.
    m_colPropiedades.Vaciar();
    m_propiedades.clear();
    m_indice.clear();
    m_memoIndice.Vaciar();
    m_prototipo.Vaciar();
    // Holds for an empty definition too; the first property whose default cannot be settled while
    // loading turns it off until the next reload.
    m_booPrototipoListo = true;
    m_tiposDesconocidos.clear();
    m_conContador.clear();
    m_conContadorAlt.clear();
    m_lngItemsRegistro = 0;
    m_obligatorias.clear();
    m_memoFIC = MemoFIC();
    bool booCorrecto = true;
    for (const Variante& v : filas) {
        auto fila = v.colValor();
        // A rejected row makes the result false but does not stop the loop, so the definition
        // still ends up with the good rows.
        if (!fila || !booCargarPropiedad(fila)) booCorrecto = false;
    }
    return booCorrecto;
}

// Adds one property after those already loaded. The checks and the insertion into m_colPropiedades
// come before any other member changes, so a row that is turned down leaves the index, the
// prototype and the counter lists as they were.
bool clsDefinicionObjeto::booCargarPropiedad(const std::shared_ptr<Coleccion>& p_Propiedad) {
    // Extra columns are accepted. Missing ones are refused, because strColumna would read them
    // below as empty texts without a word.
    if (!p_Propiedad || p_Propiedad->Count() < NUMERO_COLUMNAS_OBJETOS) {
        Informar(QStringLiteral("La fila de la propiedad del objeto '") + strNombre +
                     QStringLiteral("' tiene ") + QString::number(p_Propiedad ? p_Propiedad->Count() : 0) +
                     QStringLiteral(" columnas y debe tener ") + QString::number(NUMERO_COLUMNAS_OBJETOS) +
                     QStringLiteral("."),
                 strTIT_CARGAR_PROPIEDAD);
        return false;
    }
    const Coleccion& f = *p_Propiedad;
    Propiedad p;
    // The row is shared with the caller through the pointer, not copied; the values parsed below
    // do not follow later changes to it.
    p.fila = p_Propiedad;
    p.strCampo = strColumna(f, colCAMPO);
    // The empty name is tested first and so is not used as a key; booAgregar then turns down a
    // repeated one.
    if (p.strCampo.isEmpty() || !m_colPropiedades.booAgregar(Variante(p_Propiedad), p.strCampo)) {
        Informar(p.strCampo.isEmpty()
                     ? QStringLiteral("Una propiedad del objeto '") + strNombre +
                           QStringLiteral("' no tiene nombre.")
                     : QStringLiteral("La propiedad '") + p.strCampo + QStringLiteral("' del objeto '") +
                           strNombre + QStringLiteral("' está repetida."),
                 strTIT_CARGAR_PROPIEDAD);
        return false;
    }
    p.strCampoMayus = strMayus(p.strCampo);
    p.strTipoMemoria = strMayus(strColumna(f, colTIPO));
    p.strTipoDato = strMayus(strColumna(f, colTIPO_DATO));
    p.strTipoExterno = strMayus(strColumna(f, colTIPO_EXT));
    p.strTipoSalida = strMayus(strColumna(f, colTIPO_SAL));
    p.strModalidad = strMayus(strColumna(f, colMODALIDAD));
    p.strTag = strMayus(strColumna(f, colTAG));
    p.strDesCas = strColumna(f, colDES_CAS);
    p.strDesEus = strColumna(f, colDES_EUS);
    p.strValDef = T::Trim(strColumna(f, colVAL_DEF));
    p.tipoMemoria = TipoMemoriaDe(p.strTipoMemoria);
    p.tipoDato = TipoDatoDe(p.strTipoDato);
    p.booObligatorio = strMayus(strColumna(f, colOBLIGATORIO)) == QLatin1String("S");
    p.booAdmiteNegativo = strMayus(strColumna(f, colADMITE_NEG)) == QLatin1String("S");
    p.booSubPartida = strMayus(strColumna(f, colSUBPARTIDA)) == QLatin1String("X");

    // Keeps the raw text beside the number: a column that is not a whole number is accepted here
    // with value 0, and lngEntero quotes the text when somebody asks for it.
    const auto leer = [&](Entero& e, int32_t lngColumna) {
        e.strTexto = strColumna(f, lngColumna);
        LeerEntero(e.strTexto, e.lngValor, e.booCorrecto);
    };
    leer(p.numero, colNUM);
    leer(p.lonExt, colLON_EXT);
    leer(p.lonSal, colLON_SAL);
    leer(p.contador, colCONTADOR);
    leer(p.contadorAlt, colCONTADOR_ALTERNATIVO);

    // An empty box number or number of decimals is 0 without a message.
    p.partida.strTexto = strColumna(f, colPARTIDA);
    if (T::Trim(p.partida.strTexto).isEmpty()) {
        p.partida.lngValor = 0;
    } else {
        p.partida.booCorrecto = Variante(T::Trim(p.partida.strTexto)).booCLng(p.partida.lngValor);
        if (!p.partida.booCorrecto) p.partida.lngValor = 0;
    }
    p.decimales.strTexto = strColumna(f, colDECIMALES);
    {
        int16_t intDec = 0;
        p.decimales.booCorrecto = T::booValEntero(T::Trim(p.decimales.strTexto), intDec);
        p.decimales.lngValor = p.decimales.booCorrecto ? intDec : 0;
    }

    // Counter 12 gives "K_12". The keys are made once, so items of different conversions can share
    // the same text, which booActualizarMAC_FIC uses for a quick comparison. A bad or zero counter
    // gives "K_0", which goes unused because the rendering loops skip zero.
    p.strClaveContador = QStringLiteral("K_") + QString::number(p.contador.lngValor);
    p.strClaveContadorAlt = QStringLiteral("K_") + QString::number(p.contadorAlt.lngValor);
    p.strPartida = QString::number(p.partida.lngValor);
    p.strClavePartida = QStringLiteral("K_") + p.strPartida;

    // The default, when it is known now and reading it cannot show anything.
    switch (p.tipoMemoria) {
    case TipoMemoria::STR:
        p.varDefecto = Variante(p.strValDef);
        p.booDefectoListo = true;
        break;
    case TipoMemoria::BOO:
        // The default is trimmed but keeps its case: "S" is true, anything else is false.
        p.varDefecto = Variante(p.strValDef == QLatin1String("S"));
        p.booDefectoListo = true;
        break;
    case TipoMemoria::LNG: {
        int32_t lng = 0;
        // An empty column is 0. A text that does not fit leaves the default pending, so loading
        // stays silent and booDefecto gives the error when the default is asked for.
        if (p.strValDef.isEmpty() || T::booValLong(p.strValDef, lng)) {
            p.varDefecto = Variante(lng);
            p.booDefectoListo = true;
        }
        break;
    }
    case TipoMemoria::CUR:
        // Settled early only when nothing can be shown: "1234.5" with readable decimals is
        // converted here, while "1.234,5" or a bad DECIMALES column waits for booDefecto.
        if (p.strValDef.isEmpty()) {
            p.varDefecto = Variante(Moneda());
            p.booDefectoListo = true;
        } else if (p.decimales.booCorrecto && booImporteSeguro(strMayus(p.strValDef))) {
            p.varDefecto = Variante(ConvBAS::curBAS_MEM_Currency(p.strValDef, p.decimales.lngValor));
            p.booDefectoListo = true;
        }
        break;
    case TipoMemoria::Otro:
        p.varDefecto = Variante(QString());
        p.booDefectoListo = true;
        break;
    }

    const int32_t lngIndice = static_cast<int32_t>(m_propiedades.size());
    // Position in a new record, counted from 1 over the known types alone, because booCrearObjeto
    // makes no item for the others: with STR, an unknown type and LNG in a row, STR gets 1 and LNG
    // gets 2. pValorDe takes it as a first guess and checks it.
    if (p.tipoMemoria != TipoMemoria::Otro) p.lngPosicionRegistro = ++m_lngItemsRegistro;
    // The prototype serves only if it is complete: one pending default clears the flag, and
    // booCrearObjeto then ignores the prototype and builds each record item by item.
    if (p.tipoMemoria == TipoMemoria::Otro)
        m_tiposDesconocidos.push_back(lngIndice);
    else if (p.booDefectoListo)
        m_prototipo.booAgregar(p.varDefecto, p.strCampo);
    else
        m_booPrototipoListo = false;

    // The remembered file texts lack the new property, and the name memo is to be refilled from
    // the enlarged index.
    m_memoFIC = MemoFIC();
    m_memoIndice.Vaciar();
    // Two entries per property: the name as written for the direct hit, and the normalized one for
    // other spellings of it.
    m_indice.insert(p.strCampo, lngIndice);
    m_indice.insert(Coleccion::strClaveNormalizada(p.strCampo), lngIndice);
    if (p.booObligatorio) m_obligatorias << p.strCampoMayus;
    // A column that is not a number is listed too, although its value is 0: the rendering loops
    // must come across it for lngEntero to show its message. A readable 0 means no counter and
    // stays out.
    if (!p.contador.booCorrecto || p.contador.lngValor != 0) m_conContador.push_back(lngIndice);
    if (!p.contadorAlt.booCorrecto || p.contadorAlt.lngValor != 0) m_conContadorAlt.push_back(lngIndice);
    // Must come last, since the move empties p. The vector may reallocate, so pointers obtained
    // earlier from pBuscar are no longer valid after a load.
    m_propiedades.push_back(std::move(p));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Look-ups

const clsDefinicionObjeto::Propiedad* clsDefinicionObjeto::pBuscar(const QString& strPropiedad) const {
    // Looks in the memo of names already asked for, then for the exact name, then for the
    // normalized one. The memo holds indexes, not pointers. An unknown name gives null without a
    // message; pPropiedad adds one.
    if (const int32_t* pIndice = m_memoIndice.pBuscar(strPropiedad))
        return &m_propiedades[static_cast<size_t>(*pIndice)];
    auto it = m_indice.constFind(strPropiedad);
    if (it == m_indice.constEnd()) {
        it = m_indice.constFind(Coleccion::strClaveNormalizada(strPropiedad));
        if (it == m_indice.constEnd()) return nullptr;
    }
    // Stored under the spelling that was asked for, so the next request with it skips the
    // normalization. Unknown names have returned before this point and are not remembered.
    m_memoIndice.Poner(strPropiedad, *it);
    return &m_propiedades[static_cast<size_t>(*it)];
}

// A missing property is shown under the caller's title and gives null, which the callers turn into
// 0, false or an empty text.
const clsDefinicionObjeto::Propiedad* clsDefinicionObjeto::pPropiedad(const QString& strPropiedad,
                                                                      const QString& strTitulo) const {
    const Propiedad* p = pBuscar(strPropiedad);
    if (!p) Informar(Util::strPropiedadNoEncontrada(strPropiedad, strNombre), strTitulo);
    return p;
}

// Reports a bad column each time it is asked for and then goes on with 0. Callers that take 0 as
// "none" therefore skip the property after the message.
int32_t clsDefinicionObjeto::lngEntero(const Propiedad& p, const Entero& e, const char* szColumna,
                                       const QString& strTitulo) const {
    if (e.booCorrecto) return e.lngValor;
    Informar(QStringLiteral("El valor '") + e.strTexto + QStringLiteral("' de la columna ") +
                 QLatin1String(szColumna) + QStringLiteral(" de la propiedad '") + p.strCampo +
                 QStringLiteral("' del objeto '") + strNombre + QStringLiteral("' no es un número entero."),
             strTitulo);
    return 0;
}

// One integer column of one property; a missing property or a bad number is shown under strTitulo.
int32_t clsDefinicionObjeto::lngColumna(const QString& p_strPropiedad, Entero Propiedad::*pCampo,
                                        const char* szColumna, const QString& strTitulo) const {
    // The member pointer picks the column, so the public getters differ only in the field, the
    // column name quoted in the message and the title.
    const Propiedad* p = pPropiedad(p_strPropiedad, strTitulo);
    return p ? lngEntero(*p, p->*pCampo, szColumna, strTitulo) : 0;
}

// These columns need no number check, so the only message is the one for an unknown property. The
// codes come back as the loader stored them, trimmed and in upper case.
QString clsDefinicionObjeto::strCampoTexto(const QString& p_strPropiedad, QString Propiedad::*pCampo,
                                           const QString& strTitulo) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, strTitulo);
    return p ? p->*pCampo : QString();
}

// ---------------------------------------------------------------------------------------------
// Metadata

int32_t clsDefinicionObjeto::lngNumero(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Longitud del campo");
    return lngColumna(p_strPropiedad, &Propiedad::numero, "NUM", t);
}

int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Longitud externa del campo");
    return lngColumna(p_strPropiedad, &Propiedad::lonExt, "LON_EXT", t);
}

int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Longitud salida del campo");
    return lngColumna(p_strPropiedad, &Propiedad::lonSal, "LON_SAL", t);
}

int32_t clsDefinicionObjeto::lngContador(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Contador");
    return lngColumna(p_strPropiedad, &Propiedad::contador, "CONTADOR", t);
}

// Shares its title with lngContador; when the number is bad, the column name in the message tells
// which of the two counters it was.
int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Contador");
    return lngColumna(p_strPropiedad, &Propiedad::contadorAlt, "CONTADOR_ALTERNATIVO", t);
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strTipoMemoria, QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strTipoDato, QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strTipoExterno, QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strTipoSalida, QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strModalidad, QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& p_strPropiedad) const {
    return strCampoTexto(p_strPropiedad, &Propiedad::strTag, QStringLiteral("Tag"));
}

// Positions start at 1 and follow the loading order, so 1 gives m_propiedades[0]. Outside the
// range, 0 and negatives included, a message is shown and the text is empty.
QString clsDefinicionObjeto::strPropiedad(int16_t p_intNdx) const {
    if (p_intNdx < 1 || p_intNdx > lngNumeroPropiedades()) {
        Informar(QStringLiteral("El objeto '") + strNombre +
                     QStringLiteral("' no tiene propiedad en la posición ") + QString::number(p_intNdx) +
                     QStringLiteral("."),
                 QStringLiteral("Propiedad"));
        return {};
    }
    return m_propiedades[static_cast<size_t>(p_intNdx - 1)].strCampoMayus;
}

bool clsDefinicionObjeto::booObligatorio(const QString& p_strPropiedad) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, QStringLiteral("Obligatorio"));
    return p && p->booObligatorio;
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p_strPropiedad) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, QStringLiteral("Admite Negativo"));
    return p && p->booAdmiteNegativo;
}

QString clsDefinicionObjeto::strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, QStringLiteral("Descripcion"));
    if (!p) return {};
    // Spaces and case in the language do not matter, and whatever is not "E", an empty text
    // included, gets strDesCas.
    return strMayus(p_strIdioma) == QLatin1String("E") ? p->strDesEus : p->strDesCas;
}

// Gives the settled default or tries to work it out now. A long that does not fit returns false
// with strError filled, leaving the box and its title to the caller; an amount shows its own
// messages while it is converted and counts as success. The result is not stored, so those
// messages come again at the next request.
bool clsDefinicionObjeto::booDefecto(const Propiedad& p, Variante& varDefecto, QString& strError) const {
    if (p.booDefectoListo) {
        varDefecto = p.varDefecto;
        return true;
    }
    switch (p.tipoMemoria) {
    case TipoMemoria::LNG: {
        int32_t lng = 0;
        if (!T::booValLong(p.strValDef, lng)) {
            strError = QStringLiteral("El valor por defecto '") + p.strValDef +
                       QStringLiteral("' de la propiedad '") + p.strCampo + QStringLiteral("' del objeto '") +
                       strNombre + QStringLiteral("' no cabe en un entero largo.");
            return false;
        }
        varDefecto = Variante(lng);
        return true;
    }
    case TipoMemoria::CUR:
        // Read now, with the messages of the amount conversion and of the decimals.
        varDefecto = Variante(ConvBAS::curBAS_MEM_Currency(p.strValDef, intDecimales(p.strCampo)));
        return true;
    default:
        varDefecto = p.varDefecto;
        return true;
    }
}

// For an unknown property or an unreadable default the caller gets an empty text, whatever the
// memory type of the property.
Variante clsDefinicionObjeto::varValorDefecto(const QString& p_strPropiedad) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, strTIT_VALOR_DEFECTO);
    if (!p) return Variante(QString());
    Variante v;
    QString strError;
    if (!booDefecto(*p, v, strError)) {
        Informar(strError, strTIT_VALOR_DEFECTO);
        return Variante(QString());
    }
    return v;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(Coleccion& p_Lista) const {
    p_Lista.Vaciar();
    for (const Propiedad& p : m_propiedades)
        p_Lista.booAgregar(Variante(p.strCampo));
}

// Shows nothing: a bad counter goes out as 0 with its flag false, and the caller decides what to
// do with it.
std::vector<clsDefinicionObjeto::DatosFichero> clsDefinicionObjeto::DatosFicheroPropiedades() const {
    std::vector<DatosFichero> datos;
    datos.reserve(m_propiedades.size());
    for (const Propiedad& p : m_propiedades)
        datos.push_back(
            {p.strCampo, p.strTag, p.contador.booCorrecto ? p.contador.lngValor : 0, p.contador.booCorrecto});
    return datos;
}

int32_t clsDefinicionObjeto::lngPartida(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Partida");
    return lngColumna(p_strPropiedad, &Propiedad::partida, "PARTIDA", t);
}

bool clsDefinicionObjeto::booSubPartida(const QString& p_strPropiedad) const {
    const Propiedad* p = pPropiedad(p_strPropiedad, QStringLiteral("SubPartida"));
    return p && p->booSubPartida;
}

int16_t clsDefinicionObjeto::intDecimales(const QString& p_strPropiedad) const {
    static const QString t = QStringLiteral("Decimales");
    // The narrowing loses nothing, because the loader read the column through a 16-bit value and a
    // failure gives 0.
    return static_cast<int16_t>(lngColumna(p_strPropiedad, &Propiedad::decimales, "DECIMALES", t));
}

// ---------------------------------------------------------------------------------------------
// New records

bool clsDefinicionObjeto::booCrearObjeto(Coleccion& p_Objeto) const {
    bool booCorrecto = true;
    // Both paths give the same layout in property order. Both also leave out properties of unknown
    // type after a message, without counting them as a failure.
    if (m_booPrototipoListo) {
        // Copied over what the record held, into its own nodes.
        p_Objeto = m_prototipo;
        for (int32_t i : m_tiposDesconocidos)
            Informar(QStringLiteral("Propiedad de tipo desconocido '") +
                         m_propiedades[static_cast<size_t>(i)].strTipoMemoria + QLatin1Char('\''),
                     strTIT_CREAR_OBJETO);
        return true;
    }
    // Items are added one by one below, and booAgregar would refuse a key left over from the old
    // contents.
    p_Objeto.Vaciar();
    for (const Propiedad& p : m_propiedades) {
        if (p.tipoMemoria == TipoMemoria::Otro) {
            Informar(QStringLiteral("Propiedad de tipo desconocido '") + p.strTipoMemoria + QLatin1Char('\''),
                     strTIT_CREAR_OBJETO);
            continue;
        }
        Variante v;
        QString strError;
        if (!booDefecto(p, v, strError)) {
            // The item still gets the zero of its type, so that the record keeps its layout.
            Informar(strError, strTIT_CREAR_OBJETO);
            booCorrecto = false;
            v = p.tipoMemoria == TipoMemoria::LNG ? Variante(int32_t{0}) : Variante(Moneda());
        }
        // The key is passed as the definition stores it, because pValorDe recognizes an item by
        // sharing that same text.
        p_Objeto.booAgregar(v, p.strCampo);
    }
    return booCorrecto;
}

// ---------------------------------------------------------------------------------------------
// Rendering

namespace {
// The values index strTITULOS, so both have to keep the same order.
enum Destino { PAN = 0, FIC = 1, PARTIDAS = 2 };
const QString strTITULOS[3] = {QStringLiteral("Valor PAN"), QStringLiteral("Valor FIC"),
                               QStringLiteral("Valor Tabla Partidas")};
} // namespace

// One pass over the record fills the exact matches, then the gaps are looked up by name; what
// stays null is reported by strValor. The pointers lead into rec and hold only while it is not
// changed.
std::vector<const Variante*> clsDefinicionObjeto::ValoresPorPropiedad(const Coleccion& rec) const {
    // A record made by booCrearObjeto holds the keys as the definition does: an exact look-up
    // finds them without folding case; any other key is looked up by the record itself.
    std::vector<const Variante*> valores(m_propiedades.size(), nullptr);
    for (auto it = rec.begin(); it != rec.end(); ++it) {
        // The index also holds normalized names, so a hit does not prove an exact match. The
        // comparison with strCampo leaves the doubtful ones to the second loop.
        const auto f = m_indice.constFind(it.strClave());
        if (f != m_indice.constEnd() && m_propiedades[static_cast<size_t>(*f)].strCampo == it.strClave())
            valores[static_cast<size_t>(*f)] = &*it;
    }
    for (size_t i = 0; i < valores.size(); ++i)
        if (!valores[i]) valores[i] = rec.pItem(m_propiedades[i].strCampo);
    return valores;
}

const Variante* clsDefinicionObjeto::pValorDe(const Coleccion& rec, const Propiedad& p) const {
    // Tries the remembered position before searching by name. A record built elsewhere can hold
    // another item there, so the key is checked first; after a search, the position found is
    // remembered for the next record with that layout.
    if (p.lngPosicionRegistro > 0 && p.lngPosicionRegistro <= rec.Count()) {
        // The same text as the property's name, not only an equal one: the item a look-up finds.
        const QString strClave = rec.strClave(p.lngPosicionRegistro);
        if (strClave.constData() == p.strCampo.constData() && strClave.size() == p.strCampo.size())
            return rec.pItem(p.lngPosicionRegistro);
    }
    const Variante* pValor = rec.pItem(p.strCampo);
    if (pValor) p.lngPosicionRegistro = rec.lngPosicion(p.strCampo);
    return pValor;
}

// Takes the property and the value as found, either of which may be null, and reports the absence
// itself, the value's first. Callers therefore search without messages, or the user would see two
// boxes for one cause. intDestino has to be one of the Destino values, as it also picks the title.
QString clsDefinicionObjeto::strValor(const Propiedad* p, const QString& strPropiedad, const Variante* pValor,
                                      int intDestino, const QString& strIdioma, bool booValorRenta) const {
    const QString& strTitulo = strTITULOS[intDestino];
    if (!pValor) {
        Informar(Util::strValorNoEncontrado(strPropiedad, strNombre), strTitulo);
        return {};
    }
    const Variante& v = *pValor;
    if (!p) {
        Informar(Util::strPropiedadNoEncontrada(strPropiedad, strNombre), QStringLiteral("Tipo Dato"));
        Informar(QStringLiteral("La propiedad '") + strPropiedad + QStringLiteral("' del objeto '") +
                     strNombre + QStringLiteral("' tiene un tipo desconocido ''"),
                 strTitulo);
        return {};
    }
    const TipoDato tipo = p->tipoDato;
    // Serves data types outside the table, and also EPIGRAFE and MARCA when the box table is asked
    // for, where they have no form.
    const auto desconocido = [&]() {
        Informar(QStringLiteral("La propiedad '") + strPropiedad + QStringLiteral("' del objeto '") +
                     strNombre + QStringLiteral("' tiene un tipo desconocido '") + p->strTipoDato +
                     QLatin1Char('\''),
                 strTitulo);
        return QString();
    };
    // After the message, a numeric type in the file output still gets "0", so that its field is
    // not left empty; the other cases get an empty text.
    const auto ilegible = [&](const char* szComo) {
        QString strPlano;
        Conv::booTextoPlano(v, strPlano);
        Informar(QStringLiteral("El valor '") + strPlano + QStringLiteral("' de la propiedad '") +
                     strPropiedad + QStringLiteral("' del objeto '") + strNombre +
                     QStringLiteral("' no es ") + QLatin1String(szComo) + QLatin1Char('.'),
                 strTitulo);
        return intDestino == FIC && booEsTipoNumerico(tipo) ? QStringLiteral("0") : QString();
    };
    const auto texto = [&]() {
        QString s;
        Conv::booTextoPlano(v, s);
        return s;
    };

    QString r;
    switch (tipo) {
    case TipoDato::IMPORTE:
    case TipoDato::ENTERO_EDIT:
    case TipoDato::REAL:
    case TipoDato::PORCENTAJE: {
        Moneda cur;
        if (!booAImporte(v, cur)) return ilegible("un importe");
        const bool booMoneda = tipo == TipoDato::IMPORTE || tipo == TipoDato::ENTERO_EDIT;
        // IMPORTE has 2 decimals and ENTERO_EDIT none, whatever their column says. REAL and
        // PORCENTAJE follow the DECIMALES column, where a bad value counts as 0; the call below is
        // made only to show it.
        const int16_t intDec = tipo == TipoDato::IMPORTE       ? int16_t{2}
                               : tipo == TipoDato::ENTERO_EDIT ? int16_t{0}
                                                               : static_cast<int16_t>(p->decimales.lngValor);
        if (!booMoneda && !p->decimales.booCorrecto) intDecimales(p->strCampo); // its message
        if (intDestino == PAN) {
            r = Conv::strMEM_PAN_Currency(cur, booMoneda, intDec, false);
        } else if (intDestino == FIC) {
            r = Conv::strMEM_FIC_Currency(cur, intDec);
        } else if (tipo == TipoDato::IMPORTE) {
            // 1234.5 becomes "1234.50" and then "123450". Zero is already empty after the first
            // step and stays so.
            r = Conv::strQuitarPuntoDecimal(Conv::strMEM_FIC_Currency(cur, 2));
        } else if (tipo == TipoDato::ENTERO_EDIT) {
            r = cur.booEsCero() ? QString() : Conv::strMEM_FIC_Currency(cur, 0);
        } else if (!cur.booEsCero()) {
            // The value in units of its last decimal, exactly (no floating point).
            Moneda curEscalado;
            // With 2 decimals 12.5 is multiplied by 100 and gives "1250"; with -1 the amount is
            // divided by 10. The factor is checked before each step, so it can reach 10^18, and a
            // 19th decimal ends as an overflow message instead of wrapping round.
            bool booCabe = true;
            int64_t lngFactor = 1;
            for (int i = 0; i < std::abs(static_cast<int>(intDec)) && booCabe; ++i) {
                booCabe = lngFactor <= INT64_MAX / 10;
                lngFactor *= booCabe ? 10 : 1;
            }
            if (booCabe)
                booCabe = intDec >= 0 ? cur.booMultiplicar(lngFactor, curEscalado)
                                      : cur.booDividir(lngFactor, curEscalado);
            if (!booCabe) {
                Informar(QStringLiteral("Desbordamiento"), strTitulo);
                return {};
            }
            r = Conv::strMEM_FIC_Currency(curEscalado, 0);
        }
        break;
    }
    case TipoDato::FECHA: {
        // The box table takes dates only with booValorRenta, and then just rearranges the text:
        // "25122005" becomes "20051225" without passing through strValidarFecha.
        if (intDestino == PARTIDAS) {
            r = booValorRenta ? Conv::strFechaAAAAMMDD(texto()) : QString();
            break;
        }
        // The slices below count on day, month and a four-digit year with one character between
        // them. For 25 December 2005 the file gets "20051225", the screen "2005-12-25" in language
        // "E" and the validated text in the others. An empty result leaves the value empty.
        const QString strFecha = ConvBAS::strValidarFecha(texto());
        if (strFecha.isEmpty()) break;
        const QString d = strFecha.mid(0, 2), m = strFecha.mid(3, 2), a = strFecha.mid(6, 4);
        if (intDestino == FIC)
            r = a + m + d;
        else
            r = strIdioma == QLatin1String("E") ? a + u'-' + m + u'-' + d : strFecha;
        break;
    }
    case TipoDato::TEXTO:
        r = strRecortar(texto());
        break;
    case TipoDato::EPIGRAFE:
    case TipoDato::MARCA:
        if (intDestino == PARTIDAS) return desconocido();
        r = strRecortar(texto());
        break;
    case TipoDato::LOGICO: {
        bool boo = false;
        // A blank text is false without asking booCBool. False has no text in any destination;
        // true is "1" in the box table and "X" elsewhere.
        if (v.Tipo() == TipoVariante::Texto && T::TrimVista(v.strValor()).isEmpty())
            boo = false;
        else if (!v.booCBool(boo))
            return ilegible("un valor lógico");
        if (boo) r = intDestino == PARTIDAS ? QStringLiteral("1") : QStringLiteral("X");
        break;
    }
    case TipoDato::CODIGO:
    case TipoDato::ENTERO: {
        // The file takes the text without reading it as a number, so leading zeros of a stored
        // text survive and no message appears. A blank becomes "0" at the end.
        if (intDestino == FIC) {
            r = strRecortar(texto());
            break;
        }
        NumeroDecimal numero;
        const Numero leido = LeerNumero(v, numero);
        if (tipo == TipoDato::CODIGO && intDestino == PAN) {
            // Without a positive digit count there is nothing to pad to, and the text is shown as
            // it is. A bad NUM column also lands there, after the message of lngNumero.
            const int32_t lngDigitos = lngNumero(p->strCampo);
            if (lngDigitos <= 0) {
                r = texto();
            } else if (leido == Numero::Si &&
                       !(v.Tipo() == TipoVariante::Texto && T::TrimVista(v.strValor()).isEmpty())) {
                // Decimals are rounded away first, halves away from zero, so 12.5 is padded as 13.
                // The blank check in the condition above keeps an empty code empty, which
                // LeerNumero alone would report as 0.
                int64_t lngEntero = 0;
                if (!numero.booEscalar(0, Redondeo::MitadLejosDeCero, lngEntero))
                    return ilegible("un código");
                r = T::CerosIzquierda(lngEntero, lngDigitos);
            } else {
                r = texto();
            }
            break;
        }
        // Here an unreadable value is an error, unlike the code on screen above, which falls back
        // to the plain text. Zero gives an empty text; other numbers keep their own writing,
        // trimmed.
        if (leido != Numero::Si) return ilegible("un número");
        r = numero.booEsCero() ? QString() : strRecortar(texto());
        break;
    }
    case TipoDato::Otro:
        return desconocido();
    }
    // Zero amounts and blank codes or integers leave the cases above as empty texts; this turns
    // them into the "0" that numeric fields of the file carry.
    if (intDestino == FIC && r.isEmpty() && booEsTipoNumerico(tipo)) r = QStringLiteral("0");
    return r;
}

// Searches with pBuscar and not pPropiedad, because strValor gives the messages. The record is
// asked for the stored name when the property is known, and for the given one otherwise.
QString clsDefinicionObjeto::strValorPAN(const QString& p_strPropiedad, const Coleccion& p_ValoresObjeto,
                                         const QString& p_strIdioma) const {
    const Propiedad* p = pBuscar(p_strPropiedad);
    return strValor(p, p_strPropiedad, p_ValoresObjeto.pItem(p ? p->strCampo : p_strPropiedad), PAN,
                    p_strIdioma, false);
}

QString clsDefinicionObjeto::strValorFIC(const QString& p_strPropiedad,
                                         const Coleccion& p_ValoresObjeto) const {
    const Propiedad* p = pBuscar(p_strPropiedad);
    return strValor(p, p_strPropiedad, p_ValoresObjeto.pItem(p ? p->strCampo : p_strPropiedad), FIC,
                    QString(), false);
}

// p_booValorRenta matters to dates alone: without it they give an empty text.
QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p_strPropiedad,
                                                   const Coleccion& p_ValoresObjeto,
                                                   bool p_booValorRenta) const {
    const Propiedad* p = pBuscar(p_strPropiedad);
    return strValor(p, p_strPropiedad, p_ValoresObjeto.pItem(p ? p->strCampo : p_strPropiedad), PARTIDAS,
                    QString(), p_booValorRenta);
}

// Adds to what p_MAC_IMP already holds instead of emptying it. A key already present is reported
// and makes the result false, while the remaining properties are still added.
bool clsDefinicionObjeto::booObtenerMAC_IMP(const Coleccion& p_ValoresObjeto, Coleccion& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo,
                                            const QString& p_strIdioma) const {
    bool booCorrecto = true;
    for (const int32_t i : PropiedadesConContador(p_booUtilizarContadorAlternativo)) {
        const Propiedad& p = m_propiedades[static_cast<size_t>(i)];
        const Entero& e = p_booUtilizarContadorAlternativo ? p.contadorAlt : p.contador;
        const int32_t lngCont =
            lngEntero(p, e, p_booUtilizarContadorAlternativo ? "CONTADOR_ALTERNATIVO" : "CONTADOR",
                      QStringLiteral("Contador"));
        // Covers the bad column that lngEntero has just reported and answered with 0.
        if (lngCont == 0) continue;
        const QString strTexto =
            strValor(&p, p.strCampoMayus, pValorDe(p_ValoresObjeto, p), PAN, p_strIdioma, false);
        if (!p_MAC_IMP.booAgregar(Variante(strTexto), p_booUtilizarContadorAlternativo
                                                          ? p.strClaveContadorAlt
                                                          : p.strClaveContador)) {
            Informar(QStringLiteral("La clave '") +
                         (p_booUtilizarContadorAlternativo ? p.strClaveContadorAlt : p.strClaveContador) +
                         QStringLiteral("' de la propiedad '") + p.strCampoMayus +
                         QStringLiteral("' del objeto '") + strNombre +
                         QStringLiteral("' ya está en la colección."),
                     QStringLiteral("Obtener MAC"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Like booObtenerMAC_IMP it adds to the caller's collection, but it also remembers the texts of
// the last conversion that showed no box, so a repeated call for the same unchanged record only
// adds them again.
bool clsDefinicionObjeto::booObtenerMAC_FIC(const Coleccion& p_ValoresObjeto, Coleccion& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) const {
    const bool alt = p_booUtilizarContadorAlternativo;
    bool booCorrecto = true;
    // Shared by the remembered and the fresh path, so a clash with a key already in p_MAC_FIC is
    // reported in both.
    const auto Agregar = [&](const Propiedad& p, const QString& strTexto) {
        const QString& strClave = alt ? p.strClaveContadorAlt : p.strClaveContador;
        if (p_MAC_FIC.booAgregar(Variante(strTexto), strClave)) return;
        Informar(QStringLiteral("La clave '") + strClave + QStringLiteral("' de la propiedad '") +
                     p.strCampoMayus + QStringLiteral("' del objeto '") + strNombre +
                     QStringLiteral("' ya está en la colección."),
                 QStringLiteral("Obtener MAC FIC"));
        booCorrecto = false;
    };
    // All three must agree: the address alone could belong to a record changed since then, and the
    // other counter selects other properties and keys.
    if (m_memoFIC.pRegistro == &p_ValoresObjeto && m_memoFIC.sello == p_ValoresObjeto.sello() &&
        m_memoFIC.booAlternativo == alt) {
        p_MAC_FIC.Reservar(p_MAC_FIC.Count() + static_cast<int32_t>(m_memoFIC.textos.size()));
        for (const auto& [i, strTexto] : m_memoFIC.textos)
            Agregar(m_propiedades[i], strTexto);
        return booCorrecto;
    }
    // Compared again at the end to learn whether anything was shown, whichever method showed it.
    const uint64_t lngCajas = Plataforma::lngCajasMostradas();
    // Filled in place and marked as whose only at the end: a box shown meanwhile may run another
    // conversion of this definition, which then finds no memo.
    m_memoFIC.pRegistro = nullptr;
    m_memoFIC.textos.clear();
    const std::vector<int32_t>& propiedades = PropiedadesConContador(alt);
    p_MAC_FIC.Reservar(p_MAC_FIC.Count() + static_cast<int32_t>(propiedades.size()));
    for (const int32_t i : propiedades) {
        const Propiedad& p = m_propiedades[static_cast<size_t>(i)];
        const Entero& e = alt ? p.contadorAlt : p.contador;
        const int32_t lngCont =
            lngEntero(p, e, alt ? "CONTADOR_ALTERNATIVO" : "CONTADOR", QStringLiteral("Contador"));
        if (lngCont == 0) continue;
        const QString strTexto =
            strValor(&p, p.strCampoMayus, pValorDe(p_ValoresObjeto, p), FIC, QString(), false);
        Agregar(p, strTexto);
        // Kept with the property's index, from which Agregar takes the key again. A text whose key
        // clashed is stored too, but the box of the clash keeps the memo from being marked as
        // valid.
        m_memoFIC.textos.emplace_back(static_cast<size_t>(i), strTexto);
    }
    // A conversion that said something is made again next time, to say it again.
    if (Plataforma::lngCajasMostradas() == lngCajas) {
        m_memoFIC.pRegistro = &p_ValoresObjeto;
        m_memoFIC.sello = p_ValoresObjeto.sello();
        m_memoFIC.booAlternativo = alt;
    } else {
        m_memoFIC.pRegistro = nullptr;
    }
    return booCorrecto;
}

// Overwrites in place the items that booObtenerMAC_FIC added from p_lngPrimero on, so their keys
// and order stay. It walks the same properties in the same order and checks each key before
// writing. On false the items before the mismatch may already hold new texts, so the caller cannot
// take the collection as untouched.
bool clsDefinicionObjeto::booActualizarMAC_FIC(const Coleccion& p_ValoresObjeto, Coleccion& p_MAC_FIC,
                                               int32_t p_lngPrimero, int32_t p_lngCuantos,
                                               bool p_booUtilizarContadorAlternativo) const {
    const bool alt = p_booUtilizarContadorAlternativo;
    // Compared by subtraction, so large arguments do not overflow. With 10 items and 4 to refresh,
    // first position 7 passes (6 is not over 6) and 8 is refused.
    if (p_lngPrimero < 1 || p_lngCuantos < 0 || p_lngPrimero - 1 > p_MAC_FIC.Count() - p_lngCuantos)
        return false;
    int32_t lngPosicion = p_lngPrimero;
    const int32_t lngFin = p_lngPrimero + p_lngCuantos;
    for (const int32_t i : PropiedadesConContador(alt)) {
        const Propiedad& p = m_propiedades[static_cast<size_t>(i)];
        const Entero& e = alt ? p.contadorAlt : p.contador;
        if (lngEntero(p, e, alt ? "CONTADOR_ALTERNATIVO" : "CONTADOR", QStringLiteral("Contador")) == 0)
            continue;
        // More properties than items in the range: stops before writing over whatever follows it.
        if (lngPosicion == lngFin) return false;
        // The key as booObtenerMAC_FIC added it, most often the very text.
        const QString& strClave = alt ? p.strClaveContadorAlt : p.strClaveContador;
        const QString strAhi = p_MAC_FIC.strClave(lngPosicion);
        if (!(strAhi.constData() == strClave.constData() && strAhi.size() == strClave.size()) &&
            strAhi != strClave)
            return false;
        *p_MAC_FIC.pItem(lngPosicion++) =
            Variante(strValor(&p, p.strCampoMayus, pValorDe(p_ValoresObjeto, p), FIC, QString(), false));
    }
    // Fewer properties than items is a mismatch as well; the range has to be used up exactly.
    return lngPosicion == lngFin;
}

// An IMPORTE of 1234.5 in box 27 gives a row with PARTIDA "27" and VALOR "123450" under the key
// "K_27". p_booTexto does two things: it lets in the properties of memory type STR, and it reaches
// strValor as booValorRenta, without which dates have no text.
bool clsDefinicionObjeto::booObtenerTablaPartidas(const Coleccion& p_ValoresObjeto,
                                                  Coleccion& p_TablaPartidas, bool p_booTexto) const {
    bool booCorrecto = true;
    const auto valores = ValoresPorPropiedad(p_ValoresObjeto);
    for (size_t i = 0; i < m_propiedades.size(); ++i) {
        const Propiedad& p = m_propiedades[i];
        const int32_t lngPart = lngEntero(p, p.partida, "PARTIDA", QStringLiteral("Partida"));
        // Zero or less means that the property has no box; a column that is not a number arrives
        // here as 0 after its message.
        if (lngPart <= 0) continue;
        if (!p_booTexto && p.tipoMemoria == TipoMemoria::STR) continue;
        const QString strTexto = strValor(&p, p.strCampoMayus, valores[i], PARTIDAS, QString(), p_booTexto);
        // Zero amounts, false values and values just reported as unreadable have no text, and so
        // get no row.
        if (strTexto.isEmpty()) continue;
        auto registro = Coleccion::Nueva();
        registro->booAgregar(Variante(p.strPartida), QStringLiteral("PARTIDA"));
        registro->booAgregar(Variante(strTexto), QStringLiteral("VALOR"));
        // Two properties with the same box number clash: the second is reported and the result
        // becomes false, but the loop goes on with the rest.
        if (!p_TablaPartidas.booAgregar(Variante(registro), p.strClavePartida)) {
            Informar(QStringLiteral("La partida '") + p.strPartida + QStringLiteral("' de la propiedad '") +
                         p.strCampoMayus + QStringLiteral("' del objeto '") + strNombre +
                         QStringLiteral("' ya está en la tabla de partidas."),
                     QStringLiteral("Obtener Tabla de Partidas"));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

} // namespace ZJ05_GESOBJ
