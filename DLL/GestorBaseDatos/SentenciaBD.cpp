#include "SentenciaBD.h"

#include "ValoresBD.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace ZJ05_GESBAS {

namespace {

// Columns of the prepared statement, without building Qt's record of them.
int32_t lngColumnas(const QSqlQuery& q) {
    if (!q.result()) return 0;
    const QVariant v = q.result()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0) return q.record().count();
    sqlite3_stmt* st = *static_cast<sqlite3_stmt* const*>(v.constData());
    return st ? sqlite3_column_count(st) : 0;
}

} // namespace

SentenciaBD::SentenciaBD(BaseDatos& dtb, std::unique_ptr<QSqlQuery> query, QString strSQLite)
    : m_dtb(&dtb), m_query(std::move(query)), m_strSQLite(std::move(strSQLite)) {
    m_dtb->AgregarDependiente(this);
}

SentenciaBD::~SentenciaBD() {
    if (m_dtb) m_dtb->QuitarDependiente(this);
    Invalidar();
}

void SentenciaBD::Invalidar() {
    m_query.reset();
    m_dtb = nullptr;
    m_booEnFila = false;
    m_lngCampos = 0;
}

bool SentenciaBD::booEjecutar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    m_lngFilas = 0;
    if (!m_query || !m_dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (!m_dtb->booDisponible(error)) return false;
    m_booEnFila = false;
    m_lngCampos = 0;
    if (!BaseDatos::booEnlazar(*m_query, valores, error)) return false;
    if (!m_query->exec()) {
        QSqlQuery& q = *m_query;
        error = m_dtb->ErrorDe(q.lastError(), m_strSQLite, [&q] { return q.exec(); });
        q.finish();
        return false;
    }
    m_lngFilas = m_query->numRowsAffected();
    m_query->finish();
    return true;
}

bool SentenciaBD::booAbrir(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    m_booEnFila = false;
    m_lngCampos = 0;
    if (!m_query || !m_dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (!m_dtb->booDisponible(error)) return false;
    m_query->finish();
    if (!BaseDatos::booEnlazar(*m_query, valores, error)) return false;
    if (!m_query->exec()) {
        error = m_dtb->ErrorDe(m_query->lastError(), m_strSQLite, {});
        m_query->finish();
        return false;
    }
    m_lngCampos = lngColumnas(*m_query);
    return true;
}

bool SentenciaBD::booSiguiente(bool& booFila, ErrorBD& error) {
    error.Limpiar();
    booFila = false;
    if (!m_query || !m_dtb) {
        m_booEnFila = false;
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (m_query->isActive() && m_query->next()) {
        m_booEnFila = booFila = true;
        return true;
    }
    m_booEnFila = false;
    const QSqlError e = m_query->lastError();
    m_query->finish(); // at the end: SQLite's statement is reset, its preparation kept
    if (e.type() != QSqlError::NoError) {
        error = m_dtb->ErrorDe(e, m_strSQLite, {});
        return false;
    }
    return true;
}

bool SentenciaBD::booLeible(int32_t lngIndice) const {
    return m_query && m_booEnFila && lngIndice >= 0 && lngIndice < m_lngCampos;
}

Plataforma::Variante SentenciaBD::Valor(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return Plataforma::Variante::Nulo();
    return ValoresBD::Valor(m_query->value(lngIndice));
}

QString SentenciaBD::strTexto(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return QString();
    return ValoresBD::strTexto(m_query->value(lngIndice));
}

} // namespace ZJ05_GESBAS
