#include "BaseDatos.h"
#include "VistasBD.h"

#include <QSqlQuery>

#include <memory>
#include <sqlite3.h>

namespace ZJ05_GESBAS {

namespace {

ErrorBD ErrorGuion(const QString& strDetalle) {
    return ErroresBD::Error(ErroresBD::lngRESERVADO,
                            QStringLiteral("El guion de las consultas almacenadas no es válido: ") +
                                strDetalle);
}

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
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        error = ErrorGuion(QStringLiteral("no se puede abrir una base de datos en memoria."));
        return false;
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> cierre(h, sqlite3_close);
    char* szError = nullptr;
    if (sqlite3_exec(h, strGuion.toUtf8().constData(), nullptr, nullptr, &szError) != SQLITE_OK) {
        const QString strMensaje = QString::fromUtf8(szError ? szError : "");
        sqlite3_free(szError);
        error = ErrorGuion(strMensaje);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid", -1, &st, nullptr) !=
        SQLITE_OK) {
        error = ErrorGuion(QString::fromUtf8(sqlite3_errmsg(h)));
        return false;
    }
    bool booCorrecto = true;
    int r;
    while ((r = sqlite3_step(st)) == SQLITE_ROW) {
        const auto Texto = [st](int i) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        };
        if (Texto(0) != QLatin1StringView("view")) {
            error = ErrorGuion(QStringLiteral("'%1' no es una consulta.").arg(Texto(1)));
            booCorrecto = false;
            break;
        }
        vistas.push_back({Texto(1), Texto(2)});
    }
    if (booCorrecto && r != SQLITE_DONE) {
        error = ErrorGuion(QString::fromUtf8(sqlite3_errmsg(h)));
        booCorrecto = false;
    }
    sqlite3_finalize(st);
    if (!booCorrecto) vistas.clear();
    return booCorrecto;
}

bool BaseDatos::booAsegurarVistas(const std::vector<DefinicionVista>& vistas, int32_t& lngCambiadas,
                                  ErrorBD& error) {
    error.Limpiar();
    lngCambiadas = 0;
    if (!booDisponible(error)) return false;

    // What is to be done, found before anything is written.
    struct Cambio {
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
                cambios.push_back({&v, QString()});
            } else if (q.value(0).toString() != QLatin1StringView("view")) {
                error = ErroresBD::Error(ErroresBD::lngTABLA_YA_EXISTE, q.value(1).toString());
                return false;
            } else if (q.value(2).toString() != v.strSQL) {
                cambios.push_back({&v, q.value(1).toString()});
            }
            q.finish();
        }
    }
    if (cambios.empty()) return true;

    if (!booIniciarTransaccion(error)) return false;
    for (const Cambio& c : cambios) {
        if ((!c.strAnterior.isEmpty() &&
             !booEjecutarInterno(QStringLiteral("DROP VIEW ") + strEntreComillas(c.strAnterior), error)) ||
            !booEjecutarInterno(c.vista->strSQL, error)) {
            DeshacerTransaccion();
            return false;
        }
    }
    if (!booConfirmarTransaccion(error)) {
        DeshacerTransaccion();
        return false;
    }
    lngCambiadas = static_cast<int32_t>(cambios.size());
    return true;
}

} // namespace ZJ05_GESBAS
