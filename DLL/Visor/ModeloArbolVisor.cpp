/*
 * Holds a tree of records in flat vectors and serves it to Qt's views. A node's number is its
 * index in m_nodos and travels as the internal id of its QModelIndex, which is how the Qt methods
 * find the node again. lngAgregar appends without notifying the views, while rowCount, index and
 * data keep to numbers below m_lngPublicados; Publicar raises that limit inside a model reset.
 */
#include "ModeloArbolVisor.h"

#include <algorithm>

namespace ZJ05_VISOR {

ModeloArbolVisor::ModeloArbolVisor(QObject* parent) : QAbstractItemModel(parent) {}

// A parent must exist before its children, so its number is lower than theirs, and a published
// node's parent is published too.
int32_t ModeloArbolVisor::lngAgregar(int32_t lngPadre, qint64 lngPosicion, uint16_t intTipo,
                                     const QString& strValor) {
    if (lngPadre != lngRAIZ && (lngPadre < 0 || lngPadre >= lngNodos())) return -1;
    const auto lngNodo = static_cast<int32_t>(m_nodos.size());
    std::vector<int32_t>* hermanos = &m_raiz;
    if (lngPadre != lngRAIZ) {
        DatosNodo& padre = m_nodos[static_cast<size_t>(lngPadre)];
        if (padre.lngHijos < 0) {
            padre.lngHijos = static_cast<int32_t>(m_hijos.size());
            m_hijos.emplace_back();
        }
        hermanos = &m_hijos[static_cast<size_t>(padre.lngHijos)];
    }
    // The list's size before the push is the new node's row. The reference padre may dangle after
    // this line, as m_nodos can move when it grows.
    m_nodos.push_back({lngPadre, static_cast<int32_t>(hermanos->size()), lngPosicion, intTipo, -1, strValor});
    hermanos->push_back(lngNodo);
    return lngNodo;
}

QString ModeloArbolVisor::strTexto(int32_t lngNodo) const {
    const DatosNodo& n = Nodo(lngNodo);
    // Types count from 1. value() gives an empty string outside the list, so a type without a
    // prefix shows its value alone.
    return m_prefijos.value(n.intTipo - 1) + n.strValor;
}

void ModeloArbolVisor::Publicar() {
    // A reset makes a QTreeView forget what is expanded, so it is spared when nothing is new.
    if (m_lngPublicados == lngNodos()) return;
    beginResetModel();
    m_lngPublicados = lngNodos();
    endResetModel();
}

void ModeloArbolVisor::Vaciar() {
    beginResetModel();
    // Swapped out, so that the memory goes back too.
    std::vector<DatosNodo>().swap(m_nodos);
    std::vector<int32_t>().swap(m_raiz);
    std::vector<std::vector<int32_t>>().swap(m_hijos);
    m_lngPublicados = 0;
    endResetModel();
}

QString ModeloArbolVisor::strClave(int32_t lngNodo) {
    return QStringLiteral("K_") + QString::number(lngNodo + 1);
}

int32_t ModeloArbolVisor::lngDeClave(const QString& strClave) {
    if (!strClave.startsWith(QLatin1String("K_"))) return -1;
    bool booBien = false;
    const qlonglong n = QStringView(strClave).mid(2).toLongLong(&booBien);
    // "K_12" gives 11. A bare "K_" has failed the conversion by now, so at(2) below lies within
    // the text. Whether such a node exists is not checked.
    if (!booBien || n < 1 || n > INT32_MAX) return -1;
    // Only the form strClave gives: no sign, no leading zero, no blanks.
    if (strClave.at(2) < u'1' || strClave.at(2) > u'9') return -1;
    return static_cast<int32_t>(n - 1);
}

const std::vector<int32_t>* ModeloArbolVisor::Hijos(int32_t lngNodo) const {
    if (lngNodo == lngRAIZ) return &m_raiz;
    const int32_t lngLista = Nodo(lngNodo).lngHijos;
    return lngLista < 0 ? nullptr : &m_hijos[static_cast<size_t>(lngLista)];
}

int32_t ModeloArbolVisor::lngNodo(const QModelIndex& indice) const {
    if (!indice.isValid() || indice.model() != this) return -1;
    return static_cast<int32_t>(indice.internalId());
}

QModelIndex ModeloArbolVisor::Indice(int32_t lngNodo) const {
    // lngRAIZ fails this test too, and so parent() returns an invalid index for a top node, as Qt
    // expects.
    if (lngNodo < 0 || lngNodo >= m_lngPublicados) return {};
    return createIndex(Nodo(lngNodo).lngFila, 0, static_cast<quintptr>(lngNodo));
}

QModelIndex ModeloArbolVisor::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || row >= rowCount(parent)) return {};
    const int32_t lngPadre = parent.isValid() ? lngNodo(parent) : lngRAIZ;
    // The check against rowCount has ruled out a null list and a row past its end.
    return createIndex(row, 0, static_cast<quintptr>((*Hijos(lngPadre))[static_cast<size_t>(row)]));
}

QModelIndex ModeloArbolVisor::parent(const QModelIndex& child) const {
    const int32_t n = lngNodo(child);
    if (n < 0) return {};
    return Indice(Nodo(n).lngPadre);
}

int ModeloArbolVisor::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    const int32_t lngPadre = parent.isValid() ? lngNodo(parent) : lngRAIZ;
    if (lngPadre != lngRAIZ && (lngPadre < 0 || lngPadre >= m_lngPublicados)) return 0;
    // With children 1, 4 and 7 and five nodes published (0 to 4), two rows are reported.
    const std::vector<int32_t>* hijos = Hijos(lngPadre);
    if (hijos == nullptr) return 0;
    // Children are numbered upwards: the published ones come first.
    return static_cast<int>(std::lower_bound(hijos->begin(), hijos->end(), m_lngPublicados) - hijos->begin());
}

int ModeloArbolVisor::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ModeloArbolVisor::data(const QModelIndex& index, int role) const {
    const int32_t n = lngNodo(index);
    // An index kept from before a Vaciar may carry a number that is gone; it is refused here
    // because Nodo checks nothing.
    if (n < 0 || n >= m_lngPublicados) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return strTexto(n);
    case Qt::DecorationRole:
        return m_imagen;
    case intROL_POSICION:
        return Nodo(n).lngPosicion;
    default:
        return {};
    }
}

} // namespace ZJ05_VISOR
