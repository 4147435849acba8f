#include "SelectorCarpeta.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace Plataforma {

SelectorCarpeta::SelectorCarpeta(QWidget* parent) : QTreeView(parent) {
    m_modelo = new QFileSystemModel(this);
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_modelo->setReadOnly(true);
    m_modelo->setRootPath(QStringLiteral("/"));
    setModel(m_modelo);
    setHeaderHidden(true);
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        hideColumn(c);
    // A folder's name is never cut: the tree scrolls sideways when a branch is deep or a name long.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual, const QModelIndex&) {
                if (m_modelo->filePath(actual) != m_strObjetivo) m_strObjetivo.clear();
                Marcada(actual);
            });
    // The folders of a branch come in after the branch is said to be read, sorted in batches:
    // every batch may push the mark out of sight again.
    const auto crecido = [this] {
        if (m_strObjetivo.isEmpty() || m_booSeguimientoPendiente) return;
        m_booSeguimientoPendiente = true;
        QTimer::singleShot(0, this, [this] { Seguir(); });
    };
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, crecido);
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, crecido);
    connect(m_modelo, &QAbstractItemModel::layoutChanged, this, crecido);
    // A scroll of the user's own ends the following.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { m_strObjetivo.clear(); });
}

void SelectorCarpeta::wheelEvent(QWheelEvent* evento) {
    m_strObjetivo.clear();
    QTreeView::wheelEvent(evento);
}

void SelectorCarpeta::Seguir() {
    m_booSeguimientoPendiente = false;
    if (m_strObjetivo.isEmpty()) return;
    const QModelIndex indice = m_modelo->index(m_strObjetivo);
    if (indice.isValid() && indice == currentIndex()) Mostrar(indice);
}

void SelectorCarpeta::Mostrar(const QModelIndex& indice) {
    for (QModelIndex i = indice.parent(); i.isValid(); i = i.parent())
        expand(i);
    scrollTo(indice, QAbstractItemView::PositionAtCenter);
    // Sideways the tree would centre the whole column, cutting the start of a name beside a longer
    // one: the name begins at the left, after the line of its branch.
    QScrollBar* barra = horizontalScrollBar();
    barra->setValue(barra->value() + visualRect(indice).left() - indentation());
}

bool SelectorCarpeta::booIrA(const QString& strCarpeta) {
    const QFileInfo fi(strCarpeta);
    if (strCarpeta.isEmpty() || !fi.isDir()) return false;
    const QModelIndex indice = m_modelo->index(QDir::cleanPath(fi.absoluteFilePath()));
    if (!indice.isValid()) return false;
    m_strObjetivo = m_modelo->filePath(indice);
    setCurrentIndex(indice);
    expand(indice);
    Mostrar(indice);
    // The mark may already have been there.
    Marcada(indice);
    return true;
}

void SelectorCarpeta::Marcada(const QModelIndex& indice) {
    if (!indice.isValid()) return;
    const QString strRuta = m_modelo->filePath(indice);
    if (strRuta.isEmpty() || strRuta == m_strCarpeta) return;
    m_strCarpeta = strRuta;
    emit CarpetaCambiada(m_strCarpeta);
}

} // namespace Plataforma
