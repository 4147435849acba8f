#pragma once
// The shared network folder of a network installation: typed, or chosen with the folder chooser.
// "&Aceptar" creates the folder when it is missing and closes with it in strRuta.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace PAZ83 {

class F_RUTA_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);

    // Results, read after the window has closed.
    bool booAceptado = false;
    QString strRuta;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void PulsarBoton(int intIndice);
    void Examinar();
    void Aceptar();

    QLabel* m_lbl = nullptr;
    QLineEdit* m_txt = nullptr;
    std::array<QPushButton*, 3> m_cmd{};
};

} // namespace PAZ83
