/*
 * Reads view definitions from a script, brings a database's stored views into line with them and
 * creates single views as temporary ones. booLeerVistas yields each view's statement as SQLite
 * itself records it, and the other two methods depend on that form: booAsegurarVistas compares it
 * as plain text with sqlite_master, and booCrearVistaTemporal replaces its opening words.
 */
#include "BaseDatos.h"
#include "PlantillaBD.h"
#include "VistasBD.h"

#include <QSqlQuery>

namespace ZJ05_GESBAS {

namespace {

ErrorBD ErrorGuion(const QString& strDetalle) {
    return ErroresBD::Error(ErroresBD::lngRESERVADO,
                            QStringLiteral("El guion de las consultas almacenadas no es válido: ") +
                                strDetalle);
}

// DROP VIEW cannot take its name as a bound parameter, so the name is quoted, with inner quotes
// doubled: a"b becomes "a""b".
QString strEntreComillas(const QString& strNombre) {
    QString s = strNombre;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

} // namespace

bool booLeerVistas(const QString& strGuion, std::vector<DefinicionVista>& vistas, ErrorBD& error) {
    error.Limpiar();
    vistas.clear();
    // SQLite itself reads the script, into a database of its own in memory: the names and texts
    // come out as any database that ran the script holds them.
    PlantillaBD guion;
    if (!guion.booCargar(strGuion, error)) {
        error = ErrorGuion(error.strDescripcion);
        return false;
    }
    // One object of another kind rejects the whole script, and vistas stays empty because it is
    // filled only at the end.
    for (const ObjetoBD& o : guion.Objetos())
        if (o.clase != ClaseObjetoBD::Vista) {
            error = ErrorGuion(QStringLiteral("'%1' no es una consulta.").arg(o.strNombre));
            return false;
        }
    vistas = guion.Vistas();
    return true;
}

// Compares first and writes afterwards, in one transaction, so either all the views end up as
// asked or none changes. lngCambiadas stays 0 unless the commit succeeds.
bool BaseDatos::booAsegurarVistas(const std::vector<DefinicionVista>& vistas, int32_t& lngCambiadas,
                                  ErrorBD& error) {
    error.Limpiar();
    lngCambiadas = 0;
    if (!booDisponible(error)) return false;

    // What is to be done, found before anything is written.
    struct Cambio {
        // Points into the caller's list, which must stay unchanged during the call.
        const DefinicionVista* vista;
        QString strAnterior; // the name of the view to drop first; empty: none
    };
    std::vector<Cambio> cambios;
    {
        QSqlQuery q(m_db);
        if (!booPrepararInterno(
                q, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
                error))
            return false;
        for (const DefinicionVista& v : vistas) {
            q.bindValue(0, v.strNombre);
            if (!q.exec()) {
                error = ErrorDe(q.lastError(), QString(), {});
                return false;
            }
            if (!q.next()) {
                // No object has this name, so there is nothing to drop before creating the view.
                cambios.push_back({&v, QString()});
            } else if (q.value(0).toString() != QLatin1StringView("view")) {
                error = ErroresBD::Error(ErroresBD::lngTABLA_YA_EXISTE, q.value(1).toString());
                return false;
            } else if (q.value(2).toString() != v.strSQL) {
                // Any difference in the text counts, even one space. The stored name is kept for
                // the drop, since it may differ in case.
                cambios.push_back({&v, q.value(1).toString()});
            }
            // Releases the result so that the same prepared query can take the next name.
            q.finish();
        }
    }
    if (cambios.empty()) return true;

    if (!booIniciarTransaccion(error)) return false;
    for (const Cambio& c : cambios) {
        if ((!c.strAnterior.isEmpty() &&
             !booEjecutarInterno(QStringLiteral("DROP VIEW ") + strEntreComillas(c.strAnterior), error)) ||
            !booEjecutarInterno(c.vista->strSQL, error)) {
            // Undoing the transaction also brings back the views already dropped, as SQLite's
            // schema changes are transactional.
            DeshacerTransaccion();
            return false;
        }
    }
    if (!booConfirmarTransaccion(error)) {
        DeshacerTransaccion();
        return false;
    }
    // New and replaced views count alike: one missing, one altered and three equal give 2.
    lngCambiadas = static_cast<int32_t>(cambios.size());
    return true;
}

// Turns "CREATE VIEW X AS ..." into "CREATE TEMP VIEW X AS ...", so the view belongs to this
// connection alone and the database file keeps no trace of it. A statement that begins differently
// is refused before anything runs.
bool BaseDatos::booCrearVistaTemporal(const DefinicionVista& vista, ErrorBD& error) {
    error.Limpiar();
    if (!booDisponible(error)) return false;
    // The engine keeps every view's statement beginning so.
    static const QString strPrefijo = QStringLiteral("CREATE VIEW ");
    if (!vista.strSQL.startsWith(strPrefijo)) {
        error = ErrorGuion(QStringLiteral("'%1' no es una consulta.").arg(vista.strNombre));
        return false;
    }
    return booEjecutarInterno(QStringLiteral("CREATE TEMP VIEW ") + vista.strSQL.mid(strPrefijo.size()),
                              error);
}

} // namespace ZJ05_GESBAS
