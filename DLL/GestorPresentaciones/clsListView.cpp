/*
 * Runs a table through two stacked models: a QStandardItemModel keeps the rows and titles as they
 * were added, and a sort proxy above it gives the view its row order and alignment. Conectar
 * builds both; then come the columns, then the rows, because a row is read against the columns
 * known at that moment. Row positions refer to the proxy's order, so they can shift when the
 * sorting changes or a row is added, whereas a row's key stays with it.
 */
#include "clsListView.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "Texto.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// The list's order over its rows, and the alignment of each column.
class ModeloOrdenLista : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Setting column 2 while nothing is stored grows the vector to three entries, the new ones 0
    // (left). The alignment lives outside the source model, so the view learns of the change from
    // the signals sent here.
    void Alinear(int intColumna, int32_t lngAlineacion) {
        if (intColumna < 0) return;
        if (static_cast<size_t>(intColumna) >= m_alineaciones.size())
            m_alineaciones.resize(static_cast<size_t>(intColumna) + 1, 0);
        m_alineaciones[static_cast<size_t>(intColumna)] = lngAlineacion;
        const int intFilas = rowCount();
        // With no rows there is no last cell to name, so just the header is announced.
        if (intFilas > 0) emit dataChanged(index(0, intColumna), index(intFilas - 1, intColumna));
        emit headerDataChanged(Qt::Horizontal, intColumna, intColumna);
    }

    QVariant data(const QModelIndex& i, int intRol) const override {
        if (intRol == Qt::TextAlignmentRole && i.isValid())
            return QVariant::fromValue(Alineacion(i.column()));
        return QSortFilterProxyModel::data(i, intRol);
    }
    QVariant headerData(int intSeccion, Qt::Orientation o, int intRol) const override {
        if (intRol == Qt::TextAlignmentRole && o == Qt::Horizontal)
            return QVariant::fromValue(Alineacion(intSeccion));
        return QSortFilterProxyModel::headerData(intSeccion, o, intRol);
    }

private:
    // Codes 1 and 2 give right and centre; any other value, or a column never set, gives left.
    Qt::Alignment Alineacion(int intColumna) const {
        const int32_t a = intColumna >= 0 && static_cast<size_t>(intColumna) < m_alineaciones.size()
                              ? m_alineaciones[static_cast<size_t>(intColumna)]
                              : 0;
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return h | Qt::AlignVCenter;
    }
    std::vector<int32_t> m_alineaciones;
};

namespace {

constexpr int intROL_CLAVE = Qt::UserRole;

const QString strSIN_LISTA = QStringLiteral("No hay ninguna lista conectada.");

} // namespace

clsListView::~clsListView() {
    Soltar();
}

// The click connection captures this object but hangs on the table, which may live longer; without
// the disconnect a later click would call into a destroyed object. The models stay, as the table
// owns them.
void clsListView::Soltar() {
    if (m_conexionCabecera) QObject::disconnect(m_conexionCabecera);
    m_conexionCabecera = {};
    m_Control.clear();
}

int clsListView::intColumnas() const {
    return m_modelo ? m_modelo->columnCount() : 0;
}

// Drops the columns, keys and sort state of an earlier list, so columns have to be added again
// after each call. The order restarts at the first column, ascending.
void clsListView::Conectar(QTableView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    Soltar();
    m_columnas.clear();
    m_titulosLista.clear();
    m_claves.clear();
    m_conAncho.clear();
    m_intColumnaOrden = 0;
    m_booAscendente = true;
    m_booOrdenar = false;
    if (p_Control == nullptr) {
        B_Ventanas::MostrarInformacion(strSIN_LISTA, QStringLiteral("Conectar"));
        return;
    }
    // The models are children of the table and all three are held by QPointer, so if the table is
    // destroyed they turn null and the checks in the other methods see no list.
    m_Control = p_Control;
    // The rows belong to the list, as a list control's items did: they live as long as it does.
    m_modelo = new QStandardItemModel(0, 0, p_Control);
    m_orden = new ModeloOrdenLista(p_Control);
    // Cells hold text and are compared as such: "10" comes before "9", and case makes no
    // difference.
    m_orden->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_orden->setSourceModel(m_modelo);
    p_Control->setModel(m_orden);
    p_Control->horizontalHeader()->setSectionsClickable(true);
    m_conexionCabecera = QObject::connect(p_Control->horizontalHeader(), &QHeaderView::sectionClicked,
                                          p_Control, [this](int i) { ColumnClick(i); });
    if (p_booInicializar) {
        QPalette pal = p_Control->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
        p_Control->setPalette(pal);
        p_Control->setShowGrid(true);
        p_Control->setSelectionMode(QAbstractItemView::ExtendedSelection);
        p_Control->setSelectionBehavior(QAbstractItemView::SelectRows);
        p_Control->horizontalHeader()->setVisible(true);
        p_Control->verticalHeader()->setVisible(false);
        p_Control->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A list of rows: the arrows move in it, Tab leaves it for the next control.
        p_Control->setTabKeyNavigation(false);
        booPermitirOrdenar(p_booPermitirOrdenar);
    }
    if (m_strFicheroConfiguracion.isEmpty())
        m_strFicheroConfiguracion = BFG_FIC::strComponerRuta(
            Plataforma::strCarpetaPrograma(), p_Control->objectName() + QStringLiteral(".INI"));
}

void clsListView::booPermitirOrdenar(bool v) {
    m_booOrdenar = v;
    Ordenar();
}

// Column -1 returns the proxy to the source order, the one in which the rows were added.
void clsListView::Ordenar() {
    if (!m_orden) return;
    if (m_booOrdenar)
        m_orden->sort(m_intColumnaOrden, m_booAscendente ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        m_orden->sort(-1);
}

// Invisible columns are recorded in m_columnas but not in the model, because booAgregarFila needs
// them to count positions. With NIF visible, Clave invisible and Importe visible, Importe gets the
// key K_2 but is model column 1.
bool clsListView::booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                                    bool p_booVisible) {
    const QString strKey = QStringLiteral("K_") + QString::number(m_columnas.size());
    m_columnas.push_back(Columna{p_strTitulo, p_booVisible, strKey});
    if (!p_booVisible) return true;
    if (!m_modelo || !m_Control) {
        B_Ventanas::MostrarInformacion(strSIN_LISTA, QStringLiteral("booAgregarColumna"));
        return false;
    }
    const int c = m_modelo->columnCount();
    m_modelo->insertColumn(c);
    m_modelo->setHeaderData(c, Qt::Horizontal, p_strTitulo, Qt::DisplayRole);
    m_modelo->setHeaderData(c, Qt::Horizontal, strKey, intROL_CLAVE);
    m_titulosLista << p_strTitulo;
    if (p_lngAlineacion != -1) m_orden->Alinear(c, c == 0 ? 0 : p_lngAlineacion);
    if (p_lngAncho != -1) {
        m_Control->setColumnWidth(c, B_Ventanas::Px(std::max<int32_t>(0, p_lngAncho)));
        // Keeps AjustarColumnasSinAncho from resizing this column; a width of 0 counts as given
        // too.
        m_conAncho.insert(c);
    }
    return true;
}

void clsListView::AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion) {
    if (!m_orden || p_lngColumna < 1 || p_lngColumna > intColumnas()) {
        B_Ventanas::MostrarInformacion(QStringLiteral("La lista no tiene la columna %1.").arg(p_lngColumna),
                                       QStringLiteral("AlineacionColumna"));
        return;
    }
    m_orden->Alinear(p_lngColumna - 1, p_lngAlineacion);
}

void clsListView::AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho) {
    if (!m_Control || p_lngColumna < 1 || p_lngColumna > intColumnas()) {
        B_Ventanas::MostrarInformacion(QStringLiteral("La lista no tiene la columna %1.").arg(p_lngColumna),
                                       QStringLiteral("AnchoColumna"));
        return;
    }
    m_Control->setColumnWidth(p_lngColumna - 1, B_Ventanas::Px(std::max<int32_t>(0, p_lngAncho)));
    m_conAncho.insert(p_lngColumna - 1);
}

// Cells are built first and appended at the end, so a duplicate key or a bad first value leaves
// the list unchanged. A bad value further on stops the reading: the row still goes in, with empty
// cells for the rest, and the result is false.
bool clsListView::booAgregarFila(const Coleccion& p_colFila, const QString& p_strKey) {
    const QString strTitulo = QStringLiteral("booAgregarFila");
    if (!m_modelo) {
        B_Ventanas::MostrarInformacion(strSIN_LISTA, strTitulo);
        return false;
    }
    QList<QStandardItem*> items;
    bool booBien = true;
    for (size_t i = 0; i < m_columnas.size(); ++i) {
        if (!m_columnas[i].booVisible) continue;
        QString strTexto;
        // Collection positions count from 1 and include invisible columns: with the second of
        // three invisible, values 1 and 3 are read.
        const Variante* v = p_colFila.pItem(static_cast<int32_t>(i) + 1);
        if (v == nullptr || !v->booCStr(strTexto)) {
            B_Ventanas::MostrarInformacion(
                v == nullptr ? QStringLiteral("La fila no tiene el valor de la columna '%1'.")
                                   .arg(m_columnas[i].strTitulo)
                             : QStringLiteral("El valor de la columna '%1' no es un texto.")
                                   .arg(m_columnas[i].strTitulo),
                strTitulo);
            booBien = false;
            // Without its first text there is no row to give the others to.
            if (items.isEmpty()) return false;
            break;
        }
        auto* item = new QStandardItem(strTexto);
        if (items.isEmpty()) {
            if (!p_strKey.isEmpty()) {
                if (m_claves.contains(p_strKey)) {
                    // The model does not own the cell yet, so it has to be deleted here.
                    delete item;
                    B_Ventanas::MostrarInformacion(
                        QStringLiteral("Ya hay una fila con la clave '%1' en la lista.").arg(p_strKey),
                        strTitulo);
                    return false;
                }
                item->setData(p_strKey, intROL_CLAVE);
            }
        }
        items << item;
    }
    // With no visible column there are no cells: nothing is added, the key is not recorded and the
    // result is true.
    if (items.isEmpty()) return booBien;
    while (items.size() < m_modelo->columnCount())
        items << new QStandardItem();
    if (!p_strKey.isEmpty()) m_claves.insert(p_strKey);
    m_modelo->appendRow(items);
    return booBien;
}

// Removing rows keeps the columns and titles, which clearing the model would take away. Emptying
// the key set lets a reload use the same keys again.
void clsListView::Clear() {
    if (m_modelo) m_modelo->removeRows(0, m_modelo->rowCount());
    m_claves.clear();
}

void clsListView::ColumnClick(int intSeccion) {
    OrdenarPorColumna(intSeccion + 1, true);
}

// With sorting on, a first click on column 1 turns it descending, as it is the sorted column from
// the start; a click on column 3 then sorts that one descending too. With sorting off, column and
// direction are still remembered for when booPermitirOrdenar turns it on.
void clsListView::OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden) {
    if (p_lngColumna < 1 || p_lngColumna > intColumnas()) return;
    const int c = p_lngColumna - 1;
    if (c == m_intColumnaOrden) {
        if (p_booInvertirOrden) m_booAscendente = !m_booAscendente;
    } else {
        m_intColumnaOrden = c;
    }
    if (!m_booOrdenar) return;
    // Titles are rebuilt from m_titulosLista, which holds them unmarked; appending to the header's
    // current text would pile up marks, as in "NIF + -".
    for (int i = 0; i < m_titulosLista.size(); ++i) {
        QString strTitulo = m_titulosLista[i];
        if (i == c) strTitulo += m_booAscendente ? QStringLiteral(" +") : QStringLiteral(" -");
        m_modelo->setHeaderData(i, Qt::Horizontal, strTitulo, Qt::DisplayRole);
    }
    Ordenar();
}

// Walking the proxy's rows gives ascending positions whatever order the user clicked in.
// strClaveFila turns a position into its key while the order stays the same.
bool clsListView::booElementosSeleccionados(Coleccion& p_colElementos) {
    if (!m_Control || !m_orden) {
        B_Ventanas::MostrarInformacion(strSIN_LISTA, QStringLiteral("booElementosSeleccionados"));
        return false;
    }
    const QItemSelectionModel* sel = m_Control->selectionModel();
    const int intFilas = m_orden->rowCount();
    for (int r = 0; r < intFilas; ++r)
        if (sel != nullptr && sel->isRowSelected(r, QModelIndex()))
            p_colElementos.booAgregar(Variante(r + 1));
    return true;
}

void clsListView::SeleccionarTodos() {
    if (!m_Control) {
        B_Ventanas::MostrarInformacion(strSIN_LISTA, QStringLiteral("SeleccionarTodos"));
        return;
    }
    m_Control->selectAll();
}

void clsListView::SeleccionarFila(int32_t p_lngFila) {
    if (!m_Control || !m_orden || p_lngFila < 1 || p_lngFila > m_orden->rowCount()) return;
    const QModelIndex i = m_orden->index(p_lngFila - 1, 0);
    // Select without Clear keeps the rows already selected. Rows widens the selection to the whole
    // line, which isRowSelected requires before booElementosSeleccionados counts it.
    if (QItemSelectionModel* sel = m_Control->selectionModel())
        sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_Control->scrollTo(i);
}

// Sections count from 1: the first column's width goes under Ancho in Columna1, in twips, as
// CargarConfiguracion reads it.
void clsListView::GuardarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = m_strFicheroConfiguracion;
    if (!m_Control || p_strFichero.trimmed().isEmpty()) return;
    const int n = intColumnas();
    BFG_FINI::EscribirFicheroINI(p_strFichero, QStringLiteral("Configuracion"), QStringLiteral("Columnas"),
                                 QString::number(n));
    for (int i = 0; i < n; ++i)
        BFG_FINI::EscribirFicheroINI(p_strFichero, QStringLiteral("Columna") + QString::number(i + 1),
                                     QStringLiteral("Ancho"),
                                     QString::number(B_Ventanas::Twips(m_Control->columnWidth(i))));
}

void clsListView::CargarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = m_strFicheroConfiguracion;
    if (!m_Control || p_strFichero.trimmed().isEmpty()) return;
    const QFileInfo fi(Plataforma::strRutaNativa(p_strFichero));
    if (!fi.isFile() || fi.size() == 0) return;
    for (int i = 0; i < intColumnas(); ++i) {
        const double dblAncho = T::Val(
            BFG_FINI::strLeerFicheroINI(p_strFichero, QStringLiteral("Columna") + QString::number(i + 1),
                                        QStringLiteral("Ancho"), QStringLiteral("0")));
        // A missing entry reads as 0, so the column keeps its width and stays open to
        // AjustarColumnasSinAncho. The upper bound keeps the rounded value within int32_t.
        if (dblAncho > 0 && dblAncho < std::numeric_limits<int32_t>::max()) {
            m_Control->setColumnWidth(i, B_Ventanas::Px(static_cast<int32_t>(std::lround(dblAncho))));
            m_conAncho.insert(i);
        }
    }
}

// Widths set here are not entered in m_conAncho, so a later call measures these columns again.
// With minimums {80, 120} and measured widths 60 and 150, the columns end at 80 and 150.
void clsListView::AjustarColumnasSinAncho(const QList<int>& p_minimos) {
    if (!m_Control) return;
    // The view measures the title and a sample of the rows (its own bound), and on one line.
    for (int i = 0; i < intColumnas(); ++i) {
        if (m_conAncho.contains(i)) continue;
        m_Control->resizeColumnToContents(i);
        if (i < p_minimos.size() && m_Control->columnWidth(i) < p_minimos[i])
            m_Control->setColumnWidth(i, p_minimos[i]);
    }
}

// Reads the first cell, where booAgregarFila put the key, through the proxy, so the key is that of
// the row shown there. A row without a key and a position outside the list both give an empty
// text.
QString clsListView::strClaveFila(int32_t p_lngFila) const {
    if (!m_orden || p_lngFila < 1 || p_lngFila > m_orden->rowCount()) return {};
    return m_orden->index(p_lngFila - 1, 0).data(intROL_CLAVE).toString();
}

} // namespace ZJ05_GESPRE
