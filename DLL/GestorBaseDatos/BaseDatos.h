#pragma once
// One open database: an SQLite connection through Qt SQL with its presence lock.
//
// Opened by MotorBD only (shared or exclusive, read-write or read-only); a missing file is an
// error, never created, and so is a read-write open that the engine could only make read-only
// (error 3027: a write-protected file). Every connection has its own Qt connection name, a busy timeout,
// foreign keys on and the rollback journal. Statements are written in the system's SQL
// dialect (see DialectoSQL.h) and fail wholly or not at all, with the engine's error numbers
// (ErroresBD.h).
//
// Batches: many writes in one transaction, with one prepared statement:
//     TransaccionBD trans(dtb, error);            // or booIniciarTransaccion
//     auto sentencia = dtb.Preparar("INSERT INTO [T] ([A],[B]) VALUES (?,?)", error);
//     for (...) if (!sentencia->booEjecutar({a, b}, error)) ...;
//     trans.booConfirmar(error);                   // rolled back when not confirmed
// Transactions nest (savepoints inside the outermost one).
//
// Closing the database finishes the results and statements still open on it; they then fail
// with error 3420, as every operation on a closed database does.
#include "BloqueoPresencia.h"
#include "ErroresBD.h"
#include "IntegridadFicheros.h"
#include "ValoresBD.h"
#include "Variante.h"
#include "VistasBD.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

struct sqlite3;
class QSqlQuery;

namespace ZJ05_GESBAS {

class BaseDatos;

// The file as it stands: its device, its inode, its size and the times of its last change of
// contents and of state, to the nanosecond. Empty when it cannot be read. Two equal states are
// the same file, unchanged.
QByteArray bytEstadoFichero(const QString& strRuta);
class ConsultaBD;
class MotorBD;
class PlantillaBD;
class RegistroConexiones;
class ResultadoBD;
class SentenciaBD;
class TransaccionBD;

// Something that works on an open connection (a result, a prepared statement).
class DependienteBD {
public:
    virtual ~DependienteBD() = default;

protected:
    friend class BaseDatos;
    // The connection closes: let go of everything that refers to it.
    virtual void Invalidar() = 0;
};

class BaseDatos : public std::enable_shared_from_this<BaseDatos> {
    struct Llave {
        explicit Llave() = default;
    };

public:
    enum class TipoObjeto { Ninguno, Tabla, Consulta };

    // Through MotorBD::AbrirBaseDatos only.
    BaseDatos(Llave, const QString& strRuta, bool booExclusiva, bool booSoloLectura);
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    const QString& strRuta() const { return m_strRuta; }
    bool booExclusiva() const { return m_booExclusiva; }
    bool booSoloLectura() const { return m_booSoloLectura; }
    // Opened as a file from outside the program (MotorBD::AbrirBaseDatosAjena).
    bool booAjena() const { return m_booAjena; }
    // Open now (not closed, not closed for a while by the connection registry).
    bool booAbierta() const { return m_booAbierta; }
    // Closes the database for good: the file is released. Errors are ignored.
    void Cerrar();
    // The engine's check of the whole file: error 3049 naming the file, with the first problems found,
    // when it is damaged. The full check (integrity_check: every page, and every index against its
    // table) belongs to the file, not to one connection: it is made once per process, and what it
    // found holds for every connection of the process to the file (IntegridadFicheros.h). A file of up
    // to lngTamañoComprobacionCompleta() bytes gets it here, at once. A larger one gets it right before
    // the first write of whichever of its connections writes first (a start does not wait for it):
    // every connection that writes is armed for it from its open, whether this is called or not. A
    // damaged file is refused there with nothing written (error 3049 saying that it is damaged and
    // that a backup is to be restored), and so is every later write to it; meanwhile a read of a
    // damaged page fails as damaged. A larger one opened to be read gets the quick check (every page,
    // no index compared with its table) unless this process knows it already, or unless it came from
    // outside and is to be checked through and through; such a file, read here once more unchanged
    // after passing the full check, is not checked again. Reads only.
    bool booComprobarIntegridad(ErrorBD& error);
    // The size up to which booComprobarIntegridad checks everything at once; tests and benchmarks
    // may set another.
    static qint64 lngTamañoComprobacionCompleta();
    static void EstablecerTamañoComprobacionCompleta(qint64 lngBytes);
    // For tests: every connection opened from now on gives the rows of a statement that asks for no
    // order in the other order the engine may give them (SQLite's reverse_unordered_selects), so
    // that a test shows that no window or output goes by an order no statement asks for.
    static void EstablecerOrdenInverso(bool booInverso);

    // The design of the database, and the design check of every database the program opens
    // (PlantillaBD.h): false, with what differs described in the user's language in error, when
    // the database is refused; otherwise what the check mends is mended, in one transaction, and
    // lngCambios says how many objects were made or replaced (0: nothing was written).
    // With a reference, a table of the very text of the reference's takes its columns from it.
    // booAdmitirAñadidos: the database's harmless additions are let be (PlantillaBD::booAñadidoInocuo).
    bool booLeerDiseño(PlantillaBD& diseño, ErrorBD& error, const PlantillaBD* pReferencia = nullptr);
    bool booComprobarDiseño(const PlantillaBD& plantilla, const QStringList& tablasAparte,
                            const QString& strIdioma, int32_t& lngCambios, ErrorBD& error,
                            bool booAdmitirAñadidos = false);

    // The first row of a table (of schema strEsquema: "main", or an attached one) holding a value
    // that a save would not store (ValoresBD::ReglaValor, by column); booEncontrado tells whether
    // there is one, described in valor with the value of strColumnaClave in that row. Reads only.
    bool booBuscarValorNoGrabable(const QString& strEsquema, const QString& strTabla,
                                  const std::vector<std::pair<QString, ValoresBD::ReglaValor>>& columnas,
                                  const QString& strColumnaClave, bool& booEncontrado,
                                  ValoresBD::ValorNoGrabable& valor, ErrorBD& error);

    // From now on, every statement on this connection stops with error 3234 once lngMilisegundos
    // have passed (0 or less: no limit), whatever a file's views may make it do.
    void EstablecerLimiteTiempo(int32_t lngMilisegundos);
    // The time limit set has passed.
    bool booLimiteAgotado() const;

    // The file as SQLite opens it here (a URI with its open mode), for an ATTACH bound by value.
    static QString strUriFichero(const QString& strRuta, bool booSoloLectura);

    // An action statement, failing on any error; the rows it changed in lngFilasAfectadas.
    bool booEjecutar(const QString& strSQL, ErrorBD& error);
    // The same with values bound to its "?" in order.
    bool booEjecutar(const QString& strSQL, const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    int32_t lngFilasAfectadas() const { return m_lngFilas; }

    // A result read once, first row to last (streamed: no row is kept after it is passed).
    std::unique_ptr<ResultadoBD> AbrirResultado(const QString& strSQL, ErrorBD& error);
    std::unique_ptr<ResultadoBD>
    AbrirResultado(const QString& strSQL, const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    // A statement prepared once and run many times with different values.
    std::unique_ptr<SentenciaBD> Preparar(const QString& strSQL, ErrorBD& error);

    // A stored query of the database (a view); "[name]" stands for name. Its parameters are
    // conditions on its columns. A name that is not a stored query: error 3265.
    std::unique_ptr<ConsultaBD> AbrirConsulta(const QString& strNombre, ErrorBD& error);
    // A query with parameters kept as SQL text by its caller; ":NAME" marks a parameter.
    std::unique_ptr<ConsultaBD> ConsultaSQL(const QString& strNombre, const QString& strSQL);

    // Whether strNombre ("[name]" stands for name) is a table, a stored query or neither.
    bool booBuscarObjeto(const QString& strNombre, TipoObjeto& tipo, ErrorBD& error);
    // The fields of a table or stored query, in column order.
    bool booCamposDe(const QString& strNombre, QStringList& campos, ErrorBD& error);

    // Every view of the list exists as it is written there: a missing one is created and one
    // whose text differs is replaced, all in one transaction; nothing is written when nothing is
    // missing. A table or index under a view's name is never touched: error 3010, nothing changed.
    // lngCambiadas: the views created or replaced.
    bool booAsegurarVistas(const std::vector<DefinicionVista>& vistas, int32_t& lngCambiadas, ErrorBD& error);
    // A view of this connection alone (its temporary schema), from the definition of a stored
    // query: "temp.name" then reads it over the file's tables, whatever the file defines under that
    // name. Nothing is written into the file, which may be open read-only.
    bool booCrearVistaTemporal(const DefinicionVista& vista, ErrorBD& error);

    bool booIniciarTransaccion(ErrorBD& error);
    bool booConfirmarTransaccion(ErrorBD& error);
    void DeshacerTransaccion();
    int32_t lngNivelTransaccion() const { return m_lngNivel; }

private:
    friend class MotorBD;
    friend class RegistroConexiones;
    friend class ResultadoBD;
    friend class SentenciaBD;
    friend class ConsultaBD;
    friend class TransaccionBD;

    bool booAbrir(ErrorBD& error);
    bool booProteger(ErrorBD& error);
    void Desconectar();
    // The connection registry closes and reopens connections around a copy of the file.
    void Suspender();
    bool booReanudar(ErrorBD& error);
    bool booSuspendida() const { return m_booSuspendida; }
    const QString& strClaveRegistro() const { return m_strClave; }
    uint64_t lngGeneracion() const { return m_lngGeneracion; }

    // Open, and not inside a transaction that the engine already undid.
    bool booDisponible(ErrorBD& error) const;
    // Available, and known sound before a write (the full check a large file waits for).
    bool booEscribible(ErrorBD& error);
    // The file's full check, once per process (IntegridadFicheros.h): false, with error 3049 worded
    // for an open or for a write refused (booAlEscribir), when the file is damaged.
    bool booComprobarFichero(bool booAlEscribir, ErrorBD& error);
    static int ProgresoLimite(void* p);
    ErrorBD ErrorDe(const QSqlError& e, const QString& strSQLite, const std::function<bool()>& reejecutar);
    // The same for an engine's result code and message, as the driver reports them.
    ErrorBD ErrorDe(int lngCodigo, const QString& strMensaje, const QString& strSQLite,
                    const std::function<bool()>& reejecutar);
    ErrorBD ErrorClaveAjena(const QString& strSQLite, const std::function<bool()>& reejecutar);
    void ComprobarTransaccion();
    bool booEjecutarInterno(const QString& strSQLite, ErrorBD& error);
    bool booPrepararInterno(QSqlQuery& q, const QString& strSQL, ErrorBD& error);
    static bool booEnlazar(QSqlQuery& q, const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    QSqlDatabase& db() { return m_db; }

    void AgregarDependiente(DependienteBD* d) { m_dependientes.insert(d); }
    void QuitarDependiente(DependienteBD* d) { m_dependientes.erase(d); }

    QString m_strRuta;
    QString m_strClave; // the file's canonical path, the key of the connection registry
    bool m_booExclusiva = false;
    bool m_booSoloLectura = false;
    bool m_booAjena = false;
    bool m_booAbierta = false;
    bool m_booSuspendida = false;
    bool m_booRegistrada = false;
    QString m_strConexion;
    QSqlDatabase m_db;
    sqlite3* m_h = nullptr;
    BloqueoPresencia m_bloqueo;
    int32_t m_lngNivel = 0;
    bool m_booTransaccionPerdida = false;
    uint64_t m_lngGeneracion = 0;
    int32_t m_lngFilas = 0;
    std::unordered_set<DependienteBD*> m_dependientes;
    // The file's full check still to be known before this connection writes (a damaged file keeps
    // it so: every write is refused).
    bool m_booComprobarAlEscribir = false;
    // A new file its maker fills and checks itself (MotorBD::AbrirBaseDatosEnPreparacion).
    bool m_booEnPreparacion = false;
    // The file this connection holds in the process's record of checked files.
    IdFichero m_idFichero;
    bool m_booRetenido = false;
    // Checked through and through whatever its size; the file as it stood when opened.
    bool m_booComprobacionCompleta = false;
    QByteArray m_bytEstado;
    bool m_booLimite = false;
    std::chrono::steady_clock::time_point m_limite{};
};

} // namespace ZJ05_GESBAS
