/*
 * Holds the definition of one field of a fixed-width record and moves its value both ways: it
 * formats values into the field's columns, cuts them out of a line, checks them and loads them
 * into collections. AsignarPropiedades must run first, then booAgregar_LngIni_Campos, which places
 * the field and moves the caller's running position on. The type name picks a row of Tipos, whose
 * class steers the formatting and checking switches. Two memories, the last rendered value and the
 * last place of the counter's key, are updated even by const methods.
 */
#include "ClsCampo.h"

#include "B_GENERALES.h"
#include "Texto.h"
#include "clsInformeErrores.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// One row of the type table. The prefix and suffix are written around the value and are not part
// of the length given in the definition: an NE+ field of length 5 takes 3 + 5 + 1 = 9 columns.
struct DefTipo {
    QString strNombre;
    ClaseFormato clase;
    QString strPrefijo;
    QString strSufijo;
};

// Several type names share a class and differ in their literals alone, as NUM, INE+, NE+ and NNE+
// do. The table is built on the first call and lives as long as the program, which lets strPrefijo
// and strSufijo hand out references into it. ObtenerListaTipos repeats the names, so a new type
// has to be added in both places.
const std::array<DefTipo, 14>& Tipos() {
    static const std::array<DefTipo, 14> tipos = {{
        {QStringLiteral("TXT"), ClaseFormato::TXT, {}, {}},
        {QStringLiteral("NUM"), ClaseFormato::NUM, {}, {}},
        {QStringLiteral("NUM+-"), ClaseFormato::NUM_SIGNO, {}, {}},
        {QStringLiteral("DEC3+-"), ClaseFormato::DEC3_SIGNO, {}, {}},
        {QStringLiteral("DEC3"), ClaseFormato::DEC3, {}, {}},
        {QStringLiteral("INE+"), ClaseFormato::NUM, QStringLiteral("*\\+"), QStringLiteral("#")},
        {QStringLiteral("NE+"), ClaseFormato::NUM, QStringLiteral("*@+"), QStringLiteral("#")},
        {QStringLiteral("NNE+"), ClaseFormato::NUM, QStringLiteral("*&+"), QStringLiteral("#")},
        {QStringLiteral("NE+-"), ClaseFormato::NUM_SIGNO, QStringLiteral("*@"), QStringLiteral("#")},
        {QStringLiteral("NNE+-"), ClaseFormato::NUM_SIGNO, QStringLiteral("*&"), QStringLiteral("#")},
        {QStringLiteral("CENT+-"), ClaseFormato::CENT_SIGNO, {}, {}},
        {QStringLiteral("CENT"), ClaseFormato::CENT, {}, {}},
        {QStringLiteral("CENT3+-"), ClaseFormato::CENT3_SIGNO, {}, {}},
        {QStringLiteral("CENT3"), ClaseFormato::CENT3, {}, {}},
    }};
    return tipos;
}

// The match is exact, with case and blanks, so a caller that takes user text must trim and
// upper-case it first. The result is an index into Tipos; -1 marks an unknown name and has to be
// tested before indexing.
int IndiceTipo(const QString& strTipo) {
    const auto& tipos = Tipos();
    for (size_t i = 0; i < tipos.size(); ++i)
        if (tipos[i].strNombre == strTipo) return static_cast<int>(i);
    return -1;
}

const QString& Vacia() {
    static const QString s;
    return s;
}

bool booEsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString strSinControles(const QString& s) {
    const auto booControl = [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; };
    // A text without controls goes back as it came, with no new string built. Otherwise tabs and
    // line ends are dropped, not turned into blanks, so "12\t3" becomes "123"; left in, a line end
    // would split the record in two.
    if (std::none_of(s.begin(), s.end(), booControl)) return s;
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (!booControl(c)) r.append(c);
    return r;
}

// Without the zeros on its left, keeping the last character.
QStringView vSinCerosIzquierda(QStringView s) {
    // Stopping one short of the end keeps a single zero: "007" gives "7" and "000" gives "0". An
    // empty view stays empty.
    qsizetype i = 0;
    while (i + 1 < s.size() && s[i] == u'0')
        ++i;
    return s.sliced(i);
}

// An empty view passes, and the unsigned formatter relies on it: a blank value becomes a field
// full of zeros and is not refused.
bool booDigitos(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The text at the right end of lngLongitud characters c (it fits).
QString strAlineadoDerecha(qsizetype lngLongitud, QChar c, QStringView s) {
    QString r(lngLongitud, c);
    std::copy(s.begin(), s.end(), r.begin() + (lngLongitud - s.size()));
    return r;
}

// A column of a field line read as a whole number: false when it is no number (silently),
// p_booDesborda true when it is a number that does not fit.
template <class Entero> bool booLeerEntero(const Variante& v, Entero& resultado, bool& booDesborda) {
    booDesborda = false;
    // Text is tested as a number before it is converted, so that a failed conversion can be
    // reported as an overflow and is not mistaken for a word such as "-" in the counter column.
    if (const QString* p = v.pTexto()) {
        if (!T::booIsNumeric(*p)) return false;
    } else if (!v.booEsNumero()) {
        return false;
    }
    if constexpr (sizeof(Entero) == 2) {
        int16_t n = 0;
        if (!v.booCInt(n)) {
            booDesborda = true;
            return false;
        }
        resultado = n;
    } else {
        int32_t n = 0;
        if (!v.booCLng(n)) {
            booDesborda = true;
            return false;
        }
        resultado = n;
    }
    return true;
}

// The least length in which a field of each class can render its own zero or empty value (sign,
// a digit, point and decimals as the class writes them); 1 for the classes that take any length.
int64_t lngLongitudMinima(ClaseFormato clase) {
    // Each figure is the shortest zero of its class: "+0" is 2, "+0.000" is 6, "0.000" is 5. The
    // CENT classes write no point, so "00" is 2, "+00" and "000" are 3 and "+000" is 4.
    // booValidarCampo refuses shorter fields.
    switch (clase) {
    case ClaseFormato::NUM_SIGNO:
        return 2;
    case ClaseFormato::DEC3_SIGNO:
        return 6;
    case ClaseFormato::DEC3:
        return 5;
    case ClaseFormato::CENT:
        return 2;
    case ClaseFormato::CENT_SIGNO:
    case ClaseFormato::CENT3:
        return 3;
    case ClaseFormato::CENT3_SIGNO:
        return 4;
    case ClaseFormato::TXT:
    case ClaseFormato::NUM:
        break;
    }
    return 1;
}

const QString strSEPARADOR_DEFINICION = QStringLiteral("|");

QString strSeparadorNoAdmitido(const QString& strSeparador) {
    return QStringLiteral("El texto no puede contener el separador '") + strSeparador + u'\'';
}

const QString strOBLIGATORIO_A = QStringLiteral("El campo ");
const QString strOBLIGATORIO_B = QStringLiteral("es obligatorio. No tiene valor");

} // namespace

// ---------------------------------------------------------------- Definition

namespace {
// One number for all fields of the process, raised when a definition or a position is about to
// change. Relaxed order is enough for a change mark, but it does not make a field's other members
// visible to a second thread.
std::atomic<uint64_t> glngRevision{0};
} // namespace

uint64_t ClsCampo::lngRevision() {
    return glngRevision.load(std::memory_order_relaxed);
}

// Reads the definition by key, or by position in the column order of a definition line. A missing
// column shows a box and is passed over while the rest are still read; no result is returned. The
// member then keeps its earlier value, except the counter and the two flags, which are reset
// first.
void ClsCampo::AsignarPropiedades(const Coleccion& p_Datos, bool p_booPorClave) {
    glngRevision.fetch_add(1, std::memory_order_relaxed);
    // The order matters three times: the index drives the switch below, index + 2 is the column
    // when reading by position, and strCadenaFormato writes the columns in this same order.
    static const std::array<QString, 11> claves = {
        QStringLiteral("CPO_CON"), QStringLiteral("CPO_NOM"), QStringLiteral("CPO_TIP"),
        QStringLiteral("CPO_LON"), QStringLiteral("CPO_CIE"), QStringLiteral("CPO_DEF"),
        QStringLiteral("CPO_DES"), QStringLiteral("CPO_OBL"), QStringLiteral("CPO_OBJ"),
        QStringLiteral("CPO_PRO"), QStringLiteral("CPO_VIS")};
    // The remembered rendering was made with the old type and length; kept, the next equal value
    // would come back in the old width.
    m_booUltimo = false;
    const QString strTitulo = QStringLiteral("Asignar Propiedades");
    for (size_t i = 0; i < claves.size(); ++i) {
        // The counter and the flags are reset before their column is read.
        if (i == 0) m_lngContador = 0;
        if (i == 5) m_booDefineTipo = false;
        if (i == 7) m_booObligatorio = false;
        // Positions start at 2 because column 1 of a definition line holds the record type, which
        // strCadenaFormato writes first. The length, index 3, is therefore item 5.
        const Variante* p =
            p_booPorClave ? p_Datos.pItem(claves[i]) : p_Datos.pItem(static_cast<int32_t>(i) + 2);
        if (p == nullptr) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            continue;
        }
        // Counter and length go through the numeric reader. A "-" or "TAB" in the counter column
        // is no number, so it raises no box and the counter stays 0, meaning no counter. A length
        // that is no number leaves the earlier length in place.
        if (i == 0 || i == 3) {
            bool booDesborda = false;
            if (i == 0) {
                int32_t n = 0;
                if (booLeerEntero(*p, n, booDesborda)) m_lngContador = n;
            } else {
                int16_t n = 0;
                if (booLeerEntero(*p, n, booDesborda)) m_intLongCampo = n;
            }
            if (booDesborda) MostrarInformacion(strTitulo, ErrorEjecucion::strDESBORDAMIENTO);
            continue;
        }
        QString s;
        if (!booTextoDe(p, s)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strTIPOS);
            continue;
        }
        switch (i) {
        case 1:
            m_strNombreCampo = T::UCase(T::Trim(s));
            break;
        case 2:
            // The index and the class are kept side by side: the index finds the prefix and
            // suffix, the class steers the switches. An unknown type leaves the index at -1 and,
            // after a box, is treated as plain text.
            m_strTipoCampo = T::UCase(T::Trim(s));
            m_intTipo = IndiceTipo(m_strTipoCampo);
            m_clase = ClaseDeTipo(m_strTipoCampo, true);
            break;
        case 4:
            m_strCampoCiego = T::UCase(T::Trim(s));
            break;
        case 5:
            m_booDefineTipo = T::UCase(T::Trim(s)) == u"S";
            break;
        case 6:
            m_strCampoDescripcion = s;
            break;
        case 7:
            m_booObligatorio = T::UCase(T::Trim(s)) == u"S";
            break;
        case 8:
            m_strObjeto = T::UCase(T::Trim(s));
            break;
        case 9:
            m_strPropiedad = T::UCase(T::Trim(s));
            break;
        case 10:
            m_strTipoVisor = T::UCase(T::Trim(s));
            break;
        default:
            break;
        }
    }
    // The key under which the counter's value sits in a collection: counter 12 gives "K_12". With
    // counter 0 the key is "K_0", but the methods that use it test for 0 first.
    m_strClaveContador = QStringLiteral("K_") + QString::number(m_lngContador);
    m_lngUltimaPosicion = 0;
    m_strClaveHallada.clear();
}

// Places the field at p_lngInicial and moves that 1-based position past it for the next field, so
// the fields must be added in record order. Starting at 1, a NUM field of 5 moves it to 6, and an
// NE+ field of 5, with 9 real columns, moves it on to 15.
bool ClsCampo::booAgregar_LngIni_Campos(bool p_booTrue, int32_t& p_lngInicial, int32_t p_lngLongitudFila) {
    glngRevision.fetch_add(1, std::memory_order_relaxed);
    // A negative length would pull every later field back over this one.
    if (m_intLongCampo < 0) {
        MostrarInformacion(QStringLiteral("lngPosicionInicial"),
                           QStringLiteral("La longitud del campo ") + m_strNombreCampo +
                               QStringLiteral(" no puede ser negativa."));
        return false;
    }
    bool booRes = true;
    m_booEnTabla = p_booTrue;
    m_lngPosicionInicial = p_lngInicial;
    if (p_booTrue) {
        m_lngLongitudFila = p_lngLongitudFila;
        // A row length of 0 would put every row on top of the first. It is reported and the result
        // is false, yet the position still moves on, so the fields after it get their places.
        if (p_lngLongitudFila == 0) {
            MostrarInformacion(
                QStringLiteral("Establecer posiciones iniciales"),
                QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."));
            booRes = false;
        }
    } else {
        m_lngLongitudFila = 0;
    }
    const int64_t lngNueva = static_cast<int64_t>(p_lngInicial) + lngLongRealCampo();
    if (lngNueva > INT32_MAX || lngNueva < INT32_MIN) {
        MostrarInformacion(QStringLiteral("lngPosicionInicial"), ErrorEjecucion::strDESBORDAMIENTO);
        return false;
    }
    p_lngInicial = static_cast<int32_t>(lngNueva);
    return booRes;
}

// Outside a table the row is ignored. In a table rows count from 1: with the field at 11, rows of
// 20 and row 3, the result is 11 + 2 * 20 = 51. The 0 returned on failure is no valid position,
// and the methods that cut or write text test for it.
int32_t ClsCampo::lngPosicionInicial(int32_t p_lngFila) const {
    if (!m_booEnTabla) return m_lngPosicionInicial;
    if (p_lngFila < 1) {
        MostrarInformacion(
            QStringLiteral("Posición Inicial"),
            QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
        return 0;
    }
    const int64_t lng = static_cast<int64_t>(m_lngPosicionInicial) +
                        static_cast<int64_t>(p_lngFila - 1) * static_cast<int64_t>(m_lngLongitudFila);
    if (lng > INT32_MAX || lng < INT32_MIN) {
        MostrarInformacion(QStringLiteral("lngPosicionInicial"), ErrorEjecucion::strDESBORDAMIENTO);
        return 0;
    }
    return static_cast<int32_t>(lng);
}

// Gives the position after the last character, not the last one itself: a field at 6 with 5 real
// columns ends at 11. BooAsignarValor counts on this to find where the rest of the record begins.
int32_t ClsCampo::lngPosicionFinal(int32_t p_lngFila) const {
    if (m_booEnTabla && p_lngFila < 1) {
        MostrarInformacion(
            QStringLiteral("Posición Inicial"),
            QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
        return 0;
    }
    const int32_t lngIni = lngPosicionInicial(p_lngFila);
    const int64_t lng = static_cast<int64_t>(lngIni) + lngLongRealCampo();
    if (lng > INT32_MAX || lng < INT32_MIN) {
        MostrarInformacion(QStringLiteral("lngPosicionFinal"), ErrorEjecucion::strDESBORDAMIENTO);
        return 0;
    }
    return static_cast<int32_t>(lng);
}

// The columns the field takes in the record. Positions and cuts must use this and not
// m_intLongCampo, which leaves out the prefix and suffix.
int32_t ClsCampo::lngLongRealCampo() const {
    return static_cast<int32_t>(m_intLongCampo) + strPrefijo().size() + strSufijo().size();
}

void ClsCampo::ObtenerListaTipos(Coleccion& p_Datos) {
    p_Datos.Vaciar();
    static const std::array<const char*, 14> lista = {"TXT",    "NUM",  "NUM+-",   "DEC3+-", "DEC3",
                                                      "INE+",   "NE+",  "NNE+",    "NE+-",   "NNE+-",
                                                      "CENT+-", "CENT", "CENT3+-", "CENT3"};
    for (const char* s : lista)
        p_Datos.booAgregar(Variante(QString::fromLatin1(s)));
}

// Checks a definition still held as text, without touching this field. Each finding becomes an
// item of p_Errores with the keys CAMPO and MENSAJE, and one column can get more than one. If one
// of the seven columns read first is missing, the result is false with p_Errores empty, so a
// caller must not take the first error for granted.
bool ClsCampo::booValidarCampo(const Coleccion& p_Datos, Coleccion& p_Errores) const {
    p_Errores.Vaciar();
    auto leer = [&](const char* clave, QString& s) {
        return booTextoDe(p_Datos.pItem(QString::fromLatin1(clave)), s);
    };
    QString strCon, strNom, strTip, strLon, strCie, strObj, strPro;
    if (!leer("CPO_CON", strCon) || !leer("CPO_NOM", strNom) || !leer("CPO_TIP", strTip) ||
        !leer("CPO_LON", strLon) || !leer("CPO_CIE", strCie) || !leer("CPO_OBJ", strObj) ||
        !leer("CPO_PRO", strPro)) {
        MostrarInformacion(QStringLiteral("Validar Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    auto agregar = [&](const char* campo, const QString& strMensaje) {
        auto e = Coleccion::Nueva();
        e->booAgregar(Variante(QString::fromLatin1(campo)), QStringLiteral("CAMPO"));
        e->booAgregar(Variante(strMensaje), QStringLiteral("MENSAJE"));
        p_Errores.booAgregar(Variante(e));
    };
    const QString strFalta = QStringLiteral("Falta Dato Obligatorio");

    // 1 counter
    const QString c = T::UCase(T::Trim(strCon));
    // Both "-" and "TAB" stand for a field without a counter. Anything else must be digits up to
    // 2147483647; the size is tested before the conversion, so a text of more than 10 characters
    // is not converted at all.
    if (c != u"-" && c != u"TAB") {
        if (c.isEmpty())
            agregar("CPO_CON", strFalta);
        else if (!booSoloDigitos(strCon))
            agregar("CPO_CON", QStringLiteral("Dato No Numérico, Ni Guión"));
        else if (strCon.size() > 10 || strCon.toLongLong() > INT32_MAX)
            // A counter that does not fit would be read as 0, the key of no value.
            agregar("CPO_CON", ErrorEjecucion::strDESBORDAMIENTO);
    }
    // 2 name
    if (strNom.isEmpty()) agregar("CPO_NOM", strFalta);
    for (const auto& [clave, pTexto] :
         {std::pair{"CPO_NOM", &strNom}, std::pair{"CPO_OBJ", &strObj}, std::pair{"CPO_PRO", &strPro}})
        if (!booTextoImprimible(*pTexto)) agregar(clave, strNoImprimible());
    // 3 binding
    const bool booPro = !T::Trim(strPro).isEmpty();
    const bool booObj = !T::Trim(strObj).isEmpty();
    if (booPro && !booObj) agregar("CPO_OBJ", strFalta);
    if (!booPro && booObj) agregar("CPO_PRO", strFalta);
    // 4 type
    if (IndiceTipo(strTip) < 0)
        agregar("CPO_TIP", QStringLiteral("No se encuentra el tipo del campo '") + strTip + u'\'');
    // 5 length
    int64_t lngLon = 0;
    // An empty length passes the digits test and converts to 0, so it is refused below as too
    // short and not as non-numeric.
    bool booLonNumerica = booSoloDigitos(strLon);
    const ClaseFormato clase = ClaseDeTipo(strTip, true);
    if (!booLonNumerica) {
        agregar("CPO_LON", QStringLiteral("Dato no Numérico"));
    } else {
        // Digits only; a text of absurd length is as good as "too long".
        lngLon = strLon.size() > 12 ? INT32_MAX : strLon.toLongLong();
        // The least length in which the type renders its own zero or empty value.
        const int64_t lngMinima = lngLongitudMinima(clase);
        if (lngMinima > 1) {
            if (lngLon < lngMinima)
                agregar("CPO_LON", QStringLiteral("La longitud del campo no puede ser inferior a ") +
                                       QString::number(lngMinima));
        } else if (lngLon == 0) {
            agregar("CPO_LON", QStringLiteral("La longitud de un campo no puede ser 0"));
        }
        // The length is a 16-bit number: a longer one would be read as no length at all.
        if (lngLon > INT16_MAX)
            agregar("CPO_LON", QStringLiteral("La longitud de un campo no puede superar %1").arg(INT16_MAX));
    }
    // A text holding the separator would split into extra columns when the line is read back.
    for (const char* clave : {"CPO_NOM", "CPO_CIE", "CPO_DES", "CPO_OBJ", "CPO_PRO", "CPO_VIS"}) {
        // A column absent from p_Datos is passed over. That is the case of CPO_VIS when
        // strCadenaFormato calls, as ObtenerColPropiedades does not supply it.
        QString strTexto;
        if (booTextoDe(p_Datos.pItem(QString::fromLatin1(clave)), strTexto) &&
            strTexto.contains(strSEPARADOR_DEFINICION))
            agregar(clave, strSeparadorNoAdmitido(strSEPARADOR_DEFINICION));
    }
    // 6 blind value, only on an otherwise sound definition
    if (p_Errores.Count() == 0) {
        // The blind value is judged by class and length, so both must be right beforehand. FILLER
        // is a mark and not a value, and is accepted whatever the type.
        const QString b = T::UCase(T::Trim(strCie));
        if (!b.isEmpty() && b != u"FILLER") {
            switch (clase) {
            case ClaseFormato::NUM:
                if (!booSoloDigitos(b)) agregar("CPO_CIE", QStringLiteral("Dato no Numérico"));
                break;
            case ClaseFormato::NUM_SIGNO:
                if (!booEsNumericoConSigno(b))
                    agregar("CPO_CIE", QStringLiteral("Dato no Numérico con signo"));
                break;
            case ClaseFormato::DEC3_SIGNO:
                if (!booEsDecimalConSigno(b, 3))
                    agregar("CPO_CIE", QStringLiteral("Dato no Numérico con 3 decimales"));
                break;
            case ClaseFormato::DEC3:
                if (!booEsDecimalSinSigno(b, 3))
                    agregar("CPO_CIE", QStringLiteral("Dato no Numérico con 3 decimales"));
                break;
            default:
                break;
            }
            if (lngLon < b.size())
                agregar("CPO_CIE",
                        QStringLiteral("La longitud del valor ciego no puede superar la longitud del campo"));
        }
    }
    return p_Errores.Count() == 0;
}

// ---------------------------------------------------------------- Types

QString ClsCampo::strClaseFormato() const {
    return strNombreClase(m_clase);
}

ClaseFormato ClsCampo::ClaseDeTipo(const QString& strTipo, bool booAvisar) {
    const int i = IndiceTipo(strTipo);
    if (i >= 0) return Tipos()[static_cast<size_t>(i)].clase;
    if (booAvisar) MostrarMensaje(QStringLiteral("Tipo de campo desconocido '") + strTipo + u'\'');
    return ClaseFormato::TXT;
}

QString ClsCampo::strNombreClase(ClaseFormato clase) {
    switch (clase) {
    case ClaseFormato::TXT:
        return QStringLiteral("FTO_TXT");
    case ClaseFormato::NUM:
        return QStringLiteral("FTO_NUM");
    case ClaseFormato::NUM_SIGNO:
        return QStringLiteral("FTO_NUM+-");
    case ClaseFormato::DEC3_SIGNO:
        return QStringLiteral("FTO_DEC3");
    case ClaseFormato::DEC3:
        return QStringLiteral("FTO_DEC3+");
    case ClaseFormato::CENT:
        return QStringLiteral("FTO_CENT");
    case ClaseFormato::CENT_SIGNO:
        return QStringLiteral("FTO_CENT+-");
    case ClaseFormato::CENT3:
        return QStringLiteral("FTO_CENT3");
    case ClaseFormato::CENT3_SIGNO:
        return QStringLiteral("FTO_CENT3+-");
    }
    return QStringLiteral("FTO_TXT");
}

const QString& ClsCampo::strPrefijo() const {
    return m_intTipo >= 0 ? Tipos()[static_cast<size_t>(m_intTipo)].strPrefijo : Vacia();
}

const QString& ClsCampo::strSufijo() const {
    return m_intTipo >= 0 ? Tipos()[static_cast<size_t>(m_intTipo)].strSufijo : Vacia();
}

// ---------------------------------------------------------------- Content rules

bool ClsCampo::booTextoImprimible(const QString& s) {
    // Works on UTF-16 units, so a character stored as a surrogate pair counts as not printable. An
    // empty text passes.
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isPrint(); });
}

QString ClsCampo::strNoImprimible() {
    return QStringLiteral(
        "contiene caracteres que no son texto imprimible: el fichero de definición está dañado");
}

QString ClsCampo::strTextoVisible(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (!c.isPrint()) c = u'?';
    return r;
}

bool ClsCampo::booSoloDigitos(QStringView s) {
    for (QChar c : s)
        if (!booEsDigito(c)) return false;
    return true;
}

bool ClsCampo::booEsNumericoConSigno(QStringView s) {
    // At least a sign and one digit: a sign alone is not a number, nor is an empty text.
    if (s.size() < 2) return false;
    if (s[0] != u'+' && s[0] != u'-') return false;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (!booEsDigito(s[i])) return false;
    return true;
}

// The point is looked for n places from the end and the sign at the start. In "+12.500" with n = 3
// the size is 7, so p is 4 and the fourth character must be the point; the others must be digits.
bool ClsCampo::booEsDecimalConSigno(QStringView s, int32_t n) {
    const qsizetype p = s.size() - n; // 1-based position of the point
    for (qsizetype i = 1; i <= s.size(); ++i) {
        const QChar c = s[i - 1];
        if (i == 1) {
            if (c != u'+' && c != u'-') return false;
        } else if (i == p) {
            if (c != u'.') return false;
        } else if (!booEsDigito(c)) {
            return false;
        }
    }
    return true;
}

bool ClsCampo::booEsDecimalSinSigno(QStringView s, int32_t n) {
    const qsizetype p = s.size() - n;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        const QChar c = s[i - 1];
        if (i == p) {
            if (c != u'.') return false;
        } else if (!booEsDigito(c)) {
            return false;
        }
    }
    return true;
}

// Only an empty text counts as missing. A field full of blanks is not empty and passes; a record
// that ends before the field gives an empty text, which fails when the field is obligatory.
bool ClsCampo::booComprobarObligatorio(QStringView p_strValor) const {
    return !(m_booObligatorio && p_strValor.isEmpty());
}

// ---------------------------------------------------------------- Value rendering

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor, bool& p_booValido) const {
    // The same value under the same definition gives the same text, so a repeated value is
    // answered from memory. m_booUltimo is set for accepted values only, which is why the result
    // here can be true without a check.
    if (m_booUltimo && p_strValor == m_strUltimoValor) {
        p_booValido = true;
        return m_strUltimoTexto;
    }
    const QString strValor = strSinControles(p_strValor);
    QString strSalida;
    QString strMensaje;
    bool booOk = true;
    // Made only for the message of a value refused.
    struct TextoCampo {
        const QString& strNombre;
        operator QString() const { return QStringLiteral("' en un campo numérico '") + strNombre + u'\''; }
    } const strCampo{m_strNombreCampo};
    // A value of more characters or digits than the field has: said, never cut to fit.
    const auto Largo = [&](const char* szQue, qsizetype lngCuantos) {
        // The arguments are put into each literal before the value is joined to it, so a "%1"
        // inside the value itself is left alone.
        return QStringLiteral("Intenta asignar un valor de %1 %2 '")
                   .arg(lngCuantos)
                   .arg(QLatin1String(szQue)) +
               strValor + QStringLiteral("' en el campo '") + m_strNombreCampo +
               QStringLiteral("', que tiene %1.").arg(m_intLongCampo);
    };
    switch (m_clase) {
    case ClaseFormato::TXT:
        booOk = booFormatearValorTexto(strValor, strSalida);
        if (!booOk) strMensaje = Largo("caracteres", Plataforma::Texto::TrimVista(strValor).size());
        break;
    case ClaseFormato::NUM:
        booOk = booFormatearValorNumerico(strValor, false, strSalida);
        if (!booOk) {
            const QStringView v = Plataforma::Texto::TrimVista(strValor);
            // Digits refused mean too many of them, and the leading zeros do not count: "0001234"
            // in a field of 3 is reported as 4 digits. Anything else was no number.
            strMensaje = booDigitos(v) ? Largo("cifras", vSinCerosIzquierda(v).size())
                                       : QStringLiteral("Intenta asignar un valor no numérico '") + strValor +
                                             QString(strCampo);
        }
        break;
    case ClaseFormato::NUM_SIGNO:
        booOk = booFormatearValorNumerico(strValor, true, strSalida);
        if (!booOk) {
            const QStringView v = Plataforma::Texto::TrimVista(strValor);
            const QStringView d = !v.isEmpty() && (v[0] == u'+' || v[0] == u'-') ? v.sliced(1) : v;
            strMensaje = !d.isEmpty() && booDigitos(d)
                             ? Largo("caracteres con su signo", vSinCerosIzquierda(d).size() + 1)
                             : QStringLiteral("Intenta asignar un valor no numérico con signo '") + strValor +
                                   QString(strCampo);
        }
        break;
    case ClaseFormato::DEC3_SIGNO:
    case ClaseFormato::DEC3:
        booOk = strFormatearValorDecimal(strValor, 3, strSalida, m_clase == ClaseFormato::DEC3_SIGNO, false);
        if (!booOk)
            strMensaje = QStringLiteral("Intenta asignar un valor no numérico con 3 decimales '") + strValor +
                         QString(strCampo);
        break;
    case ClaseFormato::CENT:
    case ClaseFormato::CENT_SIGNO:
    case ClaseFormato::CENT3:
    case ClaseFormato::CENT3_SIGNO: {
        // The CENT classes keep no point in the file: 12.5 becomes "1250" with 2 decimals and
        // "12500" with 3, before the zeros on the left.
        const int32_t d = (m_clase == ClaseFormato::CENT || m_clase == ClaseFormato::CENT_SIGNO) ? 2 : 3;
        const bool booSigno = m_clase == ClaseFormato::CENT_SIGNO || m_clase == ClaseFormato::CENT3_SIGNO;
        booOk = strFormatearValorDecimal(strValor, d, strSalida, booSigno, true);
        if (!booOk)
            strMensaje = QStringLiteral("Intenta asignar un valor incorrecto '") + strValor +
                         QStringLiteral("' en el campo '") + m_strNombreCampo + u'\'';
        break;
    }
    }
    if (!booOk && !strMensaje.isEmpty())
        MostrarInformacion(QStringLiteral("Formatear Valor Fichero"), strMensaje);
    p_booValido = booOk;
    // The prefix and suffix go on last, also around a refused value, so the text keeps its full
    // width: 12 in an NE+ field of 5 gives "*@+00012#".
    if (!strPrefijo().isEmpty() || !strSufijo().isEmpty()) strSalida = strPrefijo() + strSalida + strSufijo();
    // A refused value is rendered again, to say so again.
    m_booUltimo = booOk;
    if (booOk) {
        // The value is remembered as it was given, before the controls were dropped, because the
        // test at the top compares it with the caller's text.
        m_strUltimoValor = p_strValor;
        m_strUltimoTexto = strSalida;
    }
    return strSalida;
}

bool ClsCampo::booFormatearValorTexto(const QString& p_strValor, QString& p_strSalida) const {
    // The trimmed text filled with blanks to the field's length. A longer one is refused, the
    // field left blank: cut, it would reach the file as another value without a word.
    const int32_t L = qMax<int32_t>(m_intLongCampo, 0);
    const QStringView s = Plataforma::Texto::TrimVista(p_strValor);
    p_strSalida = QString(L, u' ');
    if (s.size() > L) return false;
    std::copy(s.begin(), s.end(), p_strSalida.begin());
    return true;
}

bool ClsCampo::booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno,
                                         QString& p_strSalida) const {
    // The digits filled with zeros on their left to the field's length (after the sign, "+" when
    // none is given); a refused value leaves the field's zeros.
    const int32_t L = m_intLongCampo;
    const QStringView s = Plataforma::Texto::TrimVista(p_strValor);
    const auto Ceros = [&]() {
        p_strSalida = p_booConSigno ? QStringLiteral("+") + T::String(L - 1, u'0') : T::String(L, u'0');
        return false;
    };
    // The length is measured without the leading zeros, so "00012" fits a field of 3 and gives
    // "012". A sign is not accepted here: "+5" is refused.
    if (!p_booConSigno) {
        if (!booDigitos(s)) return Ceros();
        const QStringView d = vSinCerosIzquierda(s);
        if (d.size() > L) return Ceros();
        p_strSalida = strAlineadoDerecha(L, u'0', d);
        return true;
    }
    QChar chSigno = u'+';
    QStringView resto = s;
    if (s.isEmpty()) {
        resto = u"0";
    } else if (s[0] == u'+' || s[0] == u'-') {
        chSigno = s[0];
        resto = s.sliced(1);
    }
    if (resto.isEmpty() || !booDigitos(resto)) return Ceros();
    const QStringView d = vSinCerosIzquierda(resto);
    // One column is kept for the sign. That guarantees a zero at index 0 for the sign to replace:
    // "-45" in a field of 5 is first "00045" and then "-0045".
    if (d.size() + 1 > L) return Ceros();
    p_strSalida = strAlineadoDerecha(L, u'0', d);
    p_strSalida[0] = chSigno;
    return true;
}

bool ClsCampo::strFormatearValorDecimal(const QString& p_strValor, int32_t p_intDecimales,
                                        QString& p_strSalida, bool p_booConSigno,
                                        bool p_booPuntoImplicito) const {
    const int32_t R = lngLongRealCampo();
    const int32_t d = p_intDecimales;
    // n is the room for the digits before the point. A signed DEC3 field of 9 gives 9 - 3 - 2 = 4,
    // as in "+0012.500"; a CENT field of 6 gives 6 - 2 - 1 + 1 = 4, as in "001250", since its
    // point takes no column.
    const int32_t n = R - d - (p_booConSigno ? 2 : 1) + (p_booPuntoImplicito ? 1 : 0);
    const QString strSignoCero = p_booConSigno ? QStringLiteral("+") : QString();
    // The output starts as a full-width zero, so that each refusal below can return at once and
    // still leave the columns filled.
    if (p_booPuntoImplicito)
        p_strSalida = strSignoCero + T::String(R - static_cast<int32_t>(strSignoCero.size()), u'0');
    else
        p_strSalida = strSignoCero + T::String(n, u'0') + u'.' + T::String(d, u'0');

    QString strSigno, strEnteros, strDecimales;
    // The value is not trimmed for these classes, and only a point separates the decimals: " 1.5"
    // and "1,5" are both refused.
    if (!booDescomponerNumero(p_strValor, u'.', strSigno, strEnteros, strDecimales)) return false;
    // Nothing is rounded or cut. Zeros at the end of the decimals are gone by now, so "1.5000"
    // fits 3 decimals while "1.2345" is refused.
    if (strDecimales.size() > d || strEnteros.size() > n) return false;
    // An unsigned field takes a "+" and drops it, and refuses "-" even before a zero.
    if (!p_booConSigno) {
        if (strSigno == u"+")
            strSigno.clear();
        else if (!strSigno.isEmpty())
            return false;
    } else if (strSigno.isEmpty()) {
        strSigno = QStringLiteral("+");
    }
    // The integers are filled on the left and the decimals on the right: "-12.5" in a CENT+- field
    // of 6 has n = 3 and becomes "-" + "012" + "50".
    p_strSalida = strSigno + T::String(n - static_cast<int32_t>(strEnteros.size()), u'0') + strEnteros +
                  (p_booPuntoImplicito ? QString() : QStringLiteral(".")) + strDecimales +
                  T::String(d - static_cast<int32_t>(strDecimales.size()), u'0');
    return true;
}

// Splits a number into sign, digits before and digits after the separator: "-007.50" gives "-",
// "7" and "5". It stops at the first character out of place, and the parts then hold what was read
// so far, so they count only when the result is true. A text without digits can be valid with both
// parts empty, which the decimal formatter writes as zero.
bool ClsCampo::booDescomponerNumero(const QString& p_strTexto, QChar p_chSeparador, QString& p_strSigno,
                                    QString& p_strEnteros, QString& p_strDecimales) {
    p_strSigno.clear();
    p_strEnteros.clear();
    p_strDecimales.clear();
    bool booSeparador = false;
    bool booValido = true;
    for (qsizetype i = 0; i < p_strTexto.size() && booValido; ++i) {
        const QChar c = p_strTexto[i];
        if (booEsDigito(c)) {
            (booSeparador ? p_strDecimales : p_strEnteros).append(c);
        } else if (c == u'+' || c == u'-') {
            if (i == 0)
                p_strSigno = QString(c);
            else
                booValido = false;
        } else if (c == p_chSeparador) {
            if (booSeparador)
                booValido = false;
            else
                booSeparador = true;
        } else {
            booValido = false;
        }
    }
    p_strEnteros = strQuitarCerosIzquierda(p_strEnteros);
    p_strDecimales = strQuitarCerosDerecha(p_strDecimales);
    return booValido;
}

QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strTexto) {
    qsizetype i = 0;
    while (i + 1 < p_strTexto.size() && p_strTexto[i] == u'0')
        ++i;
    return p_strTexto.mid(i);
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strTexto) {
    // The decimals lose their last zeros but not their only one: "500" gives "5" and "000" gives
    // "0".
    qsizetype n = p_strTexto.size();
    while (n > 1 && p_strTexto[n - 1] == u'0')
        --n;
    return p_strTexto.left(n);
}

// An empty or FILLER blind value falls back to the zero of the class, which the formatter then
// widens to the field. TXT and the CENT classes get an empty text, rendered as blanks or zeros. On
// an obligatory field that empty text fails booComprobarObligatorio, while the "0" of a NUM field
// passes it.
QString ClsCampo::strValorDefecto() const {
    if (m_strCampoCiego.isEmpty() || m_strCampoCiego == u"FILLER") {
        switch (m_clase) {
        case ClaseFormato::NUM:
            return QStringLiteral("0");
        case ClaseFormato::NUM_SIGNO:
            return QStringLiteral("+0");
        case ClaseFormato::DEC3_SIGNO:
            return QStringLiteral("+0.000");
        case ClaseFormato::DEC3:
            return QStringLiteral("0.000");
        default:
            return QString();
        }
    }
    return m_strCampoCiego;
}

// ---------------------------------------------------------------- The field in a record

QString ClsCampo::strExtraerValor(const QString& p_strRegistro, int32_t p_intFila) const {
    // The text comes with its prefix and suffix. A record that ends inside the field gives the
    // part it has: "ABCDEFG" with a field at 6 of 5 columns gives "FG".
    const int32_t lngIni = lngPosicionInicial(p_intFila);
    if (lngIni < 1) return QString();
    const int32_t R = lngLongRealCampo();
    if (R <= 0 || lngIni > p_strRegistro.size()) return QString();
    return p_strRegistro.mid(lngIni - 1, R);
}

// The field's columns are replaced and the record around them is kept. The record has to reach the
// character before the field already, since a gap is not filled. When the value is refused the
// record is left as it was.
bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int32_t p_intFila) const {
    const int32_t lngIni = lngPosicionInicial(p_intFila);
    const int32_t lngFin = lngPosicionFinal(p_intFila);
    if (lngIni < 1 || lngFin < 1) {
        MostrarInformacion(QStringLiteral("Asignar Valor"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    bool booValido = true;
    const QString strTexto = strFormatearValorFichero(p_strValor, booValido);
    if (!booValido) return false;
    QString strNuevo = p_strRegistro.left(lngIni - 1);
    strNuevo += strTexto;
    // lngFin is the 1-based position after the field, so lngFin - 1 is the index of the first
    // character to keep: for a field at 6 with 5 columns, index 10.
    if (lngFin - 1 < p_strRegistro.size()) strNuevo += QStringView(p_strRegistro).mid(lngFin - 1);
    p_strRegistro = std::move(strNuevo);
    return true;
}

// The quick form of booVerificarRegistro: it works on views, builds no texts and says only yes or
// no. Both must apply the same rules, because a record passed here is not looked at again and a
// fault missed here would go unreported. It reads m_lngPosicionInicial directly, so it is for
// fields outside tables only.
bool ClsCampo::booPasaVerificacion(const QString& p_strRegistro) const {
    // The characters strExtraerValor cuts.
    QStringView v;
    const int32_t lngIni = m_lngPosicionInicial;
    const int32_t R = lngLongRealCampo();
    if (lngIni >= 1 && R > 0 && lngIni <= p_strRegistro.size()) v = QStringView(p_strRegistro).mid(lngIni - 1, R);
    const QString& strPre = strPrefijo();
    const QString& strSuf = strSufijo();
    if (!booComprobarObligatorio(v)) return false;
    if (!strPre.isEmpty() && v.left(strPre.size()) != strPre) return false;
    if (!strSuf.isEmpty() && v.right(strSuf.size()) != strSuf) return false;
    const QStringView strPropio = v.mid(strPre.size(), qMax<int32_t>(m_intLongCampo, 0));
    switch (m_clase) {
    case ClaseFormato::NUM:
        return booSoloDigitos(strPropio);
    case ClaseFormato::NUM_SIGNO:
        return booEsNumericoConSigno(strPropio);
    case ClaseFormato::DEC3_SIGNO:
        return booEsDecimalConSigno(strPropio, 3);
    case ClaseFormato::DEC3:
        return booEsDecimalSinSigno(strPropio, 3);
    default:
        return true;
    }
}

// Reports each broken rule and does not stop at the first, so one field can add several messages.
// The report notes carry 1 for a missing value, 2 for wrong content and 3 for a wrong prefix or
// suffix. When the record ends before the field, the empty rest is judged too: for NUM it passes
// the digits test, for NUM+- it does not.
bool ClsCampo::booVerificarRegistro(const QString& p_strRegistro, int32_t p_lngFila, Coleccion& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    // Most fields of most lines pass: their texts are made only for what is to be said.
    if (!m_booEnTabla && booPasaVerificacion(p_strRegistro)) return true;
    const QString v = strExtraerValor(p_strRegistro, p_lngFila);
    const QString strPos = QString::number(lngPosicionInicial(p_lngFila));
    const QString& strName = m_strNombreCampo;
    const QString& strPre = strPrefijo();
    const QString& strSuf = strSufijo();
    const QString strPropio = v.mid(strPre.size(), qMax<int32_t>(m_intLongCampo, 0));
    bool booRes = true;
    auto falta = [&](const QString& strTexto, const QString& strValorNota, int32_t lngError,
                     const QString& strDes) {
        booRes = false;
        p_Errores.booAgregar(Variante(strTexto));
        if (p_objInforme != nullptr)
            p_objInforme->AgregarNota(*this, p_lngFila, strValorNota, lngError, strDes, QStringLiteral("@"));
    };
    if (!booComprobarObligatorio(v))
        falta(QStringLiteral("El campo ") + strName + QStringLiteral(" es obligatorio.") + u' ' +
                  QStringLiteral("No tiene valor."),
              v, 1, QStringLiteral("Falta dato obligatorio"));
    if (!strPre.isEmpty() && v.left(strPre.size()) != strPre)
        falta(QStringLiteral("El prefijo de campo no es correcto ") + strName + u' ' + strPos, strPropio, 3,
              QStringLiteral("El prefijo del campo no es correcto"));
    if (!strSuf.isEmpty() && v.right(strSuf.size()) != strSuf)
        falta(QStringLiteral("El sufijo de campo no es correcto ") + strName + u' ' + strPos, strPropio, 3,
              QStringLiteral("El sufijo del campo no es correcto"));
    switch (m_clase) {
    case ClaseFormato::NUM:
        if (!booSoloDigitos(strPropio))
            falta(QStringLiteral("Contenido Alfanumerico en un Campo numérico ") + strName + u' ' + strPos,
                  strPropio, 2, QStringLiteral("Contenido incorrecto en campo numérico"));
        break;
    case ClaseFormato::NUM_SIGNO:
        if (!booEsNumericoConSigno(strPropio))
            falta(QStringLiteral("Contenido Erróneo en un Campo numérico con signo ") + strName + u' ' +
                      strPos,
                  strPropio, 2, QStringLiteral("Contenido incorrecto en campo numérico con signo"));
        break;
    case ClaseFormato::DEC3_SIGNO:
        if (!booEsDecimalConSigno(strPropio, 3))
            falta(QStringLiteral("Contenido Erróneo en un Campo numérico con 3 decimales ") + strName + u' ' +
                      strPos,
                  strPropio, 2, QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales"));
        break;
    case ClaseFormato::DEC3:
        if (!booEsDecimalSinSigno(strPropio, 3))
            falta(QStringLiteral("Contenido Erróneo en un Campo numérico con 3 decimales ") + strName + u' ' +
                      strPos,
                  strPropio, 2,
                  QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales sin signo"));
        break;
    default:
        break;
    }
    return booRes;
}

// ---------------------------------------------------------------- Value sources

void ClsCampo::MostrarObligatorio(const QString& strTitulo) const {
    MostrarInformacion(strTitulo, strOBLIGATORIO_A + m_strNombreCampo + strOBLIGATORIO_B);
}

// A value the caller should have given and did not (a missing counter, property or name, an
// obligatory value left empty) fails the field: its default would put zeros or blanks into the
// file in place of the user's data. The boxes say which field; the record is not built.
QString ClsCampo::strFallo(bool& p_booValido) {
    p_booValido = false;
    return QString();
}

const Variante* ClsCampo::pValorContador(const Coleccion& p_Datos) const {
    // Where the counter's text was last time, when the same key is still there: the collections of
    // a file's lines have their texts in the same places line after line, most often under the
    // very text of the key found there last time (then nothing is compared).
    if (m_lngUltimaPosicion > 0 && m_lngUltimaPosicion <= p_Datos.Count()) {
        // Positions count from 1, and 0 means that nothing is remembered. The key at the place is
        // read before the item is used, as another collection may hold something else there.
        const QString strClave = p_Datos.strClave(m_lngUltimaPosicion);
        // Equal address and size mean the same shared string, so no characters are compared.
        // m_strClaveHallada holds that string, which keeps its buffer from being freed and given
        // to another key. Empty strings are left out, since their address says nothing.
        if (!m_strClaveHallada.isEmpty() && strClave.constData() == m_strClaveHallada.constData() &&
            strClave.size() == m_strClaveHallada.size())
            return p_Datos.pItem(m_lngUltimaPosicion);
        if (strClave == m_strClaveContador) {
            m_strClaveHallada = strClave;
            return p_Datos.pItem(m_lngUltimaPosicion);
        }
    }
    // The lookup by key, taken when the remembered place does not match. A key that is not found
    // clears the memory, so that the next call comes here again.
    const Variante* pValor = p_Datos.pItem(m_strClaveContador);
    m_lngUltimaPosicion = pValor != nullptr ? p_Datos.lngPosicion(m_strClaveContador) : 0;
    m_strClaveHallada = pValor != nullptr ? p_Datos.strClave(m_lngUltimaPosicion) : QString();
    return pValor;
}

void ClsCampo::AnadirValorFichero_PorContador(const Coleccion& p_Datos, QString& p_strRegistro,
                                              bool& p_booValido) const {
    // The text of the value rendered last, appended as it is: most fields of a file's lines get
    // the very text of the line before (the withholder's, the run's), often the same string.
    if (m_booUltimo && m_lngContador != 0) {
        // The shortcut must give what strValorFichero_PorContador would, so it takes only a value
        // held as text that passes the obligatory test and equals the last accepted one. Numbers
        // and other values go the long way.
        const Variante* pValor = pValorContador(p_Datos);
        const QString* s = pValor != nullptr ? pValor->pTexto() : nullptr;
        if (s != nullptr && booComprobarObligatorio(*s) &&
            ((s->constData() == m_strUltimoValor.constData() && s->size() == m_strUltimoValor.size()) ||
             *s == m_strUltimoValor)) {
            p_booValido = true;
            p_strRegistro += m_strUltimoTexto;
            return;
        }
    }
    // The text is appended also after a failure, so p_booValido decides whether the record may be
    // used: a refused value still adds a full-width text, a missing one adds nothing.
    p_strRegistro += strValorFichero_PorContador(p_Datos, p_booValido);
}

QString ClsCampo::strValorFichero_PorContador(const Coleccion& p_Datos, bool& p_booValido) const {
    if (m_lngContador == 0) return strFormatearValorFichero(strValorDefecto(), p_booValido);
    bool booMarcado = false;
    // The default is made only when the counter's text is missing: a found text replaces it.
    QString v;
    QString s;
    const Variante* pValor = pValorContador(p_Datos);
    if (booTextoDe(pValor, s)) {
        v = std::move(s);
    } else {
        // The default put in here does not reach the file, as the field is marked as failed. It
        // only decides whether the box for an obligatory value is shown too.
        v = strValorDefecto();
        booMarcado = true;
    }
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro"));
        booMarcado = true;
    }
    if (booMarcado) {
        MostrarInformacion(QStringLiteral("Valor Fichero"),
                           QStringLiteral("No se encuentra el contador '") + QString::number(m_lngContador) +
                               QStringLiteral("' en el objeto '") + m_strObjeto + QStringLiteral("'."));
        return strFallo(p_booValido);
    }
    return strFormatearValorFichero(v, p_booValido);
}

QString ClsCampo::strValorFichero_PorObjetoyPropiedad(const Coleccion& p_Datos, bool& p_booValido) const {
    QString v = strValorDefecto();
    if (m_strObjeto.isEmpty() && m_strPropiedad.isEmpty()) return strFormatearValorFichero(v, p_booValido);
    bool booMarcado = false;
    const Variante* pObjeto = p_Datos.pItem(m_strObjeto);
    // The shared pointer has to live as long as pValor is used, since pValor points into that
    // collection.
    std::shared_ptr<Coleccion> colObjeto = pObjeto != nullptr ? pObjeto->colValor() : nullptr;
    const Variante* pValor = colObjeto ? colObjeto->pItem(m_strPropiedad) : nullptr;
    QString s;
    if (pValor != nullptr && booTextoDe(pValor, s)) {
        v = s;
    } else {
        // An object that is no collection, or a value that cannot be read as text, is a matter of
        // types; an object or property not found is reported as a wrong argument.
        MostrarInformacion(QStringLiteral("Valor Fichero"),
                           (pObjeto != nullptr && !colObjeto) || pValor != nullptr
                               ? ErrorEjecucion::strTIPOS
                               : ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        booMarcado = true;
    }
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro"));
        booMarcado = true;
    }
    if (booMarcado) {
        MostrarInformacion(QStringLiteral("Valor Fichero"),
                           QStringLiteral("No se encuentra la propiedad '") + m_strPropiedad +
                               QStringLiteral("' en el objeto '") + m_strObjeto + QStringLiteral("'."));
        return strFallo(p_booValido);
    }
    return strFormatearValorFichero(v, p_booValido);
}

QString ClsCampo::strValorFichero_Col(const Coleccion& p_Dato, int32_t p_intNum, bool& p_booValido) const {
    // A shorter collection leaves the fields beyond its end at their defaults, unless obligatory.
    QString v = strValorDefecto();
    QString s;
    // Unlike the other sources, a value not found is no failure in itself: the default stays, and
    // only an obligatory field left empty is refused.
    if (booTextoDe(p_Dato.pItem(p_intNum), s)) v = s;
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro"));
        return strFallo(p_booValido);
    }
    return strFormatearValorFichero(v, p_booValido);
}

// Does not ask for obligatory values, so an obligatory text field without a blind value comes out
// blank and valid.
QString ClsCampo::strValorFichero_ValDefect(bool& p_booValido) const {
    return strFormatearValorFichero(strValorDefecto(), p_booValido);
}

QString ClsCampo::strValorFichero_PorNombre(const Coleccion& p_Datos, bool& p_booValido) const {
    // A row not given at all (empty) takes the defaults; a given row must hold every field.
    QString v = strValorDefecto();
    bool booMarcado = false;
    if (p_Datos.Count() > 0) {
        const Variante* p = p_Datos.pItem(T::Trim(m_strNombreCampo));
        QString s;
        if (p != nullptr && booTextoDe(p, s)) {
            v = s;
        } else {
            MostrarInformacion(QStringLiteral("Valor Fichero"), p != nullptr
                                                                    ? ErrorEjecucion::strTIPOS
                                                                    : ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            booMarcado = true;
        }
    }
    // This also catches the row not given: an obligatory field whose default is empty fails even
    // then.
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro"));
        booMarcado = true;
    }
    if (booMarcado) {
        MostrarInformacion(QStringLiteral("Valor Fichero"),
                           QStringLiteral("No se encuentra el Campo '") + m_strNombreCampo +
                               QStringLiteral("' en el objeto '") + m_strObjeto + QStringLiteral("'."));
        return strFallo(p_booValido);
    }
    return strFormatearValorFichero(v, p_booValido);
}

// ---------------------------------------------------------------- Loaders

ClsCampo::ModoMaestro ClsCampo::Modo(const QString& p_strMa) {
    // The names are matched exactly. Any other text gives Ninguno, with which booCargar_Maestro
    // loads nothing and still returns true.
    if (p_strMa == u"MAO") return ModoMaestro::MAO;
    if (p_strMa == u"MAP") return ModoMaestro::MAP;
    if (p_strMa == u"MAC") return ModoMaestro::MAC;
    return ModoMaestro::Ninguno;
}

bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int32_t p_intFila, Coleccion& p_Maestro,
                                 const QString& p_strMa) const {
    return booCargar_Maestro(p_strRegistro, p_intFila, p_Maestro, Modo(p_strMa));
}

// Each mode builds another shape. MAC puts the value straight into p_Maestro under the counter's
// key, MAO puts it into a collection for its object under the property, and MAP adds a loose item
// with OBJETO, PROPIEDAD and VALOR. A repeated key is reported in MAC and MAO; MAP gives its items
// no key and takes repeats.
bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int32_t p_intFila, Coleccion& p_Maestro,
                                 ModoMaestro p_modo) const {
    const bool booEnlazado = !m_strObjeto.isEmpty() && !m_strPropiedad.isEmpty();
    if (p_modo == ModoMaestro::MAC) {
        if (m_lngContador == 0) return true;
        if (!p_Maestro.booAgregar(Variante(strExtraerValor(p_strRegistro, p_intFila)), m_strClaveContador)) {
            MostrarInformacion(QStringLiteral("Carga Maestro"), ErrorEjecucion::strCLAVE_DUPLICADA);
            return false;
        }
        return true;
    }
    const QString strTitulo = QStringLiteral("Carga Maestro");
    if (p_modo == ModoMaestro::MAO && booEnlazado) {
        const QString v = strExtraerValor(p_strRegistro, p_intFila);
        std::shared_ptr<Coleccion> colObjeto;
        // Fields of one object share its collection, so the first of them creates it and the next
        // ones reuse it. An item of that name that is no collection ends the load of this field.
        if (const Variante* p = p_Maestro.pItem(m_strObjeto)) {
            colObjeto = p->colValor();
            if (!colObjeto) {
                MostrarInformacion(strTitulo, ErrorEjecucion::strTIPOS);
                return false;
            }
        } else {
            colObjeto = Coleccion::Nueva();
            p_Maestro.booAgregar(Variante(colObjeto), m_strObjeto);
        }
        if (!colObjeto->booAgregar(Variante(v), m_strPropiedad)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strCLAVE_DUPLICADA);
            return false;
        }
    } else if (p_modo == ModoMaestro::MAP && booEnlazado) {
        auto e = Coleccion::Nueva();
        e->booAgregar(Variante(m_strObjeto), QStringLiteral("OBJETO"));
        e->booAgregar(Variante(m_strPropiedad), QStringLiteral("PROPIEDAD"));
        e->booAgregar(Variante(strExtraerValor(p_strRegistro, p_intFila)), QStringLiteral("VALOR"));
        p_Maestro.booAgregar(Variante(e));
    }
    return true;
}

// The MAO load for a run of fields: p_objeto carries the collection of the last object from call
// to call, so that neighbours of the same object skip the lookup. It belongs to one p_Maestro and
// must start empty for another, or the values would go into the earlier one.
bool ClsCampo::booCargar_MAO(const QString& p_strRegistro, Coleccion& p_Maestro, ObjetoMAO& p_objeto) const {
    if (m_strObjeto.isEmpty() || m_strPropiedad.isEmpty()) return true;
    // The same text finds the same item: the key is looked up again only for another object.
    if (!p_objeto.col || !p_objeto.pstrObjeto || *p_objeto.pstrObjeto != m_strObjeto) {
        // Cleared before the lookup, so that after a failure the next call searches again and does
        // not use the collection of another object.
        p_objeto.col.reset();
        // Only the address of this field's object name is kept, so the field must stay alive and
        // in place while p_objeto is in use.
        p_objeto.pstrObjeto = &m_strObjeto;
        if (const Variante* p = p_Maestro.pItem(m_strObjeto)) {
            p_objeto.col = p->colValor();
            if (!p_objeto.col) {
                MostrarInformacion(QStringLiteral("Carga Maestro"), ErrorEjecucion::strTIPOS);
                return false;
            }
        } else {
            p_objeto.col = Coleccion::Nueva();
            p_objeto.col->Reservar(p_objeto.lngCampos);
            p_Maestro.booAgregar(Variante(p_objeto.col), m_strObjeto);
        }
    }
    // Row 0 suits only fields outside a table; a table field would be refused its position and
    // load an empty text.
    if (!p_objeto.col->booAgregar(Variante(strExtraerValor(p_strRegistro, 0)), m_strPropiedad)) {
        MostrarInformacion(QStringLiteral("Carga Maestro"), ErrorEjecucion::strCLAVE_DUPLICADA);
        return false;
    }
    return true;
}

bool ClsCampo::booLlenarColeccion(const QString& p_strRegistro, int32_t p_intFila, Coleccion& p_Datos) const {
    const QString v = strExtraerValor(p_strRegistro, p_intFila);
    // A missing value keeps its place, so that the later values stay where the caller looks.
    p_Datos.booAgregar(Variante(v));
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro"));
        return false;
    }
    return true;
}

bool ClsCampo::booFTO_CamposValoresCOL(const QString& p_strRegistro, int32_t p_intFila,
                                       Coleccion& p_Datos) const {
    const QString v = strExtraerValor(p_strRegistro, p_intFila);
    // The row number tells the rows of a table apart: field IMPORTE in row 2 is listed as
    // IMPORTE2, and row 0 leaves the name as it is.
    const QString strNombre =
        p_intFila != 0 ? m_strNombreCampo + QString::number(p_intFila) : m_strNombreCampo;
    auto e = Coleccion::Nueva();
    e->booAgregar(Variante(strNombre), QStringLiteral("CAMPO"));
    e->booAgregar(Variante(v), QStringLiteral("VALOR"));
    p_Datos.booAgregar(Variante(e));
    if (!booComprobarObligatorio(v)) {
        MostrarObligatorio(QStringLiteral("Carga Maestro Campos Valores"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- Listings and reports

void ClsCampo::PropiedadesGrid(Coleccion& p_Lista) const {
    const QChar tab = u'\t';
    QString s = (m_lngContador == 0 ? QStringLiteral("-") : QString::number(m_lngContador));
    s += tab + m_strNombreCampo;
    s += tab + m_strTipoCampo;
    s += tab + QString::number(m_intLongCampo);
    s += tab + m_strCampoCiego;
    s += tab + (m_booDefineTipo ? QStringLiteral("S") : QStringLiteral(" "));
    s += tab + m_strCampoDescripcion;
    s += tab + (m_booObligatorio ? QStringLiteral("S") : QStringLiteral(" "));
    s += tab + m_strObjeto;
    s += tab + m_strPropiedad;
    s += tab + m_strTipoVisor;
    p_Lista.booAgregar(Variante(s));
}

QString ClsCampo::strResumenPropiedades() const {
    const QString strContador = QString::number(m_lngContador);
    // Each part is cut as well as padded, so the line has 3 + 18 + 1 + 1 + 2 + 3 + 6 + 32 + 15 +
    // 18 = 99 characters whatever the values. The type shows its first letter only and a length of
    // 120 shows as 12.
    return strAjustarTexto(3, strContador, true) + strAjustarTexto(18, m_strNombreCampo, true) +
           strAjustarTexto(1, m_strTipoCampo, true) + strAjustarTexto(1, QStringLiteral(" "), true) +
           strAjustarTexto(2, QString::number(m_intLongCampo), true) + strAjustarTexto(3, strContador, true) +
           strAjustarTexto(6, m_strCampoCiego, true) + strAjustarTexto(32, m_strCampoDescripcion, true) +
           strAjustarTexto(15, m_strObjeto, true) + strAjustarTexto(18, m_strPropiedad, true);
}

void ClsCampo::ObtenerDatosCampo(int16_t p_intNumCampo, int32_t p_intFila, Coleccion& p_Datos) const {
    const int32_t lngIni = lngPosicionInicial(p_intFila);
    // The items have no keys, so the reader goes by position and the order may not change. The
    // length appears twice, as items 4 and 11.
    p_Datos.booAgregar(Variante(p_intNumCampo));
    p_Datos.booAgregar(Variante(lngIni));
    // The last column of the field itself, one less than lngPosicionFinal: a field at 6 with 9
    // columns ends at 14.
    p_Datos.booAgregar(Variante(static_cast<int32_t>(lngIni + lngLongRealCampo() - 1)));
    p_Datos.booAgregar(Variante(m_intLongCampo));
    p_Datos.booAgregar(Variante(m_strTipoCampo));
    p_Datos.booAgregar(Variante(strValorDefecto()));
    p_Datos.booAgregar(Variante(m_strNombreCampo));
    p_Datos.booAgregar(Variante(m_strCampoDescripcion));
    p_Datos.booAgregar(Variante(m_booObligatorio));
    p_Datos.booAgregar(Variante(m_booDefineTipo));
    p_Datos.booAgregar(Variante(m_intLongCampo));
    p_Datos.booAgregar(Variante(m_strTipoVisor));
}

QString ClsCampo::strLineaInforme(int16_t p_intNumCampo, int32_t p_intFila) const {
    // Numbers take 5 columns each with a blank after them, and counter 0 shows as blanks. A number
    // of more than 5 digits is not cut and pushes the rest of the line to the right, while the
    // texts are cut to their columns.
    const int32_t lngIni = lngPosicionInicial(p_intFila);
    return strAjustarNumero(p_intNumCampo, 5) + u' ' + strAjustarNumero(lngIni, 5) + u' ' +
           strAjustarNumero(lngIni + lngLongRealCampo() - 1, 5) + u' ' + strAjustarNumero(m_intLongCampo, 5) +
           u' ' + strAjustarNumero(m_lngContador, 5) + u' ' + strAjustarTexto(5, m_strTipoCampo, true) +
           strAjustarTexto(10, strValorDefecto(), true) + strAjustarTexto(40, m_strNombreCampo, true);
}

void ClsCampo::ObtenerInforme(int32_t p_intFila, Coleccion& p_Datos, int16_t p_intNumCampo) const {
    if (!p_Datos.booAgregar(Variante(strLineaInforme(p_intNumCampo, p_intFila))))
        MostrarInformacion(QStringLiteral("Obtener Informe"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
}

// Lists the field's property from a collection of the shape MAO builds. p_strObjeto carries the
// last object listed from call to call, so the heading is written only when the object changes;
// the fields of an object should come together.
bool ClsCampo::booLstbox_Maestro(Coleccion& p_Datos, Coleccion& p_colLst, QString& p_strObjeto) const {
    if (m_strObjeto.isEmpty() || m_strPropiedad.isEmpty()) return true;
    const QString strTitulo = QStringLiteral("Carga de Listbox");
    if (p_strObjeto != m_strObjeto) {
        p_colLst.booAgregar(Variante(QStringLiteral(" ")));
        p_colLst.booAgregar(Variante(QStringLiteral("    Objeto: ") + m_strObjeto));
        p_colLst.booAgregar(Variante(QStringLiteral(" ")));
        p_strObjeto = m_strObjeto;
    }
    // An empty collection is reported but does not count as a failure, unlike a missing object or
    // property below.
    if (p_Datos.Count() == 0) {
        MostrarInformacion(strTitulo, QStringLiteral("La colección esta incompleta ,faltan datos"));
        return true;
    }
    const Variante* pObjeto = p_Datos.pItem(m_strObjeto);
    std::shared_ptr<Coleccion> colObjeto = pObjeto != nullptr ? pObjeto->colValor() : nullptr;
    QString strValor;
    if (!colObjeto || !booTextoDe(colObjeto->pItem(m_strPropiedad), strValor)) {
        MostrarInformacion(strTitulo, colObjeto || pObjeto == nullptr ? ErrorEjecucion::strARGUMENTO_NO_VALIDO
                                                                      : ErrorEjecucion::strTIPOS);
        return false;
    }
    p_colLst.booAgregar(Variante(QStringLiteral("    Propiedad  ") + m_strPropiedad + u' ' + strValor));
    // The object's collection is used up while it is listed: its first item goes after each
    // property written. That is the property just read when the fields come in the order in which
    // they were loaded. A second listing of the same p_Datos finds less.
    colObjeto->booQuitar(1);
    return true;
}

// ---------------------------------------------------------------- Definition line, viewer attributes

void ClsCampo::ObtenerColPropiedades(Coleccion& p_Datos) const {
    p_Datos.Vaciar();
    // The form of the definition line for no counter, which booValidarCampo accepts and
    // AsignarPropiedades reads back as 0.
    if (m_lngContador == 0)
        p_Datos.booAgregar(Variante(QStringLiteral("-")), QStringLiteral("CPO_CON"));
    else
        p_Datos.booAgregar(Variante(m_lngContador), QStringLiteral("CPO_CON"));
    p_Datos.booAgregar(Variante(m_strNombreCampo), QStringLiteral("CPO_NOM"));
    p_Datos.booAgregar(Variante(m_strTipoCampo), QStringLiteral("CPO_TIP"));
    p_Datos.booAgregar(Variante(m_intLongCampo), QStringLiteral("CPO_LON"));
    p_Datos.booAgregar(Variante(m_strCampoCiego), QStringLiteral("CPO_CIE"));
    p_Datos.booAgregar(Variante(m_booDefineTipo ? QStringLiteral("S") : QString()),
                       QStringLiteral("CPO_DEF"));
    p_Datos.booAgregar(Variante(m_strCampoDescripcion), QStringLiteral("CPO_DES"));
    p_Datos.booAgregar(Variante(m_booObligatorio ? QStringLiteral("S") : QStringLiteral("N")),
                       QStringLiteral("CPO_OBL"));
    p_Datos.booAgregar(Variante(m_strPropiedad), QStringLiteral("CPO_PRO"));
    p_Datos.booAgregar(Variante(m_strObjeto), QStringLiteral("CPO_OBJ"));
}

// Writes the definition as one line that AsignarPropiedades can read by position once it is split
// at the separator. The field's own definition is validated first; an empty result means that it
// was refused and a box shown.
QString ClsCampo::strCadenaFormato(const QString& p_strTipo, const QString& p_strSeparador) const {
    Coleccion colDatos;
    Coleccion colErrores;
    ObtenerColPropiedades(colDatos);
    if (!booValidarCampo(colDatos, colErrores)) {
        // booValidarCampo can fail without adding an error, after a box of its own. Otherwise only
        // the first error is shown.
        if (colErrores.Count() > 0) {
            const auto e = colErrores.Item(1).colValor();
            QString strCampo, strMensaje;
            if (e) {
                booTextoDe(e->pItem(QStringLiteral("CAMPO")), strCampo);
                booTextoDe(e->pItem(QStringLiteral("MENSAJE")), strMensaje);
            }
            MostrarInformacion(QStringLiteral("Campo"), strCampo + QStringLiteral(" - ") + strMensaje);
        }
        return QString();
    }
    // The same for a separator other than the usual one.
    if (!p_strSeparador.isEmpty()) {
        // The viewer type is in this list because the validation above does not see it, so this is
        // its only check against the separator.
        const std::pair<const char*, const QString*> textos[] = {
            {"CPO_NOM", &m_strNombreCampo},      {"CPO_CIE", &m_strCampoCiego},
            {"CPO_DES", &m_strCampoDescripcion}, {"CPO_OBJ", &m_strObjeto},
            {"CPO_PRO", &m_strPropiedad},        {"CPO_VIS", &m_strTipoVisor}};
        for (const auto& [clave, pTexto] : textos)
            if (pTexto->contains(p_strSeparador)) {
                MostrarInformacion(QStringLiteral("Campo"), QString::fromLatin1(clave) +
                                                                QStringLiteral(" - ") +
                                                                strSeparadorNoAdmitido(p_strSeparador));
                return QString();
            }
    }
    const QString& sep = p_strSeparador;
    // The texts are padded but not cut, so an overlong one widens its column and loses nothing;
    // the reader has to go by the separators, not by the widths. The record type comes first and
    // the columns after it follow the order in AsignarPropiedades.
    QString s = u' ' + strAjustarTexto(5, p_strTipo, false) + sep;
    // Counter 12 is written right-aligned in 5 columns between blanks. A 0 goes through the other
    // branch, as strAjustarNumero would leave the column blank and booValidarCampo refuses an
    // empty counter.
    if (m_lngContador != 0)
        s += u' ' + strAjustarNumero(m_lngContador, 5) + u' ' + sep;
    else
        s += QStringLiteral("  ") + strAjustarTexto(5, QStringLiteral("-"), false) + sep;
    s += u' ' + strAjustarTexto(32, m_strNombreCampo, false) + sep;
    s += u' ' + strAjustarTexto(4, m_strTipoCampo, false) + sep;
    s += u' ' + strAjustarNumero(m_intLongCampo, 5) + u' ' + sep;
    s += u' ' + strAjustarTexto(7, m_strCampoCiego, false) + sep;
    s += u' ' + strAjustarTexto(2, m_booDefineTipo ? QStringLiteral("S") : QString(), false) + sep;
    s += u' ' + strAjustarTexto(2, m_strCampoDescripcion, false) + u' ' + sep;
    s += u' ' + strAjustarTexto(2, m_booObligatorio ? QStringLiteral("S") : QStringLiteral(" "), false) + sep;
    s += u' ' + strAjustarTexto(2, m_strObjeto, false) + u' ' + sep;
    // A line has 11 columns without a viewer type and 12 with one, as the separator after the
    // property is written only together with it.
    s += u' ' + strAjustarTexto(2, m_strPropiedad, false);
    // The viewer type is written too, so that a file saved back keeps its hidden and filler marks.
    if (!m_strTipoVisor.isEmpty()) s += sep + u' ' + m_strTipoVisor;
    return s;
}

bool ClsCampo::booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                                 Coleccion& p_Datos) const {
    const QString strLinea = strCadenaFormato(p_strTipo, p_strSeparador);
    if (strLinea.isEmpty()) return false;
    return p_Datos.booAgregar(Variante(strLinea));
}

// Each name becomes both item and key, so that booTieneAtributo can look it up: "oculto, filler"
// gives OCULTO and FILLER. Empty parts are passed over and a repeated name is reported, with the
// rest still read. p_colAtributos is not cleared, so names left in it count as repeats.
void ClsCampo::ObtenerAtributosTipoVisor(Coleccion& p_colAtributos) const {
    const QStringList nombres = T::UCase(T::Trim(m_strTipoVisor)).split(u',');
    for (const QString& strParte : nombres) {
        const QString strNombre = T::Trim(strParte);
        if (strNombre.isEmpty()) continue;
        if (!p_colAtributos.booAgregar(Variante(strNombre), strNombre))
            MostrarInformacion(QStringLiteral("Obtener Atributos Tipo Visor"),
                               ErrorEjecucion::strCLAVE_DUPLICADA + u'\n' + m_strNombreCampo + u'(' +
                                   m_strTipoVisor + u'|' + strNombre + u')');
    }
}

bool ClsCampo::booTieneAtributo(const Coleccion& col, const QString& strAtributo) {
    return col.booExiste(strAtributo);
}

bool ClsCampo::booImportable() const {
    // Any one of the three marks is enough to make the result false. They are looked up as whole
    // names, so IMPORTACION_OCULTO does not count as OCULTO and needs its own test.
    Coleccion colAtributos;
    ObtenerAtributosTipoVisor(colAtributos);
    return !(booTieneAtributo(colAtributos, QStringLiteral("FILLER")) ||
             booTieneAtributo(colAtributos, QStringLiteral("OCULTO")) ||
             booTieneAtributo(colAtributos, QStringLiteral("IMPORTACION_OCULTO")));
}

} // namespace ZJ05_VOZIDO
