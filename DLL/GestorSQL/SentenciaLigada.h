#pragma once
// The statements of a one-table connection with "?" for every value, the values bound in order,
// as the SQL manager's literal statements are made (INSERT of every mapped column, UPDATE of the
// columns that are not keys, DELETE and SELECT by the key columns). Each value is the property's
// database text (strMEM_BAS), NULL when empty; dates as 'YYYY-MM-DD'.
//
//   SentenciaLigada s;
//   if (!booConstruirLigada(tabla, TipoLigada::Insertar, valores, objetos, s, "Generar INSERT"))
//       return false;                                // a box under the title has said why
//   dtb.booEjecutar(s.strSQL, s.valores, error);
#include "Coleccion.h"
#include "ObjetosDeColumnas.h"
#include "Variante.h"
#include "clsConexionTabla.h"
#include "clsGestorConexSQL.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace ZJ05_GesSQL {

enum class TipoLigada { Insertar, Actualizar, Eliminar, Seleccionar };

struct SentenciaLigada {
    QString strSQL;
    std::vector<Plataforma::Variante> valores;
};

// The caller's check of a value before it is bound: false (after the caller's own box) refuses
// the statement. strTexto is the database text, lngLongitud the property's length (NUM).
using FnValorGrabable = std::function<bool(const clsConexionCampo& campo, const Plataforma::Variante& valor,
                                           const QString& strTexto, int32_t lngLongitud)>;

// The one table of a connection; null after a box under strTitulo when there is no such
// connection, or under "Desarrollo" when it has more than one table.
const clsConexionTabla* pTablaUnica(const clsGestorConexSQL& sql, const QString& strConexion,
                                    const QString& strTitulo);

// The record's value of a mapped column; null after a box under strTitulo when the set lacks it.
const Plataforma::Variante* pValorColumna(const clsConexionCampo& campo, const Plataforma::Coleccion& valores,
                                          const QString& strTitulo);

// The value to bind for a mapped column (Empty for NULL), checked by fnGrabable when given.
bool booValorColumna(const clsConexionCampo& campo, const Plataforma::Coleccion& valores,
                     const ZJ05_GESOBJ::clsgestorObjetos& objetos, Plataforma::Variante& valor,
                     const QString& strTitulo, const FnValorGrabable& fnGrabable = {});
// As booValorColumna, the column's object's record and definition found once for the columns
// that share them (objetos holds the same values and manager).
bool booValorColumna(ObjetosDeColumnas& columnas, const clsConexionCampo& campo,
                     const Plataforma::Coleccion& valores, const ZJ05_GESOBJ::clsgestorObjetos& objetos,
                     Plataforma::Variante& valor, const QString& strTitulo,
                     const FnValorGrabable& fnGrabable = {});

// The statement of the table. UPDATE and DELETE are refused (box) when a key has no value, since
// they would match no row; a SELECT (the table's columns in mapping order, by its keys, LIMIT 1)
// with a key without value finds nothing: false without a box.
bool booConstruirLigada(const clsConexionTabla& tabla, TipoLigada tipo, const Plataforma::Coleccion& valores,
                        const ZJ05_GESOBJ::clsgestorObjetos& objetos, SentenciaLigada& sentencia,
                        const QString& strTitulo, const FnValorGrabable& fnGrabable = {});

// Every amount of a row read from the table (texts from lngDesde, in column order) is a number
// the program reads as it was stored; otherwise a box names the column and the answer is false.
bool booFilaLegible(const clsConexionTabla& tabla, const QStringList& fila, int32_t lngDesde,
                    const Plataforma::Coleccion& valores, const QString& strTitulo);

// The statement as the user reads it: each "?" replaced by the literal of its value.
QString strSentenciaVisible(const QString& strSQL, const std::vector<Plataforma::Variante>& valores);

} // namespace ZJ05_GesSQL
