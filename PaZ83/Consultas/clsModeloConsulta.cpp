/*
 * Holds a query's rows by column and serves them to a Qt view as formatted text. The loader
 * configures the columns, then for each row calls NuevaFila and the Poner methods, and makes the
 * filled rows visible in batches with Publicar. Amounts and dates are kept as integers and become
 * text only when asked for. Sorting never moves cells: it rebuilds m_orden, which gives the data
 * row for each visible position and is empty while the rows stand in load order. Display, text
 * keys and date widths share one formatting method, so they agree.
 */
#include "clsModeloConsulta.h"

#include "FuncConversionYColecciones.h"
#include "Texto.h"
#include "Variante.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace PAZ83 {

using Plataforma::Moneda;

namespace {

// Lower than the Julian day of any date, so cells without a date come first in ascending order and
// last in descending.
constexpr int64_t lngSIN_FECHA = std::numeric_limits<int64_t>::min();

// The key of a cell kept as text: an amount as the list writes it ("-1.234,56"), a date as
// "dd/mm/yyyy" (none: before every date), a number by the number it begins with (none: 0).
int64_t lngClaveImporteTexto(const QString& s) {
    // Amounts compare as whole ten-thousandths, free of floating-point rounding: "-1.234,56" gives
    // -12345600.
    return FuncConversionYColecciones::curPAN_MEM_Currency(s, 4).lngDiezmilesimas();
}
int64_t lngClaveFechaTexto(const QString& s) {
    QDate dat;
    // Julian days are consecutive integers, so they compare as the dates do: 01/01/2000 gives
    // 2451545.
    return Plataforma::Variante(s).booCDate(dat) && dat.isValid() ? dat.toJulianDay() : lngSIN_FECHA;
}
// A text that begins with no number, or whose number cannot become a double, gets 0 and so ranks
// level with real zeros.
double dblClaveNumero(const QString& s) {
    Plataforma::NumeroDecimal numero;
    double dbl = 0;
    if (!Plataforma::Texto::booLeerNumeroInicial(s, numero) || !numero.booADouble(dbl)) return 0;
    return dbl;
}

// Orders the positions by the keys of their data rows, stable, either way.
template <class Clave, class Menor>
void OrdenarPosiciones(std::vector<int32_t>& orden, const std::vector<Clave>& claves, bool booDescendente,
                       Menor menor) {
    // Descending swaps the operands instead of reversing the result, so equal keys keep their
    // order. Keys 5, 7, 5 give rows 1, 0, 2; an ascending sort reversed would give 1, 2, 0. The
    // keys are indexed by data row, not by visible position.
    if (booDescendente)
        std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
            return menor(claves[static_cast<size_t>(b)], claves[static_cast<size_t>(a)]);
        });
    else
        std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
            return menor(claves[static_cast<size_t>(a)], claves[static_cast<size_t>(b)]);
        });
}

} // namespace

clsModeloConsulta::clsModeloConsulta(QObject* parent) : QAbstractTableModel(parent) {}

// Replaces the columns and drops all rows inside one model reset, so views forget everything they
// knew of the old shape.
void clsModeloConsulta::Configurar(std::vector<DefinicionColumna> columnas) {
    beginResetModel();
    m_columnas.clear();
    m_columnas.reserve(columnas.size());
    for (DefinicionColumna& d : columnas) {
        ColumnaDatos c;
        c.def = std::move(d);
        m_columnas.push_back(std::move(c));
    }
    m_lngFilas = 0;
    m_lngPublicadas = 0;
    m_orden.clear();
    // Gives each new column its storage type. The published count is already 0 here, so the Vaciar
    // inside it announces no row removal in the middle of the reset.
    EstablecerSoloTextos(m_booSoloTextos);
    endResetModel();
}

// Chooses between typed cells and text alone. The rows must go first, because the storage type
// decides which vectors of a column are filled. The type in the definition is untouched, so the
// typed mode can be restored.
void clsModeloConsulta::EstablecerSoloTextos(bool booSoloTextos) {
    m_booSoloTextos = booSoloTextos;
    Vaciar();
    for (ColumnaDatos& c : m_columnas)
        c.almacen = booSoloTextos ? TipoCelda::Texto : c.def.tipo;
}

// Fresh vectors replace the old ones to give their memory back, which clear() would not do. Views
// are told only of published rows, as they never saw the others. The load order applies again,
// while the last sort column and direction stay recorded.
void clsModeloConsulta::Vaciar() {
    const bool booHabia = m_lngPublicadas > 0;
    if (booHabia) beginRemoveRows(QModelIndex(), 0, m_lngPublicadas - 1);
    for (ColumnaDatos& c : m_columnas) {
        c.textos = std::vector<QString>();
        c.valores = std::vector<int64_t>();
        c.lngMaxLongitud = 0;
        c.lngMinimo = 0;
        c.lngMaximo = 0;
    }
    m_lngFilas = 0;
    m_lngPublicadas = 0;
    m_orden = std::vector<int32_t>();
    if (booHabia) endRemoveRows();
}

// Gives the type the cells are stored as, which is text for every column in text-only mode. There
// is no range check: the column must exist.
clsModeloConsulta::TipoCelda clsModeloConsulta::Tipo(int32_t lngColumna) const {
    return m_columnas[static_cast<size_t>(lngColumna)].almacen;
}

// Adds a blank cell to every column. Text columns use textos, amounts use valores and dates use
// both, so that a value that is no date can keep its text. Views learn of the row only through
// Publicar.
void clsModeloConsulta::NuevaFila() {
    for (ColumnaDatos& c : m_columnas) {
        if (c.almacen != TipoCelda::Importe) c.textos.emplace_back();
        if (c.almacen != TipoCelda::Texto)
            c.valores.push_back(c.almacen == TipoCelda::Fecha ? lngSIN_FECHA : 0);
    }
    ++m_lngFilas;
}

// Writes to the last row added, so NuevaFila comes first; with no row yet, or in an amount column,
// nothing happens. It has to be called before Publicar, which measures the text.
void clsModeloConsulta::PonerTexto(int32_t lngColumna, const QString& strTexto) {
    ColumnaDatos& c = m_columnas[static_cast<size_t>(lngColumna)];
    if (c.almacen == TipoCelda::Importe || c.textos.empty()) return;
    c.textos.back() = strTexto;
}

void clsModeloConsulta::PonerImporte(int32_t lngColumna, Moneda curImporte) {
    ColumnaDatos& c = m_columnas[static_cast<size_t>(lngColumna)];
    if (c.almacen != TipoCelda::Importe || c.valores.empty()) return;
    c.valores.back() = curImporte.lngDiezmilesimas();
}

void clsModeloConsulta::PonerFecha(int32_t lngColumna, QDate datFecha) {
    ColumnaDatos& c = m_columnas[static_cast<size_t>(lngColumna)];
    if (c.almacen != TipoCelda::Fecha || c.valores.empty()) return;
    // An invalid date is stored as the marker, and the cell then shows whatever text PonerTexto
    // left in it.
    c.valores.back() = datFecha.isValid() ? datFecha.toJulianDay() : lngSIN_FECHA;
}

// Shows the rows added since the last call: with 500 published and 800 filled, rows 500 to 799.
// Only these are measured, so the cost of a batch does not grow with the rows already shown.
void clsModeloConsulta::Publicar() {
    if (m_lngFilas == m_lngPublicadas) return;
    const int32_t lngDesde = m_lngPublicadas;
    for (ColumnaDatos& c : m_columnas) {
        for (int32_t f = lngDesde; f < m_lngFilas; ++f) {
            const auto i = static_cast<size_t>(f);
            if (c.almacen == TipoCelda::Importe) {
                const int64_t v = c.valores[i];
                // The first row sets both extremes. Starting from 0 instead would leave a minimum
                // of 0 in a column of positive amounts.
                if (f == 0 || v < c.lngMinimo) c.lngMinimo = v;
                if (f == 0 || v > c.lngMaximo) c.lngMaximo = v;
            } else if (c.almacen == TipoCelda::Texto) {
                c.lngMaxLongitud = std::max(c.lngMaxLongitud, static_cast<int32_t>(c.textos[i].size()));
            } else {
                c.lngMaxLongitud = std::max(c.lngMaxLongitud, static_cast<int32_t>(strFormato(c, i).size()));
            }
        }
    }
    beginInsertRows(QModelIndex(), lngDesde, m_lngFilas - 1);
    // Rows published after a sort follow the sorted ones, in the order they came.
    if (!m_orden.empty())
        for (int32_t f = lngDesde; f < m_lngFilas; ++f)
            m_orden.push_back(f);
    // The count changes between the begin and end calls, as Qt requires: views ask for the new
    // rowCount once endInsertRows signals.
    m_lngPublicadas = m_lngFilas;
    endInsertRows();
}

// lngFila is a data row, not a visible position; callers that start from a position translate it
// first.
QString clsModeloConsulta::strFormato(const ColumnaDatos& c, size_t lngFila) const {
    switch (c.almacen) {
    case TipoCelda::Importe:
        return FuncConversionYColecciones::strMEM_PAN_Currency(Moneda::DesdeDiezmilesimas(c.valores[lngFila]),
                                                               true, c.def.intDecimales, true);
    case TipoCelda::Fecha:
        // A value that was no date keeps its text.
        if (c.valores[lngFila] == lngSIN_FECHA) return c.textos[lngFila];
        return Plataforma::Texto::FormatoFecha(QDate::fromJulianDay(c.valores[lngFila]), u"dd/mm/yyyy");
    case TipoCelda::Texto:
        break;
    }
    return c.textos[lngFila];
}

// Takes a visible position, so the text follows the current sort. Rows not yet published and
// columns out of range give an empty string.
QString clsModeloConsulta::strTexto(int32_t lngFila, int32_t lngColumna) const {
    if (lngFila < 0 || lngFila >= m_lngPublicadas || lngColumna < 0 || lngColumna >= lngColumnas())
        return QString();
    return strFormato(m_columnas[static_cast<size_t>(lngColumna)], lngFilaDatos(lngFila));
}

// Sorts the published rows by one column and keeps selections on their records. If data rows 0, 1,
// 2 hold 5, 9, 1, ascending order makes m_orden 2, 0, 1.
void clsModeloConsulta::Ordenar(int32_t lngColumna, ClaveOrden clave, bool booDescendente) {
    if (lngColumna < 0 || lngColumna >= lngColumnas()) return;
    const ColumnaDatos& c = m_columnas[static_cast<size_t>(lngColumna)];
    const auto n = static_cast<size_t>(m_lngPublicadas);

    // The rows as they stand now, sorted again from there, so that equal keys keep that order.
    std::vector<int32_t> orden = m_orden;
    // No order yet means load order, written out as 0, 1, 2 and so on to have something to sort.
    if (orden.empty()) {
        orden.resize(n);
        std::iota(orden.begin(), orden.end(), 0);
    }
    // Kept to translate the rows of persistent indexes, which still refer to the order before this
    // sort.
    const std::vector<int32_t> anterior = orden;

    const bool booValoresPropios = (clave == ClaveOrden::Importe && c.almacen == TipoCelda::Importe) ||
                                   (clave == ClaveOrden::Fecha && c.almacen == TipoCelda::Fecha);
    // The stored integers already are the keys, so nothing is formatted or parsed. The vector may
    // also hold unpublished rows, but orden never names them.
    if (booValoresPropios) {
        OrdenarPosiciones(orden, c.valores, booDescendente, std::less<int64_t>());
    } else if (clave == ClaveOrden::Texto) {
        if (c.almacen == TipoCelda::Texto) {
            // QString compares by UTF-16 code, without language rules: "Z" comes before "a", and
            // "Ñ" after "z".
            OrdenarPosiciones(orden, c.textos, booDescendente, std::less<QString>());
        } else {
            // Typed cells by their texts as the list shows them.
            std::vector<QString> claves(n);
            for (size_t i = 0; i < n; ++i)
                claves[i] = strFormato(c, i);
            OrdenarPosiciones(orden, claves, booDescendente, std::less<QString>());
        }
    } else if (clave == ClaveOrden::Numero) {
        // Keys are worked out once per row, not at every comparison, since each one formats and
        // parses a text.
        std::vector<double> claves(n);
        for (size_t i = 0; i < n; ++i)
            claves[i] = dblClaveNumero(strFormato(c, i));
        OrdenarPosiciones(orden, claves, booDescendente, std::less<double>());
    } else {
        // Reached for amount or date keys over cells stored otherwise, as in text-only mode: the
        // shown text is parsed back.
        std::vector<int64_t> claves(n);
        for (size_t i = 0; i < n; ++i) {
            const QString s = strFormato(c, i);
            claves[i] = clave == ClaveOrden::Importe ? lngClaveImporteTexto(s) : lngClaveFechaTexto(s);
        }
        OrdenarPosiciones(orden, claves, booDescendente, std::less<int64_t>());
    }

    // Must come before persistentIndexList is read, because views save their selection and current
    // cell as persistent indexes on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistentes = persistentIndexList();
    if (!persistentes.isEmpty()) {
        // The inverse of orden: for 2, 0, 1 it holds 1, 2, 0, the position where each data row now
        // stands.
        std::vector<int32_t> posicion(n);
        for (size_t p = 0; p < n; ++p)
            posicion[static_cast<size_t>(orden[p])] = static_cast<int32_t>(p);
        QModelIndexList nuevos;
        nuevos.reserve(persistentes.size());
        for (const QModelIndex& i : persistentes) {
            // Old position to data row, then data row to new position: the index stays on the same
            // record.
            const auto lngDatos = static_cast<size_t>(anterior[static_cast<size_t>(i.row())]);
            nuevos << index(posicion[lngDatos], i.column());
        }
        changePersistentIndexList(persistentes, nuevos);
    }
    m_orden = std::move(orden);
    m_lngColumnaOrden = lngColumna;
    m_booDescendente = booDescendente;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The longest text of the published cells, in characters, without the heading. Amounts are not
// measured row by row: the longest is one of the two extremes. With two decimals, -1234.56 and 999
// give "-1.234,56" and "999,00", so 9.
int32_t clsModeloConsulta::lngLongitudMaxima(int32_t lngColumna) const {
    if (lngColumna < 0 || lngColumna >= lngColumnas() || m_lngPublicadas == 0) return 0;
    const ColumnaDatos& c = m_columnas[static_cast<size_t>(lngColumna)];
    if (c.almacen != TipoCelda::Importe) return c.lngMaxLongitud;
    auto longitud = [&c](int64_t v) {
        return static_cast<int32_t>(FuncConversionYColecciones::strMEM_PAN_Currency(
                                        Moneda::DesdeDiezmilesimas(v), true, c.def.intDecimales, true)
                                        .size());
    };
    return std::max(longitud(c.lngMinimo), longitud(c.lngMaximo));
}

// In a flat table only the invisible root has rows; a cell has no children.
int clsModeloConsulta::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_lngPublicadas;
}

int clsModeloConsulta::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lngColumnas();
}

QVariant clsModeloConsulta::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lngPublicadas || index.column() >= lngColumnas()) return {};
    const ColumnaDatos& c = m_columnas[static_cast<size_t>(index.column())];
    if (role == Qt::DisplayRole) return strFormato(c, lngFilaDatos(index.row()));
    // The definition sets the horizontal side; centring vertically is common to all columns and
    // their headings.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.def.alineacion | Qt::AlignVCenter);
    return {};
}

// Only the horizontal header has content; row headings get an empty value.
QVariant clsModeloConsulta::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= lngColumnas()) return {};
    const ColumnaDatos& c = m_columnas[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return c.def.strTitulo;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.def.alineacion | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags clsModeloConsulta::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Without the editable flag, views offer no editor for the cells.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace PAZ83
