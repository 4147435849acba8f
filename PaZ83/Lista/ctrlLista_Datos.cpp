// The list control's data window: the query built and opened, the grid laid out for paging
// or for a short result, the window of records read and written to the rows, the highlight,
// and the disabling of an empty list.
#include "ctrlLista.h"

#include "FuncConversionYColecciones.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "basLista.h"
#include "ctrlGridFlex.h"

#include "Dialogos.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using basLista::ValorDeColumna;
using Plataforma::Coleccion;
using Plataforma::TipoVariante;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

// Fields keep the order of the definitions, and each table is named once whatever its case: two
// fields of Clientes and one of Zonas end in "from Clientes,Zonas". Nothing here relates the
// tables to each other; such a condition has to come in m_strSQLWhere.
QString ctrlLista::strConstruirSelect() const {
    if (!m_colDefinicion) return {};
    QStringList campos;
    QStringList tablas;
    for (const Variante& v : *m_colDefinicion) {
        auto col = v.objComo<clsControlLista>();
        if (!col) continue;
        campos << (col->strTabla + u'.' + col->strOrigenDato);
        if (!tablas.contains(col->strTabla, Qt::CaseInsensitive)) tablas << col->strTabla;
    }
    return u"Select "_s + campos.join(u',') + u" from "_s + tablas.join(u',');
}

bool ctrlLista::booAbrirConsulta(const QString& strOrden, ErrorBD& error) {
    QString strSQL = m_strSQLSelect;
    // A blank filter adds no where clause, so its values are held back too; otherwise they would
    // reach a query that has no place for them.
    const bool booFiltro = !m_strSQLWhere.trimmed().isEmpty();
    if (booFiltro) strSQL += u" where "_s + m_strSQLWhere;
    QStringList claves;
    if (m_colClaves)
        for (const Variante& v : *m_colClaves)
            claves << v.strCStr();
    // Blocks are looked up by record number alone, and the same number may mean another record in
    // the new query. They are emptied even if the opening then fails.
    m_bloque.clear();
    m_bloqueSuelto.clear();
    m_lngRegistroActual = 0;
    const bool booCorrecto = m_consulta.booAbrir(
        m_BDWrite, strSQL, booFiltro ? m_valoresSQLWhere : std::vector<Variante>(), strOrden, claves, error);
    if (booCorrecto) {
        m_lngRegistroActual = m_consulta.lngNumRegistros() > 0 ? 1 : 0;
        // Changed only on success, so it names the order of a query that did open.
        m_strOrdenConsulta = strOrden.trimmed();
    }
    return booCorrecto;
}

// Opens the query, then takes one of three ways: no records disables the control, a result that
// fits hides the scroll bar, and a longer one is paged. The grid stays hidden until its rows are
// ready.
void ctrlLista::CargarDatos() {
    basLista::RelojArena reloj;
    m_grdLista->hide();
    if (m_strSQLSelect.trimmed().isEmpty()) m_strSQLSelect = strConstruirSelect();
    if (const auto orden = Orden()) {
        Ordenar(orden);
    } else {
        ErrorBD error;
        if (!booAbrirConsulta(QString(), error)) {
            // The list must not go on showing rows that the query can no longer give.
            m_consulta.Cerrar();
            basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.CargarDatos"));
        }
    }
    if (!m_consulta.booAbierta() || m_consulta.lngNumRegistros() == 0) {
        DeshabilitarControlLista();
        m_grdLista->show();
        return;
    }
    // Undoes the disabled or short layout of an earlier load before the new size is judged.
    if (m_booRestaurarLista) {
        HabilitarControlLista();
        m_booRestaurarLista = false;
    }
    const int32_t N = m_consulta.lngNumRegistros();
    // One row goes to the headings: with 20 visible rows up to 19 records fit, and 20 records
    // already need paging.
    if (N <= lngFilasVisibles() - 1) {
        m_scbLista->hide();
        m_booPaginado = false;
        // HabilitarControlLista needs this count to return to the paged size, since setRows is
        // about to shrink the grid.
        m_lngFilasGuardadas = m_lngRows;
        setRows(N + 1);
        m_grdLista->setTopRow(m_grdLista->FixedRows());
        m_booIgnorarScroll = true;
        // HabilitarControlLista restores these two values whichever layout set
        // m_booRestaurarLista, so they must be fresh here as well.
        m_booVisibleSelGuardado = m_booVisibleSel;
        m_booVisibleNRegGuardado = m_booVisibleNReg;
        m_booRestaurarLista = true;
    } else {
        setRows(lngFilasVisibles());
        FijarValorScrollSinEvento(0);
        m_grdLista->setTopRow(m_grdLista->FixedRows() + 1);
    }
    {
        // A new maximum can also move the value; with signals blocked that does not start a reload
        // before CargarElementos below.
        const QSignalBlocker bloqueo(m_scbLista);
        m_scbLista->setMaximum(N);
    }
    m_lblNReg1->setText(QString::number(N));
    CargarElementos(true, nullptr);
    emit VScroll();
    ActivarResalte();
    if (m_lngPosicionSeleccionada == 0) m_lngPosicionSeleccionada = 1;
    RellenarElementos(m_lngPosicionSeleccionada);
    m_grdLista->show();
    m_grdLista->setFocus();
}

void ctrlLista::Clear() {
    m_grdLista->Clear();
}

int32_t ctrlLista::lngNumRegistros() const {
    return m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
}

// With booMover the window comes from the scroll bar; without it, reading goes on from
// m_lngRegistroActual. The records shown are s + 1 to e, and these bounds decide whether the
// selected one gets the highlight.
void ctrlLista::CargarElementos(bool booMover, const std::shared_ptr<Coleccion>& colOrden) {
    DesactivarResalte();
    Ordenar(colOrden);
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    const int32_t v = m_scbLista->value();
    const int32_t f = m_grdLista->FixedRows();
    int32_t s = 0;
    int32_t e = 0;
    int32_t lngPrimero = 1;
    if (booMover) {
        // Enough records are left for a full window. With N 100, 20 rows and value 40, s is 40 and
        // e is 59, so records 41 to 59 are shown.
        if (N - v > m_lngRows - 2) {
            s = v;
            e = v + m_lngRows - 1;
            // The window already ends at the last record, at value 81 in the same example, so the
            // bar goes to its end.
            if (e == N) FijarValorScrollSinEvento(m_scbLista->maximum());
        } else if (N == v + 1) {
            // One step before the end the window moves back to stay full: with one fixed row,
            // value 99 gives s 80 and e 99, and the bar is set to 80 to match.
            s = std::max(N + f - m_lngRows - 1, 0);
            e = N - 1;
            FijarValorScrollSinEvento(s);
        } else {
            // Nearer the end than one window, the last full one is shown: value 90 gives s 81,
            // records 82 to 100. The floor of 0 serves lists shorter than the grid.
            s = std::max(N + f - m_lngRows, 0);
            e = N;
        }
        lngPrimero = s + 1;
    } else {
        // Here s and e stay 0, so a selected record counts as outside the window and no row is
        // highlighted.
        lngPrimero = std::max(1, m_lngRegistroActual);
    }
    RellenarGrid(lngPrimero);
    emit VScroll();

    if (m_lngPosicionSeleccionada < 1) {
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
    } else if (m_lngPosicionSeleccionada <= s || m_lngPosicionSeleccionada > e) {
        // The selected record is not on this window: no row is highlighted.
        m_grdLista->setSeleccionVisible(false);
    } else {
        ActivarResalte();
        // A paged window has its first record on row 2, an unpaged one on row 1. With s 40, record
        // 45 lands on row 6.
        const int32_t lngFila = s >= 1          ? m_lngPosicionSeleccionada - s + 1
                                : m_booPaginado ? m_lngPosicionSeleccionada + 1
                                                : m_lngPosicionSeleccionada;
        SeleccionarFilaGrid(*m_grdLista, lngFila);
        m_grdLista->Refresh();
    }
}

// Makes sure m_bloque covers the range, cut to 1 and N, and reads only when it does not. A range
// left empty by the cut counts as success.
bool ctrlLista::booLeerBloque(int32_t lngDesde, int32_t lngHasta) {
    const int32_t N = m_consulta.lngNumRegistros();
    lngDesde = std::max(lngDesde, 1);
    lngHasta = std::min(lngHasta, N);
    if (lngHasta < lngDesde) return true;
    // Comparing the two ends is enough because a block holds consecutive record numbers.
    if (!m_bloque.empty() && m_bloque.front().lngNumero <= lngDesde && m_bloque.back().lngNumero >= lngHasta)
        return true;
    ErrorBD error;
    if (m_consulta.booLeer(lngDesde, lngHasta, m_bloque, error)) return true;
    // Whatever a failed read left behind must not be handed out later by pRegistro.
    m_bloque.clear();
    basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarGrid"));
    return false;
}

// Looks in the window's block, then in the loose one, and reads only if neither has the record.
// The pointer leads into one of these vectors, so it must not be kept past the next read. Null
// means a number out of range, a closed query or a failed read.
const RegistroLista* ctrlLista::pRegistro(int32_t lngNumero) {
    for (const auto* bloque : {&m_bloque, &m_bloqueSuelto}) {
        if (bloque->empty()) continue;
        // Records are consecutive, so the distance from the first gives the index: 45 in a block
        // that starts at 40 is at 5. The number is still compared before the record is returned.
        const int32_t i = lngNumero - bloque->front().lngNumero;
        if (i >= 0 && i < static_cast<int32_t>(bloque->size()) &&
            (*bloque)[static_cast<size_t>(i)].lngNumero == lngNumero)
            return &(*bloque)[static_cast<size_t>(i)];
    }
    if (!m_consulta.booAbierta() || lngNumero < 1 || lngNumero > m_consulta.lngNumRegistros()) return nullptr;
    // A record off the window: it and its two neighbours, once.
    ErrorBD error;
    if (!m_consulta.booLeer(lngNumero - 1, lngNumero + 1, m_bloqueSuelto, error)) {
        m_bloqueSuelto.clear();
        basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarElemento"));
        return nullptr;
    }
    for (const auto& r : m_bloqueSuelto)
        if (r.lngNumero == lngNumero) return &r;
    return nullptr;
}

// Gives the values in field order, each under its field name, with the record number last under
// K_CLAVE. RellenarGrid relies on that order: item c belongs to column c and the last item is no
// column. An absent record gives Null values.
std::shared_ptr<Coleccion> ctrlLista::colDatos(const RegistroLista& reg) const {
    auto col = Coleccion::Nueva();
    const QStringList& campos = m_consulta.Campos();
    for (size_t i = 0; i < reg.valores.size(); ++i) {
        const QString strCampo =
            static_cast<int>(i) < campos.size() ? campos[static_cast<int>(i)] : QString();
        const Variante valor =
            reg.booPresente ? ValorDeColumna(reg.valores[i], booTipo(strCampo)) : Variante::Nulo();
        // A value whose name is refused as a key goes in without one, for leaving it out would
        // shift the later columns.
        if (!col->booAgregar(valor, strCampo)) col->booAgregar(valor);
    }
    if (!col->booAgregar(Variante(reg.lngNumero), QStringLiteral("K_CLAVE")))
        col->booAgregar(Variante(reg.lngNumero));
    return col;
}

// The caller passes the kind because the search calls this for each record of one field. An absent
// record, an index out of range or a value without text gives an empty string.
QString ctrlLista::strTextoComparado(const RegistroLista& reg, int32_t lngCampo, int16_t intClase) const {
    if (!reg.booPresente || lngCampo < 0 || lngCampo >= static_cast<int32_t>(reg.valores.size())) return {};
    const Variante valor = ValorDeColumna(reg.valores[static_cast<size_t>(lngCampo)], intClase);
    QString strTexto;
    if (!valor.booCStr(strTexto)) return {};
    // The plain form the grid shows for numbers (an amount without its grouping).
    if (valor.booEs(TipoVariante::Doble))
        strTexto.replace(u'.', FuncConversionYColecciones::strSeparadorDecimal());
    return strTexto;
}

// Kinds 3 and 4 are written with thousands and decimal separators, other kinds as plain text. A
// column without a definition counts as kind 0, and blank text gives an empty cell.
QString ctrlLista::strTextoCelda(int32_t lngColumna, const Variante& valor) const {
    QString strTexto;
    if (!valor.booCStr(strTexto)) return {};
    if (strTexto.trimmed().isEmpty()) return {};
    auto col = Columna(lngColumna);
    const int16_t intClase = col ? booTipo(col->strOrigenDato) : 0;
    if (intClase == 3 || intClase == 4) {
        int16_t intDecimales = 2;
        if (intClase == 4) {
            // Kind 4 takes its decimals from the last character of strTipoDato: an ending in 3
            // gives three, and one that is no digit gives none.
            const QChar c = col->strTipoDato.isEmpty() ? QChar(u'0') : col->strTipoDato.back();
            intDecimales = c.isDigit() ? static_cast<int16_t>(c.digitValue()) : 0;
        }
        Plataforma::Moneda cur;
        // Up to four decimals go through Moneda. More than four, or a value it cannot hold, fall
        // to the double below, and one that is no number either keeps its plain text.
        if (intDecimales <= 4 && valor.booCCur(cur)) {
            QString s = FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, intDecimales, true);
            // The double path below also writes the separator when no decimals follow, so both
            // give whole amounts the same form.
            if (intDecimales == 0) s += FuncConversionYColecciones::strSeparadorDecimal();
            return s;
        }
        double d = 0;
        if (valor.booCDbl(d)) {
            QString s = QString::number(d, 'f', intDecimales);
            // QString::number writes a point in any locale, so the split is made on it: 1234.56789
            // with five decimals gives "1234" and "56789".
            const qsizetype punto = s.indexOf(u'.');
            const QString enteros = punto < 0 ? s : s.left(punto);
            const QString decimales = punto < 0 ? QString() : s.mid(punto + 1);
            return FuncConversionYColecciones::strPonerSeparadoresMiles(enteros) +
                   FuncConversionYColecciones::strSeparadorDecimal() + decimales;
        }
        return strTexto;
    }
    if (valor.booEs(TipoVariante::Doble))
        strTexto.replace(u'.', FuncConversionYColecciones::strSeparadorDecimal());
    return strTexto;
}

// Writes consecutive records from lngPrimero into the rows m_lngFirstRow to m_lngLastRow, and
// keeps the same collections in m_colPagina.
void ctrlLista::RellenarGrid(int32_t lngPrimero) {
    m_colPagina = Coleccion::Nueva();
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    const int32_t lngFilas = m_lngLastRow - m_lngFirstRow + 1;
    // The window and one record on each side of it, so that the neighbours of every row are at hand.
    const bool booLeido = booLeerBloque(lngPrimero - 1, lngPrimero + lngFilas);
    const int32_t lngCols = m_grdLista->Cols();
    int32_t n = lngPrimero;
    int32_t lngFila = m_lngFirstRow;
    for (; lngFila <= m_lngLastRow && booLeido && n <= N; ++lngFila, ++n) {
        const RegistroLista* reg = pRegistro(n);
        RegistroLista ausente;
        // A record that cannot be had still takes its row, with its number and Null values, so the
        // rows after it keep their records.
        if (!reg) {
            ausente.lngNumero = n;
            ausente.booPresente = false;
            ausente.valores.assign(static_cast<size_t>(m_consulta.Campos().size()), Variante::Nulo());
            reg = &ausente;
        }
        auto fila = colDatos(*reg);
        m_colPagina->booAgregar(Variante(fila));
        // Emitted before the cells are written, so what a handler changes in the collection is
        // what the row shows.
        emit BeforeShow(fila);
        // One less than the count leaves out the K_CLAVE item that colDatos puts last.
        const int32_t lngValores = fila ? fila->Count() - 1 : 0;
        for (int32_t c = 1; c < lngCols; ++c)
            m_grdLista->setTextMatrix(lngFila, c,
                                      c <= lngValores ? strTextoCelda(c, fila->Item(c)) : QString());
        m_grdLista->setTextMatrix(lngFila, 0, QString::number(n));
    }
    // The record after the last one drawn, 60 after a window of 41 to 59; CargarElementos without
    // booMover starts from it. After a failed read it is still lngPrimero.
    m_lngRegistroActual = n;
    // Rows beyond the last record, or all of them after a failed read, are blanked so that no
    // earlier text remains.
    for (; lngFila <= m_lngLastRow; ++lngFila)
        for (int32_t c = 0; c < lngCols; ++c)
            m_grdLista->setTextMatrix(lngFila, c, QString());
}

// Copies from record 1: a negative count takes the whole list and zero gives an empty collection.
// Null means that the query is closed or the reading failed, and a partial copy is then dropped.
std::shared_ptr<Coleccion> ctrlLista::colCopiarRegistros(int32_t lngCuantos) {
    if (!m_consulta.booAbierta()) return nullptr;
    auto resultado = Coleccion::Nueva();
    if (lngCuantos == 0) return resultado;
    ErrorBD error;
    int32_t lngCopiados = 0;
    const bool booCorrecto = m_consulta.booRecorrer(
        1,
        [&](const RegistroLista& reg) {
            resultado->booAgregar(Variante(colDatos(reg)));
            // The count is raised after the record is added: with 3, the third makes 3 < 3 false
            // and the walk stops with three copied.
            return lngCuantos < 0 || ++lngCopiados < lngCuantos;
        },
        error);
    if (!booCorrecto) return nullptr;
    // The position ends past the last record even when the count stopped the walk sooner, so a
    // find next after this has nothing to look through.
    m_lngRegistroActual = m_consulta.lngNumRegistros() + 1;
    return resultado;
}

void ctrlLista::ActivarResalte() {
    m_grdLista->setSelectionMode(1);
    m_grdLista->setFocusRect(0);
    m_grdLista->setHighLight(1);
}

void ctrlLista::DesactivarResalte() {
    m_grdLista->setSelectionMode(0);
    m_grdLista->setFocusRect(0);
    m_grdLista->setHighLight(0);
}

// Leaves only the heading row and switches off what needs records. HabilitarControlLista is its
// counterpart, called by CargarDatos once a query gives records again.
void ctrlLista::DeshabilitarControlLista() {
    m_booRestaurarLista = true;
    m_grdLista->setRows(1);
    m_grdLista->MostrarFilas(1, 0);
    // Only on the way from enabled to disabled: a second disabling would save the hidden rows.
    if (m_grdLista->isEnabledTo(this)) {
        m_booVisibleSelGuardado = m_booVisibleSel;
        m_booVisibleNRegGuardado = m_booVisibleNReg;
    }
    m_grdLista->setEnabled(false);
    setVisibleSel(false);
    setVisibleNReg(false);
    m_booPaginado = false;
    m_cmdBuscar->setEnabled(false);
    m_cmdOrden->setEnabled(false);
    m_cmdImprimirLista->setEnabled(false);
    m_scbLista->hide();
    HabilitarControlesDependientes(false);
    DesactivarResalte();
}

// Returns to the paged layout with the saved row count and visibility, after an empty list or a
// short one. CargarDatos then changes it again if the new result is short.
void ctrlLista::HabilitarControlLista() {
    setRows(m_lngFilasGuardadas);
    setFixedRows(m_lngFixedRows);
    m_grdLista->setEnabled(true);
    setVisibleNReg(m_booVisibleNRegGuardado);
    setVisibleSel(m_booVisibleSelGuardado);
    m_cmdBuscar->setEnabled(true);
    m_cmdOrden->setEnabled(true);
    m_cmdImprimirLista->setEnabled(true);
    m_scbLista->show();
    // Scrolling counts again from here; the short layout had left it ignored.
    m_booIgnorarScroll = false;
    m_booPaginado = true;
    HabilitarControlesDependientes(true);
    ActivarResalte();
}

void ctrlLista::ValidarUltimoRegistro() {
    if (!m_booPaginado) return;
    const int32_t v = m_scbLista->value();
    const int32_t m = m_scbLista->maximum();
    // With 20 rows, maximum 100 and value 85, d is 4, and the last row is hidden if the selected
    // row is beyond 4. At value 80 d is -1 and the normal height returns; at the maximum the row
    // is hidden in any case.
    const int32_t d = v + m_lngRows - m - 1;
    if (v == m || (d >= 0 && d < m_grdLista->RowSel()))
        m_grdLista->setRowHeight(m_grdLista->Rows() - 1, 0);
    else
        m_grdLista->setRowHeight(-1, m_lngRowsHeight);
}

} // namespace PAZ83
