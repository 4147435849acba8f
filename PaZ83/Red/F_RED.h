#pragma once
// Kind of installation, asked on the first start: alone on this workstation, or sharing its data
// with other workstations through a network folder. Its only way out is "Continuar".
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace PAZ83 {

// The dark blue band with the program's icon and "Instalación en Red" across the top of the
// installation windows, which have no title bar of their own.
QWidget* CrearBandaInstalacion(QWidget* padre);
// Places a window in the middle of its screen.
void CentrarEnPantalla(QWidget& ventana);
// The window's border, with the band at its top; the window's controls go into capaContenido.
QFrame* CrearMarcoInstalacion(QDialog& ventana, QVBoxLayout*& capaContenido);

class F_RED : public QDialog {
    Q_OBJECT
public:
    explicit F_RED(QWidget* parent = nullptr);

    // After "Continuar": true when "Instalación en Red" was chosen.
    bool booRed = false;

public slots:
    // Escape does not close it: the choice must be made.
    void reject() override {}

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Continuar();

    QLabel* m_lbl = nullptr;
    std::array<QRadioButton*, 2> m_optRed{};
    QPushButton* m_cmd = nullptr;
};

} // namespace PAZ83
