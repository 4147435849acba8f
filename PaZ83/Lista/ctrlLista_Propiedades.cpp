// The list control's properties: those the host window stores (read and written by name, with
// their defaults) and those it sets at design time, most of them handed on to the grid.
#include "ctrlLista.h"

#include "ctrlGridFlex.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// The top bit marks a colour as an index into the system colours. For example, lngSISTEMA | 14 is
// 0x8000000E. Color() tests that bit first, so a literal RGB value must leave it clear.
constexpr int32_t lngSISTEMA = static_cast<int32_t>(0x80000000u);
constexpr int32_t lngCOLOR_TEXTO_RESALTADO = lngSISTEMA | 14;
constexpr int32_t lngCOLOR_TEXTO_BOTON = lngSISTEMA | 18;
constexpr int32_t lngCOLOR_TEXTO_VENTANA = lngSISTEMA | 8;
constexpr int32_t lngCOLOR_RESALTADO = lngSISTEMA | 13;
constexpr int32_t lngCOLOR_CARA_BOTON = lngSISTEMA | 15;
constexpr int32_t lngCOLOR_FONDO_VENTANA = lngSISTEMA | 5;

} // namespace

// ----------------------------------------------------------------------------------------------
// Stored properties

void ctrlLista::LeerPropiedades(const Coleccion& bolsa) {
    // A missing entry and an entry holding an empty value both give the default, so the host may
    // hand over a bag with nothing in it and still get a complete set of properties.
    auto leer = [&bolsa](const char* szNombre, const Variante& defecto) {
        Variante v;
        if (bolsa.booItem(QString::fromLatin1(szNombre), v) && !v.booEsVacio()) return v;
        return defecto;
    };
    auto lng = [&](const char* n, int32_t d) { return leer(n, Variante(d)).lngCLng(d); };
    auto ent = [&](const char* n, int16_t d) {
        // The value is cut to 16 bits without a range check: a stored 40000 would come out as
        // -25536.
        return static_cast<int16_t>(leer(n, Variante(d)).lngCLng(d));
    };
    auto boo = [&](const char* n, bool d) {
        bool b = d;
        // booCBool reports whether the value could be read as a boolean. If not, b is ignored and
        // the default d stands.
        return leer(n, Variante(d)).booCBool(b) ? b : d;
    };
    setSmallChange(ent("SmallChange", 1));
    setSelectionMode(lng("SelectionMode", 0));
    setScrollBars(lng("ScrollBars", 0));
    setRowsHeight(lng("RowsHeight", 225));
    setMousePointer(ent("MousePointer", 0));
    setLargeChange(ent("LargeChange", 1));
    setIndex(ent("index", 0));
    setHighLight(lng("HighLight", 0));
    setForeColorSel(lng("ForeColorSel", lngCOLOR_TEXTO_RESALTADO));
    setForeColorFixed(lng("ForeColorFixed", lngCOLOR_TEXTO_BOTON));
    setForeColor(lng("ForeColor", lngCOLOR_TEXTO_VENTANA));
    setFixedRows(lng("FixedRows", 1));
    setFixedCols(lng("FixedCols", 0));
    setEnabledLista(boo("Enabled", true));
    setColsWidth(lng("ColsWidth", 750));
    setWidthLista(lng("WidthLista", 5000));
    setHeightLista(lng("HeightLista", 1700));
    // The starting height is kept apart because setRows, when paging, sets the list height from
    // the number of visible rows. Counting rows from that new height could make the list creep: 7
    // rows of 225 plus 300 give 1875, and 1875 / 225 would then count 8 rows. It must be set
    // before setRows runs below.
    m_lngAlturaInicial = m_lngHeightLista;
    setBackColorSel(lng("BackColorSel", lngCOLOR_RESALTADO));
    setBackColorFixed(lng("BackColorFixed", lngCOLOR_CARA_BOTON));
    setBackColor(lng("BackColor", lngCOLOR_FONDO_VENTANA));
    setDefinicion(leer("Definicion", Variante()).colValor());
    // The databases are not among the values EscribirPropiedades stores, so the control starts
    // with none and the host has to set them again.
    setBDRead(nullptr);
    setBDWrite(nullptr);
    setStrSQLSelect(leer("strSQLSelect", Variante(QString())).strCStr());
    setRow(lng("Row", 0));
    setCol(lng("Col", 0));
    setCols(lng("Cols", 7));
    setRows(lng("Rows", 7));
    setColSel(lng("ColSel", 0));
    setRowSel(lng("RowSel", 0));
    setVisibleSel(boo("VisibleSel", true));
    setVisibleNReg(boo("VisibleNReg", true));
    setVisibleBuscar(boo("VisibleBuscar", true));
    setVisibleOrdenar(boo("VisibleOrdenar", true));
    setVisibleImprimir(boo("VisibleImprimir", true));
    EncuadrarControlLista();
}

// Stores the current values, leaving out those at their default. The defaults are repeated here,
// in LeerPropiedades and in InicializarPropiedades, and must agree: a default changed in one place
// alone would make a list saved without that entry come back with another value.
void ctrlLista::EscribirPropiedades(Coleccion& bolsa) const {
    auto escribir = [&bolsa](const char* szNombre, const Variante& valor, const Variante& defecto) {
        const QString n = QString::fromLatin1(szNombre);
        // The old entry goes first in either case. Otherwise a value set back to its default would
        // leave the former one in the bag, and the next read would bring it back: RowsHeight
        // changed from 300 to 225 must end with no entry at all.
        bolsa.booQuitar(n);
        if (!(valor == defecto)) bolsa.booAgregar(valor, n);
    };
    escribir("SmallChange", Variante(m_intSmallChange), Variante(int16_t{1}));
    escribir("SelectionMode", Variante(m_lngSelectionMode), Variante(int32_t{0}));
    escribir("ScrollBars", Variante(m_lngScrollBars), Variante(int32_t{0}));
    escribir("RowsHeight", Variante(m_lngRowsHeight), Variante(int32_t{225}));
    escribir("MousePointer", Variante(m_intMousePointer), Variante(int16_t{0}));
    escribir("LargeChange", Variante(m_intLargeChange), Variante(int16_t{1}));
    escribir("index", Variante(m_intIndex), Variante(int16_t{0}));
    escribir("HighLight", Variante(m_lngHighLight), Variante(int32_t{0}));
    escribir("ForeColorSel", Variante(m_lngForeColorSel), Variante(lngCOLOR_TEXTO_RESALTADO));
    escribir("ForeColorFixed", Variante(m_lngForeColorFixed), Variante(lngCOLOR_TEXTO_BOTON));
    escribir("ForeColor", Variante(m_lngForeColor), Variante(lngCOLOR_TEXTO_VENTANA));
    escribir("FixedRows", Variante(m_lngFixedRows), Variante(int32_t{1}));
    escribir("FixedCols", Variante(m_lngFixedCols), Variante(int32_t{0}));
    escribir("Enabled", Variante(m_booEnabled), Variante(true));
    escribir("ColsWidth", Variante(m_lngColsWidth), Variante(int32_t{750}));
    escribir("WidthLista", Variante(m_lngWidthLista), Variante(int32_t{5000}));
    escribir("HeightLista", Variante(m_lngHeightLista), Variante(int32_t{1700}));
    escribir("BackColorSel", Variante(m_lngBackColorSel), Variante(lngCOLOR_RESALTADO));
    escribir("BackColorFixed", Variante(m_lngBackColorFixed), Variante(lngCOLOR_CARA_BOTON));
    escribir("BackColor", Variante(m_lngBackColor), Variante(lngCOLOR_FONDO_VENTANA));
    if (m_colDefinicion) escribir("Definicion", Variante(m_colDefinicion), Variante());
    escribir("strSQLSelect", Variante(m_strSQLSelect), Variante(QString()));
    escribir("Row", Variante(m_lngRow), Variante(int32_t{0}));
    escribir("Col", Variante(m_lngCol), Variante(int32_t{0}));
    escribir("ColSel", Variante(m_lngColSel), Variante(int32_t{0}));
    escribir("RowSel", Variante(m_lngRowSel), Variante(int32_t{0}));
    escribir("Cols", Variante(m_lngCols), Variante(int32_t{7}));
    escribir("Rows", Variante(m_lngRows), Variante(int32_t{7}));
    escribir("VisibleSel", Variante(m_booVisibleSel), Variante(true));
    escribir("VisibleNReg", Variante(m_booVisibleNReg), Variante(true));
    escribir("VisibleBuscar", Variante(m_booVisibleBuscar), Variante(true));
    escribir("VisibleOrdenar", Variante(m_booVisibleOrdenar), Variante(true));
    escribir("VisibleImprimir", Variante(m_booVisibleImprimir), Variante(true));
}

// Goes through the setters instead of assigning the members, so the grids, the scroll bar and the
// layout follow at once. The column definition and the databases are not touched here.
void ctrlLista::InicializarPropiedades() {
    setSmallChange(1);
    setSelectionMode(0);
    setScrollBars(0);
    setRowsHeight(225);
    setMousePointer(0);
    setLargeChange(1);
    setIndex(0);
    setHighLight(0);
    setForeColorSel(lngCOLOR_TEXTO_RESALTADO);
    setForeColorFixed(lngCOLOR_TEXTO_BOTON);
    setForeColor(lngCOLOR_TEXTO_VENTANA);
    setFixedRows(1);
    setFixedCols(0);
    setEnabledLista(true);
    setColsWidth(750);
    setWidthLista(5000);
    setHeightLista(1700);
    setBackColorSel(lngCOLOR_RESALTADO);
    setBackColorFixed(lngCOLOR_CARA_BOTON);
    setBackColor(lngCOLOR_FONDO_VENTANA);
    setStrSQLSelect(QString());
    setRow(0);
    setCol(0);
    setColSel(0);
    setRowSel(0);
    setCols(7);
    setRows(7);
    setVisibleSel(true);
    setVisibleNReg(true);
    setVisibleBuscar(true);
    setVisibleOrdenar(true);
    setVisibleImprimir(true);
}

// ----------------------------------------------------------------------------------------------
// Design-time properties

void ctrlLista::setSmallChange(int16_t New_SmallChange) {
    // As in the setters below, the member keeps the number as it was given, because
    // EscribirPropiedades stores the members and does not ask the widgets.
    m_intSmallChange = New_SmallChange;
    m_scbLista->setSingleStep(New_SmallChange);
}

void ctrlLista::setSelectionMode(int32_t New_SelectionMode) {
    m_lngSelectionMode = New_SelectionMode;
    m_grdLista->setSelectionMode(New_SelectionMode);
}

void ctrlLista::setScrollBars(int32_t New_ScrollBars) {
    m_lngScrollBars = New_ScrollBars;
    m_grdLista->setScrollBars(New_ScrollBars);
}

void ctrlLista::setRowsHeight(int32_t New_RowsHeight) {
    m_lngRowsHeight = New_RowsHeight;
    m_grdLista->setRowHeight(-1, New_RowsHeight);
    m_grdSelec->setRowHeight(0, New_RowsHeight);
    // The selection panel is one row plus 100 high, and d is how much it grows. Going from 225 to
    // 300 takes it from 325 to 400, so d is 75, and both the record-number part and the control's
    // height take up that same 75. An unchanged height gives 0, which lets setRows call this
    // method again without shifting the layout.
    const int32_t d = New_RowsHeight + 100 - m_pSelec.rc.height();
    MoverParte(m_pNumReg, 0, d);
    // The flag is down just for this one height change. It is raised again afterwards whatever it
    // was before, so a caller that had lowered it itself finds it up on return.
    m_booRedimensionar = false;
    CambiarAltoControl(m_lngAlto + d);
    m_booRedimensionar = true;
    // The panel gets its new height only now, since d was worked out from the old one. A negative
    // height is held at 0.
    m_pSelec.rc.setHeight(std::max(0, New_RowsHeight + 100));
    Colocar(m_pSelec);
}

void ctrlLista::setMousePointer(int16_t New_MousePointer) {
    m_intMousePointer = New_MousePointer;
    switch (New_MousePointer) {
    case 0:
        unsetCursor();
        break;
    case 1:
        setCursor(Qt::ArrowCursor);
        break;
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 3:
        setCursor(Qt::IBeamCursor);
        break;
    case 11:
        setCursor(Qt::WaitCursor);
        break;
    case 12:
        setCursor(Qt::ForbiddenCursor);
        break;
    case 13:
        setCursor(Qt::BusyCursor);
        break;
    case 14:
        setCursor(Qt::WhatsThisCursor);
        break;
    case 15:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        // Numbers without a cursor of their own here, such as 4 to 10, drop the control's cursor,
        // so Qt shows the parent's. The member still keeps the number, and it is stored as given.
        unsetCursor();
        break;
    }
}

void ctrlLista::setLargeChange(int16_t New_LargeChange) {
    m_intLargeChange = New_LargeChange;
    // A page step below 1 is raised to 1 for the scroll bar only; the member keeps the value
    // given. setRows sets the page step too, from the number of rows, so the later of the two
    // calls decides.
    m_scbLista->setPageStep(std::max<int>(1, New_LargeChange));
}

void ctrlLista::setHighLight(int32_t New_HighLight) {
    m_lngHighLight = New_HighLight;
    m_grdLista->setHighLight(New_HighLight);
}

// Turns a stored colour number into a Qt colour. With the top bit set, the low byte picks a role
// of the application palette; otherwise the number is a literal colour.
QColor ctrlLista::Color(int32_t lngColor) const {
    if (lngColor & lngSISTEMA) {
        // The palette is read on each call, so the result suits the palette of that moment.
        // Calling AplicarColores again is what carries a changed palette to the grid.
        const QPalette p = QApplication::palette();
        switch (lngColor & 0xFF) {
        case 0:
            return p.color(QPalette::Button);
        case 1:
        // Several indexes share one palette role, so a colour cannot be turned back into its
        // index. This is why the members keep the numbers and not the QColor values.
        case 3:
        case 4:
            return p.color(QPalette::Window);
        case 2:
        case 13:
            return p.color(QPalette::Highlight);
        case 5:
            return p.color(QPalette::Base);
        case 6:
        case 7:
        case 8:
            return p.color(QPalette::Text);
        case 9:
        case 14:
            return p.color(QPalette::HighlightedText);
        case 10:
        case 11:
        case 12:
            return p.color(QPalette::Mid);
        case 15:
            return p.color(QPalette::Button);
        case 16:
            return p.color(QPalette::Dark);
        case 17:
            return p.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return p.color(QPalette::ButtonText);
        case 19:
            return p.color(QPalette::Disabled, QPalette::WindowText);
        case 20:
            return p.color(QPalette::Light);
        case 21:
            return p.color(QPalette::Shadow);
        case 22:
            return p.color(QPalette::Midlight);
        case 23:
            return p.color(QPalette::ToolTipText);
        case 24:
            return p.color(QPalette::ToolTipBase);
        default:
            // An index with no case, such as 25, gets the window colour instead of an invalid one.
            return p.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation:
    // 0xFF0000 gives QColor(0, 0, 255), which is blue.
    return QColor(lngColor & 0xFF, (lngColor >> 8) & 0xFF, (lngColor >> 16) & 0xFF);
}

// The grid takes its six colours in a single call, so each colour setter stores its own number and
// sends them all again. The order of the arguments matters: text and background for normal cells,
// then for the selection, then for the fixed cells.
void ctrlLista::AplicarColores() {
    m_grdLista->setColores(Color(m_lngForeColor), Color(m_lngBackColor), Color(m_lngForeColorSel),
                           Color(m_lngBackColorSel), Color(m_lngForeColorFixed), Color(m_lngBackColorFixed));
}

void ctrlLista::setForeColorSel(int32_t v) {
    m_lngForeColorSel = v;
    AplicarColores();
}

void ctrlLista::setForeColorFixed(int32_t v) {
    m_lngForeColorFixed = v;
    AplicarColores();
}

void ctrlLista::setForeColor(int32_t v) {
    m_lngForeColor = v;
    AplicarColores();
}

void ctrlLista::setBackColorSel(int32_t v) {
    m_lngBackColorSel = v;
    AplicarColores();
}

void ctrlLista::setBackColorFixed(int32_t v) {
    m_lngBackColorFixed = v;
    AplicarColores();
}

void ctrlLista::setBackColor(int32_t v) {
    m_lngBackColor = v;
    AplicarColores();
}

void ctrlLista::setFixedRows(int32_t New_FixedRows) {
    m_lngFixedRows = New_FixedRows;
    m_grdLista->setFixedRows(New_FixedRows);
    // The count is read back from the grid. This is the first record row for a paged list, where
    // one extra row follows the fixed ones; setRows works it out again for either mode.
    m_lngFirstRow = m_grdLista->FixedRows() + 1;
}

void ctrlLista::setFixedCols(int32_t New_FixedCols) {
    m_lngFixedCols = New_FixedCols;
    m_grdLista->setFixedCols(New_FixedCols);
}

void ctrlLista::setEnabledLista(bool New_Enabled) {
    m_booEnabled = New_Enabled;
    // The qualified call goes to Qt's own method, which disables the child widgets along with the
    // control. The control's own setting stays in m_booEnabled, as isEnabled() would also report
    // false under a disabled parent.
    QWidget::setEnabled(New_Enabled);
}

void ctrlLista::setColsWidth(int32_t New_ColsWidth) {
    m_lngColsWidth = New_ColsWidth;
    // Column 0 carries the record number that ActualizarGridSeleccion reads, so it is kept in the
    // grid but given no width. The other columns get the same width in both grids to keep them
    // lined up.
    m_grdLista->setColWidth(0, 0);
    m_grdSelec->setColWidth(0, 0);
    for (int32_t c = 1; c < m_grdLista->Cols(); ++c) {
        m_grdLista->setColWidth(c, New_ColsWidth);
        m_grdSelec->setColWidth(c, New_ColsWidth);
    }
}

int32_t ctrlLista::ColWidth(int32_t p_lngCol) const {
    return m_grdLista->ColWidth(p_lngCol);
}

void ctrlLista::setColWidth(int32_t p_lngCol, int32_t New_ColWidth) {
    // Only the list's grid is compared, so the two grids must already agree. A width changed in
    // the selection grid alone would not be put right by this call.
    if (m_grdLista->ColWidth(p_lngCol) == New_ColWidth) return;
    m_grdLista->setColWidth(p_lngCol, New_ColWidth);
    m_grdSelec->setColWidth(p_lngCol, New_ColWidth);
}

void ctrlLista::setRow(int32_t New_Row) {
    m_lngRow = New_Row;
    m_grdLista->setRow(New_Row);
}

void ctrlLista::setCol(int32_t New_Col) {
    m_lngCol = New_Col;
    m_grdLista->setCol(New_Col);
}

void ctrlLista::setColSel(int32_t New_ColSel) {
    m_lngColSel = New_ColSel;
    m_grdLista->setColSel(New_ColSel);
}

void ctrlLista::setRowSel(int32_t New_RowSel) {
    m_lngRowSel = New_RowSel;
    m_grdLista->setRowSel(New_RowSel);
}

void ctrlLista::setCols(int32_t New_Cols) {
    m_lngCols = New_Cols;
    m_grdLista->setCols(New_Cols);
    // Both grids need the same number of columns, because ActualizarGridSeleccion copies the
    // selected row cell by cell, column for column.
    m_grdSelec->setCols(New_Cols);
    AjustarBarraHorizontal();
}

int32_t ctrlLista::lngFilasVisibles() const {
    // Counts whole rows only: 1700 / 225 gives 7. A row height of 0 or less gives 0 rows and
    // avoids the division by zero.
    return m_lngRowsHeight > 0 ? m_lngAlturaInicial / m_lngRowsHeight : 0;
}

// Sets the number of rows, fixed ones included, and the range of rows that hold records. Paging
// adds an extra row before and after that range. With New_Rows 7 and one fixed row, a paged grid
// has 9 rows and records in rows 2 to 7, while an unpaged one has 7 rows and records in 1 to 6.
void ctrlLista::setRows(int32_t New_Rows) {
    m_lngRows = New_Rows;
    if (m_booPaginado) {
        m_lngFilasGuardadas = New_Rows;
        m_grdLista->setRows(New_Rows + 2);
        m_lngLastRow = m_grdLista->Rows() - 2;
        m_lngFirstRow = m_grdLista->FixedRows() + 1;
        // Seven visible rows of 225 make 1675, or 1875 when ScrollBars is 1 and the larger margin
        // applies.
        setHeightLista(lngFilasVisibles() * m_lngRowsHeight + (m_grdLista->ScrollBars() == 1 ? 300 : 100));
        RedimensionarLista(false);
    } else {
        m_grdLista->setRows(New_Rows);
        m_lngLastRow = m_grdLista->Rows() - 1;
        m_lngFirstRow = m_grdLista->FixedRows();
    }
    m_grdLista->MostrarFilas(m_lngFirstRow, m_lngLastRow);
    // Applies the row height again now that the number of rows may have changed.
    setRowsHeight(m_lngRowsHeight);
    // One page is the rows without the fixed ones: 7 rows with 1 fixed give 6. The lower limit
    // keeps the step at 1 when there are no record rows.
    m_scbLista->setPageStep(std::max(1, New_Rows - m_grdLista->FixedRows()));
    AjustarBarraHorizontal();
}

int32_t ctrlLista::LeftCol() const {
    return m_grdLista->LeftCol();
}

void ctrlLista::setLeftCol(int32_t p_New_LeftCol) {
    m_grdLista->setLeftCol(p_New_LeftCol);
    // The scroll position is copied from the list's grid after it has moved, so both grids show
    // the same columns even where the list could not scroll as far as asked.
    m_grdSelec->horizontalScrollBar()->setValue(m_grdLista->horizontalScrollBar()->value());
}

int16_t ctrlLista::ColAlignment(int32_t p_lngCol) const {
    return m_grdLista->ColAlignment(p_lngCol);
}

void ctrlLista::setColAlignment(int32_t p_lngCol, int16_t p_intAlign) {
    m_grdLista->setColAlignment(p_lngCol, p_intAlign);
}

} // namespace PAZ83
