// The list control's selection: the selected record and its neighbours, the selection row,
// positioning on a record by its keys, and the host's dependent controls.
#include "ctrlLista.h"

#include "ErroresBD.h"
#include "Texto.h"
#include "basLista.h"
#include "ctrlGridFlex.h"
#include "frmListaBuscar.h"

#include <QScrollBar>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using basLista::ValorDeColumna;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

// Selects a whole row by its number, counted from 1 after the fixed rows. With one fixed row, the
// number and the grid row are the same, and grdLista_Click and cmdOrden_Click count on that when
// they pass a grid row.
void ctrlLista::SeleccionarFilaGrid(ZJ05_GESPAN::ctrlGridFlex& p_Grid, int32_t p_lngNum) {
    const int32_t lngFila = p_lngNum + p_Grid.FixedRows() - 1;
    if (lngFila < p_Grid.FixedRows()) return;
    p_Grid.setSeleccionVisible(true);
    // The starting cell is set first and the opposite end after it, so the selection runs from
    // column 0 to the last column of one row.
    p_Grid.setCol(0);
    p_Grid.setRow(lngFila);
    p_Grid.setColSel(p_Grid.Cols() - 1);
    p_Grid.setRowSel(lngFila);
    ActualizarGridSeleccion();
}

// Keeps the selection off the two extra rows of a paged list. With 9 rows and one fixed, row 1
// moves to 2 and row 8 to 7. Without paging, the limits are themselves record rows and the
// selection stays where it is.
void ctrlLista::ValidarRowSel() {
    if (m_grdLista->RowSel() == m_grdLista->FixedRows())
        m_grdLista->setRowSel(m_lngFirstRow);
    else if (m_grdLista->RowSel() == m_grdLista->Rows() - 1)
        m_grdLista->setRowSel(m_lngLastRow);
}

// Copies the selected row to the selection grid and loads the record behind it. The selected row
// has to be corrected first, as the text, the position and the neighbours all come from it.
void ctrlLista::ActualizarGridSeleccion() {
    ValidarRowSel();
    const int32_t lngFila = m_grdLista->RowSel();
    for (int32_t c = 0; c < m_grdLista->Cols(); ++c)
        m_grdSelec->setTextMatrix(0, c, m_grdLista->TextMatrix(lngFila, c));
    int32_t n = 0;
    Plataforma::Texto::booValLong(m_grdLista->TextMatrix(lngFila, 0), n);
    m_lngPosicionSeleccionada = n;
    // RellenarElementos starts with this same reset. It is done here as well for a row without a
    // record number, which must not keep the previous record's values.
    InicializarColecciones();
    if (n > 0) RellenarElementos(n);
}

void ctrlLista::InicializarColecciones() {
    // New collections replace the old ones, which are not emptied: cmdOrden_Click still holds the
    // former selected record while the list is loaded again.
    m_colElementoSeleccionado = Coleccion::Nueva();
    m_colElementoSiguiente = Coleccion::Nueva();
    m_colElementoAnterior = Coleccion::Nueva();
}

void ctrlLista::RellenarElementos(int32_t lngPosicion) {
    InicializarColecciones();
    // A record off the window is read with its neighbours in one statement.
    const int32_t N = m_consulta.booAbierta() ? m_consulta.lngNumRegistros() : 0;
    // Looking at both ends is enough only while the block holds consecutive record numbers in
    // ascending order.
    auto enBloque = [this](int32_t n) {
        return !m_bloque.empty() && m_bloque.front().lngNumero <= n && m_bloque.back().lngNumero >= n;
    };
    // The range is cut to the records there are: with 50 records, position 1 reads 1 to 2 and
    // position 50 reads 49 to 50. A closed query has N at 0, so the range is empty and nothing is
    // read.
    const int32_t lngDesde = std::max(1, lngPosicion - 1);
    const int32_t lngHasta = std::min(N, lngPosicion + 1);
    bool booFalta = false;
    for (int32_t n = lngDesde; n <= lngHasta; ++n)
        booFalta = booFalta || !enBloque(n);
    if (booFalta && lngDesde <= lngHasta) {
        ErrorBD error;
        if (!m_consulta.booLeer(lngDesde, lngHasta, m_bloqueSuelto, error)) {
            // After a failed read no rows from an earlier one may remain here.
            m_bloqueSuelto.clear();
            basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.RellenarElemento"));
        }
    }
    m_colElementoAnterior = RellenarElemento(lngPosicion - 1);
    m_colElementoSiguiente = RellenarElemento(lngPosicion + 1);
    // The selected record comes last because each successful RellenarElemento sets
    // m_lngRegistroActual to its own number. In another order, a neighbour would end up as the
    // current record.
    m_colElementoSeleccionado = RellenarElemento(lngPosicion);
}

std::shared_ptr<Coleccion> ctrlLista::RellenarElemento(int32_t lngNumero) {
    // A number outside the query gives null and not an empty collection, so the first record has a
    // null previous one. Readers must check for both, as colValoresPosicion does.
    if (!m_consulta.booAbierta() || lngNumero < 1 || lngNumero > m_consulta.lngNumRegistros()) return nullptr;
    const RegistroLista* reg = pRegistro(lngNumero);
    if (!reg) return nullptr;
    auto col = Coleccion::Nueva();
    const QStringList& campos = m_consulta.Campos();
    for (size_t i = 0; i < reg->valores.size(); ++i) {
        // Values count from 0 and columns from 1. A column without a definition takes the name of
        // the query's field, and failing that an empty one.
        auto def = Columna(static_cast<int32_t>(i) + 1);
        const QString strCampo =
            def ? def->strOrigenDato
                : (static_cast<int>(i) < campos.size() ? campos[static_cast<int>(i)] : QString());
        const int16_t intClase = booTipo(strCampo);
        Variante valor = reg->booPresente ? reg->valores[i] : Variante::Nulo();
        // Null and empty values become an empty string for classes 0 and 2 and the text "0" for
        // the others. A record marked as not present gets these in every field.
        if (valor.booEsNulo() || valor.booEsVacio())
            valor = (intClase == 0 || intClase == 2) ? Variante(QString()) : Variante(QStringLiteral("0"));
        else
            valor = ValorDeColumna(valor, intClase);
        const QString strClave = strCampo.trimmed().isEmpty() ? QString() : strCampo;
        // A value whose key is refused goes in without one, so the position in the collection
        // still matches the column.
        if (!col->booAgregar(valor, strClave)) col->booAgregar(valor);
    }
    m_lngRegistroActual = lngNumero;
    return col;
}

void ctrlLista::grdLista_SelChange() {
    // Correcting the selected row below can change the selection again, which must not start a
    // second pass. While BuscarPosicion moves the scroll bar, it loads the record itself.
    if (m_booEnSelChange || m_booPosicionando) return;
    m_booEnSelChange = true;
    // The user moved to a row of the window: that row's record becomes the selected one.
    ActivarResalte();
    ActualizarGridSeleccion();
    ValidarUltimoRegistro();
    m_booEnSelChange = false;
}

void ctrlLista::grdLista_Click(const QPoint& punto) {
    const int32_t lngFila = m_grdLista->lngFilaEn(punto);
    // A click on a fixed or extra row, or on a disabled grid, leaves the selection alone, but the
    // host still gets the Click signal.
    if (lngFila >= m_lngFirstRow && lngFila <= m_lngLastRow && m_grdLista->isEnabled()) {
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, lngFila);
    }
    emit Click();
}

std::shared_ptr<Coleccion> ctrlLista::colValoresPosicion(const std::shared_ptr<Coleccion>& p) const {
    if (p && !p->booVacia()) return p;
    // The order sets the preference: the selected record, then the next, then the previous.
    for (const auto& c : {m_colElementoSeleccionado, m_colElementoSiguiente, m_colElementoAnterior})
        if (c && !c->booVacia()) return c;
    return nullptr;
}

void ctrlLista::Posicionar(const std::shared_ptr<Coleccion>& p_colValores) {
    const auto valores = colValoresPosicion(p_colValores);
    if (!valores) return;
    if (!m_colClaves || m_colClaves->booVacia()) return;
    std::vector<CondicionClave> criterio;
    for (const Variante& k : *m_colClaves) {
        const QString strCampo = k.strCStr();
        Variante valor;
        if (!valores->booItem(strCampo, valor)) {
            basLista::MostrarError(
                ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngELEMENTO_NO_ENCONTRADO),
                QStringLiteral("ctrlLista.Posicionar"));
            // A key missing from the values is reported and the search goes on with the remaining
            // keys; a null key is left out without a message.
            continue;
        }
        if (valor.booEsNulo()) continue;
        const int16_t intClase = booTipo(strCampo);
        criterio.push_back(
            {strCampo, valor,
             intClase == 0 || intClase == 2 ? ComparacionClave::Texto : ComparacionClave::Numero});
    }
    if (criterio.empty()) return;
    BuscarPosicion(criterio);
}

void ctrlLista::BuscarPosicion(const std::vector<CondicionClave>& criterio) {
    if (!m_consulta.booAbierta()) return;
    int32_t lngNumero = 0;
    ErrorBD error;
    if (!m_consulta.booBuscar(criterio, lngNumero, error)) {
        basLista::MostrarError(error.strDescripcion, QStringLiteral("ctrlLista.BuscarPosicion"));
        return;
    }
    if (lngNumero < 1) return;
    const int32_t p = lngNumero - 1;
    const int32_t N = m_consulta.lngNumRegistros();
    m_lngPosicionEncontrada = p;
    // Holds off grdLista_SelChange while the scroll bar moves.
    m_booPosicionando = true;
    const int32_t r = m_grdLista->RowSel();
    // Keeps the record on the row r that was selected, with p counted from 0. For record 20 and
    // row 5, p is 19 and the scroll value 19 - 5 + 2 = 16. For record 3, p is 2, not above 3, so
    // the list goes to the top. The last record goes to the very end.
    FijarValorScroll(p + 1 == N ? m_scbLista->maximum() : p > r - 2 ? p - r + 2 : 0);
    m_lngUltimoValorScroll = m_scbLista->value();
    m_booPosicionando = false;
    m_lngPosicionSeleccionada = p + 1;
    CargarElementos(true, nullptr);
    ValidarUltimoRegistro();
}

void ctrlLista::InicializarColeccionSeleccion(Coleccion& p_colSeleccion) const {
    if (!m_colClaves) return;
    for (const Variante& k : *m_colClaves)
        p_colSeleccion.booAgregar(k);
}

void ctrlLista::ModificarCampoElementoSel(Coleccion& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor) {
    // Removing first lets the same call change a field or add one that was not there.
    p_colSeleccion.booQuitar(p_strClave);
    p_colSeleccion.booAgregar(Variante(p_strValor), p_strClave);
}

QString ctrlLista::TextMatrix(int32_t p_lngRow, int32_t p_lngCol) const {
    // -1 stands for the grid's current row or column, each on its own.
    return m_grdLista->TextMatrix(p_lngRow == -1 ? m_grdLista->Row() : p_lngRow,
                                  p_lngCol == -1 ? m_grdLista->Col() : p_lngCol);
}

void ctrlLista::setTextMatrix(int32_t p_lngRow, int32_t p_lngCol, const QString& p_strTexto) {
    m_grdLista->setTextMatrix(p_lngRow == -1 ? m_grdLista->Row() : p_lngRow,
                              p_lngCol == -1 ? m_grdLista->Col() : p_lngCol, p_strTexto);
}

int32_t ctrlLista::FilaSeleccionada() const {
    // The extra row above the records shifts a paged list by one: position 1 is row 2.
    return m_booPaginado ? m_lngPosicionSeleccionada + 1 : m_lngPosicionSeleccionada;
}

void ctrlLista::AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex) {
    if (!m_colControlesDependientes) return;
    auto c = Coleccion::Nueva();
    c->booAgregar(Variante(p_strNombre), QStringLiteral("NOMBRE"));
    c->booAgregar(Variante(p_intIndex), QStringLiteral("INDEX"));
    m_colControlesDependientes->booAgregar(Variante(c));
}

void ctrlLista::HabilitarControlesDependientes(bool booHabilitar) {
    if (!m_objFormulario || !m_colControlesDependientes) return;
    for (const Variante& v : *m_colControlesDependientes) {
        auto c = v.colValor();
        if (!c) continue;
        const QString strNombre = c->Item(QStringLiteral("NOMBRE")).strCStr();
        const int32_t lngIndice = c->Item(QStringLiteral("INDEX")).lngCLng(-1);
        // Several widgets may share a name, as members of a group, so the Index property picks the
        // one meant. Widgets without that property are passed over, and the search ends at the
        // first match.
        for (QWidget* w : m_objFormulario->findChildren<QWidget*>(strNombre)) {
            const QVariant indice = w->property("Index");
            if (indice.isValid() && indice.toInt() == lngIndice) {
                w->setEnabled(booHabilitar);
                break;
            }
        }
    }
}

void ctrlLista::Terminar() {
    m_booTerminado = true;
    // The find loop, waiting on the dialog, closes it at its next look.
    if (m_frmBusqueda) m_frmBusqueda->setEstado(frmListaBuscar::intCERRAR);
    // From here on the null checks in Posicionar, AddControlDependiente and
    // HabilitarControlesDependientes make late calls return without doing anything. The host form
    // is only let go, not deleted.
    m_colClaves.reset();
    m_colElementoSeleccionado.reset();
    m_colElementoSiguiente.reset();
    m_colElementoAnterior.reset();
    m_objFormulario = nullptr;
    m_colControlesDependientes.reset();
    m_colPosicionBotones.Vaciar();
    m_consulta.Cerrar();
    m_bloque.clear();
    m_bloqueSuelto.clear();
}

} // namespace PAZ83
