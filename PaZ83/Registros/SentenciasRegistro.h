#pragma once
// The statements of the record classes on the working database (the database of
// goInterfazAlmacEscritura), with every value bound.
//
// The statements of a connection of the SQL mapping are made from its one table, as the SQL
// manager makes them (INSERT of every mapped column, UPDATE of the columns that are not keys,
// DELETE and SELECT by the key columns), but with "?" for each value; each value is the
// property's database text (ConvBAS::strMEM_BAS), NULL when empty. A statement is prepared once
// per connection to the database and reused, so that a batch of many rows parses nothing twice.
//
// A failed statement is shown as the storage object shows it ("Error de grabación en Base de
// Datos ": the error's text, two line breaks and the statement with its values written in),
// unless the flags silence it; a duplicate key is told apart in Ejecucion::booDuplicada.
//
//   TransaccionRegistro t(QStringLiteral("(Retenedor) MEM->BAS"));
//   if (!t.booActiva()) return false;
//   SentenciasRegistro::Ejecucion e;
//   if (!SentenciasRegistro::booEjecutarConexion("DATOS_RETENEDOR", Sentencia::Actualizar, set, true, true,
//   e))
//       return false;                           // undone when t goes out of scope
//   return t.booConfirmar();
#include "BaseDatos.h"
#include "Coleccion.h"
#include "TransaccionBD.h"
#include "SentenciaBD.h"
#include "Variante.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ZJ05_GESERR {
class clsListaErrores;
}

namespace PAZ83 {

namespace SentenciasRegistro {

enum class Sentencia { Insertar, Actualizar, Eliminar };

struct Ejecucion {
    bool booDuplicada = false; // the failure was a duplicate key (3022)
    int32_t lngError = 0;      // the engine's error number, 0 after a success
    int32_t lngFilas = 0;      // rows written by a successful statement
};

// The open working database, or null.
ZJ05_GESBAS::BaseDatos* Dtb();

// One statement of a one-table connection, the values taken from the value record set.
// False when the statement cannot be made (a box under "Generar INSERT" ... says why) or fails,
// and when a value would not be stored as it is: a text longer than its property allows, an amount
// its column would give back as another number (a box naming the field, in p_strIdioma).
bool booEjecutarConexion(const QString& p_strConexion, Sentencia p_Tipo,
                         const Plataforma::Coleccion& p_Valores, bool p_booMensajeError,
                         bool p_booMensajeSiDuplicado, Ejecucion& p_Ejecucion,
                         const QString& p_strIdioma = QStringLiteral("C"));

// The row of the connection whose keys are those of the set, copied into the value records of
// the set (SQL manager's booBAS_MEM). False without a message when there is no such row (then
// *p_booSinFila is set, when given); other failures are shown under p_strTitulo, among them a
// stored amount that cannot be read.
bool booCargarConexion(const QString& p_strConexion, Plataforma::Coleccion& p_Valores,
                       const QString& p_strTitulo, bool* p_booSinFila = nullptr);

// The same for several connections, in their order, read with one statement when every key
// is known beforehand (keys that an earlier connection fills: one by one); a connection without
// its row ends the load there (the earlier ones loaded) and gives false.
bool booCargarConexiones(const QStringList& p_Conexiones, Plataforma::Coleccion& p_Valores,
                         const QString& p_strTitulo);

// Every row of the one table of a connection that meets the caller's condition (a text with "?"
// for the values, bound in order; it may end in ORDER BY), each as the texts of the connection's
// columns in their order, ready for the SQL manager's booBAS_MEM. A failure is shown under
// p_strTitulo.
bool booConsultarConexion(const QString& p_strConexion, const QString& p_strCondicion,
                          const std::vector<Plataforma::Variante>& p_Valores,
                          std::vector<QStringList>& p_Filas, const QString& p_strTitulo);

// A statement of the caller's with its values bound to its "?" in order.
bool booEjecutarSQL(const QString& p_strSQL, const std::vector<Plataforma::Variante>& p_Valores,
                    bool p_booMensajeError, bool p_booMensajeSiDuplicado, Ejecucion& p_Ejecucion);

// The rows of a query of the caller's, each value as trimmed text (a Null as ""), read with a
// statement prepared once per connection (as the writes). A failure is shown under p_strTitulo.
bool booConsultar(const QString& p_strSQL, const std::vector<Plataforma::Variante>& p_Valores,
                  std::vector<QStringList>& p_Filas, const QString& p_strTitulo);

// The rows of such a query read one at a time, each as booConsultar gives it, with only the
// current row held (a withholder's million recipients are not kept as a list). It runs on a
// statement of its own, so the statements run between two of its rows leave it where it was.
// A failure is shown under the title.
class ConsultaPorFilas {
public:
    ConsultaPorFilas(const QString& p_strSQL, const std::vector<Plataforma::Variante>& p_Valores,
                     const QString& p_strTitulo);
    ~ConsultaPorFilas();
    ConsultaPorFilas(const ConsultaPorFilas&) = delete;
    ConsultaPorFilas& operator=(const ConsultaPorFilas&) = delete;

    // The next row into p_Fila; false at the end and after a failure (booFallo tells them apart).
    bool booSiguiente(QStringList& p_Fila);
    bool booFallo() const { return m_booFallo; }

private:
    void Fallar(const QString& strDescripcion);

    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb;
    std::unique_ptr<ZJ05_GESBAS::SentenciaBD> m_sentencia;
    QString m_strTitulo;
    bool m_booFallo = false;
};

// Releases the prepared statements (before the database is closed or replaced; harmless when
// it was: they are then dropped at their next use).
void LiberarSentencias();

} // namespace SentenciasRegistro

// One save or delete as one transaction of the working database (a savepoint inside a
// transaction already open): undone unless confirmed. A transaction that cannot begin or be
// confirmed is shown under the operation's title.
class TransaccionRegistro {
public:
    explicit TransaccionRegistro(const QString& strTitulo);
    ~TransaccionRegistro();
    TransaccionRegistro(const TransaccionRegistro&) = delete;
    TransaccionRegistro& operator=(const TransaccionRegistro&) = delete;

    bool booActiva() const { return m_trans && m_trans->booActiva(); }
    bool booConfirmar();

private:
    QString m_strTitulo;
    std::unique_ptr<ZJ05_GESBAS::TransaccionBD> m_trans;
};

// Value records of a value record set (nested collections, shared).
namespace ApoyoRegistro {

// An information box with the one Accept button.
void Informar(const QString& strTexto, const QString& strTitulo);

// The set's record of an object; null when it has none.
std::shared_ptr<Plataforma::Coleccion> Registro(const Plataforma::Coleccion& p_Set,
                                                const QString& p_strObjeto);
// Adds a record under the object's name (replacing one already there).
void Poner(Plataforma::Coleccion& p_Set, const QString& p_strObjeto,
           std::shared_ptr<Plataforma::Coleccion> p_Rec);
// Typed reads of a property through the object manager; the type's empty value when unreadable.
QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                const Plataforma::Coleccion& p_Rec);
int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                const Plataforma::Coleccion& p_Rec);
bool booAsignar(const QString& p_strObjeto, const QString& p_strPropiedad,
                const Plataforma::Variante& p_Valor, Plataforma::Coleccion& p_Rec);
// Empties the collection and makes it a new record of the object (answer of the object manager
// not examined).
void Nuevo(const QString& p_strObjeto, Plataforma::Coleccion& p_Rec);
// The code list of that name among the program's lists (gcolListas); null when there is none.
std::shared_ptr<Plataforma::Coleccion> Lista(const QString& p_strNombre);
// The managers the record classes need are there; otherwise a box under the title.
bool booGestores(const QString& p_strTitulo);
// A new record of the object in p_Rec (Nuevo); without the object manager, a box under the title
// (booGestores) and false.
bool booNuevoRegistro(const QString& p_strObjeto, const QString& p_strTitulo, Plataforma::Coleccion& p_Rec);
// One object's record as it goes into the lines of the return file; booImportes: its amounts
// are converted to the file's form too.
struct ObjetoFichero {
    const Plataforma::Coleccion& rec;
    QString strObjeto;
    bool booImportes;
};
// The lines of the formats named, in their order, built from the objects' records (their file
// values, the amounts converted where asked, the duplicated data added) and added to
// p_Registros. A line that cannot be built (the file engine has said why) leaves no line at all.
// Without the object manager or the file engine, a box under the title.
bool booRegistrosFichero(const std::vector<ObjetoFichero>& p_Objetos, const QStringList& p_Formatos,
                         const QString& p_strTitulo, Plataforma::Coleccion& p_Registros);
// Runs a validation into a new error list; when it fails, the list is shown (MostrarError under
// the program's title, p_strProp the property of the first error) and the answer is false.
bool booMostrarValidacion(const std::function<bool(ZJ05_GESERR::clsListaErrores&)>& p_Validar,
                          const QString& p_strIdioma, QString& p_strProp);
// Text order by character code, as the representative codes are compared.
inline bool booTextoMayor(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) > 0;
}
inline bool booTextoMenor(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace ApoyoRegistro

} // namespace PAZ83
