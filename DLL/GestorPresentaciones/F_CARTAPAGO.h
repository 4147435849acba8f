#pragma once
// The payment-letter warning: lists the declarations that have no direct-debit data (one row
// each: a description and the identifying value), warns that a payment letter that cannot be
// cancelled will be produced for them, and asks Yes, No or Yes to all.
//
// The caller sets strIdioma, booSiUnica and colMensajes (at least one row; a row is a collection
// whose item 1 is the description and item 2 the value), shows the window modally and reads
// intBoton once it has closed. The window closes only through its buttons.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace ZJ05_GESPRE {

class F_CARTAPAGO : public QDialog {
public:
    enum : int16_t { intSI = 0, intNO = 1, intSI_A_TODO = 2 };

    explicit F_CARTAPAGO(QWidget* parent = nullptr);
    ~F_CARTAPAGO() override;

    // "C" Spanish, any other value (the empty one too) Basque.
    QString strIdioma;
    // A single declaration: no Yes-to-all button.
    bool booSiUnica = false;
    Plataforma::Coleccion colMensajes;

    // The button that closed the window: intSI, intNO or intSI_A_TODO.
    int16_t intBoton() const { return m_intBoton; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void Pulsar(int16_t intIndice);

    int16_t m_intBoton = intSI;
    bool m_booCargado = false;
    QFrame* m_fra[2];
    std::vector<QLabel*> m_LblDescripcion;
    std::vector<QLabel*> m_LblIdentificativo;
    QLabel* m_Image1;
    QLabel* m_lbl[3];
    QPushButton* m_cmd[3];
};

} // namespace ZJ05_GESPRE
