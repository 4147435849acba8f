#include "SentenciaBD.h"

namespace ZJ05_GESBAS {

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
}

bool SentenciaBD::booEjecutar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    m_lngFilas = 0;
    if (!m_query || !m_dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (!m_dtb->booDisponible(error)) return false;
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

} // namespace ZJ05_GESBAS
