/*
 * Turns a table's columns and the records of its objects into SQL with a ? for each bound value,
 * and the values in the same order. booConstruirLigada walks the columns once, gets each value
 * through booValorColumna and assembles an insert, update, delete or select. The finished text is
 * kept per thread, so a repeated statement only has to collect its values. booFilaLegible checks
 * the amounts of a row read back, and strSentenciaVisible puts values into the text for reading.
 * Failures come back as false or null, in most cases after a message through Informar.
 */
#include "SentenciaLigada.h"

#include "DialectoSQL.h"
#include "FuncConversionYColeccionesSQL.h"
#include "ObjetosDeColumnas.h"
#include "clsDefinicionObjeto.h"
#include "Texto.h"
#include "UtilSQL.h"
#include "ValoresBD.h"

#include <QVariant>

#include <array>
#include <cstdint>

namespace ZJ05_GesSQL {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace ConvBAS = ZJ05_GESBAS::FuncConversionYColecciones;
namespace T = Plataforma::Texto;
using Util::Informar;

// Gives the connection's one table, or null after a message. The count is checked first, so that
// Tabla(0) exists and no second table is silently passed over. The pointer leads into the
// connection and the caller does not own it.
const clsConexionTabla* pTablaUnica(const clsGestorConexSQL& sql, const QString& strConexion,
                                    const QString& strTitulo) {
    const clsConexion* c = sql.pConexion(strConexion);
    if (!c) {
        Informar(QStringLiteral("No existe la conexión '") + strConexion + QStringLiteral("'."), strTitulo);
        return nullptr;
    }
    if (c->lngNumeroTablas() != 1) {
        Informar(
            QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."),
            QStringLiteral("Desarrollo"));
        return nullptr;
    }
    return &c->Tabla(0);
}

// Searches in two steps, the object's record and then the property in it, and the message tells
// which of them failed. The pointer leads into the record, so it is good only while the values
// keep that record.
const Variante* pValorColumna(const clsConexionCampo& campo, const Coleccion& valores,
                              const QString& strTitulo) {
    const Variante* pRegistro = valores.pItem(campo.strObjeto());
    const auto registro = pRegistro ? pRegistro->colValor() : nullptr;
    const Variante* pValor = registro ? registro->pItem(campo.strPropiedad()) : nullptr;
    if (!pValor)
        Informar(registro ? QStringLiteral("El registro del objeto '") + campo.strObjeto() +
                                QStringLiteral("' no tiene la propiedad '") + campo.strPropiedad() +
                                QStringLiteral("'.")
                          : QStringLiteral("No hay registro del objeto '") + campo.strObjeto() +
                                QStringLiteral("' entre los valores."),
                 strTitulo);
    return pValor;
}

namespace {

// The value to bind for a column whose record item and property length are known.
bool booValorDe(const clsConexionCampo& campo, const Variante& actual, int32_t lngLongitud, Variante& valor,
                const FnValorGrabable& fnGrabable) {
    // The text, made with the property's length, is what decides from here on. fnGrabable sees it
    // together with the untouched value and can refuse the column before valor is written.
    const QString strTexto = ConvBAS::strMEM_BAS(actual, lngLongitud);
    if (fnGrabable && !fnGrabable(campo, actual, strTexto, lngLongitud)) return false;
    if (strTexto.isEmpty()) {
        valor = Variante();
    } else if (campo.strTipo() == QLatin1String("FEC")) {
        // A date whose conversion gives no text is bound as an empty value, just like an empty
        // text.
        const QString strFecha = ConvBAS::strFechaMEM_BAS(strTexto);
        valor = strFecha.isEmpty() ? Variante() : Variante(strFecha);
    } else {
        // A number goes as its text: the column's numeric affinity stores it as a number.
        valor = Variante(strTexto);
    }
    return true;
}

} // namespace

// Looks the record and the length up afresh for this one column and reports what is missing.
bool booValorColumna(const clsConexionCampo& campo, const Coleccion& valores,
                     const ZJ05_GESOBJ::clsgestorObjetos& objetos, Variante& valor, const QString& strTitulo,
                     const FnValorGrabable& fnGrabable) {
    const Variante* pValor = pValorColumna(campo, valores, strTitulo);
    if (!pValor) return false;
    return booValorDe(campo, *pValor, objetos.lngNumero(campo.strObjeto(), campo.strPropiedad()), valor,
                      fnGrabable);
}

// The same for a run of columns: the record and the definition come from columnas, which searches
// again only when the object changes. The values given to columnas must be the ones passed here,
// or the two searches could disagree.
bool booValorColumna(ObjetosDeColumnas& columnas, const clsConexionCampo& campo, const Coleccion& valores,
                     const ZJ05_GESOBJ::clsgestorObjetos& objetos, Variante& valor, const QString& strTitulo,
                     const FnValorGrabable& fnGrabable) {
    const auto& registro = columnas.Registro(campo.strObjeto());
    const Variante* pValor = registro ? registro->pItem(campo.strPropiedad()) : nullptr;
    // Nothing has been reported yet at this point; the plain form searches again and gives the
    // message.
    if (!pValor) return booValorColumna(campo, valores, objetos, valor, strTitulo, fnGrabable);
    const auto* pDefinicion = columnas.pDefinicion();
    // Without a definition at hand the length is asked of the manager by object and property.
    const int32_t lngLongitud = pDefinicion ? pDefinicion->lngNumero(campo.strPropiedad())
                                            : objetos.lngNumero(campo.strObjeto(), campo.strPropiedad());
    return booValorDe(campo, *pValor, lngLongitud, valor, fnGrabable);
}

namespace {

// In SQL a comparison with NULL is not true for any row, so an update or delete with an empty key
// would run and change nothing. It is reported instead.
bool booClaveVacia(const Variante& valor, const clsConexionTabla& tabla, const clsConexionCampo& campo,
                   const QString& strTitulo) {
    if (!valor.booEsVacio()) return false;
    Informar(QStringLiteral("No se genera la sentencia de la tabla ") + tabla.strNombreSQL() +
                 QStringLiteral(": la columna clave ") + campo.strNombreSQL() +
                 QStringLiteral(" no tiene valor y la sentencia no afectaría a ningún registro."),
             strTitulo);
    return true;
}

// The statement's text depends only on the table's columns and the kind: made once per table and
// kind, and known again while the table holds the very same names and keys (their texts are kept
// here, so that no other name can take their place).
struct FormaLigada {
    // Only compared, not followed: a table may be gone and another one may stand at its address,
    // so the names and keys are compared as well.
    const clsConexionTabla* pTabla = nullptr;
    TipoLigada tipo = TipoLigada::Insertar;
    QString strTabla;
    // Name and whether it is a key, in the table's column order.
    std::vector<std::pair<QString, bool>> columnas;
    QString strSQL;
};

// Compares the buffer and the length, not the characters. The copy kept in the form holds its
// buffer, so the same address means the same text. Equal texts in different buffers count as
// different, which costs only a rebuild.
bool booMismoTexto(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

FormaLigada& FormaDe(const clsConexionTabla& tabla, TipoLigada tipo) {
    // One set per thread, so no lock is needed. Two tables may fall in the same slot;
    // booFormaVigente then rejects the form found there and the new one replaces it.
    thread_local std::array<FormaLigada, 16> formas;
    const auto p = reinterpret_cast<uintptr_t>(&tabla);
    // The low four bits of the address are dropped and the last mask keeps the slot within 0 to
    // 15. For a table at 0x12340, 0x1234 ^ 0x48 = 0x127C, which ends in 12: a kind numbered 0
    // takes slot 12 and one numbered 1 takes slot 13, so they do not push each other out.
    return formas[((p >> 4) ^ (p >> 10) ^ static_cast<uintptr_t>(tipo)) & 15];
}

bool booFormaVigente(const FormaLigada& f, const clsConexionTabla& tabla, TipoLigada tipo) {
    // The number of columns is compared before the loop, which can then ask for each Campo(i)
    // within range.
    if (f.pTabla != &tabla || f.tipo != tipo || !booMismoTexto(f.strTabla, tabla.strNombreSQL()) ||
        f.columnas.size() != static_cast<size_t>(tabla.lngNumeroCampos()))
        return false;
    for (size_t i = 0; i < f.columnas.size(); ++i) {
        const auto& c = tabla.Campo(static_cast<int32_t>(i));
        if (!booMismoTexto(f.columnas[i].first, c.strNombreSQL()) || f.columnas[i].second != c.booClave())
            return false;
    }
    return true;
}

} // namespace

bool booConstruirLigada(const clsConexionTabla& tabla, TipoLigada tipo, const Coleccion& valores,
                        const ZJ05_GESOBJ::clsgestorObjetos& objetos, SentenciaLigada& sentencia,
                        const QString& strTitulo, const FnValorGrabable& fnGrabable) {
    // Emptied first, and filled only once all the checks of its kind have passed, so a false
    // return leaves no half-made statement behind.
    sentencia = {};
    FormaLigada& forma = FormaDe(tabla, tipo);
    // With a known form the loop only collects values and checks them; the pieces of text stay
    // empty.
    const bool booTexto = !booFormaVigente(forma, tabla, tipo);
    QString strCampos, strMarcas, strAsignaciones, strCondiciones;
    std::vector<Variante> todos, asignaciones, condiciones;
    ObjetosDeColumnas objetosColumnas(valores, objetos);
    if (tipo == TipoLigada::Insertar) todos.reserve(static_cast<size_t>(tabla.lngNumeroCampos()));
    for (int32_t i = 0; i < tabla.lngNumeroCampos(); ++i) {
        const auto& c = tabla.Campo(i);
        const QString& n = c.strNombreSQL();
        // Comes before the select skips its other columns, because its list names them all, keys
        // or not.
        if (booTexto) {
            if (!strCampos.isEmpty()) {
                strCampos += QStringLiteral(", ");
                strMarcas += QStringLiteral(", ");
            }
            strCampos += n;
            strMarcas += u'?';
        }
        // A select binds only its keys: the other values are not looked at.
        if (tipo == TipoLigada::Seleccionar && !c.booClave()) continue;
        Variante v;
        // A select writes nothing, so the question whether a value can be stored is not put to it.
        if (!booValorColumna(objetosColumnas, c, valores, objetos, v, strTitulo,
                             tipo == TipoLigada::Seleccionar ? FnValorGrabable() : fnGrabable))
            return false;
        // An insert binds every value in column order; the others their values, then their keys.
        if (tipo == TipoLigada::Insertar) {
            todos.push_back(std::move(v));
            continue;
        }
        if (c.booClave()) {
            // A select with an empty key fails without a message, unlike an update or delete. An
            // insert does not get here, so its empty keys are bound as they are.
            if (tipo == TipoLigada::Seleccionar && v.booEsVacio()) return false;
            if ((tipo == TipoLigada::Actualizar || tipo == TipoLigada::Eliminar) &&
                booClaveVacia(v, tabla, c, strTitulo))
                return false;
            if (booTexto) {
                if (!strCondiciones.isEmpty()) strCondiciones += QStringLiteral(" AND ");
                strCondiciones += n + QStringLiteral("=?");
            }
            condiciones.push_back(std::move(v));
        } else {
            if (booTexto) {
                if (!strAsignaciones.isEmpty()) strAsignaciones += QStringLiteral(", ");
                strAsignaciones += n + QStringLiteral("=?");
            }
            asignaciones.push_back(std::move(v));
        }
    }
    switch (tipo) {
    case TipoLigada::Insertar:
        if (booTexto)
            sentencia.strSQL = QStringLiteral("INSERT INTO ") + tabla.strNombreSQL() + QStringLiteral(" (") +
                               strCampos + QStringLiteral(") VALUES (") + strMarcas + u')';
        sentencia.valores = std::move(todos);
        break;
    case TipoLigada::Actualizar:
        // A known form had columns to update.
        if (booTexto && strAsignaciones.isEmpty()) {
            Informar(QStringLiteral("La tabla ") + tabla.strNombreSQL() +
                         QStringLiteral(" no tiene columnas que actualizar."),
                     strTitulo);
            return false;
        }
        if (booTexto)
            sentencia.strSQL = QStringLiteral("UPDATE ") + tabla.strNombreSQL() + QStringLiteral(" SET ") +
                               strAsignaciones + QStringLiteral(" WHERE ") + strCondiciones;
        sentencia.valores = std::move(asignaciones);
        // The order must be that of the marks in the text, wherever the keys stand in the table:
        // columns A (key), B and C give "SET B=?, C=? WHERE A=?" and the values B, C, A.
        sentencia.valores.insert(sentencia.valores.end(), condiciones.begin(), condiciones.end());
        break;
    case TipoLigada::Eliminar:
        if (booTexto)
            sentencia.strSQL = QStringLiteral("DELETE FROM ") + tabla.strNombreSQL() +
                               QStringLiteral(" WHERE ") + strCondiciones;
        sentencia.valores = std::move(condiciones);
        break;
    case TipoLigada::Seleccionar:
        // A known form had keys.
        if (booTexto && strCondiciones.isEmpty()) return false;
        if (booTexto)
            sentencia.strSQL = QStringLiteral("SELECT ") + strCampos + QStringLiteral(" FROM ") +
                               tabla.strNombreSQL() + QStringLiteral(" WHERE ") + strCondiciones +
                               QStringLiteral(" LIMIT 1");
        sentencia.valores = std::move(condiciones);
        break;
    default:
        return false;
    }
    if (!booTexto) {
        sentencia.strSQL = forma.strSQL;
        return true;
    }
    // Reached only by a statement that passed its checks, so a failed one is not kept. That is why
    // a known form can skip the tests for columns to update and for keys.
    forma.pTabla = &tabla;
    forma.tipo = tipo;
    forma.strTabla = tabla.strNombreSQL();
    forma.columnas.clear();
    for (int32_t i = 0; i < tabla.lngNumeroCampos(); ++i)
        forma.columnas.emplace_back(tabla.Campo(i).strNombreSQL(), tabla.Campo(i).booClave());
    forma.strSQL = sentencia.strSQL;
    return true;
}

// Checks the row before it is loaded: column i of the table is the field lngDesde + i, so with
// lngDesde 3 the column 2 is field 5. The first amount that cannot be read stops it with a
// message.
bool booFilaLegible(const clsConexionTabla& tabla, const QStringList& fila, int32_t lngDesde,
                    const Coleccion& valores, const QString& strTitulo) {
    ObjetosDeColumnas objetos(valores);
    for (int32_t i = 0; i < tabla.lngNumeroCampos(); ++i) {
        const auto& c = tabla.Campo(i);
        const auto& registro = objetos.Registro(c.strObjeto());
        const Variante* pValor = registro ? registro->pItem(c.strPropiedad()) : nullptr;
        // Searched again only for the message that says whether the record or the property is
        // missing.
        if (!pValor) pValor = pValorColumna(c, valores, strTitulo);
        if (!pValor) return false;
        // The type of the value now in the record decides: only a column that holds an amount
        // needs its text checked.
        if (pValor->Tipo() != Plataforma::TipoVariante::Moneda) continue;
        // QStringList::value gives an empty text beyond the end, so a short row counts as blank
        // fields, which are accepted.
        const QString strTexto = T::Trim(fila.value(lngDesde + i));
        Plataforma::Moneda cur;
        if (strTexto.isEmpty() || Plataforma::Moneda::booDesdeTexto(strTexto, cur)) continue;
        Informar(
            QStringLiteral("El valor '") + strTexto + QStringLiteral("' de la columna ") + c.strNombreSQL() +
                QStringLiteral(" de la tabla ") + tabla.strNombreSQL() +
                QStringLiteral(" no es un importe que el programa pueda leer; no se han cargado los datos."),
            strTitulo);
        return false;
    }
    return true;
}

// Puts the values in place of the marks, from left to right, to give a text to read.
QString strSentenciaVisible(const QString& strSQL, const std::vector<Variante>& valores) {
    QString r;
    size_t i = 0;
    for (QChar ch : strSQL) {
        // Marks beyond the last value stay as they are: "A=? AND B=?" with the single number 7
        // reads "A=7 AND B=?".
        if (ch != u'?' || i >= valores.size()) {
            r += ch;
            continue;
        }
        const Variante& v = valores[i++];
        QVariant q;
        // A value that cannot be converted for SQL is shown as NULL, the same as a null one.
        if (!ZJ05_GESBAS::ValoresBD::booValorSQL(v, q) || q.isNull())
            r += QStringLiteral("NULL");
        else if (v.Tipo() == Plataforma::TipoVariante::Texto)
            r += ZJ05_GESBAS::DialectoSQL::strLiteral(q.toString());
        else
            r += q.toString();
    }
    return r;
}

} // namespace ZJ05_GesSQL
