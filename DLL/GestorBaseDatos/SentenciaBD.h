#pragma once
// A statement prepared once and run many times, with values bound to its "?" in order: the
// way to write many rows (inside one TransaccionBD).
#include "BaseDatos.h"

#include <QSqlQuery>
#include <memory>
#include <vector>

namespace ZJ05_GESBAS {

class SentenciaBD : public DependienteBD {
public:
    SentenciaBD(BaseDatos& dtb, std::unique_ptr<QSqlQuery> query, QString strSQLite);
    ~SentenciaBD() override;
    SentenciaBD(const SentenciaBD&) = delete;
    SentenciaBD& operator=(const SentenciaBD&) = delete;

    // Runs the statement with these values (as many as it has "?"); fails wholly or not at all.
    bool booEjecutar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    int32_t lngFilasAfectadas() const { return m_lngFilas; }

private:
    void Invalidar() override;

    BaseDatos* m_dtb;
    std::unique_ptr<QSqlQuery> m_query;
    QString m_strSQLite;
    int32_t m_lngFilas = 0;
};

} // namespace ZJ05_GESBAS
