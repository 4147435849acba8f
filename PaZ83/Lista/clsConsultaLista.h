#pragma once
// The read-only result of a list's query, read a window at a time.
//
// Opening fixes the records and their order: the key fields of every record are copied, in
// the query's order, into a temporary table of the connection (one statement, no row passes
// through the program), so that the count is known at once and any window of records is one
// indexed statement, wherever it lies. Each window is read back from the query itself by its
// keys, so what is shown is the current content of the records. When the key fields do not
// identify the records (no keys given, a key that the query lacks, two records with the same
// keys) or the temporary table cannot be made, windows are read with LIMIT/OFFSET on the
// query in the same order.
//
// Records are numbered from 1 in the query's order. Values keep the database's types (text,
// whole number, floating-point number or Null). No SQL is ever built from values: they are
// bound, the values of the statement's own "?" (its filter) with them.
#include "BaseDatos.h"
#include "ErroresBD.h"
#include "Variante.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace PAZ83 {

// One record of the list.
struct RegistroLista {
    int32_t lngNumero = 0;                     // 1-based position in the query's order
    std::vector<Plataforma::Variante> valores; // in the query's field order
    bool booPresente = true; // false: the record left the query after it was opened (values Null)
};

// How a key value is compared when a record is searched by its keys.
enum class ComparacionClave { Texto, Numero };

struct CondicionClave {
    QString strCampo;
    Plataforma::Variante valor;
    ComparacionClave comparacion = ComparacionClave::Texto;
};

class clsConsultaLista {
public:
    clsConsultaLista();
    ~clsConsultaLista();
    clsConsultaLista(const clsConsultaLista&) = delete;
    clsConsultaLista& operator=(const clsConsultaLista&) = delete;

    // Opens strSQL (a SELECT, with its WHERE) on the database in the order strOrden (an ORDER
    // BY list over the statement's fields, or empty: the statement's own order); claves names
    // the fields that identify a record, which break the ties of strOrden so that the order is
    // always the same. Replaces whatever was open.
    bool booAbrir(std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb, const QString& strSQL, const QString& strOrden,
                  const QStringList& claves, ZJ05_GESBAS::ErrorBD& error);
    // The same for a statement with "?": valores are bound to them, in order, in every
    // statement that reads the query.
    bool booAbrir(std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb, const QString& strSQL,
                  const std::vector<Plataforma::Variante>& valores, const QString& strOrden,
                  const QStringList& claves, ZJ05_GESBAS::ErrorBD& error);
    void Cerrar();
    bool booAbierta() const { return m_booAbierta; }

    int32_t lngNumRegistros() const { return m_lngNumRegistros; }
    // Field names in the statement's order (known once a window has been read).
    const QStringList& Campos() const { return m_campos; }

    // Records lngDesde..lngHasta (1-based, inclusive; clamped to the records there are), one
    // statement.
    bool booLeer(int32_t lngDesde, int32_t lngHasta, std::vector<RegistroLista>& registros,
                 ZJ05_GESBAS::ErrorBD& error);
    // Every record from lngDesde to the last, in order, streamed; fn returns false to stop.
    bool booRecorrer(int32_t lngDesde, const std::function<bool(const RegistroLista&)>& fn,
                     ZJ05_GESBAS::ErrorBD& error);
    // The first record, in order, whose fields equal the given values (texts without regard to
    // case); 0 when there is none.
    bool booBuscar(const std::vector<CondicionClave>& condiciones, int32_t& lngNumero,
                   ZJ05_GESBAS::ErrorBD& error);

    // Statements run since creation (the tests count them).
    int32_t lngSentencias() const { return m_lngSentencias; }
    // The keys' temporary table is in use.
    bool booPorClaves() const { return m_booPorClaves; }

private:
    bool booCrearCopiaClaves(ZJ05_GESBAS::ErrorBD& error);
    void BorrarCopiaClaves();
    bool booContar(ZJ05_GESBAS::ErrorBD& error);
    bool booLeerPorClaves(int32_t lngDesde, int32_t lngHasta, std::vector<RegistroLista>& registros,
                          bool& booRepetidas, ZJ05_GESBAS::ErrorBD& error);
    bool booLeerPorPosicion(int32_t lngDesde, int32_t lngHasta, std::vector<RegistroLista>& registros,
                            ZJ05_GESBAS::ErrorBD& error);
    // Gives up the keys' table for good (the keys do not identify the records).
    void PasarAPosicion();
    QString strConsultaOrdenada() const;
    QString strUnionClaves() const;
    // The statement's values followed by those of a statement built around it.
    std::vector<Plataforma::Variante> Valores(std::initializer_list<Plataforma::Variante> mas = {}) const;
    void TomarCampos(const QStringList& campos, int lngSaltar);

    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb;
    QString m_strSQL;
    std::vector<Plataforma::Variante> m_valores; // bound to m_strSQL's "?"
    QString m_strOrden; // the order in force: the one given, then the keys; empty: the statement's own
    QStringList m_claves;
    QString m_strTabla; // the keys' temporary table
    QStringList m_campos;
    int32_t m_lngNumRegistros = 0;
    int32_t m_lngSentencias = 0;
    bool m_booAbierta = false;
    bool m_booPorClaves = false;
};

} // namespace PAZ83
