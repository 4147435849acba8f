/*
 * Lets the user choose which fields sort the list, and in what order, by passing them between two
 * lists. On the first show, Cargar puts in the texts and fills both lists from objGesPresentacion,
 * so the owner has to be set before then. An arrow click gathers the 1-based positions stored in
 * the entries, changes colOrden through them and refills both lists; no entry is moved from one
 * list to the other. A change takes effect at once and closing the dialog does not undo it;
 * booDatosModificados tells the opener that its own list must be loaded again.
 */
#include "F_ORDEN.h"

#include "B_Ventanas.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <vector>

namespace ZJ05_GESPRE {

using B_Ventanas::Colocar;
using B_Ventanas::Px;

F_ORDEN::F_ORDEN(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_ORDEN"));
    setWindowTitle(QString::fromUtf8("Definición de la ordenación de la lista _"));
    setModal(true);
    resize(Px(5490), Px(4485));

    auto* fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("Fra"));
    Colocar(*fra, 30, 30, 5385, 3885);

    const QFont negrita = B_Ventanas::FuenteProporcional(8.25, true);
    const char* titulos[2] = {"Campos Diponibles _", "Campos por los que se ordenará la lista _"};
    const char* tags[2] = {"M_LISTA_DISP", "M_LISTA_ORDEN"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        m_lbl[k] = new QLabel(QString::fromUtf8(titulos[i]), fra);
        m_lbl[k]->setObjectName(QStringLiteral("lbl"));
        m_lbl[k]->setProperty("Index", i);
        m_lbl[k]->setProperty("Tag", QString::fromLatin1(tags[i]));
        m_lbl[k]->setAlignment(Qt::AlignCenter);
        m_lbl[k]->setWordWrap(true);
        m_lbl[k]->setFont(negrita);
        m_lbl[k]->setAutoFillBackground(true);
        QPalette pal = m_lbl[k]->palette();
        pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
        m_lbl[k]->setPalette(pal);
        Colocar(*m_lbl[k], i == 0 ? 150 : 3090, 210, 2145, 435);

        m_lst[k] = new QListWidget(fra);
        m_lst[k]->setObjectName(QStringLiteral("lst"));
        m_lst[k]->setProperty("Index", i);
        Colocar(*m_lst[k], i == 0 ? 180 : 3120, 720, 2085, 2985);
    }
    const char* flechas[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(flechas[i]), fra);
        b->setObjectName(QStringLiteral("cmd"));
        b->setProperty("Index", i);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a
        // list would then click one of them.
        b->setAutoDefault(false);
        Colocar(*b, 2490, 1200 + 450 * i, 435, 405);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        m_cmd[static_cast<size_t>(i)] = b;
    }
    m_cmdSalir = new QPushButton(QStringLiteral("&Salir _"), this);
    m_cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    m_cmdSalir->setProperty("Tag", QStringLiteral("M_SALIR"));
    m_cmdSalir->setAutoDefault(false);
    Colocar(*m_cmdSalir, 4170, 3990, 1245, 435);
    connect(m_cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    // Tab from left to right: the available fields, the arrows, the sort fields, the exit.
    QWidget::setTabOrder(m_lst[0], m_cmd[0]);
    for (size_t i = 1; i < m_cmd.size(); ++i)
        QWidget::setTabOrder(m_cmd[i - 1], m_cmd[i]);
    QWidget::setTabOrder(m_cmd.back(), m_lst[1]);
    QWidget::setTabOrder(m_lst[1], m_cmdSalir);
    B_Ventanas::IntroPulsaBotones(*this);
}

F_ORDEN::~F_ORDEN() = default;

void F_ORDEN::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Loading again on one of those would refill the lists and reset booDatosModificados.
    if (!e->spontaneous() && !m_booCargado) {
        m_booCargado = true;
        Cargar();
        B_Ventanas::Centrar(*this, false);
    }
}

void F_ORDEN::Cargar() {
    if (objGesPresentacion != nullptr)
        if (const clsGesMSG* msg = objGesPresentacion->objGestorMensajes())
            msg->CargarMensajes(*this, QStringLiteral("M_FORM_ORDEN"));
    CargarCamposDisponibles();
    CargarCamposOrden();
    booDatosModificados = false;
}

// Uses objGesPresentacion without testing it, so the caller must have ruled out null first, as
// CargarCamposDisponibles does.
bool F_ORDEN::booCampoEnOrden(const QString& strNombre) const {
    // Case counts, as the field names were stored.
    for (const auto& c : objGesPresentacion->colOrden())
        if (c->strNombre == strNombre) return true;
    return false;
}

void F_ORDEN::CargarCamposDisponibles() {
    m_lst[0]->clear();
    if (objGesPresentacion == nullptr) return;
    // Skipped fields are counted too, because cmd_Click passes the number to colCampos().Item.
    // With fields A, B and C, where B is not sortable, the two entries carry 1 and 3.
    int k = 0;
    for (const auto& c : objGesPresentacion->colCampos()) {
        ++k;
        if (!c->booOrdenable || booCampoEnOrden(c->strNombre)) continue;
        auto* item = new QListWidgetItem(c->strDescripcion, m_lst[0]);
        item->setData(intROL_DATO, k);
    }
}

void F_ORDEN::CargarCamposOrden() {
    m_lst[1]->clear();
    if (objGesPresentacion == nullptr) return;
    int k = 0;
    for (const auto& c : objGesPresentacion->colOrden()) {
        auto* item = new QListWidgetItem(c->strDescripcion, m_lst[1]);
        item->setData(intROL_DATO, ++k);
    }
}

void F_ORDEN::cmd_Click(int i) {
    if (objGesPresentacion == nullptr) return;
    const bool booAgregar = i == 0 || i == 1;
    QListWidget& origen = *m_lst[booAgregar ? 0 : 1];
    // Read before the refill, which empties the list and loses the current row. If row 2 of three
    // entries is moved, two remain and min(2, 1) selects row 1, the new last one.
    const int intFilaOrigen = origen.currentRow();
    std::vector<int> datos;
    if (i == 1 || i == 3) {
        for (int r = 0; r < origen.count(); ++r)
            datos.push_back(origen.item(r)->data(intROL_DATO).toInt());
    } else if (const QListWidgetItem* actual = origen.currentItem();
               actual != nullptr && actual->isSelected()) {
        // The single arrows need an entry that is both current and selected; otherwise datos stays
        // empty and the click changes nothing.
        datos.push_back(actual->data(intROL_DATO).toInt());
    }
    bool booCambio = false;
    ColeccionCampos& orden = objGesPresentacion->colOrden();
    if (booAgregar) {
        // The call stands before the || here and in booQuitar below, so that it runs for each
        // position even after an earlier one has reported a change. The other way round, a double
        // arrow would stop after its first success.
        for (int k : datos)
            if (const auto c = objGesPresentacion->colCampos().Item(k))
                booCambio = orden.booAgregar(c, c->strNombre) || booCambio;
    } else {
        // From the last to the first, so that the positions still to go do not move.
        for (auto it = datos.rbegin(); it != datos.rend(); ++it)
            booCambio = orden.booQuitar(*it) || booCambio;
    }
    // Without a change the lists keep their entries and current rows, and the opener is not made
    // to reload.
    if (!booCambio) return;
    booDatosModificados = true;
    CargarCamposDisponibles();
    CargarCamposOrden();
    // The entry that took the moved one's place is the next to move: ">" or "<" pressed again from
    // the keyboard goes on down the list.
    if (origen.count() > 0 && intFilaOrigen >= 0)
        origen.setCurrentRow(std::min(intFilaOrigen, origen.count() - 1));
}

} // namespace ZJ05_GESPRE
