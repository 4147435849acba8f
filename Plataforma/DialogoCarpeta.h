#pragma once
// The program's own folder dialog, which Dialogos shows when a folder is to be chosen: the folder
// chooser, the marked folder's path under it, and Accept and Cancel in the language of the boxes
// (EstablecerIdiomaDialogos), so that no text of the toolkit's own dialog shows.
//
//   DialogoCarpeta dlg(ventana);
//   dlg.setWindowTitle(strTitulo);
//   dlg.booIrA(strCarpetaInicial);
//   if (dlg.exec() == QDialog::Accepted) use(dlg.strCarpeta());
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace Plataforma {

class SelectorCarpeta;

class DialogoCarpeta : public QDialog {
public:
    explicit DialogoCarpeta(QWidget* parent = nullptr);

    // The folder marked now.
    QString strCarpeta() const;
    // Marks the folder and keeps it in sight; false when the path names no folder.
    bool booIrA(const QString& strCarpeta);

    SelectorCarpeta& Carpeta() const { return *m_carpeta; }
    QPushButton& cmdAceptar() const { return *m_cmdAceptar; }
    QPushButton& cmdCancelar() const { return *m_cmdCancelar; }
    QLabel& lblCarpeta() const { return *m_lblCarpeta; }

private:
    SelectorCarpeta* m_carpeta;
    QLabel* m_lblCarpeta;
    QPushButton* m_cmdAceptar;
    QPushButton* m_cmdCancelar;
};

} // namespace Plataforma
