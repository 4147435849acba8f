#pragma once
// The records of the viewer's tree, for a QTreeView: one node a record, holding only its parent,
// the byte position of its line in the file, its record type and the value shown beside the
// type's description (the text is put together when it is shown). Nodes are numbered in the
// order they are added (the key "K_<n>" names node n - 1). Nodes added while a file loads are
// shown together when the load ends (Publicar), so that the view lays the tree out once, not
// once per record.
#include <QAbstractItemModel>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace ZJ05_VISOR {

class ModeloArbolVisor : public QAbstractItemModel {
public:
    // No parent: a node at the top of the tree.
    static constexpr int32_t lngRAIZ = -1;
    // Where the nodes keep the position of their line (from 1).
    static constexpr int intROL_POSICION = Qt::UserRole + 1;

    explicit ModeloArbolVisor(QObject* parent = nullptr);

    // The text that stands before the value of a node of each type (from 1); set before a load.
    void Prefijos(const QStringList& lstPrefijos) { m_prefijos = lstPrefijos; }
    void Imagen(const QIcon& icono) { m_imagen = icono; }

    // The node's number (from 0), or -1 when the parent is no node.
    int32_t lngAgregar(int32_t lngPadre, qint64 lngPosicion, uint16_t intTipo, const QString& strValor);
    // The nodes added so far become visible.
    void Publicar();
    // Every node goes, in one reset.
    void Vaciar();

    int32_t lngNodos() const { return static_cast<int32_t>(m_nodos.size()); }
    int32_t lngPublicados() const { return m_lngPublicados; }
    int32_t lngPadre(int32_t lngNodo) const { return Nodo(lngNodo).lngPadre; }
    qint64 lngPosicion(int32_t lngNodo) const { return Nodo(lngNodo).lngPosicion; }
    uint16_t intTipo(int32_t lngNodo) const { return Nodo(lngNodo).intTipo; }
    // The node's text: its type's prefix and its value.
    QString strTexto(int32_t lngNodo) const;
    // The node of an index of this model, or -1.
    int32_t lngNodo(const QModelIndex& indice) const;
    QModelIndex Indice(int32_t lngNodo) const;

    // "K_" and the number from 1.
    static QString strClave(int32_t lngNodo);
    // The node that a key names, or -1 for a text that is no key.
    static int32_t lngDeClave(const QString& strClave);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct DatosNodo {
        int32_t lngPadre;
        int32_t lngFila; // among its parent's children
        qint64 lngPosicion;
        uint16_t intTipo;
        int32_t lngHijos = -1; // its list in m_hijos; -1 while it has no children
        QString strValor;
    };
    const DatosNodo& Nodo(int32_t lngNodo) const { return m_nodos[static_cast<size_t>(lngNodo)]; }
    const std::vector<int32_t>* Hijos(int32_t lngNodo) const;

    std::vector<DatosNodo> m_nodos;
    std::vector<int32_t> m_raiz;
    // The children of the nodes that have some, in the order they were added.
    std::vector<std::vector<int32_t>> m_hijos;
    int32_t m_lngPublicados = 0;
    QStringList m_prefijos;
    QIcon m_imagen;
};

} // namespace ZJ05_VISOR
