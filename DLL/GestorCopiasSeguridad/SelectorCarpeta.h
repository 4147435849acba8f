#pragma once
// The folder chooser of the library's file dialogs: the folders of the file system as a tree, from
// the root down, in place of the drive list and the folder list. The current folder is the one
// marked in the tree; moving the mark (a click, the keyboard) changes it.
#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace ZJ05_GESCS {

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

private:
    void Marcada(const QModelIndex& indice);
    // The folder's branch open from the root and the folder in sight.
    void Mostrar(const QModelIndex& indice);

    // The folder booIrA went to, kept in sight while the file system is read (in the background)
    // and the tree grows around it; forgotten once the user moves the mark.
    QString m_strObjetivo;
    QFileSystemModel* m_modelo = nullptr;
    QString m_strCarpeta = QStringLiteral("/");
};

} // namespace ZJ05_GESCS
