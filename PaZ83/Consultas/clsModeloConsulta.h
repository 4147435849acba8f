#pragma once
// The rows of a query's result list: one vector of typed values per column (amounts as
// ten-thousandths, dates as day numbers, texts as texts), turned into the list's texts only when
// shown or printed. Rows are appended without telling the view and published in one go, so a
// load of many rows costs the view one insertion. A column sort orders an index of the rows by
// typed keys of that column; the cells themselves are never rewritten.
#include "Moneda.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace PAZ83 {

class clsModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a column keeps its values.
    enum class TipoCelda { Texto, Importe, Fecha };

    struct DefinicionColumna {
        QString strTitulo;
        Qt::Alignment alineacion = Qt::AlignLeft;
        TipoCelda tipo = TipoCelda::Texto;
        int16_t intDecimales = 2; // of an amount
    };

    explicit clsModeloConsulta(QObject* parent = nullptr);

    // Replaces the columns; the rows go.
    void Configurar(std::vector<DefinicionColumna> columnas);
    // Every column keeps texts (a load whose rows were handed to someone who may change them).
    void EstablecerSoloTextos(bool booSoloTextos);
    // Removes every row.
    void Vaciar();

    int32_t lngColumnas() const { return static_cast<int32_t>(m_columnas.size()); }
    const DefinicionColumna& Columna(int32_t lngColumna) const {
        return m_columnas[static_cast<size_t>(lngColumna)].def;
    }
    TipoCelda Tipo(int32_t lngColumna) const;

    // How a column sort compares its cells: amounts by value, numbers by the number they begin
    // with, dates by year, month and day (a cell that is no date first), texts by their
    // character codes.
    enum class ClaveOrden { Importe, Numero, Fecha, Texto };

    // Orders the rows shown by the keys of a column (from 0), ascending or descending; rows of
    // equal keys keep the order they had. Every view, printout and strTexto follows the new order.
    void Ordenar(int32_t lngColumna, ClaveOrden clave, bool booDescendente);
    // The last sort: its column, its direction and whether the rows stand sorted (a load or an
    // emptying gives the rows back in the order they came and leaves the direction as it was).
    int32_t lngColumnaOrden() const { return m_lngColumnaOrden; }
    bool booOrdenDescendente() const { return m_booDescendente; }
    bool booOrdenado() const { return !m_orden.empty(); }

    // A new row, invisible until Publicar; its cells follow with the setters in column order.
    void NuevaFila();
    void PonerTexto(int32_t lngColumna, const QString& strTexto);
    void PonerImporte(int32_t lngColumna, Plataforma::Moneda curImporte);
    // An invalid date is an empty cell.
    void PonerFecha(int32_t lngColumna, QDate datFecha);
    // The rows appended since the last call become rows of the list.
    void Publicar();

    int32_t lngFilas() const { return m_lngPublicadas; }
    // The cell's text as the list shows it (rows and columns from 0).
    QString strTexto(int32_t lngFila, int32_t lngColumna) const;
    // The longest text of the column among the published rows.
    int32_t lngLongitudMaxima(int32_t lngColumna) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct ColumnaDatos {
        DefinicionColumna def;
        TipoCelda almacen = TipoCelda::Texto;
        std::vector<QString> textos;
        std::vector<int64_t> valores;
        // Of the published rows: the longest text, and the extreme amounts (whose texts are the
        // longest of an amount column).
        int32_t lngMaxLongitud = 0;
        int64_t lngMinimo = 0;
        int64_t lngMaximo = 0;
    };
    QString strFormato(const ColumnaDatos& c, size_t lngFila) const;
    // The row of the data shown at a position of the list.
    size_t lngFilaDatos(int32_t lngFila) const {
        return m_orden.empty() ? static_cast<size_t>(lngFila)
                               : static_cast<size_t>(m_orden[static_cast<size_t>(lngFila)]);
    }

    std::vector<ColumnaDatos> m_columnas;
    bool m_booSoloTextos = false;
    int32_t m_lngFilas = 0;      // appended
    int32_t m_lngPublicadas = 0; // shown
    // The data row at each position of the list; empty while the rows stand as they came.
    std::vector<int32_t> m_orden;
    int32_t m_lngColumnaOrden = -1;
    // Before any sort the list counts as descending, so that the first one ascends.
    bool m_booDescendente = true;
};

} // namespace PAZ83
