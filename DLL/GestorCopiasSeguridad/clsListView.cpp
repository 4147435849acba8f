/*
 * Turns a QTreeView with a QStandardItemModel into a flat list of columns and rows, both numbered
 * from one. Conectar must come first, then the columns, then the rows. Hidden columns are recorded
 * in m_colColumnas but get no heading in the model, so a row brings a value for them that is
 * skipped, and the column numbers of the other methods count headings only. Key, exact width and
 * alignment live as data of each heading, from where new rows, the saved configuration and the
 * printed listing take them. Methods that need the control go through booConectado, which reports
 * its absence or stays quiet.
 */
#include "clsListView.h"

#include "BFG_FINI.h"
#include "BFG_IMP.h"
#include "BFG_STR.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "FuncConversionYColecciones.h"
#include "Texto.h"
#include "ctrlGridFlex.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <set>

namespace ZJ05_GESCS {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESPAN::ctrlGridFlex;
namespace T = Plataforma::Texto;

namespace {

// The roles must stay distinct, since the first cell of a row carries key, icon and tag at once.
// ROL_CLAVE holds the column's key on a heading and the row's key on a first cell; ROL_TWIPS is
// used on headings only.
constexpr int ROL_CLAVE = Qt::UserRole + 1;
constexpr int ROL_TWIPS = Qt::UserRole + 2;
constexpr int ROL_ICONO = Qt::UserRole + 3;
constexpr int ROL_TAG = Qt::UserRole;

// Dark blue, colour 1 of the basic 16-colour palette.
const QColor COLOR_NEGRITA(0, 0, 128);

const QString& strSubindice() {
    static const QString s = QString::fromUtf8("Subíndice fuera del intervalo");
    return s;
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

// The codes are 1 for right and 2 for centre; anything else is left. lngAlineacionDe is the way
// back and must change together with this.
Qt::Alignment AlineacionQt(int32_t lngAlineacion) {
    switch (lngAlineacion) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A cell; a bold one is dark blue too.
QStandardItem* NuevaCelda(const QString& strTexto, bool booNegrita) {
    // The caller owns the cell until it goes into the model with its row.
    auto* celda = new QStandardItem(strTexto);
    if (booNegrita) {
        QFont f = celda->font();
        f.setBold(true);
        celda->setFont(f);
        celda->setForeground(COLOR_NEGRITA);
    }
    return celda;
}

// A heading that was never aligned has no value and counts as left. The vertical part is ignored,
// so code 1 stored as right and centred vertically comes back as 1.
int32_t lngAlineacionDe(const QVariant& v) {
    const Qt::Alignment a = v.isValid() ? Qt::Alignment(v.toInt()) : Qt::Alignment(Qt::AlignLeft);
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

// A number as the fixed Spanish rule writes it: a sign, digits with "." between thousands,
// "," before the decimals. False for anything else; the sign and the digits otherwise.
bool booNumeroEspañol(const QString& strValor, bool& booNegativo, QString& strEnteros,
                      QString& strDecimales) {
    // "-1.234,5" gives negative, "1234" and "5". The outputs are changed even when the result is
    // false, so they mean nothing then.
    const QString s = T::Trim(strValor);
    int i = 0;
    booNegativo = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) booNegativo = s[i++] == u'-';
    strEnteros.clear();
    strDecimales.clear();
    bool booComa = false;
    // Dots before the comma are dropped without counting the digits between them. After the comma
    // only digits may follow: a dot or a second comma there makes the text no number.
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9')
            (booComa ? strDecimales : strEnteros) += c;
        else if (c == u'.' && !booComa)
            continue;
        else if (c == u',' && !booComa)
            booComa = true;
        else
            return false;
    }
    // One digit on either side is enough: ",5" passes, while "-" or "," alone does not.
    return !strEnteros.isEmpty() || !strDecimales.isEmpty();
}

} // namespace

clsListView::clsListView() = default;
clsListView::~clsListView() = default;

// strFormateado is written only on success, so the caller can go on showing the original text
// after a false.
bool clsListView::booFormatoNumerico(const QString& strValor, QString& strFormateado) {
    bool booNegativo = false;
    QString strEnteros;
    QString strDecimales;
    if (!booNumeroEspañol(strValor, booNegativo, strEnteros, strDecimales)) return false;
    // A value that T::Val reads as zero is turned down as well, and its cell keeps the text it
    // came with.
    if (std::abs(T::Val(strValor)) <= 0) return false;
    Plataforma::Moneda cur;
    if (!Plataforma::Moneda::booDesdePartes(booNegativo, strEnteros, strDecimales, cur,
                                            Plataforma::Redondeo::MitadLejosDeCero))
        return false;
    strFormateado = FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, 2, true);
    return true;
}

// The title doubles as a switch: with one, the missing control is reported under it; with an empty
// one the answer is just false, for calls where having no list is no error.
bool clsListView::booConectado(const QString& strTitulo) {
    if (m_control && m_modelo) return true;
    if (!strTitulo.isEmpty())
        Informar(ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO),
                 strTitulo);
    return false;
}

// Put before the section names of the configuration, so that several lists can share one file:
// with strNombre "Lista" the first column goes under "Lista - Columna1".
QString clsListView::strPrefijo() const {
    return strNombre.isEmpty() ? QString() : strNombre + QStringLiteral(" - ");
}

// Switching it on sorts at once by the column and direction remembered so far, which
// OrdenarPorColumna records even while sorting is off. The marks on the headings are not touched
// here.
void clsListView::booPermitirOrdenar(bool p_booValor) {
    m_booOrdenPropio = p_booValor;
    if (m_booOrdenPropio) AplicarOrden();
}

void clsListView::Conectar(QWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    m_control = qobject_cast<QTreeView*>(p_Control);
    // Dropped before the control is checked, so that after a failed connection booConectado
    // answers false instead of going on with the previous model.
    m_modelo = nullptr;
    if (!m_control) {
        Informar(QStringLiteral("El control no es una lista."), QStringLiteral("Conectar"));
        return;
    }
    // A model is kept only if it is a QStandardItemModel owned by this very view, as one made here
    // is; connecting again then finds its columns and rows in place. Any other model is replaced,
    // not altered, and the new one is deleted together with the view.
    m_modelo = qobject_cast<QStandardItemModel*>(m_control->model());
    if (!m_modelo || m_modelo->parent() != m_control) {
        m_modelo = new QStandardItemModel(m_control);
        m_control->setModel(m_modelo);
    }
    // Without initialisation the view's settings and m_booOrdenPropio stay as they were, and
    // p_booPermitirOrdenar has no effect.
    if (p_booInicializar) {
        m_control->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_control->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_control->setAllColumnsShowFocus(true);
        m_control->setRootIsDecorated(false);
        m_control->setItemsExpandable(false);
        m_control->setUniformRowHeights(true);
        // The view's own sorting stays off (it would make the headings unclickable when turned
        // off afterwards); OrdenarPorColumna sorts the model when the list sorts itself.
        m_control->setSortingEnabled(false);
        // Every column keeps its own width and place (the last one does not fill the rest); a
        // click on a heading reaches the window.
        m_control->header()->setStretchLastSection(false);
        m_control->header()->setSectionsMovable(false);
        m_control->header()->setSectionsClickable(true);
        // The grid between the cells.
        m_control->setStyleSheet(QStringLiteral(
            "QTreeView::item { border-right: 1px solid #d4d4d4; border-bottom: 1px solid #d4d4d4; }"));
        m_booOrdenPropio = p_booPermitirOrdenar;
        m_control->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // A width the user drags is kept in twips; one set here stays exact.
    QStandardItemModel* modelo = m_modelo;
    // The model is the context of the connection and the only thing captured, so the handler ends
    // with the model and does not depend on this object being alive. A new width is converted to
    // twips only when the stored twips do not already give that number of pixels, which keeps a
    // width set by AnchoColumna free of rounding.
    QObject::connect(m_control->header(), &QHeaderView::sectionResized, modelo,
                     [modelo](int lngSeccion, int, int lngNuevo) {
                         QStandardItem* h = modelo->horizontalHeaderItem(lngSeccion);
                         if (!h) return;
                         const QVariant twips = h->data(ROL_TWIPS);
                         if (!twips.isValid() || ctrlGridFlex::lngPixeles(twips.toInt()) != lngNuevo)
                             h->setData(ctrlGridFlex::lngTwips(lngNuevo), ROL_TWIPS);
                     });
    if (strFicheroConfiguracion.isEmpty())
        strFicheroConfiguracion =
            Plataforma::strCarpetaPrograma() + u'/' + m_control->objectName() + QStringLiteral(".INI");
}

// Counts the headings in the model, so hidden columns are not included.
int32_t clsListView::lngCabeceras() const {
    return m_modelo ? m_modelo->columnCount() : 0;
}

// The heading as shown: after a sort it includes the " +" or " -" mark. The plain title is in the
// column's record under "TITULO". A number out of range gives an empty text.
QString clsListView::strCabecera(int32_t lngCabecera) const {
    const QStandardItem* h = m_modelo ? m_modelo->horizontalHeaderItem(lngCabecera - 1) : nullptr;
    return h ? h->text() : QString();
}

// This key leads from a heading to its record in m_colColumnas. The position cannot serve for
// that, because hidden columns shift it.
QString clsListView::strClaveCabecera(int32_t lngCabecera) const {
    const QStandardItem* h = m_modelo ? m_modelo->horizontalHeaderItem(lngCabecera - 1) : nullptr;
    return h ? h->data(ROL_CLAVE).toString() : QString();
}

// The range is checked here because the heading is used below without a test for null. The stored
// twips are preferred; the size in pixels is converted only for a column whose width was neither
// set nor dragged.
int32_t clsListView::lngAnchoColumna(int32_t lngCabecera) const {
    if (!m_modelo || !m_control || lngCabecera < 1 || lngCabecera > lngCabeceras()) return 0;
    const QVariant twips = m_modelo->horizontalHeaderItem(lngCabecera - 1)->data(ROL_TWIPS);
    return twips.isValid() ? twips.toInt()
                           : ctrlGridFlex::lngTwips(m_control->header()->sectionSize(lngCabecera - 1));
}

int32_t clsListView::lngAlineacionColumna(int32_t lngCabecera) const {
    const QStandardItem* h = m_modelo ? m_modelo->horizontalHeaderItem(lngCabecera - 1) : nullptr;
    return h ? lngAlineacionDe(h->data(Qt::TextAlignmentRole)) : 0;
}

// A value that came empty is stored by booAgregarFila as one blank and is returned as such; cells
// added only to complete a row, and positions out of range, give an empty text.
QString clsListView::strCelda(int32_t lngFila, int32_t lngCelda) const {
    const QStandardItem* i = m_modelo ? m_modelo->item(lngFila - 1, lngCelda - 1) : nullptr;
    return i ? i->text() : QString();
}

// What belongs to the whole row (tag, key, icon) is kept in its first cell.
QString clsListView::strTagFila(int32_t lngFila) const {
    const QStandardItem* i = m_modelo ? m_modelo->item(lngFila - 1, 0) : nullptr;
    return i ? i->data(ROL_TAG).toString() : QString();
}

// Looking at the first cell is enough, since booAgregarFila gives all cells of a row the same
// weight.
bool clsListView::booFilaNegrita(int32_t lngFila) const {
    const QStandardItem* i = m_modelo ? m_modelo->item(lngFila - 1, 0) : nullptr;
    return i && i->font().bold();
}

// Every column gets a record, visible or not, and only a visible one gets a heading. With A
// visible, B hidden and C visible, the records are 1, 2 and 3 but the headings are A = 1 and C =
// 2; a row must still bring three values.
bool clsListView::booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                                    bool p_booVisible, int32_t p_lngIcono) {
    const QString strTitulo = QStringLiteral("Agregar Columna");
    // The counter advances on every call, so a key is not used twice even if two columns have the
    // same title.
    const QString strClave = QStringLiteral("K_") + QString::number(m_lngContador++);
    bool booCorrecto = true;
    if (p_booVisible) {
        if (!booConectado(strTitulo)) {
            booCorrecto = false;
        } else {
            auto* h = new QStandardItem(p_strTitulo);
            h->setData(strClave, ROL_CLAVE);
            const int lngColumna = m_modelo->columnCount();
            // The heading goes into the model before its alignment and width are set, as both
            // methods find it there by its number. For these two, -1 means leaving the default.
            m_modelo->setHorizontalHeaderItem(lngColumna, h);
            if (p_lngAlineacion != -1)
                // The first column keeps its text on the left.
                AlineacionColumna(lngColumna + 1, lngColumna == 0 ? 0 : p_lngAlineacion);
            if (p_lngAncho != -1) AnchoColumna(lngColumna + 1, p_lngAncho);
            if (p_lngIcono != 0) h->setData(p_lngIcono, ROL_ICONO);
        }
    }
    // This record is what booAgregarFila matches values against by position, and where
    // OrdenarPorColumna finds the title without its mark.
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(p_strTitulo), QStringLiteral("TITULO"));
    registro->booAgregar(Variante(p_booVisible), QStringLiteral("VISIBLE"));
    registro->booAgregar(Variante(strClave), QStringLiteral("KEY"));
    if (!m_colColumnas.booAgregar(Variante(registro), strClave)) {
        Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
        booCorrecto = false;
    }
    return booCorrecto;
}

// The number counts headings, from one. The alignment stays on the heading, so that rows added
// later take it from there, and the rows already in the list are changed here.
void clsListView::AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion) {
    if (!booConectado(QStringLiteral("Alineacion Columna"))) return;
    QStandardItem* h = m_modelo->horizontalHeaderItem(p_lngColumna - 1);
    if (!h) {
        Informar(strSubindice(), QStringLiteral("Alineacion Columna"));
        return;
    }
    const Qt::Alignment a = AlineacionQt(p_lngAlineacion);
    h->setData(static_cast<int>(a), Qt::TextAlignmentRole);
    // The cells follow their heading.
    for (int f = 0; f < m_modelo->rowCount(); ++f)
        if (QStandardItem* i = m_modelo->item(f, p_lngColumna - 1)) i->setTextAlignment(a);
}

void clsListView::AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho) {
    const QString strTitulo = QStringLiteral("Ancho de Columna");
    if (!booConectado(strTitulo)) return;
    QStandardItem* h = m_modelo->horizontalHeaderItem(p_lngColumna - 1);
    if (!h || p_lngAncho < 0) {
        Informar(strSubindice(), strTitulo);
        return;
    }
    // Stored before resizing, so that the handler set up in Conectar finds twips that already
    // match the new pixels and leaves them exact.
    h->setData(p_lngAncho, ROL_TWIPS);
    m_control->header()->resizeSection(p_lngColumna - 1, ctrlGridFlex::lngPixeles(p_lngAncho));
}

// Takes the values in the order in which the columns were added, hidden ones included. The return
// value tells whether every value found its place: a row with too many values is reported and
// gives false, yet it is added with the cells built until then.
bool clsListView::booAgregarFila(const Coleccion& p_colFila, const QString& p_strKey, int32_t p_lngIcono,
                                 bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico) {
    const QString strTitulo = QStringLiteral("Agregar Fila");
    if (!booConectado(strTitulo)) return false;
    // Refused before anything is built, so a repeated key leaves the list as it was. Rows with an
    // empty key are not recorded, and there can be any number of them.
    if (!p_strKey.isEmpty() && m_colClavesFilas.booExiste(p_strKey)) {
        Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
        return false;
    }
    QList<QStandardItem*> celdas;
    bool booCorrecto = true;
    // Counts the values, including those of hidden columns, while the size of celdas counts
    // visible cells only; the first finds the column's record, the second its heading.
    int32_t n = 0;
    for (const Variante& v : p_colFila) {
        ++n;
        const Variante* registro = m_colColumnas.pItem(n);
        const std::shared_ptr<Coleccion> col = registro ? registro->colValor() : nullptr;
        if (!col) {
            // A value beyond the last column has no cell.
            Informar(strSubindice(), strTitulo);
            booCorrecto = false;
            continue;
        }
        // After a failure no more cells are built, but the loop goes on, so each further value
        // beyond the last column is reported too.
        if (!booCorrecto) continue;
        if (!col->Item(QStringLiteral("VISIBLE")).booValor()) continue;
        QString strValor;
        if (!v.booCStr(strValor)) strValor.clear();
        // An empty or unconvertible value is shown as one blank.
        if (strValor.isEmpty()) strValor = QStringLiteral(" ");
        QString strFormateado;
        if (p_booDetectarFtoNumerico && booFormatoNumerico(strValor, strFormateado)) strValor = strFormateado;
        const int lngCelda = static_cast<int>(celdas.size());
        // The records can hold more visible columns than the model has headings, for instance one
        // added while no control was connected; a cell there would have nothing above it.
        if (lngCelda >= m_modelo->columnCount()) {
            Informar(strSubindice(), strTitulo);
            booCorrecto = false;
            continue;
        }
        QStandardItem* celda = NuevaCelda(strValor, p_booBold);
        if (const QStandardItem* h = m_modelo->horizontalHeaderItem(lngCelda)) {
            const QVariant a = h->data(Qt::TextAlignmentRole);
            if (a.isValid()) celda->setData(a, Qt::TextAlignmentRole);
        }
        celdas << celda;
    }
    // With no visible value there is no row, and the key is not recorded either.
    if (celdas.isEmpty()) return booCorrecto;
    QStandardItem* primera = celdas.front();
    primera->setData(p_strTag, ROL_TAG);
    primera->setData(p_strKey, ROL_CLAVE);
    // A negative icon means none, whereas 0 is stored like any other number; in booAgregarColumna
    // it is 0 that means none.
    if (p_lngIcono >= 0) primera->setData(p_lngIcono, ROL_ICONO);
    // The cells the row does not fill are there, empty, as every row has one per heading.
    while (celdas.size() < m_modelo->columnCount())
        celdas << NuevaCelda(QString(), p_booBold);
    // The model takes ownership of the cells here. The row goes to the end even in a sorted list
    // and stays there until the next sort.
    m_modelo->appendRow(celdas);
    // Recorded only once the row is in the list; the value itself is not used, just the presence
    // of the key.
    if (!p_strKey.isEmpty()) m_colClavesFilas.booAgregar(Variante(true), p_strKey);
    if (QItemSelectionModel* sel = m_control->selectionModel())
        sel->select(m_modelo->index(m_modelo->rowCount() - 1, 0),
                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return booCorrecto;
}

// A click on the heading that is already sorted turns the order round; another heading takes over
// with the direction in force.
void clsListView::ColumnClick(int32_t p_lngCabecera) {
    OrdenarPorColumna(p_lngCabecera, true);
}

// The current column without p_booInvertirOrden does nothing at all, not even sort again. Changing
// column keeps m_booDescendente: after a descending sort by column 1, the first sort by column 2
// is descending too.
void clsListView::OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden) {
    if (p_lngColumna == m_lngColumnaOrden + 1) {
        if (!p_booInvertirOrden) return;
        m_booDescendente = !m_booDescendente;
    } else {
        m_lngColumnaOrden = p_lngColumna - 1;
    }
    // Column and direction are already recorded at this point, so a list that may not sort itself
    // yet will use them when booPermitirOrdenar allows it.
    if (!m_booOrdenPropio || !booConectado(QString())) return;
    AplicarOrden();
    // The headings show which column is sorted and how.
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        QStandardItem* h = m_modelo->horizontalHeaderItem(c);
        if (!h) continue;
        // Looked up by key, not by position, because of the hidden columns. Starting from the
        // recorded title keeps the marks from piling up: "Nombre +" becomes "Nombre -" and not
        // "Nombre + -", and the other headings lose theirs.
        const Variante* registro = m_colColumnas.pItem(h->data(ROL_CLAVE).toString());
        const std::shared_ptr<Coleccion> col = registro ? registro->colValor() : nullptr;
        QString strTexto = col ? col->Item(QStringLiteral("TITULO")).strValor() : h->text();
        if (c + 1 == p_lngColumna) strTexto += m_booDescendente ? QStringLiteral(" -") : QStringLiteral(" +");
        h->setText(strTexto);
    }
}

// Does nothing while no column has been chosen or when the chosen one is not in the model, so it
// can be called at any time.
void clsListView::AplicarOrden() {
    if (!booConectado(QString()) || m_lngColumnaOrden < 0 || m_lngColumnaOrden >= m_modelo->columnCount())
        return;
    // The model compares by its sort role, by default the text shown, so in ascending order "10"
    // goes before "9".
    m_modelo->sort(m_lngColumnaOrden, m_booDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Adds the row numbers, from one, to whatever the collection already holds. Having nothing
// selected is no failure: the result is true and nothing is added.
bool clsListView::booElementosSeleccionados(Coleccion& p_colElementos) {
    if (!booConectado(QStringLiteral("Elementos seleccionados"))) return false;
    const QItemSelectionModel* sel = m_control->selectionModel();
    if (!sel) return true;
    // The set puts the rows in ascending order, whatever the order in which the user selected
    // them.
    std::set<int32_t> filas;
    for (const QModelIndex& i : sel->selectedRows())
        filas.insert(static_cast<int32_t>(i.row()) + 1);
    for (int32_t f : filas)
        p_colElementos.booAgregar(Variante(f));
    return true;
}

void clsListView::SeleccionarTodos() {
    if (!booConectado(QStringLiteral("Seleccionar Todos")) || m_modelo->rowCount() == 0) return;
    m_control->selectAll();
}

// Adds the row to the selection without clearing what was selected, and scrolls to it. A number
// out of range is ignored without a message.
void clsListView::SeleccionarFila(int32_t p_lngFila) {
    if (!booConectado(QString()) || p_lngFila < 1 || p_lngFila > m_modelo->rowCount()) return;
    const QModelIndex i = m_modelo->index(p_lngFila - 1, 0);
    if (QItemSelectionModel* sel = m_control->selectionModel())
        sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_control->scrollTo(i);
}

// With several rows selected the answer is the topmost one, not the last one clicked; 0 means
// none.
int32_t clsListView::lngElementoSeleccionado() {
    if (!booConectado(QString())) return 0;
    const QItemSelectionModel* sel = m_control->selectionModel();
    if (!sel) return 0;
    int32_t lngPrimera = 0;
    for (const QModelIndex& i : sel->selectedRows()) {
        const int32_t f = static_cast<int32_t>(i.row()) + 1;
        if (lngPrimera == 0 || f < lngPrimera) lngPrimera = f;
    }
    return lngPrimera;
}

int32_t clsListView::lngElementos() {
    return booConectado(QString()) ? m_modelo->rowCount() : 0;
}

// Removes the rows and leaves columns, widths and sort state in place. The keys are emptied
// together with the rows, or adding the same rows again would be refused as repeated.
void clsListView::Clear() {
    m_colClavesFilas.Vaciar();
    if (booConectado(QString()) && m_modelo->rowCount() > 0) m_modelo->removeRows(0, m_modelo->rowCount());
}

// An empty p_strFichero is filled with the default file and so tells the caller which one was
// used, even when no control is connected. The first write that fails ends the saving, so the file
// may then hold only some of the widths.
void clsListView::GuardarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
    if (!booConectado(QString())) return;
    const QString strP = strPrefijo();
    const int32_t lngN = lngCabeceras();
    if (!BFG_FINI::EscribirFicheroINI(p_strFichero, strP + QStringLiteral("Configuracion"),
                                      QStringLiteral("Columnas"), QString::number(lngN)))
        return;
    for (int32_t c = 1; c <= lngN; ++c)
        if (!BFG_FINI::EscribirFicheroINI(p_strFichero, strP + QStringLiteral("Columna") + QString::number(c),
                                          QStringLiteral("Ancho"), QString::number(lngAnchoColumna(c))))
            return;
}

// A missing or empty file is the normal case of a list never saved: it returns without a message
// and the widths stay as they are. The number of columns comes from the current headings, not from
// the saved "Columnas".
void clsListView::CargarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
    const QFileInfo fi(Plataforma::strResolverMayusculas(p_strFichero));
    if (!fi.isFile() || fi.size() == 0 || !booConectado(QString())) return;
    const QString strP = strPrefijo();
    for (int32_t c = 1; c <= lngCabeceras(); ++c) {
        // A column with no saved width reads as "0" and falls below the lower limit, so it keeps
        // its present one. The upper limit keeps the conversion to int32_t in range; decimals are
        // cut off, 1500.7 giving 1500.
        const double dblAncho = T::Val(
            BFG_FINI::strLeerFicheroINI(p_strFichero, strP + QStringLiteral("Columna") + QString::number(c),
                                        QStringLiteral("Ancho"), QStringLiteral("0")));
        // Whole twips; a width that does not fit is no width.
        if (dblAncho >= 1 && dblAncho <= 1e9) AnchoColumna(c, static_cast<int32_t>(dblAncho));
    }
}

// p_colAnchuras gives the width of each visible column in characters, in the order of the
// headings. A width of 0 or less leaves the column out of both the heading line and the rows.
void clsListView::Imprimir(const QString& p_strTitulo, const Coleccion& p_colAnchuras,
                           int32_t p_lngOrientacion, const QString& p_strFont, int32_t p_lngTama) {
    (void)p_strFont; // the listing printer has its one fixed-pitch font
    const QString strTitulo = QStringLiteral("Imprimir");
    if (!booConectado(strTitulo)) return;
    const int32_t lngN = lngCabeceras();
    // Starts at zero, so a column with no width in the collection is reported once and then left
    // out like any other of width 0.
    std::vector<int32_t> anchos(static_cast<size_t>(lngN), 0);
    for (int32_t c = 1; c <= lngN; ++c) {
        const Variante* v = p_colAnchuras.pItem(c);
        if (!v) {
            Informar(strSubindice(), strTitulo);
            continue;
        }
        anchos[static_cast<size_t>(c - 1)] = v->lngCLng(0);
    }
    const auto Ajustar = [](const QString& s, int16_t intAlineacion, int32_t lngAncho) {
        return BFG_STR::strJustificar(s, BFG_STR::intJUSTIFICAR_TEXTO, intAlineacion, lngAncho);
    };

    // The margins of five blanks are part of this line, and it is printed after five more. That is
    // why the rows begin with ten blanks: the columns then fall under their headings.
    QString strLineaCabecera = T::Space(5);
    for (int32_t c = 1; c <= lngN; ++c)
        if (anchos[static_cast<size_t>(c - 1)] > 0)
            strLineaCabecera +=
                Ajustar(strCabecera(c), BFG_STR::intALINEAR_IZQUIERDA, anchos[static_cast<size_t>(c - 1)]) +
                u' ';
    strLineaCabecera += T::Space(5);
    // As many dashes as the heading line is long, margins included. With widths 10 and 20 that is
    // 5 + 11 + 21 + 5 = 42, so the rule stands out five characters on each side of the columns.
    const QString strRegla = T::Space(5) + T::String(T::Len(strLineaCabecera), u'-');

    ZJ05_GESPAN::BFG_IMP::clsImpresora impresora;
    QString strError;
    if (!impresora.booComenzar(p_strTitulo, p_lngOrientacion == 2,
                               Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF"), strError)) {
        Informar(QStringLiteral("No se ha podido imprimir el listado. ") + strError, strTitulo);
        return;
    }
    int32_t lngPerdidas = 0;
    // A line that fails does not stop the listing; it is counted and all the losses are told in
    // one message at the end.
    const auto Linea = [&](bool booNegrita, const QString& s) {
        if (!impresora.booImprimirLinea(booNegrita, s, p_lngTama)) ++lngPerdidas;
    };
    const QDateTime ahora = QDateTime::currentDateTime();
    Linea(false, strRegla);
    Linea(false, QString());
    Linea(true, T::Space(5) + QStringLiteral("     Listado: ") + p_strTitulo);
    Linea(true,
          T::Space(5) + QStringLiteral("     Fecha  : ") + T::FormatoFecha(ahora.date(), u"dd/mm/yyyy"));
    Linea(true, T::Space(5) + QStringLiteral("     Hora   : ") + T::FormatoHora(ahora.time(), u"hh:nn:ss"));
    Linea(false, QString());
    Linea(false, strRegla);
    Linea(false, T::Space(5) + strLineaCabecera);
    Linea(false, strRegla);
    Linea(false, QString());
    for (int32_t f = 1; f <= lngElementos(); ++f) {
        QString s = T::Space(10);
        for (int32_t c = 1; c <= lngN; ++c) {
            const int32_t w = anchos[static_cast<size_t>(c - 1)];
            if (w <= 0) continue;
            // The values follow the alignment of their column, while the headings above were all
            // fitted to the left.
            const int32_t a = lngAlineacionColumna(c);
            const int16_t intAlineacion = a == 1   ? BFG_STR::intALINEAR_DERECHA
                                          : a == 2 ? BFG_STR::intALINEAR_CENTRO
                                                   : BFG_STR::intALINEAR_IZQUIERDA;
            s += Ajustar(strCelda(f, c), intAlineacion, w) + u' ';
        }
        Linea(false, s);
    }
    Linea(false, QString());
    Linea(false, strRegla);
    // If the listing cannot be finished this is the only message, as the count of lost lines says
    // nothing about a listing that does not exist.
    if (!impresora.booTerminar(strError)) {
        Informar(QStringLiteral("No se ha podido imprimir el listado. ") + strError, strTitulo);
        return;
    }
    if (lngPerdidas > 0)
        Informar(QString::fromUtf8("No se han podido imprimir %1 líneas del listado.").arg(lngPerdidas),
                 strTitulo);
}

} // namespace ZJ05_GESCS
