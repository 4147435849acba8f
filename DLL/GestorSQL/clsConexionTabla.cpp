/*
 * Builds the SQL text of one mapped table and copies its rows back into the value records.
 * booCargarTabla comes first and fixes the column order that the other methods rely on: INSERT
 * pairs names with values by it, and booBAS_MEM reads a row by position. The generators get each
 * literal from the column's strValorBAS and join the pieces with strConcatenar, and a literal
 * equal to strNULL marks a column without value. The filtered query also checks the names,
 * operators and directions it is given, because it writes them into the statement as they are.
 */
#include "clsConexionTabla.h"

#include "FuncConversionYColeccionesSQL.h"
#include "ObjetosDeColumnas.h"
#include "Texto.h"
#include "UtilSQL.h"

namespace ZJ05_GesSQL {

using Plataforma::Coleccion;
using Plataforma::Variante;
using Util::Informar;
namespace T = Plataforma::Texto;
namespace ConvBAS = ZJ05_GESBAS::FuncConversionYColecciones;

namespace {

// Must equal what strValorBAS returns for an empty value. A text column holding the word NULL is
// not mistaken for it, since its literal carries quotes: 'NULL'.
const QString strNULL = QStringLiteral("NULL");

// Both trimmed; the separator only between two texts that are not empty.
QString strConcatenar(const QString& strPrimero, const QString& strSegundo, const QString& strSeparador) {
    // Starting from an empty text, a list grows without a leading separator: "" and "[A]" give
    // "[A]", then "[B]" gives "[A], [B]". The separator itself is not trimmed, so " AND " keeps
    // its spaces.
    const QString a = T::Trim(strPrimero), b = T::Trim(strSegundo);
    if (b.isEmpty()) return a;
    return a.isEmpty() ? b : a + strSeparador + b;
}

enum class Memoria { Importe, Entero, Logico, Texto, Otro };

// The memory type of a property ("CUR", "LNG", "BOO", "STR" as they stand); told by its letters,
// with no comparison of whole texts.
Memoria TipoDe(const QString& strTipo) {
    // The size test comes first because the three letters are then read by position.
    if (strTipo.size() != 3) return Memoria::Otro;
    const char16_t a = strTipo[0].unicode(), b = strTipo[1].unicode(), c = strTipo[2].unicode();
    if (a == u'C' && b == u'U' && c == u'R') return Memoria::Importe;
    if (a == u'L' && b == u'N' && c == u'G') return Memoria::Entero;
    if (a == u'B' && b == u'O' && c == u'O') return Memoria::Logico;
    if (a == u'S' && b == u'T' && c == u'R') return Memoria::Texto;
    return Memoria::Otro;
}

// The comparisons a filter condition may place between a column and its value.
bool booOperadorValido(const QString& strOperador) {
    // Case and outer spaces are ignored, so " like " passes; the caller still writes the operator
    // as it received it.
    static const QStringList operadores = {"=", "<>", "<", ">", "<=", ">=", "LIKE", "NOT LIKE"};
    return operadores.contains(T::UCase(T::Trim(strOperador)));
}

} // namespace

// The name is upper-cased but not trimmed, so a caller whose text may carry spaces trims it first.
// Null means the table has no such column.
const clsConexionCampo* clsConexionTabla::pCampo(const QString& strNombre) const {
    const auto it = m_indice.constFind(T::UCase(strNombre));
    return it == m_indice.constEnd() ? nullptr : m_campos[static_cast<size_t>(*it)].get();
}

// Goes through the columns in order, so when two hold the same property the first one answers.
QString clsConexionTabla::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    for (const auto& c : m_campos)
        if (c->strObjeto() == p_strObjeto && c->strPropiedad() == p_strPropiedad) return c->strNombre();
    return {};
}

// Replaces whatever was loaded before. When a row is refused, the columns read up to then remain,
// so a table that answered false is not to be used; clsConexion drops it.
bool clsConexionTabla::booCargarTabla(const QString& p_strConexion, const QString& p_strTabla,
                                      const std::vector<const FilaMapeo*>& p_Filas) {
    m_campos.clear();
    m_indice.clear();
    m_strConexion = p_strConexion;
    m_strNombre = p_strTabla;
    m_strNombreSQL = u'[' + T::UCase(T::Trim(p_strTabla)) + u']';
    for (const FilaMapeo* fila : p_Filas) {
        auto campo = std::make_unique<clsConexionCampo>();
        if (!campo->booCargarPropiedades(p_strConexion, p_strTabla, *fila)) return false;
        // One earlier column with the same object is enough, because it already took its text from
        // the first of them; all the columns of an object thus end up sharing one buffer.
        for (const auto& anterior : m_campos)
            if (anterior->strObjeto() == campo->strObjeto()) {
                campo->CompartirObjeto(anterior->strObjeto());
                break;
            }
        if (m_indice.contains(campo->strNombre())) {
            Informar(QStringLiteral("La columna '") + campo->strNombre() + QStringLiteral("' de la tabla '") +
                         p_strTabla + QStringLiteral("' de la conexión '") + p_strConexion +
                         QStringLiteral("' está repetida."),
                     QStringLiteral("Cargar Tabla"));
            return false;
        }
        // The position is taken before the push_back, so it is the index the column will have in
        // m_campos.
        m_indice.insert(campo->strNombre(), static_cast<int32_t>(m_campos.size()));
        m_campos.push_back(std::move(campo));
    }
    return true;
}

// True means the key is empty and the box has been shown; the caller then refuses the statement.
// It compares the finished literal, so a FEC key whose date converts to nothing counts as empty
// too.
bool clsConexionTabla::booClaveVacia(const QString& strLiteral, const clsConexionCampo& campo,
                                     const QString& strTitulo) const {
    if (strLiteral != strNULL) return false;
    Informar(QStringLiteral("No se genera la sentencia de la tabla ") + m_strNombreSQL +
                 QStringLiteral(": la columna clave ") + campo.strNombreSQL() +
                 QStringLiteral(" no tiene valor y la sentencia no afectaría a ningún registro."),
             strTitulo);
    return true;
}

// An empty value is written as NULL, even in a key, and nothing is refused here. Names and values
// grow in the same pass, and since strValorBAS never returns an empty text, strConcatenar drops no
// entry and the two lists stay in step. Its trimming leaves the spaces inside a text literal
// alone, as the quotes enclose them.
bool clsConexionTabla::booGenerarINSERT(const Coleccion& p_Valores,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                        QString& p_strSQL) const {
    QString strCampos, strValores;
    for (const auto& c : m_campos) {
        strCampos = strConcatenar(strCampos, c->strNombreSQL(), QStringLiteral(", "));
        strValores = strConcatenar(strValores, c->strValorBAS(p_Valores, p_Gestor), QStringLiteral(", "));
    }
    p_strSQL = QStringLiteral("INSERT INTO ") + m_strNombreSQL + QStringLiteral(" (") + strCampos +
               QStringLiteral(") VALUES (") + strValores + u')';
    return true;
}

// Key columns go to the WHERE and the others to the SET. With key ID of type NUM holding 7 and
// NOMBRE of type TXT holding O'Neil, the result is UPDATE [CLIENTES] SET [NOMBRE]='O''Neil' WHERE
// [ID]=7. On a refusal p_strSQL is left empty.
bool clsConexionTabla::booGenerarUPDATE(const Coleccion& p_Valores,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    QString strAsignaciones, strCondiciones;
    bool booCorrecto = true;
    for (const auto& c : m_campos) {
        const QString strLiteral = c->strValorBAS(p_Valores, p_Gestor);
        const QString strPar = c->strNombreSQL() + u'=' + strLiteral;
        if (c->booClave()) {
            // The loop goes on after an empty key, so the user gets a box for each key without
            // value and not just for the first.
            if (booClaveVacia(strLiteral, *c, QStringLiteral("Generar Update"))) booCorrecto = false;
            strCondiciones = strConcatenar(strCondiciones, strPar, QStringLiteral(" AND "));
        } else {
            strAsignaciones = strConcatenar(strAsignaciones, strPar, QStringLiteral(", "));
        }
    }
    if (!booCorrecto) return false;
    p_strSQL = QStringLiteral("UPDATE ") + m_strNombreSQL + QStringLiteral(" SET ") + strAsignaciones +
               QStringLiteral(" WHERE ") + strCondiciones;
    return true;
}

// The keys are read as well as the other columns, so the field list holds the whole table in
// column order, the order in which booBAS_MEM expects a row. Values are asked for the keys alone.
bool clsConexionTabla::booGenerarSELECT(const Coleccion& p_Valores,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                        QString& p_strSQL) const {
    QString strCampos, strCondiciones;
    for (const auto& c : m_campos) {
        if (c->booClave())
            strCondiciones =
                strConcatenar(strCondiciones, c->strNombreSQL() + u'=' + c->strValorBAS(p_Valores, p_Gestor),
                              QStringLiteral(" AND "));
        strCampos = strConcatenar(strCampos, c->strNombreSQL(), QStringLiteral(", "));
    }
    p_strSQL = QStringLiteral("SELECT ") + strCampos + QStringLiteral(" FROM ") + m_strNombreSQL +
               QStringLiteral(" WHERE ") + strCondiciones;
    return true;
}

// Nothing but the keys reaches the statement, for example DELETE FROM [CLIENTES] WHERE [ID]=7. As
// in the UPDATE, each empty key gets its box before the refusal, and p_strSQL then stays empty.
bool clsConexionTabla::booGenerarDELETE(const Coleccion& p_Valores,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    QString strCondiciones;
    bool booCorrecto = true;
    for (const auto& c : m_campos) {
        const QString strLiteral = c->strValorBAS(p_Valores, p_Gestor);
        if (!c->booClave()) continue;
        if (booClaveVacia(strLiteral, *c, QStringLiteral("Generar Delete"))) booCorrecto = false;
        strCondiciones =
            strConcatenar(strCondiciones, c->strNombreSQL() + u'=' + strLiteral, QStringLiteral(" AND "));
    }
    if (!booCorrecto) return false;
    p_strSQL = QStringLiteral("DELETE FROM ") + m_strNombreSQL + QStringLiteral(" WHERE ") + strCondiciones;
    return true;
}

// Selects every column, filtered by p_CamposWhere and sorted by p_CamposOrden, either of which may
// be empty. The conditions carry a column and an operator but no value: the value comes from
// p_Valores through the column's own mapping. Any refused condition or order ends the work with a
// box and an empty p_strSQL.
bool clsConexionTabla::booGenerarCONSULTA(const Coleccion& p_Valores, const Coleccion& p_CamposOrden,
                                          const Coleccion& p_CamposWhere,
                                          const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                          QString& p_strSQL) const {
    static const QString strTitulo = QStringLiteral("Generar CONSULTA");
    p_strSQL.clear();
    QString strCampos;
    for (const auto& c : m_campos)
        strCampos = strConcatenar(strCampos, c->strNombreSQL(), QStringLiteral(", "));

    QString strCondiciones;
    for (const Variante& v : p_CamposWhere) {
        const auto condicion = v.colValor();
        // An item that is not a record gives an empty name, which pCampo does not find, so it is
        // refused below.
        const QString strCampo = condicion ? condicion->Item(QStringLiteral("CAMPO")).strCStr() : QString();
        const QString strOperador =
            condicion ? condicion->Item(QStringLiteral("OPERADOR")).strCStr() : QString();
        const clsConexionCampo* campo = pCampo(strCampo);
        if (!campo) {
            Informar(QStringLiteral("La columna '") + strCampo +
                         QStringLiteral("' de la condición no es de la tabla ") + m_strNombreSQL + u'.',
                     strTitulo);
            return false;
        }
        // The comparison is written into the statement: only a known operator may be.
        if (!booOperadorValido(strOperador)) {
            Informar(QStringLiteral("El operador '") + strOperador +
                         QStringLiteral("' de la condición sobre '") + strCampo +
                         QStringLiteral("' no es una comparación admitida."),
                     strTitulo);
            return false;
        }
        const QString strLiteral = campo->strValorBAS(p_Valores, p_Gestor);
        // A filter without value is left out and does not compare with NULL: with CIUDAD empty and
        // EDAD > 30, only EDAD > 30 remains. If all are empty there is no WHERE and every row
        // qualifies. The column and operator have already been checked, so a bad condition is
        // refused even when its value is empty.
        if (strLiteral == strNULL) continue;
        strCondiciones = strConcatenar(strCondiciones, strCampo + u' ' + strOperador + u' ' + strLiteral,
                                       QStringLiteral(" AND "));
    }
    if (!strCondiciones.isEmpty()) strCondiciones = QStringLiteral(" WHERE ") + strCondiciones;

    QString strOrden;
    if (p_CamposOrden.Count() > 0) {
        // The first item settles the form of the whole list: records with CAMPO and TIPO_ORDEN, or
        // plain column names. In a list of records, an item that is not one gives an empty name
        // and is refused.
        const bool booRegistros = static_cast<bool>(p_CamposOrden.Item(1).colValor());
        for (const Variante& v : p_CamposOrden) {
            // ASC holds for plain names; a record replaces it with its own direction, which may be
            // empty.
            QString strCampo, strTipoOrden = QStringLiteral("ASC");
            if (booRegistros) {
                const auto orden = v.colValor();
                strCampo = orden ? orden->Item(QStringLiteral("CAMPO")).strCStr() : QString();
                strTipoOrden = orden ? orden->Item(QStringLiteral("TIPO_ORDEN")).strCStr() : QString();
            } else {
                strCampo = v.strCStr();
            }
            // Names and directions come from settings the user can edit: only the table's
            // columns and ASC or DESC (or no direction at all) reach the statement.
            const QString strDireccion = T::UCase(T::Trim(strTipoOrden));
            // pCampo does not trim, so the name is trimmed here, as strConcatenar will do when it
            // is written.
            if (!pCampo(T::Trim(strCampo)) ||
                (!strDireccion.isEmpty() && strDireccion != QLatin1String("ASC") &&
                 strDireccion != QLatin1String("DESC"))) {
                Informar(QStringLiteral("El orden '") + strCampo + u' ' + strTipoOrden +
                             QStringLiteral("' no es una columna de la tabla ") + m_strNombreSQL +
                             QStringLiteral(" seguida de ASC o DESC."),
                         strTitulo);
                return false;
            }
            // Without a direction the column stands alone (the engine sorts it ascending).
            strOrden = strConcatenar(strOrden, strCampo, QStringLiteral(", "));
            // The direction is added after the join so that it follows its own column: NOMBRE with
            // DESC and then EDAD without direction give "NOMBRE DESC, EDAD".
            if (!strDireccion.isEmpty()) strOrden += u' ' + strTipoOrden;
        }
    }
    if (!strOrden.isEmpty()) strOrden = QStringLiteral(" ORDER BY ") + strOrden;

    p_strSQL = T::Trim(QStringLiteral("SELECT DISTINCT ") + strCampos + QStringLiteral(" FROM ") +
                       m_strNombreSQL + strCondiciones + strOrden);
    return true;
}

// The reverse of the INSERT: each text of the row is converted to its property's memory type and
// put in the object's record. A column whose object has no record is reported and skipped while
// the rest are still copied, so a false answer can leave p_Valores partly updated.
bool clsConexionTabla::booBAS_MEM(const Coleccion& p_Fila, Coleccion& p_Valores,
                                  const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const {
    static const QString strTitulo = QStringLiteral("BAS->MEM");
    // The loop below advances through the row without testing for its end, so a shorter row must
    // be stopped here. Extra values are accepted and ignored.
    if (p_Fila.Count() < lngNumeroCampos()) {
        Informar(QStringLiteral("La fila tiene ") + QString::number(p_Fila.Count()) +
                     QStringLiteral(" valores y la tabla ") + m_strNombreSQL + QStringLiteral(" tiene ") +
                     QString::number(lngNumeroCampos()) + QStringLiteral(" columnas."),
                 strTitulo);
        return false;
    }
    bool booCorrecto = true;
    // Each object's record and definition found once for its columns; a column of an object
    // without them asks the manager, whose boxes say what is missing.
    ObjetosDeColumnas objetos(p_Valores, p_Gestor);
    auto itFila = p_Fila.begin();
    for (const auto& c : m_campos) {
        // The row advances at the top of the loop, before any continue, so a skipped column does
        // not shift the values of those after it.
        const Variante& varTexto = *itFila++;
        const QString& strObjeto = c->strObjeto();
        const QString& strPropiedad = c->strPropiedad();
        const auto& registro = objetos.Registro(strObjeto);
        // pDefinicion() takes no object name, so it is asked right after Registro() has been
        // called for this column's object.
        const auto* pDefinicion = registro ? objetos.pDefinicion() : nullptr;
        // Uses the text in place when the value already is one, and converts it otherwise.
        const QString* pTexto = varTexto.pTexto();
        const QString strTexto = pTexto ? *pTexto : varTexto.strCStr();
        const QString strTipo = pDefinicion ? pDefinicion->strTipoMemoria(strPropiedad)
                                            : p_Gestor.strTipoMemoria(strObjeto, strPropiedad);
        const int32_t lngNumero =
            pDefinicion ? pDefinicion->lngNumero(strPropiedad) : p_Gestor.lngNumero(strObjeto, strPropiedad);
        Variante valor;
        // The property's memory type chooses the conversion, not the column's database type; the
        // latter is just passed on for texts.
        switch (TipoDe(strTipo)) {
        case Memoria::Importe:
            valor = Variante(ConvBAS::curBAS_MEM_Currency(strTexto, lngNumero));
            break;
        case Memoria::Entero:
            valor = Variante(ConvBAS::lngBAS_MEM_Long(strTexto, lngNumero));
            break;
        case Memoria::Logico:
            valor = Variante(ConvBAS::booBAS_MEM_Boolean(strTexto));
            break;
        case Memoria::Texto:
            valor = Variante(ConvBAS::strBAS_MEM_String(strTexto, lngNumero, c->strTipo()));
            break;
        // A type with no conversion is reported and the property receives an empty text; this
        // alone does not turn the answer false.
        case Memoria::Otro:
            Informar(QStringLiteral("Error en el tipo de la propiedad '") + strPropiedad +
                         QStringLiteral("' del objeto '") + strObjeto + QStringLiteral("', el tipo '") +
                         strTipo + QStringLiteral("' no es tratable."),
                     QStringLiteral("Gestor de Conexiones SQL"));
            valor = Variante(QString());
            break;
        }
        // Tested after the conversion, so a type that cannot be handled is reported for this
        // column as well.
        if (!registro) {
            Informar(QStringLiteral("No hay registro del objeto '") + strObjeto +
                         QStringLiteral("' entre los valores."),
                     strTitulo);
            booCorrecto = false;
            continue;
        }
        // The value is stored through the manager, which gets the object and property names along
        // with the record.
        p_Gestor.AsignarValor(strObjeto, strPropiedad, valor, *registro);
    }
    return booCorrecto;
}

// The column names are added without a key, so they are read by position, in column order; the two
// parts of the record are found by their keys. Each call builds new collections, for example TABLA
// = [CLIENTES] and CAMPOS = [ID], [NOMBRE].
Variante clsConexionTabla::DiseñoBaseDatos() const {
    auto campos = Coleccion::Nueva();
    for (const auto& c : m_campos)
        campos->booAgregar(Variante(c->strNombreSQL()));
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(m_strNombreSQL), QStringLiteral("TABLA"));
    registro->booAgregar(Variante(campos), QStringLiteral("CAMPOS"));
    return Variante(registro);
}

} // namespace ZJ05_GesSQL
