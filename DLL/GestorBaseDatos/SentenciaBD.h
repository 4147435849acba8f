#pragma once
// A statement prepared once and run many times, with values bound to its "?" in order: the
// way to write many rows (inside one TransaccionBD), and to read with the same query many
// times (one lookup a row of a batch), without parsing it again:
//     auto s = dtb.Preparar("SELECT [NOMBRE] FROM [PERSONAS] WHERE [NIF]=?", error);
//     for (...) {
//         if (!s->booAbrir({nif}, error)) ...;
//         bool booFila;
//         while (s->booSiguiente(booFila, error) && booFila) ... s->strTexto(0) ...;
//     }
#include "BaseDatos.h"

#include <QSqlQuery>
#include <QString>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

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

    // Runs the statement (a query) with these values; its rows are then read with booSiguiente.
    // A read left unfinished ends at the next booAbrir or booEjecutar.
    bool booAbrir(const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    // To the next row (the first after booAbrir): booFila tells whether there is one. At the end
    // the statement is let go at once, keeping its preparation; false when reading failed.
    bool booSiguiente(bool& booFila, ErrorBD& error);
    // The current row: its field count and values by position (0-based); outside a row or at
    // a bad position, a Null (the empty text).
    int32_t lngCampos() const { return m_lngCampos; }
    Plataforma::Variante Valor(int32_t lngIndice) const;
    QString strTexto(int32_t lngIndice) const;

private:
    void Invalidar() override;
    bool booLeible(int32_t lngIndice) const;
    // The values bound to the engine's statement as the driver binds them.
    bool booEnlazar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error);
    // One step of the engine's statement; a failure gives the error the driver would.
    int lngPaso(ErrorBD& error);

    BaseDatos* m_dtb;
    // Prepared by the driver, which owns and finalizes it; it is run here on the engine itself,
    // which skips the driver's per-run description of every column.
    std::unique_ptr<QSqlQuery> m_query;
    sqlite3_stmt* m_st = nullptr;
    // The texts bound, alive until the next run (the engine reads them in place).
    std::vector<QString> m_textos;
    std::string m_ascii;
    QString m_strSQLite;
    int32_t m_lngFilas = 0;
    int32_t m_lngCampos = 0;
    bool m_booEnFila = false;
    bool m_booFilaPendiente = false; // the first row, already stepped by booAbrir
};

} // namespace ZJ05_GESBAS
