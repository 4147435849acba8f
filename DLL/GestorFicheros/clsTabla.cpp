/*
 * A group of fields that repeats over a number of rows inside a record. It is set up in order:
 * AsignarPropiedades gives name, rows and expected fields, AgregarCampo takes the fields one by
 * one, and booAgregar_LngIni_Campos places them in the record. After that the methods read, check,
 * report or write by going row by row from 1 to m_lngFilas and, within each row, field by field in
 * the order they were added. With zero rows those loops do nothing.
 */
#include "clsTabla.h"

#include "B_GENERALES.h"
#include "Texto.h"

#include <algorithm>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

void clsTabla::strNombre(const QString& p_strValor) {
    // Stored trimmed and in upper case, so " abc " becomes "ABC"; strValorFichero looks for the
    // table's rows under this form.
    m_strNombre = T::UCase(T::Trim(p_strValor));
}

ClsCampo* clsTabla::pCampo(const QString& p_strCampo) const {
    const Variante* p = m_colCampos.pItem(p_strCampo);
    // Null stands both for a name that is not there and for an entry that is no field.
    return p != nullptr ? pObjetoComo<ClsCampo>(*p) : nullptr;
}

ClsCampo* clsTabla::pCampo(int32_t lngPosicion) const {
    const Variante* p = m_colCampos.pItem(lngPosicion);
    return p != nullptr ? pObjetoComo<ClsCampo>(*p) : nullptr;
}

int32_t clsTabla::lngLongitudFila() const {
    int64_t lng = 0;
    for (const Variante& v : m_colCampos)
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) lng += c->lngLongRealCampo();
    // Summed in 64 bits and then held to the 32-bit range, so very long fields give the limit and
    // not a wrapped, possibly negative, length. Fields of 10 and 5 give a row of 15.
    return static_cast<int32_t>(std::clamp<int64_t>(lng, INT32_MIN, INT32_MAX));
}

int32_t clsTabla::lngLongRealTabla() const {
    // Widened before multiplying, for the same reason: a row of 15 with 3 rows gives 45, and a
    // product beyond 32 bits stops at the limit.
    const int64_t lng = static_cast<int64_t>(lngLongitudFila()) * m_lngFilas;
    return static_cast<int32_t>(std::clamp<int64_t>(lng, INT32_MIN, INT32_MAX));
}

int32_t clsTabla::lngLongitudCampo(const QString& p_strCampo) const {
    // This is the field's intLongCampo, while the row length adds up lngLongRealCampo, so the two
    // are not interchangeable. A result of 0 with a message means the field was not found.
    if (const ClsCampo* c = pCampo(p_strCampo)) return c->intLongCampo();
    MostrarInformacion(QStringLiteral("Longitud Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    return 0;
}

QString clsTabla::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const {
    const ClsCampo* c = pCampo(p_strCampo);
    if (c == nullptr) {
        MostrarInformacion(QStringLiteral("Extraer Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return QString();
    }
    // Every row is read; what stays is the last row's text.
    return m_lngFilas >= 1 ? c->strExtraerValor(p_strRegistro, m_lngFilas) : QString();
}

// Takes name, rows and expected fields from positions 3, 4 and 5, the same columns that
// strLineaTabla writes. A bad value is reported but does not stop the others from being taken.
void clsTabla::AsignarPropiedades(const Coleccion& p_Datos) {
    const QString strTitulo = QStringLiteral("Asignar Propiedades");
    // Set to zero first, so a count that is missing or not numeric leaves the table without rows
    // and without a message. Only a number that does not fit is reported.
    m_lngFilas = 0;
    QString s;
    if (booTextoDe(p_Datos.pItem(4), s) && T::booIsNumeric(s)) {
        int32_t n = 0;
        if (Variante(s).booCLng(n))
            m_lngFilas = n;
        else
            MostrarInformacion(strTitulo, ErrorEjecucion::strDESBORDAMIENTO);
    }
    if (booTextoDe(p_Datos.pItem(3), s))
        strNombre(s);
    else
        MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    if (booTextoDe(p_Datos.pItem(5), s)) {
        int32_t n = 0;
        // When the number does not fit or is missing, intCamposEsperados keeps the value it had
        // before.
        if (T::booValLong(s, n))
            intCamposEsperados = n;
        else
            MostrarInformacion(strTitulo, ErrorEjecucion::strDESBORDAMIENTO);
    } else {
        MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
    }
}

bool clsTabla::AgregarCampo(const Coleccion& p_Datos, bool p_booConClave) {
    // intCamposEsperados counts down the fields still to come. With 2 expected, two calls bring it
    // to 0 and a third is refused.
    if (intCamposEsperados <= 0) {
        MostrarInformacion(QStringLiteral("Gestor Ficheros"),
                           QStringLiteral("La tabla '") + m_strNombre +
                               QStringLiteral("' ya tiene los campos que necesita."));
        return false;
    }
    auto campo = std::make_shared<ClsCampo>();
    campo->AsignarPropiedades(p_Datos, p_booConClave);
    // Counted as soon as the field is made, so one refused below for an empty or repeated name has
    // also used up its place.
    --intCamposEsperados;
    // A field without a name could not be found again by any lookup.
    if (campo->strNombreCampo().isEmpty()) {
        MostrarInformacion(QStringLiteral("Agregar Campo"), ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return false;
    }
    // The field's own name is the key by which pCampo finds it, hence no two fields of a table can
    // share a name.
    const bool booAgregado = m_colCampos.booAgregar(Variante(campo), campo->strNombreCampo());
    if (!booAgregado) MostrarInformacion(QStringLiteral("Agregar Campo"), ErrorEjecucion::strCLAVE_DUPLICADA);
    return booAgregado;
}

// Places the fields in the record and moves p_lngInicial on to the first position after the table.
// On failure p_lngInicial and the fields may be left partly changed, so the layout should not be
// used.
bool clsTabla::booAgregar_LngIni_Campos(int32_t& p_lngInicial) {
    if (m_colCampos.Count() == 0) {
        // A group without fields is a broken definition: the layout after it cannot be trusted.
        MostrarInformacion(QStringLiteral("Longitud Inicial Campo"),
                           QStringLiteral("La tabla '") + m_strNombre + QStringLiteral("' no tiene campos."));
        return false;
    }
    if (m_lngFilas < 0) {
        // Negative rows would give the group a negative length and overlap what follows.
        MostrarInformacion(QStringLiteral("Longitud Inicial Campo"),
                           QStringLiteral("La tabla '") + m_strNombre +
                               QStringLiteral("' no puede tener un número de filas negativo."));
        return false;
    }
    // The row length is needed before the first field is placed, because each field receives it as
    // the distance from one row to the next.
    const int32_t L = lngLongitudFila();
    // The fields receive p_lngInicial by reference and may move it, while the end of the table is
    // worked out from where it began.
    const int32_t lngInicio = p_lngInicial;
    for (const Variante& v : m_colCampos) {
        ClsCampo* c = pObjetoComo<ClsCampo>(v);
        if (c == nullptr || !c->booAgregar_LngIni_Campos(true, p_lngInicial, L)) return false;
    }
    // Start plus all the rows: from position 1, with 3 rows of 15, the next free position is 1 +
    // 45 = 46. With zero rows the table takes no room and the position goes back to the start.
    const int64_t lngFin = static_cast<int64_t>(lngInicio) + static_cast<int64_t>(m_lngFilas) * L;
    if (lngFin > INT32_MAX || lngFin < INT32_MIN) {
        MostrarInformacion(QStringLiteral("Longitud Inicial Campo"), ErrorEjecucion::strDESBORDAMIENTO);
        return false;
    }
    p_lngInicial = static_cast<int32_t>(lngFin);
    return true;
}

bool clsTabla::booObtenerValorCampo(const QString& p_strRegistro, Coleccion& p_Datos) const {
    bool booRes = true;
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila) {
        auto colFila = Coleccion::Nueva();
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v))
                if (!c->booLlenarColeccion(p_strRegistro, fila, *colFila)) booRes = false;
        // One collection for each row. A row that gave no values is left out, so a position in
        // p_Datos need not be the row's number. A field that fails marks the result but the rest
        // are still read.
        if (colFila->Count() > 0) p_Datos.booAgregar(Variante(colFila));
    }
    return booRes;
}

// Puts the values of all the rows straight into p_Datos, without the collection for each row that
// booObtenerValorCampo makes.
bool clsTabla::booFTO_CamposValoresCOL(const QString& p_strRegistro, Coleccion& p_Datos) const {
    bool booRes = true;
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila)
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v))
                if (!c->booFTO_CamposValoresCOL(p_strRegistro, fila, p_Datos)) booRes = false;
    return booRes;
}

bool clsTabla::booCargar_Maestro(const QString& p_strRegistro, Coleccion& p_Maestro,
                                 const QString& p_strMaestro) const {
    bool booRes = true;
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila) {
        auto colFila = Coleccion::Nueva();
        for (const Variante& v : m_colCampos) {
            const ClsCampo* c = pObjetoComo<ClsCampo>(v);
            if (c != nullptr && !c->booCargar_Maestro(p_strRegistro, fila, *colFila, p_strMaestro)) {
                booRes = false;
                // The first field that fails ends its row only: what the row had so far is still
                // added below, and the next rows are read as usual.
                break;
            }
        }
        if (colFila->Count() > 0) p_Maestro.booAgregar(Variante(colFila));
    }
    return booRes;
}

bool clsTabla::booLstbox_Maestro(Coleccion& p_Datos, Coleccion& p_colLst, QString& p_strObjeto) const {
    bool booRes = true;
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila) {
        for (const Variante& v : m_colCampos) {
            const ClsCampo* c = pObjetoComo<ClsCampo>(v);
            // The row number is not passed on, so the fields get the same arguments for each row:
            // 2 fields and 3 rows make 6 calls. A failure skips the rest of that row, not the
            // following ones.
            if (c != nullptr && !c->booLstbox_Maestro(p_Datos, p_colLst, p_strObjeto)) {
                booRes = false;
                break;
            }
        }
    }
    return booRes;
}

bool clsTabla::booVerificarRegistro(const QString& p_strRegistro, int32_t p_intFila, Coleccion& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    (void)p_intFila;
    // p_intFila is ignored: all the rows are checked in one call. A fault does not end the loops,
    // so p_Errores receives the faults of every field and not just the first.
    bool booRes = true;
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila)
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v))
                if (!c->booVerificarRegistro(p_strRegistro, fila, p_Errores, p_objInforme)) booRes = false;
    return booRes;
}

void clsTabla::ObtenerInforme(Coleccion& p_Datos, int16_t& p_intNumCampo) const {
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila)
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
                // Raised before use, so the caller passes the number of the last field already
                // reported; entering with 4, the first field here is 5. Each row numbers its
                // fields anew, so 2 fields and 3 rows raise it by 6.
                ++p_intNumCampo;
                c->ObtenerInforme(fila, p_Datos, p_intNumCampo);
            }
}

void clsTabla::ObtenerDatosTabla(Coleccion& p_Datos, int16_t& p_intNumCampo,
                                 const QString& p_strRegistro) const {
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila)
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
                // Numbered as the format numbers its own fields: this one, then the next.
                auto colCampo = Coleccion::Nueva();
                // The record has to go in first, since ObtenerDatosCampo is given this collection
                // and no other source for the text.
                colCampo->booAgregar(Variante(p_strRegistro));
                c->ObtenerDatosCampo(p_intNumCampo, fila, *colCampo);
                p_Datos.booAgregar(Variante(colCampo));
                // Raised after use, the opposite of ObtenerInforme: the caller passes the number
                // the first field is to have and gets back the next free one.
                ++p_intNumCampo;
            }
}

QString clsTabla::strValorFichero(const Coleccion& p_Datos, const QString& p_strMa, bool& p_booValido) const {
    (void)p_strMa;
    p_booValido = true;
    const Variante* pEntrada = p_Datos.pItem(T::Trim(m_strNombre));
    // The table's entry must itself hold a collection with one item for each row. A null here
    // covers both a missing entry and one of another type, and the first message tells them apart.
    std::shared_ptr<Coleccion> colFilas = pEntrada != nullptr ? pEntrada->colValor() : nullptr;
    if (!colFilas) {
        MostrarInformacion(QStringLiteral("Fichero Datos"), pEntrada != nullptr
                                                                ? ErrorEjecucion::strTIPOS
                                                                : ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        MostrarInformacion(QStringLiteral("Valor Fichero"),
                           QStringLiteral("No se encuentra la Tabla '") + m_strNombre +
                               QStringLiteral("' en el objeto '") + m_strNombre + QStringLiteral("'."));
        return QString();
    }
    // Stands in for rows that were not supplied. With 3 rows defined and 2 given, the fields of
    // the third are still asked for their text, against an empty collection.
    const Coleccion colVacia;
    QString strTexto;
    strTexto.reserve(lngLongRealTabla());
    for (int32_t fila = 1; fila <= m_lngFilas; ++fila) {
        std::shared_ptr<Coleccion> colFila;
        // Item is called only for rows that exist. A row that is not a collection also leaves
        // colFila null and is treated as an empty one.
        if (fila <= colFilas->Count()) colFila = colFilas->Item(fila).colValor();
        const Coleccion& valores = colFila ? *colFila : colVacia;
        for (const Variante& v : m_colCampos)
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(v)) {
                bool booValido = true;
                strTexto += c->strValorFichero_PorNombre(valores, booValido);
                if (!booValido) {
                    // One invalid field discards the whole text, as a table with a gap would shift
                    // everything behind it.
                    p_booValido = false;
                    return QString();
                }
            }
    }
    return strTexto;
}

// Five columns split by the separator: type, the mark TAB, name, rows and number of fields, each
// fitted to its own width. AsignarPropiedades reads the last three back by position, so changing
// the order here means changing it there.
QString clsTabla::strLineaTabla(const QString& p_strTipo, const QString& p_strSeparador) const {
    return u' ' + strAjustarTexto(5, p_strTipo, false) + p_strSeparador + u' ' +
           strAjustarTexto(4, QStringLiteral("TAB"), false) + p_strSeparador + u' ' +
           strAjustarTexto(32, m_strNombre, false) + p_strSeparador + u' ' + strAjustarNumero(m_lngFilas, 3) +
           u' ' + p_strSeparador + u' ' + strAjustarNumero(intCampos(), 2);
}

bool clsTabla::booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                                 Coleccion& p_Datos) const {
    // The table's line goes before those of its fields, since it announces how many follow. If a
    // field fails, the lines already added stay in p_Datos and it is for the caller to drop them.
    p_Datos.booAgregar(Variante(strLineaTabla(p_strTipo, p_strSeparador)));
    for (const Variante& v : m_colCampos) {
        const ClsCampo* c = pObjetoComo<ClsCampo>(v);
        if (c == nullptr || !c->booFicheroFormato(p_strTipo, p_strSeparador, p_Datos)) return false;
    }
    return true;
}

} // namespace ZJ05_VOZIDO
