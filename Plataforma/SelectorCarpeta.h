#pragma once
// The folder chooser of the program's windows: the folders of the file system as a tree, from the
// root down, in place of the drive list and the folder list. The current folder is the one marked
// in the tree; moving the mark (a click, the keyboard) changes it.
//
// The tree is read in the background: the folder booIrA went to stays marked and in sight while
// the folders around it come in and push it down, until the user moves the mark or scrolls.
#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace Plataforma {

class SelectorCarpeta : public QTreeView {
    Q_OBJECT
public:
    explicit SelectorCarpeta(QWidget* parent = nullptr);

    // The folder marked now ("/" at first).
    const QString& strCarpeta() const { return m_strCarpeta; }
    // Moves the mark to the folder; false, leaving it where it was, when the path names no folder.
    bool booIrA(const QString& strCarpeta);

signals:
    void CarpetaCambiada(const QString& strCarpeta);

protected:
    void wheelEvent(QWheelEvent* evento) override;

private:
    void Marcada(const QModelIndex& indice);
    // The folder's branch open from the root and the folder in sight.
    void Mostrar(const QModelIndex& indice);
    // Once the tree has grown: the folder booIrA went to back in sight, if it is still the mark.
    void Seguir();

    // The folder booIrA went to, kept in sight as the tree grows around it; forgotten once the
    // user moves the mark or scrolls.
    QString m_strObjetivo;
    bool m_booSeguimientoPendiente = false;
    QFileSystemModel* m_modelo = nullptr;
    QString m_strCarpeta = QStringLiteral("/");
};

} // namespace Plataforma
