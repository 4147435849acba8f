/*
 * Lets the user choose the fields a list is sorted by, their priority and the direction of each.
 * Form_Load fills the available list from CamposOrdenables and the order list from a saved Orden,
 * so both pointers and booOrdenEstablecido must be set before the first show. Buttons, drops and
 * menus then move items between the lists by their text, and the direction travels as a mark on
 * the item. Only accepting writes the order list back into Orden, from top to bottom.
 */
#include "F_ORDENAR_CONSULTA.h"

#include "ApoyoConsultas.h"
#include "ApoyoVentanas.h"
#include "B_Ventanas.h"
#include "ErroresBD.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "frmListaOrdenar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::RcPx;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strCAMPO = ApoyoConsultas::strCAMPO;
const QString strTIPO_ORDEN = ApoyoConsultas::strTIPO_ORDEN;
const QString strDESCRIPCION = ApoyoConsultas::strDESCRIPCION;
const QString strCAMPO_BD = QStringLiteral("CAMPO_BD");
// Item data role of the direction mark: 1 ascending, 2 descending, 0 no direction.
constexpr int intROL_MARCA = Qt::UserRole;

} // namespace

// A list of the dialog: gives the dragged item's text, takes drops of text, opens the order
// list's context menu; what each does is the dialog's.
class ListaOrdenacion : public QTreeWidget {
public:
    ListaOrdenacion(F_ORDENAR_CONSULTA& dialogo, QWidget* padre) : QTreeWidget(padre), m_dialogo(dialogo) {
        setDragEnabled(true);
        setAcceptDrops(true);
        // Drops land on the viewport, which must take them itself.
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        // No insertion line is drawn, because Soltar goes by the item under the pointer and not by
        // a gap between two items.
        setDropIndicatorShown(false);
    }

protected:
    // Items travel as plain text, so a drop carries a field's description and Soltar has to find
    // the item again by it.
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        // The item the drag started on, else the first one dragged.
        QTreeWidgetItem* item = currentItem() && currentItem()->isSelected() ? currentItem()
                                : items.isEmpty()                            ? nullptr
                                                                             : items.front();
        // Without data Qt starts no drag. With several items selected, still only one text is
        // dragged.
        if (!item) return nullptr;
        auto* datos = new QMimeData;
        datos->setText(item->text(0));
        return datos;
    }
    // Text from elsewhere is accepted too, but Soltar changes nothing when neither list holds an
    // item with that text.
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasText())
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasText())
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasText()) {
            e->ignore();
            return;
        }
        // The dialog moves the items itself: the view must not remove the dragged one too.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // itemAt gives null over the empty part of the list, which Soltar takes as no target
        // position.
        m_dialogo.Soltar(*this, e->mimeData()->text(), itemAt(e->position().toPoint()));
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (this != m_dialogo.m_lvOrden) return;
        // The menu key has no useful pointer position, so the menu then opens under the current
        // item.
        const QPoint pos = e->reason() == QContextMenuEvent::Keyboard && currentItem()
                               ? viewport()->mapToGlobal(visualItemRect(currentItem()).bottomLeft())
                               : e->globalPos();
        m_dialogo.MenuContextual(pos);
    }

private:
    F_ORDENAR_CONSULTA& m_dialogo;
};

F_ORDENAR_CONSULTA::F_ORDENAR_CONSULTA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    // Both pointers start on the dialog's own collections, so loading and accepting can
    // dereference them even when nobody has assigned others.
    Orden = &m_colOrdenPropia;
    CamposOrdenables = &m_colCamposPropios;
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Ordenar por ..._"));
    setModal(true);
    setFont(ZJ05_GESPRE::B_Ventanas::FuenteProporcional(8));
    CrearControles();
    setFixedSize(ApoyoVentanas::Px(7635), ApoyoVentanas::Px(3735));
}

F_ORDENAR_CONSULTA::~F_ORDENAR_CONSULTA() = default;

QTreeWidget& F_ORDENAR_CONSULTA::lvCampos() const {
    return *m_lvCampos;
}

QTreeWidget& F_ORDENAR_CONSULTA::lvOrden() const {
    return *m_lvOrden;
}

QIcon F_ORDENAR_CONSULTA::ImgLst(int intImagen) {
    // Images 1 and 2 mark an item ascending or descending; 4 and 3 show the same two directions in
    // the heading of the available list. Other numbers give an empty icon.
    return intImagen >= 1 && intImagen <= 4 ? ImagenesOrden::Marca(intImagen) : QIcon();
}

int F_ORDENAR_CONSULTA::intMarca(const QTreeWidgetItem& p_Item) {
    // An item that was given no mark has an invalid value here, which converts to 0.
    return p_Item.data(0, intROL_MARCA).toInt();
}

void F_ORDENAR_CONSULTA::CrearControles() {
    fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));
    fra->setProperty("Index", 0);
    fra->setGeometry(RcPx(45, -15, 6240, 3630));

    const char* textos[2] = {"Campos disponibles_", "Campos por los que se ordenará la lista_"};
    const QRect lugares[2] = {RcPx(105, 225, 2550, 375), RcPx(3390, 225, 2730, 375)};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(textos[i]), fra);
        l->setObjectName(QStringLiteral("lbl"));
        l->setProperty("Index", i);
        l->setGeometry(lugares[i]);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
        pal.setColor(QPalette::WindowText, QColor(0x80, 0xFF, 0xFF));
        l->setPalette(pal);
        lbl[static_cast<size_t>(i)] = l;
    }

    auto Lista = [this](const QString& strNombreLista, const QRect& rc) {
        auto* lv = new ListaOrdenacion(*this, fra);
        lv->setObjectName(strNombreLista);
        lv->setProperty("Index", 0);
        lv->setGeometry(rc);
        lv->setColumnCount(1);
        lv->setRootIsDecorated(false);
        // Several fields can be selected and moved, or have their direction changed, in one go.
        lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lv->setFrameShape(QFrame::Box);
        lv->setIconSize(QSize(16, 16));
        lv->header()->setStretchLastSection(false);
        lv->header()->setSectionsMovable(false);
        return lv;
    };
    m_lvCampos = Lista(QStringLiteral("lvCampos"), RcPx(105, 615, 2550, 2880));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(fra);
        b->setObjectName(QStringLiteral("cmdOrden"));
        b->setProperty("Index", i);
        b->setGeometry(RcPx(2820, 1245 + 405 * i, 405, 330));
        b->setIcon(ImagenesOrden::Flecha(i));
        // In a dialog a focused auto-default button takes the Enter key; without this the arrows
        // would take it from the accept button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOrden_Click(i); });
        m_cmdOrden[static_cast<size_t>(i)] = b;
    }
    m_lvOrden = Lista(QStringLiteral("lvOrden"), RcPx(3390, 615, 2730, 2880));

    const char* botones[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
        b->setObjectName(QStringLiteral("cmd"));
        b->setProperty("Index", i);
        b->setGeometry(RcPx(6390, i == 0 ? 90 : 525, 1155, 375));
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        m_cmd[static_cast<size_t>(i)] = b;
    }
    m_cmd[0]->setDefault(true);

    m_mnuOrden = new QMenu(this);
    m_mnuOrden->setObjectName(QStringLiteral("mnuOrden"));
    const char* opciones[3] = {"Ascendente", "-", "Descendente"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = m_mnuOrden->addAction(QString::fromLatin1(opciones[i]));
        a->setObjectName(QStringLiteral("mnuAscDesc"));
        a->setProperty("Index", i);
        // The separator keeps its place in the array, so ascending is index 0 and descending index
        // 2.
        if (i == 1) a->setSeparator(true);
        mnuAscDesc[static_cast<size_t>(i)] = a;
    }
    // The choice is handed over through intTipoOrden: the signal arrives while the menu's exec is
    // still running, so the callers of MostrarMenu can read it right after.
    connect(mnuAscDesc[0], &QAction::triggered, this, [this] { intTipoOrden = 1; });
    connect(mnuAscDesc[2], &QAction::triggered, this, [this] { intTipoOrden = 2; });

    // A click on one list leaves no item of the other one selected.
    connect(m_lvCampos, &QTreeWidget::itemPressed, this, [this] {
        // clearSelection does not emit itemPressed, so the two handlers cannot call each other in
        // a loop.
        if (booHaySeleccion(*m_lvOrden)) EliminarSeleccion(*m_lvOrden);
    });
    connect(m_lvOrden, &QTreeWidget::itemPressed, this, [this] {
        if (booHaySeleccion(*m_lvCampos)) EliminarSeleccion(*m_lvCampos);
    });
    m_lvCampos->header()->setSectionsClickable(true);
    connect(m_lvCampos->header(), &QHeaderView::sectionClicked, this, [this] { lvCampos_ColumnClick(); });
    connect(m_lvOrden, &QTreeWidget::itemDoubleClicked, this, [this] { InvertirMarcas(); });

    setTabOrder(m_lvCampos, m_cmdOrden[0]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(m_cmdOrden[static_cast<size_t>(i - 1)], m_cmdOrden[static_cast<size_t>(i)]);
    setTabOrder(m_cmdOrden[3], m_lvOrden);
    setTabOrder(m_lvOrden, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
}

void F_ORDENAR_CONSULTA::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore after minimising. The flag
    // keeps a second show from loading again, which would add the fields to the lists twice.
    if (!evento->spontaneous() && !m_booCargado) {
        m_booCargado = true;
        Form_Load();
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, false);
        m_lvCampos->setFocus();
    }
}

// The steps depend on their order: step 4 builds colCamposDescripcion, which step 5 needs to turn
// the field names of a saved order into descriptions. An absent screen definition is reported but
// does not stop the load.
void F_ORDENAR_CONSULTA::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    // 1. The texts of the screen definition.
    const auto def = goGestorPantallas ? goGestorPantallas->Definicion(strNombre) : nullptr;
    if (def)
        def->booInicializarPantalla(*this, strIdioma, false);
    else
        Informar(QStringLiteral("No existe la definición de la pantalla '%1'.").arg(strNombre), strTitulo);

    // 2. The direction menu.
    if (strIdioma == u"C") {
        mnuAscDesc[0]->setText(QStringLiteral("Ascendente "));
        mnuAscDesc[2]->setText(QStringLiteral("Descendente"));
    } else if (strIdioma == u"E") {
        mnuAscDesc[0]->setText(QStringLiteral("Behetik gora"));
        mnuAscDesc[2]->setText(QStringLiteral("Goitik behera"));
    }

    // 3. One column each, its heading in the language; the available list sorted ascending.
    const QString strCabecera = strIdioma == u"C" ? QStringLiteral("Nombre") : QStringLiteral("Izena");
    for (QTreeWidget* lv : {static_cast<QTreeWidget*>(m_lvCampos), static_cast<QTreeWidget*>(m_lvOrden)}) {
        lv->setHeaderLabels({strCabecera});
        lv->setColumnWidth(0, ApoyoVentanas::Px(4080));
    }
    // The flag and the heading icon must agree, since AgregarDisponible sorts by the flag; 4 is
    // the ascending icon.
    m_booCamposDescendente = false;
    m_lvCampos->headerItem()->setIcon(0, ImgLst(4));

    // 4. The fields offered, and their descriptions.
    for (const Variante& v : *CamposOrdenables) {
        // Entries that hold no collection, or have an empty description, are not offered: the
        // description is the only thing that identifies an item in the lists.
        const auto campo = v.colValor();
        if (!campo) continue;
        const QString strDescripcion = campo->Item(strDESCRIPCION).strCStr();
        if (strDescripcion.isEmpty()) continue;
        // With a saved order this waits for step 5, because a field is available only if the order
        // list does not hold it.
        if (!booOrdenEstablecido) AgregarDisponible(strDescripcion);
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(Variante(strDescripcion), strDESCRIPCION);
        entrada->booAgregar(Variante(strObtenerCampo(strDescripcion)), strCAMPO_BD);
        // The description is also the key by which cmd_Click finds the field again, so a repeated
        // one cannot be added and is reported.
        if (!colCamposDescripcion.booAgregar(Variante(entrada), strDescripcion))
            Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
    }

    // 5. A saved order: its fields in the order list, the others available.
    if (booOrdenEstablecido) {
        // Orden is walked from its start, so the first sort field ends up at the top of the list.
        // An entry whose field matches no description gets no item.
        for (const Variante& e : *Orden) {
            const auto entrada = e.colValor();
            if (!entrada) continue;
            const QString strCampoOrden = entrada->Item(strCAMPO).strCStr();
            for (const Variante& d : colCamposDescripcion) {
                const auto desc = d.colValor();
                if (!desc || !T::booIgualesTextual(desc->Item(strCAMPO_BD).strCStr(), strCampoOrden))
                    continue;
                const QString strTipo = entrada->Item(strTIPO_ORDEN).strCStr();
                // ASC gives mark 1 and DESC mark 2. Any other text gives 0, an item without an
                // icon, which cmd_Click writes back as an empty direction.
                AgregarOrden(desc->Item(strDESCRIPCION).strCStr(), strTipo == u"ASC"    ? 1
                                                                   : strTipo == u"DESC" ? 2
                                                                                        : 0);
                // Stops at the first description of the field, so that one entry of the order does
                // not produce two items.
                break;
            }
        }
        EliminarSeleccion(*m_lvOrden);
        // Whatever the order list did not take goes to the available one, so a field stands in one
        // list or the other.
        for (const Variante& d : colCamposDescripcion) {
            const QString strDescripcion =
                d.colValor() ? d.colValor()->Item(strDESCRIPCION).strCStr() : QString();
            if (!strDescripcion.isEmpty() && !Buscar(*m_lvOrden, strDescripcion))
                AgregarDisponible(strDescripcion);
        }
        EliminarSeleccion(*m_lvCampos);
    }
}

// ---------------------------------------------------------------------------------------------
// The lists

QTreeWidgetItem* F_ORDENAR_CONSULTA::Buscar(const QTreeWidget& p_Lista, const QString& t) {
    // The comparison is exact, case included, and the first match wins. The result is null when no
    // item has the text.
    for (int i = 0; i < p_Lista.topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = p_Lista.topLevelItem(i); item->text(0) == t) return item;
    return nullptr;
}

void F_ORDENAR_CONSULTA::AgregarDisponible(const QString& t) {
    new QTreeWidgetItem(m_lvCampos, {t});
    // The new item is appended and the whole list sorted again in the direction of the heading, so
    // it lands in its place.
    m_lvCampos->sortItems(0, m_booCamposDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// New items go to the end, which is the lowest sort priority.
void F_ORDENAR_CONSULTA::AgregarOrden(const QString& t, int intMarca) {
    PonerMarca(*new QTreeWidgetItem(m_lvOrden, {t}), intMarca);
}

void F_ORDENAR_CONSULTA::PonerMarca(QTreeWidgetItem& p_Item, int intMarca) {
    p_Item.setData(0, intROL_MARCA, intMarca);
    // The data keeps the mark and the icon only shows it; both are set here so that they cannot
    // disagree.
    p_Item.setIcon(0, intMarca == 1 || intMarca == 2 ? ImgLst(intMarca) : QIcon());
}

bool F_ORDENAR_CONSULTA::booHaySeleccion(const QTreeWidget& p_Lista) const {
    return !p_Lista.selectedItems().isEmpty();
}

void F_ORDENAR_CONSULTA::EliminarSeleccion(QTreeWidget& p_Lista) {
    p_Lista.clearSelection();
}

// Positions count from 1, and the moved item ends exactly at intHasta in either direction. With A
// B C D, moving 1 to 3 gives B C A D and moving 4 to 2 gives A D B C. Positions out of range, or
// two equal ones, change nothing.
void F_ORDENAR_CONSULTA::ReordenarLista(int intDesde, int intHasta, QTreeWidget& p_Lista) {
    const int n = p_Lista.topLevelItemCount();
    if (intDesde < 1 || intDesde > n || intHasta < 1 || intHasta > n || intDesde == intHasta) return;
    std::vector<std::pair<QString, int>> items;
    items.reserve(static_cast<size_t>(n));
    // Text and mark are all an item carries, so copies of them are enough to build the list again.
    for (int i = 0; i < n; ++i)
        items.emplace_back(p_Lista.topLevelItem(i)->text(0), intMarca(*p_Lista.topLevelItem(i)));
    auto movido = items[static_cast<size_t>(intDesde - 1)];
    items.erase(items.begin() + (intDesde - 1));
    items.insert(items.begin() + (intHasta - 1), std::move(movido));
    // This deletes the items, so pointers to them held by a caller are no longer valid afterwards,
    // and the selection is lost.
    p_Lista.clear();
    for (const auto& [t, m] : items)
        PonerMarca(*new QTreeWidgetItem(&p_Lista, {t}), m);
}

QString F_ORDENAR_CONSULTA::strObtenerCampo(const QString& p_strDescripcion) const {
    // The first field with the description gives its name; an empty string means that none has it.
    for (const Variante& v : *CamposOrdenables)
        if (const auto campo = v.colValor();
            campo && campo->Item(strDESCRIPCION).strCStr() == p_strDescripcion)
            return campo->Item(strCAMPO).strCStr();
    return QString();
}

bool F_ORDENAR_CONSULTA::booEstablecerOrden(const QString& p_strCampo, Coleccion& p_colOrden,
                                            const QString& p_strTipoOrden) {
    auto entrada = Coleccion::Nueva();
    entrada->booAgregar(Variante(p_strCampo), strCAMPO);
    entrada->booAgregar(Variante(p_strTipoOrden), strTIPO_ORDEN);
    // Added without a key: the position in the collection is what expresses the sort priority.
    return p_colOrden.booAgregar(Variante(entrada));
}

// ---------------------------------------------------------------------------------------------
// User actions

void F_ORDENAR_CONSULTA::MostrarMenu(const QPoint& posGlobal) {
    // Blocks until the menu closes, so the callers go on with the user's choice already made.
    m_mnuOrden->exec(posGlobal);
}

// Buttons 0 and 1 move all or the selected fields into the order list and ask for a direction
// first; 2 and 3 send the selected or all of them back, where the direction is dropped. Button 0
// does nothing on an empty list, nor button 1 without a selection.
void F_ORDENAR_CONSULTA::cmdOrden_Click(int intIndice) {
    // The lower left corner of the button in screen coordinates, where its menu drops down.
    auto Bajo = [](const QWidget& w) { return w.mapToGlobal(QPoint(0, w.height())); };
    QPushButton& boton = *m_cmdOrden[static_cast<size_t>(intIndice)];
    // Collects the items from top to bottom, so they keep their relative order when moved.
    // Gathering them first also lets the loops delete items without upsetting the indexes.
    auto Seleccionados = [](QTreeWidget& lv) {
        std::vector<QTreeWidgetItem*> r;
        for (int i = 0; i < lv.topLevelItemCount(); ++i)
            if (lv.topLevelItem(i)->isSelected()) r.push_back(lv.topLevelItem(i));
        return r;
    };
    switch (intIndice) {
    case 0:
        if (m_lvCampos->topLevelItemCount() > 0) {
            MostrarMenu(Bajo(boton));
            if (intTipoOrden != 0) {
                // The items are added in the order shown, so the current sorting of the available
                // list decides their priority.
                for (int i = 0; i < m_lvCampos->topLevelItemCount(); ++i)
                    AgregarOrden(m_lvCampos->topLevelItem(i)->text(0), intTipoOrden);
                m_lvCampos->clear();
            }
        }
        break;
    case 1:
        if (booHaySeleccion(*m_lvCampos)) {
            MostrarMenu(Bajo(boton));
            if (intTipoOrden != 0)
                for (QTreeWidgetItem* item : Seleccionados(*m_lvCampos)) {
                    AgregarOrden(item->text(0), intTipoOrden);
                    // Deleting an item also takes it out of its tree. It must come after its text
                    // has been read.
                    delete item;
                }
        }
        break;
    case 2:
        for (QTreeWidgetItem* item : Seleccionados(*m_lvOrden)) {
            AgregarDisponible(item->text(0));
            delete item;
        }
        break;
    case 3:
        for (int i = 0; i < m_lvOrden->topLevelItemCount(); ++i)
            AgregarDisponible(m_lvOrden->topLevelItem(i)->text(0));
        m_lvOrden->clear();
        break;
    default:
        break;
    }
    // Runs after every button, so the next action starts with nothing selected in either list.
    EliminarSeleccion(*m_lvCampos);
    EliminarSeleccion(*m_lvOrden);
}

void F_ORDENAR_CONSULTA::lvCampos_ColumnClick() {
    // The flag is turned first because both the sort and the icon are taken from it, and later
    // additions follow it too.
    m_booCamposDescendente = !m_booCamposDescendente;
    m_lvCampos->sortItems(0, m_booCamposDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_lvCampos->headerItem()->setIcon(0, ImgLst(m_booCamposDescendente ? 3 : 4));
}

void F_ORDENAR_CONSULTA::MenuContextual(const QPoint& posGlobal) {
    // The direction applies to the selected items, so without any there is no menu to offer.
    if (!booHaySeleccion(*m_lvOrden)) return;
    MostrarMenu(posGlobal);
    if (intTipoOrden == 0) return;
    for (QTreeWidgetItem* item : m_lvOrden->selectedItems())
        PonerMarca(*item, intTipoOrden);
}

void F_ORDENAR_CONSULTA::InvertirMarcas() {
    for (QTreeWidgetItem* item : m_lvOrden->selectedItems()) {
        const int m = intMarca(*item);
        // Swaps 1 and 2; an item without a direction stays without one.
        if (m == 1 || m == 2) PonerMarca(*item, m == 1 ? 2 : 1);
    }
}

// Decides by where the text is now and where it was dropped. From the order list to the available
// one it goes back; from the available list to the order one it is added at the end, wherever it
// was dropped; within the order list it moves to the place of the item under the pointer. A drop
// from the available list onto itself changes nothing.
void F_ORDENAR_CONSULTA::Soltar(ListaOrdenacion& p_Lista, const QString& t, QTreeWidgetItem* p_Debajo) {
    QTreeWidgetItem* enOrden = Buscar(*m_lvOrden, t);
    if (&p_Lista == m_lvCampos) {
        if (enOrden) {
            delete enOrden;
            AgregarDisponible(t);
        }
    } else if (!enOrden) {
        if (QTreeWidgetItem* disponible = Buscar(*m_lvCampos, t)) {
            delete disponible;
            // A drop asks for no direction: the field enters as ascending, and a double click or
            // the context menu can change it.
            AgregarOrden(t, 1);
        }
    } else if (p_Debajo) {
        // Tree indexes count from 0 and ReordenarLista from 1, so dragging the first item onto the
        // third passes 1 and 3. Dropping an item on itself passes equal positions and is ignored
        // there.
        ReordenarLista(m_lvOrden->indexOfTopLevelItem(enOrden) + 1,
                       m_lvOrden->indexOfTopLevelItem(p_Debajo) + 1, *m_lvOrden);
    }
}

void F_ORDENAR_CONSULTA::cmd_Click(int intIndice) {
    QCoreApplication::processEvents();
    // Cleared first, so that it is true only after a complete acceptance. Cancelling leaves Orden
    // untouched.
    booAceptar = false;
    if (intIndice != 0) {
        reject();
        return;
    }
    // The accepted list replaces the saved order, so its old entries must go before the new ones
    // are added.
    if (booOrdenEstablecido) Orden->Vaciar();
    for (int i = 0; i < m_lvOrden->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *m_lvOrden->topLevelItem(i);
        const auto entrada = colCamposDescripcion.Item(item.text(0)).colValor();
        // An item whose description leads to no entry, or to one with a different text, is left
        // out of the order.
        if (!entrada || entrada->Item(strDESCRIPCION).strCStr() != item.text(0)) continue;
        const int m = intMarca(item);
        // The list gives the priority and the mark the direction: field A with mark 2 above field
        // B with mark 1 is stored as A DESC, then B ASC.
        booEstablecerOrden(entrada->Item(strCAMPO_BD).strCStr(), *Orden,
                           m == 1   ? QStringLiteral("ASC")
                           : m == 2 ? QStringLiteral("DESC")
                                    : QString());
    }
    // Set once Orden is complete and before accept() closes the dialog, so whoever reads it then
    // finds both up to date.
    booAceptar = true;
    accept();
}

} // namespace PAZ83
