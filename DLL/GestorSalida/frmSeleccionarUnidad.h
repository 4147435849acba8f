#pragma once
// The drive dialog of the diskette output: the drives (configured letters and mounted removable
// volumes) in a list, a folder chooser, Accept and Cancel. Modal, fixed, kept on top and centred.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace ZJM05_GESSALIDA {

class frmSeleccionarUnidad : public QDialog {
public:
    explicit frmSeleccionarUnidad(QWidget* parent = nullptr);

    // True after Accept, false at creation and after Cancel.
    bool BooAceptar = false;

    // The destination of the selected entry: a drive letter ("A:") or a folder; empty for none.
    QString strDestino() const;
    // The box shown when Accept is pressed with no destination (the dialog stays open).
    QString strTextoSinDestino = QStringLiteral("Elija la unidad o la carpeta de destino");
    // Adds a folder to the list (when new) and selects it.
    void SeleccionarCarpeta(const QString& p_strCarpeta);

    QComboBox& cboUnidad() const { return *m_cboUnidad; }
    QPushButton& cmdAceptar() const { return *m_cmdAceptar; }
    QPushButton& cmdCancelar() const { return *m_cmdCancelar; }
    QPushButton& cmdCarpeta() const { return *m_cmdCarpeta; }
    QLabel& lblTotalDiscos() const { return *m_lblTotalDiscos; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Aceptar();
    void Cancelar();
    void ElegirCarpeta();

    QComboBox* m_cboUnidad;
    QPushButton* m_cmdAceptar;
    QPushButton* m_cmdCancelar;
    QPushButton* m_cmdCarpeta;
    QLabel* m_lblTotalDiscos;
    QLabel* m_imgIcono[2];
    bool m_booColocado = false;
};

} // namespace ZJM05_GESSALIDA
