#pragma once
// A forward-only, read-only result: positioned on its first row when opened, read once to
// the end. Rows are fetched from SQLite as they are passed, so a large result is never held
// in memory.
#include "BaseDatos.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {

class ResultadoBD : public DependienteBD {
public:
    ResultadoBD(BaseDatos& dtb, std::unique_ptr<QSqlQuery> query);
    ~ResultadoBD() override;
    ResultadoBD(const ResultadoBD&) = delete;
    ResultadoBD& operator=(const ResultadoBD&) = delete;

    // True past the last row; at once for an empty result.
    bool booEOF() const { return m_booEOF; }
    // The result had a first row.
    bool booHayFilas() const { return m_booHayFilas; }
    // To the next row; false (with the error) when reading failed: the result is then at its end.
    bool booMoverSiguiente(ErrorBD& error);

    int32_t lngCampos() const { return static_cast<int32_t>(m_nombres.size()); }
    // Field names, in column order, as the result gives them.
    const QStringList& Campos() const { return m_nombres; }
    QString strNombreCampo(int32_t lngIndice) const;
    // Position (0-based) of a field, compared without regard to case; -1 when absent.
    int32_t lngIndiceCampo(const QString& strNombre) const;

    // Values of the current row, by position (0-based). Reading past the end or a bad
    // position gives a Null.
    bool booEsNulo(int32_t lngIndice) const;
    Plataforma::Variante Valor(int32_t lngIndice) const;
    // The value's text form (ValoresBD::strTexto): a Null gives the empty text.
    QString strTexto(int32_t lngIndice) const;
    // By name; an absent name is error 3265.
    bool booValor(const QString& strNombre, Plataforma::Variante& valor, ErrorBD& error) const;

    void Cerrar();

    // First fetch (BaseDatos).
    bool booIniciar(ErrorBD& error);

private:
    void Invalidar() override;
    bool booLeible(int32_t lngIndice) const;

    BaseDatos* m_dtb;
    std::unique_ptr<QSqlQuery> m_query;
    QStringList m_nombres;
    bool m_booEOF = true;
    bool m_booHayFilas = false;
};

} // namespace ZJ05_GESBAS
