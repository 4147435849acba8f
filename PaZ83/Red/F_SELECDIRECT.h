#pragma once
// Folder chooser: a drive list (the file system's root and its mounted volumes) and a folder
// tree in which one click opens a folder, with a button that creates a folder inside the one
// shown. Captions in Spanish ("C") or Basque.
//
//   F_SELECDIRECT frm(this);
//   frm.exec();
//   if (frm.booAceptado) use(frm.strPath);
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace PAZ83 {

class F_SELECDIRECT : public QDialog {
    Q_OBJECT
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    // Results, read after the window has closed.
    bool booAceptado = false;
    QString strPath;
    // Set before showing: the folder to open at (empty: the root), and the language.
    QString strArchivoDefecto;
    QString strIdioma = QStringLiteral("C");

    // The folder the list is in.
    const QString& strCarpetaActual() const { return m_strCarpeta; }

    // A path as the current-path label shows it: while it does not fit and more than the last
    // folder is left, the leftmost folder after the root gives way to one "../".
    static QString strRutaAbreviada(const QString& strRuta,
                                    const std::function<bool(const QString&)>& booCabe);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void PonerTextos();
    void CambiarUnidad(int intIndice);
    void PulsarCarpeta(const QModelIndex& indice);
    void PulsarBoton(int intIndice);
    // Moves the folder list into the folder; false when it is no folder.
    bool booMoverA(const QString& strCarpeta);
    // Opens the list down to the current folder and marks it.
    void SeñalarCarpeta();
    void MostrarRuta(const QString& strRuta);
    void LlenarUnidades();
    int intUnidadDe(const QString& strCarpeta) const;
    bool booEspañol() const;

    QFrame* m_marco = nullptr;
    std::array<QLabel*, 3> m_lbl{};
    std::array<QPushButton*, 3> m_cmd{};
    QTreeView* m_dir = nullptr;
    QFileSystemModel* m_modelo = nullptr;
    QComboBox* m_unidades = nullptr;
    QString m_strCarpeta;
    QString m_strUnidad;
    bool m_booCargado = false;
    // The list keeps the current folder in sight until the user scrolls it.
    bool m_booSiguiendo = false;
};

} // namespace PAZ83
